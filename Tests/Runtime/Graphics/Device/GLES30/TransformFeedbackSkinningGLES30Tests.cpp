// GPU skinning on the ES 3.0 device over Mesa: transform feedback writes the
// skinned first stream of a mesh's own vertex buffer, read back and compared
// with the CPU skinning jobs, for one, two and four bones per vertex, with
// and without normals and tangents, and for each way the bone matrices reach
// the program.
#include "Runtime/Graphics/Device/GLES30/TransformFeedbackSkinningGLES30.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GLES30/GLES3VBO.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Mesh/MeshSkinning.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace TransformFeedbackSkinningTestsDetail
{
// A level-3 context with the ES 3.0 device; draws need a complete
// framebuffer even with rasterising off.
struct SkinningOnDevice
{
    SkinningOnDevice() : ok(context.ok() && target.ok() && InitializeGfxDevice(3)) {}
    ~SkinningOnDevice() { CleanupGfxDevice(); }
    GLTest::ContextScope context{3};
    GLTest::OffscreenTarget target{4, 4};
    bool ok = false;
};

constexpr uint32_t kPosition = 1u << kShaderChannelVertex;
constexpr uint32_t kNormal = 1u << kShaderChannelNormal;
constexpr uint32_t kTangent = 1u << kShaderChannelTangent;

// A skinned mesh's first stream (positions, then normals and tangents when
// asked for), its influences for a bone count and its poses.
struct SkinnedStream
{
    uint32_t channels = 0;
    int stride = 0;
    int normalOffset = 0;
    int tangentOffset = 0;
    int bonesPerVertex = 4;
    int vertexCount = 0;
    std::vector<float> vertices;
    std::vector<uint8_t> influences;
    std::vector<Matrix4x4f> bones;

    SkinnedStream(uint32_t channelMask, int bonesPer, int boneCount, int count = 50)
        : channels(channelMask), bonesPerVertex(bonesPer), vertexCount(count)
    {
        stride = 12;
        if (channels & kNormal)
            normalOffset = stride, stride += 12;
        if (channels & kTangent)
            tangentOffset = stride, stride += 16;
        vertices.assign(size_t(count) * size_t(stride / 4), 0.0f);
        const int influenceBytes = bonesPer == 1 ? 4 : bonesPer == 2 ? 16 : 32;
        influences.assign(size_t(count) * size_t(influenceBytes), 0);
        for (int v = 0; v < count; ++v)
        {
            float* p = vertices.data() + size_t(v) * size_t(stride / 4);
            p[0] = std::cos(v * 0.3f) * 2.0f;
            p[1] = std::sin(v * 0.3f);
            p[2] = v * 0.05f;
            if (channels & kNormal)
            {
                float* n = p + normalOffset / 4;
                n[0] = 0.6f, n[1] = 0.0f, n[2] = 0.8f;
            }
            if (channels & kTangent)
            {
                float* t = p + tangentOffset / 4;
                t[0] = 0.0f, t[1] = 1.0f, t[2] = 0.0f, t[3] = v % 2 == 0 ? 1.0f : -1.0f;
            }
            uint8_t* record = influences.data() + size_t(v) * size_t(influenceBytes);
            const int32_t first = boneCount - 1 - v % 3;
            const int32_t second = (v + 1) % boneCount;
            if (bonesPer == 1)
                std::memcpy(record, &first, 4);
            else
            {
                float weights[4] = {};
                int32_t indices[4] = {};
                const float w = float(v % 5) / 4.0f;
                weights[0] = w;
                weights[1] = 1.0f - w;
                indices[0] = first;
                indices[1] = second;
                if (bonesPer == 4)
                {
                    weights[0] *= 0.5f, weights[1] *= 0.5f;
                    weights[2] = 0.3f, weights[3] = 0.2f;
                    indices[2] = v % boneCount;
                    indices[3] = (v + 5) % boneCount;
                }
                std::memcpy(record, weights, size_t(bonesPer) * 4);
                std::memcpy(record + size_t(bonesPer) * 4, indices, size_t(bonesPer) * 4);
            }
        }
        bones.resize(size_t(boneCount));
        for (int b = 0; b < boneCount; ++b)
        {
            bones[b].SetIdentity();
            const float a = 0.4f * float(b + 1);
            bones[b].Get(0, 0) = std::cos(a);
            bones[b].Get(0, 1) = -std::sin(a);
            bones[b].Get(1, 0) = std::sin(a);
            bones[b].Get(1, 1) = std::cos(a);
            bones[b].SetPosition(Vector3f(float(b), -1.0f, 0.5f));
        }
    }

    VertexBufferData Layout() const
    {
        VertexBufferData data;
        data.channels[kShaderChannelVertex] = ChannelInfo{0, 0, kChannelFormatFloat, 3};
        if (channels & kNormal)
            data.channels[kShaderChannelNormal] = ChannelInfo{0, uint8_t(normalOffset), kChannelFormatFloat, 3};
        if (channels & kTangent)
            data.channels[kShaderChannelTangent] = ChannelInfo{0, uint8_t(tangentOffset), kChannelFormatFloat, 4};
        data.streams[0] = StreamInfo{channels, 0, uint8_t(stride)};
        data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
        data.bufferSize = vertices.size() * 4;
        data.vertexCount = vertexCount;
        return data;
    }

    // The CPU skinning jobs' result, normals and tangents normalised as the
    // skinning program writes them.
    std::vector<float> SkinnedOnTheCPU() const
    {
        std::vector<float> out(vertices.size(), 0.0f);
        SkinningRequest request;
        InitSkinningRequest(request);
        request.bonesPerVertex = bonesPerVertex;
        request.influences = influences.data();
        request.boneCount = int(bones.size());
        request.sourceVertices = reinterpret_cast<const uint8_t*>(vertices.data());
        request.targetVertices = reinterpret_cast<uint8_t*>(out.data());
        request.sourceStride = request.targetStride = stride;
        request.hasNormals = (channels & kNormal) != 0;
        request.normalOffset = normalOffset;
        request.hasTangents = (channels & kTangent) != 0;
        request.tangentOffset = tangentOffset;
        request.vertexCount = vertexCount;
        std::vector<Matrix4x4f> matrices = bones;
        request.boneMatrices = matrices.data();
        DeformSkinnedMesh(request);
        for (int v = 0; v < vertexCount; ++v)
            for (int offset : {normalOffset, tangentOffset})
            {
                if (offset == 0)
                    continue;
                float* d = out.data() + size_t(v) * size_t(stride / 4) + offset / 4;
                const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                for (int i = 0; i < 3; ++i)
                    d[i] /= length;
            }
        return out;
    }
};

// Stream 0 of the buffer as it stands on the GPU.
std::vector<float> ReadStream(const GLES3VBO& vbo, size_t floats)
{
    std::vector<float> out(floats, 0.0f);
    glBindBuffer(GL_COPY_READ_BUFFER, vbo.GetCurrentStreamBuffer(0));
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, GLsizeiptr(floats * 4), GL_MAP_READ_BIT);
    if (mapped != nullptr)
        std::memcpy(out.data(), mapped, floats * 4);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
    return out;
}

