/*
 * Divides a terrain's trees among the leaves of a binary tree of vertical planes and builds
 * billboard quads for lists of them. Build gives the root every instance index and Split hands
 * them down; InsertNewest later follows the same planes to add the last instance without
 * splitting. FillBillboardMesh writes the quads, and SortIndices reorders only their indices for
 * the side ComputeSide reports. Nodes hold indices into the database's instances, so the lists are
 * valid only while those keep their order, and each call must get the same terrain position and
 * size.
 */
#include "Runtime/Terrain/TreeBinaryTree.h"

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Terrain/TreeDatabase.h"

#include <algorithm>
#include <cmath>

namespace TreeBinaryTreeDetail
{
// Direction from a leaf towards the camera, per side index.
const float kSideDirections[9][2] = {
    { -1, 1 }, { 0, 1 }, { 1, 1 },
    { -1, 0 }, { 0, 0 }, { 1, 0 },
    { -1, -1 }, { 0, -1 }, { 1, -1 },
};

uint8_t ToByte(float value)
{
    // Written so that NaN fails the comparison and becomes 0 instead of reaching lround.
    const float clamped = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
    return uint8_t(std::lround(clamped * 255.0f));
}

// Quad q owns vertices 4q to 4q + 3, and its two triangles share the edge between the second and
// third. For q = 2 the indices are 8, 9, 10 and 10, 9, 11.
void AppendQuadIndices(std::vector<uint16_t>& indices, int q)
{
    const uint16_t base = uint16_t(4 * q);
    for (int offset : { 0, 1, 2, 2, 1, 3 })
        indices.push_back(uint16_t(base + offset));
}
}

TreeBinaryTree::~TreeBinaryTree() { DestroyBillboardMesh(); }

// The node owns its mesh. Pointer and state are reset together, so later code finds no mesh and
// cannot touch the destroyed one.
void TreeBinaryTree::DestroyBillboardMesh()
{
    DestroyObjectNow(billboardMesh);
    billboardMesh = nullptr;
    meshState = kMeshNone;
}

// Instance positions are fractions of the terrain's size: 0.25 on a terrain 1000 wide that starts
// at 100 gives 350.
Vector3f TreeBinaryTree::Pivot(const TreeDatabase& database, int instance, const Vector3f& position, const Vector3f& size)
{
    const Vector3f& p = database.GetInstances()[size_t(instance)].position;
    return Vector3f(size.x * p.x + position.x, size.y * p.y + position.y, size.z * p.z + position.z);
}

AABB TreeBinaryTree::TreeBounds(const TreeDatabase& database, int instance, const Vector3f& position, const Vector3f& size)
{
    const TreeInstance& tree = database.GetInstances()[size_t(instance)];
    const Vector3f p = Pivot(database, instance, position, size);
    const auto& prototypes = database.GetPrototypes();
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends of
    // the range.
    const AABB local = size_t(tree.index) < prototypes.size() ? prototypes[size_t(tree.index)]->bounds : AABB();
    const Vector3f scale(tree.widthScale, tree.heightScale, tree.widthScale);
    const Vector3f centre(p.x + scale.x * local.center.x, p.y + scale.y * local.center.y, p.z + scale.z * local.center.z);
    // Half sizes must not be negative, hence fabs in case a scale is.
    const Vector3f extent(std::fabs(scale.x * local.extent.x), std::fabs(scale.y * local.extent.y),
        std::fabs(scale.z * local.extent.z));
    return AABB(centre, extent);
}

void TreeBinaryTree::ComputeBounds(const Vector3f& position, const Vector3f& size)
{
    if (trees.empty())
    {
        bounds = AABB();
        return;
    }
    // Starting from a real pivot keeps a default box's own position from being drawn into the
    // result.
    bounds = AABB(Pivot(*database, trees[0], position, size), Vector3f::zero());
    for (int tree : trees)
    {
        const AABB box = TreeBounds(*database, tree, position, size);
        bounds.Encapsulate(box.GetMin());
        bounds.Encapsulate(box.GetMax());
    }
}

