// Motion sensors and game pads through the running shell: acceleration
// events per input frame from the timeline, per-frame gyroscope values,
// orientation compensation, update intervals and the pad mapping.
#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/SensorState.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/App/TimelinePlayer.h"
#include "PlatformKit/Input/GameControllers.h"
#include "PlatformKit/Input/MotionManager.h"
#include "Tests/Classes/Support/ShellHarness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

using ShellTestSupport::ShellHarness;

// The orientations are 1 to 4, and z stays as it is in each of them. Orientation 2 negates x and
// y, 3 gives (-y, x) and 4 gives (y, -x), so 3 and 4 undo each other.
TEST(SensorCompensation, VectorsAndAttitudeTurnWithTheContentOrientation)
{
    // Three different sizes, so a swapped axis shows up as clearly as a wrong sign.
    const SensorVector3 v{1, 2, 3};
    EXPECT_EQ(CompensateVector(v, 1), v);
    EXPECT_EQ(CompensateVector(v, 2), (SensorVector3{-1, -2, 3}));
    EXPECT_EQ(CompensateVector(v, 3), (SensorVector3{-2, 1, 3}));
    EXPECT_EQ(CompensateVector(v, 4), (SensorVector3{2, -1, 3}));
    // An orientation outside 1 to 4 leaves the vector unturned.
    EXPECT_EQ(CompensateVector(v, 9), v);
    // The identity attitude becomes the rotation itself.
    const SensorQuaternion identity;
    EXPECT_EQ(CompensateAttitude(identity, 2), (SensorQuaternion{0, 0, 1, 0}));
    // 0.70710677 is the sine and cosine of 45 degrees, half of the quarter turn. A quaternion and
    // its negative mean the same rotation, but the comparison goes by component, so the negative w
    // is part of what is expected.
    EXPECT_EQ(CompensateAttitude(identity, 3), (SensorQuaternion{0, 0, 0.70710677f, -0.70710677f}));
    EXPECT_EQ(CompensateAttitude(identity, 4), (SensorQuaternion{0, 0, -0.70710677f, -0.70710677f}));
    EXPECT_EQ(CompensateAttitude(SensorQuaternion{0.1f, 0.2f, 0.3f, 0.9f}, 1), (SensorQuaternion{0.1f, 0.2f, 0.3f, 0.9f}));
    // q * R with R on the right: (x=1) * (z=1) is -y.
    EXPECT_EQ(CompensateAttitude(SensorQuaternion{1, 0, 0, 0}, 2), (SensorQuaternion{0, -1, 0, 0}));
}

TEST(SensorState, EventsOfAFinishedFrameAreDroppedAndTheFirstHasNoDelta)
{
    // The event list is shared by the whole process. An event left from another test would change
    // the count and give the first event here a delta.
    ResetAccelerationState();
    AddAccelerationEvent({0, 0, -1}, 10.0);
    AddAccelerationEvent({0, 1, 0}, 10.25);
    ASSERT_EQ(GetAccelerationEventCount(), 2);
    AccelerationEvent e;
    ASSERT_TRUE(GetAccelerationEvent(0, e));
    EXPECT_EQ(e.deltaTime, 0.0f);
    ASSERT_TRUE(GetAccelerationEvent(1, e));
    // The delta is the difference of the two timestamps, 10.25 - 10.0.
    EXPECT_FLOAT_EQ(e.deltaTime, 0.25f);
    EXPECT_FALSE(GetAccelerationEvent(2, e));
    EXPECT_FALSE(GetAccelerationEvent(-1, e));
    // The current acceleration is that of the newest event, whatever index was read last.
    EXPECT_EQ(GetAcceleration(), (SensorVector3{0, 1, 0}));
    AdvanceTouchPhases(); // the input frame ends
    AddAccelerationEvent({1, 0, 0}, 10.5);
    // If the two events of the ended frame were still held, this would be 3.
    EXPECT_EQ(GetAccelerationEventCount(), 1);
    ResetAccelerationState();
    // A reset clears the last vector as well as the events.
    EXPECT_EQ(GetAcceleration(), (SensorVector3{}));
}

