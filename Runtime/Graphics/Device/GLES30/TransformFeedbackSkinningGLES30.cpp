// Transform-feedback skinning of the ES 3.0 device.
#include "Runtime/Graphics/Device/GLES30/TransformFeedbackSkinningGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"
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
// These bits decide the shader's inputs, its captured outputs, the output stride and the attribute
// offsets, so a skin has to use the same map for all of them.
constexpr uint32_t kChannelPosition = 1u << 0;
constexpr uint32_t kChannelNormal = 1u << 1;
constexpr uint32_t kChannelTangent = 1u << 5;

// A map's entries do not move when others are added, so the pointers GetTFSkinningProgram hands
// out stay good until ReleaseTransformFeedbackSkinning clears the map.
std::map<uint64_t, TFSkinningProgram>& Programs()
{
    static std::map<uint64_t, TFSkinningProgram> programs;
    return programs;
}

// Shared by all the programs and compiled when the first one is made. Zero means that it has to be
// compiled before the next link.
GLuint g_FragmentShader = 0;

// Skins waiting for the last of their batch, by program first.
std::map<std::pair<GLuint, GLuint>, TransformFeedbackSkinningInfo*>& SkinQueue()
{
    // The order of the key draws skins of one program one after another. A skin queued twice under
    // the same program fills the same entry and is drawn once. The queue does not own its skins,
    // so their destructor takes them out.
    static std::map<std::pair<GLuint, GLuint>, TransformFeedbackSkinningInfo*> queue;
    return queue;
}

// Every term in 64 bits, so that different bone counts never share a key.
uint64_t ProgramKey(uint32_t channelMap, int bonesPerVertex, int method, int boneCount)
{
    // The channel map fills bits 0 to 15, the bones per vertex bits 16 to 18, the method bits 19
    // to 24, and the bone count starts at bit 25. A count of 128 already gives 128 << 25 = 2^32,
    // which a 32-bit sum would lose.
    return uint64_t(channelMap) + (uint64_t(bonesPerVertex) << 16) + (uint64_t(method) << 19) +
        (uint64_t(boneCount) << 25);
}

// Null when there is no device to ask; the callers then call GL directly or have no record to
// correct.
StateCacheGLES20* StateCache()
{
    GfxDeviceGLES20* device = GetGfxDeviceGLES20();
    return device != nullptr ? &device->GetStateCache() : nullptr;
}

void ActiveTextureUnitZero()
{
    if (StateCacheGLES20* cache = StateCache())
        cache->ActiveTexture(0);
    else
        glActiveTexture(GL_TEXTURE0);
}

// Both callers have just bound texture 0 with a plain GL call. The cache did not see that, so its
// record of unit 0 is set to match.
void ForgetTextureUnitZero()
{
    if (StateCacheGLES20* cache = StateCache())
        cache->textureUnits[0].texture = 0;
}

// One array for all skins that only grows. A later, larger request may move it and any request may
// overwrite it, so a pointer into it serves just one upload, from BeginBoneUpload to
// EndBoneUpload.
std::vector<float>& SharedUploadArray(int floatCount)
{
    static std::vector<float> floats;
    if (floats.size() < size_t(floatCount))
        floats.resize(size_t(floatCount));
    return floats;
}

class UniformTFMethod : public TFMethod
{
public:
    UniformTFMethod() : TFMethod(kTFMethodUniforms) {}
    float* BeginBoneUpload(int floatCount) override
    {
        // The size is kept exact, not just large enough, because BindBones derives its count from
        // it: 8 bones are 96 floats, sent as 24 vectors, which is max_bone_count * 3 in the
        // shader.
        if (m_Floats.size() != size_t(floatCount))
            m_Floats.resize(size_t(floatCount));
        return m_Floats.data();
    }
    // Uniform values belong to a program, so they wait in m_Floats until BindBones, when Draw has
    // put the program in use.
    void EndBoneUpload() override {}
    void BindBones(GLint location) override
    {
        glUniform4fv(location, GLsizei(m_Floats.size() / 4), m_Floats.data());
    }
    void AfterSkin() override {}
    bool SupportsBoneCount(int boneCount) const override
    {
        // Each bone takes three vectors, and ten vectors are kept back. With 1024 components there
        // are 256 vectors, (256 - 10) / 3 = 82, and the strict comparison admits up to 81 bones;
        // of the counts rounded to eights, 80 is the largest.
        return boneCount < (GetGraphicsCaps().gles.maxVertexUniformComponents / 4 - 10) / 3;
    }

private:
    std::vector<float> m_Floats;
};

