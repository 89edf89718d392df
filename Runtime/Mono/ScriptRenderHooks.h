// How script components with "OnRenderObject" reach the rendering side: the
// scene render manager installs `addOnRenderObject`, and a script component
// whose class has the method puts its node in while it is enabled (leaving
// the managers unlinks it); the script host installs `callOnRenderObject`,
// which the manager calls for each listed component after a camera render.
// Either side may be missing; a missing hook does nothing.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"

class Object;

// Script components with "OnRenderImage" become image filters of the camera
// on their game object while enabled: the rendering side installs
// `addImageFilter` and `removeImageFilter`, the script host
// `callOnRenderImage` (the source and destination render textures; a null
// destination is the screen).
struct ScriptRenderHooks
{
    void (*addOnRenderObject)(BehaviourListNode& node) = nullptr;
    void (*callOnRenderObject)(Behaviour& behaviour) = nullptr;
    void (*addImageFilter)(Behaviour& behaviour, bool transformsToLDR, bool afterOpaque) = nullptr;
    void (*removeImageFilter)(Behaviour& behaviour) = nullptr;
    void (*callOnRenderImage)(Behaviour& behaviour, Object* source, Object* destination) = nullptr;
};

inline ScriptRenderHooks g_ScriptRenderHooks;
