/*
 * Works out, for one light, which renderers cast into the camera's shadowed range and with which
 * material slots. SetupShadowCullData turns a camera view into planes and a culling sphere;
 * CullShadowCasters extends those planes towards the light and filters the scene;
 * CollectShadowCasters turns the surviving indices into casters and draw parts;
 * AssignCastersToCascades then narrows their cascade bits. The steps share one ShadowCullData and
 * depend on that order. A point is inside a plane when normal dot point plus distance is positive.
 */
#include "Runtime/Graphics/Camera/ShadowCasters.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

Vector3f Project(const Matrix4x4f& m, const Vector3f& p)
{
    const float x = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 2) * p.z + m.Get(0, 3);
    const float y = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 2) * p.z + m.Get(1, 3);
    const float z = m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 2) * p.z + m.Get(2, 3);
    const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 2) * p.z + m.Get(3, 3);
    const float inv = std::fabs(w) > 1e-20f ? 1.0f / w : 1.0f;
    return Vector3f(x * inv, y * inv, z * inv);
}

Plane NormalisedPlane(const Vector3f& normal, const Vector3f& point)
{
    Vector3f n = normal;
    const float length = Magnitude(n);
    if (length > 1e-7f)
        n = n / length;
    return Plane(n, -Dot(n, point));
}

// A point on the line where two planes meet (the line's direction is the
// cross product of their normals, `u`).
Vector3f PointOnPlaneLine(const Plane& a, const Plane& b, const Vector3f& u)
{
    // Example: the planes x = 2 and y = 3 have distances -2 and -3 and u = (0, 0, 1), so the sum
    // is (2, 0, 0) + (0, 3, 0). Parallel planes have a zero u and give the origin instead of
    // dividing by zero.
    const float uu = Dot(u, u);
    if (uu <= 1e-20f)
        return Vector3f(0.0f, 0.0f, 0.0f);
    return (Cross(b.normal, u) * -a.distance + Cross(u, a.normal) * -b.distance) / uu;
}

// The spot light's frustum planes (near 0.0001, far = range) in world space.
void SpotLightPlanes(const ShadowLight& light, Plane planes[6])
{
    // The light shines along +z but the projection looks down -z, so z is mirrored after
    // world-to-local.
    Matrix4x4f flip;
    flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
    Matrix4x4f view;
    MultiplyMatrices4x4(&flip, &light.worldToLocal, &view);
    const float n = 0.0001f;
    const float f = light.range;
    Matrix4x4f projection;
    projection.SetZero();
    // A 90 degree cone has a cotangent of 1, so a point as far off the axis as it is deep lands on
    // the clip edge. The z terms map depth n to -1 and f to 1.
    projection.Get(0, 0) = light.cotanHalfSpotAngle;
    projection.Get(1, 1) = light.cotanHalfSpotAngle;
    projection.Get(2, 2) = (n + f) / (n - f);
    projection.Get(2, 3) = 2.0f * n * f / (n - f);
    projection.Get(3, 2) = -1.0f;
    Matrix4x4f clip;
    MultiplyMatrices4x4(&projection, &view, &clip);
    ExtractProjectionPlanes(clip, planes);
}
}

Vector3f ShadowLight::Forward() const
{
    return RotateVectorByQuat(rotation, Vector3f(0.0f, 0.0f, 1.0f));
}

// A light without a GameObject or Transform keeps position zero and identity rotation and matrix.
// The screen rectangle is not filled here and stays the whole viewport.
ShadowLight MakeShadowLight(const Light& light)
{
    ShadowLight out;
    out.type = light.GetType();
    const ShadowSettings& shadows = light.GetShadowSettings();
    out.shadowType = shadows.m_Type;
    out.strength = shadows.m_Strength;
    out.bias = shadows.m_Bias;
    out.softness = shadows.m_Softness;
    out.softnessFade = shadows.m_SoftnessFade;
    out.resolution = light.GetShadowResolution();
    out.range = light.GetRange();
    out.cotanHalfSpotAngle = light.GetCotanHalfSpotAngle();
    out.cullingMask = light.GetCullingMask();
    out.worldToLocal.SetIdentity();
    if (GameObject* owner = light.GetGameObjectPtr())
        if (Transform* transform = owner->GetTransformComponent())
        {
            out.position = transform->GetPosition();
            out.rotation = transform->GetRotation();
            out.worldToLocal = transform->GetWorldToLocalMatrixNoScale();
        }
    return out;
}