// Sensor availability, the build flag, compensation and the pad source are global settings, so
// they are set up around each test and put back afterwards.
class MotionSensors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Availability and the build flag must be set before the shell starts, because starting
        // the sensors is part of its start-up.
        plat::MotionManager::setAvailability(true, true, true);
        SetGyroscopeBuildFlag(true);
        ASSERT_TRUE(shell.start()); // graphics start-up starts the sensors
    }
    // Pad sources capture locals of the test body by reference, so the source must be removed
    // before anything polls the pads again.
    void TearDown() override
    {
        SetGyroscopeBuildFlag(false);
        SetCompensatingSensors(true);
        plat::MotionManager::setAvailability(false, false, false);
        plat::GameControllers::setSource(nullptr);
    }
    // Polls for something another thread brings about. The condition is asked once more at the
    // end, so a result that arrives right at the limit still counts, and a hang ends in false.
    template <class Condition>
    bool waitFor(Condition condition)
    {
        // The limit: only a hang reaches it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return condition();
    }
    ShellHarness shell;
};

TEST_F(MotionSensors, TimelineSamplesReachTheScriptsState)
{
    EXPECT_TRUE(IsGyroscopeAvailable());
    EXPECT_TRUE(IsGyroscopeEnabled());
    plat::TimelinePlayer player(shell.app(), plat::ParseTimeline("at frame 1 accelerate 0 -1 0\n"
                                                                 "at frame 1 accelerate 0.5 -0.5 0\n"
                                                                 "at frame 1 gyro 0.25 0 1\n"
                                                                 "at frame 1 attitude 0 0 0 1\n",
                                                                 "sensors"));
    // The player delivers the samples of frame 1, but accelerations reach the script's state on
    // another thread. Both must have arrived before the vector is read, or it could still be that
    // of the first sample.
    player.deliverThrough(1);
    ASSERT_TRUE(waitFor([] { return GetAccelerationEventCount() == 2; })); // from the sensor queue
    EXPECT_EQ(GetAcceleration(), (SensorVector3{0.5f, -0.5f, 0}));
    // The gyroscope values are checked after a tick because they are taken over once per frame.
    shell.tick(1);
    // The view shows portrait content: nothing turns.
    EXPECT_EQ(GetGyroRotationRate(), (SensorVector3{0.25f, 0, 1}));
    EXPECT_EQ(GetGyroAttitude(), (SensorQuaternion{0, 0, 0, 1}));
}

TEST_F(MotionSensors, UpdateIntervalIsClampedAndStopLeavesTheAccelerometer)
{
    // The interval is kept between 1/60 of a second and one second: 0.001 is raised to 0.016666668
    // and 5 is lowered to 1.
    SetGyroscopeUpdateInterval(0.001f);
    EXPECT_FLOAT_EQ(GetGyroscopeUpdateInterval(), 0.016666668f);
    SetGyroscopeUpdateInterval(5.0f);
    EXPECT_FLOAT_EQ(GetGyroscopeUpdateInterval(), 1.0f);
    SetGyroscopeEnabled(0);
    EXPECT_FALSE(IsGyroscopeEnabled());
    SetGyroscopeEnabled(1);
    EXPECT_TRUE(IsGyroscopeEnabled());
    StopGyroscope();
    EXPECT_FALSE(IsGyroscopeEnabled());
    // Pushed after the stop, so even a full frame must leave the rotation rate at zero.
    plat::MotionManager::pushGyro({1, 1, 1});
    shell.tick(1);
    EXPECT_EQ(GetGyroRotationRate(), (SensorVector3{}));
    // Stopping the gyroscope must not take the accelerometer with it, so this sample still
    // arrives.
    plat::MotionManager::pushAcceleration({0, 0, 1}, 1.0);
    EXPECT_TRUE(waitFor([] { return GetAccelerationEventCount() == 1; }));
    ReleaseMotionSensors();
    EXPECT_FALSE(IsGyroscopeAvailable());
    SetGyroscopeUpdateInterval(0.5f); // without sensors: dropped
    // The dropped call leaves the interval at the 1 second it was clamped to earlier.
    EXPECT_FLOAT_EQ(GetGyroscopeUpdateInterval(), 1.0f);
}

