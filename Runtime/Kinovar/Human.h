// The humanoid rig: 24 bones, 52 muscles, 4 goals and two hands; the Human
// record that maps one skeleton onto it, the rig's tables, and humanoid pose
// reset, copies and masks.
#pragma once

#include "Runtime/Kinovar/Hand.h"
#include "Runtime/Kinovar/HumanPoseRecords.h"
#include "Runtime/Kinovar/Skeleton.h"

#include <cstdint>

namespace kinovar
{
// Defines the numbering and records that tie a humanoid to one skeleton. Enumerator values are
// used as array indices, table rows and bit positions, so reordering them changes the meaning of
// stored data and of the masks. A Human maps bone numbers to skeleton nodes, and the functions
// taking a Human read nodes through that map. A HumanPose carries muscle values and goals
// independent of any node, and HumanPoseMask chooses which of its parts a copy takes over.
enum HumanBone
{
    kHips, kLeftUpperLeg, kRightUpperLeg, kLeftLowerLeg, kRightLowerLeg, kLeftFoot, kRightFoot, kSpine, kChest, kNeck, kHead,
    kLeftShoulder, kRightShoulder, kLeftUpperArm, kRightUpperArm, kLeftLowerArm, kRightLowerArm, kLeftHand, kRightHand,
    kLeftToes, kRightToes, kLeftEye, kRightEye, kJaw,
    kHumanBoneCount
};
enum
{
    kHumanMuscleCount = 52,
    kHumanGoalCount = 4,
    kRequiredHumanBones = 0x7e4ff,
    // Bit n stands for bone n. The set bits are 0 to 7, 10 and 13 to 18: hips, legs down to the
    // feet, spine, head, and arms from upper arm to hand. Chest, neck, shoulders, toes, eyes and
    // jaw are optional, so code must test IsMapped before using them.
    kHumanTwistMask = 0x1e79e,
    // Read the same way, the twist and Y masks match the bones that have an X and a Y entry in
    // kBoneMuscles; keep them in step with that table.
    kHumanYMask = 0xe67fe6,
    // One root bit, 52 muscles, 4 goals and 2 hands: 1 + 52 + 4 + 2 = 59.
    kHumanPoseMaskBits = 59,
};

// A transform with a parent index and an ID, both all ones until assigned, so that 0 remains
// usable as a real value.
struct alignas(16) Handle
{
    xform m_X;
    std::uint32_t m_ParentHumanIndex = 0xffffffffu;
    std::uint32_t m_ID = 0xffffffffu;

    static const char* GetTypeString() { return "Handle"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_ParentHumanIndex, "m_ParentHumanIndex");
        transfer.Transfer(m_ID, "m_ID");
    }
};

// A transform with a type, one motion type per axis and limits. Only X has a separate minimum; Y
// and Z store a maximum alone.
struct alignas(16) Collider
{
    xform m_X;
    std::uint32_t m_Type = 1;
    std::uint32_t m_XMotionType = 0;
    std::uint32_t m_YMotionType = 0;
    std::uint32_t m_ZMotionType = 0;
    float m_MinLimitX = 0;
    float m_MaxLimitX = 0;
    float m_MaxLimitY = 0;
    float m_MaxLimitZ = 0;

    static const char* GetTypeString() { return "Collider"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_X, "m_X");
        transfer.Transfer(m_Type, "m_Type");
        transfer.Transfer(m_XMotionType, "m_XMotionType");
        transfer.Transfer(m_YMotionType, "m_YMotionType");
        transfer.Transfer(m_ZMotionType, "m_ZMotionType");
        transfer.Transfer(m_MinLimitX, "m_MinLimitX");
        transfer.Transfer(m_MaxLimitX, "m_MaxLimitX");
        transfer.Transfer(m_MaxLimitY, "m_MaxLimitY");
        transfer.Transfer(m_MaxLimitZ, "m_MaxLimitZ");
    }
};

