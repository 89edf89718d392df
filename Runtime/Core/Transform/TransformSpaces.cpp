// Transform's spaces: world position, rotation and scale from the parent
// chain, the setters that turn world values into local ones, the point and
// direction conversions, the deferred setters, the cached local-to-world
// matrix and the scale classification. Nothing here allocates for ordinary
// hierarchies; every chain walk is a loop.
#include "Runtime/Core/Transform/Transform.h"

#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Transform/TransformWalkStack.h"

#include <cmath>

namespace TransformSpacesDetail
{
    // The differences are absolute: an axis of 1.00005 still counts as 1, while 1.001 counts as
    // scaled.
    constexpr float kScaleTypeTolerance = 1e-4f;
    constexpr float kInverseScaleCutoff = 1e-5f;
    // Compared with squared lengths, so it stands for a change of 1e-5 in the value itself.
    constexpr float kDeferredChangeThreshold = 1e-10f;
    constexpr float kDegreesToRadians = 0.017453294f;
    constexpr float kRadiansToDegrees = 57.295776f;
    // This transform and 30 ancestors are refilled in one pass; longer
    // chains compute the rest first.
    constexpr int kMatrixCacheChain = 31;

    // An axis flattened to almost nothing has no usable reciprocal. It gives 0 instead of
    // infinity, so 2 becomes 0.5, -4 becomes -0.25 and 0 stays 0.
    float InverseScale(float s) { return std::fabs(s) > kInverseScaleCutoff ? 1.0f / s : 0.0f; }

    // Pairwise combination along a chain: the mirror flag is the parity of
    // the two, so two mirrors cancel.
    int CombinePair(int a, int b)
    {
        return ((a | b) & ~kOddNegativeScaleTransform) | ((a ^ b) & kOddNegativeScaleTransform);
    }

    // Or-ing the types of a chain can leave both scale bits set, as with a child scaled (2,2,2)
    // under a parent scaled (1,2,1). Non-uniform wins, since the product is no longer uniform.
    int DropUniformWhenNonUniform(int type)
    {
        if (type & kNonUniformScaleTransform)
            type &= ~kUniformScaleTransform;
        return type;
    }

    // Rotation times scale, so a vector is scaled along the local axes first and rotated
    // afterwards.
    Matrix3x3f RotationAndScale(const Quaternionf& rotation, const Vector3f& scale)
    {
        Matrix3x3f m;
        QuaternionToMatrix(rotation, m);
        Matrix3x3f s;
        s.SetScale(scale);
        m *= s;
        return m;
    }

    float SquaredDistance(const Vector3f& a, const Vector3f& b) { return SqrMagnitude(a - b); }
}

using namespace TransformSpacesDetail;

// Sorts a scale into none, uniform or non-uniform, plus a mirror flag for an odd number of
// negative axes. (2,2,2) is uniform and (1,2,1) non-uniform; a scale of all zeros also counts as
// uniform.
int ComputeScaleType(const Vector3f& s)
{
    if (std::fabs(s.x - s.y) < kScaleTypeTolerance && std::fabs(s.y - s.z) < kScaleTypeTolerance)
    {
        if (std::fabs(s.x - 1.0f) < kScaleTypeTolerance)
            return kNoScaleTransform;
        if (s.x >= 0.0f)
            return kUniformScaleTransform;
        // Three equal negative axes, as in (-1,-1,-1), mirror the object. They are classed as
        // non-uniform so that callers don't treat them as a plain size factor.
        return kNonUniformScaleTransform | kOddNegativeScaleTransform;
    }
    // The sign of the product gives the parity: (-1,2,3) is mirrored, while (-1,-2,3) has two
    // flips that amount to a rotation and stays unflagged.
    if (s.x * s.y * s.z < 0.0f)
        return kNonUniformScaleTransform | kOddNegativeScaleTransform;
    return kNonUniformScaleTransform;
}

// Has to follow every write to m_LocalScale. GetLocalMatrix and the inverse conversions skip the
// scale when the type says there is none, so a stale type would make them ignore the new scale.
void Transform::UpdateScaleType()
{
    m_ScaleType = static_cast<uint8_t>(ComputeScaleType(m_LocalScale));
}

