// Internal calls of NuvraEngine.GUITexture: colour, texture, pixel inset and
// the border, which crosses as a copy in a new RectOffset.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/IMGUI/GUITexture.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

namespace GUITextureBindingsDetail
{
    // Throws for an element that does not resolve and is followed by a null test in each caller,
    // so the rest of the call is skipped.
    GUITexture* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<GUITexture>(self); }

    // The colour is assigned as the element returns it, with no byte conversion here. Without an
    // element the output is not written.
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

    // Goes from the element's native texture to its managed object.
    MonoObject* GUITexture_get_texture(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUITexture* texture = Self(self);
            return texture != nullptr ? GetOrCreateManagedObject(texture->GetTexture()) : nullptr;
        });
    }

    // The managed texture is resolved to a native Texture first, so the element is given the
    // native object and not the wrapper.
    void GUITexture_set_texture(MonoObject* self, MonoObject* value)
    {
        GuardInternalCall([&] {
            if (GUITexture* texture = Self(self))
                texture->SetTexture(ResolveNativeObject<Texture>(value));
        });
    }

    // The rectangle is copied out whole, so changing the copy does not move the element until it
    // is set again.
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

    // A new RectOffset of its own holding the element's borders.
    MonoObject* GUITexture_get_border(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            GUITexture* texture = Self(self);
            if (texture == nullptr)
                return nullptr;
            // The class is looked up by name because the object is created from native code; if it
            // is not found, the border reads as null.
            MonoClass* klass = GetEngineScriptingClass("RectOffset");
            if (klass == nullptr)
                return nullptr;
            MonoObject* offset = mono_object_new(mono_domain_get(), klass);
            // mono_object_new only allocates zeroed memory and runs no constructor. This call runs
            // the parameterless one, and the native pointer read next can be there only after it,
            // so the two steps cannot be swapped.
            mono_runtime_object_init(offset);
            // If construction left no native record, the border values are skipped and the new
            // object is still returned.
            if (RectOffset* record = static_cast<RectOffset*>(ReadNativeStructurePointer(offset)))
            {
                // The values go into the new object's record, so a script that edits the result
                // must assign it back through set_border to change the element.
                record->left = texture->m_LeftBorder;
                record->right = texture->m_RightBorder;
                record->top = texture->m_TopBorder;
                record->bottom = texture->m_BottomBorder;
            }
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
            // When the offset yields no record, the element's four borders stay as they were; they
            // are not reset to zero.
            const RectOffset* record = GetNativeStructure<RectOffset>(offset);
            if (record == nullptr)
                return;
            // The four fields are written directly, without a setter, and as they come: there is
            // no range check here. The order mirrors get_border, so a border read and assigned
            // back leaves the element the same.
            texture->m_LeftBorder = record->left;
            texture->m_RightBorder = record->right;
            texture->m_TopBorder = record->top;
            texture->m_BottomBorder = record->bottom;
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
    // Built from the table above during static initialisation, so a new entry needs only a line in
    // that table.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
