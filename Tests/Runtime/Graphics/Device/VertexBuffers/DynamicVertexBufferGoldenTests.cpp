// A dynamic vertex buffer refilled every frame through the ES 2.0 device: a
// quad with a colour per corner moves across the target over three frames,
// its stream rewritten through MapVertexStream each time. Every frame must
// match its golden image, whether the data rotates through GL buffers or is
// drawn from client memory, and whether the stream is mapped in GL or written
// through the CPU copy. The goldens were made with NUVRA_UPDATE_GOLDEN=1 from
// the GL-buffer case and checked by eye.
#include "Runtime/Graphics/Device/VertexBuffers/GLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace DynamicVertexBufferGoldenTestsDetail
{
using namespace VertexBufferTest;

struct Placement
{
    const char* name;
    bool clientMemory;
    bool mapInGL;
};

class DynamicVertexBufferGolden : public ::testing::TestWithParam<Placement>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        m_Program = std::make_unique<ColorProgram>();
        ASSERT_TRUE(m_Program->ok());
        GfxCapsGLES& gles = GetGraphicsCaps().gles;
        gles.dynamicGeometryFromClientMemory = GetParam().clientMemory;
        gles.dynamicGeometryFromClientMemoryIndices = GetParam().clientMemory;
        if (!GetParam().mapInGL)
        {
            gles.hasMapBufferRange = false;
            gles.hasMapBuffer = false;
        }
    }

    GLES20DeviceTest::DeviceOnTarget m_Setup{64};
    std::unique_ptr<ColorProgram> m_Program;
    GfxDeviceGLES20* m_Device = nullptr;
};

// A half-size quad whose left edge is at `x0` in clip space, corners red,
// green, blue and white counter-clockwise from the bottom left.
std::vector<ColoredVertex> MovingQuad(float x0)
{
    std::vector<ColoredVertex> q = Quad(x0, -0.5f, x0 + 1.0f, 0.5f, 0);
    const uint8_t colors[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    for (int i = 0; i < 4; ++i)
        std::memcpy(&q[i].r, colors[i], 4);
    return q;
}

TEST_P(DynamicVertexBufferGolden, QuadMovedBetweenFramesMatchesEachFrame)
{
    GLES2VBO vbo;
    vbo.SetVertexStreamMode(0, kStreamModeDynamic);
    vbo.UpdateVertexData(ColoredLayout(MovingQuad(-1.0f)));
    const std::vector<uint16_t> indices = QuadTriangleIndices(1);
    vbo.UpdateIndexData({indices.data(), 6});
    EXPECT_EQ(vbo.AreVerticesInBuffer(), !GetParam().clientMemory);

    const float positions[] = {-1.0f, -0.5f, 0.0f};
    for (int frame = 0; frame < 3; ++frame)
    {
        SCOPED_TRACE(frame);
        VertexStreamData out;
        ASSERT_TRUE(vbo.MapVertexStream(out, 0));
        ASSERT_EQ(out.vertexCount, 4);
        const std::vector<ColoredVertex> quad = MovingQuad(positions[frame]);
        std::memcpy(out.buffer, quad.data(), quad.size() * sizeof(ColoredVertex));
        vbo.UnmapVertexStream(0);

        m_Device->BeginFrame();
        m_Device->SetViewport(0, 0, 64, 64);
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearColor, black, 1.0f, 0);
        m_Program->Use();
        vbo.Draw(m_Program->Channels(), 0, 6, kPrimitiveTriangles, 0, 4);
        EXPECT_TRUE(GLTest::MatchesGolden(m_Setup.target().Read(), "dynamic_frame" + std::to_string(frame)));
        m_Device->EndFrame();
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Placements, DynamicVertexBufferGolden,
    ::testing::Values(Placement{"GLRing", false, true}, Placement{"GLRingThroughCopy", false, false},
        Placement{"ClientMemory", true, true}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });
} // namespace DynamicVertexBufferGoldenTestsDetail
