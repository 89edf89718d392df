// Rotation conversions and interpolation: Euler angles, rotation matrices and
// quaternions in each direction, spherical interpolation, the angle between
// rotations, the rotation that turns one direction into another and the look
// rotation. Stateless single-precision arithmetic, callable from any thread.
//
// Euler angles are radians about X, Y and Z describing R = Ry(y) * Rx(x) *
// Rz(z): a vector is turned about Z first, then X, then Y (fixed axes).
// Angles coming back are wrapped into about [0, 2pi).
#pragma once

#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

Quaternionf EulerToQuaternion(const Vector3f& euler);
// Euler angles of q's rotation matrix; false at the two poles (x = 90 or 270
// degrees), where z is 0 and y carries the whole turn about the vertical.
bool QuaternionToEuler(const Quaternionf& q, Vector3f& euler);
bool MatrixToEuler(const Matrix3x3f& m, Vector3f& euler);
// The unit quaternion of a rotation matrix.
Quaternionf MatrixToQuaternion(const Matrix3x3f& m);

// Shortest-arc spherical interpolation; t is not clamped. Nearly equal
// rotations (dot >= 0.95) take the normalised straight blend.
Quaternionf QuaternionSlerp(const Quaternionf& q1, const Quaternionf& q2, float t);
// Normalised straight blend along the shorter arc.
Quaternionf QuaternionLerp(const Quaternionf& q1, const Quaternionf& q2, float t);
// The angle in radians between two unit rotations.
float AngularDistance(const Quaternionf& q1, const Quaternionf& q2);

// The rotation with out * from = to, for unit vectors.
void FromToRotation(Matrix3x3f& out, const Vector3f& from, const Vector3f& to);
// The same for vectors of any length; the identity when either is shorter
// than the length tolerance.
Quaternionf FromToQuaternion(const Vector3f& from, const Vector3f& to);

// The basis whose Z axis is forward and whose Y axis lies in the plane of
// forward and up. A zero forward or an up parallel to it gives the identity
// and false; a basis that fails the unit-length check gives false and leaves
// out untouched.
bool LookRotationToMatrix(const Vector3f& forward, const Vector3f& up, Matrix3x3f& out);
// LookRotationToMatrix as a quaternion; on false out is left untouched.
bool LookRotationToQuaternion(const Vector3f& forward, const Vector3f& up, Quaternionf& out);
