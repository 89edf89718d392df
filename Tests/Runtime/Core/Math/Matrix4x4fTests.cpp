// Builders, products, inverses, comparisons, the scale classification and the
// batch transforms of Matrix4x4f and Matrix3x3f, checked against values
// worked out by hand.
#include <gtest/gtest.h>

#include "Runtime/Core/Math/Matrix3x3f.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Tests/Runtime/Core/Math/MathTestHelpers.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

namespace Matrix4x4fTests
{
using namespace MathTestHelpers;

// Matrix results are compared with hand-worked numbers, with a plain triple-loop product, or with
// a second routine that must agree. The builder and scale-type tests are table driven: each row
// becomes its own named test. The other tests share two fixed matrices, one as the usual input and
// the other as a second factor or as old contents that an output must replace. Several tests pass
// one object as both input and output, because callers may rely on that. Expected matrices are
// typed row by row and use column vectors, with the translation in the last column.
const Quaternionf kQuarterTurnZ(0.0f, 0.0f, std::sqrt(0.5f), std::sqrt(0.5f));

struct BuilderCase
{
    std::string name;
    // The matrix is built when the test runs, not when the table is set up. The lambdas return by
    // value, so the reference a builder gives to the local matrix is copied before that local goes
    // away.
    std::function<Matrix4x4f()> build;
    float rows[4][4];
};

class Matrix4x4fBuilders : public ::testing::TestWithParam<BuilderCase>
{
};

TEST_P(Matrix4x4fBuilders, GiveTheExpectedElements)
{
    EXPECT_TRUE(Near(GetParam().build(), FromRows(GetParam().rows)));
}

// Each name becomes part of a test name, so it must be unique and use only letters, digits or
// underscores. The projections can be checked by hand: with near 1 and far 3, the depth terms are
// -(3 + 1) / (3 - 1) = -2 and -2 * 3 * 1 / (3 - 1) = -3. Scale in place multiplies the first three
// columns, while Translate in place changes only the last: 5 + 6 - 7 + 8 = 12 in the second row.
INSTANTIATE_TEST_SUITE_P(Cases, Matrix4x4fBuilders,
    ::testing::Values(
        BuilderCase{"Translate", [] { Matrix4x4f m; return m.SetTranslate(Vector3f(1, 2, 3)); },
            {{1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}}},
        BuilderCase{"Scale", [] { Matrix4x4f m; return m.SetScale(Vector3f(2, 3, 4)); },
            {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}}},
        BuilderCase{"AxesAsRows", [] { Matrix4x4f m; return m.SetAxesAsRows(Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9)); },
            {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {0, 0, 0, 1}}},
        BuilderCase{"PositionAndAxes", [] { Matrix4x4f m; return m.SetPositionAndAxes(Vector3f(5, 6, 7), Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9)); },
            {{1, 4, 7, 5}, {2, 5, 8, 6}, {3, 6, 9, 7}, {0, 0, 0, 1}}},
        // A quarter turn about Z takes X to Y and Y to -X (right-handed).
        BuilderCase{"TR", [] { Matrix4x4f m; return m.SetTR(Vector3f(1, 2, 3), kQuarterTurnZ); },
            {{0, -1, 0, 1}, {1, 0, 0, 2}, {0, 0, 1, 3}, {0, 0, 0, 1}}},
        BuilderCase{"TRS", [] { Matrix4x4f m; return m.SetTRS(Vector3f(1, 2, 3), kQuarterTurnZ, Vector3f(2, 3, 4)); },
            {{0, -3, 0, 1}, {2, 0, 0, 2}, {0, 0, 4, 3}, {0, 0, 0, 1}}},
        BuilderCase{"TRInverse", [] { Matrix4x4f m; return m.SetTRInverse(Vector3f(1, 2, 3), kQuarterTurnZ); },
            {{0, 1, 0, -2}, {-1, 0, 0, 1}, {0, 0, 1, -3}, {0, 0, 0, 1}}},
        BuilderCase{"Perspective90", [] { Matrix4x4f m; return m.SetPerspective(90, 1, 1, 3); },
            {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}}},
        BuilderCase{"PerspectiveAspect", [] { Matrix4x4f m; return m.SetPerspective(90, 2, 1, 3); },
            {{0.5f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}}},
        BuilderCase{"PerspectiveCotan", [] { Matrix4x4f m; return m.SetPerspectiveCotan(2, 1, 3); },
            {{2, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}}},
        // The top edge is the third argument, the bottom edge the fourth.
        BuilderCase{"FrustumOffCentre", [] { Matrix4x4f m; return m.SetFrustum(0, 2, 2, 0, 1, 3); },
            {{1, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, -2, -3}, {0, 0, -1, 0}}},
        BuilderCase{"OrthoUnit", [] { Matrix4x4f m; return m.SetOrtho(-1, 1, -1, 1, -1, 1); },
            {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}},
        BuilderCase{"OrthoOffCentre", [] { Matrix4x4f m; return m.SetOrtho(0, 4, 0, 2, 1, 5); },
            {{0.5f, 0, 0, -1}, {0, 1, 0, -1}, {0, 0, -0.5f, -1.5f}, {0, 0, 0, 1}}},
        BuilderCase{"ScaleInPlace", [] { Matrix4x4f m = FromRows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}); return m.Scale(Vector3f(2, 0, -1)); },
            {{2, 0, -3, 4}, {10, 0, -7, 8}, {18, 0, -11, 12}, {26, 0, -15, 16}}},
        BuilderCase{"TranslateInPlace", [] { Matrix4x4f m = FromRows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}); return m.Translate(Vector3f(1, 1, -1)); },
            {{1, 2, 3, 4}, {5, 6, 7, 12}, {9, 10, 11, 20}, {13, 14, 15, 28}}},
        BuilderCase{"Transpose", [] { Matrix4x4f m = FromRows({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}); return m.Transpose(); },
            {{1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}, {4, 8, 12, 16}}}),
    [](const ::testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

TEST(Matrix4x4f, PerspectiveMapsNearAndFarPlanesToClipDepthBounds)
{
    Matrix4x4f m;
    m.SetPerspective(60, 1.5f, 0.5f, 100.0f);
    // The camera looks down negative z, so the near plane is z = -0.5 and the far plane z = -100.
    // After division by w they must land on -1 and 1.
    for (float z : {-0.5f, -100.0f})
    {
        const float clipZ = m.Get(2, 2) * z + m.Get(2, 3);
        const float clipW = m.Get(3, 2) * z;
        EXPECT_NEAR(clipZ / clipW, z == -0.5f ? -1.0f : 1.0f, 1e-5f);
    }
}

// The reference for the product tests: row r of a times column c of b. Summing in double and
// rounding once keeps its own error below that of the float code it checks.
Matrix4x4f NaiveProduct(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += double(a.Get(r, k)) * b.Get(k, c);
            out.Get(r, c) = float(sum);
        }
    return out;
}

