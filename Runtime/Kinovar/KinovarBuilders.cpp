/*
 * Builds small but complete animation objects from plain descriptions: skeletons, clips, blend
 * trees, state machines and a T-pose human. Input vectors are copied into memory from the given
 * allocator and linked through offset pointers, so the descriptions can be dropped afterwards. The
 * builders nest: a slot clip is a dense clip wrapped in a muscle clip, and a state machine is made
 * from transitions and trees built beforehand. Indices in the descriptions, such as parents,
 * children and transition destinations, refer to positions in the input vectors, which keep their
 * order.
 */
#include "Runtime/Kinovar/KinovarBuilders.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

namespace kinovar
{
namespace build
{
// Each node's parent is the one before it, so node 0 gets -1 and becomes the root. With axes, node
// i uses axes i; without, each node gets -1. IDs count up from firstId. Returns null if the
// skeleton cannot be created.
Skeleton* Chain(std::uint32_t count, memory::Allocator& allocator, bool withAxes, std::uint32_t firstId)
{
    Skeleton* skeleton = CreateSkeleton(count, withAxes ? count : 0, allocator);
    if (skeleton == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = static_cast<std::int32_t>(i) - 1;
        skeleton->m_Node[i].m_AxesId = withAxes ? static_cast<std::int32_t>(i) : -1;
        skeleton->m_ID[i] = firstId + i;
    }
    return skeleton;
}

// Takes the hierarchy as one parent index per node. Without ids, nodes are numbered from 1;
// otherwise ids must hold at least as many entries as parents.
Skeleton* FromParents(const std::vector<std::int32_t>& parents, memory::Allocator& allocator, const std::vector<std::uint32_t>& ids)
{
    const std::uint32_t count = static_cast<std::uint32_t>(parents.size());
    Skeleton* skeleton = CreateSkeleton(count, 0, allocator);
    if (skeleton == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = parents[i];
        skeleton->m_ID[i] = ids.empty() ? i + 1 : ids[i];
    }
    return skeleton;
}

// Packs frames into 32-bit words: the time, the key count, then five words per key for the curve
// index and four coefficients. A frame with two keys takes 12 words.
std::vector<std::uint32_t> StreamWords(const std::vector<StreamFrame>& frames, bool closed)
{
    std::vector<std::uint32_t> words;
    auto push = [&words](float f) {
        std::uint32_t w;
        // Copies the bit pattern; a plain conversion would turn 0.5 into 0.
        std::memcpy(&w, &f, sizeof(w));
        words.push_back(w);
    };
    for (const StreamFrame& frame : frames)
    {
        push(frame.time);
        words.push_back(static_cast<std::uint32_t>(frame.keys.size()));
        for (const StreamKey& key : frame.keys)
        {
            words.push_back(key.curve);
            push(key.c0), push(key.c1), push(key.c2), push(key.c3);
        }
    }
    // Ends the stream with an empty frame at infinite time, so the last real frame has a successor
    // later than any finite time.
    if (closed)
    {
        push(std::numeric_limits<float>::infinity());
        words.push_back(0);
    }
    return words;
}

// Fills up to three sections of one clip: streamed, dense and constant. An empty input leaves its
// section without data. If the clip itself cannot be allocated the result is null, while a failed
// array allocation leaves only that section without its data.
Clip* MakeClip(const std::vector<StreamFrame>& frames, std::uint32_t streamedCurveCount, const DenseSamples& dense,
               const std::vector<float>& constants, memory::Allocator& allocator, bool closed)
{
    Clip* clip = allocator.Construct<Clip>();
    if (clip == nullptr)
        return nullptr;
    // Curves without frames still get a stream. When closed, it holds just the two words of the
    // end frame.
    if (streamedCurveCount > 0 || !frames.empty())
    {
        const std::vector<std::uint32_t> words = StreamWords(frames, closed);
        std::uint32_t* data = allocator.ConstructArray<std::uint32_t>(words.size());
        if (data != nullptr)
        {
            std::copy(words.begin(), words.end(), data);
            SetOffsetPtr(clip->m_StreamedClip.data, data);
            clip->m_StreamedClip.dataSize = static_cast<std::uint32_t>(words.size());
        }
    }
    // Set apart from the data, so a clip can declare curves whatever its stream contains.
    clip->m_StreamedClip.curveCount = streamedCurveCount;
    DenseClip& d = clip->m_DenseClip;
    d.m_FrameCount = dense.frameCount;
    d.m_CurveCount = dense.curveCount;
    d.m_SampleRate = dense.sampleRate;
    d.m_BeginTime = dense.beginTime;
    if (!dense.samples.empty())
    {
        float* samples = allocator.ConstructArray<float>(dense.samples.size());
        if (samples != nullptr)
        {
            std::copy(dense.samples.begin(), dense.samples.end(), samples);
            SetOffsetPtr(d.m_SampleArray, samples);
            // The sizes are recorded only together with the pointer, so a non-zero size means
            // there is an array behind it.
            d.m_SampleArraySize = static_cast<std::uint32_t>(dense.samples.size());
        }
    }
    if (!constants.empty())
    {
        float* values = allocator.ConstructArray<float>(constants.size());
        if (values != nullptr)
        {
            std::copy(constants.begin(), constants.end(), values);
            SetOffsetPtr(clip->m_ConstantClip.data, values);
            clip->m_ConstantClip.curveCount = static_cast<std::uint32_t>(constants.size());
        }
    }
    return clip;
}

// Turns keys with slopes into cubic segments and groups them by start time. Keys within one curve
// must be in strictly rising time order, because each segment divides by the time to the next key.
std::vector<StreamFrame> StreamFromHermite(const std::vector<std::vector<HermiteKey>>& curves)
{
    // The map sorts frames by time and merges curves that share a key time. The match is exact, so
    // times differing by a rounding error make separate frames.
    std::map<float, std::vector<StreamKey>> byTime;
    for (std::uint32_t c = 0; c < curves.size(); ++c)
    {
        const std::vector<HermiteKey>& keys = curves[c];
        for (size_t k = 0; k < keys.size(); ++k)
        {
            const HermiteKey& a = keys[k];
            // The last key has no segment after it, so it becomes a constant that holds its value.
            if (k + 1 == keys.size())
            {
                byTime[a.time].push_back({ c, 0, 0, 0, a.value });
                continue;
            }
            const HermiteKey& b = keys[k + 1];
            const float dt = b.time - a.time;
            const float dv = b.value - a.value;
            const float m0 = a.outSlope, m1 = b.inSlope;
            // The value at t seconds after the key is c0*t^3 + c1*t^2 + m0*t + a.value. Going from
            // 0 to 4 in 2 seconds with flat slopes gives c1 = 3 and c0 = -1, and at t = 2 that is
            // -8 + 12 = 4.
            const float c1 = 3 * dv / (dt * dt) - (2 * m0 + m1) / dt;
            const float c0 = (m0 + m1) / (dt * dt) - 2 * dv / (dt * dt * dt);
            byTime[a.time].push_back({ c, c0, c1, m0, a.value });
        }
    }
    std::vector<StreamFrame> frames;
    for (auto& entry : byTime)
        frames.push_back({ entry.first, entry.second });
    return frames;
}

TreeNode Leaf(std::uint32_t clipId, float duration, bool mirror, float cycleOffset)
{
    TreeNode node;
    node.clipId = clipId;
    node.duration = duration;
    node.mirror = mirror;
    node.cycleOffset = cycleOffset;
    return node;
}

// The type keeps TreeNode's default. Each child needs a threshold at the same position in the
// other vector.
TreeNode Node1d(std::uint32_t eventX, std::vector<float> thresholds, std::vector<std::uint32_t> children)
{
    TreeNode node;
    node.eventX = eventX;
    node.thresholds = std::move(thresholds);
    node.children = std::move(children);
    return node;
}

// Positions and children run in parallel. The neighbours flag decides whether Make2dData fills the
// neighbour lists or leaves them empty.
TreeNode Node2d(std::uint32_t type, std::uint32_t eventX, std::uint32_t eventY, std::vector<Vector2f> positions, std::vector<std::uint32_t> children,
                bool neighbours)
{
    TreeNode node;
    node.type = type;
    node.eventX = eventX;
    node.eventY = eventY;
    node.positions = std::move(positions);
    node.children = std::move(children);
    node.neighbours = neighbours;
    return node;
}

namespace
{
// Copies a vector into allocator memory and sets the count and pointer together. Empty input or a
// failed allocation gives a count of 0 and a null pointer, so the count never promises more than
// is there.
template<class T>
void FillArray(std::uint32_t& count, OffsetPtr<T>& ptr, const std::vector<T>& values, memory::Allocator& allocator)
{
    T* data = values.empty() ? nullptr : allocator.ConstructArray<T>(values.size());
    count = data == nullptr ? 0 : static_cast<std::uint32_t>(values.size());
    for (std::uint32_t i = 0; i < count; ++i)
        data[i] = values[i];
    SetOffsetPtr(ptr, data);
}

// Precomputes the tables for a 2D blend, so that evaluation need not redo square roots and angles
// for each pair of children.
Blend2dDataConstant* Make2dData(const TreeNode& desc, memory::Allocator& allocator)
{
    Blend2dDataConstant* data = allocator.Construct<Blend2dDataConstant>();
    const size_t n = desc.positions.size();
    FillArray(data->m_ChildPositionCount, data->m_ChildPositionArray, desc.positions, allocator);
    // Pair tables hold n * n entries, and the pair from i to j sits at j * n + i. With three
    // children, the pair from 0 to 2 is entry 6.
    std::vector<float> magnitudes(n), inverse(n * n, 0);
    std::vector<Vector2f> pairs(n * n);
    for (size_t i = 0; i < n; ++i)
        magnitudes[i] = std::sqrt(desc.positions[i].x * desc.positions[i].x + desc.positions[i].y * desc.positions[i].y);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
        {
            const Vector2f& a = desc.positions[i];
            const Vector2f& b = desc.positions[j];
            Vector2f& v = pairs[j * n + i];
            float& g = inverse[j * n + i];
            // The Cartesian case stores the step from i to j and one over its squared length. From
            // (0, 0) to (2, 0) that is (2, 0) and 0.25. Coinciding points, including i equal to j,
            // store 0 to avoid dividing by zero.
            if (desc.type == kBlendFreeformCartesian)
            {
                v.x = b.x - a.x, v.y = b.y - a.y;
                const float d2 = v.x * v.x + v.y * v.y;
                g = d2 > 0 ? 1.0f / d2 : 0.0f;
            }
            else
            {
                // Directional: angle from i to j and the magnitude step in
                // units of the pair's average magnitude.
                const float average = (magnitudes[i] + magnitudes[j]) * 0.5f;
                g = average > 0 ? 1.0f / average : 0.0f;
                float angle = 0;
                // A child at the origin has no direction, so its angle to the others stays 0.
                if (magnitudes[i] > 0 && magnitudes[j] > 0)
                {
                    // The clamp is needed because rounding can push the cosine slightly past 1,
                    // where acos returns NaN.
                    angle = std::acos(std::max(-1.0f, std::min(1.0f, (a.x * b.x + a.y * b.y) / (magnitudes[i] * magnitudes[j]))));
                    // acos gives no sign, so the cross product supplies it: positive when j lies
                    // counter-clockwise from i. From (1, 0) to (0, 2) the angle is about 1.57, the
                    // average magnitude 1.5 and the magnitude step 0.667.
                    if (a.x * b.y - a.y * b.x < 0)
                        angle = -angle;
                }
                v.x = angle;
                v.y = (magnitudes[j] - magnitudes[i]) * g;
            }
        }
    FillArray(data->m_ChildMagnitudeCount, data->m_ChildMagnitudeArray, magnitudes, allocator);
    FillArray(data->m_ChildPairVectorCount, data->m_ChildPairVectorArray, pairs, allocator);
    FillArray(data->m_ChildPairAvgMagInvCount, data->m_ChildPairAvgMagInvArray, inverse, allocator);
    MotionNeighborList* lists = CreateMotionNeighborListArray(allocator, static_cast<std::uint32_t>(n));
    for (size_t i = 0; i < n && lists != nullptr; ++i)
    {
        std::vector<std::uint32_t> neighbours;
        // When requested, each child lists every other child, so no pair is skipped. Otherwise the
        // lists exist but are empty.
        if (desc.neighbours)
            for (size_t j = 0; j < n; ++j)
                if (j != i)
                    neighbours.push_back(static_cast<std::uint32_t>(j));
        FillArray(lists[i].m_Count, lists[i].m_NeighborArray, neighbours, allocator);
    }
    SetOffsetPtr(data->m_ChildNeighborListArray, lists);
    data->m_ChildNeighborListCount = lists == nullptr ? 0 : static_cast<std::uint32_t>(n);
    return data;
}
}

// Input node i becomes tree node i, so child indices carry over unchanged.
BlendTreeConstant* MakeBlendTree(const std::vector<TreeNode>& nodes, memory::Allocator& allocator)
{
    BlendTreeConstant* tree = allocator.Construct<BlendTreeConstant>();
    OffsetPtr<BlendTreeNodeConstant>* array = nodes.empty() ? nullptr : allocator.ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(nodes.size());
    SetOffsetPtr(tree->m_NodeArray, array);
    tree->m_NodeCount = array == nullptr ? 0 : static_cast<std::uint32_t>(nodes.size());
    for (std::uint32_t i = 0; i < tree->m_NodeCount; ++i)
    {
        const TreeNode& desc = nodes[i];
        BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
        node->m_BlendType = desc.type;
        node->m_BlendEventID = desc.eventX;
        node->m_BlendEventYID = desc.eventY;
        FillArray(node->m_ChildCount, node->m_ChildIndices, desc.children, allocator);
        // Blend data is attached only to nodes with children. A leaf gets neither kind and is
        // described by its clip fields; any type other than kBlend1d takes the 2D path.
        if (!desc.children.empty() && desc.type == kBlend1d)
        {
            Blend1dDataConstant* data = allocator.Construct<Blend1dDataConstant>();
            FillArray(data->m_ChildCount, data->m_ChildThresholdArray, desc.thresholds, allocator);
            SetOffsetPtr(node->m_Blend1dData, data);
        }
        else if (!desc.children.empty())
            SetOffsetPtr(node->m_Blend2dData, Make2dData(desc, allocator));
        node->m_ClipID = desc.clipId;
        node->m_Duration = desc.duration;
        node->m_CycleOffset = desc.cycleOffset;
        node->m_Mirror = desc.mirror;
        SetOffsetPtr(array[i], node);
    }
    return tree;
}

// Wraps a clip in a time range from 0 to length. The clip is linked, not copied, so it must live
// as long as the result.
ClipMuscleConstant* MakeMuscleClip(float length, memory::Allocator& allocator, Clip* clip)
{
    ClipMuscleConstant* muscle = allocator.Construct<ClipMuscleConstant>();
    if (muscle == nullptr)
        return nullptr;
    muscle->m_StartTime = 0;
    muscle->m_StopTime = length;
    SetOffsetPtr(muscle->m_Clip, clip);
    return muscle;
}

namespace
{
TransitionConstant* MakeTransition(const TransitionSpec& desc, memory::Allocator& allocator)
{
    std::vector<ConditionConstant*> conditions;
    // Conditions are built first because the transition is created from a finished array of them.
    for (const ConditionSpec& c : desc.conditions)
        conditions.push_back(CreateConditionConstant(c.mode, c.eventId, c.threshold, c.exitTime, allocator));
    TransitionConstant* transition = CreateTransitionConstant(conditions.data(), static_cast<std::uint32_t>(conditions.size()), desc.destination,
                                                              desc.duration, desc.offset, desc.atomic, allocator);
    // The creation call takes no argument for this setting, so it is written afterwards.
    if (transition != nullptr)
        transition->m_CanTransitionToSelf = desc.canTransitionToSelf;
    return transition;
}
}

// States keep their input order, which is what defaultState and the transitions' destinations
// count by. Each state has exactly one blend tree, linked from the description, so the caller
// builds it beforehand.
StateMachineConstant* MakeStateMachine(const std::vector<StateSpec>& states, const std::vector<TransitionSpec>& anyState, std::uint32_t defaultState,
                                       memory::Allocator& allocator)
{
    std::vector<StateConstant*> made;
    for (const StateSpec& desc : states)
    {
        std::vector<TransitionConstant*> transitions;
        for (const TransitionSpec& t : desc.transitions)
            transitions.push_back(MakeTransition(t, allocator));
        BlendTreeConstant* trees[1] = { desc.tree };
        // The same nameId is passed for two of the state's identifiers, so both lookups see one
        // value.
        made.push_back(CreateStateConstant(transitions.data(), static_cast<std::uint32_t>(transitions.size()), desc.speed, true, desc.mirror,
                                           desc.cycleOffset, trees, 1, desc.nameId, desc.nameId, 0, true, allocator));
    }
    std::vector<TransitionConstant*> any;
    for (const TransitionSpec& t : anyState)
        any.push_back(MakeTransition(t, allocator));
    return CreateStateMachineConstant(made.data(), static_cast<std::uint32_t>(made.size()), defaultState, any.data(),
                                      static_cast<std::uint32_t>(any.size()), 1, allocator);
}

// The smallest machine with a transition: it starts in state 0 and moves to state 1 when the bool
// eventId is true. State 1 has no transitions, so nothing leads back.
StateMachineConstant* TwoStateMachine(std::uint32_t eventId, float duration, memory::Allocator& allocator)
{
    StateSpec first { 101, CreateSingleClipBlendTree(1, allocator), { { 1, { { kConditionBoolTrue, eventId } }, duration } } };
    StateSpec second { 102, CreateSingleClipBlendTree(2, allocator) };
    return MakeStateMachine({ first, second }, {}, 0, allocator);
}

// Builds a complete human in T-pose with fingers. Bones listed in without keep their joint in the
// skeleton but are not mapped, which exercises the fallbacks for missing bones. Returns null when
// the skeleton, a pose or the human cannot be created.
Human* TPoseHuman(memory::Allocator& allocator, const std::vector<int>& without, SkeletonPose** globalOut)
{
    struct Joint
    {
        int bone;  // human bone or -1
        int parent;
        float x, y, z;
    };
    // Positions are global. The left side is at negative x and the toes point along positive z.
    // Parents are indices into this list, and each parent comes before its children, so inserting
    // a row shifts all later indices.
    std::vector<Joint> joints = {
        { -1, -1, 0, 0, 0 },
        { kHips, 0, 0, 1.0f, 0 },
        { kLeftUpperLeg, 1, -0.1f, 0.95f, 0 },
        { kLeftLowerLeg, 2, -0.1f, 0.52f, 0.01f },
        { kLeftFoot, 3, -0.1f, 0.08f, 0 },
        { kLeftToes, 4, -0.1f, 0.02f, 0.13f },
        { kRightUpperLeg, 1, 0.1f, 0.95f, 0 },
        { kRightLowerLeg, 6, 0.1f, 0.52f, 0.01f },
        { kRightFoot, 7, 0.1f, 0.08f, 0 },
        { kRightToes, 8, 0.1f, 0.02f, 0.13f },
        { kSpine, 1, 0, 1.1f, 0 },
        { kChest, 10, 0, 1.3f, 0 },
        { kNeck, 11, 0, 1.5f, 0 },
        { kHead, 12, 0, 1.6f, 0 },
        { kLeftEye, 13, -0.03f, 1.7f, 0.08f },
        { kRightEye, 13, 0.03f, 1.7f, 0.08f },
        { kJaw, 13, 0, 1.6f, 0.05f },
        { kLeftShoulder, 11, -0.05f, 1.45f, 0 },
        { kLeftUpperArm, 17, -0.18f, 1.45f, 0 },
        { kLeftLowerArm, 18, -0.45f, 1.45f, -0.01f },
        { kLeftHand, 19, -0.7f, 1.45f, 0 },
        { kRightShoulder, 11, 0.05f, 1.45f, 0 },
        { kRightUpperArm, 21, 0.18f, 1.45f, 0 },
        { kRightLowerArm, 22, 0.45f, 1.45f, -0.01f },
        { kRightHand, 23, 0.7f, 1.45f, 0 },
    };
    // The list positions of the left and right hand above; they must follow any change to the
    // order of the rows.
    const int handNode[2] = { 20, 24 };
    int fingerStart[2];
    for (int side = 0; side < 2; ++side)
    {
        fingerStart[side] = static_cast<int>(joints.size());
        const float sign = side == 0 ? -1.0f : 1.0f;
        // Copied by value, because push_back below may reallocate the vector and would invalidate
        // a reference.
        const Joint hand = joints[handNode[side]];
        for (int finger = 0; finger < 5; ++finger)
            for (int phalanx = 0; phalanx < 3; ++phalanx)
            {
                // The first phalanx hangs from the hand and each later one from the joint just
                // added.
                const int parent = phalanx == 0 ? handNode[side] : static_cast<int>(joints.size()) - 1;
                const float z = finger == 0 ? 0.04f : 0.03f - 0.015f * float(finger);
                // Fingers extend outwards in steps of 0.03. Phalanx 2 of finger 1 lies 0.14 from
                // the hand, so on the left its x is -0.7 - 0.14 = -0.84.
                const float along = (finger == 0 ? 0.03f : 0.08f) + 0.03f * float(phalanx);
                joints.push_back({ -1, parent, hand.x + sign * along, hand.y - (finger == 0 ? 0.02f : 0.0f), hand.z + z });
            }
    }
    // 25 body joints and 15 finger joints per side make 55, with IDs from 1000 to 1054.
    const std::uint32_t count = static_cast<std::uint32_t>(joints.size());
    Skeleton* skeleton = CreateSkeleton(count, count, allocator);
    SkeletonPose* local = CreateSkeletonPose(*skeleton, allocator);
    SkeletonPose* global = CreateSkeletonPose(*skeleton, allocator);
    if (skeleton == nullptr || local == nullptr || global == nullptr)
        return nullptr;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        skeleton->m_Node[i].m_ParentId = joints[i].parent;
        skeleton->m_Node[i].m_AxesId = static_cast<std::int32_t>(i);
        skeleton->m_ID[i] = 1000 + i;
        global->m_X[i].t = float4(joints[i].x, joints[i].y, joints[i].z, 0);
    }
    Human* human = CreateHuman(skeleton, local, 0, kHumanBoneCount, allocator);
    if (human == nullptr)
        return nullptr;
    // A human bone is mapped only when its joint names one and the caller did not exclude it.
    for (std::uint32_t i = 0; i < count; ++i)
        if (joints[i].bone >= 0 && std::find(without.begin(), without.end(), joints[i].bone) == without.end())
            human->m_HumanBoneIndex[joints[i].bone] = static_cast<std::int32_t>(i);
    Hand* hands[2] = { CreateHand(allocator), CreateHand(allocator) };
    // Hand bones follow the order in which the finger joints were added, three per finger. Bone 7
    // is finger 2, phalanx 1; on the left that is node 25 + 7 = 32.
    for (int side = 0; side < 2; ++side)
        for (int b = 0; b < kHandBoneCount; ++b)
            hands[side]->m_HandBoneIndex[b] = fingerStart[side] + b;
    SetOffsetPtr(human->m_LeftHand, hands[0]);
    SetOffsetPtr(human->m_RightHand, hands[1]);
    human->m_HasLeftHand = human->m_HasRightHand = true;
    // These steps depend on each other: masses are folded before SetupHuman computes the mass
    // centre, and the colliders read the axis lengths that SetupHuman prepares.
    FoldMissingBoneMasses(*human);
    SetupHuman(*human, *global);
    SetupHumanColliders(*human, *global);
    HandSetupAxes(*hands[0], *global, *skeleton, true);
    HandSetupAxes(*hands[1], *global, *skeleton, false);
    if (globalOut != nullptr)
        *globalOut = global;
    return human;
}

// Makes a dense clip in which curve i drives muscle clip slot slots[i]. Each row of samples is one
// frame and must hold one value per slot, in slot order.
ClipMuscleConstant* MakeSlotClip(const std::vector<std::uint32_t>& slots, const std::vector<std::vector<float>>& samples, float rate,
                                 memory::Allocator& allocator)
{
    DenseSamples dense;
    dense.frameCount = static_cast<std::int32_t>(samples.size());
    dense.curveCount = static_cast<std::uint32_t>(slots.size());
    dense.sampleRate = rate;
    // Rows are laid end to end, so the value of curve c in frame f is at f * curveCount + c.
    for (const std::vector<float>& frame : samples)
        dense.samples.insert(dense.samples.end(), frame.begin(), frame.end());
    Clip* clip = MakeClip({}, 0, dense, {}, allocator);
    // The length counts the gaps between frames: 31 frames at a rate of 30 last 1 second, and a
    // single frame lasts 0.
    const float length = samples.empty() ? 0 : float(samples.size() - 1) / rate;
    ClipMuscleConstant* muscle = MakeMuscleClip(length, allocator, clip);
    if (muscle == nullptr)
        return nullptr;
    // Slot numbers must lie within m_IndexArray. If a slot is listed twice, the later curve wins;
    // slots not listed keep their default.
    for (std::uint32_t i = 0; i < slots.size(); ++i)
        muscle->m_IndexArray[slots[i]] = static_cast<std::int32_t>(i);
    return muscle;
}
}
}
