// Vertex welding: merging, exact equality, and the 16-bit limits.
#include "Runtime/Core/Geometry/WeldVertices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Checks that WeldVertices folds vertices with equal positions into the first of them, shrinks the
// vertex array in place and rewrites the indices to match. The remap array is indexed by the old
// vertex number and holds the new one: {0, 1, 0, 1} turns index 3 into 1. A false result covers
// nothing to merge as well as refused input, and the vertex count must then be unchanged.
TEST(WeldVertices, MergesEqualPositionsKeepingTheFirst)
{
    std::vector<Vector3f> vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    std::vector<uint16_t> indices = {0, 1, 2, 2, 3, 0};
    std::vector<uint16_t> remap;
    EXPECT_TRUE(WeldVertices(vertices, indices, remap));
    EXPECT_EQ(2u, vertices.size());
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 0, 1}), remap);
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 0, 0, 1, 0}), indices);
}

TEST(WeldVertices, LeavesDistinctPositionsAlone)
{
    const float one = 1.0f;
    // This is the closest float above 1, so even a tiny merging tolerance would make these cases
    // fail.
    const float next = std::nextafter(one, 2.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* what;
        std::vector<Vector3f> vertices;
    };
    const Case cases[] = {
        {"empty", {}},
        {"x one step apart", {{one, 0, 0}, {next, 0, 0}}},
        {"z one step apart", {{0, 0, one}, {0, 0, next}}},
        {"NaN matches nothing", {{nan, 0, 0}, {nan, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        std::vector<Vector3f> vertices = c.vertices;
        std::vector<uint16_t> indices = {0, 0, 0};
        if (vertices.empty())
            indices = {7};
        std::vector<uint16_t> remap;
        EXPECT_FALSE(WeldVertices(vertices, indices, remap)) << c.what;
        EXPECT_EQ(c.vertices.size(), vertices.size()) << c.what;
    }
}

TEST(WeldVertices, RefusesIndicesPastTheVerticesAndTooManyVertices)
{
    std::vector<Vector3f> vertices = {{0, 0, 0}, {0, 0, 0}};
    // Index 2 is past the end although the two vertices are equal, so the refusal must leave both
    // arrays as they were.
    std::vector<uint16_t> indices = {0, 1, 2};
    std::vector<uint16_t> remap;
    EXPECT_FALSE(WeldVertices(vertices, indices, remap));
    EXPECT_EQ(2u, vertices.size());
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2}), indices);

    // 65537 vertices, the last two equal: 16-bit indices cannot name them all.
    std::vector<Vector3f> many(65537);
    // A float holds whole numbers of this size exactly, so all positions differ until a duplicate
    // is made on purpose.
    for (size_t i = 0; i < many.size(); ++i)
        many[i] = Vector3f(float(i), 0, 0);
    many.back() = many[many.size() - 2];
    std::vector<uint16_t> none;
    EXPECT_FALSE(WeldVertices(many, none, remap));
    EXPECT_EQ(65537u, many.size());
    // 65536 is the most that can be welded.
    many.pop_back();
    // Dropping the last vertex also removed the earlier duplicate, so vertex 65535 is made equal
    // to vertex 0 to leave one pair to merge.
    many.back() = many[0];
    EXPECT_TRUE(WeldVertices(many, none, remap));
    EXPECT_EQ(65535u, many.size());
    EXPECT_EQ(0, remap[65535]);
}
