// The relay proxy: servers that cannot be reached directly register with it
// and get a relay port; clients connect to the proxy instead and name the
// server by its relay address. The proxy then carries messages both ways:
// a client's 132 reaches the server as 135 wrapping 131 (the proxy's
// version, then the client's protocol version), a client's 133 as
// 135 wrapping the message, a server's 134 reaches the client as the bare
// message, and a client that leaves reaches its server as 135 wrapping 19.
//
// Everything it reads comes from peers: short or unknown messages are
// dropped.
#pragma once

#include "PlatformKit/Net/NetPeer.h"

#include <atomic>
#include <cstdint>
#include <map>

class RelayProxy
{
public:
    static constexpr uint32_t kVersion = 1;

    // Binds the port on 127.0.0.1 (0 picks a free one); false when it
    // cannot.
    bool Start(uint16_t port, unsigned maxConnections = 32);
    void Stop();
    uint16_t GetPort() const { return m_Peer.GetBoundPort(); }
    // Handles what has arrived; returns at once when nothing has.
    void Poll();
    // Polls until stop is set.
    void Run(const std::atomic<bool>& stop);

private:
    void Handle(const plat::NetPacket& packet);
    void Forward(const plat::SystemAddress& to, const uint8_t* data, size_t length);

    plat::NetPeer m_Peer;
    // Server address by relay port, and each client's chosen server.
    std::map<uint16_t, plat::SystemAddress> m_Servers;
    std::map<uint64_t, plat::SystemAddress> m_ClientServers;
    uint16_t m_NextRelayPort = 20000;
};
