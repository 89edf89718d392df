/*
 * Copies the source material twice and then overrides stencil properties on each copy. The
 * source's level yields one bit and a combined value; both copies use the combined value as
 * reference, with the write mask narrowed to that bit where the source has these properties.
 * Nothing here keeps the pair, so each call makes two new materials for the caller to hold.
 */
#include "Runtime/UI/CanvasStencilMaterials.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/Shader.h"

#include <cmath>

namespace CanvasStencilMaterialsDetail
{
    struct Names
    {
        int stencil = FastPropertyName::Intern("_Stencil");
        int stencilOp = FastPropertyName::Intern("_StencilOp");
        int readMask = FastPropertyName::Intern("_StencilReadMask");
        int writeMask = FastPropertyName::Intern("_StencilWriteMask");
        int colorMask = FastPropertyName::Intern("_ColorMask");
    };

    const Names& GetNames()
    {
        // Interned on the first call, not during static initialization.
        static const Names names;
        return names;
    }

    constexpr float kOpReplace = 2.0f;
    constexpr float kOpZero = 1.0f;

    Material* CopyMaterial(Material& source)
    {
        Material* copy = Material::CreateFromShader(source.GetShaderOrDefault(), 13);
        copy->CopyPropertiesFromMaterial(source);
        copy->SetName(source.GetName());
        return copy;
    }

    // Truncation toward zero that stays defined for any float.
    int TruncateLevel(float value)
    {
        // Casting NaN or a value outside int is undefined, so NaN counts as level 0 and the rest
        // clamp.
        if (!(value == value))
            return 0;
        if (value >= 2147483647.0f)
            return 2147483647;
        if (value <= -2147483648.0f)
            return int(-2147483647 - 1);
        return int(value);
    }
}

using namespace CanvasStencilMaterialsDetail;

int StencilLevelBit(int level)
{
    // The low eight bits choose the shift: level 3 gives 8, level 40 gives 0, level 256 gives 1
    // again.
    const int low = level & 255;
    return low < 32 ? int(1u << unsigned(low)) : 0;
}

int StencilLevelValue(int level) { return level | StencilLevelBit(level); }

CanvasStencilCopies MakeCanvasStencilCopies(Material& source)
{
    const Names& names = GetNames();
    const bool hasStencil = source.HasProperty(names.stencil);
    const bool hasOp = source.HasProperty(names.stencilOp);
    const bool hasRead = source.HasProperty(names.readMask);
    const bool hasWrite = source.HasProperty(names.writeMask);
    const float stencil = hasStencil ? source.GetFloat(names.stencil) : 0.0f;
    const int level = TruncateLevel(stencil);
    const float bit = float(StencilLevelBit(level));
    const float value = float(StencilLevelValue(level));

    CanvasStencilCopies copies;
    copies.write = CopyMaterial(source);
    if (hasOp)
        copies.write->SetFloat(names.stencilOp, kOpReplace);
    // Level 1 gives read mask 1, write mask 2 and reference 3: the test compares bit 1 alone, and
    // replace sets bit 2.
    if (hasRead && hasStencil)
        copies.write->SetFloat(names.readMask, stencil);
    if (hasWrite && hasStencil)
        copies.write->SetFloat(names.writeMask, bit);
    if (hasStencil)
        copies.write->SetFloat(names.stencil, value);

    copies.clear = CopyMaterial(source);
    copies.clear->SetFloat(names.stencilOp, kOpZero);
    copies.clear->SetFloat(names.colorMask, 0.0f);
    // The read mask is the combined value here, so the test also covers the bit the write copy
    // set.
    if (hasRead && hasStencil)
        copies.clear->SetFloat(names.readMask, value);
    if (hasWrite && hasStencil)
        copies.clear->SetFloat(names.writeMask, bit);
    if (hasStencil)
        copies.clear->SetFloat(names.stencil, value);
    return copies;
}
