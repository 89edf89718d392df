// Internal calls of NuvraEngine.Resources (unloading single assets lives with
// the other destruction calls in the script hosting).
#include "Runtime/Bindings/AsyncOperationBindings.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Loading/Resources/ResourceManager.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

namespace ResourcesBindingsDetail
{
    constexpr int kResourceRequestClassSlot = 91;

    // The wrapper of the entry's asset, loaded with its dependencies, when it
    // is an instance of klass (any class when null).
    MonoObject* LoadEntry(ResourceManager& resources, const ResourceManager::Container::value_type& entry, MonoClass* klass)
    {
        const int id = entry.second.GetInstanceID();
        resources.PreloadDependencies(id);
        Object* object = entry.second.Dereference();
        if (object == nullptr)
            return nullptr;
        MonoObject* wrapper = GetOrCreateManagedObject(object);
        if (wrapper == nullptr || (klass != nullptr && mono_object_isinst(wrapper, klass) == nullptr))
            return nullptr;
        return wrapper;
    }

    MonoObject* Resources_Load(MonoString* path, MonoReflectionType* type)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            ResourceManager* resources = GetResourceManagerIfLoaded();
            if (resources == nullptr || path == nullptr)
                return nullptr;
            MonoClass* klass = SystemTypeToScriptingClass(type);
            const ResourceManager::Range range = resources->GetPathRange(ScriptingStringToStdString(path));
            for (auto entry = range.first; entry != range.second; ++entry)
                if (MonoObject* wrapper = LoadEntry(*resources, *entry, klass))
                    return wrapper;
            return nullptr;
        });
    }

    MonoArray* Resources_LoadAll(MonoString* path, MonoReflectionType* type)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            MonoClass* klass = SystemTypeToScriptingClass(type);
            std::vector<Object*> found;
            ResourceManager* resources = GetResourceManagerIfLoaded();
            if (resources != nullptr && path != nullptr)
            {
                // The path itself and everything in the folder below it.
                const std::string folder = ToLowerAscii(ScriptingStringToStdString(path));
                for (auto entry = resources->GetAll().first; entry != resources->GetAll().second; ++entry)
                {
                    const std::string& key = entry->first;
                    const bool inside = folder.empty() || key == folder ||
                        (key.size() > folder.size() && key.compare(0, folder.size(), folder) == 0 && key[folder.size()] == '/');
                    if (!inside)
                        continue;
                    if (LoadEntry(*resources, *entry, klass) != nullptr)
                        found.push_back(entry->second.Dereference());
                }
            }
            MonoClass* element = GetScriptingManager().GetClassForClassID(ClassID::Object);
            return CreateScriptingArrayOfObjects(element, found);
        });
    }

    MonoObject* Resources_LoadAsyncInternal(MonoString* path, MonoReflectionType*)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            const std::string text = path != nullptr ? ScriptingStringToStdString(path) : std::string();
            return CreateManagedAsyncOperationOfClass(CreateResourcesLoadOperation(text), kResourceRequestClassSlot);
        });
    }

    MonoObject* Resources_GetBuiltinResource(MonoReflectionType* type, MonoString* path)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            const std::string name = path != nullptr ? ScriptingStringToStdString(path) : std::string();
            if (name.empty())
            {
                RaiseArgumentException("Invalid path");
                return nullptr;
            }
            MonoClass* klass = SystemTypeToScriptingClass(type);
            if (klass == nullptr)
                return nullptr;
            const int classID = ScriptingClassToClassID(klass);
            Object* object = GetBuiltinResourceManager().GetResource(classID, name);
            MonoObject* wrapper = object != nullptr ? GetOrCreateManagedObject(object) : nullptr;
            return wrapper != nullptr && mono_object_isinst(wrapper, klass) != nullptr ? wrapper : nullptr;
        });
    }

    MonoObject* Resources_UnloadUnusedAssets()
    {
        return GuardInternalCall([&]() -> MonoObject* { return CreateManagedAsyncOperation(CreateUnloadUnusedAssetsOperation()); });
    }

    MonoArray* Resources_FindObjectsOfTypeAll(MonoReflectionType* type)
    {
        return GuardInternalCall([&] { return FindAllObjectsOfType(type, kFindAllObjects); });
    }

    MonoObject* Resources_LoadAssetAtPath(MonoString*, MonoReflectionType*) { return nullptr; }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Resources::FindObjectsOfTypeAll", Resources_FindObjectsOfTypeAll),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAssetAtPath", Resources_LoadAssetAtPath),
        NUVRA_BINDING("NuvraEngine.Resources::Load", Resources_Load),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAll", Resources_LoadAll),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAsyncInternal", Resources_LoadAsyncInternal),
        NUVRA_BINDING("NuvraEngine.Resources::GetBuiltinResource", Resources_GetBuiltinResource),
        NUVRA_BINDING("NuvraEngine.Resources::UnloadUnusedAssets", Resources_UnloadUnusedAssets),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
