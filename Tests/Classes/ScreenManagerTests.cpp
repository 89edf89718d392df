// The screen state and screen manager: orientation correction of reported
// surfaces, requests fitted to the orientation, sleep time-out, the default
// controller's rotation answers and the status-bar keys of the bundle.
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/ScreenManagerIPhone.h"
#include "PlatformKit/Bundle/Bundle.h"
#include "PlatformKit/Bundle/PropertyList.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "Tests/Classes/Support/ShellHarness.h"
#include "Tests/PlatformKit/Support/PlatformTestSupport.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

struct FreshScreen : ::testing::Test
{
    void SetUp() override { GetScreenState() = IPhoneScreenState(); }
    void TearDown() override { GetScreenState() = IPhoneScreenState(); }
    ScreenManagerIPhone& manager = ScreenManagerIPhone::Get();
};

struct ReportCase
{
    int width, height, reported, expected;
};
class ReportedOrientation : public FreshScreen, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(ReportedOrientation, IsCorrectedToTheSurfaceShape)
{
    const ReportCase c = GetParam();
    UpdateSystemResolution(c.width, c.height, c.reported);
    EXPECT_EQ(manager.GetScreenOrientation(), c.expected);
    EXPECT_EQ(GetScreenState().systemW, c.width);
    EXPECT_EQ(manager.GetWidth(), c.width); // nothing requested: the system size
    EXPECT_EQ(manager.GetHeight(), c.height);
}
INSTANTIATE_TEST_SUITE_P(Screen, ReportedOrientation,
                         ::testing::Values(ReportCase{1024, 768, 1, 3}, ReportCase{1024, 768, 2, 4},
                                           ReportCase{768, 1024, 3, 2}, ReportCase{768, 1024, 4, 1},
                                           ReportCase{768, 1024, 1, 1}, ReportCase{1024, 768, 3, 3},
                                           ReportCase{500, 500, 2, 2}));

TEST_F(FreshScreen, ResolutionRequestFollowsTheRequestedOrCurrentOrientation)
{
    manager.RequestOrientation(1);
    manager.RequestResolution(1024, 768, true, -1);
    EXPECT_EQ(GetScreenState().requestedW, 768);
    EXPECT_EQ(GetScreenState().requestedH, 1024);
    // The current size changes only once the surface is rebuilt.
    EXPECT_EQ(manager.GetWidth(), 0);

    UpdateSystemResolution(1024, 768, 3); // current orientation landscape
    manager.RequestOrientation(5);
    manager.RequestResolution(768, 1024, true, -1);
    EXPECT_EQ(GetScreenState().requestedW, 1024);
    EXPECT_EQ(GetScreenState().requestedH, 768);
}

TEST_F(FreshScreen, OrientationRequestTurnsARequestedSizeExceptForAutoRotation)
{
    manager.RequestOrientation(1);
    manager.RequestResolution(640, 960, true, -1);
    manager.RequestOrientation(3);
    EXPECT_EQ(GetScreenState().requestedW, 960);
    EXPECT_EQ(GetScreenState().requestedH, 640);
    manager.RequestOrientation(5);
    EXPECT_EQ(GetScreenState().requestedW, 960);
    EXPECT_EQ(GetRequestedOrientation(), 5);
    // Values outside 1-5 are stored and never swap.
    manager.RequestOrientation(9);
    EXPECT_EQ(GetScreenState().requestedW, 960);
    EXPECT_EQ(DefaultSupportedInterfaceOrientations(), 2u);
}

TEST_F(FreshScreen, ARequestBelowOneInADimensionFollowsTheSystemSize)
{
    manager.RequestOrientation(1);
    manager.RequestResolution(0, 0, true, -1);
    EXPECT_EQ(GetScreenState().requestedW, 0);
    UpdateSystemResolution(640, 960, 1);
    EXPECT_EQ(manager.GetWidth(), 640);
    EXPECT_EQ(manager.GetHeight(), 960);
    // A request in one dimension only: the other follows the system.
    manager.RequestResolution(320, -1, true, -1);
    UpdateSystemResolution(640, 960, 1);
    EXPECT_EQ(manager.GetWidth(), 320);
    EXPECT_EQ(manager.GetHeight(), 960);

    int w = 0, h = 0, rate = 0;
    manager.GetCurrentResolution(w, h, rate);
    EXPECT_EQ(rate, 60);
    EXPECT_TRUE(manager.SetResolutionImmediate(1, 2, false, 30));
    EXPECT_EQ(manager.GetWidth(), 320);
}

TEST_F(FreshScreen, SetScreenOrientationOnlyPrintsItsWarning)
{
    LogCapture log;
    UpdateSystemResolution(640, 960, 1);
    manager.SetScreenOrientation(3);
    EXPECT_NE(log.Text().find("DO NOT CALL ScreenManagerIPhone::SetScreenOrientation\n"), std::string::npos);
    EXPECT_EQ(manager.GetScreenOrientation(), 1);
    EXPECT_EQ(GetRequestedOrientation(), 0);
}

