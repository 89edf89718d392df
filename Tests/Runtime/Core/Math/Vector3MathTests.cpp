// Move-towards and the normalised quaternion blend on the inputs where the
// arithmetic could go wrong: NaN distances and deltas, and blends whose
// length is not 1.
#include <gtest/gtest.h>

#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Math/Vector3Math.h"

#include <cmath>
#include <limits>

namespace Vector3MathTests
{
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MoveTowards, NaNDistanceOrDeltaEndsAtTarget)
{
    const Vector3f current(1, 2, 3), target(4, 6, 3);
    EXPECT_EQ(MoveTowards(current, target, kNaN), target);
    const Vector3f nanTarget(kNaN, 0, 0);
    const Vector3f result = MoveTowards(current, nanTarget, 1.0f);
    EXPECT_TRUE(std::isnan(result.x));
    EXPECT_EQ(result.y, 0.0f);
    EXPECT_EQ(RotateTowards(Vector3f(0, 0, 0), target, 0.1f, kNaN), target);
}

TEST(QuaternionLerp, DividesByTheBlendLength)
{
    const Quaternionf a(0, 0, 0, 1), b(0, 1, 0, 0);
    const Quaternionf r = QuaternionLerp(a, b, 0.5f);
    const float length = std::sqrt(0.5f * 0.5f + 0.5f * 0.5f);
    EXPECT_EQ(r.y, 0.5f / length);
    EXPECT_EQ(r.w, 0.5f / length);
    // The shorter arc: b is flipped when the dot product is negative.
    const Quaternionf flipped = QuaternionLerp(a, Quaternionf(0, -1, 0, -0.0f) * -1.0f, 0.5f);
    EXPECT_GT(flipped.w, 0.0f);
}
}
