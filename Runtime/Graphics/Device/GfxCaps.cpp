// The process's capability record and the GL code's pointer to its GL ES part.
#include "Runtime/Graphics/Device/GfxCaps.h"

#include <sys/sysinfo.h>

#include <cstring>

namespace GfxCapsDetail
{
// Holds the one capability record and a separate pointer to its GL ES part, which stays null until
// SetGraphicsCapsGLES is called, with helpers that search extension lists and read the memory
// size.
inline GfxCapsGLES* g_CapsGLES = nullptr;
}

GfxCaps& GetGraphicsCaps()
{
    static GfxCaps caps;
    return caps;
}

GfxCapsGLES* GetGraphicsCapsGLES()
{
    return GfxCapsDetail::g_CapsGLES;
}

void SetGraphicsCapsGLES(GfxCapsGLES* gles)
{
    GfxCapsDetail::g_CapsGLES = gles;
}

void GfxCaps::PostInit(int physicalMemoryMB)
{
    const bool memory = physicalMemoryMB == 0 || physicalMemoryMB > 449;
    hasFullFeatureSet = shaderLevel >= 30 && hasDepthTexture && supportsRenderToCubemap && supports3DTextures && hasMultisample && memory;
}

bool FindGLExtension(const char* extensions, const char* name)
{
    if (extensions == nullptr || name == nullptr || name[0] == '\0' || std::strchr(name, ' ') != nullptr)
        return false;
    const size_t length = std::strlen(name);
    // The search goes on after a partial hit, since a longer name that contains this one may come
    // earlier in the list.
    for (const char* at = std::strstr(extensions, name); at != nullptr; at = std::strstr(at + 1, name))
    {
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == '\0' || at[length] == ' ';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

std::string CheckGraphicsDeviceSupport()
{
    return std::string();
}

int GetPhysicalMemoryMB()
{
    struct sysinfo info;
    if (sysinfo(&info) != 0)
        return 0;
    // Widened to 64 bits before the multiplication, which could overflow 32 bits with 4 GB or
    // more.
    return int((uint64_t(info.totalram) * info.mem_unit) >> 20);
}
