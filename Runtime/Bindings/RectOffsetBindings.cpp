// Internal calls of RectOffset: a record of its own (Init, freed by Cleanup)
// or one inside a style, which the wrapper only borrows.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/GUIStyle.h"

namespace RectOffsetBindingsDetail
{
    // Turns the managed wrapper into the native record that the accessors read and write. A
    // wrapper without a record is tolerated throughout: reads give 0 or a default rectangle and
    // writes are dropped. Init and Cleanup bracket the life of an owned record, and the accessors
    // work the same on owned and borrowed ones.
    RectOffset* Self(MonoObject* self) { return GetNativeStructure<RectOffset>(self); }

    // The wrapper becomes the owner of the new record. It should hold none yet, since the stored
    // pointer is replaced without being looked at.
    void RectOffset_Init(MonoObject* self) { SetNativeStructurePointer(self, new RectOffset()); }

    // Nothing here tells an owned record from a borrowed one, so it must be called only on
    // wrappers filled by Init.
    void RectOffset_Cleanup(MonoObject* self)
    {
        if (self == nullptr)
            return;
        RectOffset* offset = static_cast<RectOffset*>(ReadNativeStructurePointer(self));
        if (offset == nullptr)
            return;
        // Cleared before the delete, so the wrapper never holds a freed address and a second
        // Cleanup returns at the null test.
        SetNativeStructurePointer(self, nullptr);
        delete offset;
    }

    // The member pointer is a template argument, so one body serves all four sides:
    // Get<&RectOffset::left> reads left.
    template<int RectOffset::*Field>
    int Get(MonoObject* self)
    {
        RectOffset* offset = Self(self);
        return offset != nullptr ? offset->*Field : 0;
    }

    // Stores the value as given, negative ones included.
    template<int RectOffset::*Field>
    void Set(MonoObject* self, int value)
    {
        if (RectOffset* offset = Self(self))
            offset->*Field = value;
    }

    int RectOffset_get_horizontal(MonoObject* self)
    {
        RectOffset* offset = Self(self);
        return offset != nullptr ? offset->GetHorizontal() : 0;
    }

    int RectOffset_get_vertical(MonoObject* self)
    {
        RectOffset* offset = Self(self);
        return offset != nullptr ? offset->GetVertical() : 0;
    }

    // A null rectangle is treated like a missing record and gives a default Rectf.
    Rectf RectOffset_INTERNAL_CALL_Add(MonoObject* self, const Rectf* rect)
    {
        RectOffset* offset = Self(self);
        return offset != nullptr && rect != nullptr ? offset->Add(*rect) : Rectf();
    }

    Rectf RectOffset_INTERNAL_CALL_Remove(MonoObject* self, const Rectf* rect)
    {
        RectOffset* offset = Self(self);
        return offset != nullptr && rect != nullptr ? offset->Remove(*rect) : Rectf();
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.RectOffset::Init", RectOffset_Init),
        NUVRA_BINDING("NuvraEngine.RectOffset::Cleanup", RectOffset_Cleanup),
        NUVRA_BINDING("NuvraEngine.RectOffset::get_left", Get<&RectOffset::left>),
        NUVRA_BINDING("NuvraEngine.RectOffset::set_left", Set<&RectOffset::left>),
        NUVRA_BINDING("NuvraEngine.RectOffset::get_right", Get<&RectOffset::right>),
        NUVRA_BINDING("NuvraEngine.RectOffset::set_right", Set<&RectOffset::right>),
        NUVRA_BINDING("NuvraEngine.RectOffset::get_top", Get<&RectOffset::top>),
        NUVRA_BINDING("NuvraEngine.RectOffset::set_top", Set<&RectOffset::top>),
        NUVRA_BINDING("NuvraEngine.RectOffset::get_bottom", Get<&RectOffset::bottom>),
        NUVRA_BINDING("NuvraEngine.RectOffset::set_bottom", Set<&RectOffset::bottom>),
        NUVRA_BINDING("NuvraEngine.RectOffset::get_horizontal", RectOffset_get_horizontal),
        NUVRA_BINDING("NuvraEngine.RectOffset::get_vertical", RectOffset_get_vertical),
        NUVRA_BINDING("NuvraEngine.RectOffset::INTERNAL_CALL_Add", RectOffset_INTERNAL_CALL_Add),
        NUVRA_BINDING("NuvraEngine.RectOffset::INTERNAL_CALL_Remove", RectOffset_INTERNAL_CALL_Remove),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
