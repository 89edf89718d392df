// Materials: building the sheet, values and keywords, and activating passes.
#include "Runtime/Graphics/Materials/Material.h"

#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>

// Holds a material's values twice, in the saved set that is transferred and in a sheet that passes
// read, and applies shader passes with them. A setter writes the sheet, then the saved set where
// the value is kept there, and then refreshes the hashes that depend on the property. Keyword
// changes rebuild the mask and recompute the hashes. The pass-setting methods pick and range-check
// a pass, and ApplyPass then applies it with the state hash, the sheet and the global keywords
// widened by the material's own. The sheet is built on demand and dropped whenever it must be
// rebuilt, so the saved set is the lasting copy.
NUVRA_IMPLEMENT_OBJECT_CLASS(Material)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Material)

float GammaToLinear(float value)
{
    // The straight segment also takes negative input, so nothing below zero reaches pow. Above it
    // the curve applies: 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    if (value <= 0.04045f)
        return value / 12.92f;
    if (value < 1.0f)
        return std::pow((value + 0.055f) / 1.055f, 2.4f);
    if (value == 1.0f)
        return 1.0f;
    // Values above 1 use the plain power, so 2 gives about 5.28. Both curves meet at 1, which is
    // returned exactly.
    return std::pow(value, 2.4f);
}

float LinearToGamma(float value)
{
    if (value <= 0.0f)
        return 0.0f;
    if (value <= 0.0031308f)
        return value * 12.92f;
    if (value < 1.0f)
        return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    if (value == 1.0f)
        return 1.0f;
    return std::pow(value, 1.0f / 2.4f);
}

namespace
{
// An instance ID instead of a pointer: GetDefaultMaterial resolves it on each call and makes a new
// material when it no longer leads to one.
int g_DefaultMaterialID = 0;

// A texture that changed its binding makes the material's states stale.
void MarkMaterialStale(Material* material)
{
    if (material)
        material->UpdateHashes();
}

// The handler is one function for the whole process, so the first material constructed installs it
// and later ones skip the step.
bool g_StaleHandlerInstalled = false;
}

Material::Material(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode)
{
    if (!g_StaleHandlerInstalled)
    {
        g_StaleHandlerInstalled = true;
        SetMaterialStaleHandler(&MarkMaterialStale);
    }
}

Material::~Material()
{
    ReleaseSheet();
}

// Clearing the pointer matters as much as the release: a null m_Sheet is what tells
// GetPropertySheet to build a new one, and it makes a second call harmless.
void Material::ReleaseSheet()
{
    if (m_Sheet)
        m_Sheet->Release();
    m_Sheet = nullptr;
}

void Material::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The mask has to be ready before the sheet is built, because BuildPropertySheet ends in
    // UpdateHashes, which mixes the mask into the shadow pass hashes.
    UpdateKeywordMask();
    BuildPropertySheet();
}

Shader* Material::GetShader() const
{
    return m_Shader;
}

Shader* Material::GetShaderOrDefault() const
{
    Shader* shader = m_Shader;
    return shader ? shader : Shader::GetErrorShader();
}

void Material::SetShader(Shader* shader)
{
    m_Shader = PPtr<Shader>(shader);
    if (shader)
        BuildPropertySheet();
}

// Layers the sheet: a copy of the shader's defaults first, then the saved values over it. Values
// that live only in the sheet, such as those from SetMatrix, are lost here. With no runtime shader
// to build from, m_Sheet stays null. A material without a shader gets the error shader's defaults,
// though its hashes stay zero because UpdateHashes looks at its own shader only.
void Material::BuildPropertySheet()
{
    ReleaseSheet();
    Shader* shader = GetShaderOrDefault();
    if (!shader || !shader->GetRuntimeShader())
        return;
    m_Sheet = new Prismol::PropertySheet(*shader->GetRuntimeShader()->defaults);
    m_Sheet->SetOwner(this);
    m_SavedProperties.AddNewShaderProperties(*shader->GetRuntimeShader()->defaults);
    m_SavedProperties.AssignDefinedPropertiesTo(*m_Sheet);
    // Comes last because the hashes are computed from the values now in the sheet.
    UpdateHashes();
}

