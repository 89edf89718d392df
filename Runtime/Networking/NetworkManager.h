// The engine's one multiplayer manager (manager-context slot 13). It owns a
// peer of the UDP kit, decides whether this process is disconnected, a
// server or a client, keeps the connected players and their scope slots, and
// sets up every kind of connection: a listening server, a direct client, a
// client racing several addresses by ping, a client reaching a server by its
// GUID through the NAT facilitator, and both sides relayed through the relay
// proxy. Its per-frame update (the packet pump) drains the peer, answers the
// engine's messages 127-136 and tells scripts what happened through the
// built-in network messages.
//
// Peers, the proxy and the facilitator are outside input: a malformed packet
// is logged and dropped, never half applied.
//
// Main thread only; the kit's service thread fills the peer's queue.
#pragma once

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/SystemAddress.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Threads/Thread.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Networking/NetworkViewIDAllocator.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class NetPeer;
class NatPunchthroughClient;
struct NetPacket;
struct NetRPCCall;
}
class NetworkView;
class ConnectionTester;
class MessageIdentifier;
class Ping;
class GameObject;
class Transform;
struct Vector3f;
struct Quaternionf;

// An asset's identity: four 32-bit words, ordered word 0 first.
struct AssetGUID
{
    static const char* GetTypeString() { return "GUID"; }
    uint32_t data[4] = { 0, 0, 0, 0 };
    bool operator<(const AssetGUID& other) const
    {
        for (int i = 0; i < 4; ++i)
        {
            if (data[i] != other.data[i])
                return data[i] < other.data[i];
        }
        return false;
    }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(data[0], "data[0]");
        transfer.Transfer(data[1], "data[1]");
        transfer.Transfer(data[2], "data[2]");
        transfer.Transfer(data[3], "data[3]");
    }
};

// Copies a prefab (a game object or a component) at a place, awake, as
// scripts' Object.Instantiate does. The scripting layer installs it at
// start-up.
using NetworkInstantiateFunction = Object* (*)(Object* prefab, const Vector3f& position, const Quaternionf& rotation);
void SetNetworkInstantiateFunction(NetworkInstantiateFunction function);

// One connected player as the engine keeps it.
struct NetworkPlayerRecord
{
    int playerIndex = -1;
    int scopeSlot = 0;
    plat::SystemAddress address;
    uint32_t receivingGroups = 0xFFFFFFFFu;
    uint32_t sendingGroups = 0xFFFFFFFFu;
    bool disconnecting = false;
    bool relayed = false;
    std::string guid;
};

// What the networking code reads as time; tests replace it so the 2 s to
// 61 s rules never have to be waited out.
struct NetworkClock
{
    // Wall-clock seconds (the ping race).
    double (*wallSeconds)() = nullptr;
    // Real time since start-up in seconds (the send rate).
    double (*realTime)() = nullptr;
};
// Null members fall back to the system clocks.
void SetNetworkClock(const NetworkClock& clock);
double GetNetworkWallSeconds();
double GetNetworkRealTime();

enum NetworkPeerType
{
    kNetworkDisconnected = 0,
    kNetworkServer = 1,
    kNetworkClient = 2,
};

enum
{
    kNetworkNoPlayer = -1,
    kNetworkProxiedServer = -2,
};

class NetworkManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(NetworkManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    NetworkManager(MemoryLabel label, ObjectCreationMode mode);
    ~NetworkManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Connection operations; results 0, -2 socket or contact failed, -3 the
    // kit refused the connect, -4 an empty address list.
    int InitializeServer(int connections, int listenPort, bool useNat);
    int Connect(const std::string& ip, int port, int listenPort, const std::string& password);
    int ConnectToIPs(const std::vector<std::string>& ips, int port, int listenPort, const std::string& password);
    int ConnectToGuid(uint64_t guid, int listenPort, const std::string& password);
    void Disconnect(int blockMs, bool resetSecurity = true);
    void CloseConnection(int playerIndex, bool notify);
    void InitializeSecurity();
    void SetIncomingPassword(const std::string& password);
    std::string GetIncomingPassword() const;
    // NAT punch-through: the kit's punch-through client is attached to the
    // peer while it is on.
    void SetUseNat(bool use);
    bool GetUseNat() const { return m_UseNat; }
    void SetMaxConnections(int connections);
    int GetMaxConnections() const { return m_MaxConnections; }

    int GetPeerType() const { return m_PeerType; }
    bool IsServer() const { return m_PeerType == kNetworkServer; }
    bool IsClient() const { return m_PeerType == kNetworkClient; }
    int GetPlayerID() const { return m_PlayerID; }
    std::vector<int> GetPlayerIndices() const;
    int GetConnectionCount() const { return static_cast<int>(m_Players.size()); }
    std::string GetIPAddress(int playerIndex) const;
    int GetPort(int playerIndex) const;
    std::string GetGUID(int playerIndex) const;
    std::string GetLocalGUID() const;
    std::string GetExternalIP() const;
    int GetExternalPort() const;
    int GetInternalPort() const;
    int GetLastPing(int playerIndex) const;
    int GetAveragePing(int playerIndex) const { return GetLastPing(playerIndex); }
    double GetTime() const;

    float GetSendRate() const { return m_SendRate; }
    void SetSendRate(float rate) { m_SendRate = rate; }
    int GetDebugLevel() const { return m_DebugLevel; }
    void SetDebugLevel(int level) { m_DebugLevel = level; }
    bool GetMessageQueueRunning() const { return m_MessageQueueRunning; }
    void SetMessageQueueRunning(bool running) { m_MessageQueueRunning = running; }
    int GetMinimumAllocatableViewIDs() const { return m_MinimumViewIDs; }
    void SetMinimumAllocatableViewIDs(int count);
    void SetLevelPrefix(int prefix) { m_LevelPrefix = prefix; }
    int GetLevelPrefix() const { return m_LevelPrefix; }

    void SetFacilitatorAddress(const std::string& ip, int port);
    std::string GetFacilitatorIP();
    int GetFacilitatorPort() const { return m_FacilitatorAddress.port; }
    void SetProxyAddress(const std::string& ip, int port);
    // The connection test (ConnectionTester.h): the cached status unless
    // forced or undetermined.
    int TestConnection(bool natTest, bool force);
    void SetConnectionTesterAddress(const std::string& ip, int port);
    std::string GetConnectionTesterIP();
    int GetConnectionTesterPort() const { return m_TesterAddress.port; }
    // A master server that redirected us: its disconnection is expected.
    void SetOldMasterServerAddress(const plat::SystemAddress& address) { m_OldMasterServerAddress = address; }
    void SetUseProxy(bool use) { m_UseProxy = use; }
    bool GetUseProxy() const { return m_UseProxy; }
    void SetProxyPassword(const std::string& password) { m_ProxyPassword = password; }
    const std::string& GetProxyPassword() const { return m_ProxyPassword; }
    std::string GetProxyIP() const { return m_ProxyAddress.ToString(false); }
    int GetProxyPort() const { return m_ProxyAddress.port; }
    const plat::SystemAddress& GetProxyAddress() const { return m_ProxyAddress; }

    // Groups 0 to 31; other values test and change nothing.
    void SetReceivingEnabled(int playerIndex, int group, bool enabled);
    void SetSendingGlobal(int group, bool enabled);
    bool GetSendingGlobal(int group) const;
    void SetSendingSpecific(int playerIndex, int group, bool enabled);
    bool IsReceivingGroupEnabled(const plat::SystemAddress& address, int group) const;
    bool IsSendingGroupEnabled(const plat::SystemAddress& address, int group) const;

    int FindPlayerIndex(const plat::SystemAddress& address) const;
    NetworkPlayerRecord* FindPlayerByAddress(const plat::SystemAddress& address);
    NetworkPlayerRecord* FindPlayerByIndex(int playerIndex);
    const std::vector<NetworkPlayerRecord>& GetPlayers() const { return m_Players; }
    plat::SystemAddress GetPlayerAddress(int playerIndex) const;
    plat::SystemAddress GetInternalAddress() const;
    plat::NetPeer& GetPeer() { return *m_Peer; }
    NetworkViewIDAllocator& GetViewIDAllocator() { return m_Allocator; }
    int GetPlayerSlotCount() const { return static_cast<int>(m_PlayerSlots.size()); }

    // Views join the lists themselves.
    void AddSyncView(IntrusiveListNode<NetworkView>& node) { node.Unlink(); m_SyncViews.PushBack(node); }
    void AddNonSyncView(IntrusiveListNode<NetworkView>& node) { node.Unlink(); m_NonSyncViews.PushBack(node); }
    void AddView(IntrusiveListNode<NetworkView>& node) { node.Unlink(); m_AllViews.PushBack(node); }
    NetworkView* FindNetworkView(const NetworkViewID& id);

    // Measures the ping on the ping thread, now or, while another runs,
    // when the pump finds the thread idle. Takes a reference.
    void PingWrapper(Ping* ping);

    // The per-frame pump; the player loop calls it after the scripts' Update.
    void NetworkUpdate() override;
    void NetworkOnApplicationQuit() override;
    // Dispatches one packet as if it had just arrived: the pump's own path,
    // and the seam tests use for what the transport never produces.
    void ProcessPacket(const plat::NetPacket& packet);

    // Remote procedure calls. Parameters are the whole RPC body (view ID,
    // mode, parameters); modes as RPCMode (bit 2 buffers on the server).
    // SendRPC returns whether the kit took the message, or the peer type
    // when this peer is neither server nor client.
    int SendRPC(const std::string& name, int mode, const plat::NetBitStream& parameters, const NetworkViewID& viewID,
                int group);
    void SendRPCToPlayer(const std::string& name, const NetworkPlayerRecord& player,
                         const plat::NetBitStream& parameters, int group);
    // To every player but excluded (unassigned: nobody), with the sending
    // bit of the group set and not disconnecting; no stamp when null.
    void BroadcastRPC(const std::string& name, const plat::NetBitStream& parameters,
                      const plat::SystemAddress& excluded, const uint64_t* timestamp, int group);
    // The server's part of an arriving call: passed on to the others for
    // modes 1 and 2, buffered when bit 2 is set.
    void RelayRPC(const std::string& name, int mode, const NetworkViewID& viewID, int group, const uint64_t* timestamp,
                  const plat::SystemAddress& sender, const plat::NetBitStream& parameters);
    void RelayRPCToPlayer(const std::string& name, const plat::NetBitStream& parameters, int playerIndex);
    void AddRPCToBuffer(const std::string& name, int playerIndex, const NetworkViewID& viewID, int group,
                        const plat::NetBitStream& parameters);
    void SendBufferedRPCs(const NetworkPlayerRecord& player);
    // Player -1 and the unassigned view ID match any; groups by mask.
    void RemoveRPCs(int playerIndex, const NetworkViewID& viewID, uint32_t groupMask);
    size_t GetBufferedRPCCount() const { return m_RPCBuffer.size(); }

    // View IDs of this peer.
    NetworkViewID AllocateViewID();
    bool WasViewIdAllocatedByMe(const NetworkViewID& id) const;
    int GetViewIDOwner(const NetworkViewID& id) const;
    void DestroyByViewID(const NetworkViewID& id);
    void DestroyPlayerObjects(int playerIndex);
    // A scene view ID stands when its number is non-zero and no other view
    // carries it; else the view gets a new one past the largest scene ID.
    NetworkViewID ValidateSceneViewID(const NetworkViewID& id, const NetworkView* carrier);
    NetworkViewID GetNewSceneViewID() const;

    // Network instantiation: a prefab of m_AssetToPrefab made on every peer
    // with the same view IDs. The local instance, or null.
    Object* Instantiate(Object& prefab, const Vector3f& position, const Quaternionf& rotation, int group);
    Object* InstantiateFromStream(plat::NetBitStream& stream, const plat::SystemAddress& sender, double timestamp);
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    // Sends an engine message (priority 1, reliable ordered, channel 0).
    bool SendEngineMessage(const plat::NetBitStream& stream, const plat::SystemAddress& target);
    // Printf-style lines: NetLog at debug level `level` or above, NetError
    // always. Wire text goes in as a "%s" argument, never as the format.
    void NetLog(int level, const char* format, ...) const __attribute__((format(printf, 3, 4)));
    void NetError(const char* format, ...) const __attribute__((format(printf, 2, 3)));

private:
    void DispatchPacket(int number);
    void ConnectionAccepted();
    void ClientInitReceived(const plat::SystemAddress* relayAddress, plat::NetBitStream& in);
    void ServerInitReceived();
    void PlayerDisconnected(const plat::SystemAddress& address);
    void ServerDisconnected(int number);
    void StateUpdateReceived(const plat::SystemAddress& sender);
    void RelayedMessageReceived();
    void ProxyInitAnswered();
    void PongReceived();
    int ConnectInternal(const std::string& ip, int port, const std::string& password);
    bool StartPeer(int slots, int listenPort);
    int AllocatePlayerSlot();
    void SendStateUpdates();
    void FailedToConnect(int value);
    void Notify(const MessageIdentifier& message, int value);
    void NotifyWithoutParameter(const MessageIdentifier& message);
    void ResolveDefaultHost(plat::SystemAddress& address, const char* host, const char* error);
    void ReceiveViewIDBatch(plat::NetRPCCall& call);
    void ReceiveNetworkDestroy(plat::NetRPCCall& call);
    void ReceiveNetworkInstantiate(plat::NetRPCCall& call);
    void SendOnNetworkInstantiate(Transform& root, const plat::SystemAddress& sender, double timestamp);
    void RemoveRPCsReceived();
    bool SendRPCPacket(const std::string& name, const plat::NetBitStream& parameters, const uint64_t* timestamp,
                       const plat::SystemAddress& target, uint8_t proxyWrapper);

    // One call kept by the server for players that join later.
    struct BufferedRPC
    {
        std::string name;
        NetworkViewID viewID;
        int playerIndex = 0;
        int group = 0;
        std::vector<uint8_t> parameters;
        size_t bits = 0;
    };
    void RequestViewIDBatch(plat::NetRPCCall& call);

    // Stored settings.
    int m_DebugLevel = 0;
    float m_Sendrate = 15.0f;
    std::map<AssetGUID, PPtr<GameObject>> m_AssetToPrefab;
    std::map<int, AssetGUID> m_PrefabToAsset; // by the prefab's instance ID

    bool m_MessageQueueRunning = true;
    float m_SendRate = 15.0f;
    double m_LastStateUpdate = -1.0;
    int m_PeerType = kNetworkDisconnected;
    int m_PlayerID = -1;
    int m_HighestPlayerID = 0;
    int m_MinimumViewIDs = 100;
    std::unique_ptr<plat::NetPeer> m_Peer;
    const plat::NetPacket* m_Packet = nullptr;
    int m_LevelPrefix = 0;
    plat::NetBitStream m_Stream;
    plat::SystemAddress m_ServerAddress;
    std::string m_ConnectPassword;
    uint64_t m_NatTargetGuid = 0;
    IntrusiveList<NetworkView> m_SyncViews;
    IntrusiveList<NetworkView> m_NonSyncViews;
    IntrusiveList<NetworkView> m_AllViews;
    std::vector<NetworkPlayerRecord> m_Players;
    NetworkViewIDAllocator m_Allocator;
    uint32_t m_SendingGroups = 0;
    bool m_UseNat = false;
    plat::SystemAddress m_FacilitatorAddress;
    bool m_PingRacePending = false;
    double m_PingRaceStart = 0;
    plat::SystemAddress m_OldMasterServerAddress;
    plat::SystemAddress m_OldFacilitatorAddress;
    std::vector<bool> m_PlayerSlots;
    int m_MaxConnections = 0;
    plat::SystemAddress m_ProxyAddress;
    bool m_UseProxy = false;
    std::string m_ProxyPassword;
    uint16_t m_RelayPort = 0;
    std::map<int, int> m_BatchRequestsThisFrame; // player index to requests served
    Thread m_PingThread;
    std::deque<Ping*> m_PendingPings;
    std::vector<BufferedRPC> m_RPCBuffer;
    std::unique_ptr<ConnectionTester> m_ConnectionTester;
    std::unique_ptr<plat::NatPunchthroughClient> m_Punchthrough;
    plat::SystemAddress m_TesterAddress;
    int m_TesterStatus = -1;
    std::map<int, size_t> m_RPCBufferBytes; // player index to bytes buffered
};

// A stream holding exactly the given bits.
plat::NetBitStream CopyBitsToStream(const uint8_t* data, size_t bits);

// The manager of slot 13; null before the managers are loaded.
NetworkManager* GetNetworkManagerPtr();
NetworkManager& GetNetworkManager();

// Wire text (addresses, GUIDs, peers' error texts) as it may go into a log:
// control characters removed.
std::string StripControlCharacters(const std::string& text);

template<class TransferFunction>
void NetworkManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_DebugLevel, "m_DebugLevel");
    transfer.Transfer(m_Sendrate, "m_Sendrate");
    transfer.Transfer(m_AssetToPrefab, "m_AssetToPrefab");
}
