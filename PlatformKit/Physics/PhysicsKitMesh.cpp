/*
 * Turns points and triangles into a checked binary block and turns that block back into a mesh
 * that can be queried and collided with. NxCookCollisionMesh checks the input, computes a hull for
 * the convex kind, and writes a header, the vertices and the indices to a stream.
 * NxCreateCollisionMesh takes such bytes, checks them again from scratch, and fills the mesh's own
 * arrays plus the Bullet-side data in its backend. Ray tests run on the mesh's own arrays, not on
 * Bullet's tree. The two functions share one layout, so a change to either must be matched in the
 * other.
 */
#include "PlatformKit/Physics/PhysicsKitMesh.h"
#include "PlatformKit/Physics/PhysicsKitBackend.h"
#include "PlatformKit/Physics/PhysicsKitGeometry.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace PhysicsKitGeometry;

namespace PhysicsKitMeshDetail
{
    const uint32_t kMagic = 0x4D43584Eu; // "NXCM"
    const uint32_t kVersion = 1;
    // Magic, version, kind, total size, vertex count and triangle count, in that order: 24 bytes,
    // after which the vertices start.
    const uint32_t kHeaderWords = 6;
    // Far beyond any game mesh; keeps the size arithmetic inside 32 bits.
    const uint32_t kMaxCount = 1u << 24;
    // Or'ed into the kind word of a triangle mesh whose winding was reversed; raycastLocal needs
    // it to give u and v in the source's corner order.
    const uint32_t kFlippedKind = 0x100;

    // Returns nothing, so callers chain it with the comma operator and give their own failure
    // value. The error text is optional and stays untouched on success.
    void Fail(std::string* error, const char* why)
    {
        if (error != nullptr)
            *error = why;
    }

    bool Finite(const NxVec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    // Copies instead of casting, as the bytes need not be aligned. It checks no bounds: the caller
    // must have made sure that at + 4 bytes exist.
    uint32_t ReadWord(const uint8_t* data, uint32_t at)
    {
        uint32_t value;
        std::memcpy(&value, data + at, 4);
        return value;
    }

    // The convex hull's points and outward triangles.
    bool BuildHull(const NxCollisionMeshDesc& desc, std::vector<NxVec3>& points, std::vector<uint32_t>& triangles)
    {
        btConvexHullComputer hull;
        // Both shrink arguments are zero, so the hull keeps its full size. The output vectors must
        // come in empty, because the indices count from the first point.
        hull.compute(&desc.points[0].x, int(sizeof(NxVec3)), int(desc.numVertices), 0.0f, 0.0f);
        if (hull.vertices.size() < 3 || hull.faces.size() == 0)
            return false;
        for (int i = 0; i < hull.vertices.size(); ++i)
            points.push_back(NxVec3{hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z()});
        NxVec3 centre{0, 0, 0};
        for (const NxVec3& p : points)
            centre = Add(centre, p);
        centre = Mul(centre, 1.0f / float(points.size()));
        for (int f = 0; f < hull.faces.size(); ++f)
        {
            // Each face is cut into a fan around its first corner. A face 0, 1, 2, 3 starts with a
            // = 0 and b = 1, gives (0, 1, 2) and (0, 2, 3), and ends when an edge leads back to 0.
            // The guard bounds the walk by the number of edges.
            const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
            const uint32_t a = uint32_t(first->getSourceVertex());
            uint32_t b = uint32_t(first->getTargetVertex());
            const btConvexHullComputer::Edge* edge = first->getNextEdgeOfFace();
            for (int guard = 0; edge != first && guard < hull.edges.size(); ++guard)
            {
                const uint32_t c = uint32_t(edge->getTargetVertex());
                if (c == a)
                    break;
                const NxVec3 n = Cross(Sub(points[b], points[a]), Sub(points[c], points[a]));
                // The mean of the hull's points lies within it, so a normal pointing towards it
                // marks a triangle wound the wrong way. In a flat hull the product is about zero
                // and gives no firm direction.
                const bool inward = Dot(n, Sub(points[a], centre)) < 0.0f;
                triangles.insert(triangles.end(), {a, inward ? c : b, inward ? b : c});
                b = c;
                edge = edge->getNextEdgeOfFace();
            }
        }
        return !triangles.empty();
    }
}

using namespace PhysicsKitMeshDetail;

NxCollisionMesh::NxCollisionMesh() : m_Backend(new NxCollisionMeshBackend()) {}

NxCollisionMesh::~NxCollisionMesh()
{
    // The tree refers to the arrays: it goes first.
    m_Backend->bvh.reset();
    m_Backend->arrays.reset();
}

void NxCollisionMesh::release()
{
    // fetch_sub returns the count before the subtraction, so exactly one caller sees 1 and
    // deletes, even when holds are dropped on several threads.
    if (m_Holds.fetch_sub(1) == 1)
        delete this;
}

// Tests every triangle with the Möller-Trumbore method and keeps the nearest hit. Distances are in
// multiples of dir's length, so maxDistance and t are true lengths only for a unit dir. The
// outputs are written only on a hit; one exactly at maxDistance counts.
bool NxCollisionMesh::raycastLocal(const NxVec3& origin, const NxVec3& dir, float maxDistance, float& t,
    NxVec3& normal, uint32_t& triangle, float& hitU, float& hitV) const
{
    bool found = false;
    float best = maxDistance;
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3)
    {
        const NxVec3& p0 = m_Vertices[m_Triangles[i]];
        const NxVec3 e1 = Sub(m_Vertices[m_Triangles[i + 1]], p0);
        const NxVec3 e2 = Sub(m_Vertices[m_Triangles[i + 2]], p0);
        const NxVec3 p = Cross(dir, e2);
        const float det = Dot(e1, p);
        // A determinant near zero means a ray parallel to the triangle or a triangle without area;
        // dividing by it would give useless numbers.
        if (std::fabs(det) < 1e-12f)
            continue;
        const float inv = 1.0f / det;
        const NxVec3 s = Sub(origin, p0);
        const float u = Dot(s, p) * inv;
        if (u < 0.0f || u > 1.0f)
            continue;
        const NxVec3 q = Cross(s, e1);
        const float v = Dot(dir, q) * inv;
        if (v < 0.0f || u + v > 1.0f)
            continue;
        const float at = Dot(e2, q) * inv;
        // Of triangles at the same distance the first answers (a single
        // triangle is cooked twice).
        if (at < 0.0f || at > best || (found && at == best))
            continue;
        best = at;
        found = true;
        triangle = uint32_t(i / 3);
        // A flipped triangle is stored as (p0, p2, p1) of its source.
        hitU = m_Flipped ? v : u;
        hitV = m_Flipped ? u : v;
        NxVec3 n = Cross(e1, e2);
        // Triangles answer from either side: the normal faces the ray.
        if (Dot(n, dir) > 0.0f)
            n = Mul(n, -1.0f);
        const float length = Length(n);
        normal = length > 0.0f ? Mul(n, 1.0f / length) : NxVec3{0, 1, 0};
    }
    if (found)
        t = best;
    return found;
}

