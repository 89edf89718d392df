// The least a shell builds at launch, for the whole-run tests and the window
// probe: a key window showing one GL view through a root controller, a GL
// context with the view's system framebuffer, and a display link on the
// main run loop calling the caller's tick.
#pragma once

#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/GLView.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/ViewController.h"
#include "PlatformKit/Views/Window.h"
#include "Tests/PlatformKit/Support/SystemFramebuffer.h"

#include <functional>
#include <memory>

namespace PlatformTestSupport
{
struct TestShell
{
    std::shared_ptr<plat::Window> window;
    std::shared_ptr<plat::GLView> view;
    std::shared_ptr<plat::GLContext> context;
    SystemFramebuffer surface;
    std::unique_ptr<plat::DisplayLink> link;

    // `glView` is sized to the main screen; its content scale is kept.
    // Answers false when the context or the framebuffer cannot be made.
    bool start(std::shared_ptr<plat::GLView> glView, std::function<void(plat::DisplayLink&)> tick)
    {
        plat::Rect bounds = plat::Screen::mainScreen().bounds();
        window = std::make_shared<plat::Window>(bounds);
        view = std::move(glView);
        view->setFrame(bounds);
        auto controller = std::make_shared<plat::ViewController>();
        controller->setView(view);
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        context = plat::GLContext::createBest();
        if (!context || !plat::GLContext::setCurrent(context.get()) || !surface.build(*context, view->layer()))
            return false;
        link = std::make_unique<plat::DisplayLink>(std::move(tick));
        link->addToRunLoop(*plat::RunLoop::main());
        return true;
    }

    // Clears the view's framebuffer to a colour and presents it.
    bool present(float r, float g, float b)
    {
        plat::GLContext::setCurrent(context.get());
        return surface.clearAndPresent(*context, r, g, b);
    }

    ~TestShell()
    {
        link.reset();
        if (context && plat::GLContext::setCurrent(context.get()))
        {
            surface.destroy();
            plat::GLContext::setCurrent(nullptr);
        }
    }
};
} // namespace PlatformTestSupport
