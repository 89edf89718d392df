// Euler, matrix and quaternion conversions, interpolation of rotations, the
// from-to rotation and the look rotation.
#include "Runtime/Core/Math/QuaternionMath.h"

#include <cmath>

namespace QuaternionMathDetail
{
    constexpr float kTwoPI = 6.2831855f;
    constexpr float kHalfPI = 1.5707964f;
    constexpr float kThreeHalvesPI = 4.712389f;

    // Angles come out between -0.0001 and 2pi - 0.0001, so a negative angle is
    // reported as its positive equivalent.
    float WrapAngle(float a)
    {
        // A single turn is added, which suffices for the asin and atan2 results passed in. For
        // example, -1.5707964 becomes about 4.712389, while -0.00005 is left alone rather than
        // jumping to nearly a full turn.
        if (a < -0.0001f)
            return a + kTwoPI;
        if (a > 6.2830853f)
            return a - kTwoPI;
        return a;
    }
}

// Builds one quaternion per axis from half angles. Since a product applies its right factor first,
// (qy * qx) * qz turns about Z, then X, then Y; reordering the factors would break the round trip
// with MatrixToEuler.
Quaternionf EulerToQuaternion(const Vector3f& euler)
{
    const float hx = euler.x * 0.5f, hy = euler.y * 0.5f, hz = euler.z * 0.5f;
    const Quaternionf qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternionf qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternionf qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    return (qy * qx) * qz;
}

bool QuaternionToEuler(const Quaternionf& q, Vector3f& euler)
{
    euler = Vector3f(0.0f, 0.0f, 0.0f);
    Matrix3x3f m;
    QuaternionToMatrix(q, m);
    return MatrixToEuler(m, euler);
}

bool MatrixToEuler(const Matrix3x3f& m, Vector3f& euler)
{
    using namespace QuaternionMathDetail;
    const float m12 = m.Get(1, 2);
    // For Ry * Rx * Rz this element equals -sin(x). Within 0.999 of zero, cos(x) is large enough
    // for both atan2 calls to separate y from z.
    if (m12 < 0.999f && m12 > -0.999f)
    {
        euler.x = WrapAngle(std::asin(-m12));
        euler.y = WrapAngle(std::atan2(m.Get(0, 2), m.Get(2, 2)));
        euler.z = WrapAngle(std::atan2(m.Get(1, 0), m.Get(1, 1)));
        return true;
    }
    if (m12 <= -0.999f)
    {
        // At this pole the Y and Z turns share an axis and only y - z can be recovered, so z is
        // fixed at 0 and y takes the difference.
        euler.x = kHalfPI;
        euler.y = WrapAngle(std::atan2(m.Get(0, 1), m.Get(0, 0)));
        euler.z = 0.0f;
        return false;
    }
    // Here the matrix holds only y + z, and the sine in element (0, 1) has the opposite sign,
    // hence the negation.
    euler.x = kThreeHalvesPI;
    euler.y = WrapAngle(std::atan2(-m.Get(0, 1), m.Get(0, 0)));
    euler.z = 0.0f;
    return false;
}

Quaternionf MatrixToQuaternion(const Matrix3x3f& m)
{
    Quaternionf q;
    const float trace = (m.Get(0, 0) + m.Get(1, 1)) + m.Get(2, 2);
    if (trace > 0.0f)
    {
        // The trace of a rotation is 4w² - 1, so root is 2w and k is 1 / (4w). The identity has
        // trace 3, giving root 2, w 1 and k 0.25.
        const float root = std::sqrt(trace + 1.0f);
        q.w = 0.5f * root;
        const float k = 0.5f / root;
        q.x = (m.Get(2, 1) - m.Get(1, 2)) * k;
        q.y = (m.Get(0, 2) - m.Get(2, 0)) * k;
        q.z = (m.Get(1, 0) - m.Get(0, 1)) * k;
    }
    else
    {
        constexpr int kNext[3] = {1, 2, 0};
        // With w small, dividing by it would magnify rounding errors. The largest diagonal element
        // marks the largest of x, y and z, which becomes the divisor instead.
        int i = 0;
        if (m.Get(1, 1) > m.Get(0, 0))
            i = 1;
        if (m.Get(2, 2) > m.Get(i, i))
            i = 2;
        const int j = kNext[i];
        const int k = kNext[j];
        // A half turn about X has diagonal (1, -1, -1): i is 0, root is 2, and x comes out as 1.
        // The cyclic order of i, j and k keeps the sign of w right.
        const float root = std::sqrt(((m.Get(i, i) - m.Get(j, j)) - m.Get(k, k)) + 1.0f);
        q[i] = 0.5f * root;
        const float s = 0.5f / root;
        q.w = (m.Get(k, j) - m.Get(j, k)) * s;
        q[j] = (m.Get(j, i) + m.Get(i, j)) * s;
        q[k] = (m.Get(k, i) + m.Get(i, k)) * s;
    }
    return Normalize(q);
}

