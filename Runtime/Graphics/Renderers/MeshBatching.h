// How a sequence of queued mesh draws is cut into runs: runs of one static
// batch (index ranges of one combined mesh, at most 49152 indices), runs of
// small meshes transformed into one dynamic batch (fewer than 65536 vertices,
// at most 32000 indices) and draws of single entries.
#pragma once

#include <cstdint>
#include <vector>

class VBO;

// What the cut needs to know of one queued entry.
struct MeshBatchEntryInfo
{
    bool drawable = false; // has a mesh for rendering and a buffer for the channels
    const VBO* vbo = nullptr;
    int staticBatchID = 0;
    uint32_t channels = 0; // available channels AND required channels
    int topology = 0;
    uint32_t indexCount = 0;
    uint32_t vertexCount = 0;
    bool canDynamicBatch = false;
    bool meshHasIndices = false;
    int transformType = 0;
};

enum MeshBatchRunKind
{
    kMeshBatchSkip = 0,    // nothing drawn
    kMeshBatchSingle = 1,  // entries drawn one by one
    kMeshBatchStatic = 2,
    kMeshBatchDynamic = 3,
};

struct MeshBatchRun
{
    int begin = 0;
    int end = 0; // one past the last entry
    MeshBatchRunKind kind = kMeshBatchSkip;
    uint32_t vertexTotal = 0;
    uint32_t indexTotal = 0;
};

constexpr uint32_t kMaxStaticBatchIndices = 49152;
constexpr uint32_t kMaxDynamicBatchVertices = 65536;
constexpr uint32_t kMaxDynamicBatchIndices = 32000;

// A mesh can join a dynamic batch when it is not stream compressed, has
// indices, and its submesh has at most 300 vertices and at most 900 vertex
// channels of the required ones.
bool CanDynamicBatchMesh(bool streamCompressed, bool hasIndices, uint32_t submeshVertexCount, uint32_t requiredChannels);

std::vector<MeshBatchRun> PlanMeshBatchRuns(const MeshBatchEntryInfo* entries, int count, uint32_t requiredChannels,
    bool dynamicBatchingAllowed, bool tangentsForbidDynamicBatching);
