// GL context and the main rendering surface: API-level choice, the buffers
// built for the settings, recreation on a size change, and presented frames
// reaching the platform (saved as PNG).
#include "Tests/Classes/Support/ShellHarness.h"

#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/ViewController.h"
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using ShellTestSupport::ShellHarness;

TEST(Surface, PlayerSettingsGateTheContextLevelAndTheSampleCount)
{
    ShellHarness shell;
    // Targets 0 and 1 refuse level 3, while -1 and 2 allow both levels. Level 1 is refused
    // whatever the target. The shell is never started here, since the answers come from the
    // engine's settings alone.
    struct
    {
        int target;
        bool level3, level2;
    } apiCases[] = {{1, false, true}, {-1, true, true}, {2, true, true}, {0, false, true}};
    for (const auto& c : apiCases)
    {
        shell.engine.settings.targetGlesGraphics = c.target;
        EXPECT_EQ(IsGLESAPIAllowed(3), c.level3) << c.target;
        EXPECT_EQ(IsGLESAPIAllowed(2), c.level2) << c.target;
        EXPECT_FALSE(IsGLESAPIAllowed(1));
    }
    // With quality settings the antiAliasing value decides and the fallback is ignored: 8 is cut
    // to 4, and -1 gives 0 although the fallback is 2. Without them the fallback decides under the
    // same limits: 9 gives 4 and -5 gives 0.
    struct
    {
        bool quality;
        int antiAliasing, fallback, expected;
    } aaCases[] = {{true, 8, 0, 4}, {true, -1, 2, 0}, {true, 2, 4, 2}, {false, 3, 9, 4}, {false, 0, -5, 0}};
    for (const auto& c : aaCases)
    {
        shell.engine.settings.hasQualitySettings = c.quality;
        shell.engine.settings.antiAliasing = c.antiAliasing;
        EXPECT_EQ(GetAntiAliasingSamples(c.fallback), c.expected) << c.antiAliasing << " " << c.fallback;
    }
}

TEST(Surface, ContextIsLevelThreeUnlessTheSettingsRefuseIt)
{
    // Each target gets a harness of its own, because the context level is settled while the shell
    // starts and the setting must be in place before that.
    for (int target : {-1, 1})
    {
        ShellHarness shell;
        shell.engine.settings.targetGlesGraphics = target;
        ASSERT_TRUE(shell.start());
        const int expected = target == 1 ? 2 : 3;
        ASSERT_NE(shell.mainSurface().context, nullptr);
        EXPECT_EQ(shell.mainSurface().context->api(), expected);
        // The engine must be asked for a device of the same level as the context, or it would
        // issue calls the context does not have.
        EXPECT_EQ(shell.engine.deviceApi, expected);
    }
}

TEST(Surface, MultisampledSurfaceWithPackedDepthRendersIntoItsOwnFramebuffer)
{
    ShellHarness shell;
    // The sample count is read from antiAliasing when quality settings exist, so both lines are
    // needed, and both before the start that builds the buffers.
    shell.engine.settings.hasQualitySettings = true;
    shell.engine.settings.antiAliasing = 4;
    ASSERT_TRUE(shell.start());
    const NuvraRenderingSurface& s = shell.mainSurface();
    EXPECT_EQ(s.systemW, 160u);
    EXPECT_EQ(s.systemH, 120u);
    // The target has the size of the system buffer, so multisampling alone calls for an extra
    // framebuffer and targetFB stays 0.
    EXPECT_EQ(s.targetW, s.systemW);
    EXPECT_EQ(s.msaaSamples, 4);
    EXPECT_NE(s.msaaFB, 0u);
    EXPECT_EQ(s.targetFB, 0u);
    EXPECT_EQ(s.depthFormat, 0x88F0u);
    EXPECT_EQ(s.colorFormat, 0x8058u);
    // The engine renders into the multisampled buffers, resolved into the
    // system framebuffer, which has its own engine pair.
    ASSERT_NE(s.nuvraColorBuffer, nullptr);
    EXPECT_EQ(s.nuvraColorBuffer->glRenderbuffer, s.msaaColorRB);
    EXPECT_EQ(s.nuvraColorBuffer->framebuffer, s.msaaFB);
    EXPECT_EQ(s.nuvraColorBuffer->samples, 4);
    EXPECT_EQ(s.nuvraDepthBuffer->format, kExternalDepth24);
    ASSERT_NE(s.systemColorBuffer, nullptr);
    EXPECT_EQ(s.systemColorBuffer->framebuffer, s.systemFB);
    EXPECT_EQ(s.systemColorBuffer->samples, 1);
    EXPECT_EQ(shell.engine.backColor, s.nuvraColorBuffer);

    // Framebuffer and renderbuffer names mean something only in the context that made them, so it
    // is made current for the direct GL queries below.
    ContextCurrentScope scope(s.context.get());
    glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFB);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint samples = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthRB);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
    // GL may allocate more samples than were requested, so four is a lower bound and not the exact
    // answer.
    EXPECT_GE(samples, 4);
}

