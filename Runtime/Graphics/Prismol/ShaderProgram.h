// The compiled variants of one program slot of a pass (vertex, fragment ...):
// one SubProgram per keyword combination the shader was compiled for, and
// the choice of the variant that best fits the keywords enabled at a draw.
#pragma once

#include "Runtime/Graphics/Device/ProgramParameterSet.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/ThreadSharedObject.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class GpuProgram;

namespace Prismol
{
class ParserSubProgram;
class ShaderErrors;
struct PassChannels;

// Copies a parsed channel table into a device channel map (the low byte of
// each target's source, both masks) and recomputes its wiring flag.
void CopyChannelTable(const PassChannels& table, VertexChannelMap& map);

// One compiled variant: the device program (null when the device made
// none), its parameters and its vertex channel map.
class SubProgram
{
public:
    // Creates the device program from the parsed text on `renderer`, taking
    // over the parameters and channel map the device collected; the
    // device's creation messages go into `errors`. `usedNames` (may be null)
    // collects the property names the program reads.
    SubProgram(const ParserSubProgram& parsed, int renderer, ShaderErrors& errors, PropertyNamesSet* usedNames);
    // A variant around an existing device program (owned), for programs the
    // engine makes itself.
    explicit SubProgram(std::unique_ptr<GpuProgram> program);
    ~SubProgram();
    SubProgram(const SubProgram&) = delete;
    SubProgram& operator=(const SubProgram&) = delete;

    GpuProgram* GetGpuProgram() const { return m_GpuProgram.get(); }
    ProgramParameterSet& GetParams() { return m_Params; }
    // The parameters of the program's fog variant `fogIndex` (0-3; others
    // give variant 0). Variant 0 holds what creation collected; the others
    // start empty and are built by the device on first use.
    ProgramParameterSet& GetParamsForFog(int fogIndex);
    VertexChannelMap& GetChannelsForFog(int fogIndex);
    VertexChannelMap& GetChannels() { return m_Channels; }

private:
    enum { kFogVariantCount = 4 };

    std::unique_ptr<GpuProgram> m_GpuProgram;
    ProgramParameterSet m_Params;
    VertexChannelMap m_Channels;
    std::unique_ptr<ProgramParameterSet> m_FogParams[kFogVariantCount];
    VertexChannelMap m_FogChannels[kFogVariantCount];
};

class Program : public ThreadSharedObject
{
public:
    // `kind` is the slot (1 vertex, 2 fragment, 3 geometry, 4 hull, 5
    // domain); `renderer` the device's renderer code (4 keeps variants
    // without a supported device program).
    Program(int expectedCount, int kind, int renderer);

    // Ignores null. A variant whose device program is missing or refused is
    // destroyed and marks the program as having a rejected variant.
    void AddSubProgram(std::unique_ptr<SubProgram> subProgram, const ShaderKeywordSet& keywords);

    // There is something to run and no variant was rejected.
    bool IsSupported() const { return (m_HasSubPrograms || m_GpuProgramID != -1) && !m_HasUnsupported; }

    // The variant for `keywords` (cached per set); null when the program
    // has no variants.
    SubProgram* FindSubProgram(const ShaderKeywordSet& keywords);
    // The variant scoring highest: +1 per requested keyword it has, -16 per
    // keyword it has that was not requested; the first of equal scores.
    SubProgram* BestMatch(const ShaderKeywordSet& keywords) const;

    // Whether any variant was compiled for a shadow keyword (SHADOWS_DEPTH,
    // SHADOWS_SCREEN, SHADOWS_CUBE).
    void UpdateShadowFlag();
    bool UsesShadowKeywords() const { return m_UsesShadowKeywords; }
    // The vertex channels the variants read (after UpdateShadowFlag).
    uint32_t GetChannelMask();

    int GetKind() const { return m_Kind; }
    int GetGpuProgramID() const { return m_GpuProgramID; }
    void SetGpuProgramID(int id) { m_GpuProgramID = id; }
    size_t GetSubProgramCount() const { return m_SubPrograms.size(); }
    SubProgram& GetSubProgram(size_t index) { return *m_SubPrograms[index]; }
    const ShaderKeywordSet& GetKeywords(size_t index) const { return m_Keywords[index]; }
    // Keyword sets answered so far.
    size_t GetCacheSize() const { return m_Cache.size(); }

private:
    ~Program() override = default;

    std::vector<std::unique_ptr<SubProgram>> m_SubPrograms;
    std::vector<ShaderKeywordSet> m_Keywords;
    std::unordered_map<uint64_t, SubProgram*> m_Cache;
    int m_GpuProgramID = -1;
    int m_Kind;
    int m_Renderer;
    bool m_HasSubPrograms = false;
    bool m_HasUnsupported = false;
    bool m_UsesShadowKeywords = false;
};

// Builds the program of one slot from its parsed sub-programs: variants
// compiled for the native-shadow keyword are dropped unless the device has
// shadow samplers, texts the renderer cannot run are never built, and for
// each keyword set (in first-seen order) the variants that compiled are
// preferred over those that did not. `usedNames` as for SubProgram.
Program* BuildProgram(const std::vector<ParserSubProgram>& parsed, int slot, int gpuProgramID, int renderer,
    ShaderErrors& errors, PropertyNamesSet* usedNames);
}
