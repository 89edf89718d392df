// Moving material values between shader defaults, the saved set and sheets.
#include "Runtime/Graphics/Materials/SavedMaterialProperties.h"

#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Textures/Texture.h"

// Saved values and a runtime sheet meet here, with property IDs turned into stored names for each
// lookup. Adding defaults and merging only fill gaps, so a value already saved wins, while
// assigning goes the other way and overwrites what the sheet declares. Saved colours stay
// unconverted; linear conversion happens only as they are written to a sheet.
bool NuvraPropertySheet::AddNewShaderProperties(const Prismol::PropertySheet& defaults)
{
    bool added = false;
    for (const auto& [id, value] : defaults.GetFloats())
        added |= m_Floats.emplace(StoredName(id), value).second;
    for (const auto& [id, value] : defaults.GetVectors())
    {
        bool companion = false;
        // A texture's scale-offset and texel-size vectors are recognised by address, not by name:
        // the texture entry points at the vector's first float. That is why `value` must be a
        // reference to the stored vector; a copy would never match.
        for (const auto& [textureID, entry] : defaults.GetTextures())
            if (entry.scaleOffset == &value.x || entry.texelSize == &value.x)
                companion = true;
        if (companion)
            continue;
        SavedColor color{value.x, value.y, value.z, value.w};
        added |= m_Colors.emplace(StoredName(id), color).second;
    }
    for (const auto& [id, entry] : defaults.GetTextures())
    {
        // Without a texEnv the placement stays at scale 1, 1 and offset 0, 0. The texture
        // reference is left unset in either case.
        NuvraTexEnv env;
        if (entry.texEnv)
        {
            env.m_Scale = Vector2f(entry.texEnv->GetScaleX(), entry.texEnv->GetScaleY());
            env.m_Offset = Vector2f(entry.texEnv->GetOffsetX(), entry.texEnv->GetOffsetY());
        }
        added |= m_TexEnvs.emplace(StoredName(id), env).second;
    }
    return added;
}

void NuvraPropertySheet::AssignDefinedPropertiesTo(Prismol::PropertySheet& sheet) const
{
    for (const auto& [id, value] : sheet.GetFloats())
        if (auto found = m_Floats.find(StoredName(id)); found != m_Floats.end())
            sheet.SetFloat(id, found->second);
    // IDs are gathered first so the sheet's vectors are not written while they are being walked.
    std::vector<int> vectorIDs;
    for (const auto& [id, value] : sheet.GetVectors())
        vectorIDs.push_back(id);
    for (int id : vectorIDs)
        if (auto found = m_Colors.find(StoredName(id)); found != m_Colors.end())
        {
            const SavedColor& c = found->second;
            // Only r, g and b are converted. A vector the sheet does not mark as a colour is
            // passed on unchanged.
            if (sheet.IsColor(id) && GetActiveColorSpace() == 1)
                sheet.SetVector(id, GammaToLinear(c.r), GammaToLinear(c.g), GammaToLinear(c.b), c.a);
            else
                sheet.SetVector(id, c.r, c.g, c.b, c.a);
        }
    std::vector<int> textureIDs;
    for (const auto& [id, entry] : sheet.GetTextures())
        textureIDs.push_back(id);
    for (int id : textureIDs)
        if (auto found = m_TexEnvs.find(StoredName(id)); found != m_TexEnvs.end())
        {
            const NuvraTexEnv& env = found->second;
            sheet.SetTextureWithScaleAndOffset(id, env.m_Texture, env.m_Scale.x, env.m_Scale.y, env.m_Offset.x,
                env.m_Offset.y);
        }
}

void NuvraPropertySheet::MergeMissing(const NuvraPropertySheet& other)
{
    // Inserting into a map skips keys already present, which keeps this set's own values.
    m_Floats.insert(other.m_Floats.begin(), other.m_Floats.end());
    m_Colors.insert(other.m_Colors.begin(), other.m_Colors.end());
    m_TexEnvs.insert(other.m_TexEnvs.begin(), other.m_TexEnvs.end());
}
