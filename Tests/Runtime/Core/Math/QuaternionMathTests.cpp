// Euler, matrix and quaternion conversions, interpolation, from-to and look
// rotations, and the vector operations of the rotation library, on the cases
// whose answers are known exactly.
#include <gtest/gtest.h>

#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Math/Vector3Math.h"
#include "Tests/Runtime/Core/Math/MathTestHelpers.h"

#include <cmath>
#include <string>

namespace QuaternionMathTests
{
using namespace MathTestHelpers;

const Vector3f kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

float Radians(float degrees) { return degrees * kPI / 180.0f; }

// The right factor of a quaternion product turns a vector first, so the expected product Y * X * Z
// is the turn about Z, then X, then Y.
TEST(EulerToQuaternion, TurnsAboutZThenXThenY)
{
    // A quaternion holds the sine and cosine of half the angle, so a quarter turn of pi / 2 needs
    // both at pi / 4, about 0.7071.
    const float s = std::sin(kPI / 4), c = std::cos(kPI / 4);
    EXPECT_TRUE(Near(EulerToQuaternion(Vector3f(0, kPI / 2, 0)), Quaternionf(0, s, 0, c)));

    // Three different non-zero angles make the order matter; with a single axis, as above, a wrong
    // order would go unnoticed.
    const Vector3f euler(0.3f, 1.1f, 2.0f);
    const Quaternionf expected = AxisAngleToQuaternion(kY, euler.y) * AxisAngleToQuaternion(kX, euler.x) * AxisAngleToQuaternion(kZ, euler.z);
    EXPECT_TRUE(Near(EulerToQuaternion(euler), expected));
}

struct EulerCase
{
    std::string name;
    Quaternionf rotation;
    Vector3f euler;
    // The return value expected from QuaternionToEuler. It is false at a pole, where x is a
    // quarter turn up or down and the turns about Y and Z share one axis, so the three angles are
    // no longer unique.
    bool regular;
};

class QuaternionToEulerCases : public ::testing::TestWithParam<EulerCase>
{
};

TEST_P(QuaternionToEulerCases, WrapsAnglesAndFlagsPoles)
{
    // 9 lies above 2 pi, about 6.28, and so outside the expected angles: a component the call
    // leaves unwritten fails the comparison, at the poles too.
    Vector3f euler(9, 9, 9);
    EXPECT_EQ(QuaternionToEuler(GetParam().rotation, euler), GetParam().regular);
    EXPECT_TRUE(Near(euler, GetParam().euler, 1e-4f));
}

// The pole cases also fix which of the many equivalent triples comes out: z is 0 and the whole
// remaining turn goes into y, as 0.5 does in the last case. The wrap to positive angles holds
// there as well, so minus ninety degrees about X is 3 pi / 2, about 4.712.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionToEulerCases,
    ::testing::Values(
        EulerCase{"QuarterTurnY", AxisAngleToQuaternion(kY, kPI / 2), Vector3f(0, kPI / 2, 0), true},
        // A negative angle comes out as its positive equivalent.
        EulerCase{"MinusThirtyAboutZ", AxisAngleToQuaternion(kZ, Radians(-30)), Vector3f(0, 0, 2 * kPI - kPI / 6), true},
        EulerCase{"PlusNinetyAboutXIsAPole", AxisAngleToQuaternion(kX, kPI / 2), Vector3f(kPI / 2, 0, 0), false},
        EulerCase{"MinusNinetyAboutXIsThePole", AxisAngleToQuaternion(kX, -kPI / 2), Vector3f(3 * kPI / 2, 0, 0), false},
        EulerCase{"PoleKeepsTheVerticalTurnInY", AxisAngleToQuaternion(kY, 0.5f) * AxisAngleToQuaternion(kX, kPI / 2), Vector3f(kPI / 2, 0.5f, 0), false}),
    [](const ::testing::TestParamInfo<EulerCase>& info) { return info.param.name; });

