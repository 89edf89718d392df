// Limb helpers for humanoid IK and twist: turning a bone onto a reference
// axis while it keeps its roll, stretching a limb towards a far target and
// solving a two-bone limb towards a target; and spreading twist along the
// arms and legs.
#pragma once

#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/Skeleton.h"

namespace kinovar
{
void AlignBoneAxis(const Skeleton& skeleton, const float4& reference, float4& rotation, std::int32_t node);
void StretchLimb(std::int32_t top, std::int32_t middle, std::int32_t end, const float4& target, const float4& amount, SkeletonPose& localPose,
                 const SkeletonPose& globalPose);
void SolveTwoBoneLimb(const Skeleton& skeleton, std::int32_t top, std::int32_t middle, std::int32_t end, const float4& target, float weight,
                      SkeletonPose& localPose, SkeletonPose& globalPose);

void SolveTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose);
void DistributeTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose, std::uint32_t boneA, std::uint32_t boneB, const float4& share);
void TransferEndTwist(const Human& human, SkeletonPose& localPose, SkeletonPose& workPose, std::uint32_t midBone, std::uint32_t endBone);

// Look-at and IK on a skeleton pose that a humanoid pose was applied to.
void SolveHumanIK(const Human& human, const HumanPose& pose, SkeletonPose& localPose, SkeletonPose& globalPose, SkeletonPose& workPose);
float4 AimRotation(const float4& pivot, const float4& eye, const float4& frame, const float4& axis, const float4& target, float weight);
float4 GetBoneFrame(const Human& human, std::int32_t node, const float4& q);
float4 GetBoneRotationFromFrame(const Human& human, std::int32_t node, const float4& q);
void SetGoalEndRotation(const Human& human, const float4& q, std::uint32_t goal, SkeletonPose& localPose, SkeletonPose& globalPose,
                        SkeletonPose& workPose);
}
