/*
 * Draws one terrain as a quadtree of patches, held in a flat array with level 0 as the finest.
 * SelectLOD marks nodes as drawn, split or hidden by distance and error, and
 * EnforceNeighborConstraints then splits coarse nodes until drawn neighbours differ by at most one
 * level, also across linked terrains. Render compares these states with those of its previous run,
 * recycles meshes that are no longer needed and submits the drawn nodes. DrawNode fills a node's
 * buffer only when it is drawn. The calls must come in that order, with SetNeighbors before the
 * constraints.
 */
#include "Runtime/Terrain/TerrainRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Terrain/QuadTreeNodeRenderer.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/TerrainData.h"

#include <algorithm>
#include <cmath>

namespace TerrainRendererDetail
{
// Adds up the squared overshoot per axis and gives 0 inside the box. For a box from 0 to 10 on
// each axis, the point (13, 5, -4) gives 9 + 0 + 16 = 25. Callers compare squares, which saves the
// root.
float SqrDistancePointAABB(const Vector3f& p, const AABB& box)
{
    const Vector3f low = box.GetMin(), high = box.GetMax();
    float d = 0.0f;
    const float point[3] = { p.x, p.y, p.z }, lo[3] = { low.x, low.y, low.z }, hi[3] = { high.x, high.y, high.z };
    for (int axis = 0; axis < 3; ++axis)
    {
        if (point[axis] < lo[axis])
            d += (lo[axis] - point[axis]) * (lo[axis] - point[axis]);
        else if (point[axis] > hi[axis])
            d += (point[axis] - hi[axis]) * (point[axis] - hi[axis]);
    }
    return d;
}

AABB Offset(const AABB& box, const Vector3f& position) { return AABB(box.center + position, box.extent); }
}

TerrainRenderer::TerrainRenderer(PPtr<TerrainData> terrainData, const Vector3f& position, int lightmapIndex)
    : m_Position(position), m_TerrainData(terrainData), m_LightmapIndex(lightmapIndex)
{
    if (TerrainData* data = terrainData.Dereference())
    {
        m_Scale = data->GetHeightmap().GetScale();
        m_Levels = data->GetHeightmap().GetLevels();
    }
    m_SplatMaterials.reset(new SplatMaterials(terrainData));
    // Must follow the reading of m_Levels, which sets the size of the node array.
    BuildNodes();
}

TerrainRenderer::~TerrainRenderer()
{
    m_SplatMaterials.reset();
    // Buffers still held by nodes go to the free list first, so that the one loop below deletes
    // them all. Without a device the pointers are only dropped.
    for (QuadTreeNode& node : m_Nodes)
        ReleaseNodeMesh(node);
    GfxDeviceBase* device = GetGfxDeviceBase();
    for (VBO* vbo : m_FreeBuffers)
        if (device != nullptr)
            device->DeleteVBO(vbo);
    m_FreeBuffers.clear();
}

TerrainData* TerrainRenderer::GetTerrainData() const { return m_TerrainData.Dereference(); }

void TerrainRenderer::BuildNodes()
{
    TerrainData* data = m_TerrainData.Dereference();
    // Replaces all nodes along with their buffer pointers, so a caller must have released the
    // meshes before.
    m_Nodes.assign(size_t(Heightmap::PatchCountForLevels(m_Levels)), QuadTreeNode());
    if (data == nullptr)
        return;
    const Heightmap& heightmap = data->GetHeightmap();
    for (int level = 0; level <= m_Levels; ++level)
    {
        // Each level halves the grid: with m_Levels 2, level 0 has 4 x 4 nodes, level 1 has 2 x 2
        // and level 2 is the single root.
        const int count = 1 << (m_Levels - level);
        for (int y = 0; y < count; ++y)
            for (int x = 0; x < count; ++x)
            {
                const int index = heightmap.GetPatchIndex(x, y, level);
                if (index < 0 || size_t(index) >= m_Nodes.size())
                    continue;
                QuadTreeNode& node = m_Nodes[size_t(index)];
                node.x = x;
                node.y = y;
                node.level = level;
                node.error = heightmap.GetPatchError(x, y, level);
                node.worldBounds = TerrainRendererDetail::Offset(heightmap.GetPatchBounds(x, y, level), m_Position);
            }
    }
}

