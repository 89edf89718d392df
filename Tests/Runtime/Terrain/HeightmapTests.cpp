// Heights and their tables on terrain data made as scripts make it: the
// resolution rounding, quantisation, clamped reads, normals and steepness,
// interpolation on the patch diagonal, patch errors and min/max read from the
// patch grid only, delayed LOD recomputation, and the physics samples.
#include "PlatformKit/Physics/PhysicsKitHeightField.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include <cmath>
#include <vector>

namespace HeightmapTests
{
using namespace TerrainTestSupport;

class HeightmapTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
        m_Data = MakeTerrainData("Heights");
        ASSERT_NE(m_Data, nullptr);
    }
    void TearDown() override
    {
        DestroyObjectNow(m_Data);
        TerrainPlayerTest::TearDown();
    }
    Heightmap& Map() { return m_Data->GetHeightmap(); }
    void SetOne(int x, int y, float value) { Map().SetHeights(x, y, 1, 1, &value, false); }

    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
};

TEST_F(HeightmapTest, ResolutionsRoundToPatchGridsAndAreCapped)
{
    const int rows[][2] = { { -40, 33 }, { 0, 33 }, { 50, 33 }, { 51, 65 }, { 84, 65 }, { 85, 129 }, { 152, 129 },
        { 153, 257 }, { 257, 257 }, { 513, 513 }, { 2049, 2049 }, { 2193, 4097 }, { 4368, 4097 }, { 5000, 4097 },
        { 1 << 30, 4097 } };
    for (const auto& row : rows)
        EXPECT_EQ(Heightmap::GetAdjustedSize(row[0]), row[1]) << row[0];
    Map().SetResolution(513);
    EXPECT_EQ(Map().GetLevels(), 5);
    EXPECT_EQ(Map().GetWidth(), 513);
    EXPECT_EQ(Map().GetHeight(), 513);
    EXPECT_EQ(Map().GetHeightSamples().size(), 513u * 513u);
    EXPECT_EQ(Map().GetPrecomputedError().size(), 1365u);
    EXPECT_EQ(Map().GetMinMaxPatchHeights().size(), 2730u);
}

TEST_F(HeightmapTest, HeightsAreQuantisedInSinglePrecisionAndReadBackClamped)
{
    const struct
    {
        float value;
        int stored;
    } rows[] = { { 1.0f, 32766 }, { 0.5f, 16383 }, { 0.25f, 8192 }, { 0.00001f, 0 }, { -0.1f, 0 }, { 1.2f, 32766 },
        { NAN, 0 }, { 1e30f, 32766 } };
    for (const auto& row : rows)
    {
        SetOne(3, 4, row.value);
        EXPECT_EQ(Map().GetRawHeight(3, 4), row.stored) << row.value;
    }
    SetOne(0, 32, 1.0f);
    SetOne(1, 0, 0.5f);
    float back[2] = {};
    Map().GetHeights(0, 32, 1, 1, &back[0]);
    Map().GetHeights(1, 0, 1, 1, &back[1]);
    EXPECT_EQ(back[0], 1.0f);
    EXPECT_EQ(back[1], 0.5f);
    // Clamped into the grid: (-5, 10^6) is the sample (0, 32).
    EXPECT_EQ(Map().GetHeight(-5, 1000000), Map().GetHeight(0, 32));
    // Rectangles past the array end touch its last sample, not memory beyond.
    const float tall[4] = { 0.75f, 0.75f, 0.75f, 0.75f };
    Map().SetHeights(32, 31, 2, 2, tall, false);
    EXPECT_EQ(Map().GetRawHeight(32, 32), Heightmap::QuantizeHeight(0.75f));
    Map().SetHeights(-100, -100, 1, 1, tall, false);
    EXPECT_EQ(Map().GetRawHeight(0, 0), Heightmap::QuantizeHeight(0.75f));
}

