// Internal calls of NuvraEngine.Event: the managed event's first field points
// at an InputEvent record. A record made by Init or InitCopy belongs to the
// managed event, which gives it back with Cleanup; one wrapped by InitPtr
// belongs to its creator. Every call on a missing record raises
// NullReferenceException "GetRef" and changes nothing.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"

#include <string>

namespace InputEventBindingsDetail
{
    InputEvent* RecordOf(MonoObject* self) { return GetNativeStructure<InputEvent>(self); }

    void Event_Init(MonoObject* self) { SetNativeStructurePointer(self, new InputEvent()); }

    // The field is cleared with the record, so a second clean-up frees nothing.
    void Event_Cleanup(MonoObject* self)
    {
        InputEvent* record = static_cast<InputEvent*>(ReadNativeStructurePointer(self));
        if (record == nullptr)
            return;
        SetNativeStructurePointer(self, nullptr);
        delete record;
    }

    void Event_InitCopy(MonoObject* self, MonoObject* other)
    {
        if (InputEvent* source = RecordOf(other))
            SetNativeStructurePointer(self, new InputEvent(*source));
    }

    void Event_InitPtr(MonoObject* self, void* pointer) { SetNativeStructurePointer(self, pointer); }

    int Event_get_rawType(MonoObject* self)
    {
        InputEvent* record = RecordOf(self);
        return record != nullptr ? record->type : 0;
    }

    int Event_get_type(MonoObject* self)
    {
        InputEvent* record = RecordOf(self);
        return record != nullptr ? GUIEventTypeFilter(GetGUIState(), *record) : 0;
    }

    void Event_set_type(MonoObject* self, int type)
    {
        if (InputEvent* record = RecordOf(self))
            record->type = type;
    }

    int Event_GetTypeForControl(MonoObject* self, int controlID)
    {
        InputEvent* record = RecordOf(self);
        return record != nullptr ? GUIEventTypeFilterForControl(GetGUIState(), *record, controlID) : 0;
    }

    void Event_INTERNAL_CALL_Internal_SetMousePosition(MonoObject* self, const Vector2f* value)
    {
        if (InputEvent* record = RecordOf(self))
            record->mousePosition = *value;
    }

    void Event_Internal_GetMousePosition(MonoObject* self, Vector2f* value)
    {
        if (InputEvent* record = RecordOf(self))
            *value = record->mousePosition;
    }

    void Event_INTERNAL_CALL_Internal_SetMouseDelta(MonoObject* self, const Vector2f* value)
    {
        if (InputEvent* record = RecordOf(self))
            record->delta = *value;
    }

    void Event_Internal_GetMouseDelta(MonoObject* self, Vector2f* value)
    {
        if (InputEvent* record = RecordOf(self))
            *value = record->delta;
    }

    // Plain field accessors.
    template<class T, T InputEvent::*Field>
    T Get(MonoObject* self)
    {
        InputEvent* record = RecordOf(self);
        return record != nullptr ? record->*Field : T();
    }
    template<class T, T InputEvent::*Field>
    void Set(MonoObject* self, T value)
    {
        if (InputEvent* record = RecordOf(self))
            record->*Field = value;
    }

    // KeyCode is a 32-bit enum; the record keeps 16 bits of it.
    int Event_get_keyCode(MonoObject* self)
    {
        InputEvent* record = RecordOf(self);
        return record != nullptr ? static_cast<int>(record->keyCode) : 0;
    }

    void Event_set_keyCode(MonoObject* self, int keyCode)
    {
        if (InputEvent* record = RecordOf(self))
            record->keyCode = static_cast<uint16_t>(keyCode);
    }

    MonoString* Event_get_commandName(MonoObject* self)
    {
        InputEvent* record = RecordOf(self);
        return record != nullptr ? CreateScriptingStringOrEmpty(record->GetCommandName()) : nullptr;
    }

    // A null string leaves the event without a command name.
    void Event_set_commandName(MonoObject* self, MonoString* name)
    {
        InputEvent* record = RecordOf(self);
        if (record == nullptr)
            return;
        if (name == nullptr)
        {
            record->SetCommandName(nullptr);
            return;
        }
        const std::string text = ScriptingStringToStdString(name);
        record->SetCommandName(text.c_str());
    }

