// Internal-call bodies of NuvraEngine.WindZone: its six settings, read and
// stored as given (no range checks; the zone uses them from then on).
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Scene/WindZone.h"

namespace WindZoneBindingsDetail
{
    // The mode crosses the boundary as a bare int. A missing zone gives 0, which a caller cannot
    // tell from a stored mode of 0.
    int get_mode(MonoObject* self)
    {
        WindZone* zone = ResolveNativeObjectOrThrow<WindZone>(self);
        return zone != nullptr ? zone->GetMode() : 0;
    }

    void set_mode(MonoObject* self, int value)
    {
        if (WindZone* zone = ResolveNativeObjectOrThrow<WindZone>(self))
            zone->SetMode(value);
    }

    // One getter and setter pair per float setting.
    template<float (WindZone::*Get)() const>
    float GetFloat(MonoObject* self)
    {
        // The zone is looked up again on every call and no pointer is kept, so a zone destroyed
        // between two calls is noticed at the next one.
        WindZone* zone = ResolveNativeObjectOrThrow<WindZone>(self);
        return zone != nullptr ? (zone->*Get)() : 0.0f;
    }

    // Fits setters of the form void(float) and no others, which is why the int mode has its own
    // pair above.
    template<void (WindZone::*Set)(float)>
    void SetFloat(MonoObject* self, float value)
    {
        if (WindZone* zone = ResolveNativeObjectOrThrow<WindZone>(self))
            (zone->*Set)(value);
    }

    // Ten of the twelve entries come from the two templates. The float getters share one type, as
    // do the setters, so pairing a name with the wrong member would still compile; check both
    // halves when adding a line.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.WindZone::get_mode", get_mode),
        NUVRA_BINDING("NuvraEngine.WindZone::set_mode", set_mode),
        NUVRA_BINDING("NuvraEngine.WindZone::get_radius", GetFloat<&WindZone::GetRadius>),
        NUVRA_BINDING("NuvraEngine.WindZone::set_radius", SetFloat<&WindZone::SetRadius>),
        NUVRA_BINDING("NuvraEngine.WindZone::get_windMain", GetFloat<&WindZone::GetWindMain>),
        NUVRA_BINDING("NuvraEngine.WindZone::set_windMain", SetFloat<&WindZone::SetWindMain>),
        NUVRA_BINDING("NuvraEngine.WindZone::get_windTurbulence", GetFloat<&WindZone::GetWindTurbulence>),
        NUVRA_BINDING("NuvraEngine.WindZone::set_windTurbulence", SetFloat<&WindZone::SetWindTurbulence>),
        NUVRA_BINDING("NuvraEngine.WindZone::get_windPulseMagnitude", GetFloat<&WindZone::GetWindPulseMagnitude>),
        NUVRA_BINDING("NuvraEngine.WindZone::set_windPulseMagnitude", SetFloat<&WindZone::SetWindPulseMagnitude>),
        NUVRA_BINDING("NuvraEngine.WindZone::get_windPulseFrequency", GetFloat<&WindZone::GetWindPulseFrequency>),
        NUVRA_BINDING("NuvraEngine.WindZone::set_windPulseFrequency", SetFloat<&WindZone::SetWindPulseFrequency>),
    };
    // The array must be defined before this line, because the constructor takes it during static
    // initialisation.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