std::unique_ptr<TreeBinaryTree> TreeBinaryTree::Build(TreeDatabase& database, const Vector3f& position,
    const Vector3f& size, int maxTreesPerLeaf)
{
    std::unique_ptr<TreeBinaryTree> root(new TreeBinaryTree(database));
    const int count = int(database.GetInstances().size());
    root->trees.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        root->trees[size_t(i)] = i;
    root->Split(position, size, maxTreesPerLeaf);
    return root;
}

void TreeBinaryTree::Split(const Vector3f& position, const Vector3f& size, int maxTreesPerLeaf)
{
    ComputeBounds(position, size);
    // With a limit of zero or more, an empty list always returns here, which keeps trees[0] below
    // valid.
    if (int(trees.size()) <= maxTreesPerLeaf)
        return;
    AABB pivots(Pivot(*database, trees[0], position, size), Vector3f::zero());
    for (int tree : trees)
        pivots.Encapsulate(Pivot(*database, tree, position, size));
    // Pivots that coincide in x and z cannot be parted by a vertical plane, so such a leaf stays
    // above the limit instead of recursing forever.
    if (pivots.extent.x < 1e-6f && pivots.extent.z < 1e-6f)
        return;
    // The plane crosses the longer horizontal axis at the middle of the pivots' box. With x from 0
    // to 100 and z from 0 to 40 the normal is x and the distance -50: a tree at x = 70 gives 20
    // and goes positive, one at exactly 50 gives 0 and goes negative.
    planeNormal = pivots.extent.x > pivots.extent.z ? Vector3f(1, 0, 0) : Vector3f(0, 0, 1);
    planeDistance = -(planeNormal.x * pivots.center.x + planeNormal.z * pivots.center.z);
    std::vector<int> positiveList, negativeList;
    for (int tree : trees)
    {
        const Vector3f p = Pivot(*database, tree, position, size);
        (planeNormal.x * p.x + planeNormal.z * p.z + planeDistance > 0.0f ? positiveList : negativeList).push_back(tree);
    }
    // Rounding can put every pivot on one side; splitting then would repeat with the same list.
    if (positiveList.empty() || negativeList.empty())
        return;
    // From here on the children hold the indices; an inner node's own list stays empty.
    trees.clear();
    positive.reset(new TreeBinaryTree(*database));
    negative.reset(new TreeBinaryTree(*database));
    positive->trees.swap(positiveList);
    negative->trees.swap(negativeList);
    positive->Split(position, size, maxTreesPerLeaf);
    negative->Split(position, size, maxTreesPerLeaf);
}

// Adds the last instance of the database, which must already be there. False means that no leaf
// took it, either because there are no instances or because the leaf is full; in the full case the
// boxes on the path have already grown and the leaf's mesh is gone.
bool TreeBinaryTree::InsertNewest(const Vector3f& position, const Vector3f& size)
{
    const int newest = int(database->GetInstances().size()) - 1;
    if (newest < 0)
        return false;
    const AABB box = TreeBounds(*database, newest, position, size);
    const Vector3f p = Pivot(*database, newest, position, size);
    TreeBinaryTree* node = this;
    for (;;)
    {
        node->bounds.Encapsulate(box.GetMin());
        node->bounds.Encapsulate(box.GetMax());
        if (node->IsLeaf())
            break;
        // This must stay the same test as in Split, ties going negative, so that a tree lands
        // where a full build with these planes would put it.
        node = node->planeNormal.x * p.x + node->planeNormal.z * p.z + node->planeDistance > 0.0f ? node->positive.get()
                                                                                                 : node->negative.get();
    }
    // ComputeSide returns 0 to 8, so -1 matches no real side. The mesh goes too, as it has no quad
    // for the new tree.
    node->lastSide = -1;
    if (node->billboardMesh != nullptr)
        node->DestroyBillboardMesh();
    if (node->trees.empty())
    {
        node->trees.push_back(newest);
        // Recomputed from the tree alone, since the loop grew a box that enclosed no trees before.
        node->ComputeBounds(position, size);
        return true;
    }
    // Leaves may grow to twice the usual limit before insertion is refused.
    if (int(node->trees.size()) >= 2 * kMaxTreesPerLeaf)
        return false;
    node->trees.push_back(newest);
    return true;
}

