// State machines: states playing blend trees, transitions guarded by
// conditions on the controller parameters and exit times, interruptions,
// any-state transitions and go-to requests, evaluated once per frame.
#pragma once

#include "Runtime/Kinovar/BlendTree.h"

#include <cstdint>

namespace kinovar
{
// Numbering starts at 1, so a zeroed mode matches no enumerator. The fixed underlying type matches
// m_ConditionMode, which stores the raw number, so a loaded constant can hold a mode outside this
// list.
enum ConditionMode : std::uint32_t
{
    kConditionBoolTrue = 1,
    kConditionBoolFalse = 2,
    kConditionAbove = 3,
    kConditionBelow = 4,
    kConditionAfterExitTime = 5,
    kConditionIntEqual = 6,
    kConditionIntNotEqual = 7,
};
// The fixed std::uint32_t type lets both values be compared with transition ids such as
// StateMachineMemory::m_TransitionId without a signed conversion.
enum : std::uint32_t
{
    kAnyStateTransitionBase = 20000,
    kGotoTransitionId = 30000,
};

struct ConditionConstant
{
    std::uint32_t m_ConditionMode = kConditionBoolTrue;
    std::uint32_t m_EventID = 0;
    // The only comparison value in the struct, so the two integer modes have to share it with the
    // float ones. A float represents every whole number exactly only up to 16777216.
    float m_EventThreshold = 0;
    // In normalized time, the unit EvaluateConditions uses for overlap: moving from 0.85 to 0.95
    // across an exit time of 0.9 leaves an overlap of 0.05.
    float m_ExitTime = 0;

    static const char* GetTypeString() { return "ConditionConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        // The calls fix the order of the fields in the stream. Data read by position rather than
        // by name stops loading correctly if they are reordered.
        transfer.Transfer(m_ConditionMode, "m_ConditionMode");
        transfer.Transfer(m_EventID, "m_EventID");
        transfer.Transfer(m_EventThreshold, "m_EventThreshold");
        transfer.Transfer(m_ExitTime, "m_ExitTime");
    }
};

struct TransitionConstant
{
    std::uint32_t m_ConditionConstantCount = 0;
    // An array of pointers rather than of structs: each condition is a separate blob, which is
    // also the shape CreateTransitionConstant takes its conditions in.
    OffsetPtr<OffsetPtr<ConditionConstant>> m_ConditionConstantArray;
    // A position in the machine's state array, not a state id; it must be below
    // m_StateConstantCount.
    std::uint32_t m_DestinationState = 0;
    std::uint32_t m_ID = 0;
    std::uint32_t m_UserID = 0;
    float m_TransitionDuration = 0;
    float m_TransitionOffset = 0;
    bool m_Atomic = true;
    bool m_CanTransitionToSelf = false;

    static const char* GetTypeString() { return "TransitionConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtrArray(transfer, m_ConditionConstantCount, m_ConditionConstantArray, "m_ConditionConstantArray");
        transfer.Transfer(m_DestinationState, "m_DestinationState");
        transfer.Transfer(m_ID, "m_ID");
        transfer.Transfer(m_UserID, "m_UserID");
        transfer.Transfer(m_TransitionDuration, "m_TransitionDuration");
        transfer.Transfer(m_TransitionOffset, "m_TransitionOffset");
        transfer.Transfer(m_Atomic, "m_Atomic");
        transfer.Transfer(m_CanTransitionToSelf, "m_CanTransitionToSelf");
        // The two bools above can leave the stream off its alignment; padding here lets whatever
        // follows this transition start aligned.
        transfer.Align();
    }
};

// StateConstant keeps as many of these as it has blend tree indices, so entry i of both arrays
// belongs to the same motion set.
struct LeafInfoConstant
{
    std::uint32_t m_IDCount = 0;
    OffsetPtr<std::uint32_t> m_IDArray;
    std::uint32_t m_IndexOffset = 0;

