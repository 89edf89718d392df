// The tag map, ordered by case-insensitive comparison so that a lookup finds
// a tag whatever letter case it is written in.
#include "Runtime/Graphics/Prismol/ShaderTag.h"

#include "Runtime/Core/Memory/RuntimeInitializeTable.h"
#include "Runtime/Core/Memory/RuntimeStatic.h"
#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"

#include <map>
#include <string>

namespace
{
// Compares the folded bytes one by one and lets the shorter text win a tie, so "Queue" sorts
// before "QueueX". std::map treats two keys as one when neither is less, which is how "Queue" and
// "QUEUE" share an entry.
struct IgnoringAsciiCase
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        const size_t n = a.size() < b.size() ? a.size() : b.size();
        for (size_t i = 0; i < n; ++i)
        {
            const unsigned char ca = static_cast<unsigned char>(FoldAsciiCase(a[i]));
            const unsigned char cb = static_cast<unsigned char>(FoldAsciiCase(b[i]));
            if (ca != cb)
                return ca < cb;
        }
        return a.size() < b.size();
    }
};

typedef std::map<std::string, int, IgnoringAsciiCase> TagMap;
// Owned by ClearAll, which the runtime clean-up calls.
RuntimeStatic<TagMap> g_Tags;

TagMap& Tags() { return g_Tags.Get(); }

int g_NextTag = 0;

RegisterRuntimeInitializeAndCleanup s_ShaderTagCleanup(nullptr, ShaderTag::ClearAll);
}

int ShaderTag::Intern(const char* text)
{
    // emplace leaves an existing entry untouched, so the first spelling and its ID stay, and the
    // counter moves on only when a new text went in.
    auto [it, inserted] = Tags().emplace(text, g_NextTag);
    if (inserted)
        ++g_NextTag;
    return it->second;
}

const char* ShaderTag::GetName(int id)
{
    // The map is keyed by text, so an ID needs a scan. The returned pointer belongs to the map's
    // key and ends with ClearAll.
    for (const auto& entry : Tags())
        if (entry.second == id)
            return entry.first.c_str();
    return "<unknown tag>";
}

void ShaderTag::ClearAll()
{
    FastPropertyName::ClearAll();
    g_Tags.Destroy();
    g_NextTag = 0;
    ShutdownKeywords();
}
