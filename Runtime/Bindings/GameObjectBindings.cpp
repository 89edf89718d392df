// Internal-call bodies of NuvraEngine.GameObject: creation, component queries
// and additions, layer, tag and active state, the searches by name and tag
// and the messages; also the helpers it shares with the Component bodies.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GameObjectBindingSupport.h"
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectQueries.h"
#include "Runtime/Core/GameObjects/TagManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptMessages.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Shared with the Component bodies.

GameObject* GameObjectBindingSupport::AttachedGameObjectOrThrow(MonoObject* self)
{
    Component* component = ResolveNativeObjectOrThrow<Component>(self);
    if (component == nullptr)
        return nullptr;
    GameObject* gameObject = component->GetGameObjectPtr();
    if (gameObject == nullptr)
        RaiseNuvraException("The component is not attached to any game object!");
    return gameObject;
}

int GameObjectBindingSupport::TagIDOrThrow(MonoString* name)
{
    // No tag holds a NUL; the message shows the text before it.
    std::string text;
    const bool plain = ManagedStringToName(text, name);
    if (!plain)
        ManagedStringToStdString(text, name);
    const int tag = plain ? StringToTag(text) : -1;
    if (tag < 0)
        RaiseNuvraException("Tag: %s is not defined!", text.c_str());
    return tag;
}

MonoString* GameObjectBindingSupport::GetTag(GameObject& gameObject)
{
    const std::string& name = TagToString(gameObject.GetTag());
    if (name.empty())
    {
        RaiseNuvraException("GameObject has undefined tag!");
        return nullptr;
    }
    return StdStringToScriptingString(name);
}

void GameObjectBindingSupport::SetTag(GameObject& gameObject, MonoString* name)
{
    const int tag = TagIDOrThrow(name);
    if (tag >= 0)
        gameObject.SetTag(static_cast<uint16_t>(tag));
}

void GameObjectBindingSupport::DeliverMessage(GameObject& gameObject, MonoString* methodName, MonoObject* value,
    MessageReach reach)
{
    // No method is named with a NUL: such a message reaches nobody.
    std::string name;
    if (!ManagedStringToName(name, methodName))
        return;
    switch (reach)
    {
        case kMessageSelf:
            SendScriptMessage(gameObject, name.c_str(), value);
            break;
        case kMessageUpwards:
            SendScriptMessageUpwards(gameObject, name.c_str(), value);
            break;
        case kMessageBroadcast:
            BroadcastScriptMessage(gameObject, name.c_str(), value);
            break;
    }
}

MonoObject* GameObjectBindingSupport::ShortcutComponent(GameObject& gameObject, int classID, bool exact)
{
    Component* component =
        exact ? gameObject.QueryComponentOfExactClass(classID) : gameObject.QueryComponentDerivedFrom(classID);
    return GetOrCreateManagedObject(component);
}

// ---------------------------------------------------------------------------

namespace GameObjectBindingsDetail
{
    using namespace GameObjectBindingSupport;

    // The refusal reasons of the component rules are plain log entries with
    // the game object as context (while it still exists).
    void LogRefusal(const std::string& reason, int gameObjectID)
    {
        const int context = InstanceIDToObjectNoLock(gameObjectID) != nullptr ? gameObjectID : 0;
        ReportBindingMessage(reason.c_str(), kLogModeLog, 0, context);
    }

    // The script asset of klass, made and entered in the scripting manager's
    // script set when the build has none, so the class is known by its name
    // (GetComponent by name) and its behaviours carry their script.
    void EnsureScriptForClass(MonoClass* klass)
    {
        ScriptingManager* manager = GetScriptingManagerPointer();
        if (manager == nullptr)
            return;
        if (manager->FindScriptByClass(klass) != nullptr)
            return;
        MonoScript* script =
            static_cast<MonoScript*>(ProduceObject(ClassID::MonoScript, 0, kMemBaseObject, kCreateObjectDefault));
        if (script == nullptr)
            return;
        script->Reset();
        script->InitFromClass(klass);
        script->AwakeFromLoad(kAwakeCreatedFromCode);
    }

    bool DerivesFromMonoBehaviour(MonoClass* klass)
    {
        MonoClass* monoBehaviour = GetMonoManagerPtr() != nullptr ? GetMonoManager().GetEngineClass("MonoBehaviour", true) : nullptr;
        return monoBehaviour != nullptr && klass != nullptr &&
               (klass == monoBehaviour || mono_class_is_subclass_of(klass, monoBehaviour, false));
    }

    // The wrapper of an added component (a script component's instance).
    MonoObject* WrapperOf(Component* component) { return GetOrCreateManagedObject(component); }

