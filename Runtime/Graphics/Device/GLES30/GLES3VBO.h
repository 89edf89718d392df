// The vertex buffer of the ES 3.0 device: every stream in a pooled GL buffer
// (rotating through three when rewritten while the GPU may still read it),
// CPU copies of the streams and the indices for rebuilding after a context
// loss and for quad expansion (stream writes go to the copy and are uploaded
// on unmap, so the copy is always current), and a cache of eight vertex array objects per
// attribute layout. A cached vertex array is keyed by the GL names of the
// buffers it reads, so a buffer swapped in under a stream (the rotation, or
// a skinning output buffer) never meets a vertex array made for another.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <functional>
#include <vector>

class DataBufferGLES30;
class GfxDeviceBase;

// One attribute location's source.
struct VertexAttributeSourceGLES30
{
    uint8_t format = 0;
    uint8_t components = 0;
    // Into the buffer, or an address in client memory when buffer is 0.
    uintptr_t offset = 0;
    uint16_t stride = 0;
    GLuint buffer = 0;
};

struct VertexLayoutGLES30
{
    enum
    {
        kLocationCount = 11,
    };
    VertexAttributeSourceGLES30 attributes[kLocationCount];
    uint32_t mask = 0;
};

// Binds the layout's attribute arrays to the default vertex array: only the
// arrays whose enabled state changes are touched, and each buffer is bound
// once per run of locations reading it.
void ApplyVertexLayoutGLES30(const VertexLayoutGLES30& layout);
// The layout of a draw: each location whose shader input `channels` maps to
// a channel takes the source `source` gives for it (false: none), and the
// texture units generating coordinates read positions or normals.
using VertexChannelSourceGLES30 = std::function<bool(int channel, VertexAttributeSourceGLES30& out)>;
void BuildVertexLayoutGLES30(const VertexChannelMap& channels, const VertexChannelSourceGLES30& source,
    VertexLayoutGLES30& layout);
// Disables every attribute array the device may have enabled.
void ResetVertexAttributesGLES30();
// The ES 3.0 GL type of a channel format; 0 for an unknown format.
GLenum GetVertexFormatGLTypeGLES30(int format);

class GLES3VBO : public VBO
{
public:
    GLES3VBO() = default;
    ~GLES3VBO() override;

    void UpdateVertexData(const VertexBufferData& data) override;
    void UpdateIndexData(const IndexBufferData& data) override;
    void Draw(const VertexChannelMap& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
        uint32_t unused, uint32_t vertexCount) override;
    void DrawCustomIndexed(const VertexChannelMap& channels, const uint16_t* indices, uint32_t indexCount, int topology,
        uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t vertexCount) override;
    bool MapVertexStream(VertexStreamData& out, unsigned stream) override;
    void UnmapVertexStream(unsigned stream) override;
    // Every buffer is built again from the CPU copies; the old names went
    // with the lost context.
    void Recreate() override;
    bool IsUsingSourceIndices() const override { return true; }
    int GetMemorySize() const override;
    // Gives the buffers back to the pool and deletes the vertex arrays.
    void ReleaseBuffers();

    // The GL buffer stream `stream` is read from now (0 when none).
    GLuint GetCurrentStreamBuffer(unsigned stream) const;
    // Stream 0's buffer for transform-feedback skinning to write into: one
    // of the pool's transform-feedback kind (replacing a buffer of another
    // kind), the next of the stream's three when the GPU may still read the
    // current one. Recorded as updated now; 0 without vertices.
    GLuint GetTransformFeedbackBuffer();
    int GetVertexCount() const { return m_VertexCount; }
    int GetCachedVertexArrayCount() const;

private:
    struct Stream
    {
        uint32_t channelMask = 0;
        uint32_t stride = 0;
        int current = 0;
        DataBufferGLES30* buffers[3] = {nullptr, nullptr, nullptr};
        std::vector<uint8_t> copy;

        DataBufferGLES30* Current() const { return buffers[current]; }
    };
    struct VertexArrayEntry
    {
        GLuint names[kMaxVertexStreams] = {};
        VertexChannelMap channels;
        GLuint vertexArray = 0;
    };

    void ReleaseStreams(bool forget);
    void ClearVertexArrays(bool forget);
    void BuildLayout(const VertexChannelMap& channels, VertexLayoutGLES30& layout) const;
    GLuint FindVertexArray(const VertexChannelMap& channels);
    void DrawInternal(const VertexChannelMap& channels, DataBufferGLES30* indexBuffer, uintptr_t indexOffset,
        uint32_t indexCount, int topology, uint32_t primitiveCount, uint32_t vertexCount);
    int StreamKind(unsigned stream) const;

    Stream m_StreamData[kMaxVertexStreams];
    ChannelInfo m_Channels[kShaderChannelCount];
    int m_VertexCount = 0;
    std::vector<uint16_t> m_Indices;
    // Triangle indices of a quad draw, kept between draws so that such a
    // draw allocates only when it needs more than any before.
    std::vector<uint16_t> m_QuadTriangleIndices;
    DataBufferGLES30* m_IndexBuffer = nullptr;
    VertexArrayEntry m_VertexArrays[8];
    int m_NextVertexArray = 0;
};

// A new buffer registered with `device`.
GLES3VBO* CreateGLES3VBO(GfxDeviceBase& device);
