// Gathering program parameter values from property sheets: the layout, the
// dependency record, and the values a GLSL program then uploads.
#include "Runtime/Graphics/Device/ProgramParameterSet.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <cstring>

namespace ProgramParameterGatherTestsDetail
{
// Fills a parameter set, has GatherValues write the values it finds in a material sheet and the
// global sheet into one packed byte buffer, and checks that buffer by byte offset. The fixture's
// tests need no drawing: they look at offsets, defaults and the record of dependencies. The
// context test at the end goes one step further, handing the gathered buffer to a GLSL program and
// reading its uniforms back from GL.
class ProgramParameterGatherTest : public TextureObjectsTest
{
protected:
    void TearDown() override
    {
        material->Release();
        Prismol::PrismolCleanup();
        TextureObjectsTest::TearDown();
    }
    static int Id(const char* name) { return FastPropertyName::Intern(name); }
    // Copies the bytes out, since the buffer is a plain byte array with no alignment promised for
    // T. There is no bounds check, so check the buffer's size before trusting an offset.
    template<class T>
    T Read(size_t offset) const
    {
        T value;
        std::memcpy(&value, buffer.data() + offset, sizeof(T));
        return value;
    }

    // Made afresh for each test, because gtest constructs a new fixture every time; TearDown gives
    // the reference back.
    Prismol::PropertySheet* material = new Prismol::PropertySheet();
    std::vector<uint8_t> buffer;
};
}
using ProgramParameterGatherTestsDetail::ProgramParameterGatherTest;

TEST_F(ProgramParameterGatherTest, LaysOutValuesMatricesTexturesAndBuffers)
{
    ProgramParameterSet params;
    // Added out of name order: preparation sorts by name ID.
    params.AddVectorParam(3, kShaderParamFloat, 4, "_Color", -1, nullptr);
    params.AddVectorParam(2, kShaderParamFloat, 1, "_Cutoff", -1, nullptr);
    params.AddMatrixParam(4, "_Rotation", 4, 4, -1, nullptr);
    params.AddTextureParam(0, 0, "_MainTex", 2, nullptr);
    params.AddBufferParam(0, "_Data", nullptr);
    // The offsets expected below hold only if _Color sorts before _Cutoff.
    ASSERT_LT(Id("_Color"), Id("_Cutoff"));

    material->SetVector(Id("_Color"), 1, 2, 3, 4);
    // Set in the global sheet alone, unlike the others, so that one value has to be recorded as a
    // dependency.
    Prismol::GetGlobalProperties().SetFloat(Id("_Cutoff"), 0.5f);
    float rotation[16] = {};
    rotation[15] = 9.0f;
    material->SetArray(Id("_Rotation"), 16, rotation);
    TestTexture texture;
    material->SetTexture(Id("_MainTex"), &texture);
    material->SetBuffer(Id("_Data"), 12);

    GatheredDependencies dependencies;
    bool missingTexture = false;
    params.GatherValues(material, buffer, &dependencies, missingTexture);
    // The total is 184: two vector slots of 16 bytes (a scalar takes a whole slot), a matrix as an
    // int count plus 16 floats, 80 bytes for the texture and 4 for the buffer.
    ASSERT_EQ(buffer.size(), size_t(16 + 16 + 4 + 64 + 80 + 4));
    EXPECT_EQ(Read<float>(4), 2.0f) << "_Color first";
    EXPECT_EQ(Read<float>(16), 0.5f);
    EXPECT_EQ(Read<float>(20), 0.0f) << "a scalar is padded with zeros";
    EXPECT_EQ(Read<int32_t>(32), 16);
    // The matrix's floats start at 36, after the count at 32; element 15 lies 15 * 4 = 60 bytes
    // further on, and the texture follows at 100.
    EXPECT_EQ(Read<float>(36 + 60), 9.0f);
    EXPECT_EQ(Read<int32_t>(100), texture.GetTextureID());
    EXPECT_EQ(Read<int32_t>(180), 12);
    EXPECT_FALSE(missingTexture);

    ASSERT_EQ(dependencies.vectors.size(), 1u) << "only the global value is a dependency";
    EXPECT_EQ(dependencies.vectors[0].name, Id("_Cutoff"));
    // The recorded offset is the value's place in the gathered buffer, the same 16 that was read
    // above.
    EXPECT_EQ(dependencies.vectors[0].offset, 16);
    EXPECT_TRUE(dependencies.matrices.empty());
    EXPECT_TRUE(dependencies.textures.empty());
}

