/*
 * Ties the scene's NavMesh asset to the navigation manager: waking loads the asset's mesh into the
 * manager, and destruction unloads it. Class initialisation makes the manager, so that it is there
 * before a settings object wakes. The connection setters reach the mesh through the asset and
 * change nothing without one.
 */
#include "Runtime/Navigation/NavMeshSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/NavMeshManager.h"

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(NavMeshSettings, &NavMeshSettings::InitializeClass, nullptr,
    &NavMeshSettings::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NavMeshSettings)

NavMeshSettings::NavMeshSettings(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode)
{
}

NavMeshSettings::~NavMeshSettings()
{
    if (NavMeshManager* manager = GetNavMeshManager())
        manager->UnloadNavMesh();
}

void NavMeshSettings::InitializeClass() { InitializeNavMeshManager(); }

void NavMeshSettings::CleanupClass() { CleanupNavMeshManager(); }

void NavMeshSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    NavMeshManager* manager = GetNavMeshManager();
    NavMesh* asset = m_NavMesh.Dereference();
    if (asset != nullptr)
    {
        // Create comes first, because the internal mesh and height query are read from the asset
        // straight after.
        asset->Create();
        if (manager != nullptr)
            manager->LoadNavMesh(asset->GetInternalNavMesh(), asset->GetHeightMeshQuery());
    }
    else if (manager != nullptr)
    {
        manager->UnloadNavMesh();
        // Loading null still makes the carver, so obstacles can register for carving in a scene
        // without a mesh.
        manager->LoadNavMesh(nullptr, nullptr);
    }
}

dtNavMesh* NavMeshSettings::GetRuntimeNavMesh() const
{
    NavMesh* asset = m_NavMesh.Dereference();
    return asset != nullptr ? asset->GetInternalNavMesh() : nullptr;
}

bool NavMeshSettings::SetOffMeshConnectionUserId(NavPolyRef ref, int userId)
{
    dtNavMesh* mesh = GetRuntimeNavMesh();
    // False covers both a missing mesh and a status other than plain success.
    return mesh != nullptr && mesh->setOffMeshConnectionUserId(ref, static_cast<uint32_t>(userId)) == kNavSuccess;
}

NavStatus NavMeshSettings::SetOffMeshConnectionCostOverride(NavPolyRef ref, float cost)
{
    dtNavMesh* mesh = GetRuntimeNavMesh();
    // Without a mesh the returned status is 0.
    return mesh != nullptr ? mesh->setOffMeshConnectionCost(ref, cost) : 0;
}

NavStatus NavMeshSettings::SetOffMeshConnectionActivated(NavPolyRef ref, int activated)
{
    dtNavMesh* mesh = GetRuntimeNavMesh();
    return mesh != nullptr ? mesh->setOffMeshConnectionActive(ref, activated) : 0;
}

NavMeshSettings* GetNavMeshSettings()
{
    return static_cast<NavMeshSettings*>(GetGameManagerPointerByIndex(kNavMeshSettingsSlot));
}
