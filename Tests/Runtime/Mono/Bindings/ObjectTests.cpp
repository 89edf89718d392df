// The Object API as scripts use it, inside the real managed runtime: names,
// hide flags, the text form, equality of destroyed objects, the searches over
// loaded objects and the list of objects kept over level loads. The scripts
// (ObjectScripts.cs) make the calls; the tests build the objects natively.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <mono/metadata/appdomain.h>

namespace ObjectTestsDetail
{
    using namespace BindingTestSupport;

    constexpr const char* kCalls = "ObjectCalls";

    MonoReflectionType* TypeOfEngineClass(const char* name)
    {
        MonoClass* klass = GetMonoManager().FindClass(name, "NuvraEngine");
        return mono_type_get_object(mono_domain_get(), mono_class_get_type(klass));
    }

    using ObjectApiTest = BindingTest;
}

using ObjectTestsDetail::ObjectApiTest;

TEST_F(ObjectApiTest, HideFlagsKeepLowFourBitsAndNamesFollowTheGameObject)
{
    using namespace ObjectTestsDetail;
    Transform* transform = SceneBuilding::NewTransform("Holder");
    MonoObject* gameObject = GetOrCreateManagedObject(&transform->GetGameObject());
    MonoObject* component = GetOrCreateManagedObject(transform);
    int flags = 21;
    EXPECT_EQ(Unbox<int>(Call(kCalls, "SetHideFlags", { gameObject, &flags })), 5);
    EXPECT_EQ(transform->GetGameObject().GetHideFlags(), 5);

    // A component reads and renames its game object; a null name is empty.
    EXPECT_EQ(CallText(kCalls, "NameOf", { component }), "Holder");
    EXPECT_EQ(CallText(kCalls, "Rename", { component, Managed("Renamed") }), "Renamed");
    EXPECT_STREQ(transform->GetGameObject().GetName(), "Renamed");
    EXPECT_EQ(CallText(kCalls, "Rename", { gameObject, nullptr }), "");
    DestroyObjectChecked(&transform->GetGameObject());
}

TEST_F(ObjectApiTest, TextFormAndEqualityBeforeAndAfterDestruction)
{
    using namespace ObjectTestsDetail;
    Transform* transform = SceneBuilding::NewTransform("Named");
    MonoObject* gameObject = GetOrCreateManagedObject(&transform->GetGameObject());
    MonoObject* component = GetOrCreateManagedObject(transform);
    EXPECT_EQ(CallText(kCalls, "Text", { gameObject }), "Named (NuvraEngine.GameObject)");
    EXPECT_EQ(CallText(kCalls, "Text", { component }), "Named (NuvraEngine.Transform)");
    EXPECT_EQ(CallText(kCalls, "NullTests", { gameObject }), "False|False|alive");

    DestroyObjectChecked(&transform->GetGameObject());
    // A destroyed object equals null, also through Equals with a non-engine
    // object, prints as "null", keeps its id and raises from its members.
    EXPECT_EQ(CallText(kCalls, "Text", { gameObject }), "null");
    EXPECT_EQ(CallText(kCalls, "NullTests", { gameObject }), "True|True|dead");
    EXPECT_NE(ScriptingWrapperGetInstanceID(gameObject), 0);
    int flags = 1;
    EXPECT_EQ(Invoke(kCalls, "NameOf", { gameObject }).exception, "System.NullReferenceException: ");
    EXPECT_EQ(Invoke(kCalls, "SetHideFlags", { gameObject, &flags }).exception, "System.NullReferenceException: ");
    EXPECT_EQ(Invoke(kCalls, "InstantiateNull").exception.rfind("System.ArgumentException: ", 0), 0u);
}

// Scene searches keep ascending instance-id order and leave out inactive
// game objects and their components; the including-assets search has them.
TEST_F(ObjectApiTest, SearchesFilterInactiveObjectsAndKeepIdOrder)
{
    using namespace ObjectTestsDetail;
    Transform* first = SceneBuilding::NewTransform("First");
    Transform* hidden = SceneBuilding::NewTransform("Hidden", false);
    Transform* second = SceneBuilding::NewTransform("Second");
    MonoReflectionType* gameObjectType = TypeOfEngineClass("GameObject");
    MonoReflectionType* transformType = TypeOfEngineClass("Transform");
    MonoBoolean scene = 0;
    MonoBoolean all = 1;
    // Run-time ids fall, so later objects come first.
    EXPECT_EQ(CallText(kCalls, "FindNames", { gameObjectType, &scene }), "Second;First;");
    EXPECT_EQ(CallText(kCalls, "FindNames", { transformType, &scene }), "Second;First;");
    EXPECT_EQ(CallText(kCalls, "FindNames", { gameObjectType, &all }), "Second;Hidden;First;");
    EXPECT_EQ(CallText(kCalls, "FindGeneric"), "2:Second");

    // A type outside the engine objects is refused with the error and null.
    LogCapture log;
    MonoReflectionType* stringType = mono_type_get_object(mono_domain_get(), mono_class_get_type(mono_get_string_class()));
    EXPECT_EQ(CallText(kCalls, "FindNames", { stringType, &scene }), "null");
    EXPECT_TRUE(log.Contains("FindAllObjectsOfType: The type has to be derived from NuvraEngine.Object. Type is ")) << log.Text();
    for (Transform* transform : { first, hidden, second })
        DestroyObjectChecked(&transform->GetGameObject());
}

