// Internal calls of NuvraEngine.GUIText: plain field accesses (nothing is
// recomputed; the next draw lays the text out again), the font and the
// element's own material instance.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cmath>

namespace GUITextBindingsDetail
{
    // Unlike the style's lookup, this one raises an exception for a receiver that does not
    // resolve. The callers still test for null, because native code goes on running while that
    // exception is pending.
    GUIText* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<GUIText>(self); }

    uint8_t ColorChannelToByte(float value)
    {
        // Clamping comes first, so the product stays within 0 to 255 and the cast cannot wrap: 1.7
        // becomes 255 and -0.2 becomes 0. lround rounds halves away from zero, so 0.5 gives 127.5
        // and then 128.
        return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    }

    // Field accessors: the getter answers 0 for a receiver that does not
    // resolve (the exception is pending).
    template<class Value, Value (GUIText::*Get)() const>
    Value Getter(MonoObject* self)
    {
        return GuardInternalCall([&]() -> Value {
            GUIText* text = Self(self);
            return text != nullptr ? (text->*Get)() : Value{};
        });
    }
    // The member function is a template argument, so each property gets its own plain function for
    // the table. A receiver that does not resolve leaves the element unchanged.
    template<class Value, void (GUIText::*Set)(Value)>
    void Setter(MonoObject* self, Value value)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
                (text->*Set)(value);
        });
    }

    // The template needs Value to match the member's type exactly, and that type is bool; this
    // wrapper turns the result into the MonoBoolean the managed side expects.
    MonoBoolean GUIText_get_richText(MonoObject* self) { return Getter<bool, &GUIText::GetRichText>(self); }
    // Any non-zero byte counts as true before it reaches the bool setter.
    void GUIText_set_richText(MonoObject* self, MonoBoolean value) { Setter<bool, &GUIText::SetRichText>(self, value != 0); }

    // Null comes back only with the lookup's exception pending, or if the conversion itself gives
    // it.
    MonoString* GUIText_get_text(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoString* {
            GUIText* text = Self(self);
            return text != nullptr ? StdStringToScriptingString(text->GetText()) : nullptr;
        });
    }

    // Null text is stored as an empty string, so the element does not tell the two apart.
    void GUIText_set_text(MonoObject* self, MonoString* value)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
                text->SetText(value != nullptr ? ScriptingStringToStdString(value) : std::string());
        });
    }

    MonoObject* GUIText_get_font(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUIText* text = Self(self);
            return text != nullptr ? GetOrCreateManagedObject(text->GetFont()) : nullptr;
        });
    }

    void GUIText_set_font(MonoObject* self, MonoObject* font)
    {
        GuardInternalCall([&] {
            // Only the instance ID of the font is handed over; no native Font is resolved here,
            // unlike the material setter below.
            if (GUIText* text = Self(self))
                text->SetFontID(GetInstanceIDOfReference(font));
        });
    }

    // The element's own instance of its effective material (of the built-in
    // "Font.mat" when there is none), made on the first read.
    MonoObject* GUIText_get_material(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUIText* text = Self(self);
            if (text == nullptr)
                return nullptr;
            Material* material = text->GetMaterial();
            // The cast is unchecked and relies on the resource having been asked for as a
            // Material. The built-in one is only the starting point for the instance below.
            if (material == nullptr)
                material = static_cast<Material*>(GetBuiltinResourceManager().GetResource(ClassID::Material, "Font.mat"));
            // Reached with null only when the element has no material and the built-in one was not
            // found either.
            if (material == nullptr)
                return nullptr;
            // The element's instance ID goes along as the owner, which lets the call tell this
            // element's instance from a material that others use.
            Material* instance = Material::GetInstantiatedMaterial(material, text->GetInstanceID());
            // A result that differs from the input is stored on the element, so the next read
            // starts from it and not from the shared material. When the same pointer comes back
            // there is nothing to store.
            if (instance != material)
                text->SetMaterial(instance);
            return GetOrCreateManagedObject(instance);
        });
    }

    // Sets the given material itself, without making an instance; that is left to a later read
    // through get_material.
    void GUIText_set_material(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
                text->SetMaterial(ResolveNativeObject<Material>(material));
        });
    }

    // The offset is written only if the element resolves; otherwise the caller's vector is
    // untouched.
    void GUIText_Internal_GetPixelOffset(MonoObject* self, Vector2f* out)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
                *out = text->GetPixelOffset();
        });
    }

    void GUIText_INTERNAL_CALL_Internal_SetPixelOffset(MonoObject* self, const Vector2f* value)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
                text->SetPixelOffset(*value);
        });
    }

    void GUIText_INTERNAL_get_color(MonoObject* self, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
            {
                // The element stores bytes, so a colour can come back slightly changed: 0.5 is
                // stored as 128 and read as 128 / 255, about 0.502. Setting that value again gives
                // 128, so repeated round trips do not drift.
                const ColorRGBA32 c = text->GetColor();
                *out = ColorRGBA(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
            }
        });
    }

    // Each channel, alpha included, is clamped and rounded on its own, so values above 1 are lost
    // here.
    void GUIText_INTERNAL_set_color(MonoObject* self, const ColorRGBA* value)
    {
        GuardInternalCall([&] {
            if (GUIText* text = Self(self))
                text->SetColor(ColorRGBA32(ColorChannelToByte(value->r), ColorChannelToByte(value->g),
                    ColorChannelToByte(value->b), ColorChannelToByte(value->a)));
        });
    }

    // The getters and setters with two template arguments are parenthesised to keep their comma
    // out of the macro's argument list.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIText::get_text", GUIText_get_text),
        NUVRA_BINDING("NuvraEngine.GUIText::set_text", GUIText_set_text),
        NUVRA_BINDING("NuvraEngine.GUIText::get_font", GUIText_get_font),
        NUVRA_BINDING("NuvraEngine.GUIText::set_font", GUIText_set_font),
        NUVRA_BINDING("NuvraEngine.GUIText::get_material", GUIText_get_material),
        NUVRA_BINDING("NuvraEngine.GUIText::set_material", GUIText_set_material),
        NUVRA_BINDING("NuvraEngine.GUIText::get_alignment", (Getter<int, &GUIText::GetAlignment>)),
        NUVRA_BINDING("NuvraEngine.GUIText::set_alignment", (Setter<int, &GUIText::SetAlignment>)),
        NUVRA_BINDING("NuvraEngine.GUIText::get_anchor", (Getter<int, &GUIText::GetAnchor>)),
        NUVRA_BINDING("NuvraEngine.GUIText::set_anchor", (Setter<int, &GUIText::SetAnchor>)),
        NUVRA_BINDING("NuvraEngine.GUIText::get_lineSpacing", (Getter<float, &GUIText::GetLineSpacing>)),
        NUVRA_BINDING("NuvraEngine.GUIText::set_lineSpacing", (Setter<float, &GUIText::SetLineSpacing>)),
        NUVRA_BINDING("NuvraEngine.GUIText::get_tabSize", (Getter<float, &GUIText::GetTabSize>)),
        NUVRA_BINDING("NuvraEngine.GUIText::set_tabSize", (Setter<float, &GUIText::SetTabSize>)),
        NUVRA_BINDING("NuvraEngine.GUIText::get_fontSize", (Getter<int, &GUIText::GetFontSize>)),
        NUVRA_BINDING("NuvraEngine.GUIText::set_fontSize", (Setter<int, &GUIText::SetFontSize>)),
        NUVRA_BINDING("NuvraEngine.GUIText::get_fontStyle", (Getter<int, &GUIText::GetFontStyle>)),
        NUVRA_BINDING("NuvraEngine.GUIText::set_fontStyle", (Setter<int, &GUIText::SetFontStyle>)),
        NUVRA_BINDING("NuvraEngine.GUIText::get_richText", GUIText_get_richText),
        NUVRA_BINDING("NuvraEngine.GUIText::set_richText", GUIText_set_richText),
        NUVRA_BINDING("NuvraEngine.GUIText::Internal_GetPixelOffset", GUIText_Internal_GetPixelOffset),
        NUVRA_BINDING("NuvraEngine.GUIText::INTERNAL_CALL_Internal_SetPixelOffset",
            GUIText_INTERNAL_CALL_Internal_SetPixelOffset),
        NUVRA_BINDING("NuvraEngine.GUIText::INTERNAL_get_color", GUIText_INTERNAL_get_color),
        NUVRA_BINDING("NuvraEngine.GUIText::INTERNAL_set_color", GUIText_INTERNAL_set_color),
    };
    // Must follow the table it is built from.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
