// Internal-call bodies of NuvraEngine.Light and NuvraEngine.LightProbeGroup.
// A light's setters go through the light, which clamps and refreshes what it
// derives; the shadow values are stored as given until the light's next
// consistency check. The pixel light count lives in the current quality
// level. A probe group keeps no positions in the player.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Graphics/Textures/Texture.h"

namespace LightBindingsDetail
{
    // Index given to GetClass for the element type of the empty probe position array. It has to
    // stay in step with the table that GetClass reads.
    constexpr int kVector3Slot = 4;

    // The result has to be tested before use. The callers here do nothing or return a zero value
    // when it is null, so no Light method is called through a null pointer.
    Light* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<Light>(self); }

    // Calls a const Light getter chosen at compile time. The fallback Value {} is 0 for int, 0.0f
    // for float and false for bool, so a result of 0 from get_type can mean either a stored type
    // of 0 or a light that did not resolve.
    template<class Value, Value (Light::*Get)() const>
    Value Read(MonoObject* self)
    {
        Light* light = Self(self);
        return light != nullptr ? (light->*Get)() : Value {};
    }

    // Counterpart of Read. Set must take exactly Value, because a member function pointer is not
    // converted to another signature when it is a template argument; a setter with a different
    // parameter type needs a body of its own.
    template<class Value, void (Light::*Set)(Value)>
    void Write(MonoObject* self, Value value)
    {
        if (Light* light = Self(self))
            (light->*Set)(value);
    }

    // The four shadow values scripts store straight into the settings.
    template<float ShadowSettings::*Field>
    float ReadShadow(MonoObject* self)
    {
        Light* light = Self(self);
        return light != nullptr ? light->GetShadowSettings().*Field : 0.0f;
    }

    // Takes the settings through GetShadowSettingsForWriting, while ReadShadow uses
    // GetShadowSettings. Another float member of ShadowSettings needs only two table entries
    // naming it, not a new function.
    template<float ShadowSettings::*Field>
    void WriteShadow(MonoObject* self, float value)
    {
        if (Light* light = Self(self))
            light->GetShadowSettingsForWriting().*Field = value;
    }

    int get_type(MonoObject* self) { return Read<int, &Light::GetType>(self); }
    void set_type(MonoObject* self, int value) { Write<int, &Light::SetType>(self, value); }

    // Leaves *out untouched when the light does not resolve.
    void INTERNAL_get_color(MonoObject* self, ColorRGBA* out)
    {
        if (Light* light = Self(self))
        {
            // The components map in order, x to r, y to g, z to b and w to a. INTERNAL_set_color
            // packs them in the same order; changing one side alone would swap channels on a round
            // trip.
            const Vector4f& c = light->GetColor();
            *out = ColorRGBA(c.x, c.y, c.z, c.w);
        }
    }

    void INTERNAL_set_color(MonoObject* self, const ColorRGBA* value)
    {
        if (Light* light = Self(self))
            light->SetColor(Vector4f(value->r, value->g, value->b, value->a));
    }

    float get_intensity(MonoObject* self) { return Read<float, &Light::GetIntensity>(self); }
    void set_intensity(MonoObject* self, float value) { Write<float, &Light::SetIntensity>(self, value); }
    int get_shadows(MonoObject* self) { return Read<int, &Light::GetShadowType>(self); }
    void set_shadows(MonoObject* self, int value) { Write<int, &Light::SetShadowType>(self, value); }
    float get_range(MonoObject* self) { return Read<float, &Light::GetRange>(self); }
    // The comparison is false for negative values and for NaN, so both become 0: -5 is passed on
    // as 0 and 12.5 as 12.5. Testing value < 0 instead would let NaN through to SetRange.
    void set_range(MonoObject* self, float value) { Write<float, &Light::SetRange>(self, value > 0.0f ? value : 0.0f); }
    float get_spotAngle(MonoObject* self) { return Read<float, &Light::GetSpotAngle>(self); }
    void set_spotAngle(MonoObject* self, float value) { Write<float, &Light::SetSpotAngle>(self, value); }
    float get_cookieSize(MonoObject* self) { return Read<float, &Light::GetCookieSize>(self); }
    void set_cookieSize(MonoObject* self, float value) { Write<float, &Light::SetCookieSize>(self, value); }

    MonoObject* get_cookie(MonoObject* self)
    {
        Light* light = Self(self);
        return light != nullptr ? GetOrCreateManagedObject(light->GetCookie().Dereference()) : nullptr;
    }

    // Resolves the managed reference to a native Texture and wraps it in a PPtr, the form that
    // get_cookie later dereferences.
    void set_cookie(MonoObject* self, MonoObject* value)
    {
        if (Light* light = Self(self))
            light->SetCookie(PPtr<Texture>(ResolveOptionalNativeObject<Texture>(value)));
    }

    // No flare asset exists in the player, so a stored flare never resolves.
    MonoObject* get_flare(MonoObject* self)
    {
        Light* light = Self(self);
        return light != nullptr ? GetManagedObjectForInstanceID(light->GetFlareInstanceID()) : nullptr;
    }

    // Keeps just the instance id of the reference. Unlike set_cookie, it asks for no native
    // object, and get_flare looks the managed object up by that id.
    void set_flare(MonoObject* self, MonoObject* value)
    {
        if (Light* light = Self(self))
            light->SetFlareInstanceID(GetInstanceIDOfReference(value));
    }

    int get_renderMode(MonoObject* self) { return Read<int, &Light::GetRenderMode>(self); }

    void set_renderMode(MonoObject* self, int value)
    {
        // The unsigned cast covers both ends of the range in one test: 0, 1 and 2 pass, 3 fails,
        // and -1 becomes 4294967295 and fails too. The test runs before the light is resolved, so
        // a bad value is reported whatever self is.
        if (uint32_t(value) > 2u)
        {
            RaiseArgumentException("Invalid value for renderMode");
            // Without this return the rejected value could go on to SetRenderMode.
            return;
        }
        Write<int, &Light::SetRenderMode>(self, value);
    }

    MonoBoolean get_alreadyLightmapped(MonoObject* self) { return Read<bool, &Light::GetActuallyLightmapped>(self); }
    void set_alreadyLightmapped(MonoObject* self, MonoBoolean value)
    {
        // Any nonzero byte counts as true, so 1 and 2 have the same effect.
        Write<bool, &Light::SetActuallyLightmapped>(self, value != 0);
    }

    // Scripts see the mask as a signed int with the same 32 bits: a mask of 0xFFFFFFFF reads as
    // -1, and set_cullingMask turns -1 back into 0xFFFFFFFF. A light that did not resolve reads as
    // 0, like an empty mask.
    int get_cullingMask(MonoObject* self)
    {
        Light* light = Self(self);
        return light != nullptr ? int(light->GetCullingMask()) : 0;
    }

    void set_cullingMask(MonoObject* self, int value)
    {
        if (Light* light = Self(self))
            light->SetCullingMask(uint32_t(value));
    }

    // Takes no self, since the count does not belong to a light. Without quality settings it reads
    // as 0, and set_pixelLightCount drops the value silently.
    int get_pixelLightCount()
    {
        QualitySettings* quality = GetQualitySettingsIfExists();
        return quality != nullptr ? quality->GetPixelLightCount() : 0;
    }

    void set_pixelLightCount(int value)
    {
        if (QualitySettings* quality = GetQualitySettingsIfExists())
            quality->SetPixelLightCount(value);
    }

    // Passes type and layer to the scene's light list unchanged and returns a new managed array,
    // so changes a script makes to the array do not reach that list.
    MonoArray* GetLights(int type, int layer)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            const std::vector<Light*> lights = GetSceneLightList().GetLights(type, layer);
            // A vector of Light pointers does not convert to a vector of Object pointers, so the
            // range constructor converts them one by one and keeps their order.
            const std::vector<Object*> objects(lights.begin(), lights.end());
            return CreateScriptingArrayOfObjects(GetEngineScriptingClass("Light"), objects);
        });
    }

    // Returns an array of length 0 rather than null, so a script can read its length or loop over
    // it without a null test. The group itself is not looked up.
    MonoArray* LightProbeGroup_get_probePositions(MonoObject*)
    {
        return CreateScriptingArray(GetCommonScriptingClasses().GetClass(kVector3Slot), 0);
    }

    // Both arguments are ignored, so an assignment has no effect and the getter still returns an
    // empty array.
    void LightProbeGroup_set_probePositions(MonoObject*, MonoArray*) {}