// Finishes a type gathered by or-ing the levels from transform up to the root. An or can't tell
// one mirror from two, so a set mirror flag is counted again along the whole chain; a clear flag
// needs no second walk.
int CombineTransformType(int accumulated, const Transform& transform)
{
    int type = accumulated;
    if (type & kOddNegativeScaleTransform)
    {
        int parity = 0;
        // The walk starts at transform itself, so its own mirror counts too. Three mirrored levels
        // leave the flag set, two clear it.
        for (const Transform* t : AncestorsFrom<const Transform>(&transform))
            parity ^= t->m_ScaleType & kOddNegativeScaleTransform;
        type = (type & ~kOddNegativeScaleTransform) | parity;
    }
    return DropUniformWhenNonUniform(type);
}

// ---- local values ----

void Transform::SetLocalPosition(const Vector3f& position)
{
    m_LocalPosition = position;
    SendTransformChanged(kPositionChanged);
}

void Transform::SetLocalRotation(const Quaternionf& rotation)
{
    m_LocalRotation = NormalizeSafe(rotation);
    SendTransformChanged(kRotationChanged);
}

void Transform::SetLocalScale(const Vector3f& scale)
{
    m_LocalScale = scale;
    UpdateScaleType();
    SendTransformChanged(kPositionRotationAndScaleChanged);
}

// All three values and the scale type are in place before the one message goes out, so a receiver
// can't see a half-applied change.
void Transform::SetLocalTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale)
{
    m_LocalRotation = NormalizeSafe(rotation);
    m_LocalPosition = position;
    m_LocalScale = scale;
    UpdateScaleType();
    SendTransformChanged(kPositionRotationAndScaleChanged);
}

Vector3f Transform::GetLocalEulerAngles() const
{
    Vector3f euler;
    // Works on a normalized copy because some setters, such as SetLocalRotationDeferred and
    // SetRotation, store a rotation without normalizing it.
    QuaternionToEuler(NormalizeSafe(m_LocalRotation), euler);
    return euler * kRadiansToDegrees;
}

void Transform::SetLocalEulerAngles(const Vector3f& degrees)
{
    SetLocalRotation(EulerToQuaternion(degrees * kDegreesToRadians));
}

// Records the change in m_PendingChangeMask instead of sending a message. The comparison is with
// the stored value, so small steps towards a target aren't lost: they pass once their sum exceeds
// the threshold.
void Transform::SetLocalPositionDeferred(const Vector3f& position)
{
    if (SquaredDistance(position, m_LocalPosition) < kDeferredChangeThreshold)
        return;
    m_LocalPosition = position;
    m_PendingChangeMask |= kPositionChanged;
}

void Transform::SetLocalRotationDeferred(const Quaternionf& rotation)
{
    // q and -q are the same rotation.
    if (SqrMagnitude(rotation - m_LocalRotation) < kDeferredChangeThreshold ||
        SqrMagnitude(rotation + m_LocalRotation) < kDeferredChangeThreshold)
        return;
    // Stored as given; unlike SetLocalRotation, this path doesn't normalize, so the caller should
    // pass a unit quaternion.
    m_LocalRotation = rotation;
    m_PendingChangeMask |= kRotationChanged;
}

void Transform::SetLocalScaleDeferred(const Vector3f& scale)
{
    if (SquaredDistance(scale, m_LocalScale) < kDeferredChangeThreshold)
        return;
    m_LocalScale = scale;
    m_PendingChangeMask |= kScaleChanged;
    // The type can't wait for the deferred message, since matrix and conversion code reads it
    // together with the scale.
    UpdateScaleType();
}

// ---- world values ----

Vector3f Transform::GetPosition() const
{
    Vector3f p = m_LocalPosition;
    // Each ancestor scales, rotates and then moves the point. Without rotation, a local x of 1
    // under a parent at x = 5 with scale 2 ends at 5 + 2 * 1 = 7. This transform's own rotation
    // and scale don't affect its position.
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
        p = t->m_LocalPosition + RotateVectorByQuat(t->m_LocalRotation, Scale(t->m_LocalScale, p));
    return p;
}

// Multiplies the rotations alone, parents on the left. Scales are left out, so a mirror or shear
// in the chain doesn't show in the result.
Quaternionf Transform::GetRotation() const
{
    Quaternionf q = m_LocalRotation;
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
        q = t->m_LocalRotation * q;
    return q;
}

