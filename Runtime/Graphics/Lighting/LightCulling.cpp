/*
 * Builds the camera's light list, narrows it for each renderer, ranks the result around an object
 * and writes the chosen lights into shader constants. The stages are joined by index and order:
 * FindAndCullLights puts the main directional light at index 0 and the off-screen lights last,
 * CullLightsForRenderer emits ascending indices, and AssignForwardLights depends on both.
 * ForwardLightBuffer holds pointers into the culled list, so that list must stay unchanged until
 * the Setup functions have read the buffer. The fades worked out during assignment are applied
 * later, in SetupForwardBaseLights.
 */
#include "Runtime/Graphics/Lighting/LightCulling.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LightCullingDetail
{
Vector3f Sub(const Vector3f& a, const Vector3f& b)
{
    return Vector3f(a.x - b.x, a.y - b.y, a.z - b.z);
}

// How far the point lies outside the planes (0 inside).
float FrustumDistance(const Vector3f& p, const Plane* planes, int count)
{
    // The result is the largest single-plane distance, not the true distance to the frustum: a
    // point 3 outside one plane and 4 outside another gives 4, though the corner may be 5 away. It
    // can only underestimate, so a light is kept too long rather than dropped too early. Normals
    // must point inwards and have unit length.
    float distance = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        const float d = Dot(planes[i].normal, p) + planes[i].distance;
        if (d < 0.0f)
            distance = std::max(distance, -d);
    }
    return distance;
}

// Uses the stored colour without linearising it, since the value only ranks lights. A white light
// of intensity 2 gives 2.
float Brightness(const Light& light)
{
    const Vector4f& c = light.GetColor();
    return (0.3f * c.x + 0.59f * c.y + 0.11f * c.z) * light.GetIntensity();
}

// Folds the light's type and bake state into one number that the later tests compare. A light that
// is not actually lightmapped reports 0 whatever mode is set on it.
int EffectiveLightmappingMode(const Light& light)
{
    if (light.GetType() == kLightBakedOnly)
        return 2;
    return light.GetActuallyLightmapped() ? light.GetLightmappingMode() : 0;
}

// Copies the fields that every kind of light shares. The record keeps a plain pointer to the
// light, so it is valid only as long as the light is.
void FillCommon(CulledLight& record, Light& light)
{
    record.light = &light;
    record.lightInstanceID = light.GetInstanceID();
    record.lightmappingMode = EffectiveLightmappingMode(light);
    record.cullingMask = light.GetCullingMask();
    record.hasCookie = light.GetCookie().Dereference() != nullptr;
    record.renderMode = light.GetRenderMode();
    record.type = light.GetType();
}

// The pyramid of a spot light: apex then the four far corners.
void SpotPyramid(const Light& light, Vector3f out[5])
{
    const float r = light.GetRange();
    // Half the spot angle, turned from degrees to radians. A 90 degree spot with range 10 gives t
    // = 1, so the far corners sit at (±10, ±10, 10) in light space. That square encloses the
    // cone's round end, so the pyramid never cuts into the lit volume.
    const float t = std::tan(light.GetSpotAngle() * 0.5f * 3.1415927f / 180.0f);
    Matrix4x4f localToWorld;
    InvertMatrix4x4Affine(light.GetWorldToLocalMatrix(), localToWorld);
    out[0] = light.GetWorldPosition();
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i)
        out[i + 1] = localToWorld.MultiplyPoint3(Vector3f(corners[i][0] * r * t, corners[i][1] * r * t, r));
}

// Fills bounds, plane flags and shadow range for a spot or point light. It can clear
// visibleOnScreen but never sets it, so the caller chooses the starting value first. A hidden
// light still keeps a usable record.
void FillLocalLight(CulledLight& record, Light& light, const ShadowCullData& view, float radius)
{
    FillCommon(record, light);
    const Vector3f centre = light.GetWorldPosition();
    // Places a plane through the eye, so that depthOf returns the signed depth along the view
    // direction, negative behind the camera.
    const float eyeDistance = -Dot(view.viewDirection, view.eyePosition);
    const auto depthOf = [&](const Vector3f& p) { return Dot(view.viewDirection, p) + eyeDistance; };
    const float depth = depthOf(centre);
    // Both planes are moved slightly into the view, so a light that just touches one counts as
    // intersecting it. A near plane of 0.3 is tested as 0.3003.
    const float nearPlane = view.cameraNear * 1.001f;
    const float farPlane = view.cameraFar * 0.999f;
    float minDepth = depth - radius;
    if (light.GetType() == kLightPoint)
    {
        record.bounds.center = centre;
        record.bounds.extent = Vector3f(radius, radius, radius);
        // The plane tests use a sphere 27% larger than the light's. With depth 10 and radius 8 the
        // sphere starts at 2, but the test value is -0.16, so the near flag is set.
        record.intersectsNear = depth - 1.27f * radius <= nearPlane;
        record.intersectsFar = depth + 1.27f * radius >= farPlane;
    }
    else
    {
        Vector3f points[5];
        SpotPyramid(light, points);
        // lo is declared first because hi is initialised from it. The pair starts inverted, so the
        // first point replaces both.
        float lo = std::numeric_limits<float>::infinity(), hi = -lo;
        Vector3f bmin = points[0], bmax = points[0];
        for (const Vector3f& p : points)
        {
            lo = std::min(lo, depthOf(p));
            hi = std::max(hi, depthOf(p));
            bmin = Vector3f(std::min(bmin.x, p.x), std::min(bmin.y, p.y), std::min(bmin.z, p.z));
            bmax = Vector3f(std::max(bmax.x, p.x), std::max(bmax.y, p.y), std::max(bmax.z, p.z));
        }
        // Both values are lower limits for the light's nearest depth, so the larger one is the
        // tighter. For a spot at depth 10 shining away from the camera, lo is 10 while depth -
        // radius is smaller, and 10 is used.
        minDepth = std::max(lo, depth - radius);
        record.intersectsNear = minDepth <= nearPlane;
        record.intersectsFar = hi >= farPlane;
        record.bounds = AABB::FromMinMax(bmin, bmax);
        // The spot starts beyond the far plane, so it is hidden and its screen rectangle emptied.
        if (minDepth > view.cameraFar)
        {
            record.visibleOnScreen = false;
            std::fill(record.screenRect, record.screenRect + 4, 0.0f);
        }
    }
    // The light's nearest point must lie closer than the shadow distance. A shadow distance that
    // does not reach past the camera's near plane turns shadows off for the light.
    record.inShadowRange = minDepth < view.shadowDistance && view.shadowDistance > view.cameraNear;
    if (record.inShadowRange && view.hasShadowCullingSphere)
    {
        // Sphere against sphere, compared as squares to avoid a root. With radii 5 and 20 the
        // centres may be up to 25 apart, tested as 625.
        const Vector3f d = Sub(centre, view.shadowCullingCenter);
        const float sum = radius + view.shadowCullingRadius;
        record.inShadowRange = Dot(d, d) <= sum * sum;
    }
    // A mode 1 light is shown only within shadow range. Beyond it the light is hidden, though its
    // record remains in the list.
    if (record.lightmappingMode == 1 && !record.inShadowRange)
    {
        record.visibleOnScreen = false;
        std::fill(record.screenRect, record.screenRect + 4, 0.0f);
    }
}

