// The physics API (queries, colliders, bodies, materials, joints) as scripts use it, inside the real
// managed runtime: rays of any length of direction, hits in distance order
// with their colliders, fresh and empty arrays, the null-collider errors, the
// managed hit record laid out as the native one, and every registered
// physics call bound to a managed extern. The scripts are in
// PhysicsScripts.cs.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/PhysicsBindingSupport.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Physics/BoxCollider.h"
#include "PlatformKit/Physics/PhysicsKitController.h"
#include "Runtime/Physics/CharacterController.h"
#include "Runtime/Physics/Joint.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/RaycastHit.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/attrdefs.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

void RecordClassCallbacks_PhysicsManager();
void RecordClassCallbacks_Collider();
void RecordClassCallbacks_BoxCollider();
void RecordClassCallbacks_SphereCollider();
void RecordClassCallbacks_Rigidbody();
void RecordClassCallbacks_PhysicMaterial();
void RecordClassCallbacks_Joint();
void RecordClassCallbacks_HingeJoint();
void RecordClassCallbacks_CharacterController();
void RecordClassCallbacks_RaycastCollider();
void RecordClassCallbacks_SpringJoint();
void RecordClassCallbacks_CharacterJoint();
void RecordClassCallbacks_MeshCollider();
void RecordClassCallbacks_WheelCollider();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_ConfigurableJoint();

