/*
 * Manages the batch records of a canvas and runs a batching from start to end.
 * BatchCanvasDrawItems clears the old records, sorts a copy of the items, cuts it into runs and
 * hands groups of consecutive runs to BuildBatchedMesh. The runs point into that sorted copy,
 * which lives only for the call, so nothing may keep them afterwards. Records are keyed by mesh
 * index from 0.
 */
#include "Runtime/UI/CanvasBatcher.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/UI/CanvasDrawSort.h"

void ResetBatchMeshes(CanvasBatchMeshMap& meshes)
{
    for (auto& entry : meshes)
    {
        CanvasBatchMesh& record = entry.second;
        if (record.mesh != nullptr)
        {
            DestroyObjectNow(record.mesh);
            record.mesh = nullptr;
        }
        // Swapping with an empty temporary gives the memory back, which clear() would not do.
        decltype(record.materials)().swap(record.materials);
        for (MaterialPropertyBlock* block : record.propertyBlocks)
            DeleteCanvasPropertyBlock(block);
        decltype(record.propertyBlocks)().swap(record.propertyBlocks);
    }
}

MaterialPropertyBlock* NewCanvasPropertyBlock()
{
    return NUVRA_NEW_ALIGNED(MaterialPropertyBlock, kCanvasBatchMemoryLabel, 16)();
}

void DeleteCanvasPropertyBlock(MaterialPropertyBlock* block)
{
    NUVRA_DELETE(block, kCanvasBatchMemoryLabel);
}

// The reset has to come first: the records hold plain pointers, so clearing the map alone would
// leak the meshes and blocks.
void DestroyBatchMeshes(CanvasBatchMeshMap& meshes)
{
    ResetBatchMeshes(meshes);
    meshes.clear();
}

CanvasBatchMesh& GetOrCreateBatchMesh(CanvasBatchMeshMap& meshes, int32_t meshIndex)
{
    return meshes[meshIndex];
}

// If the mesh cannot be produced the record's pointer stays null, and BuildBatchedMesh then
// returns without doing anything.
void EnsureBatchedMesh(CanvasBatchMesh& record)
{
    if (record.mesh != nullptr)
        return;
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    if (mesh == nullptr)
        return;
    mesh->Reset();
    mesh->AwakeFromLoad(kAwakeCreatedFromCode);
    mesh->SetHideFlags(13);
    mesh->SetName("BatchedMesh");
    mesh->MarkDynamic();
    // Empty until the builder gives it one sub-mesh per run.
    mesh->GetSubMeshes().clear();
    record.mesh = mesh;
}

AABB GetBatchMeshBounds(const CanvasBatchMesh& record)
{
    return record.mesh != nullptr ? record.mesh->GetLocalAABB() : AABB::zero;
}

// Needs position < end, since the first item is read untested. It returns at least 1, which keeps
// CollectBatchRuns moving. A nested canvas's placeholder is a run of its own with no vertices, so
// elements before and after it are never merged across it.
int CollectBatchRun(const CanvasDrawItem* position, const CanvasDrawItem* end, CanvasBatchRun& run)
{
    run.vertexCount = 0;
    run.firstItem = position;
    if (position->nestedCanvas != 0)
    {
        run.batchable = 0;
        run.itemCount = 1;
        return 1;
    }
    const CanvasDrawItem* current = position;
    while (current < end && current->material == position->material && current->texture == position->texture &&
        current->nestedCanvas == 0)
    {
        run.vertexCount += current->vertexCount;
        ++current;
    }
    run.batchable = 1;
    run.itemCount = int32_t(current - position);
    return run.itemCount;
}

void CollectBatchRuns(const CanvasDrawItem* first, const CanvasDrawItem* end, std::vector<CanvasBatchRun>& runs)
{
    while (first < end)
    {
        CanvasBatchRun run;
        first += CollectBatchRun(first, end, run);
        runs.push_back(run);
    }
}

void BatchCanvasDrawItems(const CanvasDrawItem* items, int itemCount, float canvasAlpha, CanvasBatchMeshMap& meshes)
{
    ResetBatchMeshes(meshes);
    std::vector<CanvasDrawItem> sorted(size_t(itemCount > 0 ? itemCount : 0));
    const int n = SortDrawItems(items, itemCount, sorted.data());
    std::vector<CanvasBatchRun> runs;
    CollectBatchRuns(sorted.data(), sorted.data() + n, runs);

    // Made even when there are no runs, so mesh 0 then exists without sub-meshes.
    EnsureBatchedMesh(GetOrCreateBatchMesh(meshes, 0));
    // Sums in 64 bits: vertex counts come from scripts.
    int64_t sum = 0;
    size_t first = 0;
    int32_t meshIndex = 0;
    // Runs are never split. With runs of 40000, 20000 and 10000 vertices the sum reaches 70000 at
    // the third, so the first two fill mesh 0 and the third opens mesh 1 with the sum back at
    // 10000.
    for (size_t i = 0; i < runs.size(); ++i)
    {
        sum += runs[i].vertexCount;
        if (sum > kMaxCanvasMeshVertices)
        {
            BuildBatchedMesh(runs.data() + first, int(i - first), GetOrCreateBatchMesh(meshes, meshIndex), canvasAlpha);
            ++meshIndex;
            EnsureBatchedMesh(GetOrCreateBatchMesh(meshes, meshIndex));
            first = i;
            sum = runs[i].vertexCount;
        }
    }
    // The loop builds a mesh only when the next run overflows it, so the last group is still
    // waiting here.
    if (!runs.empty())
        BuildBatchedMesh(runs.data() + first, int(runs.size() - first), GetOrCreateBatchMesh(meshes, meshIndex),
            canvasAlpha);
}
