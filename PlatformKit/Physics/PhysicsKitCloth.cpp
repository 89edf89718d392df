/*
 * Builds, steps and reads back cloth as a Bullet soft body. A mesh is checked and written as a
 * word stream by cooking, then read back and checked again into a mesh object that cloths share.
 * Creating a cloth turns that mesh into nodes, links and faces in world space and fills the
 * caller's mesh buffers at once. Each step then predicts motion, gathers hull contacts, solves,
 * applies skinned limits and self-collision, pushes particles out of the other shapes, tears, and
 * writes the buffers again. The descriptor held by the cloth is the source of every parameter, and
 * the arrays kept beside the soft body run parallel to its nodes, so tearing must grow them
 * together.
 */
#include "PlatformKit/Physics/PhysicsKitCloth.h"

#include "PlatformKit/Physics/PhysicsKitBackend.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"
#include "PlatformKit/Physics/PhysicsKitMesh.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSparseSDF.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <utility>

using namespace PhysicsKitDetail;

namespace
{
    // The cooked format is a plain run of words with no sizes or tags inside. A change to the
    // layout needs a new version number, so that createClothMesh refuses older streams instead of
    // misreading them.
    constexpr uint32_t kClothMagic = 0x4C43584Eu; // "NXCL"
    constexpr uint32_t kClothVersion = 1;
    // With at most 65536 particles the highest index is 65535, which is why the parent list can
    // hold its entries as 16-bit values.
    constexpr uint32_t kMaxClothParticles = 65536;
    // The limit also keeps the index count in 32 bits: 1048576 triangles make 3145728 indices.
    constexpr uint32_t kMaxClothTriangles = 1u << 20;
    // Speed below which a cloth's particles count as resting, when the
    // descriptor leaves it to the kit.
    constexpr float kDefaultSleepVelocity = 0.15f;
    // Tears made in one step at most: a cloth rips along a line over a few
    // steps instead of shattering at once.
    constexpr int kMaxTearsPerStep = 8;

    // Rejects huge values as well as NaN and infinity, so a value that passes lies within
    // kMaxKitMagnitude on either side of zero.
    bool Finite(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxKitMagnitude; }
    bool Finite(const NxVec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

    // Copies through memcpy because the caller's stride may place a vector at an address not
    // aligned for floats.
    NxVec3 ReadVec3(const void* base, uint32_t stride, uint32_t index)
    {
        NxVec3 v;
        std::memcpy(&v, static_cast<const uint8_t*>(base) + size_t(stride) * index, sizeof(v));
        return v;
    }

    // Here index counts corners over the whole mesh, while the stride is per triangle: index / 3
    // picks the triangle and index % 3 the corner in it. With 16-bit indices and a stride of 6,
    // index 7 is triangle 2, corner 1, at byte 6 * 2 + 1 * 2 = 14.
    uint32_t ReadIndex(const void* base, uint32_t stride, bool sixteen, uint32_t index)
    {
        const uint8_t* at = static_cast<const uint8_t*>(base) + size_t(stride) * (index / 3) +
            (index % 3) * (sixteen ? 2u : 4u);
        if (sixteen)
        {
            uint16_t v;
            std::memcpy(&v, at, 2);
            return v;
        }
        uint32_t v;
        std::memcpy(&v, at, 4);
        return v;
    }

    btVector3 Transform(const NxMat34& pose, const NxVec3& v)
    {
        return ToBt(pose) * ToBt(v);
    }

    // For a point near a sphere, box or capsule: the nearest point on the
    // surface grown by margin and the outward normal there; false when the
    // point is outside that grown shape or the shape is of another kind.
    bool PushOut(const NxShape& shape, const btVector3& point, float margin, btVector3& surface, btVector3& normal)
    {
        const btTransform pose = ToBt(shape.getGlobalPose());
        // Working in the shape's own frame makes the capsule's axis the y axis and the box's faces
        // axis-aligned; the results are turned back to world space at the end.
        const btVector3 local = pose.invXform(point);
        btVector3 localSurface, localNormal;
        switch (shape.getType())
        {
            case NX_SHAPE_SPHERE:
            case NX_SHAPE_CAPSULE:
            {
                // A sphere is handled as a capsule whose axis has shrunk to a point. For a capsule
                // of height 2, radius 0.5 and margin 0.1, the point (0.3, 1.2, 0) has its nearest
                // axis point at (0, 1, 0), is about 0.36 from it, and goes out to 0.6.
                const float h = shape.getType() == NX_SHAPE_CAPSULE ? shape.getHeight() * 0.5f : 0.0f;
                const btVector3 axis(0, std::clamp(float(local.y()), -h, h), 0);
                const btVector3 offset = local - axis;
                const btScalar length = offset.length();
                const btScalar reach = shape.getRadius() + margin;
                if (length >= reach)
                    return false;
                // A point on the axis itself has no direction outward, and dividing by its length
                // would give NaN, so up in the shape's frame is taken.
                localNormal = length > 1e-6f ? offset / length : btVector3(0, 1, 0);
                localSurface = axis + localNormal * reach;
                break;
            }
            case NX_SHAPE_BOX:
            {
                const NxVec3 d = shape.getDimensions();
                const btVector3 half(d.x + margin, d.y + margin, d.z + margin);
                if (std::fabs(local.x()) >= half.x() || std::fabs(local.y()) >= half.y() ||
                    std::fabs(local.z()) >= half.z())
                    return false;
                // Out through the nearest face.
                int axis = 0;
                // The face with the smallest remaining depth wins. With half sizes (1, 2, 1), no
                // margin and the point (0.5, 1.8, 0), the depths are 0.5, 0.2 and 1, so the point
                // leaves through the y face at y = 2 and keeps its x and z.
                btScalar least = half.x() - std::fabs(local.x());
                for (int a = 1; a < 3; ++a)
                    if (half[a] - std::fabs(local[a]) < least)
                    {
                        least = half[a] - std::fabs(local[a]);
                        axis = a;
                    }
                localNormal = btVector3(0, 0, 0);
                localNormal[axis] = local[axis] >= 0 ? 1 : -1;
                localSurface = local;
                localSurface[axis] = localNormal[axis] * half[axis];
                break;
            }
            default:
                return false;
        }
        surface = pose * localSurface;
        normal = pose.getBasis() * localNormal;
        return true;
    }

    // The point of triangle abc nearest to p, found by the region of the
    // triangle's plane p projects into (corner, edge or face).
    btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c)
    {
        // The order of the tests matters: corners and edges are ruled out one by one, so the last
        // lines run only for a point over the face. The triangle must have some area, which
        // PushOffTriangle checks before it calls.
        const btVector3 ab = b - a, ac = c - a, ap = p - a;
        const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
        if (d1 <= 0 && d2 <= 0)
            return a;
        const btVector3 bp = p - b;
        const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
        if (d3 >= 0 && d4 <= d3)
            return b;
        // vc, vb and va are the unscaled weights of corners c, b and a. A weight at or below zero
        // puts the point beyond the opposite edge, and the dot products then give how far along
        // that edge the nearest point lies.
        const btScalar vc = d1 * d4 - d3 * d2;
        if (vc <= 0 && d1 >= 0 && d3 <= 0)
            return a + ab * (d1 / (d1 - d3));
        const btVector3 cp = p - c;
        const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
        if (d6 >= 0 && d5 <= d6)
            return c;
        const btScalar vb = d5 * d2 - d1 * d6;
        if (vb <= 0 && d2 >= 0 && d6 <= 0)
            return a + ac * (d2 / (d2 - d6));
        const btScalar va = d3 * d6 - d5 * d4;
        if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
            return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        // For a = (0,0,0), b = (1,0,0), c = (0,1,0) and p = (0.25, 0.25, 1), va is 0.5 and vb and
        // vc are 0.25. The sum is 1, and the result is (0.25, 0.25, 0).
        const btScalar denominator = 1 / (va + vb + vc);
        return a + ab * (vb * denominator) + ac * (vc * denominator);
    }