namespace PhysicsApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "PhysicsCalls";

    class PhysicsApiTest : public ScriptApiTest
    {
    protected:
        // The physics classes join the classes of the script set-up, which
        // runs once per process, before anything else prepares it.
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_PhysicsManager();
            RecordClassCallbacks_Collider();
            RecordClassCallbacks_BoxCollider();
            RecordClassCallbacks_SphereCollider();
            RecordClassCallbacks_Rigidbody();
            RecordClassCallbacks_PhysicMaterial();
            RecordClassCallbacks_Joint();
            RecordClassCallbacks_HingeJoint();
            RecordClassCallbacks_CharacterController();
            RecordClassCallbacks_RaycastCollider();
            RecordClassCallbacks_SpringJoint();
            RecordClassCallbacks_CharacterJoint();
            RecordClassCallbacks_MeshCollider();
            RecordClassCallbacks_WheelCollider();
            RecordClassCallbacks_Mesh();
            RecordClassCallbacks_ConfigurableJoint();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            if (GetPhysicsManagerPtr() == nullptr)
            {
                InitializePhysics();
                CreatePhysicsScenes();
                Object* manager = ProduceObject(ClassID::PhysicsManager, 0, kMemBaseObject, kCreateObjectDefault);
                SetGameManagerByIndex(kPhysicsManagerSlot, static_cast<GameManager*>(manager));
                manager->AwakeFromLoad(kAwakeDefault);
            }
            ASSERT_NE(GetPhysicsScene(), nullptr);
        }

        MonoObject* Box(const char* name, Vector3f position, Vector3f size)
        {
            return Call(kCalls, "MakeBox", {Managed(name), &position, &size});
        }

        std::string Hits(Vector3f origin, Vector3f direction, float distance = std::numeric_limits<float>::infinity())
        {
            return CallText(kCalls, "Hits", {&origin, &direction, &distance});
        }

        float Nearest(Vector3f origin, Vector3f direction, float distance)
        {
            return Unbox<float>(Call(kCalls, "NearestDistance", {&origin, &direction, &distance}));
        }
    };

    // Directions are normalized, so distances are along the ray whatever the
    // direction's length; directions of length 0.00001 or less hit nothing.
    TEST_F(PhysicsApiTest, RaysMeasureAlongTheNormalizedDirection)
    {
        Box("Wall", Vector3f(0, 0, 4.5f), Vector3f(4, 4, 1));
        struct Case
        {
            Vector3f direction;
            float distance;
            float nearest; // -1: no hit
        };
        for (const Case& c : {Case{Vector3f(0, 0, 2), 5.0f, 4.0f}, Case{Vector3f(0, 0, 1e-4f), 5.0f, 4.0f},
                 Case{Vector3f(0, 0, 2), 3.5f, -1.0f}, Case{Vector3f(0, 0, 0), 5.0f, -1.0f},
                 Case{Vector3f(0, 0, 1e-5f), 5.0f, -1.0f}, Case{Vector3f(0, 0, -1), 5.0f, -1.0f}})
        {
            EXPECT_FLOAT_EQ(Nearest(Vector3f(0, 0, 0), c.direction, c.distance), c.nearest) << c.direction.z;
            float distance = c.distance;
            Vector3f origin(0, 0, 0), direction = c.direction;
            EXPECT_EQ(Unbox<bool>(Call(kCalls, "Test", {&origin, &direction, &distance})), c.nearest >= 0.0f);
        }
        EXPECT_EQ(Hits(Vector3f(0, 0, 0), Vector3f(0, 0, 0)), "");
    }

    // RaycastAll lists every collider on the ray, nearest first, each with its
    // own collider reference; each call hands out a new array and a miss an
    // empty one, as does an overlap that finds nothing.
    TEST_F(PhysicsApiTest, RaycastAllListsHitsByDistanceInFreshArrays)
    {
        Box("Far", Vector3f(0, 0, 9.5f), Vector3f(1, 1, 1));
        Box("Near", Vector3f(0, 0, 2.5f), Vector3f(1, 1, 1));
        Box("Aside", Vector3f(5, 0, 5), Vector3f(1, 1, 1));
        EXPECT_EQ(Hits(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), "Near@2,Far@9");
        EXPECT_EQ(Hits(Vector3f(0, 0, 0), Vector3f(0, 0, 1), 5.0f), "Near@2");
        Vector3f origin(0, 0, 0), direction(0, 0, 1);
        EXPECT_EQ(CallText(kCalls, "Arrays", {&origin, &direction}), "distinct 2 0 0");
    }

    // The collider members scripts use, and a destroyed collider leaving the
    // scene at once.
    TEST_F(PhysicsApiTest, ColliderMembersReachTheNativeCollider)
    {
        MonoObject* box = Box("Member", Vector3f(0, 0, 3), Vector3f(2, 2, 2));
        BoxCollider* native = Native<BoxCollider>(box);
        ASSERT_NE(native, nullptr);
        ASSERT_NE(native->GetShape(), nullptr);
        EXPECT_FLOAT_EQ(native->GetShape()->getDimensions().x, 1.0f);
        EXPECT_EQ(CallText(kCalls, "Members", {box}), "1 2 True True none");
        EXPECT_EQ(native->GetCenter(), Vector3f(0, 0, 1));
        EXPECT_TRUE(native->GetIsTrigger());
        EXPECT_EQ(Hits(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), "Member@3");

        Call(kCalls, "Destroy", {box});
        EXPECT_EQ(Hits(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), "");
    }

    // A collider's own queries: world bounds (centre 5, extents 1), the point
    // of them nearest the origin (z = 4), a ray against this collider alone
    // (the nearer box is not seen) that names the very object it was asked
    // of, and a distance short of it; a ray collider's members.
    TEST_F(PhysicsApiTest, ColliderQueriesAndRayColliderMembers)
    {
        EXPECT_EQ(CallText(kCalls, "ColliderQueries"), "5 1 4 True 4 True False True 3 1");
    }

    // A null collider on either side raises NullReferenceException; layers out
    // of range are refused with the message and leave the matrix unchanged.
    TEST_F(PhysicsApiTest, RefusalsReachScripts)
    {
        MonoObject* box = Box("Lonely", Vector3f(0, 0, 0), Vector3f(1, 1, 1));
        EXPECT_EQ(CallText(kCalls, "IgnoreWithNull", {box}), "NullReferenceException:  | NullReferenceException: ");

        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "LayerRefusal"), "False False");
        EXPECT_TRUE(log.Contains("layer numbers must be between 0 and 31")) << log.Text();
    }

    // The managed hit record has the native record's layout: 48 bytes, the
    // distance at 28, the collider reference at 40.
    TEST_F(PhysicsApiTest, ManagedHitRecordMatchesTheNativeLayout)
    {
        MonoClass* hit = GetMonoManager().FindClass("RaycastHit", "NuvraEngine");
        ASSERT_NE(hit, nullptr);
        uint32_t alignment = 0;
        EXPECT_EQ(static_cast<size_t>(mono_class_value_size(hit, &alignment)), sizeof(RaycastHit));
        const int header = static_cast<int>(sizeof(MonoObject));
        auto offset = [&](const char* field)
        {
            MonoClassField* f = mono_class_get_field_from_name(hit, field);
            return f != nullptr ? static_cast<int>(mono_field_get_offset(f)) - header : -1;
        };
        EXPECT_EQ(offset("m_Point"), static_cast<int>(offsetof(RaycastHit, point)));
        EXPECT_EQ(offset("m_Normal"), static_cast<int>(offsetof(RaycastHit, normal)));
        EXPECT_EQ(offset("m_FaceID"), static_cast<int>(offsetof(RaycastHit, faceID)));
        EXPECT_EQ(offset("m_Distance"), static_cast<int>(offsetof(RaycastHit, distance)));
        EXPECT_EQ(offset("m_UV"), static_cast<int>(offsetof(RaycastHit, barycentricCoordinate)));
        EXPECT_EQ(offset("m_Collider"), static_cast<int>(offsetof(RaycastHit, collider)));

        // The wheel's ground hit, against the mirror its call fills.
        using PhysicsBindingSupport::ManagedWheelHit;
        MonoClass* wheelHit = GetMonoManager().FindClass("WheelHit", "NuvraEngine");
        ASSERT_NE(wheelHit, nullptr);
        EXPECT_EQ(static_cast<size_t>(mono_class_value_size(wheelHit, &alignment)), sizeof(ManagedWheelHit));
        auto wheelOffset = [&](const char* field)
        {
            MonoClassField* f = mono_class_get_field_from_name(wheelHit, field);
            return f != nullptr ? static_cast<int>(mono_field_get_offset(f)) - header : -1;
        };
        EXPECT_EQ(wheelOffset("m_Point"), static_cast<int>(offsetof(ManagedWheelHit, point)));
        EXPECT_EQ(wheelOffset("m_SidewaysDir"), static_cast<int>(offsetof(ManagedWheelHit, sidewaysDir)));
        EXPECT_EQ(wheelOffset("m_Force"), static_cast<int>(offsetof(ManagedWheelHit, force)));
        EXPECT_EQ(wheelOffset("m_SidewaysSlip"), static_cast<int>(offsetof(ManagedWheelHit, sidewaysSlip)));
        EXPECT_EQ(wheelOffset("m_Collider"), static_cast<int>(offsetof(ManagedWheelHit, collider)));
    }

    // Every registered call of the physics classes is an extern of the engine
    // assembly, so none is left behind when a managed member is renamed.
    TEST_F(PhysicsApiTest, EveryRegisteredPhysicsCallHasAManagedExtern)
    {
        std::string unbound;
        int checked = 0;
        for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        {
            const std::string name = entry.name;
            const size_t separator = name.find("::");
            const std::string className = name.substr(0, separator);
            static const char* const kClasses[] = {"NuvraEngine.Physics", "NuvraEngine.Collider",
                "NuvraEngine.BoxCollider", "NuvraEngine.CapsuleCollider", "NuvraEngine.RaycastCollider", "NuvraEngine.SphereCollider", "NuvraEngine.Rigidbody",
                "NuvraEngine.ConstantForce", "NuvraEngine.PhysicMaterial", "NuvraEngine.Joint", "NuvraEngine.HingeJoint", "NuvraEngine.SpringJoint", "NuvraEngine.CharacterJoint", "NuvraEngine.CharacterController",
                "NuvraEngine.MeshCollider", "NuvraEngine.WheelCollider", "NuvraEngine.RaycastHit",
                "NuvraEngine.ConfigurableJoint"};
            if (std::find(std::begin(kClasses), std::end(kClasses), className) == std::end(kClasses))
                continue;
            ++checked;
            MonoClass* klass = GetMonoManager().FindClass(className.substr(12).c_str(), "NuvraEngine");
            MonoMethod* method = klass != nullptr
                                     ? mono_class_get_method_from_name(klass, name.substr(separator + 2).c_str(), -1)
                                     : nullptr;
            uint32_t flags = 0;
            if (method != nullptr)
                mono_method_get_flags(method, &flags);
            if ((flags & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL) == 0)
                unbound += name + "\n";
        }
        EXPECT_GT(checked, 0);
        EXPECT_EQ(unbound, "");
    }
} // namespace PhysicsApiTestsDetail