// Fills only what follows from the view. The camera's culling mask, the replacement shader and
// tag, and the scene culling parameters are read by later steps but not written here; the cascade
// splits and spheres come from RenderShadowMap.
void SetupShadowCullData(const ShadowCullView& view, ShadowCullData& out)
{
    out.viewportWidth = view.viewportWidth;
    out.viewportHeight = view.viewportHeight;
    out.eyePosition = view.eyePosition;
    const float length = Magnitude(view.viewDirection);
    out.viewDirection = length > 0.00001f ? view.viewDirection / length : Vector3f(0.0f, 0.0f, 0.0f);
    out.cameraNear = view.nearClip;
    out.cameraFar = view.farClip;
    out.fieldOfView = view.fieldOfView;
    out.orthographic = view.orthographic;
    out.shadowDistance = std::min(view.shadowDistance, view.farClip);
    out.shadowDistanceRatio = view.farClip > 0.0f ? out.shadowDistance / view.farClip : 0.0f;
    out.worldToClip = view.worldToClip;
    out.shadowCullingMatrix = view.worldToClip;
    InvertMatrix4x4Full(view.worldToClip, out.clipToWorld);

    // A skewed projection (rays through the near corners that miss the far
    // ones) culls with the camera's standard projection instead.
    Vector3f corners[8];
    GetFrustumCorners(out.clipToWorld, corners);
    bool skewed = false;
    if (view.nearClip > 0.0f && !view.orthographic)
        for (int i = 0; i < 4 && !skewed; ++i)
        {
            const Vector3f e = view.eyePosition;
            // Stretching the ray from the eye to a near corner by far / near must land on the
            // matching far corner. A miss of more than a tenth of that corner's distance (0.01 of
            // its square) counts as skewed.
            const Vector3f reach = e + (corners[i] - e) * (view.farClip / view.nearClip);
            if (SqrMagnitude(reach - corners[i + 4]) > 0.01f * SqrMagnitude(corners[i + 4] - e))
                skewed = true;
        }
    if (skewed)
    {
        Matrix4x4f projection;
        if (view.orthographic)
            projection.SetOrtho(-view.orthoSize * view.aspect, view.orthoSize * view.aspect, -view.orthoSize,
                view.orthoSize, view.nearClip, view.farClip);
        else
            projection.SetPerspective(view.fieldOfView, view.aspect, view.nearClip, view.farClip);
        MultiplyMatrices4x4(&projection, &view.worldToCamera, &out.shadowCullingMatrix);
        InvertMatrix4x4Full(out.shadowCullingMatrix, out.clipToWorld);
    }

    // The camera's planes with the far one at the shadow distance.
    ExtractProjectionPlanes(out.shadowCullingMatrix, out.cullingPlanes);
    if (out.viewDirection != Vector3f(0.0f, 0.0f, 0.0f))
    {
        const Vector3f& d = out.viewDirection;
        // A point s units ahead of the eye measures shadowDistance - s here: with a distance of
        // 50, depth 30 gives +20 and depth 60 gives -10.
        out.cullingPlanes[5].normal = d * -1.0f;
        out.cullingPlanes[5].distance = Dot(d, view.eyePosition) + out.shadowDistance;
    }
    // With the rebuilt plane this is the eye's position along the view direction; IsShadowCaster
    // adds a layer's distance to it to place a far plane at that depth.
    out.farPlaneDistance = out.cullingPlanes[5].distance - out.shadowDistance;

    ShadowFadeView fade;
    fade.position = view.eyePosition;
    fade.viewDirection = out.viewDirection;
    fade.fieldOfView = view.fieldOfView;
    fade.farClip = view.farClip;
    fade.shadowDistance = out.shadowDistance;
    fade.shadowProjection = view.shadowProjection;
    out.shadowCullingRadius = 1e15f;
    out.hasShadowCullingSphere = CalculateShadowFadeSphere(fade, out.shadowCullingCenter, out.shadowCullingRadius);
    out.shadowCullingRadiusSquared = out.shadowCullingRadius * out.shadowCullingRadius;

    // Zero means no limit for the layer, so a null table disables them all.
    for (int i = 0; i < 32; ++i)
        out.layerCullDistances[i] = view.layerCullDistances != nullptr ? view.layerCullDistances[i] : 0.0f;
    out.layerCullSpherical = view.layerCullSpherical;
}

