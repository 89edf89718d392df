// The Transform API as scripts use it, inside the real managed runtime: the
// native tests build hierarchies, call the managed members through the
// TransformCalls script class and check the engine's state and the values
// scripts get back (pose, movement, rotation, look-at, conversions,
// re-parenting, sibling order, path look-up, child enumeration, errors).
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace TransformTestsDetail
{
    // Enough for single-precision pose arithmetic near 1; the Euler angle checks, which work in
    // degrees, pass a wider one.
    constexpr float kTolerance = 1e-5f;

    // Result of one managed call. The value may be used only when exception is empty; a null value
    // alone does not tell a failure from a method that returned null or nothing.
    struct Outcome
    {
        MonoObject* value = nullptr;
        std::string exception; // "Namespace.Class: message", empty when none
    };

    // Builds the text that the error tests compare whole. With a message it reads
    // "NuvraEngine.NuvraException: Transform child out of bounds"; without one it ends at the
    // colon, as in "System.NullReferenceException:".
    std::string DescribeException(MonoObject* exception)
    {
        MonoClass* klass = mono_object_get_class(exception);
        std::string text = std::string(mono_class_get_namespace(klass)) + "." + mono_class_get_name(klass) + ":";
        // The property is looked up on the base exception class, so the same look-up serves every
        // exception type.
        MonoProperty* messageProperty = mono_class_get_property_from_name(mono_get_exception_class(), "Message");
        // The getter is managed code and may raise as well; such a message counts as empty instead
        // of being read.
        MonoObject* inner = nullptr;
        MonoObject* message = mono_property_get_value(messageProperty, exception, nullptr, &inner);
        const std::string messageText =
            message != nullptr && inner == nullptr ? ManagedStringToUTF8(reinterpret_cast<MonoString*>(message)) : "";
        // The space is added only with a message, so the empty case has no trailing blank.
        if (!messageText.empty())
            text += " " + messageText;
        return text;
    }

    // Calls the static method of NuvraTests.TransformCalls with the
    // arguments (references as objects, value types by address).
    Outcome Invoke(const char* method, std::vector<void*> arguments)
    {
        Outcome outcome;
        MonoClass* calls = GetMonoManager().FindClass("TransformCalls", "NuvraTests");
        // Mono finds the method by name and argument count alone, not by argument types. Script
        // methods called from here therefore need a name and count that are unique within the
        // class.
        MonoMethod* target = calls != nullptr
            ? mono_class_get_method_from_name(calls, method, static_cast<int>(arguments.size()))
            : nullptr;
        // A misspelt name or wrong argument count is reported here by name. The failure is not
        // fatal, so the caller goes on with a null value and an empty exception.
        if (target == nullptr)
        {
            ADD_FAILURE() << "no TransformCalls." << method;
            return outcome;
        }
        MonoObject* exception = nullptr;
        // The instance is null because the methods are static. A returned value type comes back
        // boxed, a reference type as the object itself.
        outcome.value = mono_runtime_invoke(target, nullptr, arguments.data(), &exception);
        if (exception != nullptr)
            outcome.exception = DescribeException(exception);
        return outcome;
    }

    // The same, failing the test on an exception.
    MonoObject* Call(const char* method, std::vector<void*> arguments)
    {
        // The check below does not end the test, so a caller still receives the value and has to
        // cope with null; Unbox does.
        Outcome outcome = Invoke(method, std::move(arguments));
        EXPECT_EQ(outcome.exception, "") << method;
        return outcome.value;
    }

    // Copies the value out of its box. The type is not checked against the managed one, so T must
    // have the same size and layout: MonoBoolean for a managed bool, Vector3f for a vector of
    // three floats.
    template<class T>
    T Unbox(MonoObject* boxed)
    {
        // Null arrives here after an exception or a failed look-up. A zero value lets the test
        // carry on to its other checks instead of crashing the whole run.
        if (boxed == nullptr)
        {
            ADD_FAILURE() << "no result";
            return T {};
        }
        // The pointer leads into the managed object, so the value is copied at once and the box is
        // not needed afterwards.
        return *static_cast<T*>(mono_object_unbox(boxed));
    }

    // Invoke, exception check and unboxing in one step, for methods that return a value type.
    template<class T>
    T CallValue(const char* method, std::vector<void*> arguments)
    {
        return Unbox<T>(Call(method, std::move(arguments)));
    }

    // Wrap and Native are the two directions between an engine transform and its script object.
    // Native casts without a check, so it may only be given the wrapper of a Transform.
    MonoObject* Wrap(Transform* transform) { return GetOrCreateManagedObject(transform); }
    Transform* Native(MonoObject* wrapper) { return static_cast<Transform*>(ScriptingObjectToObject(wrapper)); }

    // Compares each component on its own, so a failure shows which axis is off; the label tells
    // which of a test's many checks it was.
    void ExpectNear(const Vector3f& actual, const Vector3f& expected, const char* what, float tolerance = kTolerance)
    {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
        EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
    }

    // Rotations compare as rotations: q and -q are the same one.
    void ExpectSameRotation(const Quaternionf& actual, const Quaternionf& expected, const char* what)
    {
        // For unit quaternions the dot product is the cosine of half the angle between them, and
        // its sign is dropped. The measure is coarse near 1: a tolerance of 1e-5 still accepts
        // rotations about half a degree apart.
        EXPECT_NEAR(std::fabs(Dot(actual, expected)), 1.0f, kTolerance) << what;
    }

    // Fixture for the tests below: it needs the managed runtime running, builds nodes through Node
    // and removes them again after each test.
    class TransformBindingsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Stops the test before its body when the runtime did not start, since each call would
            // need it.
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests();
        }

        void TearDown() override
        {
            // GoogleTest runs TearDown even after a fatal failure in SetUp, so the failed start
            // has to be handled here too.
            if (MonoTestRuntime::StartFailed())
                return;
            // Looking each root up by instance ID, not by pointer, copes with a test that has
            // already destroyed one: the look-up then finds nothing and the entry is skipped.
            for (int id : m_Roots)
                if (Object* root = InstanceIDToObjectLocked(id))
                    DestroyObjectChecked(root);
        }

        // A game object with a Transform at localPosition below parent (a
        // root when null), activated.
        Transform* Node(const char* name, Transform* parent = nullptr, Vector3f localPosition = Vector3f::zero())
        {
            // Only roots are recorded, because children are destroyed together with their root. A
            // test that later turns a child into a root must add it to m_Roots itself.
            Transform* transform = SceneBuilding::NewTransform(name);
            if (parent != nullptr)
                transform->SetParent(parent, kLocalPositionStays);
            else
                m_Roots.push_back(transform->GetGameObject().GetInstanceID());
            // Set after parenting, so the position is always relative to the final parent.
            transform->SetLocalPosition(localPosition);
            return transform;
        }

        // Instance IDs of the game objects that TearDown destroys.
        std::vector<int> m_Roots;
    };
}