class UniformBufferTFMethod : public TFMethod
{
public:
    UniformBufferTFMethod() : TFMethod(kTFMethodUniformBuffer) {}
    ~UniformBufferTFMethod() override { ReleaseDataBuffer(m_Buffer); }
    float* BeginBoneUpload(int floatCount) override
    {
        m_Size = size_t(floatCount) * 4;
        // A buffer is still held here if the last upload was never drawn. It is given back before
        // another is acquired.
        ReleaseDataBuffer(m_Buffer);
        m_Buffer = AcquireDataBuffer(m_Size, kDataBufferUniformDynamic);
        m_Mapped = nullptr;
        if (GetGraphicsCaps().gles.hasMapBufferRange)
        {
            m_Buffer->EnsureSize(m_Size);
            // Invalidating drops the old contents, which is fine only because UploadBonePoses
            // writes every float of the range. The mapping is for writing alone, so the rows must
            // not be read back through it.
            m_Mapped = static_cast<float*>(m_Buffer->Map(0, m_Size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
        }
        // Without a mapping, whether unsupported or failed, the rows go to the shared array and
        // EndBoneUpload copies them. Just one of m_Mapped and m_Staging is set, and EndBoneUpload
        // picks its path by that.
        m_Staging = m_Mapped != nullptr ? nullptr : SharedUploadArray(floatCount).data();
        return m_Mapped != nullptr ? m_Mapped : m_Staging;
    }
    void EndBoneUpload() override
    {
        if (m_Buffer == nullptr)
            return;
        if (m_Mapped != nullptr)
            m_Buffer->Unmap();
        else
            m_Buffer->Update(0, m_Size, m_Staging);
        m_Mapped = nullptr;
        m_Staging = nullptr;
    }
    void BindBones(GLint) override
    {
        // Binding point 0 is the one GetTFSkinningProgram assigns to MtxBlock, so the location
        // passed in is not needed.
        if (m_Buffer != nullptr)
            glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_Buffer->GetName());
    }
    void AfterSkin() override
    {
        if (m_Buffer == nullptr)
            return;
        // The buffer is marked as used by the draw just issued before it is given back. Clearing
        // the pointer keeps the next upload and the destructor from releasing it a second time.
        m_Buffer->MarkUsed();
        ReleaseDataBuffer(m_Buffer);
        m_Buffer = nullptr;
    }
    bool SupportsBoneCount(int boneCount) const override
    {
        const GfxCapsGLES& gles = GetGraphicsCaps().gles;
        // A bone is three vectors of 16 bytes, 48 in all. A block limit of 16384 bytes gives 16384
        // / 48 = 341 bones, of which 336 is the largest multiple of eight.
        return gles.hasUniformBuffers && gles.maxUniformBlockSize / 48 >= boneCount;
    }

private:
    DataBufferGLES30* m_Buffer = nullptr;
    size_t m_Size = 0;
    float* m_Mapped = nullptr;
    float* m_Staging = nullptr;
};

class TextureTFMethod : public TFMethod
{
public:
    // The names are made and deleted with the object, so both need a current context. ChooseMethod
    // builds this method last, so no textures are made for skins that the other two can serve.
    TextureTFMethod() : TFMethod(kTFMethodTexture) { glGenTextures(3, m_Textures); }
    ~TextureTFMethod() override { glDeleteTextures(3, m_Textures); }
    float* BeginBoneUpload(int floatCount) override
    {
        // A bone is one row of three RGBA texels, 12 floats, so 96 floats make 8 rows.
        m_Rows = floatCount / 12;
        m_Staging = SharedUploadArray(floatCount).data();
        return m_Staging;
    }
    void EndBoneUpload() override
    {
        ActiveTextureUnitZero();
        glBindTexture(GL_TEXTURE_2D, m_Textures[m_Current]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        if (m_AllocatedRows[m_Current] < m_Rows)
        {
            // ES 3.0 does not filter 32-bit float textures, so anything but nearest sampling would
            // make the texture incomplete. Limiting it to level 0 likewise makes it complete
            // without mipmaps.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, 3, m_Rows, 0, GL_RGBA, GL_FLOAT, m_Staging);
            m_AllocatedRows[m_Current] = m_Rows;
        }
        else
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 3, m_Rows, GL_RGBA, GL_FLOAT, m_Staging);
        glBindTexture(GL_TEXTURE_2D, 0);
        ForgetTextureUnitZero();
        m_Staging = nullptr;
    }
    void BindBones(GLint) override
    {
        // The sampler was pointed at unit 0 when the program was made. The plain bind bypasses the
        // state cache, and AfterSkin sets both right after the draw.
        ActiveTextureUnitZero();
        glBindTexture(GL_TEXTURE_2D, m_Textures[m_Current]);
    }
    void AfterSkin() override
    {
        glBindTexture(GL_TEXTURE_2D, 0);
        ForgetTextureUnitZero();
        // Moving on through the three textures lets the next upload write to another one than this
        // draw reads, so it need not wait for the GPU. Two uploads without a draw between them use
        // the same texture.
        m_Current = (m_Current + 1) % 3;
    }
    // The texture is one row high for each bone, so its height limit is the bone limit.
    bool SupportsBoneCount(int boneCount) const override { return GetGraphicsCaps().maxTextureSize >= boneCount; }

private:
    GLuint m_Textures[3] = {0, 0, 0};
    int m_Current = 0;
    int m_Rows = 0;
    int m_AllocatedRows[3] = {0, 0, 0};
    float* m_Staging = nullptr;
};

// Tries plain uniforms first, then a uniform buffer. The texture method is returned without being
// asked, so the caller has to check SupportsBoneCount itself, as UploadBonePoses does.
std::unique_ptr<TFMethod> ChooseMethod(int boneCount)
{
    std::unique_ptr<TFMethod> method = std::make_unique<UniformTFMethod>();
    if (method->SupportsBoneCount(boneCount))
        return method;
    method = std::make_unique<UniformBufferTFMethod>();
    if (method->SupportsBoneCount(boneCount))
        return method;
    return std::make_unique<TextureTFMethod>();
}

// Up to 512 bytes of the object's info log.
std::string InfoLog(GLuint object, bool program)
{
    char log[512] = {};
    GLsizei length = 0;
    if (program)
        glGetProgramInfoLog(object, sizeof(log), &length, log);
    else
        glGetShaderInfoLog(object, sizeof(log), &length, log);
    return std::string(log, size_t(std::clamp<GLsizei>(length, 0, sizeof(log))));
}

// Returns 0 on failure, after logging and deleting the shader. `failure` is a format string with a
// single %s, which receives the info log.
GLuint Compile(GLenum kind, const std::string& text, const char* failure)
{
    GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    ConsolePrintf(failure, InfoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
}

// ES 3.0 does not link a program without a fragment shader, so this one is there for the linker.
// Its colour is never written, because the flush draws with rasterization discarded.
const char* const kFragmentShaderText = "#version 300 es\n\nprecision lowp float;\nout vec4 outcol;\n"
                                        "void main(void) { outcol = vec4(1.0, 1.0, 1.0, 1.0); }\n";
} // namespace TransformFeedbackSkinningDetail

// Writes the shader for one combination of channels, bone influences, method and bone count. Its
// inputs have to agree with SetUpProgramAndVertexArray, its outputs with the varyings in
// GetTFSkinningProgram and with OutputStride.
std::string BuildTFSkinningVertexShader(uint32_t channelMap, int bonesPerVertex, int method, int boneCount)
{
    using namespace TransformFeedbackSkinningDetail;
    const bool normals = (channelMap & kChannelNormal) != 0;
    const bool tangents = (channelMap & kChannelTangent) != 0;
    std::string s = "#version 300 es\n\nconst int max_bone_count = " + std::to_string(boneCount) +
        ";\nconst highp float max_bone_count_inv = 1.0 / float(max_bone_count); \n"
        "const highp float half_texel = 0.5 * max_bone_count_inv; \nin vec3 in_vertex;\n";
    if (normals)
        s += "in vec3 in_normal;\n";
    if (tangents)
        s += "in vec4 in_tangent;\n";
    if (bonesPerVertex == 2)
        s += "in ivec2 in_boneIndices;\nin vec2  in_boneWeights;\n";
    else if (bonesPerVertex == 4)
        s += "in ivec4 in_boneIndices;\nin vec4  in_boneWeights;\n";
    else
        s += "in int in_boneIndices;\n";
    s += "out vec3 out_pos;\n";
    if (normals)
        s += "out vec3 out_normal;\n";
    if (tangents)
        s += "out vec4 out_tangent;\n";
    s += "\n";
    // Each variant of GET_MATRIX stops after three vectors with mat4( still open. The text
    // appended after this chain adds the fourth vector and closes it for all three.
    if (method == kTFMethodUniformBuffer)
        s += "uniform MtxBlock { vec4 bones[max_bone_count*3]; } Matrices;\n#define GET_MATRIX(idx) "
             "mat4( Matrices.bones[int(idx)*3 + 0], Matrices.bones[int(idx)*3 + 1], Matrices.bones[int(idx)*3 + 2]";
    else if (method == kTFMethodTexture)
        // Samplers of the vertex stage default to low precision, which
        // would round the bone rows: the bones' sampler is declared high.
        s += "uniform highp sampler2D bones;\n#define GET_MATRIX(idx) mat4("
             "textureLod(bones, vec2(0.166, (float(idx) * max_bone_count_inv) + half_texel), 0.0), "
             "textureLod(bones, vec2(0.5, (float(idx) * max_bone_count_inv) + half_texel), 0.0), "
             "textureLod(bones, vec2(0.833, (float(idx) * max_bone_count_inv) + half_texel), 0.0) ";
    else
        s += "uniform vec4 bones[max_bone_count*3];\n#define GET_MATRIX(idx) "
             "mat4( bones[int(idx)*3 + 0], bones[int(idx)*3 + 1], bones[int(idx)*3 + 2]";
    s += ", vec4(0.0, 0.0, 0.0, 1.0))\n\nvoid main(void)\n{\n\tvec4 inpos = vec4(in_vertex.xyz, 1.0);\n";
    // A single influence has no weight in the vertex record and counts in full.
    if (bonesPerVertex == 1)
        s += " mat4 localToWorldMatrix = GET_MATRIX(in_boneIndices);\n";
    else
    {
        // Further influences are looked up only for a weight above zero, so the index in an unused
        // slot is not followed. The weights are used as they come, without being scaled to a sum
        // of one.
        s += " mat4 localToWorldMatrix = GET_MATRIX(in_boneIndices.x) * in_boneWeights[0];\n"
             "\tif(in_boneWeights[1] > 0.0)\n\t\tlocalToWorldMatrix += GET_MATRIX(in_boneIndices.y) * in_boneWeights[1] ;\n ";
        if (bonesPerVertex == 4)
            s += "\tif(in_boneWeights[2] > 0.0)\n\t\tlocalToWorldMatrix += GET_MATRIX(in_boneIndices.z) * in_boneWeights[2] ;\n "
                 "\tif(in_boneWeights[3] > 0.0)\n\t\tlocalToWorldMatrix += GET_MATRIX(in_boneIndices.w) * in_boneWeights[3] ;\n ";
    }
    // GET_MATRIX puts the rows of a bone into the columns of a mat4. Multiplying with the vector
    // on the left takes its dot product with each of them, which is the usual matrix times vector.
    s += "\tout_pos = (inpos * localToWorldMatrix).xyz;\n\tgl_Position = vec4(out_pos.xyz, 1.0);\n";
    // A w of 0 leaves the translation out. The fourth component of the product is then 0 too, so
    // normalizing all four gives the same length as normalizing xyz.
    if (normals)
        s += "\tout_normal = normalize( ( vec4(in_normal.xyz, 0.0) * localToWorldMatrix)).xyz;\n";
    if (tangents)
        s += "\tout_tangent = vec4( normalize( ( vec4(in_tangent.xyz, 0.0) * localToWorldMatrix)).xyz, in_tangent.w);\n";
    s += "}\n";
    return s;
}

// Finds or builds the program of a combination. Null means that compiling or linking failed;
// failures are not remembered, so the next call tries and logs again.
const TFSkinningProgram* GetTFSkinningProgram(uint32_t channelMap, int bonesPerVertex, int method, int boneCount)
{
    using namespace TransformFeedbackSkinningDetail;
    const uint64_t key = ProgramKey(channelMap, bonesPerVertex, method, boneCount);
    auto found = Programs().find(key);
    if (found != Programs().end())
        return &found->second;
    if (g_FragmentShader == 0)
        g_FragmentShader = Compile(GL_FRAGMENT_SHADER, kFragmentShaderText,
            "ERROR: Unable to compile Transform Feedback fragment shader!\n Error log:\n%s");
    if (g_FragmentShader == 0)
        return nullptr;
    TFSkinningProgram made;
    made.vertexShader = Compile(GL_VERTEX_SHADER, BuildTFSkinningVertexShader(channelMap, bonesPerVertex, method, boneCount),
        "ERROR: Unable to compile Transform Feedback vertex shader!\n Error log:\n%s");
    if (made.vertexShader == 0)
        return nullptr;
    made.program = glCreateProgram();
    glAttachShader(made.program, made.vertexShader);
    glAttachShader(made.program, g_FragmentShader);
    // The order here is the byte order of the output: position, normal, tangent, without gaps.
    const char* varyings[3];
    GLsizei varyingCount = 0;
    varyings[varyingCount++] = "out_pos";
    if ((channelMap & kChannelNormal) != 0)
        varyings[varyingCount++] = "out_normal";
    if ((channelMap & kChannelTangent) != 0)
        varyings[varyingCount++] = "out_tangent";
    // Varyings take effect only at the next link, so they are named before it. Interleaved capture
    // writes them all to the one buffer at binding 0.
    glTransformFeedbackVaryings(made.program, varyingCount, varyings, GL_INTERLEAVED_ATTRIBS);
    glLinkProgram(made.program);
    GLint linked = GL_FALSE;
    glGetProgramiv(made.program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
    {
        ConsolePrintf("ERROR: Unable to link Transform Feedback shader! Error: \n%s", InfoLog(made.program, true).c_str());
        // The fragment shader is left alone, since other programs share it.
        glDeleteProgram(made.program);
        glDeleteShader(made.vertexShader);
        return nullptr;
    }
    if (method == kTFMethodUniformBuffer)
    {
        // For this method `bones` holds a block index, not a uniform location. The binding is part
        // of the program's state, so setting it once is enough.
        made.bones = GLint(glGetUniformBlockIndex(made.program, "MtxBlock"));
        if (made.bones != GLint(GL_INVALID_INDEX))
            glUniformBlockBinding(made.program, GLuint(made.bones), 0);
    }
    else
    {
        made.bones = glGetUniformLocation(made.program, "bones");
        if (method == kTFMethodTexture)
        {
            // glUniform1i acts on the program in use, so this one is made current first. The value
            // is the texture unit that TextureTFMethod binds to.
            UseGLSLProgram(made.program);
            glUniform1i(made.bones, 0);
        }
    }
    // An input the shader lacks, or the linker removed, gets -1, and the vertex array setup passes
    // over it.
    made.inVertex = glGetAttribLocation(made.program, "in_vertex");
    made.inNormal = glGetAttribLocation(made.program, "in_normal");
    made.inTangent = glGetAttribLocation(made.program, "in_tangent");
    made.inBoneIndices = glGetAttribLocation(made.program, "in_boneIndices");
    made.inBoneWeights = glGetAttribLocation(made.program, "in_boneWeights");
    // Absent inputs answer errors for some drivers; they are not wanted.
    glGetError();
    return &(Programs()[key] = made);
}

size_t GetTFSkinningProgramCount()
{
    return TransformFeedbackSkinningDetail::Programs().size();
}

// Drops the queue before the programs, since the waiting skins would draw with them. After a
// context loss the names are forgotten without GL calls; otherwise they are deleted. The next
// request builds everything anew.
void ReleaseTransformFeedbackSkinning(bool contextLost)
{
    using namespace TransformFeedbackSkinningDetail;
    SkinQueue().clear();
    if (!contextLost)
    {
        for (auto& entry : Programs())
        {
            DeleteGLSLProgram(entry.second.program);
            glDeleteShader(entry.second.vertexShader);
        }
        if (g_FragmentShader != 0)
            glDeleteShader(g_FragmentShader);
    }
    Programs().clear();
    g_FragmentShader = 0;
}

TransformFeedbackSkinningInfo::~TransformFeedbackSkinningInfo()
{
    auto& queue = TransformFeedbackSkinningDetail::SkinQueue();
    // The search is by value, because the skin may have been queued under a program it has since
    // left, and under more than one. An entry left behind would make the next flush call Draw on a
    // destroyed object.
    for (auto it = queue.begin(); it != queue.end();)
        it = it->second == this ? queue.erase(it) : std::next(it);
    m_Method.reset();
    if (m_SourceBuffer != 0)
        glDeleteBuffers(1, &m_SourceBuffer);
    if (m_VertexArray != 0)
        glDeleteVertexArrays(1, &m_VertexArray);
    if (m_TransformFeedback != 0)
        glDeleteTransformFeedbacks(1, &m_TransformFeedback);
}

int TransformFeedbackSkinningInfo::WordsPerVertex() const
{
    // One bone stores just its index; two or four store a weight and an index each. A stride of 40
    // with four bones makes 10 + 8 = 18 words, or 72 bytes.
    const int bones = m_BonesPerVertex == 1 ? 1 : m_BonesPerVertex == 2 ? 4 : 8;
    return m_Stride / 4 + bones;
}

int TransformFeedbackSkinningInfo::OutputStride() const
{
    using namespace TransformFeedbackSkinningDetail;
    // The packed size of the captured outputs: 12 for positions alone, 24 with normals, 40 with
    // normals and tangents.
    return 12 + ((m_ChannelMap & kChannelNormal) != 0 ? 12 : 0) + ((m_ChannelMap & kChannelTangent) != 0 ? 16 : 0);
}

// Builds one interleaved record per vertex, the stream's bytes followed by its influences. A
// buffer that is neither new nor too small is refilled only with `force`, so a caller that changes
// the vertices in place has to pass it.
void TransformFeedbackSkinningInfo::UploadSourceVertices(const void* vertices, const void* influences, bool force)
{
    if (vertices == nullptr || influences == nullptr || m_VertexCount <= 0 || m_Stride < 12)
        return;
    const int words = WordsPerVertex();
    const size_t bytes = size_t(words) * 4 * size_t(m_VertexCount);
    bool fresh = false;
    if (m_SourceBuffer == 0)
    {
        glGenBuffers(1, &m_SourceBuffer);
        fresh = true;
    }
    // Through the uniform-buffer target, so the device's vertex-buffer
    // binding stays as it is.
    glBindBuffer(GL_UNIFORM_BUFFER, m_SourceBuffer);
    if (m_SourceSize < bytes)
    {
        glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(bytes), nullptr, GL_STATIC_DRAW);
        m_SourceSize = bytes;
        fresh = true;
    }
    if (!fresh && !force)
    {
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
        return;
    }
    const int boneBytes = (words - m_Stride / 4) * 4;
    // Whole words only, to agree with WordsPerVertex; the influences start right behind them.
    const size_t vertexBytes = size_t(m_Stride / 4) * 4;
    std::vector<uint8_t> records(bytes);
    const auto* source = static_cast<const uint8_t*>(vertices);
    const auto* bones = static_cast<const uint8_t*>(influences);
    // Skin compares the largest index with the number of poses. It stays -1 when no influence has
    // a weight, which passes that check.
    int maxIndex = -1;
    bool negativeIndex = false;
    for (int v = 0; v < m_VertexCount; ++v)
    {
        uint8_t* out = records.data() + size_t(v) * size_t(words) * 4;
        std::memcpy(out, source + size_t(v) * size_t(m_Stride), vertexBytes);
        const uint8_t* influence = bones + size_t(v) * size_t(boneBytes);
        std::memcpy(out + vertexBytes, influence, size_t(boneBytes));
        // The indices follow the weights (none with one bone).
        const int count = m_BonesPerVertex == 1 ? 1 : m_BonesPerVertex;
        // With four bones the weights take bytes 0 to 15 of an influence and the indices bytes 16
        // to 31. The values are then copied out with memcpy, so the source need not be aligned.
        const int32_t* indices = reinterpret_cast<const int32_t*>(influence + (m_BonesPerVertex == 1 ? 0 : 4 * count));
        const float* weights = reinterpret_cast<const float*>(influence);
        for (int k = 0; k < count; ++k)
        {
            int32_t index;
            std::memcpy(&index, indices + k, 4);
            float weight = 1.0f;
            if (m_BonesPerVertex != 1)
                std::memcpy(&weight, weights + k, 4);
            if (weight != 0.0f)
            {
                maxIndex = std::max(maxIndex, int(index));
                negativeIndex = negativeIndex || index < 0;
            }
        }
    }
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(bytes), records.data());
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    // A negative index reads before the bones as surely as a large one
    // reads past them.
    m_MaxBoneIndex = negativeIndex ? INT32_MAX : maxIndex;
}

