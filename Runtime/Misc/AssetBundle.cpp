// The AssetBundle object: lookups by path and type, preload slices, the
// compatibility check and unloading.
#include "Runtime/Misc/AssetBundle.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Settings/BuildSettings.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Loading/WebStream/WebStreamDownload.h"
#include "Runtime/Mono/AssetTypeMatch.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>

#include <cstdio>
#include <set>

// Answers asset lookups in a container keyed by lower-case path, where one path may have several
// entries, and turns entries into live objects through their PPtrs. An entry's preloadIndex and
// preloadSize name a slice of one shared preload table: direct loads dereference the slice, while
// the load operation and PreloadAssetBundleAssetNow work from its instance IDs. CheckCompatibility
// compares the hashes stored in the bundle with those of the running program. Unload takes the
// paths from GetMemberPaths and empties the lists behind them, so empty lists mean the bundle was
// already unloaded.
NUVRA_IMPLEMENT_OBJECT_CLASS(AssetBundle)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AssetBundle)

namespace
{
    // The hide-flag value bundles carry from construction.
    constexpr uint32_t kAssetBundleHideFlags = 4;

    // Null for a null type or one without a Mono type; CollectAssets then falls back to the common
    // object class.
    MonoClass* ClassOfManagedType(MonoObject* type)
    {
        if (type == nullptr)
            return nullptr;
        MonoType* managedType = mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(type));
        return managedType != nullptr ? mono_class_from_mono_type(managedType) : nullptr;
    }
}

AssetBundle::AssetBundle(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode)
{
    SetHideFlags(kAssetBundleHideFlags);
}

AssetBundle::~AssetBundle()
{
    if (m_Stream != nullptr)
        m_Stream->Release();
}

// The bundle owns one reference to its stream, taken here and given back when the stream is
// replaced or the bundle is destroyed. Null detaches the current stream.
void AssetBundle::SetStream(WebStreamDownload* stream)
{
    if (stream == m_Stream)
        return;
    if (stream != nullptr)
        stream->Retain();
    if (m_Stream != nullptr)
        m_Stream->Release();
    m_Stream = stream;
    if (stream != nullptr)
        stream->SetBundleInstanceID(GetInstanceID());
}

// Only the query is lowered here, so a match relies on the container's keys being lower case
// already: "Assets/Hero.prefab" is looked up as "assets/hero.prefab". An unknown path gives an
// empty range.
AssetBundle::Range AssetBundle::GetPathRange(const std::string& path) const
{
    return m_Container.equal_range(ToLowerAscii(path));
}

bool AssetBundle::Contains(const std::string& path) const
{
    const Range range = GetPathRange(path);
    return range.first != range.second;
}

// Dereferences each pointer of the slice for its loading effect and drops the result. The slice is
// cut to the table: with 10 entries, index 8 and size 5, end is min(10, 13) = 10, so entries 8 and
// 9 are loaded. An index past the table loads nothing.
void AssetBundle::PreloadAssetRange(const AssetInfo& info) const
{
    if (info.preloadIndex < 0 || info.preloadSize <= 0)
        return;
    const size_t first = static_cast<size_t>(info.preloadIndex);
    const size_t end = std::min(m_PreloadTable.size(), first + static_cast<size_t>(info.preloadSize));
    for (size_t i = first; i < end; ++i)
        m_PreloadTable[i].Dereference();
}

void AssetBundle::AddResult(const AssetInfo& info, Object* object, std::vector<Object*>& results) const
{
    PreloadAssetRange(info);
    results.push_back(object);
}

// Shared by the named and the load-all lookups, which differ in the range and in stopAtFirst.
// Results are appended, so what the vector already holds stays.
void AssetBundle::CollectAssets(Range range, MonoObject* type, std::vector<Object*>& results, bool stopAtFirst) const
{
    MonoClass* wanted = ClassOfManagedType(type);
    if (wanted == nullptr)
        wanted = GetCommonScriptingClasses().GetClass(kCommonObject);
    for (auto entry = range.first; entry != range.second; ++entry)
    {
        // An entry whose object cannot be resolved is skipped without ending the search.
        Object* object = entry->second.asset.Dereference();
        if (object == nullptr)
            continue;
        const AssetTypeMatch match = MatchAssetOfType(*object, wanted);
        // One entry can match as the asset itself, as a component, or both, and then adds two
        // results. The asset comes first, so stopAtFirst prefers it.
        for (Object* found : { match.asset, static_cast<Object*>(match.component) })
        {
            if (found == nullptr)
                continue;
            AddResult(entry->second, found, results);
            if (stopAtFirst)
                return;
        }
    }
}

// With several entries under one path, those without a match for the type are passed over until
// one fits. Null means an unknown path or no match.
Object* AssetBundle::LoadNamedAsset(const std::string& path, MonoObject* type) const
{
    std::vector<Object*> results;
    CollectAssets(GetPathRange(path), type, results, true);
    return results.empty() ? nullptr : results.front();
}

void AssetBundle::LoadAllAssets(MonoObject* type, std::vector<Object*>& results) const
{
    CollectAssets(GetAllRange(), type, results, false);
}

