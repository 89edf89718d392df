// Controllers and avatars as blobs: the layers and state machines a
// controller plays with its parameter table, the avatar's skeletons and
// human description, their validation after a read, and the per-animator
// records the controller evaluation runs on (animation set, memories,
// workspaces).
#pragma once

#include "Runtime/Kinovar/ClipMotion.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/StateMachine.h"

#include <cstdint>

namespace kinovar
{
struct SkeletonMaskElement
{
    std::uint32_t m_PathHash = 0;
    float m_Weight = 0;

    static const char* GetTypeString() { return "SkeletonMaskElement"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_PathHash, "m_PathHash");
        transfer.Transfer(m_Weight, "m_Weight");
    }
};

struct SkeletonMask
{
    std::uint32_t m_Count = 0;
    OffsetPtr<SkeletonMaskElement> m_Data;

    static const char* GetTypeString() { return "SkeletonMask"; }
    template<class TF>
    void Transfer(TF& transfer) { TransferBlobArray(transfer, m_Count, m_Data, "m_Data"); }
};

constexpr std::uint32_t kNoStateMachine = 0xffffffffu;

struct LayerConstant
{
    std::uint32_t m_StateMachineIndex = kNoStateMachine;
    std::uint32_t m_StateMachineMotionSetIndex = 0;
    HumanPoseMask m_BodyMask;
    OffsetPtr<SkeletonMask> m_SkeletonMask;
    std::uint32_t m_Binding = 0;
    std::int32_t m_LayerBlendingMode = 0;
    float m_DefaultWeight = 0;
    bool m_IKPass = true;
    bool m_SyncedLayerAffectsTiming = false;

    static const char* GetTypeString() { return "LayerConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.Transfer(m_StateMachineIndex, "m_StateMachineIndex");
        transfer.Transfer(m_StateMachineMotionSetIndex, "m_StateMachineMotionSetIndex");
        transfer.Transfer(m_BodyMask, "m_BodyMask");
        TransferBlobPtr(transfer, m_SkeletonMask, "m_SkeletonMask");
        transfer.Transfer(m_Binding, "m_Binding");
        transfer.Transfer(m_LayerBlendingMode, "(int&)m_LayerBlendingMode");
        transfer.Transfer(m_DefaultWeight, "m_DefaultWeight");
        transfer.Transfer(m_IKPass, "m_IKPass");
        transfer.Transfer(m_SyncedLayerAffectsTiming, "m_SyncedLayerAffectsTiming");
        transfer.Align();
    }
    bool IsAdditive() const { return m_LayerBlendingMode == 1; }
};

struct ControllerConstant
{
    std::uint32_t m_LayerCount = 0;
    OffsetPtr<OffsetPtr<LayerConstant>> m_LayerArray;
    std::uint32_t m_StateMachineCount = 0;
    OffsetPtr<OffsetPtr<StateMachineConstant>> m_StateMachineArray;
    OffsetPtr<ValueArrayConstant> m_Values;
    OffsetPtr<ValueArray> m_DefaultValues;

    static const char* GetTypeString() { return "ControllerConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtrArray(transfer, m_LayerCount, m_LayerArray, "m_LayerArray");
        TransferBlobPtrArray(transfer, m_StateMachineCount, m_StateMachineArray, "m_StateMachineArray");
        TransferBlobPtr(transfer, m_Values, "m_Values");
        TransferBlobPtr(transfer, m_DefaultValues, "m_DefaultValues");
    }
};

struct alignas(16) AvatarConstant
{
    OffsetPtr<Skeleton> m_AvatarSkeleton;
    OffsetPtr<SkeletonPose> m_AvatarSkeletonPose;
    OffsetPtr<SkeletonPose> m_DefaultPose;
    std::uint32_t m_SkeletonNameIDCount = 0;
    OffsetPtr<std::uint32_t> m_SkeletonNameIDArray;
    OffsetPtr<Human> m_Human;
    std::uint32_t m_HumanSkeletonIndexCount = 0;
    OffsetPtr<std::int32_t> m_HumanSkeletonIndexArray;
    std::uint32_t m_HumanSkeletonReverseIndexCount = 0;
    OffsetPtr<std::int32_t> m_HumanSkeletonReverseIndexArray;
    std::int32_t m_RootMotionBoneIndex = -1;
    xform m_RootMotionBoneX;
    OffsetPtr<Skeleton> m_RootMotionSkeleton;
    OffsetPtr<SkeletonPose> m_RootMotionSkeletonPose;
    std::uint32_t m_RootMotionSkeletonIndexCount = 0;
    OffsetPtr<std::int32_t> m_RootMotionSkeletonIndexArray;