// No row or column is trivial and the bottom row isn't 0, 0, 0, 1, so code that assumes an affine
// matrix gives a wrong answer here. Its determinant, 48, is far from singular.
const Matrix4x4f kGeneral = FromRows({{2, -1, 0, 3}, {1, 3, -2, 0}, {0, 1, 4, -1}, {0.5f, 0, 1, 2}});
const Matrix4x4f kOther = FromRows({{1, 2, 0, -1}, {0, 1, 3, 2}, {-2, 0, 1, 1}, {1, 1, 0, 3}});

TEST(Matrix4x4f, ProductsMatchTheDefinitionAndAllowAliasing)
{
    Matrix4x4f out;
    MultiplyMatrices4x4(&kGeneral, &kOther, &out);
    EXPECT_TRUE(Near(out, NaiveProduct(kGeneral, kOther)));

    // operator*= goes through a temporary, so a matrix may be multiplied by itself.
    Matrix4x4f self = kGeneral;
    self *= self;
    EXPECT_TRUE(Near(self, NaiveProduct(kGeneral, kGeneral)));
}

TEST(Matrix4x4f, AffineProductNeverReadsTheBottomRows)
{
    Matrix4x4f a, b;
    a.SetTRS(Vector3f(1, 2, 3), kQuarterTurnZ, Vector3f(2, 1, 1));
    b.SetTranslate(Vector3f(4, 5, 6));
    const Matrix4x4f expected = NaiveProduct(a, b);
    // The bottom rows are spoilt only after the expected product has been taken. If the affine
    // product read them, the result would change. It must also write 0, 0, 0, 1 into its own
    // bottom row, since all sixteen elements are compared.
    a.Get(3, 0) = b.Get(3, 1) = 99.0f;
    a.Get(3, 3) = b.Get(3, 3) = -7.0f;
    Matrix4x4f out;
    MultiplyMatrices3x4(a, b, out);
    EXPECT_TRUE(Near(out, expected));
}

