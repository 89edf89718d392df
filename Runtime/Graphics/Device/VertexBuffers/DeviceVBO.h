// The interface of a device's vertex buffer: the vertex and index data of one
// mesh in GPU buffers (or client memory), drawn by index ranges with a
// topology. The device base's registry node (VBO) carries the context-loss
// operations; this adds uploads, draws, stream mapping and the per-stream
// modes the owner sets. Owners call, in order: the stream modes and the
// dynamic-indices flag, UpdateVertexData, UpdateIndexData, then any number of
// draws; CPU writes go between MapVertexStream and UnmapVertexStream, which
// must come before the next draw.
#pragma once

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

class DeviceVBO : public VBO
{
public:
    DeviceVBO();
    // Unlinks the buffer from the device it was registered with.
    ~DeviceVBO() override;
    DeviceVBO(const DeviceVBO&) = delete;
    DeviceVBO& operator=(const DeviceVBO&) = delete;

    // Links the buffer into `device`'s list of live buffers (once). The
    // buffer must be destroyed before the device.
    void RegisterWith(GfxDeviceBase& device);
    GfxDeviceBase* GetRegisteredDevice() const { return m_Device; }

    // Refused, with a logged error and no change, when the description does
    // not fit its bytes (see ValidateVertexBufferData).
    virtual void UpdateVertexData(const VertexBufferData& data) = 0;
    virtual void UpdateIndexData(const IndexBufferData& data) = 0;
    // Draws `indexCount` indices starting `firstIndexByte` bytes into the
    // index data. `vertexCount` goes to the statistics.
    virtual void Draw(const ChannelAssigns& channels, uint32_t firstIndexByte, uint32_t indexCount, int topology,
        uint32_t unused, uint32_t vertexCount) = 0;
    // Draws `indexCount` indices of the caller's, which stay valid for the call.
    virtual void DrawCustomIndexed(const ChannelAssigns& channels, const uint16_t* indices, uint32_t indexCount,
        int topology, uint32_t vertexRangeBegin, uint32_t vertexRangeEnd, uint32_t vertexCount) = 0;

    // Hands out stream `stream` for CPU writes; false (nothing to write) when
    // that is impossible.
    virtual bool MapVertexStream(VertexStreamData& out, unsigned stream) = 0;
    virtual void UnmapVertexStream(unsigned stream) = 0;
    virtual bool IsVertexStreamMapped(unsigned stream) const { return stream < kMaxVertexStreams && m_StreamMapped[stream]; }

    // True after a context loss until the owner uploads again.
    virtual bool IsVertexBufferLost() const = 0;
    virtual bool IsIndexBufferLost() const { return false; }
    virtual bool IsUsingSourceVertices() const { return false; }
    virtual bool IsUsingSourceIndices() const { return false; }
    virtual void UnloadSourceVertices() {}

    // Mode of stream 0-3 (VertexStreamMode); others are ignored.
    virtual void SetVertexStreamMode(unsigned stream, int mode);
    virtual void SetIndicesDynamic(bool dynamic) { m_IndicesDynamic = dynamic; }
    bool AreIndicesDynamic() const { return m_IndicesDynamic; }
    int GetVertexStreamMode(unsigned stream) const { return stream < kMaxVertexStreams ? m_StreamModes[stream] : 0; }

    virtual int GetMemorySize() const = 0;

    // True when a stream with channels has that mode.
    bool HasStreamWithMode(int mode) const;
    const StreamInfo& GetStream(unsigned stream) const { return m_Streams[stream]; }

protected:
    StreamInfo m_Streams[kMaxVertexStreams];
    uint8_t m_StreamModes[kMaxVertexStreams] = {};
    bool m_StreamMapped[kMaxVertexStreams] = {};
    bool m_IndicesDynamic = false;

private:
    GfxDeviceBase* m_Device = nullptr;
};

// Whether `data` describes bytes it holds: vertex count 0-65536 (indices are
// 16-bit), strides of at least one byte for streams with channels, channels
// of streams 0-3 that are stored in that stream and lie within its stride,
// and every stream's vertices within the buffer when a buffer is given. On
// failure `error` names the first problem.
bool ValidateVertexBufferData(const VertexBufferData& data, const char** error);
