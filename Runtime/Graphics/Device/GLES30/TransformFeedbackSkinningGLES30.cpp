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
// The uniform-array, uniform-buffer and bone-texture programs.
GLuint g_Programs[3] = {0, 0, 0};
GLint g_BonesLocations[3] = {-1, -1, -1};

// Skins waiting for the last of their batch, by program first.
std::map<std::pair<GLuint, const void*>, TransformFeedbackSkinningInfo*>& SkinQueue()
{
    static std::map<std::pair<GLuint, const void*>, TransformFeedbackSkinningInfo*> queue;
    return queue;
}

// Source layout per vertex: position, normal, weights, indices as floats.
constexpr int kSourceFloats = 3 + 3 + 4 + 4;

const char* const kUniformBones =
    "uniform mat4 bones[64];\n"
    "mat4 Bone(int i) { return bones[i]; }\n";
// Rows r of bone i at 3i + r. The block always holds the largest count, so
// the buffer bound to it is always that size.
constexpr size_t kBoneBlockBytes = size_t(TransformFeedbackSkinningInfo::kMaxTextureBones) * 48;
const char* const kBufferBones =
    "layout(std140) uniform MtxBlock { vec4 bones[768]; };\n"
    "mat4 Bone(int i) {\n"
    "  return transpose(mat4(bones[3 * i], bones[3 * i + 1], bones[3 * i + 2], vec4(0.0, 0.0, 0.0, 1.0)));\n"
    "}\n";
// Row r of bone i is texel (r, i); a texel fetch needs no filtering set-up.
const char* const kTextureBones =
    "uniform highp sampler2D bones;\n"
    "mat4 Bone(int i) {\n"
    "  return transpose(mat4(texelFetch(bones, ivec2(0, i), 0), texelFetch(bones, ivec2(1, i), 0),\n"
    "                        texelFetch(bones, ivec2(2, i), 0), vec4(0.0, 0.0, 0.0, 1.0)));\n"
    "}\n";
const char* const kVertexShaderHead =
    "#version 300 es\n"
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

GLuint Build(int method)
{
    const char* bones = method == kSkinBonesTexture ? kTextureBones : method == kSkinBonesUniformBuffer ? kBufferBones
                                                                                                        : kUniformBones;
    const std::string vertexText = std::string(kVertexShaderHead) + bones + kVertexShaderBody;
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

GLuint GetTransformFeedbackSkinningProgram(int boneMethod)
{
    using namespace TransformFeedbackSkinningDetail;
    const int i = std::clamp(boneMethod, 0, 2);
    if (g_Programs[i] == 0)
    {
        g_Programs[i] = Build(i);
        g_BonesLocations[i] = g_Programs[i] != 0 ? glGetUniformLocation(g_Programs[i], "bones") : -1;
        if (i == kSkinBonesTexture && g_Programs[i] != 0)
        {
            UseGLSLProgram(g_Programs[i]);
            glUniform1i(g_BonesLocations[i], 0);
        }
        if (i == kSkinBonesUniformBuffer && g_Programs[i] != 0)
        {
            const GLuint block = glGetUniformBlockIndex(g_Programs[i], "MtxBlock");
            if (block != GL_INVALID_INDEX)
                glUniformBlockBinding(g_Programs[i], block, 0);
        }
    }
    return g_Programs[i];
}

void ReleaseTransformFeedbackSkinning(bool contextLost)
{
    using namespace TransformFeedbackSkinningDetail;
    SkinQueue().clear();
    for (int i = 0; i < 3; ++i)
    {
        if (g_Programs[i] != 0 && !contextLost)
            DeleteGLSLProgram(g_Programs[i]);
        g_Programs[i] = 0;
        g_BonesLocations[i] = -1;
    }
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
    GLint maxTextureSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
    if (bones == nullptr || boneCount < 0 || boneCount > kMaxTextureBones ||
        (boneCount > kMaxBones && boneCount > maxTextureSize))
    {
        ErrorString("GPU skinning takes at most 256 bones");
        return false;
    }
    m_BoneCount = boneCount;
    const GfxCaps& caps = GetGraphicsCaps();
    m_Method = boneCount <= kMaxBones ? kSkinBonesUniforms
        : caps.gles.hasUniformBuffers && size_t(caps.gles.maxUniformBlockSize) >= TransformFeedbackSkinningDetail::kBoneBlockBytes
        ? kSkinBonesUniformBuffer
        : kSkinBonesTexture;
    if (m_Method == kSkinBonesUniforms)
    {
        for (int i = 0; i < boneCount; ++i)
            std::memcpy(m_Bones + 16 * i, bones[i].GetPtr(), sizeof(float) * 16);
        return true;
    }
    // Matrices are column-major: row r is elements r, 4 + r, 8 + r, 12 + r.
    m_BoneRows.resize(size_t(boneCount) * 12);
    for (int i = 0; i < boneCount; ++i)
    {
        const float* m = bones[i].GetPtr();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                m_BoneRows[size_t(i) * 12 + size_t(r) * 4 + size_t(c)] = m[c * 4 + r];
    }
    if (m_Method == kSkinBonesUniformBuffer)
    {
        // A buffer the GPU may still read is not written again: each upload
        // takes one from the pool, given back after its skin.
        ReleaseDataBuffer(m_BoneBuffer);
        m_BoneBuffer = AcquireDataBuffer(TransformFeedbackSkinningDetail::kBoneBlockBytes, kDataBufferUniformDynamic);
        m_BoneBuffer->EnsureSize(TransformFeedbackSkinningDetail::kBoneBlockBytes);
        m_BoneBuffer->Update(0, m_BoneRows.size() * sizeof(float), m_BoneRows.data());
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
    if (m_BoneTextureRows < boneCount)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3, boneCount, 0, GL_RGBA, GL_FLOAT, m_BoneRows.data());
        m_BoneTextureRows = boneCount;
    }
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 3, boneCount, GL_RGBA, GL_FLOAT, m_BoneRows.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    if (cache != nullptr)
        cache->textureUnits[0].texture = 0;
    return true;
}

bool TransformFeedbackSkinningInfo::SkinOnGPU(bool lastInBatch)
{
    using namespace TransformFeedbackSkinningDetail;
    const GLuint program = GetTransformFeedbackSkinningProgram(m_Method);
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
    UseGLSLProgram(GetTransformFeedbackSkinningProgram(m_Method));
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
    else if (m_BoneCount > 0)
        glUniformMatrix4fv(g_BonesLocations[0], m_BoneCount, GL_FALSE, m_Bones);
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
