// MemoryStream: the kit's stream over a growable block of engine memory, for
// cooked collision and cloth data that never touches a file. Writes append
// at the written size; reads run from their own position, bounded by the
// capacity, and a read that does not fit answers zero without moving.
// Owned by one thread at a time.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"

#include <cstdint>

class MemoryStream : public NxStream
{
public:
    // With data, the stream works in that caller memory (not owned) of
    // length bytes; without, it allocates length bytes itself.
    MemoryStream(uint8_t* data, uint32_t length);
    ~MemoryStream() override;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    uint8_t readByte() const override;
    uint16_t readWord() const override;
    uint32_t readDword() const override;
    float readFloat() const override;
    double readDouble() const override;
    void readBuffer(void* buffer, uint32_t size) const override;
    NxStream& storeByte(uint8_t b) override;
    NxStream& storeWord(uint16_t w) override;
    NxStream& storeDword(uint32_t d) override;
    NxStream& storeFloat(float f) override;
    NxStream& storeDouble(double f) override;
    NxStream& storeBuffer(const void* buffer, uint32_t size) override;

    uint32_t GetReadPosition() const { return m_ReadPosition; }
    uint32_t GetWrittenSize() const { return m_WrittenSize; }
    uint32_t GetCapacity() const { return m_Capacity; }
    const uint8_t* GetData() const { return m_Data; }

private:
    template<class T>
    T ReadValue() const
    {
        T value{};
        readBuffer(&value, sizeof(T));
        return value;
    }

    bool m_OwnsBuffer;
    mutable uint32_t m_ReadPosition;
    uint32_t m_WrittenSize;
    uint32_t m_Capacity;
    uint8_t* m_Data;
};