// Returns a reference into the current sheet. Do not keep it across calls that replace the sheet,
// such as SetShader, BuildPropertySheet or CopyPropertiesFromMaterial.
Prismol::PropertySheet& Material::GetPropertySheet()
{
    if (!m_Sheet)
        BuildPropertySheet();
    if (!m_Sheet)
    {
        // No runtime shader anywhere yet: an empty sheet keeps callers safe.
        m_Sheet = new Prismol::PropertySheet;
        m_Sheet->SetOwner(this);
    }
    return *m_Sheet;
}

uint32_t Material::PassStateHash(const Prismol::Pass* pass) const
{
    if (!pass)
        return 0;
    const uint64_t keywords = m_KeywordMask.GetMask();
    // The 64-bit keyword mask goes in as two halves, low then high: 0x0000000500000003 is passed
    // as 3 and 5. Materials that differ only in keywords therefore feed different input to the
    // hash.
    return uint32_t(Prismol::ComputePassStateHash(pass->state, uint32_t(keywords), uint32_t(keywords >> 32), m_Sheet));
}

void Material::UpdateStateHash(Prismol::RuntimeShader& runtime)
{
    // The new hash must be stored before the loop, since each GetRenderStates call takes it as its
    // key, and ApplyPass later hands the same value to Pass::Apply. All subshaders are covered,
    // not just the active one, because SetPass can be asked for any of them.
    m_StateHash = Prismol::ComputePropertyValuesHash(runtime.stateProperties, m_Sheet);
    for (auto& subShader : runtime.subShaders)
        for (Prismol::Pass* pass : subShader->passes)
            if (pass->GetKind() == Prismol::kPassNormal)
                pass->state.GetRenderStates(m_StateHash, m_Sheet);
}

void Material::UpdateHashes()
{
    // Zeroed before the checks, so a material without a shader, sheet or runtime shader reports 0
    // and not the hashes of an earlier shader.
    m_StateHash = 0;
    m_ShadowCasterHash = m_ShadowCollectorHash = 0;
    Shader* shader = GetShader();
    if (!shader || !m_Sheet || !shader->GetRuntimeShader())
        return;
    m_ShadowCasterHash = PassStateHash(shader->GetShadowCasterPass());
    m_ShadowCollectorHash = PassStateHash(shader->GetShadowCollectorPass());
    UpdateStateHash(*shader->GetRuntimeShader());
}

void Material::OnPropertyChanged(int id)
{
    Shader* shader = GetShader();
    if (!shader || !m_Sheet || !shader->GetRuntimeShader())
        return;
    // A pass lists the properties it reads, so setting one that neither shadow pass nor the state
    // list mentions costs a few lookups and recomputes nothing. Keywords are not covered here;
    // changing them goes through UpdateHashes.
    const auto reads = [id](const Prismol::Pass* pass) { return pass && pass->readProperties.count(id) != 0; };
    if (reads(shader->GetShadowCasterPass()))
        m_ShadowCasterHash = PassStateHash(shader->GetShadowCasterPass());
    if (reads(shader->GetShadowCollectorPass()))
        m_ShadowCollectorHash = PassStateHash(shader->GetShadowCollectorPass());
    Prismol::RuntimeShader& runtime = *shader->GetRuntimeShader();
    if (std::find(runtime.stateProperties.begin(), runtime.stateProperties.end(), id) != runtime.stateProperties.end())
        UpdateStateHash(runtime);
}

