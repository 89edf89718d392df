// Timers and posted work of the main thread's run loop.
#include "PlatformKit/RunLoop/RunLoop.h"

#include <set>

#include "PlatformKit/RunLoop/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <vector>

namespace plat
{
namespace RunLoopDetail
{
// Keeps a registry of existing loops and the main one, and runs timers and posted work in passes.
// runUntil drives everything: it checks its condition and the stop flag, calls runPending, and
// when nothing was due sleeps on the condition variable or moves a virtual clock. The timer maps
// have no lock and belong to the loop's thread; m_QueueMutex guards the queue and the wake and
// stop flags, which other threads may touch.
std::atomic<RunLoop*>& MainLoop()
{
    static std::atomic<RunLoop*> loop{nullptr};
    return loop;
}
// The loops that exist now, so that objects outliving theirs (a timer kept
// past the end of a run) leave it alone.
std::set<const RunLoop*>& Live()
{
    static std::set<const RunLoop*> loops;
    return loops;
}
} // namespace RunLoopDetail

bool RunLoop::isLive(const RunLoop* loop) { return loop != nullptr && RunLoopDetail::Live().count(loop) != 0; }

RunLoop::RunLoop(Clock* clock) : m_Clock(clock), m_Thread(std::this_thread::get_id())
{
    // The set has no lock, so loops must be created and destroyed on the main thread, like the
    // isLive calls.
    RunLoopDetail::Live().insert(this);
    if (!m_Clock)
    {
        m_OwnClock = std::make_unique<RealClock>();
        m_Clock = m_OwnClock.get();
    }
}

RunLoop::~RunLoop()
{
    RunLoopDetail::Live().erase(this);
    RunLoop* self = this;
    // Clears the main pointer only if it still names this loop, so another loop set since stays.
    // The exchange overwrites its first argument on failure, hence the local copy.
    RunLoopDetail::MainLoop().compare_exchange_strong(self, nullptr);
}

RunLoop* RunLoop::main()
{
    return RunLoopDetail::MainLoop().load();
}

void RunLoop::setMain(RunLoop* loop)
{
    RunLoopDetail::MainLoop().store(loop);
}

double RunLoop::now() const
{
    return m_Clock->now();
}

TimerId RunLoop::addTimer(double delay, double interval, std::function<void()> fn)
{
    // Negative, infinite and NaN delays all become 0, which also keeps NaN out of the map key,
    // where it would break the ordering.
    if (!std::isfinite(delay) || delay < 0)
        delay = 0;
    if (!std::isfinite(interval) || interval < 0)
        interval = 0;
    TimerId id = m_NextId++;
    double fire = now() + delay;
    // The key pairs fire time with id. Ids only grow, so timers due at the same time run in the
    // order they were added.
    m_Timers.emplace(Key{fire, id}, Timer{fire, interval, std::make_shared<std::function<void()>>(std::move(fn))});
    m_TimerTimes[id] = fire;
    return id;
}

void RunLoop::cancelTimer(TimerId id)
{
    // m_TimerTimes gives the fire time needed to rebuild the key. Both maps must change together,
    // or a timer could no longer be found by id.
    auto it = m_TimerTimes.find(id);
    if (it == m_TimerTimes.end())
        return;
    m_Timers.erase(Key{it->second, id});
    m_TimerTimes.erase(it);
}

bool RunLoop::hasTimer(TimerId id) const
{
    return m_TimerTimes.count(id) != 0;
}

void RunLoop::postFromAnyThread(std::function<void()> fn)
{
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        m_Queue.push_back(std::move(fn));
        m_WakeRequested = true;
    }
    m_Wake.notify_all();
}

