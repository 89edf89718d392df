// Fixed-function emulation: the text generated for chosen states, that every
// kind of state compiles and links on both GLSL versions, the three caches,
// and fixed-function draws through the ES 2.0 device on a real context.
#include "Runtime/Graphics/Device/GLSL/FixedFunctionGeneratorGLES.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramCacheGLES.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramGLES.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace FixedFunctionGeneratorGLESTestsDetail
{
// Combiner words: operand A in bits 16-23, B in 0-7, the operation in 8-15
// (bit 15 the three-operand form), scale in 24-31.
constexpr uint32_t kSourcePrevious = 0, kSourceTexture = 1, kSourceConstant = 2, kSourcePrimary = 3;
// No argument is masked, so an operand or operation above 255 would spill into the field above it.
// With the default scale of 1, Combine(1, 1, 3) gives 0x01010103.
constexpr uint32_t Combine(uint32_t op, uint32_t a, uint32_t b, uint32_t scale = 1)
{
    return scale << 24 | a << 16 | op << 8 | b;
}
// Works out to 0x01010103: scale 1, texture as operand A, operation 1, primary colour as operand
// B. The generator turns it into a plain product of the two.
constexpr uint32_t kModulateTexturePrimary = Combine(1, kSourceTexture, kSourcePrimary);
// Three-operand lerp of texture and previous by the constant's alpha.
constexpr uint32_t kLerp = 1u << 24 | kSourceTexture << 16 | 0x8000 | kSourceConstant << 8 | kSourcePrevious;

// Gives the cases a neutral starting key: no lights, fog or alpha test, and the modulate word in
// each unit asked for. Flags, matrix bits, cube bits and generation modes are not touched here and
// keep what the key's own construction gives them, so a case sets those itself. The count must fit
// the combiner arrays; the largest used here is 6.
FixedFunctionKey KeyWithUnits(int units)
{
    FixedFunctionKey key;
    key.unitCount = uint8_t(units);
    key.lightCount = 0;
    // Each light takes four bits, the first light the lowest four, and an unused place holds F.
    // All ones therefore means that no light is described.
    key.lightKinds = 0xFFFFFFFFu;
    key.fogMode = 0;
    key.alphaTest = 0;
    for (int i = 0; i < units; ++i)
        key.colorCombiners[i] = key.alphaCombiners[i] = kModulateTexturePrimary;
    return key;
}

// The match is exact, blanks included, so a change of spacing in the generated text fails a case
// even when the GLSL means the same.
bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(FixedFunctionGenerator, TextForChosenStates)
{
    {
        SCOPED_TRACE("lighting without lights");
        FixedFunctionKey key = KeyWithUnits(0);
        // With no lights, the all-directional flag is consistent, and it matters for the last
        // check of this block: directional lights need no eye-space position, so the modelview
        // matrix should not appear in the text.
        key.flags = FixedFunctionKey::kLighting | FixedFunctionKey::kAllDirectional;
        const std::string v = GenerateFixedFunctionVertexGLSL(key, 200, false);
        EXPECT_TRUE(Has(v, "uniform MaterialParameters _glesFrontMaterial;"));
        EXPECT_TRUE(Has(v, "vec3 color = E.rgb + A.rgb * _glesLightModel.ambient.rgb;"));
        EXPECT_FALSE(Has(v, "computeDirLight("));
        EXPECT_FALSE(Has(v, "glstate_matrix_modelview0")) << "no eye position needed";
    }
    {
        SCOPED_TRACE("modulate texture by primary colour");
        const std::string f = GenerateFixedFunctionFragmentGLSL(KeyWithUnits(1), 200);
        EXPECT_TRUE(Has(f, "color = (texture).rgba * (v_color).rgba;")) << f;
        EXPECT_TRUE(Has(f, "texture2D(u_sampler0, v_texCoord0)"));
        EXPECT_TRUE(Has(f, "gl_FragColor = color;"));
    }
    {
        SCOPED_TRACE("alpha test greater");
        FixedFunctionKey key = KeyWithUnits(0);
        // The generated condition is the opposite of the test: "greater" keeps alpha above the
        // reference, so the text checks for alpha less than or equal to it in order to reject the
        // fragment.
        key.alphaTest = 5;
        const std::string f = GenerateFixedFunctionFragmentGLSL(key, 300);
        EXPECT_TRUE(Has(f, "if (color.a <=_glesAlphaTestReference)")) << f;
        // GLSL ES 3.00 has no gl_FragColor, so a shader for version 300 has to declare an output
        // of its own.
        EXPECT_TRUE(Has(f, "out lowp vec4 _glesFragColor;"));
    }
    {
        SCOPED_TRACE("cube unit with an identity matrix");
        FixedFunctionKey key = KeyWithUnits(1);
        // Bit 0 stands for unit 0. The matrix bits stay as they were, yet the text is expected to
        // multiply by the texture matrix and to pass on three components, which a cube lookup
        // needs.
        key.cubeBits = 1;
        const std::string v = GenerateFixedFunctionVertexGLSL(key, 200, false);
        EXPECT_TRUE(Has(v, "uniform highp mat4 glstate_matrix_texture0;"));
        EXPECT_TRUE(Has(v, "v_texCoord0 = vec3(glstate_matrix_texture0 * _glesMultiTexCoord0);"));
        EXPECT_TRUE(Has(GenerateFixedFunctionFragmentGLSL(key, 200), "textureCube(u_sampler0"));
    }
    {
        SCOPED_TRACE("points and uniform blocks");
        FixedFunctionKey key = KeyWithUnits(0);
        key.flags = FixedFunctionKey::kPoints;
        const std::string v = GenerateFixedFunctionVertexGLSL(key, 300, true);
        EXPECT_TRUE(Has(v, "gl_PointSize = 1.0;"));
        EXPECT_TRUE(Has(v, "uniform _ffTransform {"));
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with check. GLSL ES 3.00 demands that the version directive come before
        // everything else.
        EXPECT_EQ(v.rfind("#version 300 es\n", 0), 0u);
    }
    {
        SCOPED_TRACE("different colour and alpha words, scaled");
        FixedFunctionKey key = KeyWithUnits(1);
        // The words are 0x02010200 for colour and 0x01020000 for alpha. Because they differ, the
        // text must write rgb and a in separate statements, where equal words give the single rgba
        // statement checked earlier. Only the colour line carries a factor, as the alpha scale is
        // 1, and operation 0 uses operand A alone.
        key.colorCombiners[0] = Combine(2, kSourceTexture, kSourcePrevious, 2);
        key.alphaCombiners[0] = Combine(0, kSourceConstant, 0);
        const std::string f = GenerateFixedFunctionFragmentGLSL(key, 200);
        EXPECT_TRUE(Has(f, "color.rgb = ((texture).rgb + (prev).rgb) * float(2.0);")) << f;
        EXPECT_TRUE(Has(f, "color.a = (_glesTextureEnvColor0).a;")) << f;
    }
}

TEST(FixedFunctionGenerator, KeyFollowsTheDeviceState)
{
    GLTest::ContextScope context(2);
    ASSERT_TRUE(context.ok());
    StateCacheGLES20 cache;
    cache.lightingEnabled = 1;
    cache.lightCount = 2;
    cache.lightKinds[0] = 1;
    cache.lightKinds[1] = 2;
    cache.colorMaterialMode = 2;
    cache.vertexDataHasColors = 0;
    cache.texUnitsInUse = 1;
    cache.textureUnits[0].dimension = 4;
    // Minus one on the device side is expected to come out as 0 in the key.
    cache.textureUnits[0].texGen = -1;
    cache.textureUnits[0].identityMatrix = false;
    cache.alphaTestFunc = 5;
    cache.primitiveTopology = 5;
    FixedFunctionKey key;
    // The second argument is the fog mode and the third tells whether the QCOM alpha test is in
    // use. A fog mode of -1 must end up as 0 in the key.
    BuildFixedFunctionKey(cache, -1, false, key);
    // Light 0 has kind 1 and fills the lowest four bits, light 1 has kind 2 and fills the next
    // four, and the six unused places stay F.
    EXPECT_EQ(key.lightKinds, 0xFFFFFF21u);
    // The whole word is compared, so an extra flag fails as well. The all-directional flag must be
    // absent because the second light is of another kind than 1.
    EXPECT_EQ(key.flags, FixedFunctionKey::kLighting | FixedFunctionKey::kColorMaterialAmbientDiffuse |
        FixedFunctionKey::kNoVertexColors | FixedFunctionKey::kPoints);
    EXPECT_EQ(key.cubeBits, 1);
    EXPECT_EQ(key.matrixBits, 1u);
    EXPECT_EQ(key.texGen[0], 0);
    EXPECT_EQ(key.fogMode, 0);
    EXPECT_EQ(key.alphaTest, 5);
    // The key from the first call is passed in again, so this also shows that stale fields are
    // overwritten: the alpha test goes from 5 back to 0 although the cache still holds 5.
    BuildFixedFunctionKey(cache, 2, true, key);
    EXPECT_EQ(key.alphaTest, 0) << "the QCOM alpha test makes the generated one unnecessary";
    EXPECT_EQ(key.fogMode, 2);
    cache.colorMaterialMode = 7;
    // The capture has to exist before the call, since the message is logged while the key is being
    // built.
    LogCapture log;
    BuildFixedFunctionKey(cache, 0, false, key);
    EXPECT_TRUE(log.Contains("Unsupported color material mode"));
}

// Every kind of state the generator knows must produce text GL accepts.
class FixedFunctionCompileTest : public ::testing::TestWithParam<int>
{
};

TEST_P(FixedFunctionCompileTest, EveryKindOfStateCompilesAndLinks)
{
    // GLSL ES 3.00 needs an ES 3 context; the 200 variant runs on an ES 2 one.
    GLTest::ContextScope context(GetParam() == 300 ? 3 : 2);
    ASSERT_TRUE(context.ok());
    std::vector<std::pair<const char*, FixedFunctionKey>> keys;
    keys.push_back({"plain colour", KeyWithUnits(0)});
    {
        FixedFunctionKey k = KeyWithUnits(0);
        k.flags = FixedFunctionKey::kLighting | FixedFunctionKey::kSeparateSpecular | FixedFunctionKey::kColorMaterialEmission;
        k.lightCount = 3;
        // Lights 0, 1 and 2 get kinds 0, 1 and 2, so one program contains the code for all three.
        k.lightKinds = 0xFFFFF210u;
        k.fogMode = 3;
        keys.push_back({"three lights, specular, exp2 fog", k});
    }
    {
        FixedFunctionKey k = KeyWithUnits(6);
        // Unit i gets mode i, which puts the values 0 to 5 into one shader.
        for (int i = 0; i < 6; ++i)
            k.texGen[i] = i;
        // Six units at two bits each make 0xFFF; clearing the lowest pair leaves 0xFFC, so unit 0
        // is the one without matrix bits.
        k.matrixBits = 0xFFF & ~0x3u;
        k.matrixBits |= 2u << 6;
        // Units 4 and 5 become cube maps (0x30) while the lower four stay two-dimensional, so both
        // sampler kinds meet in one fragment shader.
        k.cubeBits = 1u << 4 | 1u << 5;
        k.colorCombiners[1] = kLerp;
        k.colorCombiners[2] = Combine(6, kSourceTexture, kSourcePrevious);
        k.colorCombiners[3] = Combine(3, kSourceTexture, kSourceConstant, 4);
        k.alphaTest = 2;
        k.fogMode = 1;
        k.flags = FixedFunctionKey::kNoVertexColors;
        keys.push_back({"every generation mode and combiner form", k});
    }
    {
        FixedFunctionKey k = KeyWithUnits(1);
        k.flags = FixedFunctionKey::kLighting | FixedFunctionKey::kAllDirectional | FixedFunctionKey::kPoints |
            FixedFunctionKey::kColorMaterialAmbientDiffuse;
        k.lightCount = 1;
        k.lightKinds = 0xFFFFFFF1u;
        k.alphaTest = 1;
        k.fogMode = 2;
        keys.push_back({"directional light, points, never passes", k});
    }
    for (const auto& [name, key] : keys)
    {
        SCOPED_TRACE(name);
        GLuint vs = glCreateShader(GL_VERTEX_SHADER);
        GLuint fs = glCreateShader(GL_FRAGMENT_SHADER);
        // Uniform blocks are asked for only with version 300, because GLSL ES 1.00 does not have
        // them.
        const std::string vertex = GenerateFixedFunctionVertexGLSL(key, GetParam(), GetParam() == 300);
        const std::string fragment = GenerateFixedFunctionFragmentGLSL(key, GetParam());
        // A failed assertion leaves the whole test, so later keys are not tried; the generated
        // source is printed to show what GL rejected.
        ASSERT_TRUE(CompileGLSLShader(vs, kGLSLVertexShader, vertex)) << vertex;
        ASSERT_TRUE(CompileGLSLShader(fs, kGLSLFragmentShader, fragment)) << fragment;
        FixedFunctionProgramGLES program(vs, fs);
        EXPECT_TRUE(program.IsValid());
        // The shaders belong to this loop, not to the program object. GL only marks an attached
        // shader for deletion and frees it once it is detached, so deleting here does not harm the
        // linked program.
        glDeleteShader(vs);
        glDeleteShader(fs);
    }
}

// The lambda yields the suffixes GLSL200 and GLSL300; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(BothVersions, FixedFunctionCompileTest, ::testing::Values(200, 300),
    [](const ::testing::TestParamInfo<int>& info) { return "GLSL" + std::to_string(info.param); });

