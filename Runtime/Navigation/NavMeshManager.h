// The navigation run time of the process: the registered agents, obstacles
// and off-mesh links, the one crowd, the carver and the crowd's profiler.
// Made by the NavMeshSettings class initialisation, which also installs the
// player loop's navigation entry; each frame it re-cuts carved tiles, steps
// the crowd and lets every agent write its result back. Main thread only.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Navigation/Crowd/NavCrowd.h"

#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtHeightQuery;
class NavMeshAgent;
class NavMeshObstacle;
class OffMeshLink;
class NavMeshCarving;

// The context whose every operation does nothing (timers report -1).
class CrowdProfiler : public dtContext
{
};

struct NavAgentLinkRecord
{
    int32_t agentIndex;
    int32_t tileIndex;
    int32_t connectionIndex;
    int32_t userId;
};

// The manager's lists live under the "DynamicArray" label.
template<class T>
using NavManagerList = std::vector<T, MemoryLabelAllocator<T, kMemDynamicArray>>;

class NavMeshManager
{
public:
    NavMeshManager();
    virtual ~NavMeshManager();

    void RegisterAgent(NavMeshAgent& agent, int& index);
    void UnregisterAgent(int& index);
    void RegisterObstacle(NavMeshObstacle& obstacle, int& index);
    void UnregisterObstacle(int& index);
    void RegisterOffMeshLink(OffMeshLink& link, int& index);
    void UnregisterOffMeshLink(int& index);

    void LoadNavMesh(dtNavMesh* mesh, const dtHeightQuery* heightQuery);
    void UnloadNavMesh();
    void UnloadIfCurrent(const dtNavMesh* mesh);
    dtNavMesh* GetNavMesh() const;
    dtNavMeshQuery* GetNavMeshQuery() const;
    void SetLayerCost(int layer, float cost);

    virtual void Update();

    NavCrowd* GetCrowd() const { return m_Crowd; }
    NavMeshCarving* GetCarver() const { return m_Carver; }
    const NavManagerList<NavMeshAgent*>& GetAgents() const { return m_Agents; }
    const NavManagerList<NavMeshObstacle*>& GetObstacles() const { return m_Obstacles; }
    const NavManagerList<OffMeshLink*>& GetLinks() const { return m_Links; }

private:
    NavManagerList<NavMeshAgent*> m_Agents;
    NavManagerList<NavMeshObstacle*> m_Obstacles;
    NavManagerList<OffMeshLink*> m_Links;
    NavMeshCarving* m_Carver = nullptr;
    NavCrowd* m_Crowd = nullptr;
    CrowdProfiler* m_Profiler = nullptr;
    dtNavMesh* m_Mesh = nullptr;
};

void InitializeNavMeshManager();
void CleanupNavMeshManager();
NavMeshManager* GetNavMeshManager();
void NavigationModuleCallback();
