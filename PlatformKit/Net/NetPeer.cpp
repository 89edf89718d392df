/*
 * Runs one ENet host behind a packet queue. A service thread polls the socket, and under m_Mutex
 * lets ENet turn datagrams into events, answers handshakes and queues packets, which the owner
 * collects with Receive. An ENet connect alone is not a usable connection: the connecting side
 * sends a hello, the other accepts or rejects it, and only then does engine traffic pass. The
 * handshake also measures the clock difference, by which later time stamps are translated. m_Mutex
 * guards the host and the connections, m_QueueMutex the queue; where both are held, m_Mutex is
 * taken first.
 */
#include "PlatformKit/Net/NetPeer.h"

#include <enet/enet.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <random>

namespace plat
{
namespace
{
// The connect data that marks an ENet connect as ours; others are reset.
constexpr enet_uint32 kProtocolMagic = 0x4E565231u;
// Send clamps its channel to this range, 0 to 2.
constexpr size_t kChannelCount = 3;
// Slots beyond the connection limit, so that a client over the limit can still finish the ENet
// connect and be told why it is refused.
constexpr size_t kSparePeers = 4;

// Datagrams outside a connection start with these bytes. A real ENet
// datagram never does: peer 0x0FFF without flags followed by command 0,
// which ENet has no command for.
constexpr const uint8_t (&kRawMagic)[4] = NetPeer::kRawMagic;
constexpr uint8_t kRawPing = 1;
constexpr uint8_t kRawPong = 2;
// Magic, kind and a 64-bit time: 4 + 1 + 8 = 13 bytes, the same for ping and pong.
constexpr size_t kRawPingLength = sizeof kRawMagic + 1 + 8;

// Taken while m_Mutex is held, in Connect for one, so nothing may lock m_Mutex while holding it.
std::mutex g_DefaultsMutex;
NetPeer::Timeouts g_DefaultTimeouts;

// The peer whose service runs on this thread, for ENet's intercept callback,
// which knows only the host.
thread_local NetPeer* t_ServicedPeer = nullptr;

// ENet needs one initialization per process, however many peers are built and from whichever
// threads.
void InitializeENetOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

// The zero of the process clock, fixed by the first call. The NetPeer constructor makes that call
// early, so times count from no later than the first peer.
std::chrono::steady_clock::time_point ProcessOrigin()
{
    static const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    return origin;
}

// ENet keeps the host in network byte order and the port in host byte order, and both are copied
// as they are. Callers pass index 0xFFFF for an address that belongs to no connection.
SystemAddress FromENet(const ENetAddress& address, uint16_t index)
{
    SystemAddress result;
    result.binaryAddress = address.host;
    result.port = address.port;
    result.systemIndex = index;
    return result;
}

uint64_t ReadBigEndian64(const uint8_t* data)
{
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | data[i];
    return value;
}

void WriteBigEndian64(uint8_t* data, uint64_t value)
{
    for (int i = 7; i >= 0; --i)
    {
        data[i] = static_cast<uint8_t>(value);
        value >>= 8;
    }
}

// The IPv4 address sits above the 16 port bits. The system index is left out, so packets of a
// connection and raw pongs from the same address and port share one queue count.
uint64_t AddressKey(const SystemAddress& address)
{
    return (static_cast<uint64_t>(address.binaryAddress) << 16) | address.port;
}

// The first IPv4 address of an interface that is up and not loopback;
// 127.0.0.1 when there is none.
uint32_t FirstLocalAddress()
{
    // Kept in network byte order, like the addresses ENet hands out, and returned when the list
    // cannot be read.
    uint32_t result = htonl(INADDR_LOOPBACK);
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return result;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        result = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr;
        break;
    }
    freeifaddrs(list);
    return result;
}

// May wait on a name lookup, so Connect and Ping call it before they take m_Mutex; under the lock
// it would stall the service thread.
bool Resolve(const std::string& host, uint16_t port, ENetAddress& out)
{
    out.port = port;
    return enet_address_set_host(&out, host.c_str()) == 0;
}
}

// What this side knows of one ENet peer. m_Connections owns it and peer->data points back at it,
// so both must be set and cleared together, under m_Mutex.
struct NetPeer::Connection
{
    enum State
    {
        // The initial state on both sides, before the hello has been answered.
        kHandshaking,
        // The only state in which Send, the lookups and delivery to the owner take notice of the
        // connection.
        kAccepted,
        kRefused, // a refusal was reported; the disconnect that follows is not
        kClosing, // closed by this side; nothing more is reported
    };

    ENetPeer* peer = nullptr;
    SystemAddress address;
    NetGuid guid;
    // True on the side that called Connect. It decides which handshake messages are believed and
    // whether a failed attempt is reported.
    bool outgoing = false;
    State state = kHandshaking;
    // Sent in the hello by the connecting side; stays empty on incoming connections.
    std::string password;
    uint64_t started = 0; // this peer's clock when the connect began
    // Start of the round trip from which the clock offset is worked out.
    uint64_t helloSent = 0;
    int64_t clockOffset = 0; // remote clock minus this peer's clock
};

