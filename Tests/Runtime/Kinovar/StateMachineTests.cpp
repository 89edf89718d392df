// State machines: conditions and exit-time windows, a transition from start
// to completion with its trigger reset, interruption ranges, reversed
// states, go-to requests and damaged machines refused.
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/StateMachine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace StateMachineTests
{
using namespace kinovar;
using build::ConditionSpec;
using build::StateSpec;
using build::TransitionSpec;

// Drives state machines frame by frame through one fixture and checks what each frame leaves in
// memory and output. The fixture supplies the parameters named here, their values, the trigger
// reset flags, two clips and a go-to request. Start validates a machine and creates its memory,
// workspace and output; Step then evaluates one frame, and the memory carries the state on to the
// next. Tests change the parameter values, the memory or the request between steps. Conditions and
// validation are also tested directly, without running a frame.
enum : std::uint32_t
{
    kGo = 10,     // trigger
    kFlag = 11,   // bool
    kCount = 12,  // int
    kSpeed = 13,  // float
};

// Owns everything a machine needs to run. The tests that change parameter values or reset flags
// need a fresh one where leftovers from an earlier run would matter.
struct Fixture
{
    // Declared first so that it exists before the constructor allocates from it, and is destroyed
    // last, after the members that point into its memory.
    memory::ChainedAllocator allocator { 1 << 16 };
    ValueArrayConstant* parameters;
    ValueArray* values;
    // Indexed by bool slot: entry 0 belongs to the trigger and entry 1 to the plain bool.
    std::uint8_t resetFlags[2] = {};
    std::vector<ClipListEntry> clips;
    GotoStateInfo go;

    Fixture()
    {
        // The order here matches the ids below and decides the storage slots. The trigger and the
        // bool share the bool storage, so kGo is m_BoolValues[0] and kFlag m_BoolValues[1], while
        // kCount and kSpeed are entry 0 of their own arrays.
        const std::uint32_t codes[] = { kTriggerType, kBoolType, kIntType, kFloatType };
        parameters = CreateValueArrayConstant(codes, 4, allocator);
        const std::uint32_t ids[] = { kGo, kFlag, kCount, kSpeed };
        for (std::uint32_t i = 0; i < 4; ++i)
            parameters->m_ValueArray[i].m_ID = ids[i];
        values = CreateValueArray(*parameters, allocator);
        // Clip 0 lasts 1 second and clip 1 lasts 2, so the same step moves the two states by
        // different normalised amounts.
        clips = { { build::MakeMuscleClip(1, allocator) }, { build::MakeMuscleClip(2, allocator) } };
    }

    // Plain pointers into the fixture's allocator. A run must not outlive its fixture.
    struct Run
    {
        StateMachineMemory* memory;
        StateMachineWorkspace* workspace;
        StateMachineOutput* output;
    };
    Run Start(const StateMachineConstant& machine)
    {
        // This has to be EXPECT and not ASSERT, because the fatal googletest macros can't be used
        // in a function that returns a value.
        EXPECT_TRUE(ValidateStateMachine(machine));
        Run run { CreateStateMachineMemory(machine, allocator), CreateStateMachineWorkspace(machine, 4, allocator),
                  CreateStateMachineOutput(machine, 4, allocator) };
        // The workspace is connected to the parameters and reset flags before the first step;
        // conditions look up their parameter ids through the former, and finished transitions
        // report their trigger through the latter.
        run.workspace->m_ParameterConstant = parameters;
        run.workspace->m_TriggerResetFlags = resetFlags;
        run.workspace->m_TriggerResetCount = 2;
        return run;
    }
    // Evaluates one frame of dt seconds. The input is rebuilt on each call from pointers to the
    // fixture's values and request, so changes a test makes between steps take effect in the next
    // one.
    void Step(const StateMachineConstant& machine, Run& run, float dt)
    {
        StateMachineInput input { dt, values, nullptr, &go };
        EvaluateStateMachine(machine, input, *run.output, *run.memory, *run.workspace, ClipList { clips.data(), std::uint32_t(clips.size()) });
    }
};

TEST(StateMachineTest, ConditionsAndExitTimeWindows)
{
    Fixture fx;
    struct Case
    {
        const char* name;
        std::vector<ConditionSpec> conditions;
        float previous, time;
        bool holds;
        float overlap;
    };
    // Exit times up to 1 repeat with each loop, and the overlap is how far the frame went past the
    // crossing: from 1.85 to 2.05 the exit 0.9 is crossed at 1.9, leaving 0.15. An exit time above
    // 1 counts total loops and is met once: 2.5 lies between 2.4 and 2.6 but is gone by 2.6.
    // Landing exactly on the exit time holds, with overlap 0.
    const Case cases[] = {
        { "no conditions never fire", {}, 0, 1, false, 0 },
        { "exit 0.9 inside one loop", { { kConditionAfterExitTime, 0, 0, 0.9f } }, 0.85f, 0.95f, true, 0.05f },
        { "exit 0.9 through the loop", { { kConditionAfterExitTime, 0, 0, 0.9f } }, 1.85f, 2.05f, true, 0.15f },
        { "exit 0.9 missed after it", { { kConditionAfterExitTime, 0, 0, 0.9f } }, 0.95f, 1.05f, false, 0 },
        { "exit 1 at the loop", { { kConditionAfterExitTime, 0, 0, 1 } }, 0.95f, 1.0f, true, 0 },
        { "exit 0 at the loop", { { kConditionAfterExitTime, 0, 0, 0 } }, 0.95f, 1.05f, true, 0.05f },
        { "exit 2.5 reached", { { kConditionAfterExitTime, 0, 0, 2.5f } }, 2.4f, 2.6f, true, 0.1f },
        { "exit 2.5 passed before", { { kConditionAfterExitTime, 0, 0, 2.5f } }, 2.6f, 2.8f, false, 0 },
        { "bool true", { { kConditionBoolTrue, kFlag } }, 0, 0, true, 0 },
        { "bool false", { { kConditionBoolFalse, kFlag } }, 0, 0, false, 0 },
        { "int above", { { kConditionAbove, kCount, 2 } }, 0, 0, true, 0 },
        { "float below", { { kConditionBelow, kSpeed, 0.5f } }, 0, 0, false, 0 },
        { "int equal", { { kConditionIntEqual, kCount, 3 } }, 0, 0, true, 0 },
        { "int not equal", { { kConditionIntNotEqual, kCount, 3 } }, 0, 0, false, 0 },
        { "above on a bool type fails", { { kConditionAbove, kFlag, -1 } }, 0, 0, false, 0 },
        { "an unknown parameter fails", { { kConditionBoolTrue, 999 } }, 0, 0, false, 0 },
        { "mode 0 never", { { 0, kFlag } }, 0, 0, false, 0 },
        { "mode 8 never", { { 8, kFlag } }, 0, 0, false, 0 },
        { "all must hold", { { kConditionBoolTrue, kFlag }, { kConditionAbove, kCount, 5 } }, 0, 0, false, 0 },
    };
    // These values decide the expected results of the parameter cases: the bool is true, the int
    // is 3 (above 2, not above 5) and the float 0.75 is not below 0.5.
    fx.values->m_BoolValues[1] = 1;
    fx.values->m_IntValues[0] = 3;
    fx.values->m_FloatValues[0] = 0.75f;
    for (const Case& c : cases)
    {
        memory::ChainedAllocator allocator(4096);
        // One state with a single transition back to itself. It gets no blend tree, since the
        // conditions are evaluated directly and the machine is never stepped.
        StateMachineConstant* machine = build::MakeStateMachine({ { 1, nullptr, { { 0, c.conditions } } } }, {}, 0, allocator);
        float overlap = -1;
        const TransitionConstant& t = *machine->m_StateConstantArray[0]->m_TransitionConstantArray[0];
        // Mind the argument order: the current time comes before the previous one, the reverse of
        // the fields in Case.
        EXPECT_EQ(EvaluateConditions(t, c.time, c.previous, fx.values, fx.parameters, overlap), c.holds) << c.name;
        // The overlap is compared just for the cases that hold; the table's 0 for the others is
        // not a promise.
        if (c.holds)
            EXPECT_NEAR(overlap, c.overlap, 1e-5) << c.name;
    }
    // NaN fails both comparisons.
    fx.values->m_FloatValues[0] = NAN;
    memory::ChainedAllocator allocator(4096);
    for (std::uint32_t mode : { kConditionAbove, kConditionBelow })
    {
        // The threshold is 0, and NaN is neither above nor below it, so the transition must not
        // fire in either mode.
        StateMachineConstant* machine = build::MakeStateMachine({ { 1, nullptr, { { 0, { { mode, kSpeed, 0 } } } } } }, {}, 0, allocator);
        float overlap;
        EXPECT_FALSE(EvaluateConditions(*machine->m_StateConstantArray[0]->m_TransitionConstantArray[0], 0, 0, fx.values, fx.parameters, overlap));
    }
}

TEST(StateMachineTest, ATransitionRunsAndCompletes)
{
    Fixture fx;
    StateMachineConstant* machine = build::TwoStateMachine(kGo, 0.5f, fx.allocator);
    machine->m_StateConstantArray[1]->m_LeafInfoArray[0].m_IndexOffset = 1;  // the second state plays clip list entry 1
    Fixture::Run run = fx.Start(*machine);

    // An ordinary frame without the trigger: the state advances by 0.25 of its one-second clip and
    // no transition begins.
    fx.Step(*machine, run, 0.25f);
    EXPECT_EQ(run.memory->m_CurrentStateIndex, 0u);
    EXPECT_FLOAT_EQ(run.output->m_Current.m_Time, 0.25f);  // clip 1 second long
    EXPECT_EQ(run.output->m_Current.m_MotionSets[0].m_Count, 1u);
    EXPECT_EQ(run.output->m_Current.m_MotionSets[0].m_ClipIndices[0], 0u);
    EXPECT_FALSE(run.memory->m_InTransition);

    // The trigger fires the transition: 0.25 s of the current state's 1 s
    // over a duration of 0.5 gives half the transition.
    fx.values->m_BoolValues[0] = 1;
    // The trigger stays set, but its reset flag must remain clear while the transition runs, so
    // that the trigger is used up on completion and not at the start.
    fx.Step(*machine, run, 0.25f);
    EXPECT_TRUE(run.memory->m_InTransition);
    EXPECT_EQ(run.memory->m_NextStateIndex, 1u);
    EXPECT_FLOAT_EQ(run.output->m_BlendFactor, 0.5f);
    EXPECT_EQ(run.output->m_Next.m_MotionSets[0].m_ClipIndices[0], 1u);
    EXPECT_EQ(fx.resetFlags[0], 0);  // not at the start
    EXPECT_FLOAT_EQ(run.output->m_Next.m_Time, 0.0f);  // starts at its offset

    // Another 0.25 s adds the second half, so the blend reaches 1 and the machine switches: the
    // next state becomes the current one and the transition fields return to rest.
    fx.Step(*machine, run, 0.25f);
    EXPECT_FALSE(run.memory->m_InTransition);
    EXPECT_EQ(run.memory->m_CurrentStateIndex, 1u);
    EXPECT_FLOAT_EQ(run.output->m_BlendFactor, 1);
    EXPECT_EQ(fx.resetFlags[0], 1);  // the trigger is reset at completion
    // The target state moved on during the transition, at its own rate: 0.25 s / 2 s = 0.125.
    EXPECT_FLOAT_EQ(run.memory->m_CurrentStatePreviousTime, 0.125f);  // 0.25 s of a 2 s clip
    EXPECT_EQ(run.memory->m_TransitionId, 0u);

    // Duration 0 completes in the frame it starts.
    Fixture quick;
    // Uses the plain bool rather than the trigger, so the same run also shows that completion
    // leaves a non-trigger's flag alone.
    StateMachineConstant* instant = build::TwoStateMachine(kFlag, 0, quick.allocator);
    Fixture::Run instantRun = quick.Start(*instant);
    quick.values->m_BoolValues[1] = 1;
    quick.Step(*instant, instantRun, 0.1f);
    EXPECT_EQ(instantRun.memory->m_CurrentStateIndex, 1u);
    EXPECT_EQ(quick.resetFlags[1], 0);  // a plain bool is not reset
}

TEST(StateMachineTest, InterruptionsTestOnlyEarlierTransitions)
{
    struct Case
    {
        const char* name;
        // Any-state transitions are numbered from 20000, so 20002 is the third of them; a state's
        // own transitions count from 0.
        std::uint32_t runningId;
        std::vector<bool> anyHolds, ownHolds;
        std::uint32_t idAfter;
    };
    // Lower positions win and any-state transitions come before own ones. With any 2 running, any
    // 1 replaces it, while the own transitions are ignored although all of them hold. With own 3
    // running, any 2 is taken before own 0, which holds as well. The running transition never
    // interrupts itself.
    const Case cases[] = {
        // While any-state 2 runs only any-state 0 and 1 are tested.
        { "any 2 running, any 2 and own hold", 20002, { false, false, true }, { true, true, true, true }, 20002 },
        { "any 2 running, any 1 holds", 20002, { false, true, true }, { true, true, true, true }, 20001 },
        // While own 3 runs every any-state and own 0 .. 2 are tested.
        { "own 3 running, own 2 holds", 3, { false, false, false }, { false, false, true, true }, 2 },
        { "own 3 running, only own 3 holds", 3, { false, false, false }, { false, false, false, true }, 3 },
        { "own 3 running, any 2 holds", 3, { false, false, true }, { true, true, true, true }, 20002 },
    };
    for (const Case& c : cases)
    {
        Fixture fx;
        fx.values->m_BoolValues[1] = 1;
        // kFlag is true throughout, so testing it for true gives a condition that holds and
        // testing it for false one that doesn't. That fixes each transition's result from the
        // table.
        auto transition = [](bool holds, std::uint32_t destination) {
            TransitionSpec t { destination, { { holds ? kConditionBoolTrue : kConditionBoolFalse, kFlag } }, 10 };
            t.atomic = false;
            return t;
        };
        std::vector<TransitionSpec> any, own;
        // The position in each list is the transition's number, so pushing in table order makes
        // the ids match the expected ones.
        for (bool h : c.anyHolds)
            any.push_back(transition(h, 2));
        for (bool h : c.ownHolds)
            own.push_back(transition(h, 1));
        StateMachineConstant* machine = build::MakeStateMachine(
            { { 1, CreateSingleClipBlendTree(1, fx.allocator), own }, { 2, CreateSingleClipBlendTree(2, fx.allocator) },
              { 3, CreateSingleClipBlendTree(1, fx.allocator) } },
            any, 0, fx.allocator);
        Fixture::Run run = fx.Start(*machine);
        // The running transition is written straight into the memory instead of being fired, which
        // lets a case begin with a chosen id whether or not its condition holds.
        run.memory->m_InTransition = true;
        run.memory->m_TransitionId = c.runningId;
        run.memory->m_NextStateIndex = 1;
        run.memory->m_TransitionDuration = 10;
        // A step of 0.01 s against a duration of 10 can't finish the transition, so a changed id
        // can come from an interruption alone.
        fx.Step(*machine, run, 0.01f);
        EXPECT_EQ(run.memory->m_TransitionId, c.idAfter) << c.name;
        // The interrupted flag must follow the id: set when another transition took over, clear
        // when the old one went on.
        EXPECT_EQ(run.memory->m_InInterruptedTransition, c.idAfter != c.runningId) << c.name;
    }
}

TEST(StateMachineTest, ReversedStatesAndGotoRequests)
{
    Fixture fx;
    // The leaf brings its own mirror flag and a cycle offset of 0.25, so the test can see how they
    // combine with those of the state.
    BlendTreeConstant* tree = build::MakeBlendTree({ build::Leaf(1, 1, true, 0.25f) }, fx.allocator);
    StateSpec backwards { 7, tree };
    backwards.speed = -1;
    backwards.mirror = true;
    backwards.cycleOffset = 0.5f;
    StateMachineConstant* machine = build::MakeStateMachine({ backwards, { 8, CreateSingleClipBlendTree(2, fx.allocator) } }, {}, 0, fx.allocator);
    Fixture::Run run = fx.Start(*machine);
    fx.Step(*machine, run, 0.25f);
    const StateMotionSetOutput& set = run.output->m_Current.m_MotionSets[0];
    EXPECT_TRUE(set.m_Reverse[0]);
    EXPECT_FALSE(set.m_Mirror[0]);  // the leaf's mirror toggled by the state's
    // The offsets of leaf and state add up: 0.25 + 0.5 = 0.75.
    EXPECT_FLOAT_EQ(set.m_CycleOffsets[0], 0.75f);
    // Reversal is passed on as a flag for the clip, while the state's time still runs forwards.
    EXPECT_FLOAT_EQ(run.output->m_Current.m_Time, 0.25f);  // same rate as speed 1

    // An unknown state stays pending; a known one starts a go-to transition.
    run.memory->m_ActiveGotoState = true;
    fx.go = { 12345, 0.5f, 0, 0, 0 };
    // Identifier 12345 belongs to no state. The request stays active instead of being dropped, and
    // the machine simply goes on playing.
    fx.Step(*machine, run, 0.1f);
    EXPECT_TRUE(run.memory->m_ActiveGotoState);
    EXPECT_FALSE(run.memory->m_InTransition);
    fx.go.m_StateID = 8;
    fx.go.m_TransitionDuration = 0.5f;
    // Same request, now naming an existing state. It is consumed in this frame and the transition
    // gets the reserved go-to id, which sets it apart from the numbered transitions.
    fx.Step(*machine, run, 0.1f);
    EXPECT_FALSE(run.memory->m_ActiveGotoState);
    EXPECT_TRUE(run.memory->m_InTransition);
    EXPECT_EQ(run.memory->m_TransitionId, std::uint32_t(kGotoTransitionId));
    EXPECT_FLOAT_EQ(run.output->m_Next.m_PreviousTime, 0.5f);
    // The lookup turns a state's identifier into its index: 8 is the second state, index 1, and an
    // unknown identifier gives -1.
    EXPECT_EQ(FindStateIndex(*machine, 8), 1);
    EXPECT_EQ(FindStateIndex(*machine, 9), -1);
}

TEST(StateMachineTest, DamagedMachinesAreRefused)
{
    struct Case
    {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, so each damage can sit in
        // the table beside its name.
        void (*damage)(StateMachineConstant&);
    };
    // Each entry breaks one link of a two-state machine, mostly by the smallest step: default
    // state 2 is the first index past states 0 and 1. The count of 20000 is set without enlarging
    // the array behind it, so the validator has to refuse the number before it walks the entries.
    // That limit keeps own transition ids below those of the any-state ones.
    const Case cases[] = {
        { "default state beyond the states", [](StateMachineConstant& m) { m.m_DefaultState = 2; } },
        { "destination beyond the states", [](StateMachineConstant& m) { m.m_StateConstantArray[0]->m_TransitionConstantArray[0]->m_DestinationState = 5; } },
        { "tree index beyond the trees", [](StateMachineConstant& m) { m.m_StateConstantArray[1]->m_BlendTreeConstantIndexArray[0] = 1; } },
        { "motion sets differ", [](StateMachineConstant& m) { m.m_MotionSetCount = 2; } },
        { "a null state", [](StateMachineConstant& m) { SetOffsetPtr<StateConstant>(m.m_StateConstantArray[1], nullptr); } },
        { "a null condition",
          [](StateMachineConstant& m) { SetOffsetPtr<ConditionConstant>(m.m_StateConstantArray[0]->m_TransitionConstantArray[0]->m_ConditionConstantArray[0], nullptr); } },
        { "a bad tree", [](StateMachineConstant& m) { SetOffsetPtr<BlendTreeNodeConstant>(m.m_StateConstantArray[0]->m_BlendTreeConstantArray[0]->m_NodeArray[0], nullptr); } },
        { "transition count reaching the any-state range", [](StateMachineConstant& m) { m.m_StateConstantArray[0]->m_TransitionConstantCount = 20000; } },
    };
    for (const Case& c : cases)
    {
        // The damage is done in place, so each case builds its own machine.
        memory::ChainedAllocator allocator(8192);
        StateMachineConstant* machine = build::TwoStateMachine(kGo, 0.5f, allocator);
        // The machine must pass before the damage; otherwise a refusal afterwards would prove
        // nothing about the damaged field.
        ASSERT_TRUE(ValidateStateMachine(*machine));
        c.damage(*machine);
        EXPECT_FALSE(ValidateStateMachine(*machine)) << c.name;
    }
    // A machine without states zeroes the auto weights and does nothing else.
    Fixture fx;
    StateMachineConstant* empty = build::MakeStateMachine({}, {}, 0, fx.allocator);
    // Start also expects a machine without states to be valid, so being empty is not an error.
    Fixture::Run run = fx.Start(*empty);
    // A value other than 0 is planted so that the zeroing can be seen.
    run.memory->m_MotionSetAutoWeightArray[0] = 5;
    fx.Step(*empty, run, 0.1f);
    EXPECT_EQ(run.memory->m_MotionSetAutoWeightArray[0], 0.0f);
}
}
