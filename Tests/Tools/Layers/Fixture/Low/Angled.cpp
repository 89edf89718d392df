#include <vector>
#include <Low/Low.h>
#include <High/High.h>
