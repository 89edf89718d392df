// The detail database's placement and patch meshes (the seeded generator,
// dithered thinning, the grass quad's corners, the vertex budget, identical
// rebuilds) and the tree database's run-time prototypes with their
// validation messages, on a player started on the built-in resources.
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Terrain/DetailRenderer.h"
#include "Runtime/Terrain/SplatMaterials.h"

#include <gtest/gtest.h>

#include <cstring>

namespace DetailAndTreeDatabaseTests
{
using namespace TerrainTestSupport;

// The generator against the published xorshift-128 sequence, the state of
// seed 0, and the largest float a draw can give.
TEST(DetailRandomTest, FollowsTheReferenceSequenceAndItsSeeding)
{
    DetailRandom reference;
    reference.x = 123456789u;
    reference.y = 362436069u;
    reference.z = 521288629u;
    reference.w = 88675123u;
    for (uint32_t expected : { 3701687786u, 458299110u, 2500872618u })
        EXPECT_EQ(reference.Next(), expected);

    DetailRandom seeded;
    seeded.Seed(0);
    const DetailRandom fresh;
    for (const DetailRandom* state : { static_cast<const DetailRandom*>(&seeded), &fresh })
    {
        EXPECT_EQ(state->x, 0u);
        EXPECT_EQ(state->y, 1u);
        EXPECT_EQ(state->z, 1812433254u);
        EXPECT_EQ(state->w, 1900727103u);
    }

    // x = 0 and w = 0x7FFFF0 make the next w 0x7FFFFF: all 23 low bits.
    DetailRandom largest;
    largest.x = 0;
    largest.w = 0x7FFFF0u;
    EXPECT_EQ(largest.NextFloat(), 1.0f);
}

// Thinning by the ordered-dither matrix: density 0 keeps nothing, density 1
// keeps every count, and half density keeps one of each two samples.
TEST(DetailRandomTest, DitheredThinningKeepsCountsEvenly)
{
    EXPECT_EQ(DetailDatabase::DitherThreshold(0, 0), 1);
    EXPECT_EQ(DetailDatabase::DitherThreshold(1, 2), 57);
    EXPECT_EQ(DetailDatabase::DitherThreshold(9, 10), 57);
    struct Row
    {
        int count;
        float density;
        int total;
    };
    for (const Row& row : { Row { 1, 0.0f, 0 }, Row { 255, 0.0f, 0 }, Row { 1, 1.0f, 64 }, Row { 7, 1.0f, 7 * 64 },
             Row { 1, 0.5f, 32 }, Row { 2, 0.5f, 64 }, Row { 1, 0.25f, 16 } })
    {
        int total = 0;
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 8; ++k)
                total += DetailDatabase::ThinnedCount(row.count, row.density, j, k);
        EXPECT_EQ(total, row.total) << row.count << " at " << row.density;
    }
}

class DetailAndTreeDatabaseTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
        m_Data = MakeTerrainData("Meadow");
        ASSERT_NE(m_Data, nullptr);
        m_Data->GetHeightmap().SetSize(Vector3f(32, 10, 32));
    }
    void TearDown() override
    {
        for (Object* object : m_Objects)
            DestroyObjectNow(object);
        DestroyObjectNow(m_Data);
        TerrainPlayerTest::TearDown();
    }

    Texture2D* MakeTexture(int side)
    {
        Texture2D* texture = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        texture->Reset();
        texture->InitTexture(side, side, kTextureFormatRGBA32, 0, 1);
        texture->AwakeFromLoad(kAwakeCreatedFromCode);
        m_Objects.push_back(texture);
        return texture;
    }

    // A detail layer of a grass texture in the given mode, painted with count
    // in one sample of patch (0, 0).
    void PaintGrass(int mode, int count)
    {
        DetailDatabase& details = m_Data->GetDetailDatabase();
        DetailPrototype grass;
        grass.prototypeTexture = PPtr<Texture2D>(MakeTexture(16));
        grass.renderMode = mode;
        grass.minWidth = grass.maxWidth = 2.0f;
        grass.minHeight = grass.maxHeight = 3.0f;
        details.SetDetailPrototypes({ grass });
        details.SetDetailResolution(32, 8);
        details.RefreshPrototypes();
        const int value = count;
        details.SetLayers(3, 2, 1, 1, 0, &value);
    }

    Material* MakeMaterial(Shader* shader)
    {
        Material* material = Material::CreateFromShader(shader, 0);
        m_Objects.push_back(material);
        return material;
    }

    // A tree prefab: a mesh of one triangle spanning bounds centred at
    // (2, 3, 0) with extent (1, 3, 1), and a mesh renderer with the materials.
    GameObject& MakeTreePrefab(const char* name, const std::vector<Material*>& materials, bool withMesh = true)
    {
        GameObject& prefab = CreateGameObject(name, "Transform", "MeshFilter", "MeshRenderer", nullptr);
        m_Objects.push_back(&prefab);
        if (withMesh)
        {
            Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
            mesh->Reset();
            mesh->AwakeFromLoad(kAwakeCreatedFromCode);
            const Vector3f corners[3] = { Vector3f(1, 0, -1), Vector3f(3, 6, 1), Vector3f(1, 6, 1) };
            mesh->SetVertices(corners, 3);
            const uint16_t triangle[3] = { 0, 1, 2 };
            mesh->SetIndices(triangle, 3, 0, kMeshTopologyTriangles, 0x01);
            mesh->RecalculateBounds();
            m_Objects.push_back(mesh);
            prefab.QueryComponent<MeshFilter>()->SetSharedMesh(PPtr<Mesh>(mesh));
        }
        MeshRenderer* renderer = prefab.QueryComponent<MeshRenderer>();
        renderer->SetMaterialCount(int(materials.size()));
        for (size_t i = 0; i < materials.size(); ++i)
            renderer->SetMaterial(PPtr<Material>(materials[i]), int(i));
        return prefab;
    }

    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
    std::vector<Object*> m_Objects;
};

