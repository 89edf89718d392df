// A triangle drawn on the ES 2.0 device with a compiled GLSL program, read
// back and compared with its golden image; the program is bound through the
// device's state cache.
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>
#include <GLES3/gl3.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GlslTriangleGoldenTestsDetail
{
// One text holds both shaders: VERTEX and FRAGMENT choose a half, and the varying line above them
// goes into both. The two uniforms are vec4, so one full upload of the values is two glUniform4fv
// calls, the number the test counts.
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

// m_Device is fetched from m_Setup and stays null until SetUp has checked that the setup worked.
class GlslTriangleGolden : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use m_Device
        // without checking it.
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
    }

    // The tests' viewport and pixel positions assume this size of 64.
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

    // This is a reference into result, so result has to live as long as the parameters are used.
    ProgramParameterSet& params = result.GetParams();
    // A tint of one and an offset of zero leave the vertex colours and positions as they are, so
    // the picture depends on the vertex data alone.
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(params, {{"_Tint", {1, 1, 1, 1}}, {"_Offset", {0, 0, 0, 0}}});
    const GfxFogParams noFog;
    // With no program bound in the cache, the first apply has to bind this one. Without this line
    // the count of glUseProgram could come out as 0.
    m_Device->GetStateCache().UseProgram(0);
    {
        GLTest::GLCallRecorder recorder;
        program.ApplyGLSLProgram(params, values.data(), values.size(), noFog);
        EXPECT_EQ(m_Device->GetStateCache().GetUsedProgram(), int(program.GetGLProgram(0)));
        program.ApplyGLSLProgram(params, values.data(), values.size(), noFog);
        // Both counts cover two applies. The first binds the program and uploads _Tint and
        // _Offset, which gives 1 and 2; the second passes the same values and adds nothing.
        EXPECT_EQ(recorder.Count("glUseProgram"), 1u) << "the bound program is not bound again";
        EXPECT_EQ(recorder.Count("glUniform4fv"), 2u) << "each value is uploaded once\n" << recorder.Dump();
    }

    // Clockwise, the device's front-face winding.
    const float positions[] = {-0.8f, -0.8f, 0.0f, 1.0f, 0.0f, 0.8f, 0.0f, 1.0f, 0.8f, -0.8f, 0.0f, 1.0f};
    // The bytes are normalised when read, so 255 arrives as 1.0: red at the lower left corner,
    // green at the top, blue at the lower right.
    const uint8_t colors[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const VertexChannelMap& channels = result.GetChannels();
    // The draw feeds positions to attribute 0 and colours to attribute 1, which is right only if
    // targets 1 and 2 have these sources.
    ASSERT_EQ(channels.GetSourceForTarget(1), kShaderChannelVertex);
    ASSERT_EQ(channels.GetSourceForTarget(2), kShaderChannelColor);
    StateCacheGLES20& cache = m_Device->GetStateCache();
    // With a buffer bound, GL would take the pointers below as offsets into it. Buffer 0 makes it
    // read the local arrays.
    cache.BindArrayBuffer(0);
    // Bits 0 and 1 stand for the two attributes set up below.
    cache.SetEnabledVertexAttribs(0x3);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colors);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The attribute pointers refer to arrays on this function's stack, so they are switched off
    // before a later draw could read through them.
    cache.SetEnabledVertexAttribs(0);
    m_Device->EndFrame();

    const plat::FrameImage image = m_Setup.target().Read();
    // The triangle spans -0.8 to 0.8, about pixels 6 to 58, so the corner keeps the clear colour.
    // Red is the highest byte and alpha the lowest, which makes opaque black 0x000000FF.
    EXPECT_EQ(GLTest::PixelAt(image, 0, 0), 0x000000FFu);
    // This pixel lies well inside the triangle, near x = 0.02 and 0.14 away from the middle in y.
    // All three corners add to its colour, so red, green and blue must each be above zero.
    const uint32_t centre = GLTest::PixelAt(image, 32, 36);
    EXPECT_NE(centre & 0xFF000000u, 0u);
    EXPECT_NE(centre & 0x00FF0000u, 0u);
    EXPECT_NE(centre & 0x0000FF00u, 0u);
    EXPECT_TRUE(GLTest::MatchesGolden(image, "triangle"));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
}

