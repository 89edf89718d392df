// Whether the renderer can draw real-time shadows on this device.
#pragma once

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"

// Shader level 20 or more, rendering into textures and cube maps, the depth
// render-texture format and non-power-of-two render textures.
inline bool RendererSupportsShadows()
{
    const GfxCaps& caps = GetGraphicsCaps();
    if (caps.shaderLevel < 20)
        return false;
    constexpr int kDepthRenderTextureFormat = 1;
    return RenderTexture::IsEnabled() && caps.supportsRenderToCubemap && caps.supportsRenderTextureFormat[kDepthRenderTextureFormat] &&
        caps.npotRenderTextureSupport > 0;
}