    // One particle against one triangle, both in the same frame. The side
    // the particle started the step on (previous) is the side it is kept
    // on: a particle that passed through the triangle is put back, and one
    // that came within thickness of it is moved out to thickness. Triangles
    // of a mesh are thin: both faces stop the cloth. False when they do not
    // touch; else point is moved and normal points away from the triangle.
    bool PushOffTriangle(btVector3& point, const btVector3& previous, const btVector3& a, const btVector3& b,
        const btVector3& c, float thickness, btVector3& normal)
    {
        btVector3 n = (b - a).cross(c - a);
        const btScalar area = n.length();
        // Written as a negated comparison so that a NaN area is refused along with a degenerate
        // triangle, before the division below.
        if (!(area > 1e-12f))
            return false;
        n /= area;
        const btScalar before = (previous - a).dot(n);
        const btScalar now = (point - a).dot(n);
        // A start closer than 1e-6 to the plane tells nothing about the side, so the present
        // position decides then. In that case now * side cannot be negative, and the crossing
        // branch is skipped.
        const btScalar side = before > 1e-6f ? 1 : (before < -1e-6f ? -1 : (now >= 0 ? 1 : -1));
        if (now * side < 0)
        {
            // The point where the path met the plane: before and now have opposite signs here, so
            // the divisor is not zero. With before = 0.3 and now = -0.1 the path crosses at 0.3 /
            // 0.4 = 0.75 of its length.
            const btVector3 pierce = previous + (point - previous) * (before / (before - now));
            // The three cross products ask whether the crossing lies inside all three edges. A
            // path that crossed the plane beside the triangle falls through to the distance test
            // below.
            if ((b - a).cross(pierce - a).dot(n) >= 0 && (c - b).cross(pierce - b).dot(n) >= 0 &&
                (a - c).cross(pierce - c).dot(n) >= 0)
            {
                normal = n * side;
                // The move undoes the depth and adds the thickness. With now = -0.1, side = 1 and
                // thickness = 0.02 the particle moves 0.12 along the normal and ends 0.02 above
                // the plane.
                point += normal * (thickness - now * side);
                return true;
            }
        }
        const btVector3 closest = ClosestOnTriangle(point, a, b, c);
        const btVector3 offset = point - closest;
        const btScalar distance = offset.length();
        if (distance >= thickness)
            return false;
        // The direction runs from the nearest point to the particle, so near an edge or corner it
        // may differ from the face normal. A particle lying on the triangle has no such direction
        // and takes the face normal of its starting side.
        normal = distance > 1e-6f ? offset / distance : n * side;
        point = closest + normal * thickness;
        return true;
    }

    // The triangles of a mesh that meet a box of its own frame.
    struct TriangleCollector : btTriangleCallback
    {
        std::vector<btVector3> corners;
        void processTriangle(btVector3* triangle, int, int) override
        {
            corners.insert(corners.end(), triangle, triangle + 3);
        }
    };

    // A particle against a height field, in the field's frame: the field is
    // solid below its surface, so a particle under it, or within thickness
    // above it, is moved up along the normal of the triangle beneath it to
    // thickness over the surface. Triangles whose material is the hole
    // material (other than 0) are open, and past the field's edges there is
    // no ground. False when there is no contact.
    bool PushOffHeightField(const NxShape& shape, btVector3& point, float thickness, btVector3& normal)
    {
        const NxHeightField* field = shape.getHeightField();
        if (field == nullptr || field->getNbRows() < 2 || field->getNbColumns() < 2)
            return false;
        const float rs = shape.getRowScale(), cs = shape.getColumnScale(), hs = shape.getHeightScale();
        // Both scales are divided by below, so zero, negative and NaN scales end here.
        if (!(rs > 0) || !(cs > 0))
            return false;
        const int rows = int(field->getNbRows()), columns = int(field->getNbColumns());
        // Dividing by the scales gives grid units: the whole part names the cell and the fraction
        // the place in it. Rows run along x and columns along z.
        const btScalar x = point.x() / rs, z = point.z() / cs;
        if (!(x >= 0) || !(z >= 0) || x > btScalar(rows - 1) || z > btScalar(columns - 1))
            return false;
        // A point exactly on the last row or column belongs to the last cell. With 5 rows, x = 4
        // gives cell 3, whose far vertices are still in the field.
        const int cx = std::min(int(x), rows - 2), cz = std::min(int(z), columns - 2);
        auto vertex = [&](int r, int c) {
            return btVector3(btScalar(r) * rs, btScalar(field->getHeight(uint32_t(r), uint32_t(c))) * hs,
                btScalar(c) * cs);
        };
        const btVector3 v00 = vertex(cx, cz), v01 = vertex(cx, cz + 1), v11 = vertex(cx + 1, cz + 1),
                        v10 = vertex(cx + 1, cz);
        const uint32_t sample = field->getSample(uint32_t(cx), uint32_t(cz));
        // The cell is split along its (x, z)-(x + 1, z + 1) diagonal.
        const bool first = (z - cz) >= (x - cx);
        // One sample word describes both triangles of its cell: bits 16 to 22 hold the material of
        // the first and bits 24 to 30 that of the second.
        const uint16_t material = uint16_t(first ? (sample >> 16) & 0x7f : (sample >> 24) & 0x7f);
        const uint16_t hole = shape.getHoleMaterial();
        if (hole != 0 && material == hole)
            return false;
        btVector3 n = first ? (v01 - v00).cross(v11 - v00) : (v11 - v00).cross(v10 - v00);
        // The two triangles are wound so that scales of either sign could flip the normal; it is
        // turned upward here because the field is solid below.
        if (n.y() < 0)
            n = -n;
        const btScalar length = n.length();
        if (!(length > 1e-12f))
            return false;
        n /= length;
        // Signed distance from the triangle's plane, negative below it. There is no limit on the
        // depth: with above = -0.3 and a thickness of 0.05 the particle moves 0.35 along the
        // normal.
        const btScalar above = (point - v00).dot(n);
        if (above >= thickness)
            return false;
        point += n * (thickness - above);
        normal = n;
        return true;
    }

    // Whether a world point lies within the shape grown by margin.
    bool ShapeContains(const NxShape& shape, const btCollisionShape& geometry, const btVector3& point, float margin)
    {
        const btTransform pose = ToBt(shape.getGlobalPose());
        const btVector3 local = pose.invXform(point);
        switch (shape.getType())
        {
            case NX_SHAPE_SPHERE:
                return local.length() <= shape.getRadius() + margin;
            case NX_SHAPE_BOX:
            {
                const NxVec3 half = shape.getDimensions();
                return std::fabs(local.x()) <= half.x + margin && std::fabs(local.y()) <= half.y + margin &&
                    std::fabs(local.z()) <= half.z + margin;
            }
            case NX_SHAPE_CAPSULE:
            {
                const float h = shape.getHeight() * 0.5f;
                const float y = std::clamp(float(local.y()), -h, h);
                return (local - btVector3(0, y, 0)).length() <= shape.getRadius() + margin;
            }
            default:
            {
                // Kinds without an exact test here are judged by their world bounding box, grown
                // by margin. This can take in particles near the box's corners that do not touch
                // the shape itself.
                btVector3 lo, hi;
                geometry.getAabb(pose, lo, hi);
                return point.x() >= lo.x() - margin && point.y() >= lo.y() - margin && point.z() >= lo.z() - margin &&
                    point.x() <= hi.x() + margin && point.y() <= hi.y() + margin && point.z() <= hi.z() + margin;
            }
        }
    }
}

// Everything a cloth keeps on the Bullet side. Particles are named by node index, and masses and
// rest have one entry per node: Build fills them and Tear appends to them whenever it adds nodes.
struct NxClothBackend
{
    // The soft body holds a pointer to this, so it is declared before body: members are destroyed
    // in reverse order, and the body goes first.
    btSoftBodyWorldInfo info;
    std::unique_ptr<btSoftBody> body;
    // Both materials belong to the soft body and are only pointed to here. Tear also uses this
    // pointer to tell stretch links from bending links.
    btSoftBody::Material* stretch = nullptr;
    btSoftBody::Material* bending = nullptr;
    // For each particle made by tearing, the particle it came from.
    std::vector<uint16_t> parents;
    // Splits the node indices: those below it come from the mesh, and node originalCount + k has
    // its parent in parents[k].
    uint32_t originalCount = 0;
    // The original mass of each particle, for those pinned in place.
    std::vector<float> masses;
    // Where each particle sat in the cloth as made (a torn particle: where
    // it was cut from). Particles closer than the self-collision thickness
    // there never push each other apart.
    std::vector<btVector3> rest;
    // The length of the diagonal of the box around the cloth as made: no
    // two particles are farther apart at rest.
    btScalar restSpan = 0;

