/*
 * Draws one camera's culled renderers in two queue ranges and holds the helpers the drawing paths
 * share. DoRenderLoop has BuildRenderObjects turn visible nodes into sortable render objects, then
 * draws the opaque list, the skybox, the opaque image filters and the transparent list, in that
 * order. The RenderLoop struct carries the state between these steps: both lists, the current
 * queue range and a borrowed pointer to the culling results. Pass entries refer to objects by
 * index, and objects to visible nodes by index, so neither container may be reordered while a list
 * is being drawn.
 */
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

RenderLoop* CreateRenderLoop(Camera& camera)
{
    return new RenderLoop(camera);
}

void DeleteRenderLoop(RenderLoop* loop)
{
    delete loop;
}

namespace RenderLoopDetail
{
// A bare cast would wrap: 40000 would become -25536 and sort ahead of ordinary queues, whereas
// clamping gives 32767 and keeps it late.
int16_t SaturateInt16(int value)
{
    return int16_t(std::clamp(value, int(INT16_MIN), int(INT16_MAX)));
}

// Negative values become 0 instead of wrapping to the top of the range: -1 gives 0, and 70000
// gives 65535.
uint16_t SaturateUInt16(int value)
{
    return uint16_t(std::clamp(value, 0, int(UINT16_MAX)));
}

// An exponent with all bits set means infinity or NaN, so 1.0f (0x3F800000) passes and infinity
// (0x7F800000) fails.
bool IsFiniteScale(float s)
{
    uint32_t bits;
    std::memcpy(&bits, &s, sizeof(bits));
    return (bits & 0x7F800000u) != 0x7F800000u;
}

// Null maps to 0, so a sort key exists even without a shader or material. Comparing IDs instead of
// addresses keeps the draw order independent of where objects sit in memory.
int InstanceIDOf(const Object* object)
{
    return object != nullptr ? object->GetInstanceID() : 0;
}
}

