/*
 * Builds an Avatar's data from a Transform hierarchy and a description of its human bones or root
 * motion bone. Both public builders go through Build, which creates the object and lets
 * BuildAvatar validate, collect the transforms and fill the constant. The collected entries fix
 * the numbering: parents, poses, identifiers and bone maps are all indexed by entry, and a parent
 * always stands before its children. The structures are made in an allocator local to BuildAvatar,
 * and SetAvatarConstant copies them into the avatar as the last step. Checks report by returning a
 * message, where an empty string means success, and the first problem found ends the build.
 */
#include "Runtime/Animation/AvatarBuilder.h"

#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Kinovar/BlobTransfer.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/Hand.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Kinovar/KinovarMemory.h"
#include "Runtime/Kinovar/Skeleton.h"

#include <cstdarg>
#include <cstdio>
#include <unordered_map>

namespace
{
const size_t kBuilderBlockSize = 30720;
const float kDegreesToRadians = 0.017453292f;
// These sizes also split the flat bone numbers used below: 0 to 23 are body bones, 24 to 38 left
// fingers and 39 to 53 right fingers.
const int kBuildBodyBones = 24;
const int kBuildHandBones = 15;

// The attribute makes the compiler check the arguments against the format string, so std::string
// arguments have to be passed as c_str().
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    char small[512];
    const int length = std::vsnprintf(small, sizeof(small), format, arguments);
    va_end(arguments);
    if (length < 0)
        return std::string();
    // The length leaves out the terminator, so a text of exactly 512 characters did not fit in the
    // buffer and takes the second pass.
    if (static_cast<size_t>(length) < sizeof(small))
        return std::string(small, static_cast<size_t>(length));
    // One character more than the text, because vsnprintf also writes a terminator; the resize
    // below takes it off again. The argument list has to be started anew, since the first pass
    // used it up.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    text.resize(static_cast<size_t>(length));
    return text;
}

// The 54 human bone names in bone order (body, left hand, right hand).
const std::vector<std::string>& HumanBoneNames()
{
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference. The position in the list is the flat bone number.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (int b = 0; b < kBuildBodyBones; ++b)
            list.push_back(HumanTrait::GetBodyBoneName(b));
        for (int k = 0; k < kBuildHandBones; ++k)
            list.push_back(HumanTrait::GetLeftHandBoneName(k));
        for (int k = 0; k < kBuildHandBones; ++k)
            list.push_back(HumanTrait::GetRightHandBoneName(k));
        return list;
    }();
    return names;
}

// Returns a pointer into description.human, valid only while that vector is unchanged. The first
// entry with the name wins, and null means the description does not list the bone.
const HumanBoneDescription* FindHumanBone(const HumanDescription& description, const std::string& humanName)
{
    for (const HumanBoneDescription& bone : description.human)
        if (bone.humanName == humanName)
            return &bone;
    return nullptr;
}

// Compares plain names, not paths, so among transforms that share a name it finds the one
// collected first.
int FindEntry(const std::vector<AvatarBuilder::HierarchyEntry>& entries, const std::string& name)
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The entry of human bone b's transform, or -1.
int BoneEntry(const HumanDescription& description, const std::vector<AvatarBuilder::HierarchyEntry>& entries, int bone)
{
    // The bone must be within 0 to 53, as it indexes the name list directly. The result is -1 both
    // for a bone the description lacks and for one whose transform was not collected.
    const HumanBoneDescription* human = FindHumanBone(description, HumanBoneNames()[size_t(bone)]);
    return human != nullptr ? FindEntry(entries, human->boneName) : -1;
}

// Climbs from node towards the top and counts node itself as a match. A null ancestor gives false,
// because the loop ends before null could be compared.
bool IsDescendantOrSelf(const Transform* node, const Transform* ancestor)
{
    for (const Transform* walk = node; walk != nullptr; walk = walk->GetParent())
        if (walk == ancestor)
            return true;
    return false;
}