// Keeps or moves the camera planes so that casters between the light and the view count as well,
// then adds a plane through each silhouette edge of the four sides. `light` is the shining
// direction for a directional light, otherwise a position. Six planes and four edges give the
// maximum of 10. Edges with the near and far planes are not closed, which only enlarges the
// volume.
int CalculateShadowCasterCullPlanes(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& eye,
    const Vector3f& light, int lightType, const bool excluded[6], Plane out[kMaxCullingPlanes])
{
    (void)eye;
    int count = 0;
    bool stays[6] = {};
    bool passesLight[6] = {};
    for (int i = 0; i < 6; ++i)
    {
        if (excluded[i])
            continue;
        const Plane& plane = planes[i];
        if (lightType == kShadowDirectional)
        {
            // A plane facing away from the light bounds where shadows come from.
            stays[i] = Dot(plane.normal, light) < 0.0f;
            // Example: with light straight down, (0, -1, 0), a floor plane of normal (0, 1, 0)
            // gives -1 and stays, as nothing below it can shadow the view. The ceiling gives +1
            // and is dropped, so casters above still count.
            if (stays[i])
                out[count++] = plane;
            continue;
        }
        const float distance = plane.GetDistanceToPoint(light);
        stays[i] = distance > -0.01f;
        passesLight[i] = distance > -0.01f && distance < 0.01f;
        Plane kept = plane;
        // With the light behind it, the plane slides out until it passes through the light.
        // Example: x >= 0 with the light at x = -5 becomes x >= -5, keeping casters in between.
        if (!stays[i])
            kept.distance = -Dot(plane.normal, light);
        out[count++] = kept;
    }

    // Edges between neighbouring side planes where one plane stays and the
    // other does not close the volume towards the light.
    static const int kEdges[4][2] = {{0, 2}, {2, 1}, {1, 3}, {3, 0}};
    const Vector3f inside = Project(clipToWorld, Vector3f(0.0f, 0.0f, 0.0f));
    for (const auto& edge : kEdges)
    {
        const int a = edge[0];
        const int b = edge[1];
        if (count >= kMaxCullingPlanes)
            break;
        // Two planes that both stay, or both do not, share no silhouette edge. The cascade test
        // excludes all four sides, so it gets no edge planes.
        if (excluded[a] || stays[a] == stays[b] || passesLight[a] || passesLight[b])
            continue;
        const Vector3f u = Cross(planes[a].normal, planes[b].normal);
        const Vector3f point = PointOnPlaneLine(planes[a], planes[b], u);
        Vector3f normal;
        if (lightType == kShadowDirectional)
            normal = Cross(u, light);
        else
        {
            normal = Cross(u, light - point);
            // The light is on the edge line or the planes are parallel, so no plane is defined;
            // skipping it only admits more casters.
            if (Magnitude(normal) < 0.001f)
                continue;
        }
        Plane plane = NormalisedPlane(normal, point);
        if (plane.GetDistanceToPoint(inside) < 0.0f)
            plane = Plane(plane.normal * -1.0f, -plane.distance);
        out[count++] = plane;
    }
    return count;
}

// Flag checks come before geometry. The layer must be in both masks: with a light mask of 0x1 and
// a camera mask of 0x101, a renderer on layer 8 does not cast.
bool IsShadowCaster(const BaseRenderer& renderer, const AABB& bounds, const ShadowLight& light,
    const ShadowCullData& data, bool skipLightmapped)
{
    if (!renderer.GetCastShadows())
        return false;
    if (skipLightmapped && renderer.IsLightmapped())
        return false;
    const int layer = renderer.GetLayer() & 31;
    if (((light.cullingMask & data.cameraCullingMask) & (1u << layer)) == 0)
        return false;
    const float d = data.layerCullDistances[layer];
    if (d == 0.0f)
        return true;
    if (data.layerCullSpherical)
        return SqrMagnitude(bounds.center - data.eyePosition) <= d * d;
    Plane far = data.cullingPlanes[5];
    far.distance = d + data.farPlaneDistance;
    return IntersectAABBPlaneBounds(bounds, &far, 1);
}