namespace PhysicsApiTestsDetail
{
    // A body made and pushed by a script moves in the step and reads back
    // through its members; gravity acts on it too.
    TEST_F(PhysicsApiTest, BodiesMadeByScriptsMoveInTheStep)
    {
        Vector3f at(0, 50, 0), velocity(1, 0, 0), impulse(0, 4, 0);
        float mass = 2.0f;
        MonoObject* body = Call(kCalls, "MakeBody", {Managed("Pushed"), &at, &mass, &velocity});
        ASSERT_NE(Native<Rigidbody>(body), nullptr);
        Call(kCalls, "Push", {body, &impulse});
        EXPECT_EQ(CallText(kCalls, "BodyState", {body}), "2 1 2 0 Interpolate False");
        GetTimeManager().SetFixedDeltaTime(0.02f);
        GetPhysicsManager().Simulate();
        // One step of 0.02 s: v.y = 2 - 9.81 * 0.02, x = 0.02.
        EXPECT_EQ(CallText(kCalls, "BodyState", {body}), "2 1 1.804 0.02 Interpolate False");
        Call(kCalls, "Destroy", {body});
    }

    // Point velocities add the turn about the centre of mass to the body's
    // velocity; a push off the centre sets the body turning the push's way.
    TEST_F(PhysicsApiTest, PointVelocitiesAndOffCentrePushes)
    {
        Vector3f at(0, 80, 80), velocity(0, 0, 0);
        float mass = 2.0f;
        MonoObject* body = Call(kCalls, "MakeBody", {Managed("Spun"), &at, &mass, &velocity});
        ASSERT_NE(Native<Rigidbody>(body), nullptr);
        EXPECT_EQ(CallText(kCalls, "PointVelocities", {body}), "1 2 -1 0");
        GetTimeManager().SetFixedDeltaTime(0.02f);
        GetPhysicsManager().Simulate();
        EXPECT_GT(Native<Rigidbody>(body)->GetAngularVelocity().z, 2.0f);
        EXPECT_GT(Native<Rigidbody>(body)->GetVelocity().y, 0.3f);
        Call(kCalls, "Destroy", {body});
    }

