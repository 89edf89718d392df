// Internal calls of NuvraEngine.AnimatorUtility (an animated hierarchy to
// and from its optimised form) and GameObject.SampleAnimation (a clip posed
// onto a game object at one time).
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimatorUtility.h"
#include "Runtime/Animation/ClipSampling.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/ScriptingGlue.h"

#include <string>
#include <vector>

namespace AnimatorUtilityBindingsDetail
{
    void AnimatorUtility_OptimizeTransformHierarchy(MonoObject* gameObject, MonoArray* exposed)
    {
        GuardInternalCall([&] {
            std::vector<std::string> paths;
            const size_t count = exposed != nullptr ? GetScriptingArrayLength(exposed) : 0;
            for (size_t i = 0; i < count; ++i)
            {
                MonoString* text = GetScriptingArrayStringElement(exposed, i);
                paths.push_back(text != nullptr ? ScriptingStringToStdString(text) : std::string());
            }
            if (GameObject* go = ResolveNativeObjectOrThrow<GameObject>(gameObject))
                AnimatorUtility::OptimizeTransformHierarchy(*go, paths);
        });
    }
    void AnimatorUtility_DeoptimizeTransformHierarchy(MonoObject* gameObject)
    {
        GuardInternalCall([&] {
            if (GameObject* go = ResolveNativeObjectOrThrow<GameObject>(gameObject))
                AnimatorUtility::DeoptimizeTransformHierarchy(*go);
        });
    }
    // The clip's own wrap mode wraps the time of its legacy curves.
    void GameObject_SampleAnimation(MonoObject* self, MonoObject* clip, float time)
    {
        GuardInternalCall([&] {
            GameObject* go = ResolveNativeObjectOrThrow<GameObject>(self);
            if (go == nullptr)
                return;
            AnimationClip* native = ResolveNativeObjectOrThrow<AnimationClip>(clip);
            if (native == nullptr)
                return;
            SampleAnimation(*go, *native, time, native->GetWrapMode());
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.AnimatorUtility::OptimizeTransformHierarchy", AnimatorUtility_OptimizeTransformHierarchy),
        NUVRA_BINDING("NuvraEngine.AnimatorUtility::DeoptimizeTransformHierarchy", AnimatorUtility_DeoptimizeTransformHierarchy),
        NUVRA_BINDING("NuvraEngine.GameObject::SampleAnimation", GameObject_SampleAnimation),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
