/*
 * Runs one connection test at a time as a small state machine: m_Phase tells which test is under
 * way and m_Status holds the latest outcome. RunTest starts the peer and connects; once Handle
 * sees the connection accepted, StartTest sends the actual request. Update has to be called
 * regularly, because packets are received and the timeout is checked there. EndTest stores a
 * result, leaves the phase and shuts the peer down.
 */
#include "Runtime/Networking/ConnectionTester.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetPeer.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkPing.h"

namespace
{
// Counted from m_TestStart, not from the failure: a test begun at second 100 that fails at 130
// makes RunTest return the error until 161.
constexpr double kErrorStandsSeconds = 61.0;
constexpr double kTestTimeoutSeconds = 60.0;

enum Phase
{
    kNoTest = 0,
    kNatTest = 1,
    kPublicAddressTest = 2,
};
}

ConnectionTester::ConnectionTester(const plat::SystemAddress& testerAddress)
    : m_Peer(std::make_unique<plat::NetPeer>())
    , m_Address(testerAddress)
{
}

ConnectionTester::~ConnectionTester()
{
    m_Peer->Shutdown(0);
}

// Drops a running test along with the old result, as both belong to the previous address. The
// shutdown closes the old connection, so the next RunTest starts the peer afresh.
void ConnectionTester::SetAddress(const plat::SystemAddress& address)
{
    m_Address = address;
    m_Status = kTesterUndetermined;
    m_Phase = kNoTest;
    m_Peer->Shutdown(200);
}

// The port is left out of the comparison, so a connection from another port of the tester's host
// still matches. Outside the public-address test the answer is false, whatever the address.
bool ConnectionTester::IsTesterAddress(const plat::SystemAddress& address) const
{
    return m_Phase == kPublicAddressTest && address.binaryAddress == m_Address.binaryAddress;
}

int ConnectionTester::RunTest(bool natTest)
{
    NetworkManager& manager = GetNetworkManager();
    const double now = GetNetworkWallSeconds();
    if (m_Status == kTesterError)
    {
        if (now - m_TestStart < kErrorStandsSeconds)
            return kTesterError;
        m_TestStart = now;
        m_Status = kTesterUndetermined;
    }
    else if (m_Status < kTesterError)
        return m_Status;
    // A test under way is not started again, so callers may call RunTest repeatedly while they
    // wait.
    if (m_Phase != kNoTest)
        return kTesterUndetermined;
    if (!m_Peer->IsActive() && !m_Peer->Startup(2, 0))
    {
        ErrorString("Failed to initialize network connection before NAT test.");
        m_Status = kTesterError;
        return kTesterError;
    }
    m_TestStart = now;
    // Without a public address the NAT test runs in any case; natTest forces it on a device that
    // has one.
    if (!HavePublicAddress() || natTest)
    {
        if (!m_Peer->IsConnected(m_Address))
        {
            manager.NetLog(1, "Connecting to connection tester at %s", m_Address.ToString().c_str());
            if (!m_Peer->Connect(m_Address.ToString(false), m_Address.port, std::string()))
            {
                ErrorString("Failed to connect to connection tester during NAT test.");
                m_Status = kTesterError;
                return kTesterError;
            }
        }
        else
            StartTest();
        m_Phase = kNatTest;
    }
    else
    {
        manager.NetLog(1, "Starting public address connection test.");
        // The tester connects back to the game's port, so without a running server there is
        // nothing to reach and the test ends before any connection is made.
        if (!manager.IsServer())
        {
            m_Status = kTesterPublicIPNoServerStarted;
            m_Phase = kNoTest;
            m_Peer->Shutdown(200);
            return m_Status;
        }
        if (!m_Peer->Connect(m_Address.ToString(false), m_Address.port, std::string()))
        {
            ErrorString("Failed to connect the connection tester.");
            m_Status = kTesterError;
            return kTesterError;
        }
        m_Phase = kPublicAddressTest;
    }
    // Replaces the result of an earlier test, so a stale status is not taken for the new one.
    m_Status = kTesterUndetermined;
    return kTesterUndetermined;
}

