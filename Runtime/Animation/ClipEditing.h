// Changes scripts make to legacy clips while the game runs. Each change is
// announced through the clip's modification path.
#pragma once

#include <string>

class AnimationClip;
#include "Runtime/Core/Animation/AnimationCurve.h"

// Sets (curve given) or removes (null) one curve. classID is -1 for a type
// that is no component; script is the instance ID of a script type or 0.
void SetClipCurve(AnimationClip& clip, const std::string& path, int classID, int script, const std::string& property,
    const AnimationCurve* curve);
void ClearClipCurves(AnimationClip& clip);
void EnsureClipQuaternionContinuity(AnimationClip& clip);
