// What the Component and GameObject internal-call bodies share: the attached
// game object of a component (raising when there is none), tags by name, the
// three message deliveries, the component addition by class name or by
// managed type, and the shortcut getters that fetch a well-known component.
// Defined in GameObjectBindings.cpp. Main thread only.
#pragma once

#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ComponentQueries.h"

#include <mono/metadata/object.h>

namespace GameObjectBindingSupport
{
    // The game object of the managed component self. Null with an exception
    // pending: System.NullReferenceException (empty message) when self is
    // destroyed or unbound, NuvraException "The component is not attached to
    // any game object!" when it is detached.
    GameObject* AttachedGameObjectOrThrow(MonoObject* self);

    // The tag id of a managed tag name (null reads as ""); -1 with
    // NuvraException "Tag: %s is not defined!" pending for an undefined name.
    int TagIDOrThrow(MonoString* name);
    // The game object's tag name; null with NuvraException "GameObject has
    // undefined tag!" pending when its tag id has no name.
    MonoString* GetTag(GameObject& gameObject);
    // Sets the tag of that name (raising as TagIDOrThrow).
    void SetTag(GameObject& gameObject, MonoString* name);

    enum MessageReach
    {
        kMessageSelf,
        kMessageUpwards,
        kMessageBroadcast,
    };
    // Calls the named method (null reads as "") with value on the scripts of
    // the game object and, by reach, of its ancestors or descendants.
    void DeliverMessage(GameObject& gameObject, MonoString* methodName, MonoObject* value, MessageReach reach);

    // The wrapper of the first component of the class (exact: that class id
    // only; else derived classes too); null when there is none.
    MonoObject* ShortcutComponent(GameObject& gameObject, int classID, bool exact);

    // The members Component and GameObject share, on the game object that
    // kResolve finds for the managed self (null with an exception pending).
    template<GameObject* (*kResolve)(MonoObject*)>
    struct SharedMembers
    {
        // The Transform (or RectTransform), null when there is none.
        static MonoObject* GetTransform(MonoObject* self)
        {
            GameObject* gameObject = kResolve(self);
            return gameObject != nullptr ? GetOrCreateManagedObject(gameObject->GetTransformComponent()) : nullptr;
        }

        // The single-result search by managed type.
        static MonoObject* GetComponent(MonoObject* self, MonoReflectionType* type)
        {
            GameObject* gameObject = kResolve(self);
            if (gameObject == nullptr)
                return nullptr;
            MonoException* exception = nullptr;
            MonoObject* result = GetComponentOfType(*gameObject, type, &exception);
            if (exception != nullptr)
                RaiseManagedException(exception);
            return result;
        }

        static MonoString* get_tag(MonoObject* self)
        {
            GameObject* gameObject = kResolve(self);
            return gameObject != nullptr ? GetTag(*gameObject) : nullptr;
        }

        static void set_tag(MonoObject* self, MonoString* name)
        {
            if (GameObject* gameObject = kResolve(self))
                SetTag(*gameObject, name);
        }

        static MonoBoolean CompareTag(MonoObject* self, MonoString* name)
        {
            // The name is checked before the target is resolved.
            const int tag = TagIDOrThrow(name);
            if (tag < 0)
                return 0;
            GameObject* gameObject = kResolve(self);
            return gameObject != nullptr && gameObject->GetTag() == tag;
        }

        template<MessageReach kReach>
        static void Message(MonoObject* self, MonoString* methodName, MonoObject* value, int /*options*/)
        {
            if (GameObject* gameObject = kResolve(self))
                DeliverMessage(*gameObject, methodName, value, kReach);
        }

        template<int kClassID, bool kExact>
        static MonoObject* Shortcut(MonoObject* self)
        {
            GameObject* gameObject = kResolve(self);
            return gameObject != nullptr ? ShortcutComponent(*gameObject, kClassID, kExact) : nullptr;
        }
    };
}

// The binding rows of the shortcut getters ("get_rigidbody" and the others)
// of managed class className ("Component" or "GameObject"), served by
// Members::Shortcut.
#define NUVRA_SHORTCUT_GETTER(className, Members, property, classID, exact) \
    NUVRA_BINDING("NuvraEngine." className "::get_" property, (Members::template Shortcut<classID, exact>))
#define NUVRA_SHORTCUT_GETTERS(className, Members) \
    NUVRA_SHORTCUT_GETTER(className, Members, "rigidbody", 54, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "rigidbody2D", 50, true), \
    NUVRA_SHORTCUT_GETTER(className, Members, "camera", 20, true), \
    NUVRA_SHORTCUT_GETTER(className, Members, "light", 108, true), \
    NUVRA_SHORTCUT_GETTER(className, Members, "animation", 111, true), \
    NUVRA_SHORTCUT_GETTER(className, Members, "constantForce", 75, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "renderer", 25, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "audio", 82, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "guiText", 132, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "networkView", 148, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "guiElement", 133, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "guiTexture", 131, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "collider", 56, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "collider2D", 53, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "hingeJoint", 59, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "particleEmitter", 88, false), \
    NUVRA_SHORTCUT_GETTER(className, Members, "particleSystem", 198, false)
