// Reads CLOCK_MONOTONIC and remembers its value at start-up.
#include "Runtime/Core/Utility/MonotonicClock.h"

#include <time.h>

MonotonicTicks GetMonotonicTicks()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return MonotonicTicks(now.tv_sec) * 1000000000ull + MonotonicTicks(now.tv_nsec);
}

namespace
{
    // The first reading, taken by whichever comes first: the static
    // initialiser below or an earlier call from another static initialiser.
    MonotonicTicks MonotonicClockStartTicks()
    {
        static const MonotonicTicks s_Ticks = GetMonotonicTicks();
        return s_Ticks;
    }

    const MonotonicTicks s_MonotonicClockStartTaken = MonotonicClockStartTicks();
}

double GetTimeSinceStartup()
{
    return MonotonicTicksToSeconds(GetMonotonicTicks() - MonotonicClockStartTicks());
}
