/*
 * Looks up assets by path, and follows a table of per-object dependencies either to load them or
 * to list their ids. Dependency entries are found by binary search, so the table must be sorted by
 * instance id before it is walked. Both walks recurse with a set of visited ids, which keeps
 * shared and circular references from being followed again.
 */
#include "Runtime/Loading/Resources/ResourceManager.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>

NUVRA_IMPLEMENT_OBJECT_CLASS(ResourceManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ResourceManager)

ResourceManager::ResourceManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode)
{
}

ResourceManager::Range ResourceManager::GetPathRange(const std::string& path) const
{
    // Only the query is lower-cased, so stored keys must be lower-case already: "Textures/Rock"
    // finds "textures/rock".
    return m_Container.equal_range(ToLowerAscii(path));
}

void ResourceManager::SortDependentAssets()
{
    std::stable_sort(m_DependentAssets.begin(), m_DependentAssets.end(),
        [](const ResourceManagerDependency& a, const ResourceManagerDependency& b) {
            return a.object.GetInstanceID() < b.object.GetInstanceID();
        });
}

const ResourceManagerDependency* ResourceManager::FindDependency(int instanceID) const
{
    auto found = std::lower_bound(m_DependentAssets.begin(), m_DependentAssets.end(), instanceID,
        [](const ResourceManagerDependency& entry, int id) { return entry.object.GetInstanceID() < id; });
    if (found == m_DependentAssets.end() || found->object.GetInstanceID() != instanceID)
        return nullptr;
    // Points into the table, so it holds only until the table is changed or sorted again.
    return &*found;
}

void ResourceManager::PreloadDependencies(int instanceID)
{
    std::set<int> visited;
    PreloadDependencies(instanceID, visited);
}

void ResourceManager::PreloadDependencies(int instanceID, std::set<int>& visited)
{
    if (visited.count(instanceID) != 0)
        return;
    const ResourceManagerDependency* entry = FindDependency(instanceID);
    if (entry == nullptr)
        return;
    // Marked before its dependencies are followed, so a circle from A to B and back ends at the
    // second A.
    visited.insert(instanceID);
    // The entry is copied: loading may run code that reads the table again.
    const std::vector<PPtr<Object>> dependencies = entry->dependencies;
    for (const PPtr<Object>& dependency : dependencies)
    {
        dependency.Dereference();
        PreloadDependencies(dependency.GetInstanceID(), visited);
    }
}

void ResourceManager::CollectDependencies(int instanceID, std::set<int>& out) const
{
    // Unlike in PreloadDependencies, the starting id itself goes into the result, as do ids
    // without an entry, and nothing is loaded.
    if (!out.insert(instanceID).second)
        return;
    const ResourceManagerDependency* entry = FindDependency(instanceID);
    if (entry == nullptr)
        return;
    for (const PPtr<Object>& dependency : entry->dependencies)
        CollectDependencies(dependency.GetInstanceID(), out);
}

ResourceManager* GetResourceManagerIfLoaded()
{
    return static_cast<ResourceManager*>(GetGameManagerPointerByIndex(kResourceManagerSlot));
}

ResourceManager& GetResourceManager()
{
    return static_cast<ResourceManager&>(GetGameManagerByIndex(kResourceManagerSlot));
}
