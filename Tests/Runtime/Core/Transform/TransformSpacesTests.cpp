// Transform spaces: the scale classification, world values and conversions,
// the setters, the deferred setters and the cached world matrix, checked
// against direct products of the local matrices.
#include "Tests/Runtime/Core/Transform/TransformTestSetup.h"

#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Tests/Runtime/Core/Math/MathTestHelpers.h"

#include <string>
#include <vector>

namespace TransformSpacesTests
{
using namespace TransformTestSetup;
using namespace MathTestHelpers;

// Checks the spatial side of Transform against a plain reference. MakeChain links transforms with
// varied local values, and DirectWorldMatrix multiplies their local matrices without any cache;
// the results of Transform's own world values, conversions and setters must come close to that
// product. Other tests use one or two transforms whose result can be worked out by hand.
// Tolerances grow with the number of steps, and 0.0f is used where two ways to ask for a value
// have to agree exactly.
struct ScaleTypeCase
{
    // Becomes the last part of the test's name through the lambda below, so it has to be unique
    // and made of letters and digits.
    std::string name;
    Vector3f scale;
    int type;
};

class TransformScaleType : public ::testing::TestWithParam<ScaleTypeCase>
{
};

TEST_P(TransformScaleType, ClassifiesTheLocalScale)
{
    EXPECT_EQ(ComputeScaleType(GetParam().scale), GetParam().type);
}

// The type is a set of bits. An odd number of negative axes adds 4 to the non-uniform 2, so (-1,
// -1, -1) gives 6 although its axes are equal, while (-1, -2, 1) has two mirrors that cancel and
// stays at 2. The first case differs from 1 by 0.00005, which still counts as no scale.
INSTANTIATE_TEST_SUITE_P(Cases, TransformScaleType,
    ::testing::Values(
        ScaleTypeCase{"WithinTolerance", Vector3f(1.00005f, 1, 1), 0},
        ScaleTypeCase{"Uniform", Vector3f(2, 2, 2), 1},
        ScaleTypeCase{"UniformNegativeIsMirrored", Vector3f(-1, -1, -1), 6},
        ScaleTypeCase{"NonUniform", Vector3f(1, 2, 1), 2},
        ScaleTypeCase{"OneAxisMirrored", Vector3f(-1, 1, 1), 6},
        ScaleTypeCase{"TwoAxesMirroredCancel", Vector3f(-1, -2, 1), 2}),
    [](const ::testing::TestParamInfo<ScaleTypeCase>& info) { return info.param.name; });

// A chain of detached transforms, each a child of the one before.
class TransformSpacesTest : public TransformTest
{
protected:
    // Every third link has no scale and the others a slightly non-uniform one, close enough to 1
    // that the product stays moderate over 70 links. For a length of 0 the chain is empty, so
    // callers that use back() need at least one link.
    std::vector<Transform*> MakeChain(int length)
    {
        std::vector<Transform*> chain;
        for (int i = 0; i < length; ++i)
        {
            Transform* t = NewDetachedTransform();
            const float f = static_cast<float>(i);
            t->SetLocalTRS(Vector3f(1 + f * 0.1f, -0.5f, 0.25f * f), AxisAngleToQuaternion(Normalize(Vector3f(1, f, 2)), 0.2f + 0.01f * f),
                i % 3 == 0 ? Vector3f(1, 1, 1) : Vector3f(1.01f, 0.99f, 1));
            // Keeps the local values set just above. Keeping the world pose instead would rewrite
            // them to suit the parent.
            if (!chain.empty())
                t->SetParent(chain.back(), kLocalPositionStays);
            chain.push_back(t);
        }
        return chain;
    }

