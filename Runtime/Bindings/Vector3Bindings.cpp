// Internal-call bodies of NuvraEngine.Vector3: spherical interpolation,
// orthonormalisation and rotate-towards over the engine's vector math. The
// managed vectors arrive by reference and are used as Vector3f in place.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Core/Math/Vector3Math.h"

namespace Vector3BindingsDetail
{
    // t clamped to [0, 1]; a NaN t passes through.
    Vector3f INTERNAL_CALL_Slerp(const Vector3f* a, const Vector3f* b, float t)
    {
        if (t < 0.0f)
            t = 0.0f;
        else if (t > 1.0f)
            t = 1.0f;
        return Vector3Slerp(*a, *b, t);
    }

    void INTERNAL_CALL_Internal_OrthoNormalize2(Vector3f* normal, Vector3f* tangent)
    {
        OrthoNormalize2(*normal, *tangent);
    }

    void INTERNAL_CALL_Internal_OrthoNormalize3(Vector3f* normal, Vector3f* tangent, Vector3f* binormal)
    {
        OrthoNormalize3(*normal, *tangent, *binormal);
    }

    Vector3f INTERNAL_CALL_RotateTowards(const Vector3f* current, const Vector3f* target, float maxRadiansDelta, float maxMagnitudeDelta)
    {
        return RotateTowards(*current, *target, maxRadiansDelta, maxMagnitudeDelta);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Vector3::INTERNAL_CALL_Slerp", INTERNAL_CALL_Slerp),
        NUVRA_BINDING("NuvraEngine.Vector3::INTERNAL_CALL_Internal_OrthoNormalize2", INTERNAL_CALL_Internal_OrthoNormalize2),
        NUVRA_BINDING("NuvraEngine.Vector3::INTERNAL_CALL_Internal_OrthoNormalize3", INTERNAL_CALL_Internal_OrthoNormalize3),
        NUVRA_BINDING("NuvraEngine.Vector3::INTERNAL_CALL_RotateTowards", INTERNAL_CALL_RotateTowards),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