// With no multisampling and no reduced size nothing has to be resolved or copied. The engine's
// pair then wraps the system framebuffer itself, and the separate system pair stays null.
TEST(Surface, SixteenBitSettingsWithoutMultisamplingUseTheSystemFramebuffer)
{
    ShellHarness shell;
    shell.engine.settings.use32BitDisplayBuffer = false;
    shell.engine.settings.use24BitDepthBuffer = false;
    ASSERT_TRUE(shell.start());
    const NuvraRenderingSurface& s = shell.mainSurface();
    EXPECT_EQ(s.msaaFB, 0u);
    EXPECT_EQ(s.targetFB, 0u);
    EXPECT_EQ(s.colorFormat, 0x8D62u);
    EXPECT_EQ(s.depthFormat, 0x81A5u);
    EXPECT_EQ(s.nuvraColorBuffer->framebuffer, s.systemFB);
    EXPECT_EQ(s.nuvraColorBuffer->format, kExternalColorRGB565);
    EXPECT_EQ(s.systemColorBuffer, nullptr);
    EXPECT_EQ(s.systemDepthBuffer, nullptr);
}

TEST(Surface, RenderingBelowTheScreenSizeUsesAnOffscreenTargetCopiedOnPresent)
{
    ShellHarness shell;
    shell.engine.settings.defaultScreenOrientation = 3; // landscape, like the screen
    ASSERT_TRUE(shell.start());
    // The screen is 160 by 120 points at scale 1, so this asks for half of each side, which makes
    // the target differ from the system buffer.
    RequestResolutionIOS(80, 60);
    // Frames presented at the full size before the request are dropped, so the image examined
    // below comes from rendering at the reduced size.
    shell.frames.clear();
    shell.tick(1);
    const NuvraRenderingSurface& s = shell.mainSurface();
    EXPECT_EQ(s.targetW, 80u);
    EXPECT_EQ(s.targetH, 60u);
    EXPECT_EQ(s.systemW, 160u);
    EXPECT_NE(s.targetFB, 0u);
    ASSERT_NE(s.systemColorBuffer, nullptr);
    EXPECT_EQ(s.systemColorBuffer->framebuffer, s.systemFB);
    EXPECT_EQ(s.nuvraColorBuffer->glTexture, s.targetColorRT);
    EXPECT_EQ(GetScreenState().currentW, 80);
    // The target's colour reaches the shown framebuffer at full size.
    ASSERT_FALSE(shell.frames.empty());
    // The presented image keeps the screen's size although the engine drew 80 by 60, which shows
    // that the copy scales up.
    const plat::FrameImage& image = shell.frames.back();
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.height, 120);
    // Byte offset of the middle pixel at four bytes a pixel: row 60, column 80 of a 160 wide image
    // gives (60 * 160 + 80) * 4 = 38720.
    const size_t centre = (static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4;
    EXPECT_NEAR(image.rgba[centre + 0], 51, 2);
    EXPECT_NEAR(image.rgba[centre + 2], 153, 2);
}