void Material::OnTexturePropertyChanged(int id)
{
    // Programs read a texture's placement and size through its companions.
    OnPropertyChanged(id);
    const char* text = FastPropertyName::GetName(id);
    if (text == nullptr)
        return;
    const std::string name = text;
    // For a texture named _MainTex this also reports _MainTex_ST and _MainTex_TexelSize as
    // changed, so a pass that lists only a companion still gets its hash renewed.
    OnPropertyChanged(FastPropertyName::Intern((name + "_ST").c_str()));
    OnPropertyChanged(FastPropertyName::Intern((name + "_TexelSize").c_str()));
}

void Material::SetFloat(int id, float value)
{
    GetPropertySheet().SetFloat(id, value);
    m_SavedProperties.m_Floats[StoredName(id)] = value;
    // Must follow the store into the sheet, because the hashes read the value from there. The
    // other setters keep the same order.
    OnPropertyChanged(id);
}

void Material::SetColor(int id, const float rgba[4])
{
    Prismol::PropertySheet& sheet = GetPropertySheet();
    // With colour space 1, red, green and blue are converted for the sheet and alpha is passed
    // through. Setting (0.5, 0.5, 0.5, 0.5) puts about (0.214, 0.214, 0.214, 0.5) in the sheet,
    // while the saved set keeps the four halves as given.
    if (GetActiveColorSpace() == 1)
        sheet.SetVector(id, GammaToLinear(rgba[0]), GammaToLinear(rgba[1]), GammaToLinear(rgba[2]), rgba[3]);
    else
        sheet.SetVector(id, rgba);
    m_SavedProperties.m_Colors[StoredName(id)] = SavedColor{rgba[0], rgba[1], rgba[2], rgba[3]};
    OnPropertyChanged(id);
}

void Material::SetVector(int id, const float value[4])
{
    GetPropertySheet().SetVector(id, value);
    // Vectors and colours share one saved map, so SetVector and SetColor on the same property
    // overwrite each other there. Unlike SetColor, the sheet gets the numbers unconverted in
    // either colour space.
    m_SavedProperties.m_Colors[StoredName(id)] = SavedColor{value[0], value[1], value[2], value[3]};
    OnPropertyChanged(id);
}

void Material::SetMatrix(int id, const float matrix[16])
{
    // The matrix is stored as a plain array of 16 floats, which is why GetMatrix checks the length
    // before it copies.
    GetPropertySheet().SetArray(id, 16, matrix);
    OnPropertyChanged(id);
}

bool Material::GetMatrix(int id, float out[16])
{
    int count = 0;
    const float* values = GetPropertySheet().GetArray(id, count);
    if (values == nullptr || count != 16)
        return false;
    std::copy(values, values + 16, out);
    return true;
}

float Material::GetFloat(int id)
{
    const float* value = GetPropertySheet().GetFloat(id);
    return value ? *value : 0.0f;
}

void Material::GetColor(int id, float out[4])
{
    const Vector4f* value = GetPropertySheet().GetVector(id);
    if (!value)
    {
        out[0] = out[1] = out[2] = out[3] = 0.0f;
        return;
    }
    // Reads the sheet, not the saved set, so the conversion made by SetColor has to be undone:
    // about 0.214 comes back as 0.5. Alpha was never converted and is returned directly.
    const bool linear = GetActiveColorSpace() == 1;
    out[0] = linear ? LinearToGamma(value->x) : value->x;
    out[1] = linear ? LinearToGamma(value->y) : value->y;
    out[2] = linear ? LinearToGamma(value->z) : value->z;
    out[3] = value->w;
}

bool Material::HasProperty(int id)
{
    return GetPropertySheet().HasProperty(id);
}

void Material::SetTexture(int id, Texture* texture)
{
    Prismol::PropertySheet& sheet = GetPropertySheet();
    // The texture is saved even when the material has no usable shader. It is then left out of the
    // sheet, and a later BuildPropertySheet starts from the saved set that holds it.
    m_SavedProperties.m_TexEnvs[StoredName(id)].m_Texture = PPtr<Texture>(texture);
    Shader* shader = GetShader();
    if (shader && shader->GetRuntimeShader())
        sheet.SetTexture(id, texture);
    OnTexturePropertyChanged(id);
}

