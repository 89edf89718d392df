// ByteBuffer: the growable byte array that memory serialization and the blob
// writer fill. It carries the memory label of its storage and knows whether it
// owns that storage: a buffer may wrap memory it does not own (a negative
// capacity), which it never frees or trims and copies into storage of its own
// the first time it has to grow.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstddef>
#include <cstdint>

class ByteBuffer
{
public:
    explicit ByteBuffer(MemoryLabel label = kMemSerialization);
    ~ByteBuffer();
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;

    // Wraps size bytes at data that the buffer does not own; they must stay
    // valid while the buffer refers to them. Frees owned storage first.
    void AssignExternal(std::uint8_t* data, size_t size);

    // Sets the size. Bytes added beyond the old size are 0; the capacity at
    // least doubles when it has to grow. False, with the buffer unchanged,
    // when the memory cannot be had.
    bool Resize(size_t size);
    // Makes room for capacity bytes without changing the size; false, with
    // the buffer unchanged, when the memory cannot be had.
    bool Reserve(size_t capacity);
    // Trims owned storage to the size (an empty buffer frees it); external
    // memory is left alone.
    void ShrinkToFit();
    // Frees owned storage; size and capacity become 0.
    void Clear();

    std::uint8_t* Data() { return m_Data; }
    const std::uint8_t* Data() const { return m_Data; }
    size_t Size() const { return m_Size; }
    // Negative for memory the buffer does not own (minus its byte count).
    std::ptrdiff_t Capacity() const { return m_Capacity; }
    bool OwnsMemory() const { return m_Capacity >= 0; }
    MemoryLabel GetLabel() const { return m_Label; }
    bool Empty() const { return m_Size == 0; }

private:
    size_t UsableCapacity() const { return m_Capacity < 0 ? static_cast<size_t>(-m_Capacity) : static_cast<size_t>(m_Capacity); }
    bool Reallocate(size_t capacity);

    std::uint8_t* m_Data;
    MemoryLabel m_Label;
    size_t m_Size;
    std::ptrdiff_t m_Capacity;
};
