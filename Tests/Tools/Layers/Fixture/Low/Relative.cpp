#include "../High/High.h"
#include "Missing/Generated.h"