Texture* Material::GetTexture(int id)
{
    // Called for its side effect: building a missing sheet also adds the shader's properties to
    // the saved set searched below. The search uses find, so asking for an unknown texture adds no
    // entry.
    GetPropertySheet();
    auto found = m_SavedProperties.m_TexEnvs.find(StoredName(id));
    return found == m_SavedProperties.m_TexEnvs.end() ? nullptr : static_cast<Texture*>(found->second.m_Texture);
}

void Material::SetTextureOffset(int id, float x, float y)
{
    GetPropertySheet().SetTextureOffset(id, x, y);
    // Indexing creates the saved entry when the property has none, so an offset can be set before
    // any texture.
    m_SavedProperties.m_TexEnvs[StoredName(id)].m_Offset = Vector2f(x, y);
    OnTexturePropertyChanged(id);
}

void Material::SetTextureScale(int id, float x, float y)
{
    GetPropertySheet().SetTextureScale(id, x, y);
    m_SavedProperties.m_TexEnvs[StoredName(id)].m_Scale = Vector2f(x, y);
    OnTexturePropertyChanged(id);
}

void Material::SetTextureScaleOffsetComponent(int id, int index, float value)
{
    if (index < 0 || index > 3)
        return;
    GetPropertySheet().SetTextureScaleOffsetComponent(id, index, value);
    NuvraTexEnv& saved = m_SavedProperties.m_TexEnvs[StoredName(id)];
    // The upper half of the index picks the pair and its parity the axis: 0 is scale x, 1 scale y,
    // 2 offset x and 3 offset y. Index 2 with 0.5 changes only the saved offset's x.
    Vector2f& pair = index < 2 ? saved.m_Scale : saved.m_Offset;
    (index % 2 == 0 ? pair.x : pair.y) = value;
    OnTexturePropertyChanged(id);
}

namespace
{
// Offset (or scale) of a texture property: the sheet's entry, else the saved
// environment, else (0, 0) (or (1, 1)).
void ReadTexturePlacement(const Prismol::PropertySheet& sheet, const NuvraPropertySheet& saved, int id,
    bool offset, float out[2])
{
    if (const TexEnv* env = sheet.FindTexture(id))
    {
        out[0] = offset ? env->GetOffsetX() : env->GetScaleX();
        out[1] = offset ? env->GetOffsetY() : env->GetScaleY();
        return;
    }
    auto found = saved.m_TexEnvs.find(StoredName(id));
    // Neutral values leave texture coordinates unchanged: add 0, multiply by 1.
    const float neutral = offset ? 0.0f : 1.0f;
    if (found == saved.m_TexEnvs.end())
    {
        out[0] = out[1] = neutral;
        return;
    }
    const Vector2f& value = offset ? found->second.m_Offset : found->second.m_Scale;
    out[0] = value.x;
    out[1] = value.y;
}
}

void Material::GetTextureOffset(int id, float out[2])
{
    ReadTexturePlacement(GetPropertySheet(), m_SavedProperties, id, true, out);
}

void Material::GetTextureScale(int id, float out[2])
{
    ReadTexturePlacement(GetPropertySheet(), m_SavedProperties, id, false, out);
}

std::string Material::GetTag(const std::string& name, bool activeOnly, const std::string& fallback) const
{
    Shader* shader = GetShader();
    // Asks the material's own shader only, so a missing shader yields the fallback and not a tag
    // of the error shader. FindTag answers -1 for a tag that is not there.
    if (!shader || !shader->GetRuntimeShader())
        return fallback;
    const int value = shader->GetRuntimeShader()->FindTag(ShaderTag::Intern(name.c_str()), activeOnly);
    return value == -1 ? fallback : ShaderTag::GetName(value);
}

