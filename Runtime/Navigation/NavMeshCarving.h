// The carver: one record per carving obstacle. Each frame it finds the
// obstacles that moved past their threshold, restores every tile that a
// carving obstacle or a left-behind box touches from the baked set, and cuts
// the overlapping obstacles out of it again, in a fixed order.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <vector>

class NavMeshObstacle;

struct CarveRecord
{
    Matrix4x4f matrix;
    Vector3f extents;
    Vector3f boundsMin;
    Vector3f boundsMax;
    NavMeshObstacle* obstacle;
};

class NavMeshCarving
{
public:
    int AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(int& index);
    // True when at least one tile was reloaded.
    bool Update();

    int GetRecordCount() const { return static_cast<int>(m_Records.size()); }
    const CarveRecord& GetRecord(int index) const { return m_Records[index]; }

private:
    struct Box
    {
        Vector3f min;
        Vector3f max;
    };
    bool RefreshChangedObstacles();
    bool RebuildTiles();

    std::vector<CarveRecord> m_Records;
    std::vector<Box> m_DirtyBounds;
};
