// Builds animation constants from arbitrary bytes the way a stored asset
// reads them: every counted array is allocated at its own count, and every
// other field (indices, declared sizes, times, modes) comes from the bytes.
// Each constant goes through its check; one that passes is evaluated once.
// Shared by the in-suite damaged-constant test and the libFuzzer target.
#pragma once

#include "Runtime/Kinovar/BlendTree.h"
#include "Runtime/Kinovar/Clip.h"
#include "Runtime/Kinovar/ClipMotion.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/Limb.h"
#include "Runtime/Kinovar/StateMachine.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace KinovarFuzzHarness
{
using namespace kinovar;

// Reads the input front to back and never fails. Past the end U8 returns 0, so Count gives 0,
// Float gives -4 and Index gives -1 for a positive range, and every loop still ends on a short
// input. Each read shifts the ones after it, so adding or removing one changes what a saved input
// means.
class Bytes
{
public:
    Bytes(const std::uint8_t* data, size_t size) : m_Data(data), m_Size(size) {}
    std::uint8_t U8() { return m_At < m_Size ? m_Data[m_At++] : 0; }
    std::uint32_t U32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(U8()) << (8 * i);
        return v;
    }
    // Mostly small values, sometimes anything.
    std::int32_t Index(std::int32_t range)
    {
        // 200 of the 256 kinds give -1 to range, so both neighbours of the valid span occur: range
        // 4 takes a byte modulo 6, less 1, giving -1 to 4. The rest give any 32-bit value. A range
        // of 0 or less returns 0 without a second byte, which also keeps the modulus from being
        // zero.
        const std::uint8_t kind = U8();
        if (kind < 200)
            return range <= 0 ? 0 : std::int32_t(U8() % (range + 2)) - 1;
        return static_cast<std::int32_t>(U32());
    }
    float Float()
    {
        // 220 of 256 kinds give steps of 1/32 from -4 to 3.96875; byte 160 becomes (160 - 128) /
        // 32 = 1. The rest take raw bits, so NaN and infinities occur too.
        const std::uint8_t kind = U8();
        if (kind < 220)
            return (float(U8()) - 128.0f) / 32.0f;
        const std::uint32_t bits = U32();
        float f;
        std::memcpy(&f, &bits, sizeof(f));
        return f;
    }
    // The limit itself is included: Count(4) gives 0 to 4.
    std::uint32_t Count(std::uint32_t limit) { return U8() % (limit + 1); }

private:
    const std::uint8_t* m_Data;
    size_t m_Size;
    size_t m_At = 0;
};

// A count of 0 gives a null pointer, so constants with empty arrays reach the checks as well.
template<class T>
T* Array(memory::Allocator& allocator, std::uint32_t count)
{
    return count == 0 ? nullptr : allocator.ConstructArray<T>(count);
}

inline void FuzzSkeleton(Bytes& in, memory::Allocator& allocator)
{
    const std::uint32_t count = in.Count(12), axes = in.Count(12);
    Skeleton* skeleton = CreateSkeleton(count, axes, allocator);
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // With 3 nodes a parent is usually -1 to 3, so a node can name itself, a later node or one
        // past the end. ValidateSkeleton has to see this before a pose function follows the
        // parents.
        skeleton->m_Node[i].m_ParentId = in.Index(std::int32_t(count));
        skeleton->m_Node[i].m_AxesId = in.Index(std::int32_t(axes));
        skeleton->m_ID[i] = in.U8();
    }
    for (std::uint32_t i = 0; i < axes; ++i)
    {
        skeleton->m_AxesArray[i].m_Type = in.U8() % 5;
        skeleton->m_AxesArray[i].m_Limit.m_Min.x = in.Float();
        skeleton->m_AxesArray[i].m_Limit.m_Max.y = in.Float();
    }
    // The count test is needed even for a skeleton that passes: the node below is a byte modulo
    // count, which would divide by zero.
    if (!ValidateSkeleton(*skeleton) || count == 0)
        return;
    SkeletonPose* local = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    for (std::uint32_t i = 0; i < count; ++i)
        local->m_X[i].t = float4(in.Float(), in.Float(), in.Float(), 0);
    // Global is filled from local before local is rebuilt from it, so the second call reads a
    // complete pose. Results are not compared; an input fails only by what happens while it runs.
    LocalToGlobalPose(*skeleton, *local, *global);
    GlobalToLocalPose(*skeleton, *global, *local);
    const std::int32_t node = std::int32_t(in.U8() % count);
    ComputeNodeGlobal(*skeleton, *local, *global, node, -1);
    ChainGlobalToLocal(*skeleton, *global, *local, node, -1);
    float4 muscles(in.Float(), in.Float(), in.Float(), 0);
    MusclesToNodeRotation(*skeleton, *local, muscles, node);
    NodeRotationToMuscles(muscles, *skeleton, *local, node);
}