// The pointers are borrowed. FindNodeAndRenderer follows them when a lookup steps over the
// terrain's edge.
void TerrainRenderer::SetNeighbors(TerrainRenderer* left, TerrainRenderer* top, TerrainRenderer* right, TerrainRenderer* bottom)
{
    m_Left = left;
    m_Top = top;
    m_Right = right;
    m_Bottom = bottom;
}

void TerrainRenderer::SelectLOD(Camera& camera, int maximumLOD, float pixelError, float basemapDistance)
{
    GameObject* gameObject = camera.GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
    // A camera without a transform is taken to stand at the origin.
    const Vector3f position = transform != nullptr ? transform->GetPosition() : Vector3f::zero();
    SelectLOD(position, camera.GetFov(), camera.GetNear(), camera.GetPixelRect().height, maximumLOD,
        pixelError, basemapDistance);
}

void TerrainRenderer::SelectLOD(const Vector3f& cameraPosition, float fieldOfView, float nearPlane, float pixelHeight,
    int maximumLOD, float pixelError, float basemapDistance)
{
    if (m_Nodes.empty())
        return;
    // Limited to 0..m_Levels: with 5 levels, -3 becomes 0 and 9 becomes 5, which draws the root
    // alone.
    m_MaximumLOD = maximumLOD < 0 ? 0 : std::min(maximumLOD, m_Levels);
    const float t = std::tan(fieldOfView * 3.14159265358979323846f / 360.0f);
    // The near plane cancels out for positive values, leaving pixelHeight / (2 * pixelError * t),
    // with t the tangent of half the field of view. For 90 degrees, 1000 pixels and an error of 5
    // the factor is 100, so a node with a height error of 2 is split up to a distance of 200.
    m_DistanceFactor = (nearPlane / std::fabs(nearPlane * t)) / (2.0f * pixelError / pixelHeight);
    m_CameraPosition = cameraPosition;
    m_SqrBasemapDistance = basemapDistance * basemapDistance;
    SelectNodeLOD(GetRoot());
}

void TerrainRenderer::SelectNodeLOD(QuadTreeNode& node)
{
    const float d2 = TerrainRendererDetail::SqrDistancePointAABB(m_CameraPosition, node.worldBounds);
    const float e = node.error * m_DistanceFactor;
    // Both sides are squares. With e = 200, a node 250 away is drawn (62500 > 40000) and one 150
    // away is split. The level test ends the descent at the finest level allowed, however near the
    // camera is.
    if (d2 > e * e || node.level == m_MaximumLOD)
    {
        node.state = QuadTreeNode::kDrawn;
        // The near flag decides in SubmitNode between the splat passes and the base map.
        node.flags = uint8_t(d2 < m_SqrBasemapDistance ? (node.flags | QuadTreeNode::kNear) : (node.flags & ~QuadTreeNode::kNear));
        SetChildrenState(node, QuadTreeNode::kHidden);
        return;
    }
    node.state = QuadTreeNode::kSplit;
    for (int child = 0; child < 4; ++child)
        if (QuadTreeNode* c = GetChildNode(node, child))
            SelectNodeLOD(*c);
}

QuadTreeNode* TerrainRenderer::GetChildNode(const QuadTreeNode& node, int child)
{
    if (node.level == 0)
        return nullptr;
    // Bit 0 of the child number picks the column and bit 1 the row: child 2 of node (3, 1) is (6,
    // 3), one level finer.
    return FindNode(2 * node.x + (child & 1), 2 * node.y + (child >> 1), node.level - 1);
}

