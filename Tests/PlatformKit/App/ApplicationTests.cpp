// The application object: delegate calls and states of the life cycle,
// touches cancelled on resign, and nothing delivered after termination.
#include "PlatformKit/App/Application.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "PlatformKit/Views/Window.h"

#include "Tests/PlatformKit/Support/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ApplicationTests
{
// Drives an application object by hand on a virtual clock and records what reaches its delegate
// and its key window's view. The delegate writes each call with the application's state at that
// moment, which pins both the order of calls and whether the state changes before or after them.
// The view writes the phases of its touches, which shows that resigning cancels the ones in
// progress.
class Delegate : public plat::ApplicationDelegate
{
public:
    // The application takes over the delegate, so the delegate writes to a vector owned by the
    // test. That vector is declared before the application and so outlives it.
    explicit Delegate(std::vector<std::string>& log) : m_Log(log) {}
    bool didFinishLaunching(plat::Application&, const plat::Value& o) override
    {
        m_Log.push_back("launch " + o["url"].asString());
        return true;
    }
    void didBecomeActive(plat::Application& a) override { note("active", a); }
    void willResignActive(plat::Application& a) override { note("resign", a); }
    void didEnterBackground(plat::Application& a) override { note("background", a); }
    void willEnterForeground(plat::Application& a) override { note("foreground", a); }
    void willTerminate(plat::Application& a) override { note("terminate", a); }

private:
    void note(const char* what, plat::Application& app)
    {
        const char* state = app.state() == plat::ApplicationState::Active ? "A" : app.state() == plat::ApplicationState::Inactive ? "I" : "B";
        m_Log.push_back(std::string(what) + " " + state);
    }
    std::vector<std::string>& m_Log;
};

// Keeps only the phases, in the order they arrive.
class TouchLog : public plat::View
{
public:
    using plat::View::View;
    std::vector<std::string> phases;
    void touchesBegan(const plat::TouchSet&, const plat::TouchEvent&) override { phases.push_back("began"); }
    void touchesCancelled(const plat::TouchSet&, const plat::TouchEvent&) override { phases.push_back("cancelled"); }
};
} // namespace ApplicationTests

TEST(Application, LifeCycleCallsTheDelegateWithTheStateAtEachCall)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    std::vector<std::string> log;
    plat::Application app(loop, std::make_unique<ApplicationTests::Delegate>(log));
    EXPECT_EQ(plat::Application::shared(), &app);
    plat::Value options;
    options.set("url", "nuvra://x");
    EXPECT_TRUE(app.launch(options));
    // The second launch still reports success, but the log below holds a single "launch" line.
    EXPECT_TRUE(app.launch()); // once only
    app.activate();
    app.activate(); // repeated activations reach the delegate each time
    app.resign();
    app.enterBackground();
    app.enterForeground();
    app.activate();
    app.terminate();
    app.terminate();
    app.activate(); // after termination nothing is delivered
    // "resign A" and "foreground B" show the old state still in force during a "will" call, while
    // "active A" and "background B" show the new one already set.
    EXPECT_EQ(log, (std::vector<std::string>{"launch nuvra://x", "active A", "active A", "resign A", "background B", "foreground B", "active A",
                                             "terminate A"}));
    EXPECT_TRUE(app.terminated());
}

TEST(Application, ResignCancelsTheKeyWindowsTouchesFirst)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    std::vector<std::string> log;
    plat::Application app(loop, std::make_unique<ApplicationTests::Delegate>(log));
    auto window = std::make_shared<plat::Window>(plat::Rect(0, 0, 320, 480));
    auto view = std::make_shared<ApplicationTests::TouchLog>(plat::Rect(0, 0, 320, 480));
    window->addSubview(view);
    // Without a key window the touch is dropped, not kept for later. That is why touch 1 can begin
    // afresh below.
    app.sendTouches({plat::TouchInput{1, plat::TouchPhase::Began, {5, 5}, 0, 1}}); // no key window yet
    EXPECT_TRUE(view->phases.empty());
    window->makeKeyAndVisible();
    EXPECT_TRUE(window->isKeyWindow());
    app.sendTouches({plat::TouchInput{1, plat::TouchPhase::Began, {5, 5}, 0, 1}});
    app.resign();
    EXPECT_EQ(view->phases, (std::vector<std::string>{"began", "cancelled"}));
    // The window has let go of the touch as well, so nothing is left over for the next activation.
    EXPECT_EQ(window->trackedTouchCount(), 0u);
    // The test held the owning reference, and the application's key window becomes null with it:
    // the application does not keep the window alive.
    window.reset(); // a closed window is no longer the key window
    EXPECT_EQ(app.keyWindow(), nullptr);
}