Quaternionf QuaternionLerp(const Quaternionf& q1, const Quaternionf& q2, float t)
{
    // q and -q are the same rotation; flipping q2 when the dot product is negative avoids the
    // longer way round. For unit inputs and t in [0, 1] it also keeps the blend away from zero
    // length, as the division needs.
    const Quaternionf target = Dot(q1, q2) < 0.0f ? -q2 : q2;
    const Quaternionf r = q1 + (target - q1) * t;
    const float length = Magnitude(r);
    return Quaternionf(r.x / length, r.y / length, r.z / length, r.w / length);
}

Quaternionf QuaternionSlerp(const Quaternionf& q1, const Quaternionf& q2, float t)
{
    float dot = Dot(q1, q2);
    Quaternionf target = q2;
    if (dot < 0.0f)
    {
        dot = -dot;
        target = -q2;
    }
    // Below 0.95 the sine of the angle is at least about 0.31, so its reciprocal stays small. The
    // weighted sum is not renormalised and relies on unit inputs.
    if (dot < 0.95f)
    {
        const float angle = std::acos(dot);
        const float inverseSin = 1.0f / std::sin(angle);
        return (q1 * std::sin((1.0f - t) * angle) + target * std::sin(t * angle)) * inverseSin;
    }
    return QuaternionLerp(q1, target, t);
}

float AngularDistance(const Quaternionf& q1, const Quaternionf& q2)
{
    // The absolute value makes q and -q count as equal, so the result lies between 0 and pi. The
    // clamp stops a dot product rounded above 1 from making acos return NaN.
    float d = std::fabs(Dot(q1, q2));
    if (!(d < 1.0f))
        d = 1.0f;
    return 2.0f * std::acos(d);
}

void FromToRotation(Matrix3x3f& out, const Vector3f& from, const Vector3f& to)
{
    const float e = Dot(from, to);
    if (static_cast<double>(e) > 0.999999)
    {
        out.SetIdentity();
        return;
    }
    if (static_cast<double>(e) < -0.999999)
    {
        // Opposite directions: a half turn about any axis perpendicular to from.
        Vector3f v(0.0f, from.z, -from.y);
        if (static_cast<double>(SqrMagnitude(v)) < 0.000001)
            v = Vector3f(-from.z, 0.0f, from.x);
        v = Normalize(v);
        // u, from and v are mutually perpendicular unit vectors, so the sum below keeps u and
        // negates the other two. For from = (1, 0, 0), v becomes (0, 0, 1) and u is (0, 1, 0).
        const Vector3f u = Cross(v, from);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.Get(r, c) = u[r] * u[c] - from[r] * from[c] - v[r] * v[c];
        return;
    }
    const Vector3f v = Cross(from, to);
    // For unit vectors this equals 1 / (1 + e). The early returns above keep v from vanishing
    // here.
    const float h = (1.0f - e) / Dot(v, v);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.Get(r, c) = (r == c ? e : 0.0f) + h * v[r] * v[c];
    // These terms add the cross-product matrix of v, completing e * I + h * v * vT + [v].
    out.Get(0, 1) += -v.z;
    out.Get(0, 2) += v.y;
    out.Get(1, 0) += v.z;
    out.Get(1, 2) += -v.x;
    out.Get(2, 0) += -v.y;
    out.Get(2, 1) += v.x;
}

Quaternionf FromToQuaternion(const Vector3f& from, const Vector3f& to)
{
    const float fromLength = Magnitude(from);
    const float toLength = Magnitude(to);
    if (fromLength < kLengthTolerance || toLength < kLengthTolerance)
        return Quaternionf::identity();
    Matrix3x3f m;
    FromToRotation(m, from / fromLength, to / toLength);
    return MatrixToQuaternion(m);
}

bool LookRotationToMatrix(const Vector3f& forward, const Vector3f& up, Matrix3x3f& out)
{
    const float forwardLength = Magnitude(forward);
    if (forwardLength < kLengthTolerance)
    {
        out.SetIdentity();
        return false;
    }
    const Vector3f z = forward / forwardLength;
    // The order up, then z gives the right-hand X axis; z cross x then yields Y. The length test
    // is absolute, so a very short up fails as a parallel one does.
    Vector3f x = Cross(up, z);
    const float xLength = Magnitude(x);
    if (xLength < kLengthTolerance)
    {
        out.SetIdentity();
        return false;
    }
    x /= xLength;
    const Vector3f y = Cross(z, x);
    // The negated comparison also rejects NaN from non-finite input.
    if (!(std::fabs(SqrMagnitude(y) - 1.0f) < 0.000001f))
        return false;
    out.SetBasis(x, y, z);
    return true;
}

bool LookRotationToQuaternion(const Vector3f& forward, const Vector3f& up, Quaternionf& out)
{
    Matrix3x3f m;
    if (!LookRotationToMatrix(forward, up, m))
        return false;
    out = MatrixToQuaternion(m);
    return true;
}
