// Materials drawing through the real GL ES devices (a parameter over the API
// level): shader assets built from text, a colour property changed across
// frames, a blended pass over an opaque one, a keyword variant chosen by a
// global keyword, fixed-function passes (constant colour, combiners, lighting)
// through the device's generated programs, and the error shader standing in
// for a shader that cannot run here. Each frame is read back and compared
// with its golden image; both levels share the images.
#include "Runtime/Graphics/Materials/Material.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PassState.h"
#include "Runtime/Graphics/Prismol/RuntimeShader.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Runtime/Mono/TextAsset.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace MaterialGoldenTestsDetail
{
// A pass drawing the quad in `color` (a property or a GLSL expression).
std::string ColorQuadShader(const std::string& name, const std::string& state, const std::string& subPrograms)
{
    // The braces at the end close the program, the pass and the subshader on one line, then the
    // shader on the next. TheShadowCasterPassDrawsAlone cuts the text at that spot, so a change to
    // the ending must be made there too.
    return "Shader \"" + name +
        "\" {\nProperties { _Color (\"Colour\", Color) = (1, 1, 1, 1) }\n"
        "SubShader { Pass { " +
        state + "\nProgram \"vp\" {\n" + subPrograms + "} } }\n}\n";
}

// The same pass-through vertex program and fragment colour for both devices.
std::string GlesColorSubProgram(const std::string& keywords, const std::string& fragment)
{
    // Each text holds both stages, separated by the VERTEX and FRAGMENT defines. In the ES 3.0
    // one, #version follows the tag with no line break because GLSL ES demands it on the first
    // line. The keywords go before the source in both, so a variant exists for either device.
    return "SubProgram \"gles \" { " + keywords +
        " \"!!GLES\n"
        "#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform highp mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nuniform lowp vec4 _Color;\nvoid main() { gl_FragColor = " +
        fragment +
        "; }\n#endif\n\" }\n"
        "SubProgram \"gles3 \" { " +
        keywords +
        " \"!!GLES3#version 300 es\n"
        "#ifdef VERTEX\nin vec4 _glesVertex;\nuniform highp mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nuniform lowp vec4 _Color;\nout lowp vec4 _glesFragData;\n"
        "void main() { _glesFragData = " +
        fragment + "; }\n#endif\n\" }\n";
}

// One position of four floats, 16 bytes. The channel and stride that DrawQuad describes have to
// match this layout.
struct QuadVertex
{
    float position[4];
};

// Sets up a GL context, a 32x32 target, the device and the object system for one API level, the
// test parameter. A test makes materials, then brackets its DrawQuad calls with BeginCleared and
// EndAndRead.
class MaterialGolden : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // The context comes first because the target and the device both make GL calls.
        m_Context = std::make_unique<GLTest::ContextScope>(GetParam());
        m_Target = std::make_unique<GLTest::OffscreenTarget>(32, 32);
        // A fatal failure here skips the test body, but googletest still runs TearDown, which is
        // why TearDown checks the device pointer.
        ASSERT_TRUE(m_Context->ok() && m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(GetParam()));
        // The same accessor serves both levels: at level 3 the object behind it is a
        // GfxDeviceGLES30, as the uniform block test confirms with a cast.
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        // Frames meant for the screen land in the offscreen target, where EndAndRead finds them.
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Shader();
        RecordClassCallbacks_Material();
        CallRegisterClassCallbacks();
        // The error shader is a Shader object, so it can be fetched only once the classes are
        // registered.
        ASSERT_NE(Shader::GetErrorShader(), nullptr);
        ASSERT_NE(Shader::GetDefaultRuntimeShader(), nullptr) << "the error shader runs on the device";
        // With the three matrices at identity, vertex positions are clip-space positions. In the
        // 32-pixel target a coordinate c falls at pixel (c + 1) * 16, so -0.5 to 0.5 covers pixels
        // 8 to 24.
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
        m_Device->SetWorldMatrix(identity.GetPtr());
    }
    void TearDown() override
    {
        // The last quad is still alive at this point and must be deleted while the device exists.
        if (m_Device && m_Quad)
            m_Device->DeleteVBO(m_Quad);
        // The objects are gathered before any is destroyed, so the registry is not changed while
        // it is being searched. Materials are collected ahead of the shaders they use.
        std::vector<Object*> objects;
        Object::FindAllDerivedObjectPointers(ClassID::Material, &objects, false);
        Object::FindAllDerivedObjectPointers(ClassID::Shader, &objects, false);
        for (Object* object : objects)
            DestroyObjectNow(object);
        Shader::Shutdown();
        // Global keywords outlive the fixture, so they are emptied to keep one test's choice from
        // picking variants in the next.
        SetGlobalKeywords(ShaderKeywordSet());
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
        CleanupGfxDevice();
        // The target's GL objects need a current context to be released, so the context goes last.
        m_Target.reset();
        m_Context.reset();
    }

    // A quad from (x0, y0) to (x1, y1) in clip space.
    void DrawQuad(Material& material, float x0, float y0, float x1, float y1)
    {
        // The quad of the previous call is replaced; the one made here stays until the next call
        // or TearDown.
        if (m_Quad)
            m_Device->DeleteVBO(m_Quad);
        m_Vertices[0] = {{x0, y0, 0, 1}};
        m_Vertices[1] = {{x0, y1, 0, 1}};
        m_Vertices[2] = {{x1, y1, 0, 1}};
        m_Vertices[3] = {{x1, y0, 0, 1}};
        // Two triangles that share the diagonal from corner 0 to corner 2 and wind the same way,
        // so face culling would treat them alike.
        static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        m_Quad = m_Device->CreateVBO();
        VertexBufferData data;
        data.channels[kShaderChannelVertex] = ChannelInfo{0, 0, kChannelFormatFloat, 4};
        // Position is the sole channel, and it lies in stream 0. The other channels stay as
        // VertexBufferData initialises them.
        data.streams[0].channelMask = 1u << kShaderChannelVertex;
        data.streams[0].stride = sizeof(QuadVertex);
        data.buffer = reinterpret_cast<const uint8_t*>(m_Vertices);
        data.bufferSize = sizeof(m_Vertices);
        data.vertexCount = 4;
        m_Quad->UpdateVertexData(data);
        m_Quad->UpdateIndexData(IndexBufferData{indices, 6});
        if (m_ShadowCaster)
        {
            const VertexChannelMap* channels = material.SetShadowCasterPass(nullptr, 0);
            // A fatal assertion leaves this function but not the calling test, which goes on to
            // read a frame without the quad.
            ASSERT_NE(channels, nullptr);
            m_Quad->Draw(*channels, 0, 6, kPrimitiveTriangles, 0, 4);
            return;
        }
        for (int pass = 0; pass < material.GetPassCount(); ++pass)
        {
            // SetPass has to come before the draw: it applies the pass and returns the channel map
            // that Draw needs. A material with two passes is thus drawn twice with the same
            // geometry.
            const VertexChannelMap* channels = material.SetPass(pass);
            ASSERT_NE(channels, nullptr);
            m_Quad->Draw(*channels, 0, 6, kPrimitiveTriangles, 0, 4);
        }
    }

    // Starts a frame and clears it to an opaque gray, with depth at the far value 1 so that quads
    // at depth 0 pass the usual depth test.
    void BeginCleared(float gray)
    {
        m_Device->BeginFrame();
        m_Device->SetViewport(0, 0, 32, 32);
        const float color[4] = {gray, gray, gray, 1.0f};
        m_Device->Clear(kGfxClearAll, color, 1.0f, 0);
    }
    // The frame is ended before reading, so the pixels belong to finished work.
    plat::FrameImage EndAndRead()
    {
        m_Device->EndFrame();
        return m_Target->Read();
    }

    // The caller does not free the result. TearDown finds materials and shaders through the object
    // registry and destroys them.
    Material* MakeMaterial(const std::string& text)
    {
        Material* material = Material::CreateFromShaderText(text, 0);
        return material;
    }

    // The fixture's members are destroyed in reverse order, so the context outlives the target
    // even without the explicit resets in TearDown.
    std::unique_ptr<GLTest::ContextScope> m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES20* m_Device = nullptr;
    VBO* m_Quad = nullptr;
    QuadVertex m_Vertices[4];
    // DrawQuad draws the shadow-caster pass alone.
    bool m_ShadowCaster = false;
};
}
using namespace MaterialGoldenTestsDetail;

