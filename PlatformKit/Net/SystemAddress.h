// The kit's address of a remote system: an IPv4 address kept in network byte
// order, a port and the kit's index of the connection. The unassigned
// address has every field all ones. Two addresses are equal when address and
// port are; the index only speeds the kit's look-ups.
#pragma once

#include <cstdint>
#include <string>

namespace plat
{
struct SystemAddress
{
    uint32_t binaryAddress = 0xFFFFFFFFu; // network byte order
    uint16_t port = 0xFFFF;
    uint16_t systemIndex = 0xFFFF;

    static SystemAddress Unassigned() { return SystemAddress(); }
    // From a dotted IPv4 text ("127.0.0.1"); false for anything else.
    static bool FromDottedText(const std::string& text, uint16_t port, SystemAddress& out);
    // The dotted address, with ":port" appended when withPort.
    std::string ToString(bool withPort = true) const;
    bool IsUnassigned() const { return binaryAddress == 0xFFFFFFFFu && port == 0xFFFF; }

    bool operator==(const SystemAddress& other) const
    {
        return binaryAddress == other.binaryAddress && port == other.port;
    }
    bool operator!=(const SystemAddress& other) const { return !(*this == other); }
};

// The kit's 64-bit identifier of a peer, random per started peer.
struct NetGuid
{
    uint64_t value = 0;
    std::string ToString() const { return std::to_string(value); }
    bool operator==(const NetGuid& other) const { return value == other.value; }
};
}
