// The patch quadtree: screen-space error selection with a distance factor of
// exactly one (field of view 90, near 0.3, a 10-pixel rect, pixel error 5),
// the maximum LOD, pending errors, the neighbour constraint over random
// cameras across two linked terrains, and the renderers submitted per pass.
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Terrain/QuadTreeNodeRenderer.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include <cmath>
#include <random>
#include <vector>

namespace TerrainRendererTests
{
using namespace TerrainTestSupport;

// Drives a patch quadtree from level selection to submitted renderers and reads the results from
// node states, edge masks and a count of live patch renderers. SelectLOD marks the nodes to draw,
// SetNeighbors links two terrains, EnforceNeighborConstraints then evens out the marks, and
// Render, given a null camera, fills the scene's queue. Clearing that queue releases the
// renderers, so live counts are compared around it. The first fixture owns the terrains made
// through Make129; the second leaves starting the player to its test.
class TerrainRendererTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function, so the macro is what
        // keeps Start from running without its data folder.
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
    }
    // A 129 x 129 terrain (three levels) of 128 x 128 world units.
    TerrainData* Make129(const char* name)
    {
        TerrainData* data = MakeTerrainData(name);
        data->GetHeightmap().SetResolution(129);
        data->GetHeightmap().SetSize(Vector3f(128.0f, 50.0f, 128.0f));
        m_Made.push_back(data);
        return data;
    }
    void TearDown() override
    {
        // Renderers left queued by a test that stopped early go first, then the terrains they
        // draw; the player that hosts both is shut down last.
        GetScene().GetIntermediateRenderers().Clear(0);
        for (TerrainData* data : m_Made)
            DestroyObjectNow(data);
        TerrainPlayerTest::TearDown();
    }
    // The camera of the Part's example: K = 1.
    static void SelectK1(TerrainRenderer& r, const Vector3f& camera, int maximumLOD = 0, float pixelError = 5.0f,
        float basemapDistance = 1000.0f)
    {
        // With this view and rect the distance factor comes to 5 / pixelError: 5 gives 1 and 10
        // gives 0.5. Patch errors are multiplied by it before they are compared with distances.
        r.SelectLOD(camera, 90.0f, 0.3f, 10.0f, maximumLOD, pixelError, basemapDistance);
    }
    static std::vector<const QuadTreeNode*> Drawn(TerrainRenderer& r)
    {
        // The pointers lead into the renderer's own nodes, so they are good only while r lives,
        // and a later selection changes the states behind them without updating the list.
        std::vector<const QuadTreeNode*> out;
        for (const QuadTreeNode& node : r.GetNodes())
            if (node.state == QuadTreeNode::kDrawn)
                out.push_back(&node);
        return out;
    }

    LogCapture m_Console;
    std::vector<TerrainData*> m_Made;
};