void Transform::GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) const
{
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
    {
        position = t->m_LocalPosition + RotateVectorByQuat(t->m_LocalRotation, Scale(t->m_LocalScale, position));
        rotation = t->m_LocalRotation * rotation;
    }
}

// Combines the types pairwise during the walk, which keeps the mirror parity right at each step
// and spares the second walk of CombineTransformType.
int Transform::GetPositionRotationAndTransformType(Vector3f& position, Quaternionf& rotation) const
{
    position = m_LocalPosition;
    rotation = m_LocalRotation;
    int type = m_ScaleType;
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
    {
        position = t->m_LocalPosition + RotateVectorByQuat(t->m_LocalRotation, Scale(t->m_LocalScale, position));
        rotation = t->m_LocalRotation * rotation;
        type = CombinePair(type, t->m_ScaleType);
    }
    // Left until the walk is over, because a further uniform ancestor would set the uniform bit
    // again.
    return DropUniformWhenNonUniform(type);
}

// A root has no parent space, so its world position is its local one.
Vector3f Transform::WorldToLocalPosition(const Vector3f& position) const
{
    const Transform* parent = GetParent();
    return parent ? parent->InverseTransformPoint(position) : position;
}

Quaternionf Transform::WorldToLocalRotation(const Quaternionf& rotation) const
{
    const Transform* parent = GetParent();
    // World rotation is parent * local, so the parent's inverse goes on the left to leave the
    // local part.
    return parent ? Inverse(parent->GetRotation()) * rotation : rotation;
}

void Transform::SetPosition(const Vector3f& position)
{
    // Where an ancestor's scale on an axis is about zero, the division yields 0, so the requested
    // world position can't be reached along that axis.
    m_LocalPosition = WorldToLocalPosition(position);
    SendTransformChanged(kPositionChanged);
}

void Transform::SetPositionWithoutNotification(const Vector3f& position)
{
    m_LocalPosition = WorldToLocalPosition(position);
}

void Transform::SetRotation(const Quaternionf& rotation)
{
    m_LocalRotation = WorldToLocalRotation(rotation);
    SendTransformChanged(kRotationChanged);
}

// Unlike SetRotation, renormalizes the result, so rounding in the product of the chain or a
// non-unit argument doesn't end up in the stored rotation.
void Transform::SetRotationSafe(const Quaternionf& rotation)
{
    m_LocalRotation = NormalizeSafe(WorldToLocalRotation(rotation));
    SendTransformChanged(kRotationChanged);
}

void Transform::SetRotationWithoutNotification(const Quaternionf& rotation)
{
    m_LocalRotation = WorldToLocalRotation(rotation);
}

void Transform::SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation)
{
    SetPositionAndRotationWithoutNotification(position, rotation);
    SendTransformChanged(kPositionAndRotationChanged);
}

// Skips the normalization that SetPositionAndRotation does, so a length other than one in the
// argument carries over into the local rotation.
void Transform::SetPositionAndRotationUnnormalized(const Vector3f& position, const Quaternionf& rotation)
{
    m_LocalPosition = WorldToLocalPosition(position);
    m_LocalRotation = WorldToLocalRotation(rotation);
    SendTransformChanged(kPositionAndRotationChanged);
}

// Sends no message; a caller whose listeners must know has to send it, as SetPositionAndRotation
// does. Both conversions read the ancestors alone, so their order doesn't matter.
void Transform::SetPositionAndRotationWithoutNotification(const Vector3f& position, const Quaternionf& rotation)
{
    m_LocalPosition = WorldToLocalPosition(position);
    m_LocalRotation = NormalizeSafe(WorldToLocalRotation(rotation));
}

Matrix3x3f Transform::GetWorldRotationAndScale() const
{
    // Built from this transform upwards: each ancestor's block multiplies on the left.
    Matrix3x3f result = RotationAndScale(m_LocalRotation, m_LocalScale);
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
    {
        Matrix3x3f ancestor = RotationAndScale(t->m_LocalRotation, t->m_LocalScale);
        ancestor *= result;
        result = ancestor;
    }
    return result;
}

