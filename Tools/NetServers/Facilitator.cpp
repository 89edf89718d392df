#include "Tools/NetServers/Facilitator.h"

#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/RelayAddress.h"

#include <chrono>
#include <thread>

bool Facilitator::Start(uint16_t port, const char* bindAddress, unsigned maxConnections)
{
    return m_Peer.Startup(maxConnections, port, bindAddress);
}

void Facilitator::Stop()
{
    m_Peer.Shutdown(100);
}

void Facilitator::Run(const std::atomic<bool>& stop)
{
    while (!stop)
    {
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Facilitator::Poll()
{
    while (auto packet = m_Peer.Receive())
    {
        if (!packet->data.empty())
            Handle(*packet);
    }
}

void Facilitator::Handle(const plat::NetPacket& packet)
{
    plat::NetBitStream in(packet.data.data(), packet.Length());
    uint8_t number = 0;
    uint64_t target = 0;
    if (!in.ReadU8(number) || number != plat::kNetFacilitatorOpen || !in.ReadU64(target))
        return;
    const plat::SystemAddress requester = packet.systemAddress;
    const plat::SystemAddress found = m_Peer.GetSystemAddressFromGuid(plat::NetGuid { target });
    if (found.IsUnassigned() || !m_Peer.IsConnected(found))
    {
        plat::NetBitStream reply;
        reply.WriteU8(plat::kNetNatTargetNotConnected);
        reply.WriteU64(target);
        m_Peer.Send(reply, plat::kNetReliableOrdered, 0, requester, false);
        return;
    }
    auto introduce = [&](const plat::SystemAddress& to, bool initiator, uint64_t guid, const plat::SystemAddress& other) {
        plat::NetBitStream message;
        message.WriteU8(plat::kNetFacilitatorPeerAddress);
        message.WriteU8(initiator ? 1 : 0);
        message.WriteU64(guid);
        plat::WriteRelayAddress(message, other);
        m_Peer.Send(message, plat::kNetReliableOrdered, 0, to, false);
    };
    introduce(found, false, m_Peer.GetGuidFromSystemAddress(requester).value, requester);
    introduce(requester, true, target, found);
}
