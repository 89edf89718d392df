// Internal-call bodies of NuvraEngine.Component: the attached game object and
// its Transform, component queries, the shortcut getters, the active state,
// tags and messages, each answered for the game object the component is
// attached to.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GameObjectBindingSupport.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ComponentQueries.h"

namespace ComponentBindingsDetail
{
    using namespace GameObjectBindingSupport;

    // The game object is wrapped by GetOrCreateManagedObject, so a script gets a managed object
    // even when none had been made for it yet. The null branch covers a component that did not
    // resolve, and keeps GetGameObjectPtr from being called through a null pointer.
    MonoObject* InternalGetGameObject(MonoObject* self)
    {
        Component* component = ResolveNativeObjectOrThrow<Component>(self);
        return component != nullptr ? GetOrCreateManagedObject(component->GetGameObjectPtr()) : nullptr;
    }

    // One body serves two script calls: kTypedResult is handed on as the third argument of
    // GetComponentsArray and is all that differs between GetComponents and
    // GetComponentsWithCorrectReturnType.
    template<bool kTypedResult>
    MonoArray* GetComponents(MonoObject* self, MonoReflectionType* type)
    {
        GameObject* gameObject = AttachedGameObjectOrThrow(self);
        // The query takes the game object by reference, so a null result has to leave here, and
        // the script call then returns null rather than an empty array.
        if (gameObject == nullptr)
            return nullptr;
        return GetComponentsArray(*gameObject, type, kTypedResult, false, true, false);
    }

    // Nothing is returned: the matches go into the results object that the script passes in. When
    // no game object resolves, that object is left as it was.
    void GetComponentsForListInternal(MonoObject* self, MonoReflectionType* searchType, MonoReflectionType* elementType,
        MonoBoolean recursive, MonoBoolean includeInactive, MonoObject* results)
    {
        GameObject* gameObject = AttachedGameObjectOrThrow(self);
        if (gameObject == nullptr)
            return;
        // The query reports failure through this pointer instead of raising it itself. It must
        // start as null, since the test below takes anything else as a failure.
        MonoException* exception = nullptr;
        GetComponentsIntoList(*gameObject, searchType, elementType, recursive != 0, includeInactive != 0, false, results,
            &exception);
        // Raising comes last, once the query has returned, so no work in this body is left to be
        // cut short.
        if (exception != nullptr)
            RaiseManagedException(exception);
    }

    // A component without a game object reads as inactive. The pointer is fetched in two guarded
    // steps, because either the component or its game object may be null.
    MonoBoolean get_active(MonoObject* self)
    {
        Component* component = ResolveNativeObjectOrThrow<Component>(self);
        GameObject* gameObject = component != nullptr ? component->GetGameObjectPtr() : nullptr;
        return gameObject != nullptr && gameObject->IsActive();
    }

    void set_active(MonoObject* self, MonoBoolean value)
    {
        // With no game object the value is dropped. Comparing with 0 turns any nonzero byte from
        // the script into true.
        if (GameObject* gameObject = AttachedGameObjectOrThrow(self))
            gameObject->SetActive(value != 0);
    }

    using Members = SharedMembers<&AttachedGameObjectOrThrow>;

    // Each string must match the managed class and method exactly, because the name is the link
    // between a script call and its body. The Members entries are shared code instantiated with
    // AttachedGameObjectOrThrow, and the three message calls differ only in their template
    // argument.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Component::InternalGetTransform", Members::GetTransform),
        NUVRA_BINDING("NuvraEngine.Component::InternalGetGameObject", InternalGetGameObject),
        NUVRA_BINDING("NuvraEngine.Component::GetComponent", Members::GetComponent),
        NUVRA_BINDING("NuvraEngine.Component::GetComponents", GetComponents<false>),
        NUVRA_BINDING("NuvraEngine.Component::GetComponentsWithCorrectReturnType", GetComponents<true>),
        NUVRA_BINDING("NuvraEngine.Component::GetComponentsForListInternal", GetComponentsForListInternal),
        NUVRA_SHORTCUT_GETTERS("Component", Members),
        NUVRA_BINDING("NuvraEngine.Component::get_active", get_active),
        NUVRA_BINDING("NuvraEngine.Component::set_active", set_active),
        NUVRA_BINDING("NuvraEngine.Component::get_tag", Members::get_tag),
        NUVRA_BINDING("NuvraEngine.Component::set_tag", Members::set_tag),
        NUVRA_BINDING("NuvraEngine.Component::CompareTag", Members::CompareTag),
        NUVRA_BINDING("NuvraEngine.Component::SendMessageUpwards", Members::Message<kMessageUpwards>),
        NUVRA_BINDING("NuvraEngine.Component::SendMessage", Members::Message<kMessageSelf>),
        NUVRA_BINDING("NuvraEngine.Component::BroadcastMessage", Members::Message<kMessageBroadcast>),
    };
    // An inline variable is one object across the whole program, so the enclosing namespace must
    // stay unique to this table; otherwise two registrars of this name would collide.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
