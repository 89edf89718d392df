// Four-lane arithmetic of the animation core over SSE2. Every result of the
// core is defined by these computations, so they are written out exactly:
// lane sums as (z + w) + (x + y), the reciprocal and reciprocal square root
// as the exact quotient refined by two Newton steps (processor estimate
// instructions differ between makers), and the library is compiled without
// contraction of multiply-adds.
#pragma once

#include "Runtime/Kinovar/KinovarTypes.h"

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kinovar
{
namespace math
{
constexpr float kFloatMax = 3.4028235e38f;
constexpr float kPi = 3.14159265358979f;

inline __m128 Load(const float4& v) { return _mm_load_ps(&v.x); }
inline float4 Store(__m128 m)
{
    float4 r;
    _mm_store_ps(&r.x, m);
    return r;
}

inline float4 operator+(const float4& a, const float4& b) { return Store(_mm_add_ps(Load(a), Load(b))); }
inline float4 operator-(const float4& a, const float4& b) { return Store(_mm_sub_ps(Load(a), Load(b))); }
inline float4 operator*(const float4& a, const float4& b) { return Store(_mm_mul_ps(Load(a), Load(b))); }
inline float4 operator*(const float4& a, float s) { return Store(_mm_mul_ps(Load(a), _mm_set1_ps(s))); }
inline float4 operator*(float s, const float4& a) { return a * s; }
inline float4 operator-(const float4& a) { return Store(_mm_sub_ps(_mm_setzero_ps(), Load(a))); }
inline float4 Splat(float s) { return float4(s, s, s, s); }

inline float Sum(const float4& v) { return (v.z + v.w) + (v.x + v.y); }
inline float Dot(const float4& a, const float4& b) { return Sum(a * b); }
inline float Dot3(const float4& a, const float4& b) { return Sum(float4(a.x * b.x, a.y * b.y, a.z * b.z, 0.0f)); }
inline float4 Cross(const float4& a, const float4& b)
{
    return float4(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, 0.0f);
}

// The xyz lanes with w 0 (a point from a translation).
inline float4 Vec3(const float4& t) { return float4(t.x, t.y, t.z, 0.0f); }

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Reciprocal square root: the quotient, then y <- y (3 - d y^2) / 2 twice.
inline float Rsqrt(float d)
{
    float y = 1.0f / std::sqrt(d);
    y = y * (3.0f - d * (y * y)) * 0.5f;
    y = y * (3.0f - d * (y * y)) * 0.5f;
    return y;
}
// Reciprocal: the quotient clamped to the float range, then e <- e (2 - x e)
// twice, the first step clamped the same way.
inline float Rcp(float x)
{
    float e = Clamp(1.0f / x, -kFloatMax, kFloatMax);
    e = Clamp(e * (2.0f - x * e), -kFloatMax, kFloatMax);
    return e * (2.0f - x * e);
}
inline float4 Rcp(const float4& v) { return float4(Rcp(v.x), Rcp(v.y), Rcp(v.z), Rcp(v.w)); }
inline float Sqrt(float x) { return x == 0.0f ? 0.0f : x * Rsqrt(x); }
inline float Length(const float4& v) { return Sqrt(Dot(v, v)); }
inline float Length3(const float4& v) { return Sqrt(Dot3(v, v)); }
inline float CopySign1(float v) { return std::signbit(v) ? -1.0f : 1.0f; }
inline bool SignBit(float v) { return std::signbit(v); }

// Saturating float to integer conversion: NaN gives 0.
inline std::int32_t SaturateToInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0f)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// Quaternions, (x, y, z, w) with w real.
inline float4 QuatIdentity() { return float4(0, 0, 0, 1); }
inline float4 QuatMul(const float4& a, const float4& b)
{
    return float4(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                  a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                  a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                  a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}
inline float4 QuatConj(const float4& q) { return float4(-q.x, -q.y, -q.z, q.w); }
inline float4 Normalize4(const float4& q) { return q * Rsqrt(Dot(q, q)); }
// A 3-vector normalised with the xyz lanes only (w kept at 0).
inline float4 Normalize3(const float4& v)
{
    float4 u(v.x, v.y, v.z, 0.0f);
    return u * Rsqrt(Dot(u, u));
}
// 2(u.v)u + (2w^2 - 1)v + 2w(u x v), u = q.xyz; w lane 0.
inline float4 QuatRotate(const float4& q, const float4& v)
{
    const float4 u(q.x, q.y, q.z, 0.0f);
    const float4 v3(v.x, v.y, v.z, 0.0f);
    const float4 r = u * (2.0f * Dot3(u, v3)) + v3 * (2.0f * q.w * q.w - 1.0f) + Cross(u, v3) * (2.0f * q.w);
    return float4(r.x, r.y, r.z, 0.0f);
}
inline float4 QuatAxisAngle(const float4& axis, float angle)
{
    const float s = std::sin(angle * 0.5f);
    return float4(axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f));
}
// Scales a rotation towards identity by a weight.
inline float4 QuatWeight(const float4& q, float w) { return Normalize4(float4(w * q.x, w * q.y, w * q.z, q.w)); }
// The shortest rotation taking unit vector a onto unit vector b.
float4 QuatArcRotate(const float4& a, const float4& b);
// The rotation whose x axis is a and whose z axis is the part of r
// orthogonal to a (y = z x x).
float4 QuatFromAxes(const float4& xAxis, const float4& reference);

inline xform XformIdentity() { return xform(); }
inline xform MakeXform(const float4& t, const float4& q, const float4& s)
{
    xform x;
    x.t = t;
    x.q = q;
    x.s = s;
    return x;
}
// c expressed in p's frame.
inline xform XformMul(const xform& p, const xform& c)
{
    xform r;
    const float4 st = p.s * c.t;
    const float4 rot = QuatRotate(p.q, st);
    r.t = float4(p.t.x + rot.x, p.t.y + rot.y, p.t.z + rot.z, p.t.w + st.w);
    r.q = Normalize4(QuatMul(p.q, c.q));
    r.s = p.s * c.s;
    return r;
}
// c expressed relative to p.
inline xform XformInvMul(const xform& p, const xform& c)
{
    xform r;
    const float4 inv = Rcp(p.s);
    const float4 d = c.t - p.t;
    const float4 rot = inv * QuatRotate(QuatConj(p.q), d);
    r.t = float4(rot.x, rot.y, rot.z, inv.w * d.w);
    r.q = Normalize4(QuatMul(QuatConj(p.q), c.q));
    r.s = c.s * inv;
    return r;
}
inline float4 XformMulVec(const xform& x, const float4& v)
{
    const float4 r = QuatRotate(x.q, x.s * v);
    return float4(x.t.x + r.x, x.t.y + r.y, x.t.z + r.z, 0.0f);
}
inline float4 XformInvMulVec(const xform& x, const float4& v)
{
    const float4 r = Rcp(x.s) * QuatRotate(QuatConj(x.q), v - x.t);
    return float4(r.x, r.y, r.z, 0.0f);
}
inline float4 Lerp(const float4& a, const float4& b, float t) { return a + (b - a) * t; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Blends rotation a towards b along the shorter arc, normalised.
inline float4 QuatLerp(const float4& a, const float4& b, float t)
{
    const float4 bb = SignBit(Dot(a, b)) ? -b : b;
    return Normalize4(a + (bb - a) * t);
}

// Half-angle tangent by the clamped rational polynomial.
inline float HalfTan(float angle)
{
    float h = Clamp(angle * 0.5f, -1.5707954f, 1.5707973f);
    const float h2 = h * h;
    return h * (1.0f - 0.09578230f * h2) * Rcp(1.0f - 0.42911619f * h2 + 0.0097099366f * (h2 * h2));
}
}
}