    // Walks from the transform up to its root and puts each local matrix on the left, so a leaf
    // below a parent below a root gives root * parent * leaf. The walk ends at a null parent and
    // therefore needs a chain without a loop.
    static Matrix4x4f DirectWorldMatrix(const Transform& transform)
    {
        Matrix4x4f world;
        world.SetIdentity();
        for (const Transform* t = &transform; t != nullptr; t = t->GetParent())
        {
            Matrix4x4f local;
            local.SetTRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
            // A separate result, because the multiplication still reads world while it writes.
            Matrix4x4f product;
            MultiplyMatrices4x4(&local, &world, &product);
            world = product;
        }
        return world;
    }
};

TEST_F(TransformSpacesTest, WorldMatrixOfChainsLongerThanTheCacheStack)
{
    std::vector<Transform*> chain = MakeChain(70);
    Matrix4x4f world;
    // Asks the leaf first, while no matrix has been requested from the links above it, so this one
    // call has to deal with all 70.
    chain.back()->ComputeLocalToWorldMatrix(world);
    EXPECT_TRUE(Near(world, DirectWorldMatrix(*chain.back()), 1e-4f));
    // Every transform on the path kept a correct matrix.
    for (int i : {0, 20, 38, 39, 40, 69})
        EXPECT_TRUE(Near(chain[i]->GetLocalToWorldMatrix(), DirectWorldMatrix(*chain[i]), 1e-4f)) << i;

    // A change invalidates the subtree's caches.
    chain[10]->SetLocalPosition(Vector3f(5, 5, 5));
    EXPECT_TRUE(Near(chain.back()->GetLocalToWorldMatrix(), DirectWorldMatrix(*chain.back()), 1e-4f));
    // Link 5 lies above the changed link 10, so its matrix must be as before; the leaf, 59 levels
    // below the change, must have followed it.
    EXPECT_TRUE(Near(chain[5]->GetLocalToWorldMatrix(), DirectWorldMatrix(*chain[5]), 1e-4f));
}

TEST_F(TransformSpacesTest, ConversionsAgreeWithTheWorldMatrix)
{
    std::vector<Transform*> chain = MakeChain(5);
    Transform& leaf = *chain.back();
    const Matrix4x4f world = DirectWorldMatrix(leaf);
    const Vector3f p(0.3f, -2, 1.5f);

    EXPECT_TRUE(Near(leaf.TransformPoint(p), world.MultiplyPoint3(p), 1e-5f));
    EXPECT_TRUE(Near(leaf.TransformVector(p), world.MultiplyVector3(p), 1e-5f));
    EXPECT_TRUE(Near(leaf.GetPosition(), world.GetPosition(), 1e-5f));
    // There and back again takes two conversions through the whole chain, hence the wider
    // tolerance than for a single one.
    EXPECT_TRUE(Near(leaf.InverseTransformPoint(leaf.TransformPoint(p)), p, 1e-4f));
    EXPECT_TRUE(Near(leaf.InverseTransformVector(leaf.TransformVector(p)), p, 1e-4f));
    EXPECT_TRUE(Near(leaf.InverseTransformDirection(leaf.TransformDirection(p)), p, 1e-5f));
    // Directions are rotated but not scaled, so the reference here is the matrix without scale.
    // TransformVector above is compared with the full matrix.
    EXPECT_TRUE(Near(leaf.TransformDirection(p), leaf.GetLocalToWorldMatrixNoScale().MultiplyVector3(p), 1e-5f));

    Matrix4x4f product;
    const Matrix4x4f worldToLocal = leaf.GetWorldToLocalMatrix();
    MultiplyMatrices4x4(&worldToLocal, &world, &product);
    Matrix4x4f identity;
    EXPECT_TRUE(Near(product, identity.SetIdentity(), 1e-4f));

    Vector3f position;
    Quaternionf rotation;
    // Two of the links above the leaf and the leaf itself have a non-uniform scale, none is
    // mirrored, so the combined type is the non-uniform bit alone.
    EXPECT_EQ(leaf.GetPositionRotationAndTransformType(position, rotation), kNonUniformScaleTransform);
    EXPECT_TRUE(Near(position, leaf.GetPosition(), 0.0f));
    EXPECT_TRUE(Near(rotation, leaf.GetRotation(), 0.0f));

    // The renderer form splits off the non-uniform scale.
    Matrix4x4f tr, scale;
    float uniform = 0;
    EXPECT_EQ(leaf.GetLocalToWorldAndScaleMatrix(tr, scale, uniform), kNonUniformScaleTransform);
    // The uniform factor stays 1 because the whole scale went into the scale matrix; applying both
    // would scale twice. For a uniform chain the factor carries the scale, as the test of combined
    // scale types shows with 6.
    EXPECT_EQ(uniform, 1.0f);
    MultiplyMatrices4x4(&tr, &scale, &product);
    EXPECT_TRUE(Near(product, world, 1e-4f));
    EXPECT_TRUE(Near(tr, leaf.GetLocalToWorldMatrixNoScale(), 0.0f));
}

TEST_F(TransformSpacesTest, WorldSettersRoundTrip)
{
    std::vector<Transform*> chain = MakeChain(4);
    Transform& leaf = *chain.back();
    // The four numbers have a squared length of 0.98, so they need normalising before they can be
    // compared as a rotation.
    const Quaternionf rotation = Normalize(Quaternionf(0.3f, -0.2f, 0.6f, 0.7f));
    leaf.SetPositionAndRotation(Vector3f(4, 5, 6), rotation);
    EXPECT_TRUE(Near(leaf.GetPosition(), Vector3f(4, 5, 6), 1e-4f));
    EXPECT_TRUE(SameRotation(leaf.GetRotation(), rotation, 1e-5f));

    // Moves the transform so that its local point (1, 0, 0) lands on the world origin; the
    // position itself ends up elsewhere.
    leaf.SetPositionByLocalPoint(Vector3f(0, 0, 0), Vector3f(1, 0, 0));
    EXPECT_TRUE(Near(leaf.TransformPoint(Vector3f(1, 0, 0)), Vector3f(0, 0, 0), 1e-4f));

    // SetRotation does not normalise what the conversion gives; SetLocalRotation does.
    Transform* root = NewDetachedTransform();
    Transform* child = NewDetachedTransform();
    child->SetParent(root);
    child->SetRotation(Quaternionf(0, 0, 0, 2));
    // The parent is the identity, so the conversion changes nothing and the length of 2 remains
    // visible.
    EXPECT_EQ(child->GetLocalRotation(), Quaternionf(0, 0, 0, 2));
    child->SetLocalRotation(Quaternionf(0, 0, 0, 0));
    // A quaternion of length 0 cannot be normalised by division; the setter stores the identity
    // instead.
    EXPECT_EQ(child->GetLocalRotation(), Quaternionf::identity());
}

TEST_F(TransformSpacesTest, ScaleTypesCombineAlongTheChain)
{
    Transform* parent = NewDetachedTransform();
    Transform* child = NewDetachedTransform();
    child->SetParent(parent);
    parent->SetLocalScale(Vector3f(-1, 1, 1));
    child->SetLocalScale(Vector3f(1, 1, -1));
    Matrix4x4f world;
    // Two mirrors cancel; the non-uniform bit stays.
    EXPECT_EQ(child->ComputeLocalToWorldMatrix(world), kNonUniformScaleTransform);
    // The parent alone still has one mirrored axis, so the odd-negative bit is present here and
    // vanishes one level further down.
    EXPECT_EQ(parent->ComputeLocalToWorldMatrix(world), kNonUniformScaleTransform | kOddNegativeScaleTransform);

    child->SetLocalScale(Vector3f(2, 2, 2));
    parent->SetLocalScale(Vector3f(3, 3, 3));
    Matrix4x4f scaleMatrix;
    EXPECT_EQ(child->GetWorldScaleMatrix(scaleMatrix), kUniformScaleTransform);
    // Uniform scales multiply along the chain: 2 * 3 = 6.
    EXPECT_TRUE(Near(scaleMatrix.GetAxisX(), Vector3f(6, 0, 0), 1e-5f));
    float uniform = 0;
    Matrix4x4f tr;
    EXPECT_EQ(child->GetLocalToWorldAndScaleMatrix(tr, scaleMatrix, uniform), kUniformScaleTransform);
    EXPECT_FLOAT_EQ(uniform, 6.0f);
}

TEST_F(TransformSpacesTest, ZeroScaleAxisInvertsToZero)
{
    Transform* flat = NewDetachedTransform();
    flat->SetLocalScale(Vector3f(0, 1, 1));
    // On the flattened axis 5 / 0 would be infinite. Inversion gives 0 there and leaves the other
    // two axes alone, and the matrix form below has to agree.
    EXPECT_EQ(flat->InverseTransformPoint(Vector3f(5, 2, 3)), Vector3f(0, 2, 3));
    const Matrix4x4f worldToLocal = flat->GetWorldToLocalMatrix();
    EXPECT_EQ(worldToLocal.MultiplyPoint3(Vector3f(5, 2, 3)), Vector3f(0, 2, 3));
}

TEST_F(TransformSpacesTest, LossyScaleKeepsOnlyTheDiagonal)
{
    Transform* parent = NewDetachedTransform();
    parent->SetLocalTRS(Vector3f(0, 0, 0), AxisAngleToQuaternion(Vector3f(0, 0, 1), kPI / 4), Vector3f(2, 1, 1));
    Transform* child = NewDetachedTransform();
    child->SetParent(parent, kLocalPositionStays);
    child->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), -kPI / 4));
    // The world block is R(45) * diag(2, 1, 1) * R(-45): symmetric with shear.
    const Matrix3x3f lossy = child->GetLossyScaleMatrix();
    // With cos and sin of 45 degrees the upper block is (2 + 1) / 2 = 1.5 on the diagonal and (2 -
    // 1) / 2 = 0.5 beside it. The lossy scale returns the 1.5 values and drops the 0.5 of shear.
    EXPECT_NEAR(lossy.Get(0, 1), 0.5f, 1e-5f);
    EXPECT_TRUE(Near(child->GetWorldScaleLossy(), Vector3f(1.5f, 1.5f, 1), 1e-5f));
}

