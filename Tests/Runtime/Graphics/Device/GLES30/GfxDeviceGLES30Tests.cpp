// What the ES 3.0 device does differently from the ES 2.0 one, on a real
// level-3 context: creation, texture binding rules, 3D textures, the buffer
// pool's frame tick and its vertex buffers.
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"

#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"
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
// SetUp builds from the bottom up: context, offscreen target, then the global device, which gets
// that target as its back buffer. Tests call the device and check it from outside, through GL
// queries, recorded calls, captured logs and pixels read back. TearDown goes the other way,
// because the device refers to the target's surfaces.
class GfxDeviceGLES30Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Context.ok());
        m_Target = std::make_unique<GLTest::OffscreenTarget>(16, 16);
        ASSERT_TRUE(m_Target->ok());
        // Captures only the creation messages; they are kept in m_Created because this capture
        // ends with SetUp.
        LogCapture log;
        ASSERT_TRUE(InitializeGfxDevice(3));
        m_Created = log.Text();
        // The cast gives null if level 3 produced a device of another class, so the assert below
        // checks the type as well as the creation.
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
    // Not owned: it points at the global device and dangles once CleanupGfxDevice has run.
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
    // The counter is compared with its earlier value, as the pool is shared and its frame number
    // need not start at zero.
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
    // Gives unit 2 a known texture, so the lookup that fails below has something it could wrongly
    // replace.
    m_Device->SetTexture(kShaderFragment, 2, 0, id, 2, 0.0f);
    {
        GLTest::GLCallRecorder recorder;
        // No texture was created under this id. The device must neither bind zero nor change its
        // cached state, or the cache and GL would disagree about the unit.
        m_Device->SetTexture(kShaderFragment, 2, 0, 987654, 2, 0.5f);
        EXPECT_EQ(recorder.Count("glBindTexture"), 0u);
        EXPECT_EQ(m_Device->GetStateCache().textureUnits[2].texture, LookupGLTexture(id)) << "binding and cache stay";
    }
    // SetTextureParams keeps the texture bound on unit 0 here.
    m_Device->SetTextureParams(id, 2, 1, 1, 1, false);
    GLint bound = 0;
    // The binding query answers for the active unit only, so unit 0 has to be selected first.
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), LookupGLTexture(id));

    const int volume = m_Device->CreateTextureID();
    // Two texels along each of three axes at four bytes make 32 bytes, the amount the memory
    // registry must report after the upload.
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
    // Makes a 4x4 2D surface. With texture set to false the texture id is 0, which asks for a
    // surface that no texture stands behind.
    RenderSurfaceHandle Color(int format, int samples, bool texture = true)
    {
        return m_Device->CreateRenderColorSurface(texture ? m_Device->CreateTextureID() : 0, 4, 4, samples, 1, 2, format, 0);
    }
    // Binds one colour surface without depth. The viewport is set as well because these surfaces
    // are smaller than the 16x16 back buffer.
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
    // Reads the single pixel at (1, 1) and packs it with red in the highest byte, so opaque red is
    // 0xFF0000FF. The bytes start at zero, so a failed capture cannot pass for a colour.
    uint32_t Screenshot()
    {
        uint8_t p[4] = {0, 0, 0, 0};
        EXPECT_TRUE(m_Device->CaptureScreenshot(1, 1, 1, 1, p));
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    void Destroy(std::initializer_list<RenderSurfaceHandle> surfaces)
    {
        // The back buffer is bound first so that no surface is the active target while it is
        // destroyed. The list holds copies of the handles, so the caller's own handles keep their
        // old pointers and must not be used afterwards.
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
    EXPECT_EQ(record->deviceClass, kRenderSurfaceBufferGLES30) << "4 samples with a texture make a renderbuffer";
    // Any count from 2 up passes, as the number of samples granted depends on the driver.
    EXPECT_GE(record->samples, 2);
    EXPECT_NE(record->glRenderbuffer, 0u);
    EXPECT_EQ(record->textureID, 0) << "the texture only receives the resolve";

    Target(msaa);
    Fill(1, 0, 0);
    // Multisampled contents cannot be read directly, so the first capture makes one temporary
    // framebuffer; the second capture has to find it again and leave the count at 1.
    EXPECT_EQ(Screenshot(), 0xFF0000FFu) << "read through a resolved copy";
    EXPECT_EQ(m_Device->GetTemporaryFramebufferCount(), 1u);
    EXPECT_EQ(Screenshot(), 0xFF0000FFu);
    EXPECT_EQ(m_Device->GetTemporaryFramebufferCount(), 1u) << "the copy is kept by format and size";

    // Nothing was ever drawn into the plain surface, so the red read from it can only have arrived
    // by this resolve.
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
    // The sevens are a marker: a refused capture must leave the caller's memory as it was.
    uint8_t p[4] = {7, 7, 7, 7};
    LogCapture log;
    // Started after the clear, so the count covers the capture alone.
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
        // The refusal has to come before any GL work, hence a total of zero recorded calls. The
        // source stays the active target for the valid grab that follows.
        m_Device->GrabIntoRenderTexture(msaa, RenderSurfaceHandle{}, 0, 0, 4, 4);
        EXPECT_NE(log.Text().find("GrabIntoRenderTexture(): Grabbing to MSAA RenderSurfaces is not supported"),
            std::string::npos) << log.Text();
        EXPECT_EQ(recorder.Total(), 0u);
    }
    // The renderbuffer was never cleared, so the blue read from it below must have been copied
    // from the active target.
    m_Device->GrabIntoRenderTexture(renderbuffer, RenderSurfaceHandle{}, 0, 0, 4, 4);
    Target(renderbuffer);
    EXPECT_EQ(Screenshot(), 0x0000FFFFu);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Destroy({source, renderbuffer, msaa});
}

