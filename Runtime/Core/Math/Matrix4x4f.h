// Matrix4x4f: sixteen floats in column-major order (element r + 4c). Columns
// 0 to 2 are the images of the X, Y and Z axes, column 3 the translation;
// vectors are columns, so in A * B the matrix B acts first. The managed
// Matrix4x4 holds the same sixteen floats in the same order.
//
// Builders, products, the two inverses, the scale classification and the
// batch transforms of vector arrays: plain value arithmetic on caller-owned
// records, no allocation and no state, callable from any thread. Projections
// look down negative z with clip depth from -w (near) to +w (far).
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

#include <type_traits>

struct Quaternionf;
class Matrix3x3f;

class Matrix4x4f
{
public:
    float m_Data[16];

    Matrix4x4f() = default;

    float& Get(int row, int column) { return m_Data[row + column * 4]; }
    float Get(int row, int column) const { return m_Data[row + column * 4]; }
    float& operator[](int index) { return m_Data[index]; }
    float operator[](int index) const { return m_Data[index]; }
    const float* GetPtr() const { return m_Data; }
    float* GetPtr() { return m_Data; }

    Vector3f GetPosition() const { return Vector3f(m_Data[12], m_Data[13], m_Data[14]); }
    Vector3f GetAxisX() const { return Vector3f(m_Data[0], m_Data[1], m_Data[2]); }
    Vector3f GetAxisY() const { return Vector3f(m_Data[4], m_Data[5], m_Data[6]); }
    Vector3f GetAxisZ() const { return Vector3f(m_Data[8], m_Data[9], m_Data[10]); }
    void SetPosition(const Vector3f& p) { m_Data[12] = p.x; m_Data[13] = p.y; m_Data[14] = p.z; }

    // Builders; each overwrites all sixteen elements.
    Matrix4x4f& SetIdentity();
    Matrix4x4f& SetZero();
    // Identity with column 3 = (t, 1).
    Matrix4x4f& SetTranslate(const Vector3f& t);
    // Diagonal (s.x, s.y, s.z, 1).
    Matrix4x4f& SetScale(const Vector3f& s);
    // Rows 0 to 2 hold a, b, c in their first three elements; row 3 = (0, 0, 0, 1).
    Matrix4x4f& SetAxesAsRows(const Vector3f& a, const Vector3f& b, const Vector3f& c);
    // Columns 0 to 2 = x, y, z; column 3 = (p, 1).
    Matrix4x4f& SetPositionAndAxes(const Vector3f& p, const Vector3f& x, const Vector3f& y, const Vector3f& z);
    // The rotation of q with column 3 = (p, 1): T * R.
    Matrix4x4f& SetTR(const Vector3f& p, const Quaternionf& q);
    // T * R * S.
    Matrix4x4f& SetTRS(const Vector3f& p, const Quaternionf& q, const Vector3f& s);
    // The inverse of SetTR (p, q) for a unit q: R(conjugate q) * T(-p).
    Matrix4x4f& SetTRInverse(const Vector3f& p, const Quaternionf& q);
    // fovy in degrees, the other arguments in eye-space units.
    Matrix4x4f& SetPerspective(float fovy, float aspect, float zNear, float zFar);
    Matrix4x4f& SetPerspectiveCotan(float cotan, float zNear, float zFar);
    // Off-centre perspective; the top edge comes before the bottom edge.
    Matrix4x4f& SetFrustum(float left, float right, float top, float bottom, float zNear, float zFar);
    Matrix4x4f& SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar);

    // M = M * S.
    Matrix4x4f& Scale(const Vector3f& s);
    // M = M * T.
    Matrix4x4f& Translate(const Vector3f& t);
    Matrix4x4f& Transpose();
    // M = M * n through a temporary, so n may be this matrix.
    Matrix4x4f& operator*=(const Matrix4x4f& n);
    Matrix4x4f& Copy(const Matrix4x4f& src);

    // The determinant by full cofactor expansion in double precision.
    double GetDeterminant() const;
    // Every element differs from the identity's by strictly less than tolerance.
    bool IsIdentity(float tolerance = kLengthTolerance) const;

    // The affine image of a point (rows 0 to 2, translation included, no divide).
    Vector3f MultiplyPoint3(const Vector3f& p) const
    {
        return Vector3f(
            m_Data[0] * p.x + m_Data[4] * p.y + m_Data[8] * p.z + m_Data[12],
            m_Data[1] * p.x + m_Data[5] * p.y + m_Data[9] * p.z + m_Data[13],
            m_Data[2] * p.x + m_Data[6] * p.y + m_Data[10] * p.z + m_Data[14]);
    }
    // The upper-left 3x3 block applied to a direction.
    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(
            m_Data[0] * v.x + m_Data[4] * v.y + m_Data[8] * v.z,
            m_Data[1] * v.x + m_Data[5] * v.y + m_Data[9] * v.z,
            m_Data[2] * v.x + m_Data[6] * v.y + m_Data[10] * v.z);
    }
};

