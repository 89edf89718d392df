// The network manager inside the real managed runtime, pumped through its
// manager slot as the player loop does, against a scripted peer on the real
// transport over 127.0.0.1 that speaks the engine protocol and checks its
// layouts byte for byte. Script components of the test assembly receive the
// notifications.
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/NetStringCodec.h"
#include "PlatformKit/Net/RelayAddress.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkPing.h"
#include "Runtime/Networking/NetworkRPC.h"
#include "Runtime/Networking/NetworkViewID.h"
#include "Runtime/Networking/NetworkView.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptTestLog.h"
#include "Runtime/Networking/MasterServerInterface.h"
#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/Rigidbody.h"
#include "PlatformKit/Net/NatPunchthroughClient.h"
#include "Tools/NetServers/ConnectionTesterServer.h"
#include "Tools/NetServers/Facilitator.h"
#include "Tools/NetServers/MasterServer.h"
#include "Tools/NetServers/RelayProxy.h"

#include <gtest/gtest.h>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <atomic>
#include <cstddef>
#include <chrono>
#include <functional>
#include <thread>
#include <variant>

// Drives the engine's network manager from the inside while the test plays the other end. The
// fixture pumps the manager frame by frame, and a ScriptedPeer sends raw packets and checks the
// ones it gets. What scripts are told ends up in the shared text s_Log, which tests search with
// Logged; the engine's own messages are caught by LogCapture. Send intervals and the manager's
// longer timeouts run on clocks that the tests step by hand, while waits for packets use real
// time. Managers are set up once per process, so each test begins with a cleared log and ends with
// a disconnect.
void RecordClassCallbacks_NetworkManager();
void RecordClassCallbacks_NetworkView();
void RecordClassCallbacks_MasterServerInterface();
void RecordClassCallbacks_PhysicsManager();
void RecordClassCallbacks_Collider();
void RecordClassCallbacks_Rigidbody();
void RecordClassCallbacks_Animation();
void RecordClassCallbacks_AnimationClip();
void RecordClassCallbacks_Motion();

namespace NetworkManagerTestsDetail
{
// The limit of a wait on a packet or an event over the loopback: only a
// hang reaches it, however loaded the machine. A wait that must see
// nothing names its own short span.
constexpr int kHangMs = 60000;

// Text that the test scripts append to, one entry per notification, each closed by a semicolon, as
// in "OnPlayerConnected 2;". Searching with the semicolon keeps player 1 from matching player 12.
ScriptTestLog s_Log("NetworkLog");

// Given to PrepareScriptComponentTests by the first SetUp. A class that a test attaches or
// produces by class ID needs an entry here, unless the shared set of the first call has it.
void RecordNetworkTestClasses()
{
    RecordManagerTestEngineClasses();
    RecordClassCallbacks_NetworkManager();
    RecordClassCallbacks_NetworkView();
    RecordClassCallbacks_MasterServerInterface();
    RecordClassCallbacks_PhysicsManager();
    RecordClassCallbacks_Collider();
    RecordClassCallbacks_Rigidbody();
    RecordClassCallbacks_Motion();
    RecordClassCallbacks_AnimationClip();
    RecordClassCallbacks_Animation();
    AnimationState::InstallClipCallback();
}

// Simulated time in seconds. It stands still until a test moves it, so an interval that runs on it
// passes only on demand.
double s_RealTime = 1000.0;
double ReadRealTime() { return s_RealTime; }

plat::SystemAddress Loopback(uint16_t port)
{
    plat::SystemAddress address;
    plat::SystemAddress::FromDottedText("127.0.0.1", port, address);
    return address;
}

// The other end: a kit peer that the test drives message by message.
class ScriptedPeer
{
public:
    ScriptedPeer() = default;
    ~ScriptedPeer() { peer.Shutdown(0); }

    // True only means that the attempt has begun. The acceptance comes later as a packet, so
    // callers go on with Expect. This also sets the address that Send uses.
    bool ConnectTo(uint16_t port)
    {
        server = Loopback(port);
        return peer.Startup(2, 0) && peer.Connect("127.0.0.1", port, "");
    }

    // The next packet with that number (after a time stamp when stamped);
    // others are kept for later calls.
    std::unique_ptr<plat::NetPacket> Expect(uint8_t number, const std::function<void()>& pump, int timeoutMs = kHangMs)
    {
        // The steady clock keeps a change of the system's time from cutting the wait short or
        // stretching it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            // Packets set aside earlier are searched first, oldest first, so those with the same
            // number come out in the order they arrived.
            for (auto it = kept.begin(); it != kept.end(); ++it)
            {
                if (NumberOf(**it) == number)
                {
                    std::unique_ptr<plat::NetPacket> packet = std::move(*it);
                    kept.erase(it);
                    return packet;
                }
            }
            // A received packet is only stored here; the search at the top of the next round
            // decides whether it is the wanted one. Going round again without a pump empties the
            // transport first.
            if (auto packet = peer.Receive())
            {
                kept.push_back(std::move(packet));
                continue;
            }
            // The other end usually runs on this same thread: without its turn here it would never
            // answer, and the wait would run to its limit.
            pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Null after the limit. Most callers assert on it, but a test that wants silence passes a
        // short span and expects it.
        return nullptr;
    }

    // A stamped packet is one marker byte, eight bytes of time and then the real number, which
    // therefore sits at index 9 and needs a length of at least 10. A shorter one goes by its first
    // byte. The packet may not be empty.
    static uint8_t NumberOf(const plat::NetPacket& packet)
    {
        if (packet.data[0] == plat::kNetTimestamp && packet.Length() >= 10)
            return packet.data[9];
        return packet.data[0];
    }

    // Sends to the address in server. When the scripted peer plays the server, the test has to
    // store the engine's address there first, taken from the notice of the incoming connection.
    bool Send(const std::vector<uint8_t>& bytes)
    {
        return peer.Send(bytes.data(), bytes.size(), plat::kNetReliableOrdered, 0, server, false);
    }

    plat::NetPeer peer;
    plat::SystemAddress server;
    // Packets taken from the transport that no Expect has asked for yet, oldest first.
    // ReceivedCalls::Drain takes its calls from here too, and an empty list shows that nothing
    // unexpected arrived.
    std::vector<std::unique_ptr<plat::NetPacket>> kept;
};

std::vector<uint8_t> Bytes(const plat::NetBitStream& stream)
{
    return stream.CopyBytes();
}

class NetworkManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
        // TearDown asks whether the start failed.
        ASSERT_TRUE(MonoTestRuntime::Get().Started());
        static bool s_Prepared = false;
        if (!s_Prepared)
        {
            // Set before the work is done, so a preparation that fails is not tried again by the
            // next test in the process.
            s_Prepared = true;
            PrepareScriptComponentTests(&RecordNetworkTestClasses);
            GetManagerContext().InitializeClassIDs();
            // Managers are made from their class IDs, so this comes after InitializeClassIDs. Pump
            // later reaches the manager through this same slot.
            SetGameManagerByIndex(kNetworkManagerSlot, CreateGameManagerFromCode(ClassID::NetworkManager));
            SetGameManagerByIndex(kMasterServerInterfaceSlot, CreateGameManagerFromCode(ClassID::MasterServerInterface));
        }
        // Installed for each test anew, because some tests replace it by a clock with their own
        // wall time.
        NetworkClock clock;
        clock.realTime = &ReadRealTime;
        SetNetworkClock(clock);
        plat::NetPeer::SetDefaultTimeouts({ 2000, 1500 });
        s_Log.Clear();
        // Made inactive and activated last, so the script instance is already in place when the
        // object wakes.
        GameObject* listener = SceneBuilding::NewGameObject("Listener", false);
        MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*listener);
        CreateScriptInstance(*behaviour, GetMonoManager().FindClass("NetworkListener", "NuvraTests"));
        listener->Activate();
    }

    void TearDown() override
    {
        // Without a runtime SetUp stopped before making the managers, so there is nothing to
        // disconnect.
        if (MonoTestRuntime::StartFailed())
            return;
        // A test that stops at a failed assertion may leave its callback installed, and it must
        // not see the messages of the disconnect or of a later test.
        SetLogCallback(nullptr, false);
        Manager().Disconnect(0, true);
    }

    static NetworkManager& Manager() { return GetNetworkManager(); }
    // One frame's network step, reached through the manager slot like the
    // player loop reaches it.
    static void Pump() { static_cast<GameManager&>(GetGameManagerByIndex(kNetworkManagerSlot)).NetworkUpdate(); }

    // Pumps before it looks, so a condition that already holds still costs one frame. False means
    // that the limit was reached first.
    static bool PumpUntil(const std::function<bool()>& done, int timeoutMs = kHangMs)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < end)
        {
            Pump();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Searches everything since the last Clear. A test that waits for the same text a second time
    // has to clear the log first, or the old entry ends the wait at once.
    static bool Logged(const std::string& text)
    {
        return s_Log.Text().find(text) != std::string::npos;
    }

    // Joins a scripted client to the engine's server; the 129 it got.
    std::unique_ptr<plat::NetPacket> Join(ScriptedPeer& client)
    {
        EXPECT_TRUE(client.ConnectTo(static_cast<uint16_t>(Manager().GetInternalPort())));
        // Returns null instead of asserting, as gtest's ASSERT macros need a function without a
        // result; the callers assert on what they get.
        if (client.Expect(plat::kNetConnectionRequestAccepted, &Pump) == nullptr)
            return nullptr;
        // Only a connected peer can send this, hence the wait above. It is the number 131 and a
        // 32-bit 1 with the high byte first.
        EXPECT_TRUE(client.Send({ plat::kNetClientInit, 0, 0, 0, 1 }));
        return client.Expect(plat::kNetServerInit, &Pump);
    }
};
}

using NetworkManagerTestsDetail::NetworkManagerTest;
using NetworkManagerTestsDetail::ScriptedPeer;