// The ES 3.0 surface classes and the framebuffer cache, bound at once.
TEST_F(GfxDeviceGLES30TargetTest, SurfacesAreObjectsOfTheirClassAndFramebuffersAreMadeOncePerSet)
{
    RenderSurfaceHandle texture = Color(0, 1);
    // The flag 0x40 gives a colour surface without storage, which still records its size of 8 by
    // 6. A depth surface of format 0, two lines down, becomes the same kind of placeholder.
    RenderSurfaceHandle none = m_Device->CreateRenderColorSurface(0, 8, 6, 1, 1, 2, 0, 0x40);
    RenderSurfaceHandle depth = m_Device->CreateRenderDepthSurface(0, 4, 4, 1, 2, 2, 0);
    RenderSurfaceHandle noDepth = m_Device->CreateRenderDepthSurface(0, 4, 4, 1, 2, 0, 0);
    ASSERT_TRUE(texture.IsValid() && none.IsValid() && depth.IsValid() && noDepth.IsValid());
    EXPECT_EQ(static_cast<EngineRenderSurface*>(texture.object)->deviceClass, kRenderSurfaceTexture2DGLES30);
    const auto* dummy = static_cast<EngineRenderSurface*>(none.object);
    EXPECT_EQ(dummy->deviceClass, kRenderSurfaceDummyGLES30);
    EXPECT_EQ(dummy->width, 8);
    EXPECT_EQ(dummy->height, 6);
    EXPECT_EQ(static_cast<EngineRenderSurface*>(depth.object)->deviceClass, kRenderSurfaceBufferGLES30);
    EXPECT_EQ(static_cast<EngineRenderSurface*>(noDepth.object)->deviceClass, kRenderSurfaceDummyGLES30);
    EXPECT_EQ(m_Device->CreateRenderColorSurface(m_Device->CreateTextureID(), 4, 4, 1, 1, 3, 0, 0).object, nullptr)
        << "a dimension that is neither 2D nor cube";

    // Later counts are relative to this one, because the device may already hold framebuffers of
    // its own.
    const size_t before = m_Device->GetFramebufferCache().GetFramebufferCount();
    m_Device->SetRenderTargets(1, &texture, depth, 0, -1);
    EXPECT_NE(m_Device->GetActiveFramebufferName(), m_Target->framebuffer());
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), m_Device->GetActiveFramebufferName()) << "bound at once";
    EXPECT_EQ(m_Device->GetActiveRenderColorSurface().object, texture.object);
    EXPECT_EQ(m_Device->GetActiveRenderDepthSurface().object, depth.object);
    {
        const int changes = m_Device->GetFrameStats().renderTargetChanges;
        GLTest::GLCallRecorder recorder;
        // Setting the identical set again must return early: no GL call, and no render target
        // change in the statistics.
        m_Device->SetRenderTargets(1, &texture, depth, 0, -1);
        EXPECT_EQ(recorder.Total(), 0u) << recorder.Dump();
        EXPECT_EQ(m_Device->GetFrameStats().renderTargetChanges, changes) << "the same set is no change";
    }
    // The texture with depth and the texture alone are the two sets added. Going to the back
    // buffer's colour and returning to the first pair must add nothing.
    Target(texture);
    Target(RenderSurfaceHandle{m_Target->color()});
    m_Device->SetRenderTargets(1, &texture, depth, 0, -1);
    EXPECT_EQ(m_Device->GetFramebufferCache().GetFramebufferCount(), before + 2) << "one per attachment set, kept";

    // Colour with no storage: nothing attached and the colour clear dropped.
    m_Device->SetRenderTargets(1, &none, depth, 0, -1);
    // Starts at -1 because GL_NONE is 0; a query that wrote nothing would otherwise look like a
    // pass.
    GLint type = -1;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    EXPECT_EQ(type, GL_NONE);
    {
        GLTest::GLCallRecorder recorder;
        const float c[4] = {1, 1, 1, 1};
        // Asks for both clears. The one recorded glClear must carry the depth bit alone, since
        // there is no colour storage to clear.
        m_Device->Clear(kGfxClearColor | kGfxClearDepth, c, 1.0f, 0);
        ASSERT_EQ(recorder.Count("glClear"), 1u);
        EXPECT_EQ(recorder.Count("glClear", GL_DEPTH_BUFFER_BIT), 1u) << recorder.Dump();
    }

    // Destroying the active target's surface falls back to the back buffer
    // and drops the framebuffers that used it.
    const size_t withDepth = m_Device->GetFramebufferCache().GetFramebufferCount();
    // Two cached framebuffers use this depth surface, one with the texture and one with the
    // placeholder, so the count falls by 2. The handle is passed itself, not as a copy, and comes
    // back null.
    m_Device->DestroyRenderSurface(depth);
    EXPECT_EQ(depth.object, nullptr);
    EXPECT_EQ(m_Device->GetActiveFramebufferName(), m_Target->framebuffer());
    EXPECT_EQ(m_Device->GetFramebufferCache().GetFramebufferCount(), withDepth - 2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Destroy({texture, none, noDepth});
}

