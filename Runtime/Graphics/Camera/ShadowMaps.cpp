/*
 * Draws the shadow map of one light and blurs a collected screen shadow. RenderShadowMap sizes and
 * allocates a temporary map, gathers the casters through the ShadowCasters functions, then sets up
 * the light's view and projection per map, cascade or cube face and lets RenderShadowCasters draw
 * into it. It also fills the split data in ShadowCullData and the world-to-shadow matrices, which
 * SetCascadedShadowShaderParams can hand to the shaders. Textures come from the temporary pool, so
 * whoever receives one has to release it. Device state is shared by all of this, so the order of
 * the set calls matters.
 */
#include "Runtime/Graphics/Camera/ShadowMaps.h"

#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/LODGroupManager.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Mode 0 fits a cascade tightly to the clipped view slice, mode 1 to the slice's bounding sphere.
// Without quality settings mode 1 is used.
int QualityShadowProjection()
{
    QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr ? quality->GetCurrent().shadowProjection : 1;
}

int QualityShadowCascades()
{
    QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr ? quality->GetCurrent().shadowCascades : 1;
}

int BuiltinVector(const char* name)
{
    return BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, name);
}

// A negative index means the name is not among the built-in vectors, and the value is skipped.
void SetBuiltinVector(GfxDeviceBase& device, int index, const Vector4f& value)
{
    if (index >= 0)
        device.GetBuiltinParamValues().SetVector(index, value);
}

void SetGlobalVector(const char* name, const Vector4f& value)
{
    const int id = FastPropertyName::Intern(name);
    Prismol::GetGlobalProperties().SetVector(id, value.x, value.y, value.z, value.w);
}

// Clip space to texture space: scale 0.5 and offset 0.5 on x, y and z. A
// map the device draws upside down (its render textures flip the
// projection) is read upside down too.
bool g_MapFlipped = false;

// Example: clip -1 becomes -0.5 + 0.5 = 0 and clip 1 becomes 1; flipped, y runs from 1 down to 0.
// Reads g_MapFlipped, so RenderShadowMap has to set that before any shadow matrix is built.
Matrix4x4f TextureSpace()
{
    Matrix4x4f t;
    t.SetIdentity();
    for (int i = 0; i < 3; ++i)
    {
        t.Get(i, i) = 0.5f;
        t.Get(i, 3) = 0.5f;
    }
    if (g_MapFlipped)
        t.Get(1, 1) = -0.5f;
    return t;
}

Matrix4x4f Multiply(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f out;
    MultiplyMatrices4x4(&a, &b, &out);
    return out;
}

// A view looking along +z of the axes from `eye` (view space looks down -z).
Matrix4x4f LightView(const Vector3f& eye, const Vector3f& x, const Vector3f& y, const Vector3f& z)
{
    // The rows are the axes and the last column moves `eye` to the origin. Example: a point 5
    // units along `z` from the eye ends at view z = -5.
    Matrix4x4f view;
    view.SetIdentity();
    const Vector3f rows[3] = {x, y, z * -1.0f};
    for (int r = 0; r < 3; ++r)
    {
        view.Get(r, 0) = rows[r].x;
        view.Get(r, 1) = rows[r].y;
        view.Get(r, 2) = rows[r].z;
        view.Get(r, 3) = -Dot(rows[r], eye);
    }
    return view;
}

// `fitted` stays false when there is nothing to draw; the caller then ignores the matrices.
struct Cascade
{
    bool fitted = false;
    Matrix4x4f view;
    Matrix4x4f projection;
    Matrix4x4f textureSpace;
    float nearPlane = 0.1f;
    float farPlane = 10.0f;
};

