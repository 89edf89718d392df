// A triangle drawn on the ES 2.0 device with a compiled GLSL program, read
// back and compared with its golden image; the program is bound through the
// device's state cache.
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>

#include <gtest/gtest.h>

namespace GlslTriangleGoldenTestsDetail
{
const char* const kTriangleProgram =
    "varying lowp vec4 vColor;\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "uniform vec4 _Offset;\n"
    "void main() {\n"
    "  gl_Position = _glesVertex + _Offset;\n"
    "  vColor = _glesColor;\n"
    "}\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform lowp vec4 _Tint;\n"
    "void main() {\n"
    "  gl_FragColor = vColor * _Tint;\n"
    "}\n"
    "#endif\n";

class GlslTriangleGolden : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
    }

    GLES20DeviceTest::DeviceOnTarget m_Setup{64};
    GfxDeviceGLES20* m_Device = nullptr;
};

TEST_F(GlslTriangleGolden, DrawsAVertexColouredTriangle)
{
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(kTriangleProgram, result);
    ASSERT_TRUE(program.IsSupported());

    m_Device->BeginFrame();
    m_Device->SetViewport(0, 0, 64, 64);
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    m_Device->Clear(kGfxClearAll, black, 1.0f, 0);

    ProgramParameterSet& params = result.GetParams();
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(params, {{"_Tint", {1, 1, 1, 1}}, {"_Offset", {0, 0, 0, 0}}});
    const GfxFogParams noFog;
    m_Device->GetStateCache().UseProgram(0);
    {
        GLTest::GLCallRecorder recorder;
        program.ApplyGLSLProgram(params, values.data(), values.size(), noFog);
        EXPECT_EQ(m_Device->GetStateCache().GetUsedProgram(), int(program.GetGLProgram(0)));
        program.ApplyGLSLProgram(params, values.data(), values.size(), noFog);
        EXPECT_EQ(recorder.Count("glUseProgram"), 1u) << "the bound program is not bound again";
        EXPECT_EQ(recorder.Count("glUniform4fv"), 2u) << "each value is uploaded once\n" << recorder.Dump();
    }

    // Clockwise, the device's front-face winding.
    const float positions[] = {-0.8f, -0.8f, 0.0f, 1.0f, 0.0f, 0.8f, 0.0f, 1.0f, 0.8f, -0.8f, 0.0f, 1.0f};
    const uint8_t colors[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const VertexChannelMap& channels = result.GetChannels();
    ASSERT_EQ(channels.GetSourceForTarget(1), kShaderChannelVertex);
    ASSERT_EQ(channels.GetSourceForTarget(2), kShaderChannelColor);
    StateCacheGLES20& cache = m_Device->GetStateCache();
    cache.BindArrayBuffer(0);
    cache.SetEnabledVertexAttribs(0x3);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    cache.SetEnabledVertexAttribs(0);
    m_Device->EndFrame();

    const plat::FrameImage image = m_Setup.target().Read();
    EXPECT_EQ(GLTest::PixelAt(image, 0, 0), 0x000000FFu);
    const uint32_t centre = GLTest::PixelAt(image, 32, 36);
    EXPECT_NE(centre & 0xFF000000u, 0u);
    EXPECT_NE(centre & 0x00FF0000u, 0u);
    EXPECT_NE(centre & 0x0000FF00u, 0u);
    EXPECT_TRUE(GLTest::MatchesGolden(image, "triangle"));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
}
