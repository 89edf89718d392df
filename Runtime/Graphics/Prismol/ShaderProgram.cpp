// Program variants: creation through the device, the keyword best match and
// the building of one program slot from its parsed sub-programs.
#include "Runtime/Graphics/Prismol/ShaderProgram.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"

#include <bit>
#include <climits>
#include <map>

namespace Prismol
{
// Builds the variants of one program slot and finds the one that suits a keyword set. BuildProgram
// turns usable parsed sub-programs into SubPrograms, groups them by keyword mask, prefers those
// the device can run and adds them to a Program. FindSubProgram later picks a variant through
// BestMatch and remembers the answer for each mask. Add all variants before the first
// FindSubProgram, because AddSubProgram leaves remembered answers in place.
void CopyChannelTable(const PassChannels& table, VertexChannelMap& map)
{
    // Only the low byte is kept; a source of -1 becomes 255 and then -1 again as int8_t.
    for (int target = 0; target < PassChannels::kTargetCount; ++target)
        map.channels[target] = int8_t(table.sources[target] & 0xFF);
    map.targetMap = table.targetMask;
    map.sourceMap = table.sourceMask;
    map.RecomputeDirectlyWired();
}

SubProgram::SubProgram(const ParserSubProgram& parsed, int renderer, ShaderErrors& errors,
    PropertyNamesSet* usedNames)
{
    GpuProgramCreateResult result;
    result.usedNames = usedNames;
    m_GpuProgram.reset(CreateGpuProgram(renderer, parsed.programText, result));
    // The result may lack parameters or channels; what it lacks keeps its default, and
    // BuildSubProgram fills in from the parsed text.
    if (result.HasParams())
        m_Params = result.GetParams();
    if (result.HasChannels())
        m_Channels = result.GetChannels();
    if (result.HasErrors())
        for (const std::string& message : result.GetErrors())
            errors.Add(message, 0, false, false);
}

SubProgram::SubProgram(std::unique_ptr<GpuProgram> program) : m_GpuProgram(std::move(program))
{
}

// Index 0 and indices out of range share the base parameters. Others get their own set on first
// request: the parameters start empty, while the channels are copied from the base as they are at
// that moment.
ProgramParameterSet& SubProgram::GetParamsForFog(int fogIndex)
{
    if (fogIndex <= 0 || fogIndex >= kFogVariantCount)
        return m_Params;
    if (!m_FogParams[fogIndex])
    {
        m_FogParams[fogIndex] = std::make_unique<ProgramParameterSet>();
        m_FogChannels[fogIndex] = m_Channels;
    }
    return *m_FogParams[fogIndex];
}

VertexChannelMap& SubProgram::GetChannelsForFog(int fogIndex)
{
    if (fogIndex <= 0 || fogIndex >= kFogVariantCount)
        return m_Channels;
    // Called for its side effect: it makes sure the channel copy for this index exists.
    GetParamsForFog(fogIndex);
    return m_FogChannels[fogIndex];
}

SubProgram::~SubProgram()
{
    // The device destroys the program, so ownership is released to it. Without a device the
    // unique_ptr deletes the program itself.
    if (GfxDeviceBase* device = GetGfxDeviceBase(); device && m_GpuProgram)
        device->DestroyGpuProgram(m_GpuProgram.release());
}

Program::Program(int expectedCount, int kind, int renderer) : m_Kind(kind), m_Renderer(renderer)
{
    m_SubPrograms.reserve(size_t(expectedCount > 0 ? expectedCount : 0));
    m_Keywords.reserve(m_SubPrograms.capacity());
}

// m_SubPrograms and m_Keywords are parallel arrays, so both grow together or not at all. A refused
// variant is destroyed on return and leaves only the flag; kGfxRendererAny keeps every non-null
// variant.
void Program::AddSubProgram(std::unique_ptr<SubProgram> subProgram, const ShaderKeywordSet& keywords)
{
    if (!subProgram)
        return;
    m_HasSubPrograms = true;
    const GpuProgram* gpu = subProgram->GetGpuProgram();
    if ((gpu && gpu->IsSupported()) || m_Renderer == kGfxRendererAny)
    {
        m_SubPrograms.push_back(std::move(subProgram));
        m_Keywords.push_back(keywords);
    }
    else
        m_HasUnsupported = true;
}

SubProgram* Program::BestMatch(const ShaderKeywordSet& keywords) const
{
    SubProgram* best = nullptr;
    int bestScore = INT_MIN;
    const uint64_t requested = keywords.GetMask();
    for (size_t i = 0; i < m_SubPrograms.size(); ++i)
    {
        const uint64_t has = m_Keywords[i].GetMask();
        // Each requested keyword the variant has gains 1, each unrequested one costs 16. For a
        // request of A and B, a variant with A and B scores 2, one with A scores 1, one without
        // keywords 0, and one with A and C -15.
        const int score = std::popcount(has & requested) - 16 * std::popcount(has & ~requested);
        // Ties keep the variant added first, and null comes back only when there are no variants.
        if (!best || score > bestScore)
        {
            best = m_SubPrograms[i].get();
            bestScore = score;
        }
    }
    return best;
}

SubProgram* Program::FindSubProgram(const ShaderKeywordSet& keywords)
{
    if (m_GpuProgramID == -1 && m_SubPrograms.empty())
        return nullptr;
    auto found = m_Cache.find(keywords.GetMask());
    // A null match is remembered too, so the search runs once per mask.
    if (found != m_Cache.end())
        return found->second;
    SubProgram* match = BestMatch(keywords);
    m_Cache.emplace(keywords.GetMask(), match);
    return match;
}

void Program::UpdateShadowFlag()
{
    static const int kShadowKeywords[] = {
        GetKeywordIndex("SHADOWS_DEPTH"), GetKeywordIndex("SHADOWS_SCREEN"), GetKeywordIndex("SHADOWS_CUBE")};
    m_UsesShadowKeywords = false;
    for (const ShaderKeywordSet& set : m_Keywords)
        for (int index : kShadowKeywords)
            if (set.IsEnabled(index))
                m_UsesShadowKeywords = true;
}

// Joins the source channels of all variants, since any of them may be chosen later. Also refreshes
// the shadow keyword flag.
uint32_t Program::GetChannelMask()
{
    UpdateShadowFlag();
    uint32_t mask = 0;
    for (const auto& subProgram : m_SubPrograms)
        mask |= subProgram->GetChannels().sourceMap;
    return mask;
}

namespace
{
// The device-independent part of a variant: channels, parameters and
// constant buffers from the parsed lines, and the texture-unit limit.
std::unique_ptr<SubProgram> BuildSubProgram(const ParserSubProgram& parsed, int renderer, ShaderErrors& errors,
    PropertyNamesSet* usedNames)
{
    auto subProgram = std::make_unique<SubProgram>(parsed, renderer, errors, usedNames);
    VertexChannelMap& channels = subProgram->GetChannels();
    // Channels reported by the device's program come first, then the parsed table; if both are
    // empty, the vertex position alone is bound.
    if (channels.targetMap == 0)
        CopyChannelTable(parsed.channels, channels);
    if (channels.targetMap == 0)
        channels.Bind(kShaderChannelVertex, kVertexCompVertex);

    ProgramParameterSet& params = subProgram->GetParams();
    auto addValues = [&](const std::vector<ParserSubProgram::ValueParam>& values,
                         const std::vector<ParserSubProgram::MatrixParam>& matrices, int constantBuffer) {
        for (const auto& value : values)
            params.AddVectorParam(value.index, value.kind, value.rowCount, value.name.c_str(), constantBuffer,
                usedNames);
        for (const auto& matrix : matrices)
            params.AddMatrixParam(matrix.index, matrix.name.c_str(), matrix.rowCount, 4, constantBuffer, usedNames);
    };
    // A buffer index of -1 marks parameters that lie outside any constant buffer.
    addValues(parsed.valueParams, parsed.matrixParams, -1);
    for (const auto& buffer : parsed.constantBuffers)
    {
        // Stays -1 when no binding names the buffer; if several do, the last one counts.
        int bindIndex = -1;
        for (const auto& binding : parsed.constantBufferBindings)
            if (binding.name == buffer.name)
                bindIndex = binding.index;
        // Sizes are parsed as non-negative ints; the rounding saturates.
        const int64_t rounded = (int64_t(buffer.size) + 15) / 16 * 16;
        // Sizes go up to a multiple of 16: 20 becomes 32, and 32 stays. The 64-bit sum cannot
        // overflow, and the cap is 2147483632, the largest multiple of 16 an int holds.
        const int size = rounded > INT_MAX ? (INT_MAX & ~15) : int(rounded);
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->CreateConstantBuffer(buffer.name.c_str(), size);
        // The buffer is added before its values, because they refer to it by the index returned
        // here.
        const int index = params.AddConstantBuffer(buffer.name.c_str(), size, bindIndex);
        addValues(buffer.values, buffer.matrices, index);
    }
    params.PrepareIfNeeded();
    for (const auto& texture : parsed.textureParams)
        params.AddTextureParam(texture.index, texture.samplerUnit, texture.name.c_str(), texture.dimension,
            usedNames);
    for (const auto& buffer : parsed.bufferParams)
        params.AddBufferParam(buffer.index, buffer.name.c_str(), usedNames);
    return subProgram;
}

bool TooManyTextures(SubProgram& subProgram)
{
    const int units = GetGraphicsCaps().maxTexImageUnits > GetGraphicsCaps().maxTexUnits
        ? GetGraphicsCaps().maxTexImageUnits
        : GetGraphicsCaps().maxTexUnits;
    // Both the count and the unit numbers matter: with 8 units, a single texture on unit 8 is
    // already too many.
    if (subProgram.GetParams().GetTextureCount() > units)
        return true;
    // A sampler unit past the device's units would bind nothing sensible.
    for (const TextureParameter& texture : subProgram.GetParams().GetTextureParams())
        if (texture.samplerUnit >= units || texture.location >= units)
            return true;
    return false;
}
}

Program* BuildProgram(const std::vector<ParserSubProgram>& parsed, int slot, int gpuProgramID, int renderer,
    ShaderErrors& errors, PropertyNamesSet* usedNames)
{
    static const int nativeShadowBit = GetKeywordIndex("SHADOWS_NATIVE");
    std::map<uint64_t, int> maskIndex;
    std::vector<uint64_t> masks;
    std::vector<std::vector<std::unique_ptr<SubProgram>>> valid, invalid;
    for (const ParserSubProgram& sub : parsed)
    {
        const uint64_t mask = sub.keywords.GetMask();
        // The index is the mask's position in masks, valid and invalid, which grow together, so
        // keyword sets keep the order in which the text first names them.
        auto [entry, added] = maskIndex.emplace(mask, int(masks.size()));
        if (added)
        {
            masks.push_back(mask);
            valid.emplace_back();
            invalid.emplace_back();
        }
        // Variants with SHADOWS_NATIVE need a device with shadow samplers, unless the renderer is
        // kGfxRendererAny.
        const bool shadowOK = renderer == kGfxRendererAny || GetGraphicsCaps().hasShadowSamplers ||
            !sub.keywords.IsEnabled(nativeShadowBit);
        if (!shadowOK || !IsGpuProgramTextUsable(renderer, sub.programText))
            continue;
        auto built = BuildSubProgram(sub, renderer, errors, usedNames);
        const bool tooManyTextures = built->GetGpuProgram() && TooManyTextures(*built);
        const bool works = built->GetGpuProgram() && built->GetGpuProgram()->IsSupported() && !tooManyTextures;
        (works ? valid : invalid)[entry->second].push_back(std::move(built));
    }
    size_t count = 0;
    // Refused variants count only for a keyword set with no working one: 1 valid and 2 invalid
    // count 1, 0 valid and 2 invalid count 2. Passing them on lets the Program record that
    // something was unsupported.
    for (size_t i = 0; i < masks.size(); ++i)
        count += valid[i].empty() ? invalid[i].size() : valid[i].size();
    auto* program = new Program(int(count), slot, renderer);
    program->SetGpuProgramID(gpuProgramID);
    for (size_t i = 0; i < masks.size(); ++i)
    {
        ShaderKeywordSet keywords;
        keywords.SetMask(masks[i]);
        for (auto& sub : valid[i].empty() ? invalid[i] : valid[i])
        {
            // A variant with too many textures counts as refused.
            if (sub->GetGpuProgram() && TooManyTextures(*sub))
            {
                // The device itself may support such a program, so AddSubProgram would accept it.
                // An empty SubProgram takes its place and is refused, except under
                // kGfxRendererAny.
                program->AddSubProgram(std::make_unique<SubProgram>(nullptr), keywords);
                continue;
            }
            program->AddSubProgram(std::move(sub), keywords);
        }
    }
    return program;
}
}