// A spot or point light that passed the first distance test. radius is that of a sphere around the
// light's position that encloses its reach, and fade is 1 at full strength.
struct LocalLight
{
    Light* light;
    float radius;
    float fade;
};

using Polygon = std::vector<Vector3f>;

// Cuts a convex polygon by a plane and keeps the side where Dot(normal, p) + distance is not
// negative. Corner order is preserved, and a polygon wholly behind the plane comes back empty.
Polygon ClipPolygon(const Polygon& in, const Vector3f& normal, float distance)
{
    Polygon out;
    for (size_t i = 0; i < in.size(); ++i)
    {
        const Vector3f& a = in[i];
        const Vector3f& b = in[(i + 1) % in.size()];
        const float da = Dot(normal, a) + distance;
        const float db = Dot(normal, b) + distance;
        if (da >= 0.0f)
            out.push_back(a);
        // The edge crosses the plane only when its ends lie on different sides, so da - db cannot
        // be zero here. With da = 3 and db = -1, t is 0.75, three quarters of the way from a to b.
        if ((da >= 0.0f) != (db >= 0.0f))
        {
            const float t = da / (da - db);
            out.push_back(Vector3f(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
        }
    }
    return out;
}
}

// Clips the faces of the light's volume to the near plane, projects what is left and takes its
// bounds. The result is x, y, width, height in units of the screen and is not clamped, so it may
// reach outside 0 to 1. When everything is clipped away the bounds are still infinite and the
// function returns false, so rect must not be used then.
bool ComputeLightScreenRect(const ShadowCullData& view, const CulledLight& record, float rect[4])
{
    using namespace LightCullingDetail;
    const Light& light = *record.light;
    std::vector<Polygon> polygons;
    if (light.GetType() == kLightSpot)
    {
        Vector3f p[5];
        SpotPyramid(light, p);
        // The far square, followed by four triangles that each join the apex to one of its edges.
        polygons.push_back({p[1], p[2], p[3], p[4]});
        for (int i = 0; i < 4; ++i)
            polygons.push_back({p[0], p[1 + i], p[1 + (i + 1) % 4]});
    }
    else if (light.GetType() == kLightPoint)
    {
        const Vector3f c = light.GetWorldPosition();
        const float r = light.GetRange();
        // The bits of i choose the side on each axis: 5 is binary 101, which gives +x, -y, +z.
        // Each row of the face table walks round one side of the cube, so neighbouring entries
        // must differ in exactly one bit.
        auto corner = [&](int i) {
            return Vector3f(c.x + ((i & 1) ? r : -r), c.y + ((i & 2) ? r : -r), c.z + ((i & 4) ? r : -r));
        };
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : faces)
            polygons.push_back({corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3])});
    }
    const Vector3f nearPoint(view.eyePosition.x + view.viewDirection.x * view.projectionNear,
        view.eyePosition.y + view.viewDirection.y * view.projectionNear,
        view.eyePosition.z + view.viewDirection.z * view.projectionNear);
    // Plane through the near point, facing along the view. Clipping the faces alone is enough,
    // because the corners of the cut through a convex volume lie on edges of its faces.
    float distance = -Dot(view.viewDirection, nearPoint);
    // Lowering the distance moves the plane slightly forward, in proportion to its size, so that
    // kept points lie just beyond the near plane instead of exactly on it.
    distance -= 1e-4f * std::fabs(distance);
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Polygon& polygon : polygons)
    {
        for (const Vector3f& p : ClipPolygon(polygon, view.viewDirection, distance))
        {
            const Matrix4x4f& m = view.worldToClip;
            const float x = m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 2) * p.z + m.Get(0, 3);
            const float y = m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 2) * p.z + m.Get(1, 3);
            const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 2) * p.z + m.Get(3, 3);
            // A point with w of zero has no finite projection, and dividing by it would spoil the
            // bounds.
            if (w == 0.0f)
                continue;
            minX = std::min(minX, x / w);
            maxX = std::max(maxX, x / w);
            minY = std::min(minY, y / w);
            maxY = std::max(maxY, y / w);
        }
    }
    // Maps clip space from -1..1 to 0..1. Bounds of -0.5 to 0.5 give a start of 0.25 and a size of
    // 0.5.
    rect[0] = (minX + 1.0f) * 0.5f;
    rect[1] = (minY + 1.0f) * 0.5f;
    rect[2] = (maxX - minX) * 0.5f;
    rect[3] = (maxY - minY) * 0.5f;
    return maxX > minX || maxY > minY;
}

