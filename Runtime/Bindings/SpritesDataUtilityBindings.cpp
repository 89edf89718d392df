// Internal calls of NuvraEngine.Sprites.DataUtility: a sprite's texture
// coordinates, padding and minimum size for UI layout.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Graphics/Sprites/Sprite.h"

namespace SpritesDataUtilityBindingsDetail
{
    // Layout queries on a sprite, three of which share this template: it resolves the sprite,
    // calls the member function given as template argument and returns four zeros when there is no
    // sprite. The minimum size is a Vector2f and goes through an output pointer instead, which
    // stays unwritten in that case.
    template<Vector4f (Sprite::*Read)() const>
    Vector4f SpriteVector(MonoObject* spriteReference)
    {
        return GuardInternalCall([&]() -> Vector4f {
            const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(spriteReference);
            return sprite != nullptr ? (sprite->*Read)() : Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
        });
    }

    // The member function is fixed at compile time, so each of these three lines has its own
    // instance of the helper. Another Vector4f query needs one such line and a table entry.
    Vector4f DataUtility_GetInnerUV(MonoObject* sprite) { return SpriteVector<&Sprite::GetInnerUVs>(sprite); }
    Vector4f DataUtility_GetOuterUV(MonoObject* sprite) { return SpriteVector<&Sprite::GetOuterUVs>(sprite); }
    Vector4f DataUtility_GetPadding(MonoObject* sprite) { return SpriteVector<&Sprite::GetPadding>(sprite); }

    void DataUtility_Internal_GetMinSize(MonoObject* spriteReference, Vector2f* out)
    {
        GuardInternalCall([&] {
            if (const Sprite* sprite = ResolveNativeObjectOrThrow<Sprite>(spriteReference))
                *out = sprite->GetMinSize();
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Sprites.DataUtility::GetInnerUV", DataUtility_GetInnerUV),
        NUVRA_BINDING("NuvraEngine.Sprites.DataUtility::GetOuterUV", DataUtility_GetOuterUV),
        NUVRA_BINDING("NuvraEngine.Sprites.DataUtility::GetPadding", DataUtility_GetPadding),
        NUVRA_BINDING("NuvraEngine.Sprites.DataUtility::Internal_GetMinSize", DataUtility_Internal_GetMinSize),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
