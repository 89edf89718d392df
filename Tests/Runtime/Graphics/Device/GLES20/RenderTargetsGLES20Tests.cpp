// Render textures on the ES 2.0 device with a real context: surfaces drawn
// into and read back, one framebuffer per target set, deferred binding,
// pending clears, grabs, and the switch to the screen when an active
// surface goes.
#include "Runtime/Graphics/Device/GLES20/RenderTargetsGLES20.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

namespace RenderTargetsGLES20TestsDetail
{
class RenderTargetsGLES20Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        m_Saved = GetGraphicsCaps();
    }
    void TearDown() override { GetGraphicsCaps() = m_Saved; }

    RenderSurfaceHandle Color(int size, int format = 0, int dimension = 2)
    {
        return m_Device->CreateRenderColorSurface(m_Device->CreateTextureID(), size, size, 1, 1, dimension, format, 0);
    }
    RenderSurfaceHandle Depth(int size)
    {
        return m_Device->CreateRenderDepthSurface(0, size, size, 1, 2, 2, 0);
    }
    void Target(RenderSurfaceHandle color, RenderSurfaceHandle depth, int face = -1)
    {
        m_Device->SetRenderTargets(1, &color, depth, 0, face);
    }
    void ClearTo(float r, float g, float b)
    {
        const float color[4] = {r, g, b, 1.0f};
        m_Device->Clear(kGfxClearColor | kGfxClearDepth, color, 1.0f, 0);
    }
    uint32_t TexelOf(RenderSurfaceHandle color, int size)
    {
        auto* s = static_cast<EngineRenderSurface*>(color.object);
        const uint32_t texel = TextureTest::FetchTexels(LookupGLTexture(s->textureID), 0, size, size)[0];
        m_Device->InvalidateState();
        return texel;
    }
    uint32_t ScreenPixel() { return GLTest::PixelAt(m_Setup.target().Read(), 1, 1); }

    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    GfxDeviceGLES20* m_Device = nullptr;
    GfxCaps m_Saved;
};

TEST_F(RenderTargetsGLES20Test, DrawsIntoARenderTextureThroughOneFramebufferPerSet)
{
    RenderSurfaceHandle color = Color(8);
    RenderSurfaceHandle depth = Depth(8);
    ASSERT_TRUE(color.IsValid());
    ASSERT_TRUE(depth.IsValid());
    EXPECT_TRUE(static_cast<EngineRenderSurface*>(depth.object)->hasStencil == GetGraphicsCaps().hasPackedDepthStencil);

    const int changes = m_Device->GetFrameStats().renderTargetChanges;
    Target(color, depth);
    ClearTo(1, 0, 0);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    EXPECT_EQ(m_Device->GetFrameStats().renderTargetChanges, changes + 1);
    {
        // The same set again: no change counted, nothing reaches GL.
        GLTest::GLCallRecorder recorder;
        Target(color, depth);
        ClearTo(1, 0, 0);
        EXPECT_EQ(recorder.Count("glBindFramebuffer"), 0u);
        EXPECT_EQ(m_Device->GetFrameStats().renderTargetChanges, changes + 1);
    }
    m_Device->SetRenderTargets(1, nullptr, RenderSurfaceHandle{}, 0, -1);
    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    ClearTo(0, 0, 1);
    EXPECT_EQ(ScreenPixel(), 0x0000FFFFu);
    EXPECT_EQ(TexelOf(color, 8), 0xFF0000FFu);
    {
        GLTest::GLCallRecorder recorder;
        Target(color, depth);
        ClearTo(0, 1, 0);
        EXPECT_EQ(recorder.Count("glGenFramebuffers"), 0u) << "the set's framebuffer is reused";
    }
    EXPECT_EQ(TexelOf(color, 8), 0x00FF00FFu);
    EXPECT_EQ(m_Device->GetDefaultRenderTextureFormat(), 0);
    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    m_Device->DestroyRenderSurface(color);
    m_Device->DestroyRenderSurface(depth);
    EXPECT_FALSE(color.IsValid());
}