TEST_P(MaterialGolden, ColourPropertyChangesAcrossFrames)
{
    Material* material = MakeMaterial(ColorQuadShader("Test/Colour", "", GlesColorSubProgram("", "_Color")));
    ASSERT_TRUE(material->GetShader()->IsSupported());
    const int color = FastPropertyName::Intern("_Color");
    const float colors[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0.25f, 0.5f, 1, 1}};
    // Pixels read as red, green, blue, alpha from the top byte down. For the last colour, 0.25 *
    // 255 = 63.75 rounds to 0x40 and 0.5 * 255 = 127.5 to 0x80.
    const uint32_t expected[3] = {0xFF0000FFu, 0x00FF00FFu, 0x4080FFFFu};
    for (int frame = 0; frame < 3; ++frame)
    {
        // The same material is reused, so a value cached from the previous frame would show up as
        // the wrong colour.
        material->SetColor(color, colors[frame]);
        BeginCleared(0.0f);
        DrawQuad(*material, -0.5f, -0.5f, 0.5f, 0.5f);
        const plat::FrameImage image = EndAndRead();
        EXPECT_EQ(GLTest::PixelAt(image, 16, 16), expected[frame]) << "frame " << frame;
        // Pixel 2 lies outside the quad's 8 to 24, so it must still have the clear colour.
        EXPECT_EQ(GLTest::PixelAt(image, 2, 2), 0x000000FFu) << "frame " << frame;
        // The image name has the frame but not the API level, which is how both levels come to
        // share one golden image.
        EXPECT_TRUE(GLTest::MatchesGolden(image, "material_colour_frame" + std::to_string(frame)));
    }
}

