// The eight-bucket awake queue of loaded, cloned and activated objects.
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <algorithm>

namespace LoadedObjectAwakeQueueDetail
{
    ScriptExecutionOrderCallback s_ExecutionOrderCallback = nullptr;

    enum : int
    {
        kGameObjectClassID = 1,
        kComponentClassID = 2,
        kTransformClassID = 4,
        kGameManagerClassID = 9,
        kRigidbody2DClassID = 50,
        kRigidbodyClassID = 54,
        kAnimatorClassID = 95,
        kMonoBehaviourClassID = 114,
        kTerrainDataClassID = 156,
        kCanvasClassID = 223,
    };
}

LoadedObjectAwakeQueue::LoadedObjectAwakeQueue(MemoryLabel label) : m_Label(label)
{
}

LoadedObjectAwakeQueue::~LoadedObjectAwakeQueue() = default;

int LoadedObjectAwakeQueue::GetBucket(int classID)
{
    using namespace LoadedObjectAwakeQueueDetail;
    if (classID == kAnimatorClassID)
        return 5;
    if (classID == kMonoBehaviourClassID)
        return 7;
    if (classID == kTerrainDataClassID)
        return 6;
    if (classID == kRigidbody2DClassID || classID == kRigidbodyClassID)
        return 2;
    if (classID == kGameObjectClassID)
        return 4;
    if (classID == kCanvasClassID)
        return 3;
    if (IsDerivedFromClassID(classID, kComponentClassID))
        return 4;
    if (IsDerivedFromClassID(classID, kGameManagerClassID))
        return 0;
    return 1;
}

void LoadedObjectAwakeQueue::Reserve(int n)
{
    if (n <= 0)
        return;
    for (int bucket = 1; bucket < kBucketCount; ++bucket)
        m_Buckets[bucket].reserve(m_Buckets[bucket].size() + static_cast<size_t>(n));
}

void LoadedObjectAwakeQueue::Grow(int bucket)
{
    std::vector<AwakeQueueEntry>& entries = m_Buckets[bucket];
    if (entries.size() == entries.capacity())
        entries.reserve(entries.capacity() == 0 ? 1 : entries.capacity() * 2);
}

void LoadedObjectAwakeQueue::Add(Object* object)
{
    if (object == nullptr)
        return;
    const int classID = object->GetClassID();
    const int bucket = GetBucket(classID);
    Grow(bucket);
    m_Buckets[bucket].push_back(AwakeQueueEntry { object, object->GetInstanceID(), classID });
}

void LoadedObjectAwakeQueue::RegisterInstanceIDs()
{
    ObjectRegistryAutoLock lock;
    for (std::vector<AwakeQueueEntry>& entries : m_Buckets)
    {
        for (AwakeQueueEntry& entry : entries)
        {
            if (entry.object == nullptr)
                continue;
            Object::AssignClassIDAndRegister(entry.object);
            entry.classID = entry.object->GetClassID();
        }
    }
}

void LoadedObjectAwakeQueue::CheckConsistency()
{
    using namespace LoadedObjectAwakeQueueDetail;
    auto group = [](int classID) {
        if (classID == kGameObjectClassID)
            return 3;
        if (IsDerivedFromClassID(classID, kTransformClassID))
            return 1;
        if (IsDerivedFromClassID(classID, kComponentClassID))
            return 2;
        return 0;
    };
    std::vector<std::pair<int, int>> order;
    order.reserve(GetEntryCount());
    for (const std::vector<AwakeQueueEntry>& entries : m_Buckets)
        for (const AwakeQueueEntry& entry : entries)
            if (entry.instanceID != 0)
                order.emplace_back(group(entry.classID), entry.instanceID);
    std::sort(order.begin(), order.end());
    for (const std::pair<int, int>& entry : order)
    {
        // Looked up without loading: a repair may have destroyed it.
        if (Object* object = InstanceIDToObjectLocked(entry.second))
            object->CheckConsistency();
    }
}