TEST_F(RenderTargetsGLES20Test, CubeFacesOutsideTheRangeAttachTheNearestFace)
{
    RenderSurfaceHandle cube = Color(4, 0, 4);
    ASSERT_TRUE(cube.IsValid());
    const struct { int face; GLint attached; } cases[] = {
        {-1, GL_TEXTURE_CUBE_MAP_POSITIVE_X}, {6, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z}, {2, GL_TEXTURE_CUBE_MAP_POSITIVE_Y},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.face);
        Target(cube, RenderSurfaceHandle{}, c.face);
        m_Device->BindPendingRenderTarget();
        GLint face = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE, &face);
        EXPECT_EQ(face, c.attached);
    }
    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    m_Device->DestroyRenderSurface(cube);
}

TEST_F(RenderTargetsGLES20Test, DestroyingTheActiveSurfaceSwitchesToTheScreenOnce)
{
    RenderSurfaceHandle color = Color(8);
    Target(color, RenderSurfaceHandle{});
    ClearTo(1, 0, 0);
    const size_t framebuffers = m_Device->GetRenderTargets().GetFramebufferCount();
    LogCapture log;
    m_Device->DestroyRenderSurface(color);
    const std::string text = log.Text();
    const std::string message = "RenderTexture warning: Destroying active render texture. Switching to main context.";
    ASSERT_NE(text.find(message), std::string::npos) << text;
    EXPECT_EQ(text.find(message, text.find(message) + 1), std::string::npos);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), m_Setup.target().framebuffer());
    EXPECT_EQ(m_Device->GetRenderTargets().GetFramebufferCount(), framebuffers - 1);
    EXPECT_EQ(m_Device->GetActiveColorSurface(), m_Setup.target().color());
    ClearTo(0, 1, 0);
    EXPECT_EQ(ScreenPixel(), 0x00FF00FFu);
}

TEST_F(RenderTargetsGLES20Test, TheFramesFirstBindingOfTheScreenClearsItWhenTheGPUWantsThat)
{
    for (bool clearOnStart : {true, false})
    {
        SCOPED_TRACE(clearOnStart);
        GetGraphicsCaps().clearOnFrameStart = clearOnStart;
        ClearTo(1, 0, 0);
        m_Device->EndFrame();
        m_Device->BeginFrame();
        m_Device->BindPendingRenderTarget();
        EXPECT_EQ(ScreenPixel(), clearOnStart ? 0x000000FFu : 0xFF0000FFu);
        m_Device->EndFrame();
    }
}

TEST_F(RenderTargetsGLES20Test, GrabCopiesTheTargetIntoARenderTexture)
{
    ClearTo(0, 1, 0);
    RenderSurfaceHandle color = Color(4);
    m_Device->GrabIntoRenderTexture(color, RenderSurfaceHandle{}, 0, 0, 4, 4);
    EXPECT_EQ(TexelOf(color, 4), 0x00FF00FFu);
    m_Device->GrabIntoRenderTexture(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{}, 0, 0, 4, 4);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "a display destination is ignored";
    m_Device->DestroyRenderSurface(color);
}

TEST_F(RenderTargetsGLES20Test, RefusesUnsupportedFormatsAndWrongResolves)
{
    GetGraphicsCaps().supportsRenderTextureFormat[5] = false;
    EXPECT_FALSE(Color(4, 5).IsValid());
    GetGraphicsCaps().supportsRenderTextureFormat[4] = true;
    RenderSurfaceHandle rgb565 = Color(4, 4);
    ASSERT_TRUE(rgb565.IsValid());
    Target(rgb565, RenderSurfaceHandle{});
    EXPECT_EQ(m_Device->GetDefaultRenderTextureFormat(), 4);
    RenderSurfaceHandle depth = Depth(4);
    LogCapture log;
    m_Device->ResolveColorSurface(depth, rgb565);
    EXPECT_TRUE(log.Contains("RenderTexture: Resolving non-color surfaces.")) << log.Text();
    m_Device->ResolveColorSurface(rgb565, rgb565);
    EXPECT_TRUE(log.Contains("RenderTexture: Resolving NULL buffers.")) << log.Text();
    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    m_Device->DestroyRenderSurface(rgb565);
    m_Device->DestroyRenderSurface(depth);
}
}