// Fits cascade `i` of the directional light to its slice of the view.
Cascade FitDirectionalCascade(ShadowCullData& data, const ShadowLight& light, int i, int cellWidth, int cellHeight,
    const MinMaxAABB& casterBox, const MinMaxAABB& receiverBox, int projectionMode)
{
    Cascade cascade;
    const float n = data.cameraNear;
    const float f = data.cameraFar;
    Vector3f frustum[8];
    GetFrustumCorners(data.clipToWorld, frustum);
    float range = data.shadowDistance;
    if (projectionMode == 1)
    {
        // Finds the depth at which the view's corner rays leave a sphere whose centre is o * range
        // ahead of the eye and whose radius is (1 - o) * range; k is ray length per unit of depth.
        // Example: with o = 0, k = 1.25 and a range of 100 the result is 100 * 1.25 / 1.5625 = 80.
        const float k = Magnitude(frustum[6] - data.eyePosition) / f;
        const float o = CalculateShadowSphereOffset(data.fieldOfView);
        if (k > 0.0f)
            range = range * (o + std::sqrt(o * o + k * k * (1.0f - 2.0f * o))) / (k * k);
    }
    // The share of the near-to-far span that gets shadows: near 1, far 101 and a range of 51 give
    // 0.5. The split fractions are relative to this share, so they are scaled by it below.
    const float q = f > n ? (range - n) / (f - n) : 0.0f;
    if (q <= 0.00001f)
        return cascade;
    const float t0 = q * data.splitFractions[i];
    const float t1 = q * data.splitFractions[i + 1];
    Vector3f slice[8];
    GetFrustumSlice(frustum, t0, t1, slice);
    cascade.nearPlane = n + (f - n) * t0;
    cascade.farPlane = n + (f - n) * t1;

    const Vector3f x = RotateVectorByQuat(light.rotation, Vector3f(1.0f, 0.0f, 0.0f));
    const Vector3f y = RotateVectorByQuat(light.rotation, Vector3f(0.0f, 1.0f, 0.0f));
    const Vector3f z = RotateVectorByQuat(light.rotation, Vector3f(0.0f, 0.0f, 1.0f));

    // The depth range has to hold casters and receivers alike, so both boxes are merged. Neither
    // may be empty; RenderShadowMap makes sure of that before fitting.
    MinMaxAABB both = casterBox;
    both.Encapsulate(receiverBox.min);
    both.Encapsulate(receiverBox.max);
    Vector3f corners[8];
    both.GetCorners(corners);
    float zMin = std::numeric_limits<float>::infinity();
    float zMax = -zMin;
    for (const Vector3f& c : corners)
    {
        zMin = std::min(zMin, Dot(c, z));
        zMax = std::max(zMax, Dot(c, z));
    }

    float xMin, xMax, yMin, yMax;
    if (projectionMode == 0)
    {
        Vector3f clipped[64];
        // Only the part of the slice that can matter for the caster box is measured, which spends
        // the texels on it. No points left means the cascade has nothing to show and stays
        // unfitted.
        const int count = ClipFrustumByBox(slice, z, casterBox, clipped, 64);
        if (count == 0)
        {
            cascade.projection.SetOrtho(-1.0f, 1.0f, -1.0f, 1.0f, 0.1f, 10.0f);
            return cascade;
        }
        xMin = yMin = std::numeric_limits<float>::infinity();
        xMax = yMax = -xMin;
        for (int p = 0; p < count; ++p)
        {
            xMin = std::min(xMin, Dot(clipped[p], x));
            xMax = std::max(xMax, Dot(clipped[p], x));
            yMin = std::min(yMin, Dot(clipped[p], y));
            yMax = std::max(yMax, Dot(clipped[p], y));
        }
        // No real sphere in this mode; the huge squared radius makes ordinary distances count as
        // inside.
        data.splitSpheres[i] = Vector4f(0.0f, 0.0f, 0.0f, 1e18f);
    }
    else
    {
        Vector3f centre;
        float radius;
        // The sphere depends on the slice's shape, not on where the camera looks, so the map's
        // width and texel size hold still while the camera turns. The z range is widened below to
        // contain the whole sphere.
        BoundingSphereOfSlice(slice, centre, radius);
        const float depth = std::fabs(Dot(centre - data.eyePosition, data.viewDirection));
        cascade.farPlane = std::min(depth + radius, data.shadowDistance);
        xMin = Dot(centre, x) - radius;
        xMax = Dot(centre, x) + radius;
        yMin = Dot(centre, y) - radius;
        yMax = Dot(centre, y) + radius;
        zMin = std::min(zMin, Dot(centre, z) - radius);
        zMax = std::max(zMax, Dot(centre, z) + radius);
        data.splitSpheres[i] = Vector4f(centre.x, centre.y, centre.z, radius * radius);
    }
    const float width = std::max(xMax - xMin, 1e-4f);
    const float height = std::max(yMax - yMin, 1e-4f);
    const float depthCentre = (zMin + zMax) * 0.5f;
    const float halfDepth = std::max((zMax - zMin) * 0.5f, 1e-3f);

    // Whole texels along x and y, in double precision, so the map does not
    // crawl as the camera moves.
    Vector3f p = x * ((xMin + xMax) * 0.5f) + y * ((yMin + yMax) * 0.5f) + z * depthCentre;
    // Example: a width of 20 over 1024 texels gives a step of 0.01953125. A centre at 3.01 has a
    // remainder of 0.0021875 and moves back to 3.0078125, which is 154 whole steps. The lower
    // bound of 1 avoids dividing by zero for an empty cell.
    const double stepX = double(width) / double(std::max(cellWidth, 1));
    const double stepY = double(height) / double(std::max(cellHeight, 1));
    const double px = std::fmod(double(Dot(p, x)), stepX);
    const double py = std::fmod(double(Dot(p, y)), stepY);
    p = p - x * float(px) - y * float(py);

    // Example: with a half depth of 10 the eye sits 11 in front of the centre, so the contents lie
    // at depths 1 to 21 between a near plane of 1 and a far plane of 22.
    const Vector3f eye = p - z * (1.1f * halfDepth);
    cascade.view = LightView(eye, x, y, z);
    cascade.nearPlane = 0.1f * halfDepth;
    cascade.farPlane = 2.2f * halfDepth;
    cascade.projection.SetOrtho(-width * 0.5f, width * 0.5f, -height * 0.5f, height * 0.5f, cascade.nearPlane,
        cascade.farPlane);
    cascade.textureSpace = Multiply(TextureSpace(), Multiply(cascade.projection, cascade.view));
    cascade.fitted = true;
    return cascade;
}

