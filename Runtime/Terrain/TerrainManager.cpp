/*
 * Holds the registered terrains as borrowed pointers and draws them for the render manager's
 * current camera. A single global manager is created and installed as the engine's terrain
 * interface, and removed again on clean-up. Culling runs in stages over the visible terrains:
 * prepare and choose detail, link neighbours, even out detail across borders, then render.
 * CollectTreeRenderers later gathers tree renderers from the same per-camera sets. A terrain must
 * be unregistered before it is destroyed, as the lists do not notice its end.
 */
#include "Runtime/Terrain/TerrainManager.h"

#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Terrain/DetailRenderer.h"
#include "Runtime/Terrain/Heightmap.h"
#include "Runtime/Terrain/TerrainData.h"
#include "Runtime/Terrain/TerrainInstance.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Runtime/Terrain/TreeRenderer.h"
#include "Runtime/Graphics/Lighting/Light.h"

#include <algorithm>

namespace TerrainManagerDetail
{
TerrainManager* g_Manager = nullptr;
}

void InitializeTerrainManager()
{
    // A second call keeps the manager that is already installed, along with its registered
    // terrains.
    if (TerrainManagerDetail::g_Manager != nullptr)
        return;
    TerrainManagerDetail::g_Manager = new TerrainManager();
    SetITerrainManager(TerrainManagerDetail::g_Manager);
}

void CleanupTerrainManager()
{
    // The interface is cleared before the delete so that it does not point to a destroyed manager,
    // and only if it still holds this one; another installed manager stays.
    if (GetITerrainManager() == TerrainManagerDetail::g_Manager)
        SetITerrainManager(nullptr);
    delete TerrainManagerDetail::g_Manager;
    TerrainManagerDetail::g_Manager = nullptr;
}

TerrainManager* GetTerrainManager() { return TerrainManagerDetail::g_Manager; }

// Maps the point to 0..1 across the heightmap, where N samples span N - 1 cells: a width of 513
// with scale 2 covers 1024 units, so a point 256 units in gives u 0.25. Points outside, null and
// objects of another type return false and leave outHeight untouched.
bool TerrainManager::GetInterpolatedHeight(const Object* terrainData, const Vector3f& position, const Vector3f& p,
    float& outHeight)
{
    if (terrainData == nullptr || !terrainData->IsDerivedFrom<TerrainData>())
        return false;
    const Heightmap& heightmap = static_cast<const TerrainData*>(terrainData)->GetHeightmap();
    const Vector3f& scale = heightmap.GetScale();
    // Written so that NaN (a zero scale) fails too.
    const float u = (p.x - position.x) / (scale.x * float(heightmap.GetWidth() - 1));
    if (!(u >= 0.0f && u <= 1.0f))
        return false;
    const float v = (p.z - position.z) / (scale.z * float(heightmap.GetHeight() - 1));
    if (!(v >= 0.0f && v <= 1.0f))
        return false;
    // The heightmap's value is relative to the terrain, so the terrain's y is added.
    outHeight = position.y + heightmap.GetInterpolatedHeight(u, v);
    return true;
}

void* TerrainManager::GetHeightField(Heightmap& heightmap) { return heightmap.GetOrCreateHeightField(); }

int TerrainManager::GetMaterialIndex(const Heightmap& heightmap) const { return heightmap.GetMaterialIndex(); }

Vector3f TerrainManager::GetHeightmapSize(const Heightmap& heightmap) const { return heightmap.GetSize(); }

void TerrainManager::SetLightmapIndexForAll(int index)
{
    for (TerrainInstance* terrain : m_Terrains)
        terrain->SetLightmapIndex(index);
}

void TerrainManager::RegisterActiveTerrain(TerrainInstance* terrain)
{
    // Registering a terrain again keeps its place in the list but still makes it the active one.
    if (std::find(m_Terrains.begin(), m_Terrains.end(), terrain) == m_Terrains.end())
        m_Terrains.push_back(terrain);
    m_ActiveTerrain = terrain;
}

void TerrainManager::UnregisterTerrain(TerrainInstance* terrain)
{
    const auto found = std::find(m_Terrains.begin(), m_Terrains.end(), terrain);
    if (found != m_Terrains.end())
        m_Terrains.erase(found);
    // The pointer has to leave the visible list and the active slot too, or they would outlive the
    // terrain. No other terrain becomes active in its place.
    m_Visible.remove(terrain);
    if (m_ActiveTerrain == terrain)
        m_ActiveTerrain = nullptr;
}

void TerrainManager::UnloadPatchMeshes()
{
    for (TerrainInstance* terrain : m_Terrains)
        for (TerrainInstance::CameraRenderers& set : terrain->GetCameraRenderers())
            if (set.terrainRenderer)
                set.terrainRenderer->UnloadMeshes();
}

