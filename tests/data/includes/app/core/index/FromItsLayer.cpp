#include "app/core/index/FaucetItem.h"
#include "text/Numbers.h"