// View rotations for the cube faces in the order +x, -x, +y, -y, +z, -z. Each third row is the
// opposite of the face's looking direction, because view space looks down -z: face 0 has (-1, 0,
// 0) and looks along +x.
const float kFaceBasis[6][3][3] = {
    {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}},
    {{0, 0, 1}, {0, -1, 0}, {1, 0, 0}},
    {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
};

const float kClearWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
}

// Point lights use a colour cube map. The others use a native shadow format where the device can
// sample it, else a plain depth texture; spot lights can be denied the native format on their own.
int ShadowMapFormatFor(int lightType)
{
    const GfxCaps& caps = GetGraphicsCaps();
    if (lightType == kShadowPoint)
        return kRTFormatARGB32;
    if (!caps.hasShadowSamplers || (lightType == kShadowSpot && caps.noNativeSpotShadowMaps))
        return kRTFormatDepth;
    return kRTFormatShadowMap;
}

// Groups by material first, then by key, so fewer passes need to be set. Caster and part break
// ties, which makes the order the same on every run although std::sort is not stable.
void SortShadowCasterRecords(std::vector<ShadowCasterSortRecord>& records)
{
    std::sort(records.begin(), records.end(), [](const ShadowCasterSortRecord& a, const ShadowCasterSortRecord& b) {
        const uint64_t ka = (uint64_t(a.material) << 32) | a.key;
        const uint64_t kb = (uint64_t(b.material) << 32) | b.key;
        if (ka != kb)
            return ka < kb;
        if (a.caster != b.caster)
            return a.caster < b.caster;
        return a.part < b.part;
    });
}

