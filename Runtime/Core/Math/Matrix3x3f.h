// Matrix3x3f: nine floats in column-major order (element r + 3c), carrying
// rotations, rotation-and-scale blocks and normal matrices. Plain value
// arithmetic on caller-owned records; nothing allocates or keeps state.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

#include <type_traits>

struct Quaternionf;
class Matrix4x4f;

class Matrix3x3f
{
public:
    float m_Data[9];

    Matrix3x3f() = default;

    float& Get(int row, int column) { return m_Data[row + column * 3]; }
    float Get(int row, int column) const { return m_Data[row + column * 3]; }
    float& operator[](int index) { return m_Data[index]; }
    float operator[](int index) const { return m_Data[index]; }

    // Builders; each overwrites all nine elements.
    Matrix3x3f& SetIdentity();
    Matrix3x3f& SetZero();
    // Diagonal (v.x, v.y, v.z).
    Matrix3x3f& SetScale(const Vector3f& v);
    // Row 0 = a, row 1 = b, row 2 = c: the inverse of an orthonormal basis
    // whose columns are a, b, c.
    Matrix3x3f& SetAxesAsRows(const Vector3f& a, const Vector3f& b, const Vector3f& c);
    // Columns 0, 1, 2 = x, y, z.
    Matrix3x3f& SetBasis(const Vector3f& x, const Vector3f& y, const Vector3f& z);
    // Right-handed rotation by angle radians about a unit axis (not normalised here).
    Matrix3x3f& SetAxisAngle(const Vector3f& axis, float angle);

    // A = A * B, row by row; each row of A is read whole before it is rewritten.
    Matrix3x3f& operator*=(const Matrix3x3f& b);
    Matrix3x3f& Transpose();

    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(
            m_Data[0] * v.x + m_Data[3] * v.y + m_Data[6] * v.z,
            m_Data[1] * v.x + m_Data[4] * v.y + m_Data[7] * v.z,
            m_Data[2] * v.x + m_Data[5] * v.y + m_Data[8] * v.z);
    }
    Vector3f GetColumn(int column) const { return Vector3f(m_Data[column * 3], m_Data[column * 3 + 1], m_Data[column * 3 + 2]); }
};

// The rotation matrix of q, used without normalisation.
void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& m);
// The upper-left 3x3 block of m.
void Matrix4x4fToMatrix3x3(const Matrix4x4f& m, Matrix3x3f& out);
// Inverts m in place through the pivoting 4x4 inverse; on a singular matrix
// returns false and leaves m all zeros.
bool Matrix3x3Invert(Matrix3x3f& m);
// Matrix3x3Invert, then the transpose (the normal matrix). The transpose is
// applied whether or not the inversion succeeded.
bool Matrix3x3InvertTranspose(Matrix3x3f& m);

static_assert(sizeof(Matrix3x3f) == 36);
static_assert(std::is_standard_layout_v<Matrix3x3f> && std::is_trivially_copyable_v<Matrix3x3f>);
