/*
 * Cuts a list of mesh draws into consecutive runs from plain per-entry data, without touching the
 * device. The first entry of a run chooses between static, dynamic and single drawing, and the
 * entries after it join while they match it and the totals stay within the limits. The runs cover
 * the list in order and without gaps, so the draw order is kept. The caller works out beforehand,
 * with CanDynamicBatchMesh, which entries are small enough for a dynamic batch.
 */
#include "Runtime/Graphics/Renderers/MeshBatching.h"

#include <bit>

namespace
{
constexpr int kTopologyStrip = 1;
constexpr int kTopologyLineStrip = 4;
constexpr uint32_t kTangentChannelBit = 0x20;

uint32_t IndexTotalOf(const MeshBatchEntryInfo& e, bool first)
{
    if (e.topology != kTopologyStrip)
        return e.indexCount;
    // A strip counts one extra index at the head of a run and three after that: two strips of 10
    // indices count 11 + 13 = 24.
    return e.indexCount + (first ? 1u : 3u);
}
}

bool CanDynamicBatchMesh(bool streamCompressed, bool hasIndices, uint32_t submeshVertexCount, uint32_t requiredChannels)
{
    // Each set bit counts as one channel, whatever its size. Three channels allow the full 300
    // vertices, four only 225.
    const uint32_t channels = uint32_t(std::popcount(requiredChannels));
    return !streamCompressed && hasIndices && submeshVertexCount <= 300 && submeshVertexCount * channels <= 900;
}

std::vector<MeshBatchRun> PlanMeshBatchRuns(const MeshBatchEntryInfo* entries, int count, uint32_t requiredChannels,
    bool dynamicBatchingAllowed, bool tangentsForbidDynamicBatching)
{
    std::vector<MeshBatchRun> runs;
    int i = 0;
    while (i < count)
    {
        const MeshBatchEntryInfo& head = entries[i];
        MeshBatchRun run;
        run.begin = i;
        // Such an entry gets a run of its own, which keeps the default kind kMeshBatchSkip and
        // also ends the batch before it.
        if (!head.drawable)
        {
            run.end = i + 1;
            runs.push_back(run);
            i = run.end;
            continue;
        }
        uint32_t indices = IndexTotalOf(head, true);
        int end = i + 1;
        // A head with a static batch ID never turns to dynamic batching, even if it ends up alone.
        if (head.staticBatchID != 0)
        {
            for (; end < count; ++end)
            {
                const MeshBatchEntryInfo& e = entries[end];
                if (!e.drawable || e.transformType != head.transformType || e.staticBatchID != head.staticBatchID ||
                    e.topology != head.topology || e.vbo != head.vbo || e.channels != head.channels)
                    break;
                const uint32_t add = IndexTotalOf(e, false);
                // Only additions are tested. A head that is already over the limit is accepted,
                // takes in no other entry and is drawn singly.
                if (indices + add > kMaxStaticBatchIndices)
                    break;
                indices += add;
            }
            run.end = end;
            run.indexTotal = indices;
            run.kind = end - i >= 2 && head.meshHasIndices ? kMeshBatchStatic : kMeshBatchSingle;
        }
        else if (dynamicBatchingAllowed && head.topology != kTopologyLineStrip && head.canDynamicBatch &&
            indices < kMaxDynamicBatchIndices)
        {
            // The head must be below 32000 indices, but additions may bring the total to exactly
            // 32000. The vertex total stays at 65535 or less, which 16-bit indices can address.
            uint32_t vertices = head.vertexCount;
            for (; end < count; ++end)
            {
                const MeshBatchEntryInfo& e = entries[end];
                if (!e.drawable || e.transformType != head.transformType || e.staticBatchID != 0 ||
                    e.topology != head.topology || !e.canDynamicBatch || e.channels != head.channels)
                    break;
                const uint32_t add = IndexTotalOf(e, false);
                if (vertices + e.vertexCount >= kMaxDynamicBatchVertices || indices + add > kMaxDynamicBatchIndices)
                    break;
                vertices += e.vertexCount;
                indices += add;
            }
            run.end = end;
            run.vertexTotal = vertices;
            run.indexTotal = indices;
            // Tested before the run length, so that even a lone entry with nothing to draw is
            // skipped.
            if (vertices == 0 || indices == 0)
                run.kind = kMeshBatchSkip;
            else if (end - i < 2 || (tangentsForbidDynamicBatching && (requiredChannels & kTangentChannelBit) != 0))
                run.kind = kMeshBatchSingle;
            else
                run.kind = kMeshBatchDynamic;
        }
        else
        {
            // Line strips, meshes too large for a batch and heads met while dynamic batching is
            // off end up here, one entry a run.
            run.end = i + 1;
            run.kind = kMeshBatchSingle;
        }
        runs.push_back(run);
        i = run.end;
    }
    return runs;
}