// Rebuilds the list in a fixed order: main directional, other directionals, on-screen spots,
// on-screen points, off-screen spots, off-screen points. The counts in the list mark where each
// group ends, so records must not be reordered afterwards.
void FindAndCullLights(const LightCullingInput& input, CulledLightList& out)
{
    using namespace LightCullingDetail;
    out.Clear();
    // Stands in when no shadow data is given. It must live as long as the view reference that may
    // be bound to it.
    const ShadowCullData defaults{};
    const ShadowCullData& view = input.shadow != nullptr ? *input.shadow : defaults;
    std::vector<Light*> directional;
    std::vector<LocalLight> visible, fading;
    for (Light* light : GetSceneLightList().GetAllLights())
    {
        const int type = light->GetType();
        if (type == kLightBakedOnly)
            continue;
        // A light baked in mode 2 gets no realtime record.
        if (light->GetActuallyLightmapped() && light->GetLightmappingMode() == 2)
            continue;
        // Lights that the camera masks out, that are nearly black or that have no effect are
        // dropped before the costlier geometry tests.
        if ((light->GetCullingMask() & view.cameraCullingMask) == 0 || light->GetIntensity() < 0.01f ||
            !light->HasVisibleEffect())
            continue;
        if (type == kLightDirectional)
        {
            directional.push_back(light);
            continue;
        }
        if (type != kLightSpot && type != kLightPoint)
        {
            ErrorStringObject("Unsupported light type", light->GetInstanceID());
            continue;
        }
        // For a spot, the distance from the apex to the rim of the cone's far end, which exceeds
        // the range. Range 10 at 90 degrees gives about 14.1.
        const float radius = light->GetRange() * (type == kLightSpot ? light->GetInvCosHalfSpotAngle() : 1.0f);
        const float d = FrustumDistance(light->GetWorldPosition(), input.planes, input.planeCount);
        // Within one radius of the frustum the light may reach the view. Between one and two radii
        // it is kept as an off-screen light whose fade falls from 1 to 0: radius 10 at distance 15
        // gives 0.5. Both tests are strict, so a light of zero range enters neither list.
        if (d < radius)
            visible.push_back({light, radius, 1.0f});
        else if (d < 2.0f * radius)
            fading.push_back({light, radius, 1.0f - (d - radius) / radius});
    }

    // The brightest directional light leads (the first of equals).
    int main = -1;
    float best = 0.0f;
    for (size_t i = 0; i < directional.size(); ++i)
    {
        const Light& light = *directional[i];
        float brightness = 0.0f;
        // A light that casts shadows counts 16 times as bright, so a shadowed light of intensity 1
        // beats an unshadowed one of the same colour at 15. Lights set to not important stay at 0,
        // and since best also starts at 0, such a light can never become the main one.
        if (light.GetRenderMode() != kLightRenderNotImportant && EffectiveLightmappingMode(light) != 2)
            brightness = Brightness(light) * (light.GetShadowType() != 0 ? 16.0f : 1.0f);
        if (brightness > best)
        {
            best = brightness;
            main = int(i);
        }
    }
    // Directional lights reach everywhere, so the box is infinite, the rectangle has full width
    // and height, and no shadow distance is tested.
    auto appendDirectional = [&](Light& light) {
        CulledLight record;
        FillCommon(record, light);
        record.inShadowRange = true;
        record.visibleOnScreen = true;
        const float inf = std::numeric_limits<float>::infinity();
        record.bounds.extent = Vector3f(inf, inf, inf);
        record.screenRect[2] = record.screenRect[3] = 1.0f;
        out.lights.push_back(record);
    };
    // The main light has to be appended first, because AssignForwardLights reads it from index 0
    // whenever hasMainLight is set.
    if (main >= 0)
    {
        appendDirectional(*directional[size_t(main)]);
        out.hasMainLight = true;
    }
    for (size_t i = 0; i < directional.size(); ++i)
        if (int(i) != main)
            appendDirectional(*directional[i]);
    // Has to be taken before local lights are appended, while the list holds directionals only.
    out.directionalCount = int(out.lights.size());

    // One pass per type groups spots before points and keeps scene order within each group.
    for (int type : {int(kLightSpot), int(kLightPoint)})
    {
        int count = 0;
        for (const LocalLight& local : visible)
        {
            if (local.light->GetType() != type)
                continue;
            CulledLight record;
            // Set before FillLocalLight, which may clear it again.
            record.visibleOnScreen = true;
            FillLocalLight(record, *local.light, view, local.radius);
            float rect[4];
            // The light passed the frustum distance test but leaves nothing to project, for
            // example because it lies wholly behind the near plane. It joins the off-screen lights
            // at full fade, and the second loop picks it up.
            if (!ComputeLightScreenRect(view, record, rect))
            {
                fading.push_back({local.light, local.radius, 1.0f});
                continue;
            }
            // A sliver with almost no width or height is dropped altogether and does not become an
            // off-screen light.
            if (rect[2] <= 1e-5f || rect[3] <= 1e-5f)
                continue;
            // A light that FillLocalLight has hidden keeps its empty rectangle, yet is still
            // stored and counted in this group.
            if (record.visibleOnScreen)
                std::copy(rect, rect + 4, record.screenRect);
            out.lights.push_back(record);
            ++count;
        }
        (type == kLightSpot ? out.onScreenSpotCount : out.onScreenPointCount) = count;
    }
    // Runs after the on-screen loop because that loop can still add to fading.
    for (int type : {int(kLightSpot), int(kLightPoint)})
    {
        int count = 0;
        for (const LocalLight& local : fading)
        {
            if (local.light->GetType() != type)
                continue;
            CulledLight record;
            FillLocalLight(record, *local.light, view, local.radius);
            // Overrides what FillLocalLight left, so an off-screen light is never drawn as
            // visible.
            record.visibleOnScreen = false;
            std::fill(record.screenRect, record.screenRect + 4, 0.0f);
            record.offScreen = true;
            record.fade = local.fade;
            out.lights.push_back(record);
            ++count;
        }
        (type == kLightSpot ? out.offScreenSpotCount : out.offScreenPointCount) = count;
    }
}

