// The managed math value types and the native records they are read as.
// Internal calls receive a managed Vector3, Quaternion, Matrix4x4 or Color by
// reference and use it as the native record in place, so each pair must agree
// byte for byte. The static_asserts pin the native side; the table lets a test
// of the hosted runtime compare the managed side field by field.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Core/Math/Intersection.h"

#include <cstddef>

static_assert(sizeof(Vector2f) == 8 && offsetof(Vector2f, x) == 0 && offsetof(Vector2f, y) == 4);
static_assert(sizeof(Vector3f) == 12 && offsetof(Vector3f, x) == 0 && offsetof(Vector3f, y) == 4 && offsetof(Vector3f, z) == 8);
static_assert(sizeof(Vector4f) == 16 && offsetof(Vector4f, x) == 0 && offsetof(Vector4f, y) == 4
    && offsetof(Vector4f, z) == 8 && offsetof(Vector4f, w) == 12);
static_assert(sizeof(Quaternionf) == 16 && offsetof(Quaternionf, x) == 0 && offsetof(Quaternionf, y) == 4
    && offsetof(Quaternionf, z) == 8 && offsetof(Quaternionf, w) == 12);
static_assert(sizeof(ColorRGBA) == 16 && offsetof(ColorRGBA, r) == 0 && offsetof(ColorRGBA, g) == 4
    && offsetof(ColorRGBA, b) == 8 && offsetof(ColorRGBA, a) == 12);
static_assert(sizeof(ColorRGBA32) == 4 && offsetof(ColorRGBA32, r) == 0 && offsetof(ColorRGBA32, g) == 1
    && offsetof(ColorRGBA32, b) == 2 && offsetof(ColorRGBA32, a) == 3);
static_assert(sizeof(Rectf) == 16 && offsetof(Rectf, x) == 0 && offsetof(Rectf, y) == 4
    && offsetof(Rectf, width) == 8 && offsetof(Rectf, height) == 12);
static_assert(sizeof(AABB) == 24 && offsetof(AABB, center) == 0 && offsetof(AABB, extent) == 12);
static_assert(sizeof(Ray) == 24 && offsetof(Ray, origin) == 0 && offsetof(Ray, direction) == 12);
static_assert(sizeof(Plane) == 16 && offsetof(Plane, normal) == 0 && offsetof(Plane, distance) == 12);
// Column by column: element (row r, column c) at float index r + 4c.
static_assert(sizeof(Matrix4x4f) == 64 && offsetof(Matrix4x4f, m_Data) == 0);

struct MathFieldLayout
{
    const char* name;
    size_t offset;
};

struct MathTypeLayout
{
    const char* managedName; // class name in the NuvraEngine namespace
    size_t size;             // sizeof the native record
    MathFieldLayout fields[16];
    int fieldCount;
};

namespace MathTypeLayoutsDetail
{
    constexpr size_t kFloat = sizeof(float);
}

// One row per managed math type; field offsets are those of the native record.
inline const MathTypeLayout kMathTypeLayouts[] = {
    { "Vector2", sizeof(Vector2f), { { "x", offsetof(Vector2f, x) }, { "y", offsetof(Vector2f, y) } }, 2 },
    { "Vector3", sizeof(Vector3f), { { "x", offsetof(Vector3f, x) }, { "y", offsetof(Vector3f, y) }, { "z", offsetof(Vector3f, z) } }, 3 },
    { "Vector4", sizeof(Vector4f), { { "x", offsetof(Vector4f, x) }, { "y", offsetof(Vector4f, y) }, { "z", offsetof(Vector4f, z) },
        { "w", offsetof(Vector4f, w) } }, 4 },
    { "Quaternion", sizeof(Quaternionf), { { "x", offsetof(Quaternionf, x) }, { "y", offsetof(Quaternionf, y) },
        { "z", offsetof(Quaternionf, z) }, { "w", offsetof(Quaternionf, w) } }, 4 },
    { "Color", sizeof(ColorRGBA), { { "r", offsetof(ColorRGBA, r) }, { "g", offsetof(ColorRGBA, g) }, { "b", offsetof(ColorRGBA, b) },
        { "a", offsetof(ColorRGBA, a) } }, 4 },
    { "Color32", sizeof(ColorRGBA32), { { "r", offsetof(ColorRGBA32, r) }, { "g", offsetof(ColorRGBA32, g) },
        { "b", offsetof(ColorRGBA32, b) }, { "a", offsetof(ColorRGBA32, a) } }, 4 },
    { "Matrix4x4", sizeof(Matrix4x4f), {
        { "m00", 0 * MathTypeLayoutsDetail::kFloat }, { "m10", 1 * MathTypeLayoutsDetail::kFloat },
        { "m20", 2 * MathTypeLayoutsDetail::kFloat }, { "m30", 3 * MathTypeLayoutsDetail::kFloat },
        { "m01", 4 * MathTypeLayoutsDetail::kFloat }, { "m11", 5 * MathTypeLayoutsDetail::kFloat },
        { "m21", 6 * MathTypeLayoutsDetail::kFloat }, { "m31", 7 * MathTypeLayoutsDetail::kFloat },
        { "m02", 8 * MathTypeLayoutsDetail::kFloat }, { "m12", 9 * MathTypeLayoutsDetail::kFloat },
        { "m22", 10 * MathTypeLayoutsDetail::kFloat }, { "m32", 11 * MathTypeLayoutsDetail::kFloat },
        { "m03", 12 * MathTypeLayoutsDetail::kFloat }, { "m13", 13 * MathTypeLayoutsDetail::kFloat },
        { "m23", 14 * MathTypeLayoutsDetail::kFloat }, { "m33", 15 * MathTypeLayoutsDetail::kFloat } }, 16 },
    { "Rect", sizeof(Rectf), { { "m_XMin", offsetof(Rectf, x) }, { "m_YMin", offsetof(Rectf, y) },
        { "m_Width", offsetof(Rectf, width) }, { "m_Height", offsetof(Rectf, height) } }, 4 },
    { "Bounds", sizeof(AABB), { { "m_Center", offsetof(AABB, center) }, { "m_Extents", offsetof(AABB, extent) } }, 2 },
    { "Ray", sizeof(Ray), { { "m_Origin", offsetof(Ray, origin) }, { "m_Direction", offsetof(Ray, direction) } }, 2 },
    { "Plane", sizeof(Plane), { { "m_Normal", offsetof(Plane, normal) }, { "m_Distance", offsetof(Plane, distance) } }, 2 },
};
