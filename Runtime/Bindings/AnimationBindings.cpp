// Internal calls of NuvraEngine.Animation: the legacy animation component's
// clip list, settings, playback and sampling.
#include "Runtime/Animation/Animation.h"
#include "Runtime/Bindings/AnimationStateBindingSupport.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

namespace AnimationBindingsDetail
{
    // Callers must expect null: when the receiver cannot be resolved, the bindings below return
    // zero, null or false, or do nothing.
    Animation* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Animation>(self); }
    // A null managed string becomes an empty name, so the name-taking calls below never convert a
    // null MonoString.
    std::string Text(MonoString* text) { return text != nullptr ? ScriptingStringToStdString(text) : std::string(); }

    MonoObject* Animation_get_clip(MonoObject* self)
    {
        Animation* a = Self(self);
        return a != nullptr ? GetOrCreateManagedObject(a->GetClip()) : nullptr;
    }
    void Animation_set_clip(MonoObject* self, MonoObject* clip)
    {
        // The clip travels as an instance ID inside a PPtr and is not resolved to a native clip
        // here, unlike AddClip and RemoveClip, which need the native object itself.
        if (Animation* a = Self(self))
            a->SetClip(PPtr<AnimationClip>(GetInstanceIDOfReference(clip)));
    }
// Generates a getter and setter pair. Get and Set are pasted in as expressions, so they rely on
// the local named a and the parameter named value; renaming either breaks the uses below. With no
// receiver the getter returns Type(), which is zero or false.
#define NUVRA_ANIMATION_PROPERTY(Name, Type, Get, Set)                                                                  \
    Type Animation_get_##Name(MonoObject* self)                                                                        \
    {                                                                                                                  \
        Animation* a = Self(self);                                                                                     \
        return a != nullptr ? Type(Get) : Type();                                                                      \
    }                                                                                                                  \
    void Animation_set_##Name(MonoObject* self, Type value)                                                            \
    {                                                                                                                  \
        if (Animation* a = Self(self))                                                                                 \
            Set;                                                                                                       \
    }
    // animateOnlyIfVisible and cullingType are two views of the same culling type. Writing the
    // flag sets type 1 or 0, and reading it gives true for type 1 alone, so a culling type of 2
    // reads as false. The MonoBoolean setters compare with zero first, while the int properties
    // pass their value on without a range check.
    NUVRA_ANIMATION_PROPERTY(playAutomatically, MonoBoolean, a->GetPlayAutomatically(), a->SetPlayAutomatically(value != 0))
    NUVRA_ANIMATION_PROPERTY(wrapMode, int, a->GetWrapMode(), a->SetWrapMode(value))
    NUVRA_ANIMATION_PROPERTY(animatePhysics, MonoBoolean, a->GetAnimatePhysics(), a->SetAnimatePhysics(value != 0))
    NUVRA_ANIMATION_PROPERTY(animateOnlyIfVisible, MonoBoolean, a->GetCullingType() == 1, a->SetCullingType(value ? 1 : 0))
    NUVRA_ANIMATION_PROPERTY(cullingType, int, a->GetCullingType(), a->SetCullingType(value))
