/*
 * Validates controller and avatar data, builds and frees the buffers that evaluation works in, and
 * blends the layers of a frame. Validation comes first, because the create and evaluate functions
 * follow indices and pointers it has checked. Within a frame EvaluateStateMachines fills the
 * machine outputs, and the value, generic motion and humanoid passes then turn the leaves named
 * there into clip samples and blend them by layer. ControllerMemory keeps what outlives a frame:
 * parameters, layer weights and transition snapshots. ControllerWorkspace is scratch whose leaf
 * weights and clip outputs the passes share, so they cannot run at once on one workspace.
 */
#include "Runtime/Kinovar/Controller.h"

#include "Runtime/Kinovar/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kinovar
{
namespace controller_detail
{
// Returns false so that a check can name the offending field and leave in one statement. A null
// fault drops the name.
bool Fail(const char** fault, const char* what)
{
    if (fault != nullptr)
        *fault = what;
    return false;
}

// A kind without an array here counts as 0, so the range check in ValidateControllerConstant turns
// down every index of that kind.
std::uint32_t KindCount(const ValueArray& values, ValueKind kind)
{
    switch (kind)
    {
        case kBoolKind: return values.m_BoolCount;
        case kIntKind: return values.m_IntCount;
        case kFloatKind: return values.m_FloatCount;
        case kPositionKind: return values.m_PositionCount;
        case kQuaternionKind: return values.m_QuaternionCount;
        case kScaleKind: return values.m_ScaleCount;
        default: return 0;
    }
}

// An entry of -1 means no counterpart and passes; anything lower fails. With a limit of 0 only -1
// is accepted, and with a count of 0 the pointer is not read, so it may be null.
bool IndexArrayInside(const std::int32_t* indices, std::uint32_t count, std::uint32_t limit)
{
    for (std::uint32_t i = 0; i < count; ++i)
        if (indices[i] < -1 || (indices[i] >= 0 && static_cast<std::uint32_t>(indices[i]) >= limit))
            return false;
    return true;
}

// Having no skeleton is acceptable. The node limit is tested before ValidateSkeleton, so an
// oversized skeleton is turned down without being walked.
bool SkeletonInside(const Skeleton* skeleton)
{
    return skeleton == nullptr || (skeleton->m_Count <= kMaxSkeletonNodes && ValidateSkeleton(*skeleton));
}

// A pose that has transforms must have exactly one per skeleton node. Without a skeleton the
// expected count is 0, so only an empty or absent pose fits.
bool PoseFits(const SkeletonPose* pose, const Skeleton* skeleton)
{
    if (pose == nullptr)
        return true;
    // A reader always creates the pointee: an empty pose stands for none.
    const std::uint32_t count = skeleton == nullptr ? 0 : skeleton->m_Count;
    return pose->m_Count == 0 || (pose->m_Count == count && !pose->m_X.IsNull());
}
}
using namespace controller_detail;

// Takes the controller by non-const reference because it also rewrites the default bools to 0 or
// 1. State machines are checked ahead of layers, since a layer's motion set index is measured
// against its machine. On failure fault gets the name of the field at fault.
bool ValidateControllerConstant(ControllerConstant& controller, std::uint32_t clipCount, const char** fault)
{
    if (controller.m_LayerCount > 0 && controller.m_LayerArray.IsNull())
        return Fail(fault, "m_LayerArray");
    if (controller.m_StateMachineCount > 0 && controller.m_StateMachineArray.IsNull())
        return Fail(fault, "m_StateMachineArray");
    const ValueArrayConstant* values = controller.m_Values.Get();
    if (values != nullptr && (!ValidateValueArrayConstant(*values) || (values->m_Count > 0 && values->m_ValueArray.IsNull())))
        return Fail(fault, "m_Values");
    ValueArray* defaults = controller.m_DefaultValues.Get();
    // A single parameter is enough to make default values mandatory, and each parameter's index
    // must lie in the array of its own kind. With two default floats, a float parameter may use
    // index 0 or 1, while 2 fails.
    if (values != nullptr && values->m_Count > 0)
    {
        if (defaults == nullptr)
            return Fail(fault, "m_DefaultValues");
        for (std::uint32_t i = 0; i < values->m_Count; ++i)
        {
            const ValueConstant& value = values->m_ValueArray[i];
            const ValueKind kind = ValueKindOf(value.m_Type);
            if (kind != kNoKind && value.m_Index >= KindCount(*defaults, kind))
                return Fail(fault, "m_DefaultValues");
        }
    }
    if (defaults != nullptr)
    {
        // Each nonempty kind needs its array. This has to come before the loop below, which writes
        // through the bool array.
        if ((defaults->m_BoolCount > 0 && defaults->m_BoolValues.IsNull()) || (defaults->m_IntCount > 0 && defaults->m_IntValues.IsNull())
            || (defaults->m_FloatCount > 0 && defaults->m_FloatValues.IsNull())
            || (defaults->m_PositionCount > 0 && defaults->m_PositionValues.IsNull())
            || (defaults->m_QuaternionCount > 0 && defaults->m_QuaternionValues.IsNull())
            || (defaults->m_ScaleCount > 0 && defaults->m_ScaleValues.IsNull()))
            return Fail(fault, "m_DefaultValues");
        // Bools are read as raw bytes.
        for (std::uint32_t i = 0; i < defaults->m_BoolCount; ++i)
            defaults->m_BoolValues[i] = defaults->m_BoolValues[i] != 0 ? 1 : 0;
    }
    for (std::uint32_t m = 0; m < controller.m_StateMachineCount; ++m)
    {
        StateMachineConstant* machine = controller.m_StateMachineArray[m].Get();
        // The loops below follow the state and leaf info arrays without null tests of their own,
        // so the machine has to pass its own validation first.
        if (machine == nullptr || !ValidateStateMachine(*machine))
            return Fail(fault, "m_StateMachineArray");
        // Every leaf slot names an entry of the clip list.
        for (std::uint32_t s = 0; s < machine->m_StateConstantCount; ++s)
        {
            const StateConstant& state = *machine->m_StateConstantArray[s];
            for (std::uint32_t i = 0; i < state.m_BlendTreeConstantIndexCount; ++i)
            {
                const LeafInfoConstant& info = state.m_LeafInfoArray[i];
                // The sum is taken in 64 bits so that a large offset cannot wrap round to a small
                // one. With 5 clips, offset 3 and 2 IDs give 5 and pass; 3 IDs give 6 and fail.
                if (std::uint64_t(info.m_IndexOffset) + info.m_IDCount > clipCount)
                    return Fail(fault, "m_LeafInfoArray");
            }
        }
    }
    for (std::uint32_t l = 0; l < controller.m_LayerCount; ++l)
    {
        const LayerConstant* layer = controller.m_LayerArray[l].Get();
        if (layer == nullptr)
            return Fail(fault, "m_LayerArray");
        // A layer may have no state machine at all. The evaluators skip such a layer, so its
        // motion set index is not looked at.
        if (layer->m_StateMachineIndex != kNoStateMachine)
        {
            if (layer->m_StateMachineIndex >= controller.m_StateMachineCount)
                return Fail(fault, "m_StateMachineIndex");
            // The machine pointer was found non-null in the loop above. The comparison also means
            // that a machine without motion sets cannot serve a layer.
            if (layer->m_StateMachineMotionSetIndex >= controller.m_StateMachineArray[layer->m_StateMachineIndex]->m_MotionSetCount)
                return Fail(fault, "m_StateMachineMotionSetIndex");
        }
        const SkeletonMask* mask = layer->m_SkeletonMask.Get();
        if (mask != nullptr && mask->m_Count > 0 && mask->m_Data.IsNull())
            return Fail(fault, "m_SkeletonMask");
    }
    return true;
}

// Most sizes and indices here are measured against the node count of the avatar skeleton, which is
// 0 when there is none. In that case the index arrays that point into it may hold only -1.
bool ValidateAvatarConstant(const AvatarConstant& avatar, const char** fault)
{
    const Skeleton* skeleton = avatar.m_AvatarSkeleton.Get();
    if (!SkeletonInside(skeleton))
        return Fail(fault, "m_AvatarSkeleton");
    const std::uint32_t count = skeleton == nullptr ? 0 : skeleton->m_Count;
    if (!PoseFits(avatar.m_AvatarSkeletonPose.Get(), skeleton))
        return Fail(fault, "m_AvatarSkeletonPose");
    if (!PoseFits(avatar.m_DefaultPose.Get(), skeleton))
        return Fail(fault, "m_DefaultPose");
    // There must be exactly one name ID per skeleton node, neither fewer nor more.
    if (avatar.m_SkeletonNameIDCount != count || (count > 0 && avatar.m_SkeletonNameIDArray.IsNull()))
        return Fail(fault, "m_SkeletonNameIDArray");
    // A value of -1 means no root motion bone. The sign is tested before the cast, because -1 as
    // an unsigned number would be 4294967295 and fail the range check.
    if (avatar.m_RootMotionBoneIndex < -1 || (avatar.m_RootMotionBoneIndex >= 0 && static_cast<std::uint32_t>(avatar.m_RootMotionBoneIndex) >= count))
        return Fail(fault, "m_RootMotionBoneIndex");
    const Human* human = avatar.m_Human.Get();
    std::uint32_t humanCount = 0;
    // A human whose skeleton is missing or empty counts as no human: it is not validated and
    // humanCount stays 0, so the reverse index array below may then hold only -1.
    if (human != nullptr && !human->m_Skeleton.IsNull() && human->m_Skeleton->m_Count > 0)
    {
        if (!SkeletonInside(human->m_Skeleton.Get()) || !ValidateHuman(*human))
            return Fail(fault, "m_Human");
        humanCount = human->m_Skeleton->m_Count;
    }
    // The two index arrays run in opposite directions. Entries of this one are avatar skeleton
    // nodes and are limited by count; entries of the reverse one are human skeleton nodes and are
    // limited by humanCount.
    if ((avatar.m_HumanSkeletonIndexCount > 0 && avatar.m_HumanSkeletonIndexArray.IsNull())
        || !IndexArrayInside(avatar.m_HumanSkeletonIndexArray.Get(), avatar.m_HumanSkeletonIndexCount, count))
        return Fail(fault, "m_HumanSkeletonIndexArray");
    if ((avatar.m_HumanSkeletonReverseIndexCount > 0 && avatar.m_HumanSkeletonReverseIndexArray.IsNull())
        || !IndexArrayInside(avatar.m_HumanSkeletonReverseIndexArray.Get(), avatar.m_HumanSkeletonReverseIndexCount, humanCount))
        return Fail(fault, "m_HumanSkeletonReverseIndexArray");
    const Skeleton* rootSkeleton = avatar.m_RootMotionSkeleton.Get();
    if (!SkeletonInside(rootSkeleton))
        return Fail(fault, "m_RootMotionSkeleton");
    if (!PoseFits(avatar.m_RootMotionSkeletonPose.Get(), rootSkeleton))
        return Fail(fault, "m_RootMotionSkeletonPose");
    // The entries are limited by the avatar skeleton's node count, not by that of the root motion
    // skeleton.
    if ((avatar.m_RootMotionSkeletonIndexCount > 0 && avatar.m_RootMotionSkeletonIndexArray.IsNull())
        || !IndexArrayInside(avatar.m_RootMotionSkeletonIndexArray.Get(), avatar.m_RootMotionSkeletonIndexCount, count))
        return Fail(fault, "m_RootMotionSkeletonIndexArray");
    return true;
}

// Finds the largest leaf count of a single blend tree in the machine: trees with 3 and 5 leaves
// give 5, not 8. The result is at least 1, so buffers sized from it are not empty even for a
// machine without states.
std::uint32_t GetMaxStateLeafCount(const StateMachineConstant& machine)
{
    std::uint32_t most = 1;
    for (std::uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
    {
        const StateConstant& state = *machine.m_StateConstantArray[s];
        for (std::uint32_t t = 0; t < state.m_BlendTreeConstantCount; ++t)
        {
            const std::uint32_t leaves = GetBlendTreeLeafCount(*state.m_BlendTreeConstantArray[t]);
            most = leaves > most ? leaves : most;
        }
    }
    return most;
}

// ---------------------------------------------------------------------------
// Animation set.

AnimationSet* CreateAnimationSet(const ControllerConstant& controller, std::uint32_t clipCount, memory::Allocator& allocator)
{
    AnimationSet* set = allocator.Construct<AnimationSet>();
    if (set == nullptr)
        return nullptr;
    // The counts are stored before their arrays exist because DestroyAnimationSet loops over them
    // after a failed creation. It tests each array for null, so a count without an array does no
    // harm there.
    set->m_LayerCount = controller.m_LayerCount;
    set->m_ClipCount = clipCount;
    bool ok = true;
    if (clipCount > 0)
        ok = (set->m_ClipEntries = allocator.ConstructArray<AnimationSetClip>(clipCount)) != nullptr;
    if (ok && set->m_LayerCount > 0)
        ok = (set->m_LayerMasks = allocator.ConstructArray<ValueArrayMask*>(set->m_LayerCount)) != nullptr;
    const std::uint32_t valueCount = controller.m_Values.IsNull() ? 0 : controller.m_Values->m_Count;
    if (ok && valueCount > 0)
    {
        ok = (set->m_ValueToCurve = allocator.ConstructArray<std::int32_t>(valueCount)) != nullptr;
        // A value of -1 means that no curve drives the parameter; CopyCurveDrivenParameters passes
        // over such entries.
        for (std::uint32_t i = 0; ok && i < valueCount; ++i)
            set->m_ValueToCurve[i] = -1;
    }
    if (!ok)
    {
        DestroyAnimationSet(set, allocator);
        return nullptr;
    }
    return set;
}

// Gives a clip entry one map per value kind, with one element for each value of that kind in
// m_DynamicFullValuesConstant. That constant must be in place beforehand, or all counts are 0 and
// no map is made. Call it once per entry, as existing maps are replaced without being freed. On
// failure the maps made so far stay in the entry, where DestroyAnimationSet frees them.
bool CreateAnimationSetClipMaps(AnimationSet& set, AnimationSetClip& entry, memory::Allocator& allocator)
{
    const ValueArrayConstant* constant = set.m_DynamicFullValuesConstant;
    std::uint32_t counts[kKindCount] = {};
    if (constant != nullptr)
        for (std::uint32_t i = 0; i < constant->m_Count; ++i)
        {
            const ValueKind kind = ValueKindOf(constant->m_ValueArray[i].m_Type);
            if (kind != kNoKind)
                ++counts[kind];
        }
    // The two lists run in parallel: maps[m] is sized by the count of kinds[m], so an added kind
    // needs an element at the same place in both and a higher loop limit.
    std::int32_t** maps[] = { &entry.m_PositionMap, &entry.m_QuaternionMap, &entry.m_ScaleMap, &entry.m_FloatMap, &entry.m_IntMap };
    const ValueKind kinds[] = { kPositionKind, kQuaternionKind, kScaleKind, kFloatKind, kIntKind };
    for (int m = 0; m < 5; ++m)
    {
        const std::uint32_t n = counts[kinds[m]];
        // The map of an unused kind is left alone; SampleLeaf tests each map for null before
        // reading it.
        if (n == 0)
            continue;
        *maps[m] = allocator.ConstructArray<std::int32_t>(n);
        if (*maps[m] == nullptr)
            return false;
        // Unbound elements hold -1, which fails the range test in SampleLeaf, so those values keep
        // their defaults.
        for (std::uint32_t i = 0; i < n; ++i)
            (*maps[m])[i] = -1;
    }
    return true;
}

// Also cleans up a set whose creation stopped halfway. What the entries and masks point to is
// freed before the arrays that hold the pointers.
void DestroyAnimationSet(AnimationSet* set, memory::Allocator& allocator)
{
    if (set == nullptr)
        return;
    for (std::uint32_t c = 0; set->m_ClipEntries != nullptr && c < set->m_ClipCount; ++c)
    {
        AnimationSetClip& entry = set->m_ClipEntries[c];
        for (std::int32_t* map : { entry.m_PositionMap, entry.m_QuaternionMap, entry.m_ScaleMap, entry.m_FloatMap, entry.m_IntMap })
            allocator.Deallocate(map);
        // The table is held through a pointer to const but is owned by the set, hence the cast.
        allocator.Deallocate(const_cast<std::int32_t*>(entry.m_PPtrTable));
    }
    allocator.Deallocate(set->m_ClipEntries);
    for (std::uint32_t l = 0; set->m_LayerMasks != nullptr && l < set->m_LayerCount; ++l)
        DestroyValueArrayMask(set->m_LayerMasks[l], allocator);
    allocator.Deallocate(set->m_LayerMasks);
    allocator.Deallocate(set->m_ValueToCurve);
    DestroyValueArrayConstant(set->m_DynamicFullValuesConstant, allocator);
    allocator.Deallocate(set);
}

// ---------------------------------------------------------------------------
// Memories and workspaces.

namespace
{
// Builds the snapshot a layer keeps of its last blended frame, with only the parts the avatar
// needs. On failure the parts made so far stay attached to the state, and DestroyControllerMemory
// frees them through DestroyBlendingState.
bool CreateBlendingState(BlendingState& state, const ValueArrayConstant* values, bool motion, bool human, memory::Allocator& allocator)
{
    if (values != nullptr)
    {
        ValueArray* blended = CreateValueArray(*values, allocator);
        ValueArrayMask* mask = CreateValueArrayMask(*values, allocator);
        // Both pointers are attached before either is tested, so that if just one allocation fails
        // the other is still found and freed.
        SetOffsetPtr(state.m_DynamicValuesBlending, blended);
        SetOffsetPtr(state.m_DynamicValuesBlendingMask, mask);
        if (blended == nullptr || mask == nullptr)
            return false;
    }
    if (motion)
    {
        RootMotionState* root = allocator.Construct<RootMotionState>();
        if (root == nullptr)
            return false;
        ResetMotionOutput(*root);
        SetOffsetPtr(state.m_MotionBlending, root);
    }
    if (human)
    {
        HumanPose* pose = allocator.Construct<HumanPose>();
        if (pose == nullptr)
            return false;
        ResetHumanPose(*pose);
        SetOffsetPtr(state.m_HumanPoseBlending, pose);
    }
    return true;
}

void DestroyBlendingState(BlendingState& state, memory::Allocator& allocator)
{
    allocator.Deallocate(state.m_HumanPoseBlending.Get());
    allocator.Deallocate(state.m_MotionBlending.Get());
    DestroyValueArrayMask(state.m_DynamicValuesBlendingMask.Get(), allocator);
    DestroyValueArray(state.m_DynamicValuesBlending.Get(), allocator);
}
}

// Builds the state that persists between frames. Each block is attached to the memory before its
// success is tested, so the cleanup at the end can reach everything that was allocated. The set's
// m_DynamicFullValuesConstant must be final by now, because the snapshots take their layout from
// it.
ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AvatarConstant* avatar, const AnimationSet& set,
                                         memory::Allocator& allocator)
{
    ControllerMemory* memory = allocator.Construct<ControllerMemory>();
    if (memory == nullptr)
        return nullptr;
    bool ok = true;
    memory->m_StateMachineCount = controller.m_StateMachineCount;
    if (memory->m_StateMachineCount > 0)
    {
        OffsetPtr<StateMachineMemory>* machines = allocator.ConstructArray<OffsetPtr<StateMachineMemory>>(memory->m_StateMachineCount);
        SetOffsetPtr(memory->m_StateMachineMemory, machines);
        ok = machines != nullptr;
        for (std::uint32_t m = 0; ok && m < memory->m_StateMachineCount; ++m)
        {
            StateMachineMemory* machine = CreateStateMachineMemory(*controller.m_StateMachineArray[m], allocator);
            SetOffsetPtr(machines[m], machine);
            ok = machine != nullptr;
        }
    }
    memory->m_LayerCount = controller.m_LayerCount;
    if (ok && memory->m_LayerCount > 0)
    {
        const bool human = avatar != nullptr && avatar->IsHuman();
        // A human always gets a motion snapshot, while another avatar gets one only if it has a
        // root motion bone. Without an avatar the snapshots hold values alone.
        const bool motion = human || (avatar != nullptr && avatar->m_RootMotionBoneIndex != -1);
        BlendingState* states = allocator.ConstructArray<BlendingState>(memory->m_LayerCount);
        float* weights = allocator.ConstructArray<float>(memory->m_LayerCount);
        SetOffsetPtr(memory->m_InteruptedTransitionsBlendingStateArray, states);
        SetOffsetPtr(memory->m_LayerWeights, weights);
        ok = states != nullptr && weights != nullptr;
        for (std::uint32_t l = 0; ok && l < memory->m_LayerCount; ++l)
        {
            // The base layer starts at 1 whatever its default weight says, matching the
            // evaluators, which take 1 for layer 0 without reading the stored weight.
            weights[l] = l == 0 ? 1.0f : controller.m_LayerArray[l]->m_DefaultWeight;
            ok = CreateBlendingState(states[l], set.m_DynamicFullValuesConstant, motion, human, allocator);
        }
    }
    if (ok && !controller.m_Values.IsNull())
    {
        ValueArray* values = CreateValueArray(*controller.m_Values, allocator);
        SetOffsetPtr(memory->m_Values, values);
        ok = values != nullptr;
        // Parameters start from the controller's defaults. The memory has its own array, so later
        // changes to parameters leave the shared defaults untouched.
        if (ok && !controller.m_DefaultValues.IsNull())
            ValueArrayCopy(*controller.m_DefaultValues, *values);
    }
    if (!ok)
    {
        DestroyControllerMemory(memory, allocator);
        return nullptr;
    }
    return memory;
}

// Uses the counts stored in the memory, so the controller need not exist any more. Layer snapshots
// and machine memories go before the arrays that lead to them.
void DestroyControllerMemory(ControllerMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    for (std::uint32_t l = 0; !memory->m_InteruptedTransitionsBlendingStateArray.IsNull() && l < memory->m_LayerCount; ++l)
        DestroyBlendingState(memory->m_InteruptedTransitionsBlendingStateArray[l], allocator);
    for (std::uint32_t m = 0; !memory->m_StateMachineMemory.IsNull() && m < memory->m_StateMachineCount; ++m)
        DestroyStateMachineMemory(memory->m_StateMachineMemory[m].Get(), allocator);
    DestroyValueArray(memory->m_Values.Get(), allocator);
    allocator.Deallocate(memory->m_LayerWeights.Get());
    allocator.Deallocate(memory->m_InteruptedTransitionsBlendingStateArray.Get());
    allocator.Deallocate(memory->m_StateMachineMemory.Get());
    allocator.Deallocate(memory);
}

AvatarMemory* CreateAvatarMemory(memory::Allocator& allocator)
{
    return allocator.Construct<AvatarMemory>();
}

// Frees the attached controller memory as well, so that one must come from the same allocator and
// must not be destroyed separately.
void DestroyAvatarMemory(AvatarMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    DestroyControllerMemory(memory->m_ControllerMemory.Get(), allocator);
    allocator.Deallocate(memory);
}

size_t WriteAvatarMemoryBlob(AvatarMemory& memory, ByteBuffer& output)
{
    return WriteContiguousBlob(memory, output);
}

// Creates sampling memory for each clip entry that has curves; other entries keep no memory, which
// the evaluators take as a reason to skip them. If one allocation fails, everything made before it
// is released.
AnimationSetMemory* CreateAnimationSetMemory(const AnimationSet& set, bool onlyBoundCurves, memory::Allocator& allocator)
{
    AnimationSetMemory* memory = allocator.Construct<AnimationSetMemory>();
    if (memory == nullptr)
        return nullptr;
    bool ok = true;
    memory->m_ClipCount = set.m_ClipCount;
    if (set.m_ClipCount > 0)
    {
        ok = (memory->m_ClipMemory = allocator.ConstructArray<ClipMemory*>(set.m_ClipCount)) != nullptr;
        for (std::uint32_t c = 0; ok && c < set.m_ClipCount; ++c)
        {
            const ClipMuscleConstant* clip = set.m_ClipEntries[c].m_Clip;
            if (clip != nullptr && !clip->m_Clip.IsNull())
            {
                const AnimationSetClip& entry = set.m_ClipEntries[c];
                // With onlyBoundCurves an entry of 40 curves, 12 of them bound, gets memory for
                // 12. The minimum keeps a bound count that is too high from exceeding the curve
                // count.
                const std::uint32_t curves = onlyBoundCurves ? std::min(entry.m_BoundCurveCount, entry.m_CurveCount) : entry.m_CurveCount;
                ok = (memory->m_ClipMemory[c] = CreateClipMemory(*clip->m_Clip, curves, allocator)) != nullptr;
            }
        }
    }
    if (!ok)
    {
        DestroyAnimationSetMemory(memory, allocator);
        return nullptr;
    }
    return memory;
}

void DestroyAnimationSetMemory(AnimationSetMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    for (std::uint32_t c = 0; memory->m_ClipMemory != nullptr && c < memory->m_ClipCount; ++c)
        DestroyClipMemory(memory->m_ClipMemory[c], allocator);
    allocator.Deallocate(memory->m_ClipMemory);
    allocator.Deallocate(memory);
}

// A controller without state machines gets an input with no state requests, which is a valid
// result. A null return means that an allocation failed.
AvatarInput* CreateAvatarInput(const ControllerConstant& controller, memory::Allocator& allocator)
{
    AvatarInput* input = allocator.Construct<AvatarInput>();
    if (input == nullptr || controller.m_StateMachineCount == 0)
        return input;
    input->m_GotoStateInfo = allocator.ConstructArray<GotoStateInfo>(controller.m_StateMachineCount);
    if (input->m_GotoStateInfo == nullptr)
    {
        allocator.Deallocate(input);
        return nullptr;
    }
    // Set only once the array exists, because EvaluateStateMachines indexes the array for any
    // machine below this count.
    input->m_GotoStateCount = controller.m_StateMachineCount;
    return input;
}

void DestroyAvatarInput(AvatarInput* input, memory::Allocator& allocator)
{
    if (input == nullptr)
        return;
    allocator.Deallocate(input->m_GotoStateInfo);
    allocator.Deallocate(input);
}

// Allocates only what the kind of avatar calls for: three body poses and a human pose for a human,
// two root motion poses for another avatar with a root motion bone and skeleton. In the remaining
// cases, including a null avatar, the workspace comes back without buffers, so their pointers have
// to be tested before use.
AvatarWorkspace* CreateAvatarWorkspace(const AvatarConstant* avatar, memory::Allocator& allocator)
{
    AvatarWorkspace* workspace = allocator.Construct<AvatarWorkspace>();
    if (workspace == nullptr || avatar == nullptr)
        return workspace;
    bool ok = true;
    if (avatar->IsHuman())
    {
        const Skeleton& skeleton = *avatar->m_Human->m_Skeleton;
        ok = (workspace->m_BodySkeletonPoseLocal = CreateSkeletonPose(skeleton, allocator)) != nullptr
             && (workspace->m_BodySkeletonPoseGlobal = CreateSkeletonPose(skeleton, allocator)) != nullptr
             && (workspace->m_BodySkeletonPoseWs = CreateSkeletonPose(skeleton, allocator)) != nullptr
             && (workspace->m_HumanPose = allocator.Construct<HumanPose>()) != nullptr;
    }
    else if (avatar->m_RootMotionBoneIndex != -1 && !avatar->m_RootMotionSkeleton.IsNull())
    {
        const Skeleton& skeleton = *avatar->m_RootMotionSkeleton;
        ok = (workspace->m_RootMotionSkeletonPoseLocal = CreateSkeletonPose(skeleton, allocator)) != nullptr
             && (workspace->m_RootMotionSkeletonPoseGlobal = CreateSkeletonPose(skeleton, allocator)) != nullptr;
    }
    if (!ok)
    {
        DestroyAvatarWorkspace(workspace, allocator);
        return nullptr;
    }
    return workspace;
}

void DestroyAvatarWorkspace(AvatarWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    DestroySkeletonPose(workspace->m_BodySkeletonPoseLocal, allocator);
    DestroySkeletonPose(workspace->m_BodySkeletonPoseGlobal, allocator);
    DestroySkeletonPose(workspace->m_BodySkeletonPoseWs, allocator);
    DestroySkeletonPose(workspace->m_RootMotionSkeletonPoseLocal, allocator);
    DestroySkeletonPose(workspace->m_RootMotionSkeletonPoseGlobal, allocator);
    allocator.Deallocate(workspace->m_HumanPose);
    allocator.Deallocate(workspace);
}

// Sizes all per-frame scratch once, so that evaluation itself need not allocate. It must be built
// from the same controller and set that it is later evaluated with, since machine outputs, clip
// outputs and leaf slots are indexed by their numbering.
ControllerWorkspace* CreateControllerWorkspace(const ControllerConstant& controller, const AnimationSet& set, memory::Allocator& allocator)
{
    ControllerWorkspace* workspace = allocator.Construct<ControllerWorkspace>();
    if (workspace == nullptr)
        return nullptr;
    bool ok = true;
    workspace->m_StateMachineCount = controller.m_StateMachineCount;
    std::uint32_t maxLeaves = 1;
    for (std::uint32_t m = 0; m < controller.m_StateMachineCount; ++m)
    {
        const std::uint32_t leaves = GetMaxStateLeafCount(*controller.m_StateMachineArray[m]);
        maxLeaves = leaves > maxLeaves ? leaves : maxLeaves;
    }
    // One capacity serves all machines: maxima of 3 and 7 leaves give 7. It is stored before any
    // leaf array is allocated because both the evaluators and DestroyControllerWorkspace derive
    // the number of leaf slots from it.
    workspace->m_MaxLeafCount = maxLeaves;
    if (workspace->m_StateMachineCount > 0)
    {
        ok = (workspace->m_StateMachineWorkspace = allocator.ConstructArray<StateMachineWorkspace*>(workspace->m_StateMachineCount)) != nullptr
             && (workspace->m_StateMachineOutput = allocator.ConstructArray<StateMachineOutput*>(workspace->m_StateMachineCount)) != nullptr;
        for (std::uint32_t m = 0; ok && m < workspace->m_StateMachineCount; ++m)
        {
            const StateMachineConstant& machine = *controller.m_StateMachineArray[m];
            ok = (workspace->m_StateMachineWorkspace[m] = CreateStateMachineWorkspace(machine, maxLeaves, allocator)) != nullptr
                 && (workspace->m_StateMachineOutput[m] = CreateStateMachineOutput(machine, maxLeaves, allocator)) != nullptr;
        }
    }
    // Trigger parameters live among the bools, so there is one reset flag per default bool and a
    // flag's index is also the parameter's bool index.
    const std::uint32_t boolCount = controller.m_DefaultValues.IsNull() ? 0 : controller.m_DefaultValues->m_BoolCount;
    workspace->m_TriggerResetCount = boolCount;
    if (ok && boolCount > 0)
        ok = (workspace->m_TriggerResetFlags = allocator.ConstructArray<std::uint8_t>(boolCount)) != nullptr;
    // All machines share one flag array. A trigger taken by one machine is thus noted in a common
    // place and stays visible to the others until EvaluateStateMachines clears it. The machine
    // workspaces only borrow these pointers, and the controller has to outlive them.
    for (std::uint32_t m = 0; ok && m < workspace->m_StateMachineCount; ++m)
    {
        workspace->m_StateMachineWorkspace[m]->m_ParameterConstant = controller.m_Values.Get();
        workspace->m_StateMachineWorkspace[m]->m_TriggerResetFlags = workspace->m_TriggerResetFlags;
        workspace->m_StateMachineWorkspace[m]->m_TriggerResetCount = boolCount;
    }
    workspace->m_ClipCount = set.m_ClipCount;
    if (ok && set.m_ClipCount > 0)
    {
        ok = (workspace->m_ClipOutput = allocator.ConstructArray<ClipOutput*>(set.m_ClipCount)) != nullptr
             && (workspace->m_ClipList = allocator.ConstructArray<ClipListEntry>(set.m_ClipCount)) != nullptr;
        // The list borrows the clip pointers of the set, so the set has to outlive the workspace.
        for (std::uint32_t c = 0; ok && c < set.m_ClipCount; ++c)
            workspace->m_ClipList[c].m_Clip = set.m_ClipEntries[c].m_Clip;
        for (std::uint32_t c = 0; ok && c < set.m_ClipCount; ++c)
            if (set.m_ClipEntries[c].m_Clip != nullptr)
                ok = (workspace->m_ClipOutput[c] = CreateClipOutput(set.m_ClipEntries[c].m_CurveCount, allocator)) != nullptr;
    }
    const ValueArrayConstant* constant = set.m_DynamicFullValuesConstant;
    if (ok && constant != nullptr)
    {
        // Two leaves per state (current and next) of one layer.
        const std::uint32_t leafSlots = 2 * maxLeaves;
        // With a maximum of 7 leaves this makes 14 value arrays. Layers are evaluated one after
        // another and reuse them, so the number of layers does not matter here.
        ok = (workspace->m_LeafValues = allocator.ConstructArray<ValueArray*>(leafSlots)) != nullptr
             && (workspace->m_LeafWeights = allocator.ConstructArray<float>(leafSlots)) != nullptr;
        for (std::uint32_t i = 0; ok && i < leafSlots; ++i)
            ok = (workspace->m_LeafValues[i] = CreateValueArray(*constant, allocator)) != nullptr;
        ok = ok && (workspace->m_LayerValues = CreateValueArray(*constant, allocator)) != nullptr
             && (workspace->m_LeafMask = CreateValueArrayMask(*constant, allocator)) != nullptr
             && (workspace->m_Pending = CreateValueArrayMask(*constant, allocator)) != nullptr;
    }
    if (!ok)
    {
        DestroyControllerWorkspace(workspace, allocator);
        return nullptr;
    }
    return workspace;
}

// Accepts a workspace that was only partly built, which is why each array is tested before its
// elements are released. The number of leaf arrays is worked out from m_MaxLeafCount, which must
// not change after creation.
void DestroyControllerWorkspace(ControllerWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    for (std::uint32_t m = 0; m < workspace->m_StateMachineCount; ++m)
    {
        if (workspace->m_StateMachineWorkspace != nullptr)
            DestroyStateMachineWorkspace(workspace->m_StateMachineWorkspace[m], allocator);
        if (workspace->m_StateMachineOutput != nullptr)
            DestroyStateMachineOutput(workspace->m_StateMachineOutput[m], allocator);
    }
    allocator.Deallocate(workspace->m_StateMachineWorkspace);
    allocator.Deallocate(workspace->m_StateMachineOutput);
    allocator.Deallocate(workspace->m_TriggerResetFlags);
    for (std::uint32_t c = 0; workspace->m_ClipOutput != nullptr && c < workspace->m_ClipCount; ++c)
        DestroyClipOutput(workspace->m_ClipOutput[c], allocator);
    allocator.Deallocate(workspace->m_ClipOutput);
    allocator.Deallocate(workspace->m_ClipList);
    for (std::uint32_t i = 0; workspace->m_LeafValues != nullptr && i < 2 * workspace->m_MaxLeafCount; ++i)
        DestroyValueArray(workspace->m_LeafValues[i], allocator);
    allocator.Deallocate(workspace->m_LeafValues);
    allocator.Deallocate(workspace->m_LeafWeights);
    DestroyValueArray(workspace->m_LayerValues, allocator);
    DestroyValueArrayMask(workspace->m_LeafMask, allocator);
    DestroyValueArrayMask(workspace->m_Pending, allocator);
    allocator.Deallocate(workspace);
}

// ---------------------------------------------------------------------------
// Evaluation.

namespace controller_detail
{
// Samples one leaf into values (starting from the defaults) and marks in
// mask what the clip animates.
void SampleLeaf(const AnimationSet& set, AnimationSetMemory& clips, ControllerWorkspace& workspace, std::uint32_t slot, float normalizedTime,
                bool reverse, float cycleOffset, const ValueArray& defaults, ValueArray& values, ValueArrayMask& mask)
{
    // Defaults go in first, so each early return below leaves a complete leaf. The caller still
    // counts that leaf with its full weight, so a missing clip pulls the blend toward the defaults
    // and does not drop out of it.
    ValueArrayCopy(defaults, values);
    if (slot >= set.m_ClipCount)
        return;
    const AnimationSetClip& entry = set.m_ClipEntries[slot];
    const ClipMuscleConstant* muscle = entry.m_Clip;
    if (muscle == nullptr || muscle->m_Clip.IsNull() || clips.m_ClipMemory[slot] == nullptr || workspace.m_ClipOutput[slot] == nullptr)
        return;
    float u = 0;
    std::int32_t cycles = 0;
    // The clip's offset and the leaf's are added up before the conversion. Only the returned time
    // matters here; u and cycles are received because the function requires them.
    const float time = ComputeClipTime(normalizedTime, muscle->m_StartTime, muscle->m_StopTime, muscle->m_CycleOffset + cycleOffset,
                                       muscle->m_LoopTime, reverse, u, cycles);
    // The output belongs to the clip slot, not to the leaf. Two leaves playing the same clip
    // overwrite each other's samples, so the values have to be copied out before the next leaf is
    // sampled.
    ClipOutput& output = *workspace.m_ClipOutput[slot];
    EvaluateClip(*muscle->m_Clip, ClipInput { time }, *clips.m_ClipMemory[slot], output);
    const float* v = output.m_Values;
    const std::uint32_t n = output.m_Count;
    // Tests that all components of a value lie within the sampled curves. With 10 curves a
    // position starting at 7 passes, as 7 + 3 = 10, while one at 8 fails. An unbound -1 fails on
    // the sign.
    auto inside = [n](std::int32_t curve, std::uint32_t width) { return curve >= 0 && std::uint64_t(curve) + width <= n; };
    for (std::uint32_t i = 0; entry.m_PositionMap != nullptr && i < values.m_PositionCount; ++i)
        if (inside(entry.m_PositionMap[i], 3))
        {
            const float* c = v + entry.m_PositionMap[i];
            values.m_PositionValues[i] = float4(c[0], c[1], c[2], 0);
            // Marks are only ever set here, not cleared. Since all leaves of a layer share the
            // mask, it ends up as the union of what their clips animate.
            mask.m_PositionValues[i] = 1;
        }
    for (std::uint32_t i = 0; entry.m_QuaternionMap != nullptr && i < values.m_QuaternionCount; ++i)
        if (inside(entry.m_QuaternionMap[i], 4))
        {
            const float* c = v + entry.m_QuaternionMap[i];
            values.m_QuaternionValues[i] = float4(c[0], c[1], c[2], c[3]);
            mask.m_QuaternionValues[i] = 1;
        }
    for (std::uint32_t i = 0; entry.m_ScaleMap != nullptr && i < values.m_ScaleCount; ++i)
        if (inside(entry.m_ScaleMap[i], 3))
        {
            const float* c = v + entry.m_ScaleMap[i];
            values.m_ScaleValues[i] = float4(c[0], c[1], c[2], 0);
            mask.m_ScaleValues[i] = 1;
        }
    for (std::uint32_t i = 0; entry.m_FloatMap != nullptr && i < values.m_FloatCount; ++i)
        if (inside(entry.m_FloatMap[i], 1))
        {
            values.m_FloatValues[i] = v[entry.m_FloatMap[i]];
            mask.m_FloatValues[i] = 1;
        }
    // Object references: the sampled value indexes the clip's objects; a
    // value outside them (or not a number) refers to nothing.
    for (std::uint32_t i = 0; entry.m_IntMap != nullptr && i < values.m_IntCount; ++i)
        if (inside(entry.m_IntMap[i], 1))
        {
            const float sampled = v[entry.m_IntMap[i]];
            const bool valid = sampled >= 0 && sampled < float(entry.m_PPtrCount);
            // The cast drops the fraction, so 2.7 picks entry 2. With 3 objects, 2.9 still picks
            // the last one and 3.0 gives 0. The value is marked as animated either way, so an
            // empty reference also takes part in the blend.
            values.m_IntValues[i] = valid && entry.m_PPtrTable != nullptr ? entry.m_PPtrTable[static_cast<std::uint32_t>(sampled)] : 0;
            mask.m_IntValues[i] = 1;
        }
}
}

// Advances all machines by the frame's delta time and leaves their results in
// m_StateMachineOutput. The layer functions read states, times and weights from there, so this has
// to run before them in each frame.
void EvaluateStateMachines(const ControllerConstant& controller, const AnimationSet& set, AvatarInput& input, ControllerMemory& memory,
                           ControllerWorkspace& workspace)
{
    const float deltaTime = input.m_DeltaTime;
    // The count falls to 0 when there is no list, so a machine does not index a null pointer.
    const ClipList clips { workspace.m_ClipList, workspace.m_ClipList != nullptr ? set.m_ClipCount : 0 };
    for (std::uint32_t m = 0; m < controller.m_StateMachineCount; ++m)
    {
        // The input may carry fewer requests than there are machines; a machine beyond them gets
        // none.
        GotoStateInfo* go = m < input.m_GotoStateCount ? &input.m_GotoStateInfo[m] : nullptr;
        StateMachineInput machineInput { deltaTime, memory.m_Values.Get(), nullptr, go };
        EvaluateStateMachine(*controller.m_StateMachineArray[m], machineInput, *workspace.m_StateMachineOutput[m], *memory.m_StateMachineMemory[m],
                             *workspace.m_StateMachineWorkspace[m], clips);
    }
    // A trigger a transition took is consumed once, after every machine ran.
    for (std::uint32_t i = 0; i < workspace.m_TriggerResetCount; ++i)
        if (workspace.m_TriggerResetFlags[i] != 0)
        {
            // The flag has to be dropped along with the parameter. Left set, it would clear the
            // trigger again in the next frame, even if it had just been raised anew.
            workspace.m_TriggerResetFlags[i] = 0;
            // The number of flags comes from the default values, whereas this array is laid out
            // from m_Values, so the index is checked against it separately.
            if (!memory.m_Values.IsNull() && i < memory.m_Values->m_BoolCount)
                memory.m_Values->m_BoolValues[i] = 0;
        }
}

// For each layer, samples the leaves of the current and next state, blends them by weight into
// m_LayerValues and lays the result over output. At the end, values that drive parameters are
// written back. Output starts as the defaults, so values no layer touches keep them.
void EvaluateLayers(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory, AnimationSetMemory& clips,
                    ControllerWorkspace& workspace, const ValueArray& defaults, ValueArray& output)
{
    ValueArrayCopy(defaults, output);
    if (workspace.m_LayerValues == nullptr || controller.m_StateMachineCount == 0)
        return;
    // Set once before the loop and handed to every ValueArrayBlendLayer call, so this mask carries
    // information from one layer to the next and must not be reset in between.
    SetValueArrayMask(*workspace.m_Pending, true);
    for (std::uint32_t l = 0; l < controller.m_LayerCount; ++l)
    {
        const LayerConstant& layer = *controller.m_LayerArray[l];
        if (layer.m_StateMachineIndex == kNoStateMachine)
            continue;
        const float weight = l == 0 ? 1.0f : memory.m_LayerWeights[l];
        if (weight <= 0)
            continue;
        const StateMachineOutput& machine = *workspace.m_StateMachineOutput[layer.m_StateMachineIndex];
        const std::uint32_t motionSet = layer.m_StateMachineMotionSetIndex;
        // Cleared for each layer, because SampleLeaf only adds marks and those of the previous
        // layer would otherwise leak into this one.
        SetValueArrayMask(*workspace.m_LeafMask, false);
        std::uint32_t count = 0;
        const float blend = machine.m_BlendFactor;
        const StateOutput* states[2] = { &machine.m_Current, &machine.m_Next };
        // The two weights add up to 1: a blend factor of 0.25 gives 0.75 to the current state and
        // 0.25 to the next. At a factor of 0 the next state is not sampled at all.
        const float stateWeights[2] = { 1.0f - blend, blend };
        const StateMachineMemory& machineMemory = *memory.m_StateMachineMemory[layer.m_StateMachineIndex];
        BlendingState* snapshot = memory.GetBlendingState(l);
        const bool hasSnapshot = snapshot != nullptr && !snapshot->m_DynamicValuesBlending.IsNull();
        // An interrupted transition starts from where the layer was: its
        // snapshot stands in for the source state.
        const bool interrupted = hasSnapshot && machineMemory.m_InInterruptedTransition;
        if (interrupted && stateWeights[0] > 0)
        {
            // The snapshot is copied into a leaf slot and not used in place, since it is
            // overwritten further down with this frame's blend. Its mask is merged too, so values
            // only the snapshot animates still count.
            ValueArrayCopy(*snapshot->m_DynamicValuesBlending, *workspace.m_LeafValues[0]);
            OrValueArrayMask(*workspace.m_LeafMask, *snapshot->m_DynamicValuesBlendingMask);
            workspace.m_LeafWeights[count++] = stateWeights[0];
        }
        // When interrupted, the loop begins at the next state, because the snapshot has already
        // taken the current state's share.
        for (int s = interrupted ? 1 : 0; s < 2; ++s)
        {
            if (stateWeights[s] <= 0 || states[s]->m_MotionSets == nullptr)
                continue;
            const StateMotionSetOutput& leaves = states[s]->m_MotionSets[motionSet];
            // The bound on count keeps the snapshot and the leaves of both states within the slots
            // allocated by CreateControllerWorkspace.
            for (std::uint32_t k = 0; k < leaves.m_Count && count < 2 * workspace.m_MaxLeafCount; ++k)
            {
                // A leaf's share is its blend tree weight times its state's weight: 0.6 in a state
                // at 0.25 gives 0.15.
                const float w = leaves.m_Weights[k] * stateWeights[s];
                if (w <= 0)
                    continue;
                SampleLeaf(set, clips, workspace, leaves.m_ClipIndices[k], states[s]->m_Time, leaves.m_Reverse[k], leaves.m_CycleOffsets[k],
                           defaults, *workspace.m_LeafValues[count], *workspace.m_LeafMask);
                workspace.m_LeafWeights[count++] = w;
            }
        }
        // A layer without a weighted leaf leaves output as the layers below made it.
        if (count == 0)
            continue;
        // The buffer still holds the previous layer, so it is put back to the defaults before the
        // blend.
        ValueArrayCopy(defaults, *workspace.m_LayerValues);
        ValueArrayBlend(&defaults, *workspace.m_LayerValues, workspace.m_LeafValues, workspace.m_LeafWeights, count, *workspace.m_LeafMask);
        // While a transition runs, the blended layer is stored every frame, so an interruption can
        // go on from the latest result. As an interrupted blend is stored as well, repeated
        // interruptions continue from one another. The values are saved before layer mask and
        // weight are applied, because both are applied again when the snapshot is used.
        if (hasSnapshot && machineMemory.m_InTransition)
        {
            ValueArrayMaskedCopy(*workspace.m_LayerValues, *snapshot->m_DynamicValuesBlending, *workspace.m_LeafMask);
            CopyValueArrayMask(*snapshot->m_DynamicValuesBlendingMask, *workspace.m_LeafMask);
            snapshot->m_BlendFactor = blend;
        }
        // Limits the marks to what the layer may affect. This must follow the snapshot, which
        // keeps the unrestricted mask.
        if (set.m_LayerMasks != nullptr && set.m_LayerMasks[l] != nullptr)
            AndValueArrayMask(*workspace.m_LeafMask, *set.m_LayerMasks[l]);
        ValueArrayBlendLayer(defaults, *workspace.m_LayerValues, *workspace.m_LeafMask, weight, layer.IsAdditive(), output, *workspace.m_Pending);
    }
    // Runs after the last layer because it needs the final values. The parameters it writes are
    // seen by the state machines the next time they are evaluated.
    CopyCurveDrivenParameters(controller, set, output, memory);
}

// Lets animated float values overwrite controller parameters. Two indices are at work:
// m_ValueToCurve gives the position among the output floats, while m_Index gives the position in
// the array of the parameter's own type. A parameter without a curve is left alone.
void CopyCurveDrivenParameters(const ControllerConstant& controller, const AnimationSet& set, const ValueArray& output, ControllerMemory& memory)
{
    const ValueArrayConstant* parameters = controller.m_Values.Get();
    if (parameters == nullptr || memory.m_Values.IsNull() || set.m_ValueToCurve == nullptr)
        return;
    for (std::uint32_t v = 0; v < parameters->m_Count; ++v)
    {
        const std::int32_t slot = set.m_ValueToCurve[v];
        const ValueConstant& parameter = parameters->m_ValueArray[v];
        if (slot < 0 || static_cast<std::uint32_t>(slot) >= output.m_FloatCount)
            continue;
        const float value = output.m_FloatValues[slot];
        // The sample is a float and is converted to the parameter's type. Integers go through a
        // saturating conversion, as a plain cast of an out-of-range float is undefined in C++. For
        // bools and triggers any nonzero sample gives 1, so 0.01 counts as true.
        if (parameter.m_Type == kFloatType && parameter.m_Index < memory.m_Values->m_FloatCount)
            memory.m_Values->m_FloatValues[parameter.m_Index] = value;
        else if (parameter.m_Type == kIntType && parameter.m_Index < memory.m_Values->m_IntCount)
            memory.m_Values->m_IntValues[parameter.m_Index] = math::SaturateToInt(value);
        else if ((parameter.m_Type == kBoolType || parameter.m_Type == kTriggerType) && parameter.m_Index < memory.m_Values->m_BoolCount)
            memory.m_Values->m_BoolValues[parameter.m_Index] = value != 0 ? 1 : 0;
    }
}

// Blends root motion in the same layer and state order as EvaluateLayers, but evaluates only the
// motion of each clip. The caller provides scratch with a record for each leaf, up to the smaller
// of 2 * m_MaxLeafCount and 64, and layerMotion as a buffer that is rewritten for each layer.
void EvaluateGenericMotion(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory,
                           AnimationSetMemory& clips, ControllerWorkspace& workspace, const std::uint8_t* layerMoves, MotionOutput* scratch, MotionOutput& layerMotion,
                           MotionOutput& output)
{
    ResetMotionOutput(output);
    const HumanPoseMask noHumanMask;
    bool first = true;
    for (std::uint32_t l = 0; l < controller.m_LayerCount && controller.m_StateMachineCount > 0; ++l)
    {
        const LayerConstant& layer = *controller.m_LayerArray[l];
        if (layer.m_StateMachineIndex == kNoStateMachine)
            continue;
        const float weight = l == 0 ? 1.0f : memory.m_LayerWeights[l];
        // The base layer always takes part. A higher layer does so only if it is flagged in
        // layerMoves, so a null array limits the result to layer 0.
        if (weight <= 0 || (l > 0 && (layerMoves == nullptr || layerMoves[l] == 0)))
            continue;
        const StateMachineOutput& machine = *workspace.m_StateMachineOutput[layer.m_StateMachineIndex];
        const StateOutput* states[2] = { &machine.m_Current, &machine.m_Next };
        const float stateWeights[2] = { 1.0f - machine.m_BlendFactor, machine.m_BlendFactor };
        // The fixed size is matched by the count < 64 test in the leaf loop; the two have to
        // change together.
        const MotionOutput* sources[64];
        std::uint32_t count = 0;
        const StateMachineMemory& machineMemory = *memory.m_StateMachineMemory[layer.m_StateMachineIndex];
        BlendingState* snapshot = memory.GetBlendingState(l);
        RootMotionState* snapshotMotion = snapshot != nullptr ? snapshot->m_MotionBlending.Get() : nullptr;
        const bool interrupted = snapshotMotion != nullptr && machineMemory.m_InInterruptedTransition;
        if (interrupted && stateWeights[0] > 0)
        {
            ResetMotionOutput(scratch[0]);
            // Copied because the stored snapshot is replaced later in this pass while scratch[0]
            // serves as a source of the blend.
            CopyMotionOutput(scratch[0], *snapshotMotion, true, false, noHumanMask);
            sources[0] = &scratch[0];
            workspace.m_LeafWeights[count++] = stateWeights[0];
        }
        for (int s = interrupted ? 1 : 0; s < 2; ++s)
        {
            if (stateWeights[s] <= 0 || states[s]->m_MotionSets == nullptr)
                continue;
            const StateMotionSetOutput& leaves = states[s]->m_MotionSets[layer.m_StateMachineMotionSetIndex];
            for (std::uint32_t k = 0; k < leaves.m_Count && count < 2 * workspace.m_MaxLeafCount && count < 64; ++k)
            {
                const float w = leaves.m_Weights[k] * stateWeights[s];
                const std::uint32_t slot = leaves.m_ClipIndices[k];
                // A leaf that cannot be evaluated adds neither motion nor weight. This differs
                // from EvaluateLayers, where such a leaf keeps its weight and contributes
                // defaults.
                if (w <= 0 || slot >= set.m_ClipCount || set.m_ClipEntries[slot].m_Clip == nullptr || clips.m_ClipMemory[slot] == nullptr)
                    continue;
                ClipMotionInput input;
                input.m_Time = states[s]->m_Time;
                // Root motion is a change between two moments, so the state's previous time is
                // passed along with the current one.
                input.m_PreviousTime = states[s]->m_PreviousTime;
                input.m_Reverse = leaves.m_Reverse[k];
                input.m_CycleOffset = leaves.m_CycleOffsets[k];
                ResetMotionOutput(scratch[count]);
                EvaluateGenericRootMotion(*set.m_ClipEntries[slot].m_Clip, input, scratch[count], *clips.m_ClipMemory[slot]);
                sources[count] = &scratch[count];
                workspace.m_LeafWeights[count++] = w;
            }
        }
        if (count == 0)
            continue;
        ResetMotionOutput(layerMotion);
        BlendMotionOutputs(layerMotion, sources, workspace.m_LeafWeights, count, true, false, noHumanMask);
        // Keeps the layer's blended motion during a transition, before layer weight comes in, as
        // the starting point for a possible interruption.
        if (snapshotMotion != nullptr && machineMemory.m_InTransition)
            CopyMotionOutput(*snapshotMotion, layerMotion, true, false, noHumanMask);
        // The first layer that yields motion is copied whole, regardless of its weight and
        // blending mode, since there is nothing beneath it yet. If layer 0 yields none, this
        // applies to the next layer that does.
        if (first)
        {
            CopyMotionOutput(output, layerMotion, true, false, noHumanMask);
            first = false;
        }
        else if (layer.IsAdditive())
            AddMotionOutputLayer(output, layerMotion, weight, true, false, noHumanMask);
        else
            BlendMotionOutputLayer(output, layerMotion, weight, true, false, noHumanMask);
    }
}

// Evaluates each leaf into a human pose and a motion record, blends both by layer and optionally
// reports the base pose and foot speeds. leafPoses and leafMotions need a record for each leaf, up
// to the smaller of 2 * m_MaxLeafCount and 64. basePose and feetSpeeds may be null; targetIndex
// and targetTime are passed on to every leaf.
void EvaluateHumanLayers(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory, AnimationSetMemory& clips,
                         ControllerWorkspace& workspace,
                         HumanPose* leafPoses, MotionOutput* leafMotions, HumanPose& layerPose, MotionOutput& layerMotion, HumanPose& pose,
                         MotionOutput& motion, std::int32_t targetIndex, float targetTime, HumanPose* basePose, float4* feetSpeeds,
                         float deltaTime)
{
    // Has to start from zero because the loop below only ever raises the lanes to a larger value.
    if (feetSpeeds != nullptr)
        *feetSpeeds = float4(0, 0, 0, 0);
    ResetHumanPose(pose);
    if (basePose != nullptr)
        ResetHumanPose(*basePose);
    ResetMotionOutput(motion);
    HumanPoseMask full;
    SetFullHumanPoseMask(full);
    bool first = true;
    for (std::uint32_t l = 0; l < controller.m_LayerCount && controller.m_StateMachineCount > 0; ++l)
    {
        const LayerConstant& layer = *controller.m_LayerArray[l];
        if (layer.m_StateMachineIndex == kNoStateMachine || layer.m_StateMachineIndex >= controller.m_StateMachineCount)
            continue;
        const float weight = l == 0 ? 1.0f : memory.m_LayerWeights[l];
        // The negated form also skips a weight that is not a number, which weight <= 0 would let
        // through.
        if (!(weight > 0))
            continue;
        const StateMachineOutput& machine = *workspace.m_StateMachineOutput[layer.m_StateMachineIndex];
        const StateOutput* states[2] = { &machine.m_Current, &machine.m_Next };
        const float stateWeights[2] = { 1.0f - machine.m_BlendFactor, machine.m_BlendFactor };
        const HumanPose* poses[64];
        const MotionOutput* motions[64];
        std::uint32_t count = 0;
        const StateMachineMemory& machineMemory = *memory.m_StateMachineMemory[layer.m_StateMachineIndex];
        BlendingState* snapshot = memory.GetBlendingState(l);
        HumanPose* snapshotPose = snapshot != nullptr ? snapshot->m_HumanPoseBlending.Get() : nullptr;
        RootMotionState* snapshotMotion = snapshot != nullptr ? snapshot->m_MotionBlending.Get() : nullptr;
        const bool hasSnapshot = snapshotPose != nullptr && snapshotMotion != nullptr;
        const bool interrupted = hasSnapshot && machineMemory.m_InInterruptedTransition;
        if (interrupted && stateWeights[0] > 0)
        {
            // Pose and motion of the snapshot become leaf 0 as copies, since both originals are
            // overwritten below while the transition lasts.
            CopyHumanPose(leafPoses[0], *snapshotPose);
            ResetMotionOutput(leafMotions[0]);
            CopyMotionOutput(leafMotions[0], *snapshotMotion, false, true, l == 0 ? full : layer.m_BodyMask);
            poses[0] = &leafPoses[0];
            motions[0] = &leafMotions[0];
            workspace.m_LeafWeights[count++] = stateWeights[0];
        }
        for (int s = interrupted ? 1 : 0; s < 2; ++s)
        {
            if (stateWeights[s] <= 0 || states[s]->m_MotionSets == nullptr)
                continue;
            const StateMotionSetOutput& leaves = states[s]->m_MotionSets[layer.m_StateMachineMotionSetIndex];
            for (std::uint32_t k = 0; k < leaves.m_Count && count < 2 * workspace.m_MaxLeafCount && count < 64; ++k)
            {
                const float w = leaves.m_Weights[k] * stateWeights[s];
                const std::uint32_t slot = leaves.m_ClipIndices[k];
                // Unlike the generic motion pass, this one samples the full set of curves, so the
                // slot needs a clip output as well as clip memory.
                if (!(w > 0) || slot >= set.m_ClipCount || workspace.m_ClipOutput[slot] == nullptr || clips.m_ClipMemory[slot] == nullptr)
                    continue;
                const ClipMuscleConstant* clip = set.m_ClipEntries[slot].m_Clip;
                if (clip == nullptr || clip->m_Clip.IsNull())
                    continue;
                ClipMotionInput input;
                input.m_Time = states[s]->m_Time;
                input.m_PreviousTime = states[s]->m_PreviousTime;
                input.m_Reverse = leaves.m_Reverse[k];
                input.m_CycleOffset = leaves.m_CycleOffsets[k];
                input.m_TargetIndex = targetIndex;
                input.m_TargetTime = targetTime;
                float u = 0;
                std::int32_t cycles = 0;
                // Uses the same clip time formula as SampleLeaf, so pose and generic values of a
                // leaf come from the same moment of the clip.
                const float time = ComputeClipTime(input.m_Time, clip->m_StartTime, clip->m_StopTime, clip->m_CycleOffset + input.m_CycleOffset,
                                                   clip->m_LoopTime, input.m_Reverse, u, cycles);
                ClipOutput& values = *workspace.m_ClipOutput[slot];
                EvaluateClip(*clip->m_Clip, ClipInput { time }, *clips.m_ClipMemory[slot], values);
                MotionOutput& leafMotion = leafMotions[count];
                ResetMotionOutput(leafMotion);
                ResetHumanPose(leafPoses[count]);
                // Comes after the reset, which would otherwise wipe its results. The previous foot
                // positions it is given to fill are what the foot speed loop below reads.
                ComputePreviousRootAndFeet(*clip, input, leafMotion, *clips.m_ClipMemory[slot]);
                EvaluateHumanClipMotion(*clip, input, values.m_Values, leafMotion, leafPoses[count], *clips.m_ClipMemory[slot]);
                poses[count] = &leafPoses[count];
                motions[count] = &leafMotion;
                workspace.m_LeafWeights[count++] = w;
            }
        }
        // This frame's fastest feet over every slot: each foot goal moved by
        // the slot's motion against where the clip had it a frame before.
        for (std::uint32_t i = 0; feetSpeeds != nullptr && deltaTime != 0 && i < count; ++i)
        {
            const xform& dx = motions[i]->m_DX;
            for (int foot = 0; foot < 2; ++foot)
            {
                const xform& goal = poses[i]->m_GoalArray[foot].m_X;
                // Goal 0 is paired with the left foot and goal 1 with the right.
                const xform& previous = foot == 0 ? motions[i]->m_PrevLeftFootX : motions[i]->m_PrevRightFootX;
                // The goal is scaled, then rotated, then translated by the frame's motion, which
                // puts it in the same frame of reference as the previous foot.
                const float4 moved = dx.t + math::QuatRotate(dx.q, dx.s * goal.t);
                // Multiplying by the conjugate of the previous rotation leaves only the turn made
                // since then. A foot that kept its orientation gives the identity, hence an angle
                // of 0.
                const float4 turn = math::QuatMul(math::QuatConj(previous.q), math::QuatMul(dx.q, goal.q));
                // Keeps the divisor below away from zero without changing its sign. A half turn
                // has w = 0 and still comes out close to pi.
                const float w = std::fabs(turn.w) < 1e-6f ? (turn.w < 0 ? -1e-6f : 1e-6f) : turn.w;
                // Twice the arctangent of x / w recovers the angle of a turn about one axis. For
                // 90 degrees about y, y and w are both 0.7071, so the result is 2 * atan(1) =
                // 1.571 radians.
                const float4 angles(2 * std::atan(turn.x / w), 2 * std::atan(turn.y / w), 2 * std::atan(turn.z / w), 0);
                // Converts distance to speed: 0.05 units in 0.02 seconds are 2.5 per second. The
                // loop condition has ruled out a delta time of 0.
                const float linear = math::Length3(moved - previous.t) / deltaTime;
                const float angular = math::Length3(angles) / deltaTime;
                // Treats the four members of float4 as consecutive floats: x and y hold the left
                // foot's linear and angular speed, z and w the right foot's.
                float* lanes = &feetSpeeds->x + 2 * foot;
                // The maximum runs over the leaves of all evaluated layers and ignores their
                // weights, so a faint leaf with fast feet counts in full.
                lanes[0] = std::max(lanes[0], linear);
                lanes[1] = std::max(lanes[1], angular);
            }
        }
        if (count == 0)
            continue;
        // The first contributing layer fills the whole body whatever its own body mask says, as no
        // pose lies beneath it.
        const HumanPoseMask& mask = first ? full : layer.m_BodyMask;
        HumanPoseBlend(layerPose, poses, workspace.m_LeafWeights, count);
        ResetMotionOutput(layerMotion);
        // Leaves within a layer are blended over the full body. The body mask takes effect only
        // when the layer is laid over the result, so the snapshot below also holds an unmasked
        // layer.
        BlendMotionOutputs(layerMotion, motions, workspace.m_LeafWeights, count, false, true, full);
        if (hasSnapshot && machineMemory.m_InTransition)
        {
            // Pose and motion are saved together on each frame of a transition, because an
            // interruption resumes from both and they have to describe the same moment.
            CopyHumanPose(*snapshotPose, layerPose);
            CopyMotionOutput(*snapshotMotion, layerMotion, false, true, full);
        }
        if (first)
        {
            // The first layer replaces the reset pose outright and its weight is not used.
            // basePose receives the same pose and is not touched again, so it shows the character
            // without the layers above.
            CopyHumanPose(pose, layerPose);
            if (basePose != nullptr)
                CopyHumanPose(*basePose, layerPose);
            CopyMotionOutput(motion, layerMotion, false, true, full);
            first = false;
        }
        else if (layer.IsAdditive())
        {
            // Pose and motion get the same weight and mask, in this branch and in the override
            // branch, so that the body parts a layer moves and the motion they cause stay
            // together.
            HumanPoseBlendAdditive(pose, layerPose, weight, mask);
            AddMotionOutputLayer(motion, layerMotion, weight, false, true, mask);
        }
        else
        {
            HumanPoseBlendOverride(pose, layerPose, weight, mask);
            BlendMotionOutputLayer(motion, layerMotion, weight, false, true, mask);
        }
    }
}

// The first mask entry with this path hash decides, and a weight of 0 there counts as not held. A
// layer without a mask, or a path missing from it, also gives false, so a caller that takes an
// absent mask to mean everything has to test for that itself.
bool LayerMaskHolds(const LayerConstant& layer, std::uint32_t pathHash)
{
    const SkeletonMask* mask = layer.m_SkeletonMask.Get();
    for (std::uint32_t k = 0; mask != nullptr && k < mask->m_Count; ++k)
        if (mask->m_Data[k].m_PathHash == pathHash)
            return mask->m_Data[k].m_Weight > 0;
    return false;
}
}
