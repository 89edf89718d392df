// Script messages: a named method called on every script component of a
// GameObject, of its ancestors or of its subtree. Walks hold instance ids,
// not pointers, between calls: a receiver may destroy any GameObject of the
// walk, and a destroyed one is never touched again.
#include "Runtime/Mono/ScriptMessages.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"

#include <vector>

namespace ScriptMessagesDetail
{
    GameObject* LiveGameObject(int instanceID)
    {
        Object* object = instanceID != 0 ? InstanceIDToObjectNoLock(instanceID) : nullptr;
        return object != nullptr && object->IsDerivedFrom(ClassID::GameObject) ? static_cast<GameObject*>(object) : nullptr;
    }

    Transform* TransformOf(GameObject& gameObject) { return gameObject.GetTransformComponent(); }
}

bool SendScriptMessage(GameObject& gameObject, const char* name, MonoObject* argument)
{
    if (name == nullptr || !gameObject.IsActive())
        return false;
    const int gameObjectID = gameObject.GetInstanceID();
    bool called = false;
    // The count is read again after every call: a receiver may add or remove
    // components.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (gameObject.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i));
        ScriptingMethod* method = behaviour != nullptr ? behaviour->FindMethod(name) : nullptr;
        if (method == nullptr)
            continue;
        behaviour->CallMethodWithCoroutine(method, argument);
        if (ScriptMessagesDetail::LiveGameObject(gameObjectID) == nullptr)
            return true;
        called = true;
    }
    return called;
}

bool SendScriptMessageUpwards(GameObject& gameObject, const char* name, MonoObject* argument)
{
    using namespace ScriptMessagesDetail;
    bool called = false;
    int currentID = gameObject.GetInstanceID();
    while (GameObject* current = LiveGameObject(currentID))
    {
        called |= SendScriptMessage(*current, name, argument);
        // The parent is read after the calls, which may have reparented or
        // destroyed the GameObject; a destroyed one ends the walk.
        current = LiveGameObject(currentID);
        Transform* transform = current != nullptr ? TransformOf(*current) : nullptr;
        Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
        currentID = parent != nullptr ? parent->GetGameObjectInstanceID() : 0;
    }
    return called;
}

bool BroadcastScriptMessage(GameObject& gameObject, const char* name, MonoObject* argument)
{
    using namespace ScriptMessagesDetail;
    bool called = false;
    // Depth first, parent before children, children in order. A GameObject's
    // children are read after its own calls; destroyed ones are skipped.
    std::vector<int> pending { gameObject.GetInstanceID() };
    while (!pending.empty())
    {
        const int currentID = pending.back();
        pending.pop_back();
        GameObject* current = LiveGameObject(currentID);
        if (current == nullptr)
            continue;
        called |= SendScriptMessage(*current, name, argument);
        current = LiveGameObject(currentID);
        Transform* transform = current != nullptr ? TransformOf(*current) : nullptr;
        if (transform == nullptr)
            continue;
        for (int i = transform->GetChildrenCount() - 1; i >= 0; --i)
        {
            Transform* child = transform->GetChild(i);
            if (child != nullptr)
                pending.push_back(child->GetGameObjectInstanceID());
        }
    }
    return called;
}
