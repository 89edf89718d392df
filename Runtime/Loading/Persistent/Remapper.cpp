// The location <-> instance ID maps of the persistent manager.
#include "Runtime/Loading/Persistent/Remapper.h"

#include "Runtime/Core/Objects/Object.h"

#include <climits>

// Both allocators point at the same m_Pool, whose block size is fixed by the first node either map
// requests.
Remapper::Remapper()
    : m_Pool("Remapper pool", 16384)
    , m_LocationToID(LocationToIDMap::allocator_type(&m_Pool))
    , m_IDToLocation(IDToLocationMap::allocator_type(&m_Pool))
{
}

Remapper::~Remapper() = default;

// The range is tried before the map, even for a location that already has a mapped ID. With first
// 102 and last 112, path ID 3 gives 108, while path ID 9 would give 120 and goes to the map.
int Remapper::GetOrCreateInstanceID(const ObjectLocation& location)
{
    if (location.serializedFileIndex == -1)
        return 0;
    if (m_RangeFileIndex != -1 && location.serializedFileIndex == m_RangeFileIndex)
    {
        // A reference to a path ID outside the range (an object the load
        // does not cover) would otherwise get an ID that later objects of
        // other files are handed too; it gets a mapped ID instead.
        const long long ranged = static_cast<long long>(m_RangeFirst) + 2LL * location.pathID;
        // Computed as long long, so a large path ID cannot wrap around into the range.
        if (ranged >= m_RangeFirst && ranged <= m_RangeLast)
            return static_cast<int>(ranged);
    }

    auto found = m_LocationToID.find(location);
    if (found != m_LocationToID.end())
        return found->second;

    // After a range load m_HighestID is the range's last ID, so new IDs start beyond it: 114 after
    // a range ending at 112.
    m_HighestID += 2;
    m_LocationToID.emplace(location, m_HighestID);
    m_IDToLocation.emplace(m_HighestID, location);
    return m_HighestID;
}

bool Remapper::InstanceIDToLocation(int instanceID, ObjectLocation& location) const
{
    if (IsInPreallocatedRange(instanceID))
    {
        location = ObjectLocation(m_RangeFileIndex, (instanceID - m_RangeFirst) / 2);
        return true;
    }
    auto found = m_IDToLocation.find(instanceID);
    if (found == m_IDToLocation.end())
    {
        location = ObjectLocation(-1, 0);
        return false;
    }
    location = found->second;
    return true;
}

void Remapper::RemoveFileIndex(int fileIndex, std::vector<int>& removed)
{
    // INT_MIN and INT_MAX span all path IDs of the file, which needs ObjectLocation to sort by
    // file index before path ID.
    auto begin = m_LocationToID.lower_bound(ObjectLocation(fileIndex, INT_MIN));
    auto end = m_LocationToID.upper_bound(ObjectLocation(fileIndex, INT_MAX));
    for (auto it = begin; it != end; ++it)
    {
        // The forward entries supply the IDs, so they are erased only after this loop.
        m_IDToLocation.erase(it->second);
        removed.push_back(it->second);
    }
    m_LocationToID.erase(begin, end);
}

void Remapper::RemoveInstanceID(int instanceID)
{
    auto found = m_IDToLocation.find(instanceID);
    if (found == m_IDToLocation.end())
        return;
    // The location is the key here and lives in the node erased next, so the order cannot be
    // swapped.
    m_LocationToID.erase(found->second);
    m_IDToLocation.erase(found);
}

void Remapper::CollectLoadedInstanceIDs(int fileIndex, std::set<int>& out) const
{
    auto begin = m_LocationToID.lower_bound(ObjectLocation(fileIndex, INT_MIN));
    auto end = m_LocationToID.upper_bound(ObjectLocation(fileIndex, INT_MAX));
    for (auto it = begin; it != end; ++it)
    {
        if (InstanceIDToObjectLocked(it->second) != nullptr)
            out.insert(it->second);
    }
}

void Remapper::CollectInstanceIDs(int fileIndex, std::vector<int>& out) const
{
    auto begin = m_LocationToID.lower_bound(ObjectLocation(fileIndex, INT_MIN));
    auto end = m_LocationToID.upper_bound(ObjectLocation(fileIndex, INT_MAX));
    for (auto it = begin; it != end; ++it)
        out.push_back(it->second);
}

// Holds one range at a time; both ends are inclusive.
void Remapper::SetPreallocatedRange(int first, int last, int fileIndex)
{
    m_RangeFirst = first;
    m_RangeLast = last;
    m_RangeFileIndex = fileIndex;
}
