// Texture units of the ES 2.0 device on a real context: the binding cache,
// deletion, sampler state, texture transforms, combiners and the wait before
// texture updates.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <GLES2/gl2ext.h>

#include <gtest/gtest.h>

#include <cstring>

namespace GfxDeviceGLES20TextureTestsDetail
{
// Each test runs against its own device on a real GL context and looks at the outcome from up to
// three sides: the GL calls a recorder counted, what GL answers when asked, and the device's state
// cache. Tests may overwrite the global graphics caps, because SetUp copies them and TearDown puts
// the copy back. Textures made through MakeTexture are listed and deleted in TearDown, so a test
// that stops early leaves none behind.
class GfxDeviceGLES20Textures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here ends SetUp with m_Device still null. gtest then skips the test body but
        // still runs TearDown, whose loop finds no textures and so leaves the null device alone.
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        m_Saved = GetGraphicsCaps();
    }
    void TearDown() override
    {
        // A test may have deleted one of these IDs already. The ID then has no GL name, and
        // deleting it again reaches no glDeleteTextures.
        for (int id : m_Textures)
            m_Device->DeleteTexture(id);
        GetGraphicsCaps() = m_Saved;
    }

    // A 1x1 RGBA texture with a GL name.
    int MakeTexture()
    {
        // The ID alone has no GL name; the upload gives it one. Tests that need a nameless texture
        // call CreateTextureID and stop there.
        const int id = m_Device->CreateTextureID();
        static const uint8_t pixel[4] = {10, 20, 30, 255};
        m_Device->UploadTexture2D(id, 2, pixel, 4, 1, 1, 4, 1, 0, 0, 0);
        m_Textures.push_back(id);
        return id;
    }

    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    // Borrowed from m_Setup, which must outlive every use of it; nothing here deletes it.
    GfxDeviceGLES20* m_Device = nullptr;
    GfxCaps m_Saved;
    std::vector<int> m_Textures;
};

TEST_F(GfxDeviceGLES20Textures, BindingSkipsAUnitThatHoldsTheTextureAndDeletionResetsIt)
{
    const int a = MakeTexture();
    GLTest::GLCallRecorder recorder;
    m_Device->SetTexture(kShaderFragment, 3, 0, a, 2, 0.0f);
    m_Device->SetTexture(kShaderFragment, 3, 0, a, 2, 0.0f);
    // One call of each kind for two identical requests: the first switches to unit 3 and binds,
    // the second reaches GL with neither.
    EXPECT_EQ(recorder.Count("glBindTexture"), 1u);
    EXPECT_EQ(recorder.Count("glActiveTexture"), 1u);

    // An ID without a GL texture binds name 0.
    recorder.Clear();
    m_Device->SetTexture(kShaderFragment, 4, 0, 999999, 2, 0.0f);
    ASSERT_EQ(recorder.Count("glBindTexture"), 1u);
    // The arguments are recorded as doubles in call order, so args[1] is the texture name given to
    // glBindTexture.
    EXPECT_EQ(recorder.Calls().back().args[1], 0.0);

    // The name is read before the deletion, since the map forgets it along with the ID.
    const GLuint oldName = LookupGLTexture(a);
    m_Device->DeleteTexture(a);
    EXPECT_EQ(LookupGLTexture(a), 0u);
    EXPECT_EQ(GetRegisteredTextureMemory(oldName), 0u);
    // GL may hand out the freed name again; the unit must not take it as
    // bound. The map is given the recycled name directly.
    const int b = m_Device->CreateTextureID();
    SetGLTexture(b, oldName);
    recorder.Clear();
    // Unit 3 last held oldName, and b now maps to the same number. Had the deletion left that
    // number in the unit's cache entry, this call would be skipped and the count would be 0.
    m_Device->SetTexture(kShaderFragment, 3, 0, b, 2, 0.0f);
    EXPECT_EQ(recorder.Count("glBindTexture"), 1u);
    // b was never listed in m_Textures, so its hand-made map entry is taken out here.
    RemoveGLTexture(b);
    recorder.Clear();
    m_Device->DeleteTexture(123456);
    EXPECT_EQ(recorder.Count("glDeleteTextures"), 0u);
}

