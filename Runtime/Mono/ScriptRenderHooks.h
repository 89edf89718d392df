// How script components with "OnRenderObject" reach the rendering side: the
// scene render manager installs `addOnRenderObject`, and a script component
// whose class has the method puts its node in while it is enabled (leaving
// the managers unlinks it); the script host installs `callOnRenderObject`,
// which the manager calls for each listed component after a camera render.
// Either side may be missing; a missing hook does nothing.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"

struct ScriptRenderHooks
{
    void (*addOnRenderObject)(BehaviourListNode& node) = nullptr;
    void (*callOnRenderObject)(Behaviour& behaviour) = nullptr;
};

inline ScriptRenderHooks g_ScriptRenderHooks;
