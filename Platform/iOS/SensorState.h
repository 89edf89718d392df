// The sensor values the scripts read: the acceleration events of the current
// input frame and the last acceleration, the gyroscope and device-motion
// values, the device orientation and the joystick names. The accelerometer
// writes from its own queue thread, so only its raw samples are locked;
// everything else is main-thread only.
#pragma once

#include "Runtime/Core/Platform/InputRecords.h"

#include <string>
#include <vector>

// Events of a finished input frame are dropped by the first event of a new
// one; deltaTime is the time since the previous event (0 for the first).
// AddAccelerationEvent may be called from any thread with the raw sample;
// the rest is main-thread only. The main thread files the samples received
// so far under the current input frame, compensated for the content
// orientation, before any read and before the input frame advances
// (FileAccelerationSamples).
void AddAccelerationEvent(SensorVector3 acceleration, double timestamp);
void FileAccelerationSamples();
void ClearAccelerationEvents();
int GetAccelerationEventCount();
// False for an index outside the events.
bool GetAccelerationEvent(int index, AccelerationEvent& out);
SensorVector3 GetAcceleration();
// Forgets the last event's frame and time as well (shutdown, tests).
void ResetAccelerationState();

void SetGyroRotationRate(float x, float y, float z);
void SetGyroRotationRateUnbiased(float x, float y, float z);
void SetGyroGravity(float x, float y, float z);
void SetGyroUserAcceleration(float x, float y, float z);
void SetGyroAttitude(float x, float y, float z, float w);
SensorVector3 GetGyroRotationRate();
SensorVector3 GetGyroRotationRateUnbiased();
SensorVector3 GetGyroGravity();
SensorVector3 GetGyroUserAcceleration();
SensorQuaternion GetGyroAttitude();

// The device orientation as the platform numbers it (0 unknown .. 6 face
// down); the first call starts the orientation notifications.
int GetDeviceOrientation();
void StopDeviceOrientationNotifications();

// "[profile,connection] joystick N by vendor" for each connected pad.
void GetJoystickNames(std::vector<std::string>& names);
// Straight to the engine's input manager.
void SetJoystickAxis(int joystick, int axis, float value);
void SetInputKeyState(int keyCode, bool down);