// Places the camera in a 3 x 3 grid around the box seen from above, ignoring height; 4 is over the
// box itself. With centre 50 and extent 10 on both axes, a camera at x = 80, z = 45 gives 2 + 3 =
// 5, whose direction in the table is (1, 0).
int TreeBinaryTree::ComputeSide(const Vector3f& camera) const
{
    const Vector3f& m = bounds.center;
    const Vector3f& e = bounds.extent;
    const int xi = camera.x > m.x + e.x ? 2 : camera.x > m.x - e.x ? 1 : 0;
    const int zi = camera.z > m.z + e.z ? 0 : camera.z > m.z - e.z ? 3 : 6;
    return xi + zi;
}

void TreeBinaryTree::SortIndices()
{
    if (billboardMesh == nullptr)
        return;
    std::vector<std::pair<int, float>> order(trees.size());
    const float* direction = TreeBinaryTreeDetail::kSideDirections[std::clamp(side, 0, 8)];
    for (size_t q = 0; q < trees.size(); ++q)
    {
        const Vector3f& p = database->GetInstances()[size_t(trees[q])].position;
        // The key grows towards the camera, so ascending order draws the farthest quads first. For
        // side 5 it is simply x: a tree at 0.2 comes before one at 0.6.
        order[q] = { int(q), p.x * direction[0] + p.z * direction[1] };
    }
    // Side 4 has a zero direction and equal keys, so list order is kept. The stable sort does the
    // same for ties on other sides.
    if (side != 4)
        std::stable_sort(order.begin(), order.end(),
            [](const std::pair<int, float>& a, const std::pair<int, float>& b) { return a.second < b.second; });
    std::vector<uint16_t> indices;
    indices.reserve(trees.size() * 6);
    // The first member is the tree's place in the list, which is also its quad number in the mesh,
    // so the list must keep the order it had when the vertices were written.
    for (const auto& pair : order)
        TreeBinaryTreeDetail::AppendQuadIndices(indices, pair.first);
    if (billboardMesh->GetSubMeshCount() < 1)
        billboardMesh->SetSubMeshCount(1, false);
    billboardMesh->SetIndices(indices.data(), uint32_t(indices.size()), 0, kMeshTopologyTriangles, 0x01);
    billboardMesh->SetBounds(billboardMesh->GetLocalAABB());
}

