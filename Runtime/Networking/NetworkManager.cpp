/*
 * Runs the game's side of a networked session over a single peer, as a server, a client or
 * disconnected. The connect calls only start things: the outcome arrives later as packets, which
 * NetworkUpdate receives, ProcessPacket labels and DispatchPacket hands to a handler by message
 * number. Handlers read the current packet through m_Packet and share m_Stream for both reading
 * and writing, so a handler must finish reading before it builds a reply. The server numbers the
 * players, hands out batches of view IDs whose owner decides who may speak for a view, and keeps
 * buffered calls to replay to newcomers. Disconnect puts the session state back to its start and
 * is run before a new server or direct connection is set up.
 */
#include "Runtime/Networking/NetworkManager.h"

#include "PlatformKit/Net/NatPunchthroughClient.h"
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/RelayAddress.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Networking/ConnectionTester.h"
#include "Runtime/Networking/MasterServerInterface.h"
#include "Runtime/Networking/NetworkPing.h"
#include "Runtime/Networking/NetworkRPC.h"
#include "Runtime/Networking/NetworkView.h"

#include <netdb.h>

#include <chrono>
#include <cstdarg>
#include <cstring>

namespace
{
// Sent by a direct client in its init message. The server reads and logs the number but does not
// compare it, so raising it does not by itself turn older clients away.
constexpr int kNetworkProtocolVersion = 1;
// Used when this machine is the server. A client takes the batch size from the server's init
// message instead, so both ends divide view IDs the same way even if their constants differ.
constexpr int kViewIDBatchSize = 50;
// Batch requests served for one client in one frame; more are refused.
constexpr int kMaxOutstandingBatchRequests = 8;
// Measured from the last ping that ConnectToIPs sent, not from the first. When it runs out,
// NetworkUpdate reports the failure to scripts with the value -5.
constexpr int kPingRaceSeconds = 5;
// Bytes of buffered calls kept for one player; calls beyond it are refused.
constexpr size_t kMaxBufferedRPCBytesPerPlayer = 1u << 20;

// Fallback hosts, looked up by ResolveDefaultHost when the matching address has not been set. An
// address given through a setter as dotted text takes precedence.
const char* const kFacilitatorHost = "localhost";
const char* const kProxyHost = "localhost";
const char* const kTesterHost = "localhost";

// Hooks that replace the real clocks. A null member falls back to the standard sources in the two
// functions below.
NetworkClock g_Clock;
// Creates the instances for Network.Instantiate. While it is null, InstantiateFromStream refuses
// with an error and creates nothing.
NetworkInstantiateFunction g_Instantiate = nullptr;

void InitializeNetworkManagerClass() {}
void CleanupNetworkManagerClass() {}
}

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(NetworkManager, &InitializeNetworkManagerClass, nullptr,
    &CleanupNetworkManagerClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NetworkManager)

void SetNetworkInstantiateFunction(NetworkInstantiateFunction function)
{
    g_Instantiate = function;
}

void SetNetworkClock(const NetworkClock& clock)
{
    g_Clock = clock;
}

// Calendar time, used here for the timeout of the ping race. The system clock can be set while the
// game runs, so a jump shortens or lengthens that wait.
double GetNetworkWallSeconds()
{
    if (g_Clock.wallSeconds != nullptr)
        return g_Clock.wallSeconds();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Paces the state updates. The three sources count from different starting points, so values are
// good for differences from one source and not as absolute times.
double GetNetworkRealTime()
{
    if (g_Clock.realTime != nullptr)
        return g_Clock.realTime();
    if (TimeManager* time = GetTimeManagerPtr())
        return time->GetRealtimeSinceStartup();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Drops bytes below 0x20 and the byte 0x7F, so text from another machine cannot start a new line
// or send a terminal sequence in the log. For example, "a", newline, "b" becomes "ab". Bytes from
// 0x80 up are kept, which leaves UTF-8 text whole.
std::string StripControlCharacters(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text)
    {
        // Plain char may be signed. Without the cast a UTF-8 byte such as 0xC3 would be negative,
        // compare below 0x20 and be dropped.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F)
            result.push_back(c);
    }
    return result;
}

// Gives null when the slot is empty or holds an object of another class, so it suits code that may
// run before the managers are loaded. GetNetworkManager casts without that check and needs the
// manager to be there.
NetworkManager* GetNetworkManagerPtr()
{
    Object* manager = GetGameManagerPointerByIndex(kNetworkManagerSlot);
    return manager != nullptr && manager->GetClassID() == NetworkManager::kClassID
        ? static_cast<NetworkManager*>(manager)
        : nullptr;
}

NetworkManager& GetNetworkManager()
{
    return static_cast<NetworkManager&>(GetGameManagerByIndex(kNetworkManagerSlot));
}

NetworkManager::NetworkManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_Peer(std::make_unique<plat::NetPeer>())
{
    // The handlers capture this, so they must not run after the manager is gone. The peer is owned
    // by the manager and is shut down in the destructor. The names are part of the protocol: the
    // sending code in this file spells the same strings.
    m_Peer->RegisterRPC("__RPCReceiveViewIDBatch", [this](plat::NetRPCCall& call) { ReceiveViewIDBatch(call); });
    m_Peer->RegisterRPC("__RPCRequestViewIDBatch", [this](plat::NetRPCCall& call) { RequestViewIDBatch(call); });
    m_Peer->RegisterRPC("__RPCNetworkDestroy", [this](plat::NetRPCCall& call) { ReceiveNetworkDestroy(call); });
    m_Peer->RegisterRPC("__RPCNetworkInstantiate", [this](plat::NetRPCCall& call) { ReceiveNetworkInstantiate(call); });
    RegisterRPCNamesWithPeer(*m_Peer);
    Disconnect(0, true);
    // A binary address of 0 means "not set" and makes ResolveDefaultHost look up the fallback host
    // on first use. The port is kept through that lookup, so it has to be filled in here.
    m_FacilitatorAddress.binaryAddress = 0;
    m_FacilitatorAddress.port = 50005;
    m_ProxyAddress.binaryAddress = 0;
    m_ProxyAddress.port = 10746;
    m_TesterAddress.binaryAddress = 0;
    m_TesterAddress.port = ConnectionTester::kDefaultPort;
}

// Creates the punchthrough client on the change to true and detaches and drops it on the change to
// false; a call that repeats the current setting leaves it alone. Attach and Detach must stay
// paired, since the peer outlives this helper.
void NetworkManager::SetUseNat(bool use)
{
    m_UseNat = use;
    if (use && m_Punchthrough == nullptr)
    {
        m_Punchthrough = std::make_unique<plat::NatPunchthroughClient>();
        m_Punchthrough->Attach(*m_Peer);
    }
    else if (!use && m_Punchthrough != nullptr)
    {
        m_Punchthrough->Detach();
        m_Punchthrough.reset();
    }
}

// Order matters: the punchthrough client is detached while the peer still exists, then the peer is
// stopped, then the ping thread is waited for. The pings still queued were retained by PingWrapper
// and never reached the thread, so their references are given back here.
NetworkManager::~NetworkManager()
{
    if (m_Punchthrough != nullptr)
        m_Punchthrough->Detach();
    m_Peer->Shutdown(0);
    if (m_PingThread.IsRunning())
        m_PingThread.WaitForExit(true);
    for (Ping* ping : m_PendingPings)
        ping->Release();
    m_PendingPings.clear();
    // Views outlive a manager only in odd shutdown orders; they must not
    // point into its lists.
    m_SyncViews.Clear();
    m_NonSyncViews.Clear();
    m_AllViews.Clear();
}

// Prints when the debug level is at least the given level, so level 2 messages need a setting of 2
// or more. Text beyond 1023 characters is cut off. The format must be a fixed string; text from
// the network belongs in an argument.
void NetworkManager::NetLog(int level, const char* format, ...) const
{
    if (m_DebugLevel < level)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    LogString(text);
}

// Not filtered by the debug level, unlike NetLog. The same cut at 1023 characters applies.
void NetworkManager::NetError(const char* format, ...) const
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    ErrorString(text);
}

void NetworkManager::Notify(const MessageIdentifier& message, int value)
{
    MessageData data;
    data.SetInt(value);
    SendMessageToEveryone(message, data);
}

void NetworkManager::NotifyWithoutParameter(const MessageIdentifier& message)
{
    SendMessageToEveryone(message, MessageData());
}

void NetworkManager::FailedToConnect(int value)
{
    Notify(kOnFailedToConnect, value);
}

// The range is tested before the cast to 16 bits, because 65536 would otherwise turn silently into
// port 0. The slot count is cast to unsigned, so callers must not pass a negative number;
// InitializeServer checks for that first.
bool NetworkManager::StartPeer(int slots, int listenPort)
{
    if (listenPort < 0 || listenPort > 65535)
        return false;
    return m_Peer->Startup(static_cast<unsigned>(slots), static_cast<uint16_t>(listenPort));
}

// Ends whatever session is running and resets its state; it also works when nothing is running, in
// which case no notification is sent. blockMs is passed to the peer's shutdown, negative values
// counting as 0. The addresses of the facilitator, proxy and tester, the NAT setting and the
// minimum view-ID count are left as they are.
void NetworkManager::Disconnect(int blockMs, bool resetSecurity)
{
    if (MasterServerInterface* master = GetMasterServerInterfacePtr())
    {
        // The host row is kept up over this manager's own peer, so it has to be taken down before
        // the Shutdown below.
        master->UnregisterHost();
        master->CloseQueryConnection();
    }
    m_Peer->Shutdown(blockMs > 0 ? static_cast<unsigned>(blockMs) : 0);
    // Sent before the peer type and players are cleared, since the test needs the old type. A
    // script handler therefore still finds the old session's role and player list, although the
    // peer itself has already been shut down.
    if (m_PeerType == kNetworkServer || m_PeerType == kNetworkClient)
        Notify(kOnDisconnectedFromServer, plat::kNetDisconnectionNotification);
    // InitializeServer passes false, so an incoming password set beforehand survives into the new
    // server. The client paths pass true and clear it.
    if (resetSecurity)
        m_Peer->SetIncomingPassword(std::string());
    m_Players.clear();
    m_PeerType = kNetworkDisconnected;
    m_MessageQueueRunning = true;
    m_SendingGroups = 0;
    m_LevelPrefix = 0;
    m_ServerAddress = plat::SystemAddress::Unassigned();
    m_ConnectPassword.clear();
    m_PlayerID = -1;
    m_HighestPlayerID = 0;
    m_LastStateUpdate = -1.0;
    m_PingRacePending = false;
    m_PlayerSlots.clear();
    m_RPCBuffer.clear();
    m_RPCBufferBytes.clear();
    for (auto* node = m_AllViews.First(); node != m_AllViews.End(); node = node->Next())
        node->GetOwner()->ClearOwnership();
}

// Returns 0 once the peer is listening, or -2 when the count is negative or the port cannot be
// opened. Trouble with the facilitator or proxy is logged but does not change the result, because
// the server is already running by then.
int NetworkManager::InitializeServer(int connections, int listenPort, bool useNat)
{
    Disconnect(200, false);
    m_MaxConnections = connections;
    SetUseNat(useNat);
    // The peer gets two slots more than the player limit, as the facilitator and proxy connections
    // made below share it. With 32 connections it opens 34 slots, while the incoming limit stays
    // at 32.
    if (connections < 0 || !StartPeer(connections + 2, listenPort))
    {
        ErrorString("Failed to initialize network interface. Is the listen port already in use?");
        return -2;
    }
    m_Peer->SetMaximumIncomingConnections(static_cast<unsigned>(connections));
    // The server is player 0, and code elsewhere relies on it: clients find the server with index
    // 0. The highest index starts at 0 too, so the first client becomes player 1.
    m_PlayerID = 0;
    m_HighestPlayerID = 0;
    m_SendingGroups = 0xFFFFFFFFu;
    // The allocator must be initialised before a batch is added. The first batch is both recorded
    // as owned by player 0 and put into the server's own range, so the server can create views at
    // once.
    m_Allocator.Initialize(kViewIDBatchSize, m_MinimumViewIDs, 0, -1);
    m_Allocator.AddServerBatchRange(m_Allocator.AddBatch(0));
    m_PeerType = kNetworkServer;
    NetLog(1, "Running as server. Player ID is 0.");

    if (m_UseNat && !m_Peer->IsConnected(m_FacilitatorAddress))
    {
        ResolveDefaultHost(m_FacilitatorAddress, kFacilitatorHost,
            "Cannot resolve facilitator address, make sure you are connected to the internet before connecting to a server with NAT punchthrough enabled");
        if (!m_Peer->Connect(m_FacilitatorAddress.ToString(false), m_FacilitatorAddress.port, std::string()))
            ErrorString("Failed to connect to NAT facilitator\n");
    }
    // Without a proxy the server is ready now and scripts are told with value 0. With one, the
    // notification waits until the proxy has answered and comes from ProxyInitAnswered.
    if (!m_UseProxy)
    {
        Notify(kOnServerInitialized, 0);
        return 0;
    }
    ResolveDefaultHost(m_ProxyAddress, kProxyHost,
        "Cannot resolve proxy address, make sure you are connected to the internet before connecting to a server.");
    if (!m_Peer->Connect(m_ProxyAddress.ToString(false), m_ProxyAddress.port, m_ProxyPassword))
        NetError("Failed to connect to proxy server at %s.", m_ProxyAddress.ToString().c_str());
    return 0;
}