    // One shape the cloth is fastened to and the particles it holds. The shape and actor are not
    // owned, and ForgetActor drops the entries of an actor. anchored records which way the
    // particles are held, and so how detachFromShape must free them.
    struct Attachment
    {
        const NxShape* shape = nullptr;
        const NxActor* actor = nullptr;
        std::vector<int> pinned;
        bool anchored = false;
    };
    std::vector<Attachment> attachments;

    // Empty means the cloth has no skinned targets. Step applies the limits only when maxDistances
    // has the same number of entries, so positions and coefficients must both be set for the same
    // particle count.
    std::vector<btVector3> constrainPositions;
    std::vector<btVector3> constrainNormals;
    std::vector<float> maxDistances;
};

// Writes the magic, version, flags, both counts, the points and the indices, in the order
// createClothMesh reads them. Everything is checked before the first word is stored, so a refused
// descriptor leaves the stream as it was. Four vertices and two triangles make 5 + 12 + 6 = 23
// words.
bool NxCookClothMesh(const NxClothMeshDesc& desc, NxStream& stream)
{
    const bool sixteen = (desc.flags & NX_CLOTH_MESH_16_BIT_INDICES) != 0;
    if (desc.points == nullptr || desc.triangles == nullptr || desc.numVertices == 0 || desc.numTriangles == 0 ||
        desc.numVertices > kMaxClothParticles || desc.numTriangles > kMaxClothTriangles ||
        desc.pointStrideBytes < 12 || desc.triangleStrideBytes < (sixteen ? 6u : 12u))
        return false;
    for (uint32_t i = 0; i < desc.numVertices; ++i)
        if (!Finite(ReadVec3(desc.points, desc.pointStrideBytes, i)))
            return false;
    for (uint32_t i = 0; i < desc.numTriangles * 3; ++i)
        if (ReadIndex(desc.triangles, desc.triangleStrideBytes, sixteen, i) >= desc.numVertices)
            return false;
    stream.storeDword(kClothMagic).storeDword(kClothVersion);
    // Only the tearable bit is kept. The 16-bit flag describes the caller's arrays and not the
    // stream, where every index is a full word.
    stream.storeDword(desc.flags & NX_CLOTH_MESH_TEARABLE);
    stream.storeDword(desc.numVertices).storeDword(desc.numTriangles);
    for (uint32_t i = 0; i < desc.numVertices; ++i)
    {
        const NxVec3 p = ReadVec3(desc.points, desc.pointStrideBytes, i);
        stream.storeFloat(p.x).storeFloat(p.y).storeFloat(p.z);
    }
    for (uint32_t i = 0; i < desc.numTriangles * 3; ++i)
        stream.storeDword(ReadIndex(desc.triangles, desc.triangleStrideBytes, sixteen, i));
    return true;
}

// Checks the stream's contents again instead of relying on the cooking step, since the data may
// have come from elsewhere. The mesh is held by a unique_ptr until the end, so each refusal frees
// it, and the count of live meshes rises only on success.
NxClothMesh* NxPhysicsSDK::createClothMesh(const NxStream& stream)
{
    auto refuse = [&](const char* why) -> NxClothMesh* {
        report(NXE_INVALID_PARAMETER, why, __FILE__, __LINE__);
        return nullptr;
    };
    if (stream.readDword() != kClothMagic || stream.readDword() != kClothVersion)
        return refuse("NxPhysicsSDK::createClothMesh: the stream holds no cooked cloth mesh");
    const uint32_t flags = stream.readDword();
    const uint32_t vertices = stream.readDword();
    const uint32_t triangles = stream.readDword();
    // The counts are checked before they size the arrays, so a damaged stream cannot ask for a
    // huge allocation.
    if (vertices == 0 || vertices > kMaxClothParticles || triangles == 0 || triangles > kMaxClothTriangles)
        return refuse("NxPhysicsSDK::createClothMesh: the cooked cloth mesh's counts are out of range");
    auto mesh = std::make_unique<NxClothMesh>();
    mesh->m_Tearable = (flags & NX_CLOTH_MESH_TEARABLE) != 0;
    mesh->m_Vertices.resize(vertices);
    for (NxVec3& p : mesh->m_Vertices)
    {
        p.x = stream.readFloat();
        p.y = stream.readFloat();
        p.z = stream.readFloat();
        if (!Finite(p))
            return refuse("NxPhysicsSDK::createClothMesh: the cooked cloth mesh has a point that is not finite");
    }
    mesh->m_Triangles.resize(size_t(triangles) * 3);
    for (uint32_t& index : mesh->m_Triangles)
    {
        // A stream that ends early reads zeros; the last word must still be
        // a word of the stream, so a short stream reads as all zeros and
        // makes only degenerate triangles, refused below.
        index = stream.readDword();
        if (index >= vertices)
            return refuse("NxPhysicsSDK::createClothMesh: the cooked cloth mesh has an index out of range");
    }
    bool anyTriangle = false;
    for (size_t t = 0; t < mesh->m_Triangles.size(); t += 3)
    {
        const uint32_t* tri = &mesh->m_Triangles[t];
        // One triangle with three different corners is enough. Degenerate ones stay in the list,
        // where Build skips them when it makes links and faces.
        anyTriangle |= tri[0] != tri[1] && tri[1] != tri[2] && tri[0] != tri[2];
    }
    if (!anyTriangle)
        return refuse("NxPhysicsSDK::createClothMesh: the cooked cloth mesh has no triangle");
    ++m_ClothMeshes;
    return mesh.release();
}

// Cloths keep a plain pointer to their mesh, and setFlags reads through it long after creation, so
// a mesh must outlive its cloths. On refusal nothing changes and the caller still owns the mesh.
bool NxPhysicsSDK::releaseClothMesh(NxClothMesh& mesh)
{
    if (mesh.getReferenceCount() != 0)
    {
        report(NXE_INVALID_OPERATION, "NxPhysicsSDK::releaseClothMesh: a cloth still uses the mesh", __FILE__,
            __LINE__);
        return false;
    }
    --m_ClothMeshes;
    delete &mesh;
    return true;
}

// Checks the ranges that Build, ApplyParameters and Step rely on. The same limits appear in the
// setters further down, and the two must be changed together.
bool NxClothDesc::isValid() const
{
    if (clothMesh == nullptr)
        return false;
    // Some of these need only be finite. A negative sleepLinearVelocity, for example, is accepted
    // and makes Step use the default speed.
    for (float v : {thickness, selfCollisionThickness, density, bendingStiffness, stretchingStiffness,
             dampingCoefficient, friction, pressure, tearFactor, attachmentTearFactor, collisionResponseCoefficient,
             attachmentResponseCoefficient, wakeUpCounter, sleepLinearVelocity})
        if (!Finite(v))
            return false;
    // Both tear factors must be above 1, as a factor of 1 would tear a link at its rest length.
    // Density must be positive because the particle masses come from it.
    if (!Finite(externalAcceleration) || thickness < 0 || density <= 0 || bendingStiffness < 0 ||
        bendingStiffness > 1 || stretchingStiffness <= 0 || stretchingStiffness > 1 || dampingCoefficient < 0 ||
        dampingCoefficient > 1 || friction < 0 || friction > 1 || pressure < 0 || tearFactor <= 1 ||
        attachmentTearFactor <= 1 || collisionResponseCoefficient < 0 || attachmentResponseCoefficient < 0 ||
        attachmentResponseCoefficient > 1 || solverIterations == 0)
        return false;
    // The caller's buffers must hold at least the untorn mesh. Any room beyond that is what
    // tearing may use, so buffers of exactly the mesh's size leave a tearable cloth whole.
    const uint32_t particles = uint32_t(clothMesh->getVertices().size());
    const uint32_t indices = uint32_t(clothMesh->getTriangles().size());
    if (meshData.verticesPosBegin == nullptr || meshData.maxVertices < particles || meshData.indicesBegin == nullptr ||
        meshData.maxIndices < indices || meshData.verticesPosByteStride < 12 || meshData.indicesByteStride < 2)
        return false;
    // A 16-bit index reaches 65535 at most, so it cannot name every vertex of a larger buffer.
    if (meshData.maxVertices > kMaxClothParticles && (meshData.flags & NX_MDF_16_BIT_INDICES) != 0)
        return false;
    return true;
}

