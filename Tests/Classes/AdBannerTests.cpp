// Ad banners and interstitials on the running shell: banners sit where
// their layout puts them on the game view, load a local placeholder, move
// below the view while hidden and pause the player during their action;
// interstitials pause the player while they cover the main view.
#include "Classes/Nuvra/DisplayManager.h"
#include "Platform/iOS/AdBanners.h"
#include "PlatformKit/App/Device.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

class AdBanners : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shell.start());
        shell.tick(1);
    }
    void TearDown() override
    {
        plat::Device::current().setModel("iPhone", "iPhone5,2", plat::UserInterfaceIdiom::Phone);
    }
    // The game view is 320 x 480 points.
    ShellHarness shell{{320, 480}, 1.0};
};

TEST_F(AdBanners, LayoutCodesPlaceBannersAndRectangles)
{
    EXPECT_TRUE(Native_BannerTypeAvailable(0));
    EXPECT_TRUE(Native_BannerTypeAvailable(1));
    EXPECT_FALSE(Native_BannerTypeAvailable(2));

    auto banner = Native_CreateBanner(0, 1);
    ASSERT_EQ(banner->view()->superview(), shell.controller().nuvraView());
    EXPECT_FALSE(Native_BannerAdVisible(banner.get()));
    EXPECT_GT(Native_BannerPosition(banner.get()).y, 1.0); // created below the view
    Native_ShowBanner(banner.get(), true);
    EXPECT_EQ(Native_BannerPosition(banner.get()), (plat::Point{0, (480.0 - 50) / 480}));
    EXPECT_EQ(Native_BannerSize(banner.get()), (plat::Point{1, 50.0 / 480}));
    Native_LayoutBanner(banner.get(), 2); // bit 0 clear: the top, for a standard banner
    EXPECT_EQ(Native_BannerPosition(banner.get()), (plat::Point{0, 0}));
    Native_MoveBanner(banner.get(), {0.9, 0.5});
    EXPECT_EQ(banner->layout(), -1);
    EXPECT_EQ(Native_BannerPosition(banner.get()), (plat::Point{0, 0.5}));
    Native_ShowBanner(banner.get(), false);
    EXPECT_FALSE(banner->view()->hidden());
    EXPECT_GT(Native_BannerPosition(banner.get()).y, 1.0);

    struct Case
    {
        int layout;
        plat::Point topLeft;
    };
    auto rectangle = Native_CreateBanner(1, 5);
    Native_ShowBanner(rectangle.get(), true);
    for (const Case& c : {Case{5, {20, 230}}, Case{10, {10, 115}}, Case{0, {0, 0}}, Case{6, {20, 115}}})
    {
        Native_LayoutBanner(rectangle.get(), c.layout);
        const plat::Point p = Native_BannerPosition(rectangle.get());
        EXPECT_DOUBLE_EQ(p.x * 320, c.topLeft.x) << c.layout;
        EXPECT_DOUBLE_EQ(p.y * 480, c.topLeft.y) << c.layout;
    }
    // Without a parent the fractions have nothing to divide by.
    NuvraADBanner orphan(nullptr, 1);
    orphan.showBanner(true);
    EXPECT_EQ(Native_BannerPosition(&orphan), (plat::Point{}));
    EXPECT_EQ(Native_BannerSize(&orphan), (plat::Point{}));

    std::weak_ptr<plat::View> view = banner->view()->shared_from_this();
    banner.reset();
    EXPECT_TRUE(view.expired()); // released and off the game view
}

TEST_F(AdBanners, PlaceholderLoadsAndTheActionPausesThePlayer)
{
    auto banner = Native_CreateBanner(0, 1);
    EXPECT_FALSE(Native_BannerAdLoaded(banner.get()));
    shell.loop().runPending();
    ASSERT_TRUE(Native_BannerAdLoaded(banner.get()));
    EXPECT_EQ(banner->view()->image()->width, 320);
    EXPECT_EQ(banner->view()->image()->height, 50);

    Native_ShowBanner(banner.get(), true);
    banner->view()->beginAction();
    EXPECT_EQ(shell.engine.pause, 2);
    shell.loop().runPending();
    EXPECT_EQ(shell.engine.pause, 0);
}

TEST_F(AdBanners, InterstitialsOnlyOnAPadPauseWhileTheyCoverTheView)
{
    EXPECT_FALSE(Native_InterstitialAvailable());
    EXPECT_EQ(Native_CreateInterstitial(true), nullptr);
    Native_ShowInterstitial(nullptr);
    EXPECT_FALSE(Native_InterstitialAdLoaded(nullptr));

    plat::Device::current().setModel("iPad", "iPad3,4", plat::UserInterfaceIdiom::Pad);
    auto ad = Native_CreateInterstitial(true);
    ASSERT_NE(ad, nullptr);
    shell.loop().runPending();
    ASSERT_TRUE(Native_InterstitialAdLoaded(ad.get()));
    Native_ShowInterstitial(ad.get());
    EXPECT_EQ(GetInterstitialPauseState(), 2);
    EXPECT_EQ(shell.engine.pause, 2);
    EXPECT_NE(shell.controller().rootViewController()->presentedViewController(), nullptr);

    ad->view()->close(); // auto-reload: a new ad follows
    EXPECT_EQ(GetInterstitialPauseState(), 0);
    EXPECT_EQ(shell.engine.pause, 0);
    EXPECT_EQ(shell.controller().rootViewController()->presentedViewController(), nullptr);
    EXPECT_FALSE(Native_InterstitialAdLoaded(ad.get()));
    shell.loop().runPending();
    EXPECT_TRUE(Native_InterstitialAdLoaded(ad.get()));
}