void TerrainRenderer::SetChildrenState(QuadTreeNode& node, int state)
{
    for (int child = 0; child < 4; ++child)
    {
        QuadTreeNode* c = GetChildNode(node, child);
        // A child already in the wanted state ends the walk there. This relies on everything below
        // a hidden node being hidden as well.
        if (c == nullptr || c->state == state)
            continue;
        c->state = state;
        SetChildrenState(*c, state);
    }
}

QuadTreeNode* TerrainRenderer::FindNodeAndRenderer(int x, int y, int level, TerrainRenderer*& owner)
{
    // Set on every path to the renderer that was asked last, so a caller can go on working in the
    // terrain that holds the node.
    owner = this;
    if (level < 0 || level > m_Levels || m_Nodes.empty())
        return nullptr;
    const int n = 1 << (m_Levels - level);
    if (x >= 0 && x < n && y >= 0 && y < n)
    {
        // Skips the nodes of all finer levels. With m_Levels 2, node (1, 1) of level 1 lies at 16
        // + 1 + 1 * 2 = 19. BuildNodes places nodes by Heightmap::GetPatchIndex, so both layouts
        // must agree.
        int offset = 0;
        for (int l = 0; l < level; ++l)
            offset += 1 << (2 * (m_Levels - l));
        const size_t index = size_t(offset + x + y * n);
        return index < m_Nodes.size() ? &m_Nodes[index] : nullptr;
    }
    // One step outside the grid continues at the opposite edge of the linked terrain: x = -1
    // becomes the last column of the left one. Without a link the result is null.
    const int e = n - 1;
    if (x == -1 && m_Left != nullptr)
        return m_Left->FindNodeAndRenderer(e, y, level, owner);
    if (x == n && m_Right != nullptr)
        return m_Right->FindNodeAndRenderer(0, y, level, owner);
    if (y == n && m_Top != nullptr)
        return m_Top->FindNodeAndRenderer(x, 0, level, owner);
    if (y == -1 && m_Bottom != nullptr)
        return m_Bottom->FindNodeAndRenderer(x, e, level, owner);
    return nullptr;
}

QuadTreeNode* TerrainRenderer::FindNode(int x, int y, int level)
{
    TerrainRenderer* owner = nullptr;
    return FindNodeAndRenderer(x, y, level, owner);
}

QuadTreeNode* TerrainRenderer::GetNeighborNode(const QuadTreeNode& node, int direction, TerrainRenderer*& owner)
{
    // The order is left, right, top, bottom, and the direction number is also the bit position in
    // the edge mask.
    static const int kOffsets[4][2] = { { -1, 0 }, { 1, 0 }, { 0, 1 }, { 0, -1 } };
    return FindNodeAndRenderer(node.x + kOffsets[direction][0], node.y + kOffsets[direction][1], node.level, owner);
}

void TerrainRenderer::EnforceNeighborConstraints()
{
    if (!m_Nodes.empty())
        EnforceNeighborConstraints(GetRoot());
}

// Looks outward from drawn nodes only, so a size difference is found from the finer side.
void TerrainRenderer::EnforceNeighborConstraints(QuadTreeNode& node)
{
    if (node.state == QuadTreeNode::kHidden)
        return;
    if (node.state == QuadTreeNode::kSplit)
    {
        for (int child = 0; child < 4; ++child)
            if (QuadTreeNode* c = GetChildNode(node, child))
                EnforceNeighborConstraints(*c);
        return;
    }
    for (int direction = 0; direction < 4; ++direction)
    {
        TerrainRenderer* owner = nullptr;
        QuadTreeNode* m = GetNeighborNode(node, direction, owner);
        // A hidden neighbour of the same level means that its area is drawn by a coarser node. A
        // root has no parent to examine, so it is left out.
        if (m == nullptr || m->state != QuadTreeNode::kHidden || m == &owner->GetRoot())
            continue;
        QuadTreeNode* parent = owner->FindNode(m->x / 2, m->y / 2, m->level + 1);
        // If the neighbour's parent is drawn, the difference is one level, which the edge mask can
        // handle. If the parent is hidden too, the difference is two or more, and the parent is
        // forced into view.
        if (parent != nullptr && parent->state == QuadTreeNode::kHidden)
            owner->ForceSplit(*parent);
    }
}

