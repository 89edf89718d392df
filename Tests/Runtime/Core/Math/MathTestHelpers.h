// Comparisons of math records with a float tolerance for the math and
// Transform tests.
#pragma once

#include <gtest/gtest.h>

#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cmath>

namespace MathTestHelpers
{
// Vectors, quaternions and matrices are compared element by element, and each comparison returns a
// gtest result that carries the differing values as its message. The matrix overloads hand their
// raw elements to one shared template, and two builders make matrices from rows so that expected
// values can be typed as they are written. The tolerance is absolute, not relative: from 128
// upwards neighbouring floats are more than 1e-5 apart, so the default then demands equal values.
inline constexpr float kTolerance = 1e-5f;

inline ::testing::AssertionResult Near(const Vector3f& actual, const Vector3f& expected, float tolerance = kTolerance)
{
    // The test is written as not (difference <= tolerance) so that a NaN, for which every
    // comparison is false, counts as a failure. A tolerance of 0 asks for equal values.
    for (int i = 0; i < 3; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                                 << ") != (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
    return ::testing::AssertionSuccess();
}

// This compares components, so q and -q differ here although they are the same rotation.
inline ::testing::AssertionResult Near(const Quaternionf& actual, const Quaternionf& expected, float tolerance = kTolerance)
{
    for (int i = 0; i < 4; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                                 << ") != (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
                                                 << expected.w << ")";
    return ::testing::AssertionSuccess();
}

// Equal as rotations: q or -q.
inline ::testing::AssertionResult SameRotation(const Quaternionf& actual, const Quaternionf& expected, float tolerance = kTolerance)
{
    if (Near(actual, expected, tolerance) || Near(actual, -expected, tolerance))
        return ::testing::AssertionSuccess();
    // Neither sign matched, so the comparison is repeated to return its failure message, which
    // shows the distance from the unnegated value.
    return Near(actual, expected, tolerance);
}

// Both pointers must have at least N floats behind them. The reported element is an index in
// storage order, not a row and column.
template<int N>
::testing::AssertionResult NearElements(const float* actual, const float* expected, float tolerance)
{
    for (int i = 0; i < N; ++i)
        if (!(std::fabs(actual[i] - expected[i]) <= tolerance))
            return ::testing::AssertionFailure() << "element " << i << ": " << actual[i] << " != " << expected[i];
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult Near(const Matrix4x4f& actual, const Matrix4x4f& expected, float tolerance = kTolerance)
{
    return NearElements<16>(actual.m_Data, expected.m_Data, tolerance);
}

inline ::testing::AssertionResult Near(const Matrix3x3f& actual, const Matrix3x3f& expected, float tolerance = kTolerance)
{
    return NearElements<9>(actual.m_Data, expected.m_Data, tolerance);
}

// A matrix from its rows as written on paper.
inline Matrix4x4f FromRows(const float (&rows)[4][4])
{
    Matrix4x4f m;
    // Writing through Get keeps the caller independent of how the matrix stores its elements.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.Get(r, c) = rows[r][c];
    return m;
}

inline Matrix3x3f FromRows3(const float (&rows)[3][3])
{
    Matrix3x3f m;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.Get(r, c) = rows[r][c];
    return m;
}
}
