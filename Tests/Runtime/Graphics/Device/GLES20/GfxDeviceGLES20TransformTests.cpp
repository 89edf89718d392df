// Transforms, fixed-function lighting and material on the ES 2.0 device: what
// the setters store and what the next draw's built-in values become.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/GLSL/FixedFunctionProgramCacheGLES.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <gtest/gtest.h>

#include <functional>

namespace GfxDeviceGLES20TransformTestsDetail
{
using namespace BuiltinShaderParam;

// Each test gets its own device on a real context, changes state through setters or directly in
// the cache and built-in values, and then calls SetShaders(false), which does the work of a draw
// with no GPU program. What the setters stored is read from the state cache or the device's
// getters. What the draw made of it is read from the built-in values, from the recorded GL calls,
// or back out of the bound program's uniforms.
class GfxDeviceGLES20Transforms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Device = m_Setup.device();
    }
    // Returns a copy, so a value read before a draw doesn't follow it; ask again afterwards.
    Vector4f Builtin(int index) const { return m_Device->GetBuiltinParamValues().GetVector(index); }

    GLES20DeviceTest::DeviceOnTarget m_Setup{16};
    GfxDeviceGLES20* m_Device = nullptr;
};

// Matrices are stored by column, so x, y and z land in elements 12, 13 and 14, the indices the
// tests below read.
Matrix4x4f Translation(float x, float y, float z)
{
    Matrix4x4f m;
    m.SetIdentity();
    m.SetPosition(Vector3f(x, y, z));
    return m;
}

TEST_F(GfxDeviceGLES20Transforms, ViewResetsTheWorldAndWorldViewFollowsBoth)
{
    const Matrix4x4f world = Translation(1, 2, 3);
    const Matrix4x4f view = Translation(0, 0, -10);
    // This world matrix is set only to be lost: setting the view puts the world back to identity.
    // Callers therefore set the view first and the world after it.
    m_Device->SetWorldMatrix(world.GetPtr());
    m_Device->SetViewMatrix(view.GetPtr());
    EXPECT_TRUE(m_Device->GetWorldMatrix().IsIdentity());
    m_Device->SetWorldMatrix(world.GetPtr());
    const Matrix4x4f& worldView = m_Device->GetWorldViewMatrix();
    EXPECT_FLOAT_EQ(worldView[12], 1.0f);
    // The view's -10 plus the world's 3 gives -7. The x of 1 comes from the world alone.
    EXPECT_FLOAT_EQ(worldView[14], -7.0f);
    EXPECT_FLOAT_EQ(m_Device->GetViewMatrix()[14], -10.0f);
    const Matrix4x4f projection = Translation(0, 5, 0);
    m_Device->SetProjectionMatrix(projection);
    EXPECT_FLOAT_EQ(m_Device->GetDeviceProjectionMatrix()[13], 5.0f);
}

TEST_F(GfxDeviceGLES20Transforms, MaterialShininessIsClampedAndScaled)
{
    const float ambient[4] = {0.1f, 0.2f, 0.3f, 0.5f};
    const float diffuse[4] = {0.4f, 0.5f, 0.6f, 0.7f};
    // Shininess is clamped to 0..1 and then multiplied by 128: 2 becomes 1 and is stored as 128,
    // -1 becomes 0, and 0.5 is stored as 64.
    const struct { float given; float stored; } cases[] = {{2.0f, 128.0f}, {-1.0f, 0.0f}, {0.5f, 64.0f}};
    for (const auto& c : cases)
    {
        // The ambient array also serves as specular and emission. Its alpha of 0.5 must not
        // survive in the cache.
        m_Device->SetMaterial(ambient, diffuse, ambient, ambient, c.given);
        EXPECT_FLOAT_EQ(m_Device->GetStateCache().shininess, c.stored) << c.given;
    }
    const StateCacheGLES20& cache = m_Device->GetStateCache();
    EXPECT_FLOAT_EQ(cache.materialAmbient[3], 1.0f) << "alpha of ambient, specular and emission is 1";
    EXPECT_FLOAT_EQ(cache.materialEmission[2], 0.3f);
    EXPECT_FLOAT_EQ(cache.materialDiffuse[3], 0.7f) << "diffuse keeps its alpha";

    // With lighting on, the next draw hands them to the built-in values.
    m_Device->SetLightingState(true, false, 1);
    m_Device->SetShaders(false);
    EXPECT_FLOAT_EQ(Builtin(112).w, 0.7f);
    // The 64 is left over from the last row of the table, where 0.5 was given.
    EXPECT_FLOAT_EQ(Builtin(114).x, 64.0f);
}

