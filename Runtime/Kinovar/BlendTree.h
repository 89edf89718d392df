// Blend trees: leaves are clips, inner nodes mix their children by one or
// two float parameters. An evaluation gives the leaves with weight, their
// playback flags and the weighted clip duration.
#pragma once

#include "Runtime/Kinovar/ClipMuscle.h"
#include "Runtime/Kinovar/ValueArray.h"

#include <cstdint>

namespace kinovar
{
struct Vector2f
{
    float x = 0, y = 0;

    static const char* GetTypeString() { return "Vector2f"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

// One threshold per child, in the order of the node's m_ChildIndices and ascending, as
// ComputeWeights1d expects.
struct Blend1dDataConstant
{
    std::uint32_t m_ChildCount = 0;
    OffsetPtr<float> m_ChildThresholdArray;

    // Stored files name this pointee like the 2D data.
    static const char* GetTypeString() { return "Blend2dDataConstant"; }
    template<class TF>
    void Transfer(TF& transfer) { TransferBlobArray(transfer, m_ChildCount, m_ChildThresholdArray, "m_ChildThresholdArray"); }
};

// The children that can limit one child's weight in freeform blending. With an empty list the
// child keeps its starting weight until the final scaling.
struct MotionNeighborList
{
    std::uint32_t m_Count = 0;
    OffsetPtr<std::uint32_t> m_NeighborArray;

    static const char* GetTypeString() { return "MotionNeighborList"; }
    template<class TF>
    void Transfer(TF& transfer) { TransferBlobArray(transfer, m_Count, m_NeighborArray, "m_NeighborArray"); }
};

// Tables for n children in the order of the node's m_ChildIndices. Fields are declared in the
// order Transfer visits them; a contiguous copy is written in that order and then used as this
// struct, so the two must change together.
struct Blend2dDataConstant
{
    std::uint32_t m_ChildPositionCount = 0;
    OffsetPtr<Vector2f> m_ChildPositionArray;
    // Distances that ComputeWeightsFreeformDirectional subtracts from the sample's radius; the
    // other 2D types do not read them.
    std::uint32_t m_ChildMagnitudeCount = 0;
    OffsetPtr<float> m_ChildMagnitudeArray;
    // An n x n table in which the pair of child i and neighbour j sits at j * n + i: with n = 4, i
    // = 1 and j = 2 that is element 9.
    std::uint32_t m_ChildPairVectorCount = 0;
    OffsetPtr<Vector2f> m_ChildPairVectorArray;
    // Indexed like the pair vectors. It scales the radius difference in directional blending and
    // the dot product in Cartesian blending.
    std::uint32_t m_ChildPairAvgMagInvCount = 0;
    OffsetPtr<float> m_ChildPairAvgMagInvArray;
    std::uint32_t m_ChildNeighborListCount = 0;
    OffsetPtr<MotionNeighborList> m_ChildNeighborListArray;

    static const char* GetTypeString() { return "Blend2dDataConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobArray(transfer, m_ChildPositionCount, m_ChildPositionArray, "m_ChildPositionArray");
        TransferBlobArray(transfer, m_ChildMagnitudeCount, m_ChildMagnitudeArray, "m_ChildMagnitudeArray");
        TransferBlobArray(transfer, m_ChildPairVectorCount, m_ChildPairVectorArray, "m_ChildPairVectorArray");
        TransferBlobArray(transfer, m_ChildPairAvgMagInvCount, m_ChildPairAvgMagInvArray, "m_ChildPairAvgMagInvArray");
        TransferBlobArray(transfer, m_ChildNeighborListCount, m_ChildNeighborListArray, "m_ChildNeighborListArray");
    }
};

// The numbers are stored in the data as m_BlendType, so they must not be reassigned.
// ValidateBlendTree also relies on the 2D types being 1 to 3.
enum BlendTreeType : std::uint32_t
{
    kBlend1d = 0,
    kBlendSimpleDirectional = 1,
    kBlendFreeformDirectional = 2,
    kBlendFreeformCartesian = 3,
};
// Means no clip, and doubles as the default for parameter ids.
constexpr std::uint32_t kNoClipId = 0xffffffffu;

// Serves as leaf or inner node, depending on m_ClipID alone. Evaluation reads the clip fields of a
// leaf and the blend fields of an inner node.
struct BlendTreeNodeConstant
{
    std::uint32_t m_BlendType = 0;
    // Ids of the parameters for x and y, looked up through BlendTreeInput. A 1D node uses only the
    // first.
    std::uint32_t m_BlendEventID = kNoClipId;
    std::uint32_t m_BlendEventYID = kNoClipId;
    std::uint32_t m_ChildCount = 0;
    // Positions in the tree's m_NodeArray, each greater than this node's own.
    OffsetPtr<std::uint32_t> m_ChildIndices;
    OffsetPtr<Blend1dDataConstant> m_Blend1dData;
    OffsetPtr<Blend2dDataConstant> m_Blend2dData;
    std::uint32_t m_ClipID = kNoClipId;
    std::uint32_t m_ClipIndex = kNoClipId;
    // A factor on the clip's length, not a length itself; a negative value plays the clip in
    // reverse.
    float m_Duration = 0;
    float m_CycleOffset = 0;
    bool m_Mirror = false;

    static const char* GetTypeString() { return "BlendTreeNodeConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_BlendType, "m_BlendType");
        transfer.Transfer(m_BlendEventID, "m_BlendEventID");
        transfer.Transfer(m_BlendEventYID, "m_BlendEventYID");
        TransferBlobArray(transfer, m_ChildCount, m_ChildIndices, "m_ChildIndices");
        TransferBlobPtr(transfer, m_Blend1dData, "m_Blend1dData");
        TransferBlobPtr(transfer, m_Blend2dData, "m_Blend2dData");
        transfer.Transfer(m_ClipID, "m_ClipID");
        transfer.Transfer(m_ClipIndex, "m_ClipIndex");
        transfer.Transfer(m_Duration, "m_Duration");
        transfer.Transfer(m_CycleOffset, "m_CycleOffset");
        transfer.Transfer(m_Mirror, "m_Mirror");
        // Follows the one-byte m_Mirror. BlobCopyTransfer does nothing here, as TransferRecord
        // pads to the size of the struct.
        transfer.Align();
    }
    bool IsLeaf() const { return m_ClipID != kNoClipId; }
};

// Node 0 is the root. The array holds pointers because each node is a record of its own.
struct BlendTreeConstant
{
    std::uint32_t m_NodeCount = 0;
    OffsetPtr<OffsetPtr<BlendTreeNodeConstant>> m_NodeArray;

    static const char* GetTypeString() { return "BlendTreeConstant"; }
    template<class TF>
    void Transfer(TF& transfer) { TransferBlobPtrArray(transfer, m_NodeCount, m_NodeArray, "m_NodeArray"); }
};

// An entry of the animation set's clip list: the leaf's muscle clip or null.
struct ClipListEntry
{
    const ClipMuscleConstant* m_Clip = nullptr;
};
// Holds clips in leaf order. The offset passed to EvaluateBlendTree selects where a tree's part
// begins, so one list can serve several trees.
struct ClipList
{
    const ClipListEntry* m_Entries = nullptr;
    std::uint32_t m_Count = 0;
};

// Pairs the table that maps parameter ids to slots with the values themselves. Both are borrowed.
struct BlendTreeInput
{
    const ValueArrayConstant* m_Constant = nullptr;
    const ValueArray* m_Values = nullptr;
};

// Scratch memory for evaluation, overwritten by each call, so two evaluations must not use it at
// the same time.
struct BlendTreeWorkspace
{
    // Indexed by node number and kept for the whole walk, whereas m_ChildWeights is indexed by
    // child and reused from node to node.
    float* m_NodeWeights = nullptr;
    float* m_ChildWeights = nullptr;
    Vector2f* m_WorkArray = nullptr;
    // The largest node count the arrays can serve; 0 when they are missing.
    std::uint32_t m_Capacity = 0;
};

// After an evaluation, an m_ID of kNoClipId marks an unused slot. The default of 0 does not.
struct BlendTreeNodeOutput
{
    float m_BlendValue = 0;
    std::uint32_t m_ID = 0;
    bool m_Reverse = false;
    bool m_Mirror = false;
    float m_CycleOffset = 0;
};

struct BlendTreeOutput
{
    BlendTreeNodeOutput* m_OutputBlendArray = nullptr;
    // The size of the array, not the number of leaves written; readers find the end by kNoClipId.
    std::uint32_t m_MaxBlendedClip = 0;
    // The sum of the scaled clip lengths times their weights: lengths 2 and 4 at 0.5 each give 3.
    float m_Duration = 0;
};

// Nodes before their children, child and neighbour indices inside the tree,
// blend data sized for the children (n and n x n arrays).
bool ValidateBlendTree(const BlendTreeConstant& tree);

void EvaluateBlendTree(const BlendTreeConstant& tree, const BlendTreeInput& input, BlendTreeOutput& output, BlendTreeWorkspace& workspace,
                       const ClipList& clipList, std::uint32_t leafOffset);
void ComputeBlendChildWeights(const BlendTreeNodeConstant& node, BlendTreeWorkspace& workspace, float* weights, float x, float y);
void ComputeWeights1d(const Blend1dDataConstant& data, float* weights, float x);
void ComputeWeightsSimpleDirectional(const Blend2dDataConstant& data, float* weights, float x, float y);
void ComputeWeightsFreeformDirectional(const Blend2dDataConstant& data, float* weights, Vector2f* work, float x, float y);
void ComputeWeightsFreeformCartesian(const Blend2dDataConstant& data, float* weights, Vector2f* work, float x, float y);

std::uint32_t GetBlendTreeLeafCount(const BlendTreeConstant& tree);
void GetBlendTreeLeafClipIds(const BlendTreeConstant& tree, std::uint32_t* destination);
// Can be well below GetBlendTreeLeafCount: a 1D node with ten leaves needs only 2 slots.
std::uint32_t GetMaxBlendedLeafCount(const BlendTreeConstant& tree);

BlendTreeConstant* CreateSingleClipBlendTree(std::uint32_t clipId, memory::Allocator& allocator);
BlendTreeNodeConstant* CreateBlendTreeNodeConstant(memory::Allocator& allocator, size_t alignment = 4);
MotionNeighborList* CreateMotionNeighborListArray(memory::Allocator& allocator, std::uint32_t count, size_t alignment = 4);
BlendTreeInput* CreateBlendTreeInput(memory::Allocator& allocator);
void DestroyBlendTreeInput(BlendTreeInput* input, memory::Allocator& allocator);
BlendTreeWorkspace* CreateBlendTreeWorkspace(std::uint32_t nodeCount, memory::Allocator& allocator);
void DestroyBlendTreeWorkspace(BlendTreeWorkspace* workspace, memory::Allocator& allocator);
BlendTreeOutput* CreateBlendTreeOutput(std::uint32_t leafCount, memory::Allocator& allocator);
void DestroyBlendTreeOutput(BlendTreeOutput* output, memory::Allocator& allocator);
}
