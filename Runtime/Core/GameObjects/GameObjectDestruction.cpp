// The destruction rules and the batch deletion of GameObject hierarchies.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/TransformLinks.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/LoadingServices.h"
#include "Runtime/Mono/ScriptingServices.h"

#include <set>
#include <string>
#include <vector>

namespace GameObjectDestructionState
{
    const char* const kDestroyingMultipleTimes =
        "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";
    const char* const kCannotDestroyWhileActivating = "Cannot destroy GameObject while it is being activated or deactivated.";

    GameObject* ParentGameObjectOf(GameObject& gameObject)
    {
        Transform* transform = gameObject.GetTransformComponent();
        Transform* parent = transform ? TransformLinks::GetParent(*transform) : nullptr;
        return parent ? TransformLinks::GetGameObject(*parent) : nullptr;
    }

    template<class Visit>
    void ForEachChild(GameObject& gameObject, Visit visit)
    {
        Transform* transform = gameObject.GetTransformComponent();
        if (transform == nullptr)
            return;
        for (int i = 0; i < TransformLinks::GetChildCount(*transform); ++i)
        {
            Transform* child = TransformLinks::GetChild(*transform, i);
            if (GameObject* childObject = child ? TransformLinks::GetGameObject(*child) : nullptr)
                visit(*childObject);
        }
    }

    void Prepare(GameObject& gameObject)
    {
        if (gameObject.IsActivating())
        {
            ErrorStringObject(kCannotDestroyWhileActivating, gameObject.GetInstanceID());
            return;
        }
        gameObject.WillDestroyGameObject();
        ForEachChild(gameObject, [](GameObject& child) { Prepare(child); });
    }

    // Children's subtrees first, then the components in list order, then the
    // GameObject. The batch grows as needed: destruction callbacks of the
    // preparation pass may have added components or children since.
    void Collect(GameObject& gameObject, std::vector<Object*>& batch)
    {
        ForEachChild(gameObject, [&batch](GameObject& child) {
            if (child.IsActivating())
            {
                if (Transform* transform = child.GetTransformComponent())
                    TransformLinks::RemoveFromParent(*transform);
                ErrorStringObject(kCannotDestroyWhileActivating, child.GetInstanceID());
                return;
            }
            Collect(child, batch);
        });
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            if (Component* component = gameObject.GetComponentPtrAtIndex(i))
                batch.push_back(component);
        }
        batch.push_back(&gameObject);
    }

    void DeleteBatch(const std::vector<Object*>& batch)
    {
        LoadingServices* loading = GetLoadingServices();
        ObjectRegistryAutoLock lock;
        // An object reached twice (broken hierarchy data) is deleted once.
        std::vector<Object*> unique;
        unique.reserve(batch.size());
        std::set<Object*> seen;
        for (Object* object : batch)
        {
            if (object == nullptr || !seen.insert(object).second)
                continue;
            unique.push_back(object);
            if (object->IsPersistent() && loading != nullptr)
                loading->MakeObjectUnpersistent(object->GetInstanceID(), 1);
            Object::UnregisterForDestroy(object);
        }
        for (Object* object : unique)
            Object::DestroyAndFree(object);
    }

    void DestroyComponentChecked(Component& component, bool force)
    {
        const int id = component.GetInstanceID();
        ScriptingServices* scripting = GetScriptingServices();
        if (component.GetClassID() == ClassID::MonoBehaviour && scripting != nullptr &&
            scripting->IsScriptBeingDestroyed(component))
        {
            ErrorString(kDestroyingMultipleTimes);
            return;
        }
        GameObject* gameObject = component.GetGameObjectPtr();
        if (gameObject == nullptr)
        {
            component.WillDestroyComponent();
            if (InstanceIDToObjectNoLock(id) != nullptr)
                DestroyObjectNow(&component);
            return;
        }
        if (GetDisallowImmediateDestroy())
        {
            ErrorStringObject("Destroying components immediately is not permitted during physics trigger/contact, animation "
                "event callbacks or OnValidate. You must use Destroy instead.", id);
            return;
        }
        if (gameObject->IsDestroying())
        {
            ErrorString(kDestroyingMultipleTimes);
            return;
        }
        if (gameObject->IsActivating())
        {
            ErrorStringObject("Cannot destroy Component while GameObject is being activated or deactivated.",
                gameObject->GetInstanceID());
            return;
        }
        std::string error;
        if (!force && !CanRemoveComponent(component, &error))
        {
            ErrorStringObject(error, id);
            return;
        }
        if (component.GetClassID() == ClassID::RectTransform)
        {
            ErrorStringObject("Can't destroy RectTransform component of '" + std::string(gameObject->GetName()) +
                "'. If you want to destroy the game object, please call 'Destroy' on the game object instead. "
                "Destroying the RectTransform component is not allowed.", id);
            return;
        }
        if (gameObject->IsActive())
        {
            component.Deactivate(kWillDestroySingleComponentDeactivate);
            if (InstanceIDToObjectNoLock(id) == nullptr)
                return;
        }
        component.WillDestroyComponent();
        if (InstanceIDToObjectNoLock(id) == nullptr)
            return;
        // The callbacks may have moved or detached it.
        gameObject = component.GetGameObjectPtr();
        const int index = gameObject ? gameObject->GetComponentIndex(&component) : -1;
        if (index < 0)
            ErrorString("Component Removing internal failure");
        else
            gameObject->RemoveComponentAtIndex(index);
        DestroyObjectNow(&component);
    }
}

