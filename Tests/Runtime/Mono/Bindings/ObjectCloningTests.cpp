// Cloning natively: every copy of a hidden hierarchy comes out visible,
// the sources keep their flags.
#include "Runtime/Bindings/ObjectCloning.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

using ObjectCloningTest = BindingTestSupport::BindingTest;

TEST_F(ObjectCloningTest, CopiesHaveNoHideFlags)
{
    using namespace BindingTestSupport;
    Transform* root = SceneBuilding::NewTransform("Hidden", false);
    Transform* child = SceneBuilding::NewTransform("HiddenChild", false);
    SceneBuilding::LinkWithoutNotification(*child, *root);
    MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(child->GetGameObject());
    CreateScriptInstance(*script, GetMonoManager().FindClass("Recorder", "NuvraTests"));
    root->GetGameObject().Activate();
    for (Object* object : {static_cast<Object*>(&root->GetGameObject()), static_cast<Object*>(root),
             static_cast<Object*>(&child->GetGameObject()), static_cast<Object*>(script)})
        object->SetHideFlags(5);

    GameObject* copy = dynamic_cast<GameObject*>(CloneObject(&root->GetGameObject()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(0, copy->GetHideFlags());
    Transform* childCopy = copy->GetTransformComponent()->GetChild(0);
    EXPECT_EQ(0, childCopy->GetHideFlags());
    EXPECT_EQ(0, childCopy->GetGameObject().GetHideFlags());
    EXPECT_EQ(0, childCopy->GetGameObject().GetComponentPtrAtIndex(1)->GetHideFlags());
    EXPECT_EQ(5, script->GetHideFlags());

    DestroyObjectChecked(copy);
    DestroyObjectChecked(&root->GetGameObject());
}
