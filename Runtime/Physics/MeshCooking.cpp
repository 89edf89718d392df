/*
 * Turns a mesh asset into the kit's cooked bytes, and those bytes into a kit mesh.
 * CookMeshToStream extracts the geometry, merges equal positions, applies the matrix and cooks
 * into a MemoryStream; CreateMeshFromStream reads the result back and checks its kind.
 * CreateMeshFromMesh runs both steps through a temporary stream, and CookMeshToNewStream stops
 * after the first so that the bytes can be kept.
 */
#include "Runtime/Physics/MeshCooking.h"

#include "PlatformKit/Physics/PhysicsKitMesh.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Physics/MemoryStream.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace MeshCooking
{
namespace
{
    // Compares positions by their bits, not as floats: 0.0 and -0.0 stay two vertices, and NaNs
    // with the same bits merge, where a float comparison would never find them equal.
    struct PositionBits
    {
        uint32_t x, y, z;
        bool operator==(const PositionBits& other) const { return x == other.x && y == other.y && z == other.z; }
    };

    struct PositionBitsHash
    {
        size_t operator()(const PositionBits& p) const
        {
            // A hash collision costs only time, since operator== decides whether two positions are
            // the same.
            return size_t(p.x) * 73856093u ^ size_t(p.y) * 19349663u ^ size_t(p.z) * 83492791u;
        }
    };
}

// For positions A, B, A, C the kept list is A, B, C and the map is 0, 1, 0, 2, so triangle (2, 1,
// 3) becomes (0, 1, 2). An index of 6, past those four vertices, becomes 3 + (6 - 4) = 5, which is
// still past the three kept ones.
void MergeIdenticalVertices(std::vector<Vector3f>& vertices, std::vector<uint32_t>& triangles,
    std::vector<uint32_t>& vertexMap)
{
    std::unordered_map<PositionBits, uint32_t, PositionBitsHash> seen;
    seen.reserve(vertices.size());
    vertexMap.resize(vertices.size());
    std::vector<Vector3f> kept;
    kept.reserve(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        PositionBits bits;
        std::memcpy(&bits.x, &vertices[i].x, 4);
        std::memcpy(&bits.y, &vertices[i].y, 4);
        std::memcpy(&bits.z, &vertices[i].z, 4);
        // When the position is already known, emplace inserts nothing and returns the earlier
        // entry, so the map receives the index of its first appearance.
        const auto found = seen.emplace(bits, uint32_t(kept.size()));
        if (found.second)
            kept.push_back(vertices[i]);
        vertexMap[i] = found.first->second;
    }
    // An index past the vertices is left for cooking to refuse.
    for (uint32_t& index : triangles)
        if (index < vertexMap.size())
            index = vertexMap[index];
        else
            index = uint32_t(kept.size()) + (index - uint32_t(vertexMap.size()));
    vertices.swap(kept);
}

bool ExtractCollisionMeshData(Object& mesh, std::vector<Vector3f>& vertices, std::vector<uint32_t>& triangles,
    std::vector<uint32_t>& vertexMap)
{
    RenderingServices* rendering = GetRenderingServices();
    if (rendering == nullptr || !rendering->ExtractCollisionMeshData(mesh, vertices, triangles))
        return false;
    MergeIdenticalVertices(vertices, triangles, vertexMap);
    return true;
}

bool CookMeshToStream(Object& mesh, int kind, const Matrix4x4f& matrix, int flags, MemoryStream& stream)
{
    std::vector<Vector3f> vertices;
    std::vector<uint32_t> triangles;
    std::vector<uint32_t> vertexMap;
    if (!ExtractCollisionMeshData(mesh, vertices, triangles, vertexMap))
        return false;
    // The matrix is applied after merging, so each kept position is transformed once.
    if (flags != 0)
        for (Vector3f& v : vertices)
            v = matrix.MultiplyPoint3(v);
    // The braces copy the three indices before insert runs, so growing the vector cannot disturb
    // its own source.
    if (triangles.size() == 3)
        triangles.insert(triangles.end(), {triangles[0], triangles[1], triangles[2]});
    std::vector<NxVec3> points;
    points.reserve(vertices.size());
    for (const Vector3f& v : vertices)
        points.push_back(NxVec3{v.x, v.y, v.z});
    NxCollisionMeshDesc desc;
    // The descriptor only points into the local vectors, so they must stay alive and unresized
    // until cooking returns.
    desc.points = points.data();
    desc.numVertices = uint32_t(points.size());
    desc.triangles = triangles.data();
    desc.numTriangles = uint32_t(triangles.size() / 3);
    desc.flipNormals = (flags & 0x4) != 0;
    std::string error;
    if (!NxCookCollisionMesh(kind == 1 ? NX_COLLISION_MESH_CONVEX : NX_COLLISION_MESH_TRIANGLES, desc, stream,
            &error))
    {
        ErrorStringObject(("Failed to cook the collision mesh: " + error).c_str(), mesh.GetInstanceID());
        return false;
    }
    return true;
}

MemoryStream* CookMeshToNewStream(Object& mesh, int kind)
{
    // The caller owns the returned stream and must delete it.
    MemoryStream* stream = new MemoryStream(nullptr, 0);
    Matrix4x4f identity;
    identity.SetIdentity();
    CookMeshToStream(mesh, kind, identity, 0, *stream);
    return stream;
}

NxCollisionMesh* CreateMeshFromStream(int kind, const MemoryStream& stream)
{
    std::string error;
    // Passes the written size rather than the capacity, because growth leaves unused bytes at the
    // end of the block.
    NxCollisionMesh* mesh = NxCreateCollisionMesh(stream.GetData(), stream.GetWrittenSize(), &error);
    // A mesh of the wrong kind is released and treated like a failed creation, so a caller never
    // gets a triangle mesh where it asked for a convex one.
    if (mesh != nullptr && mesh->isConvex() != (kind == 1))
    {
        mesh->release();
        mesh = nullptr;
        error = "the cooked mesh is of the other kind";
    }
    if (mesh == nullptr)
        ErrorString(("Failed to create the collision mesh: " + error).c_str());
    return mesh;
}

NxCollisionMesh* CreateMeshFromMesh(Object& mesh, int kind, const Matrix4x4f& matrix, int flags)
{
    MemoryStream stream(nullptr, 0);
    if (!CookMeshToStream(mesh, kind, matrix, flags, stream))
        return nullptr;
    return CreateMeshFromStream(kind, stream);
}

void ReleaseMesh(void* mesh)
{
    if (mesh != nullptr)
        static_cast<NxCollisionMesh*>(mesh)->release();
}
}