// A GPU skin of the stream into its own vertex buffer.
struct SkinOnDevice
{
    explicit SkinOnDevice(const SkinnedStream& stream)
    {
        GfxDeviceBase* device = GetGfxDeviceBase();
        vbo = static_cast<GLES3VBO*>(device->CreateVBO());
        vbo->UpdateVertexData(stream.Layout());
        info = device->CreateGPUSkinningInfo();
        info->SetVertexCount(stream.vertexCount);
        info->SetChannelMap(stream.channels);
        info->SetStride(stream.stride);
        info->SetDestVBO(vbo);
        info->SetBonesPerVertex(stream.bonesPerVertex);
        device->UpdateSkinSourceData(info, stream.vertices.data(), stream.influences.data(), true);
    }
    ~SkinOnDevice()
    {
        GetGfxDeviceBase()->DeleteGPUSkinningInfo(info);
        GetGfxDeviceBase()->DeleteVBO(vbo);
    }
    bool Skin(const SkinnedStream& stream, bool last = true)
    {
        GetGfxDeviceBase()->UpdateSkinBonePoses(info, int(stream.bones.size()), stream.bones.data());
        return GetGfxDeviceBase()->SkinOnGPU(info, last);
    }
    TransformFeedbackSkinningInfo& TF() { return *static_cast<TransformFeedbackSkinningInfo*>(info); }

