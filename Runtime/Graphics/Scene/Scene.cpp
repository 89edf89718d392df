/*
 * Keeps the scene's renderers in parallel arrays of nodes, bounds and visibility bytes that share
 * one index, so adding, moving and popping a node touches all three together. Renderers learn of a
 * move through SetSceneHandle; changed bounds are queued by SetDirtyBounds and read back by
 * UpdateDirtyBounds. BeginFrameVisibility opens a frame and SetVisibleNodes follows each cull;
 * both hold the culling lock around the renderer callbacks, so nodes cannot shift under their
 * loops. An occlusion rebuild sorts the nodes named by the level's data to the front and then
 * creates the query over that data.
 */
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/OcclusionComponents.h"
#include "Runtime/Graphics/Scene/SceneCulling.h"
#include "Runtime/Graphics/Scene/SceneSettings.h"

#include <algorithm>
#include <new>

// The function-local static is built on the first call, so callers do not depend on the order of
// static initialisation.
Scene& GetScene()
{
    static Scene scene;
    return scene;
}

Scene::Scene() : m_Intermediate(std::make_unique<IntermediateRenderers>()) {}

Scene::~Scene()
{
    ClearIntermediateRenderers();
}

Renderer* Scene::GetRenderer(SceneHandle handle) const
{
    if (!IsValidHandle(handle) || m_Nodes[size_t(handle)].renderer == nullptr)
        return nullptr;
    // Only renderer components enter the node table.
    return static_cast<Renderer*>(m_Nodes[size_t(handle)].renderer);
}

// A new node goes at the end, behind the static block, so no existing handle changes. Layer and
// bounds are copied here; later bounds reach the array through SetDirtyBounds or SetBounds.
SceneHandle Scene::AddRenderer(Renderer* renderer)
{
    if (IsLocked())
        return kInvalidSceneHandle;
    SceneNode node;
    node.renderer = renderer;
    node.layer = renderer->GetLayer();
    m_Nodes.push_back(node);
    m_Bounds.push_back(renderer->GetWorldAABB());
    m_Visibility.push_back(0);
    return SceneHandle(m_Nodes.size() - 1);
}

BaseRenderer* Scene::RemoveRenderer(SceneHandle handle)
{
    if (!IsValidHandle(handle))
    {
        ErrorString("Invalid SceneHandle");
        return nullptr;
    }
    SceneNode& node = m_Nodes[size_t(handle)];
    BaseRenderer* renderer = node.renderer;
    if (IsLocked())
    {
        // The node stays, so indices seen by the running cull stay valid;
        // culls skip it from now on.
        if (!node.pendingRemoval)
        {
            // The flag keeps a second removal of the same handle from listing it twice. That
            // second call returns null, since the renderer pointer is already dropped.
            node.pendingRemoval = 1;
            m_PendingRemovals.push_back(handle);
        }
        node.renderer = nullptr;
        return renderer;
    }
    RemoveNodeAt(handle);
    return renderer;
}

// With 3 static nodes and 6 in all, removing handle 4 copies node 5 into slot 4 and pops the end,
// while removing handle 1 only blanks slot 1.
void Scene::RemoveNodeAt(SceneHandle handle)
{
    const size_t index = size_t(handle);
    if (handle < m_StaticCount)
    {
        SceneNode& node = m_Nodes[index];
        node.renderer = nullptr;
        node.dirtyBounds = 0;
        node.pendingRemoval = 0;
        node.lodGroupIndex = 0;
        node.lodMask = 0;
        m_Visibility[index] = 0;
        return;
    }
    const size_t last = m_Nodes.size() - 1;
    if (index != last && m_Nodes[last].renderer != nullptr)
    {
        m_Nodes[index] = m_Nodes[last];
        m_Bounds[index] = m_Bounds[last];
        m_Visibility[index] = m_Visibility[last] != 0 ? kVisibleThisFrame : 0;
        // The dirty list still names the old index, so a moved dirty node is listed again under
        // its new one.
        if (m_Nodes[index].dirtyBounds)
            m_DirtyBounds.push_back(handle);
        static_cast<Renderer*>(m_Nodes[index].renderer)->SetSceneHandle(handle);
    }
    else if (index != last)
    {
        // The last node waits for its own removal: keep it, in this slot.
        m_Nodes[index] = m_Nodes[last];
        m_Bounds[index] = m_Bounds[last];
        m_Visibility[index] = 0;
        // The waiting handle has to follow its node, or ProcessPendingRemovals would look for it
        // in a slot that is gone.
        std::replace(m_PendingRemovals.begin(), m_PendingRemovals.end(), SceneHandle(last), handle);
    }
    m_Nodes.pop_back();
    m_Bounds.pop_back();
    m_Visibility.pop_back();
}

