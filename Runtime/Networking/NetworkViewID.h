// The identifier of a network view: a scene ID (assigned in the scene file,
// with the level prefix current when the scene was loaded) or an allocated
// ID (handed out at run time by the view-ID allocator). Every engine message
// that names a view carries it in a prefix code of 16 or 32 bits.
#pragma once

#include <cstdint>
#include <string>

namespace plat { class NetBitStream; }

struct NetworkViewID
{
    uint32_t m_LevelPrefix = 0;
    uint32_t m_ID = 0;
    uint32_t m_Type = 0; // 1 scene, 0 allocated

    static NetworkViewID Allocated(uint32_t id) { return NetworkViewID { 0, id, 0 }; }
    static NetworkViewID Scene(uint32_t id, uint32_t levelPrefix = 0) { return NetworkViewID { levelPrefix, id, 1 }; }
    static NetworkViewID Unassigned() { return NetworkViewID(); }

    bool IsScene() const { return m_Type == 1; }
    // The code can carry scene IDs below 16384 with prefixes below 32768,
    // and allocated IDs below 2^29.
    bool IsEncodable() const;
    // False, writing nothing, when the ID is not encodable: callers then
    // drop the whole message.
    bool Write(plat::NetBitStream& stream) const;
    // False on fewer than 16 bits, or fewer than the long form needs; the
    // record is zeroed first.
    bool Read(plat::NetBitStream& stream);
    // "SceneID: %u Level Prefix: %u" or "AllocatedID: %u".
    std::string ToString() const;

    bool operator==(const NetworkViewID& other) const
    {
        return m_LevelPrefix == other.m_LevelPrefix && m_ID == other.m_ID && m_Type == other.m_Type;
    }
    bool operator!=(const NetworkViewID& other) const { return !(*this == other); }
};
