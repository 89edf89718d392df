// Render plug-in delegates on the running shell: the main surface once
// graphics exist, recreations, orientation changes and resolved frames reach
// the delegate only for the events it implements, and the life-cycle
// notifications reach the ones registered by the surface's arrival.
#include "Classes/Nuvra/DisplayManager.h"
#include "Classes/Nuvra/GlesHelper.h"
#include "Classes/PluginBase/RenderPluginDelegate.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ShellTestSupport::ShellHarness;

namespace
{
// Records every call; implements the events and hooks it is told to.
class Recorder : public RenderPluginDelegate
{
public:
    Recorder(unsigned events, unsigned hooks, bool registers = true) : m_Events(events), m_Hooks(hooks), m_Registers(registers) {}
    unsigned implementedRenderEvents() const override { return m_Events; }
    unsigned implementedLifeCycleHooks() const override { return m_Hooks; }
    void mainDisplayInited(NuvraRenderingSurface* surface) override
    {
        calls.push_back("inited");
        if (m_Registers)
            RenderPluginDelegate::mainDisplayInited(surface);
    }
    void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* p) override
    {
        calls.push_back("before " + std::to_string(p->renderW));
    }
    void onAfterMainDisplaySurfaceRecreate() override { calls.push_back("after"); }
    void onOrientationChange(int o) override { calls.push_back("orientation " + std::to_string(o)); }
    void onFrameResolved() override { ++frames; }
    void willResignActive(const plat::Notification&) override { calls.push_back("resign"); }
    void didBecomeActive(const plat::Notification&) override { calls.push_back("active"); }

    std::vector<std::string> calls;
    int frames = 0;

private:
    unsigned m_Events, m_Hooks;
    bool m_Registers;
};

constexpr unsigned kAllEvents = RenderPluginDelegate::kBeforeMainDisplaySurfaceRecreate |
                                RenderPluginDelegate::kAfterMainDisplaySurfaceRecreate |
                                RenderPluginDelegate::kOrientationChange | RenderPluginDelegate::kFrameResolved;
constexpr unsigned kResignAndActive = LifeCycleListener::kWillResignActive | LifeCycleListener::kDidBecomeActive;

size_t Count(const std::vector<std::string>& calls, const std::string& prefix)
{
    size_t n = 0;
    for (const auto& c : calls)
        n += c.rfind(prefix, 0) == 0;
    return n;
}
} // namespace

TEST(RenderPluginDelegates, EventsReachADelegateForWhatItImplements)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.launch());
    auto full = std::make_shared<Recorder>(kAllEvents, kResignAndActive);
    shell.controller().setRenderDelegate(full);
    shell.activate();
    shell.tick(2);
    ASSERT_FALSE(full->calls.empty());
    EXPECT_EQ(full->calls.front(), "inited");
    EXPECT_EQ(full->mainDisplaySurface(), &shell.mainSurface());
    EXPECT_GE(Count(full->calls, "before "), 1u);
    EXPECT_EQ(Count(full->calls, "before "), Count(full->calls, "after"));
    EXPECT_GE(full->frames, 2);

    full->calls.clear();
    RequestOrientation(3);
    shell.tick(1);
    EXPECT_EQ(Count(full->calls, "orientation 3"), 1u) << testing::PrintToString(full->calls);
    // Registered through the surface's arrival: the application's
    // notifications follow; memory warnings are not among them.
    full->calls.clear();
    shell.resign();
    shell.activate();
    EXPECT_EQ(full->calls, (std::vector<std::string>{"resign", "active"}));

    // Only the required event: nothing optional is sent.
    auto bare = std::make_shared<Recorder>(0, 0);
    shell.controller().setRenderDelegate(bare);
    RequestOrientation(1);
    shell.tick(2);
    EXPECT_TRUE(bare->calls.empty());
    EXPECT_EQ(bare->frames, 0);
}

TEST(RenderPluginDelegates, TheArrayHandsEventsOnInOrder)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.launch());
    auto first = std::make_shared<Recorder>(RenderPluginDelegate::kFrameResolved, kResignAndActive);
    auto quiet = std::make_shared<Recorder>(0, kResignAndActive, false); // never registers itself
    auto last = std::make_shared<Recorder>(kAllEvents, 0);
    auto array = std::make_shared<RenderPluginArrayDelegate>();
    array->setDelegateArray({first, quiet, last});
    shell.controller().setRenderDelegate(array);
    shell.activate();
    shell.tick(2);
    EXPECT_EQ(array->mainDisplaySurface(), &shell.mainSurface());
    EXPECT_EQ(first->mainDisplaySurface(), &shell.mainSurface());
    EXPECT_EQ(quiet->mainDisplaySurface(), nullptr);
    EXPECT_EQ(first->calls, (std::vector<std::string>{"inited"}));
    EXPECT_EQ(quiet->calls, (std::vector<std::string>{"inited"}));
    EXPECT_GE(first->frames, 2);
    EXPECT_EQ(quiet->frames, 0);
    EXPECT_EQ(last->frames, first->frames);
    EXPECT_GE(Count(last->calls, "before "), 1u);
    array->onOrientationChange(4);
    EXPECT_EQ(last->calls.back(), "orientation 4");
    EXPECT_EQ(Count(first->calls, "orientation"), 0u);

    first->calls.clear();
    quiet->calls.clear();
    shell.resign();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"resign"}));
    EXPECT_TRUE(quiet->calls.empty());

    // An empty array: only the array itself keeps the surface.
    auto empty = std::make_shared<RenderPluginArrayDelegate>();
    const size_t before = plat::NotificationCenter::defaultCenter().observerCount();
    empty->mainDisplayInited(&shell.mainSurface());
    EXPECT_EQ(empty->mainDisplaySurface(), &shell.mainSurface());
    EXPECT_EQ(plat::NotificationCenter::defaultCenter().observerCount(), before);
    empty->onFrameResolved();
}
