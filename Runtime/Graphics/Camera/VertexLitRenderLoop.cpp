// The vertex-lit path: every object draws with the passes of its shader's
// vertex-lit subshader, lit by up to eight fixed-function lights chosen per
// object. No shadows and no per-pixel lights.
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Lighting/LightCulling.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"

#include <cmath>

namespace VertexLitRenderLoopDetail
{
// One record per entry of the object list, at the same index. It holds what the first loop works
// out and the draw loop needs again after sorting. An object that is skipped keeps these defaults,
// but it gets no pass entry, so the draw loop never reads its record.
struct VertexLitObject
{
    float invScale = 1.0f;
    float lodFade = 0.0f;
    // A range in the light list shared by the whole call. It is kept as an offset, not a pointer,
    // because the vector may reallocate while later objects add their lights.
    int firstLight = 0;
    int lightCount = 0;
    int subShader = -1;
};

// Decides whether a pass is drawn for an object. The caller unpacks both numbers from the pass's
// lightModeWord: the mode from the high 16 bits, the options from the low 16. A pass for plain
// vertex lighting and one for lightmapped vertex lighting exclude each other, so an object takes
// one kind or the other, plus the passes that always draw.
bool AcceptPass(int lightMode, int requiredOptions, bool lightmapped)
{
    if ((requiredOptions & 1) != 0 && !GetSoftVegetation())
        return false;
    // No device of this build reports RGBM lightmaps.
    return lightMode == kPassAlways || (lightMode == kPassVertex && !lightmapped) ||
        (lightMode == kPassVertexLM && lightmapped);
}
}

