/*
 * Computes the axis-aligned box around a list of segments, and tests one segment's own box against
 * an array of boxes.
 */
#include "Runtime/Core/Math/SegmentBounds.h"

#include <cmath>
#include <initializer_list>
#include <limits>

MinMaxBox ComputeSegmentListBounds(const SegmentRecord* segments, size_t count)
{
    const float inf = std::numeric_limits<float>::infinity();
    // Starting inverted lets the first point replace both corners.
    MinMaxBox box { Vector3f(inf, inf, inf), Vector3f(-inf, -inf, -inf) };
    for (size_t i = 0; i < count; ++i)
    {
        for (const Vector3f& p : { segments[i].from, segments[i].to })
        {
            // fmin and fmax return the other operand for a NaN, so a NaN coordinate leaves the box
            // unchanged.
            box.min = Vector3f(std::fmin(box.min.x, p.x), std::fmin(box.min.y, p.y), std::fmin(box.min.z, p.z));
            box.max = Vector3f(std::fmax(box.max.x, p.x), std::fmax(box.max.y, p.y), std::fmax(box.max.z, p.z));
        }
    }
    return box;
}

bool SegmentBoundsOverlapAnyAABB(const SegmentRecord& segment, const CenterExtentsAABB* boxes, size_t count)
{
    const Vector3f half((segment.to.x - segment.from.x) / 2, (segment.to.y - segment.from.y) / 2,
        (segment.to.z - segment.from.z) / 2);
    const Vector3f center(segment.from.x + half.x, segment.from.y + half.y, segment.from.z + half.z);
    // half is signed by the segment's direction; extents must not be.
    const Vector3f extents(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z));
    for (size_t i = 0; i < count; ++i)
    {
        const CenterExtentsAABB& box = boxes[i];
        // Boxes are compared, not the segment itself: a diagonal segment can pass beside a box and
        // still count.
        if (std::fabs(center.x - box.center.x) <= extents.x + box.extents.x
            && std::fabs(center.y - box.center.y) <= extents.y + box.extents.y
            && std::fabs(center.z - box.center.z) <= extents.z + box.extents.z)
            return true;
    }
    return false;
}