using TransformTestsDetail::TransformBindingsTest;

// World position, rotation and scale are computed through the parent; the
// local values are what the engine stores.
TEST_F(TransformBindingsTest, WorldPoseGoesThroughTheParent)
{
    using namespace TransformTestsDetail;
    // The parent moves, turns and scales at once, so leaving out any of the three steps, or mixing
    // up their order, changes the child's world position.
    Transform* parent = Node("Parent", nullptr, Vector3f(1, 2, 3));
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.5707964f));
    parent->SetLocalScale(Vector3f(2, 2, 2));
    Transform* child = Node("Child", parent, Vector3f(1, 0, 0));

    // Local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (1, 2, 3), giving
    // (1, 2, 1).
    ExpectNear(CallValue<Vector3f>("GetPosition", { Wrap(child) }), Vector3f(1, 2, 1), "world position");
    ExpectNear(CallValue<Vector3f>("GetLocalPosition", { Wrap(child) }), Vector3f(1, 0, 0), "local position");
    ExpectNear(CallValue<Vector3f>("GetLossyScale", { Wrap(child) }), Vector3f(2, 2, 2), "lossy scale");

    // The way back: less the parent's position this is (4, 0, 0), turned back (0, 0, 4), and
    // divided by the scale (0, 0, 2).
    Vector3f world(5, 2, 3);
    Call("SetPosition", { Wrap(child), &world });
    ExpectNear(child->GetLocalPosition(), Vector3f(0, 0, 2), "set world position");
    // The y axis is not affected by the parent's turn, so the step is only doubled: 2 + 2 = 4.
    Vector3f local(0, 1, 0);
    Call("SetLocalPosition", { Wrap(child), &local });
    ExpectNear(child->GetPosition(), Vector3f(1, 4, 3), "set local position");
    Vector3f scale(1, 3, 1);
    Call("SetLocalScale", { Wrap(child), &scale });
    ExpectNear(CallValue<Vector3f>("GetLocalScale", { Wrap(child) }), scale, "local scale");

    // For the world rotation to be the identity, the local one has to undo the parent's.
    Quaternionf worldRotation = Quaternionf::identity();
    Call("SetRotation", { Wrap(child), &worldRotation });
    ExpectSameRotation(child->GetLocalRotation(), Inverse(parent->GetLocalRotation()), "set world rotation");
    ExpectSameRotation(CallValue<Quaternionf>("GetRotation", { Wrap(child) }), Quaternionf::identity(), "world rotation");

    Matrix4x4f localToWorld = CallValue<Matrix4x4f>("GetLocalToWorld", { Wrap(child) });
    Matrix4x4f worldToLocal = CallValue<Matrix4x4f>("GetWorldToLocal", { Wrap(child) });
    // The engine's own matrix is the reference, taken after the last change to the child so that
    // both sides describe the same pose.
    const Matrix4x4f expected = child->GetLocalToWorldMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(localToWorld[i], expected[i]) << "element " << i;
    // The local origin maps to the matrix's translation, which ties the matrix to the point
    // conversion.
    ExpectNear(child->TransformPoint(Vector3f(0, 0, 0)), localToWorld.GetPosition(), "matrix translation");
    // A point sent out and back must return unchanged, which shows the second matrix to be the
    // inverse of the first without comparing its elements.
    const Vector3f back = worldToLocal.MultiplyPoint3(localToWorld.MultiplyPoint3(Vector3f(1, 2, 3)));
    ExpectNear(back, Vector3f(1, 2, 3), "inverse matrix");
}

