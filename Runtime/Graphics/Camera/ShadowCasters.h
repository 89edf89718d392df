// Which renderers take part in one light's shadow: the camera's shadowed
// range, the volume from which casters can throw a shadow into it, the
// casters culled against that volume with their shadow-caster passes, their
// split among a directional light's cascades, and whether a receiver lies in
// the shadowed range.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Graphics/Scene/CullResults.h"
#include "Runtime/Graphics/Scene/SceneCulling.h"

#include <cstdint>
#include <vector>

class BaseRenderer;
class Light;
class Material;
class Shader;

enum ShadowLightType
{
    kShadowSpot = 0,
    kShadowDirectional = 1,
    kShadowPoint = 2,
};

// What the shadow code reads of a light, so that culling runs on plain values.
struct ShadowLight
{
    int type = 1; // 0 spot, 1 directional, 2 point
    int shadowType = 1;
    float strength = 1.0f;
    float bias = 0.05f;
    float softness = 4.0f;
    float softnessFade = 1.0f;
    int resolution = 2;
    float range = 10.0f;
    float cotanHalfSpotAngle = 1.0f;
    uint32_t cullingMask = ~0u;
    Vector3f position{0.0f, 0.0f, 0.0f};
    Quaternionf rotation{0.0f, 0.0f, 0.0f, 1.0f};
    // The light's transform without scale, world to local.
    Matrix4x4f worldToLocal;
    // Screen rectangle of the light as fractions of the viewport.
    float rectWidth = 1.0f;
    float rectHeight = 1.0f;

    // The direction the light shines along: its transform's (0, 0, 1).
    Vector3f Forward() const;
};

ShadowLight MakeShadowLight(const Light& light);

struct ShadowCaster
{
    int list = 0;
    int node = 0;
    BaseRenderer* renderer = nullptr;
    const AABB* worldAABB = nullptr;
    int firstPart = 0;
    int lastPart = 0;
    uint32_t cascadeMask = 1;
};

struct ShadowCasterPart
{
    int subMeshIndex = 0;
    int subShaderIndex = 0;
    Shader* shader = nullptr;
    Material* material = nullptr;
};

// The camera values `SetupShadowCullData` reads.
struct ShadowCullView
{
    Matrix4x4f worldToClip;
    Matrix4x4f worldToCamera;
    Vector3f eyePosition{0.0f, 0.0f, 0.0f};
    Vector3f viewDirection{0.0f, 0.0f, 1.0f};
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float fieldOfView = 60.0f;
    float aspect = 1.0f;
    bool orthographic = false;
    float orthoSize = 5.0f;
    float viewportWidth = 0.0f;
    float viewportHeight = 0.0f;
    float shadowDistance = 0.0f;
    int shadowProjection = 1;
    const float* layerCullDistances = nullptr;
    bool layerCullSpherical = false;
};

void SetupShadowCullData(const ShadowCullView& view, ShadowCullData& out);

// The planes bounding every place from which a caster can throw a shadow into
// the volume of `planes` (left, right, bottom, top, near, far). `excluded`
// leaves planes out. Returns the count (at most 10).
int CalculateShadowCasterCullPlanes(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& eye,
    const Vector3f& lightPositionOrDirection, int lightType, const bool excluded[6], Plane out[kMaxCullingPlanes]);

// Culls the scene's renderers to the light's casters; `output` holds their
// indices per category afterwards.
void CullShadowCasters(const ShadowLight& light, const ShadowCullData& data, bool skipLightmapped,
    SceneCullingParameters& params, CullingOutput& output);
// The caster test of one renderer against the light and the camera's layers.
bool IsShadowCaster(const BaseRenderer& renderer, const AABB& bounds, const ShadowLight& light,
    const ShadowCullData& data, bool skipLightmapped);

void CollectShadowCasters(const ShadowLight& light, const ShadowCullData& data, const SceneCullingParameters& params,
    const CullingOutput& output, MinMaxAABB& casterBounds, std::vector<ShadowCaster>& casters,
    std::vector<ShadowCasterPart>& parts);

void AssignCastersToCascades(std::vector<ShadowCaster>& casters, const ShadowCullData& data, int cascadeCount,
    const Quaternionf& lightRotation, const Vector3f& lightDirection, int shadowProjection);

bool IsObjectWithinShadowRange(const ShadowCullData& data, const AABB& bounds);
