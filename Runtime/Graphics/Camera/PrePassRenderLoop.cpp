// The pre-pass lighting path for the opaque list: a base pass writes every
// pre-pass object's normals into a screen-size buffer that shares the
// camera target's depth, and marks the stencil (pre-pass pixels, dynamic
// ones, those past the shadow distance, layers some light leaves out); a
// lighting pass accumulates the lights into a light buffer (directional
// lights as a quad over the screen, point and spot lights as a volume
// around their reach, each with its shadow and cookie, a directional
// light's shadow gathered into screen space first), testing the marks; and
// a final pass draws the objects again, reading the light buffer. The loop
// also makes the depth texture (the forward objects' depth included) and,
// when asked, the depth-normals texture. Objects whose shader has no
// pre-pass subshader go back to the caller, which draws them with the
// forward path.
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/CameraUtil.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Camera/ShaderReplacement.h"
#include "Runtime/Graphics/Camera/ShadowMaps.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Lighting/LightCulling.h"
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Device/RenderStateDescriptions.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshPrimitives.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Textures/BuiltinTextures.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

namespace PrePassRenderLoopDetail
{
enum
{
    kPassPrePassBase = 6,
    kPassPrePassFinal = 7,
};

void SetGlobal(const char* name, const Vector4f& value)
{
    Prismol::GetGlobalProperties().SetVector(FastPropertyName::Intern(name), value.x, value.y, value.z, value.w);
}

void SetGlobalTexture(const char* name, Texture* texture)
{
    Prismol::GetGlobalProperties().SetTexture(FastPropertyName::Intern(name), texture);
}

// A material of a built-in shader, made on first use and kept; made again
// once destroyed with the scene, or when the kept number has come to name
// another object since.
Material* KeptBuiltinMaterial(PPtr<Material>& kept, const char* resource, const char* shaderName)
{
    if (Material* material = kept.Dereference())
        if (material->GetShader() != nullptr && material->GetShader()->GetShaderName() == shaderName)
            return material;
    Material* made = nullptr;
    if (const char* text = GetBuiltinShaderText(resource))
        made = Material::CreateFromShaderText(text, 13);
    kept = PPtr<Material>(made);
    return made;
}

Material* LightingMaterial()
{
    static PPtr<Material> kept;
    return KeptBuiltinMaterial(kept, "Internal-PrePassLighting.shader", "Hidden/Internal-PrePassLighting");
}

Material* CombineDepthNormalsMaterial()
{
    static PPtr<Material> kept;
    return KeptBuiltinMaterial(kept, "Internal-CombineDepthNormals.shader", "Hidden/Internal-CombineDepthNormals");
}

// The depth shader for the forward objects: the one the scripts' shader
// lookup finds, else the built-in text's.
Shader* DepthTextureShader()
{
    if (Shader* found = Shader::Find("Hidden/Camera-DepthTexture"))
        return found;
    static PPtr<Material> kept;
    Material* material = KeptBuiltinMaterial(kept, "Camera-DepthTexture.shader", "Hidden/Camera-DepthTexture");
    return material != nullptr ? material->GetShader() : nullptr;
}

Material* CollectShadowsMaterial()
{
    static PPtr<Material> kept;
    return KeptBuiltinMaterial(kept, "Internal-PrePassCollectShadows.shader", "Hidden/Internal-PrePassCollectShadows");
}

// The volumes point and spot lights are drawn as: built-in meshes, or the
// same shapes made in code and kept when the built-in resources lack them.
// The inner radius is the distance of the nearest face from the centre, for
// a mesh whose corners lie at radius 1.
struct LightVolume
{
    const char* resource;
    const char* primitive;
    float innerRadius;
};

const LightVolume kIcosahedron = {"icosahedron.fbx", "icosahedron", 0.7946544f};
const LightVolume kIcosphere = {"icosphere.fbx", "icosphere", 0.9341723f};
const LightVolume kPyramid = {"pyramid.fbx", "pyramid", 1.0f};

Mesh* LightVolumeMesh(const LightVolume& shape)
{
    if (Mesh* builtin = dynamic_cast<Mesh*>(GetBuiltinResourceManager().GetResource(ClassID::Mesh, shape.resource)))
        return builtin;
    static std::map<std::string, PPtr<Mesh>> made;
    PPtr<Mesh>& kept = made[shape.primitive];
    if (Mesh* mesh = kept.Dereference())
        return mesh;
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    if (mesh == nullptr)
        return nullptr;
    mesh->Reset();
    mesh->SetHideFlags(13);
    if (!BuildPrimitiveMesh(*mesh, shape.primitive))
    {
        DestroyObjectNow(mesh);
        return nullptr;
    }
    mesh->AwakeFromLoad(kAwakeCreatedFromCode);
    kept = PPtr<Mesh>(mesh);
    return mesh;
}

void SetBuiltinVector(GfxDeviceBase& device, const char* name, const Vector4f& value)
{
    const int index = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, name);
    if (index >= 0)
        device.GetBuiltinParamValues().SetVector(index, value);
}

// The shadow fade values at strength 1, written as the lightmap fade and
// the fade centre; answers them.
Vector4f ShadowFadeValues(GfxDeviceBase& device, const ShadowCullData& data)
{
    ShadowFadeView view;
    view.position = data.eyePosition;
    view.viewDirection = data.viewDirection;
    view.fieldOfView = data.fieldOfView;
    view.farClip = data.cameraFar;
    view.shadowDistance = data.shadowDistance;
    QualitySettings* quality = GetQualitySettingsIfExists();
    view.shadowProjection = quality != nullptr ? quality->GetCurrent().shadowProjection : 1;
    Vector4f fade;
    Vector4f centre;
    CalculateShadowFadeParams(view, 1.0f, fade, centre);
    SetBuiltinVector(device, "nuvra_LightmapFade", fade);
    SetBuiltinVector(device, "nuvra_ShadowFadeCenterAndType", centre);
    return fade;
}

