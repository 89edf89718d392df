// GL buffer objects of the ES 3.0 device: each one wrapped with its binding
// kind, size and the frames it was allocated, updated and drawn from, and
// one process-wide pool that recycles them by size. A buffer the GPU may
// still read (drawn in the last two frames) stays out of circulation until
// then; free buffers unused for long are deleted, large ones sooner. Main
// thread only, inside the ES 3.0 context.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>

class DataBufferPoolGLES30;

enum DataBufferKind
{
    kDataBufferVertexStatic = 0,
    kDataBufferVertexDynamic = 1,
    kDataBufferTransformFeedback = 2,
    kDataBufferIndexStatic = 3,
    kDataBufferIndexDynamic = 4,
    kDataBufferUniformStatic = 5,
    kDataBufferUniformDynamic = 6,
    kDataBufferKindCount = 7,
};

class DataBufferGLES30
{
public:
    // Makes the GL name; storage comes with the first Allocate, Update,
    // EnsureSize or Map.
    DataBufferGLES30(DataBufferPoolGLES30& pool, size_t size, int kind);
    // Deletes the GL buffer (a name of 0 is left alone).
    ~DataBufferGLES30();
    DataBufferGLES30(const DataBufferGLES30&) = delete;
    DataBufferGLES30& operator=(const DataBufferGLES30&) = delete;

    // glBufferData of `size` bytes (data may be null); records the GPU
    // memory under the buffer's key.
    void Allocate(size_t size, const void* data);
    void EnsureSize(size_t size);
    // Writes [offset, offset + length); a whole-buffer write to an
    // unallocated buffer is one glBufferData. A range past the size is
    // refused (logged).
    void Update(size_t offset, size_t length, const void* data);
    // glMapBufferRange; null (logged) for a range past the size.
    void* Map(size_t offset, size_t length, GLbitfield access);
    void FlushRange(size_t offset, size_t length);
    void Unmap();
    // After a draw read the buffer.
    void MarkUsed();
    // After the GPU wrote it (transform feedback).
    void MarkUpdated();
    // The context is gone: forget the name without a GL call.
    void ForgetName();

    GLuint GetName() const { return m_Name; }
    size_t GetSize() const { return m_Size; }
    int GetKind() const { return m_Kind; }
    GLenum GetTarget() const { return m_Target; }
    GLenum GetUsage() const { return m_Usage; }
    bool IsAllocated() const { return m_Allocated; }
    uint32_t GetLastUseFrame() const { return m_UsedFrame; }
    uint32_t GetUpdateFrame() const { return m_UpdatedFrame; }

private:
    uint32_t Now() const;

    DataBufferPoolGLES30& m_Pool;
    GLuint m_Name = 0;
    size_t m_Size = 0;
    int m_Kind = 0;
    GLenum m_Target = GL_ARRAY_BUFFER;
    GLenum m_Usage = GL_STATIC_DRAW;
    uint32_t m_AllocatedFrame = 0;
    uint32_t m_UpdatedFrame = 0;
    uint32_t m_UsedFrame = 0;
    bool m_Allocated = false;
};

// A buffer of at least `size` bytes of `kind`: a free one when one fits and
// is less than twice the size, else a new one. The caller gives it back
// with ReleaseDataBuffer.
DataBufferGLES30* AcquireDataBuffer(size_t size, int kind);
void ReleaseDataBuffer(DataBufferGLES30* buffer);
// Once per frame (the ES 3.0 device's EndFrame).
void TickDataBufferPool();
// After a context loss: every pooled buffer is freed without GL calls.
// With `deleteNames` (the device going away, its context still current)
// their GL buffers are deleted too, so no later device reuses a name from a
// context that is gone.
void ReleaseAllDataBuffers(bool deleteNames = false);

struct DataBufferPoolStats
{
    uint32_t frame = 0;
    size_t pending = 0;
    size_t free = 0;
};
DataBufferPoolStats GetDataBufferPoolStats();
