// Compiles a legacy clip's keyframed curves into the animator's form: a
// muscle clip whose curves are dense rows sampled at the clip's rate (or
// constants when a curve never changes), with one generic binding per
// animated value (the CRC-32 of the path; attribute 1 position, 2 rotation,
// 3 scale, else the CRC-32 of the field) and no humanoid slots.
#pragma once

#include <string>

class AnimationClip;

// Installs the compiled muscle clip and its bindings in clip and makes it a
// generic clip. False with a message when the clip has no curves to play.
bool CompileGenericMuscleClip(AnimationClip& clip, std::string& error);
// The same for a humanoid clip: the animator's float curves (no path)
// named after a humanoid value take that value's slot and a human curve
// binding; the clip starts where its body's curves start.
bool CompileHumanoidMuscleClip(AnimationClip& clip, std::string& error);
