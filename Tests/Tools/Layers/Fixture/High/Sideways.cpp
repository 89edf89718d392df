#include "High/High.h"
#include "Side/Side.h"