void Material::CopyPropertiesFromMaterial(Material& other)
{
    m_SavedProperties.m_TexEnvs = other.m_SavedProperties.m_TexEnvs;
    m_SavedProperties.m_Floats = other.m_SavedProperties.m_Floats;
    m_SavedProperties.m_Colors = other.m_SavedProperties.m_Colors;
    ReleaseSheet();
    // GetPropertySheet builds the other material's sheet if it has none yet, which is why `other`
    // is not const. The copy needs its own owner, and the hashes are then recomputed because this
    // material's shader and keywords may differ from the other's.
    m_Sheet = new Prismol::PropertySheet(other.GetPropertySheet());
    m_Sheet->SetOwner(this);
    UpdateHashes();
}

void Material::UpdateKeywordMask()
{
    // The mask is derived from the name list and is not transferred itself, so it is rebuilt from
    // nothing each time. Every change to m_ShaderKeywords must be followed by this and then by
    // UpdateHashes.
    m_KeywordMask.Reset();
    for (const std::string& name : m_ShaderKeywords)
        m_KeywordMask.Enable(GetKeywordIndex(name));
}

void Material::SetShaderKeywords(const std::vector<std::string>& names)
{
    m_ShaderKeywords = names;
    UpdateKeywordMask();
    UpdateHashes();
}

void Material::EnableKeyword(const std::string& name)
{
    // A keyword already listed returns early, which keeps the list free of repeats from this
    // method and avoids recomputing the hashes.
    if (std::find(m_ShaderKeywords.begin(), m_ShaderKeywords.end(), name) != m_ShaderKeywords.end())
        return;
    m_ShaderKeywords.push_back(name);
    UpdateKeywordMask();
    UpdateHashes();
}

void Material::DisableKeyword(const std::string& name)
{
    auto found = std::find(m_ShaderKeywords.begin(), m_ShaderKeywords.end(), name);
    if (found == m_ShaderKeywords.end())
        return;
    m_ShaderKeywords.erase(found);
    UpdateKeywordMask();
    UpdateHashes();
}

int Material::GetRenderQueue() const
{
    // Zero counts as a custom queue; only a negative value, such as the initial -1, defers to the
    // shader. 2000 is returned when not even the error shader has a runtime shader.
    if (m_CustomRenderQueue >= 0)
        return m_CustomRenderQueue;
    Shader* shader = GetShaderOrDefault();
    return shader && shader->GetRuntimeShader() ? shader->GetRuntimeShader()->GetQueue() : 2000;
}

int Material::GetPassCount() const
{
    Shader* shader = GetShaderOrDefault();
    if (!shader || !shader->GetRuntimeShader() || shader->GetRuntimeShader()->subShaders.empty())
        return 0;
    return int(shader->GetRuntimeShader()->GetActiveSubShader().passes.size());
}

const VertexChannelMap* Material::SetPass(int passIndex, int subShaderIndex)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    Shader* shader = GetShaderOrDefault();
    if (!device || !shader || !shader->GetRuntimeShader())
        return nullptr;
    Prismol::RuntimeShader& runtime = *shader->GetRuntimeShader();
    // A negative index means the active subshader. Both indices are checked before use, so pass 3
    // of a subshader with three passes returns null and changes no state.
    if (subShaderIndex < 0)
        subShaderIndex = runtime.activeSubShader;
    if (subShaderIndex >= int(runtime.subShaders.size()))
        return nullptr;
    Prismol::SubShader& subShader = *runtime.subShaders[size_t(subShaderIndex)];
    if (passIndex < 0 || passIndex >= int(subShader.passes.size()))
        return nullptr;
    return ApplyPass(*subShader.passes[size_t(passIndex)], shader);
}