TEST_F(ObjectApiTest, DontDestroyOnLoadRecordsLiveObjectsOnly)
{
    using namespace ObjectTestsDetail;
    GameObject* kept = SceneBuilding::NewGameObject("Kept");
    GameObject* gone = SceneBuilding::NewGameObject("Gone");
    MonoObject* keptWrapper = GetOrCreateManagedObject(kept);
    MonoObject* goneWrapper = GetOrCreateManagedObject(gone);
    DestroyObjectChecked(gone);
    GetLevelState().keptObjectIDs.clear();
    Call(kCalls, "KeepOverLoad", { keptWrapper });
    Call(kCalls, "KeepOverLoad", { goneWrapper });
    Call(kCalls, "KeepOverLoad", { nullptr });
    Call(kCalls, "KeepOverLoad", { keptWrapper });
    EXPECT_EQ(GetLevelState().keptObjectIDs, (std::vector<int> { kept->GetInstanceID(), kept->GetInstanceID() }));
    DestroyObjectChecked(kept);
}

// Instantiate copies the whole game-object hierarchy of a component: the
// copied root is named "(Clone)", has no parent, is active, keeps the local
// pose and the children's order and names, and script components get an
// instance of their class; the copy of the given component is returned.
TEST_F(ObjectApiTest, InstantiateCopiesTheWholeHierarchy)
{
    using namespace ObjectTestsDetail;
    Transform* parent = SceneBuilding::NewTransform("Holder");
    Transform* root = SceneBuilding::NewTransform("Root", false);
    Transform* child = SceneBuilding::NewTransform("Child", false);
    MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(root->GetGameObject());
    CreateScriptInstance(*script, GetMonoManager().FindClass("Recorder", "NuvraTests"));
    SceneBuilding::LinkWithoutNotification(*root, *parent);
    SceneBuilding::LinkWithoutNotification(*child, *root);
    root->GetGameObject().Activate();
    child->GetGameObject().Activate();
    root->SetLocalPosition(Vector3f(1, 2, 3));

    MonoObject* copied = Call(kCalls, "Copy", { GetOrCreateManagedObject(root) });
    Transform* copy = dynamic_cast<Transform*>(ScriptingObjectToObject(copied));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, root);
    GameObject& copyObject = copy->GetGameObject();
    EXPECT_STREQ(copyObject.GetName(), "Root(Clone)");
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_TRUE(copyObject.IsActive());
    EXPECT_EQ(copy->GetLocalPosition().y, 2.0f);
    ASSERT_EQ(copy->GetChildrenCount(), 1);
    EXPECT_STREQ(copy->GetChild(0)->GetGameObject().GetName(), "Child");
    EXPECT_EQ(copy->GetChild(0)->GetParent(), copy);
    EXPECT_NE(copy->GetChild(0), child);
    ASSERT_EQ(copyObject.GetComponentCount(), 2);
    MonoBehaviour* scriptCopy = dynamic_cast<MonoBehaviour*>(copyObject.GetComponentPtrAtIndex(1));
    ASSERT_NE(scriptCopy, nullptr);
    EXPECT_EQ(scriptCopy->GetClass(), script->GetClass());
    EXPECT_NE(scriptCopy->GetInstance(), script->GetInstance());
    // The source is untouched.
    EXPECT_EQ(root->GetParent(), parent);
    EXPECT_EQ(root->GetChildrenCount(), 1);

    // Placed at a world position.
    float x = 5, y = 6, z = 7;
    MonoObject* placed = Call(kCalls, "CopyAt", { GetOrCreateManagedObject(&child->GetGameObject()), &x, &y, &z });
    GameObject* placedObject = dynamic_cast<GameObject*>(ScriptingObjectToObject(placed));
    ASSERT_NE(placedObject, nullptr);
    EXPECT_STREQ(placedObject->GetName(), "Child(Clone)");
    EXPECT_EQ(placedObject->GetTransformComponent()->GetPosition().z, 7.0f);

    for (GameObject* gameObject : { &copyObject, placedObject, &parent->GetGameObject() })
        DestroyObjectChecked(gameObject);
}

// A copy placed by Instantiate is already in place when its scripts awake.
TEST_F(ObjectApiTest, InstantiatedScriptsAwakeAtThePlacedPosition)
{
    using namespace ObjectTestsDetail;
    Transform* source = SceneBuilding::NewTransform("Placed", false);
    MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(source->GetGameObject());
    CreateScriptInstance(*script, GetMonoManager().FindClass("AwakePosition", "NuvraTests"));
    source->SetLocalPosition(Vector3f(1, 1, 1));
    source->GetGameObject().Activate();
    EXPECT_EQ(CallText("AwakePosition", "Seen"), "1,1,1");
    float x = 5, y = 6, z = 7;
    MonoObject* placed = Call(kCalls, "CopyAt", { GetOrCreateManagedObject(&source->GetGameObject()), &x, &y, &z });
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(CallText("AwakePosition", "Seen"), "5,6,7");
    DestroyObjectChecked(dynamic_cast<GameObject*>(ScriptingObjectToObject(placed)));
    DestroyObjectChecked(&source->GetGameObject());
}

TEST_F(ObjectApiTest, InstantiateGivesAScriptableObjectItsOwnScriptInstance)
{
    using namespace ObjectTestsDetail;
    EXPECT_EQ(CallText(kCalls, "CopyScriptable"), "Settings(Clone)|PlainScriptable|False|Settings(Clone) (NuvraTests.PlainScriptable)");
}