    static const char* GetTypeString() { return "AvatarConstant"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        transfer.SetVersion(3);
        TransferBlobPtr(transfer, m_AvatarSkeleton, "m_AvatarSkeleton");
        TransferBlobPtr(transfer, m_AvatarSkeletonPose, "m_AvatarSkeletonPose");
        TransferBlobPtr(transfer, m_DefaultPose, "m_DefaultPose");
        TransferBlobArray(transfer, m_SkeletonNameIDCount, m_SkeletonNameIDArray, "m_SkeletonNameIDArray");
        TransferBlobPtr(transfer, m_Human, "m_Human");
        TransferBlobArray(transfer, m_HumanSkeletonIndexCount, m_HumanSkeletonIndexArray, "m_HumanSkeletonIndexArray");
        TransferBlobArray(transfer, m_HumanSkeletonReverseIndexCount, m_HumanSkeletonReverseIndexArray, "m_HumanSkeletonReverseIndexArray");
        transfer.Transfer(m_RootMotionBoneIndex, "m_RootMotionBoneIndex");
        transfer.Transfer(m_RootMotionBoneX, "m_RootMotionBoneX");
        TransferBlobPtr(transfer, m_RootMotionSkeleton, "m_RootMotionSkeleton");
        TransferBlobPtr(transfer, m_RootMotionSkeletonPose, "m_RootMotionSkeletonPose");
        TransferBlobArray(transfer, m_RootMotionSkeletonIndexCount, m_RootMotionSkeletonIndexArray, "m_RootMotionSkeletonIndexArray");
        transfer.Align();
    }

    std::uint32_t SkeletonCount() const { return m_AvatarSkeleton.IsNull() ? 0 : m_AvatarSkeleton->m_Count; }
    bool IsHuman() const { return !m_Human.IsNull() && !m_Human->m_Skeleton.IsNull() && m_Human->m_Skeleton->m_Count != 0; }
};

enum { kMaxSkeletonNodes = 32767 };

// The checks run on a controller or avatar read from outside data, so that
// evaluation never leaves the blob. clipCount is the controller's clip list
// size: every leaf slot must name one of its entries. Bool values read raw
// are normalised to 0 or 1. The fault names the first failing field.
bool ValidateControllerConstant(ControllerConstant& controller, std::uint32_t clipCount, const char** fault);
bool ValidateAvatarConstant(const AvatarConstant& avatar, const char** fault);

// The largest leaf count of any state of the machine.
std::uint32_t GetMaxStateLeafCount(const StateMachineConstant& machine);

// The clips and values the controller evaluation plays: per leaf slot the
// clip and, per value of the bound value constant, the clip's first curve
// for it (-1 when the clip does not animate it); per layer the value mask.
struct AnimationSetClip
{
    const ClipMuscleConstant* m_Clip = nullptr;
    std::uint32_t m_ClipIndex = 0;
    std::int32_t* m_PositionMap = nullptr;
    std::int32_t* m_QuaternionMap = nullptr;
    std::int32_t* m_ScaleMap = nullptr;
    std::int32_t* m_FloatMap = nullptr;
    std::int32_t* m_IntMap = nullptr;
    std::uint32_t m_CurveCount = 0;
    // The curves up to the last one a value is bound to: with every constant
    // trimmed, sampling stops there.
    std::uint32_t m_BoundCurveCount = 0;
    // The objects an object-reference curve switches between: its sampled
    // value picks one by index (instance IDs; an index outside gives 0).
    const std::int32_t* m_PPtrTable = nullptr;
    std::uint32_t m_PPtrCount = 0;
};

