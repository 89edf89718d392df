// Program variants: the keyword best match and its cache, and building one
// program slot from parsed sub-programs through the real ES 2.0 device.
#include "Runtime/Graphics/Prismol/ShaderProgram.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Prismol;

namespace ShaderProgramTestsDetail
{
// Each index in the list becomes one enabled keyword; an empty list gives the empty set, which the
// tests use for "no keywords".
ShaderKeywordSet Keywords(const std::vector<int>& indices)
{
    ShaderKeywordSet set;
    for (int index : indices)
        set.Enable(index);
    return set;
}

// A program of placeholder variants with the given keyword sets (the
// any-renderer keeps variants without a device program).
struct VariantProgram
{
    // The program and the list of variants are initialised by their member initialisers before
    // this body runs, so variants can be added straight away, in the order of the given sets.
    explicit VariantProgram(const std::vector<ShaderKeywordSet>& sets)
    {
        for (const ShaderKeywordSet& set : sets)
        {
            auto sub = std::make_unique<SubProgram>(nullptr);
            // The address has to be noted before the move below, because the unique_ptr is null
            // afterwards.
            subs.push_back(sub.get());
            program->AddSubProgram(std::move(sub), set);
        }
    }
    // The program takes over the variants through AddSubProgram and is itself given back by
    // Release, so the pointers in subs must not be followed after this point.
    ~VariantProgram() { program->Release(); }
    // Turns the result of a lookup into the position of its keyword set in the constructor
    // argument. A null or foreign pointer gives -1, so a failed lookup shows up as a wrong index
    // instead of a crash.
    int IndexOf(SubProgram* sub) const
    {
        for (size_t i = 0; i < subs.size(); ++i)
            if (subs[i] == sub)
                return int(i);
        return -1;
    }
    Program* program = new Program(4, 1, kGfxRendererAny);
    // Not owned; entry i is the variant added for sets[i].
    std::vector<SubProgram*> subs;
};

// One text serves both stages, which are separated by the VERTEX and FRAGMENT defines. Its single
// attribute, _glesVertex, is what the channel check in KeepsRunnableVariantsPerKeywordSet relies
// on.
const char* const kColorProgram =
    "!!GLES\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "void main() { gl_Position = _glesVertex; }\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform lowp vec4 _Color;\n"
    "void main() { gl_FragColor = _Color; }\n"
    "#endif\n";

ParserSubProgram Parsed(const std::string& text, std::vector<std::string> keywords = {})
{
    ParserSubProgram sub;
    sub.programText = text;
    sub.SetKeywords(keywords);
    return sub;
}
}
using namespace ShaderProgramTestsDetail;

// The lists hold keyword indices; winner is the position in variants that the lookup must answer
// for the request.
struct MatchCase
{
    std::vector<std::vector<int>> variants;
    std::vector<int> request;
    int winner;
};

class ProgramBestMatch : public ::testing::TestWithParam<MatchCase>
{
};

// Shared keywords raise the score and surplus ones lower it. Request {20, 21, 22} shares two with
// {20, 21} but one with {20}, so index 1 wins; request {40} prefers {40} to {40, 20} although the
// latter comes first. On a tie, as with {20} and {21} for an empty request, the earlier variant
// stays the winner.
TEST_P(ProgramBestMatch, PicksTheHighestScoringFirstVariant)
{
    std::vector<ShaderKeywordSet> sets;
    for (const auto& variant : GetParam().variants)
        sets.push_back(Keywords(variant));
    VariantProgram v(sets);
    EXPECT_EQ(v.IndexOf(v.program->FindSubProgram(Keywords(GetParam().request))), GetParam().winner);
}

// Keyword indices A=20, B=21, C=22, D=40 (the high word).
INSTANTIATE_TEST_SUITE_P(Cases, ProgramBestMatch,
    ::testing::Values(MatchCase{{{20}, {20, 21}}, {20, 21, 22}, 1}, MatchCase{{{}, {20}}, {}, 0},
        MatchCase{{{20, 21}, {22}}, {20}, 0}, MatchCase{{{20}, {21}}, {}, 0}, MatchCase{{{20}, {40}}, {40}, 1},
        MatchCase{{{40, 20}, {40}}, {40}, 1}));

TEST(Program, CachesOneAnswerPerKeywordSetAndKnowsShadowVariants)
{
    const int shadows = GetKeywordIndex("SHADOWS_SCREEN");
    VariantProgram v({Keywords({}), Keywords({shadows})});
    EXPECT_EQ(v.program->FindSubProgram(Keywords({shadows})), v.subs[1]);
    // Repeating the same request must give the same variant and leave one cache entry, not two.
    EXPECT_EQ(v.program->FindSubProgram(Keywords({shadows})), v.subs[1]);
    EXPECT_EQ(v.program->GetCacheSize(), 1u);
    // The variant with SHADOWS_SCREEN was added in the constructor, so this update has it to find
    // before the flag is read.
    v.program->UpdateShadowFlag();
    EXPECT_TRUE(v.program->UsesShadowKeywords());
    EXPECT_TRUE(v.program->IsSupported());
}

