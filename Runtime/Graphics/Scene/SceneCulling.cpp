/*
 * Turns a view's planes, masks and distances into lists of visible nodes, one list per source,
 * with indices counted from the start of that source. Reserve must size the lists first, because
 * the culls write no further than the reserved size. A cull makes a coarse pass, by planes or by
 * the occlusion query, and FilterVisibleNodes then drops nodes by layer, removal, LOD and
 * distance. Both occlusion culls fall back to CullNodesFrustum when occlusion cannot serve the
 * view, and the shadow cull also reads the output of the camera's cull.
 */
#include "Runtime/Graphics/Scene/SceneCulling.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

// The lists point into storage, so pointers taken earlier may be invalid after another call. The
// static list and visibility.objects share one array, which lets the occlusion query write
// straight into the static list. A negative count reserves nothing.
void CullingOutput::Reserve(const CullingSource sources[kVisibleListCount])
{
    for (int c = 0; c < kVisibleListCount; ++c)
    {
        storage[c].resize(size_t(sources[c].count > 0 ? sources[c].count : 0));
        visible[c].indices = storage[c].data();
        visible[c].size = 0;
        visible[c].reservedSize = int(storage[c].size());
    }
    visibility.objects = storage[kStaticRenderers].data();
    visibility.capacity = int(storage[kStaticRenderers].size());
    visibility.count = 0;
}

bool IsNodeVisible(const SceneNode& node, const AABB& bounds, const SceneCullingParameters& params)
{
    // The range is tested before the shift, as shifting a 32-bit value by 32 or more is undefined.
    if (node.layer < 0 || node.layer >= 32 || (params.cullingMask & (1u << node.layer)) == 0)
        return false;
    if (node.renderer == nullptr || node.pendingRemoval)
        return false;
    if (node.lodMask != 0)
    {
        // A group without an entry gets mask 0, which hides its LOD members. A node in levels 1
        // and 2 (mask 6) passes when the group shows level 1 (mask 2).
        const uint8_t groupMask = params.lodMasks != nullptr && node.lodGroupIndex < uint32_t(params.lodMaskCount)
            ? params.lodMasks[node.lodGroupIndex]
            : 0;
        if ((node.lodMask & groupMask) == 0)
            return false;
    }
    const float distance = params.layerCullDistances[node.layer];
    switch (params.layerCullMode)
    {
    case kLayerCullSpherical:
        // A distance of 0 means no limit. Only the centre is measured: at distance 10 a centre
        // whose squared distance is 101 fails, however large its box.
        return distance == 0.0f || SqrMagnitude(bounds.center - params.position) <= distance * distance;
    case kLayerCullPlanar:
    {
        // Plane 5 lends only its normal, so this mode needs at least six planes. The layer's value
        // becomes the plane's distance term as it is, and 0 has no special meaning here.
        const Plane farPlane(params.cullingPlanes[5].normal, distance);
        return IntersectAABBPlaneBounds(bounds, &farPlane, 1);
    }
    default:
        return true;
    }
}

// Compacts the list in place: kept never passes i, so no unread entry is overwritten and the order
// stays. If 7 fails in 4, 7, 9, the list becomes 4, 9 with size 2.
void FilterVisibleNodes(IndexList& list, const SceneNode* nodes, const AABB* bounds, const SceneCullingParameters& params)
{
    int kept = 0;
    for (int i = 0; i < list.size; ++i)
    {
        const int index = list.indices[i];
        if (IsNodeVisible(nodes[index], bounds[index], params))
            list.indices[kept++] = index;
    }
    list.size = kept;
}

void CullNodesFrustum(const SceneCullingParameters& params, CullingOutput& output)
{
    for (int c = 0; c < kVisibleListCount; ++c)
    {
        const CullingSource& source = params.renderers[c];
        IndexList& list = output.visible[c];
        list.size = 0;
        // Capped by the reserved size, so a source that grew after Reserve cannot write past its
        // list.
        const int count = std::min(source.count, list.reservedSize);
        for (int k = 0; k < count; ++k)
        {
            if (IntersectAABBPlaneBounds(source.bounds[k], params.cullingPlanes, params.cullingPlaneCount))
                list.indices[list.size++] = k;
        }
        FilterVisibleNodes(list, source.nodes, source.bounds, params);
    }
}

namespace SceneCullingDetail
{
    // The extent is half the size: centre 5 with extent 2 runs from 3 to 7 on that axis.
    occlusion::Box BoxOf(const AABB& bounds)
    {
        const Vector3f min = bounds.center - bounds.extent;
        const Vector3f max = bounds.center + bounds.extent;
        return occlusion::Box{{min.x, min.y, min.z}, {max.x, max.y, max.z}};
    }