// Rotations are compared instead of angles, because different triples can describe one rotation.
// The x angles 0.3, 5.9 (the same as -0.383) and 1.2 all stay clear of a quarter turn, so the
// conversion back must return true.
TEST(QuaternionToEuler, RoundTripsGeneralRotations)
{
    for (const Vector3f& euler : {Vector3f(0.3f, 1.1f, 2.0f), Vector3f(5.9f, 3.5f, 0.1f), Vector3f(1.2f, 0, 4)})
    {
        Vector3f back;
        ASSERT_TRUE(QuaternionToEuler(EulerToQuaternion(euler), back));
        EXPECT_TRUE(SameRotation(EulerToQuaternion(back), EulerToQuaternion(euler), 1e-5f));
    }
}

struct MatrixToQuaternionCase
{
    std::string name;
    Quaternionf rotation;
};

class MatrixToQuaternionCases : public ::testing::TestWithParam<MatrixToQuaternionCase>
{
};

// The trace of a unit quaternion's matrix is 4w^2 - 1. PositiveTrace has w^2 = 0.81 / 0.95 and a
// trace of about 2.41; NegativeTraceGeneral has w^2 = 0.01 / 0.91 and about -0.96. The comparison
// ignores the sign because q and -q give the same matrix, which therefore cannot tell them apart.
TEST_P(MatrixToQuaternionCases, RecoversTheRotation)
{
    Matrix3x3f m;
    QuaternionToMatrix(GetParam().rotation, m);
    EXPECT_TRUE(SameRotation(MatrixToQuaternion(m), GetParam().rotation));
}

// The half turns have trace -1 and take each branch of the largest diagonal element.
INSTANTIATE_TEST_SUITE_P(Cases, MatrixToQuaternionCases,
    ::testing::Values(
        MatrixToQuaternionCase{"HalfTurnX", Quaternionf(1, 0, 0, 0)},
        MatrixToQuaternionCase{"HalfTurnY", Quaternionf(0, 1, 0, 0)},
        MatrixToQuaternionCase{"HalfTurnZ", Quaternionf(0, 0, 1, 0)},
        MatrixToQuaternionCase{"PositiveTrace", Normalize(Quaternionf(0.1f, -0.2f, 0.3f, 0.9f))},
        MatrixToQuaternionCase{"NegativeTraceGeneral", Normalize(Quaternionf(0.7f, -0.5f, 0.4f, 0.1f))}),
    [](const ::testing::TestParamInfo<MatrixToQuaternionCase>& info) { return info.param.name; });

// A tolerance of 0 is possible because no step needs rounding: 4y^2 = 1 - m00 + m11 - m22 = 1 + 1
// + 1 + 1 = 4, whose root is exact.
TEST(MatrixToQuaternion, HalfTurnAboutYIsExact)
{
    Matrix3x3f m = FromRows3({{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}});
    EXPECT_TRUE(Near(MatrixToQuaternion(m), Quaternionf(0, 1, 0, 0), 0.0f));
}

// The dot product of q and -q is -1, so one end has to be negated before blending. Near compares
// signs as well, which means the result follows the first argument. Both ends are then equal, and
// even t = 1.5 has nowhere to go but q.
TEST(QuaternionSlerp, OppositeSignsAreTheSameRotation)
{
    const Quaternionf q = Normalize(Quaternionf(0.2f, 0.4f, -0.1f, 0.8f));
    for (float t : {0.0f, 0.3f, 1.0f, 1.5f})
        EXPECT_TRUE(Near(QuaternionSlerp(q, -q, t), q)) << t;
}