// The scene and the descriptor must be in place before Build, which reads the pose, the mesh and
// the scene's backend from them. Build also writes the caller's buffers, so they hold the cloth
// before the first step.
NxCloth* NxScene::createCloth(const NxClothDesc& desc)
{
    if (!desc.isValid())
    {
        Report(NXE_INVALID_PARAMETER, "NxScene::createCloth: the cloth descriptor is invalid");
        return nullptr;
    }
    NxCloth* cloth = new NxCloth();
    cloth->m_Scene = this;
    cloth->m_Desc = desc;
    cloth->userData = desc.userData;
    cloth->m_WakeCounter = desc.wakeUpCounter;
    cloth->Build();
    desc.clothMesh->m_Users.fetch_add(1);
    m_Cloths.push_back(cloth);
    return cloth;
}

// A cloth not in this scene's list is ignored. The mesh's user count is lowered before the delete
// because the mesh is reached through the cloth's descriptor.
void NxScene::releaseCloth(NxCloth& cloth)
{
    auto found = std::find(m_Cloths.begin(), m_Cloths.end(), &cloth);
    if (found == m_Cloths.end())
        return;
    m_Cloths.erase(found);
    cloth.m_Desc.clothMesh->m_Users.fetch_sub(1);
    delete &cloth;
}

NxCloth::~NxCloth()
{
    delete m_Backend;
}

// Returns void so that a setter can report and leave in one return statement.
void NxCloth::Report(const char* message) const
{
    m_Scene->Report(NXE_INVALID_PARAMETER, message);
}

// Turns the mesh into a soft body. The order matters: nodes come first, then the links and faces
// that refer to them, then the rest volume taken from those faces, and last the parameters, which
// need both materials.
void NxCloth::Build()
{
    m_Backend = new NxClothBackend();
    NxClothBackend& backend = *m_Backend;
    NxSceneBackend& scene = *m_Scene->m_Backend;
    backend.info.m_broadphase = &scene.broadphase;
    backend.info.m_dispatcher = &scene.dispatcher;
    // With no air or water density Bullet adds no wind or buoyancy forces; the cloth moves by
    // gravity, the external acceleration and applied forces.
    backend.info.air_density = 0;
    backend.info.water_density = 0;
    // The distance-field cache must be set up before the hull contacts in Step query it.
    backend.info.m_sparsesdf.Initialize();

    const std::vector<NxVec3>& points = m_Desc.clothMesh->getVertices();
    const std::vector<uint32_t>& triangles = m_Desc.clothMesh->getTriangles();
    const int count = int(points.size());
    // The pose is applied once, to the points themselves: nodes live in world space and the soft
    // body has no transform to follow.
    std::vector<btVector3> x(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        x[i] = Transform(m_Desc.globalPose, points[i]);
    // Each triangle's mass (area times density) is shared by its corners.
    std::vector<btScalar> mass(points.size(), 0);
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const btVector3& a = x[triangles[t]];
        const btVector3& b = x[triangles[t + 1]];
        const btVector3& c = x[triangles[t + 2]];
        // The cross product's length is twice the area. A right triangle with legs 2 and 3 has
        // area 3; at a density of 0.5 its mass is 1.5, and each corner gets 0.5.
        const btScalar share = (b - a).cross(c - a).length() * 0.5f * m_Desc.density / 3.0f;
        for (int k = 0; k < 3; ++k)
            mass[triangles[t + k]] += share;
    }
    // A vertex that no triangle with area uses would have mass 0, which Bullet treats as fixed in
    // place. The small floor keeps such particles movable.
    for (btScalar& m : mass)
        m = std::max<btScalar>(m, 1e-6f);
    backend.masses.assign(mass.begin(), mass.end());
    // These are world positions, but only the distances between them are used, so later movement
    // of the cloth does not matter.
    backend.rest = x;
    btVector3 restLow = x.empty() ? btVector3(0, 0, 0) : x[0], restHigh = restLow;
    for (const btVector3& p : x)
    {
        restLow.setMin(p);
        restHigh.setMax(p);
    }
    backend.restSpan = (restHigh - restLow).length();
    backend.originalCount = uint32_t(count);
    backend.body = std::make_unique<btSoftBody>(&backend.info, count, x.data(), mass.data());
    btSoftBody& body = *backend.body;
    // The soft body's constructor makes the first material. A second one for bending lets the two
    // stiffnesses be set apart.
    backend.stretch = body.m_materials[0];
    backend.bending = body.appendMaterial();
    // Stretch links along the triangles' edges; a bending link across each
    // edge two triangles share, between their far corners (linear in the
    // mesh, where a link per pair of particles two links apart would grow
    // with the square of the particles).
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> edges;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
    {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (a == b || b == c || a == c)
            continue;
        const uint32_t corners[3] = {a, b, c};
        for (int k = 0; k < 3; ++k)
        {
            // Sorting the two corners gives an edge one key whichever way a triangle runs along
            // it. Triangles (0, 1, 2) and (2, 1, 3) both reach key (1, 2), leaving far corners 0
            // and 3.
            const auto key = std::minmax(corners[k], corners[(k + 1) % 3]);
            std::vector<uint32_t>& far = edges[key];
            // The stretch link is made on the first visit only; a second link on a shared edge
            // would make that edge stiffer than the border.
            if (far.empty())
                body.appendLink(int(key.first), int(key.second), backend.stretch);
            far.push_back(corners[(k + 2) % 3]);
        }
        body.appendFace(int(a), int(b), int(c), backend.stretch);
    }
    // An edge with one far corner lies on the border, and one with three or more joins several
    // sheets; neither gets a bending link. Two triangles over the same three corners give equal
    // far corners, and a link from a particle to itself is skipped.
    for (const auto& edge : edges)
        if (edge.second.size() == 2 && edge.second[0] != edge.second[1])
            body.appendLink(int(edge.second[0]), int(edge.second[1]), backend.bending);
    // Records the present volume as the rest volume, which the pressure settings work against. The
    // faces must already be there, since the volume is computed from them.
    body.setPose(true, false);
    backend.constrainPositions.clear();
    backend.maxDistances.clear();
    ApplyParameters();
    WriteMeshData();
}

// Copies the descriptor's values and flags into Bullet's materials and configuration. Values that
// Step reads straight from m_Desc need no call to this.
void NxCloth::ApplyParameters()
{
    NxClothBackend& backend = *m_Backend;
    btSoftBody& body = *backend.body;
    const uint32_t flags = m_Desc.flags;
    backend.stretch->m_kLST = m_Desc.stretchingStiffness;
    backend.bending->m_kLST = (flags & NX_CLF_BENDING) != 0 ? m_Desc.bendingStiffness : 0.0f;
    // Bullet keeps constants per link derived from the stiffness; this makes the next
    // predictMotion compute them afresh, without which a new stiffness would have no effect.
    body.m_bUpdateRtCst = true;
    body.m_cfg.piterations = int(m_Desc.solverIterations);
    body.m_cfg.kDP = (flags & NX_CLF_DAMPING) != 0 ? m_Desc.dampingCoefficient : 0.0f;
    body.m_cfg.kDF = m_Desc.friction;
    body.m_cfg.kCHR = 1.0f;
    body.m_cfg.kKHR = 1.0f;
    // The coefficient is scaled to Bullet's anchor hardness and kept between 0.1 and 1: 0.1 gives
    // 0.5, anything from 0.2 up gives 1, and 0 still holds weakly at 0.1.
    body.m_cfg.kAHR = std::clamp(m_Desc.attachmentResponseCoefficient * 5.0f, 0.1f, 1.0f);
    // Pressure keeps the rest volume (1) or inflates beyond it.
    const bool pressure = (flags & NX_CLF_PRESSURE) != 0;
    body.m_cfg.kVC = pressure ? 1.0f : 0.0f;
    // A pressure of 1 adds nothing to the volume constraint, while 1.5 gives a pressure
    // coefficient of 50.
    body.m_cfg.kPR = pressure ? (m_Desc.pressure - 1.0f) * 100.0f : 0.0f;
    body.m_cfg.collisions = btSoftBody::fCollision::SDF_RS;
    body.getCollisionShape()->setMargin(std::max(m_Desc.thickness, 0.001f));
}

