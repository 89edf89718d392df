// Internal calls of NuvraEngine.LensFlare: each setter stores its field and,
// when the component has an entry in the flare manager, updates it.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Graphics/Scene/Flare.h"

namespace LensFlareBindingsDetail
{
    // Follows the stored PPtr on each call. A lens that did not resolve sends null to the managed
    // lookup instead of reading m_Flare.
    MonoObject* LensFlare_get_flare(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            const LensFlare* lens = ResolveNativeObjectOrThrow<LensFlare>(self);
            // The explicit cast turns the PPtr into a raw Flare pointer, so both branches of the
            // conditional agree on one type.
            return GetOrCreateManagedObject(lens != nullptr ? static_cast<Flare*>(lens->m_Flare) : nullptr);
        });
    }

    void LensFlare_set_flare(MonoObject* self, MonoObject* flare)
    {
        GuardInternalCall([&] {
            if (LensFlare* lens = ResolveNativeObjectOrThrow<LensFlare>(self))
            {
                // Only the instance id of the managed reference is stored; LensFlare_get_flare
                // turns it back into a Flare when it reads the field.
                lens->m_Flare = PPtr<Flare>(GetInstanceIDOfReference(flare));
                // Has to come after the store: the call takes no arguments, so the component
                // itself is the only place it can find the new value.
                lens->UpdateManagerEntry();
            }
        });
    }

    template<float LensFlare::*Field>
    float ReadFloat(MonoObject* self)
    {
        return GuardInternalCall([&]() -> float {
            const LensFlare* lens = ResolveNativeObjectOrThrow<LensFlare>(self);
            return lens != nullptr ? lens->*Field : 0.0f;
        });
    }

    // The member is picked at compile time, so one body serves both m_Brightness and m_FadeSpeed.
    // There is no range check: a value of -2 is stored as -2.
    template<float LensFlare::*Field>
    void WriteFloat(MonoObject* self, float value)
    {
        GuardInternalCall([&] {
            if (LensFlare* lens = ResolveNativeObjectOrThrow<LensFlare>(self))
            {
                lens->*Field = value;
                lens->UpdateManagerEntry();
            }
        });
    }

    // When the lens does not resolve, *out is not written and the caller's own value stands.
    void LensFlare_INTERNAL_get_color(MonoObject* self, ColorRGBA* out)
    {
        GuardInternalCall([&] {
            if (const LensFlare* lens = ResolveNativeObjectOrThrow<LensFlare>(self))
                *out = lens->m_Color;
        });
    }

    void LensFlare_INTERNAL_set_color(MonoObject* self, const ColorRGBA* value)
    {
        GuardInternalCall([&] {
            if (LensFlare* lens = ResolveNativeObjectOrThrow<LensFlare>(self))
            {
                lens->m_Color = *value;
                lens->UpdateManagerEntry();
            }
        });
    }

    // The getter and setter of a property must name the same member. m_Brightness and m_FadeSpeed
    // are both floats, so a mixed-up pair would still compile.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.LensFlare::get_flare", LensFlare_get_flare),
        NUVRA_BINDING("NuvraEngine.LensFlare::set_flare", LensFlare_set_flare),
        NUVRA_BINDING("NuvraEngine.LensFlare::get_brightness", ReadFloat<&LensFlare::m_Brightness>),
        NUVRA_BINDING("NuvraEngine.LensFlare::set_brightness", WriteFloat<&LensFlare::m_Brightness>),
        NUVRA_BINDING("NuvraEngine.LensFlare::get_fadeSpeed", ReadFloat<&LensFlare::m_FadeSpeed>),
        NUVRA_BINDING("NuvraEngine.LensFlare::set_fadeSpeed", WriteFloat<&LensFlare::m_FadeSpeed>),
        NUVRA_BINDING("NuvraEngine.LensFlare::INTERNAL_get_color", LensFlare_INTERNAL_get_color),
        NUVRA_BINDING("NuvraEngine.LensFlare::INTERNAL_set_color", LensFlare_INTERNAL_set_color),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
