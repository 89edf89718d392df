/*
 * Plays an animator controller on a GameObject: advances its state machines, blends its clips and
 * writes the result to Transforms, properties and human bones. Bind builds m_Set, the block of
 * memories and bindings that the other steps share, and Unbind drops it. A pass has two phases in
 * fixed order, first PrepareStateMachines and AdvanceStateMachines, then PrepareEvaluation,
 * EvaluateLayers and the apply steps; the manager runs the Advance, Evaluate and IK solve steps as
 * jobs and the rest on the main thread. Scripts called meanwhile may destroy or rebind an
 * animator, so the code checks again after such calls.
 */
#include "Runtime/Animation/Animator.h"

#include "Runtime/Animation/AvatarRoot.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Kinovar/Human.h"
#include "Runtime/Kinovar/KinovarBuilders.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Kinovar/Limb.h"
#include "Runtime/Physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Animator, &Animator::InitializeClass, nullptr, &Animator::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Animator)

namespace AnimatorDetail
{
// Null before AnimatorManager::Initialize and after Cleanup. Animators can outlive the manager,
// which is why the animator methods test this pointer before they use it.
AnimatorManager* g_AnimatorManager = nullptr;
// Block sizes of an animator's two arenas. The first holds the evaluation set and lives from Bind
// to Unbind; the second is scratch that SampleMotion resets at the start of a call.
const size_t kAnimatorBlockSize = 16384;
const size_t kSampleBlockSize = 262144;

// Message receivers are treated as Object pointers, so the cast goes through Object. Casting void*
// straight to Animator would skip a pointer adjustment between the two types, if there is one.
Animator* AnimatorOf(void* receiver)
{
    return static_cast<Animator*>(static_cast<Object*>(receiver));
}

// Here userData is the Animator pointer that CollectRenderers registered, so one cast is enough.
// The pair of this function and that pointer identifies the registration, and ClearRenderers must
// pass the same pair to remove it.
void OnAnimatorRendererEvent(void* userData, Object* sender, int kind)
{
    static_cast<Animator*>(userData)->OnRendererEvent(static_cast<Renderer*>(sender), kind);
}

void OnComponentAdded(void* receiver, int, MessageData& data)
{
    // A renderer joining the GameObject joins the culling set-up.
    Object* added = data.GetPointer<Object>();
    if (added != nullptr && added->IsDerivedFrom(ClassID::Renderer))
        AnimatorOf(receiver)->RefreshCulling();
}

// Handles a changed avatar as well as a changed controller. It marks the bindings stale instead of
// binding at once; the next PrepareStateMachines, or the end of a running pass, does the work.
void OnAssetModified(void* receiver, int, MessageData&)
{
    AnimatorOf(receiver)->InvalidateBindings();
}

// The player loop slots take plain functions without arguments, so four small adapters choose the
// list (normal or fixed) and the phase. Initialize installs them in pairs: state machines before
// evaluation.
void UpdateNormalStateMachines()
{
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Update(false, AnimatorManager::kStateMachinePhase);
}

void UpdateNormalEvaluation()
{
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Update(false, AnimatorManager::kEvaluationPhase);
}

void UpdateFixedStateMachines()
{
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Update(true, AnimatorManager::kStateMachinePhase);
}

void UpdateFixedEvaluation()
{
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Update(true, AnimatorManager::kEvaluationPhase);
}

// One Transform with the hash of its path. Lookups scan the walk from the front and stop at the
// first match, so of two siblings with the same name, whose hashes are equal, the earlier one gets
// the binding.
struct WalkEntry
{
    std::uint32_t pathHash;
    Transform* transform;
};

// Depth first, parents before children: the root has hash 0, every other
// Transform the CRC-32 of its '/'-separated GameObject names below the root.
void CollectTransformPathHashes(Transform& root, std::vector<WalkEntry>& out)
{
    struct Pending
    {
        Transform* transform;
        std::string path;
    };
    // An explicit stack takes the place of recursion, so a deep hierarchy cannot exhaust the
    // thread's stack.
    std::vector<Pending> stack;
    out.push_back({ 0, &root });
    // Children are pushed last to first so that child 0 is popped first. For a root with children
    // A and B, where A has a child C, the output order is root, A, A/C, B.
    for (int i = root.GetChildrenCount() - 1; i >= 0; --i)
        if (Transform* child = root.GetChild(i))
            stack.push_back({ child, child->GetGameObject().GetName() });
    // Bounds the work on huge hierarchies. The test comes before the push, so the list ends with
    // at most kMaxSkeletonNodes + 1 entries, root included; Transforms beyond that are not found
    // by later lookups and stay unbound.
    while (!stack.empty() && out.size() <= kinovar::kMaxSkeletonNodes)
    {
        Pending next = stack.back();
        stack.pop_back();
        out.push_back({ kinovar::CRC32(next.path), next.transform });
        for (int i = next.transform->GetChildrenCount() - 1; i >= 0; --i)
            if (Transform* child = next.transform->GetChild(i))
                stack.push_back({ child, next.path + "/" + child->GetGameObject().GetName() });
    }
}

// Declared ahead because CountWrittenTransformBindings uses both before their definitions further
// down.
kinovar::float4 ToFloat4(const Vector3f& v);
kinovar::float4 ToFloat4(const Quaternionf& q);

// The Transform bindings to write: the animated ones, and the constant ones
// up to the last whose value differs from its bound Transform's by 1e-5 or
// more (unbound ones are skipped).
int CountWrittenTransformBindings(const ControllerBindings& bindings, const std::vector<WalkEntry>& walk)
{
    // Animated bindings stand first in the list and are written in any case, so the count starts
    // there and can only grow.
    int written = bindings.animatedTransformCount;
    std::size_t offset = 0;
    // The default values hold the constant bindings alone, packed at 3 floats each, or 4 for a
    // rotation (attribute 2). A position, a rotation and a scale in a row start at offsets 0, 3
    // and 7.
    for (std::size_t i = bindings.animatedTransformCount; i < bindings.transformBindings.size(); ++i)
    {
        const TransformBinding& binding = bindings.transformBindings[i];
        const std::size_t width = binding.attribute == 2 ? 4 : 3;
        const Transform* transform = nullptr;
        for (const WalkEntry& w : walk)
            if (w.pathHash == binding.path)
            {
                transform = w.transform;
                break;
            }
        if (transform != nullptr && offset + width <= bindings.defaultValues.size())
        {
            const kinovar::float4 current = binding.attribute == 1 ? ToFloat4(transform->GetLocalPosition())
                                            : binding.attribute == 2 ? ToFloat4(transform->GetLocalRotation()) : ToFloat4(transform->GetLocalScale());
            const float now[4] = { current.x, current.y, current.z, current.w };
            // The result is the last differing index plus one, not a count of differences. With 5
            // animated bindings and constants at 5, 6 and 7 of which 6 alone differs, it is 7:
            // binding 5 is written although it matches, and 7 is trimmed. Rotations are compared
            // lane by lane, so q and -q count as different.
            for (std::size_t k = 0; k < width; ++k)
                if (std::fabs(bindings.defaultValues[offset + k] - now[k]) >= 1e-5f)
                    written = static_cast<int>(i) + 1;
        }
        // Moves on even when the binding found no Transform; otherwise the following bindings
        // would read their neighbours' values.
        offset += width;
    }
    return written;
}

kinovar::float4 ToFloat4(const Vector3f& v) { return kinovar::float4(v.x, v.y, v.z, 0); }
kinovar::float4 ToFloat4(const Quaternionf& q) { return kinovar::float4(q.x, q.y, q.z, q.w); }
// Rotates without building a matrix: with u the imaginary part, the result is v + 2w(u x v) + 2u x
// (u x v). It expects a unit quaternion. For 90 degrees about z, (0, 0, 0.7071, 0.7071), and v =
// (1, 0, 0), a is (0, 1.4142, 0) and the result (0, 1, 0).
Vector3f Rotate(const Quaternionf& q, const Vector3f& v)
{
    const Vector3f u(q.x, q.y, q.z);
    const Vector3f a = Cross(u, v) * 2.0f;
    return v + a * q.w + Cross(u, a);
}

// A child's placement composed with its parent's.
NodePose Compose(const NodePose& parent, const NodePose& local)
{
    NodePose out;
    // The child's offset is scaled, then rotated, then moved. A parent at (1, 0, 0) with scale 2
    // and no rotation puts a child offset of (3, 0, 0) at (7, 0, 0). Scales multiply per axis, so
    // this form cannot hold shear.
    out.t = parent.t + Rotate(parent.q, Scale(parent.s, local.t));
    out.q = parent.q * local.q;
    out.s = Scale(parent.s, local.s);
    return out;
}

// False for infinities and NaN in any lane. The writers skip such values, so one bad curve does
// not spread NaN into the Transforms.
bool Finite(const kinovar::float4& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w); }
}
using namespace AnimatorDetail;

namespace AnimatorDetail
{
// The skinning interface other modules reach through the animation slot.
class KinovarAnimation : public IAnimation
{
public:
    // This and the next two methods compare the class ID before the static_cast; a component of
    // another class gets false or null instead of being read as an Animator.
    bool BindBonesToAvatarSkeleton(Component& animator, const uint32_t* hashes, int count, uint16_t* out) override
    {
        return animator.GetClassIDVirtual() == ClassID::Animator && static_cast<Animator&>(animator).BindBonesToAvatarSkeleton(hashes, count, out);
    }
    bool ComputeSkinMatrices(Component& animator, const uint16_t* indices, int count, Matrix4x4f* out) override
    {
        return animator.GetClassIDVirtual() == ClassID::Animator && static_cast<Animator&>(animator).ComputeSkinMatrices(indices, count, out);
    }
    const void* GetAnimatorSkeletonPose(Component& animator) override
    {
        return animator.GetClassIDVirtual() == ClassID::Animator ? static_cast<Animator&>(animator).GetSkeletonPoseOutput() : nullptr;
    }
    // The returned function expects an AnimatorSkinRequest pointer as its argument.
    int (*GetSkinMatricesJob())(void*) override { return &AnimatorSkinMatricesJob; }
};
// Owned here: InstallKinovarAnimation creates it and RemoveKinovarAnimation deletes it.
KinovarAnimation* g_KinovarAnimation = nullptr;
}

// Turns a placement into a matrix. Products of many rotations drift away from unit length, and
// SetTRS would turn that drift into unwanted scale, hence the normalisation first.
Matrix4x4f SkeletonBoneMatrix(const NodePose& pose)
{
    Quaternionf q = pose.q;
    const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // A rotation of length zero or with a non-finite lane cannot be normalised; the identity
    // stands in so that the matrix stays usable.
    if (lengthSquared > 0 && std::isfinite(lengthSquared))
    {
        const float inverse = 1.0f / std::sqrt(lengthSquared);
        q = Quaternionf(q.x * inverse, q.y * inverse, q.z * inverse, q.w * inverse);
    }
    else
        q = Quaternionf(0, 0, 0, 1);
    Matrix4x4f m;
    m.SetTRS(pose.t, q, pose.s);
    return m;
}

// Fills request.output in two passes: first the bone matrices from the evaluated skeleton, then
// these combined with the root matrix and the bind poses. The request, and the node array its
// skeleton pose points to, must stay alive and unchanged until the job has ended.
int AnimatorSkinMatricesJob(void* userData)
{
    AnimatorSkinRequest& request = *static_cast<AnimatorSkinRequest*>(userData);
    const AnimatorSkeletonPose& pose = *static_cast<const AnimatorSkeletonPose*>(request.skeletonPose);
    for (int i = 0; i < request.boneCount; ++i)
    {
        const std::uint16_t node = request.boneIndices[i];
        // A node the skeleton lacks stays at the avatar root.
        Matrix4x4f local;
        if (node < pose.count)
            local = SkeletonBoneMatrix(pose.nodes[node]);
        else
            local.SetIdentity();
        // The nodes are stored relative to the avatar root, so its world matrix goes on the left.
        MultiplyMatrices4x4(&pose.avatarRoot, &local, &request.output[i]);
    }
    Matrix4x4f root;
    std::memcpy(root.m_Data, request.rootMatrix, sizeof(root.m_Data));
    // Works in place: output is read as the bone matrices and written as the final ones.
    MultiplyMatrixArrayWithBase4x4(&root, request.output, request.bindPoses, request.output, request.boneCount);
    return 0;
}

void InstallKinovarAnimation()
{
    // A repeated call reuses the existing object and puts it in the slot again.
    if (g_KinovarAnimation == nullptr)
        g_KinovarAnimation = new KinovarAnimation();
    SetIAnimation(g_KinovarAnimation);
}

void RemoveKinovarAnimation()
{
    // Clears the slot only while it holds this object, so that another implementation installed
    // since then stays. It must come before the delete, or the slot would point at freed memory
    // for a moment.
    if (GetIAnimation() == g_KinovarAnimation)
        SetIAnimation(nullptr);
    delete g_KinovarAnimation;
    g_KinovarAnimation = nullptr;
}

// ---------------------------------------------------------------------------
// The manager.

AnimatorManager* GetAnimatorManagerPtr() { return g_AnimatorManager; }

// Creates the manager once and hooks it into the player loop. In the normal and the fixed loop
// alike, the Pre slot runs the state machines and the Post slot the evaluation, so what the loop
// does between the two sees advanced states but not yet the new poses.
void AnimatorManager::Initialize()
{
    if (g_AnimatorManager == nullptr)
        g_AnimatorManager = new AnimatorManager();
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.animatorUpdatePre = &UpdateNormalStateMachines;
    callbacks.animatorUpdatePost = &UpdateNormalEvaluation;
    callbacks.animatorFixedUpdatePre = &UpdateFixedStateMachines;
    callbacks.animatorFixedUpdatePost = &UpdateFixedEvaluation;
}

void AnimatorManager::Cleanup()
{
    // The hooks go first, so the player loop cannot call into a manager that is being deleted.
    PlayerLoopCallbacks& callbacks = GetPlayerLoopCallbacks();
    callbacks.animatorUpdatePre = nullptr;
    callbacks.animatorUpdatePost = nullptr;
    callbacks.animatorFixedUpdatePre = nullptr;
    callbacks.animatorFixedUpdatePost = nullptr;
    if (g_AnimatorManager == nullptr)
        return;
    // The manager does not own the animators. Those still listed learn that they are in no list; a
    // leftover index would otherwise claim a slot in a later manager's lists.
    for (Animator* animator : g_AnimatorManager->m_Normal)
        animator->m_UpdateListIndex = -1;
    for (Animator* animator : g_AnimatorManager->m_Fixed)
        animator->m_FixedUpdateListIndex = -1;
    delete g_AnimatorManager;
    g_AnimatorManager = nullptr;
}

void AnimatorManager::Add(Animator& animator)
{
    // Removing first keeps an animator in at most one list and lets SetUpdateMode call Add to move
    // it from one list to the other.
    Remove(animator);
    if (animator.GetUpdateMode() == Animator::kAnimatePhysics)
    {
        // The animator stores its own position, which is what lets Remove find it without a
        // search.
        animator.m_FixedUpdateListIndex = static_cast<int>(m_Fixed.size());
        m_Fixed.push_back(&animator);
    }
    else
    {
        animator.m_UpdateListIndex = static_cast<int>(m_Normal.size());
        m_Normal.push_back(&animator);
    }
}

void AnimatorManager::Remove(Animator& animator)
{
    // Removes by moving the last entry into the gap. Taking index 1 out of A, B, C gives A, C,
    // with C's stored index changed to 1. List order is therefore not stable, and Update does not
    // rely on it.
    auto take = [](std::vector<Animator*>& list, int& index, int Animator::*field) {
        // Covers an animator that is not in this list as well as an index that no longer fits;
        // both end up at -1.
        if (index < 0 || index >= static_cast<int>(list.size()) || list[index] == nullptr)
        {
            index = -1;
            return;
        }
        Animator* last = list.back();
        list[index] = last;
        // The moved entry's index is set before the removed one becomes -1. When the animator is
        // itself the last entry both are the same field, and the other order would leave it
        // pointing at a slot that is gone.
        last->*field = index;
        list.pop_back();
        index = -1;
    };
    take(m_Normal, animator.m_UpdateListIndex, &Animator::m_UpdateListIndex);
    take(m_Fixed, animator.m_FixedUpdateListIndex, &Animator::m_FixedUpdateListIndex);
}

namespace
{
// The scheduler takes a plain function with a void pointer, so this and the next two adapters each
// call one step of the animator. Those steps run on worker threads and must not call scripts or
// touch other animators.
int AdvanceStateMachinesJob(void* animator)
{
    static_cast<Animator*>(animator)->AdvanceStateMachines();
    return 0;
}

int SolveIKJob(void* animator)
{
    static_cast<Animator*>(animator)->SolveIKPass();
    return 0;
}

int EvaluateLayersJob(void* animator)
{
    static_cast<Animator*>(animator)->EvaluateLayers();
    return 0;
}

// One job per animator on the scheduler's workers (at once on this thread
// without a scheduler or workers); each job touches only its own animator's
// records.
void RunAnimatorJobs(const std::vector<Animator*>& animators, JobFunction job)
{
    JobScheduler* scheduler = GetJobScheduler();
    // One animator is not worth a group, so none or one runs inline here; -1 also covers a missing
    // scheduler.
    const int group = scheduler != nullptr && animators.size() > 1 ? scheduler->BeginGroup(static_cast<int>(animators.size())) : -1;
    if (group < 0)
    {
        for (Animator* animator : animators)
            job(animator);
        return;
    }
    // A job the scheduler refuses runs here at once, so no animator misses its step.
    for (Animator* animator : animators)
        if (!scheduler->SubmitJob(group, job, animator, nullptr))
            job(animator);
    // Waiting here keeps the main thread from going on to messages and writes while a job still
    // uses an animator's memory.
    scheduler->WaitForGroup(group);
}
}

