// The forward path: each object draws with the passes of one subshader, a
// base pass carrying its main light, vertex lights and spherical-harmonics
// term, and one additive pass per further per-pixel light (scissored to the
// light's screen rectangle for spot and point lights). Shaders without
// forward passes fall back to their vertex-lit subshader. For the opaque
// list the main directional light's shadow map is rendered first and the
// receivers inside the shadowed range draw their base pass with it.
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Camera/ShadowMaps.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Lighting/LightCulling.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"

#include <cmath>

namespace ForwardRenderLoopDetail
{
// One record per object, at the object's own index: the first loop of ForwardRenderLoop fills it
// and the draw loop reads it. An object without a usable subshader keeps lightBlock at -1, but it
// also gets no pass entries, so the draw loop does not index with that -1.
struct ForwardObject
{
    float invScale = 1.0f;
    float lodFade = 0.0f;
    int lightBlock = -1;
    int subShader = -1;
    // Set when the shader has no forward subshader and one of the two vertex-lit choices was taken
    // instead; it changes which passes AcceptPass lets through.
    bool vertexOnly = false;
    // True only for receivers whose main light is the one light that gets the main shadow map.
    bool inShadow = false;
    // Inside the shadowed range and receiving shadows from local lights.
    bool receivesLocal = false;
};

// A shadowed light met among the objects' per-pixel lights.
struct LocalShadow
{
    // The pointer itself is the key: FindLocalShadow compares addresses, so one light has one
    // entry however many objects it lights.
    const CulledLight* light = nullptr;
    // Union of the world bounds of the receivers this light touches, grown by a small pad before
    // the map is rendered.
    MinMaxAABB receivers;
    // Borrowed from the pool and given back at the end of the loop. Null when no map could be
    // rendered; the light's additive passes then draw without a shadow.
    RenderTexture* map = nullptr;
    Matrix4x4f worldToShadow;
};

// The result points into the vector, so it holds only until the next push_back, which may move the
// elements.
LocalShadow* FindLocalShadow(std::vector<LocalShadow>& shadows, const CulledLight* light)
{
    for (LocalShadow& shadow : shadows)
        if (shadow.light == light)
            return &shadow;
    return nullptr;
}

// The key of a batch: what the device state of a non-additive draw depends on. When two entries in
// a row have equal keys, the second is added without setting lights, lightmap and pass again.
struct DrawState
{
    int rendererType = -1;
    int transformType = 0;
    float invScale = 0.0f;
    float lodFade = 0.0f;
    const Material* material = nullptr;
    const Shader* shader = nullptr;
    int subShader = -1;
    int lightMode = -1;
    int pass = -1;
    int lightBlock = -1;
    int lightmapIndex = 0;
    Vector4f lightmapST{0, 0, 0, 0};
    uint32_t propertiesHash = 0;
    bool inShadow = false;
};

// Each object gets a light block of its own, so two indices differ even when the same lights reach
// both objects. Comparing the contents lets such objects share a batch.
bool SameLights(const ForwardLightBuffer& buffer, int a, int b)
{
    if (a == b)
        return true;
    // A negative index means no block, which matches only another equal index, already answered
    // above.
    if (a < 0 || b < 0)
        return false;
    const ObjectLightBlock& x = buffer.blocks[size_t(a)];
    const ObjectLightBlock& y = buffer.blocks[size_t(b)];
    if (x.mainLight != y.mainLight || x.pixelLightCount != y.pixelLightCount ||
        x.vertexLightCount != y.vertexLightCount || std::fabs(x.pixelFade - y.pixelFade) > 1e-6f ||
        std::fabs(x.vertexFade - y.vertexFade) > 1e-6f)
        return false;
    // The 27 spherical-harmonics values, nine per colour channel, are compared exactly, so any
    // difference in ambient or probe light ends the batch.
    for (int i = 0; i < 27; ++i)
        if (x.sh[i] != y.sh[i])
            return false;
    // A block lists its per-pixel lights first and its vertex lights right behind them, so one run
    // covers both. Order counts: the same lights in another order are not equal.
    const int n = x.pixelLightCount + x.vertexLightCount;
    for (int i = 0; i < n; ++i)
        if (buffer.LightsOf(x)[i] != buffer.LightsOf(y)[i])
            return false;
    return true;
}

// LOD fades may differ by up to 1/16: 0.50 and 0.55 still match (0.05 against 0.0625), 0.50 and
// 0.57 do not. The lightmap values and the properties hash must match exactly.
bool Equal(const DrawState& a, const DrawState& b, const ForwardLightBuffer& buffer)
{
    return a.rendererType == b.rendererType && a.transformType == b.transformType &&
        std::fabs(a.invScale - b.invScale) <= 1e-6f && std::fabs(a.lodFade - b.lodFade) <= 1.0f / 16.0f &&
        a.material == b.material && a.shader == b.shader && a.subShader == b.subShader &&
        a.lightMode == b.lightMode && a.pass == b.pass && SameLights(buffer, a.lightBlock, b.lightBlock) &&
        a.lightmapIndex == b.lightmapIndex && a.lightmapST.x == b.lightmapST.x && a.lightmapST.y == b.lightmapST.y &&
        a.lightmapST.z == b.lightmapST.z && a.lightmapST.w == b.lightmapST.w && a.propertiesHash == b.propertiesHash &&
        a.inShadow == b.inShadow;
}

// Called once to count an object's passes and again to queue them, with the same arguments, so
// both loops agree. Additive passes are refused when the object has no per-pixel lights, as they
// would have nothing to draw.
bool AcceptPass(int lightMode, int requiredOptions, bool vertexOnly, bool lightmapped, bool hasPixelLights)
{
    // Option bit 0 marks a pass that wants soft vegetation; it is dropped while that setting is
    // off.
    if ((requiredOptions & 1) != 0 && !GetSoftVegetation())
        return false;
    if (!vertexOnly)
        return lightMode == kPassAlways || lightMode == kPassForwardBase ||
            (lightMode == kPassForwardAdd && hasPixelLights);
    // No device of this build reports RGBM lightmaps.
    return lightMode == kPassAlways || (lightMode == kPassVertex && !lightmapped) ||
        (lightMode == kPassVertexLM && lightmapped);
}

// Only the opaque list receives shadows. Missing quality settings, a shadow level of 0 or a shadow
// distance of 0 switch them off as well.
bool ShadowsEnabledFor(bool opaque)
{
    QualitySettings* quality = GetQualitySettingsIfExists();
    return opaque && SupportsShadows() && quality != nullptr && quality->GetCurrent().shadows != 0 &&
        quality->GetCurrent().shadowDistance > 0.0f;
}

// A name that the built-in vector table does not hold is ignored without a message.
void SetBuiltinVector(GfxDeviceBase& device, const char* name, const Vector4f& value)
{
    const int index = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, name);
    if (index >= 0)
        device.GetBuiltinParamValues().SetVector(index, value);
}
}

