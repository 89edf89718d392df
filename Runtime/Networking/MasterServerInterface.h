// The engine's side of the master server (manager-context slot 14): a game
// server registers one host row in the table of its game type and keeps it
// fresh over the network manager's own peer, so the master sees the game's
// address; clients fetch the table of a type over a peer of this interface.
// Results reach scripts as OnMasterServerEvent (0 to 4),
// OnFailedToConnectToMasterServer and OnDisconnectedFromMasterServer.
//
// The master server is outside input: its replies are read with checked
// offsets, a malformed row is logged and skipped, and its texts reach the
// log without control characters.
//
// Main thread only.
#pragma once

#include "PlatformKit/Net/NetDatabaseFormat.h"
#include "PlatformKit/Net/SystemAddress.h"
#include "Runtime/Core/Objects/GameManager.h"

#include <memory>
#include <string>
#include <vector>

namespace plat
{
class NetPeer;
struct NetPacket;
}

// One host of a host-list reply, as scripts get it.
struct HostRecord
{
    int useNat = 0;
    std::string gameType;
    std::string gameName;
    int connectedPlayers = 0;
    int playerLimit = 0;
    std::vector<std::string> ip;
    int port = 0;
    bool passwordProtected = false;
    std::string comment;
    std::string guid;
};

enum MasterServerEventValue
{
    kMasterRegistrationFailedGameType = 0,
    kMasterRegistrationFailedGameName = 1,
    kMasterRegistrationFailedNoServer = 2,
    kMasterRegistrationSucceeded = 3,
    kMasterHostListReceived = 4,
};

class MasterServerInterface : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(MasterServerInterface, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    static constexpr uint16_t kDefaultPort = 23466;

    MasterServerInterface(MemoryLabel label, ObjectCreationMode mode);
    ~MasterServerInterface() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer) { Super::Transfer(transfer); }

    void RegisterHost(const std::string& gameType, const std::string& gameName, const std::string& comment);
    void UnregisterHost();
    void QueryHostList(const std::string& gameType);
    void ClearHostList() { m_HostList.clear(); }
    const std::vector<HostRecord>& GetHostList() const { return m_HostList; }
    void SendHostUpdate();
    void CloseQueryConnection();
    // A packet from the master server, on either peer.
    void HandlePacket(const plat::NetPacket& packet);
    bool IsMasterServerAddress(const plat::SystemAddress& address) const;

    void NetworkUpdate() override;
    void NetworkOnApplicationQuit() override;

    // Settings. The address is dotted text, "localhost" or a host name.
    std::string GetIPAddress() const { return m_Address.ToString(false); }
    void SetIPAddress(const std::string& address);
    int GetPort() const { return m_Address.port; }
    void SetPort(int port) { m_Address.port = static_cast<uint16_t>(port); }
    int GetUpdateRate() const { return m_UpdateRate; }
    void SetUpdateRate(int seconds) { m_UpdateRate = seconds; }
    bool GetDedicatedServer() const { return m_DedicatedServer; }
    void SetDedicatedServer(bool dedicated) { m_DedicatedServer = dedicated; }
    int GetRowIdentifier() const { return m_RowID; }
    double GetLastUpdateTime() const { return m_LastUpdate; }

private:
    bool ResolveAddress();
    // Rebuilds the row; false when nothing changed.
    bool BuildHostRow();
    void SendRowUpdate(const uint32_t* id);
    bool ConnectManagerPeer();
    void ReadHostList(plat::NetBitStream& in);
    void Event(int value);
    void FailedToConnect(int value);
    void ResetSettings();

    std::unique_ptr<plat::NetPeer> m_QueryPeer;
    plat::SystemAddress m_Address;
    bool m_RegistrationPending = false;
    bool m_QueryPending = false;
    bool m_Registered = false;
    std::string m_GameType;
    std::string m_GameName;
    std::string m_Comment;
    std::string m_QueryType;
    std::vector<HostRecord> m_HostList;
    int m_RowID = -1;
    double m_LastUpdate = 0.0;
    double m_LastQuery = 0.0;
    int m_UpdateRate = 10;
    bool m_DedicatedServer = false;
    std::vector<plat::NetCell> m_Cells;
};

// The interface of slot 14; null before the managers are loaded.
MasterServerInterface* GetMasterServerInterfacePtr();
