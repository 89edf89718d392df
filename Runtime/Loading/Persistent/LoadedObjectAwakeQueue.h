// Collects objects that were just read from a file, cloned or activated and
// awakes them in a fixed order of class groups: game managers, other assets,
// rigid bodies, canvases, game objects and their components, animators,
// terrain data, and script components last, in script execution order.
//
// A queue is a short-lived value of its caller, built and awoken on the main
// thread. It owns no object: an entry is looked up again by instance ID when
// its turn comes, so an object destroyed by an earlier awake step is skipped.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/Object.h"

#include <vector>

struct AwakeQueueEntry
{
    Object* object;
    int instanceID; // 0 when object is null
    int classID;
};

class LoadedObjectAwakeQueue
{
public:
    static constexpr int kBucketCount = 8;

    explicit LoadedObjectAwakeQueue(MemoryLabel label = kMemTempAlloc);
    ~LoadedObjectAwakeQueue();
    LoadedObjectAwakeQueue(const LoadedObjectAwakeQueue&) = delete;
    LoadedObjectAwakeQueue& operator=(const LoadedObjectAwakeQueue&) = delete;

    // The bucket of a class ID (0 managers, 1 assets, 2 rigid bodies, 3
    // canvases, 4 game objects and components, 5 animators, 6 terrain data,
    // 7 script components).
    static int GetBucket(int classID);

    // Room for n entries in each of buckets 1 to 7.
    void Reserve(int n);
    // Appends the object to its class's bucket; null is ignored.
    void Add(Object* object);
    // Under the object-registry lock: refreshes every object's class bits
    // and enters it in the instance-ID map (objects made on the loading
    // thread are not findable by ID before this).
    void RegisterInstanceIDs();
    // The load repair of every registered entry, before any is awoken, in
    // an order that keeps each repair safe: other objects first, then every
    // transform (its hierarchy is sound before anything walks it), then the
    // other components, then the game objects (whose repair may merge
    // transforms or add one). Each group goes by ascending instance ID; an
    // entry destroyed by an earlier repair is skipped.
    void CheckConsistency();
    // Buckets 0 to 7 in insertion order, except bucket 7, which goes by
    // execution order and, on equal orders, by descending instance ID.
    void AwakeAll(AwakeFromLoadMode mode);
    // Buckets 0 to 7, each by ascending instance ID.
    void AwakeSortedByInstanceID(AwakeFromLoadMode mode);
    // Sorts one bucket by ascending instance ID and awakes it.
    void AwakeBucket(int bucket, AwakeFromLoadMode mode);
    void ClearBucket(int bucket);
    void Clear();

    const std::vector<AwakeQueueEntry>& GetBucketEntries(int bucket) const { return m_Buckets[bucket]; }
    size_t GetEntryCount() const;

private:
    void AwakeEntries(int bucket, AwakeFromLoadMode mode);
    void Grow(int bucket);

    MemoryLabel m_Label;
    std::vector<AwakeQueueEntry> m_Buckets[kBucketCount];
};

// The script execution order of a script component (0 for anything else and
// while no scripting subsystem answers).
int GetScriptExecutionOrder(int instanceID);
// Strict order of two instance IDs: lower execution order first, ascending
// instance ID on equal orders.
bool CompareInstanceIDsByExecutionOrder(int a, int b);
// Object::AwakeFromLoad on one object outside any queue; null is ignored.
void AwakeSingleObject(Object* object, AwakeFromLoadMode mode);

// The scripting subsystem answers the execution order of a script component
// (class 114 or derived) through this hook; without one every order is 0.
typedef int (*ScriptExecutionOrderCallback)(Object& behaviour);
void SetScriptExecutionOrderCallback(ScriptExecutionOrderCallback callback);