void NxCloth::setThickness(float value)
{
    if (!Finite(value) || value < 0)
        return Report("NxCloth::setThickness: the thickness must be finite and not negative");
    m_Desc.thickness = value;
    ApplyParameters();
}

void NxCloth::setSelfCollisionThickness(float value)
{
    if (!Finite(value) || value < 0)
        return Report("NxCloth::setSelfCollisionThickness: the thickness must be finite and not negative");
    // ApplyParameters is not called: CollideWithItself reads the thickness from the descriptor
    // each step.
    m_Desc.selfCollisionThickness = value;
}

// Makes a setter that refuses a value outside Low to High, and also Low itself when LowOpen is
// true, then stores it and applies it. So setStretchingStiffness refuses 0 while
// setBendingStiffness accepts it. A refused value leaves the cloth unchanged.
#define NX_CLOTH_SETTER(Name, Field, Low, LowOpen, High)                                                               \
    void NxCloth::Name(float value)                                                                                    \
    {                                                                                                                  \
        if (!Finite(value) || value < (Low) || ((LowOpen) && value == (Low)) || value > (High))                       \
            return Report("NxCloth::" #Name ": the value is out of range");                                         \
        m_Desc.Field = value;                                                                                          \
        ApplyParameters();                                                                                             \
    }
NX_CLOTH_SETTER(setBendingStiffness, bendingStiffness, 0.0f, false, 1.0f)
NX_CLOTH_SETTER(setStretchingStiffness, stretchingStiffness, 0.0f, true, 1.0f)
NX_CLOTH_SETTER(setDampingCoefficient, dampingCoefficient, 0.0f, false, 1.0f)
NX_CLOTH_SETTER(setFriction, friction, 0.0f, false, 1.0f)
NX_CLOTH_SETTER(setPressure, pressure, 0.0f, false, kMaxKitMagnitude)
NX_CLOTH_SETTER(setTearFactor, tearFactor, 1.0f, true, kMaxKitMagnitude)
NX_CLOTH_SETTER(setAttachmentTearFactor, attachmentTearFactor, 1.0f, true, kMaxKitMagnitude)
NX_CLOTH_SETTER(setCollisionResponseCoefficient, collisionResponseCoefficient, 0.0f, false, kMaxKitMagnitude)
NX_CLOTH_SETTER(setAttachmentResponseCoefficient, attachmentResponseCoefficient, 0.0f, false, 1.0f)
#undef NX_CLOTH_SETTER

void NxCloth::setFlags(uint32_t flags)
{
    // A mesh cooked untearable cannot be torn.
    if (!m_Desc.clothMesh->isTearable())
        flags &= ~uint32_t(NX_CLF_TEARABLE);
    // ApplyParameters turns the bending, damping and pressure flags into solver values; the flags
    // for gravity, collision, self-collision and tearing are read from the descriptor during each
    // step.
    m_Desc.flags = flags;
    ApplyParameters();
}

void NxCloth::setExternalAcceleration(const NxVec3& acceleration)
{
    if (!Finite(acceleration))
        return Report("NxCloth::setExternalAcceleration: the acceleration is not finite");
    m_Desc.externalAcceleration = acceleration;
}

void NxCloth::wakeUp(float wakeCounter)
{
    m_Sleeping = false;
    // A counter that is zero, negative or not finite is replaced by the kit's default, so the call
    // leaves the cloth awake for some time.
    m_WakeCounter = Finite(wakeCounter) && wakeCounter > 0 ? wakeCounter : kKitWakeCounter;
}

void NxCloth::putToSleep()
{
    // Velocities are cleared so that a cloth woken later starts from rest instead of carrying on
    // with its old motion.
    m_Sleeping = true;
    m_WakeCounter = 0;
    btSoftBody& body = *m_Backend->body;
    for (int i = 0; i < body.m_nodes.size(); ++i)
        body.m_nodes[i].m_v.setZero();
}

uint32_t NxCloth::getNumberOfParticles() const
{
    return uint32_t(m_Backend->body->m_nodes.size());
}

// Holds every particle that lies in the shape, grown by the cloth's thickness, at the moment of
// the call. Detaching first means that a repeated call replaces the earlier attachment and does
// not hold particles twice.
void NxCloth::attachToShape(const NxShape& shape, uint32_t flags)
{
    NxClothBackend& backend = *m_Backend;
    detachFromShape(shape);
    btSoftBody& body = *backend.body;
    NxClothBackend::Attachment attachment;
    attachment.shape = &shape;
    attachment.actor = shape.m_Actor;
    btRigidBody* rigid = btRigidBody::upcast(shape.m_Actor->m_Backend->object.get());
    const bool dynamic = rigid != nullptr && shape.m_Actor->isDynamic();
    // The influence decides how strongly the cloth pulls back on the body; 0 makes the attachment
    // one-way.
    const float influence = (flags & NX_CLOTH_ATTACHMENT_TWOWAY) != 0 ? m_Desc.attachmentResponseCoefficient : 0.0f;
    for (int i = 0; i < body.m_nodes.size(); ++i)
    {
        if (shape.m_Backend->shape == nullptr ||
            !ShapeContains(shape, *shape.m_Backend->shape, body.m_nodes[i].m_x, m_Desc.thickness))
            continue;
        attachment.pinned.push_back(i);
        // A dynamic body gets an anchor, through which the particle follows it. For other actors
        // the particle is given mass 0, so that neither forces nor the solver move it, and its
        // real mass stays in masses for the detach.
        if (dynamic)
            body.appendAnchor(i, rigid, true, influence);
        else
            body.setMass(i, 0);
    }
    attachment.anchored = dynamic;
    backend.attachments.push_back(std::move(attachment));
}

// Undoes attachToShape for this shape, by removing anchors or by giving back the stored masses. A
// shape the cloth is not attached to is no error.
void NxCloth::detachFromShape(const NxShape& shape)
{
    NxClothBackend& backend = *m_Backend;
    btSoftBody& body = *backend.body;
    for (auto it = backend.attachments.begin(); it != backend.attachments.end();)
    {
        if (it->shape != &shape)
        {
            ++it;
            continue;
        }
        for (int node : it->pinned)
        {
            if (node >= body.m_nodes.size())
                continue;
            if (it->anchored)
            {
                // Going backwards makes the swap with the last entry correct: the entry that moves
                // into slot a has already been looked at.
                for (int a = body.m_anchors.size() - 1; a >= 0; --a)
                    if (body.m_anchors[a].m_node == &body.m_nodes[node])
                    {
                        body.m_anchors.swap(a, body.m_anchors.size() - 1);
                        body.m_anchors.pop_back();
                    }
                // Clears the mark that Bullet sets on a node when it is anchored.
                body.m_nodes[node].m_battach = 0;
            }
            else if (size_t(node) < backend.masses.size())
                body.setMass(node, backend.masses[size_t(node)]);
        }
        it = backend.attachments.erase(it);
    }
}

// Drops the attachments to an actor's shapes. The shapes are gathered first because
// detachFromShape erases from the list that would otherwise be walked.
void NxCloth::ForgetActor(const NxActor& actor)
{
    std::vector<const NxShape*> shapes;
    for (const auto& attachment : m_Backend->attachments)
        if (attachment.actor == &actor)
            shapes.push_back(attachment.shape);
    for (const NxShape* shape : shapes)
        detachFromShape(*shape);
}

// Acts on the movable particles within radius, each receiving the full value with no falling off
// towards the rim. Pinned particles have no inverse mass and are skipped.
void NxCloth::addDirectedForceAtPos(const NxVec3& position, const NxVec3& force, float radius, int mode)
{
    if (!Finite(position) || !Finite(force) || !Finite(radius) || radius < 0 || mode < 0 || mode > 5)
        return Report("NxCloth::addDirectedForceAtPos: the force, position, radius or mode is invalid");
    btSoftBody& body = *m_Backend->body;
    const btVector3 at = ToBt(position), f = ToBt(force);
    for (int i = 0; i < body.m_nodes.size(); ++i)
    {
        btSoftBody::Node& node = body.m_nodes[i];
        if (node.m_im <= 0 || (node.m_x - at).length() > radius)
            continue;
        switch (mode)
        {
            case 0:
            case 3:
                // Forces gather in m_f until the next predictMotion, which turns them into
                // velocity over the step. Impulses and velocity changes below take effect at once.
                node.m_f += f;
                break;
            case 1:
                node.m_v += f * node.m_im;
                break;
            case 2:
            case 4:
                node.m_v += f;
                break;
            default:
                // Treats the value as an acceleration: dividing by the inverse mass multiplies by
                // the mass. At an inverse mass of 4, f / 4 is stored, and the solver's own factor
                // of 4 gives back f.
                node.m_f += f / node.m_im;
                break;
        }
    }
}

// The buffer must have an entry for each particle, those made by tearing included. An entry that
// is not finite leaves its particle where it is.
void NxCloth::setPositions(const void* buffer, uint32_t byteStride)
{
    if (buffer == nullptr || byteStride < 12)
        return;
    btSoftBody& body = *m_Backend->body;
    for (int i = 0; i < body.m_nodes.size(); ++i)
    {
        const NxVec3 p = ReadVec3(buffer, byteStride, uint32_t(i));
        if (!Finite(p))
            continue;
        // The previous position is set as well. The solver derives velocity from the difference
        // between the two, so a jump here would otherwise look like great speed.
        body.m_nodes[i].m_x = body.m_nodes[i].m_q = ToBt(p);
        body.m_nodes[i].m_v.setZero();
    }
}

void NxCloth::setConstrainPositions(const void* buffer, uint32_t byteStride)
{
    if (buffer == nullptr || byteStride < 12)
        return;
    // Sized by the present number of particles, so after a tear the caller must supply targets for
    // the new ones too.
    const uint32_t n = getNumberOfParticles();
    m_Backend->constrainPositions.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        m_Backend->constrainPositions[i] = ToBt(ReadVec3(buffer, byteStride, i));
}

void NxCloth::setConstrainNormals(const void* buffer, uint32_t byteStride)
{
    if (buffer == nullptr || byteStride < 12)
        return;
    const uint32_t n = getNumberOfParticles();
    m_Backend->constrainNormals.resize(n);
    for (uint32_t i = 0; i < n; ++i)
        m_Backend->constrainNormals[i] = ToBt(ReadVec3(buffer, byteStride, i));
}

void NxCloth::setConstrainCoefficients(const void* buffer, uint32_t byteStride)
{
    if (buffer == nullptr || byteStride < 4)
        return;
    const uint32_t n = getNumberOfParticles();
    m_Backend->maxDistances.resize(n);
    for (uint32_t i = 0; i < n; ++i)
    {
        float d;
        std::memcpy(&d, static_cast<const uint8_t*>(buffer) + size_t(byteStride) * i, 4);
        // A bad or negative distance becomes 0, which holds the particle exactly on its target.
        m_Backend->maxDistances[i] = Finite(d) ? std::max(d, 0.0f) : 0.0f;
    }
}

// Advances the cloth by one step. A cloth that is asleep or flagged static returns at once,
// without touching the caller's buffers.
void NxCloth::Step(float elapsed)
{
    NxClothBackend& backend = *m_Backend;
    btSoftBody& body = *backend.body;
    if (elapsed <= 0 || m_Sleeping || (m_Desc.flags & NX_CLF_STATIC) != 0)
        return;
    NxVec3 gravity;
    m_Scene->getGravity(gravity);
    backend.info.m_gravity = (m_Desc.flags & NX_CLF_GRAVITY) != 0 ? ToBt(gravity) : btVector3(0, 0, 0);
    const btVector3 acceleration = ToBt(m_Desc.externalAcceleration);
    // Added as velocity before predictMotion, so that it counts in this step's movement. Pinned
    // particles are left out because they must not gain speed.
    for (int i = 0; i < body.m_nodes.size(); ++i)
        if (body.m_nodes[i].m_im > 0)
            body.m_nodes[i].m_v += acceleration * elapsed;

    // After this, m_q holds each particle's position at the start of the step and m_x the
    // predicted one. The collision code below depends on that pair.
    body.predictMotion(elapsed);
    // Hulls are met through the soft body's own distance field before the
    // solver; spheres, boxes and capsules exactly, after it.
    std::vector<NxShape*> primitives;
    if ((m_Desc.flags & NX_CLF_DISABLE_COLLISION) == 0)
    {
        // Where the particles were and where they are headed this step, so
        // that a surface they would pass through in one step is met too.
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (int i = 0; i < body.m_nodes.size(); ++i)
        {
            lo.setMin(body.m_nodes[i].m_x);
            lo.setMin(body.m_nodes[i].m_q);
            hi.setMax(body.m_nodes[i].m_x);
            hi.setMax(body.m_nodes[i].m_q);
        }
        const float margin = m_Desc.thickness;
        NxBounds3 bounds{{float(lo.x()) - margin, float(lo.y()) - margin, float(lo.z()) - margin},
            {float(hi.x()) + margin, float(hi.y()) + margin, float(hi.z()) + margin}};
        std::vector<NxShape*> candidates;
        m_Scene->collectCandidates(bounds, candidates);
        for (NxShape* shape : candidates)
        {
            // Triggers do not stop cloth, and shapes in groups that are set not to collide with
            // the cloth's group are left out.
            if ((shape->getFlags() & NX_TRIGGER_ENABLE) != 0 ||
                !m_Scene->getGroupCollisionFlag(m_Desc.collisionGroup, shape->getGroup()))
                continue;
            const NxShapeType type = shape->getType();
            if (type == NX_SHAPE_SPHERE || type == NX_SHAPE_BOX || type == NX_SHAPE_CAPSULE ||
                type == NX_SHAPE_HEIGHTFIELD || (type == NX_SHAPE_MESH && shape->getMesh() != nullptr))
            {
                primitives.push_back(shape);
                continue;
            }
            const btCollisionShape* child = shape->m_Backend->shape.get();
            if (child == nullptr || !child->isConvex())
                continue;
            const btCollisionObject* object = shape->m_Actor->m_Backend->object.get();
            // The wrapper keeps a reference to the pose: it must outlive it.
            const btTransform pose = ToBt(shape->getGlobalPose());
            const btCollisionObjectWrapper wrapper(nullptr, child, object, pose, -1, -1);
            // Adds contacts to the soft body, which solveConstraints then works through. It must
            // come after predictMotion, which clears the contacts of the step before.
            body.defaultCollisionHandler(&wrapper);
        }
    }
    // Also recomputes each velocity from the distance moved since m_q, reduced by the damping.
    // Position changes made after this point must therefore correct the velocity themselves.
    body.solveConstraints();

    // Skinned constraints: each particle stays within its maximum distance
    // of its target.
    if (!backend.constrainPositions.empty() && backend.maxDistances.size() == backend.constrainPositions.size())
    {
        // Particles torn off since the targets were set have no entry and move freely until the
        // caller sets them again.
        const int n = std::min<int>(body.m_nodes.size(), int(backend.constrainPositions.size()));
        for (int i = 0; i < n; ++i)
        {
            btSoftBody::Node& node = body.m_nodes[i];
            const btVector3 offset = node.m_x - backend.constrainPositions[size_t(i)];
            const btScalar length = offset.length();
            const btScalar limit = backend.maxDistances[size_t(i)];
            if (length <= limit)
                continue;
            // Brings the particle back along the line to its target: at a distance of 0.5 with a
            // limit of 0.2 the offset is scaled by 0.4.
            const btVector3 target = backend.constrainPositions[size_t(i)] +
                (length > 0 ? offset * (limit / length) : btVector3(0, 0, 0));
            // The correction is put into the velocity too, so that the next step does not carry
            // the particle out again. Being moved 0.02 in a step of 0.02 s adds a speed of 1.
            node.m_v += (target - node.m_x) / elapsed;
            node.m_x = target;
        }
    }
    // The cloth's own layers first, so that the surfaces have the last word:
    // no particle ends a step inside a collider.
    if ((m_Desc.flags & NX_CLF_SELFCOLLISION) != 0)
        CollideWithItself();
    // Spheres, boxes, capsules, triangle meshes and height fields move the
    // particles out exactly; the velocity into the surface is taken away
    // and friction slows the rest.
    TriangleCollector nearby;
    for (NxShape* shape : primitives)
    {
        btRigidBody* rigid = btRigidBody::upcast(shape->m_Actor->m_Backend->object.get());
        const bool dynamic = rigid != nullptr && shape->m_Actor->isDynamic();
        const btTransform pose = ToBt(shape->getGlobalPose());
        const NxShapeType type = shape->getType();
        const btBvhTriangleMeshShape* tree =
            type == NX_SHAPE_MESH ? shape->getMesh()->backend().bvh.get() : nullptr;
        if (type == NX_SHAPE_MESH && tree == nullptr)
            continue;
        // Shared by all shape kinds: puts the particle on the surface and corrects its velocity
        // relative to the surface. A dynamic body's own motion at the contact counts, so a moving
        // body carries the cloth along.
        auto respond = [&](btSoftBody::Node& node, const btVector3& surface, const btVector3& normal) {
            node.m_x = surface;
            const btVector3 base = dynamic ? rigid->getVelocityInLocalPoint(surface - rigid->getCenterOfMassPosition())
                                           : btVector3(0, 0, 0);
            btVector3 relative = node.m_v - base;
            // Negative when the particle moves into the surface. One that already moves away keeps
            // its velocity, so the cloth is not made to stick.
            const btScalar in = relative.dot(normal);
            if (in >= 0)
                return;
            relative -= normal * in;
            // Friction takes away up to friction x the stopped speed.
            const btScalar slide = relative.length();
            const btScalar loss = m_Desc.friction * -in;
            // With friction 0.5, a stopped speed of 2 and a slide of 3, the loss is 1 and the
            // slide drops to 2. A slide no greater than the loss stops fully.
            relative = slide > loss && slide > 0 ? relative * ((slide - loss) / slide) : btVector3(0, 0, 0);
            node.m_v = base + relative;
            if (dynamic && (m_Desc.flags & NX_CLF_COLLISION_TWOWAY) != 0 && node.m_im > 0)
                rigid->applyImpulse(normal * (in / node.m_im) * m_Desc.collisionResponseCoefficient,
                    surface - rigid->getCenterOfMassPosition());
        };
        for (int i = 0; i < body.m_nodes.size(); ++i)
        {
            btSoftBody::Node& node = body.m_nodes[i];
            if (node.m_im <= 0)
                continue;
            btVector3 surface, normal;
            if (type == NX_SHAPE_HEIGHTFIELD)
            {
                btVector3 local = pose.invXform(node.m_x);
                if (PushOffHeightField(*shape, local, m_Desc.thickness, normal))
                    respond(node, pose * local, pose.getBasis() * normal);
                continue;
            }
            if (type == NX_SHAPE_MESH)
            {
                btVector3 local = pose.invXform(node.m_x);
                // The start position is taken along so that PushOffTriangle can tell which side
                // the particle came from. The search box covers the whole path, or a fast particle
                // would miss the triangle it went through.
                const btVector3 from = pose.invXform(node.m_q);
                const btVector3 reach(m_Desc.thickness, m_Desc.thickness, m_Desc.thickness);
                btVector3 lo = local, hi = local;
                lo.setMin(from);
                hi.setMax(from);
                nearby.corners.clear();
                tree->processAllTriangles(&nearby, lo - reach, hi + reach);
                bool touched = false;
                btVector3 last(0, 1, 0);
                // The triangles act one after another on the same point, each starting from where
                // the last one left it. Only the last normal is used for the velocity.
                for (size_t t = 0; t + 2 < nearby.corners.size(); t += 3)
                    if (PushOffTriangle(local, from, nearby.corners[t], nearby.corners[t + 1], nearby.corners[t + 2],
                            m_Desc.thickness, normal))
                    {
                        touched = true;
                        last = normal;
                    }
                if (touched)
                    respond(node, pose * local, pose.getBasis() * last);
                continue;
            }
            if (PushOut(*shape, node.m_x, m_Desc.thickness, surface, normal))
                respond(node, surface, normal);
        }
    }
    body.integrateMotion();
    body.updateNormals();
    // Tearing comes after all corrections, so it judges the lengths the step ends with, and before
    // WriteMeshData, so new particles and faces reach the caller in the same step.
    if ((m_Desc.flags & NX_CLF_TEARABLE) != 0)
        Tear();

    btScalar fastest = 0;
    for (int i = 0; i < body.m_nodes.size(); ++i)
        fastest = std::max(fastest, body.m_nodes[i].m_v.length());
    // A negative setting selects the default speed.
    const float rest = m_Desc.sleepLinearVelocity >= 0 ? m_Desc.sleepLinearVelocity : kDefaultSleepVelocity;
    // A cloth held to targets follows them every step: it does not fall
    // asleep on its own (its targets are new each step, and a sleeping
    // cloth would leave its caller's buffers as the caller filled them).
    if (!backend.constrainPositions.empty())
        m_WakeCounter = m_Desc.wakeUpCounter;
    else if (fastest < rest)
    {
        // Sleep needs an unbroken stretch of slow steps: a single step at or above the limit puts
        // the counter back to its full value.
        m_WakeCounter -= elapsed;
        if (m_WakeCounter <= 0)
            m_Sleeping = true;
    }
    else
        m_WakeCounter = m_Desc.wakeUpCounter;
    // Lets Bullet drop cached distance-field cells that have not been used for a while, so the
    // cache does not keep growing as the cloth moves past hulls.
    backend.info.m_sparsesdf.GarbageCollect();
    WriteMeshData();
}

// Pushes apart particles closer than the self-collision thickness, unless they were already that
// close at rest. Particles are sorted by grid cell, and each one looks through its own cell and
// the 26 around it.
void NxCloth::CollideWithItself()
{
    NxClothBackend& backend = *m_Backend;
    btSoftBody& body = *backend.body;
    const btScalar thickness = m_Desc.selfCollisionThickness;
    const int count = body.m_nodes.size();
    // A thickness beyond the cloth's own size leaves no pair that may push:
    // every pair sat closer than that at rest.
    if (!(thickness > 1e-5f) || thickness > backend.restSpan || count < 2 || backend.rest.size() < size_t(count))
        return;
    // Pairs looked at in one step at most, so that a thickness near the
    // cloth's size (nearly every pair in reach) costs a bounded step.
    int64_t budget = int64_t(count) * 256;
    // Particles sorted into cells as wide as the thickness: only particles
    // in neighbouring cells can be too close.
    struct Entry
    {
        int64_t x, y, z;
        int node;
        bool operator<(const Entry& o) const
        {
            return x != o.x ? x < o.x : (y != o.y ? y < o.y : (z != o.z ? z < o.z : node < o.node));
        }
    };
    auto cell = [&](btScalar v) {
        // The clamp keeps the quotient within what an int64_t can hold, with room left for the
        // neighbour offsets of one.
        return int64_t(std::floor(std::clamp<double>(double(v) / thickness, -1e15, 1e15)));
    };
    std::vector<Entry> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const btVector3& p = body.m_nodes[i].m_x;
        entries[size_t(i)] = Entry{cell(p.x()), cell(p.y()), cell(p.z()), i};
    }
    std::sort(entries.begin(), entries.end());
    // Squared, because it is compared with a squared distance.
    const btScalar restLimit = thickness * thickness;
    for (int i = 0; i < count; ++i)
    {
        btSoftBody::Node& a = body.m_nodes[i];
        const Entry self{cell(a.m_x.x()), cell(a.m_x.y()), cell(a.m_x.z()), 0};
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz)
                {
                    // The smallest possible node number sorts before every real entry of the cell,
                    // so lower_bound lands on the cell's first particle.
                    const Entry key{self.x + dx, self.y + dy, self.z + dz, std::numeric_limits<int>::min()};
                    for (auto it = std::lower_bound(entries.begin(), entries.end(), key);
                         it != entries.end() && it->x == key.x && it->y == key.y && it->z == key.z; ++it)
                    {
                        // Each pair once.
                        if (it->node <= i)
                            continue;
                        if (--budget < 0)
                            return;
                        btSoftBody::Node& b = body.m_nodes[it->node];
                        const btScalar weight = a.m_im + b.m_im;
                        // A weight of 0 means both particles are pinned and neither can move;
                        // leaving here also avoids dividing by it below.
                        if (weight <= 0 ||
                            backend.rest[size_t(i)].distance2(backend.rest[size_t(it->node)]) < restLimit)
                            continue;
                        const btVector3 offset = b.m_x - a.m_x;
                        const btScalar distance = offset.length();
                        if (distance >= thickness)
                            continue;
                        // Two particles in the same place have no direction between them, so the
                        // first one's surface normal is used, or up if it has none.
                        const btVector3 normal = distance > 1e-6f ? offset / distance
                                                                  : (a.m_n.length2() > 0 ? a.m_n : btVector3(0, 1, 0));
                        // The push is shared by inverse mass, so the lighter particle moves more
                        // and a pinned one not at all. With inverse masses 1 and 3 and a push of
                        // 0.04, a moves 0.01 and b 0.03.
                        const btScalar push = thickness - distance;
                        a.m_x -= normal * (push * a.m_im / weight);
                        b.m_x += normal * (push * b.m_im / weight);
                        // They stop closing in on each other.
                        const btScalar closing = (b.m_v - a.m_v).dot(normal);
                        // The speed is split the same way: a closing speed of -2 changes a by 0.5
                        // and b by 1.5 along the normal, leaving no approach. Particles that
                        // already separate are not slowed.
                        if (closing < 0)
                        {
                            a.m_v += normal * (closing * a.m_im / weight);
                            b.m_v -= normal * (closing * b.m_im / weight);
                        }
                    }
                }
    }
}