void TerrainManager::CullAllTerrains(int cullingMask)
{
    SceneRenderManager* renderManager = GetSceneRenderManagerPtr();
    Camera* camera = renderManager != nullptr ? PPtr<Camera>(renderManager->GetCurrentCameraID()).Dereference() : nullptr;
    m_Visible.clear();
    for (TerrainInstance* terrain : m_Terrains)
    {
        if ((uint32_t(cullingMask) & (1u << (terrain->GetLayer() & 31))) == 0)
            continue;
        m_Visible.push_back(terrain);
        const Vector3f position = terrain->GetPosition();
        Vector3f& last = terrain->LastPosition();
        // The renderers take the position when they are built, so a moved terrain needs new ones.
        if (position.x != last.x || position.y != last.y || position.z != last.z)
        {
            last = position;
            terrain->Flush();
        }
        // Both calls come before the set is fetched: collecting can move or destroy entries, and
        // pending changes must reach the renderers before detail is chosen.
        terrain->CollectUnusedRenderers();
        terrain->ApplyPendingChanges();
        TerrainInstance::CameraRenderers* set = terrain->GetRenderersForCurrentCamera();
        if (set == nullptr || camera == nullptr)
            continue;
        if (TerrainData* data = terrain->GetTerrainData().Dereference())
            data->GetSplatDatabase().RecalculateBasemapIfDirty();
        // Bit 1 of the flags draws the ground, bit 2 trees and bit 4 details. With the ground
        // alone (flags exactly 1) the base map distance is so large that its square overflows to
        // infinity, so drawn nodes count as near and use the splat passes.
        if ((terrain->editorRenderFlags & 1) != 0)
            set->terrainRenderer->SelectLOD(*camera, terrain->heightmapMaximumLOD, terrain->heightmapPixelError,
                terrain->editorRenderFlags == 1 ? 3.4028235e38f : terrain->basemapDistance);
    }
    const auto rendererOf = [](TerrainInstance* terrain) -> TerrainRenderer* {
        return terrain != nullptr ? terrain->GetTerrainRendererForCurrentCamera() : nullptr;
    };
    // Links are renewed at each cull because renderers come and go. A neighbour without a renderer
    // for this camera is linked as null and its border counts as open.
    for (TerrainInstance* terrain : m_Visible)
        if (TerrainRenderer* renderer = rendererOf(terrain))
            if ((terrain->editorRenderFlags & 1) != 0)
                renderer->SetNeighbors(rendererOf(terrain->GetLeftNeighbor()), rendererOf(terrain->GetTopNeighbor()),
                    rendererOf(terrain->GetRightNeighbor()), rendererOf(terrain->GetBottomNeighbor()));
    // Needs its own loop: the constraints follow the links into neighbouring terrains, so all
    // links and detail choices must be in place first.
    for (TerrainInstance* terrain : m_Visible)
        if (TerrainRenderer* renderer = rendererOf(terrain))
            if ((terrain->editorRenderFlags & 1) != 0)
                renderer->EnforceNeighborConstraints();
    // Rendering waits until the constraints have run for all visible terrains, since a later
    // terrain can still split nodes of an earlier one.
    for (TerrainInstance* terrain : m_Visible)
    {
        TerrainInstance::CameraRenderers* set = terrain->GetRenderersForCurrentCamera();
        if (set == nullptr)
            continue;
        if ((terrain->editorRenderFlags & 1) != 0)
            set->terrainRenderer->Render(camera, terrain->GetLayer(), terrain->castShadows,
                terrain->materialTemplate.Dereference());
        const std::vector<Light*> lights = GetSceneLightList().GetLights(1, terrain->GetLayer());
        // A distance of 0.001 or less switches the details off; trees follow the same rule below.
        if ((terrain->editorRenderFlags & 4) != 0 && terrain->drawTreesAndFoliage && terrain->detailObjectDistance > 0.001f
            && set->detailRenderer)
            set->detailRenderer->Render(camera, terrain->detailObjectDistance, terrain->GetLayer(),
                terrain->GetDetailObjectDensity(), terrain->collectDetailPatches);
        if ((terrain->editorRenderFlags & 2) != 0 && terrain->drawTreesAndFoliage && terrain->treeDistance > 0.001f
            && set->treeRenderer && camera != nullptr)
            set->treeRenderer->Render(*camera, lights, terrain->treeBillboardDistance, terrain->treeDistance,
                terrain->treeCrossFadeLength, terrain->treeMaximumFullLODCount, terrain->GetLayer());
    }
}

void TerrainManager::CollectTreeRenderers(std::vector<SceneNode>& nodes, std::vector<AABB>& bounds)
{
    for (TerrainInstance* terrain : m_Terrains)
    {
        // Uses the same conditions as the tree drawing in CullAllTerrains, so trees that are
        // switched off there are not collected either. The layer is tested inside
        // GetRenderersForCurrentCamera, which returns null for an unseen terrain.
        if ((terrain->editorRenderFlags & 2) == 0 || !terrain->drawTreesAndFoliage || terrain->treeDistance <= 0.001f)
            continue;
        TerrainInstance::CameraRenderers* set = terrain->GetRenderersForCurrentCamera();
        if (set != nullptr && set->treeRenderer)
            set->treeRenderer->CollectTreeRenderers(nodes, bounds);
    }
}
