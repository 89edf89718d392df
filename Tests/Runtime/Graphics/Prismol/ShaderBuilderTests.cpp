// Building runtime shaders from shader text on the real ES 2.0 device:
// programs, removal of passes the device cannot run, UsePass, fallbacks,
// subshader choice by level of detail, queues, light modes and the device
// state descriptions a pass resolves to.
#include "Runtime/Graphics/Prismol/ShaderBuilder.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/RenderStateDescriptions.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"
#include "Runtime/Graphics/Prismol/PrismolParser.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Prismol/ShaderErrors.h"
#include "Runtime/Graphics/Prismol/ShaderProgram.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Prismol;

namespace ShaderBuilderTestsDetail
{
// A pass with a combined GLSL program for both ES devices.
std::string ProgramPass(const std::string& state = "", const std::string& color = "_Color")
{
    // The state text goes in front of the program, so callers can pass a name or render state. The
    // colour name is both declared and read in the fragment part, which makes the program depend
    // on that property. Preprocessor directives need lines of their own, hence the line breaks
    // inside the text.
    return "Pass { " + state +
        " Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
        "#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() { gl_Position = _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nuniform lowp vec4 " +
        color + ";\nvoid main() { gl_FragColor = " + color +
        "; }\n#endif\n\" } } }";
}

// Flattens message, line and severity into one string, such as "No subshaders can run on this
// graphics card@-1w", so that a single comparison covers all three; w marks a warning and e an
// error.
std::vector<std::string> Entries(const ShaderErrors& errors)
{
    std::vector<std::string> out;
    for (const ShaderError& error : errors.GetErrors())
        out.push_back(error.message + "@" + std::to_string(error.line) + (error.warning ? "w" : "e"));
    return out;
}

// Builds shaders from text on the device in m_Setup. Shaders passed to Keep can be found by later
// builds through UsePass and Fallback; those from a plain Build cannot, and they die with their
// result.
class ShaderBuild : public ::testing::Test
{
protected:
    // The device is made by the member's constructor, where a fatal assertion cannot be used.
    // Checking here skips the test body when it failed.
    void SetUp() override { ASSERT_TRUE(m_Setup.ok()); }

    ShaderBuildResult Build(const std::string& text)
    {
        // The lookup sees kept shaders and returns null for other names. The pointer it returns is
        // not owning: m_Shaders keeps the shader alive.
        ShaderLookup lookup = [this](const std::string& name) -> RuntimeShader* {
            auto found = m_Shaders.find(name);
            return found == m_Shaders.end() ? nullptr : found->second.get();
        };
        return CreateShaderFromText(text.data(), text.size(), lookup, m_Errors, kGfxRendererOpenGLES20);
    }
    // Builds and keeps the shader for later lookups by its name.
    RuntimeShader* Keep(const std::string& text)
    {
        ShaderBuildResult result = Build(text);
        // A failed build gives null and stores nothing, so callers assert on the result before
        // using it.
        if (!result.shader)
            return nullptr;
        // Taken before the move, which empties result.shader. The address stays valid because the
        // object itself does not move.
        RuntimeShader* shader = result.shader.get();
        // Keeping another shader under the same name destroys the earlier one, along with the
        // pointer Keep returned for it.
        m_Shaders[result.name] = std::move(result.shader);
        return shader;
    }

    // Members are destroyed in reverse order, so being declared first keeps the device alive until
    // the kept shaders are gone.
    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    ShaderErrors m_Errors;
    std::map<std::string, std::unique_ptr<RuntimeShader>> m_Shaders;
};
}
using namespace ShaderBuilderTestsDetail;

