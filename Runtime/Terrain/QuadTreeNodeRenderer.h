// The transient renderer of one drawn terrain patch for one camera and one
// material pass; blocks come from the pool "QuadTreeNodeRenderer". Drawing
// builds the patch geometry when the node asks for it.
#pragma once

#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"

class TerrainRenderer;
struct QuadTreeNode;

class QuadTreeNodeRenderer : public MeshIntermediateRenderer
{
public:
    QuadTreeNodeRenderer() = default;
    ~QuadTreeNodeRenderer() override = default;

    // A renderer in the camera's transient list (the scene's without one).
    static QuadTreeNodeRenderer* Create(const Matrix4x4f& matrix, const AABB& localBounds, Material* material,
        int layer, bool castShadows, bool receiveShadows, Camera* camera);
    void SetNode(TerrainRenderer* renderer, QuadTreeNode* node)
    {
        m_TerrainRenderer = renderer;
        m_Node = node;
    }
    QuadTreeNode* GetNode() const { return m_Node; }
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block);
    static int GetLiveCount();

private:
    TerrainRenderer* m_TerrainRenderer = nullptr;
    QuadTreeNode* m_Node = nullptr;
};
