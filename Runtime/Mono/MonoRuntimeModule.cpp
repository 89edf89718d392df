// Start-up registration of the script host and the scripting services the
// engine core reaches through its seam.
#include "Runtime/Mono/MonoRuntimeModule.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Core/Services/ScriptingServices.h"
#include "Runtime/Mono/TextAsset.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdio>
#include <string>
#include <vector>

namespace MonoRuntimeModuleDetail
{
    class MonoScriptingServices : public ScriptingServices
    {
    public:
        void CleanupMonoRuntime() override { CleanupManagedRuntime(); }
        void CollectManagedGarbage() override { CollectAllManagedGarbage(); }
        void ReleaseScriptingObject(Object& object, uint32_t gcHandle) override { ReleaseManagedWrapper(object, gcHandle); }
        uint32_t PinScriptingObject(_MonoObject* wrapper) override { return PinManagedWrapper(wrapper); }
        void ProcessEndOfFrame() override { Coroutine::ProcessQueuedReleases(); }
        void* GetCurrentScriptingDomain() override { return mono_domain_get(); }
        bool AttachLoadingThread(void* domain) override
        {
            return domain != nullptr && AttachScriptingThread(static_cast<MonoDomain*>(domain)) != 0;
        }
        void DetachLoadingThread() override { DetachScriptingThread(); }

        int GetScriptExecutionOrder(Object& scriptComponent) override
        {
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent);
            MonoScript* script = behaviour != nullptr ? behaviour->GetScript().Dereference() : nullptr;
            return script != nullptr ? script->GetExecutionOrder() : 0;
        }

