// Full-barrier atomic helpers over std::atomic<int>. The job scheduler, the
// fast mutex and the thread layer count with add-and-fetch and take work with
// compare-and-swap; these name the operations the way that code reads.
#pragma once

#include <atomic>

// Adds value and returns the new value (sequentially consistent).
inline int AtomicAdd(std::atomic<int>& target, int value)
{
    return target.fetch_add(value, std::memory_order_seq_cst) + value;
}

inline int AtomicIncrement(std::atomic<int>& target) { return AtomicAdd(target, 1); }
inline int AtomicDecrement(std::atomic<int>& target) { return AtomicAdd(target, -1); }

// Replaces target with newValue when it still holds expected; true on success.
inline bool AtomicCompareExchange(std::atomic<int>& target, int newValue, int expected)
{
    return target.compare_exchange_strong(expected, newValue, std::memory_order_seq_cst);
}

// A full memory barrier, for hand-offs through plain stores.
inline void MemoryBarrier()
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
}