// A result of 0 means only that the request went out. The rest follows in packets:
// ConnectionAccepted sends the client init, ServerInitReceived turns this machine into a client
// and tells scripts. A refusal arrives through FailedToConnect.
int NetworkManager::Connect(const std::string& ip, int port, int listenPort, const std::string& password)
{
    Disconnect(200, true);
    if (!StartPeer(2, listenPort))
    {
        ErrorString("Failed to initialize network connection before connecting.");
        return -2;
    }
    return ConnectInternal(ip, port, password);
}

// The second half of Connect, also used by PongReceived once a ping race has a winner. It expects
// a started peer. A port outside 0 to 65535 is turned into 0.
int NetworkManager::ConnectInternal(const std::string& ip, int port, const std::string& password)
{
    if (port < 0 || port > 65535)
        port = 0;
    if (m_UseProxy)
    {
        ResolveDefaultHost(m_ProxyAddress, kProxyHost,
            "Cannot resolve proxy address, make sure you are connected to the internet before connecting to a server.");
        if (!m_Peer->Connect(m_ProxyAddress.ToString(false), m_ProxyAddress.port, m_ProxyPassword))
        {
            NetError("Failed to connect to proxy server at %s\n", m_ProxyAddress.ToString().c_str());
            return -2;
        }
        NetLog(1, "Sent connect request to proxy at %s\n", m_ProxyAddress.ToString().c_str());
        plat::SystemAddress server;
        // Dotted text is tried first because it needs no lookup. Otherwise getaddrinfo resolves
        // the name and blocks the caller until it is done. Restricting the hints to IPv4 is what
        // makes the cast to sockaddr_in valid.
        if (!plat::SystemAddress::FromDottedText(ip, static_cast<uint16_t>(port), server))
        {
            addrinfo hints {};
            hints.ai_family = AF_INET;
            addrinfo* found = nullptr;
            if (getaddrinfo(ip.c_str(), nullptr, &hints, &found) == 0 && found != nullptr)
            {
                server.binaryAddress = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
                server.port = static_cast<uint16_t>(port);
                freeaddrinfo(found);
            }
        }
        // The peer connects to the proxy, not to the game server, so the real target is remembered
        // here. ConnectionAccepted writes it, with the password, into the init message for the
        // proxy.
        m_ServerAddress = server;
        if (!password.empty())
            m_ConnectPassword = password;
    }
    else if (!m_Peer->Connect(ip, static_cast<uint16_t>(port), password))
    {
        ErrorString("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
        return -3;
    }
    // The peer type is still disconnected at this point. It becomes client in ServerInitReceived,
    // which accepts the server's init message only in the disconnected state.
    NetLog(1, "Running as client. No player ID set yet.");
    return 0;
}

// Finds out which of a host's addresses can be reached by pinging them; the first pong wins and
// PongReceived connects to its sender. A list with one address skips the race and takes the
// ordinary Connect path. Empty entries are passed over.
int NetworkManager::ConnectToIPs(const std::vector<std::string>& ips, int port, int listenPort,
                                 const std::string& password)
{
    if (ips.empty())
    {
        ErrorString("Empty host IP list given in Connect\n");
        return -4;
    }
    if (ips.size() == 1)
        return Connect(ips[0], port, listenPort, password);
    // Kept for PongReceived, which makes the real connection later and has no other source for the
    // password.
    if (!password.empty())
        m_ConnectPassword = password;
    for (const std::string& ip : ips)
    {
        if (ip.empty())
            continue;
        if (!m_Peer->IsActive() && !StartPeer(2, listenPort))
        {
            ErrorString("Failed to initialize network connection before connecting.");
            return -2;
        }
        m_Peer->Ping(ip, static_cast<uint16_t>(port));
        m_PingRacePending = true;
        // Restarted for each address, so the full waiting time is counted from the last ping sent.
        m_PingRaceStart = GetNetworkWallSeconds();
    }
    return 0;
}

// Connects by way of the facilitator. The steps are spread over later packets: ConnectionAccepted
// asks the facilitator to open a path to the target, the punchthrough message names the target's
// address, and DispatchPacket then connects to it with the stored password.
int NetworkManager::ConnectToGuid(uint64_t guid, int listenPort, const std::string& password)
{
    SetUseNat(true);
    Disconnect(200, true);
    if (!StartPeer(2, listenPort))
    {
        ErrorString("Failed to initialize network connection before connecting.");
        return -2;
    }
    ResolveDefaultHost(m_FacilitatorAddress, kFacilitatorHost,
        "Cannot resolve facilitator address, make sure you are connected to the internet before connecting to a server with NAT punchthrough enabled");
    if (!m_Peer->Connect(m_FacilitatorAddress.ToString(false), m_FacilitatorAddress.port, std::string()))
    {
        NetError("Failed to connect to NAT facilitator at %s\n", m_FacilitatorAddress.ToString().c_str());
        return -2;
    }
    NetLog(1, "Sent connect request to facilitator at %s\n", m_FacilitatorAddress.ToString().c_str());
    // Must come after Disconnect, which clears the stored password.
    if (!password.empty())
        m_ConnectPassword = password;
    m_NatTargetGuid = guid;
    return 0;
}

void NetworkManager::InitializeSecurity()
{
    if (m_Peer->IsActive())
    {
        ErrorString("You may not be connected when initializing security layer.");
        return;
    }
    // The transport has no encryption layer: security stays off, and saying
    // so is better than claiming a protection that is not there.
    ErrorString("Network security is not available in this player; connections stay unencrypted.");
}

void NetworkManager::SetIncomingPassword(const std::string& password)
{
    m_Peer->SetIncomingPassword(password);
}

std::string NetworkManager::GetIncomingPassword() const
{
    return m_Peer->GetIncomingPassword();
}

// A value of -1 freezes the limit at the present number of connections: with 3 connected it
// becomes 3 and nobody else gets in. Other negative values count as 0. Lowering the limit does not
// by itself close a connection here.
void NetworkManager::SetMaxConnections(int connections)
{
    if (connections == -1)
        connections = GetConnectionCount();
    if (connections < 0)
        connections = 0;
    m_Peer->SetMaximumIncomingConnections(static_cast<unsigned>(connections));
    m_MaxConnections = connections;
}

// The number has two uses. The allocator takes it as the stock to keep available, and on a server
// ClientInitReceived sizes a new client's first batches from it. Clients that are already
// connected keep what they were given.
void NetworkManager::SetMinimumAllocatableViewIDs(int count)
{
    m_MinimumViewIDs = count;
    m_Allocator.SetMinimumAvailable(count);
}

void NetworkManager::CloseConnection(int playerIndex, bool notify)
{
    const plat::SystemAddress address = GetPlayerAddress(playerIndex);
    if (address.IsUnassigned())
    {
        ErrorString("Couldn't close connection because the player is not connected.");
        return;
    }
    m_Peer->CloseConnection(address, notify);
}

// Fills in the address only when none is set, and then writes just the IP part, leaving the port
// alone. The lookup blocks the caller. On failure the error is logged and the address stays unset,
// so a later call tries again.
void NetworkManager::ResolveDefaultHost(plat::SystemAddress& address, const char* host, const char* error)
{
    if (address.binaryAddress != 0 && !address.IsUnassigned())
        return;
    addrinfo hints {};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0 || found == nullptr)
    {
        ErrorString(error);
        return;
    }
    address.binaryAddress = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
}

// Accepts dotted text only. Anything else stores a binary address of 0, which makes the next
// ResolveDefaultHost look up the fallback host, while the given port is kept. SetProxyAddress
// works the same way.
void NetworkManager::SetFacilitatorAddress(const std::string& ip, int port)
{
    plat::SystemAddress address;
    if (!plat::SystemAddress::FromDottedText(ip, static_cast<uint16_t>(port), address))
        address.binaryAddress = 0;
    address.port = static_cast<uint16_t>(port);
    m_FacilitatorAddress = address;
}

std::string NetworkManager::GetFacilitatorIP()
{
    ResolveDefaultHost(m_FacilitatorAddress, kFacilitatorHost,
        "Cannot resolve facilitator address, make sure you are connected to the internet before connecting to a server with NAT punchthrough enabled");
    return m_FacilitatorAddress.ToString(false);
}

void NetworkManager::SetProxyAddress(const std::string& ip, int port)
{
    plat::SystemAddress address;
    if (!plat::SystemAddress::FromDottedText(ip, static_cast<uint16_t>(port), address))
        address.binaryAddress = 0;
    address.port = static_cast<uint16_t>(port);
    m_ProxyAddress = address;
}

std::vector<int> NetworkManager::GetPlayerIndices() const
{
    std::vector<int> indices;
    for (const NetworkPlayerRecord& player : m_Players)
        indices.push_back(player.playerIndex);
    return indices;
}

// Gives -1 for an address that is not in the player list. AddRPCToBuffer and the notification
// records take that number as it is.
int NetworkManager::FindPlayerIndex(const plat::SystemAddress& address) const
{
    for (const NetworkPlayerRecord& player : m_Players)
    {
        if (player.address == address)
            return player.playerIndex;
    }
    return -1;
}

// The result points at the record inside m_Players. Do not hold it across a notification to
// scripts, which may add or remove players; PlayerDisconnected looks its record up again for this
// reason.
NetworkPlayerRecord* NetworkManager::FindPlayerByAddress(const plat::SystemAddress& address)
{
    for (NetworkPlayerRecord& player : m_Players)
    {
        if (player.address == address)
            return &player;
    }
    return nullptr;
}

NetworkPlayerRecord* NetworkManager::FindPlayerByIndex(int playerIndex)
{
    for (NetworkPlayerRecord& player : m_Players)
    {
        if (player.playerIndex == playerIndex)
            return &player;
    }
    return nullptr;
}

plat::SystemAddress NetworkManager::GetPlayerAddress(int playerIndex) const
{
    for (const NetworkPlayerRecord& player : m_Players)
    {
        if (player.playerIndex == playerIndex)
            return player.address;
    }
    return plat::SystemAddress::Unassigned();
}

plat::SystemAddress NetworkManager::GetInternalAddress() const
{
    return m_Peer->GetInternalID();
}

// The cases are tried in order. On a server behind a proxy the special index stands for the
// address outsiders must use, which is the proxy's. The local player gets the peer's internal
// address, and other indices are looked up in the player list.
std::string NetworkManager::GetIPAddress(int playerIndex) const
{
    if (playerIndex == kNetworkProxiedServer && m_UseProxy && IsServer())
        return m_ProxyAddress.ToString(false);
    if (playerIndex == m_PlayerID && m_PeerType != kNetworkDisconnected)
        return m_Peer->GetInternalID().ToString(false);
    return GetPlayerAddress(playerIndex).ToString(false);
}

// For a proxied server this is the relay port that ProxyInitAnswered received, not the port the
// peer is bound to. An unknown player gives 0.
int NetworkManager::GetPort(int playerIndex) const
{
    if (playerIndex == kNetworkProxiedServer && m_UseProxy && IsServer())
        return m_RelayPort;
    if (playerIndex == m_PlayerID && m_PeerType != kNetworkDisconnected)
        return GetInternalPort();
    const plat::SystemAddress address = GetPlayerAddress(playerIndex);
    return address.IsUnassigned() ? 0 : address.port;
}