TEST_F(HeightmapTest, NormalsAndSteepnessOfFlatAndRampMaps)
{
    Vector3f n = Map().GetInterpolatedNormal(0.3f, 0.6f);
    EXPECT_EQ(n.x, 0.0f);
    EXPECT_EQ(n.y, 1.0f);
    EXPECT_EQ(n.z, 0.0f);
    EXPECT_EQ(Map().GetSteepness(0.3f, 0.6f), 0.0f);
    // A plane rising one world unit per sample along x.
    Map().SetSize(Vector3f(32.0f, 32766.0f, 32.0f));
    std::vector<float> ramp(33 * 33);
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x)
            ramp[size_t(y) * 33 + size_t(x)] = float(x) / 32766.0f;
    Map().SetHeights(0, 0, 33, 33, ramp.data(), false);
    EXPECT_EQ(Map().GetHeight(7, 3), 7.0f);
    n = Map().CalculateNormal(10, 10);
    EXPECT_NEAR(n.x, -1.0f / std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(n.y, 1.0f / std::sqrt(2.0f), 1e-6f);
    EXPECT_EQ(n.z, 0.0f);
    EXPECT_NEAR(Map().GetSteepness(0.5f, 0.5f), 45.0f, 1e-3f);
}

TEST_F(HeightmapTest, InterpolationSplitsQuadsAlongTheirDiagonal)
{
    Map().SetSize(Vector3f(32.0f, 10.0f, 32.0f));
    // One quad with distinct corners: h00 = 0, h10 = 4, h01 = 2, h11 = 10.
    const float corners[4] = { 0.0f, 0.4f, 0.2f, 1.0f };
    Map().SetHeights(4, 4, 1, 1, &corners[0], false);
    Map().SetHeights(5, 4, 1, 1, &corners[1], false);
    Map().SetHeights(4, 5, 1, 1, &corners[2], false);
    Map().SetHeights(5, 5, 1, 1, &corners[3], false);
    const auto at = [this](float x, float y) { return Map().GetInterpolatedHeight(x / 32.0f, y / 32.0f); };
    EXPECT_EQ(at(5.0f, 4.0f), Map().GetHeight(5, 4));
    EXPECT_EQ(at(4.0f, 5.0f), Map().GetHeight(4, 5));
    const float h00 = Map().GetHeight(4, 4), h10 = Map().GetHeight(5, 4), h01 = Map().GetHeight(4, 5),
                h11 = Map().GetHeight(5, 5);
    // dx > dy: through h10; dx <= dy: through h01; on the diagonal both agree.
    EXPECT_NEAR(at(4.75f, 4.25f), h00 + 0.75f * (h10 - h00) + 0.25f * (h11 - h10), 1e-5f);
    EXPECT_NEAR(at(4.25f, 4.75f), h00 + 0.25f * (h11 - h01) + 0.75f * (h01 - h00), 1e-5f);
    EXPECT_NEAR(at(4.5f, 4.5f), 0.5f * (h00 + h11), 1e-5f);
}

TEST_F(HeightmapTest, PatchErrorsAndMinMaxComeFromThePatchGrids)
{
    Map().SetResolution(65);
    Map().SetSize(Vector3f(64.0f, 10.0f, 64.0f));
    // A spike off the level-1 grid: both coarser levels miss it entirely.
    SetOne(1, 1, 1.0f);
    EXPECT_EQ(Map().GetPatchError(0, 0, 0), 0.0f);
    EXPECT_EQ(Map().GetPatchError(0, 0, 1), 10.0f);
    EXPECT_EQ(Map().GetPatchError(0, 0, 2), 10.0f);
    // Min/max of the top patch read every fourth sample only.
    const std::vector<float>& minMax = Map().GetMinMaxPatchHeights();
    const int top = Map().GetPatchIndex(0, 0, 2), finest = Map().GetPatchIndex(0, 0, 0);
    EXPECT_EQ(minMax[size_t(top) * 2 + 1], 0.0f);
    EXPECT_EQ(minMax[size_t(finest) * 2 + 1], 1.0f);
    // On the level-1 grid: the level-1 patch errs by half the spike next to
    // it (between two grid samples), the top patch still by all of it.
    SetOne(1, 1, 0.0f);
    SetOne(2, 2, 1.0f);
    EXPECT_EQ(Map().GetPatchError(0, 0, 1), 5.0f);
    EXPECT_EQ(Map().GetPatchError(0, 0, 2), 10.0f);
    const AABB bounds = Map().GetPatchBounds(1, 0, 1);
    EXPECT_EQ(bounds.center.x, 48.0f);
    EXPECT_EQ(bounds.extent.x, 16.0f);
    EXPECT_EQ(bounds.center.z, 16.0f);
}

