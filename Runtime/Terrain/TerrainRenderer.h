// Draws one terrain's heightmap for one camera: a quadtree with a node per
// patch of every level, a per-frame level-of-detail choice from the camera
// distance and the patches' errors, neighbours kept within one level of each
// other (across linked terrains too), and every drawn node handed to the
// camera as transient renderers: the splat passes when near, the base map
// when far. Node geometry is built when a node is first drawn.
//
// Per camera and frame, for all visible terrains: SelectLOD on each, then
// SetNeighbors on each, then EnforceNeighborConstraints on each, then Render.
// Main thread only.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Terrain/Heightmap.h"

#include <memory>
#include <vector>

class Camera;
class Material;
class SplatMaterials;
class TerrainData;
class VBO;

struct QuadTreeNode
{
    enum State { kHidden = 0, kSplit = 1, kDrawn = 2 };
    enum Flags { kNear = 1, kRebuildVertices = 2, kRebuildIndices = 4 };

    VBO* vbo = nullptr;
    PatchDrawRange range;
    int edgeMask = -1;
    float error = 1.0f;
    int state = kHidden;
    int previousState = kHidden;
    int x = 0, y = 0, level = 0;
    AABB worldBounds;
    uint8_t flags = 0;
};

class TerrainRenderer
{
public:
    TerrainRenderer(PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex);
    ~TerrainRenderer();
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;

    void SetNeighbors(TerrainRenderer* left, TerrainRenderer* top, TerrainRenderer* right, TerrainRenderer* bottom);
    TerrainRenderer* GetLeftNeighbor() const { return m_Left; }
    TerrainRenderer* GetRightNeighbor() const { return m_Right; }
    TerrainRenderer* GetTopNeighbor() const { return m_Top; }
    TerrainRenderer* GetBottomNeighbor() const { return m_Bottom; }

    void SelectLOD(Camera& camera, int maximumLOD, float pixelError, float basemapDistance);
    // The same from the camera's values: vertical field of view in degrees,
    // near plane and pixel-rect height.
    void SelectLOD(const Vector3f& cameraPosition, float fieldOfView, float nearPlane, float pixelHeight,
        int maximumLOD, float pixelError, float basemapDistance);
    void EnforceNeighborConstraints();
    void Render(Camera* camera, int layer, bool castShadows, Material* materialTemplate);

    void ReloadAll();
    void RefreshErrors();
    void RefreshBounds();
    void UnloadMeshes();
    void ReloadMeshes() {}

    QuadTreeNode* FindNode(int x, int y, int level);
    QuadTreeNode* FindNodeAndRenderer(int x, int y, int level, TerrainRenderer*& owner);
    QuadTreeNode* GetNeighborNode(const QuadTreeNode& node, int direction, TerrainRenderer*& owner);
    int ComputeEdgeMask(const QuadTreeNode& node);
    std::vector<QuadTreeNode>& GetNodes() { return m_Nodes; }
    QuadTreeNode& GetRoot() { return m_Nodes.back(); }
    int GetLevels() const { return m_Levels; }
    float GetDistanceFactor() const { return m_DistanceFactor; }
    TerrainData* GetTerrainData() const;
    SplatMaterials& GetSplatMaterials() { return *m_SplatMaterials; }
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }
    int GetLightmapIndex() const { return m_LightmapIndex; }
    size_t GetFreeBufferCount() const { return m_FreeBuffers.size(); }

    // Called by a node's renderer when it draws.
    void DrawNode(QuadTreeNode& node, const class VertexChannelMap& channels, const class MaterialPropertyBlock* properties);

private:
    void BuildNodes();
    void ResetNodes();
    void SelectNodeLOD(QuadTreeNode& node);
    void SetChildrenState(QuadTreeNode& node, int state);
    QuadTreeNode* GetChildNode(const QuadTreeNode& node, int child);
    void EnforceNeighborConstraints(QuadTreeNode& node);
    void ForceSplit(QuadTreeNode& node);
    void UpdateNode(QuadTreeNode& node);
    void ReleaseSubtree(QuadTreeNode& node);
    void ReleaseNodeMesh(QuadTreeNode& node);
    void SubmitNode(QuadTreeNode& node);
    VBO* TakeFreeMesh();

    TerrainRenderer* m_Top = nullptr;
    TerrainRenderer* m_Right = nullptr;
    TerrainRenderer* m_Bottom = nullptr;
    TerrainRenderer* m_Left = nullptr;
    Vector3f m_Scale = Vector3f(1.0f, 1.0f, 1.0f);
    std::vector<QuadTreeNode> m_Nodes;
    int m_Levels = 0;
    std::unique_ptr<SplatMaterials> m_SplatMaterials;
    Vector3f m_Position;
    bool m_CastShadows = true;
    Vector3f m_CameraPosition = Vector3f::zero();
    int m_MaximumLOD = 0;
    float m_DistanceFactor = 0.0f;
    float m_SqrBasemapDistance = 0.0f;
    int m_Layer = 0;
    Camera* m_Camera = nullptr;
    Material* m_BaseMapMaterial = nullptr;
    int m_PassCount = 0;
    Material** m_PassMaterials = nullptr;
    PPtr<TerrainData> m_TerrainData;
    int m_LightmapIndex = -1;
    std::vector<VBO*> m_FreeBuffers;
};
