#include "PlatformKit/Net/NatPunchthroughClient.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/RelayAddress.h"

#include <atomic>
#include <cstring>

namespace plat
{
namespace
{
constexpr uint8_t kPunchKind = 3;
std::atomic<uint64_t> g_AttemptMs { NatPunchthroughClient::kAttemptMs };
}

void NatPunchthroughClient::SetAttemptMs(uint64_t ms)
{
    g_AttemptMs = ms;
}

void NatPunchthroughClient::Attach(NetPeer& peer)
{
    m_Peer = &peer;
    peer.SetRawDatagramHook([this](const SystemAddress& from, const uint8_t* data, size_t length) {
        if (length != sizeof NetPeer::kRawMagic + 1 || data[sizeof NetPeer::kRawMagic] != kPunchKind)
            return false;
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Heard.push_back(from);
        return true;
    });
}

void NatPunchthroughClient::Detach()
{
    if (m_Peer != nullptr)
        m_Peer->SetRawDatagramHook(nullptr);
    m_Peer = nullptr;
    m_Attempts.clear();
}

bool NatPunchthroughClient::OpenNat(uint64_t targetGuid, const SystemAddress& facilitator)
{
    if (m_Peer == nullptr)
        return false;
    NetBitStream request;
    request.WriteU8(kNetFacilitatorOpen);
    request.WriteU64(targetGuid);
    return m_Peer->Send(request, kNetReliableOrdered, 0, facilitator, false);
}

bool NatPunchthroughClient::HandleFacilitatorMessage(const NetPacket& packet)
{
    NetBitStream in(packet.data.data(), packet.data.size());
    uint8_t number = 0, initiator = 0;
    Attempt attempt;
    if (!in.ReadU8(number) || number != kNetFacilitatorPeerAddress || !in.ReadU8(initiator) ||
        !in.ReadU64(attempt.guid) || !ReadRelayAddress(in, attempt.address))
        return false;
    attempt.initiator = initiator != 0;
    attempt.started = m_Peer != nullptr ? m_Peer->GetTime() : 0;
    m_Attempts.push_back(attempt);
    return true;
}

void NatPunchthroughClient::Punch(const Attempt& attempt)
{
    uint8_t datagram[sizeof NetPeer::kRawMagic + 1];
    std::memcpy(datagram, NetPeer::kRawMagic, sizeof NetPeer::kRawMagic);
    datagram[sizeof NetPeer::kRawMagic] = kPunchKind;
    m_Peer->SendRawDatagram(attempt.address, datagram, sizeof datagram);
}

void NatPunchthroughClient::Update(uint64_t nowMs)
{
    if (m_Peer == nullptr || m_Attempts.empty())
        return;
    std::vector<SystemAddress> heard;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        heard.swap(m_Heard);
    }
    for (auto it = m_Attempts.begin(); it != m_Attempts.end();)
    {
        for (const SystemAddress& from : heard)
            it->heard = it->heard || from == it->address;
        auto report = [&](uint8_t number, uint8_t value) {
            auto packet = std::make_unique<NetPacket>();
            packet->data = { number, value };
            packet->systemAddress = it->address;
            packet->guid.value = it->guid;
            m_Peer->PushPacket(std::move(packet));
        };
        if (it->heard)
        {
            // One more punch, so the other side hears us even if it started later.
            Punch(*it);
            report(kNetNatPunchthroughSucceeded, it->initiator ? 1 : 0);
            it = m_Attempts.erase(it);
            continue;
        }
        if (nowMs - it->started > g_AttemptMs.load())
        {
            // The flag is the first bit of the byte after the number.
            report(kNetNatPunchthroughFailed, it->initiator ? 0x80 : 0);
            it = m_Attempts.erase(it);
            continue;
        }
        if (nowMs - it->lastSent >= kPunchIntervalMs)
        {
            Punch(*it);
            it->lastSent = nowMs;
        }
        ++it;
    }
}
}
