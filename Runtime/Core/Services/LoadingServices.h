// What the engine core asks of asset serialization and loading: the persistent
// manager, the preload manager and the built-in resources. The loading
// subsystem registers one implementation at start-up with SetLoadingServices;
// until then GetLoadingServices returns null and the core reports that stored
// data cannot be read, rather than pretending it was.
#pragma once

#include <string>
#include <vector>

class AsyncOperation;
class Object;

// One stored object of a file: its class id and the instance id it has (or
// will have once loaded).
struct StoredObjectEntry
{
    int classID;
    int instanceID;
};

// What a level load on the preload thread does with the level's objects:
// a single level replaces the loaded ones, an additive one (either kind) is
// added to them without its level managers other than the lightmap
// settings. Global managers are never read from a level file.
enum PreloadLevelKind
{
    kSingleLevel = 0,
    kAdditiveLevel = 1,
    kMainDataLevel = 2,
    kAssetBundleAssetLoad = 3,
    kAdditiveLevelVariant = 5,
    kResourcesAssetLoad = 6,
};

class LoadingServices
{
public:
    virtual ~LoadingServices() = default;

    // Persistent manager life cycle (the path-name flavour mapping file names to paths).
    virtual void CreatePersistentManager() = 0;
    virtual void DestroyPersistentManager() = 0;
    // Registers that a file name resolves to a path; an empty path removes the alias.
    virtual void SetPathAlias(const std::string& alias, const std::string& path) = 0;

    // Main-thread load of a stored object by instance id; null when the id is
    // not file-backed, its file is not open or the object cannot be produced.
    virtual Object* LoadObject(int instanceID) = 0;
    // The same from another thread: the object is read off the map and queued
    // for integration on the main thread.
    virtual Object* LoadObjectThreaded(int instanceID) = 0;
    // In mode 1 (destroy) the object's stored entry is marked destroyed; in
    // every mode the id's file mapping is dropped and the persistent flag cleared.
    virtual void MakeObjectUnpersistent(int instanceID, int mode) = 0;
    // Raises the persistent-id counter to 10000 when lower; the caller then
    // reserves the runtime ids.
    virtual void ReserveInstanceIDs() = 0;

    // Preload manager: one main-thread step of asynchronous loading per frame.
    virtual void UpdatePreloading() = 0;
    virtual void StopPreloadManager() = 0;
    virtual void DestroyPreloadManager() = 0;
    // Queues the main data and level 0 (load type 2) synchronously, waits for
    // every operation and releases it.
    virtual void LoadMainDataLevel(const std::string& levelFile, const std::string& sharedAssetsFile) = 0;
    // The same for a level added to the current one: its managers do not
    // take the current level's slots.
    virtual void LoadAdditiveLevel(const std::string& /*levelFile*/, const std::string& /*sharedAssetsFile*/) {}
    // The asynchronous form: the files are read on the preload thread and,
    // once scene activation is allowed, activate(userData) runs on the main
    // thread, which awakes them through AwakeLoadedLevel. discard(userData)
    // runs when the operation goes away. Returns the operation with one
    // reference for the caller; null (discard already run) when there is no
    // persistent manager.
    virtual AsyncOperation* LoadLevelAsync(const std::string& /*levelFile*/, const std::string& /*sharedAssetsFile*/,
        void (*/*activate*/)(void*), void (*discard)(void*), void* userData, bool /*mustCompleteNextFrame*/,
        int /*kind, PreloadLevelKind*/)
    {
        if (discard != nullptr)
            discard(userData);
        return nullptr;
    }
    // Registers every object read for a level (those of the level file become
    // scene objects), with assignManagers awakes the level's managers and
    // re-fills the manager slots, closes a level file read from disk, then
    // awakes the rest.
    virtual void AwakeLoadedLevel(const std::string& /*levelFile*/, bool /*assignManagers*/) {}
    // True while the preload thread has operations queued or running.
    virtual bool IsPreloading() { return false; }

    virtual void InitializeBuiltinResources() = 0;

    // Identity of stored objects, for the object registry. The defaults answer
    // as for an id that is not file-backed.
    // True when LoadObject could give the id's object: it waits for
    // integration, or it maps to an object of an open file whose class is
    // registered and not abstract.
    virtual bool IsObjectAvailable(int /*instanceID*/) { return false; }
    // The id's {file ID, path ID}; false, with both left 0, when the id is not
    // file-backed.
    virtual bool InstanceIDToLocalIdentifier(int /*instanceID*/, int& /*fileID*/, int& /*pathID*/) { return false; }
    // The id mapped to {file ID, path ID} of the file being read, a new
    // persistent id on first reference; 0 when there is no such file.
    virtual int LocalIdentifierToInstanceID(int /*fileID*/, int /*pathID*/) { return 0; }
    // Every stored object of the file at path (resolved against the data
    // folder) that can be produced, in path ID order; false when the file
    // cannot be opened. Nothing is loaded.
    virtual bool ListStoredObjects(const std::string& /*path*/, std::vector<StoredObjectEntry>& out)
    {
        out.clear();
        return false;
    }
};

inline LoadingServices* g_LoadingServices = nullptr;

inline LoadingServices* GetLoadingServices() { return g_LoadingServices; }
inline void SetLoadingServices(LoadingServices* services) { g_LoadingServices = services; }
