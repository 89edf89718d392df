// Internal-call bodies of NuvraEngine.AudioReverbFilter: each setter stores
// its field and hands the filter's settings to its reverb unit; the preset
// setter copies a built-in preset's environment into the fields first.
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Connects the script properties of a reverb filter to the native filter's fields. The float
// settings share the Get and Set templates, while the preset has its own pair because its setter
// must go through SetReverbPreset, which changes other fields too. Every call resolves the managed
// object first, and a null filter reads as 0 and ignores writes. Table builds the rows, and
// constructing g_Registrar during static initialisation registers them.
struct AudioReverbFilterBindings
{
    template<float AudioReverbFilter::*Field>
    static float Get(MonoObject* self)
    {
        AudioReverbFilter* filter = ResolveNativeObjectOrThrow<AudioReverbFilter>(self);
        return filter != nullptr ? filter->*Field : 0.0f;
    }

    template<float AudioReverbFilter::*Field>
    static void Set(MonoObject* self, float value)
    {
        if (AudioReverbFilter* filter = ResolveNativeObjectOrThrow<AudioReverbFilter>(self))
        {
            // Each write applies the filter's settings at once, so a script that sets five
            // properties causes five ApplyParameters calls.
            filter->*Field = value;
            filter->ApplyParameters();
        }
    }

    static int GetPreset(MonoObject* self)
    {
        AudioReverbFilter* filter = ResolveNativeObjectOrThrow<AudioReverbFilter>(self);
        return filter != nullptr ? filter->m_ReverbPreset : 0;
    }

    // Writing m_ReverbPreset directly would change the number but leave the environment fields as
    // they were.
    static void SetPreset(MonoObject* self, int preset)
    {
        if (AudioReverbFilter* filter = ResolveNativeObjectOrThrow<AudioReverbFilter>(self))
            filter->SetReverbPreset(preset);
    }

    static const BindingEntry* Table(size_t& count)
    {
// One use makes a getter row and a setter row for the same field. The name is pasted into the
// script method's name, so its case counts, as in lFReference.
#define REVERB_FILTER(name, field)                                                                                     \
    NUVRA_BINDING("NuvraEngine.AudioReverbFilter::get_" name, (Get<&AudioReverbFilter::field>)),                       \
        NUVRA_BINDING("NuvraEngine.AudioReverbFilter::set_" name, (Set<&AudioReverbFilter::field>))
        static const BindingEntry kBindings[] = {
            NUVRA_BINDING("NuvraEngine.AudioReverbFilter::get_reverbPreset", GetPreset),
            NUVRA_BINDING("NuvraEngine.AudioReverbFilter::set_reverbPreset", SetPreset),
            REVERB_FILTER("dryLevel", m_DryLevel),
            REVERB_FILTER("room", m_Room),
            REVERB_FILTER("roomHF", m_RoomHF),
            REVERB_FILTER("roomRolloff", m_RoomRolloff),
            REVERB_FILTER("decayTime", m_DecayTime),
            REVERB_FILTER("decayHFRatio", m_DecayHFRatio),
            REVERB_FILTER("reflectionsLevel", m_ReflectionsLevel),
            REVERB_FILTER("reflectionsDelay", m_ReflectionsDelay),
            REVERB_FILTER("reverbLevel", m_ReverbLevel),
            REVERB_FILTER("reverbDelay", m_ReverbDelay),
            REVERB_FILTER("diffusion", m_Diffusion),
            REVERB_FILTER("density", m_Density),
            REVERB_FILTER("hfReference", m_HFReference),
            REVERB_FILTER("roomLF", m_RoomLF),
            REVERB_FILTER("lFReference", m_LFReference),
        };
#undef REVERB_FILTER
        // Counts the expanded rows: 15 macro uses give 30, and the preset pair makes 32.
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioReverbFilterBindingsDetail
{
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioReverbFilterBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    inline const Registrar g_Registrar;
}
