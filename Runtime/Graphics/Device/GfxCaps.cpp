// The process's capability record and the GL code's pointer to its GL ES part.
#include "Runtime/Graphics/Device/GfxCaps.h"

namespace GfxCapsDetail
{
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