inline Clip* FuzzClipConstant(Bytes& in, memory::Allocator& allocator)
{
    Clip* clip = allocator.Construct<Clip>();
    const std::uint32_t words = in.Count(40);
    std::uint32_t* data = Array<std::uint32_t>(allocator, words);
    // Stream words: mostly a plausible layout, any word may be anything.
    for (std::uint32_t i = 0; i < words; ++i)
        data[i] = in.U8() < 128 ? in.U8() % 4 : in.U32();
    SetOffsetPtr(clip->m_StreamedClip.data, data);
    // dataSize and m_SampleArraySize state the true allocations, so a check can measure against
    // them. Curve and frame counts are drawn apart from them: 8 frames of 6 curves can be declared
    // over 0 samples.
    clip->m_StreamedClip.dataSize = words;
    clip->m_StreamedClip.curveCount = in.Count(6);
    const std::uint32_t samples = in.Count(24);
    float* sampleArray = Array<float>(allocator, samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        sampleArray[i] = in.Float();
    SetOffsetPtr(clip->m_DenseClip.m_SampleArray, sampleArray);
    clip->m_DenseClip.m_SampleArraySize = samples;
    clip->m_DenseClip.m_FrameCount = in.Index(8);
    clip->m_DenseClip.m_CurveCount = in.Count(6);
    clip->m_DenseClip.m_SampleRate = in.Float();
    clip->m_DenseClip.m_BeginTime = in.Float();
    const std::uint32_t constants = in.Count(6);
    float* constantArray = Array<float>(allocator, constants);
    for (std::uint32_t i = 0; i < constants; ++i)
        constantArray[i] = in.Float();
    SetOffsetPtr(clip->m_ConstantClip.data, constantArray);
    // No other size is set for this array, so the curve count has to be its true length; a check
    // could not tell a wrong one.
    clip->m_ConstantClip.curveCount = constants;
    return clip;
}

inline void FuzzClip(Bytes& in, memory::Allocator& allocator)
{
    Clip* clip = FuzzClipConstant(in, allocator);
    ClipMuscleConstant* muscle = allocator.Construct<ClipMuscleConstant>();
    SetOffsetPtr(muscle->m_Clip, clip);
    // The modulo keeps the write inside the array, so only the stored index can be bad. A slot
    // drawn twice keeps the later value.
    const std::uint32_t slots = in.Count(8);
    for (std::uint32_t i = 0; i < slots; ++i)
        muscle->m_IndexArray[in.U8() % kMuscleClipSlotCount] = in.Index(8);
    muscle->m_LoopTime = in.U8() & 1;
    muscle->m_LoopBlend = in.U8() & 1;
    muscle->m_HeightFromFeet = in.U8() & 1;
    muscle->m_StopTime = in.Float();
    if (!ValidateClipMuscleConstant(*muscle))
        return;
    const std::uint32_t total = clip->GetCurveCount();
    ClipMemory* memory = CreateClipMemory(*clip, total, allocator);
    ClipOutput* output = CreateClipOutput(total, allocator);
    // The times are unordered and share one memory, so a step may jump back behind the state an
    // earlier one left.
    for (int step = 0; step < 3; ++step)
        EvaluateClip(*clip, ClipInput { in.Float() }, *memory, *output);
    ClipMotionInput input;
    input.m_Time = in.Float();
    input.m_PreviousTime = in.Float();
    input.m_TargetTime = in.Float();
    // The input is built after the check and not covered by it, so the target index, like the
    // times, reaches evaluation with any value.
    input.m_TargetIndex = in.Index(6);
    input.m_Mirror = in.U8() & 1;
    MotionOutput motion;
    HumanPose pose;
    EvaluateGenericRootMotion(*muscle, input, motion, *memory);
    ComputePreviousRootAndFeet(*muscle, input, motion, *memory);
    if (output->m_Values != nullptr)
        EvaluateHumanClipMotion(*muscle, input, output->m_Values, motion, pose, *memory);
}

// Returns an unchecked tree of 0 to 6 nodes. FuzzBlendTree checks it directly, FuzzStateMachine as
// part of the whole machine. Until then nothing may follow its child links, which can form a loop.
inline BlendTreeConstant* FuzzTreeConstant(Bytes& in, memory::Allocator& allocator)
{
    BlendTreeConstant* tree = allocator.Construct<BlendTreeConstant>();
    const std::uint32_t count = in.Count(6);
    OffsetPtr<BlendTreeNodeConstant>* nodes = Array<OffsetPtr<BlendTreeNodeConstant>>(allocator, count);
    SetOffsetPtr(tree->m_NodeArray, nodes);
    tree->m_NodeCount = count;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
        SetOffsetPtr(nodes[i], node);
        node->m_BlendType = in.U8() % 5;
        node->m_BlendEventID = in.U8() % 3;
        node->m_BlendEventYID = in.U8() % 3;
        const std::uint32_t children = in.Count(4);
        std::uint32_t* indices = Array<std::uint32_t>(allocator, children);
        // With 3 nodes a link is usually 0 to 3, or -1, which the cast turns into 4294967295. A
        // node can be its own child or have several parents.
        for (std::uint32_t c = 0; c < children; ++c)
            indices[c] = std::uint32_t(in.Index(std::int32_t(count)));
        SetOffsetPtr(node->m_ChildIndices, indices);
        node->m_ChildCount = children;
        node->m_ClipID = in.U8() < 100 ? kNoClipId : in.U8();
        node->m_Duration = in.Float();
        // Blend data is attached by its own coin toss, whatever m_BlendType says, and its counts
        // are drawn apart from the node's child count, so type, data and children may disagree.
        if (in.U8() & 1)
        {
            Blend1dDataConstant* data = allocator.Construct<Blend1dDataConstant>();
            const std::uint32_t n = in.Count(4);
            float* thresholds = Array<float>(allocator, n);
            for (std::uint32_t k = 0; k < n; ++k)
                thresholds[k] = in.Float();
            SetOffsetPtr(data->m_ChildThresholdArray, thresholds);
            data->m_ChildCount = n;
            SetOffsetPtr(node->m_Blend1dData, data);
        }
        if (in.U8() & 1)
        {
            Blend2dDataConstant* data = allocator.Construct<Blend2dDataConstant>();
            const std::uint32_t n = in.Count(4), pairs = in.Count(16);
            Vector2f* positions = Array<Vector2f>(allocator, n);
            float* magnitudes = Array<float>(allocator, n);
            for (std::uint32_t k = 0; k < n; ++k)
                positions[k] = { in.Float(), in.Float() }, magnitudes[k] = in.Float();
            Vector2f* vectors = Array<Vector2f>(allocator, pairs);
            float* inverse = Array<float>(allocator, pairs);
            for (std::uint32_t k = 0; k < pairs; ++k)
                vectors[k] = { in.Float(), in.Float() }, inverse[k] = in.Float();
            MotionNeighborList* lists = CreateMotionNeighborListArray(allocator, n);
            for (std::uint32_t k = 0; k < n; ++k)
            {
                const std::uint32_t m = in.Count(4);
                std::uint32_t* neighbours = Array<std::uint32_t>(allocator, m);
                for (std::uint32_t j = 0; j < m; ++j)
                    neighbours[j] = std::uint32_t(in.Index(std::int32_t(n)));
                SetOffsetPtr(lists[k].m_NeighborArray, neighbours);
                lists[k].m_Count = m;
            }
            SetOffsetPtr(data->m_ChildPositionArray, positions), data->m_ChildPositionCount = n;
            SetOffsetPtr(data->m_ChildMagnitudeArray, magnitudes), data->m_ChildMagnitudeCount = n;
            SetOffsetPtr(data->m_ChildPairVectorArray, vectors), data->m_ChildPairVectorCount = pairs;
            SetOffsetPtr(data->m_ChildPairAvgMagInvArray, inverse), data->m_ChildPairAvgMagInvCount = pairs;
            SetOffsetPtr(data->m_ChildNeighborListArray, lists), data->m_ChildNeighborListCount = n;
            SetOffsetPtr(node->m_Blend2dData, data);
        }
    }
    return tree;
}