// The pre-pass subshader of an object, or -1.
int PrePassSubShader(const RenderObject& object)
{
    Prismol::RuntimeShader* runtime = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
    if (runtime == nullptr)
        return -1;
    int sub = object.subShaderIndex != -1 ? object.subShaderIndex : runtime->bestSubShader[3];
    if (sub < 0 || sub >= int(runtime->subShaders.size()) || (runtime->subShaders[size_t(sub)]->lightModeFlags & 8) == 0)
        return -1;
    return sub;
}

// Stencil bits the base pass marks: every pre-pass pixel, pixels that take
// dynamic light (not lightmapped), pixels past the shadow distance; the low
// four bits stand for layers some light leaves out. Bit 16 marks, for one
// light at a time, the pixels inside its volume.
enum
{
    kStencilPrePass = 128,
    kStencilDynamic = 64,
    kStencilBeyondShadows = 32,
    kStencilVolume = 16,
};

// The layers some light of the scene leaves out, the first four of them
// (in layer order) with stencil bits 3, 2, 1 and 0; further layers get none,
// so no light can leave them out here.
struct LayerStencilTable
{
    uint32_t mask = 0;
    int bits[32];
};

LayerStencilTable BuildLayerStencilTable()
{
    uint32_t common = ~0u;
    for (const Light* light : GetSceneLightList().GetAllLights())
        if (light != nullptr && light->GetCullingMask() != 0)
            common &= light->GetCullingMask();
    LayerStencilTable table;
    table.mask = ~common;
    int next = 3;
    for (int layer = 0; layer < 32; ++layer)
    {
        table.bits[layer] = -1;
        if ((table.mask & (1u << layer)) != 0 && next >= 0)
            table.bits[layer] = next--;
    }
    return table;
}

int LayerStencilBits(const LayerStencilTable& table, int layer)
{
    return layer >= 0 && layer < 32 && table.bits[layer] >= 0 ? 1 << table.bits[layer] : 0;
}

// The stencil bits of the layers a light with this culling mask leaves out.
int ExcludedLayerBits(const LayerStencilTable& table, uint32_t cullingMask)
{
    int bits = 0;
    for (int layer = 0; layer < 32; ++layer)
        if ((cullingMask & (1u << layer)) == 0)
            bits |= LayerStencilBits(table, layer);
    return bits;
}

// 2 for area lights; a light's own mode once it is baked; else 0.
int EffectiveLightmappingMode(const Light& light)
{
    if (light.GetType() == kLightBakedOnly)
        return 2;
    return light.GetActuallyLightmapped() ? light.GetLightmappingMode() : 0;
}

const DeviceStencilState* StencilState(GfxDeviceBase& device, bool enabled, int readMask, int writeMask, int func,
    int pass, int fail, int depthFail)
{
    StencilStateDescription description;
    description.enabled = enabled;
    description.readMask = uint8_t(readMask);
    description.writeMask = uint8_t(writeMask);
    description.frontFunc = description.backFunc = func;
    description.frontPass = description.backPass = pass;
    description.frontFail = description.backFail = fail;
    description.frontDepthFail = description.backDepthFail = depthFail;
    return device.CreateStencilState(description);
}

// Draws every pass of `lightMode` of the pre-pass objects, batched while
// material, shader, subshader and stencil value stay. With `stencil` each
// object writes its value of `stencilValues`.
void DrawPrePassObjects(RenderLoop& loop, const RenderObjectList& objects, const std::vector<int>& subShaders,
    int lightMode, GfxDeviceBase& device, const DeviceStencilState* stencil = nullptr,
    const std::vector<int>* stencilValues = nullptr, const std::vector<int>* harmonicsIndex = nullptr,
    const std::vector<std::array<float, 27>>* harmonics = nullptr)
{
    const CullResults& results = *loop.cullResults;
    RenderLoopBatch batch;
    const Material* lastMaterial = nullptr;
    int lastPass = -1;
    int lastStencil = -1;
    int lastHarmonics = -2;
    int lastLightmap = -2;
    Vector4f lastLightmapST;
    const bool final = lightMode == kPassPrePassFinal;
    const LightmapSettings* lightmaps = final ? GetLightmapSettingsIfExists() : nullptr;
    const VertexChannelMap* channels = nullptr;
    Matrix4x4f identity;
    identity.SetIdentity();
    for (size_t i = 0; i < objects.size(); ++i)
    {
        if (subShaders[i] < 0)
            continue;
        const RenderObject& object = objects[i];
        const VisibleNode& node = results.visibleNodes[size_t(object.nodeIndex)];
        const Prismol::SubShader& sub = *object.shader->GetRuntimeShader()->subShaders[size_t(subShaders[i])];
        for (size_t p = 0; p < sub.passes.size(); ++p)
        {
            if ((sub.passes[p]->lightModeWord >> 16) != lightMode)
                continue;
            const int value = stencilValues != nullptr ? (*stencilValues)[i] : -1;
            const int sh = harmonicsIndex != nullptr ? (*harmonicsIndex)[i] : -1;
            // The final pass reads each object's lightmap; a statically
            // batched renderer's coordinates are baked into its mesh.
            const int lightmap = final ? int(object.lightmapIndex) : -1;
            const Vector4f lightmapST = object.staticBatchId != 0 || !final ? Vector4f(1, 1, 0, 0) :
                                                                             node.renderer->GetLightmapST();
            if (object.material != lastMaterial || int(p) != lastPass || object.staticBatchId == 0 ||
                value != lastStencil || sh != lastHarmonics || lightmap != lastLightmap || !(lightmapST == lastLightmapST))
            {
                batch.Flush();
                if (final)
                    SetupLightmaps(device, lightmaps, lightmap, lightmapST, false);
                lastLightmap = lightmap;
                lastLightmapST = lightmapST;
                if (harmonics != nullptr && sh != lastHarmonics && sh >= 0)
                    SetSphericalHarmonicsConstants(device, (*harmonics)[size_t(sh)].data());
                lastHarmonics = sh;
                SetupLODFade(device, node.lodFade, node.invScale);
                device.SetWorldMatrix(identity.GetPtr());
                channels = object.material->SetPassWithShader(int(p), object.shader, subShaders[i]);
                if (stencil != nullptr)
                    device.SetStencilState(stencil, value);
                lastMaterial = object.material;
                lastPass = int(p);
                lastStencil = value;
            }
            if (channels != nullptr)
                batch.Add(node, object.subsetIndex, *channels);
        }
    }
    batch.Flush();
}