    // Materials from scripts: the setters' repairs with their messages, the
    // scripts' combine numbering, and one instance per collider.
    TEST_F(PhysicsApiTest, MaterialsFromScripts)
    {
        LogCapture log;
        EXPECT_EQ(CallText(kCalls, "MaterialSetters", {Managed("Cork")}), "Cork 0 1 Multiply");
        EXPECT_TRUE(log.Contains("Physics material Cork cannot have dynamicFriction = -1.000000")) << log.Text();
        EXPECT_TRUE(log.Contains("Physics material Cork cannot have bounciness = 1.500000")) << log.Text();

        MonoObject* shared = Box("Shared", Vector3f(0, 0, 20), Vector3f(1, 1, 1));
        MonoObject* bare = Box("Bare", Vector3f(3, 0, 20), Vector3f(1, 1, 1));
        EXPECT_EQ(CallText(kCalls, "Instancing", {shared, bare}),
            "Felt (Instance) True True Felt Default (Instance) True");
        BoxCollider* native = Native<BoxCollider>(shared);
        ASSERT_NE(native->GetShape(), nullptr);
        EXPECT_EQ(native->GetShape()->getMaterial(), native->GetMaterial()->GetMaterialIndex());
        EXPECT_NE(native->GetShape()->getMaterial(), 0);
        Call(kCalls, "Destroy", {shared});
        Call(kCalls, "Destroy", {bare});
    }

