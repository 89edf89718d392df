// GL context and the main rendering surface: API-level choice, the buffers
// built for the settings, recreation on a size change, and presented frames
// reaching the platform (saved as PNG).
#include "Tests/Classes/Support/ShellHarness.h"

#include "PlatformKit/GL/PngFile.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/ViewController.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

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
    for (int target : {-1, 1})
    {
        ShellHarness shell;
        shell.engine.settings.targetGlesGraphics = target;
        ASSERT_TRUE(shell.start());
        const int expected = target == 1 ? 2 : 3;
        ASSERT_NE(shell.mainSurface().context, nullptr);
        EXPECT_EQ(shell.mainSurface().context->api(), expected);
        EXPECT_EQ(shell.engine.deviceApi, expected);
    }
}

TEST(Surface, MultisampledSurfaceWithPackedDepthRendersIntoItsOwnFramebuffer)
{
    ShellHarness shell;
    shell.engine.settings.hasQualitySettings = true;
    shell.engine.settings.antiAliasing = 4;
    ASSERT_TRUE(shell.start());
    const NuvraRenderingSurface& s = shell.mainSurface();
    EXPECT_EQ(s.systemW, 160u);
    EXPECT_EQ(s.systemH, 120u);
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

    ContextCurrentScope scope(s.context.get());
    glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFB);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    GLint samples = 0;
    glBindRenderbuffer(GL_RENDERBUFFER, s.depthRB);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
    EXPECT_GE(samples, 4);
}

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
    RequestResolutionIOS(80, 60);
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
    const plat::FrameImage& image = shell.frames.back();
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.height, 120);
    const size_t centre = (static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4;
    EXPECT_NEAR(image.rgba[centre + 0], 51, 2);
    EXPECT_NEAR(image.rgba[centre + 2], 153, 2);
}

TEST(Surface, ViewSizeChangeRebuildsTheSurfaceAtTheNewSize)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    NuvraView* view = shell.controller().nuvraView();
    view->setFrame(plat::Rect(0, 0, 120, 160));
    view->layoutSubviews();
    EXPECT_TRUE(view->recreateViewPending());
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
    shell.engine.clearColor[0] = 1.0f;
    shell.engine.clearColor[1] = 0.0f;
    shell.engine.clearColor[2] = 0.0f;
    ASSERT_TRUE(shell.start());
    shell.tick(1);
    ASSERT_FALSE(shell.frames.empty());
    const std::string path = "/tmp/shell-present-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(plat::WritePng(path, shell.frames.back()));
    plat::FrameImage back;
    ASSERT_TRUE(plat::ReadPng(path, back));
    std::remove(path.c_str());
    EXPECT_EQ(back.width, 160);
    EXPECT_EQ(back.height, 120);
    EXPECT_EQ(back.rgba[0], 255);
    EXPECT_EQ(back.rgba[1], 0);
}

TEST(Surface, MainViewListenerIsRegisteredForTheHooksItAnswersOnly)
{
    struct Listener : plat::AppearanceListener
    {
        std::vector<std::string> heard;
        unsigned implementedHooks() const override { return kViewDidDisappear | kViewWillAppear; }
        void viewWillAppear(bool) override { heard.push_back("willAppear"); }
        void viewDidAppear(bool) override { heard.push_back("didAppear"); }
        void viewDidDisappear(bool) override { heard.push_back("didDisappear"); }
    } listener;
    auto& center = plat::NotificationCenter::defaultCenter();
    const size_t observers = center.observerCount();
    AddMainViewListener(&listener);
    EXPECT_EQ(center.observerCount(), observers + 2);
    for (const char* name : {"kNuvraMainViewWillAppear", "kNuvraMainViewDidAppear", "kNuvraMainViewDidDisappear",
                             "kNuvraMainViewWillDisappear"})
        center.post(name);
    const std::vector<std::string> expected = {"willAppear", "didDisappear"};
    EXPECT_EQ(listener.heard, expected);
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
    LogCapture log;
    ASSERT_TRUE(shell.start());
    ASSERT_EQ(shell.mainSurface().context->api(), 2);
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
        EXPECT_NEAR(image.rgba[at + 0], 51, 2) << at;
        EXPECT_NEAR(image.rgba[at + 1], 102, 2) << at;
        EXPECT_NEAR(image.rgba[at + 2], 153, 2) << at;
    }
    EXPECT_FALSE(log.Contains("OpenGLES error")) << log.Text();

    // The quad drawing left the bindings and state as the engine had them.
    ContextCurrentScope scope(s.context.get());
    GLint program = -1, texture = -1, buffer = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    EXPECT_EQ(program, 0);
    EXPECT_EQ(texture, 0);
    EXPECT_EQ(buffer, 0);
    GLint attribute = -1;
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
    EXPECT_NEAR(shell.frames.back().rgba[0], 51, 5);
    EXPECT_NEAR(shell.frames.back().rgba[2], 153, 5);
    EXPECT_FALSE(log.Contains("OpenGLES error")) << log.Text();
}
