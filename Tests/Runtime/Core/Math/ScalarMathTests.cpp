// Powers of two on the 32 bits of an int and the sRGB curves, on the values
// whose answers are fixed: ties, zero, negatives, the wrap above 2^30 and the
// single-precision results at and above 1.
#include <gtest/gtest.h>

#include "Runtime/Core/Math/ScalarMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace ScalarMathTests
{
uint32_t Bits(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

uint32_t U(int32_t value) { return static_cast<uint32_t>(value); }

struct PowerCase
{
    int32_t value;
    int32_t next;
    int32_t closest;
    bool isPower;
};

TEST(PowerOfTwo, Table)
{
    const PowerCase cases[] = {
        { 0, 0, 0, true },
        { 1, 1, 1, true },
        { 2, 2, 2, true },
        { 3, 4, 4, false },
        { 5, 8, 4, false },
        { 6, 8, 8, false },
        { 7, 8, 8, false },
        { 12, 16, 16, false },
        { 1024, 1024, 1024, true },
        { 1025, 2048, 1024, false },
        { -1, 0, 0, false },
        { -5, 0, 0, false },
        { (1 << 30) + 1, INT32_MIN, 1 << 30, false },
        { (1 << 30) + (1 << 29), INT32_MIN, INT32_MIN, false },
        { INT32_MIN, INT32_MIN, INT32_MIN, true },
    };
    for (const PowerCase& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(static_cast<int32_t>(NextPowerOfTwo(U(c.value))), c.next);
        EXPECT_EQ(static_cast<int32_t>(ClosestPowerOfTwo(U(c.value))), c.closest);
        EXPECT_EQ(IsPowerOfTwo(U(c.value)), c.isPower);
    }
}

TEST(GammaToLinearSpace, PiecewiseCurveInSinglePrecision)
{
    EXPECT_EQ(Bits(GammaToLinearSpace(1.0f)), Bits(1.0f));
    EXPECT_EQ(GammaToLinearSpace(0.04045f), 0.04045f / 12.92f);
    EXPECT_EQ(GammaToLinearSpace(0.5f), ::powf((0.5f + 0.055f) / 1.055f, 2.4f));
    EXPECT_NEAR(GammaToLinearSpace(0.5f), 0.21404114f, 1e-6f);
    // Above 1 the plain power curve continues.
    EXPECT_EQ(GammaToLinearSpace(2.0f), ::powf(2.0f, 2.4f));
    EXPECT_EQ(GammaToLinearSpace(-1.0f), -1.0f / 12.92f);
}

TEST(LinearToGammaSpace, PiecewiseCurveInSinglePrecision)
{
    // 1.055 - 0.055 in single precision is the float just below 1.
    EXPECT_EQ(Bits(LinearToGammaSpace(1.0f)), 0x3F7FFFFFu);
    EXPECT_EQ(LinearToGammaSpace(2.0f), ::powf(2.0f, 0.41666f));
    EXPECT_NEAR(LinearToGammaSpace(2.0f), 1.3348337f, 1e-6f);
    EXPECT_EQ(Bits(LinearToGammaSpace(0.0f)), Bits(0.0f));
    EXPECT_EQ(Bits(LinearToGammaSpace(-3.0f)), Bits(0.0f));
    EXPECT_EQ(LinearToGammaSpace(0.003f), 0.003f * 12.92f);
    EXPECT_NEAR(LinearToGammaSpace(GammaToLinearSpace(0.5f)), 0.5f, 1e-4f);
}
}