TEST_P(MaterialGolden, BlendedPassOverAnOpaqueOne)
{
    Material* opaque = MakeMaterial(ColorQuadShader("Test/Opaque", "", GlesColorSubProgram("", "_Color")));
    Material* blended = MakeMaterial(ColorQuadShader("Test/Blended", "Blend SrcAlpha OneMinusSrcAlpha ZWrite Off",
        GlesColorSubProgram("", "_Color")));
    ASSERT_EQ(blended->GetShader()->GetRuntimeShader()->GetActiveSubShader().passes.size(), 1u);
    const int color = FastPropertyName::Intern("_Color");
    const float red[4] = {1, 0, 0, 1};
    const float halfBlue[4] = {0, 0, 1, 0.5f};
    opaque->SetColor(color, red);
    blended->SetColor(color, halfBlue);
    BeginCleared(0.0f);
    // The opaque quad covers pixels 4 to 20 and the blended one 12 to 28, so pixel 16 lies in
    // both. The order matters, because blending mixes with what is already in the target.
    DrawQuad(*opaque, -0.75f, -0.75f, 0.25f, 0.25f);
    DrawQuad(*blended, -0.25f, -0.25f, 0.75f, 0.75f);
    const plat::FrameImage image = EndAndRead();
    // Overlap: half red, half blue; blue alone over black: half blue.
    const uint32_t overlap = GLTest::PixelAt(image, 16, 16);
    // Red keeps 1 * (1 - 0.5) and blue adds 1 * 0.5, each 127.5 of 255. GL implementations may
    // round that either way, hence the tolerance of 1.
    EXPECT_NEAR(int(overlap >> 24), 128, 1);
    EXPECT_EQ((overlap >> 16) & 0xFF, 0u);
    EXPECT_NEAR(int((overlap >> 8) & 0xFF), 128, 1);
    // Image rows count from the top: row 26 is 6 from the bottom, inside the opaque quad's 4 to
    // 20, and column 6 is left of the blended quad.
    EXPECT_EQ(GLTest::PixelAt(image, 6, 26), 0xFF0000FFu) << "the opaque quad alone";
    EXPECT_TRUE(GLTest::MatchesGolden(image, "material_blend_over_opaque"));
}