// Climbs to the Transform that has no parent and leaves that one's name out: for Root/Hips/Spine
// the path of Spine is "Hips/Spine", and that of Root is empty.
std::string PathOf(Transform& transform)
{
    std::vector<const char*> names;
    for (Transform* walk = &transform; walk != nullptr && walk->GetParent() != nullptr; walk = walk->GetParent())
        names.push_back(walk->GetGameObject().GetName());
    std::string path;
    // The names were gathered from the leaf upwards, so they are joined from the back. The slash
    // follows each name but the one at index 0, the leaf.
    for (size_t i = names.size(); i-- > 0;)
    {
        path += names[i];
        if (i != 0)
            path += "/";
    }
    return path;
}

// The fourth component is padding: 0 for the translation and 1 for the scale. DescribedXform fills
// it the same way, so a pose can mix transforms from both sources.
kinovar::xform LocalXform(const Transform& transform)
{
    kinovar::xform x;
    const Vector3f& t = transform.GetLocalPosition();
    const Quaternionf& q = transform.GetLocalRotation();
    const Vector3f& s = transform.GetLocalScale();
    x.t = kinovar::float4(t.x, t.y, t.z, 0);
    x.q = kinovar::float4(q.x, q.y, q.z, q.w);
    x.s = kinovar::float4(s.x, s.y, s.z, 1);
    return x;
}

kinovar::xform DescribedXform(const SkeletonBoneDescription& bone)
{
    kinovar::xform x;
    x.t = kinovar::float4(bone.position.x, bone.position.y, bone.position.z, 0);
    x.q = kinovar::float4(bone.rotation.x, bone.rotation.y, bone.rotation.z, bone.rotation.w);
    x.s = kinovar::float4(bone.scale.x, bone.scale.y, bone.scale.z, 1);
    return x;
}

// Null stands for an empty array as well as for a failed allocation. The callers here can read it
// as out of memory because they never ask for zero elements.
template<class T>
T* Array(kinovar::memory::Allocator& allocator, size_t count)
{
    return count == 0 ? nullptr : allocator.ConstructArray<T>(count);
}
}