namespace GlslTriangleGoldenTestsDetail
{
// Programs made from one text on the device share its linked program and
// its upload cache: the second compiles nothing, each object's values still
// reach GL after the other's, and the program outlives the first to go.
TEST_F(GlslTriangleGolden, ProgramsOfOneTextShareTheLinkedProgram)
{
    const uint64_t compilesBefore = GetGLSLShaderCompileCount();
    GpuProgramCreateResult firstResult, secondResult, otherResult;
    // Held by pointer so that it can be destroyed halfway through the test while the second object
    // lives on.
    auto first = std::make_unique<GlslGpuProgramGLES>(kTriangleProgram, firstResult);
    // The cost of one build is measured here, and the total must still equal it after the second
    // object is made.
    const uint64_t compilesOfOne = GetGLSLShaderCompileCount() - compilesBefore;
    GlslGpuProgramGLES second(kTriangleProgram, secondResult);
    ASSERT_TRUE(first->IsSupported());
    ASSERT_TRUE(second.IsSupported());
    EXPECT_EQ(GetGLSLShaderCompileCount() - compilesBefore, compilesOfOne) << "the second object compiles nothing";
    const GLuint gl = first->GetGLProgram(0);
    EXPECT_EQ(second.GetGLProgram(0), gl);
    EXPECT_TRUE(second.SharesProgram());
    EXPECT_EQ(secondResult.GetChannels().GetSourceForTarget(2), kShaderChannelColor) << "channels come from the vertex text";
    EXPECT_EQ(secondResult.GetParams().GetMaxLocation(), firstResult.GetParams().GetMaxLocation());

    // Another text is its own program.
    GlslGpuProgramGLES other(std::string(kTriangleProgram) + "\n", otherResult);
    // The added newline changes nothing in what the shaders do, yet it gives a separate program:
    // sharing goes by the exact text.
    EXPECT_NE(other.GetGLProgram(0), gl);

    const GfxFogParams noFog;
    const GLint tint = glGetUniformLocation(gl, "_Tint");
    // Applies one object's values and reads _Tint back from the shared GL program, so the answer
    // is what a draw would use and not what the object believes it sent. The reds used are exact
    // in binary floating point and can be compared with equality.
    auto apply = [&](GlslGpuProgramGLES& program, GpuProgramCreateResult& result, float red) {
        const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(result.GetParams(), {{"_Tint", {red, 0, 0, 1}}, {"_Offset", {0, 0, 0, 0}}});
        program.ApplyGLSLProgram(result.GetParams(), values.data(), values.size(), noFog);
        GLfloat read[4] = {};
        glGetUniformfv(gl, tint, read);
        return read[0];
    };
    EXPECT_EQ(apply(*first, firstResult, 0.25f), 0.25f);
    EXPECT_EQ(apply(second, secondResult, 0.75f), 0.75f);
    // These are the values this object sent last, but GL now holds 0.75 from the second. If each
    // object remembered its own uploads, this one would be skipped and 0.75 would be read.
    EXPECT_EQ(apply(*first, firstResult, 0.25f), 0.25f) << "the first object's value is sent again over the second's";

    first.reset();
    EXPECT_EQ(glIsProgram(gl), GLboolean(GL_TRUE)) << "the program stays while an object holds it";
    // 0.5 differs from the value GL holds, so the surviving object has to make a real upload.
    EXPECT_EQ(apply(second, secondResult, 0.5f), 0.5f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
}

namespace GlslTriangleGoldenTestsDetail
{
// A headless present with nobody watching still hands the frame's drawing
// to the driver, as a display's swap does: a software driver would hold it
// for many frames and draw them in one stall.
TEST(HeadlessPresent, FlushesTheFrameWithoutObservers)
{
    auto context = plat::GLContext::create(3);
    ASSERT_NE(context, nullptr);
    // GL calls act on the current context, so this comes before the first of them.
    ASSERT_TRUE(plat::GLContext::setCurrent(context.get()));
    GLuint framebuffer = 0, renderbuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 8, 8);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
    glClearColor(1, 0, 0, 1);
    // The clear gives the frame some drawing for the present to hand over.
    glClear(GL_COLOR_BUFFER_BIT);
    {
        // The recorder starts after the clear and ends before the clean-up, so the one flush
        // counted comes from the present.
        GLTest::GLCallRecorder recorder;
        EXPECT_TRUE(context->presentRenderbuffer());
        EXPECT_EQ(recorder.Count("glFlush"), 1u) << recorder.Dump();
    }
    // The names are deleted while their context is still current; only then is it let go.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &renderbuffer);
    plat::GLContext::setCurrent(nullptr);
}
}
