// The engine's general lock: a recursive pthread mutex. The same thread may
// lock it again and must unlock as often. It guards shared engine state such as
// the object registry, the web-stream queues, the persistent manager and the
// file caches.
#pragma once

#include <pthread.h>

class Mutex
{
public:
    Mutex();
    ~Mutex();

    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void Lock();
    void Unlock();
    // True when the lock was taken (or taken again by its holder).
    bool TryLock();
    // True when another thread holds the lock. Because the lock is recursive,
    // the holder sees its own mutex as not locked.
    bool IsLocked();

    // Holds the mutex for the lifetime of the scope.
    class AutoLock
    {
    public:
        explicit AutoLock(Mutex& mutex) : m_Mutex(mutex) { m_Mutex.Lock(); }
        ~AutoLock() { m_Mutex.Unlock(); }
        AutoLock(const AutoLock&) = delete;
        AutoLock& operator=(const AutoLock&) = delete;
    private:
        Mutex& m_Mutex;
    };

private:
    pthread_mutex_t m_Mutex;
};
