#pragma once

#include "Low/Low.h"
#include <vector>