    static const char* GetTypeString() { return "LeafInfoConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, m_IDCount, m_IDArray, "m_IDArray");
        transfer.Transfer(m_IndexOffset, "m_IndexOffset");
    }
};

struct StateConstant
{
    std::uint32_t m_TransitionConstantCount = 0;
    OffsetPtr<OffsetPtr<TransitionConstant>> m_TransitionConstantArray;
    std::uint32_t m_BlendTreeConstantIndexCount = 0;
    // Maps a motion set to a tree in m_BlendTreeConstantArray; with {0, 0} two motion sets share
    // tree 0. The entries are signed while the tree count is unsigned: compared directly, -1
    // converts to 4294967295, so the bound check has to keep that conversion in mind.
    OffsetPtr<std::int32_t> m_BlendTreeConstantIndexArray;
    OffsetPtr<LeafInfoConstant> m_LeafInfoArray;
    std::uint32_t m_BlendTreeConstantCount = 0;
    OffsetPtr<OffsetPtr<BlendTreeConstant>> m_BlendTreeConstantArray;
    std::uint32_t m_NameID = 0;
    std::uint32_t m_PathID = 0;
    std::uint32_t m_TagID = 0;
    float m_Speed = 1;
    float m_CycleOffset = 0;
    bool m_IKOnFeet = true;
    bool m_Loop = false;
    bool m_Mirror = false;

    static const char* GetTypeString() { return "StateConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtrArray(transfer, m_TransitionConstantCount, m_TransitionConstantArray, "m_TransitionConstantArray");
        TransferBlobArray(transfer, m_BlendTreeConstantIndexCount, m_BlendTreeConstantIndexArray, "m_BlendTreeConstantIndexArray");
        // The leaf infos have their own size in the stream but share the
        // index array's count: unequal sizes leave them null, which the
        // validator refuses.
        std::uint32_t leafCount = m_BlendTreeConstantIndexCount;
        // Goes through a local count because reading overwrites the count it is given. Passing
        // m_BlendTreeConstantIndexCount itself would let the leaf size from the stream replace the
        // size of the index array.
        TransferBlobArray(transfer, leafCount, m_LeafInfoArray, "m_LeafInfoArray", false);
        if constexpr (TF::IsReading())
        {
            // Worked case: two indices and three leaf infos in the stream turn leafCount from 2
            // into 3, so the pointer is cleared and no code can walk the leaf infos with the wrong
            // count. Writing leaves nothing to compare, hence the compile-time test.
            if (leafCount != m_BlendTreeConstantIndexCount)
                SetOffsetPtr<LeafInfoConstant>(m_LeafInfoArray, nullptr);
        }
        TransferBlobPtrArray(transfer, m_BlendTreeConstantCount, m_BlendTreeConstantArray, "m_BlendTreeConstantArray");
        transfer.Transfer(m_NameID, "m_NameID");
        transfer.Transfer(m_PathID, "m_PathID");
        transfer.Transfer(m_TagID, "m_TagID");
        transfer.Transfer(m_Speed, "m_Speed");
        transfer.Transfer(m_CycleOffset, "m_CycleOffset");
        transfer.Transfer(m_IKOnFeet, "m_IKOnFeet");
        transfer.Transfer(m_Loop, "m_Loop");
        transfer.Transfer(m_Mirror, "m_Mirror");
        transfer.Align();
    }
};

struct StateMachineConstant
{
    std::uint32_t m_StateConstantCount = 0;
    OffsetPtr<OffsetPtr<StateConstant>> m_StateConstantArray;
    std::uint32_t m_AnyStateTransitionConstantCount = 0;
    OffsetPtr<OffsetPtr<TransitionConstant>> m_AnyStateTransitionConstantArray;
    // An index into m_StateConstantArray, not an id; an id has to go through FindStateIndex first.
    std::uint32_t m_DefaultState = 0;
    std::uint32_t m_MotionSetCount = 1;