// Milliseconds on a steady clock, so a change of the system's date does not move it.
uint64_t NetProcessTime()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - ProcessOrigin())
            .count());
}

void NetPeer::SetDefaultTimeouts(const Timeouts& timeouts)
{
    std::lock_guard<std::mutex> lock(g_DefaultsMutex);
    g_DefaultTimeouts = timeouts;
}

NetPeer::Timeouts NetPeer::GetDefaultTimeouts()
{
    std::lock_guard<std::mutex> lock(g_DefaultsMutex);
    return g_DefaultTimeouts;
}

NetPeer::NetPeer()
{
    InitializeENetOnce();
    ProcessOrigin();
}

NetPeer::~NetPeer()
{
    Shutdown(0);
}

// The process clock plus this peer's skew. The sum is unsigned, so a negative skew wraps to the
// right result: 1000 with a skew of -200 gives 800.
uint64_t NetPeer::GetTime() const
{
    return NetProcessTime() + static_cast<uint64_t>(m_ClockSkew.load());
}

// Fails when the peer already runs, when bindAddress is not a numeric address or when ENet cannot
// open the host. Nothing is left started in these cases, so the call can be repeated.
bool NetPeer::Startup(unsigned maxConnections, uint16_t port, const char* bindAddress)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Host != nullptr)
        return false;
    ENetAddress address;
    address.host = ENET_HOST_ANY;
    address.port = port;
    if (bindAddress != nullptr && enet_address_set_host_ip(&address, bindAddress) != 0)
        return false;
    m_Host = enet_host_create(&address, maxConnections + kSparePeers, kChannelCount, 0, 0);
    if (m_Host == nullptr)
        return false;
    // Set before the thread starts, so the first datagram already passes through
    // InterceptDatagram.
    m_Host->intercept = &NetPeer::InterceptCallback;
    m_MaxIncoming = maxConnections;
    std::random_device random;
    // Two 32-bit draws fill the upper and lower half. The other side uses this value to recognize
    // a peer that is already connected.
    m_Guid.value = (static_cast<uint64_t>(random()) << 32) ^ random();
    m_InternalID.binaryAddress = FirstLocalAddress();
    // Read back from the host rather than from the argument, because port 0 lets the system choose
    // one.
    m_InternalID.port = m_Host->address.port;
    m_InternalID.systemIndex = 0;
    m_ExternalID = SystemAddress::Unassigned();
    m_Quit = false;
    // The new thread stops at m_Mutex until this function returns, so it sees the fields above
    // complete.
    m_Thread = std::thread([this] { ServiceLoop(); });
    return true;
}

// Says goodbye, waits up to blockMs for the disconnections to finish, then stops the thread and
// frees the host. With 0 each peer gets one notice without waiting for an answer. Does nothing
// when the peer is not running.
void NetPeer::Shutdown(unsigned blockMs)
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Host == nullptr)
            return;
        for (auto& [peer, connection] : m_Connections)
        {
            // Keeps the DISCONNECT events that follow from being reported to the owner.
            connection->state = Connection::kClosing;
            if (blockMs == 0)
                enet_peer_disconnect_now(peer, kNetDisconnectionNotification);
            else
                enet_peer_disconnect(peer, kNetDisconnectionNotification);
        }
        enet_host_flush(m_Host);
    }
    // The service thread carries the disconnections out while we wait.
    const uint64_t end = NetProcessTime() + blockMs;
    while (blockMs > 0 && NetProcessTime() < end)
    {
        {
            // Held only for the check: the service thread needs the same lock to remove
            // connections as their disconnects complete.
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (m_Connections.empty())
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The join happens without m_Mutex, which the service thread takes on every turn; holding it
    // here would deadlock. The host must outlive the thread, so it is destroyed only afterwards.
    m_Quit = true;
    if (m_Thread.joinable())
        m_Thread.join();
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Whatever did not finish in time is dropped without a further message. The back pointers go
    // first, since the clear below frees what they point at.
    for (auto& entry : m_Connections)
    {
        entry.first->data = nullptr;
        enet_peer_reset(entry.first);
    }
    m_Connections.clear();
    enet_host_destroy(m_Host);
    m_Host = nullptr;
    m_InternalID = SystemAddress::Unassigned();
    // Packets not yet received are discarded, and the counts must go with them or later senders
    // would start with part of their allowance used.
    std::lock_guard<std::mutex> queueLock(m_QueueMutex);
    m_Queue.clear();
    m_QueuedPerSender.clear();
}

bool NetPeer::IsActive() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Host != nullptr;
}

// HandleHello reads the limit, so a lower one turns away new clients but closes no accepted
// connection. The number of ENet slots stays as Startup made it.
void NetPeer::SetMaximumIncomingConnections(unsigned count)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_MaxIncoming = count;
}

