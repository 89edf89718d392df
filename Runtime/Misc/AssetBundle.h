// AssetBundle: the object that describes a set of serialized files loaded at
// run time (from memory, a download or an uncompressed bundle file). It maps
// asset paths to assets, lists for each asset the objects to load first (a
// slice of the preload table), names the main asset, and records the
// serialization hashes of the scripts and engine classes the bundle was
// built against, which the compatibility check compares with the running
// player's.
//
// Stored form after the NamedObject part, in this order: m_PreloadTable,
// m_Container (key order; duplicate keys kept in insertion order),
// m_MainAsset, m_ScriptCompatibility, m_ClassCompatibility,
// m_RuntimeCompatibility. Keys are stored lower case by the build; lookups
// lower-case the path they are given.
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class WebStreamDownload;
struct _MonoObject;
struct _MonoClass;

struct AssetInfo
{
    int32_t preloadIndex = 0;
    int32_t preloadSize = 0;
    PPtr<Object> asset;

    static const char* GetTypeString() { return "AssetInfo"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(preloadIndex, "preloadIndex");
        transfer.Transfer(preloadSize, "preloadSize");
        transfer.Transfer(asset, "asset");
    }
};

struct AssetBundleScriptInfo
{
    std::string className;
    std::string nameSpace;
    std::string assemblyName;
    uint32_t hash = 0;

    static const char* GetTypeString() { return "AssetBundleScriptInfo"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(className, "className");
        transfer.Align();
        transfer.Transfer(nameSpace, "nameSpace");
        transfer.Align();
        transfer.Transfer(assemblyName, "assemblyName");
        transfer.Align();
        transfer.Transfer(hash, "hash");
    }
};

// A member file of an uncompressed bundle file: absolute offset and size.
struct BundleFileEntry
{
    std::string name;
    uint32_t offset = 0;
    uint32_t size = 0;
};

