// LoadingServices over the persistent manager and the preload manager.
// Built-in resources and screenshots have no engine part yet, so their calls
// do the least that keeps start-up and shutdown sound. The main data level is
// read through the threaded loads on the calling thread and awoken at once;
// asynchronous levels are read on the preload thread.
#include "Runtime/Loading/Persistent/LoadingModule.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Loading/Persistent/PathNamePersistentManager.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Loading/Preload/PreloadManager.h"

#include <set>

void RecordClassCallbacks_ResourceManager();
void RecordClassCallbacks_PreloadData();

namespace LoadingModuleDetail
{
    bool g_ClassesEntered = false;

    void RecordLoadingModuleClasses(void*)
    {
        RecordClassCallbacks_ResourceManager();
        RecordClassCallbacks_PreloadData();
    }

    class PersistentLoadingServices : public LoadingServices
    {
    public:
        void CreatePersistentManager() override
        {
            if (GetPersistentManagerPtr() == nullptr)
                NUVRA_NEW(PathNamePersistentManager, kMemSerialization)();
        }
        void DestroyPersistentManager() override { CleanupPersistentManager(); }
        void SetPathAlias(const std::string& alias, const std::string& path) override
        {
            if (PersistentManager* manager = GetPersistentManagerPtr())
                manager->AddPathRemap(alias, path);
        }
        Object* LoadObject(int instanceID) override
        {
            PersistentManager* manager = GetPersistentManagerPtr();
            return manager != nullptr ? manager->ReadObject(instanceID) : nullptr;
        }
        Object* LoadObjectThreaded(int instanceID) override
        {
            PersistentManager* manager = GetPersistentManagerPtr();
            return manager != nullptr ? manager->ReadObjectThreaded(instanceID) : nullptr;
        }
        void MakeObjectUnpersistent(int instanceID, int mode) override
        {
            if (PersistentManager* manager = GetPersistentManagerPtr())
                manager->MakeObjectUnpersistent(instanceID, mode);
        }
        void ReserveInstanceIDs() override
        {
            if (PersistentManager* manager = GetPersistentManagerPtr())
                manager->ReserveLowInstanceIDs();
        }

        void UpdatePreloading() override { GetPreloadManager().UpdateFrame(); }
        void StopPreloadManager() override { ::StopPreloadManager(); }
        void DestroyPreloadManager() override { ReleasePreloadManager(); }
        void LoadMainDataLevel(const std::string& levelFile, const std::string& sharedAssetsFile) override
        {
            ReadAndAwakeLevel(levelFile, sharedAssetsFile, true);
        }
        void LoadAdditiveLevel(const std::string& levelFile, const std::string& sharedAssetsFile) override
        {
            ReadAndAwakeLevel(levelFile, sharedAssetsFile, false);
        }
        void ReadAndAwakeLevel(const std::string& levelFile, const std::string& sharedAssetsFile, bool assignManagers)
        {
            PersistentManager* manager = GetPersistentManagerPtr();
            if (manager == nullptr)
                return;
            // The shared assets go first: the level's objects refer to them.
            if (FileExists(manager->ResolvePath(sharedAssetsFile)))
                manager->LoadFileCompletelyThreaded(sharedAssetsFile, nullptr, nullptr, -1, false, nullptr);
            manager->LoadFileCompletelyThreaded(levelFile, nullptr, nullptr, -1, false, nullptr);
            AwakeLoadedLevel(levelFile, assignManagers);
        }
        AsyncOperation* LoadLevelAsync(const std::string& levelFile, const std::string& sharedAssetsFile,
            void (*activate)(void*), void (*discard)(void*), void* userData, bool mustCompleteNextFrame, int kind) override
        {
            if (GetPersistentManagerPtr() == nullptr)
                return LoadingServices::LoadLevelAsync(levelFile, sharedAssetsFile, activate, discard, userData, false, kind);
            auto* operation = new PreloadLevelOperation(levelFile, sharedAssetsFile, activate, discard, userData,
                mustCompleteNextFrame, kind);
            GetPreloadManager().AddOperation(operation);
            return operation;
        }
        void AwakeLoadedLevel(const std::string& levelFile, bool assignManagers) override
        {
            PersistentManager* manager = GetPersistentManagerPtr();
            if (manager == nullptr)
                return;
            LoadedObjectAwakeQueue queue(kMemTempAlloc);
            manager->ExtractAwakeQueue(queue);
            queue.RegisterInstanceIDs();
            // The level's objects become scene objects before they awake: a
            // game object still marked as stored in a file is never active,
            // so the level's behaviours would never run.
            std::set<int> levelObjects;
            manager->GetLoadedInstanceIDsAtPath(levelFile, levelObjects);
            for (int instanceID : levelObjects)
                manager->MakeObjectUnpersistent(instanceID, 0);
            // The level's managers take their slots before any of its objects
            // awakes, so an awaking object finds the managers of its level.
            if (assignManagers)
            {
                std::vector<int> managers;
                for (const AwakeQueueEntry& entry : queue.GetBucketEntries(0))
                    managers.push_back(entry.instanceID);
                queue.ClearBucket(0);
                AwakeAndAssignManagers(managers);
            }
            // A level file read from disk is done with; files an asset bundle
            // registered stay until the bundle goes.
            if (!manager->IsRegisteredFile(levelFile))
                manager->UnloadStream(levelFile);
            PersistentManager::AwakeQueueAfterThreadedLoad(queue);
        }
        bool IsPreloading() override
        {
            PreloadManager* preload = GetPreloadManagerPtr();
            return preload != nullptr && preload->IsBusy();
        }
        void InitializeBuiltinResources() override { GetBuiltinResourceManager().InitializeDefaultResources(); }