unsigned NetPeer::GetMaximumIncomingConnections() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_MaxIncoming;
}

// Compared when a hello arrives; connections already accepted are not asked again.
void NetPeer::SetIncomingPassword(const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_IncomingPassword = password;
}

std::string NetPeer::GetIncomingPassword() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_IncomingPassword;
}

// True means only that the attempt has begun. Its outcome arrives through Receive: an acceptance,
// a refusal code or kNetConnectionAttemptFailed.
bool NetPeer::Connect(const std::string& host, uint16_t port, const std::string& password)
{
    ENetAddress address;
    if (!Resolve(host, port, address))
        return false;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Host == nullptr)
        return false;
    // The magic travels with the connect request and is what the other side's HandleEvent checks.
    // Null means that no peer slot was free.
    ENetPeer* peer = enet_host_connect(m_Host, &address, kChannelCount, kProtocolMagic);
    if (peer == nullptr)
        return false;
    const Timeouts timeouts = GetDefaultTimeouts();
    // The 0 keeps ENet's default retry limit; equal minimum and maximum make the idle time the
    // bound for unanswered reliable data.
    enet_peer_timeout(peer, 0, timeouts.idle, timeouts.idle);
    auto connection = std::make_unique<Connection>();
    connection->peer = peer;
    connection->address = FromENet(address, static_cast<uint16_t>(peer->incomingPeerID));
    connection->outgoing = true;
    connection->password = password;
    connection->started = GetTime();
    // Moving the unique_ptr into the map does not move the object, so this pointer stays valid
    // until DestroyConnection.
    peer->data = connection.get();
    m_Connections[peer] = std::move(connection);
    enet_host_flush(m_Host);
    return true;
}

// Acts on the first connection with this address, in whatever state it is. With notify the other
// side is told and the entry waits as kClosing for the DISCONNECT event; without it the entry goes
// at once and the other side must notice by timeout.
void NetPeer::CloseConnection(const SystemAddress& address, bool notify)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (auto it = m_Connections.begin(); it != m_Connections.end(); ++it)
    {
        Connection& connection = *it->second;
        if (connection.address != address)
            continue;
        if (notify)
        {
            connection.state = Connection::kClosing;
            enet_peer_disconnect(connection.peer, kNetDisconnectionNotification);
            enet_host_flush(m_Host);
        }
        else
        {
            // Copied out first, because DestroyConnection frees the object that connection refers
            // to.
            ENetPeer* peer = connection.peer;
            DestroyConnection(peer);
            enet_peer_reset(peer);
        }
        // The erase invalidated the iterator, so the loop must not go on.
        return;
    }
}

// The caller holds m_Mutex, and the result is good only for as long as it does. Connections still
// in the handshake, refused or closing are not found.
NetPeer::Connection* NetPeer::FindAccepted(const SystemAddress& address) const
{
    for (const auto& entry : m_Connections)
    {
        if (entry.second->state == Connection::kAccepted && entry.second->address == address)
            return entry.second.get();
    }
    return nullptr;
}

// Asks ENet's state as well, since a peer can already be disconnecting there while its entry still
// reads kAccepted.
bool NetPeer::IsConnected(const SystemAddress& address) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Connection* connection = FindAccepted(address);
    return connection != nullptr && connection->peer->state == ENET_PEER_STATE_CONNECTED;
}

// Counts both directions, unlike the limit in HandleHello, which looks at incoming connections
// alone.
unsigned NetPeer::GetConnectionCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    unsigned count = 0;
    for (const auto& entry : m_Connections)
        count += entry.second->state == Connection::kAccepted ? 1 : 0;
    return count;
}

// The latest round trip in milliseconds, or -1 when the address has no accepted connection.
int NetPeer::GetLastPing(const SystemAddress& address) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Connection* connection = FindAccepted(address);
    return connection != nullptr ? static_cast<int>(connection->peer->lastRoundTripTime) : -1;
}

// With broadcast, target is the one connection left out; without it, the only one served. Returns
// whether at least one send was taken up by ENet, except that a broadcast on a running host
// succeeds even with no receivers.
bool NetPeer::Send(const uint8_t* data, size_t length, NetReliability reliability, int channel,
                   const SystemAddress& target, bool broadcast)
{
    if (length == 0)
        return false;
    // Both reliable kinds become ENet's reliable packets. kNetUnreliableSequenced leaves the flags
    // at 0, which in ENet means unreliable but in sequence, with late packets dropped.
    enet_uint32 flags = 0;
    if (reliability >= kNetReliable)
        flags = ENET_PACKET_FLAG_RELIABLE;
    else if (reliability == kNetUnreliable)
        flags = ENET_PACKET_FLAG_UNSEQUENCED;
    // Out-of-range channels go to the nearest end: -1 becomes 0 and 7 becomes 2.
    const enet_uint8 enetChannel = static_cast<enet_uint8>(channel < 0 ? 0 : channel >= 3 ? 2 : channel);

    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Host == nullptr)
        return false;
    bool sent = false;
    for (const auto& entry : m_Connections)
    {
        const Connection& connection = *entry.second;
        if (connection.state != Connection::kAccepted)
            continue;
        if (broadcast ? connection.address == target : connection.address != target)
            continue;
        ENetPacket* packet = enet_packet_create(data, length, flags);
        // ENet takes over the packet when the send succeeds; on failure it still belongs to the
        // caller and must be freed here.
        if (enet_peer_send(connection.peer, enetChannel, packet) == 0)
            sent = true;
        else
            enet_packet_destroy(packet);
    }
    enet_host_flush(m_Host);
    // A broadcast with nobody to reach has nothing to fail.
    return sent || broadcast;
}

