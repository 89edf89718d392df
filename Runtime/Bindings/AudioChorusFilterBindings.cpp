// Internal-call bodies of NuvraEngine.AudioChorusFilter: the chorus unit's mixes, delay, rate and depth; feedback is kept for old scripts and does nothing. Each setter
// stores the value and hands the settings to the unit when it exists.
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Lets scripts read and write the float settings of a chorus filter through one getter and one
// setter template, each instantiated per field. A call resolves the native filter from the managed
// object, then reads the field, or writes it and calls ApplyParameters. Table lists the
// instantiations under their managed names, and a static Registrar at the end passes that list on
// during start-up. The feedback pair stands apart: it touches no filter and holds no state.
struct AudioChorusFilterBindings
{
    // The field is a template argument, not a run-time one, so each instantiation is a separate
    // function with its own address and the plain signature a table row needs.
    template<float AudioChorusFilter::*Field>
    static float Get(MonoObject* self)
    {
        AudioChorusFilter* filter = ResolveNativeObjectOrThrow<AudioChorusFilter>(self);
        return filter != nullptr ? filter->*Field : 0.0f;
    }

    template<float AudioChorusFilter::*Field>
    static void Set(MonoObject* self, float value)
    {
        if (AudioChorusFilter* filter = ResolveNativeObjectOrThrow<AudioChorusFilter>(self))
        {
            // The value is stored as given, with no range check at this level. It must be written
            // before ApplyParameters, which takes no arguments and so has to work from the fields.
            filter->*Field = value;
            filter->ApplyParameters();
        }
    }

    // The object is not resolved, so this pair raises nothing even for a destroyed filter. Setting
    // 0.5 and reading back gives 0.
    static float GetFeedback(MonoObject*) { return 0.0f; }
    static void SetFeedback(MonoObject*, float) {}

    static const BindingEntry* Table(size_t& count)
    {
        // Static storage keeps the rows alive after the call, so the returned pointer stays valid
        // for whoever registers them.
        static const BindingEntry kBindings[] = {
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_dryMix", (Get<&AudioChorusFilter::m_DryMix>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_dryMix", (Set<&AudioChorusFilter::m_DryMix>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_wetMix1", (Get<&AudioChorusFilter::m_WetMix1>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_wetMix1", (Set<&AudioChorusFilter::m_WetMix1>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_wetMix2", (Get<&AudioChorusFilter::m_WetMix2>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_wetMix2", (Set<&AudioChorusFilter::m_WetMix2>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_wetMix3", (Get<&AudioChorusFilter::m_WetMix3>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_wetMix3", (Set<&AudioChorusFilter::m_WetMix3>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_delay", (Get<&AudioChorusFilter::m_Delay>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_delay", (Set<&AudioChorusFilter::m_Delay>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_rate", (Get<&AudioChorusFilter::m_Rate>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_rate", (Set<&AudioChorusFilter::m_Rate>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_depth", (Get<&AudioChorusFilter::m_Depth>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_depth", (Set<&AudioChorusFilter::m_Depth>)),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::get_feedback", GetFeedback),
            NUVRA_BINDING("NuvraEngine.AudioChorusFilter::set_feedback", SetFeedback),
        };
        // The count must be taken here, where the array type is still known; the caller receives a
        // bare pointer. The eight get/set pairs give 16.
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioChorusFilterBindingsDetail
{
    struct Registrar
    {
        // Table is called first because it fills in count, which Register then needs along with
        // the rows.
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioChorusFilterBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    inline const Registrar g_Registrar;
}