// Runs one phase for one list. The state machine phase prepares and advances; the evaluation phase
// prepares, evaluates and applies. An evaluation pass finds nothing to do for animators whose
// state machine phase has not run since their last evaluation.
void AnimatorManager::Update(bool fixed, Phase phase)
{
    TimeManager& time = GetTimeManager();
    const std::vector<Animator*>& list = fixed ? m_Fixed : m_Normal;
    // Scripts and rebinds during the pass can add and remove animators, which reorders the list
    // and may reallocate it. The pass therefore walks a copy made of instance IDs; animators added
    // meanwhile wait for the next pass.
    std::vector<int> ids;
    ids.reserve(list.size());
    for (Animator* animator : list)
        ids.push_back(animator->GetInstanceID());
    // While this is above zero, rebinds are put off, so m_Set is not torn down under a running
    // pass. It is a counter because a script may start a pass inside a pass.
    ++m_PassDepth;
    // The main thread binds, seeks and culls; the jobs evaluate; the main
    // thread then sends the messages and writes, re-validating each animator
    // after each script call.
    const auto live = [fixed](int id) -> Animator* {
        // Scripts run during the pass may disable or destroy animators.
        Object* object = InstanceIDToObjectNoLock(id);
        // An ID whose object is gone gives null, where a stored pointer would dangle. The class is
        // checked before the cast.
        Animator* animator = object != nullptr && object->GetClassIDVirtual() == ClassID::Animator ? static_cast<Animator*>(object) : nullptr;
        // Being disabled during the pass takes an animator out of its list and sets this index to
        // -1, so it is skipped from then on. The index checked belongs to the list being updated.
        return animator != nullptr && (fixed ? animator->m_FixedUpdateListIndex : animator->m_UpdateListIndex) >= 0 ? animator : nullptr;
    };
    std::vector<Animator*> ready;
    for (int id : ids)
    {
        Animator* animator = live(id);
        if (animator == nullptr)
            continue;
        if (phase == kEvaluationPhase)
        {
            if (animator->PrepareEvaluation())
                ready.push_back(animator);
            continue;
        }
        // The fixed list steps by the fixed delta. In the normal list an animator in unscaled mode
        // ignores the time scale, so it keeps moving while the game is slowed or paused.
        float dt = fixed ? time.GetFixedDeltaTime() : time.GetDeltaTime();
        if (!fixed && animator->GetUpdateMode() == Animator::kUnscaledTime)
            dt = static_cast<float>(time.GetUnscaledDeltaTime());
        if (animator->PrepareStateMachines(dt))
            ready.push_back(animator);
    }
    RunAnimatorJobs(ready, phase == kEvaluationPhase ? &EvaluateLayersJob : &AdvanceStateMachinesJob);
    if (phase == kEvaluationPhase)
    {
        // The applying steps call scripts, so from here the pass holds IDs again and looks each
        // animator up anew.
        std::vector<int> evaluated;
        for (Animator* animator : ready)
            evaluated.push_back(animator->GetInstanceID());
        // Events, root motion, writes and the base IK pass per animator;
        // then the IK passes layer by layer across the humanoids: the
        // scripts' "OnAnimatorIK" on the main thread, one group of solves,
        // the writes; last each animator's skeleton pose and recording.
        std::vector<int> applying;
        std::uint32_t passes = 0;
        for (int id : evaluated)
            if (Animator* animator = live(id))
                if (animator->ApplyEvaluationBegin())
                {
                    applying.push_back(id);
                    // The highest layer count decides how many rounds are run. With animators of 1
                    // and 3 layers there are 3 rounds; the first one drops out after round 0
                    // because SendIKPass refuses layers past its own count.
                    passes = std::max(passes, animator->GetIKPassCount());
                }
        // Stricter than live: the animator must also still be bound and attached, as the IK steps
        // read its evaluation set.
        const auto going = [&live](int id) -> Animator* {
            Animator* animator = live(id);
            return animator != nullptr && animator->CanContinueEvaluation() ? animator : nullptr;
        };
        for (std::uint32_t layer = 0; layer < passes; ++layer)
        {
            std::vector<int> sent;
            for (int id : applying)
                if (Animator* animator = going(id))
                    if (animator->SendIKPass(layer))
                        sent.push_back(id);
            // Looked up again after all the messages of this layer, since one animator's script
            // may have destroyed another whose ID was already noted. From here to the writes the
            // raw pointers are used, without a script message in between.
            std::vector<Animator*> solving;
            for (int id : sent)
                if (Animator* animator = going(id); animator != nullptr && animator->HasHumanPose())
                    solving.push_back(animator);
            RunAnimatorJobs(solving, &SolveIKJob);
            for (Animator* animator : solving)
                animator->WriteIKPass();
        }
        // The last IK message may have destroyed or unbound animators, so they are looked up once
        // more.
        for (int id : applying)
            if (Animator* animator = going(id))
                animator->ApplyEvaluationEnd();
    }
    // An inner pass leaves the waiting rebinds to the outermost one; its caller may still be using
    // the evaluation sets.
    if (--m_PassDepth > 0)
        return;
    // Rebinds asked for during the pass, for the animators still alive; a
    // rebind may run scripts that ask for more.
    while (!m_DeferredRebinds.empty())
    {
        std::vector<int> deferred;
        // Swapped out before the walk, since a rebind may append to the member list and invalidate
        // an iterator over it. The outer loop picks up what was added.
        deferred.swap(m_DeferredRebinds);
        for (int id : deferred)
        {
            Object* object = InstanceIDToObjectNoLock(id);
            if (object != nullptr && object->GetClassIDVirtual() == ClassID::Animator)
                static_cast<Animator*>(object)->RequestRebind();
        }
    }
}

// Keeps IDs, as the animator may be destroyed before the pass ends. An ID is noted once, so
// changing the avatar and the controller in one script costs one rebind.
void AnimatorManager::DeferRebind(Animator& animator)
{
    const int id = animator.GetInstanceID();
    if (std::find(m_DeferredRebinds.begin(), m_DeferredRebinds.end(), id) == m_DeferredRebinds.end())
        m_DeferredRebinds.push_back(id);
}

// ---------------------------------------------------------------------------
// Life cycle.

Animator::Animator(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_AvatarUser(this), m_ControllerUser(this), m_Allocator(kAnimatorBlockSize), m_SampleAllocator(kSampleBlockSize)
{
}

// Unbind runs while the object is still whole, because it sends the release event. Then the
// renderer callbacks and the manager entry go, both of which hold this pointer.
Animator::~Animator()
{
    Unbind();
    ClearRenderers();
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Remove(*this);
}

void Animator::InitializeClass()
{
    // The manager and the skinning interface must exist before the first animator is created or
    // drawn.
    AnimatorManager::Initialize();
    HumanTrait::InitializeNames();
    InstallKinovarAnimation();
    // Older files name these fields differently.
    RegisterFieldNameConversion("AvatarConstant", "m_Skeleton", "m_AvatarSkeleton");
    RegisterFieldNameConversion("AvatarConstant", "m_SkeletonPose", "m_AvatarSkeletonPose");
    RegisterFieldNameConversion("ControllerConstant", "m_HumanLayerCount", "m_LayerCount");
    RegisterFieldNameConversion("ControllerConstant", "m_HumanLayerArray", "m_LayerArray");
    // The message system reaches animators through these handlers. Avatar and controller changes
    // share one handler, because either of them makes the bindings stale.
    GameObject::RegisterMessageHandler(ClassID::Animator, kOnDidModifyAvatar, &OnAssetModified, kOnDidModifyAvatar.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Animator, kOnDidAddComponent, &OnComponentAdded, kOnDidAddComponent.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Animator, kOnDidModifyAnimatorController, &OnAssetModified,
        kOnDidModifyAnimatorController.parameterClassID);
}

void Animator::CleanupClass()
{
    // Undoes InitializeClass; a later InitializeClass creates the manager and the interface again.
    HumanTrait::CleanupNames();
    RemoveKinovarAnimation();
    AnimatorManager::Cleanup();
}

void Animator::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Binding is put off to the first use, PrepareStateMachines or BindBonesToAvatarSkeleton,
    // since the avatar and controller fields may just have been loaded with new values.
    m_NeedsBinding = true;
}

void Animator::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    // Drops the renderer events, so an inactive animator is not woken by visibility changes. The
    // evaluation set is not touched here.
    ClearRenderers();
}

void Animator::Reset()
{
    Super::Reset();
    m_CullingMode = kAlwaysAnimate;
    m_UpdateMode = kNormal;
    m_ApplyRootMotion = true;
    m_HasTransformHierarchy = true;
}

void Animator::SetCullingMode(int mode)
{
    if (mode == m_CullingMode)
        return;
    // Assigned before the call below, which reads the mode to decide whether renderers are to be
    // watched.
    m_CullingMode = mode;
    InitializeVisibilityCulling();
}

// Must run before the animator goes away and before renderers are collected again. A registration
// left behind would call into a dead animator, and a second one would deliver each event twice.
void Animator::ClearRenderers()
{
    for (Renderer* renderer : m_Renderers)
        renderer->RemoveEvent(&OnAnimatorRendererEvent, this);
    m_Renderers.clear();
}

// Walks the whole hierarchy below the given Transform and registers for the events of the renderer
// found on each GameObject. It appends to m_Renderers, so the caller clears the list first.
void Animator::CollectRenderers(Transform& transform)
{
    std::vector<Transform*> pending { &transform };
    while (!pending.empty())
    {
        Transform* next = pending.back();
        pending.pop_back();
        if (Renderer* renderer = next->GetGameObject().QueryComponent<Renderer>())
        {
            m_Renderers.push_back(renderer);
            renderer->AddEvent(&OnAnimatorRendererEvent, this);
        }
        for (int i = next->GetChildrenCount() - 1; i >= 0; --i)
            if (Transform* child = next->GetChild(i))
                pending.push_back(child);
    }
}

// Rebuilds the watched renderers for the current culling mode. In the other modes nothing is
// watched and the animator counts as visible, so PrepareEvaluation does not cull it.
void Animator::InitializeVisibilityCulling()
{
    ClearRenderers();
    if (m_CullingMode != kCullBasedOnRenderers)
    {
        m_Visible = true;
        return;
    }
    if (IsAttached())
        CollectRenderers(*GetGameObject().GetTransformComponent());
    // With nothing to be seen the animator is culled. When there are renderers, m_Visible keeps
    // its value until one of their events changes it.
    if (m_Renderers.empty())
        m_Visible = false;
}

void Animator::SetVisible(bool visible)
{
    // Read before m_Visible changes; only the step from hidden to visible needs the catch-up
    // below.
    const bool appeared = visible && !m_Visible;
    m_Visible = visible;
    // An animator that becomes visible is brought up to date in that frame:
    // evaluated (and advanced first if it never was) and written at once.
    // Inside an animator pass the pass itself does it.
    if (!appeared || !IsInManagerList() || !IsInitialized() || m_NeedsBinding || g_AnimatorManager == nullptr || g_AnimatorManager->InPass())
        return;
    const float dt = GetTimeManager().GetDeltaTime();
    // With no time passing there is nothing to catch up on; the animator waits for the next
    // ordinary pass.
    if (dt == 0)
        return;
    // Its feet start afresh and its skeleton pose is not ready until this
    // evaluation writes it.
    kinovar::AvatarMemory& memory = *m_Set.avatarMemory;
    // The old value is kept, since the flag is set to true just below and the choice after it
    // needs to know how things stood.
    const bool firstEval = memory.m_FirstEval;
    memory.m_FirstEval = true;
    memory.m_SkeletonPoseOutputReady = false;
    // A culled animator goes on advancing its state machines in the manager's pass. One evaluated
    // before therefore needs just the flag that PrepareEvaluation tests; stepping it again would
    // count dt twice.
    if (firstEval || !m_EverEvaluated)
        StateMachinePhase(dt);
    else
        m_StateMachinesAdvanced = true;
    EvaluationPhase();
}

void Animator::OnRendererEvent(Renderer* renderer, int kind)
{
    // One visible renderer is enough, so the others need not be asked.
    if (kind == kRendererBecameVisibleEvent)
    {
        SetVisible(true);
        return;
    }
    // The dying renderer leaves the list before the scan below. It is swapped with the last entry,
    // as order does not matter here, and its own event list needs no removal call.
    if (kind == kWillDestroyObjectEvent)
    {
        for (size_t i = 0; i < m_Renderers.size(); ++i)
            if (m_Renderers[i] == renderer)
            {
                m_Renderers[i] = m_Renderers.back();
                m_Renderers.pop_back();
                break;
            }
    }
    // Seen by a camera's culling, not the renderer's own visible setting,
    // which is on for every renderer that draws at all.
    bool any = false;
    for (Renderer* watched : m_Renderers)
        any = any || watched->IsVisibleInScene();
    SetVisible(any);
}

void Animator::AddToManager()
{
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Add(*this);
}

void Animator::RemoveFromManager()
{
    if (g_AnimatorManager != nullptr)
        g_AnimatorManager->Remove(*this);
}

// An animator in no list just stores the mode, and Add reads it later. One already listed is added
// again; Add chooses the list from the mode, so the assignment has to come first.
void Animator::SetUpdateMode(int mode)
{
    if (mode == m_UpdateMode)
        return;
    m_UpdateMode = mode;
    if (m_UpdateListIndex >= 0 || m_FixedUpdateListIndex >= 0)
        AddToManager();
}

void Animator::SetAvatar(PPtr<Avatar> avatar)
{
    // Setting the same avatar again does nothing. A rebind would throw away the current states,
    // parameter values and recorded frames.
    if (avatar == m_Avatar)
        return;
    m_Avatar = avatar;
    RequestRebind();
}

void Animator::SetRuntimeAnimatorController(PPtr<RuntimeAnimatorController> controller)
{
    // As with the avatar, an equal controller must not cost the running state.
    if (controller == m_Controller)
        return;
    m_Controller = controller;
    RequestRebind();
}

void Animator::InvalidateBindings()
{
    // Outside a pass the flag is enough, because the next PrepareStateMachines binds. Inside one
    // the rebind is queued as well, and the flag stops further evaluation on the stale set.
    m_NeedsBinding = true;
    if (g_AnimatorManager != nullptr && g_AnimatorManager->InPass())
        g_AnimatorManager->DeferRebind(*this);
}

// Binds at once outside a pass, so that a caller who has just set a controller can use its
// parameters right away. Inside a pass the set may be in use further up the call stack, so the
// rebind waits for the pass to end.
void Animator::RequestRebind()
{
    if (g_AnimatorManager != nullptr && g_AnimatorManager->InPass())
    {
        m_NeedsBinding = true;
        g_AnimatorManager->DeferRebind(*this);
        return;
    }
    Bind();
}

// ---------------------------------------------------------------------------
// Binding.

void Animator::Unbind()
{
    // Skinned renderers drop the node indices they took from this set.
    if (m_Set.memory != nullptr)
        InvokeEvent(kAnimatorReleasedBindingsEvent);
    // Leaves the user lists of both assets, so their change messages no longer reach this animator
    // for the old binding.
    m_AvatarUser.Unlink();
    m_ControllerUser.Unlink();
    // The set is emptied before the arena behind it is reset below, so it holds no pointer into
    // released memory. Nothing is freed one by one.
    m_Set = EvaluationSet();
    m_StateMachinesAdvanced = false;
    m_EverEvaluated = false;
    // Frames of the old layout are never restored into a new one.
    m_Playback.Clear();
    m_Allocator.Reset();
}

