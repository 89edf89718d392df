// Whether this device can host a game: a public-address test (the tester
// connects back to the game's port) or NAT type detection, both against a
// connection-tester server through a peer of the tester's own, so the game's
// connections are never disturbed. Statuses: -2 error, -1 undetermined,
// 2 connectable or no NAT, 3 port blocked, 4 no server to test, 5 port-
// restricted cone, 6 symmetric, 7 full cone, 8 address-restricted cone.
// An error stands for 61 seconds; a test gives up after 60.
//
// The tester server is outside input: unknown or malformed replies are
// logged and never crash or hang the test.
//
// Main thread only.
#pragma once

#include "PlatformKit/Net/SystemAddress.h"

#include <memory>

namespace plat
{
class NetPeer;
struct NetPacket;
}

enum ConnectionTesterStatusValue
{
    kTesterError = -2,
    kTesterUndetermined = -1,
    kTesterPublicIPIsConnectable = 2,
    kTesterPublicIPPortBlocked = 3,
    kTesterPublicIPNoServerStarted = 4,
    kTesterLimitedPortRestricted = 5,
    kTesterLimitedSymmetric = 6,
    kTesterFullCone = 7,
    kTesterAddressRestrictedCone = 8,
};

class ConnectionTester
{
public:
    static constexpr uint16_t kDefaultPort = 10737;

    explicit ConnectionTester(const plat::SystemAddress& testerAddress);
    ~ConnectionTester();

    int RunTest(bool natTest);
    int Update();
    void SetAddress(const plat::SystemAddress& address);
    // The game peer saw the tester connect back: the public address works.
    void ReportConnectBack();
    bool IsTesterAddress(const plat::SystemAddress& address) const;
    int GetStatus() const { return m_Status; }
    int GetPhase() const { return m_Phase; }

private:
    void StartTest();
    void EndTest(int status);
    void Handle(const plat::NetPacket& packet);

    std::unique_ptr<plat::NetPeer> m_Peer;
    plat::SystemAddress m_Address;
    int m_Status = kTesterUndetermined;
    int m_Phase = 0;
    double m_TestStart = 0.0;
};