// The local rotation set is divided by its length; a nearly zero one
// becomes the identity.
TEST_F(TransformBindingsTest, LocalRotationIsStoredNormalised)
{
    using namespace TransformTestsDetail;
    Transform* node = Node("Node");
    struct Case
    {
        Quaternionf given;
        Quaternionf stored;
    };
    // The last case has length 5, so 3 and 4 become 0.6 and 0.8. The first has no length to divide
    // by and gets the identity.
    const Case cases[] = {
        { Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 1) },
        { Quaternionf(0, 0, 0, 2), Quaternionf(0, 0, 0, 1) },
        { Quaternionf(0, 3, 0, 4), Quaternionf(0, 0.6f, 0, 0.8f) },
    };
    for (const Case& c : cases)
    {
        Quaternionf given = c.given;
        Call("SetLocalRotation", { Wrap(node), &given });
        // Components are compared directly and not through ExpectSameRotation, so a flipped sign
        // would fail as well.
        const Quaternionf stored = CallValue<Quaternionf>("GetLocalRotation", { Wrap(node) });
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(stored[i], c.stored[i]) << "component " << i << " of (" << c.given.x << ", " << c.given.y
                                                   << ", " << c.given.z << ", " << c.given.w << ")";
    }
}

// Euler angles in degrees and the direction vectors, read and written.
TEST_F(TransformBindingsTest, EulerAnglesAndDirections)
{
    using namespace TransformTestsDetail;
    // The node is a root, so its world and local Euler angles must agree.
    Transform* node = Node("Node");
    Vector3f euler(0, 90, 0);
    Call("SetEulerAngles", { Wrap(node), &euler });
    // Degrees: the conversions there and back may differ in the last bits.
    ExpectNear(CallValue<Vector3f>("GetEulerAngles", { Wrap(node) }), euler, "euler angles", 1e-3f);
    ExpectNear(CallValue<Vector3f>("GetLocalEulerAngles", { Wrap(node) }), euler, "local euler angles", 1e-3f);

    struct Case
    {
        // Index of the axis in the script helper: 0 is the local x axis, 1 is y and 2 is z.
        int which;
        Vector3f expected;
    };
    // A quarter turn about y: x goes to -z, z goes to x.
    for (const Case& c : { Case { 0, Vector3f(0, 0, -1) }, Case { 1, Vector3f(0, 1, 0) }, Case { 2, Vector3f(1, 0, 0) } })
    {
        int which = c.which;
        ExpectNear(CallValue<Vector3f>("GetDirection", { Wrap(node), &which }), c.expected, "direction");
    }

    Vector3f localEuler(30, 0, 0);
    Call("SetLocalEulerAngles", { Wrap(node), &localEuler });
    // The script passes degrees while the native function takes radians: 30 degrees are 0.5235988.
    ExpectSameRotation(node->GetLocalRotation(), EulerToQuaternion(Vector3f(0.5235988f, 0, 0)), "local euler set");

    // Setting a direction turns that axis onto it.
    for (int which : { 0, 1, 2 })
    {
        // Normalised because the direction read back has length 1; the components are about 0.707.
        // The rotation is not reset in between, so each axis starts from the pose the previous one
        // left.
        Vector3f target = Normalize(Vector3f(1, 1, 0));
        Call("SetDirection", { Wrap(node), &which, &target });
        ExpectNear(CallValue<Vector3f>("GetDirection", { Wrap(node), &which }), target, "direction set");
    }
}

