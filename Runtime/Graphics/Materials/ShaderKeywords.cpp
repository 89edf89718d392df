// The keyword registry and the global keyword set.
#include "Runtime/Graphics/Materials/ShaderKeywords.h"

#include "Runtime/Core/Memory/RuntimeStatic.h"

#include <map>
#include <string>

namespace
{
// Registered in this order when the registry is made, so their indices are
// fixed in every run.
const char* const kBuiltinKeywords[] = {
    "SPOT", "DIRECTIONAL", "DIRECTIONAL_COOKIE", "POINT", "POINT_COOKIE",
    "SHADOWS_OFF", "SHADOWS_DEPTH", "SHADOWS_SCREEN", "SHADOWS_CUBE", "SHADOWS_SOFT",
    "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE", "LIGHTMAP_OFF", "LIGHTMAP_ON",
    "DIRLIGHTMAP_OFF", "DIRLIGHTMAP_ON", "VERTEXLIGHT_ON", "SOFTPARTICLES_ON",
    "HDR_LIGHT_PREPASS_ON",
};

// Owned by ShutdownKeywords, which the runtime clean-up calls.
RuntimeStatic<std::map<std::string, int>> g_Registry;

ShaderKeywordSet g_GlobalKeywords;
}

int GetKeywordIndex(const std::string& name)
{
    std::map<std::string, int>* registry = g_Registry.Peek();
    if (registry == nullptr)
    {
        registry = &g_Registry.Get();
        for (const char* keyword : kBuiltinKeywords)
            registry->emplace(keyword, int(registry->size()));
    }
    auto it = registry->find(name);
    if (it != registry->end())
        return it->second;
    if (registry->size() >= ShaderKeyword::kMaxKeywords)
        return ShaderKeyword::kMaxKeywords;
    const int index = int(registry->size());
    registry->emplace(name, index);
    return index;
}

ShaderKeywordSet& GetGlobalKeywords()
{
    return g_GlobalKeywords;
}

void SetGlobalKeywords(const ShaderKeywordSet& keywords)
{
    g_GlobalKeywords = keywords;
}

void EnableGlobalKeyword(const std::string& name)
{
    g_GlobalKeywords.Enable(GetKeywordIndex(name));
}

void DisableGlobalKeyword(const std::string& name)
{
    g_GlobalKeywords.Disable(GetKeywordIndex(name));
}

void ShutdownKeywords()
{
    g_Registry.Destroy();
}