void TreeBinaryTree::FillBillboardMesh(Mesh& mesh, const TreeDatabase& database, const std::vector<int>& trees,
    const std::vector<Rectf>& atlasRects, const Vector3f& position, const Vector3f& size, bool withIndices)
{
    using TreeBinaryTreeDetail::ToByte;
    // Four vertices a tree must stay within 16-bit indices: 16383 trees use 65532. Trees beyond
    // that are left out.
    const size_t count = std::min<size_t>(trees.size(), 16383);
    std::vector<Vector3f> positions(count * 4);
    std::vector<ColorRGBA32> colors(count * 4);
    std::vector<Vector2f> uv0(count * 4), uv1(count * 4);
    AABB bounds;
    const auto& prototypes = database.GetPrototypes();
    for (size_t i = 0; i < count; ++i)
    {
        const TreeInstance& tree = database.GetInstances()[size_t(trees[i])];
        const TreeDatabase::Prototype* prototype =
            size_t(tree.index) < prototypes.size() ? prototypes[size_t(tree.index)].get() : nullptr;
        const float H = prototype != nullptr ? prototype->height : 1.0f;
        const float V = prototype != nullptr ? prototype->topY : 1.0f;
        const float W = prototype != nullptr ? prototype->width : 1.0f;
        // The first UV set works with a square of side M, the larger of height and width, so that
        // either shape fits.
        const float M = std::max(H, W);
        const float ws = tree.widthScale, hs = tree.heightScale;
        const Rectf a = size_t(tree.index) < atlasRects.size() ? atlasRects[size_t(tree.index)] : Rectf();
        const Vector3f p = Pivot(database, trees[i], position, size);
        const uint32_t c = tree.color.rgba, l = tree.lightmapColor.rgba;
        const auto channel = [](uint32_t word, int shift) { return float((word >> shift) & 0xFFu) / 255.0f; };
        // Tree and lightmap colours are multiplied channel by channel: 128 and 128 give 64.
        const ColorRGBA32 colour(ToByte(channel(c, 0) * channel(l, 0)), ToByte(channel(c, 8) * channel(l, 8)),
            ToByte(channel(c, 16) * channel(l, 16)), ToByte(channel(c, 24) * channel(l, 24)));
        // Top and bottom lie hs * M apart, centred on the tree's middle. With H = 10, V = 9 and hs
        // = 1, a width of 6 gives -1 to 9, and a width of 14 gives -3 to 11.
        const float bottom = -hs * ((H - V) + 0.5f * (M - H));
        const float top = hs * (V + 0.5f * (M - H));
        const Vector2f first[4] = { Vector2f(a.x, -0.5f * ws * M), Vector2f(a.x + a.width, -0.5f * ws * M),
            Vector2f(a.x, 0.5f * ws * M), Vector2f(a.x + a.width, 0.5f * ws * M) };
        const Vector2f second[4] = { Vector2f(-0.5f * ws * W, bottom), Vector2f(0.5f * ws * W, bottom),
            Vector2f(-0.5f * ws * W, top), Vector2f(0.5f * ws * W, top) };
        for (int v = 0; v < 4; ++v)
        {
            // All four corners sit on the pivot, so the quad has no area by position alone; its
            // corner offsets travel in the two UV sets.
            positions[i * 4 + size_t(v)] = p;
            colors[i * 4 + size_t(v)] = colour;
            uv0[i * 4 + size_t(v)] = first[v];
            uv1[i * 4 + size_t(v)] = second[v];
        }
        const AABB box(Vector3f(p.x, p.y + hs * (V - H / 2.0f), p.z), Vector3f(ws * W / 2.0f, hs * H / 2.0f, ws * W / 2.0f));
        if (i == 0)
            bounds = box;
        else
        {
            bounds.Encapsulate(box.GetMin());
            bounds.Encapsulate(box.GetMax());
        }
    }
    mesh.Clear(true);
    mesh.SetVertices(positions.data(), uint32_t(positions.size()));
    mesh.SetColors32(reinterpret_cast<const uint32_t*>(colors.data()), uint32_t(colors.size()));
    mesh.SetUV(0, uv0.data(), uint32_t(uv0.size()));
    mesh.SetUV(1, uv1.data(), uint32_t(uv1.size()));
    // Without indices the mesh has vertices only, and SortIndices can supply the triangles; here
    // they follow list order.
    if (withIndices)
    {
        std::vector<uint16_t> indices;
        indices.reserve(count * 6);
        for (size_t i = 0; i < count; ++i)
            TreeBinaryTreeDetail::AppendQuadIndices(indices, int(i));
        if (mesh.GetSubMeshCount() < 1)
            mesh.SetSubMeshCount(1, false);
        mesh.SetIndices(indices.data(), uint32_t(indices.size()), 0, kMeshTopologyTriangles, 0x01);
    }
    mesh.SetBounds(bounds);
}