#undef NUVRA_ANIMATION_PROPERTY

    MonoBoolean Animation_get_isPlaying(MonoObject* self)
    {
        Animation* a = Self(self);
        return a != nullptr && a->GetIsPlaying();
    }
    // Asks about one named animation, whereas get_isPlaying asks about the component as a whole.
    MonoBoolean Animation_IsPlaying(MonoObject* self, MonoString* name)
    {
        Animation* a = Self(self);
        return a != nullptr && a->IsPlaying(Text(name));
    }
    MonoBoolean Animation_Play(MonoObject* self, MonoString* name, int mode)
    {
        // The explicit return type makes the lambda yield MonoBoolean, the type this binding
        // returns, instead of the bool that the && expression has.
        return GuardInternalCall([&]() -> MonoBoolean {
            Animation* a = Self(self);
            return a != nullptr && a->Play(Text(name), mode);
        });
    }
    MonoBoolean Animation_PlayDefaultAnimation(MonoObject* self, int mode)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            Animation* a = Self(self);
            return a != nullptr && a->PlayDefaultAnimation(mode);
        });
    }
    void Animation_CrossFade(MonoObject* self, MonoString* name, float fadeLength, int mode)
    {
        GuardInternalCall([&] {
            if (Animation* a = Self(self))
                a->CrossFade(Text(name), fadeLength, mode);
        });
    }
    void Animation_Blend(MonoObject* self, MonoString* name, float targetWeight, float fadeLength)
    {
        GuardInternalCall([&] {
            if (Animation* a = Self(self))
                a->Blend(Text(name), targetWeight, fadeLength);
        });
    }
    // The state that the component queues is returned in a managed wrapper, made by the same
    // helper that GetState and GetStateAtIndex use, so scripts can work on the queued state
    // itself.
    MonoObject* Animation_CrossFadeQueued(MonoObject* self, MonoString* name, float fadeLength, int queue, int mode)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Animation* a = Self(self);
            return a != nullptr ? GetOrCreateStateWrapper(a->CrossFadeQueued(Text(name), fadeLength, queue, mode)) : nullptr;
        });
    }
    MonoObject* Animation_PlayQueued(MonoObject* self, MonoString* name, int queue, int mode)
    {
        // Queued play is a queued cross-fade of length zero, so it shares the receiver check, name
        // conversion and wrapping above. A change to CrossFadeQueued changes this call too.
        return Animation_CrossFadeQueued(self, name, 0.0f, queue, mode);
    }
    void Animation_INTERNAL_CALL_Stop(MonoObject* self)
    {
        if (Animation* a = Self(self))
            a->Stop();
    }
    // Stopping and rewinding by name have their own entry points; the versions without a name act
    // on the component as a whole.
    void Animation_Internal_StopByName(MonoObject* self, MonoString* name)
    {
        if (Animation* a = Self(self))
            a->StopByName(Text(name));
    }
    void Animation_INTERNAL_CALL_Rewind(MonoObject* self)
    {
        if (Animation* a = Self(self))
            a->Rewind();
    }
    void Animation_Internal_RewindByName(MonoObject* self, MonoString* name)
    {
        if (Animation* a = Self(self))
            a->RewindByName(Text(name));
    }
    void Animation_INTERNAL_CALL_Sample(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (Animation* a = Self(self))
                a->Sample();
        });
    }
    void Animation_INTERNAL_CALL_SyncLayer(MonoObject* self, int layer)
    {
        if (Animation* a = Self(self))
            a->SyncLayer(layer);
    }
    // Raises nothing of its own for a name without a state: the lookup result goes straight to the
    // wrapper helper. GetStateAtIndex, in contrast, treats a missing state as an error.
    MonoObject* Animation_GetState(MonoObject* self, MonoString* name)
    {
        Animation* a = Self(self);
        return a != nullptr ? GetOrCreateStateWrapper(a->GetState(Text(name))) : nullptr;
    }
    int Animation_GetStateCount(MonoObject* self)
    {
        Animation* a = Self(self);
        return a != nullptr ? a->GetStateCount() : 0;
    }
    MonoObject* Animation_GetStateAtIndex(MonoObject* self, int index)
    {
        Animation* a = Self(self);
        if (a == nullptr)
            return nullptr;
        // The index is not compared with the count here. The code relies on the component
        // answering null for an index it has no state for, and turns that null into the script
        // exception below.
        AnimationState* state = a->GetStateAtIndex(index);
        if (state == nullptr)
        {
            RaiseNuvraException("Animation State out of bounds!");
            // Returning here keeps the null state from the wrapper helper once the exception has
            // been raised.
            return nullptr;
        }
        return GetOrCreateStateWrapper(state);
    }
    int Animation_GetClipCount(MonoObject* self)
    {
        Animation* a = Self(self);
        return a != nullptr ? a->GetClipCount() : 0;
    }
    // Copies nothing itself: the clip goes by reference with its new name, and the frame range
    // passes through unchecked.
    void Animation_AddClip(MonoObject* self, MonoObject* clip, MonoString* name, int firstFrame, int lastFrame, MonoBoolean loop)
    {
        GuardInternalCall([&] {
            Animation* a = Self(self);
            // The receiver is resolved before the clip, so with a dead component the clip argument
            // is not looked at.
            if (a == nullptr)
                return;
            // The clip needs a live native object, because AddClip takes a reference; a clip that
            // does not resolve ends the call with the component unchanged.
            AnimationClip* c = ResolveNativeObjectOrThrow<AnimationClip>(clip);
            if (c != nullptr)
                a->AddClip(*c, Text(name), firstFrame, lastFrame, loop != 0);
        });
    }
    void Animation_RemoveClip(MonoObject* self, MonoObject* clip)
    {
        GuardInternalCall([&] {
            Animation* a = Self(self);
            if (a == nullptr)
                return;
            // Same order as in AddClip: receiver first, then the clip, and nothing is removed
            // unless both resolve.
            if (AnimationClip* c = ResolveNativeObjectOrThrow<AnimationClip>(clip))
                a->RemoveClip(*c);
        });
    }
    // The component keeps no bounds of its own: the getter answers an empty
    // box at the origin and the setter only checks its receiver.
    void Animation_INTERNAL_get_localBounds(MonoObject* self, AABB* bounds)
    {
        // When either test fails the caller's box keeps whatever it held before the call.
        if (Self(self) != nullptr && bounds != nullptr)
            *bounds = AABB(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));
    }
    void Animation_INTERNAL_set_localBounds(MonoObject* self, const AABB* /*bounds*/)
    {
        // Called only for its effect: resolving a dead or null receiver reports the error to the
        // script, and the result is dropped.
        Self(self);
    }
    // ROW derives the bound string and the function from one identifier, so removal by name needs
    // a different identifier from removal by clip.
    void Animation_RemoveClip2(MonoObject* self, MonoString* name)
    {
        GuardInternalCall([&] {
            if (Animation* a = Self(self))
                a->RemoveClipByName(Text(name));
        });
    }

