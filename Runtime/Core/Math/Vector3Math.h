// Vector operations of the rotation library: orthonormalisation, a
// perpendicular vector, bounded steps towards a target, spherical
// interpolation of vectors and a normalisation that is robust against
// overflow and tiny components. Degenerate inputs fall back to defined
// results, never to NaNs from a division by zero length.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

// u becomes unit length ((1, 0, 0) when it was zero), v unit length and
// perpendicular to u.
void OrthoNormalize2(Vector3f& u, Vector3f& v);
// OrthoNormalize2, then w unit length and perpendicular to both (u x v when
// nothing of w is left).
void OrthoNormalize3(Vector3f& u, Vector3f& v, Vector3f& w);
// A unit vector perpendicular to the unit vector n.
Vector3f OrthoNormalVector(const Vector3f& n);

// current moved at most maxDistanceDelta towards target.
Vector3f MoveTowards(const Vector3f& current, const Vector3f& target, float maxDistanceDelta);
// current turned at most maxRadiansDelta towards target's direction and its
// length moved at most maxMagnitudeDelta towards target's length.
Vector3f RotateTowards(const Vector3f& current, const Vector3f& target, float maxRadiansDelta, float maxMagnitudeDelta);
// Spherical interpolation of direction and linear interpolation of length;
// t is not clamped.
Vector3f Vector3Slerp(const Vector3f& a, const Vector3f& b, float t);

// Unit vector of v with components below the length tolerance counted as 0;
// inverseLength = 1 / |v| (0 and (0, 1, 0) for a zero vector).
Vector3f NormalizeRobust(const Vector3f& v, float& inverseLength);
