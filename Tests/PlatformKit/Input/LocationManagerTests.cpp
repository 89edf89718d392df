// The location manager's fixed position and the option that configures it.
#include "PlatformKit/App/PlatformOptions.h"
#include "PlatformKit/Input/LocationManager.h"
#include "PlatformKit/RunLoop/Clock.h"
#include "PlatformKit/RunLoop/RunLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct RecordingDelegate : plat::LocationManagerDelegate
{
    std::vector<plat::LocationFix> fixes;
    void didUpdateLocation(const plat::LocationFix* fix) override { fixes.push_back(fix ? *fix : plat::LocationFix{}); }
    void didUpdateHeading(const plat::HeadingReading&) override {}
    void didFail(const std::string&) override {}
};
} // namespace

TEST(LocationManager, FixedPositionFollowsEachStartOnTheNextPass)
{
    plat::VirtualClock clock;
    plat::RunLoop loop(&clock);
    plat::RunLoop::setMain(&loop);
    plat::LocationFix fixed;
    fixed.latitude = 52.5;
    fixed.longitude = -13.25;
    plat::LocationManager::setFixedPosition(fixed);
    {
        RecordingDelegate delegate;
        plat::LocationManager manager;
        manager.setDelegate(&delegate);
        manager.startUpdatingLocation();
        EXPECT_TRUE(delegate.fixes.empty());
        loop.runPending();
        ASSERT_EQ(delegate.fixes.size(), 1u);
        EXPECT_EQ(delegate.fixes[0].latitude, 52.5);
        EXPECT_EQ(delegate.fixes[0].longitude, -13.25);
        EXPECT_GT(delegate.fixes[0].timestamp, 1.0e9);
        // Stopped before the pass: nothing arrives.
        manager.startUpdatingLocation();
        manager.stopUpdatingLocation();
        loop.runPending();
        EXPECT_EQ(delegate.fixes.size(), 1u);
        manager.startUpdatingLocation();
    }
    loop.runPending(); // the manager is gone
    plat::LocationManager::setFixedPosition(std::nullopt);
    plat::RunLoop::setMain(nullptr);
}

TEST(PlatformOptions, LocationIsLatitudeCommaLongitudeWithinTheGlobe)
{
    plat::PlatformOptions o;
    std::string error;
    const char* good[] = {"player", "--location=-33.5,151.25"};
    ASSERT_TRUE(plat::ParsePlatformOptions(2, good, o, error)) << error;
    EXPECT_TRUE(o.hasLocation);
    EXPECT_EQ(o.latitude, -33.5);
    EXPECT_EQ(o.longitude, 151.25);
    for (const char* bad : {"91,0", "0,181", "1", "1,", ",1", "1,x", "nan,0", "1,2,3"})
    {
        const char* argv[] = {"player", "--location", bad};
        plat::PlatformOptions out;
        EXPECT_FALSE(plat::ParsePlatformOptions(3, argv, out, error)) << bad;
        EXPECT_NE(error.find("--location needs"), std::string::npos) << error;
    }
}