// The pointers are offset pointers and the arrays pair a count with a pointer, which must change
// together. The skeleton and its pose must have equal node counts, because node indices from
// m_HumanBoneIndex are applied to both.
struct alignas(16) Human
{
    xform m_RootX;
    OffsetPtr<Skeleton> m_Skeleton;
    // Reference pose of the skeleton; the look-at solver takes the eyes' offsets from it.
    OffsetPtr<SkeletonPose> m_SkeletonPose;
    OffsetPtr<Hand> m_LeftHand;
    OffsetPtr<Hand> m_RightHand;
    std::uint32_t m_HandlesCount = 0;
    OffsetPtr<Handle> m_Handles;
    std::uint32_t m_ColliderCount = 0;
    OffsetPtr<Collider> m_ColliderArray;
    // Skeleton node for each bone, or -1 when the skeleton has no such bone.
    std::int32_t m_HumanBoneIndex[kHumanBoneCount];
    // Fractions of total body mass after construction, not kilograms.
    float m_HumanBoneMass[kHumanBoneCount];
    // Index into m_ColliderArray, or -1 for a bone without a collider.
    std::int32_t m_ColliderIndex[kHumanBoneCount];
    float m_Scale = 1;
    float m_ArmTwist = 0.5f;
    float m_ForeArmTwist = 0.5f;
    float m_UpperLegTwist = 0.5f;
    float m_LegTwist = 0.5f;
    // Stretch amounts for arms and legs, scaled by the goal's position weight in SolveHumanIK:
    // 0.05 at weight 0.5 passes 0.025.
    float m_ArmStretch = 0.05f;
    float m_LegStretch = 0.05f;
    float m_FeetSpacing = 0;
    // These flags, not the pointers, decide whether ValidateHuman looks at a hand.
    bool m_HasLeftHand = false;
    bool m_HasRightHand = false;

    Human();

    static const char* GetTypeString() { return "Human"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_RootX, "m_RootX");
        TransferBlobPtr(transfer, m_Skeleton, "m_Skeleton");
        TransferBlobPtr(transfer, m_SkeletonPose, "m_SkeletonPose");
        TransferBlobPtr(transfer, m_LeftHand, "m_LeftHand");
        TransferBlobPtr(transfer, m_RightHand, "m_RightHand");
        TransferBlobArray(transfer, m_HandlesCount, m_Handles, "m_Handles");
        TransferBlobArray(transfer, m_ColliderCount, m_ColliderArray, "m_ColliderArray");
        TransferStaticArray(transfer, m_HumanBoneIndex, "m_HumanBoneIndex");
        TransferStaticArray(transfer, m_HumanBoneMass, "m_HumanBoneMass");
        TransferStaticArray(transfer, m_ColliderIndex, "m_ColliderIndex");
        transfer.Transfer(m_Scale, "m_Scale");
        transfer.Transfer(m_ArmTwist, "m_ArmTwist");
        transfer.Transfer(m_ForeArmTwist, "m_ForeArmTwist");
        transfer.Transfer(m_UpperLegTwist, "m_UpperLegTwist");
        transfer.Transfer(m_LegTwist, "m_LegTwist");
        transfer.Transfer(m_ArmStretch, "m_ArmStretch");
        transfer.Transfer(m_LegStretch, "m_LegStretch");
        transfer.Transfer(m_FeetSpacing, "m_FeetSpacing");
        transfer.Transfer(m_HasLeftHand, "m_HasLeftHand");
        transfer.Transfer(m_HasRightHand, "m_HasRightHand");
        // The one-byte flags come last and are followed by an align, so whatever is transferred
        // next does not start in the middle of a word.
        transfer.Align();
    }
    // The bone number is not range checked here or in Node; it must lie in 0 to 23.
    bool IsMapped(int bone) const { return m_HumanBoneIndex[bone] != -1; }
    // Gives -1 for an unmapped bone, which must not be used as an array index.
    std::int32_t Node(int bone) const { return m_HumanBoneIndex[bone]; }
};

// A set of pose parts, 59 bits spread over two words. It starts empty, which selects nothing.
struct HumanPoseMask
{
    std::uint32_t m_Words[2] = { 0, 0 };

    static const char* GetTypeString() { return "HumanPoseMask"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_Words[0], "word0");
        transfer.Transfer(m_Words[1], "word1");
    }
    // Bit 57 is found in word 1 at shift 25. Bits of 64 and above would index past the array.
    bool Test(std::uint32_t bit) const { return (m_Words[bit / 32] >> (bit % 32)) & 1u; }
    void Set(std::uint32_t bit, bool on = true)
    {
        if (on)
            m_Words[bit / 32] |= 1u << (bit % 32);
        else
            m_Words[bit / 32] &= ~(1u << (bit % 32));
    }
};
// First bit of each group. Muscle 51 lands on bit 52, directly below the first goal, so a change
// in the number of muscles moves every later group, and the literal bits in the full-mask and leg
// tests with them.
enum
{
    kMaskRootBit = 0,
    kMaskFirstMuscleBit = 1,
    kMaskFirstGoalBit = 53,
    kMaskLeftHandBit = 57,
    kMaskRightHandBit = 58,
};