    void Event_Internal_SetNativeEvent(void* pointer) { SetCurrentGUIEvent(GetGUIState(), static_cast<InputEvent*>(pointer)); }

    void Event_Use(MonoObject* self)
    {
        if (InputEvent* record = RecordOf(self))
            record->type = InputEvent::kUsed;
    }

    MonoBoolean Event_PopEvent(MonoObject* target)
    {
        InputEvent* record = RecordOf(target);
        return record != nullptr && GetGUIEventQueue().Pop(*record) ? 1 : 0;
    }

    int Event_GetEventCount() { return static_cast<int>(GetGUIEventQueue().GetCount()); }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Event::Init", Event_Init),
        NUVRA_BINDING("NuvraEngine.Event::Cleanup", Event_Cleanup),
        NUVRA_BINDING("NuvraEngine.Event::InitCopy", Event_InitCopy),
        NUVRA_BINDING("NuvraEngine.Event::InitPtr", Event_InitPtr),
        NUVRA_BINDING("NuvraEngine.Event::get_rawType", Event_get_rawType),
        NUVRA_BINDING("NuvraEngine.Event::get_type", Event_get_type),
        NUVRA_BINDING("NuvraEngine.Event::set_type", Event_set_type),
        NUVRA_BINDING("NuvraEngine.Event::GetTypeForControl", Event_GetTypeForControl),
        NUVRA_BINDING("NuvraEngine.Event::INTERNAL_CALL_Internal_SetMousePosition", Event_INTERNAL_CALL_Internal_SetMousePosition),
        NUVRA_BINDING("NuvraEngine.Event::Internal_GetMousePosition", Event_Internal_GetMousePosition),
        NUVRA_BINDING("NuvraEngine.Event::INTERNAL_CALL_Internal_SetMouseDelta", Event_INTERNAL_CALL_Internal_SetMouseDelta),
        NUVRA_BINDING("NuvraEngine.Event::Internal_GetMouseDelta", Event_Internal_GetMouseDelta),
        NUVRA_BINDING("NuvraEngine.Event::get_button", (Get<int, &InputEvent::button>)),
        NUVRA_BINDING("NuvraEngine.Event::set_button", (Set<int, &InputEvent::button>)),
        NUVRA_BINDING("NuvraEngine.Event::get_modifiers", (Get<int, &InputEvent::modifiers>)),
        NUVRA_BINDING("NuvraEngine.Event::set_modifiers", (Set<int, &InputEvent::modifiers>)),
        NUVRA_BINDING("NuvraEngine.Event::get_pressure", (Get<float, &InputEvent::pressure>)),
        NUVRA_BINDING("NuvraEngine.Event::set_pressure", (Set<float, &InputEvent::pressure>)),
        NUVRA_BINDING("NuvraEngine.Event::get_clickCount", (Get<int, &InputEvent::clickCount>)),
        NUVRA_BINDING("NuvraEngine.Event::set_clickCount", (Set<int, &InputEvent::clickCount>)),
        NUVRA_BINDING("NuvraEngine.Event::get_character", (Get<uint16_t, &InputEvent::character>)),
        NUVRA_BINDING("NuvraEngine.Event::set_character", (Set<uint16_t, &InputEvent::character>)),
        NUVRA_BINDING("NuvraEngine.Event::get_keyCode", Event_get_keyCode),
        NUVRA_BINDING("NuvraEngine.Event::set_keyCode", Event_set_keyCode),
        NUVRA_BINDING("NuvraEngine.Event::get_commandName", Event_get_commandName),
        NUVRA_BINDING("NuvraEngine.Event::set_commandName", Event_set_commandName),
        NUVRA_BINDING("NuvraEngine.Event::Internal_SetNativeEvent", Event_Internal_SetNativeEvent),
        NUVRA_BINDING("NuvraEngine.Event::Use", Event_Use),
        NUVRA_BINDING("NuvraEngine.Event::PopEvent", Event_PopEvent),
        NUVRA_BINDING("NuvraEngine.Event::GetEventCount", Event_GetEventCount),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