std::string NetworkManager::GetGUID(int playerIndex) const
{
    if (playerIndex == kNetworkProxiedServer && m_UseProxy && IsServer())
        return m_Peer->GetGuidFromSystemAddress(m_ProxyAddress).ToString();
    for (const NetworkPlayerRecord& player : m_Players)
    {
        if (player.playerIndex == playerIndex)
            return player.guid;
    }
    return "0";
}

std::string NetworkManager::GetLocalGUID() const
{
    return m_Peer->GetMyGuid().ToString();
}

std::string NetworkManager::GetExternalIP() const
{
    return m_Peer->GetExternalID().ToString(false);
}

int NetworkManager::GetExternalPort() const
{
    const plat::SystemAddress external = m_Peer->GetExternalID();
    return external.IsUnassigned() ? 0 : external.port;
}

int NetworkManager::GetInternalPort() const
{
    return m_Peer->IsActive() ? m_Peer->GetBoundPort() : 0;
}

// Gives -1 for a player who is not connected, so a caller can tell that apart from a measured
// time.
int NetworkManager::GetLastPing(int playerIndex) const
{
    const plat::SystemAddress address = GetPlayerAddress(playerIndex);
    return address.IsUnassigned() ? -1 : m_Peer->GetLastPing(address);
}

// The peer counts in milliseconds and scripts get seconds, so 2500 becomes 2.5. Timestamps
// received with calls and state updates are converted the same way.
double NetworkManager::GetTime() const
{
    return static_cast<double>(m_Peer->GetTime()) / 1000.0;
}

namespace
{
// Groups are taken as a byte; 32 to 255 name no bit.
bool GroupBit(int group, uint32_t& bit)
{
    // The cast wraps: -1 becomes 255 and names no bit, while 256 becomes 0 and names group 0. The
    // test against 32 is needed because shifting a 32-bit value by 32 or more is undefined.
    const uint8_t index = static_cast<uint8_t>(group);
    bit = index < 32 ? 1u << index : 0;
    return bit != 0;
}

// Returns false and leaves the mask untouched when the group names no bit. With mask 0101 in
// binary, enabling group 1 gives 0111 and disabling group 0 gives 0100.
bool SetGroupBit(uint32_t& mask, int group, bool enabled)
{
    uint32_t bit;
    if (!GroupBit(group, bit))
        return false;
    mask = enabled ? mask | bit : mask & ~bit;
    return true;
}

bool TestGroupBit(uint32_t mask, int group)
{
    uint32_t bit;
    return GroupBit(group, bit) && (mask & bit) != 0;
}
}

// Controls what is accepted from one player. The mask is consulted for state updates and for
// network instantiation; a refused instantiation is not passed on to other players either.
void NetworkManager::SetReceivingEnabled(int playerIndex, int group, bool enabled)
{
    NetworkPlayerRecord* player = FindPlayerByIndex(playerIndex);
    if (player == nullptr)
    {
        ErrorString("SetReceivingEnabled failed because the player is not connected.");
        return;
    }
    SetGroupBit(player->receivingGroups, group, enabled);
}

// This mask applies to the periodic state updates of SendStateUpdates. Calls are filtered by the
// per-player mask of SetSendingSpecific instead, so switching a group off here does not stop its
// RPCs.
void NetworkManager::SetSendingGlobal(int group, bool enabled)
{
    SetGroupBit(m_SendingGroups, group, enabled);
}

bool NetworkManager::GetSendingGlobal(int group) const
{
    return TestGroupBit(m_SendingGroups, group);
}

void NetworkManager::SetSendingSpecific(int playerIndex, int group, bool enabled)
{
    NetworkPlayerRecord* player = FindPlayerByIndex(playerIndex);
    if (player == nullptr)
    {
        ErrorString("SetSendingEnabled failed because the player is not connected.");
        return;
    }
    if (SetGroupBit(player->sendingGroups, group, enabled))
        NetLog(1, enabled ? "Enabling sending group %d for player %d" : "Disabling sending group %d for player %d",
            group, playerIndex);
}

bool NetworkManager::IsReceivingGroupEnabled(const plat::SystemAddress& address, int group) const
{
    for (const NetworkPlayerRecord& player : m_Players)
    {
        if (player.address == address)
            return TestGroupBit(player.receivingGroups, group);
    }
    return false;
}

bool NetworkManager::IsSendingGroupEnabled(const plat::SystemAddress& address, int group) const
{
    for (const NetworkPlayerRecord& player : m_Players)
    {
        if (player.address == address)
            return TestGroupBit(player.sendingGroups, group);
    }
    NetLog(1, "NetworkPlayer instance not found for address %s, probably not connected",
        address.ToString().c_str());
    return false;
}

// Hands out the lowest free slot, or adds one at the end: with slots used, free, used it returns
// 1. Views keep their per-player flags by slot, and a slot is freed for reuse in
// PlayerDisconnected, unlike a player index.
int NetworkManager::AllocatePlayerSlot()
{
    for (size_t slot = 0; slot < m_PlayerSlots.size(); ++slot)
    {
        if (!m_PlayerSlots[slot])
        {
            m_PlayerSlots[slot] = true;
            for (auto* node = m_AllViews.First(); node != m_AllViews.End(); node = node->Next())
            {
                // The former holder of this slot may have left the view marked as sent. Without
                // clearing it the newcomer could be treated as having the initial state already.
                node->GetOwner()->SetInitialStateSent(static_cast<int>(slot), false);
                node->GetOwner()->SetScopeBySlot(static_cast<int>(slot), true);
            }
            return static_cast<int>(slot);
        }
    }
    m_PlayerSlots.push_back(true);
    const int slot = static_cast<int>(m_PlayerSlots.size()) - 1;
    for (auto* node = m_AllViews.First(); node != m_AllViews.End(); node = node->Next())
        node->GetOwner()->SetScopeBySlot(slot, true);
    return slot;
}

// Walks the synchronised views and then the others, and returns the first with this ID. A miss is
// logged here as an error, so the callers' own messages come on top of it. The cost grows with the
// number of views.
NetworkView* NetworkManager::FindNetworkView(const NetworkViewID& id)
{
    for (IntrusiveList<NetworkView>* list : { &m_SyncViews, &m_NonSyncViews })
    {
        for (auto* node = list->First(); node != list->End(); node = node->Next())
        {
            if (node->GetOwner()->GetViewID() == id)
                return node->GetOwner();
        }
    }
    NetError("View ID %s not found during lookup. Strange behaviour may occur", id.ToString().c_str());
    return nullptr;
}

// Uses the same reliable ordered delivery as the calls sent by SendRPCPacket. ClientInitReceived
// depends on this: the init message has to reach a client before the buffered calls that follow
// it.
bool NetworkManager::SendEngineMessage(const plat::NetBitStream& stream, const plat::SystemAddress& target)
{
    return m_Peer->Send(stream, plat::kNetReliableOrdered, 0, target, false);
}

// Besides ending the session, this puts settings back to the constructor's values, so choices made
// by one run of the game do not carry over into the next. The ping thread is waited for last.
void NetworkManager::NetworkOnApplicationQuit()
{
    Disconnect(100, true);
    m_MinimumViewIDs = 100;
    SetUseNat(false);
    m_FacilitatorAddress.binaryAddress = 0;
    m_FacilitatorAddress.port = 50005;
    m_ProxyAddress.binaryAddress = 0;
    m_ProxyAddress.port = 10746;
    m_UseProxy = false;
    m_ProxyPassword.clear();
    m_ConnectionTester.reset();
    m_TesterStatus = -1;
    m_TesterAddress.binaryAddress = 0;
    m_TesterAddress.port = ConnectionTester::kDefaultPort;
    if (m_PingThread.IsRunning())
        m_PingThread.WaitForExit(true);
}

// A status of -1 means that no result is known yet. A known result is returned without a new test
// unless force is set. The tester is created on first use, and NetworkUpdate refreshes the status
// from then on.
int NetworkManager::TestConnection(bool natTest, bool force)
{
    if (m_TesterStatus != -1 && !force)
        return m_TesterStatus;
    if (m_ConnectionTester == nullptr)
    {
        ResolveDefaultHost(m_TesterAddress, kTesterHost,
            "Cannot resolve connection tester address, you must be connected to the internet before performing this or set the address to something accessible to you.");
        m_ConnectionTester = std::make_unique<ConnectionTester>(m_TesterAddress);
    }
    m_TesterStatus = m_ConnectionTester->RunTest(natTest);
    return m_TesterStatus;
}

// Unlike the facilitator and proxy setters, this resolves the address at once, because the tester
// takes a finished address. The status goes back to -1, so the next TestConnection does not return
// a result that belongs to the old address.
void NetworkManager::SetConnectionTesterAddress(const std::string& ip, int port)
{
    plat::SystemAddress address;
    if (!plat::SystemAddress::FromDottedText(ip, static_cast<uint16_t>(port), address))
        address.binaryAddress = 0;
    address.port = static_cast<uint16_t>(port);
    m_TesterAddress = address;
    ResolveDefaultHost(m_TesterAddress, kTesterHost,
        "Cannot resolve connection tester address, you must be connected to the internet before performing this or set the address to something accessible to you.");
    if (m_ConnectionTester == nullptr)
        m_ConnectionTester = std::make_unique<ConnectionTester>(m_TesterAddress);
    else
        m_ConnectionTester->SetAddress(m_TesterAddress);
    m_TesterStatus = -1;
}

std::string NetworkManager::GetConnectionTesterIP()
{
    ResolveDefaultHost(m_TesterAddress, kTesterHost,
        "Cannot resolve connection tester address, you must be connected to the internet before performing this or set the address to something accessible to you.");
    return m_TesterAddress.ToString(false);
}

// Runs one ping at a time. The reference taken first keeps the ping alive while it waits or runs,
// even if the script lets go of it. When the thread is busy the ping is queued and NetworkUpdate
// starts it later.
void NetworkManager::PingWrapper(Ping* ping)
{
    ping->Retain();
    if (m_PingThread.IsRunning())
    {
        m_PendingPings.push_back(ping);
        return;
    }
    // The thread object is reused, so a finished earlier run is waited for before the next one
    // starts.
    m_PingThread.WaitForExit();
    m_PingThread.Run(&Ping::PingThread, ping);
}

// The pump.

void NetworkManager::NetworkUpdate()
{
    // The limit on batch requests is per frame, so the counts start afresh with each update.
    m_BatchRequestsThisFrame.clear();
    std::unique_ptr<plat::NetPacket> packet;
    if (m_MessageQueueRunning)
        packet = m_Peer->Receive();

    // Clearing the flag first means the failure is reported once and that a pong coming in
    // afterwards is only logged, not connected to.
    if (m_PingRacePending && GetNetworkWallSeconds() - m_PingRaceStart > kPingRaceSeconds)
    {
        m_PingRacePending = false;
        ErrorString("Unable to connect internally to NAT target(s), no response.");
        FailedToConnect(-5);
    }

    if (m_ConnectionTester != nullptr)
        m_TesterStatus = m_ConnectionTester->Update();
    if (m_Punchthrough != nullptr)
        m_Punchthrough->Update(m_Peer->GetTime());

    // Starts at most one waiting ping per update, in the order in which they were asked for. It
    // already holds the reference taken in PingWrapper.
    if (!m_PendingPings.empty() && !m_PingThread.IsRunning())
    {
        Ping* next = m_PendingPings.front();
        m_PendingPings.pop_front();
        m_PingThread.WaitForExit();
        m_PingThread.Run(&Ping::PingThread, next);
    }

    while (packet != nullptr)
    {
        ProcessPacket(*packet);
        packet.reset();
        // A script may stop the queue from a notification; what is left
        // stays queued in the peer.
        if (!m_MessageQueueRunning)
            break;
        packet = m_Peer->Receive();
    }
    if (const size_t dropped = m_Peer->TakeDroppedPacketCount())
        NetError("%zu network packets were dropped while the message queue was stopped", dropped);

    // Checked after the packet loop, because a handler or a script may have shut the peer down
    // while packets were processed.
    if (!m_Peer->IsActive())
        return;
    const double now = GetNetworkRealTime();
    // With a rate of 15 an update is due about every 0.067 seconds, but no more than once per call
    // of this method. A rate of 0 makes the interval infinite, so nothing is sent. Disconnect sets
    // the last time to -1 so that a new session does not wait for an old one's timer.
    if (now > m_LastStateUpdate + 1.0 / m_SendRate && !m_Players.empty())
    {
        SendStateUpdates();
        // Set to the present time and not advanced by one interval, so updates lost to a long
        // frame are not made up in a burst.
        m_LastStateUpdate = now;
    }
}