TEST_F(NetworkManagerTest, ServerHandsOutIndicesInOrderAndReusesFreedScopeSlots)
{
    using namespace NetworkManagerTestsDetail;
    // Port 0 leaves the choice to the system; clients ask GetInternalPort for the one that was
    // taken.
    ASSERT_EQ(Manager().InitializeServer(8, 0, false), 0);
    EXPECT_TRUE(Manager().IsServer());
    EXPECT_EQ(Manager().GetPeer().GetMaximumIncomingConnections(), 8u);
    // The whole text is compared without a pump in between: a direct server is announced to
    // scripts before InitializeServer returns.
    EXPECT_EQ(s_Log.Text(), "OnServerInitialized 0;");

    ScriptedPeer first, second, third;
    auto init = Join(first);
    ASSERT_NE(init, nullptr);
    // 129: 1, server 0, client 1, batch size 50, two batches: 1 and 2 (the
    // server owns batch 0).
    const std::vector<uint8_t> expected { 129, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 50, 0, 0, 0, 2,
        0, 0, 0, 1, 0, 0, 0, 2 };
    EXPECT_EQ(init->data, expected);
    ASSERT_NE(Join(second), nullptr);
    // The client may hold its 129 before scripts have heard of the player, so the notification
    // gets a wait of its own.
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerConnected 2;"); }));
    EXPECT_EQ(Manager().GetPlayerIndices(), (std::vector<int> { 1, 2 }));

    // Player 1 leaves while player 2 stays, so the next client finds a free scope slot below one
    // that is in use.
    first.peer.CloseConnection(Loopback(static_cast<uint16_t>(Manager().GetInternalPort())), true);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerDisconnected 1;"); }));
    auto third_init = Join(third);
    ASSERT_NE(third_init, nullptr);
    // Byte 0 is the number, bytes 1 to 4 and 5 to 8 hold two 32-bit values, and bytes 9 to 12 the
    // client's index with the high byte first. Byte 12 is its low byte.
    EXPECT_EQ(third_init->data[12], 3); // the client's index: indices are never reused
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerConnected 3;"); }));
    EXPECT_EQ(Manager().FindPlayerByIndex(3)->scopeSlot, 0); // slot 0 was freed by player 1
    EXPECT_EQ(Manager().FindPlayerByIndex(2)->scopeSlot, 1);
}

TEST_F(NetworkManagerTest, ClientSendsItsInitAndBecomesAClientOnTheServersInit)
{
    using namespace NetworkManagerTestsDetail;
    ScriptedPeer server;
    ASSERT_TRUE(server.peer.Startup(4, 0));
    // The 0 says that the attempt has started, not that it has succeeded.
    ASSERT_EQ(Manager().Connect("127.0.0.1", server.peer.GetBoundPort(), 0, ""), 0);
    EXPECT_EQ(Manager().GetPeerType(), kNetworkDisconnected);
    auto incoming = server.Expect(plat::kNetNewIncomingConnection, &Pump);
    ASSERT_NE(incoming, nullptr);
    // The scripted server learns the client's address from this notice, and Send needs it for
    // everything that follows.
    server.server = incoming->systemAddress;
    auto clientInit = server.Expect(plat::kNetClientInit, &Pump);
    ASSERT_NE(clientInit, nullptr);
    EXPECT_EQ(clientInit->data, (std::vector<uint8_t> { 131, 0, 0, 0, 1 }));
    // Still connecting until the server's initialisation arrives.
    EXPECT_EQ(Manager().GetPeerType(), kNetworkDisconnected);

    // Written by hand: 1, server 0, player index 7, batch size 50, one batch, batch number 4. The
    // first view ID of that batch is 4 * 50 = 200, which the allocator has to hand out below.
    ASSERT_TRUE(server.Send({ 129, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 50, 0, 0, 0, 1, 0, 0, 0, 4 }));
    ASSERT_TRUE(PumpUntil([] { return Logged("OnConnectedToServer;"); }));
    EXPECT_TRUE(Manager().IsClient());
    EXPECT_EQ(Manager().GetPlayerID(), 7);
    EXPECT_EQ(Manager().GetViewIDAllocator().AllocateViewID(), NetworkViewID::Allocated(200));

    server.peer.Shutdown(100);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnDisconnectedFromServer 19;"); }));
    EXPECT_EQ(Manager().GetPeerType(), kNetworkDisconnected);
}

TEST_F(NetworkManagerTest, RefusedAndFailedConnectsReachScripts)
{
    using namespace NetworkManagerTestsDetail;
    {
        LogCapture log;
        // An empty list is reported by the return value and the log, unlike the refusal below,
        // which comes back later as a notification.
        EXPECT_EQ(Manager().ConnectToIPs({}, 1, 0, ""), -4);
        EXPECT_TRUE(log.Contains("Empty host IP list given in Connect\n"));
    }
    ScriptedPeer server;
    ASSERT_TRUE(server.peer.Startup(4, 0));
    server.peer.SetIncomingPassword("right");
    // Starting the connect succeeds even with the wrong password. The refusal is known only when
    // the server's answer arrives, and scripts get its number, 23.
    ASSERT_EQ(Manager().Connect("127.0.0.1", server.peer.GetBoundPort(), 0, "wrong"), 0);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnFailedToConnect 23;"); }));

    // A port in use.
    ScriptedPeer holder;
    // Keeps its port bound for the rest of the test, so the engine cannot listen on it: -2, and
    // the manager stays disconnected.
    ASSERT_TRUE(holder.peer.Startup(2, 0));
    EXPECT_EQ(Manager().InitializeServer(4, holder.peer.GetBoundPort(), false), -2);
    EXPECT_EQ(Manager().GetPeerType(), kNetworkDisconnected);
}

TEST_F(NetworkManagerTest, APingRaceConnectsToTheFirstAddressThatAnswers)
{
    using namespace NetworkManagerTestsDetail;
    ScriptedPeer server;
    ASSERT_TRUE(server.peer.Startup(4, 0));
    // Neither the empty entry nor the repeated address may spoil the race. The server sees the
    // client's 131 only after one of the addresses has answered and the connection stands.
    ASSERT_EQ(Manager().ConnectToIPs({ "", "127.0.0.1", "127.0.0.1" }, server.peer.GetBoundPort(), 0, ""), 0);
    auto init = server.Expect(plat::kNetClientInit, &Pump);
    ASSERT_NE(init, nullptr);
}

TEST_F(NetworkManagerTest, APingRaceWithoutAnswerFailsAfterFiveSeconds)
{
    using namespace NetworkManagerTestsDetail;
    // Static, because a lambda without captures can still reach it and so fits the clock's plain
    // function.
    static double s_Wall = 5000.0;
    NetworkClock clock;
    clock.realTime = &ReadRealTime;
    clock.wallSeconds = [] { return s_Wall; };
    SetNetworkClock(clock);
    ScriptedPeer silent;
    ASSERT_TRUE(silent.peer.Startup(2, 0));
    // Borrows a port number that was free a moment ago and gives it back by the shutdown, so the
    // pings go where nobody answers.
    const uint16_t port = silent.peer.GetBoundPort();
    silent.peer.Shutdown(0);
    ASSERT_EQ(Manager().ConnectToIPs({ "127.0.0.1", "127.0.0.1" }, port, 0, ""), 0);
    // Exactly 5.0 seconds are not yet too long; the failure comes once the limit is passed, here
    // at 5.5.
    s_Wall += 5.0;
    Pump();
    EXPECT_FALSE(Logged("OnFailedToConnect"));
    s_Wall += 0.5;
    Pump();
    EXPECT_TRUE(Logged("OnFailedToConnect -5;"));
}

TEST_F(NetworkManagerTest, AQueueStoppedInsideANotificationKeepsTheRestQueued)
{
    using namespace NetworkManagerTestsDetail;
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    SetLogCallback(
        [](const char* message, const char*, int) {
            // Runs while the manager is still busy with the join, so the queue is stopped in the
            // middle of a pump and not between two frames.
            if (std::string(message).find("notified OnPlayerConnected") != std::string::npos)
                GetNetworkManager().SetMessageQueueRunning(false);
        },
        false);
    ScriptedPeer first, second;
    // The join still completes, although the queue stops in the course of it.
    ASSERT_NE(Join(first), nullptr);
    EXPECT_FALSE(Manager().GetMessageQueueRunning());
    // The second client's 131 waits in the queue while it is stopped.
    ASSERT_TRUE(second.ConnectTo(static_cast<uint16_t>(Manager().GetInternalPort())));
    // The transport accepts connections even with the queue stopped; only the engine's own
    // handling of the 131 waits.
    ASSERT_NE(second.Expect(plat::kNetConnectionRequestAccepted, &Pump), nullptr);
    ASSERT_TRUE(second.Send({ plat::kNetClientInit, 0, 0, 0, 1 }));
    // Gives the 131 time to reach the engine's side. Without this the ten pumps might all run
    // before it is there and would prove nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 10; ++i)
        Pump();
    EXPECT_EQ(Manager().GetPlayerIndices(), (std::vector<int> { 1 }));
    // Taken away before the queue runs again, or the second player's join would stop it once more.
    SetLogCallback(nullptr, false);
    Manager().SetMessageQueueRunning(true);
    EXPECT_NE(second.Expect(plat::kNetServerInit, &Pump), nullptr);
    EXPECT_EQ(Manager().GetPlayerIndices(), (std::vector<int> { 1, 2 }));
}

TEST_F(NetworkManagerTest, PacketsTheTransportNeverProducesAreLoggedAndDropped)
{
    using namespace NetworkManagerTestsDetail;
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    // A raw packet and a part of the log line it has to cause.
    struct Row
    {
        std::vector<uint8_t> data;
        const char* logged;
    };
    // The target after 69 and 71 is a 64-bit number with the high byte first, so the bytes 1, 0 at
    // the end of the 71 row make 256. After 73 the top bit of the next byte selects the
    // "Initiating" text, and without that byte the text is "Receiving".
    const Row rows[] = {
        { { 27, 1, 2, 3 }, "Unhandled message 27 from" },
        { { 21 }, "We preset an RSA public key which does not match" },
        { { 22 }, "We are banned from the system we attempted to connect to." },
        { { 26 }, "A packet has been tampered with in transit." },
        { { 99, 1 }, "Unhandled message 99 from" },
        { { 132 }, "Unhandled message 132 from" },
        { { 135, 1, 2 }, "Malformed relayed message from" },
        { { 136, 0, 0 }, "Malformed proxy answer from" },
        { { 129, 0 }, "Unhandled message 129 from" },
        { { 131, 0 }, "Malformed client initialisation from" },
        { { 11, 0, 0 }, "Malformed remote procedure call packet" },
        { { 69, 0, 0, 0, 0, 0, 0, 0, 42 }, "NAT target 42 not connected to NAT facilitator 127.0.0.1:4000" },
        { { 69, 0, 0 }, "Malformed NAT message 69 from" },
        { { 71, 0, 0, 0, 0, 0, 0, 1, 0 }, "Connection to target 256 lost" },
        { { 73, 0x80 }, "Initiating NAT punchthrough attempt to target 0 failed" },
        { { 73 }, "Receiving NAT punchthrough attempt from target 0 failed" },
        { { 74 }, "Malformed NAT message 74 from" },
    };
    for (const Row& row : rows)
    {
        LogCapture log;
        // Given straight to ProcessPacket, without a connection, so the address set here is the
        // one that appears in the messages.
        plat::NetPacket packet;
        packet.data = row.data;
        packet.systemAddress = Loopback(4000);
        Manager().ProcessPacket(packet);
        EXPECT_TRUE(log.Contains(row.logged)) << int(row.data[0]) << ": " << log.Text();
    }
    // Matched as one unbroken run, so the rows between these, which are only logged, may not
    // notify scripts.
    EXPECT_TRUE(Logged("OnFailedToConnect 21;OnFailedToConnect 22;OnFailedToConnect 69;OnFailedToConnect 71;OnFailedToConnect 73;"));
    EXPECT_EQ(Manager().GetConnectionCount(), 0);
}

