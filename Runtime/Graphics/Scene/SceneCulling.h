// Culling of the scene's node tables into lists of visible node indices.
// Five node sources, in this fixed order, each a {bounds, nodes, count}
// triple: the scene's static nodes, its dynamic nodes, the scene's
// intermediate renderers, the camera's own intermediate renderers and the
// renderers the terrain collects for the camera. Every cull ends with the
// same per-node test: layer, renderer present, level of detail, per-layer
// cull distance.
#pragma once

#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "PlatformKit/Occlusion/OcclusionKit.h"

#include <cstdint>
#include <vector>

enum CullingCategory
{
    kStaticRenderers = 0,
    kDynamicRenderers = 1,
    kSceneIntermediate = 2,
    kCameraIntermediate = 3,
    kTreeRenderers = 4,
    kVisibleListCount = 5,
};

enum LayerCullMode
{
    kLayerCullNone = 0,
    kLayerCullPlanar = 1,
    kLayerCullSpherical = 2,
};

enum { kMaxCullingPlanes = 10 };

struct CullingSource
{
    const AABB* bounds = nullptr;
    const SceneNode* nodes = nullptr;
    int count = 0;
};

// Indices into one source; storage holds at least that source's count.
struct IndexList
{
    int* indices = nullptr;
    int size = 0;
    int reservedSize = 0;
};

struct CullingOutput
{
    IndexList visible[kVisibleListCount];
    // Storage for the lists above, sized by Reserve.
    std::vector<int> storage[kVisibleListCount];
    // What the occlusion query saw; its object list is the static list's
    // storage.
    occlusion::Visibility visibility;

    // Sizes each list for its source and empties it.
    void Reserve(const CullingSource sources[kVisibleListCount]);
};

struct SceneCullingParameters
{
    // LOD inputs (read by the LOD group manager).
    Vector3f position{0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float orthoSize = 5.0f;
    bool orthographic = false;
    int pixelHeight = 0;

    // Planes 0-5 are the camera frustum (5 the far plane); further planes
    // are extra clip planes.
    Plane cullingPlanes[kMaxCullingPlanes];
    int cullingPlaneCount = 6;
    uint32_t cullingMask = ~0u;
    float layerCullDistances[32] = {};
    int layerCullMode = kLayerCullPlanar;
    Vector3f lightDirection{0.0f, 0.0f, 0.0f};
    Matrix4x4f worldToClip;
    CullingSource renderers[kVisibleListCount];
    // One byte per LOD group record: the levels drawn for this camera.
    // Null when no group is registered.
    const uint8_t* lodMasks = nullptr;
    int lodMaskCount = 0;
    bool useOcclusionCulling = false;
    bool useShadowCasterCulling = false;
    // The camera's own cull, read by the shadow-caster cull.
    const CullingOutput* cameraOutput = nullptr;
    // The scene's occlusion data and query object (null without data).
    const occlusion::OcclusionData* occlusionData = nullptr;
    occlusion::Query* occlusionQuery = nullptr;
    uint32_t occlusionQueryOption = 0;
    uint32_t occlusionQueryFlags = 0;
    bool useLightOcclusionCulling = false;

    bool forwardLighting = false;
    bool needsPerObjectLights = false;
    bool cullLights = false;
    int renderPath = 1;
};

bool IsNodeVisible(const SceneNode& node, const AABB& bounds, const SceneCullingParameters& params);
// Keeps, in order, the indices whose node passes IsNodeVisible.
void FilterVisibleNodes(IndexList& list, const SceneNode* nodes, const AABB* bounds, const SceneCullingParameters& params);
// Every source's nodes whose bounds are inside the planes, then the node test.
void CullNodesFrustum(const SceneCullingParameters& params, CullingOutput& output);
// The occlusion query's frustum: the extra clip planes (6 on), then the
// world-to-clip matrix and the eye.
void SetupOcclusionFrustum(const SceneCullingParameters& params, occlusion::Frustum& frustum);
// Static nodes from the occlusion query, the other sources against what it
// saw, then the node test. A query that fails (no cell holds the camera)
// turns occlusion off in params, for the shadow casters too, and culls by
// the frustum.
void CullNodesOcclusion(SceneCullingParameters& params, CullingOutput& output);
// The shadow casters of a directional light (params.lightDirection) for the
// camera whose cull is params.cameraOutput; output holds the five lists.
// Without a query object, the frustum cull.
void CullShadowCastersOcclusion(const SceneCullingParameters& params, CullingOutput& output);
// Scene occlusion with a query object: whether a camera at position with
// this cull would use it.
inline bool CanUseOcclusion(const SceneCullingParameters& params)
{
    return params.useOcclusionCulling && params.occlusionQuery != nullptr && params.occlusionData != nullptr;
}

// The scene's static, dynamic and intermediate sources and its occlusion
// data and query object; the camera's own intermediate list and the
// terrain's trees stay empty here.
void SetSceneCullingSources(const Scene& scene, SceneCullingParameters& params);