// Finds the local scale that brings the world block closest to m on the diagonal; the local
// rotation stays as it is and must be set beforehand. With no rotation, a parent scale of 2 and a
// wanted 6, k is 2, its inverse 0.5, and the local scale becomes 3.
void Transform::SetWorldRotationAndScale(const Matrix3x3f& m)
{
    // The scale has to be neutral here, or the old one would be part of k and be divided out of
    // the result.
    m_LocalScale = Vector3f::one();
    Matrix3x3f k = GetWorldRotationAndScale();
    Matrix3x3Invert(k);
    k *= m;
    // Off-diagonal terms are shear, which a scale per axis can't express, so they are dropped.
    m_LocalScale = Vector3f(k.Get(0, 0), k.Get(1, 1), k.Get(2, 2));
    UpdateScaleType();
}

// Takes the world rotation out of the world block. What remains is scale, plus shear when a
// rotated child sits under a non-uniformly scaled ancestor.
Matrix3x3f Transform::GetLossyScaleMatrix() const
{
    Matrix3x3f m;
    QuaternionToMatrix(Inverse(GetRotation()), m);
    m *= GetWorldRotationAndScale();
    return m;
}

Vector3f Transform::GetWorldScaleLossy() const
{
    const Matrix3x3f m = GetLossyScaleMatrix();
    // Indices 0, 4 and 8 are the diagonal. Shear beside it is lost, which makes the result inexact
    // for skewed chains.
    return Vector3f(m[0], m[4], m[8]);
}

// ---- conversions ----

Vector3f Transform::TransformPoint(const Transform* transform, const Vector3f& p)
{
    Vector3f result = p;
    for (const Transform* t : AncestorsFrom<const Transform>(transform))
        result = t->m_LocalPosition + RotateVectorByQuat(t->m_LocalRotation, Scale(t->m_LocalScale, result));
    return result;
}

// Leaves out the positions but applies rotations and scales, so the length may change;
// TransformDirection rotates only.
Vector3f Transform::TransformVector(const Vector3f& v) const
{
    Vector3f result = v;
    for (const Transform* t : AncestorsFrom<const Transform>(this))
        result = RotateVectorByQuat(t->m_LocalRotation, Scale(t->m_LocalScale, result));
    return result;
}

namespace TransformSpacesDetail
{
    // Applies the inverse of each level from the root down to transform.
    Vector3f InverseThroughChain(const Transform& transform, Vector3f p, bool withPosition)
    {
        // Ancestors can be walked upwards only, but the inverse must start at the root, so the
        // stack turns the order round.
        TransformWalkStack<const Transform*> chain;
        for (const Transform* t : AncestorsFrom<const Transform>(&transform))
            chain.Push(t);
        while (!chain.Empty())
        {
            const Transform& t = *chain.Top();
            chain.Pop();
            // Undoes the forward steps in reverse: move, rotation, scale. With a parent at x = 5
            // and scale 2, a world x of 7 becomes 2 and then 1.
            if (withPosition)
                p = p - t.GetLocalPosition();
            p = InverseRotateVectorByQuat(t.GetLocalRotation(), p);
            if (t.GetScaleType() != kNoScaleTransform)
            {
                const Vector3f& s = t.GetLocalScale();
                p = Vector3f(p.x * InverseScale(s.x), p.y * InverseScale(s.y), p.z * InverseScale(s.z));
            }
        }
        return p;
    }
}

Vector3f Transform::InverseTransformPoint(const Vector3f& p) const
{
    return InverseThroughChain(*this, p, true);
}

Vector3f Transform::InverseTransformVector(const Vector3f& v) const
{
    return InverseThroughChain(*this, v, false);
}

Vector3f Transform::TransformDirection(const Vector3f& d) const
{
    return RotateVectorByQuat(GetRotation(), d);
}

Vector3f Transform::InverseTransformDirection(const Vector3f& d) const
{
    return InverseRotateVectorByQuat(GetRotation(), d);
}

// Shifts the current position by the gap between the target and where localPoint lies now. With
// the target at 10, the point at 7 and the position at 5, the answer is 8.
Vector3f Transform::ComputePositionByLocalPoint(const Vector3f& worldTarget, const Vector3f& localPoint) const
{
    return worldTarget - TransformPoint(localPoint) + GetPosition();
}

void Transform::SetPositionByLocalPoint(const Vector3f& worldTarget, const Vector3f& localPoint)
{
    SetPosition(ComputePositionByLocalPoint(worldTarget, localPoint));
}

