// Screens beside the main one: a connection made on connect, its view and
// surface made when the engine first asks, a rendering-size request honoured
// after its next present, and the entry gone on disconnect.
#include "Tests/Classes/Support/ShellHarness.h"

#include "Runtime/Core/Platform/ScriptDisplayServices.h"
#include "PlatformKit/Notifications/NotificationCenter.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

TEST(Displays, ExternalScreenIsBuiltOnDemandResizedAfterPresentAndRemoved)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.tick(1);
    shell.engine.staticCalls.clear();

    plat::Screen external(plat::Size{100, 80}, 1.0);
    auto& center = plat::NotificationCenter::defaultCenter();
    center.post(kNuvraScreenDidConnectNotification, &external);
    EXPECT_EQ(DisplayCount(), 2);
    EXPECT_TRUE(DisplayAvailable(&external));
    // The platform's screen list has only the main screen: the list handed
    // over holds the screens that are both listed and available.
    ASSERT_FALSE(shell.engine.displayLists.empty());
    EXPECT_EQ(shell.engine.displayLists.back(), 1u);
    shell.tick(1);
    EXPECT_EQ(shell.engine.staticCalls, std::vector<std::string>{"Display.FireDisplaysUpdated"});

    DisplayConnection* connection = DisplayManager::Instance().display(&external);
    EXPECT_EQ(connection->view, nullptr);
    int width = 0, height = 0;
    DisplaySystemSize(&external, &width, &height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 80);
    ASSERT_NE(connection->surface.context, nullptr);
    EXPECT_EQ(connection->surface.context->shareGroup(), shell.mainSurface().context->shareGroup());
    // The engine's back buffer is the main display's again.
    EXPECT_EQ(shell.engine.backColor, shell.mainSurface().nuvraColorBuffer);

    SetDisplayRenderingResolution(&external, 50, 40);
    EXPECT_EQ(connection->surface.targetW, 100u);
    shell.frames.clear();
    shell.tick(1);
    EXPECT_EQ(connection->surface.targetW, 50u);
    EXPECT_EQ(connection->surface.targetH, 40u);
    EXPECT_EQ(connection->requestedRenderingSize.width, 50);
    EXPECT_FALSE(connection->needRecreateSurface);
    // Main and external both presented in that tick.
    EXPECT_EQ(shell.frames.size(), 2u);

    center.post(kNuvraScreenDidDisconnectNotification, &external);
    EXPECT_EQ(DisplayCount(), 1);
    EXPECT_FALSE(DisplayAvailable(&external));
    shell.tick(1);
}

TEST(Displays, DisconnectOfAScreenWithoutSurfaceOnlyRemovesItsEntry)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    plat::Screen external(plat::Size{64, 64}, 1.0);
    auto& center = plat::NotificationCenter::defaultCenter();
    center.post(kNuvraScreenDidConnectNotification, &external);
    shell.engine.calls.clear();
    center.post(kNuvraScreenDidDisconnectNotification, &external);
    EXPECT_EQ(DisplayCount(), 1);
    EXPECT_FALSE(shell.engine.has("FinishRendering"));
}

// The scripts' displays through the running shell: the placeholder display's
// zero screen is the main display, a listed screen answers with its own
// surface, and an address the manager does not know leaves the answers as
// they were.
TEST(Displays, ScriptDisplaysReachTheirConnections)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.tick(1);
    plat::Screen external(plat::Size{100, 80}, 1.0);
    plat::NotificationCenter::defaultCenter().post(kNuvraScreenDidConnectNotification, &external);

    ScriptDisplayServices& displays = GetScriptDisplayServices();
    int width = 0, height = 0;
    displays.GetSystemSize(nullptr, width, height);
    EXPECT_EQ(width, int(shell.mainSurface().systemW));
    EXPECT_EQ(height, int(shell.mainSurface().systemH));
    void* color = nullptr;
    void* depth = nullptr;
    displays.GetRenderingBuffers(nullptr, color, depth);
    EXPECT_EQ(color, shell.mainSurface().nuvraColorBuffer);
    EXPECT_EQ(depth, shell.mainSurface().nuvraDepthBuffer);

    displays.GetSystemSize(&external, width, height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 80);

    int unknown = 0;
    width = height = -7;
    displays.GetSystemSize(&unknown, width, height);
    displays.SetRenderingResolution(&unknown, 10, 10);
    EXPECT_EQ(width, -7);
    EXPECT_EQ(height, -7);
    plat::NotificationCenter::defaultCenter().post(kNuvraScreenDidDisconnectNotification, &external);
}
