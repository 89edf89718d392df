// The animator component: plays a controller on its GameObject's hierarchy
// through an avatar. Binding builds the evaluation set (the runtime records
// of the controller and avatar and the Transforms the clips' values go to);
// the animator manager walks the registered animators from the player loop:
// its first pass advances their state machines, its second evaluates their
// layers, applies root motion and writes the Transforms.
#pragma once

#include "Runtime/Animation/AnimationBindingCache.h"
#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/AnimatorRecorder.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/BackRefList.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <cstdint>
#include <string>
#include <vector>

class Renderer;
class Transform;

// Where one bound value goes.
struct AnimatorTransformEntry
{
    Transform* transform = nullptr;
    std::uint32_t attribute = 0;
    std::int32_t index = -1;  // value index within its kind
    bool isRoot = false;
    // Without a hierarchy: the avatar skeleton node the value poses.
    std::int32_t node = -1;
};

// A local placement of an avatar skeleton node.
struct NodePose
{
    Vector3f t { 0, 0, 0 };
    Quaternionf q { 0, 0, 0, 1 };
    Vector3f s { 1, 1, 1 };
};

// The evaluated skeleton of an animator without a transform hierarchy, as
// the skin-matrix job reads it: node poses below the avatar root and the
// root's world matrix.
struct AnimatorSkeletonPose
{
    Matrix4x4f avatarRoot;
    const NodePose* nodes = nullptr;
    std::uint32_t count = 0;
};

// A node pose as a matrix: the rotation normalised, its axes scaled by s,
// translated by t.
Matrix4x4f SkeletonBoneMatrix(const NodePose& pose);

// A Transform kept by the hierarchy optimisation, directly under the
// avatar root, following the node of its name.
struct ExposedTransform
{
    Transform* transform = nullptr;
    std::int32_t node = -1;
};

// The live runtime records of one animator.
struct EvaluationSet
{
    kinovar::ControllerConstant* controller = nullptr;
    const kinovar::AvatarConstant* avatar = nullptr;
    ControllerBindings* bindings = nullptr;
    // What survives from frame to frame: the avatar memory with the
    // controller memory below it (memory points there). Once recorded or
    // seeked the tree is one block of memorySize bytes.
    kinovar::AvatarMemory* avatarMemory = nullptr;
    std::uint32_t memorySize = 0;
    kinovar::ControllerMemory* memory = nullptr;
    kinovar::AnimationSetMemory* clips = nullptr;
    kinovar::AvatarInput* input = nullptr;
    kinovar::AvatarWorkspace* avatarWorkspace = nullptr;
    kinovar::ControllerWorkspace* workspace = nullptr;
    kinovar::ValueArray* defaults = nullptr;
    kinovar::ValueArray* output = nullptr;
    std::vector<AnimatorTransformEntry> transforms;
    // Per avatar skeleton node, the Transform with its path (null when none).
    std::vector<Transform*> skeletonTransforms;
    // The value index of the root motion bone's position and rotation.
    std::int32_t rootMotionPosition = -1;
    std::int32_t rootMotionRotation = -1;
    kinovar::MotionOutput motion;
    kinovar::MotionOutput* leafMotion = nullptr;
    // Per layer: it carries root motion (its mask holds the root motion bone).
    std::vector<std::uint8_t> layerMoves;
    // Without a transform hierarchy: the skeleton's local pose the values
    // write, its placement below the avatar root, and the exposed
    // Transforms that follow it.
    bool optimised = false;
    // Float and bool properties the clips animate: the value slot and the
    // bound property.
    std::vector<std::pair<std::int32_t, GenericBoundCurve>> properties;
    // Object-reference fields the clips switch: the integer value slot and
    // the bound field.
    std::vector<std::pair<std::int32_t, GenericBoundCurve>> references;
    std::vector<NodePose> skeletonPose;
    std::vector<NodePose> skeletonGlobal;
    std::vector<ExposedTransform> exposed;
    // Humanoid avatars: the pose the layers evaluate (in the avatar root's
    // space), the IK pose placed in the world that the IK passes solve and
    // scripts adjust, the scratch of the layer blend, the human skeleton's
    // local, global and work poses, and per human skeleton node the
    // Transform it writes (null when none).
    const kinovar::Human* human = nullptr;
    kinovar::HumanPose* evaluatedPose = nullptr;
    kinovar::HumanPose* ikPose = nullptr;
    kinovar::HumanPose* leafPoses = nullptr;
    kinovar::HumanPose* layerPose = nullptr;
    // The first layer's pose alone: the body is placed by its mass centre
    // unless the layers above are to move it too.
    kinovar::HumanPose* basePose = nullptr;
    kinovar::SkeletonPose* humanLocal = nullptr;
    kinovar::SkeletonPose* humanGlobal = nullptr;
    kinovar::SkeletonPose* humanWork = nullptr;
    std::vector<Transform*> humanTransforms;
    // The IK pose holds this frame's evaluation (IK calls act on it).
    bool ikPoseReady = false;
    // The avatar memory keeps the world placement of the avatar root the
    // pose is placed under, the pivot between the feet, the feet as last
    // solved (carried to the next frame's foot stabilisation) and whether
    // no evaluation with time has run yet.
};

