// Internal-call bodies of NuvraEngine.AudioHighPassFilter: the cutoff frequency and resonance of the high-pass unit. Each setter
// stores the value and hands the settings to the unit when it exists.
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Gives scripts access to the two float settings of a high-pass filter. One getter and one setter
// template serve both fields, with the member pointer choosing the field at compile time. A null
// filter reads as 0 and ignores writes. The rows reach BindingTableRegistrar when g_Registrar is
// constructed during static initialisation.
struct AudioHighPassFilterBindings
{
    template<float AudioHighPassFilter::*Field>
    static float Get(MonoObject* self)
    {
        AudioHighPassFilter* filter = ResolveNativeObjectOrThrow<AudioHighPassFilter>(self);
        return filter != nullptr ? filter->*Field : 0.0f;
    }

    template<float AudioHighPassFilter::*Field>
    static void Set(MonoObject* self, float value)
    {
        if (AudioHighPassFilter* filter = ResolveNativeObjectOrThrow<AudioHighPassFilter>(self))
        {
            // The field has to change before ApplyParameters runs, or the unit would be handed the
            // previous value.
            filter->*Field = value;
            filter->ApplyParameters();
        }
    }

    static const BindingEntry* Table(size_t& count)
    {
        // The text is the script-side name and must be spelled as scripts declare it, even where
        // the native field is spelled differently.
        static const BindingEntry kBindings[] = {
            NUVRA_BINDING("NuvraEngine.AudioHighPassFilter::get_cutoffFrequency", (Get<&AudioHighPassFilter::m_CutoffFrequency>)),
            NUVRA_BINDING("NuvraEngine.AudioHighPassFilter::set_cutoffFrequency", (Set<&AudioHighPassFilter::m_CutoffFrequency>)),
            NUVRA_BINDING("NuvraEngine.AudioHighPassFilter::get_highpassResonaceQ", (Get<&AudioHighPassFilter::m_HighpassResonanceQ>)),
            NUVRA_BINDING("NuvraEngine.AudioHighPassFilter::set_highpassResonaceQ", (Set<&AudioHighPassFilter::m_HighpassResonanceQ>)),
        };
        // Taken from the array itself, so an added row is counted without further edits; the four
        // rows here give 4.
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioHighPassFilterBindingsDetail
{
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioHighPassFilterBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    inline const Registrar g_Registrar;
}