        bool BindScriptClass(Object& scriptComponent, const char* nameSpace, const char* className) override
        {
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent);
            MonoClass* klass = MonoManagerExists() ? GetMonoManager().FindClass(className, nameSpace) : nullptr;
            if (behaviour == nullptr || klass == nullptr)
                return false;
            CreateScriptInstance(*behaviour, klass);
            return behaviour->GetClass() == klass;
        }

        bool IsScriptBeingDestroyed(Object& scriptComponent) override
        {
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent);
            return behaviour != nullptr && behaviour->IsBeingDestroyed();
        }

        // The text lives until the next call on this thread.
        const char* GetScriptFullClassName(Object& scriptComponent) override
        {
            thread_local std::string name;
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent);
            name = behaviour != nullptr ? behaviour->GetScriptFullClassName() : std::string();
            return name.c_str();
        }

        bool CheckScriptClass(MonoClass* scriptClass, ScriptClassCheck& out) override
        {
            ScriptingManager* manager = GetScriptingManagerPointer();
            MonoScript* script = manager != nullptr && scriptClass != nullptr ? manager->FindScriptByClass(scriptClass) : nullptr;
            if (script == nullptr)
                return false;
            out.className = script->GetScriptClassName();
            out.isEditorScript = script->IsEditorScript();
            MonoClass* klass = script->GetClass();
            if (klass != nullptr && (mono_class_get_flags(klass) & MONO_TYPE_ATTR_INTERFACE) != 0)
                out.status = -5;
            else
            {
                switch (script->GetScriptType())
                {
                    case kScriptTypeMonoBehaviourDerived: out.status = 0; break;
                    case kScriptTypeNotInitialized:
                    case kScriptTypeClassNotFound: out.status = -1; break;
                    case kScriptTypeAbstract: out.status = -4; break;
                    case kScriptTypeGeneric: out.status = -6; break;
                    default: out.status = -2; break;
                }
            }
            return true;
        }

        MonoClass* GetParentTypeDisallowingMultipleInclusion(MonoClass* scriptClass) override
        {
            return ::GetParentTypeDisallowingMultipleInclusion(scriptClass);
        }

        void GetRequiredComponentTypes(MonoClass* scriptClass, std::vector<MonoClass*>& out) override
        {
            MonoArray* types = GetRequiredComponents(scriptClass);
            for (size_t i = 0; i < GetScriptingArrayLength(types); ++i)
            {
                MonoObject* type = GetScriptingArrayObjectElement(types, i);
                if (MonoClass* klass = GetClassFromTypeObject(reinterpret_cast<MonoReflectionType*>(type)))
                    out.push_back(klass);
            }
        }

        MonoClass* GetManagedClassForClassID(int classID) override
        {
            ScriptingManager* manager = GetScriptingManagerPointer();
            return manager != nullptr ? manager->GetClassForClassID(classID) : nullptr;
        }

        MonoClass* GetComponentScriptClass(Object& scriptComponent) override
        {
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent);
            return behaviour != nullptr ? behaviour->GetClass() : nullptr;
        }

        bool IsClassOrSubclassOf(MonoClass* klass, MonoClass* base) override
        {
            return klass != nullptr && (klass == base || IsScriptingSubclassOf(klass, base));
        }

        std::string GetScriptingClassName(MonoClass* klass) override { return ::GetScriptingClassName(klass); }
        std::string GetScriptingClassNamespace(MonoClass* klass) override { return ::GetScriptingClassNamespace(klass); }

        MonoClass* GetScriptAssetClass(Object& script) override
        {
            MonoScript* asset = dynamic_cast<MonoScript*>(&script);
            return asset != nullptr ? asset->GetClass() : nullptr;
        }

        MonoClass* FindScriptClassByName(const std::string& scriptName) override
        {
            ScriptingManager* manager = GetScriptingManagerPointer();
            MonoScript* script = manager != nullptr && !scriptName.empty()
                ? dynamic_cast<MonoScript*>(manager->FindScriptByClassName(scriptName)) : nullptr;
            return script != nullptr ? script->GetClass() : nullptr;
        }

        bool HasScriptAsset(MonoClass* scriptClass) override
        {
            ScriptingManager* manager = GetScriptingManagerPointer();
            return manager != nullptr && scriptClass != nullptr && manager->FindScriptByClass(scriptClass) != nullptr;
        }

        void BindScriptComponent(Component& scriptComponent, MonoClass* scriptClass) override
        {
            if (MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent))
                CreateScriptInstance(*behaviour, scriptClass);
        }

        void DoSendMouseEvents(int mouseUsed, int second) override
        {
            MonoMethod* method = GetCommonScriptingClasses().GetMethod(kCommonDoSendMouseEvents);
            if (method == nullptr || !IsCurrentThreadAttachedToScripting())
                return;
            ScriptingMethod record;
            record.monoMethod = method;
            ScriptingInvocation invocation(&record);
            invocation.arguments.PushInt(mouseUsed);
            invocation.arguments.PushInt(second);
            invocation.InvokeLogged();
        }

        void InvokeEngineStaticMethod(const char* className, const char* methodName, Object* argument) override
        {
            MonoManager* manager = GetMonoManagerPtr();
            if (manager == nullptr || !IsCurrentThreadAttachedToScripting())
                return;
            MonoClass* klass = manager->FindClassInAssembly(className, "NuvraEngine", "NuvraEngine.dll");
            if (klass == nullptr)
                return;
            MonoMethod* method = mono_class_get_method_from_name(klass, methodName, argument != nullptr ? 1 : 0);
            if (method == nullptr)
                return;
            void* arguments[1] = {argument != nullptr ? GetOrCreateManagedObject(argument) : nullptr};
            MonoObject* exception = nullptr;
            InvokeManagedMethod(method, argument != nullptr ? arguments : nullptr, &exception);
        }

        void RegisterInternalCallBody(const char* name, const void* function) override
        {
            RegisterInternalCall(name, function);
        }

        Object* NativeObjectOfWrapper(MonoObject* wrapper, int classID) override
        {
            if (wrapper == nullptr)
                return nullptr;
            Object* object = ScriptingObjectToObject(wrapper);
            return object != nullptr && object->IsDerivedFrom(classID) ? object : nullptr;
        }

        MonoObject* ManagedObjectOf(Object* object) override
        {
            return object != nullptr ? GetOrCreateManagedObject(object) : nullptr;
        }

        void RaiseNullEngineObject() override { RaiseNullExceptionObject(); }
        void RaiseMainThreadOnly(const char* member) override
        {
            RaiseNuvraException("%s can only be called from the main thread.", member);
        }

        MonoObject* NewManagedString(const std::string& text) override
        {
            return reinterpret_cast<MonoObject*>(mono_string_new_len(mono_domain_get(), text.data(), unsigned(text.size())));
        }

        std::string ManagedStringToUtf8(MonoObject* managedString) override
        {
            std::string out;
            ManagedStringToStdString(out, reinterpret_cast<MonoString*>(managedString));
            return out;
        }

        void* ManagedArrayData(MonoObject* array, int& length) override
        {
            if (array == nullptr)
            {
                length = 0;
                return nullptr;
            }
            MonoArray* managed = reinterpret_cast<MonoArray*>(array);
            length = int(mono_array_length(managed));
            MonoClass* elementClass = mono_class_get_element_class(mono_object_get_class(array));
            const int elementSize = mono_class_array_element_size(elementClass);
            return mono_array_addr_with_size(managed, elementSize, 0);
        }

        void* ManagedListData(MonoObject* list, int& count) override
        {
            count = 0;
            if (list == nullptr)
                return nullptr;
            MonoClass* klass = mono_object_get_class(list);
            MonoClassField* itemsField = mono_class_get_field_from_name(klass, "_items");
            MonoClassField* sizeField = mono_class_get_field_from_name(klass, "_size");
            if (itemsField == nullptr || sizeField == nullptr)
                return nullptr;
            MonoObject* items = nullptr;
            int32_t size = 0;
            mono_field_get_value(list, itemsField, &items);
            mono_field_get_value(list, sizeField, &size);
            int length = 0;
            void* data = ManagedArrayData(items, length);
            count = size < 0 ? 0 : (size < length ? size : length);
            return data;
        }
    };

    MonoScriptingServices g_Services;
    bool g_Registered = false;

    // The script host's own stored classes, recorded with the engine's class
    // list when start-up registers the modules.
    void RecordMonoModuleClasses(void*)
    {
        RecordClassCallbacks_MonoManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_MonoScript();
        RecordClassCallbacks_MonoBehaviour();
    }
}

void RegisterPrecompiledModules()
{
    g_DirectCallSwitch = 0;
}

void RegisterMonoModule()
{
    using namespace MonoRuntimeModuleDetail;
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterPrecompiledModules();
    RegisterModuleCallbacks(ModuleEntry { &RecordMonoModuleClasses, nullptr });
    SetScriptingServices(&g_Services);
}

bool PlayerInitManagedRuntime(const std::string& bundleFolder)
{
    std::string bundle = bundleFolder;
    while (bundle.size() > 1 && bundle.back() == '/')
        bundle.pop_back();
    const std::string managed = bundle + "/Data/Managed";
    if (!MonoManager::InitializeDomain({ managed }, managed))
    {
        std::printf("   %s\n", "mono intialization failed");
        std::fflush(stdout);
        return false;
    }
    return true;
}