// Draws the casters whose mask has this cascade's bit. The target, viewport, view and projection
// must be set beforehand. Both matrices are saved and put back, because drawing a renderer may
// change them and the caller goes on using the light's.
void RenderShadowCasters(int cascade, const std::vector<ShadowCaster>& casters,
    const std::vector<ShadowCasterPart>& parts, const ShadowCullData& data)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    const Matrix4x4f savedView = device->GetViewMatrix();
    const Matrix4x4f savedProjection = device->GetProjectionMatrix();
    device->SetInverseScale(1.0f);

    std::vector<ShadowCasterSortRecord> records;
    records.reserve(parts.size());
    for (size_t c = 0; c < casters.size(); ++c)
    {
        const ShadowCaster& caster = casters[c];
        if ((caster.cascadeMask & (1u << cascade)) == 0)
            continue;
        BaseRenderer& renderer = *caster.renderer;
        const AABB& bounds = renderer.GetWorldAABB();
        const Matrix4x4f& m = data.shadowCullingMatrix;
        const Vector3f& p = bounds.center;
        // Depth comes from the camera's culling matrix, not the light's, and only orders the
        // draws. Values below zero and NaN become 0.
        const float z = m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 2) * p.z + m.Get(2, 3);
        const float w = m.Get(3, 0) * p.x + m.Get(3, 1) * p.y + m.Get(3, 2) * p.z + m.Get(3, 3);
        float d = w != 0.0f ? z / w : 0.0f;
        if (!(d > 0.0f))
            d = 0.0f;
        const uint32_t depth = d > 1.0f ? 16383u : uint32_t(d * 16383.0f);
        // Depth fills bits 0 to 13, transform type bits 14 and 15, and the mesh id the upper 16.
        // Example: depth 0.5, type 1 and mesh 3 give 8191 + 16384 + 196608 = 221183.
        const uint32_t key = depth | (uint32_t(renderer.GetTransformType() & 3) << 14) |
            (uint32_t(renderer.GetMeshInternalID() & 0xFFFF) << 16);
        for (int part = caster.firstPart; part < caster.lastPart; ++part)
        {
            ShadowCasterSortRecord record;
            record.key = key;
            record.material = parts[size_t(part)].material->GetShadowCasterHash();
            record.caster = int(c);
            record.part = part;
            records.push_back(record);
        }
    }
    SortShadowCasterRecords(records);

    const ShadowCasterSortRecord* previous = nullptr;
    const VertexChannelMap* channels = nullptr;
    for (const ShadowCasterSortRecord& record : records)
    {
        const ShadowCaster& caster = casters[size_t(record.caster)];
        const ShadowCasterPart& part = parts[size_t(record.part)];
        BaseRenderer& renderer = *caster.renderer;
        // Sets the pass again only when something other than depth changes; the shift by 14 drops
        // the depth bits. The material pointer is compared as well as the hash, since two
        // materials can share a hash. A failed pass leaves `channels` null, and the draws that
        // follow with the same state are skipped too.
        if (previous == nullptr || (previous->key >> 14) != (record.key >> 14) || previous->material != record.material ||
            parts[size_t(previous->part)].material != part.material ||
            casters[size_t(previous->caster)].renderer->GetStaticBatchMeshID() != renderer.GetStaticBatchMeshID())
            channels = part.material->SetShadowCasterPass(part.shader, part.subShaderIndex);
        previous = &record;
        if (channels == nullptr)
            continue;
        SetWorldMatrixAndTransformType(renderer.GetWorldMatrix(), renderer.GetTransformType());
        renderer.ApplyCustomProperties(*device);
        renderer.Render(part.subMeshIndex, *channels);
    }
    device->SetViewMatrix(savedView.GetPtr());
    device->SetProjectionMatrix(savedProjection);
}

// Passes the matrices of cascades 1 to 3 only; the first one is not set here. `d` needs five
// entries because each cascade's far split is the next one's near split, and each sphere's w is
// its squared radius.
void SetCascadedShadowShaderParams(const Matrix4x4f matrices[4], const float d[5], const Vector4f spheres[4])
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    BuiltinShaderValues& values = device->GetBuiltinParamValues();
    static const char* const kMatrixNames[3] = {"_World2Shadow1", "_World2Shadow2", "_World2Shadow3"};
    for (int i = 0; i < 3; ++i)
    {
        const int index = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Matrices, kMatrixNames[i]);
        if (index >= 0)
            values.SetMatrix(index, matrices[i + 1]);
    }
    SetBuiltinVector(*device, BuiltinVector("_LightSplitsNear"), Vector4f(d[0], d[1], d[2], d[3]));
    SetBuiltinVector(*device, BuiltinVector("_LightSplitsFar"), Vector4f(d[1], d[2], d[3], d[4]));
    static const char* const kSphereNames[4] = {"nuvra_ShadowSplitSpheres0", "nuvra_ShadowSplitSpheres1",
        "nuvra_ShadowSplitSpheres2", "nuvra_ShadowSplitSpheres3"};
    for (int i = 0; i < 4; ++i)
        SetBuiltinVector(*device, BuiltinVector(kSphereNames[i]), spheres[i]);
    SetBuiltinVector(*device, BuiltinVector("nuvra_ShadowSplitSqRadii"),
        Vector4f(spheres[0].w, spheres[1].w, spheres[2].w, spheres[3].w));
}

