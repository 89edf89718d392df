// Axis-aligned boxes by centre and half extent, and the planes that cull them.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cmath>

struct AABB
{
    Vector3f center{0.0f, 0.0f, 0.0f};
    Vector3f extent{0.0f, 0.0f, 0.0f};

    Vector3f GetMin() const { return Vector3f(center.x - extent.x, center.y - extent.y, center.z - extent.z); }
    Vector3f GetMax() const { return Vector3f(center.x + extent.x, center.y + extent.y, center.z + extent.z); }
    static AABB FromMinMax(const Vector3f& min, const Vector3f& max)
    {
        AABB box;
        box.center = Vector3f((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f);
        box.extent = Vector3f((max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f, (max.z - min.z) * 0.5f);
        return box;
    }
};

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