        bool IsObjectAvailable(int instanceID) override
        {
            PersistentManager* manager = GetPersistentManagerPtr();
            return manager != nullptr && manager->IsObjectAvailable(instanceID);
        }
        bool InstanceIDToLocalIdentifier(int instanceID, int& fileID, int& pathID) override
        {
            fileID = 0;
            pathID = 0;
            PersistentManager* manager = GetPersistentManagerPtr();
            if (manager == nullptr)
                return false;
            const LocalSerializedObjectIdentifier local = manager->InstanceIDToLocalReference(instanceID);
            fileID = local.localSerializedFileIndex;
            pathID = local.localIdentifierInFile;
            return pathID != 0;
        }
        int LocalIdentifierToInstanceID(int fileID, int pathID) override
        {
            PersistentManager* manager = GetPersistentManagerPtr();
            if (manager == nullptr)
                return 0;
            LocalSerializedObjectIdentifier local;
            local.localSerializedFileIndex = fileID;
            local.localIdentifierInFile = pathID;
            return manager->ActiveFileReferenceToInstanceID(local);
        }
        bool ListStoredObjects(const std::string& path, std::vector<StoredObjectEntry>& out) override
        {
            out.clear();
            PersistentManager* manager = GetPersistentManagerPtr();
            std::vector<StoredObjectInfo> objects;
            if (manager == nullptr || !manager->ListObjectsInFile(path, objects))
                return false;
            out.reserve(objects.size());
            for (const StoredObjectInfo& object : objects)
                out.push_back(StoredObjectEntry { object.classID, object.instanceID });
            return true;
        }
    };

    PersistentLoadingServices s_Services;
}

void RegisterLoadingModule()
{
    RegisterLoadingClasses();
    SetLoadingServices(&LoadingModuleDetail::s_Services);
}

void RegisterLoadingClasses()
{
    RegisterModuleClassesOnce(LoadingModuleDetail::g_ClassesEntered, &LoadingModuleDetail::RecordLoadingModuleClasses);
}

void UnregisterLoadingModule()
{
    if (GetLoadingServices() == &LoadingModuleDetail::s_Services)
        SetLoadingServices(nullptr);
}
