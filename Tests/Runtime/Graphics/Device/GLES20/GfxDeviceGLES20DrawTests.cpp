// Drawing through the ES 2.0 device on a real headless context: programs the
// device makes and binds, vertex buffers it makes, the state recorded before
// each draw, the viewport of the frame's target, and the dynamic buffer's
// life across a resource reload and the device's destruction.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicGLES2VBO.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES2/gl2.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace GfxDeviceGLES20DrawTestsDetail
{
// The golden triangle's program, placed by the built-in model-view-projection
// matrix instead of an offset, so it only lands where the golden has it when
// the device uploads that matrix.
const char* const kTriangleProgram =
    "!!GLES"
    "varying lowp vec4 vColor;\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "uniform mat4 glstate_matrix_mvp;\n"
    "void main() {\n"
    "  gl_Position = glstate_matrix_mvp * _glesVertex;\n"
    "  vColor = _glesColor;\n"
    "}\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform lowp vec4 _Tint;\n"
    "void main() {\n"
    "  gl_FragColor = vColor * _Tint;\n"
    "}\n"
    "#endif\n";

// One interleaved stream: a float4 position and a byte colour per vertex.
struct TriangleVertex
{
    float position[4];
    uint8_t color[4];
};

class GfxDeviceGLES20Draw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
        m_Device->SetWorldMatrix(identity.GetPtr());
    }

    // A device-made buffer holding the clockwise golden triangle.
    VBO* MakeTriangle()
    {
        VBO* vbo = m_Device->CreateVBO();
        GLES20DeviceTest::UploadGoldenTriangle(*vbo);
        return vbo;
    }

    // Binds `program` for the vertex stage as a pass would, with `values`.
    void Bind(GpuProgram* program, ProgramParameterSet* params, const std::vector<uint8_t>& values)
    {
        GpuProgram* programs[kShaderStageCount] = {};
        ProgramParameterSet* sets[kShaderStageCount] = {};
        const uint8_t* buffers[kShaderStageCount] = {};
        programs[kShaderVertex] = program;
        sets[kShaderVertex] = params;
        buffers[kShaderVertex] = values.empty() ? nullptr : values.data();
        m_Device->SetShadersThreadable(programs, sets, buffers);
    }

    void BeginCleared()
    {
        m_Device->BeginFrame();
        const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
    }

    GLES20DeviceTest::DeviceOnTarget m_Setup{64};
    GfxDeviceGLES20* m_Device = nullptr;
};

TEST_F(GfxDeviceGLES20Draw, DeviceMadeBufferAndProgramDrawTheGoldenTriangle)
{
    GpuProgramCreateResult result;
    std::unique_ptr<GpuProgram> program(m_Device->CreateGpuProgram(kTriangleProgram, result));
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(program->IsSupported());
    ProgramParameterSet& params = result.GetParams();
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(params, {{"_Tint", {1, 1, 1, 1}}});
    Bind(program.get(), &params, values);
    EXPECT_TRUE(m_Device->IsShaderActive(kShaderVertex));

    VBO* vbo = MakeTriangle();
    // No SetViewport: the frame's viewport is the whole back buffer.
    BeginCleared();
    m_Device->GetStateCache().UseProgram(0);
    vbo->Draw(result.GetChannels(), 0, 3, kPrimitiveTriangles, 0, 3);
    EXPECT_EQ(m_Device->GetStateCache().GetUsedProgram(), int(static_cast<GlslGpuProgramGLES*>(program.get())->GetGLProgram(0)))
        << "the draw binds the device's program";
    EXPECT_EQ(m_Device->GetStateCache().primitiveTopology, kPrimitiveTriangles);
    EXPECT_EQ(m_Device->GetStateCache().vertexDataHasColors, 1);
    m_Device->EndFrame();

    EXPECT_TRUE(GLTest::MatchesGolden(m_Setup.target().Read(), "triangle"));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The same vertices as points, read by a map without the colour channel.
    VertexChannelMap positionsOnly;
    positionsOnly.Bind(kShaderChannelVertex, kVertexCompVertex);
    vbo->Draw(positionsOnly, 0, 3, kPrimitivePoints, 0, 3);
    EXPECT_EQ(m_Device->GetStateCache().primitiveTopology, kPrimitivePoints);
    EXPECT_EQ(m_Device->GetStateCache().vertexDataHasColors, 0);

    m_Device->DeleteVBO(vbo);
    EXPECT_EQ(m_Device->GetRegisteredVBOCount(), 0);

    // However a buffer joined the list, destroying it takes it out.
    {
        VBO plain;
        m_Device->RegisterVBO(&plain);
        EXPECT_EQ(plain.GetRegisteredDevice(), m_Device);
        EXPECT_EQ(m_Device->GetRegisteredVBOCount(), 1);
    }
    EXPECT_EQ(m_Device->GetRegisteredVBOCount(), 0);
    m_Device->MarkAllVBOsLost();
}

