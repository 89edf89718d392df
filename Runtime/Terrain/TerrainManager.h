// The terrain module's manager: the enabled terrains in registration order,
// the active terrain, the per-camera cull of every terrain, and the height
// answers other modules ask for. Installed as the engine's terrain
// interface while the terrain data class is initialised.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Graphics/Scene/Scene.h"

#include <list>
#include <vector>

class Heightmap;
class TerrainInstance;

class TerrainManager : public ITerrainManager
{
public:
    TerrainManager() = default;
    ~TerrainManager() override = default;

    bool GetInterpolatedHeight(const Object* terrainData, const Vector3f& terrainPosition, const Vector3f& worldPoint,
        float& outHeight) override;
    void CullAllTerrains(int cullingMask) override;
    // The mesh-tree renderers the current camera's last cull chose, with
    // their world boxes, for the shadow casters.
    void CollectTreeRenderers(std::vector<SceneNode>& nodes, std::vector<AABB>& bounds) override;

    void* GetHeightField(Heightmap& heightmap);
    int GetMaterialIndex(const Heightmap& heightmap) const;
    Vector3f GetHeightmapSize(const Heightmap& heightmap) const;
    void SetLightmapIndexForAll(int index);
    void RegisterActiveTerrain(TerrainInstance* terrain);
    void UnregisterTerrain(TerrainInstance* terrain);
    TerrainInstance* GetActiveTerrain() const { return m_ActiveTerrain; }
    const std::list<TerrainInstance*>& GetActiveTerrains() const { return m_Terrains; }
    const std::list<TerrainInstance*>& GetVisibleTerrains() const { return m_Visible; }
    void UnloadPatchMeshes();
    void ReloadPatchMeshes() {}

private:
    std::list<TerrainInstance*> m_Visible;
    std::list<TerrainInstance*> m_Terrains;
    TerrainInstance* m_ActiveTerrain = nullptr;
};

// Made and installed by the terrain data class's initialisation, destroyed
// and cleared by its clean-up.
void InitializeTerrainManager();
void CleanupTerrainManager();
TerrainManager* GetTerrainManager();
