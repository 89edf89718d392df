// Conversion between libplist trees and Values, and the file helpers.
#include "PlatformKit/Bundle/PropertyList.h"

#include "PlatformKit/Foundation/AtomicFile.h"
#include "PlatformKit/Foundation/Log.h"

#include <plist/plist.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>


namespace plat
{
namespace PropertyListDetail
{
constexpr int kMaxDepth = 64;
constexpr uintmax_t kMaxFileBytes = 64u << 20;

bool ToValue(plist_t node, int depth, Value& out)
{
    if (depth > kMaxDepth)
        return false;
    switch (plist_get_node_type(node))
    {
    case PLIST_BOOLEAN:
    {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        out = Value(v != 0);
        return true;
    }
    case PLIST_UINT:
    {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        out = Value(static_cast<int64_t>(v));
        return true;
    }
    case PLIST_REAL:
    {
        double v = 0;
        plist_get_real_val(node, &v);
        out = Value(v);
        return true;
    }
    case PLIST_STRING:
    {
        char* v = nullptr;
        plist_get_string_val(node, &v);
        out = Value(std::string(v ? v : ""));
        std::free(v);
        return true;
    }
    case PLIST_DATA:
    {
        char* v = nullptr;
        uint64_t length = 0;
        plist_get_data_val(node, &v, &length);
        std::vector<uint8_t> bytes(v, v + (v ? length : 0));
        std::free(v);
        out = Value::data(std::move(bytes));
        return true;
    }
    case PLIST_DATE:
    {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        out = Value::date(sec + usec / 1e6);
        return true;
    }
    case PLIST_ARRAY:
    {
        Value::Array items;
        uint32_t n = plist_array_get_size(node);
        for (uint32_t i = 0; i < n; ++i)
        {
            Value item;
            if (!ToValue(plist_array_get_item(node, i), depth + 1, item))
                return false;
            items.push_back(std::move(item));
        }
        out = Value(std::move(items));
        return true;
    }
    case PLIST_DICT:
    {
        Value::Dictionary entries;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        bool ok = true;
        for (;;)
        {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!item)
            {
                std::free(key);
                break;
            }
            Value v;
            if (ok && !ToValue(item, depth + 1, v))
                ok = false;
            if (ok)
                entries[key ? key : ""] = std::move(v);
            std::free(key);
        }
        std::free(it);
        if (!ok)
            return false;
        out = Value(std::move(entries));
        return true;
    }
    default:
        out = Value();
        return true;
    }
}

plist_t FromValue(const Value& v)
{
    switch (v.kind())
    {
    case Value::Kind::Bool: return plist_new_bool(v.asBool());
    case Value::Kind::Integer: return plist_new_uint(static_cast<uint64_t>(v.asInteger()));
    case Value::Kind::Real: return plist_new_real(v.asReal());
    case Value::Kind::String: return plist_new_string(v.asString().c_str());
    case Value::Kind::Data:
        return plist_new_data(reinterpret_cast<const char*>(v.asData().data()), v.asData().size());
    case Value::Kind::Date:
    {
        double t = v.asReal();
        int32_t sec = static_cast<int32_t>(t);
        return plist_new_date(sec, static_cast<int32_t>((t - sec) * 1e6));
    }
    case Value::Kind::Array:
    {
        plist_t a = plist_new_array();
        for (const Value& item : v.asArray())
            plist_array_append_item(a, FromValue(item));
        return a;
    }
    case Value::Kind::Dictionary:
    {
        plist_t d = plist_new_dict();
        for (const auto& [key, item] : v.asDictionary())
            plist_dict_set_item(d, key.c_str(), FromValue(item));
        return d;
    }
    case Value::Kind::Null: break;
    }
    return plist_new_string("");
}
} // namespace PropertyListDetail

bool ParsePropertyList(const std::string& bytes, const std::string& source, Value& out)
{
    if (bytes.size() > PropertyListDetail::kMaxFileBytes)
    {
        Log(LogLevel::Error, "property list \"%s\" is too large", source.c_str());
        return false;
    }
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root)
    {
        Log(LogLevel::Error, "\"%s\" is not a property list", source.c_str());
        return false;
    }
    Value value;
    bool ok = PropertyListDetail::ToValue(root, 0, value);
    plist_free(root);
    if (!ok)
    {
        Log(LogLevel::Error, "property list \"%s\" nests too deep", source.c_str());
        return false;
    }
    out = std::move(value);
    return true;
}

bool ReadPropertyListFile(const std::string& path, Value& out)
{
    std::error_code ec;
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
    {
        Log(LogLevel::Error, "cannot read the property list \"%s\"", path.c_str());
        return false;
    }
    if (size > PropertyListDetail::kMaxFileBytes)
    {
        Log(LogLevel::Error, "property list \"%s\" is too large", path.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in && !in.eof())
    {
        Log(LogLevel::Error, "cannot read the property list \"%s\"", path.c_str());
        return false;
    }
    return ParsePropertyList(bytes.str(), path, out);
}

bool WritePropertyListFile(const std::string& path, const Value& value)
{
    plist_t root = PropertyListDetail::FromValue(value);
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    plist_free(root);
    if (!xml)
    {
        Log(LogLevel::Error, "cannot encode the property list \"%s\"", path.c_str());
        return false;
    }
    // Owner-only from creation (preferences may hold a player's choices),
    // and on disk before the rename, so a crash leaves the old file or the
    // new one, never a torn one.
    const bool ok = WriteFileAtomically(path, xml, length);
    plist_to_xml_free(xml);
    if (!ok)
    {
        Log(LogLevel::Error, "cannot write the property list \"%s\"", path.c_str());
        return false;
    }
    return true;
}
} // namespace plat
