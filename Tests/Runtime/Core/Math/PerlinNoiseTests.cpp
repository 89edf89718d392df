// Properties of the 2D gradient noise: a true permutation table, zero on the
// lattice, mirrored axes, continuity and bounds, and defined results for
// coordinates beyond the int range and for non-finite input.
#include <gtest/gtest.h>

#include "Runtime/Core/Math/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PerlinNoiseTests
{
TEST(PerlinNoise2D, TableIsAPermutation)
{
    bool seen[256] = {};
    for (unsigned char entry : PerlinNoiseDetail::kPermutation)
    {
        EXPECT_FALSE(seen[entry]) << int(entry);
        seen[entry] = true;
    }
}

TEST(PerlinNoise2D, ZeroOnTheLatticeAndMirroredAboutBothAxes)
{
    for (int x = -3; x <= 300; x += 7)
        for (int y = -5; y <= 5; ++y)
            EXPECT_EQ(PerlinNoise2D(float(x), float(y)), 0.0f) << x << ", " << y;

    const float points[][2] = { { 0.3f, 0.7f }, { 12.25f, 3.5f }, { 0.01f, 255.9f }, { 100.125f, 0.5f } };
    for (const auto& p : points)
    {
        const float n = PerlinNoise2D(p[0], p[1]);
        EXPECT_EQ(PerlinNoise2D(-p[0], p[1]), n);
        EXPECT_EQ(PerlinNoise2D(p[0], -p[1]), n);
        EXPECT_EQ(PerlinNoise2D(-p[0], -p[1]), n);
    }
}

TEST(PerlinNoise2D, ContinuousBoundedAndNotConstant)
{
    float lowest = 1.0f, highest = -1.0f;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j)
        {
            const float x = i * 0.0731f, y = j * 0.0517f;
            const float n = PerlinNoise2D(x, y);
            ASSERT_LE(std::fabs(n), 1.0f) << x << ", " << y;
            EXPECT_LT(std::fabs(PerlinNoise2D(x + 0.001f, y) - n), 0.01f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    EXPECT_LT(lowest, -0.3f);
    EXPECT_GT(highest, 0.3f);
}

TEST(PerlinNoise2D, PeriodOf256Cells)
{
    EXPECT_EQ(PerlinNoise2D(3.25f, 7.75f), PerlinNoise2D(3.25f + 256.0f, 7.75f));
    EXPECT_EQ(PerlinNoise2D(3.25f, 7.75f), PerlinNoise2D(3.25f, 7.75f + 512.0f));
}

TEST(PerlinNoise2D, HugeAndNonFiniteCoordinates)
{
    // Floats this large are integers on the lattice; 3e9 is a multiple of 256.
    EXPECT_EQ(PerlinNoise2D(3.0e9f, 0.5f), PerlinNoise2D(0.0f, 0.5f));
    EXPECT_TRUE(std::isfinite(PerlinNoise2D(3.0e9f, 1.0e30f)));
    EXPECT_EQ(PerlinNoise2D(3.0e9f, 1.0e30f), 0.0f);
    EXPECT_TRUE(std::isnan(PerlinNoise2D(std::numeric_limits<float>::quiet_NaN(), 0.5f)));
    EXPECT_TRUE(std::isnan(PerlinNoise2D(0.5f, std::numeric_limits<float>::infinity())));
}
}