// Rebuilds both lists from scratch. The loop keeps a pointer to `results` and each object stores
// its node's index, so the caller must keep the results alive, with the visible nodes in place,
// until the lists have been drawn.
void BuildRenderObjects(RenderLoop& loop, CullResults& results)
{
    using namespace RenderLoopDetail;
    Camera& camera = loop.camera;
    loop.cullResults = &results;
    loop.worldToCamera = camera.GetWorldToCameraMatrix();
    const Matrix4x4f cameraToWorld = camera.GetCameraToWorldMatrix();
    loop.cameraPosition = cameraToWorld.GetPosition();
    const Rectf pixels = camera.GetRenderRectangle();
    // The conversion truncates toward zero, so a rectangle starting at x 10.7 begins at pixel 10.
    loop.screenRect = RectInt{int(pixels.x), int(pixels.y), int(pixels.width), int(pixels.height)};
    // Mode 2 forces sorting by view depth, mode 0 does so only for an orthographic camera, and any
    // other value sorts by distance from the camera position.
    const int sortMode = camera.GetTransparencySortMode();
    loop.orthographicSort = sortMode == 2 || (sortMode == 0 && camera.GetOrthographic());
    loop.lists[0].clear();
    loop.lists[1].clear();

    for (size_t n = 0; n < results.visibleNodes.size(); ++n)
    {
        const VisibleNode& node = results.visibleNodes[n];
        if (!IsFiniteScale(node.invScale) || node.renderer == nullptr)
            continue;
        BaseRenderer& renderer = *node.renderer;
        const Vector3f& c = node.worldAABB.center;
        const Matrix4x4f& v = loop.worldToCamera;
        // Only the third row of the view matrix is needed to get view-space z. Points in front of
        // the camera have negative z, which is why viewDistance is stored as -z below.
        const float z = v.Get(2, 0) * c.x + v.Get(2, 1) * c.y + v.Get(2, 2) * c.z + v.Get(2, 3);
        float sortDepth = z;
        if (!loop.orthographicSort)
        {
            const Vector3f d(c.x - loop.cameraPosition.x, c.y - loop.cameraPosition.y, c.z - loop.cameraPosition.z);
            // The squared distance is negated so that it orders like z: in both modes a larger
            // value is nearer. Only the order matters, so no square root is taken. With an
            // identity view matrix, a centre at (3, 0, -4) has z -4 but sortDepth -25.
            sortDepth = -(d.x * d.x + d.y * d.y + d.z * d.z);
        }
        // A positive fudge makes the renderer count as farther away: -25 with a fudge of 5 becomes
        // -30, which draws earlier in the transparent order and later in the opaque one.
        // viewDistance is not affected.
        sortDepth -= renderer.GetSortingFudge();
        for (int slot = 0; slot < renderer.GetMaterialCount(); ++slot)
        {
            Material* material = renderer.GetMaterial(slot).Dereference();
            if (material == nullptr)
                material = Material::GetDefaultMaterial();
            // An empty slot falls back to the default material, and is skipped only when that is
            // missing too.
            if (material == nullptr)
                continue;
            Shader* shader = material->GetShaderOrDefault();
            // Stays -1 when there is no replacement shader, marking that no subshader was chosen
            // here.
            int subShader = -1;
            Shader* replacement = results.replacementShader;
            if (replacement != nullptr)
            {
                shader = replacement;
                subShader = 0;
                if (results.replacementHasTag)
                {
                    Shader* own = material->GetShaderOrDefault();
                    const int value = own != nullptr && own->GetRuntimeShader() != nullptr
                        ? own->GetRuntimeShader()->FindTag(results.replacementTag, true)
                        : -1;
                    // A material whose own shader lacks the tag is left out altogether; it is not
                    // drawn with its own shader instead. The same holds below when the replacement
                    // has no subshader for the value.
                    if (value == -1)
                        continue;
                    subShader = replacement->FindSubShaderWithTag(results.replacementTag, value);
                    if (subShader < 0)
                        continue;
                }
            }
            // The material's custom queue, else its shader's.
            const int queue = material->GetRenderQueue();
            RenderObject object;
            object.material = material;
            object.queue = SaturateInt16(queue);
            object.subsetIndex = SaturateUInt16(renderer.GetSubsetIndex(slot));
            object.subShaderIndex = int16_t(subShader);
            object.materialIndex = SaturateUInt16(slot);
            // Negative indices all become 0xFFFF, so objects without a lightmap share one key and
            // sort together.
            object.lightmapIndex = uint16_t(renderer.GetLightmapIndexInt() < 0 ? 0xFFFF : renderer.GetLightmapIndexInt());
            object.distanceSortingOrder = SaturateUInt16(renderer.GetDistanceSortingOrder());
            object.staticBatchId = renderer.GetStaticBatchMeshID();
            object.sortDepth = sortDepth;
            object.viewDistance = -z;
            object.nodeIndex = int(n);
            object.shader = shader;
            // The key holds the layer in its low 16 bits and the order in its high 16, both read
            // back as signed: 0xFFFF0002 gives layer 2 and order -1.
            object.sortingLayer = int16_t(renderer.GetSortingKey() & 0xFFFF);
            object.sortingOrder = int16_t(renderer.GetSortingKey() >> 16);
            // The list is chosen on the full queue, so a queue beyond the
            // 16 bits still lands in the right list.
            loop.lists[queue > 2500 ? 1 : 0].push_back(object);
        }
    }
}

// The lists are built before the device check, so they are filled even when nothing can be drawn.
// Each half sets the queue range before it draws, because a cursor made by
// RenderableCursor::ForLoop takes its range from the loop.
void DoRenderLoop(RenderLoop& loop, int renderingPath, CullResults& results)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    BuildRenderObjects(loop, results);
    if (device == nullptr)
    {
        loop.cullResults = nullptr;
        return;
    }
    const bool wireframe = device->GetWireframe();
    const bool linear = GetActiveColorSpace() == 1;

    loop.queueLow = 0;
    // The upper bound is exclusive in RenderableCursor::Finish, so 2501 still covers callbacks at
    // queue 2500, and the transparent range starts exactly where this one ends.
    loop.queueHigh = 2501;
    if (renderingPath == kRenderPathVertex)
        VertexLitRenderLoop(loop, loop.lists[0], true, linear, true);
    else if (renderingPath == kRenderPathPrePass)
    {
        // The pre-pass clears; what it hands back draws forward over it.
        RenderObjectList remainder;
        // Stays null when the pre-pass hands back no shadow, which equals the forward path's
        // default argument.
        RenderTexture* collectedShadow = nullptr;
        PrePassRenderLoop(loop, loop.lists[0], remainder, &collectedShadow);
        if (!remainder.empty())
            ForwardRenderLoop(loop, remainder, true, true, linear, false, collectedShadow);
    }
    else
        ForwardRenderLoop(loop, loop.lists[0], true, false, linear, true);

    // The skybox comes between the two lists, so transparent surfaces blend over it. sRGB writing
    // is on around it only in linear colour space, and is switched off again before the filters
    // run.
    device->SetSRGBWrite(linear);
    loop.camera.RenderSkybox();
    device->SetSRGBWrite(false);
    // An opaque filter's script may destroy the camera, and the loop with it.
    if (!RenderImageFilters(loop, loop.camera.GetTargetTexture(), true))
        return;

    // Reached only when the filters report that the camera survived. After a false return even a
    // write to the loop's fields would touch freed memory.
    loop.queueLow = 2501;
    loop.queueHigh = 5000;
    // The pre-pass path takes only the opaque list, so its transparent objects are drawn forward
    // as well. Neither call clears, since the opaque image must stay underneath.
    if (renderingPath == kRenderPathVertex)
        VertexLitRenderLoop(loop, loop.lists[1], false, linear, false);
    else
        ForwardRenderLoop(loop, loop.lists[1], false, false, linear, false);

    // The results belong to the caller and may not outlive this call, so the pointer is dropped.
    loop.cullResults = nullptr;
    device->SetWireframe(wireframe);
}

