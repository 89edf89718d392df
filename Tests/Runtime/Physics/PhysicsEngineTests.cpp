// 3D physics in the engine, through the real start-up: main data files
// written by the data-build tool hold the physics settings and objects with
// colliders and bodies; the player's start loads them through the persistent
// manager, repairs and awakes them, and the tests read the kit's answers.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Player/Player.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Cloth.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Physics/Joint.h"
#include "PlatformKit/Physics/PhysicsKitController.h"
#include "PlatformKit/Physics/PhysicsKitMesh.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/MemoryStream.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/MeshCooking.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics/RaycastCollider.h"
#include "Runtime/Physics/WheelCollider.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>

namespace PhysicsEngineTestsDetail
{
    const char* const kManagers = R"(
object 1 TimeManager
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Physics.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
)";

    // A GameObject with a transform and the given components, in the
    // description language: "object N GameObject" ... lines.
    std::string Node(int id, const char* name, const std::string& components, const char* position = "0, 0, 0",
        const char* scale = "1, 1, 1", int father = 0, const std::string& children = "", bool active = true, int layer = 0)
    {
        std::string text = "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" +
                           std::to_string(id + 1) + "}" + components + "]\n  m_Name = \"" + name + "\"\n  m_Layer = " +
                           std::to_string(layer) + "\n  m_IsActive = " + (active ? "true" : "false") + "\n";
        text += "object " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + position + "}\n  m_LocalScale = {" + scale +
                "}\n";
        if (!children.empty())
            text += "  m_Children = [" + children + "]\n";
        if (father != 0)
            text += "  m_Father = &" + std::to_string(father) + "\n";
        return text;
    }

    std::string Box(int id, int owner, const char* size, bool trigger = false, const char* center = "0, 0, 0")
    {
        return "object " + std::to_string(id) + " BoxCollider\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_IsTrigger = " + (trigger ? "true" : "false") + "\n  m_Enabled = true\n  m_Size = {" + size +
               "}\n  m_Center = {" + center + "}\n";
    }

    std::string Body(int id, int owner, const char* extra = "")
    {
        return "object " + std::to_string(id) + " Rigidbody\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Mass = 2\n  m_Drag = 0\n  m_AngularDrag = 0.05\n  m_UseGravity = true\n" + extra;
    }

    class PhysicsEngineTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            InitializeRuntimeStatics();
            RegisterLoadingModule();
            RegisterPhysicsModule();
            m_App = ::testing::TempDir() + "physics-" + std::to_string(getpid());
            ASSERT_TRUE(CreateDirectory(m_App));
            ASSERT_TRUE(CreateDirectory(m_App + "/Data"));
        }
        void TearDown() override
        {
            PlayerCleanup(true, true);
            SetRenderingServices(nullptr);
            UnregisterLoadingModule();
            ClearCurrentDirectoryPath();
            DeleteRecursive(m_App);
        }

        // Writes mainData from the managers and the given objects, then
        // starts the player's engine on it up to the first level.
        void Start(const std::string& objects)
        {
            const std::string text = m_App + "/mainData.txt";
            std::ofstream(text) << kManagers << objects;
            const std::string command =
                std::string(NUVRA_DATABUILD_PATH) + " " + text + " " + m_App + "/Data/mainData >" + m_App + "/db.log 2>&1";
            if (std::system(command.c_str()) != 0)
            {
                std::ifstream log(m_App + "/db.log");
                FAIL() << command << "\n" << std::string(std::istreambuf_iterator<char>(log), {});
            }
            ASSERT_TRUE(PlayerInitEngineNoGraphics(m_App + "/Data", m_App + "/")) << console.Text();
            // The graphics start-up builds the message tables; colliders
            // and bodies follow their transforms through messages.
            GameObject::InitializeMessageHandlers();
            // The global managers as the graphics start-up loads them, so
            // that main data's physics settings are the only ones.
            std::string error;
            PlayerLoadGlobalManagers(error, kMainDataFileName);
            ASSERT_TRUE(error.empty()) << error;
            LoadMainDataFiles();
            EXPECT_FALSE(console.Contains("Multiple managers")) << console.Text();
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
        static GameObject* FindObject(const char* name)
        {
            Transform* transform = Find<Transform>(name);
            return transform != nullptr ? &transform->GetGameObject() : nullptr;
        }

        LogCapture console;
        std::string m_App;
    };

    struct SettingsCase
    {
        const char* name;
        const char* fields;
        float bounceKit;    // kit parameter 4
        float sleepKit;     // kit parameter 2
        int solver;
        float gravityY;
        size_t matrixWords;
    };

    class PhysicsSettingsTest : public PhysicsEngineTest, public testing::WithParamInterface<SettingsCase>
    {
    };
}

using namespace PhysicsEngineTestsDetail;

// The stored settings reach the kit as its parameters: the bounce threshold
// negated, the sleep velocity squared, the solver count clamped; bad stored
// values are repaired before anything reads them.
TEST_P(PhysicsSettingsTest, StoredSettingsReachTheKit)
{
    const SettingsCase& c = GetParam();
    Start(std::string("object 3 PhysicsManager\n") + c.fields);
    ASSERT_NE(GetPhysicsSDK(), nullptr) << console.Text();
    PhysicsManager& manager = GetPhysicsManager();
    EXPECT_FLOAT_EQ(GetPhysicsSDK()->getParameter(NX_BOUNCE_THRESHOLD), c.bounceKit);
    EXPECT_NEAR(GetPhysicsSDK()->getParameter(NX_DEFAULT_SLEEP_LIN_VEL_SQUARED), c.sleepKit, 1e-7f);
    EXPECT_NEAR(manager.GetSleepVelocity(), std::sqrt(c.sleepKit), 1e-6f);
    EXPECT_FLOAT_EQ(manager.GetBounceThreshold(), -c.bounceKit);
    EXPECT_EQ(manager.GetSolverIterationCount(), c.solver);
    NxVec3 gravity;
    GetPhysicsScene()->getGravity(gravity);
    EXPECT_FLOAT_EQ(gravity.y, c.gravityY);
    EXPECT_EQ(manager.GetLayerCollisionMatrix().size(), c.matrixWords);
    EXPECT_TRUE(GetPhysicsScene()->getGroupCollisionFlag(31, 31));
}

