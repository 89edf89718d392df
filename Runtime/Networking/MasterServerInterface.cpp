/*
 * Announces a running game to a master server and fetches the list of hosts from it. Registration
 * goes through the NetworkManager's peer, queries through m_QueryPeer, and the two have separate
 * pending flags. A request made without a connection only starts connecting; when HandlePacket
 * sees the connection accepted, it issues the request again from the stored members. Once
 * registered, NetworkUpdate resends the host row whenever the update interval has passed and the
 * row differs from m_Cells, the last one built. NetworkUpdate also receives the query peer's
 * packets, so it must be called regularly.
 */
#include "Runtime/Networking/MasterServerInterface.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/RelayAddress.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Networking/NetworkManager.h"
#include "Runtime/Networking/NetworkPing.h"

#include <netdb.h>
#include <netinet/in.h>

#include <cstring>

namespace
{
// Used by ResolveAddress when no usable address has been set.
const char* const kMasterServerHost = "localhost";
constexpr uint8_t kUpdateMode = 1;
// Least time in seconds between two registrations; RegisterHost silently ignores calls that come
// sooner.
constexpr double kRegistrationInterval = 2.0;
constexpr double kQueryPeerIdleSeconds = 20.0;

// Positions in m_Cells. They must follow the order of the push_back calls in BuildHostRow. In a
// host list the same cells come four places later: kCellPort is 6 here and column 10 in
// ReadHostList.
enum HostCell
{
    kCellNat = 0,
    kCellGameName,
    kCellConnectedPlayers,
    kCellPlayerLimit,
    kCellPasswordProtected,
    kCellIPAddress,
    kCellPort,
    kCellComment,
    kHostCellCount,
};

plat::NetCell Numeric(const char* name, double value)
{
    plat::NetCell cell;
    cell.name = name;
    cell.kind = plat::kNetCellNumeric;
    cell.number = value;
    return cell;
}

plat::NetCell Bytes(const char* name, plat::NetCellKind kind, const std::string& bytes)
{
    plat::NetCell cell;
    cell.name = name;
    cell.kind = kind;
    cell.bytes = bytes;
    return cell;
}

void Send(MessageIdentifier& message, int value)
{
    MessageData data;
    data.SetInt(value);
    SendMessageToEveryone(message, data);
}
}

NUVRA_IMPLEMENT_OBJECT_CLASS(MasterServerInterface)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MasterServerInterface)

MasterServerInterface* GetMasterServerInterfacePtr()
{
    // The class id is compared before the cast, so an empty slot or one that holds another class
    // gives null.
    Object* manager = GetGameManagerPointerByIndex(kMasterServerInterfaceSlot);
    return manager != nullptr && manager->GetClassID() == MasterServerInterface::kClassID
        ? static_cast<MasterServerInterface*>(manager)
        : nullptr;
}

