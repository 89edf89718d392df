// Two kit peers in one process on 127.0.0.1: the handshake's results, the
// disconnections, reliable ordered delivery under datagram loss, clock
// translation with skewed clocks, RPCs by name and unconnected pings.
#include "PlatformKit/Net/NetPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace plat;

namespace NetPeerTestsDetail
{
class NetPeerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Saved = NetPeer::GetDefaultTimeouts();
        NetPeer::SetDefaultTimeouts({ 1500, 1000 });
    }
    void TearDown() override { NetPeer::SetDefaultTimeouts(m_Saved); }

    // The next packet with that number, skipping others; null after timeout.
    static std::unique_ptr<NetPacket> WaitFor(NetPeer& peer, uint8_t number, int timeoutMs = 3000,
                                              std::vector<uint8_t>* skipped = nullptr)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            if (std::unique_ptr<NetPacket> packet = peer.Receive())
            {
                if (packet->data[0] == number)
                    return packet;
                if (skipped != nullptr)
                    skipped->push_back(packet->data[0]);
                continue;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return nullptr;
    }

    // A server on a free port and a client connected to it.
    void Connect(NetPeer& server, NetPeer& client, const std::string& password = "")
    {
        ASSERT_TRUE(server.Startup(4, 0));
        ASSERT_TRUE(client.Startup(2, 0));
        ASSERT_TRUE(client.Connect("127.0.0.1", server.GetBoundPort(), password));
        ASSERT_NE(WaitFor(client, kNetConnectionRequestAccepted), nullptr);
        ASSERT_NE(WaitFor(server, kNetNewIncomingConnection), nullptr);
    }

    static SystemAddress Loopback(uint16_t port)
    {
        SystemAddress address;
        SystemAddress::FromDottedText("127.0.0.1", port, address);
        return address;
    }

    NetPeer::Timeouts m_Saved;
};
}

using NetPeerTestsDetail::NetPeerTest;