TEST(FixedFunctionProgramCache, StagesAreSharedAcrossKeysThatDifferElsewhere)
{
    GLTest::ContextScope context(2);
    ASSERT_TRUE(context.ok());
    // The counts below are absolute, so the caches must start empty whatever ran earlier in the
    // process.
    ReleaseFixedFunctionPrograms();
    FixedFunctionKey a = KeyWithUnits(1);
    FixedFunctionKey b = a;
    b.alphaTest = 5;
    ASSERT_NE(FindFixedFunctionProgram(a, 200), nullptr);
    // Looking up the first key again must find the existing program; a duplicate would raise the
    // program count checked next above 2.
    EXPECT_NE(FindFixedFunctionProgram(b, 200), FindFixedFunctionProgram(a, 200));
    FixedFunctionCacheSizes sizes = GetFixedFunctionCacheSizes(200);
    EXPECT_EQ(sizes.programs, 2u);
    EXPECT_EQ(sizes.vertexShaders, 1u) << "the alpha test is a fragment matter";
    EXPECT_EQ(sizes.fragmentShaders, 2u);

    FixedFunctionKey c = a;
    c.flags = FixedFunctionKey::kLighting;
    c.lightCount = 1;
    c.lightKinds = 0xFFFFFFF2u;
    FixedFunctionKey d = c;
    // Only the kind of the one light differs from the key before. Each of the two needs its own
    // vertex shader, taking the count from 1 to 3, while both reuse the fragment shader of the
    // first key.
    d.lightKinds = 0xFFFFFFF0u;
    FindFixedFunctionProgram(c, 200);
    FindFixedFunctionProgram(d, 200);
    sizes = GetFixedFunctionCacheSizes(200);
    EXPECT_EQ(sizes.programs, 4u);
    EXPECT_EQ(sizes.vertexShaders, 3u);
    EXPECT_EQ(sizes.fragmentShaders, 2u) << "light kinds are a vertex matter";
    EXPECT_EQ(GetFixedFunctionCacheSizes(300).programs, 0u) << "each version has its own caches";

    ReleaseFixedFunctionPrograms();
    const uint64_t compiles = GetGLSLShaderCompileCount();
    FindFixedFunctionProgram(a, 200);
    // One vertex and one fragment shader are compiled anew, which shows that the release emptied
    // the shader caches and not just the program cache.
    EXPECT_EQ(GetGLSLShaderCompileCount(), compiles + 2);
    ReleaseFixedFunctionPrograms();
}

