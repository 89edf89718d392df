// The walls near one agent, nearest first, refreshed only when the agent has
// moved far enough from where they were collected.
#pragma once

#include "Runtime/Navigation/Core/NavMeshTypes.h"

#include <cstdint>

class dtNavMeshQuery;
struct dtQueryFilter;

struct NavBoundaryWall
{
    float a[3];
    float b[3];
    float distanceSq;
};

class NavLocalBoundary
{
public:
    enum { kMaxWalls = 8 };

    float centre[3] = {kNavFloatMax, kNavFloatMax, kNavFloatMax};
    NavBoundaryWall walls[kMaxWalls] = {};
    int32_t wallCount = 0;

    void clear();
    void insertWall(float distanceSq, const float* segment);
    void collectWalls(NavPolyRef ref, const float* point, float range, dtNavMeshQuery& query, const dtQueryFilter& filter);
};