void Scene::ProcessPendingRemovals()
{
    // A camera rendered from a culling callback must not walk the list
    // that the outer cull is still filling.
    if (IsLocked() || m_PendingRemovals.empty())
        return;
    std::vector<SceneHandle> pending;
    pending.swap(m_PendingRemovals);
    std::sort(pending.begin(), pending.end());
    pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
    // Going from the highest down, the node that fills a freed slot cannot be one still waiting.
    // With 7 nodes and 4 and 6 pending, 6 is popped first and node 5 then fills slot 4. Lowest
    // first would move node 6 into slot 4 and leave handle 6 past the end.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
    {
        // ClearOcclusion may already have dropped the node behind a listed handle, so range and
        // flag are checked again.
        if (IsValidHandle(*it) && m_Nodes[size_t(*it)].pendingRemoval)
            RemoveNodeAt(*it);
    }
}

void Scene::SetDirtyBounds(SceneHandle handle)
{
    if (!IsValidHandle(handle))
    {
        ErrorString("Invalid SceneHandle");
        return;
    }
    SceneNode& node = m_Nodes[size_t(handle)];
    if (node.dirtyBounds)
        return;
    node.dirtyBounds = 1;
    m_DirtyBounds.push_back(handle);
}

// Has to run before nodes are culled or reordered: SwapNodes carries the dirty flag along with the
// node but does not correct the handle in the list.
void Scene::UpdateDirtyBounds()
{
    for (SceneHandle handle : m_DirtyBounds)
    {
        if (!IsValidHandle(handle))
            continue;
        SceneNode& node = m_Nodes[size_t(handle)];
        if (!node.dirtyBounds)
            continue;
        node.dirtyBounds = 0;
        if (node.renderer != nullptr)
            m_Bounds[size_t(handle)] = node.renderer->GetWorldAABB();
    }
    m_DirtyBounds.clear();
}

void Scene::BeginFrameVisibility()
{
    // Became-invisible scripts may destroy renderers: with the lock held
    // their nodes stay where they are until the pass is over.
    SetCullingLock(true);
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        // An exact comparison, not a bit test: the byte is 2 only when the node was seen last
        // frame and by no cull since. A byte of 3 means seen in both, so no call is due.
        if (m_Visibility[i] == kVisiblePreviousFrame && m_Nodes[i].renderer != nullptr)
            m_Nodes[i].renderer->RendererBecameInvisible();
    }
    // Moves the history on by one frame: 1, 3 and 5 become 2, while 0 and 2 become 0. The notified
    // bit is dropped on the way.
    for (uint8_t& visibility : m_Visibility)
        visibility = (visibility & kVisibleThisFrame) ? kVisiblePreviousFrame : 0;
    SetCullingLock(false);
    ProcessPendingRemovals();
}

void Scene::SetVisibleNodes(const CullingOutput& output)
{
    const IndexList& statics = output.visible[kStaticRenderers];
    const IndexList& dynamics = output.visible[kDynamicRenderers];
    for (int i = 0; i < statics.size; ++i)
        m_Visibility[size_t(statics.indices[i])] |= kVisibleThisFrame;
    // Dynamic indices count from the end of the static block: with 100 static nodes, dynamic index
    // 3 is handle 103. Static indices are handles already.
    for (int i = 0; i < dynamics.size; ++i)
        m_Visibility[size_t(dynamics.indices[i] + m_StaticCount)] |= kVisibleThisFrame;
    SetCullingLock(true);
    // A script may destroy renderers (its own or others): their nodes stay,
    // with no renderer, while the lock is held.
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        // Exactly 1 means seen now, not last frame, and not yet notified. The byte then becomes 5,
        // so the next camera's cull does not match again; a node also seen last frame holds 3 and
        // is passed over.
        if (m_Visibility[i] != kVisibleThisFrame)
            continue;
        m_Visibility[i] |= kBecameVisibleNotified;
        if (m_Nodes[i].renderer != nullptr)
            m_Nodes[i].renderer->RendererBecameVisible();
    }
    // Removals made by the callbacks stay pending after this, so they do not shift the indices in
    // the output.
    SetCullingLock(false);
}

void Scene::AddIntermediateRenderer(BaseRenderer* renderer, const AABB& bounds, int layer)
{
    m_Intermediate->Add(renderer, bounds, layer);
}

void Scene::ClearIntermediateRenderers()
{
    m_Intermediate->Clear(0);
}