// Draws without a GPU program go through the generated programs.
class FixedFunctionDrawTest : public ::testing::Test
{
protected:
    // The members lie at offsets 0, 12 and 16 with a stride of 24 bytes. DrawQuad writes those
    // offsets as plain numbers, so a change of layout must be made there too.
    struct Vertex
    {
        float position[3];
        uint8_t color[4];
        float uv[2];
    };

    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        // With identity projection and view, the quad's corners at -1 and 1 are already clip
        // coordinates and cover the whole target.
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
        m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        m_Channels.Bind(kShaderChannelColor, kVertexCompColor);
        m_Channels.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0);
        m_Channels.Bind(kShaderChannelNormal, kVertexCompNormal);
    }
    void TearDown() override
    {
        // A failed assertion in SetUp leaves the device pointer null, and GoogleTest still runs
        // this method. Zero means that the case made no texture.
        if (m_Device != nullptr && m_Texture != 0)
            m_Device->DeleteTexture(m_Texture);
    }

    // A screen-filling quad of one vertex colour, drawn with the state the
    // case set up; answers the centre pixel.
    uint32_t DrawQuad(const uint8_t color[4])
    {
        Vertex v[4] = {{{-1, -1, 0}, {}, {0, 0}}, {{-1, 1, 0}, {}, {0, 1}}, {{1, 1, 0}, {}, {1, 1}}, {{1, -1, 0}, {}, {1, 0}}};
        // The initialiser leaves the colours zero; the caller's four bytes are copied into each
        // corner here, so interpolation cannot change them across the quad.
        for (Vertex& vertex : v)
            std::memcpy(vertex.color, color, 4);
        static const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
        std::unique_ptr<VBO> vbo(m_Device->CreateVBO());
        VertexBufferData data;
        data.channels[kShaderChannelVertex] = ChannelInfo{0, 0, kChannelFormatFloat, 3};
        data.channels[kShaderChannelColor] = ChannelInfo{0, 12, kChannelFormatColor, 4};
        data.channels[kShaderChannelTexCoord0] = ChannelInfo{0, 16, kChannelFormatFloat, 2};
        data.streams[0].channelMask = 1u << kShaderChannelVertex | 1u << kShaderChannelColor | 1u << kShaderChannelTexCoord0;
        data.streams[0].stride = sizeof(Vertex);
        data.buffer = reinterpret_cast<const uint8_t*>(v);
        data.bufferSize = sizeof(v);
        data.vertexCount = 4;
        vbo->UpdateVertexData(data);
        vbo->UpdateIndexData(IndexBufferData{indices, 6});
        m_Device->BeginFrame();
        const float black[4] = {0, 0, 0, 1};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        vbo->Draw(m_Channels, 0, 6, kPrimitiveTriangles, 0, 4);
        m_Device->EndFrame();
        // Ownership passes to the device, which destroys the buffer; without release() the
        // unique_ptr would delete it a second time.
        m_Device->DeleteVBO(vbo.release());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // The target is 16 pixels wide, so (8, 8) is at its centre. Red is in the top byte and
        // alpha in the lowest: 255, 128, 0, 255 reads as 0xFF8000FF.
        return GLTest::PixelAt(m_Setup.target().Read(), 8, 8);
    }

    // Uploads a single texel, so the texture coordinates have no influence on the colour sampled.
    // The state stays set for later draws, and only one texture ID is remembered for TearDown, so
    // call this once per test.
    void OneTextureUnit(uint32_t combiner, const uint8_t texel[4])
    {
        m_Texture = m_Device->CreateTextureID();
        m_Device->UploadTexture2D(m_Texture, 2, texel, 4, 1, 1, 4, 1, 0, 0, 0);
        m_Device->SetTextureParams(m_Texture, 2, 0, 1, 1, false);
        m_Env.colorCombiner = m_Env.alphaCombiner = int(combiner);
        TextureCombiners combiners{1, &m_Env};
        TexEnvBinding binding;
        binding.textureID = m_Texture;
        binding.flags = 2 | TexEnvBinding::kIdentityMatrixFlag;
        const Vector4f constant(0, 0, 0, 0);
        m_Device->SetTextureCombinersThreadable(combiners, &binding, &constant);
    }

    // Owns the device; m_Device only borrows it. TearDown runs before members are destroyed, so
    // the device is still there to delete the texture.
    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    GfxDeviceGLES20* m_Device = nullptr;
    VertexChannelMap m_Channels;
    TextureCombinerEnv m_Env;
    int m_Texture = 0;
};