class Animator : public Behaviour
{
    NUVRA_OBJECT_CLASS(Animator, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum UpdateMode { kNormal = 0, kAnimatePhysics = 1, kUnscaledTime = 2 };
    enum CullingMode { kAlwaysAnimate = 0, kCullBasedOnRenderers = 1 };
    // Parameter statuses.
    enum ParameterStatus
    {
        kParameterOk = 0,
        kParameterWrongType = 1,
        kParameterNotFound = 2,
        kParameterNotInitialized = 3,
        kParameterControlledByCurve = 4,
        kParameterPlayingBack = 5,
    };
    enum RecorderMode { kRecorderNone = 0, kRecorderPlayback = 1, kRecorderRecording = 2 };
    struct StateInfo
    {
        std::uint32_t nameID = 0, pathID = 0;
        float normalizedTime = 0, length = 0;
        std::uint32_t tagID = 0;
        bool loop = false;
    };
    struct TransitionInfo
    {
        std::uint32_t id = 0, userID = 0;
        float normalizedTime = 0;
    };
    struct ClipInfo
    {
        AnimationClip* clip = nullptr;
        float weight = 0;
    };

    Animator(MemoryLabel label, ObjectCreationMode mode);
    ~Animator() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // The stored settings back to their defaults (the assets stay).
    void Reset() override;
    void Deactivate(DeactivateOperation operation) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Assigning the same asset again does nothing; another one rebinds at once.
    void SetAvatar(PPtr<Avatar> avatar);
    void SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController> controller);
    Avatar* GetAvatar() const { return m_Avatar.Dereference(); }
    RuntimeAnimatorController* GetRuntimeAnimatorController() const { return m_Controller.Dereference(); }
    int GetUpdateMode() const { return m_UpdateMode == kAnimatePhysics || m_UpdateMode == kUnscaledTime ? m_UpdateMode : kNormal; }
    void SetUpdateMode(int mode);
    bool GetApplyRootMotion() const { return m_ApplyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_ApplyRootMotion = apply; }
    int GetCullingMode() const { return m_CullingMode; }
    // Mode 1 animates only while a renderer of the hierarchy is visible.
    void SetCullingMode(int mode);
    bool IsVisible() const { return m_Visible; }
    void OnRendererEvent(Renderer* renderer, int kind);
    void RefreshCulling() { InitializeVisibilityCulling(); }
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Built when the avatar or controller is assigned, changed or loaded;
    // false (with the animator uninitialised) when something is missing.
    bool Bind();
    void Unbind();
    // The Transform the avatar's skeleton is bound under: the best match
    // below the animator's own Transform, else that Transform itself.
    Transform& GetAvatarRoot() const;
    bool IsInitialized() const { return m_Set.memory != nullptr; }
    // The runtime memory of the bound controller (null when uninitialised).
    const kinovar::ControllerMemory* GetControllerMemory() const { return m_Set.memory; }
    // The avatar memory with the controller memory below it, its size once
    // it is one block (0 while it is separate records), and the clips'
    // sampling state.
    const kinovar::AvatarMemory* GetAvatarMemory() const { return m_Set.avatarMemory; }
    std::uint32_t GetContiguousMemorySize() const { return m_Set.memorySize; }
    const kinovar::AnimationSetMemory* GetAnimationSetMemory() const { return m_Set.clips; }
    // Lays the memory tree out as one block in place of its records.
    void MakeMemoryContiguous();
    // Marks the set for a rebuild at the next update (asset changes); one
    // marked during an animator pass is rebuilt when the pass ends.
    void InvalidateBindings();
    // Rebinds now, or at the end of the running animator pass: scripts called
    // from a pass must not free the records the pass is still using.
    void RequestRebind();

