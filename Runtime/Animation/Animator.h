// The animator component: plays a controller on its GameObject's hierarchy
// through an avatar. Binding builds the evaluation set (the runtime records
// of the controller and avatar and the Transforms the clips' values go to);
// the animator manager walks the registered animators from the player loop:
// its first pass advances their state machines, its second evaluates their
// layers, applies root motion and writes the Transforms.
#pragma once

#include "Runtime/Animation/AnimatorController.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/BackRefList.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <cstdint>
#include <string>
#include <vector>

class Transform;

// Where one bound value goes.
struct AnimatorTransformEntry
{
    Transform* transform = nullptr;
    std::uint32_t attribute = 0;
    std::int32_t index = -1;  // value index within its kind
    bool isRoot = false;
};

// The live runtime records of one animator.
struct EvaluationSet
{
    kinovar::ControllerConstant* controller = nullptr;
    const kinovar::AvatarConstant* avatar = nullptr;
    ControllerBindings* bindings = nullptr;
    kinovar::ControllerMemory* memory = nullptr;
    kinovar::ControllerWorkspace* workspace = nullptr;
    kinovar::ValueArray* defaults = nullptr;
    kinovar::ValueArray* output = nullptr;
    std::vector<AnimatorTransformEntry> transforms;
    // The value index of the root motion bone's position and rotation.
    std::int32_t rootMotionPosition = -1;
    std::int32_t rootMotionRotation = -1;
    kinovar::MotionOutput motion;
    kinovar::MotionOutput* leafMotion = nullptr;
    // Per layer: it carries root motion (its mask holds the root motion bone).
    std::vector<std::uint8_t> layerMoves;
};

class Animator : public Behaviour
{
    NUVRA_OBJECT_CLASS(Animator, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum UpdateMode { kNormal = 0, kAnimatePhysics = 1, kUnscaledTime = 2 };
    enum CullingMode { kAlwaysAnimate = 0, kCullBasedOnRenderers = 1 };
    // Parameter statuses.
    enum ParameterStatus { kParameterOk = 0, kParameterNotFound = 1, kParameterWrongType = 2, kParameterNotInitialized = 8 };

    Animator(MemoryLabel label, ObjectCreationMode mode);
    ~Animator() override;

    static void InitializeClass();
    static void CleanupClass();

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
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
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }

    // Built when the avatar or controller is assigned, changed or loaded;
    // false (with the animator uninitialised) when something is missing.
    bool Bind();
    void Unbind();
    bool IsInitialized() const { return m_Set.memory != nullptr; }
    // Marks the set for a rebuild at the next update (asset changes).
    void InvalidateBindings() { m_NeedsBinding = true; }

    // Parameters by name hash.
    int SetFloat(std::uint32_t id, float value);
    int GetFloat(std::uint32_t id, float& value) const;
    int SetInteger(std::uint32_t id, int value);
    int SetBool(std::uint32_t id, bool value);
    int GetBool(std::uint32_t id, bool& value) const;
    int SetTrigger(std::uint32_t id);
    int GetLayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    // The current state's name hash and normalized time of a layer.
    bool GetCurrentState(int layer, std::uint32_t& nameHash, float& normalizedTime) const;
    bool IsInTransition(int layer) const;

    // One step of the update: the state machine phase (the player loop's
    // first animator pass), then the evaluation phase (layers, events, root
    // motion and the writes; its second pass).
    void UpdateWithDelta(float deltaTime);
    void StateMachinePhase(float deltaTime);
    void EvaluationPhase();
    const Vector3f& GetDeltaPosition() const { return m_DeltaPosition; }
    const Quaternionf& GetDeltaRotation() const { return m_DeltaRotation; }

    int m_UpdateListIndex = -1;
    int m_FixedUpdateListIndex = -1;

private:
    void BindTransforms(const ControllerBindings& bindings, Transform& root);
    void ApplyRootMotion();
    void WriteTransforms();
    void FireEvents();
    int FindParameter(std::uint32_t id, std::uint32_t type, const kinovar::ValueConstant** value) const;

    PPtr<Avatar> m_Avatar;
    PPtr<RuntimeAnimatorController> m_Controller;
    int m_CullingMode = 0;
    int m_UpdateMode = 0;
    bool m_ApplyRootMotion = true;
    bool m_HasTransformHierarchy = true;
    bool m_AllowConstantClipSamplingOptimization = true;

    float m_Speed = 1;
    bool m_FireEvents = true;
    bool m_NeedsBinding = true;
    bool m_StateMachinesAdvanced = false;
    Vector3f m_DeltaPosition { 0, 0, 0 };
    Quaternionf m_DeltaRotation { 0, 0, 0, 1 };
    BackRefSlot m_AvatarUser;
    BackRefSlot m_ControllerUser;
    kinovar::memory::ChainedAllocator m_Allocator;
    EvaluationSet m_Set;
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

private:
    std::vector<Animator*> m_Normal;
    std::vector<Animator*> m_Fixed;
};

AnimatorManager* GetAnimatorManagerPtr();

void RecordClassCallbacks_Animator();
