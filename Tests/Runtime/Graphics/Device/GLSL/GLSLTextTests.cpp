// GLSL text work that needs no GL: splitting a pass's text into its two
// shaders, the fragment precision line, fog patching and the fog uniform
// values, and the program-side records filled from program texts (prefix
// choice, channel maps, parameter sets, property names), plus the digest
// that names cache files.
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/GLSL/Sha256.h"
#include "Runtime/Graphics/Device/GLSLFogPatch.h"
#include "Runtime/Graphics/Device/GpuProgram.h"

#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <string>

namespace GLSLTextTestsDetail
{
// Each case gives one combined program text and the exact vertex and fragment strings the split
// must give back. The comparison is whole-string, so a stray or missing line break fails as surely
// as a lost statement.
TEST(GLSLText, SplitsSectionsAroundTheCommonPart)
{
    // The directive's own text goes but the line break after it stays, which is why a section's
    // text starts with an empty line. The whole "#endif" line goes. So "common\n", "#ifdef
    // FRAGMENT\n", "frag\n", "#endif\n" gives "common\n" followed by "\nfrag\n" for the fragment
    // shader.
    const struct { const char* text; const char* vertex; const char* fragment; } cases[] = {
        // Common part first, then each section's own text.
        {"uniform vec4 c;\n#ifdef VERTEX\nvoid v(){}\n#endif\n#ifdef FRAGMENT\nvoid f(){}\n#endif\n",
         "uniform vec4 c;\n\nvoid v(){}\n", "uniform vec4 c;\n\nvoid f(){}\n"},
        // Without the vertex directive the vertex shader is the common part alone.
        {"common\n#ifdef FRAGMENT\nfrag\n#endif\n", "common\n", "common\n\nfrag\n"},
        // Nested blocks stay inside their section.
        {"#ifdef VERTEX\n#if A\n#ifdef B\nx\n#endif\n#endif\nv\n#endif\n#ifdef FRAGMENT\nf\n#endif\n",
         "\n#if A\n#ifdef B\nx\n#endif\n#endif\nv\n", "\nf\n"},
        // A section without its "#endif" is empty and leaves the text alone.
        {"c\n#ifdef VERTEX\nv\n", "c\n#ifdef VERTEX\nv\n", "c\n#ifdef VERTEX\nv\n"},
    };
    for (const auto& c : cases)
    {
        std::string vertex, fragment;
        SplitGLSLProgramText(c.text, vertex, fragment);
        EXPECT_EQ(vertex, c.vertex) << c.text;
        EXPECT_EQ(fragment, c.fragment) << c.text;
    }
}

// GLSL ES wants "#version" ahead of everything else and "#extension" ahead of ordinary code, so
// the default precision cannot simply be put at the start of the text. The flag chooses highp when
// true and mediump when false.
TEST(GLSLText, PrecisionLineFollowsLeadingPreprocessorLines)
{
    EXPECT_EQ(AddGLSLFragmentPrecision("#extension GL_OES_standard_derivatives : enable\n#define X 1\nvoid main(){}", false),
        "#extension GL_OES_standard_derivatives : enable\n#define X 1\nprecision mediump float;\nvoid main(){}");
    // Blank lines and "\r\n" endings count as part of the leading block, and the text's own line
    // breaks are kept. The inserted line itself ends in a plain "\n".
    EXPECT_EQ(AddGLSLFragmentPrecision("\r\n#version 300 es\r\nout vec4 c;", true), "\r\n#version 300 es\r\nprecision highp float;\nout vec4 c;");
    EXPECT_EQ(AddGLSLFragmentPrecision("void main(){}", true), "precision highp float;\nvoid main(){}");
    EXPECT_EQ(AddGLSLFragmentPrecision("#define A", false), "#define Aprecision mediump float;\n")
        << "a text of preprocessor lines only gets the line at its end";
}

// These are the small scanners the text patching rests on. Positions are byte offsets into the
// text, so the expected numbers below can be checked by counting characters, with an escape such
// as "\n" as one.
TEST(GLSLText, VersionAndPreambleHelpers)
{
    // Spaces before and after the "#" and before the number are accepted. The directive has to be
    // the first one in the text, though: behind a "#define" it reads as version 0, the same answer
    // as for no directive or one without a number.
    EXPECT_EQ(GLSLVersionOfText("  # version  300 es\n"), 300);
    EXPECT_EQ(GLSLVersionOfText("#define A\n#version 300 es\n"), 0);
    EXPECT_EQ(GLSLVersionOfText("void main(){}"), 0);
    EXPECT_EQ(GLSLVersionOfText("#version"), 0);
    // A lone "\r" ends a line just as "\n" does, and blanks before the next token are skipped too.
    // Here "#a" takes 0 to 1, the break 2, the tab 3, "#b" 4 to 5, "\r" 6 and the space 7, so the
    // first code character is at 8. A text with nothing but a directive gives its length.
    EXPECT_EQ(SkipGLSLPreamble("#a\n\t#b\r x", 0), 8u);
    EXPECT_EQ(SkipGLSLPreamble("#only", 0), 5u);

    size_t pos = 0;
    EXPECT_FALSE(FindGLSLStatementEnd("gl_Position = p;\n\n", pos)) << "nothing follows the last statement";
    pos = 0;
    // The position moves past the semicolon and the line break to the next statement: "a" 0, ";"
    // 1, "\r" 2, "\n" 3, "b" 4.
    EXPECT_TRUE(FindGLSLStatementEnd("a;\r\nb", pos));
    EXPECT_EQ(pos, 4u);

    std::string text = "aXbXc";
    // The search starts at offset 2, so the X at offset 1 stays. The replacement contains the
    // searched text, so the scan must go on behind what it inserted or it would never finish.
    ReplaceAllFrom(text, "X", "XX", 2);
    EXPECT_EQ(text, "aXbXXc");
    // An empty search string matches everywhere, so it has to be treated as nothing to do.
    ReplaceAllFrom(text, "", "y", 0);
    EXPECT_EQ(text, "aXbXXc");

    bool zero = false;
    // The arguments are the name, its length, the element count and the output flag. An array is
    // recognised by a "[0]" suffix or by a count above one, and the flag tells whether the suffix
    // is there for the caller to cut off. A bare "[0]" has no name before it and is refused.
    EXPECT_TRUE(IsGLSLArrayUniform("c[0]", 4, 1, zero));
    EXPECT_TRUE(zero);
    EXPECT_TRUE(IsGLSLArrayUniform("plain", 5, 4, zero));
    EXPECT_FALSE(zero);
    EXPECT_FALSE(IsGLSLArrayUniform("[0]", 3, 1, zero));

    // Fog in the vec4 form adds two varyings, the factor and the premultiplied colour. With the
    // six declared here that makes eight, so a limit of 8 fits and 7 does not.
    EXPECT_TRUE(GLSLFogHasVaryingRoom("varying a; varying b; varying c; varying d; varying e; varying f;", 8));
    EXPECT_FALSE(GLSLFogHasVaryingRoom("varying a; varying b; varying c; varying d; varying e; varying f;", 7));
}

// Three preprocessor lines stand before the first declaration, and one statement follows the
// position write. That lets the test see that the declarations land after the whole preamble and
// the fog computation lands between the two statements.
const char* const kFogVertex = "#version 300 es\n#define A 1\n#define B 2\nin vec4 _glesVertex;\nvoid main() {\n  gl_Position = _glesVertex;\n  x = 1.0;\n}\n";
const char* const kFogFragment = "out vec4 _glesFragData[1];\nvoid main() {\n  _glesFragData[0] = vec4(1.0);\n}\n";

// Both texts are patched in place and together, because what the vertex shader writes has to match
// what the fragment shader declares. The number is the fog mode, and the last flag picks the vec4
// form (true) or the float form (false).
TEST(GLSLFogPatch, InsertsDeclarationsAfterThePreambleAndComputesAfterPosition)
{
    std::string vertex = kFogVertex, fragment = kFogFragment;
    ASSERT_TRUE(PatchFogIntoGLSLText(vertex, fragment, 1, true));
    // The match starts at "#define B 2", 28 bytes in: 16 for the version line and 12 for "#define
    // A 1" with their line breaks. Finding the declarations directly behind it proves they follow
    // the last preamble line.
    EXPECT_EQ(vertex.find("#define B 2\nuniform highp vec4 _nuvra_FogParams;\nuniform lowp vec4 _nuvra_FogColor;\nout lowp vec4 _nuvra_FogColorPreMul;"), 28u);
    EXPECT_NE(vertex.find("gl_Position = _glesVertex;\n  _nuvra_FogVar = vec4(clamp (_nuvra_FogParams.z * gl_Position.z + _nuvra_FogParams.w"), std::string::npos);
    EXPECT_EQ(fragment.find("in lowp vec4 _nuvra_FogColorPreMul;\nin lowp vec4 _nuvra_FogVar;\nout vec4"), 0u)
        << "the vec4 form takes the version of the vertex text";
    // Writes to the output are redirected to a local variable declared at the top of main, so the
    // blend can read the shader's final colour.
    EXPECT_NE(fragment.find("{\nlowp vec4 _patchFragColor;\n\n  _patchFragColor = vec4(1.0);"), std::string::npos);
    // The real output is written once, just before main's closing brace, so that it takes in
    // everything the body did to the local.
    EXPECT_NE(fragment.find("_glesFragData[0] = _patchFragColor * _nuvra_FogVar + _nuvra_FogColorPreMul;\n\n}"), std::string::npos);

    // The version directive is second here, so it does not count and the older varying keywords
    // are used, although the text mentions 300.
    vertex = "#define A\n#version 300 es\nvoid main(){ gl_Position = p; q = 1; }";
    fragment = "void main(){ gl_FragData[0] = c; gl_FragColor = d;}";
    ASSERT_TRUE(PatchFogIntoGLSLText(vertex, fragment, 3, false));
    EXPECT_NE(vertex.find("varying lowp float _nuvra_FogVar;"), std::string::npos) << "version 0 gives the varying form";
    // Mode 3 squares the exponent in an extra statement, which sets it apart from mode 2.
    EXPECT_NE(vertex.find("_patchFog = _patchFog * _patchFog;"), std::string::npos);
    EXPECT_NE(fragment.find("_patchFragColor = c; gl_FragColor = d;"), std::string::npos) << "only the first output found is patched";
    EXPECT_NE(fragment.find("d;\n  _patchFragColor.rgb = mix (_nuvra_FogColor.rgb, _patchFragColor.rgb, _nuvra_FogVar); gl_FragData[0] = _patchFragColor;\n}"),
        std::string::npos) << "a body ending \"d;}\" keeps its last statement whole";

    // The engine's GLSL ES 3.00 output, declared before main, is patched
    // inside main only.
    vertex = kFogVertex;
    fragment = "out lowp vec4 _glesFragData;\nvoid main() {\n  _glesFragData = c;\n}\n";
    ASSERT_TRUE(PatchFogIntoGLSLText(vertex, fragment, 2, false));
    // The name appears both in the declaration and in main. Renaming the declaration as well would
    // leave the final write without an output to go to.
    EXPECT_NE(fragment.find("out lowp vec4 _glesFragData;\nvoid main"), std::string::npos);
    EXPECT_NE(fragment.find("  _patchFragColor = c;"), std::string::npos);
    EXPECT_NE(fragment.find("_nuvra_FogVar); _glesFragData = _patchFragColor;\n"), std::string::npos);
}

// A refusal must come back as false, so that the caller can keep drawing with the unfogged
// program.
TEST(GLSLFogPatch, RefusesTextsItCannotPatch)
{
    // In order: no position write, a position write with nothing after it, no write to a fragment
    // output, an output name but no main, and a closing brace that comes before main's opening
    // one, so that no body can be found.
    const struct { const char* vertex; const char* fragment; } cases[] = {
        {"void main(){ x = 1; }", "void main(){ gl_FragColor = c; }"},
        {"void main(){ gl_Position = p;\n\n", "void main(){ gl_FragColor = c; }"},
        {"void main(){ gl_Position = p; }", "void main(){ c = d; }"},
        {"void main(){ gl_Position = p; }", "gl_FragColor"},
        {"void main(){ gl_Position = p; }", "}gl_FragColor main{"},
    };
    for (const auto& c : cases)
    {
        std::string vertex = c.vertex, fragment = c.fragment;
        EXPECT_FALSE(PatchFogIntoGLSLText(vertex, fragment, 2, false)) << c.vertex << " / " << c.fragment;
    }
    // Modes without a computation still get the declarations and the blend.
    std::string vertex = "void main(){ gl_Position = p; }", fragment = "void main(){ gl_FragColor = c; }";
    ASSERT_TRUE(PatchFogIntoGLSLText(vertex, fragment, 0, false));
    EXPECT_EQ(vertex.find("_patchFog"), std::string::npos);
    EXPECT_NE(fragment.find("mix (_nuvra_FogColor.rgb"), std::string::npos);
}

// The four values are the uniform the patched shaders read. The first two hold the density scaled
// by a constant each and the last two hold the linear ramp, so one upload serves whichever mode
// the variant was made for.
TEST(GLSLFogPatch, FogUniformValues)
{
    GfxFogParams fog;
    fog.density = 2.0f;
    fog.mode = kFogLinear;
    fog.start = 10.0f;
    fog.end = 30.0f;
    float v[4];
    ComputeGLSLFogParams(fog, v);
    EXPECT_FLOAT_EQ(v[0], 2.0f * 1.2011224f);
    EXPECT_FLOAT_EQ(v[1], 2.0f * 1.442695f);
    // The ramp is z * v[2] + v[3], with v[2] = -1 / (end - start) and v[3] = end / (end - start).
    // With 10 and 30 that is -0.05 and 1.5, so depth 10 gives 1 (no fog) and depth 30 gives 0
    // (full fog).
    EXPECT_FLOAT_EQ(v[2], -1.0f / 20.0f);
    EXPECT_FLOAT_EQ(v[3], 30.0f / 20.0f);

    // Equal distances would divide by zero. Both ramp values become 0 instead, which keeps
    // infinities out of the uniform.
    fog.end = fog.start;
    ComputeGLSLFogParams(fog, v);
    EXPECT_EQ(v[2], 0.0f);
    EXPECT_EQ(v[3], 0.0f);

    fog.mode = kFogExp;
    fog.end = 30.0f;
    ComputeGLSLFogParams(fog, v);
    EXPECT_EQ(v[2], 0.0f) << "only linear fog uses the distances";
}

TEST(GpuProgramText, PrefixChoosesTheProgramForTheRenderer)
{
    // Renderer 11 takes the "!!GLES3" texts, while 8 and 10 take the plain "!!GLES" ones. The
    // longer prefix has to be told apart from the shorter one it begins with, or renderer 8 would
    // accept both.
    EXPECT_TRUE(IsGpuProgramTextUsable(11, "!!GLES3#version 300 es"));
    EXPECT_FALSE(IsGpuProgramTextUsable(8, "!!GLES3#version 300 es"));
    EXPECT_TRUE(IsGpuProgramTextUsable(8, "!!GLES void"));
    EXPECT_TRUE(IsGpuProgramTextUsable(10, "!!GLES void"));
    EXPECT_FALSE(IsGpuProgramTextUsable(11, "!!GLES void"));
    EXPECT_FALSE(IsGpuProgramTextUsable(8, "vs_2_0 dcl"));
    // Usable does not mean valid: a text with an unknown prefix passes this check and is turned
    // down later by CreateGpuProgram, which reports it as an error.
    EXPECT_TRUE(IsGpuProgramTextUsable(8, "something else"));
    EXPECT_TRUE(IsGpuProgramTextUsable(4, "vs_2_0 dcl"));

    LogCapture log;
    GpuProgramCreateResult result;
    EXPECT_EQ(CreateGpuProgram(8, "!!GLES3#version 300 es", result), nullptr);
    EXPECT_EQ(CreateGpuProgram(11, "!!GLES void main", result), nullptr);
    EXPECT_FALSE(result.HasErrors()) << "a GL ES text for the other level is not an error";
    EXPECT_EQ(CreateGpuProgram(8, "short text", result), nullptr);
    EXPECT_EQ(CreateGpuProgram(8, "a text of thirty characters..", result), nullptr);
    EXPECT_EQ(CreateGpuProgram(8, "", result), nullptr);
    // Five calls have returned null so far, but only the last three add an error. A text meant for
    // the other level is an expected miss, since a shader may carry one for each level.
    ASSERT_EQ(result.GetErrors().size(), 3u);
    EXPECT_EQ(result.GetErrors()[0], "Unrecognized program string: short text ...");
    // The message quotes the first ten characters, then a space and three dots. "a text of "
    // already ends in a space, hence the two in a row.
    EXPECT_EQ(result.GetErrors()[1], "Unrecognized program string: a text of  ...");
    EXPECT_EQ(result.GetErrors()[2], "Empty program string");
    EXPECT_EQ(CreateGpuProgram(8, "!!error", result), nullptr);
    EXPECT_TRUE(log.Contains("Shader had programs with errors, disabling subshader\n"));
}

TEST(GpuProgramText, ChannelMapsAndDirectWiring)
{
    // Names match regardless of case. An unknown or null name gives -1, so the result must be
    // checked before it is used as a channel.
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("texCoord1"), 4);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("TANGENT"), 5);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName("TEXCOORD2"), -1);
    EXPECT_EQ(VertexChannelMap::GetChannelFromName(nullptr), -1);

    VertexChannelMap map;
    EXPECT_TRUE(map.IsDirectlyWired());
    map.Bind(kShaderChannelTexCoord0, 5);
    EXPECT_TRUE(map.IsDirectlyWired());
    // One channel may feed several inputs. Input 6 is not the texture coordinate's usual one, so a
    // single such binding ends direct wiring, and removing it brings the verdict back.
    map.Bind(kShaderChannelTexCoord0, 6);
    EXPECT_FALSE(map.IsDirectlyWired());
    map.Unbind(6);
    EXPECT_TRUE(map.IsDirectlyWired());
    EXPECT_EQ(map.GetSourceForTarget(5), kShaderChannelTexCoord0);
    // Input 5 still reads the channel after input 6 is released, so its bit in the source mask
    // must survive the Unbind.
    EXPECT_EQ(map.sourceMap, 1u << kShaderChannelTexCoord0);
    map.Bind(kShaderChannelTangent, 0);
    EXPECT_EQ(map.targetMap, 1u << 5) << "input 0 records the channel only";
    map.Bind(9, 5);
    map.Bind(0, 40);
    EXPECT_EQ(map.GetSourceForTarget(5), kShaderChannelTexCoord0) << "out-of-range channels and inputs are ignored";

    // Feeding an input from another channel gives up the old channel when
    // nothing else reads it.
    VertexChannelMap rebound;
    rebound.Bind(kShaderChannelTexCoord0, 5);
    rebound.Bind(kShaderChannelTangent, 5);
    EXPECT_EQ(rebound.sourceMap, 1u << kShaderChannelTangent);
    EXPECT_EQ(rebound.targetMap, 1u << 5);
    EXPECT_FALSE(rebound.IsDirectlyWired());

    // A map filled byte by byte (as from a parsed channel table) gets its
    // wiring verdict from the bytes; equality ignores the verdict.
    VertexChannelMap copied;
    copied.targetMap = rebound.targetMap;
    copied.sourceMap = rebound.sourceMap;
    copied.channels[5] = int8_t(kShaderChannelTangent);
    EXPECT_TRUE(copied == rebound);
    copied.RecomputeDirectlyWired();
    // The copy began with the default verdict, true, and writing its fields directly did not
    // change that. Whoever fills a map this way has to call RecomputeDirectlyWired before trusting
    // IsDirectlyWired.
    EXPECT_FALSE(copied.IsDirectlyWired());
    copied.channels[5] = int8_t(kShaderChannelTexCoord0);
    copied.RecomputeDirectlyWired();
    // The source mask still names the tangent here, so the verdict follows the channel bytes and
    // not that mask.
    EXPECT_TRUE(copied.IsDirectlyWired());
    EXPECT_FALSE(copied == rebound);
}

