// Internal calls of NuvraEngine.Object: names, hide flags, the text form,
// cloning, searches over loaded objects and protection from level unloading. Equality
// and destruction are bound by the script host itself.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ObjectCloning.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Managers/PlayerLevelState.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/MonoBehaviour.h"

namespace ObjectBindingsDetail
{
    MonoString* Object_get_name(MonoObject* self)
    {
        Object* object = ResolveNativeObjectOrThrow<Object>(self);
        if (object == nullptr)
            return nullptr;
        return CreateScriptingStringOrEmpty(object->GetName());
    }

    void Object_set_name(MonoObject* self, MonoString* value)
    {
        Object* object = ResolveNativeObjectOrThrow<Object>(self);
        if (object == nullptr)
            return;
        object->SetName(ObjectNameOf(value).c_str());
    }

    int Object_get_hideFlags(MonoObject* self)
    {
        Object* object = ResolveNativeObjectOrThrow<Object>(self);
        return object != nullptr ? object->GetHideFlags() : 0;
    }

    void Object_set_hideFlags(MonoObject* self, int flags)
    {
        if (Object* object = ResolveNativeObjectOrThrow<Object>(self))
            object->SetHideFlags(flags & kHideFlagsMask);
    }

    // "name (class)": a script object names its script class, every other
    // object its engine class.
    MonoString* Object_ToString(MonoObject* self)
    {
        Object* object = ResolveNativeObject<Object>(self);
        if (object == nullptr)
            return CreateScriptingStringOrEmpty("null");
        std::string classText;
        if (object->GetClassID() == ClassID::MonoBehaviour)
            classText = static_cast<MonoBehaviour*>(object)->GetScriptFullClassName();
        else
        {
            classText = "NuvraEngine.";
            classText += object->GetClassName();
        }
        std::string text = object->GetName();
        text += " (";
        text += classText;
        text += ")";
        return StdStringToScriptingString(text);
    }

    MonoObject* Object_Internal_CloneSingle(MonoObject* data)
    {
        Object* source = ResolveNativeObjectOrThrow<Object>(data);
        if (source == nullptr)
            return nullptr;
        return GuardInternalCall([&] { return GetOrCreateManagedObject(CloneObject(source)); });
    }

    MonoObject* Object_INTERNAL_CALL_Internal_InstantiateSingle(MonoObject* data, Vector3f* position, Quaternionf* rotation)
    {
        Object* source = ResolveNativeObjectOrThrow<Object>(data);
        if (source == nullptr)
            return nullptr;
        return GuardInternalCall([&] { return GetOrCreateManagedObject(InstantiateObject(source, *position, *rotation)); });
    }

    void Object_DontDestroyOnLoad(MonoObject* target)
    {
        if (Object* object = ResolveNativeObject<Object>(target))
            DontDestroyOnLoad(object);
    }

    MonoArray* Object_FindObjectsOfType(MonoReflectionType* type)
    {
        return GuardInternalCall([&] { return FindAllObjectsOfType(type, kFindSceneObjects); });
    }

    MonoArray* Object_FindObjectsOfTypeIncludingAssets(MonoReflectionType* type)
    {
        return GuardInternalCall([&] { return FindAllObjectsOfType(type, kFindObjectsIncludingAssets); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Object::get_name", Object_get_name),
        NUVRA_BINDING("NuvraEngine.Object::set_name", Object_set_name),
        NUVRA_BINDING("NuvraEngine.Object::get_hideFlags", Object_get_hideFlags),
        NUVRA_BINDING("NuvraEngine.Object::set_hideFlags", Object_set_hideFlags),
        NUVRA_BINDING("NuvraEngine.Object::ToString", Object_ToString),
        NUVRA_BINDING("NuvraEngine.Object::Internal_CloneSingle", Object_Internal_CloneSingle),
        NUVRA_BINDING("NuvraEngine.Object::INTERNAL_CALL_Internal_InstantiateSingle",
            Object_INTERNAL_CALL_Internal_InstantiateSingle),
        NUVRA_BINDING("NuvraEngine.Object::DontDestroyOnLoad", Object_DontDestroyOnLoad),
        NUVRA_BINDING("NuvraEngine.Object::FindObjectsOfType", Object_FindObjectsOfType),
        NUVRA_BINDING("NuvraEngine.Object::FindSceneObjectsOfType", Object_FindObjectsOfType),
        NUVRA_BINDING("NuvraEngine.Object::FindObjectsOfTypeIncludingAssets", Object_FindObjectsOfTypeIncludingAssets),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