TEST(Surface, ViewSizeChangeRebuildsTheSurfaceAtTheNewSize)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    NuvraView* view = shell.controller().nuvraView();
    // The layout is run by hand after the frame change, as no layout pass runs between these
    // lines. It only marks the surface for recreation; the rebuild itself happens on the next
    // tick.
    view->setFrame(plat::Rect(0, 0, 120, 160));
    view->layoutSubviews();
    EXPECT_TRUE(view->recreateViewPending());
    // Taken before the tick, so that the loops run by the recreation can be counted apart from
    // those of the start.
    const int loops = shell.engine.loops;
    shell.tick(1);
    const NuvraRenderingSurface& s = shell.mainSurface();
    EXPECT_EQ(s.systemW, 120u);
    EXPECT_EQ(s.systemH, 160u);
    // The resolution requested at start turns with the view's new shape, so
    // the engine renders straight into the new system framebuffer.
    EXPECT_EQ(s.targetW, 120u);
    EXPECT_EQ(s.targetH, 160u);
    EXPECT_EQ(s.targetFB, 0u);
    EXPECT_EQ(GetScreenState().currentW, 120);
    EXPECT_EQ(GetScreenState().currentOrientation, 1);
    EXPECT_FALSE(view->recreateViewPending());
    EXPECT_NE(s.systemFB, 0u);
    // The recreation ran one unpresented frame of its own before the tick's.
    EXPECT_EQ(shell.engine.loops, loops + 2);
    ASSERT_FALSE(shell.frames.empty());
    EXPECT_EQ(shell.frames.back().width, 120);

    // A layout at the same size reports it but does not mark recreation.
    view->layoutSubviews();
    EXPECT_FALSE(view->recreateViewPending());
}

TEST(Surface, PresentedFrameCanBeSavedAsPng)
{
    ShellHarness shell;
    // Red at full and the others at zero survive 8-bit storage exactly, so the checks at the end
    // can ask for equality without a tolerance.
    shell.engine.clearColor[0] = 1.0f;
    shell.engine.clearColor[1] = 0.0f;
    shell.engine.clearColor[2] = 0.0f;
    ASSERT_TRUE(shell.start());
    shell.tick(1);
    ASSERT_FALSE(shell.frames.empty());
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const std::string path = "/tmp/shell-present-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(plat::WritePng(path, shell.frames.back()));
    plat::FrameImage back;
    ASSERT_TRUE(plat::ReadPng(path, back));
    // The pixels are already decoded into `back`, so the file can go before the checks, whatever
    // their outcome.
    std::remove(path.c_str());
    EXPECT_EQ(back.width, 160);
    EXPECT_EQ(back.height, 120);
    EXPECT_EQ(back.rgba[0], 255);
    EXPECT_EQ(back.rgba[1], 0);
}

TEST(Surface, MainViewListenerIsRegisteredForTheHooksItAnswersOnly)
{
    // The listener overrides three hooks but declares two in its mask. viewDidAppear is the probe:
    // if registration ignored the mask, "didAppear" would turn up in the list.
    struct Listener : plat::AppearanceListener
    {
        std::vector<std::string> heard;
        unsigned implementedHooks() const override { return kViewDidDisappear | kViewWillAppear; }
        void viewWillAppear(bool) override { heard.push_back("willAppear"); }
        void viewDidAppear(bool) override { heard.push_back("didAppear"); }
        void viewDidDisappear(bool) override { heard.push_back("didDisappear"); }
    } listener;
    auto& center = plat::NotificationCenter::defaultCenter();
    // The notification center is shared by the whole process and may already hold observers, so
    // the checks compare with this count and not with zero.
    const size_t observers = center.observerCount();
    AddMainViewListener(&listener);
    EXPECT_EQ(center.observerCount(), observers + 2);
    // Four notifications are posted and two are heard, in posting order: the first and the third.
    for (const char* name : {"kNuvraMainViewWillAppear", "kNuvraMainViewDidAppear", "kNuvraMainViewDidDisappear",
                             "kNuvraMainViewWillDisappear"})
        center.post(name);
    const std::vector<std::string> expected = {"willAppear", "didDisappear"};
    EXPECT_EQ(listener.heard, expected);
    // The center must let go of the listener before it leaves the stack. The checks above are
    // EXPECTs, which do not leave the test, so this line is reached even when one fails.
    RemoveMainViewListener(&listener);
    EXPECT_EQ(center.observerCount(), observers);
}