// Translate along the world's axes or the transform's own (the default), or
// along another transform's axes (the world's when it is null).
TEST_F(TransformBindingsTest, TranslateInEachSpace)
{
    using namespace TransformTestsDetail;
    // Node and Other are turned about different axes, so a step along the wrong one's axes ends
    // somewhere else.
    Transform* node = Node("Node");
    Transform* other = Node("Other");
    other->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 1.5707964f)); // x -> y
    struct Case
    {
        const char* how;
        Vector3f expected;
    };
    // The node is turned a quarter about y, so its own x axis is world -z.
    const Case cases[] = {
        { "world", Vector3f(1, 0, 0) },
        { "self", Vector3f(0, 0, -1) },
        { "default", Vector3f(0, 0, -1) },
        { "xyz world", Vector3f(1, 0, 0) },
        { "relative", Vector3f(0, 1, 0) },
        { "relative null", Vector3f(1, 0, 0) },
    };
    // Each case takes the same step of 1 along x; only the axes it is measured along differ.
    for (const Case& c : cases)
    {
        // Back to the origin with the same turn each time, so the final position is the step
        // itself and does not add up over the cases.
        node->SetLocalTRS(Vector3f::zero(), AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.5707964f), Vector3f::one());
        Vector3f step(1, 0, 0);
        // The managed enum is passed by the address of an int holding its number.
        int world = 0, self = 1;
        float x = 1, y = 0, z = 0;
        // A std::string, so that the comparisons below compare text and not pointers.
        const std::string how = c.how;
        if (how == "world")
            Call("TranslateIn", { Wrap(node), &step, &world });
        else if (how == "self")
            Call("TranslateIn", { Wrap(node), &step, &self });
        else if (how == "default")
            Call("Translate", { Wrap(node), &step });
        else if (how == "xyz world")
            Call("TranslateXYZ", { Wrap(node), &x, &y, &z, &world });
        else if (how == "relative")
            Call("TranslateRelativeTo", { Wrap(node), &step, Wrap(other) });
        else
            Call("TranslateRelativeTo", { Wrap(node), &step, nullptr });
        ExpectNear(node->GetPosition(), c.expected, c.how);
    }
}

// Rotation by Euler angles and about an axis, in each space; a zero axis
// changes nothing; RotateAround also moves the position about the point.
TEST_F(TransformBindingsTest, RotateInEachSpace)
{
    using namespace TransformTestsDetail;
    Transform* node = Node("Node");
    // The starting turn must not share an axis with the one applied, or both orders would give the
    // same result and the spaces could not be told apart.
    const Quaternionf start = AxisAngleToQuaternion(Vector3f(1, 0, 0), 1.5707964f); // y -> z
    const Quaternionf quarterY = AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.5707964f);
    int world = 0, self = 1;
    struct Case
    {
        const char* what;
        Quaternionf expected;
    };
    // A turn in the own space goes on the right of the product, one in world space on the left.
    // With the first order x ends at y, with the second at -z.
    const Case cases[] = {
        { "euler self", start * quarterY },
        { "euler world", quarterY * start },
        { "axis self", start * quarterY },
        { "axis world", quarterY * start },
        { "zero axis", start },
    };
    for (const Case& c : cases)
    {
        // Every case starts from the same rotation, otherwise the turns would pile up.
        node->SetLocalRotation(start);
        Vector3f euler(0, 90, 0);
        Vector3f axis(0, 1, 0);
        Vector3f zero(0, 0, 0);
        float angle = 90;
        const std::string what = c.what;
        if (what == "euler self")
            Call("RotateEuler", { Wrap(node), &euler, &self });
        else if (what == "euler world")
            Call("RotateEuler", { Wrap(node), &euler, &world });
        else if (what == "axis self")
            Call("RotateAxis", { Wrap(node), &axis, &angle, &self });
        else if (what == "axis world")
            Call("RotateAxis", { Wrap(node), &axis, &angle, &world });
        else
            Call("RotateAxis", { Wrap(node), &zero, &angle, &self });
        ExpectSameRotation(node->GetLocalRotation(), c.expected, c.what);
    }

    // About a local axis: the turn is applied on the right.
    node->SetLocalRotation(start);
    Vector3f localY(0, 1, 0);
    // This call takes radians, unlike the angles in degrees given to RotateAxis and RotateAround.
    float radians = 1.5707964f;
    Call("RotateAroundLocal", { Wrap(node), &localY, &radians });
    ExpectSameRotation(node->GetLocalRotation(), start * quarterY, "about a local axis");

    // The offset from the point is (1, 0, 0); a quarter turn about y makes it (0, 0, -1), so the
    // node lands on (1, 0, -1).
    node->SetLocalTRS(Vector3f(2, 0, 0), Quaternionf::identity(), Vector3f::one());
    Vector3f point(1, 0, 0), up(0, 1, 0);
    float angle = 90;
    Call("RotateAround", { Wrap(node), &point, &up, &angle });
    ExpectNear(node->GetPosition(), Vector3f(1, 0, -1), "position about the point");
    ExpectSameRotation(node->GetLocalRotation(), quarterY, "rotation about the point");
}