// Uses its own harness and not the fixture, because the accelerometer frequency has to be set
// before the shell starts and the fixture starts it in SetUp.
TEST(MotionSensorStart, NoAccelerometerBelowOneUpdatePerSecondAndNoGyroscopeWhenTheBuildSaysSo)
{
    plat::MotionManager::setAvailability(true, true, true);
    ShellHarness shell;
    shell.engine.settings.accelerometerFrequency = 0;
    ASSERT_TRUE(shell.start());
    EXPECT_FALSE(IsGyroscopeEnabled()); // the build's gyroscope flag is off
    ResetAccelerationState();
    plat::MotionManager::pushAcceleration({0, 0, 1}, 1.0);
    // An event that should not come cannot be waited for, so the sensor queue gets 50 milliseconds
    // before the count is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(GetAccelerationEventCount(), 0);
    shell.tick(1);
    // With no gyroscope running, the attitude stays at the identity.
    EXPECT_EQ(GetGyroAttitude(), (SensorQuaternion{0, 0, 0, 1}));
    plat::MotionManager::setAvailability(false, false, false);
}

namespace
{
// The lookup adds a zero entry for an axis that was never set. To check that an axis was not
// written, use count() on the map instead.
float Axis(ShellHarness& shell, int joystick, int axis) { return shell.engine.joystickAxes[std::make_pair(joystick, axis)]; }

// Fills in the sticks, the d-pad and the trigger for both profiles. Whatever is missing from the
// basic pad's output was therefore left out by the mapping, not by the input.
plat::GameControllerState Pad(bool extended)
{
    plat::GameControllerState p;
    p.vendorName = "Test Pad";
    p.extendedProfile = extended;
    p.leftX = 0.5f;
    p.leftY = 0.25f;
    p.rightX = -1;
    p.rightY = 1;
    p.dpadX = 1;
    p.dpadY = -1;
    p.a = true;
    p.leftTrigger = true;
    return p;
}
} // namespace

TEST_F(MotionSensors, PadsMapToJoystickAxesAndNamedButtons)
{
    // The source hands the press out once and then reports none, so the second update sees the
    // pause button released.
    int presses = 1;
    plat::GameControllers::setSource([&] {
        std::vector<plat::GameControllerState> pads{Pad(true), Pad(false)};
        pads[0].pausePresses = presses;
        pads[1].vendorName = "Forwarded Pad";
        pads[1].attachedToDevice = false;
        presses = 0;
        return pads;
    });
    // The engine's key names are mapped to made-up codes. Button 14 is the pad's a button, listed
    // once for joystick 1 and once for any joystick; button 10 is the left trigger.
    shell.engine.keyNames = {{"joystick 1 button 14", 501}, {"joystick button 14", 502}, {"joystick 1 button 0", 503},
                             {"joystick 2 button 10", 504}};
    // Emptied so that the checks below see just what this update writes.
    shell.engine.keys.clear();
    shell.engine.joystickAxes.clear();
    UpdateGameControllers();
    EXPECT_EQ(Axis(shell, 1, 0), 0.5f);
    // Vertical axes change sign: the left stick's 0.25 becomes -0.25, and the basic pad's d-pad -1
    // becomes 1. Pads count from 0 in the list but from 1 as joysticks.
    EXPECT_EQ(Axis(shell, 1, 1), -0.25f);
    EXPECT_EQ(Axis(shell, 1, 2), -1.0f);
    EXPECT_EQ(Axis(shell, 1, 3), -1.0f);
    EXPECT_EQ(Axis(shell, 2, 0), 1.0f); // the basic profile's d-pad
    EXPECT_EQ(Axis(shell, 2, 1), 1.0f);
    // The basic pad has right-stick values in its state, yet they must not reach an axis.
    EXPECT_EQ(shell.engine.joystickAxes.count(std::make_pair(2, 2)), 0u);
    EXPECT_TRUE(shell.engine.keys[501]);
    EXPECT_TRUE(shell.engine.keys[502]);
    EXPECT_TRUE(shell.engine.keys[503]); // pause: down for one frame
    EXPECT_EQ(shell.engine.keys.count(504), 0u); // no triggers on a basic pad
    UpdateGameControllers();
    EXPECT_FALSE(shell.engine.keys[503]);

    std::vector<std::string> names;
    GetJoystickNames(names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "[extended,wired] joystick 1 by Test Pad");
    EXPECT_EQ(names[1], "[basic,unknown] joystick 2 by Forwarded Pad");
    char small[10];
    // The buffer takes nine characters and the terminator, so the name is cut right after
    // "[extended".
    GetGameControllerName(0, small, sizeof(small));
    EXPECT_STREQ(small, "[extended");
    // An index with no pad behind it gives a fixed text and leaves no stale name in the buffer.
    GetGameControllerName(7, small, sizeof(small));
    EXPECT_STREQ(small, "unknown");
}

