// The render-texture switch.
#include "Runtime/Graphics/Textures/RenderTexture.h"

#include "Runtime/Graphics/Device/GfxCaps.h"

namespace RenderTextureDetail
{
    bool g_Enabled = true;
}

bool RenderTexture::IsEnabled()
{
    return RenderTextureDetail::g_Enabled && GetGraphicsCaps().maxRenderTextureSize > 0;
}

void RenderTexture::SetEnabled(bool enabled)
{
    RenderTextureDetail::g_Enabled = enabled;
}