// Compacts the caster indices in place, keeping their order. `params` is changed on the way
// (planes, light direction, layer mode), so the camera's own parameters should be copied first.
// The indices refer to the node arrays in `params`, so CollectShadowCasters needs the same one.
void CullShadowCasters(const ShadowLight& light, const ShadowCullData& data, bool skipLightmapped,
    SceneCullingParameters& params, CullingOutput& output)
{
    const bool excluded[6] = {};
    const Vector3f toward = light.type == kShadowDirectional ? light.Forward() : light.position;
    params.cullingPlaneCount = CalculateShadowCasterCullPlanes(data.cullingPlanes, data.clipToWorld, data.eyePosition,
        toward, light.type, excluded, params.cullingPlanes);
    if (light.type == kShadowDirectional)
        params.lightDirection = toward;
    // Layer distances are the caster test's; the volume test takes all.
    params.layerCullMode = kLayerCullNone;
    output.Reserve(params.renderers);
    // With the level's occlusion data a directional light's casters are
    // those that can shadow what the camera's cell sees; other lights, and
    // a camera outside every cell, take the frustum.
    if (light.type == kShadowDirectional && params.useShadowCasterCulling)
        CullShadowCastersOcclusion(params, output);
    else
        CullNodesFrustum(params, output);

    Plane spotPlanes[6];
    if (light.type == kShadowSpot)
        SpotLightPlanes(light, spotPlanes);
    for (int list = 0; list < kVisibleListCount; ++list)
    {
        IndexList& visible = output.visible[list];
        const CullingSource& source = params.renderers[list];
        int kept = 0;
        for (int i = 0; i < visible.size; ++i)
        {
            const int index = visible.indices[i];
            BaseRenderer* renderer = source.nodes[index].renderer;
            if (renderer == nullptr)
                continue;
            const AABB& bounds = source.bounds[index];
            if (!IsShadowCaster(*renderer, bounds, light, data, skipLightmapped))
                continue;
            // The planes above do not know the light's cone or range, so each is tested here.
            if (light.type == kShadowSpot && !IntersectAABBPlaneBounds(bounds, spotPlanes, 6))
                continue;
            if (light.type == kShadowPoint && !IntersectAABBSphere(bounds, light.position, light.range))
                continue;
            visible.indices[kept++] = index;
        }
        visible.size = kept;
    }
}

// Appends without clearing; a caster's parts run from firstPart up to, but not including,
// lastPart. worldAABB points into the culling source's bounds, so that array must outlive the
// casters and not be reallocated. `casterBounds` restarts empty and grows for directional lights
// only.
void CollectShadowCasters(const ShadowLight& light, const ShadowCullData& data, const SceneCullingParameters& params,
    const CullingOutput& output, MinMaxAABB& casterBounds, std::vector<ShadowCaster>& casters,
    std::vector<ShadowCasterPart>& parts)
{
    casterBounds.Init();
    for (int list = 0; list < kVisibleListCount; ++list)
    {
        const IndexList& visible = output.visible[list];
        const CullingSource& source = params.renderers[list];
        for (int i = 0; i < visible.size; ++i)
        {
            const int index = visible.indices[i];
            BaseRenderer* renderer = source.nodes[index].renderer;
            if (renderer == nullptr)
                continue;
            const int first = int(parts.size());
            const int materials = renderer->GetMaterialCount();
            for (int slot = 0; slot < materials; ++slot)
            {
                Material* material = renderer->GetMaterial(slot).Dereference();
                if (material == nullptr)
                    continue;
                Shader* shader = material->GetShaderOrDefault();
                int subShader = -1;
                if (data.replacementShader == nullptr)
                {
                    if (shader != nullptr && shader->GetRuntimeShader() != nullptr)
                        subShader = shader->GetRuntimeShader()->activeSubShader;
                }
                else if (data.useReplacementTag)
                {
                    const Prismol::RuntimeShader* own = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
                    const int value = own != nullptr ? own->FindTag(data.replacementTag, true) : -1;
                    if (value == -1)
                        continue;
                    shader = data.replacementShader;
                    subShader = shader->FindSubShaderWithTag(data.replacementTag, value);
                }
                else
                {
                    shader = data.replacementShader;
                    subShader = 0;
                }
                const Prismol::RuntimeShader* runtime = shader != nullptr ? shader->GetRuntimeShader() : nullptr;
                if (runtime == nullptr || subShader < 0 || subShader >= int(runtime->subShaders.size()))
                    continue;
                // Pass 0 is a valid index; a negative one means the subshader casts no shadow.
                if (runtime->subShaders[size_t(subShader)]->shadowCasterPass < 0)
                    continue;
                ShadowCasterPart part;
                part.subMeshIndex = renderer->GetSubsetIndex(slot);
                part.subShaderIndex = subShader;
                part.shader = shader;
                part.material = material;
                parts.push_back(part);
            }
            if (int(parts.size()) == first)
                continue;
            ShadowCaster caster;
            caster.list = list;
            caster.node = index;
            caster.renderer = renderer;
            caster.worldAABB = &source.bounds[index];
            caster.firstPart = first;
            caster.lastPart = int(parts.size());
            caster.cascadeMask = 1;
            casters.push_back(caster);
            // Casters outside the view are still drawn but do not grow the box from which
            // FitDirectionalCascade sizes the map.
            if (light.type == kShadowDirectional && IntersectAABBPlaneBounds(*caster.worldAABB, data.cullingPlanes, 6))
            {
                casterBounds.Encapsulate(caster.worldAABB->GetMin());
                casterBounds.Encapsulate(caster.worldAABB->GetMax());
            }
        }
    }
}

