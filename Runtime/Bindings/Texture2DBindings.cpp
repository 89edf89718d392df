// Internal calls of NuvraEngine.Texture2D that scripts use to make and paint
// textures of their own: creation, single pixels and applying them.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/WWWBindings.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Textures/BuiltinTextures.h"
#include "Runtime/Graphics/Textures/Texture2D.h"

namespace Texture2DBindingsDetail
{
    // A size the texture refuses leaves it empty (the refusal is logged).
    void Texture2D_Internal_Create(MonoObject* self, int width, int height, int format, MonoBoolean mipmap,
        MonoBoolean /*linear*/, void* nativeTexture)
    {
        GuardInternalCall([&] {
            if (ThrowNullReferenceIfNull(self) == nullptr)
                return;
            Texture2D* texture = CreateTexture2DFromCode(kAwakeCreatedFromCode, kMemTexture);
            texture->InitTexture(width, height, format, mipmap != 0 ? kTextureInitMipMap : 0, 1,
                reinterpret_cast<intptr_t>(nativeTexture));
            BindManagedObject(self, *texture);
        });
    }

    void Texture2D_INTERNAL_CALL_SetPixel(MonoObject* self, int x, int y, const ColorRGBA* colour)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self))
                texture->SetPixel(0, x, y, *colour);
        });
    }

    // A null array raises "(null)" and a level the texture lacks is refused;
    // the texture writes the pixels only when their count fills the level.
    void Texture2D_SetPixels32(MonoObject* self, MonoArray* colours, int mipLevel)
    {
        GuardInternalCall([&] {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            if (texture == nullptr)
                return;
            if (colours == nullptr)
            {
                RaiseNullException("(null)");
                return;
            }
            if (mipLevel < 0 || mipLevel >= texture->CountMipmaps())
            {
                ErrorStringObject(FormatString("SetPixels32 failed: invalid miplevel, must be between 0 and %d",
                                      texture->CountMipmaps()),
                    texture->GetInstanceID());
                return;
            }
            const size_t count = GetScriptingArrayLength(colours);
            texture->SetPixels32(mipLevel, count != 0 ? GetScriptingArrayElementPtr<ColorRGBA32>(colours, 0) : nullptr,
                int(count));
        });
    }

    void Texture2D_INTERNAL_CALL_GetPixel(MonoObject* self, int x, int y, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            *out = texture != nullptr ? texture->GetPixel(0, x, y) : ColorRGBA(0, 0, 0, 0);
        });
    }

    // Sampled between the four nearest texels; a texture whose pixels were
    // released logs why and reads white.
    void Texture2D_INTERNAL_CALL_GetPixelBilinear(MonoObject* self, float u, float v, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self);
            *out = texture != nullptr ? texture->GetPixelBilinear(0, u, v) : ColorRGBA(0, 0, 0, 0);
        });
    }

    void Texture2D_INTERNAL_CALL_ReadPixels(MonoObject* self, const Rectf* source, int destX, int destY,
        MonoBoolean recalculateMipMaps)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self))
                texture->ReadPixels(0, int(source->x), int(source->y), int(source->width), int(source->height), destX,
                    destY, false, recalculateMipMaps != 0);
        });
    }

    void Texture2D_ApplyImpl(MonoObject* self, MonoBoolean updateMipmaps, MonoBoolean makeNoLongerReadable)
    {
        GuardInternalCall([&] {
            if (Texture2D* texture = ResolveNativeObjectOrThrow<Texture2D>(self))
                texture->Apply(updateMipmaps != 0, makeNoLongerReadable != 0);
        });
    }

    // The engine's shared white texture, made with the other built-in
    // textures if they do not exist yet and sent to the device at its first
    // use by a script (canvas graphics draw untextured quads through it).
    MonoObject* Texture2D_get_whiteTexture()
    {
        MonoObject* managed = nullptr;
        GuardInternalCall([&] {
            CreateBuiltinTextures();
            Texture2D* white = BuiltinWhiteTexture();
            if (white == nullptr)
                return;
            if (!white->IsTextureUploaded())
                white->UploadTexture(false);
            managed = GetOrCreateManagedObject(white);
        });
        return managed;
    }

    int Texture_get_width(MonoObject* self)
    {
        int width = 0;
        GuardInternalCall([&] {
            if (Texture* texture = ResolveNativeObjectOrThrow<Texture>(self))
                width = texture->GetDataWidth();
        });
        return width;
    }

    int Texture_get_height(MonoObject* self)
    {
        int height = 0;
        GuardInternalCall([&] {
            if (Texture* texture = ResolveNativeObjectOrThrow<Texture>(self))
                height = texture->GetDataHeight();
        });
        return height;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Texture::Internal_GetWidth", Texture_get_width),
        NUVRA_BINDING("NuvraEngine.Texture::Internal_GetHeight", Texture_get_height),
        NUVRA_BINDING("NuvraEngine.Texture2D::Internal_Create", Texture2D_Internal_Create),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_SetPixel", Texture2D_INTERNAL_CALL_SetPixel),
        NUVRA_BINDING("NuvraEngine.Texture2D::SetPixels32", Texture2D_SetPixels32),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_GetPixel", Texture2D_INTERNAL_CALL_GetPixel),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_GetPixelBilinear", Texture2D_INTERNAL_CALL_GetPixelBilinear),
        NUVRA_BINDING("NuvraEngine.Texture2D::ApplyImpl", Texture2D_ApplyImpl),
        NUVRA_BINDING("NuvraEngine.Texture2D::INTERNAL_CALL_ReadPixels", Texture2D_INTERNAL_CALL_ReadPixels),
        NUVRA_BINDING("NuvraEngine.Texture2D::get_whiteTexture", Texture2D_get_whiteTexture),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
