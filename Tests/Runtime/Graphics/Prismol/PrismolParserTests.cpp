// The shader-language parser over whole shader texts: the parsed shape of
// accepted texts, the state each command leaves, sub-program filtering and
// parameter lines, and a table of refused texts with line and message.
#include "Runtime/Graphics/Prismol/PrismolParser.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PrismolScanner.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Prismol;

namespace PrismolParserTestsDetail
{
constexpr int kRendererGLES2 = 8;
constexpr int kRendererGLES3 = 11;

std::vector<std::string> ErrorLines(const ShaderErrors& errors)
{
    std::vector<std::string> out;
    for (const ShaderError& error : errors.GetErrors())
        out.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
    return out;
}

// The first entry with its details, for failure messages.
std::string FirstError(const ShaderErrors& errors)
{
    if (errors.IsEmpty())
        return "(no errors)";
    const ShaderError& error = *errors.GetErrors().begin();
    return error.message + "@" + std::to_string(error.line) + ": " + error.details;
}

// A tree can come back together with errors: a bad binding or parameter number is reported but
// does not stop the parse. Tests therefore check the pointer and the error set separately.
std::unique_ptr<ParserShader> Parse(const std::string& text, ShaderErrors& errors, int renderer = kRendererGLES2)
{
    return ParseShaderText(text.data(), text.size(), renderer, errors);
}

// The tree's outline: subshaders as S(lod,tags)[...], passes as P(stages,
// program slots) or U"ref" or G"name","texture".
std::string Outline(const ParserShader& shader)
{
    std::string out;
    for (const auto& subShader : shader.subShaders)
    {
        out += "S(" + std::to_string(subShader->lod) + "," + std::to_string(subShader->tags.size()) + ")[";
        for (const auto& base : subShader->passes)
        {
            if (base->GetKind() == kParserPassUse)
                out += "U\"" + static_cast<const ParserUsePass&>(*base).reference + "\"";
            else if (base->GetKind() == kParserPassGrab)
            {
                const auto& grab = static_cast<const ParserGrabPass&>(*base);
                out += "G\"" + grab.name + "\",\"" + grab.textureName + "\"";
            }
            else
            {
                const auto& pass = static_cast<const ParserPass&>(*base);
                out += "P(" + std::to_string(pass.stages.size()) + ",";
                // Slots count from 1 and empty ones are left out. Entries have no separator:
                // "1:22:0" reads as slot 1 with 2 sub-programs, then slot 2 with 0.
                for (int slot = 1; slot < ParserPass::kProgramSlotCount; ++slot)
                    if (pass.programs[slot])
                        out += std::to_string(slot) + ":" + std::to_string(pass.programs[slot]->size());
                out += ")";
            }
        }
        out += "]";
    }
    return out;
}

// at() throws when there is no subshader or pass, which fails the test instead of reading past the
// list. The first pass must be a normal one, because the cast is not checked.
const ParserPass& FirstPass(const ParserShader& shader)
{
    return static_cast<const ParserPass&>(*shader.subShaders.at(0)->passes.at(0));
}

std::string Wrap(const std::string& passBody)
{
    return "Shader \"T\" { SubShader { Pass { " + passBody + " } } }";
}

int Tag(const char* text)
{
    return ShaderTag::Intern(text);
}
}
using namespace PrismolParserTestsDetail;

struct AcceptedText
{
    const char* text;
    const char* outline;
};

class PrismolParserAccepts : public ::testing::TestWithParam<AcceptedText>
{
};

TEST_P(PrismolParserAccepts, ParsesToItsOutline)
{
    ShaderErrors errors;
    auto shader = Parse(GetParam().text, errors);
    ASSERT_TRUE(shader) << GetParam().text << "\n" << FirstError(errors);
    EXPECT_EQ(Outline(*shader), GetParam().outline);
    EXPECT_TRUE(errors.IsEmpty());
}

