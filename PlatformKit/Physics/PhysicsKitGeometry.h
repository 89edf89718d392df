// Small vector and pose arithmetic of the physics kit, and the exact shape
// tests behind its queries (rays, sphere and capsule overlaps, capsule
// sweeps against boxes, spheres and capsules). Private to PlatformKit/Physics.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"

#include <cmath>

namespace PhysicsKitGeometry
{
    inline NxVec3 Add(const NxVec3& a, const NxVec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    inline NxVec3 Sub(const NxVec3& a, const NxVec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    inline NxVec3 Mul(const NxVec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    inline float Dot(const NxVec3& a, const NxVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    inline NxVec3 Cross(const NxVec3& a, const NxVec3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    inline float Length(const NxVec3& a) { return std::sqrt(Dot(a, a)); }
    inline float Get(const NxVec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
    inline void Set(NxVec3& v, int i, float value) { (i == 0 ? v.x : (i == 1 ? v.y : v.z)) = value; }

    inline NxVec3 MulMat(const NxMat33& m, const NxVec3& v)
    {
        return {m.m[0][0] * v.x + m.m[0][1] * v.y + m.m[0][2] * v.z, m.m[1][0] * v.x + m.m[1][1] * v.y + m.m[1][2] * v.z,
            m.m[2][0] * v.x + m.m[2][1] * v.y + m.m[2][2] * v.z};
    }
    inline NxVec3 MulMatT(const NxMat33& m, const NxVec3& v)
    {
        return {m.m[0][0] * v.x + m.m[1][0] * v.y + m.m[2][0] * v.z, m.m[0][1] * v.x + m.m[1][1] * v.y + m.m[2][1] * v.z,
            m.m[0][2] * v.x + m.m[1][2] * v.y + m.m[2][2] * v.z};
    }
    NxMat33 MulMat33(const NxMat33& a, const NxMat33& b);
    NxMat33 Transpose(const NxMat33& m);
    inline NxVec3 Apply(const NxMat34& pose, const NxVec3& p) { return Add(MulMat(pose.M, p), pose.t); }
    // The inverse of a rigid pose (rotation transposed).
    inline NxVec3 ApplyInverse(const NxMat34& pose, const NxVec3& p) { return MulMatT(pose.M, Sub(p, pose.t)); }
    NxMat34 Compose(const NxMat34& a, const NxMat34& b);
    NxMat34 InverseRigid(const NxMat34& pose);

    bool IsSane(float value);
    bool IsSane(const NxVec3& v);
    bool IsSane(const NxMat33& m);
    bool IsSane(const NxMat34& pose);

    // The closest point of a box (half extents h, centred at the origin of
    // its own frame) to p, in that frame.
    NxVec3 ClosestOnBox(const NxVec3& h, const NxVec3& p);
    // The parameter in [0, 1] of the point of segment a-b closest to p.
    float ClosestOnSegment(const NxVec3& a, const NxVec3& b, const NxVec3& p);

    // Exact ray tests in the shape's own frame; the hit distance is along the
    // unit direction, from the origin (0 when the origin lies inside).
    bool RayBox(const NxVec3& origin, const NxVec3& dir, const NxVec3& h, float maxDist, float& t, NxVec3& normal);
    bool RaySphere(const NxVec3& origin, const NxVec3& dir, float r, float maxDist, float& t, NxVec3& normal);
    // Capsule along y: segment (0, -halfHeight, 0) - (0, halfHeight, 0).
    bool RayCapsule(const NxVec3& origin, const NxVec3& dir, float halfHeight, float r, float maxDist, float& t,
        NxVec3& normal);

    // Exact first contacts of a capsule (segment a-b, radius r) moving by d,
    // in the other shape's frame: t is the fraction of d, in [0, 1]; 0 when
    // they overlap at the start. Each answers from the features that can
    // touch first (an end of the capsule against the rounded shape, a corner
    // of a box against the capsule, a box edge against the capsule's
    // middle), so grazing motions are found where they touch.
    bool SweepCapsuleBox(const NxVec3& a, const NxVec3& b, float r, const NxVec3& d, const NxVec3& h, float& t);
    // Against the segment c0-c1 grown by r (the radii of both shapes): a
    // sphere is the segment of one point, a capsule its axis.
    bool SweepCapsuleSegment(const NxVec3& a, const NxVec3& b, float r, const NxVec3& d, const NxVec3& c0,
        const NxVec3& c1, float& t);
    // Exact first contact of box A (centre, rotation, half extents) moving by
    // d with the still box B, by the separating axes of the two boxes; the
    // normal points from B towards A.
    bool SweepBoxBox(const NxMat34& poseA, const NxVec3& hA, const NxVec3& d, const NxMat34& poseB, const NxVec3& hB,
        float& t, NxVec3& normal);
}