// Appends to out without clearing it. Indices come out in ascending order, which keeps the main
// light first and off-screen lights last for AssignForwardLights. Tests run from cheap to costly:
// masks, world boxes, then the light's exact shape.
void CullLightsForRenderer(const CulledLightList& list, const RendererLightQuery& q, std::vector<int>& out)
{
    using namespace LightCullingDetail;
    for (size_t i = 0; i < list.lights.size(); ++i)
    {
        const CulledLight& record = list.lights[i];
        // An object with baked lighting takes mode 1 lights only when dual lightmaps are on.
        if (q.bakedLit && record.lightmappingMode == 1 && !q.dualLightmaps)
            continue;
        if ((record.cullingMask & q.layerMask) == 0)
            continue;
        if (record.type == kLightDirectional)
        {
            out.push_back(int(i));
            continue;
        }
        const Vector3f d = Sub(record.bounds.center, q.worldAABB.center);
        // Boxes overlap when the centres are closer than the summed extents on all three axes.
        // Boxes that merely touch are rejected.
        if (!(std::fabs(d.x) < record.bounds.extent.x + q.worldAABB.extent.x &&
                std::fabs(d.y) < record.bounds.extent.y + q.worldAABB.extent.y &&
                std::fabs(d.z) < record.bounds.extent.z + q.worldAABB.extent.z))
            continue;
        const Light& light = *record.light;
        if (record.type == kLightSpot)
        {
            // Builds a matrix from the renderer's local space to the spot's clip space. The planes
            // taken from it are then in local space too, so the local box can be tested directly,
            // which is tighter than a world box around a rotated object.
            Matrix4x4f projection;
            projection.SetZero();
            // The near plane scales with the range but never drops below 0.0001: range 100 gives
            // 0.001, range 1 gives the floor.
            const float nearPlane = std::max(light.GetRange() * 1e-5f, 1e-4f);
            const float farPlane = light.GetRange();
            projection.Get(0, 0) = light.GetCotanHalfSpotAngle();
            projection.Get(1, 1) = light.GetCotanHalfSpotAngle();
            projection.Get(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
            projection.Get(2, 3) = 2.0f * farPlane * nearPlane / (nearPlane - farPlane);
            projection.Get(3, 2) = -1.0f;
            Matrix4x4f flip;
            // The projection looks down -z, while the spot shines along +z, so z is mirrored in
            // between.
            flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
            Matrix4x4f a, b, frustum;
            MultiplyMatrices4x4(&projection, &flip, &a);
            MultiplyMatrices4x4(&a, &light.GetWorldToLocalMatrix(), &b);
            MultiplyMatrices4x4(&b, &q.worldMatrix, &frustum);
            Plane planes[6];
            ExtractProjectionPlanes(frustum, planes);
            if (!IntersectAABBPlaneBounds(q.localAABB, planes, 6))
                continue;
            out.push_back(int(i));
            continue;
        }
        // For sprites the overlap of the world boxes is enough.
        if (q.rendererKind == kRendererSprite)
        {
            out.push_back(int(i));
            continue;
        }
        // Moves the light into the renderer's local space without inverting the matrix. The axes
        // carry the scale, so the dot product is the local coordinate times the scale squared. At
        // scale 2 a light 6 units along x gives 12, and 12 * 0.25 = 3. This relies on the scale
        // being uniform.
        const Vector3f t = q.worldMatrix.GetPosition();
        const Vector3f rel = Sub(light.GetWorldPosition(), t);
        const float s2 = q.invScale * q.invScale;
        const Vector3f local(Dot(q.worldMatrix.GetAxisX(), rel) * s2, Dot(q.worldMatrix.GetAxisY(), rel) * s2,
            Dot(q.worldMatrix.GetAxisZ(), rel) * s2);
        const float radius = light.GetRange() * q.invScale;
        const Vector3f lo = q.localAABB.GetMin(), hi = q.localAABB.GetMax();
        float d2 = 0.0f;
        const float p[3] = {local.x, local.y, local.z}, mn[3] = {lo.x, lo.y, lo.z}, mx[3] = {hi.x, hi.y, hi.z};
        for (int k = 0; k < 3; ++k)
        {
            // Distance from the light to the box along one axis, zero when the light is between
            // the two faces. The squares sum to the squared distance to the nearest point of the
            // box.
            const float e = p[k] < mn[k] ? mn[k] - p[k] : (p[k] > mx[k] ? p[k] - mx[k] : 0.0f);
            d2 += e * e;
        }
        if (d2 < radius * radius)
            out.push_back(int(i));
    }
}

// Ranks lights for an object at centre. Unlike CullLightsForRenderer it clears out first. The
// stored index refers to list.lights, not to a position in indices.
void ComputeLightImportance(const CulledLightList& list, const int* indices, int count, const Vector3f& centre,
    std::vector<LightImportance>& out)
{
    using namespace LightCullingDetail;
    out.clear();
    for (int i = 0; i < count; ++i)
    {
        const CulledLight& record = list.lights[size_t(indices[i])];
        const Light& light = *record.light;
        float importance = Brightness(light);
        // Directional lights have no falloff. They get the same shadow factor of 16 that picks the
        // main light, while local lights are weakened by their distance to the object.
        if (record.type == kLightDirectional)
            importance *= light.GetShadowType() != 0 ? 16.0f : 1.0f;
        else
        {
            const Vector3f d = Sub(light.GetWorldPosition(), centre);
            importance *= light.AttenuateDistanceSquared(Dot(d, d));
        }
        // The offset puts the render modes in separate bands, as long as brightness stays far
        // below 1000. AssignForwardLights uses the same 1000 to tell when two neighbours belong to
        // different bands.
        if (record.renderMode == kLightRenderImportant)
            importance += 1000.0f;
        else if (record.renderMode == kLightRenderNotImportant)
            importance -= 1000.0f;
        out.push_back({indices[i], importance});
    }
    // A stable sort keeps equal lights in their incoming order, so ties resolve the same way each
    // time.
    std::stable_sort(out.begin(), out.end(),
        [](const LightImportance& a, const LightImportance& b) { return a.importance > b.importance; });
}

// Adds one light, scaled by weight, to the nine coefficients in sh, which the caller must have
// initialised. Coefficient i of channel ch is at i * 3 + ch.
void AddLightToSphericalHarmonics(const VisibleNode& node, const CulledLight& record, float sh[27], float weight)
{
    using namespace LightCullingDetail;
    const Light& light = *record.light;
    Vector3f d(0.0f, 0.0f, 0.0f);
    float intensity = light.GetIntensity();
    if (record.type == kLightDirectional)
        d = light.GetWorldDirectionToLight();
    else
    {
        const Vector3f v = Sub(light.GetWorldPosition(), node.worldAABB.center);
        const float length = std::sqrt(Dot(v, v));
        // When the light sits at the object's centre no direction exists. d stays zero and only
        // the terms that do not depend on direction contribute.
        if (length > 1e-5f)
            d = Vector3f(v.x / length, v.y / length, v.z / length);
        // invScale is the reciprocal of the object's scale, so this takes the local extents back
        // to world size. A zero invScale is treated as a scale of 1.
        const float inv = node.invScale != 0.0f ? 1.0f / node.invScale : 1.0f;
        const Vector3f e(node.localAABB.extent.x * inv, node.localAABB.extent.y * inv, node.localAABB.extent.z * inv);
        const float e2 = Dot(e, e);
        const float r2 = light.GetRange() * light.GetRange();
        // An object larger than the light's range is lit only in part, so the light is spread over
        // it: range 5 against a half diagonal of 10 leaves 25 / 100 of the intensity.
        if (e2 > r2)
            intensity = intensity * r2 / e2;
        // The distance is taken as at least the object's half diagonal, so a light inside a large
        // object does not light it at full strength.
        intensity *= light.AttenuateDistanceSquared(std::max(Dot(v, v), e2));
    }
    const Vector4f& c = light.GetColor();
    const float colour[3] = {GammaToLinearChannelIfLinear(c.x), GammaToLinearChannelIfLinear(c.y),
        GammaToLinearChannelIfLinear(c.z)};
    const float k = 2.0f * weight * intensity * 2.9567930f;
    // The basis functions in the order constant, y, z, x, xy, yz, z squared, xz, x squared minus y
    // squared. Terms 1, 3, 5 and 7 are negative, and SetSphericalHarmonicsConstants negates the
    // same four, so order and signs must change in both places together.
    const float y[9] = {0.282095f, -0.488603f * d.y, 0.488603f * d.z, -0.488603f * d.x, 1.092548f * d.x * d.y,
        -1.092548f * d.y * d.z, 0.946175f * (d.z * d.z - 1.0f / 3.0f), -1.092548f * d.x * d.z,
        0.546274f * (d.x * d.x - d.y * d.y)};
    for (int i = 0; i < 9; ++i)
        for (int ch = 0; ch < 3; ++ch)
            sh[i * 3 + ch] += colour[ch] * k * y[i];
}

// Appends one block for the object in request.node, which must not be null. Lights are taken in
// order of importance and go to the main slot, the per-pixel list, the four vertex slots or the
// harmonics.
void AssignForwardLights(ForwardLightBuffer& buffer, const CulledLightList& list, const int* indices, int count,
    const ForwardLightRequest& request)
{
    int considered = count;
    if (!request.vertexOnly)
    {
        // The indices ascend and off-screen records come last, so everything from the first
        // off-screen one onwards can be cut. If the third of four indices is off-screen, two are
        // considered. The vertex-only path keeps them and relies on their fade.
        for (int i = 0; i < count; ++i)
            if (list.lights[size_t(indices[i])].offScreen)
            {
                considered = i;
                break;
            }
    }
    std::vector<LightImportance> sorted;
    ComputeLightImportance(list, indices, considered, request.node->worldAABB.center, sorted);
    ObjectLightBlock block;
    // Taken before anything is added, so it points at this object's first light in the shared
    // array.
    block.firstLight = int(buffer.lights.size());
    if (request.vertexOnly)
    {
        // The vertex-only block carries no main light and leaves the harmonics at zero.
        const int k = std::min({request.maxDeviceLights, 8, considered});
        block.vertexLightCount = k;
        for (int i = 0; i < k; ++i)
            buffer.lights.push_back(&list.lights[size_t(sorted[size_t(i)].index)]);
        buffer.blocks.push_back(block);
        return;
    }
    // The mask keeps the shift within 32 bits.
    const uint32_t layerBit = 1u << (request.layer & 31);
    const bool usesProbes = request.probeSH != nullptr;
    // The list's main light takes the slot before ranking, unless the layer mask, a cookie or mode
    // 1 lighting on a probe-lit object without dual lightmaps rules it out.
    if (list.hasMainLight && !list.lights.empty())
    {
        const CulledLight& first = list.lights[0];
        if ((first.cullingMask & layerBit) != 0 && !first.hasCookie &&
            !(usesProbes && !request.dualLightmaps && first.lightmappingMode == 1))
            block.mainLight = &first;
    }
    if (usesProbes)
        for (int i = 0; i < 27; ++i)
            block.sh[i] = request.probeSH[i];
    // Ambient goes into the constant term. The factor is the inverse of c0 in
    // SetSphericalHarmonicsConstants, so an ambient of 0.2 becomes about 0.709 here and 0.2 again
    // in the shader constant.
    for (int ch = 0; ch < 3; ++ch)
        block.sh[ch] += request.ambient[ch] * 3.5449078f;

    std::vector<const CulledLight*> pixel, vertex;
    // Sorted position of the automatic light that used up the pixel budget, or -1 if there is
    // none. Only that light is faded.
    int quota = -1;
    for (int j = 0; j < considered; ++j)
    {
        const int index = sorted[size_t(j)].index;
        const CulledLight& record = list.lights[size_t(index)];
        const bool baked = request.lightmapped && record.lightmappingMode == 0;
        if (index == 0 && block.mainLight != nullptr && !baked)
            continue;
        // The slot is still free, so the most important directional light that qualifies takes it.
        if (block.mainLight == nullptr && record.type == kLightDirectional &&
            record.renderMode != kLightRenderNotImportant && !record.hasCookie && !baked)
        {
            block.mainLight = &record;
            continue;
        }
        bool isPixel = false;
        // Important lights are per-pixel even beyond the budget, though they do use it up.
        // Automatic ones need budget left, and the remaining mode is never per-pixel.
        if (record.renderMode == kLightRenderImportant)
            isPixel = !request.noPixelLights;
        else if (record.renderMode == kLightRenderAuto)
            isPixel = int(pixel.size()) < request.pixelLightBudget && !request.noPixelLights;
        if (isPixel)
        {
            pixel.push_back(&record);
            if (int(pixel.size()) == request.pixelLightBudget && record.renderMode != kLightRenderImportant)
                quota = j;
            continue;
        }
        // A lightmapped object takes no vertex or harmonics lights.
        if (request.lightmapped)
            continue;
        // Vertex slots hold local lights only. Directional lights, and local ones after the
        // fourth, go into the harmonics at full weight.
        if (record.type == kLightDirectional || vertex.size() >= 4)
            AddLightToSphericalHarmonics(*request.node, record, block.sh, 1.0f);
        else
            vertex.push_back(&record);
    }
    const int n = considered;
    auto imp = [&](int i) { return sorted[size_t(i)].importance; };
    const int vertexBefore = int(vertex.size());
    bool dropped = false;
    // The last budgeted light fades out as its importance nears that of the next one, so there is
    // no jump when the two swap places. Importances of 0.9, 0.5 and 0.1 give 0.4 / 0.801, about
    // 0.5. The fade needs a neighbour on both sides and is skipped when they lie in different
    // render mode bands.
    if (quota >= 1 && quota < n - 1 && imp(quota - 1) - imp(quota + 1) < 1000.0f)
    {
        block.pixelFade = std::clamp((imp(quota) - imp(quota + 1)) / (imp(quota - 1) - imp(quota + 1) + 0.001f), 0.0f,
            1.0f);
        if (!request.lightmapped)
        {
            const CulledLight& q = list.lights[size_t(sorted[size_t(quota)].index)];
            // The share the pixel light gives up is added elsewhere: a directional light puts it
            // into the harmonics, a local one is repeated as the first vertex light.
            if (q.type == kLightDirectional)
                AddLightToSphericalHarmonics(*request.node, q, block.sh, 1.0f - block.pixelFade);
            else if (!pixel.empty())
            {
                vertex.insert(vertex.begin(), pixel.back());
                // There are only four vertex slots, so the last and least important entry makes
                // way.
                if (vertex.size() > 4)
                {
                    vertex.pop_back();
                    dropped = true;
                }
            }
        }
    }
    if (!vertex.empty())
    {
        // The repeated light is left out of this count because it is already among the pixel
        // lights. With two pixel lights and four vertex lights, all local, an insertion that drops
        // one gives k = 2 + 4 - 1 - 1 = 4, the sorted position of the last vertex light still
        // held.
        int k = int(pixel.size()) + vertexBefore - 1 - (dropped ? 1 : 0);
        if (k >= 1 && k < n - 1 && imp(k - 1) - imp(k + 1) < 1000.0f)
            block.vertexFade = std::clamp((imp(k) - imp(k + 1)) / (imp(k - 1) - imp(k + 1) + 0.001f), 0.0f, 1.0f);
    }
    block.pixelLightCount = int(pixel.size());
    block.vertexLightCount = int(vertex.size());
    // Pixel lights have to go in before vertex lights, as SetupForwardBaseLights finds the latter
    // by skipping pixelLightCount entries.
    buffer.lights.insert(buffer.lights.end(), pixel.begin(), pixel.end());
    buffer.lights.insert(buffer.lights.end(), vertex.begin(), vertex.end());
    buffer.blocks.push_back(block);
}

namespace LightCullingDetail
{
int VectorIndex(const char* name)
{
    return BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, name);
}

// A negative index is ignored, so a constant without a slot costs nothing.
void SetBuiltinVector(GfxDeviceBase& device, int index, const Vector4f& value)
{
    if (index >= 0)
        device.GetBuiltinParamValues().SetVector(index, value);
}
}

