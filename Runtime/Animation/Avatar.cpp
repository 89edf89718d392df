/*
 * Owns an avatar's constant blob, loads and checks it, and answers questions about human bones and
 * muscles. The blob lives in m_Allocator, so m_Avatar is never freed by itself: resetting the
 * allocator releases it, and m_Avatar has to be cleared or replaced along with it. Loading runs
 * through Transfer, and CheckConsistency validates the blob and completes its skeleton index map;
 * users are told of changes through m_UserList. HumanTrait maps between one flat numbering of
 * bones and muscles and the separate body and hand tables. The per-bone getters and the limit
 * setter reach their data through FindAxes.
 */
#include "Runtime/Animation/Avatar.h"

#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Kinovar/Hand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

NUVRA_IMPLEMENT_OBJECT_CLASS(Avatar)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Avatar)

namespace AvatarDetail
{
const size_t kAvatarBlockBytes = 4096;
// A stored blob size may reserve at most this many times the bytes left.
const size_t kAvatarReserveLimit = 8;
}
using namespace AvatarDetail;

Avatar::Avatar(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_Allocator(kAvatarBlockBytes), m_UserList(this)
{
}

Avatar::~Avatar()
{
    // Users are told while the blob still exists; only afterwards are the list, the names and the
    // memory released.
    m_UserList.SendMessage(kOnDidModifyAvatar);
    m_UserList.Clear();
    m_TOS.clear();
    m_Avatar = nullptr;
    m_Allocator.Reset();
}

void Avatar::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    m_UserList.SendMessage(kOnDidModifyAvatar);
}

// Leaves the avatar empty but usable: pointer, size and memory go together, so nothing points into
// the released blocks. A long name is cut to fit the message buffer.
void Avatar::Drop(const char* field)
{
    char message[512];
    std::snprintf(message, sizeof(message), "Avatar '%s': m_Avatar dropped (bad %s)", GetName(), field);
    ErrorStringObject(message, GetInstanceID());
    m_Avatar = nullptr;
    m_AvatarSize = 0;
    m_Allocator.Reset();
}

void Avatar::CheckConsistency()
{
    Super::CheckConsistency();
    if (m_Avatar == nullptr)
        return;
    const char* fault = nullptr;
    // Validation comes first because the code below follows the human and skeleton pointers
    // without testing them.
    if (!kinovar::ValidateAvatarConstant(*m_Avatar, &fault))
    {
        Drop(fault);
        return;
    }
    if (!m_Avatar->IsHuman())
        return;
    const kinovar::Skeleton& humanSkeleton = *m_Avatar->m_Human->m_Skeleton;
    if (m_Avatar->m_HumanSkeletonIndexCount == humanSkeleton.m_Count)
        return;
    // The map holds one entry per human skeleton node. A count that differs means it does not fit
    // this skeleton, so a new one is built in the blob's own allocator.
    m_Avatar->m_HumanSkeletonIndexCount = humanSkeleton.m_Count;
    std::int32_t* map = m_Allocator.ConstructArray<std::int32_t>(humanSkeleton.m_Count);
    kinovar::SetOffsetPtr(m_Avatar->m_HumanSkeletonIndexArray, map);
    if (map == nullptr || m_Avatar->m_AvatarSkeleton.IsNull())
    {
        // Without an avatar skeleton no human node has a counterpart, which -1 marks.
        for (std::uint32_t i = 0; map != nullptr && i < humanSkeleton.m_Count; ++i)
            map[i] = -1;
        return;
    }
    kinovar::SkeletonBuildIndexMap(map, humanSkeleton, *m_Avatar->m_AvatarSkeleton);
}

std::uint32_t Avatar::MeasureAvatar()
{
    if (m_Avatar == nullptr)
        return 0;
    // Measures by really writing the blob to a temporary buffer, so the cost grows with the blob;
    // this is not a cheap getter.
    ByteBuffer buffer(kMemSerialization);
    return static_cast<std::uint32_t>(kinovar::WriteContiguousBlob(*m_Avatar, buffer));
}

float Avatar::GetLeftFeetBottomHeight() const
{
    return IsHuman() ? kinovar::GetFootBottomHeight(*m_Avatar->m_Human, true) : 0.0f;
}

float Avatar::GetRightFeetBottomHeight() const
{
    return IsHuman() ? kinovar::GetFootBottomHeight(*m_Avatar->m_Human, false) : 0.0f;
}

