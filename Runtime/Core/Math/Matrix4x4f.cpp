// Matrix4x4f builders, products, inverses, the scale classification and the
// batch transforms. Single precision throughout except the determinant and the
// thresholds that compare in double.
#include "Runtime/Core/Math/Matrix4x4f.h"

#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Quaternionf.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

Matrix4x4f& Matrix4x4f::SetIdentity()
{
    SetZero();
    m_Data[0] = m_Data[5] = m_Data[10] = m_Data[15] = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetZero()
{
    for (int i = 0; i < 16; ++i)
        m_Data[i] = 0.0f;
    return *this;
}

// The identity has to come first: SetPosition writes only elements 12 to 14 and leaves the rest as
// it finds them.
Matrix4x4f& Matrix4x4f::SetTranslate(const Vector3f& t)
{
    SetIdentity();
    SetPosition(t);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetScale(const Vector3f& s)
{
    SetZero();
    m_Data[0] = s.x;
    m_Data[5] = s.y;
    m_Data[10] = s.z;
    m_Data[15] = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetAxesAsRows(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    SetIdentity();
    for (int col = 0; col < 3; ++col)
    {
        Get(0, col) = a[col];
        Get(1, col) = b[col];
        Get(2, col) = c[col];
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPositionAndAxes(const Vector3f& p, const Vector3f& x, const Vector3f& y, const Vector3f& z)
{
    for (int row = 0; row < 3; ++row)
    {
        Get(row, 0) = x[row];
        Get(row, 1) = y[row];
        Get(row, 2) = z[row];
        Get(row, 3) = p[row];
    }
    Get(3, 0) = Get(3, 1) = Get(3, 2) = 0.0f;
    Get(3, 3) = 1.0f;
    return *this;
}

// The rotation step resets all sixteen elements, column 3 included, so the position can only be
// stored after it.
Matrix4x4f& Matrix4x4f::SetTR(const Vector3f& p, const Quaternionf& q)
{
    QuaternionToMatrix(q, *this);
    SetPosition(p);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRS(const Vector3f& p, const Quaternionf& q, const Vector3f& s)
{
    QuaternionToMatrix(q, *this);
    // Multiplying whole columns is a product with S on the right, so the scale acts before the
    // rotation. With an identity rotation and s = (2, 3, 4), the point (1, 1, 1) goes to (2, 3, 4)
    // plus p.
    for (int row = 0; row < 3; ++row)
    {
        Get(row, 0) *= s.x;
        Get(row, 1) *= s.y;
        Get(row, 2) *= s.z;
    }
    SetPosition(p);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRInverse(const Vector3f& p, const Quaternionf& q)
{
    QuaternionToMatrix(Conjugate(q), *this);
    // Translate multiplies on the right, so -p passes through the inverse rotation before it
    // reaches column 3. For p = (1, 0, 0) and a quarter turn about Z, column 3 becomes (0, 1, 0).
    Translate(-p);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspective(float fovy, float aspect, float zNear, float zFar)
{
    // Half the field of view, in radians: 90 degrees gives 45 / 360 * 2 * pi, about 0.785, whose
    // cotangent is 1.
    const float half = ((fovy * 0.5f) / 360.0f) * 2.0f * kPI;
    const float cotan = std::cos(half) / std::sin(half);
    SetPerspectiveCotan(cotan, zNear, zFar);
    // Has to follow SetPerspectiveCotan, which rewrites the whole matrix with the same cotangent
    // on both axes. With a cotangent of 1 and aspect 2, x is scaled by 0.5 and y by 1.
    Get(0, 0) = cotan / aspect;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspectiveCotan(float cotan, float zNear, float zFar)
{
    SetZero();
    // Negative when zNear < zFar. For planes 1 and 3 it is -2, so (2, 2) = -2 and (2, 3) = -3: z =
    // -1 gives clip z -1 with w 1, and z = -3 gives clip z 3 with w 3, the two ends of the depth
    // range. Equal planes would divide by zero.
    const float depth = zNear - zFar;
    Get(0, 0) = cotan;
    Get(1, 1) = cotan;
    Get(2, 2) = (zNear + zFar) / depth;
    Get(2, 3) = 2.0f * zNear * zFar / depth;
    Get(3, 2) = -1.0f;
    return *this;
}

// Column 2 holds the off-centre shift, which vanishes when left = -right and top = -bottom.
// SetOrtho takes bottom before top, unlike this method; exchanging the two here negates the whole
// y row. Each pair of opposite edges or planes must differ, as their difference is a divisor.
Matrix4x4f& Matrix4x4f::SetFrustum(float left, float right, float top, float bottom, float zNear, float zFar)
{
    SetZero();
    Get(0, 0) = 2.0f * zNear / (right - left);
    Get(0, 2) = (right + left) / (right - left);
    Get(1, 1) = 2.0f * zNear / (top - bottom);
    Get(1, 2) = (top + bottom) / (top - bottom);
    Get(2, 2) = -(zFar + zNear) / (zFar - zNear);
    Get(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    Get(3, 2) = -1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    SetZero();
    Get(0, 0) = 2.0f / (right - left);
    Get(0, 3) = -(left + right) / (right - left);
    Get(1, 1) = 2.0f / (top - bottom);
    Get(1, 3) = -(bottom + top) / (top - bottom);
    // Depth is linear here and w stays 1. With planes 1 and 3 the scale is -1 and the offset -2,
    // so z = -1 maps to -1 and z = -3 maps to 1.
    Get(2, 2) = -2.0f / (zFar - zNear);
    Get(2, 3) = -(zNear + zFar) / (zFar - zNear);
    Get(3, 3) = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::Scale(const Vector3f& s)
{
    // Row 3 is scaled as well, which keeps the result a true product for projection matrices, not
    // just for affine ones.
    for (int row = 0; row < 4; ++row)
    {
        Get(row, 0) *= s.x;
        Get(row, 1) *= s.y;
        Get(row, 2) *= s.z;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::Translate(const Vector3f& t)
{
    // Adds the image of t under columns 0 to 2 to column 3. Those columns are not modified, so
    // this works in place, and including row 3 keeps w right for projections.
    for (int row = 0; row < 4; ++row)
        Get(row, 3) += Get(row, 0) * t.x + Get(row, 1) * t.y + Get(row, 2) * t.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::Transpose()
{
    for (int row = 0; row < 4; ++row)
        for (int col = row + 1; col < 4; ++col)
            std::swap(Get(row, col), Get(col, row));
    return *this;
}

Matrix4x4f& Matrix4x4f::operator*=(const Matrix4x4f& n)
{
    Matrix4x4f product;
    MultiplyMatrices4x4(this, &n, &product);
    return Copy(product);
}

Matrix4x4f& Matrix4x4f::Copy(const Matrix4x4f& src)
{
    CopyMatrix4x4f(src.m_Data, m_Data);
    return *this;
}

double Matrix4x4f::GetDeterminant() const
{
    double m[4][4];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            m[row][col] = Get(row, col);
    // Expansion along row 0 with the 2x2 minors of rows 2 and 3 shared.
    const double s01 = m[2][0] * m[3][1] - m[2][1] * m[3][0];
    const double s02 = m[2][0] * m[3][2] - m[2][2] * m[3][0];
    const double s03 = m[2][0] * m[3][3] - m[2][3] * m[3][0];
    const double s12 = m[2][1] * m[3][2] - m[2][2] * m[3][1];
    const double s13 = m[2][1] * m[3][3] - m[2][3] * m[3][1];
    const double s23 = m[2][2] * m[3][3] - m[2][3] * m[3][2];
    // Each sXY is the minor of rows 2 and 3 in columns X and Y, and c0 to c3 are the unsigned 3x3
    // minors of row 0; the alternating signs come in at the return. For diagonal (2, 3, 4, 1), s23
    // = 4, c0 = 12 and the determinant is 24.
    const double c0 = m[1][1] * s23 - m[1][2] * s13 + m[1][3] * s12;
    const double c1 = m[1][0] * s23 - m[1][2] * s03 + m[1][3] * s02;
    const double c2 = m[1][0] * s13 - m[1][1] * s03 + m[1][3] * s01;
    const double c3 = m[1][0] * s12 - m[1][1] * s02 + m[1][2] * s01;
    return m[0][0] * c0 - m[0][1] * c1 + m[0][2] * c2 - m[0][3] * c3;
}

bool Matrix4x4f::IsIdentity(float tolerance) const
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
        {
            const float expected = row == col ? 1.0f : 0.0f;
            // Written as a negated "less than" so that a NaN element fails the test. Because the
            // comparison is strict, a tolerance of 0 rejects even an exact identity.
            if (!(std::fabs(Get(row, col) - expected) < tolerance))
                return false;
        }
    return true;
}

void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& m)
{
    Matrix3x3f rotation;
    QuaternionToMatrix(q, rotation);
    Matrix3x3ToMatrix4x4(rotation, m);
}

void Matrix3x3ToMatrix4x4(const Matrix3x3f& m3, Matrix4x4f& out)
{
    // Supplies the last row and column, which the copy below never touches.
    out.SetIdentity();
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            out.Get(row, col) = m3.Get(row, col);
}

// Both pointers must address sixteen floats, and the two ranges must not overlap, as memcpy
// requires.
void CopyMatrix4x4f(const float* src, float* dst)
{
    std::memcpy(dst, src, sizeof(float) * 16);
}

void MultiplyMatrices4x4(const Matrix4x4f* a, const Matrix4x4f* b, Matrix4x4f* out)
{
    // Into a temporary first, so that out may be a or b.
    const float* l = a->m_Data;
    const float* r = b->m_Data;
    float o[16];
    for (int col = 0; col < 4; ++col)
    {
        // Column col of the product is the sum of the columns of a, weighted by the four elements
        // in that column of b.
        const float b0 = r[col * 4 + 0], b1 = r[col * 4 + 1], b2 = r[col * 4 + 2], b3 = r[col * 4 + 3];
        for (int row = 0; row < 4; ++row)
            o[col * 4 + row] = l[row] * b0 + l[4 + row] * b1 + l[8 + row] * b2 + l[12 + row] * b3;
    }
    std::memcpy(out->m_Data, o, sizeof(o));
}

void TransposeMatrix4x4f(const float* src, float* dst)
{
    float t[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            t[col * 4 + row] = src[row * 4 + col];
    std::memcpy(dst, t, sizeof(t));
}

void MultiplyMatrixArrayWithBase4x4(const Matrix4x4f* base, const Matrix4x4f* a, const Matrix4x4f* b, Matrix4x4f* out,
    int count)
{
    for (int i = 0; i < count; ++i)
    {
        // The temporary lets out[i] replace a[i] or b[i]. The base matrix is read again on every
        // pass, so it must not be an element of out.
        Matrix4x4f t;
        MultiplyMatrices4x4(&a[i], &b[i], &t);
        MultiplyMatrices4x4(base, &t, &out[i]);
    }
}

void MultiplyMatrices3x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out)
{
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 3; ++row)
        {
            float value = a.Get(row, 0) * b.Get(0, col) + a.Get(row, 1) * b.Get(1, col) + a.Get(row, 2) * b.Get(2, col);
            // Row 3 of b is taken as (0, 0, 0, 1), so the translation of a enters only in column
            // 3. Two pure translations by (1, 0, 0) and (2, 0, 0) give (3, 0, 0).
            if (col == 3)
                value += a.Get(row, 3);
            out.Get(row, col) = value;
        }
    out.Get(3, 0) = out.Get(3, 1) = out.Get(3, 2) = 0.0f;
    out.Get(3, 3) = 1.0f;
}

bool InvertMatrix4x4Full(const float* src, float* dst)
{
    auto M = [src](int row, int col) { return src[row + col * 4]; };
    // Holds src on the left and the identity on the right; the row operations that reduce the left
    // half turn the right half into the inverse. Everything is copied in before dst is written,
    // which is why the two may be the same record.
    float work[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            work[i][j] = M(i, j);
            work[i][4 + j] = i == j ? 1.0f : 0.0f;
        }
    // Rows are exchanged by swapping these pointers, so both halves of a row move together without
    // copying floats.
    float* r0 = work[0];
    float* r1 = work[1];
    float* r2 = work[2];
    float* r3 = work[3];

    auto singular = [dst]() {
        for (int i = 0; i < 16; ++i)
            dst[i] = 0.0f;
        return false;
    };
    // Eliminates column `col` of `target` using `pivot`; the right half only
    // where the pivot row is non-zero, which skips the identity's zeros.
    auto eliminate = [](float* target, const float* pivot, int col) {
        // The entry in the pivot column is not cleared in target, since no later step reads it.
        const float factor = target[col] / pivot[col];
        for (int j = col + 1; j < 4; ++j)
            target[j] -= factor * pivot[j];
        for (int j = 4; j < 8; ++j)
            if (pivot[j] != 0.0f)
                target[j] -= factor * pivot[j];
    };

    // Strict comparisons: on equal magnitudes the upper row keeps its place.
    if (std::fabs(r3[0]) > std::fabs(r2[0])) std::swap(r3, r2);
    // Comparing neighbours from the bottom up carries the largest magnitude to the top. For a
    // column (1, 3, 2, 4), the 4 moves up past 2, 3 and 1, leaving the order 4, 1, 3, 2.
    if (std::fabs(r2[0]) > std::fabs(r1[0])) std::swap(r2, r1);
    if (std::fabs(r1[0]) > std::fabs(r0[0])) std::swap(r1, r0);
    // After pivoting, a zero here means that the whole remaining column is zero. The test is for
    // exact zero, so a tiny pivot still goes on to produce an inverse.
    if (r0[0] == 0.0f)
        return singular();
    eliminate(r1, r0, 0);
    eliminate(r2, r0, 0);
    eliminate(r3, r0, 0);

    if (std::fabs(r3[1]) > std::fabs(r2[1])) std::swap(r3, r2);
    if (std::fabs(r2[1]) > std::fabs(r1[1])) std::swap(r2, r1);
    if (r1[1] == 0.0f)
        return singular();
    eliminate(r2, r1, 1);
    eliminate(r3, r1, 1);

    if (std::fabs(r3[2]) > std::fabs(r2[2])) std::swap(r3, r2);
    if (r2[2] == 0.0f)
        return singular();
    {
        // With one row left to reduce, the loop covers the last left-hand column and the whole
        // right half directly.
        const float factor = r3[2] / r2[2];
        for (int j = 3; j < 8; ++j)
            r3[j] -= factor * r2[j];
    }
    if (r3[3] == 0.0f)
        return singular();

    // Back substitution, one right-hand column at a time. The order matters: r3 must be final
    // before it is subtracted from the others, then r2, then r1, because each row uses the
    // finished values of those below it. The left half is only read.
    for (int j = 4; j < 8; ++j)
    {
        r3[j] *= 1.0f / r3[3];
        r2[j] = (r2[j] - r3[j] * r2[3]) * (1.0f / r2[2]);
        r1[j] -= r3[j] * r1[3];
        r0[j] -= r3[j] * r0[3];
        r1[j] = (r1[j] - r2[j] * r1[2]) * (1.0f / r1[1]);
        r0[j] -= r2[j] * r0[2];
        r0[j] = (r0[j] - r1[j] * r0[1]) * (1.0f / r0[0]);
    }

    // Taken through the pointers, the rows are in pivot order, so row i of the right half is row i
    // of the inverse with no reordering needed.
    const float* rows[4] = {r0, r1, r2, r3};
    for (int i = 0; i < 4; ++i)
        for (int col = 0; col < 4; ++col)
            dst[i + col * 4] = rows[i][4 + col];
    return true;
}

bool InvertMatrix4x4Full(const Matrix4x4f& src, Matrix4x4f& dst)
{
    return InvertMatrix4x4Full(src.m_Data, dst.m_Data);
}

// Divides the signed cofactors of the 3x3 block by its determinant, then derives the translation
// from that result.
bool InvertMatrix4x4Affine(const Matrix4x4f& src, Matrix4x4f& dst)
{
    auto M = [&src](int row, int col) { return src.Get(row, col); };

    // Positive and negative contributions are summed apart, which loses less
    // precision when they nearly cancel.
    float positive = 0.0f;
    float negative = 0.0f;
    auto accumulate = [&](float term) {
        if (term >= 0.0f)
            positive += term;
        else
            negative += term;
    };
    accumulate(M(0, 0) * M(1, 1) * M(2, 2));
    accumulate(M(0, 2) * M(1, 0) * M(2, 1));
    accumulate(M(1, 2) * M(2, 0) * M(0, 1));
    accumulate(-M(0, 2) * M(1, 1) * M(2, 0));
    accumulate(-M(2, 2) * M(1, 0) * M(0, 1));
    accumulate(-M(1, 2) * M(0, 0) * M(2, 1));
    const float det = positive + negative;

    // Squaring drops the sign, so mirrored matrices are judged by magnitude alone; the limit lies
    // near |det| = 3.2e-13. A uniform scale of 1e-4 (det 1e-12) is still inverted, while 5e-5 (det
    // 1.25e-13) is rejected.
    const float detSquared = det * det;
    if (static_cast<double>(detSquared) < 1e-25)
    {
        dst.SetZero();
        return false;
    }

    const float inv = 1.0f / det;
    dst.Get(0, 0) = (M(1, 1) * M(2, 2) - M(2, 1) * M(1, 2)) * inv;
    dst.Get(0, 1) = -(M(0, 1) * M(2, 2) - M(2, 1) * M(0, 2)) * inv;
    dst.Get(0, 2) = (M(0, 1) * M(1, 2) - M(1, 1) * M(0, 2)) * inv;
    dst.Get(1, 0) = -(M(1, 0) * M(2, 2) - M(2, 0) * M(1, 2)) * inv;
    dst.Get(1, 1) = (M(0, 0) * M(2, 2) - M(2, 0) * M(0, 2)) * inv;
    dst.Get(1, 2) = -(M(0, 0) * M(1, 2) - M(1, 0) * M(0, 2)) * inv;
    dst.Get(2, 0) = (M(1, 0) * M(2, 1) - M(2, 0) * M(1, 1)) * inv;
    dst.Get(2, 1) = -(M(0, 0) * M(2, 1) - M(2, 0) * M(0, 1)) * inv;
    dst.Get(2, 2) = (M(0, 0) * M(1, 1) - M(1, 0) * M(0, 1)) * inv;
    // Uses the nine elements just written, so it must come after them. For a uniform scale of 2
    // with translation (4, 0, 0), the block becomes 0.5 on the diagonal and the new translation is
    // (-2, 0, 0).
    for (int row = 0; row < 3; ++row)
        dst.Get(row, 3) = -(dst.Get(row, 0) * M(0, 3) + dst.Get(row, 1) * M(1, 3) + dst.Get(row, 2) * M(2, 3));
    dst.Get(3, 0) = dst.Get(3, 1) = dst.Get(3, 2) = 0.0f;
    dst.Get(3, 3) = 1.0f;
    return true;
}

bool CompareApproximately(const Matrix4x4f& a, const Matrix4x4f& b, float tolerance)
{
    // The negated test makes any NaN difference count as unequal; that includes two infinities of
    // the same sign, whose difference is NaN.
    for (int i = 0; i < 16; ++i)
        if (!(std::fabs(a.m_Data[i] - b.m_Data[i]) < tolerance))
            return false;
    return true;
}

int ComputeMatrixScaleType(const Matrix4x4f& m, float& uniformScale, float tolerance)
{
    uniformScale = 1.0f;
    // Lengths carry no sign, so a mirroring scale such as (-1, 1, 1) is classified as no scale.
    const float l0 = Magnitude(m.GetAxisX());
    const float l1 = Magnitude(m.GetAxisY());
    const float l2 = Magnitude(m.GetAxisZ());
    const float lo = std::min(l0, std::min(l1, l2));
    const float hi = std::max(l0, std::max(l1, l2));
    const double tol = tolerance;
    if (lo >= 1.0 - tol && hi <= 1.0 + tol)
        return 0;
    // The zero check guards the division, and a matrix with a zero-length axis falls through to 2.
    // With tolerance 0.01, lengths 2, 2 and 2.01 have a ratio of 1.005 and count as uniform; the
    // factor reported is the smallest, 2.
    if (lo != 0.0f && static_cast<double>(hi / lo) < 1.0 + tol)
    {
        uniformScale = lo;
        return 1;
    }
    return 2;
}

namespace MatrixBatchDetail
{
    inline const Vector3f& ReadAt(const void* base, int stride, int index)
    {
        // The stride is widened before the multiplication so that large arrays do not overflow
        // int: 64 bytes times index 40000000 is already past the 32-bit range.
        return *reinterpret_cast<const Vector3f*>(static_cast<const char*>(base) + static_cast<std::ptrdiff_t>(stride) * index);
    }
    inline Vector3f& WriteAt(void* base, int stride, int index)
    {
        return *reinterpret_cast<Vector3f*>(static_cast<char*>(base) + static_cast<std::ptrdiff_t>(stride) * index);
    }
}

void TransformDirections3x3(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count)
{
    TransformDirectionsStrided3x3(m, in, sizeof(Vector3f), out, sizeof(Vector3f), count);
}

void TransformPoints3x4(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count)
{
    TransformPointsStrided3x4(m, in, sizeof(Vector3f), out, sizeof(Vector3f), count);
}

// For interleaved records, pass the address of the first vector and the record size as stride; the
// bytes between the vectors are left untouched.
void TransformDirectionsStrided3x3(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count)
{
    for (int i = 0; i < count; ++i)
    {
        const Vector3f v = MatrixBatchDetail::ReadAt(in, inStride, i);
        MatrixBatchDetail::WriteAt(out, outStride, i) = m.MultiplyVector3(v);
    }
}

void TransformPointsStrided3x4(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride, int count)
{
    for (int i = 0; i < count; ++i)
    {
        // A copy, not a reference, so the input is held whole before the write even when both
        // addresses are the same.
        const Vector3f v = MatrixBatchDetail::ReadAt(in, inStride, i);
        MatrixBatchDetail::WriteAt(out, outStride, i) = m.MultiplyPoint3(v);
    }
}
