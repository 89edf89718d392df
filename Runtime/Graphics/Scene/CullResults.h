// What one camera render sees: the renderers that passed culling with a copy
// of their transform information, the camera's culled lights and, per
// visible renderer, the indices of the lights that touch it. The camera's
// culling fills it once; its render and the render loops read it.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Lighting/CulledLight.h"
#include "Runtime/Graphics/Scene/SceneCulling.h"

#include <vector>

class BaseRenderer;
class Camera;
class Shader;

struct VisibleNode
{
    Matrix4x4f worldMatrix;
    AABB worldAABB;
    AABB localAABB;
    float invScale = 1.0f;
    int transformType = 0;
    BaseRenderer* renderer = nullptr;
    // The scene renderer's id (0 for draw-mesh renderers, which scripts
    // cannot destroy): checked after the render messages that run scripts.
    int rendererInstanceID = 0;
    float lodFade = 0.0f;
};

// The shadow side of culling: what the light culling reads of the camera.
struct ShadowCullData
{
    float cameraNear = 0.3f;
    float cameraFar = 1000.0f;
    uint32_t cameraCullingMask = ~0u;
    Matrix4x4f worldToClip;
    Vector3f eyePosition{0.0f, 0.0f, 0.0f};
    Vector3f viewDirection{0.0f, 0.0f, 1.0f};
    float projectionNear = 0.3f;
    float shadowDistance = 0.0f;
    bool hasShadowCullingSphere = false;
    Vector3f shadowCullingCenter{0.0f, 0.0f, 0.0f};
    float shadowCullingRadius = 0.0f;

    // The camera's shadowed range, filled once per camera render.
    const Camera* camera = nullptr;
    float fieldOfView = 60.0f;
    bool orthographic = false;
    Matrix4x4f clipToWorld;
    // The world-to-clip matrix the casters are sorted and culled by; the
    // standard projection when the camera's own one is skewed.
    Matrix4x4f shadowCullingMatrix;
    float viewportWidth = 0.0f;
    float viewportHeight = 0.0f;
    float layerCullDistances[32] = {};
    bool layerCullSpherical = false;
    float farPlaneDistance = 0.0f;
    // Left, right, bottom, top, near and far at the shadow distance.
    Plane cullingPlanes[6];
    float shadowCullingRadiusSquared = 0.0f;
    float shadowDistanceRatio = 0.0f;
    const SceneCullingParameters* sceneCullingParameters = nullptr;
    Shader* replacementShader = nullptr;
    int replacementTag = 0;
    bool useReplacementTag = false;
    // Cascades of the light being rendered.
    int cascadeCount = 1;
    float splitDistances[5] = {};
    float splitFractions[5] = {};
    Vector4f splitSpheres[4];
    int resolutionShift = 1;
};

struct CullResults
{
    // Scene handles of the visible scene renderers, in scene order.
    std::vector<SceneHandle> visibleRenderers;
    std::vector<VisibleNode> visibleNodes;
    CulledLightList lights;
    std::vector<int> lightIndices;
    // visibleNodes.size() + 1 offsets into lightIndices.
    std::vector<int> lightIndexOffsets;
    std::vector<int> shadowedLights;
    SceneCullingParameters sceneCullingParameters;
    // The camera's five lists of visible nodes, which a shadow-caster cull
    // with occlusion starts from (sceneCullingParameters.cameraOutput).
    CullingOutput sceneCullingOutput;
    ShadowCullData shadowCullData;
    Shader* replacementShader = nullptr;
    int replacementTag = 0;
    bool replacementHasTag = false;
    bool isValid = false;

    // The light record indices of visible node i.
    const int* NodeLights(size_t node, int& count) const
    {
        if (node + 1 >= lightIndexOffsets.size())
        {
            count = 0;
            return nullptr;
        }
        count = lightIndexOffsets[node + 1] - lightIndexOffsets[node];
        return lightIndices.data() + lightIndexOffsets[node];
    }
};