TEST_F(NetworkManagerTest, AClientsServerInitWithTooManyBatchesChangesNothing)
{
    using namespace NetworkManagerTestsDetail;
    ScriptedPeer server;
    ASSERT_TRUE(server.peer.Startup(4, 0));
    ASSERT_EQ(Manager().Connect("127.0.0.1", server.peer.GetBoundPort(), 0, ""), 0);
    auto incoming = server.Expect(plat::kNetNewIncomingConnection, &Pump);
    ASSERT_NE(incoming, nullptr);
    server.server = incoming->systemAddress;
    ASSERT_NE(server.Expect(plat::kNetClientInit, &Pump), nullptr);
    LogCapture log;
    // A count of 1000 batches with one present; then a batch beyond the
    // encodable range.
    ASSERT_TRUE(server.Send({ 129, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 50, 0, 0, 3, 0xE8, 0, 0, 0, 4 }));
    // The count of 1 is right this time, but the batch number is 0x7F000000, about 2.1 billion,
    // and its first view ID of 50 times that does not fit in 32 bits.
    ASSERT_TRUE(server.Send({ 129, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 50, 0, 0, 0, 1, 0x7F, 0, 0, 0 }));
    // The first and the last find differ only when the line was logged at least twice, once for
    // each packet. With no line at all both searches give npos, which is equal, so the wait goes
    // on.
    ASSERT_TRUE(PumpUntil([&] { return log.Text().find("Malformed server initialisation") != log.Text().rfind("Malformed server initialisation"); }));
    EXPECT_EQ(Manager().GetPeerType(), kNetworkDisconnected);
    // Neither packet may be applied in part: no player index is taken over and scripts hear
    // nothing.
    EXPECT_EQ(Manager().GetPlayerID(), -1);
    EXPECT_FALSE(Logged("OnConnectedToServer"));
}

namespace NetworkManagerTestsDetail
{
// A transform with a network view observing it, enabled.
NetworkView* NewObservedView(const NetworkViewID& id, Transform** transformOut)
{
    GameObject* object = SceneBuilding::NewGameObject("Synced", false);
    Transform* transform = SceneBuilding::Attach<Transform>(*object);
    NetworkView* view = SceneBuilding::Attach<NetworkView>(*object);
    view->SetObserved(transform);
    view->AwakeFromLoad(kAwakeCreatedFromCode);
    object->Activate();
    // Set after the view has woken, so the repair of scene IDs on waking does not apply to this
    // ID.
    view->SetViewID(id);
    *transformOut = transform;
    return view;
}
}

TEST_F(NetworkManagerTest, InitialStateThenChangesOnlyAndGroupsSwitchSendingOff)
{
    using namespace NetworkManagerTestsDetail;
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    Transform* transform = nullptr;
    NetworkView* view = NewObservedView(NetworkViewID::Scene(3), &transform);
    // A mix of zeros and ones on purpose: only the components that differ from zero carry a value
    // in the first state, and the size checked below depends on that.
    transform->SetLocalTRS(Vector3f(1.0f, 0.0f, 0.0f), Quaternionf(0, 0, 0, 1), Vector3f(1, 1, 1));
    ScriptedPeer client;
    ASSERT_NE(Join(client), nullptr);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerConnected 1;"); }));

    // Lets the send interval pass on the simulated clock, which would otherwise stand still
    // through all the pumps.
    s_RealTime += 1.0;
    auto initial = client.Expect(plat::kNetInitialState, &Pump);
    ASSERT_NE(initial, nullptr);
    // [27][stamp][128][scene 3, prefix 0: 00 0000 0000000011] then the state.
    ASSERT_GE(initial->Length(), 12u);
    // Byte 0 is the time stamp's marker, bytes 1 to 8 are the stamp and byte 9 is the number
    // Expect has matched. The view ID fills bytes 10 and 11, so the state begins at byte 12.
    EXPECT_EQ(initial->data[0], 27);
    EXPECT_EQ(initial->data[10], 0x00);
    EXPECT_EQ(initial->data[11], 0x03);
    // Against an empty image: x = 1 is sent (1 + 32 bits), y, z and the
    // rotation's x, y, z are 0 (one bit each), w = 1 and the scale's three
    // 1s are sent: 5 * 33 + 5 = 170 bits.
    EXPECT_EQ((initial->Length() - 12) * 8, 176u);

    // Unchanged: nothing goes out. One component moved: 127 with ten change
    // bits and one value.
    s_RealTime += 1.0;
    Pump();
    // Only y differs from the last state sent, going from 0 to 2. The x of 1 is the same as before
    // and costs just its change bit.
    transform->SetLocalTRS(Vector3f(1.0f, 2.0f, 0.0f), Quaternionf(0, 0, 0, 1), Vector3f(1, 1, 1));
    s_RealTime += 1.0;
    auto update = client.Expect(plat::kNetStateUpdate, &Pump);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ((update->Length() - 12) * 8, 48u); // 42 bits, padded
    EXPECT_EQ(client.kept.size(), 0u) << "an update went out for an unchanged state";

    // The group's sending bit cleared for that player: nothing more.
    Manager().SetSendingSpecific(1, 0, false);
    // The state does change here, so the silence below can come only from the cleared bit.
    transform->SetLocalTRS(Vector3f(5.0f, 2.0f, 0.0f), Quaternionf(0, 0, 0, 1), Vector3f(1, 1, 1));
    s_RealTime += 1.0;
    // Running into the limit is the expected outcome, hence 300 ms in place of the long default.
    EXPECT_EQ(client.Expect(plat::kNetStateUpdate, &Pump, 300), nullptr);
    (void)view;
}

TEST_F(NetworkManagerTest, ClientAppliesInitialStateAndRefusesAnUpdateBeforeIt)
{
    using namespace NetworkManagerTestsDetail;
    ScriptedPeer server;
    ASSERT_TRUE(server.peer.Startup(4, 0));
    Transform* transform = nullptr;
    // The view exists before the connection does, so both state packets below find their target.
    NewObservedView(NetworkViewID::Scene(3), &transform);
    ASSERT_EQ(Manager().Connect("127.0.0.1", server.peer.GetBoundPort(), 0, ""), 0);
    auto incoming = server.Expect(plat::kNetNewIncomingConnection, &Pump);
    ASSERT_NE(incoming, nullptr);
    server.server = incoming->systemAddress;
    ASSERT_NE(server.Expect(plat::kNetClientInit, &Pump), nullptr);
    // Makes the engine player 1, with one batch of 50 view IDs, number 1.
    ASSERT_TRUE(server.Send({ 129, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 50, 0, 0, 0, 1, 0, 0, 0, 1 }));
    ASSERT_TRUE(PumpUntil([] { return Logged("OnConnectedToServer;"); }));

    // Builds a stamped state packet for scene view 3. A component is a change bit, followed by its
    // float when the bit is set. Both packets sent below share this body, so the message number
    // alone decides whether it is applied.
    auto stateMessage = [&](uint8_t number, float x) {
        plat::NetBitStream stream;
        stream.WriteU8(plat::kNetTimestamp);
        stream.WriteU64(server.peer.GetTime());
        stream.WriteU8(number);
        NetworkViewID::Scene(3).Write(stream);
        // x changed, then nine unchanged components and an unchanged w...
        stream.WriteBool(true);
        stream.WriteFloat(x);
        // Clear bits for y, z and the rotation's x, y and z; no value follows them.
        for (int i = 0; i < 5; ++i)
            stream.WriteBool(false);
        stream.WriteBool(true);
        stream.WriteFloat(1.0f); // w
        // The scale, three times 1.
        for (int i = 0; i < 3; ++i)
        {
            stream.WriteBool(true);
            stream.WriteFloat(1.0f);
        }
        return stream.CopyBytes();
    };
    {
        LogCapture log;
        // Comes before any initial state on purpose: an update only holds differences, so without
        // a state to build on it has to be refused and x stays 0.
        ASSERT_TRUE(server.Send(stateMessage(plat::kNetStateUpdate, 4.0f)));
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("but no initial state has ever been sent"); }));
        EXPECT_EQ(transform->GetLocalPosition().x, 0.0f);
    }
    ASSERT_TRUE(server.Send(stateMessage(plat::kNetInitialState, 6.0f)));
    // The 6 of the initial state arrives; the 4 of the refused update may not leave a trace.
    ASSERT_TRUE(PumpUntil([&] { return transform->GetLocalPosition().x == 6.0f; }));
}

TEST_F(NetworkManagerTest, ServerTakesStateOnlyFromTheViewsOwner)
{
    using namespace NetworkManagerTestsDetail;
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    // Raised for the message that the test waits for, and put back at the end because the manager
    // is shared.
    Manager().SetDebugLevel(1);
    Transform* transform = nullptr;
    NewObservedView(NetworkViewID::Scene(3), &transform); // owned by the server
    ScriptedPeer client;
    ASSERT_NE(Join(client), nullptr);
    plat::NetBitStream stream;
    stream.WriteU8(plat::kNetInitialState);
    NetworkViewID::Scene(3).Write(stream);
    // One component is enough of a body: the packet is turned away for its sender, so the rest of
    // the state does not matter.
    stream.WriteBool(true);
    stream.WriteFloat(9.0f);
    LogCapture log;
    ASSERT_TRUE(client.Send(stream.CopyBytes()));
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("who does not own it, was ignored"); }));
    EXPECT_EQ(transform->GetLocalPosition().x, 0.0f);
    Manager().SetDebugLevel(0);
}

TEST_F(NetworkManagerTest, AServerBehindTheRelayProxyTakesAClientThroughIt)
{
    using namespace NetworkManagerTestsDetail;
    RelayProxy proxy;
    ASSERT_TRUE(proxy.Start(0));
    std::atomic<bool> stop { false };
    // The proxy gets a thread of its own, because this one is busy with Pump and Expect.
    std::thread relay([&] { proxy.Run(stop); });
    // Ends the relay on every way out. A failed ASSERT returns from the test early, and destroying
    // a std::thread that is still joinable would end the process. Declared last, it is destroyed
    // first, while the proxy, the flag and the thread still exist.
    struct StopRelay
    {
        std::atomic<bool>& stop;
        std::thread& relay;
        ~StopRelay()
        {
            stop = true;
            relay.join();
        }
    } stopRelay { stop, relay };

    // Address and switch both have to be set before InitializeServer, which then announces itself
    // to the proxy.
    Manager().SetProxyAddress("127.0.0.1", proxy.GetPort());
    Manager().SetUseProxy(true);
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    // Unlike a direct server, a proxied one is not announced at once. Scripts hear of it when the
    // proxy has answered, with -2 where a direct server reports 0.
    EXPECT_EQ(s_Log.Text(), "");
    ASSERT_TRUE(PumpUntil([] { return Logged("OnServerInitialized -2;"); }));
    // The port under which the proxy offers this server; clients name it in their request.
    const int relayPort = Manager().GetPort(kNetworkProxiedServer);
    EXPECT_NE(relayPort, 0);
    EXPECT_EQ(Manager().GetIPAddress(kNetworkProxiedServer), "127.0.0.1");

    // A client reaches the server by its relay address through the proxy.
    ScriptedPeer client;
    ASSERT_TRUE(client.ConnectTo(proxy.GetPort()));
    ASSERT_NE(client.Expect(plat::kNetConnectionRequestAccepted, &Pump), nullptr);
    // Sent over the connection to the proxy. The relay address inside tells the proxy which of its
    // servers is meant.
    plat::NetBitStream init;
    init.WriteU8(plat::kNetProxyClientInit);
    init.WriteI32(1);
    plat::SystemAddress server = Loopback(static_cast<uint16_t>(relayPort));
    plat::WriteRelayAddress(init, server);
    init.WriteBool(false); // no password
    init.WriteBool(false); // no NAT
    init.WriteI32(1);
    ASSERT_TRUE(client.Send(init.CopyBytes()));
    auto serverInit = client.Expect(plat::kNetServerInit, &Pump);
    ASSERT_NE(serverInit, nullptr);
    EXPECT_EQ(serverInit->data[12], 1);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerConnected 1;"); }));
    EXPECT_TRUE(Manager().FindPlayerByIndex(1)->relayed);

    // The client hangs up on the proxy, its only transport connection, and the server still has to
    // learn that player 1 has gone.
    client.peer.CloseConnection(Loopback(proxy.GetPort()), true);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerDisconnected 1;"); }));
    // Put back, as the manager outlives this test.
    Manager().SetUseProxy(false);
}

