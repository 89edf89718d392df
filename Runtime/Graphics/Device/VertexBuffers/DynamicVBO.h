// The device's buffer for geometry rebuilt every frame (batches, immediate
// mode, GUI, particles, text): a caller takes a chunk with room for at most N
// vertices of a channel set (default layout, interleaved in channel order)
// and M 16-bit indices, writes it, releases it with the counts written and
// draws it once. Each device implements it; this is the shared base.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

// Chunk topologies (the dynamic buffer's own numbering).
enum DynamicVBOPrimitive
{
    kDynamicPrimitiveTriangles = 0,
    kDynamicPrimitiveTriangleStrip = 1,
    kDynamicPrimitiveQuads = 2,
    kDynamicPrimitiveIndexedTriangleStrip = 3,
    kDynamicPrimitiveLines = 4,
    kDynamicPrimitivePoints = 5,
    kDynamicPrimitiveTrianglesAlt = 6,
};

class DynamicVBO
{
public:
    DynamicVBO() = default;
    virtual ~DynamicVBO() = default;
    DynamicVBO(const DynamicVBO&) = delete;
    DynamicVBO& operator=(const DynamicVBO&) = delete;

    // Space for a chunk; the pointers stay valid until ReleaseChunk. False
    // when no space can be had: the caller then draws nothing.
    virtual bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int topology,
        void** outVertices, void** outIndices) = 0;
    // Ends the chunk with the counts actually written (at most the maxima).
    virtual void ReleaseChunk(uint32_t vertexCount, uint32_t indexCount) = 0;
    virtual void DrawChunk(const VertexChannelMap& channels) = 0;
    // After a context loss.
    virtual void Recreate() {}

    bool IsChunkLent() const { return m_LendsChunk; }

protected:
    uint32_t m_ChunkChannels = 0;
    uint32_t m_ChunkStride = 0;
    uint32_t m_ChunkVertices = 0;
    uint32_t m_ChunkIndices = 0;
    bool m_LendsChunk = false;
};
