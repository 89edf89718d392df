// A peer of the UDP kit over an ENet host: the servers and clients of the
// engine's multiplayer code talk through it. It adds to ENet what the engine
// expects of its transport:
// - a handshake after ENet's own connect (GUID, password, clock) that ends
//   in the kit's result packets: 14 accepted and 17 new incoming, or a
//   refusal 16 already connected, 18 full, 23 wrong password; 15 when the
//   server never answers within the connect time-out;
// - 19 when the other side disconnects, 20 when the connection is lost;
// - spare ENet peers beyond the slots, so a full server can still refuse
//   through the handshake instead of staying silent;
// - a 64-bit millisecond clock, and a per-connection offset so the time
//   stamp after a leading 27 and the stamp of an RPC arrive in the
//   receiver's clock;
// - remote procedure calls by name;
// - unconnected pings answered outside any connection (pong 28).
//
// One service thread per started peer polls the socket and runs ENet; the
// owner's calls (send, receive, connect, close) take the same lock, so they
// may come from any thread. Packets reach the owner through Receive, in
// arrival order.
#pragma once

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetMessageNumbers.h"
#include "PlatformKit/Net/SystemAddress.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetEvent ENetEvent;

namespace plat
{
struct NetPacket
{
    std::vector<uint8_t> data;
    SystemAddress systemAddress;
    NetGuid guid;
    size_t Length() const { return data.size(); }
};

struct NetRPCCall
{
    const std::string* name = nullptr;
    // The parameters: numberOfBits bits from the start of input.
    const uint8_t* input = nullptr;
    uint32_t numberOfBits = 0;
    SystemAddress sender;
    bool hasTimestamp = false;
    uint64_t timestamp = 0; // in this peer's clock
    class NetPeer* recipient = nullptr;
};
using NetRPCHandler = std::function<void(NetRPCCall&)>;

// The kit's clock: milliseconds since the first use of the kit in this
// process.
uint64_t NetProcessTime();

class NetPeer
{
public:
    // Time-outs in milliseconds. Tests shorten them; new connections take the
    // values in force when they are made.
    struct Timeouts
    {
        unsigned idle = 10000;
        unsigned connect = 6000;
    };
    static void SetDefaultTimeouts(const Timeouts& timeouts);
    static Timeouts GetDefaultTimeouts();

    NetPeer();
    ~NetPeer();
    NetPeer(const NetPeer&) = delete;
    NetPeer& operator=(const NetPeer&) = delete;

    // Binds port (0 picks a free one) on any address, or on bindAddress
    // (dotted IPv4) when given, with room for maxConnections connections and
    // starts the service thread. False when the socket cannot be opened or
    // the peer is already active.
    bool Startup(unsigned maxConnections, uint16_t port, const char* bindAddress = nullptr);
    // Disconnects everybody with 19, serves up to blockMs for the notices to
    // go out, then closes the socket and drops queued packets. 0 sends the
    // notices once without waiting.
    void Shutdown(unsigned blockMs);
    bool IsActive() const;

    void SetMaximumIncomingConnections(unsigned count);
    unsigned GetMaximumIncomingConnections() const;
    void SetIncomingPassword(const std::string& password);
    std::string GetIncomingPassword() const;

    // Starts a connection; the outcome arrives later as a packet (14, 15,
    // 16, 18 or 23). False when the host cannot be resolved, the peer is not
    // active, or no ENet peer is free.
    bool Connect(const std::string& host, uint16_t port, const std::string& password);
    void CloseConnection(const SystemAddress& address, bool notify);
    // Accepted and not disconnecting.
    bool IsConnected(const SystemAddress& address) const;
    unsigned GetConnectionCount() const;
    // The latest round-trip time of that connection, -1 when unknown.
    int GetLastPing(const SystemAddress& address) const;

    // Sends to target, or with broadcast to every accepted connection but
    // target. Reliabilities as NetReliability; channels 0 to 2.
    bool Send(const uint8_t* data, size_t length, NetReliability reliability, int channel,
              const SystemAddress& target, bool broadcast);
    bool Send(const NetBitStream& stream, NetReliability reliability, int channel, const SystemAddress& target,
              bool broadcast)
    {
        return Send(stream.GetData(), stream.GetNumberOfBytesUsed(), reliability, channel, target, broadcast);
    }
    // Null when nothing is queued.
    std::unique_ptr<NetPacket> Receive();

