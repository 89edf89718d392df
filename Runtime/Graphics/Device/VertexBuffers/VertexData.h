// The records every device's vertex buffers share: vertex channel formats,
// vertex streams, the input records of an upload (vertex data, index data),
// the description a mapped stream hands out, primitive topologies, the
// default channel layout used when a layout is built from a channel mask
// alone, and quad expansion. The channels and the channel-to-input map of a
// program are in VertexChannelMap.h.
// No GL here: the GL types of the formats live with the GL code.
#pragma once

#include "Runtime/Graphics/Device/VertexChannelMap.h"

#include <cstddef>
#include <cstdint>

enum
{
    kMaxVertexStreams = 4,
    kAllChannelsMask = (1 << kShaderChannelCount) - 1,
};

// Channel formats; a channel of another format cannot be drawn.
enum VertexChannelFormat
{
    kChannelFormatFloat = 0,
    kChannelFormatFloat16 = 1,
    // Four unsigned bytes, always passed to GL as four components.
    kChannelFormatColor = 2,
    kChannelFormatByte = 3,
    kChannelFormatCount = 4,
};

// How often a stream is rewritten.
enum VertexStreamMode
{
    // The CPU copy may be dropped once the data is in GL.
    kStreamModeNoAccess = 0,
    // The CPU copy is kept.
    kStreamModeWritePersist = 1,
    // Rewritten often (every frame or so).
    kStreamModeDynamic = 2,
};

// Primitive topologies of a vertex buffer draw.
enum GfxPrimitiveType
{
    kPrimitiveTriangles = 0,
    kPrimitiveTriangleStripDeprecated = 1,
    kPrimitiveQuads = 2,
    kPrimitiveLines = 3,
    kPrimitiveLineStrip = 4,
    kPrimitivePoints = 5,
    kPrimitiveTypeCount = 6,
};

// One channel of a vertex layout; dimension 0 means the channel is absent.
struct ChannelInfo
{
    uint8_t stream = 0;
    // Byte offset within the stream's vertex.
    uint8_t offset = 0;
    uint8_t format = 0;
    uint8_t dimension = 0;

    bool IsValid() const { return dimension != 0; }
};

// One vertex stream: the channels it stores, where it starts in the vertex
// data and the bytes of one vertex.
struct StreamInfo
{
    uint32_t channelMask = 0;
    uint32_t offset = 0;
    uint8_t stride = 0;
};

// What an upload of vertex data receives. `buffer` may be null: the storage
// is made without contents. `bufferSize` is the byte size of `buffer`.
struct VertexBufferData
{
    ChannelInfo channels[kShaderChannelCount];
    StreamInfo streams[kMaxVertexStreams];
    const uint8_t* buffer = nullptr;
    size_t bufferSize = 0;
    int vertexCount = 0;
};

// What an upload of 16-bit indices receives; `indices` may be null.
struct IndexBufferData
{
    const uint16_t* indices = nullptr;
    int count = 0;
    // Bit 1 << topology for every topology the indices are drawn with.
    uint32_t primitiveTypeMask = 0;
};

// A stream handed out for CPU writes: its first vertex, its channels, its
// stride and the vertex count.
struct VertexStreamData
{
    uint8_t* buffer = nullptr;
    uint32_t channelMask = 0;
    int stride = 0;
    int vertexCount = 0;
};

// The default layout of a channel: the one dynamic geometry and layouts built
// from a channel mask use. Byte sizes 12, 12, 4, 8, 8, 16; colour is one
// packed four-byte component of format kChannelFormatColor. Channels outside
// 0-5 answer 0.
int GetDefaultChannelByteSize(int channel);
int GetDefaultChannelDimension(int channel);
int GetDefaultChannelFormat(int channel);
// The stride of the default layout of the channels in `mask`.
int GetDefaultStride(uint32_t mask);

// Writes each quad (a, b, c, d) of `quadIndices` as the triangles (a, b, c)
// and (a, c, d) into `dst`, for min(dstBytes / 12, quadCount) quads; nothing
// for fewer than one. Answers the number of quads written.
int QuadsToTriangles(uint16_t* dst, size_t dstBytes, const uint16_t* quadIndices, int quadCount);

// The primitives `indexCount` indices make in `topology`: n/3, n-2, n/4*2,
// n/2, n-1, n; never negative; 0 for a topology outside 0-5.
inline int GetPrimitiveCount(int indexCount, int topology)
{
    // Most draws are triangle lists.
    if (topology == kPrimitiveTriangles) [[likely]]
        return indexCount < 0 ? 0 : int(unsigned(indexCount) / 3u);
    int count = 0;
    switch (topology)
    {
        case kPrimitiveTriangles: count = indexCount / 3; break;
        case kPrimitiveTriangleStripDeprecated: count = indexCount - 2; break;
        case kPrimitiveQuads: count = indexCount / 4 * 2; break;
        case kPrimitiveLines: count = indexCount / 2; break;
        case kPrimitiveLineStrip: count = indexCount - 1; break;
        case kPrimitivePoints: count = indexCount; break;
        default: count = 0; break;
    }
    return count < 0 ? 0 : count;
}