Object* AssetBundle::GetMainAsset() const
{
    // Instance ID 0 means the bundle names no main asset.
    if (m_MainAsset.asset.GetInstanceID() == 0)
        return nullptr;
    // The slice is loaded only while the main asset itself is not in memory; otherwise the
    // dereference below is enough.
    if (InstanceIDToObjectLocked(m_MainAsset.asset.GetInstanceID()) == nullptr)
        PreloadAssetRange(m_MainAsset);
    return m_MainAsset.asset.Dereference();
}

// Runs three checks in order: scripts, run-time classes, then the bundle's own compatibility
// value. The first group that fails sets errorOut and ends the call, but its loop runs to the end
// first, so a warning is logged for each mismatch in that group.
bool AssetBundle::CheckCompatibility(const std::string& bundleName, std::string& errorOut) const
{
    errorOut.clear();
    // Reused for each message; snprintf cuts longer text to 1023 characters plus the NUL.
    char message[1024];
    bool scriptsFailed = false;
    if (ScriptingManager* scripting = GetScriptingManagerPointer())
    {
        for (const AssetBundleScriptInfo& info : m_ScriptCompatibility)
        {
            MonoScript* script = scripting->FindScriptByFullName(info.className, info.nameSpace, info.assemblyName);
            // A script the running program does not know is no mismatch; only a known script with
            // a different hash fails the bundle.
            if (script == nullptr || script->GetPropertiesHash() == info.hash)
                continue;
            const std::string fullName = info.nameSpace.empty() ? info.className : info.nameSpace + "." + info.className;
            std::snprintf(message, sizeof(message),
                "AssetBundle loading failed because the %s script serialization hash does not match. Supported: %08x, loading: %08x\n",
                fullName.c_str(), script->GetPropertiesHash(), info.hash);
            WarningString(message);
            scriptsFailed = true;
        }
    }
    if (scriptsFailed)
    {
        std::snprintf(message, sizeof(message),
            "The asset bundle '%s' could not be loaded because it references scripts that are not compatible with the currently loaded ones. Rebuild the AssetBundle to fix this error.",
            bundleName.c_str());
        errorOut = message;
        return false;
    }
    bool classesFailed = false;
    const BuildSettings* build = GetBuildSettingsIfLoaded();
    for (const auto& [classID, hash] : m_ClassCompatibility)
    {
        // A supported hash of 0, which is also the value without build settings, means there is
        // nothing to compare, and the class passes.
        const uint32_t supported = build != nullptr ? build->GetClassHash(classID) : 0;
        if (supported == 0 || supported == hash)
            continue;
        std::snprintf(message, sizeof(message),
            "AssetBundle loading failed because the %s class serialization hash does not match. Supported: %08x, loading: %08x\n",
            ClassIDToString(classID).c_str(), supported, hash);
        WarningString(message);
        classesFailed = true;
    }
    if (classesFailed)
    {
        std::snprintf(message, sizeof(message),
            "The asset bundle '%s' could not be loaded because it contains run-time classes of incompatible version. Rebuild the AssetBundle to fix this error.",
            bundleName.c_str());
        errorOut = message;
        return false;
    }
    if (m_RuntimeCompatibility == 0)
    {
        std::snprintf(message, sizeof(message),
            "The asset bundle '%s' could not be loaded because it is not compatible with this newer version of the Nuvra runtime. Rebuild the AssetBundle to fix this error.",
            bundleName.c_str());
        errorOut = message;
        return false;
    }
    return true;
}

// Returns copies, stream members first and then the file list's names, so the result stays valid
// after Unload clears both sources.
std::vector<std::string> AssetBundle::GetMemberPaths() const
{
    std::vector<std::string> paths = m_StreamMembers;
    if (m_FileList != nullptr)
    {
        for (const BundleFileEntry& entry : *m_FileList)
            paths.push_back(entry.name);
    }
    return paths;
}

namespace
{
    // Destroys every object still loaded from the file, then drops the file's
    // mapping; the registry lock is taken per object after the persistent
    // manager's lock is released.
    void UnloadFileAndItsObjects(PersistentManager& manager, const std::string& path, int keepID)
    {
        // The IDs are gathered first and destroyed in one batch, so the set is not walked while
        // objects go away.
        std::set<int> loaded;
        manager.GetLoadedInstanceIDsAtPath(path, loaded);
        std::vector<int> doomed;
        for (int id : loaded)
        {
            // Unload passes the bundle's own ID here: it is still running on that object and
            // destroys it later itself.
            if (id != keepID)
                doomed.push_back(id);
        }
        if (!doomed.empty())
            DestroyObjectsByInstanceIDs(doomed.data(), static_cast<int>(doomed.size()));
    }

    // Objects that stay alive no longer belong to a file that can be read.
    void UnloadFileKeepingObjects(PersistentManager& manager, const std::string& path)
    {
        std::set<int> kept;
        manager.GetLoadedInstanceIDsAtPath(path, kept);
        for (int id : kept)
            manager.MakeObjectUnpersistent(id, 0);
    }