// State travels by way of the server. A client sends the views it owns to the server; the server
// sends its copy of a view to the players other than the owner, which would otherwise get its own
// state back.
void NetworkManager::SendStateUpdates()
{
    const plat::SystemAddress own = GetInternalAddress();
    for (auto* node = m_SyncViews.First(); node != m_SyncViews.End(); node = node->Next())
    {
        NetworkView& view = *node->GetOwner();
        if (!TestGroupBit(m_SendingGroups, view.GetGroup()))
            continue;
        if (IsClient())
        {
            // Behind a proxy m_ServerAddress holds the proxy's address, set in ServerInitReceived,
            // so the same line serves both cases.
            if (view.GetOwnerAddress() == own)
                view.SendState(m_ServerAddress, false);
        }
        else if (IsServer())
            view.SendStateToAllButOwner();
    }
}

// Finds the message number and publishes the packet to the handlers. m_Packet is valid only during
// the dispatch and is null afterwards, so no handler may keep it.
void NetworkManager::ProcessPacket(const plat::NetPacket& packet)
{
    if (packet.data.empty())
        return;
    m_Packet = &packet;
    int number = packet.data[0];
    // A timestamped packet has the timestamp number in byte 0, eight bytes of time in bytes 1 to 8
    // and the real number in byte 9, hence the minimum of 10 bytes. A shorter one keeps the
    // timestamp number.
    if (number == plat::kNetTimestamp && packet.Length() >= 10)
        number = packet.data[9];
    DispatchPacket(number);
    m_Packet = nullptr;
}

void NetworkManager::DispatchPacket(int number)
{
    const plat::NetPacket& packet = *m_Packet;
    const plat::SystemAddress sender = packet.systemAddress;
    // Tested before anything else, because packets from the master server follow their own rules
    // and must not be read as messages from a player.
    if (MasterServerInterface* master = GetMasterServerInterfacePtr(); master != nullptr && master->IsMasterServerAddress(sender))
    {
        master->HandlePacket(packet);
        return;
    }
    const std::string senderText = sender.ToString();
    switch (number)
    {
        case plat::kNetConnectedPing:
            return;
        case plat::kNetRemoteProcedureCall:
        {
            const std::string error = m_Peer->HandleRPCPacket(packet.data.data(), packet.Length(), sender);
            // The error text may repeat bytes chosen by the sender. It is stripped and passed as
            // an argument, so a percent sign in it is not taken as a format.
            if (!error.empty())
                NetError("%s", StripControlCharacters(error).c_str());
            return;
        }
        case plat::kNetConnectionRequestAccepted:
            ConnectionAccepted();
            return;
        case plat::kNetConnectionAttemptFailed:
            NetError("The connection request to %s failed. Are you sure the server can be connected to?", senderText.c_str());
            FailedToConnect(plat::kNetConnectionAttemptFailed);
            return;
        case plat::kNetAlreadyConnected:
            NetError("Failed to connect to %s because this system is already connected. This can occur when the network connection is disconnected too quickly for the remote system to receive the disconnect notification, for example when using Network.Disconnect(0).", senderText.c_str());
            FailedToConnect(plat::kNetAlreadyConnected);
            return;
        case plat::kNetNewIncomingConnection:
            if (m_ConnectionTester != nullptr && m_ConnectionTester->IsTesterAddress(sender))
            {
                // The tester reached the game's port: the public address works.
                m_ConnectionTester->ReportConnectBack();
                m_TesterStatus = m_ConnectionTester->GetStatus();
                m_Peer->CloseConnection(sender, true);
                return;
            }
            // A connection alone does not make a player. The record, index and view IDs are
            // created when the client's init message arrives in ClientInitReceived.
            if (IsServer())
                NetLog(1, "New connection established (%s)", senderText.c_str());
            else
            {
                m_Peer->CloseConnection(sender, true);
                ErrorString("New incoming connection but not a server.");
            }
            return;
        case plat::kNetNoFreeIncomingConnections:
            ErrorString("The system we attempted to connect to is not accepting new connections.");
            FailedToConnect(plat::kNetNoFreeIncomingConnections);
            return;
        case plat::kNetDisconnectionNotification:
        case plat::kNetConnectionLost:
            // The services are sorted out before the players. They share the peer but have no
            // player record, so letting them fall through would report an unknown client to
            // PlayerDisconnected. Loss of a service that has been replaced is ignored, and the
            // current facilitator is connected again.
            if (IsServer() && (sender == m_OldMasterServerAddress || sender == m_OldFacilitatorAddress))
                return;
            if (IsServer() && sender == m_FacilitatorAddress)
            {
                if (m_Peer->Connect(m_FacilitatorAddress.ToString(false), m_FacilitatorAddress.port, std::string()))
                    LogString("Connection lost to NAT facilitator, reconnecting.\n");
                else
                    NetError("Failed to reconnect to NAT facilitator at %s\n", m_FacilitatorAddress.ToString().c_str());
                return;
            }
            if (sender == m_ProxyAddress)
            {
                NetLog(2, "Lost connection to proxy server at %s", senderText.c_str());
                if (IsClient())
                    Notify(kOnDisconnectedFromServer, number);
                return;
            }
            if (IsServer())
            {
                NetLog(1, "A client has disconnected from this server. Player ID %d, IP %s", FindPlayerIndex(sender),
                    senderText.c_str());
                PlayerDisconnected(sender);
            }
            else if (IsClient())
            {
                LogString("The server has disconnected from the client. Most likely the server has shut down.");
                ServerDisconnected(number);
            }
            return;
        case plat::kNetPublicKeyMismatch:
            ErrorString("We preset an RSA public key which does not match what the system we connected to is using.");
            FailedToConnect(plat::kNetPublicKeyMismatch);
            return;
        case plat::kNetConnectionBanned:
            ErrorString("We are banned from the system we attempted to connect to.");
            FailedToConnect(plat::kNetConnectionBanned);
            return;
        case plat::kNetInvalidPassword:
            if (sender == m_ProxyAddress)
                ErrorString("The proxy server is using a password and has refused our connection because we did not set it correctly.");
            else
                ErrorString("The remote system is using a password and has refused our connection because we did not set the correct password.");
            FailedToConnect(plat::kNetInvalidPassword);
            return;
        case plat::kNetModifiedPacket:
            ErrorString("A packet has been tampered with in transit.");
            return;
        case plat::kNetUnconnectedPong:
            PongReceived();
            return;
        case plat::kNetNatTargetNotConnected:
        case plat::kNetNatConnectionToTargetLost:
        {
            m_Stream.SetData(packet.data.data(), packet.Length());
            m_Stream.IgnoreBits(8);
            uint64_t guid;
            if (!m_Stream.ReadU64(guid))
            {
                NetError("Malformed NAT message %d from %s", number, senderText.c_str());
                return;
            }
            if (number == plat::kNetNatTargetNotConnected)
                NetError("NAT target %s not connected to NAT facilitator %s\n", std::to_string(guid).c_str(),
                    senderText.c_str());
            else
                NetError("Connection to target %s lost\n", std::to_string(guid).c_str());
            FailedToConnect(number);
            return;
        }
        case plat::kNetNatPunchthroughFailed:
        {
            m_Stream.SetData(packet.data.data(), packet.Length());
            m_Stream.IgnoreBits(8);
            bool initiated = false;
            // If the flag cannot be read, initiated stays false. Only the side that started the
            // attempt tells scripts that its connection failed; the other side was merely being
            // reached and just logs it.
            m_Stream.ReadBool(initiated);
            const std::string guid = packet.guid.ToString();
            if (initiated)
            {
                NetError("Initiating NAT punchthrough attempt to target %s failed\n", guid.c_str());
                FailedToConnect(plat::kNetNatPunchthroughFailed);
            }
            else
                NetError("Receiving NAT punchthrough attempt from target %s failed\n", guid.c_str());
            return;
        }
        case plat::kNetNatPunchthroughSucceeded:
            if (packet.Length() < 2)
            {
                NetError("Malformed NAT message %d from %s", number, senderText.c_str());
                return;
            }
            // A nonzero byte marks the side that started the attempt. It now makes the real
            // connection to the address that got through, with the password saved by
            // ConnectToGuid. The other side has only to wait for that connection.
            if (packet.data[1] != 0)
            {
                NetLog(1, "Successfully performed NAT punchthrough to %s\n", senderText.c_str());
                m_ServerAddress = sender;
                if (!m_Peer->Connect(sender.ToString(false), sender.port, m_ConnectPassword))
                    ErrorString("Failed to connect. This is caused by an incorrect parameters, internal error or too many existing connections.");
            }
            else
                NetLog(1, "Successfully accepted NAT punchthrough connection from %s\n", senderText.c_str());
            return;
        case plat::kNetStateUpdate:
        case plat::kNetInitialState:
            // The stream is set to the start of the packet even when a timestamp comes first.
            // StateUpdateReceived reads the stamp and the number itself.
            m_Stream.SetData(packet.data.data(), packet.Length());
            StateUpdateReceived(sender);
            return;
        case plat::kNetServerInit:
            ServerInitReceived();
            return;
        case plat::kNetClientInit:
        {
            m_Stream.SetData(packet.data.data(), packet.Length());
            m_Stream.IgnoreBits(8);
            ClientInitReceived(nullptr, m_Stream);
            return;
        }
        case plat::kNetProxyRelayedMessage:
            RelayedMessageReceived();
            return;
        case plat::kNetProxyServerInit:
            ProxyInitAnswered();
            return;
        case plat::kNetRemoveRPCs:
            RemoveRPCsReceived();
            return;
        case plat::kNetFacilitatorPeerAddress:
            // Such a message is taken only from the facilitator in use and while punchthrough is
            // on. The order of the tests also keeps the call from being made on a null pointer.
            if (sender != m_FacilitatorAddress || m_Punchthrough == nullptr || !m_Punchthrough->HandleFacilitatorMessage(packet))
                NetError("Unhandled message %d from %s", number, senderText.c_str());
            return;
        default:
            NetError("Unhandled message %d from %s", number, senderText.c_str());
            return;
    }
}

// One message means three things, told apart by the sender: the facilitator, the proxy as seen by
// a server, or the system a client wants to play on. The facilitator test comes first because a
// client may be connected to it on the way to its real target.
void NetworkManager::ConnectionAccepted()
{
    const plat::SystemAddress sender = m_Packet->systemAddress;
    if (sender == m_FacilitatorAddress)
    {
        NetLog(1, "Connected to facilitator at %s\n", m_FacilitatorAddress.ToString().c_str());
        // A server has nothing to ask: being connected is enough for the facilitator to reach it.
        // A client asks for a path to the target stored by ConnectToGuid.
        if (m_UseNat && !IsServer())
        {
            // Ask the facilitator for the way to the target.
            if (m_Punchthrough == nullptr || !m_Punchthrough->OpenNat(m_NatTargetGuid, sender))
            {
                NetError("Initiating NAT punchthrough attempt to target %s failed\n", std::to_string(m_NatTargetGuid).c_str());
                FailedToConnect(plat::kNetNatPunchthroughFailed);
            }
        }
        return;
    }
    if (sender == m_ProxyAddress && IsServer())
    {
        if (!m_UseProxy)
        {
            ErrorString("Connected to proxy server but proxy support not enabled.");
            return;
        }
        m_Stream.Reset();
        m_Stream.WriteU8(plat::kNetProxyServerInit);
        m_Stream.WriteI32(1);
        if (!SendEngineMessage(m_Stream, sender))
        {
            ErrorString("Failed to send server init to proxy server.");
            return;
        }
        NetLog(1, "Sending init req. to proxy server at %s", sender.ToString().c_str());
        return;
    }
    m_Stream.Reset();
    bool sent;
    if (m_UseProxy)
    {
        // The proxy needs to know where to pass this on, so the game server's address comes first,
        // still as ConnectInternal stored it. A flag tells whether a password follows, and its
        // length precedes the bytes so that the reader knows where it ends.
        m_Stream.WriteU8(plat::kNetProxyClientInit);
        m_Stream.WriteI32(1);
        plat::WriteRelayAddress(m_Stream, m_ServerAddress);
        m_Stream.WriteBool(!m_ConnectPassword.empty());
        if (!m_ConnectPassword.empty())
        {
            m_Stream.WriteU32(static_cast<uint32_t>(m_ConnectPassword.size()));
            m_Stream.WriteBytes(m_ConnectPassword.data(), m_ConnectPassword.size());
        }
        m_Stream.WriteBool(m_UseNat);
        m_Stream.WriteI32(1);
        sent = SendEngineMessage(m_Stream, sender);
        NetLog(1, "Sending init req. to %s, relayed through proxy", m_ServerAddress.ToString().c_str());
    }
    else
    {
        m_Stream.WriteU8(plat::kNetClientInit);
        m_Stream.WriteI32(kNetworkProtocolVersion);
        sent = SendEngineMessage(m_Stream, sender);
        // From here on this address is the one the client believes: view-ID batches are accepted
        // from it alone, and calls and state updates go to it.
        m_ServerAddress = sender;
    }
    if (!sent)
        ErrorString("Failed to send client init to server.");
    NetLog(1, "Connected to %s\n", sender.ToString().c_str());
}

