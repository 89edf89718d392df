// Property-name interning: one ordered map from name to ID, built-in names
// resolved through the built-in parameter name tables.
#include "Runtime/Graphics/Device/FastPropertyName.h"

#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Core/Memory/RuntimeStatic.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace FastPropertyNameDetail
{
struct NameMap
{
    std::map<std::string, int> ids;
};

// Owned by the shader-tag clean-up (ClearAll), not by the exit sequence.
RuntimeStatic<NameMap> g_Map;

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
    if (g_Map.Peek() == nullptr)
        BuiltinShaderParam::InitializeBuiltinNameTables();
    NameMap* map = &g_Map.Get();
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
    if (const NameMap* map = g_Map.Peek())
        for (const auto& entry : map->ids)
            if (entry.second == id)
                return entry.first.c_str();
    return kNoName;
}

unsigned FastPropertyName::PropertyNameHash(const char* name)
{
    // The CRC-32 of the name's bytes, in the 28 bits that stored files keep.
    if (name == nullptr)
        return 0;
    return static_cast<unsigned>(crc32_z(0, reinterpret_cast<const Bytef*>(name), std::strlen(name))) & 0x0FFFFFFFu;
}

int FastPropertyName::FindPropertyIDByHash(unsigned hash)
{
    int found = -1;
    if (const FastPropertyNameDetail::NameMap* map = FastPropertyNameDetail::g_Map.Peek())
        for (const auto& entry : map->ids)
            if (PropertyNameHash(entry.first.c_str()) == hash)
                found = entry.second;
    return found;
}

void FastPropertyName::ClearAll()
{
    FastPropertyNameDetail::g_Map.Destroy();
    BuiltinShaderParam::CleanupBuiltinNameTables();
}
