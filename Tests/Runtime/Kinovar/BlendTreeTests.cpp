// Blend trees: the four weight methods on their own, whole trees against
// parameters and a clip list, leaf counts, and damaged trees refused.
#include "Runtime/Kinovar/BlendTree.h"
#include "Runtime/Kinovar/KinovarBuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace BlendTreeTests
{
using namespace kinovar;

// Compares blend weights, evaluated trees and leaf counts with numbers worked out by hand, then
// damages valid trees to see them refused. The weight tests go through two helpers: one fills a 1D
// data block directly, the other builds a whole tree and computes the weights of its root only.
// Tree tests build nodes into an allocator, validate them, create a workspace and an output, and
// only then evaluate. Trees, workspaces and outputs come from that allocator, so it has to outlive
// them.
std::vector<float> Weights1d(std::vector<float> thresholds, float x)
{
    Blend1dDataConstant data;
    // The data block refers to this array instead of holding the thresholds, so it has to stay
    // alive until the weights are computed.
    std::vector<float> t = thresholds;
    SetOffsetPtr(data.m_ChildThresholdArray, t.data());
    data.m_ChildCount = std::uint32_t(t.size());
    // No expected list contains -1, so a child that gets no weight written shows up as a mismatch.
    std::vector<float> weights(t.size(), -1);
    ComputeWeights1d(data, weights.data(), x);
    return weights;
}

void ExpectWeights(const std::vector<float>& actual, const std::vector<float>& expected, const char* name)
{
    // Stops the loop from reading past the shorter list. A fatal assertion leaves only this
    // helper, so the caller goes on with its next case.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << name << " child " << i;
}

TEST(BlendTreeTest, OneDimensionalWeights)
{
    struct Case
    {
        const char* name;
        std::vector<float> thresholds;
        float x;
        std::vector<float> weights;
    };
    // At 0.25 between thresholds 0 and 1 the upper child gets (0.25 - 0) / (1 - 0) = 0.25 and the
    // lower one the remaining 0.75. Outside the range the nearest end child takes everything;
    // nothing is extrapolated.
    const Case cases[] = {
        { "between", { 0, 1, 2 }, 0.25f, { 0.75f, 0.25f, 0 } },
        { "below the first", { 0, 1, 2 }, -3, { 1, 0, 0 } },
        { "above the last", { 0, 1, 2 }, 5, { 0, 0, 1 } },
        // Equal thresholds step to the upper child and never divide by 0.
        { "equal thresholds", { 0, 1, 1, 2 }, 1, { 0, 0, 1, 0 } },
        { "all equal", { 1, 1 }, 1, { 0, 1 } },
    };
    for (const Case& c : cases)
        ExpectWeights(Weights1d(c.thresholds, c.x), c.weights, c.name);
}

// x and y go straight to the weight function, so the parameter IDs 1 and 2 given to the node are
// not looked up. With neighbours false the node is built without its neighbour lists.
std::vector<float> Weights2d(std::uint32_t type, std::vector<Vector2f> positions, float x, float y, bool neighbours = true)
{
    memory::ChainedAllocator allocator(8192);
    std::vector<std::uint32_t> children;
    std::vector<build::TreeNode> nodes { build::Node2d(type, 1, 2, positions, {}, neighbours) };
    for (std::uint32_t i = 0; i < positions.size(); ++i)
    {
        // The root is node 0 and child i is node i + 1, so three positions give children 1, 2 and
        // 3. The leaves play no part in the weights, but the validator refuses child indices that
        // have no node.
        nodes[0].children.push_back(i + 1);
        nodes.push_back(build::Leaf(100 + i));
    }
    BlendTreeConstant* tree = build::MakeBlendTree(nodes, allocator);
    EXPECT_TRUE(ValidateBlendTree(*tree));
    BlendTreeWorkspace* workspace = CreateBlendTreeWorkspace(tree->m_NodeCount, allocator);
    std::vector<float> weights(positions.size(), -1);
    ComputeBlendChildWeights(*tree->m_NodeArray[0], *workspace, weights.data(), x, y);
    return weights;
}

TEST(BlendTreeTest, SimpleDirectionalWeights)
{
    const std::vector<Vector2f> centred { { 0, 0 }, { 1, 0 }, { 0, 1 } };
    const std::vector<Vector2f> cross { { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } };
    struct Case
    {
        const char* name;
        // Two rows bind this reference to a brace list. Those temporaries live as long as the
        // table, because brace initialisation of an aggregate extends them.
        const std::vector<Vector2f>& positions;
        float x, y;
        std::vector<float> weights;
    };
    // The point is written as a sum of the two child positions around it, and the centre gets what
    // is left: (0.25, 0.01) gives 0.25, 0.01 and 0.74. Without a centre the rest is shared by all
    // children: (0.2, 0.1) leaves 0.7, so each of four gets 0.175 and the first ends at 0.375. At
    // (2, 2) the weights 2 and 2 exceed 1 and are divided by their sum. Two children at the origin
    // give all zeros, so a caller cannot count on a sum of 1.
    const Case cases[] = {
        { "between two", centred, 0.5f, 0.5f, { 0, 0.5f, 0.5f } },
        { "near the centre", centred, 0.25f, 0.01f, { 0.74f, 0.25f, 0.01f } },
        { "at the centre", centred, 0, 0, { 1, 0, 0 } },
        { "on a child's direction", centred, 0.25f, 0, { 1, 0, 0 } },
        { "no child on the right side", centred, -0.5f, 0.2f, { 1, 0, 0 } },
        { "no centre: the rest spread", cross, 0.2f, 0.1f, { 0.375f, 0.275f, 0.175f, 0.175f } },
        { "outside: renormalised", cross, 2, 2, { 0.5f, 0.5f, 0, 0 } },
        { "two at the origin", { { 0, 0 }, { 0, 0 }, { 1, 0 } }, 0.5f, 0.5f, { 0, 0, 0 } },
        { "one child", { { 1, 0 } }, 0.5f, 0.5f, { 1 } },
    };
    for (const Case& c : cases)
        ExpectWeights(Weights2d(kBlendSimpleDirectional, c.positions, c.x, c.y), c.weights, c.name);
}

TEST(BlendTreeTest, FreeformWeights)
{
    // Without neighbours only the angular terms remain, then normalised.
    const float a = 1 - 0.5880026f / 3.14159265f, b = 1 - 0.9827937f / 3.14159265f;
    // The point (0.3, 0.2) lies 0.588 rad from the first child's direction and 0.983 rad from the
    // second's. One minus angle / pi gives 0.813 and 0.687, and dividing by their sum of 1.5 gives
    // about 0.542 and 0.458.
    ExpectWeights(Weights2d(kBlendFreeformDirectional, { { 1, 0 }, { 0, 1 } }, 0.3f, 0.2f, false), { a / (a + b), b / (a + b) },
                  "directional, no neighbours");
    // Cartesian: at a child's point that child takes everything; half way
    // between two children they share.
    const std::vector<Vector2f> square { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } };
    ExpectWeights(Weights2d(kBlendFreeformCartesian, square, 1, 0), { 0, 1, 0, 0 }, "cartesian on a child");
    std::vector<float> half = Weights2d(kBlendFreeformCartesian, square, 0.5f, 0);
    // Only equal shares and the total are fixed here, not 0.5 for each.
    EXPECT_NEAR(half[0], half[1], 1e-6);
    EXPECT_NEAR(half[0] + half[1] + half[2] + half[3], 1, 1e-5);
    // Directional with neighbours still sums to 1 and favours the nearest.
    std::vector<float> directional = Weights2d(kBlendFreeformDirectional, { { 1, 0 }, { 0, 1 }, { -1, 0 } }, 0.9f, 0.1f);
    EXPECT_NEAR(directional[0] + directional[1] + directional[2], 1, 1e-5);
    EXPECT_GT(directional[0], directional[1]);
}

