// Internal-call bodies of NuvraEngine.Mathf: the power-of-two functions on an
// int's 32 bits, the sRGB conversions and 2D Perlin noise. Plain values in and
// out, no engine state, nothing raised.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/PerlinNoise.h"
#include "Runtime/Core/Math/ScalarMath.h"

#include <mono/metadata/object.h>

#include <cstdint>

namespace MathfBindingsDetail
{
    int32_t Mathf_ClosestPowerOfTwo(int32_t value)
    {
        return static_cast<int32_t>(ClosestPowerOfTwo(static_cast<uint32_t>(value)));
    }

    int32_t Mathf_NextPowerOfTwo(int32_t value)
    {
        return static_cast<int32_t>(NextPowerOfTwo(static_cast<uint32_t>(value)));
    }

    MonoBoolean Mathf_IsPowerOfTwo(int32_t value)
    {
        return IsPowerOfTwo(static_cast<uint32_t>(value)) ? 1 : 0;
    }

    float Mathf_GammaToLinearSpace(float value)
    {
        return GammaToLinearSpace(value);
    }

    float Mathf_LinearToGammaSpace(float value)
    {
        return LinearToGammaSpace(value);
    }

    // Shifted and scaled so that the noise lies roughly within [0, 1]; not
    // clamped.
    float Mathf_PerlinNoise(float x, float y)
    {
        const float noise = PerlinNoise2D(x, y);
        return (noise + 0.69f) / 1.483f;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Mathf::ClosestPowerOfTwo", Mathf_ClosestPowerOfTwo),
        NUVRA_BINDING("NuvraEngine.Mathf::NextPowerOfTwo", Mathf_NextPowerOfTwo),
        NUVRA_BINDING("NuvraEngine.Mathf::IsPowerOfTwo", Mathf_IsPowerOfTwo),
        NUVRA_BINDING("NuvraEngine.Mathf::GammaToLinearSpace", Mathf_GammaToLinearSpace),
        NUVRA_BINDING("NuvraEngine.Mathf::LinearToGammaSpace", Mathf_LinearToGammaSpace),
        NUVRA_BINDING("NuvraEngine.Mathf::PerlinNoise", Mathf_PerlinNoise),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