TEST_F(FixedFunctionDrawTest, VertexColourAndTextureCombinerReachThePixels)
{
    const uint8_t orange[4] = {255, 128, 0, 255};
    {
        SCOPED_TRACE("vertex colour alone");
        EXPECT_EQ(DrawQuad(orange), 0xFF8000FFu);
    }
    {
        SCOPED_TRACE("texture modulated by the vertex colour");
        // Red is 128/255 times 255, giving 128; green is 255/255 times 128, also 128; blue stays 0
        // and alpha 255. The two products get a tolerance of one step for rounding.
        const uint8_t texel[4] = {128, 255, 255, 255};
        OneTextureUnit(kModulateTexturePrimary, texel);
        const uint32_t pixel = DrawQuad(orange);
        EXPECT_NEAR(int(pixel >> 24), 128, 1);
        EXPECT_NEAR(int((pixel >> 16) & 255), 128, 1);
        EXPECT_EQ(pixel & 0xFFFF, 0x00FFu);
    }
}

TEST_F(FixedFunctionDrawTest, LightingWithoutLightsGivesEmissionPlusAmbient)
{
    const float emission[4] = {0.25f, 0.0f, 0.0f, 1.0f};
    const float ambient[4] = {0.0f, 0.5f, 0.0f, 1.0f};
    const float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float zero[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    m_Device->SetMaterial(ambient, diffuse, zero, emission, 0.0f);
    // The all-ones array serves as scene ambient too, so the ambient term is just the material's
    // ambient colour.
    m_Device->SetAmbient(diffuse);
    m_Device->SetLightingState(true, false, 0);
    m_Device->DisableLights(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    const uint32_t pixel = DrawQuad(white);
    // Red is the emission, 0.25 * 255 = 63.75, and green the ambient product, 0.5 * 255 = 127.5.
    // Blue must be 0, which shows that the white vertex colour does not leak into the lit result.
    EXPECT_NEAR(int(pixel >> 24), 64, 1);
    EXPECT_NEAR(int((pixel >> 16) & 255), 128, 1);
    EXPECT_EQ((pixel >> 8) & 255, 0u);
}
}
