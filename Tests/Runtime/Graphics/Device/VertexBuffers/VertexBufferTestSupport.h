// Helpers of the vertex buffer tests: a minimal GLSL program that reads
// position (location 0) and colour (location 1) and writes the colour, its
// channel assignment, and vertex layouts of coloured quads in one or two
// streams.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

#include <cstdint>
#include <vector>

namespace VertexBufferTest
{
// Position xyz (floats) and colour (four bytes) in one stream, 16 bytes.
struct ColoredVertex
{
    float x, y, z;
    uint8_t r, g, b, a;
};

// A linked program with "_glesVertex" at 0 and "_glesColor" at 1; with
// `useColor` false the fragment colour is constant white and the program
// reads only positions. Deleted on destruction; needs a current context.
class ColorProgram
{
public:
    explicit ColorProgram(bool useColor = true);
    ~ColorProgram();
    ColorProgram(const ColorProgram&) = delete;
    ColorProgram& operator=(const ColorProgram&) = delete;
    bool ok() const { return m_Program != 0; }
    void Use() const;
    // Inputs 1 (position, channel 0) and, with colour, 2 (colour, channel 2).
    const VertexChannelMap& Channels() const { return m_Channels; }

private:
    unsigned m_Program = 0;
    VertexChannelMap m_Channels;
};

// An axis-aligned quad from (x0, y0) to (x1, y1) in clip space, four
// vertices counter-clockwise from the bottom left.
std::vector<ColoredVertex> Quad(float x0, float y0, float x1, float y1, uint32_t rgba);

// The single-stream layout of ColoredVertex for `vertexCount` vertices.
VertexBufferData ColoredLayout(const std::vector<ColoredVertex>& vertices);

// Indices of `quadCount` quads as two triangles each (0 1 2, 0 2 3, ...).
std::vector<uint16_t> QuadTriangleIndices(int quadCount);
} // namespace VertexBufferTest
