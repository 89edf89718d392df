// The least GL ES graphics device: see GfxDeviceGLES.h.
#include "Runtime/Graphics/GfxDeviceGLES.h"

#include "Platform/iOS/ShellServices.h"
#include "Runtime/Core/Player/PlayerLoop.h"

#include <GLES3/gl3.h>

void GfxDeviceGLES::PresentFrame()
{
    // Without shell services a present does nothing.
    if (ShellServices* shell = GetShellServices())
        shell->NotifyPresent(GetPlayerFrameStats());
}

void GfxDeviceGLES::FinishRendering()
{
    glFinish();
}

void GfxDeviceGLES::SetBackBuffer(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    // Only the pointers are kept, so both records must outlive their use as back buffer.
    m_BackColor = color;
    m_BackDepth = depth;
    // The colour surface's framebuffer wins and depth's is the fallback. If both are 0, the
    // current GL binding stays.
    unsigned framebuffer = color ? color->framebuffer : 0;
    if (framebuffer == 0 && depth)
        framebuffer = depth->framebuffer;
    if (framebuffer != 0)
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

unsigned GfxDeviceGLES::GetNativeTexture(int textureID) const
{
    // Uses find because operator[] would insert an entry for an unknown ID.
    auto it = m_NativeTextures.find(textureID);
    return it == m_NativeTextures.end() ? 0 : it->second;
}

GfxDeviceGLES* GetGfxDeviceGLES()
{
    return dynamic_cast<GfxDeviceGLES*>(GetGfxDevicePtr());
}