// Builds m_Set from the controller and avatar, and is true when the animator can run. It returns
// false without a message when the controller or its data is missing or the animator is not
// attached. When memory runs out it logs an error and unbinds again, so a half-built set does not
// stay behind.
bool Animator::Bind()
{
    Unbind();
    // Cleared even if the steps below fail, so a missing controller is not tried again each frame.
    // A setter or an asset message asks for the next attempt.
    m_NeedsBinding = false;
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    if (controller == nullptr || !IsAttached())
        return false;
    // Linked before the data is checked, so an early return still leaves the animator on the
    // controller's user list.
    m_ControllerUser.LinkTo(controller->GetUserList());
    Avatar* avatar = m_Avatar.Dereference();
    if (avatar != nullptr)
        m_AvatarUser.LinkTo(avatar->GetUserList());
    kinovar::ControllerConstant* constant = controller->GetControllerConstant();
    ControllerBindings* bindings = controller->GetControllerBindings();
    if (constant == nullptr || bindings == nullptr || bindings->animationSet == nullptr)
        return false;
    const kinovar::AnimationSet& set = *bindings->animationSet;
    m_Set.controller = constant;
    m_Set.bindings = bindings;
    m_Set.avatar = avatar != nullptr ? avatar->GetAvatarConstant() : nullptr;
    // Constant Transform values the scene already holds are neither written
    // nor, when every one of them is trimmed, sampled.
    Transform& root = GetAvatarRoot();
    std::vector<WalkEntry> walk;
    CollectTransformPathHashes(root, walk);
    // With the optimisation off the count covers the entire list, so no constant is trimmed.
    // BindTransforms reads it to decide which entries keep their Transform.
    m_WrittenTransformCount = m_AllowConstantClipSamplingOptimization ? CountWrittenTransformBindings(*bindings, walk)
                                                                      : static_cast<int>(bindings->transformBindings.size());
    // A humanoid's muscle curves bind to no Transform: its clips are sampled
    // whole.
    const bool human = m_Set.avatar != nullptr && m_Set.avatar->IsHuman();
    // True when no constant binding needs writing: with 12 animated bindings it takes a written
    // count of 12. One differing constant makes it false, and the clips are then sampled whole.
    m_OnlyBoundCurves = !human && m_AllowConstantClipSamplingOptimization && m_WrittenTransformCount == bindings->animatedTransformCount;
    // From here a failed allocation is carried along as null instead of being handled on the spot.
    // Without avatar memory there is no controller memory, so ready is false, no workspace is
    // made, defaults, output and leafMotion stay null, and the single test below catches it.
    m_Set.avatarMemory = kinovar::CreateAvatarMemory(m_Allocator);
    m_Set.input = kinovar::CreateAvatarInput(*constant, m_Allocator);
    m_Set.avatarWorkspace = kinovar::CreateAvatarWorkspace(m_Set.avatar, m_Allocator);
    m_Set.memory = m_Set.avatarMemory != nullptr ? kinovar::CreateControllerMemory(*constant, m_Set.avatar, set, m_Allocator) : nullptr;
    // Hangs the controller's memory under the avatar's, so that copying, recording and restoring
    // the avatar memory takes the state machines and parameters along.
    if (m_Set.memory != nullptr)
        kinovar::SetOffsetPtr(m_Set.avatarMemory->m_ControllerMemory, m_Set.memory);
    m_Set.clips = kinovar::CreateAnimationSetMemory(set, m_OnlyBoundCurves, m_Allocator);
    const bool ready = m_Set.memory != nullptr && m_Set.clips != nullptr && m_Set.input != nullptr && m_Set.avatarWorkspace != nullptr;
    m_Set.workspace = ready ? kinovar::CreateControllerWorkspace(*constant, set, m_Allocator) : nullptr;
    if (m_Set.avatarWorkspace != nullptr)
        m_Set.avatarWorkspace->m_ControllerWorkspace = m_Set.workspace;
    if (m_Set.workspace != nullptr)
    {
        m_Set.defaults = kinovar::CreateValueArray(*set.m_DynamicFullValuesConstant, m_Allocator);
        m_Set.output = kinovar::CreateValueArray(*set.m_DynamicFullValuesConstant, m_Allocator);
        // Room for two full sets of leaves, plus one element at index 2 * m_MaxLeafCount that
        // EvaluateLayers passes on separately.
        m_Set.leafMotion = m_Allocator.ConstructArray<kinovar::MotionOutput>(2 * m_Set.workspace->m_MaxLeafCount + 1);
    }
    if (m_Set.defaults == nullptr || m_Set.output == nullptr || m_Set.leafMotion == nullptr)
    {
        ErrorStringObject("Animator could not allocate its evaluation set", GetInstanceID());
        Unbind();
        return false;
    }
    // Before BindHuman, which reads skeletonTransforms and the optimised flag that are set here.
    BindTransforms(*bindings, root);
    if (human && !BindHuman())
    {
        ErrorStringObject("Animator could not allocate its evaluation set", GetInstanceID());
        Unbind();
        return false;
    }
    InitializeVisibilityCulling();
    return true;
}

// Adds the poses a humanoid needs to a set that BindTransforms has filled. On false the set may be
// partly built; the caller unbinds it.
bool Animator::BindHuman()
{
    const kinovar::Human& human = *m_Set.avatar->m_Human;
    const kinovar::Skeleton& skeleton = *human.m_Skeleton;
    const std::uint32_t leaves = 2 * m_Set.workspace->m_MaxLeafCount + 1;
    m_Set.evaluatedPose = m_Allocator.Construct<kinovar::HumanPose>();
    m_Set.ikPose = m_Allocator.Construct<kinovar::HumanPose>();
    // The layer blend's scratch is the avatar workspace's pose.
    m_Set.layerPose = m_Set.avatarWorkspace->m_HumanPose;
    m_Set.basePose = m_Allocator.Construct<kinovar::HumanPose>();
    m_Set.leafPoses = m_Allocator.ConstructArray<kinovar::HumanPose>(leaves);
    m_Set.humanLocal = m_Set.avatarWorkspace->m_BodySkeletonPoseLocal;
    m_Set.humanGlobal = m_Set.avatarWorkspace->m_BodySkeletonPoseGlobal;
    m_Set.humanWork = m_Set.avatarWorkspace->m_BodySkeletonPoseWs;
    if (m_Set.evaluatedPose == nullptr || m_Set.ikPose == nullptr || m_Set.layerPose == nullptr || m_Set.basePose == nullptr || m_Set.leafPoses == nullptr
        || m_Set.humanLocal == nullptr || m_Set.humanGlobal == nullptr || m_Set.humanWork == nullptr)
        return false;
    // Setters and getters can reach these poses early, so they start neutral rather than with
    // leftover values.
    kinovar::ResetHumanPose(*m_Set.evaluatedPose);
    kinovar::ResetHumanPose(*m_Set.ikPose);
    // Human node i stands for avatar node map[i]: it writes the Transform
    // bound to that node.
    m_Set.humanTransforms.assign(skeleton.m_Count, nullptr);
    const std::int32_t* map = m_Set.avatar->m_HumanSkeletonIndexArray.Get();
    // Without a hierarchy the list stays null throughout, since WriteHumanTransforms then poses
    // the avatar skeleton instead. Human nodes mapped to -1 or past the skeleton have no Transform
    // either.
    for (std::uint32_t i = 0; map != nullptr && !m_Set.optimised && i < skeleton.m_Count && i < m_Set.avatar->m_HumanSkeletonIndexCount; ++i)
        if (map[i] >= 0 && static_cast<std::size_t>(map[i]) < m_Set.skeletonTransforms.size())
            m_Set.humanTransforms[i] = m_Set.skeletonTransforms[size_t(map[i])];
    // Set last: a non-null human is what the other methods take as the sign of a complete humanoid
    // set.
    m_Set.human = &human;
    return true;
}

// Finds the Transform that the avatar's paths count from. It reads the avatar asset and not m_Set,
// so it also works before binding, and it falls back to the animator's own Transform. The animator
// must be attached.
Transform& Animator::GetAvatarRoot() const
{
    Transform& own = *GetGameObject().GetTransformComponent();
    const Avatar* avatar = m_Avatar.Dereference();
    const kinovar::AvatarConstant* constant = avatar != nullptr ? avatar->GetAvatarConstant() : nullptr;
    if (constant == nullptr || constant->m_AvatarSkeleton.IsNull())
        return own;
    Transform* found = FindAvatarRoot(*constant->m_AvatarSkeleton, constant->m_SkeletonNameIDArray.Get(), own, m_HasTransformHierarchy);
    return found != nullptr ? *found : own;
}

// Resolves each binding's path hash to a Transform, a skeleton node or a property, and collects
// the starting values in m_Set.defaults. The controller, the avatar, defaults and output must
// already be in the set.
void Animator::BindTransforms(const ControllerBindings& bindings, Transform& root)
{
    std::vector<WalkEntry> walk;
    CollectTransformPathHashes(root, walk);
    std::uint32_t rootMotionPath = 0;
    const bool rootMotion = m_Set.avatar != nullptr && m_Set.avatar->m_RootMotionBoneIndex >= 0;
    if (rootMotion)
        rootMotionPath = m_Set.avatar->m_AvatarSkeleton->m_ID[m_Set.avatar->m_RootMotionBoneIndex];
    // One flag per layer: 1 if the layer's mask holds the root motion bone. EvaluateLayers hands
    // the array on for generic motion.
    m_Set.layerMoves.assign(m_Set.controller->m_LayerCount, 0);
    for (std::uint32_t l = 0; rootMotion && l < m_Set.controller->m_LayerCount; ++l)
        m_Set.layerMoves[l] = kinovar::LayerMaskHolds(*m_Set.controller->m_LayerArray[l], rootMotionPath) ? 1 : 0;
    // Without a hierarchy the values go to the avatar skeleton's pose,
    // which starts as the avatar's default pose.
    const kinovar::Skeleton* avatarSkeleton = m_Set.avatar != nullptr ? m_Set.avatar->m_AvatarSkeleton.Get() : nullptr;
    const kinovar::SkeletonPose* defaultPose = m_Set.avatar != nullptr ? m_Set.avatar->m_DefaultPose.Get() : nullptr;
    // Needs both the setting and an avatar with nodes. Without a usable skeleton the animator
    // writes Transforms as usual, even when the setting says there is no hierarchy.
    m_Set.optimised = !m_HasTransformHierarchy && avatarSkeleton != nullptr && avatarSkeleton->m_Count > 0;
    m_Set.skeletonPose.clear();
    m_Set.exposed.clear();
    if (m_Set.optimised)
    {
        m_Set.skeletonPose.resize(avatarSkeleton->m_Count);
        // Nodes that the default pose does not cover keep the values of a new NodePose.
        for (std::uint32_t i = 0; defaultPose != nullptr && i < avatarSkeleton->m_Count && i < defaultPose->m_Count; ++i)
        {
            const kinovar::xform& x = defaultPose->m_X[i];
            m_Set.skeletonPose[i] = NodePose { Vector3f(x.t.x, x.t.y, x.t.z), Quaternionf(x.q.x, x.q.y, x.q.z, x.q.w), Vector3f(x.s.x, x.s.y, x.s.z) };
        }
        // The exposed Transforms, directly under the root, follow the node
        // of their name.
        const std::uint32_t* names = m_Set.avatar->m_SkeletonNameIDArray.Get();
        for (int c = 0; names != nullptr && c < root.GetChildrenCount(); ++c)
        {
            Transform* child = root.GetChild(c);
            if (child == nullptr)
                continue;
            const std::uint32_t hash = kinovar::CRC32(child->GetGameObject().GetName());
            // Starts at 1 because node 0 is the root itself. The first node of that name wins.
            for (std::uint32_t i = 1; i < m_Set.avatar->m_SkeletonNameIDCount && i < avatarSkeleton->m_Count; ++i)
                if (names[i] == hash)
                {
                    m_Set.exposed.push_back(ExposedTransform { child, static_cast<std::int32_t>(i) });
                    break;
                }
        }
    }
    // Running slot numbers for positions, rotations and scales, which live in separate arrays.
    // Bindings in the order position, rotation, position get the indices 0, 0 and 1. SampleMotion
    // numbers them the same way.
    std::int32_t next[3] = {};
    kinovar::ValueArray& defaults = *m_Set.defaults;
    std::size_t constantOffset = 0;
    for (std::size_t i = 0; i < bindings.transformBindings.size(); ++i)
    {
        const TransformBinding& binding = bindings.transformBindings[i];
        AnimatorTransformEntry entry;
        entry.attribute = binding.attribute;
        entry.index = next[binding.attribute - 1]++;
        for (const WalkEntry& w : walk)
            if (w.pathHash == binding.path)
            {
                entry.transform = w.transform;
                break;
            }
        entry.isRoot = entry.transform == &root;
        // Without a hierarchy everything but the root is sent to a skeleton node, even if a
        // Transform of that path exists. The root keeps its Transform.
        if (m_Set.optimised && !entry.isRoot)
        {
            entry.transform = nullptr;
            entry.node = kinovar::SkeletonFindNode(*avatarSkeleton, binding.path);
        }
        // Remembers the slots that carry the root motion bone. WriteTransforms skips them, and
        // EvaluateLayers takes a slot of 0 or more as the sign that there is motion to extract.
        if (rootMotion && binding.path == rootMotionPath)
        {
            if (binding.attribute == 1)
                m_Set.rootMotionPosition = entry.index;
            if (binding.attribute == 2)
                m_Set.rootMotionRotation = entry.index;
        }
        // Defaults: the scene's values for bound Transforms; the clips'
        // shared constants for the unbound constant ones.
        const bool constant = static_cast<int>(i) >= bindings.animatedTransformCount;
        const std::uint32_t width = binding.attribute == 2 ? 4 : 3;
        // The neutral value for a binding that finds nothing: no turn, scale 1, or the origin.
        kinovar::float4 value = binding.attribute == 2 ? kinovar::float4(0, 0, 0, 1)
                                : binding.attribute == 3 ? kinovar::float4(1, 1, 1, 0) : kinovar::float4(0, 0, 0, 0);
        if (entry.transform != nullptr)
            value = binding.attribute == 1 ? ToFloat4(entry.transform->GetLocalPosition())
                    : binding.attribute == 2 ? ToFloat4(entry.transform->GetLocalRotation()) : ToFloat4(entry.transform->GetLocalScale());
        else if (entry.node >= 0)
        {
            const NodePose& pose = m_Set.skeletonPose[size_t(entry.node)];
            value = binding.attribute == 1 ? ToFloat4(pose.t) : binding.attribute == 2 ? ToFloat4(pose.q) : ToFloat4(pose.s);
        }
        else if (constant && constantOffset + width <= bindings.defaultValues.size())
        {
            const float* c = &bindings.defaultValues[constantOffset];
            value = kinovar::float4(c[0], c[1], c[2], width == 4 ? c[3] : 0);
        }
        // Advances for bound constants too, because the packed values hold all constants in
        // binding order.
        if (constant)
            constantOffset += width;
        // Trimmed constants keep their value slot but are never written.
        if (static_cast<int>(i) >= m_WrittenTransformCount && !m_Set.optimised)
            entry.transform = nullptr;
        if (binding.attribute == 1)
            defaults.m_PositionValues[entry.index] = value;
        else if (binding.attribute == 2)
            defaults.m_QuaternionValues[entry.index] = value;
        else
            defaults.m_ScaleValues[entry.index] = value;
        m_Set.transforms.push_back(entry);
    }
    // Float and bool properties of the hierarchy's objects; their defaults
    // are the values the scene holds.
    m_Set.properties.clear();
    AnimationBindingCache& cache = GetAnimationBindingCache();
    // Slot j of the float values belongs to binding j. Bindings that are skipped or not found
    // leave their slot in place, so the numbers still match those the clips use.
    for (std::size_t j = 0; j < bindings.floatBindings.size() && j < defaults.m_FloatCount; ++j)
    {
        const StoredGenericBinding& binding = bindings.floatBindings[j];
        // Curves aimed at the Animator class are not properties of an object in the scene, so
        // nothing is bound for them.
        if (binding.classID == ClassID::Animator)
            continue;
        Transform* target = nullptr;
        for (const WalkEntry& w : walk)
            if (w.pathHash == binding.path)
            {
                target = w.transform;
                break;
            }
        GenericBoundCurve bound;
        if (target == nullptr || cache.BindGeneric(binding, *target, bound) == kBoundTypeNone || bound.kind == GenericBoundCurve::kNotBound)
            continue;
        // A GameObject's active state is no float field; it is read as 1 or 0.
        if (bound.kind != GenericBoundCurve::kGameObjectActive)
            defaults.m_FloatValues[j] = bound.GetFloat();
        else
            defaults.m_FloatValues[j] = static_cast<GameObject*>(bound.targetObject)->IsSelfActive() ? 1.0f : 0.0f;
        m_Set.properties.emplace_back(static_cast<std::int32_t>(j), bound);
    }
    // Object-reference fields; their defaults are the objects the scene
    // holds.
    m_Set.references.clear();
    // References travel in the integer values, one slot per binding. BindGeneric must report an
    // object reference, otherwise the slot keeps its default and is not written.
    for (std::size_t j = 0; j < bindings.referenceBindings.size() && j < defaults.m_IntCount; ++j)
    {
        const StoredGenericBinding& binding = bindings.referenceBindings[j];
        Transform* target = nullptr;
        for (const WalkEntry& w : walk)
            if (w.pathHash == binding.path)
            {
                target = w.transform;
                break;
            }
        GenericBoundCurve bound;
        if (target == nullptr || cache.BindGeneric(binding, *target, bound) != kBoundTypeObjectReference)
            continue;
        defaults.m_IntValues[j] = bound.GetObjectReference();
        m_Set.references.emplace_back(static_cast<std::int32_t>(j), bound);
    }
    // A parameter a curve drives starts from the controller's own default.
    const kinovar::AnimationSet& set = *bindings.animationSet;
    const kinovar::ValueArrayConstant* parameters = m_Set.controller->m_Values.Get();
    const kinovar::ValueArray* initial = m_Set.controller->m_DefaultValues.Get();
    // A slot of -1 means that no curve drives the parameter. Only float parameters are taken over,
    // since curve values are floats.
    for (std::uint32_t v = 0; parameters != nullptr && initial != nullptr && set.m_ValueToCurve != nullptr && v < parameters->m_Count; ++v)
    {
        const std::int32_t slot = set.m_ValueToCurve[v];
        const kinovar::ValueConstant& parameter = parameters->m_ValueArray[v];
        if (slot >= 0 && static_cast<std::uint32_t>(slot) < defaults.m_FloatCount && parameter.m_Type == kinovar::kFloatType)
            defaults.m_FloatValues[slot] = initial->m_FloatValues[parameter.m_Index];
    }
    // The output starts as a copy of the defaults, so a slot that nothing has evaluated yet holds
    // the scene's value and not zero.
    kinovar::ValueArrayCopy(defaults, *m_Set.output);
    // The avatar skeleton's nodes at their Transforms, for skinning.
    const kinovar::Skeleton* skeleton = m_Set.avatar != nullptr ? m_Set.avatar->m_AvatarSkeleton.Get() : nullptr;
    // Nodes without a Transform stay null, and ComputeSkinMatrices reports failure when a skin
    // asks for one of them.
    m_Set.skeletonTransforms.assign(skeleton != nullptr ? skeleton->m_Count : 0, nullptr);
    for (std::uint32_t i = 0; skeleton != nullptr && i < skeleton->m_Count; ++i)
        for (const WalkEntry& w : walk)
            if (w.pathHash == skeleton->m_ID[i])
            {
                m_Set.skeletonTransforms[i] = w.transform;
                break;
            }
}