// Shared ground for the evaluation test: two float parameters and a clip list. The allocator is
// declared first because the constructor allocates the parameters and values from it, and nothing
// here frees them one by one.
struct TreeFixture
{
    memory::ChainedAllocator allocator { 16384 };
    ValueArrayConstant* parameters;
    ValueArray* values;
    std::vector<ClipListEntry> entries;
    TreeFixture()
    {
        const std::uint32_t codes[] = { kFloatType, kFloatType };
        parameters = CreateValueArrayConstant(codes, 2, allocator);
        // Nodes name a parameter by this ID, while its value sits at the position in the array: a
        // node built with parameter 1 reads m_FloatValues[0].
        parameters->m_ValueArray[0].m_ID = 1;
        parameters->m_ValueArray[1].m_ID = 2;
        values = CreateValueArray(*parameters, allocator);
    }
    // A negative length stands for an entry without a clip. The returned list points into entries,
    // so the next call to Clips invalidates it; use one list to the end before making another.
    ClipList Clips(std::vector<float> lengths)
    {
        entries.clear();
        for (float length : lengths)
            entries.push_back({ length < 0 ? nullptr : build::MakeMuscleClip(length, allocator) });
        return { entries.data(), std::uint32_t(entries.size()) };
    }
};

TEST(BlendTreeTest, TreesEmitWeightedLeavesAndDuration)
{
    TreeFixture fx;
    // A 1D root over two leaves, parameter 0.25, leaf offset 1: clip list
    // entries 1 and 2 with lengths 2 and 0.5, durations 1 and -2.
    BlendTreeConstant* tree = build::MakeBlendTree({ build::Node1d(1, { 0, 1 }, { 1, 2 }), build::Leaf(11, 1), build::Leaf(22, -2) }, fx.allocator);
    ASSERT_TRUE(ValidateBlendTree(*tree));
    BlendTreeInput input { fx.parameters, fx.values };
    BlendTreeWorkspace* workspace = CreateBlendTreeWorkspace(tree->m_NodeCount, fx.allocator);
    BlendTreeOutput* output = CreateBlendTreeOutput(GetBlendTreeLeafCount(*tree), fx.allocator);
    fx.values->m_FloatValues[0] = 0.25f;
    // The entry of length 99 must be skipped by the leaf offset of 1. If it were read, the
    // duration would be far off.
    const ClipList clips = fx.Clips({ 99, 2, 0.5f });
    EvaluateBlendTree(*tree, input, *output, *workspace, clips, 1);
    EXPECT_FLOAT_EQ(output->m_OutputBlendArray[0].m_BlendValue, 0.75f);
    EXPECT_EQ(output->m_OutputBlendArray[0].m_ID, 11u);
    EXPECT_FALSE(output->m_OutputBlendArray[0].m_Reverse);
    EXPECT_FLOAT_EQ(output->m_OutputBlendArray[1].m_BlendValue, 0.25f);
    EXPECT_EQ(output->m_OutputBlendArray[1].m_ID, 22u);
    EXPECT_TRUE(output->m_OutputBlendArray[1].m_Reverse);
    // Each leaf's clip length is multiplied by the size of its time factor and then weighted: 0.75
    // * (2 * 1) + 0.25 * (0.5 * 2) = 1.75. The sign of the factor only sets m_Reverse.
    EXPECT_FLOAT_EQ(output->m_Duration, 1.75f);

    // At 0 the second leaf has no weight: one entry, the list ends after it.
    fx.values->m_FloatValues[0] = 0;
    EvaluateBlendTree(*tree, input, *output, *workspace, clips, 1);
    // The output still has room for two leaves, so readers must stop at kNoClipId and not go by
    // the array's size.
    EXPECT_EQ(output->m_OutputBlendArray[1].m_ID, kNoClipId);
    EXPECT_FLOAT_EQ(output->m_Duration, 2);

    // A missing parameter computes no weights: a fresh workspace holds 0s,
    // so nothing is emitted and the duration is 1.
    BlendTreeInput noParameters { nullptr, nullptr };
    // The old workspace still holds the weights of the evaluation above, and with no parameters
    // nothing would overwrite them.
    BlendTreeWorkspace* fresh = CreateBlendTreeWorkspace(tree->m_NodeCount, fx.allocator);
    EvaluateBlendTree(*tree, noParameters, *output, *fresh, clips, 1);
    EXPECT_EQ(output->m_OutputBlendArray[0].m_ID, kNoClipId);
    EXPECT_FLOAT_EQ(output->m_Duration, 1);

    // One leaf, clip length 2, time factor -0.5: reversed, duration 1; and
    // a single-clip tree plays its clip at its own length.
    BlendTreeConstant* one = build::MakeBlendTree({ build::Leaf(5, -0.5f) }, fx.allocator);
    // The workspace and output were sized for three nodes and two leaves, so they also serve these
    // one-node trees. The leaf offset is 0 from here on.
    EvaluateBlendTree(*one, input, *output, *workspace, fx.Clips({ 2 }), 0);
    EXPECT_TRUE(output->m_OutputBlendArray[0].m_Reverse);
    EXPECT_FLOAT_EQ(output->m_Duration, 1);
    BlendTreeConstant* single = CreateSingleClipBlendTree(5, fx.allocator);
    EvaluateBlendTree(*single, input, *output, *workspace, fx.Clips({ 3 }), 0);
    EXPECT_FLOAT_EQ(output->m_OutputBlendArray[0].m_BlendValue, 1);
    EXPECT_FLOAT_EQ(output->m_Duration, 3);
    // A clip list entry past the list's end or without a clip has length 0.
    EvaluateBlendTree(*single, input, *output, *workspace, fx.Clips({ -1 }), 7);
    // The leaf still counts with its full weight, so the duration is 1 * 0 = 0, unlike the 1
    // reported when no leaf is emitted.
    EXPECT_FLOAT_EQ(output->m_Duration, 0);
}