TEST_F(ShaderBuild, AProgramShaderBuildsWithItsPropertiesAndState)
{
    ShaderBuildResult result = Build("Shader \"Unlit/Color\" { Properties { _Color (\"C\", Color) = (1, 0, 0, 1) "
                                     "_Cut (\"Cut\", Range(0, 1)) = 0.5 }\n"
                                     "SubShader { Tags { \"Queue\" = \"Transparent+1\" } LOD 100 " +
        ProgramPass("Name \"Base\" ZTest [_ZT] Blend SrcAlpha OneMinusSrcAlpha") + " } }");
    // The list is tested for being empty first, because the message is formed only on failure and
    // index 0 of an empty vector is not valid.
    ASSERT_TRUE(result.shader) << (Entries(m_Errors).empty() ? "" : Entries(m_Errors)[0]);
    RuntimeShader& shader = *result.shader;
    ASSERT_EQ(shader.subShaders.size(), 1u);
    // Transparent counts as 3000, plus the 1 from the tag.
    EXPECT_EQ(shader.GetQueue(), 3001);
    SubShader& sub = shader.GetActiveSubShader();
    ASSERT_EQ(sub.passes.size(), 1u);
    Pass& pass = *sub.passes[0];
    // Pass names are stored in capitals, which matters to UsePass because its names are compared
    // exactly.
    EXPECT_EQ(pass.name, "BASE");
    ASSERT_NE(pass.state.GetProgram(1), nullptr);
    EXPECT_TRUE(pass.state.GetProgram(1)->IsSupported());
    EXPECT_EQ(sub.channelMask & 1u, 1u);
    // The defaults sheet holds every declared default.
    const int color = FastPropertyName::Intern("_Color");
    ASSERT_NE(shader.defaults->GetVector(color), nullptr);
    // A Color property is stored as a vector and also marked as a colour; the Range default is
    // stored as a plain float.
    EXPECT_TRUE(shader.defaults->IsColor(color));
    EXPECT_FLOAT_EQ(*shader.defaults->GetFloat(FastPropertyName::Intern("_Cut")), 0.5f);
    // _ZT is not declared: the state's key depends on a global property.
    EXPECT_TRUE(pass.state.IsPropertyDependent());
    // Only names used in render state are listed: _Color is read by the program and is missing
    // here.
    EXPECT_EQ(shader.stateProperties, std::vector<int>{FastPropertyName::Intern("_ZT")});
}

TEST_F(ShaderBuild, UnrunnablePassesAreRemovedAndTheShaderFails)
{
    // Neither device blends with logical operations or drives more than
    // eight combiner stages; a plain fixed-function pass runs.
    std::string nineStages;
    // Nine texture stages are one more than the limit of eight.
    for (int i = 0; i < 9; ++i)
        nineStages += "SetTexture [_T" + std::to_string(i) + "] { combine texture } ";
    for (const std::string& pass : {std::string("Name \"a\" BlendOp LogicalCopy"), nineStages})
    {
        ShaderBuildResult result = Build("Shader \"FF\" { SubShader { Pass { " + pass + " } } }");
        // The text itself is valid, so parsed is true although no shader comes out. Callers can
        // tell the two failures apart this way.
        EXPECT_TRUE(result.parsed);
        EXPECT_FALSE(result.shader) << pass;
        // Both rounds build into the same m_Errors and still expect exactly one entry, so messages
        // from an earlier build must not add up.
        EXPECT_EQ(Entries(m_Errors), std::vector<std::string>{"No subshaders can run on this graphics card@-1w"});
    }
    ShaderBuildResult plain = Build("Shader \"Plain\" { SubShader { Pass { Color (1, 0, 0, 1) } } }");
    ASSERT_TRUE(plain.shader);
    ASSERT_NE(plain.shader->subShaders[0]->passes[0]->GetTextureCombiners(), nullptr);

    ShaderErrors quiet;
    const std::string text = "Shader \"FF2\" { SubShader { Pass { BlendOp LogicalSet } } Fallback Off }";
    // Fallback Off makes the lack of a runnable subshader silent. The lookup can be null because
    // this text refers to no other shader.
    EXPECT_FALSE(CreateShaderFromText(text.data(), text.size(), nullptr, quiet, kGfxRendererOpenGLES20).shader);
    EXPECT_TRUE(quiet.IsEmpty());

    // A later runnable subshader survives the unrunnable first one.
    ShaderBuildResult mixed = Build(
        "Shader \"Mixed\" { SubShader { Pass { BlendOp LogicalSet } } SubShader { " + ProgramPass() + " } }");
    ASSERT_TRUE(mixed.shader);
    // The unrunnable subshader is removed rather than left empty, so the runnable one moves to
    // index 0.
    EXPECT_EQ(mixed.shader->subShaders.size(), 1u);
}

TEST_F(ShaderBuild, GrabPassesStayWhereTheDeviceRendersToTextures)
{
    ShaderBuildResult result = Build("Shader \"Grab\" { SubShader { GrabPass { \"_Behind\" } " + ProgramPass() + " } }");
    ASSERT_TRUE(result.shader);
    const SubShader& sub = result.shader->GetActiveSubShader();
    // The grab pass counts as a pass of its own and keeps its place ahead of the drawing pass. Its
    // texture name becomes an interned property ID.
    ASSERT_EQ(sub.passes.size(), 2u);
    EXPECT_EQ(sub.passes[0]->GetKind(), kPassGrab);
    EXPECT_EQ(sub.passes[0]->grabTextureProperty, FastPropertyName::Intern("_Behind"));
}

