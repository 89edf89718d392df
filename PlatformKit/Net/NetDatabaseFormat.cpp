/*
 * Turns cells, rows and whole tables into bits and back, each writer paired with a reader that
 * takes the same fields in the same order. Larger forms are built from smaller ones: text and cell
 * values at the bottom, the request header and row update above them, the table beside. Presence
 * flags take one bit, so later fields need not start on a byte boundary. The readers stop at the
 * first field that fails, and what they filled in before that stays in the output.
 */
#include "PlatformKit/Net/NetDatabaseFormat.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetMessageNumbers.h"

#include <cstring>

namespace plat
{
namespace NetDatabase
{
void WriteText(NetBitStream& out, const std::string& text)
{
    out.WriteU32(static_cast<uint32_t>(text.size()));
    out.WriteBytes(text.data(), text.size());
}

bool ReadText(NetBitStream& in, std::string& text)
{
    uint32_t length = 0;
    // All three tests come before the assign, so a false length cannot cause a large allocation.
    // With 72 bits unread, a length of 10 fails, as 72 / 8 is 9.
    if (!in.ReadU32(length) || length > kMaxText || length > in.GetNumberOfUnreadBits() / 8)
        return false;
    text.assign(length, '\0');
    return in.ReadBytes(text.data(), length);
}

void WriteCellValue(NetBitStream& out, const NetCell& cell)
{
    if (cell.kind == kNetCellNumeric)
    {
        // The double's bit pattern travels unchanged, so negative zero and NaN survive; a numeric
        // conversion would lose the fraction.
        uint64_t bits;
        std::memcpy(&bits, &cell.number, sizeof bits);
        out.WriteU64(bits);
    }
    else
        WriteText(out, cell.bytes);
}

// The kind must be set before the call: it decides whether number or bytes is filled.
bool ReadCellValue(NetBitStream& in, NetCell& cell)
{
    if (cell.kind == kNetCellNumeric)
    {
        uint64_t bits = 0;
        if (!in.ReadU64(bits))
            return false;
        std::memcpy(&cell.number, &bits, sizeof bits);
        return true;
    }
    if (cell.kind == kNetCellText || cell.kind == kNetCellBinary)
        return ReadText(in, cell.bytes);
    return false;
}

void WriteRequestHeader(NetBitStream& out, uint8_t number, const std::string& table)
{
    out.WriteU8(number);
    out.WriteBytes(kProtocolMark, sizeof kProtocolMark);
    WriteText(out, table);
}

bool ReadRequestHeader(NetBitStream& in, std::string& table)
{
    uint8_t mark[3];
    return in.ReadBytes(mark, sizeof mark) && std::memcmp(mark, kProtocolMark, sizeof mark) == 0 && ReadText(in, table);
}

void WriteRowUpdate(NetBitStream& out, const std::string& table, uint8_t mode, const uint32_t* id,
                    const std::vector<NetCell>& cells)
{
    WriteRequestHeader(out, kNetDatabaseRowUpdate, table);
    out.WriteU8(mode);
    out.WriteBool(id != nullptr);
    if (id != nullptr)
        out.WriteU32(*id);
    // The count is one byte, so callers keep cells to at most 255.
    out.WriteU8(static_cast<uint8_t>(cells.size()));
    for (const NetCell& cell : cells)
    {
        WriteText(out, cell.name);
        out.WriteU8(cell.kind);
        WriteCellValue(out, cell);
    }
}

bool ReadRowUpdate(NetBitStream& in, std::string& table, uint8_t& mode, bool& hasID, uint32_t& id,
                   std::vector<NetCell>& cells)
{
    uint8_t count = 0;
    // Stays 0 when the update names no row; hasID tells that from a real id of 0.
    id = 0;
    if (!ReadRequestHeader(in, table) || !in.ReadU8(mode) || !in.ReadBool(hasID) || (hasID && !in.ReadU32(id)) ||
        !in.ReadU8(count))
        return false;
    cells.clear();
    for (uint8_t i = 0; i < count; ++i)
    {
        NetCell cell;
        uint8_t kind = 0;
        // The kind is checked as a plain byte before the cast, so the enum holds only declared
        // values.
        if (!ReadText(in, cell.name) || !in.ReadU8(kind) || kind > kNetCellBinary)
            return false;
        cell.kind = static_cast<NetCellKind>(kind);
        if (!ReadCellValue(in, cell))
            return false;
        cells.push_back(std::move(cell));
    }
    return true;
}

void WriteTable(NetBitStream& out, const NetTable& table)
{
    out.WriteU16(static_cast<uint16_t>(table.columns.size()));
    for (const auto& [name, kind] : table.columns)
    {
        WriteText(out, name);
        out.WriteU8(kind);
    }
    out.WriteU32(static_cast<uint32_t>(table.rows.size()));
    for (const NetTable::Row& row : table.rows)
    {
        out.WriteU32(row.id);
        for (size_t c = 0; c < table.columns.size(); ++c)
        {
            // A row with fewer cells than columns is padded with absent ones, which keeps the
            // reader in step.
            const bool present = c < row.cells.size() && row.cells[c].present;
            out.WriteBool(present);
            if (present)
                WriteCellValue(out, row.cells[c]);
        }
    }
}

bool ReadTable(NetBitStream& in, NetTable& table)
{
    table = NetTable();
    uint16_t columns = 0;
    if (!in.ReadU16(columns))
        return false;
    for (uint16_t i = 0; i < columns; ++i)
    {
        std::string name;
        uint8_t kind = 0;
        if (!ReadText(in, name) || !in.ReadU8(kind) || kind > kNetCellBinary)
            return false;
        table.columns.emplace_back(std::move(name), static_cast<NetCellKind>(kind));
    }
    // The product is taken in 64 bits so it cannot wrap. Ten rows of 3 columns need at least 10 *
    // 35 = 350 bits.
    uint32_t rows = 0;
    // Each row takes at least its id and a bit per column.
    if (!in.ReadU32(rows) || static_cast<uint64_t>(rows) * (32 + columns) > in.GetNumberOfUnreadBits())
        return false;
    for (uint32_t r = 0; r < rows; ++r)
    {
        NetTable::Row row;
        if (!in.ReadU32(row.id))
            return false;
        for (const auto& [name, kind] : table.columns)
        {
            NetCell cell;
            // Name and kind are not repeated per row on the wire; they come from the column, and
            // the kind steers ReadCellValue.
            cell.name = name;
            cell.kind = kind;
            if (!in.ReadBool(cell.present) || (cell.present && !ReadCellValue(in, cell)))
                return false;
            row.cells.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }
    return true;
}
}
}