// The first SubShader in the nested Category text gets LOD 100 and one tag from the blocks around
// it, the second replaces the LOD with 7 and has no tag, and the last stands outside and keeps 0.
// In the Program text the d3d9 block is dropped for the default renderer, leaving two sub-programs
// in slot 1, while the empty "fp" program still fills slot 2 with a list of 0. Keywords match
// without regard to case, and the grab pass name is upper-cased.
INSTANTIATE_TEST_SUITE_P(Texts, PrismolParserAccepts,
    ::testing::Values(AcceptedText{"Shader \"A\" {SubShader{Pass{}}}", "S(0,0)[P(0,)]"},
        AcceptedText{"Shader \"A\" {}", ""},
        AcceptedText{"\xEF\xBB\xBFShader \"A\" { SubShader { Pass { } } }", "S(0,0)[P(0,)]"},
        AcceptedText{"shader \"A\" { subshader { LOD 200 Tags { \"Queue\" = \"Transparent\" } pass { } "
                     "usepass \"Other/BASE\" grabpass { Name \"grab\" \"_Grab\" } } }",
            "S(200,1)[P(0,)U\"Other/BASE\"G\"GRAB\",\"_Grab\"]"},
        AcceptedText{"Shader \"A\" { Category { LOD 100 Category { Tags { RenderType = Opaque } "
                     "SubShader { Pass { } } } SubShader { LOD 7 Pass { } } } SubShader { Pass { } } }",
            "S(100,1)[P(0,)]S(7,0)[P(0,)]S(0,0)[P(0,)]"},
        AcceptedText{"Shader \"A\" { SubShader { Pass { SetTexture [_MainTex] { combine texture * primary } "
                     "SetTexture [_Detail] } } }",
            "S(0,0)[P(2,)]"},
        AcceptedText{"Shader \"A\" { SubShader { Pass { Program \"vp\" { SubProgram \"gles \" { \"!!GLES\" } "
                     "SubProgram \"d3d9 \" { \"vs_2_0\" Bind \"vertex\" Vertex } SubProgram { \"any\" } } "
                     "Program \"fp\" { } } } }",
            "S(0,0)[P(0,1:22:0)]"},
        AcceptedText{"Shader \"A\" { Fallback \"Diffuse\", 1 Dependency \"Base\" = \"Diffuse\" "
                     "CustomEditor \"Ed\" }",
            ""}));

TEST(PrismolParser, StoresNameFallbackDependenciesAndEditor)
{
    ShaderErrors errors;
    auto shader = Parse("Shader \"My/Shader\" { Fallback \"Diffuse\", 1 Dependency \"Base\" = \"Other\" "
                        "CustomEditor \"Ed\" }",
        errors);
    ASSERT_TRUE(shader);
    EXPECT_EQ(shader->name, "My/Shader");
    EXPECT_EQ(shader->fallback, "Diffuse");
    EXPECT_FALSE(shader->fallbackOff);
    ASSERT_EQ(shader->dependencies.size(), 1u);
    EXPECT_EQ(shader->dependencies[0], (std::pair<std::string, std::string>("Base", "Other")));
    EXPECT_EQ(shader->customEditor, "Ed");

    auto off = Parse("Shader \"B\" { Fallback Off }", errors);
    ASSERT_TRUE(off);
    // Fallback Off is kept as a flag and not as a name, so it cannot be confused with a shader
    // called Off.
    EXPECT_TRUE(off->fallbackOff);
}

TEST(PrismolParser, PropertiesOfEveryKind)
{
    ShaderErrors errors;
    // _Any leaves out the braces after its default and can do so as the last property. The same
    // form followed by another property is one of the refused texts below.
    auto shader = Parse("Shader \"P\" { Properties {\n"
                        "  [HideInInspector] [Gamma] _Color (\"Main\", Color) = (1, 0.5, 0, 1)\n"
                        "  _Tint (\"Tint\", Color) = (1, 1, 1)\n"
                        "  _Vec (\"V\", Vector) = (1, 2, 3, 4)\n"
                        "  _FVec (\"FV\", Float) = (5, 6, 7, 8)\n"
                        "  _F (\"F\", Float) = -2.5\n"
                        "  _I (\"I\", Int) = 3\n"
                        "  _R (\"R\", Range(0, 10)) = 4\n"
                        "  _MainTex (\"Base\", 2D) = \"white\" { TexGen SphereMap Matrix [_M] LightmapMode }\n"
                        "  _Cube (\"C\", Cube) = \"\" {}\n"
                        "  _Any (\"A\", Any) = \"black\"\n"
                        "} }",
        errors);
    ASSERT_TRUE(shader) << FirstError(errors);
    const auto& p = shader->properties;
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[0].type, kPropertyColor);
    // HideInInspector becomes a flag and drops out of the attribute list; Gamma stays there as
    // text.
    EXPECT_EQ(p[0].flags, kPropertyHideInInspector);
    EXPECT_EQ(p[0].attributes, std::vector<std::string>{"Gamma"});
    EXPECT_EQ(p[0].description, "Main");
    EXPECT_FLOAT_EQ(p[0].value[1], 0.5f);
    // A colour given with three numbers gets 1 as its fourth.
    EXPECT_FLOAT_EQ(p[1].value[3], 1.0f);
    EXPECT_EQ(p[2].type, kPropertyVector);
    // Four numbers make a vector even where the declared type is Float: the form of the value
    // decides.
    EXPECT_EQ(p[3].type, kPropertyVector);
    EXPECT_FLOAT_EQ(p[3].value[3], 8.0f);
    EXPECT_EQ(p[4].type, kPropertyFloat);
    EXPECT_FLOAT_EQ(p[4].value[0], -2.5f);
    // Int has no type of its own here and is stored as a float property.
    EXPECT_EQ(p[5].type, kPropertyFloat);
    EXPECT_EQ(p[6].type, kPropertyRange);
    EXPECT_FLOAT_EQ(p[6].value[0], 4.0f);
    EXPECT_FLOAT_EQ(p[6].value[2], 10.0f);
    EXPECT_EQ(p[7].type, kPropertyTexture);
    EXPECT_EQ(p[7].texture.defaultTexture, "white");
    EXPECT_EQ(p[7].texture.dimension, 2);
    EXPECT_EQ(p[7].texture.texGenMode, 1);
    EXPECT_EQ(p[7].texture.matrixName, "_M");
    // Texture kinds are numbers: 2 for 2D, 4 for Cube and 5 for Any, the same 5 that
    // ParserTextureOptions starts with.
    EXPECT_EQ(p[8].texture.dimension, 4);
    EXPECT_EQ(p[9].texture.dimension, 5);
    EXPECT_EQ(p[9].texture.defaultTexture, "black");
}

