// Render textures on the ES 2.0 device with a real context: surfaces drawn
// into and read back, one framebuffer per target set, deferred binding,
// pending clears, grabs, and the switch to the screen when an active
// surface goes.
#include "Runtime/Graphics/Device/GLES20/RenderTargetsGLES20.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

namespace RenderTargetsGLES20TestsDetail
{
// Stand-ins for the multisample entry points Mesa lacks: the renderbuffers
// get one sample, and the resolve copies the read framebuffer into the draw
// one as the real one would; both land in the recorded call stream.
void OneSampleStorage(GLenum target, GLsizei, GLenum format, GLsizei width, GLsizei height)
{
    // The sample count is left unnamed and dropped. The device's surface object still reports the
    // count it was asked for, which the multisample test checks.
    glRenderbufferStorage(target, format, width, height);
}
void RecordedResolve()
{
    GLTest::GLCallRecorder::Record("glResolveMultisampleFramebufferAPPLE", {});
    GLint read = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    GLint draw = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(draw));
    // The rectangle is fixed at 8 by 8, the size of the multisampled surfaces in the test that
    // installs this function. Surfaces of another size need another rectangle here.
    glBlitFramebuffer(0, 0, 8, 8, 0, 0, 8, 8, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
void RecordedDiscard(GLenum target, GLsizei count, const GLenum* attachments)
{
    // The target goes first and the attachments follow, so code that reads the recorded call finds
    // the attachments from index 1 on.
    std::vector<double> args{double(target)};
    for (GLsizei i = 0; i < count; ++i)
        args.push_back(double(attachments[i]));
    GLTest::GLCallRecorder::Record("glDiscardFramebufferEXT", std::move(args));
}

// Each test gets a device whose screen is a 16-pixel target, so the screen can be read back as
// easily as a render texture. Target only notes the wanted surfaces; the framebuffer is bound by
// the next Clear or by BindPendingRenderTarget, and queries about GL's framebuffer have to come
// after one of those. Surfaces made by Color and Depth belong to the test, which switches back to
// the screen before destroying them unless the switch itself is under test. The caps are copied in
// SetUp and put back in TearDown.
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

    // Each call takes a new texture ID, so two surfaces never share a texture. An unsupported
    // format gives an invalid handle, which the caller has to check.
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
        // The address is that of the parameter, which lives only as long as this call.
        m_Device->SetRenderTargets(1, &color, depth, 0, face);
    }
    void ClearTo(float r, float g, float b)
    {
        const float color[4] = {r, g, b, 1.0f};
        // Clearing needs the target in GL, so this is also what carries out a binding that Target
        // left pending.
        m_Device->Clear(kGfxClearColor | kGfxClearDepth, color, 1.0f, 0);
    }
    uint32_t TexelOf(RenderSurfaceHandle color, int size)
    {
        auto* s = static_cast<EngineRenderSurface*>(color.object);
        // Takes the first texel of level 0. It is packed with red in the top byte and alpha in the
        // lowest, so opaque red reads 0xFF0000FF.
        const uint32_t texel = TextureTest::FetchTexels(LookupGLTexture(s->textureID), 0, size, size)[0];
        // The fetch works on GL directly, so the device must drop what it believes to be bound.
        // The next draw or clear then binds its target again.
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

    // Earlier bindings may have been counted already, so the checks compare with this starting
    // value.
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
    // The texture is still red after the blue clear, so that clear reached the screen alone.
    EXPECT_EQ(TexelOf(color, 8), 0xFF0000FFu);
    {
        GLTest::GLCallRecorder recorder;
        Target(color, depth);
        ClearTo(0, 1, 0);
        EXPECT_EQ(recorder.Count("glGenFramebuffers"), 0u) << "the set's framebuffer is reused";
    }
    EXPECT_EQ(TexelOf(color, 8), 0x00FF00FFu);
    EXPECT_EQ(m_Device->GetDefaultRenderTextureFormat(), 0);
    // Destroying a surface that is still active logs a warning and forces a switch, so the screen
    // is made the target first.
    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    m_Device->DestroyRenderSurface(color);
    m_Device->DestroyRenderSurface(depth);
    // The destroy call takes the handle by reference and empties it.
    EXPECT_FALSE(color.IsValid());
}

TEST_F(RenderTargetsGLES20Test, CubeFacesOutsideTheRangeAttachTheNearestFace)
{
    RenderSurfaceHandle cube = Color(4, 0, 4);
    ASSERT_TRUE(cube.IsValid());
    // The face is clamped to 0..5: -1 becomes 0, the positive X face, and 6 becomes 5, the
    // negative Z face. Face 2 is in range and stays positive Y.
    const struct { int face; GLint attached; } cases[] = {
        {-1, GL_TEXTURE_CUBE_MAP_POSITIVE_X}, {6, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z}, {2, GL_TEXTURE_CUBE_MAP_POSITIVE_Y},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.face);
        Target(cube, RenderSurfaceHandle{}, c.face);
        // Without this the new face would still be pending, and the query below would describe the
        // framebuffer bound before.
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
    // Counted after the clear, because the framebuffer for this set is made only when the set is
    // bound.
    const size_t framebuffers = m_Device->GetRenderTargets().GetFramebufferCount();
    LogCapture log;
    m_Device->DestroyRenderSurface(color);
    const std::string text = log.Text();
    const std::string message = "RenderTexture warning: Destroying active render texture. Switching to main context.";
    ASSERT_NE(text.find(message), std::string::npos) << text;
    // Searches again from one character past the first hit; finding nothing means the warning was
    // logged exactly once.
    EXPECT_EQ(text.find(message, text.find(message) + 1), std::string::npos);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), m_Setup.target().framebuffer());
    EXPECT_EQ(m_Device->GetRenderTargets().GetFramebufferCount(), framebuffers - 1);
    EXPECT_EQ(m_Device->GetActiveColorSurface(), m_Setup.target().color());
    // No Target call comes before this, so the green pixel shows that the destruction itself left
    // the screen as the target.
    ClearTo(0, 1, 0);
    EXPECT_EQ(ScreenPixel(), 0x00FF00FFu);
}

