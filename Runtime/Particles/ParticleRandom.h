// Per-particle random values and the conversions every particle module
// shares. A particle's value for one property is the first float of the
// engine's xorshift128 generator seeded with the particle's seed plus the
// property's constant, so it stays the same for the particle's whole life.
#pragma once

#include "Runtime/Core/Math/Random.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The first word of a generator seeded with seed (only x and w matter).
inline uint32_t RandomWordFromSeed(uint32_t seed)
{
    const uint32_t x = seed;
    const uint32_t y = x * 1812433253u + 1u;
    const uint32_t z = y * 1812433253u + 1u;
    const uint32_t w = z * 1812433253u + 1u;
    (void)y;
    (void)z;
    const uint32_t t = x ^ (x << 11);
    return w ^ (w >> 19) ^ t ^ (t >> 8);
}

// A draw's unit float, in [0, 1] (both ends included).
inline float RandomWordToFloat(uint32_t word)
{
    return static_cast<float>(word & 0x7FFFFFu) / 8388607.0f;
}

inline float RandomFromSeed(uint32_t seed)
{
    return RandomWordToFloat(RandomWordFromSeed(seed));
}

// The first three unit floats of a generator seeded with seed: one each for
// the x, y and z curves of a three-axis module.
inline void RandomUnitTriple(uint32_t seed, float r[3])
{
    Rand rand(seed);
    for (int k = 0; k < 3; ++k)
        r[k] = RandomWordToFloat(rand.Get());
}

// Bits 15 to 22 of a draw: the colour modules' random byte.
inline uint32_t RandomColorByte(uint32_t word)
{
    return (word >> 15) & 0xFFu;
}

// Live particles one system may hold, whatever its stored maximum says.
constexpr int kParticleSystemParticleLimit = 1000000;

// The next automatic seed for systems whose stored seed is 0 (the counter is
// incremented before use, so the first is 1).
uint32_t NextAutomaticParticleSeed();
// The counter's current value, without taking one.
uint32_t PeekAutomaticParticleSeed();

// Float to int for counts, frames and tile indices: NaN gives 0, values
// beyond the int range give its ends, the rest truncate toward zero.
inline int SaturatingFloatToInt(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483520.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The same into [0, limit] for counts of things to make.
inline uint32_t SaturatingFloatToCount(float value, uint32_t limit)
{
    if (!(value > 0.0f))
        return 0;
    if (value >= static_cast<float>(limit))
        return limit;
    return static_cast<uint32_t>(value);
}
