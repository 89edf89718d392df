// What the ES 3.0 device does differently from the ES 2.0 one, on a real
// level-3 context: creation, texture binding rules, 3D textures, the buffer
// pool's frame tick and its vertex buffers.
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"

#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace GfxDeviceGLES30TestsDetail
{
class GfxDeviceGLES30Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Context.ok());
        m_Target = std::make_unique<GLTest::OffscreenTarget>(16, 16);
        ASSERT_TRUE(m_Target->ok());
        LogCapture log;
        ASSERT_TRUE(InitializeGfxDevice(3));
        m_Created = log.Text();
        m_Device = dynamic_cast<GfxDeviceGLES30*>(GetGfxDeviceGLES20());
        ASSERT_NE(m_Device, nullptr);
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
    }
    void TearDown() override
    {
        CleanupGfxDevice();
        m_Target.reset();
    }

    GLTest::ContextScope m_Context{3};
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES30* m_Device = nullptr;
    std::string m_Created;
};

TEST_F(GfxDeviceGLES30Test, CreatedForLevelThreeWithItsOwnRendererAndBuffers)
{
    EXPECT_NE(m_Created.find("Creating OpenGL ES 3.0 graphics device"), std::string::npos) << m_Created;
    EXPECT_EQ(m_Device->GetRenderer(), kGfxRendererOpenGLES30);
    VBO* vbo = m_Device->CreateVBO();
    EXPECT_NE(dynamic_cast<GLES3VBO*>(vbo), nullptr);
    EXPECT_EQ(m_Device->GetRegisteredVBOCount(), 1);
    m_Device->DeleteVBO(vbo);
    const uint32_t frame = GetDataBufferPoolStats().frame;
    m_Device->BeginFrame();
    m_Device->EndFrame();
    EXPECT_EQ(GetDataBufferPoolStats().frame, frame + 1) << "each frame ticks the buffer pool";
}

TEST_F(GfxDeviceGLES30Test, UnknownTexturesLeaveTheUnitAndThreeDimensionalOnesUpload)
{
    const int id = m_Device->CreateTextureID();
    const uint8_t pixel[4] = {1, 2, 3, 4};
    m_Device->UploadTexture2D(id, 2, pixel, 4, 1, 1, 4, 1, 0, 0, 0);
    m_Device->SetTexture(kShaderFragment, 2, 0, id, 2, 0.0f);
    {
        GLTest::GLCallRecorder recorder;
        m_Device->SetTexture(kShaderFragment, 2, 0, 987654, 2, 0.5f);
        EXPECT_EQ(recorder.Count("glBindTexture"), 0u);
        EXPECT_EQ(m_Device->GetStateCache().textureUnits[2].texture, LookupGLTexture(id)) << "binding and cache stay";
    }
    // SetTextureParams keeps the texture bound on unit 0 here.
    m_Device->SetTextureParams(id, 2, 1, 1, 1, false);
    GLint bound = 0;
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), LookupGLTexture(id));

    const int volume = m_Device->CreateTextureID();
    std::vector<uint8_t> voxels(2 * 2 * 2 * 4, 9);
    LogCapture log;
    m_Device->UploadTexture3D(volume, voxels.data(), voxels.size(), 2, 2, 2, 4, 1, 0);
    EXPECT_EQ(log.Text().find("not supported"), std::string::npos) << log.Text();
    EXPECT_EQ(GetRegisteredTextureMemory(LookupGLTexture(volume)), voxels.size());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    m_Device->DeleteTexture(id);
    m_Device->DeleteTexture(volume);
}