TEST_P(MaterialGolden, GlobalKeywordPicksTheVariant)
{
    // Both variants need a keyword and none is plain, so each frame below enables exactly one.
    Material* material = MakeMaterial(ColorQuadShader("Test/Keywords", "",
        GlesColorSubProgram("Keywords { \"TINT_RED\" }", "vec4(1.0, 0.0, 0.0, 1.0)") +
            GlesColorSubProgram("Keywords { \"TINT_GREEN\" }", "vec4(0.0, 1.0, 0.0, 1.0)")));
    ASSERT_TRUE(material->GetShader()->IsSupported());
    const uint32_t expected[2] = {0xFF0000FFu, 0x00FF00FFu};
    for (int frame = 0; frame < 2; ++frame)
    {
        // Emptied first, or the second frame would have both keywords on and the choice between
        // variants would be unclear.
        SetGlobalKeywords(ShaderKeywordSet());
        EnableGlobalKeyword(frame == 0 ? "TINT_RED" : "TINT_GREEN");
        BeginCleared(0.0f);
        DrawQuad(*material, -0.5f, -0.5f, 0.5f, 0.5f);
        const plat::FrameImage image = EndAndRead();
        EXPECT_EQ(GLTest::PixelAt(image, 16, 16), expected[frame]) << "frame " << frame;
        EXPECT_TRUE(GLTest::MatchesGolden(image, "material_keyword_variant" + std::to_string(frame)));
    }
    // The material's own keywords join the global set while it draws.
    SetGlobalKeywords(ShaderKeywordSet());
    // The global set is empty now, so green can come only from the material's own keyword.
    material->EnableKeyword("TINT_GREEN");
    BeginCleared(0.0f);
    DrawQuad(*material, -0.5f, -0.5f, 0.5f, 0.5f);
    EXPECT_EQ(GLTest::PixelAt(EndAndRead(), 16, 16), 0x00FF00FFu);
    // The material's keyword must be taken out of the global set again after drawing, or it would
    // affect other materials.
    EXPECT_FALSE(GetGlobalKeywords().IsEnabled(GetKeywordIndex("TINT_GREEN")));
}

TEST_P(MaterialGolden, AShaderThatCannotRunDrawsWithTheErrorShader)
{
    // Neither device blends with logical operations.
    Material* material = MakeMaterial(
        "Shader \"Test/LogicalBlend\" { SubShader { Pass { BlendOp LogicalCopy Color (0, 1, 0, 1) } } }");
    Shader* shader = material->GetShader();
    EXPECT_FALSE(shader->IsSupported());
    // The shader keeps its own name and only its runtime part is replaced, by the very object that
    // the error shader uses.
    EXPECT_EQ(shader->GetShaderName(), "Test/LogicalBlend");
    EXPECT_EQ(shader->GetRuntimeShader(), Shader::GetDefaultRuntimeShader());
    // More texture stages than the combiners drive.
    std::string stages;
    // Nine stages, _Tex0 to _Tex8, each an ordinary combiner, so that their number is what makes
    // the shader unsupported.
    for (int i = 0; i < 9; ++i)
        stages += "SetTexture [_Tex" + std::to_string(i) + "] { combine texture * previous } ";
    EXPECT_FALSE(MakeMaterial("Shader \"Test/NineStages\" { SubShader { Pass { " + stages + "} } }")
                     ->GetShader()
                     ->IsSupported());
    BeginCleared(0.5f);
    DrawQuad(*material, -0.5f, -0.5f, 0.5f, 0.5f);
    const plat::FrameImage image = EndAndRead();
    // Full red and blue with no green is the error shader's magenta. The pass itself asked for
    // green, so the two cannot be confused.
    EXPECT_EQ(GLTest::PixelAt(image, 16, 16), 0xFF00FFFFu);
    EXPECT_TRUE(GLTest::MatchesGolden(image, "material_error_shader"));
}

TEST_P(MaterialGolden, PropertyBlockOverridesTheMaterialForOneDraw)
{
    Material* material = MakeMaterial(ColorQuadShader("Test/Block", "", GlesColorSubProgram("", "_Color")));
    const int color = FastPropertyName::Intern("_Color");
    const float red[4] = {1, 0, 0, 1};
    material->SetColor(color, red);
    BeginCleared(0.0f);
    MaterialPropertyBlock block;
    const float green[4] = {0, 1, 0, 1};
    block.AddProperty(color, green, 1, 4, 1);
    // Set on the device, not on the material, and before the draw it is meant for. The shader has
    // one pass, so each DrawQuad is a single draw and the block covers just the left quad.
    m_Device->SetMaterialProperties(block);
    DrawQuad(*material, -0.75f, -0.75f, 0.0f, 0.75f);
    // The block is used up by the draw; the next draw has the material's.
    DrawQuad(*material, 0.0f, -0.75f, 0.75f, 0.75f);
    const plat::FrameImage image = EndAndRead();
    // The left quad covers columns 4 to 16 and the right one 16 to 28, so columns 8 and 24 are
    // well inside each.
    EXPECT_EQ(GLTest::PixelAt(image, 8, 16), 0x00FF00FFu);
    EXPECT_EQ(GLTest::PixelAt(image, 24, 16), 0xFF0000FFu);
}

