// A plane by normal and distance: a point p lies on the positive side when
// dot(normal, p) + distance >= 0. Culling passes planes as arrays with a
// count; the camera's six frustum planes point inwards.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

struct Plane
{
    Vector3f normal{0.0f, 0.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3f& n, float d) : normal(n), distance(d) {}

    float GetDistanceToPoint(const Vector3f& p) const { return Dot(normal, p) + distance; }
};