TEST(PrismolParser, DefaultStateOfAPassThatSaysNothing)
{
    ShaderErrors errors;
    auto shader = Parse(Wrap(""), errors);
    ASSERT_TRUE(shader);
    const ParserState& s = FirstPass(*shader).state;
    // The numbers are those the commands leave: 4 is what ZTest On gives, 15 is the full colour
    // mask, and blend factors 1 and 0 write the source unchanged.
    EXPECT_EQ(s.zTest.value, 4.0f);
    EXPECT_EQ(s.zWrite.value, 1.0f);
    EXPECT_EQ(s.cull.value, 2.0f);
    EXPECT_EQ(s.blendSourceColor.value, 1.0f);
    EXPECT_EQ(s.blendDestinationColor.value, 0.0f);
    EXPECT_EQ(s.colorMask.value, 15.0f);
    EXPECT_EQ(s.stencil[3].value, 8.0f);
    EXPECT_EQ(s.stencilReadMask.value, 255.0f);
    // Fog colour and density start as property references, so a pass that sets no fog takes them
    // from those names. A literal in the pass replaces the reference with -1, as
    // OtherStateCommands shows for the colour.
    EXPECT_EQ(s.fogColor.property, FastPropertyName::Intern("nuvra_FogColor"));
    EXPECT_EQ(s.fogDensity.property, FastPropertyName::Intern("nuvra_FogDensity"));
    EXPECT_EQ(s.fogMode, -1);
    EXPECT_EQ(s.gpuProgramID, -1);
    EXPECT_EQ(s.diffuse.a.value, 1.0f);
}

// One state command and the value it leaves in the pass's state.
struct StateCase
{
    const char* command;
    // A lambda without captures converts to a function pointer, so each case can name the state
    // field it reads.
    FloatRef (*field)(const ParserState&);
    float value;
    // A property name, or null for a literal.
    const char* property;
};

class PrismolParserStateCommand : public ::testing::TestWithParam<StateCase>
{
};

// Each command stands in a pass that is empty otherwise. Both halves of the FloatRef are compared:
// a literal must leave property -1, and a property name leaves the value 0.
TEST_P(PrismolParserStateCommand, LeavesItsValue)
{
    ShaderErrors errors;
    auto shader = Parse(Wrap(GetParam().command), errors);
    ASSERT_TRUE(shader) << GetParam().command << ": " << FirstError(errors);
    const FloatRef value = GetParam().field(FirstPass(*shader).state);
    EXPECT_EQ(value.value, GetParam().value) << GetParam().command;
    EXPECT_EQ(value.property, GetParam().property ? FastPropertyName::Intern(GetParam().property) : -1)
        << GetParam().command;
}

