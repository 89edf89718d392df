// The loading-thread side of the persistent manager: objects read there stay
// out of the instance-ID map in a list of records until the main thread
// takes them over (each batch registered and repaired as a whole, then
// awoken one by one within a time budget), or extracts them all into a
// loaded-object awake queue.
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Loading/Persistent/LoadProgress.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Persistent/Remapper.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"

#include <algorithm>
#include <climits>

namespace PersistentManagerThreadedDetail
{
    void Advance(LoadProgress* progress)
    {
        if (progress != nullptr)
            progress->Step();
    }
}

ThreadedLoadRecord* PersistentManager::CreateThreadedLoadRecord(int instanceID)
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    m_ThreadedLoadList.push_back(ThreadedLoadRecord { instanceID, nullptr, false });
    auto node = std::prev(m_ThreadedLoadList.end());
    m_ThreadedLoadIndex[instanceID] = node;
    return &*node;
}

void PersistentManager::FilterAlreadyLoaded(int* instanceIDs, int count)
{
    {
        Mutex::AutoLock lock(m_IntegrationMutex);
        for (int i = 0; i < count; ++i)
        {
            if (m_ThreadedLoadIndex.count(instanceIDs[i]) != 0)
                instanceIDs[i] = 0;
        }
    }
    // The integration mutex is released first: the registry lock may be
    // taken inside it only by the hand-over.
    ObjectRegistryAutoLock lock;
    ClearInstanceIDsOfLoadedObjects(instanceIDs, count);
}

bool PersistentManager::FindThreadedRecord(int instanceID)
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    return m_ThreadedLoadIndex.count(instanceID) != 0;
}

bool PersistentManager::IsBeingLoaded(int instanceID)
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    return m_BeingLoaded.count(instanceID) != 0;
}

void PersistentManager::ClearBeingLoaded()
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    m_BeingLoaded.clear();
}

Object* PersistentManager::ThreadedReadOne(SerializedFile& file, int fileIndex, int pathID, int instanceID, bool persistent,
    LoadProgress* progress, bool single)
{
    // An id listed twice is read once: a second record would replace the
    // first in the index and its object would never be handed over.
    if (FindThreadedRecord(instanceID))
    {
        PersistentManagerThreadedDetail::Advance(progress);
        return nullptr;
    }
    ThreadedLoadRecord* record = CreateThreadedLoadRecord(instanceID);
    if (single)
    {
        Mutex::AutoLock lock(m_IntegrationMutex);
        m_BeingLoaded.insert(instanceID);
    }
    Object* object = nullptr;
    ReadObjectFromFile(file, fileIndex, pathID, instanceID, kCreateObjectFromLoadingThread, persistent, object);
    PersistentManagerThreadedDetail::Advance(progress);
    if (object != nullptr)
        object->AwakeFromLoadThreaded();
    Mutex::AutoLock lock(m_IntegrationMutex);
    record->object = object;
    record->completed = true;
    return object;
}

Object* PersistentManager::ReadObjectThreaded(int instanceID)
{
    Mutex::AutoLock lock(m_MainMutex);
    if (Object* pending = FindThreadedObject(instanceID))
        return pending;

    ObjectLocation location;
    SerializedFile* file = OpenStreamOfInstanceID(instanceID, location);
    if (file == nullptr)
        return nullptr;
    const bool persistent = !m_Remapper->IsInPreallocatedRange(instanceID);
    return ThreadedReadOne(*file, location.serializedFileIndex, location.pathID, instanceID, persistent, nullptr, true);
}

void PersistentManager::LoadObjectsThreaded(const int* instanceIDs, int count, LoadProgress* progress)
{
    if (count <= 0)
        return;
    Mutex::AutoLock lock(m_MainMutex);
    std::vector<int> ids(instanceIDs, instanceIDs + count);
    FilterAlreadyLoaded(ids.data(), count);
    for (int id : ids)
    {
        // An earlier object of the list may have read this one already.
        FilterAlreadyLoaded(&id, 1);
        ObjectLocation location;
        SerializedFile* file = id != 0 && !IsBeingLoaded(id) ? OpenStreamOfInstanceID(id, location) : nullptr;
        if (file == nullptr)
        {
            PersistentManagerThreadedDetail::Advance(progress);
            continue;
        }
        ThreadedReadOne(*file, location.serializedFileIndex, location.pathID, id, true, progress, false);
    }
    ClearBeingLoaded();
}

