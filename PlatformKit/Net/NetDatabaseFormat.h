// The kit's lightweight database as the master server speaks it: tables
// named by game type, rows of typed cells. One form for both ends (the
// engine's master-server interface and the test servers' master role).
//
// Requests (each behind its message number and the three-byte protocol
// mark 2, 0, 0):
//   75 row update:  [table][u8 mode][bool has id][u32 id if so][u8 cells]
//                   cells, each [name][u8 kind][value]
//   76 table query: [table]
//   77 row removal: [table][u32 id]
// Replies: 78 query reply [table form below], 79 unknown table,
//   80 incorrect password; the master's own 200 [u32 id], 201 [master
//   address][facilitator address] (relay form), 202 [u32 length][text].
// Table form: [u16 columns] per column [name][u8 kind], [u32 rows], per row
// [u32 id] then per column [bool present][value].
// Values: numeric a 64-bit IEEE double, most significant byte first; text
// [u32 length][bytes]; binary [u32 length][bytes]. Names are text.
//
// Every read is checked: a count or length that does not fit the bytes left
// fails the whole read, nothing is allocated for it first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat
{
class NetBitStream;

enum NetCellKind : uint8_t
{
    kNetCellNumeric = 0,
    kNetCellText = 1,
    kNetCellBinary = 2,
};

struct NetCell
{
    std::string name;
    NetCellKind kind = kNetCellNumeric;
    bool present = true;
    double number = 0.0;
    std::string bytes; // text or binary
    bool operator==(const NetCell& other) const
    {
        return name == other.name && kind == other.kind && present == other.present && number == other.number &&
            bytes == other.bytes;
    }
};

struct NetTable
{
    std::vector<std::pair<std::string, NetCellKind>> columns;
    struct Row
    {
        uint32_t id = 0;
        std::vector<NetCell> cells; // one per column, named after it
    };
    std::vector<Row> rows;
};

namespace NetDatabase
{
inline constexpr uint8_t kProtocolMark[3] = { 2, 0, 0 };
// Longest table name, cell name or text accepted from a peer.
inline constexpr uint32_t kMaxText = 65535;

void WriteText(NetBitStream& out, const std::string& text);
bool ReadText(NetBitStream& in, std::string& text);
void WriteCellValue(NetBitStream& out, const NetCell& cell);
bool ReadCellValue(NetBitStream& in, NetCell& cell);

// The request header: number, mark, table; Read* read past the number.
void WriteRequestHeader(NetBitStream& out, uint8_t number, const std::string& table);
bool ReadRequestHeader(NetBitStream& in, std::string& table);

void WriteRowUpdate(NetBitStream& out, const std::string& table, uint8_t mode, const uint32_t* id,
                    const std::vector<NetCell>& cells);
bool ReadRowUpdate(NetBitStream& in, std::string& table, uint8_t& mode, bool& hasID, uint32_t& id,
                   std::vector<NetCell>& cells);

void WriteTable(NetBitStream& out, const NetTable& table);
bool ReadTable(NetBitStream& in, NetTable& table);
}
}