// Cuts stretch links pulled beyond tearFactor times their rest length, each at its middle, which
// adds two particles. The cuts are collected first, as indices, because cutting grows the node and
// link arrays and can move them in memory.
void NxCloth::Tear()
{
    NxClothBackend& backend = *m_Backend;
    btSoftBody& body = *backend.body;
    std::vector<std::pair<int, int>> cuts;
    for (int i = 0; i < body.m_links.size() && int(cuts.size()) < kMaxTearsPerStep; ++i)
    {
        const btSoftBody::Link& link = body.m_links[i];
        if (link.m_material != backend.stretch || link.m_rl <= 0)
            continue;
        // With a rest length of 0.1 and a factor of 1.5 a link tears once it is longer than 0.15.
        // Bending links are skipped above, since they do not lie along an edge of a triangle.
        if ((link.m_n[0]->m_x - link.m_n[1]->m_x).length() > link.m_rl * m_Desc.tearFactor)
            cuts.emplace_back(int(link.m_n[0] - &body.m_nodes[0]), int(link.m_n[1] - &body.m_nodes[0]));
    }
    for (const auto& cut : cuts)
    {
        // Room for two more particles and the two faces each split adds.
        if (uint32_t(body.m_nodes.size()) + 2 > m_Desc.meshData.maxVertices ||
            uint32_t(body.m_nodes.size()) + 2 > kMaxClothParticles ||
            uint32_t(body.m_faces.size() + 4) * 3 > m_Desc.meshData.maxIndices ||
            (m_Desc.meshData.parentIndicesBegin != nullptr &&
                uint32_t(body.m_nodes.size()) + 2 > m_Desc.meshData.maxParentIndices))
            break;
        // Half the mass of the particle at each end: an inverse mass of 4 is a mass of 0.25, so
        // the share is 0.125. A pinned end gives 0, which the floor below turns into a tiny mass
        // so that the new particle can move.
        const btScalar share0 = body.m_nodes[cut.first].m_im > 0 ? 0.5f / body.m_nodes[cut.first].m_im : 0;
        const btScalar share1 = body.m_nodes[cut.second].m_im > 0 ? 0.5f / body.m_nodes[cut.second].m_im : 0;
        // A cut that fails adds no nodes, so the lists below must not grow for it.
        if (!body.cutLink(cut.first, cut.second, 0.5f))
            continue;
        const int made = body.m_nodes.size();
        // The two new nodes are the last in the array. They start with a placeholder mass from
        // Bullet and get their real one here.
        body.setMass(made - 2, std::max<btScalar>(share0, 1e-6f));
        body.setMass(made - 1, std::max<btScalar>(share1, 1e-6f));
        backend.parents.push_back(uint16_t(cut.first));
        backend.parents.push_back(uint16_t(cut.second));
        // The new particles sit at the middle of the link in the rest layout as well, so they and
        // their close neighbours do not push each other apart at once.
        const btVector3 middle = (backend.rest[size_t(cut.first)] + backend.rest[size_t(cut.second)]) * 0.5f;
        backend.rest.push_back(middle);
        backend.rest.push_back(middle);
        backend.masses.push_back(float(std::max<btScalar>(share0, 1e-6f)));
        backend.masses.push_back(float(std::max<btScalar>(share1, 1e-6f)));
    }
}

