// The interface of a device's vertex buffer: the vertex and index data of one
// mesh in GPU buffers (or client memory), drawn by index ranges with a
// topology. Every live buffer is an element of its device's list, through
// which a context loss reaches it (Recreate, MarkBuffersLost). Owners call,
// in order: the stream modes and the dynamic-indices flag, UpdateVertexData,
// UpdateIndexData, then any number of draws; CPU writes go between
// MapVertexStream and UnmapVertexStream, which must come before the next
// draw. The base bodies are those of a buffer that holds nothing.
#pragma once

#include "Runtime/Graphics/Device/VertexBuffers/VertexData.h"

class GfxDeviceBase;

// The links of an intrusive circular list; an element not in a list has
// null links.
class ListElement
{
public:
    ListElement() = default;
    ListElement(const ListElement&) = delete;
    ListElement& operator=(const ListElement&) = delete;
    bool IsInList() const { return m_ListNext != nullptr; }

private:
    friend class GfxDeviceBase;
    ListElement* m_ListPrev = nullptr;
    ListElement* m_ListNext = nullptr;
};

class VBO : public ListElement
{
public:
    VBO();
    // Unlinks the buffer from the device it is registered with.
    virtual ~VBO();

    // Links the buffer into `device`'s list of live buffers (once); the
    // same as device.RegisterVBO(this).
    void RegisterWith(GfxDeviceBase& device);
    GfxDeviceBase* GetRegisteredDevice() const { return m_Device; }

    // After the context was recreated: build the GL objects again.
    virtual void Recreate() {}
    // The context is gone: forget the GL objects without deleting them.
    virtual void MarkBuffersLost() {}

    // Refused, with a logged error and no change, when the description does
    // not fit its bytes (see ValidateVertexBufferData).
    virtual void UpdateVertexData(const VertexBufferData& /*data*/) {}
    virtual void UpdateIndexData(const IndexBufferData& /*data*/) {}
    // Draws `indexCount` indices starting `firstIndexByte` bytes into the
    // index data. `vertexCount` goes to the statistics.
    virtual void Draw(const VertexChannelMap& /*channels*/, uint32_t /*firstIndexByte*/, uint32_t /*indexCount*/,
        int /*topology*/, uint32_t /*unused*/, uint32_t /*vertexCount*/)
    {
    }
    // Draws `indexCount` indices of the caller's, which stay valid for the call.
    virtual void DrawCustomIndexed(const VertexChannelMap& /*channels*/, const uint16_t* /*indices*/,
        uint32_t /*indexCount*/, int /*topology*/, uint32_t /*vertexRangeBegin*/, uint32_t /*vertexRangeEnd*/,
        uint32_t /*vertexCount*/)
    {
    }

    // Hands out stream `stream` for CPU writes; false (nothing to write) when
    // that is impossible.
    virtual bool MapVertexStream(VertexStreamData& /*out*/, unsigned /*stream*/) { return false; }
    virtual void UnmapVertexStream(unsigned /*stream*/) {}
    virtual bool IsVertexStreamMapped(unsigned stream) const { return stream < kMaxVertexStreams && m_StreamMapped[stream]; }

    // True after a context loss until the owner uploads again.
    virtual bool IsVertexBufferLost() const { return false; }
    virtual bool IsIndexBufferLost() const { return false; }
    virtual bool IsUsingSourceVertices() const { return false; }
    virtual bool IsUsingSourceIndices() const { return false; }
    virtual void UnloadSourceVertices() {}

    // Mode of stream 0-3 (VertexStreamMode); others are ignored.
    virtual void SetVertexStreamMode(unsigned stream, int mode);
    virtual void SetIndicesDynamic(bool dynamic) { m_IndicesDynamic = dynamic; }
    bool AreIndicesDynamic() const { return m_IndicesDynamic; }
    int GetVertexStreamMode(unsigned stream) const { return stream < kMaxVertexStreams ? m_StreamModes[stream] : 0; }
    // A per-buffer hint kept by the buffer: its owner rewrites the whole
    // vertex data often (the device may keep it in memory it can refill
    // cheaply).
    virtual void SetBufferHint(bool hint) { m_BufferHint = hint; }
    bool GetBufferHint() const { return m_BufferHint; }

    virtual int GetMemorySize() const { return 0; }

    // True when a stream with channels has that mode.
    bool HasStreamWithMode(int mode) const;
    const StreamInfo& GetStream(unsigned stream) const { return m_Streams[stream]; }

protected:
    StreamInfo m_Streams[kMaxVertexStreams];
    uint8_t m_StreamModes[kMaxVertexStreams] = {};
    bool m_StreamMapped[kMaxVertexStreams] = {};
    bool m_IndicesDynamic = false;
    bool m_BufferHint = false;

private:
    friend class GfxDeviceBase;
    // The device whose list holds the buffer; null when in none.
    GfxDeviceBase* m_Device = nullptr;
};

// Whether `data` describes bytes it holds: vertex count 0-65536 (indices are
// 16-bit), strides of at least one byte for streams with channels, channels
// of streams 0-3 that are stored in that stream and lie within its stride,
// and every stream's vertices within the buffer when a buffer is given. On
// failure `error` names the first problem.
bool ValidateVertexBufferData(const VertexBufferData& data, const char** error);