// What a receiver of the light's shadow reads: the map, the world-to-shadow
// matrix, the fade values and the four sample offsets.
void BindShadowReceiverParams(GfxDeviceBase& device, const ShadowCullData& data, const Light& light, RenderTexture& map,
    const Matrix4x4f& worldToShadow)
{
    static const int mapProperty = FastPropertyName::Intern("_ShadowMapTexture");
    Prismol::GetGlobalProperties().SetTexture(mapProperty, &map);
    device.GetBuiltinParamValues().SetMatrix(BuiltinShaderParam::kMatrixWorldToShadow, worldToShadow);
    ShadowFadeView fade;
    fade.position = data.eyePosition;
    fade.viewDirection = data.viewDirection;
    fade.fieldOfView = data.fieldOfView;
    fade.farClip = data.cameraFar;
    fade.shadowDistance = data.shadowDistance;
    QualitySettings* quality = GetQualitySettingsIfExists();
    // Without quality settings the shadow projection counts as 1.
    fade.shadowProjection = quality != nullptr ? quality->GetCurrent().shadowProjection : 1;
    Vector4f shadowData;
    Vector4f centre;
    CalculateShadowFadeParams(fade, light.GetShadowSettings().m_Strength, shadowData, centre);
    const LightmapSettings* lightmaps = GetLightmapSettingsIfExists();
    // Sent before the next step may clear z and w: nuvra_LightmapFade keeps the full values, while
    // _LightShadowData loses the last two in lightmaps mode 1 when there are lightmaps. Swapping
    // the two steps would clear them for both.
    ForwardRenderLoopDetail::SetBuiltinVector(device, "nuvra_LightmapFade", shadowData);
    if (lightmaps != nullptr && lightmaps->GetLightmapsMode() == 1 && !lightmaps->GetLightmaps().empty())
    {
        shadowData.z = 0.0f;
        shadowData.w = 0.0f;
    }
    ForwardRenderLoopDetail::SetBuiltinVector(device, "_LightShadowData", shadowData);
    ForwardRenderLoopDetail::SetBuiltinVector(device, "nuvra_ShadowFadeCenterAndType", centre);
    // Half a texel of the map in each direction, so the four offsets are the corners around a
    // sample. A map 1024 wide gives h = 0.5 / 1024, about 0.00049. The lower bound of 1 keeps the
    // division from hitting zero.
    const float h = 0.5f / float(std::max(map.GetWidth(), 1));
    const float v = 0.5f / float(std::max(map.GetHeight(), 1));
    ForwardRenderLoopDetail::SetBuiltinVector(device, "_ShadowOffsets0", Vector4f(-h, -v, 0.0f, 0.0f));
    ForwardRenderLoopDetail::SetBuiltinVector(device, "_ShadowOffsets1", Vector4f(h, -v, 0.0f, 0.0f));
    ForwardRenderLoopDetail::SetBuiltinVector(device, "_ShadowOffsets2", Vector4f(-h, v, 0.0f, 0.0f));
    ForwardRenderLoopDetail::SetBuiltinVector(device, "_ShadowOffsets3", Vector4f(h, v, 0.0f, 0.0f));
}