const std::vector<SceneNode>& Scene::GetIntermediateNodes() const
{
    return m_Intermediate->GetNodes();
}

const std::vector<AABB>& Scene::GetIntermediateBounds() const
{
    return m_Intermediate->GetBounds();
}

// Takes ownership of the renderer, which Clear later deletes.
void IntermediateRenderers::Add(BaseRenderer* renderer, const AABB& worldBounds, int layer)
{
    SceneNode node;
    node.renderer = renderer;
    node.layer = layer;
    m_Nodes.push_back(node);
    m_Bounds.push_back(worldBounds);
}

// Drops the nodes from index keep on, so a caller can note the count, add its own renderers and
// clear back to it. Clear(2) on 5 nodes deletes nodes 2, 3 and 4.
void IntermediateRenderers::Clear(size_t keep)
{
    if (keep >= m_Nodes.size())
        return;
    // Taken out first: a renderer's destructor must not see itself listed.
    std::vector<SceneNode> dropped(m_Nodes.begin() + std::ptrdiff_t(keep), m_Nodes.end());
    m_Nodes.resize(keep);
    m_Bounds.resize(keep);
    for (SceneNode& node : dropped)
        delete node.renderer;
}

void Scene::SwapNodes(size_t a, size_t b)
{
    std::swap(m_Nodes[a], m_Nodes[b]);
    std::swap(m_Bounds[a], m_Bounds[b]);
    std::swap(m_Visibility[a], m_Visibility[b]);
    if (m_Nodes[a].renderer != nullptr)
        static_cast<Renderer*>(m_Nodes[a].renderer)->SetSceneHandle(SceneHandle(a));
    if (m_Nodes[b].renderer != nullptr)
        static_cast<Renderer*>(m_Nodes[b].renderer)->SetSceneHandle(SceneHandle(b));
}

// Pairs with the aligned allocation in RebuildOcclusion: memory taken with an explicit alignment
// must be given back with the same one. It frees only; ClearOcclusion runs the query's destructor.
void Scene::AlignedBlockDelete::operator()(unsigned char* block) const
{
    ::operator delete[](block, std::align_val_t(16));
}

void Scene::ClearOcclusion()
{
    m_OcclusionData = nullptr;
    // The query was constructed inside the block, so its destructor must run before the block is
    // released.
    if (m_Query != nullptr)
        m_Query->~Query();
    m_Query = nullptr;
    m_QueryBlock.reset();
    m_GateStates.clear();
    // Zeroed before the loop below, so that RemoveNodeAt treats former static slots as dynamic and
    // really takes them out.
    m_StaticCount = 0;
    for (SceneNode& node : m_Nodes)
        node.occlusionIndex = -1;
    // Empty static slots and nodes waiting for removal have no renderer.
    for (SceneHandle h = 0; h < SceneHandle(m_Nodes.size());)
    {
        if (m_Nodes[size_t(h)].renderer == nullptr && !IsLocked())
        {
            m_Nodes[size_t(h)].pendingRemoval = 1;
            RemoveNodeAt(h);
            // The former last node may now sit in this slot, so the same index is looked at again.
            continue;
        }
        ++h;
    }
}

void Scene::InvalidateOcclusion()
{
    ClearOcclusion();
    m_NeedsRebuild = true;
}

void Scene::RecalculateIfNeeded()
{
    // A camera rendered from a culling callback finds the scene locked: the
    // rebuild waits for the next camera.
    if (!m_NeedsRebuild || IsLocked())
        return;
    m_NeedsRebuild = false;
    RebuildOcclusion();
}