TEST_F(ShaderBuild, PassStateHashFollowsTheProgramValuesAndTheCallerWords)
{
    ShaderBuildResult result = Build("Shader \"Hashed\" { SubShader { " + ProgramPass() + " } }");
    ASSERT_TRUE(result.shader);
    // This refers into the shader, so result has to outlive it.
    const PassState& state = result.shader->GetActiveSubShader().passes[0]->state;
    const int color = FastPropertyName::Intern("_Color");
    PropertySheet* sheet = new PropertySheet;
    sheet->SetVector(color, 1, 0, 0, 1);
    const int red = ComputePassStateHash(state, 1, 2, sheet);
    EXPECT_EQ(ComputePassStateHash(state, 1, 2, sheet), red);
    // The two numbers come from the caller and are part of the hash: changing 2 to 3 must change
    // it, even with the same sheet.
    EXPECT_NE(ComputePassStateHash(state, 1, 3, sheet), red);
    sheet->SetVector(color, 0, 1, 0, 1);
    EXPECT_NE(ComputePassStateHash(state, 1, 2, sheet), red) << "the program reads _Color";
    sheet->SetFloat(FastPropertyName::Intern("_Unread"), 4.0f);
    // The reference hash is taken after _Unread exists, so the only difference in the next one is
    // its value, 4 against 5.
    const int green = ComputePassStateHash(state, 1, 2, sheet);
    sheet->SetFloat(FastPropertyName::Intern("_Unread"), 5.0f);
    EXPECT_EQ(ComputePassStateHash(state, 1, 2, sheet), green) << "values no program reads do not count";
    sheet->Release();
}

TEST_F(ShaderBuild, UsePassSharesPassesAndDropsItsSubShaderWhenNotFound)
{
    RuntimeShader* base = Keep("Shader \"Lib/Base\" { SubShader { " + ProgramPass("Name \"Colour\"") + " } }");
    ASSERT_TRUE(base);
    Pass* shared = base->subShaders[0]->passes[0];

    // The reference is split at its last slash, into the shader "Lib/Base" and the pass "COLOUR".
    // The pass was declared as "Colour" but is stored in capitals, so the reference has to use
    // capitals.
    ShaderBuildResult user = Build("Shader \"User\" { SubShader { UsePass \"Lib/Base/COLOUR\" } }");
    ASSERT_TRUE(user.shader);
    EXPECT_EQ(user.shader->subShaders[0]->passes[0], shared);
    // The pass is shared, not copied: one reference belongs to the base's subshader and one to the
    // user's. Changing it through either shader changes both.
    EXPECT_EQ(shared->GetRefCount(), 2);

    // Pass names compare exactly; a missing pass or shader drops the
    // subshader, a reference without a usable '/' is an error.
    for (const char* reference : {"Lib/Base/colour", "Nowhere/COLOUR"})
    {
        ShaderErrors errors;
        const std::string text = std::string("Shader \"U2\" { SubShader { UsePass \"") + reference +
            "\" } SubShader { " + ProgramPass() + " } }";
        ShaderBuildResult r = Build(text);
        ASSERT_TRUE(r.shader) << reference;
        // The subshader with the failed reference is gone and the second one remains, so the
        // shader still builds.
        EXPECT_EQ(r.shader->subShaders.size(), 1u) << reference;
        EXPECT_NE(r.shader->subShaders[0]->passes[0], shared) << reference;
    }
    ShaderBuildResult bad = Build("Shader \"U3\" { SubShader { UsePass \"/COLOUR\" } }");
    EXPECT_FALSE(bad.shader);
    // With nothing in front of the slash there is no shader name. This counts as an error, and no
    // shader is made.
    EXPECT_EQ(Entries(m_Errors)[0], "UsePass: unable to separate shader/passname part in '/COLOUR'@-1e");
}

TEST_F(ShaderBuild, LongUsePassReferencesAreLookedUpWhole)
{
    // A shader-name part far past 255 characters is looked up as written.
    const std::string longName(4000, 'n');
    RuntimeShader* base = Keep("Shader \"" + longName + "\" { SubShader { " + ProgramPass("Name \"P\"") + " } }");
    ASSERT_TRUE(base);
    ShaderBuildResult user = Build("Shader \"LongUser\" { SubShader { UsePass \"" + longName + "/P\" } }");
    ASSERT_TRUE(user.shader);
    // The lookup matches whole names, so a shortened name would have found nothing and dropped the
    // subshader.
    EXPECT_EQ(user.shader->subShaders[0]->passes[0], base->subShaders[0]->passes[0]);
}