TEST_F(NetworkManagerTest, IncomingRPCsReachScriptMethodsWithTheirDeclaredParameters)
{
    using namespace NetworkManagerTestsDetail;
    NetworkView::InitializeClass();
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    GameObject* object = SceneBuilding::NewGameObject("Receiver", false);
    Transform* transform = SceneBuilding::Attach<Transform>(*object);
    NetworkView* view = SceneBuilding::Attach<NetworkView>(*object);
    view->SetObserved(transform);
    // The view serves only as the target of calls, so no state packets mix with them.
    view->SetStateSynchronization(kNetworkSyncOff);
    MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(*object);
    CreateScriptInstance(*script, GetMonoManager().FindClass("RPCReceiver", "NuvraTests"));
    view->AwakeFromLoad(kAwakeCreatedFromCode);
    object->Activate();
    view->SetViewID(NetworkViewID::Scene(8));

    ScriptedPeer client;
    ASSERT_NE(Join(client), nullptr);

    // A call's body is the view ID, three bits of mode and then the parameters, packed without
    // alignment. The stamp is the client's own time.
    auto call = [&](const char* name, const std::function<void(plat::NetBitStream&)>& parameters) {
        plat::NetBitStream body;
        NetworkViewID::Scene(8).Write(body);
        body.WriteBits(kRPCModeServer, 3);
        parameters(body);
        const uint64_t now = client.peer.GetTime();
        return client.peer.RPC(name, body, plat::kNetReliableOrdered, 0, client.server, false, &now);
    };
    // Takes the declared byte count and the number of bytes really written separately, so a body
    // can contradict itself: hit(4, 4) agrees, while hit(1 << 30, 2) promises a gigabyte and
    // brings two bytes.
    auto hit = [](int32_t byteCount, size_t bytesPresent) {
        // Captured by value, since this lambda is used after the outer one has returned and its
        // parameters are gone.
        return [=](plat::NetBitStream& body) {
            body.WriteI32(3);
            body.WriteFloat(1.5f);
            plat::NetStringCodec::Encode("zap", 4096, body);
            for (float value : { 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 1.0f })
                body.WriteFloat(value);
            body.WriteI32(byteCount);
            for (size_t i = 0; i < bytesPresent; ++i)
                body.WriteU8(static_cast<uint8_t>(i + 1));
        };
    };
    ASSERT_TRUE(call("Hit", hit(4, 4)));
    ASSERT_TRUE(PumpUntil([] { return Logged("Hit "); }));
    EXPECT_TRUE(Logged("Hit 3 1.5 zap 1,2,3 1 4:4;"));

    // A byte count beyond the data is a mismatch: no call, one error.
    {
        LogCapture log;
        s_Log.Clear();
        ASSERT_TRUE(call("Hit", hit(1 << 30, 2)));
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("parameters didn't match the function declaration. 'Hit' of 'RPCReceiver'."); }));
        EXPECT_EQ(s_Log.Text(), "");
    }
    // A method without the attribute and a method that throws.
    RegisterRPCName("NotMarked");
    {
        LogCapture log;
        // The name was registered just above, so the refusal has to come from the check of the
        // method itself.
        ASSERT_TRUE(call("NotMarked", [](plat::NetBitStream& body) { body.WriteI32(1); }));
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("does not have the RPC attribute"); }));
        // The exception ends in the log and the manager goes on: the next call over the same
        // connection is handled as usual.
        ASSERT_TRUE(call("Throws", [](plat::NetBitStream&) {}));
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("thrown by an RPC"); }));
    }
    // A view nobody has.
    {
        LogCapture log;
        plat::NetBitStream body;
        // The method name is one the receiver knows, so only the search for view 9 can fail.
        NetworkViewID::Scene(9).Write(body);
        body.WriteBits(kRPCModeServer, 3);
        ASSERT_TRUE(client.peer.RPC("Throws", body, plat::kNetReliableOrdered, 0, client.server, false, nullptr));
        ASSERT_TRUE(PumpUntil([&] { return log.Contains("because the networkView 'SceneID: 9 Level Prefix: 0' doesn't exist"); }));
    }
}

namespace NetworkManagerTestsDetail
{
// Calls a static script method, picked by name and number of arguments, so two overloads with the
// same count could not be told apart. Reference arguments are object pointers, value types are
// pointers to their storage. A script exception does not fail the test by itself; its text is
// handed out only when the caller asks for it.
MonoObject* CallScripted(const char* method, std::vector<void*> arguments, std::string* exception = nullptr)
{
    MonoClass* klass = GetMonoManager().FindClass("ScriptedCalls", "NuvraTests");
    MonoObject* thrown = nullptr;
    MonoObject* result = mono_runtime_invoke(
        mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size())), nullptr,
        arguments.data(), &thrown);
    if (exception != nullptr)
        *exception = ManagedExceptionText(reinterpret_cast<MonoException*>(thrown));
    return result;
}

// The cast is not checked, so this is only for script methods that return a string.
std::string TextOf(MonoObject* text)
{
    return ManagedStringToUTF8(reinterpret_cast<MonoString*>(text));
}

// An object[] of boxed ints and strings.
MonoArray* Arguments(std::initializer_list<std::variant<int, const char*>> values)
{
    MonoDomain* domain = mono_domain_get();
    MonoArray* array = mono_array_new(domain, mono_get_object_class(), values.size());
    size_t i = 0;
    for (const auto& value : values)
    {
        MonoObject* boxed;
        if (std::holds_alternative<int>(value))
        {
            // A local copy, as boxing needs an address to read from; the new object holds its own
            // value afterwards.
            int number = std::get<int>(value);
            boxed = mono_value_box(domain, mono_get_int32_class(), &number);
        }
        else
            boxed = reinterpret_cast<MonoObject*>(mono_string_new(domain, std::get<const char*>(value)));
        // Stores through the collector's write barrier. A plain write into the array could leave
        // the new object unknown to the next minor collection.
        mono_array_setref(array, i++, boxed);
    }
    return array;
}

// A view with the scripted-calls script on a new game object.
NetworkView* MakeScriptedView(const char* name, const NetworkViewID& id, bool observeScript = false)
{
    GameObject* object = SceneBuilding::NewGameObject(name, false);
    Transform* transform = SceneBuilding::Attach<Transform>(*object);
    NetworkView* view = SceneBuilding::Attach<NetworkView>(*object);
    MonoBehaviour* script = SceneBuilding::Attach<MonoBehaviour>(*object);
    CreateScriptInstance(*script, GetMonoManager().FindClass("ScriptedCalls", "NuvraTests"));
    // With the script observed, its OnSerializeNetworkView writes the view's state. Otherwise the
    // transform is observed with synchronisation off, so that only calls travel.
    if (observeScript)
        view->SetObserved(script);
    else
    {
        view->SetObserved(transform);
        view->SetStateSynchronization(kNetworkSyncOff);
    }
    view->AwakeFromLoad(kAwakeCreatedFromCode);
    object->Activate();
    view->SetViewID(id);
    return view;
}

// What a scripted peer received of one RPC name.
struct ReceivedCalls
{
    // One body per call in the order of arrival, padded to whole bytes; the entry of bits at the
    // same index has the exact length.
    std::vector<std::vector<uint8_t>> bodies;
    std::vector<size_t> bits;

    void Listen(ScriptedPeer& peer, const char* name)
    {
        // The handler keeps a pointer to this object, so it may not be moved and has to exist for
        // as long as calls are drained.
        peer.peer.RegisterRPC(name, [this](plat::NetRPCCall& call) {
            // Copies the bytes, with the bit count rounded up: 33 bits take (33 + 7) / 8 = 5
            // bytes.
            bodies.emplace_back(call.input, call.input + (call.numberOfBits + 7) / 8);
            bits.push_back(call.numberOfBits);
        });
    }

    // Runs every queued call packet of the peer through its handlers.
    void Drain(ScriptedPeer& peer)
    {
        // Kept packets arrived before those still in the transport, so they are handled first and
        // the calls stay in order.
        for (auto it = peer.kept.begin(); it != peer.kept.end();)
        {
            if ((*it)->data[0] == plat::kNetRemoteProcedureCall)
            {
                peer.peer.HandleRPCPacket((*it)->data.data(), (*it)->Length(), (*it)->systemAddress);
                it = peer.kept.erase(it);
            }
            else
                ++it;
        }
        // Takes what is still in the transport. Packets with other numbers are kept, so a later
        // Expect can find them.
        while (auto packet = peer.peer.Receive())
        {
            if (packet->data[0] == plat::kNetRemoteProcedureCall)
                peer.peer.HandleRPCPacket(packet->data.data(), packet->Length(), packet->systemAddress);
            else
                peer.kept.push_back(std::move(packet));
        }
    }
};

// The text of a Note body: view ID, 3-bit mode, then the string.
std::string NoteText(const std::vector<uint8_t>& body)
{
    // Reads the fields in the order they were written. A body that cannot be read gives
    // "malformed", so a comparison fails with a readable text.
    plat::NetBitStream in(body.data(), body.size());
    NetworkViewID id;
    uint64_t mode = 0;
    std::string text;
    if (!id.Read(in) || !in.ReadBits(mode, 3) || !plat::NetStringCodec::Decode(text, 4096, in))
        return "malformed";
    return id.ToString() + " mode " + std::to_string(mode) + " " + text;
}
}