void Scene::RebuildOcclusion()
{
    SceneSettings* settings = GetSceneSettingsIfExists();
    const occlusion::OcclusionData* data = settings != nullptr ? settings->GetOcclusionData() : nullptr;
    if (data == nullptr || IsLocked())
    {
        UpdateDirtyBounds();
        ClearOcclusion();
        return;
    }
    // Every object gets a static node: one whose renderer index is past the
    // renderer list, or whose renderer is gone, gets an empty one, so the
    // static indices stay those of the data.
    const std::vector<PPtr<Renderer>>& renderers = settings->GetPVSObjects();
    SceneStaticObjects objects;
    objects.renderers.resize(size_t(data->GetObjectCount()), nullptr);
    for (int i = 0; i < data->GetObjectCount(); ++i)
    {
        const int index = data->GetObjectRendererIndex(i);
        if (index >= 0 && size_t(index) < renderers.size())
            objects.renderers[size_t(i)] = renderers[size_t(index)].Dereference();
    }
    RebuildStaticNodes(objects);
    // Stored after RebuildStaticNodes, which calls ClearOcclusion and would null it.
    m_OcclusionData = data;
    m_QueryBlock.reset(static_cast<unsigned char*>(::operator new[](occlusion::kQueryBlockSize, std::align_val_t(16))));
    m_Query = new (m_QueryBlock.get()) occlusion::Query(*data);

    const std::vector<PPtr<OcclusionPortal>>& portals = settings->GetPVSPortals();
    const int gates = data->GetGateCount();
    if (gates > 0 && !portals.empty())
    {
        // One bit per gate, rounded up to whole words: 33 gates take 2. Zero means closed, and a
        // filled array keeps SetPortalOpen from creating its all-open one.
        m_GateStates.assign(size_t(gates + 31) / 32, 0u);
        m_Query->SetGateStates(m_GateStates.data());
        // Portal indices carry on after the renderers: with 40 renderers, index 42 is portal 2.
        // The signed 64-bit subtraction turns an index below the renderer count into a negative
        // number, which is skipped.
        for (int gate = 0; gate < gates; ++gate)
        {
            // Gates without a portal stay closed, as baked.
            const int64_t portalIndex = int64_t(data->GetGatePortalIndex(gate)) - int64_t(renderers.size());
            if (portalIndex < 0 || size_t(portalIndex) >= portals.size())
                continue;
            if (OcclusionPortal* portal = portals[size_t(portalIndex)].Dereference())
            {
                portal->SetPortalIndex(gate);
                SetPortalOpen(gate, portal->IsOpenForCulling());
            }
        }
    }
}

void Scene::SetPortalOpen(int gate, bool open)
{
    if (m_Query == nullptr)
        return;
    if (gate < 0 || m_OcclusionData == nullptr || gate >= m_OcclusionData->GetGateCount())
    {
        ErrorString("Invalid portal index");
        return;
    }
    if (m_GateStates.empty())
    {
        // Gates with no portal list start open; the buffer appears once a
        // gate is set.
        m_GateStates.assign(size_t(m_OcclusionData->GetGateCount() + 31) / 32, ~0u);
        m_Query->SetGateStates(m_GateStates.data());
    }
    // Gate 37 is bit 5 of word 1. The word changes in place in the array handed to the query, so
    // that array must not be reallocated while the query lives.
    uint32_t& word = m_GateStates[size_t(gate) / 32];
    const uint32_t bit = 1u << (uint32_t(gate) % 32);
    word = open ? (word | bit) : (word & ~bit);
}

bool Scene::IsPortalOpen(int gate) const
{
    if (gate < 0 || m_OcclusionData == nullptr || gate >= m_OcclusionData->GetGateCount())
        return false;
    // Without an array the gates count as open, which agrees with the all-ones start in
    // SetPortalOpen.
    return m_GateStates.empty() || (m_GateStates[size_t(gate) / 32] >> (uint32_t(gate) % 32) & 1u) != 0;
}

void Scene::RebuildStaticNodes(const SceneStaticObjects& objects)
{
    UpdateDirtyBounds();
    ClearOcclusion();
    if (IsLocked() || objects.renderers.empty())
        return;
    const int count = int(objects.renderers.size());
    for (int i = 0; i < count; ++i)
    {
        Renderer* renderer = objects.renderers[size_t(i)];
        SceneHandle handle = renderer != nullptr ? renderer->GetSceneHandle() : kInvalidSceneHandle;
        // A renderer named by two objects keeps the node of the first.
        if (!IsValidHandle(handle) || m_Nodes[size_t(handle)].renderer != renderer ||
            m_Nodes[size_t(handle)].occlusionIndex != -1)
        {
            // The empty node holds the place of object i, so each index from 0 to count - 1
            // belongs to exactly one node and the sort below has a target for each.
            m_Nodes.push_back(SceneNode());
            m_Bounds.push_back(AABB());
            m_Visibility.push_back(0);
            handle = SceneHandle(m_Nodes.size() - 1);
        }
        m_Nodes[size_t(handle)].occlusionIndex = i;
    }
    // Each node with an occlusion index moves to that index.
    for (size_t i = 0; i < m_Nodes.size(); ++i)
    {
        // Each swap puts one node into its final slot, so the loop ends. With occlusion indices
        // -1, 1, 0 the first two nodes stay, then node 2 changes places with node 0 and the order
        // is 0, 1, -1.
        while (m_Nodes[i].occlusionIndex != -1 && size_t(m_Nodes[i].occlusionIndex) != i)
            SwapNodes(i, size_t(m_Nodes[i].occlusionIndex));
    }
    m_StaticCount = count;
}