    static const char* GetTypeString() { return "StateMachineConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtrArray(transfer, m_StateConstantCount, m_StateConstantArray, "m_StateConstantArray");
        TransferBlobPtrArray(transfer, m_AnyStateTransitionConstantCount, m_AnyStateTransitionConstantArray, "m_AnyStateTransitionConstantArray");
        transfer.Transfer(m_DefaultState, "m_DefaultState");
        transfer.Transfer(m_MotionSetCount, "m_MotionSetCount");
    }
};

// What one playing instance carries from frame to frame. The machine is passed to evaluation as
// const, so the changing state lives here, and Transfer lets it be saved and restored.
struct StateMachineMemory
{
    std::uint32_t m_MotionSetCount = 0;
    OffsetPtr<float> m_MotionSetAutoWeightArray;
    std::uint32_t m_CurrentStateIndex = 0;
    // Zero is a valid state index, so this value alone can't show whether a next state exists;
    // m_InTransition carries that.
    std::uint32_t m_NextStateIndex = 0;
    std::uint32_t m_TransitionId = 0;
    float m_CurrentStatePreviousTime = 0;
    float m_NextStatePreviousTime = 0;
    float m_CurrentStateDuration = 0;
    float m_NextStateDuration = 0;
    float m_ExitStateDuration = 0;
    float m_TransitionTime = 0;
    float m_TransitionDuration = 0;
    float m_TransitionOffset = 0;
    bool m_InInterruptedTransition = false;
    bool m_InTransition = false;
    bool m_ActiveGotoState = false;

    static const char* GetTypeString() { return "StateMachineMemory"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, m_MotionSetCount, m_MotionSetAutoWeightArray, "m_MotionSetAutoWeightArray");
        transfer.Transfer(m_CurrentStateIndex, "m_CurrentStateIndex");
        transfer.Transfer(m_NextStateIndex, "m_NextStateIndex");
        transfer.Transfer(m_TransitionId, "m_TransitionId");
        transfer.Transfer(m_CurrentStatePreviousTime, "m_CurrentStatePreviousTime");
        transfer.Transfer(m_NextStatePreviousTime, "m_NextStatePreviousTime");
        transfer.Transfer(m_CurrentStateDuration, "m_CurrentStateDuration");
        transfer.Transfer(m_NextStateDuration, "m_NextStateDuration");
        transfer.Transfer(m_ExitStateDuration, "m_ExitStateDuration");
        transfer.Transfer(m_TransitionTime, "m_TransitionTime");
        transfer.Transfer(m_TransitionDuration, "m_TransitionDuration");
        transfer.Transfer(m_TransitionOffset, "m_TransitionOffset");
        transfer.Transfer(m_InInterruptedTransition, "m_InInterruptedTransition");
        transfer.Transfer(m_InTransition, "m_InTransition");
        transfer.Transfer(m_ActiveGotoState, "m_ActiveGotoState");
    }
};

struct GotoStateInfo
{
    std::uint32_t m_StateID = 0;
    float m_NormalizedTime = 0;
    float m_TransitionDuration = 0;
    float m_TransitionTime = 0;
    float m_TimeOffset = 0;
};

struct StateMachineInput
{
    float m_DeltaTime = 0;
    const ValueArray* m_Values = nullptr;
    // Carries no length of its own, so the array has to match the machine's m_MotionSetCount.
    const float* m_MotionSetWeights = nullptr;
    // Not const, unlike the two pointers above, so evaluation can write to the request even though
    // it receives the input as const.
    GotoStateInfo* m_GotoStateInfo = nullptr;
};

// Parallel arrays: entry i of each describes the same clip, and m_Count says how many entries are
// in use.
struct StateMotionSetOutput
{
    std::uint32_t m_Count = 0;
    std::uint32_t* m_ClipIndices = nullptr;
    float* m_Weights = nullptr;
    bool* m_Reverse = nullptr;
    bool* m_Mirror = nullptr;
    float* m_CycleOffsets = nullptr;
};

struct StateOutput
{
    StateMotionSetOutput* m_MotionSets = nullptr;
    float m_Time = 0;
    float m_PreviousTime = 0;
    bool m_IKOnFeet = false;
};

struct StateMachineOutput
{
    float m_BlendFactor = 0;
    StateOutput m_Current;
    StateOutput m_Next;
    std::uint32_t m_MotionSetCount = 0;
    std::uint32_t m_MaxLeafCount = 0;
};

// Each member is an array of pointers with one entry per motion set, m_MotionSetCount long.
struct BlendTreeSet
{
    BlendTreeInput** m_Inputs = nullptr;
    BlendTreeOutput** m_Outputs = nullptr;
    BlendTreeWorkspace** m_Workspaces = nullptr;
    std::uint32_t m_MotionSetCount = 0;
};

