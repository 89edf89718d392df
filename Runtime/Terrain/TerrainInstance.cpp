/*
 * Keeps one set of terrain, tree and detail renderers per camera, built on demand from the terrain
 * data and the object's position. Change flags arrive in OnTerrainChanged and mostly wait as bits
 * until ApplyPendingChanges hands them to the sets. Flush drops all the sets, and
 * CollectUnusedRenderers drops stale ones. The cull calls CollectUnusedRenderers and
 * ApplyPendingChanges before it asks for the current camera's set, since that set is returned as a
 * pointer into the vector.
 */
#include "Runtime/Terrain/TerrainInstance.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Terrain/DetailRenderer.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Runtime/Terrain/TreeRenderer.h"

#include <set>

namespace
{
    // Created on first use, so it exists before the first constructor inserts into it. It holds
    // addresses for comparison and does not own the instances.
    std::set<const void*>& LiveInstances()
    {
        static std::set<const void*> live;
        return live;
    }
}

TerrainInstance::TerrainInstance(GameObject* gameObject) : m_GameObject(gameObject) { LiveInstances().insert(this); }

TerrainInstance::~TerrainInstance()
{
    LiveInstances().erase(this);
    Flush();
}

// Compares the address without reading the memory behind it, so a pointer to a destroyed instance
// can be asked about.
bool TerrainInstance::IsLive(const void* address) { return address != nullptr && LiveInstances().count(address) != 0; }

bool TerrainInstance::AddTreeInstance(const TreeInstance& tree)
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return false;
    TreeDatabase& trees = data->GetTreeDatabase();
    // Read before AddTree, because afterwards the list would no longer show whether this is the
    // first tree. The first tree gives each set a new TreeRenderer built from the whole database;
    // later ones are injected into the existing renderer.
    const bool hadTrees = !trees.GetInstances().empty();
    if (!trees.AddTree(tree))
        return false;
    for (CameraRenderers& set : m_Renderers)
    {
        if (hadTrees && set.treeRenderer)
            set.treeRenderer->InjectTree();
        else
            set.treeRenderer.reset(new TreeRenderer(trees, GetPosition(), m_LightmapIndex));
    }
    return true;
}

void TerrainInstance::RemoveTrees(const Vector2f& position, float radius, int prototypeIndex)
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return;
    // When no tree was removed, the renderers are left as they are.
    if (data->GetTreeDatabase().RemoveTrees(position, radius, prototypeIndex) == 0)
        return;
    for (CameraRenderers& set : m_Renderers)
        if (set.treeRenderer)
            set.treeRenderer->RemoveTrees(Vector3f(position.x, position.y, 0.0f), radius, prototypeIndex);
}

int TerrainInstance::GetLayer() const { return m_GameObject != nullptr ? int(m_GameObject->GetLayer()) : 0; }

Vector3f TerrainInstance::GetPosition() const
{
    Transform* transform = m_GameObject != nullptr ? m_GameObject->GetTransformComponent() : nullptr;
    return transform != nullptr ? transform->GetPosition() : Vector3f::zero();
}

void TerrainInstance::OnEnable()
{
    if (TerrainData* data = m_TerrainData.Dereference())
        data->AddUser(m_GameObject);
}

void TerrainInstance::OnDisable()
{
    if (TerrainData* data = m_TerrainData.Dereference())
        data->RemoveUser(m_GameObject);
    Flush();
}

void TerrainInstance::Flush()
{
    for (CameraRenderers& set : m_Renderers)
    {
        set.treeRenderer.reset();
        set.terrainRenderer.reset();
        set.detailRenderer.reset();
    }
    // Swapping with an empty vector also frees the storage, which clear() would keep. Pointers
    // from GetRenderersForCurrentCamera are invalid after this.
    std::vector<CameraRenderers>().swap(m_Renderers);
}

void TerrainInstance::SetDetailObjectDensity(float density)
{
    // The comparison below uses the clamped value: a change from 1.5 to 2 is 1 both times and
    // reloads nothing.
    const float value = density >= 0.0f ? std::min(density, 1.0f) : 0.0f;
    if (value == m_DetailObjectDensity)
        return;
    m_DetailObjectDensity = value;
    for (CameraRenderers& set : m_Renderers)
        if (set.detailRenderer)
            set.detailRenderer->ReloadAllDetails();
}

void TerrainInstance::SetNeighbors(TerrainInstance* left, TerrainInstance* top, TerrainInstance* right, TerrainInstance* bottom)
{
    m_Left = left;
    m_Top = top;
    m_Right = right;
    m_Bottom = bottom;
}

void TerrainInstance::SetLightmapIndex(int index)
{
    // Stored as well as passed on, so that renderers made later start with the same index.
    m_LightmapIndex = index;
    for (CameraRenderers& set : m_Renderers)
    {
        if (set.terrainRenderer)
            set.terrainRenderer->SetLightmapIndex(index);
        if (set.treeRenderer)
            set.treeRenderer->SetLightmapIndex(index);
        if (set.detailRenderer)
            set.detailRenderer->SetLightmapIndex(index);
    }
}

void TerrainInstance::OnTerrainChanged(int flags)
{
    if ((flags & kTerrainDetailLayersChanged) != 0)
        for (CameraRenderers& set : m_Renderers)
            if (set.detailRenderer)
                set.detailRenderer->ReloadDirtyDetails();
    // Dropping the sets makes the next request build new ones from the current data, so the other
    // bits of this call need not be recorded.
    if ((flags & kTerrainPrototypesChanged) != 0)
    {
        Flush();
        return;
    }
    m_PendingChanges |= flags;
}