void DestroyGameObjectHierarchy(GameObject& gameObject)
{
    using namespace GameObjectDestructionState;
    gameObject.Deactivate(kWillDestroyGameObjectDeactivate);
    Prepare(gameObject);
    if (Transform* transform = gameObject.GetTransformComponent())
        TransformLinks::RemoveFromParent(*transform);
    std::vector<Object*> batch;
    Collect(gameObject, batch);
    DeleteBatch(batch);
}

void DestroyObjectChecked(Object* object, bool force)
{
    using namespace GameObjectDestructionState;
    if (object == nullptr)
        return;
    if (object->IsDerivedFrom(ClassID::Component))
    {
        DestroyComponentChecked(*static_cast<Component*>(object), force);
        return;
    }
    if (!object->IsDerivedFrom(ClassID::GameObject))
    {
        if (object->IsDerivedFrom(ClassID::AssetBundle))
        {
            ErrorStringObject("Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an "
                "asset bundle.", object->GetInstanceID());
            return;
        }
        DestroyObjectNow(object);
        return;
    }
    GameObject& gameObject = *static_cast<GameObject*>(object);
    if (GetDisallowImmediateDestroy())
    {
        ErrorStringObject("Destroying GameObjects immediately is not permitted during physics trigger/contact, animation "
            "event callbacks or OnValidate. You must use Destroy instead.", gameObject.GetInstanceID());
        return;
    }
    if (gameObject.IsDestroying())
    {
        ErrorString(kDestroyingMultipleTimes);
        return;
    }
    GameObject* parent = ParentGameObjectOf(gameObject);
    if (gameObject.IsActivating() || (parent != nullptr && parent->IsActivating()))
    {
        ErrorStringObject(kCannotDestroyWhileActivating, gameObject.GetInstanceID());
        return;
    }
    DestroyGameObjectHierarchy(gameObject);
}

void DestroyObjectsByInstanceIDs(const int* instanceIDs, int count)
{
    std::vector<Object*> batch;
    batch.reserve(count > 0 ? count : 0);
    for (int i = 0; i < count; ++i)
        batch.push_back(InstanceIDToObjectNoLock(instanceIDs[i]));
    GameObjectDestructionState::DeleteBatch(batch);
}

void DestroyAllGameObjects()
{
    auto pass = [](bool keepHideFlag4) {
        std::vector<int> ids;
        Object::FindAllDerivedObjects(ClassID::GameObject, &ids, false);
        for (int id : ids)
        {
            Object* object = InstanceIDToObjectNoLock(id);
            if (object == nullptr || object->IsPersistent())
                continue;
            if (keepHideFlag4 && (object->GetHideFlags() & 4))
                continue;
            DestroyObjectChecked(object);
        }
    };
    pass(true);
    pass(false);
}