// A level-2 surface gets OpenGL ES 2.0 calls only. The suite runs these a
// second time on Mesa told to be a true ES 2.0 driver (see CMakeLists.txt),
// where every ES 3 call fails with a GL error and draws nothing.
TEST(SurfaceOnLevelTwo, OffscreenTargetIsCopiedAndDiscardedWithES2Calls)
{
    ShellHarness shell;
    shell.engine.settings.targetGlesGraphics = 1;
    shell.engine.settings.defaultScreenOrientation = 3; // landscape, like the screen
    // The capture begins before the start, so GL errors logged while the context and surfaces are
    // built count as well.
    LogCapture log;
    ASSERT_TRUE(shell.start());
    ASSERT_EQ(shell.mainSurface().context->api(), 2);
    // The variable is set for the run on the restricted driver. There the version string must
    // begin with "OpenGL ES 2.0", which rfind at position 0 tests; otherwise the run would prove
    // nothing about ES 3 calls.
    if (std::getenv("MESA_GLES_VERSION_OVERRIDE") != nullptr)
    {
        ASSERT_EQ(shell.mainSurface().context->versionString().rfind("OpenGL ES 2.0", 0), 0u)
            << shell.mainSurface().context->versionString();
    }
    EXPECT_TRUE(GetGLESExtensionFlags().supportsDiscardFramebuffer); // Mesa has the discard extension

    RequestResolutionIOS(80, 60);
    shell.frames.clear();
    shell.tick(2);
    const NuvraRenderingSurface& s = shell.mainSurface();
    ASSERT_NE(s.targetFB, 0u);
    ASSERT_FALSE(shell.frames.empty());
    const plat::FrameImage& image = shell.frames.back();
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.height, 120);
    // The target's colour reaches every corner of the shown framebuffer.
    for (size_t at : {size_t(0), (static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4,
                      image.rgba.size() - 4})
    {
        // The offsets are the first pixel, the middle one at 38720 and the last one at 76796. A
        // copy that covered just part of the frame would miss at least one of the two ends.
        EXPECT_NEAR(image.rgba[at + 0], 51, 2) << at;
        EXPECT_NEAR(image.rgba[at + 1], 102, 2) << at;
        EXPECT_NEAR(image.rgba[at + 2], 153, 2) << at;
    }
    EXPECT_FALSE(log.Contains("OpenGLES error")) << log.Text();

    // The quad drawing left the bindings and state as the engine had them.
    ContextCurrentScope scope(s.context.get());
    // Starting from -1 keeps a query that writes nothing from passing as the expected 0.
    GLint program = -1, texture = -1, buffer = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    EXPECT_EQ(program, 0);
    EXPECT_EQ(texture, 0);
    EXPECT_EQ(buffer, 0);
    GLint attribute = -1;
    // Attribute 0 must be disabled again, since an array left enabled would feed the engine's next
    // draw from the quad's data.
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &attribute);
    EXPECT_EQ(attribute, 0);
}

TEST(SurfaceOnLevelTwo, SixteenBitSystemFramebufferPresentsWithES2Calls)
{
    ShellHarness shell;
    shell.engine.settings.targetGlesGraphics = 1;
    shell.engine.settings.use32BitDisplayBuffer = false;
    LogCapture log;
    ASSERT_TRUE(shell.start());
    shell.frames.clear();
    shell.tick(1);
    ASSERT_FALSE(shell.frames.empty());
    // Five bits for red and blue step by about 8, so the tolerance is wider than in the 32-bit
    // tests: 51 is stored as 6 of 31 and reads back as 49, 153 as 19 of 31 and reads back as 156.
    EXPECT_NEAR(shell.frames.back().rgba[0], 51, 5);
    EXPECT_NEAR(shell.frames.back().rgba[2], 153, 5);
    EXPECT_FALSE(log.Contains("OpenGLES error")) << log.Text();
}

namespace SurfaceTestsDetail
{
// The shell over the real GL ES device of its context's level: the device
// takes the shell's surfaces as its back buffer, as the engine does, and
// every loop draws the golden triangle through it before the shell presents.
class DeviceDrawingEngine : public ShellTestSupport::RecordingEngine
{
public:
    // Covers a test that stops early; after an explicit Release the vertex buffer is already null
    // and is not deleted twice.
    ~DeviceDrawingEngine() override { Release(); }

