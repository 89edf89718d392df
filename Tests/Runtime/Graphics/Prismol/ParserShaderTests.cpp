// The parsed shader tree and the operations the parser's actions call on
// it: channel bindings, sub-program parameters, property records, combiner
// codes, and the error set they report into.
#include "Runtime/Graphics/Prismol/ParserShader.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"

#include <gtest/gtest.h>

#include <string>

using namespace Prismol;

namespace ParserShaderTestsDetail
{
// Keeps the set's own order, so the comparisons below check sorting as well as content. Details
// are left out.
std::vector<std::string> Messages(const ShaderErrors& errors)
{
    std::vector<std::string> out;
    for (const ShaderError& error : errors.GetErrors())
        out.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
    return out;
}
}
using ParserShaderTestsDetail::Messages;

TEST(PassChannels, BindChannelsChecksEachPair)
{
    ShaderErrors errors;
    PassChannels table;
    // Arguments are table, source, target, then whether the pair is checked. sources is indexed by
    // target and holds the source; the two masks note used targets and sources as bits.
    AddChannelBinding(table, 1, 3, true, errors);
    EXPECT_EQ(table.sources[3], 1);
    // 1 to 1 is refused while 2 to 2 passes, so equal numbers alone are not the fault. The refused
    // pair leaves no trace: bit 1 of sourceMask comes from the first call.
    AddChannelBinding(table, 1, 1, true, errors);
    EXPECT_EQ(table.sources[1], -1);
    AddChannelBinding(table, 5, 7, true, errors);
    AddChannelBinding(table, 2, 2, true, errors);
    EXPECT_EQ(table.targetMask, (1u << 3) | (1u << 7) | (1u << 2));
    EXPECT_EQ(table.sourceMask, (1u << 1) | (1u << 5) | (1u << 2));
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"Invalid channel binding (1 to 1)@0e"}));
}

TEST(PassChannels, TargetZeroMarksOnlyTheSource)
{
    ShaderErrors errors;
    PassChannels table;
    AddChannelBinding(table, 4, 0, true, errors);
    for (int32_t source : table.sources)
        EXPECT_EQ(source, -1);
    EXPECT_EQ(table.targetMask, 0u);
    // Target 0 fills no entry in sources, yet the source is noted as used and no error is raised.
    EXPECT_EQ(table.sourceMask, 1u << 4);
    EXPECT_TRUE(errors.IsEmpty());
}

TEST(PassChannels, UnknownSourceIsNeverBound)
{
    // An unknown channel name gives source -1; attribute targets take any
    // channel, but -1 is none.
    ShaderErrors errors;
    PassChannels table;
    AddChannelBinding(table, -1, 13, true, errors);
    AddChannelBinding(table, -1, 0, true, errors);
    // With checking off the pair is dropped without a message. The same holds for the out-of-range
    // target 40 that follows.
    AddChannelBinding(table, -1, 14, false, errors);
    AddChannelBinding(table, 2, 40, false, errors);
    EXPECT_EQ(table.sourceMask, 0u);
    EXPECT_EQ(table.targetMask, 0u);
    // The entry for target 0 stands before the one for 13 although it was added later: entries on
    // one line are ordered by their text.
    EXPECT_EQ(Messages(errors),
        (std::vector<std::string>{"Invalid channel binding (-1 to 0)@0e", "Invalid channel binding (-1 to 13)@0e"}));

    AddChannelBinding(table, 3, 6, false, errors);
    EXPECT_EQ(table.sources[6], 3) << "sub-program bindings are not checked by kind";
}

TEST(PassChannels, MergeCopiesBoundTargets)
{
    ShaderErrors errors;
    PassChannels src, dst;
    AddChannelBinding(dst, 0, 1, true, errors);
    AddChannelBinding(src, 3, 5, true, errors);
    AddChannelBinding(src, 1, 3, true, errors);
    // A target that src leaves unbound keeps what dst had, as target 1 does here; both masks
    // become unions.
    MergeChannelBindings(dst, src);
    EXPECT_EQ(dst.sources[1], 0);
    EXPECT_EQ(dst.sources[5], 3);
    EXPECT_EQ(dst.sources[3], 1);
    EXPECT_EQ(dst.targetMask, (1u << 1) | (1u << 5) | (1u << 3));
    EXPECT_EQ(dst.sourceMask, (1u << 0) | (1u << 3) | (1u << 1));
}