    GLES3VBO* vbo = nullptr;
    GPUSkinningInfo* info = nullptr;
};

float WorstDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    float worst = 0.0f;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::fabs(a[i] - b[i]));
    return worst;
}

TEST(TransformFeedbackSkinning, ANewSkinStartsWithFourBonesAndNoTarget)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    GPUSkinningInfo* info = GetGfxDeviceBase()->CreateGPUSkinningInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetBonesPerVertex(), 4);
    EXPECT_EQ(info->GetDestVBO(), nullptr);
    EXPECT_EQ(info->GetVertexCount(), 0);
    info->SetChannelMap(kPosition | kNormal);
    info->SetStride(24);
    EXPECT_EQ(info->GetChannelMap(), kPosition | kNormal);
    EXPECT_EQ(info->GetStride(), 24);
    GetGfxDeviceBase()->DeleteGPUSkinningInfo(info);
}

// Every bone count per vertex with every channel set of a skinned stream:
// the stream of the mesh's own buffer holds the CPU jobs' result.
TEST(TransformFeedbackSkinning, TheSkinnedStreamMatchesTheCPUSkinningForEveryBoneAndChannelCount)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    for (int bonesPer : {1, 2, 4})
        for (uint32_t channels : {kPosition, kPosition | kNormal, kPosition | kNormal | kTangent})
        {
            SCOPED_TRACE(testing::Message() << bonesPer << " bones per vertex, channels " << channels);
            const SkinnedStream stream(channels, bonesPer, 12);
            SkinOnDevice skin(stream);
            ASSERT_TRUE(skin.Skin(stream));
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            EXPECT_LT(WorstDifference(ReadStream(*skin.vbo, stream.vertices.size()), stream.SkinnedOnTheCPU()), 1e-4f);
        }
}

// Bone counts are rounded up to multiples of 8. With 1024 vertex uniform
// components, (1024 / 4 - 10) / 3 = 82: up to 80 bones the matrices' rows
// are uniforms, beyond they are a uniform buffer's, or texture rows without
// uniform buffers; each matches the CPU skinning jobs.
TEST(TransformFeedbackSkinning, BoneMatricesReachTheProgramByTheirCountAndTheDevicesLimits)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    GfxCaps& caps = GetGraphicsCaps();
    const GfxCaps saved = caps;
    ASSERT_TRUE(caps.gles.hasUniformBuffers) << "Mesa's ES 3.2 has uniform buffers";
    ASSERT_GE(caps.gles.maxUniformBlockSize, 256 * 48);
    caps.gles.maxVertexUniformComponents = 1024;
    const struct
    {
        int boneCount;
        bool uniformBuffers;
        int method;
        int rounded;
    } cases[] = {{3, true, kTFMethodUniforms, 8}, {20, true, kTFMethodUniforms, 24}, {80, true, kTFMethodUniforms, 80},
        {88, true, kTFMethodUniformBuffer, 88}, {210, true, kTFMethodUniformBuffer, 216},
        {100, false, kTFMethodTexture, 104}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.boneCount << " bones");
        caps.gles.hasUniformBuffers = c.uniformBuffers;
        const SkinnedStream stream(kPosition | kNormal | kTangent, 4, c.boneCount);
        SkinOnDevice skin(stream);
        ASSERT_TRUE(skin.Skin(stream));
        EXPECT_EQ(skin.TF().GetMethodKind(), c.method);
        EXPECT_EQ(skin.TF().GetRoundedBoneCount(), c.rounded);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_LT(WorstDifference(ReadStream(*skin.vbo, stream.vertices.size()), stream.SkinnedOnTheCPU()), 1e-4f);
    }
    // Programs differ by the rounded count even where the method is the same.
    const uint32_t all = kPosition | kNormal | kTangent;
    EXPECT_NE(GetTFSkinningProgram(all, 4, kTFMethodUniformBuffer, 88), GetTFSkinningProgram(all, 4, kTFMethodUniformBuffer, 216));
    EXPECT_EQ(GetTFSkinningProgram(all, 4, kTFMethodUniforms, 24), GetTFSkinningProgram(all, 4, kTFMethodUniforms, 24));
    caps = saved;
}