TEST_F(ShaderBuild, FallbackAppendsCopiesAndRefusesItself)
{
    RuntimeShader* base = Keep("Shader \"Base\" { SubShader { " + ProgramPass() + " } }");
    ASSERT_TRUE(base);
    ShaderBuildResult user =
        Build("Shader \"User\" { SubShader { Pass { BlendOp LogicalSet } } Fallback \"Base\" }");
    ASSERT_TRUE(user.shader);
    ASSERT_EQ(user.shader->subShaders.size(), 1u);
    // The shader's own subshader cannot run, so the single one left comes from the fallback. The
    // subshader is a copy, yet its pass is the same object as the base's.
    EXPECT_EQ(user.shader->subShaders[0]->passes[0], base->subShaders[0]->passes[0]);

    ShaderBuildResult self = Build("Shader \"Self\" { SubShader { " + ProgramPass() + " } Fallback \"Self\" }");
    ASSERT_TRUE(self.shader);
    // A shader that names itself still builds from its own subshader; the fallback name is cleared
    // and a warning is logged.
    EXPECT_TRUE(self.shader->fallbackName.empty());
    EXPECT_EQ(Entries(m_Errors), std::vector<std::string>{"can't fallback to the same shader name 'Self'@0w"});
}

TEST(RuntimeShader, ChoosesTheFirstSubShaderWithinTheLOD)
{
    // Filled by hand rather than parsed, so this test needs no device.
    RuntimeShader shader;
    for (int lod : {300, 200, 100})
    {
        shader.subShaders.push_back(std::make_unique<SubShader>());
        shader.subShaders.back()->lod = lod;
    }
    shader.SetMaximumLOD(250);
    // The first subshader whose level is not above the limit wins: 300 exceeds 250, 200 does not,
    // so index 1. The order of the subshaders therefore decides, not the closeness of the level.
    EXPECT_EQ(shader.activeSubShader, 1);
    shader.SetMaximumLOD(50);
    // Nothing fits under 50, and the choice falls back to index 0 although its level is 300.
    EXPECT_EQ(shader.activeSubShader, 0);
}

TEST(RuntimeShader, QueueNames)
{
    struct Case
    {
        const char* text;
        bool ok;
        int queue;
    };
    // Names ignore case and may have a space before the sign: "Overlay +5" is 4000 + 5. A bare
    // number is refused. Offsets too large for an int stop at its limits instead of wrapping
    // round. The lowest int is written as a subtraction because 2147483648 alone does not fit an
    // int.
    for (const Case& c : {Case{"Geometry", true, 2000}, Case{"geometry+1", true, 2001},
             Case{"Transparent-10", true, 2990}, Case{"AlphaTest", true, 2450}, Case{"Overlay +5", true, 4005},
             Case{"2450", false, 0}, Case{"Foo", false, 0}, Case{"Geometry+99999999999", true, 2147483647},
             Case{"Background-99999999999", true, -2147483647 - 1}})
    {
        int queue = 0;
        EXPECT_EQ(ParseQueueName(c.text, queue), c.ok) << c.text;
        // On a refused name only the return value counts; nothing is expected of queue.
        if (c.ok)
        {
            EXPECT_EQ(queue, c.queue) << c.text;
        }
    }
}

TEST(RuntimeShader, LightModeTagsIgnoreCase)
{
    Pass* pass = new Pass(kPassNormal);
    // Tag names and tag values are both interned through ShaderTag, a separate call from the one
    // used for property names.
    pass->tags[ShaderTag::Intern("LightMode")] = ShaderTag::Intern("ForwardBase");
    EXPECT_EQ(pass->ReadLightModeTags(), kLightModeForwardBase);
    // The mode is kept shifted up by 16 bits, so lightModeWord cannot be compared with a mode
    // constant directly.
    EXPECT_EQ(pass->lightModeWord, kLightModeForwardBase << 16);
    pass->tags[ShaderTag::Intern("LightMode")] = ShaderTag::Intern("Shadow");
    EXPECT_EQ(pass->ReadLightModeTags(), kLightModeAlways);
    // Passes are reference counted, so the test gives up its reference instead of deleting the
    // pass.
    pass->Release();
}

// One piece of pass state, the property values it reads and a check on the outcome. The check is a
// plain function pointer, so the lambdas given below cannot capture anything.
struct StateDescriptionCase
{
    const char* state;
    // Property values the material sheet gives.
    std::map<std::string, float> values;
    void (*check)(const BlendStateDescription&, const DepthStateDescription&, const RasterStateDescription&,
        const StencilStateDescription&);
};

class PassStateDescriptions : public ::testing::TestWithParam<StateDescriptionCase>
{
};