void TransformFeedbackSkinningInfo::UploadBonePoses(int boneCount, const Matrix4x4f* matrices)
{
    using namespace TransformFeedbackSkinningDetail;
    if (matrices == nullptr || boneCount < 0)
        return;
    // A shader array is never empty: at least 8.
    const int rounded = std::max(8, (boneCount + 7) / 8 * 8);
    // Counts go up to a multiple of eight, 20 to 24 and 0 to 8, so that small changes of the count
    // keep the same program and vertex array.
    if (rounded != m_BoneCount)
    {
        // A method that still fits is kept even if ChooseMethod would now prefer another.
        if (m_Method != nullptr && !m_Method->SupportsBoneCount(rounded))
            m_Method.reset();
        // The vertex array belongs to the program of the old count.
        if (m_VertexArray != 0)
            glDeleteVertexArrays(1, &m_VertexArray);
        m_VertexArray = 0;
        m_Program = nullptr;
    }
    m_BoneCount = rounded;
    if (m_Method == nullptr)
        m_Method = ChooseMethod(rounded);
    // Reached when even the texture method is too small. With a pose count of 0, Skin refuses any
    // vertex that has a weighted bone.
    if (!m_Method->SupportsBoneCount(rounded))
    {
        ErrorString("GPU skinning: more bones than the device can hand to the skinning program");
        m_PoseCount = 0;
        return;
    }
    float* rows = m_Method->BeginBoneUpload(rounded * 12);
    if (rows != nullptr)
    {
        const int written = std::min(rounded, boneCount);
        // Matrices are column-major: row r is elements r, 4 + r, 8 + r, 12 + r.
        for (int i = 0; i < written; ++i)
        {
            // The three rows are stored one after another and the fourth is dropped. The
            // translation, elements 12 to 14, lands in floats 3, 7 and 11 of the bone.
            const float* m = matrices[i].GetPtr();
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    rows[size_t(i) * 12 + size_t(r) * 4 + size_t(c)] = m[c * 4 + r];
        }
        // The memory may hold values of an earlier upload, so the bones added by rounding are
        // cleared: with 20 poses, floats 240 to 287.
        std::fill(rows + size_t(written) * 12, rows + size_t(rounded) * 12, 0.0f);
    }
    m_Method->EndBoneUpload();
    // The true count, not the rounded one: with 20 poses an index of 20 is refused, although the
    // shader's array has 24 bones.
    m_PoseCount = boneCount;
    SetUpProgramAndVertexArray();
}

