// The lock of the heap allocators' block records and statistics. Every
// labelled allocation and free takes it once, for a few dozen instructions
// that never block, so it is a spin lock: one atomic exchange to take it and
// a plain store to give it back. A locker that finds it taken spins briefly
// and then yields its time slice until the holder is done, so a holder that
// was preempted gets the processor back.
//
// Not recursive. Constant-initialised, so it works inside allocators that
// are built in static storage before any constructor has run.
#pragma once

#include <atomic>

class AllocatorLock
{
public:
    constexpr AllocatorLock() = default;
    AllocatorLock(const AllocatorLock&) = delete;
    AllocatorLock& operator=(const AllocatorLock&) = delete;

    void Lock()
    {
        if (m_Locked.exchange(true, std::memory_order_acquire))
            LockContended();
    }

    // Takes the lock when it is free; false (not taken) when it is held.
    bool TryLock() { return !m_Locked.exchange(true, std::memory_order_acquire); }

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