    // The base class still records the request, so checks on the recorded level keep working.
    // Creation then fails if no device comes up or if it is not one of the GL ES family, which
    // PlayerLoop draws through.
    bool CreateGfxDevice(int api) override
    {
        RecordingEngine::CreateGfxDevice(api);
        if (!InitializeGfxDevice(api) || GetGfxDeviceGLES20() == nullptr)
            return false;
        // With identity projection and view the triangle's positions reach clip space unchanged,
        // so its place in the image follows from the viewport alone.
        Matrix4x4f identity;
        identity.SetIdentity();
        GetGfxDeviceGLES20()->SetProjectionMatrix(identity);
        GetGfxDeviceGLES20()->SetViewMatrix(identity.GetPtr());
        return true;
    }
    // Keeps the pair for the tests as the recording engine does, and hands it to the real player
    // engine so that the device draws into it.
    void SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth) override
    {
        backColor = color;
        backDepth = depth;
        GetRealPlayerEngine().SetBackBuffer(color, depth);
    }
    void PlayerLoop() override
    {
        ++loops;
        if (GfxDeviceGLES20* device = GetGfxDeviceGLES20())
        {
            // Made on the first loop, because a device is needed to create it, and kept for later
            // loops, so the same buffer is drawn after resizes and a reload.
            if (m_VBO == nullptr)
            {
                m_VBO = device->CreateVBO();
                GLES20DeviceTest::UploadGoldenTriangle(*m_VBO);
            }
            VertexChannelMap channels;
            channels.Bind(kShaderChannelVertex, kVertexCompVertex);
            channels.Bind(kShaderChannelColor, kVertexCompColor);
            device->BeginFrame();
            const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
            device->Clear(kGfxClearAll, black, 1.0f, 0);
            m_VBO->Draw(channels, 0, 3, kPrimitiveTriangles, 0, 3);
            device->EndFrame();
        }
        // The shell is told to present after EndFrame, when the triangle is complete in the back
        // buffer.
        if (ShellServices* shell = GetShellServices())
            shell->NotifyPresent(GetPlayerFrameStats());
    }
    // The device goes while the shell's context is still there.
    void Release()
    {
        // The buffer is deleted through the device that made it, so this comes before the device
        // is cleaned up.
        if (GfxDeviceGLES20* device = GetGfxDeviceGLES20(); device != nullptr && m_VBO != nullptr)
            device->DeleteVBO(m_VBO);
        m_VBO = nullptr;
        CleanupGfxDevice();
    }

private:
    VBO* m_VBO = nullptr;
};

// The ES 3.0 device holds the shell's pair as its own display surface
// objects, of the kinds the shell's GL objects call for, as its back buffer
// bound to the shell's framebuffer of the moment.
void ExpectDisplaySurfacesOfTheDevice(const NuvraRenderingSurface& s, const char* when)
{
    // The helper runs at several stages of one test; the trace adds the stage to each failure
    // message.
    SCOPED_TRACE(when);
    auto* device = dynamic_cast<GfxDeviceGLES30*>(GetGfxDeviceGLES20());
    // A failing ASSERT leaves this helper but not the calling test, which goes on to its next
    // stage.
    ASSERT_NE(device, nullptr);
    RenderSurfaceGLES30* color = AsRenderSurfaceGLES30(s.nuvraColorBuffer);
    RenderSurfaceGLES30* depth = AsRenderSurfaceGLES30(s.nuvraDepthBuffer);
    ASSERT_NE(color, nullptr) << "a plain record, not the device's object";
    ASSERT_NE(depth, nullptr) << "a plain record, not the device's object";
    // The expectations are for a surface without multisampling. At full size targetColorRT is 0
    // and colour is the system renderbuffer; at 80 by 60 it is the target texture.
    const bool texture = s.targetColorRT != 0 && s.msaaFB == 0;
    EXPECT_EQ(color->kind(), texture ? kRenderSurfaceTexture2DGLES30 : kRenderSurfaceBufferGLES30);
    EXPECT_EQ(texture ? color->glTexture : color->glRenderbuffer, texture ? s.targetColorRT : s.systemColorRB);
    EXPECT_EQ(color->internalFormat, GLenum(GL_RGBA8));
    EXPECT_EQ(depth->kind(), kRenderSurfaceBufferGLES30);
    EXPECT_EQ(depth->glRenderbuffer, s.depthRB);
    EXPECT_EQ(depth->internalFormat, GLenum(GL_DEPTH24_STENCIL8));
    EXPECT_EQ(color->width, int(s.targetW));
    EXPECT_EQ(device->GetBackBufferColorSurface().object, s.nuvraColorBuffer);
    EXPECT_EQ(device->GetBackBufferDepthSurface().object, s.nuvraDepthBuffer);
    // The device must draw into the offscreen target when there is one and into the system
    // framebuffer otherwise. A name left from before a rebuild would fail here.
    EXPECT_EQ(device->GetActiveFramebufferName(), s.targetFB != 0 ? s.targetFB : s.systemFB);
    // The system pair exists when the engine draws elsewhere, and its depth half is a placeholder
    // without storage.
    if (s.systemColorBuffer != nullptr)
    {
        ASSERT_NE(AsRenderSurfaceGLES30(s.systemColorBuffer), nullptr);
        ASSERT_NE(AsRenderSurfaceGLES30(s.systemDepthBuffer), nullptr);
        EXPECT_TRUE(IsStorageFreeSurfaceGLES30(s.systemDepthBuffer)) << "the system framebuffer has no depth";
    }
}

