// The main thread's run loop: timers, work posted with a delay, work posted
// from any thread, and running until a condition holds. It stands in for the
// platform run loop and for dispatching to the main queue.
//
// Everything except postFromAnyThread, wake and stop must be called on the
// loop's own thread (the thread that created it).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace plat
{
class Clock;

using TimerId = uint64_t;

class RunLoop
{
public:
    // The loop keeps a reference to the clock, which must outlive it. Without
    // a clock it uses its own real clock.
    explicit RunLoop(Clock* clock = nullptr);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // The loop of the application's main thread, set by the application (or
    // a test) with setMain; null before.
    static RunLoop* main();
    // Whether the loop still exists (main thread only).
    static bool isLive(const RunLoop* loop);
    static void setMain(RunLoop* loop);

    Clock& clock() { return *m_Clock; }
    double now() const;

    // A timer first fires `delay` seconds from now (0 fires on the next pass),
    // then every `interval` seconds when interval > 0; fire times are kept on
    // a fixed grid from the first one, so repeated timers do not drift. A
    // timer that fell behind fires once and skips the missed slots.
    TimerId addTimer(double delay, double interval, std::function<void()> fn);
    // Safe for an unknown or already fired id, and from inside the timer.
    void cancelTimer(TimerId id);
    bool hasTimer(TimerId id) const;

    // One-shot work after a delay, in order of due time, then of posting.
    TimerId post(std::function<void()> fn, double delay = 0) { return addTimer(delay, 0, std::move(fn)); }

    // Thread-safe: queues work for the loop's next pass and wakes it.
    void postFromAnyThread(std::function<void()> fn);

    // Runs everything that is due now: work posted from other threads first,
    // then due timers in fire-time order. Work that becomes due while the pass
    // runs (a post with delay 0 from inside a timer) waits for the next pass.
    // Answers how many callbacks ran.
    int runPending();

    // Runs passes until `done` (may be empty) answers true (checked before
    // every pass), stop was called, or `timeout` seconds of the loop's clock
    // have gone by and nothing due is left (timeout < 0 waits forever). Between passes a real clock sleeps until
    // the next timer or a wake; a virtual clock jumps to the next timer. With a
    // virtual clock and nothing scheduled the loop cannot make progress and
    // returns. Answers whether `done` became true.
    bool runUntil(const std::function<bool()>& done, double timeout = -1);

    // Runs for `seconds` of the loop's clock, including work due at the end
    // (with a virtual clock: steps exactly that far).
    void runFor(double seconds) { runUntil(nullptr, seconds); }

    // Ends the current runUntil after its pass (thread-safe).
    void stop();
    // Interrupts a sleeping runUntil (thread-safe).
    void wake();

    bool isLoopThread() const { return std::this_thread::get_id() == m_Thread; }

private:
    struct Timer
    {
        double fireTime;
        double interval;
        std::shared_ptr<std::function<void()>> fn;
    };
    using Key = std::pair<double, TimerId>;

    bool nextFireTime(double& time) const;

    std::unique_ptr<Clock> m_OwnClock;
    Clock* m_Clock;
    std::thread::id m_Thread;
    TimerId m_NextId = 1;
    std::map<Key, Timer> m_Timers;
    std::map<TimerId, double> m_TimerTimes;

    std::mutex m_QueueMutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Queue;
    bool m_WakeRequested = false;
    bool m_StopRequested = false;
};
} // namespace plat
