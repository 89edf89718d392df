// Internal calls of NuvraEngine.AnimationEvent: a handle on a native event
// record. A script-made event owns its record (m_OwnsData 1) and frees it in
// its finalizer; the handles that reach event callbacks are read-only.
#include "Runtime/Animation/AnimationEvent.h"
#include "Runtime/Bindings/AnimationStateBindingSupport.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>

namespace AnimationEventBindingsDetail
{
    // Reads the ownership mark from the managed object by field name. self must not be null, since
    // its class is queried first.
    bool OwnsData(MonoObject* self)
    {
        MonoClassField* field = mono_class_get_field_from_name(mono_object_get_class(self), "m_OwnsData");
        // Starting from 0 means that a class without the field counts as not owning.
        // mono_field_get_value copies the field's raw value here, so the managed field must be a
        // 32-bit integer.
        std::int32_t owns = 0;
        if (field != nullptr)
            mono_field_get_value(self, field, &owns);
        return owns == 1;
    }

    // Tells two failures apart: a null handle, and a handle whose record pointer is null. In both
    // cases the exception is raised before null is returned, so callers only need to fall back to
    // a default.
    AnimationEvent* Record(MonoObject* self)
    {
        if (self == nullptr)
        {
            RaiseNullExceptionObject();
            return nullptr;
        }
        AnimationEvent* record = static_cast<AnimationEvent*>(ReadNativeStructurePointer(self));
        if (record == nullptr)
            RaiseNullException("Animation Event is out of scope");
        return record;
    }

    // Setters refuse read-only handles before looking at the record.
    AnimationEvent* Writable(MonoObject* self)
    {
        // A null handle skips the ownership test, which would read its class, and goes on to
        // Record, which raises the proper null exception.
        if (self != nullptr && !OwnsData(self))
        {
            RaiseNuvraException("AnimationEvents sent by an Animation Event callback may not modify the AnimationEvent data");
            return nullptr;
        }
        return Record(self);
    }

    // Sets only the record pointer. Nothing here writes m_OwnsData, so the managed side must set
    // it to 1 itself; otherwise the setters refuse the event and Destroy leaves the record alone.
    void AnimationEvent_Create(MonoObject* self)
    {
        GuardInternalCall([&] { SetNativeStructurePointer(self, new AnimationEvent()); });
    }

    // The finalizer thread: frees only this handle's own record.
    void AnimationEvent_Destroy(MonoObject* self)
    {
        AnimationEvent* record = static_cast<AnimationEvent*>(ReadNativeStructurePointer(self));
        // Read directly rather than through Record, so an empty handle ends quietly without an
        // exception. A handle that does not own its record only borrows it, and freeing it would
        // pull the record from under its owner.
        if (record == nullptr || !OwnsData(self))
            return;
        // Cleared before the delete, so a second call finds null. The record came from plain new
        // in Create and must go back through plain delete.
        SetNativeStructurePointer(self, nullptr);
        delete record;
    }

// Generates a string getter and setter for one record field. The getter goes through Record and
// works on read-only handles; the setter goes through Writable. Assigning null stores an empty
// string.
#define NUVRA_EVENT_TEXT(Name, Field)                                                                                  \
    MonoString* AnimationEvent_get_##Name(MonoObject* self)                                                            \
    {                                                                                                                  \
        AnimationEvent* e = Record(self);                                                                              \
        return e != nullptr ? StdStringToScriptingString(e->Field) : nullptr;                                          \
    }                                                                                                                  \
    void AnimationEvent_set_##Name(MonoObject* self, MonoString* value)                                                \
    {                                                                                                                  \
        if (AnimationEvent* e = Writable(self))                                                                        \
            e->Field = value != nullptr ? ScriptingStringToStdString(value) : std::string();                           \
    }
// The same pair for plain values: a failed read gives Type(), which is zero, and writes are stored
// without a range check.
#define NUVRA_EVENT_VALUE(Name, Type, Field)                                                                           \
    Type AnimationEvent_get_##Name(MonoObject* self)                                                                   \
    {                                                                                                                  \
        AnimationEvent* e = Record(self);                                                                              \
        return e != nullptr ? Type(e->Field) : Type();                                                                 \
    }                                                                                                                  \
    void AnimationEvent_set_##Name(MonoObject* self, Type value)                                                       \
    {                                                                                                                  \
        if (AnimationEvent* e = Writable(self))                                                                        \
            e->Field = value;                                                                                          \
    }
    // data and stringParameter are two managed names for one field, so text set through either is
    // read back through both. Both must keep pointing at the same field.
    NUVRA_EVENT_TEXT(data, data)
    NUVRA_EVENT_TEXT(stringParameter, data)
    NUVRA_EVENT_TEXT(functionName, functionName)
    NUVRA_EVENT_VALUE(floatParameter, float, floatParameter)
    NUVRA_EVENT_VALUE(intParameter, int, intParameter)
    NUVRA_EVENT_VALUE(time, float, time)
    NUVRA_EVENT_VALUE(messageOptions, int, messageOptions)
#undef NUVRA_EVENT_TEXT
#undef NUVRA_EVENT_VALUE

    MonoObject* AnimationEvent_get_objectReferenceParameter(MonoObject* self)
    {
        AnimationEvent* e = Record(self);
        // The record holds a PPtr, which is resolved anew on each read instead of keeping a
        // managed object.
        return e != nullptr ? GetOrCreateManagedObject(e->objectReferenceParameter.Dereference()) : nullptr;
    }
    void AnimationEvent_set_objectReferenceParameter(MonoObject* self, MonoObject* value)
    {
        // Only the instance ID is stored, so the event does not keep the referenced object alive.
        if (AnimationEvent* e = Writable(self))
            e->objectReferenceParameter = PPtr<Object>(GetInstanceIDOfReference(value));
    }
    // Has no setter: the state is the sender recorded in the event. Its wrapper comes from the
    // helper that the Animation bindings also use.
    MonoObject* AnimationEvent_get_animationState(MonoObject* self)
    {
        AnimationEvent* e = Record(self);
        return e != nullptr ? GetOrCreateStateWrapper(e->stateSender) : nullptr;
    }

// ROW(get_time) binds "NuvraEngine.AnimationEvent::get_time" to AnimationEvent_get_time; the
// macro-generated accessors are listed the same way.
#define ROW(name) NUVRA_BINDING("NuvraEngine.AnimationEvent::" #name, AnimationEvent_##name)
    const BindingEntry kBindings[] = {
        ROW(Create), ROW(Destroy), ROW(get_data), ROW(set_data), ROW(get_stringParameter), ROW(set_stringParameter),
        ROW(get_functionName), ROW(set_functionName), ROW(get_floatParameter), ROW(set_floatParameter),
        ROW(get_intParameter), ROW(set_intParameter), ROW(get_time), ROW(set_time), ROW(get_messageOptions),
        ROW(set_messageOptions), ROW(get_objectReferenceParameter), ROW(set_objectReferenceParameter),
        ROW(get_animationState),
    };
#undef ROW
    // Hands the table over during static initialization; an accessor without a row above stays
    // unknown to the managed side.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
