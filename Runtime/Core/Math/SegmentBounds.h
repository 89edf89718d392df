// Bounding boxes of line segments for the raycast module's batch queries.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

#include <cstddef>
#include <cstdint>

// A 32-bit word and the segment's two points (28 bytes).
struct SegmentRecord
{
    uint32_t tag;
    Vector3f from;
    Vector3f to;
};

struct CenterExtentsAABB
{
    Vector3f center;
    Vector3f extents;
};

struct MinMaxBox
{
    Vector3f min;
    Vector3f max;
};

// Inverted (min +infinity, max -infinity) for no segments.
MinMaxBox ComputeSegmentListBounds(const SegmentRecord* segments, size_t count);
// True at the first box the segment's box overlaps or touches.
bool SegmentBoundsOverlapAnyAABB(const SegmentRecord& segment, const CenterExtentsAABB* boxes, size_t count);