TEST_P(MaterialGolden, FixedFunctionPassesDrawThroughTheDevicesGeneratedPrograms)
{
    // Left: a constant colour. Middle: a combiner stage taking its constant
    // colour from a material property. Right: lighting with no lights on,
    // which leaves the material's emission and the scene's ambient (black).
    Material* constant = MakeMaterial("Shader \"Test/Constant\" { SubShader { Pass { Color (0, 1, 0, 1) } } }");
    Material* combined = MakeMaterial(
        "Shader \"Test/Combiner\" { Properties { _Tint (\"Tint\", Color) = (1, 1, 1, 1) }\n"
        "SubShader { Pass { Color (1, 1, 1, 1) SetTexture [_Dummy] { constantColor [_Tint] combine constant * "
        "primary } } } }");
    Material* lit = MakeMaterial("Shader \"Test/Lit\" { SubShader { Pass { Lighting On "
                                 "Material { Emission (1, 0.5, 0, 1) Diffuse (0, 0, 1, 1) } } } }");
    // Checked up front because an unsupported shader would still draw, with the error shader, and
    // fail later as a puzzling colour.
    for (Material* material : {constant, combined, lit})
        ASSERT_TRUE(material->GetShader()->IsSupported()) << material->GetShader()->GetShaderName();
    const float blue[4] = {0, 0, 1, 1};
    // The tint's default is white, so blue in the middle quad proves that the stage read the
    // material's value: blue * white primary = blue.
    combined->SetColor(FastPropertyName::Intern("_Tint"), blue);
    m_Device->DisableLights(0);
    const float black[4] = {0, 0, 0, 1};
    // Ambient light would be added to the emission, so it is set to black to make the expected
    // colour exact.
    m_Device->SetAmbient(black);

    BeginCleared(0.0f);
    // The three quads cover columns 0 to 10, 12 to 20 and 22 to 32, so the samples at 4, 16 and 28
    // each hit one of them.
    DrawQuad(*constant, -1.0f, -1.0f, -0.375f, 1.0f);
    DrawQuad(*combined, -0.25f, -1.0f, 0.25f, 1.0f);
    DrawQuad(*lit, 0.375f, -1.0f, 1.0f, 1.0f);
    const plat::FrameImage image = EndAndRead();
    EXPECT_EQ(GLTest::PixelAt(image, 4, 16), 0x00FF00FFu);
    EXPECT_EQ(GLTest::PixelAt(image, 16, 16), 0x0000FFFFu);
    const uint32_t litPixel = GLTest::PixelAt(image, 28, 16);
    EXPECT_EQ(litPixel >> 24, 0xFFu);
    // The emission's 0.5 is 127.5 of 255, so 127 and 128 are both accepted. Blue must be 0 because
    // the blue diffuse colour needs a light to show.
    EXPECT_NEAR(int((litPixel >> 16) & 0xFF), 128, 1);
    EXPECT_EQ((litPixel >> 8) & 0xFF, 0u);
    EXPECT_TRUE(GLTest::MatchesGolden(image, "material_fixed_function"));
}

TEST_P(MaterialGolden, TheShadowCasterPassDrawsAlone)
{
    // Pass 0 draws red, the caster pass blue; the caster call draws only it.
    const std::string caster = "Pass { Tags { \"LightMode\" = \"ShadowCaster\" } Program \"vp\" {\n" +
        GlesColorSubProgram("", "vec4(0.0, 0.0, 1.0, 1.0)") + "} }\n";
    const std::string text = ColorQuadShader("Test/Caster", "", GlesColorSubProgram("", "vec4(1.0, 0.0, 0.0, 1.0)"));
    // The text ends in three closing braces, and the last match starts at the second. The cut
    // therefore keeps the brace that closes the program; the added text closes the pass, inserts
    // the caster pass, then closes the subshader and the shader.
    const size_t end = text.rfind("} }");
    Material* material = MakeMaterial(text.substr(0, end) + "}\n" + caster + "}\n}\n");
    ASSERT_TRUE(material->GetShader()->IsSupported());
    // Checked first, since DrawQuad would otherwise fail on a null channel map with less to go on.
    ASSERT_NE(material->GetShader()->GetShadowCasterPass(), nullptr);
    // The flag needs no reset, because googletest builds a new fixture object for each test.
    m_ShadowCaster = true;
    BeginCleared(0.0f);
    DrawQuad(*material, -0.5f, -0.5f, 0.5f, 0.5f);
    EXPECT_EQ(GLTest::PixelAt(EndAndRead(), 16, 16), 0x0000FFFFu);
}

