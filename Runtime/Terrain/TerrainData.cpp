/*
 * Joins the heightmap, splat, detail and tree databases into one asset and drives their load steps
 * in a fixed order. Stored data is checked part by part while it is read, and finished for use in
 * the two awake methods. Users are kept as instance IDs rather than pointers, and
 * SendTerrainChanged resolves each ID when it delivers a change.
 */
#include "Runtime/Terrain/TerrainData.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Terrain/PatchIndexCache.h"
#include "Runtime/Terrain/TerrainManager.h"

#include <vector>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(TerrainData, &TerrainData::InitializeClass, nullptr, &TerrainData::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TerrainData)

TerrainData::TerrainData(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode)
    , m_SplatDatabase(this)
    , m_TreeDatabase(this)
    , m_DetailDatabase(this, &m_TreeDatabase)
    , m_Heightmap(this)
{
}

TerrainData::~TerrainData()
{
    // Goes out before the set is emptied, because the set is the list of receivers.
    SendTerrainChanged(kTerrainDataDestroyed);
    m_Users.clear();
}

void TerrainData::InitializeClass() { InitializeTerrainManager(); }

void TerrainData::CleanupClass()
{
    CleanupTerrainManager();
    PatchIndexCache::Cleanup();
}

void TerrainData::CheckStoredForm()
{
    m_Heightmap.CheckStoredForm();
    m_SplatDatabase.CheckStoredForm();
    m_DetailDatabase.CheckStoredForm();
}

void TerrainData::AwakeFromLoadThreaded()
{
    Super::AwakeFromLoadThreaded();
    m_SplatDatabase.RecalculateBasemap(false);
    m_DetailDatabase.SetPrototypesDirty();
    m_DetailDatabase.GenerateTextureAtlasThreaded();
}

// Off the main thread, AwakeFromLoadThreaded has already computed the base map, so this step
// uploads it; otherwise it is recalculated here if dirty.
void TerrainData::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    const bool threaded = (mode & kAwakeOffMainThread) != 0;
    m_SplatDatabase.AwakeFromLoad(mode);
    m_DetailDatabase.SetPrototypesDirty();
    if (threaded)
        m_DetailDatabase.UpdateDetailPrototypesIfDirty();
    m_TreeDatabase.RefreshPrototypes();
    SendTerrainChanged(kTerrainPrototypesChanged);
    m_Heightmap.AwakeFromLoad();
    if (threaded)
        m_SplatDatabase.UploadBasemap();
    else
        m_SplatDatabase.RecalculateBasemapIfDirty();
}

void TerrainData::CheckConsistency()
{
    Super::CheckConsistency();
    m_TreeDatabase.ValidateTrees();
}

// A null user is stored as ID 0. Because this is a set, adding a user twice keeps one entry, and a
// single RemoveUser takes it out.
void TerrainData::AddUser(GameObject* user) { m_Users.insert(user != nullptr ? user->GetInstanceID() : 0); }

void TerrainData::RemoveUser(GameObject* user) { m_Users.erase(user != nullptr ? user->GetInstanceID() : 0); }

bool TerrainData::HasUser(GameObject* user) const
{
    return m_Users.count(user != nullptr ? user->GetInstanceID() : 0) != 0;
}

void TerrainData::SendTerrainChanged(int flags)
{
    // A receiver may add or remove users while it handles the message.
    const std::vector<int> users(m_Users.begin(), m_Users.end());
    for (int id : users)
    {
        // An ID whose object no longer exists resolves to null and is skipped.
        GameObject* user = PPtr<GameObject>(id).Dereference();
        if (user == nullptr)
            continue;
        MessageData data;
        data.SetInt(flags);
        user->SendMessageAny(kOnTerrainChanged, data);
    }
}
