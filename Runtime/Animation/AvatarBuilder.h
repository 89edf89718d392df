// Building an avatar from a live hierarchy: the transforms under a game
// object become the avatar skeleton (one path hash per node), its poses and
// its name table; a human description maps the 54 human bones onto them
// (human skeleton, hands, limits), a generic build names the root motion
// bone.
#pragma once

#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Avatar;
class GameObject;
class Transform;

struct HumanLimitDescription
{
    Vector3f min { 0, 0, 0 };  // degrees
    Vector3f max { 0, 0, 0 };
    Vector3f center { 0, 0, 0 };
    float axisLength = 0;
    bool modified = false;
};

struct HumanBoneDescription
{
    std::string boneName;   // the transform's name
    std::string humanName;  // one of the 54 human bone names
    HumanLimitDescription limit;
};

struct SkeletonBoneDescription
{
    std::string name;
    Vector3f position { 0, 0, 0 };
    Quaternionf rotation { 0, 0, 0, 1 };
    Vector3f scale { 1, 1, 1 };
    bool modified = false;
};

struct HumanDescription
{
    std::vector<HumanBoneDescription> human;
    std::vector<SkeletonBoneDescription> skeleton;
    float armTwist = 0, foreArmTwist = 0, upperLegTwist = 0, legTwist = 0;
    float armStretch = 0, legStretch = 0, feetSpacing = 0;
    std::string rootMotionBoneName;
};

namespace AvatarBuilder
{
enum Kind
{
    kGeneric = 2,
    kHuman = 3,
};
enum Flags
{
    // The skeleton pose starts from the transforms' local values.
    kPoseFromTransforms = 1 << 0,
    // Only the transforms the description's skeleton names are collected.
    kOnlyDescribedTransforms = 1 << 8,
};

struct HierarchyEntry
{
    std::string name;
    std::string path;
    Transform* transform = nullptr;
};

// The hash of a path (CRC-32, "" gives 0), recorded in the table unless the
// table holds the hash already (the first path stays).
std::uint32_t RegisterPathHash(std::map<std::uint32_t, std::string>& table, const std::string& path);

// Depth first, a transform before its children's subtrees. With names,
// only transforms of those names get an entry; every child is still walked.
// Paths run from the top-most ancestor's child ("" for the top-most).
void CollectHierarchy(Transform& root, std::vector<HierarchyEntry>& out, const std::vector<std::string>& names);

std::string CheckHumanDescription(const HumanDescription& description);
std::string CheckHumanHierarchy(const HumanDescription& description, const std::vector<HierarchyEntry>& entries);
std::string ValidateAndCollect(GameObject& gameObject, const HumanDescription& description, int kind, bool restrict,
    std::vector<HierarchyEntry>& entries);

// Empty on success, else "AvatarBuilder '<object>': <reason>"; a failed
// build leaves the avatar without a constant.
std::string BuildAvatar(Avatar& avatar, GameObject& gameObject, const HumanDescription& description, int kind, int flags);

// A new avatar built as human (kind 3, only the described transforms) or
// generic (kind 2); a failure is logged as an error, and the avatar comes
// back without a constant.
Avatar* BuildHumanAvatar(GameObject& gameObject, const HumanDescription& description);
Avatar* BuildGenericAvatar(GameObject& gameObject, const std::string& rootMotionBoneName);
}