// Repacks the 27 coefficients into seven shader vectors. For each channel, A holds the x, y, z and
// constant terms and B holds xy, yz, z squared and xz. C holds x squared minus y squared for the
// three channels together.
void SetSphericalHarmonicsConstants(GfxDeviceBase& device, const float sh[27])
{
    using namespace LightCullingDetail;
    static const float s = std::sqrt(3.14159265f);
    static const float c0 = 1.0f / (2.0f * s), c1 = std::sqrt(3.0f) / (3.0f * s), cb = std::sqrt(5.0f) / (16.0f * s),
                       c2 = std::sqrt(15.0f) / (8.0f * s);
    // Static, so the names are looked up once, on the first call.
    static const int shA[3] = {VectorIndex("nuvra_SHAr"), VectorIndex("nuvra_SHAg"), VectorIndex("nuvra_SHAb")};
    static const int shB[3] = {VectorIndex("nuvra_SHBr"), VectorIndex("nuvra_SHBg"), VectorIndex("nuvra_SHBb")};
    static const int shC = VectorIndex("nuvra_SHC");
    auto c = [&](int n, int ch) { return sh[n * 3 + ch]; };
    for (int ch = 0; ch < 3; ++ch)
    {
        // The z squared term has the form 3z² - 1. Its constant part is subtracted here in w, and
        // the 3 appears in the B vector below.
        SetBuiltinVector(device, shA[ch], Vector4f(-c1 * c(3, ch), -c1 * c(1, ch), c1 * c(2, ch), c0 * c(0, ch) - cb * c(6, ch)));
        SetBuiltinVector(device, shB[ch], Vector4f(c2 * c(4, ch), -c2 * c(5, ch), 3.0f * cb * c(6, ch), -c2 * c(7, ch)));
    }
    SetBuiltinVector(device, shC, Vector4f(c2 * 0.5f * c(8, 0), c2 * 0.5f * c(8, 1), c2 * 0.5f * c(8, 2), 1.0f));
}

