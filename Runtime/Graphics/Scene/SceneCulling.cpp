#include "Runtime/Graphics/Scene/SceneCulling.h"

void CullingOutput::Reserve(const CullingSource sources[kVisibleListCount])
{
    for (int c = 0; c < kVisibleListCount; ++c)
    {
        storage[c].resize(size_t(sources[c].count > 0 ? sources[c].count : 0));
        visible[c].indices = storage[c].data();
        visible[c].size = 0;
        visible[c].reservedSize = int(storage[c].size());
    }
}

bool IsNodeVisible(const SceneNode& node, const AABB& bounds, const SceneCullingParameters& params)
{
    if (node.layer < 0 || node.layer >= 32 || (params.cullingMask & (1u << node.layer)) == 0)
        return false;
    if (node.renderer == nullptr || node.pendingRemoval)
        return false;
    if (node.lodMask != 0)
    {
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
        return distance == 0.0f || SqrMagnitude(bounds.center - params.position) <= distance * distance;
    case kLayerCullPlanar:
    {
        const Plane farPlane(params.cullingPlanes[5].normal, distance);
        return IntersectAABBPlaneBounds(bounds, &farPlane, 1);
    }
    default:
        return true;
    }
}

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
        const int count = std::min(source.count, list.reservedSize);
        for (int k = 0; k < count; ++k)
        {
            if (IntersectAABBPlaneBounds(source.bounds[k], params.cullingPlanes, params.cullingPlaneCount))
                list.indices[list.size++] = k;
        }
        FilterVisibleNodes(list, source.nodes, source.bounds, params);
    }
}

void SetSceneCullingSources(const Scene& scene, SceneCullingParameters& params)
{
    const int staticCount = scene.GetStaticNodeCount();
    const SceneNode* nodes = scene.GetNodes().data();
    const AABB* bounds = scene.GetBoundsArray().data();
    params.renderers[kStaticRenderers] = CullingSource{bounds, nodes, staticCount};
    params.renderers[kDynamicRenderers] =
        CullingSource{bounds + staticCount, nodes + staticCount, scene.GetDynamicNodeCount()};
    params.renderers[kSceneIntermediate] = CullingSource{
        scene.GetIntermediateBounds().data(), scene.GetIntermediateNodes().data(), int(scene.GetIntermediateNodes().size())};
    params.renderers[kCameraIntermediate] = CullingSource{};
    params.renderers[kTreeRenderers] = CullingSource{};
}