TEST_F(GfxDeviceGLES30TargetTest, CubeFacesClampAndIncompleteFramebuffersAreReportedOnce)
{
    // Dimension 4 makes a cube surface, where 2 makes a 2D one.
    RenderSurfaceHandle cube = m_Device->CreateRenderColorSurface(m_Device->CreateTextureID(), 4, 4, 1, 1, 4, 0, 0);
    ASSERT_TRUE(cube.IsValid());
    EXPECT_EQ(static_cast<EngineRenderSurface*>(cube.object)->deviceClass, kRenderSurfaceTextureCubeGLES30);
    const struct
    {
        int face;
        GLenum attached;
    } faces[] = {{-1, GL_TEXTURE_CUBE_MAP_POSITIVE_X}, {3, GL_TEXTURE_CUBE_MAP_NEGATIVE_Y}, {6, GL_TEXTURE_CUBE_MAP_NEGATIVE_Z}};
    for (const auto& f : faces)
    {
        // Faces are held to the range 0 to 5: -1 becomes 0, which is positive X, 3 stays negative
        // Y, and 6 becomes 5, negative Z.
        m_Device->SetRenderTargets(1, &cube, RenderSurfaceHandle{}, 0, f.face);
        GLint face = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
            GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE, &face);
        EXPECT_EQ(GLenum(face), f.attached) << "face " << f.face;
    }

    // A placeholder colour with no depth leaves the framebuffer without any attachment, which GL
    // reports as incomplete.
    RenderSurfaceHandle none = m_Device->CreateRenderColorSurface(0, 4, 4, 1, 1, 2, 0, 0x40);
    {
        LogCapture log;
        m_Device->SetRenderTargets(1, &none, RenderSurfaceHandle{}, 0, -1);
        // Moves away and back, so the second binding is a real one that finds the cached
        // framebuffer and not a repeat of the active set.
        Target(RenderSurfaceHandle{m_Target->color()});
        m_Device->SetRenderTargets(1, &none, RenderSurfaceHandle{}, 0, -1);
        const std::string text = log.Text();
        const std::string message = "Framebuffer is not complete: INCOMPLETE_MISSING_ATTACHMENT";
        const size_t first = text.find(message);
        EXPECT_NE(first, std::string::npos) << text;
        EXPECT_EQ(text.find(message, first + 1), std::string::npos) << "logged when made, not when bound again";
    }
    Destroy({cube, none});
}

