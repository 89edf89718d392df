// libFuzzer target: arbitrary bytes read as outside JSON. What the reader
// accepts nests no deeper than its bound and converts; nothing it refuses
// takes more than one pass.
#include "PlatformKit/Foundation/OutsideJson.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The deepest container nesting of a tree, counted without recursion.
int Depth(const nlohmann::json& root)
{
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> pending = {{&root, 1}};
    while (!pending.empty())
    {
        auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node->is_structured())
            continue;
        deepest = depth > deepest ? depth : deepest;
        for (const nlohmann::json& child : *node)
            pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<nlohmann::json> parsed = plat::ParseOutsideJson(text, error);
    if (!parsed)
    {
        if (error.empty())
            std::abort();
        return 0;
    }
    if (Depth(*parsed) > plat::kOutsideJsonMaxDepth)
        std::abort();
    plat::Value value;
    if (!plat::OutsideJsonToValue(*parsed, value))
        std::abort();
    return 0;
}