// A grass texture in billboard mode: four vertices per instance at one
// position, spread by their tangents, six indices; the count is kept at full
// density, rebuilt identically, and another mode gets no mesh.
TEST_F(DetailAndTreeDatabaseTest, BillboardGrassQuadsCarryTheirCornersInTheTangents)
{
    PaintGrass(DetailDatabase::kDetailBillboard, 3);
    DetailDatabase& details = m_Data->GetDetailDatabase();
    ASSERT_FALSE(details.IsPatchEmpty(0, 0));
    ASSERT_NE(details.GetAtlas(), nullptr);
    EXPECT_EQ(details.GetAtlas()->GetHideFlags(), 13);
    Mesh* mesh = details.BuildPatchMesh(0, 0, Vector3f(32, 10, 32), DetailDatabase::kDetailBillboard, 1.0f);
    ASSERT_NE(mesh, nullptr);
    m_Objects.push_back(mesh);
    ASSERT_EQ(mesh->GetVertexCount(), 12u);
    std::vector<int32_t> indices;
    mesh->GetTriangles(0, indices);
    EXPECT_EQ(indices.size(), 18u);
    EXPECT_EQ(std::vector<int32_t>(indices.begin(), indices.begin() + 6), (std::vector<int32_t> { 0, 1, 2, 2, 3, 0 }));

    std::vector<Vector3f> positions(12);
    mesh->ExtractVertices(positions.data());
    const StrideIterator tangents = mesh->GetVertexData().GetChannelBegin(kShaderChannelTangent);
    ASSERT_NE(tangents.pointer, nullptr);
    const float hw = 1.0f, H = 3.0f;
    const float corners[4][2] = { { -hw, 0.0f }, { -hw, H }, { hw, H }, { hw, 0.0f } };
    for (int instance = 0; instance < 3; ++instance)
        for (int v = 0; v < 4; ++v)
        {
            const int i = instance * 4 + v;
            float tangent[4];
            std::memcpy(tangent, tangents.pointer + size_t(i) * size_t(tangents.stride), sizeof(tangent));
            EXPECT_EQ(tangent[0], corners[v][0]) << i;
            EXPECT_EQ(tangent[1], corners[v][1]) << i;
            EXPECT_EQ(positions[size_t(i)].x, positions[size_t(instance * 4)].x) << i;
            EXPECT_EQ(positions[size_t(i)].z, positions[size_t(instance * 4)].z) << i;
        }
    // Sample (3, 2) of 32 over 32 units: every instance lies inside its cell.
    for (const Vector3f& p : positions)
    {
        EXPECT_GE(p.x, 3.0f);
        EXPECT_LT(p.x, 4.0f);
        EXPECT_GE(p.z, 2.0f);
        EXPECT_LT(p.z, 3.0f);
    }

    Mesh* again = details.BuildPatchMesh(0, 0, Vector3f(32, 10, 32), DetailDatabase::kDetailBillboard, 1.0f);
    ASSERT_NE(again, nullptr);
    m_Objects.push_back(again);
    std::vector<Vector3f> second(12);
    again->ExtractVertices(second.data());
    EXPECT_EQ(std::memcmp(second.data(), positions.data(), sizeof(Vector3f) * 12), 0);

    EXPECT_EQ(details.BuildPatchMesh(0, 0, Vector3f(32, 10, 32), DetailDatabase::kDetailMeshGrass, 1.0f), nullptr);
    EXPECT_EQ(details.BuildPatchMesh(0, 0, Vector3f(32, 10, 32), DetailDatabase::kDetailBillboard, 0.0f), nullptr);
    EXPECT_EQ(details.BuildPatchMesh(1, 0, Vector3f(32, 10, 32), DetailDatabase::kDetailBillboard, 1.0f), nullptr);
}