int RunLoop::runPending()
{
    int ran = 0;
    std::deque<std::function<void()>> queued;
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        // Swapping the queue out lets callbacks run without the mutex, so they can post again;
        // what they post waits for the next pass.
        queued.swap(m_Queue);
    }
    for (auto& fn : queued)
    {
        fn();
        ++ran;
    }

    // Snapshot the timers due now; a timer added during the pass is not in
    // the snapshot, and one cancelled during it is skipped.
    double t = now();
    std::vector<Key> due;
    for (auto& [key, timer] : m_Timers)
    {
        // Keys are sorted by time, so the first one later than t ends the scan.
        if (key.first > t)
            break;
        due.push_back(key);
    }
    for (const Key& key : due)
    {
        auto it = m_Timers.find(key);
        if (it == m_Timers.end())
            continue;
        Timer timer = it->second;
        m_Timers.erase(it);
        TimerId id = key.second;
        if (timer.interval > 0)
        {
            // Next slot on the grid strictly after now.
            double next = timer.fireTime + timer.interval;
            // Example: fire time 1.0, interval 0.5, now 2.2. The next slot 1.5 has passed, so
            // floor(1.2 / 0.5) + 1 = 3 intervals are added and the timer fires at 2.5.
            if (next <= t)
                next = timer.fireTime + timer.interval * (std::floor((t - timer.fireTime) / timer.interval) + 1);
            timer.fireTime = next;
            // The timer is put back before its callback runs, so a cancelTimer from inside finds
            // the new slot and ends the repetition.
            m_Timers.emplace(Key{next, id}, timer);
            m_TimerTimes[id] = next;
        }
        else
        {
            // A one-shot id is forgotten before the call, so hasTimer is already false inside the
            // callback.
            m_TimerTimes.erase(id);
        }
        auto fn = timer.fn; // keeps the callable alive if the timer cancels itself
        (*fn)();
        ++ran;
    }
    return ran;
}

bool RunLoop::nextFireTime(double& time) const
{
    if (m_Timers.empty())
        return false;
    time = m_Timers.begin()->first.first;
    return true;
}

void RunLoop::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        m_StopRequested = true;
        m_WakeRequested = true;
    }
    m_Wake.notify_all();
}

void RunLoop::wake()
{
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        m_WakeRequested = true;
    }
    m_Wake.notify_all();
}

bool RunLoop::runUntil(const std::function<bool()>& done, double timeout)
{
    double deadline = timeout >= 0 ? now() + timeout : INFINITY;
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        // Forgets a stop made before this run; only one that arrives from here on ends it.
        m_StopRequested = false;
    }
    for (;;)
    {
        if (done && done())
            return true;
        {
            std::lock_guard<std::mutex> lock(m_QueueMutex);
            if (m_StopRequested)
            {
                m_StopRequested = false;
                return false;
            }
        }
        // Work due at the deadline itself still runs: stepping a virtual
        // clock by one refresh must deliver that refresh's tick.
        if (runPending() > 0)
            continue;
        if (now() >= deadline)
            return false;

        double next = INFINITY;
        double fire;
        if (nextFireTime(fire))
            next = fire;
        // An infinite value stands for no timer or no deadline; the earlier of the two is the next
        // moment of interest.
        double until = std::fmin(next, deadline);
        if (m_Clock->isVirtual())
        {
            std::lock_guard<std::mutex> lock(m_QueueMutex);
            // Work queued since the pass must run at the present time, before the clock jumps.
            if (!m_Queue.empty())
                continue;
            // No timer and no deadline leaves nowhere to jump, so the run ends instead of
            // spinning.
            if (!std::isfinite(until))
                return done && done();
            m_Clock->advanceTo(until);
            continue;
        }
        std::unique_lock<std::mutex> lock(m_QueueMutex);
        // Checked under the same lock the wait uses, so a post or wake made since the pass is not
        // slept through.
        if (!m_Queue.empty() || m_WakeRequested)
        {
            m_WakeRequested = false;
            continue;
        }
        double wait = until - now();
        if (wait > 0)
        {
            // An infinite wait is cut into hours, because it cannot be converted to clock ticks;
            // after each hour the loop simply looks again.
            auto duration = std::isfinite(wait) ? std::chrono::duration<double>(wait) : std::chrono::duration<double>(3600.0);
            m_Wake.wait_for(lock, duration, [&] { return m_WakeRequested || !m_Queue.empty(); });
        }
        m_WakeRequested = false;
    }
}
} // namespace plat