TEST(Program, RefusedVariantsMakeItUnsupported)
{
    Program* program = new Program(1, 2, kGfxRendererOpenGLES20);
    // With no variants the program is unsupported and a lookup answers null, so callers have to be
    // ready for a null result.
    EXPECT_FALSE(program->IsSupported());
    EXPECT_EQ(program->FindSubProgram(Keywords({})), nullptr);
    // A variant without a device program is dropped when the program is for a concrete renderer:
    // the count stays 0. VariantProgram gets by with such placeholders because it uses the
    // any-renderer.
    program->AddSubProgram(std::make_unique<SubProgram>(nullptr), Keywords({}));
    EXPECT_EQ(program->GetSubProgramCount(), 0u);
    EXPECT_FALSE(program->IsSupported());
    program->Release();
}

class BuildProgramOnDevice : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so no test builds programs
    // on a device that did not come up.
    void SetUp() override { ASSERT_TRUE(m_Setup.ok()); }
    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
};

// Five parsed texts share three keyword sets. Each set yields at most one variant, and the sets
// keep the order in which they first appear in the list.
TEST_F(BuildProgramOnDevice, KeepsRunnableVariantsPerKeywordSet)
{
    ShaderErrors errors;
    std::vector<ParserSubProgram> parsed;
    parsed.push_back(Parsed("!!GLES3\n#version 300 es\n", {"LIGHTMAP_OFF"}));
    // Placed ahead of the working text with the same keywords, so that the failed compile has to
    // be passed over for the later one.
    parsed.push_back(Parsed("!!GLES\nthis does not compile", {"LIGHTMAP_ON"}));
    parsed.push_back(Parsed(kColorProgram, {"LIGHTMAP_ON"}));
    parsed.push_back(Parsed(kColorProgram, {"LIGHTMAP_OFF"}));
    parsed.push_back(Parsed(kColorProgram, {"SHADOWS_NATIVE"}));
    PropertyNamesSet used;
    Program* program = BuildProgram(parsed, 1, -1, kGfxRendererOpenGLES20, errors, &used);
    // The compiled LIGHTMAP_ON variant is preferred over the broken one;
    // the ES 3 text is no candidate here but its keyword set still came
    // first; native-shadow variants need shadow samplers.
    const size_t expected = GetGraphicsCaps().hasShadowSamplers ? 3u : 2u;
    // An assertion that stops the test, since the lines below index variants 0 and 1.
    ASSERT_EQ(program->GetSubProgramCount(), expected);
    EXPECT_EQ(program->GetKeywords(0).GetMask(), Keywords({GetKeywordIndex("LIGHTMAP_OFF")}).GetMask());
    EXPECT_EQ(program->GetKeywords(1).GetMask(), Keywords({GetKeywordIndex("LIGHTMAP_ON")}).GetMask());
    EXPECT_TRUE(program->IsSupported());
    EXPECT_EQ(program->GetSubProgram(0).GetChannels().GetSourceForTarget(1), kShaderChannelVertex);
    program->Release();
}

// The variant without keywords compiles, yet one keyword set with no working text is enough to
// make the whole program unsupported. In the test above the broken text did no harm because a
// second one had the same keywords.
TEST_F(BuildProgramOnDevice, AKeywordSetWithoutAWorkingVariantIsRefused)
{
    ShaderErrors errors;
    std::vector<ParserSubProgram> parsed;
    parsed.push_back(Parsed(kColorProgram));
    parsed.push_back(Parsed("!!GLES\nthis does not compile", {"LIGHTMAP_ON"}));
    Program* program = BuildProgram(parsed, 1, -1, kGfxRendererOpenGLES20, errors, nullptr);
    EXPECT_FALSE(program->IsSupported());
    program->Release();
}

TEST_F(BuildProgramOnDevice, ParametersConstantBuffersAndTextureLimit)
{
    ShaderErrors errors;
    std::vector<ParserSubProgram> parsed;
    parsed.push_back(Parsed(kColorProgram));
    parsed[0].AddConstantBuffer("cb", 20);
    // Two bindings for the same buffer leave a single entry, and the later one wins: bindIndex
    // ends as 3, not 1.
    parsed[0].AddConstantBufferBinding("cb", 1);
    parsed[0].AddConstantBufferBinding("cb", 3);
    parsed[0].AddValueParam(kValueFloat, 0, 4, "_InBuffer");
    parsed[0].AddTextureParam(0, "_MainTex", 2, 0);
    Program* program = BuildProgram(parsed, 1, -1, kGfxRendererOpenGLES20, errors, nullptr);
    ASSERT_EQ(program->GetSubProgramCount(), 1u);
    // The reference leads into the program's own sub-program, so it may be used only until
    // Release.
    const auto& buffers = program->GetSubProgram(0).GetParams().GetConstantBuffers();
    ASSERT_EQ(buffers.size(), 1u);
    // The declared 20 bytes come back as 32, so the reported size is the padded one.
    EXPECT_EQ(buffers[0].size, 32);
    EXPECT_EQ(buffers[0].bindIndex, 3);
    program->Release();

    // More samplers than the device has units: the variant is refused.
    std::vector<ParserSubProgram> crowded;
    crowded.push_back(Parsed(kColorProgram));
    const int units = std::max(GetGraphicsCaps().maxTexUnits, GetGraphicsCaps().maxTexImageUnits);
    // The bound is inclusive to get one sampler too many: limits of 8 and 16 would give 17
    // parameters. The text itself is the one that compiles elsewhere, so the refusal comes from
    // the parameters.
    for (int i = 0; i <= units; ++i)
        crowded[0].AddTextureParam(i, "_T" + std::to_string(i), 2, i);
    Program* refused = BuildProgram(crowded, 1, -1, kGfxRendererOpenGLES20, errors, nullptr);
    EXPECT_FALSE(refused->IsSupported());
    refused->Release();
}