TEST_F(GfxDeviceGLES30TargetTest, DiscardsInvalidateAtOnceOrAtTheNextBinding)
{
    RenderSurfaceHandle a = Color(0, 1);
    RenderSurfaceHandle b = Color(0, 1);
    ASSERT_TRUE(a.IsValid() && b.IsValid());
    Target(a);
    {
        GLTest::GLCallRecorder recorder;
        // The surface is attached to the bound framebuffer, so it can be invalidated on the spot.
        m_Device->DiscardContents(a);
        EXPECT_EQ(recorder.Count("glInvalidateFramebuffer"), 1u) << "bound: at once";
        // GL can invalidate only attachments of a bound framebuffer, so for this surface the
        // request is stored as a flag until it is bound.
        m_Device->DiscardContents(b);
        EXPECT_EQ(recorder.Count("glInvalidateFramebuffer"), 1u) << "not bound: left pending";
        EXPECT_TRUE(static_cast<EngineRenderSurface*>(b.object)->discardPending);
        Target(b);
        EXPECT_EQ(recorder.Count("glInvalidateFramebuffer"), 2u) << "applied by the binding";
        // Nothing is pending for the first surface any more, so returning to it must not
        // invalidate its contents again.
        Target(a);
        EXPECT_EQ(recorder.Count("glInvalidateFramebuffer"), 2u);
    }
    EXPECT_FALSE(static_cast<EngineRenderSurface*>(b.object)->discardPending);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Destroy({a, b});
}