// Gives the oldest packet to the caller, or null when none waits. Only the queue lock is taken, so
// the call does not wait for a service pass.
std::unique_ptr<NetPacket> NetPeer::Receive()
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    if (m_Queue.empty())
        return nullptr;
    std::unique_ptr<NetPacket> packet = std::move(m_Queue.front());
    m_Queue.pop_front();
    auto count = m_QueuedPerSender.find(AddressKey(packet->systemAddress));
    // A sender's entry goes when its last packet does, so the map holds only senders with
    // something queued.
    if (count != m_QueuedPerSender.end() && --count->second == 0)
        m_QueuedPerSender.erase(count);
    return packet;
}

// Reads and clears in one step, so each dropped packet is reported once.
size_t NetPeer::TakeDroppedPacketCount()
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    const size_t dropped = m_DroppedPackets;
    m_DroppedPackets = 0;
    return dropped;
}

// Packets put in from outside pass the same limit per sender as those from the network.
void NetPeer::PushPacket(std::unique_ptr<NetPacket> packet)
{
    QueuePacket(std::move(packet));
}

void NetPeer::QueuePacket(std::unique_ptr<NetPacket> packet)
{
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    // A new sender starts at 0. The limit is per address and port, so one busy sender cannot use
    // up the room of the others.
    size_t& count = m_QueuedPerSender[AddressKey(packet->systemAddress)];
    if (count >= kMaxQueuedPerSender)
    {
        ++m_DroppedPackets;
        return;
    }
    ++count;
    m_Queue.push_back(std::move(packet));
}

// Tells the owner of a connection event by a packet of one byte, the number. Address and guid are
// copied, so the connection may be destroyed right afterwards.
void NetPeer::QueueResult(uint8_t number, const Connection& connection)
{
    auto packet = std::make_unique<NetPacket>();
    packet->data.push_back(number);
    packet->systemAddress = connection.address;
    packet->guid = connection.guid;
    QueuePacket(std::move(packet));
}

// Asks for an answer without a connection. The time is returned untouched in the pong, so the
// owner can subtract it from GetTime. True says only that the datagram was sent.
bool NetPeer::Ping(const std::string& host, uint16_t port)
{
    ENetAddress address;
    if (!Resolve(host, port, address))
        return false;
    uint8_t datagram[kRawPingLength];
    std::memcpy(datagram, kRawMagic, sizeof kRawMagic);
    datagram[sizeof kRawMagic] = kRawPing;
    WriteBigEndian64(datagram + sizeof kRawMagic + 1, GetTime());
    return SendRawDatagram(FromENet(address, 0xFFFF), datagram, sizeof datagram);
}

// Uses the host's own socket, so the receiver sees the same source port as for connections. This
// matters behind a NAT, where another socket would get another mapping.
bool NetPeer::SendRawDatagram(const SystemAddress& target, const uint8_t* data, size_t length)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Host == nullptr)
        return false;
    ENetAddress address;
    address.host = target.binaryAddress;
    address.port = target.port;
    ENetBuffer buffer;
    buffer.data = const_cast<uint8_t*>(data);
    buffer.dataLength = length;
    // Anything short of the full length counts as failure, including 0 when the socket would
    // block.
    return enet_socket_send(m_Host->socket, &address, &buffer, 1) == static_cast<int>(length);
}

void NetPeer::SetRawDatagramHook(RawDatagramHook hook)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_RawHook = std::move(hook);
}

SystemAddress NetPeer::GetInternalID() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_InternalID;
}

// Unassigned after Startup until a server's acceptance tells which address it saw.
SystemAddress NetPeer::GetExternalID() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_ExternalID;
}

NetGuid NetPeer::GetMyGuid() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Guid;
}

// An address without an accepted connection gives a default NetGuid.
NetGuid NetPeer::GetGuidFromSystemAddress(const SystemAddress& address) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    const Connection* connection = FindAccepted(address);
    return connection != nullptr ? connection->guid : NetGuid();
}

