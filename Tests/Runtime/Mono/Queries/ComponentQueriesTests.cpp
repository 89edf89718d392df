// Component and object searches by managed type inside the real managed
// runtime: classification by native class or script class, the walks over
// subtrees and ancestors with inactive GameObjects, results as arrays and in a
// caller's List<T>, look-up by name and the modes of the object search.
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>
#include <vector>

namespace ComponentQueriesTestsDetail
{
    MonoClass* TestClass(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }
    MonoClass* EngineClass(const char* name) { return GetMonoManager().GetEngineClass(name); }

    MonoReflectionType* TypeOf(MonoClass* klass)
    {
        return klass != nullptr ? mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)) : nullptr;
    }

    MonoObject* CallStatic(MonoClass* klass, const char* method, int count, void** arguments)
    {
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(mono_class_get_method_from_name(klass, method, count), nullptr, arguments, &exception);
        EXPECT_EQ(exception, nullptr) << method;
        return result;
    }

    int UnboxInt(MonoObject* boxed) { return *static_cast<int*>(mono_object_unbox(boxed)); }

    std::vector<MonoObject*> Elements(MonoArray* array)
    {
        std::vector<MonoObject*> out;
        for (uintptr_t i = 0; array != nullptr && i < mono_array_length(array); ++i)
            out.push_back(mono_array_get(array, MonoObject*, i));
        return out;
    }

    class ComponentQueriesTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests();
        }

        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            for (GameObject* root : m_Roots)
                DestroyObjectChecked(root);
        }

        // A GameObject with a Transform and one script component per class,
        // not activated; children are linked below parent when given.
        GameObject* Make(const char* name, std::vector<const char*> scripts, GameObject* parent = nullptr)
        {
            Transform* transform = SceneBuilding::NewTransform(name, false);
            GameObject* gameObject = &transform->GetGameObject();
            for (const char* script : scripts)
            {
                MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
                CreateScriptInstance(*behaviour, TestClass(script));
            }
            if (parent != nullptr)
                SceneBuilding::LinkWithoutNotification(*transform, *parent->GetTransformComponent());
            else
                m_Roots.push_back(gameObject);
            return gameObject;
        }

        MonoObject* Script(GameObject* gameObject, int componentIndex)
        {
            return gameObject->GetComponentPtrAtIndex(componentIndex)->GetCachedScriptingObject();
        }

        std::vector<GameObject*> m_Roots;
    };
}

using ComponentQueriesTestsDetail::ComponentQueriesTest;

TEST_F(ComponentQueriesTest, ArraysHoldMatchesOfTheSearchedClassInComponentOrder)
{
    using namespace ComponentQueriesTestsDetail;
    GameObject* gameObject = Make("Holder", { "QueryA", "QueryC", "QueryB" });
    gameObject->Activate();
    MonoObject* a = Script(gameObject, 1);
    MonoObject* c = Script(gameObject, 2);
    MonoObject* b = Script(gameObject, 3);

    struct Case
    {
        MonoClass* searched;
        bool asElementType;
        MonoClass* expectedElement;
        std::vector<MonoObject*> expected;
    };
    MonoObject* transform = GetOrCreateManagedObject(gameObject->GetTransformComponent());
    const Case cases[] = {
        // A script class finds itself and its subclasses; the array is a
        // Component array unless the searched type is the element type.
        { TestClass("QueryA"), false, EngineClass("Component"), { a, b } },
        { TestClass("QueryA"), true, TestClass("QueryA"), { a, b } },
        // An interface of a script class counts as well.
        { TestClass("IQueryMarker"), true, TestClass("IQueryMarker"), { b } },
        // Engine wrappers search by ClassID, derived classes included.
        { EngineClass("Behaviour"), true, EngineClass("Behaviour"), { a, c, b } },
        { EngineClass("Component"), false, EngineClass("Component"), { transform, a, c, b } },
        // A class outside the components finds nothing.
        { mono_get_string_class(), false, EngineClass("Component"), {} },
    };
    for (const Case& row : cases)
    {
        MonoArray* array = GetComponentsArray(*gameObject, TypeOf(row.searched), row.asElementType, false, true, false);
        ASSERT_NE(array, nullptr) << mono_class_get_name(row.searched);
        EXPECT_EQ(mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(array))), row.expectedElement)
            << mono_class_get_name(row.searched);
        EXPECT_EQ(Elements(array), row.expected) << mono_class_get_name(row.searched);
    }
    // An unknown (null) type gives an empty Component array either way.
    MonoArray* none = GetComponentsArray(*gameObject, nullptr, true, false, true, false);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(mono_array_length(none), 0u);
}

