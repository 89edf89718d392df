// The native side of one terrain component: its drawing settings, its links
// to neighbouring terrains and, per camera that sees it, a patch renderer
// (kept while the camera keeps culling it). It collects the changes its
// terrain data reports and applies them at the next cull.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

class Camera;
class GameObject;
class DetailRenderer;
class TerrainRenderer;
class TreeRenderer;

class TerrainInstance
{
public:
    struct CameraRenderers
    {
        Camera* camera = nullptr;
        std::unique_ptr<TerrainRenderer> terrainRenderer;
        std::unique_ptr<TreeRenderer> treeRenderer;
        std::unique_ptr<DetailRenderer> detailRenderer;
        int lastUsedFrame = 0;
    };

    explicit TerrainInstance(GameObject* gameObject);
    ~TerrainInstance();
    // Whether an address handed back by a script is a terrain instance that
    // exists now (made and not yet destroyed).
    static bool IsLive(const void* address);
    TerrainInstance(const TerrainInstance&) = delete;
    TerrainInstance& operator=(const TerrainInstance&) = delete;

    void OnEnable();
    void OnDisable();
    void Flush();
    Vector3f GetPosition() const;
    GameObject* GetGameObject() const { return m_GameObject; }
    int GetLayer() const;

    void SetTerrainData(PPtr<TerrainData> data) { m_TerrainData = data; }
    PPtr<TerrainData> GetTerrainData() const { return m_TerrainData; }
    void SetNeighbors(TerrainInstance* left, TerrainInstance* top, TerrainInstance* right, TerrainInstance* bottom);
    TerrainInstance* GetLeftNeighbor() const { return m_Left; }
    TerrainInstance* GetRightNeighbor() const { return m_Right; }
    TerrainInstance* GetTopNeighbor() const { return m_Top; }
    TerrainInstance* GetBottomNeighbor() const { return m_Bottom; }

    void OnTerrainChanged(int flags);
    void ApplyPendingChanges();
    void ApplyDelayedHeightmapModification();
    int GetPendingChanges() const { return m_PendingChanges; }
    float SampleHeight(const Vector3f& worldPoint) const;
    // Tree edits of the terrain data, with positions relative to this terrain.
    bool AddTreeInstance(const TreeInstance& tree);
    void RemoveTrees(const Vector2f& position, float radius, int prototypeIndex);

    // The renderers of the render manager's current camera (made on first
    // use and stamped with this frame); null when that camera does not see
    // the terrain's layer or the terrain has no data.
    CameraRenderers* GetRenderersForCurrentCamera();
    TerrainRenderer* GetTerrainRendererForCurrentCamera();
    // Drops sets unused for more than 100 frames, or without a camera.
    void CollectUnusedRenderers();
    const std::vector<CameraRenderers>& GetCameraRenderers() const { return m_Renderers; }
    std::vector<CameraRenderers>& GetCameraRenderers() { return m_Renderers; }
    Vector3f& LastPosition() { return m_LastPosition; }

    // Drawing settings; the script bindings read and write them.
    float heightmapPixelError = 5.0f;
    int heightmapMaximumLOD = 0;
    float basemapDistance = 1000.0f;
    int lightmapSize = 1024;
    float treeDistance = 5000.0f;
    float treeBillboardDistance = 50.0f;
    float treeCrossFadeLength = 5.0f;
    int treeMaximumFullLODCount = 50;
    float detailObjectDistance = 80.0f;
    bool castShadows = true;
    bool drawTreesAndFoliage = true;
    bool collectDetailPatches = true;
    int editorRenderFlags = 7;
    PPtr<Material> materialTemplate;

    void SetLightmapIndex(int index);
    int GetLightmapIndex() const { return m_LightmapIndex; }
    // Kept in 0..1 (NaN as 0).
    // Patch meshes carry the density they were made with: a change drops them.
    void SetDetailObjectDensity(float density);
    float GetDetailObjectDensity() const { return m_DetailObjectDensity; }

private:
    Camera* CurrentCamera() const;

    PPtr<TerrainData> m_TerrainData;
    Vector3f m_LastPosition = Vector3f::zero();
    GameObject* m_GameObject;
    int m_LightmapIndex = -1;
    float m_DetailObjectDensity = 1.0f;
    TerrainInstance* m_Left = nullptr;
    TerrainInstance* m_Right = nullptr;
    TerrainInstance* m_Bottom = nullptr;
    TerrainInstance* m_Top = nullptr;
    int m_PendingChanges = 0;
    std::vector<CameraRenderers> m_Renderers;
};
