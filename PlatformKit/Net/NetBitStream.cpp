#include "PlatformKit/Net/NetBitStream.h"

namespace plat
{
void NetBitStream::Reset()
{
    m_Data.clear();
    m_BitsUsed = 0;
    m_ReadOffset = 0;
}

void NetBitStream::SetData(const uint8_t* data, size_t length)
{
    m_Data.assign(data, data + length);
    m_BitsUsed = length * 8;
    m_ReadOffset = 0;
}

void NetBitStream::WriteBit(bool bit)
{
    const size_t byte = m_BitsUsed >> 3;
    if (byte >= m_Data.size())
        m_Data.push_back(0);
    if (bit)
        m_Data[byte] |= static_cast<uint8_t>(0x80u >> (m_BitsUsed & 7));
    ++m_BitsUsed;
}

bool NetBitStream::ReadBit()
{
    const bool bit = (m_Data[m_ReadOffset >> 3] & (0x80u >> (m_ReadOffset & 7))) != 0;
    ++m_ReadOffset;
    return bit;
}

void NetBitStream::WriteBits(uint64_t value, int bits)
{
    // Whole bytes go in one step when the stream is at a byte boundary.
    while (bits >= 8 && (m_BitsUsed & 7) == 0)
    {
        bits -= 8;
        m_Data.push_back(static_cast<uint8_t>(value >> bits));
        m_BitsUsed += 8;
    }
    for (int i = bits - 1; i >= 0; --i)
        WriteBit(((value >> i) & 1u) != 0);
}

void NetBitStream::WriteFloat(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    WriteU32(bits);
}

void NetBitStream::WriteBytes(const void* data, size_t length)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    if ((m_BitsUsed & 7) == 0)
    {
        m_Data.insert(m_Data.end(), bytes, bytes + length);
        m_BitsUsed += length * 8;
        return;
    }
    for (size_t i = 0; i < length; ++i)
        WriteBits(bytes[i], 8);
}

void NetBitStream::WriteUnreadBitsOf(const NetBitStream& source)
{
    for (size_t bit = source.m_ReadOffset; bit < source.m_BitsUsed; ++bit)
        WriteBit((source.m_Data[bit >> 3] & (0x80u >> (bit & 7))) != 0);
}

bool NetBitStream::ReadBits(uint64_t& value, int bits)
{
    value = 0;
    if (bits < 0 || static_cast<size_t>(bits) > GetNumberOfUnreadBits())
        return false;
    for (int i = 0; i < bits; ++i)
        value = (value << 1) | (ReadBit() ? 1u : 0u);
    return true;
}

bool NetBitStream::ReadBool(bool& value)
{
    uint64_t bit;
    const bool ok = ReadBits(bit, 1);
    value = bit != 0;
    return ok;
}

namespace
{
template<class T>
bool ReadUnsigned(NetBitStream& stream, T& value)
{
    uint64_t raw;
    const bool ok = stream.ReadBits(raw, static_cast<int>(sizeof(T) * 8));
    value = static_cast<T>(raw);
    return ok;
}
}

bool NetBitStream::ReadU8(uint8_t& value) { return ReadUnsigned(*this, value); }
bool NetBitStream::ReadU16(uint16_t& value) { return ReadUnsigned(*this, value); }
bool NetBitStream::ReadU32(uint32_t& value) { return ReadUnsigned(*this, value); }
bool NetBitStream::ReadU64(uint64_t& value) { return ReadUnsigned(*this, value); }

bool NetBitStream::ReadI16(int16_t& value)
{
    uint16_t raw;
    const bool ok = ReadU16(raw);
    value = static_cast<int16_t>(raw);
    return ok;
}

bool NetBitStream::ReadI32(int32_t& value)
{
    uint32_t raw;
    const bool ok = ReadU32(raw);
    value = static_cast<int32_t>(raw);
    return ok;
}

bool NetBitStream::ReadFloat(float& value)
{
    uint32_t raw;
    const bool ok = ReadU32(raw);
    std::memcpy(&value, &raw, sizeof value);
    return ok;
}

bool NetBitStream::ReadBytes(void* out, size_t length)
{
    uint8_t* bytes = static_cast<uint8_t*>(out);
    if (length > GetNumberOfUnreadBits() / 8)
    {
        std::memset(bytes, 0, length);
        return false;
    }
    if ((m_ReadOffset & 7) == 0)
    {
        std::memcpy(bytes, m_Data.data() + (m_ReadOffset >> 3), length);
        m_ReadOffset += length * 8;
        return true;
    }
    for (size_t i = 0; i < length; ++i)
    {
        uint64_t byte;
        ReadBits(byte, 8);
        bytes[i] = static_cast<uint8_t>(byte);
    }
    return true;
}

bool NetBitStream::IgnoreBits(size_t bits)
{
    if (bits > GetNumberOfUnreadBits())
        return false;
    m_ReadOffset += bits;
    return true;
}
}