// Built bottom up, from conditions to transitions to states to the machine, because each builder
// takes pointers to finished parts. Some fields the builders fill are then overwritten, before the
// check.
inline void FuzzStateMachine(Bytes& in, memory::Allocator& allocator)
{
    const std::uint32_t stateCount = in.Count(3);
    std::vector<StateConstant*> states;
    auto transitions = [&](std::uint32_t count) {
        std::vector<TransitionConstant*> list;
        for (std::uint32_t t = 0; t < count; ++t)
        {
            std::vector<ConditionConstant*> conditions;
            const std::uint32_t n = in.Count(2);
            for (std::uint32_t c = 0; c < n; ++c)
                conditions.push_back(CreateConditionConstant(in.U8() % 9, in.U8() % 4, in.Float(), in.Float(), allocator));
            // With 2 states the destination is usually 0, 1, 2 or 4294967295. With no states Index
            // mostly gives 0, which then names a state that does not exist.
            TransitionConstant* transition = CreateTransitionConstant(conditions.data(), n, std::uint32_t(in.Index(std::int32_t(stateCount))),
                                                                      in.Float(), in.Float(), in.U8() & 1, allocator);
            transition->m_CanTransitionToSelf = in.U8() & 1;
            list.push_back(transition);
        }
        return list;
    };
    for (std::uint32_t s = 0; s < stateCount; ++s)
    {
        std::vector<TransitionConstant*> own = transitions(in.Count(2));
        BlendTreeConstant* tree = in.U8() & 1 ? FuzzTreeConstant(in, allocator) : nullptr;
        StateConstant* state = CreateStateConstant(own.data(), std::uint32_t(own.size()), in.Float(), true, in.U8() & 1, in.Float(), &tree, 1,
                                                   in.U8() % 4, in.U8() % 4, 0, true, allocator);
        // About 8 % of states get a drawn tree index, though only slot 0 was built. Keeping this
        // rare lets more machines get past the check.
        if (in.U8() < 20)
            state->m_BlendTreeConstantIndexArray[0] = in.Index(2);
        states.push_back(state);
    }
    std::vector<TransitionConstant*> any = transitions(in.Count(2));
    StateMachineConstant* machine = CreateStateMachineConstant(states.data(), stateCount, std::uint32_t(in.Index(std::int32_t(stateCount))), any.data(),
                                                               std::uint32_t(any.size()), 1, allocator);
    if (in.U8() < 20)
        machine->m_MotionSetCount = in.U8() % 3;
    if (!ValidateStateMachine(*machine))
        return;
    const std::uint32_t codes[] = { kTriggerType, kBoolType, kIntType, kFloatType };
    ValueArrayConstant* parameters = CreateValueArrayConstant(codes, 4, allocator);
    for (std::uint32_t i = 0; i < 4; ++i)
        parameters->m_ValueArray[i].m_ID = i;
    ValueArray* values = CreateValueArray(*parameters, allocator);
    values->m_BoolValues[0] = in.U8() & 1;
    values->m_FloatValues[0] = in.Float();
    values->m_IntValues[0] = in.Index(4);
    // Workspace and output serve all states, so they are sized for the largest tree: leaf counts
    // of 2 and 5 give 5. States without a tree are skipped. Counting relies on sound child links,
    // so it has to follow the check.
    std::uint32_t leaves = 0;
    for (std::uint32_t s = 0; s < machine->m_StateConstantCount; ++s)
        if (const BlendTreeConstant* tree = GetStateBlendTree(*machine->m_StateConstantArray[s], 0))
        {
            const std::uint32_t n = GetBlendTreeLeafCount(*tree);
            leaves = n > leaves ? n : leaves;
        }
    StateMachineMemory* memory = CreateStateMachineMemory(*machine, allocator);
    StateMachineWorkspace* workspace = CreateStateMachineWorkspace(*machine, leaves, allocator);
    StateMachineOutput* output = CreateStateMachineOutput(*machine, leaves, allocator);
    // The workspace keeps a pointer to this local array, so it must live through the frame loop,
    // and the count set below must match its length.
    std::uint8_t resets[2] = {};
    workspace->m_ParameterConstant = parameters;
    workspace->m_TriggerResetFlags = resets;
    workspace->m_TriggerResetCount = 2;
    std::vector<ClipListEntry> clips(3);
    // The first value is 0 to 3, while the last state's index is 2 at most. The request is not
    // part of the machine, so the check above does not cover it.
    GotoStateInfo go { std::uint32_t(in.U8() % 4), in.Float(), in.Float(), in.Float(), in.Float() };
    memory->m_ActiveGotoState = in.U8() & 1;
    // All four frames share the request, values, memory, workspace and output, so each starts from
    // what the one before left. The input's first number is drawn anew and may be negative or NaN.
    for (int frame = 0; frame < 4; ++frame)
    {
        StateMachineInput input { in.Float(), values, nullptr, &go };
        EvaluateStateMachine(*machine, input, *output, *memory, *workspace, ClipList { clips.data(), 3 });
    }
}

