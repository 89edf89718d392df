// Cuts the carving obstacles that overlap one tile out of it: each obstacle
// becomes a hull widened by the agent size the tile was built for, the tile's
// ground polygons are cut on a NavCarveMesh, and a new tile block replaces
// the tile under the same reference. A cut the stored format cannot hold is
// refused and the restored tile kept.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Navigation/Carving/NavCarveMesh.h"

#include <cstddef>

class dtNavMesh;
struct dtMeshTile;

struct CarveBounds
{
    Vector3f min;
    Vector3f max;
};

// The hull of one obstacle in tile-centre coordinates (matrix column-major,
// columns 0-2 the scaled axes, 3 the position); false for a zero axis.
bool BuildCarveHull(const float* matrix, const Vector3f& extents, const CarveBounds& bounds, const Vector3f& centre,
    float agentHeight, float agentRadius, CarveHull& hull);

// Replaces the tile by its carved version; leaves it untouched when nothing
// was cut or the cut cannot be stored.
void CarveTile(dtMeshTile* tile, dtNavMesh& mesh, int count, const float* matrices, const Vector3f* extents,
    const CarveBounds* bounds);

int ExtractTilePolygons(const dtMeshTile* tile, NavCarveMesh& mesh, const Vector3f& centre);
// A new block from navAlloc, or null (length 0) when it cannot be made or
// would exceed 16-bit vertex indices or polyBits.
unsigned char* BuildCarvedTileData(const NavCarveMesh& mesh, const dtMeshTile* tile, const Vector3f& centre,
    int polyBits, int& length);