TEST_F(GfxDeviceGLES20Draw, ModelViewProjectionFollowsTheTransformsAtEachDraw)
{
    GpuProgramCreateResult result;
    std::unique_ptr<GpuProgram> program(m_Device->CreateGpuProgram(kTriangleProgram, result));
    ASSERT_NE(program, nullptr);
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(result.GetParams(), {{"_Tint", {1, 1, 1, 1}}});
    Bind(program.get(), &result.GetParams(), values);
    VBO* vbo = MakeTriangle();
    auto drawn = [&]() {
        BeginCleared();
        vbo->Draw(result.GetChannels(), 0, 3, kPrimitiveTriangles, 0, 3);
        m_Device->EndFrame();
        return m_Setup.target().Read();
    };
    const uint32_t black = 0x000000FFu;

    // A world matrix off screen is dropped by the next view matrix.
    Matrix4x4f matrix;
    matrix.SetTranslate(Vector3f(5.0f, 0.0f, 0.0f));
    m_Device->SetWorldMatrix(matrix.GetPtr());
    matrix.SetIdentity();
    m_Device->SetViewMatrix(matrix.GetPtr());
    Matrix4x4f world;
    std::memcpy(world.GetPtr(), m_Device->GetStateCache().worldMatrix.GetPtr(), sizeof(float) * 16);
    EXPECT_TRUE(world.IsIdentity());
    plat::FrameImage image = drawn();
    EXPECT_NE(GLTest::PixelAt(image, 32, 36), black);
    EXPECT_NE(GLTest::PixelAt(image, 13, 54), black) << "near the lower left corner";

    // The projection is read at the draw: a quarter-size triangle.
    matrix.SetScale(Vector3f(0.25f, 0.25f, 1.0f));
    m_Device->SetProjectionMatrix(matrix);
    image = drawn();
    EXPECT_NE(GLTest::PixelAt(image, 32, 33), black);
    EXPECT_EQ(GLTest::PixelAt(image, 13, 54), black);
    m_Device->DeleteVBO(vbo);
}