// The rotation of q (used without normalisation) with an identity row 3 and column 3.
void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& m);
// m3 in the upper-left block, the rest from the identity.
void Matrix3x3ToMatrix4x4(const Matrix3x3f& m3, Matrix4x4f& out);

void CopyMatrix4x4f(const float* src, float* dst);
// dst = the transpose of src; dst may be src.
void TransposeMatrix4x4f(const float* src, float* dst);
// out = a * b for any two 4x4 matrices; both are read whole before out is
// written, so out may be a or b.
void MultiplyMatrices4x4(const Matrix4x4f* a, const Matrix4x4f* b, Matrix4x4f* out);
// out[i] = base * a[i] * b[i] for i < count: how bone world matrices and bind
// poses become skinning matrices. a[i] is read whole before out[i] is
// written, so out may be the array a.
void MultiplyMatrixArrayWithBase4x4(const Matrix4x4f* base, const Matrix4x4f* a, const Matrix4x4f* b, Matrix4x4f* out,
    int count);
// out = a * b for affine matrices: rows 0 to 2 are the ordinary product, row 3
// becomes (0, 0, 0, 1); the bottom rows of a and b are never read; out must be
// neither a nor b.
void MultiplyMatrices3x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out);

// dst = src^-1 by Gauss-Jordan elimination with partial pivoting; src and dst
// may be the same record. On a singular matrix dst becomes all zeros and the
// result is false.
bool InvertMatrix4x4Full(const float* src, float* dst);
bool InvertMatrix4x4Full(const Matrix4x4f& src, Matrix4x4f& dst);
// dst = src^-1 for an affine src (its row 3 is not read); dst must not be src.
// When the squared 3x3 determinant is below 1e-25 dst becomes all zeros and
// the result is false.
bool InvertMatrix4x4Affine(const Matrix4x4f& src, Matrix4x4f& dst);

// All sixteen differences strictly below tolerance.
bool CompareApproximately(const Matrix4x4f& a, const Matrix4x4f& b, float tolerance = kLengthTolerance);

// Scale classification of the upper-left 3x3 block from its column lengths:
// 0 no scale, 1 uniform (uniformScale receives the factor), 2 non-uniform.
// uniformScale is 1 unless the result is 1.
int ComputeMatrixScaleType(const Matrix4x4f& m, float& uniformScale, float tolerance);

// Batch transforms of Vector3f arrays. Nothing happens for count < 1. Each
// input is read whole before its output is written, so in and out may be the
// same array. The 3x3 forms ignore the translation; the 3x4 forms include it
// and never divide by w. Strides are in bytes.
void TransformDirections3x3(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformPoints3x4(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformDirectionsStrided3x3(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count);
void TransformPointsStrided3x4(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count);

static_assert(sizeof(Matrix4x4f) == 64);
static_assert(std::is_standard_layout_v<Matrix4x4f> && std::is_trivially_copyable_v<Matrix4x4f>);