void Transform::RotateAroundLocal(const Vector3f& localAxis, float angle)
{
    // Written as a negated comparison so that a NaN axis is turned away along with one too short
    // to normalize.
    if (!(SqrMagnitude(localAxis) > kLengthTolerance))
        return;
    const Quaternionf r = AxisAngleToQuaternion(Normalize(localAxis), angle);
    // On the left, the new turn acts after the existing rotation, so the axis is read in the
    // parent's space.
    m_LocalRotation = Normalize(r * m_LocalRotation);
    SendTransformChanged(kRotationChanged);
}

void Transform::RotateAround(const Vector3f& worldAxis, float angle)
{
    const Vector3f axis = InverseTransformDirection(worldAxis);
    if (!(SqrMagnitude(axis) > kLengthTolerance))
        return;
    const Quaternionf r = AxisAngleToQuaternion(Normalize(axis), angle);
    // The axis was brought into this transform's own space, so the turn goes on the right and acts
    // before the existing rotation.
    m_LocalRotation = Normalize(m_LocalRotation * r);
    SendTransformChanged(kRotationChanged);
}

// ---- matrices ----

int Transform::GetLocalMatrix(Matrix4x4f& out) const
{
    if (m_ScaleType != kNoScaleTransform)
        out.SetTRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    else
        out.SetTR(m_LocalPosition, m_LocalRotation);
    return m_ScaleType;
}

// Multiplies upwards from this transform and stores the result in its own cache alone; the
// ancestors passed on the way stay uncached.
int Transform::ComputeLocalToWorldMatrixIterative() const
{
    Matrix4x4f world;
    int type = GetLocalMatrix(world);
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
    {
        Matrix4x4f product;
        // A valid cache already covers everything above that ancestor, so one more product
        // finishes the walk.
        if (t->m_WorldCacheValid)
        {
            MultiplyMatrices4x4(&t->m_CachedWorldMatrix, &world, &product);
            world = product;
            type |= t->m_CachedTransformType;
            break;
        }
        Matrix4x4f local;
        type |= t->GetLocalMatrix(local);
        MultiplyMatrices4x4(&local, &world, &product);
        world = product;
    }
    m_CachedWorldMatrix = world;
    m_CachedTransformType = static_cast<uint8_t>(CombineTransformType(type, *this));
    m_WorldCacheValid = true;
    return m_CachedTransformType;
}

// Climbs to the nearest cached ancestor or the root, then comes back down and fills the cache of
// each level collected, so siblings asked later can start from a shared parent.
int Transform::ComputeLocalToWorldMatrix(Matrix4x4f& out) const
{
    if (!m_WorldCacheValid)
    {
        const Transform* chain[kMatrixCacheChain];
        int count = 0;
        const Transform* top = nullptr;
        const Transform* t = this;
        while (t != nullptr)
        {
            if (t->m_WorldCacheValid)
            {
                top = t;
                break;
            }
            // With 40 uncached levels, 31 fit in the array, the 32nd is computed on its own and
            // the 8 above it stay uncached.
            if (count == kMatrixCacheChain)
            {
                // The chain goes on beyond the stack: this ancestor is
                // computed (and cached) first and serves as the top.
                t->ComputeLocalToWorldMatrixIterative();
                top = t;
                break;
            }
            chain[count++] = t;
            t = t->GetParent();
        }

        int accumulated = top ? top->m_CachedTransformType : 0;
        // The last entry is the highest, and each level needs its parent's finished matrix, so the
        // loop runs backwards.
        for (int i = count - 1; i >= 0; --i)
        {
            const Transform& current = *chain[i];
            Matrix4x4f local;
            accumulated |= current.GetLocalMatrix(local);
            if (top)
                MultiplyMatrices4x4(&top->m_CachedWorldMatrix, &local, &current.m_CachedWorldMatrix);
            else
                current.m_CachedWorldMatrix = local;
            // The stored type is the finished one, while accumulated keeps the raw bits for the
            // levels below.
            current.m_CachedTransformType = static_cast<uint8_t>(CombineTransformType(accumulated, current));
            current.m_WorldCacheValid = true;
            top = &current;
        }
    }
    // Entry 0 of the chain is this transform, so its cache is filled by now whichever way the
    // block above went.
    out = m_CachedWorldMatrix;
    return m_CachedTransformType;
}

Matrix4x4f Transform::GetLocalToWorldMatrix() const
{
    Matrix4x4f m;
    ComputeLocalToWorldMatrix(m);
    return m;
}

