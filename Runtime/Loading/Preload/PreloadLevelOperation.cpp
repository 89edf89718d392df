/*
 * Reads the objects of a level, or of a plain list of instance IDs, on the loading thread and
 * leaves the finishing step to the main thread. An empty m_LevelFile picks the list. For a list,
 * LoadOnThread waits until the main thread has taken over what was read and marks the operation
 * done itself; for a level it returns with the operation still open, and FinishOnMainThread runs
 * the activate callback and marks it done. CreateResourcesLoadOperation builds such a list from a
 * resource path.
 */
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/SerializedFile/SerializedFile.h"
#include "Runtime/Loading/Preload/PreloadData.h"
#include "Runtime/Loading/Resources/ResourceManager.h"

#include <set>

namespace
{
    // The share of the progress that reading takes; activation the rest.
    constexpr float kReadProgressShare = 0.9f;
    constexpr int kLightmapSettingsClassID = 157;
}

PreloadLevelOperation::PreloadLevelOperation(const std::string& levelFile, const std::string& sharedAssetsFile,
    ActivateFunction activate, DiscardFunction discard, void* userData, bool mustCompleteNextFrame, int kind)
    : m_LevelFile(levelFile)
    , m_SharedAssetsFile(sharedAssetsFile)
    , m_Activate(activate)
    , m_Discard(discard)
    , m_UserData(userData)
    , m_MustCompleteNextFrame(mustCompleteNextFrame)
    , m_Kind(kind)
{
    if (g_ProceduralLoadingHooks.levelLoadStarted != nullptr)
        g_ProceduralLoadingHooks.levelLoadStarted();
}

PreloadLevelOperation::PreloadLevelOperation(std::vector<int> preloadList) : m_PreloadList(std::move(preloadList))
{
}

PreloadLevelOperation* PreloadLevelOperation::CreateCompleted()
{
    PreloadLevelOperation* operation = new PreloadLevelOperation(std::vector<int>());
    operation->MarkDone(1.0f);
    return operation;
}

PreloadLevelOperation::~PreloadLevelOperation()
{
    if (m_Discard != nullptr)
        m_Discard(m_UserData);
}

float PreloadLevelOperation::GetProgress()
{
    if (IsDone())
        return 1.0f;
    // With reading half done this gives 0.45; the last tenth appears only with MarkDone.
    return m_LoadProgress.GetProgress() * kReadProgressShare;
}

void PreloadLevelOperation::LoadOnThread()
{
    PersistentManager* manager = GetPersistentManagerPtr();
    if (manager == nullptr)
    {
        // Without a manager a list has nothing to wait for; a level is left open for
        // FinishOnMainThread.
        if (m_LevelFile.empty())
            MarkDone(1.0f);
        return;
    }
    // A level's shared assets name what it needs first in their PreloadData
    // at path ID 1.
    if (!m_LevelFile.empty() && !m_SharedAssetsFile.empty() && FileExists(manager->ResolvePath(m_SharedAssetsFile)) &&
        manager->GetClassIDFromPathAndFileID(m_SharedAssetsFile, 1) == ClassID::PreloadData)
    {
        const int preloadID = manager->GetInstanceIDFromPathAndFileID(m_SharedAssetsFile, 1);
        // The object may be live already, and only otherwise is it read. ReadObjectThreaded in
        // turn returns a pending object instead of reading it twice.
        Object* object = InstanceIDToObjectLocked(preloadID);
        if (object == nullptr)
            object = manager->ReadObjectThreaded(preloadID);
        if (PreloadData* preload = dynamic_cast<PreloadData*>(object))
        {
            m_PreloadList.clear();
            for (const PPtr<Object>& asset : preload->GetAssets())
                m_PreloadList.push_back(asset.GetInstanceID());
        }
    }
    if (!m_PreloadList.empty())
        manager->LoadObjectsThreaded(m_PreloadList.data(), static_cast<int>(m_PreloadList.size()), &m_LoadProgress);
    if (m_LevelFile.empty())
    {
        // No main-thread part of its own: done once the main thread has
        // integrated what was read.
        manager->AllowIntegrationAndWait();
        // The wait polls until the record list is empty, so done is never reported while objects
        // read here still await their hand-over.
        MarkDone(1.0f);
        return;
    }
    // The shared assets go first: the level's objects refer to them.
    if (!m_SharedAssetsFile.empty() && FileExists(manager->ResolvePath(m_SharedAssetsFile)))
        manager->LoadFileCompletelyThreaded(m_SharedAssetsFile, nullptr, nullptr, -1, false, &m_LoadProgress);
    // The level's own objects: never global managers, and for an added
    // level none of its level managers but the lightmap settings.
    const bool additive = (m_Kind & ~4) == kAdditiveLevel;
    std::vector<int> pathIDs;
    // The lock covers the walk through the file's object table and is released before
    // LoadFileCompletelyThreaded, which locks for itself.
    manager->Lock();
    if (SerializedFile* file = manager->GetSerializedFile(m_LevelFile))
    {
        std::vector<int> all;
        file->GetAllPathIDs(all);
        for (int pathID : all)
        {
            const int classID = file->GetClassID(pathID);
            if (IsDerivedFromClassID(classID, ClassID::GlobalGameManager))
                continue;
            if (additive && IsDerivedFromClassID(classID, ClassID::LevelGameManager) && classID != kLightmapSettingsClassID)
                continue;
            pathIDs.push_back(pathID);
        }
    }
    manager->Unlock();
    if (pathIDs.empty())
        return;
    std::vector<int> instanceIDs(pathIDs.size(), 0);
    // LoadFileCompletelyThreaded adds to the total itself only when count is -1; with an explicit
    // list the caller must do it.
    m_LoadProgress.AddTotal(static_cast<int>(pathIDs.size()));
    manager->LoadFileCompletelyThreaded(
        m_LevelFile, pathIDs.data(), instanceIDs.data(), static_cast<int>(pathIDs.size()), false, &m_LoadProgress);
}

void PreloadLevelOperation::FinishOnMainThread()
{
    // Activation comes before MarkDone, so whoever sees the operation done finds the activate
    // callback already run.
    if (m_Activate != nullptr)
        m_Activate(m_UserData);
    MarkDone(1.0f);
}

PreloadManagerOperation* CreateResourcesLoadOperation(const std::string& path)
{
    ResourceManager* resources = GetResourceManagerIfLoaded();
    if (resources == nullptr)
        return PreloadLevelOperation::CreateCompleted();
    const ResourceManager::Range range = path.empty() ? resources->GetAll() : resources->GetPathRange(path);
    if (range.first == range.second)
        return PreloadLevelOperation::CreateCompleted();
    // An ID reached from several entries is kept once: entries yielding {4, 8} and {6, 8} give 4,
    // 6, 8.
    std::set<int> closure;
    for (auto entry = range.first; entry != range.second; ++entry)
        resources->CollectDependencies(entry->second.GetInstanceID(), closure);
    // 0 means no object and would only cost a skipped step in the load.
    closure.erase(0);
    PreloadLevelOperation* operation = new PreloadLevelOperation(std::vector<int>(closure.begin(), closure.end()));
    // Only an operation with work is queued here; the completed ones returned above are not handed
    // to the preload manager.
    GetPreloadManager().AddOperation(operation);
    return operation;
}
