// A crowd update of 1,000 agents on a 64 x 64 grid, run in line and as
// parallel slices on 3 worker threads in one run; agents updated per
// millisecond are reported beside the time.
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/Crowd/NavCrowd.h"
#include "Tools/NavMeshBake/NavMeshBaker.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int kAgents = 1000;
constexpr int kGrid = 64;

// The scheduler stays owned by the caller and has to outlive the scene; null leaves the updates in
// line.
struct CrowdScene
{
    explicit CrowdScene(JobScheduler* scheduler)
    {
        std::string error;
        BakeNavMeshSet(MakeGridMesh(kGrid, kGrid, 1.0f), blob, error);
        mesh = newNavMesh();
        mesh->loadNavMeshSet(blob.data(), blob.size());
        crowd.initialize(4, 100);
        crowd.bindNavMesh(mesh, 5.0f);
        crowd.setJobScheduler(scheduler);
        NavCrowdAgentParams p {};
        p.radius = 0.3f;
        p.height = 2.0f;
        p.maxAcceleration = 8.0f;
        p.maxSpeed = 1.0f;
        p.priority = 49;
        p.updateFlags = kNavUpdateAvoidance | kNavUpdateAutoBraking;
        p.obstacleAvoidanceType = 4;
        p.walkableMask = 0xffffffffu;
        // Agents in rows 0..62, sixteen a row on the left half, each sent to
        // the right end of the row above.
        for (int i = 0; i < kAgents; ++i)
        {
            // The integer division i / 16 gives the row. Agent 17 starts at (2.5, 0, 1.5) and
            // heads for (63.5, 0, 2.5); agent 999 is in row 62, so its goal at z = 63.5 is still
            // inside the 64-unit grid.
            const float start[3] = { 0.5f + 2.0f * (i % 16), 0.0f, 0.5f + (i / 16) };
            const float goal[3] = { kGrid - 0.5f, 0.0f, 1.5f + (i / 16) };
            int handle = -1;
            crowd.createAgent(handle, start, p);
            const float extents[3] = { 0.1f, 1.0f, 0.1f };
            NavPolyRef ref = 0;
            float nearest[3];
            crowd.mainQuery()->findNearestPoly(goal, extents, dtQueryFilter::AllLayers(0xffffffffu), &ref, nearest);
            crowd.setMoveTarget(handle, ref, nearest);
        }
        // Drains the path requests before anything is timed. The tiny step keeps agents near their
        // starts: even 4,000 updates simulate about 3.9 seconds, or 3.9 units at maxSpeed 1, while
        // the shortest walk is 33 units. The cap ends the loop if requests stay pending.
        for (int update = 0; update < 4000 && crowd.getRequestCount() > 0; ++update)
            crowd.update(1.0f / 1024.0f, nullptr);
    }
    ~CrowdScene()
    {
        // The crowd is bound to the mesh, so it is released first.
        crowd.release();
        deleteNavMesh(mesh);
    }

    std::vector<uint8_t> blob;
    dtNavMesh* mesh = nullptr;
    NavCrowd crowd;
};

void Run(benchmark::State& state, JobScheduler* scheduler)
{
    CrowdScene scene(scheduler);
    for (auto _ : state)
        scene.crowd.update(1.0f / 64.0f, nullptr);
    state.counters["slices"] = scene.crowd.jobCount();
    // kIsRate divides by elapsed seconds, and the 1000 turns that into milliseconds: 200 updates
    // in 0.1 s report 2,000 agents/ms.
    state.counters["agents/ms"] = benchmark::Counter(static_cast<double>(kAgents) * state.iterations() / 1000.0,
        benchmark::Counter::kIsRate);
}

void BM_CrowdUpdateInLine(benchmark::State& state) { Run(state, nullptr); }

void BM_CrowdUpdateThreeWorkers(benchmark::State& state)
{
    JobScheduler scheduler(3);
    Run(state, &scheduler);
}
}

// Real time is used because work on the worker threads would not show in this thread's CPU time.
// Equal iteration counts keep both rows on the same stretch of the walk.
BENCHMARK(BM_CrowdUpdateInLine)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
BENCHMARK(BM_CrowdUpdateThreeWorkers)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();
