// The hand model: five fingers of three phalanges (15 hand bones) and four
// finger muscles per finger (20 values), the mapping of hand bones onto
// skeleton nodes, their axes set-up and a hand pose to bone rotations.
#pragma once

#include "Runtime/Kinovar/HumanPoseRecords.h"
#include "Runtime/Kinovar/Skeleton.h"

#include <cstdint>

namespace kinovar
{
enum
{
    kHandFingerCount = 5,
    kHandPhalanxCount = 3,
    kHandFingerDoFCount = 4,
    kHandBoneCount = 15,
    kHandDoFCount = 20,
};

struct Hand
{
    std::int32_t m_HandBoneIndex[kHandBoneCount];
    Hand()
    {
        for (std::int32_t& index : m_HandBoneIndex)
            index = -1;
    }

    static const char* GetTypeString() { return "Hand"; }
    template<class TF>
    void Transfer(TF& transfer) { TransferStaticArray(transfer, m_HandBoneIndex, "m_HandBoneIndex"); }
};

const char* GetFingerName(std::uint32_t finger);
const char* GetPhalanxName(std::uint32_t phalanx);
const char* GetFingerDoFName(std::uint32_t dof);
std::int32_t HandMuscleFromBone(std::uint32_t bone, std::uint32_t axis);
std::int32_t HandBoneFromMuscle(std::uint32_t muscle);
const AxesDescription& GetHandDefaultAxesDescription(std::uint32_t bone);

void InitHand(Hand& hand);
Hand* CreateHand(memory::Allocator& allocator);
void InitHandPose(HandPose& pose);
void CopyHandPoseDoF(const HandPose& source, HandPose& destination);
// Mapped bones name nodes of the skeleton.
bool ValidateHand(const Hand& hand, const Skeleton& skeleton);
void HandSetupAxes(const Hand& hand, const SkeletonPose& globalPose, Skeleton& skeleton, bool left);
void HandPoseToSkeletonPose(const Hand& hand, const Skeleton& skeleton, const HandPose& handPose, SkeletonPose& pose);
}