    // A hinge made by a script: its members reach the native joint, the
    // body swings down to the stop the script set, a motor from the script
    // drives it at its rate, and a break force set from the script breaks
    // it in the next step, destroying the component.
    TEST_F(PhysicsApiTest, JointsFromScripts)
    {
        Vector3f at(0, 30, 40);
        MonoObject* hinge = Call(kCalls, "MakeHinge", {Managed("Gate"), &at});
        ASSERT_NE(Native<HingeJoint>(hinge), nullptr);
        ASSERT_NE(Native<HingeJoint>(hinge)->GetKitJoint(), nullptr);
        GetTimeManager().SetFixedDeltaTime(0.02f);
        for (int i = 0; i < 100; ++i)
            GetPhysicsManager().Simulate();
        EXPECT_EQ(CallText(kCalls, "HingeState", {hinge}), "20 20 True True Infinity");
        // A motor set by the script drives the freed hinge at its rate.
        Call(kCalls, "Drive", {hinge});
        for (int i = 0; i < 30; ++i)
            GetPhysicsManager().Simulate();
        EXPECT_EQ(CallText(kCalls, "Rate", {hinge}), "90 90 True");
        Call(kCalls, "Weaken", {hinge});
        GetPhysicsManager().Simulate();
        MonoObject* gone = Call(kCalls, "Gone", {hinge});
        ASSERT_NE(gone, nullptr);
        EXPECT_TRUE(*static_cast<bool*>(mono_object_unbox(gone)));
    }

    // A body's settings from a script: freezing rotation sets and clears the
    // rotation bits, collision detection and cone friction answer true until
    // cleared, the solver and sleep settings read back, a zero inertia tensor
    // is refused with its message, the bounds' nearest point, the mass of a
    // unit box at density 3, and an explosion 2 behind it pushing it at
    // 100 / 3 per second squared along z (0.02 s: 0.667).
    TEST_F(PhysicsApiTest, BodySettingsFromScripts)
    {
        LogCapture log;
        Vector3f at(0, 80, 40);
        MonoObject* body = Call(kCalls, "MakeBoxBody", {Managed("Settings"), &at});
        ASSERT_NE(Native<Rigidbody>(body), nullptr);
        EXPECT_EQ(CallText(kCalls, "BodyMembers", {body}),
            "True 112 0 True True False False 12 0.25 0.5 20 3 0.707 80 40.5 3");
        EXPECT_TRUE(log.Contains("Inertia tensor must be larger then zero in all coordinates.")) << log.Text();
        GetTimeManager().SetFixedDeltaTime(0.02f);
        GetPhysicsManager().Simulate();
        EXPECT_EQ(CallText(kCalls, "VelocityZ", {body}), "0.667");
    }

    // A character joint from a script: reset limits (-20, 70, 40, 0) and drive
    // (spring 50, force 20), then what the script sets.
    TEST_F(PhysicsApiTest, CharacterJointsFromScripts)
    {
        Vector3f at(0, 120, 40);
        EXPECT_EQ(CallText(kCalls, "CharacterMembers", {Managed("Limb"), &at}), "-20 70 40 0 50 20 | 30 1");
    }

    // A hinge's spring from a script turns its body to the target angle.
    TEST_F(PhysicsApiTest, HingeSpringsFromScripts)
    {
        Vector3f at(0, 100, 40);
        MonoObject* hinge = Call(kCalls, "MakeSprungHinge", {Managed("Sprung"), &at});
        ASSERT_NE(Native<HingeJoint>(hinge), nullptr);
        ASSERT_NE(Native<HingeJoint>(hinge)->GetKitJoint(), nullptr);
        GetTimeManager().SetFixedDeltaTime(0.02f);
        for (int i = 0; i < 300; ++i)
            GetPhysicsManager().Simulate();
        EXPECT_EQ(CallText(kCalls, "SprungHingeState", {hinge}), "True 50 10 45 45");
    }

    // A spring joint from a script: reset values on adding it, members set
    // and read back, and the body hanging past the range by its weight over
    // the spring (2 x 9.81 / 100 below 1).
    TEST_F(PhysicsApiTest, SpringJointsFromScripts)
    {
        LogCapture log;
        Vector3f at(0, 60, 40);
        MonoObject* joint = Call(kCalls, "MakeSpring", {Managed("Hung"), &at});
        ASSERT_NE(Native<SpringJoint>(joint), nullptr);
        EXPECT_TRUE(log.Contains("spring defaults 0 0.5 2 0.2")) << log.Text();
        ASSERT_NE(Native<SpringJoint>(joint)->GetKitJoint(), nullptr);
        GetTimeManager().SetFixedDeltaTime(0.02f);
        for (int i = 0; i < 250; ++i)
            GetPhysicsManager().Simulate();
        EXPECT_EQ(CallText(kCalls, "SpringState", {joint}), "100 20 0.25 1 58.80");
    }

