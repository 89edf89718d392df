// The Component API as scripts use it, inside the real managed runtime: the
// queries, tags, messages and active state answered for the component's game
// object, and the errors of a component that is not attached to one. The
// scripts are in ComponentScripts.cs and GameObjectScripts.cs.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ComponentTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "ComponentCalls";
    // Scripts of this class build the objects and keep the message log, while those of kCalls make
    // the calls under test through a component.
    constexpr const char* kGameObjectCalls = "GameObjectCalls";

    // Each test starts with a host holding its Transform at index 0, a probe labelled "a" at 1 and
    // a DerivedProbe labelled "d" at 2. The expected strings below rely on that order.
    class ComponentApiTest : public ScriptApiTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            m_Host = Call(kGameObjectCalls, "Create", { Managed("Host") });
            Call(kGameObjectCalls, "AddProbe", { m_Host, Managed("a") });
            MonoObject* derived = Call(kGameObjectCalls, "AddByType", { m_Host, TypeOf("DerivedProbe") });
            // The label is a reference field, so Mono takes the string object itself here; a value
            // type field would take the address of the value.
            mono_field_set_value(derived, mono_class_get_field_from_name(mono_object_get_class(derived), "label"),
                Managed("d"));
            // Emptied last, so that a test's log holds nothing from the set-up.
            Call(kGameObjectCalls, "ClearLog");
        }

        // The host's MessageProbe (its second component).
        MonoObject* Probe() { return GameObjectOf(m_Host).GetComponentAtIndex(1).GetCachedScriptingObject(); }
        // The result is dereferenced unchecked, so the wrapper must still have its native object.
        static GameObject& GameObjectOf(MonoObject* go) { return *Native<GameObject>(go); }

        MonoObject* m_Host = nullptr;
    };

    TEST_F(ComponentApiTest, QueriesAndTagsActOnTheGameObject)
    {
        EXPECT_EQ(CallText(kCalls, "Queries", { Probe() }),
            "True|d|True|2|Component[]|MessageProbe[]|ArgumentException: Type cannot be null.");
        EXPECT_EQ(Unbox<int>(Call(kCalls, "ListForm", { Probe() })), 2);
        EXPECT_EQ(CallText(kCalls, "Hierarchy", { Probe() }), "True|True|d|d");
        EXPECT_EQ(CallText(kCalls, "Tags", { Probe() }),
            "Finish|Finish|True|NuvraException: Tag: Nope is not defined!");
        // Read from the native object, which shows that the tag set through the component reached
        // its game object.
        EXPECT_EQ(GameObjectOf(m_Host).GetTag(), 2);
    }

    TEST_F(ComponentApiTest, MessagesStartAtTheGameObject)
    {
        int seven = 7;
        // The argument travels as an object reference, so the int has to be boxed rather than
        // passed by address.
        MonoObject* boxed = mono_value_box(mono_domain_get(), mono_get_int32_class(), &seven);
        Call(kCalls, "Send", { Probe(), Managed("Hit"), boxed });
        EXPECT_EQ(CallText(kGameObjectCalls, "Log"), "a.Hit7;d.Hit7;");

        MonoObject* child = Call(kGameObjectCalls, "Create", { Managed("Child") });
        Call(kGameObjectCalls, "AddProbe", { child, Managed("c") });
        GameObjectOf(child).GetTransformComponent()->SetParent(GameObjectOf(m_Host).GetTransformComponent());
        // Index 1 again, as the child has only its Transform before the probe.
        MonoObject* childProbe = GameObjectOf(child).GetComponentAtIndex(1).GetCachedScriptingObject();
        // Without this the two Hit entries from above would precede the Ping ones.
        Call(kGameObjectCalls, "ClearLog");
        Call(kCalls, "SendUpwards", { childProbe, Managed("Ping") });
        // Upwards, the child's own probe answers first, then both of the parent's in component
        // order.
        EXPECT_EQ(CallText(kGameObjectCalls, "Log"), "c.Ping;a.Ping;d.Ping;");
        Call(kGameObjectCalls, "ClearLog");
        Call(kCalls, "Broadcast", { Probe(), Managed("Ping") });
        // Downwards the order turns round: the host's two probes, then the child's.
        EXPECT_EQ(CallText(kGameObjectCalls, "Log"), "a.Ping;d.Ping;c.Ping;");
    }

    TEST_F(ComponentApiTest, ActiveStateIsTheGameObjects)
    {
        MonoBoolean off = false;
        Call(kCalls, "SetActive", { Probe(), &off });
        EXPECT_FALSE(GameObjectOf(m_Host).IsSelfActive());
        // The getter is called while the host is inactive, so it must still answer then.
        EXPECT_FALSE(Unbox<MonoBoolean>(Call(kCalls, "GetActive", { Probe() })));
        MonoBoolean on = true;
        Call(kCalls, "SetActive", { Probe(), &on });
        EXPECT_TRUE(Unbox<MonoBoolean>(Call(kCalls, "GetActive", { Probe() })));
    }

    TEST_F(ComponentApiTest, DetachedComponentRaisesExceptForItsGameObject)
    {
        // Produced directly rather than added to a game object, so this Transform has no owner.
        Object* detached = ProduceObject(ClassID::Transform, 0, kMemBaseObject, kCreateObjectDefault);
        detached->Reset();
        MonoObject* wrapper = GetOrCreateManagedObject(detached);
        ASSERT_NE(wrapper, nullptr);
        const std::string notAttached = "NuvraException: The component is not attached to any game object!";
        // Eight answers: the first is null and the fifth False without raising, five carry the
        // not-attached error, and the last is a plain null reference.
        EXPECT_EQ(CallText(kCalls, "Attachment", { wrapper }),
            "null|" + notAttached + "|" + notAttached + "|" + notAttached + "|False|" + notAttached + "|" + notAttached +
                "|NullReferenceException: Object reference not set to an instance of an object");
        // No game object will destroy this Transform along with itself, so the test does it.
        DestroyObjectLocked(detached);
    }
}