// The vertex program of one bone a vertex reads an integer index and no
// weights; tangents keep their w.
TEST(TransformFeedbackSkinning, TheVertexProgramFollowsTheBonesAndChannels)
{
    const std::string one = BuildTFSkinningVertexShader(kPosition, 1, kTFMethodUniforms, 8);
    EXPECT_NE(one.find("in int in_boneIndices;\n"), std::string::npos);
    EXPECT_EQ(one.find("in_boneWeights"), std::string::npos);
    EXPECT_EQ(one.find("out_normal"), std::string::npos);
    const std::string four = BuildTFSkinningVertexShader(kPosition | kNormal | kTangent, 4, kTFMethodTexture, 24);
    EXPECT_NE(four.find("const int max_bone_count = 24;"), std::string::npos);
    EXPECT_NE(four.find("in ivec4 in_boneIndices;\nin vec4  in_boneWeights;\n"), std::string::npos);
    // A sampler of the vertex stage is low precision unless declared high:
    // bones read through it would lose digits.
    EXPECT_NE(four.find("uniform highp sampler2D bones;"), std::string::npos);
    EXPECT_NE(four.find("in_tangent.w);"), std::string::npos);
}

// Three frames in a row write three buffers, since the GPU may still read
// the last one; a buffer idle for two frames is written again. A change of
// the rounded bone count rebuilds the vertex array, the same count keeps it.
TEST(TransformFeedbackSkinning, FramesRotateThroughThreeBuffersAndABoneCountChangeRebuildsTheVertexArray)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    SkinnedStream stream(kPosition | kNormal, 2, 24);
    SkinOnDevice skin(stream);
    const GLuint uploaded = skin.vbo->GetCurrentStreamBuffer(0);
    const uint16_t triangle[3] = {0, 1, 2};
    skin.vbo->UpdateIndexData({triangle, 3});
    const VertexBufferTest::ColorProgram program(false);
    ASSERT_TRUE(program.ok());
    std::vector<GLuint> written;
    for (int frame = 0; frame < 3; ++frame)
    {
        ASSERT_TRUE(skin.Skin(stream));
        written.push_back(skin.vbo->GetCurrentStreamBuffer(0));
        EXPECT_LT(WorstDifference(ReadStream(*skin.vbo, stream.vertices.size()), stream.SkinnedOnTheCPU()), 1e-4f);
        // The mesh draws from what was written, then the frame ends.
        program.Use();
        skin.vbo->Draw(program.Channels(), 0, 3, kPrimitiveTriangles, 0, 3);
        TickDataBufferPool();
    }
    EXPECT_NE(written[0], uploaded) << "the uploaded static buffer is replaced by a feedback one";
    EXPECT_NE(written[0], written[1]);
    EXPECT_NE(written[1], written[2]);
    EXPECT_NE(written[0], written[2]);
    TickDataBufferPool();
    TickDataBufferPool();
    ASSERT_TRUE(skin.Skin(stream));
    EXPECT_EQ(skin.vbo->GetCurrentStreamBuffer(0), written[2]) << "idle for two frames: written in place";

    GLTest::GLCallRecorder recorder;
    ASSERT_TRUE(skin.Skin(stream));
    EXPECT_EQ(recorder.Count("glGenVertexArrays"), 0u) << "the same count keeps the vertex array";
    stream.bones.resize(32, stream.bones.back());
    ASSERT_TRUE(skin.Skin(stream));
    EXPECT_EQ(recorder.Count("glDeleteVertexArrays"), 1u);
    EXPECT_EQ(recorder.Count("glGenVertexArrays"), 1u);
    EXPECT_EQ(skin.TF().GetRoundedBoneCount(), 32);
    EXPECT_LT(WorstDifference(ReadStream(*skin.vbo, stream.vertices.size()), stream.SkinnedOnTheCPU()), 1e-4f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(TransformFeedbackSkinning, TheLevelTwoDeviceSkinsOnTheCPU)
{
    GLTest::ContextScope context(2);
    ASSERT_TRUE(context.ok());
    ASSERT_TRUE(InitializeGfxDevice(2));
    EXPECT_EQ(GetGfxDeviceBase()->CreateGPUSkinningInfo(), nullptr);
    CleanupGfxDevice();
}

// Skins wait for the last of their batch and then run together; a skin that
// goes away while queued leaves the queue.
TEST(TransformFeedbackSkinning, SkinsOfABatchRunTogetherAtItsLast)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    std::vector<SkinnedStream> streams;
    for (int i = 0; i < 3; ++i)
    {
        streams.emplace_back(kPosition, 1, 1, 1);
        streams.back().bones[0].SetIdentity();
        streams.back().bones[0].SetPosition(Vector3f(float(10 * (i + 1)), 0, 0));
    }
    std::vector<std::unique_ptr<SkinOnDevice>> skins;
    for (const SkinnedStream& s : streams)
        skins.push_back(std::make_unique<SkinOnDevice>(s));
    EXPECT_TRUE(skins[0]->Skin(streams[0], false));
    EXPECT_TRUE(skins[2]->Skin(streams[2], false));
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 2u);
    skins[2].reset();
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 1u);
    EXPECT_TRUE(skins[1]->Skin(streams[1], true));
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 0u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    for (int i = 0; i < 2; ++i)
    {
        const std::vector<float> skinned = ReadStream(*skins[size_t(i)]->vbo, 3);
        EXPECT_FLOAT_EQ(skinned[0], streams[size_t(i)].vertices[0] + 10.0f * float(i + 1)) << "skin " << i;
    }
}

