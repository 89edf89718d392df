// Internal calls of NuvraEngine.Resources (unloading single assets lives with
// the other destruction calls in the script hosting).
#include "Runtime/Bindings/AsyncOperation.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Loading/Preload/PreloadLevelOperation.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Loading/Resources/ResourceManager.h"
#include "Runtime/Misc/UnloadUnusedAssets.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/AssetTypeMatch.h"
#include "Runtime/Mono/ComponentQueries.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

namespace ResourcesBindingsDetail
{
    // Resources_LoadAsyncInternal passes this so that its wrapper is made of that class, whereas
    // Resources_UnloadUnusedAssets uses the plain variant that takes no slot.
    constexpr int kResourceRequestClassSlot = 91;

    // The entry's asset, loaded with what it depends on, when its twin is of
    // the class, else a game object asset's component of the class; null
    // when the entry gives neither.
    Object* LoadEntry(ResourceManager& resources, const ResourceManager::Container::value_type& entry, MonoClass* klass)
    {
        // Dependencies are requested by instance id, before Dereference brings in the asset
        // itself, so they are in place when it loads.
        resources.PreloadDependencies(entry.second.GetInstanceID());
        Object* object = entry.second.Dereference();
        // An entry that yields no object is reported as null, and both callers then go on to the
        // next entry.
        if (object == nullptr)
            return nullptr;
        const AssetTypeMatch match = MatchAssetOfType(*object, klass);
        return match.asset != nullptr ? match.asset : static_cast<Object*>(match.component);
    }

    // Whether a resources path lies in the requested folder: the path itself
    // (as given, without regard to ASCII case) must start it, and either
    // both are equal, nothing was requested, the path goes on with '/', or
    // the request itself ends with '/' (then the folder's own entry is left
    // out by the prefix: "ui/" is no prefix of "ui").
    bool IsInFolder(const std::string& key, const std::string& folder)
    {
        // An empty request matches every key, so LoadAll with an empty path goes through all
        // resources.
        if (folder.empty())
            return true;
        if (key.size() < folder.size() || !EqualsIgnoringAsciiCase(key.substr(0, folder.size()), folder))
            return false;
        // For "ui", the keys "ui" and "ui/icon" pass but "uikit" fails, since the character after
        // the prefix is 'k'. For "ui/", the key "ui/icon" passes through the last test, because
        // the character after the prefix is already 'i'.
        return key.size() == folder.size() || key[folder.size()] == '/' || folder.back() == '/';
    }

    // The managed class of a load's type; null with NullReferenceException
    // "(null)" pending for a null type.
    bool ClassOfLoadType(MonoReflectionType* type, MonoClass*& klass)
    {
        // Cleared first, so a failed call never leaves an old class behind. A true result says
        // only that a type was given.
        klass = nullptr;
        if (type == nullptr)
        {
            RaiseNullException("(null)");
            return false;
        }
        klass = SystemTypeToScriptingClass(type);
        return true;
    }

    MonoObject* Resources_Load(MonoString* path, MonoReflectionType* type)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            MonoClass* klass = nullptr;
            // The type is checked before the path, so a null type raises its exception even when
            // the path is null too.
            if (!ClassOfLoadType(type, klass))
                return nullptr;
            ResourceManager* resources = GetResourceManagerIfLoaded();
            // A null path or an absent resource manager is simply not found: null comes back
            // without an exception.
            if (resources == nullptr || path == nullptr)
                return nullptr;
            // Several assets can share one path. They are tried in container order and the first
            // that fits the class wins; entries passed over on the way have been loaded all the
            // same.
            const ResourceManager::Range range = resources->GetPathRange(ScriptingStringToStdString(path));
            for (auto entry = range.first; entry != range.second; ++entry)
                if (Object* found = LoadEntry(*resources, *entry, klass))
                    return GetOrCreateManagedObject(found);
            return nullptr;
        });
    }

    MonoArray* Resources_LoadAll(MonoString* path, MonoReflectionType* type)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            MonoClass* klass = nullptr;
            if (!ClassOfLoadType(type, klass))
                return nullptr;
            std::vector<Object*> found;
            ResourceManager* resources = GetResourceManagerIfLoaded();
            if (resources != nullptr && path != nullptr)
            {
                const std::string folder = ScriptingStringToStdString(path);
                // The whole container is walked, so the cost follows the number of all resources,
                // not the size of the folder. The path test comes first because LoadEntry loads
                // what it is given.
                for (auto entry = resources->GetAll().first; entry != resources->GetAll().second; ++entry)
                    if (IsInFolder(entry->first, folder))
                        if (Object* object = LoadEntry(*resources, *entry, klass))
                            found.push_back(object);
            }
            // The array's element class is Object whatever type was asked for, so the caller has
            // to convert it. A null path or no match gives an empty array; null is returned only
            // for a null type.
            MonoClass* element = GetScriptingManager().GetClassForClassID(ClassID::Object);
            return CreateScriptingArrayOfObjects(element, found);
        });
    }

    // The type parameter is left unnamed because the load operation is created from the path
    // alone. A null path is passed on as empty text and raises nothing here.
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
            // Null and empty names meet here and both raise an argument exception, unlike
            // Resources_Load, which answers a null path with null.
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
            // The lookup goes by native class id, which may be less exact than the managed class,
            // so the wrapper must also be an instance of the requested class; otherwise the result
            // is null.
            return wrapper != nullptr && mono_object_isinst(wrapper, klass) != nullptr ? wrapper : nullptr;
        });
    }

    MonoObject* Resources_UnloadUnusedAssets()
    {
        // The script gets an operation object that stands for the unloading and can be waited on.
        return GuardInternalCall([&]() -> MonoObject* { return CreateManagedAsyncOperation(CreateUnloadUnusedAssetsOperation()); });
    }

    MonoArray* Resources_FindObjectsOfTypeAll(MonoReflectionType* type)
    {
        return GuardInternalCall([&] { return FindAllObjectsOfType(type, kFindAllObjects); });
    }

    // Gives null for every path and type, so scripts that call it must be ready for no asset.
    MonoObject* Resources_LoadAssetAtPath(MonoString*, MonoReflectionType*) { return nullptr; }

    // Each name has to match the managed declaration, and the parameter order that of the
    // function, with no instance in front because these methods are static.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Resources::FindObjectsOfTypeAll", Resources_FindObjectsOfTypeAll),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAssetAtPath", Resources_LoadAssetAtPath),
        NUVRA_BINDING("NuvraEngine.Resources::Load", Resources_Load),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAll", Resources_LoadAll),
        NUVRA_BINDING("NuvraEngine.Resources::LoadAsyncInternal", Resources_LoadAsyncInternal),
        NUVRA_BINDING("NuvraEngine.Resources::GetBuiltinResource", Resources_GetBuiltinResource),
        NUVRA_BINDING("NuvraEngine.Resources::UnloadUnusedAssets", Resources_UnloadUnusedAssets),
    };
    // Registers the table during static initialisation, kept apart from the renderer table's
    // registrar by the namespace.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