TEST(Matrix4x4f, FullInverseOfGeneralMatrixInPlace)
{
    Matrix4x4f m = kGeneral;
    // Source and destination are the same matrix, so the check below multiplies by the untouched
    // constant.
    ASSERT_TRUE(InvertMatrix4x4Full(m, m));
    Matrix4x4f identity;
    EXPECT_TRUE(Near(NaiveProduct(kGeneral, m), identity.SetIdentity(), 1e-5f));
}

TEST(Matrix4x4f, FullInversePivotsThroughExactZeros)
{
    // A permutation matrix has a zero in every leading position but one; its
    // inverse is its transpose.
    const Matrix4x4f permutation = FromRows({{0, 1, 0, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 0, 1, 0}});
    Matrix4x4f inverse;
    ASSERT_TRUE(InvertMatrix4x4Full(permutation, inverse));
    Matrix4x4f transpose = permutation;
    // The inverse holds only zeros and ones, so a tolerance of 0 is fair.
    EXPECT_TRUE(Near(inverse, transpose.Transpose(), 0.0f));
}

TEST(Matrix4x4f, InversesOfSingularMatricesFailWithZeros)
{
    Matrix4x4f zeroColumn = kGeneral;
    for (int r = 0; r < 4; ++r)
        zeroColumn.Get(r, 2) = 0.0f;
    // The output starts with other values, so finding zeros afterwards proves that a failed
    // inversion clears it rather than leaving it alone.
    Matrix4x4f out = kOther;
    EXPECT_FALSE(InvertMatrix4x4Full(zeroColumn, out));
    Matrix4x4f zero;
    EXPECT_TRUE(Near(out, zero.SetZero(), 0.0f));

    // The second row is twice the first, so the determinant is 0. This routine works in place, and
    // on failure the caller's input is lost to zeros.
    Matrix3x3f m3 = FromRows3({{1, 2, 3}, {2, 4, 6}, {0, 1, 1}});
    EXPECT_FALSE(Matrix3x3Invert(m3));
    Matrix3x3f zero3;
    EXPECT_TRUE(Near(m3, zero3.SetZero(), 0.0f));
}

TEST(Matrix4x4f, AffineInverseThresholdOnTheSquaredDeterminant)
{
    struct Case { float scale; bool inverted; };
    // 1e-13 squared is 1e-26, below the 1e-25 threshold; 1e-12 squared is above.
    for (const Case& c : {Case{1e-13f, false}, Case{1e-12f, true}})
    {
        Matrix4x4f m;
        m.SetScale(Vector3f(c.scale, 1, 1));
        m.SetPosition(Vector3f(1, 2, 3));
        Matrix4x4f out = kOther;
        EXPECT_EQ(InvertMatrix4x4Affine(m, out), c.inverted) << c.scale;
        // The expected element is about 1e12, where an absolute tolerance has no meaning, so the
        // comparison is made in units of float precision.
        if (c.inverted)
            EXPECT_FLOAT_EQ(out.Get(0, 0), 1.0f / c.scale);
        else
        {
            Matrix4x4f zero;
            EXPECT_TRUE(Near(out, zero.SetZero(), 0.0f));
        }
    }
}

TEST(Matrix4x4f, AffineInverseAgreesWithFullInverse)
{
    Matrix4x4f m;
    // The quaternion is (1, 2, 3, 4) divided by its length, the square root of 30. The negative
    // scale makes the matrix mirror, so both inverses must also handle a negative determinant.
    m.SetTRS(Vector3f(1, -2, 3), Quaternionf(0.1825742f, 0.3651484f, 0.5477226f, 0.7302967f), Vector3f(2, 0.5f, -3));
    Matrix4x4f affine, full;
    ASSERT_TRUE(InvertMatrix4x4Affine(m, affine));
    ASSERT_TRUE(InvertMatrix4x4Full(m, full));
    EXPECT_TRUE(Near(affine, full, 1e-5f));
}

TEST(Matrix4x4f, NormalMatrixIsTheTransposedInverse)
{
    Matrix3x3f m = FromRows3({{2, 0, 0}, {1, 4, 0}, {0, 0, 0.5f}});
    ASSERT_TRUE(Matrix3x3InvertTranspose(m));
    // The plain inverse has -1 / (2 * 4) = -0.125 in row 1, column 0. The transpose moves it to
    // row 0, column 1, so leaving out that step would fail here.
    EXPECT_TRUE(Near(m, FromRows3({{0.5f, -0.125f, 0}, {0, 0.25f, 0}, {0, 0, 2}})));
}