// Copies the soft body into the caller's buffers, which must stay valid for as long as the cloth
// lives. Normals, counts and parent indices are optional and skipped when their pointers are null.
void NxCloth::WriteMeshData() const
{
    const NxMeshData& data = m_Desc.meshData;
    const btSoftBody& body = *m_Backend->body;
    const uint32_t vertices = std::min(uint32_t(body.m_nodes.size()), data.maxVertices);
    uint8_t* positions = static_cast<uint8_t*>(data.verticesPosBegin);
    uint8_t* normals = static_cast<uint8_t*>(data.verticesNormalBegin);
    for (uint32_t i = 0; i < vertices; ++i)
    {
        const NxVec3 p = FromBt(body.m_nodes[int(i)].m_x);
        std::memcpy(positions + size_t(data.verticesPosByteStride) * i, &p, sizeof(p));
        if (normals != nullptr && data.verticesNormalByteStride >= 12)
        {
            const NxVec3 n = FromBt(body.m_nodes[int(i)].m_n);
            std::memcpy(normals + size_t(data.verticesNormalByteStride) * i, &n, sizeof(n));
        }
    }
    if (data.numVerticesPtr != nullptr)
        *data.numVerticesPtr = vertices;
    const bool sixteen = (data.flags & NX_MDF_16_BIT_INDICES) != 0;
    uint32_t written = 0;
    uint8_t* indices = static_cast<uint8_t*>(data.indicesBegin);
    // Stops before a triangle that would not fit whole, so the written count is a multiple of 3.
    for (int f = 0; f < body.m_faces.size() && written + 3 <= data.maxIndices; ++f)
        for (int k = 0; k < 3; ++k)
        {
            // Faces hold node pointers; the distance from the first node gives back the index.
            const uint32_t index = uint32_t(body.m_faces[f].m_n[k] - &body.m_nodes[0]);
            // The stride here is per index, not per triangle as in the cooking descriptor: with a
            // stride of 2, index 5 goes to byte 10.
            uint8_t* at = indices + size_t(data.indicesByteStride) * written++;
            if (sixteen)
            {
                const uint16_t v = uint16_t(index);
                std::memcpy(at, &v, 2);
            }
            else
                std::memcpy(at, &index, 4);
        }
    if (data.numIndicesPtr != nullptr)
        *data.numIndicesPtr = written;
    if (data.parentIndicesBegin != nullptr)
    {
        // Original particles are their own parents.
        const uint32_t parents = std::min(vertices, data.maxParentIndices);
        for (uint32_t i = 0; i < parents; ++i)
        {
            // With 100 original particles, particle 103 finds its parent in parents[3]. The parent
            // may itself come from an earlier tear, so following it back to the mesh can take
            // several lookups.
            const uint32_t parent =
                i < m_Backend->originalCount ? i : m_Backend->parents[i - m_Backend->originalCount];
            uint8_t* at = static_cast<uint8_t*>(data.parentIndicesBegin) + size_t(data.parentIndicesByteStride) * i;
            // The 16-bit flag of the index buffer applies to the parent indices as well.
            if (sixteen)
            {
                const uint16_t v = uint16_t(parent);
                std::memcpy(at, &v, 2);
            }
            else
                std::memcpy(at, &parent, 4);
        }
        if (data.numParentIndicesPtr != nullptr)
            *data.numParentIndicesPtr = parents;
    }
}