TEST_F(NetworkManagerTest, BufferedCallsReachLaterPlayersBeforeTheirJoinIsAnnouncedAndAreRemovedByPlayerOrView)
{
    using namespace NetworkManagerTestsDetail;
    NetworkView::InitializeClass();
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    NetworkView* eight = MakeScriptedView("Eight", NetworkViewID::Scene(8));
    NetworkView* nine = MakeScriptedView("Nine", NetworkViewID::Scene(9));
    // The managed object of the view, which the script side needs to make the call on it.
    MonoObject* eightScript = GetOrCreateManagedObject(eight);

    // Buffered before anyone joins; run here at once (mode 6 includes the sender).
    int allBuffered = 6;
    CallScripted("Send", { eightScript, mono_string_new_wrapper("Note"), &allBuffered, Arguments({ "first" }) });
    EXPECT_TRUE(Logged("Note first from -1 view SceneID: 8 Level Prefix: 0;"));
    EXPECT_EQ(Manager().GetBufferedRPCCount(), 1u);

    // When the server announces the new player, the replay has gone out:
    // an RPC its scripts send then arrives after it.
    SetLogCallback(
        [](const char* message, const char*, int) {
            // The callback sees every log line, those of its own call included, so it acts on the
            // join notification alone.
            if (std::string(message).find("notified OnPlayerConnected") == std::string::npos)
                return;
            int others = kRPCModeOthers;
            // Without captures the lambda cannot use the test's own pointer, so it finds the view
            // again by its ID.
            NetworkView* view = GetNetworkManager().FindNetworkView(NetworkViewID::Scene(8));
            CallScripted("Send", { GetOrCreateManagedObject(view), mono_string_new_wrapper("Note"), &others,
                                     Arguments({ "welcome" }) });
        },
        false);
    ScriptedPeer client;
    ReceivedCalls notes;
    notes.Listen(client, "Note");
    ASSERT_NE(Join(client), nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        notes.Drain(client);
        return notes.bodies.size() >= 2;
    }));
    SetLogCallback(nullptr, false);
    EXPECT_EQ(NoteText(notes.bodies[0]), "SceneID: 8 Level Prefix: 0 mode 6 first");
    EXPECT_EQ(NoteText(notes.bodies[1]), "SceneID: 8 Level Prefix: 0 mode 1 welcome");

    // The client's own buffered call on view 9 (mode 5) is run on the server
    // and kept under player 1.
    plat::NetBitStream body;
    NetworkViewID::Scene(9).Write(body);
    body.WriteBits(5, 3);
    // Same layout as a call made by the engine: view ID, mode and text. The client builds it by
    // hand, as it has no view of its own.
    plat::NetStringCodec::Encode("second", 4096, body);
    s_Log.Clear();
    ASSERT_TRUE(client.peer.RPC("Note", body, plat::kNetReliableOrdered, 0, client.server, false, nullptr));
    ASSERT_TRUE(PumpUntil([] { return Logged("Note second from 1 view SceneID: 9 Level Prefix: 0;"); }));
    // Two in all: "first", made by the server, and "second", kept for player 1.
    EXPECT_EQ(Manager().GetBufferedRPCCount(), 2u);
    (void)nine;

    // 130 from the client: player 1, any view, every group.
    plat::NetBitStream remove;
    remove.WriteU8(plat::kNetRemoveRPCs);
    remove.WriteI32(1);
    NetworkViewID::Unassigned().Write(remove);
    remove.WriteU32(0xFFFFFFFFu);
    ASSERT_TRUE(client.Send(remove.CopyBytes()));
    // Only the client's own call goes; the server's call on view 8 stays.
    ASSERT_TRUE(PumpUntil([] { return GetNetworkManager().GetBufferedRPCCount() == 1; }));
    // By view ID on the server: view 9's call is gone already, view 8's goes.
    Manager().RemoveRPCs(-1, NetworkViewID::Scene(9), 0xFFFFFFFFu);
    // Here -1 stands for any player. View 9 has no call left, so the count stays at 1: removing by
    // view may not touch the calls of another view.
    EXPECT_EQ(Manager().GetBufferedRPCCount(), 1u);
    Manager().RemoveRPCs(-1, NetworkViewID::Scene(8), 0xFFFFFFFFu);
    EXPECT_EQ(Manager().GetBufferedRPCCount(), 0u);
}

TEST_F(NetworkManagerTest, ScriptCallsAreCheckedAgainstTheReceivingDeclarationAndGroupsFilterTargets)
{
    using namespace NetworkManagerTestsDetail;
    NetworkView::InitializeClass();
    NetworkView* view = MakeScriptedView("Caller", NetworkViewID::Scene(4));
    MonoObject* managed = GetOrCreateManagedObject(view);
    int all = kRPCModeAll;
    {
        LogCapture log;
        // No server has been started yet, so the call is refused with a log line.
        CallScripted("Send", { managed, mono_string_new_wrapper("Count"), &all, Arguments({ 1 }) });
        EXPECT_TRUE(log.Contains("Can't send RPC function since no connection was started."));
    }
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    ScriptedPeer first, second;
    ReceivedCalls firstCounts, secondCounts;
    firstCounts.Listen(first, "Count");
    secondCounts.Listen(second, "Count");
    ASSERT_NE(Join(first), nullptr);
    ASSERT_NE(Join(second), nullptr);
    ASSERT_TRUE(PumpUntil([] { return Logged("OnPlayerConnected 2;"); }));

    // The method 'Count' takes an Int32 and a NetworkMessageInfo. Two arguments therefore pass the
    // check of their number and fail on the type of the second; three fail on the number already.
    struct Row
    {
        MonoArray* arguments;
        const char* error;
    };
    const Row rows[] = {
        { Arguments({ 1, 2 }), "Sending RPC failed because 'Count' parameter 1 didn't match the RPC declaration. Expected 'NetworkMessageInfo' but got 'Int32'" },
        { Arguments({ "one" }), "Sending RPC failed because 'Count' parameter 0 didn't match the RPC declaration. Expected 'Int32' but got 'String'" },
        { Arguments({ 1, 2, 3 }), "Sending RPC 'Count' failed because the number of supplied parameters doesn't match the rpc declaration. Expected 2 but got 3 parameters." },
    };
    for (const Row& row : rows)
    {
        LogCapture log;
        s_Log.Clear();
        CallScripted("Send", { managed, mono_string_new_wrapper("Count"), &all, row.arguments });
        EXPECT_TRUE(log.Contains(row.error)) << row.error;
        // The check comes before the call is run here as well: the mode includes the sender, yet
        // the script hears nothing.
        EXPECT_EQ(s_Log.Text(), "");
    }
    {
        LogCapture log;
        CallScripted("Send", { managed, mono_string_new_wrapper("Missing"), &all, Arguments({}) });
        EXPECT_TRUE(log.Contains("RPC call failed because the function 'Missing' does not exist in the any script attached to'Caller'"));
    }

    // One int with the trailing info: run here, sent to both; then with the
    // group's sending bit cleared for player 1 only player 2 gets it.
    s_Log.Clear();
    CallScripted("Send", { managed, mono_string_new_wrapper("Count"), &all, Arguments({ 7 }) });
    EXPECT_EQ(s_Log.Text(), "Count 7;");
    // Clears group 0 for player 1 alone. The run on the server itself and the copy for player 2
    // are not affected.
    Manager().SetSendingSpecific(1, 0, false);
    CallScripted("Send", { managed, mono_string_new_wrapper("Count"), &all, Arguments({ 8 }) });
    ASSERT_TRUE(PumpUntil([&] {
        firstCounts.Drain(first);
        secondCounts.Drain(second);
        return secondCounts.bodies.size() == 2;
    }));
    // Player 2's second call shows that both have been sent. Player 1 gets a moment longer, so
    // that a copy sent to it by mistake would have arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    firstCounts.Drain(first);
    EXPECT_EQ(firstCounts.bodies.size(), 1u);

    // A targeted call: mode 3, relay flag 0, then the int.
    Manager().SetSendingSpecific(1, 0, true);
    CallScripted("SendToFirst", { managed, mono_string_new_wrapper("Count"), Arguments({ 9 }) });
    ASSERT_TRUE(PumpUntil([&] {
        firstCounts.Drain(first);
        return firstCounts.bodies.size() == 2;
    }));
    plat::NetBitStream in(firstCounts.bodies[1].data(), firstCounts.bodies[1].size());
    NetworkViewID id;
    uint64_t mode = 0;
    // Starts as true, so the false expected below has to come out of the stream.
    bool relay = true;
    int32_t value = 0;
    ASSERT_TRUE(id.Read(in) && in.ReadBits(mode, 3) && in.ReadBool(relay) && in.ReadI32(value));
    EXPECT_EQ(id, NetworkViewID::Scene(4));
    EXPECT_EQ(mode, 3u);
    EXPECT_FALSE(relay);
    EXPECT_EQ(value, 9);
}

TEST_F(NetworkManagerTest, ScriptValueTypesStreamsAndViewIDsBehaveAsScriptsExpect)
{
    using namespace NetworkManagerTestsDetail;
    NetworkView::InitializeClass();
    {
        LogCapture log;
        // Runs before any server or connection exists, so no batch of IDs has been handed out: the
        // script gets the unassigned ID and the log gets the reason.
        EXPECT_EQ(TextOf(CallScripted("AllocateWithNothingLeft", {})), "allocated==unassigned True");
        EXPECT_TRUE(log.Contains("Failed to allocate view id because no NetworkView's were available"));
    }
    // The two views share the number 3 and differ only in the kind of their ID, which the rows
    // below have to keep apart.
    NetworkView* scene3 = MakeScriptedView("Scene3", NetworkViewID::Scene(3));
    NetworkView* allocated3 = MakeScriptedView("Allocated3", NetworkViewID::Allocated(3));
    EXPECT_EQ(TextOf(CallScripted("ValueTypeRows", { GetOrCreateManagedObject(scene3), GetOrCreateManagedObject(allocated3) })),
        "unassigned==player(-1) True;unassigned==index0 False;Equals(boxed int) False;Equals(boxed player) True;"
        "kinds differ True False;unassigned hash 0;texts SceneID: 3 Level Prefix: 0 / AllocatedID: 3;found True;"
        "observed after null True;");
    // The script cleared the observed component, and the native view has to agree.
    EXPECT_EQ(scene3->GetObserved(), nullptr);

    // A view observing its script: OnSerializeNetworkView writes the state
    // for a joining client, and the stream it kept is dead afterwards.
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    EXPECT_EQ(TextOf(CallScripted("LocalPlayerAddress", {})),
        "0 " + GetLocalIP() + " " + std::to_string(Manager().GetInternalPort()));
    MakeScriptedView("Observer", NetworkViewID::Scene(6), true);
    ScriptedPeer client;
    s_Log.Clear();
    ASSERT_NE(Join(client), nullptr);
    s_RealTime += 1.0;
    // Steps the clock in every round instead of once, so a send interval that begins only after
    // the client has joined runs out as well.
    auto initial = client.Expect(plat::kNetInitialState, [] {
        s_RealTime += 1.0;
        Pump();
    });
    ASSERT_NE(initial, nullptr);
    EXPECT_TRUE(Logged("wrote 5;"));
    // 27, stamp, 128, the view ID (16 bits), then the int 5 behind its change bit.
    plat::NetBitStream in(initial->data.data(), initial->Length());
    // Skips the marker, the eight stamp bytes and the number, ten bytes in all, to reach the view
    // ID.
    in.IgnoreBits(8 * 10);
    NetworkViewID id;
    bool changed = false;
    int32_t value = 0;
    ASSERT_TRUE(id.Read(in) && in.ReadBool(changed) && in.ReadI32(value));
    EXPECT_EQ(id, NetworkViewID::Scene(6));
    EXPECT_TRUE(changed);
    EXPECT_EQ(value, 5);
    // The script kept the stream object past its callback. Using it has to end in this error text
    // instead of reaching into the native stream that is gone.
    EXPECT_EQ(TextOf(CallScripted("UseKeptStream", {})), "CHECK_PTR");
}

