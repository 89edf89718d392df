// Generated fixed-function programs on a real context: every fixed attribute
// location, sampler units, built-in values uploaded once, link failures.
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramGLES.h"

#include "Runtime/Graphics/Device/BuiltinShaderValues.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

namespace FixedFunctionProgramGLESTestsDetail
{
using GLSLTestSupport::GLSLContextTest;

// Keeps the shaders made by Compile until TearDown, so a test can hand them straight to a program
// without tracking them. They are deleted before the base class tears down its part, as deleting
// them needs the context.
class FixedFunctionProgramOnContext : public GLSLContextTest
{
protected:
    // A compile error is recorded but does not stop the test, and the shader is returned and
    // remembered either way.
    GLuint Compile(GLenum kind, const char* source)
    {
        const GLuint shader = glCreateShader(kind);
        EXPECT_TRUE(CompileGLSLShader(shader, kind == GL_VERTEX_SHADER ? kGLSLVertexShader : kGLSLFragmentShader, source));
        m_Shaders.push_back(shader);
        return shader;
    }
    void TearDown() override
    {
        for (GLuint shader : m_Shaders)
            glDeleteShader(shader);
        GLSLContextTest::TearDown();
    }
    std::vector<GLuint> m_Shaders;
};

// Each attribute and uniform feeds an output. GL may drop unused ones, and their location would
// then be -1.
const char* const kVertex =
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesMultiTexCoord1;\n"
    "uniform mat4 nuvra_MatrixV;\n"
    "uniform mat4 glstate_matrix_mvp;\n"
    "uniform vec4 nuvra_LightColor0;\n"
    "varying vec4 v;\n"
    "void main() { gl_Position = glstate_matrix_mvp * nuvra_MatrixV * _glesVertex; v = nuvra_LightColor0 + _glesMultiTexCoord1; }\n";
// Both samplers contribute to the colour, so u_sampler1 stays active and its unit can be queried.
const char* const kFragment =
    "precision mediump float;\n"
    "uniform sampler2D u_sampler0;\n"
    "uniform sampler2D u_sampler1;\n"
    "varying vec4 v;\n"
    "void main() { gl_FragColor = v * texture2D(u_sampler0, v.xy) * texture2D(u_sampler1, v.zw); }\n";

TEST_P(FixedFunctionProgramOnContext, LinksWithFixedLocationsAndUploadsBuiltinValuesOnce)
{
    FixedFunctionProgramGLES program(Compile(GL_VERTEX_SHADER, kVertex), Compile(GL_FRAGMENT_SHADER, kFragment));
    ASSERT_TRUE(program.IsValid());
    const GLuint gl = program.GetGLProgram();
    EXPECT_EQ(glGetAttribLocation(gl, "_glesVertex"), 0);
    EXPECT_EQ(glGetAttribLocation(gl, "_glesMultiTexCoord1"), 4);
    // Starting from -1 keeps a failed query from passing as unit 1.
    GLint unit = -1;
    glGetUniformiv(gl, glGetUniformLocation(gl, "u_sampler1"), &unit);
    EXPECT_EQ(unit, 1);
    EXPECT_EQ(program.GetParams().GetTextureCount(), 0) << "samplers are not parameters of a generated program";
    EXPECT_GE(program.GetParams().GetBuiltinSlots().matrices[0].location, 0);

    BuiltinShaderValues values;
    values.SetVector(BuiltinShaderParam::kVectorLightColor0, Vector4f(1, 2, 3, 4));
    Matrix4x4f view;
    view.SetIdentity();
    // Row 0, column 3 is the x translation. GL stores matrices by column, so it arrives at index 3
    // * 4 + 0 = 12, the element read back below.
    view.Get(0, 3) = 7.0f;
    values.SetMatrix(BuiltinShaderParam::kMatrixView, view);
    program.ApplyFixedFunctionProgram(values, nullptr);
    float color[4] = {};
    glGetUniformfv(gl, glGetUniformLocation(gl, "nuvra_LightColor0"), color);
    EXPECT_EQ(color[2], 3.0f);
    float matrix[16] = {};
    glGetUniformfv(gl, glGetUniformLocation(gl, "nuvra_MatrixV"), matrix);
    EXPECT_EQ(matrix[12], 7.0f);

    // Created after the first apply, so only the calls of the second one are counted; the values
    // are the same in both.
    GLTest::GLCallRecorder recorder;
    program.ApplyFixedFunctionProgram(values, nullptr);
    EXPECT_EQ(recorder.Count("glUniform4fv"), 0u) << "unchanged vectors are not sent again";
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(FixedFunctionProgramOnContext, LinkFailureIsReportedAndLeavesNoProgram)
{
    LogCapture log;
    // Each shader compiles alone, but the fragment shader reads a varying that the vertex shader
    // does not declare, so the error appears only at link time. The log capture must already
    // exist, because linking happens in the constructor.
    FixedFunctionProgramGLES program(Compile(GL_VERTEX_SHADER, "attribute vec4 _glesVertex;\nvoid main() { gl_Position = _glesVertex; }\n"),
        Compile(GL_FRAGMENT_SHADER, "precision mediump float;\nvarying vec4 missing;\nvoid main() { gl_FragColor = missing; }\n"));
    EXPECT_FALSE(program.IsValid());
    EXPECT_TRUE(log.Contains("-------- GLSL error: "));
    BuiltinShaderValues values;
    // Applying a program that failed to link must simply return.
    program.ApplyFixedFunctionProgram(values, nullptr);
}

// The values are ES context levels, not GLSL versions; the GLSL ES 1.00 sources above are accepted
// by both.
INSTANTIATE_TEST_SUITE_P(ApiLevels, FixedFunctionProgramOnContext, ::testing::Values(2, 3));
}
