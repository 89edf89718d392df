// Internal-call bodies of NuvraEngine.RectTransform: the rectangle and the
// five values that place it. Writes go through the rect transform's guarded
// setters (an approximately equal value changes nothing; a changed one
// updates the rectangles below and sends the dimension messages).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/UI/RectTransform.h"

namespace RectTransformBindingsDetail
{
    RectTransform* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<RectTransform>(self); }

    void RectTransform_INTERNAL_get_rect(MonoObject* self, Rectf* out)
    {
        GuardInternalCall([&] {
            if (RectTransform* rect = Self(self))
                *out = rect->GetRect();
        });
    }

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

    RECT_TRANSFORM_VECTOR(anchorMin, GetAnchorMin, SetAnchorMin)
    RECT_TRANSFORM_VECTOR(anchorMax, GetAnchorMax, SetAnchorMax)
    RECT_TRANSFORM_VECTOR(anchoredPosition, GetAnchoredPosition, SetAnchoredPosition)
    RECT_TRANSFORM_VECTOR(sizeDelta, GetSizeDelta, SetSizeDelta)
    RECT_TRANSFORM_VECTOR(pivot, GetPivot, SetPivot)
#undef RECT_TRANSFORM_VECTOR

#define RECT_TRANSFORM_ROWS(Name)                                                                                      \
    NUVRA_BINDING("NuvraEngine.RectTransform::INTERNAL_get_" #Name, RectTransform_INTERNAL_get_##Name),                \
        NUVRA_BINDING("NuvraEngine.RectTransform::INTERNAL_set_" #Name, RectTransform_INTERNAL_set_##Name)

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.RectTransform::INTERNAL_get_rect", RectTransform_INTERNAL_get_rect),
        RECT_TRANSFORM_ROWS(anchorMin),
        RECT_TRANSFORM_ROWS(anchorMax),
        RECT_TRANSFORM_ROWS(anchoredPosition),
        RECT_TRANSFORM_ROWS(sizeDelta),
        RECT_TRANSFORM_ROWS(pivot),
    };
#undef RECT_TRANSFORM_ROWS
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
