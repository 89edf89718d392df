// The per-camera render loop: the visible renderers of a culling result
// become render objects (one per renderer and material slot), split into an
// opaque list (queues up to 2500) and a transparent list, and each list is
// drawn by the camera's rendering path (forward or vertex-lit). Also what
// every path shares: pass entries and their sort orders, the objects
// drawn at queue positions, the LOD-fade set-up and the batch of draws that
// share one pass.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Camera/ImageFilters.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/CullResults.h"

#include <cstdint>
#include <map>
#include <vector>

class Camera;
class GfxDeviceBase;
class Material;
class RenderTexture;
class Shader;

enum RenderingPath
{
    kRenderPathVertex = 0,
    kRenderPathForward = 1,
    kRenderPathPrePass = 2,
};

struct RenderObject
{
    Material* material = nullptr;
    int16_t queue = 0;
    uint16_t subsetIndex = 0;
    int16_t subShaderIndex = -1;
    uint16_t materialIndex = 0;
    uint16_t lightmapIndex = 0;
    uint16_t distanceSortingOrder = 0;
    int staticBatchId = 0;
    float sortDepth = 0.0f;
    float viewDistance = 0.0f;
    // Index into the culling results' visible nodes.
    int nodeIndex = 0;
    Shader* shader = nullptr;
    int16_t sortingLayer = 0;
    int16_t sortingOrder = 0;
};

// One accepted shader pass of a render object.
struct RenderPassEntry
{
    int objectIndex = 0;
    uint32_t data = 0;
};

// Packed words of the pass entries.
namespace RenderPassData
{
// Forward: pass 0-7, light mode 8-15, first pass 24, multi-pass 25.
inline uint32_t Forward(int pass, int lightMode, bool first, bool multi)
{
    return uint32_t(pass & 0xFF) | (uint32_t(lightMode & 0xFF) << 8) | (first ? 1u << 24 : 0u) | (multi ? 1u << 25 : 0u);
}
inline int ForwardPass(uint32_t d) { return int(d & 0xFF); }
inline int ForwardLightMode(uint32_t d) { return int((d >> 8) & 0xFF); }
inline bool ForwardFirst(uint32_t d) { return (d >> 24) & 1; }
inline bool ForwardMulti(uint32_t d) { return (d >> 25) & 1; }
// Vertex-lit: pass 0-7, first pass 16, multi-pass 17.
inline uint32_t VertexLit(int pass, bool first, bool multi)
{
    return uint32_t(pass & 0xFF) | (first ? 1u << 16 : 0u) | (multi ? 1u << 17 : 0u);
}
inline int VertexLitPass(uint32_t d) { return int(d & 0xFF); }
inline bool VertexLitFirst(uint32_t d) { return (d >> 16) & 1; }
inline bool VertexLitMulti(uint32_t d) { return (d >> 17) & 1; }
}

using RenderObjectList = std::vector<RenderObject>;

struct RenderLoop
{
    explicit RenderLoop(Camera& owner) : camera(owner) {}

    Camera& camera;
    CullResults* cullResults = nullptr;
    Matrix4x4f worldToCamera;
    Vector3f cameraPosition{0.0f, 0.0f, 0.0f};
    RectInt screenRect;
    bool orthographicSort = false;
    int queueLow = 0;
    int queueHigh = 2501;
    RenderObjectList lists[2];
    // Temporaries that live until the camera has finished its render.
    static constexpr int kMaxTempTextures = 8;
    RenderTexture* tempTextures[kMaxTempTextures] = {};
    int tempTextureCount = 0;
    ImageFilters imageFilters;
};

RenderLoop* CreateRenderLoop(Camera& camera);
void DeleteRenderLoop(RenderLoop* loop);

// Fills the loop's two lists from the culling results (the first half of
// DoRenderLoop, without drawing).
void BuildRenderObjects(RenderLoop& loop, CullResults& results);
void DoRenderLoop(RenderLoop& loop, int renderingPath, CullResults& results);
// Gives the loop's remembered temporaries back to the pool, then the grab
// passes' textures.
void CleanupAfterRenderLoop(RenderLoop& loop);
// Remembers a temporary render texture until CleanupAfterRenderLoop; false
// (and the texture given back at once) when the list of 8 is full.
bool AddTempTextureToRelease(RenderLoop& loop, RenderTexture* texture);
// Runs the camera's image filters into targetTexture (null: the screen):
// the opaque list only, then the active target is where it wrote, or the
// final list. Nothing without the intermediates of the camera's setup.
// False when a filter's script destroyed the loop's camera (and the loop).
bool RenderImageFilters(RenderLoop& loop, RenderTexture* targetTexture, bool afterOpaqueOnly);

