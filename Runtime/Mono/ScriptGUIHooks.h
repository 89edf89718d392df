// How script components with "OnGUI" reach the GUI manager: the manager
// installs `addOnGUI`, and a script component whose class has the method puts
// its node in while it is enabled (leaving the managers unlinks it); the
// script host installs `callOnGUI`, which runs the component's OnGUI for one
// event inside a GUI pass of the scripting API. Either side may be missing; a
// missing hook does nothing.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Input/InputEvent.h"

struct ScriptGUIHooks
{
    void (*addOnGUI)(BehaviourListNode& node) = nullptr;
    void (*callOnGUI)(Behaviour& behaviour, InputEvent& event) = nullptr;
};

inline ScriptGUIHooks g_ScriptGUIHooks;