// Depends on the machine: without controller support or a connected pad the test is skipped and
// does not fail.
TEST(GameControllerDevice, ARealPadIsListedWhenOneIsConnected)
{
    if (!plat::GameControllers::load())
        GTEST_SKIP() << "no game-controller support on this machine";
    const auto pads = plat::GameControllers::connected();
    if (pads.empty())
        GTEST_SKIP() << "no game pad is connected";
    EXPECT_FALSE(pads[0].vendorName.empty());
}

TEST(SensorState, DeviceOrientationStartsItsNotificationsOnlyWhenOff)
{
    ShellHarness shell;
    ASSERT_TRUE(shell.start());
    plat::Device& device = plat::Device::current();
    // Start-up may have left the notifications on. Ending them first shows that reading the
    // orientation starts them by itself.
    device.endGeneratingDeviceOrientationNotifications();
    shell.app().setDeviceOrientation(3);
    EXPECT_EQ(GetDeviceOrientation(), 3);
    EXPECT_TRUE(device.generatesDeviceOrientationNotifications());
    StopDeviceOrientationNotifications();
    EXPECT_FALSE(device.generatesDeviceOrientationNotifications());
}

TEST_F(MotionSensors, ListingThePadsEveryFrameLosesNoPausePress)
{
    // The pad's pause edge waits for the next read of the pads, as the
    // platform's does; presses come on frames 1, 3 and 5.
    int pending = 0;
    // Each read empties the pending press, so a listing by a script takes it away from the source.
    // The press must then be held until the next update of the pads.
    plat::GameControllers::setSource([&] {
        std::vector<plat::GameControllerState> pads{Pad(true)};
        pads[0].pausePresses = pending;
        pending = 0;
        return pads;
    });
    shell.engine.keyNames = {{"joystick 1 button 0", 503}};
    UpdateGameControllers(); // the first frame's poll lists the pad
    int pauseFrames = 0;
    std::vector<std::string> names;
    for (int frame = 1; frame <= 6; ++frame)
    {
        if (frame % 2 == 1)
            pending = 1;
        GetJoystickNames(names); // a script lists the pads before the input step
        ASSERT_EQ(names.size(), 1u);
        // Cleared so that the key seen below comes from this frame's update and not from an
        // earlier one.
        shell.engine.keys.clear();
        UpdateGameControllers();
        pauseFrames += shell.engine.keys[503] ? 1 : 0;
        GetJoystickNames(names); // and again after it
    }
    // One frame for each press. A lower number means a listing swallowed a press, a higher one
    // that a press was reported twice.
    EXPECT_EQ(pauseFrames, 3);
}