// Sorting the pass lists; the last key (the object index) makes the order
// total.
void SortForwardPasses(std::vector<RenderPassEntry>& entries, const RenderObjectList& objects, bool opaque);
void SortVertexLitPasses(std::vector<RenderPassEntry>& entries, const RenderObjectList& objects, bool opaque);

// Draws that share one activated pass, gathered and drawn together (mesh
// renderers through their batched draw, others one by one).
class RenderLoopBatch
{
public:
    void Add(const VisibleNode& node, int subset, const VertexChannelMap& channels);
    void Flush();
    size_t GetPendingCount() const { return m_Nodes.size(); }

private:
    std::vector<const VisibleNode*> m_Nodes;
    std::vector<int> m_Subsets;
    VertexChannelMap m_Channels;
};

// Calls the objects drawn at queue positions while a list is drawn: those at
// or below each drawn entry's queue as the entries pass them, the rest of
// the list's range at the end.
class RenderableCursor
{
public:
    RenderableCursor(const std::multimap<int, Renderable*>& renderables, int lowQueue, int highQueue,
        const CullResults& results);
    // True when renderables were called (the caller flushed its batch first
    // when it asked WouldCall).
    bool WouldCall(int queue) const { return queue > m_LastQueue; }
    void Advance(int queue);
    // Before drawing an entry of `queue`: when renderables are due, the batch
    // is flushed and they are called.
    void BeforeEntry(int queue, RenderLoopBatch& batch)
    {
        if (WouldCall(queue))
        {
            batch.Flush();
            Advance(queue);
        }
    }
    void Finish();
    // The scene render manager's renderables over the loop's queue range.
    static RenderableCursor ForLoop(const RenderLoop& loop);

private:
    const std::multimap<int, Renderable*>& m_Renderables;
    std::multimap<int, Renderable*>::const_iterator m_Cursor;
    int m_LastQueue;
    int m_HighQueue;
    const CullResults& m_Results;
};

// Inverse scale and LOD fade into the per-draw vector; "ENABLE_LOD_FADE" on
// unless the fade is exactly 0.999.
void SetupLODFade(GfxDeviceBase& device, float fade, float invScale);

class LightmapSettings;
// Binds lightmap `index` of the settings (its lightmap, indirect and third
// texture, a missing one replaced by the default texture) with its
// scale-offset, and the lightmap keywords; with `withMatrix` the scale-offset
// also as the texture matrix the vertex-lit passes read. False, with the
// keywords switched off, when the index names no lightmap texture.
bool SetupLightmaps(GfxDeviceBase& device, const LightmapSettings* settings, int index, const Vector4f& st,
    bool withMatrix);


// Draws one node's subset at once.
void DrawNodeDirect(const VisibleNode& node, int subset, const VertexChannelMap& channels);

// `collectedShadow`, when given, is the main directional light's shadow
// already gathered into screen space; its receivers read it instead of a map
// drawn again. The loop does not release it.
void ForwardRenderLoop(RenderLoop& loop, RenderObjectList& objects, bool opaque, bool leftOver, bool linear, bool clear,
    RenderTexture* collectedShadow = nullptr);
void VertexLitRenderLoop(RenderLoop& loop, RenderObjectList& objects, bool opaque, bool linear, bool clear);
// The pre-pass path for the opaque list; objects without a pre-pass
// subshader are copied to `remainder` for the forward path. The main light's
// shadow gathered into screen space, if any, comes back in `collectedShadow`
// (released with the camera's frame).
void PrePassRenderLoop(RenderLoop& loop, RenderObjectList& objects, RenderObjectList& remainder,
    RenderTexture** collectedShadow = nullptr);
// Whether the pre-pass path can run: a device, render textures and the
// lighting shader.
bool CanRenderPrePass();

// Light modes a pass can carry (its LIGHTMODE tag).
enum PassLightMode
{
    kPassAlways = 0,
    kPassVertex = 1,
    kPassVertexLM = 2,
    kPassVertexLMRGBM = 3,
    kPassForwardBase = 4,
    kPassForwardAdd = 5,
};

