// The motion sensors and game controllers feeding the engine's input: the
// accelerometer's samples become acceleration events (on the sensor queue),
// the gyroscope and device motion and the pads are read once per frame on
// the main thread. Vectors and the attitude are turned into the frame of the
// game view's content orientation while compensateSensors is set.
#pragma once

#include "Platform/iOS/SensorState.h"

#include <cstddef>

void StartMotionSensors();
void ReleaseMotionSensors();
void StopGyroscope();
// Clamped to [1/60, 1] s; dropped while the sensors were never started.
void SetGyroscopeUpdateInterval(float seconds);
float GetGyroscopeUpdateInterval();
bool IsGyroscopeEnabled();
// The scripts' gyroscope switch: 1 starts the sensors, anything else stops
// the gyroscope (the accelerometer keeps running).
void SetGyroscopeEnabled(int flag);
bool IsGyroscopeAvailable();
void UpdateMotionSensors();

// The build's gyroscope switch: off, gyroscope and device motion never start.
void SetGyroscopeBuildFlag(bool enabled);
bool IsCompensatingSensors();
void SetCompensatingSensors(bool compensate);

// Orientation compensation for a content orientation (1-4, anything else
// as 1), applied whatever the compensation switch says.
SensorVector3 CompensateVector(SensorVector3 v, int contentOrientation);
SensorQuaternion CompensateAttitude(SensorQuaternion q, int contentOrientation);

bool LoadGameControllerFramework();
void UpdateGameControllers();
int GetGameControllerCount();
// "unknown" for an index without a pad; cut to the buffer.
void GetGameControllerName(int index, char* buffer, size_t size);
// Sets "joystick J button B" and "joystick button B" through the key names.
void SetJoystickButton(int joystick, int button, bool pressed);