// Decides the race started by ConnectToIPs. The flag is cleared before connecting, so the pongs of
// slower addresses are logged and otherwise ignored.
void NetworkManager::PongReceived()
{
    const plat::SystemAddress sender = m_Packet->systemAddress;
    LogString(("Received pong from " + sender.ToString()).c_str());
    if (!m_PingRacePending)
        return;
    m_PingRacePending = false;
    ConnectInternal(sender.ToString(false), sender.port, m_ConnectPassword);
}

// Turns a connection into a player. relayAddress is null for a direct client. For one behind the
// proxy it is the client's own address, which identifies the player, while the answer goes to the
// sender of the packet, the proxy.
void NetworkManager::ClientInitReceived(const plat::SystemAddress* relayAddress, plat::NetBitStream& in)
{
    if (!IsServer())
    {
        NetError("Unhandled message %d from %s", plat::kNetClientInit, m_Packet->systemAddress.ToString().c_str());
        return;
    }
    const plat::SystemAddress sender = m_Packet->systemAddress;
    const plat::SystemAddress playerAddress = relayAddress != nullptr ? *relayAddress : sender;
    int32_t version = 0;
    if (!in.ReadI32(version))
    {
        NetError("Malformed client initialisation from %s", sender.ToString().c_str());
        return;
    }
    // A repeated init would give the same address a second index, slot and set of view-ID batches,
    // so it is refused before anything is allocated.
    if (FindPlayerByAddress(playerAddress) != nullptr)
    {
        NetError("Client initialisation from %s, which is already a player", playerAddress.ToString().c_str());
        return;
    }
    NetLog(2, "Network protocol version %d connected", version);

    NetworkPlayerRecord record;
    // Indices count up and are not reused within a session, so an index kept by a script or a
    // buffered call cannot come to mean a later player. Scope slots, in contrast, are recycled.
    record.playerIndex = ++m_HighestPlayerID;
    record.scopeSlot = AllocatePlayerSlot();
    record.guid = m_Peer->GetGuidFromSystemAddress(sender).ToString();
    // The parameter in may be m_Stream itself, as it is in both calls from this file. Whatever is
    // needed from the request must have been read before this reset.
    m_Stream.Reset();
    if (relayAddress != nullptr)
    {
        record.address = *relayAddress;
        record.relayed = true;
        NetLog(1, "Registering new proxied client %s", relayAddress->ToString().c_str());
        // For a relayed client the wrapper and its address go in front, and the ordinary init
        // message follows in the same stream.
        m_Stream.WriteU8(plat::kNetProxyServerMessage);
        plat::WriteRelayAddress(m_Stream, *relayAddress);
    }
    else
        record.address = sender;
    m_Players.push_back(record);

    const int batchSize = m_Allocator.GetBatchSize();
    // Division rounded up, so the client starts with at least the minimum number of IDs. With a
    // minimum of 100 and batches of 50 it is 99 / 50 + 1 = 2; a minimum of 101 gives 3.
    const int batches = (m_MinimumViewIDs - 1) / batchSize + 1;
    m_Stream.WriteU8(plat::kNetServerInit);
    m_Stream.WriteI32(1);
    m_Stream.WriteI32(m_PlayerID);
    m_Stream.WriteI32(record.playerIndex);
    m_Stream.WriteU32(static_cast<uint32_t>(batchSize));
    m_Stream.WriteU32(static_cast<uint32_t>(batches));
    // Each batch is recorded under the new player's index as it is written. FindOwner later uses
    // that record to decide whose state updates count for a view.
    for (int i = 0; i < batches; ++i)
        m_Stream.WriteU32(static_cast<uint32_t>(m_Allocator.AddBatch(record.playerIndex)));
    NetLog(2, "Allocated %d batches of size %d for player %d", batches, batchSize, record.playerIndex);
    if (SendEngineMessage(m_Stream, sender))
        NetLog(1, "Sent initalization to player %d", record.playerIndex);
    else
        ErrorString("Failed to send initialization message to new client");
    // The init must go out first, since the replayed calls may refer to players and views the
    // client can handle only after it. Scripts hear of the player last. The local record is used
    // here, so changes to m_Players do not affect it.
    SendBufferedRPCs(record);
    Notify(kOnPlayerConnected, record.playerIndex);
}

void NetworkManager::ServerInitReceived()
{
    const plat::NetPacket& packet = *m_Packet;
    // Accepted only while no session is set up. A second init would otherwise replace the player
    // ID and the allocator in the middle of a game.
    if (m_PeerType != kNetworkDisconnected)
    {
        NetError("Unhandled message %d from %s", plat::kNetServerInit, packet.systemAddress.ToString().c_str());
        return;
    }
    m_Stream.SetData(packet.data.data(), packet.Length());
    m_Stream.IgnoreBits(8);
    int32_t one, serverIndex, ownIndex;
    uint32_t batchSize, batchCount;
    if (!m_Stream.ReadI32(one) || !m_Stream.ReadI32(serverIndex) || !m_Stream.ReadI32(ownIndex) ||
        !m_Stream.ReadU32(batchSize) || !m_Stream.ReadU32(batchCount))
    {
        NetError("Malformed server initialisation from %s", packet.systemAddress.ToString().c_str());
        return;
    }
    // Every batch must be present and its IDs encodable; nothing is applied
    // from a message that fails either check.
    if (batchSize == 0 || batchSize > (1u << 29) || batchCount > m_Stream.GetNumberOfUnreadBits() / 32)
    {
        NetError("Malformed server initialisation from %s", packet.systemAddress.ToString().c_str());
        return;
    }
    std::vector<uint32_t> batches(batchCount);
    // Keeps batch times batchSize below 2 to the power of 29. With batches of 50 the last index
    // accepted is 536870911 / 50 = 10737418.
    const uint64_t lastEncodableBatch = ((1u << 29) - 1) / batchSize;
    for (uint32_t& batch : batches)
    {
        m_Stream.ReadU32(batch);
        if (batch > lastEncodableBatch)
        {
            NetError("Malformed server initialisation from %s", packet.systemAddress.ToString().c_str());
            return;
        }
    }
    // Session state changes only from this point on, after the whole message has been checked. The
    // allocator must be initialised before the batches are added to it.
    m_PlayerID = ownIndex;
    m_Allocator.Initialize(static_cast<int>(batchSize), m_MinimumViewIDs, serverIndex, ownIndex);
    for (uint32_t batch : batches)
        m_Allocator.AddClientBatch(static_cast<int>(batch));
    NetworkPlayerRecord server;
    // A client's player list holds just the server, in slot 0. Behind a proxy the sender of this
    // packet is the proxy, so that is the address stored for the server.
    server.playerIndex = serverIndex;
    server.scopeSlot = 0;
    server.address = packet.systemAddress;
    server.guid = m_Peer->GetGuidFromSystemAddress(packet.systemAddress).ToString();
    m_Players.push_back(server);
    m_PeerType = kNetworkClient;
    m_SendingGroups = 0xFFFFFFFFu;
    // Until now this was the game server's own address, needed for the request to the proxy. From
    // here it is the address that packets are really sent to and come from, matching the player
    // record above.
    if (m_UseProxy)
        m_ServerAddress = m_ProxyAddress;
    // The peer type, player list and view IDs are in place by now, so a script may create
    // networked objects from within this notification.
    NotifyWithoutParameter(kOnConnectedToServer);
    NetLog(1, "Set player ID to %d\n", m_PlayerID);
}

// The flag set first keeps BroadcastRPC and SendRPCToPlayer from writing to the player while
// scripts clean up. The record stays until they have finished, so its index can still be looked
// up. Buffered calls of the player are kept; they go away when RemoveRPCs is called.
void NetworkManager::PlayerDisconnected(const plat::SystemAddress& address)
{
    NetworkPlayerRecord* player = FindPlayerByAddress(address);
    if (player == nullptr)
    {
        ErrorString("A client which was not in the connected player list disconnected. ???");
        return;
    }
    player->disconnecting = true;
    const int index = player->playerIndex;
    Notify(kOnPlayerDisconnected, index);
    // Scripts may have changed the players meanwhile: look the record up
    // again.
    for (auto it = m_Players.begin(); it != m_Players.end(); ++it)
    {
        if (it->playerIndex != index)
            continue;
        // Frees the slot for the next player. The range test covers a record without a slot and a
        // slot list that has become shorter.
        if (it->scopeSlot >= 0 && static_cast<size_t>(it->scopeSlot) < m_PlayerSlots.size())
            m_PlayerSlots[static_cast<size_t>(it->scopeSlot)] = false;
        m_Players.erase(it);
        break;
    }
}

// Scripts are told while the machine still counts as a client; the type and the players are
// cleared afterwards. The peer is not shut down here, and the remaining session state is reset by
// the Disconnect that the next Connect makes.
void NetworkManager::ServerDisconnected(int number)
{
    Notify(kOnDisconnectedFromServer, number);
    m_PeerType = kNetworkDisconnected;
    m_Players.clear();
}

// Expects m_Stream at the message number, or at the timestamp in front of it. A state reaches the
// view only if the view exists, the sender is a known player, the view's group is enabled for that
// player, and the sender has the right to speak for the view.
void NetworkManager::StateUpdateReceived(const plat::SystemAddress& sender)
{
    uint8_t number;
    double time = -1.0;
    m_Stream.ReadU8(number);
    // The time stays -1 when no stamp was sent. With one, the milliseconds become seconds and the
    // real message number is read after it; ReceiveState gets that number and so can tell an
    // initial state from an ordinary update.
    if (number == plat::kNetTimestamp)
    {
        uint64_t stamp;
        if (!m_Stream.ReadU64(stamp) || !m_Stream.ReadU8(number))
            return;
        time = static_cast<double>(stamp) / 1000.0;
    }
    NetworkViewID id;
    if (!id.Read(m_Stream))
    {
        NetError("Malformed state update from %s", sender.ToString().c_str());
        return;
    }
    NetworkPlayerRecord* player = FindPlayerByAddress(sender);
    NetworkView* view = FindNetworkView(id);
    if (view == nullptr)
    {
        NetError("Received state update for view id' %s' but the NetworkView doesn't exist", id.ToString().c_str());
        return;
    }
    const int group = view->GetGroup();
    if (player == nullptr || !TestGroupBit(player->receivingGroups, group))
    {
        NetLog(1, "Received state update for view '%s' and ignored it because the channel %d is disabled.\n",
            id.ToString().c_str(), group);
        return;
    }
    if (IsClient())
    {
        // The address tests guard the comparison: a view without a proper owner address must not
        // be mistaken for one of this player's own.
        if (view->GetOwnerAddress().binaryAddress != 0 && !view->GetOwnerAddress().IsUnassigned() &&
            view->GetOwnerAddress() == GetInternalAddress())
        {
            ErrorString("State update for an object this players owns has been received. Packet was ignored.");
            return;
        }
        const plat::SystemAddress expected = m_UseProxy ? m_ProxyAddress : m_ServerAddress;
        if (sender != expected)
        {
            NetError("State update was received from someone else than the server. Packet was ignored. Sender was %s",
                sender.ToString().c_str());
            return;
        }
    }
    else if (IsServer() && m_Allocator.FindOwner(id) != player->playerIndex)
    {
        // Only the owner of a view speaks for it; anyone else's state for it
        // is dropped.
        NetLog(1, "State update for view '%s' from player %d, who does not own it, was ignored",
            id.ToString().c_str(), player->playerIndex);
        return;
    }
    view->ReceiveState(m_Stream, time, sender, number);
}

