// Collision cooking: a mesh asset's positions and triangles (read through
// the rendering side, which owns meshes) written in the kit's cooked form,
// and kit convex or triangle meshes made from that form. Cooking may run on
// the loading thread; making kit meshes runs on the main thread.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <vector>

class MemoryStream;
class NxCollisionMesh;
class Object;

namespace MeshCooking
{
    // Merges vertices of bit-identical positions in first-appearance order:
    // the kept positions replace vertices, every triangle index is renumbered
    // and vertexMap gets, for each vertex given, the index of the vertex
    // that replaced it.
    void MergeIdenticalVertices(std::vector<Vector3f>& vertices, std::vector<uint32_t>& triangles,
        std::vector<uint32_t>& vertexMap);
    // A mesh's positions and triangles of every submesh in order, identical
    // positions merged; false (the rendering side logs why) for an object
    // that is no readable triangle mesh.
    bool ExtractCollisionMeshData(Object& mesh, std::vector<Vector3f>& vertices, std::vector<uint32_t>& triangles,
        std::vector<uint32_t>& vertexMap);
    // Kind 1 a convex mesh, any other a triangle mesh. With flags other than
    // 0 every vertex is first moved by matrix; flags bit 0x4 (a mirroring
    // scale) flips the triangles. A mesh of one triangle cooks it twice.
    bool CookMeshToStream(Object& mesh, int kind, const Matrix4x4f& matrix, int flags, MemoryStream& stream);
    // A new stream, returned also when cooking failed (then empty).
    MemoryStream* CookMeshToNewStream(Object& mesh, int kind);
    // Null, with an error logged, for a stream that is not a complete cooked
    // mesh of that kind.
    NxCollisionMesh* CreateMeshFromStream(int kind, const MemoryStream& stream);
    NxCollisionMesh* CreateMeshFromMesh(Object& mesh, int kind, const Matrix4x4f& matrix, int flags);
    // Lets one hold of a kit mesh go (null is ignored).
    void ReleaseMesh(void* mesh);
}
