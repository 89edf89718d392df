// A script component's OnGUI as the GUI manager calls it: the scripting API's
// GUI pass (GUIUtility.BeginGUI with the event's record, then EndGUI) is
// opened around the call, so the script's GUI code sees the event, fresh
// control ids and a fresh layout.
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

    void CallOnGUI(Behaviour& behaviour, InputEvent& event)
    {
        MonoBehaviour* script = dynamic_cast<MonoBehaviour*>(&behaviour);
        ScriptingMethod* onGUI = script != nullptr ? script->GetMethod(kMonoScriptGUI) : nullptr;
        if (onGUI == nullptr || script->GetCachedScriptingObject() == nullptr)
            return;
        EnsureSkinScript();
        void* record = &event;
        void* beginArguments[] = { &record };
        CallStaticMethodByName("GUIUtility", "BeginGUI", beginArguments);
        script->CallMethodInactive(onGUI);
        CallStaticMethodByName("GUIUtility", "EndGUI", nullptr);
    }

    struct Registration
    {
        Registration() { g_ScriptGUIHooks.callOnGUI = &CallOnGUI; }
    };
    inline const Registration g_Registration;
}
