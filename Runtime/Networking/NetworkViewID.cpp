/*
 * Packs view IDs into a prefix code and unpacks them again. The writer picks the shortest form
 * that holds the ID, 16 bits for small values and 32 for larger ones, and the reader follows the
 * leading bits back to the same form. Both directions must agree on the prefixes and the field
 * widths.
 */
#include "Runtime/Networking/NetworkViewID.h"

#include "PlatformKit/Net/NetBitStream.h"

#include <cstdio>

bool NetworkViewID::IsEncodable() const
{
    if (m_Type == 1)
        return m_ID < 16384 && m_LevelPrefix < 32768;
    return m_ID < (1u << 29);
}

bool NetworkViewID::Write(plat::NetBitStream& stream) const
{
    // Testing before the first WriteBits keeps a refused ID from leaving part of a code in the
    // stream.
    if (!IsEncodable())
        return false;
    // Scene ID 1023 with prefix 15 still fits here, in 2 + 4 + 10 = 16 bits; ID 1024 or prefix 16
    // takes the 32-bit scene form below.
    if (m_Type == 1 && m_ID < 1024 && m_LevelPrefix < 16)
    {
        stream.WriteBits(0x0, 2);
        stream.WriteBits(m_LevelPrefix, 4);
        stream.WriteBits(m_ID, 10);
    }
    else if (m_Type != 1 && m_ID < 16384)
    {
        stream.WriteBits(0x1, 2);
        stream.WriteBits(m_ID, 14);
    }
    else if (m_Type == 1)
    {
        stream.WriteBits(0x4, 3);
        stream.WriteBits(m_LevelPrefix, 15);
        stream.WriteBits(m_ID, 14);
    }
    else
    {
        stream.WriteBits(0x5, 3);
        stream.WriteBits(m_ID, 29);
    }
    return true;
}

bool NetworkViewID::Read(plat::NetBitStream& stream)
{
    *this = NetworkViewID();
    if (stream.GetNumberOfUnreadBits() < 16)
        return false;
    uint64_t first, value;
    stream.ReadBits(first, 1);
    if (first == 0)
    {
        stream.ReadBits(value, 1);
        if (value == 1)
        {
            stream.ReadBits(value, 14);
            m_ID = static_cast<uint32_t>(value);
        }
        else
        {
            stream.ReadBits(value, 4);
            m_LevelPrefix = static_cast<uint32_t>(value);
            stream.ReadBits(value, 10);
            m_ID = static_cast<uint32_t>(value);
            m_Type = 1;
        }
        return true;
    }
    uint64_t second;
    stream.ReadBits(second, 1);
    // Two bits are consumed by now, so 30 more complete the 32-bit form and 62 more a 64-bit one.
    // No field has been set yet, so a short stream leaves the zeroed record.
    if (stream.GetNumberOfUnreadBits() < (second == 1 ? 62u : 30u))
        return false;
    uint64_t allocated;
    stream.ReadBits(allocated, 1);
    if (second == 1)
    {
        // The reserved long form carries nothing this code reads.
        m_Type = allocated == 1 ? 0 : 1;
        return true;
    }
    if (allocated == 1)
    {
        stream.ReadBits(value, 29);
        m_ID = static_cast<uint32_t>(value);
    }
    else
    {
        stream.ReadBits(value, 15);
        m_LevelPrefix = static_cast<uint32_t>(value);
        stream.ReadBits(value, 14);
        m_ID = static_cast<uint32_t>(value);
        m_Type = 1;
    }
    return true;
}

std::string NetworkViewID::ToString() const
{
    char text[64];
    if (m_Type == 1)
        std::snprintf(text, sizeof text, "SceneID: %u Level Prefix: %u", m_ID, m_LevelPrefix);
    else
        std::snprintf(text, sizeof text, "AllocatedID: %u", m_ID);
    return text;
}
