// The core's game-object queries on script components inside the real
// managed runtime: found by their script (derived classes too) and named by
// their full class name.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"

#include <gtest/gtest.h>

namespace GameObjectQueryTestsDetail
{
    using namespace ScriptApiTestSupport;

    // Builds its objects through script calls instead of native constructors, so each component a
    // query sees has been added by the managed side.
    class GameObjectQueryTest : public ScriptApiTest
    {
    protected:
        // Dereferences the unwrapped result directly, so it relies on the call returning a live
        // GameObject.
        static GameObject& Create(const char* name)
        {
            return *Native<GameObject>(Call("GameObjectCalls", "Create", { Managed(name) }));
        }
        // Hands back the native component unchecked; the test asserts it is not null before using
        // it.
        static MonoBehaviour* Add(GameObject& go, const char* className)
        {
            MonoObject* wrapper = GetOrCreateManagedObject(&go);
            return Native<MonoBehaviour>(Call("ComponentRuleCalls", "AddByType", { wrapper, TypeOf(className) }));
        }
    };

TEST_F(GameObjectQueryTest, ScriptComponentsAreFoundByTheirScriptAndNamedByTheirFullClass)
{
    GameObject& host = Create("Host");
    MonoBehaviour* derived = Add(host, "DerivedSingle");
    ASSERT_NE(derived, nullptr);
    GameObject& other = Create("Other");
    MonoBehaviour* base = Add(other, "SingleProbe");
    ASSERT_NE(base, nullptr);
    MonoScript* baseScript = base->GetScript().Dereference();
    ASSERT_NE(baseScript, nullptr);

    // A derived script's component answers for its base's script, not the reverse.
    EXPECT_EQ(GetComponentOfClassOrScript(host, ClassID::MonoBehaviour, baseScript), derived);
    EXPECT_EQ(GetComponentOfClassOrScript(other, ClassID::MonoBehaviour, derived->GetScript().Dereference()), nullptr);
    // With MonoBehaviour and no script nothing matches, although host carries a script component.
    // With Component the class alone decides, and the Transform comes back instead of the script
    // added after it.
    EXPECT_EQ(GetComponentOfClassOrScript(host, ClassID::MonoBehaviour, nullptr), nullptr);
    EXPECT_EQ(GetComponentOfClassOrScript(host, ClassID::Component, nullptr), host.GetTransformComponent());

    // The text is the GameObject's name, then the class with its namespace in brackets: a script
    // component shows its script's class, a built-in component its engine class.
    EXPECT_EQ(ObjectToString(derived), "Host (NuvraTests.DerivedSingle)");
    EXPECT_EQ(ObjectToString(host.GetTransformComponent()), "Host (NuvraEngine.Transform)");
    // Works as a checked cast: the same pointer for a script component, null for any other, here
    // the Transform.
    EXPECT_EQ(AsMonoBehaviour(derived), derived);
    EXPECT_EQ(AsMonoBehaviour(host.GetTransformComponent()), nullptr);
}
}