TEST(GpuProgramText, ParameterSetsKeepInstanceValuesInSlotsAndSortByName)
{
    ProgramParameterSet params;
    PropertyNamesSet used;
    params.AddMatrixParam(3, "glstate_matrix_mvp", 4, 4, -1, &used);
    params.AddVectorParam(9, kShaderParamFloat, 4, "nuvra_Scale", -1, &used);
    // Values that change per drawn object go to fixed slots and take no room in the gathered
    // buffer, which is why the list is empty and the size 0 after two additions.
    EXPECT_TRUE(params.GetValueParams().empty());
    EXPECT_EQ(params.GetValuesSize(), 0);
    EXPECT_EQ(params.GetBuiltinSlots().matrices[0].location, 3);
    EXPECT_EQ(params.GetBuiltinSlots().instanceVector.location, 9);

    params.AddVectorParam(7, kShaderParamFloat, 4, "GLSLTextTests_Second", -1, &used);
    params.AddVectorParam(2, kShaderParamFloat, 4, "GLSLTextTests_First", -1, &used);
    params.AddVectorParam(5, kShaderParamFloat, 4, "nuvra_LightColor0", -1, &used);
    params.AddTextureParam(0, -1, "GLSLTextTests_Tex", 2, &used);
    // Three vectors of 16 bytes and one texture binding of 80 make 128. The used-names record
    // comes to 112, because the light colour is built in and is left out of it.
    EXPECT_EQ(params.GetValuesSize(), 3 * 16 + 80);
    EXPECT_EQ(used.names.size(), 3u) << "built-in names are not the shader's to supply";
    EXPECT_EQ(used.valueSize, 2 * 16 + 80);
    // The instance vector at location 9 is not counted, since it lives in a slot. Only the list's
    // 7, 2 and 5 take part.
    EXPECT_EQ(params.GetMaxLocation(), 7);
    params.PrepareIfNeeded();
    ASSERT_EQ(params.GetValueParams().size(), 3u);
    // The order is that of the interned name numbers, not of the spelling.
    EXPECT_LT(params.GetValueParams()[0].name, params.GetValueParams()[1].name);
    EXPECT_EQ(params.GetStatus(), ProgramParameterSet::kStatusPrepared);
    int buffer = 0;
    const ValueParameter* light = params.FindValueParam(FastPropertyName::Intern("nuvra_LightColor0"), buffer);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->location, 5);
    // A buffer index of -1 says the value stands outside any constant buffer, so its location is a
    // uniform location and not a byte offset.
    EXPECT_EQ(buffer, -1);
    EXPECT_NE(params.FindTextureParam(FastPropertyName::Intern("GLSLTextTests_Tex"), 2), nullptr);
    // A texture is matched by name and dimension together, so the right name with another
    // dimension finds nothing.
    EXPECT_EQ(params.FindTextureParam(FastPropertyName::Intern("GLSLTextTests_Tex"), 4), nullptr);
}