    // Holds the preload manager's integration lock for a scope: no load
    // integrates an object of a file while that file goes away.
    class IntegrationLock
    {
    public:
        // The pointer is kept so that the destructor resumes the same manager that was suspended.
        // Without a preload manager both ends do nothing.
        IntegrationLock() : m_Manager(GetPreloadManagerPtr())
        {
            if (m_Manager != nullptr)
                m_Manager->SuspendLoading();
        }
        ~IntegrationLock()
        {
            if (m_Manager != nullptr)
                m_Manager->ResumeLoading();
        }
        // A copy would resume loading twice for a single suspend.
        IntegrationLock(const IntegrationLock&) = delete;
        IntegrationLock& operator=(const IntegrationLock&) = delete;

    private:
        PreloadManager* m_Manager;
    };
}

void ReportAssetBundleAlreadyUnloaded()
{
    ErrorString("Resource file has already been unloaded.");
}

// Works in a fixed order: copy the paths, clear the lists, deal with the objects of each file,
// destroy the bundle, close the files. With unloadAllObjects false, loaded objects stay alive but
// are cut loose from their file.
void AssetBundle::Unload(bool unloadAllObjects)
{
    // Held until the function returns, past the bundle's own destruction; it refers only to the
    // preload manager, not to the bundle.
    IntegrationLock lock;
    const std::vector<std::string> paths = GetMemberPaths();
    if (paths.empty())
    {
        ReportAssetBundleAlreadyUnloaded();
        return;
    }
    m_StreamMembers.clear();
    m_FileList.reset();
    // Copied to a local because no member may be touched once the bundle has been destroyed; the
    // code after that uses only locals.
    const int selfID = GetInstanceID();
    if (PersistentManager* manager = GetPersistentManagerPtr())
    {
        for (const std::string& path : paths)
        {
            if (unloadAllObjects)
                UnloadFileAndItsObjects(*manager, path, selfID);
            else
                UnloadFileKeepingObjects(*manager, path);
        }
        // The bundle goes before its files close: nothing reads it meanwhile.
        DestroyObjectByInstanceID(selfID);
        // A second pass, so the objects of all files have been dealt with before the first file
        // closes.
        for (const std::string& path : paths)
            manager->UnloadStream(path);
        return;
    }
    // Without a persistent manager there are no files to close, and only the bundle itself goes.
    DestroyObjectByInstanceID(selfID);
}

namespace
{
    // The slice of the preload table to load for the named asset; false when
    // there is nothing to load.
    bool SelectAssetPreloadSlice(const AssetBundle& bundle, const std::string& name, std::vector<int>& out)
    {
        const AssetInfo* info = nullptr;
        // The main asset and the preload table are only read through this reference.
        AssetBundle& editable = const_cast<AssetBundle&>(bundle);
        if (name.empty())
        {
            info = &editable.GetMainAssetInfo();
        }
        else
        {
            // An empty name selects the main asset; otherwise only the first entry under the path
            // counts, even when there are several.
            const AssetBundle::Range range = bundle.GetPathRange(name);
            if (range.first == range.second)
                return false;
            info = &range.first->second;
        }
        const int assetID = info->asset.GetInstanceID();
        // An asset already in memory needs no slice. An entry with ID 0 goes on, since its slice
        // can still name objects to load.
        if (assetID != 0 && InstanceIDToObjectLocked(assetID) != nullptr)
            return false;
        if (info->preloadSize <= 0 || info->preloadIndex < 0)
            return false;
        const std::vector<PPtr<Object>>& table = editable.GetPreloadTable();
        const size_t first = static_cast<size_t>(info->preloadIndex);
        // Cut to the table as in PreloadAssetRange, but only IDs are collected and nothing is
        // loaded here. An index at or past the table's end leaves out empty, which the return
        // value reports as nothing to load.
        const size_t end = std::min(table.size(), first + static_cast<size_t>(info->preloadSize));
        for (size_t i = first; i < end; ++i)
            out.push_back(table[i].GetInstanceID());
        return !out.empty();
    }
}

// The caller gets an operation in either case. An unknown name, an asset already loaded and an
// empty slice all give one that is already completed and is never queued with the preload manager.
PreloadManagerOperation* CreateAssetBundleLoadOperation(const AssetBundle& bundle, const std::string& name)
{
    std::vector<int> slice;
    if (!SelectAssetPreloadSlice(bundle, name, slice))
        return PreloadLevelOperation::CreateCompleted();
    PreloadLevelOperation* operation = new PreloadLevelOperation(std::move(slice));
    GetPreloadManager().AddOperation(operation);
    return operation;
}

// Looks up the same slice on the calling thread instead of queuing an operation. The objects found
// are not returned, so the caller fetches the asset itself afterwards.
void PreloadAssetBundleAssetNow(const AssetBundle& bundle, const std::string& name)
{
    std::vector<int> slice;
    if (!SelectAssetPreloadSlice(bundle, name, slice))
        return;
    for (int instanceID : slice)
        InstanceIDToObjectThreadSafe(instanceID);
}
