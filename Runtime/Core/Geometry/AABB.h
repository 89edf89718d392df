// Axis-aligned boxes by centre and half extent, and the planes that cull them.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <algorithm>
#include <cmath>

struct AABB
{
    Vector3f center{0.0f, 0.0f, 0.0f};
    Vector3f extent{0.0f, 0.0f, 0.0f};

    Vector3f GetMin() const { return Vector3f(center.x - extent.x, center.y - extent.y, center.z - extent.z); }
    Vector3f GetMax() const { return Vector3f(center.x + extent.x, center.y + extent.y, center.z + extent.z); }
    // Both faces of every axis count as inside.
    bool Contains(const Vector3f& point) const
    {
        return point.x >= center.x - extent.x && point.x <= center.x + extent.x &&
            point.y >= center.y - extent.y && point.y <= center.y + extent.y &&
            point.z >= center.z - extent.z && point.z <= center.z + extent.z;
    }
    static AABB FromMinMax(const Vector3f& min, const Vector3f& max)
    {
        AABB box;
        box.center = Vector3f((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f);
        box.extent = Vector3f((max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f, (max.z - min.z) * 0.5f);
        return box;
    }
};

// A start point and a direction, which the box test does not normalise.
struct Ray
{
    Vector3f origin{0.0f, 0.0f, 0.0f};
    Vector3f direction{0.0f, 0.0f, 0.0f};
};

// Squared distance from the point to the box; 0 inside and on the faces.
inline float CalculateSqrDistance(const Vector3f& point, const AABB& box)
{
    const float p[3] = {point.x - box.center.x, point.y - box.center.y, point.z - box.center.z};
    const float e[3] = {box.extent.x, box.extent.y, box.extent.z};
    float sum = 0.0f;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (p[axis] < -e[axis])
            sum += (p[axis] + e[axis]) * (p[axis] + e[axis]);
        else if (p[axis] > e[axis])
            sum += (p[axis] - e[axis]) * (p[axis] - e[axis]);
    }
    return sum;
}

// The slab test: on a hit, the distances along the ray where it enters and
// leaves the box (enter is negative when the ray starts inside); on a miss
// neither is written. A zero direction component gives infinite slabs.
inline bool IntersectRayAABB(const Ray& ray, const AABB& box, float& tEnter, float& tExit)
{
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float c[3] = {box.center.x, box.center.y, box.center.z};
    const float e[3] = {box.extent.x, box.extent.y, box.extent.z};
    float enter = -INFINITY;
    float exit = INFINITY;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float inverse = 1.0f / direction[axis];
        const float d = c[axis] - origin[axis];
        const float t1 = inverse * (d - e[axis]);
        const float t2 = inverse * (d + e[axis]);
        if (t2 < t1)
        {
            exit = std::min(exit, t1);
            enter = std::max(enter, t2);
        }
        else
        {
            exit = std::min(exit, t2);
            enter = std::max(enter, t1);
        }
        if (enter > exit || exit < 0.0f)
            return false;
    }
    tEnter = enter;
    tExit = exit;
    return true;
}

inline bool IntersectRayAABB(const Ray& ray, const AABB& box, float& tEnter)
{
    float tExit;
    return IntersectRayAABB(ray, box, tEnter, tExit);
}

// The centre through the matrix, the extent through the absolute 3x3 block.
inline AABB TransformAABBByMatrix(const AABB& box, const Matrix4x4f& m)
{
    AABB out;
    out.center = m.MultiplyPoint3(box.center);
    const float e[3] = {box.extent.x, box.extent.y, box.extent.z};
    float r[3];
    for (int row = 0; row < 3; ++row)
        r[row] = std::fabs(m.Get(row, 0)) * e[0] + std::fabs(m.Get(row, 1)) * e[1] + std::fabs(m.Get(row, 2)) * e[2];
    out.extent = Vector3f(r[0], r[1], r[2]);
    return out;
}

// n·p + d >= 0 is inside.
struct Plane
{
    Vector3f normal{0.0f, 0.0f, 0.0f};
    float distance = 0.0f;
};

// True when the box lies wholly behind any plane.
inline bool IsAABBOutsidePlanes(const AABB& box, const Plane* planes, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const Plane& p = planes[i];
        const float centre = p.normal.x * box.center.x + p.normal.y * box.center.y + p.normal.z * box.center.z + p.distance;
        const float radius = std::fabs(p.normal.x) * box.extent.x + std::fabs(p.normal.y) * box.extent.y +
            std::fabs(p.normal.z) * box.extent.z;
        if (centre + radius < 0.0f)
            return true;
    }
    return false;
}