// Translates bone path hashes into node indices, which stay meaningful until the next Unbind; the
// release event tells skinned renderers to drop them. On failure the indices before the bad bone
// have already been written.
bool Animator::BindBonesToAvatarSkeleton(const std::uint32_t* boneNameHashes, int count, std::uint16_t* outIndices)
{
    // A renderer may ask before the animator's first update, so binding is done here if it is due,
    // but not inside a pass.
    if (m_NeedsBinding && (g_AnimatorManager == nullptr || !g_AnimatorManager->InPass()))
        Bind();
    const kinovar::Skeleton* skeleton = IsInitialized() && m_Set.avatar != nullptr ? m_Set.avatar->m_AvatarSkeleton.Get() : nullptr;
    if (skeleton == nullptr || count < 0)
        return false;
    for (int b = 0; b < count; ++b)
    {
        const std::int32_t node = kinovar::SkeletonFindNode(*skeleton, boneNameHashes[b]);
        // The index must fit the 16-bit output. One missing bone fails the whole skin, with a
        // message that names the avatar.
        if (node < 0 || node > 0xffff)
        {
            const Avatar* avatar = m_Avatar.Dereference();
            char message[512];
            std::snprintf(message, sizeof(message),
                "The input bones do not match the skeleton of the Avatar(%s).\nPlease check if the Avatar is generated in optimized mode, "
                "or if the Avatar is valid for the attached SkinnedMeshRenderer.",
                avatar != nullptr ? avatar->GetName() : "");
            ErrorStringObject(message, avatar != nullptr ? avatar->GetInstanceID() : GetInstanceID());
            return false;
        }
        outIndices[b] = static_cast<std::uint16_t>(node);
    }
    return true;
}

// Gives the world matrix of each requested node, without bind poses. A false result means out must
// not be used: entries before the failing one may have been filled.
bool Animator::ComputeSkinMatrices(const std::uint16_t* skeletonIndices, int count, Matrix4x4f* out)
{
    if (!IsInitialized() || count < 0)
        return false;
    if (m_Set.optimised)
    {
        // From the evaluated skeleton pose below the avatar root.
        if (m_Set.skeletonGlobal.size() != m_Set.skeletonPose.size())
            PoseSkeleton();
        const Matrix4x4f root = GetAvatarRoot().GetLocalToWorldMatrix();
        for (int b = 0; b < count; ++b)
        {
            const std::uint16_t node = skeletonIndices[b];
            if (node >= m_Set.skeletonGlobal.size())
                return false;
            const Matrix4x4f local = SkeletonBoneMatrix(m_Set.skeletonGlobal[node]);
            MultiplyMatrices4x4(&root, &local, &out[b]);
        }
        return true;
    }
    for (int b = 0; b < count; ++b)
    {
        const std::uint16_t node = skeletonIndices[b];
        Transform* transform = node < m_Set.skeletonTransforms.size() ? m_Set.skeletonTransforms[node] : nullptr;
        // The Transform path has nothing to stand in for a bone that is missing from the
        // hierarchy, so the caller learns that the skin cannot be computed.
        if (transform == nullptr)
            return false;
        out[b] = transform->GetLocalToWorldMatrix();
    }
    return true;
}

// Hands out a view into m_Set.skeletonGlobal, not a copy. It is overwritten by the next call and
// ends with the binding. Null means there is no evaluated pose to skin from yet, or that the
// animator writes Transforms instead.
const AnimatorSkeletonPose* Animator::GetSkeletonPoseOutput()
{
    if (!IsInitialized() || !m_Set.optimised || !m_Set.avatarMemory->m_SkeletonPoseOutputReady || m_Set.skeletonGlobal.empty()
        || m_Set.skeletonGlobal.size() != m_Set.skeletonPose.size())
        return nullptr;
    m_SkeletonPoseOutput.avatarRoot = GetAvatarRoot().GetLocalToWorldMatrix();
    m_SkeletonPoseOutput.nodes = m_Set.skeletonGlobal.data();
    m_SkeletonPoseOutput.count = static_cast<std::uint32_t>(m_Set.skeletonGlobal.size());
    return &m_SkeletonPoseOutput;
}

// ---------------------------------------------------------------------------
// The update.

void Animator::UpdateWithDelta(float deltaTime)
{
    // Runs both phases for this animator alone on the calling thread, without the manager's jobs.
    StateMachinePhase(deltaTime);
    EvaluationPhase();
}

void Animator::StateMachinePhase(float deltaTime)
{
    if (PrepareStateMachines(deltaTime))
        AdvanceStateMachines();
}

// The main thread's part of the state machine phase: binds if due, works out the time step and
// fills the input for the job. False means there is nothing to advance.
bool Animator::PrepareStateMachines(float deltaTime)
{
    // Cleared first, so that an early return below also keeps PrepareEvaluation from running on an
    // older step.
    m_StateMachinesAdvanced = false;
    m_PreparedDelta = 0;
    if (m_NeedsBinding)
        Bind();
    if (!IsInitialized())
        return false;
    // Speed scales the step here, once. A negative speed gives a negative dt.
    float dt = deltaTime * m_Speed;
    m_RecordDelta = 0;
    // While recording forwards, the step is kept to be stored with the frame that
    // ApplyEvaluationEnd takes after the evaluation.
    if (m_RecorderMode == kRecorderRecording && m_Speed >= 0)
        m_RecordDelta = dt;
    else if (IsPlayingBack())
    {
        // Reverse recording scrubs back along the frames; playback moves
        // only by seeking. Either way the step is what the seek left over.
        if (m_RecorderMode == kRecorderRecording)
            SeekPlayback(m_Playback.CursorTime() + dt);
        // The seek has restored a frame at or near the wanted time, and what is left is stepped
        // normally. With a cursor at 1.00 and dt = -0.02 the seek aims at 0.98; if the frame found
        // lies at 0.97, the step is 0.01. It is used once and then cleared.
        dt = m_PendingPlaybackDelta;
        m_PendingPlaybackDelta = 0;
        if (!IsInitialized())
            return false;
    }
    // Kept for the second phase: target matching and foot stabilising divide by it or scale with
    // it, and a zero step leaves m_FirstEval set.
    m_PreparedDelta = dt;
    kinovar::AvatarInput& input = *m_Set.input;
    input.m_DeltaTime = dt;
    input.m_TargetIndex = m_TargetIndex;
    input.m_TargetNormalizedTime = m_TargetNormalizedTime;
    input.m_StabilizeFeet = m_StabilizeFeet;
    input.m_LayersAffectMassCenter = m_LayersAffectMassCenter;
    return true;
}

// May run on a worker thread, so it touches nothing but this animator's set. PrepareStateMachines
// must have returned true just before.
void Animator::AdvanceStateMachines()
{
    kinovar::EvaluateStateMachines(*m_Set.controller, *m_Set.bindings->animationSet, *m_Set.input, *m_Set.memory, *m_Set.workspace);
    m_StateMachinesAdvanced = true;
}

void Animator::EvaluationPhase()
{
    if (PrepareEvaluation())
    {
        EvaluateLayers();
        ApplyEvaluation();
    }
}

bool Animator::PrepareEvaluation()
{
    // Only after this frame's state machine phase, on the same bindings;
    // a culled animator advances its state machines but writes nothing.
    if (!m_StateMachinesAdvanced || !IsInitialized() || m_NeedsBinding)
        return false;
    // Used up here: one state machine step allows one evaluation. A culled animator loses its flag
    // too and is evaluated when its next step comes, or by SetVisible.
    m_StateMachinesAdvanced = false;
    return !(m_CullingMode == kCullBasedOnRenderers && !m_Visible);
}

// May run on a worker thread. It blends the clips' values into m_Set.output and the root motion
// into m_Set.motion; nothing in the scene changes until the apply steps.
void Animator::EvaluateLayers()
{
    const kinovar::AnimationSet& set = *m_Set.bindings->animationSet;
    kinovar::EvaluateLayers(*m_Set.controller, set, *m_Set.memory, *m_Set.clips, *m_Set.workspace, *m_Set.defaults, *m_Set.output);
    if (m_Set.human != nullptr)
    {
        // Index of the spare element that Bind allocated behind the two sets of leaves.
        const std::uint32_t slots = 2 * m_Set.workspace->m_MaxLeafCount;
        kinovar::EvaluateHumanLayers(*m_Set.controller, set, *m_Set.memory, *m_Set.clips, *m_Set.workspace, m_Set.leafPoses, m_Set.leafMotion, *m_Set.layerPose,
                                     m_Set.leafMotion[slots], *m_Set.evaluatedPose, m_Set.motion, m_Set.input->m_TargetIndex, m_Set.input->m_TargetNormalizedTime,
                                     m_Set.basePose, &m_Set.avatarWorkspace->m_FeetSpeeds, m_Set.input->m_DeltaTime);
    }
    else if (m_Set.rootMotionPosition >= 0 || m_Set.rootMotionRotation >= 0)
    {
        const std::uint32_t slots = 2 * m_Set.workspace->m_MaxLeafCount;
        kinovar::EvaluateGenericMotion(*m_Set.controller, set, *m_Set.memory, *m_Set.clips, *m_Set.workspace, m_Set.layerMoves.data(), m_Set.leafMotion, m_Set.leafMotion[slots], m_Set.motion);
    }
    else
        kinovar::ResetMotionOutput(m_Set.motion);
}

// The single-animator form of what AnimatorManager::Update does in rounds, with the IK solved on
// this thread.
void Animator::ApplyEvaluation()
{
    if (!ApplyEvaluationBegin())
        return;
    // Read before scripts run; afterwards the object may be gone and even its ID could not be
    // asked for.
    const int id = GetInstanceID();
    for (std::uint32_t layer = 0; layer < GetIKPassCount(); ++layer)
    {
        const bool solve = SendIKPass(layer);
        // "OnAnimatorIK" may have destroyed or rebound this animator.
        if (InstanceIDToObjectNoLock(id) != this || !CanContinueEvaluation())
            return;
        if (solve)
        {
            SolveIK();
            WriteHumanTransforms();
        }
    }
    ApplyEvaluationEnd();
}

bool Animator::CanContinueEvaluation() const
{
    return IsInitialized() && !m_NeedsBinding && IsAttached();
}

// Order matters here. Events come first, as they may end the evaluation. Root motion comes before
// the human pose, which is placed in the world under the moved root. The human pose comes last, so
// its bones overwrite what the generic bindings wrote. False means the later steps must be
// skipped.
bool Animator::ApplyEvaluationBegin()
{
    m_EverEvaluated = true;
    FireEvents();
    // Events may destroy or rebind this animator's assets.
    if (!IsInitialized() || m_NeedsBinding)
        return false;
    ApplyRootMotion();
    WriteTransforms();
    WriteProperties();
    if (m_Set.human != nullptr)
    {
        // Where the target part will be, under the moved root.
        Transform& moved = *GetGameObject().GetTransformComponent();
        const kinovar::xform& target = m_Set.motion.m_TargetX;
        const Quaternionf rootRotation = moved.GetRotation();
        // m_TargetX is relative to the root and has been multiplied by the human's scale in
        // ApplyRootMotion, so just the Transform's own scale, rotation and position remain to be
        // applied.
        m_TargetPosition = moved.GetPosition() + RotateVectorByQuat(rootRotation, Scale(moved.GetWorldScaleLossy(), Vector3f(target.t.x, target.t.y, target.t.z)));
        m_TargetRotation = NormalizeSafe(rootRotation * Quaternionf(target.q.x, target.q.y, target.q.z, target.q.w));
        PoseHuman();
    }
    return true;
}

// Zero for anything but a bound humanoid, which makes the callers' layer loops empty.
std::uint32_t Animator::GetIKPassCount() const
{
    return IsInitialized() && m_Set.human != nullptr ? m_Set.controller->m_LayerCount : 0;
}

// True means that a solve and a write should follow for this layer.
bool Animator::SendIKPass(std::uint32_t layer)
{
    if (layer >= GetIKPassCount() || !m_Set.controller->m_LayerArray[layer]->m_IKPass)
        return false;
    GameObject& gameObject = GetGameObject();
    // Without a receiver no script could give a goal weight in this pass, so the message and the
    // solve are saved.
    if ((gameObject.GetSupportedMessages() & kHasOnAnimatorIK) == 0)
        return false;
    const int id = GetInstanceID();
    MessageData data;
    data.SetInt(static_cast<int>(layer));
    gameObject.SendMessageAny(kOnAnimatorIK, data);
    // The script may have destroyed or rebound this animator.
    return InstanceIDToObjectNoLock(id) == this && CanContinueEvaluation() && m_Set.human != nullptr;
}

// Runs once after the last IK pass, since without a hierarchy the solves still change the skeleton
// pose that is composed here.
void Animator::ApplyEvaluationEnd()
{
    if (m_Set.optimised)
        PoseSkeleton();
    // A humanoid's pass above has cleared it already, after the feet used it.
    if (m_PreparedDelta != 0)
        m_Set.avatarMemory->m_FirstEval = false;
    // Takes the frame after the evaluation, so it holds the state of the pose on screen.
    // Controller and avatar are stored with it, because the bytes fit just the memory layout those
    // two lead to.
    if (m_RecorderMode == kRecorderRecording && m_Speed >= 0)
    {
        RecordedState state;
        state.controller = m_Set.controller;
        state.avatar = m_Set.avatar;
        ByteBuffer blob(kMemAnimation);
        kinovar::WriteAvatarMemoryBlob(*m_Set.avatarMemory, blob);
        state.bytes.assign(blob.Data(), blob.Data() + blob.Size());
        m_Playback.RecordFrame(m_RecordDelta, std::move(state));
    }
}

// ---------------------------------------------------------------------------
// The recorder.

void Animator::MakeMemoryContiguous()
{
    // Copies the avatar memory with everything below it into one block, which a recorded frame can
    // later overwrite with a single memcpy. A size other than 0 says this has been done. If the
    // copy fails, the scattered memory stays in use and the size stays 0.
    if (m_Set.avatarMemory == nullptr || m_Set.memorySize != 0)
        return;
    std::uint32_t size = 0;
    kinovar::AvatarMemory* block = kinovar::CopyBlob(*m_Set.avatarMemory, m_Allocator, size);
    if (block == nullptr)
        return;
    kinovar::DestroyAvatarMemory(m_Set.avatarMemory, m_Allocator);
    m_Set.avatarMemory = block;
    m_Set.memorySize = size;
    // The controller memory has moved into the new block, so the direct pointer has to follow it.
    m_Set.memory = block->m_ControllerMemory.Get();
}

void Animator::StartRecording(int frameCount)
{
    if (!IsInitialized())
        return;
    MakeMemoryContiguous();
    // Playback keeps its mode and its frames; it has to be stopped before recording can start.
    if (m_RecorderMode == kRecorderPlayback)
        return;
    m_Playback.Init(frameCount);
    m_RecorderMode = kRecorderRecording;
}

void Animator::StopRecording()
{
    m_RecorderMode = kRecorderNone;
}

void Animator::StartPlayback()
{
    // Has no effect while recording. StopRecording comes first, and the recorded frames stay
    // available for it.
    if (m_RecorderMode != kRecorderRecording)
        m_RecorderMode = kRecorderPlayback;
}

void Animator::StopPlayback()
{
    m_RecorderMode = kRecorderNone;
}

void Animator::SetPlaybackTime(float time)
{
    // Outside playback a time is ignored, so a script cannot rewind a running animator by
    // accident.
    if (m_RecorderMode == kRecorderPlayback)
        SeekPlayback(time);
}

// Restores the recorded frame for a time and leaves the rest of the way as m_PendingPlaybackDelta
// for the next PrepareStateMachines. Asked for 2.05 with a frame at 2.00, it copies that frame and
// leaves 0.05 to step.
void Animator::SeekPlayback(float time)
{
    float frameTime = 0;
    const RecordedState* frame = m_Playback.PlayFrame(time, frameTime);
    // The size check below needs the single block, and its size is 0 until the memory has been
    // made contiguous.
    if (frame != nullptr)
        MakeMemoryContiguous();
    // A frame is copied over the live block only when it is of this
    // controller and avatar and of the block's size: the workspace and
    // bindings were sized for this layout.
    if (frame == nullptr || !IsInitialized() || m_Set.memorySize == 0 || frame->controller != m_Set.controller || frame->avatar != m_Set.avatar
        || frame->bytes.size() != m_Set.memorySize)
    {
        // Nothing is restored, and the next step is zero, so the animator holds its present state.
        m_PendingPlaybackDelta = 0;
        m_PlaybackTime = 0;
        return;
    }
    m_PlaybackTime = time;
    // Places the copy at the start of the live block through an allocator bounded by its size, so
    // the target must fit and be aligned to 16 bytes before a byte is written.
    kinovar::memory::InPlaceAllocator inPlace(m_Set.avatarMemory, m_Set.memorySize);
    void* target = inPlace.Allocate(frame->bytes.size(), 16);
    if (target == nullptr)
    {
        m_PendingPlaybackDelta = 0;
        m_PlaybackTime = 0;
        return;
    }
    std::memcpy(target, frame->bytes.data(), frame->bytes.size());
    // Read again from the block, whose contents have just been replaced.
    m_Set.memory = m_Set.avatarMemory->m_ControllerMemory.Get();
    m_PendingPlaybackDelta = time - frameTime;
}