TEST(Matrix4x4f, DeterminantInDouble)
{
    Matrix4x4f m;
    m.SetTRS(Vector3f(5, 6, 7), kQuarterTurnZ, Vector3f(2, 3, 4));
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 2
    // * 3 * 4 = 24. Swapping two rows of the identity, as below, gives -1.
    EXPECT_NEAR(m.GetDeterminant(), 24.0, 1e-5);
    EXPECT_DOUBLE_EQ(FromRows({{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}).GetDeterminant(), -1.0);
    EXPECT_NEAR(kGeneral.GetDeterminant(), 48.0, 1e-9);
}

TEST(Matrix4x4f, ToleranceComparisonsAreStrict)
{
    Matrix4x4f m;
    m.SetIdentity();
    // A float holds 0.25 exactly, so the difference equals the tolerance with no rounding. Equal
    // is not close enough: the difference must be smaller.
    m.Get(2, 1) = 0.25f;
    EXPECT_FALSE(m.IsIdentity(0.25f));
    EXPECT_TRUE(m.IsIdentity(0.2500001f));
    Matrix4x4f identity;
    identity.SetIdentity();
    EXPECT_FALSE(CompareApproximately(m, identity, 0.25f));
    EXPECT_TRUE(CompareApproximately(m, identity, 0.26f));
}

// The cases expect type 0 for unit lengths, 1 for one common length other than 1, and 2 for
// anything else. The reported scale is the common length for type 1 and 1 for the other two.
struct ScaleTypeCase
{
    std::string name;
    Vector3f columnLengths;
    int type;
    float uniformScale;
};

class MatrixScaleType : public ::testing::TestWithParam<ScaleTypeCase>
{
};

TEST_P(MatrixScaleType, ClassifiesColumnLengths)
{
    const ScaleTypeCase& c = GetParam();
    // A rotated basis, so the lengths come from whole columns, not the diagonal.
    Matrix4x4f m;
    m.SetTRS(Vector3f(9, 9, 9), kQuarterTurnZ, c.columnLengths);
    // The scale starts at -1, which no case expects, so a path that forgets to write it fails.
    float scale = -1.0f;
    EXPECT_EQ(ComputeMatrixScaleType(m, scale, 0.00001f), c.type);
    EXPECT_FLOAT_EQ(scale, c.uniformScale);
}

// WithinTolerance is off by 0.000005, half the limit passed by the test, and still counts as unit.
// A zero column is treated as non-uniform, not as an error.
INSTANTIATE_TEST_SUITE_P(Cases, MatrixScaleType,
    ::testing::Values(
        ScaleTypeCase{"Unit", Vector3f(1, 1, 1), 0, 1},
        ScaleTypeCase{"WithinTolerance", Vector3f(1, 1, 1.000005f), 0, 1},
        ScaleTypeCase{"Uniform", Vector3f(2, 2, 2), 1, 2},
        ScaleTypeCase{"NonUniform", Vector3f(2, 2, 1), 2, 1},
        ScaleTypeCase{"ZeroColumn", Vector3f(1, 0, 1), 2, 1}),
    [](const ::testing::TestParamInfo<ScaleTypeCase>& info) { return info.param.name; });

// The tag fills the gap between one position and the next, so a strided write that runs too far
// would damage it.
struct StridedPoint
{
    Vector3f position;
    float tag;
};

TEST(Matrix4x4f, BatchTransformsInPlaceStridedAndEmpty)
{
    Matrix4x4f m;
    m.SetTRS(Vector3f(1, 2, 3), kQuarterTurnZ, Vector3f(2, 2, 2));
    Vector3f points[2] = {Vector3f(1, 0, 0), Vector3f(0, 1, 1)};
    // Reading and writing the same array works only if a point is fully read before its result is
    // stored. The first point goes (1, 0, 0), scaled to (2, 0, 0), turned to (0, 2, 0), moved to
    // (1, 4, 3).
    TransformPoints3x4(m, points, points, 2);
    EXPECT_TRUE(Near(points[0], Vector3f(1, 4, 3)));
    EXPECT_TRUE(Near(points[1], Vector3f(-1, 2, 5)));

    Vector3f directions[1] = {Vector3f(1, 0, 0)};
    // Directions take the scale and the turn but not the translation, so the result is (0, 2, 0).
    TransformDirections3x3(m, directions, directions, 1);
    EXPECT_TRUE(Near(directions[0], Vector3f(0, 2, 0)));

    StridedPoint interleaved[2] = {{Vector3f(1, 0, 0), 7.0f}, {Vector3f(0, 0, 1), 8.0f}};
    Vector3f packed[2];
    // Strides are in bytes and separate for input and output, so interleaved data can be packed in
    // one call.
    TransformPointsStrided3x4(m, interleaved, sizeof(StridedPoint), packed, sizeof(Vector3f), 2);
    EXPECT_TRUE(Near(packed[1], Vector3f(1, 2, 5)));
    // The packed points now serve as directions: (1, 2, 5) is scaled to (2, 4, 10) and turned to
    // (-4, 2, 10). Both tags must survive the write.
    TransformDirectionsStrided3x3(m, packed, sizeof(Vector3f), interleaved, sizeof(StridedPoint), 2);
    EXPECT_EQ(interleaved[0].tag, 7.0f);
    EXPECT_EQ(interleaved[1].tag, 8.0f);
    EXPECT_TRUE(Near(interleaved[1].position, Vector3f(-4, 2, 10)));

    // Counts below 1 write nothing.
    const Vector3f sentinel(42, 42, 42);
    // The negative count matters because it would become a huge number if it were converted to
    // unsigned before the check.
    for (int count : {0, -3})
    {
        Vector3f out[1] = {sentinel};
        TransformPoints3x4(m, points, out, count);
        TransformDirections3x3(m, points, out, count);
        TransformPointsStrided3x4(m, points, 12, out, 12, count);
        TransformDirectionsStrided3x3(m, points, 12, out, 12, count);
        EXPECT_EQ(out[0], sentinel);
    }
}

TEST(Matrix3x3f, AxisAngleAgreesWithTheQuaternionMatrix)
{
    // The last axis is normalized and mixes signs, so errors in the off-diagonal terms can't hide
    // behind zeros as they can with the main axes.
    const Vector3f axes[] = {Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1), Normalize(Vector3f(1, -2, 3))};
    for (const Vector3f& axis : axes)
        for (float angle : {0.3f, -1.2f, 2.9f})
        {
            Matrix3x3f fromAxis, fromQuaternion;
            fromAxis.SetAxisAngle(axis, angle);
            QuaternionToMatrix(AxisAngleToQuaternion(axis, angle), fromQuaternion);
            EXPECT_TRUE(Near(fromAxis, fromQuaternion, 1e-6f));
        }
    Matrix3x3f quarterZ;
    // This fixes the direction of turn by itself: X goes to Y. The comparison above would still
    // pass if both routines turned the wrong way.
    quarterZ.SetAxisAngle(Vector3f(0, 0, 1), kPI / 2);
    EXPECT_TRUE(Near(quarterZ.MultiplyVector3(Vector3f(1, 0, 0)), Vector3f(0, 1, 0)));
}