// Must wait until the camera's render is finished, since the remembered textures may be read until
// then. Slots and count are reset, so a second call gives no texture back twice. Without a pool
// the pointers are simply dropped.
void CleanupAfterRenderLoop(RenderLoop& loop)
{
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    for (int i = 0; i < loop.tempTextureCount; ++i)
    {
        if (pool != nullptr && loop.tempTextures[i] != nullptr)
            pool->ReleaseTemporary(loop.tempTextures[i]);
        loop.tempTextures[i] = nullptr;
    }
    loop.tempTextureCount = 0;
    // The grab passes' textures live for one camera's rendering.
    Prismol::ReleaseGrabTextures();
}

// On true the loop takes over the release. On false the caller must neither use nor release the
// texture: a ninth one has already been handed back to the pool.
bool AddTempTextureToRelease(RenderLoop& loop, RenderTexture* texture)
{
    if (texture == nullptr)
        return false;
    if (loop.tempTextureCount >= RenderLoop::kMaxTempTextures)
    {
        ErrorString("Too many temporary render textures for one camera render; the surplus is released at once");
        if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
            pool->ReleaseTemporary(texture);
        return false;
    }
    loop.tempTextures[loop.tempTextureCount++] = texture;
    return true;
}

namespace RenderLoopDetail
{
// -1, 0 or 1 when a key decides.
template<class T>
int Compare(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

struct PassKeys
{
    const RenderObject& o;
    const RenderPassEntry& e;
};

// Keys run from most to least significant and the first non-zero one decides: {0, -1, 1} gives
// true. All zeros gives false, because std::sort requires that equal elements are not less than
// each other.
bool Less(const std::vector<int>& keys)
{
    for (int k : keys)
        if (k != 0)
            return k < 0;
    return false;
}
}

// The opaque order puts first pass, lightmap, batch, shader and material ahead of depth, so like
// draws become neighbours and depth only orders what is left, nearest first. The transparent order
// lifts depth above those keys, farthest first, because blending needs back to front. Only the
// entries move; each objectIndex must be a valid index into `objects`.
void SortForwardPasses(std::vector<RenderPassEntry>& entries, const RenderObjectList& objects, bool opaque)
{
    using namespace RenderLoopDetail;
    using RenderPassData::ForwardFirst;
    using RenderPassData::ForwardPass;
    std::sort(entries.begin(), entries.end(), [&](const RenderPassEntry& ea, const RenderPassEntry& eb) {
        const RenderObject& a = objects[size_t(ea.objectIndex)];
        const RenderObject& b = objects[size_t(eb.objectIndex)];
        // The arguments are swapped so that entries with the first-pass flag set come before those
        // without it.
        const int firstPass = Compare(ForwardFirst(eb.data), ForwardFirst(ea.data));
        // The slot counts only between two unbatched objects. Batch ids are compared before this
        // key, so when it is reached they are equal: members of one static batch pass straight on
        // to shader and material, and group by those across slots.
        const int materialIndex = a.staticBatchId == 0 && b.staticBatchId == 0 ? Compare(a.materialIndex, b.materialIndex) : 0;
        const int shader = Compare(InstanceIDOf(a.shader), InstanceIDOf(b.shader));
        const int material = Compare(InstanceIDOf(a.material), InstanceIDOf(b.material));
        const int pass = Compare(ForwardPass(ea.data), ForwardPass(eb.data));
        const int index = Compare(ea.objectIndex, eb.objectIndex);
        if (opaque)
            return Less({Compare(a.sortingLayer, b.sortingLayer), Compare(a.sortingOrder, b.sortingOrder),
                Compare(a.queue, b.queue), firstPass, Compare(a.lightmapIndex, b.lightmapIndex),
                Compare(b.staticBatchId, a.staticBatchId), materialIndex, shader, material, pass,
                Compare(b.sortDepth, a.sortDepth), Compare(b.distanceSortingOrder, a.distanceSortingOrder), index});
        // Here distanceSortingOrder runs upward right after depth: at equal depth, order 1 draws
        // before order 2. The opaque order above runs it the other way, so 2 draws before 1.
        return Less({Compare(a.sortingLayer, b.sortingLayer), Compare(a.sortingOrder, b.sortingOrder),
            Compare(a.queue, b.queue), Compare(a.sortDepth, b.sortDepth),
            Compare(a.distanceSortingOrder, b.distanceSortingOrder), firstPass, Compare(a.lightmapIndex, b.lightmapIndex),
            Compare(b.staticBatchId, a.staticBatchId), materialIndex, shader, material, pass, index});
    });
}

// Follows the scheme of SortForwardPasses but reads the vertex-lit bit layout, so the entries must
// be packed with RenderPassData::VertexLit; forward words keep the first-pass flag in another bit.
// There is no shader key, and batch ids run upward, so unbatched objects (0) come before positive
// ids instead of after them.
void SortVertexLitPasses(std::vector<RenderPassEntry>& entries, const RenderObjectList& objects, bool opaque)
{
    using namespace RenderLoopDetail;
    using RenderPassData::VertexLitFirst;
    using RenderPassData::VertexLitPass;
    std::sort(entries.begin(), entries.end(), [&](const RenderPassEntry& ea, const RenderPassEntry& eb) {
        const RenderObject& a = objects[size_t(ea.objectIndex)];
        const RenderObject& b = objects[size_t(eb.objectIndex)];
        const int firstPass = Compare(VertexLitFirst(eb.data), VertexLitFirst(ea.data));
        const int materialIndex = a.staticBatchId == 0 && b.staticBatchId == 0 ? Compare(a.materialIndex, b.materialIndex) : 0;
        const int material = Compare(InstanceIDOf(a.material), InstanceIDOf(b.material));
        const int pass = Compare(VertexLitPass(ea.data), VertexLitPass(eb.data));
        const int index = Compare(ea.objectIndex, eb.objectIndex);
        if (opaque)
            return Less({Compare(a.sortingLayer, b.sortingLayer), Compare(a.sortingOrder, b.sortingOrder),
                Compare(a.queue, b.queue), firstPass, Compare(a.lightmapIndex, b.lightmapIndex),
                Compare(a.staticBatchId, b.staticBatchId), materialIndex, material, pass,
                Compare(b.sortDepth, a.sortDepth), Compare(b.distanceSortingOrder, a.distanceSortingOrder), index});
        return Less({Compare(a.sortingLayer, b.sortingLayer), Compare(a.sortingOrder, b.sortingOrder),
            Compare(a.queue, b.queue), Compare(a.sortDepth, b.sortDepth),
            Compare(a.distanceSortingOrder, b.distanceSortingOrder), firstPass, Compare(a.lightmapIndex, b.lightmapIndex),
            Compare(a.staticBatchId, b.staticBatchId), materialIndex, material, pass, index});
    });
}

// Keeps references to the map and the results, so both must outlive the cursor. lower_bound passes
// over callbacks below the range: with a low queue of 2501, one at 2500 is not called by this
// cursor.
RenderableCursor::RenderableCursor(const std::multimap<int, Renderable*>& renderables, int lowQueue, int highQueue,
    const CullResults& results)
    : m_Renderables(renderables)
    , m_Cursor(renderables.lower_bound(lowQueue))
    , m_LastQueue(lowQueue)
    , m_HighQueue(highQueue)
    , m_Results(results)
{
}

// The static empty map gives the cursor something to refer to when there is no manager; a local
// one would dangle after the return. cullResults must be set, so this belongs after
// BuildRenderObjects and before DoRenderLoop clears the pointer.
RenderableCursor RenderableCursor::ForLoop(const RenderLoop& loop)
{
    static const std::multimap<int, Renderable*> none;
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    return RenderableCursor(manager != nullptr ? manager->GetRenderQueueCallbacks() : none, loop.queueLow,
        loop.queueHigh, *loop.cullResults);
}

// The cursor only moves forward, so no callback runs twice. With a low queue of 0 and callbacks at
// 2000 and 2100, Advance(2050) calls the first, a repeated Advance(2050) does nothing, and
// Advance(2100) calls the second.
void RenderableCursor::Advance(int queue)
{
    if (queue <= m_LastQueue)
        return;
    // The iterator steps on after the callback returns, so a callback must not erase its own map
    // entry while it runs.
    for (; m_Cursor != m_Renderables.end() && m_Cursor->first <= queue; ++m_Cursor)
        m_Cursor->second->RenderRenderable(m_Results);
    m_LastQueue = queue;
}

// Reaches callbacks beyond the last drawn entry, and is the only source of calls when the list is
// empty. Unlike BeforeEntry it flushes no batch, so the caller must flush pending draws first to
// keep them ahead of these callbacks.
void RenderableCursor::Finish()
{
    for (; m_Cursor != m_Renderables.end() && m_Cursor->first < m_HighQueue; ++m_Cursor)
        m_Cursor->second->RenderRenderable(m_Results);
}

void SetupLODFade(GfxDeviceBase& device, float fade, float invScale)
{
    static const int keyword = GetKeywordIndex("ENABLE_LOD_FADE");
    device.SetInverseScale(invScale);
    // The per-draw vector is (0, 0, fade, inverse scale).
    device.GetBuiltinParamValues().SetInverseScale(invScale);
    if (fade != 0.999f)
        GetGlobalKeywords().Enable(keyword);
    else
        GetGlobalKeywords().Disable(keyword);
}

// Both outcomes write all four keywords, because they are global and the previous object's choice
// would otherwise carry over. When it returns false, the texture slots, vector and matrix keep
// their earlier values.
bool SetupLightmaps(GfxDeviceBase& device, const LightmapSettings* settings, int index, const Vector4f& st,
    bool withMatrix)
{
    static const int lightmapOn = GetKeywordIndex("LIGHTMAP_ON"), lightmapOff = GetKeywordIndex("LIGHTMAP_OFF"),
                     dirOn = GetKeywordIndex("DIRLIGHTMAP_ON"), dirOff = GetKeywordIndex("DIRLIGHTMAP_OFF");
    ShaderKeywordSet& keywords = GetGlobalKeywords();
    const LightmapData* data = nullptr;
    // Null settings, a negative index and one past the end all leave `data` null, and so take the
    // same branch as an entry without a first texture.
    if (settings != nullptr && index >= 0 && size_t(index) < settings->GetLightmaps().size())
        data = &settings->GetLightmaps()[size_t(index)];
    Texture2D* first = data != nullptr ? data->m_Lightmap.Dereference() : nullptr;
    if (first == nullptr)
    {
        keywords.Enable(lightmapOff);
        keywords.Enable(dirOff);
        keywords.Disable(lightmapOn);
        keywords.Disable(dirOn);
        return false;
    }
    keywords.Enable(lightmapOn);
    keywords.Disable(lightmapOff);
    const bool directional = settings->GetLightmapsMode() == 2;
    keywords.Enable(directional ? dirOn : dirOff);
    keywords.Disable(directional ? dirOff : dirOn);

    // The three lightmap slots of the built-in textures, with their texel
    // size vectors.
    static const int slot = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Textures, "nuvra_Lightmap");
    // The loop below adds 0 to 2 to both this index and `slot`, so the three textures and their
    // texel-size vectors must hold consecutive positions in their tables.
    static const int texelSize =
        BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, "nuvra_Lightmap_TexelSize");
    static const int stVector = BuiltinShaderParam::FindBuiltinIndex(BuiltinShaderParam::Table::Vectors, "nuvra_LightmapST");
    BuiltinShaderValues& values = device.GetBuiltinParamValues();
    Texture2D* const textures[3] = {first, data->m_IndirectLightmap.Dereference(), data->m_ThirdLightmap.Dereference()};
    for (int i = 0; i < 3; ++i)
        values.GetWritableTexEnv(slot + i).SetTextureWithTexelSize(textures[i], nullptr, texelSize + i);
    values.SetVector(stVector, st);
    if (withMatrix)
    {
        // Maps (u, v) to (u * st.x + st.z, v * st.y + st.w). With st (0.5, 0.5, 0.25, 0), a u of 1
        // lands at 0.75.
        Matrix4x4f matrix;
        matrix.SetIdentity();
        matrix.Get(0, 0) = st.x;
        matrix.Get(1, 1) = st.y;
        matrix.Get(0, 3) = st.z;
        matrix.Get(1, 3) = st.w;
        values.SetMatrix(BuiltinShaderParam::kMatrixLightmap, matrix);
    }
    return true;
}

