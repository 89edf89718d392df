// Default channel layout, quad expansion and primitive counts shared by the
// vertex buffers of every device.
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

namespace VertexDataDetail
{
// Indexed by channel number, so the order must follow ShaderChannel. Colour counts as one
// component of 4 bytes, which is why its dimension is 1.
const int kDefaultByteSize[kShaderChannelCount] = {12, 12, 4, 8, 8, 16};
const int kDefaultDimension[kShaderChannelCount] = {3, 3, 1, 2, 2, 4};
const int kDefaultFormat[kShaderChannelCount] = {
    kChannelFormatFloat, kChannelFormatFloat, kChannelFormatColor,
    kChannelFormatFloat, kChannelFormatFloat, kChannelFormatFloat};

// Rejects kShaderChannelNone (-1) as well as large values before a table is indexed.
bool IsChannel(int channel) { return channel >= 0 && channel < kShaderChannelCount; }
} // namespace VertexDataDetail

int GetDefaultChannelByteSize(int channel)
{
    return VertexDataDetail::IsChannel(channel) ? VertexDataDetail::kDefaultByteSize[channel] : 0;
}

int GetDefaultChannelDimension(int channel)
{
    return VertexDataDetail::IsChannel(channel) ? VertexDataDetail::kDefaultDimension[channel] : 0;
}

int GetDefaultChannelFormat(int channel)
{
    return VertexDataDetail::IsChannel(channel) ? VertexDataDetail::kDefaultFormat[channel] : 0;
}

// Adds sizes in channel order. For channels 0, 2 and 3 (mask 13) that is 12 + 4 + 8 = 24; mask
// bits above channel 5 add nothing.
int GetDefaultStride(uint32_t mask)
{
    int stride = 0;
    for (int c = 0; c < kShaderChannelCount; ++c)
        if (mask & (1u << c))
            stride += VertexDataDetail::kDefaultByteSize[c];
    return stride;
}

int QuadsToTriangles(uint16_t* dst, size_t dstBytes, const uint16_t* quadIndices, int quadCount)
{
    // One quad becomes six 16-bit indices, 12 bytes. A remainder is dropped: 30 bytes hold 2
    // quads.
    size_t fit = dstBytes / 12;
    // A negative count must become 0 before the cast to size_t, which would turn it into a huge
    // value.
    int quads = quadCount < 0 ? 0 : (size_t(quadCount) < fit ? quadCount : int(fit));
    if (quads < 1 || dst == nullptr || quadIndices == nullptr)
        return 0;
    for (int q = 0; q < quads; ++q)
    {
        const uint16_t* s = quadIndices + q * 4;
        uint16_t* d = dst + q * 6;
        // Both triangles share the edge s[0]-s[2] and keep the quad's winding.
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
        d[3] = s[0];
        d[4] = s[2];
        d[5] = s[3];
    }
    return quads;
}

