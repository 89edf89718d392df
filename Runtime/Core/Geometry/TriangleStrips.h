// Conversion between indexed triangle lists and triangle strips. In a strip
// s, triangle i is (s[i], s[i+1], s[i+2]) for even i and (s[i+1], s[i],
// s[i+2]) for odd i; a triangle with two equal indices is degenerate and
// stands for nothing. Stripify joins a whole list into one strip that keeps
// every triangle's winding; the destripifying calls go back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One strip for the triangles of indices (count / 3 faces; trailing indices
// are ignored). False, with out empty, for no indices or a mesh in which
// three or more triangles share one edge.
bool Stripify(const uint32_t* indices, size_t count, std::vector<uint32_t>& out);

// Non-degenerate triangles of a strip.
int CountTrianglesInStrip(const uint16_t* strip, size_t count);
int CountTrianglesInStripU32(const uint32_t* strip, size_t count);
// Writes 3 indices per non-degenerate triangle, in strip order, with each
// triangle's winding restored; out needs room for 3 x the count above.
void Destripify(const uint16_t* strip, size_t count, uint16_t* out);
void DestripifyU32(const uint32_t* strip, size_t count, uint32_t* out);
void DestripifyU32(const uint16_t* strip, size_t count, uint32_t* out);
// Appends the strip's triangles to a list.
void AppendTrianglesFromStrip(const uint16_t* strip, size_t count, std::vector<uint32_t>& triangles);
void AppendTrianglesFromStrip(const uint32_t* strip, size_t count, std::vector<uint32_t>& triangles);