// LookAt turns the forward axis to the target, also straight up; at its own
// position, or with a null target, the rotation stays.
TEST_F(TransformBindingsTest, LookAtTurnsForwardToTheTarget)
{
    using namespace TransformTestsDetail;
    // The node is away from the origin, so treating a target position as a direction would give a
    // different answer.
    Transform* node = Node("Node", nullptr, Vector3f(1, 1, 1));
    Transform* target = Node("Target", nullptr, Vector3f(1, 1, 5));
    int forward = 2;

    Vector3f ahead(4, 1, 1);
    Call("LookAtPoint", { Wrap(node), &ahead });
    ExpectNear(CallValue<Vector3f>("GetDirection", { Wrap(node), &forward }), Vector3f(1, 0, 0), "look at a point");

    // Straight above the node the view direction is parallel to the y axis, so the usual up vector
    // cannot fix the roll. Only the forward axis is checked.
    Vector3f above(1, 9, 1);
    Call("LookAtPoint", { Wrap(node), &above });
    ExpectNear(CallValue<Vector3f>("GetDirection", { Wrap(node), &forward }), Vector3f(0, 1, 0), "straight up");

    Call("LookAtTarget", { Wrap(node), Wrap(target) });
    ExpectNear(CallValue<Vector3f>("GetDirection", { Wrap(node), &forward }), Vector3f(0, 0, 1), "look at a transform");

    // The view direction is x and the given up is z. They are already perpendicular, so the up
    // axis must match exactly and not just lean that way.
    Vector3f side(5, 1, 1), tiltedUp(0, 0, 1);
    Call("LookAtPointUp", { Wrap(node), &side, &tiltedUp });
    int up = 1;
    ExpectNear(CallValue<Vector3f>("GetDirection", { Wrap(node), &up }), Vector3f(0, 0, 1), "up follows worldUp");

    // Compared with exact equality below, since a refused look-at must leave the stored rotation
    // untouched and not recompute it.
    const Quaternionf before = node->GetLocalRotation();
    // The node's own position gives a direction of length zero, which has no rotation.
    Vector3f own = node->GetPosition();
    Call("LookAtPoint", { Wrap(node), &own });
    Call("LookAtTarget", { Wrap(node), nullptr });
    EXPECT_EQ(node->GetLocalRotation(), before);
}

// Points, directions and vectors to world space and back; directions ignore
// scale, vectors do not, points also move.
TEST_F(TransformBindingsTest, ConversionsBetweenSpaces)
{
    using namespace TransformTestsDetail;
    // Parent offset, scale and the node's turn each show up in a different kind of conversion,
    // which is what separates the three results.
    Transform* parent = Node("Parent", nullptr, Vector3f(10, 0, 0));
    parent->SetLocalScale(Vector3f(2, 2, 2));
    Transform* node = Node("Node", parent, Vector3f(0, 1, 0));
    node->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 1, 0), 1.5707964f));
    struct Case
    {
        // Index of the conversion in the script helper: 0 for a point, 1 for a direction, 2 for a
        // vector.
        int kind;
        Vector3f local;
        Vector3f world;
    };
    // All turn x to -z. The direction stops there, the vector is doubled to -2, and the point also
    // gets the node's height of 1 doubled and the parent's 10.
    const Case cases[] = {
        { 0, Vector3f(1, 0, 0), Vector3f(10, 2, -2) },
        { 1, Vector3f(1, 0, 0), Vector3f(0, 0, -1) },
        { 2, Vector3f(1, 0, 0), Vector3f(0, 0, -2) },
    };
    for (const Case& c : cases)
    {
        int kind = c.kind;
        // Mono's one-byte type, matching what a managed bool argument is read as.
        MonoBoolean forward = 0, inverse = 1;
        Vector3f local = c.local, world = c.world;
        ExpectNear(CallValue<Vector3f>("Convert", { Wrap(node), &kind, &forward, &local }), c.world, "to world");
        ExpectNear(CallValue<Vector3f>("Convert", { Wrap(node), &kind, &inverse, &world }), c.local, "to local");
    }
    Vector3f v(1, 2, 3);
    EXPECT_TRUE(CallValue<MonoBoolean>("ConvertOverloadsAgree", { Wrap(node), &v }));
}