TEST_F(ComponentQueriesTest, WalksVisitSubtreesDepthFirstAndAncestorsToTheRoot)
{
    using namespace ComponentQueriesTestsDetail;
    // root -> (off -> below), on; "off" is switched off itself, so "below" is
    // inactive through it.
    GameObject* root = Make("Root", { "QueryA" });
    GameObject* off = Make("Off", { "QueryA" }, root);
    GameObject* below = Make("Below", { "QueryA" }, off);
    GameObject* on = Make("On", { "QueryA" }, root);
    root->Activate();
    on->Activate();
    below->Activate();
    ASSERT_TRUE(below->IsSelfActive());
    ASSERT_FALSE(below->IsActive());

    MonoReflectionType* type = TypeOf(TestClass("QueryA"));
    auto search = [&](GameObject* from, bool recursive, bool includeInactive, bool upwards) {
        return Elements(GetComponentsArray(*from, type, true, recursive, includeInactive, upwards));
    };
    const std::vector<MonoObject*> rootScript { Script(root, 1) };
    EXPECT_EQ(search(root, true, false, false), (std::vector<MonoObject*> { Script(root, 1), Script(on, 1) }));
    EXPECT_EQ(search(root, true, true, false),
        (std::vector<MonoObject*> { Script(root, 1), Script(off, 1), Script(below, 1), Script(on, 1) }));
    EXPECT_EQ(search(below, true, true, true), (std::vector<MonoObject*> { Script(below, 1), Script(off, 1), Script(root, 1) }));
    EXPECT_EQ(search(below, true, false, true), rootScript);
    // Upwards without recursive is the GameObject alone.
    EXPECT_EQ(search(root, false, true, true), rootScript);
    // An inactive start with include inactive off finds nothing, not even in
    // its own children.
    EXPECT_TRUE(search(off, true, false, false).empty());
}

TEST_F(ComponentQueriesTest, ListsKeepLongArraysAndAlwaysChangeTheirVersion)
{
    using namespace ComponentQueriesTestsDetail;
    GameObject* gameObject = Make("Holder", { "QueryA", "QueryC", "QueryB" });
    gameObject->Activate();
    MonoClass* lists = TestClass("QueryLists");
    MonoReflectionType* searched = TypeOf(TestClass("QueryA"));
    auto version = [](MonoObject* list) {
        int value = 0;
        mono_field_get_value(list, mono_class_get_field_from_name(mono_object_get_class(list), "_version"), &value);
        return value;
    };
    auto count = [&](MonoObject* list) {
        void* arguments[1] = { list };
        return UnboxInt(CallStatic(lists, "Count", 1, arguments));
    };
    auto capacity = [&](MonoObject* list) {
        void* arguments[1] = { list };
        return UnboxInt(CallStatic(lists, "Capacity", 1, arguments));
    };
    auto at = [&](MonoObject* list, int index) {
        void* arguments[2] = { list, &index };
        return CallStatic(lists, "At", 2, arguments);
    };

    // Five filled slots: the array is kept, the tail cleared.
    int five = 5;
    void* fiveArgument[1] = { &five };
    MonoObject* list = CallStatic(lists, "Filled", 1, fiveArgument);
    const int capacityBefore = capacity(list);
    const int versionBefore = version(list);
    MonoException* exception = nullptr;
    GetComponentsIntoList(*gameObject, searched, searched, false, true, false, list, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(count(list), 2);
    EXPECT_EQ(capacity(list), capacityBefore);
    EXPECT_EQ(at(list, 0), Script(gameObject, 1));
    EXPECT_EQ(at(list, 1), Script(gameObject, 3));
    MonoArray* items = nullptr;
    mono_field_get_value(list, mono_class_get_field_from_name(mono_object_get_class(list), "_items"), &items);
    for (uintptr_t i = 2; i < mono_array_length(items); ++i)
        EXPECT_EQ(mono_array_get(items, MonoObject*, i), nullptr) << i;
    EXPECT_EQ(version(list), versionBefore + 1);

    // Nothing found still changes the version.
    GetComponentsIntoList(*gameObject, TypeOf(mono_get_string_class()), searched, false, true, false, list, &exception);
    EXPECT_EQ(count(list), 0);
    EXPECT_EQ(version(list), versionBefore + 2);

    // A list without room gets an array of exactly the result's length.
    int zero = 0;
    void* zeroArgument[1] = { &zero };
    MonoObject* empty = CallStatic(lists, "WithCapacity", 1, zeroArgument);
    GetComponentsIntoList(*gameObject, searched, searched, false, true, false, empty, &exception);
    EXPECT_EQ(count(empty), 2);
    EXPECT_EQ(capacity(empty), 2);

    // Refused arguments leave no trace.
    GetComponentsIntoList(*gameObject, searched, searched, false, true, false, nullptr, &exception);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ManagedExceptionText(exception), "ArgumentException: The results list cannot be null");
    MonoObject* notAList = CallStatic(lists, "Nothing", 0, nullptr);
    GetComponentsIntoList(*gameObject, searched, searched, false, true, false, notAList, &exception);
    ASSERT_NE(exception, nullptr);
    EXPECT_STREQ(mono_class_get_name(mono_object_get_class(reinterpret_cast<MonoObject*>(exception))), "ArgumentException");
}

