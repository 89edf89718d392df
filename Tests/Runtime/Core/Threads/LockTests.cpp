// Mutex recursion and IsLocked, FastMutex hand-over under contention, and the
// semaphore's counting and signal resumption.
#include "Runtime/Core/Threads/FastMutex.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Semaphore.h"
#include "Runtime/Core/Threads/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <time.h>

namespace
{
    // Meant for pauses under a second: nanosleep rejects a nanosecond part of 1,000,000,000 or
    // more, so ms has to stay below 1000. For example, 5 ms becomes 5,000,000 ns.
    void SleepMilliseconds(long ms)
    {
        timespec pause { 0, ms * 1000000 };
        nanosleep(&pause, nullptr);
    }

    // Carries the mutex to the other thread and its answers back. The answers are plain bools
    // because the test reads them only after WaitForExit.
    struct MutexProbe
    {
        Mutex* mutex;
        bool isLocked;
        bool tryLock;
    };
}

TEST(Mutex, RecursiveForHolderAndLockedForOthers)
{
    Mutex mutex;
    mutex.Lock();
    EXPECT_TRUE(mutex.TryLock());
    EXPECT_FALSE(mutex.IsLocked()); // the holder sees its own mutex as free

    // Both answers start as the opposite of what is expected, so a probe that never ran would fail
    // the test.
    MutexProbe probe { &mutex, false, true };
    Thread other;
    other.Run([](void* data) {
        MutexProbe* p = static_cast<MutexProbe*>(data);
        p->isLocked = p->mutex->IsLocked();
        p->tryLock = p->mutex->TryLock();
        return 0;
    }, &probe);
    other.WaitForExit();
    EXPECT_TRUE(probe.isLocked);
    EXPECT_FALSE(probe.tryLock);

    // Two unlocks for two locks release it for everyone.
    mutex.Unlock();
    mutex.Unlock();
    // TryLock is left out this time: it would succeed, and the thread would then end while still
    // holding the mutex.
    other.Run([](void* data) {
        MutexProbe* p = static_cast<MutexProbe*>(data);
        p->isLocked = p->mutex->IsLocked();
        return 0;
    }, &probe);
    other.WaitForExit();
    EXPECT_FALSE(probe.isLocked);
}

TEST(FastMutex, SecondLockerWaitsUntilUnlock)
{
    struct Shared
    {
        FastMutex mutex;
        std::atomic<bool> entered { false };
    } shared;

    shared.mutex.Lock();
    Thread second;
    second.Run([](void* data) {
        Shared* s = static_cast<Shared*>(data);
        s->mutex.Lock();
        s->entered = true;
        s->mutex.Unlock();
        return 0;
    }, &shared);
    // Gives the second thread time to reach Lock. If it starts late, entered is still false, so
    // slow scheduling cannot fail the check below.
    SleepMilliseconds(5);
    EXPECT_FALSE(shared.entered.load());
    shared.mutex.Unlock();
    second.WaitForExit();
    EXPECT_TRUE(shared.entered.load());

    // Uncontended use after the hand-over leaves no stray post behind: a
    // stray post would let the next contender in while the lock is held.
    shared.mutex.Lock();
    shared.mutex.Unlock();
    // Cleared before the thread runs again; otherwise the true left by the first hand-over would
    // look like an early entry.
    shared.entered = false;
    shared.mutex.Lock();
    second.Run([](void* data) {
        Shared* s = static_cast<Shared*>(data);
        s->mutex.Lock();
        s->entered = true;
        s->mutex.Unlock();
        return 0;
    }, &shared);
    SleepMilliseconds(5);
    EXPECT_FALSE(shared.entered.load());
    shared.mutex.Unlock();
    second.WaitForExit();
}

TEST(FastMutex, ExcludesUnderContention)
{
    struct Shared
    {
        FastMutex mutex;
        // Deliberately not atomic: an increment is a read, an add and a write, so two threads
        // inside the lock together could lose counts and lower the total.
        long counter = 0;
    } shared;
    const int kThreads = 4;
    Thread threads[kThreads];
    for (Thread& t : threads)
    {
        t.Run([](void* data) {
            Shared* s = static_cast<Shared*>(data);
            for (int i = 0; i < 20000; ++i)
            {
                // The lock lasts for one iteration only, so the mutex is taken and released 80,000
                // times across the four threads.
                FastMutex::AutoLock lock(s->mutex);
                ++s->counter;
            }
            return 0;
        }, &shared);
    }
    for (Thread& t : threads)
        t.WaitForExit();
    EXPECT_EQ(shared.counter, 4L * 20000);
}

TEST(Semaphore, CountsPostsMadeBeforeTheWait)
{
    Semaphore semaphore;
    EXPECT_FALSE(semaphore.TryWait());
    semaphore.Signal();
    semaphore.Signal();
    // Two posts allow exactly two waits: this one takes the first, the next TryWait takes the
    // second, and the last TryWait finds a count of zero.
    semaphore.WaitForSignal();
    EXPECT_TRUE(semaphore.TryWait());
    EXPECT_FALSE(semaphore.TryWait());
}

namespace
{
    // Atomic because the handler increments it on the waiting thread while the test thread reads
    // it.
    std::atomic<int> s_SemaphoreSignals { 0 };
    void CountSemaphoreSignal(int) { ++s_SemaphoreSignals; }
}

TEST(Semaphore, WaitResumesAfterSignalInterruption)
{
    s_SemaphoreSignals = 0;
    // Zero-initialised, so SA_RESTART is not set and a blocking call interrupted by the handler
    // may return early with EINTR.
    struct sigaction action {};
    action.sa_handler = CountSemaphoreSignal;
    sigaction(SIGUSR2, &action, nullptr);

    struct Shared
    {
        Semaphore semaphore;
        std::atomic<bool> woke { false };
    } shared;
    Thread waiter;
    // The waiter cannot finish before the semaphore is signalled, so its handle stays valid for
    // the pthread_kill calls below.
    waiter.Run([](void* data) {
        Shared* s = static_cast<Shared*>(data);
        s->semaphore.WaitForSignal();
        s->woke = true;
        return 0;
    }, &shared);
    // The pause before each signal lets the waiter reach its wait, or get back into it after the
    // previous interruption.
    for (int i = 0; i < 3; ++i)
    {
        SleepMilliseconds(1);
        pthread_kill(waiter.GetPlatformThread().GetHandle(), SIGUSR2);
    }
    SleepMilliseconds(2);
    EXPECT_FALSE(shared.woke.load());
    shared.semaphore.Signal();
    waiter.WaitForExit();
    EXPECT_TRUE(shared.woke.load());
    // Signals still pending merge, so at least one was delivered.
    EXPECT_GE(s_SemaphoreSignals.load(), 1);
}
