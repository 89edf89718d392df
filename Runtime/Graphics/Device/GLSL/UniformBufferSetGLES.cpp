// Constant buffers of the ES 3.0 device over GL uniform buffers.
#include "Runtime/Graphics/Device/GLSL/UniformBufferSetGLES.h"

#include "Runtime/Graphics/Device/GLESCaps.h"

#include <cstring>

namespace UniformBufferSetDetail
{
// Keeps a CPU copy beside each GL uniform buffer, so that value writes reach GL only at commit
// time. AddBuffer creates an entry, FindBuffer turns a name and size into an index and may give it
// a binding point, UpdateBuffer writes by that index, and CommitBuffers uploads and binds. m_Index
// holds positions in m_Buffers; entries are only appended, so an index stays valid until
// ReleaseBuffers.
enum : GLenum { kGLUniformBuffer = 0x8A11 };
typedef void (*BindBufferBaseFn)(GLenum, GLuint, GLuint);

// Name ID 5 with size 64 gives 0x00400005. The size must fit 16 bits, which AddBuffer checks
// first.
inline uint32_t MakeKey(int nameID, int size)
{
    return (uint32_t(nameID) & 0xFFFFu) | (uint32_t(size) << 16);
}

// Buffers are told apart by the whole name ID: two names whose IDs share the
// low 16 bits must not share a buffer.
inline uint64_t MakeIndexKey(int nameID, int size)
{
    return uint64_t(uint32_t(nameID)) << 32 | uint32_t(size);
}
}

UniformBufferSetGLES::UniformBufferSetGLES()
{
    std::memset(m_Bound, 0, sizeof(m_Bound));
}

UniformBufferSetGLES::~UniformBufferSetGLES()
{
    ReleaseBuffers();
}

uint32_t UniformBufferSetGLES::AddBuffer(int nameID, int size)
{
    using namespace UniformBufferSetDetail;
    if (size <= 0 || size > 0xFFFF)
        return 0;
    const uint32_t key = MakeKey(nameID, size);
    if (m_Index.count(MakeIndexKey(nameID, size)))
        return key;
    Buffer buffer;
    buffer.key = key;
    buffer.data.assign(size_t(size), 0);
    glGenBuffers(1, &buffer.glBuffer);
    glBindBuffer(kGLUniformBuffer, buffer.glBuffer);
    // Only reserves storage; the entry starts dirty, so the first commit sends the zeros even if
    // nothing was written.
    glBufferData(kGLUniformBuffer, size, nullptr, GL_DYNAMIC_DRAW);
    m_Index[MakeIndexKey(nameID, size)] = int(m_Buffers.size());
    m_Buffers.push_back(std::move(buffer));
    return key;
}

int UniformBufferSetGLES::FindBuffer(int nameID, int size, int bindIndex)
{
    using namespace UniformBufferSetDetail;
    auto it = m_Index.find(MakeIndexKey(nameID, size));
    if (it == m_Index.end())
        return -1;
    if (bindIndex >= 0 && bindIndex < kBindingPointCount)
        m_Buffers[size_t(it->second)].bindIndex = int16_t(bindIndex);
    return it->second;
}

void UniformBufferSetGLES::UpdateBuffer(int index, int offset, const void* data, int size)
{
    if (index < 0 || index >= int(m_Buffers.size()) || offset < 0 || size <= 0)
        return;
    Buffer& buffer = m_Buffers[size_t(index)];
    // Both values are non-negative by now, so the sum cannot wrap: offset 60 with size 8 is 68 and
    // is refused for a 64-byte buffer.
    if (size_t(offset) + size_t(size) > buffer.data.size())
        return;
    uint8_t* at = buffer.data.data() + offset;
    if (std::memcmp(at, data, size_t(size)) == 0)
        return;
    std::memcpy(at, data, size_t(size));
    buffer.dirty = true;
}

void UniformBufferSetGLES::CommitBuffers()
{
    using namespace UniformBufferSetDetail;
    const GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    auto bindBase = entries ? reinterpret_cast<BindBufferBaseFn>(entries->bindBufferBase) : nullptr;
    for (Buffer& buffer : m_Buffers)
    {
        if (buffer.dirty)
        {
            glBindBuffer(kGLUniformBuffer, buffer.glBuffer);
            glBufferData(kGLUniformBuffer, GLsizeiptr(buffer.data.size()), buffer.data.data(), GL_DYNAMIC_DRAW);
        }
        // Buffers that share a binding point replace each other in index order, so the last one
        // stays bound.
        if (buffer.bindIndex >= 0 && m_Bound[buffer.bindIndex] != buffer.glBuffer && bindBase)
        {
            bindBase(kGLUniformBuffer, GLuint(buffer.bindIndex), buffer.glBuffer);
            m_Bound[buffer.bindIndex] = buffer.glBuffer;
        }
        buffer.dirty = false;
    }
}

void UniformBufferSetGLES::ResetBindings()
{
    for (Buffer& buffer : m_Buffers)
        buffer.bindIndex = -1;
}

void UniformBufferSetGLES::ReleaseBuffers()
{
    // GL may hand out a deleted name again, and a stale entry would then make CommitBuffers skip a
    // needed bind.
    std::memset(m_Bound, 0, sizeof(m_Bound));
    for (Buffer& buffer : m_Buffers)
        if (buffer.glBuffer)
            glDeleteBuffers(1, &buffer.glBuffer);
    m_Buffers.clear();
    m_Index.clear();
}
