// Location and heading through the running shell: fixes, readings and
// failures from the timeline move the two statuses the way the scripts see
// them, and headings turn with the content orientation.
#include "Platform/iOS/LocationService.h"
#include "Platform/iOS/MotionSensors.h"
#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/App/TimelinePlayer.h"
#include "PlatformKit/Input/LocationManager.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

using ShellTestSupport::ShellHarness;

// The location service keeps its state outside the shell, so it is reset both before the shell
// starts and after the test; otherwise a status, fix or accuracy from one test would show up in
// the next.
class LocationService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetLocationService();
        ASSERT_TRUE(shell.start());
    }
    // The heading test switches compensation off. It is switched on again here, or later tests
    // would read unturned vectors.
    void TearDown() override
    {
        ResetLocationService();
        SetCompensatingSensors(true);
    }
    // Plays one timeline line now.
    void play(const std::string& line)
    {
        // A fresh player on a one-line timeline delivers frame 0 at once, so callers can check the
        // result on the next line. A failed ASSERT here ends this helper but not the calling test,
        // which runs on.
        plat::Timeline timeline = plat::ParseTimeline("at frame 0 " + line + "\n", "location");
        ASSERT_TRUE(timeline.ok()) << timeline.errors.front();
        plat::TimelinePlayer(shell.app(), std::move(timeline)).deliverThrough(0);
    }
    ShellHarness shell;
};

TEST_F(LocationService, StatusFollowsStartsFixesStopsAndFailures)
{
    // The first flag is for location, the second for the heading sensor, which this test leaves
    // out.
    SetLocationPlatformSupport(true, false);
    EXPECT_TRUE(IsLocationServiceEnabledByUser());
    // These are the values before any script sets one. Only the accuracy is changed below, so the
    // manager must later show 10 together with the untouched 500.
    EXPECT_EQ(GetDesiredAccuracy(), 1000.0f);
    EXPECT_EQ(GetDistanceFilter(), 500.0f);
    play("location 1 2"); // nothing is listening yet
    EXPECT_EQ(GetLocationStatus(), 0);

    SetDesiredAccuracy(10);
    StartLocationUpdates();
    plat::LocationManager& manager = GetLocationManager();
    // The statuses run 0 stopped, 1 initializing, 2 running, 3 failed. A start gives 1, and the
    // first fix moves it to 2.
    EXPECT_EQ(GetLocationStatus(), 1);
    EXPECT_EQ(manager.authorizationRequests(), 1);
    EXPECT_EQ(manager.desiredAccuracy(), 10.0);
    EXPECT_EQ(manager.distanceFilter(), 500.0);

    // Taken before the line is played, so it is a lower bound for the fix's timestamp. The minute
    // above it leaves room for a slow machine.
    const double before = plat::LocationManager::wallTime();
    // The order is latitude, longitude, altitude, horizontal accuracy, vertical accuracy. 52.5 and
    // 13.25 are exact in a float, so plain equality works below.
    play("location 52.5 13.25 34 5 8");
    EXPECT_EQ(GetLocationStatus(), 2);
    LocationRecord fix = GetLastLocation();
    EXPECT_EQ(fix.latitude, 52.5f);
    EXPECT_EQ(fix.longitude, 13.25f);
    EXPECT_EQ(fix.altitude, 34.0f);
    EXPECT_EQ(fix.horizontalAccuracy, 5.0f);
    EXPECT_EQ(fix.verticalAccuracy, 8.0f);
    EXPECT_GE(fix.timestamp, before);
    EXPECT_LE(fix.timestamp, before + 60);

    StartLocationUpdates(); // running: nothing happens
    EXPECT_EQ(manager.authorizationRequests(), 1);
    StopLocationUpdates();
    EXPECT_EQ(GetLocationStatus(), 0);
    EXPECT_FALSE(manager.updatingLocation());
    play("location 10 10");
    // Once stopped, a new position is ignored, but the last fix stays readable.
    EXPECT_EQ(GetLastLocation().latitude, 52.5f);

    // A stop before the first fix leaves the updates running.
    StartLocationUpdates();
    StopLocationUpdates();
    EXPECT_EQ(GetLocationStatus(), 1);
    EXPECT_TRUE(manager.updatingLocation());
    StartLocationUpdates(); // initializing: asks and starts again
    // The first start asked once, the start while running added nothing, and the two starts since
    // the stop added one each: 1 + 0 + 1 + 1 = 3.
    EXPECT_EQ(manager.authorizationRequests(), 3);
    play("location -33.5 151.25");
    EXPECT_EQ(GetLocationStatus(), 2);
    EXPECT_EQ(GetLastLocation().latitude, -33.5f);
    // A line with two numbers sets the altitude to 0 and does not keep the 34 of the earlier fix.
    EXPECT_EQ(GetLastLocation().altitude, 0.0f);

    play("location failure");
    EXPECT_EQ(GetLocationStatus(), 3);
    // A failure moves both statuses, even though the heading was never started here.
    EXPECT_EQ(GetHeadingStatus(), 3);
    StopLocationUpdates(); // failed: no change
    EXPECT_EQ(GetLocationStatus(), 3);
    StartLocationUpdates();
    // A failed service can be started again without a reset and goes back to initializing.
    EXPECT_EQ(GetLocationStatus(), 1);
}

