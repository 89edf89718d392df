// JSON payloads of remote notifications.
#include "PlatformKit/Notifications/RemotePayload.h"

#include "PlatformKit/Foundation/OutsideJson.h"

namespace plat
{
namespace
{
constexpr size_t kMaxPayload = 4096;
constexpr int kMaxDepth = 32;
} // namespace

std::optional<Value> ParseRemotePayload(const std::string& json, std::string& error)
{
    // The size is tested before parsing, so an oversized text costs no parse. Exactly 4096 bytes
    // still passes.
    if (json.size() > kMaxPayload)
    {
        error = "payload of " + std::to_string(json.size()) + " bytes is over 4096";
        return std::nullopt;
    }
    std::optional<nlohmann::json> parsed = ParseOutsideJson(json, error, kMaxDepth + 1);
    if (!parsed)
    {
        // Only the depth failure keeps its own message; every other parser error is replaced by
        // one general text.
        if (error == kOutsideJsonTooDeep)
            error = "payload nested deeper than 32 levels";
        else
            error = "payload is not valid JSON";
        return std::nullopt;
    }
    // Valid JSON such as [1] or 3 gets this far, but has no keys to make a dictionary from.
    if (!parsed->is_object())
    {
        error = "payload is not a JSON object";
        return std::nullopt;
    }
    Value out;
    if (!OutsideJsonToValue(*parsed, out, JsonNulls::Drop, kMaxDepth + 1))
    {
        error = "payload nested deeper than 32 levels";
        return std::nullopt;
    }
    return out;
}
} // namespace plat
