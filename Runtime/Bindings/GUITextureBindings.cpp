// Internal calls of NuvraEngine.GUITexture: colour, texture, pixel inset and
// the border, which crosses as a copy in a new RectOffset.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/IMGUI/GUITexture.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace GUITextureBindingsDetail
{
    GUITexture* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<GUITexture>(self); }

    void GUITexture_INTERNAL_get_color(MonoObject* self, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            if (GUITexture* texture = Self(self))
                *out = texture->GetColor();
        });
    }

    void GUITexture_INTERNAL_set_color(MonoObject* self, const ColorRGBA* value)
    {
        GuardInternalCall([&] {
            if (GUITexture* texture = Self(self))
                texture->SetColor(*value);
        });
    }

    MonoObject* GUITexture_get_texture(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUITexture* texture = Self(self);
            return texture != nullptr ? GetOrCreateManagedObject(texture->GetTexture()) : nullptr;
        });
    }

    void GUITexture_set_texture(MonoObject* self, MonoObject* value)
    {
        GuardInternalCall([&] {
            if (GUITexture* texture = Self(self))
                texture->SetTexture(ResolveNativeObject<Texture>(value));
        });
    }

    void GUITexture_INTERNAL_get_pixelInset(MonoObject* self, Rectf* out)
    {
        GuardInternalCall([&] {
            if (GUITexture* texture = Self(self))
                *out = texture->GetPixelInset();
        });
    }

    void GUITexture_INTERNAL_set_pixelInset(MonoObject* self, const Rectf* value)
    {
        GuardInternalCall([&] {
            if (GUITexture* texture = Self(self))
                texture->SetPixelInset(*value);
        });
    }

    // The four fields of a managed RectOffset, in the order left, right, top,
    // bottom.
    MonoClassField* OffsetField(MonoClass* klass, const char* name) { return mono_class_get_field_from_name(klass, name); }

    MonoObject* GUITexture_get_border(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUITexture* texture = Self(self);
            if (texture == nullptr)
                return nullptr;
            MonoClass* klass = GetEngineScriptingClass("RectOffset");
            if (klass == nullptr)
                return nullptr;
            MonoObject* offset = mono_object_new(mono_domain_get(), klass);
            mono_runtime_object_init(offset);
            int values[4] = {texture->m_LeftBorder, texture->m_RightBorder, texture->m_TopBorder,
                texture->m_BottomBorder};
            const char* names[4] = {"left", "right", "top", "bottom"};
            for (int i = 0; i < 4; ++i)
                if (MonoClassField* field = OffsetField(klass, names[i]))
                    mono_field_set_value(offset, field, &values[i]);
            return offset;
        });
    }

    // The element keeps what the offset holds now; later changes to the
    // offset do not reach it.
    void GUITexture_set_border(MonoObject* self, MonoObject* offset)
    {
        GuardInternalCall([&] {
            GUITexture* texture = Self(self);
            if (texture == nullptr)
                return;
            if (offset == nullptr)
            {
                RaiseNullException("GetRef");
                return;
            }
            MonoClass* klass = mono_object_get_class(offset);
            int values[4] = {};
            const char* names[4] = {"left", "right", "top", "bottom"};
            for (int i = 0; i < 4; ++i)
                if (MonoClassField* field = OffsetField(klass, names[i]))
                    mono_field_get_value(offset, field, &values[i]);
            texture->m_LeftBorder = values[0];
            texture->m_RightBorder = values[1];
            texture->m_TopBorder = values[2];
            texture->m_BottomBorder = values[3];
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUITexture::INTERNAL_get_color", GUITexture_INTERNAL_get_color),
        NUVRA_BINDING("NuvraEngine.GUITexture::INTERNAL_set_color", GUITexture_INTERNAL_set_color),
        NUVRA_BINDING("NuvraEngine.GUITexture::get_texture", GUITexture_get_texture),
        NUVRA_BINDING("NuvraEngine.GUITexture::set_texture", GUITexture_set_texture),
        NUVRA_BINDING("NuvraEngine.GUITexture::INTERNAL_get_pixelInset", GUITexture_INTERNAL_get_pixelInset),
        NUVRA_BINDING("NuvraEngine.GUITexture::INTERNAL_set_pixelInset", GUITexture_INTERNAL_set_pixelInset),
        NUVRA_BINDING("NuvraEngine.GUITexture::get_border", GUITexture_get_border),
        NUVRA_BINDING("NuvraEngine.GUITexture::set_border", GUITexture_set_border),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