TEST_F(LocationService, HeadingRunsWithTheSensorAndTurnsWithTheContent)
{
    SetCompassEnabled(true); // no heading sensor
    EXPECT_EQ(GetHeadingStatus(), 0);
    SetLocationPlatformSupport(true, true);
    SetCompassEnabled(true);
    EXPECT_EQ(GetHeadingStatus(), 1);
    // Enabling alone gives status 1. The compass counts as running once a first reading has
    // arrived.
    EXPECT_FALSE(IsCompassRunning());

    // Portrait content: the vector stays, and an invalid true heading of -1
    // still takes the remainder.
    play("heading 350 -1 10 -20 30");
    EXPECT_TRUE(IsCompassRunning());
    HeadingRecord h = GetHeadingRecord();
    EXPECT_FLOAT_EQ(h.magneticHeading, 350);
    EXPECT_FLOAT_EQ(h.trueHeading, 359);
    EXPECT_EQ(h.raw, (SensorVector3{10, -20, 30}));
    // Large enough for seconds counted from 1970, which rules out a time measured from the start
    // of the application.
    EXPECT_GT(h.timestamp, 1.0e9);

    RequestOrientation(3);
    shell.tick(1);
    // The request takes effect in the tick. Without this check a content view that had not turned
    // would look like a fault in the heading.
    ASSERT_EQ(shell.controller().nuvraView()->contentOrientation(), 3);
    play("heading 10 20 1 2 3");
    h = GetHeadingRecord();
    // Orientation 3 adds 90 degrees to both headings, 10 to 100 and 20 to 110, and turns the
    // vector (x, y, z) into (-y, x, z).
    EXPECT_FLOAT_EQ(h.magneticHeading, 100);
    EXPECT_FLOAT_EQ(h.trueHeading, 110);
    EXPECT_EQ(h.raw, (SensorVector3{-2, 1, 3}));

    SetCompensatingSensors(false);
    play("heading 10 -1 1 2 3");
    h = GetHeadingRecord();
    EXPECT_FLOAT_EQ(h.magneticHeading, 10);
    // The content is still in orientation 3, but without compensation the reading passes through
    // as it came, so the invalid -1 is not wrapped to 359.
    EXPECT_FLOAT_EQ(h.trueHeading, -1);
    EXPECT_EQ(h.raw, (SensorVector3{1, 2, 3}));

    SetCompassEnabled(false);
    EXPECT_EQ(GetHeadingStatus(), 0);
    EXPECT_FALSE(GetLocationManager().updatingHeading());
    play("heading 1 1 1 1 1");
    // The reading of 1 arrives while the compass is off, so the record still holds the earlier 10.
    EXPECT_FLOAT_EQ(GetHeadingRecord().magneticHeading, 10);
}

TEST(LocationTimeline, BadLocationAndHeadingLinesAreRejected)
{
    // A location takes two or five numbers, so three are refused, as are a latitude beyond 90 and
    // a longitude beyond 180. A heading takes exactly five.
    for (const char* line : {"location", "location 1", "location 1 2 3", "location 91 0", "location 0 181",
                             "location failure now", "location x 1", "heading 1 2 3 4", "heading 1 2 3 4 5 6"})
    {
        plat::Timeline t = plat::ParseTimeline(std::string("at frame 1 ") + line + "\n", "bad");
        EXPECT_FALSE(t.ok()) << line;
        // A bad line must leave no half-read event behind in addition to its error.
        EXPECT_TRUE(t.events.empty()) << line;
    }
}