    // Parameters by name hash; writes to a curve-driven parameter are
    // refused, failed reads give 0.
    int SetFloat(std::uint32_t id, float value);
    int SetFloatDamp(std::uint32_t id, float value, float dampTime, float deltaTime);
    int GetFloat(std::uint32_t id, float& value) const;
    int SetInteger(std::uint32_t id, int value);
    int GetInteger(std::uint32_t id, int& value) const;
    int SetBool(std::uint32_t id, bool value);
    int GetBool(std::uint32_t id, bool& value) const;
    int SetTrigger(std::uint32_t id);
    int ResetTrigger(std::uint32_t id);
    int IsParameterControlledByCurve(std::uint32_t id) const;
    // Layers: an invalid index logs "Invalid Layer Index".
    int GetLayerCount() const;
    bool ValidateLayerIndex(int layer) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // States of a layer (current, or next while in transition).
    bool GetAnimatorStateInfo(int layer, bool current, StateInfo& info) const;
    bool GetCurrentState(int layer, std::uint32_t& nameHash, float& normalizedTime) const;
    bool IsInTransition(int layer) const;
    bool GetAnimatorTransitionInfo(int layer, TransitionInfo& info) const;
    bool GetAnimationClipState(int layer, bool current, std::vector<ClipInfo>& clips) const;
    // Play (duration 0) and CrossFade; layer -1 finds the state's layer;
    // a normalized time of minus infinity keeps a state already playing.
    void GotoState(int layer, std::uint32_t stateID, float normalizedTime, float transitionDuration, float transitionTime);

    // Poses the hierarchy with one clip at one time through a throw-away
    // one-state controller, leaving the animator's own state alone; false
    // when the clip is not an animator clip or has no compiled form.
    bool SampleMotion(AnimationClip& clip, float time);
    // Curve statistics of the controller's clips, or "Not initialized".
    std::string GetStats() const;
    void SumClipStatistics(ClipStatistics& statistics) const;

    // One step of the update: the state machine phase (the player loop's
    // first animator pass), then the evaluation phase (layers, events, root
    // motion and the writes; its second pass).
    void UpdateWithDelta(float deltaTime);
    void StateMachinePhase(float deltaTime);
    void EvaluationPhase();
    // The phases in the parts the manager spreads over jobs: the main thread
    // prepares (binding, seeking, culling; false when there is nothing to
    // do), a job advances or evaluates only this animator's own records,
    // and the main thread applies (events, root motion, writes, recording).
    bool PrepareStateMachines(float deltaTime);
    void AdvanceStateMachines();
    bool PrepareEvaluation();
    void EvaluateLayers();
    void ApplyEvaluation();
    // The apply in its steps, so that the manager runs the IK passes of all
    // its humanoids layer by layer: events, root motion, writes and the
    // base IK pass (false when an event script took the animator away);
    // per layer "OnAnimatorIK" on the main thread (true when a solve
    // follows), the solve (a job: this animator's records only) and the
    // write of the human skeleton; then the skeleton pose and the recording.
    bool ApplyEvaluationBegin();
    std::uint32_t GetIKPassCount() const;
    bool SendIKPass(std::uint32_t layer);
    void SolveIKPass() { SolveIK(); }
    void WriteIKPass() { WriteHumanTransforms(); }
    void ApplyEvaluationEnd();
    // Still bound and attached after a script ran.
    bool CanContinueEvaluation() const;
    const Vector3f& GetDeltaPosition() const { return m_DeltaPosition; }
    // Skinning: the avatar skeleton node of each bone name hash (false when
    // a bone has none or the animator is not bound), and the world matrix of
    // the Transform bound to each node.
    bool BindBonesToAvatarSkeleton(const std::uint32_t* boneNameHashes, int count, std::uint16_t* outIndices);
    bool ComputeSkinMatrices(const std::uint16_t* skeletonIndices, int count, Matrix4x4f* out);
    // The evaluated skeleton pose a deferred skin-matrix job may read this
    // frame: only without a transform hierarchy and once the skeleton was
    // posed; null otherwise (the bones are Transforms, or nothing is posed).
    const AnimatorSkeletonPose* GetSkeletonPoseOutput();
    const Quaternionf& GetDeltaRotation() const { return m_DeltaRotation; }