SystemAddress NetPeer::GetSystemAddressFromGuid(const NetGuid& guid) const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const auto& [peer, connection] : m_Connections)
    {
        if (connection->state == Connection::kAccepted && connection->guid == guid)
            return connection->address;
    }
    return SystemAddress::Unassigned();
}

// The port really in use, also when Startup was given 0; 0 while the peer is not running.
uint16_t NetPeer::GetBoundPort() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Host != nullptr ? m_Host->address.port : 0;
}

// A second registration under the same name replaces the first. Handlers can be set before Startup
// and stay through a Shutdown.
void NetPeer::RegisterRPC(const std::string& name, NetRPCHandler handler)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_RPCs[name] = std::move(handler);
}

// The stamp field is written even when there is no stamp, so it lies at byte 2 in every call,
// where TranslateTimestamps expects it. With n name bytes the header is 15 + n bytes long, which
// keeps the parameters on a byte boundary.
void NetPeer::WriteRPCPacket(const std::string& name, const NetBitStream& parameters, const uint64_t* timestamp,
                             NetBitStream& out)
{
    out.WriteU8(kNetRemoteProcedureCall);
    out.WriteU8(timestamp != nullptr ? 1 : 0);
    out.WriteU64(timestamp != nullptr ? *timestamp : 0);
    // The length must fit the one byte written next.
    const std::string cut = name.substr(0, 255);
    out.WriteU8(static_cast<uint8_t>(cut.size()));
    out.WriteBytes(cut.data(), cut.size());
    out.WriteU32(static_cast<uint32_t>(parameters.GetNumberOfBitsUsed()));
    // Reading moves the position and parameters is const, so a copy is read. It starts at bit 0:
    // the whole stream is sent, whatever was already read of it. For 10 used bits the copy offers
    // 16, and the loop takes 10.
    NetBitStream copy(parameters.GetData(), parameters.GetNumberOfBytesUsed());
    copy.SetReadOffset(0);
    // Only the used bits of the last byte travel.
    for (size_t bit = 0; bit < parameters.GetNumberOfBitsUsed(); ++bit)
    {
        uint64_t value;
        copy.ReadBits(value, 1);
        out.WriteBits(value, 1);
    }
}

bool NetPeer::RPC(const std::string& name, const NetBitStream& parameters, NetReliability reliability, int channel,
                  const SystemAddress& target, bool broadcast, const uint64_t* timestamp)
{
    NetBitStream packet;
    WriteRPCPacket(name, parameters, timestamp, packet);
    return Send(packet, reliability, channel, target, broadcast);
}

// Decodes one call and runs its handler on the calling thread. An empty string means that the
// handler ran; otherwise the text says why it did not.
std::string NetPeer::HandleRPCPacket(const uint8_t* data, size_t length, const SystemAddress& sender)
{
    NetBitStream in(data, length);
    uint8_t number, flags, nameLength;
    uint64_t stamp;
    uint32_t bits;
    if (!in.ReadU8(number) || number != kNetRemoteProcedureCall || !in.ReadU8(flags) || !in.ReadU64(stamp) ||
        !in.ReadU8(nameLength))
        return "Malformed remote procedure call packet";
    std::string name(nameLength, '\0');
    // The bit count is checked against what is left, so a handler that keeps to numberOfBits stays
    // inside the packet.
    if (!in.ReadBytes(name.data(), nameLength) || !in.ReadU32(bits) || bits > in.GetNumberOfUnreadBits())
        return "Malformed remote procedure call packet";
    NetRPCHandler handler;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto found = m_RPCs.find(name);
        if (found == m_RPCs.end())
            return "Unknown remote procedure call " + name;
        // Copied so that the handler runs without m_Mutex and may itself call methods of this
        // peer, such as RPC.
        handler = found->second;
    }
    // The parameters start at a byte boundary after the header.
    NetRPCCall call;
    // Name and input point into this function's local string and the caller's buffer, so a handler
    // that wants them later must copy them.
    call.name = &name;
    // For a name of 4 bytes the read offset is 152 bits, so the input starts at byte 19.
    call.input = data + in.GetReadOffset() / 8;
    call.numberOfBits = bits;
    call.sender = sender;
    call.hasTimestamp = (flags & 1) != 0;
    call.timestamp = stamp;
    call.recipient = this;
    handler(call);
    return std::string();
}

// ENet calls this for each datagram before parsing it. Returning 1 tells ENet that the datagram is
// dealt with, 0 lets it go on.
int NetPeer::InterceptCallback(ENetHost* host, ENetEvent*)
{
    NetPeer* self = t_ServicedPeer;
    if (self == nullptr)
        return 0;
    const SystemAddress from = FromENet(host->receivedAddress, 0xFFFF);
    return self->InterceptDatagram(from, host->receivedData, host->receivedDataLength) ? 1 : 0;
}