// One pair of Blend factors sets colour and alpha alike, so alpha gets 5 from SrcAlpha; after a
// comma alpha has its own pair. ColorMask RGB adds up to 14, one less than the full 15. Blend Off
// puts the destination factor back to 0, while AlphaTest Off leaves the reference at 0.5.
// PassFront fills stencilFront and leaves the comparison in stencil[3] as it was. The lambda for
// Color [_Tint] wraps the one property that stands for the whole colour in a FloatRef.
INSTANTIATE_TEST_SUITE_P(Commands, PrismolParserStateCommand,
    ::testing::Values(StateCase{"ZTest On", [](const ParserState& s) { return s.zTest; }, 4, nullptr},
        StateCase{"ZTest Off", [](const ParserState& s) { return s.zTest; }, 0, nullptr},
        StateCase{"ZTest Greater", [](const ParserState& s) { return s.zTest; }, 5, nullptr},
        StateCase{"ZTest [_ZT]", [](const ParserState& s) { return s.zTest; }, 0, "_ZT"},
        StateCase{"ZWrite Off", [](const ParserState& s) { return s.zWrite; }, 0, nullptr},
        StateCase{"Blend SrcAlpha OneMinusSrcAlpha", [](const ParserState& s) { return s.blendSourceAlpha; }, 5,
            nullptr},
        StateCase{"Blend SrcAlpha OneMinusSrcAlpha", [](const ParserState& s) { return s.blendDestinationColor; },
            10, nullptr},
        StateCase{"Blend SrcAlpha OneMinusSrcAlpha, One Zero",
            [](const ParserState& s) { return s.blendSourceAlpha; }, 1, nullptr},
        StateCase{"Blend One One Blend Off", [](const ParserState& s) { return s.blendDestinationAlpha; }, 0,
            nullptr},
        StateCase{"BlendOp Max", [](const ParserState& s) { return s.blendOpAlpha; }, 4, nullptr},
        StateCase{"BlendOp Sub, Add", [](const ParserState& s) { return s.blendOpAlpha; }, 0, nullptr},
        StateCase{"Cull Off", [](const ParserState& s) { return s.cull; }, 0, nullptr},
        StateCase{"Cull Front", [](const ParserState& s) { return s.cull; }, 1, nullptr},
        StateCase{"ColorMask RGB", [](const ParserState& s) { return s.colorMask; }, 14, nullptr},
        StateCase{"ColorMask 0", [](const ParserState& s) { return s.colorMask; }, 0, nullptr},
        StateCase{"AlphaTest Greater 0.5", [](const ParserState& s) { return s.alphaTestReference; }, 0.5f,
            nullptr},
        StateCase{"AlphaTest Greater 0.5 AlphaTest Off", [](const ParserState& s) { return s.alphaTestReference; },
            0.5f, nullptr},
        StateCase{"AlphaTest On [_Cut]", [](const ParserState& s) { return s.alphaTestFunction; }, 4, nullptr},
        StateCase{"Offset -1, [_Units]", [](const ParserState& s) { return s.offsetUnits; }, 0, "_Units"},
        StateCase{"Material { Diffuse (1, 0.25, 0, 1) Shininess [_Shine] }",
            [](const ParserState& s) { return s.diffuse.g; }, 0.25f, nullptr},
        StateCase{"Material { Shininess [_Shine] }", [](const ParserState& s) { return s.shininess; }, 0,
            "_Shine"},
        StateCase{"Fog { Density 0.5 Range 1, 9 }", [](const ParserState& s) { return s.fogEnd; }, 9, nullptr},
        StateCase{"Stencil { Ref 2 Comp Equal PassFront Replace }",
            [](const ParserState& s) { return s.stencil[3]; }, 3, nullptr},
        StateCase{"Stencil { Ref 2 PassFront Replace }", [](const ParserState& s) { return s.stencilFront[0]; },
            2, nullptr},
        StateCase{"Stencil { ReadMask [_RM] }", [](const ParserState& s) { return s.stencilReadMask; }, 0, "_RM"},
        StateCase{"Color [_Tint]", [](const ParserState& s) { return FloatRef{0, s.color.property}; }, 0, "_Tint"},
        StateCase{"Color (1, 0, 0)", [](const ParserState& s) { return s.color.a; }, 1, nullptr}));

TEST(PrismolParser, OtherStateCommands)
{
    ShaderErrors errors;
    auto shader = Parse(Wrap("Name \"base\" Lighting On SeparateSpecular On ColorMaterial AmbientAndDiffuse "
                             "Fog { Mode Exp2 Color (1, 1, 1, 1) } GpuProgramID 99999999999 LOD -5 "
                             "BindChannels { Bind \"vertex\", vertex Bind \"normal\", normal }"),
        errors);
    ASSERT_TRUE(shader) << FirstError(errors);
    const ParserState& s = FirstPass(*shader).state;
    EXPECT_EQ(s.name, "BASE");
    EXPECT_TRUE(s.lighting);
    EXPECT_TRUE(s.separateSpecular);
    EXPECT_EQ(s.colorMaterialMode, 2);
    EXPECT_EQ(s.fogMode, 3);
    EXPECT_EQ(s.fogColor.property, -1);
    // Numbers too large for an int saturate instead of overflowing.
    EXPECT_EQ(s.gpuProgramID, 2147483647);
    EXPECT_EQ(s.lod, -5);
    // sources is indexed by target: vertex (source 0) sits in entry 1 and normal (source 1) in
    // entry 3.
    EXPECT_EQ(s.channels.sources[1], 0);
    EXPECT_EQ(s.channels.sources[3], 1);
    EXPECT_EQ(s.channels.targetMask, (1u << 1) | (1u << 3));
}

