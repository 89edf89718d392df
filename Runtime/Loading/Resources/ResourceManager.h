// ResourceManager: the global manager (slot 12) that lists the assets scripts
// may load by path. Its container maps a path to an asset (equal paths keep
// their file order); its dependency table lists, for each listed asset, the
// assets to load with it, sorted by the asset's instance id after every read.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct ResourceManagerDependency
{
    PPtr<Object> object;
    std::vector<PPtr<Object>> dependencies;

    static const char* GetTypeString() { return "ResourceManager_Dependency"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(object, "m_Object");
        transfer.Transfer(dependencies, "m_Dependencies");
    }
};

class ResourceManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(ResourceManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    typedef std::multimap<std::string, PPtr<Object>> Container;
    typedef std::pair<Container::const_iterator, Container::const_iterator> Range;

    ResourceManager(MemoryLabel label, ObjectCreationMode mode);

    bool IgnoredByUnusedAssetScan() const override { return true; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    Range GetAll() const { return Range(m_Container.begin(), m_Container.end()); }
    // The entries stored under the path lower-cased (ASCII A-Z only); keys
    // themselves are compared as stored.
    Range GetPathRange(const std::string& path) const;
    // Loads every asset the id depends on, transitively, each once; an id
    // without a dependency entry loads nothing.
    void PreloadDependencies(int instanceID);
    // Adds the id and its dependencies, transitively, to the set; nothing is
    // loaded.
    void CollectDependencies(int instanceID, std::set<int>& out) const;

    // Build and test access.
    Container& GetContainer() { return m_Container; }
    std::vector<ResourceManagerDependency>& GetDependentAssets() { return m_DependentAssets; }
    void SortDependentAssets();

private:
    const ResourceManagerDependency* FindDependency(int instanceID) const;
    void PreloadDependencies(int instanceID, std::set<int>& visited);

    Container m_Container;
    std::vector<ResourceManagerDependency> m_DependentAssets;
};

template<class TransferFunction>
void ResourceManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Container, "m_Container");
    transfer.Transfer(m_DependentAssets, "m_DependentAssets");
    if constexpr (TransferFunction::IsReading())
        SortDependentAssets();
}

// The manager of slot 12, or null when the main data holds none.
ResourceManager* GetResourceManagerIfLoaded();
ResourceManager& GetResourceManager();
