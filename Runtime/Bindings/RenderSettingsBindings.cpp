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
    // Reads give the defaults and writes do nothing while there are no settings.
    template<class T, class Read>
    T Get(Read&& read)
    {
        // Looked up again on each call and not cached, so a read follows whichever settings object
        // is current.
        const RenderSettings* settings = GetRenderSettings();
        // T must be named by the caller, since it cannot be deduced from the reader. The field is
        // converted to T, and without settings T() is returned: 0 for the float and int
        // properties, false for the flag.
        return settings != nullptr ? T(read(*settings)) : T();
    }
    // Runs the writer at once, before returning, which is why callers can capture their parameters
    // by reference.
    template<class Write>
    void Set(Write&& write)
    {
        if (RenderSettings* settings = GetRenderSettings())
            write(*settings);
    }

// Defines one getter and setter pair. The getter reads the field directly, while the setter goes
// through the member function, so whatever that function does beyond storing also happens for
// script writes. Type is both the script-side type and the one the field is converted to.
#define RENDER_SETTINGS_PROPERTY(Type, Name, Field, Setter)                                                            \
    Type RenderSettings_get_##Name() { return Get<Type>([](const RenderSettings& s) { return s.Field; }); }          \
    void RenderSettings_set_##Name(Type value) { Set([&](RenderSettings& s) { s.Setter(value); }); }

    // The first name is the script's and need not resemble the native one: fogStartDistance reads
    // m_LinearFogStart and writes through SetLinearFogStart. Pairing the wrong field and setter
    // would still compile when the types agree, so check both when adding a line.
    RENDER_SETTINGS_PROPERTY(float, fogDensity, m_FogDensity, SetFogDensity)
    RENDER_SETTINGS_PROPERTY(float, fogStartDistance, m_LinearFogStart, SetLinearFogStart)
    RENDER_SETTINGS_PROPERTY(float, fogEndDistance, m_LinearFogEnd, SetLinearFogEnd)
    RENDER_SETTINGS_PROPERTY(float, haloStrength, m_HaloStrength, SetHaloStrength)
    RENDER_SETTINGS_PROPERTY(float, flareStrength, m_FlareStrength, SetFlareStrength)
    RENDER_SETTINGS_PROPERTY(float, flareFadeSpeed, m_FlareFadeSpeed, SetFlareFadeSpeed)
    RENDER_SETTINGS_PROPERTY(int, fogMode, m_FogMode, SetFogMode)
#undef RENDER_SETTINGS_PROPERTY

    MonoBoolean RenderSettings_get_fog() { return Get<MonoBoolean>([](const RenderSettings& s) { return s.m_Fog; }); }
    // Written out by hand because the managed boolean has to be turned into a bool; the macro
    // would pass it on unchanged.
    void RenderSettings_set_fog(MonoBoolean value) { Set([&](RenderSettings& s) { s.SetUseFog(value != 0); }); }

    // Copies the channels one by one without scaling or clamping; ToStored is the reverse.
    ColorRGBA ToColor(const StoredColor& c) { return ColorRGBA(c.r, c.g, c.b, c.a); }
    // The braces fill StoredColor in order, so its members must stay r, g, b, a. The pointer must
    // not be null.
    StoredColor ToStored(const ColorRGBA* c) { return StoredColor{c->r, c->g, c->b, c->a}; }

    // out is written in every case: without settings it receives a default ColorRGBA. The
    // occlusion getters below differ, leaving out alone when they find no component.
    void RenderSettings_INTERNAL_get_fogColor(ColorRGBA* out)
    {
        *out = Get<ColorRGBA>([](const RenderSettings& s) { return ToColor(s.m_FogColor); });
    }
    void RenderSettings_INTERNAL_set_fogColor(const ColorRGBA* value)
    {
        // The conversion sits inside the writer, so value is dereferenced only when there are
        // settings to change.
        Set([&](RenderSettings& s) { s.SetFogColor(ToStored(value)); });
    }
    void RenderSettings_INTERNAL_get_ambientLight(ColorRGBA* out)
    {
        *out = Get<ColorRGBA>([](const RenderSettings& s) { return ToColor(s.m_AmbientLight); });
    }
    void RenderSettings_INTERNAL_set_ambientLight(const ColorRGBA* value)
    {
        Set([&](RenderSettings& s) { s.SetAmbientLight(ToStored(value)); });
    }

    MonoObject* RenderSettings_get_skybox()
    {
        // The settings hold a reference to the material, not a plain pointer, so it is
        // dereferenced on each read. Missing settings and a reference that finds nothing both go
        // on as a null pointer.
        return GuardInternalCall([]() {
            const RenderSettings* settings = GetRenderSettings();
            return GetOrCreateManagedObject(settings != nullptr ? settings->m_SkyboxMaterial.Dereference() : nullptr);
        });
    }

    // Null stores no material.
    void RenderSettings_set_skybox(MonoObject* material)
    {
        // The guard is outermost so that it covers resolving the material as well as storing it.
        // The material is resolved only if settings exist.
        GuardInternalCall([&] { Set([&](RenderSettings& s) { s.SetSkyboxMaterial(ResolveNativeObject<Material>(material)); }); });
    }

    // Shared path of the occlusion entries: resolve self as a T inside the guard, then run the
    // body on it. T is named explicitly, and the body's result is discarded, so getters deliver
    // their value through a captured variable or pointer.
    template<class T, class Body>
    void WithComponent(MonoObject* self, Body&& body)
    {
        GuardInternalCall([&] {
            // The body is skipped when no component comes back, so it can take a reference and
            // needs no null test.
            if (T* component = ResolveNativeObjectOrThrow<T>(self))
                body(*component);
        });
    }

    // Does not touch out unless the component was resolved.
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
        // Starts as false because the body may not run; a portal that cannot be resolved therefore
        // reads as closed.
        MonoBoolean open = false;
        WithComponent<OcclusionPortal>(self, [&](OcclusionPortal& p) { open = p.GetIsOpen(); });
        return open;
    }
    void OcclusionPortal_set_open(MonoObject* self, MonoBoolean value)
    {
        // Any nonzero value opens the portal.
        WithComponent<OcclusionPortal>(self, [&](OcclusionPortal& p) { p.SetIsOpen(value != 0); });
    }

    // The strings are the names scripts bind to, so each must match its managed declaration
    // exactly. The functions made by RENDER_SETTINGS_PROPERTY are listed by hand, and one added
    // above also needs its two rows here.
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
    // Passes the rows for all three classes in one go when it is constructed.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
