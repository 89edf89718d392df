// Shared pieces of the animation core tests: a chained allocator per test,
// a seeded random source and a double-precision transform reference.
#pragma once

#include "Runtime/Kinovar/KinovarMath.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace KinovarTestSupport
{
using kinovar::float4;
using kinovar::xform;

struct D4
{
    double x = 0, y = 0, z = 0, w = 0;
};
inline D4 D(const float4& v) { return { v.x, v.y, v.z, v.w }; }
// Hamilton product with w last, so a * b applies b first: (1, 0, 0, 0) times (0, 1, 0, 0) gives
// (0, 0, 1, 0).
inline D4 DMul(const D4& a, const D4& b)
{
    return { a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
             a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z };
}
inline D4 DConj(const D4& q) { return { -q.x, -q.y, -q.z, q.w }; }
// The conjugate equals the inverse only for unit quaternions; one of length 2 would also scale the
// vector by 4.
inline D4 DRotate(const D4& q, const D4& v)
{
    D4 p = DMul(DMul(q, { v.x, v.y, v.z, 0 }), DConj(q));
    return { p.x, p.y, p.z, 0 };
}
struct DX
{
    D4 t, q, s;
};
inline DX D(const xform& x) { return { D(x.t), D(x.q), D(x.s) }; }
// The parent scales the child's offset, rotates it, then adds its own: scale 2, no rotation and
// offset 1 put a child offset of 1 at 3. Scales multiply per axis, so shear is not represented.
inline DX DXMul(const DX& p, const DX& c)
{
    D4 st { p.s.x * c.t.x, p.s.y * c.t.y, p.s.z * c.t.z, 0 };
    D4 r = DRotate(p.q, st);
    return { { p.t.x + r.x, p.t.y + r.y, p.t.z + r.z, 0 }, DMul(p.q, c.q), { p.s.x * c.s.x, p.s.y * c.s.y, p.s.z * c.s.z, 1 } };
}

inline void ExpectNear4(const float4& a, const float4& b, double tolerance, const char* what = "")
{
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
    EXPECT_NEAR(a.w, b.w, tolerance) << what;
}
inline void ExpectNear4(const float4& a, const D4& b, double tolerance, const char* what = "")
{
    ExpectNear4(a, float4(float(b.x), float(b.y), float(b.z), float(b.w)), tolerance, what);
}
// Same rotation, either sign.
inline void ExpectSameRotation(const float4& a, const float4& b, double tolerance, const char* what = "")
{
    // For unit quaternions the dot is the cosine of half the angle between them, so a small
    // tolerance admits a larger angle: 1e-5 allows about 0.009 radians.
    const float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(d), 1.0, tolerance) << what;
}

class Random
{
public:
    explicit Random(unsigned seed) : m_Engine(seed) {}
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(m_Engine); }
    float4 Vec(float r) { return float4(Range(-r, r), Range(-r, r), Range(-r, r), 0); }
    float4 Quat()
    {
        float4 q(Range(-1, 1), Range(-1, 1), Range(-1, 1), Range(-1, 1));
        return kinovar::math::Normalize4(q);
    }
    xform Xform(bool nonUniformScale)
    {
        xform x;
        x.t = Vec(2);
        x.q = Quat();
        // Scale stays between 0.5 and 2, so it is never zero and can be divided out again.
        x.s = nonUniformScale ? float4(Range(0.5f, 2), Range(0.5f, 2), Range(0.5f, 2), 1) : float4(1, 1, 1, 1);
        return x;
    }

private:
    std::mt19937 m_Engine;
};
}
