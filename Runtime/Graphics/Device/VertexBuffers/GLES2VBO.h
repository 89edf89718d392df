// The OpenGL ES 2.0 vertex buffer. It keeps the CPU copy of BufferedVBO and
// decides per buffer where the data lives: in GL buffer objects, or (for
// small dynamic data on GPUs that prefer it) drawn straight from client
// memory. Dynamic vertex data rotates through a ring of three GL buffers, so
// a buffer the GPU may still read is not rewritten by the next map.
//
// The indices are copied: client-memory draws, quad expansion and rebuilding
// after a context loss read the copy, so the caller may free its indices
// after UpdateIndexData.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/BufferedVBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexAttributesGLES20.h"

#include <vector>

class GLES2VBO final : public BufferedVBO
{
public:
    enum
    {
        kDynamicRingSize = 3,
        // Dynamic data up to this many bytes may stay in client memory.
        kClientMemoryLimit = 1024,
    };

    GLES2VBO();
    // Deletes the GL buffers; the context must be current.
    ~GLES2VBO() override;

    void UpdateVertexData(const VertexBufferData& data) override;
    void UpdateIndexData(const IndexBufferData& data) override;
    void Draw(const VertexChannelMap& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
        uint32_t unused, uint32_t vertexCount) override;
    void DrawCustomIndexed(const VertexChannelMap& channels, const uint16_t* indices, uint32_t indexCount, int topology,
        uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t vertexCount) override;

    // Marks the buffers lost, then uploads again what the CPU copies hold. A
    // buffer whose vertex copy was dropped stays reported as lost, so its
    // owner uploads it.
    void Recreate() override;
    // Forgets every GL name without deleting it (the context is gone).
    void MarkBuffersLost() override;

    bool MapVertexStream(VertexStreamData& out, unsigned stream) override;
    void UnmapVertexStream(unsigned stream) override;

    bool IsVertexBufferLost() const override { return m_VertexBuffers[m_CurrentBuffer] == 0 && m_VerticesInBuffer; }
    bool IsIndexBufferLost() const override { return m_IndexBuffer == 0 && m_IndicesInBuffer; }
    bool IsUsingSourceVertices() const override { return m_VertexBuffers[0] == 0; }
    bool IsUsingSourceIndices() const override { return m_IndexBuffer == 0; }
    int GetMemorySize() const override { return 0; }

    // Unregisters and deletes every GL buffer and unbinds both targets.
    void ReleaseBuffers();

    // For checks: where the data lives and how.
    bool AreVerticesInBuffer() const { return m_VerticesInBuffer; }
    bool AreIndicesInBuffer() const { return m_IndicesInBuffer; }
    unsigned GetVertexBufferName(int ring) const { return m_VertexBuffers[ring]; }
    int GetCurrentRingIndex() const { return m_CurrentBuffer; }
    unsigned GetIndexBufferName() const { return m_IndexBuffer; }
    unsigned GetVertexUsage() const { return m_VertexUsage; }
    unsigned GetIndexUsage() const { return m_IndexUsage; }
    int GetIndexCount() const { return int(m_Indices.size()); }

private:
    bool IsDynamic() const { return HasStreamWithMode(kStreamModeDynamic); }
    // Mapping and unmapping when the vertices are in GL buffers.
    bool MapBufferStream(VertexStreamData& out, unsigned stream);
    void UnmapBufferStream();
    void UploadVertices(bool respecify);
    void UploadIndices();
    void DeleteVertexBuffer(int ring);
    void DeleteIndexBuffer();
    // Drops every GL name and its memory record without deleting the buffer.
    void ForgetBufferNames();
    // Channel pointers into the CPU copy or offsets into the GL buffer; the
    // mask of the program's channels that the buffer lacks or cannot draw.
    void FillChannelPointers(const VertexChannelMap& channels, struct VertexChannelPointers& out, uint32_t& missing) const;
    // Binds, sets up the arrays and issues the draw; `indices` is a client
    // pointer when `indexBuffer` is 0, else an offset into it.
    [[gnu::always_inline]] inline void DrawInternal(const VertexChannelMap& channels, unsigned indexBuffer,
        const void* indices, uint32_t indexCount, int topology, uint32_t primitiveIndexCount, uint32_t vertexCount);
    // The same through `hooks`: the process's default hooks (final, called
    // without dispatch) or installed ones.
    void DrawWithInstalledHooks(const VertexChannelMap& channels, unsigned indexBuffer, const void* indices,
        uint32_t indexCount, int topology, uint32_t primitiveIndexCount, uint32_t vertexCount);
    template <class Hooks>
    void DrawWith(Hooks& hooks, const VertexChannelMap& channels, unsigned indexBuffer, const void* indices,
        uint32_t indexCount, int topology, uint32_t primitiveIndexCount, uint32_t vertexCount);
    // Whether the vertices can be drawn now (uploaded and not lost).
    bool CanDrawVertices() const
    {
        return m_HasVertexData && (m_VerticesInBuffer ? m_VertexBuffers[m_CurrentBuffer] != 0 : m_Data != nullptr);
    }
    // With vertices in client memory: false (logged) when an index reaches
    // the vertex count. Buffer-held vertices are bounds-checked by GL.
    bool ClientIndicesFit(const uint16_t* indices, uint32_t count) const;
    // The same for `count` of the stored indices from `first`; a range found
    // to fit is remembered until the indices or the vertex count change.
    bool StoredIndicesFit(uint32_t first, uint32_t count)
    {
        if (m_VerticesInBuffer || (m_FitVertexCount == m_VertexCount && m_FitRange == FitRange(first, count)))
            return true;
        return CheckStoredIndices(first, count);
    }
    bool CheckStoredIndices(uint32_t first, uint32_t count);
    // A range as one number, compared at once.
    static uint64_t FitRange(uint32_t first, uint32_t count) { return uint64_t(first) | uint64_t(count) << 32; }

    ChannelInfo m_ChannelsCopy[kShaderChannelCount];
    std::vector<uint16_t> m_Indices;
    // Triangle indices of a quad draw from client memory, kept between draws
    // so that such a draw allocates only when it needs more than any before.
    std::vector<uint16_t> m_QuadTriangleIndices;
    // The stored index range last found within m_FitVertexCount vertices;
    // m_FitVertexCount is -1 while none is.
    uint64_t m_FitRange = 0;
    int m_FitVertexCount = -1;
    // The attribute arrays of the last draw, for its channel map over this
    // layout (m_LayoutGeneration moves when the layout does) and placement;
    // m_PlanLayout is 0 while there is none.
    VertexChannelMap m_PlanChannels;
    VertexAttributePlanGLES20 m_Plan;
    uint32_t m_PlanLayout = 0;
    bool m_PlanVerticesInBuffer = false;
    uint32_t m_LayoutGeneration = 1;
    unsigned m_VertexBuffers[kDynamicRingSize] = {0, 0, 0};
    int m_CurrentBuffer = 0;
    // Storage size of every vertex buffer of the ring.
    size_t m_VertexBufferSize = 0;
    unsigned m_IndexBuffer = 0;
    size_t m_IndexBufferSize = 0;
    unsigned m_VertexUsage;
    unsigned m_IndexUsage;
    bool m_VerticesInBuffer = false;
    bool m_IndicesInBuffer = false;
    bool m_WholeBufferMapped = false;
    bool m_HasVertexData = false;
};

// Makes an ES 2.0 vertex buffer registered with `device`; destroy it with
// delete (the destructor unlinks it).
GLES2VBO* CreateGLES2VBO(GfxDeviceBase& device);
