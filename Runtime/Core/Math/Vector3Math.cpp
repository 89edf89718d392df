// Orthonormalisation, perpendicular vectors, bounded steps, vector slerp and
// the robust normalisation.
#include "Runtime/Core/Math/Vector3Math.h"

#include "Runtime/Core/Math/Matrix3x3f.h"

#include <algorithm>
#include <cmath>

// Keeps the direction of u and bends v to fit. u must be normalised first, because the projection
// below assumes unit length: u = (2, 0, 0) and v = (1, 3, 0) become (1, 0, 0) and (0, 1, 0).
void OrthoNormalize2(Vector3f& u, Vector3f& v)
{
    const float uLength = Magnitude(u);
    u = uLength > kLengthTolerance ? u / uLength : Vector3f(1.0f, 0.0f, 0.0f);
    v = v - u * Dot(u, v);
    const float vLength = Magnitude(v);
    v = vLength < kLengthTolerance ? OrthoNormalVector(u) : v / vLength;
}

void OrthoNormalize3(Vector3f& u, Vector3f& v, Vector3f& w)
{
    const float uLength = Magnitude(u);
    u = uLength > kLengthTolerance ? u / uLength : Vector3f(1.0f, 0.0f, 0.0f);
    v = v - u * Dot(u, v);
    const float vLength = Magnitude(v);
    v = vLength > kLengthTolerance ? v / vLength : OrthoNormalVector(u);
    // Both projections are taken from w as it was passed in.
    w = w - u * Dot(w, u) - v * Dot(w, v);
    const float wLength = Magnitude(w);
    // A w lying in the plane of u and v leaves nothing after projection, so their cross product
    // supplies the third axis.
    w = wLength > kLengthTolerance ? w / wLength : Cross(u, v);
}

Vector3f OrthoNormalVector(const Vector3f& n)
{
    // Expects a unit n. The threshold is the square root of one half, so whichever branch runs,
    // the two squares under the root sum to about 0.5 or more and the division stays well
    // conditioned.
    if (std::fabs(n.z) > 0.70710677f)
    {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return Vector3f(0.0f, -n.z * k, n.y * k);
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return Vector3f(-n.y * k, n.x * k, 0.0f);
}

Vector3f MoveTowards(const Vector3f& current, const Vector3f& target, float maxDistanceDelta)
{
    const Vector3f d = target - current;
    // Written as "not greater" so that a NaN distance or delta ends the move
    // at target instead of producing NaN components.
    if (!(SqrMagnitude(d) > maxDistanceDelta * maxDistanceDelta))
        return target;
    const float length = Magnitude(d);
    if (length <= kLengthTolerance)
        return current;
    // With the target 5 away and a delta of 2, this moves two fifths of the way.
    return current + (d / length) * maxDistanceDelta;
}

Vector3f RotateTowards(const Vector3f& current, const Vector3f& target, float maxRadiansDelta, float maxMagnitudeDelta)
{
    const float la = Magnitude(current);
    const float lb = Magnitude(target);
    // Without a usable direction on either side there is no angle to turn through, so the step
    // becomes a straight one.
    if (!(la > kLengthTolerance) || !(lb > kLengthTolerance))
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3f a = current / la;
    const Vector3f b = target / lb;
    const float dot = Dot(a, b);
    if (dot > 0.99999f)
        return MoveTowards(current, target, maxMagnitudeDelta);

    Matrix3x3f rotation;
    if (dot < -0.99999f)
    {
        // Opposite vectors have a vanishing cross product, so any perpendicular serves as the
        // axis.
        rotation.SetAxisAngle(OrthoNormalVector(a), maxRadiansDelta);
    }
    else
    {
        // The cap on the angle prevents turning past the target direction.
        const float angle = std::min(std::acos(dot), maxRadiansDelta);
        rotation.SetAxisAngle(Normalize(Cross(a, b)), angle);
    }
    const float diff = lb - la;
    // Length changes separately from direction, stopping at the target's: from 2 towards 5 with a
    // delta of 1 gives 3.
    const float length = diff > 0.0f ? la + std::min(diff, maxMagnitudeDelta) : la - std::min(-diff, maxMagnitudeDelta);
    return rotation.MultiplyVector3(a) * length;
}

Vector3f Vector3Slerp(const Vector3f& a, const Vector3f& b, float t)
{
    const float la = Magnitude(a);
    const float lb = Magnitude(b);
    if (la < kLengthTolerance || lb < kLengthTolerance)
        return Lerp(a, b, t);
    const float c = Dot(a, b) / (la * lb);
    const float length = la * (1.0f - t) + lb * t;
    // Nearly parallel vectors give a cross product too small for a reliable axis, and the straight
    // blend is almost the same there.
    if (c > 0.99999f)
        return Lerp(a, b, t);
    Matrix3x3f rotation;
    const Vector3f n = a / la;
    if (c < -0.99999f)
        rotation.SetAxisAngle(OrthoNormalVector(n), t * kPI);
    else
        rotation.SetAxisAngle(Normalize(Cross(a, b)), std::acos(c) * t);
    // Direction turns while length blends linearly: (1, 0, 0) to (0, 3, 0) at t = 0.5 gives length
    // 2 at 45 degrees.
    return rotation.MultiplyVector3(n) * length;
}

Vector3f NormalizeRobust(const Vector3f& v, float& inverseLength)
{
    Vector3f c = v;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(c[i]) < kLengthTolerance)
            c[i] = 0.0f;
    const float ax = std::fabs(c.x), ay = std::fabs(c.y), az = std::fabs(c.z);
    int major;
    if (ay > ax)
        major = az > ay ? 2 : 1;
    else
        major = az > ax ? 2 : 0;
    // Dividing by the largest component before squaring avoids overflow for huge vectors. For (3,
    // 0, -4), m is 4, length is 1.25, the result is (0.6, 0, -0.8) and inverseLength is 0.2.
    const float m = std::fabs(c[major]);
    if (m == 0.0f)
    {
        inverseLength = 0.0f;
        return Vector3f(0.0f, 1.0f, 0.0f);
    }
    const int i1 = (major + 1) % 3;
    const int i2 = (major + 2) % 3;
    const float a = c[i1] / m;
    const float b = c[i2] / m;
    const float length = std::sqrt(a * a + b * b + 1.0f);
    Vector3f result;
    // The ratio of the major component is 1 whatever its sign, so the sign is restored here.
    result[major] = std::copysign(1.0f / length, c[major]);
    result[i1] = a / length;
    result[i2] = b / length;
    inverseLength = (1.0f / length) / m;
    return result;
}