// Unpacks what the proxy passes on from a client and handles it as if the client had sent it
// directly. The wrapper is one byte of message number and the client's address, so the inner
// message begins at byte 7.
void NetworkManager::RelayedMessageReceived()
{
    const plat::NetPacket& packet = *m_Packet;
    m_Stream.SetData(packet.data.data(), packet.Length());
    m_Stream.IgnoreBits(8);
    plat::SystemAddress client;
    if (!plat::ReadRelayAddress(m_Stream, client) || packet.Length() < 8)
    {
        NetError("Malformed relayed message from %s", packet.systemAddress.ToString().c_str());
        return;
    }
    m_ProxyAddress = packet.systemAddress;
    int inner = packet.data[7];
    // Inside the wrapper a timestamped message has its real number nine bytes further on, at 7 + 9
    // = 16, which takes at least 17 bytes.
    if (inner == plat::kNetTimestamp)
    {
        if (packet.Length() < 17)
        {
            NetError("Malformed relayed message from %s", packet.systemAddress.ToString().c_str());
            return;
        }
        inner = packet.data[16];
    }
    switch (inner)
    {
        case plat::kNetRemoteProcedureCall:
        {
            // Skipping the 7 bytes leaves an ordinary call packet. Passing the client's address as
            // the sender lets the call handlers find the right player and not the proxy.
            const std::string error = m_Peer->HandleRPCPacket(packet.data.data() + 7, packet.Length() - 7, client);
            if (!error.empty())
                NetError("Error receiving proxy RPC: %s", StripControlCharacters(error).c_str());
            return;
        }
        case plat::kNetDisconnectionNotification:
            NetLog(1, "A proxied client has disconnected from this server. Player ID %d, IP %s",
                FindPlayerIndex(client), client.ToString().c_str());
            PlayerDisconnected(client);
            return;
        case plat::kNetStateUpdate:
        case plat::kNetInitialState:
        {
            NetLog(2, "State update from client %s, through proxy", client.ToString().c_str());
            plat::NetBitStream inner_stream(packet.data.data() + 7, packet.Length() - 7);
            // StateUpdateReceived reads from m_Stream, so the inner message replaces the wrapped
            // one there, starting at its own message number.
            m_Stream = inner_stream;
            StateUpdateReceived(client);
            return;
        }
        case plat::kNetClientInit:
        {
            // Two version numbers follow the message number: the proxy's is read here, and the
            // client's own is left in the stream for ClientInitReceived.
            m_Stream.IgnoreBits(8);
            uint32_t version;
            if (!m_Stream.ReadU32(version))
            {
                NetError("Malformed relayed message from %s", packet.systemAddress.ToString().c_str());
                return;
            }
            NetLog(2, "Proxy version %d", static_cast<int>(version));
            ClientInitReceived(&client, m_Stream);
            return;
        }
        default:
            NetError("Unhandled relayed message %d from %s", inner, client.ToString().c_str());
            return;
    }
}

// Completes the start of a server behind a proxy. A nonzero port is where the proxy listens for
// this server, and GetPort reports it. With port 0 there is no relay, but the server runs on, and
// scripts are told so by the value kNetworkNoPlayer.
void NetworkManager::ProxyInitAnswered()
{
    const plat::NetPacket& packet = *m_Packet;
    m_Stream.SetData(packet.data.data(), packet.Length());
    m_Stream.IgnoreBits(8);
    uint32_t version;
    uint16_t port;
    if (!m_Stream.ReadU32(version) || !m_Stream.ReadU16(port))
    {
        NetError("Malformed proxy answer from %s", packet.systemAddress.ToString().c_str());
        return;
    }
    NetLog(2, "Proxy version %d", static_cast<int>(version));
    if (port != 0)
    {
        m_RelayPort = port;
        NetLog(2, "Successfully initialized relay service from proxy server. Using port %u.", port);
        Notify(kOnServerInitialized, kNetworkProxiedServer);
    }
    else
    {
        NetLog(2, "Failed to initialize relay service from proxy server. No available ports reported.");
        Notify(kOnServerInitialized, kNetworkNoPlayer);
    }
}

// View-ID batches.

void NetworkManager::RequestViewIDBatch(plat::NetRPCCall& call)
{
    NetworkPlayerRecord* player = FindPlayerByAddress(call.sender);
    if (!IsServer() || player == nullptr)
    {
        ErrorString("Failed to send RPC batch to because he is not in the player list!");
        return;
    }
    // A client asks for what it lacks, a batch or two at a time; a flood of
    // requests within one frame, or batches past what the view-ID code
    // carries, are refused.
    int& served = m_BatchRequestsThisFrame[player->playerIndex];
    // Looking the player up in the map creates a count of 0 for the first request of a frame. The
    // eighth request is still served and the ninth refused until NetworkUpdate clears the counts.
    if (served >= kMaxOutstandingBatchRequests)
    {
        NetError("Refused a view ID batch for player %d: too many requests at once", player->playerIndex);
        return;
    }
    // The same bound as the loop in AllocateViewID, so batches for clients and for the server stop
    // at the same point.
    if (m_Allocator.GetBatchCount() > m_Allocator.GetMaximumBatch())
    {
        NetError("Refused a view ID batch for player %d: no encodable view IDs are left", player->playerIndex);
        return;
    }
    ++served;
    const int batch = m_Allocator.AddBatch(player->playerIndex);
    plat::NetBitStream parameters;
    parameters.WriteU32(static_cast<uint32_t>(batch));
    if (m_Peer->RPC("__RPCReceiveViewIDBatch", parameters, plat::kNetReliableOrdered, 0, call.sender, false, nullptr))
        NetLog(2, "Sent batch %d of size %d to %d\n", batch, m_Allocator.GetBatchSize(), player->playerIndex);
    else
        ErrorString("Failed to send RPC batch to client!");
}

// The answer to a request made in AllocateViewID. The input size is rounded up to whole bytes, so
// 33 bits give 5 bytes. A batch is taken only from the server and only up to the allocator's
// maximum.
void NetworkManager::ReceiveViewIDBatch(plat::NetRPCCall& call)
{
    plat::NetBitStream in(call.input, (call.numberOfBits + 7) / 8);
    uint32_t batch;
    if (!in.ReadU32(batch) || call.sender != m_ServerAddress ||
        batch > static_cast<uint32_t>(m_Allocator.GetMaximumBatch()))
    {
        ErrorString("Failed receiving RPC batch index");
        return;
    }
    m_Allocator.AddClientBatch(static_cast<int>(batch));
    // One request fewer is on its way. The count is held at 0, so a batch that was not asked for
    // cannot push it below.
    m_Allocator.SetOutstandingRequests(std::max(0, m_Allocator.GetOutstandingRequests() - 1));
}

// Remote procedure calls.

plat::NetBitStream CopyBitsToStream(const uint8_t* data, size_t bits)
{
    // Copies exactly the given number of bits, in pieces of up to 32: 70 bits go as 32, 32 and 6.
    // Copying whole bytes would lengthen a call whose size is not a multiple of 8. The data must
    // hold the bit count rounded up to bytes.
    plat::NetBitStream source(data, (bits + 7) / 8);
    plat::NetBitStream copy;
    uint64_t value;
    size_t left = bits;
    while (left > 0)
    {
        const int take = left >= 32 ? 32 : static_cast<int>(left);
        source.ReadBits(value, take);
        copy.WriteBits(value, take);
        left -= static_cast<size_t>(take);
    }
    return copy;
}

bool NetworkManager::SendRPCPacket(const std::string& name, const plat::NetBitStream& parameters,
                                   const uint64_t* timestamp, const plat::SystemAddress& target, uint8_t proxyWrapper)
{
    // A wrapper of 0 sends straight to the target. Otherwise the complete call packet is placed
    // behind the wrapper number and the target's address and sent to the proxy. This is the layout
    // that RelayedMessageReceived takes apart.
    if (proxyWrapper == 0)
        return m_Peer->RPC(name, parameters, plat::kNetReliableOrdered, 0, target, false, timestamp);
    plat::NetBitStream wrapped;
    wrapped.WriteU8(proxyWrapper);
    plat::WriteRelayAddress(wrapped, target);
    plat::NetBitStream call;
    plat::NetPeer::WriteRPCPacket(name, parameters, timestamp, call);
    wrapped.WriteBytes(call.GetData(), call.GetNumberOfBytesUsed());
    return m_Peer->Send(wrapped, plat::kNetReliableOrdered, 0, m_ProxyAddress, false);
}

// Returns 1 when the call was sent and 0 when a client could not send it; without a session it
// returns the peer type. On a server, failures towards single players are logged by BroadcastRPC
// and the result is still 1. Running the call on this machine is not done here.
int NetworkManager::SendRPC(const std::string& name, int mode, const plat::NetBitStream& parameters,
                            const NetworkViewID& viewID, int group)
{
    const uint64_t now = m_Peer->GetTime();
    const std::string shown = StripControlCharacters(name);
    if (IsServer())
    {
        BroadcastRPC(name, parameters, plat::SystemAddress::Unassigned(), &now, group);
        NetLog(1, "Sent RPC call '%s' to all connected clients\n", shown.c_str());
        // Stored under the server's own index, so RemoveRPCs can find it by player. On a client
        // nothing is stored, because the server keeps the buffer.
        if ((mode & kRPCModeBuffered) != 0)
            AddRPCToBuffer(name, m_PlayerID, viewID, group, parameters);
        return 1;
    }
    if (!IsClient())
        return m_PeerType;
    if (m_UseProxy && IsSendingGroupEnabled(m_ServerAddress, group))
    {
        // Index 0 is the server. Its record has the address that the init message came from.
        const plat::SystemAddress server = GetPlayerAddress(0);
        NetLog(2, "Performing proxied RPC '%s' to server %s", shown.c_str(), server.ToString().c_str());
        if (!SendRPCPacket(name, parameters, &now, server, plat::kNetProxyClientMessage))
        {
            NetError("Couldn't send proxied RPC function '%s' to proxy server\n", shown.c_str());
            return 0;
        }
        return 1;
    }
    if (!SendRPCPacket(name, parameters, &now, m_ServerAddress, 0))
    {
        NetError("Couldn't send RPC function '%s' to server\n", shown.c_str());
        return 0;
    }
    return 1;
}

// Sends to the players except the excluded one; passing the unassigned address excludes nobody.
// Players who are leaving or have the group switched off are skipped, and a failed send does not
// stop the rest.
void NetworkManager::BroadcastRPC(const std::string& name, const plat::NetBitStream& parameters,
                                  const plat::SystemAddress& excluded, const uint64_t* timestamp, int group)
{
    const std::string shown = StripControlCharacters(name);
    for (const NetworkPlayerRecord& player : m_Players)
    {
        if (player.address == excluded || player.disconnecting || !TestGroupBit(player.sendingGroups, group))
            continue;
        if (player.relayed)
        {
            if (!SendRPCPacket(name, parameters, timestamp, player.address, plat::kNetProxyServerMessage))
                NetError("Couldn't send RPC function '%s' through proxy\n", shown.c_str());
        }
        else if (!SendRPCPacket(name, parameters, timestamp, player.address, 0))
            NetError("Couldn't send RPC function '%s'\n", shown.c_str());
    }
}

// Does nothing, without a message, when the group is off for the player or the player is leaving.
// A server decides by the player's record whether to go through the proxy; a client decides by its
// own proxy setting, as its record of the server is not marked as relayed.
void NetworkManager::SendRPCToPlayer(const std::string& name, const NetworkPlayerRecord& player,
                                     const plat::NetBitStream& parameters, int group)
{
    if (!TestGroupBit(player.sendingGroups, group) || player.disconnecting)
        return;
    const uint64_t now = m_Peer->GetTime();
    const std::string shown = StripControlCharacters(name);
    uint8_t wrapper = 0;
    if (IsServer() && player.relayed)
    {
        wrapper = plat::kNetProxyServerMessage;
        NetLog(2, "Server sending specific target RPC '%s' to %s", shown.c_str(), player.address.ToString().c_str());
    }
    else if (IsClient() && m_UseProxy)
    {
        wrapper = plat::kNetProxyClientMessage;
        NetLog(2, "Client sending specific target RPC '%s' to %s", shown.c_str(), player.address.ToString().c_str());
    }
    if (!SendRPCPacket(name, parameters, &now, player.address, wrapper))
        NetError("Couldn't send RPC function '%s'\n", shown.c_str());
}