// Every check comes before the first write, so a failure leaves the stream as it was.
bool NxCookCollisionMesh(NxCollisionMeshKind kind, const NxCollisionMeshDesc& desc, NxStream& stream,
    std::string* error)
{
    if (desc.points == nullptr || desc.numVertices == 0 || desc.numVertices > kMaxCount)
        return Fail(error, "the mesh has no vertices"), false;
    for (uint32_t i = 0; i < desc.numVertices; ++i)
        if (!Finite(desc.points[i]))
            return Fail(error, "a vertex is not finite"), false;
    std::vector<NxVec3> points;
    std::vector<uint32_t> triangles;
    if (kind == NX_COLLISION_MESH_CONVEX)
    {
        if (!BuildHull(desc, points, triangles))
            return Fail(error, "the points span no convex hull"), false;
    }
    else
    {
        if (desc.triangles == nullptr || desc.numTriangles == 0 || desc.numTriangles > kMaxCount)
            return Fail(error, "the mesh has no triangles"), false;
        points.assign(desc.points, desc.points + desc.numVertices);
        triangles.assign(desc.triangles, desc.triangles + 3ull * desc.numTriangles);
        // Checked before anything is stored, since the ray test and Bullet both index the vertices
        // directly.
        for (uint32_t index : triangles)
            if (index >= desc.numVertices)
                return Fail(error, "a triangle index is out of range"), false;
        if (desc.flipNormals)
            for (size_t i = 0; i + 2 < triangles.size(); i += 3)
                std::swap(triangles[i + 1], triangles[i + 2]);
    }
    const uint32_t vertexCount = uint32_t(points.size());
    const uint32_t triangleCount = uint32_t(triangles.size() / 3);
    // Eight vertices and twelve triangles take 4 * (6 + 24 + 36) = 264 bytes: vertices from byte
    // 24, indices from byte 120.
    const uint32_t size = 4 * (kHeaderWords + 3 * vertexCount + 3 * triangleCount);
    // The flag is left out for a convex mesh, whose winding BuildHull sets itself.
    const bool flipped = kind == NX_COLLISION_MESH_TRIANGLES && desc.flipNormals;
    stream.storeDword(kMagic).storeDword(kVersion).storeDword(kind | (flipped ? kFlippedKind : 0u)).storeDword(size);
    stream.storeDword(vertexCount).storeDword(triangleCount);
    for (const NxVec3& p : points)
        stream.storeFloat(p.x).storeFloat(p.y).storeFloat(p.z);
    for (uint32_t index : triangles)
        stream.storeDword(index);
    return true;
}