    // A sphere's members from a script move its shape: radius 2 centred one
    // unit up is hit 10 - 1 - 2 units below a point 10 above the object.
    TEST_F(PhysicsApiTest, SphereMembersMoveTheShape)
    {
        Vector3f at(50, 0, 60);
        EXPECT_EQ(CallText(kCalls, "SphereMembers", {&at}), "2 1 True 7");
    }

    // Radius 0.5, travel 0.2, the spring, the forward curve's stiffness and
    // the sideways curve's reset asymptote read back; mass 0 is stored as
    // 0.00001; steering 90 reads 90; motor and brake live in the wheel; in
    // the air it is not grounded and the hit keeps its force 7. A wheel
    // without a body keeps no command; a destroyed one raises.
    TEST_F(PhysicsApiTest, WheelMembersReachTheWheel)
    {
        Vector3f at(300, 500, 0);
        LogCapture console;
        EXPECT_EQ(CallText(kCalls, "WheelMembers", {&at}),
            "0.5 0.2 3000/50 20000*0.5 2 0.00001 90 12 3 False False 7 0 | 0 False | NullReferenceException");
        EXPECT_TRUE(console.Contains("WheelCollider requires an attached Rigidbody to function.")) << console.Text();
    }

    TEST_F(PhysicsApiTest, SegmentsAndSphereSweepsFromScripts)
    {
        Vector3f at(600, 0, 0);
        EXPECT_EQ(CallText(kCalls, "SegmentsAndSpheres", {&at}), "False True False True 3.5 True 3 False 1 True");
    }

    // A configurable joint added by a script: its reset values, each kind of
    // member written and read back, the target rotation kept unnormalised,
    // the switches stored, and the drive written whole: the new record's
    // force limit 0 replaces the reset's largest float.
    TEST_F(PhysicsApiTest, ConfigurableJointMembersReachTheJoint)
    {
        Vector3f at(500, 50, 0);
        EXPECT_EQ(CallText(kCalls, "ConfigurableJointMembers", {&at}),
            "Free Free 0.1 5 TwistAndSwing | Limited Locked 0.5 -30 Slerp 7 0,0,2 0,0,0,2 PointMinimumDistance "
            "True True True | False");
    }

    // The ray meets the patch at (0.5, 0.5) of its (0, 0), (0, 2), (2, 0)
    // corners: barycentric 0.25 of each far corner, texture (0.25, 0.25).
    TEST_F(PhysicsApiTest, MeshColliderMembersAndTextureCoordinates)
    {
        // Mesh colliders read their meshes through the rendering side.
        RenderingServices* previous = GetRenderingServices();
        SetRenderingServices(&GetGraphicsRenderingServices());
        Vector3f at(400, 0, 0);
        EXPECT_EQ(CallText(kCalls, "MeshColliderMembers", {&at}),
            "Patch True 5 0.25,0.25 0.25,0.25 True True True False BoxCollider 0,0");
        SetRenderingServices(previous);
    }
}

namespace PhysicsApiTestsDetail
{
    constexpr const char* kControllerCalls = "ControllerCalls";

    // A walker added by a script, without bounds to fit, has radius 0.5 and
    // height 2. It falls 0.12 onto the floor (0.2 less the 0.08 skin), steps
    // up the 0.2 step, walks off it and stops at the wall with its skin and
    // radius before the face (7.5 - 0.58), touching the wall and the floor;
    // each touched collider is reported to the script. Velocities are the
    // displacement made (no frame time here).
    TEST_F(PhysicsApiTest, ControllersWalkStepAndStopAtWalls)
    {
        float x0 = 200;
        EXPECT_EQ(CallText(kControllerCalls, "Walk", {&x0}),
            "200 1.2 0 False | 200 1.08 4 True | 202 1.28 4 True | 206.92 1.08 5 True 0 | Floor,Step,Wall");
    }

