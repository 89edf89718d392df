// The scripts' input on this player layer: the touch slots, the
// accelerometer events, the motion sensors, the pads and the location
// manager, read through the services the engine's bindings call.
#include "Platform/iOS/LocationService.h"
#include "Platform/iOS/MotionSensors.h"
#include "Platform/iOS/PlayerInterface.h"
#include "Platform/iOS/SensorState.h"
#include "Platform/iOS/TouchInput.h"
#include "Runtime/Core/Platform/ScriptInputServices.h"

namespace ScriptInputServicesIOSDetail
{
// Forwards each script input call to the touch, sensor, pad or location function that does the
// work, keeping no data of its own. Where a method and its target share a name, the leading ::
// picks the free function; without it the method would call itself. Settings and readings
// therefore live behind those functions, and scripts reach them once the register function at the
// end has handed over the one instance.
class PlayerLayerInput : public ScriptInputServices
{
public:
    int GetTouchCount() override { return ::GetTouchCount(); }
    bool GetTouch(int index, TouchRecord& out) override { return ::GetTouch(index, out); }
    bool GetMultiTouchEnabled() override { return IsMultiTouchEnabled(); }
    void SetMultiTouchEnabled(bool enabled) override { ::SetMultiTouchEnabled(enabled); }

    SensorVector3 GetAcceleration() override { return ::GetAcceleration(); }
    int GetAccelerationEventCount() override { return ::GetAccelerationEventCount(); }
    bool GetAccelerationEvent(int index, AccelerationEvent& out) override { return ::GetAccelerationEvent(index, out); }
    int GetDeviceOrientation() override { return ::GetDeviceOrientation(); }
    bool GetCompensateSensors() override { return IsCompensatingSensors(); }
    void SetCompensateSensors(bool compensate) override { SetCompensatingSensors(compensate); }
    std::vector<std::string> GetJoystickNames() override
    {
        // The pad layer fills a list passed by reference, so each call starts with an empty one
        // and nothing is carried over from an earlier answer.
        std::vector<std::string> names;
        ::GetJoystickNames(names);
        return names;
    }

    bool IsGyroAvailable() override { return IsGyroscopeAvailable(); }
    bool IsGyroActive() override { return IsGyroscopeEnabled(); }
    void SetGyroEnabled(bool enabled) override
    {
        // The two directions are not mirror images: on goes through the general start of the
        // motion sensors, off through the gyroscope's own stop.
        if (enabled)
            StartMotionSensors();
        else
            StopGyroscope();
    }
    float GetGyroUpdateInterval() override { return GetGyroscopeUpdateInterval(); }
    void SetGyroUpdateInterval(float seconds) override { SetGyroscopeUpdateInterval(seconds); }
    SensorVector3 GetGyroRotationRate() override { return ::GetGyroRotationRate(); }
    SensorVector3 GetGyroRotationRateUnbiased() override { return ::GetGyroRotationRateUnbiased(); }
    SensorVector3 GetGyroGravity() override { return ::GetGyroGravity(); }
    SensorVector3 GetGyroUserAcceleration() override { return ::GetGyroUserAcceleration(); }
    SensorQuaternion GetGyroAttitude() override { return ::GetGyroAttitude(); }

    HeadingRecord GetHeading() override { return GetHeadingRecord(); }
    bool IsCompassRunning() override { return ::IsCompassRunning(); }
    void SetCompassEnabled(bool enabled) override { ::SetCompassEnabled(enabled); }
    bool IsLocationServiceEnabledByUser() override { return ::IsLocationServiceEnabledByUser(); }
    int GetLocationStatus() override { return ::GetLocationStatus(); }
    LocationRecord GetLastLocation() override { return ::GetLastLocation(); }
    void StartLocationUpdates(float desiredAccuracy, float updateDistance) override
    {
        // Both settings go in before the start, so that updates do not begin under the values of
        // an earlier call. StartLocationUpdates(10, 5) sets accuracy 10, then distance 5, then
        // starts.
        SetDesiredAccuracy(desiredAccuracy);
        SetDistanceFilter(updateDistance);
        ::StartLocationUpdates();
    }
    void StopLocationUpdates() override { ::StopLocationUpdates(); }
};

// Must outlive every script call, because the services receive a plain pointer to it; a
// namespace-scope object lasts until the process exits.
PlayerLayerInput g_Input;
} // namespace ScriptInputServicesIOSDetail

// Calling this again hands over the same pointer, so a repeated call makes no second instance.
void RegisterScriptInputServicesIOS() { SetScriptInputServices(&ScriptInputServicesIOSDetail::g_Input); }
