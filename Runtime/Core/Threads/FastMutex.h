// A non-recursive lock for short critical sections on hot paths (the job
// scheduler's group table). Uncontended Lock and Unlock cost one atomic add
// each; the semaphore is touched only when a second thread contends.
#pragma once

#include "Runtime/Core/Threads/Semaphore.h"

#include <atomic>

class FastMutex
{
public:
    FastMutex() : m_Count(0) {}

    FastMutex(const FastMutex&) = delete;
    FastMutex& operator=(const FastMutex&) = delete;

    void Lock();
    // Must be called by the thread that locked it.
    void Unlock();

    class AutoLock
    {
    public:
        explicit AutoLock(FastMutex& mutex) : m_Mutex(mutex) { m_Mutex.Lock(); }
        ~AutoLock() { m_Mutex.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;
    private:
        FastMutex& m_Mutex;
    };

private:
    // Holder plus waiters; 0 when free.
    std::atomic<int> m_Count;
    Semaphore m_Semaphore;
};