// The server's part for a call that came from a client. Others and All are treated alike, because
// the sender is left out in both cases. A buffered call is stored under the sender's index, so it
// can be removed with that player's calls. The timestamp passes through unchanged.
void NetworkManager::RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group,
                              const uint64_t* timestamp, const plat::SystemAddress& sender,
                              const plat::NetBitStream& parameters)
{
    NetLog(2, "Relay RPC - name: %s - mode %d - sender %s", StripControlCharacters(name).c_str(), mode & 3,
        sender.ToString().c_str());
    if (!IsServer())
        return;
    if ((mode & 3) == kRPCModeOthers || (mode & 3) == kRPCModeAll)
        BroadcastRPC(name, parameters, sender, timestamp, group);
    if ((mode & kRPCModeBuffered) != 0)
        AddRPCToBuffer(name, FindPlayerIndex(sender), viewID, group, parameters);
}

// Stamps the call with the server's present time and does not look at the group masks. A player
// who is not connected gives an error and nothing is sent.
void NetworkManager::RelayRPCToPlayer(const std::string& name, const plat::NetBitStream& parameters, int playerIndex)
{
    const std::string shown = StripControlCharacters(name);
    const NetworkPlayerRecord* player = FindPlayerByIndex(playerIndex);
    if (player == nullptr)
    {
        NetError("Couldn't relay RPC call '%s' because the player %d is not connected", shown.c_str(), playerIndex);
        return;
    }
    const uint64_t now = m_Peer->GetTime();
    uint8_t wrapper = 0;
    if (player->relayed)
    {
        wrapper = plat::kNetProxyServerMessage;
        NetLog(2, "Server sending proxied relay specific target RPC '%s' to %s", shown.c_str(),
            player->address.ToString().c_str());
    }
    if (!SendRPCPacket(name, parameters, &now, player->address, wrapper))
        NetError("Couldn't relay RPC call '%s'", shown.c_str());
}

void NetworkManager::AddRPCToBuffer(const std::string& name, int playerIndex, const NetworkViewID& viewID, int group,
                                    const plat::NetBitStream& parameters)
{
    // Each player's calls are capped, so one client cannot make the server
    // keep (and replay to every newcomer) without end.
    size_t& bytes = m_RPCBufferBytes[playerIndex];
    // The charge is the parameter bytes plus the length of the name: 40 bytes of parameters and a
    // name of 12 count as 52. RemoveRPCs subtracts the same sum, so the two must be changed
    // together.
    const size_t size = parameters.GetNumberOfBytesUsed() + name.size();
    if (bytes + size > kMaxBufferedRPCBytesPerPlayer)
    {
        NetError("RPC '%s' of player %d was not buffered: the player's buffered calls exceed %zu bytes",
            StripControlCharacters(name).c_str(), playerIndex, kMaxBufferedRPCBytesPerPlayer);
        return;
    }
    bytes += size;
    BufferedRPC record;
    record.name = name;
    record.viewID = viewID;
    record.playerIndex = playerIndex;
    record.group = group;
    record.parameters = parameters.CopyBytes();
    // The bytes are rounded up to whole ones, so the exact bit count is kept beside them for the
    // replay.
    record.bits = parameters.GetNumberOfBitsUsed();
    m_RPCBuffer.push_back(std::move(record));
    NetLog(1, "Added RPC '%s' to buffer.", StripControlCharacters(name).c_str());
}

// Replays in the order of buffering, which lets an object's creation arrive before later calls to
// its views. The calls carry the time of the replay and not the time they were first made. Groups
// are not tested here.
void NetworkManager::SendBufferedRPCs(const NetworkPlayerRecord& player)
{
    const uint64_t now = m_Peer->GetTime();
    for (const BufferedRPC& record : m_RPCBuffer)
    {
        const plat::NetBitStream parameters = CopyBitsToStream(record.parameters.data(), record.bits);
        if (player.relayed)
        {
            if (!SendRPCPacket(record.name, parameters, &now, player.address, plat::kNetProxyServerMessage))
                ErrorString("Couldn't send buffered RPCs to proxied client");
        }
        else if (!SendRPCPacket(record.name, parameters, &now, player.address, 0))
            ErrorString("Couldn't send buffered RPCs to client");
    }
}

// A client only passes the command to the server, which owns the buffer. Otherwise a call goes
// when all three conditions hold; an unassigned view ID or a player of -1 matches everything. For
// example, player 2, no view and mask 2 removes player 2's calls in group 1.
void NetworkManager::RemoveRPCs(int playerIndex, const NetworkViewID& viewID, uint32_t groupMask)
{
    if (IsClient())
    {
        plat::NetBitStream stream;
        stream.WriteU8(plat::kNetRemoveRPCs);
        stream.WriteI32(playerIndex);
        if (!viewID.Write(stream))
        {
            NetError("Failed to send remove RPCs command to network");
            return;
        }
        stream.WriteU32(groupMask);
        if (SendEngineMessage(stream, m_ServerAddress))
            NetLog(1, "Sent remove RPCs player command to server");
        else
            NetError("Failed to send remove RPCs command to network");
        return;
    }
    int removed = 0;
    for (auto it = m_RPCBuffer.begin(); it != m_RPCBuffer.end();)
    {
        // The range test keeps the shift defined. A call stored with a group outside 0 to 31
        // matches no mask.
        const bool groupMatches = it->group >= 0 && it->group < 32 && (groupMask & (1u << it->group)) != 0;
        const bool viewMatches = viewID == NetworkViewID::Unassigned() || viewID == it->viewID;
        const bool playerMatches = playerIndex == -1 || playerIndex == it->playerIndex;
        if (!groupMatches || !viewMatches || !playerMatches)
        {
            ++it;
            continue;
        }
        NetLog(1, "RPC %s with %s, player ID %d and group %d, removed from RPC buffer.",
            StripControlCharacters(it->name).c_str(), it->viewID.ToString().c_str(), it->playerIndex, it->group);
        size_t& bytes = m_RPCBufferBytes[it->playerIndex];
        // Gives the room back to the player's allowance. The minimum keeps the unsigned count from
        // wrapping round to a huge value, which would block that player's calls for good.
        bytes -= std::min(bytes, it->parameters.size() + it->name.size());
        it = m_RPCBuffer.erase(it);
        ++removed;
    }
    NetLog(1, "%d RPC function were removed with RemoveRPC", removed);
}

void NetworkManager::RemoveRPCsReceived()
{
    // Any connected client may remove buffered calls, as the protocol has
    // always allowed; only players are heard.
    const plat::NetPacket& packet = *m_Packet;
    if (!IsServer() || FindPlayerByAddress(packet.systemAddress) == nullptr)
    {
        NetError("Unhandled message %d from %s", plat::kNetRemoveRPCs, packet.systemAddress.ToString().c_str());
        return;
    }
    m_Stream.SetData(packet.data.data(), packet.Length());
    m_Stream.IgnoreBits(8);
    int32_t playerIndex;
    NetworkViewID viewID;
    uint32_t mask;
    if (!m_Stream.ReadI32(playerIndex) || !viewID.Read(m_Stream) || !m_Stream.ReadU32(mask))
    {
        NetError("Malformed remove RPCs command from %s", packet.systemAddress.ToString().c_str());
        return;
    }
    // The stream has been read to the end by now, and the command is run with the server's own
    // rules of matching.
    RemoveRPCs(playerIndex, viewID, mask);
}

// View IDs and network destruction.

NetworkViewID NetworkManager::AllocateViewID()
{
    // Tops up the stock before taking an ID. The server adds batches on the spot. A client can
    // only ask, and the answers come in later packets, so this call must be met from IDs already
    // held; when they have run out, the result is the unassigned ID.
    const int missing = m_Allocator.BatchesToRequest();
    if (IsClient())
    {
        // Counted before sending, and taken off again one by one as ReceiveViewIDBatch gets the
        // batches.
        m_Allocator.SetOutstandingRequests(m_Allocator.GetOutstandingRequests() + missing);
        const plat::NetBitStream none;
        for (int i = 0; i < missing; ++i)
        {
            if (!m_Peer->RPC("__RPCRequestViewIDBatch", none, plat::kNetReliableOrdered, 0, m_ServerAddress, false,
                    nullptr))
                ErrorString("Failed to request view id batch");
        }
    }
    else if (IsServer())
    {
        for (int i = 0; i < missing && m_Allocator.GetBatchCount() <= m_Allocator.GetMaximumBatch(); ++i)
            m_Allocator.AddServerBatchRange(m_Allocator.AddBatch(m_PlayerID));
    }
    const NetworkViewID id = m_Allocator.AllocateViewID();
    if (id == NetworkViewID::Unassigned())
        ErrorString("Failed to allocate view id because no NetworkView's were available to allocate from. You should increase the minimum client NetworkViewID count.");
    NetLog(1, "Allocating view ID %s.\n", id.ToString().c_str());
    return id;
}

bool NetworkManager::WasViewIdAllocatedByMe(const NetworkViewID& id) const
{
    return m_Allocator.FindOwner(id) == m_PlayerID;
}

int NetworkManager::GetViewIDOwner(const NetworkViewID& id) const
{
    return m_Allocator.FindOwner(id);
}

// Destroys the object here and then tells the others: a client informs the server, which passes it
// on, and a server informs its players. The ID is read again after the object is gone, so the
// caller must not pass a reference into the view itself.
void NetworkManager::DestroyByViewID(const NetworkViewID& id)
{
    NetLog(1, "Destroying object with view ID '%s'", id.ToString().c_str());
    NetworkView* view = FindNetworkView(id);
    if (view == nullptr)
    {
        ErrorString("Couldn't destroy object because the associate network view was not found");
        return;
    }
    // Taken now because the view is destroyed together with its object, and the group is still
    // needed for sending.
    const int group = view->GetGroup();
    if (view->IsAttached())
        DestroyObjectChecked(&view->GetGameObject());
    plat::NetBitStream stream;
    if (!id.Write(stream))
        return;
    if (IsClient())
    {
        if (const NetworkPlayerRecord* server = FindPlayerByIndex(0))
            SendRPCToPlayer("__RPCNetworkDestroy", *server, stream, group);
    }
    else if (IsServer())
        BroadcastRPC("__RPCNetworkDestroy", stream, plat::SystemAddress::Unassigned(), nullptr, group);
}

// Destroys the local object and, on a server, passes the command to the players other than the
// sender. A server passes it on even when it has no such view itself, then with group 0, since the
// others may still have the object.
void NetworkManager::ReceiveNetworkDestroy(plat::NetRPCCall& call)
{
    plat::NetBitStream in(call.input, (call.numberOfBits + 7) / 8);
    NetworkViewID id;
    if (!id.Read(in))
    {
        NetError("Malformed network destruction from %s", call.sender.ToString().c_str());
        return;
    }
    NetLog(2, "Network destroying view ID '%s'", id.ToString().c_str());
    int group = 0;
    if (NetworkView* view = FindNetworkView(id))
    {
        group = view->GetGroup();
        if (view->IsAttached())
            DestroyObjectChecked(&view->GetGameObject());
    }
    else
        NetError("Couldn't perform remote Network.Destroy because the network view '%s' could not be located.",
            id.ToString().c_str());
    if (IsServer())
        BroadcastRPC("__RPCNetworkDestroy", CopyBitsToStream(call.input, call.numberOfBits), call.sender, nullptr, group);
}

void NetworkManager::DestroyPlayerObjects(int playerIndex)
{
    if (IsClient() && playerIndex != m_PlayerID)
    {
        NetError("A client can only destroy his own player objects, %d is a remote player", playerIndex);
        return;
    }
    NetLog(1, "Destroying objects belonging to player %d", playerIndex);
    // Destroying a view unlinks it: collect the IDs first.
    std::vector<NetworkViewID> owned;
    for (IntrusiveList<NetworkView>* list : { &m_SyncViews, &m_NonSyncViews })
    {
        for (auto* node = list->First(); node != list->End(); node = node->Next())
        {
            if (m_Allocator.FindOwner(node->GetOwner()->GetViewID()) == playerIndex)
                owned.push_back(node->GetOwner()->GetViewID());
        }
    }
    // IDs are kept and not pointers, because destroying one object can take other collected views
    // with it. Such an ID is then no longer found, and DestroyByViewID merely logs it.
    for (const NetworkViewID& id : owned)
        DestroyByViewID(id);
    if (owned.empty())
        LogString(("No objects for the given player ID were deleted " + std::to_string(playerIndex)).c_str());
}

// Network instantiation.

