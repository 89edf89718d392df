// Internal-call bodies of NuvraEngine.RectTransform: the rectangle, the
// five values that place it and the driven-value stubs. Writes go through the rect transform's guarded
// setters (an approximately equal value changes nothing; a changed one
// updates the rectangles below and sends the dimension messages).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/UI/RectTransform.h"

namespace RectTransformBindingsDetail
{
    // Resolves the managed object to its native rect transform, or raises the script exception;
    // the entries all start here. The five placing values share one shape, so one macro generates
    // their getter and setter pairs and a second one generates the matching table rows. The
    // driven-value entries call it just for the check.
    RectTransform* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<RectTransform>(self); }

    // The rectangle is only read, as there is no setter for it; out keeps its old contents if no
    // object is resolved.
    void RectTransform_INTERNAL_get_rect(MonoObject* self, Rectf* out)
    {
        GuardInternalCall([&] {
            if (RectTransform* rect = Self(self))
                *out = rect->GetRect();
        });
    }

// Name is pasted into the two function names, while Get and Set are the member functions to call.
// With pivot, GetPivot and SetPivot it defines RectTransform_INTERNAL_get_pivot and
// RectTransform_INTERNAL_set_pivot. Both pointers are dereferenced only once the object has
// resolved.
#define RECT_TRANSFORM_VECTOR(Name, Get, Set)                                                                          \
    void RectTransform_INTERNAL_get_##Name(MonoObject* self, Vector2f* out)                                            \
    {                                                                                                                  \
        if (RectTransform* rect = Self(self))                                                                          \
            *out = rect->Get();                                                                                        \
    }                                                                                                                  \
    void RectTransform_INTERNAL_set_##Name(MonoObject* self, const Vector2f* value)                                    \
    {                                                                                                                  \
        GuardInternalCall([&] {                                                                                        \
            if (RectTransform* rect = Self(self))                                                                      \
                rect->Set(*value);                                                                                     \
        });                                                                                                            \
    }

    // The first argument must be the property name the scripts use, because the table rows below
    // build their strings from the same word.
    RECT_TRANSFORM_VECTOR(anchorMin, GetAnchorMin, SetAnchorMin)
    RECT_TRANSFORM_VECTOR(anchorMax, GetAnchorMax, SetAnchorMax)
    RECT_TRANSFORM_VECTOR(anchoredPosition, GetAnchoredPosition, SetAnchoredPosition)
    RECT_TRANSFORM_VECTOR(sizeDelta, GetSizeDelta, SetSizeDelta)
    RECT_TRANSFORM_VECTOR(pivot, GetPivot, SetPivot)
#undef RECT_TRANSFORM_VECTOR

    // The rect transform keeps no driver and no driven mask: the reads give
    // null and 0, the writes change nothing. The object is still checked.
    MonoObject* RectTransform_get_drivenByObject(MonoObject* self)
    {
        // The result is dropped on purpose: the call is made for the exception it raises on a bad
        // object.
        Self(self);
        return nullptr;
    }
    void RectTransform_set_drivenByObject(MonoObject* self, MonoObject*)
    {
        // The second parameter is unnamed because the value is ignored.
        GuardInternalCall([&] { Self(self); });
    }
    int RectTransform_get_drivenProperties(MonoObject* self)
    {
        Self(self);
        return 0;
    }
    void RectTransform_set_drivenProperties(MonoObject* self, int)
    {
        GuardInternalCall([&] { Self(self); });
    }

// Gives two rows for one property. #Name becomes a string literal that joins the one before it, so
// pivot yields "NuvraEngine.RectTransform::INTERNAL_get_pivot". The macro has no trailing comma;
// the place of use adds it.
#define RECT_TRANSFORM_ROWS(Name)                                                                                      \
    NUVRA_BINDING("NuvraEngine.RectTransform::INTERNAL_get_" #Name, RectTransform_INTERNAL_get_##Name),                \
        NUVRA_BINDING("NuvraEngine.RectTransform::INTERNAL_set_" #Name, RectTransform_INTERNAL_set_##Name)

    // The five macro lines add two rows each, so the table has 15 entries. A property added above
    // needs its own line here to be reachable from scripts.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.RectTransform::INTERNAL_get_rect", RectTransform_INTERNAL_get_rect),
        RECT_TRANSFORM_ROWS(anchorMin),
        RECT_TRANSFORM_ROWS(anchorMax),
        RECT_TRANSFORM_ROWS(anchoredPosition),
        RECT_TRANSFORM_ROWS(sizeDelta),
        RECT_TRANSFORM_ROWS(pivot),
        NUVRA_BINDING("NuvraEngine.RectTransform::get_drivenByObject", RectTransform_get_drivenByObject),
        NUVRA_BINDING("NuvraEngine.RectTransform::set_drivenByObject", RectTransform_set_drivenByObject),
        NUVRA_BINDING("NuvraEngine.RectTransform::get_drivenProperties", RectTransform_get_drivenProperties),
        NUVRA_BINDING("NuvraEngine.RectTransform::set_drivenProperties", RectTransform_set_drivenProperties),
    };
#undef RECT_TRANSFORM_ROWS
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
