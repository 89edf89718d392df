// Transform-feedback skinning of the ES 3.0 device.
#include "Runtime/Graphics/Device/GLES30/TransformFeedbackSkinningGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace TransformFeedbackSkinningDetail
{
// Built programs by bone method and rounded bone count.
struct SkinningProgram
{
    GLuint program = 0;
    GLint bones = -1;
};
std::map<std::pair<int, int>, SkinningProgram>& Programs()
{
    static std::map<std::pair<int, int>, SkinningProgram> programs;
    return programs;
}

// Skins waiting for the last of their batch, by program first.
std::map<std::pair<GLuint, const void*>, TransformFeedbackSkinningInfo*>& SkinQueue()
{
    static std::map<std::pair<GLuint, const void*>, TransformFeedbackSkinningInfo*> queue;
    return queue;
}

// Source layout per vertex: position, normal, weights, indices as floats.
constexpr int kSourceFloats = 3 + 3 + 4 + 4;

// Row r of bone i is vector 3i + r of the uniform array or block, or texel
// (r, i) of the texture; a texel fetch needs no filtering set-up.
const char* const kUniformBones = "uniform vec4 bones[max_bone_count * 3];\n";
const char* const kBufferBones = "layout(std140) uniform MtxBlock { vec4 bones[max_bone_count * 3]; };\n";
const char* const kRowBone =
    "mat4 Bone(int i) {\n"
    "  return transpose(mat4(bones[3 * i], bones[3 * i + 1], bones[3 * i + 2], vec4(0.0, 0.0, 0.0, 1.0)));\n"
    "}\n";
const char* const kTextureBones =
    "uniform highp sampler2D bones;\n"
    "mat4 Bone(int i) {\n"
    "  return transpose(mat4(texelFetch(bones, ivec2(0, i), 0), texelFetch(bones, ivec2(1, i), 0),\n"
    "                        texelFetch(bones, ivec2(2, i), 0), vec4(0.0, 0.0, 0.0, 1.0)));\n"
    "}\n";
const char* const kVertexShaderHead =
    "in vec3 inPosition;\n"
    "in vec3 inNormal;\n"
    "in vec4 inWeights;\n"
    "in vec4 inIndices;\n";
const char* const kVertexShaderBody =
    "out vec3 outPosition;\n"
    "out vec3 outNormal;\n"
    "void main() {\n"
    "  vec3 p = vec3(0.0);\n"
    "  vec3 n = vec3(0.0);\n"
    "  for (int k = 0; k < 4; ++k) {\n"
    "    mat4 m = Bone(int(inIndices[k]));\n"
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

GLuint Build(int method, int boneCount)
{
    std::string vertexText = "#version 300 es\nconst int max_bone_count = " + std::to_string(boneCount) + ";\n";
    vertexText += kVertexShaderHead;
    if (method == kSkinBonesTexture)
        vertexText += kTextureBones;
    else
        vertexText += std::string(method == kSkinBonesUniformBuffer ? kBufferBones : kUniformBones) + kRowBone;
    vertexText += kVertexShaderBody;
    GLuint vs = glCreateShader(GL_VERTEX_SHADER);
    GLuint fs = glCreateShader(GL_FRAGMENT_SHADER);
    const bool compiled = CompileGLSLShader(vs, kGLSLVertexShader, vertexText.c_str()) &&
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

GLuint GetTransformFeedbackSkinningProgram(int boneMethod, int boneCount)
{
    using namespace TransformFeedbackSkinningDetail;
    const int method = std::clamp(boneMethod, 0, 2);
    const int bones = std::clamp(boneCount, 1, int(TransformFeedbackSkinningInfo::kMaxBones));
    auto found = Programs().find({method, bones});
    if (found != Programs().end())
        return found->second.program;
    SkinningProgram made;
    made.program = Build(method, bones);
    if (made.program != 0 && method == kSkinBonesUniformBuffer)
    {
        const GLuint block = glGetUniformBlockIndex(made.program, "MtxBlock");
        if (block != GL_INVALID_INDEX)
            glUniformBlockBinding(made.program, block, 0);
    }
    else if (made.program != 0)
    {
        made.bones = glGetUniformLocation(made.program, "bones");
        if (method == kSkinBonesTexture)
        {
            UseGLSLProgram(made.program);
            glUniform1i(made.bones, 0);
        }
    }
    // A failed build is not cached, so a later skin tries again.
    if (made.program != 0)
        Programs()[{method, bones}] = made;
    return made.program;
}

void ReleaseTransformFeedbackSkinning(bool contextLost)
{
    using namespace TransformFeedbackSkinningDetail;
    SkinQueue().clear();
    for (auto& entry : Programs())
        if (!contextLost)
            DeleteGLSLProgram(entry.second.program);
    Programs().clear();
}

TransformFeedbackSkinningInfo::~TransformFeedbackSkinningInfo()
{
    auto& queue = TransformFeedbackSkinningDetail::SkinQueue();
    for (auto it = queue.begin(); it != queue.end();)
        it = it->second == this ? queue.erase(it) : std::next(it);
    ReleaseDataBuffer(m_Source);
    ReleaseDataBuffer(m_Output);
    ReleaseDataBuffer(m_BoneBuffer);
    if (m_BoneTexture != 0)
        glDeleteTextures(1, &m_BoneTexture);
}

bool TransformFeedbackSkinningInfo::UpdateSourceData(const float* positions, const float* normals, const uint8_t* boneIndices,
    const float* boneWeights, int vertexCount)
{
    using TransformFeedbackSkinningDetail::kSourceFloats;
    if (positions == nullptr || boneIndices == nullptr || boneWeights == nullptr || vertexCount <= 0)
        return false;
    std::vector<float> source(size_t(vertexCount) * kSourceFloats, 0.0f);
    int maxIndex = -1;
    for (int v = 0; v < vertexCount; ++v)
    {
        float* out = source.data() + size_t(v) * kSourceFloats;
        std::memcpy(out, positions + 3 * v, sizeof(float) * 3);
        if (normals != nullptr)
            std::memcpy(out + 3, normals + 3 * v, sizeof(float) * 3);
        for (int k = 0; k < 4; ++k)
        {
            out[6 + k] = boneWeights[4 * v + k];
            out[10 + k] = float(boneIndices[4 * v + k]);
            if (boneWeights[4 * v + k] != 0.0f)
                maxIndex = std::max(maxIndex, int(boneIndices[4 * v + k]));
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
    m_MaxBoneIndex = maxIndex;
    return true;
}

bool TransformFeedbackSkinningInfo::UpdateBonePoses(const Matrix4x4f* bones, int boneCount)
{
    if (bones == nullptr || boneCount < 0 || boneCount > kMaxBones)
    {
        ErrorString("GPU skinning takes at most 256 bones");
        return false;
    }
    // Programs are made for bone counts in steps of 8 (at least 8, since a
    // shader array is never empty); the rows past the poses stay zero.
    const int rounded = std::max(8, (boneCount + 7) / 8 * 8);
    const GfxCaps& caps = GetGraphicsCaps();
    const int method = rounded < (caps.gles.maxVertexUniformComponents / 4 - 10) / 3 ? kSkinBonesUniforms
        : caps.gles.hasUniformBuffers && caps.gles.maxUniformBlockSize / 48 >= rounded
        ? kSkinBonesUniformBuffer
        : kSkinBonesTexture;
    if (method == kSkinBonesTexture)
    {
        GLint maxTextureSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
        if (maxTextureSize < rounded)
        {
            ErrorString("GPU skinning takes at most as many bones as the texture size limit");
            return false;
        }
    }
    m_BoneCount = boneCount;
    m_RoundedBoneCount = rounded;
    m_Method = method;
    // Matrices are column-major: row r is elements r, 4 + r, 8 + r, 12 + r.
    m_BoneRows.assign(size_t(rounded) * 12, 0.0f);
    for (int i = 0; i < boneCount; ++i)
    {
        const float* m = bones[i].GetPtr();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                m_BoneRows[size_t(i) * 12 + size_t(r) * 4 + size_t(c)] = m[c * 4 + r];
    }
    if (m_Method == kSkinBonesUniforms)
        return true;
    if (m_Method == kSkinBonesUniformBuffer)
    {
        // A buffer the GPU may still read is not written again: each upload
        // takes one from the pool. The block is the rounded count's size.
        const size_t bytes = size_t(rounded) * 48;
        ReleaseDataBuffer(m_BoneBuffer);
        m_BoneBuffer = AcquireDataBuffer(bytes, kDataBufferUniformDynamic);
        m_BoneBuffer->EnsureSize(bytes);
        m_BoneBuffer->Update(0, bytes, m_BoneRows.data());
        return true;
    }
    StateCacheGLES20* cache = GetGfxDeviceGLES20() != nullptr ? &GetGfxDeviceGLES20()->GetStateCache() : nullptr;
    if (cache != nullptr)
        cache->ActiveTexture(0);
    else
        glActiveTexture(GL_TEXTURE0);
    if (m_BoneTexture == 0)
        glGenTextures(1, &m_BoneTexture);
    glBindTexture(GL_TEXTURE_2D, m_BoneTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (m_BoneTextureRows < rounded)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3, rounded, 0, GL_RGBA, GL_FLOAT, m_BoneRows.data());
        m_BoneTextureRows = rounded;
    }
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 3, rounded, GL_RGBA, GL_FLOAT, m_BoneRows.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    if (cache != nullptr)
        cache->textureUnits[0].texture = 0;
    return true;
}

bool TransformFeedbackSkinningInfo::SkinOnGPU(bool lastInBatch)
{
    using namespace TransformFeedbackSkinningDetail;
    const GLuint program = GetTransformFeedbackSkinningProgram(m_Method, m_RoundedBoneCount);
    bool ready = program != 0 && m_Source != nullptr && m_VertexCount > 0 &&
        (m_Method != kSkinBonesUniformBuffer || m_BoneBuffer != nullptr);
    if (ready && m_MaxBoneIndex >= m_BoneCount)
    {
        // GL would read bones that were never set.
        ErrorString("GPU skinning bone index beyond the bone poses");
        ready = false;
    }
    if (ready)
    {
        const size_t outBytes = size_t(m_VertexCount) * kOutputStride;
        if (m_Output == nullptr || m_Output->GetSize() < outBytes)
        {
            ReleaseDataBuffer(m_Output);
            m_Output = AcquireDataBuffer(outBytes, kDataBufferTransformFeedback);
        }
        m_Output->EnsureSize(outBytes);
        SkinQueue()[std::make_pair(program, static_cast<const void*>(this))] = this;
    }
    if (lastInBatch)
        FlushTransformFeedbackSkinning();
    return ready;
}

void TransformFeedbackSkinningInfo::Draw()
{
    using namespace TransformFeedbackSkinningDetail;
    const bool textureBones = m_Method == kSkinBonesTexture;
    UseGLSLProgram(GetTransformFeedbackSkinningProgram(m_Method, m_RoundedBoneCount));
    StateCacheGLES20* cache = GetGfxDeviceGLES20() != nullptr ? &GetGfxDeviceGLES20()->GetStateCache() : nullptr;
    if (textureBones)
    {
        if (cache != nullptr)
            cache->ActiveTexture(0);
        else
            glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m_BoneTexture);
    }
    else if (m_Method == kSkinBonesUniformBuffer)
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_BoneBuffer->GetName());
    else
    {
        const auto found = Programs().find({m_Method, m_RoundedBoneCount});
        if (found != Programs().end())
            glUniform4fv(found->second.bones, GLsizei(m_RoundedBoneCount * 3), m_BoneRows.data());
    }
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.BindArrayBuffer(m_Source->GetName());
    const GLsizei stride = GLsizei(kSourceFloats * sizeof(float));
    hooks.SetEnabledVertexAttributes(0xF);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(12));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(24));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(40));
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, m_Output->GetName());
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, m_VertexCount);
    glEndTransformFeedback();
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    if (textureBones)
    {
        glBindTexture(GL_TEXTURE_2D, 0);
        if (cache != nullptr)
            cache->textureUnits[0].texture = 0;
    }
    if (m_Method == kSkinBonesUniformBuffer)
    {
        // Kept for further skins of the same poses until the next upload.
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, 0);
        m_BoneBuffer->MarkUsed();
    }
    m_Source->MarkUsed();
    m_Output->MarkUsed();
}

void FlushTransformFeedbackSkinning()
{
    auto& queue = TransformFeedbackSkinningDetail::SkinQueue();
    if (queue.empty())
        return;
    glEnable(GL_RASTERIZER_DISCARD);
    for (auto& entry : queue)
        entry.second->Draw();
    glDisable(GL_RASTERIZER_DISCARD);
    queue.clear();
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.SetEnabledVertexAttributes(0);
    hooks.BindArrayBuffer(0);
}

size_t GetTransformFeedbackSkinQueueLength()
{
    return TransformFeedbackSkinningDetail::SkinQueue().size();
}
