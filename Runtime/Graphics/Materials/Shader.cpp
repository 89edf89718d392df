// The shader asset: parsing its text into a runtime shader, the error
// shader and the default runtime shader, and finding shaders by name.
#include "Runtime/Graphics/Materials/Shader.h"

#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/ScriptMapper.h"
#include "Runtime/Graphics/Materials/ShaderAliases.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderBuilder.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>

// Turns shader text into a runtime shader and substitutes one shared default when that fails.
// Parse builds and PrepareRuntimeShader then picks the subshader and caches the shadow passes, so
// the two run in that order. Threaded loading postpones the parse until a lookup needs the shader,
// and a build can itself look up and parse other shaders, which the building flag and the nesting
// counter keep finite. Holding the default pointer is how the code recognises a failed shader, and
// that object is never deleted through an ordinary shader.
NUVRA_IMPLEMENT_OBJECT_CLASS(Shader)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Shader)

namespace
{
Shader* g_ErrorShader = nullptr;
// Shared by the shaders that failed to build; Shutdown deletes it.
Prismol::RuntimeShader* g_DefaultRuntimeShader = nullptr;
// Instance IDs rather than pointers, so a shader destroyed before the reset simply resolves to
// null.
std::vector<int> g_FailedShaders;
// Shaders may name each other; past this depth of nested builds a name is
// treated as not found.
constexpr int kMaxNestedBuilds = 16;
int g_NestedBuilds = 0;

int RendererCode()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    return device ? int(device->GetRenderer()) : int(kGfxRendererAny);
}

// Returns the first usable pass, in subshader order, whose LIGHTMODE tag names the mode, whichever
// subshader is active. The pass belongs to the runtime shader, so a cached result must be cleared
// when that shader is dropped.
Prismol::Pass* FindShaderWidePass(Prismol::RuntimeShader& shader, int mode)
{
    static const int lightModeKey = ShaderTag::Intern("LIGHTMODE");
    for (auto& subShader : shader.subShaders)
        for (int i = 0; i < subShader->usablePassCount && i < int(subShader->passes.size()); ++i)
        {
            Prismol::Pass* pass = subShader->passes[size_t(i)];
            auto found = pass->tags.find(lightModeKey);
            if (found != pass->tags.end() &&
                EqualsIgnoringAsciiCase(ShaderTag::GetName(found->second), Prismol::GetLightModeName(mode)))
                return pass;
        }
    return nullptr;
}
}

Shader::Shader(MemoryLabel label, ObjectCreationMode mode) : TextAsset(label, mode)
{
    if (!g_DefaultRuntimeShader)
        Prismol::PrismolInitialize();
    m_RuntimeShader = g_DefaultRuntimeShader;
    // An object created on the loading thread skips this step; its passes are looked up after its
    // parse.
    if (mode != kCreateObjectFromLoadingThread)
        PrepareRuntimeShader();
}

Shader::~Shader()
{
    DropRuntimeShader();
    if (g_ErrorShader == this)
        g_ErrorShader = nullptr;
}

// Frees an owned runtime shader but leaves the shared default alone. The cached shadow passes are
// not touched here, so callers that keep the shader alive clear them as well.
void Shader::DropRuntimeShader()
{
    if (m_RuntimeShader && m_RuntimeShader != g_DefaultRuntimeShader)
        delete m_RuntimeShader;
    m_RuntimeShader = nullptr;
}

void Shader::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    Parse(GetScript().data(), GetScript().size());
    PrepareRuntimeShader();
}

void Shader::AwakeFromLoadThreaded()
{
    Super::AwakeFromLoadThreaded();
    // Replaces the borrowed default with null and defers the parse. Nothing is deleted, as the
    // default is not this shader's to free.
    if (m_RuntimeShader == g_DefaultRuntimeShader)
    {
        m_RuntimeShader = nullptr;
        m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
        m_NeedsParse = true;
    }
}

