// Material: a shader with the values it draws with (a property sheet built
// from the shader's defaults and the saved values) and its shader keywords.
// Renderers activate its passes with SetPass; scripts change its values, and
// a renderer's own copy is made on demand (GetInstantiatedMaterial).
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Graphics/Materials/SavedMaterialProperties.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>
#include <string>
#include <vector>

class Shader;
class Texture;
struct VertexChannelMap;
namespace Prismol
{
class Pass;
class PropertySheet;
class RuntimeShader;
}

// sRGB transfer curve, extended above 1 as x^2.4 (and its inverse).
float GammaToLinear(float value);
float LinearToGamma(float value);

class Material : public NamedObject
{
    NUVRA_OBJECT_CLASS(Material, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Material(MemoryLabel label, ObjectCreationMode mode);
    ~Material() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    Shader* GetShader() const;
    // The shader, or the error shader when there is none.
    Shader* GetShaderOrDefault() const;
    void SetShader(Shader* shader);

    // Rebuilds the sheet from the shader's defaults and the saved values.
    void BuildPropertySheet();
    Prismol::PropertySheet& GetPropertySheet();
    // Recomputes the state key and prepares the device states for it.
    void UpdateHashes();
    // After one property changed: only the hashes whose inputs list it.
    void OnPropertyChanged(int id);
    // The same for a texture, its placement and size companions included.
    void OnTexturePropertyChanged(int id);

    // Setters store into the sheet and the saved set; colours convert to
    // linear in the sheet while the colour space is linear.
    void SetFloat(int id, float value);
    void SetColor(int id, const float rgba[4]);
    void SetVector(int id, const float value[4]);
    // Sixteen floats, column by column, in the sheet only.
    void SetMatrix(int id, const float matrix[16]);
    // False, leaving out alone, when the property is absent or is not
    // sixteen floats.
    bool GetMatrix(int id, float out[16]);
    float GetFloat(int id);
    // The colour as set (gamma space); zero when absent.
    void GetColor(int id, float out[4]);
    bool HasProperty(int id);

    // Textures: the saved environment keeps the texture, scale and offset;
    // the sheet binds the texture only while a runtime shader exists.
    void SetTexture(int id, Texture* texture);
    // The saved texture (loaded when needed), or null.
    Texture* GetTexture(int id);
    void SetTextureOffset(int id, float x, float y);
    void SetTextureScale(int id, float x, float y);
    // Component 0-3 of (scale x, scale y, offset x, offset y).
    void SetTextureScaleOffsetComponent(int id, int index, float value);
    // From the sheet's entry, else the saved environment, else (0, 0) and
    // (1, 1).
    void GetTextureOffset(int id, float out[2]);
    void GetTextureScale(int id, float out[2]);

    // The value of the shader's tag `name` (the active subshader only when
    // `activeOnly`, else the first subshader that has it), or `fallback`.
    std::string GetTag(const std::string& name, bool activeOnly, const std::string& fallback) const;
    // Takes over `other`'s saved values and a copy of its sheet; the shader
    // and keywords stay.
    void CopyPropertiesFromMaterial(Material& other);

    const std::vector<std::string>& GetShaderKeywords() const { return m_ShaderKeywords; }
    void SetShaderKeywords(const std::vector<std::string>& names);
    void EnableKeyword(const std::string& name);
    void DisableKeyword(const std::string& name);
    const ShaderKeywordSet& GetKeywordSet() const { return m_KeywordMask; }

    int GetRenderQueue() const;
    void SetCustomRenderQueue(int queue) { m_CustomRenderQueue = queue; }
    int GetPassCount() const;
    // Activates pass `pass` of subshader `subShader` (-1: the active one)
    // with this material's values and keywords; the channel map to draw
    // with, or null.
    const VertexChannelMap* SetPass(int pass, int subShader = -1);
    // The same with `shader`'s pass when it is not the material's own (a
    // replacement shader).
    const VertexChannelMap* SetPassWithShader(int pass, Shader* shader, int subShader);
    // The shadow-caster / shadow-collector pass the subshader names, else
    // the shader's; the material's own shader stands in with the error
    // shader when missing. Null when there is no such pass.
    const VertexChannelMap* SetShadowCasterPass(Shader* shader, int subShader);
    const VertexChannelMap* SetShadowCollectorPass(Shader* shader, int subShader);
    uint32_t GetShadowCasterHash() const { return m_ShadowCasterHash; }
    // The hash of the values of the shader's state properties.
    int GetStateHash() const { return m_StateHash; }
    uint32_t GetShadowCollectorHash() const { return m_ShadowCollectorHash; }

    // Materials made by the engine.
    static Material* CreateMaterialObject(AwakeFromLoadMode mode);
    // The empty object a renderer's own copy of this material starts from;
    // materials with state of their own beyond the Material part make their
    // own kind and copy that state.
    virtual Material* MakeInstanceObject() const { return CreateMaterialObject(kAwakeCreatedFromCode); }
    static Material* CreateFromShader(Shader* shader, int hideFlags);
    static Material* CreateFromShaderText(const std::string& text, int hideFlags);
    // The owner's own copy of `source` (the source itself when it already
    // is that owner's); ownerID 0 for none.
    static Material* GetInstantiatedMaterial(Material* source, int ownerID);
    static Material* GetDefaultMaterial();

    NuvraPropertySheet& GetSavedProperties() { return m_SavedProperties; }
    int GetInstanceOwner() const { return m_InstanceOwner; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Shader, "m_Shader");
        if constexpr (!TransferFunction::IsRemapPPtrTransfer())
        {
            transfer.Transfer(m_ShaderKeywords, "m_ShaderKeywords");
            transfer.Transfer(m_CustomRenderQueue, "m_CustomRenderQueue");
        }
        transfer.Transfer(m_SavedProperties, "m_SavedProperties");
    }

private:
    void UpdateKeywordMask();
    void ReleaseSheet();
    // Applies `pass` between adding and restoring the material's keywords.
    const VertexChannelMap* ApplyPass(Prismol::Pass& pass, Shader* shader);
    const VertexChannelMap* SetShadowPass(Shader* shader, int subShader, bool caster);
    uint32_t PassStateHash(const Prismol::Pass* pass) const;
    // The state-property hash, with the passes' render states prepared.
    void UpdateStateHash(Prismol::RuntimeShader& runtime);

    PPtr<Shader> m_Shader;
    std::vector<std::string> m_ShaderKeywords;
    int m_CustomRenderQueue = -1;
    NuvraPropertySheet m_SavedProperties;
    Prismol::PropertySheet* m_Sheet = nullptr;
    ShaderKeywordSet m_KeywordMask;
    int m_StateHash = 0;
    uint32_t m_ShadowCasterHash = 0;
    uint32_t m_ShadowCollectorHash = 0;
    int m_InstanceOwner = 0;
};

void RecordClassCallbacks_Material();
