// The one reader of JSON that comes from outside the process: server and
// channel replies, notification payloads. The parse stops at a fixed nesting
// depth before any deeper value is built, so a reply of a million opening
// brackets costs one pass and a clear error, never the stack; the conversion
// to a plat::Value is bounded by the same depth.
#pragma once

#include "PlatformKit/Foundation/Value.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace plat
{
// The deepest nesting outside JSON may have (the top level is depth 1).
constexpr int kOutsideJsonMaxDepth = 64;

// The error text of a reply nested past the bound.
constexpr const char* kOutsideJsonTooDeep = "reply nested too deeply";

// Parses text of outside JSON whose arrays and objects nest at most
// `maxDepth` deep. On failure answers nothing and sets `error` to
// "reply nested too deeply" or "reply is not valid JSON".
std::optional<nlohmann::json> ParseOutsideJson(const std::string& text, std::string& error,
                                               int maxDepth = kOutsideJsonMaxDepth);

// How nulls fare in a converted value.
enum class JsonNulls
{
    Keep, // a null value in a dictionary or array
    Drop  // left out, as the platform's dictionaries cannot hold them
};

// A parsed value as a plat::Value: whole numbers become integers (unsigned
// ones past the signed range become reals), others reals. Fails, leaving
// `out` untouched, when the value nests deeper than `maxDepth`.
bool OutsideJsonToValue(const nlohmann::json& json, Value& out, JsonNulls nulls = JsonNulls::Keep,
                        int maxDepth = kOutsideJsonMaxDepth);

// Parse and conversion in one; `error` as above.
std::optional<Value> ParseOutsideJsonValue(const std::string& text, std::string& error,
                                           JsonNulls nulls = JsonNulls::Keep, int maxDepth = kOutsideJsonMaxDepth);
} // namespace plat