void Avatar::SetAvatarConstant(kinovar::AvatarConstant& constant, const NameTable& names)
{
    // This frees the current blob before the copy is made, so constant must not lie in this
    // avatar's own allocator.
    m_Allocator.Reset();
    std::uint32_t size = 0;
    m_Avatar = kinovar::CopyBlob(constant, m_Allocator, size);
    m_AvatarSize = m_Avatar != nullptr ? size : 0;
    // The caller may pass this avatar's own table, which then needs no copy.
    if (&names != &m_TOS)
        m_TOS = names;
    m_UserList.SendMessage(kOnDidModifyAvatar);
}

template<class TransferFunction>
void Avatar::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    // Size, blob and names are transferred in this order in every branch; data already stored
    // depends on it.
    transfer.Transfer(m_AvatarSize, "m_AvatarSize");
    if constexpr (TransferFunction::IsTypeTreeTransfer())
    {
        // A type tree needs only the layout, so an empty constant serves and the avatar stays
        // untouched.
        kinovar::AvatarConstant scratch;
        transfer.Transfer(scratch, "m_Avatar");
    }
    else
    {
        if constexpr (TransferFunction::IsReading())
        {
            if (m_Avatar == nullptr && m_AvatarSize != 0)
            {
                const CacheReadCursor& cursor = transfer.GetCursor();
                const size_t position = cursor.GetPosition();
                const size_t left = position < cursor.GetRangeEnd() ? cursor.GetRangeEnd() - position : 0;
                // The stored size is only a hint and may be wrong, so the bytes left limit it: a
                // size of 1000000 with 100 bytes left reserves 800.
                m_Allocator.Reserve(std::min<size_t>(m_AvatarSize, left * kAvatarReserveLimit));
            }
        }
        void* previous = transfer.GetUserData();
        // Hands the allocator to the nested transfers through the user data. The cast to the base
        // comes first because a void pointer must be cast back to the type it was made from. The
        // previous value is put back afterwards.
        transfer.SetUserData(static_cast<kinovar::memory::Allocator*>(&m_Allocator));
        if (m_Avatar == nullptr)
            m_Avatar = m_Allocator.Construct<kinovar::AvatarConstant>();
        if (m_Avatar != nullptr)
            transfer.Transfer(*m_Avatar, "m_Avatar");
        else
        {
            // When the constant could not be allocated, the data is still read into a scratch
            // object, so that the names after it are read from the right position.
            kinovar::AvatarConstant scratch;
            transfer.Transfer(scratch, "m_Avatar");
        }
        transfer.SetUserData(previous);
        if constexpr (TransferFunction::IsReading())
        {
            // A blob read only in part is discarded as a whole.
            if (transfer.HasError())
            {
                m_Avatar = nullptr;
                m_AvatarSize = 0;
                m_Allocator.Reset();
            }
        }
    }
    transfer.Transfer(m_TOS, "m_TOS");
}

// ---------------------------------------------------------------------------
// Human bone axes.

