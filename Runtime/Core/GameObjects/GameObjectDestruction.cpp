// The destruction rules and the batch deletion of GameObject hierarchies.
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"

#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Services/ScriptingServices.h"

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace GameObjectDestructionState
{
    const char* const kDestroyingMultipleTimes =
        "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";
    const char* const kCannotDestroyWhileActivating = "Cannot destroy GameObject while it is being activated or deactivated.";

    GameObject* ParentGameObjectOf(GameObject& gameObject)
    {
        Transform* transform = gameObject.GetTransformComponent();
        Transform* parent = transform ? transform->GetParent() : nullptr;
        return parent ? parent->GetGameObjectPtr() : nullptr;
    }

    GameObject* ChildGameObject(Transform& transform, int index)
    {
        Transform* child = transform.GetChild(index);
        return child ? child->GetGameObjectPtr() : nullptr;
    }

    // The walks below hold instance ids, not pointers: a destruction callback
    // may destroy a GameObject of the hierarchy that the walk has not reached
    // yet. A GameObject reached twice (broken hierarchy data) is visited once.

    // The GameObject first, then each child's subtree, depth first in sibling
    // order. A GameObject that is activating is skipped with its subtree.
    void Prepare(GameObject& root)
    {
        std::vector<int> stack;
        std::unordered_set<int> visited;
        stack.push_back(root.GetInstanceID());
        while (!stack.empty())
        {
            const int id = stack.back();
            stack.pop_back();
            GameObject* gameObject = static_cast<GameObject*>(InstanceIDToObjectNoLock(id));
            if (gameObject == nullptr || !visited.insert(id).second)
                continue;
            if (gameObject->IsActivating())
            {
                ErrorStringObject(kCannotDestroyWhileActivating, id);
                continue;
            }
            gameObject->WillDestroyGameObject();
            // Read after the callbacks, which may have changed the children.
            gameObject = static_cast<GameObject*>(InstanceIDToObjectNoLock(id));
            Transform* transform = gameObject ? gameObject->GetTransformComponent() : nullptr;
            if (transform == nullptr)
                continue;
            for (int i = transform->GetChildrenCount() - 1; i >= 0; --i)
                if (GameObject* child = ChildGameObject(*transform, i))
                    stack.push_back(child->GetInstanceID());
        }
    }

    // Stored data may give a game object a second transform, which goes with
    // the game object's components but which the walk does not follow. It
    // is unlinked both ways, so that neither its parent nor its children
    // keep a link to it once it is freed.
    // Unlinks a transform that is freed on its own from its parent and its
    // children both ways.
    void UnlinkTransform(Transform& transform)
    {
        if (Transform* parent = transform.GetParent())
            parent->RemoveChildWithoutNotification(&transform);
        transform.SetParentInternal(nullptr);
        for (int i = 0; i < transform.GetChildrenCount(); ++i)
        {
            Transform* child = transform.GetChild(i);
            if (child != nullptr && child->GetParent() == &transform)
                child->SetParentInternal(nullptr);
        }
    }

    void UnlinkUnwalkedTransform(Transform& transform)
    {
        GameObject* gameObject = transform.GetGameObjectPtr();
        if (gameObject == nullptr || gameObject->GetTransformComponent() == &transform)
            return;
        if (Transform* parent = transform.GetParent())
            parent->RemoveChildWithoutNotification(&transform);
        transform.SetParentInternal(nullptr);
        for (int i = 0; i < transform.GetChildrenCount(); ++i)
        {
            Transform* child = transform.GetChild(i);
            if (child != nullptr && child->GetParent() == &transform)
                child->SetParentInternal(nullptr);
        }
    }

    // Children's subtrees first, then the components in list order, then the
    // GameObject. A child that is activating is detached and kept, with its
    // subtree. The batch grows as needed: destruction callbacks of the
    // preparation pass may have added components since.
    void Collect(GameObject& root, std::vector<Object*>& batch)
    {
        struct Frame
        {
            GameObject* gameObject;
            int nextChild;
        };
        std::vector<Frame> stack;
        std::unordered_set<GameObject*> visited;
        stack.push_back({ &root, 0 });
        visited.insert(&root);
        while (!stack.empty())
        {
            Frame& top = stack.back();
            Transform* transform = top.gameObject->GetTransformComponent();
            if (transform != nullptr && top.nextChild < transform->GetChildrenCount())
            {
                GameObject* child = ChildGameObject(*transform, top.nextChild);
                if (child == nullptr || !visited.insert(child).second)
                {
                    // A child transform without a game object (broken data)
                    // survives: it must not keep a link to a freed parent.
                    Transform* childTransform = child == nullptr ? transform->GetChild(top.nextChild) : nullptr;
                    if (childTransform != nullptr && childTransform->GetParent() == transform)
                        childTransform->SetParentInternal(nullptr);
                    ++top.nextChild;
                    continue;
                }
                if (child->IsActivating())
                {
                    Transform* childTransform = child->GetTransformComponent();
                    const int count = transform->GetChildrenCount();
                    childTransform->RemoveFromParent();
                    // The survivor must not keep a link to a parent that is
                    // about to be freed.
                    childTransform->SetParentInternal(nullptr);
                    ErrorStringObject(kCannotDestroyWhileActivating, child->GetInstanceID());
                    // The later siblings moved up by one; an entry that was
                    // not erased is stepped over.
                    if (transform->GetChildrenCount() >= count)
                        ++top.nextChild;
                    continue;
                }
                ++top.nextChild;
                stack.push_back({ child, 0 });
                continue;
            }
            GameObject* done = top.gameObject;
            stack.pop_back();
            for (int i = 0; i < done->GetComponentCount(); ++i)
            {
                if (Component* component = done->GetComponentPtrAtIndex(i))
                    batch.push_back(component);
            }
            batch.push_back(done);
        }
        for (Object* object : batch)
            if (object->IsDerivedFrom(ClassID::Transform))
                UnlinkUnwalkedTransform(static_cast<Transform&>(*object));
    }

    void DeleteBatch(const std::vector<Object*>& batch)
    {
        // An object reached twice (broken hierarchy data) is deleted once.
        std::vector<Object*> unique;
        unique.reserve(batch.size());
        std::set<Object*> seen;
        for (Object* object : batch)
        {
            if (object != nullptr && seen.insert(object).second)
                unique.push_back(object);
        }
        // The objects leave their files before the registry lock is taken:
        // the persistent manager's lock comes first wherever both are held
        // (a loading thread registers what it reads under it).
        if (LoadingServices* loading = GetLoadingServices())
        {
            for (Object* object : unique)
            {
                if (object->IsPersistent())
                    loading->MakeObjectUnpersistent(object->GetInstanceID(), 1);
            }
        }
        ObjectRegistryAutoLock lock;
        for (Object* object : unique)
            Object::UnregisterForDestroy(object);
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
            if (InstanceIDToObjectNoLock(id) == nullptr)
                return;
            // A transform without a game object (stored data) is not reached
            // by a hierarchy walk: no parent or child may keep a link to it.
            if (component.IsDerivedFrom(ClassID::Transform))
                UnlinkTransform(static_cast<Transform&>(component));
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
        if (component.IsDerivedFrom(ClassID::Transform))
            UnlinkTransform(static_cast<Transform&>(component));
        DestroyObjectNow(&component);
    }
}

void DestroyGameObjectHierarchy(GameObject& gameObject)
{
    using namespace GameObjectDestructionState;
    const int id = gameObject.GetInstanceID();
    gameObject.Deactivate(kWillDestroyGameObjectDeactivate);
    // A deactivation callback may have destroyed the GameObject already.
    if (InstanceIDToObjectNoLock(id) == nullptr)
        return;
    Prepare(gameObject);
    if (InstanceIDToObjectNoLock(id) == nullptr)
        return;
    if (Transform* transform = gameObject.GetTransformComponent())
        transform->RemoveFromParent();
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