// Moves the GameObject by the root motion of this step. There are three ways: a script with
// OnAnimatorMove takes over, a component answers the built-in message, or the Transform is moved
// here.
void Animator::ApplyRootMotion()
{
    Transform& transform = *GetGameObject().GetTransformComponent();
    const kinovar::xform& dx = m_Set.motion.m_DX;
    // Motion with NaN or infinity is dropped whole, and the root stays where it is.
    if (!Finite(dx.t) || !Finite(dx.q))
        return;
    const Quaternionf rotation = transform.GetRotation();
    // A humanoid's motion is stored for a body of height 1.
    const float scale = m_Set.human != nullptr ? m_Set.human->m_Scale : 1.0f;
    if (m_Set.human != nullptr)
    {
        m_Set.motion.m_TargetX.t = kinovar::math::operator*(m_Set.motion.m_TargetX.t, scale);
        // Matching edits m_Set.motion.m_DX, which dx refers to, so it has to run before the deltas
        // are taken from it. The completion flag is cleared afterwards because it is meant for one
        // evaluation.
        TargetMatch();
        m_MustCompleteMatch = false;
    }
    // From motion units to a world step: times the human scale, times the Transform's scale, then
    // turned with the root. With dx.t = (0, 0, 0.02), a human scale of 0.9, unit scale and the
    // root turned 90 degrees about y, the step is (0.018, 0, 0).
    m_DeltaPosition = RotateVectorByQuat(rotation, Scale(transform.GetWorldScaleLossy(), Vector3f(dx.t.x, dx.t.y, dx.t.z) * scale));
    m_DeltaRotation = NormalizeSafe(Quaternionf(dx.q.x, dx.q.y, dx.q.z, dx.q.w));
    if (m_Set.rootMotionPosition < 0 && m_Set.rootMotionRotation < 0 && m_Set.human == nullptr)
        return;
    GameObject& gameObject = GetGameObject();
    // Asked before m_ApplyRootMotion, so a script that handles the message gets it even when root
    // motion is switched off. The deltas have been stored by then for it to read.
    if ((gameObject.GetSupportedMessages() & kHasOnAnimatorMove) != 0)
    {
        // A script moves the root itself.
        MessageData none;
        gameObject.SendMessageAny(kOnAnimatorMove, none);
        return;
    }
    if (!m_ApplyRootMotion)
        return;
    RootMotionData motion { m_DeltaPosition, NormalizeSafe(rotation * m_DeltaRotation), 0.0f, false };
    MessageData data;
    // The data points at a local, so receivers may use it just while the message is being sent.
    data.SetPointer(&motion, kOnAnimatorMoveBuiltin.parameterClassID);
    gameObject.SendMessageAny(kOnAnimatorMoveBuiltin, data);
    // No receiver has moved the object, so the Transform takes the step itself.
    if (!motion.didApply)
        transform.SetPositionAndRotation(transform.GetPosition() + m_DeltaPosition, motion.targetRotation);
}

// Sends each blended value to its Transform, or to a skeleton pose node when there is no
// hierarchy. Node values become visible later, when PoseSkeleton composes them.
void Animator::WriteTransforms()
{
    const kinovar::ValueArray& output = *m_Set.output;
    for (const AnimatorTransformEntry& entry : m_Set.transforms)
    {
        // The root motion bone's motion went to the root.
        if ((entry.attribute == 1 && entry.index == m_Set.rootMotionPosition) || (entry.attribute == 2 && entry.index == m_Set.rootMotionRotation))
            continue;
        if (entry.node >= 0 && static_cast<size_t>(entry.node) < m_Set.skeletonPose.size())
        {
            NodePose& pose = m_Set.skeletonPose[size_t(entry.node)];
            if (entry.attribute == 1)
            {
                const kinovar::float4& v = output.m_PositionValues[entry.index];
                pose.t = Vector3f(v.x, v.y, v.z);
            }
            else if (entry.attribute == 2)
            {
                const kinovar::float4& v = output.m_QuaternionValues[entry.index];
                // Blending leaves rotations that are not quite of unit length, so they are
                // normalised before use.
                pose.q = NormalizeSafe(Quaternionf(v.x, v.y, v.z, v.w));
            }
            else
            {
                const kinovar::float4& v = output.m_ScaleValues[entry.index];
                pose.s = Vector3f(v.x, v.y, v.z);
            }
            continue;
        }
        if (entry.transform == nullptr)
            continue;
        if (entry.attribute == 1)
        {
            const kinovar::float4& v = output.m_PositionValues[entry.index];
                    entry.transform->SetLocalPosition(Vector3f(v.x, v.y, v.z));
        }
        else if (entry.attribute == 2)
        {
            const kinovar::float4& v = output.m_QuaternionValues[entry.index];
            entry.transform->SetLocalRotation(NormalizeSafe(Quaternionf(v.x, v.y, v.z, v.w)));
        }
        else
        {
            const kinovar::float4& v = output.m_ScaleValues[entry.index];
            entry.transform->SetLocalScale(Vector3f(v.x, v.y, v.z));
        }
    }
}

void Animator::PoseHuman()
{
    const kinovar::Human& human = *m_Set.human;
    Transform& transform = *GetGameObject().GetTransformComponent();
    // The root as the last frame placed it, then as it stands now.
    const kinovar::xform previousRoot = m_Set.avatarMemory->m_AvatarX;
    kinovar::xform& x = m_Set.avatarMemory->m_AvatarX;
    const Vector3f scale = transform.GetWorldScaleLossy();
    x.t = ToFloat4(transform.GetPosition());
    x.q = ToFloat4(transform.GetRotation());
    x.s = kinovar::float4(scale.x, scale.y, scale.z, 1);
    kinovar::HumanPose& pose = *m_Set.ikPose;
    // With more than one layer the body stands where the first layer's
    // mass centre puts it, unless the layers above are to move it too.
    if (!m_Set.input->m_LayersAffectMassCenter && m_Set.controller->m_LayerCount >= 2)
        kinovar::ApplyHumanPose(human, *m_Set.basePose, m_Set.evaluatedPose, x, pose, *m_Set.humanLocal, *m_Set.humanGlobal);
    else
        kinovar::ApplyHumanPose(human, *m_Set.evaluatedPose, nullptr, x, pose, *m_Set.humanLocal, *m_Set.humanGlobal);
    // The goals start where the animation put the hands and feet (their end
    // bones as posed, in the bones' goal frames: a clip made for another rig
    // would otherwise leave them away from this rig's limbs); only scripts
    // give them weight.
    kinovar::LocalToGlobalPose(*human.m_Skeleton, *m_Set.humanLocal, *m_Set.humanGlobal);
    for (std::uint32_t g = 0; g < kinovar::kHumanGoalCount; ++g)
    {
        kinovar::HumanGoal& goal = pose.m_GoalArray[g];
        // Weights from an earlier pass must not pull the limbs; StabilizeFootGoal below or a
        // script sets them again.
        goal.m_WeightT = goal.m_WeightR = 0;
        const std::int32_t end = kinovar::GetGoalBones(g).end;
        // A human without this end bone keeps the goal that ApplyHumanPose gave.
        if (!human.IsMapped(end))
            continue;
        const kinovar::xform& placed = m_Set.humanGlobal->m_X[human.Node(end)];
        goal.m_X.t = placed.t;
        goal.m_X.q = kinovar::GetBoneFrame(human, human.Node(end), placed.q);
    }
    m_Set.ikPoseReady = true;
    // The pivot lies between the feet, towards the slower one.
    const kinovar::float4& left = pose.m_GoalArray[0].m_X.t;
    const kinovar::float4& right = pose.m_GoalArray[1].m_X.t;
    const kinovar::float4& speeds = m_Set.avatarWorkspace->m_FeetSpeeds;
    // Weight 0 puts the pivot at goal 0 and weight 1 at goal 1. Equal speeds give 0.5; with
    // speeds.x = 1 and speeds.z = 0 it is 1.25 / 1.5 = 0.83, nearer to goal 1. The constants keep
    // the division defined when both feet stand still.
    const float weight = std::clamp((speeds.x + 0.25f) / (speeds.x + speeds.z + 0.5f), 0.0f, 1.0f);
    m_Set.avatarMemory->m_PivotWeight = std::isfinite(weight) ? weight : 0.5f;
    const float w = m_Set.avatarMemory->m_PivotWeight;
    m_Set.avatarMemory->m_Pivot = kinovar::float4(left.x + (right.x - left.x) * w, left.y + (right.y - left.y) * w, left.z + (right.z - left.z) * w, 0);
    // States asking for IK on the feet hold them to their goals, stabilised
    // against sliding when asked.
    bool ikOnFeet = false;
    for (std::uint32_t l = 0; l < m_Set.controller->m_LayerCount; ++l)
    {
        const kinovar::LayerConstant& layer = *m_Set.controller->m_LayerArray[l];
        if (layer.m_StateMachineIndex >= m_Set.controller->m_StateMachineCount)
            continue;
        const kinovar::StateMachineOutput& machine = *m_Set.workspace->m_StateMachineOutput[layer.m_StateMachineIndex];
        // The next state counts once it has begun to blend in.
        ikOnFeet = ikOnFeet || machine.m_Current.m_IKOnFeet || (machine.m_BlendFactor > 0 && machine.m_Next.m_IKOnFeet);
    }
    m_Set.avatarWorkspace->m_AvatarX = x;
    m_Set.avatarWorkspace->m_IKOnFeet = ikOnFeet;
    if (m_Set.avatarWorkspace->m_IKOnFeet)
    {
        // Both feet are handled before m_FirstEval is cleared below, because the stabiliser reads
        // that flag.
        StabilizeFootGoal(0, previousRoot, m_PreparedDelta);
        StabilizeFootGoal(1, previousRoot, m_PreparedDelta);
    }
    if (m_PreparedDelta != 0)
        m_Set.avatarMemory->m_FirstEval = false;
    // The base pass, which runs even when no layer asks for IK. It also copies the body into node
    // 0 and stores the feet for the next frame.
    SolveIK();
    WriteHumanTransforms();
}

namespace AnimatorDetail
{
// The per-axis angle vector of a rotation (twice the arc tangent of each
// imaginary lane over the real one), and back from half angles.
kinovar::float4 AngleVector(const kinovar::float4& q)
{
    // q and -q are the same rotation. Flipping the sign where w is negative gives the shorter way
    // round, so the angles stay within half a turn.
    const float w = q.w < 0 ? -q.w : q.w;
    const float sign = q.w < 0 ? -1.0f : 1.0f;
    auto lane = [w, sign](float v) { return 2.0f * std::atan2(sign * v, w); };
    return kinovar::float4(lane(q.x), lane(q.y), lane(q.z), 0);
}

kinovar::float4 QuatFromHalfAngles(float hx, float hy, float hz)
{
    // The inverse of AngleVector: the tangents are the imaginary lanes over a real lane of 1, and
    // n makes the length 1 again. A half angle of 0.7854 about x gives a tangent of 1 and the
    // quaternion (0.7071, 0, 0, 0.7071).
    const float x = std::tan(hx), y = std::tan(hy), z = std::tan(hz);
    const float n = 1.0f / std::sqrt(x * x + y * y + z * z + 1.0f);
    return kinovar::float4(x * n, y * n, z * n, n);
}

// Allowed speeds: a slow allowance plants the foot, a fast one doubles.
float Allowance(float speed, float plant, float fast)
{
    // With plant = 0.1 and fast = 1, a speed of 0.05 gives 0, 0.5 gives 0.5 and 1.5 gives 3. Zero
    // holds the foot where it was, and doubling lets a lagging foot catch up.
    if (speed <= plant)
        return 0;
    return speed > fast ? 2 * speed : speed;
}
}

// Keeps a planted foot from sliding: the goal moves from last frame's place towards the animated
// one no faster than the root and the animated foot themselves move. Goal 0 uses the left foot's
// memory and goal 1 the right's.
void Animator::StabilizeFootGoal(int goal, const kinovar::xform& previousRoot, float deltaTime)
{
    using namespace kinovar::math;
    const kinovar::Human& human = *m_Set.human;
    kinovar::HumanGoal& target = m_Set.ikPose->m_GoalArray[goal];
    kinovar::xform& remembered = goal == 0 ? m_Set.avatarMemory->m_LeftFootX : m_Set.avatarMemory->m_RightFootX;
    target.m_WeightT = target.m_WeightR = 1;
    // On the first evaluation there is no earlier foot to hold on to, and without time there is no
    // speed to limit; the goal then stays where the animation put it.
    if (m_Set.input->m_StabilizeFeet && !m_Set.avatarMemory->m_FirstEval && deltaTime > 0)
    {
        // This frame's root motion, in the previous root's frame.
        const kinovar::xform rootMotion = XformInvMul(previousRoot, m_Set.avatarMemory->m_AvatarX);
        const float rootLinear = Length3(rootMotion.t) / deltaTime;
        const float rootAngular = Length3(AngleVector(rootMotion.q)) / deltaTime;
        // The foot's own motion: where the animation had it last frame,
        // relative to the root, against where it has it now.
        const kinovar::xform& previousFoot = goal == 0 ? m_Set.motion.m_PrevLeftFootX : m_Set.motion.m_PrevRightFootX;
        const kinovar::xform& animatedFoot = m_Set.evaluatedPose->m_GoalArray[goal].m_X;
        // The foot positions are stored for a body of height 1, so the scale makes them comparable
        // with the root's speed.
        const float footLinear = Length3(animatedFoot.t - previousFoot.t) * human.m_Scale / deltaTime;
        const float footAngular = Length3(AngleVector(QuatMul(QuatConj(previousFoot.q), animatedFoot.q))) / deltaTime;

        const kinovar::float4 toGoal = target.m_X.t - remembered.t;
        const float neededT = Length3(toGoal) / deltaTime;
        const float allowedT = Allowance(rootLinear + footLinear, 0.1f, 1.0f);
        // The part of the way that may be covered now. A gap of 0.05 in 0.02 seconds needs a speed
        // of 2.5; with 0.5 allowed the fraction is 0.2, and the foot moves 0.01. A gap of zero
        // avoids the division.
        const float fractionT = neededT > 0 ? std::min(neededT, allowedT) / neededT : 0.0f;
        remembered.t = remembered.t + toGoal * fractionT;

        // The turn still missing, seen from the remembered foot; it is limited like the distance,
        // as a speed in radians.
        const kinovar::float4 turn = AngleVector(QuatMul(QuatConj(remembered.q), target.m_X.q));
        const float neededR = Length3(turn) / deltaTime;
        const float allowedR = Allowance(rootAngular + footAngular, 0.17453292f, 1.7453293f);
        const float fractionR = neededR > 0 ? std::min(neededR, allowedR) / neededR : 0.0f;
        auto half = [fractionR](float angle) { return std::clamp(0.5f * angle * fractionR, -1.5707954f, 1.5707973f); };
        remembered.q = Normalize4(QuatMul(remembered.q, QuatFromHalfAngles(half(turn.x), half(turn.y), half(turn.z))));
        // The goal takes the limited placement, not the animated one.
        target.m_X.t = remembered.t;
        target.m_X.q = remembered.q;
    }
    // The feet apart by the human's spacing, along each foot's own x axis.
    const float spacing = human.m_FeetSpacing * human.m_Scale * (goal == 0 ? -1.0f : 1.0f);
    target.m_X.t = target.m_X.t + QuatRotate(target.m_X.q, kinovar::float4(spacing, 0, 0, 0));
}

// Moves the human skeleton towards the goals and the look-at point. It may run on a worker thread
// and leaves its result in humanLocal; the caller writes that to the scene.
void Animator::SolveIK()
{
    const kinovar::Human& human = *m_Set.human;
    kinovar::HumanPose& pose = *m_Set.ikPose;
    pose.m_LookAtPosition = kinovar::float4(m_LookAtPosition.x, m_LookAtPosition.y, m_LookAtPosition.z, 0);
    pose.m_LookAtWeight = kinovar::float4(m_LookAtWeight[0], m_LookAtWeight[1], m_LookAtWeight[2], m_LookAtWeight[3]);
    // With all weights at zero the solver is skipped; the body and the feet below are still taken
    // over.
    bool needed = m_LookAtWeight[0] > 0 || m_LookAtWeight[1] > 0 || m_LookAtWeight[2] > 0 || m_LookAtWeight[3] > 0;
    for (const kinovar::HumanGoal& goal : pose.m_GoalArray)
        needed = needed || goal.m_WeightT > 0 || goal.m_WeightR > 0;
    // The body, where scripts may have moved it.
    m_Set.humanLocal->m_X[0] = pose.m_RootX;
    m_Set.avatarMemory->m_LeftFootX = pose.m_GoalArray[0].m_X;
    m_Set.avatarMemory->m_RightFootX = pose.m_GoalArray[1].m_X;
    if (needed)
    {
        kinovar::LocalToGlobalPose(*human.m_Skeleton, *m_Set.humanLocal, *m_Set.humanGlobal);
        kinovar::SolveHumanIK(human, pose, *m_Set.humanLocal, *m_Set.humanGlobal, *m_Set.humanWork);
    }
    // Goals and look-at last one pass.
    for (kinovar::HumanGoal& goal : pose.m_GoalArray)
        goal.m_WeightT = goal.m_WeightR = 0;
    pose.m_LookAtWeight = kinovar::float4(0, 0, 0, 0);
    // The look-at weights live in the animator and not in the pose, so they are cleared as well. A
    // script has to set them again for each pass.
    for (float& weight : m_LookAtWeight)
        weight = 0;
}