TEST_F(GfxDeviceGLES20Textures, SamplerStateFollowsFilterWrapAndMipMaps)
{
    GetGraphicsCaps().hasAnisotropicFilter = true;
    GetGraphicsCaps().maxAnisotropy = 4;
    // Mip maps decide whether the minification filter has a mip part: trilinear without them falls
    // back to GL_LINEAR. Wrap 0 repeats and wrap 1 clamps to the edge.
    const struct { const char* name; int filter; int wrap; bool mips; GLint min, mag, wrapGL; } cases[] = {
        {"trilinear without mips", 2, 0, false, GL_LINEAR, GL_LINEAR, GL_REPEAT},
        {"trilinear", 2, 1, true, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE},
        {"point with mips", 0, 1, true, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE},
        {"bilinear with mips", 1, 0, true, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int id = MakeTexture();
        // An anisotropy of 9 is asked for while the caps allow 4, so GL must hold 4.
        m_Device->SetTextureParams(id, 2, c.filter, c.wrap, 9, c.mips);
        glBindTexture(GL_TEXTURE_2D, LookupGLTexture(id));
        GLint min = 0, mag = 0, wrap = 0, aniso = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &aniso);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(mag, c.mag);
        EXPECT_EQ(wrap, c.wrapGL);
        EXPECT_EQ(aniso, 4);
        // The glBindTexture above went past the device, so its idea of what the unit holds no
        // longer fits and has to be dropped.
        m_Device->InvalidateState();
        // Unit 0 is left empty.
        GLint bound = -1;
        // GL_TEXTURE_BINDING_2D answers for the active unit, so unit 0 is made active before the
        // query.
        glActiveTexture(GL_TEXTURE0);
        m_Device->SetTextureParams(id, 2, c.filter, c.wrap, 1, c.mips);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, 0);
    }
}

TEST_F(GfxDeviceGLES20Textures, TextureTransformsSetProjectionAndGenerationNeeds)
{
    // An identity matrix except for the last element: w becomes 2, so the coordinates need a
    // divide and the unit counts as projected.
    float projective[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2};
    m_Device->SetTextureTransform(0, 2, 0, false, projective);
    EXPECT_TRUE(m_Device->GetStateCache().textureUnits[0].projected);
    m_Device->SetTextureTransform(1, 4, 0, false, projective);
    EXPECT_FALSE(m_Device->GetStateCache().textureUnits[1].projected) << "cube textures are never projected";
    m_Device->SetTextureTransform(2, 2, 0, true, projective);
    EXPECT_FALSE(m_Device->GetStateCache().textureUnits[2].projected);

    const struct { int mode; bool positions; bool normals; } modes[] = {
        {0, false, false}, {1, false, true}, {2, true, false}, {3, true, false}, {4, false, true}, {5, false, true},
    };
    const int id = MakeTexture();
    for (const auto& m : modes)
    {
        SCOPED_TRACE(m.mode);
        m_Device->SetTextureTransform(0, 2, m.mode, true, nullptr);
        // A unit beyond those in use reports no needs, so unit 0 gets a texture before it is
        // asked.
        m_Device->SetTexture(kShaderFragment, 0, 0, id, 2, 0.0f);
        EXPECT_EQ(m_Device->TexUnitNeedsPosition(0), m.positions);
        EXPECT_EQ(m_Device->TexUnitNeedsNormal(0), m.normals);
        EXPECT_EQ(m_Device->AnyTexUnitNeedsNormal(), m.normals);
    }
    // A bound GPU program makes the fixed-function needs moot.
    m_Device->SetTextureTransform(0, 2, 1, true, nullptr);
    // A non-null address that points at no program. It serves only while the queries compare it
    // with null, and it is taken out again before the test ends. Mode 1 needs normals by the table
    // above, so the false answers come from the program alone.
    m_Device->GetStateCache().boundGpuProgram = reinterpret_cast<GlslGpuProgramGLES*>(uintptr_t(16));
    EXPECT_FALSE(m_Device->TexUnitNeedsNormal(0));
    EXPECT_FALSE(m_Device->AnyTexUnitNeedsNormal());
    m_Device->GetStateCache().boundGpuProgram = nullptr;
    EXPECT_FALSE(m_Device->TexUnitNeedsNormal(7)) << "beyond the units in use";
}

TEST_F(GfxDeviceGLES20Textures, CombinersBindTheirUnitsAndEndTheGPUProgram)
{
    GetGraphicsCaps().gles.maxAttributes = 8;
    TextureCombinerEnv envs[5];
    EXPECT_EQ(m_Device->CreateTextureCombiners(5, envs), nullptr) << "five units and three attributes exceed eight";
    // Different values in different fields of the two units, so that a swapped unit or field shows
    // up.
    envs[0].colorCombiner = 11;
    envs[1].alphaCombiner = 22;
    TextureCombiners* combiners = m_Device->CreateTextureCombiners(2, envs);
    ASSERT_NE(combiners, nullptr);

    const int a = MakeTexture();
    TexEnvBinding bindings[2];
    bindings[0].textureID = a;
    bindings[0].flags = 2 | TexEnvBinding::kIdentityMatrixFlag;
    bindings[1].textureID = a;
    // The flags pack the dimension in the low bits, the generation mode from kTexGenShift up, and
    // the identity mark. Unit 1 gets mode 3, which needs positions.
    bindings[1].flags = 2 | (3 << TexEnvBinding::kTexGenShift) | TexEnvBinding::kIdentityMatrixFlag;
    const Vector4f colors[2] = {{0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f}};
    StateCacheGLES20& cache = m_Device->GetStateCache();
    // The mask has one bit per unit. Bit 5 is set by hand as a leftover: 32 before the call must
    // become 2 after it, with bit 5 gone and bit 1 set.
    cache.texGenNeedsPositions |= 1u << 5;
    cache.boundGpuProgram = reinterpret_cast<GlslGpuProgramGLES*>(uintptr_t(16));
    m_Device->SetTextureCombinersThreadable(*combiners, bindings, colors);
    EXPECT_EQ(cache.texUnitsInUse, 2);
    EXPECT_EQ(cache.boundGpuProgram, nullptr);
    EXPECT_EQ(cache.textureUnits[0].colorCombiner, 11);
    EXPECT_EQ(cache.textureUnits[1].alphaCombiner, 22);
    EXPECT_FLOAT_EQ(cache.textureUnits[1].constantColor[2], 0.7f);
    EXPECT_EQ(cache.texGenNeedsPositions, 1u << 1) << "unit 1 eye-linear; unit 5 beyond the combiners cleared";
    EXPECT_EQ(cache.GetActiveTextureUnit(), 0);
    m_Device->DeleteTextureCombiners(combiners);
    // The deletion takes the pointer by reference and clears it.
    EXPECT_EQ(combiners, nullptr);
}