// Re-parenting keeps the world pose (property, SetParent(p, true)) or the
// local values (SetParent(p, false)); a parent inside the own subtree is
// ignored; null makes a root.
TEST_F(TransformBindingsTest, ReparentingKeepsWorldOrLocalValues)
{
    using namespace TransformTestsDetail;
    // The two parents lie on different axes, so world and local values differ after each move and
    // the wrong mode cannot pass.
    Transform* a = Node("A", nullptr, Vector3f(5, 0, 0));
    Transform* b = Node("B", nullptr, Vector3f(0, 3, 0));
    Transform* node = Node("Node", a, Vector3f(1, 0, 0));

    Call("SetParentProperty", { Wrap(node), Wrap(b) });
    EXPECT_EQ(node->GetParent(), b);
    ExpectNear(node->GetPosition(), Vector3f(6, 0, 0), "property keeps world");
    EXPECT_EQ(Native(Call("GetParent", { Wrap(node) })), b);

    MonoBoolean keepLocal = 0, keepWorld = 1;
    // Under B the node's local position had become (6, -3, 0) to hold its world place. Kept under
    // A, it puts the node at (11, -3, 0) in the world, which the next call then preserves.
    Call("SetParent", { Wrap(node), Wrap(a), &keepLocal });
    ExpectNear(node->GetLocalPosition(), Vector3f(6, -3, 0), "keep local values");
    Call("SetParent", { Wrap(node), Wrap(b), &keepWorld });
    ExpectNear(node->GetPosition(), Vector3f(11, -3, 0), "keep world values");

    // Either assignment would close the hierarchy into a loop; the second is the shortest one, a
    // node below itself.
    Transform* grandchild = Node("Grandchild", node);
    Call("SetParentProperty", { Wrap(node), Wrap(grandchild) });
    Call("SetParentProperty", { Wrap(node), Wrap(node) });
    EXPECT_EQ(node->GetParent(), b) << "own subtree refused";

    Call("SetParentProperty", { Wrap(node), nullptr });
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_EQ(Call("GetParent", { Wrap(node) }), nullptr);
    EXPECT_EQ(Native(Call("GetRoot", { Wrap(grandchild) })), node);
    EXPECT_EQ(Native(Call("GetRoot", { Wrap(node) })), node);
    // The node no longer goes away with B, so it is recorded as a root of its own; Grandchild goes
    // with it.
    m_Roots.push_back(node->GetGameObject().GetInstanceID());
}

// DetachChildren makes every child a root at its world position.
TEST_F(TransformBindingsTest, DetachChildrenKeepsWorldPositions)
{
    using namespace TransformTestsDetail;
    Transform* parent = Node("Parent", nullptr, Vector3f(0, 10, 0));
    // Local x runs from 1 to 3 and the parent adds 10 in y, so child i must end at (i + 1, 10, 0).
    std::vector<Transform*> children = { Node("C0", parent, Vector3f(1, 0, 0)), Node("C1", parent, Vector3f(2, 0, 0)),
        Node("C2", parent, Vector3f(3, 0, 0)) };
    Call("DetachChildren", { Wrap(parent) });
    EXPECT_EQ(parent->GetChildrenCount(), 0);
    for (size_t i = 0; i < children.size(); ++i)
    {
        EXPECT_EQ(children[i]->GetParent(), nullptr);
        ExpectNear(children[i]->GetPosition(), Vector3f(float(i + 1), 10, 0), "detached");
        // Detached children are no longer destroyed with the parent, so TearDown has to know them.
        m_Roots.push_back(children[i]->GetGameObject().GetInstanceID());
    }
}

// Sibling moves clamp the index; GetSiblingIndex of a root is 0 and moves
// of a root do nothing.
TEST_F(TransformBindingsTest, SiblingOrder)
{
    using namespace TransformTestsDetail;
    Transform* parent = Node("Parent");
    Transform* c0 = Node("C0", parent);
    Transform* c1 = Node("C1", parent);
    Transform* c2 = Node("C2", parent);
    // Joins the child names in sibling order, so one string comparison checks the whole order.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < parent->GetChildrenCount(); ++i)
            names += parent->GetChild(i)->GetName();
        return names;
    };
    // Below the range the index becomes 0, so C2 moves to the front.
    int index = -5;
    Call("SetSiblingIndex", { Wrap(c2), &index });
    EXPECT_EQ(order(), "C2C0C1");
    // 13 is far past the end with three children; C2 goes to the last place.
    index = parent->GetChildrenCount() + 10;
    Call("SetSiblingIndex", { Wrap(c2), &index });
    EXPECT_EQ(order(), "C0C1C2");
    Call("SetAsFirstSibling", { Wrap(c1) });
    EXPECT_EQ(order(), "C1C0C2");
    Call("SetAsLastSibling", { Wrap(c1) });
    EXPECT_EQ(order(), "C0C2C1");
    EXPECT_EQ(CallValue<int>("GetSiblingIndex", { Wrap(c2) }), 1);
    EXPECT_EQ(CallValue<int>("GetSiblingIndex", { Wrap(parent) }), 0);
    // A root has no siblings here to be ordered among; both moves must leave its index at 0.
    Call("SetAsLastSibling", { Wrap(parent) });
    index = 3;
    Call("SetSiblingIndex", { Wrap(parent), &index });
    EXPECT_EQ(CallValue<int>("GetSiblingIndex", { Wrap(parent) }), 0);
    // The assignment yields index itself, so its address is passed with the value 0 already in it.
    EXPECT_EQ(Native(Call("GetChild", { Wrap(parent), &(index = 0) })), c0);
}

