// The map from instance id to object behind the object registry. Private to
// Runtime/Core/Objects: everyone else looks objects up through Object.h.
//
// It is an open-addressing dense hash map. Two keys are reserved by the map
// itself (the empty key -1 and the deleted key -2); neither can be an instance
// id, since ids are even and -2 is never handed out. Any insert may rehash the
// table (it grows past half full, and after many erasures it shrinks on the
// next insert), so every read and write must hold the object-registry lock.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdint>
#include <functional>
#include <utility>

#include <sparsehash/dense_hash_map>

class Object;

// Bob Jenkins' 32-bit integer mix. Instance ids are consecutive even numbers,
// so the identity hash would fill every other bucket and cluster.
struct InstanceIDHash
{
    size_t operator()(int instanceID) const
    {
        uint32_t a = static_cast<uint32_t>(instanceID);
        a = (a + 0x7ed55d16u) + (a << 12);
        a = (a ^ 0xc761c23cu) ^ (a >> 19);
        a = (a + 0x165667b1u) + (a << 5);
        a = (a + 0xd3a2646cu) ^ (a << 9);
        a = (a + 0xfd7046c5u) + (a << 3);
        a = (a ^ 0xb55a4f09u) ^ (a >> 16);
        return a;
    }
};

enum
{
    kInstanceIDMapEmptyKey = -1,
    kInstanceIDMapDeletedKey = -2,
    // Bucket count at construction: room for 65535 objects before the first
    // rehash, so ordinary scenes never resize the table.
    kInstanceIDMapInitialBuckets = 131072,
};

using InstanceIDMap = google::dense_hash_map<int, Object*, InstanceIDHash, std::equal_to<int>,
    MemoryLabelAllocator<std::pair<const int, Object*>, kMemSTL>>;

// An empty map with its reserved keys set and kInstanceIDMapInitialBuckets
// buckets, allocated under kMemBaseObject. Free it with DestroyInstanceIDMap.
InstanceIDMap* CreateInstanceIDMap();
void DestroyInstanceIDMap(InstanceIDMap* map);

// True when id may be a key: even, not 0 and not one of the reserved keys.
inline bool IsValidInstanceIDKey(int instanceID)
{
    return instanceID != 0 && (instanceID & 1) == 0 && instanceID != kInstanceIDMapDeletedKey;
}
