// Reads CLOCK_MONOTONIC and remembers its value at start-up.
#include "Runtime/Core/Utility/MonotonicClock.h"

#include <time.h>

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