// Must run after the cascades are fitted, since FitDirectionalCascade writes the spheres tested
// here. After the start bits are only cleared, so one failed test is enough to drop a caster from
// a cascade.
void AssignCastersToCascades(std::vector<ShadowCaster>& casters, const ShadowCullData& data, int cascadeCount,
    const Quaternionf& lightRotation, const Vector3f& lightDirection, int shadowProjection)
{
    if (shadowProjection == 0 && cascadeCount == 1)
        return;
    const uint32_t all = (1u << cascadeCount) - 1u;
    for (ShadowCaster& caster : casters)
        caster.cascadeMask = all;
    if (shadowProjection == 1)
    {
        const Vector3f right = RotateVectorByQuat(lightRotation, Vector3f(1.0f, 0.0f, 0.0f));
        const Vector3f up = RotateVectorByQuat(lightRotation, Vector3f(0.0f, 1.0f, 0.0f));
        for (int c = 0; c < cascadeCount; ++c)
        {
            const Vector4f& sphere = data.splitSpheres[c];
            // w is the squared radius, preset to minus infinity by RenderShadowMap; this form also
            // rejects NaN before the square root.
            if (!(sphere.w >= 0.0f))
                continue;
            const Vector3f centre(sphere.x, sphere.y, sphere.z);
            const float sx = Dot(centre, right);
            const float sy = Dot(centre, up);
            const float sr = std::sqrt(sphere.w);
            for (ShadowCaster& caster : casters)
            {
                // Distance along the light does not change where a shadow lands, so only the two
                // axes across it count. Example: a squared radius of 25 and an extent of 2 give a
                // reach of 7; an offset of (6, 4) squares to 52, above 49, and clears the bit.
                const float cx = Dot(caster.worldAABB->center, right) - sx;
                const float cy = Dot(caster.worldAABB->center, up) - sy;
                const float reach = Magnitude(caster.worldAABB->extent) + sr;
                if (cx * cx + cy * cy > reach * reach)
                    caster.cascadeMask &= ~(1u << c);
            }
        }
    }
    if (cascadeCount < 2)
        return;
    for (int c = 0; c < cascadeCount; ++c)
    {
        Plane slab[6];
        std::copy(data.cullingPlanes, data.cullingPlanes + 6, slab);
        const Vector3f& d = data.viewDirection;
        const float eye = Dot(d, data.eyePosition);
        slab[4] = Plane(d, -(eye + data.splitDistances[c]));
        slab[5] = Plane(d * -1.0f, eye + data.splitDistances[c + 1]);
        // The sides and the outer ends of the first and last cascade stay open. Example: with
        // light along the view direction a middle cascade keeps only its far plane, dropping
        // casters beyond the slice but not those in front.
        const bool excluded[6] = {true, true, true, true, c == 0, c == cascadeCount - 1};
        Plane planes[kMaxCullingPlanes];
        const int count = CalculateShadowCasterCullPlanes(slab, data.clipToWorld, data.eyePosition, lightDirection,
            kShadowDirectional, excluded, planes);
        for (ShadowCaster& caster : casters)
            if (!IntersectAABBPlaneBounds(*caster.worldAABB, planes, count))
                caster.cascadeMask &= ~(1u << c);
    }
}

// Without a fade sphere the plane at the shadow distance decides. Otherwise a box whose centre is
// in the sphere is accepted at once, and only the rest need the costlier box test.
bool IsObjectWithinShadowRange(const ShadowCullData& data, const AABB& bounds)
{
    if (!data.hasShadowCullingSphere)
        return IntersectAABBPlaneBounds(bounds, &data.cullingPlanes[5], 1);
    if (SqrMagnitude(bounds.center - data.shadowCullingCenter) < data.shadowCullingRadiusSquared)
        return true;
    return IntersectAABBSphere(bounds, data.shadowCullingCenter, data.shadowCullingRadius);
}
