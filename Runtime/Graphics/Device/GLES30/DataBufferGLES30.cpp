// ES 3.0 buffer wrappers and their recycling pool.
#include "Runtime/Graphics/Device/GLES30/DataBufferGLES30.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// Lends GL buffers out and takes them back, using one frame counter, a pending list and a
// size-ordered free map per kind. AcquireDataBuffer takes from a free map or creates a buffer;
// ReleaseDataBuffer files it as pending or free by the age of its last use; TickDataBufferPool
// advances the frame, moves pending buffers on and trims old ones. Buffers stamp their work from
// the same counter through Now, so ages are right only if the tick runs once per frame. A lent
// buffer is in neither container and belongs to its holder until released.
class DataBufferPoolGLES30
{
public:
    uint32_t frame = 0;
    std::vector<DataBufferGLES30*> pending;
    std::multimap<size_t, DataBufferGLES30*> free[kDataBufferKindCount];
};

namespace DataBufferGLES30Detail
{
DataBufferPoolGLES30& Pool()
{
    // Never deleted, so the containers stay valid during static destruction at exit.
    static DataBufferPoolGLES30* pool = new DataBufferPoolGLES30();
    return *pool;
}

struct KindInfo
{
    GLenum target;
    GLenum usage;
};

KindInfo InfoFor(int kind)
{
    static const KindInfo kKinds[kDataBufferKindCount] = {
        {GL_ARRAY_BUFFER, GL_STATIC_DRAW},
        {GL_ARRAY_BUFFER, GL_DYNAMIC_DRAW},
        {GL_TRANSFORM_FEEDBACK_BUFFER, GL_STREAM_COPY},
        {GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW},
        {GL_ELEMENT_ARRAY_BUFFER, GL_DYNAMIC_DRAW},
        {GL_UNIFORM_BUFFER, GL_STATIC_DRAW},
        {GL_UNIFORM_BUFFER, GL_DYNAMIC_DRAW},
    };
    // An out-of-range kind is logged but still gets a target. Such a buffer never enters the pool:
    // AcquireDataBuffer skips the free maps for it and ReleaseDataBuffer deletes it.
    if (kind >= 0 && kind < kDataBufferKindCount)
        return kKinds[kind];
    ErrorString("ERROR: Invalid DataBufferGLES30 binding: " + std::to_string(kind));
    ErrorString("ERROR: Invalid DataBufferGLES30 usage: " + std::to_string(kind));
    return {GL_COPY_WRITE_BUFFER, GL_DYNAMIC_DRAW};
}

// Array and element bindings go through the device's cache, which mirrors
// them; the other targets are not cached.
void Bind(GLenum target, GLuint name)
{
    if (target == GL_ARRAY_BUFFER)
        GetVBODeviceHooks().BindArrayBuffer(name);
    else if (target == GL_ELEMENT_ARRAY_BUFFER)
        GetVBODeviceHooks().BindElementArrayBuffer(name);
    else
        glBindBuffer(target, name);
}

bool RangeFits(size_t offset, size_t length, size_t size)
{
    // Testing offset first keeps size - offset from wrapping, and no sum is formed that could
    // overflow. Offset 96 with length 32 in 100 bytes compares 32 with 4 and fails.
    return offset <= size && length <= size - offset;
}
} // namespace DataBufferGLES30Detail

DataBufferGLES30::DataBufferGLES30(DataBufferPoolGLES30& pool, size_t size, int kind)
    : m_Pool(pool)
    , m_Size(size)
    , m_Kind(kind)
{
    const DataBufferGLES30Detail::KindInfo info = DataBufferGLES30Detail::InfoFor(kind);
    m_Target = info.target;
    m_Usage = info.usage;
    glGenBuffers(1, &m_Name);
}