// Returns a temporary map the caller must release to the pool, or null when there is no shadow to
// draw; a null return has already given back any map it took. `data` receives the cascade count,
// splits and spheres even if a later step fails. Matrices of unused cascades are zeroed, while a
// point light leaves element 0 as it was passed in.
RenderTexture* RenderShadowMap(ShadowCullData& data, const ShadowLight& light, const MinMaxAABB& receiverBounds,
    Matrix4x4f outMatrices[4])
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    if (device == nullptr || pool == nullptr || data.sceneCullingParameters == nullptr || receiverBounds.IsEmpty())
        return nullptr;
    const GfxCaps& caps = GetGraphicsCaps();
    data.resolutionShift = 3 - light.resolution;

    // Cascades: a directional light seen in perspective may split its range;
    // the ES devices always draw one.
    const int renderer = int(device->GetRenderer());
    int cascades = 1;
    if (light.type == kShadowDirectional && !data.orthographic)
    {
        cascades = (renderer == 8 || renderer == 11 || renderer == 12) ? 1 : QualityShadowCascades();
        if (cascades != 2 && cascades != 4)
            cascades = 1;
        CalculateCascadeSplits(data.cameraNear, data.shadowDistance, cascades, data.splitDistances, data.splitFractions);
        // Slots past the last cascade keep growing by a tenth, so the arrays stay increasing.
        // Example: two cascades ending at 100 give 110 and 121.
        for (int i = cascades + 1; i < 5; ++i)
        {
            data.splitDistances[i] = data.splitDistances[i - 1] * 1.1f;
            data.splitFractions[i] = data.splitFractions[i - 1] * 1.1f;
        }
    }
    else
    {
        data.splitDistances[0] = data.cameraNear;
        data.splitDistances[1] = data.shadowDistance;
        data.splitFractions[0] = 0.0f;
        data.splitFractions[1] = 1.0f;
    }
    data.cascadeCount = cascades;
    for (int i = 0; i < 4; ++i)
    {
        // A squared radius of minus infinity marks a sphere as not set: no distance can be inside
        // it, and AssignCastersToCascades skips it.
        data.splitSpheres[i] = Vector4f(0.0f, 0.0f, 0.0f, -std::numeric_limits<float>::infinity());
        if (i >= cascades)
            outMatrices[i].SetZero();
    }

    ShadowMapSizeInput sizeInput;
    sizeInput.lightType = light.type;
    sizeInput.viewWidth = data.viewportWidth;
    sizeInput.viewHeight = data.viewportHeight;
    sizeInput.rectWidth = light.rectWidth;
    sizeInput.rectHeight = light.rectHeight;
    sizeInput.level = light.resolution;
    sizeInput.videoMemoryMB = caps.videoMemoryMB;
    sizeInput.maxTextureSize = caps.maxTextureSize;
    sizeInput.maxCubeMapSize = caps.maxCubeMapSize;
    const int size = CalculateShadowMapSize(sizeInput);

    if (light.type == kShadowPoint && !caps.supportsRenderToCubemap)
        return nullptr;
    const int format = ShadowMapFormatFor(light.type);
    int width = size;
    // Two cascades lie side by side, so half the height keeps their cells square: a size of 2048
    // gives a 2048 by 1024 map with cells of 1024. Four cascades use a 2 by 2 grid of the full
    // square.
    int height = cascades == 2 ? size / 2 : size;
    const int budget = ShadowMemoryBudgetKB(caps.videoMemoryMB, device->GetFrameStats().renderTextureBytes);
    if (!FitShadowMapToBudget(width, height, format, light.type == kShadowPoint, budget))
        return nullptr;

    RenderTexture* map = pool->GetTemporary(width, height, DepthBitsToDepthFormat(16), format,
        light.type == kShadowPoint ? kTempRTCube : 0, kTempRTReadWriteLinear, 1);
    if (map == nullptr)
        return nullptr;
    // Filtering needs the native shadow format, and is then used for shadowType 2 or with
    // screen-space collection, unless the device rules it out.
    const bool bilinear = format == kRTFormatShadowMap &&
        (caps.hasScreenSpaceShadowCollection || light.shadowType == 2) && !caps.noShadowMapFilter;
    map->SetFilterMode(bilinear ? 1 : 0);
    map->ApplySettings();
    if (!map->IsCreated() && !map->Create())
    {
        pool->ReleaseTemporary(map);
        return nullptr;
    }

    // The casters, culled against the volume that can shadow the view.
    SceneCullingParameters params = *data.sceneCullingParameters;
    // The level of detail the camera shows is the one that casts.
    std::vector<uint8_t> lodMasks;
    std::vector<float> lodFades;
    const CameraLODParameters lodCamera{params.position, params.fieldOfView, params.orthoSize, params.orthographic};
    GetLODGroupManager().ComputeLODMasks(lodCamera, lodMasks, lodFades);
    // `params` holds bare pointers to these masks and to the tree arrays below, so the vectors
    // must live, unchanged, until the last caster is drawn.
    params.lodMasks = lodMasks.data();
    params.lodMaskCount = int(lodMasks.size());
    // Trees the terrains drew for this camera cast like any renderer.
    std::vector<SceneNode> treeNodes;
    std::vector<AABB> treeBounds;
    if (ITerrainManager* terrains = GetITerrainManager())
        terrains->CollectTreeRenderers(treeNodes, treeBounds);
    // The pointers are taken after the vectors are filled, since growing them would move their
    // storage. Casters later point into treeBounds for their boxes.
    params.renderers[kTreeRenderers] = CullingSource{treeBounds.data(), treeNodes.data(), int(treeNodes.size())};
    CullingOutput output;
    CullShadowCasters(light, data, false, params, output);
    // Casters are not marked visible here: that would run the renderers'
    // visibility scripts in the middle of the camera's draw, where one that
    // destroys a renderer would pull it from under the loop.
    MinMaxAABB casterBounds;
    std::vector<ShadowCaster> casters;
    std::vector<ShadowCasterPart> parts;
    casters.reserve(64);
    parts.reserve(64);
    CollectShadowCasters(light, data, params, output, casterBounds, casters, parts);
    if (casters.empty())
    {
        pool->ReleaseTemporary(map);
        return nullptr;
    }

    const bool wireframe = device->GetWireframe();
    device->SetWireframe(false);
    // Must come before the first TextureSpace call, or the matrices would read the map the wrong
    // way up.
    g_MapFlipped = map->GetFlipProjection() && !device->GetRenderTargetOriginFlag();
    // Empty when no caster touches the view, though some outside it may still shadow it; the
    // receivers then give the fit a valid box.
    if (casterBounds.IsEmpty())
        casterBounds = receiverBounds;

    static const int biasIndex = BuiltinVector("nuvra_LightShadowBias");
    if (light.type == kShadowSpot)
    {
        RenderTexture::SetActive(map, 0, 0, 0);
        device->SetViewport(0, 0, width, height);
        device->Clear(7, kClearWhite, 1.0f, 0);
        Matrix4x4f flip;
        flip.SetScale(Vector3f(1.0f, 1.0f, -1.0f));
        const Matrix4x4f view = Multiply(flip, light.worldToLocal);
        // A near plane at a fixed share of the range keeps the depth precision even: a range of 10
        // draws from 0.4 to 10.
        const float n = 0.04f * light.range;
        const float f = light.range;
        Matrix4x4f projection;
        projection.SetZero();
        projection.Get(0, 0) = light.cotanHalfSpotAngle;
        projection.Get(1, 1) = light.cotanHalfSpotAngle;
        projection.Get(2, 2) = (n + f) / (n - f);
        projection.Get(2, 3) = 2.0f * n * f / (n - f);
        projection.Get(3, 2) = -1.0f;
        device->SetViewMatrix(view.GetPtr());
        device->SetProjectionMatrix(projection);
        SetBuiltinVector(*device, biasIndex, Vector4f(light.bias, 0.0f, 0.0f, 0.0f));
        SetGlobalVector("_ShadowProjectionParams", Vector4f(0.0f, n, f, 0.0f));
        outMatrices[0] = Multiply(TextureSpace(), Multiply(projection, view));
        RenderShadowCasters(0, casters, parts, data);
    }
    else if (light.type == kShadowDirectional)
    {
        const int columns = cascades == 1 ? 1 : 2;
        const int rows = cascades == 4 ? 2 : 1;
        const int cellWidth = width / columns;
        const int cellHeight = height / rows;
        const int projectionMode = QualityShadowProjection();
        Cascade fitted[4];
        // The cascades are all fitted before any is drawn, because assigning casters needs every
        // split sphere, and fitting writes them.
        for (int i = 0; i < cascades; ++i)
            fitted[i] = FitDirectionalCascade(data, light, i, cellWidth, cellHeight, casterBounds, receiverBounds,
                projectionMode);
        AssignCastersToCascades(casters, data, cascades, light.rotation, light.Forward(), projectionMode);
        RenderTexture::SetActive(map, 0, 0, 0);
        device->SetViewport(0, 0, width, height);
        device->Clear(7, kClearWhite, 1.0f, 0);
        for (int i = 0; i < cascades; ++i)
        {
            const Cascade& cascade = fitted[i];
            if (!cascade.fitted)
            {
                // Nothing is drawn for this cascade, so its cell keeps the cleared values.
                outMatrices[i].SetIdentity();
                continue;
            }
            device->SetProjectionMatrix(cascade.projection);
            device->SetViewMatrix(cascade.view.GetPtr());
            // Reads the device projection, so it has to follow SetProjectionMatrix. In an
            // orthographic projection the (2, 2) term is inverse to the depth span, which turns
            // the bias from world units into map depth.
            SetBuiltinVector(*device, biasIndex,
                Vector4f(-light.bias * device->GetDeviceProjectionMatrix().Get(2, 2), 1.0f, 0.0f, 0.0f));
            SetGlobalVector("_ShadowProjectionParams", Vector4f(0.0f, cascade.nearPlane, cascade.farPlane, 0.0f));
            const int column = i % columns;
            const int row = i / columns;
            // Squeezes 0..1 into the cascade's cell. Example: cascade 3 of 4 is column 1, row 1,
            // so both axes are halved and moved by 0.5, and u = 0.2 becomes 0.6.
            Matrix4x4f cell;
            cell.SetIdentity();
            cell.Get(0, 0) = 1.0f / float(columns);
            cell.Get(1, 1) = 1.0f / float(rows);
            cell.Get(0, 3) = float(column) / float(columns);
            cell.Get(1, 3) = float(row) / float(rows);
            outMatrices[i] = Multiply(cell, cascade.textureSpace);
            // A single cascade leaves a border of one texel at the cleared value.
            const int inset = cascades == 1 ? 1 : 0;
            device->SetViewport(column * cellWidth + inset, row * cellHeight + inset, cellWidth - 2 * inset,
                cellHeight - 2 * inset);
            RenderShadowCasters(i, casters, parts, data);
        }
    }
    else
    {
        SetGlobalVector("_LightPositionRange", Vector4f(light.position.x, light.position.y, light.position.z,
            light.range > 0.0f ? 1.0f / light.range : 0.0f));
        SetBuiltinVector(*device, BuiltinVector("_LightPositionRange"),
            Vector4f(light.position.x, light.position.y, light.position.z, light.range > 0.0f ? 1.0f / light.range : 0.0f));
        // Example: a range of 10 gives planes at 0.01 and 10.1, and a range of 0.5 moves the near
        // plane in to 0.005. The extra hundredth keeps casters at the very edge of the range from
        // being clipped.
        const float n = std::min(0.01f, 0.01f * light.range);
        const float f = 1.01f * light.range;
        Matrix4x4f projection;
        projection.SetPerspective(90.0f, 1.0f, n, f);
        for (int face = 0; face < 6; ++face)
        {
            RenderTexture::SetActive(map, 0, face, 0);
            device->SetViewport(0, 0, width, height);
            device->Clear(7, kClearWhite, 1.0f, 0);
            Matrix4x4f basis;
            basis.SetIdentity();
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    basis.Get(r, c) = kFaceBasis[face][r][c];
            Matrix4x4f translate;
            translate.SetTranslate(light.position * -1.0f);
            const Matrix4x4f view = Multiply(basis, translate);
            device->SetViewMatrix(view.GetPtr());
            device->SetProjectionMatrix(projection);
            SetGlobalVector("_ShadowProjectionParams", Vector4f(0.0f, n, f, 0.0f));
            Plane planes[6];
            const Matrix4x4f clip = Multiply(projection, view);
            ExtractProjectionPlanes(clip, planes);
            // Reuses the mask per face: bit 0 is set anew for each one, and the casters are then
            // drawn as cascade 0. The 0xF limits the test to the four side planes, as the sphere
            // test in CullShadowCasters has already dealt with the range.
            for (ShadowCaster& caster : casters)
                caster.cascadeMask = IntersectAABBPlaneMask(*caster.worldAABB, planes, 0xF) ? 1u : 0u;
            RenderShadowCasters(0, casters, parts, data);
        }
    }
    // Only wireframe is put back. The map stays the active target, with the light's viewport and
    // matrices, so the caller has to set its own before drawing on.
    device->SetWireframe(wireframe);
    return map;
}

