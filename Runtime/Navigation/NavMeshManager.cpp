/*
 * Runs navigation for each frame and keeps the registered agents, obstacles and links in step with
 * the loaded mesh. LoadNavMesh binds a crowd to the mesh and then tells the registered objects;
 * UnloadNavMesh takes them out before the crowd goes. Update saves which off-mesh connections
 * agents are on, lets the carver reload tiles, refreshes the links, restores the saved connections
 * and then steps the crowd. Registered objects hold their own list index, which changes when
 * another entry's removal moves them.
 */
#include "Runtime/Navigation/NavMeshManager.h"

#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Navigation/Core/NavMemory.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Objects/Object.h"

#include <new>

namespace
{
NavMeshManager* g_Manager = nullptr;

// Memory comes from navAlloc, so these objects must go back through DeleteNavigationObject and not
// through delete. A failed allocation gives null, which callers have to expect.
template<class T>
T* NewNavigationObject()
{
    void* memory = navAlloc(sizeof(T));
    return memory != nullptr ? new (memory) T() : nullptr;
}

template<class T>
void DeleteNavigationObject(T* object)
{
    if (object == nullptr)
        return;
    object->~T();
    navFree(object);
}
}

NavMeshManager::NavMeshManager() { m_Profiler = NewNavigationObject<CrowdProfiler>(); }

NavMeshManager::~NavMeshManager()
{
    if (m_Crowd != nullptr)
        m_Crowd->release();
    DeleteNavigationObject(m_Crowd);
    DeleteNavigationObject(m_Profiler);
    DeleteNavigationObject(m_Carver);
}

void NavMeshManager::RegisterAgent(NavMeshAgent& agent, int& index)
{
    index = static_cast<int>(m_Agents.size());
    m_Agents.push_back(&agent);
}

// Removes in constant time by moving the last entry into the gap, so list order is not kept. With
// three agents, removing index 0 puts the last one in slot 0 and tells it so; removing index 2
// moves nothing. The caller's index ends at -1, so a second call does nothing.
void NavMeshManager::UnregisterAgent(int& index)
{
    if (index < 0 || index >= static_cast<int>(m_Agents.size()))
    {
        index = -1;
        return;
    }
    m_Agents[index] = m_Agents.back();
    m_Agents.pop_back();
    if (index < static_cast<int>(m_Agents.size()))
        m_Agents[index]->SetManagerIndex(index);
    index = -1;
}

void NavMeshManager::RegisterObstacle(NavMeshObstacle& obstacle, int& index)
{
    index = static_cast<int>(m_Obstacles.size());
    m_Obstacles.push_back(&obstacle);
}

void NavMeshManager::UnregisterObstacle(int& index)
{
    if (index < 0 || index >= static_cast<int>(m_Obstacles.size()))
    {
        index = -1;
        return;
    }
    m_Obstacles[index] = m_Obstacles.back();
    m_Obstacles.pop_back();
    if (index < static_cast<int>(m_Obstacles.size()))
        m_Obstacles[index]->SetManagerIndex(index);
    index = -1;
}

void NavMeshManager::RegisterOffMeshLink(OffMeshLink& link, int& index)
{
    index = static_cast<int>(m_Links.size());
    m_Links.push_back(&link);
}

// The last link takes the freed slot, so a loop over m_Links that triggers this would skip it.
void NavMeshManager::UnregisterOffMeshLink(int& index)
{
    if (index < 0 || index >= static_cast<int>(m_Links.size()))
    {
        index = -1;
        return;
    }
    m_Links[index] = m_Links.back();
    m_Links.pop_back();
    if (index < static_cast<int>(m_Links.size()))
        m_Links[index]->SetManagerIndex(index);
    index = -1;
}

