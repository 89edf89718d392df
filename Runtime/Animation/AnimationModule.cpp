/*
 * Enters the animation module in the module table once; the table's recording step later registers
 * the classes and links clips to their playing states.
 */
#include "Runtime/Animation/AnimationModule.h"

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Kinovar/ClipMotion.h"

namespace AnimationModuleDetail
{
}
using namespace AnimationModuleDetail;

namespace AnimationModuleDetail
{
bool g_Registered = false;

void RecordAnimationModuleClasses(void*)
{
    RecordClassCallbacks_Animation();
    RecordClassCallbacks_AnimationClip();
    RecordClassCallbacks_Motion();
    RecordClassCallbacks_Avatar();
    RecordClassCallbacks_RuntimeAnimatorController();
    RecordClassCallbacks_AnimatorController();
    RecordClassCallbacks_AnimatorOverrideController();
    RecordClassCallbacks_Animator();
    // Without this callback a state would not learn that its clip changed or went away, and would
    // keep its old range and clip pointer.
    AnimationState::InstallClipCallback();
    // The muscle clips' value slot names, read by bindings and tools.
    kinovar::InitializeMuscleClipValueNames();
}
}

void RegisterAnimationModule()
{
    // Repeated calls do nothing, so the module has a single table entry.
    if (g_Registered)
        return;
    g_Registered = true;
    RegisterModuleCallbacks(ModuleEntry { &RecordAnimationModuleClasses, nullptr });
}