bool Shader::ReleaseMainThreadResources()
{
    if (m_RuntimeShader && m_RuntimeShader != g_DefaultRuntimeShader)
        m_RuntimeShader->ReleaseDeviceObjects();
    return true;
}

bool Shader::SetScript(const std::string& text)
{
    SetScriptRaw(text);
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
    Parse(text.data(), text.size());
    PrepareRuntimeShader();
    // False means the text did not build and the shader now uses the default.
    return m_RuntimeShader != g_DefaultRuntimeShader;
}

void Shader::Parse(const char* text, size_t length)
{
    // Cleared before building, so a nested lookup that reaches this shader does not start the same
    // parse again.
    m_NeedsParse = false;
    DropRuntimeShader();
    Prismol::ShaderErrors errors;
    m_Building = true;
    ++g_NestedBuilds;
    // A shader that fell back to the default is reported to the builder as not found, so its
    // passes are not taken for those of the named shader. One still being built has a null runtime
    // shader and gives the same answer.
    Prismol::ShaderLookup lookup = [this](const std::string& name) -> Prismol::RuntimeShader* {
        Shader* found = FindShaderForBuild(name);
        return found && found->m_RuntimeShader != g_DefaultRuntimeShader ? found->m_RuntimeShader : nullptr;
    };
    Prismol::ShaderBuildResult result = Prismol::CreateShaderFromText(text, length, lookup, errors, RendererCode());
    --g_NestedBuilds;
    m_Building = false;
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
    m_ParsedName = result.name;
    m_RuntimeShader = result.shader.release();
    // A build without subshaders is discarded here and then takes the same fallback as a failed
    // one below.
    if (m_RuntimeShader && m_RuntimeShader->subShaders.empty())
    {
        ConsolePrintf("ERROR: Shader ");
        ConsolePrintf("%s - Has No SubShaders - Setting to default shader.\n", m_ParsedName.c_str());
        ErrorStringObject("No valid subshaders in '" + m_ParsedName.substr(0, 200) + "'.shader", GetInstanceID());
        delete m_RuntimeShader;
        m_RuntimeShader = nullptr;
    }
    if (!m_RuntimeShader)
    {
        for (const Prismol::ShaderError& error : errors.GetErrors())
            if (!error.warning)
                ConsolePrintf("Shader error in '%s': %s at line %d\n", m_ParsedName.c_str(), error.message.c_str(),
                    error.line);
        ConsolePrintf("WARNING: Shader ");
        ConsolePrintf("Unsupported: '%s' - Setting to default shader.\n", m_ParsedName.c_str());
        m_RuntimeShader = g_DefaultRuntimeShader;
    }
}

void Shader::ParseIfNeeded()
{
    if (!m_NeedsParse)
        return;
    // The name is copied and put back afterwards, because this parse can run in the middle of
    // another shader's build.
    const std::string saved = GetCurrentShaderName();
    Parse(GetScript().data(), GetScript().size());
    PrepareRuntimeShader();
    SetCurrentShaderName(saved.c_str());
}

// Has to follow each Parse, which clears both cached passes.
void Shader::PrepareRuntimeShader()
{
    if (!m_RuntimeShader)
    {
        m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
        return;
    }
    m_RuntimeShader->ChooseSubShader();
    m_ShadowCasterPass = FindShaderWidePass(*m_RuntimeShader, Prismol::kLightModeShadowCaster);
    m_ShadowCollectorPass = FindShaderWidePass(*m_RuntimeShader, Prismol::kLightModeShadowCollector);
}

bool Shader::IsSupported() const
{
    // Compares pointers only and triggers no parse.
    return m_RuntimeShader != g_DefaultRuntimeShader;
}

int Shader::GetActiveSubShaderIndex() const
{
    return m_RuntimeShader ? m_RuntimeShader->activeSubShader : 0;
}

