// Transform-feedback skinning of the ES 3.0 device.
#include "Runtime/Graphics/Device/GLES30/TransformFeedbackSkinningGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <cstring>
#include <vector>

namespace TransformFeedbackSkinningDetail
{
GLuint g_Program = 0;
GLint g_BonesLocation = -1;

// Source layout per vertex: position, normal, weights, indices as floats.
constexpr int kSourceFloats = 3 + 3 + 4 + 4;

const char* const kVertexShader =
    "#version 300 es\n"
    "in vec3 inPosition;\n"
    "in vec3 inNormal;\n"
    "in vec4 inWeights;\n"
    "in vec4 inIndices;\n"
    "uniform mat4 bones[64];\n"
    "out vec3 outPosition;\n"
    "out vec3 outNormal;\n"
    "void main() {\n"
    "  vec3 p = vec3(0.0);\n"
    "  vec3 n = vec3(0.0);\n"
    "  for (int k = 0; k < 4; ++k) {\n"
    "    mat4 m = bones[int(inIndices[k])];\n"
    "    p += (m * vec4(inPosition, 1.0)).xyz * inWeights[k];\n"
    "    n += (mat3(m) * inNormal) * inWeights[k];\n"
    "  }\n"
    "  outPosition = p;\n"
    "  outNormal = n;\n"
    "  gl_Position = vec4(0.0);\n"
    "}\n";
const char* const kFragmentShader =
    "#version 300 es\n"
    "precision mediump float;\n"
    "out vec4 color;\n"
    "void main() { color = vec4(0.0); }\n";

GLuint Build()
{
    GLuint vs = glCreateShader(GL_VERTEX_SHADER);
    GLuint fs = glCreateShader(GL_FRAGMENT_SHADER);
    const bool compiled = CompileGLSLShader(vs, kGLSLVertexShader, kVertexShader) &&
        CompileGLSLShader(fs, kGLSLFragmentShader, kFragmentShader);
    GLuint program = 0;
    if (compiled)
    {
        program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glBindAttribLocation(program, 0, "inPosition");
        glBindAttribLocation(program, 1, "inNormal");
        glBindAttribLocation(program, 2, "inWeights");
        glBindAttribLocation(program, 3, "inIndices");
        const char* outputs[2] = {"outPosition", "outNormal"};
        glTransformFeedbackVaryings(program, 2, outputs, GL_INTERLEAVED_ATTRIBS);
        glLinkProgram(program);
        GLint linked = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE)
        {
            ReportGLSLCompileError(program, kGLSLProgram, nullptr);
            glDeleteProgram(program);
            program = 0;
        }
    }
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}
} // namespace TransformFeedbackSkinningDetail

GLuint GetTransformFeedbackSkinningProgram()
{
    using namespace TransformFeedbackSkinningDetail;
    if (g_Program == 0)
    {
        g_Program = Build();
        g_BonesLocation = g_Program != 0 ? glGetUniformLocation(g_Program, "bones") : -1;
    }
    return g_Program;
}

void ReleaseTransformFeedbackSkinning(bool contextLost)
{
    using namespace TransformFeedbackSkinningDetail;
    if (g_Program != 0 && !contextLost)
        DeleteGLSLProgram(g_Program);
    g_Program = 0;
    g_BonesLocation = -1;
}

TransformFeedbackSkinningInfo::~TransformFeedbackSkinningInfo()
{
    ReleaseDataBuffer(m_Source);
    ReleaseDataBuffer(m_Output);
}

bool TransformFeedbackSkinningInfo::UpdateSourceData(const float* positions, const float* normals, const uint8_t* boneIndices,
    const float* boneWeights, int vertexCount)
{
    using TransformFeedbackSkinningDetail::kSourceFloats;
    if (positions == nullptr || boneIndices == nullptr || boneWeights == nullptr || vertexCount <= 0)
        return false;
    std::vector<float> source(size_t(vertexCount) * kSourceFloats, 0.0f);
    for (int v = 0; v < vertexCount; ++v)
    {
        float* out = source.data() + size_t(v) * kSourceFloats;
        std::memcpy(out, positions + 3 * v, sizeof(float) * 3);
        if (normals != nullptr)
            std::memcpy(out + 3, normals + 3 * v, sizeof(float) * 3);
        for (int k = 0; k < 4; ++k)
        {
            if (boneIndices[4 * v + k] >= kMaxBones)
            {
                ErrorString("GPU skinning bone index beyond the bones the program reads");
                return false;
            }
            out[6 + k] = boneWeights[4 * v + k];
            out[10 + k] = float(boneIndices[4 * v + k]);
        }
    }
    const size_t bytes = source.size() * sizeof(float);
    if (m_Source == nullptr || m_Source->GetSize() < bytes)
    {
        ReleaseDataBuffer(m_Source);
        m_Source = AcquireDataBuffer(bytes, kDataBufferVertexStatic);
    }
    m_Source->Allocate(bytes, source.data());
    m_VertexCount = vertexCount;
    return true;
}

bool TransformFeedbackSkinningInfo::UpdateBonePoses(const Matrix4x4f* bones, int boneCount)
{
    if (bones == nullptr || boneCount < 0 || boneCount > kMaxBones)
    {
        ErrorString("GPU skinning takes at most 64 bones");
        return false;
    }
    for (int i = 0; i < boneCount; ++i)
        std::memcpy(m_Bones + 16 * i, bones[i].GetPtr(), sizeof(float) * 16);
    m_BoneCount = boneCount;
    return true;
}

bool TransformFeedbackSkinningInfo::SkinOnGPU()
{
    using namespace TransformFeedbackSkinningDetail;
    const GLuint program = GetTransformFeedbackSkinningProgram();
    if (program == 0 || m_Source == nullptr || m_VertexCount <= 0)
        return false;
    const size_t outBytes = size_t(m_VertexCount) * kOutputStride;
    if (m_Output == nullptr || m_Output->GetSize() < outBytes)
    {
        ReleaseDataBuffer(m_Output);
        m_Output = AcquireDataBuffer(outBytes, kDataBufferTransformFeedback);
    }
    m_Output->EnsureSize(outBytes);

    UseGLSLProgram(program);
    if (m_BoneCount > 0)
        glUniformMatrix4fv(g_BonesLocation, m_BoneCount, GL_FALSE, m_Bones);
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.BindArrayBuffer(m_Source->GetName());
    const GLsizei stride = GLsizei(kSourceFloats * sizeof(float));
    hooks.SetEnabledVertexAttributes(0xF);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(24));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(40));
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, m_Output->GetName());
    glEnable(GL_RASTERIZER_DISCARD);
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, m_VertexCount);
    glEndTransformFeedback();
    glDisable(GL_RASTERIZER_DISCARD);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    hooks.SetEnabledVertexAttributes(0);
    hooks.BindArrayBuffer(0);
    m_Source->MarkUsed();
    m_Output->MarkUsed();
    return true;
}
