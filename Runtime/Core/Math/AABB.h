// Axis-aligned boxes: AABB by centre and half extent (what renderers, the
// scene and culling store) and MinMaxAABB by corners (what is grown point by
// point). Both are plain records; the routines over them allocate nothing.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <algorithm>
#include <cmath>
#include <limits>

struct AABB
{
    Vector3f center{0.0f, 0.0f, 0.0f};
    Vector3f extent{0.0f, 0.0f, 0.0f};

    AABB() = default;
    AABB(const Vector3f& c, const Vector3f& e) : center(c), extent(e) {}

    static const AABB zero;

    Vector3f GetMin() const { return center - extent; }
    Vector3f GetMax() const { return center + extent; }
    static AABB FromMinMax(const Vector3f& min, const Vector3f& max)
    {
        return AABB((min + max) * 0.5f, (max - min) * 0.5f);
    }

    // Both faces of every axis count as inside.
    bool Contains(const Vector3f& point) const
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            if (point[axis] < center[axis] - extent[axis] || point[axis] > center[axis] + extent[axis])
                return false;
        }
        return true;
    }

    // Grows the box to hold the point.
    void Encapsulate(const Vector3f& point)
    {
        Vector3f min = GetMin();
        Vector3f max = GetMax();
        for (int axis = 0; axis < 3; ++axis)
        {
            min[axis] = std::min(min[axis], point[axis]);
            max[axis] = std::max(max[axis], point[axis]);
        }
        center = (min + max) * 0.5f;
        extent = (max - min) * 0.5f;
    }

    // The corners with x changing fastest, then y, then z.
    void GetCorners(Vector3f out[8]) const
    {
        for (int i = 0; i < 8; ++i)
        {
            out[i] = Vector3f(center.x + ((i & 1) ? extent.x : -extent.x), center.y + ((i & 2) ? extent.y : -extent.y),
                center.z + ((i & 4) ? extent.z : -extent.z));
        }
    }
};

inline const AABB AABB::zero{};

struct MinMaxAABB
{
    Vector3f min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::infinity()};
    Vector3f max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()};

    MinMaxAABB() = default;
    MinMaxAABB(const Vector3f& lo, const Vector3f& hi) : min(lo), max(hi) {}
    explicit MinMaxAABB(const AABB& box) : min(box.GetMin()), max(box.GetMax()) {}

    void Init() { *this = MinMaxAABB(); }
    bool IsEmpty() const
    {
        const float inf = std::numeric_limits<float>::infinity();
        return min == Vector3f(inf, inf, inf) || max == Vector3f(-inf, -inf, -inf);
    }
    void Encapsulate(const Vector3f& p)
    {
        for (int axis = 0; axis < 3; ++axis)
        {
            min[axis] = std::min(min[axis], p[axis]);
            max[axis] = std::max(max[axis], p[axis]);
        }
    }
    AABB ToAABB() const { return AABB::FromMinMax(min, max); }

    // The frustum corner order: the near face (-z) counter-clockwise from
    // (-x, -y), then the far face the same way.
    void GetCorners(Vector3f out[8]) const;
};

// Starts empty, takes a unless it is empty, then b unless b is empty.
MinMaxAABB CombineMinMaxAABB(const MinMaxAABB& a, const MinMaxAABB& b);

// Squared distance from the point to the box; 0 inside and on the faces.
float SqrDistancePointAABB(const Vector3f& point, const AABB& box);
// The nearest point of the box and its squared distance; the point itself
// when it is inside.
Vector3f ClosestPointOnAABB(const Vector3f& point, const AABB& box, float& sqrDistance);

// The centre through the matrix, the extent through the absolute 3x3 block.
// In and out may be the same record.
void TransformAABBFast(const AABB& in, const Matrix4x4f& m, AABB& out);
inline AABB TransformAABBFast(const AABB& in, const Matrix4x4f& m)
{
    AABB out;
    TransformAABBFast(in, m, out);
    return out;
}
// The box around the eight transformed corners (never larger than the fast
// form).
void TransformAABB(const AABB& in, const Matrix4x4f& m, AABB& out);
// Rotate then translate, and the inverse of that.
void TransformAABBRotation(const AABB& in, const Vector3f& position, const Quaternionf& rotation, AABB& out);
void InverseTransformAABB(const AABB& in, const Vector3f& position, const Quaternionf& rotation, AABB& out);