namespace AvatarBuilder
{
// The text is cut at the first embedded null character before hashing, so hash and stored name
// cover the same characters. When the hash is already in the table the first text stays, and the
// hash is returned all the same; siblings with equal names share one path and so one identifier.
std::uint32_t RegisterPathHash(std::map<std::uint32_t, std::string>& table, const std::string& path)
{
    const std::string text(path.c_str());
    const std::uint32_t hash = kinovar::CRC32(text);
    table.emplace(hash, text);
    return hash;
}

// Visits the hierarchy depth first, parents before children, and appends to out without clearing
// it. An empty names list means no filter. A transform that is not listed is left out, but its
// children are still visited.
void CollectHierarchy(Transform& root, std::vector<HierarchyEntry>& out, const std::vector<std::string>& names)
{
    // An explicit stack: a deep hierarchy cannot use up the call stack.
    std::vector<Transform*> pending { &root };
    while (!pending.empty())
    {
        Transform* next = pending.back();
        pending.pop_back();
        const std::string name = next->GetGameObject().GetName();
        bool wanted = names.empty();
        for (const std::string& listed : names)
            wanted = wanted || listed == name;
        if (wanted)
            out.push_back(HierarchyEntry { name, PathOf(*next), next });
        // Pushed last to first, so that the first child is popped first and its whole subtree is
        // listed before the second child.
        for (int i = next->GetChildrenCount() - 1; i >= 0; --i)
            if (Transform* child = next->GetChild(i))
                pending.push_back(child);
    }
}

// Looks at the description alone, before any transform is known: required bones must be listed,
// and neither a human bone nor a transform may be used twice.
std::string CheckHumanDescription(const HumanDescription& description)
{
    for (int b = 0; b < kBuildBodyBones; ++b)
        if (HumanTrait::RequiredBone(b) && FindHumanBone(description, HumanBoneNames()[size_t(b)]) == nullptr)
            return Format("Required human bone '%s' not found", HumanBoneNames()[size_t(b)].c_str());
    const std::vector<HumanBoneDescription>& bones = description.human;
    for (size_t i = 0; i < bones.size(); ++i)
    {
        if (bones[i].boneName.empty())
            continue;
        for (size_t j = i + 1; j < bones.size(); ++j)
            if (bones[j].humanName == bones[i].humanName)
                return Format("Found duplicate human bone '%s' with transform '%s' and '%s'", bones[i].humanName.c_str(),
                    bones[j].boneName.c_str(), bones[i].boneName.c_str());
    }
    for (size_t i = 0; i < bones.size(); ++i)
    {
        // Without this, two bones that both have no transform name would match each other and be
        // reported as sharing a transform.
        if (bones[i].boneName.empty())
            continue;
        for (size_t j = i + 1; j < bones.size(); ++j)
            if (bones[j].boneName == bones[i].boneName)
                return Format("Found duplicate transform '%s' for human bone '%s' and '%s'", bones[i].boneName.c_str(),
                    bones[j].humanName.c_str(), bones[i].humanName.c_str());
    }
    return std::string();
}

// Works on the collected entries, not the whole hierarchy. A transform that exists but was
// filtered out by the description's skeleton list therefore counts as not found.
std::string CheckHumanHierarchy(const HumanDescription& description, const std::vector<HierarchyEntry>& entries)
{
    const std::vector<std::string>& names = HumanBoneNames();
    for (int b = 0; b < kBuildBodyBones; ++b)
    {
        if (!HumanTrait::RequiredBone(b))
            continue;
        const HumanBoneDescription* bone = FindHumanBone(description, names[size_t(b)]);
        if (bone == nullptr)
            return Format("Required human bone '%s' not found", names[size_t(b)].c_str());
        if (FindEntry(entries, bone->boneName) < 0)
            return Format("Transform '%s' for human bone '%s' not found", bone->boneName.c_str(), names[size_t(b)].c_str());
    }
    const int hips = BoneEntry(description, entries, kinovar::kHips);
    if (hips >= 0)
    {
        // The parent of the Hips becomes node 0 of the human skeleton, so it must be among the
        // entries too.
        Transform* parent = entries[size_t(hips)].transform->GetParent();
        if (parent == nullptr)
            return Format("Hips bone '%s' must have a parent", entries[size_t(hips)].name.c_str());
        if (FindEntry(entries, parent->GetGameObject().GetName()) < 0)
            return Format("Hips bone parent '%s' must be included in the HumanDescription Skeleton", parent->GetGameObject().GetName());
    }
    for (int b = 0; b < kBuildBodyBones + 2 * kBuildHandBones; ++b)
    {
        const int entry = BoneEntry(description, entries, b);
        if (entry < 0)
            continue;
        // Climbs to the nearest required bone, because optional bones in between may be unmapped.
        // Fingers are optional, so they too are checked against a required body bone. The Hips
        // have no parent bone and end at -1, which skips the test.
        int a = HumanTrait::GetParentBone(b);
        while (a >= 0 && !HumanTrait::RequiredBone(a))
            a = HumanTrait::GetParentBone(a);
        if (a < 0)
            continue;
        const int ancestor = BoneEntry(description, entries, a);
        if (ancestor < 0)
            continue;
        if (!IsDescendantOrSelf(entries[size_t(entry)].transform, entries[size_t(ancestor)].transform))
            return Format("Transform '%s' is not an ancestor of '%s'", entries[size_t(ancestor)].name.c_str(), entries[size_t(entry)].name.c_str());
    }
    return std::string();
}

// Runs the checks that need no entries first, then collects. The entries are fit for use only when
// the returned message is empty; some failures come after they were filled.
std::string ValidateAndCollect(GameObject& gameObject, const HumanDescription& description, int kind, bool restrict,
    std::vector<HierarchyEntry>& entries)
{
    if (kind == kHuman)
    {
        const std::string message = CheckHumanDescription(description);
        if (!message.empty())
            return message;
    }
    Transform* root = gameObject.GetTransformComponent();
    if (root == nullptr)
        return "The game object has no Transform";
    // Collected without a filter, so that the Hips and the root motion bone are looked up in the
    // complete hierarchy, whatever restrict says.
    std::vector<HierarchyEntry> all;
    CollectHierarchy(*root, all, {});
    if (kind == kHuman)
    {
        const HumanBoneDescription* hips = FindHumanBone(description, HumanBoneNames()[kinovar::kHips]);
        const std::string hipsName = hips != nullptr ? hips->boneName : std::string();
        if (FindEntry(all, hipsName) < 0)
            return Format("Transform '%s' for human bone '%s' not found", hipsName.c_str(), "Hips");
    }
    if (kind == kGeneric && !description.rootMotionBoneName.empty() && FindEntry(all, description.rootMotionBoneName) < 0)
        return Format("Cannot find root motion transform '%s'", description.rootMotionBoneName.c_str());
    // With restrict set but an empty skeleton list, names stays empty, and CollectHierarchy then
    // takes every transform.
    std::vector<std::string> names;
    if (restrict)
        for (const SkeletonBoneDescription& bone : description.skeleton)
            names.push_back(bone.name);
    entries.clear();
    CollectHierarchy(*root, entries, names);
    // Skeleton walks index nodes with 16-bit numbers.
    if (entries.size() > kinovar::kMaxSkeletonNodes)
        return Format("The hierarchy has %zu transforms; an avatar holds at most %d", entries.size(), int(kinovar::kMaxSkeletonNodes));
    if (kind == kHuman)
        return CheckHumanHierarchy(description, entries);
    return std::string();
}

// Changes the avatar only in its last step, so a return with a message leaves it as it was passed
// in. Human and generic avatars share the skeleton and poses and part ways at the kind test.
std::string BuildAvatar(Avatar& avatar, GameObject& gameObject, const HumanDescription& description, int kind, int flags)
{
    std::vector<HierarchyEntry> entries;
    std::string message = ValidateAndCollect(gameObject, description, kind, (flags & kOnlyDescribedTransforms) != 0, entries);
    // The code below reads entry 0 without a test, so at least one entry is needed. A skeleton
    // list that names no transform of the hierarchy ends here.
    if (message.empty() && entries.empty())
        message = "No transform to build from";
    if (!message.empty())
        return Format("AvatarBuilder '%s': %s", gameObject.GetName(), message.c_str());

    // Local to this call, so the early returns need no clean-up of their own. It also meets the
    // condition of SetAvatarConstant that the source must not live in the avatar's allocator.
    kinovar::memory::ChainedAllocator allocator(kBuilderBlockSize);
    std::map<std::uint32_t, std::string> names;
    const std::uint32_t count = static_cast<std::uint32_t>(entries.size());

    // The avatar skeleton: a node per entry, parents by Transform.
    kinovar::Skeleton* skeleton = kinovar::CreateSkeleton(count, 0, allocator);
    std::uint32_t* ids = Array<std::uint32_t>(allocator, count);
    if (skeleton == nullptr || ids == nullptr)
        return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
    std::vector<std::int32_t> parents(count, -1);
    // Keyed by Transform pointer, since names may repeat within a hierarchy.
    std::unordered_map<const Transform*, std::int32_t> entryOf;
    for (std::uint32_t i = 0; i < count; ++i)
        entryOf.emplace(entries[i].transform, static_cast<std::int32_t>(i));
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // Only the direct parent counts. If A and C are collected from A/B/C but B is not, C gets
        // -1 and becomes a root, even though A is an entry.
        const auto parent = entryOf.find(entries[i].transform->GetParent());
        parents[i] = parent != entryOf.end() ? parent->second : -1;
        skeleton->m_Node[i].m_ParentId = parents[i];
        skeleton->m_Node[i].m_AxesId = -1;
        skeleton->m_ID[i] = RegisterPathHash(names, entries[i].path);
        ids[i] = skeleton->m_ID[i];
    }