TEST_F(GfxDeviceGLES20Draw, PerDrawPropertiesOverrideTheMaterialForOneDrawOnly)
{
    GpuProgramCreateResult result;
    std::unique_ptr<GpuProgram> program(m_Device->CreateGpuProgram(kTriangleProgram, result));
    ASSERT_NE(program, nullptr);
    ProgramParameterSet& params = result.GetParams();
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(params, {{"_Tint", {1, 1, 1, 1}}});
    Bind(program.get(), &params, values);
    VBO* vbo = MakeTriangle();
    auto centreAfterDraw = [&]() {
        BeginCleared();
        vbo->Draw(result.GetChannels(), 0, 3, kPrimitiveTriangles, 0, 3);
        m_Device->EndFrame();
        return GLTest::PixelAt(m_Setup.target().Read(), 32, 36);
    };

    MaterialPropertyBlock block;
    const float redOnly[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    block.AddProperty(FastPropertyName::Intern("_Tint"), redOnly, 1, 4, 1);
    m_Device->SetMaterialProperties(block);
    const uint32_t tinted = centreAfterDraw();
    EXPECT_NE(tinted & 0xFF000000u, 0u);
    EXPECT_EQ(tinted & 0x00FFFF00u, 0u) << "the block's tint replaced the material's";
    EXPECT_TRUE(m_Device->GetMaterialProperties().IsEmpty());

    // The material's tint is uploaded again for the next draw.
    const uint32_t plain = centreAfterDraw();
    EXPECT_NE(plain & 0x00FF0000u, 0u);
    EXPECT_NE(plain & 0x0000FF00u, 0u);
    m_Device->DeleteVBO(vbo);
}

TEST_F(GfxDeviceGLES20Draw, FogVariantIsMadeByCreateShaderParametersAndDrawnWhileFogIsOn)
{
    GpuProgramCreateResult result;
    std::unique_ptr<GpuProgram> program(m_Device->CreateGpuProgram(kTriangleProgram, result));
    ASSERT_NE(program, nullptr);
    GlslGpuProgramGLES& glsl = static_cast<GlslGpuProgramGLES&>(*program);

    ProgramParameterSet fogParams;
    VertexChannelMap fogChannels;
    EXPECT_EQ(m_Device->CreateShaderParameters(*program, -1, fogParams, fogChannels), 0) << "negative modes select variant 0";
    ASSERT_EQ(m_Device->CreateShaderParameters(*program, kFogLinear, fogParams, fogChannels), kFogLinear);
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(fogParams, {{"_Tint", {1, 1, 1, 1}}});
    Bind(program.get(), &fogParams, values);

    GfxFogParams fog;
    fog.mode = kFogLinear;
    fog.start = 0.0f;
    fog.end = 10.0f;
    m_Device->EnableFog(fog);
    VBO* vbo = MakeTriangle();
    BeginCleared();
    vbo->Draw(fogChannels, 0, 3, kPrimitiveTriangles, 0, 3);
    EXPECT_EQ(m_Device->GetStateCache().GetUsedProgram(), int(glsl.GetGLProgram(kFogLinear)));
    const Vector4f& built = m_Device->GetBuiltinParamValues().GetVector(BuiltinShaderParam::kVectorFogParams);
    EXPECT_FLOAT_EQ(built.z, -0.1f);
    EXPECT_FLOAT_EQ(built.w, 1.0f);

    m_Device->DisableFog();
    EXPECT_EQ(m_Device->GetFogParams().mode, kFogDisabled);
    m_Device->DeleteVBO(vbo);
}

TEST_F(GfxDeviceGLES20Draw, OnlyAVertexStageGLSLProgramIsBoundAndWithoutOneAGeneratedProgramDraws)
{
    GpuProgramCreateResult result;
    std::unique_ptr<GpuProgram> program(m_Device->CreateGpuProgram(kTriangleProgram, result));
    ASSERT_NE(program, nullptr);
    const std::vector<uint8_t> values = GLSLTestSupport::GatherValues(result.GetParams(), {});

    GpuProgram* programs[kShaderStageCount] = {};
    ProgramParameterSet* sets[kShaderStageCount] = {};
    const uint8_t* buffers[kShaderStageCount] = {};
    programs[kShaderFragment] = program.get();
    sets[kShaderFragment] = &result.GetParams();
    buffers[kShaderFragment] = values.data();
    m_Device->SetShadersThreadable(programs, sets, buffers);
    EXPECT_FALSE(m_Device->IsShaderActive(kShaderVertex));

    Bind(program.get(), &result.GetParams(), values);
    EXPECT_TRUE(m_Device->IsShaderActive(kShaderVertex));
    Bind(nullptr, nullptr, {});
    EXPECT_FALSE(m_Device->IsShaderActive(kShaderVertex));

    // With nothing bound the draw is a fixed-function one: a generated
    // program takes the place of whatever GL had current.
    m_Device->GetStateCache().UseProgram(0);
    GLTest::GLCallRecorder recorder;
    m_Device->SetShaders(false);
    EXPECT_EQ(recorder.Count("glUseProgram"), 1u);
    EXPECT_NE(m_Device->GetStateCache().GetUsedProgram(), 0);
    EXPECT_NE(m_Device->GetStateCache().GetUsedProgram(), int(static_cast<GlslGpuProgramGLES*>(program.get())->GetGLProgram(0)));

    // Destroying the bound program unbinds it: later draws do not reach it.
    Bind(program.get(), &result.GetParams(), values);
    m_Device->DestroyGpuProgram(program.release());
    EXPECT_FALSE(m_Device->IsShaderActive(kShaderVertex));
    m_Device->SetShaders(false);
}

TEST_F(GfxDeviceGLES20Draw, ViewportBelongsToTheTargetAndSurvivesInvalidation)
{
    auto viewport = []() {
        GLint v[4] = {-1, -1, -1, -1};
        glGetIntegerv(GL_VIEWPORT, v);
        return std::vector<int>(v, v + 4);
    };
    m_Device->BeginFrame();
    int stored[4];
    m_Device->GetViewport(stored);
    EXPECT_EQ(std::vector<int>(stored, stored + 4), (std::vector<int>{0, 0, 64, 64}));

    // Pending until the target is bound, then applied once.
    glViewport(0, 0, 1, 1);
    m_Device->SetViewport(2, 3, 20, 30);
    EXPECT_EQ(viewport(), (std::vector<int>{0, 0, 1, 1}));
    {
        GLTest::GLCallRecorder recorder;
        m_Device->BindPendingRenderTarget();
        m_Device->SetViewport(2, 3, 20, 30);
        EXPECT_EQ(recorder.Count("glViewport"), 1u);
    }
    EXPECT_EQ(viewport(), (std::vector<int>{2, 3, 20, 30}));

    // Code that changes GL behind the device ends with an invalidation,
    // which binds the target again with its rectangles.
    m_Device->SetScissorRect(4, 4, 8, 8);
    glViewport(0, 0, 1, 1);
    glScissor(0, 0, 1, 1);
    m_Device->AfterPluginEvent();
    EXPECT_EQ(viewport(), (std::vector<int>{2, 3, 20, 30}));
    GLint scissor[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    EXPECT_EQ(std::vector<int>(scissor, scissor + 4), (std::vector<int>{4, 4, 8, 8}));

    // The next frame starts on the whole back buffer again.
    m_Device->BeginFrame();
    m_Device->BindPendingRenderTarget();
    EXPECT_EQ(viewport(), (std::vector<int>{0, 0, 64, 64}));
    m_Device->EndFrame();
}

TEST_F(GfxDeviceGLES20Draw, DynamicBufferLivesWithTheDeviceAndIsRebuiltByAReload)
{
    // GL rings make the buffer's GL objects visible to the test.
    GfxCapsGLES& gles = GetGraphicsCaps().gles;
    const GfxCapsGLES saved = gles;
    gles.dynamicGeometryFromClientMemory = false;
    gles.dynamicGeometryFromClientMemoryIndices = false;

    DynamicVBO* dynamic = m_Device->GetDynamicVBO();
    ASSERT_NE(dynamic, nullptr);
    EXPECT_EQ(m_Device->GetDynamicVBO(), dynamic);
    DynamicGLES2VBO& gl = static_cast<DynamicGLES2VBO&>(*dynamic);
    ASSERT_TRUE(gl.HasRings());
    void* vertices = nullptr;
    void* indices = nullptr;
    ASSERT_TRUE(dynamic->GetChunk(1u << kShaderChannelVertex, 3, 3, kDynamicPrimitiveTriangles, &vertices, &indices));
    dynamic->ReleaseChunk(3, 3);
    const unsigned before = gl.GetSmallVertexRing()->GetLastFilled();
    ASSERT_NE(before, 0u);

    VBO* vbo = MakeTriangle();
    EXPECT_FALSE(vbo->IsVertexBufferLost());
    m_Device->ReloadResources();
    EXPECT_TRUE(vbo->IsVertexBufferLost()) << "every registered buffer forgets its names";
    EXPECT_EQ(m_Device->GetDynamicVBO(), dynamic);
    m_Device->DeleteVBO(vbo);

    // The names the reload made are deleted with the device, while its
    // context is still current.
    ASSERT_TRUE(dynamic->GetChunk(1u << kShaderChannelVertex, 3, 3, kDynamicPrimitiveTriangles, &vertices, &indices));
    dynamic->ReleaseChunk(3, 3);
    const GLuint rebuilt = gl.GetSmallVertexRing()->GetLastFilled();
    ASSERT_TRUE(glIsBuffer(rebuilt));
    CleanupGfxDevice();
    EXPECT_EQ(GetGfxDeviceGLES20(), nullptr);
    EXPECT_FALSE(glIsBuffer(rebuilt));
    gles = saved;
}
}
