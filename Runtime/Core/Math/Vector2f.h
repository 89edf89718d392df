// Vector2f: the engine's two-component float record (screen and GUI
// positions, texture coordinates). Plain standard-layout data whose layout
// the managed Vector2 mirrors field for field.
#pragma once

#include <cmath>
#include <type_traits>

// Arithmetic works per component, and nothing here checks for zero length, NaN or overflow.
struct Vector2f
{
    float x, y;

    // Leaves x and y unset in a plain declaration such as "Vector2f v;", while "Vector2f v{};"
    // zeroes them. Defaulting it keeps the type trivial.
    Vector2f() = default;
    constexpr Vector2f(float inX, float inY) : x(inX), y(inY) {}

    Vector2f& operator+=(const Vector2f& v) { x += v.x; y += v.y; return *this; }
    Vector2f& operator-=(const Vector2f& v) { x -= v.x; y -= v.y; return *this; }
    Vector2f& operator*=(float s) { x *= s; y *= s; return *this; }
};

inline Vector2f operator+(const Vector2f& a, const Vector2f& b) { return Vector2f(a.x + b.x, a.y + b.y); }
inline Vector2f operator-(const Vector2f& a, const Vector2f& b) { return Vector2f(a.x - b.x, a.y - b.y); }
inline Vector2f operator-(const Vector2f& v) { return Vector2f(-v.x, -v.y); }
inline Vector2f operator*(const Vector2f& v, float s) { return Vector2f(v.x * s, v.y * s); }
// Exact comparison with no tolerance: 0 equals -0, and a vector holding NaN differs even from
// itself.
inline bool operator==(const Vector2f& a, const Vector2f& b) { return a.x == b.x && a.y == b.y; }
inline bool operator!=(const Vector2f& a, const Vector2f& b) { return !(a == b); }
inline float Dot(const Vector2f& a, const Vector2f& b) { return a.x * b.x + a.y * b.y; }
// Avoids the square root, which is enough for comparing lengths.
inline float SqrMagnitude(const Vector2f& v) { return Dot(v, v); }
inline float Magnitude(const Vector2f& v) { return std::sqrt(SqrMagnitude(v)); }

// Guards the layout: an added field or padding would stop the build.
static_assert(sizeof(Vector2f) == 8);
static_assert(std::is_standard_layout_v<Vector2f> && std::is_trivially_copyable_v<Vector2f>);