TEST_F(TerrainRendererTest, PatchesSplitExactlyWhenTheirDistanceIsAtMostTheirError)
{
    TerrainRenderer r(PPtr<TerrainData>(Make129("Flat")), Vector3f::zero(), -1);
    ASSERT_EQ(r.GetNodes().size(), 85u);
    // Errors by level: 0, 8, 16, 24.
    for (QuadTreeNode& node : r.GetNodes())
        node.error = 8.0f * float(node.level);
    // The camera hangs over the centre of flat ground, so its height is its distance to the root
    // and to all four level-2 patches, which meet there. With pixel error 10 the root's 24 counts
    // as 12: 12.01 keeps it whole and 12 splits it, while the level-2 error of 16 counts as 8 and
    // ends the descent. The row at 0.5 is near enough to split; its maximum of 7 holds it at the
    // root.
    const struct
    {
        float height;
        float pixelError;
        int maximumLOD;
        size_t drawn;
        int level;
    } rows[] = {
        { 24.01f, 5.0f, 0, 1, 3 },  // farther than the root's error: the root alone
        { 24.0f, 5.0f, 0, 4, 2 },   // at the error: split; the level-2 patches (16) are farther
        { 12.01f, 10.0f, 0, 1, 3 }, // twice the pixel error halves the distance
        { 12.0f, 10.0f, 0, 4, 2 },
        { 0.5f, 5.0f, 7, 1, 3 },    // a maximum at or above the levels: the root only
        { 1000.0f, 5.0f, -3, 1, 3 },
    };
    for (const auto& row : rows)
    {
        SelectK1(r, Vector3f(64.0f, row.height, 64.0f), row.maximumLOD, row.pixelError);
        EXPECT_NEAR(r.GetDistanceFactor(), 5.0f / row.pixelError, 1e-6f) << row.height;
        const std::vector<const QuadTreeNode*> drawn = Drawn(r);
        ASSERT_EQ(drawn.size(), row.drawn) << row.height;
        for (const QuadTreeNode* node : drawn)
            EXPECT_EQ(node->level, row.level) << row.height;
    }
    // A camera inside a patch's box is at distance 0: split down to the
    // maximum level along its path, here level 1 around (10, 0, 10).
    SelectK1(r, Vector3f(10.0f, 0.0f, 10.0f), 1);
    int finest = 3;
    for (const QuadTreeNode* node : Drawn(r))
        finest = std::min(finest, node->level);
    EXPECT_EQ(finest, 1);
    // Node (0, 0) of level 1 spans two finest patches a side, 32 x 32 units, and so contains the
    // point (10, 10).
    EXPECT_EQ(r.FindNode(0, 0, 1)->state, QuadTreeNode::kDrawn);
    // Pending errors never pass: everything is drawn at the maximum level.
    for (QuadTreeNode& node : r.GetNodes())
        node.error = kPendingPatchError;
    // Even 5000 units up, the pending error forces a split at each level down to 1, where 4 x 4
    // patches cover the terrain.
    SelectK1(r, Vector3f(64.0f, 5000.0f, 64.0f), 1);
    EXPECT_EQ(Drawn(r).size(), 16u);
}