const char* GetBoneName(std::uint32_t bone);
const char* GetMuscleName(std::uint32_t muscle);
bool IsRequiredBone(std::uint32_t bone);
std::int32_t MuscleFromBone(std::uint32_t bone, std::uint32_t axis);
std::int32_t BoneFromMuscle(std::uint32_t muscle);
const AxesDescription& GetDefaultAxesDescription(std::uint32_t bone);
float GetDefaultBoneMass(std::uint32_t bone);
const float4& GetGoalAxisRotation(std::uint32_t goal);
// Human bone numbers, not skeleton nodes; pass them through Human::Node before indexing a pose.
struct GoalBones
{
    std::int32_t end, top, middle;
};
GoalBones GetGoalBones(std::uint32_t goal);

// Links the given skeleton and pose into the new record, so they must outlive it.
Human* CreateHuman(Skeleton* skeleton, SkeletonPose* skeletonPose, std::uint32_t handleCount, std::uint32_t colliderCount, memory::Allocator& allocator);
Handle* AllocateHandles(memory::Allocator& allocator, std::uint32_t count, size_t alignment = 16);
Collider* AllocateColliders(memory::Allocator& allocator, std::uint32_t count, size_t alignment = 16);
float GetFootBottomHeight(const Human& human, bool left);
// Skeleton, pose, bone and collider indices and both hands inside the
// blob's own bounds; every required bone mapped to a node with axes.
bool ValidateHuman(const Human& human);

void ResetHumanPose(HumanPose& pose);
void CopyHumanPose(HumanPose& destination, const HumanPose& source, bool musclesOnly = false);
void CopyHumanPoseMasked(HumanPose& destination, const HumanPose& source, const HumanPoseMask& mask);
void SetFullHumanPoseMask(HumanPoseMask& mask);
bool IsFullHumanPoseMask(const HumanPoseMask& mask);
// True only if all leg muscles of both sides are selected; one missing toe bit makes it false.
bool MaskHasBothLegs(const HumanPoseMask& mask);
}

namespace kinovar
{
// Set-up from a reference pose in global space (root node at identity).
void FoldMissingBoneMasses(Human& human);
void SetupHuman(Human& human, const SkeletonPose& globalPose);
void SetupHumanColliders(Human& human, const SkeletonPose& globalPose);
Axes GetHumanBoneAxes(const Human& human, std::uint32_t bone);
float4 ComputeBoneMassCenter(const Human& human, const SkeletonPose& globalPose, std::uint32_t bone);
float4 ComputeBodyCenter(const Human& human, const SkeletonPose& globalPose);
float4 ComputeBodyRotation(const Human& human, const SkeletonPose& globalPose);
}

namespace kinovar
{
// Humanoid pose to one avatar's skeleton pose.
void SetBoneRotationFromMuscles(const Human& human, const HumanPose& pose, SkeletonPose& localPose, std::uint32_t bone);
void ApplyMusclesToSkeleton(const Human& human, const HumanPose& pose, SkeletonPose& localPose);
void FoldMissingBoneMuscles(const Human& human, HumanPose& pose);
// goalPose may be null; pose is only read.
void ApplyHumanPose(const Human& human, const HumanPose& pose, const HumanPose* goalPose, const xform& x, HumanPose& outPose,
                    SkeletonPose& localPose, SkeletonPose& globalPose);

// Humanoid pose algebra; the output may not alias an input unless noted.
void HumanPoseAdd(HumanPose& out, const HumanPose& a, const HumanPose& b);
void HumanPoseSub(HumanPose& out, const HumanPose& a, const HumanPose& b);
void HumanPoseWeight(HumanPose& out, const HumanPose& in, float weight);
void HumanPoseMirror(HumanPose& pose);
void HumanPoseBlend(HumanPose& out, const HumanPose* const* poses, const float* weights, std::uint32_t count);
// In place on out.
void HumanPoseBlendOverride(HumanPose& out, const HumanPose& in, float weight, const HumanPoseMask& mask);
void HumanPoseBlendAdditive(HumanPose& out, const HumanPose& in, float weight, const HumanPoseMask& mask);
}