TEST_F(GfxDeviceGLES20Transforms, DisablingLightsClearsThoseFromTheNewCount)
{
    GetGraphicsCaps().maxLights = 4;
    // The count is clamped to 0..maxLights, here 4: 6 is stored as 4 and clears nothing, while -1
    // is stored as 0 and clears all four.
    const struct { int count; int stored; int firstCleared; } cases[] = {{2, 2, 2}, {6, 4, 4}, {-1, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        GfxVertexLight light;
        light.color = Vector4f(1, 1, 1, 1);
        // All four lights are set again for each row, since the row before may have cleared some.
        for (int i = 0; i < 4; ++i)
            m_Device->SetLight(i, light);
        m_Device->DisableLights(c.count);
        EXPECT_EQ(m_Device->GetStateCache().lightCount, c.stored);
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_FLOAT_EQ(Builtin(kVectorLightColor0 + i).x, i >= c.firstCleared ? 0.0f : 1.0f) << i;
            // A cleared light isn't all zero: its position gets z = 1. For count 2, lights 0 and 1
            // keep z = 0 and lights 2 and 3 read 1.
            EXPECT_FLOAT_EQ(Builtin(kVectorLightPosition0 + i).z, i >= c.firstCleared ? 1.0f : 0.0f) << i;
        }
    }
    GfxVertexLight bright;
    bright.color = Vector4f(9, 9, 9, 9);
    // Index 4 is the first one past the limit. Had it been stored, the slot after light 3 would
    // read 9.
    m_Device->SetLight(4, bright);
    EXPECT_FLOAT_EQ(Builtin(kVectorLightColor0 + 4).x, 0.0f) << "lights above 3 are ignored";
}

TEST_F(GfxDeviceGLES20Transforms, FixedFunctionDrawsTakeTheConstantAndCombinerColours)
{
    const float color[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    m_Device->SetColor(color);
    const float ambient[4] = {0.1f, 0.2f, 0.3f, 0.4f};
    m_Device->SetAmbient(ambient);
    // Written straight into the cache: with one unit in use, the draw copies that unit's constant
    // colour into the slot after kVectorFFColor, which itself holds the colour from SetColor.
    m_Device->GetStateCache().texUnitsInUse = 1;
    m_Device->GetStateCache().textureUnits[0].constantColor.Set(1, 0.125f);
    m_Device->SetShaders(false);
    EXPECT_FLOAT_EQ(Builtin(kVectorFFColor).z, 0.75f);
    EXPECT_FLOAT_EQ(Builtin(kVectorFFColor + 1).y, 0.125f);
    EXPECT_FLOAT_EQ(Builtin(kVectorLightModelAmbient).w, 0.4f);
}

// The program in use keeps the matrices it was given: an unchanged one is
// not sent again, a changed one is, and another program bound in between, or
// a state reset, means sending them all again.
TEST_F(GfxDeviceGLES20Transforms, BuiltinMatricesAreSentWhenTheyOrTheProgramChange)
{
    Matrix4x4f identity;
    identity.SetIdentity();
    // With projection and view at identity the MVP equals the world matrix, so a single element of
    // it can be checked later.
    m_Device->SetProjectionMatrix(identity);
    m_Device->SetViewMatrix(identity.GetPtr());
    GLTest::GLCallRecorder recorder;
    // Counts the recorded calls since the mark whose name starts with glUniformMatrix, whatever
    // the matrix size; rfind with position 0 matches only at the start.
    auto matrixUploads = [&](size_t mark) {
        size_t count = 0;
        for (const GLTest::GLCall& call : recorder.CallsSince(mark))
            if (std::string(call.function).rfind("glUniformMatrix", 0) == 0)
                ++count;
        return count;
    };
    m_Device->SetShaders(false);
    // The number of matrices a full send takes. The cases at the end must reach exactly this
    // number again.
    const size_t all = matrixUploads(0);
    ASSERT_GE(all, 1u) << "the first draw sends the program its matrices";
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);

    size_t mark = recorder.Mark();
    m_Device->SetShaders(false);
    EXPECT_EQ(matrixUploads(mark), 0u) << "nothing changed";

    const Matrix4x4f world = Translation(0.5f, 0, 0);
    m_Device->SetWorldMatrix(world.GetPtr());
    mark = recorder.Mark();
    m_Device->SetShaders(false);
    // At least one rather than an exact number, since more than one built-in matrix can depend on
    // the world.
    EXPECT_GE(matrixUploads(mark), 1u) << "the world moved";
    // What GL holds is the new transform (projection and view are identity).
    const GLint location = glGetUniformLocation(GLuint(program), "glstate_matrix_mvp");
    ASSERT_GE(location, 0);
    float held[16] = {};
    // Read from the program object itself, so this checks the value that arrived and not merely
    // that a call was made.
    glGetUniformfv(GLuint(program), location, held);
    EXPECT_FLOAT_EQ(held[12], 0.5f);

    const struct { const char* what; void (*between)(GfxDeviceGLES20&); } cases[] = {
        {"another program bound", [](GfxDeviceGLES20&) { UseGLSLProgram(0); }},
        {"the state reset", [](GfxDeviceGLES20& device) { device.InvalidateState(); }},
    };
    for (const auto& c : cases)
    {
        // Neither case touches a matrix. What is sent again is sent only because the device can no
        // longer rely on what the program holds.
        c.between(*m_Device);
        mark = recorder.Mark();
        m_Device->SetShaders(false);
        EXPECT_EQ(matrixUploads(mark), all) << c.what;
    }
}

