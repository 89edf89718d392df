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

// One animator's evolving state: per state machine its memory and a go-to
// request, the parameters, layer weights and per leaf slot the clip memory.
struct ControllerMemory
{
    std::uint32_t m_StateMachineCount = 0;
    StateMachineMemory** m_StateMachineMemory = nullptr;
    GotoStateInfo* m_GotoStateInfo = nullptr;
    std::uint32_t m_LayerCount = 0;
    float* m_LayerWeights = nullptr;
    ValueArray* m_Values = nullptr;
    std::uint32_t m_ClipCount = 0;
    ClipMemory** m_ClipMemory = nullptr;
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

// Null with nothing left allocated when an allocation fails.
// With onlyBoundCurves each clip memory covers its entry's bound curves
// alone; the curves after them are never sampled.
ControllerMemory* CreateControllerMemory(const ControllerConstant& controller, const AnimationSet& set, bool onlyBoundCurves,
                                         memory::Allocator& allocator);
void DestroyControllerMemory(ControllerMemory* memory, memory::Allocator& allocator);
ControllerWorkspace* CreateControllerWorkspace(const ControllerConstant& controller, const AnimationSet& set, memory::Allocator& allocator);
void DestroyControllerWorkspace(ControllerWorkspace* workspace, memory::Allocator& allocator);

// Advances every state machine by deltaTime (consumed triggers reset).
void EvaluateStateMachines(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory,
                           ControllerWorkspace& workspace, float deltaTime);
// Samples each layer's leaves into the set's values and blends the layers
// over defaults into output. Without state machines output keeps defaults.
void EvaluateLayers(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory, ControllerWorkspace& workspace,
                    const ValueArray& defaults, ValueArray& output);
// Parameters a clip curve drives take the curve's evaluated value.
void CopyCurveDrivenParameters(const ControllerConstant& controller, const AnimationSet& set, const ValueArray& output, ControllerMemory& memory);
// The generic root motion of the frame: each layer's leaves' motion
// blended by weight, the layers blended in order; a layer above the first
// takes part only when layerMoves (one flag per layer: its skeleton mask
// holds the root motion bone) says so. scratch holds one MotionOutput per
// leaf slot of a layer (2 x the workspace's leaf count).
void EvaluateGenericMotion(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory,
                           ControllerWorkspace& workspace, const std::uint8_t* layerMoves, MotionOutput* scratch, MotionOutput& layerMotion,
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
// receives the first layer's pose alone.
void EvaluateHumanLayers(const ControllerConstant& controller, const AnimationSet& set, ControllerMemory& memory, ControllerWorkspace& workspace,
                         HumanPose* leafPoses, MotionOutput* leafMotions, HumanPose& layerPose, MotionOutput& layerMotion, HumanPose& pose,
                         MotionOutput& motion, std::int32_t targetIndex = 0, float targetTime = 1, HumanPose* basePose = nullptr);
// Whether the layer's skeleton mask holds the node with weight above 0 (the
// first element naming it decides; none: false).
bool LayerMaskHolds(const LayerConstant& layer, std::uint32_t pathHash);
}