TEST(GpuProgramText, PropertyNamesFlagBuiltinsAndKeepOrdinaryIDs)
{
    const int a = FastPropertyName::Intern("GLSLTextTests_A");
    EXPECT_EQ(FastPropertyName::Intern("GLSLTextTests_A"), a);
    EXPECT_NE(FastPropertyName::Intern("GLSLTextTests_B"), a);
    EXPECT_STREQ(FastPropertyName::GetName(a), "GLSLTextTests_A");
    // Built-in names carry flag bits above their table index, here index 76 under 0x40000000. The
    // comparison is unsigned because the 0xC0000000 flags of the next line make the ID negative as
    // an int.
    EXPECT_EQ(unsigned(FastPropertyName::Intern("nuvra_FogColor")), 0x40000000u | 76u);
    EXPECT_EQ(unsigned(FastPropertyName::Intern("white")), 0xC0000000u);
    // Two spellings can share one ID, and GetName then returns a single spelling for both. A name
    // read back may therefore differ from the one interned.
    EXPECT_EQ(FastPropertyName::Intern("glstate_light2_position"), FastPropertyName::Intern("nuvra_LightPosition2"));
    EXPECT_STREQ(FastPropertyName::GetName(FastPropertyName::Intern("glstate_light2_position")), "nuvra_LightPosition2");
    // An ID that was never handed out gives a placeholder string, so a name can always be printed
    // without checking the ID first.
    EXPECT_STREQ(FastPropertyName::GetName(-1), "<noninit>");
    EXPECT_STREQ(FastPropertyName::GetName(0x3FFFFFF0), "<noninit>");
    EXPECT_EQ(FastPropertyName::Intern(nullptr), -1);
}