namespace LightCullingDetail
{
void SetLightPositionAndMatrix(GfxDeviceBase& device, const Light& light)
{
    // w tells the two kinds apart: 0 marks a direction towards the light, 1 a position.
    if (light.GetType() == kLightDirectional)
    {
        const Vector3f d = light.GetWorldDirectionToLight();
        device.GetBuiltinParamValues().SetVector(BuiltinShaderParam::kVectorWorldSpaceLightPos0, Vector4f(d.x, d.y, d.z, 0.0f));
    }
    else
    {
        const Vector3f& p = light.GetWorldPosition();
        device.GetBuiltinParamValues().SetVector(BuiltinShaderParam::kVectorWorldSpaceLightPos0, Vector4f(p.x, p.y, p.z, 1.0f));
    }
    Matrix4x4f lightMatrix;
    lightMatrix.SetIdentity();
    light.ComputeLightTextureMatrix(light.GetWorldToLocalMatrix(), lightMatrix);
    device.GetBuiltinParamValues().SetMatrix(BuiltinShaderParam::kMatrixLight0, lightMatrix);
}
}

// Loads the constants for an object's base pass. The block must come from this buffer, since its
// offset is resolved against the buffer's light array.
void SetupForwardBaseLights(GfxDeviceBase& device, const ForwardLightBuffer& buffer, const ObjectLightBlock& block)
{
    using namespace LightCullingDetail;
    SetSphericalHarmonicsConstants(device, block.sh);
    static const int colour0 = VectorIndex("nuvra_LightColor0");
    static const int posX = VectorIndex("nuvra_4LightPosX0"), posY = VectorIndex("nuvra_4LightPosY0"),
                     posZ = VectorIndex("nuvra_4LightPosZ0"), atten = VectorIndex("nuvra_4LightAtten0");
    static const int vertexLightOn = GetKeywordIndex("VERTEXLIGHT_ON");
    const CulledLight* const* lights = buffer.LightsOf(block) + block.pixelLightCount;
    if (block.vertexLightCount > 0)
    {
        float x[4] = {0, 0, 0, 0}, y[4] = {0, 0, 0, 0}, z[4] = {0, 0, 0, 0}, a[4] = {1, 1, 1, 1};
        // Writes all four slots even when fewer are used. Empty ones get a black colour, so values
        // from an earlier object do not show.
        for (int j = 0; j < 4; ++j)
        {
            Vector4f colour(0, 0, 0, 0);
            if (j < block.vertexLightCount)
            {
                const Light& light = *lights[j]->light;
                float m = 2.0f * light.GetIntensity();
                // Slot 0 may hold the light repeated from the pixel list, which gets the share the
                // pixel pass gives up: a pixelFade of 0.7 leaves 0.3 here. Otherwise the last
                // light takes vertexFade, and a single light can be both first and last.
                if (j == 0 && block.pixelFade != 1.0f)
                    m *= 1.0f - block.pixelFade;
                else if (j == block.vertexLightCount - 1)
                    m *= block.vertexFade;
                const Vector4f& c = light.GetColor();
                colour = Vector4f(GammaToLinearChannelIfLinear(c.x) * m, GammaToLinearChannelIfLinear(c.y) * m,
                    GammaToLinearChannelIfLinear(c.z) * m, c.w * m);
                x[j] = light.GetWorldPosition().x;
                y[j] = light.GetWorldPosition().y;
                z[j] = light.GetWorldPosition().z;
                // Falloff relative to the range: range 5 gives 1, range 10 gives 0.25.
                // FindAndCullLights drops lights of zero range, so the division holds.
                a[j] = 25.0f / (light.GetRange() * light.GetRange());
            }
            // The four colours are expected in consecutive slots starting at nuvra_LightColor0.
            SetBuiltinVector(device, colour0 + j, colour);
        }
        SetBuiltinVector(device, posX, Vector4f(x[0], x[1], x[2], x[3]));
        SetBuiltinVector(device, posY, Vector4f(y[0], y[1], y[2], y[3]));
        SetBuiltinVector(device, posZ, Vector4f(z[0], z[1], z[2], z[3]));
        SetBuiltinVector(device, atten, Vector4f(a[0], a[1], a[2], a[3]));
        // The keyword is global and outlasts this object, so both branches set it explicitly.
        GetGlobalKeywords().Enable(vertexLightOn);
    }
    else
        GetGlobalKeywords().Disable(vertexLightOn);
    // Without a main light its colour is set to black, so the previous object's light does not
    // carry over.
    if (block.mainLight != nullptr)
    {
        const Light& light = *block.mainLight->light;
        SetLightPositionAndMatrix(device, light);
        light.SetLightKeyword();
        light.SetLightShaderProperties(1.0f);
    }
    else
        device.GetBuiltinParamValues().SetVector(BuiltinShaderParam::kVectorLightColor0Forward, Vector4f(0, 0, 0, 0));
}