// A patch never holds more than 50000 vertices: with waving grass quads of
// four vertices, 255 in each of the 64 samples would be 65280 vertices.
TEST_F(DetailAndTreeDatabaseTest, APatchMeshStaysWithinItsVertexBudget)
{
    PaintGrass(DetailDatabase::kDetailMeshGrass, 0);
    DetailDatabase& details = m_Data->GetDetailDatabase();
    std::vector<int> full(64, 255);
    details.SetLayers(0, 0, 8, 8, 0, full.data());
    int vertices = 0, indices = 0;
    details.ComputePatchMeshSize(details.GetPatches()[0], DetailDatabase::kDetailMeshGrass, 1.0f, vertices, indices);
    EXPECT_EQ(vertices, 50000);
    EXPECT_EQ(indices, 12500 * 6);
    Mesh* mesh = details.BuildPatchMesh(0, 0, Vector3f(32, 10, 32), DetailDatabase::kDetailMeshGrass, 1.0f);
    ASSERT_NE(mesh, nullptr);
    m_Objects.push_back(mesh);
    EXPECT_EQ(mesh->GetVertexCount(), 50000u);
}

// Run-time tree prototypes: three material slots make three entries in each
// array, a shader without a billboard shader warns for its slot only; the
// sizes come from the mesh bounds; missing prefabs, meshes and materials
// are reported as such.
TEST_F(DetailAndTreeDatabaseTest, TreePrototypesAreMadeFromTheirPrefabsAndReportWhatIsMissing)
{
    Shader* tree = FindTerrainShader("Nature/Terrain Tree");
    Shader* plain = FindTerrainShader("Hidden/TerrainEngine/Splatmap/BaseMap");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(plain, nullptr);
    Material* bark = MakeMaterial(tree);
    Material* leaves = MakeMaterial(tree);
    leaves->SetFloat(FastPropertyName::Intern("_Cutoff"), 0.25f);
    Material* other = MakeMaterial(plain);

    GameObject& good = MakeTreePrefab("Oak", { bark, leaves, other });
    GameObject& noMesh = MakeTreePrefab("Stump", { bark }, false);
    GameObject& noMaterial = MakeTreePrefab("Bare", { bark, nullptr });
    TreeDatabase& trees = m_Data->GetTreeDatabase();
    std::vector<TreePrototype> prototypes(4);
    prototypes[0].prefab = PPtr<GameObject>(&good);
    prototypes[0].bendFactor = 0.7f;
    prototypes[1].prefab = PPtr<GameObject>(&noMesh);
    prototypes[2].prefab = PPtr<GameObject>(&noMaterial);
    trees.SetTreePrototypes(prototypes);

    const std::string log = m_Console.Text();
    ASSERT_EQ(trees.GetPrototypes().size(), 4u);
    const TreeDatabase::Prototype& oak = *trees.GetPrototypes()[0];
    ASSERT_EQ(oak.materials.size(), 3u);
    EXPECT_EQ(oak.billboardMaterials.size(), 3u);
    EXPECT_EQ(oak.materialColors.size(), 3u);
    ASSERT_EQ(oak.halfOverCutoff.size(), 3u);
    EXPECT_FLOAT_EQ(oak.halfOverCutoff[1], 2.0f);
    EXPECT_FLOAT_EQ(oak.halfOverCutoff[2], 1.0f);
    for (Material* copy : oak.materials)
        EXPECT_EQ(copy->GetHideFlags(), 13);
    EXPECT_EQ(oak.materials[0]->GetShader(), tree);
    EXPECT_EQ(oak.billboardMaterials[0]->GetShader(), FindTerrainShader("Hidden/TerrainEngine/Tree Imposter"));
    EXPECT_EQ(oak.billboardMaterials[2]->GetShader(), plain);
    // Bounds centred at x = 2 with extent 1: width 1.9 x 3.
    EXPECT_FLOAT_EQ(oak.width, 5.7f);
    EXPECT_FLOAT_EQ(oak.height, 6.0f);
    EXPECT_FLOAT_EQ(oak.topY, 6.0f);
    EXPECT_FLOAT_EQ(oak.aspect, 5.7f / 6.0f);
    EXPECT_FLOAT_EQ(oak.bendFactor, 0.7f);

    EXPECT_EQ(trees.GetPrototypes()[1]->mesh.GetInstanceID(), 0);
    EXPECT_TRUE(trees.GetPrototypes()[1]->materials.empty());
    EXPECT_NE(trees.GetPrototypes()[2]->mesh.GetInstanceID(), 0);
    EXPECT_TRUE(trees.GetPrototypes()[2]->materials.empty());
    EXPECT_TRUE(trees.GetPrototypes()[3]->materials.empty());

    for (const char* message :
        { "The tree Oak must use the Nature/Soft Occlusion shader. Otherwise billboarding/lighting will not work correctly.",
            "The tree Stump couldn't be instanced because the prefab contains no valid mesh renderer",
            "The tree Bare couldn't be instanced because one of the materials is missing",
            "A tree couldn't be loaded because the prefab is missing.\nPlease select any instance of the Meadow asset in a "
            "scene and make it reference only tree prefabs that exist." })
        EXPECT_NE(log.find(message), std::string::npos) << message << "\n" << log;
    size_t warnings = 0;
    for (size_t at = log.find("must use the Nature"); at != std::string::npos; at = log.find("must use the Nature", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u);
}

// The detail renderer over a painted patch: the patch's mesh is built once
// (a density above 1 counts as 1), kept while the camera is near and erased
// in the first frame the camera's range leaves it; the waving values reach
// the modes as the renderer's properties.
TEST_F(DetailAndTreeDatabaseTest, TheDetailRendererKeepsNearPatchesAndDropsThoseLeftBehind)
{
    PaintGrass(DetailDatabase::kDetailMeshGrass, 3);
    GameObject& viewer = CreateGameObject("Viewer", "Transform", "Camera", nullptr);
    m_Objects.push_back(&viewer);
    viewer.GetTransformComponent()->SetPosition(Vector3f(3, 2, -5));
    Camera* camera = viewer.QueryComponent<Camera>();
    DetailRenderer renderer(PPtr<TerrainData>(m_Data), Vector3f::zero(), -1);
    EXPECT_EQ(renderer.GetLightmapIndex(), 255);
    for (int mode = 0; mode < DetailDatabase::kDetailRenderModeCount; ++mode)
        ASSERT_NE(renderer.GetMaterial(mode), nullptr) << mode;
    EXPECT_EQ(m_Console.Text().find("Unable to find shaders used for the terrain engine"), std::string::npos);

    renderer.Render(camera, 40.0f, 0, 5.0f, true);
    const auto& waving = renderer.GetPatches(DetailDatabase::kDetailMeshGrass);
    ASSERT_EQ(waving.size(), 1u);
    const DetailRenderer::Patch& patch = waving.begin()->second;
    ASSERT_NE(patch.mesh, nullptr);
    EXPECT_TRUE(patch.visible);
    EXPECT_EQ(patch.mesh->GetVertexCount(), 12u);
    EXPECT_TRUE(renderer.GetPatches(DetailDatabase::kDetailMeshLit).begin()->second.empty);
    struct Row
    {
        int mode;
        float amount;
    };
    for (const Row& row : { Row { DetailDatabase::kDetailBillboard, 3.0f }, Row { DetailDatabase::kDetailMeshLit, 0.0f },
             Row { DetailDatabase::kDetailMeshGrass, 3.0f } })
    {
        const float* wave = renderer.GetProperties(row.mode).Find(FastPropertyName::Intern("_WaveAndDistance"), 1, 4);
        ASSERT_NE(wave, nullptr) << row.mode;
        EXPECT_FLOAT_EQ(wave[1], 0.2f) << row.mode;
        EXPECT_FLOAT_EQ(wave[2], row.amount) << row.mode;
        EXPECT_FLOAT_EQ(wave[3], 1600.0f) << row.mode;
    }
    camera->GetIntermediateRenderers().Clear(0);

    viewer.GetTransformComponent()->SetPosition(Vector3f(1000, 2, 16));
    renderer.Render(camera, 40.0f, 0, 1.0f, true);
    EXPECT_TRUE(renderer.GetPatches(DetailDatabase::kDetailMeshGrass).empty());
    EXPECT_EQ(renderer.GetFrameCount(), 2);
    camera->GetIntermediateRenderers().Clear(0);
}
}