// Render textures on level 3: multisampled ones are renderbuffers resolved
// by blits, screenshots check the target's format.
class GfxDeviceGLES30TargetTest : public GfxDeviceGLES30Test
{
protected:
    RenderSurfaceHandle Color(int format, int samples, bool texture = true)
    {
        return m_Device->CreateRenderColorSurface(texture ? m_Device->CreateTextureID() : 0, 4, 4, samples, 1, 2, format, 0);
    }
    void Target(RenderSurfaceHandle color)
    {
        m_Device->SetRenderTargets(1, &color, RenderSurfaceHandle{}, 0, -1);
        m_Device->SetViewport(0, 0, 4, 4);
    }
    void Fill(float r, float g, float b)
    {
        const float c[4] = {r, g, b, 1};
        m_Device->Clear(kGfxClearColor, c, 1.0f, 0);
    }
    uint32_t Screenshot()
    {
        uint8_t p[4] = {0, 0, 0, 0};
        EXPECT_TRUE(m_Device->CaptureScreenshot(1, 1, 1, 1, p));
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    void Destroy(std::initializer_list<RenderSurfaceHandle> surfaces)
    {
        RenderSurfaceHandle back{m_Target->color()};
        m_Device->SetRenderTargets(1, &back, RenderSurfaceHandle{m_Target->depth()}, 0, -1);
        for (RenderSurfaceHandle h : surfaces)
            m_Device->DestroyRenderSurface(h);
    }
};

TEST_F(GfxDeviceGLES30TargetTest, MultisampledTexturesAreRenderbuffersResolvedByABlit)
{
    RenderSurfaceHandle msaa = Color(0, 4);
    RenderSurfaceHandle plain = Color(0, 1);
    ASSERT_TRUE(msaa.IsValid() && plain.IsValid());
    const auto* record = static_cast<EngineRenderSurface*>(msaa.object);
    EXPECT_GE(record->samples, 2);
    EXPECT_NE(record->glRenderbuffer, 0u);
    EXPECT_EQ(record->textureID, 0) << "the texture only receives the resolve";

    Target(msaa);
    Fill(1, 0, 0);
    EXPECT_EQ(Screenshot(), 0xFF0000FFu) << "read through a resolved copy";
    EXPECT_EQ(m_Device->GetTemporaryFramebufferCount(), 1u);
    EXPECT_EQ(Screenshot(), 0xFF0000FFu);
    EXPECT_EQ(m_Device->GetTemporaryFramebufferCount(), 1u) << "the copy is kept by format and size";

    m_Device->ResolveColorSurface(msaa, plain);
    Target(plain);
    EXPECT_EQ(Screenshot(), 0xFF0000FFu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Destroy({msaa, plain});
}

TEST_F(GfxDeviceGLES30TargetTest, ScreenshotsOfFormatsNotReadAsBytesFailAndReadNothing)
{
    if (!GetGraphicsCaps().supportsRenderTextureFormat[2])
        GTEST_SKIP() << "no half-float render textures";
    RenderSurfaceHandle half = Color(2, 1);
    ASSERT_TRUE(half.IsValid());
    Target(half);
    Fill(0, 1, 0);
    uint8_t p[4] = {7, 7, 7, 7};
    LogCapture log;
    GLTest::GLCallRecorder recorder;
    EXPECT_FALSE(m_Device->CaptureScreenshot(0, 0, 1, 1, p));
    EXPECT_NE(log.Text().find("Active FBO is not compatible with screenshots"), std::string::npos) << log.Text();
    EXPECT_EQ(recorder.Count("glReadPixels"), 0u);
    EXPECT_EQ(p[0], 7);
    Destroy({half});
}

TEST_F(GfxDeviceGLES30TargetTest, GrabsBlitIntoRenderbuffersAndRefuseMultisampledTargets)
{
    RenderSurfaceHandle source = Color(0, 1);
    RenderSurfaceHandle renderbuffer = Color(0, 1, false);
    RenderSurfaceHandle msaa = Color(0, 4);
    ASSERT_TRUE(source.IsValid() && renderbuffer.IsValid() && msaa.IsValid());
    Target(source);
    Fill(0, 0, 1);
    {
        LogCapture log;
        GLTest::GLCallRecorder recorder;
        m_Device->GrabIntoRenderTexture(msaa, RenderSurfaceHandle{}, 0, 0, 4, 4);
        EXPECT_NE(log.Text().find("GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported"),
            std::string::npos) << log.Text();
        EXPECT_EQ(recorder.Total(), 0u);
    }
    m_Device->GrabIntoRenderTexture(renderbuffer, RenderSurfaceHandle{}, 0, 0, 4, 4);
    Target(renderbuffer);
    EXPECT_EQ(Screenshot(), 0x0000FFFFu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Destroy({source, renderbuffer, msaa});
}
}
