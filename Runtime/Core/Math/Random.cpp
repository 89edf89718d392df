/*
 * Turns raw generator draws into floats, integers, points and rotations, all built on Get and
 * mostly through GetFloat and the private SignedUnit, Angle and Share. Each call advances the
 * generator's state, so the number and order of draws decide the sequence a seed reproduces.
 */
#include "Runtime/Core/Math/Random.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace RandomDetail
{
    float FloatFromBits(uint32_t bits)
    {
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    }

    // A rotation with a non-negative w (the dot product with the identity).
    Quaternionf Positive(Quaternionf q)
    {
        if (q.w < 0.0f)
            return Quaternionf(-q.x, -q.y, -q.z, -q.w);
        return q;
    }

    Rand g_Rand(static_cast<uint32_t>(std::time(nullptr)));
}

Rand& GetScriptingRand() { return RandomDetail::g_Rand; }

float Rand::GetFloat()
{
    // One unit in the last place above 2^-23, so all 23 bits set give 1.
    static const float kScale = RandomDetail::FloatFromBits(0x34000001u);
    // Only the low 23 bits of the draw are used.
    return static_cast<float>(Get() & 0x7FFFFFu) * kScale;
}

float Rand::Range(float min, float max)
{
    const float t = GetFloat();
    // A draw of 0 gives max and 1 gives min: Range(2, 10) with t = 0.25 gives 8.
    return min * t + max * (1.0f - t);
}

int Rand::RangeInt(int min, int max)
{
    // max itself is excluded. Unsigned subtraction keeps spans wider than the int range from
    // overflowing: RangeInt(3, 7) with a draw of 10 gives 3 + 10 % 4 = 5.
    if (min < max)
        return static_cast<int>(static_cast<uint32_t>(min) + Get() % (static_cast<uint32_t>(max) - static_cast<uint32_t>(min)));
    if (min > max)
        return static_cast<int>(static_cast<uint32_t>(min) - Get() % (static_cast<uint32_t>(min) - static_cast<uint32_t>(max)));
    return min;
}

float Rand::SignedUnit()
{
    const float u = GetFloat();
    // Maps 0 to 1 and 1 to -1, both ends included.
    return (1.0f - u) - u;
}

float Rand::Angle()
{
    static const float kTwoPi = RandomDetail::FloatFromBits(0x40C90FDBu);
    const float u = GetFloat();
    return u * 0.0f + (1.0f - u) * kTwoPi;
}

float Rand::Share()
{
    const float u = GetFloat();
    return u * 0.0f + (1.0f - u);
}

Vector3f Rand::InsideUnitSphere()
{
    static const float kThird = RandomDetail::FloatFromBits(0x3EAAAAABu);
    const float h = SignedUnit();
    const float a = Angle();
    const float r = std::sqrt(1.0f - h * h);
    // Volume grows with the cube of the radius, so the cube root spreads points evenly; a draw of
    // 0.125 gives radius 0.5.
    const float rho = powf(GetFloat(), kThird);
    return Vector3f(r * cosf(a) * rho, rho * r * sinf(a), rho * h);
}

Vector3f Rand::OnUnitSphere()
{
    // Equal height bands of a sphere have equal area, so a uniform height and angle cover the
    // surface evenly.
    const float h = SignedUnit();
    const float a = Angle();
    const float r = std::sqrt(1.0f - h * h);
    return Vector3f(r * cosf(a), r * sinf(a), h);
}

Vector2f Rand::InsideUnitCircle()
{
    const float a = Angle();
    // The square root evens out area: a share of 0.25 gives radius 0.5.
    const float rho = std::sqrt(Share());
    return Vector2f(cosf(a) * rho, sinf(a) * rho);
}

Quaternionf Rand::RandomRotation()
{
    const float a = SignedUnit();
    const float b = SignedUnit();
    const float c = SignedUnit();
    const float d = SignedUnit();
    const float l = std::sqrt(((a * a + b * b) + c * c) + d * d);
    // A near-zero length would make the division meaningless, so the identity is returned.
    if (l < RandomDetail::FloatFromBits(0x3727C5ACu))
        return Quaternionf(0.0f, 0.0f, 0.0f, 1.0f);
    return RandomDetail::Positive(Quaternionf(a / l, b / l, c / l, d / l));
}

Quaternionf Rand::RandomRotationUniform()
{
    const float v1 = Share();
    const float a1 = Angle();
    const float a2 = Angle();
    // The squares of s1 and s2 sum to 1, so the quaternion is already unit length.
    const float s1 = std::sqrt(1.0f - v1);
    const float s2 = std::sqrt(v1);
    return RandomDetail::Positive(Quaternionf(s1 * sinf(a1), s1 * cosf(a1), s2 * sinf(a2), s2 * cosf(a2)));
}