int Shader::FindSubShaderWithTag(int tag, int value) const
{
    if (!m_RuntimeShader)
        return -1;
    for (size_t i = 0; i < m_RuntimeShader->subShaders.size(); ++i)
        if (m_RuntimeShader->subShaders[i]->FindTag(tag) == value)
            return int(i);
    return -1;
}

int Shader::GetMaximumLOD() const
{
    return m_RuntimeShader ? m_RuntimeShader->GetMaximumLOD() : -1;
}

void Shader::SetMaximumLOD(int lod)
{
    // The default is skipped because a limit set on it would affect every shader sharing it.
    if (m_RuntimeShader && m_RuntimeShader != g_DefaultRuntimeShader)
        m_RuntimeShader->SetMaximumLOD(lod);
}

// Tries the name map, then the loaded shaders, then the loaded shaders under the alias. Postponed
// parses are done along the way, since a shader's declared name is known only after its text has
// been parsed.
Shader* Shader::Find(const std::string& name)
{
    auto search = [](const std::string& wanted) -> Shader* {
        std::vector<Object*> shaders;
        Object::FindAllDerivedObjectPointers(kClassID, &shaders, true);
        // The last ordinary shader of the name wins; hidden engine shaders
        // (hide flags 13) only when no ordinary one has it.
        Shader* found = nullptr;
        for (Object* object : shaders)
        {
            Shader* shader = static_cast<Shader*>(object);
            // The limit stops chains of shaders naming each other: with 16 builds running, a
            // further unparsed shader is left as it is.
            if (shader->m_NeedsParse && !shader->m_Building && g_NestedBuilds < kMaxNestedBuilds)
                shader->ParseIfNeeded();
            if (shader->m_ParsedName != wanted || shader->m_Building)
                continue;
            // All three bits must be set to count as hidden: flags 13 never replace an earlier
            // match, while flags 12 do.
            if (!found || (shader->GetHideFlags() & 13) != 13)
                found = shader;
        }
        return found;
    };
    // The project's name map first; shaders it does not list (made from
    // text at run time) are found among the loaded ones.
    if (const ScriptMapper* mapper = GetScriptMapperPtr())
        if (Shader* found = mapper->FindShader(name))
        {
            if (found->m_NeedsParse && !found->m_Building && g_NestedBuilds < kMaxNestedBuilds)
                found->ParseIfNeeded();
            return found;
        }
    if (Shader* found = search(name))
        return found;
    const char* alias = GetShaderAlias(name);
    return alias ? search(alias) : nullptr;
}

// A baked shader resolves names only among its recorded dependencies. Any other shader searches
// everywhere and records what it finds as a dependency.
Shader* Shader::FindShaderForBuild(const std::string& name)
{
    if (g_NestedBuilds > kMaxNestedBuilds)
        return nullptr;
    const std::string saved = GetCurrentShaderName();
    Shader* found = nullptr;
    if (m_ShaderIsBaked)
    {
        for (const PPtr<Shader>& dependency : m_Dependencies)
        {
            Shader* candidate = dependency;
            // Skipping shaders under construction breaks cycles between dependencies.
            if (!candidate || candidate->m_Building)
                continue;
            candidate->ParseIfNeeded();
            const char* alias = GetShaderAlias(name);
            if (candidate->m_ParsedName == name || (alias && candidate->m_ParsedName == alias))
            {
                found = candidate;
                break;
            }
        }
    }
    else
        found = Find(name);
    SetCurrentShaderName(saved.c_str());
    // Recorded once per instance ID, and never for the shader itself. This happens even if the
    // found shader uses the default and the builder will treat it as missing.
    if (found && found != this && !m_ShaderIsBaked &&
        std::none_of(m_Dependencies.begin(), m_Dependencies.end(),
            [&](const PPtr<Shader>& d) { return d.GetInstanceID() == found->GetInstanceID(); }))
        m_Dependencies.push_back(PPtr<Shader>(found));
    // A shader naming itself gets null, since its own runtime shader does not exist yet.
    return found == this ? nullptr : found;
}