TEST(PrismolParser, StateIsInheritedDownwardOnly)
{
    // Subshader-level commands reach the later passes; a pass's own commands
    // and a block's push/pop stay inside.
    ShaderErrors errors;
    // Tags and Blend stand between the two passes, so they reach the second one and not the first;
    // ZWrite Off is written inside the first pass and ends with it. Cull Off belongs to the
    // Category and covers both.
    auto shader = Parse("Shader \"I\" { Category { Cull Off SubShader { Pass { ZWrite Off } "
                        "Tags { \"LightMode\" = \"ForwardBase\" } Blend One One Pass { } } } "
                        "SubShader { Pass { } } }",
        errors);
    ASSERT_TRUE(shader);
    const auto& first = *shader->subShaders[0];
    const auto& pass0 = static_cast<const ParserPass&>(*first.passes[0]);
    const auto& pass1 = static_cast<const ParserPass&>(*first.passes[1]);
    EXPECT_EQ(pass0.state.cull.value, 0.0f);
    EXPECT_EQ(pass0.state.zWrite.value, 0.0f);
    // The pass holds the state as it was when the pass was read, so the later tags do not show up
    // in it.
    EXPECT_TRUE(pass0.state.tags.empty());
    EXPECT_EQ(pass0.state.blendDestinationColor.value, 0.0f);
    EXPECT_EQ(pass1.state.zWrite.value, 1.0f);
    EXPECT_EQ(pass1.state.blendDestinationColor.value, 1.0f);
    // Tags are interned without regard to case, so "LightMode" in the text is found under
    // LIGHTMODE.
    EXPECT_EQ(pass1.state.tags.at(Tag("LIGHTMODE")), Tag("FORWARDBASE"));
    // Tags at subshader level are also stored in the subshader itself, even when they follow a
    // pass.
    EXPECT_EQ(first.tags.at(Tag("LIGHTMODE")), Tag("FORWARDBASE"));
    const auto& outside = static_cast<const ParserPass&>(*shader->subShaders[1]->passes[0]);
    // 2 is the default again: closing the Category brought back the state from before it.
    EXPECT_EQ(outside.state.cull.value, 2.0f);
}

struct CombinerCase
{
    const char* combine;
    uint32_t color;
    uint32_t alpha;
};

class PrismolParserCombiner : public ::testing::TestWithParam<CombinerCase>
{
};

TEST_P(PrismolParserCombiner, PacksItsCode)
{
    ShaderErrors errors;
    auto shader = Parse(Wrap(std::string("SetTexture [_T] { ") + GetParam().combine + " }"), errors);
    ASSERT_TRUE(shader) << GetParam().combine << ": " << FirstError(errors);
    const ParserTextureStage& stage = FirstPass(*shader).stages.at(0);
    EXPECT_EQ(stage.colorCombiner, GetParam().color) << std::hex << stage.colorCombiner;
    EXPECT_EQ(stage.alphaCombiner, GetParam().alpha) << std::hex << stage.alphaCombiner;
}

// A code reads, from the top byte down, as scale, first source, operation and last source.
// Previous + Texture Double is 0x02000201: scale 2, previous 0, add 2, texture 1. Adding 8 to a
// source means one minus it, hence the 9 for One - Texture, and adding 4 takes its alpha, hence 6
// for Constant Alpha. With three sources the middle one moves into the operation's low nibble: in
// 0x0101A300 the 3 is primary and the final 00 previous. Without a comma the alpha code repeats
// the colour code.
INSTANTIATE_TEST_SUITE_P(Forms, PrismolParserCombiner,
    ::testing::Values(CombinerCase{"Combine Texture * Primary, Texture", 0x01010103, 0x01050004},
        CombinerCase{"Combine Texture", 0x01010000, 0x01010000},
        CombinerCase{"Combine Previous + Texture Double", 0x02000201, 0x02000201},
        CombinerCase{"Combine Previous +- Texture", 0x01000301, 0x01000301},
        CombinerCase{"Combine Previous - One - Texture Quad", 0x04000409, 0x04000409},
        CombinerCase{"Combine Texture Dot3 Primary", 0x01010603, 0x01010603},
        CombinerCase{"Combine Texture Dot3RGBA Primary", 0x01010703, 0x01010703},
        CombinerCase{"Combine Texture Lerp(Constant Alpha) Previous", 0x01018600, 0x01018600},
        CombinerCase{"Combine Texture * Primary + Previous", 0x0101A300, 0x0101A300},
        CombinerCase{"Combine Texture * Primary +- Previous", 0x0101C300, 0x0101C300},
        CombinerCase{"Combine Texture * Primary - Previous", 0x0101E300, 0x0101E300},
        CombinerCase{"Combine Previous Alpha", 0x01040000, 0x01040000}));

