// GPU skinning on the ES 3.0 device by transform feedback: a generated
// vertex program transforms each source vertex by its weighted bone
// matrices and writes position, normal and tangent into stream 0 of the
// skinned mesh's own vertex buffer (GLES3VBO::GetTransformFeedbackBuffer),
// which the mesh then draws. Source vertices with their bone data live in a
// buffer of the skin; the bone matrices reach the program as plain
// uniforms, a uniform buffer or the rows of a float texture, by their count
// and the device's limits. Skins are queued and run together, in program
// order, under one rasterizer-discard bracket. Main thread, inside the ES 3.0
// context.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Device/GPUSkinningInfo.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DataBufferGLES30;

// How the bone matrices reach the program.
enum TFMethodKind
{
    kTFMethodUniforms = 0,
    kTFMethodUniformBuffer = 1,
    kTFMethodTexture = 2,
};

// One way of handing the bone matrices (12 floats each: the first three
// rows) to the skinning program.
class TFMethod
{
public:
    explicit TFMethod(int kind) : m_Kind(kind) {}
    virtual ~TFMethod() = default;
    int GetKind() const { return m_Kind; }

    // Where to write `floatCount` floats of bone rows.
    virtual float* BeginBoneUpload(int floatCount) = 0;
    virtual void EndBoneUpload() = 0;
    // A uniform location (uniforms, texture) or block index (buffer).
    virtual void BindBones(GLint location) = 0;
    virtual void AfterSkin() = 0;
    virtual bool SupportsBoneCount(int boneCount) const = 0;

private:
    int m_Kind;
};

// The program of one channel map, bones per vertex, method and rounded
// bone count, built once and kept for the device's lifetime.
struct TFSkinningProgram
{
    GLuint program = 0;
    GLuint vertexShader = 0;
    GLint bones = -1;
    GLint inVertex = -1;
    GLint inNormal = -1;
    GLint inTangent = -1;
    GLint inBoneIndices = -1;
    GLint inBoneWeights = -1;
};

class TransformFeedbackSkinningInfo : public GPUSkinningInfo
{
public:
    TransformFeedbackSkinningInfo() = default;
    ~TransformFeedbackSkinningInfo() override;

    void UploadSourceVertices(const void* vertices, const void* influences, bool force) override;
    // The count is rounded up to a multiple of 8 (at least 8); a count the
    // method cannot hold changes the method, any change of the rounded
    // count rebuilds the vertex array.
    void UploadBonePoses(int boneCount, const Matrix4x4f* matrices) override;
    bool Skin(bool lastInBatch) override;

    // How the last poses reach the program (-1 before any), the rounded
    // count, and the GL objects of the skin (0 while not made).
    int GetMethodKind() const { return m_Method != nullptr ? m_Method->GetKind() : -1; }
    int GetRoundedBoneCount() const { return m_BoneCount; }
    GLuint GetVertexArray() const { return m_VertexArray; }
    GLuint GetTransformFeedback() const { return m_TransformFeedback; }
    GLuint GetSourceBuffer() const { return m_SourceBuffer; }

private:
    friend void FlushTransformFeedbackSkinning();
    // The program and the vertex array reading the source buffer; nothing
    // when the vertex array exists.
    void SetUpProgramAndVertexArray();
    // The transform-feedback draw of a queued skin.
    void Draw();
    int WordsPerVertex() const;
    // Bytes the program writes per vertex.
    int OutputStride() const;

    GLuint m_SourceBuffer = 0;
    size_t m_SourceSize = 0;
    std::unique_ptr<TFMethod> m_Method;
    int m_BoneCount = 0;
    GLuint m_VertexArray = 0;
    GLuint m_TransformFeedback = 0;
    const TFSkinningProgram* m_Program = nullptr;
    // The poses given last and the largest weighted bone index of the
    // source; a skin whose index has no pose is refused.
    int m_PoseCount = 0;
    int m_MaxBoneIndex = -1;
};

// The vertex program text of a channel map, bones per vertex, method and
// rounded bone count.
std::string BuildTFSkinningVertexShader(uint32_t channelMap, int bonesPerVertex, int method, int boneCount);
// The cached program, built on first use; null when it failed.
const TFSkinningProgram* GetTFSkinningProgram(uint32_t channelMap, int bonesPerVertex, int method, int boneCount);
size_t GetTFSkinningProgramCount();
// Device teardown: the programs, their vertex shaders, the shared fragment
// shader and the queue go (after a context loss without GL calls).
void ReleaseTransformFeedbackSkinning(bool contextLost);
// Runs every queued skin now.
void FlushTransformFeedbackSkinning();
size_t GetTransformFeedbackSkinQueueLength();
