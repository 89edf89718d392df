// The CPU copy of a vertex buffer's streams.
#include "Runtime/Graphics/Device/VertexBuffers/BufferedVBO.h"

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstring>

BufferedVBO::BufferedVBO() = default;

BufferedVBO::~BufferedVBO()
{
    ReleaseCpuCopy();
}

void BufferedVBO::ReleaseCpuCopy()
{
    // Clearing both fields makes a second call harmless and forces the next CopyVertexData to
    // allocate.
    if (m_Data != nullptr)
        FreeWithLabel(m_Data, kMemVertexData);
    m_Data = nullptr;
    m_AllocatedSize = 0;
}

// Works in two passes: the first packs the selected streams into a new layout, the second copies
// their bytes once the block is large enough.
void BufferedVBO::CopyVertexData(const VertexBufferData& data, unsigned selectedModes)
{
    std::memcpy(m_Channels, data.channels, sizeof(m_Channels));
    size_t size = 0;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        const StreamInfo& source = data.streams[s];
        if ((selectedModes & (1u << m_StreamModes[s])) != 0 && source.channelMask != 0)
        {
            m_CopyStreams[s] = source;
            m_CopyStreams[s].offset = uint32_t(size);
            // Rounds each stream's end up to 16 bytes so the next one starts aligned: 5 vertices
            // of stride 12 take 60 bytes, so the next offset is 64.
            size = (size + size_t(source.stride) * size_t(data.vertexCount) + 15) & ~size_t(15);
        }
        else
        {
            m_CopyStreams[s] = StreamInfo();
        }
    }
    // The block keeps 16 spare bytes; it is replaced only when the size
    // changes, so refilling with the same layout reuses it.
    if (size + 16 != m_AllocatedSize || m_Data == nullptr)
    {
        // The old contents are not carried over, and pointers obtained earlier from
        // GetChannelPointer become invalid.
        ReleaseCpuCopy();
        m_Data = static_cast<uint8_t*>(AllocateWithLabel(size + 16, 32, kMemVertexData, kAllocateOptionNone, __FILE__, __LINE__));
        m_AllocatedSize = m_Data != nullptr ? size + 16 : 0;
    }
    m_DataSize = m_Data != nullptr ? size : 0;
    m_VertexCount = data.vertexCount;
    // With a null source buffer the layout and block are still set up, but no vertex bytes are
    // written.
    if (data.buffer == nullptr || m_Data == nullptr)
        return;
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        if (m_CopyStreams[s].channelMask == 0)
            continue;
        // Source and destination offsets differ when an earlier stream was left out or the source
        // is packed differently.
        std::memcpy(m_Data + m_CopyStreams[s].offset, data.buffer + data.streams[s].offset,
            size_t(data.streams[s].stride) * size_t(data.vertexCount));
    }
}

bool BufferedVBO::MapVertexStream(VertexStreamData& out, unsigned stream)
{
    return MapCopyStream(out, stream);
}

void BufferedVBO::UnmapVertexStream(unsigned stream)
{
    if (stream < kMaxVertexStreams)
        m_StreamMapped[stream] = false;
}

uint8_t* BufferedVBO::GetChannelPointer(int channel, int& stride) const
{
    // The index is not range checked; IsValid must be tested before info.stream is used as an
    // index.
    const ChannelInfo& info = m_Channels[channel];
    if (!info.IsValid() || m_Data == nullptr || m_CopyStreams[info.stream].channelMask == 0)
    {
        stride = 0;
        return nullptr;
    }
    const StreamInfo& stream = m_CopyStreams[info.stream];
    stride = stream.stride;
    return m_Data + stream.offset + info.offset;
}

void BufferedVBO::GetChannelPointers(void* pointers[kShaderChannelCount], int strides[kShaderChannelCount]) const
{
    for (int c = 0; c < kShaderChannelCount; ++c)
        pointers[c] = GetChannelPointer(c, strides[c]);
}

// Gives positions relative to the block start, so it needs no allocated block. Offset 0 can also
// belong to a present channel, so it alone does not mean absent.
void BufferedVBO::GetChannelOffsets(uintptr_t offsets[kShaderChannelCount], int strides[kShaderChannelCount]) const
{
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        const ChannelInfo& info = m_Channels[c];
        if (!info.IsValid() || m_CopyStreams[info.stream].channelMask == 0)
        {
            offsets[c] = 0;
            strides[c] = 0;
            continue;
        }
        const StreamInfo& stream = m_CopyStreams[info.stream];
        offsets[c] = uintptr_t(stream.offset) + info.offset;
        strides[c] = stream.stride;
    }
}
