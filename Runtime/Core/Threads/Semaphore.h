// A counting semaphore with initial value 0: the wait primitive under the
// fast mutex and the job scheduler. Posts are counted, so a post made before
// the matching wait is not lost. Failures are reported through the log with
// "Failed to %s a semaphore (errno:%d)\n" and otherwise ignored.
#pragma once

#include <semaphore.h>

class Semaphore
{
public:
    Semaphore();  // reports "open" on failure
    ~Semaphore(); // reports "close" on failure

    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Blocks until the count is positive, then decrements it. A wait
    // interrupted by a signal resumes. Reports "wait on" on failure.
    void WaitForSignal();
    // Decrements the count when it is positive; true when it did.
    bool TryWait();
    // Increments the count, waking one waiter. Reports "post to" on failure.
    void Signal();

    // Reports a failed semaphore call ("open", "wait on", "post to", "close")
    // with the error code, in the fixed message form.
    static void ReportError(const char* action, int errorCode);

private:
    sem_t m_Semaphore;
    bool m_Valid;
};