TEST_P(MaterialGolden, TheBuiltinShadersRunOnTheDevice)
{
    // Each device compiles its own sub-programs of the engine's shaders.
    for (const char* resource : {"Internal-ErrorShader.shader", "Diffuse.shader", "Sprites-Default.shader"})
    {
        const char* text = GetBuiltinShaderText(resource);
        // Fatal, because MakeMaterial turns the pointer into a std::string, which must not be
        // built from null.
        ASSERT_NE(text, nullptr) << resource;
        Shader* shader = MakeMaterial(text)->GetShader();
        EXPECT_TRUE(shader->IsSupported()) << resource;
        // An unsupported shader is given the default runtime shader. Even the error shader's text,
        // loaded again here, must get a runtime shader of its own.
        EXPECT_NE(shader->GetRuntimeShader(), Shader::GetDefaultRuntimeShader()) << resource;
    }
}

// Scene fog on either device: the error shader's magenta quad (and a fixed-
// function one) at depth 0
// under linear green fog that leaves a quarter of the colour there; a
// program whose colour output the fog code cannot find draws unfogged
// instead, with its unfogged parameters.
TEST_P(MaterialGolden, PassesTakeTheScenesFog)
{
    // The colour outputs are written in unusual ways: spaces inside the gl_FragData index for ES
    // 2.0, and an output named outColor instead of _glesFragData for ES 3.0. Both compile and
    // draw, which leaves the fog patching as the one thing that fails.
    const std::string unpatchable =
        "SubProgram \"gles \" { \"!!GLES\n"
        "#ifdef VERTEX\nattribute vec4 _glesVertex;\nuniform highp mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nvoid main() { gl_FragData[ 0 ] = vec4(1.0, 0.0, 1.0, 1.0); }\n#endif\n\" }\n"
        "SubProgram \"gles3 \" { \"!!GLES3#version 300 es\n"
        "#ifdef VERTEX\nin vec4 _glesVertex;\nuniform highp mat4 glstate_matrix_mvp;\n"
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\nout lowp vec4 outColor;\nvoid main() { outColor = vec4(1.0, 0.0, 1.0, 1.0); }\n#endif\n\" }\n";
    // The scene's fog, as the render settings hand it over.
    BuiltinShaderValues& values = m_Device->GetBuiltinParamValues();
    // Builtin values are addressed by the low 30 bits of the interned id, so the upper two are
    // masked off.
    auto set = [&values](const char* name, Vector4f value) {
        values.SetVector(FastPropertyName::Intern(name) & 0x3FFFFFFF, value);
    };
    set("nuvra_FogStart", Vector4f(-3.0f, 0.0f, 0.0f, 0.0f));
    set("nuvra_FogEnd", Vector4f(1.0f, 0.0f, 0.0f, 0.0f));
    set("nuvra_FogColor", Vector4f(0.0f, 1.0f, 0.0f, 1.0f));
    // With start -3 and end 1, linear fog at depth 0 keeps (1 - 0) / (1 - -3) = 0.25 of the
    // colour. The fogged cases should read about 64, 191, 64, and the unfogged one 255, 0, 255.
    const struct { const char* name; std::string text; bool fogged; } cases[] = {
        {"error shader", GetBuiltinShaderText("Internal-ErrorShader.shader"), true},
        {"fixed function", "Shader \"Test/FixedMagenta\" { SubShader { Pass { Color (1, 0, 1, 1) } } }", true},
        {"unknown output", ColorQuadShader("Test/NoFogOutput", "", unpatchable), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Material* material = MakeMaterial(c.text);
        // Set after the material is made, so the shader has to pick up the fog when it is drawn.
        Prismol::SetSceneFogMode(kFogLinear);
        LogCapture log;
        BeginCleared(0.0f);
        DrawQuad(*material, -1.0f, -1.0f, 1.0f, 1.0f);
        const uint32_t pixel = GLTest::PixelAt(EndAndRead(), 16, 16);
        // The fog mode is not part of the fixture. It is switched off before the checks so that
        // the next case and later tests start without it.
        Prismol::SetSceneFogMode(kFogDisabled);
        // Comparing the two flags checks both directions: the message must appear for the unknown
        // output and must be absent for the others.
        EXPECT_EQ(log.Contains("failed to patch fog code into shader"), !c.fogged);
        const double factor = c.fogged ? 0.25 : 1.0;
        // The tolerance of 3 leaves room for low-precision arithmetic in the fragment programs,
        // yet is far smaller than the gap between 64 and 255.
        EXPECT_NEAR(double(pixel >> 24), factor * 255, 3.0) << std::hex << pixel;
        EXPECT_NEAR(double((pixel >> 16) & 255), (1.0 - factor) * 255, 3.0) << std::hex << pixel;
        EXPECT_NEAR(double((pixel >> 8) & 255), factor * 255, 3.0) << std::hex << pixel;
    }
}

// The count a warm-up prints: shaders and combinations drawn.
std::pair<int, int> WarmupCounts()
{
    LogCapture log;
    WarmupAllShaders();
    const std::string text = log.Text();
    // Starting at -1 makes a line that could not be parsed differ from a real count of zero.
    int shaders = -1;
    int combinations = -1;
    const size_t at = text.find("Shader warmup: ");
    EXPECT_NE(at, std::string::npos) << text;
    // The expectation above does not stop the function, so this guard keeps npos from being added
    // to the text pointer.
    if (at != std::string::npos)
        std::sscanf(text.c_str() + at, "Shader warmup: %d shaders %d combinations", &shaders, &combinations);
    return {shaders, combinations};
}

// Every variant of the program with more of them is drawn once, a pass
// without programs once; the keywords and matrices are as they were.
TEST_P(MaterialGolden, WarmingUpDrawsEveryVariantOfEveryPassOnce)
{
    // Shaders that are already loaded, such as the error shader, are counted too, so the test
    // compares two runs.
    const std::pair<int, int> before = WarmupCounts();
    // The returned materials are not needed: their shaders stay registered until TearDown, which
    // is enough for the warm-up to find them.
    MakeMaterial(ColorQuadShader("Test/TwoVariants", "",
        GlesColorSubProgram("Keywords { \"TINT_RED\" }", "vec4(1.0, 0.0, 0.0, 1.0)") +
            GlesColorSubProgram("Keywords { \"TINT_GREEN\" }", "vec4(0.0, 1.0, 0.0, 1.0)")));
    MakeMaterial("Shader \"Test/FixedTwoPasses\" { SubShader { Pass { Color (0, 1, 0, 1) } Pass { Color (1, 0, 0, 1) } } }");
    SetGlobalKeywords(ShaderKeywordSet());
    EnableGlobalKeyword("TINT_GREEN");
    // The keyword and the projection below are deliberately not the defaults. Otherwise a warm-up
    // that reset them, instead of restoring them, would go unnoticed.
    const ShaderKeywordSet keywords = GetGlobalKeywords();
    Matrix4x4f projection;
    projection.SetIdentity();
    projection.Get(0, 0) = 0.5f;
    m_Device->SetProjectionMatrix(projection);

    const std::pair<int, int> after = WarmupCounts();
    EXPECT_EQ(after.first, before.first + 2);
    // Two keyword variants from the first shader, plus two passes without programs from the
    // second.
    EXPECT_EQ(after.second, before.second + 2 + 2);
    EXPECT_TRUE(GetGlobalKeywords() == keywords);
    EXPECT_EQ(m_Device->GetProjectionMatrix().Get(0, 0), 0.5f);
    // GL keeps an error flag until it is read, so this also catches an error raised earlier in the
    // warm-up.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// A pass that requires soft vegetation is drawn only while the quality
// level has it on; others always.
TEST_P(MaterialGolden, PassesRequiringSoftVegetationFollowTheQualityLevel)
{
    Material* material = MakeMaterial("Shader \"Test/Vegetation\" { SubShader { "
                                      "Pass { Tags { \"RequireOptions\" = \"SoftVegetation\" } Color (0, 1, 0, 1) } "
                                      "Pass { Color (1, 0, 0, 1) } } }");
    // No quality settings are installed yet, and in that state the option counts as off.
    EXPECT_FALSE(GetSoftVegetation()) << "no quality settings";
    EXPECT_FALSE(PassMeetsRequiredOptions(0, material));
    EXPECT_TRUE(PassMeetsRequiredOptions(1, material));

    // A local object that the manager slot refers to by pointer, so the slot has to be set back to
    // null before the test returns.
    QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
    quality.Reset();
    SetGameManagerByIndex(kQualitySettingsSlot, &quality);
    struct Case
    {
        bool softVegetation;
        bool firstPass;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}})
    {
        // The setting is changed in place and takes effect at once; the shader is not loaded
        // again.
        quality.GetCurrentForChange().softVegetation = c.softVegetation;
        EXPECT_EQ(GetSoftVegetation(), c.softVegetation);
        EXPECT_EQ(PassMeetsRequiredOptions(0, material), c.firstPass) << c.softVegetation;
        EXPECT_TRUE(PassMeetsRequiredOptions(1, material));
    }
    // The shader has passes 0 and 1, so 2 is the first index past the end. That and a null
    // material both answer false instead of being errors.
    EXPECT_FALSE(PassMeetsRequiredOptions(2, material)) << "no such pass";
    EXPECT_FALSE(PassMeetsRequiredOptions(0, nullptr));
    SetGameManagerByIndex(kQualitySettingsSlot, nullptr);
}

