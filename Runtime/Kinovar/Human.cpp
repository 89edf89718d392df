/*
 * Holds the constant tables that number the humanoid's bones, muscles and limb goals, and the
 * routines that build, check and copy records indexed by those numbers. Lookups go straight from a
 * number to a table row, so row order must follow HumanBone and the muscle numbering. CreateHuman
 * takes memory from the caller's allocator and leaves every bone unmapped; the required bones must
 * be mapped before ValidateHuman accepts the record. Pose copies move the root, goal transforms,
 * muscles and finger values, and the masked copy selects them by the bit numbers declared beside
 * HumanPoseMask.
 */
#include "Runtime/Kinovar/Human.h"

namespace kinovar
{
namespace human_detail
{
const char* const kBoneNames[kHumanBoneCount] = {
    "Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot", "Spine", "Chest", "Neck", "Head",
    "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm", "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand",
    "LeftToes", "RightToes", "LeftEye", "RightEye", "Jaw",
};

// The position is the muscle number shared by kBoneMuscles, kMuscleBones and a pose's m_DoFArray,
// so 21 is the left lower leg stretch. Inserting a name shifts the meaning of all three.
const char* const kMuscleNames[kHumanMuscleCount] = {
    "Spine Front-Back", "Spine Left-Right", "Spine Twist Left-Right", "Chest Front-Back", "Chest Left-Right", "Chest Twist Left-Right",
    "Neck Nod Down-Up", "Neck Tilt Left-Right", "Neck Turn Left-Right", "Head Nod Down-Up", "Head Tilt Left-Right", "Head Turn Left-Right",
    "Left Eye Down-Up", "Left Eye In-Out", "Right Eye Down-Up", "Right Eye In-Out", "Jaw Close", "Jaw Left-Right",
    "Left Upper Leg Front-Back", "Left Upper Leg In-Out", "Left Upper Leg Twist In-Out", "Left Lower Leg Stretch",
    "Left Lower Leg Twist In-Out", "Left Foot Up-Down", "Left Foot Twist In-Out", "Left Toes Up-Down", "Right Upper Leg Front-Back",
    "Right Upper Leg In-Out", "Right Upper Leg Twist In-Out", "Right Lower Leg Stretch", "Right Lower Leg Twist In-Out",
    "Right Foot Up-Down", "Right Foot Twist In-Out", "Right Toes Up-Down", "Left Shoulder Down-Up", "Left Shoulder Front-Back",
    "Left Arm Down-Up", "Left Arm Front-Back", "Left Arm Twist In-Out", "Left Forearm Stretch", "Left Forearm Twist In-Out",
    "Left Hand Down-Up", "Left Hand In-Out", "Right Shoulder Down-Up", "Right Shoulder Front-Back", "Right Arm Down-Up",
    "Right Arm Front-Back", "Right Arm Twist In-Out", "Right Forearm Stretch", "Right Forearm Twist In-Out", "Right Hand Down-Up",
    "Right Hand In-Out",
};

// Per bone the muscles of axes Z, Y, X.
const std::int32_t kBoneMuscles[kHumanBoneCount * 3] = {
    -1, -1, -1, 18, 19, 20, 26, 27, 28, 21, -1, 22, 29, -1, 30, 23, 24, -1, 31, 32, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
    34, 35, -1, 43, 44, -1, 36, 37, 38, 45, 46, 47, 39, -1, 40, 48, -1, 49, 41, 42, -1, 50, 51, -1, 25, -1, -1, 33, -1, -1,
    12, 13, -1, 14, 15, -1, 16, 17, -1,
};

// Inverse of kBoneMuscles: muscle 21 gives bone 3, and the row of bone 3 lists 21 under Z. Both
// tables must change together. Hips do not appear because their row holds no muscle.
const std::int32_t kMuscleBones[kHumanMuscleCount] = {
    7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 21, 21, 22, 22, 23, 23, 1, 1, 1, 3, 3, 5, 5, 19, 2, 2, 2, 4, 4, 6, 6, 20,
    11, 11, 13, 13, 13, 15, 15, 17, 17, 12, 12, 14, 14, 14, 16, 16, 18, 18,
};

// Relative weights, not fractions: they add up to 82.5, and the Human constructor divides by that
// sum. Eyes and jaw weigh nothing.
const float kBoneMass[kHumanBoneCount] = { 12, 10, 10, 4, 4, 0.8f, 0.8f, 2.5f, 24, 1, 4, 0.5f, 0.5f, 2, 2, 1.5f, 1.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0, 0, 0 };

// One row per bone in HumanBone order. The two rows of a left and right pair repeat the same third
// and fourth vectors and differ at most in the sign of other entries, so a change to one side
// normally needs its counterpart on the other.
const AxesDescription kBoneAxes[kHumanBoneCount] = {
    { { 0, 0, 0, 1 }, { -1, 0, 0, 0 }, { -40, -40, -40, 0 }, { 40, 40, 40, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { -0.268f, 0, 0, 1 }, { 1, 0, 0, 0 }, { -60, -60, -90, 0 }, { 60, 60, 50, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { -0.268f, 0, 0, 1 }, { 1, 0, 0, 0 }, { -60, -60, -90, 0 }, { 60, 60, 50, 0 }, { -1, -1, 1, 1 }, 1, 0 },
    { { 0.839f, 0, 0, 1 }, { 1, 0, 0, 0 }, { -90, 0, -80, 0 }, { 90, 0, 80, 0 }, { 1, 1, -1, 1 }, 1, 0 },
    { { 0.839f, 0, 0, 1 }, { 1, 0, 0, 0 }, { -90, 0, -80, 0 }, { 90, 0, 80, 0 }, { -1, 1, -1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, -30, -50, 0 }, { 0, 30, 50, 0 }, { 1, 1, 1, 1 }, 1, -2 },
    { { 0, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, -30, -50, 0 }, { 0, 30, 50, 0 }, { 1, -1, 1, 1 }, 1, -2 },
    { { 0, 0, 0, 1 }, { -1, 0, 0, 0 }, { -40, -40, -40, 0 }, { 40, 40, 40, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { -1, 0, 0, 0 }, { -40, -40, -40, 0 }, { 40, 40, 40, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { -1, 0, 0, 0 }, { -40, -40, -40, 0 }, { 40, 40, 40, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { -1, 0, 0, 0 }, { -40, -40, -40, 0 }, { 40, 40, 40, 0 }, { 1, 1, 1, 1 }, 1, 2 },
    { { 0, 0, 0, 1 }, { 0, 0, 1, 0 }, { 0, -15, -15, 0 }, { 0, 15, 30, 0 }, { 1, 1, -1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { 0, 0, 1, 0 }, { 0, -15, -15, 0 }, { 0, 15, 30, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { 0, 0.268f, 0.364f, 1 }, { 0, 0, 1, 0 }, { -90, -100, -60, 0 }, { 90, 100, 100, 0 }, { 1, 1, -1, 1 }, 1, 0 },
    { { 0, -0.268f, -0.364f, 1 }, { 0, 0, 1, 0 }, { -90, -100, -60, 0 }, { 90, 100, 100, 0 }, { -1, 1, 1, 1 }, 1, 0 },
    { { 0, 0.839f, 0, 1 }, { 0, 1, 0, 0 }, { -90, 0, -80, 0 }, { 90, 0, 80, 0 }, { 1, 1, -1, 1 }, 1, 0 },
    { { 0, -0.839f, 0, 1 }, { 0, 1, 0, 0 }, { -90, 0, -80, 0 }, { 90, 0, 80, 0 }, { -1, 1, 1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { 0, 0, 1, 0 }, { 0, -40, -80, 0 }, { 0, 40, 80, 0 }, { 1, 1, -1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { 0, 0, 1, 0 }, { 0, -40, -80, 0 }, { 0, 40, 80, 0 }, { 1, 1, 1, 1 }, 1, 0 },
    { { 0, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, 0, -50, 0 }, { 0, 0, 50, 0 }, { 1, 1, 1, 1 }, 1, 3 },
    { { 0, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, 0, -50, 0 }, { 0, 0, 50, 0 }, { 1, 1, 1, 1 }, 1, 3 },
    { { 0, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, -20, -10, 0 }, { 0, 20, 15, 0 }, { 1, 1, -1, 1 }, 1, 3 },
    { { 0, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, -20, -10, 0 }, { 0, 20, 15, 0 }, { 1, -1, -1, 1 }, 1, 3 },
    { { 0.09f, 0, 0, 1 }, { 1, 0, 0, 0 }, { 0, -10, -10, 0 }, { 0, 10, 10, 0 }, { 1, 1, -1, 1 }, 1, 3 },
};

// Human bone numbers per goal, in the order end, top, middle, with the end repeated last. Goals 0
// and 1 are the left and right leg, 2 and 3 the left and right arm; row 0 is foot 5, upper leg 1,
// lower leg 3.
const std::int32_t kGoalBones[kHumanGoalCount][4] = { { 5, 1, 3, 5 }, { 6, 2, 4, 6 }, { 17, 13, 15, 17 }, { 18, 14, 16, 18 } };
// Unit quaternions with w last. The two feet share one value, while the hands each have their own.
const float4 kGoalAxes[kHumanGoalCount] = {
    { 0.5f, -0.5f, 0.5f, 0.5f },
    { 0.5f, -0.5f, 0.5f, 0.5f },
    { 0.707107f, 0, 0.707107f, 0 },
    { 0, 0.707107f, 0, 0.707107f },
};
}
using namespace human_detail;

Human::Human()
{
    // Summing the table first makes the stored masses fractions of the whole body that add up to
    // 1, up to rounding: hips get 12 / 82.5, about 0.145.
    float sum = 0;
    for (float mass : kBoneMass)
        sum += mass;
    for (int b = 0; b < kHumanBoneCount; ++b)
    {
        // Zero is a valid node and collider index, so "none" has to be written as -1 explicitly.
        m_HumanBoneIndex[b] = -1;
        m_ColliderIndex[b] = -1;
        m_HumanBoneMass[b] = kBoneMass[b] / sum;
    }
}

// The name, axes, mass and goal lookups index their tables unchecked; the caller must pass a
// number below the table's count.
const char* GetBoneName(std::uint32_t bone) { return kBoneNames[bone]; }
const char* GetMuscleName(std::uint32_t muscle) { return kMuscleNames[muscle]; }
// The range test runs first, which also keeps the shift count below the 32 bits of the mask.
bool IsRequiredBone(std::uint32_t bone) { return bone < kHumanBoneCount && ((kRequiredHumanBones >> bone) & 1u); }
std::int32_t MuscleFromBone(std::uint32_t bone, std::uint32_t axis)
{
    if (bone >= kHumanBoneCount || axis > 2)
        return -1;
    // Axis 0, 1, 2 means X, Y, Z while the row is stored Z, Y, X, hence 2 - axis. Left lower leg
    // (3) with axis 0 reads entry 11, muscle 22, its twist; axis 1 reads entry 10, which is -1
    // because that bone has no Y muscle.
    return kBoneMuscles[bone * 3 + (2 - axis)];
}
std::int32_t BoneFromMuscle(std::uint32_t muscle) { return muscle < kHumanMuscleCount ? kMuscleBones[muscle] : -1; }
const AxesDescription& GetDefaultAxesDescription(std::uint32_t bone) { return kBoneAxes[bone]; }
float GetDefaultBoneMass(std::uint32_t bone) { return kBoneMass[bone]; }
const float4& GetGoalAxisRotation(std::uint32_t goal) { return kGoalAxes[goal]; }
GoalBones GetGoalBones(std::uint32_t goal) { return { kGoalBones[goal][0], kGoalBones[goal][1], kGoalBones[goal][2] }; }

// Returns null both for a zero count and for a failed allocation, so the caller must compare with
// the count it asked for to tell them apart.
Handle* AllocateHandles(memory::Allocator& allocator, std::uint32_t count, size_t alignment)
{
    if (count == 0)
        return nullptr;
    // Handle is declared with 16-byte alignment, so a smaller request is raised to 16 and a larger
    // one is kept.
    void* memory = allocator.Allocate(sizeof(Handle) * count, alignment < 16 ? 16 : alignment);
    if (memory == nullptr)
        return nullptr;
    Handle* handles = static_cast<Handle*>(memory);
    for (std::uint32_t i = 0; i < count; ++i)
        new (handles + i) Handle();
    return handles;
}

Collider* AllocateColliders(memory::Allocator& allocator, std::uint32_t count, size_t alignment)
{
    if (count == 0)
        return nullptr;
    void* memory = allocator.Allocate(sizeof(Collider) * count, alignment < 16 ? 16 : alignment);
    if (memory == nullptr)
        return nullptr;
    Collider* colliders = static_cast<Collider*>(memory);
    // The allocator hands back raw memory; constructing each element in place is what gives the
    // colliders their default type and zero limits.
    for (std::uint32_t i = 0; i < count; ++i)
        new (colliders + i) Collider();
    return colliders;
}

// Returns null only when the Human itself cannot be allocated. Both hand flags stay false, so
// hands have to be attached afterwards.
Human* CreateHuman(Skeleton* skeleton, SkeletonPose* skeletonPose, std::uint32_t handleCount, std::uint32_t colliderCount, memory::Allocator& allocator)
{
    void* memory = allocator.Allocate(sizeof(Human), 16);
    if (memory == nullptr)
        return nullptr;
    Human* human = new (memory) Human();
    SetOffsetPtr(human->m_Skeleton, skeleton);
    SetOffsetPtr(human->m_SkeletonPose, skeletonPose);
    Handle* handles = AllocateHandles(allocator, handleCount);
    // A failed array allocation stores a count of 0 instead of failing the whole call, so count
    // and pointer never disagree. The collider array below follows the same rule.
    human->m_HandlesCount = handles == nullptr ? 0 : handleCount;
    SetOffsetPtr(human->m_Handles, handles);
    Collider* colliders = AllocateColliders(allocator, colliderCount);
    human->m_ColliderCount = colliders == nullptr ? 0 : colliderCount;
    SetOffsetPtr(human->m_ColliderArray, colliders);
    return human;
}

// Reads the length stored in the foot node's axes and gives 0 when the node has none. The skeleton
// pointer is dereferenced without a test, so it must be set.
float GetFootBottomHeight(const Human& human, bool left)
{
    const Skeleton& skeleton = *human.m_Skeleton;
    const Axes* axes = NodeAxes(skeleton, human.Node(left ? kLeftFoot : kRightFoot));
    return axes == nullptr ? 0.0f : axes->m_Length;
}

// Checks run from the outside in: the skeleton is validated and the pose count matched to it
// before node indices are compared with that count, and an index is bounded before it is used to
// read a node.
bool ValidateHuman(const Human& human)
{
    const Skeleton* skeleton = human.m_Skeleton.Get();
    const SkeletonPose* pose = human.m_SkeletonPose.Get();
    if (skeleton == nullptr || pose == nullptr || !ValidateSkeleton(*skeleton) || pose->m_Count != skeleton->m_Count)
        return false;
    // A pose with zero nodes may have a null array; with nodes it may not.
    if (pose->m_Count > 0 && pose->m_X.IsNull())
        return false;
    for (int b = 0; b < kHumanBoneCount; ++b)
    {
        const std::int32_t node = human.m_HumanBoneIndex[b];
        // With 30 nodes, -1 (unmapped) and 0 to 29 pass, while 30 and -2 fail.
        if (node < -1 || (node >= 0 && static_cast<std::uint32_t>(node) >= skeleton->m_Count))
            return false;
        // An optional bone may stay at -1, but a required one needs a node that also has axes. The
        // node < 0 test must come first, since it stops m_Node from being read at -1.
        if (IsRequiredBone(b) && (node < 0 || skeleton->m_Node[node].m_AxesId < 0))
            return false;
        const std::int32_t collider = human.m_ColliderIndex[b];
        if (collider < -1 || (collider >= 0 && static_cast<std::uint32_t>(collider) >= human.m_ColliderCount))
            return false;
    }
    if (human.m_ColliderCount > 0 && human.m_ColliderArray.IsNull())
        return false;
    // A hand is examined only when its flag is set; a set flag with a null pointer fails.
    if (human.m_HasLeftHand && (human.m_LeftHand.IsNull() || !ValidateHand(*human.m_LeftHand, *skeleton)))
        return false;
    if (human.m_HasRightHand && (human.m_RightHand.IsNull() || !ValidateHand(*human.m_RightHand, *skeleton)))
        return false;
    return true;
}

// Clears transforms, muscles and finger values. Goal weights and the look-at fields keep what they
// held.
void ResetHumanPose(HumanPose& pose)
{
    pose.m_RootX = xform();
    for (HumanGoal& goal : pose.m_GoalArray)
        goal.m_X = xform();
    for (float& value : pose.m_DoFArray)
        value = 0;
    for (float& value : pose.m_LeftHandPose.m_DoFArray)
        value = 0;
    for (float& value : pose.m_RightHandPose.m_DoFArray)
        value = 0;
}

// Goals contribute only m_X, so the destination keeps its own goal weights and look-at fields.
// With musclesOnly, finger values are still copied, but root and goal transforms are left alone.
void CopyHumanPose(HumanPose& destination, const HumanPose& source, bool musclesOnly)
{
    for (int m = 0; m < kHumanMuscleCount; ++m)
        destination.m_DoFArray[m] = source.m_DoFArray[m];
    CopyHandPoseDoF(source.m_LeftHandPose, destination.m_LeftHandPose);
    CopyHandPoseDoF(source.m_RightHandPose, destination.m_RightHandPose);
    if (musclesOnly)
        return;
    destination.m_RootX = source.m_RootX;
    for (int g = 0; g < kHumanGoalCount; ++g)
        destination.m_GoalArray[g].m_X = source.m_GoalArray[g].m_X;
}

void SetFullHumanPoseMask(HumanPoseMask& mask)
{
    mask.m_Words[0] = 0xffffffffu;
    // The 59 mask bits fill word 0 and the low 27 bits of word 1, which is 0x07ffffff.
    mask.m_Words[1] = 0x07ffffffu;
}

// Word 1 is masked before the comparison, so stray bits above bit 58 do not stop a mask from
// counting as full.
bool IsFullHumanPoseMask(const HumanPoseMask& mask) { return mask.m_Words[0] == 0xffffffffu && (mask.m_Words[1] & 0x07ffffffu) == 0x07ffffffu; }

bool MaskHasBothLegs(const HumanPoseMask& mask)
{
    // Muscle m sits at bit m + 1, so bits 19 to 34 are muscles 18 to 33: eight for the left leg,
    // then eight for the right, toes included. The foot goal bits are not consulted.
    for (std::uint32_t bit = 19; bit <= 34; ++bit)
        if (!mask.Test(bit))
            return false;
    return true;
}

// Parts that are not selected are cleared in the destination, not preserved: values become 0 and
// transforms a default xform.
void CopyHumanPoseMasked(HumanPose& destination, const HumanPose& source, const HumanPoseMask& mask)
{
    if (IsFullHumanPoseMask(mask))
    {
        CopyHumanPose(destination, source, false);
        return;
    }
    for (int m = 0; m < kHumanMuscleCount; ++m)
        destination.m_DoFArray[m] = mask.Test(kMaskFirstMuscleBit + m) ? source.m_DoFArray[m] : 0.0f;
    for (int g = 0; g < kHumanGoalCount; ++g)
        destination.m_GoalArray[g].m_X = mask.Test(kMaskFirstGoalBit + g) ? source.m_GoalArray[g].m_X : xform();
    // Each hand is switched as a whole by one bit; single fingers cannot be masked.
    const bool left = mask.Test(kMaskLeftHandBit), right = mask.Test(kMaskRightHandBit);
    for (int i = 0; i < kHandDoFCount; ++i)
    {
        destination.m_LeftHandPose.m_DoFArray[i] = left ? source.m_LeftHandPose.m_DoFArray[i] : 0.0f;
        destination.m_RightHandPose.m_DoFArray[i] = right ? source.m_RightHandPose.m_DoFArray[i] : 0.0f;
    }
    destination.m_RootX = mask.Test(kMaskRootBit) ? source.m_RootX : xform();
}
}