struct AnimationSet
{
    std::uint32_t m_LayerCount = 0;
    std::uint32_t m_ClipCount = 0;
    AnimationSetClip* m_ClipEntries = nullptr;
    ValueArrayConstant* m_DynamicFullValuesConstant = nullptr;
    ValueArrayMask** m_LayerMasks = nullptr;
    // Per controller value, the float binding that drives it (-1 for none).
    std::int32_t* m_ValueToCurve = nullptr;
    std::int32_t m_GravityWeightIndex = -1;
};

AnimationSet* CreateAnimationSet(const ControllerConstant& controller, std::uint32_t clipCount, memory::Allocator& allocator);
// Frees the set with its maps, value constant and layer masks.
void DestroyAnimationSet(AnimationSet* set, memory::Allocator& allocator);
// The clip entry's maps sized by the set's value constant, all -1.
bool CreateAnimationSetClipMaps(AnimationSet& set, AnimationSetClip& entry, memory::Allocator& allocator);

// A layer's blended result while one of its transitions runs: the values
// with the mask of those written, the root motion and the humanoid pose.
// When the transition is interrupted, the new one starts from it.
struct BlendingState
{
    OffsetPtr<ValueArray> m_DynamicValuesBlending;
    OffsetPtr<ValueArrayMask> m_DynamicValuesBlendingMask;
    OffsetPtr<RootMotionState> m_MotionBlending;
    OffsetPtr<HumanPose> m_HumanPoseBlending;
    float m_BlendFactor = 0;

    static const char* GetTypeString() { return "BlendingState"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtr(transfer, m_DynamicValuesBlending, "m_DynamicValuesBlending");
        TransferBlobPtr(transfer, m_DynamicValuesBlendingMask, "m_DynamicValuesBlendingMask");
        TransferBlobPtr(transfer, m_MotionBlending, "m_MotionBlending");
        TransferBlobPtr(transfer, m_HumanPoseBlending, "m_HumanPoseBlending");
        transfer.Transfer(m_BlendFactor, "m_BlendFactor");
    }
};

// One animator's evolving controller state: per state machine its memory,
// per layer the interruption snapshot and the weight, and the parameters.
// Everything hangs off offset pointers so that the whole tree can be laid
// out as one block and copied.
struct ControllerMemory
{
    std::uint32_t m_StateMachineCount = 0;
    OffsetPtr<OffsetPtr<StateMachineMemory>> m_StateMachineMemory;
    std::uint32_t m_LayerCount = 0;
    OffsetPtr<BlendingState> m_InteruptedTransitionsBlendingStateArray;
    OffsetPtr<float> m_LayerWeights;
    OffsetPtr<ValueArray> m_Values;

    StateMachineMemory* GetStateMachineMemory(std::uint32_t index) const { return m_StateMachineMemory[index].Get(); }
    BlendingState* GetBlendingState(std::uint32_t layer) const
    {
        return m_InteruptedTransitionsBlendingStateArray.IsNull() ? nullptr : m_InteruptedTransitionsBlendingStateArray.Get() + layer;
    }

    static const char* GetTypeString() { return "ControllerMemory"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtrArray(transfer, m_StateMachineCount, m_StateMachineMemory, "m_StateMachineMemory");
        TransferBlobArray(transfer, m_LayerCount, m_InteruptedTransitionsBlendingStateArray, "m_InteruptedTransitionsBlendingStateArray");
        TransferBlobArray(transfer, m_LayerCount, m_LayerWeights, "m_LayerWeights", false);
        TransferBlobPtr(transfer, m_Values, "m_Values");
    }
};

// What one animator keeps of its avatar from frame to frame, with its
// controller memory below it: the root's placement, the feet as last
// solved, the pivot between them and the first-evaluation flag.
struct alignas(16) AvatarMemory
{
    OffsetPtr<ControllerMemory> m_ControllerMemory;
    xform m_AvatarX;
    xform m_LeftFootX;
    xform m_RightFootX;
    float4 m_Pivot { 0, 0, 0, 0 };
    float m_PivotWeight = 0.5f;
    bool m_FirstEval = true;
    bool m_SkeletonPoseOutputReady = false;

