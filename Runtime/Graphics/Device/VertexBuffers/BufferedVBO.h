// A vertex buffer that keeps one CPU copy of its vertex streams in a single
// block: each kept stream starts at a 16-byte boundary of the block. The
// OpenGL ES 2.0 buffer draws small dynamic data from it, rebuilds its GL
// buffers from it after a context loss and hands it out for CPU writes.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"

class BufferedVBO : public VBO
{
public:
    BufferedVBO();
    // Frees the copy.
    ~BufferedVBO() override;

    // Hands out the copy of `stream`: false, with the mapped mark left clear,
    // when the stream's mode is 0 (static) or there is no copy.
    bool MapVertexStream(VertexStreamData& out, unsigned stream) override;
    void UnmapVertexStream(unsigned stream) override;
    void UnloadSourceVertices() override { ReleaseCpuCopy(); }
    int GetMemorySize() const override { return int(m_AllocatedSize); }

    // Frees the copy; pointer and allocated size become null and 0.
    void ReleaseCpuCopy();
    size_t GetAllocatedSize() const { return m_AllocatedSize; }
    size_t GetDataSize() const { return m_DataSize; }
    int GetVertexCount() const { return m_VertexCount; }
    const uint8_t* GetCpuCopy() const { return m_Data; }
    const ChannelInfo& GetChannel(int channel) const { return m_Channels[channel]; }
    const StreamInfo& GetCopyStream(unsigned stream) const { return m_CopyStreams[stream]; }

    // Start of `channel` in the copy with its stream's stride; null and 0 for
    // an absent channel or when there is no copy.
    uint8_t* GetChannelPointer(int channel, int& stride) const;
    void GetChannelPointers(void* pointers[kShaderChannelCount], int strides[kShaderChannelCount]) const;
    // Byte offsets (stream offset + channel offset) of every channel, for a
    // GPU buffer holding the block's layout; 0 for absent channels.
    void GetChannelOffsets(uintptr_t offsets[kShaderChannelCount], int strides[kShaderChannelCount]) const;

protected:
    // Copies the channel descriptions and every stream whose mode is in
    // `selectedModes` (bit m = mode m) and that has channels into the block,
    // reallocating it only when its size changes. `data` must have passed
    // ValidateVertexBufferData. A null data pointer leaves the contents
    // undefined (storage only).
    void CopyVertexData(const VertexBufferData& data, unsigned selectedModes);
    // What MapVertexStream does, for subclasses that hand out the copy on
    // their own path without a further call.
    bool MapCopyStream(VertexStreamData& out, unsigned stream)
    {
        if (stream >= kMaxVertexStreams || m_StreamModes[stream] == kStreamModeNoAccess || m_Data == nullptr)
            return false;
        const StreamInfo& info = m_CopyStreams[stream];
        out.buffer = m_Data + info.offset;
        out.channelMask = info.channelMask;
        out.stride = info.stride;
        out.vertexCount = m_VertexCount;
        m_StreamMapped[stream] = true;
        return true;
    }

    ChannelInfo m_Channels[kShaderChannelCount];
    StreamInfo m_CopyStreams[kMaxVertexStreams];
    uint8_t* m_Data = nullptr;
    size_t m_DataSize = 0;
    int m_VertexCount = 0;
    size_t m_AllocatedSize = 0;
};
