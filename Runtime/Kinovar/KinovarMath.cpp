/*
 * Builds unit quaternions from direction vectors through dot and cross products, switching formula
 * for large rotations, where the real part becomes too small to divide by.
 */
#include "Runtime/Kinovar/KinovarMath.h"

namespace kinovar
{
namespace math
{
float4 QuatArcRotate(const float4& a, const float4& b)
{
    const float d = Dot3(a, b);
    const float4 c = Cross(a, b);
    if (d < -0.999999f)
    {
        // Opposite vectors: half a turn about any axis orthogonal to a.
        float4 axis = Cross(float4(1, 0, 0, 0), a);
        if (Dot3(axis, axis) < 1e-12f)
            axis = Cross(float4(0, 1, 0, 0), a);
        axis = Normalize3(axis);
        return float4(axis.x, axis.y, axis.z, 0.0f);
    }
    // For unit vectors at angle t this is 2cos(t/2) times the wanted quaternion: x onto y gives
    // (0, 0, 1, 1), a quarter turn about z.
    return Normalize4(float4(c.x, c.y, c.z, 1.0f + d));
}

float4 QuatFromAxes(const float4& xAxis, const float4& reference)
{
    const float4 x = Normalize3(xAxis);
    const float4 z = Normalize3(reference - x * Dot3(reference, x));
    const float4 y = Cross(z, x);
    // Rotation matrix with columns x, y, z.
    const float m00 = x.x, m10 = x.y, m20 = x.z;
    const float m01 = y.x, m11 = y.y, m21 = y.z;
    const float m02 = z.x, m12 = z.y, m22 = z.z;
    const float trace = m00 + m11 + m22;
    float4 q;
    // The trace equals 4w^2 - 1, so a positive one keeps w above a half. Otherwise the largest
    // diagonal entry selects the largest of x, y and z as divisor: a half turn about x has s = 4.
    if (trace > 0.0f)
    {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = float4((m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s);
    }
    else if (m00 > m11 && m00 > m22)
    {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = float4(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
    }
    else if (m11 > m22)
    {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = float4((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
    }
    else
    {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = float4((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
    }
    return Normalize4(q);
}
}
}
