// Probe look-ups on a hand-built hull of five probes: two inner cells that
// share a face, and one outer cell below the face z = 0 whose hull rays point
// straight down, so the blended weights outside the hull are those of the
// position projected onto that face. Also the checks a loaded set gets, the
// coefficient replacement, and the lightmap list's append limit.
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const Vector3f kProbes[5] = {
    Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1), Vector3f(1, 1, 1)};

// An inner cell: its matrix is the inverse of the corner differences to
// corner 3, so that it maps (position - corner 3) to the first three weights.
LightProbeTetrahedron InnerCell(int a, int b, int c, int d, int n0, int n1, int n2, int n3)
{
    LightProbeTetrahedron cell;
    const int corners[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        cell.indices[i] = corners[i];
    const int neighbors[4] = {n0, n1, n2, n3};
    for (int i = 0; i < 4; ++i)
        cell.neighbors[i] = neighbors[i];
    double m[3][3];
    for (int col = 0; col < 3; ++col)
    {
        const Vector3f& p = kProbes[corners[col]];
        const Vector3f& p3 = kProbes[d];
        m[0][col] = p.x - p3.x;
        m[1][col] = p.y - p3.y;
        m[2][col] = p.z - p3.z;
    }
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
        m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    for (int r = 0; r < 3; ++r)
        for (int c2 = 0; c2 < 3; ++c2)
        {
            // Cofactor of (c2, r) over the determinant.
            const int r0 = (c2 + 1) % 3, r1 = (c2 + 2) % 3, k0 = (r + 1) % 3, k1 = (r + 2) % 3;
            cell.matrix.e[r][c2] = float((m[r0][k0] * m[r1][k1] - m[r0][k1] * m[r1][k0]) / det);
        }
    return cell;
}

// The outer cell below z = 0 (probes 0, 1, 2). Quadratic form with a = 0,
// b = 1 and c = z: the hull parameter is the depth below the face.
LightProbeTetrahedron OuterCellBelow(int inward)
{
    LightProbeTetrahedron cell;
    cell.indices[0] = 0;
    cell.indices[1] = 1;
    cell.indices[2] = 2;
    cell.indices[3] = -2;
    cell.neighbors[3] = inward;
    cell.matrix.e[1][3] = 1.0f;
    cell.matrix.e[2][2] = 1.0f;
    return cell;
}

std::vector<LightProbeCoefficients> Coefficients(size_t count)
{
    std::vector<LightProbeCoefficients> sets(count);
    for (size_t i = 0; i < count; ++i)
        for (int j = 0; j < 27; ++j)
            sets[i].sh[j] = float(100 * (i + 1) + j);
    return sets;
}

std::vector<Vector3f> HullRays()
{
    return {Vector3f(0, 0, -1), Vector3f(0, 0, -1), Vector3f(0, 0, -1), Vector3f(0, 0, 1), Vector3f(0, 0, 1)};
}

// Cells: 0 = probes 0-3, 1 = probes 1-4 (sharing the face 1, 2, 3), 2 = the
// outer cell below z = 0. Faces without a cell behind them lead nowhere.
void MakeHull(LightProbes& probes)
{
    std::vector<LightProbeTetrahedron> cells = {
        InnerCell(0, 1, 2, 3, 1, -1, -1, 2), InnerCell(1, 2, 3, 4, -1, -1, -1, 0), OuterCellBelow(0)};
    ASSERT_TRUE(probes.SetData(std::vector<Vector3f>(kProbes, kProbes + 5), Coefficients(5), cells, HullRays()));
}

struct WalkCase
{
    const char* name;
    Vector3f position;
    int hint;
    // -1: no cell found, all coefficients zero.
    int cell;
    float weights[4];
};

const WalkCase kWalkCases[] = {
    {"inside the first cell", Vector3f(0.1f, 0.2f, 0.3f), -1, 0, {0.4f, 0.1f, 0.2f, 0.3f}},
    {"one step into the second cell", Vector3f(0.6f, 0.6f, 0.6f), -1, 1, {0.2f, 0.2f, 0.2f, 0.4f}},
    {"on the shared face, walked from the first", Vector3f(0.25f, 0.25f, 0.5f), 0, 0, {0.0f, 0.25f, 0.25f, 0.5f}},
    {"on the shared face, walked from the second", Vector3f(0.25f, 0.25f, 0.5f), 1, 1, {0.25f, 0.25f, 0.5f, 0.0f}},
    {"below the hull: the outer cell blends three probes", Vector3f(0.25f, 0.25f, -2.0f), -1, 2,
        {0.5f, 0.25f, 0.25f, 0.0f}},
    {"behind the outer face: back into the hull", Vector3f(0.1f, 0.1f, 0.1f), 2, 0, {0.7f, 0.1f, 0.1f, 0.1f}},
    {"a stale hint from another set starts at the first cell", Vector3f(0.6f, 0.6f, 0.6f), 99, 1,
        {0.2f, 0.2f, 0.2f, 0.4f}},
    {"out through a face with no cell behind it", Vector3f(-1.0f, 0.2f, 0.2f), -1, -1, {}},
};

TEST(LightProbeWalkTest, LookUpsFindTheCellAndBlendItsProbes)
{
    LightProbes probes(kMemBaseObject, kCreateObjectDefault);
    MakeHull(probes);
    const std::vector<LightProbeCoefficients> sets = Coefficients(5);
    for (const WalkCase& row : kWalkCases)
    {
        SCOPED_TRACE(row.name);
        float out[27];
        float weights[4];
        float t = 0.0f;
        int hint = row.hint;
        probes.GetInterpolatedLightProbe(row.position, nullptr, out, hint, weights, t);
        if (row.cell < 0)
        {
            EXPECT_TRUE(hint < 0 || hint >= probes.GetCellCount()) << hint;
            for (float v : out)
                EXPECT_EQ(v, 0.0f);
            continue;
        }
        ASSERT_EQ(hint, row.cell);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(weights[i], row.weights[i], 1e-5f) << i;
        // Corners of the found cell, weighted.
        const int corners[3][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {0, 1, 2, -1}};
        for (int j = 0; j < 27; ++j)
        {
            float expected = 0.0f;
            for (int i = 0; i < 4; ++i)
                if (corners[row.cell][i] >= 0)
                    expected += row.weights[i] * sets[size_t(corners[row.cell][i])].sh[j];
            EXPECT_NEAR(out[j], expected, 1e-2f) << j;
        }
    }
}

TEST(LightProbeWalkTest, AWalkBetweenTwoCellsStopsWhereItStartedTwoStepsBefore)
{
    // Cells 0 and 1 send every step to each other; the walk ends on the cell
    // it returned to, with that cell's (negative) weights.
    LightProbes probes(kMemBaseObject, kCreateObjectDefault);
    std::vector<LightProbeTetrahedron> cells = {
        InnerCell(0, 1, 2, 3, 1, 1, 1, 1), InnerCell(1, 2, 3, 4, 0, 0, 0, 0), OuterCellBelow(0)};
    ASSERT_TRUE(probes.SetData(std::vector<Vector3f>(kProbes, kProbes + 5), Coefficients(5), cells, HullRays()));
    int cell = 0;
    float weights[4];
    float t = 0.0f;
    int steps = 0;
    probes.FindTetrahedron(Vector3f(5, 5, 5), cell, weights, t, steps);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(weights[0], -14.0f, 1e-4f);
    EXPECT_NEAR(weights[3], 5.0f, 1e-4f);
}

TEST(LightProbeWalkTest, ARendererlessLookUpWithoutCellsGivesZeros)
{
    LightProbes probes(kMemBaseObject, kCreateObjectDefault);
    ASSERT_TRUE(probes.SetData(std::vector<Vector3f>(kProbes, kProbes + 5), Coefficients(5), {}, HullRays()));
    float out[27];
    float weights[4] = {1, 1, 1, 1};
    float t = 0.0f;
    int hint = 0;
    probes.GetInterpolatedLightProbe(Vector3f(0.1f, 0.1f, 0.1f), nullptr, out, hint, weights, t);
    EXPECT_EQ(hint, -1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(weights[i], 0.0f);
    for (float v : out)
        EXPECT_EQ(v, 0.0f);
}

// Probe data come from bundles: a corner past the probes, or coefficient or
// hull-ray arrays of another length, leave the set without cells.
TEST(LightProbeWalkTest, InconsistentCellsOrArraysLeaveTheSetWithoutCells)
{
    struct Row
    {
        const char* name;
        int badCorner;
        size_t coefficientCount;
        size_t rayCount;
    };
    const Row rows[] = {
        {"a corner past the probes", 5, 5, 5},
        {"a negative face corner", -3, 5, 5},
        {"coefficients for fewer probes", -1, 4, 5},
        {"hull rays for more probes", -1, 5, 6},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::vector<LightProbeTetrahedron> cells = {
            InnerCell(0, 1, 2, 3, 1, -1, -1, 2), InnerCell(1, 2, 3, 4, -1, -1, -1, 0), OuterCellBelow(0)};
        if (row.badCorner != -1)
            cells[1].indices[1] = row.badCorner;
        std::vector<Vector3f> rays = HullRays();
        rays.resize(row.rayCount, Vector3f(0, 0, 1));
        LightProbes probes(kMemBaseObject, kCreateObjectDefault);
        LogCapture log;
        EXPECT_FALSE(probes.SetData(
            std::vector<Vector3f>(kProbes, kProbes + 5), Coefficients(row.coefficientCount), cells, rays));
        EXPECT_EQ(probes.GetCellCount(), 0);
        EXPECT_EQ(probes.GetProbeCount(), 5);
        EXPECT_TRUE(log.Contains("Light probe data is inconsistent")) << log.Text();
        float out[27];
        probes.GetInterpolatedLightProbe(Vector3f(0.6f, 0.6f, 0.6f), nullptr, out);
        EXPECT_EQ(out[0], 0.0f);
    }
}

TEST(LightProbeWalkTest, CoefficientsAreReplacedOnlyByOneSetPerProbe)
{
    LightProbes probes(kMemBaseObject, kCreateObjectDefault);
    MakeHull(probes);
    std::vector<float> values(5 * 27, 2.0f);
    {
        LogCapture log;
        EXPECT_FALSE(probes.SetCoefficients(values.data(), 4 * 27 + 3));
        EXPECT_TRUE(log.Contains("Number of coefficient sets (4) has to be equal to current light probe count (5)."))
            << log.Text();
        EXPECT_FALSE(probes.SetCoefficients(nullptr, 5 * 27));
    }
    EXPECT_EQ(probes.GetCoefficients()[0].sh[0], 100.0f);
    EXPECT_TRUE(probes.SetCoefficients(values.data(), 5 * 27));
    EXPECT_EQ(probes.GetCoefficients()[4].sh[26], 2.0f);
}

TEST(LightmapSettingsTest, AppendingKeepsTheListWithinItsLimit)
{
    struct Row
    {
        int present;
        int appended;
        int after;
        const char* message;
    };
    const Row rows[] = {
        {250, 10, 254,
            "Can't append 10 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 4 lightmaps. "
            "Objects that use lightmaps past that limit won't get proper lightmaps."},
        {254, 10, 254,
            "Can't append 10 lightmaps, since that would exceed the 254 lightmaps limit. Appending only 0 lightmaps."},
        {3, 2, 5, nullptr},
        {3, 0, 3, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.present);
        LightmapSettings settings(kMemBaseObject, kCreateObjectDefault);
        settings.SetLightmaps(std::vector<LightmapData>(size_t(row.present)));
        LogCapture log;
        settings.AppendLightmaps(std::vector<LightmapData>(size_t(row.appended)));
        EXPECT_EQ(int(settings.GetLightmaps().size()), row.after);
        // Three texture ids per lightmap, whatever was appended.
        EXPECT_EQ(settings.GetTextureIDTable().size(), size_t(row.after) * 3);
        if (row.message != nullptr)
            EXPECT_TRUE(log.Contains(row.message)) << log.Text();
        else
            EXPECT_EQ(log.Text(), "");
    }
}
}