INSTANTIATE_TEST_SUITE_P(Stored, PhysicsSettingsTest,
    testing::Values(
        SettingsCase{"Defaults", "", -2.0f, 0.0225f, 6, -9.81f, 32},
        SettingsCase{"BounceAndSleep", "  m_BounceThreshold = 2\n  m_SleepVelocity = 0.15\n", -2.0f, 0.0225f, 6, -9.81f, 32},
        SettingsCase{"SolverBelowRange", "  m_SolverIterationCount = 0\n", -2.0f, 0.0225f, 1, -9.81f, 32},
        SettingsCase{"SolverAboveRange", "  m_SolverIterationCount = 250\n", -2.0f, 0.0225f, 100, -9.81f, 32},
        SettingsCase{"NaNGravity", "  m_Gravity = {0, nan, 0}\n", -2.0f, 0.0225f, 6, -9.81f, 32},
        SettingsCase{"HugeSleepVelocity", "  m_SleepVelocity = 1e30\n", -2.0f, 0.0225f, 6, -9.81f, 32},
        SettingsCase{"ShortLayerMatrix", "  m_LayerCollisionMatrix = [1, 2, 3]\n", -2.0f, 0.0225f, 6, -9.81f, 32},
        SettingsCase{"LongLayerMatrix",
            "  m_LayerCollisionMatrix = [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
            "1, 1, 1, 1, 4294967295, 4294967295, 7, 7]\n",
            -2.0f, 0.0225f, 6, -9.81f, 32}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// The layer matrix: stored words become group flags; ignoring layers keeps
// the matrix symmetric; layers outside 0..31 are refused with the message.
TEST_F(PhysicsEngineTest, LayerCollisionMatrixAndItsRefusals)
{
    std::string words;
    for (int layer = 0; layer < 32; ++layer)
        words += std::string(layer == 0 ? "" : ", ") + (layer == 3 ? "4294967294" : layer == 0 ? "4294967287" : "4294967295");
    Start("object 3 PhysicsManager\n  m_LayerCollisionMatrix = [" + words + "]\n");
    PhysicsManager& manager = GetPhysicsManager();
    EXPECT_FALSE(GetPhysicsScene()->getGroupCollisionFlag(3, 0));
    EXPECT_FALSE(GetPhysicsScene()->getGroupCollisionFlag(0, 3));
    EXPECT_TRUE(manager.GetIgnoreLayerCollision(0, 3));

    manager.IgnoreLayerCollision(5, 9, true);
    EXPECT_EQ(manager.GetLayerCollisionMatrix()[5] & (1u << 9), 0u);
    EXPECT_EQ(manager.GetLayerCollisionMatrix()[9] & (1u << 5), 0u);
    EXPECT_TRUE(manager.GetIgnoreLayerCollision(9, 5));
    const std::vector<uint32_t> before = manager.GetLayerCollisionMatrix();
    manager.IgnoreLayerCollision(5, 32, true);
    EXPECT_TRUE(console.Contains("layer numbers must be between 0 and 31")) << console.Text();
    EXPECT_EQ(manager.GetLayerCollisionMatrix(), before);
    EXPECT_FALSE(manager.GetIgnoreLayerCollision(-1, 0));

    // The renaming of the old bounce field is registered exactly once.
    EXPECT_TRUE(IsConvertedFieldName("PhysicsManager", "m_BounceThreshold", "m_BounceTreshold"));
}

// World sizes come from the lossy scale: size (1, 2, 3) under scale
// (2, -1, 0.5) has half extents (1, 1, 0.75); a sphere takes its largest
// axis and never goes below 0.00001.
TEST_F(PhysicsEngineTest, ColliderSizesFollowTheLossyScale)
{
    Start(Node(20, "Box", ", {65, &22}", "0, 0, 0", "2, -1, 0.5") + Box(22, 20, "1, 2, 3") +
          Node(30, "Ball", ", {135, &32}", "5, 0, 0", "1, 3, 2") +
          "object 32 SphereCollider\n  m_GameObject = &30\n  m_Enabled = true\n  m_Radius = 0.5\n" +
          Node(40, "Dot", ", {135, &42}", "9, 0, 0") +
          "object 42 SphereCollider\n  m_GameObject = &40\n  m_Enabled = true\n  m_Radius = 0\n");
    BoxCollider* box = Find<BoxCollider>("Box");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->GetShape(), nullptr) << console.Text();
    const NxVec3 h = box->GetShape()->getDimensions();
    EXPECT_FLOAT_EQ(h.x, 1.0f);
    EXPECT_FLOAT_EQ(h.y, 1.0f);
    EXPECT_FLOAT_EQ(h.z, 0.75f);
    EXPECT_EQ(box->GetAttachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(Find<SphereCollider>("Ball")->GetShape()->getRadius(), 1.5f);
    EXPECT_FLOAT_EQ(Find<SphereCollider>("Dot")->GetShape()->getRadius(), 0.00001f);

    // Setting the same size again on a live box still pushes it; a centre
    // change moves the static shape in the world.
    box->SetSize(Vector3f(1, 2, 3));
    EXPECT_FLOAT_EQ(box->GetShape()->getDimensions().z, 0.75f);
    box->SetCenter(Vector3f(0, 0, 4));
    EXPECT_FLOAT_EQ(box->GetShape()->getGlobalPose().t.z, 2.0f);
}

// Bad stored sizes and masses are repaired on load, before awake, and no
// bad value reaches the kit.
TEST_F(PhysicsEngineTest, LoadRepairKeepsBadValuesFromTheKit)
{
    Start(Node(20, "NaNBox", ", {65, &22}") + Box(22, 20, "nan, 1, 1") +
          Node(30, "HugeBox", ", {65, &32}", "0, 0, 1e30") + Box(32, 30, "1, 1, 1") +
          Node(40, "Light", ", {54, &42}") + "object 42 Rigidbody\n  m_GameObject = &40\n  m_Mass = -5\n" +
          Node(50, "Unknown", ", {54, &52}") + "object 52 Rigidbody\n  m_GameObject = &50\n  m_Mass = nan\n  m_Drag = inf\n");
    EXPECT_EQ(Find<BoxCollider>("NaNBox")->GetSize(), Vector3f(1, 1, 1));
    EXPECT_NE(Find<BoxCollider>("NaNBox")->GetShape(), nullptr);
    // The transform repair leaves 1e30 alone; the kit refuses the pose and
    // keeps the shape where it was created.
    ASSERT_NE(Find<BoxCollider>("HugeBox")->GetShape(), nullptr);
    EXPECT_EQ(Find<BoxCollider>("HugeBox")->GetShape()->getGlobalPose().t.z, 0.0f);
    EXPECT_TRUE(console.Contains("pose is not finite")) << console.Text();
    EXPECT_FLOAT_EQ(Find<Rigidbody>("Light")->GetMass(), 1e-7f);
    EXPECT_FLOAT_EQ(Find<Rigidbody>("Unknown")->GetMass(), 1e-7f);
    EXPECT_FLOAT_EQ(Find<Rigidbody>("Unknown")->GetDrag(), 0.0f);
}

// Colliders below a body join it as a compound; a trigger adds no mass;
// re-parenting under another body moves the shape there; removing the body
// leaves the collider a static actor of its own.
TEST_F(PhysicsEngineTest, CompoundMembershipFollowsTheHierarchy)
{
    Start(Node(20, "Root", ", {54, &22}", "0, 0, 0", "1, 1, 1", 0, "&31, &51") + Body(22, 20) +
          Node(30, "Middle", "", "0, 1, 0", "1, 1, 1", 21, "&41") +
          Node(40, "Leaf", ", {65, &42}", "0, 1, 0", "1, 1, 1", 31) + Box(42, 40, "1, 2, 3") +
          Node(50, "Sensor", ", {65, &52}", "0, 0, 0", "1, 1, 1", 21) + Box(52, 50, "10, 10, 10", true) +
          Node(60, "Other", ", {54, &62}", "20, 0, 0") + Body(62, 60));
    Rigidbody* root = Find<Rigidbody>("Root");
    BoxCollider* leaf = Find<BoxCollider>("Leaf");
    ASSERT_NE(leaf->GetShape(), nullptr) << console.Text();
    EXPECT_EQ(leaf->GetAttachedRigidbody(), root);
    EXPECT_EQ(Find<BoxCollider>("Sensor")->GetAttachedRigidbody(), root);
    EXPECT_EQ(root->GetActor()->getNbShapes(), 2u);
    // The leaf sits two units up; the trigger adds nothing to the centre.
    EXPECT_NEAR(root->GetCenterOfMass().y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(root->GetMass(), 2.0f);

    Rigidbody* other = Find<Rigidbody>("Other");
    leaf->GetGameObject().GetTransformComponent()->SetParent(other->GetGameObject().GetTransformComponent());
    EXPECT_EQ(leaf->GetAttachedRigidbody(), other);
    EXPECT_EQ(root->GetActor()->getNbShapes(), 1u);

    DestroyObjectChecked(other);
    ASSERT_NE(leaf->GetShape(), nullptr);
    EXPECT_EQ(leaf->GetAttachedRigidbody(), nullptr);
    EXPECT_FALSE(leaf->GetShape()->getActor().isDynamic());
}

// A body on an inactive object waits in the parking scene; activating it
// moves it to the main scene with its velocity and mass kept, at the
// transform's pose.
TEST_F(PhysicsEngineTest, InactiveBodiesParkAndComeBack)
{
    Start(Node(20, "Parked", ", {54, &22}, {65, &23}", "3, 0, 0", "1, 1, 1", 0, "", false) + Body(22, 20) +
          Box(23, 20, "1, 1, 1"));
    Rigidbody* body = Find<Rigidbody>("Parked");
    ASSERT_NE(body->GetActor(), nullptr);
    EXPECT_EQ(&body->GetActor()->getScene(), GetParkingScene());
    EXPECT_EQ(body->GetActor()->getNbShapes(), 0u);
    body->SetVelocity(Vector3f(0, 4, 0));

    body->GetGameObject().Activate();
    ASSERT_NE(body->GetActor(), nullptr);
    EXPECT_EQ(&body->GetActor()->getScene(), GetPhysicsScene());
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 4.0f);
    EXPECT_FLOAT_EQ(body->GetMass(), 2.0f);
    EXPECT_FLOAT_EQ(body->GetPosition().x, 3.0f);
    EXPECT_EQ(body->GetActor()->getNbShapes(), 1u);

    body->GetGameObject().Deactivate();
    EXPECT_EQ(&body->GetActor()->getScene(), GetParkingScene());
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 4.0f);
}

// Constraints keep bits 1 to 6; clearing a bit wakes the body.
TEST_F(PhysicsEngineTest, ConstraintsAndShapelessBodies)
{
    Start(Node(20, "Free", ", {54, &22}") + Body(22, 20, "  m_Constraints = 255\n") +
          Node(30, "Ghost", ", {54, &32}, {65, &33}") + Body(32, 30) + Box(33, 30, "4, 4, 4", true));
    Rigidbody* body = Find<Rigidbody>("Free");
    body->SetConstraints(0xFF);
    EXPECT_EQ(body->GetStoredConstraints(), 0x7E);
    EXPECT_EQ(body->GetConstraints(), 0x7E);
    body->Sleep();
    body->SetConstraints(0x7E);
    EXPECT_TRUE(body->IsSleeping());
    body->SetConstraints(0);
    EXPECT_FALSE(body->IsSleeping());

    // A body whose only shape is a trigger: mass as stored, centre 0, unit inertia.
    Rigidbody* ghost = Find<Rigidbody>("Ghost");
    ghost->UpdateMassDistribution();
    EXPECT_FLOAT_EQ(ghost->GetMass(), 2.0f);
    EXPECT_EQ(ghost->GetCenterOfMass(), Vector3f(0, 0, 0));
    EXPECT_EQ(ghost->GetInertiaTensor(), Vector3f(1, 1, 1));

    // No forces on kinematic bodies.
    ghost->SetIsKinematic(true);
    ghost->AddForce(Vector3f(0, 100, 0), 2);
    EXPECT_EQ(ghost->GetVelocity(), Vector3f(0, 0, 0));
}

// Queries answer from the main scene as the scene stands: a kinematic
// panel's trigger widgets, moved this frame, hit where they are now, by
// distance; disabling a collider takes it out; triggers hide from rays when
// the settings say so; layer masks select.
TEST_F(PhysicsEngineTest, QueriesSeeTheSceneAsItStands)
{
    Start("object 3 PhysicsManager\n" +
          Node(20, "Panel", ", {54, &22}", "0, 0, 0", "1, 1, 1", 0, "&31, &41", true, 8) +
          Body(22, 20, "  m_IsKinematic = true\n  m_UseGravity = false\n") +
          Node(30, "Near", ", {65, &32}", "0, 0, 1", "1, 1, 1", 21, "", true, 8) + Box(32, 30, "1, 1, 0", true) +
          Node(40, "Far", ", {65, &42}", "0, 0, 3", "1, 1, 1", 21, "", true, 8) + Box(42, 40, "1, 1, 0", true) +
          Node(50, "Solid", ", {65, &52}", "0, 0, 6", "1, 1, 1", 0, "", true, 5) + Box(52, 50, "1, 1, 1"));
    PhysicsManager& manager = GetPhysicsManager();
    const Ray ray{Vector3f(0, 0, -10), Vector3f(0, 0, 1)};
    const float inf = std::numeric_limits<float>::infinity();
    auto names = [&](int mask) {
        std::string text;
        for (const RaycastHit& hit : manager.RaycastAll(ray, inf, mask))
            text += std::string(text.empty() ? "" : ",") + hit.collider->GetName();
        return text;
    };
    EXPECT_EQ(names(-5), "Near,Far,Solid");
    EXPECT_EQ(names(1 << 5), "Solid");
    EXPECT_EQ(names(0), "");
    RaycastHit hit;
    ASSERT_TRUE(manager.Raycast(ray, inf, hit, -5));
    EXPECT_STREQ(hit.collider->GetName(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 11.0f);
    EXPECT_FLOAT_EQ(hit.point.z, 1.0f);
    // The solid box's near face at z = 5.5.
    ASSERT_TRUE(manager.Raycast(ray, inf, hit, 1 << 5));
    EXPECT_FLOAT_EQ(hit.distance, 15.5f);

    // Moved this frame: hit where it stands now.
    Transform* nearTransform = Find<Transform>("Near");
    nearTransform->SetLocalPosition(Vector3f(3, 0, 1));
    EXPECT_EQ(names(1 << 8), "Far");
    EXPECT_EQ(manager.RaycastAll(Ray{Vector3f(3, 0, -10), Vector3f(0, 0, 1)}, inf, -5).size(), 1u);

    Find<BoxCollider>("Far")->SetEnabled(false);
    EXPECT_EQ(Find<BoxCollider>("Far")->GetShape(), nullptr);
    EXPECT_EQ(names(-5), "Solid");
    Find<BoxCollider>("Far")->SetEnabled(true);

    manager.SetRaycastsHitTriggers(false);
    Find<BoxCollider>("Far")->SetIsTrigger(true);
    EXPECT_EQ(names(-5), "Solid");
    Find<BoxCollider>("Far")->SetIsTrigger(false);
    EXPECT_EQ(names(-5), "Far,Solid");

    // Overlaps and capsule casts.
    EXPECT_TRUE(manager.CheckSphere(Vector3f(0, 0, 6), 0.1f, -1));
    EXPECT_FALSE(manager.CheckSphere(Vector3f(1.5f, 1.5f, 6), 0.6f, -1));
    EXPECT_EQ(manager.OverlapSphere(Vector3f(0, 0, 6), 0.1f, -1).size(), 1u);
    ASSERT_TRUE(manager.CapsuleCast(Vector3f(0, -0.5f, -10), Vector3f(0, 0.5f, -10), 0.5f, Vector3f(0, 0, 1), inf, hit,
        1 << 5));
    EXPECT_NEAR(hit.distance, 15.0f, 1e-3f);
    EXPECT_EQ(hit.barycentricCoordinate.x, 0.0f);
}

// A body added at run time takes over the colliders that already have
// shapes below it.
TEST_F(PhysicsEngineTest, AddedBodyTakesOverExistingColliders)
{
    Start(Node(20, "Holder", "", "0, 0, 0", "1, 1, 1", 0, "&31") +
          Node(30, "Child", ", {65, &32}", "0, 2, 0", "1, 1, 1", 21) + Box(32, 30, "1, 1, 1"));
    BoxCollider* child = Find<BoxCollider>("Child");
    ASSERT_NE(child->GetShape(), nullptr);
    EXPECT_EQ(child->GetAttachedRigidbody(), nullptr);
    std::string error;
    Component* body = AddComponentUnchecked(*FindObject("Holder"), ClassID::Rigidbody, nullptr, &error);
    ASSERT_NE(body, nullptr) << error;
    EXPECT_EQ(child->GetAttachedRigidbody(), body);
}

// The memory stream: growth by at least 4096 bytes (twice a large write),
// reads bounded by the capacity that answer 0 without moving.
TEST_F(PhysicsEngineTest, MemoryStreamGrowsAndBoundsItsReads)
{
    MemoryStream stream(nullptr, 0);
    stream.storeDword(7);
    EXPECT_EQ(stream.GetCapacity(), 4096u);
    EXPECT_EQ(stream.GetWrittenSize(), 4u);
    EXPECT_EQ(std::memcmp(stream.GetData(), "\x07\x00\x00\x00", 4), 0);
    std::vector<uint8_t> block(4092, 1);
    stream.storeBuffer(block.data(), 4088); // written 4092
    EXPECT_EQ(stream.GetCapacity(), 4096u);
    stream.storeFloat(1.5f); // 4092 + 4 reaches the capacity: grows
    EXPECT_EQ(stream.GetCapacity(), 8192u);
    EXPECT_EQ(stream.readDword(), 7u);

    MemoryStream large(nullptr, 0);
    std::vector<uint8_t> big(10000, 2);
    large.storeBuffer(big.data(), 10000);
    EXPECT_EQ(large.GetCapacity(), 20000u);

    MemoryStream exact(nullptr, 0);
    std::vector<uint8_t> page(4096, 3);
    exact.storeBuffer(page.data(), 4096);
    EXPECT_EQ(exact.GetCapacity(), 4096u);
    exact.storeByte(1);
    EXPECT_EQ(exact.GetCapacity(), 8192u);

    uint8_t callerMemory[2] = {9, 9};
    {
        MemoryStream small(callerMemory, 2);
        EXPECT_EQ(small.readDword(), 0u);
        EXPECT_EQ(small.GetReadPosition(), 0u);
        EXPECT_EQ(small.readWord(), 0x0909u);
    }
    EXPECT_EQ(callerMemory[0], 9);

    MemoryStream roundTrip(nullptr, 0);
    roundTrip.storeFloat(1.5f);
    EXPECT_EQ(roundTrip.readFloat(), 1.5f);
}

// ---------------------------------------------------------------------------
// Materials and the simulation step.

namespace PhysicsEngineTestsDetail
{
    NxMaterialDesc KitMaterialOf(const Collider& collider)
    {
        NxMaterialDesc desc;
        NxMaterial* material = GetPhysicsScene()->getMaterialFromIndex(collider.GetShape()->getMaterial());
        if (material != nullptr)
            material->saveToDesc(desc);
        return desc;
    }

    // Steps the main scene as the player's fixed step does.
    void Step(int count)
    {
        for (int i = 0; i < count; ++i)
            GetPhysicsManager().Simulate();
    }
}

// A stored material reaches the kit as read, except that the kit's bounce is
// clamped to [0, 1]; the stored combine mode goes to the kit unchanged and
// reads back in the scripts' numbering (7 is none of them: average). The
// project's default material is copied into kit material 0, which colliders
// without a material use; its staticFriction2 follows there at once, its
// staticFriction does not.
TEST_F(PhysicsEngineTest, MaterialsReachTheKitFromTheirFiles)
{
    Start("object 3 PhysicsManager\n  m_DefaultMaterial = &90\n"
          "object 90 PhysicMaterial\n  m_Name = \"Project\"\n  dynamicFriction = 0.25\n  staticFriction = 0.3\n"
          "object 91 PhysicMaterial\n  m_Name = \"Rubber\"\n  dynamicFriction = 0.8\n  staticFriction = 0.9\n"
          "  bounciness = 1.5\n  frictionCombine = 7\n  bounceCombine = 3\n  frictionDirection2 = {0, 0.2, 0}\n" +
          Node(20, "Bouncy", ", {65, &22}") +
          "object 22 BoxCollider\n  m_GameObject = &20\n  m_Material = &91\n  m_Enabled = true\n  m_Size = {1, 1, 1}\n" +
          Node(30, "Plain", ", {65, &32}", "5, 0, 0") + Box(32, 30, "1, 1, 1"));
    BoxCollider* bouncy = Find<BoxCollider>("Bouncy");
    BoxCollider* plain = Find<BoxCollider>("Plain");
    ASSERT_NE(bouncy->GetShape(), nullptr) << console.Text();
    PhysicMaterial* rubber = bouncy->GetMaterial().Dereference();
    ASSERT_NE(rubber, nullptr);
    EXPECT_NE(bouncy->GetShape()->getMaterial(), 0);
    const NxMaterialDesc kit = KitMaterialOf(*bouncy);
    EXPECT_FLOAT_EQ(kit.dynamicFriction, 0.8f);
    EXPECT_FLOAT_EQ(kit.restitution, 1.0f);
    EXPECT_FLOAT_EQ(rubber->GetBounciness(), 1.5f);
    EXPECT_EQ(kit.frictionCombineMode, 7);
    EXPECT_EQ(rubber->GetFrictionCombine(), 0);
    EXPECT_EQ(rubber->GetBounceCombine(), 3);
    // Anisotropy along +y from the stored direction; off below length 0.1.
    EXPECT_EQ(kit.flags & 1u, 1u);
    EXPECT_FLOAT_EQ(kit.dirOfAnisotropy.y, 1.0f);
    rubber->SetFrictionDirection2(Vector3f(0, 0.05f, 0));
    EXPECT_EQ(KitMaterialOf(*bouncy).flags & 1u, 0u);

    EXPECT_EQ(plain->GetShape()->getMaterial(), 0);
    EXPECT_FLOAT_EQ(KitMaterialOf(*plain).dynamicFriction, 0.25f);
    auto* project = static_cast<PhysicMaterial*>(InstanceIDToObjectNoLock(GetPhysicsManager().GetDefaultMaterialID()));
    ASSERT_NE(project, nullptr);
    project->SetStaticFriction2(0.7f);
    EXPECT_FLOAT_EQ(KitMaterialOf(*plain).staticFrictionV, 0.7f);
    project->SetStaticFriction(0.9f);
    EXPECT_FLOAT_EQ(KitMaterialOf(*plain).staticFriction, 0.3f);

    // Setters repair what scripts give them, each with its message.
    rubber->SetDynamicFriction(-1.0f);
    EXPECT_EQ(rubber->GetDynamicFriction(), 0.0f);
    EXPECT_TRUE(console.Contains("Physics material Rubber cannot have dynamicFriction = -1.000000")) << console.Text();
    rubber->SetBounciness(1.5f);
    EXPECT_EQ(rubber->GetBounciness(), 1.0f);
    EXPECT_TRUE(console.Contains("Physics material Rubber cannot have bounciness = 1.500000"));
    rubber->SetFrictionCombine(1); // multiply in the scripts' numbering
    EXPECT_EQ(rubber->GetStoredFrictionCombine(), 2);
    EXPECT_EQ(rubber->GetFrictionCombine(), 1);

    // Instancing: once per collider, named after its source.
    PhysicMaterial* own = PhysicMaterial::GetInstantiatedMaterial(rubber, bouncy);
    EXPECT_STREQ(own->GetName(), "Rubber (Instance)");
    bouncy->SetMaterial(PPtr<PhysicMaterial>(own));
    EXPECT_EQ(PhysicMaterial::GetInstantiatedMaterial(own, bouncy), own);
    EXPECT_EQ(bouncy->GetShape()->getMaterial(), own->GetMaterialIndex());
    EXPECT_STREQ(PhysicMaterial::GetInstantiatedMaterial(nullptr, plain)->GetName(), "Default (Instance)");
}

// Through the loaded level: a body falls by the step formula and is written
// back to its transform; a sleeping body's transform is left alone; an
// interpolating body is drawn between its last two steps.
TEST_F(PhysicsEngineTest, StepsWritePosesBackAndInterpolate)
{
    Start(Node(20, "Faller", ", {54, &22}, {65, &23}", "0, 100, 0") + Body(22, 20) + Box(23, 20, "1, 1, 1") +
          Node(30, "Sleeper", ", {54, &32}, {65, &33}", "5, 100, 0") + Body(32, 30) + Box(33, 30, "1, 1, 1") +
          Node(40, "Smooth", ", {54, &42}, {65, &43}", "10, 100, 0") + Body(42, 40, "  m_Interpolate = 1\n") +
          Box(43, 40, "1, 1, 1"));
    TimeManager& time = GetTimeManager();
    const float dt = time.GetFixedDeltaTime();
    Find<Rigidbody>("Sleeper")->Sleep();
    Step(10);
    const float fallen = 9.81f * dt * dt * 10 * 11 / 2;
    EXPECT_NEAR(Find<Transform>("Faller")->GetPosition().y, 100.0f - fallen, 1e-3f);
    EXPECT_EQ(Find<Transform>("Sleeper")->GetPosition().y, 100.0f);
    EXPECT_TRUE(Find<Rigidbody>("Sleeper")->IsSleeping());

    // Interpolation: the transform lies between the pose before the last
    // step and after it, at the fraction of the fixed step that has passed.
    Rigidbody* smooth = Find<Rigidbody>("Smooth");
    const float before = smooth->GetPosition().y;
    Step(1);
    const float after = smooth->GetPosition().y;
    GetPhysicsManager().InterpolateBodies();
    const float alpha = std::clamp(
        (static_cast<float>(time.GetCurTime()) - static_cast<float>(time.GetFixedTime())) / dt, 0.0f, 1.0f);
    EXPECT_NEAR(Find<Transform>("Smooth")->GetPosition().y, before + (after - before) * alpha, 1e-4f);
    // A body placed directly since the step is not smoothed.
    smooth->SetPosition(Vector3f(10, 50, 0));
    GetPhysicsManager().InterpolateBodies();
    EXPECT_NEAR(Find<Transform>("Smooth")->GetPosition().y, before + (after - before) * alpha, 1e-4f);
}

// Capsule sizes from the lossy scale: x and z scale the radius, y the
// height, whatever the axis; the kit's height is the cylinder between the
// hemisphere centres, never below 0.00001. Direction 7 is read as Y.
TEST_F(PhysicsEngineTest, CapsuleSizesAndAxes)
{
    auto capsule = [](int id, int owner, const char* radius, const char* height, int direction) {
        return "object " + std::to_string(id) + " CapsuleCollider\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Enabled = true\n  m_Radius = " + radius + "\n  m_Height = " + height + "\n  m_Direction = " +
               std::to_string(direction) + "\n  m_Center = {0, 0, 0}\n";
    };
    Start(Node(20, "Upright", ", {136, &22}") + capsule(22, 20, "0.5", "2", 1) +
          Node(30, "Short", ", {136, &32}", "5, 0, 0") + capsule(32, 30, "0.5", "0.5", 1) +
          Node(40, "Sideways", ", {136, &42}", "10, 0, 0", "3, 1, 1") + capsule(42, 40, "0.5", "4", 0) +
          Node(50, "Odd", ", {136, &52}", "15, 0, 0") + capsule(52, 50, "0.5", "2", 7));
    struct Case
    {
        const char* name;
        float radius, height;
    } cases[] = {{"Upright", 0.5f, 1.0f}, {"Short", 0.5f, 0.00001f}, {"Sideways", 1.5f, 1.0f}, {"Odd", 0.5f, 1.0f}};
    for (const Case& c : cases)
    {
        CapsuleCollider* collider = Find<CapsuleCollider>(c.name);
        ASSERT_NE(collider, nullptr) << c.name;
        ASSERT_NE(collider->GetShape(), nullptr) << c.name << console.Text();
        EXPECT_EQ(collider->GetShape()->getType(), NX_SHAPE_CAPSULE) << c.name;
        EXPECT_FLOAT_EQ(collider->GetShape()->getRadius(), c.radius) << c.name;
        EXPECT_NEAR(collider->GetShape()->getHeight(), c.height, 1e-6f) << c.name;
    }
    // The kit's axis (local Y of the shape) lies along world X for direction 0
    // and along Y for the others: a ray down the middle from above hits the
    // sideways capsule at its radius, the upright one at its half height.
    const NxMat34 sideways = Find<CapsuleCollider>("Sideways")->GetShape()->getGlobalPose();
    EXPECT_NEAR(std::fabs(sideways.M.m[0][1]), 1.0f, 1e-5f);
    const NxMat34 odd = Find<CapsuleCollider>("Odd")->GetShape()->getGlobalPose();
    EXPECT_NEAR(std::fabs(odd.M.m[1][1]), 1.0f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(GetPhysicsManager().Raycast(Ray(Vector3f(10, 10, 0), Vector3f(0, -1, 0)), 100, hit, -1));
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, 1e-4f);
    ASSERT_TRUE(GetPhysicsManager().Raycast(Ray(Vector3f(0, 10, 0), Vector3f(0, -1, 0)), 100, hit, -1));
    EXPECT_NEAR(hit.distance, 10.0f - 1.0f, 1e-4f);
    // The project's capsule height reaches it through the module interface.
    GetIPhysics()->SetCapsuleColliderHeight(*Find<CapsuleCollider>("Upright"), 3.0f);
    EXPECT_NEAR(Find<CapsuleCollider>("Upright")->GetShape()->getHeight(), 2.0f, 1e-6f);
}

// Ray colliders: a capsule of radius 0.00001 (0.05 for a trigger) from the
// stored centre down the local -Y axis, as long as the length along the
// lossy y scale; it never weighs on its body, and a new length moves its
// middle with it.
TEST_F(PhysicsEngineTest, RayCollidersPointDownAndWeighNothing)
{
    auto ray = [](int id, int owner, const char* length, bool trigger = false) {
        return "object " + std::to_string(id) + " RaycastCollider\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_IsTrigger = " + (trigger ? "true" : "false") + "\n  m_Enabled = true\n  m_Center = {0, 0, 0}\n" +
               "  m_Length = " + length + "\n";
    };
    Start(Node(20, "Cart", ", {54, &22}, {65, &23}", "0, 5, 0", "1, 1, 1", 0, "&31") + Body(22, 20) +
          Box(23, 20, "1, 1, 1") + Node(30, "Feeler", ", {140, &32}", "2, 0, 0", "1, 1, 1", 21) + ray(32, 30, "2") +
          Node(40, "Tall", ", {140, &42}", "10, 0, 0", "1, 3, 1") + ray(42, 40, "2") +
          Node(50, "Zone", ", {140, &52}", "20, 0, 0") + ray(52, 50, "1", true));
    RaycastCollider* feeler = Find<RaycastCollider>("Feeler");
    ASSERT_NE(feeler, nullptr);
    ASSERT_NE(feeler->GetShape(), nullptr) << console.Text();
    EXPECT_EQ(feeler->GetShape()->getType(), NX_SHAPE_CAPSULE);
    EXPECT_FLOAT_EQ(feeler->GetShape()->getRadius(), 0.00001f);
    EXPECT_FLOAT_EQ(feeler->GetShape()->getHeight(), 2.0f);
    EXPECT_EQ(feeler->GetShape()->getCapsuleFlags() & NX_SWEPT_SHAPE, uint32_t(NX_SWEPT_SHAPE));
    EXPECT_EQ(&feeler->GetShape()->getActor(), Find<Rigidbody>("Cart")->GetActor());
    NxMat34 pose = feeler->GetShape()->getGlobalPose();
    EXPECT_NEAR(pose.t.x, 2.0f, 1e-5f);
    EXPECT_NEAR(pose.t.y, 4.0f, 1e-5f);
    EXPECT_NEAR(pose.M.m[1][1], -1.0f, 1e-5f); // the kit's axis points down
    // The cart's mass and centre stay the box's.
    NxActor* cart = Find<Rigidbody>("Cart")->GetActor();
    EXPECT_FLOAT_EQ(cart->getMass(), 2.0f);
    EXPECT_NEAR(cart->getCMassLocalPose().t.x, 0.0f, 1e-6f);

    RaycastCollider* tall = Find<RaycastCollider>("Tall");
    ASSERT_NE(tall->GetShape(), nullptr);
    EXPECT_FLOAT_EQ(tall->GetShape()->getHeight(), 6.0f);
    EXPECT_NEAR(tall->GetShape()->getGlobalPose().t.y, -3.0f, 1e-5f);
    tall->SetLength(4);
    EXPECT_FLOAT_EQ(tall->GetShape()->getHeight(), 12.0f);
    EXPECT_NEAR(tall->GetShape()->getGlobalPose().t.y, -6.0f, 1e-5f);
    tall->SetCenter(Vector3f(0, 1, 0));
    EXPECT_NEAR(tall->GetShape()->getGlobalPose().t.y, -3.0f, 1e-5f);

    ASSERT_NE(Find<RaycastCollider>("Zone")->GetShape(), nullptr);
    EXPECT_FLOAT_EQ(Find<RaycastCollider>("Zone")->GetShape()->getRadius(), 0.05f);
}

// Spring joints from their files: reset values (0, 0.5, 2, 0.2); a box on
// a spring joint to the world hangs below where it was when the joint was
// made, past the range by its weight over the spring (2 x 9.81 / 100);
// a stiffer spring from a script lifts it; distances stored out of order
// still give a range; values that are not finite return to their defaults.
TEST_F(PhysicsEngineTest, SpringJointsHangTheirBodies)
{
    auto spring = [](int id, int owner, const char* values) {
        return "object " + std::to_string(id) + " SpringJoint\n  m_GameObject = &" + std::to_string(owner) + "\n" +
               values;
    };
    Start(Node(20, "Hanging", ", {54, &22}, {65, &23}, {145, &24}", "0, 10, 0") + Body(22, 20) +
          Box(23, 20, "1, 1, 1") +
          spring(24, 20, "  m_Spring = 100\n  m_Damper = 20\n  m_MinDistance = 0\n  m_MaxDistance = 0.5\n") +
          Node(30, "Swapped", ", {54, &32}, {65, &33}, {145, &34}", "10, 10, 0") + Body(32, 30) +
          Box(33, 30, "1, 1, 1") +
          spring(34, 30, "  m_Spring = 100\n  m_Damper = 20\n  m_MinDistance = 0.5\n  m_MaxDistance = 0\n") +
          Node(40, "Odd", ", {54, &42}, {65, &43}, {145, &44}", "20, 10, 0") + Body(42, 40) +
          Box(43, 40, "1, 1, 1") + spring(44, 40, "  m_Spring = nan\n  m_MaxDistance = inf\n"));
    SpringJoint* hanging = Find<SpringJoint>("Hanging");
    ASSERT_NE(hanging, nullptr);
    ASSERT_NE(hanging->GetKitJoint(), nullptr) << console.Text();
    ASSERT_NE(Find<SpringJoint>("Swapped")->GetKitJoint(), nullptr) << console.Text();
    SpringJoint* odd = Find<SpringJoint>("Odd");
    EXPECT_FLOAT_EQ(odd->GetSpring(), 2.0f);
    EXPECT_FLOAT_EQ(odd->GetMaxDistance(), 0.5f);
    ASSERT_NE(odd->GetKitJoint(), nullptr) << console.Text();
    Step(250);
    const float hangs = 10.0f - 0.5f - 2.0f * 9.81f / 100.0f;
    EXPECT_NEAR(Find<Transform>("Hanging")->GetPosition().y, hangs, 0.02f);
    EXPECT_NEAR(Find<Transform>("Swapped")->GetPosition().y, hangs, 0.02f);
    EXPECT_NEAR(hanging->GetKitJoint()->getDistance(), 0.5f + 2.0f * 9.81f / 100.0f, 0.02f);
    hanging->SetSpring(1000);
    Step(150);
    EXPECT_NEAR(Find<Transform>("Hanging")->GetPosition().y, 10.0f - 0.5f - 2.0f * 9.81f / 1000.0f, 0.02f);

    SpringJoint fresh(kMemBaseObject, kCreateObjectDefault);
    fresh.Reset();
    EXPECT_FLOAT_EQ(fresh.GetMinDistance(), 0.0f);
    EXPECT_FLOAT_EQ(fresh.GetMaxDistance(), 0.5f);
    EXPECT_FLOAT_EQ(fresh.GetSpring(), 2.0f);
    EXPECT_FLOAT_EQ(fresh.GetDamper(), 0.2f);
}

// Character joints from their files: a box held out level from its anchor
// swings down about the swing axis to its swing limit (40 degrees) and
// hangs there, the anchor held; a swing limit past half a turn is refused
// by the kit and the component keeps it.
TEST_F(PhysicsEngineTest, CharacterJointsSwingToTheirLimits)
{
    auto joint = [](int id, int owner, const char* swing) {
        return "object " + std::to_string(id) + " CharacterJoint\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Anchor = {-1, 0, 0}\n  m_Axis = {1, 0, 0}\n  m_SwingAxis = {0, 0, 1}\n" +
               "  m_Swing1Limit = {limit = " + swing + ", bounciness = 0, spring = 0, damper = 0}\n";
    };
    Start(Node(20, "Arm", ", {54, &22}, {65, &23}, {144, &24}", "50, 10, 0") + Body(22, 20) +
          Box(23, 20, "0.5, 0.5, 0.5") + joint(24, 20, "40") +
          Node(30, "Wild", ", {54, &32}, {65, &33}, {144, &34}", "60, 10, 0") + Body(32, 30) +
          Box(33, 30, "0.5, 0.5, 0.5") + joint(34, 30, "200"));
    CharacterJoint* arm = Find<CharacterJoint>("Arm");
    ASSERT_NE(arm, nullptr);
    ASSERT_NE(arm->GetKitJoint(), nullptr) << console.Text();
    EXPECT_FLOAT_EQ(arm->GetLowTwistLimit().limit, -20.0f);
    EXPECT_FLOAT_EQ(arm->GetHighTwistLimit().limit, 70.0f);
    // The rotation drive (not stored, so zero in a loaded joint) reaches the
    // three drives with drive type 0, and the slerp flag: sent, not acting.
    NxJointDesc drives;
    arm->GetKitJoint()->saveToDesc(drives);
    EXPECT_FLOAT_EQ(drives.slerpDrive.spring, 0.0f);
    arm->SetRotationDrive(JointDrive{2, 50, 5, 20});
    arm->GetKitJoint()->saveToDesc(drives);
    EXPECT_EQ(drives.slerpDrive.driveType, 0u);
    EXPECT_FLOAT_EQ(drives.slerpDrive.spring, 50.0f);
    EXPECT_FLOAT_EQ(drives.twistDrive.damping, 5.0f);
    EXPECT_FLOAT_EQ(drives.swingDrive.forceLimit, 20.0f);
    EXPECT_TRUE((drives.d6Flags & NX_D6_SLERP_DRIVE) != 0);
    arm->SetTargetAngularVelocity(Vector3f(0, 0, 3));
    arm->GetKitJoint()->saveToDesc(drives);
    EXPECT_FLOAT_EQ(drives.driveAngularVelocity.z, 3.0f);
    arm->SetTargetAngularVelocity(Vector3f::zero());
    // The target rotation, normalised, reaches the drive as G conj(T)
    // conj(G) with G the frame (axis x, normal y, across z): here the
    // identity, so a quarter turn about y is sent as its inverse.
    arm->SetTargetRotation(Quaternionf(0, 2, 0, 2));
    EXPECT_NEAR(arm->GetTargetRotation().y, 0.70710677f, 1e-6f);
    arm->GetKitJoint()->saveToDesc(drives);
    EXPECT_NEAR(drives.driveOrientation.y, -0.70710677f, 1e-5f);
    EXPECT_NEAR(drives.driveOrientation.w, 0.70710677f, 1e-5f);
    arm->SetTargetRotation(Quaternionf(0, 0, 0, 1));
    EXPECT_EQ(Find<CharacterJoint>("Wild")->GetKitJoint(), nullptr);
    EXPECT_FLOAT_EQ(Find<CharacterJoint>("Wild")->GetSwing1Limit().limit, 200.0f);
    EXPECT_TRUE(console.Contains("joint descriptor is invalid")) << console.Text();
    Step(250);
    const float forty = 40.0f / 180.0f * 3.1415927f;
    const Vector3f at = Find<Transform>("Arm")->GetPosition();
    EXPECT_NEAR(at.x, 49.0f + std::cos(forty), 0.05f);
    EXPECT_NEAR(at.y, 10.0f - std::sin(forty), 0.05f);
    EXPECT_NEAR(at.z, 0.0f, 0.01f);
}

// The ray service: the nearest solid hit per segment, solid behind a
// trigger, nothing for segments far from every collider or too short, and
// bodies unseen with the static-only flag; hits name the collider and its
// body (the collider itself without one). Batches from several threads at
// once answer as one thread does.
TEST_F(PhysicsEngineTest, RayServiceBatchesFromWorkers)
{
    Start(Node(20, "Wall", ", {65, &22}", "0, 0, 10") + Box(22, 20, "4, 4, 1") +
          Node(30, "Zone", ", {65, &32}", "0, 0, 5") + Box(32, 30, "4, 4, 1", true) +
          Node(40, "Crate", ", {54, &42}, {65, &43}", "0, 0, 3") + Body(42, 40, "  m_IsKinematic = true\n") +
          Box(43, 40, "1, 1, 1"));
    IRaycast* service = GetIRaycast();
    ASSERT_NE(service, nullptr);
    const int wall = Find<BoxCollider>("Wall")->GetInstanceID();
    const int crate = Find<BoxCollider>("Crate")->GetInstanceID();
    const int crateBody = Find<Rigidbody>("Crate")->GetInstanceID();

    const RaycastServiceSegment segments[] = {
        {7, Vector3f(0, 0, 0), Vector3f(0, 0, 20)},         // the crate first
        {7, Vector3f(2, 0, 4), Vector3f(2, 0, 20)},         // beside the crate: through the zone to the wall
        {7, Vector3f(0, 0, 0), Vector3f(0, 0, 0.0000005f)}, // too short
        {7, Vector3f(50, 50, 50), Vector3f(60, 60, 60)},    // far from everything
    };
    RaycastServiceResult results[4];
    ASSERT_EQ(service->BatchIntersect(segments, 4, results, -1, false), 2);
    EXPECT_EQ(results[0].segmentIndex, 0);
    EXPECT_EQ(results[0].hit.colliderInstanceID, crate);
    EXPECT_EQ(results[0].hit.bodyInstanceID, crateBody);
    EXPECT_NEAR(results[0].hit.point.z, 2.5f, 1e-5f);
    EXPECT_NEAR(results[0].hit.normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(results[1].segmentIndex, 1);
    EXPECT_EQ(results[1].hit.colliderInstanceID, wall);
    EXPECT_EQ(results[1].hit.bodyInstanceID, wall);
    EXPECT_NEAR(results[1].hit.point.z, 9.5f, 1e-5f);
    // Static only: the crate's body is not seen, the wall behind it is.
    ASSERT_EQ(service->BatchIntersect(segments, 1, results, -1, true), 1);
    EXPECT_EQ(results[0].hit.colliderInstanceID, wall);
    // Far segments alone find no candidate at all.
    EXPECT_EQ(service->BatchIntersect(segments + 3, 1, results, -1, false), 0);
    // Layer masks select the candidates.
    EXPECT_EQ(service->BatchIntersect(segments, 2, results, 0, false), 0);

    // The service's own ray: through the manager, named the same way.
    RaycastServiceHit hit;
    ASSERT_TRUE(service->Raycast(Ray(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), 100, -1, hit));
    EXPECT_EQ(hit.colliderInstanceID, crate);
    EXPECT_EQ(hit.bodyInstanceID, crateBody);

    // Workers: many batches at once give what one gave.
    std::vector<RaycastServiceSegment> many;
    for (int i = 0; i < 64; ++i)
        many.push_back({uint32_t(i), Vector3f(-3.0f + 0.1f * i, 0, 0), Vector3f(-3.0f + 0.1f * i, 0, 20)});
    std::vector<RaycastServiceResult> expected(many.size());
    const int expectedCount = service->BatchIntersect(many.data(), int(many.size()), expected.data(), -1, false);
    ASSERT_GT(expectedCount, 0);
    std::atomic<int> mismatches{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            std::vector<RaycastServiceResult> mine(many.size());
            for (int round = 0; round < 50; ++round)
            {
                const int n = service->BatchIntersect(many.data(), int(many.size()), mine.data(), -1, false);
                if (n != expectedCount)
                    ++mismatches;
                for (int i = 0; i < n && i < expectedCount; ++i)
                    if (mine[i].segmentIndex != expected[i].segmentIndex ||
                        mine[i].hit.colliderInstanceID != expected[i].hit.colliderInstanceID)
                        ++mismatches;
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(mismatches.load(), 0);

    // The module interface's state operations.
    IPhysics* physics = GetIPhysics();
    EXPECT_EQ(physics->GetGravity(), GetPhysicsManager().GetGravity());
    RigidbodyStateRecord state{};
    physics->GetRigidbodyState(*Find<Rigidbody>("Crate"), state);
    EXPECT_NEAR(state.position.z, 3.0f, 1e-5f);
    state.position = Vector3f(1, 2, 3);
    physics->SetRigidbodyState(*Find<Rigidbody>("Crate"), state);
    EXPECT_NEAR(Find<Rigidbody>("Crate")->GetPosition().y, 2.0f, 1e-5f);
}

// Joints from their files: a fixed joint to the world holds its body up; a
// hinge about world Z through a point beside its body lets the body swing
// down to its stop; a joint weaker than its body's weight breaks in the
// first step and its component goes, the body falling free; hinge limits
// past a full turn are clamped, with their message.
TEST_F(PhysicsEngineTest, JointsHoldSwingAndBreak)
{
    auto joint = [](int id, int owner, const char* type, const char* extra) {
        return "object " + std::to_string(id) + " " + type + "\n  m_GameObject = &" + std::to_string(owner) + "\n" +
               extra;
    };
    Start(Node(20, "Welded", ", {54, &22}, {65, &23}, {138, &24}", "0, 10, 0") + Body(22, 20) +
          Box(23, 20, "1, 1, 1") + joint(24, 20, "FixedJoint", "") +
          Node(30, "Door", ", {54, &32}, {65, &33}, {59, &34}", "10, 10, 0") + Body(32, 30) + Box(33, 30, "1, 1, 1") +
          joint(34, 30, "HingeJoint",
              "  m_Anchor = {-1, 0, 0}\n  m_Axis = {0, 0, 1}\n  m_UseLimits = true\n  min = -30\n  max = 30\n") +
          Node(40, "Fragile", ", {54, &42}, {65, &43}, {138, &44}", "20, 10, 0") + Body(42, 40) +
          Box(43, 40, "1, 1, 1") + joint(44, 40, "FixedJoint", "  m_BreakForce = 1\n") +
          Node(50, "Wide", ", {54, &52}, {65, &53}, {59, &54}", "30, 10, 0") + Body(52, 50) + Box(53, 50, "1, 1, 1") +
          joint(54, 50, "HingeJoint", "  m_Anchor = {-1, 0, 0}\n  m_Axis = {0, 0, 1}\n  m_UseLimits = true\n  min = 400\n  max = -500\n"));
    ASSERT_NE(Find<FixedJoint>("Welded"), nullptr);
    ASSERT_NE(Find<FixedJoint>("Welded")->GetKitJoint(), nullptr) << console.Text();
    ASSERT_NE(Find<HingeJoint>("Door")->GetKitJoint(), nullptr) << console.Text();
    ASSERT_NE(Find<FixedJoint>("Fragile")->GetKitJoint(), nullptr) << console.Text();
    EXPECT_EQ(GetPhysicsScene()->getNbJoints(), 4u);
    EXPECT_TRUE(console.Contains("Joint limits for hinge joint out of bounds")) << console.Text();
    EXPECT_NE(Find<HingeJoint>("Wide")->GetKitJoint(), nullptr);

    // The lowest points the two hinged bodies reach while they swing.
    float doorLowest = 10, wideLowest = 10;
    for (int i = 0; i < 150; ++i)
    {
        Step(1);
        doorLowest = std::min(doorLowest, Find<Transform>("Door")->GetPosition().y);
        wideLowest = std::min(wideLowest, Find<Transform>("Wide")->GetPosition().y);
    }
    EXPECT_NEAR(Find<Transform>("Welded")->GetPosition().y, 10.0f, 0.01f);
    EXPECT_EQ(Find<FixedJoint>("Fragile"), nullptr);
    EXPECT_LT(Find<Transform>("Fragile")->GetPosition().y, 5.0f);
    EXPECT_EQ(GetPhysicsScene()->getNbJoints(), 3u);
    // The door hangs at its stop: 30 degrees down from level, its centre
    // one unit from the hinge line.
    HingeJoint* door = Find<HingeJoint>("Door");
    EXPECT_NEAR(std::fabs(door->GetAngle()), 30.0f, 2.0f);
    const Vector3f centre = Find<Transform>("Door")->GetPosition();
    EXPECT_NEAR(Magnitude(centre - Vector3f(9, 10, 0)), 1.0f, 0.02f);
    EXPECT_NEAR(centre.y, 10.0f - 0.5f, 0.04f);
    EXPECT_GT(doorLowest, 10.0f - 0.5f - 0.05f);
    // The wide hinge, clamped to a full turn, lets its body swing through
    // straight down.
    EXPECT_LT(wideLowest, 10.0f - 0.98f);

    // Destroying a joint's component releases the kit joint.
    DestroyObjectChecked(Find<FixedJoint>("Welded"));
    EXPECT_EQ(GetPhysicsScene()->getNbJoints(), 2u);
}

// A joint follows its bodies when they are parked and come back: the
// connected body's GameObject turned off and on, and the joint's own, each
// leave a simulating joint that holds the hanging body where it was.
TEST_F(PhysicsEngineTest, JointsFollowTheirBodiesBackFromParking)
{
    Start(Node(20, "Base", ", {54, &22}, {65, &23}", "0, 10, 0") + Body(22, 20, "  m_IsKinematic = true\n") +
          Box(23, 20, "1, 1, 1") + Node(30, "Hanging", ", {54, &32}, {65, &33}, {138, &34}", "0, 8, 0") +
          Body(32, 30) + Box(33, 30, "1, 1, 1") +
          "object 34 FixedJoint\n  m_GameObject = &30\n  m_ConnectedBody = &22\n");
    FixedJoint* joint = Find<FixedJoint>("Hanging");
    ASSERT_NE(joint->GetKitJoint(), nullptr) << console.Text();
    Step(50);
    EXPECT_NEAR(Find<Transform>("Hanging")->GetPosition().y, 8.0f, 0.02f);
    for (const char* name : {"Base", "Hanging"})
    {
        FindObject(name)->Deactivate();
        FindObject(name)->Activate();
        ASSERT_NE(joint->GetKitJoint(), nullptr) << name;
        EXPECT_EQ(joint->GetKitJoint()->getState(), NX_JS_SIMULATING) << name;
        Step(50);
        EXPECT_NEAR(Find<Transform>("Hanging")->GetPosition().y, 8.0f, 0.02f) << name;
    }
}

// Character controllers from their files: the kit capsule from the lossy
// scale (a zero scale and a height below twice the radius leave 1e-5), a
// negative skin width refused with a message and no controller, teleports
// from the transform that clear the fall speed, and the recreation that a
// new centre or slope limit brings while a new radius does not.
TEST_F(PhysicsEngineTest, ControllersFromFiles)
{
    auto controller = [](int id, int owner, const char* radius, const char* height, const char* skin) {
        return "object " + std::to_string(id) + " CharacterController\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Height = " + height + "\n  m_Radius = " + radius + "\n  m_SlopeLimit = 45\n  m_StepOffset = 0.3\n"
               "  m_SkinWidth = " + skin + "\n  m_MinMoveDistance = 0\n  m_Center = {0, 1, 0}\n";
    };
    Start(Node(20, "Walker", ", {143, &22}", "0, 5, 0", "2, 1, 1") + controller(22, 20, "0.5", "3", "0.08") +
          Node(30, "Flat", ", {143, &32}", "10, 0, 0", "0, 0, 0") + controller(32, 30, "0.5", "2", "0.08") +
          Node(40, "Ball", ", {143, &42}", "20, 0, 0") + controller(42, 40, "0.5", "0.5", "0.08") +
          Node(50, "Bad", ", {143, &52}", "30, 0, 0") + controller(52, 50, "0.5", "2", "-1"));
    struct Case
    {
        const char* name;
        float radius, height;
    } cases[] = {{"Walker", 1.0f, 1.0f}, {"Flat", 1e-5f, 1e-5f}, {"Ball", 0.5f, 1e-5f}};
    for (const Case& c : cases)
    {
        CharacterController* walker = Find<CharacterController>(c.name);
        ASSERT_NE(walker, nullptr) << c.name;
        ASSERT_NE(walker->GetController(), nullptr) << c.name << console.Text();
        EXPECT_FLOAT_EQ(walker->GetController()->getRadius(), c.radius) << c.name;
        EXPECT_FLOAT_EQ(walker->GetController()->getHeight(), c.height) << c.name;
    }
    CharacterController* bad = Find<CharacterController>("Bad");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetController(), nullptr);
    EXPECT_EQ(bad->GetShape(), nullptr);
    EXPECT_EQ(bad->Move(Vector3f(1, 0, 0)), 0);
    EXPECT_TRUE(console.Contains("skin width or step offset is negative")) << console.Text();

    CharacterController* walker = Find<CharacterController>("Walker");
    double at[3];
    walker->GetController()->getDebugPosition(at);
    EXPECT_DOUBLE_EQ(at[1], 6.0); // the centre, one unit above the transform
    Vector3f centre, extents;
    walker->GetBounds(centre, extents);
    EXPECT_EQ(centre, Vector3f(0, 6, 0));
    EXPECT_EQ(extents, Vector3f(1, 1.5f, 1));

    // Its own move is not taken for a teleport.
    walker->Move(Vector3f(0, -1, 0));
    walker->GetController()->getDebugPosition(at);
    EXPECT_DOUBLE_EQ(at[1], 5.0);
    EXPECT_FLOAT_EQ(walker->GetGameObject().GetTransformComponent()->GetPosition().y, 4.0f);
    // Moved from outside, it follows and its fall speed restarts.
    walker->GetGameObject().GetTransformComponent()->SetPosition(Vector3f(3, 9, 0));
    walker->GetController()->getDebugPosition(at);
    EXPECT_DOUBLE_EQ(at[0], 3.0);
    EXPECT_DOUBLE_EQ(at[1], 10.0);
    EXPECT_FLOAT_EQ(walker->GetFallSpeed(), 0.0f);

    const uint64_t before = walker->GetShape()->getSerial();
    walker->SetRadius(0.25f);
    EXPECT_EQ(walker->GetShape()->getSerial(), before);
    EXPECT_FLOAT_EQ(walker->GetController()->getRadius(), 0.5f);
    walker->SetCenter(Vector3f(0, 2, 0));
    const uint64_t recentred = walker->GetShape()->getSerial();
    EXPECT_NE(recentred, before);
    walker->GetController()->getDebugPosition(at);
    EXPECT_DOUBLE_EQ(at[1], 11.0);
    walker->SetSlopeLimit(30);
    EXPECT_NE(walker->GetShape()->getSerial(), recentred);

    // The animator's root motion: a weight of 0 keeps the animation's
    // vertical motion, one above 1 counts as 1 (gravity alone).
    struct RootCase
    {
        float weight;
        bool animated;
    };
    for (const RootCase& c : {RootCase{0.0f, true}, RootCase{5.0f, false}, RootCase{-1.0f, true}})
    {
        const Vector3f before = walker->GetGameObject().GetTransformComponent()->GetPosition();
        RootMotionData motion{Vector3f(1, 0.5f, 0), Quaternionf(0, 0.70710677f, 0, 0.70710677f), c.weight, false};
        MessageData data;
        data.SetPointer(&motion, kMessageParameterRootMotion);
        walker->GetGameObject().SendMessageAny(kOnAnimatorMoveBuiltin, data);
        EXPECT_TRUE(motion.didApply) << c.weight;
        const Vector3f after = walker->GetGameObject().GetTransformComponent()->GetPosition();
        const float dt = GetTimeManager().GetDeltaTime();
        EXPECT_NEAR(after.x - before.x, 1.0f, 1e-4f) << c.weight;
        EXPECT_NEAR(after.y - before.y, c.animated ? 0.5f : dt * walker->GetFallSpeed(), 1e-4f) << c.weight;
        EXPECT_NEAR(walker->GetGameObject().GetTransformComponent()->GetRotation().y, 0.70710677f, 1e-5f);
    }
}

// Mesh colliders from their files, over the cube mesh: unscaled colliders
// share the mesh's own cooked triangle mesh, a scaled one cooks a private
// copy with the scale in its vertices, a convex one gets the hull; the
// flags rebuild the shape, a collider without a mesh picks up its filter's
// on reset, and a mesh that is not kept readable gives its message and no
// shape.
TEST_F(PhysicsEngineTest, MeshCollidersShareOrCookTheirMeshes)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    auto meshCollider = [](int id, int owner, const char* mesh, bool convex = false) {
        return "object " + std::to_string(id) + " MeshCollider\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_IsTrigger = false\n  m_Enabled = true\n  m_SmoothSphereCollisions = false\n  m_Convex = " +
               (convex ? "true" : "false") + "\n  m_Mesh = " + mesh + "\n";
    };
    const std::string meshes = "object 5 Mesh\n  m_Name = \"Cube\"\n  primitive = \"cube\"\n"
                               "object 6 Mesh\n  m_Name = \"Locked\"\n  primitive = \"cube\"\n  m_IsReadable = false\n";
    Start(meshes + Node(20, "First", ", {64, &22}") + meshCollider(22, 20, "&5") +
          Node(30, "Second", ", {64, &32}", "5, 0, 0") + meshCollider(32, 30, "&5") +
          Node(40, "Scaled", ", {64, &42}", "10, 0, 0", "2, 1, 4") + meshCollider(42, 40, "&5") +
          Node(50, "Hull", ", {64, &52}", "15, 0, 0") + meshCollider(52, 50, "&5", true) +
          Node(60, "Picked", ", {33, &62}, {64, &63}", "20, 0, 0") +
          "object 62 MeshFilter\n  m_GameObject = &60\n  m_Mesh = &5\n" + meshCollider(63, 60, "{m_FileID = 0, m_PathID = 0}") +
          Node(70, "Locked", ", {64, &72}", "25, 0, 0") + meshCollider(72, 70, "&6"));
    MeshCollider* first = Find<MeshCollider>("First");
    MeshCollider* second = Find<MeshCollider>("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->GetShape(), nullptr) << console.Text();
    ASSERT_NE(second->GetShape(), nullptr);
    EXPECT_EQ(first->GetShape()->getType(), NX_SHAPE_MESH);
    EXPECT_TRUE(first->SharesMeshData());
    EXPECT_EQ(first->GetShape()->getMesh(), second->GetShape()->getMesh());
    EXPECT_EQ(first->GetShape()->getMesh()->getNbTriangles(), 12u);
    EXPECT_EQ(first->GetBuiltFromMeshInstanceID(), first->GetSharedMeshInstanceID());

    MeshCollider* scaled = Find<MeshCollider>("Scaled");
    ASSERT_NE(scaled->GetShape(), nullptr);
    EXPECT_FALSE(scaled->SharesMeshData());
    EXPECT_NE(scaled->GetShape()->getMesh(), first->GetShape()->getMesh());
    const NxBounds3 bounds = scaled->GetShape()->getWorldBounds();
    EXPECT_NEAR(bounds.min.x, 9.0f, 1e-5f);
    EXPECT_NEAR(bounds.max.z, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 0.5f, 1e-5f);
    // A ray from above meets the scaled top.
    RaycastHit hit;
    ASSERT_TRUE(scaled->Raycast(Ray(Vector3f(10.5f, 3, 1.5f), Vector3f(0, -1, 0)), 10, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);

    MeshCollider* hull = Find<MeshCollider>("Hull");
    ASSERT_NE(hull->GetShape(), nullptr);
    EXPECT_EQ(hull->GetShape()->getType(), NX_SHAPE_CONVEX);
    EXPECT_EQ(hull->GetShape()->getMesh()->getVertices().size(), 8u);

    // The flags rebuild; the convex and the triangle forms are each cooked once.
    first->SetConvex(true);
    ASSERT_NE(first->GetShape(), nullptr);
    EXPECT_EQ(first->GetShape()->getMesh(), hull->GetShape()->getMesh());
    first->SetSmoothSphereCollisions(true);
    EXPECT_EQ(first->GetShape()->getMeshFlags(), uint32_t(NX_MESH_SMOOTH_SPHERE_COLLISIONS));
    // Growing the scale re-cooks a private copy.
    second->GetGameObject().GetTransformComponent()->SetLocalScale(Vector3f(3, 3, 3));
    ASSERT_NE(second->GetShape(), nullptr);
    EXPECT_FALSE(second->SharesMeshData());
    EXPECT_NEAR(second->GetShape()->getWorldBounds().max.x, 6.5f, 1e-5f);

    MeshCollider* picked = Find<MeshCollider>("Picked");
    EXPECT_EQ(picked->GetShape(), nullptr);
    picked->Reset();
    EXPECT_EQ(picked->GetSharedMeshInstanceID(), first->GetSharedMeshInstanceID());
    EXPECT_NE(picked->GetShape(), nullptr);

    // The module's cooking entries: a stream cooked as the loading thread
    // does becomes a mesh; a stream cut short or of the other kind does not.
    IPhysics* physics = GetIPhysics();
    ASSERT_NE(physics, nullptr);
    Object* cube = first->GetSharedMesh();
    ASSERT_NE(cube, nullptr);
    void* stream = physics->CookMeshToNewStream(*cube, 0);
    ASSERT_NE(stream, nullptr);
    void* cooked = physics->CreateNxMeshFromStream(0, stream);
    ASSERT_NE(cooked, nullptr);
    EXPECT_EQ(static_cast<NxCollisionMesh*>(cooked)->getNbTriangles(), 12u);
    physics->ReleaseNxTriangleMesh(cooked);
    EXPECT_EQ(physics->CreateNxMeshFromStream(1, stream), nullptr);
    EXPECT_TRUE(console.Contains("the cooked mesh is of the other kind")) << console.Text();
    const MemoryStream& whole = *static_cast<MemoryStream*>(stream);
    MemoryStream cut(nullptr, 0);
    cut.storeBuffer(whole.GetData(), whole.GetWrittenSize() - 4);
    EXPECT_EQ(physics->CreateNxMeshFromStream(0, &cut), nullptr);
    EXPECT_TRUE(console.Contains("size does not match")) << console.Text();
    physics->DeleteStream(stream);

    EXPECT_EQ(Find<MeshCollider>("Locked")->GetShape(), nullptr);
    EXPECT_TRUE(console.Contains("CollisionMeshData couldn't be created because the mesh has been marked as non-accessible"))
        << console.Text();
    SetRenderingServices(nullptr);
}

// A mesh hit's texture coordinate, from the barycentric hit on the mesh's own
// triangle: the second set when asked for and present, else the first;
// (0, 0) without texture coordinates, on a hull, and on other colliders; a
// mirroring scale keeps it. Cooking merges identical positions. The mesh
// knows its colliders and, going away, makes every one drop its shape.
TEST_F(PhysicsEngineTest, MeshHitsGiveTextureCoordinatesAndMeshesKnowTheirColliders)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    auto meshCollider = [](int id, int owner, const char* mesh, bool convex = false) {
        return "object " + std::to_string(id) + " MeshCollider\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_IsTrigger = false\n  m_Enabled = true\n  m_SmoothSphereCollisions = false\n  m_Convex = " +
               (convex ? "true" : "false") + "\n  m_Mesh = " + mesh + "\n";
    };
    // A 4 x 4 floor of two triangles that share no vertex: (0, 0), (0, 4),
    // (4, 0) and (4, 0), (0, 4), (4, 4) in x and z, the first set x / 4, z / 4.
    const std::string floor = "  vertices = [0, 0, 0,  0, 0, 4,  4, 0, 0,  4, 0, 0,  0, 0, 4,  4, 0, 4]\n"
                              "  \"submesh 0 triangles\" = [0, 1, 2, 3, 4, 5]\n";
    const std::string uv = "  uv = [0, 0,  0, 1,  1, 0,  1, 0,  0, 1,  1, 1]\n";
    const std::string uv2 = "  uv2 = [0.5, 0.5,  0.5, 1,  1, 0.5,  1, 0.5,  0.5, 1,  1, 1]\n";
    Start("object 5 Mesh\n  m_Name = \"Both\"\n" + floor + uv + uv2 + "object 6 Mesh\n  m_Name = \"First\"\n" + floor +
          uv + "object 7 Mesh\n  m_Name = \"None\"\n" + floor + Node(20, "Both", ", {64, &22}") +
          meshCollider(22, 20, "&5") + Node(30, "FirstOnly", ", {64, &32}", "10, 0, 0") + meshCollider(32, 30, "&6") +
          Node(40, "NoSet", ", {64, &42}", "20, 0, 0") + meshCollider(42, 40, "&7") +
          Node(50, "Mirrored", ", {64, &52}", "30, 0, 0", "-1, 1, 1") + meshCollider(52, 50, "&5") +
          Node(60, "Hull", ", {64, &62}", "40, 0, 0") + meshCollider(62, 60, "&5", true) +
          Node(70, "Box", ", {65, &72}", "50, 0, 3") + Box(72, 70, "1, 1, 1"));
    MeshCollider* both = Find<MeshCollider>("Both");
    ASSERT_NE(both, nullptr);
    ASSERT_NE(both->GetShape(), nullptr) << console.Text();
    // Six vertices, four positions.
    EXPECT_EQ(both->GetShape()->getMesh()->getVertices().size(), 4u);
    EXPECT_EQ(both->GetShape()->getMesh()->getTriangles(), (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));

    // (3, 3) lies on triangle 1 at u = 0.25 (corner (0, 4)), v = 0.5
    // (corner (4, 4)): the first set gives (0.75, 0.75), the second
    // 0.25 (1, 0.5) + 0.25 (0.5, 1) + 0.5 (1, 1) = (0.875, 0.875).
    struct TexCase
    {
        const char* name;
        float x;
        Vector2f first;
        Vector2f second;
    };
    const TexCase cases[] = {
        {"Both", 3, Vector2f(0.75f, 0.75f), Vector2f(0.875f, 0.875f)},
        {"FirstOnly", 13, Vector2f(0.75f, 0.75f), Vector2f(0.75f, 0.75f)},
        {"NoSet", 23, Vector2f(0, 0), Vector2f(0, 0)},
        // x = 27 is local x = 3 under the mirror.
        {"Mirrored", 27, Vector2f(0.75f, 0.75f), Vector2f(0.875f, 0.875f)},
        {"Hull", 43, Vector2f(0, 0), Vector2f(0, 0)},
        {"Box", 50, Vector2f(0, 0), Vector2f(0, 0)},
    };
    PhysicsManager& manager = GetPhysicsManager();
    for (const TexCase& c : cases)
    {
        RaycastHit hit;
        ASSERT_TRUE(manager.Raycast(Ray(Vector3f(c.x, 5, 3), Vector3f(0, -1, 0)), 10, hit, -1)) << c.name;
        if (std::string(c.name) == "Both" || std::string(c.name) == "Mirrored")
        {
            EXPECT_EQ(hit.faceID, 1u) << c.name;
            EXPECT_NEAR(hit.barycentricCoordinate.x, 0.25f, 1e-5f) << c.name;
            EXPECT_NEAR(hit.barycentricCoordinate.y, 0.5f, 1e-5f) << c.name;
        }
        const Vector2f first = CalculateRaycastTexCoord(hit.collider, hit.barycentricCoordinate, hit.point, hit.faceID, false);
        const Vector2f second = CalculateRaycastTexCoord(hit.collider, hit.barycentricCoordinate, hit.point, hit.faceID, true);
        EXPECT_NEAR(first.x, c.first.x, 1e-5f) << c.name;
        EXPECT_NEAR(first.y, c.first.y, 1e-5f) << c.name;
        EXPECT_NEAR(second.x, c.second.x, 1e-5f) << c.name;
        EXPECT_NEAR(second.y, c.second.y, 1e-5f) << c.name;
    }
    // A face the mesh does not have, and no collider.
    EXPECT_EQ(CalculateRaycastTexCoord(both, Vector2f(0.2f, 0.2f), Vector3f(), 7, false).x, 0.0f);
    EXPECT_EQ(CalculateRaycastTexCoord(nullptr, Vector2f(0.2f, 0.2f), Vector3f(), 0, false).x, 0.0f);

    IPhysics* physics = GetIPhysics();
    ASSERT_NE(physics, nullptr);
    EXPECT_EQ(physics->GetMeshColliderMesh(*both), both->GetSharedMesh());
    EXPECT_EQ(physics->GetMeshColliderMesh(*Find<BoxCollider>("Box")), nullptr);

    // A mesh whose geometry changed after its shapes were made is cooked
    // anew for the collider that rebuilds: the raised floor is hit 1 higher.
    MeshCollider* firstOnly = Find<MeshCollider>("FirstOnly");
    Mesh& firstMesh = *static_cast<Mesh*>(firstOnly->GetSharedMesh());
    std::vector<Vector3f> raised(6);
    firstMesh.ExtractVertices(raised.data());
    for (Vector3f& v : raised)
        v.y += 1;
    firstMesh.SetVertices(raised.data(), 6);
    firstOnly->SetConvex(false);
    EXPECT_FALSE(firstOnly->SharesMeshData());
    RaycastHit raisedHit;
    ASSERT_TRUE(manager.Raycast(Ray(Vector3f(13, 5, 3), Vector3f(0, -1, 0)), 10, raisedHit, -1));
    EXPECT_NEAR(raisedHit.distance, 4.0f, 1e-5f);

    // The mesh goes: its four colliders drop their shapes and leave its list;
    // the others keep theirs.
    MeshCollider* mirrored = Find<MeshCollider>("Mirrored");
    MeshCollider* hull = Find<MeshCollider>("Hull");
    EXPECT_TRUE(both->IsMeshUser() && mirrored->IsMeshUser() && hull->IsMeshUser());
    DestroyObjectChecked(both->GetSharedMesh());
    for (MeshCollider* collider : {both, mirrored, hull})
    {
        EXPECT_EQ(collider->GetShape(), nullptr);
        EXPECT_FALSE(collider->IsMeshUser());
    }
    EXPECT_NE(firstOnly->GetShape(), nullptr);
    EXPECT_TRUE(firstOnly->IsMeshUser());
    RaycastHit hit;
    EXPECT_FALSE(manager.Raycast(Ray(Vector3f(3, 5, 3), Vector3f(0, -1, 0)), 10, hit, -1));
    SetRenderingServices(nullptr);
}

// Merging keeps the first of bit-identical positions in order of appearance
// and maps every vertex onto its keeper; 0 and -0 differ in their bits.
TEST(PhysicsMeshCooking, IdenticalPositionsMergeInFirstAppearanceOrder)
{
    std::vector<Vector3f> vertices = {Vector3f(1, 2, 3), Vector3f(0, 0, 0), Vector3f(1, 2, 3), Vector3f(-0.0f, 0, 0),
        Vector3f(0, 0, 0), Vector3f(5, 5, 5)};
    std::vector<uint32_t> triangles = {0, 1, 5, 2, 4, 3, 5, 4, 2};
    std::vector<uint32_t> map;
    MeshCooking::MergeIdenticalVertices(vertices, triangles, map);
    EXPECT_EQ(map, (std::vector<uint32_t>{0, 1, 0, 2, 1, 3}));
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[3].x, 5.0f);
    EXPECT_TRUE(std::signbit(vertices[2].x));
    EXPECT_EQ(triangles, (std::vector<uint32_t>{0, 1, 3, 0, 1, 2, 3, 1, 0}));
    // An index past the vertices stays past them, for cooking to refuse.
    std::vector<Vector3f> two = {Vector3f(1, 1, 1), Vector3f(1, 1, 1)};
    std::vector<uint32_t> bad = {0, 1, 9};
    MeshCooking::MergeIdenticalVertices(two, bad, map);
    EXPECT_GE(bad[2], two.size());
}

namespace PhysicsEngineTestsDetail
{
    std::string Wheel(int id, int owner, const char* forwardExtremumSlip = "1", const char* mass = "20")
    {
        const std::string curve = std::string("{extremumSlip = ") + forwardExtremumSlip +
                                  ", extremumValue = 20000, asymptoteSlip = 2, asymptoteValue = 10000, stiffnessFactor = 1}";
        return "object " + std::to_string(id) + " WheelCollider\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Center = {0, 0, 0}\n  m_Radius = 0.4\n  m_SuspensionDistance = 0.3\n"
               "  m_SuspensionSpring = {spring = 20000, damper = 2000, targetPosition = 0}\n  m_Mass = " +
               mass + "\n  m_ForwardFriction = " + curve +
               "\n  m_SidewaysFriction = {extremumSlip = 1, extremumValue = 20000, asymptoteSlip = 2, "
               "asymptoteValue = 10000, stiffnessFactor = 1}\n  m_Enabled = true\n";
    }
}

// Wheels from a file: four carry a 400 kg car on their springs over a floor
// and report the floor's collider; a wheel without a body, or with a curve
// whose extremum lies past its asymptote, gets its message and no shape.
// Steering is in degrees, the axle's speed reads in revolutions per minute,
// commands die with the shape, a wheel is never a trigger and its mass never
// reaches 0.
TEST_F(PhysicsEngineTest, WheelsCarryABodyAndKeepTheirCommandsInTheKit)
{
    std::string wheels;
    const char* corners[4] = {"-1, -0.3, -1.5", "1, -0.3, -1.5", "-1, -0.3, 1.5", "1, -0.3, 1.5"};
    for (int i = 0; i < 4; ++i)
        wheels += Node(130 + 10 * i, ("Wheel" + std::to_string(i)).c_str(),
                      ", {146, &" + std::to_string(132 + 10 * i) + "}", corners[i], "1, 1, 1", 121) +
                  Wheel(132 + 10 * i, 130 + 10 * i);
    Start(Node(110, "Floor", ", {65, &112}", "0, -0.5, 0") + Box(112, 110, "200, 1, 200") +
          Node(120, "Car", ", {54, &122}, {65, &123}", "0, 0.95, 0", "1, 1, 1", 0, "&131, &141, &151, &161") +
          "object 122 Rigidbody\n  m_GameObject = &120\n  m_Mass = 400\n  m_Drag = 0\n  m_AngularDrag = 0.05\n"
          "  m_UseGravity = true\n" +
          Box(123, 120, "2, 0.4, 4") + wheels + Node(180, "Lonely", ", {146, &182}", "50, 5, 0") + Wheel(182, 180) +
          Node(190, "Bad", ", {54, &192}, {146, &193}", "60, 5, 0") + Body(192, 190) + Wheel(193, 190, "3"));
    EXPECT_EQ(Find<WheelCollider>("Lonely")->GetShape(), nullptr);
    EXPECT_TRUE(console.Contains("WheelCollider requires an attached Rigidbody to function.")) << console.Text();
    EXPECT_EQ(Find<WheelCollider>("Bad")->GetShape(), nullptr);
    EXPECT_TRUE(console.Contains("This collider has some illegal parameters")) << console.Text();

    WheelCollider* wheel = Find<WheelCollider>("Wheel3");
    ASSERT_NE(wheel->GetShape(), nullptr) << console.Text();
    EXPECT_EQ(wheel->GetShape()->getType(), NX_SHAPE_WHEEL);
    EXPECT_EQ(&wheel->GetShape()->getActor(), Find<Rigidbody>("Car")->GetActor());
    EXPECT_EQ(wheel->GetShape()->getMaterial(), 2);
    Step(150);
    float load = 0;
    for (int i = 0; i < 4; ++i)
    {
        WheelGroundHit hit;
        WheelCollider* each = Find<WheelCollider>(("Wheel" + std::to_string(i)).c_str());
        ASSERT_TRUE(each->GetGroundHit(hit)) << i;
        EXPECT_TRUE(each->GetIsGrounded());
        EXPECT_EQ(hit.collider, Find<BoxCollider>("Floor"));
        load += hit.force;
    }
    EXPECT_NEAR(load, 400 * 9.81f, 0.02f * 400 * 9.81f);
    // 981 N on each 20000 N/m spring: 0.049 of the travel, the car's centre
    // 0.3 above wheel places 0.7 - 0.049 over the floor.
    EXPECT_NEAR(Find<Transform>("Car")->GetPosition().y, 0.3f + 0.7f - 981.0f / 20000.0f, 0.01f);

    // A wheel weighs in as a ball of its radius: four equal wheels keep the
    // centre of mass in the middle, a grown one pulls it to its corner.
    NxActor* carActor = Find<Rigidbody>("Car")->GetActor();
    EXPECT_NEAR(carActor->getCMassLocalPose().t.x, 0.0f, 1e-4f);
    wheel->SetRadius(0.8f);
    EXPECT_GT(carActor->getCMassLocalPose().t.x, 0.01f);
    wheel->SetRadius(0.4f);
    EXPECT_NEAR(carActor->getCMassLocalPose().t.x, 0.0f, 1e-4f);

    wheel->SetSteerAngle(90);
    EXPECT_FLOAT_EQ(wheel->GetShape()->getSteerAngle(), 1.5707964f);
    EXPECT_FLOAT_EQ(wheel->GetSteerAngle(), 90.0f);
    wheel->GetShape()->setAxleSpeed(6.2831855f);
    EXPECT_FLOAT_EQ(wheel->GetRpm(), 60.0f);
    wheel->SetMotorTorque(50);
    EXPECT_EQ(wheel->GetMotorTorque(), 50.0f);
    wheel->SetEnabled(false);
    EXPECT_EQ(wheel->GetMotorTorque(), 0.0f);
    wheel->SetEnabled(true);
    ASSERT_NE(wheel->GetShape(), nullptr);
    EXPECT_EQ(wheel->GetMotorTorque(), 0.0f);
    wheel->SetIsTrigger(true);
    ASSERT_NE(wheel->GetShape(), nullptr);
    EXPECT_FALSE(wheel->GetIsTrigger());
    EXPECT_FALSE(wheel->GetShape()->getFlag(NX_TRIGGER_ENABLE));
    wheel->SetMass(0);
    EXPECT_FLOAT_EQ(wheel->GetShape()->getInverseWheelMass(), 100000.0f);
    // Set again, the same curve still reaches the live wheel.
    WheelFrictionCurve curve = wheel->GetForwardFriction();
    wheel->GetShape()->setLongitudalTireForceFunction(NxTireFunctionDesc{1, 5, 2, 4, 1});
    wheel->SetForwardFriction(curve);
    EXPECT_EQ(wheel->GetShape()->getLongitudalTireForceFunction().extremumValue, 20000.0f);
    // A body added to the lonely wheel's object gives it its shape.
    std::string error;
    ASSERT_NE(AddComponentUnchecked(*FindObject("Lonely"), ClassID::Rigidbody, nullptr, &error), nullptr) << error;
    EXPECT_NE(Find<WheelCollider>("Lonely")->GetShape(), nullptr);
}

// Configurable joints from their files: a box held to the world with its
// axis straight up keeps its place with the axis locked, stops half a unit
// down with it limited to 0.5, and falls freely with it free. The reset
// values, the swapped twist stops, the slerp switch, swapped bodies and
// the world-space switch on an inactive object reach the kit as they should.
TEST_F(PhysicsEngineTest, ConfigurableJointsHoldLimitOrFreeEachAxis)
{
    auto joint = [](int id, int owner, const char* fields) {
        return "object " + std::to_string(id) + " ConfigurableJoint\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Anchor = {0, 0, 0}\n  m_Axis = {0, 1, 0}\n  m_SecondaryAxis = {1, 0, 0}\n"
               "  m_XMotion = 0\n  m_YMotion = 0\n  m_ZMotion = 0\n  m_AngularXMotion = 0\n  m_AngularYMotion = 0\n"
               "  m_AngularZMotion = 0\n" + fields;
    };
    auto holder = [&](int id, const char* name, const char* at, const char* fields, bool active = true) {
        return Node(id, name, ", {54, &" + std::to_string(id + 2) + "}, {65, &" + std::to_string(id + 3) + "}, {153, &" +
                        std::to_string(id + 4) + "}",
                   at, "1, 1, 1", 0, "", active) +
               Body(id + 2, id) + Box(id + 3, id, "0.5, 0.5, 0.5") + joint(id + 4, id, fields);
    };
    Start(holder(20, "Locked", "0, 10, 0", "") +
          holder(30, "Limited", "10, 10, 0", "  m_XMotion = 1\n  m_LinearLimit = {limit = 0.5, bounciness = 0, spring = 0, damper = 0}\n") +
          holder(40, "Free", "20, 10, 0", "  m_XMotion = 2\n") +
          holder(50, "Twisted", "30, 10, 0",
              "  m_AngularXMotion = 1\n  m_LowAngularXLimit = {limit = 30, bounciness = 0, spring = 0, damper = 0}\n"
              "  m_HighAngularXLimit = {limit = -30, bounciness = 0, spring = 0, damper = 0}\n  m_RotationDriveMode = 1\n") +
          holder(60, "Swapped", "40, 10, 0", "  m_ConnectedBody = &72\n") +
          Node(70, "Other", ", {54, &72}, {65, &73}", "40, 12, 0") + Body(72, 70) + Box(73, 70, "0.5, 0.5, 0.5") +
          holder(80, "Asleep", "50, 10, 0", "", false));
    ConfigurableJoint* locked = Find<ConfigurableJoint>("Locked");
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(locked->GetKitJoint(), nullptr) << console.Text();
    Step(50);
    const float fallen = 9.81f * 0.02f * 0.02f * 50 * 51 / 2;
    EXPECT_NEAR(Find<Transform>("Locked")->GetPosition().y, 10.0f, 0.01f);
    EXPECT_NEAR(Find<Transform>("Limited")->GetPosition().y, 9.5f, 0.02f);
    EXPECT_NEAR(Find<Transform>("Free")->GetPosition().y, 10.0f - fallen, 0.02f);
    EXPECT_NEAR(Find<Transform>("Free")->GetPosition().x, 20.0f, 0.001f);

    NxJointDesc desc;
    ConfigurableJoint* twisted = Find<ConfigurableJoint>("Twisted");
    twisted->GetKitJoint()->saveToDesc(desc);
    EXPECT_NEAR(desc.twistLow, -30.0f / 180.0f * 3.1415927f, 1e-6f);
    EXPECT_NEAR(desc.twistHigh, 30.0f / 180.0f * 3.1415927f, 1e-6f);
    EXPECT_TRUE((desc.d6Flags & NX_D6_SLERP_DRIVE) != 0);
    twisted->SetRotationDriveMode(0);
    twisted->GetKitJoint()->saveToDesc(desc);
    EXPECT_EQ(desc.d6Flags & NX_D6_SLERP_DRIVE, 0u);

    ConfigurableJoint* swapped = Find<ConfigurableJoint>("Swapped");
    swapped->GetKitJoint()->saveToDesc(desc);
    EXPECT_EQ(desc.actor[0], Find<Rigidbody>("Swapped")->GetActor());
    swapped->SetSwapBodies(true);
    ASSERT_NE(swapped->GetKitJoint(), nullptr);
    swapped->GetKitJoint()->saveToDesc(desc);
    EXPECT_EQ(desc.actor[0], Find<Rigidbody>("Other")->GetActor());
    EXPECT_EQ(desc.actor[1], Find<Rigidbody>("Swapped")->GetActor());
    // The own anchor (the own body's centre) now sits in slot 1; a later
    // anchor change keeps the order.
    EXPECT_NEAR(desc.localAnchor[1].y, 0.0f, 1e-4f);
    EXPECT_NEAR(desc.localAnchor[0].y, -2.0f, 0.05f);
    swapped->SetAnchor(Vector3f(0, 0.25f, 0));
    swapped->GetKitJoint()->saveToDesc(desc);
    EXPECT_EQ(desc.actor[0], Find<Rigidbody>("Other")->GetActor());
    EXPECT_NEAR(desc.localAnchor[1].y, 0.25f, 1e-4f);

    ConfigurableJoint* asleep = Find<ConfigurableJoint>("Asleep");
    EXPECT_EQ(asleep->GetKitJoint(), nullptr);
    asleep->SetConfiguredInWorldSpace(true);
    EXPECT_TRUE(asleep->GetConfiguredInWorldSpace());
    EXPECT_EQ(asleep->GetKitJoint(), nullptr);

    // Reset values.
    asleep->Reset();
    EXPECT_EQ(asleep->GetMotion(0), 2);
    EXPECT_EQ(asleep->GetMotion(5), 2);
    EXPECT_FLOAT_EQ(asleep->GetDrive(5).maximumForce, 3.40282347e+38f);
    EXPECT_FLOAT_EQ(asleep->GetProjectionDistance(), 0.1f);
    EXPECT_FLOAT_EQ(asleep->GetProjectionAngle(), 5.0f);
    EXPECT_EQ(asleep->GetSecondaryAxis().y, 1.0f);
}

// Projection: boxes held to the world by a locked configurable joint are
// thrown three units aside (and one turned by 90 degrees). After one step
// the solver alone leaves them far from their anchor; a joint that
// projects positions takes its box back to within its projection distance,
// and one that projects positions and turns also turns it back to within
// its projection angle.
TEST_F(PhysicsEngineTest, ConfigurableJointsProjectTheirBodiesBackWithinTheirTolerances)
{
    auto holder = [&](int id, const char* name, const char* at, const char* fields) {
        return Node(id, name, ", {54, &" + std::to_string(id + 2) + "}, {65, &" + std::to_string(id + 3) + "}, {153, &" +
                        std::to_string(id + 4) + "}",
                   at) +
               Body(id + 2, id) + Box(id + 3, id, "0.5, 0.5, 0.5") + "object " + std::to_string(id + 4) +
               " ConfigurableJoint\n  m_GameObject = &" + std::to_string(id) +
               "\n  m_Anchor = {0, 0, 0}\n  m_Axis = {0, 1, 0}\n  m_SecondaryAxis = {1, 0, 0}\n"
               "  m_XMotion = 0\n  m_YMotion = 0\n  m_ZMotion = 0\n  m_AngularXMotion = 0\n  m_AngularYMotion = 0\n"
               "  m_AngularZMotion = 0\n" + fields;
    };
    Start(holder(20, "Solver", "0, 10, 0", "  m_ProjectionMode = 0\n") +
          holder(30, "Positions", "10, 10, 0", "  m_ProjectionMode = 2\n  m_ProjectionDistance = 0.05\n") +
          holder(40, "Turns", "20, 10, 0", "  m_ProjectionMode = 1\n  m_ProjectionDistance = 0.05\n  m_ProjectionAngle = 5\n"));
    for (const char* name : {"Solver", "Positions", "Turns"})
        ASSERT_NE(Find<ConfigurableJoint>(name)->GetKitJoint(), nullptr) << name << console.Text();
    const float homes[3] = {0.0f, 10.0f, 20.0f};
    const char* names[3] = {"Solver", "Positions", "Turns"};
    for (int i = 0; i < 3; ++i)
        Find<Rigidbody>(names[i])->SetPosition(Vector3f(homes[i] + 3.0f, 10.0f, 0.0f));
    // A quarter turn about z.
    Find<Rigidbody>("Turns")->SetRotation(Quaternionf(0.0f, 0.0f, 0.70710678f, 0.70710678f));
    Step(1);
    auto apart = [&](int i) {
        const Vector3f p = Find<Transform>(names[i])->GetPosition();
        return std::sqrt((p.x - homes[i]) * (p.x - homes[i]) + (p.y - 10.0f) * (p.y - 10.0f) + p.z * p.z);
    };
    EXPECT_GT(apart(0), 0.2f) << "the solver alone closes only part of the gap in one step";
    EXPECT_LE(apart(1), 0.05f + 1e-3f);
    EXPECT_LE(apart(2), 0.05f + 1e-3f);
    const Quaternionf q = Find<Transform>("Turns")->GetRotation();
    const float turned = 2.0f * std::acos(std::min(1.0f, std::fabs(q.w))) * 180.0f / 3.1415927f;
    EXPECT_LE(turned, 5.0f + 0.05f);
    NxJointDesc desc;
    Find<ConfigurableJoint>("Turns")->GetKitJoint()->saveToDesc(desc);
    EXPECT_EQ(desc.projectionMode, uint32_t(NX_JPM_POINT_MINDIST));
    EXPECT_NEAR(desc.projectionAngle, 5.0f / 180.0f * 3.1415927f, 1e-6f);
}

// Interactive cloth loaded from a file: the welded mesh gives the
// particles, a tear factor above 0 doubles the buffers, texture coordinates
// that differ on a merged vertex split the layout, parameters out of range
// are logged and replaced, a change wakes the cloth at the next fixed step,
// disabling pauses it, the random acceleration restarts with every level,
// and a cloth on an inactive object has no kit cloth.
TEST_F(PhysicsEngineTest, ClothBuildsFromItsMeshAndKeepsItsParametersInRange)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    // A 2 x 2 square of two triangles sharing their diagonal: six vertices,
    // four positions, the two repeated corners last. "Seam" gives the
    // repeated corners other texture coordinates; "Reordered" repeats a
    // corner before the last distinct one, so that the first four vertices
    // are not the four particles (drawn shared, the last particle would take
    // the repeated corner's coordinates).
    const std::string normals = "  normals = [0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0]\n";
    const std::string square = "  vertices = [0, 0, 0,  0, 0, 2,  2, 0, 0,  2, 0, 2,  2, 0, 0,  0, 0, 2]\n"
                               "  \"submesh 0 triangles\" = [0, 1, 2, 4, 5, 3]\n" + normals;
    const std::string same = "  uv = [0, 0,  0, 1,  1, 0,  1, 1,  1, 0,  0, 1]\n";
    const std::string seam = "  uv = [0, 0,  0, 1,  1, 0,  1, 1,  0.5, 0,  0, 0.5]\n";
    const std::string reordered = "  vertices = [0, 0, 0,  0, 0, 2,  2, 0, 0,  2, 0, 0,  0, 0, 2,  2, 0, 2]\n"
                                  "  \"submesh 0 triangles\" = [0, 1, 2, 3, 4, 5]\n" + normals +
                                  "  uv = [0, 0,  0, 1,  1, 0,  1, 0,  0, 1,  1, 1]\n";
    auto cloth = [](int id, int owner, const char* mesh, const char* tear, const char* extra = "") {
        return "object " + std::to_string(id) + " InteractiveCloth\n  m_GameObject = &" + std::to_string(owner) +
               "\n  m_Enabled = true\n  m_Mesh = " + mesh + "\n  m_TearFactor = " + tear + "\n  m_Thickness = 0.05\n" +
               extra;
    };
    Start("object 5 Mesh\n  m_Name = \"Same\"\n" + square + same + "object 6 Mesh\n  m_Name = \"Seam\"\n" + square +
          seam + "object 8 Mesh\n  m_Name = \"Reordered\"\n" + reordered +
          "object 7 Mesh\n  m_Name = \"Bare\"\n  vertices = [0, 0, 0,  0, 0, 2,  2, 0, 0]\n"
          "  \"submesh 0 triangles\" = [0, 1, 2]\n" +
          Node(20, "Shared", ", {160, &22}", "0, 5, 0") + cloth(22, 20, "&5", "0") +
          Node(30, "Tearable", ", {160, &32}", "10, 5, 0") + cloth(32, 30, "&5", "0.5") +
          Node(40, "Split", ", {160, &42}", "20, 5, 0") + cloth(42, 40, "&6", "0") +
          Node(50, "Asleep", ", {160, &52}", "30, 5, 0", "1, 1, 1", 0, "", false) + cloth(52, 50, "&5", "0") +
          Node(60, "Bare", ", {160, &62}", "40, 5, 0") + cloth(62, 60, "&7", "0") +
          Node(70, "Reordered", ", {160, &72}", "50, 5, 0") + cloth(72, 70, "&8", "0"));
    InteractiveCloth* shared = Find<InteractiveCloth>("Shared");
    InteractiveCloth* tearable = Find<InteractiveCloth>("Tearable");
    InteractiveCloth* split = Find<InteractiveCloth>("Split");
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(shared->GetKitCloth(), nullptr) << console.Text();
    EXPECT_EQ(shared->m_SimulatedVertexCount, 4u);
    EXPECT_EQ(shared->m_SimulatedPositions.size(), 4u);
    EXPECT_FALSE(shared->IsSplitLayout());
    EXPECT_EQ(shared->m_RenderVertexCount, 4u);
    // World space: the transform's place is in the particles.
    EXPECT_FLOAT_EQ(shared->m_SimulatedPositions[0].y, 5.0f);
    ASSERT_NE(tearable->GetKitCloth(), nullptr);
    EXPECT_EQ(tearable->m_SimulatedPositions.size(), 8u);
    EXPECT_EQ(tearable->m_ParentIndices.size(), 8u);
    EXPECT_NE(tearable->GetKitCloth()->getFlags() & NX_CLF_TEARABLE, 0u);
    EXPECT_EQ(shared->GetKitCloth()->getFlags() & NX_CLF_TEARABLE, 0u);
    ASSERT_NE(split->GetKitCloth(), nullptr);
    EXPECT_TRUE(split->IsSplitLayout());
    EXPECT_EQ(split->m_RenderVertexCount, 6u);
    EXPECT_EQ(split->m_VertexMap, (std::vector<uint16_t>{0, 1, 2, 3, 2, 1}));
    InteractiveCloth* reorderedCloth = Find<InteractiveCloth>("Reordered");
    ASSERT_NE(reorderedCloth, nullptr);
    EXPECT_TRUE(reorderedCloth->IsSplitLayout());
    EXPECT_EQ(reorderedCloth->m_VertexMap, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(Find<InteractiveCloth>("Asleep")->GetKitCloth(), nullptr);
    EXPECT_TRUE(console.Contains("Cloth simulation requires normals!"));
    EXPECT_NE(Find<InteractiveCloth>("Bare")->GetKitCloth(), nullptr);

    // Setters: the message, the replacement, the kit's flags.
    struct ParameterCase
    {
        const char* name;
        void (*set)(InteractiveCloth&);
        float (*get)(const InteractiveCloth&);
        const char* message;
        float stored;
    };
    const ParameterCase cases[] = {
        {"thickness -1", [](InteractiveCloth& c) { c.SetThickness(-1); },
            [](const InteractiveCloth& c) { return c.GetThickness(); }, "value must be greater than 0", 0},
        {"stretching 2", [](InteractiveCloth& c) { c.SetStretchingStiffness(2); },
            [](const InteractiveCloth& c) { return c.GetStretchingStiffness(); },
            "value must be smaller than or equal to 1", 1},
        {"bending -0.5", [](InteractiveCloth& c) { c.SetBendingStiffness(-0.5f); },
            [](const InteractiveCloth& c) { return c.GetBendingStiffness(); },
            "value must be greater than or equal to 0", 0},
        {"friction 3", [](InteractiveCloth& c) { c.SetFriction(3); },
            [](const InteractiveCloth& c) { return c.GetFriction(); }, "value must be smaller than or equal to 1", 1},
        {"pressure -2", [](InteractiveCloth& c) { c.SetPressure(-2); },
            [](const InteractiveCloth& c) { return c.GetPressure(); }, "value must be greater than or equal to 0", 0},
        {"density 0", [](InteractiveCloth& c) { c.SetDensity(0); },
            [](const InteractiveCloth& c) { return c.GetDensity(); }, "value must be greater than 0", 0},
    };
    for (const ParameterCase& c : cases)
    {
        console.Clear();
        c.set(*shared);
        EXPECT_TRUE(console.Contains(c.message)) << c.name << ": " << console.Text();
        EXPECT_EQ(c.get(*shared), c.stored) << c.name;
    }
    shared->SetThickness(0.05f);
    shared->SetDensity(1);

    // Bending and damping at 0 clear their kit flags instead of setting 0.
    NxCloth* kit = shared->GetKitCloth();
    shared->SetBendingStiffness(0.5f);
    EXPECT_NE(kit->getFlags() & NX_CLF_BENDING, 0u);
    EXPECT_FLOAT_EQ(kit->getBendingStiffness(), 0.5f);
    shared->SetBendingStiffness(0);
    EXPECT_EQ(kit->getFlags() & NX_CLF_BENDING, 0u);
    EXPECT_FLOAT_EQ(kit->getBendingStiffness(), 0.5f);

    // The same value again neither logs nor marks the cloth to be woken.
    shared->FixedUpdate();
    console.Clear();
    shared->SetFriction(shared->GetFriction());
    EXPECT_FALSE(shared->IsWakePending());
    EXPECT_TRUE(console.Text().empty()) << console.Text();
    shared->SetFriction(0.25f);
    EXPECT_TRUE(shared->IsWakePending());

    // Zero random acceleration: exactly the external one.
    shared->SetExternalAcceleration(Vector3f(1, 2, 3));
    shared->FixedUpdate();
    EXPECT_EQ(kit->getExternalAcceleration().y, 2.0f);
    // With a random part, the sequence starts over after a level load.
    shared->SetRandomAcceleration(Vector3f(1, 1, 1));
    Cloth::ResetRandom();
    shared->FixedUpdate();
    const float first = kit->getExternalAcceleration().x;
    shared->FixedUpdate();
    EXPECT_NE(kit->getExternalAcceleration().x, first);
    GetCallbackListTable().Invoke(0);
    shared->FixedUpdate();
    EXPECT_EQ(kit->getExternalAcceleration().x, first);
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 2.0f);

    // Disabled, the cloth sleeps, static and without collision; enabled
    // again it wakes.
    shared->SetEnabled(false);
    EXPECT_TRUE(kit->isSleeping());
    EXPECT_TRUE(shared->IsPaused());
    EXPECT_NE(kit->getFlags() & NX_CLF_STATIC, 0u);
    shared->SetEnabled(true);
    EXPECT_FALSE(kit->isSleeping());
    EXPECT_EQ(kit->getFlags() & (NX_CLF_STATIC | NX_CLF_DISABLE_COLLISION), 0u);

    // A tear factor crossing 0 makes a new cloth with the doubled buffers;
    // 0.5 to 1 only hands the kit 2.
    shared->SetTearFactor(0.5f);
    ASSERT_NE(shared->GetKitCloth(), nullptr);
    EXPECT_EQ(shared->m_SimulatedPositions.size(), 8u);
    NxCloth* remade = shared->GetKitCloth();
    shared->SetTearFactor(1);
    EXPECT_EQ(shared->GetKitCloth(), remade);
    EXPECT_FLOAT_EQ(remade->getTearFactor(), 2.0f);

    // The kit steps the cloth with the scene: it falls.
    Step(10);
    EXPECT_LT(tearable->m_SimulatedPositions[0].y, 5.0f);
    EXPECT_EQ(tearable->m_KitVertexCount, 4u);
}

// A skinned cloth on a skinned mesh renderer: one coefficient per particle,
// fading in over 0.1 s, and, fed the skinned vertices through the module
// interface, stepped in its cloth scene and written back over them, each
// particle within its maximum distance (times the fade weight) of its
// skinned place; a fade out disables it.
TEST_F(PhysicsEngineTest, SkinnedClothStaysWithinItsCoefficientsOfTheSkin)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    const std::string mesh = "object 5 Mesh\n  m_Name = \"Cape\"\n"
                             "  vertices = [0, 0, 0,  1, 0, 0,  2, 0, 0,  0, 0, 1,  1, 0, 1,  2, 0, 1]\n"
                             "  normals = [0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0,  0, 1, 0]\n"
                             "  \"submesh 0 triangles\" = [0, 3, 1,  1, 3, 4,  1, 4, 2,  2, 4, 5]\n";
    Start(mesh + Node(20, "Wearer", ", {137, &22}, {163, &23}") +
          "object 22 SkinnedMeshRenderer\n  m_GameObject = &20\n  m_Enabled = true\n  m_Mesh = &5\n" +
          "object 23 SkinnedCloth\n  m_GameObject = &20\n  m_Enabled = true\n  m_Thickness = 0.05\n");
    SkinnedCloth* cloth = Find<SkinnedCloth>("Wearer");
    ASSERT_NE(cloth, nullptr);
    ASSERT_NE(cloth->GetKitCloth(), nullptr) << console.Text();
    EXPECT_TRUE(cloth->IsSplitLayout());
    ASSERT_EQ(cloth->GetCoefficients().size(), 6u);
    EXPECT_FLOAT_EQ(cloth->GetCoefficients()[0].maxDistance, 0.05f);
    EXPECT_FLOAT_EQ(cloth->GetCoefficients()[0].collisionSphereRadius, 0.5f);

    TimeManager& time = GetTimeManager();
    time.SetCaptureFrameRate(60);
    time.Update();
    // A frame is 1/60 s: the weight climbs 1/6 a frame towards 1.
    cloth->LateUpdate();
    EXPECT_NEAR(cloth->GetFadeWeight(), 1.0f / 6, 1e-4f);
    for (int i = 0; i < 6; ++i)
        cloth->LateUpdate();
    EXPECT_FLOAT_EQ(cloth->GetFadeWeight(), 1.0f);

    // The skin as the renderer hands it over: position and normal
    // interleaved, 24 bytes a vertex.
    struct SkinnedVertex
    {
        Vector3f position;
        Vector3f normal;
    };
    std::vector<SkinnedVertex> skin(6);
    const float xs[6] = {0, 1, 2, 0, 1, 2}, zs[6] = {0, 0, 0, 1, 1, 1};
    IPhysics* physics = GetIPhysics();
    ASSERT_NE(physics, nullptr);
    float lowest = 0;
    for (int frame = 0; frame < 30; ++frame)
    {
        for (int i = 0; i < 6; ++i)
            skin[size_t(i)] = {Vector3f(xs[i], 0, zs[i]), Vector3f(0, 1, 0)};
        physics->UpdateSkinnedCloth(*cloth, &skin[0].position, &skin[0].normal, nullptr, sizeof(SkinnedVertex));
        StepClothScenes();
        for (const SkinnedVertex& v : skin)
            lowest = std::min(lowest, v.position.y);
    }
    // Gravity pulls the cloth off the skin, but no further than 0.05.
    EXPECT_LT(lowest, -0.01f);
    EXPECT_GT(lowest, -0.0501f);
    EXPECT_NEAR(skin[4].position.x, 1.0f, 0.06f);

    // Half the weight, half the distance.
    cloth->SetEnabledFading(false, 1);
    for (int i = 0; i < 30; ++i)
        cloth->LateUpdate();
    EXPECT_NEAR(cloth->GetFadeWeight(), 0.5f, 1e-3f);
    lowest = 0;
    for (int frame = 0; frame < 20; ++frame)
    {
        for (int i = 0; i < 6; ++i)
            skin[size_t(i)] = {Vector3f(xs[i], 0, zs[i]), Vector3f(0, 1, 0)};
        physics->UpdateSkinnedCloth(*cloth, &skin[0].position, &skin[0].normal, nullptr, sizeof(SkinnedVertex));
        StepClothScenes();
        lowest = std::min(lowest, skin[4].position.y);
    }
    EXPECT_GT(lowest, -0.0251f);
    // The fade out ends by disabling the cloth.
    EXPECT_TRUE(cloth->GetEnabled());
    for (int i = 0; i < 31; ++i)
        cloth->LateUpdate();
    EXPECT_FALSE(cloth->GetEnabled());
}

// Cloth from a hostile file (the persistent-load fuzzer's cloth seed is
// this description): values out of range or not numbers are repaired or
// refused with their messages, a mesh too large for 16-bit indices once
// doubled for tearing builds no cloth and says why, and steps run on.
TEST_F(PhysicsEngineTest, HostileClothFilesAreRepairedOrRefused)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    // 33,124 distinct positions in strips of two triangles each: fine
    // alone, too many particles to tear (twice is above 65,536).
    std::string huge = "object 6 Mesh\n  m_Name = \"Huge\"\n  vertices = [";
    const int columns = 182, rows = 182;
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            huge += std::to_string(x) + ", 0, " + std::to_string(z) + (z == rows - 1 && x == columns - 1 ? "" : ", ");
    huge += "]\n  \"submesh 0 triangles\" = [0, 182, 1,  1, 182, 183]\n";
    const std::string small = "object 5 Mesh\n  m_Name = \"Small\"\n"
                              "  vertices = [0, 0, 0,  0, 0, 1,  1, 0, 0,  1, 0, 1]\n"
                              "  \"submesh 0 triangles\" = [0, 1, 2,  2, 1, 3]\n";
    Start(small + huge + Node(20, "Hostile", ", {160, &22}", "0, 5, 0") +
          "object 22 InteractiveCloth\n  m_GameObject = &20\n  m_Enabled = true\n  m_Mesh = &5\n"
          "  m_Thickness = -1\n  m_BendingStiffness = nan\n  m_StretchingStiffness = 7\n  m_Density = -5\n"
          "  m_TearFactor = 1e30\n  m_AttachmentTearFactor = inf\n  m_Friction = -3\n"
          "  m_ExternalAcceleration = {nan, 0, 0}\n  m_RandomAcceleration = {inf, 1, 1}\n"
          "  m_AttachedColliders = [{m_Collider = &5, m_TwoWayInteraction = true, m_Tearable = true}]\n" +
          Node(30, "TooBig", ", {160, &32}", "0, 5, 0") +
          "object 32 InteractiveCloth\n  m_GameObject = &30\n  m_Enabled = true\n  m_Mesh = &6\n  m_TearFactor = 1\n" +
          Node(40, "BigUntorn", ", {160, &42}", "0, 5, 0") +
          "object 42 InteractiveCloth\n  m_GameObject = &40\n  m_Enabled = true\n  m_Mesh = &6\n  m_TearFactor = 0\n");
    InteractiveCloth* hostile = Find<InteractiveCloth>("Hostile");
    ASSERT_NE(hostile, nullptr);
    ASSERT_NE(hostile->GetKitCloth(), nullptr) << console.Text();
    EXPECT_EQ(hostile->GetThickness(), 0.0f);
    EXPECT_EQ(hostile->GetBendingStiffness(), 0.0f);
    EXPECT_EQ(hostile->GetStretchingStiffness(), 1.0f);
    EXPECT_EQ(hostile->GetFriction(), 0.0f);
    EXPECT_EQ(hostile->GetExternalAcceleration().x, 0.0f);
    EXPECT_EQ(hostile->GetRandomAcceleration().x, 0.0f);
    EXPECT_TRUE(console.Contains("value must be greater than 0"));
    EXPECT_TRUE(console.Contains("value must be smaller than or equal to 1"));
    EXPECT_EQ(hostile->m_SimulatedPositions.size(), 8u);

    EXPECT_EQ(Find<InteractiveCloth>("TooBig")->GetKitCloth(), nullptr);
    EXPECT_TRUE(console.Contains("Cloth mesh has too many vertices")) << console.Text();
    EXPECT_NE(Find<InteractiveCloth>("BigUntorn")->GetKitCloth(), nullptr);
    for (int i = 0; i < 5; ++i)
    {
        hostile->FixedUpdate();
        Step(1);
    }
    for (const Vector3f& p : hostile->m_SimulatedPositions)
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

// The fuzzer's cloth seed loads, repairs and steps without a fault: its
// skinned cloth pads its one coefficient out to its four particles.
TEST_F(PhysicsEngineTest, TheClothFuzzSeedLoadsAndSteps)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    std::ifstream seed(std::string(NUVRA_FUZZ_SEEDS_DIR) + "/cloth-hostile.txt");
    ASSERT_TRUE(seed.good());
    Start(std::string(std::istreambuf_iterator<char>(seed), {}));
    SkinnedCloth* cape = Find<SkinnedCloth>("Cape");
    ASSERT_NE(cape, nullptr);
    EXPECT_EQ(cape->GetCoefficients().size(), 4u);
    EXPECT_FLOAT_EQ(cape->GetCoefficients()[3].maxDistance, 0.05f);
    InteractiveCloth* hostile = Find<InteractiveCloth>("Hostile");
    ASSERT_NE(hostile, nullptr);
    ASSERT_NE(hostile->GetKitCloth(), nullptr);
    for (int frame = 0; frame < 10; ++frame)
    {
        hostile->FixedUpdate();
        cape->LateUpdate();
        Step(1);
        StepClothScenes();
        hostile->ProcessTearing();
    }
    EXPECT_TRUE(std::isfinite(hostile->m_SimulatedPositions[0].y));
}

