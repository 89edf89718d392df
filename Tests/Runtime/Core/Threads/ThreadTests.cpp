// Threads: priority mapping, sleep splitting and signal resumption, the
// running and quit flags, self-join reports, and the main-thread record.
#include "Runtime/Core/Threads/Thread.h"

#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>
#include <ostream>

#include <atomic>
#include <csignal>
#include <sched.h>
#include <time.h>

struct PriorityCase
{
    int enginePriority;
    int defaultPriority;
    int minPriority;
    int maxPriority;
    int expected;
};

inline void PrintTo(const PriorityCase& c, std::ostream* out) { *out << "priority " << c.enginePriority << " default " << c.defaultPriority << " range " << c.minPriority << ".." << c.maxPriority; }

class ThreadPriorityMapping : public ::testing::TestWithParam<PriorityCase> {};

TEST_P(ThreadPriorityMapping, MapsEnginePriorityIntoPolicyRange)
{
    const PriorityCase& c = GetParam();
    EXPECT_EQ(PlatformThread::ComputeTargetPriority(c.enginePriority, c.defaultPriority, c.minPriority, c.maxPriority), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Priorities, ThreadPriorityMapping, ::testing::Values(
    PriorityCase { kHighPriority, 31, 15, 47, 47 },
    PriorityCase { kNormalPriority, 31, 15, 47, 31 },
    PriorityCase { kBelowNormalPriority, 31, 15, 47, 23 },
    PriorityCase { kBelowNormalPriority, 30, 15, 47, 22 },
    PriorityCase { kLowPriority, 31, 15, 47, 15 },
    PriorityCase { 3, 31, 15, 47, 15 },
    PriorityCase { kBelowNormalPriority, 0, 0, 0, 0 }));

struct SleepCase
{
    double seconds;
    long expectedSeconds;
    long expectedMicroseconds;
};

inline void PrintTo(const SleepCase& c, std::ostream* out) { *out << c.seconds << " s"; }

class ThreadSleepTime : public ::testing::TestWithParam<SleepCase> {};

TEST_P(ThreadSleepTime, SplitsIntoSecondsAndMicroseconds)
{
    timespec request;
    Thread::SecondsToSleepTime(GetParam().seconds, request);
    EXPECT_EQ(long(request.tv_sec), GetParam().expectedSeconds);
    EXPECT_EQ(request.tv_nsec, GetParam().expectedMicroseconds * 1000);
}

INSTANTIATE_TEST_SUITE_P(Durations, ThreadSleepTime, ::testing::Values(
    SleepCase { 0.05, 0, 50000 },
    SleepCase { 1.5, 1, 500000 },
    SleepCase { 0.0, 0, 0 },
    SleepCase { -0.5, 0, 0 },
    SleepCase { -3.0, 0, 0 },
    SleepCase { 33554431.5, 33554431, 500000 }));

namespace
{
    std::atomic<int> s_ThreadSignals { 0 };
    void CountThreadSignal(int) { ++s_ThreadSignals; }
}

// The signal is sent only once the sleeper is about to sleep, and the sleeper
// stays alive until it has been sent, so the signal always reaches a living
// thread however late either thread is scheduled. The sleep is timed inside
// the sleeper: an interrupted sleep that did not resume ends early.
TEST(Thread, SleepResumesAfterSignal)
{
    s_ThreadSignals = 0;
    struct sigaction action {};
    action.sa_handler = CountThreadSignal;
    sigaction(SIGUSR1, &action, nullptr); // no SA_RESTART: nanosleep returns EINTR

    struct Shared
    {
        std::atomic<bool> sleeping { false };
        std::atomic<bool> signalSent { false };
        double slept = 0.0;
    } shared;
    struct Sleeper
    {
        static int Entry(void* data)
        {
            Shared& s = *static_cast<Shared*>(data);
            const MonotonicTicks start = GetMonotonicTicks();
            s.sleeping.store(true);
            Thread::Sleep(0.05);
            s.slept = MonotonicTicksToSeconds(GetMonotonicTicks() - start);
            while (!s.signalSent.load())
                sched_yield();
            return 0;
        }
    };
    Thread sleeper;
    sleeper.Run(Sleeper::Entry, &shared);
    while (!shared.sleeping.load())
        sched_yield();
    pthread_kill(sleeper.GetPlatformThread().GetHandle(), SIGUSR1);
    shared.signalSent.store(true);
    sleeper.WaitForExit();
    EXPECT_GE(shared.slept, 0.05);
    EXPECT_EQ(s_ThreadSignals.load(), 1);
}

TEST(Thread, RunningUntilEntryReturnsAndResultsVisibleAfterJoin)
{
    struct Shared
    {
        std::atomic<bool> release { false };
        int work = 0;
        bool wasMainThread = true;
    } shared;

    Thread thread;
    thread.SetName("TestWorker");
    thread.Run([](void* data) {
        Shared* s = static_cast<Shared*>(data);
        s->wasMainThread = CurrentThreadIsMainThread();
        while (!s->release.load())
            ;
        s->work = 17;
        return 0;
    }, &shared);

    EXPECT_TRUE(thread.IsRunning());
    shared.release = true;
    while (thread.IsRunning())
        ;
    // The thread cleared its flag after a barrier: its work is visible.
    EXPECT_EQ(shared.work, 17);
    thread.WaitForExit();
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(shared.wasMainThread);
    EXPECT_TRUE(CurrentThreadIsMainThread());

    // A joined thread may run again.
    shared.release = true;
    thread.Run([](void*) { return 0; }, nullptr);
    thread.WaitForExit();
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, WaitForExitWithQuitRequestStopsPollingEntry)
{
    Thread thread;
    thread.Run([](void* self) {
        while (!static_cast<Thread*>(self)->IsQuitSignaled())
            ;
        return 0;
    }, &thread);
    thread.WaitForExit(true);
    EXPECT_FALSE(thread.IsRunning());

    // Run clears the quit request again.
    thread.Run([](void* self) { return static_cast<Thread*>(self)->IsQuitSignaled() ? 1 : 0; }, &thread);
    EXPECT_FALSE(thread.IsQuitSignaled());
    thread.WaitForExit();
}

TEST(Thread, PriorityIsStoredOnlyWhileRunning)
{
    LogCapture log;
    Thread thread;
    thread.SetPriority(kHighPriority);
    EXPECT_EQ(thread.GetPriority(), kNormalPriority);

    std::atomic<bool> release { false };
    thread.Run([](void* data) {
        while (!static_cast<std::atomic<bool>*>(data)->load())
            ;
        return 0;
    }, &release);
    thread.SetPriority(kLowPriority);
    EXPECT_EQ(thread.GetPriority(), kLowPriority);
    thread.SetPriority(kBelowNormalPriority);
    EXPECT_EQ(thread.GetPriority(), kBelowNormalPriority);
    release = true;
    thread.WaitForExit();
    EXPECT_EQ(log.Text(), "");
}

TEST(Thread, SelfJoinIsReportedAndClearsTheHandle)
{
    LogCapture log;
    // Static: after a self-join nobody joins the thread, which still touches
    // its Thread object after this test has seen it finish.
    static Thread thread;
    thread.SetName("Loner");
    static std::atomic<bool> done;
    static std::atomic<bool> started;
    done = false;
    started = false;
    struct Context
    {
        Thread* thread;
        std::atomic<bool>* done;
        std::atomic<bool>* started;
    };
    static Context context { &thread, &done, &started };
    thread.Run([](void* data) {
        Context* c = static_cast<Context*>(data);
        // Run records the handle after the thread may already be running;
        // join only once it is recorded.
        while (!c->started->load())
            ;
        c->thread->WaitForExit();
        c->done->store(true);
        return 0;
    }, &context);
    started = true;
    while (!done.load())
        ;
    std::string text = log.Text();
    EXPECT_NE(text.find("***Thread 'Loner' tried to join itself!***"), std::string::npos) << text;
    EXPECT_NE(text.find("Error joining threads: 35"), std::string::npos) << text;
    EXPECT_FALSE(thread.GetPlatformThread().HasThread());
}
