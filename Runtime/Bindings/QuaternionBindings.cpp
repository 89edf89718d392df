// Internal-call bodies of NuvraEngine.Quaternion: building rotations from an
// angle and axis, two directions or a look direction, interpolation,
// inversion, and the Euler and axis-angle conversions (radians). Quaternions
// and vectors arrive by reference and are used as the native records in
// place; results go back by value.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cmath>

namespace QuaternionBindingsDetail
{
    // Below this an axis counts as zero and gives the identity.
    constexpr float kAxisEpsilon = 0.000001f;

    // t clamped to [0, 1]; a NaN t passes through.
    float ClampInterpolant(float t)
    {
        if (t < 0.0f)
            return 0.0f;
        if (t > 1.0f)
            return 1.0f;
        return t;
    }

    // The axis is normalised by dividing the sine of the half angle by its
    // length; a zero or NaN axis gives the identity.
    Quaternionf FromAxisAndHalfAngle(const Vector3f& axis, float half)
    {
        const float length = std::sqrt((axis.x * axis.x + axis.y * axis.y) + axis.z * axis.z);
        if (!(length > kAxisEpsilon))
            return Quaternionf::identity();
        const float s = std::sin(half) / length;
        return Quaternionf(axis.x * s, axis.y * s, axis.z * s, std::cos(half));
    }

    // angle in degrees.
    Quaternionf INTERNAL_CALL_AngleAxis(float angle, const Vector3f* axis)
    {
        const float half = angle / 360.0f * 2.0f * kPI * 0.5f;
        return FromAxisAndHalfAngle(*axis, half);
    }

    // angle in radians.
    Quaternionf INTERNAL_CALL_AxisAngle(const Vector3f* axis, float angle)
    {
        return FromAxisAndHalfAngle(*axis, angle * 0.5f);
    }

    // Written as "not at least" so that NaN lengths give the identity as zero
    // lengths do.
    Quaternionf INTERNAL_CALL_FromToRotation(const Vector3f* from, const Vector3f* to)
    {
        if (!(Magnitude(*from) >= kLengthTolerance) || !(Magnitude(*to) >= kLengthTolerance))
            return Quaternionf::identity();
        return FromToQuaternion(*from, *to);
    }

    // When no basis can be built from forward and upwards (upwards parallel
    // to forward), the rotation still looks along forward: the shortest arc
    // from +z onto it.
    Quaternionf INTERNAL_CALL_LookRotation(const Vector3f* forward, const Vector3f* upwards)
    {
        Quaternionf result = Quaternionf::identity();
        if (LookRotationToQuaternion(*forward, *upwards, result))
            return result;
        const float length = Magnitude(*forward);
        if (length > kLengthTolerance)
        {
            Matrix3x3f m;
            FromToRotation(m, Vector3f(0.0f, 0.0f, 1.0f), *forward / length);
            return MatrixToQuaternion(m);
        }
        ReportLogMessage("Look rotation viewing vector is zero", 0, "", 57, kLogModeLog);
        return Quaternionf::identity();
    }

    Quaternionf INTERNAL_CALL_Slerp(const Quaternionf* a, const Quaternionf* b, float t)
    {
        return QuaternionSlerp(*a, *b, ClampInterpolant(t));
    }

    Quaternionf INTERNAL_CALL_UnclampedSlerp(const Quaternionf* a, const Quaternionf* b, float t)
    {
        return QuaternionSlerp(*a, *b, t);
    }

    // Shortest-path straight blend divided by its length; two zero
    // quaternions give NaN components.
    Quaternionf INTERNAL_CALL_Lerp(const Quaternionf* a, const Quaternionf* b, float t)
    {
        return QuaternionLerp(*a, *b, ClampInterpolant(t));
    }

    // The conjugate, exact for unit quaternions.
    Quaternionf INTERNAL_CALL_Inverse(const Quaternionf* rotation)
    {
        return Inverse(*rotation);
    }

    Vector3f INTERNAL_CALL_Internal_ToEulerRad(const Quaternionf* rotation)
    {
        Vector3f euler;
        QuaternionToEuler(NormalizeSafe(*rotation), euler);
        return euler;
    }

    Quaternionf INTERNAL_CALL_Internal_FromEulerRad(const Vector3f* euler)
    {
        return EulerToQuaternion(*euler);
    }

    // A rotation by (nearly) nothing reports the axis (1, 0, 0).
    void INTERNAL_CALL_Internal_ToAxisAngleRad(const Quaternionf* rotation, Vector3f* axis, float* angle)
    {
        const Quaternionf q = NormalizeSafe(*rotation);
        *angle = 2.0f * std::acos(q.w);
        if (std::fabs(*angle) < kAxisEpsilon)
        {
            *axis = Vector3f(1.0f, 0.0f, 0.0f);
            return;
        }
        const float k = 1.0f / std::sqrt(1.0f - q.w * q.w);
        *axis = Vector3f(q.x * k, q.y * k, q.z * k);
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_AngleAxis", INTERNAL_CALL_AngleAxis),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_AxisAngle", INTERNAL_CALL_AxisAngle),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_FromToRotation", INTERNAL_CALL_FromToRotation),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_LookRotation", INTERNAL_CALL_LookRotation),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_Slerp", INTERNAL_CALL_Slerp),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_UnclampedSlerp", INTERNAL_CALL_UnclampedSlerp),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_Lerp", INTERNAL_CALL_Lerp),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_Inverse", INTERNAL_CALL_Inverse),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_Internal_ToEulerRad", INTERNAL_CALL_Internal_ToEulerRad),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_Internal_FromEulerRad", INTERNAL_CALL_Internal_FromEulerRad),
        NUVRA_BINDING("NuvraEngine.Quaternion::INTERNAL_CALL_Internal_ToAxisAngleRad", INTERNAL_CALL_Internal_ToAxisAngleRad),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