namespace AnimatorDetail
{
// Writes a human skeleton's local pose to the Transforms of its nodes: the
// nodes under the body (node 0) are placed in the world, the others
// locally.
void WriteHumanPose(const kinovar::Human& human, const kinovar::SkeletonPose& local, const std::vector<Transform*>& transforms)
{
    const kinovar::Skeleton& skeleton = *human.m_Skeleton;
    // Starts at 1, since node 0 is the body and gets no Transform of its own written. The lengths
    // of all three lists limit the loop, and scale is left alone.
    for (std::uint32_t i = 1; i < skeleton.m_Count && i < transforms.size() && i < local.m_Count; ++i)
    {
        Transform* transform = transforms[i];
        if (transform == nullptr)
            continue;
        const kinovar::xform& x = local.m_X[i];
        if (!Finite(x.t) || !Finite(x.q))
            continue;
        if (skeleton.m_Node[i].m_ParentId == 0)
        {
            // Below the body: placed in the world, under whatever the
            // Transform hangs from.
            const kinovar::xform world = kinovar::math::XformMul(local.m_X[0], x);
            transform->SetPositionAndRotation(Vector3f(world.t.x, world.t.y, world.t.z),
                                              NormalizeSafe(Quaternionf(world.q.x, world.q.y, world.q.z, world.q.w)));
        }
        else
        {
            transform->SetLocalPosition(Vector3f(x.t.x, x.t.y, x.t.z));
            transform->SetLocalRotation(NormalizeSafe(Quaternionf(x.q.x, x.q.y, x.q.z, x.q.w)));
        }
    }
}
}

void Animator::WriteHumanTransforms()
{
    if (!m_Set.optimised)
    {
        WriteHumanPose(*m_Set.human, *m_Set.humanLocal, m_Set.humanTransforms);
        return;
    }
    // Without a hierarchy the human nodes pose the avatar skeleton: the
    // nodes under the body are placed under their avatar parent, below the
    // avatar root; the others keep their local pose.
    using namespace kinovar::math;
    // The fourth lane of the scale is set to 1, as in PoseHuman, while ToFloat4 would leave it 0.
    auto toXform = [](const NodePose& p) {
        kinovar::xform x;
        x.t = ToFloat4(p.t);
        x.q = ToFloat4(p.q);
        x.s = kinovar::float4(p.s.x, p.s.y, p.s.z, 1);
        return x;
    };
    const kinovar::Skeleton& human = *m_Set.human->m_Skeleton;
    const kinovar::Skeleton& skeleton = *m_Set.avatar->m_AvatarSkeleton;
    const std::int32_t* map = m_Set.avatar->m_HumanSkeletonIndexArray.Get();
    const kinovar::SkeletonPose& local = *m_Set.humanLocal;
    Transform& root = GetAvatarRoot();
    NodePose rootWorld { root.GetPosition(), root.GetRotation(), root.GetWorldScaleLossy() };
    const kinovar::xform rootX = toXform(rootWorld);
    for (std::uint32_t i = 1; map != nullptr && i < human.m_Count && i < m_Set.avatar->m_HumanSkeletonIndexCount; ++i)
    {
        const std::int32_t node = map[i];
        // Skips unmapped nodes and the root, as well as results that are not finite; these keep
        // the pose they had.
        if (node <= 0 || static_cast<std::size_t>(node) >= m_Set.skeletonPose.size() || !Finite(local.m_X[i].t) || !Finite(local.m_X[i].q))
            continue;
        kinovar::xform x = local.m_X[i];
        if (human.m_Node[i].m_ParentId == 0)
        {
            // Its avatar parent's placement below the root, parents first.
            kinovar::xform parent;
            std::vector<std::int32_t> chain;
            // Walks up from the node's parent and stops before the root, node 0. The size test
            // ends the walk even if the parent links should form a circle.
            for (std::int32_t p = skeleton.m_Node[node].m_ParentId; p > 0 && chain.size() < skeleton.m_Count; p = skeleton.m_Node[p].m_ParentId)
                chain.push_back(p);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it)
                parent = XformMul(parent, toXform(m_Set.skeletonPose[size_t(*it)]));
            // World placement, taken into the root's space and then into the parent's. Along one
            // axis, with the root at 10, the parent 1 below it and the bone at 11.5 in the world,
            // the local value is 0.5.
            x = XformInvMul(parent, XformInvMul(rootX, XformMul(local.m_X[0], x)));
        }
        NodePose& pose = m_Set.skeletonPose[size_t(node)];
        pose.t = Vector3f(x.t.x, x.t.y, x.t.z);
        pose.q = NormalizeSafe(Quaternionf(x.q.x, x.q.y, x.q.z, x.q.w));
    }
}

// Writes the float, bool and reference values to their objects. An object is notified just when
// the setter returns true and there is a target.
void Animator::WriteProperties()
{
    const kinovar::ValueArray& output = *m_Set.output;
    for (auto& property : m_Set.properties)
        if (property.first >= 0 && static_cast<std::uint32_t>(property.first) < output.m_FloatCount
            && property.second.SetFloat(output.m_FloatValues[property.first]) && property.second.targetObject != nullptr)
            NotifyAnimatedObject(*property.second.targetObject);
    for (auto& reference : m_Set.references)
        if (reference.first >= 0 && static_cast<std::uint32_t>(reference.first) < output.m_IntCount
            && reference.second.SetObjectReference(output.m_IntValues[reference.first]) && reference.second.targetObject != nullptr)
            NotifyAnimatedObject(*reference.second.targetObject);
}

// Composes the local node poses into poses relative to the avatar root, in one sweep because
// parents stand before their children. Skinning and GetSkeletonPoseOutput read the result.
void Animator::PoseSkeleton()
{
    const kinovar::Skeleton& skeleton = *m_Set.avatar->m_AvatarSkeleton;
    m_Set.skeletonGlobal.resize(m_Set.skeletonPose.size());
    // Parents come before their children; node 0 is the root itself.
    for (std::uint32_t i = 0; i < m_Set.skeletonPose.size(); ++i)
    {
        const std::int32_t parent = skeleton.m_Node[i].m_ParentId;
        const NodePose local = i == 0 ? NodePose() : m_Set.skeletonPose[i];
        // A node whose parent does not stand before it is treated as hanging from the root, since
        // its parent's pose would not be ready.
        m_Set.skeletonGlobal[i] = parent >= 0 && static_cast<std::uint32_t>(parent) < i ? Compose(m_Set.skeletonGlobal[size_t(parent)], local) : local;
    }
    for (const ExposedTransform& exposed : m_Set.exposed)
    {
        const NodePose& pose = m_Set.skeletonGlobal[size_t(exposed.node)];
        // Exposed Transforms are direct children of the root, so the root-relative pose is also
        // their local pose.
        exposed.transform->SetLocalPosition(pose.t);
        exposed.transform->SetLocalRotation(pose.q);
        exposed.transform->SetLocalScale(pose.s);
    }
    // Set last, when every node has been composed; SetVisible clears it before a catch-up
    // evaluation.
    m_Set.avatarMemory->m_SkeletonPoseOutputReady = true;
}

// Fires the events that the current state's clips passed in this step. It walks the layers and
// their leaves and turns the state's previous and present times into clip times. The next state of
// a transition fires none here.
void Animator::FireEvents()
{
    if (!m_FireEvents)
        return;
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    if (controller == nullptr)
        return;
    // Held by value, so the list survives an event that changes the controller.
    const std::vector<PPtr<AnimationClip>> clips = controller->GetAnimationClips();
    const kinovar::ControllerConstant& constant = *m_Set.controller;
    const kinovar::AnimationSet& set = *m_Set.bindings->animationSet;
    for (std::uint32_t l = 0; l < constant.m_LayerCount; ++l)
    {
        const kinovar::LayerConstant& layer = *constant.m_LayerArray[l];
        if (layer.m_StateMachineIndex == kinovar::kNoStateMachine)
            continue;
        const kinovar::StateOutput& state = m_Set.workspace->m_StateMachineOutput[layer.m_StateMachineIndex]->m_Current;
        if (state.m_MotionSets == nullptr)
            continue;
        const kinovar::StateMotionSetOutput& leaves = state.m_MotionSets[layer.m_StateMachineMotionSetIndex];
        for (std::uint32_t k = 0; k < leaves.m_Count; ++k)
        {
            const std::uint32_t slot = leaves.m_ClipIndices[k];
            // Slots index the controller's clip list and the animation set alike, so both bounds
            // are checked.
            if (slot >= clips.size() || slot >= set.m_ClipCount || set.m_ClipEntries[slot].m_Clip == nullptr)
                continue;
            AnimationClip* clip = clips[slot].Dereference();
            if (clip == nullptr || !clip->HasEvents())
                continue;
            const kinovar::ClipMuscleConstant& muscle = *set.m_ClipEntries[slot].m_Clip;
            float u = 0;
            std::int32_t cycles = 0;
            const float from = kinovar::ComputeClipTime(state.m_PreviousTime, muscle.m_StartTime, muscle.m_StopTime, muscle.m_CycleOffset,
                                                        muscle.m_LoopTime, leaves.m_Reverse[k], u, cycles);
            const float to = kinovar::ComputeClipTime(state.m_Time, muscle.m_StartTime, muscle.m_StopTime, muscle.m_CycleOffset, muscle.m_LoopTime,
                                                      leaves.m_Reverse[k], u, cycles);
            clip->FireAnimationEvents(from, to, *this);
            // An event's script may have unbound the animator, and the references into the set
            // taken above would then dangle.
            if (!IsInitialized())
                return;
        }
    }
}

// ---------------------------------------------------------------------------
// Parameters, layers and states.

int Animator::FindParameter(std::uint32_t id, std::uint32_t type, bool write, const kinovar::ValueConstant** value) const
{
    // Looks a parameter up by ID and reports why it cannot be used. The checks run in a fixed
    // order, so an unknown ID during playback reports the playback on a write. value is set only
    // for kParameterOk.
    if (!IsInitialized() || m_Set.memory->m_Values.IsNull())
        return kParameterNotInitialized;
    if (write && IsPlayingBack())
        return kParameterPlayingBack;
    const std::int32_t index = kinovar::FindValueIndex(m_Set.controller->m_Values.Get(), id);
    if (index < 0)
        return kParameterNotFound;
    const kinovar::AnimationSet& set = *m_Set.bindings->animationSet;
    // Reading such a parameter is allowed, but a write is refused, since the curve owns its value.
    if (write && set.m_ValueToCurve != nullptr && set.m_ValueToCurve[index] != -1)
        return kParameterControlledByCurve;
    const kinovar::ValueConstant& constant = m_Set.controller->m_Values->m_ValueArray[index];
    // Bools and triggers share their storage, so SetTrigger works on a bool parameter and SetBool
    // on a trigger. Other types must match exactly.
    const auto boolLike = [](std::uint32_t t) { return t == kinovar::kBoolType || t == kinovar::kTriggerType; };
    if (constant.m_Type != type && !(boolLike(type) && boolLike(constant.m_Type)))
        return kParameterWrongType;
    *value = &constant;
    return kParameterOk;
}

int Animator::SetFloat(std::uint32_t id, float value)
{
    const kinovar::ValueConstant* constant = nullptr;
    const int status = FindParameter(id, kinovar::kFloatType, true, &constant);
    if (status == kParameterOk)
        m_Set.memory->m_Values->m_FloatValues[constant->m_Index] = value;
    return status;
}

int Animator::SetFloatDamp(std::uint32_t id, float value, float dampTime, float deltaTime)
{
    if (dampTime > 0)
    {
        float current = 0;
        GetFloat(id, current);
        const float dt = std::fabs(deltaTime);
        // Covers a part of the gap that grows with the step. From 0 towards 10 with dampTime = 0.1
        // and dt = 0.1 the result is 10 * 0.1 / 0.2 = 5. It does not overshoot, and the positive
        // dampTime keeps the divisor above zero.
        value = current + dt * (value - current) / (dampTime + dt);
    }
    return SetFloat(id, value);
}

int Animator::GetFloat(std::uint32_t id, float& value) const
{
    const kinovar::ValueConstant* constant = nullptr;
    const int status = FindParameter(id, kinovar::kFloatType, false, &constant);
    // The output is written in either case, so a caller that ignores the status reads 0 and not
    // garbage.
    value = status == kParameterOk ? m_Set.memory->m_Values->m_FloatValues[constant->m_Index] : 0.0f;
    return status;
}

int Animator::SetInteger(std::uint32_t id, int value)
{
    const kinovar::ValueConstant* constant = nullptr;
    const int status = FindParameter(id, kinovar::kIntType, true, &constant);
    if (status == kParameterOk)
        m_Set.memory->m_Values->m_IntValues[constant->m_Index] = value;
    return status;
}

int Animator::GetInteger(std::uint32_t id, int& value) const
{
    const kinovar::ValueConstant* constant = nullptr;
    const int status = FindParameter(id, kinovar::kIntType, false, &constant);
    value = status == kParameterOk ? m_Set.memory->m_Values->m_IntValues[constant->m_Index] : 0;
    return status;
}

int Animator::SetBool(std::uint32_t id, bool value)
{
    const kinovar::ValueConstant* constant = nullptr;
    const int status = FindParameter(id, kinovar::kBoolType, true, &constant);
    if (status == kParameterOk)
        m_Set.memory->m_Values->m_BoolValues[constant->m_Index] = value ? 1 : 0;
    return status;
}

int Animator::GetBool(std::uint32_t id, bool& value) const
{
    const kinovar::ValueConstant* constant = nullptr;
    const int status = FindParameter(id, kinovar::kBoolType, false, &constant);
    value = status == kParameterOk && m_Set.memory->m_Values->m_BoolValues[constant->m_Index] != 0;
    return status;
}

int Animator::SetTrigger(std::uint32_t id) { return SetBool(id, true); }
int Animator::ResetTrigger(std::uint32_t id) { return SetBool(id, false); }

// Answers with a status code: kParameterControlledByCurve for yes, kParameterOk for no, and the
// other codes for a lookup that failed.
int Animator::IsParameterControlledByCurve(std::uint32_t id) const
{
    if (!IsInitialized() || m_Set.memory->m_Values.IsNull())
        return kParameterNotInitialized;
    const std::int32_t index = kinovar::FindValueIndex(m_Set.controller->m_Values.Get(), id);
    if (index < 0)
        return kParameterNotFound;
    const kinovar::AnimationSet& set = *m_Set.bindings->animationSet;
    return set.m_ValueToCurve != nullptr && set.m_ValueToCurve[index] != -1 ? kParameterControlledByCurve : kParameterOk;
}

int Animator::GetLayerCount() const
{
    return IsInitialized() ? static_cast<int>(m_Set.controller->m_LayerCount) : 0;
}

// Logs an error for a layer out of range, but stays silent when the animator is not bound, which
// is an ordinary state before the first update.
bool Animator::ValidateLayerIndex(int layer) const
{
    if (!IsInitialized())
        return false;
    if (layer >= 0 && layer < GetLayerCount())
        return true;
    ErrorString("Invalid Layer Index");
    return false;
}

std::string Animator::GetLayerName(int layer) const
{
    if (!ValidateLayerIndex(layer))
        return std::string();
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    return controller != nullptr ? controller->NameFromHash(m_Set.controller->m_LayerArray[layer]->m_Binding) : std::string();
}

float Animator::GetLayerWeight(int layer) const
{
    // For an index it cannot answer, the base layer reports full weight and the others none.
    if (!ValidateLayerIndex(layer))
        return layer == 0 ? 1.0f : 0.0f;
    return m_Set.memory->m_LayerWeights[layer];
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (ValidateLayerIndex(layer))
        m_Set.memory->m_LayerWeights[layer] = weight;
}

// Describes the current state, or the next one of a running transition. On false, info is left as
// it was, so callers must test the result.
bool Animator::GetAnimatorStateInfo(int layer, bool current, StateInfo& info) const
{
    if (!ValidateLayerIndex(layer))
        return false;
    const kinovar::LayerConstant& constant = *m_Set.controller->m_LayerArray[layer];
    if (constant.m_StateMachineIndex == kinovar::kNoStateMachine)
        return false;
    const kinovar::StateMachineConstant& machine = *m_Set.controller->m_StateMachineArray[constant.m_StateMachineIndex];
    const kinovar::StateMachineMemory& memory = *m_Set.memory->m_StateMachineMemory[constant.m_StateMachineIndex];
    // Outside a transition the next-state fields hold nothing of meaning.
    if (!current && !memory.m_InTransition)
        return false;
    const std::uint32_t index = current ? memory.m_CurrentStateIndex : memory.m_NextStateIndex;
    if (index >= machine.m_StateConstantCount)
        return false;
    const kinovar::StateConstant& state = *machine.m_StateConstantArray[index];
    info.nameID = state.m_NameID;
    info.pathID = state.m_PathID;
    info.normalizedTime = current ? memory.m_CurrentStatePreviousTime : memory.m_NextStatePreviousTime;
    info.length = current ? memory.m_CurrentStateDuration : memory.m_NextStateDuration;
    info.tagID = state.m_TagID;
    info.loop = state.m_Loop;
    return true;
}

bool Animator::GetCurrentState(int layer, std::uint32_t& nameHash, float& normalizedTime) const
{
    StateInfo info;
    if (!GetAnimatorStateInfo(layer, true, info))
        return false;
    nameHash = info.nameID;
    normalizedTime = info.normalizedTime;
    return true;
}

bool Animator::IsInTransition(int layer) const
{
    if (!ValidateLayerIndex(layer))
        return false;
    const kinovar::LayerConstant& constant = *m_Set.controller->m_LayerArray[layer];
    return constant.m_StateMachineIndex != kinovar::kNoStateMachine && m_Set.memory->m_StateMachineMemory[constant.m_StateMachineIndex]->m_InTransition;
}

