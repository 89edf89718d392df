#include "Tools/NetServers/RelayProxy.h"

#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/RelayAddress.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
uint64_t Key(const plat::SystemAddress& address)
{
    return (static_cast<uint64_t>(address.binaryAddress) << 16) | address.port;
}
}

bool RelayProxy::Start(uint16_t port, unsigned maxConnections)
{
    return m_Peer.Startup(maxConnections, port, "127.0.0.1");
}

void RelayProxy::Stop()
{
    m_Peer.Shutdown(100);
    m_Servers.clear();
    m_ClientServers.clear();
}

void RelayProxy::Run(const std::atomic<bool>& stop)
{
    while (!stop)
    {
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void RelayProxy::Poll()
{
    while (std::unique_ptr<plat::NetPacket> packet = m_Peer.Receive())
        Handle(*packet);
}

void RelayProxy::Forward(const plat::SystemAddress& to, const uint8_t* data, size_t length)
{
    m_Peer.Send(data, length, plat::kNetReliableOrdered, 0, to, false);
}

void RelayProxy::Handle(const plat::NetPacket& packet)
{
    if (packet.data.empty())
        return;
    plat::NetBitStream in(packet.data.data(), packet.Length());
    in.IgnoreBits(8);
    const plat::SystemAddress from = packet.systemAddress;
    switch (packet.data[0])
    {
        case plat::kNetProxyServerInit:
        {
            // A server asks for a relay port.
            const uint16_t port = m_NextRelayPort++;
            m_Servers[port] = from;
            plat::NetBitStream answer;
            answer.WriteU8(plat::kNetProxyServerInit);
            answer.WriteU32(kVersion);
            answer.WriteU16(port);
            m_Peer.Send(answer, plat::kNetReliableOrdered, 0, from, false);
            return;
        }
        case plat::kNetProxyClientInit:
        {
            // [i32 1][server's relay address][bit password [u32 length][bytes]]
            // [bit NAT][i32 protocol version]
            int32_t one, version;
            bool hasPassword, nat;
            plat::SystemAddress server;
            if (!in.ReadI32(one) || !plat::ReadRelayAddress(in, server) || !in.ReadBool(hasPassword))
                return;
            if (hasPassword)
            {
                uint32_t length;
                if (!in.ReadU32(length) || !in.IgnoreBits(static_cast<size_t>(length) * 8))
                    return;
            }
            if (!in.ReadBool(nat) || !in.ReadI32(version))
                return;
            auto found = m_Servers.find(server.port);
            if (found == m_Servers.end())
                return;
            m_ClientServers[Key(from)] = found->second;
            plat::NetBitStream relayed;
            relayed.WriteU8(plat::kNetProxyRelayedMessage);
            plat::WriteRelayAddress(relayed, from);
            relayed.WriteU8(plat::kNetClientInit);
            relayed.WriteU32(kVersion);
            relayed.WriteI32(version);
            m_Peer.Send(relayed, plat::kNetReliableOrdered, 0, found->second, false);
            return;
        }
        case plat::kNetProxyClientMessage:
        {
            auto server = m_ClientServers.find(Key(from));
            if (server == m_ClientServers.end())
                return;
            // A state update follows the number at once; an RPC comes after
            // the server's relay address.
            size_t inner = 1;
            if (packet.Length() > 1 && packet.data[1] != plat::kNetTimestamp)
                inner = 7;
            if (packet.Length() <= inner)
                return;
            plat::NetBitStream relayed;
            relayed.WriteU8(plat::kNetProxyRelayedMessage);
            plat::WriteRelayAddress(relayed, from);
            relayed.WriteBytes(packet.data.data() + inner, packet.Length() - inner);
            m_Peer.Send(relayed, plat::kNetReliableOrdered, 0, server->second, false);
            return;
        }
        case plat::kNetProxyServerMessage:
        {
            plat::SystemAddress client;
            if (!plat::ReadRelayAddress(in, client) || packet.Length() <= 7)
                return;
            auto known = m_ClientServers.find(Key(client));
            if (known == m_ClientServers.end() || known->second != from)
                return;
            Forward(client, packet.data.data() + 7, packet.Length() - 7);
            return;
        }
        case plat::kNetDisconnectionNotification:
        case plat::kNetConnectionLost:
        {
            auto client = m_ClientServers.find(Key(from));
            if (client != m_ClientServers.end())
            {
                plat::NetBitStream relayed;
                relayed.WriteU8(plat::kNetProxyRelayedMessage);
                plat::WriteRelayAddress(relayed, from);
                relayed.WriteU8(plat::kNetDisconnectionNotification);
                m_Peer.Send(relayed, plat::kNetReliableOrdered, 0, client->second, false);
                m_ClientServers.erase(client);
            }
            for (auto it = m_Servers.begin(); it != m_Servers.end();)
                it = it->second == from ? m_Servers.erase(it) : std::next(it);
            return;
        }
        default:
            return;
    }
}
