#include "Runtime/Core/GameObjects/GameObjectQueries.h"

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Services/ScriptingServices.h"

namespace
{
    // A loaded hierarchy is never deeper or wider than this many objects;
    // the walk stops there rather than follow a damaged link forever.
    constexpr size_t kMaxVisitedObjects = 1u << 22;

    template<class Visit>
    void VisitHierarchy(GameObject& root, Visit&& visit)
    {
        std::vector<GameObject*> stack { &root };
        size_t visited = 0;
        while (!stack.empty() && visited++ < kMaxVisitedObjects)
        {
            GameObject* gameObject = stack.back();
            stack.pop_back();
            visit(*gameObject);
            Transform* transform = gameObject->GetTransformComponent();
            if (transform == nullptr)
                continue;
            // Reversed onto the stack, so children come out in order.
            for (int i = transform->GetChildrenCount() - 1; i >= 0; --i)
            {
                Transform* child = transform->GetChild(i);
                if (child != nullptr && child->GetGameObjectPtr() != nullptr)
                    stack.push_back(child->GetGameObjectPtr());
            }
        }
    }

    template<class Match>
    void CollectTagged(int tag, bool firstOnly, Match&& add)
    {
        if (tag == 0)
            return;
        ActiveGameObjectLists* lists = GetActiveGameObjectLists();
        if (lists == nullptr)
            return;
        GameObjectList& tagged = lists->tagged;
        for (GameObjectListNode* node = tagged.First(); node != tagged.End(); node = node->Next())
        {
            GameObject* gameObject = node->GetOwner();
            if (gameObject->GetTag() != tag)
                continue;
            add(gameObject);
            if (firstOnly)
                return;
        }
    }
}

GameObject* FindGameObjectWithTag(int tag)
{
    GameObject* found = nullptr;
    CollectTagged(tag, true, [&](GameObject* gameObject) { found = gameObject; });
    return found;
}

void FindGameObjectsWithTag(int tag, std::vector<GameObject*>& out)
{
    CollectTagged(tag, false, [&](GameObject* gameObject) { out.push_back(gameObject); });
}

void GetComponentsInChildrenRecursive(GameObject& gameObject, bool includeInactive, int classID,
    std::vector<Component*>& out)
{
    VisitHierarchy(gameObject, [&](GameObject& visited) {
        if (!includeInactive && !visited.IsActive())
            return;
        for (int i = 0; i < visited.GetComponentCount(); ++i)
        {
            if (IsDerivedFromClassID(visited.GetComponentClassIDAtIndex(i), classID))
                out.push_back(visited.GetComponentPtrAtIndex(i));
        }
    });
}

void GetComponentsOfExactClassInHierarchy(GameObject& gameObject, int classID, std::vector<Component*>& out)
{
    VisitHierarchy(gameObject, [&](GameObject& visited) {
        for (int i = 0; i < visited.GetComponentCount(); ++i)
        {
            if (visited.GetComponentClassIDAtIndex(i) == classID)
                out.push_back(visited.GetComponentPtrAtIndex(i));
        }
    });
}

Component* FindComponentOfExactClassInParents(GameObject& gameObject, int classID)
{
    GameObject* current = &gameObject;
    for (size_t steps = 0; current != nullptr && steps < kMaxVisitedObjects; ++steps)
    {
        if (Component* found = current->QueryComponentOfExactClass(classID))
            return found;
        Transform* transform = current->GetTransformComponent();
        Transform* parent = transform ? transform->GetParent() : nullptr;
        current = parent ? parent->GetGameObjectPtr() : nullptr;
    }
    return nullptr;
}

Component* FindMainCamera()
{
    constexpr int kMainCameraTag = 5;
    std::vector<GameObject*> tagged;
    FindGameObjectsWithTag(kMainCameraTag, tagged);
    for (GameObject* gameObject : tagged)
    {
        Component* camera = gameObject->QueryComponentOfExactClass(ClassID::Camera);
        if (camera != nullptr && static_cast<Behaviour*>(camera)->GetEnabled())
            return camera;
    }
    return nullptr;
}

Component* GetComponentOfClassOrScript(GameObject& gameObject, int classID, Object* script)
{
    if (classID != ClassID::MonoBehaviour)
        return gameObject.QueryComponentDerivedFrom(classID);
    ScriptingServices* scripting = GetScriptingServices();
    if (script == nullptr || scripting == nullptr)
        return nullptr;
    _MonoClass* scriptClass = scripting->GetScriptAssetClass(*script);
    if (scriptClass == nullptr)
        return nullptr;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (gameObject.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
            continue;
        Component* component = gameObject.GetComponentPtrAtIndex(i);
        if (component == nullptr || component->GetCachedScriptingObject() == nullptr)
            continue;
        if (scripting->IsClassOrSubclassOf(scripting->GetComponentScriptClass(*component), scriptClass))
            return component;
    }
    return nullptr;
}

Object* AsMonoBehaviour(Object* object)
{
    return object != nullptr && object->IsDerivedFrom(ClassID::MonoBehaviour) ? object : nullptr;
}

std::string ObjectToString(Object* object)
{
    if (object == nullptr)
        return "null";
    std::string type = std::string("NuvraEngine.") + object->GetClassName();
    if (object->IsDerivedFrom(ClassID::MonoBehaviour))
        if (ScriptingServices* scripting = GetScriptingServices())
            type = scripting->GetScriptFullClassName(*object);
    return std::string(object->GetName()) + " (" + type + ")";
}