NxCollisionMesh* NxCreateCollisionMesh(const uint8_t* data, uint32_t size, std::string* error)
{
    if (data == nullptr || size < 4 * kHeaderWords)
        return Fail(error, "the cooked mesh is shorter than its header"), nullptr;
    if (ReadWord(data, 0) != kMagic)
        return Fail(error, "the cooked mesh has a wrong magic"), nullptr;
    if (ReadWord(data, 4) != kVersion)
        return Fail(error, "the cooked mesh has an unknown version"), nullptr;
    const uint32_t kindWord = ReadWord(data, 8);
    const uint32_t kind = kindWord & ~kFlippedKind;
    const bool flipped = (kindWord & kFlippedKind) != 0;
    if ((kind != NX_COLLISION_MESH_TRIANGLES && kind != NX_COLLISION_MESH_CONVEX) ||
        (flipped && kind != NX_COLLISION_MESH_TRIANGLES))
        return Fail(error, "the cooked mesh has an unknown kind"), nullptr;
    const uint32_t vertexCount = ReadWord(data, 16);
    const uint32_t triangleCount = ReadWord(data, 20);
    if (vertexCount == 0 || triangleCount == 0 || vertexCount > kMaxCount || triangleCount > kMaxCount)
        return Fail(error, "the cooked mesh has bad counts"), nullptr;
    // Worked out in 64 bits and compared with both the stored size and the size given, so cut-off
    // data and trailing bytes are refused before anything is allocated or copied.
    const uint64_t expected = 4ull * (kHeaderWords + 3ull * vertexCount + 3ull * triangleCount);
    if (ReadWord(data, 12) != expected || size != expected)
        return Fail(error, "the cooked mesh's size does not match its counts"), nullptr;

    NxCollisionMesh* mesh = new NxCollisionMesh();
    mesh->m_Kind = NxCollisionMeshKind(kind);
    mesh->m_Flipped = flipped;
    mesh->m_Vertices.resize(vertexCount);
    std::memcpy(mesh->m_Vertices.data(), data + 4 * kHeaderWords, 12ull * vertexCount);
    mesh->m_Triangles.resize(3ull * triangleCount);
    std::memcpy(mesh->m_Triangles.data(), data + 4 * kHeaderWords + 12ull * vertexCount, 12ull * triangleCount);
    // The contents are checked once here; later code, raycastLocal included, uses the indices
    // without looking again.
    bool bad = false;
    for (const NxVec3& p : mesh->m_Vertices)
        bad = bad || !Finite(p);
    for (uint32_t index : mesh->m_Triangles)
        bad = bad || index >= vertexCount;
    if (bad)
    {
        mesh->release();
        return Fail(error, "the cooked mesh has a bad vertex or index"), nullptr;
    }

    // Starting from the first vertex needs no sentinel values, and the count check above ensures
    // there is one. Vertices that no triangle uses widen the box too.
    NxBounds3 bounds{mesh->m_Vertices[0], mesh->m_Vertices[0]};
    for (const NxVec3& p : mesh->m_Vertices)
        for (int a = 0; a < 3; ++a)
        {
            Set(bounds.min, a, std::min(Get(bounds.min, a), Get(p, a)));
            Set(bounds.max, a, std::max(Get(bounds.max, a), Get(p, a)));
        }
    mesh->m_Bounds = bounds;

    NxCollisionMeshBackend& backend = *mesh->m_Backend;
    backend.points.reserve(3ull * vertexCount);
    for (const NxVec3& p : mesh->m_Vertices)
        backend.points.insert(backend.points.end(), {p.x, p.y, p.z});
    if (mesh->isConvex())
    {
        // Sums signed tetrahedra from the first vertex to each triangle, which relies on one
        // consistent winding. For a unit cube the three faces away from that vertex give six
        // tetrahedra of 1/6 each, so 1; faces touching it add nothing.
        const NxVec3 origin = mesh->m_Vertices[0];
        float volume = 0.0f;
        for (size_t i = 0; i + 2 < mesh->m_Triangles.size(); i += 3)
            volume += Dot(Sub(mesh->m_Vertices[mesh->m_Triangles[i]], origin),
                          Cross(Sub(mesh->m_Vertices[mesh->m_Triangles[i + 1]], origin),
                              Sub(mesh->m_Vertices[mesh->m_Triangles[i + 2]], origin))) /
                      6.0f;
        mesh->m_Volume = std::fabs(volume);
    }
    else
    {
        backend.indices.assign(mesh->m_Triangles.begin(), mesh->m_Triangles.end());
        // Bullet keeps pointers into indices and points and copies neither, so both must be
        // complete by now and must not be resized while the arrays or the tree exist.
        backend.arrays = std::make_unique<btTriangleIndexVertexArray>(int(triangleCount), backend.indices.data(),
            int(3 * sizeof(int)), int(vertexCount), backend.points.data(), int(3 * sizeof(btScalar)));
        // The two flags ask for quantised boxes and for the tree to be built at once.
        backend.bvh = std::make_unique<btBvhTriangleMeshShape>(backend.arrays.get(), true, true);
    }
    return mesh;
}