    // Sends an unconnected ping; a pong comes back as packet 28 with the
    // time of sending. False when the host cannot be resolved.
    bool Ping(const std::string& host, uint16_t port);
    // Sends a datagram outside any connection from this peer's socket.
    bool SendRawDatagram(const SystemAddress& target, const uint8_t* data, size_t length);
    // Datagrams outside a connection that start with this mark are the
    // kit's own or its plug-ins' (the byte after it is the kind); the rest
    // go to ENet.
    static constexpr uint8_t kRawMagic[4] = { 0x0F, 0xFF, 0x00, 0x4E };
    // Called on the service thread with each marked
    // datagram that is not the kit's own; plug-ins (the punch-through client)
    // set it. It must not call back into the peer.
    using RawDatagramHook = std::function<bool(const SystemAddress& from, const uint8_t* data, size_t length)>;
    void SetRawDatagramHook(RawDatagramHook hook);
    // Queues a packet for the owner as if it had arrived (plug-ins).
    void PushPacket(std::unique_ptr<NetPacket> packet);

    // The bound address (first local IPv4 address or 127.0.0.1, bound port);
    // unassigned while not active.
    SystemAddress GetInternalID() const;
    // The own address as the last server that accepted us saw it.
    SystemAddress GetExternalID() const;
    NetGuid GetMyGuid() const;
    // The GUID of a connection; 0 when unknown.
    NetGuid GetGuidFromSystemAddress(const SystemAddress& address) const;
    // The address of the accepted connection with that GUID; unassigned
    // when none.
    SystemAddress GetSystemAddressFromGuid(const NetGuid& guid) const;
    uint16_t GetBoundPort() const;

    // Remote procedure calls by name. A call packet is
    // [11][flags][u64 stamp][u8 name length][name][u32 bits][bits].
    void RegisterRPC(const std::string& name, NetRPCHandler handler);
    bool RPC(const std::string& name, const NetBitStream& parameters, NetReliability reliability, int channel,
             const SystemAddress& target, bool broadcast, const uint64_t* timestamp);
    // The call packet without sending it (relays wrap it).
    static void WriteRPCPacket(const std::string& name, const NetBitStream& parameters, const uint64_t* timestamp,
                               NetBitStream& out);
    // Runs the handler of a call packet; an error text when the packet is
    // malformed or the name unknown, else empty.
    std::string HandleRPCPacket(const uint8_t* data, size_t length, const SystemAddress& sender);

    // This peer's clock in milliseconds.
    uint64_t GetTime() const;

    // Packets queued from one sender are capped while the owner does not
    // read them; the number dropped since the last call.
    static constexpr size_t kMaxQueuedPerSender = 4096;
    size_t TakeDroppedPacketCount();

    // Test seams: every n-th incoming datagram is dropped (0 = none); this
    // peer's clock runs ahead by skew milliseconds.
    void SetDropEveryNthDatagram(unsigned n) { m_DropEveryNth = n; }
    void SetClockSkew(int64_t skew) { m_ClockSkew = skew; }

private:
    struct Connection;

    void ServiceLoop();
    void ServiceOnce();
    void HandleEvent(ENetEvent& event);
    void HandleControl(Connection& connection, const uint8_t* data, size_t length);
    void HandleHello(Connection& connection, NetBitStream& in);
    void Reject(Connection& connection, uint8_t code);
    void SendControl(Connection& connection, const NetBitStream& stream);
    void QueueResult(uint8_t number, const Connection& connection);
    void QueuePacket(std::unique_ptr<NetPacket> packet);
    void TranslateTimestamps(const Connection& connection, std::vector<uint8_t>& data) const;
    void CheckConnectTimeouts();
    void DestroyConnection(ENetPeer* peer);
    Connection* FindAccepted(const SystemAddress& address) const;
    bool InterceptDatagram(const SystemAddress& from, const uint8_t* data, size_t length);
    static int InterceptCallback(ENetHost* host, ENetEvent* event);

    mutable std::mutex m_Mutex; // the host, the connections and the settings
    ENetHost* m_Host = nullptr;
    std::thread m_Thread;
    std::atomic<bool> m_Quit { false };
    std::map<ENetPeer*, std::unique_ptr<Connection>> m_Connections;
    unsigned m_MaxIncoming = 0;
    std::string m_IncomingPassword;
    NetGuid m_Guid;
    SystemAddress m_InternalID;
    SystemAddress m_ExternalID;
    std::map<std::string, NetRPCHandler> m_RPCs;
    RawDatagramHook m_RawHook;

    mutable std::mutex m_QueueMutex;
    std::deque<std::unique_ptr<NetPacket>> m_Queue;
    std::map<uint64_t, size_t> m_QueuedPerSender; // by address and port
    size_t m_DroppedPackets = 0;

    std::atomic<unsigned> m_DropEveryNth { 0 };
    unsigned m_DatagramCount = 0;
    std::atomic<int64_t> m_ClockSkew { 0 };
};
}