// Loads one light for an additive pass with the same steps as the main light, scaled by
// multiplier.
void SetupForwardAddLight(GfxDeviceBase& device, const CulledLight& record, float multiplier)
{
    const Light& light = *record.light;
    LightCullingDetail::SetLightPositionAndMatrix(device, light);
    light.SetLightKeyword();
    light.SetLightShaderProperties(multiplier);
}

// Appends to out but overwrites outCount, which is the number added by this call. Taking count
// into the minimum keeps the loop inside the sorted list.
void AssignVertexLitLights(std::vector<const CulledLight*>& out, int& outCount, const CulledLightList& list,
    const int* indices, int count, const VisibleNode& node, int maxDeviceLights)
{
    std::vector<LightImportance> sorted;
    ComputeLightImportance(list, indices, count, node.worldAABB.center, sorted);
    outCount = std::min({maxDeviceLights, 8, count});
    for (int i = 0; i < outCount; ++i)
        out.push_back(&list.lights[size_t(sorted[size_t(i)].index)]);
}

void SetupCulledVertexLights(GfxDeviceBase& device, int count, const CulledLight* const* lights)
{
    // The device limit applies again here, whatever count the caller passes. Each light's fade
    // lets off-screen lights weaken gradually with distance.
    const int k = std::min(count, GetGraphicsCaps().maxLights);
    for (int i = 0; i < k; ++i)
        lights[i]->light->SetupVertexLight(i, lights[i]->fade);
    // Runs even when k is 0, so an object without lights still updates the device.
    device.DisableLights(k);
}

// Expects rect as ComputeLightScreenRect writes it. In an 800 by 600 viewport at the origin,
// (0.25, 0.5, 0.5, 0.25) becomes x 200, y 300, width 400, height 150.
void SetLightScissorRect(GfxDeviceBase& device, const float rect[4], const RectInt& viewport)
{
    Rectf r;
    r.x = rect[0] * float(viewport.width) + float(viewport.x);
    r.y = rect[1] * float(viewport.height) + float(viewport.y);
    r.width = rect[2] * float(viewport.width);
    r.height = rect[3] * float(viewport.height);
    // Rounding comes first because the flip works on whole pixels.
    RectInt pixels = RoundRectToPixels(r);
    FlipScreenRectIfNeeded(device, pixels);
    device.SetScissorRect(pixels.x, pixels.y, pixels.width, pixels.height);
}

// Here rect is already in device pixels. It is read only when enable is true.
void SetOrDisableScissor(GfxDeviceBase& device, bool enable, const int rect[4])
{
    if (enable)
        device.SetScissorRect(rect[0], rect[1], rect[2], rect[3]);
    else
        device.DisableScissor();
}