TEST(BlendTreeTest, LeafCounts)
{
    memory::ChainedAllocator allocator(16384);
    using build::Leaf;
    using build::Node1d;
    using build::Node2d;
    struct Case
    {
        const char* name;
        std::vector<build::TreeNode> nodes;
        std::uint32_t leaves, blended;
    };
    // The last two numbers are all leaves, then the most that can have weight at once. A 1D node
    // mixes at most two adjacent children, so three leaves give 2, while a 2D node may use all of
    // them. In the nested tree the two children of the root bring 3 + 1 = 4.
    const Case cases[] = {
        { "1D over three leaves", { Node1d(1, { 0, 1, 2 }, { 1, 2, 3 }), Leaf(1), Leaf(2), Leaf(3) }, 3, 2 },
        { "2D over three leaves", { Node2d(1, 1, 2, { { 0, 0 }, { 1, 0 }, { 0, 1 } }, { 1, 2, 3 }), Leaf(1), Leaf(2), Leaf(3) }, 3, 3 },
        { "1D over a 2D subtree and a leaf",
          { Node1d(1, { 0, 1 }, { 1, 2 }), Node2d(1, 1, 2, { { 0, 0 }, { 1, 0 }, { 0, 1 } }, { 3, 4, 5 }), Leaf(9), Leaf(1), Leaf(2), Leaf(3) },
          4, 4 },
        { "single leaf", { Leaf(1) }, 1, 1 },
        { "no nodes", {}, 0, 0 },
    };
    for (const Case& c : cases)
    {
        BlendTreeConstant* tree = build::MakeBlendTree(c.nodes, allocator);
        EXPECT_TRUE(ValidateBlendTree(*tree)) << c.name;
        EXPECT_EQ(GetBlendTreeLeafCount(*tree), c.leaves) << c.name;
        EXPECT_EQ(GetMaxBlendedLeafCount(*tree), c.blended) << c.name;
    }
    BlendTreeConstant* tree = build::MakeBlendTree({ Node1d(1, { 0, 1 }, { 1, 2 }), Leaf(7), Leaf(8) }, allocator);
    // The function takes no size, so the caller must provide room for as many IDs as the tree has
    // leaves, two here.
    std::uint32_t ids[2];
    GetBlendTreeLeafClipIds(*tree, ids);
    EXPECT_EQ(ids[0], 7u);
    EXPECT_EQ(ids[1], 8u);
}

