// The host's monotonic clock: raw ticks for the player loop's timing sums and
// the time manager, their conversion to seconds, and the time since start-up.
// Ticks are nanoseconds of CLOCK_MONOTONIC; they never go backwards.
#pragma once

#include <cstdint>

typedef uint64_t MonotonicTicks;

MonotonicTicks GetMonotonicTicks();

inline double MonotonicTicksToSeconds(MonotonicTicks ticks) { return double(ticks) * 1e-9; }
inline MonotonicTicks SecondsToMonotonicTicks(double seconds)
{
    return seconds <= 0.0 ? 0 : MonotonicTicks(seconds * 1e9);
}

// Seconds of the monotonic clock since the process started (the clock is read
// once during static initialisation).
double GetTimeSinceStartup();
