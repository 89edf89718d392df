// Matrix3x3f builders and products, the quaternion-to-matrix conversion of
// the 3x3 form and the inverses that go through the 4x4 pivoting inverse.
#include "Runtime/Core/Math/Matrix3x3f.h"

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"

#include <cmath>
#include <utility>

Matrix3x3f& Matrix3x3f::SetIdentity()
{
    for (int i = 0; i < 9; ++i)
        m_Data[i] = 0.0f;
    m_Data[0] = m_Data[4] = m_Data[8] = 1.0f;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetZero()
{
    for (int i = 0; i < 9; ++i)
        m_Data[i] = 0.0f;
    return *this;
}

// Clears everything first because only the diagonal is written afterwards; without that the six
// off-diagonal elements would keep stale values.
Matrix3x3f& Matrix3x3f::SetScale(const Vector3f& v)
{
    SetZero();
    m_Data[0] = v.x;
    m_Data[4] = v.y;
    m_Data[8] = v.z;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetAxesAsRows(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    for (int col = 0; col < 3; ++col)
    {
        Get(0, col) = a[col];
        Get(1, col) = b[col];
        Get(2, col) = c[col];
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::SetBasis(const Vector3f& x, const Vector3f& y, const Vector3f& z)
{
    for (int row = 0; row < 3; ++row)
    {
        Get(row, 0) = x[row];
        Get(row, 1) = y[row];
        Get(row, 2) = z[row];
    }
    return *this;
}

// Rodrigues' formula written out for columns as axis images. About Z by 90 degrees, c = 0, s = 1
// and t = 1, so element (1, 0) is 1 and (0, 1) is -1: X turns into Y. An axis that is not unit
// length gives a matrix that is no longer a pure rotation.
Matrix3x3f& Matrix3x3f::SetAxisAngle(const Vector3f& axis, float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const float t = 1.0f - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    Get(0, 0) = c + t * x * x;
    Get(1, 0) = t * x * y + s * z;
    Get(2, 0) = t * x * z - s * y;
    Get(0, 1) = t * x * y - s * z;
    Get(1, 1) = c + t * y * y;
    Get(2, 1) = t * y * z + s * x;
    Get(0, 2) = t * x * z + s * y;
    Get(1, 2) = t * y * z - s * x;
    Get(2, 2) = c + t * z * z;
    return *this;
}

// The rows of b are read again for each row of this matrix, so b has to be a different object: row
// 0 is already rewritten when rows 1 and 2 are computed.
Matrix3x3f& Matrix3x3f::operator*=(const Matrix3x3f& b)
{
    for (int row = 0; row < 3; ++row)
    {
        const float r0 = Get(row, 0), r1 = Get(row, 1), r2 = Get(row, 2);
        for (int col = 0; col < 3; ++col)
            Get(row, col) = r0 * b.Get(0, col) + r1 * b.Get(1, col) + r2 * b.Get(2, col);
    }
    return *this;
}

Matrix3x3f& Matrix3x3f::Transpose()
{
    std::swap(Get(0, 1), Get(1, 0));
    std::swap(Get(0, 2), Get(2, 0));
    std::swap(Get(1, 2), Get(2, 1));
    return *this;
}

void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& m)
{
    // Doubling one factor up front puts the 2 of the usual formula into every product below. For q
    // = (0, 0, 0.7071, 0.7071), zz and wz are both about 1, giving (0, 0) = 0 and (1, 0) = 1, a
    // quarter turn about Z. An all-zero q yields the identity.
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    m.Get(0, 0) = 1.0f - (yy + zz);
    m.Get(1, 0) = xy + wz;
    m.Get(2, 0) = xz - wy;
    m.Get(0, 1) = xy - wz;
    m.Get(1, 1) = 1.0f - (xx + zz);
    m.Get(2, 1) = yz + wx;
    m.Get(0, 2) = xz + wy;
    m.Get(1, 2) = yz - wx;
    m.Get(2, 2) = 1.0f - (xx + yy);
}

void Matrix4x4fToMatrix3x3(const Matrix4x4f& m, Matrix3x3f& out)
{
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            out.Get(row, col) = m.Get(row, col);
}

bool Matrix3x3Invert(Matrix3x3f& m)
{
    Matrix4x4f full;
    Matrix3x3ToMatrix4x4(m, full);
    // The 4x4 record has the identity in its last row and column, so its inverse carries the 3x3
    // inverse in the upper-left block. Source and destination may coincide here, and on failure
    // the zeros written there are what gets copied back to m.
    const bool inverted = InvertMatrix4x4Full(full.m_Data, full.m_Data);
    Matrix4x4fToMatrix3x3(full, m);
    return inverted;
}

// A scale of (2, 1, 1) becomes (0.5, 1, 1), which keeps normals perpendicular to the stretched
// surface. After a failed inversion the matrix is all zeros, so transposing it changes nothing.
bool Matrix3x3InvertTranspose(Matrix3x3f& m)
{
    const bool inverted = Matrix3x3Invert(m);
    m.Transpose();
    return inverted;
}