TEST_F(TerrainRendererTest, DrawnNeighboursStayWithinOneLevelAcrossLinkedTerrains)
{
    TerrainData* a = Make129("A");
    TerrainData* b = Make129("B");
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(0.0f, 0.01f);
    std::vector<float> heights(129 * 129);
    for (TerrainData* data : { a, b })
    {
        for (int y = 0; y < 129; ++y)
            for (int x = 0; x < 129; ++x)
                heights[size_t(y) * 129 + size_t(x)] =
                    0.4f + 0.3f * std::sin(float(x) / 2.5f) * std::cos(float(y) / 3.5f) + noise(random);
        data->GetHeightmap().SetHeights(0, 0, 129, 129, heights.data(), false);
    }
    TerrainRenderer left(PPtr<TerrainData>(a), Vector3f::zero(), -1);
    TerrainRenderer right(PPtr<TerrainData>(b), Vector3f(128.0f, 0.0f, 0.0f), -1);
    std::uniform_real_distribution<float> px(-20.0f, 276.0f), py(0.5f, 40.0f), pz(-20.0f, 148.0f), error(2.0f, 40.0f);
    int mixed = 0;
    for (int trial = 0; trial < 300; ++trial)
    {
        const Vector3f camera(px(random), py(random), pz(random));
        const float pixelError = error(random);
        SelectK1(left, camera, 0, pixelError);
        SelectK1(right, camera, 0, pixelError);
        // Each terrain names the other, the left one in its third slot and the right one in its
        // first. Both selections are finished by now, because the rule at the shared border
        // depends on the levels drawn on both sides.
        left.SetNeighbors(nullptr, nullptr, &right, nullptr);
        right.SetNeighbors(&left, nullptr, nullptr, nullptr);
        left.EnforceNeighborConstraints();
        right.EnforceNeighborConstraints();
        // Level of the drawn patch over every finest cell, 16 columns wide
        // (the right terrain from column 8); each cell covered once.
        int level[16][8];
        int cover[16][8] = {};
        for (int t = 0; t < 2; ++t)
            for (const QuadTreeNode* node : Drawn(t == 0 ? left : right))
            {
                // A patch of level L covers 2^L finest cells a side. Level 2 at x = 1 on the right
                // terrain has side 4 and fills columns 8 + 4 = 12 to 15.
                const int side = 1 << node->level;
                for (int i = 0; i < side; ++i)
                    for (int j = 0; j < side; ++j)
                    {
                        level[8 * t + node->x * side + i][node->y * side + j] = node->level;
                        ++cover[8 * t + node->x * side + i][node->y * side + j];
                    }
            }
        bool varied = false;
        for (int i = 0; i < 16; ++i)
            for (int j = 0; j < 8; ++j)
            {
                // Exactly 1 rules out both a hole (0) and a parent drawn together with its child
                // (2 or more).
                ASSERT_EQ(cover[i][j], 1) << "trial " << trial;
                if (i + 1 < 16)
                    ASSERT_LE(std::abs(level[i][j] - level[i + 1][j]), 1) << "trial " << trial << " cell " << i;
                if (j + 1 < 8)
                    ASSERT_LE(std::abs(level[i][j] - level[i][j + 1]), 1) << "trial " << trial << " cell " << i;
                varied = varied || level[i][j] != level[0][0];
            }
        mixed += varied;
        // Edge masks: clear towards a coarser drawn neighbour, set otherwise.
        for (int t = 0; t < 2; ++t)
        {
            TerrainRenderer& r = t == 0 ? left : right;
            for (const QuadTreeNode* node : Drawn(r))
            {
                const int mask = r.ComputeEdgeMask(*node);
                const int side = 1 << node->level;
                const int ci = 8 * t + node->x * side, cj = node->y * side;
                // Probe d belongs to mask bit d: -x, +x, +y, -y. One cell per side is enough,
                // since a coarser patch is aligned to its own size and covers the whole edge of a
                // finer neighbour. A level-1 patch at x = 2, y = 0 on the right terrain starts at
                // column 12 and probes (11, 0), (14, 0), (12, 2) and (12, -1), the last one
                // outside.
                const int probes[4][2] = { { ci - 1, cj }, { ci + side, cj }, { ci, cj + side }, { ci, cj - 1 } };
                for (int d = 0; d < 4; ++d)
                {
                    const int i = probes[d][0], j = probes[d][1];
                    if (i < 0 || i >= 16 || j < 0 || j >= 8)
                    {
                        EXPECT_NE(mask & (1 << d), 0);
                        continue;
                    }
                    EXPECT_EQ((mask & (1 << d)) == 0, level[i][j] > node->level) << "trial " << trial;
                }
            }
        }
    }
    // The cameras did produce mixed levels, not only uniform ones.
    EXPECT_GT(mixed, 100) << mixed;
}

