/*
 * Maps the bones and muscles of one hand onto each other and drives the finger nodes of a skeleton
 * from a hand pose. Bones are numbered three per finger and muscles four per finger, and the
 * tables and loops here rely on that numbering. A hand holds a skeleton node index per bone, with
 * a negative index for a bone the skeleton lacks. HandSetupAxes writes the axes into the skeleton
 * from a global pose; HandPoseToSkeletonPose then turns muscle values into node rotations through
 * that skeleton.
 */
#include "Runtime/Kinovar/Hand.h"

namespace kinovar
{
namespace hand_detail
{
// One table serves three lookups: fingers start at 0, phalanges at 5 and degrees of freedom at 8.
// The last four follow the muscle order within a finger, so reordering them would mislabel
// muscles.
const char* const kHandNames[12] = { "Thumb", "Index", "Middle", "Ring", "Little", "Proximal", "Intermediate", "Distal",
                                     "1 Stretched", "Spread", "2 Stretched", "3 Stretched" };

// Indexed by finger * 3 + phalanx. Only the first row of each finger has non-zero second
// components in its third and fourth groups, matching the spread that only the first phalanx has.
const AxesDescription kHandAxes[kHandBoneCount] = {
    { { 0, 0.125f, 0.125f, 1 }, { 0, 1, 0, 0 }, { 0, -25, -20, 0 }, { 0, 25, 20, 0 }, { -1, -1, 1, -1 }, 1, 0 },
    { { 0, -0.2f, 0, 1 }, { 0, 1, 0, 0 }, { 0, 0, -40, 0 }, { 0, 0, 35, 0 }, { -1, 1, 1, -1 }, 1, 0 },
    { { 0, -0.2f, 0, 1 }, { 0, 1, 0, 0 }, { 0, 0, -40, 0 }, { 0, 0, 35, 0 }, { -1, 1, 1, -1 }, 1, 0 },
    { { 0, 0.08f, 0.3f, 1 }, { 0, 0, 1, 0 }, { 0, -20, -50, 0 }, { 0, 20, 50, 0 }, { -1, -1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0.04f, 0.3f, 1 }, { 0, 0, 1, 0 }, { 0, -7.5f, -50, 0 }, { 0, 7.5f, 50, 0 }, { -1, -1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, -0.04f, 0.3f, 1 }, { 0, 0, 1, 0 }, { 0, -7.5f, -50, 0 }, { 0, 7.5f, 50, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, -0.08f, 0.3f, 1 }, { 0, 0, 1, 0 }, { 0, -20, -50, 0 }, { 0, 20, 50, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
    { { 0, 0, 0.33f, 1 }, { 0, 0, 1, 0 }, { 0, 0, -45, 0 }, { 0, 0, 45, 0 }, { -1, 1, -1, -1 }, 1, 0 },
};
}
using namespace hand_detail;

const char* GetFingerName(std::uint32_t finger) { return kHandNames[finger]; }
const char* GetPhalanxName(std::uint32_t phalanx) { return kHandNames[5 + phalanx]; }
const char* GetFingerDoFName(std::uint32_t dof) { return kHandNames[8 + dof]; }

// Axis 2 is stretch, on every phalanx; axis 1 is spread, on the first only. Bone 4 with axis 2 is
// finger 1, phalanx 1, so dof 2 and muscle 6.
std::int32_t HandMuscleFromBone(std::uint32_t bone, std::uint32_t axis)
{
    const std::int32_t finger = static_cast<std::int32_t>(bone / 3);
    const std::uint32_t phalanx = bone % 3;
    std::int32_t dof = -1;
    if (phalanx == 0)
        dof = axis == 1 ? 1 : (axis == 2 ? 0 : -1);
    else if (axis == 2)
        dof = phalanx == 1 ? 2 : 3;
    // Tested before the sum, since finger 1 with dof -1 would otherwise give 3, a muscle of finger
    // 0.
    return dof < 0 ? -1 : finger * 4 + dof;
}

std::int32_t HandBoneFromMuscle(std::uint32_t muscle)
{
    // Stretch and spread of the first phalanx share a bone, so muscles 4 and 5 both give bone 3.
    static const std::int32_t kPhalanx[4] = { 0, 0, 1, 2 };
    return static_cast<std::int32_t>(muscle / 4) * 3 + kPhalanx[muscle % 4];
}

const AxesDescription& GetHandDefaultAxesDescription(std::uint32_t bone) { return kHandAxes[bone]; }

void InitHand(Hand& hand)
{
    // Zero is a valid node index, so unmapped bones need -1.
    for (std::int32_t& index : hand.m_HandBoneIndex)
        index = -1;
}

Hand* CreateHand(memory::Allocator& allocator) { return allocator.Construct<Hand>(); }

void InitHandPose(HandPose& pose)
{
    pose.m_GrabX = xform();
    for (float& value : pose.m_DoFArray)
        value = 0;
    pose.m_Override = pose.m_CloseOpen = pose.m_InOut = pose.m_Grab = 0;
}

// Leaves the destination's grab transform and its override, close-open, in-out and grab values
// untouched.
void CopyHandPoseDoF(const HandPose& source, HandPose& destination)
{
    for (int i = 0; i < kHandDoFCount; ++i)
        destination.m_DoFArray[i] = source.m_DoFArray[i];
}

bool ValidateHand(const Hand& hand, const Skeleton& skeleton)
{
    // With 20 nodes, -1 and 19 pass while -2 and 20 fail.
    for (std::int32_t index : hand.m_HandBoneIndex)
        if (index < -1 || (index >= 0 && static_cast<std::uint32_t>(index) >= skeleton.m_Count))
            return false;
    return true;
}

void HandSetupAxes(const Hand& hand, const SkeletonPose& globalPose, Skeleton& skeleton, bool left)
{
    for (int finger = 0; finger < kHandFingerCount; ++finger)
    {
        const std::int32_t* bones = hand.m_HandBoneIndex + finger * 3;
        for (int phalanx = 0; phalanx < kHandPhalanxCount; ++phalanx)
        {
            const std::int32_t node = bones[phalanx];
            if (node < 0)
                continue;
            // The reference is the next bone of the finger where there is one. The last phalanx,
            // or a middle one without a last, uses the preceding bone with a negative factor. It
            // stays -1 when no such neighbour is mapped.
            std::int32_t reference = -1;
            float factor = 1;
            if (phalanx == 0)
                reference = bones[1];
            else if (phalanx == 1)
            {
                if (bones[2] >= 0)
                    reference = bones[2];
                else if (bones[0] >= 0)
                    reference = bones[0], factor = -0.75f;
            }
            else if (bones[1] >= 0)
                reference = bones[1], factor = -0.75f;
            InitNodeAxes(skeleton, globalPose, kHandAxes[finger * 3 + phalanx], node, reference, left, factor);
        }
    }
}

void HandPoseToSkeletonPose(const Hand& hand, const Skeleton& skeleton, const HandPose& handPose, SkeletonPose& pose)
{
    for (int finger = 0; finger < kHandFingerCount; ++finger)
        for (int phalanx = 0; phalanx < kHandPhalanxCount; ++phalanx)
        {
            const std::int32_t node = hand.m_HandBoneIndex[finger * 3 + phalanx];
            if (node < 0)
                continue;
            // Skips 1, the spread: finger 2, phalanx 1 reads bone 7 and muscle 10.
            static const int kStretch[3] = { 0, 2, 3 };
            const float spread = phalanx == 0 ? handPose.m_DoFArray[finger * 4 + 1] : 0.0f;
            const float stretch = handPose.m_DoFArray[finger * 4 + kStretch[phalanx]];
            MusclesToNodeRotation(skeleton, pose, float4(0, spread, stretch, 0), node);
        }
}
}