TEST(PrismolParser, TextureStageConstantColorAndMatrix)
{
    ShaderErrors errors;
    auto shader = Parse(Wrap("SetTexture [_T] { ConstantColor [_C] Matrix [_M] combine constant }"), errors);
    ASSERT_TRUE(shader);
    const ParserTextureStage& stage = FirstPass(*shader).stages.at(0);
    EXPECT_EQ(stage.texture, FastPropertyName::Intern("_T"));
    EXPECT_EQ(stage.matrix, FastPropertyName::Intern("_M"));
    EXPECT_TRUE(stage.hasConstantColor);
    EXPECT_EQ(stage.constantColor.property, FastPropertyName::Intern("_C"));
}

TEST(PrismolParser, SubProgramsOfOtherPlatformsAreSkipped)
{
    // Platform names in the text end with a space. The d3d9 block carries a negative index and a
    // stray number, so it shows whether a skipped block is still judged.
    const std::string text = "Shader \"G\" { SubShader { Pass { Program \"vp\" {\n"
                             "SubProgram \"gles \" { Keywords { \"LIGHTMAP_ON\" } \"!!GLES\" }\n"
                             "SubProgram \"glesdesktop \" { \"!!GLESD\" }\n"
                             "SubProgram \"gles3 \" { \"!!GLES3\" }\n"
                             "SubProgram \"d3d9 \" { \"vs\" Vector -1 [_Bad] 99 }\n"
                             "SubProgram { \"plain\" }\n"
                             "} } } }";
    struct Case
    {
        int renderer;
        std::vector<std::string> kept;
    };
    // The block without a platform name is kept for each of the three renderers. 11 takes the
    // whole list, the d3d9 block included, while 8 and 10 take one named block apiece.
    for (const Case& c : {Case{kRendererGLES2, {"!!GLES", "plain"}}, Case{10, {"!!GLESD", "plain"}},
             Case{kRendererGLES3, {"!!GLES", "!!GLESD", "!!GLES3", "vs", "plain"}}})
    {
        ShaderErrors errors;
        auto shader = Parse(text, errors, c.renderer);
        ASSERT_TRUE(shader);
        std::vector<std::string> kept;
        for (const ParserSubProgram& program : *FirstPass(*shader).programs[1])
            kept.push_back(program.programText);
        EXPECT_EQ(kept, c.kept) << c.renderer;
        // The skipped d3d9 lines are read without being judged; kept, they
        // are refused.
        EXPECT_EQ(errors.HasErrors(), c.renderer == kRendererGLES3) << c.renderer;
    }
}

