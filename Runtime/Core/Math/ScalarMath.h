// Scalar helpers on ints and floats: powers of two on the 32 bits of an int
// taken as unsigned, and the sRGB transfer curves in single precision. Pure
// functions, callable from any thread.
#pragma once

#include <cmath>
#include <cstdint>

// The smallest power of two not below value, with 32-bit wrap-around: 0 gives
// 0, a power of two gives itself, negative values give 0 and values above
// 2^30 give 0x80000000.
inline uint32_t NextPowerOfTwo(uint32_t value)
{
    uint32_t n = value - 1u;
    n |= n >> 16;
    n |= n >> 8;
    n |= n >> 4;
    n |= n >> 2;
    n |= n >> 1;
    return n + 1u;
}

// The nearer of NextPowerOfTwo(value) and half of it; exactly halfway picks
// the larger.
inline uint32_t ClosestPowerOfTwo(uint32_t value)
{
    const uint32_t next = NextPowerOfTwo(value);
    const uint32_t previous = next >> 1;
    if (value - previous < next - value)
        return previous;
    return next;
}

// 0 and 0x80000000 count as powers of two too.
inline bool IsPowerOfTwo(uint32_t value)
{
    return (value & (value - 1u)) == 0u;
}

// sRGB decoding; values above 1 follow the plain 2.4 power curve.
inline float GammaToLinearSpace(float value)
{
    if (value <= 0.04045f)
        return value / 12.92f;
    if (value < 1.0f)
        return ::powf((value + 0.055f) / 1.055f, 2.4f);
    return ::powf(value, 2.4f);
}

// sRGB encoding; values above 1 take the plain power without the 1.055 scale,
// and the exponent is the float nearest 0.41666 (not 1 / 2.4).
inline float LinearToGammaSpace(float value)
{
    if (value <= 0.0f)
        return 0.0f;
    if (value <= 0.0031308f)
        return value * 12.92f;
    const float p = ::powf(value, 0.41666f);
    if (value <= 1.0f)
        return 1.055f * p - 0.055f;
    return p;
}

// Approximate float equality for the rect transform's setters, which skip
// work on an unchanged value: the difference lies below 1e-6 times the larger
// magnitude, or below 8e-5 near zero (layout values are in pixels and
// fractions of a parent, so a smaller step is noise). Not a number equals
// nothing.
inline bool ApproximatelyEqual(float a, float b)
{
    const float larger = std::fmax(std::fabs(a), std::fabs(b));
    const float tolerance = std::fmax(1e-6f * larger, 8e-5f);
    return std::fabs(b - a) < tolerance;
}
