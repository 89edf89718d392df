// The terrain manager and its terrains: per-camera renderer sets (made at a
// camera's first cull, dropped after 100 unused frames, on a move and on
// prototype changes), layers a camera does not see, the render flags,
// changes collected until the next cull, registration and the active
// terrain, and the navigation height sampler reading terrains through the
// installed manager.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Navigation/HeightMeshQuery.h"
#include "Runtime/Terrain/TerrainInstance.h"
#include "Runtime/Terrain/TerrainManager.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include <cmath>
#include <memory>

namespace TerrainManagerTests
{
using namespace TerrainTestSupport;

class TerrainManagerTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
        if (GetSceneRenderManagerPtr() == nullptr)
            CreateSceneRenderManager();
        m_Data = MakeTerrainData("Managed");
        m_Data->GetHeightmap().SetResolution(65);
        m_Data->GetHeightmap().SetSize(Vector3f(64.0f, 10.0f, 64.0f));
        m_Object = &CreateGameObject("Terrain", "Transform", nullptr);
        m_Object->SetLayer(4);
        m_Terrain = std::make_unique<TerrainInstance>(m_Object);
        m_Terrain->SetTerrainData(PPtr<TerrainData>(m_Data));
        m_Terrain->OnEnable();
        Manager().RegisterActiveTerrain(m_Terrain.get());
    }
    void TearDown() override
    {
        Manager().UnregisterTerrain(m_Terrain.get());
        m_Terrain->OnDisable();
        m_Terrain.reset();
        DestroyObjectNow(m_Data);
        TerrainPlayerTest::TearDown();
    }
    static TerrainManager& Manager() { return *GetTerrainManager(); }
    Camera* MakeCamera(uint32_t cullingMask)
    {
        GameObject& go = CreateGameObject("Camera", "Transform", "Camera", nullptr);
        go.GetTransformComponent()->SetPosition(Vector3f(32.0f, 30.0f, -10.0f));
        Camera* camera = go.QueryComponent<Camera>();
        camera->SetCullingMask(cullingMask);
        return camera;
    }
    // What camera culling does for `camera`.
    void Cull(Camera& camera)
    {
        GetSceneRenderManager().SetCurrentCameraID(camera.GetInstanceID());
        Manager().CullAllTerrains(int(camera.GetCullingMask()));
        camera.GetIntermediateRenderers().Clear(0);
    }
    TerrainRenderer* RendererOf(const Camera* camera)
    {
        for (TerrainInstance::CameraRenderers& set : m_Terrain->GetCameraRenderers())
            if (set.camera == camera)
                return set.terrainRenderer.get();
        return nullptr;
    }

    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
    GameObject* m_Object = nullptr;
    std::unique_ptr<TerrainInstance> m_Terrain;
};

TEST_F(TerrainManagerTest, CamerasOwnSetsThatGoAfterAHundredUnusedFrames)
{
    Camera* a = MakeCamera(0xffffffffu);
    Camera* b = MakeCamera(1u << 4);
    Camera* blind = MakeCamera(~(1u << 4));
    Cull(*a);
    Cull(*b);
    EXPECT_EQ(m_Terrain->GetCameraRenderers().size(), 2u);
    ASSERT_NE(RendererOf(a), nullptr);
    EXPECT_NE(RendererOf(a), RendererOf(b));
    // A camera that does not see the terrain's layer makes nothing and does
    // not list the terrain.
    Cull(*blind);
    EXPECT_EQ(m_Terrain->GetCameraRenderers().size(), 2u);
    EXPECT_TRUE(Manager().GetVisibleTerrains().empty());
    for (int frame = 0; frame < 100; ++frame)
    {
        GetTimeManager().Update();
        Cull(*a);
    }
    // 100 frames since b last culled: not yet more than 100.
    EXPECT_NE(RendererOf(b), nullptr);
    GetTimeManager().Update();
    Cull(*a);
    EXPECT_EQ(RendererOf(b), nullptr);
    EXPECT_NE(RendererOf(a), nullptr);
    EXPECT_EQ(Manager().GetVisibleTerrains().size(), 1u);
    // Moving the terrain rebuilds its renderers for the new place.
    m_Object->GetTransformComponent()->SetPosition(Vector3f(1.0f, 0.0f, 0.0f));
    Cull(*a);
    ASSERT_NE(RendererOf(a), nullptr);
    EXPECT_EQ(m_Terrain->GetCameraRenderers().size(), 1u);
    EXPECT_EQ(RendererOf(a)->GetNodes().back().worldBounds.center.x, 33.0f);
}

TEST_F(TerrainManagerTest, RenderFlagsChooseWhatIsDrawnAndHow)
{
    Camera* camera = MakeCamera(0xffffffffu);
    // Heights only: every drawn patch with the splat passes, whatever the
    // base-map distance.
    m_Terrain->editorRenderFlags = 1;
    m_Terrain->basemapDistance = 0.0f;
    Cull(*camera);
    int drawn = 0;
    for (const QuadTreeNode& node : RendererOf(camera)->GetNodes())
        if (node.state == QuadTreeNode::kDrawn)
        {
            ++drawn;
            EXPECT_NE(node.flags & QuadTreeNode::kNear, 0);
        }
    EXPECT_GT(drawn, 0);
    // With all three bits the base-map distance holds again.
    m_Terrain->editorRenderFlags = 7;
    Cull(*camera);
    for (const QuadTreeNode& node : RendererOf(camera)->GetNodes())
        if (node.state == QuadTreeNode::kDrawn)
            EXPECT_EQ(node.flags & QuadTreeNode::kNear, 0);
    // Without the heightmap bit no patch is queued.
    m_Terrain->editorRenderFlags = 6;
    GetSceneRenderManager().SetCurrentCameraID(camera->GetInstanceID());
    Manager().CullAllTerrains(-1);
    EXPECT_EQ(camera->GetIntermediateRenderers().GetCount(), 0u);
    camera->GetIntermediateRenderers().Clear(0);
}