DataBufferGLES30::~DataBufferGLES30()
{
    if (m_Name == 0)
        return;
    if (m_Allocated)
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_Name));
    // The hook runs before the delete because GL drops a deleted buffer's bindings and may hand
    // the same name out again.
    GetVBODeviceHooks().OnBufferDeleted(m_Name);
    glDeleteBuffers(1, &m_Name);
}

// With the name at 0 the destructor returns early, so deleting the object afterwards makes no GL
// call.
void DataBufferGLES30::ForgetName()
{
    if (m_Name != 0 && m_Allocated)
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_Name));
    m_Name = 0;
    m_Allocated = false;
}

uint32_t DataBufferGLES30::Now() const
{
    return m_Pool.frame;
}

void DataBufferGLES30::Allocate(size_t size, const void* data)
{
    DataBufferGLES30Detail::Bind(m_Target, m_Name);
    glBufferData(m_Target, GLsizeiptr(size), data, m_Usage);
    DataBufferGLES30Detail::Bind(m_Target, 0);
    // A repeated allocation keeps the name and therefore the key, so the old record is removed
    // before the new size is registered.
    if (m_Allocated)
        UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_Name));
    RegisterExternalAllocation(GpuMemoryKeyForBuffer(m_Name), size, this, __FILE__, __LINE__);
    m_Size = size;
    m_AllocatedFrame = Now();
    m_Allocated = true;
}

void DataBufferGLES30::EnsureSize(size_t size)
{
    // m_Size holds the requested size even before storage exists, hence the separate m_Allocated
    // test. Growing respecifies the storage with null data, so earlier contents are lost.
    if (!m_Allocated || m_Size < size)
        Allocate(size, nullptr);
}

void DataBufferGLES30::Update(size_t offset, size_t length, const void* data)
{
    if (!m_Allocated)
    {
        if (offset == 0 && length == m_Size)
        {
            Allocate(m_Size, data);
            m_UpdatedFrame = Now();
            return;
        }
        // glBufferSubData needs existing storage; bytes outside the written range stay undefined.
        Allocate(m_Size, nullptr);
    }
    if (!DataBufferGLES30Detail::RangeFits(offset, length, m_Size))
    {
        ErrorString("Data buffer update beyond its size");
        return;
    }
    DataBufferGLES30Detail::Bind(m_Target, m_Name);
    glBufferSubData(m_Target, GLintptr(offset), GLsizeiptr(length), data);
    DataBufferGLES30Detail::Bind(m_Target, 0);
    m_UpdatedFrame = Now();
}

void* DataBufferGLES30::Map(size_t offset, size_t length, GLbitfield access)
{
    if (!m_Allocated)
        Allocate(m_Size, nullptr);
    if (!DataBufferGLES30Detail::RangeFits(offset, length, m_Size))
    {
        ErrorString("Data buffer mapping beyond its size");
        return nullptr;
    }
    DataBufferGLES30Detail::Bind(m_Target, m_Name);
    void* pointer = glMapBufferRange(m_Target, GLintptr(offset), GLsizeiptr(length), access);
    // The mapping belongs to the buffer object, not the binding point, so the pointer survives
    // unbinding; FlushRange and Unmap bind the buffer again to reach it.
    DataBufferGLES30Detail::Bind(m_Target, 0);
    return pointer;
}

void DataBufferGLES30::FlushRange(size_t offset, size_t length)
{
    DataBufferGLES30Detail::Bind(m_Target, m_Name);
    // GL counts this offset from the start of the mapped range, not of the buffer, and accepts the
    // call only for mappings made with GL_MAP_FLUSH_EXPLICIT_BIT.
    glFlushMappedBufferRange(m_Target, GLintptr(offset), GLsizeiptr(length));
    DataBufferGLES30Detail::Bind(m_Target, 0);
}

void DataBufferGLES30::Unmap()
{
    DataBufferGLES30Detail::Bind(m_Target, m_Name);
    glUnmapBuffer(m_Target);
    DataBufferGLES30Detail::Bind(m_Target, 0);
    m_UpdatedFrame = Now();
}