TEST_F(ComponentQueriesTest, SingleLookupsByTypeAndByName)
{
    using namespace ComponentQueriesTestsDetail;
    // Inactive on purpose: the single look-up skips the activity test.
    GameObject* gameObject = Make("Holder", { "QueryC", "QueryB", "QueryA" });
    MonoObject* c = Script(gameObject, 1);
    MonoObject* b = Script(gameObject, 2);

    MonoException* exception = nullptr;
    EXPECT_EQ(GetComponentOfType(*gameObject, TypeOf(TestClass("QueryA")), &exception), b);
    EXPECT_EQ(GetComponentOfType(*gameObject, TypeOf(EngineClass("Behaviour")), &exception), c);
    EXPECT_EQ(GetComponentOfType(*gameObject, TypeOf(mono_get_string_class()), &exception), nullptr);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(GetComponentOfType(*gameObject, nullptr, &exception), nullptr);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ManagedExceptionText(exception), "ArgumentException: Type cannot be null.");

    struct Case
    {
        const char* name;
        MonoObject* expected;
    };
    const Case cases[] = {
        // A native component class: its first component or a derived one.
        { "Behaviour", c },
        { "Transform", GetOrCreateManagedObject(gameObject->GetTransformComponent()) },
        // A native class that is no component falls through to the scripts.
        { "GameObject", nullptr },
        // A script's full name; the first component of that class or a
        // subclass answers, here the QueryB before the QueryA.
        { "NuvraTests.QueryA", b },
        { "NuvraTests.QueryC", c },
        { "QueryC", nullptr },
        { "", nullptr },
    };
    for (const Case& row : cases)
        EXPECT_EQ(GameObjectGetComponentByName(*gameObject, row.name), row.expected) << row.name;
}

TEST_F(ComponentQueriesTest, ObjectSearchModesSkipAssetsHiddenAndInactiveObjects)
{
    using namespace ComponentQueriesTestsDetail;
    GameObject* active = Make("Active", { "FindTarget" });
    GameObject* inactive = Make("Inactive", { "FindTarget" });
    GameObject* asset = Make("Asset", { "FindTarget" });
    GameObject* hidden = Make("Hidden", { "FindTarget" });
    for (GameObject* gameObject : { active, asset, hidden })
        gameObject->Activate();
    asset->GetComponentPtrAtIndex(1)->SetIsPersistent(true);
    hidden->GetComponentPtrAtIndex(1)->SetHideFlags(4);

    auto find = [&](int mode) {
        return Elements(FindAllObjectsOfType(TypeOf(TestClass("FindTarget")), mode));
    };
    // Ascending instance ids: run-time ids count down, so the newest first.
    MonoObject* a = Script(active, 1);
    MonoObject* i = Script(inactive, 1);
    MonoObject* s = Script(asset, 1);
    MonoObject* h = Script(hidden, 1);
    EXPECT_EQ(find(kFindSceneObjects), (std::vector<MonoObject*> { a }));
    EXPECT_EQ(find(kFindObjectsIncludingAssets), (std::vector<MonoObject*> { s, i, a }));
    EXPECT_EQ(find(kFindAllObjects), (std::vector<MonoObject*> { h, s, i, a }));
    MonoArray* typed = FindAllObjectsOfType(TypeOf(TestClass("FindTarget")), kFindSceneObjects);
    EXPECT_EQ(mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(typed))), TestClass("FindTarget"));
    asset->GetComponentPtrAtIndex(1)->SetIsPersistent(false);

    LogCapture log;
    EXPECT_EQ(FindAllObjectsOfType(nullptr, kFindSceneObjects), nullptr);
    EXPECT_TRUE(log.Contains("FindAllObjectsOfType: Invalid Type")) << log.Text();
    EXPECT_EQ(FindAllObjectsOfType(TypeOf(mono_get_string_class()), kFindSceneObjects), nullptr);
    EXPECT_TRUE(log.Contains("FindAllObjectsOfType: The type has to be derived from NuvraEngine.Object. Type is String."))
        << log.Text();
}
