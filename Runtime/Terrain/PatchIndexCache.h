// The index strips of terrain patches: one per edge mask, shared by every
// patch of every terrain and built on first use. Bit 0 of a mask is the edge
// at i = 0, bit 1 at i = 16, bit 2 at j = 16, bit 3 at j = 0 (vertex (i, j) is
// number i * 17 + j); a set bit draws the edge at full resolution, a clear
// one stitches it to a neighbour one level coarser.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

class PatchIndexCache
{
public:
    struct Strip
    {
        const uint16_t* indices = nullptr;
        int count = 0;
    };

    // The strip of mask & 15 (so -1 gives the full-resolution strip).
    static Strip Get(int mask);
    // The triangle list of a mask (three indices a triangle), every cell
    // covered once, every triangle with the same winding.
    static void BuildTriangleList(int mask, std::vector<uint32_t>& triangles);
    static void Cleanup();
};
