/*
 * Both functions work on the address's bytes as they lie in memory, in network order, so the u32
 * has the same value on a host of either byte order.
 */
#include "PlatformKit/Net/RelayAddress.h"

#include "PlatformKit/Net/NetBitStream.h"

#include <cstring>

namespace plat
{
void WriteRelayAddress(NetBitStream& stream, const SystemAddress& address)
{
    uint8_t octets[4];
    std::memcpy(octets, &address.binaryAddress, 4);
    uint32_t complemented = 0;
    for (uint8_t octet : octets)
        complemented = (complemented << 8) | static_cast<uint8_t>(~octet);
    stream.WriteU32(complemented);
    stream.WriteU16(address.port);
}

bool ReadRelayAddress(NetBitStream& stream, SystemAddress& address)
{
    if (stream.GetNumberOfUnreadBits() < 48)
        return false;
    uint32_t complemented;
    uint16_t port;
    stream.ReadU32(complemented);
    stream.ReadU16(port);
    uint8_t octets[4];
    for (int i = 0; i < 4; ++i)
        octets[i] = static_cast<uint8_t>(~(complemented >> (24 - 8 * i)));
    std::memcpy(&address.binaryAddress, octets, 4);
    address.port = port;
    // The stream carries no index, so the unassigned one is set.
    address.systemIndex = 0xFFFF;
    return true;
}
}