    // A 30 degree ramp is walked up; a 60 degree one, steeper than the 45
    // degree limit, is a wall.
    TEST_F(PhysicsApiTest, ControllersClimbOnlyWalkableSlopes)
    {
        float x0 = 300, gentle = 30, steep = 60;
        EXPECT_GT(std::stof(CallText(kControllerCalls, "Ramp", {&x0, &gentle})), 2.0f);
        EXPECT_EQ(CallText(kControllerCalls, "Ramp", {&x0, &steep}), "1.08");
    }

    // SimpleMove: gravity builds the fall speed, which landing clears; in the
    // air the last grounded horizontal speed carries on whatever is asked.
    // A trigger request is refused, a
    // disabled controller does not move, and a hit handler that disables the
    // controller ends the move before its flags are stored.
    TEST_F(PhysicsApiTest, ControllerMovesFallsAndRefusals)
    {
        Vector3f ground(400, -0.5f, 0), start(400, 1.2f, 0);
        MonoObject* floor = Call(kControllerCalls, "Floor", {&ground});
        bool listen = true;
        MonoObject* walker = Call(kControllerCalls, "Make", {&start, &listen});
        CharacterController* native = Native<CharacterController>(walker);
        ASSERT_NE(native, nullptr);
        ASSERT_NE(native->GetController(), nullptr);
        EXPECT_EQ(native->GetShape()->userData, static_cast<void*>(static_cast<Collider*>(native)));

        const float dt = GetTimeManager().GetDeltaTime();
        const float inverse = dt > 1e-5f ? 1.0f / dt : 1.0f;
        Vector3f run(3, 0, 0);
        const bool grounded = Unbox<bool>(Call(kControllerCalls, "SimpleMove", {walker, &run}));
        if (dt > 1e-5f)
        {
            // The first call starts with no flags: it moves only down.
            EXPECT_FALSE(grounded);
            EXPECT_FLOAT_EQ(native->GetFallSpeed(), -9.81f * dt);
            EXPECT_FLOAT_EQ(native->GetGameObject().GetTransformComponent()->GetPosition().x, 400.0f);
        }
        // Land, then SimpleMove from the ground takes the asked speed.
        Vector3f down(0, -1, 0);
        EXPECT_EQ(Unbox<int>(Call(kControllerCalls, "Move", {walker, &down})), 4);
        EXPECT_FLOAT_EQ(native->GetFallSpeed(), 0.0f);

        // Up in the air, a move that touches nothing reports no flags; the
        // velocity is the displacement over the frame time.
        for (int i = 0; i < 2; ++i)
        {
            Vector3f up(0, 2, 0);
            Call(kControllerCalls, "Move", {walker, &up});
        }
        EXPECT_EQ(Unbox<int>(Call(kControllerCalls, "Move", {walker, &down})), 0);
        EXPECT_EQ(CallText(kControllerCalls, "Read", {walker}), "400 4.08 0 False");
        EXPECT_NEAR(native->GetVelocity().y, -inverse, 1e-3f * inverse);

        {
            LogCapture log;
            Call(kControllerCalls, "MakeTrigger", {walker});
            EXPECT_TRUE(log.Contains("A Character Controller cannot be a trigger.")) << log.Text();
            EXPECT_FALSE(native->GetIsTrigger());
        }

        // A handler that disables the controller ends the move at once.
        bool disable = true;
        Call(kControllerCalls, "Hits", {&disable});
        Vector3f fall(0, -10, 0);
        const int count = Unbox<int>(Call(kControllerCalls, "HitCount"));
        EXPECT_EQ(Unbox<int>(Call(kControllerCalls, "Move", {walker, &fall})), 4);
        EXPECT_EQ(Unbox<int>(Call(kControllerCalls, "HitCount")), count + 1);
        EXPECT_EQ(native->GetController(), nullptr);
        EXPECT_EQ(native->GetCollisionFlags(), 0);
        // Without a controller a move does nothing and answers 0.
        EXPECT_EQ(Unbox<int>(Call(kControllerCalls, "Move", {walker, &fall})), 0);
        EXPECT_EQ(CallText(kControllerCalls, "Read", {walker}), "400 4.08 0 False");

        Call(kCalls, "Destroy", {floor});
        Call(kCalls, "Destroy", {walker});
    }
}