inline void FuzzBlendTree(Bytes& in, memory::Allocator& allocator)
{
    BlendTreeConstant* tree = FuzzTreeConstant(in, allocator);
    if (!ValidateBlendTree(*tree))
        return;
    // IDs 0 to 2 cover both blend event IDs of a node, which are drawn modulo 3.
    const std::uint32_t codes[] = { kFloatType, kFloatType, kFloatType };
    ValueArrayConstant* parameters = CreateValueArrayConstant(codes, 3, allocator);
    ValueArray* values = CreateValueArray(*parameters, allocator);
    for (std::uint32_t i = 0; i < 3; ++i)
    {
        parameters->m_ValueArray[i].m_ID = i;
        values->m_FloatValues[i] = in.Float();
    }
    BlendTreeInput input { parameters, values };
    BlendTreeWorkspace* workspace = CreateBlendTreeWorkspace(tree->m_NodeCount, allocator);
    BlendTreeOutput* output = CreateBlendTreeOutput(GetBlendTreeLeafCount(*tree), allocator);
    std::vector<ClipListEntry> clips(2);
    EvaluateBlendTree(*tree, input, *output, *workspace, ClipList { clips.data(), 2 }, in.U8());
    GetMaxBlendedLeafCount(*tree);
}

// Starts from a finished T-pose humanoid and damages a few indices instead of drawing the whole
// constant. With no damage the bytes act through the pose alone.
inline void FuzzHuman(Bytes& in, memory::Allocator& allocator)
{
    Human* human = build::TPoseHuman(allocator);
    const std::uint32_t changes = in.Count(4);
    for (std::uint32_t i = 0; i < changes; ++i)
        human->m_HumanBoneIndex[in.U8() % kHumanBoneCount] = in.Index(std::int32_t(human->m_Skeleton->m_Count));
    if (in.U8() & 1)
        human->m_LeftHand->m_HandBoneIndex[in.U8() % kHandBoneCount] = in.Index(std::int32_t(human->m_Skeleton->m_Count));
    if (in.U8() < 30)
        human->m_ColliderIndex[in.U8() % kHumanBoneCount] = in.Index(30);
    if (!ValidateHuman(*human))
        return;
    HumanPose pose, out;
    // The pose is not checked: angles, goals and weights go to the solvers as drawn, including NaN
    // and weights outside 0 to 1.
    for (float& m : pose.m_DoFArray)
        m = in.Float();
    pose.m_RootX.t = float4(in.Float(), in.Float(), in.Float(), 0);
    for (HumanGoal& goal : pose.m_GoalArray)
    {
        goal.m_X.t = float4(in.Float(), in.Float(), in.Float(), 0);
        goal.m_WeightT = in.Float();
        goal.m_WeightR = in.Float();
    }
    pose.m_LookAtPosition = float4(in.Float(), in.Float(), in.Float(), 0);
    pose.m_LookAtWeight = float4(in.Float(), in.Float(), in.Float(), in.Float());
    SkeletonPose* local = CreateSkeletonPose(*human->m_Skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*human->m_Skeleton, allocator);
    SkeletonPose* work = CreateSkeletonPose(*human->m_Skeleton, allocator);
    // The order matters: ApplyHumanPose fills out and the local pose, global is refreshed from
    // local, IK works on all three, and the twist step comes last, on the local pose IK has
    // changed.
    ApplyHumanPose(*human, pose, nullptr, xform(), out, *local, *global);
    LocalToGlobalPose(*human->m_Skeleton, *local, *global);
    SolveHumanIK(*human, out, *local, *global, *work);
    SolveTwist(*human, *local, *work);
}