TEST(QuaternionSlerp, InterpolatesAngleAndBlendsNearlyEqualRotations)
{
    const Quaternionf identity = Quaternionf::identity();
    const Quaternionf quarterY = AxisAngleToQuaternion(kY, kPI / 2);
    EXPECT_TRUE(Near(QuaternionSlerp(identity, quarterY, 0.5f), AxisAngleToQuaternion(kY, kPI / 4)));
    EXPECT_TRUE(Near(QuaternionSlerp(identity, quarterY, 0.25f), AxisAngleToQuaternion(kY, kPI / 8)));

    // dot exactly 0.95 takes the normalised straight blend, which differs
    // from the true spherical path away from t = 0.5.
    const Quaternionf near(std::sqrt(1.0f - 0.95f * 0.95f), 0, 0, 0.95f);
    // The blend is chosen by comparing the dot product with a limit, so this case only means
    // something if 0.95 arrives unrounded. The identity multiplies w by 1 and adds zeros, which
    // keeps it exact.
    ASSERT_EQ(Dot(identity, near), 0.95f);
    // near.x is about 0.31225, so a quarter of the way gives (0.07806, 0, 0, 0.9875) with length
    // 0.99058, and x becomes 0.0788 after normalising.
    const Quaternionf blend = Normalize(identity + (near - identity) * 0.25f);
    EXPECT_TRUE(Near(QuaternionSlerp(identity, near, 0.25f), blend, 1e-7f));
    // The spherical path would give x = sin(0.25 * acos(0.95)), about 0.0793. The gap of 0.0005 is
    // far above the tolerance, which proves that the check before it can tell the two formulas
    // apart.
    EXPECT_FALSE(Near(blend, AxisAngleToQuaternion(kX, 2 * std::acos(0.95f) * 0.25f), 1e-5f));
}