TEST_F(FreshScreen, AutoRotationAnswersTheUnionOfTheAllowedOrientations)
{
    manager.RequestOrientation(5);
    GetScreenState().autorotationMask = 4 | 8;
    EXPECT_EQ(DefaultSupportedInterfaceOrientations(), 24u);
    EXPECT_TRUE(DefaultShouldAutorotateTo(3));
    EXPECT_FALSE(DefaultShouldAutorotateTo(1));
    // Every bit cleared by the scripts: portrait rather than an empty mask.
    GetScreenState().autorotationMask = 0;
    EXPECT_EQ(DefaultSupportedInterfaceOrientations(), 2u);
    // A fixed request answers its own mask and only its orientation.
    manager.RequestOrientation(4);
    EXPECT_EQ(DefaultSupportedInterfaceOrientations(), 16u);
    EXPECT_TRUE(DefaultShouldAutorotateTo(4));
    EXPECT_FALSE(DefaultShouldAutorotateTo(3));
}

TEST(ScreenSleep, TimeoutReadsFifteenUnlessTheIdleTimerIsDisabled)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    ScreenManagerIPhone& manager = ScreenManagerIPhone::Get();
    manager.SetSleepTimeout(30);
    EXPECT_EQ(manager.GetSleepTimeout(), 15);
    manager.SetSleepTimeout(-1);
    EXPECT_EQ(manager.GetSleepTimeout(), -1);
    EXPECT_TRUE(plat::Application::shared()->idleTimerDisabled());
}

TEST(StatusBar, AnswersComeFromTheInformationListOnce)
{
    PlatformTestSupport::TempFolder bundle;
    const auto openWith = [&](plat::Value info) {
        ASSERT_TRUE(plat::WritePropertyListFile(bundle / "Info.plist", info));
        ASSERT_TRUE(plat::Bundle::mainBundle().open(bundle.path()));
        ResetStatusBarCache();
    };
    openWith(plat::Value(plat::Value::Dictionary{}));
    EXPECT_TRUE(PrefersStatusBarHidden());
    EXPECT_EQ(PreferredStatusBarStyle(), 0);

    openWith(plat::Value(plat::Value::Dictionary{{"UIStatusBarHidden", plat::Value(false)},
                                                 {"UIStatusBarStyle", plat::Value("UIStatusBarStyleBlackTranslucent")}}));
    EXPECT_FALSE(PrefersStatusBarHidden());
    EXPECT_EQ(PreferredStatusBarStyle(), 1);
    // Cached: a later change of the list is not seen.
    ASSERT_TRUE(plat::WritePropertyListFile(bundle / "Info.plist", plat::Value(plat::Value::Dictionary{})));
    ASSERT_TRUE(plat::Bundle::mainBundle().open(bundle.path()));
    EXPECT_FALSE(PrefersStatusBarHidden());

    openWith(plat::Value(plat::Value::Dictionary{{"UIStatusBarStyle", plat::Value("UIStatusBarStyleLightContent")}}));
    EXPECT_EQ(PreferredStatusBarStyle(), 0);
    ResetStatusBarCache();
}

TEST(RootController, DeviceRotationDuringAutoRotationTurnsTheGameViewAndAppearanceIsPosted)
{
    ShellHarness shell;
    shell.engine.settings.defaultScreenOrientation = 4; // auto-rotation
    ASSERT_TRUE(shell.start());
    shell.tick(2);
    EXPECT_EQ(GetRequestedOrientation(), 5);
    shell.app().setDeviceOrientation(4);
    shell.tick(1);
    EXPECT_EQ(shell.controller().nuvraView()->contentOrientation(), 4);
    EXPECT_EQ(shell.controller().rootViewController()->interfaceOrientation(), 4);

    std::vector<std::pair<std::string, const void*>> posted;
    auto& center = plat::NotificationCenter::defaultCenter();
    for (const char* name : {"kNuvraMainViewWillAppear", "kNuvraMainViewDidAppear", "kNuvraMainViewWillDisappear",
                             "kNuvraMainViewDidDisappear"})
        center.addObserver(&posted, name, nullptr,
                           [&posted](const plat::Notification& n) { posted.emplace_back(n.name, n.object); });
    plat::ViewController* root = shell.controller().rootViewController();
    root->presentViewController(std::make_shared<plat::ViewController>());
    root->dismissViewController();
    center.removeObserver(&posted);
    const std::vector<std::string> expected = {"kNuvraMainViewWillDisappear", "kNuvraMainViewDidDisappear",
                                               "kNuvraMainViewWillAppear", "kNuvraMainViewDidAppear"};
    ASSERT_EQ(posted.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(posted[i].first, expected[i]);
        EXPECT_EQ(posted[i].second, root);
    }
}

// The engine has one screen manager, this one: the size the cameras' window
// gets is the size scripts read, and allowing an orientation reaches the
// mask the shell reads.
TEST_F(FreshScreen, TheEnginesManagerIsThePlatformsOwn)
{
    EXPECT_EQ(GetScreenManagerPtr(), static_cast<ScreenManager*>(&manager));
    GetScreenManagerPtr()->SetScreenSize(320.4f, 479.6f);
    EXPECT_EQ(manager.GetWidth(), 320);
    EXPECT_EQ(manager.GetHeight(), 480);
    EXPECT_EQ(GetScreenState().currentW, 320);
    EXPECT_EQ(manager.GetCurrentResolution().refreshRate, 60);

    GetScreenManagerPtr()->SetIsOrientationEnabled(kAllowLandscapeLeft, true);
    EXPECT_TRUE(IsAutorotationAllowed(4));
    EXPECT_EQ(manager.GetAllowedOrientations(), int(kAllowLandscapeLeft));
    manager.SetAllowedOrientation(3, false);
    EXPECT_FALSE(IsAutorotationAllowed(4));
    EXPECT_EQ(manager.GetAllowedOrientations(), 0);
}
