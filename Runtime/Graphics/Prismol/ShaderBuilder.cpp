// The shader builder: passes, subshaders and the runtime shader from the
// parsed tree.
#include "Runtime/Graphics/Prismol/ShaderBuilder.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"
#include "Runtime/Graphics/Prismol/PrismolParser.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Runtime/Graphics/Prismol/ShaderProgram.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include <algorithm>

namespace Prismol
{
namespace
{
// Turns a parsed shader tree into the passes and subshaders used for drawing. CreateShaderFromText
// parses the text and hands the tree to BuildRuntimeShader, which fills the default property
// sheet, builds the shader's own subshaders, appends the fallback's, and only then drops what the
// device refuses and chooses one. While a pass is built, the property IDs it reads go through Note
// into two collections: the pass's own set and a list shared by the whole subshader. Problems are
// recorded in the caller's error set or printed to the console.
void Note(int id, std::vector<int>& subShaderReads, std::set<int>& passReads)
{
    // An id of -1 means there is no property to read; callers rely on this and pass IDs on
    // unchecked.
    if (id == -1 || FastPropertyName::IsBuiltin(id))
        return;
    passReads.insert(id);
    // The list keeps first-seen order without duplicates: an ID read by two passes enters both
    // passes' sets but this list once.
    if (std::find(subShaderReads.begin(), subShaderReads.end(), id) == subShaderReads.end())
        subShaderReads.push_back(id);
}

// The new pass starts with one reference, which the subshader takes over through AddPass.
Pass* BuildPass(const ParserPass& parsed, ShaderErrors& errors, std::vector<int>& subShaderReads, int renderer)
{
    auto* pass = new Pass(kPassNormal);
    pass->state.Build(parsed.state, subShaderReads, pass->readProperties);
    CopyChannelTable(parsed.state.channels, pass->channels);
    pass->tags = parsed.state.tags;
    pass->name = parsed.state.name;
    // Collects names over all program slots, including slots whose program is then refused; they
    // are noted once after the loop.
    PropertyNamesSet used;
    for (int slot = 0; slot < ParserPass::kProgramSlotCount; ++slot)
    {
        if (!parsed.programs[slot])
            continue;
        Program* program =
            BuildProgram(*parsed.programs[slot], slot, parsed.state.gpuProgramID, renderer, errors, &used);
        // A supported program is handed to the state. A refused one only marks the state, and the
        // reference held here is dropped; the pass itself is still returned.
        if (program->IsSupported())
        {
            pass->programChannelMask |= program->GetChannelMask();
            pass->state.SetProgram(slot, program);
        }
        else
        {
            pass->state.MarkUnsupported();
            program->Release();
        }
    }
    for (int id : used.names)
        Note(id, subShaderReads, pass->readProperties);
    for (const ParserTextureStage& parsedStage : parsed.stages)
    {
        // Works on a copy, because the parsed tree is const and the constant colour is rewritten
        // below.
        ParserTextureStage stage = parsedStage;
        Note(stage.texture, subShaderReads, pass->readProperties);
        Note(stage.matrix, subShaderReads, pass->readProperties);
        // Three cases: no colour takes the default; a property for the whole colour keeps its ID
        // and zeroes the four components; otherwise each component may name its own property, and
        // those with -1 are ignored by Note.
        if (!stage.hasConstantColor)
            stage.constantColor = ParserTextureStage::DefaultConstantColor();
        else if (stage.constantColor.property != -1)
        {
            Note(stage.constantColor.property, subShaderReads, pass->readProperties);
            stage.constantColor.r = stage.constantColor.g = stage.constantColor.b = stage.constantColor.a =
                FloatRef::Literal(0.0f);
        }
        else
            for (const FloatRef* part :
                {&stage.constantColor.r, &stage.constantColor.g, &stage.constantColor.b, &stage.constantColor.a})
                Note(part->property, subShaderReads, pass->readProperties);
        pass->stages.push_back(stage);
    }
    return pass;
}

Pass* BuildGrabPass(const ParserGrabPass& parsed)
{
    auto* pass = new Pass(kPassGrab);
    pass->name = parsed.name;
    pass->tags = parsed.tags;
    // Without a texture name the field keeps its -1, the shared grab texture.
    if (!parsed.textureName.empty())
        pass->grabTextureProperty = FastPropertyName::Intern(parsed.textureName.c_str());
    return pass;
}

// A null result drops the whole subshader, not just one pass; BuildRuntimeShader skips it and goes
// on with the next. That happens when a UsePass reference is malformed, which is also recorded as
// an error, or finds no pass.
std::unique_ptr<SubShader> BuildSubShader(const ParserSubShader& parsed, const ShaderLookup& lookup,
    ShaderErrors& errors, int renderer)
{
    auto subShader = std::make_unique<SubShader>();
    subShader->passes.reserve(parsed.passes.size());
    for (const auto& base : parsed.passes)
    {
        if (base->GetKind() == kParserPassNormal)
            subShader->AddPass(
                BuildPass(static_cast<const ParserPass&>(*base), errors, subShader->readProperties, renderer));
        else if (base->GetKind() == kParserPassGrab)
            subShader->AddPass(BuildGrabPass(static_cast<const ParserGrabPass&>(*base)));
        else
        {
            // The reference is kept as a string of any length; only its
            // parts are looked up.
            const std::string& reference = static_cast<const ParserUsePass&>(*base).reference;
            // The last slash separates the two parts, since shader names may contain slashes:
            // "Effects/Glow/BLUR" gives shader "Effects/Glow" and pass "BLUR". A reference such as
            // "/BLUR" has no shader part and is rejected.
            const size_t slash = reference.rfind('/');
            if (slash == std::string::npos || slash == 0)
            {
                errors.Add("UsePass: unable to separate shader/passname part in '" + reference + "'", -1, false,
                    false);
                return nullptr;
            }
            std::vector<Pass*> found;
            // Only the first subshader of the other shader is searched.
            if (RuntimeShader* other = lookup ? lookup(reference.substr(0, slash)) : nullptr;
                other && !other->subShaders.empty())
                other->subShaders[0]->CollectPassesByName(reference.substr(slash + 1), found);
            if (found.empty())
                return nullptr;
            // CollectPassesByName has already retained these passes, so AddPass takes over that
            // reference and no further Retain is needed.
            for (Pass* pass : found)
                subShader->AddPass(pass);
        }
    }
    subShader->tags = parsed.tags;
    subShader->lod = parsed.lod;
    return subShader;
}
}

std::unique_ptr<RuntimeShader> BuildRuntimeShader(const ParserShader& parsed, const ShaderLookup& lookup,
    ShaderErrors& errors, int renderer)
{
    SetCurrentShaderName(parsed.name.c_str());
    auto shader = std::make_unique<RuntimeShader>();
    // Falling back to itself is only a warning; the name stays empty, so the fallback step below
    // is skipped.
    if (!parsed.fallback.empty() && parsed.fallback == parsed.name)
        errors.Add("can't fallback to the same shader name '" + parsed.name + "'", 0, true, false);
    else
        shader->fallbackName = parsed.fallback;
    shader->customEditor = parsed.customEditor;
    shader->dependencies = parsed.dependencies;

    // The sheet has to be filled before the support check, the channel masks and the state
    // properties below, which all read it.
    PropertySheet& defaults = *shader->defaults;
    for (const ParserProperty& property : parsed.properties)
    {
        const int id = FastPropertyName::Intern(property.name.c_str());
        switch (property.type)
        {
            case kPropertyColor:
                defaults.MarkAsColor(id);
                defaults.SetVector(id, property.value);
                break;
            case kPropertyVector: defaults.SetVector(id, property.value); break;
            case kPropertyFloat:
            case kPropertyRange: defaults.SetFloat(id, property.value[0]); break;
            case kPropertyTexture: defaults.AddTextureEntry(id, TexEnv(property.texture)); break;
            default: break;
        }
    }

    shader->subShaders.reserve(parsed.subShaders.size());
    for (const auto& parsedSubShader : parsed.subShaders)
        if (auto built = BuildSubShader(*parsedSubShader, lookup, errors, renderer))
            shader->subShaders.push_back(std::move(built));

    if (!shader->fallbackName.empty())
    {
        // Fallback subshaders go behind the shader's own because the list is in order of
        // preference. The copies share their passes with the fallback shader. A missing fallback
        // is only printed.
        RuntimeShader* fallback = lookup ? lookup(shader->fallbackName) : nullptr;
        if (!fallback)
            ConsolePrintf("Shader '%s': fallback shader '%s' not found\n", parsed.name.c_str(),
                shader->fallbackName.c_str());
        else
            for (const auto& subShader : fallback->subShaders)
                shader->subShaders.push_back(std::make_unique<SubShader>(*subShader));
    }

    // Dependencies are looked up just to report missing ones; the build goes on either way.
    for (const auto& [key, name] : shader->dependencies)
        if (!lookup || !lookup(name))
            ConsolePrintf("Shader '%s': dependency '%s' shader '%s' not found\n", parsed.name.c_str(), key.c_str(),
                name.c_str());
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    // Fallback subshaders are already in the list and are checked too, against this shader's
    // defaults.
    for (size_t i = shader->subShaders.size(); i-- > 0;)
        if (!shader->subShaders[i]->RemoveUnsupportedPasses(shader->defaults.get(), parsed.name))
            shader->subShaders.erase(shader->subShaders.begin() + long(i));
    // Done after the removal, so that dropped subshaders add nothing to the shader's state
    // properties.
    for (auto& subShader : shader->subShaders)
    {
        subShader->UpdateChannelMask(shader->defaults.get());
        for (Pass* pass : subShader->passes)
            pass->state.CollectStateProperties(*shader->defaults, shader->stateProperties);
    }
    shader->ChooseSubShader();
    return shader;
}

ShaderBuildResult CreateShaderFromText(const char* text, size_t length, const ShaderLookup& lookup,
    ShaderErrors& errors, int renderer)
{
    ShaderBuildResult result;
    // Must come before parsing: an error left from an earlier build would make the HasErrors test
    // below stop this one.
    errors.RemoveTransient();
    result.parsed = ParseShaderText(text, length, renderer, errors, &result.name);
    // Warnings do not stop the build. On errors the shader stays null, while the name and any
    // parsed tree are still returned.
    if (!result.parsed || errors.HasErrors())
        return result;
    result.shader = BuildRuntimeShader(*result.parsed, lookup, errors, renderer);
    if (result.shader->subShaders.empty())
    {
        // With Fallback Off the result is null without this warning.
        if (!result.parsed->fallbackOff)
            errors.Add("No subshaders can run on this graphics card", -1, true, false);
        result.shader.reset();
    }
    return result;
}
}