    GameObject* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<GameObject>(self); }

    void Internal_CreateGameObject(MonoObject* self, MonoString* name)
    {
        const std::string text = name != nullptr ? ObjectNameOf(name) : std::string("New Game Object");
        GameObject& gameObject = CreateGameObject(text.c_str(), "Transform", nullptr);
        if (self != nullptr)
            BindManagedObject(self, gameObject);
    }

    MonoObject* CreatePrimitive(int type)
    {
        return GetOrCreateManagedObject(::CreatePrimitive(type));
    }

    MonoObject* GetComponentByName(MonoObject* self, MonoString* name)
    {
        GameObject* gameObject = Self(self);
        if (gameObject == nullptr)
            return nullptr;
        std::string text;
        if (!ManagedStringToName(text, name))
            return nullptr;
        return GameObjectGetComponentByName(*gameObject, text.c_str());
    }

    void GetComponentsForListInternal(MonoObject* self, MonoReflectionType* searchType, MonoReflectionType* elementType,
        MonoBoolean recursive, MonoBoolean includeInactive, MonoBoolean upwards, MonoObject* results)
    {
        GameObject* gameObject = Self(self);
        if (gameObject == nullptr)
            return;
        MonoException* exception = nullptr;
        GetComponentsIntoList(*gameObject, searchType, elementType, recursive != 0, includeInactive != 0, upwards != 0,
            results, &exception);
        if (exception != nullptr)
            RaiseManagedException(exception);
    }

    MonoArray* GetComponentsInternal(MonoObject* self, MonoReflectionType* type, MonoBoolean typedResult,
        MonoBoolean recursive, MonoBoolean includeInactive, MonoBoolean upwards)
    {
        GameObject* gameObject = Self(self);
        if (gameObject == nullptr)
            return nullptr;
        return GetComponentsArray(*gameObject, type, typedResult != 0, recursive != 0, includeInactive != 0, upwards != 0);
    }

    MonoObject* AddComponent(MonoObject* self, MonoString* className)
    {
        GameObject* gameObject = Self(self);
        if (gameObject == nullptr)
            return nullptr;
        std::string name;
        const bool plainName = ManagedStringToName(name, className);
        const int gameObjectID = gameObject->GetInstanceID();
        std::string error;
        if (!plainName)
        {
            LogRefusal("Can't add component because the class name holds a NUL character!", gameObjectID);
            return nullptr;
        }
        Component* added = AddComponentByName(*gameObject, name.c_str(), &error);
        if (added == nullptr && !error.empty())
            LogRefusal(error, gameObjectID);
        return WrapperOf(added);
    }

    MonoObject* Internal_AddComponentWithType(MonoObject* self, MonoReflectionType* type)
    {
        GameObject* gameObject = Self(self);
        if (gameObject == nullptr)
            return nullptr;
        MonoClass* klass = SystemTypeToScriptingClass(type);
        if (klass == nullptr)
            return nullptr;
        const int gameObjectID = gameObject->GetInstanceID();
        std::string error;
        Component* added = nullptr;
        if (DerivesFromMonoBehaviour(klass))
        {
            EnsureScriptForClass(klass);
            added = AddComponentChecked(*gameObject, ClassID::MonoBehaviour, klass, &error);
        }
        else
        {
            // An engine class by its name; a name the engine does not know is
            // no class, which the rules refuse as not derived from Component.
            const int classID = StringToClassID(mono_class_get_name(klass));
            added = AddComponentChecked(*gameObject, classID, nullptr, &error);
        }
        if (added == nullptr && !error.empty())
            LogRefusal(error, gameObjectID);
        return WrapperOf(added);
    }

    MonoBoolean get_isStatic(MonoObject* self)
    {
        Self(self);
        return 0;
    }

    void set_isStatic(MonoObject* self, MonoBoolean)
    {
        Self(self);
    }

    MonoBoolean get_isStaticBatchable(MonoObject* self)
    {
        Self(self);
        return 0;
    }

    int get_layer(MonoObject* self)
    {
        GameObject* gameObject = Self(self);
        return gameObject != nullptr ? static_cast<int>(gameObject->GetLayer()) : 0;
    }

    void set_layer(MonoObject* self, int layer)
    {
        // Negative layers read as large unsigned values and are refused.
        if (GameObject* gameObject = Self(self))
            gameObject->SetLayer(static_cast<uint32_t>(layer));
    }

    MonoBoolean get_activeInHierarchy(MonoObject* self)
    {
        GameObject* gameObject = Self(self);
        return gameObject != nullptr && gameObject->IsActive();
    }

    MonoBoolean get_activeSelf(MonoObject* self)
    {
        GameObject* gameObject = Self(self);
        return gameObject != nullptr && gameObject->IsSelfActive();
    }

    void SetActive(MonoObject* self, MonoBoolean value)
    {
        if (GameObject* gameObject = Self(self))
            gameObject->SetActive(value != 0);
    }

    void SetActiveRecursively(MonoObject* self, MonoBoolean value)
    {
        if (GameObject* gameObject = Self(self))
            gameObject->SetActiveRecursively(value != 0);
    }

    MonoObject* FindGameObjectWithTag(MonoString* name)
    {
        const int tag = TagIDOrThrow(name);
        if (tag < 0)
            return nullptr;
        GameObject* found = ::FindGameObjectWithTag(tag);
        return found ? GetOrCreateManagedObject(found) : nullptr;
    }

    MonoArray* FindGameObjectsWithTag(MonoString* name)
    {
        const int tag = TagIDOrThrow(name);
        if (tag < 0)
            return nullptr;
        std::vector<GameObject*> tagged;
        ::FindGameObjectsWithTag(tag, tagged);
        std::vector<Object*> found(tagged.begin(), tagged.end());
        return CreateScriptingArrayOfObjects(GetMonoManager().GetEngineClass("GameObject"), found);
    }

    MonoObject* Find(MonoString* name)
    {
        std::string path;
        if (!ManagedStringToName(path, name))
            return nullptr;
        Transform* transform = FindActiveGameObjectByPath(path.c_str());
        return transform != nullptr ? GetOrCreateManagedObject(transform->GetGameObjectPtr()) : nullptr;
    }

    void StopAnimation(MonoObject*)
    {
        ReportBindingMessage("gameObject.StopAnimation(); is not supported anymore. Use animation.Stop();", kLogModeError, 0);
    }

    using Members = SharedMembers<&Self>;

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GameObject::Internal_CreateGameObject", Internal_CreateGameObject),
        NUVRA_BINDING("NuvraEngine.GameObject::CreatePrimitive", CreatePrimitive),
        NUVRA_BINDING("NuvraEngine.GameObject::GetComponent", Members::GetComponent),
        NUVRA_BINDING("NuvraEngine.GameObject::GetComponentByName", GetComponentByName),
        NUVRA_BINDING("NuvraEngine.GameObject::GetComponentsForListInternal", GetComponentsForListInternal),
        NUVRA_BINDING("NuvraEngine.GameObject::GetComponentsInternal", GetComponentsInternal),
        NUVRA_BINDING("NuvraEngine.GameObject::get_transform", Members::GetTransform),
        NUVRA_SHORTCUT_GETTERS("GameObject", Members),
        NUVRA_BINDING("NuvraEngine.GameObject::AddComponent", AddComponent),
        NUVRA_BINDING("NuvraEngine.GameObject::Internal_AddComponentWithType", Internal_AddComponentWithType),
        NUVRA_BINDING("NuvraEngine.GameObject::get_isStatic", get_isStatic),
        NUVRA_BINDING("NuvraEngine.GameObject::set_isStatic", set_isStatic),
        NUVRA_BINDING("NuvraEngine.GameObject::get_isStaticBatchable", get_isStaticBatchable),
        NUVRA_BINDING("NuvraEngine.GameObject::get_layer", get_layer),
        NUVRA_BINDING("NuvraEngine.GameObject::set_layer", set_layer),
        NUVRA_BINDING("NuvraEngine.GameObject::get_active", get_activeInHierarchy),
        NUVRA_BINDING("NuvraEngine.GameObject::set_active", SetActive),
        NUVRA_BINDING("NuvraEngine.GameObject::SetActive", SetActive),
        NUVRA_BINDING("NuvraEngine.GameObject::get_activeSelf", get_activeSelf),
        NUVRA_BINDING("NuvraEngine.GameObject::get_activeInHierarchy", get_activeInHierarchy),
        NUVRA_BINDING("NuvraEngine.GameObject::SetActiveRecursively", SetActiveRecursively),
        NUVRA_BINDING("NuvraEngine.GameObject::get_tag", Members::get_tag),
        NUVRA_BINDING("NuvraEngine.GameObject::set_tag", Members::set_tag),
        NUVRA_BINDING("NuvraEngine.GameObject::CompareTag", Members::CompareTag),
        NUVRA_BINDING("NuvraEngine.GameObject::FindGameObjectWithTag", FindGameObjectWithTag),
        NUVRA_BINDING("NuvraEngine.GameObject::FindGameObjectsWithTag", FindGameObjectsWithTag),
        NUVRA_BINDING("NuvraEngine.GameObject::Find", Find),
        NUVRA_BINDING("NuvraEngine.GameObject::SendMessageUpwards", Members::Message<kMessageUpwards>),
        NUVRA_BINDING("NuvraEngine.GameObject::SendMessage", Members::Message<kMessageSelf>),
        NUVRA_BINDING("NuvraEngine.GameObject::BroadcastMessage", Members::Message<kMessageBroadcast>),
        NUVRA_BINDING("NuvraEngine.GameObject::StopAnimation", StopAnimation),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
