// Conversions between the engine's math records and the physics kit's, for
// the physics module's own files.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

inline NxVec3 ToNx(const Vector3f& v) { return NxVec3{v.x, v.y, v.z}; }
inline Vector3f FromNx(const NxVec3& v) { return Vector3f(v.x, v.y, v.z); }
inline NxQuat ToNx(const Quaternionf& q) { return NxQuat{q.x, q.y, q.z, q.w}; }
inline Quaternionf FromNx(const NxQuat& q) { return Quaternionf(q.x, q.y, q.z, q.w); }

// The rotation and translation of a 4x4 matrix (its last row is ignored).
inline NxMat34 ToNx(const Matrix4x4f& m)
{
    NxMat34 pose;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            pose.M.m[r][c] = m.Get(r, c);
    pose.t = NxVec3{m.Get(0, 3), m.Get(1, 3), m.Get(2, 3)};
    return pose;
}

inline NxMat34 PoseFromTR(const Vector3f& position, const Quaternionf& rotation)
{
    return NxMat34{NxQuatToMat33(ToNx(rotation)), ToNx(position)};
}
