// A list of transient renderers (draw-mesh calls and the like) in the node
// layout culling reads: one node and one world box per renderer. The list
// owns its renderers and deletes them when cleared. The scene keeps one
// for every camera of the frame; each camera keeps one of its own.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Graphics/Scene/Scene.h"

#include <cstddef>
#include <vector>

class BaseRenderer;

class IntermediateRenderers
{
public:
    IntermediateRenderers() = default;
    ~IntermediateRenderers() { Clear(0); }
    IntermediateRenderers(const IntermediateRenderers&) = delete;
    IntermediateRenderers& operator=(const IntermediateRenderers&) = delete;

    // Takes ownership; the box is the renderer's world box.
    void Add(BaseRenderer* renderer, const AABB& worldBounds, int layer);
    // Deletes the renderers from position keep on and shortens the list.
    void Clear(size_t keep);

    size_t GetCount() const { return m_Nodes.size(); }
    const std::vector<SceneNode>& GetNodes() const { return m_Nodes; }
    const std::vector<AABB>& GetBounds() const { return m_Bounds; }

private:
    std::vector<SceneNode> m_Nodes;
    std::vector<AABB> m_Bounds;
};
