/*
 * Keeps a mutex-guarded list of callback and data pairs that threads append to and one drain call
 * empties. The drain swaps the whole list out under the lock and runs the callbacks after letting
 * go of it, so a callback may itself queue further releases. It repeats until a swap comes back
 * empty.
 */
#include "Runtime/Core/Threads/MainThreadReleaseQueue.h"

#include "Runtime/Core/Threads/Mutex.h"

#include <utility>
#include <vector>

namespace MainThreadReleaseQueueDetail
{
struct Entry
{
    MainThreadRelease release;
    void* data;
};

// Kept for the whole process: finalizers may still run while statics are
// torn down.
Mutex& QueueMutex()
{
    static Mutex* mutex = new Mutex();
    return *mutex;
}

std::vector<Entry>& Queue()
{
    static std::vector<Entry>* queue = new std::vector<Entry>();
    return *queue;
}
}

void QueueMainThreadRelease(MainThreadRelease release, void* data)
{
    using namespace MainThreadReleaseQueueDetail;
    // A null callback is dropped here, so the drain can call each entry unchecked.
    if (release == nullptr)
        return;
    Mutex::AutoLock lock(QueueMutex());
    Queue().push_back(Entry{release, data});
}

size_t ProcessMainThreadReleases()
{
    using namespace MainThreadReleaseQueueDetail;
    size_t ran = 0;
    for (;;)
    {
        std::vector<Entry> pending;
        {
            Mutex::AutoLock lock(QueueMutex());
            pending.swap(Queue());
        }
        if (pending.empty())
            return ran;
        for (const Entry& entry : pending)
            entry.release(entry.data);
        ran += pending.size();
    }
}

size_t GetQueuedMainThreadReleaseCount()
{
    using namespace MainThreadReleaseQueueDetail;
    Mutex::AutoLock lock(QueueMutex());
    return Queue().size();
}
