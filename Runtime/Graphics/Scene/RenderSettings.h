// The scene's render settings the render loops read: the ambient light, fog,
// halo and flare strengths. One instance per process until levels store
// their own.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"

class GfxDeviceBase;
class Material;

class RenderSettings
{
public:
    // Gamma-space colour, as authored.
    float m_AmbientLight[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float m_HaloStrength = 0.5f;
    float m_FlareStrength = 1.0f;
    float m_FlareFadeSpeed = 3.0f;
    bool m_Fog = false;
    float m_FogDensity = 0.01f;
    // 1 linear, 2 exponential, 3 exponential squared.
    int m_FogMode = 3;
    float m_FogColor[4] = {0.5f, 0.5f, 0.5f, 1.0f};
    float m_LinearFogStart = 0.0f;
    float m_LinearFogEnd = 300.0f;
    // The sky cameras with clear flags 1 draw; none: they clear to colour.
    PPtr<Material> m_SkyboxMaterial;

    // The ambient colour, linearised when the project renders in linear space.
    void GetAmbientLinear(float out[4]) const;
    void SetAmbient(float r, float g, float b, float a = 1.0f)
    {
        m_AmbientLight[0] = r;
        m_AmbientLight[1] = g;
        m_AmbientLight[2] = b;
        m_AmbientLight[3] = a;
    }
};

RenderSettings& GetRenderSettings();
// Half the ambient colour, linearised, to the device.
void SetAmbientFromRenderSettings(GfxDeviceBase& device);
