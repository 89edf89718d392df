// The scene's registry of renderers: one node per renderer that can be
// seen, with parallel arrays of world bounds and of a visibility byte, so
// cameras cull flat arrays instead of walking the hierarchy.
//
// Nodes 0..S-1 are the static nodes of the level's occlusion data, in the
// order of its objects; they never move and a removal empties the slot.
// Nodes from S on are dynamic: a removal moves the last node into the freed
// slot and tells its renderer the new handle.
//
// While culling holds the lock, additions are refused (-1) and removals only
// mark the node (its renderer pointer is dropped at once, so nothing reads a
// destroyed renderer); ProcessPendingRemovals completes them, high to low.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Intersection.h"
#include "PlatformKit/Occlusion/OcclusionKit.h"

#include <cstdint>
#include <memory>
#include <vector>

class BaseRenderer;
class IntermediateRenderers;
class Renderer;
struct CullingOutput;

using SceneHandle = int;
constexpr SceneHandle kInvalidSceneHandle = -1;

struct SceneNode
{
    // Null for an empty static slot and for a node whose removal waits.
    BaseRenderer* renderer = nullptr;
    int32_t layer = 0;
    // The occlusion object the node stands for; only used while rebuilding.
    int32_t occlusionIndex = -1;
    uint32_t lodGroupIndex = 0;
    // LOD levels the renderer belongs to; 0 = always drawn.
    uint32_t lodMask = 0;
    uint8_t needsOnWillRenderObject = 0;
    uint8_t dirtyBounds = 0;
    uint8_t pendingRemoval = 0;
};

// Bits of a node's visibility byte.
enum SceneVisibilityFlags : uint8_t
{
    kVisibleThisFrame = 1,
    kVisiblePreviousFrame = 2,
    kBecameVisibleNotified = 4,
};

// What the occlusion rebuild reads of the level: the renderer each static
// object stands for (null when it is gone or not a renderer).
struct SceneStaticObjects
{
    std::vector<Renderer*> renderers;
};

class Scene
{
public:
    Scene();
    ~Scene();

    // -1 while locked for culling.
    SceneHandle AddRenderer(Renderer* renderer);
    // The renderer the node held; logs "Invalid SceneHandle" and returns
    // null for a handle out of range.
    BaseRenderer* RemoveRenderer(SceneHandle handle);

    bool IsValidHandle(SceneHandle handle) const { return handle >= 0 && handle < int(m_Nodes.size()); }
    SceneNode& GetNode(SceneHandle handle) { return m_Nodes[size_t(handle)]; }
    const std::vector<SceneNode>& GetNodes() const { return m_Nodes; }
    const AABB& GetBounds(SceneHandle handle) const { return m_Bounds[size_t(handle)]; }
    void SetBounds(SceneHandle handle, const AABB& bounds) { m_Bounds[size_t(handle)] = bounds; }
    const std::vector<AABB>& GetBoundsArray() const { return m_Bounds; }
    uint8_t GetVisibility(SceneHandle handle) const { return m_Visibility[size_t(handle)]; }
    // The scene renderer of a node, or null (empty, pending or intermediate).
    Renderer* GetRenderer(SceneHandle handle) const;
    int GetRendererCount() const { return int(m_Nodes.size()); }
    int GetStaticNodeCount() const { return m_StaticCount; }
    int GetDynamicNodeCount() const { return int(m_Nodes.size()) - m_StaticCount; }

    // Lists the node once for a bounds refresh before the next culling.
    void SetDirtyBounds(SceneHandle handle);
    // Re-reads the world bounds of every listed node.
    void UpdateDirtyBounds();

    // A counter: locks nest (a script may render another camera while one
    // culls).
    void SetCullingLock(bool on) { m_LockCount += on ? 1 : (m_LockCount > 0 ? -1 : 0); }
    bool IsLocked() const { return m_LockCount > 0; }
    // Completes the removals that waited for the lock, from the highest
    // handle down. Does nothing while the lock is held.
    void ProcessPendingRemovals();
    const std::vector<SceneHandle>& GetPendingRemovals() const { return m_PendingRemovals; }

    // Start of frame: renderers seen last frame and by no camera since get
    // their became-invisible call; then this frame starts unseen.
    void BeginFrameVisibility();
    // After a cull: the listed static and dynamic nodes are seen; those not
    // seen before this frame get their became-visible call, once per frame
    // however many cameras see them.
    void SetVisibleNodes(const CullingOutput& output);

    // Transient renderers that drawing calls add for one frame; the scene
    // owns them and deletes them at the end of the frame.
    void AddIntermediateRenderer(BaseRenderer* renderer, const AABB& bounds, int layer);
    void ClearIntermediateRenderers();
    const std::vector<SceneNode>& GetIntermediateNodes() const;
    const std::vector<AABB>& GetIntermediateBounds() const;
    IntermediateRenderers& GetIntermediateRenderers() { return *m_Intermediate; }

    // Occlusion: the static block follows the objects of the level's
    // occlusion data, which the rebuild receives as renderers. A renderer named by two objects keeps the node of the
    // first; the later object gets an empty node, so static indices stay
    // aligned with the occlusion data.
    void ClearOcclusion();
    void InvalidateOcclusion();
    void RecalculateIfNeeded();
    void RebuildStaticNodes(const SceneStaticObjects& objects);
    bool NeedsRebuild() const { return m_NeedsRebuild; }
    // The static block from the current level's occlusion data, its query
    // object and the gates' states from their portals.
    void RebuildOcclusion();

    // Null without occlusion data.
    const occlusion::OcclusionData* GetOcclusionData() const { return m_OcclusionData; }
    occlusion::Query* GetOcclusionQuery() const { return m_Query; }
    // Opens or closes a gate of the occlusion data; "Invalid portal index"
    // past the gate count; nothing without a query object.
    void SetPortalOpen(int gate, bool open);
    bool IsPortalOpen(int gate) const;

private:
    struct AlignedBlockDelete
    {
        void operator()(unsigned char* block) const;
    };
    void SwapNodes(size_t a, size_t b);
    void RemoveNodeAt(SceneHandle handle);

    std::unique_ptr<IntermediateRenderers> m_Intermediate;
    std::vector<SceneHandle> m_PendingRemovals;
    std::vector<SceneNode> m_Nodes;
    std::vector<AABB> m_Bounds;
    std::vector<uint8_t> m_Visibility;
    std::vector<SceneHandle> m_DirtyBounds;
    // The query object lives in a block of the kit's query size.
    std::unique_ptr<unsigned char[], AlignedBlockDelete> m_QueryBlock;
    occlusion::Query* m_Query = nullptr;
    std::vector<uint32_t> m_GateStates;
    const occlusion::OcclusionData* m_OcclusionData = nullptr;
    int m_StaticCount = 0;
    int m_LockCount = 0;
    bool m_NeedsRebuild = false;
};

Scene& GetScene();