// Puts the managed name and the C++ function side by side: ROW(get_clip) binds
// "NuvraEngine.Animation::get_clip" to Animation_get_clip. The accessors generated by the property
// macro follow the same naming, so they are listed like the handwritten ones.
#define ROW(name) NUVRA_BINDING("NuvraEngine.Animation::" #name, Animation_##name)
    const BindingEntry kBindings[] = {
        ROW(get_clip), ROW(set_clip), ROW(get_playAutomatically), ROW(set_playAutomatically), ROW(get_wrapMode),
        ROW(set_wrapMode), ROW(get_animatePhysics), ROW(set_animatePhysics), ROW(get_animateOnlyIfVisible),
        ROW(set_animateOnlyIfVisible), ROW(get_cullingType), ROW(set_cullingType), ROW(get_isPlaying), ROW(IsPlaying),
        ROW(Play), ROW(PlayDefaultAnimation), ROW(CrossFade), ROW(Blend), ROW(CrossFadeQueued), ROW(PlayQueued),
        ROW(INTERNAL_CALL_Stop), ROW(Internal_StopByName), ROW(INTERNAL_CALL_Rewind), ROW(Internal_RewindByName),
        ROW(INTERNAL_CALL_Sample), ROW(INTERNAL_CALL_SyncLayer), ROW(GetState), ROW(GetStateCount), ROW(GetStateAtIndex),
        ROW(GetClipCount), ROW(AddClip), ROW(RemoveClip), ROW(RemoveClip2), ROW(INTERNAL_get_localBounds),
        ROW(INTERNAL_set_localBounds),
    };
#undef ROW
    // Registers the table when static initialization constructs it; a new binding needs only a
    // function and a row above.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
