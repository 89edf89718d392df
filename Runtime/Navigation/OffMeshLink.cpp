/*
 * Keeps a link between two Transforms present in the scene's run-time mesh. With a nonzero
 * m_DtPolyRef it steers a connection the mesh already holds, through NavMeshSettings; otherwise it
 * adds a dynamic connection and keeps its ref in m_RuntimeRef. Changes that can wait set
 * m_NeedsUpdate, and UpdateRuntimeConnection later rebuilds through UpdatePositions. Registration
 * with the NavMeshManager, tracked by m_ManagerIndex, is separate from the connection, so a link
 * can be registered without having one.
 */
#include "Runtime/Navigation/OffMeshLink.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Navigation/Core/NavDynamicLinkStore.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshSettings.h"

NUVRA_IMPLEMENT_OBJECT_CLASS(OffMeshLink)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(OffMeshLink)

namespace
{
dtNavMesh* LinkSceneMesh()
{
    NavMeshSettings* settings = GetNavMeshSettings();
    return settings != nullptr ? settings->GetRuntimeNavMesh() : nullptr;
}
}

OffMeshLink::OffMeshLink(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

OffMeshLink::~OffMeshLink() { RemoveRuntimeConnection(true); }

// An index of -1 stands for unregistered, so the call made by each CreateRuntimeConnection does
// nothing once an index is held.
void OffMeshLink::Register()
{
    if (m_ManagerIndex != -1)
        return;
    if (NavMeshManager* manager = GetNavMeshManager())
        manager->RegisterOffMeshLink(*this, m_ManagerIndex);
}

void OffMeshLink::ApplyBakedActivated()
{
    if (m_DtPolyRef == 0)
        return;
    if (NavMeshSettings* settings = GetNavMeshSettings())
        settings->SetOffMeshConnectionActivated(m_DtPolyRef, m_Activated ? 1 : 0);
}

void OffMeshLink::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // These links are only flagged here; their connection is built when UpdateRuntimeConnection
    // next runs.
    if (m_DtPolyRef == 0 || m_AutoUpdatePositions)
    {
        m_NeedsUpdate = true;
        Register();
        return;
    }
    RemoveRuntimeConnection(true);
    NavMeshSettings* settings = GetNavMeshSettings();
    // The user id goes first because its result decides the rest: on false, neither cost nor
    // activation is applied.
    if (settings != nullptr && settings->SetOffMeshConnectionUserId(m_DtPolyRef, GetInstanceID()))
    {
        settings->SetOffMeshConnectionCostOverride(m_DtPolyRef, m_CostOverride);
        settings->SetOffMeshConnectionActivated(m_DtPolyRef, m_Activated ? 1 : 0);
    }
}

void OffMeshLink::AddToManager()
{
    if (m_DtPolyRef != 0)
        ApplyBakedActivated();
    else
        UpdatePositions();
}

void OffMeshLink::RemoveFromManager()
{
    if (m_DtPolyRef != 0)
        ApplyBakedActivated();
    RemoveRuntimeConnection(true);
}

NavPolyRef OffMeshLink::CreateRuntimeConnection()
{
    // Comes before the checks below, so a link that can't connect yet, for want of a mesh or a
    // Transform, is registered all the same.
    Register();
    if (m_RuntimeRef != 0)
        return m_RuntimeRef;
    Transform* start = m_Start.Dereference();
    Transform* end = m_End.Dereference();
    if (!m_Activated || start == nullptr || end == nullptr)
        return 0;
    // A link on layer 1 gets no dynamic connection.
    if (m_NavMeshLayer == 1)
        return 0;
    dtNavMesh* mesh = LinkSceneMesh();
    if (mesh == nullptr)
        return 0;
    const Vector3f a = start->GetPosition();
    const Vector3f b = end->GetPosition();
    // Only the low eight bits of the layer are passed on: 0x103 would arrive as 3.
    m_RuntimeRef = mesh->addDynamicConnection(&a.x, &b.x, static_cast<uint32_t>(GetInstanceID()), m_BiDirectional ? 1 : 0,
        m_NavMeshLayer & 0xffu);
    if (m_RuntimeRef != 0)
        mesh->setOffMeshConnectionCost(m_RuntimeRef, m_CostOverride);
    return m_RuntimeRef;
}

// With unregister false the manager index survives, which UpdatePositions needs because it removes
// the connection only to build it again.
void OffMeshLink::RemoveRuntimeConnection(bool unregister)
{
    if (unregister && m_ManagerIndex != -1)
        if (NavMeshManager* manager = GetNavMeshManager())
            manager->UnregisterOffMeshLink(m_ManagerIndex);
    if (unregister)
        m_ManagerIndex = -1;
    if (m_RuntimeRef != 0)
        if (dtNavMesh* mesh = LinkSceneMesh())
            mesh->removeDynamicConnection(m_RuntimeRef);
    // Cleared even when no mesh was found, since CreateRuntimeConnection would otherwise return
    // the old ref instead of making a connection.
    m_RuntimeRef = 0;
}