// The suffix gives names ending in ES2 and ES3. The test defined after this line is included as
// well, since googletest pairs tests with their parameters at start-up.
INSTANTIATE_TEST_SUITE_P(ApiLevels, MaterialGolden, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });

// On ES 3.0 a program may keep its matrix and colour in a uniform block: the
// device writes both into the block's buffer and binds it for the draw.
TEST_P(MaterialGolden, UniformBlocksCarryTheBuiltinMatrixAndTheMaterialsValues)
{
    // The shader below has no "gles " sub-program either, so it could not be supported at level 2.
    if (GetParam() != 3)
        GTEST_SKIP() << "uniform blocks are ES 3.0's";
    // One string serves both stages because GLSL ES requires a block shared by two stages to be
    // declared alike. Under std140 the matrix takes bytes 0 to 63 and the colour 64 to 79.
    const std::string block = "layout(std140) uniform PerDraw { highp mat4 glstate_matrix_mvp; lowp vec4 _Color; };\n";
    Material* material = MakeMaterial(ColorQuadShader("Test/Block", "",
        "SubProgram \"gles3 \" { \"!!GLES3#version 300 es\n"
        "#ifdef VERTEX\nin vec4 _glesVertex;\n" + block +
        "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n#endif\n"
        "#ifdef FRAGMENT\n" + block + "out lowp vec4 _glesFragData;\n"
        "void main() { _glesFragData = _Color; }\n#endif\n\" }\n"));
    ASSERT_TRUE(material->GetShader()->IsSupported());
    Matrix4x4f half;
    half.SetIdentity();
    // Halving x and y shrinks the full-screen quad to pixels 8 to 24. A black pixel at (4, 4)
    // therefore shows that the matrix reached the block.
    half.Get(0, 0) = half.Get(1, 1) = 0.5f;
    m_Device->SetProjectionMatrix(half);
    const int color = FastPropertyName::Intern("_Color");
    const float colors[2][4] = {{0, 1, 0, 1}, {1, 0, 1, 1}};
    const uint32_t expected[2] = {0x00FF00FFu, 0xFF00FFFFu};
    // The second frame changes nothing but the colour, so the block's buffer has to be written
    // again for that alone.
    for (int frame = 0; frame < 2; ++frame)
    {
        material->SetColor(color, colors[frame]);
        BeginCleared(0.0f);
        DrawQuad(*material, -1.0f, -1.0f, 1.0f, 1.0f);
        const plat::FrameImage image = EndAndRead();
        EXPECT_EQ(GLTest::PixelAt(image, 16, 16), expected[frame]) << "frame " << frame;
        EXPECT_EQ(GLTest::PixelAt(image, 4, 4), 0x000000FFu) << "the block's matrix halves the quad";
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    auto* device = dynamic_cast<GfxDeviceGLES30*>(m_Device);
    ASSERT_NE(device, nullptr);
    const std::vector<uint8_t>* data = device->GetConstantBufferData("PerDraw");
    ASSERT_NE(data, nullptr);
    // The copy below reads bytes 64 to 79, so at least 80 must be there.
    ASSERT_GE(data->size(), 80u);
    float stored[4];
    // The buffer holds the last frame's magenta. Its first two values, 1 and 0, are the reverse of
    // the first frame's green, so stale data would be noticed.
    std::memcpy(stored, data->data() + 64, sizeof(stored));
    EXPECT_EQ(stored[0], 1.0f);
    EXPECT_EQ(stored[1], 0.0f);
}
