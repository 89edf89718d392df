// Property-name interning: one ordered map from name to ID, built-in names
// resolved through the built-in parameter name tables.
#include "Runtime/Graphics/Device/FastPropertyName.h"

#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace FastPropertyNameDetail
{
struct NameMap
{
    std::map<std::string, int> ids;
};

inline std::unique_ptr<NameMap>& MapSlot()
{
    static std::unique_ptr<NameMap> map;
    return map;
}

inline int& Counter()
{
    static int counter = 0;
    return counter;
}
}

int FastPropertyName::Intern(const char* name)
{
    using namespace FastPropertyNameDetail;
    using BuiltinShaderParam::Table;
    if (!name)
        return -1;
    std::unique_ptr<NameMap>& map = MapSlot();
    if (!map)
    {
        BuiltinShaderParam::InitializeBuiltinNameTables();
        map = std::make_unique<NameMap>();
    }
    auto it = map->ids.find(name);
    if (it != map->ids.end())
        return it->second;

    int id;
    int index;
    if ((index = BuiltinShaderParam::FindBuiltinIndex(Table::Vectors, name)) >= 0)
        id = int(kBuiltinVectorFlag | unsigned(index));
    else if ((index = BuiltinShaderParam::FindBuiltinIndex(Table::Matrices, name)) >= 0)
        id = int(kBuiltinMatrixFlag | unsigned(index));
    else if ((index = BuiltinShaderParam::FindBuiltinIndex(Table::Textures, name)) >= 0)
        id = int(kBuiltinTextureFlag | unsigned(index));
    else
        id = Counter()++;
    map->ids.emplace(name, id);
    return id;
}

const char* FastPropertyName::GetName(int id)
{
    using namespace FastPropertyNameDetail;
    using BuiltinShaderParam::Table;
    static const char* const kNoName = "<noninit>";
    if (id == -1)
        return kNoName;
    if (IsBuiltin(id))
    {
        const int index = int(unsigned(id) & kBuiltinIndexMask);
        const unsigned flag = unsigned(id) & kBuiltinFlagMask;
        const Table table = flag == kBuiltinVectorFlag ? Table::Vectors
            : flag == kBuiltinMatrixFlag               ? Table::Matrices
                                                       : Table::Textures;
        const char* name = BuiltinShaderParam::GetBuiltinName(table, index);
        return name ? name : kNoName;
    }
    const std::unique_ptr<NameMap>& map = MapSlot();
    if (map)
        for (const auto& entry : map->ids)
            if (entry.second == id)
                return entry.first.c_str();
    return kNoName;
}

unsigned FastPropertyName::PropertyNameHash(const char* name)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); p && *p; ++p)
    {
        crc ^= *p;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return (crc ^ 0xFFFFFFFFu) & 0x0FFFFFFFu;
}

int FastPropertyName::FindPropertyIDByHash(unsigned hash)
{
    const std::unique_ptr<FastPropertyNameDetail::NameMap>& map = FastPropertyNameDetail::MapSlot();
    int found = -1;
    if (map)
        for (const auto& entry : map->ids)
            if (PropertyNameHash(entry.first.c_str()) == hash)
                found = entry.second;
    return found;
}

void FastPropertyName::ClearAll()
{
    FastPropertyNameDetail::MapSlot().reset();
    BuiltinShaderParam::CleanupBuiltinNameTables();
}