namespace
{
// Made on first use and kept; held by reference so a material destroyed
// with the rest of the scene's (a device restart) is made again.
Material* BlurMaterial(const char* resource, PPtr<Material>& slot)
{
    // The built-in shader resource is preferred, with the shader text as a fallback. If neither
    // exists the slot holds null, and the next call tries again.
    if (Material* kept = slot.Dereference())
        return kept;
    Material* made = nullptr;
    Shader* shader = static_cast<Shader*>(GetBuiltinResourceManager().GetResource(ClassID::Shader, resource));
    if (shader != nullptr)
        made = Material::CreateFromShader(shader, 13);
    else if (const char* text = GetBuiltinShaderText(resource))
        made = Material::CreateFromShaderText(text, 13);
    slot = PPtr<Material>(made);
    return made;
}

PPtr<Material> g_BlurMaterial;
PPtr<Material> g_RotatedBlurMaterial;

// Sample positions around the pixel, scaled below by texel size, screen scale and spread.
const float kBlurOffsets[8][2] = {
    {-0.957152f, -0.387798f},
    {-0.799006f, 0.953368f},
    {0.940856f, 0.726248f},
    {0.59923f, -0.8810998f},
    {-0.288248f, -0.8555254f},
    {0.038728f, 0.890072f},
    {0.9541f, -0.130284f},
    {-0.455428f, 0.317178f},
};
}

