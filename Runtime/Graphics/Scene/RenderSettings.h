// The scene's render settings: ambient light, fog, halo and flare strengths,
// the default spot cookie, the halo falloff and the sky material. One per
// loaded level, a level game manager stored in the scene file (slot 18). Its
// fog goes into the device's built-in vectors and the scene fog mode that
// passes without a fog mode of their own use; the render loops take the
// ambient colour from it. Main thread only.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Scene/StoredTypes.h"

class GfxDeviceBase;
class Material;
class Texture2D;

class RenderSettings : public LevelGameManager
{
    NUVRA_OBJECT_CLASS(RenderSettings, LevelGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    RenderSettings(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    // Density and halo strength kept in [0, 1].
    void CheckConsistency() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    const char* GetName() const override { return "RenderSettings"; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass();

    // The ambient colour, linearised when the project renders in linear space.
    void GetAmbientLinear(float out[4]) const;
    // Half the (linearised) ambient colour to the device.
    void SetupAmbient(GfxDeviceBase& device) const;
    // The scene fog mode (the mode with fog on, else 0) and the fog vectors
    // into the device: fog off writes start 10000, end 20000, density 0. The
    // colour is written either way.
    void ApplyFog() const;
    void ApplyFog(GfxDeviceBase& device) const;
    // 1 - e^-(density * distance)^2 with fog on, whatever the mode; else 0.
    float CalcFogFactor(float distance) const;
    // The stored spot cookie, else the built-in "Soft.psd" (null when the
    // built-in resources lack it).
    Texture2D* GetSpotCookie() const;

    // Setters of the scripting API: they store the value unchecked and then
    // re-apply the fog (ambient and fog values).
    void SetUseFog(bool value);
    void SetFogMode(int value);
    void SetFogColor(const StoredColor& value);
    void SetFogDensity(float value);
    void SetLinearFogStart(float value);
    void SetLinearFogEnd(float value);
    void SetAmbientLight(const StoredColor& value);
    void SetHaloStrength(float value) { m_HaloStrength = value; }
    void SetFlareStrength(float value) { m_FlareStrength = value; }
    void SetFlareFadeSpeed(float value) { m_FlareFadeSpeed = value; }
    void SetSkyboxMaterial(Material* material);
    void SetAmbient(float r, float g, float b, float a = 1.0f) { SetAmbientLight(StoredColor{r, g, b, a}); }

    // Gamma-space colour, as authored.
    StoredColor m_AmbientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float m_HaloStrength = 0.5f;
    float m_FlareStrength = 1.0f;
    float m_FlareFadeSpeed = 3.0f;
    bool m_Fog = false;
    // 1 linear, 2 exponential, 3 exponential squared.
    int m_FogMode = 3;
    StoredColor m_FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float m_LinearFogStart = 0.0f;
    float m_LinearFogEnd = 300.0f;
    float m_FogDensity = 0.01f;
    PPtr<Texture2D> m_SpotCookie;
    PPtr<Texture2D> m_HaloTexture;
    // The sky cameras with clear flags 1 draw when they have no Skybox of their own.
    PPtr<Material> m_SkyboxMaterial;
};

// The current scene's settings. A process that has the class but no loaded
// level gets a manager made from code in the slot; null only when the class
// is not registered.
RenderSettings* GetRenderSettings();
// Half the ambient colour, linearised, to the device (nothing without settings).
void SetAmbientFromRenderSettings(GfxDeviceBase& device);

template<class TransferFunction>
void RenderSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Fog, "m_Fog", 0x800);
    transfer.Align();
    transfer.Transfer(m_FogColor, "m_FogColor", 0x800);
    transfer.Transfer(m_FogMode, "m_FogMode", 0x800);
    transfer.Transfer(m_FogDensity, "m_FogDensity", 0x800);
    transfer.Transfer(m_LinearFogStart, "m_LinearFogStart", 0x800);
    transfer.Transfer(m_LinearFogEnd, "m_LinearFogEnd", 0x800);
    transfer.Transfer(m_AmbientLight, "m_AmbientLight", 0x800);
    transfer.Transfer(m_SkyboxMaterial, "m_SkyboxMaterial", 0x800);
    transfer.Transfer(m_HaloStrength, "m_HaloStrength");
    transfer.Transfer(m_FlareStrength, "m_FlareStrength");
    transfer.Transfer(m_FlareFadeSpeed, "m_FlareFadeSpeed");
    transfer.Transfer(m_HaloTexture, "m_HaloTexture");
    transfer.Transfer(m_SpotCookie, "m_SpotCookie");
}