TEST(GLSLText, UniformCacheFiltersRepeatedValues)
{
    ProgramParameterSet params;
    params.AddVectorParam(6, kShaderParamFloat, 4, "GLSLTextTests_Cached", -1, nullptr);
    UniformCacheGLES cache;
    cache.Build(&params, 2, 9);
    // Slots are indexed directly by location, so a highest location of 9 needs ten of them, 0 to
    // 9.
    EXPECT_EQ(cache.GetSlotCount(), 10);
    const float v[4] = {1, 2, 3, 4};
    // True means the caller has to send the value to GL. The first call for a slot has nothing to
    // compare with and therefore says yes.
    EXPECT_TRUE(cache.Update(6, v, 16));
    EXPECT_FALSE(cache.Update(6, v, 16));
    EXPECT_FALSE(cache.Update(6, v, 8)) << "a shorter value compares its own bytes";
    const float w[4] = {1, 2, 3, 5};
    EXPECT_TRUE(cache.Update(6, w, 16));
    EXPECT_TRUE(cache.Update(10, v, 16)) << "uncached locations always upload";
    EXPECT_TRUE(cache.Update(10, v, 16));
    EXPECT_TRUE(cache.Update(-1, v, 16));
}

TEST(GLSLText, Sha256KnownDigests)
{
    // The three messages exercise the padding: a short one, an empty one, and one of 56 bytes,
    // which leaves no room in its 64-byte block for the padding and the 8-byte length, so a second
    // block is needed.
    EXPECT_EQ(Sha256::HexDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256::HexDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::HexDigest("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes fed in uneven pieces.
    Sha256 sha;
    const std::string piece(997, 'a');
    size_t fed = 0;
    while (fed < 1000000)
    {
        // 997 is not a multiple of the 64-byte block, so pieces end in the middle of a block and
        // the leftover must be carried over. After 1003 full pieces, 999991 bytes are in and the
        // last piece is cut to 9.
        const size_t n = std::min(piece.size(), 1000000 - fed);
        sha.Update(piece.data(), n);
        fed += n;
    }
    uint8_t digest[Sha256::kDigestSize];
    sha.Final(digest);
    EXPECT_EQ(digest[0], 0xcd);
    EXPECT_EQ(digest[31], 0xd0);
}
}
