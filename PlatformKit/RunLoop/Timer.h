// A timer on a run loop that fires a callback once or every `interval`
// seconds, whose next fire date can be moved (a date in the distant future
// holds it) and which ends for good when invalidated. Used from the loop's
// own thread.
#pragma once

#include "PlatformKit/RunLoop/RunLoop.h"

#include <functional>
#include <memory>

namespace plat
{
class Timer
{
public:
    // Seconds from now that stand for "never".
    static constexpr double kDistantFuture = 1e18;

    // Schedules the timer on the loop (the main one when null); it first
    // fires `interval` seconds from now.
    static std::shared_ptr<Timer> scheduled(double interval, bool repeats, std::function<void()> fire, RunLoop* loop = nullptr);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    double interval() const { return m_Interval; }
    bool isValid() const { return m_Valid; }
    // The next firing, `seconds` from now (kDistantFuture or more: none);
    // a repeating timer keeps its interval from then on. Nothing on an
    // invalidated timer.
    void setFireDate(double seconds);
    // True while a firing is scheduled.
    bool isScheduled() const;
    // Stops the timer for good.
    void invalidate();
    // Runs the callback now (a one-shot timer is then invalidated).
    void fire();

private:
    Timer() = default;
    void schedule(double delay);

    RunLoop* m_Loop = nullptr;
    TimerId m_Id = 0;
    double m_Interval = 0;
    bool m_Repeats = false;
    bool m_Valid = true;
    std::function<void()> m_Fire;
};
} // namespace plat
