// The tree renderer's distance rules (the cross-fade weight, the band and
// the limits), the imposter atlas's width, re-render angle and vertical
// factor, the spatial tree's splitting and inserting, a leaf's back-to-front
// indices, and a renderer over a terrain choosing mesh trees, single far
// billboards and nothing by distance and frustum.
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Terrain/SplatMaterials.h"
#include "Runtime/Terrain/TreeImposterAtlas.h"
#include "Runtime/Terrain/TreeRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace TreeRendererTests
{
using namespace TerrainTestSupport;

// Tests tree drawing from its static rules up to a renderer over a planted terrain. The first two
// tests pass plain numbers to the distance and atlas rules and need no player. The fixture of the
// others starts one and builds a 1000 x 1000 terrain with a single tree prototype, on which a test
// plants trees by world position. Spatial trees and the renderer read the same tree database, so
// planting comes before either is built, and the expected tree numbers are positions in the
// planted list.
TEST(TreeRendererRulesTest, TheCrossFadeBandAndItsCorners)
{
    struct Row
    {
        float billboard, tree, crossFade, distance;
        float alpha;
        float start, fade;
    };
    // 50 / 100 / 10: 55 is half way through the band; 45 is before it.
    for (const Row& row : { Row { 50, 100, 10, 55, 0.5f, 50, 10 }, Row { 50, 100, 10, 45, 1.0f, 50, 10 },
             Row { 50, 100, 10, 60, 0.0f, 50, 10 }, Row { 200, 100, 10, 90, 1.0f, 100, 0 },
             Row { 50, 100, -5, 55, 1.0f, 50, 0 } })
    {
        // At 50 / 100 / 10 a tree at 55 gets 1 - (55 - 50) / 10 = 0.5, and before the band the
        // weight stays 1. A billboard distance of 200 is cut to the tree distance of 100, which
        // leaves no room for a fade, and a cross-fade of -5 counts as 0. Without a band the weight
        // is 1, even at 55 with a start of 50.
        float start = 0, fade = 0, sqrMax = 0, sqrBillboard = 0;
        TreeRenderer::ComputeDistances(true, row.billboard, row.tree, row.crossFade, start, fade, sqrMax, sqrBillboard);
        EXPECT_FLOAT_EQ(start, row.start);
        EXPECT_FLOAT_EQ(fade, row.fade);
        EXPECT_FLOAT_EQ(sqrMax, row.tree * row.tree);
        EXPECT_FLOAT_EQ(sqrBillboard, (row.start + row.fade) * (row.start + row.fade));
        EXPECT_NEAR(TreeRenderer::CrossFadeAlpha(start, fade, row.distance * row.distance), row.alpha, 1e-6f)
            << row.billboard << " " << row.tree << " " << row.crossFade << " at " << row.distance;
    }
    // Without render textures: meshes up to the billboard distance, nothing beyond.
    float start = 0, fade = 0, sqrMax = 0, sqrBillboard = 0;
    // The tree distance of 100 and the cross-fade of 10 have no effect here: both limits become 50
    // squared, 2500.
    TreeRenderer::ComputeDistances(false, 50, 100, 10, start, fade, sqrMax, sqrBillboard);
    EXPECT_FLOAT_EQ(sqrMax, 2500.0f);
    EXPECT_FLOAT_EQ(sqrBillboard, 2500.0f);
    EXPECT_FLOAT_EQ(fade, 0.0f);
}

TEST(TreeRendererRulesTest, ImposterWidthsAnglesAndVerticalFactors)
{
    // The rows fit the nearest power of two with a ceiling of 2048: 300 is 44 from 256 but 212
    // from 512, 400 is 112 from 512 but 144 from 256, and 5000 is cut down.
    for (const auto& row : { std::pair<float, int> { 300, 256 }, { 400, 512 }, { 5000, 2048 }, { 257, 256 } })
        EXPECT_EQ(TreeImposterAtlas::ComputeWidth(row.first), row.second) << row.first;

    const float degree = 0.0174532925f;
    struct Turn
    {
        float from, to;
        bool kept;
    };
    // A turn of 0.05 degrees keeps the drawn image and one of 0.2 does not. Angles are compared
    // around the circle, so 359.98 to 0.02 is a turn of 0.04, not 359.96.
    for (const Turn& turn : { Turn { 10.0f, 10.05f, true }, Turn { 10.0f, 10.2f, false }, Turn { 359.98f, 0.02f, true },
             Turn { 0.02f, 359.98f, true }, Turn { 180.0f, 181.0f, false } })
    {
        EXPECT_EQ(TreeImposterAtlas::IsWithinRedrawAngle(0.0f, turn.to * degree, 0.0f, turn.from * degree), turn.kept)
            << "yaw " << turn.from << " to " << turn.to;
        EXPECT_EQ(TreeImposterAtlas::IsWithinRedrawAngle(turn.to * degree, 0.0f, turn.from * degree, 0.0f), turn.kept)
            << "pitch " << turn.from << " to " << turn.to;
    }
    // An infinite earlier angle is near no direction, so it asks for a redraw even when the new
    // angles are 0.
    EXPECT_FALSE(TreeImposterAtlas::IsWithinRedrawAngle(0.0f, 0.0f, INFINITY, INFINITY));

    // The factor is 0.1 at 30 degrees and grows to 1 at 90. 330 degrees is the same tilt as -30
    // and gives the value of 30, so the sign does not matter.
    for (const auto& row : { std::pair<float, float> { 30, 0.1f }, { 65, 0.5f }, { 90, 1.0f }, { 330, 0.1f } })
    {
        float oneMinusCos = 0, factor = 0;
        TreeImposterAtlas::ComputeAngleFactors(row.first * degree, oneMinusCos, factor);
        EXPECT_NEAR(factor, row.second, 1e-5f) << row.first;
    }
}

// Holds one terrain whose tree database has one prototype, a prefab with a one-triangle mesh and
// one material. m_Objects lists what TearDown must destroy besides the terrain data, while the
// player is still running.
class TreeRendererTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
        m_Data = MakeTerrainData("Wood");
        ASSERT_NE(m_Data, nullptr);
        m_Data->GetHeightmap().SetSize(Vector3f(1000, 10, 1000));
        Material* material = Material::CreateFromShader(FindTerrainShader("Nature/Terrain Tree"), 0);
        m_Objects.push_back(material);
        GameObject& prefab = CreateGameObject("Fir", "Transform", "MeshFilter", "MeshRenderer", nullptr);
        m_Objects.push_back(&prefab);
        Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        mesh->Reset();
        mesh->AwakeFromLoad(kAwakeCreatedFromCode);
        const Vector3f corners[3] = { Vector3f(-1, 0, -1), Vector3f(1, 4, 1), Vector3f(-1, 4, 1) };
        mesh->SetVertices(corners, 3);
        const uint16_t triangle[3] = { 0, 1, 2 };
        mesh->SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0x01);
        // Bounds come from the vertices, so this has to follow SetVertices; here they reach from
        // -1 to 1 in x and z and from 0 to 4 in y.
        mesh->RecalculateBounds();
        m_Objects.push_back(mesh);
        prefab.QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(mesh));
        MeshRenderer* renderer = prefab.QueryComponent<MeshRenderer>();
        renderer->SetMaterialCount(1);
        renderer->SetMaterial(PPtr<Material>(material), 0);
        std::vector<TreePrototype> prototypes(1);
        prototypes[0].prefab = PPtr<GameObject>(&prefab);
        Trees().SetTreePrototypes(prototypes);
    }
    void TearDown() override
    {
        for (Object* object : m_Objects)
            DestroyObjectNow(object);
        DestroyObjectNow(m_Data);
        TerrainPlayerTest::TearDown();
    }
    TreeDatabase& Trees() { return m_Data->GetTreeDatabase(); }
    // Trees at world (x, z) on the 1000 x 1000 terrain.
    void Plant(const std::vector<std::pair<float, float>>& points)
    {
        std::vector<TreeInstance> trees;
        for (const auto& p : points)
        {
            TreeInstance tree;
            // Instance positions are fractions of the terrain's size, so world 545 becomes 0.545;
            // the divisor must match the size set in SetUp.
            tree.position = Vector3f(p.first / 1000.0f, 0.0f, p.second / 1000.0f);
            tree.widthScale = tree.heightScale = 1.0f;
            tree.color.rgba = tree.lightmapColor.rgba = 0xFFFFFFFFu;
            trees.push_back(tree);
        }
        // Replaces the whole list, so a test can plant again, but a spatial tree built earlier
        // still describes the old one.
        Trees().UpdateTreeInstances(trees);
    }

    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
    std::vector<Object*> m_Objects;
};