class AssetBundle : public NamedObject
{
    NUVRA_OBJECT_CLASS(AssetBundle, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    typedef std::multimap<std::string, AssetInfo> AssetMap;
    typedef std::pair<AssetMap::const_iterator, AssetMap::const_iterator> Range;

    AssetBundle(MemoryLabel label, ObjectCreationMode mode);
    ~AssetBundle() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // The entries whose key is the path lower-cased (ASCII A-Z only).
    Range GetPathRange(const std::string& path) const;
    Range GetAllRange() const { return Range(m_Container.begin(), m_Container.end()); }
    bool Contains(const std::string& path) const;
    // For each entry in order: its asset when the asset's managed class is
    // type or derives from it, else the component of that type of a game
    // object asset; the entry's preload slice is loaded first. type is a
    // managed System.Type (null: any object).
    void CollectAssets(Range range, _MonoObject* type, std::vector<Object*>& results, bool stopAtFirst) const;
    Object* LoadNamedAsset(const std::string& path, _MonoObject* type) const;
    void LoadAllAssets(_MonoObject* type, std::vector<Object*>& results) const;
    // The main asset after its preload slice, or null.
    Object* GetMainAsset() const;
    // Loads the preload-table entries of the slice, in order. A slice that
    // leaves the table is cut to it.
    void PreloadAssetRange(const AssetInfo& info) const;

    // Every mismatching script and class is logged as a warning; errorOut
    // receives the single error text. False when the bundle cannot be used.
    bool CheckCompatibility(const std::string& bundleName, std::string& errorOut) const;

    // Where the bundle's files came from, kept until the bundle is unloaded.
    void SetFileList(std::vector<BundleFileEntry> files) { m_FileList = std::make_unique<std::vector<BundleFileEntry>>(std::move(files)); }
    const std::vector<BundleFileEntry>* GetFileList() const { return m_FileList.get(); }
    // Holds one reference of the stream and records this bundle in it.
    void SetStream(WebStreamDownload* stream);
    WebStreamDownload* GetStream() const { return m_Stream; }
    // The persistent-manager paths of the bundle's member files.
    std::vector<std::string> GetMemberPaths() const;
    // Under the preload manager's integration lock: with unloadAllObjects
    // destroys every object loaded from the member files (else they stay
    // alive without a file), destroys the bundle, then closes and forgets the
    // files. A bundle whose files are gone only reports it.
    void Unload(bool unloadAllObjects);

    // Build and test access to the stored fields.
    std::vector<PPtr<Object>>& GetPreloadTable() { return m_PreloadTable; }
    AssetMap& GetContainer() { return m_Container; }
    AssetInfo& GetMainAssetInfo() { return m_MainAsset; }
    std::vector<AssetBundleScriptInfo>& GetScriptCompatibility() { return m_ScriptCompatibility; }
    std::vector<std::pair<int, uint32_t>>& GetClassCompatibility() { return m_ClassCompatibility; }
    uint32_t GetRuntimeCompatibility() const { return m_RuntimeCompatibility; }
    void SetRuntimeCompatibility(uint32_t value) { m_RuntimeCompatibility = value; }

private:
    void AddResult(const AssetInfo& info, Object* object, std::vector<Object*>& results) const;

    uint32_t m_RuntimeCompatibility = 1;
    std::vector<AssetBundleScriptInfo> m_ScriptCompatibility;
    std::vector<std::pair<int, uint32_t>> m_ClassCompatibility;
    AssetInfo m_MainAsset;
    std::vector<PPtr<Object>> m_PreloadTable;
    AssetMap m_Container;
    WebStreamDownload* m_Stream = nullptr;
    std::unique_ptr<std::vector<BundleFileEntry>> m_FileList;
    // Member names of a bundle made from a stream, for unloading.
    std::vector<std::string> m_StreamMembers;
    friend class AssetBundleLoader;
};

// The error of unloading a bundle a second time.
void ReportAssetBundleAlreadyUnloaded();

template<class TransferFunction>
void AssetBundle::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    if constexpr (TransferFunction::IsReading())
        m_RuntimeCompatibility = 0;
    transfer.Transfer(m_PreloadTable, "m_PreloadTable");
    transfer.Transfer(m_Container, "m_Container");
    transfer.Transfer(m_MainAsset, "m_MainAsset");
    transfer.Transfer(m_ScriptCompatibility, "m_ScriptCompatibility");
    transfer.Transfer(m_ClassCompatibility, "m_ClassCompatibility");
    transfer.Transfer(m_RuntimeCompatibility, "m_RuntimeCompatibility");
}

// Creating bundles (AssetBundleLoading.cpp).
// From a whole container in memory ("NuvraWeb" or "NuvraRaw"); null, with
// the error logged, when the bytes are not a usable bundle.
AssetBundle* CreateAssetBundleFromMemoryImmediate(const uint8_t* bytes, size_t length, bool checkCompatibility);
// From an uncompressed bundle file ("NuvraRaw" with a member directory).
AssetBundle* CreateAssetBundleFromFile(const std::string& path);
// The bundle of a decoded stream: its members registered under their names.
// One stream makes one bundle; a second call returns the first bundle.
AssetBundle* LoadAssetBundleSerializedFiles(WebStreamDownload* stream, const std::string& bundleName, bool checkCompatibility);

// Loading one asset of a bundle with its preload slice: an empty name picks
// the main asset, any other the first entry of its path. The asynchronous
// form queues the slice on the preload thread (the caller holds one
// reference); where there is nothing to load (no entry, the asset loaded
// already, an empty slice) it answers an operation that is done already.
class PreloadManagerOperation;
PreloadManagerOperation* CreateAssetBundleLoadOperation(const AssetBundle& bundle, const std::string& name);
// The same selection, the slice loaded now on the calling thread.
void PreloadAssetBundleAssetNow(const AssetBundle& bundle, const std::string& name);

// The bundle of member files registered already (a cached download's): its
// object from the first member, or an empty one; checked for compatibility.
// Null, with the members unregistered and the error logged, on failure.
AssetBundle* CreateAssetBundleFromRegisteredMembers(const std::string& bundleName, const std::vector<std::string>& members);

// Whether a member name may become a persistent-manager path: one plain path
// component with an accepted prefix, never a name the player's own files use.
bool IsAcceptableBundleMemberName(const std::string& name);

void RecordClassCallbacks_AssetBundle();