// Runs on the service thread inside enet_host_service, with m_Mutex held. True means that ENet
// must not see the datagram.
bool NetPeer::InterceptDatagram(const SystemAddress& from, const uint8_t* data, size_t length)
{
    // With a setting of 3 the third, sixth and ninth datagrams vanish as if lost on the way. The
    // counter stands still while the setting is 0.
    if (const unsigned every = m_DropEveryNth.load(); every != 0 && ++m_DatagramCount % every == 0)
        return true;
    if (length >= sizeof kRawMagic + 1 && std::memcmp(data, kRawMagic, sizeof kRawMagic) == 0)
    {
        const uint8_t kind = data[sizeof kRawMagic];
        if (length == kRawPingLength && kind == kRawPing)
        {
            // The exact length was checked above, so the copy fits. Only the kind changes; the
            // sender's time goes back as it came.
            uint8_t reply[kRawPingLength];
            std::memcpy(reply, data, length);
            reply[sizeof kRawMagic] = kRawPong;
            ENetAddress address;
            address.host = from.binaryAddress;
            address.port = from.port;
            ENetBuffer buffer { reply, sizeof reply };
            // Sent on the socket directly, since SendRawDatagram would lock m_Mutex a second time.
            enet_socket_send(m_Host->socket, &address, &buffer, 1);
        }
        else if (length == kRawPingLength && kind == kRawPong)
        {
            auto packet = std::make_unique<NetPacket>();
            packet->data.push_back(kNetUnconnectedPong);
            // The number followed by the 8 time bytes, 9 bytes in all.
            packet->data.insert(packet->data.end(), data + sizeof kRawMagic + 1, data + length);
            packet->systemAddress = from;
            QueuePacket(std::move(packet));
        }
        else if (m_RawHook)
        {
            // The hook is called with m_Mutex held, so it must not call methods of this peer that
            // lock it. The data is valid only during the call.
            m_RawHook(from, data, length);
        }
        // Consumed even without a hook, because ENet could make nothing of it.
        return true;
    }
    return false;
}

void NetPeer::ServiceLoop()
{
    t_ServicedPeer = this;
    while (!m_Quit)
    {
        pollfd descriptor {};
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            // The descriptor stays valid after the unlock, as Shutdown joins this thread before it
            // destroys the host.
            descriptor.fd = m_Host->socket;
        }
        descriptor.events = POLLIN;
        // Waits outside the lock so other threads can get in. The limit of 1 ms keeps ENet's
        // resends and the connect timeouts going when nothing arrives, and lets m_Quit be seen
        // soon.
        poll(&descriptor, 1, 1);
        ServiceOnce();
    }
    t_ServicedPeer = nullptr;
}

// One pass under m_Mutex, which also keeps other threads out of ENet, as a host may be used by one
// thread at a time.
void NetPeer::ServiceOnce()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ENetEvent event;
    // A timeout of 0 never waits; the loop goes on until ENet has no more events.
    while (m_Host != nullptr && enet_host_service(m_Host, &event, 0) > 0)
        HandleEvent(event);
    CheckConnectTimeouts();
}

// Ends outgoing attempts that did not get through the handshake in time, whether ENet never
// connected or the hello stayed unanswered. With a limit of 5000, an attempt fails once 5001 ms
// have passed.
void NetPeer::CheckConnectTimeouts()
{
    const uint64_t now = GetTime();
    const unsigned limit = GetDefaultTimeouts().connect;
    // Gathered first, because destroying a connection erases it from the map being walked.
    std::vector<ENetPeer*> expired;
    for (const auto& entry : m_Connections)
    {
        const Connection& connection = *entry.second;
        if (connection.outgoing && connection.state == Connection::kHandshaking && now - connection.started > limit)
            expired.push_back(entry.first);
    }
    for (ENetPeer* peer : expired)
    {
        // Must come before the destruction, since the result takes its address from the
        // connection.
        QueueResult(kNetConnectionAttemptFailed, *m_Connections[peer]);
        DestroyConnection(peer);
        enet_peer_reset(peer);
    }
}

void NetPeer::DestroyConnection(ENetPeer* peer)
{
    // ENet reuses peer slots, so a pointer left here would pass a freed connection to the next
    // user of the slot.
    peer->data = nullptr;
    m_Connections.erase(peer);
}

