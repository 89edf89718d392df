// Plane and two values per quantised position and facing, for the particle
// collision module. Cells are four times taller than wide.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"

#include <cstdint>
#include <unordered_map>

class CollisionCellCache
{
public:
    // Replaces the entry of the cell and face; always true.
    bool Insert(const Vector3f& position, const Vector3f& normal, const Vector4f& plane, float a, float b, float cellSize);
    bool Find(const Vector3f& position, const Vector3f& normal, Vector4f& plane, float& a, float& b, float cellSize) const;

    // The key of a position and normal: the cell's 64-bit hash with the
    // face index of the normal in its low bits.
    static uint64_t Key(const Vector3f& position, const Vector3f& normal, float cellSize);

private:
    struct Entry
    {
        Vector4f plane;
        float a;
        float b;
    };
    // A map without reserved keys: every cell, (0, 0, 0) facing +x
    // included, can be stored and found.
    std::unordered_map<uint64_t, Entry> m_Entries;
};
