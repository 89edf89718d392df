// GLSL programs on a real headless GL ES context at both API levels:
// compile, attribute locations, uniform reflection, uploads through the
// uniform cache, compile and limit errors, fog variants and uniform blocks.
#include "Runtime/Graphics/Device/GLSL/GlslGpuProgramGLES.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Tests/Runtime/Graphics/Device/GLSL/GLSLTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include "PlatformKit/GL/GLContext.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GlslGpuProgramGLESTestsDetail
{
using GLSLTestSupport::GLSLContextTest;
using GLSLTestSupport::GatherValues;

// One uniform of each kind the reflection treats differently: a built-in matrix, a plain vector,
// an array, a 3x3 matrix, integers and two samplers. Each is used in the output, because a GLSL
// compiler may drop an unused uniform, and its location would then be -1. The varyings stand
// before both sections and so reach both shaders.
const char* const kReflectedProgram =
    "varying lowp vec4 vColor;\n"
    "varying highp vec2 vUV;\n"
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "attribute vec4 _glesMultiTexCoord0;\n"
    "uniform mat4 glstate_matrix_mvp;\n"
    "uniform vec4 _Tint;\n"
    "uniform vec4 c[3];\n"
    "uniform mat3 _Rot;\n"
    "void main() {\n"
    "  gl_Position = glstate_matrix_mvp * _glesVertex;\n"
    "  vColor = _glesColor * _Tint + c[0] + c[1] + c[2] + vec4(_Rot[0], 0.0);\n"
    "  vUV = _glesMultiTexCoord0.xy;\n"
    "}\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform sampler2D _MainTex;\n"
    "uniform sampler2D _Detail;\n"
    "uniform ivec2 _Count;\n"
    "void main() {\n"
    "  gl_FragColor = vColor * texture2D(_MainTex, vUV) * texture2D(_Detail, vUV) * float(_Count.x);\n"
    "}\n"
    "#endif\n";

// It adds nothing to the shared fixture. Its own name lets these tests be instantiated for both
// API levels, apart from the suite further down that needs level 3.
class GlslProgramOnContext : public GLSLContextTest
{
};

// The constructor fills the result with the parameter set and the channel map, and the test
// compares these with what GL itself answers for the linked program.
TEST_P(GlslProgramOnContext, CompilesLinksAndReflectsUniforms)
{
    GpuProgramCreateResult result;
    PropertyNamesSet used;
    // Recording used names is optional and has to be hooked up before the program is built, as the
    // names are collected during construction.
    result.usedNames = &used;
    GlslGpuProgramGLES program(kReflectedProgram, result);
    ASSERT_TRUE(program.IsSupported());
    EXPECT_EQ(result.created, 1);
    // Index 0 is the program without fog. The fog variants sit at the index of their mode.
    const GLuint gl = program.GetGLProgram(0);
    ASSERT_NE(gl, 0u);

    // Attribute locations are fixed by name and not left to the linker. Location 2 stays free here
    // because this program has no attribute for it.
    EXPECT_EQ(glGetAttribLocation(gl, "_glesVertex"), 0);
    EXPECT_EQ(glGetAttribLocation(gl, "_glesColor"), 1);
    EXPECT_EQ(glGetAttribLocation(gl, "_glesMultiTexCoord0"), 3);
    const VertexChannelMap& channels = result.GetChannels();
    // Channel map inputs are numbered differently from GL locations: the attributes at locations
    // 0, 1 and 3 appear as inputs 1, 2 and 5. Input 3 has no attribute in this program and reports
    // -1.
    EXPECT_EQ(channels.GetSourceForTarget(1), kShaderChannelVertex);
    EXPECT_EQ(channels.GetSourceForTarget(2), kShaderChannelColor);
    EXPECT_EQ(channels.GetSourceForTarget(5), kShaderChannelTexCoord0);
    EXPECT_EQ(channels.GetSourceForTarget(3), -1);
    EXPECT_TRUE(channels.IsDirectlyWired());

    ProgramParameterSet& params = result.GetParams();
    EXPECT_EQ(params.GetBuiltinSlots().matrices[0].location, glGetUniformLocation(gl, "glstate_matrix_mvp"));
    int cb = 0;
    const ValueParameter* tint = params.FindValueParam(FastPropertyName::Intern("_Tint"), cb);
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->cols, 4);
    EXPECT_EQ(tint->location, glGetUniformLocation(gl, "_Tint"));
    // GL lists an array as a single active uniform called "c[0]". The reflection turns it into one
    // parameter per element, named c0, c1 and c2, each with the location GL gives that element.
    for (int k = 0; k < 3; ++k)
    {
        const ValueParameter* element = params.FindValueParam(FastPropertyName::Intern(("c" + std::to_string(k)).c_str()), cb);
        ASSERT_NE(element, nullptr) << k;
        EXPECT_EQ(element->location, glGetUniformLocation(gl, ("c[" + std::to_string(k) + "]").c_str()));
    }
    const ValueParameter* rot = params.FindValueParam(FastPropertyName::Intern("_Rot"), cb);
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->rows, 3);
    const ValueParameter* count = params.FindValueParam(FastPropertyName::Intern("_Count"), cb);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->type, kShaderParamInt);
    EXPECT_EQ(count->cols, 2);

    ASSERT_EQ(params.GetTextureCount(), 2);
    for (const TextureParameter& texture : params.GetTextureParams())
    {
        GLint unit = -1;
        // Sampler uniforms hold a texture unit number, so reading the value back shows which unit
        // the program will sample from.
        glGetUniformiv(gl, glGetUniformLocation(gl, FastPropertyName::GetName(texture.name)), &unit);
        EXPECT_EQ(unit, texture.location) << "each sampler reads the unit it was registered with";
        EXPECT_EQ(texture.dimension, 2);
    }
    // The record lists what a material has to supply. The sampler belongs in it, while the
    // built-in matrix is left out because the engine provides it.
    EXPECT_EQ(used.names.count(FastPropertyName::Intern("_MainTex")), 1u);
    EXPECT_EQ(used.names.count(FastPropertyName::Intern("glstate_matrix_mvp")), 0u);
    // The cache needs a slot for each location up to the highest one in the parameter list, and
    // locations start at 0.
    EXPECT_EQ(program.GetUniformCache(0).GetSlotCount(), params.GetMaxLocation() + 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The array is indexed by a vertex value, so the compiler cannot tell which elements are read and
// has to keep all 120 active. Elements 0 to 98 become parameters, the rest are left out with a log
// message, and the program stays usable.
TEST_P(GlslProgramOnContext, ArraysLongerThan99RegisterTheFirst99)
{
    LogCapture log;
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(
        "#ifdef VERTEX\n"
        "attribute vec4 _glesVertex;\n"
        "uniform vec4 big[120];\n"
        "void main() { gl_Position = _glesVertex + big[int(_glesVertex.w)]; }\n"
        "#endif\n"
        "#ifdef FRAGMENT\n"
        "void main() { gl_FragColor = vec4(1.0); }\n"
        "#endif\n",
        result);
    ASSERT_TRUE(program.IsSupported());
    EXPECT_TRUE(log.Contains("GLSL: array sizes larger than 99 not supported"));
    const GLuint gl = program.GetGLProgram(0);
    ProgramParameterSet& params = result.GetParams();
    int cb = 0;
    const ValueParameter* last = params.FindValueParam(FastPropertyName::Intern("big98"), cb);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->location, glGetUniformLocation(gl, "big[98]"));
    EXPECT_EQ(params.FindValueParam(FastPropertyName::Intern("big99"), cb), nullptr);
    // The vertex shader has no other uniform, so the whole list is the 99 elements.
    EXPECT_EQ(params.GetValueParams().size(), 99u);
}

