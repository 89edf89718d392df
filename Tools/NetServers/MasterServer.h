// The master server: game servers register one host row each in the table
// of their game type over the kit's lightweight database and keep it fresh;
// clients fetch a table. A row belongs to the connection that made it and
// goes with it. Replies follow NetDatabaseFormat.h; a new row's identifier
// goes back as 200.
//
// Everything it reads comes from peers: short, malformed or unknown
// requests are dropped.
#pragma once

#include "PlatformKit/Net/NetDatabaseFormat.h"
#include "PlatformKit/Net/NetPeer.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class MasterServer
{
public:
    static constexpr uint16_t kDefaultPort = 23466;
    // The columns a reply carries: the master's own four, the host row's
    // eight, then the registering peer's GUID.
    static const std::vector<std::pair<std::string, plat::NetCellKind>>& ReplyColumns();

    // Binds the port on bindAddress (0 picks a free one).
    bool Start(uint16_t port, const char* bindAddress = "127.0.0.1", unsigned maxConnections = 32);
    void Stop();
    uint16_t GetPort() const { return m_Peer.GetBoundPort(); }
    void Poll();
    void Run(const std::atomic<bool>& stop);
    size_t GetRowCount(const std::string& table) const;

private:
    struct Row
    {
        uint32_t id = 0;
        plat::SystemAddress owner;
        std::string guid;
        std::vector<plat::NetCell> cells;
        double created = 0.0;
        double updated = 0.0;
    };

    void Handle(const plat::NetPacket& packet);
    void Reply(const plat::SystemAddress& to, const plat::NetBitStream& stream);

    plat::NetPeer m_Peer;
    std::map<std::string, std::vector<Row>> m_Tables;
    uint32_t m_NextID = 1;
};