// 1200 trees at one spot stay one leaf; 501 in a row along x split once by
// the x plane; a leaf of 1000 refuses one more.
TEST_F(TreeRendererTest, TheSpatialTreeSplitsByTheLongerAxisAndRefusesFullLeaves)
{
    // No plane can separate trees that share a point, so Build leaves them in one leaf however
    // many there are.
    Plant(std::vector<std::pair<float, float>>(1200, { 500.0f, 500.0f }));
    std::unique_ptr<TreeBinaryTree> spot = TreeBinaryTree::Build(Trees(), Vector3f::zero(), Vector3f(1000, 10, 1000));
    EXPECT_TRUE(spot->IsLeaf());
    EXPECT_EQ(spot->trees.size(), 1200u);

    std::vector<std::pair<float, float>> row;
    // x runs from 100 to 600 while z stays at 300, so x is the longer axis.
    for (int i = 0; i < 501; ++i)
        row.push_back({ 100.0f + float(i), 300.0f });
    Plant(row);
    std::unique_ptr<TreeBinaryTree> split = TreeBinaryTree::Build(Trees(), Vector3f::zero(), Vector3f(1000, 10, 1000));
    ASSERT_FALSE(split->IsLeaf());
    EXPECT_EQ(split->planeNormal.x, 1.0f);
    EXPECT_TRUE(split->positive->IsLeaf());
    EXPECT_TRUE(split->negative->IsLeaf());
    EXPECT_EQ(split->positive->trees.size() + split->negative->trees.size(), 501u);

    Plant(std::vector<std::pair<float, float>>(1000, { 200.0f, 200.0f }));
    std::unique_ptr<TreeBinaryTree> full = TreeBinaryTree::Build(Trees(), Vector3f::zero(), Vector3f(1000, 10, 1000));
    TreeInstance extra = Trees().GetInstances()[0];
    // InsertNewest takes no tree: it works on the last instance, so the tree must be in the list
    // first. extra is a copy and so outlives the replanting below.
    Trees().GetInstances().push_back(extra);
    EXPECT_FALSE(full->InsertNewest(Vector3f::zero(), Vector3f(1000, 10, 1000)));
    Plant(std::vector<std::pair<float, float>>(999, { 200.0f, 200.0f }));
    std::unique_ptr<TreeBinaryTree> room = TreeBinaryTree::Build(Trees(), Vector3f::zero(), Vector3f(1000, 10, 1000));
    Trees().GetInstances().push_back(extra);
    // A leaf of 999 has room for exactly one more. The limit applies to insertion and does not
    // bound Build, which made a leaf of 1200 above.
    EXPECT_TRUE(room->InsertNewest(Vector3f::zero(), Vector3f(1000, 10, 1000)));
    EXPECT_EQ(room->trees.size(), 1000u);
}

