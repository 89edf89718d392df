// The processor time this process has used so far, for checks that a piece
// of work is not pathologically slow: unlike the wall clock it does not grow
// while a loaded machine keeps the process waiting for a core.
#pragma once

#include <time.h>

namespace PlatformTestSupport
{
inline double ProcessCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
}
