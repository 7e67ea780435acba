#include "Hashes.h"
#include <string>