// The scale and matrix are set before Render because the draw depends on them. node.renderer must
// not be null; BuildRenderObjects creates no object for such a node.
void DrawNodeDirect(const VisibleNode& node, int subset, const VertexChannelMap& channels)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetInverseScale(node.invScale);
    SetWorldMatrixAndTransformType(node.worldMatrix, node.transformType);
    node.renderer->Render(subset, channels);
}

// Stores the node's address, so the array of visible nodes must not reallocate before Flush. One
// channel map serves the whole batch, hence a different map first draws what is pending. The pass
// itself is not recorded, so the caller must also flush before activating another.
void RenderLoopBatch::Add(const VisibleNode& node, int subset, const VertexChannelMap& channels)
{
    // Compared by value: the map's padding bytes hold whatever was there.
    if (!m_Nodes.empty() && !(channels == m_Channels))
        Flush();
    m_Channels = channels;
    m_Nodes.push_back(&node);
    m_Subsets.push_back(subset);
}

void RenderLoopBatch::Flush()
{
    if (m_Nodes.empty())
        return;
    // A run of two or more mesh renderers, or of sprite renderers, goes to
    // its kind's batched draw; anything else is drawn one by one.
    const RendererType kind = m_Nodes[0]->renderer->GetRendererType();
    // A run of particle system renderers goes to the particle module's
    // batched draw when it is installed.
    if (kind == kRendererParticleSystem && m_Nodes.size() > 1 && GetParticleFrameHooks().renderMultiple != nullptr)
    {
        // The type tag alone is not enough: each node must also cast to Renderer, since the
        // batched call takes Renderer pointers. One misfit sends the whole batch to one-by-one
        // drawing below.
        bool allParticles = true;
        for (const VisibleNode* node : m_Nodes)
            allParticles = allParticles && node->renderer->GetRendererType() == kRendererParticleSystem &&
                dynamic_cast<Renderer*>(node->renderer) != nullptr;
        if (allParticles)
        {
            std::vector<BatchInstanceData> instances(m_Nodes.size());
            for (size_t i = 0; i < m_Nodes.size(); ++i)
            {
                instances[i].xform = m_Nodes[i]->worldMatrix;
                instances[i].renderer = dynamic_cast<Renderer*>(m_Nodes[i]->renderer);
                instances[i].subsetIndex = m_Subsets[i];
                instances[i].xformType = m_Nodes[i]->transformType;
            }
            GetParticleFrameHooks().renderMultiple(instances.data(), int(instances.size()), m_Channels);
            // This branch returns early, so it has to empty the batch itself; otherwise the next
            // flush would draw the same nodes again.
            m_Nodes.clear();
            m_Subsets.clear();
            return;
        }
    }
    bool sameKind = m_Nodes.size() > 1 && (kind == kRendererMesh || kind == kRendererSprite);
    // For a kind other than mesh or sprite, sameKind is already false and no cast is run. A single
    // differing node sends the whole batch to the one-by-one branch, which keeps the order of
    // adding.
    for (const VisibleNode* node : m_Nodes)
        sameKind = sameKind && node->renderer->GetRendererType() == kind &&
            (kind == kRendererMesh ? dynamic_cast<MeshRenderer*>(node->renderer) != nullptr
                                   : dynamic_cast<SpriteRenderer*>(node->renderer) != nullptr);
    if (sameKind)
    {
        std::vector<BatchInstanceData> instances(m_Nodes.size());
        for (size_t i = 0; i < m_Nodes.size(); ++i)
        {
            instances[i].xform = m_Nodes[i]->worldMatrix;
            instances[i].renderer = dynamic_cast<Renderer*>(m_Nodes[i]->renderer);
            instances[i].subsetIndex = m_Subsets[i];
            instances[i].xformType = m_Nodes[i]->transformType;
        }
        if (kind == kRendererMesh)
            MeshRenderer::RenderMultiple(instances.data(), int(instances.size()), m_Channels);
        else
            SpriteRenderer::RenderMultiple(instances.data(), int(instances.size()), m_Channels);
    }
    else
    {
        for (size_t i = 0; i < m_Nodes.size(); ++i)
            DrawNodeDirect(*m_Nodes[i], m_Subsets[i], m_Channels);
    }
    m_Nodes.clear();
    m_Subsets.clear();
}