TEST_F(HeightmapTest, DelayedLODMarksTouchedPatchesAndReportsEachOnce)
{
    Map().SetResolution(65);
    Map().SetSize(Vector3f(64.0f, 10.0f, 64.0f));
    const float spike = 1.0f;
    Map().SetHeights(1, 1, 1, 1, &spike, true);
    const std::vector<float>& errors = Map().GetPrecomputedError();
    // Patch (0, 0) of levels 0, 1 and 2 touches the sample; (1, 0) of
    // level 0 starts at 16 and does not.
    EXPECT_EQ(errors[0], kPendingPatchError);
    EXPECT_EQ(errors[16], kPendingPatchError);
    EXPECT_EQ(errors[20], kPendingPatchError);
    EXPECT_EQ(errors[1], 0.0f);
    // Min/max are current at once.
    EXPECT_EQ(Map().GetMinMaxPatchHeights()[1], 1.0f);
    std::vector<int> recomputed;
    Map().RecomputePendingPatches(recomputed);
    EXPECT_EQ(recomputed, (std::vector<int> { 0, 16, 20 }));
    EXPECT_EQ(errors[16], 10.0f);
    Map().RecomputePendingPatches(recomputed);
    EXPECT_TRUE(recomputed.empty());
}

TEST_F(HeightmapTest, PhysicsSamplesCarryTheHeightMaterialAndTessellationBit)
{
    const struct
    {
        int16_t height;
        int material;
        uint32_t packed;
    } rows[] = { { 0, 0, 0x00800000u }, { 32766, 0, 0x00807ffeu }, { 100, 5, 0x05850064u }, { 100, 130, 0x02820064u } };
    for (const auto& row : rows)
        EXPECT_EQ(Heightmap::PackHeightFieldSample(row.height, row.material), row.packed) << row.material;
    SetOne(2, 3, 0.5f);
    std::vector<uint32_t> samples;
    Map().BuildHeightFieldSamples(samples);
    ASSERT_EQ(samples.size(), 33u * 33u);
    // Rows along x: sample (x, y) at x * height + y.
    EXPECT_EQ(samples[2 * 33 + 3], 0x00800000u | 16383u);
    HeightFieldDescription description;
    Map().BuildHeightFieldDescription(description, samples);
    EXPECT_EQ(description.rowCount, 33u);
    EXPECT_EQ(description.columnCount, 33u);
    EXPECT_EQ(description.sampleFormat, 1);
    EXPECT_EQ(description.sampleStride, 4u);
    EXPECT_EQ(description.convexEdgeThreshold, 4.0f);
    EXPECT_EQ(description.verticalExtent, 0.0f);
    EXPECT_EQ(description.thickness, 0.0f);
}

TEST_F(HeightmapTest, ThePhysicsKitsHeightFieldFollowsTheSamples)
{
    ASSERT_NE(GetIPhysics(), nullptr);
    SetOne(2, 3, 0.5f);
    NxHeightField* field = static_cast<NxHeightField*>(Map().GetOrCreateHeightField());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Map().GetOrCreateHeightField(), field);
    EXPECT_EQ(field->getNbRows(), 33u);
    EXPECT_EQ(field->getNbColumns(), 33u);
    EXPECT_EQ(field->getConvexEdgeThreshold(), 4.0f);
    // Rows along x.
    EXPECT_EQ(field->getSample(2, 3), 0x00800000u | 16383u);
    EXPECT_EQ(field->getSample(3, 2), 0x00800000u);
    // A written rectangle reaches the field, its range widened.
    const float values[6] = { 1.0f, 0.25f, 0.0f, 0.0f, 0.0f, 0.75f };
    Map().SetHeights(10, 20, 3, 2, values, false);
    EXPECT_EQ(field->getHeight(10, 20), 32766);
    EXPECT_EQ(field->getHeight(11, 20), 8192);
    EXPECT_EQ(field->getHeight(12, 21), Heightmap::QuantizeHeight(0.75f));
    EXPECT_EQ(field->getMaxHeight(), 32766);
    // A new resolution reloads the same field with the new grid.
    Map().SetResolution(65);
    EXPECT_EQ(Map().GetOrCreateHeightField(), field);
    EXPECT_EQ(field->getNbRows(), 65u);
    EXPECT_EQ(field->getHeight(10, 20), 0);
    // The kit refuses what it cannot hold.
    HeightFieldDescription bad;
    bad.rowCount = 1;
    bad.columnCount = 5;
    uint32_t sample = 0;
    bad.samples = &sample;
    EXPECT_EQ(GetIPhysics()->CreateNxHeightField(bad), nullptr);
    bad.rowCount = 5;
    bad.verticalExtent = 1.0f;
    bad.thickness = 1.0f;
    EXPECT_EQ(GetIPhysics()->CreateNxHeightField(bad), nullptr);
}
}