// A camera above a leaf (side 4) keeps the list order; from the north the
// leaf's southern trees come first.
TEST_F(TreeRendererTest, LeafIndicesRunBackToFrontForTheCamerasSide)
{
    Plant({ { 100, 100 }, { 100, 120 }, { 100, 110 } });
    std::unique_ptr<TreeBinaryTree> leaf = TreeBinaryTree::Build(Trees(), Vector3f::zero(), Vector3f(1000, 10, 1000));
    ASSERT_TRUE(leaf->IsLeaf());
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    mesh->Reset();
    mesh->AwakeFromLoad(kAwakeCreatedFromCode);
    // Each tree gets four vertices in the order of the leaf's list, so tree n starts at vertex 4n.
    TreeBinaryTree::FillBillboardMesh(*mesh, Trees(), leaf->trees, {}, Vector3f::zero(), Vector3f(1000, 10, 1000), false);
    EXPECT_EQ(mesh->GetVertexCount(), 12u);
    leaf->billboardMesh = mesh;
    struct Row
    {
        Vector3f camera;
        int side;
        std::vector<int32_t> firstOfEach;
    };
    // firstOfEach gives the first vertex of each tree in drawing order. Seen from z = 500, the
    // trees at 100, 110 and 120 are drawn in that order, which is trees 0, 2, 1 and vertices 0, 8,
    // 4; from z = -500 the order is reversed.
    for (const Row& row : { Row { Vector3f(100, 50, 110), 4, { 0, 4, 8 } }, Row { Vector3f(100, 5, 500), 1, { 0, 8, 4 } },
             Row { Vector3f(100, 5, -500), 7, { 4, 8, 0 } } })
    {
        // SortIndices works from the side stored in the leaf and writes to its billboard mesh, so
        // both must be set before it runs.
        leaf->side = leaf->ComputeSide(row.camera);
        EXPECT_EQ(leaf->side, row.side);
        leaf->SortIndices();
        std::vector<int32_t> indices;
        mesh->GetTriangles(0, indices);
        ASSERT_EQ(indices.size(), 18u);
        EXPECT_EQ((std::vector<int32_t> { indices[0], indices[6], indices[12] }), row.firstOfEach) << row.side;
        EXPECT_EQ((std::vector<int32_t>(indices.begin(), indices.begin() + 6)),
            (std::vector<int32_t> { indices[0], indices[0] + 1, indices[0] + 2, indices[0] + 2, indices[0] + 1, indices[0] + 3 }));
    }
}