TEST(AngularDistance, IsTheAngleBetweenRotations)
{
    // Halves square to exactly 0.25, so this is a unit quaternion without rounding. That matters
    // because near a dot product of 1 a tiny error already shows as a visible angle.
    const Quaternionf q(0.5f, -0.5f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(AngularDistance(q, -q), 0.0f);
    EXPECT_NEAR(AngularDistance(Quaternionf::identity(), AxisAngleToQuaternion(kX, kPI / 2)), kPI / 2, 1e-5f);
}

TEST(FromToRotation, TurnsFromOntoTo)
{
    Matrix3x3f m;
    FromToRotation(m, kX, Vector3f(-1, 0, 0));
    // from x X is zero, so the half turn is about an axis built from Y.
    EXPECT_TRUE(Near(m, FromRows3({{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}})));

    const Vector3f from = Normalize(Vector3f(1, 2, 3)), to = Normalize(Vector3f(-2, 0.5f, 1));
    FromToRotation(m, from, to);
    EXPECT_TRUE(Near(m.MultiplyVector3(from), to));
    // A matrix equals its own inverse transpose only if it is orthonormal; a leftover scale of 2
    // would come back as 1/2.
    Matrix3x3f inverse = m;
    ASSERT_TRUE(Matrix3x3InvertTranspose(inverse));
    EXPECT_TRUE(Near(inverse, m, 1e-5f)); // orthonormal

    // Equal directions must give the identity to the last bit, hence the tolerance of 0.
    FromToRotation(m, kY, kY);
    Matrix3x3f identity;
    EXPECT_TRUE(Near(m, identity.SetIdentity(), 0.0f));
}

TEST(FromToQuaternion, AcceptsAnyLengthAndFallsBackForZero)
{
    // Lengths 2 and 3 must not leak into the result: the unit X axis lands on the unit Z axis.
    EXPECT_TRUE(Near(RotateVectorByQuat(FromToQuaternion(Vector3f(2, 0, 0), Vector3f(0, 0, 3)), kX), kZ));
    EXPECT_EQ(FromToQuaternion(Vector3f(0, 0, 0), kX), Quaternionf::identity());
    // A vector of length 1e-6 has no usable direction and counts as zero, whichever argument it
    // is.
    EXPECT_EQ(FromToQuaternion(kX, Vector3f(0, 0.000001f, 0)), Quaternionf::identity());
}

TEST(LookRotation, BuildsTheBasisOrFailsOnDegenerateInput)
{
    Matrix3x3f m;
    // The columns are right, up and forward. With forward X and up Y, right is Y x X = -Z, which
    // fills the first column; the length 3 of the forward vector drops out.
    ASSERT_TRUE(LookRotationToMatrix(Vector3f(3, 0, 0), kY, m));
    EXPECT_TRUE(Near(m, FromRows3({{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}})));

    // A forward vector parallel to up, or of zero length, leaves no right axis to build.
    for (const Vector3f& forward : {Vector3f(0, 2, 0), Vector3f(0, 0, 0)})
    {
        // The scale of 5 makes sure that the identity seen after the failure was written by the
        // call itself.
        m.SetScale(Vector3f(5, 5, 5));
        EXPECT_FALSE(LookRotationToMatrix(forward, kY, m));
        Matrix3x3f identity;
        EXPECT_TRUE(Near(m, identity.SetIdentity(), 0.0f));
    }

    // The quaternion version differs on failure: it leaves its output alone. (1, 2, 3, 4) is not
    // of unit length, so it cannot be mistaken for a computed rotation.
    Quaternionf q(1, 2, 3, 4);
    EXPECT_FALSE(LookRotationToQuaternion(kY, kY, q));
    EXPECT_EQ(q, Quaternionf(1, 2, 3, 4));
    ASSERT_TRUE(LookRotationToQuaternion(kX, kY, q));
    EXPECT_TRUE(SameRotation(q, AxisAngleToQuaternion(kY, kPI / 2)));
}

TEST(OrthoNormalize, MakesOrthonormalSetsWithFallbacks)
{
    // A zero u falls back to the X axis, and v, which has no part along X, only loses its length.
    Vector3f u(0, 0, 0), v(0, 3, 0);
    OrthoNormalize2(u, v);
    EXPECT_EQ(u, kX);
    EXPECT_TRUE(Near(v, kY));

    u = Vector3f(0, 0, 2);
    v = Vector3f(0, 0, 5); // parallel: nothing of v is left
    OrthoNormalize2(u, v);
    EXPECT_TRUE(Near(v, OrthoNormalVector(kZ)));

    // By hand: u becomes (1, 1, 0) / sqrt(2), and v minus its part along u is (-1, 1, 0.5), of
    // length 1.5. What is left of w is (2, -2, 8) / 9, well away from zero, so no fallback is
    // involved here.
    u = Vector3f(1, 1, 0);
    v = Vector3f(0, 2, 0.5f);
    Vector3f w(1, 1, 1);
    OrthoNormalize3(u, v, w);
    EXPECT_NEAR(Dot(u, v), 0, 1e-6f);
    EXPECT_NEAR(Dot(u, w), 0, 1e-6f);
    EXPECT_NEAR(Dot(v, w), 0, 1e-6f);
    EXPECT_NEAR(Magnitude(w), 1, 1e-6f);

    u = kX;
    v = kY;
    // The fallback for the third vector is u x v and not just any perpendicular, so the set stays
    // right-handed: X x Y = Z.
    w = Vector3f(2, -3, 0); // lies in the plane of u and v
    OrthoNormalize3(u, v, w);
    EXPECT_TRUE(Near(w, kZ));
}

TEST(OrthoNormalVector, IsPerpendicularAndUnit)
{
    // Many vectors are perpendicular to a given one; these two lines pin the one chosen, sign
    // included.
    EXPECT_TRUE(Near(OrthoNormalVector(kZ), Vector3f(0, -1, 0)));
    EXPECT_TRUE(Near(OrthoNormalVector(kX), Vector3f(0, 1, 0)));
    const Vector3f n = Normalize(Vector3f(0.3f, -0.4f, 0.8f));
    EXPECT_NEAR(Dot(OrthoNormalVector(n), n), 0, 1e-6f);
    EXPECT_NEAR(Magnitude(OrthoNormalVector(n)), 1, 1e-6f);
}

TEST(MoveTowards, StepsOrArrives)
{
    // The distance is exactly 5. A step that just reaches the target returns the target itself, so
    // exact equality holds.
    EXPECT_EQ(MoveTowards(Vector3f(0, 0, 0), Vector3f(3, 4, 0), 5), Vector3f(3, 4, 0));
    EXPECT_TRUE(Near(MoveTowards(Vector3f(0, 0, 0), Vector3f(3, 4, 0), 1), Vector3f(0.6f, 0.8f, 0)));
    // A negative step moves away from the target, here one unit against the direction (2, 3, -1).
    EXPECT_TRUE(Near(MoveTowards(Vector3f(1, 1, 1), Vector3f(3, 4, 0), -1), Vector3f(1, 1, 1) - Normalize(Vector3f(2, 3, -1))));
}

TEST(RotateTowards, BoundsTheTurnAndTheLengthChange)
{
    // No turn allowed: the direction stays, only the length moves.
    const Vector3f kept = RotateTowards(Vector3f(2, 0, 0), Vector3f(0, 5, 0), 0, 1);
    EXPECT_TRUE(Near(kept, Vector3f(3, 0, 0)));

    // The directions are 90 degrees apart and the turn stops at 45. The length wants to go from 1
    // to 2 and is held at 1.5.
    const Vector3f turned = RotateTowards(kX, Vector3f(0, 2, 0), kPI / 4, 0.5f);
    EXPECT_TRUE(Near(turned, Vector3f(std::cos(kPI / 4), std::sin(kPI / 4), 0) * 1.5f));

    // Opposite directions turn about a perpendicular axis.
    const Vector3f opposite = RotateTowards(kX, Vector3f(-1, 0, 0), kPI / 2, 0);
    // The turn axis is one of many, so only the angle to X and the length are checked.
    EXPECT_NEAR(Dot(opposite, kX), 0, 1e-6f);
    EXPECT_NEAR(Magnitude(opposite), 1, 1e-6f);

    // A zero vector takes the straight path.
    EXPECT_TRUE(Near(RotateTowards(Vector3f(0, 0, 0), Vector3f(0, 4, 0), 1, 1), Vector3f(0, 1, 0)));
}

TEST(Vector3Slerp, InterpolatesDirectionAndLength)
{
    // The length is interpolated linearly beside the angle: halfway between 1 and 2 is 1.5.
    EXPECT_TRUE(Near(Vector3Slerp(kX, Vector3f(0, 2, 0), 0.5f), Vector3f(std::cos(kPI / 4), std::sin(kPI / 4), 0) * 1.5f));
    // A zero vector has no direction to turn from, so the result is the plain blend, 2 * 0.25 =
    // 0.5 along Y.
    EXPECT_TRUE(Near(Vector3Slerp(Vector3f(0, 0, 0), Vector3f(0, 2, 0), 0.25f), Vector3f(0, 0.5f, 0)));
    const Vector3f half = Vector3Slerp(kX, Vector3f(-3, 0, 0), 0.5f);
    EXPECT_NEAR(Dot(half, kX), 0, 1e-6f);
    EXPECT_NEAR(Magnitude(half), 2, 1e-5f);
}

struct RobustCase
{
    std::string name;
    Vector3f input;
    Vector3f unit;
    // Kept as a double because the Huge case expects about 2.36e-39, below the smallest normal
    // float; a float here would already be rounded.
    double inverseLength;
};

class NormalizeRobustCases : public ::testing::TestWithParam<RobustCase>
{
};

TEST_P(NormalizeRobustCases, IgnoresTinyComponentsAndAvoidsOverflow)
{
    float inverseLength = -1;
    EXPECT_TRUE(Near(NormalizeRobust(GetParam().input, inverseLength), GetParam().unit));
    // The tolerance is relative. For Zero it is 0, so the result must be exactly 0 and the -1 must
    // have been overwritten. For Huge it is about 2.4e-45, little more than one step of 1.4e-45
    // between floats of that size.
    EXPECT_NEAR(inverseLength, GetParam().inverseLength, GetParam().inverseLength * 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeRobustCases,
    ::testing::Values(
        RobustCase{"TinyComponentIgnored", Vector3f(0, 0.000001f, 3), Vector3f(0, 0, 1), 1.0 / 3},
        RobustCase{"Zero", Vector3f(0, 0, 0), Vector3f(0, 1, 0), 0},
        RobustCase{"MajorY", Vector3f(3, -4, 0), Vector3f(0.6f, -0.8f, 0), 0.2},
        RobustCase{"NegativeMajorX", Vector3f(-2, 0, 0), Vector3f(-1, 0, 0), 0.5},
        // The squared length would overflow a float.
        RobustCase{"Huge", Vector3f(3e38f, 3e38f, 0), Vector3f(std::sqrt(0.5f), std::sqrt(0.5f), 0), 1.0 / (3e38 * std::sqrt(2.0))}),
    [](const ::testing::TestParamInfo<RobustCase>& info) { return info.param.name; });
}
