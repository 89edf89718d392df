/*
 * Builds, checks and runs an animation state machine. The Create functions assemble constant data
 * from parts, and ValidateStateMachine checks what evaluation later takes for granted.
 * EvaluateStateMachine advances one step: it evaluates the current state, starts a goto or the
 * first transition whose conditions hold, then evaluates the next state and blends until that one
 * takes over. Progress lives in the memory object between calls, the workspace holds scratch trees
 * and the trigger reset flags, and the output lists weighted leaf clips for each motion set.
 */
#include "Runtime/Kinovar/StateMachine.h"

#include <cmath>

namespace kinovar
{
namespace state_detail
{
// Stores pointers to the items, not copies, so the items have to outlive the array. Null means
// either no items or no memory, and callers then store a count of 0.
template<class T>
OffsetPtr<T>* PointerArray(T* const* items, std::uint32_t count, memory::Allocator& allocator)
{
    OffsetPtr<T>* array = count == 0 ? nullptr : allocator.ConstructArray<OffsetPtr<T>>(count);
    for (std::uint32_t i = 0; array != nullptr && i < count; ++i)
        SetOffsetPtr(array[i], items[i]);
    return array;
}

// Evaluation follows these pointers and the destination index without further tests, so each must
// be usable.
bool ValidateTransition(const TransitionConstant* transition, std::uint32_t stateCount)
{
    if (transition == nullptr || transition->m_DestinationState >= stateCount)
        return false;
    if (transition->m_ConditionConstantCount > 0 && transition->m_ConditionConstantArray.IsNull())
        return false;
    for (std::uint32_t c = 0; c < transition->m_ConditionConstantCount; ++c)
        if (transition->m_ConditionConstantArray[c].IsNull())
            return false;
    return true;
}
}
using namespace state_detail;

ConditionConstant* CreateConditionConstant(std::uint32_t mode, std::uint32_t eventId, float threshold, float exitTime, memory::Allocator& allocator)
{
    ConditionConstant* condition = allocator.Construct<ConditionConstant>();
    if (condition == nullptr)
        return nullptr;
    condition->m_ConditionMode = mode;
    condition->m_EventID = eventId;
    condition->m_EventThreshold = threshold;
    condition->m_ExitTime = exitTime;
    return condition;
}

TransitionConstant* CreateTransitionConstant(ConditionConstant* const* conditions, std::uint32_t conditionCount, std::uint32_t destination,
                                             float duration, float offset, bool atomic, memory::Allocator& allocator)
{
    TransitionConstant* transition = allocator.Construct<TransitionConstant>();
    if (transition == nullptr)
        return nullptr;
    OffsetPtr<ConditionConstant>* array = PointerArray(conditions, conditionCount, allocator);
    SetOffsetPtr(transition->m_ConditionConstantArray, array);
    // The count follows the array, so a failed allocation cannot leave loops running over null. A
    // transition without conditions does not fire, since EvaluateConditions refuses an empty list.
    transition->m_ConditionConstantCount = array == nullptr ? 0 : conditionCount;
    transition->m_DestinationState = destination;
    transition->m_TransitionDuration = duration;
    transition->m_TransitionOffset = offset;
    transition->m_Atomic = atomic;
    return transition;
}

// blendTrees has one slot per motion set, and a slot may be null. The trees present are packed
// together and reached through an index array: {A, null, B} gives the indices {0, -1, 1} and two
// trees. Trees and transitions are referenced, not copied.
StateConstant* CreateStateConstant(TransitionConstant* const* transitions, std::uint32_t transitionCount, float speed, bool ikOnFeet, bool mirror,
                                   float cycleOffset, BlendTreeConstant* const* blendTrees, std::uint32_t motionSetCount, std::uint32_t nameID,
                                   std::uint32_t pathID, std::uint32_t tagID, bool loop, memory::Allocator& allocator)
{
    StateConstant* state = allocator.Construct<StateConstant>();
    if (state == nullptr)
        return nullptr;
    OffsetPtr<TransitionConstant>* transitionArray = PointerArray(transitions, transitionCount, allocator);
    SetOffsetPtr(state->m_TransitionConstantArray, transitionArray);
    state->m_TransitionConstantCount = transitionArray == nullptr ? 0 : transitionCount;

    std::int32_t* indices = motionSetCount == 0 ? nullptr : allocator.ConstructArray<std::int32_t>(motionSetCount);
    LeafInfoConstant* leafInfos = motionSetCount == 0 ? nullptr : allocator.ConstructArray<LeafInfoConstant>(motionSetCount);
    std::uint32_t treeCount = 0;
    for (std::uint32_t i = 0; i < motionSetCount; ++i)
        if (blendTrees[i] != nullptr)
            ++treeCount;
    OffsetPtr<BlendTreeConstant>* trees = treeCount == 0 ? nullptr : allocator.ConstructArray<OffsetPtr<BlendTreeConstant>>(treeCount);
    // treeCount is part of the test because a null tree array is normal when every slot is empty.
    // On this path the fields set below keep their initial values.
    if (motionSetCount > 0 && (indices == nullptr || leafInfos == nullptr || (treeCount > 0 && trees == nullptr)))
        return state;
    std::uint32_t tree = 0;
    for (std::uint32_t i = 0; i < motionSetCount; ++i)
    {
        if (blendTrees[i] == nullptr)
        {
            indices[i] = -1;
            continue;
        }
        indices[i] = static_cast<std::int32_t>(tree);
        SetOffsetPtr(trees[tree++], blendTrees[i]);
        // The clip ids are copied out of the tree so that EvaluateStateBlendTrees can turn an
        // evaluated clip id into a position in this list.
        const std::uint32_t leaves = GetBlendTreeLeafCount(*blendTrees[i]);
        std::uint32_t* ids = leaves == 0 ? nullptr : allocator.ConstructArray<std::uint32_t>(leaves);
        if (ids != nullptr)
            GetBlendTreeLeafClipIds(*blendTrees[i], ids);
        leafInfos[i].m_IDCount = ids == nullptr ? 0 : leaves;
        SetOffsetPtr(leafInfos[i].m_IDArray, ids);
        leafInfos[i].m_IndexOffset = 0;
    }
    state->m_BlendTreeConstantIndexCount = motionSetCount;
    SetOffsetPtr(state->m_BlendTreeConstantIndexArray, indices);
    SetOffsetPtr(state->m_LeafInfoArray, leafInfos);
    state->m_BlendTreeConstantCount = treeCount;
    SetOffsetPtr(state->m_BlendTreeConstantArray, trees);
    state->m_NameID = nameID;
    state->m_PathID = pathID;
    state->m_TagID = tagID;
    state->m_Speed = speed;
    state->m_CycleOffset = cycleOffset;
    state->m_IKOnFeet = ikOnFeet;
    state->m_Loop = loop;
    state->m_Mirror = mirror;
    return state;
}

// motionSetCount has to equal the number of slots each state was created with, or
// ValidateStateMachine refuses the machine.
StateMachineConstant* CreateStateMachineConstant(StateConstant* const* states, std::uint32_t stateCount, std::uint32_t defaultState,
                                                 TransitionConstant* const* anyStateTransitions, std::uint32_t anyStateCount,
                                                 std::uint32_t motionSetCount, memory::Allocator& allocator)
{
    StateMachineConstant* machine = allocator.Construct<StateMachineConstant>();
    if (machine == nullptr)
        return nullptr;
    OffsetPtr<StateConstant>* stateArray = PointerArray(states, stateCount, allocator);
    SetOffsetPtr(machine->m_StateConstantArray, stateArray);
    machine->m_StateConstantCount = stateArray == nullptr ? 0 : stateCount;
    OffsetPtr<TransitionConstant>* anyArray = PointerArray(anyStateTransitions, anyStateCount, allocator);
    SetOffsetPtr(machine->m_AnyStateTransitionConstantArray, anyArray);
    machine->m_AnyStateTransitionConstantCount = anyArray == nullptr ? 0 : anyStateCount;
    machine->m_DefaultState = defaultState;
    machine->m_MotionSetCount = motionSetCount;
    return machine;
}

// Checks the pointers, indices and counts that lookup and evaluation use. A machine without states
// can pass; EvaluateStateMachine then produces no leaves.
bool ValidateStateMachine(const StateMachineConstant& machine)
{
    const std::uint32_t stateCount = machine.m_StateConstantCount;
    if (stateCount > 0 && (machine.m_StateConstantArray.IsNull() || machine.m_DefaultState >= stateCount))
        return false;
    // Transition identifiers keep their ranges apart.
    if (machine.m_AnyStateTransitionConstantCount >= kGotoTransitionId - kAnyStateTransitionBase)
        return false;
    if (machine.m_AnyStateTransitionConstantCount > 0 && machine.m_AnyStateTransitionConstantArray.IsNull())
        return false;
    for (std::uint32_t t = 0; t < machine.m_AnyStateTransitionConstantCount; ++t)
        if (!ValidateTransition(machine.m_AnyStateTransitionConstantArray[t].Get(), stateCount))
            return false;
    for (std::uint32_t s = 0; s < stateCount; ++s)
    {
        const StateConstant* state = machine.m_StateConstantArray[s].Get();
        // An own transition's index is also its identifier, so the count must stay below the base
        // where any-state identifiers begin; otherwise GetTransitionConstant would look in the
        // wrong list.
        if (state == nullptr || state->m_TransitionConstantCount >= kAnyStateTransitionBase)
            return false;
        if (state->m_TransitionConstantCount > 0 && state->m_TransitionConstantArray.IsNull())
            return false;
        for (std::uint32_t t = 0; t < state->m_TransitionConstantCount; ++t)
            if (!ValidateTransition(state->m_TransitionConstantArray[t].Get(), stateCount))
                return false;
        // Evaluation indexes m_LeafInfoArray by motion set, so each state needs a slot for every
        // set, even for one without a tree.
        if (state->m_BlendTreeConstantIndexCount != machine.m_MotionSetCount)
            return false;
        if (state->m_BlendTreeConstantIndexCount > 0 && (state->m_BlendTreeConstantIndexArray.IsNull() || state->m_LeafInfoArray.IsNull()))
            return false;
        if (state->m_BlendTreeConstantCount > 0 && state->m_BlendTreeConstantArray.IsNull())
            return false;
        for (std::uint32_t i = 0; i < state->m_BlendTreeConstantIndexCount; ++i)
        {
            const std::int32_t index = state->m_BlendTreeConstantIndexArray[i];
            if (index < -1 || (index >= 0 && static_cast<std::uint32_t>(index) >= state->m_BlendTreeConstantCount))
                return false;
            const LeafInfoConstant& info = state->m_LeafInfoArray[i];
            if (info.m_IDCount > 0 && info.m_IDArray.IsNull())
                return false;
        }
        for (std::uint32_t i = 0; i < state->m_BlendTreeConstantCount; ++i)
        {
            const BlendTreeConstant* tree = state->m_BlendTreeConstantArray[i].Get();
            if (tree == nullptr || !ValidateBlendTree(*tree))
                return false;
        }
    }
    return true;
}

// Either identifier counts, and the first state that matches wins: an earlier state with this name
// id is taken before a later one with this path id.
std::int32_t FindStateIndex(const StateMachineConstant& machine, std::uint32_t id)
{
    for (std::uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
    {
        const StateConstant& state = *machine.m_StateConstantArray[s];
        if (state.m_PathID == id || state.m_NameID == id)
            return static_cast<std::int32_t>(s);
    }
    return -1;
}

// One number names a transition in three ranges. Below the base it is an index into the state's
// own list; from the base on it is an index into the any-state list, so base + 2 is any-state
// entry 2; kGotoTransitionId and above have no constant and give null. An index past the end of
// its list also gives null.
const TransitionConstant* GetTransitionConstant(const StateMachineConstant& machine, const StateConstant& state, std::uint32_t transitionId)
{
    if (transitionId < kAnyStateTransitionBase)
        return transitionId < state.m_TransitionConstantCount ? state.m_TransitionConstantArray[transitionId].Get() : nullptr;
    if (transitionId < kGotoTransitionId)
    {
        const std::uint32_t index = transitionId - kAnyStateTransitionBase;
        return index < machine.m_AnyStateTransitionConstantCount ? machine.m_AnyStateTransitionConstantArray[index].Get() : nullptr;
    }
    return nullptr;
}

const BlendTreeConstant* GetStateBlendTree(const StateConstant& state, std::uint32_t motionSet)
{
    if (motionSet >= state.m_BlendTreeConstantIndexCount)
        return nullptr;
    const std::int32_t index = state.m_BlendTreeConstantIndexArray[motionSet];
    if (index < 0 || static_cast<std::uint32_t>(index) >= state.m_BlendTreeConstantCount)
        return nullptr;
    return state.m_BlendTreeConstantArray[index].Get();
}

// Tree workspaces are shared by all states, one per motion set, so each is made as large as the
// biggest tree in any state.
std::uint32_t GetMaxStateNodeCount(const StateMachineConstant& machine)
{
    std::uint32_t largest = 0;
    for (std::uint32_t s = 0; s < machine.m_StateConstantCount; ++s)
    {
        const StateConstant& state = *machine.m_StateConstantArray[s];
        for (std::uint32_t t = 0; t < state.m_BlendTreeConstantCount; ++t)
            if (state.m_BlendTreeConstantArray[t]->m_NodeCount > largest)
                largest = state.m_BlendTreeConstantArray[t]->m_NodeCount;
    }
    return largest;
}

// All conditions must hold, and an empty list counts as false. overlap tells how far, in
// normalized time, the state has run past its exit time; with several exit times the last one sets
// it. Use it just when the result is true, as a failed test can leave a value in it.
bool EvaluateConditions(const TransitionConstant& transition, float time, float previousTime, const ValueArray* values,
                        const ValueArrayConstant* parameters, float& overlap)
{
    overlap = 0;
    if (transition.m_ConditionConstantCount == 0)
        return false;
    for (std::uint32_t c = 0; c < transition.m_ConditionConstantCount; ++c)
    {
        const ConditionConstant& condition = *transition.m_ConditionConstantArray[c];
        const std::uint32_t mode = condition.m_ConditionMode;
        if (mode == kConditionAfterExitTime)
        {
            const float t = condition.m_ExitTime;
            bool holds = false;
            // Above 1 the exit time counts whole loops and is crossed once: 2.5 fires when time
            // goes from 2.4 to 2.6, with an overlap of 0.1. The open lower and closed upper bound
            // keep one crossing from counting in two successive steps.
            if (t > 1)
            {
                holds = previousTime < t && t <= time;
                overlap = time - t;
            }
            else
            {
                // Up to 1 the exit time recurs in each loop, so the whole part is removed from
                // both times. If n is below p, the step has wrapped: going from 0.9 to 0.1, an
                // exit time of 0.05 was passed after the wrap, with an overlap of 0.05, and one of
                // 0.95 before it, with 1.1 - 0.95 = 0.15.
                const float p = std::fmod(previousTime, 1.0f), n = std::fmod(time, 1.0f);
                if (n >= p)
                {
                    holds = p < t && t <= n;
                    overlap = n - t;
                }
                else if (p - 1 < t && t <= n)
                {
                    holds = true;
                    overlap = n - t;
                }
                else
                {
                    holds = p < t && t <= n + 1;
                    overlap = n + 1 - t;
                }
            }
            if (!holds)
                return false;
            continue;
        }
        // An unknown mode makes the whole test fail instead of being ignored. The range check
        // needs the parameter modes to stay consecutive.
        if (mode < kConditionBoolTrue || mode > kConditionIntNotEqual)
            return false;
        const std::int32_t entry = FindValueIndex(parameters, condition.m_EventID);
        if (entry < 0 || values == nullptr)
            return false;
        const ValueConstant& value = parameters->m_ValueArray[entry];
        // m_Index is a place within the array for the parameter's type, not within the parameter
        // list, so each case checks it against that array's count.
        const std::uint32_t slot = value.m_Index;
        bool holds = false;
        switch (mode)
        {
        case kConditionBoolTrue:
        case kConditionBoolFalse:
            if (slot >= values->m_BoolCount)
                return false;
            // The second comparison flips the result for the opposite mode. Triggers are read here
            // as well, since their conditions use kConditionBoolTrue.
            holds = (values->m_BoolValues[slot] != 0) == (mode == kConditionBoolTrue);
            break;
        case kConditionIntEqual:
        case kConditionIntNotEqual:
            if (slot >= values->m_IntCount)
                return false;
            holds = (static_cast<float>(values->m_IntValues[slot]) == condition.m_EventThreshold) == (mode == kConditionIntEqual);
            break;
        default:
        {
            float v;
            // Above and below accept integers and floats, told apart by the parameter's type. Both
            // are strict, so a value equal to the threshold meets neither.
            if (value.m_Type == kIntType && slot < values->m_IntCount)
                v = static_cast<float>(values->m_IntValues[slot]);
            else if (value.m_Type == kFloatType && slot < values->m_FloatCount)
                v = values->m_FloatValues[slot];
            else
                return false;
            holds = mode == kConditionAbove ? v > condition.m_EventThreshold : v < condition.m_EventThreshold;
            break;
        }
        }
        if (!holds)
            return false;
    }
    return true;
}

// Starts in the default state. If the weights cannot be allocated the count becomes 0, and
// EvaluateStateMachine then runs without motion sets instead of writing through null.
StateMachineMemory* CreateStateMachineMemory(const StateMachineConstant& machine, memory::Allocator& allocator)
{
    StateMachineMemory* memory = allocator.Construct<StateMachineMemory>();
    if (memory == nullptr)
        return nullptr;
    memory->m_CurrentStateIndex = machine.m_DefaultState;
    float* weights = machine.m_MotionSetCount == 0 ? nullptr : allocator.ConstructArray<float>(machine.m_MotionSetCount);
    memory->m_MotionSetCount = weights == nullptr ? 0 : machine.m_MotionSetCount;
    SetOffsetPtr(memory->m_MotionSetAutoWeightArray, weights);
    return memory;
}

void DestroyStateMachineMemory(StateMachineMemory* memory, memory::Allocator& allocator)
{
    if (memory == nullptr)
        return;
    allocator.Deallocate(memory->m_MotionSetAutoWeightArray.Get());
    allocator.Deallocate(memory);
}

// Makes one tree input, output and workspace per motion set, which the current and the next state
// use in turn. After a failed inner allocation the workspace is still returned, so a non-null
// result does not prove it complete.
StateMachineWorkspace* CreateStateMachineWorkspace(const StateMachineConstant& machine, std::uint32_t maxLeafCount, memory::Allocator& allocator)
{
    StateMachineWorkspace* workspace = allocator.Construct<StateMachineWorkspace>();
    BlendTreeSet* set = allocator.Construct<BlendTreeSet>();
    if (workspace == nullptr || set == nullptr)
        return workspace;
    workspace->m_BlendTreeSet = set;
    const std::uint32_t n = machine.m_MotionSetCount;
    if (n == 0)
        return workspace;
    set->m_Inputs = allocator.ConstructArray<BlendTreeInput*>(n);
    set->m_Outputs = allocator.ConstructArray<BlendTreeOutput*>(n);
    set->m_Workspaces = allocator.ConstructArray<BlendTreeWorkspace*>(n);
    if (set->m_Inputs == nullptr || set->m_Outputs == nullptr || set->m_Workspaces == nullptr)
        return workspace;
    const std::uint32_t nodes = GetMaxStateNodeCount(machine);
    for (std::uint32_t i = 0; i < n; ++i)
    {
        set->m_Inputs[i] = CreateBlendTreeInput(allocator);
        set->m_Outputs[i] = CreateBlendTreeOutput(maxLeafCount, allocator);
        set->m_Workspaces[i] = CreateBlendTreeWorkspace(nodes, allocator);
        if (set->m_Inputs[i] == nullptr || set->m_Outputs[i] == nullptr || set->m_Workspaces[i] == nullptr)
            return workspace;
    }
    // Set last: EvaluateStateMachine reads this count to decide whether the arrays can be used, so
    // it must not speak for slots that failed.
    set->m_MotionSetCount = n;
    return workspace;
}

void DestroyStateMachineWorkspace(StateMachineWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    if (BlendTreeSet* set = workspace->m_BlendTreeSet)
    {
        for (std::uint32_t i = 0; i < set->m_MotionSetCount; ++i)
        {
            DestroyBlendTreeInput(set->m_Inputs[i], allocator);
            DestroyBlendTreeOutput(set->m_Outputs[i], allocator);
            DestroyBlendTreeWorkspace(set->m_Workspaces[i], allocator);
        }
        allocator.Deallocate(set->m_Inputs);
        allocator.Deallocate(set->m_Outputs);
        allocator.Deallocate(set->m_Workspaces);
        allocator.Deallocate(set);
    }
    allocator.Deallocate(workspace);
}

namespace state_detail
{
// Each motion set gets five parallel arrays: the same position in each describes the same leaf. A
// maxLeafCount of 0 makes the sets without arrays and still succeeds.
bool CreateStateOutput(StateOutput& output, std::uint32_t motionSets, std::uint32_t maxLeafCount, memory::Allocator& allocator)
{
    if (motionSets == 0)
        return true;
    output.m_MotionSets = allocator.ConstructArray<StateMotionSetOutput>(motionSets);
    if (output.m_MotionSets == nullptr)
        return false;
    for (std::uint32_t i = 0; i < motionSets && maxLeafCount > 0; ++i)
    {
        StateMotionSetOutput& set = output.m_MotionSets[i];
        set.m_ClipIndices = allocator.ConstructArray<std::uint32_t>(maxLeafCount);
        set.m_Weights = allocator.ConstructArray<float>(maxLeafCount);
        set.m_Reverse = allocator.ConstructArray<bool>(maxLeafCount);
        set.m_Mirror = allocator.ConstructArray<bool>(maxLeafCount);
        set.m_CycleOffsets = allocator.ConstructArray<float>(maxLeafCount);
        if (!set.m_ClipIndices || !set.m_Weights || !set.m_Reverse || !set.m_Mirror || !set.m_CycleOffsets)
            return false;
    }
    return true;
}

void DestroyStateOutput(StateOutput& output, std::uint32_t motionSets, memory::Allocator& allocator)
{
    if (output.m_MotionSets == nullptr)
        return;
    for (std::uint32_t i = 0; i < motionSets; ++i)
    {
        StateMotionSetOutput& set = output.m_MotionSets[i];
        allocator.Deallocate(set.m_ClipIndices);
        allocator.Deallocate(set.m_Weights);
        allocator.Deallocate(set.m_Reverse);
        allocator.Deallocate(set.m_Mirror);
        allocator.Deallocate(set.m_CycleOffsets);
    }
    allocator.Deallocate(output.m_MotionSets);
}
}

StateMachineOutput* CreateStateMachineOutput(const StateMachineConstant& machine, std::uint32_t maxLeafCount, memory::Allocator& allocator)
{
    StateMachineOutput* output = allocator.Construct<StateMachineOutput>();
    if (output == nullptr)
        return nullptr;
    output->m_MotionSetCount = machine.m_MotionSetCount;
    // If the first output fails, the second is not tried. Both counts then go to 0, which makes
    // EvaluateStateMachine leave the sets alone.
    const bool made = CreateStateOutput(output->m_Current, machine.m_MotionSetCount, maxLeafCount, allocator)
        && CreateStateOutput(output->m_Next, machine.m_MotionSetCount, maxLeafCount, allocator);
    output->m_MaxLeafCount = made ? maxLeafCount : 0;
    if (!made)
        output->m_MotionSetCount = 0;
    return output;
}

void DestroyStateMachineOutput(StateMachineOutput* output, memory::Allocator& allocator)
{
    if (output == nullptr)
        return;
    DestroyStateOutput(output->m_Current, output->m_MotionSetCount, allocator);
    DestroyStateOutput(output->m_Next, output->m_MotionSetCount, allocator);
    allocator.Deallocate(output);
}

namespace state_detail
{
// The arguments of one EvaluateStateMachine call, passed together to the helpers. motionSets is
// the reduced count that memory, output and workspace can all hold.
struct Frame
{
    const StateMachineConstant& machine;
    const StateMachineInput& input;
    StateMachineOutput& output;
    StateMachineMemory& memory;
    StateMachineWorkspace& workspace;
    const ClipList& clipList;
    std::uint32_t motionSets;
};

float MotionSetWeight(const StateMachineInput& input, std::uint32_t i) { return input.m_MotionSetWeights == nullptr ? 1.0f : input.m_MotionSetWeights[i]; }

// Appends the leaves of each motion set to out, whose counts the caller must have cleared, and
// returns one length for the whole state, weighted over the sets.
float EvaluateStateBlendTrees(Frame& f, const StateConstant& state, StateOutput& out)
{
    float total = 0;
    BlendTreeSet* set = f.workspace.m_BlendTreeSet;
    for (std::uint32_t i = 0; i < f.motionSets; ++i)
    {
        const BlendTreeConstant* tree = GetStateBlendTree(state, i);
        if (tree == nullptr)
            continue;
        BlendTreeInput& treeInput = *set->m_Inputs[i];
        BlendTreeOutput& treeOutput = *set->m_Outputs[i];
        treeInput.m_Constant = f.workspace.m_ParameterConstant;
        treeInput.m_Values = f.input.m_Values;
        const LeafInfoConstant& info = state.m_LeafInfoArray[i];
        EvaluateBlendTree(*tree, treeInput, treeOutput, *set->m_Workspaces[i], f.clipList, info.m_IndexOffset);
        StateMotionSetOutput& motion = out.m_MotionSets[i];
        for (std::uint32_t e = 0; e < treeOutput.m_MaxBlendedClip; ++e)
        {
            const BlendTreeNodeOutput& leaf = treeOutput.m_OutputBlendArray[e];
            if (leaf.m_ID == kNoClipId)
                break;
            std::uint32_t k = 0;
            // The output carries the position in the state's id list, not the id itself: the
            // second id with an offset of 0 gives index 1. A leaf that is not listed, or that
            // would exceed m_MaxLeafCount, is dropped.
            while (k < info.m_IDCount && info.m_IDArray[k] != leaf.m_ID)
                ++k;
            if (k == info.m_IDCount || motion.m_Count >= f.output.m_MaxLeafCount)
                continue;
            const std::uint32_t at = motion.m_Count++;
            motion.m_ClipIndices[at] = info.m_IndexOffset + k;
            motion.m_Weights[at] = leaf.m_BlendValue;
            // A reversed leaf in a state with negative speed plays forwards again; mirroring
            // cancels out in the same way.
            motion.m_Reverse[at] = leaf.m_Reverse != (state.m_Speed < 0);
            motion.m_Mirror[at] = leaf.m_Mirror != state.m_Mirror;
            motion.m_CycleOffsets[at] = leaf.m_CycleOffset + state.m_CycleOffset;
        }
        // A higher motion set hides the lower ones by its weight. With weights 1 and 0.25 and
        // lengths 2 and 4, set 0 adds 0.75 * 2 = 1.5 and set 1 adds 4 * 0.25 = 1, so the result is
        // 2.5.
        float w = 1;
        for (std::uint32_t j = f.motionSets - 1; j > i; --j)
            if (GetStateBlendTree(state, j) != nullptr)
                w = w - w * MotionSetWeight(f.input, j);
        total += w * treeOutput.m_Duration * MotionSetWeight(f.input, i);
    }
    return total;
}

// Advances one state; returns its duration in seconds.
float EvaluateState(Frame& f, const StateConstant& state, StateOutput& out, bool isCurrent)
{
    for (std::uint32_t i = 0; i < f.motionSets; ++i)
        out.m_MotionSets[i].m_Count = 0;
    out.m_IKOnFeet = state.m_IKOnFeet;
    // The sign of the speed is left out, since it already shows in m_Reverse and time runs forward
    // either way. At speed 2 a length of 3 seconds becomes 1.5.
    const float duration = EvaluateStateBlendTrees(f, state, out) / std::fabs(state.m_Speed);
    // A state without length would divide by zero; with 1 instead, its time advances by the plain
    // delta.
    const float d = duration == 0 ? 1.0f : duration;
    const float step = f.input.m_DeltaTime / d;
    GotoStateInfo* go = f.input.m_GotoStateInfo;
    float time, previous;
    // State id 0 in a pending goto means starting at a given time, not changing state. tryFire
    // uses it for the state it enters: an overlap of 0.1 in a 2 second state is 0.2 seconds, which
    // adds 0.05 to the start of a 4 second state. Clearing the flag and the offset makes it apply
    // once.
    if (f.memory.m_ActiveGotoState && go != nullptr && go->m_StateID == 0)
    {
        time = go->m_NormalizedTime + go->m_TimeOffset / d;
        previous = time - step;
        f.memory.m_ActiveGotoState = false;
        go->m_TimeOffset = 0;
    }
    else
    {
        previous = isCurrent ? f.memory.m_CurrentStatePreviousTime : f.memory.m_NextStatePreviousTime;
        time = previous + step;
    }
    // The time is not wrapped: its whole part counts finished loops, which EvaluateConditions
    // needs for exit times above 1.
    out.m_Time = time;
    out.m_PreviousTime = previous;
    if (isCurrent)
    {
        f.memory.m_CurrentStatePreviousTime = time;
        f.memory.m_CurrentStateDuration = duration;
    }
    else
    {
        f.memory.m_NextStatePreviousTime = time;
        f.memory.m_NextStateDuration = duration;
    }
    return duration;
}

bool HasLeaves(const StateOutput& out, std::uint32_t i) { return out.m_MotionSets[i].m_Count > 0; }
}

// The order of steps matters: conditions need the current state's new time, the next state needs
// the start time that a goto or transition sets, and the finished transition has to be looked up
// before its identifier is cleared.
void EvaluateStateMachine(const StateMachineConstant& machine, const StateMachineInput& input, StateMachineOutput& output,
                          StateMachineMemory& memory, StateMachineWorkspace& workspace, const ClipList& clipList)
{
    output.m_BlendFactor = 0;
    // Only as many motion sets as the memory, output and workspace all hold.
    std::uint32_t motionSets = machine.m_MotionSetCount;
    if (output.m_MotionSetCount < motionSets)
        motionSets = output.m_MotionSetCount;
    if (memory.m_MotionSetCount < motionSets)
        motionSets = memory.m_MotionSetCount;
    // The workspace must cover all the sets or none are evaluated; the state's time still advances
    // then.
    if (workspace.m_BlendTreeSet == nullptr || workspace.m_BlendTreeSet->m_MotionSetCount < motionSets)
        motionSets = 0;
    // Clears every set of the output, beyond motionSets too, so that a reader finds no leaves from
    // an earlier call.
    for (std::uint32_t i = 0; i < output.m_MotionSetCount; ++i)
    {
        output.m_Current.m_MotionSets[i].m_Count = 0;
        output.m_Next.m_MotionSets[i].m_Count = 0;
    }
    float* autoWeights = memory.m_MotionSetAutoWeightArray.Get();
    if (machine.m_StateConstantCount == 0)
    {
        for (std::uint32_t i = 0; i < memory.m_MotionSetCount; ++i)
            autoWeights[i] = 0;
        return;
    }
    // Memory carried from elsewhere may name a state this machine lacks.
    if (memory.m_CurrentStateIndex >= machine.m_StateConstantCount)
        memory.m_CurrentStateIndex = machine.m_DefaultState < machine.m_StateConstantCount ? machine.m_DefaultState : 0;
    // A carried-over transition to a missing state is dropped, and the current state goes on
    // alone.
    if (memory.m_InTransition && memory.m_NextStateIndex >= machine.m_StateConstantCount)
        memory.m_InTransition = false;

    state_detail::Frame f { machine, input, output, memory, workspace, clipList, motionSets };
    const StateConstant& current = *machine.m_StateConstantArray[memory.m_CurrentStateIndex];
    const float D = state_detail::EvaluateState(f, current, output.m_Current, true);
    const float time = output.m_Current.m_Time, previous = output.m_Current.m_PreviousTime;
    const bool wasInTransition = memory.m_InTransition;
    const std::uint32_t idBefore = memory.m_TransitionId;
    const TransitionConstant* running = wasInTransition ? GetTransitionConstant(machine, current, idBefore) : nullptr;
    // Provisional weights for the current state alone; the blend below adjusts the sets that one
    // state fills and the other does not.
    for (std::uint32_t i = 0; i < motionSets; ++i)
        autoWeights[i] = state_detail::HasLeaves(output.m_Current, i) ? 1.0f : 0.0f;

    float firedOverlap = 0;
    GotoStateInfo* go = input.m_GotoStateInfo;
    bool gotoStarted = false;
    // EvaluateState has already used up a request with state id 0, so this one names a state. If
    // that state is not found, the flag stays set and ordinary transitions are tried.
    if (memory.m_ActiveGotoState && go != nullptr)
    {
        const std::int32_t s = FindStateIndex(machine, go->m_StateID);
        if (s >= 0)
        {
            memory.m_ActiveGotoState = false;
            memory.m_InTransition = true;
            memory.m_NextStateIndex = static_cast<std::uint32_t>(s);
            memory.m_TransitionId = kGotoTransitionId;
            memory.m_TransitionDuration = go->m_TransitionDuration;
            memory.m_TransitionOffset = go->m_NormalizedTime;
            memory.m_TransitionTime = go->m_TransitionTime;
            // The next state counts the progress already made: with a transition time of 0.25 and
            // a normalized time of 0.5, it goes on from 0.75.
            memory.m_NextStatePreviousTime = go->m_TransitionTime + go->m_NormalizedTime;
            memory.m_InInterruptedTransition = wasInTransition;
            gotoStarted = true;
        }
    }
    // A running goto is not interrupted by conditions; another goto can still replace it.
    if (!gotoStarted && memory.m_TransitionId != kGotoTransitionId)
    {
        std::uint32_t anyLimit = machine.m_AnyStateTransitionConstantCount;
        std::uint32_t ownLimit = current.m_TransitionConstantCount;
        // An earlier transition may interrupt a later one, with any-state transitions ahead of the
        // state's own. If own transition 2 runs, all any-state ones and own 0 and 1 are tried; if
        // any-state 2 runs, just any-state 0 and 1. An atomic transition, or one that cannot be
        // found, shuts out all.
        if (wasInTransition)
        {
            if (running == nullptr || running->m_Atomic)
                anyLimit = ownLimit = 0;
            else if (idBefore < kAnyStateTransitionBase)
                ownLimit = idBefore < ownLimit ? idBefore : ownLimit;
            else
            {
                const std::uint32_t index = idBefore - kAnyStateTransitionBase;
                anyLimit = index < anyLimit ? index : anyLimit;
                ownLimit = 0;
            }
        }
        // Starts transition t if it may fire; on a false result the memory is unchanged, so the
        // next candidate can be tried. The first success ends both loops below, which makes array
        // order the priority.
        auto tryFire = [&](const TransitionConstant& t, std::uint32_t id) {
            float overlap = 0;
            if (!EvaluateConditions(t, time, previous, input.m_Values, workspace.m_ParameterConstant, overlap))
                return false;
            if (!t.m_CanTransitionToSelf && t.m_DestinationState == memory.m_CurrentStateIndex)
                return false;
            memory.m_InTransition = true;
            memory.m_NextStateIndex = t.m_DestinationState;
            memory.m_TransitionId = id;
            memory.m_TransitionDuration = t.m_TransitionDuration;
            memory.m_TransitionOffset = t.m_TransitionOffset;
            memory.m_TransitionTime = 0;
            memory.m_InInterruptedTransition = wasInTransition;
            if (go != nullptr)
            {
                // The start time goes through the goto record because the overlap, kept in
                // seconds, can be turned into the next state's time once EvaluateState knows that
                // state's duration. Without a record, the next state starts at the plain offset
                // and takes a normal step.
                memory.m_ActiveGotoState = true;
                go->m_StateID = 0;
                go->m_NormalizedTime = t.m_TransitionOffset;
                go->m_TimeOffset = overlap * memory.m_CurrentStateDuration;
            }
            else
                memory.m_NextStatePreviousTime = t.m_TransitionOffset;
            firedOverlap = overlap;
            return true;
        };
        bool fired = false;
        for (std::uint32_t t = 0; t < anyLimit && !fired; ++t)
            fired = tryFire(*machine.m_AnyStateTransitionConstantArray[t], kAnyStateTransitionBase + t);
        for (std::uint32_t t = 0; t < ownLimit && !fired; ++t)
            fired = tryFire(*current.m_TransitionConstantArray[t], t);
    }
    if (!memory.m_InTransition)
        return;

    const float dPrime = D == 0 ? 1.0f : D;
    // Progress is measured in the current state's normalized time. With no overlap, a D of 2, a
    // delta of 0.1 and a duration of 0.25, it moves by 0.05 / 0.25 = 0.2. A duration of 0 gives a
    // full step, so a transition started now finishes in this same call.
    const float step = memory.m_TransitionDuration == 0 ? 1.0f : (input.m_DeltaTime / dPrime - firedOverlap) / memory.m_TransitionDuration;
    memory.m_TransitionTime += step;
    output.m_BlendFactor = math::Clamp(memory.m_TransitionTime, 0, 1);
    const StateConstant& next = *machine.m_StateConstantArray[memory.m_NextStateIndex];
    state_detail::EvaluateState(f, next, output.m_Next, false);
    // Where both states have leaves the weight stays 1 and m_BlendFactor does the mixing. A set
    // that one state alone fills fades: at a factor of 0.3 it gets 0.3 if that is the next state
    // and 0.7 if it is the current one.
    for (std::uint32_t i = 0; i < motionSets; ++i)
    {
        const bool currentHas = state_detail::HasLeaves(output.m_Current, i), nextHas = state_detail::HasLeaves(output.m_Next, i);
        if (nextHas && !currentHas)
            autoWeights[i] = output.m_BlendFactor;
        else if (currentHas && !nextHas)
            autoWeights[i] = 1 - output.m_BlendFactor;
    }
    if (memory.m_TransitionTime >= 1)
    {
        // Triggers behind the transition are flagged for reset on completion, not when it starts,
        // and their values are not changed here. A goto has no constant, so it flags none.
        if (const TransitionConstant* done = GetTransitionConstant(machine, current, memory.m_TransitionId))
            for (std::uint32_t c = 0; c < done->m_ConditionConstantCount; ++c)
            {
                const ConditionConstant& condition = *done->m_ConditionConstantArray[c];
                if (condition.m_ConditionMode != kConditionBoolTrue)
                    continue;
                const std::int32_t entry = FindValueIndex(workspace.m_ParameterConstant, condition.m_EventID);
                if (entry < 0 || workspace.m_TriggerResetFlags == nullptr)
                    continue;
                const ValueConstant& value = workspace.m_ParameterConstant->m_ValueArray[entry];
                // Plain bools share the condition mode but must keep their value; the type tells
                // them apart.
                if (value.m_Type == kTriggerType && value.m_Index < workspace.m_TriggerResetCount)
                    workspace.m_TriggerResetFlags[value.m_Index] = 1;
            }
        // The next state becomes the current one with its time and duration, so the following call
        // goes on from there. This call still reports it in m_Next, and a factor of 1 gives it
        // full weight.
        memory.m_InTransition = false;
        memory.m_InInterruptedTransition = false;
        memory.m_TransitionTime = 0;
        memory.m_TransitionId = 0;
        memory.m_TransitionDuration = 0;
        memory.m_TransitionOffset = 0;
        memory.m_CurrentStateIndex = memory.m_NextStateIndex;
        memory.m_CurrentStatePreviousTime = memory.m_NextStatePreviousTime;
        memory.m_CurrentStateDuration = memory.m_NextStateDuration;
        output.m_BlendFactor = 1;
    }
}
}
