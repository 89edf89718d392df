#include "Tools/NetServers/MasterServer.h"

#include "PlatformKit/Net/NetMessageNumbers.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}

const std::vector<std::pair<std::string, plat::NetCellKind>>& MasterServer::ReplyColumns()
{
    static const std::vector<std::pair<std::string, plat::NetCellKind>> columns {
        { "_Address", plat::kNetCellText },
        { "_Row", plat::kNetCellNumeric },
        { "_Created", plat::kNetCellNumeric },
        { "_Updated", plat::kNetCellNumeric },
        { "NAT", plat::kNetCellNumeric },
        { "Game name", plat::kNetCellText },
        { "Connected players", plat::kNetCellNumeric },
        { "Player limit", plat::kNetCellNumeric },
        { "Password protected", plat::kNetCellNumeric },
        { "IP address", plat::kNetCellBinary },
        { "Port", plat::kNetCellNumeric },
        { "Comment", plat::kNetCellText },
        { "GUID", plat::kNetCellText },
    };
    return columns;
}

bool MasterServer::Start(uint16_t port, const char* bindAddress, unsigned maxConnections)
{
    return m_Peer.Startup(maxConnections, port, bindAddress);
}

void MasterServer::Stop()
{
    m_Peer.Shutdown(100);
    m_Tables.clear();
}

void MasterServer::Run(const std::atomic<bool>& stop)
{
    while (!stop)
    {
        Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void MasterServer::Poll()
{
    while (auto packet = m_Peer.Receive())
    {
        if (!packet->data.empty())
            Handle(*packet);
    }
}

size_t MasterServer::GetRowCount(const std::string& table) const
{
    const auto found = m_Tables.find(table);
    return found != m_Tables.end() ? found->second.size() : 0;
}

void MasterServer::Reply(const plat::SystemAddress& to, const plat::NetBitStream& stream)
{
    m_Peer.Send(stream, plat::kNetReliableOrdered, 0, to, false);
}

void MasterServer::Handle(const plat::NetPacket& packet)
{
    const plat::SystemAddress sender = packet.systemAddress;
    plat::NetBitStream in(packet.data.data(), packet.Length());
    uint8_t number = 0;
    in.ReadU8(number);
    switch (number)
    {
        case plat::kNetDisconnectionNotification:
        case plat::kNetConnectionLost:
            for (auto& [name, rows] : m_Tables)
            {
                for (auto it = rows.begin(); it != rows.end();)
                    it = it->owner == sender ? rows.erase(it) : it + 1;
            }
            return;
        case plat::kNetDatabaseRowUpdate:
        {
            std::string table;
            uint8_t mode = 0;
            bool hasID = false;
            uint32_t id = 0;
            std::vector<plat::NetCell> cells;
            if (!plat::NetDatabase::ReadRowUpdate(in, table, mode, hasID, id, cells) || table.empty())
                return;
            std::vector<Row>& rows = m_Tables[table];
            Row* row = nullptr;
            for (Row& existing : rows)
            {
                if (hasID && existing.id == id && existing.owner == sender)
                    row = &existing;
            }
            if (row == nullptr)
            {
                rows.emplace_back();
                row = &rows.back();
                row->id = m_NextID++;
                row->owner = sender;
                row->created = Now();
                row->guid = m_Peer.GetGuidFromSystemAddress(sender).ToString();
                plat::NetBitStream reply;
                reply.WriteU8(plat::kNetMasterRowIdentifier);
                reply.WriteU32(row->id);
                Reply(sender, reply);
            }
            row->cells = std::move(cells);
            row->updated = Now();
            return;
        }
        case plat::kNetDatabaseRowRemoval:
        {
            std::string table;
            uint32_t id = 0;
            if (!plat::NetDatabase::ReadRequestHeader(in, table) || !in.ReadU32(id))
                return;
            auto found = m_Tables.find(table);
            if (found == m_Tables.end())
                return;
            for (auto it = found->second.begin(); it != found->second.end();)
                it = it->id == id && it->owner == sender ? found->second.erase(it) : it + 1;
            return;
        }
        case plat::kNetDatabaseTableQuery:
        {
            std::string table;
            if (!plat::NetDatabase::ReadRequestHeader(in, table))
                return;
            plat::NetBitStream reply;
            const auto found = m_Tables.find(table);
            if (found == m_Tables.end())
            {
                reply.WriteU8(plat::kNetDatabaseUnknownTable);
                Reply(sender, reply);
                return;
            }
            plat::NetTable out;
            out.columns = ReplyColumns();
            for (const Row& row : found->second)
            {
                plat::NetTable::Row line;
                line.id = row.id;
                for (const auto& [name, kind] : out.columns)
                {
                    plat::NetCell cell;
                    cell.name = name;
                    cell.kind = kind;
                    if (name == "_Address")
                        cell.bytes = row.owner.ToString();
                    else if (name == "_Row")
                        cell.number = row.id;
                    else if (name == "_Created")
                        cell.number = row.created;
                    else if (name == "_Updated")
                        cell.number = row.updated;
                    else if (name == "GUID")
                        cell.bytes = row.guid;
                    else
                    {
                        cell.present = false;
                        for (const plat::NetCell& stored : row.cells)
                        {
                            if (stored.name == name && stored.kind == kind)
                                cell = stored;
                        }
                    }
                    line.cells.push_back(cell);
                }
                out.rows.push_back(std::move(line));
            }
            reply.WriteU8(plat::kNetDatabaseQueryReply);
            plat::NetDatabase::WriteTable(reply, out);
            Reply(sender, reply);
            return;
        }
        default:
            return;
    }
}