// One input: the first byte picks the constant.
inline void Run(const std::uint8_t* data, size_t size)
{
    // Without this, an empty input would be read at byte 0 and size - 1 would wrap to a huge
    // length.
    if (size == 0)
        return;
    Bytes in(data + 1, size - 1);
    memory::ChainedAllocator allocator(16384);
    // The remainder is part of the input format: reordering cases or changing the 6 sends saved
    // inputs to other constants. Byte 7 gives 1, a clip with its muscle data; 5 and 11 take the
    // default, a bare clip read curve by curve.
    switch (data[0] % 6)
    {
    case 0: FuzzSkeleton(in, allocator); break;
    case 1: FuzzClip(in, allocator); break;
    case 2: FuzzBlendTree(in, allocator); break;
    case 3: FuzzStateMachine(in, allocator); break;
    case 4: FuzzHuman(in, allocator); break;
    default:
    {
        Clip* clip = FuzzClipConstant(in, allocator);
        const char* fault = nullptr;
        if (ValidateClip(*clip, &fault))
        {
            ClipMemory* memory = CreateClipMemory(*clip, clip->GetCurveCount(), allocator);
            for (std::uint32_t k = 0; k < clip->GetCurveCount(); ++k)
                EvaluateClipCurve(*clip, ClipInput { in.Float() }, *memory, k);
        }
        break;
    }
    }
}
}