TEST_F(TerrainRendererTest, NearPatchesSubmitOneRendererPerSplatPassAndFarOnesOne)
{
    TerrainData* data = Make129("Layers");
    SplatDatabase& splats = data->GetSplatDatabase();
    splats.SetAlphamapResolution(16);
    splats.SetBaseMapResolution(16);
    TerrainRenderer r(PPtr<TerrainData>(data), Vector3f::zero(), -1);
    int count = -1;
    // No layers: one pass, without control or layer textures.
    Material** materials = r.GetSplatMaterials().GetMaterials(nullptr, count);
    ASSERT_EQ(count, 1);
    ASSERT_NE(materials[0], nullptr);
    ASSERT_NE(r.GetSplatMaterials().GetFirstPassShader(), nullptr) << m_Console.Text();
    EXPECT_EQ(materials[0]->GetTag("SplatCount", false, ""), "4");
    EXPECT_EQ(materials[0]->GetTexture(FastPropertyName::Intern("_Control")), nullptr);
    EXPECT_EQ(materials[0]->GetTexture(FastPropertyName::Intern("_Splat0")), nullptr);
    // Four layers fit one pass, so 14 need four passes, the last with two layers and alphamap 3.
    // The pointer from the first GetMaterials call is used again below, which relies on the array
    // staying in place when the passes grow.
    splats.SetSplatPrototypes(std::vector<SplatPrototype>(14));
    r.GetSplatMaterials().GetMaterials(nullptr, count);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(materials[3]->GetTexture(FastPropertyName::Intern("_Control")), splats.GetAlphamapTexture(3));
    EXPECT_EQ(materials[1]->GetShader(), r.GetSplatMaterials().GetAddPassShader());

    const int before = QuadTreeNodeRenderer::GetLiveCount();
    // A maximum of 3 is the root's own level, so one patch is drawn and the rise in the live count
    // equals its number of passes.
    SelectK1(r, Vector3f(64.0f, 10.0f, 64.0f), 3, 5.0f, 1000.0f);
    r.EnforceNeighborConstraints();
    r.Render(nullptr, 0, true, nullptr);
    EXPECT_EQ(QuadTreeNodeRenderer::GetLiveCount() - before, 4);
    GetScene().GetIntermediateRenderers().Clear(0);
    // The same patch is 10 units away, beyond a base-map distance of 0, so one base-map renderer
    // replaces the four splat passes.
    SelectK1(r, Vector3f(64.0f, 10.0f, 64.0f), 3, 5.0f, 0.0f);
    r.Render(nullptr, 0, true, nullptr);
    EXPECT_EQ(QuadTreeNodeRenderer::GetLiveCount() - before, 1);
    GetScene().GetIntermediateRenderers().Clear(0);
    EXPECT_EQ(QuadTreeNodeRenderer::GetLiveCount(), before);

    // A template whose shader carries no "SplatCount" "4" draws one pass,
    // and changing the template drops the earlier materials.
    Material* plain = Material::CreateFromShader(r.GetSplatMaterials().GetBaseMapShader(), 0);
    ASSERT_NE(plain, nullptr);
    // The id is read before the next call because that call destroys the material; a reference by
    // id can then still be resolved, to null.
    const int oldFirst = materials[0]->GetInstanceID();
    r.GetSplatMaterials().GetMaterials(plain, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(PPtr<Material>(oldFirst).Dereference(), nullptr);
    DestroyObjectNow(plain);
}

// Does not start the player in SetUp, so that a test can clear m_WithBuiltinResources before Start
// fills the data folder.
class TerrainRendererWithoutShadersTest : public TerrainPlayerTest
{
};

TEST_F(TerrainRendererWithoutShadersTest, APlayerWithoutTerrainShadersReportsItOnceAndStillQueuesPatches)
{
    LogCapture console;
    m_WithBuiltinResources = false;
    Start("", console);
    TerrainData* data = MakeTerrainData("Bare");
    ASSERT_NE(data, nullptr);
    TerrainRenderer r(PPtr<TerrainData>(data), Vector3f::zero(), -1);
    // Drops what startup and construction logged, so the search below sees only messages from
    // rendering.
    console.Clear();
    const int before = QuadTreeNodeRenderer::GetLiveCount();
    // The two distances cover near and far patches, and the message may appear only once for both
    // together.
    for (const float basemapDistance : { 1000.0f, 0.0f })
    {
        r.SelectLOD(Vector3f(16.0f, 5.0f, 16.0f), 60.0f, 0.3f, 100.0f, 0, 5.0f, basemapDistance);
        r.EnforceNeighborConstraints();
        r.Render(nullptr, 0, true, nullptr);
    }
    EXPECT_GT(QuadTreeNodeRenderer::GetLiveCount(), before);
    GetScene().GetIntermediateRenderers().Clear(0);
    const std::string text = console.Text();
    const std::string message = "Unable to find shaders used for the terrain engine. Please include "
                                "Nature/Terrain/Diffuse shader in Graphics settings.";
    const size_t at = text.find(message);
    EXPECT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(message, at + 1), std::string::npos) << text;
    DestroyObjectNow(data);
}
}
