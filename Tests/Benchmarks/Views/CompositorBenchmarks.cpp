// The time the view layer's compositor adds to a frame: the same cleared
// 640 x 960 frame on a headless context, with the channel login screen up
// and without it. Run from the build folder (the SDK's pictures come from
// bundle/MarluneSDK.bundle).
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Compositor.h"
#include "PlatformKit/Views/Window.h"
#include "Sdk/Channel/UI/KTLoginViewController.h"
#include "Sdk/Channel/Views/KTBaseViewController.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace
{
constexpr int kWidth = 640, kHeight = 960;

struct Frame
{
    std::shared_ptr<plat::GLContext> context = plat::GLContext::createBest();
    GLuint framebuffer = 0, colour = 0;
    Frame()
    {
        plat::GLContext::setCurrent(context.get());
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    }
    void draw(bool overlay)
    {
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (overlay)
            plat::Compositor::drawOverFramebuffer(kWidth, kHeight);
        glFinish();
    }
};

void FrameWithoutTheScreen(benchmark::State& state)
{
    Frame frame;
    for (auto _ : state)
        frame.draw(false);
}

void FrameWithTheLoginScreen(benchmark::State& state)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::RunLoop::setMain(&loop);
    plat::Bundle::mainBundle().open("bundle");
    Frame frame;
    plat::Window window(plat::Rect(0, 0, 320, 480));
    auto host = std::make_shared<KTBaseViewController>();
    host->loadViewIfNeeded();
    window.setRootViewController(host);
    host->presentViewController(KTBaseViewController::navigationViewControllerWithRoot(std::make_shared<KTLoginViewController>()),
                                false, nullptr);
    frame.draw(true); // pictures and texts uploaded once
    for (auto _ : state)
        frame.draw(true);
    plat::Compositor::releaseResources();
    plat::RunLoop::setMain(nullptr);
}
} // namespace

BENCHMARK(FrameWithoutTheScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWithTheLoginScreen)->Unit(benchmark::kMicrosecond);
