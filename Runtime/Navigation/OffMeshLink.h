// A connection between two points of the navigation mesh that no walkable
// polygons join (a jump, a ladder, a door), given by two Transforms. A baked
// link names a connection the mesh asset holds; a run-time link adds a
// connection between its Transforms' positions to the mesh itself and keeps
// it up to date. The connection's user id is the link's instance id.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Navigation/Core/NavMeshTypes.h"

class OffMeshLink : public Behaviour
{
    NUVRA_OBJECT_CLASS(OffMeshLink, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    OffMeshLink(MemoryLabel label, ObjectCreationMode mode);
    ~OffMeshLink() override;

    void Reset() override {}
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void SetActivated(bool activated);
    bool GetActivated() const { return m_Activated; }
    void SetCostOverride(float cost);
    float GetCostOverride() const { return m_CostOverride; }
    void SetBiDirectional(bool value) { m_BiDirectional = value; }
    bool GetBiDirectional() const { return m_BiDirectional; }
    void SetNavMeshLayer(uint32_t layer);
    uint32_t GetNavMeshLayer() const { return m_NavMeshLayer; }
    void SetAutoUpdatePositions(bool value) { m_AutoUpdatePositions = value; }
    bool GetAutoUpdatePositions() const { return m_AutoUpdatePositions; }
    void SetStartTransform(Transform* transform);
    void SetEndTransform(Transform* transform);
    Transform* GetStartTransform() const { return m_Start.Dereference(); }
    Transform* GetEndTransform() const { return m_End.Dereference(); }
    bool GetOccupied() const;
    NavPolyRef GetRuntimeRef() const { return m_RuntimeRef; }
    NavPolyRef GetBakedRef() const { return m_DtPolyRef; }
    void SetBakedRef(NavPolyRef ref) { m_DtPolyRef = ref; }

    void UpdatePositions();
    void UpdateRuntimeConnection();
    void OnNavMeshChanged();
    void OnNavMeshUnloaded() { m_RuntimeRef = 0; }
    void SetManagerIndex(int index) { m_ManagerIndex = index; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(2);
        transfer.Transfer(m_NavMeshLayer, "m_NavMeshLayer");
        transfer.Transfer(m_Start, "m_Start");
        transfer.Transfer(m_End, "m_End");
        transfer.Transfer(m_DtPolyRef, "m_DtPolyRef", 1);
        transfer.Transfer(m_CostOverride, "m_CostOverride");
        transfer.Align();
        transfer.Transfer(m_BiDirectional, "m_BiDirectional");
        transfer.Transfer(m_Activated, "m_Activated");
        transfer.Transfer(m_AutoUpdatePositions, "m_AutoUpdatePositions");
    }

private:
    void Register();
    NavPolyRef CreateRuntimeConnection();
    void RemoveRuntimeConnection(bool unregister);
    bool NeedsPositionUpdate() const;
    void ApplyBakedActivated();

    PPtr<Transform> m_Start;
    PPtr<Transform> m_End;
    uint32_t m_NavMeshLayer = 0;
    bool m_AutoUpdatePositions = false;
    bool m_NeedsUpdate = false;
    NavPolyRef m_DtPolyRef = 0;
    NavPolyRef m_RuntimeRef = 0;
    int m_ManagerIndex = -1;
    float m_CostOverride = -1.0f;
    bool m_BiDirectional = true;
    bool m_Activated = true;
};

void RecordClassCallbacks_OffMeshLink();