// Values travel from the gathered buffer through the uniform cache to GL. They are read back from
// GL, so both the conversion and the skipping of unchanged values are seen from the outside.
TEST_P(GlslProgramOnContext, UploadsValuesOnceThroughTheCache)
{
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(kReflectedProgram, result);
    ASSERT_TRUE(program.IsSupported());
    ProgramParameterSet& params = result.GetParams();
    float rotation[16];
    for (int i = 0; i < 16; ++i)
        rotation[i] = float(i);
    // The buffer is laid out by the same parameter set that is passed to ApplyGLSLProgram. The two
    // must match, as the buffer holds no names and is read purely by order and size.
    const std::vector<uint8_t> buffer = GatherValues(params, {
        {"_Tint", {1, 2, 3, 4}}, {"c0", {0.5f, 0, 0, 0}}, {"_Count", {2.9f, -3.7f, 0, 0}},
        {"_Rot", std::vector<float>(rotation, rotation + 16)}});
    const GfxFogParams noFog;
    // The return value is the variant that was made current, 0 while fog is off.
    EXPECT_EQ(program.ApplyGLSLProgram(params, buffer.data(), buffer.size(), noFog), 0);

    const GLuint gl = program.GetGLProgram(0);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(GLuint(current), gl);
    float tint[4] = {};
    glGetUniformfv(gl, glGetUniformLocation(gl, "_Tint"), tint);
    EXPECT_EQ(tint[3], 4.0f);
    GLint counts[2] = {};
    glGetUniformiv(gl, glGetUniformLocation(gl, "_Count"), counts);
    // Gathered values are floats even for an ivec2, so they are converted on upload. The
    // conversion cuts towards zero: 2.9 becomes 2 and -3.7 becomes -3, where rounding down would
    // give -4.
    EXPECT_EQ(counts[0], 2) << "integer uniforms get truncated values";
    EXPECT_EQ(counts[1], -3);
    float rot[9] = {};
    glGetUniformfv(gl, glGetUniformLocation(gl, "_Rot"), rot);
    // The gathered matrix is always 4x4, stored in columns of four. A mat3 takes the first three
    // of each of the first three columns, so 3, 7 and 11 are dropped, as is everything from 12 on.
    const float expected[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(rot[i], expected[i]) << "the upper-left 3x3 of the 4x4 value, element " << i;

    // Changed behind the cache's back: an unchanged value is not sent again,
    // so GL keeps what was set directly.
    glUniform4f(glGetUniformLocation(gl, "_Tint"), 9, 9, 9, 9);
    program.ApplyGLSLProgram(params, buffer.data(), buffer.size(), noFog);
    glGetUniformfv(gl, glGetUniformLocation(gl, "_Tint"), tint);
    // Still 9 and not 1: the cache compares with what it last sent and never asks GL. Code that
    // sets a uniform directly on such a program therefore leaves the cache out of step.
    EXPECT_EQ(tint[0], 9.0f);

    // A buffer cut short stops the uploads without reading past its end.
    std::vector<uint8_t> shortBuffer(buffer.begin(), buffer.begin() + 20);
    // Twenty bytes hold at most one whole vector of 16, with 4 left over, and a matrix takes 68.
    // The upload has to stop at the first value that does not fit in full. A null buffer of size 0
    // is accepted in the same way.
    program.ApplyGLSLProgram(params, shortBuffer.data(), shortBuffer.size(), noFog);
    program.ApplyGLSLProgram(params, nullptr, 0, noFog);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(GlslProgramOnContext, CompileErrorIsLoggedAndLeavesTheProgramUnsupported)
{
    LogCapture log;
    // The name is global state that the error messages pick up while the program is being built,
    // so it is set just before and cleared right after, to keep it out of later messages.
    SetCurrentShaderName("GLSLTests/Broken");
    GpuProgramCreateResult result;
    // Only the vertex section is wrong, as "oops" is never declared, so the log must name the
    // vertex stage.
    GlslGpuProgramGLES program("#ifdef VERTEX\nvoid main() { gl_Position = oops; }\n#endif\n#ifdef FRAGMENT\nvoid main() { gl_FragColor = vec4(1.0); }\n#endif\n", result);
    SetCurrentShaderName("");
    EXPECT_FALSE(program.IsSupported());
    EXPECT_TRUE(log.Contains("-------- GLSLTests/Broken\n"));
    EXPECT_TRUE(log.Contains("-------- failed compiling vertex program:\n"));
    EXPECT_TRUE(log.Contains("gl_Position = oops;")) << "the source is printed with the error";
    EXPECT_TRUE(log.Contains("-------- GLSL error: "));
    EXPECT_TRUE(log.Contains("Warning: Creation of shader 'GLSLTests/Broken' failed."));

    GpuProgramCreateResult empty;
    GlslGpuProgramGLES none("", empty);
    // An empty text leaves no GL program behind, yet the creation count still rises to 1. The
    // count therefore says nothing about success; IsSupported does.
    EXPECT_EQ(none.GetGLProgram(0), 0u);
    EXPECT_FALSE(none.IsSupported());
    EXPECT_EQ(empty.created, 1);
}

// Each case lowers one limit in the global capability record and builds the same program against
// it, so the limits are tested without needing a device that has them.
TEST_P(GlslProgramOnContext, DeviceLimitsAreReported)
{
    GfxCaps& caps = GetGraphicsCaps();
    struct Case
    {
        const char* what;
        std::function<void(GfxCaps&)> limit;
        const char* message;
        bool supported;
    };
    // The outcomes differ: too many textures or a missing vertex texture ability turns the program
    // off, while too many attributes is only logged and the program stays supported. The program
    // has two samplers and three vertex attributes.
    const Case cases[] = {
        {"one texture unit", [](GfxCaps& c) { c.maxTexUnits = 1; },
         "Warning: Shader 'GLSLTests/Limits' exceeds the number of texture image units, marking as unsupported.", false},
        {"three attributes", [](GfxCaps& c) { c.gles.maxAttributes = 3; }, "Shader uses too many vertex attributes for this platform", true},
        {"no vertex textures", [](GfxCaps& c) { c.gles.maxVertexTextures = 0; }, "GLES20: vprog textures are used, but not supported.\n", false},
    };
    // No vertex code here samples a texture, and the added block holds nothing but a comment. The
    // third case thus shows that the check goes by the words in the text and not by the compiled
    // program.
    const std::string vertexTextureProgram = std::string(kReflectedProgram) + "#ifdef VERTEX\n// texture2D in a comment counts too\n#endif\n";
    const GfxCaps saved = caps;
    for (const Case& c : cases)
    {
        c.limit(caps);
        LogCapture log;
        SetCurrentShaderName("GLSLTests/Limits");
        GpuProgramCreateResult result;
        GlslGpuProgramGLES program(vertexTextureProgram, result);
        SetCurrentShaderName("");
        EXPECT_EQ(program.IsSupported(), c.supported) << c.what;
        EXPECT_TRUE(log.Contains(c.message)) << c.what << "\n" << log.Text();
        // Each case must start from the device's real limits, or the lowered value of one would
        // carry over into the next and bring up the wrong message.
        caps = saved;
    }
}

// The smallest program that can be fogged: one write to the position, one to the fragment colour.
// Its only uniform belongs to the material, so anything else found in a variant came from the
// patch.
const char* const kFogProgram =
    "#ifdef VERTEX\n"
    "attribute vec4 _glesVertex;\n"
    "void main() {\n"
    "  gl_Position = _glesVertex;\n"
    "}\n"
    "#endif\n"
    "#ifdef FRAGMENT\n"
    "uniform lowp vec4 _Color;\n"
    "void main() {\n"
    "  gl_FragColor = _Color;\n"
    "}\n"
    "#endif\n";

TEST_P(GlslProgramOnContext, FogVariantsAreMadeOnceAndCarryFogUniforms)
{
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(kFogProgram, result);
    ASSERT_TRUE(program.IsSupported());
    // Asking for no fog is answered with variant 0 and needs no patching.
    EXPECT_EQ(program.GetFogVariant(kFogDisabled, result.GetParams(), result.GetChannels()), 0);

    for (int mode = kFogLinear; mode <= kFogExp2; ++mode)
    {
        ProgramParameterSet params;
        VertexChannelMap channels;
        // On success the returned variant equals the mode asked for. A return of 0 would mean that
        // the variant could not be made.
        ASSERT_EQ(program.GetFogVariant(mode, params, channels), mode);
        const GLuint gl = program.GetGLProgram(mode);
        ASSERT_NE(gl, 0u);
        EXPECT_NE(gl, program.GetGLProgram(0));
        EXPECT_GE(program.GetFogParamsLocation(mode), 0) << mode;
        EXPECT_GE(program.GetFogColorLocation(mode), 0) << mode;
        // Equal attribute locations let the same vertex setup serve both the plain and the fogged
        // program, so switching fog on does not call for rebinding.
        EXPECT_EQ(glGetAttribLocation(gl, "_glesVertex"), 0) << "the variant keeps variant 0's locations";
        int cb = 0;
        EXPECT_NE(params.FindValueParam(FastPropertyName::Intern("_Color"), cb), nullptr);
        EXPECT_EQ(params.FindValueParam(FastPropertyName::Intern("_nuvra_FogParams"), cb), nullptr)
            << "the fog uniforms are the device's, not the material's";
        // The second request must find the finished program. Compiling again would give a new GL
        // name or leak the old one, and the next line compares the names.
        EXPECT_EQ(program.GetFogVariant(mode, params, channels), mode);
        EXPECT_EQ(program.GetGLProgram(mode), gl) << "made once";
    }

    ProgramParameterSet params;
    VertexChannelMap channels;
    program.GetFogVariant(kFogLinear, params, channels);
    const std::vector<uint8_t> buffer = GatherValues(params, {{"_Color", {1, 0, 0, 1}}});
    GfxFogParams fog;
    fog.mode = kFogLinear;
    fog.start = 0.0f;
    fog.end = 10.0f;
    fog.density = 0.5f;
    fog.color[1] = 1.0f;
    // The fog mode in the record alone picks the variant; the caller passes no variant index.
    ASSERT_EQ(program.ApplyGLSLProgram(params, buffer.data(), buffer.size(), fog), kFogLinear);
    const GLuint gl = program.GetGLProgram(kFogLinear);
    float values[4] = {};
    glGetUniformfv(gl, program.GetFogParamsLocation(kFogLinear), values);
    float expected[4];
    // The helper's own arithmetic is tested elsewhere without GL, so here it serves as the
    // reference for the upload. With start 0 and end 10 the ramp values are -0.1 and 1.
    ComputeGLSLFogParams(fog, expected);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(values[i], expected[i]) << i;
    glGetUniformfv(gl, program.GetFogColorLocation(kFogLinear), values);
    EXPECT_EQ(values[1], 1.0f);

    // Without two spare varyings the fog factor alone is passed on and mixed
    // per fragment; that form links too.
    GetGraphicsCaps().gles.maxVaryings = 2;
    GpuProgramCreateResult tight;
    // A second program is needed because variants are kept once made: the first one would answer
    // with those it already has, whatever the new limit.
    GlslGpuProgramGLES floatForm(kFogProgram, tight);
    for (int mode = kFogLinear; mode <= kFogExp2; ++mode)
    {
        ProgramParameterSet modeParams;
        VertexChannelMap modeChannels;
        EXPECT_EQ(floatForm.GetFogVariant(mode, modeParams, modeChannels), mode);
        EXPECT_GE(floatForm.GetFogColorLocation(mode), 0) << "the float form reads the colour per fragment";
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The patched programs fog what they draw: a red quad at clip depth 0.5 in
// green fog comes out as red x factor + green x (1 - factor), with the
// factor of each mode computed here, in both the per-vertex (vec4) and the
// per-fragment (float) form.
TEST_P(GlslProgramOnContext, FogVariantsBlendTheFogColourByTheirFactor)
{
    GLTest::OffscreenTarget target(8, 8);
    ASSERT_TRUE(target.ok());
    target.Bind();
    glViewport(0, 0, 8, 8);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Four corners in strip order cover the whole clip area, so any pixel of the target can be
    // sampled.
    const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // With no buffer bound, the pointer given to glVertexAttribPointer below is read as an address
    // in client memory. A buffer left bound would make GL take it as an offset into that buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    GfxFogParams fog;
    fog.start = 0.25f;
    fog.end = 1.25f;
    fog.density = 1.0f;
    fog.color[0] = 0.0f, fog.color[1] = 1.0f, fog.color[2] = 0.0f, fog.color[3] = 1.0f;
    // This must equal the depth written in the vertex shader below. The fog uses the clip-space z,
    // with w at 1, and not the window depth.
    const float z = 0.5f;
    const int maxVaryings = GetGraphicsCaps().gles.maxVaryings;
    for (int varyings : {maxVaryings, 2})
        for (int mode = kFogLinear; mode <= kFogExp2; ++mode)
        {
            SCOPED_TRACE(std::string(varyings == 2 ? "float form" : "vec4 form") + " mode " + std::to_string(mode));
            // The limit is set before the program and its variant are made, because it matters
            // when the fog code is patched in and not when drawing.
            GetGraphicsCaps().gles.maxVaryings = varyings;
            fog.mode = mode;
            float p[4];
            ComputeGLSLFogParams(fog, p);
            // With these settings the linear ramp is -1 * 0.5 + 1.25 = 0.75, mode exp gives about
            // 0.61 and exp2 about 0.78. Red should thus come out near 191, 155 and 199, and green
            // near 64, 100 and 56.
            const float factor = mode == kFogLinear ? std::clamp(p[2] * z + p[3], 0.0f, 1.0f)
                : mode == kFogExp ? std::exp2(-(p[1] * z)) : std::exp2(-(p[0] * z) * (p[0] * z));
            GpuProgramCreateResult result;
            GlslGpuProgramGLES program(
                "#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() {\n  gl_Position = vec4(_glesVertex.xy, 0.5, 1.0);\n}\n#endif\n"
                "#ifdef FRAGMENT\nuniform lowp vec4 _Color;\nvoid main() {\n  gl_FragColor = _Color;\n}\n#endif\n",
                result);
            ProgramParameterSet params;
            VertexChannelMap channels;
            ASSERT_EQ(program.GetFogVariant(mode, params, channels), mode);
            const std::vector<uint8_t> buffer = GatherValues(params, {{"_Color", {1, 0, 0, 1}}});
            // This makes the fogged program current and uploads both the material colour and the
            // fog values, so it has to come before the draw.
            ASSERT_EQ(program.ApplyGLSLProgram(params, buffer.data(), buffer.size(), fog), mode);
            // Clearing to zero in all channels, alpha included, makes a quad that was not drawn
            // fail the checks below.
            glClearColor(0, 0, 0, 0);
            glClear(GL_COLOR_BUFFER_BIT);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            glDisableVertexAttribArray(0);
            uint8_t pixel[4] = {};
            glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            // These bounds check the test's own numbers: a factor near 0 or 1 would let a shader
            // pass that shows only the fog or only the surface colour.
            EXPECT_GT(factor, 0.05f);
            EXPECT_LT(factor, 0.95f) << "the fog shows";
            // The margin of 3 steps in 255 allows for 8-bit rounding and for the low precision of
            // the interpolated values.
            EXPECT_NEAR(pixel[0], 255.0f * factor, 3.0f);
            EXPECT_NEAR(pixel[1], 255.0f * (1.0f - factor), 3.0f);
            EXPECT_EQ(pixel[2], 0);
            EXPECT_EQ(pixel[3], 255) << "alpha is kept";
        }
    UseGLSLProgram(0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The fragment shader compiles but writes no output, so the patch finds nothing to redirect. The
// program itself stays supported, and only the fog variant is given up.
TEST_P(GlslProgramOnContext, FogVariantThatCannotBePatchedFallsBackOnce)
{
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program("#ifdef VERTEX\nattribute vec4 _glesVertex;\nvoid main() { gl_Position = _glesVertex; }\n#endif\n"
                               "#ifdef FRAGMENT\nvoid main() { discard; }\n#endif\n",
        result);
    ASSERT_TRUE(program.IsSupported());
    // Capturing starts after the program is built, so the messages checked come from the variant
    // request alone.
    LogCapture log;
    ProgramParameterSet params;
    VertexChannelMap channels;
    EXPECT_EQ(program.GetFogVariant(kFogExp, params, channels), 0);
    EXPECT_TRUE(program.IsVariantFailed(kFogExp));
    EXPECT_TRUE(log.Contains("failed to patch fog code into shader"));
    // Without this the first failure's message would still be in the capture, and the second
    // request could not be shown to stay silent.
    log.Clear();
    EXPECT_EQ(program.GetFogVariant(kFogExp, params, channels), 0);
    EXPECT_FALSE(log.Contains("failed to patch")) << "a failure is remembered, not retried";

    GfxFogParams fog;
    fog.mode = kFogExp;
    // The parameter set is that of variant 0, which is also the program that ends up in use, so
    // set and program still belong together.
    EXPECT_EQ(program.ApplyGLSLProgram(result.GetParams(), nullptr, 0, fog), 0) << "drawing falls back to variant 0";
}

// The value is the API level handed to the fixture, which creates the context and detects the
// capabilities for it. The texts above are in the older GLSL ES 1.00 form, which level 3 contexts
// accept as well.
INSTANTIATE_TEST_SUITE_P(ApiLevels, GlslProgramOnContext, ::testing::Values(2, 3));

// Kept apart because its program is written in "#version 300 es" with a uniform block, which a
// level 2 context cannot compile.
class GlslProgramOnES3Context : public GLSLContextTest
{
};

TEST_P(GlslProgramOnES3Context, UniformBlocksBecomeConstantBuffers)
{
    GpuProgramCreateResult result;
    GlslGpuProgramGLES program(
        "#version 300 es\n"
        "#ifdef VERTEX\n"
        "in vec4 _glesVertex;\n"
        "layout(std140) uniform Props { vec4 _BlockColor; mat4 _BlockMatrix; vec4 _BlockArray[2]; };\n"
        "out lowp vec4 vColor;\n"
        "void main() { gl_Position = _BlockMatrix * _glesVertex; vColor = _BlockColor + _BlockArray[1]; }\n"
        "#endif\n"
        "#ifdef FRAGMENT\n"
        "in lowp vec4 vColor;\n"
        "out lowp vec4 _glesFragData[1];\n"
        "void main() { _glesFragData[0] = vColor; }\n"
        "#endif\n",
        result);
    ASSERT_TRUE(program.IsSupported());
    ProgramParameterSet& params = result.GetParams();
    ASSERT_EQ(params.GetConstantBuffers().size(), 1u);
    const ConstantBuffer& block = params.GetConstantBuffers()[0];
    EXPECT_STREQ(FastPropertyName::GetName(block.name), "Props");
    // In the std140 layout the colour takes bytes 0 to 15, the matrix 16 to 79 and the two array
    // elements 80 to 111, 112 bytes in all.
    EXPECT_EQ(block.size, 16 + 64 + 32);
    // Block members must not show up among the plain values too, since they have no uniform
    // location and would be uploaded wrongly.
    EXPECT_TRUE(params.GetValueParams().empty());
    // It starts at a value the lookup has no use for: -1 means outside any buffer and 0 is the
    // first block, so the check below proves the lookup wrote it.
    int cb = -2;
    const ValueParameter* matrix = params.FindValueParam(FastPropertyName::Intern("_BlockMatrix"), cb);
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(cb, 0);
    EXPECT_EQ(matrix->location, 16) << "block members are placed by their offset";
    const ValueParameter* second = params.FindValueParam(FastPropertyName::Intern("_BlockArray1"), cb);
    ASSERT_NE(second, nullptr);
    // Array elements in a block are also split into single parameters, each 16 bytes apart:
    // element 1 lies at 80 + 16 = 96.
    EXPECT_EQ(second->location, 16 + 64 + 16);

    // The fog variant of a GLSL ES 3.0 text uses the in/out declarations.
    ProgramParameterSet fogParams;
    VertexChannelMap fogChannels;
    // This text declares its own output array, and both stages already use "in" and "out", so the
    // patch has to add declarations of the same kind for the variant to compile.
    EXPECT_EQ(program.GetFogVariant(kFogExp2, fogParams, fogChannels), kFogExp2);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Only level 3 is listed, the one level whose contexts accept this text.
INSTANTIATE_TEST_SUITE_P(ApiLevel3, GlslProgramOnES3Context, ::testing::Values(3));
}