namespace NetworkManagerTestsDetail
{
// A second clock moved by hand, in seconds. Tests step it for host updates and connection tests,
// and s_RealTime for the sending of state.
double s_Wall = 100000.0;
double ReadWall() { return s_Wall; }

MasterServerInterface& Master() { return *GetMasterServerInterfacePtr(); }

// Bytes of a text as the database form writes it, by hand.
void AppendText(std::vector<uint8_t>& out, const std::string& text)
{
    // A 32-bit length with the high byte first, then the characters without a closing zero: "42"
    // becomes 0, 0, 0, 2, '4', '2'.
    const uint32_t length = static_cast<uint32_t>(text.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(length >> shift));
    out.insert(out.end(), text.begin(), text.end());
}

void AppendDouble(std::vector<uint8_t>& out, double value)
{
    // Takes the bit pattern through memcpy, which is well defined where a pointer cast is not, and
    // writes it with the high byte first: 2.0 is 0x40 followed by seven zero bytes.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(bits >> shift));
}
}

TEST_F(NetworkManagerTest, AServerRegistersItsHostRowWithTheMasterServerAndKeepsItFresh)
{
    using namespace NetworkManagerTestsDetail;
    NetworkClock clock;
    clock.realTime = &ReadRealTime;
    clock.wallSeconds = &ReadWall;
    SetNetworkClock(clock);
    MasterServer master;
    ASSERT_TRUE(master.Start(0));
    // Three parties share this thread: the network manager, the master server and the engine's
    // connection to it. Each needs its turn in every round, or the exchange stands still.
    auto pump = [&] {
        Pump();
        master.Poll();
        static_cast<GameManager&>(Master()).NetworkUpdate();
    };
    // Does the work of PumpUntil, but with the pump above, which gives the master server its turns
    // too.
    auto until = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
        while (std::chrono::steady_clock::now() < end)
        {
            pump();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    Master().SetIPAddress("127.0.0.1");
    Master().SetPort(master.GetPort());
    {
        LogCapture log;
        // Asked for without a running server: refused with a log line, and scripts get event 2.
        Master().RegisterHost("nuvra-test", "arena", "comment");
        EXPECT_TRUE(log.Contains("It's not possible to register a host until it is running."));
        EXPECT_TRUE(Logged("OnMasterServerEvent 2;"));
    }
    ASSERT_EQ(Manager().InitializeServer(8, 0, false), 0);
    Master().RegisterHost("nuvra-test", "arena", "first");
    ASSERT_TRUE(until([] { return Logged("OnMasterServerEvent 3;"); }));
    // A master server that has just started numbers its first row 1.
    EXPECT_EQ(Master().GetRowIdentifier(), 1);
    // Within 2 s a second registration is ignored.
    Master().RegisterHost("nuvra-test", "other", "second");

    // Clears the log first, as event 4 of an earlier query would end the wait before the new list
    // is there.
    auto query = [&] {
        s_Log.Clear();
        Master().QueryHostList("nuvra-test");
        return until([] { return Logged("OnMasterServerEvent 4;"); });
    };
    ASSERT_TRUE(query());
    ASSERT_EQ(Master().GetHostList().size(), 1u);
    HostRecord host = Master().GetHostList()[0];
    EXPECT_EQ(host.gameType, "nuvra-test");
    // Still the values of the first registration; "other" and "second" were never sent.
    EXPECT_EQ(host.gameName, "arena");
    EXPECT_EQ(host.comment, "first");
    // Not dedicated: the server counts as a player.
    EXPECT_EQ(host.connectedPlayers, 1);
    // The server counts on both sides: 8 connections and itself make 9, and no client and itself
    // make 1.
    EXPECT_EQ(host.playerLimit, 9);
    EXPECT_EQ(host.port, Manager().GetInternalPort());
    EXPECT_EQ(host.guid, Manager().GetPeer().GetMyGuid().ToString());

    // Nothing changed: nothing is sent and the update time stays.
    const double before = Master().GetLastUpdateTime();
    // Time moves on, so a stamp that was renewed although nothing was sent would show.
    s_Wall += 1.0;
    Master().SendHostUpdate();
    EXPECT_EQ(Master().GetLastUpdateTime(), before);
    // A dedicated server leaves itself out; the periodic update sends it.
    Master().SetDedicatedServer(true);
    // With a rate of 1 second, the step of 2 seconds below makes the periodic update due.
    Master().SetUpdateRate(1);
    s_Wall += 2.0;
    pump();
    EXPECT_GT(Master().GetLastUpdateTime(), before);
    // The update has only been handed to the transport; this gives it time to arrive before the
    // query overtakes it.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(query());
    ASSERT_EQ(Master().GetHostList().size(), 1u);
    // Without the server itself, 0 players of 8 are left, against 1 of 9 before.
    EXPECT_EQ(Master().GetHostList()[0].connectedPlayers, 0);
    EXPECT_EQ(Master().GetHostList()[0].playerLimit, 8);

    // A one-character name registers but is never updated periodically.
    Master().UnregisterHost();
    // Well past the 2 seconds in which another registration would be ignored.
    s_Wall += 5.0;
    s_Log.Clear();
    Master().RegisterHost("nuvra-test", "x", "");
    ASSERT_TRUE(until([] { return Logged("OnMasterServerEvent 3;"); }));
    const double registered = Master().GetLastUpdateTime();
    // Changes what the row would say, so there is something to send. If the time below still
    // stands, it is the short name that holds the update back.
    Manager().SetMaxConnections(6);
    s_Wall += 5.0;
    pump();
    EXPECT_EQ(Master().GetLastUpdateTime(), registered);

    // Quitting puts the settings back.
    static_cast<GameManager&>(Master()).NetworkOnApplicationQuit();
    // The test had changed the port, the rate and the dedicated flag; all three are back at their
    // defaults.
    EXPECT_EQ(Master().GetPort(), 23466);
    EXPECT_EQ(Master().GetUpdateRate(), 10);
    EXPECT_FALSE(Master().GetDedicatedServer());
    master.Stop();
}

TEST_F(NetworkManagerTest, HostListRepliesAreReadWithCheckedCellsAndBoundedAddressSlots)
{
    using namespace NetworkManagerTestsDetail;
    // A reply built by hand: [78][u16 columns][name, kind]...[u32 rows]
    // [u32 id][present bit, value]... (bits are packed: the present flags
    // make the rows unaligned, so they are written through a bit stream).
    const char* names[] = { "_Address", "_Row", "_Created", "_Updated", "NAT", "Game name", "Connected players",
        "Player limit", "Password protected", "IP address", "Port", "Comment", "GUID" };
    // One kind per name, by position. Kind 0 is a number, written as a double; the other kinds are
    // a length and that many bytes.
    const uint8_t kinds[] = { 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 1, 1 };
    std::vector<uint8_t> header { plat::kNetDatabaseQueryReply, 0, 13 };
    for (int i = 0; i < 13; ++i)
    {
        AppendText(header, names[i]);
        header.push_back(kinds[i]);
    }
    plat::NetBitStream reply(header.data(), header.size());
    reply.SetReadOffset(0);
    struct Host
    {
        std::string name;
        std::string ip;
    };
    // A full 16-byte slot without a terminating zero, then a padded one; an
    // IP cell of 20 bytes; a row without a GUID.
    const std::string full = "127.000.000.002.";
    // The explicit length of 16 keeps the padding zeros, at which a plain C string would end. With
    // the full slot before it the cell has 32 bytes, two slots of 16.
    const Host hosts[] = { { "slots", full + std::string("10.0.0.5\0\0\0\0\0\0\0\0", 16) },
        { "twenty", std::string(20, '1') }, { "", "" } };
    std::vector<uint8_t> rows { 0, 0, 0, 3 };
    reply.WriteBytes(rows.data(), rows.size());
    for (const Host& host : hosts)
    {
        reply.WriteU32(7);
        for (int column = 0; column < 13; ++column)
        {
            std::vector<uint8_t> value;
            // Column 10 is the port; the other number columns just get 2.
            if (kinds[column] == 0)
                AppendDouble(value, column == 10 ? 25000.0 : 2.0);
            else if (column == 5)
                AppendText(value, host.name);
            else if (column == 9)
                AppendText(value, host.ip);
            else if (column == 12)
                AppendText(value, host.name.empty() ? "" : "42");
            else
                AppendText(value, "");
            reply.WriteBool(true);
            reply.WriteBytes(value.data(), value.size());
        }
    }
    plat::NetPacket packet;
    packet.data = reply.CopyBytes();
    {
        LogCapture log;
        // Opens a query and drops its connection again, so the only reply is the one built above.
        Master().QueryHostList("nuvra-test");
        Master().CloseQueryConnection();
        Master().HandlePacket(packet);
        // 20 bytes cannot be divided into slots of 16, so the cell is reported and no address is
        // taken from it.
        EXPECT_TRUE(log.Contains("Malformed data inside IP information packet. Size was 20.000000"));
        EXPECT_TRUE(log.Contains("Received malformed data in the host list from the master server"));
    }
    // Two of the three rows remain: one with a bad row in it does not cost the whole list.
    ASSERT_EQ(Master().GetHostList().size(), 2u);
    EXPECT_EQ(Master().GetHostList()[0].gameName, "slots");
    EXPECT_EQ(Master().GetHostList()[0].ip, (std::vector<std::string> { full, "10.0.0.5" }));
    EXPECT_EQ(Master().GetHostList()[0].port, 25000);
    EXPECT_EQ(Master().GetHostList()[0].guid, "42");
    EXPECT_TRUE(Master().GetHostList()[1].ip.empty());

    // A reply cut short is logged and gives no hosts; the event still comes.
    packet.data.resize(packet.data.size() / 2);
    s_Log.Clear();
    LogCapture log;
    Master().HandlePacket(packet);
    EXPECT_TRUE(log.Contains("Received malformed data in the host list from the master server"));
    // The two hosts from before are gone as well: a reply that cannot be read leaves an empty
    // list, not the old one.
    EXPECT_TRUE(Master().GetHostList().empty());
    EXPECT_TRUE(Logged("OnMasterServerEvent 4;"));
}

TEST_F(NetworkManagerTest, TheConnectionTesterTurnsTesterAnswersIntoStatusesAndKeepsErrorsForAMinute)
{
    using namespace NetworkManagerTestsDetail;
    NetworkClock clock;
    clock.realTime = &ReadRealTime;
    clock.wallSeconds = &ReadWall;
    SetNetworkClock(clock);
    // Asks again and again until the answer is no longer -1, which stands for a test still
    // running. The poll argument gives the tester its turn; a scripted tester that has already
    // answered needs none.
    auto settle = [](const std::function<void()>& poll) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
        while (std::chrono::steady_clock::now() < end && GetNetworkManager().TestConnection(true, false) == -1)
        {
            Pump();
            poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return GetNetworkManager().TestConnection(true, false);
    };

    // The tester role over loopback: no translation, so no NAT (2); the
    // result is cached.
    ConnectionTesterServer tester;
    ASSERT_TRUE(tester.Start(0));
    Manager().SetConnectionTesterAddress("127.0.0.1", tester.GetPort());
    EXPECT_EQ(Manager().GetConnectionTesterPort(), tester.GetPort());
    EXPECT_EQ(Manager().TestConnection(true, false), -1);
    EXPECT_EQ(settle([&] { tester.Poll(); }), 2);
    // Answered from the stored result, as the tester gets no further turn before it is stopped.
    EXPECT_EQ(Manager().TestConnection(true, false), 2);
    tester.Stop();

    // A scripted tester answers each NAT type; 5 is not one.
    ScriptedPeer scripted;
    ASSERT_TRUE(scripted.peer.Startup(4, 0));
    // The NAT type sent by the tester and the status that has to come out. The mapping has no
    // simple rule: 1 gives 7 but 3 gives 5. The invalid type comes last, because its error stands
    // and would answer the rows after it.
    const std::pair<uint8_t, int> rows[] = { { 0, 2 }, { 1, 7 }, { 2, 8 }, { 3, 5 }, { 4, 6 }, { 5, -2 } };
    for (const auto& [type, status] : rows)
    {
        LogCapture log;
        Manager().SetConnectionTesterAddress("127.0.0.1", scripted.peer.GetBoundPort());
        // Forced, so that the stored status of the row before does not answer; -1 shows that a new
        // test is under way.
        EXPECT_EQ(Manager().TestConnection(true, true), -1);
        auto request = scripted.Expect(plat::kNetNatTypeDetectionRequest, &Pump);
        ASSERT_NE(request, nullptr);
        ASSERT_EQ(request->Length(), 7u);
        scripted.server = request->systemAddress;
        ASSERT_TRUE(scripted.Send({ plat::kNetNatTypeDetectionResult, type }));
        // The result has already been sent, so only the engine has to be pumped.
        EXPECT_EQ(settle([] {}), status) << int(type);
        if (status == -2)
            EXPECT_TRUE(log.Contains("Connection Tester returned invalid NAT type."));
        // Drops what this round left over, so the next row's Expect cannot match an old packet.
        scripted.kept.clear();
    }
    // An error stands: a forced test within 61 s still answers -2, a later
    // one starts anew.
    s_Wall += 30.0;
    EXPECT_EQ(Manager().TestConnection(true, true), -2);
    // 30 and 40 seconds make 70 since the error, beyond the 61 for which it stands.
    s_Wall += 40.0;
    EXPECT_EQ(Manager().TestConnection(true, true), -1);
    // A test that gets no answer gives up after 60 s.
    s_Wall += 61.0;
    {
        LogCapture log;
        // One pump is enough: the time limit is checked in the manager's own frame step, not only
        // when somebody asks for the result.
        Pump();
        EXPECT_TRUE(log.Contains("Timeout during connection test"));
    }
}

TEST_F(NetworkManagerTest, ManagedNetworkRecordsMatchTheNativeOnesTheEngineWritesInPlace)
{
    using namespace NetworkManagerTestsDetail;
    struct Row
    {
        const char* name;
        size_t size;
        std::vector<std::pair<const char*, size_t>> fields;
    };
    // The offsets come from the native structs themselves. A field added or moved on one side only
    // makes this test fail instead of letting the engine write into the wrong place of a managed
    // value.
    const Row rows[] = {
        { "NetworkPlayer", sizeof(int32_t), { { "index", 0 } } },
        { "NetworkViewID", sizeof(NetworkViewID),
            { { "levelPrefix", offsetof(NetworkViewID, m_LevelPrefix) }, { "id", offsetof(NetworkViewID, m_ID) },
                { "kind", offsetof(NetworkViewID, m_Type) } } },
        { "NetworkMessageInfo", sizeof(NetworkMessageInfoRecord),
            { { "m_TimeStamp", offsetof(NetworkMessageInfoRecord, timestamp) },
                { "m_Sender", offsetof(NetworkMessageInfoRecord, sender) },
                { "m_ViewID", offsetof(NetworkMessageInfoRecord, viewID) } } },
    };
    for (const Row& row : rows)
    {
        MonoClass* klass = GetMonoManager().GetEngineClass(row.name, true);
        ASSERT_NE(klass, nullptr) << row.name;
        uint32_t alignment = 0;
        // The size of the bare value, without the header it has when boxed, so it can be compared
        // with sizeof.
        EXPECT_EQ(static_cast<size_t>(mono_class_value_size(klass, &alignment)), row.size) << row.name;
        for (const auto& [field, offset] : row.fields)
        {
            MonoClassField* found = mono_class_get_field_from_name(klass, field);
            ASSERT_NE(found, nullptr) << row.name << "." << field;
            // Field offsets of a value type count the boxed object's header.
            EXPECT_EQ(mono_field_get_offset(found) - sizeof(MonoObject), offset) << row.name << "." << field;
        }
    }
}

TEST_F(NetworkManagerTest, AnObservedRigidBodySendsItsPoseAndVelocitiesAndTheReceiverTakesThem)
{
    using namespace NetworkManagerTestsDetail;
    // Physics is set up once per process; a test that finds the manager in place uses it as it is.
    if (GetPhysicsManagerPtr() == nullptr)
    {
        InitializePhysics();
        CreatePhysicsScenes();
        Object* physics = ProduceObject(ClassID::PhysicsManager, 0, kMemBaseObject, kCreateObjectDefault);
        SetGameManagerByIndex(kPhysicsManagerSlot, static_cast<GameManager*>(physics));
        physics->AwakeFromLoad(kAwakeDefault);
    }
    ASSERT_NE(GetIPhysics(), nullptr);
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    // Builds a rigid body watched by a view. The ID is set after waking, so both bodies can have
    // scene ID 11 without the second one being given a new number.
    auto body = [](const char* name, const NetworkViewID& id) {
        GameObject* object = SceneBuilding::NewGameObject(name, false);
        SceneBuilding::Attach<Transform>(*object);
        Rigidbody* rigidbody = SceneBuilding::Attach<Rigidbody>(*object);
        NetworkView* view = SceneBuilding::Attach<NetworkView>(*object);
        view->SetObserved(rigidbody);
        view->SetStateSynchronization(kNetworkSyncUnreliable);
        view->AwakeFromLoad(kAwakeCreatedFromCode);
        object->Activate();
        // Keeps gravity from adding to the velocities that are compared at the end.
        rigidbody->SetUseGravity(false);
        view->SetViewID(id);
        return std::make_pair(view, rigidbody);
    };
    auto [sender, moving] = body("Sender", NetworkViewID::Scene(11));
    auto [receiver, still] = body("Receiver", NetworkViewID::Scene(11));
    moving->SetPosition(Vector3f(1, 2, 3));
    moving->SetVelocity(Vector3f(4, 5, 6));
    moving->SetAngularVelocity(Vector3f(0, 0.5f, 0));

    plat::NetBitStream stream;
    // Written straight into a stream, so neither a client nor the send interval plays a part. The
    // 13 floats are 3 for the position, 4 for the rotation and 3 for each velocity, without change
    // bits: 80 + 16 + 416 = 512 bits.
    ASSERT_TRUE(sender->WriteState(stream, nullptr, {}, plat::kNetStateUpdate));
    // 27, the stamp, 127, the view ID (16 bits), then 13 floats.
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 8u * 10 + 16 + 13 * 32);
    // Skips the ten bytes of marker, stamp and number. Reading the view ID then leaves the stream
    // at the state, which is where ReceiveState has to begin.
    stream.SetReadOffset(8 * 10);
    NetworkViewID id;
    ASSERT_TRUE(id.Read(stream));
    receiver->ReceiveState(stream, 0.0, plat::SystemAddress(), plat::kNetStateUpdate);
    RigidbodyStateRecord state {};
    // Asks the physics module and not the sender's values, so the state has to have reached the
    // simulated body.
    GetIPhysics()->GetRigidbodyState(*still, state);
    EXPECT_NEAR(state.position.x, 1, 1e-4f);
    EXPECT_NEAR(state.position.z, 3, 1e-4f);
    EXPECT_NEAR(state.velocity.y, 5, 1e-4f);
    EXPECT_NEAR(state.angularVelocity.y, 0.5f, 1e-4f);
}