void ConnectionTester::StartTest()
{
    NetworkManager& manager = GetNetworkManager();
    plat::NetBitStream stream;
    if (m_Phase == kNatTest)
    {
        manager.NetLog(1, "Starting NAT connection test.");
        stream.WriteU8(plat::kNetNatTypeDetectionRequest);
        // The request carries the address and port as this peer knows them, in four and two bytes.
        const plat::SystemAddress own = m_Peer->GetInternalID();
        stream.WriteU32(own.binaryAddress);
        stream.WriteU16(own.port);
    }
    else
    {
        stream.WriteU8(plat::kNetTesterRequestConnectBack);
        // This is the port of the game's peer, not of m_Peer, since the game's server is what
        // players must be able to reach.
        stream.WriteI32(manager.GetInternalPort());
        manager.NetLog(1, "Connection Tester requesting test on external IP and port %d", manager.GetInternalPort());
    }
    m_Peer->Send(stream, plat::kNetReliable, 0, m_Address, false);
}

void ConnectionTester::EndTest(int status)
{
    m_Status = status;
    // Leaving the phase also stops the receive loop in Update, and lets RunTest begin another
    // test.
    m_Phase = kNoTest;
    m_Peer->Shutdown(200);
}

// In the public-address test success shows at the game's peer, so no packet of m_Peer reports it;
// without this call the test would run on.
void ConnectionTester::ReportConnectBack()
{
    EndTest(kTesterPublicIPIsConnectable);
}

// Reads the first byte unchecked: the caller must pass a packet that has data, as Update does.
void ConnectionTester::Handle(const plat::NetPacket& packet)
{
    const std::string sender = packet.systemAddress.ToString();
    switch (packet.data[0])
    {
        case plat::kNetConnectionRequestAccepted:
            StartTest();
            return;
        case plat::kNetConnectionAttemptFailed:
            LogString(("Failed to connect to connection tester at " + sender).c_str());
            EndTest(kTesterError);
            return;
        case plat::kNetAlreadyConnected:
            LogString("Already connected to connection tester, attempting to trigger new test.");
            StartTest();
            return;
        case plat::kNetNoFreeIncomingConnections:
            ErrorString("The connection tester is not accepting new connections, test finished.");
            EndTest(kTesterError);
            return;
        case plat::kNetDisconnectionNotification:
            LogString("Disconnected from connection tester.");
            EndTest(kTesterError);
            return;
        case plat::kNetConnectionLost:
            ErrorString("Lost connection to connection tester.");
            EndTest(kTesterError);
            return;
        case plat::kNetConnectionBanned:
            LogString("The connection tester has banned this connection.");
            EndTest(kTesterError);
            return;
        case plat::kNetNatTypeDetectionResult:
        {
            // Indexed by the type byte of the reply: 1 gives kTesterFullCone (7), 3 gives
            // kTesterLimitedPortRestricted (5).
            static const int kStatusOfNatType[] = { kTesterPublicIPIsConnectable, kTesterFullCone,
                kTesterAddressRestrictedCone, kTesterLimitedPortRestricted, kTesterLimitedSymmetric };
            // Both checks must precede the lookup: a one-byte packet has no type byte, and the
            // table ends at index 4.
            if (packet.Length() < 2 || packet.data[1] > 4)
            {
                ErrorString("Connection Tester returned invalid NAT type.");
                EndTest(kTesterError);
                return;
            }
            EndTest(kStatusOfNatType[packet.data[1]]);
            return;
        }
        case plat::kNetTesterConnectBackFailed:
            EndTest(kTesterPublicIPPortBlocked);
            return;
        default:
        {
            char text[160];
            // snprintf cuts the text to the buffer, whatever the sender's length.
            std::snprintf(text, sizeof text, "Received invalid message type %d from connection tester at %s",
                packet.data[0], sender.c_str());
            LogString(text);
            return;
        }
    }
}

int ConnectionTester::Update()
{
    if (m_Phase != kNoTest && GetNetworkWallSeconds() - m_TestStart > kTestTimeoutSeconds)
    {
        LogString("Timeout during connection test");
        m_Phase = kNoTest;
        return kTesterError;
    }
    if (!m_Peer->IsActive() || m_Phase == kNoTest)
        return m_Status;
    // The phase is tested again after each packet, because Handle may have ended the test and shut
    // m_Peer down.
    while (m_Phase != kNoTest)
    {
        std::unique_ptr<plat::NetPacket> packet = m_Peer->Receive();
        if (packet == nullptr)
            break;
        if (!packet->data.empty())
            Handle(*packet);
    }
    return m_Status;
}
