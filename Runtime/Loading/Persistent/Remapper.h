// The persistent manager's two-way map between stored object locations
// {file index, path ID} and the positive even instance IDs it hands out
// (2, 4, 6 ...), plus an optional preallocated range that gives the objects of
// one file the IDs first + 2 x path ID without any map entry (level loads on
// the loading thread). Every call is made under the persistent manager's
// main mutex; the remapper has no lock of its own.
#pragma once

#include "Runtime/Loading/Persistent/ObjectLocation.h"
#include "Runtime/Loading/Persistent/PoolNodeAllocator.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class Remapper
{
public:
    Remapper();
    ~Remapper();
    Remapper(const Remapper&) = delete;
    Remapper& operator=(const Remapper&) = delete;

    // 0 for file index -1. For the active range's file: first + 2 x path ID
    // when that lies in the range (no entry). Otherwise the mapped ID, or a
    // new one (highest ID + 2) entered in both maps.
    int GetOrCreateInstanceID(const ObjectLocation& location);
    // The ID's location: from the active range when first <= ID <= last, else
    // from the map; false with {-1, 0} when neither knows the ID.
    bool InstanceIDToLocation(int instanceID, ObjectLocation& location) const;
    // Forgets every location of the file; the IDs that had them are appended
    // to removed.
    void RemoveFileIndex(int fileIndex, std::vector<int>& removed);
    void RemoveInstanceID(int instanceID);
    // Adds the IDs of the file's objects that are live in the instance-ID map.
    void CollectLoadedInstanceIDs(int fileIndex, std::set<int>& out) const;
    // Every mapped ID of the file, in path ID order (no range IDs).
    void CollectInstanceIDs(int fileIndex, std::vector<int>& out) const;

    int GetHighestInstanceID() const { return m_HighestID; }
    void SetHighestInstanceID(int highest) { m_HighestID = highest; }

    // The preallocated range (file index -1: none, first and last 0).
    void SetPreallocatedRange(int first, int last, int fileIndex);
    void ClearPreallocatedRange() { SetPreallocatedRange(0, 0, -1); }
    bool IsInPreallocatedRange(int instanceID) const
    {
        return m_RangeFileIndex != -1 && m_RangeFirst <= instanceID && instanceID <= m_RangeLast;
    }
    int GetPreallocatedFileIndex() const { return m_RangeFileIndex; }

    size_t GetMappedCount() const { return m_IDToLocation.size(); }

private:
    using LocationToIDMap = std::map<ObjectLocation, int, std::less<ObjectLocation>,
        PoolNodeAllocator<std::pair<const ObjectLocation, int>>>;
    using IDToLocationMap = std::map<int, ObjectLocation, std::less<int>,
        PoolNodeAllocator<std::pair<const int, ObjectLocation>>>;

    // Declared first: both maps take their nodes from it and go before it.
    NodePoolSource m_Pool;
    LocationToIDMap m_LocationToID;
    IDToLocationMap m_IDToLocation;
    int m_HighestID = 0;
    int m_RangeFirst = 0;
    int m_RangeLast = 0;
    int m_RangeFileIndex = -1;
};