Shader* Shader::GetErrorShader()
{
    if (g_ErrorShader)
        return g_ErrorShader;
    Shader* shader = NUVRA_NEW(Shader, kMemShader)(kMemShader, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(shader);
    shader->SetHideFlags(13);
    shader->SetScript(GetBuiltinShaderText("Internal-ErrorShader.shader"));
    g_ErrorShader = shader;
    // From here on the error shader's runtime shader is the shared default, so destroying the
    // error shader leaves it alive.
    if (shader->m_RuntimeShader && shader->m_RuntimeShader != g_DefaultRuntimeShader)
        g_DefaultRuntimeShader = shader->m_RuntimeShader;
    return g_ErrorShader;
}

Prismol::RuntimeShader* Shader::GetDefaultRuntimeShader()
{
    return g_DefaultRuntimeShader;
}

void Shader::AddFailedShader(Shader* shader)
{
    if (shader)
        g_FailedShaders.push_back(shader->GetInstanceID());
}

// Moves the listed shaders to the default without parsing them again. An ID listed twice is
// harmless: the second time the shader already holds the default and is skipped.
void Shader::ResetFailedShaders()
{
    if (g_FailedShaders.empty())
        return;
    for (int id : g_FailedShaders)
    {
        Shader* shader = PPtr<Shader>(id);
        if (!shader || shader->m_RuntimeShader == g_DefaultRuntimeShader)
            continue;
        shader->DropRuntimeShader();
        shader->m_RuntimeShader = g_DefaultRuntimeShader;
        shader->m_ShadowCasterPass = shader->m_ShadowCollectorPass = nullptr;
    }
    g_FailedShaders.clear();
    g_FailedShaders.shrink_to_fit();
}

// Works in two passes. All old runtime shaders are dropped and marked first, so that a lookup made
// while rebuilding one shader parses its dependency from text instead of using the old result. The
// error shader is left out because its runtime shader may be the shared default.
void Shader::ReloadAllShaders()
{
    std::vector<Object*> shaders;
    Object::FindAllDerivedObjectPointers(kClassID, &shaders, true);
    for (Object* object : shaders)
    {
        Shader* shader = static_cast<Shader*>(object);
        if (shader == g_ErrorShader || shader->m_RuntimeShader == g_DefaultRuntimeShader)
            continue;
        shader->DropRuntimeShader();
        shader->m_ShadowCasterPass = shader->m_ShadowCollectorPass = nullptr;
        shader->m_NeedsParse = true;
    }
    for (Object* object : shaders)
    {
        Shader* shader = static_cast<Shader*>(object);
        if (shader == g_ErrorShader)
            continue;
        // Shaders that were on the default are parsed too, which gives them another chance to
        // build.
        shader->Parse(shader->GetScript().data(), shader->GetScript().size());
        shader->PrepareRuntimeShader();
    }
}

void Shader::SetGlobalMaximumLOD(int lod)
{
    if (lod == Prismol::GetGlobalMaximumLOD())
        return;
    Prismol::SetGlobalMaximumLOD(lod);
    std::vector<Object*> shaders;
    Object::FindAllDerivedObjectPointers(kClassID, &shaders, true);
    // The limit influences which subshader is chosen, so each existing choice is made again;
    // shaders awaiting their parse have none yet.
    for (Object* object : shaders)
        if (Prismol::RuntimeShader* runtime = static_cast<Shader*>(object)->m_RuntimeShader)
            runtime->ChooseSubShader();
}

void Shader::Shutdown()
{
    // Must come before the delete. Once the default is null, the error shader's destructor could
    // no longer recognise the shared pointer and would delete it a second time.
    if (g_ErrorShader && g_ErrorShader->m_RuntimeShader == g_DefaultRuntimeShader)
        g_ErrorShader->m_RuntimeShader = nullptr;
    delete g_DefaultRuntimeShader;
    g_DefaultRuntimeShader = nullptr;
    g_FailedShaders.clear();
}