    static const char* GetTypeString() { return "AvatarMemory"; }
    template<class TF>
    void Transfer(TF& transfer)
    {
        TransferBlobPtr(transfer, m_ControllerMemory, "m_ControllerMemory");
        transfer.Transfer(m_AvatarX, "m_AvatarX");
        transfer.Transfer(m_LeftFootX, "m_LeftFootX");
        transfer.Transfer(m_RightFootX, "m_RightFootX");
        transfer.Transfer(m_Pivot, "m_Pivot");
        transfer.Transfer(m_PivotWeight, "m_PivotWeight");
        transfer.Transfer(m_FirstEval, "m_FirstEval");
        transfer.Transfer(m_SkeletonPoseOutputReady, "m_SkeletonPoseOutputReady");
    }
};

// Per animator, the sampling state of each clip of the set.
struct AnimationSetMemory
{
    std::uint32_t m_ClipCount = 0;
    ClipMemory** m_ClipMemory = nullptr;
};

// What the animator sets before an evaluation: the go-to requests (Play
// and CrossFade, one per state machine), the time to advance, the body
// part target matching follows (0 root, 1 body, 2 to 5 the goals; -1 none)
// with the normalized time it is reached at, and the feet-stabilising and
// mass-centre choices of the humanoid pass.
struct AvatarInput
{
    std::uint32_t m_GotoStateCount = 0;
    GotoStateInfo* m_GotoStateInfo = nullptr;
    float m_DeltaTime = 0;
    std::int32_t m_TargetIndex = -1;
    float m_TargetNormalizedTime = 1.0f;
    bool m_StabilizeFeet = false;
    bool m_LayersAffectMassCenter = false;
};

// Where a humanoid's and a root-moving avatar's frame scratch lives: the
// human skeleton's local, global and work poses, the root-motion
// skeleton's two poses, one human pose, the root after this frame's
// motion, the feet speeds and whether a state asked for IK on feet.
struct alignas(16) AvatarWorkspace
{
    SkeletonPose* m_BodySkeletonPoseLocal = nullptr;
    SkeletonPose* m_BodySkeletonPoseGlobal = nullptr;
    SkeletonPose* m_BodySkeletonPoseWs = nullptr;
    SkeletonPose* m_RootMotionSkeletonPoseLocal = nullptr;
    SkeletonPose* m_RootMotionSkeletonPoseGlobal = nullptr;
    HumanPose* m_HumanPose = nullptr;
    struct ControllerWorkspace* m_ControllerWorkspace = nullptr;
    xform m_AvatarX;
    float4 m_FeetSpeeds { 0, 0, 0, 0 };
    bool m_IKOnFeet = false;
};

// Scratch of one evaluation: per state machine its workspace and output,
// per leaf slot its clip output, the values of the leaves of one layer,
// one layer's values and the masks of the layer pass.
struct ControllerWorkspace
{
    std::uint32_t m_StateMachineCount = 0;
    StateMachineWorkspace** m_StateMachineWorkspace = nullptr;
    StateMachineOutput** m_StateMachineOutput = nullptr;
    std::uint8_t* m_TriggerResetFlags = nullptr;
    std::uint32_t m_TriggerResetCount = 0;
    std::uint32_t m_MaxLeafCount = 0;
    ClipOutput** m_ClipOutput = nullptr;
    std::uint32_t m_ClipCount = 0;
    ClipListEntry* m_ClipList = nullptr;
    ValueArray** m_LeafValues = nullptr;
    float* m_LeafWeights = nullptr;
    ValueArray* m_LayerValues = nullptr;
    ValueArrayMask* m_LeafMask = nullptr;
    ValueArrayMask* m_Pending = nullptr;
};

// Null with nothing left allocated when an allocation fails. Each layer's
// snapshot holds values and a mask of the set's value constant, a root
// motion when the avatar is human or moves its root, and a human pose
// when it is human.
ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AvatarConstant* avatar, const AnimationSet& set,
                                         memory::Allocator& allocator);
