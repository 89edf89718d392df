// Drives the application shell headless: a virtual-clock run loop, the
// shared application with the shell's delegate and a recording engine behind
// the player interface. launch, activate, resign, tick(n) display-link ticks,
// touches through the key window, and presented frames.
#pragma once

#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/NuvraAppController.h"
#include "Classes/ShellState.h"
#include "Classes/UI/Keyboard.h"
#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/DisplayLink/DisplayLink.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/Input/TouchInjector.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Screen.h"
#include "PlatformKit/Views/Window.h"
#include "Tests/Classes/Support/RecordingEngine.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace ShellTestSupport
{
inline std::vector<int>& ExitStatuses()
{
    static std::vector<int> statuses;
    return statuses;
}

class ShellHarness
{
public:
    RecordingEngine engine;

    // A small main screen keeps the surfaces cheap.
    explicit ShellHarness(plat::Size screenPoints = {160, 120}, double scale = 1.0)
    {
        plat::Screen::mainScreen().configure(screenPoints, scale);
        GetScreenState() = IPhoneScreenState();
        plat::RunLoop::setMain(&m_Loop);
        SetPlayerEngine(&engine);
        ExitStatuses().clear();
        SetShellExitHandler([](int status) { ExitStatuses().push_back(status); });
        RegisterShellServicesIOS();
        m_PresentObserver = plat::GLContext::addPresentObserver([this](const plat::FrameImage& image) {
            frames.push_back(image);
        });
    }

    ~ShellHarness()
    {
        KeyboardDelegate::Destroy();
        m_Injector.reset();
        m_App.reset();
        plat::GLContext::setCurrent(nullptr);
        plat::GLContext::removePresentObserver(m_PresentObserver);
        UnregisterShellServicesIOS();
        SetShellExitHandler(nullptr);
        SetPlayerEngine(nullptr);
        plat::RunLoop::setMain(nullptr);
    }

    ShellHarness(const ShellHarness&) = delete;
    ShellHarness& operator=(const ShellHarness&) = delete;

    // Presented frames, read back.
    std::vector<plat::FrameImage> frames;

    bool launch()
    {
        m_App = std::make_unique<plat::Application>(m_Loop, std::make_unique<NuvraAppController>("/nonexistent-bundle"));
        return m_App->launch();
    }
    // Activation, then the run-loop pass on which a first start runs.
    void activate()
    {
        m_App->activate();
        m_Loop.runPending();
    }
    void resign() { m_App->resign(); }
    void terminate() { m_App->terminate(); }

    // Runs the loop until the display link has ticked n more times.
    void tick(int n)
    {
        plat::DisplayLink* link = controller().displayLink();
        if (link == nullptr)
            return;
        const uint64_t target = link->frameCount() + static_cast<uint64_t>(n);
        const double timeout = n * link->duration() + 1.0;
        m_Loop.runUntil([&] { return link->frameCount() >= target; }, timeout);
    }
    // Ticks until the condition holds, sleeping a little between ticks so
    // that work on other threads (transfers, servers) gets on; false after
    // `seconds` of real time.
    template <class Condition>
    bool tickUntil(Condition condition, double seconds = 20)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            tick(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Launch, activate and start: the shell runs frames from here on.
    bool start()
    {
        if (!launch())
            return false;
        activate();
        return GetShellState().started;
    }

    NuvraAppController& controller() { return *static_cast<NuvraAppController*>(m_App->delegate()); }
    plat::Application& app() { return *m_App; }
    plat::RunLoop& loop() { return m_Loop; }
    NuvraRenderingSurface& mainSurface() { return controller().mainDisplay()->surface; }
    plat::TouchInjector& touches()
    {
        if (!m_Injector)
            m_Injector = std::make_unique<plat::TouchInjector>(*controller().window());
        return *m_Injector;
    }
    const std::vector<int>& exits() const { return ExitStatuses(); }

private:
    plat::VirtualClock m_Clock;
    plat::RunLoop m_Loop{&m_Clock};
    std::unique_ptr<plat::Application> m_App;
    std::unique_ptr<plat::TouchInjector> m_Injector;
    uint64_t m_PresentObserver = 0;
};
} // namespace ShellTestSupport
