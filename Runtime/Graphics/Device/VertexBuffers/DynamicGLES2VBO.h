// The OpenGL ES 2.0 dynamic vertex buffer: per-frame geometry goes either
// into client scratch blocks (on GPUs that draw small dynamic data best from
// client memory) or into rings of GL buffers refilled round-robin from client
// staging blocks, so a buffer is written again only after the whole ring was
// used. It also lends its rings to the vertex buffers' quad expansion and
// custom-index draws (LockDynamicBufferChunk / UnlockDynamicBufferChunk).
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One GL buffer target served round-robin from a staging block.
class BufferRingGLES20
{
public:
    // Makes `count` buffers of `size` bytes (rounded up to a multiple of 8)
    // for `target`, each given zeroed storage. Needs a current context.
    BufferRingGLES20(unsigned target, size_t size, int count);
    // Deletes the buffers; needs the context.
    ~BufferRingGLES20();
    BufferRingGLES20(const BufferRingGLES20&) = delete;
    BufferRingGLES20& operator=(const BufferRingGLES20&) = delete;

    // The staging block, at least `size` bytes, until Unlock.
    void* Lock(size_t size);
    // Uploads `size` bytes of staging (0: the locked size, never more than the
    // staging holds) into the next buffer, growing its storage when needed.
    void Unlock(size_t size);
    // After a context loss: new names with storage of the recorded sizes.
    void Recreate();

    unsigned GetTarget() const { return m_Target; }
    // Storage size of the buffer the next unlock fills.
    size_t GetNextSize() const { return m_Sizes[size_t(m_Next)]; }
    // The buffer filled last; 0 before the first unlock.
    unsigned GetLastFilled() const;
    size_t GetLockedSize() const { return m_LockedSize; }
    // What the open lock is writing.
    const void* GetStaging() const { return m_Staging; }
    int GetCount() const { return int(m_Names.size()); }

private:
    void MakeStorage(size_t index, size_t size);

    unsigned m_Target;
    std::vector<unsigned> m_Names;
    std::vector<size_t> m_Sizes;
    int m_Next = 0;
    int m_LastFilled = -1;
    uint8_t* m_Staging = nullptr;
    size_t m_StagingCapacity = 0;
    size_t m_LockedSize = 0;
};

class DynamicGLES2VBO : public DynamicVBO
{
public:
    enum
    {
        // Quads covered by the shared quad index buffer (vertices 0-65519).
        kMaxQuads = 16380,
    };

    // Reads the placement preferences of the capability record; needs a
    // current context when rings are made.
    DynamicGLES2VBO();
    ~DynamicGLES2VBO() override;

    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int topology,
        void** outVertices, void** outIndices) override;
    // Counts above the chunk's maxima are clamped to them.
    void ReleaseChunk(uint32_t vertexCount, uint32_t indexCount) override;
    void DrawChunk(const VertexChannelMap& channels) override;
    // New GL names for every ring; the quad index buffer is made again on
    // its next use.
    void Recreate() override;

    // Space for `size` bytes bound for `target`; see VBODeviceHooks.
    void* LockBufferChunk(unsigned target, size_t size, bool force);
    unsigned UnlockBufferChunk(bool force);

    // For checks.
    bool HasRings() const { return m_SmallVertices != nullptr; }
    bool HasScratch() const { return m_VertexScratch != nullptr; }
    const BufferRingGLES20* GetChunkVertexRing() const { return m_ChunkVertexRing; }
    const BufferRingGLES20* GetChunkIndexRing() const { return m_ChunkIndexRing; }
    const BufferRingGLES20* GetSmallVertexRing() const { return m_SmallVertices; }
    const BufferRingGLES20* GetLargeVertexRing() const { return m_LargeVertices; }
    const BufferRingGLES20* GetSmallIndexRing() const { return m_SmallIndices; }
    const BufferRingGLES20* GetLargeIndexRing() const { return m_LargeIndices; }
    uint32_t GetChunkChannels() const { return m_ChunkChannels; }
    uint32_t GetChunkStride() const { return m_ChunkStride; }
    unsigned GetQuadIndexBuffer() const { return m_QuadIndexBuffer; }

    // Chooses between a small and a large ring for a request of `size` bytes.
    static BufferRingGLES20* ChooseRing(BufferRingGLES20* small, BufferRingGLES20* large, size_t size);

private:
    void* GrowScratch(uint8_t*& block, size_t& capacity, size_t size);
    void MakeQuadIndexBuffer();

    uintptr_t m_ChannelOffsets[kShaderChannelCount] = {};
    int m_ChunkTopology = 0;
    uint32_t m_MaxVertices = 0;
    uint32_t m_MaxIndices = 0;
    BufferRingGLES20* m_SmallVertices = nullptr;
    BufferRingGLES20* m_LargeVertices = nullptr;
    BufferRingGLES20* m_ChunkVertexRing = nullptr;
    BufferRingGLES20* m_SmallIndices = nullptr;
    BufferRingGLES20* m_LargeIndices = nullptr;
    BufferRingGLES20* m_ChunkIndexRing = nullptr;
    // The ring of the open LockBufferChunk.
    BufferRingGLES20* m_LockedRing = nullptr;
    std::vector<uint16_t> m_QuadIndices;
    unsigned m_QuadIndexBuffer = 0;
    uint8_t* m_VertexScratch = nullptr;
    size_t m_VertexScratchCapacity = 0;
    uint8_t* m_IndexScratch = nullptr;
    size_t m_IndexScratchCapacity = 0;
};