void TransformFeedbackSkinningInfo::SetUpProgramAndVertexArray()
{
    using namespace TransformFeedbackSkinningDetail;
    // Without source vertices nothing is made yet, and a later call tries again. An existing array
    // is kept; UploadBonePoses deletes it when the rounded count changes.
    if (m_VertexArray != 0 || m_SourceBuffer == 0 || m_Method == nullptr)
        return;
    m_Program = GetTFSkinningProgram(m_ChannelMap, m_BonesPerVertex, m_Method->GetKind(), m_BoneCount);
    if (m_Program == nullptr)
        return;
    glGenVertexArrays(1, &m_VertexArray);
    glBindVertexArray(m_VertexArray);
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    // Each attribute pointer records the buffer bound at the time it is set, so this has to come
    // before them.
    hooks.BindArrayBuffer(m_SourceBuffer);
    const GLsizei stride = GLsizei(WordsPerVertex() * 4);
    auto floats = [&](GLint location, int components, uintptr_t offset) {
        if (location < 0)
            return;
        glVertexAttribPointer(GLuint(location), components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(GLuint(location));
    };
    uintptr_t offset = 0;
    floats(m_Program->inVertex, 3, offset);
    offset += 12;
    if ((m_ChannelMap & kChannelNormal) != 0)
    {
        floats(m_Program->inNormal, 3, offset);
        offset += 12;
    }
    if ((m_ChannelMap & kChannelTangent) != 0)
        floats(m_Program->inTangent, 4, offset);
    // With a stride of 40 and four bones the weights start at byte 40 and the indices at 56, and
    // the record ends at 72.
    uintptr_t bones = uintptr_t(m_Stride / 4) * 4;
    if (m_BonesPerVertex != 1)
    {
        floats(m_Program->inBoneWeights, m_BonesPerVertex, bones);
        bones += uintptr_t(m_BonesPerVertex) * 4;
    }
    if (m_Program->inBoneIndices >= 0)
    {
        // The shader declares integer inputs, so the integer form is needed; glVertexAttribPointer
        // would convert the indices to floats.
        glVertexAttribIPointer(GLuint(m_Program->inBoneIndices), m_BonesPerVertex, GL_INT, stride,
            reinterpret_cast<const void*>(bones));
        glEnableVertexAttribArray(GLuint(m_Program->inBoneIndices));
    }
    glBindVertexArray(0);
}

// Only queues the skin and returns whether it did. Draw reads the object's state at the flush, so
// bones and vertices have to stay as they are until then.
bool TransformFeedbackSkinningInfo::Skin(bool lastInBatch)
{
    using namespace TransformFeedbackSkinningDetail;
    bool queued = false;
    if (m_VertexArray != 0 && m_Program != nullptr && m_VertexCount > 0 && dynamic_cast<GLES3VBO*>(m_DestVBO) != nullptr)
    {
        if (m_MaxBoneIndex >= m_PoseCount)
            // GL would read bones that were never set.
            ErrorString("GPU skinning bone index beyond the bone poses");
        else if (OutputStride() != m_Stride)
            // The program writes its outputs packed; a stream holding more
            // would be drawn from misplaced bytes.
            ErrorString("GPU skinning needs a first stream of positions, normals and tangents only");
        else
        {
            if (m_TransformFeedback == 0)
                glGenTransformFeedbacks(1, &m_TransformFeedback);
            SkinQueue()[std::make_pair(m_Program->program, m_TransformFeedback)] = this;
            queued = true;
        }
    }
    // Flushes even when this skin was refused, since the others of the batch are still waiting.
    if (lastInBatch)
        FlushTransformFeedbackSkinning();
    return queued;
}

void TransformFeedbackSkinningInfo::Draw()
{
    auto* vbo = dynamic_cast<GLES3VBO*>(m_DestVBO);
    const GLuint output = vbo != nullptr ? vbo->GetTransformFeedbackBuffer() : 0;
    if (output == 0 || m_Program == nullptr)
        return;
    if (GetGraphicsCaps().gles.isMaliEmulator)
        glFlush();
    // The output buffer's binding is stored in the bound transform feedback object, so the object
    // comes first.
    glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, m_TransformFeedback);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, output);
    // The program is in use before BindBones, because glUniform4fv writes to the current one.
    UseGLSLProgram(m_Program->program);
    m_Method->BindBones(m_Program->bones);
    glBindVertexArray(m_VertexArray);
    // Points capture each source vertex once and in order, so output vertex n belongs to source
    // vertex n. The draw has to use the same mode.
    glBeginTransformFeedback(GL_POINTS);
    glDrawArrays(GL_POINTS, 0, m_VertexCount);
    glEndTransformFeedback();
    glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
    m_Method->AfterSkin();
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
}

void FlushTransformFeedbackSkinning()
{
    auto& queue = TransformFeedbackSkinningDetail::SkinQueue();
    if (queue.empty())
        return;
    // Only the captured vertices are wanted, so rasterization is off for the whole queue and
    // nothing reaches the framebuffer.
    glEnable(GL_RASTERIZER_DISCARD);
    for (auto& entry : queue)
        entry.second->Draw();
    queue.clear();
    glDisable(GL_RASTERIZER_DISCARD);
    // Draw leaves its vertex array and uniform buffer bound for the next skin to replace. They are
    // unbound once, after the last, so that later rendering does not alter or read them.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, 0);
    glBindVertexArray(0);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    glBindTransformFeedback(GL_TRANSFORM_FEEDBACK, 0);
}

size_t GetTransformFeedbackSkinQueueLength()
{
    return TransformFeedbackSkinningDetail::SkinQueue().size();
}
