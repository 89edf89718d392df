// Helpers of the vertex buffer tests: a minimal GLSL program that reads
// position (location 0) and colour (location 1) and writes the colour, its
// channel assignment, and vertex layouts of coloured quads in one or two
// streams; and the fixture of the buffer tests that run without a device.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"

#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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

// A headless level-2 context with the ES 2.0 capabilities detected (restored
// on tear-down), a 64-pixel offscreen target, a ColorProgram and `Hooks`
// installed as the buffers' device hooks, all without a device.
template <class Hooks>
class ContextBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Scope = std::make_unique<GLTest::ContextScope>(2);
        ASSERT_TRUE(m_Scope->ok());
        InitGLES20Caps(GetGraphicsCaps());
        m_Detected = GetGraphicsCaps().gles;
        m_Target = std::make_unique<GLTest::OffscreenTarget>(64, 64);
        ASSERT_TRUE(m_Target->ok());
        m_Program = std::make_unique<ColorProgram>();
        ASSERT_TRUE(m_Program->ok());
        SetVBODeviceHooks(&m_Hooks);
        ResetVertexAttributesGLES20();
    }

    void TearDown() override
    {
        m_Hooks.ReleaseBuffers();
        SetVBODeviceHooks(nullptr);
        m_Program.reset();
        m_Target.reset();
        GetGraphicsCaps().gles = m_Detected;
        m_Scope.reset();
    }

    // Binds the target, clears it to opaque black and uses the program.
    void Clear()
    {
        m_Target->Bind();
        glViewport(0, 0, 64, 64);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_Program->Use();
    }

    uint32_t Pixel(int x, int y) { return GLTest::PixelAt(m_Target->Read(), x, y); }

    std::unique_ptr<GLTest::ContextScope> m_Scope;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    std::unique_ptr<ColorProgram> m_Program;
    Hooks m_Hooks;
    GfxCapsGLES m_Detected;
};
// Fills a chunk of `quads` quads side by side in the right half (position
// and colour), as the topology wants them, and releases it with the counts
// written (or `indexCountOverride` indices).
void FillQuads(DynamicVBO& dynamic, int topology, int quads, uint32_t color, int indexCountOverride = -1);
} // namespace VertexBufferTest
