// Internal calls of NuvraEngine.AnimationClip: clips made and edited by
// scripts while the game runs.
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/ClipEditing.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>

namespace AnimationClipBindingsDetail
{
    // Returns null when no native clip can be resolved, so the bindings below test the result
    // before using it.
    AnimationClip* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<AnimationClip>(self); }

    void AnimationClip_Internal_CreateAnimationClip(MonoObject* self)
    {
        GuardInternalCall([&] {
            // Only the managed object itself is tested here. Self cannot be used, because the
            // native clip it would look for is made further down.
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            AnimationClip* clip =
                static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
            if (clip == nullptr)
                return;
            // The order matters: the clip is reset and then awakened as an object created from
            // code, and the managed object is bound last, so scripts cannot reach a clip that is
            // only half set up.
            clip->Reset();
            clip->AwakeFromLoad(kAwakeCreatedFromCode);
            BindManagedObject(self, *clip);
        });
    }

    float AnimationClip_get_length(MonoObject* self)
    {
        AnimationClip* c = Self(self);
        return c != nullptr ? c->GetLength() : 0.0f;
    }
    // Start and stop time are the two halves of one range: this returns its first value and
    // get_stopTime its second.
    float AnimationClip_get_startTime(MonoObject* self)
    {
        AnimationClip* c = Self(self);
        return c != nullptr ? c->GetRange().first : 0.0f;
    }
    float AnimationClip_get_stopTime(MonoObject* self)
    {
        AnimationClip* c = Self(self);
        return c != nullptr ? c->GetRange().second : 0.0f;
    }
    float AnimationClip_get_frameRate(MonoObject* self)
    {
        AnimationClip* c = Self(self);
        return c != nullptr ? c->GetSampleRate() : 0.0f;
    }
    void AnimationClip_set_frameRate(MonoObject* self, float value)
    {
        if (AnimationClip* c = Self(self))
            c->SetSampleRate(value);
    }
    int AnimationClip_get_wrapMode(MonoObject* self)
    {
        AnimationClip* c = Self(self);
        return c != nullptr ? c->GetWrapMode() : 0;
    }
    void AnimationClip_set_wrapMode(MonoObject* self, int value)
    {
        if (AnimationClip* c = Self(self))
            c->SetWrapMode(value);
    }
    void AnimationClip_INTERNAL_get_localBounds(MonoObject* self, AABB* bounds)
    {
        // The box is written only when the receiver resolves; otherwise the caller's value stays
        // as it was.
        if (AnimationClip* c = Self(self))
            *bounds = c->GetBounds();
    }
    void AnimationClip_INTERNAL_set_localBounds(MonoObject* self, const AABB* bounds)
    {
        if (AnimationClip* c = Self(self))
            c->SetBounds(*bounds);
    }
    void AnimationClip_INTERNAL_CALL_EnsureQuaternionContinuity(MonoObject* self)
    {
        if (AnimationClip* c = Self(self))
            EnsureClipQuaternionContinuity(*c);
    }
    void AnimationClip_INTERNAL_CALL_ClearCurves(MonoObject* self)
    {
        if (AnimationClip* c = Self(self))
            ClearClipCurves(*c);
    }

    // Translates the managed component type into a class ID plus, for script types, the instance
    // ID of the script, then leaves the actual curve edit to SetClipCurve.
    void AnimationClip_SetCurve(MonoObject* self, MonoString* path, MonoReflectionType* type, MonoString* property, MonoObject* curve)
    {
        GuardInternalCall([&] {
            AnimationClip* c = Self(self);
            if (c == nullptr)
                return;
            // A missing type is reported before any lookup, and the clip stays unchanged.
            if (type == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            MonoClass* klass = SystemTypeToScriptingClass(type);
            // Without a MonoManager there is no base class to compare with, so the script branch
            // is skipped and the type is looked up by name instead.
            MonoClass* behaviour = GetMonoManagerPtr() != nullptr ? GetMonoManager().GetEngineClass("MonoBehaviour", true) : nullptr;
            // The pair starts as "no known class" and "no script"; engine component types leave
            // script at 0.
            int classID = -1;
            int script = 0;
            // The false argument keeps interfaces out of the subclass test, since the base looked
            // for is a class.
            if (klass != nullptr && behaviour != nullptr && (klass == behaviour || mono_class_is_subclass_of(klass, behaviour, false)))
            {
                ScriptingManager* manager = GetScriptingManagerPointer();
                MonoScript* found = manager != nullptr ? manager->FindScriptByClass(klass) : nullptr;
                // A script type is useless without its MonoScript, whose instance ID tells one
                // script class from another; all of them share the MonoBehaviour class ID. The
                // call logs an error and sets no curve.
                if (found == nullptr)
                {
                    ErrorString("The script class couldn't be found");
                    return;
                }
                classID = ClassID::MonoBehaviour;
                script = found->GetInstanceID();
            }
            else if (klass != nullptr)
            {
                // The lookup uses the bare class name without its namespace, so
                // NuvraEngine.Animation is searched as "Animation". An ID that is not positive, or
                // that does not derive from Component, becomes -1, and SetClipCurve still receives
                // it.
                const int id = StringToClassID(mono_class_get_name(klass));
                classID = id > 0 && IsDerivedFromClassID(id, ClassID::Component) ? id : -1;
            }
            // A null managed curve is allowed and reaches SetClipCurve as a null pointer.
            const AnimationCurve* native = curve != nullptr ? static_cast<AnimationCurve*>(ReadNativeStructurePointer(curve)) : nullptr;
            SetClipCurve(*c, ScriptingStringToStdString(path), classID, script, ScriptingStringToStdString(property), native);
        });
    }

    // The clip keeps a copy of the record; the managed event stays its own.
    void AnimationClip_AddEvent(MonoObject* self, MonoObject* event)
    {
        GuardInternalCall([&] {
            AnimationClip* c = Self(self);
            if (c == nullptr)
                return;
            if (event == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            AnimationEvent* record = static_cast<AnimationEvent*>(ReadNativeStructurePointer(event));
            // The managed event exists but has no native record behind it, which gets its own
            // message to tell it apart from a null argument.
            if (record == nullptr)
            {
                RaiseNullException("Animation Event is out of scope");
                return;
            }
            AnimationEvent copy = *record;
            // An event taken from a callback can still name the state that sent it. The stored
            // copy drops that pointer, so the clip does not hold on to a state it has no say over.
            copy.stateSender = nullptr;
            c->AddEvent(copy);
        });
    }

// ROW(get_length) binds "NuvraEngine.AnimationClip::get_length" to AnimationClip_get_length, so
// the names after the prefix must match the managed declarations.
#define ROW(name) NUVRA_BINDING("NuvraEngine.AnimationClip::" #name, AnimationClip_##name)
    const BindingEntry kBindings[] = {
        ROW(Internal_CreateAnimationClip), ROW(get_length), ROW(get_startTime), ROW(get_stopTime), ROW(get_frameRate),
        ROW(set_frameRate), ROW(get_wrapMode), ROW(set_wrapMode), ROW(INTERNAL_get_localBounds),
        ROW(INTERNAL_set_localBounds), ROW(INTERNAL_CALL_EnsureQuaternionContinuity), ROW(INTERNAL_CALL_ClearCurves),
        ROW(SetCurve), ROW(AddEvent),
    };
#undef ROW
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
