// The values a material stores in its asset: texture environments, floats
// and colours keyed by property ID (stored by name). The live values are in
// the material's property sheet; these operations move values between the
// shader's defaults, this saved set and a sheet.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Graphics/Prismol/StoredPropertyName.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <map>

class Texture;
namespace Prismol
{
class PropertySheet;
}

struct SavedColor
{
    static const char* GetTypeString() { return "ColorRGBA"; }
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(r, "r");
        transfer.Transfer(g, "g");
        transfer.Transfer(b, "b");
        transfer.Transfer(a, "a");
    }
};

// The meta flag a stored texture environment's scale and offset carry.
constexpr MetaFlags kMetaTexEnvPlacement = 0x200000;

struct NuvraTexEnv
{
    static const char* GetTypeString() { return "NuvraTexEnv"; }
    Vector2f m_Scale{1.0f, 1.0f};
    Vector2f m_Offset{0.0f, 0.0f};
    PPtr<Texture> m_Texture;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Texture, "m_Texture");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Scale, "m_Scale", kMetaTexEnvPlacement);
            transfer.Transfer(m_Offset, "m_Offset", kMetaTexEnvPlacement);
        }
    }
};

class NuvraPropertySheet
{
public:
    static const char* GetTypeString() { return "NuvraPropertySheet"; }

    // Adds every property the shader's defaults declare and this set lacks
    // (texture companions excepted); true when anything was added.
    bool AddNewShaderProperties(const Prismol::PropertySheet& defaults);
    // Saved values replace the sheet's for the properties the sheet has;
    // colours are converted to linear when the sheet marks them as colours
    // and the colour space is linear.
    void AssignDefinedPropertiesTo(Prismol::PropertySheet& sheet) const;
    // Copies in what `other` has and this set lacks.
    void MergeMissing(const NuvraPropertySheet& other);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_TexEnvs, "m_TexEnvs");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_Floats, "m_Floats");
            transfer.Transfer(m_Colors, "m_Colors");
        }
    }

    std::map<StoredPropertyName, NuvraTexEnv> m_TexEnvs;
    std::map<StoredPropertyName, float> m_Floats;
    std::map<StoredPropertyName, SavedColor> m_Colors;
};

inline StoredPropertyName StoredName(int id)
{
    StoredPropertyName name;
    name.id = id;
    return name;
}