    // Three poses over the same nodes: pose is the local reference pose, global is the same pose
    // after LocalToGlobalPose, and defaults holds the local values the transforms have now.
    kinovar::SkeletonPose* pose = kinovar::CreateSkeletonPose(*skeleton, allocator);
    kinovar::SkeletonPose* global = kinovar::CreateSkeletonPose(*skeleton, allocator);
    kinovar::SkeletonPose* defaults = kinovar::CreateSkeletonPose(*skeleton, allocator);
    if (pose == nullptr || global == nullptr || defaults == nullptr)
        return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // Without this flag, a node the description does not name keeps the transform
        // CreateSkeletonPose gave it.
        if ((flags & kPoseFromTransforms) != 0)
            pose->m_X[i] = LocalXform(*entries[i].transform);
        defaults->m_X[i] = LocalXform(*entries[i].transform);
    }
    // The reference pose the description gives.
    if (!description.skeleton.empty())
    {
        // Entry 0 pairs only with the first described bone, and the others only with later ones,
        // so a child that shares the root's name cannot change the root's pose.
        if (description.skeleton[0].name == entries[0].name)
            pose->m_X[0] = DescribedXform(description.skeleton[0]);
        // A described bone sets the first entry with its name and no further ones. If the
        // description repeats a name, the last description stays.
        for (size_t k = 1; k < description.skeleton.size(); ++k)
            for (std::uint32_t i = 1; i < count; ++i)
                if (entries[i].name == description.skeleton[k].name)
                {
                    pose->m_X[i] = DescribedXform(description.skeleton[k]);
                    break;
                }
    }
    // Has to follow the described transforms, because the human set-up and the root motion bone
    // below read the global result.
    kinovar::LocalToGlobalPose(*skeleton, *pose, *global);

    kinovar::AvatarConstant* constant = allocator.Construct<kinovar::AvatarConstant>();
    if (constant == nullptr)
        return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
    kinovar::SetOffsetPtr(constant->m_AvatarSkeleton, skeleton);
    kinovar::SetOffsetPtr(constant->m_AvatarSkeletonPose, pose);
    kinovar::SetOffsetPtr(constant->m_DefaultPose, defaults);
    constant->m_SkeletonNameIDCount = count;
    kinovar::SetOffsetPtr(constant->m_SkeletonNameIDArray, ids);
    // -1 means no root motion, which is what Avatar::HasRootMotion tests. Human avatars keep this
    // value.
    constant->m_RootMotionBoneIndex = -1;

    if (kind == kHuman)
    {
        // Bone maps over the entries: body bone, left and right finger.
        const std::vector<std::string>& boneNames = HumanBoneNames();
        // Each holds, per entry, the bone number within its own part, or -1. Flat bone 40, for
        // instance, is stored as 40 - 24 - 15 = 1 in right.
        std::vector<int> body(count, -1), left(count, -1), right(count, -1);
        for (int b = 0; b < kBuildBodyBones + 2 * kBuildHandBones; ++b)
        {
            const HumanBoneDescription* bone = FindHumanBone(description, boneNames[size_t(b)]);
            if (bone == nullptr)
                continue;
            for (std::uint32_t i = 0; i < count; ++i)
                if (entries[i].name == bone->boneName)
                {
                    if (b < kBuildBodyBones)
                        body[i] = b;
                    else if (b < kBuildBodyBones + kBuildHandBones)
                        left[i] = b - kBuildBodyBones;
                    else
                        right[i] = b - kBuildBodyBones - kBuildHandBones;
                }
        }
        int hips = -1;
        // Counts mapped entries. Each gets one set of axes, so this is also the axes count of the
        // human skeleton.
        std::uint32_t mapped = 0;
        bool anyLeft = false, anyRight = false;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            if (body[i] == 0)
                hips = static_cast<int>(i);
            mapped += body[i] >= 0 || left[i] >= 0 || right[i] >= 0 ? 1 : 0;
            anyLeft = anyLeft || left[i] >= 0;
            anyRight = anyRight || right[i] >= 0;
        }
        if (hips < 0 || parents[size_t(hips)] < 0)
            return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "Hips bone must have a parent");
        // Every mapped entry and its ancestors up to the Hips.
        std::vector<bool> keep(count, false);
        // Unmapped transforms between two mapped ones are kept as well, so that no chain breaks.
        // The climb stops at the Hips, whose parent is added separately as node 0. A mapped entry
        // outside the Hips' subtree climbs to a node without a parent, and the next loop rejects
        // that.
        for (std::uint32_t i = 0; i < count; ++i)
        {
            if (body[i] < 0 && left[i] < 0 && right[i] < 0)
                continue;
            for (int walk = static_cast<int>(i); walk >= 0; walk = parents[size_t(walk)])
            {
                keep[size_t(walk)] = true;
                if (walk == hips)
                    break;
            }
        }
        // A kept node whose parent was left out of the description's
        // skeleton would hang loose in the human skeleton.
        for (std::uint32_t i = 0; i < count; ++i)
            if (keep[i] && static_cast<int>(i) != hips && (parents[i] < 0 || !keep[size_t(parents[i])]))
                return Format("AvatarBuilder '%s': Parent of transform '%s' must be included in the HumanDescription Skeleton",
                    gameObject.GetName(), entries[i].name.c_str());
        std::uint32_t kept = 0;
        for (bool k : keep)
            kept += k ? 1 : 0;

        // One node more than was kept, for the parent of the Hips.
        kinovar::Skeleton* humanSkeleton = kinovar::CreateSkeleton(1 + kept, mapped, allocator);
        if (humanSkeleton == nullptr)
            return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
        // Entry index to human skeleton node, or -1 for an entry that is not part of it.
        std::vector<int> humanNode(count, -1);
        humanSkeleton->m_ID[0] = skeleton->m_ID[parents[size_t(hips)]];
        humanSkeleton->m_Node[0].m_ParentId = -1;
        humanSkeleton->m_Node[0].m_AxesId = -1;
        humanNode[size_t(parents[size_t(hips)])] = 0;
        std::uint32_t next = 1, axes = 0;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            if (!keep[i])
                continue;
            humanNode[i] = static_cast<int>(next);
            humanSkeleton->m_ID[next] = skeleton->m_ID[i];
            // The parent's number is already known here, since parents come before children in the
            // entries and the Hips' parent was set to 0 above. With entries 0 parent, 1 Hips, 2
            // unmapped and 3 mapped, the nodes are 0 to 3 and their axes -1, 0, -1 and 1.
            humanSkeleton->m_Node[next].m_ParentId = humanNode[size_t(parents[i])];
            const bool isMapped = body[i] >= 0 || left[i] >= 0 || right[i] >= 0;
            humanSkeleton->m_Node[next].m_AxesId = isMapped ? static_cast<std::int32_t>(axes++) : -1;
            ++next;
        }
        humanSkeleton->m_AxesCount = mapped;

        kinovar::SkeletonPose* humanPose = kinovar::CreateSkeletonPose(*humanSkeleton, allocator);
        kinovar::SkeletonPose* humanGlobal = kinovar::CreateSkeletonPose(*humanSkeleton, allocator);
        // Null also when humanPose could not be made, so the one test below covers both.
        kinovar::Human* human = humanPose != nullptr ? kinovar::CreateHuman(humanSkeleton, humanPose, 0, 0, allocator) : nullptr;
        if (human == nullptr || humanGlobal == nullptr)
            return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
        kinovar::Hand* leftHand = anyLeft ? kinovar::CreateHand(allocator) : nullptr;
        kinovar::Hand* rightHand = anyRight ? kinovar::CreateHand(allocator) : nullptr;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            // The bone tables hold nodes of the human skeleton, not entry indices; the index maps
            // further down link the two.
            if (body[i] >= 0)
                human->m_HumanBoneIndex[body[i]] = humanNode[i];
            if (left[i] >= 0 && leftHand != nullptr)
                leftHand->m_HandBoneIndex[left[i]] = humanNode[i];
            if (right[i] >= 0 && rightHand != nullptr)
                rightHand->m_HandBoneIndex[right[i]] = humanNode[i];
        }
        kinovar::SetOffsetPtr(human->m_LeftHand, leftHand);
        kinovar::SetOffsetPtr(human->m_RightHand, rightHand);
        human->m_HasLeftHand = leftHand != nullptr;
        human->m_HasRightHand = rightHand != nullptr;
        human->m_ArmTwist = description.armTwist;
        human->m_ForeArmTwist = description.foreArmTwist;
        human->m_UpperLegTwist = description.upperLegTwist;
        human->m_LegTwist = description.legTwist;
        human->m_ArmStretch = description.armStretch;
        human->m_LegStretch = description.legStretch;
        human->m_FeetSpacing = description.feetSpacing;

        // Nodes are matched by identifier, which is why the human skeleton took over the
        // identifiers of the avatar skeleton.
        kinovar::SkeletonPoseCopyById(*skeleton, *global, *humanSkeleton, *humanGlobal);
        // Must come after the copy, which would otherwise put the pose of the Hips' parent back
        // into node 0, and before the set-up calls that read this pose.
        humanGlobal->m_X[0] = kinovar::xform();
        kinovar::SetupHuman(*human, *humanGlobal);
        kinovar::SetupHumanColliders(*human, *humanGlobal);
        if (leftHand != nullptr)
            kinovar::HandSetupAxes(*leftHand, *humanGlobal, *humanSkeleton, true);
        if (rightHand != nullptr)
            kinovar::HandSetupAxes(*rightHand, *humanGlobal, *humanSkeleton, false);

        // Limits the description changed, degrees to radians.
        for (int b = 0; b < kBuildBodyBones + 2 * kBuildHandBones; ++b)
        {
            // The limits are written after the axis set-up, so a described limit has the last
            // word. A bone whose limit is not marked as modified keeps what the set-up gave it.
            const HumanBoneDescription* bone = FindHumanBone(description, boneNames[size_t(b)]);
            if (bone == nullptr || !bone->limit.modified)
                continue;
            // Stays -1 for a finger whose hand was not made: a left finger then fails the second
            // test and, being below 39, the third as well, and the bone is skipped.
            std::int32_t node = -1;
            if (b < kBuildBodyBones)
                node = human->m_HumanBoneIndex[b];
            else if (b < kBuildBodyBones + kBuildHandBones && leftHand != nullptr)
                node = leftHand->m_HandBoneIndex[b - kBuildBodyBones];
            else if (b >= kBuildBodyBones + kBuildHandBones && rightHand != nullptr)
                node = rightHand->m_HandBoneIndex[b - kBuildBodyBones - kBuildHandBones];
            if (node < 0 || humanSkeleton->m_Node[node].m_AxesId < 0)
                continue;
            kinovar::Axes& axis = humanSkeleton->m_AxesArray[humanSkeleton->m_Node[node].m_AxesId];
            const HumanLimitDescription& limit = bone->limit;
            // A maximum of 90 degrees, for example, is stored as about 1.5708.
            axis.m_Limit.m_Min = kinovar::float4(limit.min.x * kDegreesToRadians, limit.min.y * kDegreesToRadians, limit.min.z * kDegreesToRadians, 0);
            axis.m_Limit.m_Max = kinovar::float4(limit.max.x * kDegreesToRadians, limit.max.y * kDegreesToRadians, limit.max.z * kDegreesToRadians, 0);
        }

        // Human node i is avatar node map[i], and back.
        std::int32_t* map = Array<std::int32_t>(allocator, 1 + kept);
        std::int32_t* reverse = Array<std::int32_t>(allocator, count);
        if (map == nullptr || reverse == nullptr)
            return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
        // The order matters, because the reverse map is derived from the finished forward map.
        kinovar::SkeletonBuildIndexMap(map, *humanSkeleton, *skeleton);
        kinovar::SkeletonBuildReverseIndexMap(reverse, map, *humanSkeleton, *skeleton);
        kinovar::SetOffsetPtr(constant->m_Human, human);
        constant->m_HumanSkeletonIndexCount = 1 + kept;
        kinovar::SetOffsetPtr(constant->m_HumanSkeletonIndexArray, map);
        constant->m_HumanSkeletonReverseIndexCount = count;
        kinovar::SetOffsetPtr(constant->m_HumanSkeletonReverseIndexArray, reverse);
    }
    else
    {
        // The root motion bone and the chain from the first entry to it.
        int root = -1;
        for (std::uint32_t i = 0; i < count && root < 0; ++i)
            if (entries[i].name == description.rootMotionBoneName)
                root = static_cast<int>(i);
        if (root >= 0)
        {
            // Inserting at the front puts the topmost node first and the root motion bone last.
            // With parents -1, 0, 1, 1 and root 3, the chain is 0, 1, 3.
            std::vector<int> chain;
            for (int walk = root; walk >= 0; walk = parents[size_t(walk)])
                chain.insert(chain.begin(), walk);
            kinovar::Skeleton* motion = kinovar::CreateSkeleton(static_cast<std::uint32_t>(chain.size()), 0, allocator);
            kinovar::SkeletonPose* motionPose = motion != nullptr ? kinovar::CreateSkeletonPose(*motion, allocator) : nullptr;
            std::int32_t* motionIndices = Array<std::int32_t>(allocator, chain.size());
            if (motionPose == nullptr || motionIndices == nullptr)
                return Format("AvatarBuilder '%s': %s", gameObject.GetName(), "out of memory");
            for (size_t k = 0; k < chain.size(); ++k)
            {
                // The chain has no branches, so each node's parent is simply the one before it,
                // and the first gets -1. The index array leads from a chain position back to the
                // avatar node.
                motion->m_Node[k].m_ParentId = static_cast<std::int32_t>(k) - 1;
                motion->m_Node[k].m_AxesId = -1;
                motion->m_ID[k] = skeleton->m_ID[chain[k]];
                motionPose->m_X[k] = pose->m_X[chain[k]];
                motionIndices[k] = chain[k];
            }
            // An index into the avatar skeleton, not into the chain. The transform stored with it
            // is the global one, while the chain's own pose holds local transforms.
            constant->m_RootMotionBoneIndex = root;
            constant->m_RootMotionBoneX = global->m_X[root];
            kinovar::SetOffsetPtr(constant->m_RootMotionSkeleton, motion);
            kinovar::SetOffsetPtr(constant->m_RootMotionSkeletonPose, motionPose);
            constant->m_RootMotionSkeletonIndexCount = static_cast<std::uint32_t>(chain.size());
            kinovar::SetOffsetPtr(constant->m_RootMotionSkeletonIndexArray, motionIndices);
        }
    }

    // Has to happen before returning, while the local allocator still holds everything the
    // constant refers to.
    avatar.SetAvatarConstant(*constant, names);
    return std::string();
}

