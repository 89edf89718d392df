// Internal calls of NuvraEngine.SpriteRenderer: the sprite drawn and its
// tint.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"

namespace SpriteRendererBindingsDetail
{
    // The sprite and tint of a sprite renderer are read and written here. The sprite is returned
    // as a wrapped object but stored by instance id, and the colour is copied field by field
    // between ColorRGBA on the script side and StoredColor in the renderer. A self that resolves
    // to no renderer gives a null sprite, leaves the colour output untouched and turns the setters
    // into no-ops.
    MonoObject* SpriteRenderer_GetSprite_INTERNAL(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            const SpriteRenderer* renderer = ResolveNativeObjectOrThrow<SpriteRenderer>(self);
            if (renderer == nullptr)
                return nullptr;
            Sprite* sprite = renderer->GetSprite();
            return GetOrCreateManagedObject(sprite);
        });
    }

    // The reference is stored by instance id as it stands; null clears it.
    void SpriteRenderer_SetSprite_INTERNAL(MonoObject* self, MonoObject* sprite)
    {
        GuardInternalCall([&] {
            // The sprite is not resolved to a native object first, so an id with no live object
            // behind it is stored too and not turned into null.
            if (SpriteRenderer* renderer = ResolveNativeObjectOrThrow<SpriteRenderer>(self))
                renderer->SetSprite(PPtr<Sprite>(GetInstanceIDOfReference(sprite)));
        });
    }

    void SpriteRenderer_INTERNAL_get_color(MonoObject* self, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            if (const SpriteRenderer* renderer = ResolveNativeObjectOrThrow<SpriteRenderer>(self))
            {
                const StoredColor& c = renderer->GetColor();
                *out = ColorRGBA(c.r, c.g, c.b, c.a);
            }
        });
    }

    void SpriteRenderer_INTERNAL_set_color(MonoObject* self, const ColorRGBA* colour)
    {
        GuardInternalCall([&] {
            if (SpriteRenderer* renderer = ResolveNativeObjectOrThrow<SpriteRenderer>(self))
            {
                // The colour is filled in completely before the single SetColor call, so the
                // renderer is never given a partly changed one.
                StoredColor c;
                c.r = colour->r;
                c.g = colour->g;
                c.b = colour->b;
                c.a = colour->a;
                renderer->SetColor(c);
            }
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.SpriteRenderer::GetSprite_INTERNAL", SpriteRenderer_GetSprite_INTERNAL),
        NUVRA_BINDING("NuvraEngine.SpriteRenderer::SetSprite_INTERNAL", SpriteRenderer_SetSprite_INTERNAL),
        NUVRA_BINDING("NuvraEngine.SpriteRenderer::INTERNAL_get_color", SpriteRenderer_INTERNAL_get_color),
        NUVRA_BINDING("NuvraEngine.SpriteRenderer::INTERNAL_set_color", SpriteRenderer_INTERNAL_set_color),
    };
    // Registers the four entries above.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
