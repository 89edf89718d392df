// Property-name interning: one map from name to ID under one lock, built-in
// names resolved through the built-in parameter name tables.
#include "Runtime/Graphics/Device/FastPropertyName.h"

#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Core/Memory/RuntimeStatic.h"
#include "Runtime/Core/Threads/Mutex.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace FastPropertyNameDetail
{
// The name map with two indexes beside it, so that neither a name by ID nor
// an ID by hash walks the map: ordinary IDs index a vector of the map's own
// keys (node keys never move), and each hash keeps the name that sorts last
// byte-wise among those that share it, as a walk in name order would find.
struct NameMap
{
    std::unordered_map<std::string, int> ids;
    std::vector<const std::string*> namesByID;
    struct HashEntry
    {
        const std::string* name;
        int id;
    };
    std::unordered_map<unsigned, HashEntry> idsByHash;
};

// Owned by the shader-tag clean-up (ClearAll), not by the exit sequence.
RuntimeStatic<NameMap> g_Map;

// One lock for the map, its indexes and the counter: the preloading thread
// interns the names of the materials it reads while the main thread interns
// script and uniform names. It outlives the exit sequence; the built-in name
// tables' own lock is only ever taken inside it, never the other way round.
struct MapLockTag;
inline Mutex& MapMutex() { return ImmortalLock<Mutex, MapLockTag>(); }

inline int& Counter()
{
    static int counter = 0;
    return counter;
}

void AddToIndexes(NameMap& map, const std::string& name, int id)
{
    if (!FastPropertyName::IsBuiltin(id))
    {
        if (size_t(id) >= map.namesByID.size())
            map.namesByID.resize(size_t(id) + 1, nullptr);
        map.namesByID[size_t(id)] = &name;
    }
    const unsigned hash = FastPropertyName::PropertyNameHash(name.c_str());
    auto [it, added] = map.idsByHash.try_emplace(hash, NameMap::HashEntry{&name, id});
    if (!added && std::strcmp(it->second.name->c_str(), name.c_str()) < 0)
        it->second = NameMap::HashEntry{&name, id};
}
}

int FastPropertyName::Intern(const char* name)
{
    using namespace FastPropertyNameDetail;
    using BuiltinShaderParam::Table;
    if (!name)
        return -1;
    Mutex::AutoLock lock(MapMutex());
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
    auto inserted = map->ids.emplace(name, id).first;
    AddToIndexes(*map, inserted->first, id);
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
    // The text stays where it is until the clean-up at shutdown.
    Mutex::AutoLock lock(MapMutex());
    if (const NameMap* map = g_Map.Peek())
        if (size_t(id) < map->namesByID.size() && map->namesByID[size_t(id)] != nullptr)
            return map->namesByID[size_t(id)]->c_str();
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
    using namespace FastPropertyNameDetail;
    Mutex::AutoLock lock(MapMutex());
    if (const NameMap* map = g_Map.Peek())
    {
        auto it = map->idsByHash.find(hash);
        if (it != map->idsByHash.end())
            return it->second.id;
    }
    return -1;
}

void FastPropertyName::ClearAll()
{
    Mutex::AutoLock lock(FastPropertyNameDetail::MapMutex());
    FastPropertyNameDetail::g_Map.Destroy();
    BuiltinShaderParam::CleanupBuiltinNameTables();
}
