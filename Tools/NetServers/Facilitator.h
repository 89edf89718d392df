// The NAT facilitator: game servers that use NAT punch-through stay
// connected to it; a client that asks for a server by GUID (244) is
// introduced to it: both get 245 with the other side's GUID and address as
// the facilitator sees them (the client as initiator), and then punch
// through. A GUID that is not connected gets 69 [u64 GUID].
//
// Everything it reads comes from peers: short or unknown requests are
// dropped.
#pragma once

#include "PlatformKit/Net/NetPeer.h"

#include <atomic>
#include <cstdint>

class Facilitator
{
public:
    static constexpr uint16_t kDefaultPort = 50005;

    bool Start(uint16_t port, const char* bindAddress = "127.0.0.1", unsigned maxConnections = 32);
    void Stop();
    uint16_t GetPort() const { return m_Peer.GetBoundPort(); }
    void Poll();
    void Run(const std::atomic<bool>& stop);

private:
    void Handle(const plat::NetPacket& packet);

    plat::NetPeer m_Peer;
};