struct StateMachineWorkspace
{
    BlendTreeSet* m_BlendTreeSet = nullptr;
    // CreateStateMachineWorkspace takes no parameter layout and StateMachineConstant holds none,
    // so this has to be set separately before EvaluateStateMachine, which does not receive it
    // either.
    const ValueArrayConstant* m_ParameterConstant = nullptr;
    // The input values are const, so evaluation can't clear a used trigger there; the resets are
    // noted here instead. The array length is m_TriggerResetCount.
    std::uint8_t* m_TriggerResetFlags = nullptr;
    std::uint32_t m_TriggerResetCount = 0;
};

// Constants.
StateConstant* CreateStateConstant(TransitionConstant* const* transitions, std::uint32_t transitionCount, float speed, bool ikOnFeet, bool mirror,
                                   float cycleOffset, BlendTreeConstant* const* blendTrees, std::uint32_t motionSetCount, std::uint32_t nameID,
                                   std::uint32_t pathID, std::uint32_t tagID, bool loop, memory::Allocator& allocator);
StateMachineConstant* CreateStateMachineConstant(StateConstant* const* states, std::uint32_t stateCount, std::uint32_t defaultState,
                                                 TransitionConstant* const* anyStateTransitions, std::uint32_t anyStateCount,
                                                 std::uint32_t motionSetCount, memory::Allocator& allocator);
// Has no argument for m_ID, m_UserID or m_CanTransitionToSelf; a caller needing particular values
// there sets them on the result.
TransitionConstant* CreateTransitionConstant(ConditionConstant* const* conditions, std::uint32_t conditionCount, std::uint32_t destination,
                                             float duration, float offset, bool atomic, memory::Allocator& allocator);
ConditionConstant* CreateConditionConstant(std::uint32_t mode, std::uint32_t eventId, float threshold, float exitTime, memory::Allocator& allocator);

// States, transitions, conditions, leaf infos and blend trees inside their
// bounds: destinations and the default state below the state count, tree
// indices below the tree count, one per motion set, every tree valid.
bool ValidateStateMachine(const StateMachineConstant& machine);

// Test the signed result before storing it in an unsigned index such as m_NextStateIndex, where -1
// would become 4294967295.
std::int32_t FindStateIndex(const StateMachineConstant& machine, std::uint32_t id);
// Needs the machine as well as the state because an id may name an any-state transition, which
// belongs to the machine.
const TransitionConstant* GetTransitionConstant(const StateMachineConstant& machine, const StateConstant& state, std::uint32_t transitionId);
const BlendTreeConstant* GetStateBlendTree(const StateConstant& state, std::uint32_t motionSet);
std::uint32_t GetMaxStateNodeCount(const StateMachineConstant& machine);

// Whether the transition's conditions hold; overlap is the normalized time
// past an exit time crossed this frame.
bool EvaluateConditions(const TransitionConstant& transition, float time, float previousTime, const ValueArray* values,
                        const ValueArrayConstant* parameters, float& overlap);

StateMachineMemory* CreateStateMachineMemory(const StateMachineConstant& machine, memory::Allocator& allocator);
void DestroyStateMachineMemory(StateMachineMemory* memory, memory::Allocator& allocator);
StateMachineWorkspace* CreateStateMachineWorkspace(const StateMachineConstant& machine, std::uint32_t maxLeafCount, memory::Allocator& allocator);
// Gets no machine, so the counts stored in the workspace are the only lengths at hand; don't
// change them after creation. No allocator is stored either: pass the one used to create it.
void DestroyStateMachineWorkspace(StateMachineWorkspace* workspace, memory::Allocator& allocator);
// Use the same machine and maxLeafCount as for the workspace, since one evaluation uses both
// objects together.
StateMachineOutput* CreateStateMachineOutput(const StateMachineConstant& machine, std::uint32_t maxLeafCount, memory::Allocator& allocator);
void DestroyStateMachineOutput(StateMachineOutput* output, memory::Allocator& allocator);

// Run ValidateStateMachine on loaded data first, as state and tree indices are used to reach into
// the arrays. Keep the same memory object for an instance between frames, or its current state and
// running transition are lost.
void EvaluateStateMachine(const StateMachineConstant& machine, const StateMachineInput& input, StateMachineOutput& output,
                          StateMachineMemory& memory, StateMachineWorkspace& workspace, const ClipList& clipList);
}