// The caller holds m_Mutex. Data is null for a peer that has no Connection, as with a new incoming
// one.
void NetPeer::HandleEvent(ENetEvent& event)
{
    ENetPeer* peer = event.peer;
    Connection* connection = static_cast<Connection*>(peer->data);
    switch (event.type)
    {
        case ENET_EVENT_TYPE_CONNECT:
        {
            // Connect sets the data of outgoing peers, so null here means that the other side
            // began the connection.
            if (connection == nullptr)
            {
                if (event.data != kProtocolMagic)
                {
                    enet_peer_reset(peer);
                    return;
                }
                auto incoming = std::make_unique<Connection>();
                incoming->peer = peer;
                incoming->address = FromENet(peer->address, static_cast<uint16_t>(peer->incomingPeerID));
                incoming->started = GetTime();
                const Timeouts timeouts = GetDefaultTimeouts();
                enet_peer_timeout(peer, 0, timeouts.idle, timeouts.idle);
                peer->data = incoming.get();
                m_Connections[peer] = std::move(incoming);
                // Nothing is sent yet: the accepting side waits for the client's hello.
                return;
            }
            // The order of the fields must match HandleHello: number, guid, password length,
            // password, clock.
            NetBitStream hello;
            hello.WriteU8(kNetHandshakeHello);
            hello.WriteU64(m_Guid.value);
            hello.WriteU16(static_cast<uint16_t>(connection->password.size()));
            hello.WriteBytes(connection->password.data(), connection->password.size());
            connection->helloSent = GetTime();
            hello.WriteU64(connection->helloSent);
            SendControl(*connection, hello);
            return;
        }
        case ENET_EVENT_TYPE_RECEIVE:
        {
            ENetPacket* packet = event.packet;
            if (connection != nullptr && packet->dataLength > 0)
            {
                const uint8_t number = packet->data[0];
                // Numbers 240 to 243 are the handshake's and go no further, in any state. Other
                // packets are dropped until the connection is accepted.
                if (number >= kNetHandshakeHello && number <= kNetClockSync)
                    HandleControl(*connection, packet->data, packet->dataLength);
                else if (connection->state == Connection::kAccepted)
                {
                    auto received = std::make_unique<NetPacket>();
                    received->data.assign(packet->data, packet->data + packet->dataLength);
                    received->systemAddress = connection->address;
                    received->guid = connection->guid;
                    // Done before queueing, so the owner never sees a stamp in the other side's
                    // clock.
                    TranslateTimestamps(*connection, received->data);
                    QueuePacket(std::move(received));
                }
            }
            // A received packet belongs to this code; its contents were copied above where they
            // were needed.
            enet_packet_destroy(packet);
            return;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
        {
            if (connection == nullptr)
                return;
            // The event's data is the code the other side gave when it disconnected. A timeout
            // brings 0 and so counts as a lost connection. Refused and closing connections end
            // without a report.
            if (connection->state == Connection::kAccepted)
                QueueResult(event.data == kNetDisconnectionNotification ? kNetDisconnectionNotification
                                                                        : kNetConnectionLost,
                            *connection);
            else if (connection->outgoing && connection->state == Connection::kHandshaking)
                QueueResult(kNetConnectionAttemptFailed, *connection);
            // ENet has already reset the peer, so only our side is left to clear.
            DestroyConnection(peer);
            return;
        }
        case ENET_EVENT_TYPE_NONE:
            return;
    }
}

void NetPeer::SendControl(Connection& connection, const NetBitStream& stream)
{
    // Control traffic shares channel 0 with the engine's reliable messages,
    // so an acceptance always arrives before what the server sends next.
    ENetPacket* packet = enet_packet_create(stream.GetData(), stream.GetNumberOfBytesUsed(), ENET_PACKET_FLAG_RELIABLE);
    // As in Send, a packet that ENet did not take must be freed here.
    if (enet_peer_send(connection.peer, 0, packet) != 0)
        enet_packet_destroy(packet);
    enet_host_flush(m_Host);
}

void NetPeer::Reject(Connection& connection, uint8_t code)
{
    NetBitStream reject;
    reject.WriteU8(kNetHandshakeReject);
    reject.WriteU8(code);
    SendControl(connection, reject);
    connection.state = Connection::kRefused;
    // Disconnecting later lets the queued rejection go out first; an immediate disconnect could
    // discard it and leave the client without a reason.
    enet_peer_disconnect_later(connection.peer, code);
}

// Each message counts only on the side and in the state it is meant for, so a repeated hello or an
// unexpected acceptance is ignored. The caller guarantees at least one byte.
void NetPeer::HandleControl(Connection& connection, const uint8_t* data, size_t length)
{
    NetBitStream in(data, length);
    uint8_t number;
    in.ReadU8(number);
    if (number == kNetHandshakeHello && !connection.outgoing && connection.state == Connection::kHandshaking)
    {
        HandleHello(connection, in);
    }
    else if (number == kNetHandshakeAccept && connection.outgoing && connection.state == Connection::kHandshaking)
    {
        uint64_t guid, serverClock;
        uint32_t seenAddress;
        uint16_t seenPort;
        // A short acceptance changes nothing; the attempt stays in the handshake until
        // CheckConnectTimeouts ends it.
        if (!in.ReadU64(guid) || !in.ReadU32(seenAddress) || !in.ReadU16(seenPort) || !in.ReadU64(serverClock))
            return;
        const uint64_t now = GetTime();
        // The server's clock was read halfway between our hello and now.
        const int64_t midpoint = static_cast<int64_t>(connection.helloSent + (now - connection.helloSent) / 2);
        // With the hello sent at 1000, the answer in at 1100 and a server clock of 5050, the
        // midpoint is 1050 and the offset 4000.
        connection.clockOffset = static_cast<int64_t>(serverClock) - midpoint;
        connection.guid.value = guid;
        connection.state = Connection::kAccepted;
        // Our address as the server sees it, which behind a NAT is the mapped one.
        m_ExternalID.binaryAddress = seenAddress;
        m_ExternalID.port = seenPort;
        m_ExternalID.systemIndex = 0;
        NetBitStream sync;
        sync.WriteU8(kNetClockSync);
        // The server needs the opposite sign, client clock minus its own: -4000 in the example
        // above. It is sent before the owner learns of the connection, so later messages on
        // channel 0 arrive after it.
        sync.WriteU64(static_cast<uint64_t>(-connection.clockOffset));
        SendControl(connection, sync);
        QueueResult(kNetConnectionRequestAccepted, connection);
    }
    else if (number == kNetHandshakeReject && connection.outgoing && connection.state == Connection::kHandshaking)
    {
        uint8_t code;
        if (!in.ReadU8(code))
            return;
        // Only these three reasons are passed on to the owner; any other code becomes a plain
        // failure.
        if (code != kNetAlreadyConnected && code != kNetNoFreeIncomingConnections && code != kNetInvalidPassword)
            code = kNetConnectionAttemptFailed;
        // The server's disconnect follows, and in this state it is not reported a second time.
        connection.state = Connection::kRefused;
        QueueResult(code, connection);
    }
    else if (number == kNetClockSync && !connection.outgoing && connection.state == Connection::kAccepted)
    {
        uint64_t offset;
        // The cast brings back the sign that the unsigned field carried. Until this message
        // arrives the offset is 0 and stamps pass unchanged.
        if (in.ReadU64(offset))
            connection.clockOffset = static_cast<int64_t>(offset);
    }
}

// Decides on a client. A malformed hello is refused first, then a guid already connected, then a
// full server, then a wrong password, and the client learns only the first reason that applies.
void NetPeer::HandleHello(Connection& connection, NetBitStream& in)
{
    uint64_t guid, clientClock;
    uint16_t passwordLength;
    if (!in.ReadU64(guid) || !in.ReadU16(passwordLength) || passwordLength > in.GetNumberOfUnreadBits() / 8)
    {
        Reject(connection, kNetConnectionAttemptFailed);
        return;
    }
    std::string password(passwordLength, '\0');
    in.ReadBytes(password.data(), passwordLength);
    if (!in.ReadU64(clientClock))
    {
        Reject(connection, kNetConnectionAttemptFailed);
        return;
    }
    unsigned accepted = 0;
    bool known = false;
    for (const auto& entry : m_Connections)
    {
        // The connection under test is still in the handshake, so it does not count itself.
        // Connections this peer opened take no place either.
        if (entry.second->state != Connection::kAccepted || entry.second->outgoing)
            continue;
        ++accepted;
        known = known || entry.second->guid.value == guid;
    }
    if (known)
        return Reject(connection, kNetAlreadyConnected);
    // With a limit of 8, the ninth client finds 8 accepted and is refused.
    if (accepted >= m_MaxIncoming)
        return Reject(connection, kNetNoFreeIncomingConnections);
    if (password != m_IncomingPassword)
        return Reject(connection, kNetInvalidPassword);

    connection.guid.value = guid;
    connection.state = Connection::kAccepted;
    NetBitStream accept;
    accept.WriteU8(kNetHandshakeAccept);
    accept.WriteU64(m_Guid.value);
    // The client takes this as its external address.
    accept.WriteU32(connection.address.binaryAddress);
    accept.WriteU16(connection.address.port);
    // Read just before sending, because the client assumes it was taken midway through the round
    // trip.
    accept.WriteU64(GetTime());
    SendControl(connection, accept);
    // Queued after the acceptance is handed to ENet, so whatever the owner sends in response on
    // channel 0 comes behind it.
    QueueResult(kNetNewIncomingConnection, connection);
}

void NetPeer::TranslateTimestamps(const Connection& connection, std::vector<uint8_t>& data) const
{
    // Stamps arrive in the sender's clock; the owner reads them in ours.
    size_t at = 0;
    // One number byte and 8 stamp bytes make 9. A call has a flags byte as well, hence 10, and is
    // touched only when bit 0 of the flags says that it carries a stamp.
    if (data.size() >= 9 && data[0] == kNetTimestamp)
        at = 1;
    else if (data.size() >= 10 && data[0] == kNetRemoteProcedureCall && (data[1] & 1) != 0)
        at = 2;
    else
        return;
    const uint64_t stamp = ReadBigEndian64(data.data() + at);
    // Local time is the stamp minus the offset: 5200 with an offset of 4000 becomes 1200. Unsigned
    // wraparound makes negative offsets work too, and the packet keeps its length.
    WriteBigEndian64(data.data() + at, stamp - static_cast<uint64_t>(connection.clockOffset));
}
}
