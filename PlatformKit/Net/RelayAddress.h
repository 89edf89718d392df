// The relay proxy's form of an address in messages 132-135: a u32 holding
// the complemented IPv4 address (its four bytes the complemented octets of
// the dotted address, in their usual order), then the u16 port.
#pragma once

#include "PlatformKit/Net/SystemAddress.h"

namespace plat
{
class NetBitStream;

void WriteRelayAddress(NetBitStream& stream, const SystemAddress& address);
// False, leaving address as it was, when the 48 bits are not there.
bool ReadRelayAddress(NetBitStream& stream, SystemAddress& address);
}
