// Motion sensors and game controllers: see MotionSensors.h.
#include "Platform/iOS/MotionSensors.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/Input/GameControllers.h"
#include "PlatformKit/Input/MotionManager.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>

namespace MotionSensorsDetail
{
// Null until StartMotionSensors and again after ReleaseMotionSensors. The other functions take
// null to mean that the sensors are not running.
std::unique_ptr<plat::MotionManager> g_Manager;
// In seconds. It outlives the manager, so a start after a release applies the interval set
// earlier.
float g_GyroInterval = 0;
bool g_GyroBuildFlag = false;
// Atomic, so it can also be read off the main thread, where the accelerometer samples arrive.
std::atomic<bool> g_Compensate{true};
// One flag for each of the first four pads. Later pads get no pause handling, and their button 0
// is always reported as released.
bool g_PauseFlags[4] = {};
// The pads as of the last UpdateGameControllers. The count and the names are answered from this
// list, so they agree with each other within a frame.
std::vector<plat::GameControllerState> g_Pads;

int ContentOrientation()
{
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return shell != nullptr ? shell->gameViewContentOrientation() : 1;
}

SensorVector3 Compensated(SensorVector3 v)
{
    return g_Compensate ? CompensateVector(v, ContentOrientation()) : v;
}

SensorVector3 Vector(const plat::Vector3d& v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}
} // namespace MotionSensorsDetail

void SetGyroscopeBuildFlag(bool enabled) { MotionSensorsDetail::g_GyroBuildFlag = enabled; }
bool IsCompensatingSensors() { return MotionSensorsDetail::g_Compensate; }
void SetCompensatingSensors(bool compensate) { MotionSensorsDetail::g_Compensate = compensate; }

// Turns the vector about the z axis, which stays as it is. Orientation 2 is a half turn; 3 and 4
// are quarter turns in opposite directions. For example, (1, 0, 0) becomes (0, 1, 0) in
// orientation 3 and (0, -1, 0) in orientation 4.
SensorVector3 CompensateVector(SensorVector3 v, int o)
{
    switch (o)
    {
    case 2: return {-v.x, -v.y, v.z};
    case 3: return {-v.y, v.x, v.z};
    case 4: return {v.y, -v.x, v.z};
    default: return v;
    }
}

// Multiplies the attitude by a fixed turn about the z axis, with components in the order x, y, z,
// w. The identity (0, 0, 0, 1) in orientation 2 gives (0, 0, 1, 0), the half turn itself.
SensorQuaternion CompensateAttitude(SensorQuaternion q, int o)
{
    SensorQuaternion r;
    switch (o)
    {
    case 2: r = {0, 0, 1, 0}; break;
    // 0.70710677 is the sine and cosine of 45 degrees. A quaternion and its negative are the same
    // rotation, so these two rows are quarter turns in opposite directions.
    case 3: r = {0, 0, 0.70710677f, -0.70710677f}; break;
    case 4: r = {0, 0, -0.70710677f, -0.70710677f}; break;
    default: return q;
    }
    // The product q times r, in that order. Quaternion products do not commute, so swapping the
    // factors would give another attitude.
    return {q.w * r.x + q.x * r.w + q.y * r.z - q.z * r.y, q.w * r.y - q.x * r.z + q.y * r.w + q.z * r.x,
            q.w * r.z + q.x * r.y - q.y * r.x + q.z * r.w, q.w * r.w - q.x * r.x - q.y * r.y - q.z * r.z};
}

// Can be called again to resume the gyroscope after StopGyroscope. The accelerometer is started
// only by the call that creates the manager, because StopGyroscope leaves it running.
void StartMotionSensors()
{
    using namespace MotionSensorsDetail;
    const bool created = g_Manager == nullptr;
    if (created)
        g_Manager = std::make_unique<plat::MotionManager>();
    if (g_GyroBuildFlag)
    {
        if (g_Manager->gyroAvailable())
        {
            g_Manager->startGyroUpdates();
            g_Manager->setGyroUpdateInterval(g_GyroInterval);
        }
        if (g_Manager->deviceMotionAvailable())
            g_Manager->startDeviceMotionUpdates();
    }
    const int frequency = GetAccelerometerFrequency();
    // The frequency test also keeps the division below from dividing by zero. A frequency of 60
    // gives an interval of 1/60 s. If it is below 1 when the manager is created, the accelerometer
    // stays off until the sensors are released and started again.
    if (created && g_Manager->accelerometerAvailable() && frequency >= 1)
    {
        g_Manager->startAccelerometerUpdates(1.0 / frequency, [](plat::Vector3d a, double timestamp) {
            AddAccelerationEvent(Vector(a), timestamp);
        });
    }
}