bool Animator::GetAnimatorTransitionInfo(int layer, TransitionInfo& info) const
{
    if (!IsInTransition(layer))
        return false;
    const kinovar::LayerConstant& constant = *m_Set.controller->m_LayerArray[layer];
    const kinovar::StateMachineConstant& machine = *m_Set.controller->m_StateMachineArray[constant.m_StateMachineIndex];
    const kinovar::StateMachineMemory& memory = *m_Set.memory->m_StateMachineMemory[constant.m_StateMachineIndex];
    // Reset first, so the IDs hold their defaults when the transition cannot be found; the time is
    // still reported and the result is true.
    info = TransitionInfo();
    info.normalizedTime = memory.m_TransitionTime;
    if (memory.m_CurrentStateIndex < machine.m_StateConstantCount)
        if (const kinovar::TransitionConstant* transition =
                kinovar::GetTransitionConstant(machine, *machine.m_StateConstantArray[memory.m_CurrentStateIndex], memory.m_TransitionId))
        {
            info.id = transition->m_ID;
            info.userID = transition->m_UserID;
        }
    return true;
}

// Lists the clips of a state with their present weights. An empty list with true is an ordinary
// answer, for instance for the next state without a transition; false stands for an invalid layer
// alone.
bool Animator::GetAnimationClipState(int layer, bool current, std::vector<ClipInfo>& clips) const
{
    clips.clear();
    if (!ValidateLayerIndex(layer))
        return false;
    const kinovar::LayerConstant& constant = *m_Set.controller->m_LayerArray[layer];
    if (constant.m_StateMachineIndex == kinovar::kNoStateMachine)
        return true;
    const kinovar::StateMachineOutput& output = *m_Set.workspace->m_StateMachineOutput[constant.m_StateMachineIndex];
    const bool inTransition = m_Set.memory->m_StateMachineMemory[constant.m_StateMachineIndex]->m_InTransition;
    if (!current && !inTransition)
        return true;
    const kinovar::StateOutput& state = current ? output.m_Current : output.m_Next;
    if (state.m_MotionSets == nullptr)
        return true;
    // The two states share the weight. At a blend factor of 0.25, a leaf of weight 0.5 counts
    // 0.375 in the current state and 0.125 in the next.
    const float factor = current ? 1.0f - output.m_BlendFactor : output.m_BlendFactor;
    const kinovar::StateMotionSetOutput& leaves = state.m_MotionSets[constant.m_StateMachineMotionSetIndex];
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    const std::vector<PPtr<AnimationClip>> list = controller != nullptr ? controller->GetAnimationClips() : std::vector<PPtr<AnimationClip>>();
    for (std::uint32_t k = 0; k < leaves.m_Count; ++k)
    {
        const std::uint32_t slot = leaves.m_ClipIndices[k];
        // A slot without a clip is reported with null, so the weights still add up.
        clips.push_back(ClipInfo { slot < list.size() ? list[slot].Dereference() : nullptr, factor * leaves.m_Weights[k] });
    }
    return true;
}

// Only leaves a request in the state machine input; the jump happens when AdvanceStateMachines
// next runs. If another request for the same machine comes first, the last one wins.
void Animator::GotoState(int layer, std::uint32_t stateID, float normalizedTime, float transitionDuration, float transitionTime)
{
    if (!IsInitialized())
        return;
    const kinovar::ControllerConstant& controller = *m_Set.controller;
    if (layer == -1)
    {
        // Layer -1 means that the caller does not know the layer. Without a state ID this is the
        // base layer; otherwise the first layer that owns its state machine and has the state.
        if (stateID == 0)
            layer = 0;
        for (std::uint32_t l = 0; layer == -1 && l < controller.m_LayerCount; ++l)
        {
            const kinovar::LayerConstant& candidate = *controller.m_LayerArray[l];
            if (candidate.m_StateMachineMotionSetIndex == 0 && candidate.m_StateMachineIndex < controller.m_StateMachineCount
                && kinovar::FindStateIndex(*controller.m_StateMachineArray[candidate.m_StateMachineIndex], stateID) >= 0)
                layer = static_cast<int>(l);
        }
        if (layer == -1)
            ErrorString("Animator.GotoState: State could not be found");
    }
    if (!ValidateLayerIndex(layer))
        return;
    const kinovar::LayerConstant& constant = *controller.m_LayerArray[layer];
    if (constant.m_StateMachineIndex == kinovar::kNoStateMachine)
        return;
    if (constant.m_StateMachineIndex >= controller.m_StateMachineCount)
    {
        ErrorString("Animator.GotoState: Cannot find statemachine");
        return;
    }
    // Such a layer follows another layer's state machine, so a jump has to be asked for on that
    // one.
    if (constant.m_StateMachineMotionSetIndex != 0)
    {
        ErrorString("Calling Animator.GotoState on Synchronize layer");
        return;
    }
    // Negative infinity means that no time was given. If the layer already plays the state it is
    // left running; otherwise the state starts at 0.
    if (std::isinf(normalizedTime) && normalizedTime < 0)
    {
        StateInfo info;
        if (GetAnimatorStateInfo(layer, true, info) && (stateID == info.pathID || stateID == info.nameID))
            return;
        normalizedTime = 0;
    }
    if (constant.m_StateMachineIndex >= m_Set.input->m_GotoStateCount)
        return;
    // The flag tells the state machine that the request below is to be read; other fields of its
    // memory stay untouched.
    m_Set.memory->m_StateMachineMemory[constant.m_StateMachineIndex]->m_ActiveGotoState = true;
    kinovar::GotoStateInfo& go = m_Set.input->m_GotoStateInfo[constant.m_StateMachineIndex];
    go.m_StateID = stateID;
    go.m_NormalizedTime = normalizedTime;
    go.m_TransitionDuration = transitionDuration;
    go.m_TransitionTime = transitionTime;
    go.m_TimeOffset = 0;
}

// ---------------------------------------------------------------------------
// Settings and answers scripts read.

bool Animator::IsHuman() const
{
    // This and the following avatar questions read the asset, not the evaluation set, so they can
    // be answered before the animator is bound.
    const Avatar* avatar = m_Avatar.Dereference();
    return avatar != nullptr && avatar->IsHuman();
}

bool Animator::HasRootMotion() const
{
    const Avatar* avatar = m_Avatar.Dereference();
    return avatar != nullptr && avatar->HasRootMotion();
}

float Animator::GetHumanScale() const
{
    const Avatar* avatar = m_Avatar.Dereference();
    return avatar != nullptr ? avatar->GetHumanScale() : 1.0f;
}

float Animator::GetLeftFeetBottomHeight() const
{
    const Avatar* avatar = m_Avatar.Dereference();
    return avatar != nullptr ? avatar->GetLeftFeetBottomHeight() : 0.0f;
}

float Animator::GetRightFeetBottomHeight() const
{
    const Avatar* avatar = m_Avatar.Dereference();
    return avatar != nullptr ? avatar->GetRightFeetBottomHeight() : 0.0f;
}

Vector3f Animator::GetRootPosition() const
{
    // An animator without a GameObject has no Transform, so the origin is returned, and the
    // setters below do nothing.
    return IsAttached() ? GetGameObject().GetTransformComponent()->GetPosition() : Vector3f(0, 0, 0);
}

Quaternionf Animator::GetRootRotation() const
{
    return IsAttached() ? GetGameObject().GetTransformComponent()->GetRotation() : Quaternionf::identity();
}

void Animator::SetRootPosition(const Vector3f& position)
{
    if (IsAttached())
        GetGameObject().GetTransformComponent()->SetPosition(position);
}

void Animator::SetRootRotation(const Quaternionf& rotation)
{
    if (IsAttached())
        GetGameObject().GetTransformComponent()->SetRotation(rotation);
}

void Animator::SetHasTransformHierarchy(bool value)
{
    // Switching changes where each binding writes, so the set has to be built anew. An equal value
    // must not cost the running state.
    if (value == m_HasTransformHierarchy)
        return;
    m_HasTransformHierarchy = value;
    RequestRebind();
}

void Animator::SetAllowConstantClipSamplingOptimization(bool allow)
{
    if (allow == m_AllowConstantClipSamplingOptimization)
        return;
    m_AllowConstantClipSamplingOptimization = allow;
    RequestRebind();
}

// Starts pulling a body part to a place between two normalised times of the base layer's state;
// ApplyRootMotion does the work through TargetMatch. Ignored while a match is running, during a
// transition or before binding.
void Animator::MatchTarget(const Vector3f& position, const Quaternionf& rotation, int target, const MatchTargetMask& mask, float start, float end)
{
    if (target < 0 || target >= 6)
    {
        ErrorString("Invalid Target Index");
        return;
    }
    if (IsMatchingTarget() || !IsInitialized() || GetLayerCount() == 0 || IsInTransition(0))
        return;
    StateInfo state;
    if (!GetAnimatorStateInfo(0, true, state))
        return;
    // Times count from the loop the state is in.
    const float now = state.normalizedTime;
    const float loop = std::floor(now);
    const float fraction = now - loop;
    float from = start + loop;
    float to = end + loop;
    // The wanted start has passed in this loop. At 3.4, start 0.2 and end 0.6 give a window of 3.4
    // to 3.6, beginning now. With end 0.3 that window is over too, so the next loop's is taken,
    // 4.2 to 4.3.
    if (!(start >= fraction))
    {
        if (end > fraction)
            from = fraction + loop;
        else
        {
            from += 1;
            to += 1;
        }
    }
    // A state that does not loop has no later window. At 0.4 with start 0.2 and end 0.3, from is
    // 1.2 and the request is dropped.
    if (!state.loop && end < from)
        return;
    m_MatchTargetMask = mask;
    m_MatchStartTime = from;
    m_MatchStateID = state.nameID;
    m_MatchPosition = position;
    const float length = rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
    // A quaternion of zeros is no rotation and could not be normalised.
    m_MatchRotation = length > 0 ? rotation : Quaternionf::identity();
    m_TargetIndex = target;
    // An end before the start lies in the following loop: 0.8 to 0.2 becomes 0.8 to 1.2.
    m_TargetNormalizedTime = to < from ? to + 1 : to;
}

// True when the state that the match was made for is being left or has gone, so that the rest of
// the way must be covered in this step.
bool Animator::ShouldCompleteMatch() const
{
    if (!IsMatchingTarget() || GetLayerCount() == 0)
        return false;
    StateInfo state;
    if (IsInTransition(0) || !GetAnimatorStateInfo(0, true, state))
        return true;
    return state.nameID != m_MatchStateID && state.pathID != m_MatchStateID;
}

// Adds a share of the remaining error to this step's root motion, so that the target part arrives
// on time. It changes m_Set.motion.m_DX and therefore has to run before ApplyRootMotion reads it.
void Animator::TargetMatch()
{
    if (ShouldCompleteMatch())
        m_MustCompleteMatch = true;
    // A negative start time marks that no match is running.
    if (!IsInitialized() || m_MatchStartTime < 0)
        return;
    float t = 0, length = 1;
    StateInfo state;
    if (GetLayerCount() > 0 && GetAnimatorStateInfo(0, true, state))
    {
        t = state.normalizedTime;
        length = state.length;
    }
    if (t < m_MatchStartTime)
        return;
    const float gap = std::max(m_TargetNormalizedTime - t, 0.0f);
    // This step's share of the time left. With length 1, a step of 0.02 and a gap of 0.2 it is
    // 0.1; the share grows as the gap shrinks and reaches 1 at the end. Without a gap or a length
    // the whole error is taken at once.
    float w = gap != 0 && length != 0 ? (m_PreparedDelta / length) / gap : 1.0f;
    const float h = m_Set.human->m_Scale;
    // The target part's placement relative to the root: now, when the
    // match must complete; else where the animation will have it then.
    kinovar::xform part;
    if (m_MustCompleteMatch)
    {
        w = 1;
        if (m_TargetIndex == 1)
            part = m_Set.evaluatedPose->m_RootX;
        else if (m_TargetIndex >= 2)
            part = m_Set.evaluatedPose->m_GoalArray[m_TargetIndex - 2].m_X;
        // Poses are stored for a body of height 1. The other branch needs no such step, because
        // ApplyRootMotion has scaled m_TargetX already.
        part.t = kinovar::math::operator*(part.t, h);
    }
    else
    {
        w = std::clamp(w, 0.0f, 1.0f);
        part = m_Set.motion.m_TargetX;
    }
    Quaternionf partRotation = NormalizeSafe(Quaternionf(part.q.x, part.q.y, part.q.z, part.q.w));
    if (m_TargetIndex >= 2)
    {
        const kinovar::float4& axis = kinovar::GetGoalAxisRotation(static_cast<std::uint32_t>(m_TargetIndex - 2));
        partRotation = partRotation * NormalizeSafe(Quaternionf(axis.x, axis.y, axis.z, axis.w));
    }
    // The root after this frame's motion, and the part under it.
    Transform& transform = *GetGameObject().GetTransformComponent();
    const Vector3f xt = transform.GetPosition(), xs = transform.GetWorldScaleLossy();
    const Quaternionf xq = transform.GetRotation();
    kinovar::xform& d = m_Set.motion.m_DX;
    const Vector3f dt(d.t.x, d.t.y, d.t.z), ds(d.s.x, d.s.y, d.s.z);
    const Quaternionf dq(d.q.x, d.q.y, d.q.z, d.q.w);
    // Where the root would stand if the step were applied as it is; the error is measured from
    // there.
    const Vector3f movedT = xt + RotateVectorByQuat(xq, Scale(xs, dt * h));
    const Quaternionf movedQ = xq * dq;
    const Vector3f movedS = Scale(xs, ds);
    const Vector3f p = movedT + RotateVectorByQuat(movedQ, Scale(movedS, Vector3f(part.t.x, part.t.y, part.t.z)));
    const Quaternionf r = movedQ * partRotation;
    // The position error in the root's frame, in motion units, weighted
    // per axis of that frame.
    const Vector3f world = RotateVectorByQuat(Inverse(xq), m_MatchPosition - p);
    // An axis with scale zero gives the largest finite float in place of infinity, so that a zero
    // error times it stays zero and not NaN.
    auto reciprocal = [](float v) {
        const float inverse = 1.0f / v;
        return std::isfinite(inverse) ? inverse : (inverse > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max());
    };
    // Divided by the Transform's scale and the human's scale, because ApplyRootMotion multiplies
    // by both again.
    const Vector3f e(world.x * reciprocal(xs.x * h) * w * m_MatchTargetMask.positionWeights.x,
                     world.y * reciprocal(xs.y * h) * w * m_MatchTargetMask.positionWeights.y,
                     world.z * reciprocal(xs.z * h) * w * m_MatchTargetMask.positionWeights.z);
    d.t = kinovar::float4(d.t.x + e.x, d.t.y + e.y, d.t.z + e.z, d.t.w);
    Quaternionf error = Inverse(r) * m_MatchRotation;
    // Takes the shorter of the two ways to the same rotation.
    if (error.w < 0)
        error = Quaternionf(-error.x, -error.y, -error.z, -error.w);
    const float k = w * m_MatchTargetMask.rotationWeight;
    // Blends from no turn towards the full error by k and normalises: k = 0 gives the identity and
    // k = 1 the whole error.
    const Quaternionf blend = NormalizeSafe(Quaternionf(k * error.x, k * error.y, k * error.z, 1.0f + k * (error.w - 1.0f)));
    const Quaternionf corrected = NormalizeSafe(dq * blend);
    d.q = kinovar::float4(corrected.x, corrected.y, corrected.z, corrected.w);
    // The target is reached, so the match is switched off: -1 is the mark that TargetMatch tests.
    if (w >= 1)
    {
        m_MatchStartTime = -1;
        m_MatchStateID = 0xFFFFFFFFu;
    }
}

void Animator::InterruptMatchTarget(bool completeMatch)
{
    if (completeMatch)
    {
        // The jump to the target happens in the next evaluation, where ApplyRootMotion clears the
        // flag again. Without completion the match ends here and the rest of the error stays.
        m_MustCompleteMatch = true;
        return;
    }
    m_MatchStartTime = -1;
    m_MatchStateID = 0xFFFFFFFFu;
}

void Animator::SetTarget(int target, float normalizedTime)
{
    if (target < 0 || target >= 6)
    {
        ErrorString("Invalid Target Index");
        return;
    }
    if (!IsInitialized())
        return;
    // The running match uses the same two fields, so a new target would bend its course.
    if (IsMatchingTarget())
    {
        ErrorString("Calling Animator::SetTarget while already Matching Target does not have any effect");
        return;
    }
    m_TargetIndex = target;
    m_TargetNormalizedTime = normalizedTime;
}

Quaternionf Animator::GetTargetRotation() const
{
    // The root and the body have no axis correction; the four goals, from index 2 on, are turned
    // into the convention of their goal.
    if (m_TargetIndex < 2)
        return m_TargetRotation;
    const kinovar::float4& axis = kinovar::GetGoalAxisRotation(static_cast<std::uint32_t>(m_TargetIndex - 2));
    const float n = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z + axis.w * axis.w);
    const Quaternionf goal(axis.x / n, axis.y / n, axis.z / n, axis.w / n);
    return m_TargetRotation * goal;
}

// Goes from the human bone to a skeleton node, from its hash to a path and from the path to the
// Transform. It needs the avatar and an attached animator but no evaluation set, and gives null
// where one of the links is missing.
Transform* Animator::GetBoneTransform(int bone) const
{
    const Avatar* avatar = m_Avatar.Dereference();
    if (avatar == nullptr || !avatar->IsHuman() || !IsAttached())
        return nullptr;
    const int node = avatar->HumanBoneToSkeletonIndex(bone);
    const kinovar::Skeleton& skeleton = *avatar->GetAvatarConstant()->m_Human->m_Skeleton;
    if (node < 0 || static_cast<std::uint32_t>(node) >= skeleton.m_Count)
        return nullptr;
    const auto path = avatar->GetTOS().find(skeleton.m_ID[node]);
    if (path == avatar->GetTOS().end())
        return nullptr;
    Transform& root = GetAvatarRoot();
    // The empty path stands for the root itself.
    return path->second.empty() ? &root : root.FindByPath(path->second.c_str());
}

