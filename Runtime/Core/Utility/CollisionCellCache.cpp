/*
 * Remembers a plane and two floats per grid cell and facing side, so that nearby queries can share
 * one result. Insert and Find both go through Key, so they must be given the same cell size to
 * meet. The map holds only the hashed key, and a hit isn't checked against the original position.
 */
#include "Runtime/Core/Utility/CollisionCellCache.h"

#include "Runtime/Core/Utility/Hash.h"

#include <cmath>

namespace
{
    int32_t CellIndex(float value, float size)
    {
        // Rounds down, so -0.5 falls in cell -1 instead of sharing cell 0.
        const float cell = std::floor(value / size);
        // NaN and values past the 32-bit range share the edge cells.
        if (!(cell > -2147483648.0f))
            return INT32_MIN;
        if (!(cell < 2147483648.0f))
            return INT32_MAX;
        return static_cast<int32_t>(cell);
    }

    // The largest component picks the side; ties favour x, then y.
    uint32_t FaceOf(const Vector3f& normal)
    {
        const float x = std::fabs(normal.x);
        const float y = std::fabs(normal.y);
        const float z = std::fabs(normal.z);
        if (x >= y && x >= z)
            return normal.x > 0.0f ? 0u : 1u;
        if (y >= z)
            return normal.y > 0.0f ? 2u : 3u;
        return normal.z > 0.0f ? 4u : 5u;
    }
}

uint64_t CollisionCellCache::Key(const Vector3f& position, const Vector3f& normal, float cellSize)
{
    // Cells are four times as tall in y.
    const int32_t cell[3] = { CellIndex(position.x, cellSize), CellIndex(position.y, 4.0f * cellSize),
        CellIndex(position.z, cellSize) };
    uint32_t low = 0;
    uint32_t high = 0;
    MurmurHash64A(cell, sizeof(cell), 0x186726feu, 0xdeadbeefu, low, high);
    // Sides 0 to 5 alter the low bits differently, giving one cell six distinct keys.
    low ^= FaceOf(normal);
    return (static_cast<uint64_t>(high) << 32) | low;
}

bool CollisionCellCache::Insert(const Vector3f& position, const Vector3f& normal, const Vector4f& plane, float a, float b,
    float cellSize)
{
    // A later insert replaces the earlier entry.
    m_Entries[Key(position, normal, cellSize)] = Entry { plane, a, b };
    return true;
}

bool CollisionCellCache::Find(const Vector3f& position, const Vector3f& normal, Vector4f& plane, float& a, float& b,
    float cellSize) const
{
    auto found = m_Entries.find(Key(position, normal, cellSize));
    if (found == m_Entries.end())
        return false;
    plane = found->second.plane;
    a = found->second.a;
    b = found->second.b;
    return true;
}
