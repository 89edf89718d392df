// The host's monotonic clock: raw ticks for the player loop's timing sums and
// the time manager, their conversion to seconds, and the time since start-up.
// Ticks are nanoseconds of CLOCK_MONOTONIC; they never go backwards.
#pragma once

#include <cstdint>
#include <time.h>

typedef uint64_t MonotonicTicks;

// Inline: the device times every draw with two readings.
inline MonotonicTicks GetMonotonicTicks()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return MonotonicTicks(now.tv_sec) * 1000000000ull + MonotonicTicks(now.tv_nsec);
}

inline double MonotonicTicksToSeconds(MonotonicTicks ticks) { return double(ticks) * 1e-9; }
inline MonotonicTicks SecondsToMonotonicTicks(double seconds)
{
    return seconds <= 0.0 ? 0 : MonotonicTicks(seconds * 1e9);
}

// Seconds of the monotonic clock since the process started (the clock is read
// once during static initialisation).
double GetTimeSinceStartup();