namespace
{
// Bones and muscles are numbered body first, then left hand, then right hand. Bones 0 to 23 are
// the body, 24 to 38 the left hand and 39 to 53 the right; muscles 0 to 51 are the body, 52 to 71
// the left hand and 72 to 91 the right.
const int kBodyBones = 24, kHandBones = 15, kBodyMuscles = 52, kHandMuscles = 20;

// A muscle value of one axis to its angle, and back, by the axis's limits.
float MuscleToAngle(float u, float mn, float mx)
{
    // Each side scales by its own limit: with limits -0.8 and 1.2, a muscle of -0.5 gives -0.4 and
    // one of 0.5 gives 0.6. A limit of zero locks that side at 0, and a limit of the wrong sign
    // passes the value through unscaled. Values beyond 1 are not clamped.
    if (u < 0)
        return mn < 0 ? -u * mn : (mn > 0 ? u : 0.0f);
    return mx > 0 ? u * mx : (mx < 0 ? u : 0.0f);
}

float AngleToMuscle(float a, float mn, float mx)
{
    // The inverse of MuscleToAngle: with a minimum of -0.8, -0.4 gives -0.5. The reciprocal is
    // taken only of a limit that is not zero.
    if (a < 0)
        return mn < 0 ? -a * kinovar::math::Rcp(mn) : (mn > 0 ? a : 0.0f);
    return mx > 0 ? a * kinovar::math::Rcp(mx) : (mx < 0 ? a : 0.0f);
}

float Lane(const kinovar::float4& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
void SetLane(kinovar::float4& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }
Quaternionf ToQuaternion(const kinovar::float4& q) { return Quaternionf(q.x, q.y, q.z, q.w); }
kinovar::float4 FromQuaternion(const Quaternionf& q) { return kinovar::float4(q.x, q.y, q.z, q.w); }
}

// Returns -1 for a bone or axis out of range and for a hand axis without a muscle. Right hand bone
// 40 becomes hand bone 1, and its hand muscle is then moved up by 72.
int HumanTrait::MuscleFromBone(int bone, int axis)
{
    if (axis < 0 || axis > 2 || bone < 0 || bone >= kBodyBones + 2 * kHandBones)
        return -1;
    if (bone < kBodyBones)
        return kinovar::MuscleFromBone(bone, axis);
    const bool left = bone < kBodyBones + kHandBones;
    const int muscle = kinovar::HandMuscleFromBone(bone - (left ? kBodyBones : kBodyBones + kHandBones), axis);
    return muscle < 0 ? -1 : muscle + (left ? kBodyMuscles : kBodyMuscles + kHandMuscles);
}

// The reverse mapping: muscle 75 is right hand muscle 3, and the hand bone found for it is moved
// up by 39.
int HumanTrait::BoneFromMuscle(int muscle)
{
    if (muscle < 0 || muscle >= kBodyMuscles + 2 * kHandMuscles)
        return -1;
    if (muscle < kBodyMuscles)
        return kinovar::BoneFromMuscle(muscle);
    const bool left = muscle < kBodyMuscles + kHandMuscles;
    return kinovar::HandBoneFromMuscle(muscle - (left ? kBodyMuscles : kBodyMuscles + kHandMuscles)) + (left ? kBodyBones : kBodyBones + kHandBones);
}

bool HumanTrait::HasCollider(const Avatar& avatar, int bone)
{
    return bone >= 0 && bone < kBodyBones && avatar.IsHuman() && avatar.GetAvatarConstant()->m_Human->m_ColliderIndex[bone] != -1;
}

namespace
{
// Filled by InitializeNames and emptied by CleanupNames; outside that span the name lists are
// empty. An entry's index is its muscle or bone number.
std::vector<std::string> g_MuscleNames;
std::vector<std::string> g_BoneNames;
}

void HumanTrait::InitializeNames()
{
    g_MuscleNames.clear();
    g_BoneNames.clear();
    for (int muscle = 0; muscle < kBodyMuscles + 2 * kHandMuscles; ++muscle)
    {
        if (muscle < kBodyMuscles)
        {
            g_MuscleNames.push_back(kinovar::GetMuscleName(muscle));
            continue;
        }
        const bool left = muscle < kBodyMuscles + kHandMuscles;
        // Four muscles per finger: muscle 57 gives k = 5, so finger 1 and degree of freedom 1 of
        // the left hand.
        const int k = muscle - (left ? kBodyMuscles : kBodyMuscles + kHandMuscles);
        g_MuscleNames.push_back(std::string(left ? "Left " : "Right ") + kinovar::GetFingerName(k / 4) + " " + kinovar::GetFingerDoFName(k % 4));
    }
    for (int bone = 0; bone < kBodyBones + 2 * kHandBones; ++bone)
    {
        if (bone < kBodyBones)
        {
            g_BoneNames.push_back(kinovar::GetBoneName(bone));
            continue;
        }
        const bool left = bone < kBodyBones + kHandBones;
        // Three bones per finger: bone 43 gives k = 4, so finger 1 and phalanx 1 of the right
        // hand.
        const int k = bone - (left ? kBodyBones : kBodyBones + kHandBones);
        g_BoneNames.push_back(std::string(left ? "Left " : "Right ") + kinovar::GetFingerName(k / 3) + " " + kinovar::GetPhalanxName(k % 3));
    }
}

void HumanTrait::CleanupNames()
{
    // Assigning new vectors gives the storage back, which clear() would not.
    g_MuscleNames = std::vector<std::string>();
    g_BoneNames = std::vector<std::string>();
}

std::vector<std::string> HumanTrait::MuscleName() { return g_MuscleNames; }
std::vector<std::string> HumanTrait::BoneName() { return g_BoneNames; }

int HumanTrait::GetBodyBoneCount() { return kBodyBones; }
int HumanTrait::GetHandBoneCount() { return kHandBones; }

std::string HumanTrait::GetBodyBoneName(int bone)
{
    return bone >= 0 && bone < kBodyBones ? kinovar::GetBoneName(bone) : "";
}

namespace
{
std::string HandBoneName(const char* prefix, int k)
{
    // An index out of range returns the prefix alone.
    std::string name = prefix;
    if (k >= 0 && k < kHandBones)
        name += std::string(kinovar::GetFingerName(k / 3)) + " " + kinovar::GetPhalanxName(k % 3);
    return name;
}
}

std::string HumanTrait::GetLeftHandBoneName(int bone) { return HandBoneName("Left ", bone); }
std::string HumanTrait::GetRightHandBoneName(int bone) { return HandBoneName("Right ", bone); }

int HumanTrait::GetParentBone(int bone)
{
    // Indexed by body bone; -1 marks the bone without a parent. Every parent has a lower number
    // than its child.
    static const int kBodyParents[kBodyBones] = { -1, 0, 0, 1, 2, 3, 4, 0, 7, 8, 9, 8, 8, 11, 12, 13, 14, 15, 16, 5, 6, 10, 10, 10 };
    if (bone < 0 || bone >= kBodyBones + 2 * kHandBones)
        return -1;
    if (bone < kBodyBones)
        return kBodyParents[bone];
    const bool left = bone < kBodyBones + kHandBones;
    // Bone 28 gives k = 4 and hangs from bone 27, which has k = 3 and hangs from hand 17.
    const int k = bone - (left ? kBodyBones : kBodyBones + kHandBones);
    // A proximal phalanx hangs from the hand, the others from the one before.
    return k % 3 == 0 ? (left ? 17 : 18) : bone - 1;
}

bool HumanTrait::RequiredBone(int bone)
{
    return bone >= 0 && bone < kBodyBones && kinovar::IsRequiredBone(bone);
}

int HumanTrait::RequiredBoneCount()
{
    int count = 0;
    for (int bone = 0; bone < kBodyBones; ++bone)
        count += RequiredBone(bone) ? 1 : 0;
    return count;
}

namespace
{
float MuscleDefault(int muscle, bool maximum)
{
    // Finds the muscle's bone, then the axis of that bone which maps back to the same muscle. Both
    // hands share one set of defaults: bones 24 and 39 both reduce to finger bone 0.
    const int bone = HumanTrait::BoneFromMuscle(muscle);
    if (bone < 0)
        return 0.0f;
    const int finger = bone < kBodyBones ? -1 : (bone - kBodyBones) % kHandBones;
    const kinovar::AxesDescription& d = finger < 0 ? kinovar::GetDefaultAxesDescription(bone) : kinovar::GetHandDefaultAxesDescription(finger);
    for (int axis = 0; axis < 3; ++axis)
        if (HumanTrait::MuscleFromBone(bone, axis) == muscle)
            return maximum ? d.m_Max[axis] : d.m_Min[axis];
    return 0.0f;
}
}

float HumanTrait::GetMuscleDefaultMin(int muscle) { return MuscleDefault(muscle, false); }
float HumanTrait::GetMuscleDefaultMax(int muscle) { return MuscleDefault(muscle, true); }

// The result is a node of the human skeleton, not of the avatar skeleton. It is -1 when the bone
// is out of range or the blob, human, skeleton or hand is absent.
int Avatar::HumanBoneToSkeletonIndex(int bone) const
{
    if (bone < 0 || bone >= kBodyBones + 2 * kHandBones || m_Avatar == nullptr || m_Avatar->m_Human.IsNull())
        return -1;
    const kinovar::Human& human = *m_Avatar->m_Human;
    if (human.m_Skeleton.IsNull() || human.m_Skeleton->m_Count == 0)
        return -1;
    if (bone < kBodyBones)
        return human.m_HumanBoneIndex[bone];
    const bool left = bone < kBodyBones + kHandBones;
    const kinovar::Hand* hand = left ? human.m_LeftHand.Get() : human.m_RightHand.Get();
    return hand != nullptr ? hand->m_HandBoneIndex[bone - (left ? kBodyBones : kBodyBones + kHandBones)] : -1;
}

// Although the method is const, the result points to writable data inside the blob;
// SetMuscleMinMax relies on that. Bones without axes give null, which each caller has to handle.
kinovar::Axes* Avatar::FindAxes(int bone) const
{
    const int node = HumanBoneToSkeletonIndex(bone);
    if (node < 0)
        return nullptr;
    const kinovar::Skeleton& skeleton = *m_Avatar->m_Human->m_Skeleton;
    // Loaded blobs were validated; still, an index past the arrays is no axes.
    if (static_cast<std::uint32_t>(node) >= skeleton.m_Count)
        return nullptr;
    const std::int32_t axes = skeleton.m_Node[node].m_AxesId;
    if (axes < 0 || static_cast<std::uint32_t>(axes) >= skeleton.m_AxesCount)
        return nullptr;
    return &skeleton.m_AxesArray[axes];
}

void Avatar::SetMuscleMinMax(int muscle, float minimum, float maximum)
{
    // An unknown muscle gives bone -1, for which FindAxes returns null, so the call changes
    // nothing.
    const int bone = HumanTrait::BoneFromMuscle(muscle);
    kinovar::Axes* axes = FindAxes(bone);
    if (axes == nullptr)
        return;
    for (int axis = 0; axis < 3; ++axis)
        if (HumanTrait::MuscleFromBone(bone, axis) == muscle)
        {
            // Limits come in as degrees and are stored in radians: 90 becomes about 1.5708.
            SetLane(axes->m_Limit.m_Min, axis, minimum * 0.017453292f);
            SetLane(axes->m_Limit.m_Max, axis, maximum * 0.017453292f);
            return;
        }
}

void Avatar::SetParameter(int parameter, float value)
{
    if (m_Avatar == nullptr || m_Avatar->m_Human.IsNull())
        return;
    kinovar::Human& human = *m_Avatar->m_Human;
    // The order of this array defines the parameter numbers 0 to 6; other numbers are ignored.
    float* fields[] = { &human.m_ArmTwist, &human.m_ForeArmTwist, &human.m_UpperLegTwist, &human.m_LegTwist,
                        &human.m_ArmStretch, &human.m_LegStretch, &human.m_FeetSpacing };
    if (parameter >= 0 && parameter < 7)
        *fields[parameter] = value;
}

float Avatar::GetAxisLength(int bone) const
{
    const kinovar::Axes* axes = FindAxes(bone);
    return axes != nullptr ? axes->m_Length : 0.0f;
}

Quaternionf Avatar::GetPreRotation(int bone) const
{
    const kinovar::Axes* axes = FindAxes(bone);
    return axes != nullptr ? ToQuaternion(kinovar::math::Normalize4(axes->m_PreQ)) : Quaternionf(0, 0, 0, 1);
}

Quaternionf Avatar::GetPostRotation(int bone) const
{
    const kinovar::Axes* axes = FindAxes(bone);
    return axes != nullptr ? ToQuaternion(kinovar::math::Normalize4(axes->m_PostQ)) : Quaternionf(0, 0, 0, 1);
}

Vector3f Avatar::GetLimitSign(int bone) const
{
    const kinovar::Axes* axes = FindAxes(bone);
    return axes != nullptr ? Vector3f(axes->m_Sgn.x, axes->m_Sgn.y, axes->m_Sgn.z) : Vector3f(1, 1, 1);
}

Quaternionf Avatar::GetZYRoll(int bone, const Vector3f& u) const
{
    const kinovar::Axes* axes = FindAxes(bone);
    if (axes == nullptr)
        return Quaternionf(0, 0, 0, 1);
    const float muscles[3] = { u.x, u.y, u.z };
    float t[3];
    for (int a = 0; a < 3; ++a)
    {
        const float angle = MuscleToAngle(muscles[a], Lane(axes->m_Limit.m_Min, a), Lane(axes->m_Limit.m_Max, a));
        // A rotation by an angle about one axis is the quaternion with the tangent of half the
        // angle on that axis and 1 as w, once normalised. The stored sign turns the axis the way
        // the limits expect.
        t[a] = kinovar::math::HalfTan(angle) * kinovar::math::CopySign1(Lane(axes->m_Sgn, a));
    }
    // The swing (0, ty, tz, 1) after the twist (tx, 0, 0, 1).
    const kinovar::float4 q = kinovar::math::Normalize4(kinovar::float4(t[0], t[1] + t[0] * t[2], t[2] - t[0] * t[1], 1));
    return ToQuaternion(kinovar::math::Normalize4(q));
}

// Returns the rotation of the bone's axes frame with its twist removed. The world rotation is
// taken into that frame, split into angles, passed through the muscle limits for y and z, rebuilt
// without x and taken back to world space. Without axes the result is the identity.
Quaternionf Avatar::GetZYPostQ(int bone, const Quaternionf& parentRotation, const Quaternionf& rotation) const
{
    using namespace kinovar;
    using namespace kinovar::math;
    const Axes* axes = FindAxes(bone);
    if (axes == nullptr)
        return Quaternionf(0, 0, 0, 1);
    const float4 p = FromQuaternion(parentRotation);
    // Undoes the parent and the pre-rotation on the left and the post-rotation on the right,
    // leaving just the rotation the muscles describe.
    const float4 l = Normalize4(QuatMul(QuatMul(QuatMul(QuatConj(axes->m_PreQ), QuatConj(p)), FromQuaternion(rotation)), axes->m_PostQ));
    const float x = l.x, y = l.y, z = l.z, w = l.w;
    float angle[3] = {};
    if (axes->m_Type == 3)
    {
        // The sine of the y angle is -2 * test. Close to a quarter turn x and z can no longer be
        // told apart, so both stay 0 and y is set to the quarter turn itself.
        const float test = x * z - y * w;
        if (test >= 0.49999899f)
            angle[1] = -1.5707964f;
        else if (test <= -0.49999899f)
            angle[1] = 1.5707964f;
        else
        {
            angle[0] = std::atan2(2 * (w * x + y * z), 1 - 2 * (x * x + y * y));
            // Clamped because rounding can push the value just past 1, where asin gives NaN.
            angle[1] = std::asin(Clamp(2 * (w * y - z * x), -1.0f, 1.0f));
            angle[2] = std::atan2(2 * (w * z + x * y), 1 - 2 * (y * y + z * z));
        }
    }
    else
    {
        const float ww = w == 0.0f ? 0.000001f : w;
        const float tx = x / ww, Y = y / ww, Z = z / ww;
        float ty = Y, tz = Z;
        if (axes->m_Type == 1)
        {
            // Undoes the product of swing after twist, the one GetZYRoll builds: tx = 1, ty = 0.5
            // and tz = 0 gave Y = 0.5 and Z = -0.5, and (0.5 + 0.5) / 2 returns 0.5. Type 2 undoes
            // the opposite order, and the remaining types take Y and Z as they are.
            ty = (Y - tx * Z) / (1 + tx * tx);
            tz = (Z + tx * Y) / (1 + tx * tx);
        }
        else if (axes->m_Type == 2)
        {
            ty = (Y + tx * Z) / (1 + tx * tx);
            tz = (Z - tx * Y) / (1 + tx * tx);
        }
        const float t[3] = { tx, ty, tz };
        for (int a = 0; a < 3; ++a)
            angle[a] = 2 * std::atan(t[a] * CopySign1(Lane(axes->m_Sgn, a)));
    }
    // The twist muscle is dropped; the swing is rebuilt from its muscles.
    float muscle[3] = { 0, 0, 0 };
    // With ordinary limits the way to a muscle and back returns the same angle. What changes is a
    // locked side: with a maximum of 0, an angle of 0.3 comes back as 0.
    for (int a = 1; a < 3; ++a)
        muscle[a] = AngleToMuscle(angle[a], Lane(axes->m_Limit.m_Min, a), Lane(axes->m_Limit.m_Max, a));
    float4 r;
    if (axes->m_Type == 3)
    {
        const float ay = MuscleToAngle(muscle[1], axes->m_Limit.m_Min.y, axes->m_Limit.m_Max.y);
        const float az = MuscleToAngle(muscle[2], axes->m_Limit.m_Min.z, axes->m_Limit.m_Max.z);
        // The angles above were split as z after y after x, so leaving out x leaves rz times ry.
        // The axis signs play no part for this type, here or in the split.
        const float4 rz(0, 0, std::sin(az * 0.5f), std::cos(az * 0.5f));
        const float4 ry(0, std::sin(ay * 0.5f), 0, std::cos(ay * 0.5f));
        r = QuatMul(rz, ry);
    }
    else
    {
        float t[3] = { 0, 0, 0 };
        for (int a = 1; a < 3; ++a)
            t[a] = HalfTan(MuscleToAngle(muscle[a], Lane(axes->m_Limit.m_Min, a), Lane(axes->m_Limit.m_Max, a))) * CopySign1(Lane(axes->m_Sgn, a));
        r = Normalize4(float4(0, t[1], t[2], 1));
    }
    // Takes the swing back through the pre-rotation and the parent. The post-rotation is not
    // applied again, so this is the rotation of the axes frame and not of the bone.
    return ToQuaternion(Normalize4(QuatMul(QuatMul(p, axes->m_PreQ), r)));
}