TEST(PrismolParser, SubProgramParameterLines)
{
    ShaderErrors errors;
    auto shader = Parse(Wrap("Program \"vp\" { SubProgram \"gles \" {\n"
                             "Bind \"vertex\" Vertex Bind \"texcoord\" TexCoord0 Bind \"nonsense\" Normal\n"
                             "Float 0 [_F] Vector 1 [_V] Vector 2 [_V3] 3 ScalarInt 3 [_I] VectorInt 4 [_VI] 2\n"
                             "ScalarBool 5 [_B] VectorBool 6 [_VB] 3 Matrix 7 [_M] Matrix 8 [_M3] 3\n"
                             "SetTexture 0 [_A] 2D SetTexture 2 [_B] Cube 5 SetTexture [_C] 3D\n"
                             "ConstBuffer \"cb\" 20 Vector 9 [_InCB] BindCB \"cb\" 1 BindCB \"cb\" 2 SetBuffer 3 "
                             "[_Buf]\n"
                             "\"!!GLES\" } }"),
        errors);
    ASSERT_TRUE(shader) << FirstError(errors);
    // The "nonsense" binding drops out without a message, unlike an unknown name in BindChannels,
    // which is reported.
    EXPECT_TRUE(errors.IsEmpty());
    const ParserSubProgram& p = FirstPass(*shader).programs[1]->at(0);
    EXPECT_EQ(p.programText, "!!GLES");
    EXPECT_EQ(p.channels.sources[1], 0);
    EXPECT_EQ(p.channels.sources[5], 3);
    // An unknown channel name binds nothing.
    EXPECT_EQ(p.channels.sources[3], -1);
    // The text has eight value lines; Vector 9 follows ConstBuffer and goes into that buffer,
    // which leaves seven.
    ASSERT_EQ(p.valueParams.size(), 7u);
    // Each row is kind, index and component count. Without a number a Vector has 4 components, so
    // [_V3] 3 stores 3, and the scalar forms store 1.
    const int expect[7][3] = {{kValueFloat, 0, 1}, {kValueFloat, 1, 4}, {kValueFloat, 2, 3}, {kValueInt, 3, 1},
        {kValueInt, 4, 2}, {kValueBool, 5, 1}, {kValueBool, 6, 3}};
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(p.valueParams[i].kind, expect[i][0]) << i;
        EXPECT_EQ(p.valueParams[i].index, expect[i][1]) << i;
        EXPECT_EQ(p.valueParams[i].rowCount, expect[i][2]) << i;
    }
    ASSERT_EQ(p.matrixParams.size(), 2u);
    EXPECT_EQ(p.matrixParams[0].rowCount, 4);
    EXPECT_EQ(p.matrixParams[1].rowCount, 3);
    ASSERT_EQ(p.textureParams.size(), 3u);
    EXPECT_EQ(p.textureParams[1].samplerUnit, 5);
    EXPECT_EQ(p.textureParams[1].dimension, 4);
    // SetTexture [_C] gives no index and gets 2, its place in the list; its sampler unit takes the
    // same number. _B already uses index 2 and that is accepted. An explicit sampler, like the 5
    // after Cube, is stored instead of the index.
    EXPECT_EQ(p.textureParams[2].index, 2);
    EXPECT_EQ(p.textureParams[2].samplerUnit, 2);
    ASSERT_EQ(p.constantBuffers.size(), 1u);
    EXPECT_EQ(p.constantBuffers[0].size, 20);
    EXPECT_EQ(p.constantBuffers[0].values.at(0).name, "_InCB");
    EXPECT_EQ(p.constantBufferBindings.size(), 2u);
    EXPECT_EQ(p.bufferParams.at(0).index, 3);
}

TEST(PrismolParser, ProgramSlotErrorsDoNotStopTheParse)
{
    ShaderErrors errors;
    auto shader = Parse("Shader \"S\" { SubShader { Pass {\n"
                        "Program \"xp\" { }\n"
                        "Program \"vp\" { SubProgram { \"one\" } }\n"
                        "Program \"vp\" { SubProgram { \"two\" } }\n"
                        "} } }",
        errors);
    ASSERT_TRUE(shader);
    // Both mistakes are reported with the line of their Program command, and parsing goes on to
    // the end.
    EXPECT_EQ(ErrorLines(errors), (std::vector<std::string>{"Shader program had errors@2e",
                                    "Shader program of type 'vp' already exists@4e"}));
    // The second "vp" replaces the first, even though it is reported as an error.
    EXPECT_EQ(FirstPass(*shader).programs[1]->at(0).programText, "two");
}

TEST(PrismolParser, RefusedParameterNumbersAreErrors)
{
    // Negative indices and row counts outside 1 to 4 would index past the
    // device's parameter storage; the shader keeps parsing but cannot build.
    for (const char* line : {"Vector -1 [_V]", "Matrix 0 [_M] 16", "VectorInt 0 [_V] 0",
             "SetTexture 0 [_T] 2D -3", "ConstBuffer \"cb\" -16"})
    {
        // A fresh set for each line, so an error from one cannot make the next one pass.
        ShaderErrors errors;
        auto shader = Parse(Wrap(std::string("Program \"vp\" { SubProgram { ") + line + " \"!!GLES\" } }"), errors);
        // The tree is still returned, so callers cannot take a non-null pointer as proof that the
        // shader can be built; HasErrors decides.
        EXPECT_TRUE(shader) << line;
        EXPECT_TRUE(errors.HasErrors()) << line;
    }
}

struct RefusedText
{
    const char* text;
    int line;
    const char* message;
    // A piece of the detail text.
    const char* detail;
    int result;
};

class PrismolParserRefuses : public ::testing::TestWithParam<RefusedText>
{
};