const VertexChannelMap* Material::ApplyPass(Prismol::Pass& pass, Shader* shader)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (!device)
        return nullptr;
    Prismol::PropertySheet& sheet = GetPropertySheet();
    const ShaderKeywordSet saved = GetGlobalKeywords();
    // The pass sees the union of the global and the material's keywords. With A set globally and B
    // on the material, it is applied with A and B, and A alone is put back afterwards. `saved` is
    // a copy, so this call does not alter it. Any return added between here and the restore would
    // leak the material's keywords into later draws.
    SetGlobalKeywords(saved | m_KeywordMask);
    // The error shader's first pass stands in for programs that cannot run.
    const Prismol::PassState* fallback = nullptr;
    if (Prismol::RuntimeShader* error = Shader::GetDefaultRuntimeShader();
        error && !error->subShaders.empty() && !error->GetActiveSubShader().passes.empty())
        fallback = &error->GetActiveSubShader().passes[0]->state;
    bool usedFallback = false;
    const VertexChannelMap* channels = pass.Apply(*device, m_StateHash, &sheet, fallback, usedFallback);
    SetGlobalKeywords(saved);
    // Apply sets the flag when it had to use the fallback state; the shader is then recorded as
    // failed, and the channel map is still returned.
    if (usedFallback)
        Shader::AddFailedShader(shader);
    return channels;
}

const VertexChannelMap* Material::SetPassWithShader(int passIndex, Shader* shader, int subShaderIndex)
{
    // The material's own shader, or none, takes the ordinary path, where SetPass can fall back to
    // the error shader. Any other shader's pass is applied with this material's sheet and
    // keywords.
    if (!shader || shader == GetShader())
        return SetPass(passIndex, subShaderIndex);
    Prismol::RuntimeShader* runtime = shader->GetRuntimeShader();
    if (runtime && subShaderIndex < 0)
        subShaderIndex = runtime->activeSubShader;
    if (!runtime || subShaderIndex < 0 || subShaderIndex >= int(runtime->subShaders.size()))
        return nullptr;
    Prismol::SubShader& subShader = *runtime->subShaders[size_t(subShaderIndex)];
    if (passIndex < 0 || passIndex >= int(subShader.passes.size()))
        return nullptr;
    return ApplyPass(*subShader.passes[size_t(passIndex)], shader);
}

const VertexChannelMap* Material::SetShadowPass(Shader* shader, int subShaderIndex, bool caster)
{
    if (!shader || shader == GetShader())
        shader = GetShaderOrDefault();
    Prismol::RuntimeShader* runtime = shader ? shader->GetRuntimeShader() : nullptr;
    if (!runtime)
        return nullptr;
    Prismol::Pass* pass = nullptr;
    // Unlike in SetPass, a negative index does not select the active subshader. It skips this
    // block, as does an index that is too large or a subshader naming no such pass, and the
    // shader-wide shadow pass is tried next.
    if (subShaderIndex >= 0 && subShaderIndex < int(runtime->subShaders.size()))
    {
        const Prismol::SubShader& subShader = *runtime->subShaders[size_t(subShaderIndex)];
        const int index = caster ? subShader.shadowCasterPass : subShader.shadowCollectorPass;
        if (index >= 0 && index < int(subShader.passes.size()))
            pass = subShader.passes[size_t(index)];
    }
    if (!pass)
        pass = caster ? shader->GetShadowCasterPass() : shader->GetShadowCollectorPass();
    return pass ? ApplyPass(*pass, shader) : nullptr;
}

const VertexChannelMap* Material::SetShadowCasterPass(Shader* shader, int subShaderIndex)
{
    return SetShadowPass(shader, subShaderIndex, true);
}

const VertexChannelMap* Material::SetShadowCollectorPass(Shader* shader, int subShaderIndex)
{
    return SetShadowPass(shader, subShaderIndex, false);
}

