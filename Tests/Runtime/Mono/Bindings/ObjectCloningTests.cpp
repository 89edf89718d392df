// Cloning natively: every copy of a hidden hierarchy comes out visible,
// the sources keep their flags.
#include "Runtime/Bindings/ObjectCloning.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Loading/Persistent/LoadedObjectAwakeQueue.h"
#include "Runtime/Mono/MonoScript.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

using ObjectCloningTest = BindingTestSupport::BindingTest;

TEST_F(ObjectCloningTest, CopiesHaveNoHideFlags)
{
    using namespace BindingTestSupport;
    // Both game objects start inactive, so the hierarchy can be linked and given its script before
    // anything is activated.
    Transform* root = SceneBuilding::NewTransform("Hidden", false);
    Transform* child = SceneBuilding::NewTransform("HiddenChild", false);
    SceneBuilding::LinkWithoutNotification(*child, *root);
    MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(child->GetGameObject());
    CreateScriptInstance(*script, GetMonoManager().FindClass("Recorder", "NuvraTests"));
    root->GetGameObject().Activate();
    // The flags sit on each object separately, game objects and components alike. A nonzero value
    // makes a flag carried over to a copy show up in the checks below.
    for (Object* object : {static_cast<Object*>(&root->GetGameObject()), static_cast<Object*>(root),
             static_cast<Object*>(&child->GetGameObject()), static_cast<Object*>(script)})
        object->SetHideFlags(5);

    // The cast gives null for a failed clone as well as for a result of another type, so the
    // assert has to come before the first use of the copy.
    GameObject* copy = dynamic_cast<GameObject*>(CloneObject(&root->GetGameObject()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(0, copy->GetHideFlags());
    Transform* childCopy = copy->GetTransformComponent()->GetChild(0);
    EXPECT_EQ(0, childCopy->GetHideFlags());
    EXPECT_EQ(0, childCopy->GetGameObject().GetHideFlags());
    // Index 1 is the script, as the transform takes index 0.
    EXPECT_EQ(0, childCopy->GetGameObject().GetComponentPtrAtIndex(1)->GetHideFlags());
    // The source is read after the clone, so clearing flags on the originals instead of the copies
    // would fail here.
    EXPECT_EQ(5, script->GetHideFlags());

    DestroyObjectChecked(copy);
    DestroyObjectChecked(&root->GetGameObject());
}

// The copies' script components awake after the hierarchy is built, in
// their scripts' execution order rather than in hierarchy order.
TEST_F(ObjectCloningTest, CopiesAwakeInExecutionOrder)
{
    using namespace BindingTestSupport;
    // The order must be set before the clone, because the copies' awake calls run inside
    // CloneObject. At -100 EarlyRecorder goes ahead of Recorder.
    CreateMonoScriptFromClass(GetMonoManager().FindClass("EarlyRecorder", "NuvraTests"))->SetExecutionOrder(-100);
    Transform* root = SceneBuilding::NewTransform("Root", false);
    // Recorder is deliberately the first child: awaking in hierarchy order would log
    // Recorder.Awake first and fail the comparison.
    const char* const classes[] = {"Recorder", "EarlyRecorder"};
    for (const char* className : classes)
    {
        Transform* child = SceneBuilding::NewTransform(className, false);
        SceneBuilding::LinkWithoutNotification(*child, *root);
        MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(child->GetGameObject());
        CreateScriptInstance(*script, GetMonoManager().FindClass(className, "NuvraTests"));
        child->GetGameObject().Activate();
    }
    root->GetGameObject().Activate();
    ScriptTestLog log("Recorder");
    // Drops whatever the source scripts logged on activation, leaving only the copies' calls.
    log.Clear();

    GameObject* copy = dynamic_cast<GameObject*>(CloneObject(&root->GetGameObject()));
    ASSERT_NE(copy, nullptr);
    // Awake and OnEnable run as a pair for one script before the next script awakes.
    EXPECT_EQ("EarlyRecorder.Awake EarlyRecorder.OnEnable Recorder.Awake Recorder.OnEnable ", log.Text());
    // The awake order leaves the sibling order alone: Recorder is still child 0.
    EXPECT_EQ("Recorder", std::string(copy->GetTransformComponent()->GetChild(0)->GetGameObject().GetName()));
    // Loaded levels awake through the same queue order without a hook of their own.
    Component* earlyCopy = copy->GetTransformComponent()->GetChild(1)->GetGameObject().GetComponentPtrAtIndex(1);
    EXPECT_EQ(-100, GetScriptExecutionOrder(earlyCopy->GetInstanceID()));

    DestroyObjectChecked(copy);
    DestroyObjectChecked(&root->GetGameObject());
}