TEST_P(PrismolParserRefuses, WithLineAndMessage)
{
    ShaderErrors errors;
    // Calls the parser directly instead of through Parse, because the result code is one of the
    // things to compare.
    Scanner scanner(GetParam().text);
    ParserShader shader;
    std::string name;
    EXPECT_EQ(PrismolParse(scanner, shader, errors, kRendererGLES2, name), GetParam().result) << GetParam().text;
    bool found = false;
    // Searches the whole set, since a text can cause more than one entry: the unclosed comment
    // gives its own message and then a syntax error at the end of input. Message and line must
    // match exactly, while the detail need only contain the given piece.
    for (const ShaderError& error : errors.GetErrors())
        if (error.message == GetParam().message && error.line == GetParam().line &&
            error.details.find(GetParam().detail) != std::string::npos)
            found = true;
    EXPECT_TRUE(found) << GetParam().text << "\n got: " << FirstError(errors);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrismolParserRefuses,
    ::testing::Values(
        RefusedText{"Shader \"A\" { SubShader { } }", 1, "Parse error: syntax error",
            "unexpected '}', expecting Pass, GrabPass, UsePass", 1},
        RefusedText{"Shader \"A\" { }\n}", 2, "Parse error: syntax error", "expecting end of input", 1},
        RefusedText{"Shader \"A\" {\n SubShader {\n Pass {\n Foo } } }", 4, "Parse error: syntax error",
            "unexpected Identifier 'Foo'", 1},
        RefusedText{"Shader \"A\" { SubShader { Pass { SetTexture [_T] ZWrite Off } } }", 1,
            "Parse error: syntax error", "expecting SetTexture or '}'", 1},
        RefusedText{"Shader \"A\" {\n/* open", 2, "Parse error: Block comment not closed (EOF in comment)", "", 1},
        RefusedText{"Shader \"A\" {\n/* open", 2, "Parse error: syntax error", "end of input", 1},
        RefusedText{"Shader \"A\" { Properties { _T (\"T\", 2D) = \"white\" _C (\"C\", Color) = (1,1,1,1) } }", 1,
            "Parse error: syntax error", "", 1},
        RefusedText{"Shader \"A\" { Properties {\n_F (\"F\", Foo) = 1 } }", 2, "Parse error: syntax error",
            "unexpected Identifier 'Foo', expecting Color, Float", 1},
        RefusedText{"Shader \"A\" { SubShader { Pass { Blend SrcAlpha } } }", 1, "Parse error: syntax error",
            "expecting BlendFactor or [property]", 1},
        RefusedText{"Shader \"A\" { SubShader { Pass { Program \"vp\" { SubProgram { Foo } } } } }", 1,
            "Parse error: syntax error", "unexpected Identifier 'Foo'", 1},
        RefusedText{"Shader \"A\" { SubShader { Tags { Queue = \"Geometry\" } Pass { } } }", 1,
            "Parse error: syntax error", "expecting Identifier", 1},
        RefusedText{"Shader A { }", 1, "Parse error: syntax error", "expecting String", 1},
        RefusedText{"", 1, "Parse error: syntax error", "unexpected end of input, expecting Shader", 1}));

TEST(PrismolParser, DeepCategoryNestingIsRefusedNotRecursedInto)
{
    auto nested = [](int depth) {
        std::string text = "Shader \"Deep\" {";
        for (int i = 0; i < depth; ++i)
            text += "Category{";
        text += "SubShader{Pass{}}";
        for (int i = 0; i < depth; ++i)
            text += "}";
        return text + "}";
    };
    {
        ShaderErrors errors;
        // The limit itself is still accepted, so the refusal starts beyond kMaxCategoryDepth.
        auto shader = Parse(nested(kMaxCategoryDepth), errors);
        ASSERT_TRUE(shader);
        EXPECT_EQ(shader->subShaders.size(), 1u);
    }
    ShaderErrors errors;
    // A parser that recursed for each block could run out of stack at 200000 levels and bring down
    // the test process. It must stop at its own limit instead and return a result code.
    const std::string text = nested(200000);
    Scanner scanner(text);
    ParserShader shader;
    std::string name;
    EXPECT_EQ(PrismolParse(scanner, shader, errors, kRendererGLES2, name), kParseMemoryExhausted);
    EXPECT_EQ(ErrorLines(errors), std::vector<std::string>{"Parse error: memory exhausted@1e"});
    // The name was read before the nesting began and is still handed out after the failure, so it
    // can tell which shader was refused.
    EXPECT_EQ(name, "Deep");
}

TEST(PrismolParser, ScannerMessagesAndBadBindingsReachTheErrorSet)
{
    ShaderErrors errors;
    auto shader = Parse("Shader \"M\" {\n#warning careful\n SubShader { Pass { BindChannels {\n"
                        " Bind \"normal\", vertex\n Bind \"bogus\", texcoord\n } } } }",
        errors);
    ASSERT_TRUE(shader);
    EXPECT_EQ(ErrorLines(errors), (std::vector<std::string>{"Invalid channel binding (-1 to 4)@0e",
                                    "Invalid channel binding (1 to 1)@0e", "careful@2w"}));
    EXPECT_EQ(FirstPass(*shader).state.channels.targetMask, 0u);
}