    // Has to receive the address malloc returned, not the aligned one derived from it.
    struct AlignedFree
    {
        void operator()(void* block) const { std::free(block); }
    };
}

void SetupOcclusionFrustum(const SceneCullingParameters& params, occlusion::Frustum& frustum)
{
    frustum.extraCount = 0;
    // Planes 0 to 5 are not handed over: the frustum is set from worldToClip and the eye, and just
    // the planes beyond them are added.
    for (int i = 6; i < params.cullingPlaneCount; ++i)
    {
        const Plane& plane = params.cullingPlanes[i];
        frustum.AddClipPlane(occlusion::Plane{{plane.normal.x, plane.normal.y, plane.normal.z}, plane.distance});
    }
    const float eye[3] = {params.position.x, params.position.y, params.position.z};
    frustum.Set(params.worldToClip.m_Data, eye);
}

void CullNodesOcclusion(SceneCullingParameters& params, CullingOutput& output)
{
    if (!CanUseOcclusion(params))
    {
        CullNodesFrustum(params, output);
        return;
    }
    occlusion::Frustum frustum;
    SetupOcclusionFrustum(params, frustum);
    params.occlusionQuery->SetOption(params.occlusionQueryOption);
    // The query writes object indices into the static list's own memory. They serve as static node
    // indices because RebuildStaticNodes put object i into slot i.
    output.visibility.objects = output.visible[kStaticRenderers].indices;
    output.visibility.capacity = std::min(output.visible[kStaticRenderers].reservedSize, params.renderers[kStaticRenderers].count);
    const int status =
        params.occlusionQuery->QueryVisibility(params.occlusionQueryFlags | occlusion::kQueryFrustum, output.visibility, frustum);
    if (status == occlusion::kQueryNoCell)
    {
        // Both flags are cleared in the caller's parameters, so a shadow cull that is given the
        // same ones takes the frustum path too.
        params.useOcclusionCulling = false;
        params.useShadowCasterCulling = false;
        CullNodesFrustum(params, output);
        return;
    }
    IndexList& statics = output.visible[kStaticRenderers];
    statics.size = output.visibility.count;
    FilterVisibleNodes(statics, params.renderers[kStaticRenderers].nodes, params.renderers[kStaticRenderers].bounds, params);
    // The filter shortened the shared array, so the count that goes with it must follow; the
    // shadow cull reads both through cameraOutput.
    output.visibility.count = statics.size;
    // These nodes are not objects of the occlusion data. Their boxes are tested against the
    // query's result, so this loop must come after QueryVisibility.
    for (int c = kDynamicRenderers; c < kVisibleListCount; ++c)
    {
        const CullingSource& source = params.renderers[c];
        IndexList& list = output.visible[c];
        list.size = 0;
        const int count = std::min(source.count, list.reservedSize);
        for (int k = 0; k < count; ++k)
        {
            const occlusion::Box box = SceneCullingDetail::BoxOf(source.bounds[k]);
            if (output.visibility.IsBoxVisible(box.min, box.max))
                list.indices[list.size++] = k;
        }
        FilterVisibleNodes(list, source.nodes, source.bounds, params);
    }
}