// Sorting layer, sorting order, queue and lightmap up; static batch down;
// material up; near to far; distance-sorting order down.
bool PrePassOrder(const RenderObject& a, const RenderObject& b)
{
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder < b.sortingOrder;
    if (a.queue != b.queue)
        return a.queue < b.queue;
    if (a.lightmapIndex != b.lightmapIndex)
        return a.lightmapIndex < b.lightmapIndex;
    if (a.staticBatchId != b.staticBatchId)
        return a.staticBatchId > b.staticBatchId;
    const int ma = a.material != nullptr ? a.material->GetInstanceID() : 0;
    const int mb = b.material != nullptr ? b.material->GetInstanceID() : 0;
    if (ma != mb)
        return ma < mb;
    if (a.sortDepth != b.sortDepth)
        return a.sortDepth > b.sortDepth;
    return a.distanceSortingOrder > b.distanceSortingOrder;
}

// The collection quad: each corner carries in its normal the corner's point
// on the far plane, in the camera's space without scale, so the shader can
// scale that ray by a pixel's depth over the far plane.
void DrawCollectionQuad(const Camera& camera, GfxDeviceBase& device)
{
    Matrix4x4f worldToCamera;
    worldToCamera.SetIdentity();
    if (GameObject* holder = camera.GetGameObjectPtr())
        if (const Transform* transform = holder->GetTransformComponent())
            worldToCamera = transform->GetWorldToLocalMatrixNoScale();
    static const float kCorners[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    device.ImmediateBegin(kPrimitiveQuads);
    for (const auto& corner : kCorners)
    {
        const Vector3f far = camera.ViewportToWorldPoint(Vector3f(corner[0], corner[1], camera.GetFar()));
        const Vector3f ray = worldToCamera.MultiplyPoint3(far);
        device.ImmediateTexCoordAll(corner[0], corner[1], 0.0f);
        device.ImmediateNormal(ray.x, ray.y, ray.z);
        device.ImmediateVertex(corner[0], corner[1], 0.1f);
    }
    device.ImmediateEnd();
}

bool ShadowsEnabled()
{
    QualitySettings* quality = GetQualitySettingsIfExists();
    return SupportsShadows() && quality != nullptr && quality->GetCurrent().shadows != 0 &&
        quality->GetCurrent().shadowDistance > 0.0f;
}

// A light's shadow for the lighting pass, with the shadow keywords that read
// it selected: a spot or point light's map as drawn; a directional light's
// gathered into a screen-size texture (softened for soft shadows). Null when
// the light draws without shadow.
RenderTexture* PrepareLightShadow(RenderLoop& loop, const CulledLight& culled, const MinMaxAABB& receivers,
    int width, int height)
{
    const Light& light = *culled.light;
    GfxDeviceBase& device = *GetGfxDeviceBase();
    TemporaryRenderTexturePool& pool = *GetTemporaryRenderTexturePool();
    QualitySettings* quality = GetQualitySettingsIfExists();
    ShadowLight shadowLight = MakeShadowLight(light);
    if (quality != nullptr && quality->GetCurrent().shadows == 1 && shadowLight.shadowType > 1)
        shadowLight.shadowType = 1;
    shadowLight.rectWidth = culled.screenRect[2];
    shadowLight.rectHeight = culled.screenRect[3];
    const bool soft = AreSoftShadowsEnabled();
    SetShadowKeywords(shadowLight.type, shadowLight.shadowType, false, soft);
    device.SetViewMatrix(loop.worldToCamera.GetPtr());
    ShadowCullData& data = loop.cullResults->shadowCullData;
    Matrix4x4f worldToShadow[4];
    RenderTexture* map = RenderShadowMap(data, shadowLight, receivers, worldToShadow);
    if (map == nullptr)
    {
        SetNoShadowKeywords();
        return nullptr;
    }
    BindShadowReceiverParams(device, data, light, *map, worldToShadow[0]);
    if (culled.type != kLightDirectional)
        return map;
    // Boundaries past the last cascade close up, so no pixel picks a
    // cascade the map does not hold.
    float splits[5];
    const int cascades = std::min(std::max(data.cascadeCount, 1), 4);
    for (int i = 0; i < 5; ++i)
        splits[i] = data.splitDistances[std::min(i, cascades)];
    SetCascadedShadowShaderParams(worldToShadow, splits, data.splitSpheres);

    // Gather the shadow to screen space over the depth texture.
    Material* collector = CollectShadowsMaterial();
    RenderTexture* collected = collector != nullptr ?
        pool.GetTemporary(width, height, kDepthFormatNoneRT, kRTFormatARGB32, 0, kTempRTReadWriteLinear, 1) :
        nullptr;
    if (collected == nullptr)
    {
        pool.ReleaseTemporary(map);
        SetNoShadowKeywords();
        return nullptr;
    }
    RenderTexture::SetActive(collected, 0, -1, 0);
    const float unshadowed[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    device.Clear(1, unshadowed, 1.0f, 0);
    LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, device);
    static const int mapProperty = FastPropertyName::Intern("_ShadowMapTexture");
    collector->SetTexture(mapProperty, map);
    if (collector->SetPassWithShader(0, collector->GetShader(), 0) != nullptr)
        DrawCollectionQuad(loop.camera, device);
    collector->SetTexture(mapProperty, nullptr);
    pool.ReleaseTemporary(map);
    SetShadowKeywords(shadowLight.type, shadowLight.shadowType, true, soft);
    if (shadowLight.shadowType == 2 && soft)
        collected = BlurScreenShadowMap(collected, loop.camera.GetFar(), shadowLight.softness, shadowLight.softnessFade);
    Prismol::GetGlobalProperties().SetTexture(mapProperty, collected);
    return collected;
}

void DrawFullScreenQuad(GfxDeviceBase& device)
{
    device.ImmediateBegin(kPrimitiveQuads);
    device.ImmediateTexCoordAll(0.0f, 0.0f, 0.0f);
    device.ImmediateVertex(0.0f, 0.0f, 0.1f);
    device.ImmediateTexCoordAll(1.0f, 0.0f, 0.0f);
    device.ImmediateVertex(1.0f, 0.0f, 0.1f);
    device.ImmediateTexCoordAll(1.0f, 1.0f, 0.0f);
    device.ImmediateVertex(1.0f, 1.0f, 0.1f);
    device.ImmediateTexCoordAll(0.0f, 1.0f, 0.0f);
    device.ImmediateVertex(0.0f, 1.0f, 0.1f);
    device.ImmediateEnd();
}
}

