// POSIX unnamed semaphore behind the engine's Semaphore.
#include "Runtime/Core/Threads/Semaphore.h"

#include "Runtime/Core/Utility/LogAssert.h"

#include <cerrno>
#include <cstdio>

void Semaphore::ReportError(const char* action, int errorCode)
{
    char message[128];
    snprintf(message, sizeof(message), "Failed to %s a semaphore (errno:%d)\n", action, errorCode);
    ReportLogMessage(message, 0, __FILE__, __LINE__, kLogModeError);
}

Semaphore::Semaphore()
{
    // The first 0 keeps the semaphore private to this process; the second starts its count at 0,
    // so a wait blocks until a post.
    m_Valid = sem_init(&m_Semaphore, 0, 0) == 0;
    if (!m_Valid)
        ReportError("open", errno);
}

Semaphore::~Semaphore()
{
    // A semaphore that failed to open is not destroyed, since sem_destroy needs an initialised
    // one.
    if (m_Valid && sem_destroy(&m_Semaphore) != 0)
        ReportError("close", errno);
}

void Semaphore::WaitForSignal()
{
    while (sem_wait(&m_Semaphore) != 0)
    {
        // A signal interrupted the wait (the managed runtime suspends threads
        // with signals); wait again.
        if (errno == EINTR)
            continue;
        ReportError("wait on", errno);
        return;
    }
}

bool Semaphore::TryWait()
{
    while (sem_trywait(&m_Semaphore) != 0)
    {
        // An interrupted try is repeated; EAGAIN, meaning a count of zero, and other errors give
        // false without a report.
        if (errno != EINTR)
            return false;
    }
    return true;
}

void Semaphore::Signal()
{
    if (sem_post(&m_Semaphore) != 0)
        ReportError("post to", errno);
}
