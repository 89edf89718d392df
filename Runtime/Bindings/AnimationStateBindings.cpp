// Internal calls of NuvraEngine.AnimationState: a handle on one state of an
// animation component (the state's address in the handle's nativePointer).
#include "Runtime/Animation/Animation.h"
#include "Runtime/Bindings/AnimationStateBindingSupport.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

// Gives scripts access to one animation state through a managed handle that stores the state's
// address. GetOrCreateStateWrapper makes or finds that handle, and the state itself holds the weak
// GC handle that leads back to it. Calls from scripts go the other way: Self reads the address out
// of the handle, raises if there is none, and the accessor then works on the state. The table at
// the end ties the managed method names to these functions, and the registrar takes that table.
MonoObject* GetOrCreateStateWrapper(AnimationState* state)
{
    if (state == nullptr)
        return nullptr;
    // A nonzero GC handle does not prove that the wrapper still exists: once the wrapper is
    // collected, the target reads as null and a new wrapper is made below.
    if (state->GetScriptingHandle() != 0)
        if (MonoObject* existing = mono_gchandle_get_target(state->GetScriptingHandle()))
            return existing;
    MonoClass* klass = GetEngineScriptingClass("AnimationState");
    if (klass == nullptr)
        return nullptr;
    MonoObject* wrapper = mono_object_new(mono_domain_get(), klass);
    if (wrapper == nullptr)
        return nullptr;
    // The address goes in before the wrapper is published through the state, so a wrapper found by
    // a later call already points at its state.
    SetNativeStructurePointer(wrapper, state);
    // Here the old handle's target is gone. It is freed only after the new object exists, so a
    // failed allocation leaves the state's handle as it was, and overwriting it does not leak a
    // handle slot.
    if (state->GetScriptingHandle() != 0)
        mono_gchandle_free(state->GetScriptingHandle());
    // Weak, so the state does not keep its wrapper alive. The false turns off resurrection
    // tracking.
    state->SetScriptingHandle(mono_gchandle_new_weakref(wrapper, false));
    return wrapper;
}

namespace AnimationStateBindingsDetail
{
    // Tells apart a null receiver and a handle whose stored address is null, each with its own
    // raise. Both end in a null result, which callers must test before using the state.
    AnimationState* Self(MonoObject* self)
    {
        if (self == nullptr)
        {
            RaiseNullExceptionObject();
            return nullptr;
        }
        AnimationState* state = static_cast<AnimationState*>(ReadNativeStructurePointer(self));
        if (state == nullptr)
            RaiseNullException("GetRef");
        return state;
    }

#define NUVRA_STATE_GET(Name, Type, Expr)                                                                               \
    Type AnimationState_get_##Name(MonoObject* self)                                                                   \
    {                                                                                                                  \
        AnimationState* s = Self(self);                                                                                \
        return s != nullptr ? Type(Expr) : Type();                                                                     \
    }
#define NUVRA_STATE_SET(Name, Type, Stmt)                                                                               \
    void AnimationState_set_##Name(MonoObject* self, Type value)                                                       \
    {                                                                                                                  \
        if (AnimationState* s = Self(self))                                                                            \
            Stmt;                                                                                                      \
    }
    // Normalized values are scaled by the clip length: with length 2, setting normalizedSpeed to
    // 0.5 stores speed 1, and reading gives 1 / 2 = 0.5. A zero length reads as 0 instead of
    // dividing. The weight setter's two calls sit in parentheses because they form one comma
    // expression.
    NUVRA_STATE_GET(enabled, MonoBoolean, s->IsEnabled())
    NUVRA_STATE_SET(enabled, MonoBoolean, s->SetEnabled(value != 0))
    NUVRA_STATE_GET(weight, float, s->GetWeight())
    NUVRA_STATE_SET(weight, float, (s->SetWeightImmediate(value, false), s->SetWeight(value)))
    NUVRA_STATE_GET(wrapMode, int, s->GetWrapMode())
    NUVRA_STATE_SET(wrapMode, int, s->SetWrapMode(value))
    NUVRA_STATE_GET(time, float, s->GetTime())
    NUVRA_STATE_SET(time, float, s->SetTime(value))
    NUVRA_STATE_GET(normalizedTime, float, s->GetNormalizedTime())
    NUVRA_STATE_SET(normalizedTime, float, s->SetTime(value * s->GetLength()))
    NUVRA_STATE_GET(speed, float, s->GetSpeed())
    NUVRA_STATE_SET(speed, float, s->SetSpeed(value))
    NUVRA_STATE_GET(normalizedSpeed, float, s->GetLength() != 0.0f ? s->GetSpeed() / s->GetLength() : 0.0f)
    NUVRA_STATE_SET(normalizedSpeed, float, s->SetSpeed(value * s->GetLength()))
    NUVRA_STATE_GET(length, float, s->GetLength())
    NUVRA_STATE_GET(layer, int, s->GetLayer())
    NUVRA_STATE_SET(layer, int, s->SetLayer(value))
    NUVRA_STATE_GET(blendMode, int, s->GetBlendMode())
    NUVRA_STATE_SET(blendMode, int, s->SetBlendMode(value))
#undef NUVRA_STATE_GET
#undef NUVRA_STATE_SET

    MonoObject* AnimationState_get_clip(MonoObject* self)
    {
        AnimationState* s = Self(self);
        return s != nullptr ? GetOrCreateManagedObject(s->GetClip()) : nullptr;
    }

    MonoString* AnimationState_get_name(MonoObject* self)
    {
        AnimationState* s = Self(self);
        return s != nullptr ? StdStringToScriptingString(s->GetName()) : nullptr;
    }

    void AnimationState_set_name(MonoObject* self, MonoString* value)
    {
        if (AnimationState* s = Self(self))
            s->SetName(ScriptingStringToStdString(value));
    }

    void AnimationState_AddMixingTransform(MonoObject* self, MonoObject* mix, MonoBoolean recursive)
    {
        AnimationState* s = Self(self);
        if (s == nullptr)
            return;
        // The receiver is resolved first, so when both are missing only the receiver's error is
        // raised. A Transform that does not resolve raises as well and leaves the state's mixing
        // list alone.
        if (Transform* transform = ResolveNativeObjectOrThrow<Transform>(mix))
            s->AddMixingTransform(*transform, recursive != 0);
    }

    void AnimationState_RemoveMixingTransform(MonoObject* self, MonoObject* mix)
    {
        AnimationState* s = Self(self);
        if (s == nullptr)
            return;
        if (Transform* transform = ResolveNativeObjectOrThrow<Transform>(mix))
            s->RemoveMixingTransform(*transform);
    }

// The name is used both as text and as a function suffix, so a function must be called
// AnimationState_ plus the exact managed method name.
#define ROW(name) NUVRA_BINDING("NuvraEngine.AnimationState::" #name, AnimationState_##name)
    const BindingEntry kBindings[] = {
        ROW(get_enabled), ROW(set_enabled), ROW(get_weight), ROW(set_weight), ROW(get_wrapMode), ROW(set_wrapMode),
        ROW(get_time), ROW(set_time), ROW(get_normalizedTime), ROW(set_normalizedTime), ROW(get_speed), ROW(set_speed),
        ROW(get_normalizedSpeed), ROW(set_normalizedSpeed), ROW(get_length), ROW(get_layer), ROW(set_layer),
        ROW(get_clip), ROW(AddMixingTransform), ROW(RemoveMixingTransform), ROW(get_name), ROW(set_name),
        ROW(get_blendMode), ROW(set_blendMode),
    };
#undef ROW
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