// A weighted index past the poses would read bones never set; a first
// stream holding more than the program writes would be drawn from misplaced
// bytes. Both skins are refused with a message, nothing is queued.
TEST(TransformFeedbackSkinning, SkinsThatWouldReadOrWriteWrongBytesAreRefused)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    LogCapture log;
    SkinnedStream stream(kPosition, 1, 8);
    SkinOnDevice skin(stream);
    stream.bones.resize(3);
    EXPECT_FALSE(skin.Skin(stream));
    EXPECT_TRUE(log.Contains("GPU skinning bone index beyond the bone poses")) << log.Text();
    SkinnedStream negative(kPosition, 1, 8);
    const int32_t below = -1;
    std::memcpy(negative.influences.data() + 4, &below, 4);
    SkinOnDevice before(negative);
    log.Clear();
    EXPECT_FALSE(before.Skin(negative)) << "a negative index reads before the bones";
    EXPECT_TRUE(log.Contains("GPU skinning bone index beyond the bone poses")) << log.Text();

    SkinnedStream wide(kPosition | kNormal, 4, 8);
    SkinOnDevice misfit(wide);
    misfit.info->SetChannelMap(kPosition);
    EXPECT_FALSE(misfit.Skin(wide));
    EXPECT_TRUE(log.Contains("GPU skinning needs a first stream of positions, normals and tangents only")) << log.Text();
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 0u);
}
}