// Multiplies inverses level by level instead of inverting the world matrix, so a zero scale gives
// zeros on that axis rather than a singular matrix.
Matrix4x4f Transform::GetWorldToLocalMatrix() const
{
    auto levelInverse = [](const Transform& t) {
        Matrix4x4f m;
        m.SetTRInverse(t.GetLocalPosition(), t.GetLocalRotation());
        if (t.GetScaleType() != kNoScaleTransform)
        {
            const Vector3f& s = t.GetLocalScale();
            Matrix4x4f inverseScale;
            inverseScale.SetScale(Vector3f(InverseScale(s.x), InverseScale(s.y), InverseScale(s.z)));
            Matrix4x4f product;
            // The inverse scale stands on the left and so acts last, after the move and rotation
            // are undone.
            MultiplyMatrices4x4(&inverseScale, &m, &product);
            m = product;
        }
        return m;
    };
    // Each ancestor's inverse acts first, so it multiplies on the right.
    Matrix4x4f result = levelInverse(*this);
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
    {
        const Matrix4x4f ancestor = levelInverse(*t);
        Matrix4x4f product;
        MultiplyMatrices4x4(&result, &ancestor, &product);
        result = product;
    }
    return result;
}

// Removes scale from the axes only; ancestors' scales still shape the position.
Matrix4x4f Transform::GetLocalToWorldMatrixNoScale() const
{
    Vector3f position;
    Quaternionf rotation;
    GetPositionAndRotation(position, rotation);
    Matrix4x4f m;
    m.SetTR(position, rotation);
    return m;
}

Matrix4x4f Transform::GetWorldToLocalMatrixNoScale() const
{
    Vector3f position;
    Quaternionf rotation;
    GetPositionAndRotation(position, rotation);
    Matrix4x4f m;
    m.SetTRInverse(position, rotation);
    return m;
}

namespace TransformSpacesDetail
{
    // The scale and shear of world in object space: the inverse world TR
    // times world, without translation.
    void ObjectSpaceScale(const Transform& transform, const Matrix4x4f& world, Matrix4x4f& out)
    {
        Matrix4x4f inverseTR = transform.GetWorldToLocalMatrixNoScale();
        MultiplyMatrices4x4(&inverseTR, &world, &out);
        // Both translations are the same world position and cancel, so this clears what rounding
        // leaves.
        out.SetPosition(Vector3f::zero());
    }
}

// Splits the world matrix for non-uniform chains: matrix keeps position and rotation, scaleMatrix
// takes scale, shear and mirror, and uniformScale is 1. Otherwise matrix holds everything,
// scaleMatrix is identity and uniformScale is the product of the levels, such as 2 * 3 = 6.
int Transform::GetLocalToWorldAndScaleMatrix(Matrix4x4f& matrix, Matrix4x4f& scaleMatrix, float& uniformScale) const
{
    int type = GetLocalMatrix(matrix);
    // One axis is enough, since the product is kept only when the axes of each level agree.
    uniformScale = m_LocalScale.x;
    for (const Transform* t : AncestorsFrom<const Transform>(GetParent()))
    {
        Matrix4x4f local;
        type = CombinePair(type, t->GetLocalMatrix(local));
        Matrix4x4f product;
        MultiplyMatrices4x4(&local, &matrix, &product);
        matrix = product;
        uniformScale *= t->m_LocalScale.x;
    }
    type = DropUniformWhenNonUniform(type);
    if (type & kNonUniformScaleTransform)
    {
        // Must read the full matrix before the next line replaces it with the one without scale.
        ObjectSpaceScale(*this, matrix, scaleMatrix);
        matrix = GetLocalToWorldMatrixNoScale();
        uniformScale = 1.0f;
    }
    else
    {
        scaleMatrix.SetIdentity();
    }
    return type;
}

int Transform::GetWorldScaleMatrix(Matrix4x4f& scaleMatrix) const
{
    Matrix4x4f world;
    const int type = ComputeLocalToWorldMatrix(world);
    // ComputeScaleType sets the mirror flag only together with the non-uniform bit, so mirrored
    // chains are covered by this test.
    if (type & (kUniformScaleTransform | kNonUniformScaleTransform))
        ObjectSpaceScale(*this, world, scaleMatrix);
    else
        scaleMatrix.SetIdentity();
    return type;
}
