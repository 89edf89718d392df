// The generator's seeding, its raw sequences and the mappings to results.
#include "Runtime/Core/Math/Random.h"

#include <gtest/gtest.h>

TEST(Rand, SeedingAndRawSequences)
{
    Rand zero(0);
    EXPECT_EQ(zero.x, 0u);
    EXPECT_EQ(zero.y, 1u);
    EXPECT_EQ(zero.z, 1812433254u);
    EXPECT_EQ(zero.w, 1900727103u);
    Rand again(0);
    EXPECT_EQ(again.Get(), 1900725526u);
    EXPECT_NEAR(zero.GetFloat(), 0.58414f, 1e-5f);
    // The first state word moves on with each draw: the old second word.
    EXPECT_EQ(zero.GetSeed(), 1u);

    Rand fortyTwo(42);
    for (uint32_t expected : { 4076870683u, 2922739962u, 1700172395u })
        EXPECT_EQ(fortyTwo.Get(), expected);
}

TEST(Rand, UnitDrawsReachBothEnds)
{
    // All 23 low bits set give exactly 1, none give 0.
    Rand r;
    r.x = r.y = r.z = 0;
    r.w = 0;
    EXPECT_EQ(r.GetFloat(), 0.0f);
    // w' = w ^ (w >> 19) ^ t ^ (t >> 8) with t = 0: 0x7FFFF0 becomes 0x7FFFFF.
    r.x = r.y = r.z = 0;
    r.w = 0x7FFFF0;
    EXPECT_EQ(r.GetFloat(), 1.0f);
    // Range(a, b) gives b at u = 0 and a at u = 1.
    r.x = r.y = r.z = r.w = 0;
    EXPECT_EQ(r.Range(2.0f, 7.0f), 7.0f);
    r.x = r.y = r.z = 0;
    r.w = 0x7FFFF0;
    EXPECT_EQ(r.Range(2.0f, 7.0f), 2.0f);
}

TEST(Rand, IntegerRanges)
{
    Rand r(7);
    const uint32_t before = r.GetSeed();
    EXPECT_EQ(r.RangeInt(5, 5), 5);
    EXPECT_EQ(r.GetSeed(), before); // no draw
    for (int i = 0; i < 200; ++i)
    {
        EXPECT_EQ(r.RangeInt(0, 1), 0);
        EXPECT_EQ(r.RangeInt(1, 0), 1);
        const int down = r.RangeInt(2, -3);
        EXPECT_GE(down, -2);
        EXPECT_LE(down, 2);
        const int wide = r.RangeInt(-2147483647 - 1, 2147483647);
        EXPECT_LT(wide, 2147483647);
    }
}

TEST(Rand, PointsAndRotations)
{
    Rand r(123);
    for (int i = 0; i < 500; ++i)
    {
        const Vector3f on = r.OnUnitSphere();
        EXPECT_NEAR(on.x * on.x + on.y * on.y + on.z * on.z, 1.0f, 1e-5f);
        const Vector3f in = r.InsideUnitSphere();
        EXPECT_LE(in.x * in.x + in.y * in.y + in.z * in.z, 1.0f + 1e-5f);
        const Vector2f circle = r.InsideUnitCircle();
        EXPECT_LE(circle.x * circle.x + circle.y * circle.y, 1.0f + 1e-5f);
        for (const Quaternionf& q : { r.RandomRotation(), r.RandomRotationUniform() })
        {
            EXPECT_GE(q.w, 0.0f);
            EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
        }
    }
}
