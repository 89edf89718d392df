// Start-up registration of the script host and the scripting services the
// engine core reaches through its seam.
#include "Runtime/Mono/MonoRuntimeModule.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/ModuleTable.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingServices.h"
#include "Runtime/Mono/TextAsset.h"

#include <cstdio>
#include <string>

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

        int GetScriptExecutionOrder(Object& scriptComponent) override
        {
            MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&scriptComponent);
            MonoScript* script = behaviour != nullptr ? behaviour->GetScript().Dereference() : nullptr;
            return script != nullptr ? script->GetExecutionOrder() : 0;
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

        bool CanAddScriptComponent(GameObject& gameObject, _MonoClass* scriptClass, ComponentsToAdd& toAdd,
            ComponentsToAdd& pending, std::string* error) override
        {
            return ::CanAddScriptComponent(gameObject, scriptClass, toAdd, pending, error);
        }

        void CheckScriptComponentRemoval(Object& component, std::string& dependants, int& twins, std::string& displayName) override
        {
            if (Component* asComponent = dynamic_cast<Component*>(&component))
                ::CheckScriptComponentRemoval(*asComponent, dependants, twins, displayName);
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