bool CanRenderPrePass()
{
    return GetGfxDeviceBase() != nullptr && GetTemporaryRenderTexturePool() != nullptr &&
        GetBuiltinShaderText("Internal-PrePassLighting.shader") != nullptr;
}

void PrePassRenderLoop(RenderLoop& loop, RenderObjectList& objects, RenderObjectList& remainder,
    RenderTexture** collectedShadow)
{
    using namespace PrePassRenderLoopDetail;
    remainder.clear();
    if (collectedShadow != nullptr)
        *collectedShadow = nullptr;
    GfxDeviceBase* device = GetGfxDeviceBase();
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    if (device == nullptr || pool == nullptr || loop.cullResults == nullptr)
    {
        remainder = objects;
        return;
    }
    std::sort(objects.begin(), objects.end(), PrePassOrder);
    std::vector<int> subShaders(objects.size(), -1);
    bool any = false;
    // What receives shadows: every pre-pass object, and the forward ones
    // within the shadow distance that take shadows.
    MinMaxAABB receivers;
    const CullResults& results = *loop.cullResults;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        subShaders[i] = PrePassSubShader(objects[i]);
        const VisibleNode& node = results.visibleNodes[size_t(objects[i].nodeIndex)];
        const bool receives = subShaders[i] >= 0 ||
            (node.renderer != nullptr && node.renderer->GetReceiveShadows() &&
                IsObjectWithinShadowRange(results.shadowCullData, node.worldAABB));
        if (receives)
        {
            receivers.Encapsulate(node.worldAABB.GetMin());
            receivers.Encapsulate(node.worldAABB.GetMax());
        }
        if (subShaders[i] < 0)
            remainder.push_back(objects[i]);
        else
            any = true;
    }
    // Each pre-pass object's stencil mark.
    const LayerStencilTable layers = BuildLayerStencilTable();
    const LightmapSettings* lightmaps = GetLightmapSettingsIfExists();
    const LightProbes* probes = lightmaps != nullptr ? lightmaps->GetLightProbes() : nullptr;
    const bool probesCount = probes != nullptr && probes->GetProbeCount() > 0 && lightmaps->GetLightmapsMode() != 1;
    std::vector<int> stencilValues(objects.size(), 0);
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const VisibleNode& node = results.visibleNodes[size_t(objects[i].nodeIndex)];
        if (subShaders[i] < 0 || node.renderer == nullptr)
            continue;
        const BaseRenderer& renderer = *node.renderer;
        const Renderer* probed = dynamic_cast<const Renderer*>(&renderer);
        int value = kStencilPrePass | kStencilDynamic;
        if (renderer.IsLightmappedForRendering() ||
            (probesCount && renderer.GetRendererType() != kRendererIntermediate && probed != nullptr &&
                probed->GetUseLightProbes()))
            value = kStencilPrePass;
        if (!IsObjectWithinShadowRange(results.shadowCullData, node.worldAABB))
            value |= kStencilBeyondShadows;
        stencilValues[i] = value | LayerStencilBits(layers, renderer.GetLayer());
    }
    const Vector3f pad(0.01f, 0.01f, 0.01f);
    receivers.min = receivers.min - pad;
    receivers.max = receivers.max + pad;
    Camera& camera = loop.camera;
    RenderTexture* target = camera.GetCurrentTargetTexture();
    float ambient[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (const RenderSettings* settings = GetRenderSettings())
        settings->GetAmbientLinear(ambient);
    SetGlobal("nuvra_Ambient", Vector4f(ambient[0], ambient[1], ambient[2], ambient[3]));

    // Base pass: normals into a buffer that shares the camera target's depth.
    // The camera draws this path into its own target texture, whose depth
    // the normals share.
    RenderTexture* normals = nullptr;
    int width = 0;
    int height = 0;
    if (target != nullptr)
    {
        RenderTexture::SetActive(target, 0, -1, 0);
        width = target->GetWidth();
        height = target->GetHeight();
        normals = pool->GetTemporary(width, height, kDepthFormatNoneRT, kRTFormatARGB32, 0, kTempRTReadWriteLinear, 1);
    }
    if (normals == nullptr)
    {
        // Nowhere to gather normals: everything draws forward.
        remainder = objects;
        return;
    }
    AddTempTextureToRelease(loop, normals);
    RenderTexture::SetActive(normals, 0, -1, 0);
    RenderSurfaceHandle colour = normals->GetColorSurface();
    RenderTexture::SetActiveTargets(1, &colour, target->GetDepthSurface(), normals, 0, -1, 0);
    const float clearNormals[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    device->Clear(camera.GetClearFlags() == 4 ? 1u : 7u, clearNormals, 1.0f, 0);
    device->SetViewMatrix(loop.worldToCamera.GetPtr());
    const DeviceStencilState* baseStencil = StencilState(*device, true, 255, 239, 8, 2, 0, 0);
    if (any)
        DrawPrePassObjects(loop, objects, subShaders, kPassPrePassBase, *device, baseStencil, &stencilValues);
    const DeviceStencilState* noStencil = StencilState(*device, false, 255, 255, 8, 0, 0, 0);
    device->SetStencilState(noStencil, 0);
    // What clip space the objects were drawn in, for the lights to find the
    // world position of a pixel again.
    Matrix4x4f clipToWorld;
    {
        Matrix4x4f viewProjection;
        const Matrix4x4f projection = device->GetProjectionMatrix();
        const Matrix4x4f view = device->GetViewMatrix();
        MultiplyMatrices4x4(&projection, &view, &viewProjection);
        if (!InvertMatrix4x4Full(viewProjection, clipToWorld))
            clipToWorld.SetIdentity();
    }

    // The forward objects' depth joins the pre-pass's: all of them when the
    // camera asks for the depth texture, else those that receive the main
    // light's shadow gathered in screen space.
    const GfxCaps& caps = GetGraphicsCaps();
    const bool depthTextures = caps.hasDepthTexture && caps.supportsRenderTextureFormat[kRTFormatDepth];
    RenderObjectList remainderDepth;
    if (depthTextures && !remainder.empty())
    {
        const bool asked = (camera.GetDepthTextureMode() & 1u) != 0;
        const CulledLightList& lights = results.lights;
        const bool mainShadowed = lights.hasMainLight && !lights.lights.empty() && lights.lights[0].light != nullptr &&
            lights.lights[0].type == kLightDirectional && lights.lights[0].light->GetShadowType() != 0;
        if (asked || mainShadowed)
            for (const RenderObject& object : remainder)
            {
                const VisibleNode& node = results.visibleNodes[size_t(object.nodeIndex)];
                const Prismol::RuntimeShader* runtime =
                    object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
                if (asked || (node.renderer != nullptr && node.renderer->GetReceiveShadows() && runtime != nullptr &&
                                 runtime->bestSubShader[2] >= 0))
                    remainderDepth.push_back(object);
            }
    }
    Shader* depthShader = remainderDepth.empty() ? nullptr : DepthTextureShader();
    if (depthShader != nullptr && !depthShader->IsSupported())
        depthShader = nullptr;
    const bool es3 = device->GetRenderer() == kGfxRendererOpenGLES30;
    // ES 3 copies the depth buffer, so the forward objects go in first.
    if (depthShader != nullptr && es3)
        RenderRenderObjectsShaderReplacement(remainderDepth, results.visibleNodes, depthShader, "RenderType");

    // The depth texture: ES 3 copies the depth just drawn; ES 2 draws the
    // pre-pass objects again into a depth texture.
    RenderTexture* depthTexture = nullptr;
    if (depthTextures)
    {
        depthTexture = pool->GetTemporary(width, height, es3 ? target->GetDepthFormat() : DepthBitsToDepthFormat(24),
            kRTFormatDepth, 0, kTempRTReadWriteLinear, 1);
        if (depthTexture != nullptr && (depthTexture->IsCreated() || depthTexture->Create()))
        {
            AddTempTextureToRelease(loop, depthTexture);
            depthTexture->SetFilterMode(0);
            if (es3)
                device->ResolveDepthIntoTexture(depthTexture->GetColorSurface(), depthTexture->GetDepthSurface());
            else
            {
                RenderTexture::SetActive(depthTexture, 0, -1, 0);
                const float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
                device->Clear(7, white, 1.0f, 0);
                device->SetViewMatrix(loop.worldToCamera.GetPtr());
                if (any)
                    DrawPrePassObjects(loop, objects, subShaders, kPassPrePassBase, *device);
                if (depthShader != nullptr)
                    RenderRenderObjectsShaderReplacement(remainderDepth, results.visibleNodes, depthShader, "RenderType");
            }
            SetGlobalTexture("_CameraDepthTexture", depthTexture);
            SetGlobal("_CameraDepthTexture_TexelSize",
                Vector4f(1.0f / float(width), 1.0f / float(height), float(width), float(height)));
        }
        else
            depthTexture = nullptr;
    }

    // Lighting pass: every light on screen. An HDR camera's buffer is in the
    // device's HDR format, cleared to black, each light added; otherwise it
    // is cleared to white and each light multiplied in as 2^-light.
    const bool hdr = camera.CalculateUsingHDR();
    const int lightFormat = hdr ? device->GetDefaultHDRRenderTextureFormat() : int(kRTFormatARGB32);
    const float noLight[4] = {hdr ? 0.0f : 1.0f, hdr ? 0.0f : 1.0f, hdr ? 0.0f : 1.0f, hdr ? 0.0f : 1.0f};
    RenderTexture* lightBuffer = nullptr;
    Material* lighting = LightingMaterial();
    const bool wireframe = device->GetWireframe();
    device->SetWireframe(false);
    if (lighting != nullptr)
    {
        SetGlobalTexture("_CameraNormalsTexture", normals);
        const Matrix4x4f savedView = device->GetViewMatrix();
        const Matrix4x4f savedProjection = device->GetProjectionMatrix();
        // The main light (the first record, when there is one) comes last.
        const CulledLightList& list = loop.cullResults->lights;
        const bool shadowsOn = ShadowsEnabled() && depthTexture != nullptr && !receivers.IsEmpty();
        // The fade over the shadow distance, at full strength: the real-time
        // light's fade into the far lightmap, and the shadows' fade.
        const Vector4f fade = ShadowFadeValues(*device, loop.cullResults->shadowCullData);
        // The light buffer draws over the normals' depth and stencil marks.
        const auto bindLightBuffer = [&] {
            RenderTexture::SetActive(lightBuffer, 0, -1, 0);
            RenderSurfaceHandle lightColour = lightBuffer->GetColorSurface();
            RenderTexture::SetActiveTargets(1, &lightColour, target->GetDepthSurface(), lightBuffer, 0, -1, 0);
        };
        const int lightmapsMode = lightmaps != nullptr ? lightmaps->GetLightmapsMode() : 0;
        std::vector<size_t> order;
        for (size_t i = list.hasMainLight ? 1 : 0; i < list.lights.size(); ++i)
            order.push_back(i);
        if (list.hasMainLight && !list.lights.empty())
            order.push_back(0);
        for (size_t index : order)
        {
            const CulledLight& culled = list.lights[index];
            if (culled.light == nullptr || !culled.visibleOnScreen)
                continue;
            // Spot and point lights need each pixel's position.
            const bool local = culled.type != kLightDirectional;
            if (local && depthTexture == nullptr)
                continue;
            if (lightBuffer == nullptr)
            {
                lightBuffer = pool->GetTemporary(width, height, kDepthFormatNoneRT, lightFormat, 0,
                    kTempRTReadWriteLinear, 1);
                if (lightBuffer == nullptr)
                    break;
                AddTempTextureToRelease(loop, lightBuffer);
                bindLightBuffer();
                device->Clear(1, noLight, 1.0f, 0);
                LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
            }
            const Light& light = *culled.light;
            RenderTexture* shadow = nullptr;
            if (shadowsOn && light.GetShadowType() != 0)
            {
                shadow = PrepareLightShadow(loop, culled, receivers, width, height);
                bindLightBuffer();
                LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
            }
            else
                SetNoShadowKeywords();
            // Each light goes into the buffer at twice its final colour; a
            // final pass scales it to its own lighting.
            const Vector4f c = light.GetFinalColor();
            SetGlobal("_LightColor", Vector4f(c.x * 2.0f, c.y * 2.0f, c.z * 2.0f, c.w * 2.0f));
            const Vector3f toLight = light.GetWorldDirectionToLight();
            SetGlobal("_LightDir", Vector4f(-toLight.x, -toLight.y, -toLight.z, 0.0f));
            const Vector3f position = light.GetWorldPosition();
            const float range = light.GetRange() > 0.0f ? light.GetRange() : 1.0f;
            SetGlobal("_LightPos", Vector4f(position.x, position.y, position.z, 1.0f / (range * range)));
            // The cookie: the light's own, or the scene's spot cookie for a
            // spot light without one; a point light's cube cookie is not
            // drawn here.
            Texture* cookie = light.GetCookie().Dereference();
            if (cookie == nullptr && culled.type == kLightSpot)
                if (const RenderSettings* settings = GetRenderSettings())
                    cookie = settings->GetSpotCookie();
            // A point light's cookie is a cube map.
            const bool cubeCookie = culled.type == kLightPoint && cookie != nullptr && cookie->GetDimension() == kTexDimCube;
            if (culled.type == kLightPoint && !cubeCookie)
                cookie = nullptr;
            if (cubeCookie)
                EnableGlobalKeyword("POINT_COOKIE");
            else
                DisableGlobalKeyword("POINT_COOKIE");
            SetGlobalTexture("_LightTexture0", cookie);
            // Point and spot lights fade over their range along the
            // engine's attenuation curve, looked up at the squared distance.
            CreateBuiltinTextures();
            SetGlobalTexture("_LightTextureB0", BuiltinAttenuationTexture());
            Matrix4x4f lightMatrix;
            lightMatrix.SetIdentity();
            light.ComputeLightTextureMatrix(light.GetWorldToLocalMatrix(), lightMatrix);
            device->GetBuiltinParamValues().SetMatrix(BuiltinShaderParam::kMatrixLight0, lightMatrix);
            // x: 0 directional, 1 point, 2 spot; y: cosine of half the spot
            // angle; z: 1 with a cookie.
            const float halfAngle = light.GetSpotAngle() * 0.5f * 3.1415927f / 180.0f;
            SetGlobal("_LightKind", Vector4f(local ? (culled.type == kLightSpot ? 2.0f : 1.0f) : 0.0f,
                std::cos(halfAngle), cookie != nullptr ? 1.0f : 0.0f, 0.0f));
            static const char* const kRows[4] = {"_PrePassClipToWorld0", "_PrePassClipToWorld1",
                "_PrePassClipToWorld2", "_PrePassClipToWorld3"};
            for (int r = 0; r < 4; ++r)
                SetGlobal(kRows[r], Vector4f(clipToWorld.Get(r, 0), clipToWorld.Get(r, 1), clipToWorld.Get(r, 2),
                                        clipToWorld.Get(r, 3)));
            // Which marked pixels the light reaches: a real-time light the
            // pixels of pre-pass objects; a baked light only those that take
            // dynamic light, and with dual lightmaps a second draw over the
            // lightmapped pixels within the shadow distance. Either way not
            // the pixels of layers the light leaves out.
            const int mode = EffectiveLightmappingMode(light);
            const int excluded = ExcludedLayerBits(layers, light.GetCullingMask());
            int draws[2][2] = {{kStencilPrePass, kStencilPrePass}, {0, 0}};
            int drawCount = 1;
            if (mode != 0)
            {
                draws[0][0] = kStencilPrePass | kStencilDynamic;
                draws[0][1] = kStencilPrePass | kStencilDynamic;
                if (!(mode == 1 && lightmapsMode != 1))
                {
                    draws[1][0] = kStencilPrePass;
                    draws[1][1] = kStencilPrePass | kStencilDynamic | kStencilBeyondShadows;
                    drawCount = 2;
                }
            }
            // A point or spot light is drawn as a volume around its reach: a
            // point light as a ball (an icosahedron while small on screen, the
            // finer icosphere otherwise), a spot light as the pyramid around
            // its cone. A volume that crosses both the near and the far plane
            // is a quad over the screen, as directional lights are.
            const Matrix4x4f& view = loop.worldToCamera;
            const float lightDepth = -(view.Get(2, 0) * position.x + view.Get(2, 1) * position.y +
                view.Get(2, 2) * position.z + view.Get(2, 3));
            Mesh* volume = nullptr;
            Matrix4x4f volumeMatrix;
            float outer = 0.0f;
            if (culled.type == kLightPoint)
            {
                const float tanHalfFov = std::tan(camera.GetFov() * 0.5f * 3.1415927f / 180.0f);
                const bool small = lightDepth > range && range / (lightDepth * tanHalfFov) <= 0.25f;
                volume = small ? LightVolumeMesh(kIcosahedron) : LightVolumeMesh(kIcosphere);
                // The ball's flat faces must lie outside the range.
                outer = range / (small ? kIcosahedron.innerRadius : kIcosphere.innerRadius);
                volumeMatrix.SetTRS(position, Quaternionf::identity(), Vector3f(outer, outer, outer));
            }
            else if (culled.type == kLightSpot)
            {
                volume = LightVolumeMesh(kPyramid);
                const float across = range * std::tan(std::min(halfAngle, 1.55f));
                Matrix4x4f lightToWorld;
                if (!InvertMatrix4x4Affine(light.GetWorldToLocalMatrix(), lightToWorld))
                    volume = nullptr;
                volumeMatrix = lightToWorld;
                volumeMatrix.Scale(Vector3f(across, across, range));
                outer = std::sqrt(range * range + 2.0f * across * across);
            }
            const bool crossesNear = culled.intersectsNear || lightDepth - outer < camera.GetNear() * 1.001f;
            const bool crossesFar = culled.intersectsFar || lightDepth + outer > camera.GetFar();
            if (!local || (crossesNear && crossesFar))
                volume = nullptr;
            SetGlobal("_LightAsQuad", Vector4f(volume == nullptr ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f));
            if (volume != nullptr)
            {
                device->SetProjectionMatrix(savedProjection);
                device->SetViewMatrix(loop.worldToCamera.GetPtr());
            }
            // A real-time volume wholly between the planes first marks, in
            // stencil bit 16, the pixels whose scene lies inside it: each face
            // the scene is in front of flips the bit, so it stays set where
            // only the back faces are behind the scene.
            bool marked = false;
            if (volume != nullptr && mode == 0 && !crossesNear && !crossesFar)
                if (Material* plain = Material::GetDefaultMaterial())
                    if (const VertexChannelMap* channels = plain->SetPassWithShader(0, plain->GetShader(), 0))
                    {
                        BlendStateDescription noColour;
                        noColour.writeMask = 0;
                        device->SetBlendState(device->CreateBlendState(noColour), 0.0f);
                        RasterStateDescription bothFaces;
                        bothFaces.cullMode = 0;
                        device->SetRasterState(device->CreateRasterState(bothFaces));
                        DepthStateDescription test;
                        test.write = false;
                        test.func = 4;
                        device->SetDepthState(device->CreateDepthState(test));
                        device->SetStencilState(
                            StencilState(*device, true, 255, kStencilVolume, 8, 0, 0, 5), kStencilPrePass | kStencilDynamic);
                        DrawMeshNow(*channels, *volume, volumeMatrix, -1, 0);
                        marked = true;
                    }
            const int lightPass = hdr && lighting->GetPassCount() >= 2 ? 1 : 0;
            const float shadowLeft = 1.0f - light.GetShadowSettings().m_Strength;
            for (int d = 0; d < drawCount; ++d)
            {
                // The draw over the lightmapped pixels near the camera fades
                // the light; the other draw fades its shadow instead.
                const bool fadesLight = d == 1;
                SetBuiltinVector(*device, "nuvra_LightmapFade",
                    Vector4f(fade.x, fade.y, fadesLight ? fade.z : 0.0f, fadesLight ? fade.w : 0.0f));
                SetBuiltinVector(*device, "_LightShadowData",
                    Vector4f(shadowLeft, fade.y, fadesLight ? 0.0f : fade.z, fadesLight ? 0.0f : fade.w));
                const VertexChannelMap* channels = lighting->SetPassWithShader(lightPass, lighting->GetShader(), 0);
                if (channels == nullptr)
                    break;
                if (marked)
                    // Test the mark and clear it on the way.
                    device->SetStencilState(StencilState(*device, true, draws[d][1] | excluded | kStencilVolume,
                                                kStencilVolume, 3, 1, 1, 1),
                        draws[d][0] | kStencilVolume);
                else
                    device->SetStencilState(
                        StencilState(*device, true, draws[d][1] | excluded, 255, 3, 0, 0, 0), draws[d][0]);
                if (volume != nullptr)
                {
                    // Inside the volume near the camera the back faces stand
                    // behind the lit scene; otherwise the front faces before it.
                    const bool inside = crossesNear && !crossesFar;
                    DepthStateDescription depth;
                    depth.write = false;
                    depth.func = inside ? 5 : 4;
                    device->SetDepthState(device->CreateDepthState(depth));
                    RasterStateDescription faces;
                    faces.cullMode = inside ? 1 : 2;
                    device->SetRasterState(device->CreateRasterState(faces));
                    DrawMeshNow(*channels, *volume, volumeMatrix, -1, 0);
                }
                else
                    DrawFullScreenQuad(*device);
            }
            device->SetStencilState(noStencil, 0);
            if (volume != nullptr)
                LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
            if (shadow != nullptr)
            {
                // The main light's collected shadow lives to the end of the
                // camera's frame; the others go back now.
                if (list.hasMainLight && index == 0 && culled.type == kLightDirectional &&
                    AddTempTextureToRelease(loop, shadow))
                {
                    if (collectedShadow != nullptr)
                        *collectedShadow = shadow;
                }
                else
                    pool->ReleaseTemporary(shadow);
            }
        }
        SetNoShadowKeywords();
        // Past the lights, lightmapped objects take the far lightmap whole,
        // unless the scene has dual lightmaps: then the near one holds up
        // close and the far one fades in with the distance.
        const bool dual = lightmapsMode == 1;
        SetBuiltinVector(*device, "nuvra_LightmapFade",
            Vector4f(fade.x, fade.y, dual ? fade.z : 1.0f, dual ? fade.w : 1.0f));
        device->SetViewMatrix(savedView.GetPtr());
        device->SetProjectionMatrix(savedProjection);
    }
    if (lightBuffer == nullptr)
    {
        // No light drawn: a small buffer that holds no light, for the final
        // pass to read.
        lightBuffer = pool->GetTemporary(16, 16, kDepthFormatNoneRT, lightFormat, 0, kTempRTReadWriteLinear, 1);
        if (lightBuffer != nullptr)
        {
            AddTempTextureToRelease(loop, lightBuffer);
            RenderTexture::SetActive(lightBuffer, 0, -1, 0);
            device->Clear(1, noLight, 1.0f, 0);
        }
    }
    device->SetWireframe(wireframe);

    // Final pass: the camera target, its colour cleared, depth kept (and
    // the stencil marks, unless the camera wants them gone).
    RenderTexture::SetActive(target, 0, -1, 0);
    if (camera.GetClearStencilAfterLightingPass())
    {
        const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        device->Clear(4, none, 1.0f, 0);
    }
    camera.Clear(true);
    SetGlobalTexture("_LightBuffer", lightBuffer);
    if (hdr)
        EnableGlobalKeyword("HDR_LIGHT_PREPASS_ON");
    else
        DisableGlobalKeyword("HDR_LIGHT_PREPASS_ON");
    device->SetViewMatrix(loop.worldToCamera.GetPtr());
    // The ambient colour in the constant term of the spherical harmonics;
    // renderers lit by light probes add the probes' light at their probe
    // position (intermediate renderers never do).
    std::vector<std::array<float, 27>> harmonics(1);
    harmonics[0].fill(0.0f);
    for (int ch = 0; ch < 3; ++ch)
        harmonics[0][size_t(ch)] = ambient[ch] * 3.5449078f;
    std::vector<int> harmonicsIndex(objects.size(), 0);
    if (probesCount)
        for (size_t i = 0; i < objects.size(); ++i)
        {
            const VisibleNode& node = results.visibleNodes[size_t(objects[i].nodeIndex)];
            Renderer* probed = node.renderer != nullptr && node.renderer->GetRendererType() != kRendererIntermediate ?
                dynamic_cast<Renderer*>(node.renderer) : nullptr;
            if (subShaders[i] < 0 || probed == nullptr || !probed->GetUseLightProbes())
                continue;
            std::array<float, 27> sh;
            int hint = -1;
            float weights[4];
            float t = 0.0f;
            probes->GetInterpolatedLightProbe(
                probed->GetLightProbeInterpolationPosition(node.worldAABB.center), probed, sh.data(), hint, weights, t);
            for (int ch = 0; ch < 3; ++ch)
                sh[size_t(ch)] += harmonics[0][size_t(ch)];
            harmonicsIndex[i] = int(harmonics.size());
            harmonics.push_back(sh);
        }
    SetSphericalHarmonicsConstants(*device, harmonics[0].data());
    // sRGB writes for a linear-space camera that draws into an sRGB target,
    // unless in HDR.
    const bool srgb = !hdr && GetActiveColorSpace() == 1 && (target == nullptr || target->GetSRGB());
    device->SetSRGBWrite(srgb);
    if (any)
        DrawPrePassObjects(loop, objects, subShaders, kPassPrePassFinal, *device, nullptr, nullptr, &harmonicsIndex,
            &harmonics);
    device->SetSRGBWrite(false);

    // The depth-normals texture, made from the normals and the depth.
    Material* combine = (camera.GetDepthTextureMode() & 2u) != 0 && depthTexture != nullptr ?
        CombineDepthNormalsMaterial() : nullptr;
    if (combine != nullptr)
    {
        RenderTexture* depthNormals =
            pool->GetTemporary(width, height, kDepthFormatNoneRT, kRTFormatARGB32, 0, kTempRTReadWriteLinear, 1);
        if (depthNormals != nullptr && AddTempTextureToRelease(loop, depthNormals))
        {
            depthNormals->SetFilterMode(0);
            RenderTexture::SetActive(depthNormals, 0, -1, 0);
            const float normalUp[4] = {0.5f, 0.5f, 1.0f, 1.0f};
            device->Clear(1, normalUp, 1.0f, 0);
            // The rows that turn a world normal into the view's.
            static const char* const kViewRows[3] = {"_PrePassWorldToView0", "_PrePassWorldToView1",
                "_PrePassWorldToView2"};
            for (int r = 0; r < 3; ++r)
                SetGlobal(kViewRows[r], Vector4f(loop.worldToCamera.Get(r, 0), loop.worldToCamera.Get(r, 1),
                                            loop.worldToCamera.Get(r, 2), 0.0f));
            const Matrix4x4f savedView = device->GetViewMatrix();
            const Matrix4x4f savedProjection = device->GetProjectionMatrix();
            LoadFullScreenOrthoMatrix(-1.0f, 100.0f, false, *device);
            if (combine->SetPassWithShader(0, combine->GetShader(), 0) != nullptr)
                DrawFullScreenQuad(*device);
            device->SetViewMatrix(savedView.GetPtr());
            device->SetProjectionMatrix(savedProjection);
            SetGlobalTexture("_CameraDepthNormalsTexture", depthNormals);
        }
        else if (depthNormals != nullptr)
            pool->ReleaseTemporary(depthNormals);
        RenderTexture::SetActive(target, 0, -1, 0);
    }
    SetGlobalTexture("_CameraNormalsTexture", nullptr);
    if (depthTexture == nullptr)
        SetGlobalTexture("_CameraDepthTexture", nullptr);
    SetGlobalTexture("_LightBuffer", nullptr);
    SetGlobalTexture("_LightTexture0", nullptr);
    DisableGlobalKeyword("HDR_LIGHT_PREPASS_ON");
    DisableGlobalKeyword("POINT_COOKIE");
    device->SetViewMatrix(loop.worldToCamera.GetPtr());
}
