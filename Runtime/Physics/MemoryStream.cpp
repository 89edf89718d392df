/*
 * Copies raw bytes in and out of one memory block, with separate positions for writing and
 * reading. The typed stores pass through storeBuffer, which appends and grows the block, and the
 * typed reads pass through ReadValue to readBuffer. A read that does not fit, or a write that
 * cannot get memory, leaves its position where it was, so a caller can tell from the positions.
 */
#include "Runtime/Physics/MemoryStream.h"

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstring>

MemoryStream::MemoryStream(uint8_t* data, uint32_t length)
    : m_OwnsBuffer(data == nullptr), m_ReadPosition(0), m_WrittenSize(0), m_Capacity(length), m_Data(data)
{
    // A length of 0 allocates nothing: the pointer stays null and the first store makes the block.
    if (m_OwnsBuffer && length > 0)
        m_Data = static_cast<uint8_t*>(AllocateWithLabel(length, 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__));
}

MemoryStream::~MemoryStream()
{
    if (m_OwnsBuffer && m_Data != nullptr)
        FreeWithLabel(m_Data, kMemPhysics);
}

uint8_t MemoryStream::readByte() const { return ReadValue<uint8_t>(); }
uint16_t MemoryStream::readWord() const { return ReadValue<uint16_t>(); }
uint32_t MemoryStream::readDword() const { return ReadValue<uint32_t>(); }
float MemoryStream::readFloat() const { return ReadValue<float>(); }
double MemoryStream::readDouble() const { return ReadValue<double>(); }

// A refused read leaves the caller's buffer untouched, which is why ReadValue starts from a zeroed
// value.
void MemoryStream::readBuffer(void* buffer, uint32_t size) const
{
    // 64-bit sum: a huge size cannot wrap past the test.
    if (uint64_t(m_ReadPosition) + size > m_Capacity)
        return;
    if (size > 0)
        std::memcpy(buffer, m_Data + m_ReadPosition, size);
    m_ReadPosition += size;
}

NxStream& MemoryStream::storeByte(uint8_t b) { return storeBuffer(&b, sizeof(b)); }
NxStream& MemoryStream::storeWord(uint16_t w) { return storeBuffer(&w, sizeof(w)); }
NxStream& MemoryStream::storeDword(uint32_t d) { return storeBuffer(&d, sizeof(d)); }
NxStream& MemoryStream::storeFloat(float f) { return storeBuffer(&f, sizeof(f)); }
NxStream& MemoryStream::storeDouble(double f) { return storeBuffer(&f, sizeof(f)); }

NxStream& MemoryStream::storeBuffer(const void* buffer, uint32_t size)
{
    // A write that would fill the buffer exactly grows it too.
    if (uint64_t(m_WrittenSize) + size >= m_Capacity)
    {
        // The step is at least size, so one growth is enough for the pending write. Storing 4
        // bytes in an empty stream takes the capacity from 0 to 4096; storing 5000 bytes adds
        // 10000.
        const uint64_t increment = size <= 4096 ? 4096 : 2 * uint64_t(size);
        const uint64_t capacity = m_Capacity + increment;
        if (capacity > UINT32_MAX)
            return *this;
        uint8_t* grown = static_cast<uint8_t*>(
            AllocateWithLabel(size_t(capacity), 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__));
        if (grown == nullptr)
            return *this;
        if (m_WrittenSize > 0)
            std::memcpy(grown, m_Data, m_WrittenSize);
        if (m_OwnsBuffer && m_Data != nullptr)
            FreeWithLabel(m_Data, kMemPhysics);
        // From here on the stream works in its own block, even if it began in caller memory, which
        // is neither freed nor written again.
        m_Data = grown;
        m_OwnsBuffer = true;
        m_Capacity = uint32_t(capacity);
    }
    if (size > 0)
        std::memcpy(m_Data + m_WrittenSize, buffer, size);
    m_WrittenSize += size;
    return *this;
}