// Stops all three sources before the manager is destroyed. The next StartMotionSensors then makes
// a new manager and may start the accelerometer again.
void ReleaseMotionSensors()
{
    using namespace MotionSensorsDetail;
    if (!g_Manager)
        return;
    g_Manager->stopGyroUpdates();
    g_Manager->stopDeviceMotionUpdates();
    g_Manager->stopAccelerometerUpdates();
    g_Manager.reset();
}

// Device motion stops along with the gyroscope, but the manager stays, so IsGyroscopeAvailable can
// still answer true.
void StopGyroscope()
{
    if (MotionSensorsDetail::g_Manager)
    {
        MotionSensorsDetail::g_Manager->stopGyroUpdates();
        MotionSensorsDetail::g_Manager->stopDeviceMotionUpdates();
    }
}

void SetGyroscopeUpdateInterval(float seconds)
{
    using namespace MotionSensorsDetail;
    // 0.001 becomes 1/60 and 5 becomes 1.
    seconds = std::clamp(seconds, 0.016666668f, 1.0f);
    if (!g_Manager)
        return;
    // Stored as well as applied, since StartMotionSensors sets the interval again from this value.
    g_GyroInterval = seconds;
    g_Manager->setGyroUpdateInterval(seconds);
}

float GetGyroscopeUpdateInterval() { return MotionSensorsDetail::g_GyroInterval; }

bool IsGyroscopeEnabled()
{
    const auto& m = MotionSensorsDetail::g_Manager;
    return m && m->gyroAvailable() && m->gyroActive();
}

void SetGyroscopeEnabled(int flag)
{
    if (flag == 1)
        StartMotionSensors();
    else
        StopGyroscope();
}

bool IsGyroscopeAvailable() { return MotionSensorsDetail::g_Manager && MotionSensorsDetail::g_Manager->gyroAvailable(); }

// Publishes all five readings on each call. Without a manager or a sample, the default values of
// the local variables are sent instead of being skipped.
void UpdateMotionSensors()
{
    using namespace MotionSensorsDetail;
    SensorVector3 rate, unbiased, user, gravity;
    SensorQuaternion attitude;
    if (g_Manager)
    {
        if (auto r = g_Manager->gyroRotationRate())
            rate = Vector(*r);
        if (auto m = g_Manager->deviceMotion())
        {
            // A motion sample may come without an attitude. It is then published as all zeros,
            // which compensation leaves at zero because each term of the product contains a factor
            // from q.
            if (m->attitude)
                attitude = {static_cast<float>((*m->attitude)[0]), static_cast<float>((*m->attitude)[1]),
                            static_cast<float>((*m->attitude)[2]), static_cast<float>((*m->attitude)[3])};
            else
                attitude = {0, 0, 0, 0};
            unbiased = Vector(m->rotationRate);
            user = Vector(m->userAcceleration);
            gravity = Vector(m->gravity);
        }
    }
    rate = Compensated(rate);
    SetGyroRotationRate(rate.x, rate.y, rate.z);
    unbiased = Compensated(unbiased);
    SetGyroRotationRateUnbiased(unbiased.x, unbiased.y, unbiased.z);
    user = Compensated(user);
    SetGyroUserAcceleration(user.x, user.y, user.z);
    gravity = Compensated(gravity);
    SetGyroGravity(gravity.x, gravity.y, gravity.z);
    if (g_Compensate)
        attitude = CompensateAttitude(attitude, ContentOrientation());
    SetGyroAttitude(attitude.x, attitude.y, attitude.z, attitude.w);
}

// Until this has loaded the framework, the count is 0 and UpdateGameControllers does nothing.
bool LoadGameControllerFramework() { return plat::GameControllers::load(); }