TEST_F(NetPeerTest, BoundPortIsReportedAndAPortInUseFails)
{
    NetPeer first, second;
    ASSERT_TRUE(first.Startup(2, 0));
    EXPECT_NE(first.GetBoundPort(), 0);
    EXPECT_EQ(first.GetInternalID().port, first.GetBoundPort());
    EXPECT_FALSE(second.Startup(2, first.GetBoundPort()));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(NetPeerTest, HandshakeAcceptsAndReportsBothSides)
{
    NetPeer server, client;
    Connect(server, client);
    EXPECT_EQ(server.GetConnectionCount(), 1u);
    EXPECT_EQ(client.GetGuidFromSystemAddress(Loopback(server.GetBoundPort())).value, server.GetMyGuid().value);
    // The server saw the client at its bound port on loopback.
    EXPECT_EQ(client.GetExternalID(), Loopback(client.GetBoundPort()));
    EXPECT_TRUE(client.IsConnected(Loopback(server.GetBoundPort())));
}

struct RefusalRow
{
    const char* name;
    const char* serverPassword;
    const char* clientPassword;
    unsigned maxIncoming;
    uint8_t expected;
};

class NetPeerRefusals : public NetPeerTest, public ::testing::WithParamInterface<RefusalRow>
{
};

TEST_P(NetPeerRefusals, RefusesThroughTheHandshake)
{
    const RefusalRow& row = GetParam();
    NetPeer server, first, client;
    ASSERT_TRUE(server.Startup(4, 0));
    server.SetIncomingPassword(row.serverPassword);
    server.SetMaximumIncomingConnections(row.maxIncoming);
    if (row.maxIncoming == 1)
    {
        ASSERT_TRUE(first.Startup(2, 0));
        ASSERT_TRUE(first.Connect("127.0.0.1", server.GetBoundPort(), row.serverPassword));
        ASSERT_NE(WaitFor(first, kNetConnectionRequestAccepted), nullptr);
    }
    ASSERT_TRUE(client.Startup(2, 0));
    ASSERT_TRUE(client.Connect("127.0.0.1", server.GetBoundPort(), row.clientPassword));
    std::vector<uint8_t> skipped;
    EXPECT_NE(WaitFor(client, row.expected, 3000, &skipped), nullptr);
    // A refusal is the only report: no acceptance, no disconnection after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    while (auto packet = client.Receive())
        skipped.push_back(packet->data[0]);
    EXPECT_TRUE(skipped.empty()) << "first other packet " << int(skipped.empty() ? 0 : skipped[0]);
}

INSTANTIATE_TEST_SUITE_P(Rows, NetPeerRefusals,
    ::testing::Values(RefusalRow { "WrongPassword", "secret", "guess", 4, kNetInvalidPassword },
        RefusalRow { "MissingPassword", "secret", "", 4, kNetInvalidPassword },
        RefusalRow { "Full", "", "", 1, kNetNoFreeIncomingConnections }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetPeerTest, SecondConnectionOfTheSamePeerIsAlreadyConnected)
{
    NetPeer server, client;
    Connect(server, client);
    // A second ENet connection from the same socket carries the same GUID.
    ASSERT_TRUE(client.Connect("127.0.0.1", server.GetBoundPort(), ""));
    EXPECT_NE(WaitFor(client, kNetAlreadyConnected), nullptr);
}

TEST_F(NetPeerTest, UnansweredConnectFailsAfterTheConnectTimeout)
{
    NetPeer silent, client;
    // A bound socket that runs no service: nothing ever answers.
    ASSERT_TRUE(silent.Startup(2, 0));
    const uint16_t port = silent.GetBoundPort();
    silent.Shutdown(0);
    ASSERT_TRUE(client.Startup(2, 0));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(client.Connect("127.0.0.1", port, ""));
    EXPECT_NE(WaitFor(client, kNetConnectionAttemptFailed, 4000), nullptr);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
}

TEST_F(NetPeerTest, DisconnectionIs19AndALostConnectionIs20)
{
    {
        NetPeer server, client;
        Connect(server, client);
        client.CloseConnection(Loopback(server.GetBoundPort()), true);
        EXPECT_NE(WaitFor(server, kNetDisconnectionNotification), nullptr);
    }
    {
        NetPeer server, client;
        Connect(server, client);
        client.SetDropEveryNthDatagram(1); // the client hears nothing more
        auto lost = WaitFor(server, kNetConnectionLost, 6000);
        ASSERT_NE(lost, nullptr);
        EXPECT_EQ(lost->systemAddress.port, client.GetBoundPort());
    }
    {
        NetPeer server, client;
        Connect(server, client);
        server.Shutdown(200);
        EXPECT_NE(WaitFor(client, kNetDisconnectionNotification), nullptr);
    }
}

TEST_F(NetPeerTest, ReliableOrderedSurvivesLossAndUnreliableStaysBehindReliable)
{
    NetPeer server, client;
    Connect(server, client);
    server.SetDropEveryNthDatagram(3);
    const SystemAddress to = Loopback(server.GetBoundPort());
    for (uint32_t i = 0; i < 300; ++i)
    {
        NetBitStream message;
        message.WriteU8(200);
        message.WriteU32(i);
        ASSERT_TRUE(client.Send(message, kNetReliableOrdered, 0, to, false));
    }
    for (uint32_t i = 0; i < 300; ++i)
    {
        auto packet = WaitFor(server, 200, 5000);
        ASSERT_NE(packet, nullptr) << "message " << i;
        NetBitStream in(packet->data.data(), packet->Length());
        uint8_t number;
        uint32_t index;
        in.ReadU8(number);
        in.ReadU32(index);
        ASSERT_EQ(index, i);
    }
    server.SetDropEveryNthDatagram(0);
    // An unreliable state update sent after a reliable call on channel 0
    // never arrives before it.
    const uint8_t call[] = { 201, 1 };
    const uint8_t state[] = { 202, 2 };
    ASSERT_TRUE(client.Send(call, sizeof call, kNetReliableOrdered, 0, to, false));
    ASSERT_TRUE(client.Send(state, sizeof state, kNetUnreliableSequenced, 0, to, false));
    std::vector<uint8_t> before;
    ASSERT_NE(WaitFor(server, 201, 60000, &before), nullptr);
    EXPECT_TRUE(before.empty()) << "packet " << int(before.empty() ? 0 : before[0]) << " came before the call";
}

TEST_F(NetPeerTest, TimestampsArriveInTheReceiversClock)
{
    NetPeer server, client;
    server.SetClockSkew(100000);
    client.SetClockSkew(-50000);
    Connect(server, client);
    const SystemAddress to = Loopback(server.GetBoundPort());
    NetBitStream state;
    state.WriteU8(kNetTimestamp);
    state.WriteU64(client.GetTime());
    state.WriteU8(kNetStateUpdate);
    ASSERT_TRUE(client.Send(state, kNetReliableOrdered, 0, to, false));
    auto packet = WaitFor(server, kNetTimestamp);
    ASSERT_NE(packet, nullptr);
    NetBitStream in(packet->data.data(), packet->Length());
    uint64_t stamp;
    in.IgnoreBits(8);
    in.ReadU64(stamp);
    const int64_t age = static_cast<int64_t>(server.GetTime()) - static_cast<int64_t>(stamp);
    EXPECT_GE(age, -20);
    EXPECT_LE(age, 50);
}

TEST_F(NetPeerTest, RemoteProcedureCallsByNameCarryBitsAndTranslatedStamps)
{
    NetPeer server, client;
    client.SetClockSkew(30000);
    Connect(server, client);
    std::vector<uint32_t> seen;
    int64_t age = 0;
    server.RegisterRPC("Hit", [&](NetRPCCall& call) {
        NetBitStream in(call.input, (call.numberOfBits + 7) / 8);
        uint32_t value;
        in.ReadU32(value);
        seen.push_back(value);
        seen.push_back(call.numberOfBits);
        age = static_cast<int64_t>(call.recipient->GetTime()) - static_cast<int64_t>(call.timestamp);
    });
    NetBitStream parameters;
    parameters.WriteU32(77);
    parameters.WriteBool(true);
    const uint64_t now = client.GetTime();
    ASSERT_TRUE(client.RPC("Hit", parameters, kNetReliableOrdered, 0, Loopback(server.GetBoundPort()), false, &now));
    auto packet = WaitFor(server, kNetRemoteProcedureCall);
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(server.HandleRPCPacket(packet->data.data(), packet->Length(), packet->systemAddress), "");
    EXPECT_EQ(seen, (std::vector<uint32_t> { 77, 33 }));
    EXPECT_LE(std::abs(age), 50);

    packet->data[11] = 'X'; // the name's first letter
    EXPECT_EQ(server.HandleRPCPacket(packet->data.data(), packet->Length(), packet->systemAddress),
              "Unknown remote procedure call Xit");
    EXPECT_NE(server.HandleRPCPacket(packet->data.data(), 12, packet->systemAddress), "");
}

TEST_F(NetPeerTest, UnconnectedPingGetsAPong)
{
    NetPeer server, client;
    ASSERT_TRUE(server.Startup(2, 0));
    ASSERT_TRUE(client.Startup(2, 0));
    ASSERT_TRUE(client.Ping("127.0.0.1", server.GetBoundPort()));
    auto pong = WaitFor(client, kNetUnconnectedPong);
    ASSERT_NE(pong, nullptr);
    EXPECT_EQ(pong->Length(), 9u);
    EXPECT_EQ(pong->systemAddress, Loopback(server.GetBoundPort()));
    // No connection came of it.
    EXPECT_EQ(server.GetConnectionCount(), 0u);
    EXPECT_EQ(server.Receive(), nullptr);
}

TEST_F(NetPeerTest, PacketsOfOneSenderAreCappedWhileTheOwnerDoesNotRead)
{
    NetPeer server, client;
    Connect(server, client);
    const SystemAddress to = Loopback(server.GetBoundPort());
    const size_t sent = NetPeer::kMaxQueuedPerSender + 100;
    for (size_t i = 0; i < sent; ++i)
    {
        const uint8_t message[] = { 200, static_cast<uint8_t>(i) };
        ASSERT_TRUE(client.Send(message, sizeof message, kNetReliableOrdered, 0, to, false));
    }
    size_t dropped = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (dropped < 100 && std::chrono::steady_clock::now() < end)
    {
        dropped += server.TakeDroppedPacketCount();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(dropped, 100u);
    size_t queued = 0;
    while (server.Receive())
        ++queued;
    EXPECT_EQ(queued, NetPeer::kMaxQueuedPerSender);
}
