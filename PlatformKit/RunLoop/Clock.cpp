// Real and virtual clocks.
#include "PlatformKit/RunLoop/Clock.h"

#include <chrono>

namespace plat
{
// Reads steady_clock for real time and moves the virtual clock forward with a lock-free loop.
double RealClock::now() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::advanceTo(double time)
{
    double current = m_Now.load();
    // A failed exchange reloads current, so a racing advance to a later time wins and the clock
    // never steps back.
    while (time > current && !m_Now.compare_exchange_weak(current, time))
    {
    }
}
} // namespace plat
