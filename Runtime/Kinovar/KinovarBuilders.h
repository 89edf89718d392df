// Small builders of constants from plain lists: shared by the tests, the
// benchmarks and the data build's compiler. Everything is made from the
// given allocator; an InPlaceAllocator over one buffer gives a blob that can
// be copied byte for byte.
#pragma once

#include "Runtime/Kinovar/BlendTree.h"
#include "Runtime/Kinovar/ClipRecords.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/StateMachine.h"
#include "Runtime/Kinovar/Skeleton.h"

#include <cstdint>
#include <vector>

namespace kinovar
{
namespace build
{
// A chain of count nodes, node i the child of node i - 1, identifiers
// firstId + i, every node with axes when withAxes is set.
Skeleton* Chain(std::uint32_t count, memory::Allocator& allocator, bool withAxes = false, std::uint32_t firstId = 1);
// A skeleton from a parent list (identifiers id[i], or i + 1 when empty).
Skeleton* FromParents(const std::vector<std::int32_t>& parents, memory::Allocator& allocator, const std::vector<std::uint32_t>& ids = {});

// Clips from key lists. A streamed key sets curve's cubic from its frame's
// time on; frames are given in ascending time.
struct StreamKey
{
    std::uint32_t curve;
    float c0, c1, c2, c3;
};
struct StreamFrame
{
    float time;
    std::vector<StreamKey> keys;
};
struct DenseSamples
{
    std::int32_t frameCount = 0;
    std::uint32_t curveCount = 0;
    float sampleRate = 0;
    float beginTime = 0;
    std::vector<float> samples;  // frame-major
};
// The stream's words; closed by a frame at +infinity unless closed is false.
std::vector<std::uint32_t> StreamWords(const std::vector<StreamFrame>& frames, bool closed = true);
Clip* MakeClip(const std::vector<StreamFrame>& frames, std::uint32_t streamedCurveCount, const DenseSamples& dense,
               const std::vector<float>& constants, memory::Allocator& allocator, bool closed = true);
// One curve of Hermite keys (time, value, in slope, out slope) as stream
// frames: each key starts the cubic of its segment.
struct HermiteKey
{
    float time, value, inSlope, outSlope;
};
std::vector<StreamFrame> StreamFromHermite(const std::vector<std::vector<HermiteKey>>& curves);

// Blend trees from node lists in array order (parents before children).
// 2D nodes get magnitudes, pair vectors, pair inverse magnitudes and, when
// neighbours is set, every other child as a neighbour.
struct TreeNode
{
    std::uint32_t type = kBlend1d;
    std::uint32_t eventX = kNoClipId, eventY = kNoClipId;
    std::vector<std::uint32_t> children;
    std::vector<float> thresholds;
    std::vector<Vector2f> positions;
    bool neighbours = true;
    std::uint32_t clipId = kNoClipId;
    float duration = 1, cycleOffset = 0;
    bool mirror = false;
};
TreeNode Leaf(std::uint32_t clipId, float duration = 1, bool mirror = false, float cycleOffset = 0);
TreeNode Node1d(std::uint32_t eventX, std::vector<float> thresholds, std::vector<std::uint32_t> children);
TreeNode Node2d(std::uint32_t type, std::uint32_t eventX, std::uint32_t eventY, std::vector<Vector2f> positions, std::vector<std::uint32_t> children,
                bool neighbours = true);
BlendTreeConstant* MakeBlendTree(const std::vector<TreeNode>& nodes, memory::Allocator& allocator);
// State machines from state and transition lists (one motion set each
// state's single tree, or none).
struct ConditionSpec
{
    std::uint32_t mode;
    std::uint32_t eventId = 0;
    float threshold = 0;
    float exitTime = 0;
};
struct TransitionSpec
{
    std::uint32_t destination;
    std::vector<ConditionSpec> conditions;
    float duration = 0;
    float offset = 0;
    bool atomic = true;
    bool canTransitionToSelf = false;
};
struct StateSpec
{
    std::uint32_t nameId;
    BlendTreeConstant* tree = nullptr;
    std::vector<TransitionSpec> transitions;
    float speed = 1;
    bool mirror = false;
    float cycleOffset = 0;
};
StateMachineConstant* MakeStateMachine(const std::vector<StateSpec>& states, const std::vector<TransitionSpec>& anyState, std::uint32_t defaultState,
                                       memory::Allocator& allocator);
// Two states playing clips 1 and 2 (ids), the first going to the second
// when the bool or trigger parameter eventId is set, over duration.
StateMachineConstant* TwoStateMachine(std::uint32_t eventId, float duration, memory::Allocator& allocator);

// A 24-bone humanoid in a T-pose (facing +z, y up, its right side on +x,
// hips 1 unit high) with both hands of 15 bones, set up: masses folded,
// body centre, axes of every bone and finger, colliders. Node 0 is the
// avatar root. Bones in without are left unmapped (optional bones only).
// global, when given, receives the reference pose in global space.
Human* TPoseHuman(memory::Allocator& allocator, const std::vector<int>& without = {}, SkeletonPose** global = nullptr);

// A muscle clip whose value slots are animated by dense curves: slot i of
// slots takes curve i, sampled per frame in samples[frame][i] at rate
// frames per second from time 0; the clip runs from 0 to its last frame.
ClipMuscleConstant* MakeSlotClip(const std::vector<std::uint32_t>& slots, const std::vector<std::vector<float>>& samples, float rate,
                                 memory::Allocator& allocator);

// A muscle clip of the given length for clip lists (no curves).
ClipMuscleConstant* MakeMuscleClip(float length, memory::Allocator& allocator, Clip* clip = nullptr);
}
}