// Brings a hidden node into view by splitting its parent, which also draws its three siblings. If
// a level 3 node is drawn and a level 1 node is wanted, the call first recurses to split level 3
// into level 2 nodes, then splits the level 2 parent.
void TerrainRenderer::ForceSplit(QuadTreeNode& node)
{
    QuadTreeNode* parent = FindNode(node.x / 2, node.y / 2, node.level + 1);
    if (parent == nullptr)
        return;
    if (parent->state == QuadTreeNode::kHidden)
        ForceSplit(*parent);
    // Read again after the recursion, whose own constraint checks may already have split this
    // parent.
    if (parent->state != QuadTreeNode::kDrawn)
        return;
    QuadTreeNode* children[4];
    for (int child = 0; child < 4; ++child)
    {
        children[child] = GetChildNode(*parent, child);
        QuadTreeNode* c = children[child];
        if (c == nullptr)
            continue;
        c->state = QuadTreeNode::kDrawn;
        // Computed here because SelectNodeLOD sets the near flag only on nodes it chose to draw
        // itself, so these may carry an old one.
        const bool near = TerrainRendererDetail::SqrDistancePointAABB(m_CameraPosition, c->worldBounds) < m_SqrBasemapDistance;
        c->flags = uint8_t(near ? (c->flags | QuadTreeNode::kNear) : (c->flags & ~QuadTreeNode::kNear));
        SetChildrenState(*c, QuadTreeNode::kHidden);
    }
    // The parent is split before its children look at their neighbours, so
    // that a child's lookup of its own parent finds it split.
    parent->state = QuadTreeNode::kSplit;
    // The new, finer children may now lie beside nodes that are too coarse, so the splitting can
    // spread further.
    for (QuadTreeNode* c : children)
        if (c != nullptr)
            EnforceNeighborConstraints(*c);
}

// A bit is set where the neighbour is missing or not coarser, and clear where a coarser patch
// adjoins. If only the right neighbour is coarser, the mask is 1 + 4 + 8 = 13.
int TerrainRenderer::ComputeEdgeMask(const QuadTreeNode& node)
{
    int mask = 0;
    for (int direction = 0; direction < 4; ++direction)
    {
        TerrainRenderer* owner = nullptr;
        const QuadTreeNode* m = GetNeighborNode(node, direction, owner);
        if (m == nullptr || m->state != QuadTreeNode::kHidden)
            mask |= 1 << direction;
    }
    return mask;
}

void TerrainRenderer::Render(Camera* camera, int layer, bool castShadows, Material* materialTemplate)
{
    if (m_Nodes.empty())
        return;
    // Kept in members because SubmitNode reads them during the walk below.
    m_Layer = layer;
    m_Camera = camera;
    m_CastShadows = castShadows;
    m_PassMaterials = m_SplatMaterials->GetMaterials(materialTemplate, m_PassCount);
    m_BaseMapMaterial = m_SplatMaterials->GetBaseMapMaterial(materialTemplate);
    UpdateNode(GetRoot());
}

