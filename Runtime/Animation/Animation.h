// The legacy animation component: plays the clips of its list on its game
// object and the objects below it. One state per clip is built on first
// need; queued plays add clones. The animation manager walks the linked
// components once per frame (or per fixed step with animatePhysics), and each
// update advances the states, starts queued plays, blends the states by layer
// and weight and writes the results through the bound curves.
#pragma once

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationState.h"
#include "Runtime/Animation/LegacyCurveBindings.h"
#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Utility/IntrusiveList.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class Renderer;
class Transform;

// Of its own fields, only the six named in Transfer are stored: the default clip, the clip list,
// the wrap mode, the play and physics flags and the culling type. States, active list, queue,
// bound curves and renderers are runtime data and have to be built again after a load.
class Animation : public Behaviour
{
    NUVRA_OBJECT_CLASS(Animation, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum { kMaxActiveStates = 32 };
    // The playback calls take the mode as a plain int, so it is these numeric values, not the enum
    // type, that callers and the implementation have to agree on.
    enum PlayMode { kStopSameLayer = 0, kStopAll = 4 };
    enum CullingType { kAlwaysAnimate = 0, kBasedOnRenderers = 1 };

    // The state is held by raw pointer. An entry must therefore leave the queue before its state
    // is deleted, or the next walk of the queue would follow a dangling pointer.
    struct QueuedAnimation
    {
        int playMode = 0;
        float fadeLength = 0;
        AnimationState* state = nullptr;
    };
    typedef std::vector<AnimationState*> States;

    Animation(MemoryLabel label, ObjectCreationMode mode);
    ~Animation() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Deactivate(DeactivateOperation operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Clip list and states.
    void BuildAnimationStates();
    void DeleteAllStates();
    void AddClip(AnimationClip& clip, const std::string& name, int firstFrame = std::numeric_limits<int>::min(),
        int lastFrame = std::numeric_limits<int>::max(), bool addLoopFrame = false);
    void RemoveClip(AnimationClip& clip);
    void RemoveClipByName(const std::string& name);
    // Counts the entries of the stored clip list, including references that no longer resolve, so
    // it can differ from the number of states.
    int GetClipCount() const { return static_cast<int>(m_Animations.size()); }
    AnimationState* GetState(const std::string& name);
    int GetStateCount();
    AnimationState* GetStateAtIndex(int index);
    bool HasState(const AnimationState* state) const;
    AnimationClip* CheckLegacyClip(AnimationClip* clip);
    // Hands out the live vector, not a copy. Adding or deleting states while a caller iterates
    // over it invalidates the caller's iterators.
    const States& GetStates() const { return m_States; }

    // Settings.
    void SetWrapMode(int mode);
    int GetWrapMode() const { return m_WrapMode; }
    void SetAnimatePhysics(bool animatePhysics);
    bool GetAnimatePhysics() const { return m_AnimatePhysics; }
    void SetCullingType(int type);
    int GetCullingType() const { return m_CullingType; }
    // Stores the reference and nothing more: the clip is not added to m_Animations, and nothing
    // that is playing starts or stops.
    void SetClip(PPtr<AnimationClip> clip) { m_Animation = clip; }
    // Resolved anew on each call, so the result can be null when no clip is set or the clip is
    // gone.
    AnimationClip* GetClip() const { return m_Animation.Dereference(); }
    bool GetPlayAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    void SetVisible(bool visible);
    bool IsVisible() const { return m_IsVisible; }
    void OnRendererEvent(Renderer* renderer, int kind);

    // Playback.
    bool Play(const std::string& name, int mode);
    void CrossFade(const std::string& name, float fadeLength, int mode);
    void Blend(const std::string& name, float targetWeight, float fadeLength);
    AnimationState* CrossFadeQueued(const std::string& name, float fadeLength, int queueMode, int playMode);
    void Stop();
    void StopByName(const std::string& name);
    void Rewind();
    void RewindByName(const std::string& name);
    bool IsPlaying(const std::string& name);
    bool GetIsPlaying() const;
    bool PlayDefaultAnimation(int mode);
    void SyncLayer(int layer);
    void CrossFadeState(AnimationState& state, float fadeLength, int mode, bool clearQueue);
    void BlendState(AnimationState& state, float targetWeight, float fadeLength);
    AnimationState* CrossFadeQueuedState(AnimationState& state, float fadeLength, int queueMode, int playMode);
    AnimationState* CloneStateForQueue(AnimationState& state);
    void PlayState(AnimationState& state, int mode);
    // Also the live vector; a play or stop made while iterating may change it underfoot.
    const std::vector<QueuedAnimation>& GetQueue() const { return m_Queue; }

    // Sampling.
    void Sample();
    void SampleInternal();
    void UpdateAnimation(double now);
    const std::vector<Transform*>& GetAnimatedTransforms() const { return m_AnimatedTransforms; }

    // The manager's update lists.
    typedef IntrusiveListNode<Animation> ManagerNode;
    // The node is embedded in the component, so linking needs no allocation, and the component has
    // to be out of the list before its memory goes away.
    ManagerNode& GetManagerNode() { return m_ManagerNode; }

private:
    bool UpdateQueue();
    void SyncLayerStates(int layer);
    void ComputeRemainingTimes(int layer, double& allLayers, double& onLayer) const;
    void RemoveQueueEntriesOf(const AnimationState* state);
    void DestroyState(AnimationState* state);
    void ValidateBoundCurves();
    void RebuildBoundCurves();
    void SortStates();
    bool RebuildActiveStates();
    void CalculateWeights(const std::vector<AnimationState*>& states, const std::vector<bool>& takesPart,
        std::vector<float>& weights) const;
    void BlendStates(bool allStates);
    void ApplyAdditiveStates();
    void SendTransformChanges();
    void ClearBoundCurves();
    void RegisterRendererEvents();
    void UnregisterRendererEvents();
    void CollectRenderers(Transform& transform);
    void UpdateVisibility();

    int m_WrapMode = 0;
    bool m_PlayAutomatically = true;
    bool m_AnimatePhysics = false;
    bool m_IsVisible = false;
    int m_CullingType = 0;
    std::vector<Transform*> m_AnimatedTransforms;
    int m_TransformChangeMask = 0;
    std::vector<Renderer*> m_Renderers;
    std::vector<BoundLegacyCurve> m_BoundCurves;
    States m_States;
    // A fixed array without growth: whatever fills it must stop at kMaxActiveStates, and only the
    // first m_ActiveStateCount slots are meaningful. The pointers refer to states and do not keep
    // them alive.
    AnimationState* m_ActiveStates[kMaxActiveStates] = {};
    int m_ActiveStateCount = 0;
    std::uint32_t m_DirtyMask = 0;
    // How many of this component's event walks are running (events that
    // call back into the component nest).
    int m_EventWalkDepth = 0;
    ManagerNode m_ManagerNode;
    std::vector<int> m_SyncedLayers;
    PPtr<AnimationClip> m_Animation;
    std::vector<PPtr<AnimationClip>> m_Animations;
    std::vector<QueuedAnimation> m_Queue;
};

// Defined in the header because each transfer type instantiates its own copy. The strings are the
// names the data is stored under, so renaming a member must leave its string alone.
template<class TransferFunction>
void Animation::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Animation, "m_Animation", MetaFlags(0x800));
    transfer.Transfer(m_Animations, "m_Animations", MetaFlags(0x800));
    transfer.Transfer(m_WrapMode, "m_WrapMode");
    transfer.Transfer(m_PlayAutomatically, "m_PlayAutomatically", MetaFlags(0x800));
    transfer.Transfer(m_AnimatePhysics, "m_AnimatePhysics");
    // The two bools before this point can leave the stream off the boundary an int needs, so it is
    // padded before m_CullingType. Removing the call would shift the fields after it in existing
    // data.
    transfer.Align();
    transfer.Transfer(m_CullingType, "m_CullingType");
    if constexpr (TransferFunction::IsReading())
    {
        // Folds two stored values into kBasedOnRenderers. Data holding 3 loads as 1 and is written
        // as 1 at the next save, while 0 and 1 pass through unchanged.
        if (m_CullingType == 2 || m_CullingType == 3)
            m_CullingType = 1;
    }
}

// The process-wide update lists of the animation components.
class AnimationManager
{
public:
    static void Initialize();
    static void Cleanup();
    static void UpdateHook();
    void Update();
    void Link(Animation::ManagerNode& node, bool physics);

private:
    // The lists chain nodes that live inside the components; they hold no separate storage for
    // them.
    IntrusiveList<Animation> m_Normal;
    IntrusiveList<Animation> m_Physics;
};

AnimationManager* GetAnimationManagerPtr();

void RecordClassCallbacks_Animation();