// The sizes need their own comparison: 160 by 120 and 120 by 160 hold the same number of bytes.
// Pixels must match exactly, with no tolerance.
bool SameImage(const plat::FrameImage& a, const plat::FrameImage& b)
{
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}
} // namespace SurfaceTestsDetail

TEST(SurfaceOnTheDevice, TheES3DeviceDrawsIntoTheShellsSurfacesAfterResizesAndAReload)
{
    using namespace SurfaceTestsDetail;
    // Declared before the harness so that it is destroyed after it, as the shell may still call
    // its engine while shutting down.
    DeviceDrawingEngine engine;
    ShellHarness shell;
    // The harness installs its own recording engine when constructed, so this one replaces it
    // afterwards and before the start. Settings therefore go on `engine`, not on `shell.engine`.
    SetPlayerEngine(&engine);
    engine.settings.defaultScreenOrientation = 3; // landscape, like the screen
    LogCapture log;
    ASSERT_TRUE(shell.start());
    ASSERT_EQ(shell.mainSurface().context->api(), 3);
    // A reference to the controller's live surface, so after each rebuild `s` shows the new
    // buffers without being fetched again.
    const NuvraRenderingSurface& s = shell.mainSurface();
    shell.frames.clear();
    shell.tick(1);
    ASSERT_FALSE(shell.frames.empty());
    // A copy, because later ticks append to `frames` and may move its elements. It is the
    // reference image for the two comparisons below.
    const plat::FrameImage first = shell.frames.back();
    ExpectDisplaySurfacesOfTheDevice(s, "at start");
    const size_t centre = (size_t(first.height / 2) * first.width + first.width / 2) * 4;
    // The loop clears to black, so a sum above 100 at the centre can come from the triangle but
    // not from the background.
    EXPECT_GT(first.rgba[centre] + first.rgba[centre + 1] + first.rgba[centre + 2], 100) << "the triangle is drawn";

    // Below the screen size: a target texture copied onto the system buffer.
    RequestResolutionIOS(80, 60);
    shell.tick(2);
    ASSERT_NE(s.targetFB, 0u);
    ExpectDisplaySurfacesOfTheDevice(s, "rendering below the screen size");
    // `centre` still fits, since the presented image stays 160 by 120 while the target is smaller.
    EXPECT_GT(shell.frames.back().rgba[centre + 1], 20) << "the target reaches the screen";

    // The view turns and comes back: every surface is made again.
    NuvraView* view = shell.controller().nuvraView();
    view->setFrame(plat::Rect(0, 0, 120, 160));
    view->layoutSubviews();
    shell.tick(1);
    ASSERT_EQ(s.systemW, 120u);
    ExpectDisplaySurfacesOfTheDevice(s, "after a resize");
    view->setFrame(plat::Rect(0, 0, 160, 120));
    view->layoutSubviews();
    // Replaces the 80 by 60 request. The comparison with `first` is byte for byte, so the triangle
    // has to be rasterised at the original resolution again.
    RequestResolutionIOS(160, 120);
    shell.tick(2);
    ExpectDisplaySurfacesOfTheDevice(s, "back at the first size");
    EXPECT_TRUE(SameImage(shell.frames.back(), first)) << "the same frame";

    // The device reloads as after a lost context: it forgets its
    // framebuffers and takes the shell's display framebuffer again.
    GetGfxDeviceGLES20()->ReloadResources();
    shell.tick(1);
    ExpectDisplaySurfacesOfTheDevice(s, "after a reload");
    EXPECT_TRUE(SameImage(shell.frames.back(), first)) << "the same frame after the reload";
    // The capture has been open since before the start, so these two lines answer for every stage
    // above.
    EXPECT_FALSE(log.Contains("OpenGLES error")) << log.Text();
    EXPECT_FALSE(log.Contains("Framebuffer is not complete")) << log.Text();

    // The engine outlives the shell here, so its GL objects are released by hand while the context
    // still exists and is current.
    ContextCurrentScope scope(s.context.get());
    engine.Release();
}