bool Animator::IsBoneTransform(const Transform* transform) const
{
    if (transform == nullptr)
        return false;
    // Resolves every bone by path until one matches, so this is too slow for use each frame on
    // many Transforms. The hand bones count twice, once for each hand.
    for (int bone = 0; bone < HumanTrait::GetBodyBoneCount() + 2 * HumanTrait::GetHandBoneCount(); ++bone)
        if (GetBoneTransform(bone) == transform)
            return true;
    return false;
}

bool Animator::ValidateGoalIndex(int goal) const
{
    // There are four goals; 0 and 1 are the feet.
    if (goal >= 0 && goal <= 3)
        return true;
    ErrorString("Invalid Goal Index");
    return false;
}

Vector3f Animator::GetIKPosition(int goal) const
{
    // The goals hold world positions of the last posed frame. Without a human pose the getters
    // answer with neutral values and the setters do nothing.
    if (!ValidateGoalIndex(goal) || !HasHumanPose())
        return Vector3f(0, 0, 0);
    const kinovar::float4& t = m_Set.ikPose->m_GoalArray[goal].m_X.t;
    return Vector3f(t.x, t.y, t.z);
}

void Animator::SetIKPosition(int goal, const Vector3f& position)
{
    if (ValidateGoalIndex(goal) && HasHumanPose())
        m_Set.ikPose->m_GoalArray[goal].m_X.t = kinovar::float4(position.x, position.y, position.z, 0);
}

Quaternionf Animator::GetIKRotation(int goal) const
{
    if (!ValidateGoalIndex(goal) || !HasHumanPose())
        return Quaternionf::identity();
    const kinovar::float4& q = m_Set.ikPose->m_GoalArray[goal].m_X.q;
    return NormalizeSafe(Quaternionf(q.x, q.y, q.z, q.w));
}

void Animator::SetIKRotation(int goal, const Quaternionf& rotation)
{
    if (ValidateGoalIndex(goal) && HasHumanPose())
        m_Set.ikPose->m_GoalArray[goal].m_X.q = ToFloat4(NormalizeSafe(rotation));
}

float Animator::GetIKPositionWeight(int goal) const
{
    return ValidateGoalIndex(goal) && HasHumanPose() ? m_Set.ikPose->m_GoalArray[goal].m_WeightT : 0.0f;
}

void Animator::SetIKPositionWeight(int goal, float weight)
{
    if (ValidateGoalIndex(goal) && HasHumanPose())
        m_Set.ikPose->m_GoalArray[goal].m_WeightT = weight;
}

float Animator::GetIKRotationWeight(int goal) const
{
    return ValidateGoalIndex(goal) && HasHumanPose() ? m_Set.ikPose->m_GoalArray[goal].m_WeightR : 0.0f;
}

void Animator::SetIKRotationWeight(int goal, float weight)
{
    if (ValidateGoalIndex(goal) && HasHumanPose())
        m_Set.ikPose->m_GoalArray[goal].m_WeightR = weight;
}

void Animator::SetLookAtPosition(const Vector3f& position)
{
    if (IsInitialized())
        m_LookAtPosition = position;
}

Vector3f Animator::GetBodyPosition() const
{
    if (!HasHumanPose())
        return Vector3f(0, 0, 0);
    const kinovar::float4& t = m_Set.ikPose->m_RootX.t;
    return Vector3f(t.x, t.y, t.z);
}

Quaternionf Animator::GetBodyRotation() const
{
    if (!HasHumanPose())
        return Quaternionf::identity();
    const kinovar::float4& q = m_Set.ikPose->m_RootX.q;
    return NormalizeSafe(Quaternionf(q.x, q.y, q.z, q.w));
}

void Animator::SetBodyPosition(const Vector3f& position)
{
    if (HasHumanPose())
        m_Set.ikPose->m_RootX.t = kinovar::float4(position.x, position.y, position.z, 0);
}

void Animator::SetBodyRotation(const Quaternionf& rotation)
{
    if (HasHumanPose())
        m_Set.ikPose->m_RootX.q = ToFloat4(rotation);
}

float Animator::GetGravityWeight() const
{
    return HasHumanPose() ? m_Set.motion.m_GravityWeight : 0.0f;
}

Vector3f Animator::GetPivotPosition() const
{
    if (!HasHumanPose())
        return Vector3f(0, 0, 0);
    const kinovar::float4& pivot = m_Set.avatarMemory->m_Pivot;
    return Vector3f(pivot.x, pivot.y, pivot.z);
}

float Animator::GetPivotWeight() const
{
    return HasHumanPose() ? m_Set.avatarMemory->m_PivotWeight : 0.0f;
}

// ---------------------------------------------------------------------------
// Sampling and statistics.

bool Animator::SampleHumanPose(const kinovar::HumanPose* pose)
{
    // Poses the humanoid in the scene without an evaluation set, from the avatar asset alone. Null
    // asks for the neutral pose. False means that the avatar is not a usable humanoid or that
    // memory ran out.
    const Avatar* avatar = m_Avatar.Dereference();
    const kinovar::AvatarConstant* constant = avatar != nullptr ? avatar->GetAvatarConstant() : nullptr;
    if (constant == nullptr || !constant->IsHuman() || constant->m_HumanSkeletonIndexArray.IsNull())
        return false;
    const kinovar::Human& human = *constant->m_Human;
    // The arena is not reset here: SampleMotion has done so, and the pose it passes in lives in
    // the same arena.
    kinovar::memory::Allocator& allocator = m_SampleAllocator;
    kinovar::SkeletonPose* local = kinovar::CreateSkeletonPose(*human.m_Skeleton, allocator);
    kinovar::SkeletonPose* global = kinovar::CreateSkeletonPose(*human.m_Skeleton, allocator);
    kinovar::HumanPose* neutral = allocator.Construct<kinovar::HumanPose>();
    kinovar::HumanPose* placed = allocator.Construct<kinovar::HumanPose>();
    if (local == nullptr || global == nullptr || neutral == nullptr || placed == nullptr)
        return false;
    kinovar::ResetHumanPose(*neutral);
    Transform& transform = *GetGameObject().GetTransformComponent();
    kinovar::xform x;
    x.t = ToFloat4(transform.GetPosition());
    x.q = ToFloat4(transform.GetRotation());
    const Vector3f scale = transform.GetWorldScaleLossy();
    x.s = kinovar::float4(scale.x, scale.y, scale.z, 1);
    kinovar::ApplyHumanPose(human, pose != nullptr ? *pose : *neutral, nullptr, x, *placed, *local, *global);
    // Human node i stands for the avatar node the index map gives; its
    // Transform is the one of that node's path below the avatar root.
    std::vector<WalkEntry> walk;
    CollectTransformPathHashes(GetAvatarRoot(), walk);
    std::vector<Transform*> transforms(human.m_Skeleton->m_Count, nullptr);
    const kinovar::Skeleton& skeleton = *constant->m_AvatarSkeleton;
    for (std::uint32_t i = 0; i < transforms.size() && i < constant->m_HumanSkeletonIndexCount; ++i)
    {
        const std::int32_t node = constant->m_HumanSkeletonIndexArray[i];
        if (node < 0 || static_cast<std::uint32_t>(node) >= skeleton.m_Count)
            continue;
        for (const WalkEntry& w : walk)
            if (w.pathHash == skeleton.m_ID[node])
            {
                transforms[i] = w.transform;
                break;
            }
    }
    WriteHumanPose(human, *local, transforms);
    return true;
}

// Samples one clip at one time straight into the scene, leaving the running state alone. It wraps
// the clip in a tiny controller so that the ordinary bindings and curve maps can be used. False
// tells the caller that the clip was not sampled here.
bool Animator::SampleMotion(AnimationClip& clip, float time)
{
    if (!IsAttached())
        return false;
    // Releases the scratch of the previous call; what is allocated below lives until the next one.
    m_SampleAllocator.Reset();
    if (!clip.IsAnimatorMotion() || clip.GetMuscleClip() == nullptr)
    {
        // The caller samples the clip another way; a humanoid stands in its
        // default pose meanwhile.
        SampleHumanPose(nullptr);
        return false;
    }
    kinovar::memory::Allocator& allocator = m_SampleAllocator;
    // One layer, one state playing one leaf for the clip.
    const std::uint32_t clipID = kinovar::CRC32(clip.GetName());
    kinovar::BlendTreeConstant* tree = kinovar::build::MakeBlendTree({ kinovar::build::Leaf(clipID) }, allocator);
    kinovar::StateMachineConstant* machine = tree != nullptr ? kinovar::build::MakeStateMachine({ kinovar::build::StateSpec { clipID, tree } }, {}, 0, allocator)
                                                             : nullptr;
    kinovar::ControllerConstant* controller = allocator.Construct<kinovar::ControllerConstant>();
    kinovar::LayerConstant* layer = allocator.Construct<kinovar::LayerConstant>();
    OffsetPtr<kinovar::LayerConstant>* layers = allocator.ConstructArray<OffsetPtr<kinovar::LayerConstant>>(1);
    OffsetPtr<kinovar::StateMachineConstant>* machines = allocator.ConstructArray<OffsetPtr<kinovar::StateMachineConstant>>(1);
    if (machine == nullptr || controller == nullptr || layer == nullptr || layers == nullptr || machines == nullptr)
        return false;
    layer->m_StateMachineIndex = 0;
    layer->m_DefaultWeight = 1;
    kinovar::SetFullHumanPoseMask(layer->m_BodyMask);
    kinovar::SetOffsetPtr(layers[0], layer);
    kinovar::SetOffsetPtr(machines[0], machine);
    controller->m_LayerCount = 1;
    kinovar::SetOffsetPtr(controller->m_LayerArray, layers);
    controller->m_StateMachineCount = 1;
    kinovar::SetOffsetPtr(controller->m_StateMachineArray, machines);
    std::unique_ptr<ControllerBindings> bindings = CreateControllerBindings(controller, { PPtr<AnimationClip>(&clip) });
    if (bindings == nullptr || bindings->animationSet == nullptr)
        return false;
    const kinovar::AnimationSet& set = *bindings->animationSet;
    // Passing false samples every curve of the clip, since nothing here has been trimmed against
    // the scene.
    kinovar::AnimationSetMemory* memory = kinovar::CreateAnimationSetMemory(set, false, allocator);
    kinovar::ValueArray* values = kinovar::CreateValueArray(*set.m_DynamicFullValuesConstant, allocator);
    if (memory == nullptr || values == nullptr || memory->m_ClipMemory == nullptr || memory->m_ClipMemory[0] == nullptr)
        return false;
    kinovar::ClipOutput* output = kinovar::CreateClipOutput(set.m_ClipEntries[0].m_CurveCount, allocator);
    if (output == nullptr)
        return false;
    kinovar::EvaluateClip(*set.m_ClipEntries[0].m_Clip->m_Clip, kinovar::ClipInput { time }, *memory->m_ClipMemory[0], *output);
    // A humanoid takes the clip's muscles and body.
    if (IsHuman())
    {
        // The human pose is written before the Transform curves below, so curves for the same
        // Transform have the last word.
        kinovar::HumanPose* pose = allocator.Construct<kinovar::HumanPose>();
        if (pose != nullptr)
        {
            kinovar::ResetHumanPose(*pose);
            kinovar::ClipValuesToHumanPose(*set.m_ClipEntries[0].m_Clip, output->m_Values, *pose);
            SampleHumanPose(pose);
        }
    }
    // The clip's values at their Transforms; nothing else of the hierarchy moves.
    Transform& root = GetAvatarRoot();
    std::vector<WalkEntry> walk;
    CollectTransformPathHashes(root, walk);
    const kinovar::AnimationSetClip& entry = set.m_ClipEntries[0];
    std::int32_t next[3] = {};
    for (const TransformBinding& binding : bindings->transformBindings)
    {
        // Counts on even when the binding is skipped below, because the curve maps are indexed by
        // position within one attribute.
        const std::int32_t index = next[binding.attribute - 1]++;
        const std::int32_t* map = binding.attribute == 1 ? entry.m_PositionMap : binding.attribute == 2 ? entry.m_QuaternionMap : entry.m_ScaleMap;
        const std::uint32_t width = binding.attribute == 2 ? 4 : 3;
        // A negative entry means that the clip has no such curve. The sum is taken in 64 bits, so
        // that a large index cannot wrap round and pass the check.
        if (map == nullptr || map[index] < 0 || std::uint64_t(map[index]) + width > output->m_Count)
            continue;
        const float* v = output->m_Values + map[index];
        for (const WalkEntry& w : walk)
            if (w.pathHash == binding.path)
            {
                if (binding.attribute == 1)
                    w.transform->SetLocalPosition(Vector3f(v[0], v[1], v[2]));
                else if (binding.attribute == 2)
                    w.transform->SetLocalRotation(NormalizeSafe(Quaternionf(v[0], v[1], v[2], v[3])));
                else
                    w.transform->SetLocalScale(Vector3f(v[0], v[1], v[2]));
                break;
            }
    }
    // And its float and bool properties.
    AnimationBindingCache& cache = GetAnimationBindingCache();
    for (std::size_t k = 0; entry.m_FloatMap != nullptr && k < bindings->floatBindings.size(); ++k)
    {
        const StoredGenericBinding& binding = bindings->floatBindings[k];
        const std::int32_t curve = entry.m_FloatMap[k];
        // Animator curves drive parameters and not scene properties, so they are skipped here as
        // they are in BindTransforms.
        if (binding.classID == ClassID::Animator || curve < 0 || std::uint64_t(curve) >= output->m_Count)
            continue;
        for (const WalkEntry& w : walk)
            if (w.pathHash == binding.path)
            {
                GenericBoundCurve bound;
                if (cache.BindGeneric(binding, *w.transform, bound) != kBoundTypeNone && bound.SetFloat(output->m_Values[curve]) && bound.targetObject != nullptr)
                    NotifyAnimatedObject(*bound.targetObject);
                break;
            }
    }
    return true;
}

// Sums over the controller's clip list. The result is zeroed first, so an unbound animator reports
// zeros, and a clip listed twice is counted twice.
void Animator::SumClipStatistics(ClipStatistics& statistics) const
{
    statistics = ClipStatistics();
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    if (!IsInitialized() || controller == nullptr)
        return;
    for (const PPtr<AnimationClip>& reference : controller->GetAnimationClips())
    {
        AnimationClip* clip = reference.Dereference();
        if (clip == nullptr)
            continue;
        ClipStatistics one;
        clip->GetStatistics(one);
        statistics.size += one.size;
        statistics.position += one.position;
        statistics.rotation += one.rotation;
        statistics.scale += one.scale;
        statistics.muscle += one.muscle;
        statistics.generic += one.generic;
        statistics.pptr += one.pptr;
        statistics.total += one.total;
        statistics.constant += one.constant;
        statistics.dense += one.dense;
        statistics.streamed += one.streamed;
    }
}

std::string Animator::GetStats() const
{
    if (!IsInitialized())
        return "Not initialized";
    ClipStatistics s;
    SumClipStatistics(s);
    RuntimeAnimatorController* controller = m_Controller.Dereference();
    const int clipCount = controller != nullptr ? static_cast<int>(controller->GetAnimationClips().size()) : 0;
    // No curves at all: every share is 0 rather than 0 / 0.
    auto share = [&s](int count) { return s.total > 0 ? static_cast<float>(count) / static_cast<float>(s.total) * 100.0f : 0.0f; };
    // Reused for each line; snprintf cuts a longer line off instead of writing past the end.
    char line[256];
    std::string text;
    std::snprintf(line, sizeof(line), "Clip Count: %d\n", clipCount);
    text += line;
    std::snprintf(line, sizeof(line), "Curves Pos: %d Rot: %d Scale: %d Muscles: %d Generic: %d PPtr: %d\n", s.position, s.rotation, s.scale, s.muscle,
                  s.generic, s.pptr);
    text += line;
    std::snprintf(line, sizeof(line), "Curves Count: %d Constant: %d (%.1f%%) Dense: %d (%.1f%%) Stream: %d (%.1f%%)\n", s.total, s.constant,
                  share(s.constant), s.dense, share(s.dense), s.streamed, share(s.streamed));
    text += line;
    return text;
}

// Reads and writes the stored settings. Names and order belong to the file format, so changing
// either affects existing files; runtime state such as m_Set and the recorder is not stored.
template<class TransferFunction>
void Animator::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(3);
    transfer.Transfer(m_Avatar, "m_Avatar");
    transfer.Transfer(m_Controller, "m_Controller");
    // A pass that just remaps object references has done its work with the two fields above.
    if constexpr (TransferFunction::IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_CullingMode, "m_CullingMode");
    transfer.Transfer(m_UpdateMode, "m_UpdateMode");
    transfer.Transfer(m_ApplyRootMotion, "m_ApplyRootMotion", MetaFlags(0x800000));
    // The single byte of the bool before it would leave the stream unaligned for what follows.
    transfer.Align();
    transfer.Transfer(m_HasTransformHierarchy, "m_HasTransformHierarchy", MetaFlags(0x800000));
    transfer.Transfer(m_AllowConstantClipSamplingOptimization, "m_AllowConstantClipSamplingOptimization");
}
