// The engine's random number generator: xorshift128 over four 32-bit words,
// seeded from one 32-bit value, and the mappings from raw draws to unit
// floats, ranges, points on and in the unit circle and sphere and rotations.
// One generator serves the whole process (scripts and engine code alike); it
// is not locked and belongs to the main thread.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>

class Rand
{
public:
    explicit Rand(uint32_t seed = 0) { SetSeed(seed); }

    void SetSeed(uint32_t seed)
    {
        x = seed;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
    }
    uint32_t GetSeed() const { return x; }

    uint32_t Get()
    {
        const uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }

    // A float in [0, 1]; both ends can come out.
    float GetFloat();
    // min * t + max * (1 - t) for one unit draw t.
    float Range(float min, float max);
    // Upwards from min below max, downwards from min above it; min when equal
    // (no draw).
    int RangeInt(int min, int max);

    Vector3f InsideUnitSphere();
    Vector3f OnUnitSphere();
    Vector2f InsideUnitCircle();
    Quaternionf RandomRotation();
    Quaternionf RandomRotationUniform();

    uint32_t x, y, z, w;

private:
    float SignedUnit();
    float Angle();
    float Share();
};

// The process's generator, seeded at start-up with the calendar time in seconds.
Rand& GetScriptingRand();
