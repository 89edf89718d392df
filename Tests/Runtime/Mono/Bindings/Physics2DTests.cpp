// The Physics2D class as scripts use it, inside the real managed runtime:
// null and empty answers, NonAlloc counts against the array length, the
// same wrapper from every query, the 3D-ray form, the settings, the managed
// hit record laid out as the native one, and every registered Physics2D call
// bound to a managed extern. The scripts are in Physics2DScripts.cs.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DSettings.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/attrdefs.h>

#include <algorithm>
#include <string>

// Runs script methods of the managed Physics2DCalls class inside the Mono runtime and compares the
// text they return with fixed strings. The fixture records the 2D physics classes, starts the
// runtime and creates the physics world and its settings manager if none is there yet. Query tests
// then place widgets through a script and ask about points and rays around them. The last two
// tests place nothing: they check through Mono's reflection that managed records and externs agree
// with the native side.
void RecordClassCallbacks_Physics2DSettings();
void RecordClassCallbacks_Rigidbody2D();
void RecordClassCallbacks_Collider2D();
void RecordClassCallbacks_BoxCollider2D();
void RecordClassCallbacks_PhysicsMaterial2D();

namespace Physics2DApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "Physics2DCalls";

    class Physics2DApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Physics2DSettings();
            RecordClassCallbacks_Rigidbody2D();
            RecordClassCallbacks_Collider2D();
            RecordClassCallbacks_BoxCollider2D();
            RecordClassCallbacks_PhysicsMaterial2D();
        }

        void SetUp() override
        {
            // The class list has to be handed over before the base SetUp runs, since the base
            // set-up works with the classes recorded by then.
            PrepareScriptComponentTests(&RecordClasses);
            // A fatal failure in the base only returns from the base, so this check is what stops
            // the fixture from going on without a runtime.
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            // The manager outlives a single test, so a later test in the same process finds it and
            // skips creation.
            if (GetPhysics2DManagerPtr() == nullptr)
            {
                // Order matters: the world exists before the settings wake, and the settings
                // already sit in their manager slot when AwakeFromLoad runs.
                CreatePhysics2DWorld();
                Object* settings = ProduceObject(ClassID::Physics2DSettings, 0, kMemBaseObject, kCreateObjectDefault);
                SetGameManagerByIndex(kPhysics2DSettingsSlot, static_cast<GameManager*>(settings));
                settings->AwakeFromLoad(kAwakeDefault);
            }
            ASSERT_NE(GetPhysics2DWorld(), nullptr);
        }

        void Widget(const char* name, Vector3f position) { Call(kCalls, "MakeWidget", {Managed(name), &position}); }
        std::string Overlaps(Vector2f p) { return CallText(kCalls, "Overlaps", {&p}); }
        std::string Into(const char* method, Vector2f p, int length) { return CallText(kCalls, method, {&p, &length}); }
    };

    // Nothing found: a null collider and an empty array; widgets under the
    // point come nearest depth first.
    TEST_F(Physics2DApiTest, OverlapsAnswerNullEmptyOrByDepth)
    {
        // Must come before the first widget, as it needs an empty world.
        EXPECT_EQ(Overlaps(Vector2f(0, 0)), "null|");
        Widget("Back", Vector3f(0, 0, 0));
        Widget("Front", Vector3f(0.2f, 0, -1));
        // Front was made second but has the smaller z (-1 against 0), so the order comes from
        // depth and not from creation.
        EXPECT_EQ(Overlaps(Vector2f(0.1f, 0)), "Front|Front,Back");
        // Widgets reach 0.5 each way from their centre: x = 0.65 is past Back's edge at 0.5 but
        // inside Front's at 0.2 + 0.5 = 0.7. In the next check y = 0.51 is just above both.
        EXPECT_EQ(Overlaps(Vector2f(0.65f, 0)), "Front|Front");
        EXPECT_EQ(Overlaps(Vector2f(0.65f, 0.51f)), "null|");
    }

    // NonAlloc forms write at most the array's length and leave the rest.
    TEST_F(Physics2DApiTest, NonAllocFormsFillTheCallersArray)
    {
        Widget("A", Vector3f(0, 0, -2));
        Widget("B", Vector3f(0, 0, -1));
        Widget("C", Vector3f(0, 0, 0));
        struct Case
        {
            int length;
            const char* overlaps;
            const char* rays;
        };
        // Three widgets against an array of no room, too little room and room to spare; unused
        // elements stay null.
        for (const Case& c : {Case{0, "0:", "0:"}, Case{2, "2:A,B", "2:A,B"}, Case{5, "3:A,B,C,null,null", "3:A,B,C,null,null"}})
        {
            EXPECT_EQ(Into("OverlapsInto", Vector2f(0, 0), c.length), c.overlaps) << c.length;
            Vector2f origin(0, 0), direction(1, 0);
            int length = c.length;
            const std::string rays = CallText(kCalls, "RaysInto", {&origin, &direction, &length});
            // Compares just the count and its colon, so "2:A,B" is checked as "2:". The ray starts
            // inside all three widgets, so distance does not order them.
            EXPECT_EQ(rays.substr(0, 2), std::string(c.rays).substr(0, 2)) << c.length;
        }
    }

    TEST_F(Physics2DApiTest, QueriesHandOutTheSameWrapperAndMissQuietly)
    {
        Widget("Only", Vector3f(0, 0, 0));
        Vector2f p(0, 0);
        EXPECT_EQ(CallText(kCalls, "SameColliderTwice", {&p}), "True True True");
        Vector2f origin(-5, 0), direction(1, 0);
        float distance = 10.0f;
        // The number is the fraction of the ray's length: from x = -5 to the widget's face at -0.5
        // is 4.5, and 4.5 / 10 = 0.45.
        EXPECT_EQ(CallText(kCalls, "Rays", {&origin, &direction, &distance}), "Only@0.45|Only");
        direction = Vector2f(0, 1);
        EXPECT_EQ(CallText(kCalls, "Rays", {&origin, &direction, &distance}), "miss|0");
        Vector3f rayOrigin(0, 0, -10), rayDirection(0, 0, 1);
        EXPECT_EQ(CallText(kCalls, "Intersections", {&rayOrigin, &rayDirection}), "Only");
        rayDirection = Vector3f(1, 0, 0);
        // This ray runs along x at z = -10 and so never reaches the widget's plane at z = 0.
        EXPECT_EQ(CallText(kCalls, "Intersections", {&rayOrigin, &rayDirection}), "");
    }

    TEST_F(Physics2DApiTest, SettingsPassThroughTheirSetters)
    {
        EXPECT_EQ(CallText(kCalls, "Settings"), "1 True 1 True False");
    }

    // The managed hit record: 40 bytes, the collider a reference at the
    // native pointer's offset.
    TEST_F(Physics2DApiTest, ManagedHitRecordMatchesTheNativeLayout)
    {
        MonoClass* hit = GetMonoManager().FindClass("RaycastHit2D", "NuvraEngine");
        ASSERT_NE(hit, nullptr);
        uint32_t alignment = 0;
        EXPECT_EQ(static_cast<size_t>(mono_class_value_size(hit, &alignment)), sizeof(RaycastHit2D));
        // Three 2D vectors take 24 bytes, two floats 8 and the pointer 8, so the figure holds for
        // 64-bit builds.
        EXPECT_EQ(sizeof(RaycastHit2D), 40u);
        // Mono counts field offsets of a value type from the start of its boxed object, so the
        // object header is taken off before comparing with offsetof.
        const int header = static_cast<int>(sizeof(MonoObject));
        // A missing field gives -1, which no native offset equals, so a renamed field fails its
        // own check.
        auto offset = [&](const char* field) {
            MonoClassField* f = mono_class_get_field_from_name(hit, field);
            return f != nullptr ? static_cast<int>(mono_field_get_offset(f)) - header : -1;
        };
        EXPECT_EQ(offset("m_Centroid"), static_cast<int>(offsetof(RaycastHit2D, centroid)));
        EXPECT_EQ(offset("m_Point"), static_cast<int>(offsetof(RaycastHit2D, point)));
        EXPECT_EQ(offset("m_Normal"), static_cast<int>(offsetof(RaycastHit2D, normal)));
        EXPECT_EQ(offset("m_Distance"), static_cast<int>(offsetof(RaycastHit2D, distance)));
        EXPECT_EQ(offset("m_Fraction"), static_cast<int>(offsetof(RaycastHit2D, fraction)));
        EXPECT_EQ(offset("m_Collider"), static_cast<int>(offsetof(RaycastHit2D, collider)));
        MonoClass* point = GetMonoManager().FindClass("ContactPoint2D", "NuvraEngine");
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(mono_class_array_element_size(point), 32);
    }

    TEST_F(Physics2DApiTest, EveryRegisteredPhysics2DCallHasAManagedExtern)
    {
        std::string unbound;
        int checked = 0;
        for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        {
            const std::string name = entry.name;
            // Searching backwards from position 0 can match only at the start, making this a
            // prefix test; the "::" keeps out classes whose names merely begin with Physics2D.
            if (name.rfind("NuvraEngine.Physics2D::", 0) != 0)
                continue;
            ++checked;
            MonoClass* klass = GetMonoManager().FindClass("Physics2D", "NuvraEngine");
            // The prefix is 23 characters long, so the rest is the method name. A parameter count
            // of -1 accepts any signature, and among overloads only one is examined.
            MonoMethod* method =
                klass != nullptr ? mono_class_get_method_from_name(klass, name.substr(23).c_str(), -1) : nullptr;
            uint32_t flags = 0;
            // The out parameter receives the implementation flags, where the internal-call bit
            // lives. Flags start at 0, so a missing class or method is listed as unbound too.
            if (method != nullptr)
                mono_method_get_flags(method, &flags);
            if ((flags & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL) == 0)
                unbound += name + "\n";
        }
        // Without this, a prefix that matched nothing would leave the list empty and let the test
        // pass.
        EXPECT_GT(checked, 0);
        EXPECT_EQ(unbound, "");
    }
}
