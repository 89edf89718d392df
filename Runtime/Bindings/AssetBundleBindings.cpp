// Internal calls of NuvraEngine.AssetBundle and NuvraEngine.AssetBundleCreateRequest;
// AssetBundle.LoadAsync makes the NuvraEngine.AssetBundleRequest.
#include "Runtime/Bindings/AsyncOperationBindings.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Misc/AssetBundle.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Misc/AssetBundleCreateRequest.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

#include <vector>

namespace AssetBundleBindingsDetail
{
    // Common-class slot of NuvraEngine.AssetBundleCreateRequest.
    constexpr int kCreateRequestClassSlot = 41;
    // Common-class slot of NuvraEngine.AssetBundleRequest.
    constexpr int kAssetRequestClassSlot = 90;

    // Maps a null native result to a managed null, so the calls below can pass on whatever the
    // bundle code returns without a check of their own.
    MonoObject* WrapperOf(Object* object) { return object != nullptr ? GetOrCreateManagedObject(object) : nullptr; }

    // The bytes of a byte[]; false for null (the call then answers null).
    bool BytesOf(MonoArray* binary, const uint8_t*& bytes, size_t& length)
    {
        if (binary == nullptr)
            return false;
        length = GetScriptingArrayLength(binary);
        // An empty array has no element 0 to point at, so it gives a null pointer with length 0
        // and still returns true. A zero-length byte[] therefore goes on to the bundle code, while
        // a null one stops in the caller. The 1 is the element size of a byte.
        bytes = length > 0 ? static_cast<const uint8_t*>(GetScriptingArrayElementPtr(binary, 0, 1)) : nullptr;
        return true;
    }

    MonoObject* AssetBundle_CreateFromMemory(MonoArray* binary)
    {
        const uint8_t* bytes = nullptr;
        size_t length = 0;
        if (!BytesOf(binary, bytes, length))
            return nullptr;
        // The stream copies the bytes as they are fed, so the managed array
        // may move or go once the constructor returns.
        return CreateManagedAsyncOperationOfClass(new AssetBundleCreateRequest(bytes, length), kCreateRequestClassSlot);
    }

    MonoObject* AssetBundle_CreateFromMemoryImmediate(MonoArray* binary)
    {
        const uint8_t* bytes = nullptr;
        size_t length = 0;
        if (!BytesOf(binary, bytes, length))
            return nullptr;
        // Unlike CreateFromMemory, no request object is made: the bundle itself is wrapped and
        // handed back before the call returns.
        return WrapperOf(CreateAssetBundleFromMemoryImmediate(bytes, length, true));
    }

    MonoObject* AssetBundle_CreateFromFile(MonoString* path)
    {
        return WrapperOf(CreateAssetBundleFromFile(ScriptingStringToStdString(path)));
    }

    MonoObject* AssetBundle_get_mainAsset(MonoObject* self)
    {
        // The result is tested even after the raising lookup, because that lookup can come back
        // with null and the bundle is dereferenced next.
        AssetBundle* bundle = ResolveNativeObjectOrThrow<AssetBundle>(self);
        return bundle != nullptr ? WrapperOf(bundle->GetMainAsset()) : nullptr;
    }

    MonoBoolean AssetBundle_Contains(MonoObject* self, MonoString* name)
    {
        AssetBundle* bundle = ResolveNativeObjectOrThrow<AssetBundle>(self);
        // && binds tighter than ?:, so this reads as (bundle present and name contained) ? 1 : 0,
        // and an unresolved bundle answers false.
        return bundle != nullptr && bundle->Contains(ScriptingStringToStdString(name)) ? 1 : 0;
    }

    MonoObject* AssetBundle_Load(MonoObject* self, MonoString* name, MonoObject* type)
    {
        // The type is tested before the bundle is resolved, so a null type is what gets reported
        // even when self has no native bundle either.
        if (type == nullptr)
        {
            RaiseNullException("(null)");
            return nullptr;
        }
        AssetBundle* bundle = ResolveNativeObjectOrThrow<AssetBundle>(self);
        if (bundle == nullptr)
            return nullptr;
        return WrapperOf(bundle->LoadNamedAsset(ScriptingStringToStdString(name), type));
    }

    MonoArray* AssetBundle_LoadAll(MonoObject* self, MonoObject* type)
    {
        if (type == nullptr)
        {
            RaiseNullException("(null)");
            return nullptr;
        }
        AssetBundle* bundle = ResolveNativeObjectOrThrow<AssetBundle>(self);
        if (bundle == nullptr)
            return nullptr;
        std::vector<Object*> found;
        // Matches are gathered as native pointers first, because the managed array needs its final
        // length when it is created.
        bundle->LoadAllAssets(type, found);
        // The element class comes from the kCommonObject slot whatever type was asked for, so
        // script code receives an array of that class and not one of the requested type.
        return CreateScriptingArrayOfObjects(GetCommonScriptingClasses().GetClass(kCommonObject), found);
    }

