// Internal calls of NuvraEngine.RenderSettings over the scene's render
// settings, and of NuvraEngine.OcclusionArea and OcclusionPortal. Values
// pass unchanged; what they do to fog, halos, flares and the sky is the
// render loops' business.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Scene/OcclusionComponents.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"

namespace RenderSettingsBindingsDetail
{
#define RENDER_SETTINGS_PROPERTY(Type, Name, Field)                                                                    \
    Type RenderSettings_get_##Name() { return Type(GetRenderSettings().Field); }                                       \
    void RenderSettings_set_##Name(Type value) { GetRenderSettings().Field = value; }

    RENDER_SETTINGS_PROPERTY(float, fogDensity, m_FogDensity)
    RENDER_SETTINGS_PROPERTY(float, fogStartDistance, m_LinearFogStart)
    RENDER_SETTINGS_PROPERTY(float, fogEndDistance, m_LinearFogEnd)
    RENDER_SETTINGS_PROPERTY(float, haloStrength, m_HaloStrength)
    RENDER_SETTINGS_PROPERTY(float, flareStrength, m_FlareStrength)
    RENDER_SETTINGS_PROPERTY(float, flareFadeSpeed, m_FlareFadeSpeed)
    RENDER_SETTINGS_PROPERTY(int, fogMode, m_FogMode)
#undef RENDER_SETTINGS_PROPERTY

    MonoBoolean RenderSettings_get_fog() { return GetRenderSettings().m_Fog; }
    void RenderSettings_set_fog(MonoBoolean value) { GetRenderSettings().m_Fog = value != 0; }

    void CopyColor(const float* from, ColorRGBA* to) { *to = ColorRGBA(from[0], from[1], from[2], from[3]); }
    void CopyColor(const ColorRGBA* from, float* to)
    {
        to[0] = from->r;
        to[1] = from->g;
        to[2] = from->b;
        to[3] = from->a;
    }

    void RenderSettings_INTERNAL_get_fogColor(ColorRGBA* out) { CopyColor(GetRenderSettings().m_FogColor, out); }
    void RenderSettings_INTERNAL_set_fogColor(const ColorRGBA* value) { CopyColor(value, GetRenderSettings().m_FogColor); }
    void RenderSettings_INTERNAL_get_ambientLight(ColorRGBA* out) { CopyColor(GetRenderSettings().m_AmbientLight, out); }
    void RenderSettings_INTERNAL_set_ambientLight(const ColorRGBA* value) { CopyColor(value, GetRenderSettings().m_AmbientLight); }

    MonoObject* RenderSettings_get_skybox()
    {
        return GuardInternalCall([]() { return GetOrCreateManagedObject(GetRenderSettings().m_SkyboxMaterial.Dereference()); });
    }

    // Null stores no material.
    void RenderSettings_set_skybox(MonoObject* material)
    {
        GuardInternalCall([&] { GetRenderSettings().m_SkyboxMaterial = PPtr<Material>(ResolveNativeObject<Material>(material)); });
    }

    template<class T, class Body>
    void WithComponent(MonoObject* self, Body&& body)
    {
        GuardInternalCall([&] {
            if (T* component = ResolveNativeObjectOrThrow<T>(self))
                body(*component);
        });
    }

    void OcclusionArea_INTERNAL_get_center(MonoObject* self, Vector3f* out)
    {
        WithComponent<OcclusionArea>(self, [&](OcclusionArea& a) { *out = a.GetCenter(); });
    }
    void OcclusionArea_INTERNAL_set_center(MonoObject* self, const Vector3f* value)
    {
        WithComponent<OcclusionArea>(self, [&](OcclusionArea& a) { a.SetCenter(*value); });
    }
    void OcclusionArea_INTERNAL_get_size(MonoObject* self, Vector3f* out)
    {
        WithComponent<OcclusionArea>(self, [&](OcclusionArea& a) { *out = a.GetSize(); });
    }
    void OcclusionArea_INTERNAL_set_size(MonoObject* self, const Vector3f* value)
    {
        WithComponent<OcclusionArea>(self, [&](OcclusionArea& a) { a.SetSize(*value); });
    }

    MonoBoolean OcclusionPortal_get_open(MonoObject* self)
    {
        MonoBoolean open = false;
        WithComponent<OcclusionPortal>(self, [&](OcclusionPortal& p) { open = p.GetIsOpen(); });
        return open;
    }
    void OcclusionPortal_set_open(MonoObject* self, MonoBoolean value)
    {
        WithComponent<OcclusionPortal>(self, [&](OcclusionPortal& p) { p.SetIsOpen(value != 0); });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_fog", RenderSettings_get_fog),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_fog", RenderSettings_set_fog),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_fogMode", RenderSettings_get_fogMode),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_fogMode", RenderSettings_set_fogMode),
        NUVRA_BINDING("NuvraEngine.RenderSettings::INTERNAL_get_fogColor", RenderSettings_INTERNAL_get_fogColor),
        NUVRA_BINDING("NuvraEngine.RenderSettings::INTERNAL_set_fogColor", RenderSettings_INTERNAL_set_fogColor),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_fogDensity", RenderSettings_get_fogDensity),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_fogDensity", RenderSettings_set_fogDensity),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_fogStartDistance", RenderSettings_get_fogStartDistance),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_fogStartDistance", RenderSettings_set_fogStartDistance),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_fogEndDistance", RenderSettings_get_fogEndDistance),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_fogEndDistance", RenderSettings_set_fogEndDistance),
        NUVRA_BINDING("NuvraEngine.RenderSettings::INTERNAL_get_ambientLight", RenderSettings_INTERNAL_get_ambientLight),
        NUVRA_BINDING("NuvraEngine.RenderSettings::INTERNAL_set_ambientLight", RenderSettings_INTERNAL_set_ambientLight),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_haloStrength", RenderSettings_get_haloStrength),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_haloStrength", RenderSettings_set_haloStrength),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_flareStrength", RenderSettings_get_flareStrength),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_flareStrength", RenderSettings_set_flareStrength),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_flareFadeSpeed", RenderSettings_get_flareFadeSpeed),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_flareFadeSpeed", RenderSettings_set_flareFadeSpeed),
        NUVRA_BINDING("NuvraEngine.RenderSettings::get_skybox", RenderSettings_get_skybox),
        NUVRA_BINDING("NuvraEngine.RenderSettings::set_skybox", RenderSettings_set_skybox),
        NUVRA_BINDING("NuvraEngine.OcclusionArea::INTERNAL_get_center", OcclusionArea_INTERNAL_get_center),
        NUVRA_BINDING("NuvraEngine.OcclusionArea::INTERNAL_set_center", OcclusionArea_INTERNAL_set_center),
        NUVRA_BINDING("NuvraEngine.OcclusionArea::INTERNAL_get_size", OcclusionArea_INTERNAL_get_size),
        NUVRA_BINDING("NuvraEngine.OcclusionArea::INTERNAL_set_size", OcclusionArea_INTERNAL_set_size),
        NUVRA_BINDING("NuvraEngine.OcclusionPortal::get_open", OcclusionPortal_get_open),
        NUVRA_BINDING("NuvraEngine.OcclusionPortal::set_open", OcclusionPortal_set_open),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