TEST_F(TransformSpacesTest, DeferredSettersIgnoreNegligibleChanges)
{
    Transform* t = NewDetachedTransform();
    t->SetLocalRotation(Quaternionf(0.1f, 0.2f, 0.3f, 0.9f));
    const Quaternionf q = t->GetLocalRotation();
    // The negated quaternion stands for the same rotation, so it counts as no change, and the
    // stored value must keep its old signs.
    t->SetLocalRotationDeferred(-q);
    t->SetLocalScaleDeferred(Vector3f(1, 1, 1.000001f));
    t->SetLocalPositionDeferred(Vector3f(0, 0, 0));
    EXPECT_EQ(t->GetPendingChangeMask(), 0);
    EXPECT_EQ(t->GetLocalRotation(), q);

    t->SetLocalScaleDeferred(Vector3f(2, 2, 2));
    EXPECT_EQ(t->GetPendingChangeMask(), kScaleChanged);
    // The scale type is up to date at once, although the change itself is still pending.
    EXPECT_EQ(t->GetScaleType(), kUniformScaleTransform);
}

TEST_F(TransformSpacesTest, LocalEulerAnglesRoundTripInDegrees)
{
    Transform* t = NewDetachedTransform();
    for (const Vector3f& degrees : {Vector3f(10, 20, 30), Vector3f(-30, 0, 0), Vector3f(0, 270, -45), Vector3f(60, 10, 5)})
    {
        t->SetLocalEulerAngles(degrees);
        const Vector3f back = t->GetLocalEulerAngles();
        // Compares rotations, not the three angles, since the same rotation can be written in
        // several ways: -30 may come back as 330.
        EXPECT_TRUE(SameRotation(EulerToQuaternion(back * (kPI / 180)), EulerToQuaternion(degrees * (kPI / 180)), 1e-5f));
        // Angles are returned in the range from 0 up to 360. The small negative allowance covers
        // rounding around 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(back[i] >= -0.01f && back[i] < 360.0f) << back[i];
    }
}

