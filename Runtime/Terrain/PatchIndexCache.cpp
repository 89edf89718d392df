#include "Runtime/Terrain/PatchIndexCache.h"

#include "Runtime/Core/Geometry/TriangleStrips.h"

#include <memory>

namespace PatchIndexCacheDetail
{
struct Entry
{
    bool built = false;
    std::vector<uint16_t> strip;
};

Entry g_Entries[16];

struct Builder
{
    std::vector<uint32_t>& out;
    void Vertex(int i, int j) { out.push_back(uint32_t(i * 17 + j)); }
    void Triangle(int i0, int j0, int i1, int j1, int i2, int j2)
    {
        Vertex(i0, j0);
        Vertex(i1, j1);
        Vertex(i2, j2);
    }
};

void AddStitchedEdge(Builder& b, int bit)
{
    for (int k = 1; k <= 6; ++k)
    {
        const int a = 2 * k, m = 2 * k + 1, c = 2 * k + 2;
        switch (bit)
        {
        case 0:
            b.Triangle(1, a, 0, a, 1, m);
            b.Triangle(0, a, 0, c, 1, m);
            b.Triangle(0, c, 1, c, 1, m);
            break;
        case 1:
            b.Triangle(15, a, 15, m, 16, a);
            b.Triangle(16, a, 15, m, 16, c);
            b.Triangle(16, c, 15, m, 15, c);
            break;
        case 2:
            b.Triangle(a, 16, m, 15, a, 15);
            b.Triangle(m, 15, a, 16, c, 16);
            b.Triangle(c, 16, c, 15, m, 15);
            break;
        default:
            b.Triangle(a, 0, a, 1, m, 1);
            b.Triangle(m, 1, c, 0, a, 0);
            b.Triangle(c, 0, m, 1, c, 1);
            break;
        }
    }
}

// Corner triangles as (i, j) triples: [corner][case], case 0 = x-side edge
// full and the other stitched, 1 = x-side stitched and the other full,
// 2 = both stitched.
struct CornerCase
{
    int count;
    int v[4][6];
};

const CornerCase kCorners[4][3] = {
    // A near (0, 16)
    { { 3, { { 0, 16, 1, 15, 0, 15 }, { 1, 15, 2, 16, 2, 15 }, { 2, 16, 1, 15, 0, 16 } } },
        { 3, { { 1, 15, 1, 14, 0, 14 }, { 0, 16, 1, 15, 0, 14 }, { 1, 15, 0, 16, 1, 16 } } },
        { 4, { { 0, 14, 1, 15, 1, 14 }, { 1, 15, 2, 16, 2, 15 }, { 0, 16, 1, 15, 0, 14 }, { 2, 16, 1, 15, 0, 16 } } } },
    // B near (16, 16)
    { { 3, { { 15, 15, 16, 16, 16, 15 }, { 14, 16, 15, 15, 14, 15 }, { 15, 15, 14, 16, 16, 16 } } },
        { 3, { { 15, 14, 15, 15, 16, 14 }, { 15, 15, 16, 16, 16, 14 }, { 16, 16, 15, 15, 15, 16 } } },
        { 4, { { 15, 15, 16, 14, 15, 14 }, { 14, 16, 15, 15, 14, 15 }, { 15, 15, 16, 16, 16, 14 }, { 15, 15, 14, 16, 16, 16 } } } },
    // C near (0, 0)
    { { 3, { { 1, 1, 0, 0, 0, 1 }, { 2, 0, 1, 1, 2, 1 }, { 1, 1, 2, 0, 0, 0 } } },
        { 3, { { 1, 2, 1, 1, 0, 2 }, { 1, 1, 0, 0, 0, 2 }, { 0, 0, 1, 1, 1, 0 } } },
        { 4, { { 1, 1, 0, 2, 1, 2 }, { 2, 0, 1, 1, 2, 1 }, { 1, 1, 0, 0, 0, 2 }, { 1, 1, 2, 0, 0, 0 } } } },
    // D near (16, 0)
    { { 3, { { 16, 0, 15, 1, 16, 1 }, { 15, 1, 14, 0, 14, 1 }, { 14, 0, 15, 1, 16, 0 } } },
        { 3, { { 15, 1, 15, 2, 16, 2 }, { 16, 0, 15, 1, 16, 2 }, { 15, 1, 16, 0, 15, 0 } } },
        { 4, { { 16, 2, 15, 1, 15, 2 }, { 15, 1, 14, 0, 14, 1 }, { 16, 0, 15, 1, 16, 2 }, { 14, 0, 15, 1, 16, 0 } } } },
};

void AddStitchedCorner(Builder& b, int corner, bool xSideFull, bool otherFull)
{
    const int which = xSideFull ? 0 : (otherFull ? 1 : 2);
    const CornerCase& c = kCorners[corner][which];
    for (int t = 0; t < c.count; ++t)
        b.Triangle(c.v[t][0], c.v[t][1], c.v[t][2], c.v[t][3], c.v[t][4], c.v[t][5]);
}
}

void PatchIndexCache::BuildTriangleList(int mask, std::vector<uint32_t>& triangles)
{
    using namespace PatchIndexCacheDetail;
    mask &= 15;
    triangles.clear();
    triangles.reserve(1734);
    Builder b { triangles };
    for (int bit = 0; bit < 4; ++bit)
        if ((mask & (1 << bit)) == 0)
            AddStitchedEdge(b, bit);
    // Corners: (x-side bit, other bit) for A, B, C, D.
    const int corners[4][2] = { { 0, 2 }, { 1, 2 }, { 0, 3 }, { 1, 3 } };
    for (int corner = 0; corner < 4; ++corner)
    {
        const bool xFull = (mask & (1 << corners[corner][0])) != 0;
        const bool otherFull = (mask & (1 << corners[corner][1])) != 0;
        if (!(xFull && otherFull))
            AddStitchedCorner(b, corner, xFull, otherFull);
    }
    const int i0 = (mask & 1) ? 0 : 1, i1 = (mask & 2) ? 16 : 15;
    const int j0 = (mask & 8) ? 0 : 1, j1 = (mask & 4) ? 16 : 15;
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i)
        {
            b.Triangle(i, j, i, j + 1, i + 1, j + 1);
            b.Triangle(i, j, i + 1, j + 1, i + 1, j);
        }
}

PatchIndexCache::Strip PatchIndexCache::Get(int mask)
{
    using namespace PatchIndexCacheDetail;
    Entry& entry = g_Entries[mask & 15];
    if (!entry.built)
    {
        entry.built = true;
        std::vector<uint32_t> triangles, strip;
        BuildTriangleList(mask, triangles);
        // A strip that cannot be made leaves the entry empty: patches with
        // this mask then draw nothing rather than something wrong.
        if (Stripify(triangles.data(), triangles.size(), strip))
            entry.strip.assign(strip.begin(), strip.end());
    }
    return Strip { entry.strip.empty() ? nullptr : entry.strip.data(), int(entry.strip.size()) };
}

void PatchIndexCache::Cleanup()
{
    for (PatchIndexCacheDetail::Entry& entry : PatchIndexCacheDetail::g_Entries)
    {
        entry.built = false;
        std::vector<uint16_t>().swap(entry.strip);
    }
}
