// Latched platform events: one managed call per event per frame, in a fixed
// order.
#include "Tests/Classes/Support/ShellHarness.h"

#include "Platform/iOS/DeferredScriptEvents.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

TEST(DeferredEvents, RepeatedReportsGiveOneCallInTableOrder)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.tick(1);
    shell.engine.staticCalls.clear();
    NotifyBannerLoaded();
    NotifyInterstitialLoaded();
    NotifyBannerLoaded();
    NotifyBannerClicked();
    NotifyBannerLoaded();
    NotifyDisplaysUpdated();
    shell.tick(1);
    const std::vector<std::string> expected = {"Display.FireDisplaysUpdated", "ADBannerView.FireBannerWasClicked",
                                               "ADBannerView.FireBannerWasLoaded",
                                               "ADInterstitialAd.FireInterstitialWasLoaded"};
    EXPECT_EQ(shell.engine.staticCalls, expected);
    shell.tick(1);
    EXPECT_EQ(shell.engine.staticCalls.size(), 4u);
}

TEST(DeferredEvents, ReportMadeByItsOwnMethodIsFoldedIn)
{
    ShellHarness shell;
    shell.engine.onStaticCall = [](const std::string&) { NotifyBannerLoaded(); };
    ASSERT_TRUE(shell.start());
    shell.tick(1);
    shell.engine.staticCalls.clear();
    NotifyBannerLoaded();
    shell.tick(2);
    EXPECT_EQ(shell.engine.staticCalls, std::vector<std::string>{"ADBannerView.FireBannerWasLoaded"});
}

TEST(DeferredEvents, TheStartHandsTheDisplayListOverOnce)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    shell.tick(2);
    EXPECT_EQ(shell.engine.staticCalls, std::vector<std::string>{"Display.FireDisplaysUpdated"});
}