// Takes over `shadow`: on success it goes back to the pool and the blurred texture replaces it,
// otherwise the same pointer is returned unblurred. The caller must go on with the returned
// texture only, and release that one.
RenderTexture* BlurScreenShadowMap(RenderTexture* shadow, float farClip, float softness, float softnessFade)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    if (shadow == nullptr || device == nullptr || pool == nullptr)
        return shadow;
    const float far = farClip > 0.0f ? farClip : 1.0f;
    SetGlobalVector("nuvra_ShadowBlurParams", Vector4f(0.2f / far, (4.0f / far) * softnessFade, 0.0f, 0.0f));
    shadow->SetFilterMode(0);
    shadow->ApplySettings();
    // The collected shadow is screen-sized; its own size serves even where
    // no camera is current.
    RenderTexture* blurred = pool->GetTemporary(shadow->GetWidth(), shadow->GetHeight(), kDepthFormatNoneRT,
        kRTFormatARGB32, 0, kTempRTReadWriteLinear, 1);
    if (blurred == nullptr)
        return shadow;
    RenderTexture::SetActive(blurred, 0, -1, 0);
    const bool wireframe = device->GetWireframe();
    device->SetWireframe(false);

    // The rotated blur where the device runs it, with a little less spread.
    Material* material = BlurMaterial("Shadow-ScreenBlurRotated.shader", g_RotatedBlurMaterial);
    // The plain blur takes over, with the full softness, when the rotated shader is absent or
    // unsupported.
    float spread = softness * 0.8f;
    if (material == nullptr || material->GetShader() == nullptr || !material->GetShader()->IsSupported())
    {
        material = BlurMaterial("Shadow-ScreenBlur.shader", g_BlurMaterial);
        spread = softness;
    }
    if (material == nullptr)
    {
        device->SetWireframe(wireframe);
        pool->ReleaseTemporary(blurred);
        return shadow;
    }
    float scale = 1.0f;
    if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        scale = ShadowBlurScreenScale(int(manager->GetWindowRect().width), int(manager->GetWindowRect().height));
    static const char* const kOffsetNames[8] = {"_BlurOffsets0", "_BlurOffsets1", "_BlurOffsets2", "_BlurOffsets3",
        "_BlurOffsets4", "_BlurOffsets5", "_BlurOffsets6", "_BlurOffsets7"};
    // Example: softness 4 with the rotated shader gives a spread of 3.2, so at scale 1 the first
    // sample lies about -3.06 texels in x and -1.24 in y.
    for (int i = 0; i < 8; ++i)
        SetGlobalVector(kOffsetNames[i], Vector4f(kBlurOffsets[i][0] * shadow->GetTexelSizeX() * scale * spread,
                                             kBlurOffsets[i][1] * shadow->GetTexelSizeY() * scale * spread, 0.0f, 0.0f));
    static const int mainTex = FastPropertyName::Intern("_MainTex");
    material->SetTexture(mainTex, shadow);

    const Matrix4x4f savedView = device->GetViewMatrix();
    const Matrix4x4f savedProjection = device->GetProjectionMatrix();
    const float magenta[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    device->Clear(1, magenta, 1.0f, 0);
    LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
    // The quad covers 0 to 1 on both axes with texture coordinates equal to its positions, so each
    // pixel reads its own place in `shadow`.
    if (const VertexChannelMap* channels = material->SetPassWithShader(0, material->GetShader(), 0))
    {
        (void)channels;
        device->ImmediateBegin(kPrimitiveQuads);
        device->ImmediateTexCoordAll(0.0f, 0.0f, 0.0f);
        device->ImmediateVertex(0.0f, 0.0f, 0.1f);
        device->ImmediateTexCoordAll(1.0f, 0.0f, 0.0f);
        device->ImmediateVertex(1.0f, 0.0f, 0.1f);
        device->ImmediateTexCoordAll(1.0f, 1.0f, 0.0f);
        device->ImmediateVertex(1.0f, 1.0f, 0.1f);
        device->ImmediateTexCoordAll(0.0f, 1.0f, 0.0f);
        device->ImmediateVertex(0.0f, 1.0f, 0.1f);
        device->ImmediateEnd();
    }
    // Released only now, because the quad above still samples it.
    pool->ReleaseTemporary(shadow);
    device->SetViewMatrix(savedView.GetPtr());
    device->SetProjectionMatrix(savedProjection);
    device->SetWireframe(wireframe);
    return blurred;
}