void OffMeshLink::SetActivated(bool activated)
{
    if (activated == m_Activated)
        return;
    // Stored before the calls below, because ApplyBakedActivated and CreateRuntimeConnection both
    // read it.
    m_Activated = activated;
    if (m_DtPolyRef != 0)
        ApplyBakedActivated();
    else if (activated)
        CreateRuntimeConnection();
    else
        RemoveRuntimeConnection(true);
}

void OffMeshLink::SetCostOverride(float cost)
{
    if (cost == m_CostOverride)
        return;
    if (m_DtPolyRef != 0)
    {
        if (NavMeshSettings* settings = GetNavMeshSettings())
            settings->SetOffMeshConnectionCostOverride(m_DtPolyRef, cost);
    }
    else if (m_RuntimeRef != 0)
    {
        if (dtNavMesh* mesh = LinkSceneMesh())
            mesh->setOffMeshConnectionCost(m_RuntimeRef, cost);
    }
    // With no ref at all the cost is just stored; CreateRuntimeConnection applies it when it next
    // adds a connection.
    m_CostOverride = cost;
}

void OffMeshLink::SetNavMeshLayer(uint32_t layer)
{
    if (layer == m_NavMeshLayer)
        return;
    m_NavMeshLayer = layer;
    UpdatePositions();
}

void OffMeshLink::SetStartTransform(Transform* transform)
{
    if (m_Start.GetInstanceID() != (transform != nullptr ? transform->GetInstanceID() : 0))
        m_Start = transform;
}

void OffMeshLink::SetEndTransform(Transform* transform)
{
    if (m_End.GetInstanceID() != (transform != nullptr ? transform->GetInstanceID() : 0))
        m_End = transform;
}

bool OffMeshLink::GetOccupied() const
{
    NavMeshManager* manager = GetNavMeshManager();
    NavCrowd* crowd = manager != nullptr ? manager->GetCrowd() : nullptr;
    if (crowd == nullptr)
        return false;
    return crowd->isLinkOccupied(m_DtPolyRef != 0 ? m_DtPolyRef : m_RuntimeRef);
}

void OffMeshLink::UpdatePositions()
{
    GameObject* go = GetGameObjectPtr();
    // Returns with m_NeedsUpdate untouched, so a pending request outlives the time the object is
    // inactive.
    if (go == nullptr || !go->IsActive())
        return;
    // The baked connection is switched off first, as the dynamic one takes its place and both
    // would otherwise be usable.
    if (m_DtPolyRef != 0)
        if (NavMeshSettings* settings = GetNavMeshSettings())
            settings->SetOffMeshConnectionActivated(m_DtPolyRef, 0);
    RemoveRuntimeConnection(false);
    CreateRuntimeConnection();
    m_NeedsUpdate = false;
}

bool OffMeshLink::NeedsPositionUpdate() const
{
    Transform* start = m_Start.Dereference();
    Transform* end = m_End.Dereference();
    if (start == nullptr || end == nullptr)
        return false;
    if (m_RuntimeRef == 0)
        return true;
    dtNavMesh* mesh = LinkSceneMesh();
    if (mesh == nullptr)
        return false;
    const NavDynamicConnection* connection = mesh->dynamicConnectionFromRef(m_RuntimeRef);
    // The mesh no longer knows this ref, so the link has to be built again.
    if (connection == nullptr)
        return true;
    // Squared lengths are compared to spare the square roots. With a radius of 0.5, r2 is 0.25: an
    // end that moved 0.3 gives 0.09 and stays, one that moved 0.5 gives 0.25 and forces a rebuild.
    const float r2 = connection->radius * connection->radius;
    const Vector3f a = start->GetPosition(), b = end->GetPosition();
    const Vector3f ca(connection->pos[0], connection->pos[1], connection->pos[2]);
    const Vector3f cb(connection->pos[3], connection->pos[4], connection->pos[5]);
    return SqrMagnitude(a - ca) >= r2 || SqrMagnitude(b - cb) >= r2;
}

void OffMeshLink::UpdateRuntimeConnection()
{
    if (!m_NeedsUpdate)
    {
        if (!m_AutoUpdatePositions)
            return;
        m_NeedsUpdate = NeedsPositionUpdate();
        if (!m_NeedsUpdate)
            return;
    }
    UpdatePositions();
}

void OffMeshLink::OnNavMeshChanged()
{
    // Dropped without removeDynamicConnection: the ref came from the earlier mesh and must not be
    // used on the new one.
    m_RuntimeRef = 0;
    m_NeedsUpdate = true;
}
