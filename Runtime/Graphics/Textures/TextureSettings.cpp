// Sampling settings and the anisotropy limits.
#include "Runtime/Graphics/Textures/TextureSettings.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"

#include <algorithm>

namespace
{
// Shared by the whole process and read on each GetDeviceAniso call, so a changed limit reaches a
// texture when its settings are next applied.
int g_UserMinAniso = 1;
int g_UserMaxAniso = 16;
TextureParamsHandler g_TextureParamsHandler = nullptr;
}

void SetTextureParamsHandler(TextureParamsHandler handler)
{
    g_TextureParamsHandler = handler;
}

void GLTextureSettings::CheckConsistency()
{
    m_FilterMode = std::clamp(m_FilterMode, 0, 2);
    m_WrapMode = std::clamp(m_WrapMode, 0, 1);
}

int GLTextureSettings::GetDeviceAniso() const
{
    // These cases are settled before the limits, so a raised minimum does not switch anisotropy on
    // for them.
    if (m_Aniso == 0 || m_FilterMode == 0)
        return 1;
    // With limits of 2 and 8, requests of 1, 4 and 16 give 2, 4 and 8.
    if (m_Aniso < g_UserMinAniso)
        return g_UserMinAniso;
    return std::min(m_Aniso, g_UserMaxAniso);
}

void GLTextureSettings::Apply(int textureID, int dimension, bool hasMipMap, int colorSpace) const
{
    // A handler takes the device's place, and only it is told the colour space. With neither
    // present the call does nothing.
    if (g_TextureParamsHandler)
        g_TextureParamsHandler(textureID, dimension, m_FilterMode, m_WrapMode, GetDeviceAniso(), hasMipMap, colorSpace);
    else if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetTextureParams(textureID, dimension, m_FilterMode, m_WrapMode, GetDeviceAniso(), hasMipMap);
}

void GLTextureSettings::SetAnisoLimits(int minAniso, int maxAniso)
{
    g_UserMinAniso = minAniso;
    g_UserMaxAniso = maxAniso;
    if (minAniso <= 0)
        ErrorString("gUserMinAniso < 1");
    if (maxAniso > 16)
        ErrorString("gUserMaxAniso > 16");
}

void GLTextureSettings::GetAnisoLimits(int& minAniso, int& maxAniso)
{
    minAniso = g_UserMinAniso;
    maxAniso = g_UserMaxAniso;
}
