// Internal calls of NuvraEngine.Random: every draw comes from the process's
// one generator.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Random.h"

namespace RandomBindingsDetail
{
    // Every entry forwards to the generator that GetScriptingRand returns, so the functions hold
    // no state of their own and set_seed governs what the draws after it yield, whichever entry
    // makes them. Bounds pass through in the order given, unchecked here. The table at the end
    // ties each script name to its function.
    int get_seed() { return static_cast<int>(GetScriptingRand().GetSeed()); }
    // The cast keeps the bit pattern, so a negative seed is accepted: -1 reaches the generator as
    // 4294967295.
    void set_seed(int seed) { GetScriptingRand().SetSeed(static_cast<uint32_t>(seed)); }
    float get_value() { return GetScriptingRand().GetFloat(); }
    float Range(float min, float max) { return GetScriptingRand().Range(min, max); }
    int RandomRangeInt(int min, int max) { return GetScriptingRand().RangeInt(min, max); }
    Vector3f get_insideUnitSphere() { return GetScriptingRand().InsideUnitSphere(); }
    Vector3f get_onUnitSphere() { return GetScriptingRand().OnUnitSphere(); }
    // Unlike the other draws, this one writes its result through a pointer, which must be valid.
    void GetRandomUnitCircle(Vector2f* result) { *result = GetScriptingRand().InsideUnitCircle(); }
    Quaternionf get_rotation() { return GetScriptingRand().RandomRotation(); }
    Quaternionf get_rotationUniform() { return GetScriptingRand().RandomRotationUniform(); }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Random::get_seed", get_seed),
        NUVRA_BINDING("NuvraEngine.Random::set_seed", set_seed),
        NUVRA_BINDING("NuvraEngine.Random::get_value", get_value),
        NUVRA_BINDING("NuvraEngine.Random::Range", Range),
        NUVRA_BINDING("NuvraEngine.Random::RandomRangeInt", RandomRangeInt),
        NUVRA_BINDING("NuvraEngine.Random::get_insideUnitSphere", get_insideUnitSphere),
        NUVRA_BINDING("NuvraEngine.Random::get_onUnitSphere", get_onUnitSphere),
        NUVRA_BINDING("NuvraEngine.Random::GetRandomUnitCircle", GetRandomUnitCircle),
        NUVRA_BINDING("NuvraEngine.Random::get_rotation", get_rotation),
        NUVRA_BINDING("NuvraEngine.Random::get_rotationUniform", get_rotationUniform),
    };
    // Constructing this object hands over the table; nothing else here does so.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
