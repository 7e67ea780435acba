#include <string>
#include "Hashes.h"
