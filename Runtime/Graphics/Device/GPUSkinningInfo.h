// The device's object behind one skinned mesh skinned on the GPU. Only the
// ES 3.0 device makes them (transform feedback); the others skin on the CPU.
// The owner describes the mesh (vertex count, the channels of its first
// stream, that stream's stride, the vertex buffer the skinned vertices go
// into and the bones per vertex), uploads the source vertices when the mesh
// changes and the bone poses every frame, then skins.
#pragma once

#include <cstdint>

class Matrix4x4f;
class VBO;

class GPUSkinningInfo
{
public:
    GPUSkinningInfo() = default;
    virtual ~GPUSkinningInfo() = default;
    GPUSkinningInfo(const GPUSkinningInfo&) = delete;
    GPUSkinningInfo& operator=(const GPUSkinningInfo&) = delete;

    virtual int GetVertexCount() const { return m_VertexCount; }
    // Bit 0 position, bit 1 normal, bit 5 tangent.
    virtual uint32_t GetChannelMap() const { return m_ChannelMap; }
    // Bytes per source vertex.
    virtual int GetStride() const { return m_Stride; }
    // Null until the owner has described the mesh.
    virtual VBO* GetDestVBO() const { return m_DestVBO; }
    // 1, 2 or 4.
    virtual int GetBonesPerVertex() const { return m_BonesPerVertex; }

    virtual void SetVertexCount(int count) { m_VertexCount = count; }
    virtual void SetChannelMap(uint32_t channels) { m_ChannelMap = channels; }
    virtual void SetStride(int stride) { m_Stride = stride; }
    virtual void SetDestVBO(VBO* vbo) { m_DestVBO = vbo; }
    virtual void SetBonesPerVertex(int bones) { m_BonesPerVertex = bones; }

    // The first stream's vertices (stride bytes each) and their bone
    // influences in the format of the bones per vertex: the bone index (1),
    // two weights then two indices (2), four weights then four indices (4).
    // Uploaded when the storage grows or `force` says the mesh changed.
    virtual void UploadSourceVertices(const void* vertices, const void* influences, bool force) = 0;
    // The skinning matrices of this frame, before Skin.
    virtual void UploadBonePoses(int boneCount, const Matrix4x4f* matrices) = 0;
    // Queues the skin; the last of a batch runs the whole queue. False when
    // this one could not be queued.
    virtual bool Skin(bool lastInBatch) = 0;

protected:
    int m_VertexCount = 0;
    uint32_t m_ChannelMap = 0;
    int m_Stride = 0;
    VBO* m_DestVBO = nullptr;
    int m_BonesPerVertex = 4;
};
