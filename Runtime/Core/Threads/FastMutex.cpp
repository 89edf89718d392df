// Lock count plus semaphore: the first locker takes the lock with one atomic
// add; later lockers wait on the semaphore, and each unlock that sees waiters
// hands the lock on with one post.
#include "Runtime/Core/Threads/FastMutex.h"

#include "Runtime/Core/Threads/AtomicOps.h"

void FastMutex::Lock()
{
    if (AtomicIncrement(m_Count) != 1)
        m_Semaphore.WaitForSignal();
}

void FastMutex::Unlock()
{
    if (AtomicDecrement(m_Count) != 0)
        m_Semaphore.Signal();
}
