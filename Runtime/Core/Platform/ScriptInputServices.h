// The player layer's input and sensors as the scripting API reads them:
// touches, acceleration events, device orientation, game pads, the motion
// sensors, the compass and the location service. The shell installs its
// implementation at launch (SetScriptInputServices); an engine run without a
// shell (tools, tests) reads the base class: a device without touches or
// sensors. Main thread only, except where a value says otherwise.
#pragma once

#include "Runtime/Core/Platform/InputRecords.h"

#include <string>
#include <vector>

// One location fix (seconds since 1970, degrees, metres); zeros before the first.
struct LocationRecord
{
    double timestamp = 0;
    float latitude = 0, longitude = 0, altitude = 0;
    float horizontalAccuracy = 0, verticalAccuracy = 0;
};

// One heading (degrees, the raw magnetometer vector, seconds since 1970).
struct HeadingRecord
{
    float magneticHeading = 0, trueHeading = 0, accuracy = 0;
    SensorVector3 raw;
    double timestamp = 0;
};

class ScriptInputServices
{
public:
    virtual ~ScriptInputServices() = default;

    // Touches updated in the last input frame, in slot order.
    virtual int GetTouchCount() { return 0; }
    virtual bool GetTouch(int /*index*/, TouchRecord& /*out*/) { return false; }
    virtual bool GetMultiTouchEnabled() { return m_MultiTouch; }
    virtual void SetMultiTouchEnabled(bool enabled) { m_MultiTouch = enabled; }

    virtual SensorVector3 GetAcceleration() { return {}; }
    virtual int GetAccelerationEventCount() { return 0; }
    // Tests the index and copies under one hold of the events' lock.
    virtual bool GetAccelerationEvent(int /*index*/, AccelerationEvent& /*out*/) { return false; }
    virtual int GetDeviceOrientation() { return 0; }
    virtual bool GetCompensateSensors() { return m_Compensate; }
    virtual void SetCompensateSensors(bool compensate) { m_Compensate = compensate; }
    virtual std::vector<std::string> GetJoystickNames() { return {}; }

    virtual bool IsGyroAvailable() { return false; }
    virtual bool IsGyroActive() { return false; }
    virtual void SetGyroEnabled(bool /*enabled*/) {}
    virtual float GetGyroUpdateInterval() { return 0; }
    virtual void SetGyroUpdateInterval(float /*seconds*/) {}
    virtual SensorVector3 GetGyroRotationRate() { return {}; }
    virtual SensorVector3 GetGyroRotationRateUnbiased() { return {}; }
    virtual SensorVector3 GetGyroGravity() { return {}; }
    virtual SensorVector3 GetGyroUserAcceleration() { return {}; }
    virtual SensorQuaternion GetGyroAttitude() { return {}; }

    // Heading and location statuses: 0 stopped, 1 initializing, 2 running, 3 failed.
    virtual HeadingRecord GetHeading() { return {}; }
    virtual bool IsCompassRunning() { return false; }
    virtual void SetCompassEnabled(bool /*enabled*/) {}
    virtual bool IsLocationServiceEnabledByUser() { return false; }
    virtual int GetLocationStatus() { return 0; }
    virtual LocationRecord GetLastLocation() { return {}; }
    virtual void StartLocationUpdates(float /*desiredAccuracy*/, float /*updateDistance*/) {}
    virtual void StopLocationUpdates() {}

private:
    bool m_MultiTouch = false;
    bool m_Compensate = true;
};

inline ScriptInputServices* g_ScriptInputServices = nullptr;

// The installed services, else a device without touches or sensors.
inline ScriptInputServices& GetScriptInputServices()
{
    static ScriptInputServices s_NoDevice;
    return g_ScriptInputServices != nullptr ? *g_ScriptInputServices : s_NoDevice;
}
inline void SetScriptInputServices(ScriptInputServices* services) { g_ScriptInputServices = services; }