TEST_F(GfxDeviceGLES20Textures, UpdatesWaitForGLOncePerFrameWhenTheDriverNeedsIt)
{
    GetGraphicsCaps().gles.finishBeforeTextureUpdate = true;
    // Made before the recorder starts, so its own upload isn't counted, and it has a GL name by
    // the time of the updates.
    const int id = MakeTexture();
    const uint8_t pixel[4] = {1, 2, 3, 4};
    GLTest::GLCallRecorder recorder;
    m_Device->BeginFrame();
    m_Device->UploadTextureSubData2D(id, pixel, 4, 0, 0, 0, 1, 1, 4, 0);
    m_Device->UploadTexture2D(id, 2, pixel, 4, 1, 1, 4, 1, 0, 0, 0);
    // Two updates in one frame share one wait; the update in the next frame brings the count to 2.
    EXPECT_EQ(recorder.Count("glFinish"), 1u);
    EXPECT_EQ(recorder.Count("glTexSubImage2D"), 1u);
    m_Device->EndFrame();
    m_Device->BeginFrame();
    m_Device->UploadTexture2D(id, 2, pixel, 4, 1, 1, 4, 1, 0, 0, 0);
    EXPECT_EQ(recorder.Count("glFinish"), 2u);
    m_Device->EndFrame();
    // A texture without a GL name has nothing in flight.
    GetGraphicsCaps().gles.finishBeforeTextureUpdate = true;
    m_Device->BeginFrame();
    m_Textures.push_back(m_Device->CreateTextureID());
    m_Device->UploadTexture2D(m_Textures.back(), 2, pixel, 4, 1, 1, 4, 1, 0, 0, 0);
    EXPECT_EQ(recorder.Count("glFinish"), 2u);
    m_Device->EndFrame();
}
}

namespace GfxDeviceGLES20TextureTestsDetail
{
// The resolver is a plain function with no context argument, so the test passes it the texture
// through this variable.
int g_ResolvedTexture = 0;

// SetTextureCombiners calls this with the sheet pointer it was given, and it fills in the texture
// and colour for each of the count bindings. The assertions return from this function only, not
// from the test.
void ResolveFromSheet(const TextureCombiners&, const void* sheet, int count, TexEnvBinding* bindings, Vector4f* colors)
{
    ASSERT_EQ(count, 1);
    ASSERT_NE(sheet, nullptr);
    bindings[0].textureID = g_ResolvedTexture;
    colors[0] = Vector4f(0.5f, 0.5f, 0.5f, 0.5f);
}

TEST_F(GfxDeviceGLES20Textures, CombinersResolveTheirTexturesThroughTheMaterialSide)
{
    GetGraphicsCaps().gles.maxAttributes = 16;
    TextureCombinerEnv env;
    env.constantColor = Vector4f(0.25f, 0, 0, 1);
    TextureCombiners* combiners = m_Device->CreateTextureCombiners(1, &env);
    ASSERT_NE(combiners, nullptr);
    StateCacheGLES20& cache = m_Device->GetStateCache();

    m_Device->SetTextureCombiners(*combiners, nullptr);
    EXPECT_FLOAT_EQ(cache.textureUnits[0].constantColor[0], 0.25f) << "without a resolver the environment's colour";

    g_ResolvedTexture = MakeTexture();
    SetTextureCombinerResolver(ResolveFromSheet);
    // Only the address matters: the resolver checks that it isn't null and never reads the value.
    const int sheet = 0;
    m_Device->SetTextureCombiners(*combiners, &sheet);
    // The resolver is global, so it is removed right after the one call that needs it, before any
    // check.
    SetTextureCombinerResolver(nullptr);
    EXPECT_EQ(cache.textureUnits[0].texture, LookupGLTexture(g_ResolvedTexture));
    // The resolver gives alpha 0.5 and the environment gives 1, so 0.5 shows whose colour was
    // taken.
    EXPECT_FLOAT_EQ(cache.textureUnits[0].constantColor[3], 0.5f);
    m_Device->DeleteTextureCombiners(combiners);
}
}