    // What scripts ask of the animator beyond its parameters and states.
    // An avatar is assigned and resolves.
    bool IsOptimizable() const { return m_Avatar.Dereference() != nullptr; }
    bool IsHuman() const;
    bool HasRootMotion() const;
    float GetHumanScale() const;
    float GetLeftFeetBottomHeight() const;
    float GetRightFeetBottomHeight() const;
    // The root's world placement (the Transform root motion moves).
    Vector3f GetRootPosition() const;
    Quaternionf GetRootRotation() const;
    void SetRootPosition(const Vector3f& position);
    void SetRootRotation(const Quaternionf& rotation);
    bool GetHasTransformHierarchy() const { return m_HasTransformHierarchy; }
    // Switching it rebinds to the objects that exist now.
    void SetHasTransformHierarchy(bool value);
    bool GetAllowConstantClipSamplingOptimization() const { return m_AllowConstantClipSamplingOptimization; }
    void SetAllowConstantClipSamplingOptimization(bool allow);
    bool IsInManagerList() const { return m_UpdateListIndex >= 0 || m_FixedUpdateListIndex >= 0; }
    void Rebind() { RequestRebind(); }
    // Look-at weights (x clamp, y body, z head, w eyes); humanoid passes
    // read them.
    void SetLookAtWeightX(float value) { m_LookAtWeight[0] = value; }
    void SetLookAtWeightY(float value) { m_LookAtWeight[1] = value; }
    void SetLookAtWeightZ(float value) { m_LookAtWeight[2] = value; }
    void SetLookAtWeightW(float value) { m_LookAtWeight[3] = value; }
    float GetLookAtWeight(int component) const { return m_LookAtWeight[component & 3]; }
    // IK goals 0 to 3; another index logs "Invalid Goal Index". Without a
    // humanoid pose the goals read zero and take nothing. Positions and
    // rotations are in world space; weights last one IK pass.
    bool ValidateGoalIndex(int goal) const;
    Vector3f GetIKPosition(int goal) const;
    void SetIKPosition(int goal, const Vector3f& position);
    Quaternionf GetIKRotation(int goal) const;
    void SetIKRotation(int goal, const Quaternionf& rotation);
    float GetIKPositionWeight(int goal) const;
    void SetIKPositionWeight(int goal, float weight);
    float GetIKRotationWeight(int goal) const;
    void SetIKRotationWeight(int goal, float weight);
    void SetLookAtPosition(const Vector3f& position);
    // The body's centre of mass and orientation in world space (humanoid
    // avatars; zero and identity otherwise).
    Vector3f GetBodyPosition() const;
    Quaternionf GetBodyRotation() const;
    void SetBodyPosition(const Vector3f& position);
    void SetBodyRotation(const Quaternionf& rotation);
    float GetGravityWeight() const;
    Vector3f GetPivotPosition() const;
    float GetPivotWeight() const;
    bool HasHumanPose() const { return m_Set.human != nullptr && m_Set.ikPoseReady; }
    // The Transform a human bone (0 to 53) plays below the avatar root:
    // found by the bone's node path; null for a generic avatar, an unmapped
    // bone or a path that finds nothing.
    // The recorder: recording keeps a snapshot of the evaluation state
    // after every update (none while the speed is negative: the update then
    // scrubs back along the recording); playback restores the frame at the
    // playback time and then advances only by seeking. Parameter writes
    // are refused while playing back.
    void StartRecording(int frameCount);
    void StopRecording();
    void StartPlayback();
    void StopPlayback();
    int GetRecorderMode() const { return m_RecorderMode; }
    bool IsPlayingBack() const { return m_RecorderMode == kRecorderPlayback || (m_RecorderMode == kRecorderRecording && m_Speed < 0); }
    float GetPlaybackTime() const { return m_RecorderMode == kRecorderPlayback ? m_PlaybackTime : -1.0f; }
    void SetPlaybackTime(float time);
    float GetRecorderStartTime() const { return m_Playback.StartTime(); }
    float GetRecorderStopTime() const { return m_Playback.StopTime(); }
    int GetRecordedFrameCount() const { return m_Playback.GetFrameCount(); }

