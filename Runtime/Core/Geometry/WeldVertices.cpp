// Vertex welding by a hash of the positions' bit patterns.
#include "Runtime/Core/Geometry/WeldVertices.h"

#include <cstring>

namespace
{
uint32_t WeldFloatBits(float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

uint32_t WeldHash(const Vector3f& v, uint32_t mask)
{
    uint32_t h = (WeldFloatBits(v.x) + 11u * WeldFloatBits(v.y) - 17u * WeldFloatBits(v.z)) & 0x7FFFFFFFu;
    // Folds the high bits down, because the mask keeps only the low ones.
    return (h ^ (h >> 12) ^ (h >> 22)) & mask;
}
}

bool WeldVertices(std::vector<Vector3f>& vertices, std::vector<uint16_t>& indices, std::vector<uint16_t>& remap)
{
    const size_t n = vertices.size();
    if (n > 65536)
        return false;
    for (uint16_t index : indices)
    {
        if (index >= n)
            return false;
    }
    uint32_t size = 1;
    while (size < n)
        size <<= 1;
    const uint32_t mask = size - 1;
    // One allocation holds the bucket heads and then the chain links; both store indices of kept
    // vertices, and -1 ends a chain.
    std::vector<int32_t> table(size + n, -1);
    int32_t* head = table.data();
    int32_t* next = table.data() + size;
    remap.resize(n);

    uint32_t kept = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const Vector3f v = vertices[i];
        const uint32_t h = WeldHash(v, mask);
        int32_t match = -1;
        for (int32_t m = head[h]; m != -1; m = next[m])
        {
            const Vector3f& k = vertices[m];
            if (k.x == v.x && k.y == v.y && k.z == v.z)
            {
                match = m;
                break;
            }
        }
        if (match != -1)
        {
            remap[i] = static_cast<uint16_t>(match);
            continue;
        }
        remap[i] = static_cast<uint16_t>(kept);
        // Kept vertices are compacted in place; kept never exceeds i, so no unread vertex is
        // overwritten. Positions A, B, A give remap 0, 1, 0 and leave two vertices.
        vertices[kept] = v;
        next[kept] = head[h];
        head[h] = static_cast<int32_t>(kept);
        ++kept;
    }
    // With nothing merged, each vertex was written back to its own slot, so the list is unchanged;
    // an empty list ends here too.
    if (kept == n)
        return false;
    vertices.resize(kept);
    for (uint16_t& index : indices)
        index = remap[index];
    return true;
}