namespace
{
// Null only when no object could be produced. A failed build is logged and the avatar is still
// returned, without a constant installed, so callers should ask IsValid() and not just test for
// null.
Avatar* Build(GameObject& gameObject, const HumanDescription& description, int kind, int flags)
{
    Avatar* avatar = static_cast<Avatar*>(ProduceObject(ClassID::Avatar, 0, kMemAnimation, kCreateObjectDefault));
    if (avatar == nullptr)
        return nullptr;
    avatar->Reset();
    const std::string message = BuildAvatar(*avatar, gameObject, description, kind, flags);
    if (!message.empty())
        ErrorString(message.c_str());
    // Runs after a failed build too, so the object is awakened on both paths.
    avatar->AwakeFromLoad(kAwakeCreatedFromCode);
    return avatar;
}
}

// Works on a copy, because the caller's description is const and the root motion name is cleared
// for a human. The flag limits the nodes to the transforms in the description's skeleton list.
Avatar* BuildHumanAvatar(GameObject& gameObject, const HumanDescription& description)
{
    HumanDescription human = description;
    human.rootMotionBoneName.clear();
    return Build(gameObject, human, kHuman, kOnlyDescribedTransforms);
}

// Only the root motion name is filled in, and with no flags every transform below the game object,
// itself included, becomes a node.
Avatar* BuildGenericAvatar(GameObject& gameObject, const std::string& rootMotionBoneName)
{
    HumanDescription generic;
    generic.rootMotionBoneName = rootMotionBoneName;
    return Build(gameObject, generic, kGeneric, 0);
}
}
