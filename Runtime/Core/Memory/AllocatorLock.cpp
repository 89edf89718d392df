// The waiting side of the allocators' spin lock.
#include "Runtime/Core/Memory/AllocatorLock.h"

#include <sched.h>

namespace AllocatorLockDetail
{
    // Spins before yielding: about as long as a critical section takes.
    const int kSpinCount = 64;

    inline void CpuRelax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }
}

void AllocatorLock::LockContended()
{
    for (int attempt = 0;; ++attempt)
    {
        // Wait on a plain load, so waiters do not keep stealing the line.
        while (m_Locked.load(std::memory_order_relaxed))
        {
            if (attempt < AllocatorLockDetail::kSpinCount)
            {
                AllocatorLockDetail::CpuRelax();
                ++attempt;
            }
            else
            {
                sched_yield();
            }
        }
        if (!m_Locked.exchange(true, std::memory_order_acquire))
            return;
    }
}