int PersistentManager::LoadFileCompletelyThreaded(const std::string& path, const int* pathIDs, int* outInstanceIDs,
    int count, bool preallocate, LoadProgress* progress)
{
    Mutex::AutoLock lock(m_MainMutex);
    const int index = InsertPathName(path, true);
    if (index < 0)
        return 1;
    SerializedFile* file = OpenStream(index).stream;
    if (file == nullptr)
        return 1;

    std::vector<int> allPathIDs;
    std::vector<int> allInstanceIDs;
    if (count == -1)
    {
        file->GetAllPathIDs(allPathIDs);
        count = static_cast<int>(allPathIDs.size());
        if (progress != nullptr)
            progress->AddTotal(count);
        allInstanceIDs.assign(allPathIDs.size(), 0);
        pathIDs = allPathIDs.data();
        outInstanceIDs = allInstanceIDs.data();
    }
    if (count < 0)
        count = 0;

    // Path IDs come from the file: a range is only safe when every ID
    // first + 2 x path ID lies above the IDs handed out so far and fits an
    // int. Otherwise the objects get regular IDs.
    int largest = 0;
    bool rangeFits = true;
    for (int i = 0; i < count; ++i)
    {
        largest = std::max(largest, pathIDs[i]);
        rangeFits = rangeFits && pathIDs[i] > 0;
    }
    preallocate = preallocate && rangeFits &&
        static_cast<long long>(m_Remapper->GetHighestInstanceID()) + 2 + 2LL * largest <= INT_MAX;
    if (preallocate)
    {
        const int first = m_Remapper->GetHighestInstanceID() + 2;
        m_Remapper->SetHighestInstanceID(first + 2 * largest);
        m_Remapper->SetPreallocatedRange(first, first + 2 * largest, index);
        for (int i = 0; i < count; ++i)
            outInstanceIDs[i] = first + 2 * pathIDs[i];
    }
    else
    {
        for (int i = 0; i < count; ++i)
            outInstanceIDs[i] = m_Remapper->GetOrCreateInstanceID(ObjectLocation(index, pathIDs[i]));
        FilterAlreadyLoaded(outInstanceIDs, count);
    }

    for (int i = 0; i < count; ++i)
    {
        // Reading an object may read others it refers to (a behaviour its
        // script, on the main thread at once): those are not read again.
        int id = outInstanceIDs[i];
        FilterAlreadyLoaded(&id, 1);
        if (id == 0 || IsBeingLoaded(id))
        {
            PersistentManagerThreadedDetail::Advance(progress);
            continue;
        }
        ThreadedReadOne(*file, index, pathIDs[i], outInstanceIDs[i], !preallocate, progress, false);
    }
    ClearBeingLoaded();

    if (preallocate)
        m_Remapper->ClearPreallocatedRange();
    return 0;
}

// Hand-over to the main thread.

Object* PersistentManager::CurrentObjectOf(const ThreadedLoadRecord& record)
{
    if (record.repaired)
        return record.object != nullptr ? InstanceIDToObjectLocked(record.instanceID) : nullptr;
    return record.object;
}

Object* PersistentManager::AwakeIntegratedObject(const ThreadedLoadRecord& record)
{
    if (record.object == nullptr)
    {
        m_IntegrationMutex.Unlock();
        return nullptr;
    }
    if (record.repaired)
    {
        Object* object = CurrentObjectOf(record);
        m_IntegrationMutex.Unlock();
        AwakeSingleObject(object, kAwakeLoadedThreaded);
        return object;
    }
    // Handed over on its own, ahead of its batch.
    Object::RegisterInstanceID(record.object);
    m_IntegrationMutex.Unlock();
    record.object->CheckConsistency();
    AwakeSingleObject(record.object, kAwakeLoadedThreaded);
    return record.object;
}

void PersistentManager::RepairThreadedBatch()
{
    LoadedObjectAwakeQueue batch(kMemTempAlloc);
    for (ThreadedLoadRecord& record : m_ThreadedLoadList)
    {
        if (record.repaired)
            continue;
        if (!record.completed)
            break;
        record.repaired = true;
        batch.Add(record.object);
    }
    // Registered first: a repair looks other objects of the batch up by id,
    // and one not yet registered would be handed over and awoken on the spot.
    batch.RegisterInstanceIDs();
    m_IntegrationMutex.Unlock();
    batch.CheckConsistency();
}

