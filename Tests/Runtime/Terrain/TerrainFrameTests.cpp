// Baked terrains drawn on a real GL ES device: a 513 x 513 terrain written by
// the terrain baker from a 16-bit PGM and four PNG layers, loaded through the
// persistent manager and registered with the terrain manager as the terrain
// component registers it, drawn by camera culling. Frames from a near camera
// (splat passes) and a far one (base map) against goldens with exact probes;
// a camera moving low over the terrain, looking down, leaves no background
// pixel through patch borders; the navigation height query reads the same
// terrain.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Terrain/TerrainInstance.h"
#include "Runtime/Terrain/TerrainManager.h"
#include "Runtime/Terrain/TerrainRenderer.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"
#include "Tools/TerrainBake/TerrainBaker.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace TerrainFrameTests
{
using namespace TerrainTestSupport;

constexpr int kFrameSize = 128;
// The clear colour: magenta, which no layer or base-map texel comes near.
const StoredColor kClear { 1.0f, 0.0f, 1.0f, 1.0f };
// The four layers' colours (a light and a dark texel in a checker).
const uint8_t kLayerColours[4][3] = { { 200, 60, 40 }, { 50, 170, 60 }, { 60, 90, 200 }, { 210, 200, 80 } };

class TerrainFrameTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        m_Device = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(kFrameSize, ApiLevel());
        ASSERT_TRUE(m_Device->ok());
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        WriteBakedTerrain();
        Start("", m_Console);
        if (GetSceneRenderManagerPtr() == nullptr)
            CreateSceneRenderManager();
        GetSceneRenderManager().SetWindowRect(Rectf { 0, 0, float(kFrameSize), float(kFrameSize) });
        std::map<std::string, TerrainData*> terrains = LoadTerrains();
        ASSERT_EQ(terrains.count("Hills"), 1u) << m_Console.Text();
        m_Data = terrains["Hills"];
        // What the terrain component does when it is enabled.
        m_TerrainObject = &CreateGameObject("Terrain", "Transform", nullptr);
        m_Terrain = std::make_unique<TerrainInstance>(m_TerrainObject);
        m_Terrain->SetTerrainData(PPtr<TerrainData>(m_Data));
        m_Terrain->OnEnable();
        GetTerrainManager()->RegisterActiveTerrain(m_Terrain.get());
    }
    void TearDown() override
    {
        if (m_Terrain)
        {
            GetTerrainManager()->UnregisterTerrain(m_Terrain.get());
            m_Terrain->OnDisable();
            m_Terrain.reset();
        }
        TerrainPlayerTest::TearDown();
        m_Device.reset();
    }

    // Heights from a 16-bit PGM and four 32 x 32 checker PNGs, baked.
    void WriteBakedTerrain()
    {
        const int side = 513;
        std::string pgm = "P5\n513 513\n65535\n";
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
            {
                float h = 0.0f;
                EvaluateHeightFormula("hills", float(x) / 512.0f, float(y) / 512.0f, h);
                const int sample = int(std::lround(std::clamp(h, 0.0f, 1.0f) * 65535.0f));
                pgm += char(sample >> 8);
                pgm += char(sample & 0xff);
            }
        std::ofstream(m_App + "/heights.pgm", std::ios::binary) << pgm;
        for (int layer = 0; layer < 4; ++layer)
        {
            plat::FrameImage image;
            image.width = image.height = 32;
            image.rgba.resize(32 * 32 * 4);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                {
                    const float shade = ((x / 8 + y / 8) % 2) != 0 ? 0.8f : 1.0f;
                    uint8_t* p = &image.rgba[size_t(y * 32 + x) * 4];
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint8_t(float(kLayerColours[layer][c]) * shade);
                    p[3] = 255;
                }
            ASSERT_TRUE(plat::WritePng(m_App + "/layer" + std::to_string(layer) + ".png", image));
        }
        std::ofstream(m_App + "/hills.txt") << "name \"Hills\"\nresolution 513\nsize 512 60 512\nheights pgm \"heights.pgm\"\n"
                                               "alphamap 64\nbasemap 128\nweights quadrants\n"
                                               "layer \"layer0.png\" 64 64\nlayer \"layer1.png\" 64 64\n"
                                               "layer \"layer2.png\" 64 64\nlayer \"layer3.png\" 64 64 8 8\n";
        const std::string command = std::string(NUVRA_TERRAINBAKE_PATH) + " " + m_App + "/hills.txt " + m_App
            + "/Data/sharedassets0.assets >" + m_App + "/bake.log 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    Camera* MakeCamera(const Vector3f& position, const Vector3f& euler)
    {
        GameObject& go = CreateGameObject("Camera", "Transform", "Camera", nullptr);
        go.GetTransformComponent()->SetPosition(position);
        go.GetTransformComponent()->SetLocalEulerAngles(euler);
        Camera* camera = go.QueryComponent<Camera>();
        camera->SetFov(60.0f);
        camera->SetNear(0.3f);
        camera->SetFar(2000.0f);
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(kClear);
        return camera;
    }

    // One frame of the player loop's camera rendering, read back.
    plat::FrameImage RenderFrame()
    {
        GfxDeviceGLES20& device = *m_Device->device();
        device.BeginFrame();
        GetSceneRenderManager().RenderCameras();
        GetSceneRenderManager().RenderScreenCameras();
        device.EndFrame();
        return m_Device->target().Read();
    }

    static bool IsClear(uint32_t pixel) { return (pixel >> 8) == 0xff00ffu; }
    virtual int ApiLevel() const { return 2; }

    std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Device;
    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
    GameObject* m_TerrainObject = nullptr;
    std::unique_ptr<TerrainInstance> m_Terrain;
};

