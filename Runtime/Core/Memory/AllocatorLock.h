// The lock of the heap allocators' block records and statistics. Every
// labelled allocation and free takes it once, for a few dozen instructions
// that never block, so it is a spin lock: one atomic exchange to take it and
// a plain store to give it back. A locker that finds it taken spins briefly
// and then yields its time slice until the holder is done, so a holder that
// was preempted gets the processor back.
//
// While the process has one thread (the C library says so, and says it
// before a second thread can start), there is nobody to exclude: the lock is
// taken with a plain store, as the C library's own heap and the standard
// library's reference counts skip their atomic steps then.
//
// Not recursive. Constant-initialised, so it works inside allocators that
// are built in static storage before any constructor has run.
#pragma once

#include <atomic>

#include <sys/single_threaded.h>

class AllocatorLock
{
public:
    constexpr AllocatorLock() = default;
    AllocatorLock(const AllocatorLock&) = delete;
    AllocatorLock& operator=(const AllocatorLock&) = delete;

    void Lock()
    {
        if (__libc_single_threaded && !m_Locked.load(std::memory_order_relaxed))
            m_Locked.store(true, std::memory_order_relaxed);
        else if (m_Locked.exchange(true, std::memory_order_acquire))
            LockContended();
    }

    // Takes the lock when it is free; false (not taken) when it is held.
    bool TryLock()
    {
        if (__libc_single_threaded)
        {
            if (m_Locked.load(std::memory_order_relaxed))
                return false;
            m_Locked.store(true, std::memory_order_relaxed);
            return true;
        }
        return !m_Locked.exchange(true, std::memory_order_acquire);
    }

    void Unlock() { m_Locked.store(false, std::memory_order_release); }

    class AutoLock
    {
    public:
        explicit AutoLock(AllocatorLock& lock) : m_Lock(lock) { m_Lock.Lock(); }
        ~AutoLock() { m_Lock.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;
    private:
        AllocatorLock& m_Lock;
    };

private:
    // Out of line: the uncontended path stays a few instructions.
    void LockContended();

    std::atomic<bool> m_Locked{false};
};