TEST_F(RenderTargetsGLES20Test, TheFramesFirstBindingOfTheScreenClearsItWhenTheGPUWantsThat)
{
    for (bool clearOnStart : {true, false})
    {
        SCOPED_TRACE(clearOnStart);
        GetGraphicsCaps().clearOnFrameStart = clearOnStart;
        // Leaves red on the screen, so the next frame shows whether it was wiped: opaque black
        // with the cap set, the old red without it.
        ClearTo(1, 0, 0);
        m_Device->EndFrame();
        m_Device->BeginFrame();
        // The clear belongs to the frame's first binding of the screen, so the binding is forced
        // before the pixel is read.
        m_Device->BindPendingRenderTarget();
        EXPECT_EQ(ScreenPixel(), clearOnStart ? 0x000000FFu : 0xFF0000FFu);
        m_Device->EndFrame();
    }
}

TEST_F(RenderTargetsGLES20Test, GrabCopiesTheTargetIntoARenderTexture)
{
    // Nothing has been targeted yet, so this paints the screen, which is what the grab then copies
    // from.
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
    // The default format follows the active colour target, here format 4.
    EXPECT_EQ(m_Device->GetDefaultRenderTextureFormat(), 4);
    RenderSurfaceHandle depth = Depth(4);
    LogCapture log;
    m_Device->ResolveColorSurface(depth, rgb565);
    EXPECT_TRUE(log.Contains("RenderTexture: Resolving non-color surfaces.")) << log.Text();
    // Both surfaces are colour this time, so the first check lets them through and the other
    // message is logged.
    m_Device->ResolveColorSurface(rgb565, rgb565);
    EXPECT_TRUE(log.Contains("RenderTexture: Resolving NULL buffers.")) << log.Text();
    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    m_Device->DestroyRenderSurface(rgb565);
    m_Device->DestroyRenderSurface(depth);
}

