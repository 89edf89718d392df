// Merges vertices with exactly equal positions and rewrites a 16-bit index
// list to match; the collision-mesh builder runs it before cooking so the
// physics kit sees shared vertices.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <vector>

// Keeps the first vertex of every position, in input order; remap gets one
// entry per input vertex (its index after welding). True when at least two
// vertices were merged. False, with vertices and indices unchanged, when
// nothing merged, when there are more vertices than 16-bit indices can
// address (65536), or when an index names no vertex.
bool WeldVertices(std::vector<Vector3f>& vertices, std::vector<uint16_t>& indices, std::vector<uint16_t>& remap);