// Works from what the camera saw, so cameraOutput must hold a finished camera cull of the same
// sources: its indices are combined with this call's offsets.
void CullShadowCastersOcclusion(const SceneCullingParameters& params, CullingOutput& output)
{
    if (!params.useShadowCasterCulling || params.occlusionQuery == nullptr || params.occlusionData == nullptr ||
        params.cameraOutput == nullptr)
    {
        CullNodesFrustum(params, output);
        return;
    }
    occlusion::Frustum frustum;
    SetupOcclusionFrustum(params, frustum);

    // Sources 1-4 numbered one after the other.
    int start[kVisibleListCount] = {};
    // Counts of 10, 3, 0 and 5 give starts 0, 10, 13 and 13 and a total of 18, so one flat index
    // names a box in any of the four sources.
    int total = 0;
    for (int c = kDynamicRenderers; c < kVisibleListCount; ++c)
    {
        start[c] = total;
        total += std::max(params.renderers[c].count, 0);
    }
    std::vector<int32_t> cameraVisible;
    std::vector<occlusion::Box> boxes(static_cast<size_t>(total));
    for (int c = kDynamicRenderers; c < kVisibleListCount; ++c)
    {
        const IndexList& seen = params.cameraOutput->visible[c];
        for (int i = 0; i < seen.size; ++i)
            cameraVisible.push_back(seen.indices[i] + start[c]);
        for (int k = 0; k < params.renderers[c].count; ++k)
            boxes[size_t(start[c] + k)] = SceneCullingDetail::BoxOf(params.renderers[c].bounds[k]);
    }
    // Small result sets stay on the stack.
    int32_t stackResults[124 * 4];
    std::vector<int32_t> heapResults;
    int32_t* results = stackResults;
    // Becomes true at 497 boxes; 496 results fill the stack array exactly.
    if ((4 * total + 15) / 16 > 124)
    {
        heapResults.resize(size_t(total));
        results = heapResults.data();
    }

    params.occlusionQuery->SetOption(params.occlusionQueryOption);
    std::unique_ptr<void, SceneCullingDetail::AlignedFree> block(std::malloc(occlusion::kCasterCullerBlockSize));
    if (block == nullptr)
    {
        CullNodesFrustum(params, output);
        return;
    }
    // Rounds up to a multiple of 16: 0x1008 becomes 0x1010. The owner keeps malloc's address for
    // the free.
    void* aligned = reinterpret_cast<void*>((reinterpret_cast<uintptr_t>(block.get()) + 15) & ~uintptr_t(15));
    const float light[3] = {params.lightDirection.x, params.lightDirection.y, params.lightDirection.z};
    occlusion::ShadowCasterCuller* culler = new (aligned) occlusion::ShadowCasterCuller(*params.occlusionData,
        params.cameraOutput->visibility, light, boxes.data(), total, cameraVisible.data(), int(cameraVisible.size()));

    IndexList& statics = output.visible[kStaticRenderers];
    statics.size = culler->QueryStaticCasters(statics.indices,
        std::min(statics.reservedSize, params.renderers[kStaticRenderers].count));
    const int found = culler->QueryDynamicCasters(results, total);
    // Constructed in raw memory, so it is destroyed by hand before the block is freed on return.
    culler->~ShadowCasterCuller();

    for (int c = kDynamicRenderers; c < kVisibleListCount; ++c)
        output.visible[c].size = 0;
    for (int i = 0; i < found; ++i)
    {
        const int r = results[i];
        // An empty source shares its start with the next one, so both ends are checked. With
        // starts 0, 10, 13 and 13, result 14 is entry 1 of source 4 and result 11 is entry 1 of
        // source 2.
        for (int c = kVisibleListCount - 1; c >= kDynamicRenderers; --c)
        {
            if (start[c] <= r && r - start[c] < params.renderers[c].count)
            {
                IndexList& list = output.visible[c];
                if (list.size < list.reservedSize)
                    list.indices[list.size++] = r - start[c];
                break;
            }
        }
    }
    // The kit keeps whatever may cast; the light's caster volume (the
    // planes the shadow code set) then narrows both lists as the frustum
    // cull would.
    for (int c = 0; c < kVisibleListCount; ++c)
    {
        IndexList& list = output.visible[c];
        int kept = 0;
        for (int i = 0; i < list.size; ++i)
            if (IntersectAABBPlaneBounds(params.renderers[c].bounds[list.indices[i]], params.cullingPlanes, params.cullingPlaneCount))
                list.indices[kept++] = list.indices[i];
        list.size = kept;
        FilterVisibleNodes(list, params.renderers[c].nodes, params.renderers[c].bounds, params);
    }
}

// Stores raw pointers into the scene's arrays, so it has to be called again after nodes or
// intermediate renderers are added or the static block is rebuilt.
void SetSceneCullingSources(const Scene& scene, SceneCullingParameters& params)
{
    params.occlusionData = scene.GetOcclusionData();
    params.occlusionQuery = scene.GetOcclusionQuery();
    const int staticCount = scene.GetStaticNodeCount();
    const SceneNode* nodes = scene.GetNodes().data();
    const AABB* bounds = scene.GetBoundsArray().data();
    params.renderers[kStaticRenderers] = CullingSource{bounds, nodes, staticCount};
    // Index 0 of this source is handle staticCount; SetVisibleNodes adds that offset back.
    params.renderers[kDynamicRenderers] =
        CullingSource{bounds + staticCount, nodes + staticCount, scene.GetDynamicNodeCount()};
    params.renderers[kSceneIntermediate] = CullingSource{
        scene.GetIntermediateBounds().data(), scene.GetIntermediateNodes().data(), int(scene.GetIntermediateNodes().size())};
    // Emptied here, so a caller with nodes for these two sources must set them after this call.
    params.renderers[kCameraIntermediate] = CullingSource{};
    params.renderers[kTreeRenderers] = CullingSource{};
}