Object* PersistentManager::IntegrateObject(int instanceID)
{
    m_IntegrationMutex.Lock();
    auto found = m_ThreadedLoadIndex.find(instanceID);
    if (found == m_ThreadedLoadIndex.end())
    {
        m_IntegrationMutex.Unlock();
        return nullptr;
    }
    if (!found->second->completed)
    {
        ErrorString("Internal thread activation error. Activating object that has not been fully thread loaded.");
        m_IntegrationMutex.Unlock();
        return nullptr;
    }
    const ThreadedLoadRecord record = *found->second;
    m_ThreadedLoadList.erase(found->second);
    m_ThreadedLoadIndex.erase(found);
    return AwakeIntegratedObject(record);
}

void PersistentManager::IntegrateAllThreadedObjects(double budgetSeconds)
{
    if (!m_IntegrationAllowed.load() || !m_IntegrationMutex.TryLock())
        return;
    if (!m_ThreadedLoadList.empty())
    {
        const double start = GetTimeSinceStartup();
        for (;;)
        {
            const ThreadedLoadRecord record = m_ThreadedLoadList.front();
            if (!record.completed)
            {
                ErrorString("Stalling Integration because ThreadAwake for object is not completed");
                break;
            }
            // A batch is repaired as a whole when its first record comes up,
            // and then awoken record by record within the budget.
            if (!record.repaired)
            {
                RepairThreadedBatch();
                if (!m_IntegrationAllowed.load() || !m_IntegrationMutex.TryLock())
                    return;
                if (m_ThreadedLoadList.empty())
                    break;
                continue;
            }
            m_ThreadedLoadIndex.erase(record.instanceID);
            m_ThreadedLoadList.pop_front();
            AwakeIntegratedObject(record);
            if (!m_IntegrationAllowed.load() || !m_IntegrationMutex.TryLock())
                return;
            if (m_ThreadedLoadList.empty() || GetTimeSinceStartup() - start > budgetSeconds)
                break;
        }
    }
    m_IntegrationMutex.Unlock();
}

void PersistentManager::AllowIntegrationAndWait()
{
    {
        Mutex::AutoLock lock(m_IntegrationMutex);
        m_IntegrationAllowed.store(true);
    }
    for (;;)
    {
        {
            Mutex::AutoLock lock(m_IntegrationMutex);
            if (m_ThreadedLoadList.empty())
            {
                m_IntegrationAllowed.store(false);
                return;
            }
        }
        Thread::Sleep(0.1);
    }
}

bool PersistentManager::HasThreadedObjectsToIntegrate()
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    return !m_ThreadedLoadList.empty();
}

Object* PersistentManager::FindThreadedObject(int instanceID)
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    auto found = m_ThreadedLoadIndex.find(instanceID);
    return found != m_ThreadedLoadIndex.end() ? CurrentObjectOf(*found->second) : nullptr;
}

bool PersistentManager::IsThreadedObjectPending(int instanceID)
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    return m_ThreadedLoadIndex.count(instanceID) != 0 || m_BeingLoaded.count(instanceID) != 0;
}

void PersistentManager::ExtractAwakeQueue(LoadedObjectAwakeQueue& queue)
{
    Mutex::AutoLock lock(m_IntegrationMutex);
    queue.Reserve(static_cast<int>(m_ThreadedLoadList.size()));
    for (const ThreadedLoadRecord& record : m_ThreadedLoadList)
        queue.Add(CurrentObjectOf(record));
    m_ThreadedLoadIndex.clear();
    m_ThreadedLoadList.clear();
}

void PersistentManager::AwakeAllThreadedObjects()
{
    LoadedObjectAwakeQueue queue(kMemTempAlloc);
    ExtractAwakeQueue(queue);
    queue.RegisterInstanceIDs();
    AwakeQueueAfterThreadedLoad(queue);
}

void PersistentManager::AwakeQueueAfterThreadedLoad(LoadedObjectAwakeQueue& queue)
{
    // The whole batch is read and registered: repair all of it, then awake.
    queue.CheckConsistency();
    queue.AwakeSortedByInstanceID(kAwakeLoadedThreaded);
}
