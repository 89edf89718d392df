// Building GameObjects, components and Transform hierarchies the way code
// creates them, for the core tests and benchmarks. Header only, so that any
// test or benchmark executable can use it without linking test sources. The
// classes used must be registered by the caller.
#pragma once

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"

#include <initializer_list>

namespace SceneBuilding
{
// A reset, named GameObject awoken as made from code, activated when asked.
inline GameObject* NewGameObject(const char* name, bool active = true)
{
    GameObject* gameObject = static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
    gameObject->Reset();
    gameObject->SetName(name);
    gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
    if (active)
        gameObject->Activate();
    return gameObject;
}

// A new component of the class appended without rule checks.
inline Component* Attach(GameObject& gameObject, int classID)
{
    Component* component = static_cast<Component*>(ProduceObject(classID, 0, kMemBaseObject, kCreateObjectDefault));
    component->Reset();
    gameObject.AddComponentInternal(component);
    return component;
}

template<class T>
T* Attach(GameObject& gameObject)
{
    return static_cast<T*>(Attach(gameObject, T::kClassID));
}

// A GameObject with a Transform as entry 0 and then a component of each
// further class id; activated last, when asked.
inline Transform* NewTransform(const char* name, bool active = true, std::initializer_list<int> componentClassIDs = {})
{
    GameObject* gameObject = NewGameObject(name, false);
    Transform* transform = Attach<Transform>(*gameObject);
    for (int classID : componentClassIDs)
        Attach(*gameObject, classID);
    if (active)
        gameObject->Activate();
    return transform;
}

inline GameObject& GameObjectOf(Transform* transform)
{
    return transform->GetGameObject();
}

// Hangs child below parent through the low-level links only: nothing is sent
// and no walk runs, so chains of any depth are built in linear time.
inline void LinkWithoutNotification(Transform& child, Transform& parent)
{
    child.SetParentInternal(&parent);
    parent.AppendChildInternal(&child);
}
}