TEST_F(TerrainManagerTest, ChangesWaitForTheNextCullExceptPrototypeChanges)
{
    Camera* camera = MakeCamera(0xffffffffu);
    Cull(*camera);
    ASSERT_EQ(m_Terrain->GetCameraRenderers().size(), 1u);
    // Prototypes changed (with heights): all sets go at once, nothing waits.
    m_Terrain->OnTerrainChanged(kTerrainPrototypesChanged | kTerrainHeightsChanged);
    EXPECT_TRUE(m_Terrain->GetCameraRenderers().empty());
    EXPECT_EQ(m_Terrain->GetPendingChanges(), 0);
    Cull(*camera);
    // A raised corner is collected and reaches the renderer at the next cull.
    const float high = 1.0f;
    m_Data->GetHeightmap().SetHeights(0, 0, 1, 1, &high, false);
    m_Terrain->OnTerrainChanged(kTerrainHeightsChanged);
    EXPECT_EQ(m_Terrain->GetPendingChanges(), kTerrainHeightsChanged);
    const float rootBefore = RendererOf(camera)->GetNodes().back().error;
    Cull(*camera);
    EXPECT_EQ(m_Terrain->GetPendingChanges(), 0);
    EXPECT_NE(RendererOf(camera)->GetNodes().back().error, rootBefore);
    EXPECT_EQ(RendererOf(camera)->GetNodes().back().error, m_Data->GetHeightmap().GetPatchError(0, 0, 2));
    // Delayed edits show at once and get their LOD back when applied.
    m_Data->GetHeightmap().SetHeights(40, 40, 1, 1, &high, true);
    m_Terrain->OnTerrainChanged(kTerrainHeightsChangedLODPending);
    Cull(*camera);
    EXPECT_EQ(RendererOf(camera)->FindNode(0, 0, 2)->error, kPendingPatchError);
    m_Terrain->ApplyDelayedHeightmapModification();
    EXPECT_EQ(RendererOf(camera)->FindNode(0, 0, 2)->error, m_Data->GetHeightmap().GetPatchError(0, 0, 2));
    EXPECT_NE(RendererOf(camera)->FindNode(0, 0, 2)->error, kPendingPatchError);
}

TEST_F(TerrainManagerTest, RegistrationKeepsOneEntryAndTheActiveTerrain)
{
    GameObject& other = CreateGameObject("Other", "Transform", nullptr);
    TerrainInstance second(&other);
    Manager().RegisterActiveTerrain(&second);
    Manager().RegisterActiveTerrain(m_Terrain.get());
    EXPECT_EQ(Manager().GetActiveTerrains().size(), 2u);
    EXPECT_EQ(Manager().GetActiveTerrain(), m_Terrain.get());
    Manager().UnregisterTerrain(&second);
    EXPECT_EQ(Manager().GetActiveTerrain(), m_Terrain.get());
    EXPECT_EQ(Manager().GetActiveTerrains().size(), 1u);
    Manager().UnregisterTerrain(m_Terrain.get());
    EXPECT_EQ(Manager().GetActiveTerrain(), nullptr);
    Manager().RegisterActiveTerrain(m_Terrain.get());
    // The terrain's game object is a user of its data while enabled.
    EXPECT_TRUE(m_Data->HasUser(m_Object));
    const float densities[][2] = { { -2.0f, 0.0f }, { 3.0f, 1.0f }, { 0.25f, 0.25f }, { NAN, 0.0f } };
    for (const auto& row : densities)
    {
        m_Terrain->SetDetailObjectDensity(row[0]);
        EXPECT_EQ(m_Terrain->GetDetailObjectDensity(), row[1]) << row[0];
    }
}

TEST_F(TerrainManagerTest, TheNavigationHeightSamplerReadsTerrainsThroughTheManager)
{
    const float half = 0.5f;
    std::vector<float> heights(65 * 65, half);
    m_Data->GetHeightmap().SetHeights(0, 0, 65, 65, heights.data(), false);
    std::vector<HeightmapData> terrains(1);
    terrains[0].position = Vector3f(10.0f, 2.0f, 10.0f);
    terrains[0].terrainData = PPtr<Object>(m_Data);
    HeightMeshQuery sampler;
    sampler.Init(&terrains, 0.0f);
    float height = 0.0f;
    const float inside[3] = { 40.0f, 100.0f, 40.0f };
    ASSERT_TRUE(sampler.HeightFromTerrains(inside, height));
    EXPECT_NEAR(height, 2.0f + 5.0f * 16383.0f / 16383.0f, 1e-3f);
    const float outside[3] = { 5.0f, 100.0f, 40.0f };
    EXPECT_FALSE(sampler.HeightFromTerrains(outside, height));
}
}
