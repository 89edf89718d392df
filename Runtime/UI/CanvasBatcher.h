// Turning a canvas's draw list into the few meshes it draws: the items are
// depth-sorted, cut into runs that share a material and texture, and the runs
// packed into meshes of at most 65535 vertices (16-bit indices), each filled
// by the batched mesh builder. Every batching remakes the canvas's meshes.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/UI/CanvasDrawList.h"

#include <cstdint>
#include <map>
#include <vector>

class MaterialPropertyBlock;
class Mesh;

enum { kMaxCanvasMeshVertices = 65535 };

struct CanvasBatchRun
{
    int32_t vertexCount = 0;
    const CanvasDrawItem* firstItem = nullptr;
    int32_t itemCount = 0;
    uint8_t batchable = 0;
};

// The batch records, their arrays and their property blocks live under the
// dynamic-array label (57), apart from the objects' own memory.
constexpr MemoryLabel kCanvasBatchMemoryLabel = kMemDynamicArray;
static_assert(kCanvasBatchMemoryLabel == 57, "batch records are allocated under label 57");

template<class T>
using CanvasBatchArray = std::vector<T, MemoryLabelAllocator<T, kCanvasBatchMemoryLabel>>;

struct CanvasBatchMesh
{
    CanvasBatchArray<int32_t> materials;
    // Owned; made with NewCanvasPropertyBlock, freed by the next reset.
    CanvasBatchArray<MaterialPropertyBlock*> propertyBlocks;
    Mesh* mesh = nullptr;
    CanvasBatchArray<uint8_t> nestedFlags;
};

using CanvasBatchMeshMap = std::map<int32_t, CanvasBatchMesh, std::less<int32_t>,
    MemoryLabelAllocator<std::pair<const int32_t, CanvasBatchMesh>, kCanvasBatchMemoryLabel>>;

// A property block under the batch label, aligned to 16, and its release.
MaterialPropertyBlock* NewCanvasPropertyBlock();
void DeleteCanvasPropertyBlock(MaterialPropertyBlock* block);

// The canvas passes an item count of 0 when its alpha is not above 0.
void BatchCanvasDrawItems(const CanvasDrawItem* items, int itemCount, float canvasAlpha, CanvasBatchMeshMap& meshes);
int CollectBatchRun(const CanvasDrawItem* position, const CanvasDrawItem* end, CanvasBatchRun& run);
void CollectBatchRuns(const CanvasDrawItem* first, const CanvasDrawItem* end, std::vector<CanvasBatchRun>& runs);
CanvasBatchMesh& GetOrCreateBatchMesh(CanvasBatchMeshMap& meshes, int32_t meshIndex);
void EnsureBatchedMesh(CanvasBatchMesh& record);
// Destroys every record's mesh and frees its materials and property blocks;
// the records stay in the map.
void ResetBatchMeshes(CanvasBatchMeshMap& meshes);
// The records and their meshes, then the map emptied (the canvas's end).
void DestroyBatchMeshes(CanvasBatchMeshMap& meshes);
AABB GetBatchMeshBounds(const CanvasBatchMesh& record);
// Fills record (its mesh exists) from `runCount` consecutive runs.
void BuildBatchedMesh(const CanvasBatchRun* runs, int runCount, CanvasBatchMesh& record, float canvasAlpha);
// The canvas alpha as the builder quantises it: clamped to [0, 1] (not a
// number counts as 0) and rounded to a byte.
uint8_t QuantizeCanvasAlpha(float canvasAlpha);