    // Writes a reference into a field of a request the engine made (through
    // the runtime, so the collector's write barrier sees it).
    void SetRequestField(MonoObject* request, const char* name, MonoObject* value)
    {
        // The lookup starts at the request's own class and goes on through its parents. A name
        // that is not found is skipped silently, so renaming one of these managed fields would
        // leave it unset with no error.
        MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(request), name);
        // For a field of reference type, mono_field_set_value takes the object pointer itself, not
        // the address of a variable that holds it.
        if (field != nullptr)
            mono_field_set_value(request, field, value);
    }

    MonoObject* AssetBundle_LoadAsync(MonoObject* self, MonoString* name, MonoReflectionType* type)
    {
        // The return type is spelled out because the lambda returns both nullptr and a
        // MonoObject*, from which no single type could be deduced.
        return GuardInternalCall([&]() -> MonoObject* {
            AssetBundle* bundle = ResolveNativeObjectOrThrow<AssetBundle>(self);
            if (bundle == nullptr)
                return nullptr;
            // The reference to this operation passes to the managed request on the next line. If
            // no request can be made, that call releases the operation, so the null branch below
            // has nothing to free.
            PreloadManagerOperation* operation = CreateAssetBundleLoadOperation(*bundle, ScriptingStringToStdString(name));
            MonoObject* request = CreateManagedAsyncOperationOfClass(operation, kAssetRequestClassSlot);
            if (request == nullptr)
                return nullptr;
            // The name as the caller gave it: asset lower-cases it when it loads.
            SetRequestField(request, "m_AssetBundle", self);
            // MonoString and MonoReflectionType objects both start with the MonoObject header,
            // which is what makes these casts valid. The fields are filled here because the
            // request was made without running a constructor.
            SetRequestField(request, "m_Path", reinterpret_cast<MonoObject*>(name));
            SetRequestField(request, "m_Type", reinterpret_cast<MonoObject*>(type));
            return request;
        });
    }

    void AssetBundle_Unload(MonoObject* self, MonoBoolean unloadAllLoadedObjects)
    {
        // A bundle unloaded before is gone; unloading it again only says so.
        if (AssetBundle* bundle = ResolveNativeObject<AssetBundle>(self))
            bundle->Unload(unloadAllLoadedObjects != 0);
        else
            ReportAssetBundleAlreadyUnloaded();
    }

    // The downcast is not checked at run time. It relies on the handle holding an
    // AssetBundleCreateRequest, which is what CreateFromMemory stores in objects of this class; a
    // handle with another kind of operation must not come through here.
    AssetBundleCreateRequest* RequestOf(MonoObject* self)
    {
        return static_cast<AssetBundleCreateRequest*>(GetNativeStructure<AsyncOperation>(self));
    }

    MonoObject* AssetBundleCreateRequest_get_assetBundle(MonoObject* self)
    {
        AssetBundleCreateRequest* request = RequestOf(self);
        // Null is answered both when the handle holds no request and when the request has no
        // bundle to give, so the script cannot tell the two apart from this value.
        return request != nullptr ? WrapperOf(request->GetAssetBundle()) : nullptr;
    }

    void AssetBundleCreateRequest_DisableCompatibilityChecks(MonoObject* self)
    {
        if (AssetBundleCreateRequest* request = RequestOf(self))
            request->DisableCompatibilityChecks();
    }

    // Each row ties a managed method's full name to its body. The runtime calls the body through a
    // bare pointer, so parameter order and types must match the managed declaration, with self
    // first for instance methods; a mismatch is not caught at compile time.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.AssetBundle::CreateFromMemory", AssetBundle_CreateFromMemory),
        NUVRA_BINDING("NuvraEngine.AssetBundle::CreateFromMemoryImmediate", AssetBundle_CreateFromMemoryImmediate),
        NUVRA_BINDING("NuvraEngine.AssetBundle::CreateFromFile", AssetBundle_CreateFromFile),
        NUVRA_BINDING("NuvraEngine.AssetBundle::get_mainAsset", AssetBundle_get_mainAsset),
        NUVRA_BINDING("NuvraEngine.AssetBundle::Contains", AssetBundle_Contains),
        NUVRA_BINDING("NuvraEngine.AssetBundle::Load", AssetBundle_Load),
        NUVRA_BINDING("NuvraEngine.AssetBundle::LoadAll", AssetBundle_LoadAll),
        NUVRA_BINDING("NuvraEngine.AssetBundle::LoadAsync", AssetBundle_LoadAsync),
        NUVRA_BINDING("NuvraEngine.AssetBundle::Unload", AssetBundle_Unload),
        NUVRA_BINDING("NuvraEngine.AssetBundleCreateRequest::get_assetBundle", AssetBundleCreateRequest_get_assetBundle),
        NUVRA_BINDING("NuvraEngine.AssetBundleCreateRequest::DisableCompatibilityChecks",
            AssetBundleCreateRequest_DisableCompatibilityChecks),
    };
    // Constructing this object during static initialisation hands over the table. An inline const
    // variable has external linkage, so the namespace name must stay unique to this file: a second
    // g_Registrar in the same namespace would be merged with this one.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
