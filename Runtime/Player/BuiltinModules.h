// Enters the optional built-in engine modules into the module table, once,
// in their fixed order: navigation, animation, physics, terrain, 2D
// physics, audio, canvas UI (the ones this build has).
#pragma once

void RegisterBuiltinModules();
