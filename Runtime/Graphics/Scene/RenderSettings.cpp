#include "Runtime/Graphics/Scene/RenderSettings.h"

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"

RenderSettings& GetRenderSettings()
{
    static RenderSettings settings;
    return settings;
}

void RenderSettings::GetAmbientLinear(float out[4]) const
{
    for (int i = 0; i < 3; ++i)
        out[i] = GammaToLinearChannelIfLinear(m_AmbientLight[i]);
    out[3] = m_AmbientLight[3];
}

void SetAmbientFromRenderSettings(GfxDeviceBase& device)
{
    float ambient[4];
    GetRenderSettings().GetAmbientLinear(ambient);
    const float half[4] = {ambient[0] * 0.5f, ambient[1] * 0.5f, ambient[2] * 0.5f, ambient[3]};
    device.SetAmbient(half);
}
