// JSON payloads of remote notifications.
#include "PlatformKit/Notifications/RemotePayload.h"

#include <nlohmann/json.hpp>

namespace plat
{
namespace RemotePayloadDetail
{
constexpr size_t kMaxPayload = 4096;
constexpr int kMaxDepth = 32;

bool Convert(const nlohmann::json& j, int depth, Value& out)
{
    if (depth > kMaxDepth)
        return false;
    switch (j.type())
    {
    case nlohmann::json::value_t::object:
    {
        Value::Dictionary d;
        for (const auto& [key, item] : j.items())
        {
            Value v;
            if (!Convert(item, depth + 1, v))
                return false;
            if (!item.is_null())
                d[key] = std::move(v);
        }
        out = Value(std::move(d));
        return true;
    }
    case nlohmann::json::value_t::array:
    {
        Value::Array a;
        for (const auto& item : j)
        {
            Value v;
            if (!Convert(item, depth + 1, v))
                return false;
            if (!item.is_null())
                a.push_back(std::move(v));
        }
        out = Value(std::move(a));
        return true;
    }
    case nlohmann::json::value_t::string: out = Value(j.get<std::string>()); return true;
    case nlohmann::json::value_t::boolean: out = Value(j.get<bool>()); return true;
    case nlohmann::json::value_t::number_integer: out = Value(j.get<int64_t>()); return true;
    case nlohmann::json::value_t::number_unsigned:
        if (j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            out = Value(j.get<double>());
        else
            out = Value(static_cast<int64_t>(j.get<uint64_t>()));
        return true;
    case nlohmann::json::value_t::number_float: out = Value(j.get<double>()); return true;
    default: out = Value(); return true;
    }
}
} // namespace RemotePayloadDetail

std::optional<Value> ParseRemotePayload(const std::string& json, std::string& error)
{
    if (json.size() > RemotePayloadDetail::kMaxPayload)
    {
        error = "payload of " + std::to_string(json.size()) + " bytes is over 4096";
        return std::nullopt;
    }
    // The size cap keeps the nesting small enough for the parser and the
    // conversion checks the depth.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    if (parsed.is_discarded())
    {
        error = "payload is not valid JSON";
        return std::nullopt;
    }
    if (!parsed.is_object())
    {
        error = "payload is not a JSON object";
        return std::nullopt;
    }
    Value out;
    if (!RemotePayloadDetail::Convert(parsed, 0, out))
    {
        error = "payload nested deeper than 32 levels";
        return std::nullopt;
    }
    return out;
}
} // namespace plat