// Adjacent string literals are joined, so name must be a literal: "get_type" becomes
// "NuvraEngine.Light::get_type". The body must have no bare comma: Read<int, &Light::GetType>
// would be split into two macro arguments, while ReadShadow<&ShadowSettings::m_Bias> goes through
// whole.
#define LIGHT_BINDING(name, body) NUVRA_BINDING("NuvraEngine.Light::" name, body)
    const BindingEntry kBindings[] = {
        LIGHT_BINDING("get_type", get_type),
        LIGHT_BINDING("set_type", set_type),
        LIGHT_BINDING("INTERNAL_get_color", INTERNAL_get_color),
        LIGHT_BINDING("INTERNAL_set_color", INTERNAL_set_color),
        LIGHT_BINDING("get_intensity", get_intensity),
        LIGHT_BINDING("set_intensity", set_intensity),
        LIGHT_BINDING("get_shadows", get_shadows),
        LIGHT_BINDING("set_shadows", set_shadows),
        LIGHT_BINDING("get_shadowStrength", ReadShadow<&ShadowSettings::m_Strength>),
        LIGHT_BINDING("set_shadowStrength", WriteShadow<&ShadowSettings::m_Strength>),
        LIGHT_BINDING("get_shadowBias", ReadShadow<&ShadowSettings::m_Bias>),
        LIGHT_BINDING("set_shadowBias", WriteShadow<&ShadowSettings::m_Bias>),
        LIGHT_BINDING("get_shadowSoftness", ReadShadow<&ShadowSettings::m_Softness>),
        LIGHT_BINDING("set_shadowSoftness", WriteShadow<&ShadowSettings::m_Softness>),
        LIGHT_BINDING("get_shadowSoftnessFade", ReadShadow<&ShadowSettings::m_SoftnessFade>),
        LIGHT_BINDING("set_shadowSoftnessFade", WriteShadow<&ShadowSettings::m_SoftnessFade>),
        LIGHT_BINDING("get_range", get_range),
        LIGHT_BINDING("set_range", set_range),
        LIGHT_BINDING("get_spotAngle", get_spotAngle),
        LIGHT_BINDING("set_spotAngle", set_spotAngle),
        LIGHT_BINDING("get_cookieSize", get_cookieSize),
        LIGHT_BINDING("set_cookieSize", set_cookieSize),
        LIGHT_BINDING("get_cookie", get_cookie),
        LIGHT_BINDING("set_cookie", set_cookie),
        LIGHT_BINDING("get_flare", get_flare),
        LIGHT_BINDING("set_flare", set_flare),
        LIGHT_BINDING("get_renderMode", get_renderMode),
        LIGHT_BINDING("set_renderMode", set_renderMode),
        LIGHT_BINDING("get_alreadyLightmapped", get_alreadyLightmapped),
        LIGHT_BINDING("set_alreadyLightmapped", set_alreadyLightmapped),
        LIGHT_BINDING("get_cullingMask", get_cullingMask),
        LIGHT_BINDING("set_cullingMask", set_cullingMask),
        LIGHT_BINDING("get_pixelLightCount", get_pixelLightCount),
        LIGHT_BINDING("set_pixelLightCount", set_pixelLightCount),
        LIGHT_BINDING("GetLights", GetLights),
        NUVRA_BINDING("NuvraEngine.LightProbeGroup::get_probePositions", LightProbeGroup_get_probePositions),
        NUVRA_BINDING("NuvraEngine.LightProbeGroup::set_probePositions", LightProbeGroup_set_probePositions),
    };
#undef LIGHT_BINDING
    // An inline variable has external linkage even when const, so the enclosing namespace name
    // must be unique to this table; a second g_Registrar with the same qualified name would be the
    // same object.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