// Children by index and by enumeration; an index outside the children and
// Current before the first step raise; children removed during a walk end it.
TEST_F(TransformBindingsTest, ChildrenByIndexAndEnumeration)
{
    using namespace TransformTestsDetail;
    Transform* parent = Node("Parent");
    std::vector<Transform*> children = { Node("C0", parent), Node("C1", parent), Node("C2", parent) };
    EXPECT_EQ(CallValue<int>("GetChildCount", { Wrap(parent) }), 3);

    MonoArray* walked = reinterpret_cast<MonoArray*>(Call("Children", { Wrap(parent) }));
    // These two must end the test on failure: the loop below reads the array at the index of every
    // expected child.
    ASSERT_NE(walked, nullptr);
    ASSERT_EQ(mono_array_length(walked), children.size());
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(Native(mono_array_get(walked, MonoObject*, i)), children[i]) << i;
    EXPECT_TRUE(CallValue<MonoBoolean>("ResetRestarts", { Wrap(parent) }));

    // The first index on each side of the valid range 0 to 2.
    for (int index : { -1, 3 })
        EXPECT_EQ(Invoke("GetChild", { Wrap(parent), &index }).exception,
            "NuvraEngine.NuvraException: Transform child out of bounds")
            << index;
    EXPECT_EQ(Invoke("CurrentBeforeMoveNext", { Wrap(parent) }).exception,
        "NuvraEngine.NuvraException: Transform child out of bounds");

    // The script takes the children away while it walks them, so the next step has to report the
    // end and not a child that left.
    EXPECT_FALSE(CallValue<MonoBoolean>("MoveNextAfterChildrenLeave", { Wrap(parent) }));
    // They are no longer below the parent and need their own entry for the clean-up.
    for (Transform* child : children)
        m_Roots.push_back(child->GetGameObject().GetInstanceID());
}

// Path look-up below a transform.
TEST_F(TransformBindingsTest, FindByPath)
{
    using namespace TransformTestsDetail;
    Transform* root = Node("Root");
    // Two children share a name on purpose: a plain look-up must give the first, while a longer
    // path may have to go on to the second.
    Transform* firstA = Node("A", root);
    Transform* secondA = Node("A", root);
    Transform* target = Node("B", secondA);
    Transform* other = Node("Other", root);
    // Together with its parent A this gives the first NUL path below something to hit: cut at the
    // NUL it would find A.
    Node("C", firstA);
    // The same three letters that precede the NUL in the second path below, 6 bytes in UTF-8.
    Node("\xc3\xa9\xc3\xa9\xc3\xa9", root);
    struct Case
    {
        Transform* from;
        const char* path;
        Transform* expected;
    };
    // An empty path names the start itself, and ".." above a root finds nothing. From B,
    // "../../Other" climbs through the second A to Root and then goes down to Other.
    const Case cases[] = {
        { root, "", root },
        { root, "A", firstA },
        { root, "A/B", target }, // the first "A" has no "B": the second is tried
        { root, "A/Missing", nullptr },
        { root, "..", nullptr },
        { root, "../A", nullptr },
        { target, "..", secondA },
        { target, "../../Other", other },
        { target, "/Root/A/B", target }, // from the roots of the scene
        { root, "/A", nullptr },         // "A" is no root
    };
    for (const Case& c : cases)
    {
        // Made anew for each case, as a managed string holding exactly the bytes of the path.
        MonoString* path = mono_string_new_len(mono_domain_get(), c.path, std::strlen(c.path));
        EXPECT_EQ(Native(Call("Find", { Wrap(c.from), path })), c.expected) << '"' << c.path << '"';
    }
    // A path with a NUL names nothing, also when the text before the NUL has
    // more UTF-8 bytes than the path has characters.
    for (const std::u16string& units : { std::u16string(u"A\0C", 3), std::u16string(u"\u00e9\u00e9\u00e9\0x", 5) })
    {
        // The length is given explicitly, because a string ended by its first NUL would lose the
        // part being tested. The second path has 5 characters, fewer than the 6 bytes before its
        // NUL, so comparing those two lengths would not reveal the cut.
        MonoString* nulPath = mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(units.data()),
            static_cast<int32_t>(units.size()));
        EXPECT_EQ(Call("Find", { Wrap(root), nulPath }), nullptr) << units.size();
    }
    // FindChild must resolve paths like Find, including going on to the second A.
    MonoString* path = mono_string_new(mono_domain_get(), "A/B");
    EXPECT_EQ(Native(Call("FindChild", { Wrap(root), path })), target);
}

