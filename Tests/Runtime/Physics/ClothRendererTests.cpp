// The cloth renderer on a real graphics device (GL ES over Mesa): the
// player started with graphics on a level of an interactive cloth and its
// renderer; the renderer's buffer is filled from the cloth's buffers once
// per step however often it draws, missing channels are recorded and asked
// for again, colours default to white, the world matrix is the identity
// with the bounds on the cloth, and invisibility pauses the cloth only when
// the renderer is asked to.
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Physics/Cloth.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics/Rendering/ClothRenderingModule.h"
#include "Runtime/Physics/Rendering/ClothRenderer.h"
#include "Runtime/Player/Player.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace ClothRendererTestsDetail
{
    const char* const kLevel = R"(object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Cloth.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
object 5 Mesh
  m_Name = "Square"
  vertices = [0, 0, 0,  0, 0, 2,  2, 0, 0,  2, 0, 2]
  normals = [0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0]
  "submesh 0 triangles" = [0, 1, 2,  2, 1, 3]
object 20 GameObject
  m_Component = [{4, &21}, {160, &22}, {161, &23}]
  m_Name = "Flag"
  m_IsActive = true
object 21 Transform
  m_GameObject = &20
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {1, 5, 1}
  m_LocalScale = {1, 1, 1}
object 22 InteractiveCloth
  m_GameObject = &20
  m_Enabled = true
  m_Mesh = &5
  m_Thickness = 0.05
object 23 ClothRenderer
  m_GameObject = &20
  m_Enabled = true
  m_PauseWhenNotVisible = true
)";

    class ClothRendererTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            RegisterShaderModule();
            RegisterGraphicsModule();
            RegisterPhysicsModule();
            RegisterClothRenderingModule();
            m_App = ::testing::TempDir() + "cloth-renderer-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_App));
            ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
            const std::string text = m_App + "/mainData.txt";
            std::ofstream(text) << kLevel;
            const std::string command =
                std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + m_App + "/Data/mainData >/dev/null 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
            ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
            m_Device = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(32);
            ASSERT_NE(GetGfxDeviceBase(), nullptr);
            LoadMainDataFiles();
        }
        void TearDown() override
        {
            PlayerCleanup(true, true);
            SetRenderingServices(nullptr);
            m_Device.reset();
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            DeleteRecursive(m_App);
        }

        template<class T>
        static T* Find(const char* name)
        {
            std::vector<Object*> found;
            Object::FindAllDerivedObjectPointers(ClassID::GameObject, &found, false);
            for (Object* object : found)
                if (std::string(object->GetName()) == name)
                    return static_cast<GameObject*>(object)->QueryComponent<T>();
            return nullptr;
        }

        static VertexChannelMap Requesting(uint32_t channels)
        {
            VertexChannelMap map;
            int input = 1;
            for (int c = 0; c < kShaderChannelCount; ++c)
                if (channels & (1u << c))
                    map.Bind(c, input++);
            return map;
        }

        LogCapture console;
        std::string m_App;
        std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Device;
    };
}

using namespace ClothRendererTestsDetail;

TEST_F(ClothRendererTest, TheBufferIsFilledOncePerStepAndTheCloth)
{
    InteractiveCloth* cloth = Find<InteractiveCloth>("Flag");
    ClothRenderer* renderer = Find<ClothRenderer>("Flag");
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(cloth->GetKitCloth(), nullptr) << console.Text();
    ASSERT_NE(renderer->GetVertexBuffer(), nullptr) << "no device buffer: " << console.Text();
    EXPECT_TRUE(renderer->GetVertexBuffer()->GetBufferHint());

    // The vertices are in world space already: the identity, bounds on them.
    renderer->UpdateTransformInfo();
    EXPECT_TRUE(renderer->GetWorldMatrix().IsIdentity());
    EXPECT_NEAR(renderer->GetClothBounds().center.x, 2.0f, 1e-5f);
    EXPECT_NEAR(renderer->GetClothBounds().center.y, 5.0f, 1e-5f);
    EXPECT_NEAR(renderer->GetClothBounds().extent.x, 1.0f, 1e-5f);

    const uint32_t positionNormal = ClothRenderer::kPositionChannel | ClothRenderer::kNormalChannel;
    GetPhysicsManager().Simulate();
    ASSERT_NE(cloth->m_KitVertexCount, 0u);
    renderer->Render(0, Requesting(positionNormal));
    EXPECT_EQ(renderer->GetFillCount(), 1u);
    EXPECT_EQ(cloth->m_KitVertexCount, 0u);
    EXPECT_EQ(renderer->GetBufferChannels(), positionNormal);
    // A second draw after the same step reuses the buffer.
    renderer->Render(0, Requesting(positionNormal));
    EXPECT_EQ(renderer->GetFillCount(), 1u);
    // Without colours in the mesh, the cloth draws white.
    ASSERT_EQ(cloth->m_Colors.size(), cloth->GetPositionsToDraw().size());
    EXPECT_EQ(cloth->m_Colors[0], 0xFFFFFFFFu);
    // The next step's data is taken at the next draw.
    GetPhysicsManager().Simulate();
    renderer->Render(0, Requesting(positionNormal));
    EXPECT_EQ(renderer->GetFillCount(), 2u);

    // Texture coordinates the mesh lacks: recorded as missing, and asked
    // for again at every draw.
    const uint32_t withUV = positionNormal | ClothRenderer::kTexCoord0Channel;
    renderer->Render(0, Requesting(withUV));
    EXPECT_EQ(renderer->GetMissingChannels(), ClothRenderer::kTexCoord0Channel);
    EXPECT_EQ(renderer->GetFillCount(), 3u);
    renderer->Render(0, Requesting(withUV));
    EXPECT_EQ(renderer->GetFillCount(), 4u);

    // Unseen, the cloth pauses; seen again, it resumes.
    renderer->BecameInvisible();
    EXPECT_TRUE(renderer->IsPausedByInvisibility());
    EXPECT_TRUE(cloth->IsPaused());
    renderer->BecameVisible();
    EXPECT_FALSE(renderer->IsPausedByInvisibility());
    EXPECT_FALSE(cloth->IsPaused());
    // Seen without a prior pause: no request changes.
    const int requests = cloth->GetPauseCount();
    renderer->BecameVisible();
    EXPECT_EQ(cloth->GetPauseCount(), requests);
    // Not asked to pause: invisibility changes nothing.
    renderer->m_PauseWhenNotVisible = false;
    renderer->BecameInvisible();
    EXPECT_FALSE(cloth->IsPaused());
}