TEST(BlendTreeTest, DamagedTreesAreRefused)
{
    using build::Leaf;
    struct Case
    {
        const char* name;
        void (*damage)(BlendTreeConstant&);
    };
    // Each row makes one edit to a root with children 1 and 2. Child index 0 would make the root
    // its own child, and a walk down the tree would not end; requiring children to come after
    // their parent rules out such loops.
    const Case cases[] = {
        { "a child before its parent", [](BlendTreeConstant& t) { t.m_NodeArray[0]->m_ChildIndices[0] = 0; } },
        { "a child beyond the nodes", [](BlendTreeConstant& t) { t.m_NodeArray[0]->m_ChildIndices[1] = 40; } },
        { "a child twice", [](BlendTreeConstant& t) { t.m_NodeArray[0]->m_ChildIndices[1] = 1; } },
        { "thresholds short", [](BlendTreeConstant& t) { t.m_NodeArray[0]->m_Blend1dData->m_ChildCount = 1; } },
        { "no blend data", [](BlendTreeConstant& t) { SetOffsetPtr<Blend1dDataConstant>(t.m_NodeArray[0]->m_Blend1dData, nullptr); } },
        { "a null node", [](BlendTreeConstant& t) { SetOffsetPtr<BlendTreeNodeConstant>(t.m_NodeArray[2], nullptr); } },
        { "2D pair arrays short", [](BlendTreeConstant& t) { t.m_NodeArray[0]->m_BlendType = kBlendFreeformCartesian; } },
    };
    for (const Case& c : cases)
    {
        // A new tree for each row keeps one damage from hiding another.
        memory::ChainedAllocator allocator(4096);
        BlendTreeConstant* tree = build::MakeBlendTree({ build::Node1d(1, { 0, 1 }, { 1, 2 }), Leaf(1), Leaf(2) }, allocator);
        // Shows that the later refusal comes from the damage and not from the way the tree was
        // built.
        ASSERT_TRUE(ValidateBlendTree(*tree));
        c.damage(*tree);
        EXPECT_FALSE(ValidateBlendTree(*tree)) << c.name;
    }
    // A bad neighbour index in a 2D node.
    memory::ChainedAllocator allocator(8192);
    BlendTreeConstant* tree = build::MakeBlendTree(
        { build::Node2d(kBlendFreeformCartesian, 1, 2, { { 0, 0 }, { 1, 0 } }, { 1, 2 }), Leaf(1), Leaf(2) }, allocator);
    ASSERT_TRUE(ValidateBlendTree(*tree));
    // With two children the only valid indices are 0 and 1.
    tree->m_NodeArray[0]->m_Blend2dData->m_ChildNeighborListArray[0].m_NeighborArray[0] = 5;
    EXPECT_FALSE(ValidateBlendTree(*tree));
}
}