    // Target matching: a body part (0 root, 1 body, 2 to 5 the IK goals)
    // is to land on a position and rotation between two normalized times
    // of layer 0's current state; the match's times count from that
    // state's current loop. The per-frame correction runs in humanoid
    // state machine phases.
    struct MatchTargetMask
    {
        Vector3f positionWeights { 1, 1, 1 };
        float rotationWeight = 0;
    };
    void MatchTarget(const Vector3f& position, const Quaternionf& rotation, int target, const MatchTargetMask& mask, float start, float end);
    void InterruptMatchTarget(bool completeMatch);
    // The per-frame correction of a humanoid's root motion towards the
    // match (run before the root moves); a match leaving its state or layer
    // 0 entering a transition completes at the next one.
    void TargetMatch();
    bool ShouldCompleteMatch() const;
    bool IsMatchingTarget() const { return m_MatchStartTime >= 0; }
    float GetMatchStartTime() const { return m_MatchStartTime; }
    float GetTargetNormalizedTime() const { return m_TargetNormalizedTime; }
    int GetTargetIndex() const { return m_TargetIndex; }
    bool GetMustCompleteMatch() const { return m_MustCompleteMatch; }
    void SetTarget(int target, float normalizedTime);
    const Vector3f& GetTargetPosition() const { return m_TargetPosition; }
    Quaternionf GetTargetRotation() const;
    Transform* GetBoneTransform(int bone) const;
    bool IsBoneTransform(const Transform* transform) const;
    bool m_LogWarnings = true;
    bool m_FireEvents = true;
    bool m_LayersAffectMassCenter = false;
    bool m_StabilizeFeet = false;
    float m_FeetPivotActive = 0;

    int m_UpdateListIndex = -1;
    int m_FixedUpdateListIndex = -1;

private:
    void BindTransforms(const ControllerBindings& bindings, Transform& root);
    bool BindHuman();
    // Poses the humanoid's rig from a pose in the avatar root's space (its
    // default pose for null) under the root's placement; false without a
    // human avatar.
    bool SampleHumanPose(const kinovar::HumanPose* pose);
    // Places the evaluated humanoid pose under the avatar root, runs the IK
    // passes ("OnAnimatorIK" per layer asking for one) and writes the human
    // skeleton's Transforms.
    void PoseHuman();
    void SolveIK();
    // Plants a foot goal (0 left, 1 right) where it was last solved unless
    // the root's and the foot's own motion allow it to move; then spaces
    // the feet apart.
    void StabilizeFootGoal(int goal, const kinovar::xform& previousRoot, float deltaTime);
    void WriteHumanTransforms();
    void ApplyRootMotion();
    void WriteTransforms();
    void PoseSkeleton();
    void WriteProperties();
    void FireEvents();
    void InitializeVisibilityCulling();
    void ClearRenderers();
    void CollectRenderers(Transform& transform);
    void SetVisible(bool visible);
    int FindParameter(std::uint32_t id, std::uint32_t type, bool write, const kinovar::ValueConstant** value) const;