TEST(Matrix3x3f, BuildersAndProduct)
{
    Matrix3x3f rows;
    rows.SetAxesAsRows(Vector3f(1, 2, 3), Vector3f(4, 5, 6), Vector3f(7, 8, 9));
    EXPECT_TRUE(Near(rows, FromRows3({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 0.0f));
    Matrix3x3f scale;
    scale.SetScale(Vector3f(2, 3, 4));
    // Multiplying by a scale on the right scales columns, not rows: 1, 2, 3 becomes 2, 6, 12.
    rows *= scale;
    EXPECT_TRUE(Near(rows, FromRows3({{2, 6, 12}, {8, 15, 24}, {14, 24, 36}}), 0.0f));

    Matrix4x4f m4 = kGeneral;
    Matrix3x3f block;
    Matrix4x4fToMatrix3x3(m4, block);
    // The target still holds the old matrix, so the expected result shows that the last row and
    // column are reset to those of the identity and not left as they were.
    Matrix3x3ToMatrix4x4(block, m4);
    EXPECT_TRUE(Near(m4, FromRows({{2, -1, 0, 0}, {1, 3, -2, 0}, {0, 1, 4, 0}, {0, 0, 0, 1}}), 0.0f));
}

TEST(MathRecords, LayoutsMatchTheManagedStructs)
{
    // Managed code reads these records by position, so adding, reordering or padding a field would
    // break it without a compile error. The 64 bytes are exactly sixteen floats, which leaves no
    // room for another member or a virtual table.
    EXPECT_EQ(offsetof(Quaternionf, w), 12u);
    EXPECT_EQ(offsetof(Vector3f, z), 8u);
    EXPECT_EQ(offsetof(Matrix4x4f, m_Data), 0u);
    EXPECT_EQ(sizeof(Matrix4x4f), 64u);
}
}
