// The scene's registry of renderers: one node per renderer that should be
// drawn, holding the copy of its world bounds, layer and LOD data that
// culling reads without touching the renderer. Handles are node indices; a
// removal moves the last node into the freed slot and tells its renderer.
// While culling holds the scene locked, additions are refused (-1) and
// removals wait until the lock is released.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Geometry/AABB.h"

#include <cstdint>
#include <vector>

class Renderer;

using SceneHandle = int;
constexpr SceneHandle kInvalidSceneHandle = -1;

struct SceneNode
{
    Renderer* renderer = nullptr;
    AABB worldAABB;
    uint32_t layer = 0;
    uint32_t lodMask = 0;
    uint16_t lodIndex = 0;
    uint8_t dirtyBounds = 0;
    uint8_t needsOnWillRenderObject = 0;
    // Set when removal was asked while the scene was locked.
    uint8_t pendingRemoval = 0;
};

class Scene
{
public:
    // -1 while locked for culling.
    SceneHandle AddRenderer(Renderer* renderer);
    // Logs "Invalid SceneHandle" for a handle out of range.
    void RemoveRenderer(SceneHandle handle);

    bool IsValidHandle(SceneHandle handle) const { return handle >= 0 && handle < int(m_Nodes.size()); }
    SceneNode& GetNode(SceneHandle handle) { return m_Nodes[size_t(handle)]; }
    const std::vector<SceneNode>& GetNodes() const { return m_Nodes; }
    int GetRendererCount() const { return int(m_Nodes.size()); }

    // Lists the node once for a bounds refresh before the next culling.
    void SetDirtyBounds(SceneHandle handle);
    // Re-reads the world bounds of every listed node.
    void RecalculateDirtyBounds();

    // Appends the handles of the nodes whose layer is in layerMask and whose
    // bounds are not wholly behind any of the planes. Bounds are refreshed
    // first.
    void CullFrustum(const Plane* planes, int planeCount, uint32_t layerMask, std::vector<SceneHandle>& visible);

    // Locks nest (a script may render another camera while one culls); the
    // removals asked for meanwhile happen when the outermost lock ends.
    void BeginCullingLock() { ++m_LockDepth; }
    void EndCullingLock();
    bool IsLocked() const { return m_LockDepth > 0; }

private:
    void RemoveNow(SceneHandle handle);

    std::vector<SceneNode> m_Nodes;
    std::vector<SceneHandle> m_DirtyBounds;
    std::vector<Renderer*> m_DeferredRemovals;
    int m_LockDepth = 0;
};

Scene& GetScene();