// previousState is the state at the last Render, so the pair of states tells which meshes to
// build, keep or give back.
void TerrainRenderer::UpdateNode(QuadTreeNode& node)
{
    if (node.state == QuadTreeNode::kDrawn)
    {
        const int mask = ComputeEdgeMask(node);
        if (node.previousState != QuadTreeNode::kDrawn)
        {
            // Must come before the flags are set, because releasing a mesh clears both rebuild
            // flags.
            ReleaseNodeMesh(node);
            if (TerrainData* data = m_TerrainData.Dereference())
                node.range.localBounds = data->GetHeightmap().GetPatchBounds(node.x, node.y, node.level);
            node.flags |= QuadTreeNode::kRebuildVertices | QuadTreeNode::kRebuildIndices;
            node.edgeMask = mask;
        }
        else if (node.error == kPendingPatchError)
        {
            // While the patch error is still pending, the vertices are rebuilt at each render; the
            // indices follow only when the edge mask changes.
            node.flags |= QuadTreeNode::kRebuildVertices;
            if (mask != node.edgeMask)
            {
                node.flags |= QuadTreeNode::kRebuildVertices | QuadTreeNode::kRebuildIndices;
                node.edgeMask = mask;
            }
        }
        else if (mask != node.edgeMask)
        {
            // A neighbour that changed its level affects only the indices here, so the vertices
            // stay.
            node.flags |= QuadTreeNode::kRebuildIndices;
            node.edgeMask = mask;
        }
        SubmitNode(node);
        // The walk does not go below a drawn node, so meshes its former children still hold have
        // to be given back here.
        if (node.previousState == QuadTreeNode::kSplit)
            for (int child = 0; child < 4; ++child)
                if (QuadTreeNode* c = GetChildNode(node, child))
                    ReleaseSubtree(*c);
    }
    else if (node.state == QuadTreeNode::kSplit)
    {
        if (node.previousState == QuadTreeNode::kDrawn)
            ReleaseNodeMesh(node);
        for (int child = 0; child < 4; ++child)
            if (QuadTreeNode* c = GetChildNode(node, child))
                UpdateNode(*c);
    }
    else
    {
        if (node.previousState == QuadTreeNode::kDrawn)
            ReleaseNodeMesh(node);
        else if (node.previousState == QuadTreeNode::kSplit)
            for (int child = 0; child < 4; ++child)
                if (QuadTreeNode* c = GetChildNode(node, child))
                    ReleaseSubtree(*c);
    }
    node.previousState = node.state;
}

// Goes by previousState, since the current state of these nodes is already hidden and no longer
// tells which of them hold a mesh. Setting it to hidden at the end keeps a later pass from
// releasing them again.
void TerrainRenderer::ReleaseSubtree(QuadTreeNode& node)
{
    if (node.previousState == QuadTreeNode::kHidden)
        return;
    if (node.previousState == QuadTreeNode::kSplit)
    {
        for (int child = 0; child < 4; ++child)
            if (QuadTreeNode* c = GetChildNode(node, child))
                ReleaseSubtree(*c);
    }
    else
        ReleaseNodeMesh(node);
    node.previousState = QuadTreeNode::kHidden;
}

void TerrainRenderer::ReleaseNodeMesh(QuadTreeNode& node)
{
    if (node.vbo != nullptr)
    {
        // The buffer is kept for TakeFreeMesh instead of being deleted, so moving the camera does
        // not keep creating and deleting buffers.
        m_FreeBuffers.push_back(node.vbo);
        node.vbo = nullptr;
    }
    node.flags &= uint8_t(~(QuadTreeNode::kRebuildVertices | QuadTreeNode::kRebuildIndices));
}

void TerrainRenderer::SubmitNode(QuadTreeNode& node)
{
    Matrix4x4f matrix;
    matrix.SetTranslate(m_Position);
    const auto submit = [&](Material* material) {
        QuadTreeNodeRenderer* renderer = QuadTreeNodeRenderer::Create(
            matrix, node.range.localBounds, material, m_Layer, m_CastShadows, true, m_Camera);
        if (renderer == nullptr)
            return;
        renderer->SetNode(this, &node);
        renderer->SetLightmapIndexInt(m_LightmapIndex);
    };
    // A near node is submitted once per splat pass, so two passes make two renderers; a far node
    // is submitted once with the base map.
    if ((node.flags & QuadTreeNode::kNear) != 0)
    {
        for (int pass = 0; pass < m_PassCount; ++pass)
            submit(m_PassMaterials[pass]);
    }
    else
        submit(m_BaseMapMaterial);
}