void DestroyControllerMemory(ControllerMemory* memory, memory::Allocator& allocator);
AvatarMemory* CreateAvatarMemory(memory::Allocator& allocator);
// Frees the memory and the controller memory below it.
void DestroyAvatarMemory(AvatarMemory* memory, memory::Allocator& allocator);
// With onlyBoundCurves each clip memory covers its entry's bound curves
// alone; the curves after them are never sampled.
AnimationSetMemory* CreateAnimationSetMemory(const AnimationSet& set, bool onlyBoundCurves, memory::Allocator& allocator);
void DestroyAnimationSetMemory(AnimationSetMemory* memory, memory::Allocator& allocator);
AvatarInput* CreateAvatarInput(const ControllerConstant& controller, memory::Allocator& allocator);
void DestroyAvatarInput(AvatarInput* input, memory::Allocator& allocator);
// The human skeleton poses and human pose for a human avatar, the two
// root-motion skeleton poses for a generic one with root motion; null
// when an allocation fails.
AvatarWorkspace* CreateAvatarWorkspace(const AvatarConstant* avatar, memory::Allocator& allocator);
void DestroyAvatarWorkspace(AvatarWorkspace* workspace, memory::Allocator& allocator);
// The memory tree laid out as one block in output (runtime layout, the
// order the tree is visited in); returns the byte count.
size_t WriteAvatarMemoryBlob(AvatarMemory& memory, ByteBuffer& output);
ControllerWorkspace* CreateControllerWorkspace(const ControllerConstant& controller, const AnimationSet& set, memory::Allocator& allocator);
void DestroyControllerWorkspace(ControllerWorkspace* workspace, memory::Allocator& allocator);

// Advances every state machine by the input's delta time (consumed
// triggers reset).
void EvaluateStateMachines(const ControllerConstant& controller, const AnimationSet& set, AvatarInput& input, ControllerMemory& memory,
                           ControllerWorkspace& workspace);
// Samples each layer's leaves into the set's values and blends the layers
// over defaults into output. Without state machines output keeps defaults.
// While a layer's transition runs its result is kept in the layer's
// snapshot; an interrupted transition blends from that snapshot in place
// of its source state.
void EvaluateLayers(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory, AnimationSetMemory& clips,
                    ControllerWorkspace& workspace, const ValueArray& defaults, ValueArray& output);
// Parameters a clip curve drives take the curve's evaluated value.
void CopyCurveDrivenParameters(const ControllerConstant& controller, const AnimationSet& set, const ValueArray& output, ControllerMemory& memory);
// The generic root motion of the frame: each layer's leaves' motion
// blended by weight, the layers blended in order; a layer above the first
// takes part only when layerMoves (one flag per layer: its skeleton mask
// holds the root motion bone) says so. scratch holds one MotionOutput per
// leaf slot of a layer (2 x the workspace's leaf count).
void EvaluateGenericMotion(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory,
                           AnimationSetMemory& clips, ControllerWorkspace& workspace, const std::uint8_t* layerMoves, MotionOutput* scratch, MotionOutput& layerMotion,
                           MotionOutput& output);
// The humanoid branch of the layer evaluation: each layer's leaves turned
// into humanoid poses and motions, blended by weight, and the layers laid
// over each other through their body masks (the first layer taking the
// whole body). leafPoses and leafMotions hold one record per leaf slot of a
// layer (2 x the workspace's leaf count). Without state machines, or with
// no leaf of weight, pose is the neutral pose and motion the identity. The
// motion's target is where body part targetIndex (0 root, 1 body, 2 to 5
// the goals) will be at the normalized state time targetTime, relative to
// the root (not computed for a target time of 1). basePose, when given,
// receives the first layer's pose alone. feetSpeeds, when given, receives
// the largest left foot linear and angular and right foot linear and
// angular speeds over the slots (zero for a delta time of 0).
void EvaluateHumanLayers(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory, AnimationSetMemory& clips,
                         ControllerWorkspace& workspace,
                         HumanPose* leafPoses, MotionOutput* leafMotions, HumanPose& layerPose, MotionOutput& layerMotion, HumanPose& pose,
                         MotionOutput& motion, std::int32_t targetIndex = 0, float targetTime = 1, HumanPose* basePose = nullptr,
                         float4* feetSpeeds = nullptr, float deltaTime = 0);
// Whether the layer's skeleton mask holds the node with weight above 0 (the
// first element naming it decides; none: false).
bool LayerMaskHolds(const LayerConstant& layer, std::uint32_t pathHash);
}
