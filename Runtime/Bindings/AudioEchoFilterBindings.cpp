// Internal-call bodies of NuvraEngine.AudioEchoFilter: the echo unit's delay (whole milliseconds), decay and mixes. Each setter
// stores the value and hands the settings to the unit when it exists.
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Lets scripts read and change one echo filter through a table of plain static functions. Each
// call first resolves the managed object to its native filter; when that gives null, a getter
// answers 0 and a setter does nothing. Constructing g_Registrar during static initialisation
// fetches the rows from Table and passes them to BindingTableRegistrar, so nothing else in these
// lines has to start the registration.
struct AudioEchoFilterBindings
{
    // The field is a template argument, so each float setting gets a function of its own whose
    // address can go into the table.
    template<float AudioEchoFilter::*Field>
    static float Get(MonoObject* self)
    {
        AudioEchoFilter* filter = ResolveNativeObjectOrThrow<AudioEchoFilter>(self);
        return filter != nullptr ? filter->*Field : 0.0f;
    }

    template<float AudioEchoFilter::*Field>
    static void Set(MonoObject* self, float value)
    {
        if (AudioEchoFilter* filter = ResolveNativeObjectOrThrow<AudioEchoFilter>(self))
        {
            filter->*Field = value;
            filter->ApplyParameters();
        }
    }

    // Whole milliseconds: toward zero, negatives and NaN 0, saturating above.
    static float GetDelay(MonoObject* self)
    {
        AudioEchoFilter* filter = ResolveNativeObjectOrThrow<AudioEchoFilter>(self);
        return filter != nullptr ? static_cast<float>(filter->m_Delay) : 0.0f;
    }
    static void SetDelay(MonoObject* self, float value)
    {
        if (AudioEchoFilter* filter = ResolveNativeObjectOrThrow<AudioEchoFilter>(self))
        {
            // Stored before ApplyParameters, so the unit is handed the new delay; 12.9 is kept as
            // 12, and get_delay then answers 12.0.
            filter->m_Delay = SaturatingUInt32(value);
            filter->ApplyParameters();
        }
    }

    static const BindingEntry* Table(size_t& count)
    {
        // Static storage keeps the rows valid after Table has returned their address.
        static const BindingEntry kBindings[] = {
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::get_delay", GetDelay),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::set_delay", SetDelay),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::get_decayRatio", (Get<&AudioEchoFilter::m_DecayRatio>)),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::set_decayRatio", (Set<&AudioEchoFilter::m_DecayRatio>)),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::get_dryMix", (Get<&AudioEchoFilter::m_DryMix>)),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::set_dryMix", (Set<&AudioEchoFilter::m_DryMix>)),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::get_wetMix", (Get<&AudioEchoFilter::m_WetMix>)),
            NUVRA_BINDING("NuvraEngine.AudioEchoFilter::set_wetMix", (Set<&AudioEchoFilter::m_WetMix>)),
        };
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioEchoFilterBindingsDetail
{
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioEchoFilterBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    inline const Registrar g_Registrar;
}
