/*
 * Holds a scene's ambient, fog, halo and flare settings and hands fog and ambient to the graphics
 * device. Fog is pushed: loading and the fog setters call ApplyFog, which updates the shader fog
 * mode and the device's builtin values together. Ambient is pulled, when SetupAmbient runs with a
 * device. GetRenderSettings is the way in and creates the manager when its slot is empty.
 */
#include "Runtime/Graphics/Scene/RenderSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Prismol/PassState.h"
#include "Runtime/Graphics/Textures/BuiltinTextures.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Loading/Resources/BuiltinResourceManager.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(RenderSettings, &RenderSettings::InitializeClass,
    &RenderSettings::PostInitializeClass, &RenderSettings::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(RenderSettings)

RenderSettings::RenderSettings(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}

void RenderSettings::InitializeClass()
{
    // Lets data that calls the field m_Ambient load into m_AmbientLight.
    RegisterFieldNameConversion("RenderSettings", "m_Ambient", "m_AmbientLight");
}

// Scenes render once the engine's own textures exist: the defaults texture
// properties name ("white", "black", "bump" ...) and the lookups lights use.
void RenderSettings::PostInitializeClass()
{
    CreateBuiltinTextures();
}
void RenderSettings::CleanupClass() {}

// Changes the fields only; the device keeps its earlier fog values until ApplyFog runs.
void RenderSettings::Reset()
{
    Super::Reset();
    m_AmbientLight = StoredColor{0.2f, 0.2f, 0.2f, 1.0f};
    m_HaloStrength = 0.5f;
    m_FlareStrength = 1.0f;
    m_FlareFadeSpeed = 3.0f;
    m_Fog = false;
    m_FogMode = 3;
    m_FogColor = StoredColor{0.5f, 0.5f, 0.5f, 1.0f};
    m_LinearFogStart = 0.0f;
    m_LinearFogEnd = 300.0f;
    m_FogDensity = 0.01f;
}

void RenderSettings::CheckConsistency()
{
    Super::CheckConsistency();
    m_FogDensity = std::clamp(m_FogDensity, 0.0f, 1.0f);
    m_HaloStrength = std::clamp(m_HaloStrength, 0.0f, 1.0f);
}

void RenderSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    ApplyFog();
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->DisableLights(0);
}

// Alpha is passed on unconverted, since the colour space concerns only the three colour channels.
void RenderSettings::GetAmbientLinear(float out[4]) const
{
    out[0] = GammaToLinearChannelIfLinear(m_AmbientLight.r);
    out[1] = GammaToLinearChannelIfLinear(m_AmbientLight.g);
    out[2] = GammaToLinearChannelIfLinear(m_AmbientLight.b);
    out[3] = m_AmbientLight.a;
}

void RenderSettings::SetupAmbient(GfxDeviceBase& device) const
{
    float ambient[4];
    GetAmbientLinear(ambient);
    // Halves all four components, alpha included: where no conversion applies, the default 0.2,
    // 0.2, 0.2, 1 is sent as 0.1, 0.1, 0.1, 0.5.
    for (float& c : ambient)
        c *= 0.5f;
    device.SetAmbient(ambient);
}

// The fog mode is kept outside the device, so it is set even when there is no device to take the
// other values.
void RenderSettings::ApplyFog() const
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        ApplyFog(*device);
    else
        Prismol::SetSceneFogMode(m_Fog ? m_FogMode : 0);
}