TEST_F(GfxDeviceGLES30TargetTest, DepthResolvesIntoADepthTextureAndReadBackConvertsFormats)
{
    RenderSurfaceHandle color = Color(0, 1);
    // Texture id 0 makes this a depth renderbuffer, which shaders cannot sample; the depth surface
    // made with a texture id below is where its contents go.
    RenderSurfaceHandle depth = m_Device->CreateRenderDepthSurface(0, 4, 4, 1, 2, 2, 0);
    RenderSurfaceHandle resolvedColor = Color(0, 1);
    RenderSurfaceHandle depthTexture = m_Device->CreateRenderDepthSurface(m_Device->CreateTextureID(), 4, 4, 1, 2, 2, 0);
    ASSERT_TRUE(depth.IsValid() && depthTexture.IsValid());
    EXPECT_EQ(static_cast<EngineRenderSurface*>(depthTexture.object)->deviceClass, kRenderSurfaceTexture2DGLES30);
    m_Device->SetRenderTargets(1, &color, depth, 0, -1);
    m_Device->SetViewport(0, 0, 4, 4);
    // As bytes these are 0.25 * 255 = 63.75, expected as 64, 0.5 * 255 = 127.5, expected as 128,
    // and 255. Three different values would reveal swapped channels.
    const float c[4] = {0.25f, 0.5f, 1.0f, 1.0f};
    m_Device->Clear(kGfxClearColor | kGfxClearDepth, c, 0.5f, 0);
    {
        GLTest::GLCallRecorder recorder;
        m_Device->ResolveDepthIntoTexture(resolvedColor, depthTexture);
        EXPECT_EQ(recorder.Count("glBlitFramebuffer"), 1u);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint bound = 0;
    // The resolve needs other framebuffer bindings for its blit, so the test asks GL itself
    // whether the active one was restored.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), m_Device->GetActiveFramebufferName()) << "the active framebuffer is bound again";

    // RGB24 rows at an offset: captured as RGBA, converted into place.
    std::vector<uint8_t> rgb(3 * 3 * 2, 0);
    // Three pixels of three bytes make rows of 9 bytes without padding, and two rows fill the 18
    // bytes of the vector.
    ReadbackImageTarget image;
    image.data = rgb.data();
    image.width = 3;
    image.height = 2;
    image.rowBytes = 9;
    image.format = 3;
    // A 2x1 block goes to column 1 of row 1, so its first byte lands at 1 * 9 + 1 * 3 = 12.
    EXPECT_TRUE(m_Device->ReadbackImage(image, 0, 0, 2, 1, 1, 1));
    EXPECT_EQ(rgb[9 + 3], 64);
    EXPECT_EQ(rgb[9 + 4], 128);
    EXPECT_EQ(rgb[9 + 5], 255);
    EXPECT_EQ(rgb[0], 0) << "outside the rectangle";
    // Three pixels from column 1 would end at column 4 of an image 3 wide, so the whole request is
    // refused.
    EXPECT_FALSE(m_Device->ReadbackImage(image, 0, 0, 3, 1, 1, 1)) << "past the image";
    Destroy({color, depth, resolvedColor, depthTexture});
}

TEST_F(GfxDeviceGLES30TargetTest, DisplaySurfacesWrapTheShellsObjectsAndALostContextForgetsFramebuffers)
{
    GLuint renderbuffer = 0;
    // Made with plain GL calls to play the shell's part: the test owns this name and deletes it at
    // the end.
    glGenRenderbuffers(1, &renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 8, 8);
    // The surface wraps the existing renderbuffer and does not create storage of its own. It is
    // also given a texture id, although no GL texture is passed in.
    EngineRenderSurface* color = CreateDisplayColorSurfaceGLES30(nullptr, 0, renderbuffer, 8, 8, true, 1, false);
    EngineRenderSurface* depth = CreateDisplayDepthSurfaceGLES30(nullptr, 0, 0, 8, 8, true, 1, false);
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->deviceClass, kRenderSurfaceBufferGLES30);
    EXPECT_EQ(color->glRenderbuffer, renderbuffer);
    EXPECT_NE(color->textureID, 0);
    EXPECT_EQ(static_cast<RenderSurfaceGLES30*>(depth)->internalFormat, GLenum(GL_DEPTH24_STENCIL8));
    // The framebuffer is registered for the pair before the pair becomes the back buffer, so that
    // the switch finds the shell's framebuffer instead of building one.
    RegisterDisplayFramebufferGLES30(color, depth, m_Target->framebuffer());
    SetDisplayBackBufferGLES30(color, depth);
    EXPECT_EQ(m_Device->GetActiveFramebufferName(), m_Target->framebuffer());
    EXPECT_EQ(m_Device->GetBackBufferColorSurface().object, color);

    RenderSurfaceHandle texture = Color(0, 1);
    // Leaves the display, so the cache holds a framebuffer for this texture and the reload has
    // something to forget besides the display's record.
    Target(texture);
    ASSERT_GT(m_Device->GetFramebufferCache().GetFramebufferCount(), 0u);
    {
        GLTest::GLCallRecorder recorder;
        // After a real loss the old numbers may already belong to new objects, so deleting them
        // could destroy something live. The records are simply dropped.
        m_Device->ReloadResources();
        EXPECT_EQ(recorder.Count("glDeleteFramebuffers"), 0u) << "names of a lost context are not deleted";
    }
    EXPECT_EQ(m_Device->GetFramebufferCache().GetFramebufferCount(), 1u) << "only the display's, recorded again";
    EXPECT_EQ(m_Device->GetActiveFramebufferName(), m_Target->framebuffer()) << "the display comes back after a reload";

    // The shell registers another framebuffer for the bound pair: the device
    // binds that one, not the record it dropped.
    GLuint other = 0;
    glGenFramebuffers(1, &other);
    // The pair is the active target right now, so replacing its framebuffer must rebind at once
    // and not wait for the next target change. The count stays at 1 because the new record takes
    // the old one's place.
    RegisterDisplayFramebufferGLES30(color, depth, other);
    EXPECT_EQ(m_Device->GetActiveFramebufferName(), other);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(GLuint(bound), other);
    EXPECT_EQ(m_Device->GetFramebufferCache().GetFramebufferCount(), 1u);

    // The back buffer returns to the offscreen target first, so the display surfaces are no longer
    // in use when they are destroyed.
    m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
    DestroyDisplaySurfaceGLES30(color);
    DestroyDisplaySurfaceGLES30(depth);
    EXPECT_TRUE(glIsRenderbuffer(renderbuffer)) << "the shell's renderbuffer stays the shell's";
    glDeleteRenderbuffers(1, &renderbuffer);
    glDeleteFramebuffers(1, &other);
    m_Device->DestroyRenderSurface(texture);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
}
