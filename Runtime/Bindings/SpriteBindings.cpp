// Internal calls of NuvraEngine.Sprite: creation from a texture and the
// rectangle, texture and packing queries.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Textures/Texture2D.h"

namespace SpriteBindingsDetail
{
    // Sprites made from code, as loaded ones: reset and awakened.
    Sprite* CreateSpriteFromCode()
    {
        // Sprites are created from a texture and queried here. Creation runs in stages: this
        // helper makes the object, gives it an instance id, resets it and awakens it; Create then
        // initializes it from the texture, awakens it again and wraps it for the script. The
        // queries resolve the sprite and fall back to zero, false or null without one. Some have a
        // further condition: the texture rectangle calls refuse tightly packed sprites, and the
        // packing calls refuse unpacked ones, both by raising an exception.
        Sprite* sprite = NUVRA_NEW(Sprite, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
        // The id is assigned before Reset and the awake, so both run on an object that already has
        // its identity.
        Object::AllocateAndAssignInstanceID(sprite);
        sprite->Reset();
        sprite->AwakeFromLoad(kAwakeCreatedFromCode);
        return sprite;
    }

    // A null texture reference gives a null sprite. A reference whose
    // texture is gone gives one too: the sprite would have nothing to cut
    // its rectangle from.
    MonoObject* Sprite_INTERNAL_CALL_Create(MonoObject* texture, const Rectf* rect, const Vector2f* pivot,
        float pixelsPerUnit, unsigned extrude, int meshType, const Vector4f* border)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            // Catches a null reference and one that holds instance id 0, before any lookup. The
            // test after the resolve catches the other case, a non-zero id with no texture behind
            // it.
            if (texture == nullptr || GetInstanceIDOfReference(texture) == 0)
                return nullptr;
            Texture2D* source = ResolveNativeObject<Texture2D>(texture);
            if (source == nullptr)
                return nullptr;
            // Made only once the texture is known to exist, so the early returns leave no
            // unfinished sprite behind.
            Sprite* sprite = CreateSpriteFromCode();
            sprite->Initialize(source, *rect, *pivot, pixelsPerUnit, extrude, meshType, *border);
            // This is the second awake: the one in CreateSpriteFromCode ran on a sprite still in
            // its reset state, and this one runs with texture, rectangle, pivot and border in
            // place.
            sprite->AwakeFromLoad(kAwakeCreatedFromCode);
            return GetOrCreateManagedObject(sprite);
        });
    }

    // Bounds and rectangle are returned by value; a missing sprite gives a value-initialized
    // struct.
    AABB Sprite_get_bounds(MonoObject* self)
    {
        return GuardInternalCall([&]() -> AABB {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            return sprite != nullptr ? sprite->GetBounds() : AABB{};
        });
    }

    Rectf Sprite_get_rect(MonoObject* self)
    {
        return GuardInternalCall([&]() -> Rectf {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            return sprite != nullptr ? sprite->GetRect() : Rectf{};
        });
    }

    // The native value is returned as it is, with no inversion, although its getter is named the
    // other way round.
    float Sprite_get_pixelsPerUnit(MonoObject* self)
    {
        return GuardInternalCall([&]() -> float {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            return sprite != nullptr ? sprite->GetPixelsToUnits() : 0.0f;
        });
    }

    MonoObject* Sprite_get_texture(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            if (sprite == nullptr)
                return nullptr;
            // Comes from the render data, as do the texture rectangle and its offset, so the three
            // answers belong together.
            Texture2D* texture = sprite->GetRenderData().texture;
            return GetOrCreateManagedObject(texture);
        });
    }

    Rectf Sprite_get_textureRect(MonoObject* self)
    {
        return GuardInternalCall([&]() -> Rectf {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            if (sprite == nullptr)
                return Rectf{};
            // A tightly packed sprite has no rectangle of its own in the texture, so there is no
            // valid answer. The return after raising keeps the stored rectangle from being handed
            // out.
            if (sprite->IsTightlyPacked())
            {
                RaiseNuvraException("Sprite is not rectangle-packed. TextureRect is invalid.");
                return Rectf{};
            }
            return sprite->GetRenderData().textureRect;
        });
    }

    // Answers through the pointer and writes it only on success: with no sprite, or a tightly
    // packed one, the caller's value stays as it was.
    void Sprite_Internal_GetTextureRectOffset(MonoObject* spriteReference, Vector2f* out)
    {
        GuardInternalCall([&] {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(spriteReference);
            if (sprite == nullptr)
                return;
            if (sprite->IsTightlyPacked())
            {
                RaiseNuvraException("Sprite is not rectangle-packed. TextureRectOffset is invalid.");
                return;
            }
            *out = sprite->GetRenderData().textureRectOffset;
        });
    }

    // This is the condition that the two packing queries below check, so a script can ask here
    // first and avoid their exception.
    MonoBoolean Sprite_get_packed(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            return sprite != nullptr && sprite->IsPacked();
        });
    }

    // Both packing answers mean nothing for a sprite that was not packed.
    template<int (Sprite::*Read)() const>
    int PackingValue(MonoObject* self)
    {
        // The getter to call is a template argument, so both packing queries share the same checks
        // and differ only in the member function run at the end.
        return GuardInternalCall([&]() -> int {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            if (sprite == nullptr)
                return 0;
            if (!sprite->IsPacked())
            {
                RaiseNuvraException("Sprite is not packed.");
                // This 0 only fills the return value; the exception is what tells the script that
                // there was no answer.
                return 0;
            }
            return (sprite->*Read)();
        });
    }

    int Sprite_get_packingMode(MonoObject* self) { return PackingValue<&Sprite::GetPackingMode>(self); }
    int Sprite_get_packingRotation(MonoObject* self) { return PackingValue<&Sprite::GetPackingRotation>(self); }

    // A missing sprite reads as four zeros, the same as a sprite without a border.
    Vector4f Sprite_get_border(MonoObject* self)
    {
        return GuardInternalCall([&]() -> Vector4f {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(self);
            return sprite != nullptr ? sprite->GetBorder() : Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
        });
    }

    // Both packing entries name their wrapper functions, not the PackingValue template they share.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Sprite::INTERNAL_CALL_Create", Sprite_INTERNAL_CALL_Create),
        NUVRA_BINDING("NuvraEngine.Sprite::get_bounds", Sprite_get_bounds),
        NUVRA_BINDING("NuvraEngine.Sprite::get_rect", Sprite_get_rect),
        NUVRA_BINDING("NuvraEngine.Sprite::get_pixelsPerUnit", Sprite_get_pixelsPerUnit),
        NUVRA_BINDING("NuvraEngine.Sprite::get_texture", Sprite_get_texture),
        NUVRA_BINDING("NuvraEngine.Sprite::get_textureRect", Sprite_get_textureRect),
        NUVRA_BINDING("NuvraEngine.Sprite::Internal_GetTextureRectOffset", Sprite_Internal_GetTextureRectOffset),
        NUVRA_BINDING("NuvraEngine.Sprite::get_packed", Sprite_get_packed),
        NUVRA_BINDING("NuvraEngine.Sprite::get_packingMode", Sprite_get_packingMode),
        NUVRA_BINDING("NuvraEngine.Sprite::get_packingRotation", Sprite_get_packingRotation),
        NUVRA_BINDING("NuvraEngine.Sprite::get_border", Sprite_get_border),
    };
    // Takes the table above as a whole; the enclosing namespace keeps this object distinct from
    // the registrars of other binding files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