// Mesa has no multisample resolve extension: the test sets the capability
// and puts recording entry points in its place.
TEST_F(RenderTargetsGLES20Test, MultisampledTargetsAreResolvedBeforeAGrabAndResolvesDiscardWhatIsLeftBehind)
{
    GfxCaps& caps = GetGraphicsCaps();
    caps.hasMultisample = true;
    caps.gles.hasAppleMultisample = true;
    caps.gles.hasDiscardFramebuffer = true;
    caps.gles.maxSamples = 4;
    // A reference to the context's live table: what is written here is what the device calls from
    // now on. The copy below is needed to put the real entries back.
    GLESExtensionEntries& entries = *GetCurrentGLESExtensionEntries();
    const GLESExtensionEntries savedEntries = entries;
    entries.renderbufferStorageMultisample = reinterpret_cast<void*>(&OneSampleStorage);
    entries.resolveMultisampleFramebufferAPPLE = reinterpret_cast<void*>(&RecordedResolve);
    entries.discardFramebuffer = reinterpret_cast<void*>(&RecordedDiscard);

    RenderSurfaceHandle samples = m_Device->CreateRenderColorSurface(0, 8, 8, 4, 0, 2, 0, 0);
    RenderSurfaceHandle depth = m_Device->CreateRenderDepthSurface(0, 8, 8, 4, 2, 2, 0);
    ASSERT_TRUE(samples.IsValid());
    // The surface keeps the 4 samples it was asked for although its storage has one, so the device
    // takes the multisample path.
    ASSERT_EQ(static_cast<EngineRenderSurface*>(samples.object)->samples, 4);
    Target(samples, depth);
    ClearTo(0, 1, 0);
    RenderSurfaceHandle whole = Color(8);
    RenderSurfaceHandle part = Color(8);

    struct Case
    {
        const char* what;
        RenderSurfaceHandle destination;
        int x, y, width, height;
        size_t copies;
        size_t framebuffersMadeAndDeleted;
    };
    // A grab of the full 8 by 8 needs one resolve and no copy. The 4 by 4 part at (2, 2) can't be
    // resolved straight into place, so the target is resolved into a temporary surface first,
    // which costs one copy and one framebuffer that is deleted again.
    const Case cases[] = {
        {"the whole target resolves straight into the destination", whole, 0, 0, 8, 8, 0, 0},
        {"a part goes through a one-sample surface", part, 2, 2, 4, 4, 1, 1},
    };
    for (const Case& c : cases)
    {
        GLTest::GLCallRecorder recorder;
        m_Device->GrabIntoRenderTexture(c.destination, RenderSurfaceHandle{}, c.x, c.y, c.width, c.height);
        EXPECT_EQ(recorder.Count("glResolveMultisampleFramebufferAPPLE"), 1u) << c.what << "\n" << recorder.Dump();
        EXPECT_EQ(recorder.Count("glCopyTexSubImage2D"), c.copies) << c.what;
        EXPECT_EQ(recorder.Count("glDeleteFramebuffers"), c.framebuffersMadeAndDeleted) << c.what;
        EXPECT_EQ(recorder.Count("glDiscardFramebufferEXT"), 0u) << c.what << ": drawing goes on into the target";
        EXPECT_EQ(TexelOf(c.destination, 8), 0x00FF00FFu) << c.what;
    }

    // A resolve drops the target's depth first when it was marked, and its
    // samples after.
    m_Device->BindPendingRenderTarget();
    // This only marks the depth. The discard reaches GL inside the resolve below, where the
    // recorder sees it.
    m_Device->DiscardContents(depth);
    {
        GLTest::GLCallRecorder recorder;
        m_Device->ResolveColorSurface(samples, whole);
        // Keeps just the resolves and discards, as text, so that their order and attachments can
        // be compared in one go.
        std::vector<std::string> order;
        for (const GLTest::GLCall& call : recorder.Calls())
        {
            const std::string name = call.function;
            if (name == "glResolveMultisampleFramebufferAPPLE")
                order.push_back("resolve");
            else if (name == "glDiscardFramebufferEXT")
            {
                std::string item = "discard";
                for (size_t i = 1; i < call.args.size(); ++i)
                    item += " " + std::to_string(int(call.args[i]));
                order.push_back(item);
            }
        }
        // The colour samples are the source of the resolve, so they may be dropped only after it.
        // The marked depth isn't needed for it and goes first.
        const std::vector<std::string> expected = {
            "discard " + std::to_string(GL_DEPTH_ATTACHMENT) + " " + std::to_string(GL_STENCIL_ATTACHMENT), "resolve",
            "discard " + std::to_string(GL_COLOR_ATTACHMENT0)};
        EXPECT_EQ(order, expected) << recorder.Dump();
    }

    // One sample: the plain copy, as before.
    RenderSurfaceHandle single = Color(8);
    Target(single, RenderSurfaceHandle{});
    ClearTo(1, 0, 0);
    {
        GLTest::GLCallRecorder recorder;
        // The destination still holds green from the earlier grab, so the red read below can only
        // come from this copy.
        m_Device->GrabIntoRenderTexture(part, RenderSurfaceHandle{}, 0, 0, 8, 8);
        EXPECT_EQ(recorder.Count("glResolveMultisampleFramebufferAPPLE"), 0u);
        EXPECT_EQ(recorder.Count("glCopyTexSubImage2D"), 1u);
    }
    EXPECT_EQ(TexelOf(part, 8), 0xFF0000FFu);

    Target(RenderSurfaceHandle{m_Setup.target().color()}, RenderSurfaceHandle{m_Setup.target().depth()});
    // Goes through pointers so that each destroy call empties the test's own handle and not a
    // copy.
    for (RenderSurfaceHandle* s : {&samples, &depth, &whole, &part, &single})
        m_Device->DestroyRenderSurface(*s);
    // Comes last, so the surfaces are destroyed with the same entry points they were made with.
    entries = savedEntries;
}
}