// A draw after any change of what the MVP is made of puts the new product
// into GL, whichever way the change came: through the device's setters or
// straight into the built-in values.
TEST_F(GfxDeviceGLES20Transforms, EachWayOfChangingTheTransformReachesTheNextDraw)
{
    // Each row changes one matrix and names the element of the MVP where the change must show. The
    // last two rows write to the built-in values without any device setter.
    const struct
    {
        const char* what;
        void (*change)(GfxDeviceGLES20&);
        int element;
        float expected;
    } cases[] = {
        {"world", [](GfxDeviceGLES20& d) { d.SetWorldMatrix(Translation(0.5f, 0, 0).GetPtr()); }, 12, 0.5f},
        {"projection", [](GfxDeviceGLES20& d) { d.SetProjectionMatrix(Translation(0, 0.25f, 0)); }, 13, 0.25f},
        {"view", [](GfxDeviceGLES20& d) { d.SetViewMatrix(Translation(0, 0, -2).GetPtr()); }, 14, -2.0f},
        {"built-in projection", [](GfxDeviceGLES20& d) {
             d.GetBuiltinParamValues().SetMatrix(kMatrixProjection, Translation(0.75f, 0, 0)); }, 12, 0.75f},
        {"writable built-in projection", [](GfxDeviceGLES20& d) {
             // Row 1, column 3 of a matrix stored by column is element 3 * 4 + 1 = 13.
             d.GetBuiltinParamValues().GetWritableMatrix(kMatrixProjection).Get(1, 3) = -0.5f; }, 13, -0.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        // Setting the view also resets the world, so this undoes the world row as well, and each
        // row starts from an identity MVP.
        m_Device->SetViewMatrix(identity.GetPtr());
        m_Device->SetShaders(false);
        // The second draw has nothing new to send, so the change that follows has to be noticed by
        // a device that takes its uniforms as up to date.
        m_Device->SetShaders(false);
        c.change(*m_Device);
        m_Device->SetShaders(false);
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        const GLint location = glGetUniformLocation(GLuint(program), "glstate_matrix_mvp");
        ASSERT_GE(location, 0);
        float held[16] = {};
        glGetUniformfv(GLuint(program), location, held);
        // The other matrices are identity, so the product is the changed matrix itself.
        EXPECT_FLOAT_EQ(held[c.element], c.expected);
    }
}

// Draws that change nothing leave the generated program's uniforms as GL
// holds them; any value it reads that changes in between, by a setter or
// straight in the built-in values, is in GL at the next draw.
TEST_F(GfxDeviceGLES20Transforms, EachChangeOfAValueTheGeneratedProgramReadsReachesTheNextDraw)
{
    // The lit rows read uniforms that belong to lighting, so they are drawn with it on. The two
    // light colour rows use different values, 0.5 and 0.375, so the later one can't pass on what
    // the earlier one left.
    const struct
    {
        const char* what;
        bool lit;
        void (*change)(GfxDeviceGLES20&);
        const char* uniform;
        int element;
        float expected;
    } cases[] = {
        {"constant colour", false, [](GfxDeviceGLES20& d) {
             const float c[4] = {0.25f, 0.5f, 0.75f, 1.0f};
             d.SetColor(c); }, "_glesFFColor", 2, 0.75f},
        {"ambient", true, [](GfxDeviceGLES20& d) {
             const float c[4] = {0.125f, 0.0f, 0.0f, 1.0f};
             d.SetAmbient(c); }, "_glesLightModel.ambient", 0, 0.125f},
        {"built-in light colour", true, [](GfxDeviceGLES20& d) {
             d.GetBuiltinParamValues().SetVector(kVectorLightColor0, Vector4f(0.5f, 0.5f, 0.5f, 1.0f)); },
            "nuvra_LightColor0", 1, 0.5f},
        {"writable built-in light colour", true, [](GfxDeviceGLES20& d) {
             // Writes through the returned reference, with no setter call after it to announce the
             // change.
             d.GetBuiltinParamValues().GetWritableVector(kVectorLightColor0).y = 0.375f; }, "nuvra_LightColor0", 1,
            0.375f},
    };
    // No vertex colours, so the program takes its colour from the constant one.
    m_Device->SetDrawTopology(0, false);
    GfxVertexLight light;
    light.type = GfxVertexLight::kDirectional;
    light.color = Vector4f(1, 1, 1, 1);
    m_Device->SetLight(0, light);
    // Sets the light count to 1 and clears the lights from index 1 up. Light 0, set just before,
    // stays.
    m_Device->DisableLights(1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Device->SetLightingState(c.lit, false, 0);
        m_Device->SetShaders(false);
        m_Device->SetShaders(false);
        c.change(*m_Device);
        m_Device->SetShaders(false);
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        const GLint location = glGetUniformLocation(GLuint(program), c.uniform);
        // GL gives -1 for a uniform the linked program doesn't use, so this also proves that the
        // program reads the value.
        ASSERT_GE(location, 0);
        float held[4] = {};
        glGetUniformfv(GLuint(program), location, held);
        EXPECT_FLOAT_EQ(held[c.element], c.expected);
    }
}

// The generated program follows each change of the fixed-function state it
// is chosen by, and comes back when the change is undone; after the
// programs were let go a draw binds a live one.
TEST_F(GfxDeviceGLES20Transforms, TheGeneratedProgramFollowsTheFixedFunctionState)
{
    auto bound = [] {
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    };
    // The state that every row starts from and returns to: topology 0 with vertex colours, no
    // lighting and no fog.
    m_Device->SetDrawTopology(0, true);
    m_Device->SetShaders(false);
    const GLint plain = bound();
    ASSERT_NE(plain, 0);
    GfxFogParams fog;
    fog.mode = kFogLinear;
    const struct
    {
        const char* what;
        // std::function and not a plain function pointer, because the fog row captures its
        // parameters.
        std::function<void(GfxDeviceGLES20&)> change;
        std::function<void(GfxDeviceGLES20&)> undo;
    } cases[] = {
        {"lighting", [](GfxDeviceGLES20& d) { d.SetLightingState(true, false, 0); },
            [](GfxDeviceGLES20& d) { d.SetLightingState(false, false, 0); }},
        {"points", [](GfxDeviceGLES20& d) { d.SetDrawTopology(5, true); },
            [](GfxDeviceGLES20& d) { d.SetDrawTopology(0, true); }},
        {"no vertex colours", [](GfxDeviceGLES20& d) { d.SetDrawTopology(0, false); },
            [](GfxDeviceGLES20& d) { d.SetDrawTopology(0, true); }},
        {"fog", [fog](GfxDeviceGLES20& d) { d.EnableFog(fog); }, [](GfxDeviceGLES20& d) { d.DisableFog(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.change(*m_Device);
        m_Device->SetShaders(false);
        EXPECT_NE(bound(), plain);
        c.undo(*m_Device);
        m_Device->SetShaders(false);
        // The same program name as before the change, so undoing it brings back the existing
        // program and builds no new one.
        EXPECT_EQ(bound(), plain);
    }

    ReleaseFixedFunctionPrograms();
    m_Device->SetShaders(false);
    // Starts as GL_TRUE so that a query that writes nothing fails the check.
    GLint deleted = GL_TRUE;
    // A program deleted while in use stays bound and is only flagged until another takes its
    // place. A non-zero binding would thus prove nothing; the delete status does.
    glGetProgramiv(GLuint(bound()), GL_DELETE_STATUS, &deleted);
    EXPECT_EQ(deleted, GL_FALSE) << "a program made again, not the one let go";
}

TEST_F(GfxDeviceGLES20Transforms, ScissorIsUnknownAfterInvalidation)
{
    m_Device->SetScissorRect(0, 0, 4, 4);
    EXPECT_TRUE(m_Device->IsScissorEnabled());
    m_Device->InvalidateState();
    // The rectangle was never switched off. After the reset the device no longer knows the state
    // and answers false until it is set again.
    EXPECT_FALSE(m_Device->IsScissorEnabled());
}
}