namespace
{
// Depth first, each game object's components before its children: counts
// the views, or gives each the next ID (count -1 when the IDs run out).
void CountOrAssignViewIDs(Transform& transform, const std::vector<NetworkViewID>* ids, size_t& next, int& count)
{
    // Sender and receiver must walk in the same order, as the IDs are matched to views by position
    // alone. When assigning, count is what is left: 2 IDs for 3 views end at -1, 5 IDs for 3 views
    // end at 2, and an exact match ends at 0.
    GameObject& object = transform.GetGameObject();
    for (int i = 0; i < object.GetComponentCount(); ++i)
    {
        if (object.GetComponentClassIDAtIndex(i) != NetworkView::kClassID)
            continue;
        if (ids == nullptr)
        {
            ++count;
            continue;
        }
        if (count <= 0)
        {
            count = -1;
            return;
        }
        static_cast<NetworkView&>(object.GetComponentAtIndex(i)).SetViewID((*ids)[next++]);
        --count;
    }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
    {
        if (Transform* child = transform.GetChild(i))
        {
            CountOrAssignViewIDs(*child, ids, next, count);
            if (count < 0)
                return;
        }
    }
}

// A peer's count of view IDs is outside input: each ID is at least 16 bits.
constexpr int32_t kMaxInstantiateViewIDs = 4096;
}

void NetworkManager::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Takes the loaded value over into the rate that NetworkUpdate divides by.
    m_SendRate = m_Sendrate;
    // Built afresh on each load, as the reverse of the loaded table: Instantiate has a prefab and
    // needs its GUID. If a prefab is listed under two GUIDs, emplace keeps the first.
    m_PrefabToAsset.clear();
    for (const auto& [guid, prefab] : m_AssetToPrefab)
        m_PrefabToAsset.emplace(prefab.GetInstanceID(), guid);
}

// Describes the new object in a stream, sends that to the others and then creates the local copy
// from the same stream, so both sides go through one reader. Returns null when there is no
// session, the argument is not a prefab known to the table, or an ID cannot be written.
Object* NetworkManager::Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group)
{
    if (m_PeerType == kNetworkDisconnected)
    {
        ErrorString("Failed Network.Instantiate because we are not connected.");
        return nullptr;
    }
    GameObject* object = nullptr;
    // The value 255 stands for the game object itself. If a component was passed, its index is
    // sent instead, so that the receiving side instantiates the matching component.
    int componentIndex = 255;
    if (prefab.IsDerivedFrom<GameObject>())
        object = static_cast<GameObject*>(&prefab);
    else if (prefab.IsDerivedFrom<Component>() && static_cast<Component&>(prefab).IsAttached())
    {
        object = &static_cast<Component&>(prefab).GetGameObject();
        for (int i = 0; i < object->GetComponentCount(); ++i)
        {
            if (&object->GetComponentAtIndex(i) == &prefab)
                componentIndex = i;
        }
    }
    if (object == nullptr)
    {
        NetError("The prefab '%s' reference must be a component or game object.", prefab.GetName());
        return nullptr;
    }
    const auto found = m_PrefabToAsset.find(object->GetInstanceID());
    if (found == m_PrefabToAsset.end())
    {
        NetError("The object %s must be a prefab in the project view.", object->GetName());
        return nullptr;
    }
    Transform* root = object->QueryComponent<Transform>();
    int count = 0;
    size_t next = 0;
    if (root != nullptr)
        CountOrAssignViewIDs(*root, nullptr, next, count);
    // One ID for each view found in the prefab. They are allocated by the creating player, so the
    // views belong to that player on every machine.
    std::vector<NetworkViewID> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(AllocateViewID());

    // The order written here is the order InstantiateFromStream reads: group, GUID words,
    // component index, position, rotation, number of IDs, IDs. ReceiveNetworkInstantiate also
    // counts on the group being first.
    plat::NetBitStream stream;
    stream.WriteI32(group);
    for (uint32_t word : found->second.data)
        stream.WriteI32(static_cast<int32_t>(word));
    stream.WriteU8(static_cast<uint8_t>(componentIndex));
    for (float value : { position.x, position.y, position.z })
        stream.WriteFloat(value);
    for (float value : { rotation.x, rotation.y, rotation.z, rotation.w })
        stream.WriteFloat(value);
    stream.WriteI32(static_cast<int32_t>(ids.size()));
    for (const NetworkViewID& id : ids)
    {
        if (!id.Write(stream))
        {
            NetError("Network.Instantiate failed because view ID %s cannot be sent", id.ToString().c_str());
            return nullptr;
        }
    }
    // Sent before the local copy is made, so calls that its scripts send while starting up arrive
    // after the creation. It is buffered for later players under the first view's ID, by which
    // RemoveRPCs can find it.
    SendRPC("__RPCNetworkInstantiate", kRPCModeAll | kRPCModeBuffered, stream, ids.empty() ? NetworkViewID() : ids.front(),
        group);
    // Writing left the stream at its end; the local copy is read from the beginning.
    stream.SetReadOffset(0);
    return InstantiateFromStream(stream, GetInternalAddress(), GetTime());
}

Object* NetworkManager::InstantiateFromStream(plat::NetBitStream& stream, const plat::SystemAddress& sender,
                                              double timestamp)
{
    // Once a read fails, ok stays false and the later reads are skipped, so one test at the end
    // covers them. Nothing has been created by then.
    int32_t group = 0, count = 0;
    AssetGUID guid;
    uint8_t componentIndex = 0;
    float values[7] = {};
    bool ok = stream.ReadI32(group);
    for (uint32_t& word : guid.data)
    {
        int32_t value = 0;
        ok = ok && stream.ReadI32(value);
        word = static_cast<uint32_t>(value);
    }
    ok = ok && stream.ReadU8(componentIndex);
    for (float& value : values)
        ok = ok && stream.ReadFloat(value);
    // The count is limited to 4096 and must also fit the data that is left: 10 IDs need at least
    // 160 unread bits. A large number in a short message is thus refused before the list grows.
    ok = ok && stream.ReadI32(count) && count >= 0 && count <= kMaxInstantiateViewIDs &&
        static_cast<size_t>(count) * 16 <= stream.GetNumberOfUnreadBits();
    std::vector<NetworkViewID> ids;
    for (int32_t i = 0; ok && i < count; ++i)
    {
        NetworkViewID id;
        ok = id.Read(stream);
        ids.push_back(id);
    }
    if (!ok)
    {
        NetError("Malformed Network.Instantiate from %s", sender.ToString().c_str());
        return nullptr;
    }
    const auto found = m_AssetToPrefab.find(guid);
    if (found == m_AssetToPrefab.end())
    {
        ErrorString("Network.Instantiate on the receiving client failed because the asset couldn't be found in the project");
        return nullptr;
    }
    // The table can hold an entry whose prefab reference leads to nothing, so finding the GUID is
    // not enough.
    GameObject* prefab = found->second;
    if (prefab == nullptr)
    {
        ErrorString("Network.Instantiate sent component but found asset is not a prefab.");
        return nullptr;
    }
    Object* source = prefab;
    if (componentIndex != 255)
    {
        // The index came over the network, and the prefab here may have fewer components than the
        // sender's.
        if (componentIndex >= prefab->GetComponentCount())
        {
            ErrorString("Network.Instantiate component index is out of bounds.");
            return nullptr;
        }
        source = &prefab->GetComponentAtIndex(componentIndex);
    }
    if (g_Instantiate == nullptr)
    {
        ErrorString("Network.Instantiate is not available before the scripting layer has started.");
        return nullptr;
    }
    const Vector3f position(values[0], values[1], values[2]);
    const Quaternionf rotation(values[3], values[4], values[5], values[6]);
    Object* instance = g_Instantiate(source, position, rotation);
    if (instance == nullptr)
        return nullptr;
    // The result is of the same kind as the source, a game object or a component. The view IDs are
    // handed out from the game object in either case.
    GameObject* made = instance->IsDerivedFrom<GameObject>() ? static_cast<GameObject*>(instance)
        : instance->IsDerivedFrom<Component>() ? &static_cast<Component*>(instance)->GetGameObject() : nullptr;
    Transform* root = made != nullptr ? made->QueryComponent<Transform>() : nullptr;
    if (root != nullptr)
    {
        // The IDs are assigned before the scripts are told, so OnNetworkInstantiate finds its
        // views ready for use.
        int left = static_cast<int>(ids.size());
        size_t next = 0;
        CountOrAssignViewIDs(*root, &ids, next, left);
        // Positive when IDs were left over and -1 when they ran out. The instance is kept in both
        // cases, with as many views numbered as there were IDs.
        if (left != 0)
            ErrorString("Network.Instantiate received non-matching number of view id's as contained in prefab");
        SendOnNetworkInstantiate(*root, sender, timestamp);
    }
    return instance;
}

// Calls the scripts of an object before those of its children. The counts are read again on each
// pass and a child may be null, since the scripts being called can change the hierarchy.
void NetworkManager::SendOnNetworkInstantiate(Transform& root, const plat::SystemAddress& sender, double timestamp)
{
    GameObject& object = root.GetGameObject();
    const NetworkMessageInfoRecord info { timestamp, FindPlayerIndex(sender), NetworkViewID() };
    for (int i = 0; i < object.GetComponentCount(); ++i)
    {
        if (object.GetComponentClassIDAtIndex(i) == ClassID::MonoBehaviour)
            CallOnNetworkInstantiate(static_cast<MonoBehaviour&>(object.GetComponentAtIndex(i)), info);
    }
    for (int i = 0; i < root.GetChildrenCount(); ++i)
    {
        if (Transform* child = root.GetChild(i))
            SendOnNetworkInstantiate(*child, sender, timestamp);
    }
}

void NetworkManager::ReceiveNetworkInstantiate(plat::NetRPCCall& call)
{
    plat::NetBitStream stream = CopyBitsToStream(call.input, call.numberOfBits);
    int32_t group = 0;
    const NetworkPlayerRecord* player = FindPlayerByAddress(call.sender);
    // Looks only at the group first, to decide whether this player's creations are wanted. A
    // refusal ends here, so a server neither creates the object nor passes it on or buffers it.
    if (!stream.ReadI32(group) || player == nullptr || !TestGroupBit(player->receivingGroups, group))
    {
        NetLog(1, "Network.Instantiate was ignored since the group of the network view is disabled.");
        return;
    }
    stream.SetReadOffset(0);
    const double timestamp = call.hasTimestamp ? static_cast<double>(call.timestamp) / 1000.0 : GetTime();
    InstantiateFromStream(stream, call.sender, timestamp);
    // Rewound once more, because the relay has to carry the entire message and not what the reader
    // left over. RelayRPC does nothing on a client; on a server it sends the message on and
    // buffers it under the sender's index.
    stream.SetReadOffset(0);
    RelayRPC("__RPCNetworkInstantiate", kRPCModeAll | kRPCModeBuffered, NetworkViewID(), group,
        call.hasTimestamp ? &call.timestamp : nullptr, call.sender, stream);
}

// A scene ID is good when it is marked as a scene ID, is not 0 and is used by no other view. The
// carrier is left out of that search because it may already be in the lists with this very ID.
// Otherwise a new ID is returned, and the caller has to store it.
NetworkViewID NetworkManager::ValidateSceneViewID(const NetworkViewID& id, const NetworkView* carrier)
{
    bool taken = false;
    for (const IntrusiveList<NetworkView>* list : { &m_SyncViews, &m_NonSyncViews })
    {
        for (auto* node = list->First(); node != list->End(); node = node->Next())
        {
            if (node->GetOwner() != carrier && node->GetOwner()->GetViewID() == id)
                taken = true;
        }
    }
    if (id.IsScene() && id.m_ID != 0 && !taken)
        return id;
    LogString(("Fixing invalid scene view ID " + id.ToString()).c_str());
    return GetNewSceneViewID();
}

// One more than the largest scene ID in use: with 3 and 7 it gives 8, and with none it gives 1, so
// 0 is not handed out. Gaps are not filled. Nothing is reserved, so the ID must be set on its view
// before another is asked for.
NetworkViewID NetworkManager::GetNewSceneViewID() const
{
    uint32_t largest = 0;
    for (const IntrusiveList<NetworkView>* list : { &m_SyncViews, &m_NonSyncViews })
    {
        for (auto* node = list->First(); node != list->End(); node = node->Next())
        {
            const NetworkViewID& other = node->GetOwner()->GetViewID();
            if (other.IsScene() && other.m_ID > largest)
                largest = other.m_ID;
        }
    }
    return NetworkViewID::Scene(largest + 1, static_cast<uint32_t>(m_LevelPrefix));
}