void NavMeshManager::LoadNavMesh(dtNavMesh* mesh, const dtHeightQuery* heightQuery)
{
    // The carver is made even for a null mesh and is kept by UnloadNavMesh, so it outlives a
    // change of mesh.
    if (m_Carver == nullptr)
        m_Carver = NewNavigationObject<NavMeshCarving>();
    if (mesh != nullptr && mesh->m_TilesInUse > 0 && mesh->tileAtIndex(0)->header != nullptr)
    {
        bool ready = true;
        if (m_Crowd == nullptr)
        {
            m_Crowd = NewNavigationObject<NavCrowd>();
            // A crowd that could not take its first slots is never bound or stepped.
            if (m_Crowd == nullptr || !m_Crowd->initialize(4, 100))
            {
                DeleteNavigationObject(m_Crowd);
                m_Crowd = nullptr;
                ready = false;
            }
        }
        // The second argument is ten times the walkable radius of the first tile: 0.5 gives 5. A
        // failed bind falls through to UnloadNavMesh, which also drops a crowd that was serving an
        // earlier mesh.
        if (ready && m_Crowd->bindNavMesh(mesh, 10.0f * mesh->tileAtIndex(0)->header->walkableRadius))
        {
            m_Crowd->setHeightQuery(heightQuery);
            m_Mesh = mesh;
            // Slot 0 stays the template; slots 1 to 4 copy it and differ only in divisions, rings
            // and depth, so slot 1 gets 5, 2 and 1.
            const NavAvoidanceParams base = *m_Crowd->getAvoidanceParams(0);
            const uint8_t qualities[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
            for (int i = 0; i < 4; ++i)
            {
                NavAvoidanceParams p = base;
                p.divisions = qualities[i][0];
                p.rings = qualities[i][1];
                p.depth = qualities[i][2];
                m_Crowd->setAvoidanceParams(i + 1, p);
            }
            // The callbacks come last because they may ask for the mesh, query or crowd, which
            // must already be the new ones.
            for (size_t i = 0; i < m_Agents.size(); ++i)
                m_Agents[i]->OnNavMeshChanged();
            for (size_t i = 0; i < m_Obstacles.size(); ++i)
                m_Obstacles[i]->OnNavMeshLoaded();
            for (size_t i = 0; i < m_Links.size(); ++i)
                m_Links[i]->OnNavMeshChanged();
            return;
        }
    }
    UnloadNavMesh();
}

void NavMeshManager::UnloadNavMesh()
{
    // Objects give up their crowd slots while the crowd still exists; after its release their
    // indices would refer to nothing.
    for (size_t i = 0; i < m_Agents.size(); ++i)
        m_Agents[i]->RemoveFromCrowd();
    for (size_t i = 0; i < m_Obstacles.size(); ++i)
        m_Obstacles[i]->OnNavMeshUnloaded();
    for (size_t i = 0; i < m_Links.size(); ++i)
        m_Links[i]->OnNavMeshUnloaded();
    if (m_Crowd != nullptr)
    {
        m_Crowd->release();
        DeleteNavigationObject(m_Crowd);
        m_Crowd = nullptr;
    }
    m_Mesh = nullptr;
}

void NavMeshManager::UnloadIfCurrent(const dtNavMesh* mesh)
{
    // Without the null test, a null mesh would match the null that GetNavMesh returns when nothing
    // is loaded and start a needless unload.
    if (mesh != nullptr && GetNavMesh() == mesh)
        UnloadNavMesh();
}

dtNavMeshQuery* NavMeshManager::GetNavMeshQuery() const { return m_Crowd != nullptr ? m_Crowd->mainQuery() : nullptr; }

dtNavMesh* NavMeshManager::GetNavMesh() const
{
    dtNavMeshQuery* query = GetNavMeshQuery();
    return query != nullptr ? m_Mesh : nullptr;
}

void NavMeshManager::SetLayerCost(int layer, float cost)
{
    if (m_Crowd != nullptr)
        m_Crowd->setLayerCostForAll(layer, cost);
}

void NavMeshManager::Update()
{
    if (m_Crowd == nullptr || m_Crowd->mainQuery() == nullptr)
        return;
    dtNavMesh* mesh = GetNavMesh();
    if (NavMeshSettings* settings = GetNavMeshSettings())
        if (NavMesh* asset = settings->GetNavMesh())
            asset->ResolveHeightTerrains();

    // Carving can reload tiles and links can change, so a polygon reference held now may be stale
    // later in this frame. Agents on a connection are saved by tile and connection index, or by
    // user id when the index is -1. An agent with neither is not saved.
    NavManagerList<NavAgentLinkRecord> links;
    for (size_t i = 0; i < m_Agents.size(); ++i)
    {
        const NavPolyRef r = m_Agents[i]->GetTraversalLink();
        if (r == 0)
            continue;
        const int idx = mesh->offMeshConnectionIndex(r);
        uint32_t uid = 0;
        if (idx == -1)
            mesh->offMeshConnectionUserId(r, uid);
        if (idx != -1 || uid != 0)
        {
            const int tile = static_cast<int>(mesh->decodePolyIdTile(r));
            links.push_back(NavAgentLinkRecord {static_cast<int32_t>(i), tile, idx, static_cast<int32_t>(uid)});
        }
    }

    if (m_Carver != nullptr && m_Carver->Update())
    {
        // Run-time connections are cleared before the links hear of the change, and agents hear
        // last, when the links have reacted.
        NavMeshSettings* settings = GetNavMeshSettings();
        if (dtNavMesh* sceneMesh = settings != nullptr ? settings->GetRuntimeNavMesh() : nullptr)
            sceneMesh->clearDynamicConnections();
        for (size_t i = 0; i < m_Links.size(); ++i)
            m_Links[i]->OnNavMeshChanged();
        for (size_t i = 0; i < m_Agents.size(); ++i)
            m_Agents[i]->OnNavMeshChanged();
    }

    // A link may unregister itself while it updates: walk a copy.
    const NavManagerList<OffMeshLink*> linkList = m_Links;
    for (OffMeshLink* link : linkList)
    {
        if (IsInPlayMode())
            link->UpdateRuntimeConnection();
        else
            link->UpdatePositions();
    }

    for (const NavAgentLinkRecord& record : links)
    {
        if (record.agentIndex >= static_cast<int>(m_Agents.size()))
            continue;
        // A link component's connection is its current run-time one; a baked
        // connection is found again by its tile and index.
        NavPolyRef r = 0;
        Object* owner = record.userId != 0 ? InstanceIDToObjectNoLock(record.userId) : nullptr;
        if (owner != nullptr && owner->IsDerivedFrom(ClassID::OffMeshLink))
            r = static_cast<OffMeshLink*>(owner)->GetRuntimeRef();
        else if (record.connectionIndex != -1)
            r = mesh->offMeshConnectionRef(record.tileIndex, record.connectionIndex);
        if (r != 0)
            m_Agents[record.agentIndex]->SetTraversalLink(r);
    }

    TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    // With no time passing, carving and links are still brought up to date, but the crowd does not
    // step and agents are not updated.
    if (dt == 0.0f)
        return;
    m_Crowd->update(dt, m_Profiler);
    for (size_t i = 0; i < m_Agents.size(); ++i)
        m_Agents[i]->UpdateState();
    for (size_t i = 0; i < m_Agents.size(); ++i)
        m_Agents[i]->UpdateTransform(dt);
}

// A second call keeps the existing manager. The callback is installed even if the allocation
// failed, which is why it checks for null.
void InitializeNavMeshManager()
{
    if (g_Manager == nullptr)
        g_Manager = NewNavigationObject<NavMeshManager>();
    GetPlayerLoopCallbacks().navMeshUpdate = &NavigationModuleCallback;
}

void CleanupNavMeshManager()
{
    // Another callback installed in the meantime is left in place. The manager pointer is cleared
    // after deletion, so later callers of GetNavMeshManager get null and skip their clean-up.
    if (GetPlayerLoopCallbacks().navMeshUpdate == &NavigationModuleCallback)
        GetPlayerLoopCallbacks().navMeshUpdate = nullptr;
    DeleteNavigationObject(g_Manager);
    g_Manager = nullptr;
}

NavMeshManager* GetNavMeshManager() { return g_Manager; }

void NavigationModuleCallback()
{
    if (g_Manager != nullptr)
        g_Manager->Update();
}
