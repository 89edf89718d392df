// The ES 3.0 device's dynamic vertex buffer: each chunk lives in short-lived
// buffers from the pool (mapped for writing when the chunk is large enough
// and GL maps ranges), or in client memory when small, and gives them back
// once drawn.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"

#include <cstdint>
#include <vector>

class DataBufferGLES30;

class DynamicGLES3VBO : public DynamicVBO
{
public:
    DynamicGLES3VBO() = default;
    // Gives the chunk's buffers back to the pool.
    ~DynamicGLES3VBO() override;

    // False for an unknown topology or counts beyond 16-bit indices.
    bool GetChunk(uint32_t channelMask, uint32_t maxVertices, uint32_t maxIndices, int topology, void** outVertices,
        void** outIndices) override;
    // Counts beyond the maxima are cut to them; a chunk with an index past
    // its vertices is dropped with an error.
    void ReleaseChunk(uint32_t vertexCount, uint32_t indexCount) override;
    // Draws once and then frees the chunk's buffers.
    void DrawChunk(const VertexChannelMap& channels) override;
    // After a context loss: the chunk is forgotten.
    void Recreate() override;

    // What the last released chunk was read from (tests and statistics).
    bool ChunkVerticesInBuffer() const { return m_VertexBuffer != nullptr; }
    bool ChunkIndicesInBuffer() const { return m_IndexBuffer != nullptr; }

private:
    void Reset();

    std::vector<uint8_t> m_ClientVertices;
    std::vector<uint16_t> m_ClientIndices;
    // The triangle indices of a quad chunk, kept between draws so that such
    // a draw allocates only when it needs more than any before.
    std::vector<uint16_t> m_QuadTable;
    DataBufferGLES30* m_VertexBuffer = nullptr;
    DataBufferGLES30* m_IndexBuffer = nullptr;
    bool m_VerticesMapped = false;
    int m_Topology = 0;
    uint32_t m_Channels = 0;
    uint32_t m_Stride = 0;
    uint32_t m_MaxVertices = 0;
    uint32_t m_MaxIndices = 0;
    uint32_t m_VertexCount = 0;
    uint32_t m_IndexCount = 0;
    DataBufferGLES30* m_QuadIndices = nullptr;
};
