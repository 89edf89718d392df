// A script component's OnGUI as the GUI manager calls it, framed by the
// scripting API's GUI pass: GUIUtility.BeginGUI(skin mode, instance id,
// layout mode), OnGUI, then EndGUI(layout mode), or EndGUIFromException when
// OnGUI threw, which decides whether the exception is reported (a script
// leaving its pass through GUIUtility.ExitGUI is not).
//
// GUI code makes skins by class name ("GUISkin"), which needs a script of
// that name. The built-in resources are meant to carry it; while a player's
// built-in file lacks it, one is made here from the engine's class before
// the first GUI pass that could ask for it.
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/ScriptGUIHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingManager.h"

namespace MonoBehaviourGUIDetail
{
    int g_SkinScript = 0;

    void EnsureSkinScript()
    {
        if (g_SkinScript != 0 && InstanceIDToObjectNoLock(g_SkinScript) != nullptr)
            return;
        ScriptingManager* scripts = GetScriptingManagerPointer();
        if (scripts == nullptr || !MonoManagerExists())
            return;
        TextAsset* script = scripts->FindScriptByClassName("GUISkin");
        if (script == nullptr)
            script = CreateMonoScriptFromClass(GetMonoManager().FindClass("GUISkin", "NuvraEngine"));
        g_SkinScript = script != nullptr ? script->GetInstanceID() : 0;
    }

    ScriptGUICallResult CallOnGUI(Behaviour& behaviour, int layout, int guiMode)
    {
        MonoBehaviour* script = dynamic_cast<MonoBehaviour*>(&behaviour);
        ScriptingMethod* onGUI = script != nullptr ? script->GetMethod(kMonoScriptGUI) : nullptr;
        if (onGUI == nullptr || script->GetCachedScriptingObject() == nullptr)
            return kScriptGUINotCalled;
        EnsureSkinScript();
        int instanceID = script->GetInstanceID();
        void* beginArguments[] = { &guiMode, &instanceID, &layout };
        CallStaticMethodByName("GUIUtility", "BeginGUI", beginArguments);

        ScriptingInvocation call(onGUI);
        call.object = script->GetCachedScriptingObject();
        call.objectInstanceIDContextForException = instanceID;
        call.logException = false;
        call.AdjustArgumentCount();
        call.CheckAndInvoke();
        if (call.exception == nullptr)
        {
            void* endArguments[] = { &layout };
            CallStaticMethodByName("GUIUtility", "EndGUI", endArguments);
            return kScriptGUIFinished;
        }
        void* exceptionArguments[] = { call.exception };
        MonoObject* left = CallStaticMethodByName("GUIUtility", "EndGUIFromException", exceptionArguments);
        const bool exited = left != nullptr && *static_cast<MonoBoolean*>(mono_object_unbox(left)) != 0;
        if (!exited)
            ReportManagedException(call.exception, instanceID, nullptr);
        return exited ? kScriptGUIFinished : kScriptGUIThrew;
    }

    void MakeMasterEventCurrent()
    {
        if (MonoManagerExists())
            CallStaticMethodByName("Event", "Internal_MakeMasterEventCurrent", nullptr);
    }

    struct Registration
    {
        Registration()
        {
            g_ScriptGUIHooks.callOnGUI = &CallOnGUI;
            g_ScriptGUIHooks.makeMasterEventCurrent = &MakeMasterEventCurrent;
        }
    };
    inline const Registration g_Registration;
}