TEST_F(TerrainFrameTest, NearCameraDrawsSplatLayersAndFarCameraTheBaseMap)
{
    // The data build's printer shows what the baker wrote.
    const std::string printed = m_App + "/printed.txt";
    const std::string print = std::string(NUVRA_DATABUILD_PATH) + " --print " + m_App + "/Data/sharedassets0.assets >" + printed + " 2>/dev/null";
    ASSERT_EQ(std::system(print.c_str()), 0);
    std::stringstream listing;
    listing << std::ifstream(printed).rdbuf();
    EXPECT_NE(listing.str().find("object 1 TerrainData\n  m_Name = \"Hills\""), std::string::npos) << listing.str().substr(0, 400);
    EXPECT_NE(listing.str().find("m_Name = \"SplatAlpha 0\""), std::string::npos);
    EXPECT_NE(listing.str().find("m_Name = \"layer3\""), std::string::npos);

    const Heightmap& heights = m_Data->GetHeightmap();
    EXPECT_EQ(heights.GetWidth(), 513);
    EXPECT_EQ(heights.GetPrecomputedError().size(), 1365u);
    EXPECT_EQ(m_Data->GetSplatDatabase().GetSplatPrototypes().size(), 4u);
    // The stored tables are those of the heights: recomputing changes nothing.
    const std::vector<float> stored = heights.GetPrecomputedError();
    EXPECT_EQ(stored[size_t(heights.GetPatchIndex(0, 0, 5))], heights.ComputeMaximumHeightError(0, 0, 5));
    EXPECT_EQ(stored[size_t(heights.GetPatchIndex(3, 7, 2))], heights.ComputeMaximumHeightError(3, 7, 2));

    // Near: low over the first layer's quadrant, looking along +z.
    Camera* nearCamera = MakeCamera(Vector3f(100.0f, 70.0f, 20.0f), Vector3f(25.0f, 0.0f, 0.0f));
    const plat::FrameImage nearFrame = RenderFrame();
    EXPECT_TRUE(GLTest::MatchesGolden(nearFrame, "terrain-near-splat-layers", 8));
    TerrainInstance::CameraRenderers* set = nullptr;
    for (TerrainInstance::CameraRenderers& candidate : m_Terrain->GetCameraRenderers())
        if (candidate.camera == nearCamera)
            set = &candidate;
    ASSERT_NE(set, nullptr);
    // The bottom middle of the near frame is layer 0, shaded, not the base map.
    const uint32_t bottom = GLTest::PixelAt(nearFrame, kFrameSize / 2, kFrameSize - 4);
    EXPECT_FALSE(IsClear(bottom));
    EXPECT_GT(int(bottom >> 24), int((bottom >> 16) & 0xff) + 40) << std::hex << bottom;
    // The top rows are sky.
    EXPECT_TRUE(IsClear(GLTest::PixelAt(nearFrame, 2, 2))) << std::hex << GLTest::PixelAt(nearFrame, 2, 2);
    nearCamera->GetGameObject().Deactivate();

    // Far: high above the whole terrain, looking down; beyond the base-map
    // distance everything is drawn with the base map.
    m_Terrain->basemapDistance = 100.0f;
    Camera* farCamera = MakeCamera(Vector3f(256.0f, 700.0f, 256.0f), Vector3f(90.0f, 0.0f, 0.0f));
    const plat::FrameImage farFrame = RenderFrame();
    EXPECT_TRUE(GLTest::MatchesGolden(farFrame, "terrain-far-base-map", 8));
    TerrainRenderer* farRenderer = nullptr;
    for (TerrainInstance::CameraRenderers& candidate : m_Terrain->GetCameraRenderers())
        if (candidate.camera == farCamera)
            farRenderer = candidate.terrainRenderer.get();
    ASSERT_NE(farRenderer, nullptr);
    for (const QuadTreeNode& node : farRenderer->GetNodes())
        if (node.state == QuadTreeNode::kDrawn)
            EXPECT_EQ(node.flags & QuadTreeNode::kNear, 0);
    // Each quadrant shows its layer's hue: layer 0 red, 1 green, 2 blue.
    const auto hue = [&farFrame](float u, float v) {
        // Looking straight down with +z up on screen: u to the right, v up.
        const int x = int(u * kFrameSize), y = int((1.0f - v) * kFrameSize);
        return GLTest::PixelAt(farFrame, x, y);
    };
    const uint32_t q0 = hue(0.3f, 0.3f), q1 = hue(0.7f, 0.3f), q2 = hue(0.3f, 0.7f);
    EXPECT_GT(q0 >> 24, (q0 >> 8) & 0xff) << std::hex << q0;
    EXPECT_GT((q1 >> 16) & 0xff, q1 >> 24) << std::hex << q1;
    EXPECT_GT((q2 >> 8) & 0xff, (q2 >> 16) & 0xff) << std::hex << q2;
}

