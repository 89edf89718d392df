// The kit's punch-through client: two peers that the NAT facilitator
// introduced (message 245: the other side's GUID and address) open the way by
// sending each other marked datagrams until one arrives from the other side;
// then the initiator's owner gets 74 [1] from the target's address (and
// connects there), the target's owner 74 [0]. With nothing heard within five
// seconds, 73 [initiated] tells the owner the attempt failed.
//
// A client asks the facilitator for its target with 244 [u64 GUID] once the
// facilitator accepted it; the facilitator answers 69 when the target is not
// connected to it.
//
// The facilitator is outside input: a short 245 is dropped.
#pragma once

#include "PlatformKit/Net/SystemAddress.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace plat
{
class NetPeer;
struct NetPacket;

class NatPunchthroughClient
{
public:
    static constexpr uint64_t kAttemptMs = 5000;
    static constexpr uint64_t kPunchIntervalMs = 100;
    // Test seam: how long an attempt punches before it fails.
    static void SetAttemptMs(uint64_t ms);

    // Takes the peer's marked datagrams; one client per peer.
    void Attach(NetPeer& peer);
    void Detach();
    bool OpenNat(uint64_t targetGuid, const SystemAddress& facilitator);
    // A 245 from the facilitator; false when it is malformed.
    bool HandleFacilitatorMessage(const NetPacket& packet);
    // Main thread, every frame: punches, and the results as packets.
    void Update(uint64_t nowMs);

private:
    struct Attempt
    {
        SystemAddress address;
        uint64_t guid = 0;
        bool initiator = false;
        uint64_t started = 0;
        uint64_t lastSent = 0;
        bool heard = false;
    };

    void Punch(const Attempt& attempt);

    NetPeer* m_Peer = nullptr;
    std::mutex m_Mutex; // m_Heard, filled on the peer's service thread
    std::vector<SystemAddress> m_Heard;
    std::vector<Attempt> m_Attempts;
};
}
