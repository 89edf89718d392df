// GPU skinning on the ES 3.0 device by transform feedback: the mesh's source
// positions, normals, bone indices and weights live in a pooled buffer, the
// bone matrices in a uniform array while the vertex uniforms hold them, else
// in a uniform buffer where the device has them, else in the rows of a float
// texture, and one point draw with rasterising off writes the skinned positions and normals into the output buffer, which
// the mesh's vertex buffer then draws from. The result matches the CPU
// skinning jobs (SkinMeshJob) within float rounding.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Device/GPUSkinningInfo.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

class DataBufferGLES30;

// Where the skinning program reads its bone matrices from.
enum SkinBoneMethodGLES30
{
    kSkinBonesUniforms = 0,
    kSkinBonesUniformBuffer = 1,
    kSkinBonesTexture = 2,
};

class TransformFeedbackSkinningInfo : public GPUSkinningInfo
{
public:
    enum
    {
        // What 8-bit bone indices address.
        kMaxBones = 256,
        // Output per vertex: position then normal, three floats each.
        kOutputStride = 24,
    };
    TransformFeedbackSkinningInfo() = default;
    ~TransformFeedbackSkinningInfo() override;

    // Source vertices: `vertexCount` positions and normals (three floats
    // each), four bone indices and weights per vertex.
    bool UpdateSourceData(const float* positions, const float* normals, const uint8_t* boneIndices, const float* boneWeights,
        int vertexCount);
    // Up to kMaxBones matrices (and, for the texture, its size limit); more
    // are refused (logged).
    bool UpdateBonePoses(const Matrix4x4f* bones, int boneCount);
    // Queues the skin into the output buffer (made on first use,
    // kOutputStride bytes per vertex); the last of a batch runs the whole
    // queue, in program order, under one rasterizer-discard bracket. False
    // (nothing queued) when there is no source data, the program failed, or
    // a weighted bone index has no pose (logged).
    bool SkinOnGPU(bool lastInBatch = true);
    DataBufferGLES30* GetOutputBuffer() const { return m_Output; }
    int GetVertexCount() const { return m_VertexCount; }
    // How the last poses reach the program, chosen by their count rounded up
    // to a multiple of 8: uniforms while the count is below a third of the
    // vertex uniform vectors less 10, then a uniform buffer when the device
    // has them and a block holds the bones, else the texture.
    int GetBoneMethod() const { return m_Method; }
    int GetRoundedBoneCount() const { return m_RoundedBoneCount; }
    bool UsesBoneTexture() const { return m_Method == kSkinBonesTexture; }

private:
    friend void FlushTransformFeedbackSkinning();
    // The transform-feedback draw of a queued skin.
    void Draw();

    DataBufferGLES30* m_Source = nullptr;
    DataBufferGLES30* m_Output = nullptr;
    int m_VertexCount = 0;
    int m_BoneCount = 0;
    int m_RoundedBoneCount = 8;
    int m_Method = kSkinBonesUniforms;
    DataBufferGLES30* m_BoneBuffer = nullptr;
    int m_MaxBoneIndex = -1;
    // The matrices' first three rows, for every bone of the rounded count.
    std::vector<float> m_BoneRows;
    GLuint m_BoneTexture = 0;
    int m_BoneTextureRows = 0;
};

// The skinning program of a bone method and rounded bone count, built once
// and kept; 0 when it failed to build. Released with the device
// (ReleaseTransformFeedbackSkinning) or forgotten after a context loss.
GLuint GetTransformFeedbackSkinningProgram(int boneMethod, int roundedBoneCount);
void ReleaseTransformFeedbackSkinning(bool contextLost);
// Runs every queued skin now.
void FlushTransformFeedbackSkinning();
size_t GetTransformFeedbackSkinQueueLength();
