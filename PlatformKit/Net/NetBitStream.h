// The UDP kit's bit stream: the form every engine message and every value of
// a state update or RPC takes on the wire. Bits go most significant first
// within each byte; an N-bit field holds the low N bits of its value, most
// significant of them first; multi-byte integers and floats travel most
// significant byte first. Reads are checked: a read that wants more bits than
// remain fails, leaves its output zero and does not move the read position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace plat
{
class NetBitStream
{
public:
    NetBitStream() = default;
    // A stream to read: a copy of the bytes, every bit of them readable.
    NetBitStream(const uint8_t* data, size_t length) { SetData(data, length); }

    // Empties the stream for writing; the read position goes back to 0.
    void Reset();
    // Replaces the contents with a copy of the bytes, read from the start.
    void SetData(const uint8_t* data, size_t length);

    // The low `bits` bits of value (0 to 64), most significant first.
    void WriteBits(uint64_t value, int bits);
    void WriteBool(bool value) { WriteBits(value ? 1u : 0u, 1); }
    void WriteU8(uint8_t value) { WriteBits(value, 8); }
    void WriteU16(uint16_t value) { WriteBits(value, 16); }
    void WriteU32(uint32_t value) { WriteBits(value, 32); }
    void WriteU64(uint64_t value) { WriteBits(value, 64); }
    void WriteI16(int16_t value) { WriteBits(static_cast<uint16_t>(value), 16); }
    void WriteI32(int32_t value) { WriteBits(static_cast<uint32_t>(value), 32); }
    void WriteFloat(float value);
    // Raw bytes at the current bit position (not aligned).
    void WriteBytes(const void* data, size_t length);
    // Appends the unread bits of source bit for bit; source is not moved.
    void WriteUnreadBitsOf(const NetBitStream& source);

    // False when fewer than `bits` bits remain.
    bool ReadBits(uint64_t& value, int bits);
    bool ReadBool(bool& value);
    bool ReadU8(uint8_t& value);
    bool ReadU16(uint16_t& value);
    bool ReadU32(uint32_t& value);
    bool ReadU64(uint64_t& value);
    bool ReadI16(int16_t& value);
    bool ReadI32(int32_t& value);
    bool ReadFloat(float& value);
    bool ReadBytes(void* out, size_t length);
    // Moves the read position forward; false (and no move) past the end.
    bool IgnoreBits(size_t bits);

    const uint8_t* GetData() const { return m_Data.data(); }
    size_t GetNumberOfBitsUsed() const { return m_BitsUsed; }
    size_t GetNumberOfBytesUsed() const { return (m_BitsUsed + 7) / 8; }
    size_t GetReadOffset() const { return m_ReadOffset; }
    void SetReadOffset(size_t bits) { m_ReadOffset = bits <= m_BitsUsed ? bits : m_BitsUsed; }
    size_t GetNumberOfUnreadBits() const { return m_BitsUsed - m_ReadOffset; }
    std::vector<uint8_t> CopyBytes() const { return std::vector<uint8_t>(m_Data.begin(), m_Data.begin() + GetNumberOfBytesUsed()); }

private:
    bool ReadBit();
    void WriteBit(bool bit);

    std::vector<uint8_t> m_Data;
    size_t m_BitsUsed = 0;
    size_t m_ReadOffset = 0;
};
}