void LoadedObjectAwakeQueue::AwakeEntries(int bucket, AwakeFromLoadMode mode)
{
    // Each entry is looked up again: an earlier awake step may have destroyed
    // it, and its stored pointer would then dangle.
    for (size_t i = 0; i < m_Buckets[bucket].size(); ++i)
    {
        const int instanceID = m_Buckets[bucket][i].instanceID;
        if (instanceID == 0)
            continue;
        if (Object* object = InstanceIDToObjectThreadSafe(instanceID))
            object->AwakeFromLoad(mode);
    }
}

void LoadedObjectAwakeQueue::AwakeAll(AwakeFromLoadMode mode)
{
    for (int bucket = 0; bucket < kBucketCount - 1; ++bucket)
        AwakeEntries(bucket, mode);

    const int scripts = kBucketCount - 1;
    std::vector<AwakeQueueEntry>& entries = m_Buckets[scripts];
    std::vector<std::pair<int, AwakeQueueEntry>> ordered;
    ordered.reserve(entries.size());
    for (const AwakeQueueEntry& entry : entries)
        ordered.emplace_back(GetScriptExecutionOrder(entry.instanceID), entry);
    std::sort(ordered.begin(), ordered.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first)
            return x.first < y.first;
        return x.second.instanceID > y.second.instanceID;
    });
    for (size_t i = 0; i < ordered.size(); ++i)
        entries[i] = ordered[i].second;
    AwakeEntries(scripts, mode);
}

void LoadedObjectAwakeQueue::AwakeSortedByInstanceID(AwakeFromLoadMode mode)
{
    for (int bucket = 0; bucket < kBucketCount; ++bucket)
        AwakeBucket(bucket, mode);
}

void LoadedObjectAwakeQueue::AwakeBucket(int bucket, AwakeFromLoadMode mode)
{
    if (bucket < 0 || bucket >= kBucketCount)
        return;
    std::vector<AwakeQueueEntry>& entries = m_Buckets[bucket];
    std::sort(entries.begin(), entries.end(),
        [](const AwakeQueueEntry& a, const AwakeQueueEntry& b) { return a.instanceID < b.instanceID; });
    AwakeEntries(bucket, mode);
}

void LoadedObjectAwakeQueue::ClearBucket(int bucket)
{
    if (bucket < 0 || bucket >= kBucketCount)
        return;
    std::vector<AwakeQueueEntry>().swap(m_Buckets[bucket]);
}

void LoadedObjectAwakeQueue::Clear()
{
    for (int bucket = 0; bucket < kBucketCount; ++bucket)
        ClearBucket(bucket);
}

size_t LoadedObjectAwakeQueue::GetEntryCount() const
{
    size_t count = 0;
    for (const std::vector<AwakeQueueEntry>& entries : m_Buckets)
        count += entries.size();
    return count;
}

int GetScriptExecutionOrder(int instanceID)
{
    using namespace LoadedObjectAwakeQueueDetail;
    Object* object = InstanceIDToObjectThreadSafe(instanceID);
    if (object == nullptr || !object->IsDerivedFrom(kMonoBehaviourClassID))
        return 0;
    if (s_ExecutionOrderCallback != nullptr)
        return s_ExecutionOrderCallback(*object);
    // Without a hook of its own the queue asks the scripting subsystem, as
    // the activation of a hierarchy does.
    ScriptingServices* scripting = GetScriptingServices();
    return scripting != nullptr ? scripting->GetScriptExecutionOrder(*object) : 0;
}

bool CompareInstanceIDsByExecutionOrder(int a, int b)
{
    const int orderA = GetScriptExecutionOrder(a);
    const int orderB = GetScriptExecutionOrder(b);
    if (orderA != orderB)
        return orderA < orderB;
    return a < b;
}

void AwakeSingleObject(Object* object, AwakeFromLoadMode mode)
{
    if (object != nullptr)
        object->AwakeFromLoad(mode);
}

void SetScriptExecutionOrderCallback(ScriptExecutionOrderCallback callback)
{
    LoadedObjectAwakeQueueDetail::s_ExecutionOrderCallback = callback;
}