TEST_P(PassStateDescriptions, ResolveThroughTheSheet)
{
    // Parses the text and builds the pass state directly, without the shader builder, so no device
    // is needed and no pass is dropped as unrunnable.
    ShaderErrors errors;
    const std::string text = std::string("Shader \"S\" { SubShader { Pass { ") + GetParam().state + " } } }";
    auto parsed = ParseShaderText(text.data(), text.size(), kGfxRendererOpenGLES20, errors);
    ASSERT_TRUE(parsed) << GetParam().state;
    PassState state;
    std::vector<int> reads;
    std::set<int> passReads;
    // The cast is unchecked. It holds because the text above wraps the state in an ordinary Pass,
    // so a case must not close that block.
    state.Build(static_cast<const ParserPass&>(*parsed->subShaders[0]->passes[0]).state, reads, passReads);
    PropertySheet* sheet = new PropertySheet;
    for (const auto& [name, value] : GetParam().values)
        sheet->SetFloat(FastPropertyName::Intern(name.c_str()), value);
    BlendStateDescription b;
    DepthStateDescription d;
    RasterStateDescription r;
    StencilStateDescription s;
    // All four descriptions are resolved in one call; a case then checks the ones it is about.
    state.ResolveDescriptions(sheet, b, d, r, s);
    GetParam().check(b, d, r, s);
    sheet->Release();
}

INSTANTIATE_TEST_SUITE_P(Cases, PassStateDescriptions,
    ::testing::Values(
        StateDescriptionCase{"ZTest [_ZT]", {{"_ZT", 9.0f}},
            [](const BlendStateDescription&, const DepthStateDescription& d, const RasterStateDescription&,
                const StencilStateDescription&) { EXPECT_EQ(d.func, 8); }},
        StateDescriptionCase{"ZTest [_ZT] Cull [_C]", {{"_ZT", -3.0f}, {"_C", 1e20f}},
            [](const BlendStateDescription&, const DepthStateDescription& d, const RasterStateDescription& r,
                const StencilStateDescription&) {
                EXPECT_EQ(d.func, 0);
                // 1e20 does not fit an int, so the value has to be limited while it is still a
                // float. Out-of-range values end at the nearest limit: 9 becomes 8, -3 becomes 0
                // and 1e20 becomes 2.
                EXPECT_EQ(r.cullMode, 2);
            }},
        StateDescriptionCase{"Offset 1.7, 1.7", {},
            [](const BlendStateDescription&, const DepthStateDescription&, const RasterStateDescription& r,
                const StencilStateDescription&) {
                // The bias is a whole number and 1.7 is cut to 1, not rounded to 2; the slope bias
                // keeps its fraction.
                EXPECT_EQ(r.depthBias, 1);
                EXPECT_FLOAT_EQ(r.slopeDepthBias, 1.7f);
            }},
        StateDescriptionCase{"Blend Off BlendOp Max", {},
            [](const BlendStateDescription& b, const DepthStateDescription&, const RasterStateDescription&,
                const StencilStateDescription&) {
                // Blend Off resolves to the factors 1 and 0, which leave the source colour as it
                // is, while the blend operation is still carried over.
                EXPECT_EQ(b.srcColor, 1);
                EXPECT_EQ(b.dstColor, 0);
                EXPECT_EQ(b.colorOp, 4);
            }},
        StateDescriptionCase{"Cull Front Stencil { Ref 1 Comp Equal Pass Replace }", {},
            [](const BlendStateDescription&, const DepthStateDescription&, const RasterStateDescription&,
                const StencilStateDescription& s) {
                EXPECT_TRUE(s.enabled);
                // With front faces culled, the plain stencil settings go to the back side and the
                // front side does not take them. With Cull Off, the next case expects them on both
                // sides.
                EXPECT_EQ(s.backFunc, 3);
                EXPECT_EQ(s.backPass, 2);
                EXPECT_EQ(s.frontFunc, 8);
                EXPECT_EQ(s.frontPass, 0);
            }},
        StateDescriptionCase{"Cull Off Stencil { Comp Always Pass IncrSat }", {},
            [](const BlendStateDescription&, const DepthStateDescription&, const RasterStateDescription&,
                const StencilStateDescription& s) {
                EXPECT_EQ(s.frontPass, 3);
                EXPECT_EQ(s.backPass, 3);
            }},
        StateDescriptionCase{"Stencil { ReadMask 7 }", {},
            [](const BlendStateDescription&, const DepthStateDescription&, const RasterStateDescription&,
                const StencilStateDescription& s) {
                // A read mask alone does not switch the stencil test on, but the mask is still
                // passed through.
                EXPECT_FALSE(s.enabled);
                EXPECT_EQ(s.readMask, 7);
            }}));
