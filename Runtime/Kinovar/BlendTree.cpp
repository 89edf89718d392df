/*
 * Checks blend trees, turns one or two parameter values into child weights, and flattens a tree
 * into a list of weighted clips. EvaluateBlendTree walks the nodes once in array order: an inner
 * node reads its parameters, ComputeBlendChildWeights picks the routine for its blend type, and
 * the results are multiplied down until leaves reach the output. This relies on the node order and
 * array sizes that ValidateBlendTree checks, because evaluation does not check them again. The
 * create functions at the end supply the scratch arrays and the output.
 */
#include "Runtime/Kinovar/BlendTree.h"

#include <cmath>
#include <vector>

namespace kinovar
{
namespace blend_detail
{
inline const BlendTreeNodeConstant* NodeAt(const BlendTreeConstant& tree, std::uint32_t i) { return tree.m_NodeArray[i].Get(); }
inline float Length2(float x, float y) { return math::Sqrt(x * x + y * y); }

// Looks up in two steps: the id gives an entry in the constant, and that entry's m_Index is the
// slot in the float array. On failure value is left untouched.
bool ReadParameter(const BlendTreeInput& input, std::uint32_t id, float& value)
{
    const std::int32_t entry = FindValueIndex(input.m_Constant, id);
    if (entry < 0 || input.m_Values == nullptr)
        return false;
    const std::uint32_t slot = input.m_Constant->m_ValueArray[entry].m_Index;
    if (slot >= input.m_Values->m_FloatCount)
        return false;
    value = input.m_Values->m_FloatValues[slot];
    return true;
}

// A leaf without a clip has length 0, so it can still be output but adds nothing to the duration.
// The 64-bit index holds the sum of two 32-bit numbers without wrapping round to a low entry.
float ClipLength(const ClipList& clipList, std::uint64_t index)
{
    if (index >= clipList.m_Count || clipList.m_Entries == nullptr)
        return 0.0f;
    const ClipMuscleConstant* clip = clipList.m_Entries[index].m_Clip;
    return clip == nullptr ? 0.0f : clip->m_StopTime - clip->m_StartTime;
}
}
using namespace blend_detail;

// Must accept a tree before the other functions walk it, as they follow node pointers and child
// indices unchecked. A tree without nodes is valid.
bool ValidateBlendTree(const BlendTreeConstant& tree)
{
    if (tree.m_NodeCount > 0 && tree.m_NodeArray.IsNull())
        return false;
    // Every node but the root is the child of exactly one earlier node, so
    // one pass in array order sets every node's weight.
    std::vector<std::uint8_t> parented(tree.m_NodeCount, 0);
    for (std::uint32_t i = 0; i < tree.m_NodeCount; ++i)
    {
        const BlendTreeNodeConstant* node = NodeAt(tree, i);
        if (node == nullptr)
            return false;
        const std::uint32_t n = node->m_ChildCount;
        if (n > 0 && node->m_ChildIndices.IsNull())
            return false;
        for (std::uint32_t c = 0; c < n; ++c)
        {
            const std::uint32_t child = node->m_ChildIndices[c];
            // A child must lie after its parent, which rules out cycles and a parent for the root,
            // and may be listed only once. If node 0 lists 1 and 2, node 1 may not list 2 again.
            if (child <= i || child >= tree.m_NodeCount || parented[child])
                return false;
            parented[child] = 1;
        }
        if (n == 0)
            continue;
        if (node->m_BlendType == kBlend1d)
        {
            const Blend1dDataConstant* data = node->m_Blend1dData.Get();
            if (data == nullptr || data->m_ChildCount != n || data->m_ChildThresholdArray.IsNull())
                return false;
        }
        else if (node->m_BlendType <= kBlendFreeformCartesian)
        {
            const Blend2dDataConstant* data = node->m_Blend2dData.Get();
            if (data == nullptr || data->m_ChildPositionCount != n || data->m_ChildPositionArray.IsNull())
                return false;
            // Simple directional blending reads the positions alone; the freeform kinds also need
            // pair tables and neighbour lists.
            if (node->m_BlendType != kBlendSimpleDirectional)
            {
                // Widened before multiplying: 65536 children would give 0 in 32 bits and match an
                // empty table.
                const std::uint64_t pairs = std::uint64_t(n) * n;
                if (data->m_ChildPairVectorCount != pairs || data->m_ChildPairAvgMagInvCount != pairs || data->m_ChildNeighborListCount != n
                    || data->m_ChildPairVectorArray.IsNull() || data->m_ChildPairAvgMagInvArray.IsNull() || data->m_ChildNeighborListArray.IsNull())
                    return false;
                if (node->m_BlendType == kBlendFreeformDirectional && (data->m_ChildMagnitudeCount != n || data->m_ChildMagnitudeArray.IsNull()))
                    return false;
                for (std::uint32_t c = 0; c < n; ++c)
                {
                    const MotionNeighborList& list = data->m_ChildNeighborListArray[c];
                    if (list.m_Count > 0 && list.m_NeighborArray.IsNull())
                        return false;
                    // Neighbour numbers index the positions, the work array and the pair tables.
                    for (std::uint32_t k = 0; k < list.m_Count; ++k)
                        if (list.m_NeighborArray[k] >= n)
                            return false;
                }
            }
        }
    }
    // Only the root may lack a parent; evaluation would never set the weight of another such node.
    for (std::uint32_t i = 1; i < tree.m_NodeCount; ++i)
        if (!parented[i])
            return false;
    return true;
}

void ComputeWeights1d(const Blend1dDataConstant& data, float* weights, float x)
{
    const std::uint32_t n = data.m_ChildCount;
    if (n == 0)
        return;
    const float* t = data.m_ChildThresholdArray.Get();
    // A value beyond either end counts as the end itself: x = 5 with thresholds 0, 1, 2 becomes 2
    // and gives child 2 the full weight.
    x = math::Clamp(x, t[0], t[n - 1]);
    for (std::uint32_t i = 0; i < n; ++i)
    {
        float w;
        if (x < t[i])
        {
            // When the division is reached, t[i - 1] <= x < t[i], so the divisor cannot be 0.
            if (i == 0)
                w = 1;
            else if (x < t[i - 1])
                w = 0;
            else
                w = (x - t[i - 1]) / (t[i] - t[i - 1]);
        }
        else
        {
            if (i == n - 1)
                w = 1;
            else if (x > t[i + 1])
                w = 0;
            else if (t[i] == t[i + 1])
                w = 0;  // equal thresholds: the upper child takes the weight
            else
                w = (x - t[i + 1]) / (t[i] - t[i + 1]);
        }
        weights[i] = w;
    }
}

void ComputeWeightsSimpleDirectional(const Blend2dDataConstant& data, float* weights, float x, float y)
{
    const std::uint32_t n = data.m_ChildPositionCount;
    const Vector2f* p = data.m_ChildPositionArray.Get();
    if (weights == nullptr || p == nullptr || n == 0)
        return;
    for (std::uint32_t i = 0; i < n; ++i)
        weights[i] = 0;
    if (n < 2)
    {
        weights[0] = 1;
        return;
    }
    // The origin has no direction to compare, so the first child placed there takes everything, or
    // all children share equally.
    if (x == 0 && y == 0)
    {
        for (std::uint32_t i = 0; i < n; ++i)
            if (p[i].x == 0 && p[i].y == 0)
            {
                weights[i] = 1;
                return;
            }
        for (std::uint32_t i = 0; i < n; ++i)
            weights[i] = 1.0f / n;
        return;
    }
    std::int32_t centre = -1, a = -1, b = -1;
    float bestA = -100000, bestB = -100000;
    for (std::uint32_t i = 0; i < n; ++i)
    {
        if (p[i].x == 0 && p[i].y == 0)
        {
            // A second child at the origin ends the routine with all weights 0.
            if (centre >= 0)
            {
                for (std::uint32_t k = 0; k < n; ++k)
                    weights[k] = 0;
                return;
            }
            centre = static_cast<std::int32_t>(i);
            continue;
        }
        const float inv = 1.0f / Length2(p[i].x, p[i].y);
        const float dx = p[i].x * inv, dy = p[i].y * inv;
        // The sign of the cross product tells the side: a collects children clockwise of the
        // sample, b the rest, including those in line with it. The largest dot product on a side
        // means the smallest angle, since the sample's length is a factor common to all.
        const float cross = dx * y - dy * x;
        const float dot = dx * x + dy * y;
        if (cross > 0)
        {
            if (dot > bestA)
                bestA = dot, a = static_cast<std::int32_t>(i);
        }
        else if (dot > bestB)
            bestB = dot, b = static_cast<std::int32_t>(i);
    }
    // The share left for the centre. It stays 1 when children were found on one side only.
    float c = 1;
    if (a >= 0 && b >= 0)
    {
        // Solves wa * A + wb * B = (x, y) by Cramer's rule.
        const Vector2f A = p[a], B = p[b];
        const float det = A.x * B.y - A.y * B.x;
        float wa = (x * B.y - y * B.x) / det;
        float wb = (A.x * y - A.y * x) / det;
        c = 1 - wa - wb;
        // The sample lies beyond the line through A and B. For (1, 1) with A = (1, 0) and B = (0,
        // 1), both weights are 1 and c is -1, so they are scaled to 0.5 each.
        if (c < 0)
        {
            const float sum = wa + wb;
            c = 0;
            wa = wa / sum;
            wb = wb / sum;
        }
        else if (c > 1)
        {
            // The pair's sum is negative here, so the sample points away from the pair and the
            // whole weight goes to the rest.
            wa = wb = 0;
            c = 1;
        }
        weights[a] = wa;
        weights[b] = wb;
    }
    if (centre >= 0)
        weights[centre] = c;
    else
        for (std::uint32_t i = 0; i < n; ++i)
            weights[i] += c / n;
}

// Compares angle and radius instead of x and y. Each child starts from a limit set by its angle,
// drops to the smallest value its neighbours allow, and the results are scaled to add up to 1.
// work needs one element per child: x keeps the signed angle from child to sample, y the
// difference in radius.
void ComputeWeightsFreeformDirectional(const Blend2dDataConstant& data, float* weights, Vector2f* work, float x, float y)
{
    const std::uint32_t n = data.m_ChildPositionCount;
    const Vector2f* p = data.m_ChildPositionArray.Get();
    const float* magnitude = data.m_ChildMagnitudeArray.Get();
    const float r = Length2(x, y);
    const bool atOrigin = x == 0 && y == 0;
    for (std::uint32_t i = 0; i < n; ++i)
    {
        float alpha = 0;
        if (!atOrigin && !(p[i].x == 0 && p[i].y == 0))
        {
            // Rounding can push the cosine just past 1, where acos gives NaN. acos also loses the
            // direction of turn, which the cross product below restores.
            alpha = std::acos(math::Clamp((p[i].x * x + p[i].y * y) / (r * Length2(p[i].x, p[i].y)), -1, 1));
            if (p[i].x * y - p[i].y * x < 0)
                alpha = -alpha;
        }
        work[i].x = alpha;
        work[i].y = r - magnitude[i];
    }
    for (std::uint32_t i = 0; i < n; ++i)
    {
        // A child straight opposite the sample starts at 0, one at a right angle at 0.5.
        float w = 1 - std::fabs(work[i].x) / math::kPi;
        const MotionNeighborList& list = data.m_ChildNeighborListArray[i];
        for (std::uint32_t k = 0; k < list.m_Count; ++k)
        {
            const std::uint32_t j = list.m_NeighborArray[k];
            const Vector2f v = data.m_ChildPairVectorArray[std::size_t(j) * n + i];
            const float g = data.m_ChildPairAvgMagInvArray[std::size_t(j) * n + i];
            float ai, bi;
            // A child at the origin has no angle of its own. If it is i, bi is 0 and the angular
            // product drops out; if it is j, child i's angle to the sample stands in for the
            // pair's angle. With v.x = 0 between two other children, only the radius decides.
            if (p[i].x == 0 && p[i].y == 0)
                ai = work[j].x, bi = work[i].x;
            else if (p[j].x == 0 && p[j].y == 0)
                ai = bi = work[i].x;
            else if (v.x == 0 || atOrigin)
                ai = bi = v.x;
            else
                ai = v.x, bi = work[i].x;
            // One minus the part of the pair vector that the sample's offset from child i covers.
            // With v.y = 2, g * work[i].y = 0.5 and ai = 0, h is 1 - 1 / 4 = 0.75. Covering the
            // full vector removes the child.
            const float h = 1 - (v.y * g * work[i].y + ai * bi) / (v.y * v.y + ai * ai);
            if (h <= 0)
            {
                w = 0;
                break;
            }
            w = w < h ? w : h;
        }
        weights[i] = w;
    }
    float sum = 0;
    for (std::uint32_t i = 0; i < n; ++i)
        sum += weights[i];
    // With no child in reach all get equal shares, unlike the Cartesian routine, which leaves them
    // at 0.
    if (sum <= 0)
        for (std::uint32_t i = 0; i < n; ++i)
            weights[i] = 1.0f / n;
    else
        for (std::uint32_t i = 0; i < n; ++i)
            weights[i] *= 1.0f / sum;
}

// Applies the same neighbour limits to plain x and y offsets, so it needs no magnitudes and each
// child starts at 1.
void ComputeWeightsFreeformCartesian(const Blend2dDataConstant& data, float* weights, Vector2f* work, float x, float y)
{
    const std::uint32_t n = data.m_ChildPositionCount;
    const Vector2f* p = data.m_ChildPositionArray.Get();
    for (std::uint32_t i = 0; i < n; ++i)
        work[i].x = x - p[i].x, work[i].y = y - p[i].y;
    float sum = 0;
    for (std::uint32_t i = 0; i < n; ++i)
    {
        float w = 1;
        const MotionNeighborList& list = data.m_ChildNeighborListArray[i];
        for (std::uint32_t k = 0; k < list.m_Count; ++k)
        {
            const std::uint32_t j = list.m_NeighborArray[k];
            // A child sets no limit on itself; validation checks only the range of neighbour
            // numbers, so a list may contain it.
            if (j == i)
                continue;
            const Vector2f v = data.m_ChildPairVectorArray[std::size_t(j) * n + i];
            const float g = data.m_ChildPairAvgMagInvArray[std::size_t(j) * n + i];
            // With v = (2, 0), g = 0.25 and the offset (0.5, 0), h is 1 - 0.25 * 1 = 0.75. The
            // lowest h in the list wins.
            const float h = 1 - g * (work[i].x * v.x + work[i].y * v.y);
            if (h < 0)
            {
                w = 0;
                break;
            }
            w = w < h ? w : h;
        }
        weights[i] = w;
        sum += w;
    }
    // Every weight 0 (a point outside all children's reach) gives all 0
    // rather than dividing by 0.
    const float scale = sum > 0 ? 1.0f / sum : 0.0f;
    for (std::uint32_t i = 0; i < n; ++i)
        weights[i] *= scale;
}

// weights needs room for each child of the node, and the freeform types need as much in
// m_WorkArray. The 1D type ignores y.
void ComputeBlendChildWeights(const BlendTreeNodeConstant& node, BlendTreeWorkspace& workspace, float* weights, float x, float y)
{
    switch (node.m_BlendType)
    {
    case kBlend1d:
        if (!node.m_Blend1dData.IsNull())
            ComputeWeights1d(*node.m_Blend1dData, weights, x);
        break;
    case kBlendSimpleDirectional:
        if (!node.m_Blend2dData.IsNull())
            ComputeWeightsSimpleDirectional(*node.m_Blend2dData, weights, x, y);
        break;
    case kBlendFreeformDirectional:
        if (!node.m_Blend2dData.IsNull())
            ComputeWeightsFreeformDirectional(*node.m_Blend2dData, weights, workspace.m_WorkArray, x, y);
        break;
    case kBlendFreeformCartesian:
        if (!node.m_Blend2dData.IsNull())
            ComputeWeightsFreeformCartesian(*node.m_Blend2dData, weights, workspace.m_WorkArray, x, y);
        break;
    default: break;
    }
}

// leafOffset is where this tree's leaves begin in clipList: leaf k uses entry leafOffset + k.
void EvaluateBlendTree(const BlendTreeConstant& tree, const BlendTreeInput& input, BlendTreeOutput& output, BlendTreeWorkspace& workspace,
                       const ClipList& clipList, std::uint32_t leafOffset)
{
    // Slots behind the last leaf written then read as unused instead of showing the previous
    // call's clips.
    for (std::uint32_t e = 0; e < output.m_MaxBlendedClip; ++e)
        output.m_OutputBlendArray[e].m_ID = kNoClipId;
    output.m_Duration = 0;
    std::uint32_t emitted = 0;
    // A tree larger than the workspace is not evaluated.
    if (tree.m_NodeCount > 0 && tree.m_NodeCount <= workspace.m_Capacity)
    {
        float* nodeWeights = workspace.m_NodeWeights;
        nodeWeights[0] = 1;
        std::uint32_t leaf = 0;
        for (std::uint32_t i = 0; i < tree.m_NodeCount; ++i)
        {
            const BlendTreeNodeConstant& node = *NodeAt(tree, i);
            if (node.IsLeaf())
            {
                const float w = nodeWeights[i];
                // Leaves without weight take no slot. Once the output is full, further leaves are
                // dropped along with their share of the duration.
                if (w > 0 && emitted < output.m_MaxBlendedClip)
                {
                    // The node's duration scales the clip length, and its sign sets the direction:
                    // length 2 with -0.5 gives s = -1, so the clip is reversed and adds 1 * w.
                    const float s = ClipLength(clipList, std::uint64_t(leafOffset) + leaf) * node.m_Duration;
                    BlendTreeNodeOutput& out = output.m_OutputBlendArray[emitted++];
                    out.m_BlendValue = w;
                    out.m_ID = node.m_ClipID;
                    out.m_Reverse = s < 0;
                    out.m_Mirror = node.m_Mirror;
                    out.m_CycleOffset = node.m_CycleOffset;
                    output.m_Duration += std::fabs(s) * w;
                }
                // Leaves without weight count too, because the clip list has an entry for them.
                ++leaf;
                continue;
            }
            if (node.m_ChildCount == 0)
                continue;
            float x = 0, y = 0;
            const bool needsY = node.m_BlendType != kBlend1d;
            if (ReadParameter(input, node.m_BlendEventID, x) && (!needsY || ReadParameter(input, node.m_BlendEventYID, y)))
                ComputeBlendChildWeights(node, workspace, workspace.m_ChildWeights, x, y);
            // A weight is the product along the path from the root: 0.5 below a parent of 0.25
            // gives 0.125.
            for (std::uint32_t c = 0; c < node.m_ChildCount; ++c)
                nodeWeights[node.m_ChildIndices[c]] = workspace.m_ChildWeights[c] * nodeWeights[i];
        }
    }
    // Also covers an empty tree and one larger than the workspace.
    if (emitted == 0)
        output.m_Duration = 1;
}

std::uint32_t GetBlendTreeLeafCount(const BlendTreeConstant& tree)
{
    std::uint32_t count = 0;
    for (std::uint32_t i = 0; i < tree.m_NodeCount; ++i)
        if (NodeAt(tree, i)->IsLeaf())
            ++count;
    return count;
}

// destination needs room for GetBlendTreeLeafCount ids. They follow node order, the same order in
// which EvaluateBlendTree numbers the leaves.
void GetBlendTreeLeafClipIds(const BlendTreeConstant& tree, std::uint32_t* destination)
{
    for (std::uint32_t i = 0; i < tree.m_NodeCount; ++i)
        if (NodeAt(tree, i)->IsLeaf())
            *destination++ = NodeAt(tree, i)->m_ClipID;
}

// Gives an upper bound on the leaves that can have weight at once, whatever the parameters are.
std::uint32_t GetMaxBlendedLeafCount(const BlendTreeConstant& tree)
{
    if (tree.m_NodeCount == 0)
        return 0;
    // Children come after their parents, so counting from the last node
    // back finds every child's count before its parent's, without recursion.
    std::vector<std::uint32_t> counts(tree.m_NodeCount, 0);
    for (std::uint32_t i = tree.m_NodeCount; i-- > 0;)
    {
        const BlendTreeNodeConstant& node = *NodeAt(tree, i);
        std::uint32_t count = node.IsLeaf() ? 1 : 0;
        if (node.m_BlendType != kBlend1d)
        {
            // 2D blending can give weight to all children together, so their counts add up.
            for (std::uint32_t c = 0; c < node.m_ChildCount; ++c)
                count += counts[node.m_ChildIndices[c]];
        }
        else
        {
            // In 1D only two adjacent children share the weight, so the largest sum of neighbours
            // counts: 1, 3, 2, 1 gives 5. Starting from 0 lets a single child count alone.
            std::uint32_t previous = 0;
            for (std::uint32_t c = 0; c < node.m_ChildCount; ++c)
            {
                const std::uint32_t current = counts[node.m_ChildIndices[c]];
                if (previous + current > count)
                    count = previous + current;
                previous = current;
            }
        }
        counts[i] = count;
    }
    return counts[0];
}

// Raises a smaller alignment to what the type needs. Placement new applies the field defaults, so
// the node is no leaf until a clip id is set.
BlendTreeNodeConstant* CreateBlendTreeNodeConstant(memory::Allocator& allocator, size_t alignment)
{
    void* memory = allocator.Allocate(sizeof(BlendTreeNodeConstant), alignment < alignof(BlendTreeNodeConstant) ? alignof(BlendTreeNodeConstant) : alignment);
    return memory == nullptr ? nullptr : new (memory) BlendTreeNodeConstant();
}

// Null means either a count of 0 or a failed allocation. The lists start out empty.
MotionNeighborList* CreateMotionNeighborListArray(memory::Allocator& allocator, std::uint32_t count, size_t alignment)
{
    if (count == 0)
        return nullptr;
    void* memory = allocator.Allocate(sizeof(MotionNeighborList) * count, alignment < 4 ? 4 : alignment);
    if (memory == nullptr)
        return nullptr;
    MotionNeighborList* lists = static_cast<MotionNeighborList*>(memory);
    for (std::uint32_t i = 0; i < count; ++i)
        new (lists + i) MotionNeighborList();
    return lists;
}

// The root itself is the leaf. Evaluation gives the root weight 1, so the clip comes out at full
// weight without reading a parameter.
BlendTreeConstant* CreateSingleClipBlendTree(std::uint32_t clipId, memory::Allocator& allocator)
{
    BlendTreeConstant* tree = allocator.Construct<BlendTreeConstant>();
    OffsetPtr<BlendTreeNodeConstant>* nodes = allocator.ConstructArray<OffsetPtr<BlendTreeNodeConstant>>(1);
    BlendTreeNodeConstant* node = CreateBlendTreeNodeConstant(allocator);
    if (tree == nullptr || nodes == nullptr || node == nullptr)
        return nullptr;
    node->m_ClipID = clipId;
    // The default of 0 would scale the clip's length to 0.
    node->m_Duration = 1;
    // The pointer stores its distance to the target, so the two must keep their relative places
    // afterwards.
    SetOffsetPtr(nodes[0], node);
    SetOffsetPtr(tree->m_NodeArray, nodes);
    tree->m_NodeCount = 1;
    return tree;
}

BlendTreeInput* CreateBlendTreeInput(memory::Allocator& allocator) { return allocator.Construct<BlendTreeInput>(); }
// Frees the record alone, not the constant or the values it points to.
void DestroyBlendTreeInput(BlendTreeInput* input, memory::Allocator& allocator)
{
    if (input != nullptr)
        allocator.Deallocate(input);
}

// nodeCount elements also suffice for the per-child arrays, as a valid node has fewer children
// than the tree has nodes.
BlendTreeWorkspace* CreateBlendTreeWorkspace(std::uint32_t nodeCount, memory::Allocator& allocator)
{
    BlendTreeWorkspace* workspace = allocator.Construct<BlendTreeWorkspace>();
    if (workspace == nullptr || nodeCount == 0)
        return workspace;
    // Zeroed: a node whose parameter is missing multiplies down 0, never
    // weights left from another tree.
    workspace->m_NodeWeights = allocator.ConstructArray<float>(nodeCount);
    workspace->m_ChildWeights = allocator.ConstructArray<float>(nodeCount);
    workspace->m_WorkArray = allocator.ConstructArray<Vector2f>(nodeCount);
    // If an array is missing the capacity stays 0, and EvaluateBlendTree skips the tree instead of
    // writing through null.
    if (workspace->m_NodeWeights != nullptr && workspace->m_ChildWeights != nullptr && workspace->m_WorkArray != nullptr)
        workspace->m_Capacity = nodeCount;
    return workspace;
}

// The arrays go first, since the record holds their addresses.
void DestroyBlendTreeWorkspace(BlendTreeWorkspace* workspace, memory::Allocator& allocator)
{
    if (workspace == nullptr)
        return;
    allocator.Deallocate(workspace->m_NodeWeights);
    allocator.Deallocate(workspace->m_ChildWeights);
    allocator.Deallocate(workspace->m_WorkArray);
    allocator.Deallocate(workspace);
}

BlendTreeOutput* CreateBlendTreeOutput(std::uint32_t leafCount, memory::Allocator& allocator)
{
    BlendTreeOutput* output = allocator.Construct<BlendTreeOutput>();
    if (output == nullptr)
        return nullptr;
    output->m_OutputBlendArray = leafCount == 0 ? nullptr : allocator.ConstructArray<BlendTreeNodeOutput>(leafCount);
    // A missing array gives a limit of 0, which keeps EvaluateBlendTree from touching it.
    output->m_MaxBlendedClip = output->m_OutputBlendArray == nullptr ? 0 : leafCount;
    return output;
}

void DestroyBlendTreeOutput(BlendTreeOutput* output, memory::Allocator& allocator)
{
    if (output == nullptr)
        return;
    allocator.Deallocate(output->m_OutputBlendArray);
    allocator.Deallocate(output);
}
}
