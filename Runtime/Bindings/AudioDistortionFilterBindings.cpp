// Internal-call bodies of NuvraEngine.AudioDistortionFilter: the distortion unit's level. Each setter
// stores the value and hands the settings to the unit when it exists.
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Gives scripts access to the distortion level of a native filter through a getter and a setter
// template chosen by field, with Table naming them for the runtime and a static Registrar
// submitting the rows at start-up.
struct AudioDistortionFilterBindings
{
    template<float AudioDistortionFilter::*Field>
    static float Get(MonoObject* self)
    {
        AudioDistortionFilter* filter = ResolveNativeObjectOrThrow<AudioDistortionFilter>(self);
        // A filter that cannot be resolved reads as 0.
        return filter != nullptr ? filter->*Field : 0.0f;
    }

    template<float AudioDistortionFilter::*Field>
    static void Set(MonoObject* self, float value)
    {
        if (AudioDistortionFilter* filter = ResolveNativeObjectOrThrow<AudioDistortionFilter>(self))
        {
            filter->*Field = value;
            // Must follow the store, since it takes no arguments and so has to work from the
            // field.
            filter->ApplyParameters();
        }
    }

    static const BindingEntry* Table(size_t& count)
    {
        static const BindingEntry kBindings[] = {
            NUVRA_BINDING("NuvraEngine.AudioDistortionFilter::get_distortionLevel", (Get<&AudioDistortionFilter::m_DistortionLevel>)),
            NUVRA_BINDING("NuvraEngine.AudioDistortionFilter::set_distortionLevel", (Set<&AudioDistortionFilter::m_DistortionLevel>)),
        };
        // Two rows, so count becomes 2.
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioDistortionFilterBindingsDetail
{
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioDistortionFilterBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    // Its constructor does the registration; nothing else refers to this object.
    inline const Registrar g_Registrar;
}
