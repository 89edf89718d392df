// Reads of what a master server or a game server sends in the kit's
// lightweight-database form: host-list tables (message 78), row updates
// (75) and request headers. The first byte picks the reader.
#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetDatabaseFormat.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    plat::NetBitStream in(data + 1, size - 1);
    switch (data[0] % 3)
    {
        case 0:
        {
            plat::NetTable table;
            if (plat::NetDatabase::ReadTable(in, table))
            {
                // What the interface reads of each row: every cell in place.
                for (const plat::NetTable::Row& row : table.rows)
                {
                    if (row.cells.size() != table.columns.size())
                        __builtin_trap();
                }
            }
            break;
        }
        case 1:
        {
            std::string table;
            uint8_t mode;
            bool hasID;
            uint32_t id;
            std::vector<plat::NetCell> cells;
            plat::NetDatabase::ReadRowUpdate(in, table, mode, hasID, id, cells);
            break;
        }
        default:
        {
            std::string table;
            plat::NetDatabase::ReadRequestHeader(in, table);
            break;
        }
    }
    return 0;
}
