// The kit's collision meshes: a triangle mesh (any triangle soup, for static
// level geometry) or a convex mesh (the convex hull of the points, for
// bodies). Both are cooked into a stream first and made from the cooked
// bytes; a mesh is shared by every shape built from it and lives until its
// owner and the last of those shapes have let it go.
//
// The cooked form, all words little-endian 32-bit:
//   magic "NXCM", version 1, kind (0 triangles, 1 convex; plus 0x100 when
//   the triangles' winding was flipped), total byte size,
//   vertex count, triangle count, vertex count * 3 floats,
//   triangle count * 3 vertex indices.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct NxCollisionMeshBackend;

enum NxCollisionMeshKind : uint32_t
{
    NX_COLLISION_MESH_TRIANGLES = 0,
    NX_COLLISION_MESH_CONVEX = 1,
};

struct NxCollisionMeshDesc
{
    const NxVec3* points = nullptr;
    uint32_t numVertices = 0;
    // Three indices a triangle; ignored when cooking a convex mesh.
    const uint32_t* triangles = nullptr;
    uint32_t numTriangles = 0;
    // Flip every triangle's winding (a mirroring scale was baked in).
    bool flipNormals = false;
};

class NxCollisionMesh
{
public:
    NxCollisionMeshKind getKind() const { return m_Kind; }
    bool isConvex() const { return m_Kind == NX_COLLISION_MESH_CONVEX; }
    const std::vector<NxVec3>& getVertices() const { return m_Vertices; }
    // Three indices a triangle (for a convex mesh, its hull's faces).
    const std::vector<uint32_t>& getTriangles() const { return m_Triangles; }
    uint32_t getNbTriangles() const { return uint32_t(m_Triangles.size() / 3); }
    NxBounds3 getLocalBounds() const { return m_Bounds; }
    float getHullVolume() const { return m_Volume; }
    // The first triangle a local ray meets within maxDistance, with the
    // barycentric coordinate (u, v) of the hit: the point is
    // (1 - u - v) * p0 + u * p1 + v * p2 of the triangle's corners in their
    // given order (a flipped mesh keeps its source order here).
    bool raycastLocal(const NxVec3& origin, const NxVec3& dir, float maxDistance, float& t, NxVec3& normal,
        uint32_t& triangle, float& u, float& v) const;
    // Whether cooking flipped every triangle's winding.
    bool isFlipped() const { return m_Flipped; }

    // One hold per owner and per shape; the mesh goes with the last.
    void retain() { m_Holds.fetch_add(1); }
    void release();
    uint32_t getHolds() const { return m_Holds.load(); }

    NxCollisionMeshBackend& backend() const { return *m_Backend; }

private:
    friend NxCollisionMesh* NxCreateCollisionMesh(const uint8_t*, uint32_t, std::string*);
    NxCollisionMesh();
    ~NxCollisionMesh();

    NxCollisionMeshKind m_Kind = NX_COLLISION_MESH_TRIANGLES;
    std::vector<NxVec3> m_Vertices;
    std::vector<uint32_t> m_Triangles;
    NxBounds3 m_Bounds{};
    float m_Volume = 0.0f;
    bool m_Flipped = false;
    std::atomic<uint32_t> m_Holds{1};
    std::unique_ptr<NxCollisionMeshBackend> m_Backend;
};

// Writes the cooked form of desc to stream. False (with why) for no or
// non-finite points, an index out of range, or a convex hull that is flat.
bool NxCookCollisionMesh(NxCollisionMeshKind kind, const NxCollisionMeshDesc& desc, NxStream& stream,
    std::string* error = nullptr);

// A mesh from cooked bytes, held once by the caller; null (with why) for a
// stream that is short, of another magic, version or kind, whose size field
// differs from size, or whose indices or points are bad.
NxCollisionMesh* NxCreateCollisionMesh(const uint8_t* data, uint32_t size, std::string* error = nullptr);