// Sets without a terrain renderer are passed over. The bits are cleared after the loop, so that
// the sets of all cameras respond to the same changes. A height change reloads trees, details and
// the whole patch tree, while the LOD-pending bit alone just refreshes the patch errors.
void TerrainInstance::ApplyPendingChanges()
{
    for (CameraRenderers& set : m_Renderers)
    {
        if (!set.terrainRenderer)
            continue;
        if ((m_PendingChanges & kTerrainHeightsChangedLODPending) != 0)
            set.terrainRenderer->RefreshErrors();
        if ((m_PendingChanges & (kTerrainHeightsChanged | kTerrainTreeInstancesChanged)) != 0 && set.treeRenderer)
            set.treeRenderer->ReloadTrees();
        if ((m_PendingChanges & kTerrainHeightsChanged) != 0 && set.detailRenderer)
            set.detailRenderer->ReloadAllDetails();
        if ((m_PendingChanges & kTerrainHeightsChanged) != 0)
            set.terrainRenderer->ReloadAll();
    }
    m_PendingChanges = 0;
}

void TerrainInstance::ApplyDelayedHeightmapModification()
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return;
    // The list serves only to tell whether a patch was recomputed. If so, trees are repositioned
    // first, then errors and bounds are refreshed in place, which keeps the node states and meshes
    // that a full reload would drop.
    std::vector<int> recomputed;
    data->GetHeightmap().RecomputePendingPatches(recomputed);
    if (recomputed.empty())
        return;
    data->GetTreeDatabase().RecalculateTreePositions();
    for (CameraRenderers& set : m_Renderers)
        if (set.terrainRenderer)
        {
            set.terrainRenderer->RefreshErrors();
            set.terrainRenderer->RefreshBounds();
            if (set.detailRenderer)
                set.detailRenderer->ReloadAllDetails();
        }
}

float TerrainInstance::SampleHeight(const Vector3f& p) const
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return 0.0f;
    const Vector3f position = GetPosition();
    const Vector3f size = data->GetHeightmap().GetSize();
    // Turns the world point into a fraction of the terrain's size: with the terrain at x 100 and
    // 500 wide, x 225 gives 0.25. The terrain's own y is not added, unlike in
    // TerrainManager::GetInterpolatedHeight.
    return data->GetHeightmap().GetInterpolatedHeight((p.x - position.x) / size.x, (p.z - position.z) / size.z);
}

Camera* TerrainInstance::CurrentCamera() const
{
    SceneRenderManager* manager = GetSceneRenderManagerPtr();
    return manager != nullptr ? PPtr<Camera>(manager->GetCurrentCameraID()).Dereference() : nullptr;
}

TerrainInstance::CameraRenderers* TerrainInstance::GetRenderersForCurrentCamera()
{
    Camera* camera = CurrentCamera();
    // The camera must have the terrain's layer bit set: layer 8 tests mask 0x100. The "& 31" keeps
    // the shift inside the 32-bit mask.
    if (camera == nullptr || (camera->GetCullingMask() & (1u << (GetLayer() & 31))) == 0)
        return nullptr;
    TimeManager* time = GetTimeManagerPtr();
    const int frame = time != nullptr ? time->GetFrameCount() : 0;
    for (CameraRenderers& set : m_Renderers)
        if (set.camera == camera)
        {
            if (set.terrainRenderer && set.terrainRenderer->GetTerrainData() != nullptr)
            {
                set.lastUsedFrame = frame;
                return &set;
            }
            // The set has lost its terrain data, and the sets of the other cameras go with it. The
            // loop has to stop here, because Flush has emptied the vector it walks. If data can
            // still be resolved, a new set is built below.
            Flush();
            break;
        }
    if (m_TerrainData.Dereference() == nullptr)
        return nullptr;
    CameraRenderers set;
    set.camera = camera;
    set.terrainRenderer.reset(new TerrainRenderer(m_TerrainData, GetPosition(), m_LightmapIndex));
    set.treeRenderer.reset(new TreeRenderer(m_TerrainData->GetTreeDatabase(), GetPosition(), m_LightmapIndex));
    set.detailRenderer.reset(new DetailRenderer(m_TerrainData, GetPosition(), m_LightmapIndex));
    set.lastUsedFrame = frame;
    m_Renderers.push_back(std::move(set));
    return &m_Renderers.back();
}

// Looks up without creating or stamping a set, so calling it leaves pointers into m_Renderers
// valid and does not keep an idle set alive.
TerrainRenderer* TerrainInstance::GetTerrainRendererForCurrentCamera()
{
    Camera* camera = CurrentCamera();
    if (camera == nullptr || (camera->GetCullingMask() & (1u << (GetLayer() & 31))) == 0)
        return nullptr;
    for (CameraRenderers& set : m_Renderers)
        if (set.camera == camera)
            return set.terrainRenderer.get();
    return nullptr;
}

void TerrainInstance::CollectUnusedRenderers()
{
    TimeManager* time = GetTimeManagerPtr();
    const int frame = time != nullptr ? time->GetFrameCount() : 0;
    size_t kept = 0;
    for (size_t i = 0; i < m_Renderers.size(); ++i)
    {
        CameraRenderers& set = m_Renderers[i];
        // At frame 250 a set last used at 150 stays (100) and one last used at 149 goes (101). The
        // unsigned cast turns a negative age into a huge one, so a set stamped with a later frame
        // is dropped too.
        if (set.camera == nullptr || uint32_t(frame - set.lastUsedFrame) > 100u)
            continue;
        // Survivors move down over dropped entries, which keeps their order and frees the
        // overwritten renderers; the resize below destroys what is left at the end.
        if (kept != i)
            m_Renderers[kept] = std::move(set);
        ++kept;
    }
    m_Renderers.resize(kept);
}
