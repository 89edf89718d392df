// The records of touches and motion sensors as the player layer hands them
// to the scripting API: vectors and attitudes, acceleration events and
// touches in their slots.
#pragma once

struct SensorVector3
{
    float x = 0, y = 0, z = 0;
    bool operator==(const SensorVector3&) const = default;
};

struct SensorQuaternion
{
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const SensorQuaternion&) const = default;
};

struct AccelerationEvent
{
    SensorVector3 acceleration;
    float deltaTime = 0;
};

enum { kMaxTouchSlots = 16 };

// What the scripting API reads of a touch.
struct TouchRecord
{
    int fingerId = 0;
    float positionX = 0, positionY = 0;       // pixels, origin bottom left
    float rawPositionX = 0, rawPositionY = 0; // points in the reference view, origin top left
    float deltaPositionX = 0, deltaPositionY = 0;
    float deltaTime = 0;
    int tapCount = 0;
    int phase = 4; // 0 began, 1 moved, 2 stationary, 3 ended, 4 canceled
};