    PPtr<Avatar> m_Avatar;
    PPtr<RuntimeAnimatorController> m_Controller;
    int m_CullingMode = 0;
    int m_UpdateMode = 0;
    bool m_ApplyRootMotion = true;
    bool m_HasTransformHierarchy = true;
    AnimatorSkeletonPose m_SkeletonPoseOutput;
    bool m_AllowConstantClipSamplingOptimization = true;

    float m_Speed = 1;
    float m_LookAtWeight[4] = { 0, 0, 0, 0 };
    Vector3f m_LookAtPosition { 0, 0, 0 };
    void SeekPlayback(float time);
    int m_RecorderMode = kRecorderNone;
    float m_PendingPlaybackDelta = 0;
    float m_PlaybackTime = 0;
    float m_RecordDelta = 0;
    float m_PreparedDelta = 0;
    AvatarPlayback m_Playback;
    float m_MatchStartTime = -1;
    std::uint32_t m_MatchStateID = 0xFFFFFFFFu;
    Vector3f m_MatchPosition { 0, 0, 0 };
    Quaternionf m_MatchRotation { 0, 0, 0, 1 };
    MatchTargetMask m_MatchTargetMask;
    bool m_MustCompleteMatch = false;
    int m_TargetIndex = 0;
    float m_TargetNormalizedTime = 0;
    Vector3f m_TargetPosition { 0, 0, 0 };
    Quaternionf m_TargetRotation { 0, 0, 0, 1 };
    bool m_NeedsBinding = true;
    int m_WrittenTransformCount = 0;
    bool m_OnlyBoundCurves = false;
    bool m_StateMachinesAdvanced = false;
    bool m_EverEvaluated = false;
    bool m_Visible = false;
    std::vector<Renderer*> m_Renderers;
    Vector3f m_DeltaPosition { 0, 0, 0 };
    Quaternionf m_DeltaRotation { 0, 0, 0, 1 };
    BackRefSlot m_AvatarUser;
    BackRefSlot m_ControllerUser;
    kinovar::memory::ChainedAllocator m_Allocator;
    EvaluationSet m_Set;
    kinovar::memory::ChainedAllocator m_SampleAllocator;
};

// The registered animators: the normal list (update modes 0 and 2) and the
// fixed list (mode 1), walked from the player loop's animator passes.
class AnimatorManager
{
public:
    static void Initialize();
    static void Cleanup();
    void Add(Animator& animator);
    // The last entry moves into the freed place.
    void Remove(Animator& animator);
    const std::vector<Animator*>& GetNormalList() const { return m_Normal; }
    const std::vector<Animator*>& GetFixedList() const { return m_Fixed; }
    enum Phase { kStateMachinePhase, kEvaluationPhase };
    // One pass over a copy of the list by instance ID: an animator disabled
    // or destroyed by a script during the pass is skipped.
    void Update(bool fixed, Phase phase);
    // True while a pass runs; rebinds asked for meanwhile wait for its end.
    bool InPass() const { return m_PassDepth > 0; }
    void DeferRebind(Animator& animator);

private:
    int m_PassDepth = 0;
    std::vector<int> m_DeferredRebinds;
    std::vector<Animator*> m_Normal;
    std::vector<Animator*> m_Fixed;
};

AnimatorManager* GetAnimatorManagerPtr();

// Installs the animator's skinning interface in the engine's animation slot
// (done by the animator's class set-up), and removes it.
void InstallKinovarAnimation();
void RemoveKinovarAnimation();

// The skin-matrix job over one AnimatorSkinRequest (user data); runs on a
// worker while the main thread waits, reading only the pose, indices and
// bind poses. Returns 0.
int AnimatorSkinMatricesJob(void* request);

void RecordClassCallbacks_Animator();
