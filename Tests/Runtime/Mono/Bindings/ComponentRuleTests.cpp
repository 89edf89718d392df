// The component rules for script classes inside the real managed runtime:
// single-instance scripts, the component types a script requires (added
// first, in order), scripts that cannot be components, and removal refused
// while a script depends on the component.
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace ComponentRuleTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "ComponentRuleCalls";

    class ComponentRuleTest : public ScriptApiTest
    {
    protected:
        static MonoObject* Create(const char* name) { return Call("GameObjectCalls", "Create", { Managed(name) }); }
        static GameObject& NativeOf(MonoObject* go) { return *Native<GameObject>(go); }
        static MonoObject* Add(MonoObject* go, const char* className)
        {
            return Call(kCalls, "AddByType", { go, TypeOf(className) });
        }
        static std::string Components(MonoObject* go) { return CallText("GameObjectCalls", "Components", { go }); }

        // A required script class is added only when it has a script asset, as
        // every script of a built player has; adding it once by type makes one.
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            MonoObject* scratch = Create("Scratch");
            for (const char* className : { "SingleProbe", "NeedsSingle" })
                Add(scratch, className);
            DestroyObjectChecked(&NativeOf(scratch));
        }
    };

TEST_F(ComponentRuleTest, RequiredScriptsAreAddedFirstInOrder)
{
    MonoObject* go = Create("Chain");
    MonoObject* added = Add(go, "NeedsChain");
    ASSERT_NE(added, nullptr);
    EXPECT_STREQ(mono_class_get_name(mono_object_get_class(added)), "NeedsChain");
    // The Transform is there already; NeedsSingle brings SingleProbe before itself.
    EXPECT_EQ(Components(go), "Transform;SingleProbe;NeedsSingle;NeedsChain;");
    // A second NeedsSingle finds its requirement present.
    ASSERT_NE(Add(go, "NeedsSingle"), nullptr);
    EXPECT_EQ(Components(go), "Transform;SingleProbe;NeedsSingle;NeedsChain;NeedsSingle;");
}

TEST_F(ComponentRuleTest, SingleInstanceScriptsRefuseASecondOfTheirChain)
{
    struct Case
    {
        const char* present;
        const char* added;
        const char* message;
    };
    const Case cases[] = {
        { "SingleProbe", "SingleProbe",
            "Can't add 'SingleProbe' to Single because a 'SingleProbe' is already added to the game object!" },
        { "DerivedSingle", "SingleProbe",
            "Can't add 'SingleProbe' to Single because a 'DerivedSingle' is already added to the game object!\n"
            "A GameObject can only contain one 'SingleProbe' component" },
        { "SingleProbe", "DerivedSingle",
            "Can't add 'DerivedSingle' to Single because a 'SingleProbe' is already added to the game object!" },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(std::string(row.present) + " then " + row.added);
        MonoObject* go = Create("Single");
        ASSERT_NE(Add(go, row.present), nullptr);
        LogCapture log;
        EXPECT_EQ(Add(go, row.added), nullptr);
        EXPECT_TRUE(log.Contains(row.message)) << log.Text();
        EXPECT_EQ(NativeOf(go).GetComponentCount(), 2);
    }
}

TEST_F(ComponentRuleTest, AnAbstractScriptIsRefusedByItsScriptAsset)
{
    MonoObject* go = Create("Refused");
    LogCapture log;
    EXPECT_EQ(Add(go, "AbstractProbe"), nullptr);
    EXPECT_TRUE(log.Contains("Can't add script behaviour AbstractProbe. The script class can't be abstract!")) << log.Text();
    EXPECT_EQ(NativeOf(go).GetComponentCount(), 1);
}

TEST_F(ComponentRuleTest, AComponentAScriptRequiresStaysWhileTheScriptDependsOnIt)
{
    MonoObject* go = Create("Host");
    ASSERT_NE(Add(go, "NeedsSingle"), nullptr);
    GameObject& native = NativeOf(go);
    Component& single = native.GetComponentAtIndex(1);
    std::string error;
    EXPECT_FALSE(CanRemoveComponent(single, &error));
    EXPECT_EQ(error, "Can't remove SingleProbe (Script) because NeedsSingle (Script) depends on it");
    {
        LogCapture log;
        DestroyObjectChecked(&single);
        EXPECT_TRUE(log.Contains("Can't remove SingleProbe (Script) because NeedsSingle (Script) depends on it"));
        EXPECT_EQ(native.GetComponentCount(), 3);
    }
    // Nothing depends on the script that requires it.
    EXPECT_TRUE(CanRemoveComponent(native.GetComponentAtIndex(2), &error));
    EXPECT_EQ(error, "");
}

// A script that destroys its game object as it awakes leaves nothing behind:
// the addition answers null.
TEST_F(ComponentRuleTest, AScriptDestroyingItsGameObjectWhileAwakingIsNotReturned)
{
    for (const char* step : { "Awake", "OnEnable" })
    {
        SCOPED_TRACE(step);
        MonoObject* go = Create("Doomed");
        const int id = NativeOf(go).GetInstanceID();
        Call("ImmediateDestroyer", "DestroyIn", { Managed(step) });
        EXPECT_EQ(Add(go, "ImmediateDestroyer"), nullptr);
        Call("ImmediateDestroyer", "DestroyIn", { Managed("") });
        EXPECT_EQ(InstanceIDToObjectNoLock(id), nullptr);
    }
}
}