TEST(ParserSubProgram, ParametersAfterAConstantBufferBelongToIt)
{
    ParserSubProgram program;
    program.AddValueParam(kValueFloat, 0, 4, "_Global");
    program.AddConstantBuffer("PerDraw", 64);
    // From AddConstantBuffer on, values and matrices go to that buffer and not to the program, so
    // the order of calls carries meaning. Textures and buffer bindings stay with the program.
    program.AddValueParam(kValueInt, 1, 1, "_InBuffer");
    program.AddMatrixParam(2, "_Matrix", 4);
    program.AddTextureParam(0, "_MainTex", 2, 0);
    program.AddConstantBufferBinding("PerDraw", 1);
    ASSERT_EQ(program.valueParams.size(), 1u);
    EXPECT_TRUE(program.matrixParams.empty());
    ASSERT_EQ(program.constantBuffers.size(), 1u);
    EXPECT_EQ(program.constantBuffers[0].values[0].name, "_InBuffer");
    EXPECT_EQ(program.constantBuffers[0].values[0].kind, kValueInt);
    EXPECT_EQ(program.constantBuffers[0].matrices[0].rowCount, 4);
    EXPECT_EQ(program.textureParams[0].name, "_MainTex");
    EXPECT_EQ(program.constantBufferBindings[0].index, 1);
}

TEST(ParserSubProgram, KeywordsPastTheRegistryLimitSetNoBit)
{
    // Asks for 45 new names so that a registry of 64 entries has no room left for NOT_REGISTERED.
    // It is then skipped, and the two known keywords still set bits 13 and 0. The registry is
    // shared by the process, so it stays full for tests that run later.
    for (int i = 19; i < 64; ++i)
        GetKeywordIndex(std::string("FILL").append(std::to_string(i)));
    ParserSubProgram program;
    program.SetKeywords({"LIGHTMAP_ON", "NOT_REGISTERED", "SPOT"});
    EXPECT_EQ(program.keywords.GetMask(), (uint64_t(1) << 13) | 1u);
}

TEST(ParserShader, AttributesBecomeFlagsIgnoringCase)
{
    ParserShader shader;
    // Names that are known become flags and leave the list; Toggle(X) is not one and stays as
    // text.
    const ParserProperty& property =
        shader.AddFloatProperty("_F", "F", {"hideininspector", "Toggle(X)", "PerRendererData"}, 0.5f);
    EXPECT_EQ(property.flags, kPropertyHideInInspector | kPropertyPerRendererData);
    EXPECT_EQ(property.attributes, (std::vector<std::string>{"Toggle(X)"}));
    EXPECT_EQ(property.value[0], 0.5f);
    EXPECT_EQ(property.type, kPropertyFloat);

    shader.AddRangeProperty("_R", "R", {}, 0.7f, 0.01f, 1.0f);
    EXPECT_EQ(shader.properties.back().value[2], 1.0f);
    const float color[4] = {1, 0.5f, 0.5f, 1};
    shader.AddColorProperty("_C", "C", {}, color);
    EXPECT_EQ(shader.properties.back().type, kPropertyColor);
    ParserTextureOptions options;
    options.defaultTexture = "white";
    options.dimension = 4;
    options.texGenMode = 4;
    shader.AddTextureProperty("_Cube", "Cube", {}, options);
    EXPECT_EQ(shader.properties.back().texture.dimension, 4);
    EXPECT_EQ(shader.properties.size(), 4u);
}

TEST(ParserShader, TextureOptionsDefaultToAnyAndMakeTheBinding)
{
    ParserTextureOptions options;
    EXPECT_EQ(options.dimension, 5);
    EXPECT_EQ(options.texGenMode, 0);
    options.defaultTexture = "white";
    options.matrixName = "_Rot";
    options.dimension = 2;
    TexEnv env(options);
    EXPECT_EQ(env.GetExpectedDimension(), 2);
    EXPECT_EQ(env.GetDefaultTextureName(), FastPropertyName::Intern("white"));
    EXPECT_EQ(env.GetMatrixProperty(), FastPropertyName::Intern("_Rot"));
    // A matrix name is enough to make the binding non-identity; texGenMode is still 0 here.
    EXPECT_FALSE(env.IsIdentity());
}

