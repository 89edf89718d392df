// GPU skinning on the ES 3.0 device by transform feedback: the mesh's source
// positions, normals, bone indices and weights live in a pooled buffer, the
// bone matrices in a uniform array (up to 64 bones), else in a uniform
// buffer where the device has them, else in the rows of a float texture,
// and one point draw with rasterising off
// writes the skinned positions and normals into the output buffer, which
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
        // Bones the uniform array of the skinning program holds; more go
        // into a texture of three texels (the matrix's first three rows)
        // per bone, up to kMaxTextureBones (what 8-bit indices address).
        kMaxBones = 64,
        kMaxTextureBones = 256,
        // Output per vertex: position then normal, three floats each.
        kOutputStride = 24,
    };
    TransformFeedbackSkinningInfo() = default;
    ~TransformFeedbackSkinningInfo() override;

    // Source vertices: `vertexCount` positions and normals (three floats
    // each), four bone indices and weights per vertex.
    bool UpdateSourceData(const float* positions, const float* normals, const uint8_t* boneIndices, const float* boneWeights,
        int vertexCount);
    // Up to kMaxTextureBones matrices (and the texture size limit); more are
    // refused (logged).
    bool UpdateBonePoses(const Matrix4x4f* bones, int boneCount);
    // Queues the skin into the output buffer (made on first use,
    // kOutputStride bytes per vertex); the last of a batch runs the whole
    // queue, in program order, under one rasterizer-discard bracket. False
    // (nothing queued) when there is no source data, the program failed, or
    // a weighted bone index has no pose (logged).
    bool SkinOnGPU(bool lastInBatch = true);
    DataBufferGLES30* GetOutputBuffer() const { return m_Output; }
    int GetVertexCount() const { return m_VertexCount; }
    // How the last poses reach the program: uniforms up to kMaxBones, then a
    // uniform buffer when the device has them and its blocks hold the
    // bones, else the texture.
    int GetBoneMethod() const { return m_Method; }
    bool UsesBoneTexture() const { return m_Method == kSkinBonesTexture; }

private:
    friend void FlushTransformFeedbackSkinning();
    // The transform-feedback draw of a queued skin.
    void Draw();

    DataBufferGLES30* m_Source = nullptr;
    DataBufferGLES30* m_Output = nullptr;
    int m_VertexCount = 0;
    float m_Bones[kMaxBones * 16] = {};
    int m_BoneCount = 0;
    int m_Method = kSkinBonesUniforms;
    DataBufferGLES30* m_BoneBuffer = nullptr;
    int m_MaxBoneIndex = -1;
    // Three RGBA float texels per bone, a row each.
    std::vector<float> m_BoneRows;
    GLuint m_BoneTexture = 0;
    int m_BoneTextureRows = 0;
};

// The shared skinning program; 0 when it failed to build. Released with
// the device (ReleaseTransformFeedbackSkinning) or forgotten after a
// context loss.
GLuint GetTransformFeedbackSkinningProgram(int boneMethod = kSkinBonesUniforms);
void ReleaseTransformFeedbackSkinning(bool contextLost);
// Runs every queued skin now.
void FlushTransformFeedbackSkinning();
size_t GetTransformFeedbackSkinQueueLength();
