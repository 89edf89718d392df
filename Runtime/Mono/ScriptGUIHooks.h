// How script components with "OnGUI" reach the GUI manager: the manager
// installs `addOnGUI`, and a script component whose class has the method puts
// its node in while it is enabled (leaving the managers unlinks it); the
// script host installs `callOnGUI`, which runs the component's OnGUI for the
// GUI state's current event inside a GUI pass of the scripting API. Either
// side may be missing; a missing hook does nothing.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"

#include <cstdint>

struct GUIWindow;

enum ScriptGUICallResult
{
    // No managed instance or no OnGUI: nothing ran.
    kScriptGUINotCalled = 0,
    kScriptGUIFinished = 1,
    // OnGUI threw; the pass was ended through the managed exception path.
    kScriptGUIThrew = 2,
};

struct ScriptGUIHooks
{
    void (*addOnGUI)(BehaviourListNode& node) = nullptr;
    // layout: 1 when the behaviour uses automatic layout (0 otherwise);
    // guiMode: the skin mode, 0 in the player.
    ScriptGUICallResult (*callOnGUI)(Behaviour& behaviour, int layout, int guiMode) = nullptr;
    // Makes the managed master event current (its record becomes the GUI
    // state's current event).
    void (*makeMasterEventCurrent)() = nullptr;
    // Runs a window's function (its declared delegate) for the current
    // event; false when it threw and the exception was reported.
    bool (*callWindowFunction)(GUIWindow& window) = nullptr;
    // Drops a script-side reference a window held.
    void (*releaseHandle)(uint32_t handle) = nullptr;
};

inline ScriptGUIHooks g_ScriptGUIHooks;
