// Registration, stream modes and checks every device's vertex buffer shares.
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"

#include "Runtime/Graphics/Device/GfxDeviceBase.h"

// Holds what vertex buffers share whatever their storage: membership in a device's list, a mode
// per stream, and a check that a vertex description fits its own bytes. Joining and leaving the
// list both go through the device. The check is a free function that reads only its argument, so
// it can run before an upload changes anything.
VBO::VBO() = default;

VBO::~VBO()
{
    if (m_Device != nullptr)
        m_Device->UnregisterVBO(this);
}

void VBO::RegisterWith(GfxDeviceBase& device)
{
    device.RegisterVBO(this);
}

void VBO::SetVertexStreamMode(unsigned stream, int mode)
{
    if (stream < kMaxVertexStreams)
        m_StreamModes[stream] = uint8_t(mode);
}

bool VBO::HasStreamWithMode(int mode) const
{
    // Modes start at 0, so without the channel test a search for mode 0 would match streams that
    // hold nothing.
    for (int s = 0; s < kMaxVertexStreams; ++s)
        if (m_StreamModes[s] == mode && m_Streams[s].channelMask != 0)
            return true;
    return false;
}

namespace VBODetail
{
// Bytes one channel occupies in a vertex; 0 for a format that cannot be drawn
// (the draw reports it).
int ChannelByteSize(const ChannelInfo& channel)
{
    switch (channel.format)
    {
        case kChannelFormatFloat: return 4 * channel.dimension;
        case kChannelFormatFloat16: return 2 * channel.dimension;
        case kChannelFormatColor: return 4;
        case kChannelFormatByte: return channel.dimension;
        default: return 0;
    }
}
} // namespace VBODetail

bool ValidateVertexBufferData(const VertexBufferData& data, const char** error)
{
    const char* problem = nullptr;
    if (data.vertexCount < 0 || data.vertexCount > 65536)
        problem = "Vertex count out of range for 16-bit indices";
    // Stops at the first problem, so a negative count never reaches the unsigned casts. The sum is
    // 64-bit to avoid wrapping: offset 0, stride 24 and 100 vertices need 2400 bytes.
    for (int s = 0; problem == nullptr && s < kMaxVertexStreams; ++s)
    {
        const StreamInfo& stream = data.streams[s];
        if (stream.channelMask == 0)
            continue;
        if ((stream.channelMask & ~uint32_t(kAllChannelsMask)) != 0)
            problem = "Vertex stream names a channel that does not exist";
        else if (stream.stride == 0)
            problem = "Vertex stream with channels has stride 0";
        else if (data.buffer != nullptr &&
                 (uint64_t(stream.offset) + uint64_t(stream.stride) * uint64_t(data.vertexCount) > data.bufferSize))
            problem = "Vertex stream extends beyond the vertex data";
    }
    for (int c = 0; problem == nullptr && c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& channel = data.channels[c];
        if (!channel.IsValid())
            continue;
        // The stream index is tested before it is used to index. Three floats at offset 12 end at
        // 24 and fit a stride of 24; at offset 16 they end at 28 and fail.
        if (channel.stream >= kMaxVertexStreams || (data.streams[channel.stream].channelMask & (1u << c)) == 0)
            problem = "Vertex channel is not stored in its stream";
        else if (channel.offset + VBODetail::ChannelByteSize(channel) > data.streams[channel.stream].stride)
            problem = "Vertex channel extends beyond its stream's stride";
    }
    if (error != nullptr)
        *error = problem;
    return problem == nullptr;
}
