// Draws one terrain's trees for one camera: near trees as their prefab
// meshes (one transient mesh renderer per material slot, bent by the wind
// and faded over the cross-fade band), far ones as billboards cut from the
// imposter atlas (whole far leaves as their prebuilt meshes, single far
// trees of near leaves in one batch), nothing beyond the tree distance. It
// also sets the four tree lights as global shader vectors.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Plane.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Terrain/TreeBinaryTree.h"

#include <memory>
#include <vector>

class Camera;
class Light;
class Material;
class Mesh;
class TreeDatabase;
class TreeImposterAtlas;

class TreeRenderer
{
public:
    // One drawn slot of a tree's mesh, made once per instance.
    struct SlotRecord
    {
        Matrix4x4f matrix;
        AABB localBounds;
        int slot = 0;
    };

    TreeRenderer(TreeDatabase& database, const Vector3f& position, int lightmapIndex);
    ~TreeRenderer();
    TreeRenderer(const TreeRenderer&) = delete;
    TreeRenderer& operator=(const TreeRenderer&) = delete;

    void Render(Camera& camera, const std::vector<Light*>& lights, float billboardDistance, float treeDistance,
        float crossFadeLength, int maximumFullLODCount, int layer);
    // The mesh renderers of the trees the last render drew as meshes, with
    // their world boxes (for the camera's own culling and shadow passes).
    // They live in that camera's transient list: valid until it is cleared
    // after the camera rendered.
    void CollectTreeRenderers(std::vector<SceneNode>& nodes, std::vector<AABB>& bounds) const;
    void InjectTree();
    void RemoveTrees(const Vector3f& position, float radius, int prototypeIndex);
    void ReloadTrees();
    void SetLightmapIndex(int index) { m_LightmapIndex = index; }

    // The cross-fade weight of a mesh tree at squared distance d2: 1 up to the
    // band, 0 where billboards take over, smooth between.
    static float CrossFadeAlpha(float start, float fade, float d2);
    // The band's start and width and the squared limits from the settings.
    static void ComputeDistances(bool billboards, float billboardDistance, float treeDistance, float crossFadeLength,
        float& start, float& fade, float& sqrMaxDistance, float& sqrBillboardDistance);
    // Tree lights: direction and colour of the first four lights, zero
    // colour for missing ones.
    static void SetTreeLights(const std::vector<Light*>& lights);

    bool HasDatabase() const { return m_Database != nullptr; }
    const std::vector<int>& GetNearTrees() const { return m_NearTrees; }
    const std::vector<TreeBinaryTree*>& GetBillboardNodes() const { return m_BillboardNodes; }
    const std::vector<int>& GetFarTrees() const { return m_FarTrees; }
    TreeImposterAtlas* GetAtlas() const { return m_Atlas.get(); }
    TreeBinaryTree* GetRoot() const { return m_Root.get(); }
    Material* GetBillboardMaterial() const { return m_BillboardMaterial; }
    float GetSqrBillboardDistance() const { return m_SqrBillboardDistance; }
    float GetSqrMaxDistance() const { return m_SqrMaxDistance; }

private:
    void CreateRenderers(int instance);
    void Walk(TreeBinaryTree& node, const Vector3f& camera, const Plane* planes);
    void ClassifyTree(int instance, const Vector3f& camera, const Plane* planes);
    void DrawMeshTrees(Camera& camera, const Vector3f& cameraForward, int layer, float start, float fade);
    void DestroyBillboardMeshes(TreeBinaryTree* node);

    TreeDatabase* m_Database = nullptr;
    Vector3f m_TerrainSize = Vector3f::zero();
    Vector3f m_Position;
    std::unique_ptr<TreeBinaryTree> m_Root;
    float m_SqrMaxDistance = 0.0f;
    float m_CrossFadeLength = 0.0f;
    float m_SqrBillboardDistance = 0.0f;
    int m_LightmapIndex = -1;
    Mesh* m_FarBillboardMesh = nullptr;
    std::vector<int> m_NearTrees;
    std::vector<int> m_FarTrees;
    std::vector<TreeBinaryTree*> m_BillboardNodes;
    std::unique_ptr<TreeImposterAtlas> m_Atlas;
    Material* m_BillboardMaterial = nullptr;
    MaterialPropertyBlock m_BillboardProperties;
    // Per instance: its first slot record and how many (first -1: none).
    std::vector<std::pair<int, int>> m_InstanceRenderers;
    std::vector<SlotRecord> m_Slots;
    // The mesh renderers of the last render (owned by the camera's list).
    std::vector<SceneNode> m_DrawnNodes;
    std::vector<AABB> m_DrawnBounds;
};