// A camera at the origin looking north along +z (tree distance 100,
// billboard distance 50, cross-fade 10): a tree at 45 is a mesh, at 61 a
// single far billboard, at 101 nothing, and one at 70 behind the camera
// nothing; no lights make all four tree light colours zero.
TEST_F(TreeRendererTest, TreesAreMeshesBillboardsOrNothingByDistanceAndFrustum)
{
    // With the camera at z = 500 these lie 45, 61, 101 and -70 along its view. Its height of 5
    // changes no outcome: 45 becomes about 45.3 and 61 about 61.2, still under 50 and over 60.
    Plant({ { 500, 545 }, { 500, 561 }, { 500, 601 }, { 500, 430 } });
    GameObject& viewer = CreateGameObject("Viewer", "Transform", "Camera", nullptr);
    m_Objects.push_back(&viewer);
    viewer.GetTransformComponent()->SetPosition(Vector3f(500, 5, 500));
    Camera* camera = viewer.QueryComponent<Camera>();
    // The far plane lies well beyond 101, so it is the tree distance that drops the third tree.
    camera->SetFar(1000.0f);
    TreeRenderer renderer(Trees(), Vector3f::zero(), -1);
    ASSERT_TRUE(renderer.HasDatabase());
    renderer.Render(*camera, {}, 50.0f, 100.0f, 10.0f, 50, 0);
    EXPECT_EQ(renderer.GetNearTrees(), std::vector<int> { 0 });
    EXPECT_EQ(renderer.GetFarTrees(), std::vector<int> { 1 });
    EXPECT_TRUE(renderer.GetBillboardNodes().empty());
    std::vector<SceneNode> nodes;
    std::vector<AABB> bounds;
    renderer.CollectTreeRenderers(nodes, bounds);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(bounds.size(), 1u);
    // No wind zones: no bend and no wind; a tree before the band is whole and
    // casts shadows.
    const MaterialPropertyBlock& block = static_cast<IntermediateRenderer*>(nodes[0].renderer)->GetProperties();
    const float* wind = block.Find(FastPropertyName::Intern("_Wind"), 1, 4);
    const float* bend = block.Find(FastPropertyName::Intern("_TerrainEngineBendTree"), 4, 4);
    const float* squash = block.Find(FastPropertyName::Intern("_SquashAmount"), 1, 1);
    ASSERT_NE(wind, nullptr);
    ASSERT_NE(bend, nullptr);
    ASSERT_NE(squash, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(wind[i], 0.0f) << i;
    // Only 0, 5, 10 and 15 are multiples of 5 here, the diagonal of a 4 x 4 matrix, so this
    // expects the identity.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(bend[i], i % 5 == 0 ? 1.0f : 0.0f, 1e-6f) << i;
    EXPECT_EQ(*squash, 1.0f);
    EXPECT_TRUE(nodes[0].renderer->GetCastShadows());
    for (const char* name : { "_TerrainTreeLightColors0", "_TerrainTreeLightColors1", "_TerrainTreeLightColors2",
             "_TerrainTreeLightColors3" })
    {
        const Vector4f* colour = Prismol::GetGlobalProperties().GetVector(FastPropertyName::Intern(name));
        ASSERT_NE(colour, nullptr) << name;
        EXPECT_EQ(colour->x + colour->y + colour->z + colour->w, 0.0f) << name;
    }
    // Cleared last, because the property block and the values read from it belong to a renderer in
    // this queue.
    camera->GetIntermediateRenderers().Clear(0);
}
}
