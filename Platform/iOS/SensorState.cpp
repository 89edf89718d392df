// The sensor values for the scripts: see SensorState.h.
#include "Platform/iOS/SensorState.h"

#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/PlayerEngine.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/TouchInput.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/App/Device.h"

#include <mutex>

namespace SensorStateDetail
{
// The accelerometer's queue thread only appends raw samples here; the main
// thread takes them, compensates them for the content orientation and files
// them under the input frame, both of which only it reads.
struct RawSample
{
    SensorVector3 acceleration;
    double timestamp;
};
std::mutex g_PendingMutex;
std::vector<RawSample> g_Pending;

SensorVector3 g_Acceleration;
std::vector<AccelerationEvent> g_Events;
unsigned g_LastEventFrame = 0;
double g_LastEventTime = 0;

SensorVector3 g_Rate, g_RateUnbiased, g_Gravity, g_UserAcceleration;
SensorQuaternion g_Attitude;

int ContentOrientation()
{
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return shell != nullptr ? shell->gameViewContentOrientation() : 1;
}

// Main thread: the pending samples become the frame's events.
void FilePendingSamples()
{
    std::vector<RawSample> samples;
    {
        std::lock_guard<std::mutex> lock(g_PendingMutex);
        samples.swap(g_Pending);
    }
    if (samples.empty())
        return;
    const unsigned frame = GetInputFrameCounter();
    const int orientation = ContentOrientation();
    for (const RawSample& sample : samples)
    {
        const SensorVector3 a =
            IsCompensatingSensors() ? CompensateVector(sample.acceleration, orientation) : sample.acceleration;
        if (g_LastEventFrame != frame)
        {
            g_Events.clear();
            g_Acceleration = {};
        }
        const double delta = g_LastEventTime > 0 ? sample.timestamp - g_LastEventTime : 0.0;
        g_Events.push_back({a, static_cast<float>(delta)});
        g_Acceleration = a;
        g_LastEventTime = sample.timestamp;
        g_LastEventFrame = frame;
    }
}
} // namespace SensorStateDetail

void AddAccelerationEvent(SensorVector3 a, double t)
{
    using namespace SensorStateDetail;
    std::lock_guard<std::mutex> lock(g_PendingMutex);
    g_Pending.push_back({a, t});
}

void FileAccelerationSamples() { SensorStateDetail::FilePendingSamples(); }

void ClearAccelerationEvents()
{
    using namespace SensorStateDetail;
    FilePendingSamples();
    g_Events.clear();
    g_Acceleration = {};
}

void ResetAccelerationState()
{
    using namespace SensorStateDetail;
    {
        std::lock_guard<std::mutex> lock(g_PendingMutex);
        g_Pending.clear();
    }
    g_Events.clear();
    g_Acceleration = {};
    g_LastEventTime = 0;
    g_LastEventFrame = 0;
}

int GetAccelerationEventCount()
{
    SensorStateDetail::FilePendingSamples();
    return static_cast<int>(SensorStateDetail::g_Events.size());
}

bool GetAccelerationEvent(int index, AccelerationEvent& out)
{
    SensorStateDetail::FilePendingSamples();
    if (index < 0 || index >= static_cast<int>(SensorStateDetail::g_Events.size()))
        return false;
    out = SensorStateDetail::g_Events[static_cast<size_t>(index)];
    return true;
}

SensorVector3 GetAcceleration()
{
    SensorStateDetail::FilePendingSamples();
    return SensorStateDetail::g_Acceleration;
}

void SetGyroRotationRate(float x, float y, float z) { SensorStateDetail::g_Rate = {x, y, z}; }
void SetGyroRotationRateUnbiased(float x, float y, float z) { SensorStateDetail::g_RateUnbiased = {x, y, z}; }
void SetGyroGravity(float x, float y, float z) { SensorStateDetail::g_Gravity = {x, y, z}; }
void SetGyroUserAcceleration(float x, float y, float z) { SensorStateDetail::g_UserAcceleration = {x, y, z}; }
void SetGyroAttitude(float x, float y, float z, float w) { SensorStateDetail::g_Attitude = {x, y, z, w}; }
SensorVector3 GetGyroRotationRate() { return SensorStateDetail::g_Rate; }
SensorVector3 GetGyroRotationRateUnbiased() { return SensorStateDetail::g_RateUnbiased; }
SensorVector3 GetGyroGravity() { return SensorStateDetail::g_Gravity; }
SensorVector3 GetGyroUserAcceleration() { return SensorStateDetail::g_UserAcceleration; }
SensorQuaternion GetGyroAttitude() { return SensorStateDetail::g_Attitude; }

int GetDeviceOrientation()
{
    plat::Device& device = plat::Device::current();
    if (!device.generatesDeviceOrientationNotifications())
        device.beginGeneratingDeviceOrientationNotifications();
    plat::Application* app = plat::Application::shared();
    return app != nullptr ? app->deviceOrientation() : 0;
}

void StopDeviceOrientationNotifications()
{
    plat::Device& device = plat::Device::current();
    if (device.generatesDeviceOrientationNotifications())
        device.endGeneratingDeviceOrientationNotifications();
}

void GetJoystickNames(std::vector<std::string>& names)
{
    names.clear();
    const int count = GetGameControllerCount();
    for (int i = 0; i < count; ++i)
    {
        char buffer[128] = {};
        GetGameControllerName(i, buffer, sizeof(buffer));
        names.emplace_back(buffer);
    }
}

void SetJoystickAxis(int joystick, int axis, float value) { GetPlayerEngine().SetJoystickPosition(joystick, axis, value); }
void SetInputKeyState(int keyCode, bool down) { GetPlayerEngine().SetKeyState(keyCode, down); }
