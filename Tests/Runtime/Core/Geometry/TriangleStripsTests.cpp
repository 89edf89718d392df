// Triangle lists to one strip and back, with every triangle's winding kept.
#include "Runtime/Core/Geometry/TriangleStrips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

namespace
{
typedef std::vector<uint32_t> Indices;

// A triangle in a winding-preserving canonical form (smallest index first).
std::array<uint32_t, 3> Canonical(uint32_t a, uint32_t b, uint32_t c)
{
    // Rotating the corners keeps the winding, while swapping two reverses it: (2, 0, 1) becomes
    // (0, 1, 2), but (0, 2, 1) stays as it is and compares unequal.
    if (b < a && b < c)
        return {b, c, a};
    if (c < a && c < b)
        return {c, a, b};
    return {a, b, c};
}

// A multiset ignores the order of the triangles but counts repeats, so a triangle lost or emitted
// twice makes the comparison fail.
std::multiset<std::array<uint32_t, 3>> TriangleSet(const Indices& list)
{
    std::multiset<std::array<uint32_t, 3>> set;
    for (size_t i = 0; i + 2 < list.size(); i += 3)
        set.insert(Canonical(list[i], list[i + 1], list[i + 2]));
    return set;
}
}

TEST(TriangleStrips, StripifyGivesTheKnownStrips)
{
    struct Case
    {
        const char* what;
        Indices triangles;
        Indices strip;
    };
    // Every second triangle of a strip is read with its first two corners swapped: {3, 2, 1, 0}
    // gives (3, 2, 1) and (1, 2, 0), the two input triangles rotated. In "two apart" the repeated
    // 1 and 5 make triangles without area, and they place (5, 3, 4) at the even position 6, where
    // it is read unswapped. Indices left over after the last whole triangle are ignored.
    const Case cases[] = {
        {"one triangle", {0, 1, 2}, {2, 0, 1}},
        {"two sharing an edge", {0, 1, 2, 2, 1, 3}, {3, 2, 1, 0}},
        {"two apart", {0, 1, 2, 3, 4, 5}, {2, 0, 1, 1, 5, 5, 5, 3, 4}},
        {"four indices", {0, 1, 2, 3}, {2, 0, 1}},
        {"five indices", {0, 1, 2, 3, 4}, {2, 0, 1}},
    };
    for (const Case& c : cases)
    {
        Indices strip;
        EXPECT_TRUE(Stripify(c.triangles.data(), c.triangles.size(), strip)) << c.what;
        EXPECT_EQ(c.strip, strip) << c.what;
    }
}

TEST(TriangleStrips, StripifyRefusesEmptyListsAndEdgesSharedByThree)
{
    // The 9 is there to show that a refusal empties the output instead of leaving old contents.
    Indices strip = {9};
    EXPECT_FALSE(Stripify(nullptr, 0, strip));
    EXPECT_TRUE(strip.empty());
    const Indices fan = {0, 1, 2, 1, 0, 3, 0, 1, 4};
    strip = {9};
    EXPECT_FALSE(Stripify(fan.data(), fan.size(), strip));
    EXPECT_TRUE(strip.empty());
}

TEST(TriangleStrips, OppositelyWoundNeighboursAreJoinedByRepeatsAndKeepTheirWinding)
{
    // Both triangles run along their shared edge from 1 to 2, so they are wound oppositely and
    // cannot simply follow each other in a strip.
    const Indices triangles = {0, 1, 2, 1, 2, 3};
    Indices strip;
    ASSERT_TRUE(Stripify(triangles.data(), triangles.size(), strip));
    EXPECT_GT(strip.size(), 6u);
    Indices back;
    AppendTrianglesFromStrip(strip.data(), strip.size(), back);
    EXPECT_EQ(TriangleSet(triangles), TriangleSet(back));
}

TEST(TriangleStrips, GridRoundTripKeepsEveryTriangle)
{
    // A 6 x 5 grid of quads, two triangles each, all wound the same way.
    Indices triangles;
    const uint32_t width = 7;
    for (uint32_t y = 0; y < 5; ++y)
    {
        for (uint32_t x = 0; x < 6; ++x)
        {
            const uint32_t a = y * width + x, b = a + 1, c = a + width, d = c + 1;
            triangles.insert(triangles.end(), {a, b, c, c, b, d});
        }
    }
    Indices strip;
    ASSERT_TRUE(Stripify(triangles.data(), triangles.size(), strip));
    EXPECT_EQ(60, CountTrianglesInStripU32(strip.data(), strip.size()));
    // DestripifyU32 is passed no output size, so the buffer must already hold three indices for
    // each counted triangle.
    Indices back(3 * 60);
    DestripifyU32(strip.data(), strip.size(), back.data());
    EXPECT_EQ(TriangleSet(triangles), TriangleSet(back));
}

TEST(TriangleStrips, DestripifyDropsDegenerateTriangles)
{
    const uint16_t strip[] = {0, 1, 2, 3};
    EXPECT_EQ(2, CountTrianglesInStrip(strip, 4));
    uint16_t out[6];
    Destripify(strip, 4, out);
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 2, 1, 3}), std::vector<uint16_t>(out, out + 6));
    // The windows are (0, 1, 2), (1, 2, 2) and (2, 2, 3), and the last two repeat a corner, so one
    // triangle remains.
    const uint16_t withRepeat[] = {0, 1, 2, 2, 3};
    EXPECT_EQ(1, CountTrianglesInStrip(withRepeat, 5));
    Indices list = {7, 7, 7};
    AppendTrianglesFromStrip(withRepeat, 5, list);
    EXPECT_EQ((Indices{7, 7, 7, 0, 1, 2}), list);
}