VBO* TerrainRenderer::TakeFreeMesh()
{
    // A reused buffer still holds another patch, so the node that takes it needs both rebuild
    // flags, as UpdateNode sets them for newly drawn nodes.
    if (!m_FreeBuffers.empty())
    {
        VBO* vbo = m_FreeBuffers.back();
        m_FreeBuffers.pop_back();
        return vbo;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    return device != nullptr ? device->CreateVBO() : nullptr;
}

void TerrainRenderer::DrawNode(QuadTreeNode& node, const VertexChannelMap& channels, const MaterialPropertyBlock* properties)
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return;
    if (node.vbo == nullptr)
        node.vbo = TakeFreeMesh();
    if (node.vbo == nullptr)
        return;
    const Heightmap& heightmap = data->GetHeightmap();
    // The flags are cleared once the work is done, so further passes over the same node in this
    // frame draw the buffer as it is.
    if ((node.flags & QuadTreeNode::kRebuildVertices) != 0)
    {
        heightmap.BuildPatchMesh(*node.vbo, node.range, node.x, node.y, node.level, node.edgeMask, this);
        node.flags &= uint8_t(~QuadTreeNode::kRebuildVertices);
    }
    if ((node.flags & QuadTreeNode::kRebuildIndices) != 0)
    {
        heightmap.ApplyPatchIndices(*node.vbo, node.range, node.edgeMask);
        node.flags &= uint8_t(~QuadTreeNode::kRebuildIndices);
    }
    if (properties != nullptr)
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->SetMaterialProperties(*properties);
    node.vbo->Draw(channels, node.range.firstIndexByte, node.range.indexCount, node.range.topology,
        node.range.firstVertex, node.range.vertexCount);
}

void TerrainRenderer::ResetNodes()
{
    for (QuadTreeNode& node : m_Nodes)
    {
        if (node.state == QuadTreeNode::kDrawn || node.previousState == QuadTreeNode::kDrawn)
            ReleaseNodeMesh(node);
        // With both states hidden, the next Render treats drawn nodes as new and rebuilds their
        // meshes.
        node.state = node.previousState = QuadTreeNode::kHidden;
    }
}

void TerrainRenderer::ReloadAll()
{
    ResetNodes();
    // Collects the buffers of all nodes before BuildNodes overwrites the array, which would lose
    // the pointers. They stay in the free list for the rebuilt nodes.
    for (QuadTreeNode& node : m_Nodes)
        ReleaseNodeMesh(node);
    m_SplatMaterials->Cleanup();
    if (TerrainData* data = m_TerrainData.Dereference())
    {
        // Read again because the heightmap's scale or level count may have changed, and BuildNodes
        // depends on the latter.
        m_Scale = data->GetHeightmap().GetScale();
        m_Levels = data->GetHeightmap().GetLevels();
    }
    m_SplatMaterials.reset(new SplatMaterials(m_TerrainData));
    BuildNodes();
}

// Keeps node states and meshes; the new errors take effect at the next SelectLOD, or in UpdateNode
// where they are pending.
void TerrainRenderer::RefreshErrors()
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return;
    for (QuadTreeNode& node : m_Nodes)
        node.error = data->GetHeightmap().GetPatchError(node.x, node.y, node.level);
}

// Changed heights alter the patch boxes from which SelectNodeLOD measures the camera distance.
void TerrainRenderer::RefreshBounds()
{
    TerrainData* data = m_TerrainData.Dereference();
    if (data == nullptr)
        return;
    for (QuadTreeNode& node : m_Nodes)
        node.worldBounds = TerrainRendererDetail::Offset(data->GetHeightmap().GetPatchBounds(node.x, node.y, node.level), m_Position);
}

void TerrainRenderer::UnloadMeshes()
{
    for (QuadTreeNode& node : m_Nodes)
    {
        ReleaseNodeMesh(node);
        // Node states are kept, so UpdateNode would see a node that stays drawn as unchanged. The
        // flags, set after the release that clears them, make DrawNode fill a new buffer.
        node.flags |= QuadTreeNode::kRebuildVertices | QuadTreeNode::kRebuildIndices;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    for (VBO* vbo : m_FreeBuffers)
        if (device != nullptr)
            device->DeleteVBO(vbo);
    m_FreeBuffers.clear();
}