// Works in three steps: the first loop picks subshader, lights and passes for each object, the
// entries are sorted, and the second loop draws them, changing device state only where
// neighbouring entries differ.
void VertexLitRenderLoop(RenderLoop& loop, RenderObjectList& objects, bool opaque, bool /*linear*/, bool clear)
{
    using namespace VertexLitRenderLoopDetail;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || loop.cullResults == nullptr)
        return;
    CullResults& results = *loop.cullResults;
    const LightmapSettings* lightmaps = GetLightmapSettingsIfExists();
    // Without settings the count is 0, so no index from 0 up passes the lightmapped test below.
    const int lightmapCount = lightmaps != nullptr ? int(lightmaps->GetLightmaps().size()) : 0;
    std::vector<VertexLitObject> records(objects.size());
    std::vector<const CulledLight*> lights;
    lights.reserve(objects.size() * 3);
    std::vector<RenderPassEntry> entries;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const RenderObject& object = objects[i];
        const VisibleNode& node = results.visibleNodes[size_t(object.nodeIndex)];
        VertexLitObject& record = records[i];
        Prismol::RuntimeShader* runtime = object.shader != nullptr ? object.shader->GetRuntimeShader() : nullptr;
        if (runtime == nullptr || runtime->subShaders.empty())
            continue;
        // A lightmap index past the lightmap list is not lightmapped.
        const bool lightmapped =
            node.renderer->IsLightmappedForRendering() && node.renderer->GetLightmapIndexInt() < lightmapCount;
        // A subshader index set on the object wins. With -1 the shader's best one is taken, from
        // slot 1 for lightmapped objects and slot 0 for others. Either source can give an index
        // outside the list, hence the range check.
        int subShader = object.subShaderIndex != -1 ? object.subShaderIndex : runtime->bestSubShader[lightmapped ? 1 : 0];
        if (subShader < 0 || subShader >= int(runtime->subShaders.size()))
            continue;
        record.subShader = subShader;
        int count = 0;
        const int* indices = results.NodeLights(size_t(object.nodeIndex), count);
        // Must be read before the next call adds this object's lights: the old size is where its
        // range starts.
        record.firstLight = int(lights.size());
        AssignVertexLitLights(lights, record.lightCount, results.lights, indices, count, node, GetGraphicsCaps().maxLights);
        record.invScale = node.invScale;
        record.lodFade = node.lodFade;
        const Prismol::SubShader& sub = *runtime->subShaders[size_t(subShader)];
        // Counting stops at two, since the entries only need to know whether the object draws more
        // than one pass.
        int accepted = 0;
        for (size_t j = 0; j < sub.passes.size() && accepted < 2; ++j)
            if (AcceptPass(sub.passes[j]->lightModeWord >> 16, sub.passes[j]->lightModeWord & 0xFFFF, lightmapped))
                ++accepted;
        bool first = true;
        // For an object that is not lightmapped, with passes of the modes Vertex, VertexLM and
        // Always, passes 0 and 2 are queued. Both are marked as multi-pass, and only pass 0 as
        // first. The first mark follows the first accepted pass, which need not be pass 0.
        for (size_t j = 0; j < sub.passes.size(); ++j)
        {
            if (!AcceptPass(sub.passes[j]->lightModeWord >> 16, sub.passes[j]->lightModeWord & 0xFFFF, lightmapped))
                continue;
            entries.push_back({int(i), RenderPassData::VertexLit(int(j), first, accepted >= 2)});
            first = false;
        }
    }
    SortVertexLitPasses(entries, objects, opaque);

    device->SetViewMatrix(loop.worldToCamera.GetPtr());
    if (clear)
        loop.camera.Clear();
    RenderableCursor renderables = RenderableCursor::ForLoop(loop);
    RenderLoopBatch batch;
    const VertexChannelMap* channels = nullptr;
    bool haveState = false;
    // The state a group of draws shares. An entry joins the running batch only if its key matches
    // that of the last set-up.
    struct Key
    {
        int type, transform, subShader, pass, lightmap, firstLight, lightCount;
        float invScale, lodFade;
        const Material* material;
        const Shader* shader;
        Vector4f st;
        // Zeroed here, but never compared before haveState is set.
        uint32_t hash;
    } current{};
    Matrix4x4f identity;
    identity.SetIdentity();
    for (const RenderPassEntry& entry : entries)
    {
        const RenderObject& object = objects[size_t(entry.objectIndex)];
        const VertexLitObject& record = records[size_t(entry.objectIndex)];
        const VisibleNode& node = results.visibleNodes[size_t(object.nodeIndex)];
        BaseRenderer& renderer = *node.renderer;
        renderables.BeforeEntry(object.queue, batch);
        const int pass = RenderPassData::VertexLitPass(entry.data);
        // Objects in a static batch get a fixed scale and offset in place of the renderer's own,
        // so this value never splits them from each other.
        const Key key{renderer.GetRendererType(), node.transformType, record.subShader, pass, object.lightmapIndex,
            record.firstLight, record.lightCount, record.invScale, record.lodFade, object.material, object.shader,
            object.staticBatchId != 0 ? Vector4f(1, 1, 0, 0) : renderer.GetLightmapST(),
            renderer.GetCustomPropertiesHash()};
        // Lights are compared one by one, because each object has its own range. Ranges starting
        // at 0 and 2, with two lights each, match if they point to the same lights in the same
        // order.
        bool sameLights = haveState && key.lightCount == current.lightCount;
        for (int l = 0; sameLights && l < key.lightCount; ++l)
            sameLights = lights[size_t(key.firstLight + l)] == lights[size_t(current.firstLight + l)];
        // The fade is compared with the last set-up, not with the previous entry, so small steps
        // cannot add up. With fades 0.50, 0.55 and 0.60, the second joins the first (0.05 apart),
        // but the third is 0.10 away and starts a new set-up.
        const bool same = haveState && sameLights && key.type == current.type && key.transform == current.transform &&
            key.material == current.material && key.shader == current.shader && key.subShader == current.subShader &&
            key.pass == current.pass && std::fabs(key.invScale - current.invScale) <= 1e-6f &&
            std::fabs(key.lodFade - current.lodFade) <= 0.0625f && key.lightmap == current.lightmap &&
            key.st.x == current.st.x && key.st.y == current.st.y && key.st.z == current.st.z &&
            key.st.w == current.st.w && key.hash == current.hash;
        // A multi-pass object outside a static batch is set up for each of its entries, even when
        // the key matches.
        const bool setUp = (object.staticBatchId == 0 && RenderPassData::VertexLitMulti(entry.data)) || !same;
        if (setUp)
        {
            // The pending draws belong to the old state and must go out before the set-up below
            // replaces it.
            batch.Flush();
            current = key;
            haveState = true;
        }
        device->SetWorldMatrix(identity.GetPtr());
        SetAmbientFromRenderSettings(*device);
        SetupLODFade(*device, record.lodFade, record.invScale);
        if (setUp)
        {
            SetupLightmaps(*device, lightmaps, key.lightmap, key.st, true);
            SetupCulledVertexLights(*device, record.lightCount, lights.data() + record.firstLight);
            // The channels stay in use for the following entries with a matching key. If they are
            // null, those entries are skipped too.
            channels = object.material->SetPassWithShader(pass, object.shader, record.subShader);
        }
        if (channels != nullptr)
            batch.Add(node, object.subsetIndex, *channels);
    }
    // The last group has no later set-up to flush it.
    batch.Flush();
    device->SetSRGBWrite(false);
    device->SetViewMatrix(loop.worldToCamera.GetPtr());
    renderables.Finish();
}
