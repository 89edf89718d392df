// Animator controllers: the abstract interface every animator plays
// (RuntimeAnimatorController), the asset (AnimatorController: the
// controller blob with its layers, state machines and parameters, its name
// table and the clip of every leaf slot) and the bindings of its clips'
// curves to value slots (ControllerBindings).
#pragma once

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/Avatar.h"
#include "Runtime/Core/Objects/BackRefList.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Kinovar/Controller.h"
#include "Runtime/Kinovar/KinovarMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One Transform value the clips animate: the path hash and the attribute
// (1 position, 2 rotation, 3 scale).
struct TransformBinding
{
    std::uint32_t path = 0;
    std::uint32_t attribute = 0;
};

// The clips' bindings gathered for one controller: every distinct binding
// gets a value slot of the animation set (animated Transform values first,
// then those constant over every clip, whose constants are the defaults).
struct ControllerBindings
{
    ControllerBindings();
    ~ControllerBindings();

    kinovar::memory::ChainedAllocator allocator;
    std::vector<StoredGenericBinding> floatBindings;
    // Object-reference bindings, one integer value slot each (in order).
    std::vector<StoredGenericBinding> referenceBindings;
    std::vector<TransformBinding> transformBindings;
    int animatedTransformCount = 0;
    std::vector<float> defaultValues;
    kinovar::AnimationSet* animationSet = nullptr;
};

// Null without a constant, or when an allocation fails (with an error).
std::unique_ptr<ControllerBindings> CreateControllerBindings(const kinovar::ControllerConstant* constant,
                                                             const std::vector<PPtr<AnimationClip>>& clips);

class RuntimeAnimatorController : public NamedObject
{
    NUVRA_OBJECT_CLASS(RuntimeAnimatorController, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    RuntimeAnimatorController(MemoryLabel label, ObjectCreationMode mode);
    ~RuntimeAnimatorController() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer) { Super::Transfer(transfer); }

    virtual kinovar::ControllerConstant* GetControllerConstant() = 0;
    // Built when first asked for after a load or a change of a clip.
    virtual ControllerBindings* GetControllerBindings() = 0;
    virtual std::vector<PPtr<AnimationClip>> GetAnimationClips() = 0;
    virtual std::string NameFromHash(std::uint32_t hash) = 0;
    virtual std::vector<PPtr<AnimationClip>> GetDependencyClips() = 0;
    // Links this controller into the user list of every clip it plays.
    void RegisterClipDependencies();

    BackRefList& GetUserList() { return m_UserList; }
    void NotifyUsers();

protected:
    BackRefList m_UserList;
    BackRefList m_ClipUserList;
};

class AnimatorController : public RuntimeAnimatorController
{
    NUVRA_OBJECT_CLASS(AnimatorController, RuntimeAnimatorController)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AnimatorController(MemoryLabel label, ObjectCreationMode mode);
    ~AnimatorController() override;

    static void InitializeClass();
    static void CleanupClass() {}

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Refuses a blob the validators reject: an error names the controller
    // and the field, and the controller is then empty.
    void CheckConsistency() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    kinovar::ControllerConstant* GetControllerConstant() override { return m_Controller; }
    ControllerBindings* GetControllerBindings() override;
    std::vector<PPtr<AnimationClip>> GetAnimationClips() override { return m_AnimationClips; }
    std::string NameFromHash(std::uint32_t hash) override;
    std::vector<PPtr<AnimationClip>> GetDependencyClips() override { return m_AnimationClips; }

    // A clip changed: its bindings are dropped (rebuilt when next needed)
    // and the users told.
    void OnClipModified();

    // Installs a contiguous copy of constant, the names and the clips.
    void SetControllerConstant(kinovar::ControllerConstant& constant, const NameTable& names, const std::vector<PPtr<AnimationClip>>& clips);
    std::uint32_t GetControllerSize() const { return m_ControllerSize; }
    // The byte size of a contiguous copy of the constant; 0 without one.
    std::uint32_t MeasureController();
    const NameTable& GetTOS() const { return m_TOS; }

private:
    void Drop(const char* field);

    std::vector<PPtr<AnimationClip>> m_AnimationClips;
    kinovar::memory::ChainedAllocator m_Allocator;
    kinovar::ControllerConstant* m_Controller = nullptr;
    std::uint32_t m_ControllerSize = 0;
    std::unique_ptr<ControllerBindings> m_Bindings;
    NameTable m_TOS;
};

// One replaced clip of an override controller.
struct AnimationClipOverride
{
    PPtr<AnimationClip> m_OriginalClip;
    PPtr<AnimationClip> m_OverrideClip;

    static const char* GetTypeString() { return "AnimationClipOverride"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_OriginalClip, "m_OriginalClip");
        transfer.Transfer(m_OverrideClip, "m_OverrideClip");
    }
};

// Plays another controller's layers, state machines and parameters with
// some of its clips replaced (pairs of original and override).
class AnimatorOverrideController : public RuntimeAnimatorController
{
    NUVRA_OBJECT_CLASS(AnimatorOverrideController, RuntimeAnimatorController)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AnimatorOverrideController(MemoryLabel label, ObjectCreationMode mode);
    ~AnimatorOverrideController() override;

    static void InitializeClass();
    static void CleanupClass() {}

    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    kinovar::ControllerConstant* GetControllerConstant() override;
    ControllerBindings* GetControllerBindings() override;
    // Each original, or its override when an entry names it and the
    // override is alive.
    std::vector<PPtr<AnimationClip>> GetAnimationClips() override;
    std::string NameFromHash(std::uint32_t hash) override;
    std::vector<PPtr<AnimationClip>> GetDependencyClips() override { return GetOverrideClips(); }

    PPtr<RuntimeAnimatorController> GetRuntimeAnimatorController() const { return m_Controller; }
    void SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController> controller);
    std::vector<PPtr<AnimationClip>> GetOriginalClips();
    // Each original, or the stored override of its entry (even a dead one).
    std::vector<PPtr<AnimationClip>> GetOverrideClips();
    AnimationClip* FindOriginalClipByName(const std::string& name);
    // effective: the override when alive, else the original; otherwise the
    // stored override. Null without an entry.
    AnimationClip* GetClipByName(const std::string& name, bool effective);
    void SetClipByName(const std::string& name, PPtr<AnimationClip> clip);
    // By the original clip itself; an original the controller does not
    // play changes nothing.
    AnimationClip* GetClip(PPtr<AnimationClip> original, bool effective);
    void SetClip(PPtr<AnimationClip> original, PPtr<AnimationClip> clip);
    const std::vector<AnimationClipOverride>& GetClips() const { return m_Clips; }

    void BuildControllerBindings();
    void ClearControllerBindings() { m_Bindings.reset(); }
    // The referenced controller or a clip changed.
    void OnSourceModified();

private:
    PPtr<RuntimeAnimatorController> m_Controller;
    std::vector<AnimationClipOverride> m_Clips;
    std::unique_ptr<ControllerBindings> m_Bindings;
    BackRefSlot m_ControllerLink;
};

void RecordClassCallbacks_RuntimeAnimatorController();
void RecordClassCallbacks_AnimatorOverrideController();
void RecordClassCallbacks_AnimatorController();
