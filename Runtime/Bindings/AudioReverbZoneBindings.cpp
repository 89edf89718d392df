// Internal-call bodies of NuvraEngine.AudioReverbZone: every setter but the
// preset's stores its field, re-validates the zone and pushes its distances
// and environment to the kit's reverb; the preset setter copies a differing
// preset into the fields, which the kit sees at the next push.
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Bindings/BindingHelpers.h"

// Connects the script properties of a reverb zone to the native zone. The templates take the value
// type as well as the field, because the zone mixes int and float settings. A normal write stores,
// validates and then pushes, while the preset goes through SetReverbPreset instead. Every call
// resolves the managed object first; a null zone reads as zero and ignores writes. The table is
// registered when g_Registrar is constructed during static initialisation.
struct AudioReverbZoneBindings
{
    template<class T, T AudioReverbZone::*Field>
    static T Get(MonoObject* self)
    {
        AudioReverbZone* zone = ResolveNativeObjectOrThrow<AudioReverbZone>(self);
        // T() is 0 for both types used here, int and float.
        return zone != nullptr ? zone->*Field : T();
    }

    template<class T, T AudioReverbZone::*Field>
    static void Set(MonoObject* self, T value)
    {
        if (AudioReverbZone* zone = ResolveNativeObjectOrThrow<AudioReverbZone>(self))
        {
            zone->*Field = value;
            // Must come between the store and the push, or the reverb would be given values that
            // have not been validated. It works on the whole zone, so a later read need not return
            // exactly what the script wrote.
            zone->CheckConsistency();
            zone->PushProperties();
        }
    }

    static void SetPreset(MonoObject* self, int preset)
    {
        if (AudioReverbZone* zone = ResolveNativeObjectOrThrow<AudioReverbZone>(self))
            zone->SetReverbPreset(preset);
    }

    static const BindingEntry* Table(size_t& count)
    {
// Each use yields a getter and a setter row. The extra parentheses around Get and Set are needed
// because the preprocessor would otherwise split the arguments at the comma inside the angle
// brackets.
#define ZONE_FLOAT(name, field)                                                                                        \
    NUVRA_BINDING("NuvraEngine.AudioReverbZone::get_" name, (Get<float, &AudioReverbZone::field>)),                    \
        NUVRA_BINDING("NuvraEngine.AudioReverbZone::set_" name, (Set<float, &AudioReverbZone::field>))
// The type must match the field's declared type exactly, since a member pointer to int does not
// convert to one to float.
#define ZONE_INT(name, field)                                                                                          \
    NUVRA_BINDING("NuvraEngine.AudioReverbZone::get_" name, (Get<int, &AudioReverbZone::field>)),                      \
        NUVRA_BINDING("NuvraEngine.AudioReverbZone::set_" name, (Set<int, &AudioReverbZone::field>))
        static const BindingEntry kBindings[] = {
            ZONE_FLOAT("minDistance", m_MinDistance),
            ZONE_FLOAT("maxDistance", m_MaxDistance),
            NUVRA_BINDING("NuvraEngine.AudioReverbZone::get_reverbPreset", (Get<int, &AudioReverbZone::m_ReverbPreset>)),
            NUVRA_BINDING("NuvraEngine.AudioReverbZone::set_reverbPreset", SetPreset),
            ZONE_INT("room", m_Room),
            ZONE_INT("roomHF", m_RoomHF),
            ZONE_INT("roomLF", m_RoomLF),
            ZONE_FLOAT("decayTime", m_DecayTime),
            ZONE_FLOAT("decayHFRatio", m_DecayHFRatio),
            ZONE_INT("reflections", m_Reflections),
            ZONE_FLOAT("reflectionsDelay", m_ReflectionsDelay),
            ZONE_INT("reverb", m_Reverb),
            ZONE_FLOAT("reverbDelay", m_ReverbDelay),
            ZONE_FLOAT("HFReference", m_HFReference),
            ZONE_FLOAT("LFReference", m_LFReference),
            ZONE_FLOAT("roomRolloffFactor", m_RoomRolloffFactor),
            ZONE_FLOAT("diffusion", m_Diffusion),
            ZONE_FLOAT("density", m_Density),
        };
#undef ZONE_FLOAT
#undef ZONE_INT
        // The 16 macro uses give 32 rows, and the preset pair makes 34.
        count = sizeof(kBindings) / sizeof(kBindings[0]);
        return kBindings;
    }
};

namespace AudioReverbZoneBindingsDetail
{
    struct Registrar
    {
        Registrar()
        {
            size_t count = 0;
            const BindingEntry* rows = AudioReverbZoneBindings::Table(count);
            BindingTableRegistrar::Register(rows, count);
        }
    };
    inline const Registrar g_Registrar;
}
