// The scene's navigation setting: the NavMesh asset it walks on. Awakening it
// builds the asset's run-time mesh and hands it (with its height sampler) to
// the navigation manager; it also forwards off-mesh connection changes to
// that mesh. Its class initialisation makes the navigation manager.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Navigation/Core/NavMeshTypes.h"
#include "Runtime/Navigation/NavMesh.h"

class dtNavMesh;

class NavMeshSettings : public LevelGameManager
{
    NUVRA_OBJECT_CLASS(NavMeshSettings, LevelGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    NavMeshSettings(MemoryLabel label, ObjectCreationMode mode);
    ~NavMeshSettings() override;

    void Reset() override {}
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    const char* GetName() const override { return "NavMeshSettings"; }

    dtNavMesh* GetRuntimeNavMesh() const;
    NavMesh* GetNavMesh() const { return m_NavMesh.Dereference(); }
    void SetNavMesh(NavMesh* mesh) { m_NavMesh = mesh; }
    bool SetOffMeshConnectionUserId(NavPolyRef ref, int userId);
    NavStatus SetOffMeshConnectionCostOverride(NavPolyRef ref, float cost);
    NavStatus SetOffMeshConnectionActivated(NavPolyRef ref, int activated);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_NavMesh, "m_NavMesh");
    }

    static void InitializeClass();
    static void CleanupClass();

private:
    PPtr<NavMesh> m_NavMesh;
};

// The active scene's instance (manager slot 21), or null.
NavMeshSettings* GetNavMeshSettings();

void RecordClassCallbacks_NavMeshSettings();
