// Internal-call bodies of NuvraEngine.AudioLowPassFilter: the cutoff frequency and resonance of the low-pass unit. Each setter
// stores the value and hands the settings to the unit when it exists.
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Gives scripts access to the two float settings of a low-pass filter. Every table row is an
// instance of the Get or Set template for one field, and both resolve the managed object before
// touching it. A null filter reads as 0 and ignores writes. Static initialisation constructs
// g_Registrar, which collects the rows from Table and registers them.
struct AudioLowPassFilterBindings
{
    template<float AudioLowPassFilter::*Field>
    static float Get(MonoObject* self)
    {
        AudioLowPassFilter* filter = ResolveNativeObjectOrThrow<AudioLowPassFilter>(self);
        return filter != nullptr ? filter->*Field : 0.0f;
    }

    template<float AudioLowPassFilter::*Field>
    static void Set(MonoObject* self, float value)
    {
        if (AudioLowPassFilter* filter = ResolveNativeObjectOrThrow<AudioLowPassFilter>(self))
        {
            // Store first, then apply: ApplyParameters takes no arguments, so the new value can
            // only reach it through the field.
            filter->*Field = value;
            filter->ApplyParameters();
        }
    }

    static const BindingEntry* Table(size_t& count)
    {
        // A function-local static is built on the first call, so the rows are ready whenever the
        // registrar asks for them.
        static const BindingEntry kBindings[] = {
            NUVRA_BINDING("NuvraEngine.AudioLowPassFilter::get_cutoffFrequency", (Get<&AudioLowPassFilter::m_CutoffFrequency>)),
            NUVRA_BINDING("NuvraEngine.AudioLowPassFilter::set_cutoffFrequency", (Set<&AudioLowPassFilter::m_CutoffFrequency>)),
            NUVRA_BINDING("NuvraEngine.AudioLowPassFilter::get_lowpassResonaceQ", (Get<&AudioLowPassFilter::m_LowpassResonanceQ>)),
            NUVRA_BINDING("NuvraEngine.AudioLowPassFilter::set_lowpassResonaceQ", (Set<&AudioLowPassFilter::m_LowpassResonanceQ>)),
        };
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioLowPassFilterBindingsDetail
{
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioLowPassFilterBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    inline const Registrar g_Registrar;
}
