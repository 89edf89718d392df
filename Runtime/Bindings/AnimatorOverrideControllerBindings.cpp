// Internal calls of NuvraEngine.AnimatorOverrideController: override
// controllers made by scripts, the controller they override and their clips
// by original and by name. Clip and controller arguments pass on as
// persistent references (a destroyed clip keeps its old id).
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace AnimatorOverrideControllerBindingsDetail
{
    AnimatorOverrideController* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<AnimatorOverrideController>(self); }
    std::string Text(MonoString* text) { return text != nullptr ? ScriptingStringToStdString(text) : std::string(); }

    void AnimatorOverrideController_Internal_CreateAnimationSet(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Object* created = ProduceObject(ClassID::AnimatorOverrideController, 0, kMemAnimation, kCreateObjectDefault);
            if (created == nullptr)
                return;
            created->Reset();
            BindManagedObject(self, *created);
            created->AwakeFromLoad(kAwakeCreatedFromCode);
        });
    }
    MonoObject* AnimatorOverrideController_get_runtimeAnimatorController(MonoObject* self)
    {
        AnimatorOverrideController* c = Self(self);
        return c != nullptr ? GetOrCreateManagedObject(c->GetRuntimeAnimatorController().Dereference()) : nullptr;
    }
    void AnimatorOverrideController_set_runtimeAnimatorController(MonoObject* self, MonoObject* controller)
    {
        GuardInternalCall([&] {
            if (AnimatorOverrideController* c = Self(self))
                c->SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController>(GetInstanceIDOfReference(controller)));
        });
    }
    MonoObject* AnimatorOverrideController_Internal_GetClipByName(MonoObject* self, MonoString* name, MonoBoolean effective)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            AnimatorOverrideController* c = Self(self);
            return c != nullptr ? GetOrCreateManagedObject(c->GetClipByName(Text(name), effective != 0)) : nullptr;
        });
    }
    void AnimatorOverrideController_Internal_SetClipByName(MonoObject* self, MonoString* name, MonoObject* clip)
    {
        GuardInternalCall([&] {
            if (AnimatorOverrideController* c = Self(self))
                c->SetClipByName(Text(name), PPtr<AnimationClip>(GetInstanceIDOfReference(clip)));
        });
    }
    MonoObject* AnimatorOverrideController_Internal_GetClip(MonoObject* self, MonoObject* original, MonoBoolean effective)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            AnimatorOverrideController* c = Self(self);
            return c != nullptr ? GetOrCreateManagedObject(c->GetClip(PPtr<AnimationClip>(GetInstanceIDOfReference(original)), effective != 0))
                                : nullptr;
        });
    }
    void AnimatorOverrideController_Internal_SetClip(MonoObject* self, MonoObject* original, MonoObject* clip)
    {
        GuardInternalCall([&] {
            if (AnimatorOverrideController* c = Self(self))
                c->SetClip(PPtr<AnimationClip>(GetInstanceIDOfReference(original)), PPtr<AnimationClip>(GetInstanceIDOfReference(clip)));
        });
    }
    // A new array each call; references that do not resolve give null.
    MonoArray* ClipArray(const std::vector<PPtr<AnimationClip>>& references)
    {
        std::vector<Object*> clips;
        clips.reserve(references.size());
        for (const PPtr<AnimationClip>& reference : references)
            clips.push_back(reference.Dereference());
        return CreateScriptingArrayOfObjects(GetScriptingManager().GetClassForClassID(ClassID::AnimationClip), clips);
    }
    MonoArray* AnimatorOverrideController_GetOriginalClips(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            AnimatorOverrideController* c = Self(self);
            return c != nullptr ? ClipArray(c->GetOriginalClips()) : nullptr;
        });
    }
    MonoArray* AnimatorOverrideController_GetOverrideClips(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            AnimatorOverrideController* c = Self(self);
            return c != nullptr ? ClipArray(c->GetOverrideClips()) : nullptr;
        });
    }

#define ROW(name) NUVRA_BINDING("NuvraEngine.AnimatorOverrideController::" #name, AnimatorOverrideController_##name)
    const BindingEntry kBindings[] = {
        ROW(Internal_CreateAnimationSet), ROW(get_runtimeAnimatorController), ROW(set_runtimeAnimatorController),
        ROW(Internal_GetClipByName), ROW(Internal_SetClipByName), ROW(Internal_GetClip), ROW(Internal_SetClip),
        ROW(GetOriginalClips), ROW(GetOverrideClips),
    };
#undef ROW
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