void RenderSettings::ApplyFog(GfxDeviceBase& device) const
{
    const int mode = m_Fog ? m_FogMode : 0;
    Prismol::SetSceneFogMode(mode);
    // With fog off, the values themselves also describe no fog: the linear range begins 10000
    // units away and the density is 0. A shader that still reads them therefore gets a clear view
    // at ordinary distances.
    const float start = mode != 0 ? m_LinearFogStart : 10000.0f;
    const float end = mode != 0 ? m_LinearFogEnd : 20000.0f;
    const float density = mode != 0 ? m_FogDensity : 0.0f;
    BuiltinShaderValues& values = device.GetBuiltinParamValues();
    values.SetVector(BuiltinShaderParam::kVectorFogStart, Vector4f(start, start, start, start));
    values.SetVector(BuiltinShaderParam::kVectorFogEnd, Vector4f(end, end, end, end));
    values.SetVector(BuiltinShaderParam::kVectorFogDensity, Vector4f(density, density, density, density));
    values.SetVector(BuiltinShaderParam::kVectorFogColor,
        Vector4f(GammaToLinearChannelIfLinear(m_FogColor.r), GammaToLinearChannelIfLinear(m_FogColor.g),
            GammaToLinearChannelIfLinear(m_FogColor.b), m_FogColor.a));
}

// Returns the fogged share, from 0 for none towards 1, by the squared exponential formula. Density
// 0.01 at distance 100 gives 1 - exp(-1), about 0.63. The mode and the linear start and end play
// no part.
float RenderSettings::CalcFogFactor(float distance) const
{
    if (!m_Fog)
        return 0.0f;
    return 1.0f - std::exp(-(m_FogDensity * m_FogDensity * distance * distance));
}

// The scene's own cookie comes first, then a builtin one. The fallback is cached in a static
// shared by all settings and looked up again whenever the cached pointer no longer resolves. The
// result is null when the resource is absent or is not a Texture2D, so callers must check it.
Texture2D* RenderSettings::GetSpotCookie() const
{
    if (Texture2D* cookie = m_SpotCookie.Dereference())
        return cookie;
    static PPtr<Texture2D> s_Soft;
    Texture2D* soft = s_Soft.Dereference();
    if (soft == nullptr)
    {
        soft = dynamic_cast<Texture2D*>(GetBuiltinResourceManager().GetResource(ClassID::Texture2D, "Soft.psd"));
        s_Soft = PPtr<Texture2D>(soft);
    }
    return soft;
}

// Like the other fog setters, stores the value and applies the whole fog state at once, so the
// mode and the device values never wait for one another.
void RenderSettings::SetUseFog(bool value)
{
    m_Fog = value;
    ApplyFog();
}
void RenderSettings::SetFogMode(int value)
{
    m_FogMode = value;
    ApplyFog();
}
void RenderSettings::SetFogColor(const StoredColor& value)
{
    m_FogColor = value;
    ApplyFog();
}
void RenderSettings::SetFogDensity(float value)
{
    m_FogDensity = value;
    ApplyFog();
}
void RenderSettings::SetLinearFogStart(float value)
{
    m_LinearFogStart = value;
    ApplyFog();
}
void RenderSettings::SetLinearFogEnd(float value)
{
    m_LinearFogEnd = value;
    ApplyFog();
}
void RenderSettings::SetAmbientLight(const StoredColor& value)
{
    m_AmbientLight = value;
    ApplyFog();
}
void RenderSettings::SetSkyboxMaterial(Material* material)
{
    m_SkyboxMaterial = PPtr<Material>(material);
}

// Creates the manager on first use, but only once its class is registered; before that the result
// is null. Storing it in the slot makes later calls return the same object.
RenderSettings* GetRenderSettings()
{
    Object* manager = GetGameManagerPointerByIndex(kRenderSettingsSlot);
    if (manager == nullptr && FindClassInfo(ClassID::RenderSettings) != nullptr)
    {
        manager = CreateGameManagerFromCode(ClassID::RenderSettings);
        SetGameManagerByIndex(kRenderSettingsSlot, manager);
    }
    return dynamic_cast<RenderSettings*>(manager);
}

// Without settings the device keeps the ambient it already has.
void SetAmbientFromRenderSettings(GfxDeviceBase& device)
{
    if (const RenderSettings* settings = GetRenderSettings())
        settings->SetupAmbient(device);
}