int GetGameControllerCount()
{
    // The frame's snapshot: reading the pads afresh would take their pause
    // presses from the frame's poll.
    if (!plat::GameControllers::loaded())
        return 0;
    return static_cast<int>(MotionSensorsDetail::g_Pads.size());
}

void GetGameControllerName(int index, char* buffer, size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    const auto& pads = MotionSensorsDetail::g_Pads;
    if (index < 0 || index >= static_cast<int>(pads.size()))
    {
        std::snprintf(buffer, size, "unknown");
        return;
    }
    const plat::GameControllerState& pad = pads[static_cast<size_t>(index)];
    // The connection is reported only for a pad with a vendor name that does not contain
    // "Forwarded".
    const char* connection = pad.vendorName.empty() || pad.vendorName.find("Forwarded") != std::string::npos
        ? "unknown"
        : (pad.attachedToDevice ? "wired" : "wireless");
    // A first pad named "Pad" with the extended profile and no cable reads "[extended,wireless]
    // joystick 1 by Pad". The index counts from 0, the printed number from 1.
    std::snprintf(buffer, size, "[%s,%s] joystick %d by %s", pad.extendedProfile ? "extended" : "basic", connection,
                  index + 1, pad.vendorName.c_str());
}

void SetJoystickButton(int joystick, int button, bool pressed)
{
    // The longest text, with two int values of 11 characters each, takes 40 bytes with its
    // terminator, so it is never cut.
    char name[64];
    std::snprintf(name, sizeof(name), "joystick %d button %d", joystick, button);
    // A name the key table does not list has no key to set.
    if (const int code = GetKeyCodeByName(name); code != 0)
        SetInputKeyState(code, pressed);
    std::snprintf(name, sizeof(name), "joystick button %d", button);
    if (const int code = GetKeyCodeByName(name); code != 0)
        SetInputKeyState(code, pressed);
}

void UpdateGameControllers()
{
    using namespace MotionSensorsDetail;
    if (!plat::GameControllers::loaded())
        return;
    g_Pads = plat::GameControllers::connected();
    for (size_t i = 0; i < g_Pads.size(); ++i)
    {
        const plat::GameControllerState& p = g_Pads[i];
        // The joystick number is the pad's place in the current list plus one, so it can change
        // when the list does.
        const int j = static_cast<int>(i) + 1;
        // Each press flips the pause flag, so two in one frame cancel out.
        if (i < 4 && p.pausePresses % 2 == 1)
            g_PauseFlags[i] = !g_PauseFlags[i];
        if (p.extendedProfile)
        {
            SetJoystickAxis(j, 0, p.leftX);
            // The vertical axes are negated: a leftY of 0.5 is published as -0.5.
            SetJoystickAxis(j, 1, -p.leftY);
            SetJoystickAxis(j, 2, p.rightX);
            SetJoystickAxis(j, 3, -p.rightY);
        }
        else
        {
            // A pad without the extended profile steers axes 0 and 1 with its directional pad.
            // Axes 2 and 3 and the trigger buttons 10 and 11 are not written for it.
            SetJoystickAxis(j, 0, p.dpadX);
            SetJoystickAxis(j, 1, -p.dpadY);
        }
        SetJoystickButton(j, 4, p.up);
        SetJoystickButton(j, 5, p.right);
        SetJoystickButton(j, 6, p.down);
        SetJoystickButton(j, 7, p.left);
        SetJoystickButton(j, 14, p.a);
        SetJoystickButton(j, 13, p.b);
        SetJoystickButton(j, 12, p.y);
        SetJoystickButton(j, 15, p.x);
        SetJoystickButton(j, 8, p.leftShoulder);
        SetJoystickButton(j, 9, p.rightShoulder);
        if (p.extendedProfile)
        {
            SetJoystickButton(j, 10, p.leftTrigger);
            SetJoystickButton(j, 11, p.rightTrigger);
        }
        const bool pause = i < 4 && g_PauseFlags[i];
        SetJoystickButton(j, 0, pause);
        // Cleared once published, so a press holds button 0 down for one update, and the next
        // update without a press releases it.
        if (i < 4)
            g_PauseFlags[i] = false;
    }
}
