// GPU skinning on the ES 3.0 device by transform feedback: the mesh's source
// positions, normals, bone indices and weights live in a pooled buffer, the
// bone matrices in a uniform array, and one point draw with rasterising off
// writes the skinned positions and normals into the output buffer, which
// the mesh's vertex buffer then draws from. The result matches the CPU
// skinning jobs (SkinMeshJob) within float rounding.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Device/GPUSkinningInfo.h"

#include <GLES3/gl3.h>

#include <cstdint>

class DataBufferGLES30;

class TransformFeedbackSkinningInfo : public GPUSkinningInfo
{
public:
    enum
    {
        // Bones a draw can read: the uniform array of the skinning program.
        kMaxBones = 64,
        // Output per vertex: position then normal, three floats each.
        kOutputStride = 24,
    };
    TransformFeedbackSkinningInfo() = default;
    ~TransformFeedbackSkinningInfo() override;

    // Source vertices: `vertexCount` positions and normals (three floats
    // each), four bone indices and weights per vertex. False (logged) for a
    // bone index the program cannot read.
    bool UpdateSourceData(const float* positions, const float* normals, const uint8_t* boneIndices, const float* boneWeights,
        int vertexCount);
    // Up to kMaxBones matrices; more are refused (logged).
    bool UpdateBonePoses(const Matrix4x4f* bones, int boneCount);
    // Skins into the output buffer (made on first use, kOutputStride bytes
    // per vertex). False when there is no source data or the program failed.
    bool SkinOnGPU();
    DataBufferGLES30* GetOutputBuffer() const { return m_Output; }
    int GetVertexCount() const { return m_VertexCount; }

private:
    DataBufferGLES30* m_Source = nullptr;
    DataBufferGLES30* m_Output = nullptr;
    int m_VertexCount = 0;
    float m_Bones[kMaxBones * 16] = {};
    int m_BoneCount = 0;
};

// The shared skinning program; 0 when it failed to build. Released with
// the device (ReleaseTransformFeedbackSkinning) or forgotten after a
// context loss.
GLuint GetTransformFeedbackSkinningProgram();
void ReleaseTransformFeedbackSkinning(bool contextLost);