void DataBufferGLES30::MarkUpdated()
{
    m_UpdatedFrame = Now();
}

void DataBufferGLES30::MarkUsed()
{
    m_UsedFrame = Now();
}

DataBufferGLES30* AcquireDataBuffer(size_t size, int kind)
{
    DataBufferPoolGLES30& pool = DataBufferGLES30Detail::Pool();
    if (kind >= 0 && kind < kDataBufferKindCount)
    {
        auto& list = pool.free[kind];
        // Finds the smallest free buffer that is large enough. A request for 1000 bytes accepts
        // sizes 1000 to 1999; at 2000 a new buffer is made instead.
        auto it = list.lower_bound(size);
        if (it != list.end() && it->first < size * 2)
        {
            DataBufferGLES30* buffer = it->second;
            list.erase(it);
            return buffer;
        }
    }
    return new DataBufferGLES30(pool, size, kind);
}

void ReleaseDataBuffer(DataBufferGLES30* buffer)
{
    if (buffer == nullptr)
        return;
    DataBufferPoolGLES30& pool = DataBufferGLES30Detail::Pool();
    const int kind = buffer->GetKind();
    if (kind < 0 || kind >= kDataBufferKindCount)
    {
        delete buffer;
        return;
    }
    // The unsigned difference stays correct when the counter wraps. A buffer used in frame 10 and
    // released in frame 11 waits as pending, and the tick to frame 12 frees it.
    if (pool.frame - buffer->GetLastUseFrame() < 2)
        pool.pending.push_back(buffer);
    else
        pool.free[kind].emplace(buffer->GetSize(), buffer);
}

void TickDataBufferPool()
{
    DataBufferPoolGLES30& pool = DataBufferGLES30Detail::Pool();
    ++pool.frame;
    for (size_t i = 0; i < pool.pending.size();)
    {
        DataBufferGLES30* buffer = pool.pending[i];
        if (pool.frame - buffer->GetLastUseFrame() >= 2)
        {
            pool.free[buffer->GetKind()].emplace(buffer->GetSize(), buffer);
            // The last entry fills the gap, so i stays put to examine it next.
            pool.pending[i] = pool.pending.back();
            pool.pending.pop_back();
        }
        else
            ++i;
    }
    if (pool.frame % 10 != 0)
        return;
    for (auto& list : pool.free)
        for (auto it = list.begin(); it != list.end();)
        {
            DataBufferGLES30* buffer = it->second;
            // Size adds up to 50 frames of age. A 600,000-byte buffer gets all 50 and qualifies
            // after 9 unused frames; one of 9,000 bytes gets about 1.5 and needs 58. Deletion
            // waits for the next frame divisible by ten.
            const double age = double(pool.frame - buffer->GetLastUseFrame()) + std::min(double(buffer->GetSize()) * 0.00016666666, 50.0);
            if (age >= 59.0)
            {
                delete buffer;
                it = list.erase(it);
            }
            else
                ++it;
        }
}

// Reaches pending and free buffers only; lent ones stay with their holders, and the frame counter
// is not reset.
void ReleaseAllDataBuffers(bool deleteNames)
{
    DataBufferPoolGLES30& pool = DataBufferGLES30Detail::Pool();
    for (DataBufferGLES30* buffer : pool.pending)
    {
        if (!deleteNames)
            buffer->ForgetName();
        delete buffer;
    }
    pool.pending.clear();
    for (auto& list : pool.free)
    {
        for (auto& entry : list)
        {
            if (!deleteNames)
                entry.second->ForgetName();
            delete entry.second;
        }
        list.clear();
    }
}

DataBufferPoolStats GetDataBufferPoolStats()
{
    DataBufferPoolGLES30& pool = DataBufferGLES30Detail::Pool();
    DataBufferPoolStats stats;
    stats.frame = pool.frame;
    stats.pending = pool.pending.size();
    for (auto& list : pool.free)
        stats.free += list.size();
    return stats;
}