MasterServerInterface::MasterServerInterface(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_QueryPeer(std::make_unique<plat::NetPeer>())
{
    ResetSettings();
    // Makes the idle time in NetworkUpdate count from creation rather than from zero.
    m_LastQuery = GetNetworkWallSeconds();
}

MasterServerInterface::~MasterServerInterface()
{
    m_QueryPeer->Shutdown(0);
}

// Leaves m_HostList and m_QueryType alone; NetworkOnApplicationQuit clears the list itself.
void MasterServerInterface::ResetSettings()
{
    m_Address = plat::SystemAddress();
    m_Address.binaryAddress = 0;
    m_Address.port = kDefaultPort;
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_RegistrationPending = false;
    m_QueryPending = false;
    // A negative row id means the master has not yet given this host an identifier.
    m_RowID = -1;
    m_Registered = false;
    m_UpdateRate = 10;
    m_DedicatedServer = false;
    m_Cells.clear();
}

// Dotted text is parsed directly; anything else goes through a name lookup that blocks the caller.
// The port is kept in either case. If the lookup fails, the binary address stays 0, which the
// other methods read as unresolved.
void MasterServerInterface::SetIPAddress(const std::string& address)
{
    const uint16_t port = m_Address.port;
    plat::SystemAddress parsed;
    if (plat::SystemAddress::FromDottedText(address, port, parsed))
    {
        m_Address = parsed;
        return;
    }
    addrinfo hints {};
    // Restricting the lookup to IPv4 is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    m_Address.binaryAddress = 0;
    if (getaddrinfo(address.c_str(), nullptr, &hints, &found) == 0 && found != nullptr)
    {
        // Takes the first result. s_addr is already in network byte order and is copied unchanged,
        // before the list that owns it is freed.
        m_Address.binaryAddress = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
        freeaddrinfo(found);
    }
    else
        ErrorString("Cannot resolve master server address, you must be connected to the internet before using it or set the address to something accessible to you.");
    m_Address.port = port;
}

// Returns at once when an address is held; otherwise it tries the default host. An address that
// could not be resolved in SetIPAddress is therefore replaced by the default here.
bool MasterServerInterface::ResolveAddress()
{
    if (m_Address.binaryAddress != 0 && !m_Address.IsUnassigned())
        return true;
    const uint16_t port = m_Address.port;
    SetIPAddress(kMasterServerHost);
    m_Address.port = port;
    return m_Address.binaryAddress != 0;
}

// An unresolved address matches nothing, not even a sender whose address is 0 as well.
bool MasterServerInterface::IsMasterServerAddress(const plat::SystemAddress& address) const
{
    return m_Address.binaryAddress != 0 && address == m_Address;
}

void MasterServerInterface::Event(int value)
{
    Send(kOnMasterServerEvent, value);
}

void MasterServerInterface::FailedToConnect(int value)
{
    Send(kOnFailedToConnectToMasterServer, value);
}

// True means the connection already stands and the caller may send now. Otherwise it starts
// connecting, sets m_RegistrationPending and returns false; the caller must give up, and
// HandlePacket registers the host once the connection is accepted.
bool MasterServerInterface::ConnectManagerPeer()
{
    NetworkManager& manager = GetNetworkManager();
    if (manager.GetPeer().IsConnected(m_Address))
        return true;
    if (!manager.GetPeer().Connect(m_Address.ToString(false), m_Address.port, std::string()))
    {
        ErrorString("Internal error while attempting to connect to master server\n");
        // Only a Connect that could not even start is reported here; a refused or failed attempt
        // arrives later as a packet.
        FailedToConnect(-5);
        return false;
    }
    manager.NetLog(1, "Attempting to connect to master server at %s:%d", m_Address.ToString(false).c_str(),
        m_Address.port);
    m_RegistrationPending = true;
    return false;
}

// May run twice for one registration: the first pass stores the names and starts connecting, the
// second, called from HandlePacket, finds the connection and sends the row. Each check that fails
// for a missing name or server raises its own event.
void MasterServerInterface::RegisterHost(const std::string& gameType, const std::string& gameName,
                                         const std::string& comment)
{
    if (m_RegistrationPending || GetNetworkWallSeconds() - m_LastUpdate < kRegistrationInterval)
        return;
    NetworkManager& manager = GetNetworkManager();
    if (gameType.empty())
    {
        ErrorString("Empty game type given during host registration, aborting");
        Event(kMasterRegistrationFailedGameType);
        return;
    }
    if (gameName.empty())
    {
        ErrorString("Empty game name given during host registration, aborting");
        Event(kMasterRegistrationFailedGameName);
        return;
    }
    // A port of 0 means no server is running, so there would be nothing for clients to join.
    if (manager.GetInternalPort() == 0)
    {
        ErrorString("It's not possible to register a host until it is running.");
        Event(kMasterRegistrationFailedNoServer);
        return;
    }
    // Stored before connecting, because the second pass takes its arguments from these members.
    m_GameType = gameType;
    m_GameName = gameName;
    m_Comment = comment;
    if (!ResolveAddress() || !ConnectManagerPeer())
        return;
    // The result is ignored on purpose of the call: a registration sends the row even if nothing
    // in it has changed.
    BuildHostRow();
    m_LastUpdate = GetNetworkWallSeconds();
    SendRowUpdate(nullptr);
    manager.NetLog(2, "Sent host registration to master server, registering a %sNAT assisted game as\n \"%s\", %d, %d, %s, \"%s\"",
        manager.GetUseNat() ? "" : "non-", StripControlCharacters(m_GameName).c_str(),
        static_cast<int>(m_Cells[kCellConnectedPlayers].number), static_cast<int>(m_Cells[kCellPlayerLimit].number),
        m_Cells[kCellPasswordProtected].number != 0 ? "password protected" : "not password protected",
        StripControlCharacters(m_Comment).c_str());
    // From here on NetworkUpdate keeps the row up to date.
    m_Registered = true;
}

// Returns true if the new row differs from m_Cells, which it then replaces, and false if there is
// nothing new to send. Clearing m_Cells beforehand therefore forces a true result.
bool MasterServerInterface::BuildHostRow()
{
    NetworkManager& manager = GetNetworkManager();
    char slots[10][16] = {};
    const int count = GetLocalIPAddresses(slots);
    if (count <= 0)
        ErrorString("Could not retrieve internal IP address. Host registration failed.");
    std::string addresses;
    for (int i = 0; i < count; ++i)
    {
        // Each address takes a slot of exactly 16 bytes, padded with zeros, so two addresses make
        // 32 bytes. ReadHostList relies on this width to split them again.
        char slot[16] = {};
        std::memcpy(slot, slots[i], strnlen(slots[i], sizeof slot));
        addresses.append(slot, sizeof slot);
    }
    // On a server that is not dedicated the host plays too, so it is added to both counts: 3
    // connections with a maximum of 7 are announced as 4 of 8.
    const int extra = m_DedicatedServer ? 0 : 1;
    std::vector<plat::NetCell> cells;
    cells.push_back(Numeric("NAT", manager.GetUseNat() ? 1 : 0));
    cells.push_back(Bytes("Game name", plat::kNetCellText, m_GameName));
    cells.push_back(Numeric("Connected players", manager.GetConnectionCount() + extra));
    cells.push_back(Numeric("Player limit", manager.GetMaxConnections() + extra));
    cells.push_back(Numeric("Password protected", manager.GetIncomingPassword().empty() ? 0 : 1));
    cells.push_back(Bytes("IP address", plat::kNetCellBinary, addresses));
    cells.push_back(Numeric("Port", manager.GetInternalPort()));
    cells.push_back(Bytes("Comment", plat::kNetCellText, m_Comment));
    // The emptiness test comes first, since indexing an empty m_Cells would be out of bounds.
    if (!m_Cells.empty() && !m_Cells[kCellGameName].bytes.empty() && cells == m_Cells)
        return false;
    m_Cells = std::move(cells);
    return true;
}

// A null id sends the row without an identifier; otherwise the id names the row to update. m_Cells
// and m_GameType must be filled in beforehand.
void MasterServerInterface::SendRowUpdate(const uint32_t* id)
{
    plat::NetBitStream stream;
    plat::NetDatabase::WriteRowUpdate(stream, m_GameType, kUpdateMode, id, m_Cells);
    GetNetworkManager().GetPeer().Send(stream, plat::kNetReliableOrdered, 0, m_Address, false);
}

void MasterServerInterface::SendHostUpdate()
{
    // The order matters: the row is built only when it can be sent. Were it built while still
    // connecting, m_Cells would already hold the new values and the later comparison would find no
    // change.
    if (!ResolveAddress() || !ConnectManagerPeer() || !BuildHostRow())
        return;
    NetworkManager& manager = GetNetworkManager();
    m_LastUpdate = GetNetworkWallSeconds();
    // Until the identifier has arrived, the update goes out without one, as in RegisterHost.
    if (m_RowID < 0)
    {
        SendRowUpdate(nullptr);
        manager.NetLog(1, "Sent new host update to master server");
    }
    else
    {
        const uint32_t id = static_cast<uint32_t>(m_RowID);
        SendRowUpdate(&id);
        manager.NetLog(1, "Sent host update to master server with identifier %d", m_RowID);
    }
    m_Registered = true;
}

// Forgets the registration locally in every case, but asks the master to remove the row only if
// the connection stands and an identifier is known.
void MasterServerInterface::UnregisterHost()
{
    NetworkManager* manager = GetNetworkManagerPtr();
    if (manager != nullptr && manager->GetPeer().IsConnected(m_Address) && m_RowID >= 0)
    {
        plat::NetBitStream stream;
        // Has to be written before the members are cleared, because the request names the table by
        // m_GameType.
        plat::NetDatabase::WriteRequestHeader(stream, plat::kNetDatabaseRowRemoval, m_GameType);
        stream.WriteU32(static_cast<uint32_t>(m_RowID));
        manager->GetPeer().Send(stream, plat::kNetReliableOrdered, 0, m_Address, false);
    }
    m_RowID = -1;
    m_GameType.clear();
    m_GameName.clear();
    m_Comment.clear();
    m_Registered = false;
    m_Cells.clear();
}

// Sends the query at once if the query peer is connected; otherwise starts the peer, connects and
// leaves m_QueryPending set, so HandlePacket can repeat the call. Hosts arrive later through
// ReadHostList.
void MasterServerInterface::QueryHostList(const std::string& gameType)
{
    // Taken even when the call returns early, so continued calls keep the query peer from being
    // closed as idle.
    m_LastQuery = GetNetworkWallSeconds();
    if (m_QueryPending)
        return;
    if (gameType.empty())
    {
        ErrorString("Empty game type given in QueryHostList(), aborting query.");
        return;
    }
    // Kept for the repeated call after connecting or a redirect, and as the game type of the hosts
    // in the reply.
    m_QueryType = gameType;
    if (!ResolveAddress())
        return;
    if (m_QueryPeer->IsActive() && m_QueryPeer->IsConnected(m_Address))
    {
        plat::NetBitStream stream;
        plat::NetDatabase::WriteRequestHeader(stream, plat::kNetDatabaseTableQuery, m_QueryType);
        m_QueryPeer->Send(stream, plat::kNetReliableOrdered, 0, m_Address, false);
        return;
    }
    // One connection is enough for this peer, as it talks to the master server alone.
    if (!m_QueryPeer->IsActive() && !m_QueryPeer->Startup(1, 0))
    {
        FailedToConnect(-2);
        return;
    }
    if (!m_QueryPeer->Connect(m_Address.ToString(false), m_Address.port, std::string()))
    {
        // A connection that already takes the single place is only logged; other failures are also
        // sent out as an event.
        if (m_QueryPeer->GetConnectionCount() >= 1)
            ErrorString("Internal error while connecting to master server. Too many connected peers.");
        else
        {
            ErrorString("Internal error while attempting to connect to master server.");
            FailedToConnect(-3);
        }
        return;
    }
    m_QueryPending = true;
}

// Clearing the flag matters as much as the shutdown: QueryHostList returns early while it is set,
// so no new query could start.
void MasterServerInterface::CloseQueryConnection()
{
    m_QueryPeer->Shutdown(200);
    m_QueryPending = false;
}

// Turns the reply into host records. A table that can't be read leaves the list empty, while a bad
// row is logged and skipped so the others still count.
void MasterServerInterface::ReadHostList(plat::NetBitStream& in)
{
    NetworkManager& manager = GetNetworkManager();
    manager.NetLog(1, "Incoming host list query response from master server.");
    m_HostList.clear();
    plat::NetTable table;
    if (!plat::NetDatabase::ReadTable(in, table))
    {
        ErrorString("Received malformed data in the host list from the master server\n");
        return;
    }
    for (const plat::NetTable::Row& row : table.rows)
    {
        // Cells 0 to 3 are the master's own; 4 to 11 the host row; 12 the GUID.
        if (row.cells.size() < 13)
        {
            ErrorString("Received malformed data in the host list from the master server\n");
            continue;
        }
        const plat::NetCell* cells = row.cells.data();
        auto text = [&](int index) { return cells[index].present ? cells[index].bytes : std::string(); };
        // Numbers arrive as doubles, and casting one that doesn't fit an int is undefined. Values
        // at or beyond the limits give 0, and so does NaN, which fails both comparisons:
        // 3000000000 becomes 0, 7.9 becomes 7.
        auto number = [&](int index) {
            const double value = cells[index].present ? cells[index].number : 0.0;
            return value > -2147483648.0 && value < 2147483648.0 ? static_cast<int>(value) : 0;
        };
        const std::string& ip = cells[9].bytes;
        // A host can't be used without a name, an address, a port and a GUID, so the row is
        // dropped if one of them is missing. Since number gives 0 for an absent or oversized
        // value, the port test covers those cases too.
        if (text(5).empty() || !cells[9].present || ip.empty() || number(10) == 0 || text(12).empty())
        {
            ErrorString("Received malformed data in the host list from the master server\n");
            continue;
        }
        HostRecord host;
        host.useNat = number(4);
        // Taken from the query rather than from the row.
        host.gameType = m_QueryType;
        host.gameName = text(5);
        host.connectedPlayers = number(6);
        host.playerLimit = number(7);
        host.passwordProtected = number(8) != 0;
        host.port = number(10);
        host.comment = text(11);
        host.guid = text(12);
        // Addresses come in 16-byte slots, so 32 bytes are two slots while 40 can't be split
        // evenly. Such a host is still listed, but without addresses.
        if (ip.size() % 16 != 0)
        {
            char message[128];
            std::snprintf(message, sizeof message, "Malformed data inside IP information packet. Size was %f",
                static_cast<double>(ip.size()));
            ErrorString(message);
        }
        else
        {
            // A slot holds at most 16 bytes; no terminating zero is relied on.
            for (size_t at = 0; at < ip.size() && ip[at] != '\0'; at += 16)
                host.ip.push_back(StripControlCharacters(std::string(ip.data() + at, strnlen(ip.data() + at, 16))));
        }
        m_HostList.push_back(std::move(host));
    }
}

// Handles one packet by its first byte, after which the stream stands at the payload.
// NetworkUpdate passes in what the query peer receives.
void MasterServerInterface::HandlePacket(const plat::NetPacket& packet)
{
    if (packet.data.empty())
        return;
    NetworkManager& manager = GetNetworkManager();
    const std::string sender = packet.systemAddress.ToString();
    plat::NetBitStream in(packet.data.data(), packet.Length());
    uint8_t number = 0;
    in.ReadU8(number);
    switch (number)
    {
        case plat::kNetConnectionRequestAccepted:
        {
            manager.NetLog(1, "Connected to master server at %s", sender.c_str());
            if (m_RegistrationPending)
            {
                // Cleared before the call below, because RegisterHost returns at once while a
                // registration is pending.
                m_RegistrationPending = false;
                // Keeps the two-second limit from swallowing this second pass when an earlier row
                // went out only a moment ago.
                m_LastUpdate = 0.0;
                // Copies, because RegisterHost takes references and assigns these same members.
                const std::string type = m_GameType, name = m_GameName, comment = m_Comment;
                RegisterHost(type, name, comment);
            }
            if (m_QueryPending)
            {
                // QueryHostList would return early if the flag were still set.
                m_QueryPending = false;
                QueryHostList(m_QueryType);
            }
            return;
        }
        case plat::kNetConnectionAttemptFailed:
            manager.NetError("Failed to connect to master server at %s", sender.c_str());
            FailedToConnect(plat::kNetConnectionAttemptFailed);
            m_RegistrationPending = false;
            m_Registered = false;
            m_QueryPending = false;
            return;
        case plat::kNetAlreadyConnected:
            ErrorString("Already connected to the master server, the server probably hasn't cleaned up because of an abrupt disconnection.");
            FailedToConnect(plat::kNetAlreadyConnected);
            m_QueryPending = false;
            return;
        case plat::kNetDisconnectionNotification:
            manager.NetLog(1, "Disconnected from master server");
            Send(kOnDisconnectedFromMasterServer, plat::kNetDisconnectionNotification);
            m_QueryPending = false;
            return;
        case plat::kNetConnectionLost:
            // A server tries to come back by itself, while a client is only told about the loss.
            if (manager.IsServer())
            {
                manager.NetLog(1, "Lost connection to master server, reconnecting and resending host info");
                m_RegistrationPending = false;
                m_Registered = false;
                // With no earlier row to compare against, the resend can't be dropped as
                // unchanged.
                m_Cells.clear();
                SendHostUpdate();
                return;
            }
            ErrorString("Connection with master server lost");
            Send(kOnDisconnectedFromMasterServer, plat::kNetConnectionLost);
            m_QueryPending = false;
            return;
        case plat::kNetConnectionBanned:
            ErrorString("Temporarily banned from the master server");
            FailedToConnect(plat::kNetConnectionBanned);
            return;
        case plat::kNetDatabaseQueryReply:
            ReadHostList(in);
            // Sent after the parsing, so receivers find m_HostList already replaced.
            Event(kMasterHostListReceived);
            return;
        case plat::kNetDatabaseUnknownTable:
            ErrorString("Unkown game type");
            return;
        case plat::kNetDatabaseIncorrectPassword:
            ErrorString("Incorrect master server password");
            return;
        case plat::kNetMasterRowIdentifier:
        {
            uint32_t id = 0;
            // A packet too short for the four-byte identifier is refused, and m_RowID keeps its
            // value.
            if (!in.ReadU32(id))
            {
                manager.NetError("Malformed message from master server %s", sender.c_str());
                return;
            }
            manager.NetLog(1, "Received identifier %u from master server", id);
            // Later host updates and the removal request name the row by this identifier.
            m_RowID = static_cast<int>(id);
            Event(kMasterRegistrationSucceeded);
            return;
        }
        case plat::kNetMasterRedirect:
        {
            plat::SystemAddress master, facilitator;
            // Both addresses are read before anything is changed, so a truncated redirect leaves
            // the current master and facilitator in place.
            if (!plat::ReadRelayAddress(in, master) || !plat::ReadRelayAddress(in, facilitator))
            {
                manager.NetError("Malformed message from master server %s", sender.c_str());
                return;
            }
            manager.SetFacilitatorAddress(facilitator.ToString(false), facilitator.port);
            // Kept because m_Address is overwritten below, while the old connection has still to
            // be closed by its address.
            const plat::SystemAddress old = m_Address;
            manager.SetOldMasterServerAddress(old);
            m_Address = master;
            m_RegistrationPending = false;
            m_Registered = false;
            if (manager.IsServer())
            {
                manager.GetPeer().CloseConnection(old, true);
                manager.NetLog(1, "Redirecting master server host updates to %s", master.ToString().c_str());
                manager.NetLog(1, "Changing facilitator location to %s", facilitator.ToString().c_str());
                // The new master has none of this host's data, so the row must go out even if it
                // equals the last one.
                m_Cells.clear();
                SendHostUpdate();
            }
            else
            {
                LogString(("Redirecting master server host list queries to " + master.ToString()).c_str());
                LogString(("Changing facilitator location to " + facilitator.ToString()).c_str());
                // The query peer is still tied to the old master; it has to be shut down before a
                // query can connect to the new address.
                CloseQueryConnection();
                if (!m_QueryType.empty())
                    QueryHostList(m_QueryType);
            }
            return;
        }
        case plat::kNetMasterMessage:
        {
            std::string text;
            if (!plat::NetDatabase::ReadText(in, text))
            {
                manager.NetError("Malformed message from master server %s", sender.c_str());
                return;
            }
            // The text comes from outside, so control characters are stripped before it reaches
            // the log.
            if (!text.empty())
                LogString(("Message from master server: " + StripControlCharacters(text)).c_str());
            return;
        }
        default:
        {
            char message[256];
            std::snprintf(message, sizeof message, "Unknown message from master server (%s) %d", sender.c_str(), number);
            ErrorString(message);
            return;
        }
    }
}

void MasterServerInterface::NetworkUpdate()
{
    if (m_QueryPeer == nullptr)
        return;
    const double now = GetNetworkWallSeconds();
    // With a rate of 10 and the last row sent at second 100, the next update is tried once 110 has
    // passed. A rate below 1 turns these updates off. While a registration is pending nothing is
    // sent, since the accepted connection will trigger it.
    if (m_UpdateRate >= 1 && m_Registered && now - m_LastUpdate > m_UpdateRate && m_GameName.size() >= 2 &&
        !m_RegistrationPending)
        SendHostUpdate();
    if (m_QueryPeer->IsActive())
    {
        // Closes an unused query peer 20 seconds after the last QueryHostList call. A pending
        // query or registration, or a registered host, keeps it open.
        if (!m_Registered && !m_RegistrationPending && !m_QueryPending && now - m_LastQuery > kQueryPeerIdleSeconds)
            m_QueryPeer->Shutdown(50);
        // Takes all waiting packets in one call rather than one per update.
        while (auto packet = m_QueryPeer->Receive())
            HandlePacket(*packet);
    }
}

// The connection is shut down first; the reset then clears m_Registered and both pending flags, so
// a later NetworkUpdate sends no host row.
void MasterServerInterface::NetworkOnApplicationQuit()
{
    m_QueryPeer->Shutdown(100);
    m_HostList.clear();
    ResetSettings();
}