// IsChildOf and the change flag.
TEST_F(TransformBindingsTest, IsChildOfAndHasChanged)
{
    using namespace TransformTestsDetail;
    Transform* parent = Node("Parent");
    Transform* child = Node("Child", parent);
    Transform* stranger = Node("Stranger");
    EXPECT_TRUE(CallValue<MonoBoolean>("IsChildOf", { Wrap(child), Wrap(parent) }));
    // A transform counts as a child of itself; the relation does not hold from parent to child.
    EXPECT_TRUE(CallValue<MonoBoolean>("IsChildOf", { Wrap(child), Wrap(child) }));
    EXPECT_FALSE(CallValue<MonoBoolean>("IsChildOf", { Wrap(parent), Wrap(child) }));
    EXPECT_FALSE(CallValue<MonoBoolean>("IsChildOf", { Wrap(child), Wrap(stranger) }));
    // A missing argument raises, unlike an unrelated transform, which just gives false.
    EXPECT_EQ(Invoke("IsChildOf", { Wrap(child), nullptr }).exception, "System.NullReferenceException:");

    // Cleared first, since a flag still set from building the hierarchy would make the last check
    // pass without any change.
    MonoBoolean clear = 0;
    Call("SetHasChanged", { Wrap(child), &clear });
    EXPECT_FALSE(CallValue<MonoBoolean>("GetHasChanged", { Wrap(child) }));
    // Only the parent moves. The child's local values stay the same, but its world pose changes,
    // and that has to set its flag too.
    parent->SetLocalPosition(Vector3f(0, 1, 0));
    EXPECT_TRUE(CallValue<MonoBoolean>("GetHasChanged", { Wrap(child) }));
}

// A transform whose engine object is gone raises NullReferenceException
// (empty message) from the bound calls; so does an argument that must exist.
TEST_F(TransformBindingsTest, DestroyedTransformRaisesNullReference)
{
    using namespace TransformTestsDetail;
    Transform* node = Node("Node");
    Transform* parent = Node("Parent");
    // The wrapper must be taken before the destruction, while there is still a native object to
    // wrap.
    MonoObject* stale = Wrap(node);
    // A strong handle keeps the wrapper from being collected while the test holds it only through
    // native pointers.
    const uint32_t keep = mono_gchandle_new(stale, false);
    DestroyObjectChecked(&node->GetGameObject());

    // These arguments are valid in themselves, so the destroyed transform is the only reason for a
    // call to raise.
    Vector3f v(1, 2, 3);
    int index = 0;
    MonoString* path = mono_string_new(mono_domain_get(), "x");
    // Covers reading, writing, look-up and movement on the destroyed transform. In the last entry
    // the transform called is alive and the destroyed one is the argument.
    const std::vector<std::pair<const char*, std::vector<void*>>> calls = {
        { "GetPosition", { stale } },
        { "SetPosition", { stale, &v } },
        { "GetChildCount", { stale } },
        { "GetChild", { stale, &index } },
        { "Find", { stale, path } },
        { "LookAtPoint", { stale, &v } },
        { "Translate", { stale, &v } },
        { "IsChildOf", { Wrap(parent), stale } },
    };
    for (const auto& [method, arguments] : calls)
        EXPECT_EQ(Invoke(method, arguments).exception, "System.NullReferenceException:") << method;
    // A handle holds its object until it is freed, so it is released once the last call is done.
    mono_gchandle_free(keep);
}

// Re-parenting while the parent is being deactivated is refused with an
// error and leaves the hierarchy as it was; DetachChildren then stops
// instead of trying the refused child for ever.
TEST_F(TransformBindingsTest, ReparentingDuringDeactivationIsRefused)
{
    using namespace TransformTestsDetail;
    // One script tries to move its own transform, the other detaches the parent's children; both
    // do so while being disabled.
    for (const char* script : { "ReparentOnDisable", "DetachSiblingsOnDisable" })
    {
        Transform* parent = Node("Parent");
        // Created inactive, so that the script instance is in place before the behaviour is first
        // enabled.
        Transform* child = SceneBuilding::NewTransform("Child", false);
        MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(child->GetGameObject());
        CreateScriptInstance(*behaviour, GetMonoManager().FindClass(script, "NuvraTests"));
        // Ends the test here if the script class could not be set up; without an instance nothing
        // would run on disable.
        ASSERT_NE(behaviour->GetInstance(), nullptr) << script;
        child->SetParent(parent, kLocalPositionStays);
        child->GetGameObject().Activate();
        // Shows that the behaviour is really enabled. Otherwise the deactivation would have
        // nothing to disable, and the script would never try its change.
        ASSERT_TRUE(behaviour->IsAddedToManager()) << script;

        // Started only now, so the message found must come from the deactivation and not from
        // building the nodes.
        LogCapture log;
        // For the detaching script, returning from this call at all is part of the check.
        parent->GetGameObject().Deactivate();
        EXPECT_TRUE(log.Contains("Cannot change GameObject hierarchy while activating or deactivating the parent."))
            << script << ": " << log.Text();
        EXPECT_EQ(child->GetParent(), parent) << script;
        // The parent's list is checked besides the child's link, so a half-done move would be
        // noticed from either side.
        EXPECT_EQ(parent->GetChildrenCount(), 1) << script;
    }
}
