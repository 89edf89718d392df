// Timers over the run loop's own timers.
#include "PlatformKit/RunLoop/Timer.h"

namespace plat
{
std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, std::function<void()> fire, RunLoop* loop)
{
    std::shared_ptr<Timer> timer(new Timer());
    timer->m_Loop = loop != nullptr ? loop : RunLoop::main();
    timer->m_Interval = interval;
    timer->m_Repeats = repeats;
    timer->m_Fire = std::move(fire);
    timer->schedule(interval);
    return timer;
}

// The loop's timer goes with the object, so its callback never outlives it.
Timer::~Timer() { invalidate(); }

void Timer::schedule(double delay)
{
    if (!RunLoop::isLive(m_Loop))
        return;
    if (m_Id != 0)
        m_Loop->cancelTimer(m_Id);
    m_Id = 0;
    if (delay >= kDistantFuture)
        return;
    m_Id = m_Loop->addTimer(delay, m_Repeats ? m_Interval : 0, [this] { fire(); });
}

void Timer::setFireDate(double seconds)
{
    if (m_Valid)
        schedule(seconds);
}

bool Timer::isScheduled() const { return m_Valid && RunLoop::isLive(m_Loop) && m_Id != 0 && m_Loop->hasTimer(m_Id); }

void Timer::invalidate()
{
    if (!m_Valid)
        return;
    m_Valid = false;
    // A loop that is gone took its timers with it.
    if (RunLoop::isLive(m_Loop) && m_Id != 0)
        m_Loop->cancelTimer(m_Id);
    m_Id = 0;
}

void Timer::fire()
{
    if (!m_Valid)
        return;
    if (!m_Repeats)
        invalidate();
    if (m_Fire)
        m_Fire();
}
} // namespace plat