TEST_F(NetworkManagerTest, ACopiedOrZeroSceneViewIDIsRepairedPastTheLargestSceneID)
{
    using namespace NetworkManagerTestsDetail;
    // Unlike the other helpers this one sets the ID before the view wakes, because waking is when
    // a bad scene ID is replaced.
    auto view = [](const char* name, const NetworkViewID& id) {
        GameObject* object = SceneBuilding::NewGameObject(name, false);
        SceneBuilding::Attach<Transform>(*object);
        NetworkView* view = SceneBuilding::Attach<NetworkView>(*object);
        view->SetViewID(id);
        view->AwakeFromLoad(kAwakeCreatedFromCode);
        object->Activate();
        return view;
    };
    LogCapture log;
    EXPECT_EQ(view("Original", NetworkViewID::Scene(20))->GetViewID(), NetworkViewID::Scene(20));
    EXPECT_EQ(log.Text().find("Fixing"), std::string::npos);
    // 20 is taken and also the largest scene ID in use, so the copy becomes 21.
    EXPECT_EQ(view("Copy", NetworkViewID::Scene(20))->GetViewID(), NetworkViewID::Scene(21));
    EXPECT_TRUE(log.Contains("Fixing invalid scene view ID SceneID: 20 Level Prefix: 0"));
    // Zero is not usable as a scene ID. It goes past the largest, now 21, to 22, and not to the
    // lowest free number.
    EXPECT_EQ(view("Zero", NetworkViewID::Scene(0))->GetViewID(), NetworkViewID::Scene(22));
    // Allocated IDs are the allocator's business.
    EXPECT_EQ(view("Allocated", NetworkViewID::Allocated(20))->GetViewID(), NetworkViewID::Allocated(20));
}

