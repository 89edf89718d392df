#include "Tools/NetServers/ConnectionTesterServer.h"

#include "PlatformKit/Net/NetMessageNumbers.h"

#include <chrono>
#include <thread>

namespace
{
uint64_t Key(const plat::SystemAddress& address)
{
    return (static_cast<uint64_t>(address.binaryAddress) << 16) | address.port;
}
}

bool ConnectionTesterServer::Start(uint16_t port, const char* bindAddress, unsigned maxConnections)
{
    if (!m_Peer.Startup(maxConnections, port, bindAddress))
        return false;
    const uint16_t second = port == 0 ? 0 : static_cast<uint16_t>(port + 1);
    if (!m_ConnectBack.Startup(maxConnections, second, bindAddress))
    {
        m_Peer.Shutdown(0);
        return false;
    }
    return true;
}

void ConnectionTesterServer::Stop()
{
    m_Peer.Shutdown(100);
    m_ConnectBack.Shutdown(100);
    m_Pending.clear();
}

void ConnectionTesterServer::Run(const std::atomic<bool>& stop)
{
    while (!stop)
    {
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void ConnectionTesterServer::Poll()
{
    while (auto packet = m_Peer.Receive())
    {
        if (!packet->data.empty())
            Handle(*packet);
    }
    while (auto packet = m_ConnectBack.Receive())
    {
        if (!packet->data.empty())
            HandleConnectBack(*packet);
    }
}

void ConnectionTesterServer::Handle(const plat::NetPacket& packet)
{
    plat::NetBitStream in(packet.data.data(), packet.Length());
    uint8_t number = 0;
    in.ReadU8(number);
    if (number == plat::kNetNatTypeDetectionRequest)
    {
        uint32_t address = 0;
        uint16_t port = 0;
        if (!in.ReadU32(address) || !in.ReadU16(port))
            return;
        // Seen from the port it believes it uses: no translation on the way
        // (a peer bound to any address cannot tell which of its addresses
        // the datagrams leave from, so the address is not compared). A
        // translated port is reported as the most restrictive cone kind.
        (void)address;
        const bool direct = packet.systemAddress.port == port;
        plat::NetBitStream reply;
        reply.WriteU8(plat::kNetNatTypeDetectionResult);
        reply.WriteU8(direct ? 0 : 3);
        m_Peer.Send(reply, plat::kNetReliableOrdered, 0, packet.systemAddress, false);
        return;
    }
    if (number == plat::kNetTesterRequestConnectBack)
    {
        int32_t port = 0;
        if (!in.ReadI32(port) || port <= 0 || port > 65535)
            return;
        plat::SystemAddress target = packet.systemAddress;
        target.port = static_cast<uint16_t>(port);
        if (!m_ConnectBack.Connect(target.ToString(false), target.port, std::string()))
        {
            plat::NetBitStream reply;
            reply.WriteU8(plat::kNetTesterConnectBackFailed);
            m_Peer.Send(reply, plat::kNetReliable, 0, packet.systemAddress, false);
            return;
        }
        m_Pending[Key(target)] = packet.systemAddress;
    }
}

void ConnectionTesterServer::HandleConnectBack(const plat::NetPacket& packet)
{
    const auto found = m_Pending.find(Key(packet.systemAddress));
    if (found == m_Pending.end())
        return;
    const plat::SystemAddress requester = found->second;
    switch (packet.data[0])
    {
        case plat::kNetConnectionRequestAccepted:
            m_Pending.erase(found);
            m_ConnectBack.CloseConnection(packet.systemAddress, true);
            return;
        case plat::kNetConnectionAttemptFailed:
        case plat::kNetNoFreeIncomingConnections:
        case plat::kNetInvalidPassword:
        case plat::kNetConnectionBanned:
        {
            m_Pending.erase(found);
            plat::NetBitStream reply;
            reply.WriteU8(plat::kNetTesterConnectBackFailed);
            m_Peer.Send(reply, plat::kNetReliable, 0, requester, false);
            return;
        }
        default:
            return;
    }
}
