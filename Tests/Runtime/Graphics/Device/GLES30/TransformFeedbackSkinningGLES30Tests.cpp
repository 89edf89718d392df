// GPU skinning on the ES 3.0 device: transform feedback gives the CPU
// skinning jobs' result, and a vertex buffer draws the skinned output.
#include "Runtime/Graphics/Device/GLES30/TransformFeedbackSkinningGLES30.h"

#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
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

// Bone counts are rounded up to multiples of 8. With 1024 vertex uniform
// components, (1024 / 4 - 10) / 3 = 82: up to 80 bones the matrices' rows
// are uniforms, beyond they are a uniform buffer's, or texture rows without
// uniform buffers; each must match the CPU skinning jobs.
TEST(TransformFeedbackSkinning, MatchesTheCPUSkinningWithinRoundingWithUniformAndTextureBones)
{
    SkinningOnDevice setup;
    ASSERT_TRUE(setup.ok);
    GfxDeviceBase* device = GetGfxDeviceBase();
    ASSERT_NE(device, nullptr);
    GPUSkinningInfo* made = device->CreateGPUSkinningInfo();
    ASSERT_NE(made, nullptr);
    auto* info = static_cast<TransformFeedbackSkinningInfo*>(made);

    GfxCaps& caps = GetGraphicsCaps();
    const bool uniformBuffers = caps.gles.hasUniformBuffers;
    const int uniformComponents = caps.gles.maxVertexUniformComponents;
    ASSERT_TRUE(uniformBuffers) << "Mesa's ES 3.2 has uniform buffers";
    ASSERT_GE(caps.gles.maxUniformBlockSize, 256 * 48);
    caps.gles.maxVertexUniformComponents = 1024;
    const struct
    {
        int boneCount;
        bool uniformBuffers;
        int method;
        int rounded;
    } cases[] = {{3, true, kSkinBonesUniforms, 8}, {20, true, kSkinBonesUniforms, 24}, {80, true, kSkinBonesUniforms, 80},
        {88, true, kSkinBonesUniformBuffer, 88}, {210, true, kSkinBonesUniformBuffer, 216}, {100, false, kSkinBonesTexture, 104}};
    for (const auto& c : cases)
    {
        const int boneCount = c.boneCount;
        SCOPED_TRACE(testing::Message() << boneCount << " bones, method " << c.method);
        caps.gles.hasUniformBuffers = c.uniformBuffers;
        // A fan of vertices over rotated and moved bones, mixed weights.
        const int n = 50;
        std::vector<float> positions(3 * n), normals(3 * n), weights(4 * n);
        std::vector<uint8_t> indices(4 * n);
        for (int v = 0; v < n; ++v)
        {
            positions[3 * v] = std::cos(v * 0.3f) * 2.0f;
            positions[3 * v + 1] = std::sin(v * 0.3f);
            positions[3 * v + 2] = v * 0.05f;
            normals[3 * v + 2] = 1.0f;
            const float w = float(v % 5) / 4.0f;
            weights[4 * v] = w;
            weights[4 * v + 1] = 1.0f - w;
            indices[4 * v] = uint8_t(boneCount - 1 - v % 3);
            indices[4 * v + 1] = uint8_t((v + 1) % boneCount);
        }
        std::vector<Matrix4x4f> bones(static_cast<size_t>(boneCount));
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
        ASSERT_TRUE(device->UpdateSkinSourceData(made, positions.data(), normals.data(), indices.data(), weights.data(), n));
        ASSERT_TRUE(device->UpdateSkinBonePoses(made, bones.data(), boneCount));
        ASSERT_TRUE(device->SkinOnGPU(made));
        EXPECT_EQ(info->GetBoneMethod(), c.method);
        EXPECT_EQ(info->GetRoundedBoneCount(), c.rounded);
        ASSERT_TRUE(device->SkinOnGPU(made)) << "the same poses skin again";
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

        std::vector<float> cpu(6 * n, 0.0f);
        SkinMeshRequest request;
        request.positions = positions.data();
        request.normals = normals.data();
        request.boneIndices = indices.data();
        request.boneWeights = weights.data();
        request.bones = bones.data();
        request.boneCount = boneCount;
        request.vertexCount = n;
        request.output = reinterpret_cast<uint8_t*>(cpu.data());
        request.outStride = TransformFeedbackSkinningInfo::kOutputStride;
        SkinMeshJob(request);

        DataBufferGLES30* output = info->GetOutputBuffer();
        const auto* gpu = static_cast<const float*>(output->Map(0, size_t(n) * 24, GL_MAP_READ_BIT));
        ASSERT_NE(gpu, nullptr);
        float worst = 0.0f;
        for (int i = 0; i < 6 * n; ++i)
            worst = std::max(worst, std::fabs(gpu[i] - cpu[size_t(i)]));
        output->Unmap();
        EXPECT_LT(worst, 1e-4f);
    }
    caps.gles.hasUniformBuffers = uniformBuffers;
    caps.gles.maxVertexUniformComponents = uniformComponents;
    // Programs are kept per method and rounded count.
    EXPECT_NE(GetTransformFeedbackSkinningProgram(kSkinBonesUniformBuffer, 88),
        GetTransformFeedbackSkinningProgram(kSkinBonesUniformBuffer, 216));
    EXPECT_EQ(GetTransformFeedbackSkinningProgram(kSkinBonesUniforms, 24),
        GetTransformFeedbackSkinningProgram(kSkinBonesUniforms, 24));

    // A weighted index past the poses would read bones never set; more
    // bones than 8-bit indices address are refused.
    LogCapture log;
    const float positions[3] = {0, 0, 0};
    const uint8_t far[4] = {3, 0, 0, 0};
    const float weights[4] = {1, 0, 0, 0};
    std::vector<Matrix4x4f> bones(300);
    for (Matrix4x4f& m : bones)
        m.SetIdentity();
    ASSERT_TRUE(info->UpdateSourceData(positions, nullptr, far, weights, 1));
    ASSERT_TRUE(info->UpdateBonePoses(bones.data(), 3));
    EXPECT_FALSE(info->SkinOnGPU());
    EXPECT_TRUE(log.Contains("beyond the bone poses")) << log.Text();
    EXPECT_FALSE(info->UpdateBonePoses(bones.data(), 257));
    EXPECT_TRUE(log.Contains("at most 256 bones"));
    device->DeleteGPUSkinningInfo(made);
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
    GfxDeviceBase* device = GetGfxDeviceBase();
    const float position[3] = {1, 2, 3};
    const float normal[3] = {0, 0, 1};
    const uint8_t index[4] = {0, 0, 0, 0};
    const float weight[4] = {1, 0, 0, 0};
    GPUSkinningInfo* infos[3];
    for (int i = 0; i < 3; ++i)
    {
        infos[i] = device->CreateGPUSkinningInfo();
        ASSERT_NE(infos[i], nullptr);
        Matrix4x4f bone;
        bone.SetIdentity();
        bone.SetPosition(Vector3f(float(10 * (i + 1)), 0, 0));
        ASSERT_TRUE(device->UpdateSkinSourceData(infos[i], position, normal, index, weight, 1));
        ASSERT_TRUE(device->UpdateSkinBonePoses(infos[i], &bone, 1));
    }
    EXPECT_TRUE(device->SkinOnGPU(infos[0], false));
    EXPECT_TRUE(device->SkinOnGPU(infos[2], false));
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 2u);
    device->DeleteGPUSkinningInfo(infos[2]);
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 1u);
    EXPECT_TRUE(device->SkinOnGPU(infos[1], true));
    EXPECT_EQ(GetTransformFeedbackSkinQueueLength(), 0u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    for (int i = 0; i < 2; ++i)
    {
        DataBufferGLES30* output = static_cast<TransformFeedbackSkinningInfo*>(infos[i])->GetOutputBuffer();
        const auto* skinned = static_cast<const float*>(output->Map(0, 24, GL_MAP_READ_BIT));
        ASSERT_NE(skinned, nullptr);
        EXPECT_FLOAT_EQ(skinned[0], 1.0f + 10.0f * float(i + 1)) << "skin " << i;
        EXPECT_FLOAT_EQ(skinned[1], 2.0f);
        output->Unmap();
        device->DeleteGPUSkinningInfo(infos[i]);
    }
}
}
