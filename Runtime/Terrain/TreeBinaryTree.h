// The spatial tree over a terrain's tree instances: leaves of at most 500
// trees, split by the longer horizontal axis of their pivots, so that a far
// leaf is drawn as one prebuilt billboard mesh whose indices are sorted
// back to front for the side the camera sees it from. Also the billboard
// mesh fill shared with the per-frame batch of single far trees.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <memory>
#include <vector>

class Mesh;
class TreeDatabase;

struct TreeBinaryTree
{
    enum { kMaxTreesPerLeaf = 500 };
    enum MeshState { kMeshNone = 0, kMeshUsed = 1, kMeshPending = -1 };

    explicit TreeBinaryTree(TreeDatabase& database) : database(&database) {}
    ~TreeBinaryTree();
    TreeBinaryTree(const TreeBinaryTree&) = delete;
    TreeBinaryTree& operator=(const TreeBinaryTree&) = delete;

    TreeDatabase* database;
    std::vector<int> trees;
    AABB bounds;
    Mesh* billboardMesh = nullptr;
    int lastSide = -1;
    int side = -1;
    int meshState = kMeshNone;
    Vector3f planeNormal = Vector3f::zero();
    float planeDistance = 0.0f;
    std::unique_ptr<TreeBinaryTree> positive, negative;

    bool IsLeaf() const { return !positive; }
    // The root over every instance, split recursively.
    static std::unique_ptr<TreeBinaryTree> Build(TreeDatabase& database, const Vector3f& position, const Vector3f& size,
        int maxTreesPerLeaf = kMaxTreesPerLeaf);
    // Adds the newest instance; false when its leaf is full (twice the most a
    // leaf holds): the caller builds the tree anew.
    bool InsertNewest(const Vector3f& position, const Vector3f& size);
    void DestroyBillboardMesh();
    // The side (0..8) of the camera against this leaf; 4 is above it.
    int ComputeSide(const Vector3f& camera) const;
    // The leaf's indices in back-to-front order for its current side.
    void SortIndices();

    // World box of one tree: the prototype bounds scaled about its pivot.
    static AABB TreeBounds(const TreeDatabase& database, int instance, const Vector3f& position, const Vector3f& size);
    static Vector3f Pivot(const TreeDatabase& database, int instance, const Vector3f& position, const Vector3f& size);
    // Four vertices a tree (position, colour, uv0, uv1) and the mesh bounds;
    // the triangles too when asked.
    static void FillBillboardMesh(Mesh& mesh, const TreeDatabase& database, const std::vector<int>& trees,
        const std::vector<struct Rectf>& atlasRects, const Vector3f& position, const Vector3f& size, bool withIndices);

    void ComputeBounds(const Vector3f& position, const Vector3f& size);

private:
    void Split(const Vector3f& position, const Vector3f& size, int maxTreesPerLeaf);
};
