// The connection tester: a player's tester peer connects and asks either
// for NAT type detection (107 with the address it believes it has; the
// answer is 108 with the NAT type) or for a connect-back to its game port
// (253), which a second peer on the next port tries; when that fails, 254.
//
// Everything it reads comes from peers: short or unknown requests are
// dropped.
#pragma once

#include "PlatformKit/Net/NetPeer.h"

#include <atomic>
#include <cstdint>
#include <map>

class ConnectionTesterServer
{
public:
    static constexpr uint16_t kDefaultPort = 10737;

    // Binds port and port + 1 (the connect-back peer) on bindAddress; with
    // port 0 both pick free ports.
    bool Start(uint16_t port, const char* bindAddress = "127.0.0.1", unsigned maxConnections = 32);
    void Stop();
    uint16_t GetPort() const { return m_Peer.GetBoundPort(); }
    void Poll();
    void Run(const std::atomic<bool>& stop);

private:
    void Handle(const plat::NetPacket& packet);
    void HandleConnectBack(const plat::NetPacket& packet);

    plat::NetPeer m_Peer;
    plat::NetPeer m_ConnectBack;
    // Connect-back target (address and port) to the player that asked.
    std::map<uint64_t, plat::SystemAddress> m_Pending;
};