TEST(ParserShader, CombinerCodesPackScaleSourcesAndOperation)
{
    using namespace CombinerPacking;
    // Combine Texture * Primary, Texture
    const uint32_t color = Pack(1, 1, kMultiply, 3);
    // From the top byte down: scale 1, first source 1 (texture), multiply, second source 3
    // (primary).
    EXPECT_EQ(color, 0x01010103u);
    EXPECT_EQ(AsAlphaCombiner(Pack(1, 1, kReplace, 0)), uint32_t(kDefaultAlphaCombiner));
    // Combine Texture * Previous + Constant Double: a in 16-23, b in the
    // operation's low nibble, c in 0-7.
    EXPECT_EQ(Pack(2, 1, kMultiplyAdd | 0, 2), 0x0201A002u);
    // Combine One - Texture Lerp (Previous) Primary Quad
    EXPECT_EQ(Pack(4, 1 | kSourceOneMinusBit, kLerp | 0, 3), 0x04098003u);
    ParserTextureStage stage;
    // A fresh stage shows the texture unchanged: scale 1, texture, replace. The -1 values below
    // mean that no property is named.
    EXPECT_EQ(stage.colorCombiner, 0x01010000u);
    EXPECT_EQ(stage.constantColor.r.property, -1);
    EXPECT_EQ(stage.matrix, -1);
}

TEST(ParserShader, TreeOwnsPassesOfEveryKindAndPassesCopyTheirState)
{
    ParserShader shader;
    shader.subShaders.push_back(std::make_unique<ParserSubShader>());
    ParserSubShader& sub = *shader.subShaders.back();

    ParserState state;
    state.name = "BASE";
    state.lod = 200;
    state.tags[ShaderTag::Intern("LightMode")] = ShaderTag::Intern("Always");
    state.zTest = FloatRef{0.0f, FastPropertyName::Intern("_ZTest")};
    auto pass = std::make_unique<ParserPass>(state);
    state.lod = 300;
    state.tags.clear();
    // The caller goes on changing its state after a pass is built, so the pass must own a copy:
    // lod 300 and the cleared tags do not reach it.
    EXPECT_EQ(pass->state.lod, 200) << "a copy, not a reference";
    EXPECT_EQ(pass->state.tags.size(), 1u);
    EXPECT_EQ(pass->state.zTest.property, FastPropertyName::Intern("_ZTest"));
    pass->programs[1] = std::make_unique<ParserProgramList>();
    pass->programs[1]->emplace_back();
    pass->programs[1]->back().programText = "!!GLES";
    pass->stages.emplace_back();
    sub.passes.push_back(std::move(pass));

    auto grab = std::make_unique<ParserGrabPass>();
    grab->SetName("grab_Pass1");
    // SetName upper-cases the letters and leaves the digit and underscore. textureName is a
    // separate field and stays empty.
    EXPECT_EQ(grab->name, "GRAB_PASS1");
    EXPECT_TRUE(grab->textureName.empty());
    sub.passes.push_back(std::move(grab));
    sub.passes.push_back(std::make_unique<ParserUsePass>("Other/BASE"));
    EXPECT_EQ(sub.passes[0]->GetKind(), kParserPassNormal);
    EXPECT_EQ(sub.passes[1]->GetKind(), kParserPassGrab);
    // The cast is unchecked and relies on the pass's kind: passes stand in the order they were
    // added, normal, grab, use.
    EXPECT_EQ(static_cast<ParserUsePass&>(*sub.passes[2]).reference, "Other/BASE");
    // A slot with no program stays null, so readers must test it before use.
    EXPECT_EQ(static_cast<ParserPass&>(*sub.passes[0]).programs[2], nullptr);
}

TEST(ShaderErrors, OrderedErrorsFirstWithoutDuplicates)
{
    ShaderErrors errors;
    // Arguments after the line are the warning flag and whether the entry outlives
    // RemoveTransient.
    errors.Add("careful", 3, true, false);
    errors.Add("Parse error: syntax error", 7, false, false, "unexpected Identifier 'Foo'");
    // Message and line equal those of the entry before; a different detail does not make it a new
    // entry.
    errors.Add("Parse error: syntax error", 7, false, false, "another detail");
    errors.Add("kept", 1, false, true);
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"kept@1e", "Parse error: syntax error@7e", "careful@3w"}));
    EXPECT_TRUE(errors.HasErrors());
    errors.RemoveTransient();
    EXPECT_EQ(Messages(errors), (std::vector<std::string>{"kept@1e"}));
    ShaderErrors warnings;
    warnings.Add("only a warning", 0, true, false);
    EXPECT_FALSE(warnings.HasErrors());
}
