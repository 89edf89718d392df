// A script component's OnGUI as the GUI manager calls it: the scripting API's
// GUI pass (GUIUtility.BeginGUI with the event's record, then EndGUI) is
// opened around the call, so the script's GUI code sees the event, fresh
// control ids and a fresh layout.
#include "Runtime/IMGUI/ScriptGUIHooks.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvocation.h"

namespace MonoBehaviourGUIDetail
{
    void CallOnGUI(Behaviour& behaviour, InputEvent& event)
    {
        MonoBehaviour* script = dynamic_cast<MonoBehaviour*>(&behaviour);
        ScriptingMethod* onGUI = script != nullptr ? script->GetMethod(kMonoScriptGUI) : nullptr;
        if (onGUI == nullptr || script->GetCachedScriptingObject() == nullptr)
            return;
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