// The cloth step's skinning pass: skinned mesh renderers with a skinned
// cloth skin their 3 x 3 grid on the CPU for the cloth, the cloth scenes
// step them, and the particles written back stay within their maximum
// distance (0.05) of the skinned pose; without the pass they would fall
// freely. Each renderer carries its cloth only while the cloth is enabled.
// Two capes go to two cloth scenes, each stepped by a job: on three workers
// they move exactly as when every job runs on the main thread.
TEST_F(ClothRendererTest, TheClothStepSkinsForItsSkinnedCloth)
{
    SetRenderingServices(&GetGraphicsRenderingServices());
    Transform* bone = SceneBuilding::NewTransform("Bone");
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    mesh->Reset();
    Vector3f positions[9], normals[9];
    for (int i = 0; i < 9; ++i)
    {
        positions[i] = Vector3f(float(i % 3), 0, float(i / 3));
        normals[i] = Vector3f(0, 1, 0);
    }
    mesh->SetVertices(positions, 9);
    mesh->SetNormals(normals, 9);
    const uint16_t triangles[24] = {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5, 3, 6, 4, 4, 6, 7, 4, 7, 5, 5, 7, 8};
    ASSERT_TRUE(mesh->SetIndices(triangles, 24, 0, kMeshTopologyTriangles, 0x01));
    BoneInfluence skin[9];
    for (BoneInfluence& influence : skin)
    {
        influence.boneIndex[0] = 0;
        influence.weight[0] = 1;
    }
    ASSERT_TRUE(mesh->SetBoneWeights(skin, 9));
    Matrix4x4f bind;
    bind.SetIdentity();
    mesh->SetBindposes(&bind, 1);

    TimeManager& time = GetTimeManager();
    time.SetCaptureFrameRate(60);
    time.Update();
    std::vector<float> moved[2];
    for (const int workers : {0, 3})
    {
        SCOPED_TRACE(workers);
        DestroyJobScheduler();
        CreateJobScheduler(workers);
        GameObject* capes[2];
        SkinnedCloth* cloths[2];
        for (int c = 0; c < 2; ++c)
        {
            Transform* holder = SceneBuilding::NewTransform(c == 0 ? "Caped" : "Caped too", false);
            GameObject& caped = SceneBuilding::GameObjectOf(holder);
            SkinnedMeshRenderer* renderer = SceneBuilding::Attach<SkinnedMeshRenderer>(caped);
            renderer->SetBones({PPtr<Transform>(bone)});
            renderer->SetQuality(1);
            renderer->SetMesh(mesh);
            caped.Activate();
            renderer->AwakeFromLoad(kAwakeCreatedFromCode);
            std::string error;
            cloths[c] = static_cast<SkinnedCloth*>(AddComponentByName(caped, "SkinnedCloth", &error));
            ASSERT_NE(cloths[c], nullptr) << error;
            ASSERT_NE(cloths[c]->GetKitCloth(), nullptr) << console.Text();
            // The renderer carries its cloth while the cloth is enabled.
            EXPECT_EQ(renderer->GetClothInstanceID(), cloths[c]->GetInstanceID());
            cloths[c]->SetEnabled(false);
            EXPECT_EQ(renderer->GetClothInstanceID(), 0);
            cloths[c]->SetEnabled(true);
            EXPECT_EQ(renderer->GetClothInstanceID(), cloths[c]->GetInstanceID());
            capes[c] = &caped;
        }
        EXPECT_NE(&cloths[0]->GetKitCloth()->getScene(), &cloths[1]->GetKitCloth()->getScene());
        for (int frame = 0; frame < 40; ++frame)
        {
            for (SkinnedCloth* cloth : cloths)
                cloth->LateUpdate();
            StepClothScenes();
        }
        for (SkinnedCloth* cloth : cloths)
        {
            EXPECT_FLOAT_EQ(cloth->GetFadeWeight(), 1.0f);
            float lowest = 0;
            for (uint32_t i = 0; i < cloth->m_SimulatedVertexCount; ++i)
            {
                lowest = std::min(lowest, cloth->m_SimulatedPositions[i].y);
                moved[workers == 0 ? 0 : 1].push_back(cloth->m_SimulatedPositions[i].y);
            }
            EXPECT_LT(lowest, -0.005f);
            EXPECT_GT(lowest, -0.0501f);
            // Held to its targets, it stays awake however still it hangs.
            EXPECT_FALSE(cloth->GetKitCloth()->isSleeping());
        }
        // The next frame's skinning pass leaves the uploaded vertices alone.
        SkinnedMeshRenderer::UpdateAllSkinnedMeshes();
        for (GameObject* caped : capes)
            DestroyObjectChecked(caped);
    }
    EXPECT_EQ(moved[0].size(), 18u);
    EXPECT_EQ(moved[0], moved[1]);
    DestroyObjectChecked(&bone->GetGameObject());
    Object::DestroySingleObject(mesh);
}