TEST_F(NetworkManagerTest, AGUIDConnectionFailsToScriptsWhenTheTargetIsMissingOrNeverAnswersThePunches)
{
    using namespace NetworkManagerTestsDetail;
    Facilitator facilitator;
    ASSERT_TRUE(facilitator.Start(0));
    // Like PumpUntil, but the facilitator runs on this thread too and needs its turn in each
    // round.
    auto until = [&](const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHangMs);
        while (std::chrono::steady_clock::now() < end)
        {
            Pump();
            facilitator.Poll();
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    Manager().SetFacilitatorAddress("127.0.0.1", facilitator.GetPort());
    // Nobody with that GUID is connected: 69 from the facilitator.
    {
        LogCapture log;
        // The 0 means that the attempt has begun; the missing target is known only when the
        // facilitator answers.
        ASSERT_EQ(Manager().ConnectToGuid(42, 0, ""), 0);
        ASSERT_TRUE(until([] { return Logged("OnFailedToConnect 69;"); }));
        EXPECT_TRUE(log.Contains("NAT target 42 not connected to NAT facilitator 127.0.0.1:" +
            std::to_string(facilitator.GetPort())));
    }
    // A server that is connected but sends no punches: the attempt ends in 73.
    plat::NatPunchthroughClient::SetAttemptMs(300);
    // Connected to the facilitator, so its GUID is known there, but it does nothing with the
    // introductions it gets.
    ScriptedPeer silent;
    ASSERT_TRUE(silent.ConnectTo(facilitator.GetPort()));
    // Only the facilitator takes part in this connection, so it is the one to be polled while
    // waiting.
    ASSERT_NE(silent.Expect(plat::kNetConnectionRequestAccepted, [&] { facilitator.Poll(); }), nullptr);
    s_Log.Clear();
    {
        LogCapture log;
        ASSERT_EQ(Manager().ConnectToGuid(silent.peer.GetMyGuid().value, 0, ""), 0);
        ASSERT_TRUE(until([] { return Logged("OnFailedToConnect 73;"); }));
        EXPECT_TRUE(log.Contains("Initiating NAT punchthrough attempt to target"));
    }
    // The silent server was told who wanted it: 245 with the client as the
    // initiator's other side (flag 0).
    auto introduced = silent.Expect(plat::kNetFacilitatorPeerAddress, [&] { facilitator.Poll(); });
    ASSERT_NE(introduced, nullptr);
    EXPECT_EQ(introduced->Length(), 1u + 1 + 8 + 6);
    EXPECT_EQ(introduced->data[1], 0);
    // The limit is a static setting, so the shortened one has to be taken back for the tests that
    // follow.
    plat::NatPunchthroughClient::SetAttemptMs(plat::NatPunchthroughClient::kAttemptMs);
    facilitator.Stop();
}

TEST_F(NetworkManagerTest, OnePlayersBufferedCallsAreCappedAndTheOnesKeptStayInOrder)
{
    using namespace NetworkManagerTestsDetail;
    NetworkView::InitializeClass();
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    NetworkView* view = MakeScriptedView("Buffered", NetworkViewID::Scene(8));
    MonoObject* managed = GetOrCreateManagedObject(view);
    // Filler that makes a call about 4 KB large. The number put in front of it shows which call is
    // which.
    const std::string text(4000, 'x');
    int allBuffered = 6;
    LogCapture log;
    // 300 calls of some 4000 bytes are about 1.2 million bytes, so the limit of 1048576 is passed
    // well before the end.
    for (int i = 0; i < 300; ++i)
    {
        const std::string numbered = std::to_string(i) + text;
        CallScripted("Send", { managed, mono_string_new_wrapper("Note"), &allBuffered, Arguments({ numbered.c_str() }) });
    }
    // Each call keeps about 4 KB: a megabyte holds a bit over 250 of them.
    const size_t kept = Manager().GetBufferedRPCCount();
    // Bounds in place of an exact number, since that depends on what is counted for each call
    // besides its text.
    EXPECT_GT(kept, 200u);
    EXPECT_LT(kept, 300u);
    EXPECT_TRUE(log.Contains("RPC 'Note' of player 0 was not buffered: the player's buffered calls exceed 1048576 bytes"));

    // A joining player gets the kept calls in the order they were made.
    ScriptedPeer client;
    ReceivedCalls notes;
    notes.Listen(client, "Note");
    ASSERT_NE(Join(client), nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        notes.Drain(client);
        return notes.bodies.size() >= kept;
    }, 10000));
    // The index has to match the number in the text: the earliest calls are the ones kept, and
    // later ones are refused instead of pushing old ones out.
    for (size_t i = 0; i < kept; ++i)
        ASSERT_EQ(NoteText(notes.bodies[i]), "SceneID: 8 Level Prefix: 0 mode 6 " + std::to_string(i) + text) << i;
}

TEST_F(NetworkManagerTest, TheMasterServersOwnMessagesAreCheckedAndItsTextsLoggedWithoutControlCharacters)
{
    using namespace NetworkManagerTestsDetail;
    // Makes a packet from bytes alone; it goes straight to HandlePacket, without a master server
    // or a connection.
    auto packet = [](std::vector<uint8_t> bytes) {
        plat::NetPacket made;
        made.data = std::move(bytes);
        return made;
    };
    {
        // 202 with a text that carries a line break and an escape.
        LogCapture log;
        std::vector<uint8_t> message { plat::kNetMasterMessage };
        // Only the control characters go. The printable rest of the escape sequence, "[2J", stays
        // in the logged text.
        AppendText(message, "down\n\x1b[2Jsoon");
        Master().HandlePacket(packet(message));
        EXPECT_TRUE(log.Contains("Message from master server: down[2Jsoon"));
        EXPECT_FALSE(log.Contains("\x1b"));
    }
    {
        // Cut 200, 201 and 202 change nothing.
        LogCapture log;
        const int rowBefore = Master().GetRowIdentifier();
        Master().HandlePacket(packet({ plat::kNetMasterRowIdentifier, 0, 0 }));
        Master().HandlePacket(packet({ plat::kNetMasterRedirect, 1, 2, 3 }));
        // Promises nine bytes of text and carries one, so the length has to be checked against
        // what is there.
        Master().HandlePacket(packet({ plat::kNetMasterMessage, 0, 0, 0, 9, 'a' }));
        EXPECT_EQ(Master().GetRowIdentifier(), rowBefore);
        size_t count = 0;
        // Counts the lines by searching on from one past each find, as each of the three packets
        // has to be reported.
        for (size_t at = log.Text().find("Malformed message from master server"); at != std::string::npos;
             at = log.Text().find("Malformed message from master server", at + 1))
            ++count;
        EXPECT_EQ(count, 3u);
    }
    {
        // A redirect on a client moves the queries and the facilitator.
        LogCapture log;
        // The number, then two addresses: the master server's first, the facilitator's second.
        plat::NetBitStream redirect;
        redirect.WriteU8(plat::kNetMasterRedirect);
        plat::SystemAddress master, facilitator;
        plat::SystemAddress::FromDottedText("127.0.0.9", 4100, master);
        plat::SystemAddress::FromDottedText("127.0.0.8", 4200, facilitator);
        plat::WriteRelayAddress(redirect, master);
        plat::WriteRelayAddress(redirect, facilitator);
        Master().HandlePacket(packet(redirect.CopyBytes()));
        EXPECT_EQ(Master().GetIPAddress(), "127.0.0.9");
        EXPECT_EQ(Master().GetPort(), 4100);
        // The second address belongs to the network manager, so one packet has to reach both
        // objects.
        EXPECT_EQ(Manager().GetFacilitatorIP(), "127.0.0.8");
        EXPECT_TRUE(log.Contains("Redirecting master server host list queries to 127.0.0.9:4100"));
        // Anything else from the master is named.
        Master().HandlePacket(packet({ 99 }));
        EXPECT_TRUE(log.Contains("Unknown message from master server"));
    }
}

TEST_F(NetworkManagerTest, AnObservedLegacyAnimationSendsEachStatesFlagWeightAndTime)
{
    using namespace NetworkManagerTestsDetail;
    Animation::InitializeClass();
    // Created only when no earlier test has done so, with its time reset before it goes into the
    // slot.
    if (GetTimeManagerPtr() == nullptr)
    {
        TimeManager* time = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
        time->ResetTime();
        SetGameManagerByIndex(kTimeManagerSlot, time);
    }
    IAnimationStateNetworkProvider* provider = GetIAnimationStateNetworkProvider();
    ASSERT_NE(provider, nullptr);
    ASSERT_EQ(Manager().InitializeServer(4, 0, false), 0);
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
    clip->Reset();
    clip->SetName("Idle");
    clip->AwakeFromLoad(kAwakeCreatedFromCode);
    // The same clip is added under two names, which gives each object two states, "Idle" and
    // "Walk", in the same order on both sides.
    auto animated = [&](const char* name) {
        GameObject* object = SceneBuilding::NewGameObject(name, false);
        SceneBuilding::Attach<Transform>(*object);
        Animation* animation = SceneBuilding::Attach<Animation>(*object);
        animation->AwakeFromLoad(kAwakeCreatedFromCode);
        animation->AddClip(*clip, "Idle");
        animation->AddClip(*clip, "Walk");
        NetworkView* view = SceneBuilding::Attach<NetworkView>(*object);
        view->SetObserved(animation);
        view->SetStateSynchronization(kNetworkSyncUnreliable);
        view->AwakeFromLoad(kAwakeCreatedFromCode);
        object->Activate();
        view->SetViewID(NetworkViewID::Scene(12));
        return std::make_pair(view, animation);
    };
    auto [sender, playing] = animated("Sender");
    auto [receiver, idle] = animated("Receiver");
    ASSERT_EQ(provider->GetStateCount(*playing), 2);
    // The first state has a flag and two different values, the second is all off, so fields or
    // states that were swapped on the way would show.
    const AnimationStateSyncRecord states[2] = { { true, 0.5f, 2.25f }, { false, 0.0f, 0.0f } };
    provider->SetStates(*playing, states, 2);

    plat::NetBitStream stream;
    // Per state 1 + 32 + 32 = 65 bits, so two states and the 96 bits before them make 226.
    ASSERT_TRUE(sender->WriteState(stream, nullptr, {}, plat::kNetStateUpdate));
    // 27, the stamp, 127, the view ID, then per state a bit and two floats;
    // no count travels.
    EXPECT_EQ(stream.GetNumberOfBitsUsed(), 8u * 10 + 16 + 2 * (1 + 2 * 32));
    stream.SetReadOffset(8 * 10);
    NetworkViewID id;
    ASSERT_TRUE(id.Read(stream));
    // With no count in the stream the receiver goes by its own states, so both objects need the
    // same number of them in the same order.
    receiver->ReceiveState(stream, 0.0, plat::SystemAddress(), plat::kNetStateUpdate);
    // Starts zeroed, so the first state's values below have to come from the receiving animation.
    AnimationStateSyncRecord received[2] = {};
    provider->GetStates(*idle, received, 2);
    EXPECT_TRUE(received[0].enabled);
    EXPECT_FLOAT_EQ(received[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(received[0].time, 2.25f);
    EXPECT_FALSE(received[1].enabled);
}