TEST_F(ProgramParameterGatherTest, MissingValuesAreDefaultsAndRecordedWithoutAValue)
{
    ProgramParameterSet params;
    params.AddMatrixParam(0, "_Absent", 4, 4, -1, nullptr);
    params.AddTextureParam(0, 0, "_NoTex", 2, nullptr);
    GatheredDependencies dependencies;
    bool missingTexture = false;
    // Neither sheet holds these names, yet the matrix still takes up its full space in the buffer.
    params.GatherValues(material, buffer, &dependencies, missingTexture);
    EXPECT_EQ(Read<int32_t>(0), 16);
    EXPECT_EQ(Read<float>(4), 1.0f) << "identity";
    ASSERT_EQ(dependencies.matrices.size(), 1u);
    // A missing matrix is still recorded, with a null value, whereas the missing texture is
    // reported through the flag alone.
    EXPECT_EQ(dependencies.matrices[0].value, nullptr);
    EXPECT_TRUE(missingTexture);
    EXPECT_TRUE(dependencies.textures.empty());
}

namespace ProgramParameterGatherTestsDetail
{
// Adds nothing to its base; it gives these tests a suite of their own to instantiate over the API
// levels.
class GatheredValuesOnContext : public GLSLTestSupport::GLSLContextTest
{
};
}
using ProgramParameterGatherTestsDetail::GatheredValuesOnContext;

// The real path: a GLSL program's reflected parameters gathered from a
// material sheet and the global sheet, then uploaded by the program.
TEST_P(GatheredValuesOnContext, ProgramReadsTheSheetsValues)
{
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(
        "#ifdef VERTEX\n"
        "attribute vec4 _glesVertex;\n"
        "uniform vec4 _Tint;\n"
        "uniform mat4 _Shared;\n"
        "varying lowp vec4 vColor;\n"
        "void main() { gl_Position = _Shared * _glesVertex; vColor = _Tint; }\n"
        "#endif\n"
        "#ifdef FRAGMENT\n"
        "varying lowp vec4 vColor;\n"
        "void main() { gl_FragColor = vColor; }\n"
        "#endif\n",
        result);
    ASSERT_TRUE(program.IsSupported());
    // Created after the ASSERT, which returns from the test on failure; nothing below returns
    // early, so the Release at the end is reached.
    Prismol::PropertySheet* material = new Prismol::PropertySheet();
    material->SetVector(FastPropertyName::Intern("_Tint"), 0.25f, 0.5f, 0.75f, 1.0f);
    // The 2 tells a gathered matrix from the identity that a missing one would get.
    float shared[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1};
    Prismol::GetGlobalProperties().SetArray(FastPropertyName::Intern("_Shared"), 16, shared);

    std::vector<uint8_t> buffer;
    bool missingTexture = false;
    result.GetParams().GatherValues(material, buffer, nullptr, missingTexture);
    program.ApplyGLSLProgram(result.GetParams(), buffer.data(), buffer.size(), GfxFogParams());

    const GLuint gl = program.GetGLProgram(0);
    float tint[4] = {};
    // GL keeps uniform values in the program object, so they can be read back without drawing.
    glGetUniformfv(gl, glGetUniformLocation(gl, "_Tint"), tint);
    EXPECT_EQ(tint[1], 0.5f);
    float matrix[16] = {};
    glGetUniformfv(gl, glGetUniformLocation(gl, "_Shared"), matrix);
    EXPECT_EQ(matrix[0], 2.0f);
    EXPECT_EQ(matrix[15], 1.0f);
    material->Release();
    Prismol::PrismolCleanup();
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, GatheredValuesOnContext, ::testing::Values(2, 3));