Material* Material::CreateMaterialObject(AwakeFromLoadMode mode)
{
    Material* material = NUVRA_NEW(Material, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
    // The instance ID is assigned before Reset and AwakeFromLoad run on the object. The material
    // has no shader at this point, so the sheet built while waking comes from the error shader.
    Object::AllocateAndAssignInstanceID(material);
    material->Reset();
    material->AwakeFromLoad(mode);
    return material;
}

Material* Material::CreateFromShader(Shader* shader, int hideFlags)
{
    Material* material = CreateMaterialObject(kAwakeCreatedFromCode);
    material->SetHideFlags(hideFlags);
    // The shader must not be null, since its name is read here. The sheet made at creation belongs
    // to the error shader, so it is rebuilt once m_Shader is set.
    material->SetName(shader->GetShaderName().c_str());
    material->m_Shader = PPtr<Shader>(shader);
    material->BuildPropertySheet();
    return material;
}

Material* Material::CreateFromShaderText(const std::string& text, int hideFlags)
{
    // The shader is created as an object of its own with the same hide flags. Destroying the
    // material does not destroy it, because ~Material releases only the sheet.
    Shader* shader = NUVRA_NEW(Shader, kMemShader)(kMemShader, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(shader);
    shader->Reset();
    shader->SetHideFlags(hideFlags);
    shader->SetScript(text);
    return CreateFromShader(shader, hideFlags);
}

Material* Material::GetInstantiatedMaterial(Material* source, int ownerID)
{
    if (!source)
        source = GetDefaultMaterial();
    // Makes repeated calls cheap: owner 42 passing a shared material gets a copy marked 42, and
    // passing that copy again returns it unchanged. The caller has to keep the returned pointer,
    // or each call makes another copy. Owner 0 matches every material that was never instantiated,
    // so those come back as they are.
    if (!source || source->m_InstanceOwner == ownerID)
        return source;
    // Only reports; the copy is still made.
    if (!IsInPlayMode())
        ErrorString("Instantiating material due to calling renderer.material during edit mode. This will leak "
                    "materials into the scene. You most likely want to use renderer.sharedMaterial instead.");
    Material* copy = source->MakeInstanceObject();
    copy->SetName((std::string(source->GetName()) + " (Instance)").c_str());
    copy->m_Shader = source->m_Shader;
    copy->m_InstanceOwner = ownerID;
    if (source->m_Sheet)
    {
        copy->ReleaseSheet();
        // Copying the sheet, where a rebuild from the saved set would also give one, keeps values
        // stored only in the sheet, such as matrices.
        copy->m_Sheet = new Prismol::PropertySheet(*source->m_Sheet);
        copy->m_Sheet->SetOwner(copy);
    }
    copy->m_CustomRenderQueue = source->m_CustomRenderQueue;
    copy->m_SavedProperties = source->m_SavedProperties;
    copy->m_ShaderKeywords = source->m_ShaderKeywords;
    copy->m_KeywordMask = source->m_KeywordMask;
    copy->m_StateHash = source->m_StateHash;
    return copy;
}

namespace
{
// The engine's own "Diffuse" shader, at this local identifier of the
// built-in resource file.
constexpr int kBuiltinDiffuseIdentifier = 7;

// A "Diffuse" the bundle names or has loaded first; else the built-in one.
Shader* FindDiffuseShader()
{
    if (Shader* named = Shader::Find("Diffuse"))
        return named;
    PersistentManager* manager = GetPersistentManagerPtr();
    if (manager == nullptr)
        return nullptr;
    Object* builtin = InstanceIDToObjectThreadSafe(
        manager->GetInstanceIDFromPathAndFileID(kBuiltinResourcesPath, kBuiltinDiffuseIdentifier));
    // The type is checked before the cast, so an identifier that leads to another kind of object
    // gives null. GetDefaultMaterial then uses the error shader.
    return builtin != nullptr && builtin->IsDerivedFrom<Shader>() ? static_cast<Shader*>(builtin) : nullptr;
}
}

Material* Material::GetDefaultMaterial()
{
    if (Material* existing = PPtr<Material>(g_DefaultMaterialID))
        return existing;
    Shader* diffuse = FindDiffuseShader();
    Material* material = CreateFromShader(diffuse ? diffuse : Shader::GetErrorShader(), 13);
    // Remembered by ID so that later calls return this same material for as long as it exists.
    g_DefaultMaterialID = material->GetInstanceID();
    return material;
}