// Works in a fixed order: assign lights and collect receivers for all objects, sort the passes,
// render the shadow maps, clear, then draw. The maps need the complete receiver bounds, and
// rendering them switches the render target, so neither can be mixed into the draw loop.
void ForwardRenderLoop(RenderLoop& loop, RenderObjectList& objects, bool opaque, bool leftOver, bool /*linear*/, bool clear,
    RenderTexture* collectedShadow)
{
    using namespace ForwardRenderLoopDetail;
    GfxDeviceBase* device = GetGfxDeviceBase();
    // This return also skips the clear.
    if (device == nullptr || loop.cullResults == nullptr)
        return;
    CullResults& results = *loop.cullResults;
    QualitySettings* quality = GetQualitySettingsIfExists();
    // Four per-pixel lights when there are no quality settings.
    const int pixelBudget = quality != nullptr ? quality->GetCurrent().pixelLightCount : 4;
    float ambient[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (const RenderSettings* settings = GetRenderSettings())
        settings->GetAmbientLinear(ambient);
    const LightmapSettings* lightmaps = GetLightmapSettingsIfExists();
    const LightProbes* probes = lightmaps != nullptr ? lightmaps->GetLightProbes() : nullptr;
    // Probe data without cells counts as no probes, so no object asks it for light.
    if (probes != nullptr && probes->GetCellCount() == 0)
        probes = nullptr;

    std::vector<ForwardObject> records(objects.size());
    const bool shadowsOn = ShadowsEnabledFor(opaque);
    // The first shadowed directional light found as some object's main light; only this one gets
    // the main map.
    const CulledLight* mainShadowLight = nullptr;
    MinMaxAABB mainReceivers;
    std::vector<LocalShadow> localShadows;
    // Holds one block per object that is drawn. Records keep an index and not a pointer, because
    // the blocks move as the vector grows.
    ForwardLightBuffer lights;
    std::vector<RenderPassEntry> entries;
    entries.reserve(objects.size());
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const RenderObject& object = objects[i];
        const VisibleNode& node = results.visibleNodes[size_t(object.nodeIndex)];
        ForwardObject& record = records[i];
        record.invScale = node.invScale;
        record.lodFade = node.lodFade;
        Prismol::RuntimeShader* runtime = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
        if (runtime == nullptr || runtime->subShaders.empty())
            continue;
        const bool lightmapped = node.renderer->IsLightmappedForRendering();
        // -1 means no subshader was chosen beforehand. The choice is then slot 2, the forward one,
        // and failing that slot 1 for lightmapped or slot 0 for other objects, with vertexOnly
        // set.
        int subShader = object.subShaderIndex;
        bool vertexOnly = false;
        if (subShader == -1)
        {
            subShader = runtime->bestSubShader[2];
            if (subShader == -1)
            {
                subShader = runtime->bestSubShader[lightmapped ? 1 : 0];
                vertexOnly = true;
            }
        }
        // Still -1 when the shader has none of the candidates; the object is then left out without
        // an entry.
        if (subShader < 0 || subShader >= int(runtime->subShaders.size()))
            continue;
        record.subShader = subShader;
        record.vertexOnly = vertexOnly;
        const Prismol::SubShader& sub = *runtime->subShaders[size_t(subShader)];

        int lightCount = 0;
        const int* lightIndices = results.NodeLights(size_t(object.nodeIndex), lightCount);
        ForwardLightRequest request;
        request.node = &node;
        request.layer = node.renderer->GetLayer();
        request.lightmapped = lightmapped;
        request.vertexOnly = vertexOnly;
        request.pixelLightBudget = pixelBudget;
        // A subshader without an additive pass could not draw further per-pixel lights, so none
        // are requested for it.
        request.noPixelLights = !sub.hasForwardAdd;
        request.ambient[0] = ambient[0];
        request.ambient[1] = ambient[1];
        request.ambient[2] = ambient[2];
        request.maxDeviceLights = GetGraphicsCaps().maxLights;
        // Renderers that ask for probe lighting take the probes' light at
        // their probe position (intermediate renderers never do).
        float probeSH[27];
        if (probes != nullptr && node.renderer->GetRendererType() != kRendererIntermediate)
        {
            Renderer* probed = dynamic_cast<Renderer*>(node.renderer);
            if (probed != nullptr && probed->GetUseLightProbes())
            {
                int hint = -1;
                float weights[4];
                float t = 0.0f;
                probes->GetInterpolatedLightProbe(
                    probed->GetLightProbeInterpolationPosition(node.worldAABB.center), probed, probeSH, hint, weights, t);
                // Points at an array local to this iteration, so the request must be used up
                // before the iteration ends, as the call below does.
                request.probeSH = probeSH;
            }
        }
        // Taken before the call because the new block lands at this index. The code below reads it
        // back through blocks.back(), so every call has to append exactly one block.
        record.lightBlock = int(lights.blocks.size());
        AssignForwardLights(lights, results.lights, lightIndices, lightCount, request);
        const bool hasPixelLights = lights.blocks.back().pixelLightCount > 0;
        if (shadowsOn && IsObjectWithinShadowRange(results.shadowCullData, node.worldAABB) &&
            node.renderer->GetReceiveShadows())
        {
            const ObjectLightBlock& block = lights.blocks.back();
            if (sub.forwardAddShadows)
            {
                record.receivesLocal = true;
                // Further directional lights are collected here too, not just spot and point
                // lights; they only skip the distance test.
                for (int l = 0; l < block.pixelLightCount; ++l)
                {
                    const CulledLight* pixel = lights.LightsOf(block)[l];
                    if (pixel->light == nullptr || pixel->light->GetShadowType() == 0)
                        continue;
                    LocalShadow* shadow = FindLocalShadow(localShadows, pixel);
                    if (shadow == nullptr)
                    {
                        // A local light wholly past the shadow distance gets no map.
                        if (pixel->type != kLightDirectional)
                        {
                            const Vector3f p = pixel->light->GetWorldPosition();
                            const Matrix4x4f& v = loop.worldToCamera;
                            // The third row of the view matrix gives the light's view-space z,
                            // which is negative in front of the camera. A light 60 units ahead
                            // with range 10 has its nearest lit point at 50: a shadow distance of
                            // 40 skips it, one of 55 keeps it.
                            const float depth = v.Get(2, 0) * p.x + v.Get(2, 1) * p.y + v.Get(2, 2) * p.z + v.Get(2, 3);
                            if (results.shadowCullData.shadowDistance < -depth - pixel->light->GetRange())
                                continue;
                        }
                        // The push may move the whole vector, so the pointer is taken again from
                        // the back.
                        localShadows.push_back(LocalShadow{pixel, MinMaxAABB(), nullptr, Matrix4x4f()});
                        shadow = &localShadows.back();
                    }
                    shadow->receivers.Encapsulate(node.worldAABB.GetMin());
                    shadow->receivers.Encapsulate(node.worldAABB.GetMax());
                }
            }
            const CulledLight* main = lights.blocks.back().mainLight;
            if (main != nullptr && main->light != nullptr && main->type == kLightDirectional &&
                main->light->GetShadowType() != 0)
            {
                // An object whose main light is another shadowed directional light keeps inShadow
                // false and draws its base pass without that shadow.
                if (mainShadowLight == nullptr)
                    mainShadowLight = main;
                if (main == mainShadowLight)
                {
                    mainReceivers.Encapsulate(node.worldAABB.GetMin());
                    mainReceivers.Encapsulate(node.worldAABB.GetMax());
                    record.inShadow = true;
                }
            }
        }

        // Counting stops at two, since the entries only need to know whether the object draws with
        // more than one pass.
        int accepted = 0;
        for (size_t j = 0; j < sub.passes.size() && accepted < 2; ++j)
        {
            // The word packs the light mode in its upper 16 bits and the required options in the
            // lower 16: 0x00030001 gives mode 3 with options 1.
            const int word = sub.passes[j]->lightModeWord;
            if (AcceptPass(word >> 16, word & 0xFFFF, vertexOnly, lightmapped, hasPixelLights))
                ++accepted;
        }
        // Marks the object's first accepted pass, which need not be pass 0 of the subshader.
        bool first = true;
        for (size_t j = 0; j < sub.passes.size(); ++j)
        {
            const int word = sub.passes[j]->lightModeWord;
            if (!AcceptPass(word >> 16, word & 0xFFFF, vertexOnly, lightmapped, hasPixelLights))
                continue;
            // Each entry carries its object's index, so object and record are still found after
            // the sort has mixed the passes of different objects.
            entries.push_back({int(i), RenderPassData::Forward(int(j), word >> 16, first, accepted >= 2)});
            first = false;
        }
    }
    SortForwardPasses(entries, objects, opaque);

    // Saved because additive passes of spot and point lights set their own rectangle; it comes
    // back after each such light and once more at the end.
    int scissor[4];
    const bool scissorWasOn = device->IsScissorEnabled();
    device->GetScissorRect(scissor);
    // The main light's shadow map, drawn before the camera clears.
    RenderTexture* mainShadowMap = nullptr;
    Matrix4x4f mainWorldToShadow;
    mainWorldToShadow.SetIdentity();
    // The pre-pass already gathered the main light's shadow to screen space:
    // its receivers read that, and no map is drawn for it here.
    const bool mainCollected = mainShadowLight != nullptr && collectedShadow != nullptr &&
        results.lights.hasMainLight && mainShadowLight == &results.lights.lights[0];
    // Holds only for light 0 of the culled list, whose shadow the pre-pass gathered. The texture
    // stays the caller's and is not given to the pool below. Being in screen space it needs no
    // shadow matrix, so the identity is bound.
    if (mainCollected)
    {
        mainShadowMap = collectedShadow;
        BindShadowReceiverParams(*device, results.shadowCullData, *mainShadowLight->light, *mainShadowMap,
            mainWorldToShadow);
    }
    else if (mainShadowLight != nullptr)
    {
        MinMaxAABB bounds = mainReceivers;
        // Growing the box by 0.01 on each side gives flat receivers some thickness: a ground plane
        // with y from 0 to 0 becomes -0.01 to 0.01.
        const Vector3f pad(0.01f, 0.01f, 0.01f);
        bounds.min = bounds.min - pad;
        bounds.max = bounds.max + pad;
        const Light& light = *mainShadowLight->light;
        ShadowLight shadowLight = MakeShadowLight(light);
        shadowLight.rectWidth = mainShadowLight->screenRect[2];
        shadowLight.rectHeight = mainShadowLight->screenRect[3];
        SetShadowKeywords(shadowLight.type, shadowLight.shadowType, false, AreSoftShadowsEnabled());
        device->SetViewMatrix(loop.worldToCamera.GetPtr());
        // Room for four cascades. Matrix 0 is the one bound as the world-to-shadow matrix; all
        // four go to the cascade parameters.
        Matrix4x4f worldToShadow[4];
        mainShadowMap = RenderShadowMap(results.shadowCullData, shadowLight, bounds, worldToShadow);
        mainWorldToShadow = worldToShadow[0];
        // Rendering the map left another target bound, so the camera's own is set again. The
        // shadow keywords go off too, or objects outside the shadow would pick them up.
        loop.camera.SetupRender(kRenderFlagSetTarget);
        SetNoShadowKeywords();
        // Without a map the light is forgotten below. Since inShadow in the draw key also asks for
        // mainShadowLight, all receivers then draw unshadowed.
        if (mainShadowMap != nullptr)
        {
            BindShadowReceiverParams(*device, results.shadowCullData, light, *mainShadowMap, worldToShadow[0]);
            SetCascadedShadowShaderParams(worldToShadow, results.shadowCullData.splitDistances,
                results.shadowCullData.splitSpheres);
        }
        else
            mainShadowLight = nullptr;
    }
    // The further shadowed lights' maps, bound while their additive passes draw.
    for (LocalShadow& shadow : localShadows)
    {
        const Vector3f pad(0.01f, 0.01f, 0.01f);
        shadow.receivers.min = shadow.receivers.min - pad;
        shadow.receivers.max = shadow.receivers.max + pad;
        ShadowLight shadowLight = MakeShadowLight(*shadow.light->light);
        shadowLight.rectWidth = shadow.light->screenRect[2];
        shadowLight.rectHeight = shadow.light->screenRect[3];
        SetShadowKeywords(shadowLight.type, shadowLight.shadowType, false, AreSoftShadowsEnabled());
        // Set again for each light, so every map starts from the camera's view whatever the
        // previous one left on the device.
        device->SetViewMatrix(loop.worldToCamera.GetPtr());
        Matrix4x4f worldToShadow[4];
        shadow.map = RenderShadowMap(results.shadowCullData, shadowLight, shadow.receivers, worldToShadow);
        shadow.worldToShadow = worldToShadow[0];
    }
    if (!localShadows.empty())
    {
        // One restore after the last map is enough, because nothing is drawn to the camera's
        // target between the maps.
        loop.camera.SetupRender(kRenderFlagSetTarget);
        SetNoShadowKeywords();
        // The main light's receivers read its map again.
        if (mainShadowMap != nullptr)
            BindShadowReceiverParams(*device, results.shadowCullData, *mainShadowLight->light, *mainShadowMap,
                mainWorldToShadow);
    }
    device->SetViewMatrix(loop.worldToCamera.GetPtr());
    if (clear)
        loop.camera.Clear();

    RenderableCursor renderables = RenderableCursor::ForLoop(loop);
    RenderLoopBatch batch;
    DrawState current;
    bool haveState = false;
    // Result of the last pass set, reused by entries that join the batch. Null means the pass
    // could not be set, and such entries are not drawn.
    const VertexChannelMap* channels = nullptr;
    Matrix4x4f identity;
    identity.SetIdentity();

    for (const RenderPassEntry& entry : entries)
    {
        const RenderObject& object = objects[size_t(entry.objectIndex)];
        const ForwardObject& record = records[size_t(entry.objectIndex)];
        const VisibleNode& node = results.visibleNodes[size_t(object.nodeIndex)];
        BaseRenderer& renderer = *node.renderer;
        renderables.BeforeEntry(object.queue, batch);
        const int lightMode = RenderPassData::ForwardLightMode(entry.data);
        const int pass = RenderPassData::ForwardPass(entry.data);
        DrawState key;
        key.rendererType = renderer.GetRendererType();
        key.transformType = node.transformType;
        key.invScale = record.invScale;
        key.lodFade = record.lodFade;
        key.material = object.material;
        key.shader = object.shader;
        key.subShader = record.subShader;
        key.lightMode = lightMode;
        key.pass = pass;
        key.lightBlock = record.lightBlock;
        key.lightmapIndex = object.lightmapIndex;
        // Members of a static batch use the neutral scale and offset, so differing renderer values
        // do not split them.
        key.lightmapST = object.staticBatchId != 0 ? Vector4f(1, 1, 0, 0) : renderer.GetLightmapST();
        key.propertiesHash = renderer.GetCustomPropertiesHash();
        // Both parts are needed: the record was filled before the map was rendered, and the light
        // may have been dropped since.
        key.inShadow = mainShadowLight != nullptr && record.inShadow;

        bool stateChanged;
        if (lightMode == kPassForwardAdd)
        {
            // Additive draws go straight to the device, so objects still waiting are drawn first
            // to keep the sorted order.
            batch.Flush();
            stateChanged = true;
        }
        else if (haveState && Equal(key, current, lights))
        {
            // The device state still fits, so no pass is set. An object with several passes
            // outside a static batch, or any object of a left-over list, still starts a new batch
            // and is not merged with the one before.
            stateChanged = false;
            if ((object.staticBatchId == 0 && RenderPassData::ForwardMulti(entry.data)) || leftOver)
                batch.Flush();
        }
        else
        {
            batch.Flush();
            stateChanged = true;
        }
        // Follows every entry, so the next one is compared with its direct predecessor and not
        // with the start of the batch.
        current = key;
        haveState = true;

        // Placed after the flushes above, so a batch that has just ended was drawn before these
        // values change.
        SetAmbientFromRenderSettings(*device);
        SetupLODFade(*device, record.lodFade, record.invScale);
        const ObjectLightBlock& block = lights.blocks[size_t(record.lightBlock)];
        if (lightMode != kPassForwardAdd)
        {
            if (stateChanged)
            {
                device->SetWorldMatrix(identity.GetPtr());
                const bool vertexLit =
                    lightMode == kPassVertex || lightMode == kPassVertexLM || lightMode == kPassVertexLMRGBM;
                SetupLightmaps(*device, lightmaps, int(key.lightmapIndex), key.lightmapST, vertexLit);
                // The vertex lights start behind the block's per-pixel lights, hence the step of
                // pixelLightCount.
                if (vertexLit)
                    SetupCulledVertexLights(*device, block.vertexLightCount, lights.LightsOf(block) + block.pixelLightCount);
                else if (lightMode == kPassForwardBase)
                {
                    SetupForwardBaseLights(*device, lights, block);
                    if (key.inShadow)
                    {
                        // All shadows share the same global texture and matrix. An additive pass
                        // may have put a local light's map there since, so the main light's values
                        // are bound again; without local shadows the earlier binding still stands.
                        if (!localShadows.empty())
                            BindShadowReceiverParams(*device, results.shadowCullData, *mainShadowLight->light,
                                *mainShadowMap, mainWorldToShadow);
                        // The keywords have to be on before SetPassWithShader runs below. A
                        // collected shadow is announced by the third argument, because its
                        // receivers read a screen-space texture.
                        SetShadowKeywords(kLightDirectional, mainShadowLight->light->GetShadowType(), mainCollected,
                            AreSoftShadowsEnabled());
                    }
                }
                else
                {
                    // Passes of other modes are drawn without lighting: lights off and harmonics
                    // zero, so nothing from the previous object leaks in.
                    device->DisableLights(0);
                    const float zero[27] = {};
                    SetSphericalHarmonicsConstants(*device, zero);
                }
                channels = object.material->SetPassWithShader(pass, object.shader, record.subShader);
            }
            if (channels != nullptr)
                batch.Add(node, object.subsetIndex, *channels);
            // The pass has already been set with the keywords, so they can go now and do not reach
            // the next object, which may be outside the shadow.
            if (lightMode == kPassForwardBase)
                SetNoShadowKeywords();
            continue;
        }
        // One additive pass per pixel light, the last faded.
        for (int l = 0; l < block.pixelLightCount; ++l)
        {
            const CulledLight& light = *lights.LightsOf(block)[l];
            // Only the last light is scaled. Three lights with a pixelFade of 0.25 get the
            // multipliers 1, 1 and 0.25, which softens the point where the light budget cuts off.
            const float multiplier = l == block.pixelLightCount - 1 ? block.pixelFade : 1.0f;
            SetupForwardAddLight(*device, light, multiplier);
            // A directional light reaches the whole screen, so it gets no scissor rectangle.
            const bool local = light.type != kLightDirectional;
            if (local)
                SetLightScissorRect(*device, light.screenRect, loop.screenRect);
            const LocalShadow* shadow = record.receivesLocal ? FindLocalShadow(localShadows, &light) : nullptr;
            if (shadow != nullptr && shadow->map != nullptr)
            {
                BindShadowReceiverParams(*device, results.shadowCullData, *light.light, *shadow->map,
                    shadow->worldToShadow);
                SetShadowKeywords(light.type, light.light->GetShadowType(), false, AreSoftShadowsEnabled());
            }
            // Set anew for every light, as light values and keywords differ, and drawn at once
            // without the batch.
            const VertexChannelMap* addChannels =
                object.material->SetPassWithShader(pass, object.shader, record.subShader);
            if (addChannels != nullptr)
                DrawNodeDirect(node, object.subsetIndex, *addChannels);
            if (shadow != nullptr && shadow->map != nullptr)
                SetNoShadowKeywords();
            // Undone before the next light, which may be directional and must not be cut to this
            // rectangle.
            if (local)
                SetOrDisableScissor(*device, scissorWasOn, scissor);
        }
        // The device now holds the state of the last light, which no key describes, so the next
        // entry has to set everything again.
        channels = nullptr;
        haveState = false;
    }
    // Must come before the cleanup: the waiting objects still use the bound shadow map, the
    // scissor and the pass state.
    batch.Flush();
    SetNoShadowKeywords();
    SetOrDisableScissor(*device, scissorWasOn, scissor);
    // The maps go back to the pool; nothing global keeps pointing at them.
    if (mainShadowMap != nullptr || !localShadows.empty())
    {
        static const int mapProperty = FastPropertyName::Intern("_ShadowMapTexture");
        Prismol::GetGlobalProperties().SetTexture(mapProperty, nullptr);
    }
    if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
    {
        // A collected map was only lent by the caller, so just a map rendered here goes back.
        if (mainShadowMap != nullptr && !mainCollected)
            pool->ReleaseTemporary(mainShadowMap);
        for (LocalShadow& shadow : localShadows)
            if (shadow.map != nullptr)
                pool->ReleaseTemporary(shadow.map);
    }
    renderables.Finish();
    // Leaves sRGB writing off and the camera's view on the device for whatever draws next.
    device->SetSRGBWrite(false);
    device->SetViewMatrix(loop.worldToCamera.GetPtr());
}
