// Storage handling of ByteBuffer.
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"

#include <cstring>
#include <utility>

// Keeps ownership in the sign of the capacity: negative means wrapped memory, which Reallocate
// replaces with an owned copy and Clear merely forgets. Resize and Reserve go through Reallocate
// only when the usable capacity is too small, and a failure there leaves the buffer's fields as
// they were.
ByteBuffer::ByteBuffer(MemoryLabel label)
    : m_Data(nullptr)
    , m_Label(label)
    , m_Size(0)
    , m_Capacity(0)
{
}

ByteBuffer::~ByteBuffer()
{
    Clear();
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : m_Data(std::exchange(other.m_Data, nullptr))
    , m_Label(other.m_Label)
    , m_Size(std::exchange(other.m_Size, 0))
    , m_Capacity(std::exchange(other.m_Capacity, 0))
{
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept
{
    if (this != &other)
    {
        // Clear must run before the label changes, because the old block is freed under its own
        // label.
        Clear();
        m_Data = std::exchange(other.m_Data, nullptr);
        m_Label = other.m_Label;
        m_Size = std::exchange(other.m_Size, 0);
        m_Capacity = std::exchange(other.m_Capacity, 0);
    }
    return *this;
}

void ByteBuffer::AssignExternal(std::uint8_t* data, size_t size)
{
    Clear();
    m_Data = data;
    m_Size = size;
    // Wrapping 100 bytes gives capacity -100: sizes up to 100 are used in place, and Resize(101)
    // moves to owned storage.
    m_Capacity = -static_cast<std::ptrdiff_t>(size);
}

bool ByteBuffer::Reallocate(size_t capacity)
{
    std::uint8_t* data = nullptr;
    if (OwnsMemory())
    {
        // On failure the old block stays valid and the buffer keeps it.
        data = static_cast<std::uint8_t*>(NUVRA_REALLOC(m_Label, m_Data, capacity));
        if (data == nullptr)
            return false;
    }
    else
    {
        // External memory is copied, never freed.
        data = static_cast<std::uint8_t*>(NUVRA_MALLOC(m_Label, capacity));
        if (data == nullptr)
            return false;
        if (m_Size != 0)
            std::memcpy(data, m_Data, m_Size < capacity ? m_Size : capacity);
    }
    m_Data = data;
    m_Capacity = static_cast<std::ptrdiff_t>(capacity);
    return true;
}

bool ByteBuffer::Reserve(size_t capacity)
{
    if (capacity <= UsableCapacity())
        return true;
    return Reallocate(capacity);
}

bool ByteBuffer::Resize(size_t size)
{
    if (size > UsableCapacity())
    {
        // From capacity 100, a size of 101 gets 200 bytes and a size of 500 gets exactly 500.
        size_t grown = UsableCapacity() * 2;
        if (!Reallocate(grown > size ? grown : size))
            return false;
    }
    // Needed even without growth, since bytes from before an earlier shrink may still be there.
    if (size > m_Size)
        std::memset(m_Data + m_Size, 0, size - m_Size);
    m_Size = size;
    return true;
}

void ByteBuffer::ShrinkToFit()
{
    if (!OwnsMemory() || static_cast<size_t>(m_Capacity) == m_Size)
        return;
    if (m_Size == 0)
    {
        Clear();
        return;
    }
    // A failed trim needs no handling: the larger block stays in use.
    Reallocate(m_Size);
}

void ByteBuffer::Clear()
{
    if (OwnsMemory() && m_Data != nullptr)
        NUVRA_FREE(m_Label, m_Data);
    m_Data = nullptr;
    m_Size = 0;
    m_Capacity = 0;
}