TEST_F(TerrainFrameTest, AMovingCameraSeesNoCracksAlongPatchBorders)
{
    m_Terrain->heightmapPixelError = 5.0f;
    Camera* camera = MakeCamera(Vector3f(0, 0, 0), Vector3f(90.0f, 0.0f, 0.0f));
    int mixedFrames = 0;
    for (int frame = 0; frame < 24; ++frame)
    {
        // Low and looking straight down: the frustum meets only terrain.
        const float t = float(frame) / 23.0f;
        const Vector3f position(150.0f + 210.0f * t, 0.0f, 256.0f + 100.0f * std::sin(6.0f * t));
        float ground = 0.0f;
        ASSERT_TRUE(GetITerrainManager()->GetInterpolatedHeight(m_Data, Vector3f::zero(), position, ground));
        camera->GetGameObject().GetTransformComponent()->SetPosition(Vector3f(position.x, ground + 20.0f + 20.0f * t, position.z));
        const plat::FrameImage image = RenderFrame();
        int clear = 0;
        for (int y = 0; y < kFrameSize; ++y)
            for (int x = 0; x < kFrameSize; ++x)
                clear += IsClear(GLTest::PixelAt(image, x, y));
        EXPECT_EQ(clear, 0) << "frame " << frame;
        if (clear != 0)
        {
            GLTest::MatchesGolden(image, "terrain-crack-frame-" + std::to_string(frame), 0);
            break;
        }
        TerrainRenderer* renderer = m_Terrain->GetCameraRenderers().front().terrainRenderer.get();
        int low = 99, high = -1;
        for (const QuadTreeNode& node : renderer->GetNodes())
            if (node.state == QuadTreeNode::kDrawn)
            {
                low = std::min(low, node.level);
                high = std::max(high, node.level);
            }
        mixedFrames += high > low;
    }
    // The frames did mix levels, so stitched borders were on screen.
    EXPECT_GT(mixedFrames, 12);
}

class TerrainFrameES3Test : public TerrainFrameTest
{
protected:
    int ApiLevel() const override { return 3; }
};

TEST_F(TerrainFrameES3Test, TheSplatPassAndTheBaseMapDrawOnTheES3DeviceToo)
{
    Camera* nearCamera = MakeCamera(Vector3f(100.0f, 70.0f, 20.0f), Vector3f(25.0f, 0.0f, 0.0f));
    const plat::FrameImage nearFrame = RenderFrame();
    const uint32_t bottom = GLTest::PixelAt(nearFrame, kFrameSize / 2, kFrameSize - 4);
    EXPECT_FALSE(IsClear(bottom));
    EXPECT_GT(int(bottom >> 24), int((bottom >> 16) & 0xff) + 40) << std::hex << bottom;
    EXPECT_TRUE(IsClear(GLTest::PixelAt(nearFrame, 2, 2)));
    // The same frame as on the ES 2 device, within the goldens' tolerance.
    EXPECT_TRUE(GLTest::MatchesGolden(nearFrame, "terrain-near-splat-layers", 8));
    nearCamera->GetGameObject().Deactivate();
    m_Terrain->basemapDistance = 100.0f;
    MakeCamera(Vector3f(256.0f, 700.0f, 256.0f), Vector3f(90.0f, 0.0f, 0.0f));
    EXPECT_TRUE(GLTest::MatchesGolden(RenderFrame(), "terrain-far-base-map", 8));
}
}
