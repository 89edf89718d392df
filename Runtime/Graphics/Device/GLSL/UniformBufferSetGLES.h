// The constant buffers of the ES 3.0 device: one GL uniform buffer per
// distinct (name, size) that programs declare, with a CPU copy that value
// updates write into and that is uploaded whole, only when it changed, when
// the buffers are committed before a draw. Binding points are remembered so
// a buffer already bound at its point is not bound again.
#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class UniformBufferSetGLES
{
public:
    enum { kBindingPointCount = 16 };

    UniformBufferSetGLES();
    // Releases the buffers; needs the context current when any exist.
    ~UniformBufferSetGLES();
    UniformBufferSetGLES(const UniformBufferSetGLES&) = delete;
    UniformBufferSetGLES& operator=(const UniformBufferSetGLES&) = delete;

    // The key of the buffer for (nameID, size): the name ID's low 16 bits and
    // the size in the high 16 bits. A new key gets a zero-filled buffer (no
    // binding point, dirty); an existing one is returned as it is. Sizes
    // outside 1..65535 get no buffer and answer 0.
    uint32_t AddBuffer(int nameID, int size);
    // The index of the buffer for (nameID, size), or -1. A `bindIndex` of 0
    // or more (below kBindingPointCount) becomes the buffer's binding point.
    int FindBuffer(int nameID, int size, int bindIndex);
    // Writes `size` bytes of `data` at `offset` into buffer `index`; marks it
    // dirty when they differ. Writes outside the buffer are refused.
    void UpdateBuffer(int index, int offset, const void* data, int size);
    // Uploads dirty buffers and binds each buffer with a binding point there
    // unless it is bound there already.
    void CommitBuffers();
    // Every buffer loses its binding point (programs give them again).
    void ResetBindings();
    // Deletes every GL buffer and forgets every binding; the set is empty.
    void ReleaseBuffers();

    int GetBufferCount() const { return int(m_Buffers.size()); }
    GLuint GetGLBuffer(int index) const { return m_Buffers[size_t(index)].glBuffer; }
    bool IsDirty(int index) const { return m_Buffers[size_t(index)].dirty; }
    int GetBindIndex(int index) const { return m_Buffers[size_t(index)].bindIndex; }

private:
    struct Buffer
    {
        uint32_t key = 0;
        std::vector<uint8_t> data;
        GLuint glBuffer = 0;
        int16_t bindIndex = -1;
        bool dirty = true;
    };

    std::vector<Buffer> m_Buffers;
    // (name ID, size) to buffer index.
    std::map<uint64_t, int> m_Index;
    GLuint m_Bound[kBindingPointCount];
};