// Cooking into a caller's stream through the module interface: with flags
// the matrix moves the vertices first (here a scale of 2), without them it
// is ignored; a stream that is not a memory stream of the module's is not
// given.
TEST_F(PhysicsEngineTest, MeshesCookIntoACallersStreamThroughTheModuleInterface)
{
    RegisterGraphicsModule();
    SetRenderingServices(&GetGraphicsRenderingServices());
    Start("object 5 Mesh\n  m_Name = \"Tri\"\n  vertices = [0, 0, 0,  0, 0, 1,  1, 0, 0,  1, 0, 1]\n"
          "  \"submesh 0 triangles\" = [0, 1, 2,  2, 1, 3]\n" +
          Node(20, "Holder", ""));
    Object* mesh = nullptr;
    std::vector<Object*> meshes;
    Object::FindAllDerivedObjectPointers(ClassID::Mesh, &meshes, false);
    for (Object* object : meshes)
        if (std::string(object->GetName()) == "Tri")
            mesh = object;
    ASSERT_NE(mesh, nullptr);
    IPhysics* physics = GetIPhysics();
    ASSERT_NE(physics, nullptr);
    Matrix4x4f scale;
    scale.SetScale(Vector3f(2, 2, 2));
    for (int flags : {0, 1})
    {
        MemoryStream stream(nullptr, 0);
        ASSERT_TRUE(physics->CookMeshToStream(*mesh, 0, scale.GetPtr(), flags, &stream)) << flags;
        auto* kitMesh = static_cast<NxCollisionMesh*>(physics->CreateNxMeshFromStream(0, &stream));
        ASSERT_NE(kitMesh, nullptr) << flags;
        float largest = 0;
        for (const NxVec3& v : kitMesh->getVertices())
            largest = std::max(largest, v.x);
        EXPECT_FLOAT_EQ(largest, flags != 0 ? 2.0f : 1.0f);
        physics->ReleaseNxTriangleMesh(kitMesh);
    }
    EXPECT_FALSE(physics->CookMeshToStream(*mesh, 0, nullptr, 0, nullptr));
}
