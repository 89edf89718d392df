// Platform name texts of sub-program headers.
#include "Runtime/Graphics/Prismol/ShaderPlatforms.h"

#include <cstring>

namespace Prismol
{
// Maps renderer codes to platform names by table position and searches header texts for them.
const char* GetPlatformNameText(int renderer)
{
    static const char* const kNames[] = {
        "opengl", "d3d9", "d3d11", "ps3", nullptr, nullptr, "xbox360", nullptr,
        "gles ", "flash", "glesdesktop ", nullptr, "psp2", "ps4", "xboxone",
    };
    // Codes outside the table give null, just like codes with an empty entry, such as 4.
    if (renderer < 0 || renderer >= int(sizeof(kNames) / sizeof(kNames[0])))
        return nullptr;
    return kNames[renderer];
}

bool ProgramTextLacksPlatform(int renderer, const char* header)
{
    const char* name = GetPlatformNameText(renderer);
    if (!header || !name)
        return false;
    return std::strstr(header, name) == nullptr;
}
}