TEST_F(TransformSpacesTest, RotateAroundWorldAndParentAxes)
{
    Transform* parent = NewDetachedTransform();
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f(1, 0, 0), kPI / 2));
    Transform* child = NewDetachedTransform();
    child->SetParent(parent);

    child->RotateAround(Vector3f(0, 0, 1), kPI / 2);
    // About the world's z axis x turns into y. The parent's z axis points along -y in the world,
    // and a turn about that one would give (0, 0, 1), so this tells the two apart.
    EXPECT_TRUE(Near(child->TransformDirection(Vector3f(1, 0, 0)), Vector3f(0, 1, 0), 1e-5f));

    Transform* root = NewDetachedTransform();
    root->SetLocalRotation(AxisAngleToQuaternion(Vector3f(1, 0, 0), kPI / 2));
    // The axis is taken in the parent's space and need not have length 1. The first turn carried z
    // to -y, and a quarter turn about the parent's z takes -y to x; a turn about the transform's
    // own z would have left it at -y.
    root->RotateAroundLocal(Vector3f(0, 0, 3), kPI / 2);
    EXPECT_TRUE(Near(root->TransformDirection(Vector3f(0, 0, 1)), Vector3f(1, 0, 0), 1e-5f));
    const Quaternionf before = root->GetLocalRotation();
    // An axis this short has no dependable direction, so the call must leave the rotation exactly
    // as it was.
    root->RotateAroundLocal(Vector3f(0, 0.001f, 0), 1.0f);
    EXPECT_EQ(root->GetLocalRotation(), before);
}
}
