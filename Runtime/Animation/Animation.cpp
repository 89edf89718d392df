/*
 * Plays legacy animation clips on a game object: clips in the component's list get an
 * AnimationState, and an update advances the states, blends their curves and writes the results
 * into the bound targets. A manager drives linked components from the player loop, with one list
 * for fixed steps and one for the rest. Play, fade and queue calls change just the states and the
 * queue; values are written when UpdateAnimation or Sample reaches SampleInternal. Bits in
 * m_DirtyMask connect the two halves: 1 asks for curves to be bound again, 2 for states to be
 * sorted, and both are settled before blending. m_States owns the states, while the queue and the
 * active array merely point at them, so a state must leave those before it is deleted.
 */
#include "Runtime/Animation/Animation.h"

#include "Runtime/Animation/CurveKeyUtilities.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstdio>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Animation, &Animation::InitializeClass, nullptr, &Animation::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Animation)

void CreateAnimationStateNetworkProvider();
void DestroyAnimationStateNetworkProvider();

namespace AnimationDetail
{
// Null before Initialize and after Cleanup, so code that links or updates tests it first.
AnimationManager* g_Manager = nullptr;
// A weight at or below this counts as zero: the state is not blended and gives no reason to
// sample, and a weight total this small is not divided by.
const float kWeightThreshold = 0.0001f;

double Now() { return GetTimeManager().GetCurTime(); }

// The component is registered as a raw pointer in userData, so its registrations must be gone
// before it is.
void OnRendererEventCallback(void* userData, Object* sender, int kind)
{
    static_cast<Animation*>(userData)->OnRendererEvent(static_cast<Renderer*>(sender), kind);
}

// Writes a blended value into the transform's own member, as bound; the
// transforms hear of it once per animated root when the sample ends
// (SendTransformChanges), not once per curve. Scale keeps its type current.
void WriteTransformValue(Transform& transform, const BoundLegacyCurve& bound, int kind, const Vector3f& v, const Quaternionf& q)
{
    // A weighted sum of quaternions is seldom of unit length, so it is normalized here. A length
    // below 0.00001, such as the all-zero start value of a blend that nothing was added to,
    // becomes the identity instead of being divided by.
    if (kind == kLegacyRotation)
    {
        const float length = Magnitude(q);
        *static_cast<Quaternionf*>(bound.targetWord) = length < 0.00001f ? Quaternionf(0, 0, 0, 1) : q * (1.0f / length);
        return;
    }
    *static_cast<Vector3f*>(bound.targetWord) = v;
    if (kind == kLegacyScale)
        transform.UpdateScaleType();
}

// Blend mode 0 picks the states that BlendStates mixes, mode 1 those that ApplyAdditiveStates lays
// on top. A disabled state or one without a clip belongs to neither.
bool ContributesToBlend(const AnimationState& s, int blendMode)
{
    return s.GetClip() != nullptr && s.IsEnabled() && s.GetWeight() > kWeightThreshold && s.GetBlendMode() == blendMode;
}

void NotFoundError(const std::string& name, const Animation& self)
{
    ErrorStringObject(FormatString("The animation state %s could not be played because it couldn't be found!\nPlease attach an animation clip with the name '%s' or call this function only for existing animations.",
                          name.c_str(), name.c_str()),
        self.GetInstanceID());
}

void NotAttachedError(const AnimationState& state, const Animation& self)
{
    ErrorStringObject(FormatString("The animation state %s could not be played because it is not attached to the animation component!\nYou have to provide an animation state that is attached to the same animation component.",
                          state.GetName().c_str()),
        self.GetInstanceID());
}
}
using namespace AnimationDetail;

// ---------------------------------------------------------------------------
// The manager.

AnimationManager* GetAnimationManagerPtr() { return g_Manager; }

// Both loop callbacks get the same hook, because Update itself asks the time manager which list is
// due. A second call keeps the existing manager and its links.
void AnimationManager::Initialize()
{
    if (g_Manager == nullptr)
        g_Manager = new AnimationManager();
    GetPlayerLoopCallbacks().animationUpdate = &AnimationManager::UpdateHook;
    GetPlayerLoopCallbacks().animationUpdateSecond = &AnimationManager::UpdateHook;
    CreateAnimationStateNetworkProvider();
}

// The nodes are members of the components and are not owned by the lists, so they are unlinked,
// not deleted, before the manager and its lists go away.
void AnimationManager::Cleanup()
{
    if (g_Manager == nullptr)
        return;
    for (IntrusiveList<Animation>* list : { &g_Manager->m_Normal, &g_Manager->m_Physics })
        while (!list->IsEmpty())
            list->Front()->Unlink();
    delete g_Manager;
    g_Manager = nullptr;
    DestroyAnimationStateNetworkProvider();
}

void AnimationManager::UpdateHook()
{
    if (g_Manager != nullptr)
        g_Manager->Update();
}

// Unlinking first keeps a node in one list at most, so this also serves to move a component
// between the two lists.
void AnimationManager::Link(Animation::ManagerNode& node, bool physics)
{
    node.Unlink();
    (physics ? m_Physics : m_Normal).PushBack(node);
}

void AnimationManager::Update()
{
    TimeManager& time = GetTimeManager();
    const bool fixed = time.IsInsideFixedStep();
    const double now = time.GetCurTime();
    IntrusiveList<Animation>& list = fixed ? m_Physics : m_Normal;
    // Components walk from a local list, so one that unlinks itself or
    // others during its update never breaks the walk.
    IntrusiveList<Animation> local;
    while (!list.IsEmpty())
    {
        Animation::ManagerNode* node = list.Front();
        node->Unlink();
        local.PushBack(*node);
    }
    while (!local.IsEmpty())
    {
        Animation::ManagerNode* node = local.Front();
        // The node returns to its own list before its component runs. If the component then
        // unlinks or destroys itself, that holds, and nothing here touches the node afterwards. A
        // component linked during the walk lands in the member list and waits for a later pass.
        node->Unlink();
        list.PushBack(*node);
        node->GetOwner()->UpdateAnimation(now);
    }
}

// ---------------------------------------------------------------------------
// Life cycle.

Animation::Animation(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode), m_ManagerNode(this)
{
}

// Renderers keep a raw pointer to this component, so they are told to forget it before the data
// their callback uses is torn down. Unlinking the node keeps the manager's list from pointing into
// freed memory.
Animation::~Animation()
{
    UnregisterRendererEvents();
    DeleteAllStates();
    ClearBoundCurves();
    m_Queue.clear();
    m_Animations.clear();
    m_SyncedLayers.clear();
    m_ManagerNode.Unlink();
}

void Animation::InitializeClass()
{
    AnimationState::InstallClipCallback();
    AnimationManager::Initialize();
    RegisterFieldNameConversion("Animation", "m_PlayFixedFrameRate", "m_AnimatePhysics");
    RegisterFieldNameConversion("Animation", "m_AnimateIfVisible", "m_AnimateOnlyIfVisible");
}

void Animation::CleanupClass()
{
    AnimationState::RemoveClipCallback();
    AnimationManager::Cleanup();
}

void Animation::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    UnregisterRendererEvents();
    // Without states the registration waits: BuildAnimationStates does it when the first states
    // are made.
    if (m_CullingType == kBasedOnRenderers && !m_States.empty())
        RegisterRendererEvents();
    // The default clip starts for these three load modes alone, and then just in play mode on an
    // active object. kStopAll makes it replace whatever plays on the other layers as well.
    if (m_PlayAutomatically && (mode & (kAwakeLoadedFromFile | kAwakeCreatedFromCode | kAwakeActivation)) != 0)
    {
        if (IsAttached() && GetGameObject().IsActive() && IsInPlayMode())
            PlayDefaultAnimation(kStopAll);
    }
}

void Animation::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    // Operation 1 leaves the states, the queue and the bound curves as they are; any other value
    // stops playback and drops the bindings.
    if (operation == DeactivateOperation(1))
        return;
    Stop();
    if (!m_BoundCurves.empty())
        ClearBoundCurves();
}

// Unlinks first and then links if the conditions hold, so calling it after a change of enabling,
// visibility or states brings the link up to date in either direction. In play mode an invisible
// component stays out unless its culling type is kAlwaysAnimate, and one without states stays out
// too. Outside play mode an active, attached object is enough, and the normal list is used.
void Animation::AddToManager()
{
    m_ManagerNode.Unlink();
    if (g_Manager == nullptr || !IsAttached() || !GetGameObject().IsActive())
        return;
    if (IsInPlayMode())
    {
        if (!GetEnabled() || (!m_IsVisible && m_CullingType != kAlwaysAnimate) || m_States.empty())
            return;
        g_Manager->Link(m_ManagerNode, m_AnimatePhysics);
    }
    else
        g_Manager->Link(m_ManagerNode, false);
}

void Animation::RemoveFromManager() { m_ManagerNode.Unlink(); }

// Bound curves hold raw pointers into their targets. Dropping them sets dirty bit 1, so the next
// SampleInternal binds again before it writes.
void Animation::ClearBoundCurves()
{
    m_BoundCurves.clear();
    m_AnimatedTransforms.clear();
    // A count of 0 makes RebuildActiveStates compute the curve masks again, even if the same
    // states are active as before.
    m_ActiveStateCount = 0;
    m_DirtyMask |= 1;
}

// ---------------------------------------------------------------------------
// Clip list and states.

AnimationClip* Animation::CheckLegacyClip(AnimationClip* clip)
{
    // A missing clip is passed over silently, a clip of another type with a warning. Callers skip
    // the clip in both cases.
    if (clip == nullptr)
        return nullptr;
    if (clip->GetAnimationType() == AnimationClip::kLegacy)
        return clip;
    WarningStringObject(FormatString("The AnimationClip '%s' used by the Animation component '%s' must be marked as Legacy.",
                            clip->GetName(), GetName()),
        clip->GetInstanceID());
    return nullptr;
}

// Builds the states on first need and does nothing while any exist, so later changes to the clip
// list must update m_States themselves, as AddClip and RemoveClip do. A rejected clip gets no
// state, so an index into m_States need not match one into m_Animations.
void Animation::BuildAnimationStates()
{
    if (!m_States.empty() || m_Animations.empty())
        return;
    DeleteAllStates();
    m_States.reserve(m_Animations.size());
    const double now = Now();
    for (const PPtr<AnimationClip>& entry : m_Animations)
    {
        AnimationClip* clip = CheckLegacyClip(entry.Dereference());
        if (clip == nullptr)
            continue;
        // A clip whose wrap mode is 0 takes the component's mode; any other value in the clip
        // wins.
        AnimationState* state = new AnimationState();
        m_States.push_back(state);
        state->Init(clip->GetName(), clip, now, clip->GetWrapMode() != 0 ? clip->GetWrapMode() : m_WrapMode, false);
    }
    // Registering ends in SetVisible, which in play mode may already link the component and update
    // it, so the states must be complete by now. The AddToManager call below serves the other
    // culling types.
    if (m_CullingType == kBasedOnRenderers)
        RegisterRendererEvents();
    m_DirtyMask |= 1;
    AddToManager();
}

// The list is emptied before the first delete, so code reached from a state's destructor finds no
// dangling pointer in m_States. The active array keeps old addresses, but with a count of 0 they
// are compared at most, not read through.
void Animation::DeleteAllStates()
{
    States states;
    states.swap(m_States);
    for (AnimationState* state : states)
        delete state;
    m_Queue.clear();
    m_ActiveStateCount = 0;
}

// The caller must have taken the state out of m_States already; this clears the other places that
// point at it and then deletes it.
void Animation::DestroyState(AnimationState* state)
{
    // Queue entries go with their state, so none is ever read after it.
    RemoveQueueEntriesOf(state);
    for (int i = 0; i < kMaxActiveStates; ++i)
        if (m_ActiveStates[i] == state)
            m_ActiveStates[i] = nullptr;
    m_ActiveStateCount = 0;
    delete state;
}

void Animation::RemoveQueueEntriesOf(const AnimationState* state)
{
    // The remaining entries keep their order, which is the order in which UpdateQueue looks at
    // them.
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(), [&](const QueuedAnimation& q) { return q.state == state; }),
        m_Queue.end());
}

// Puts the clip in the list under the given name, replacing one of that name. The source itself is
// used only if its full range is wanted and its name already matches; otherwise a copy is made, so
// the source keeps its own name and curves.
void Animation::AddClip(AnimationClip& source, const std::string& name, int firstFrame, int lastFrame, bool addLoopFrame)
{
    AnimationClip* clip = CheckLegacyClip(&source);
    if (clip == nullptr)
        return;
    // The smallest and largest int together stand for the full range. A loop frame also rules out
    // the plain path, since it has to go through CopyCurveRange.
    const bool whole = firstFrame == std::numeric_limits<int>::min() && lastFrame == std::numeric_limits<int>::max() && !addLoopFrame;
    if (!whole || name != clip->GetName())
    {
        AnimationClip* copy = static_cast<AnimationClip*>(ProduceObject(ClassID::AnimationClip, 0, kMemAnimation, kCreateObjectDefault));
        copy->Reset();
        copy->SetSampleRate(clip->GetSampleRate());
        copy->SetWrapMode(clip->GetWrapMode());
        copy->SetAnimationType(clip->GetAnimationType());
        copy->SetBounds(clip->GetBounds());
        copy->GetEvents() = clip->GetEvents();
        copy->SetName(name.c_str());
        if (!whole)
        {
            // Frames are turned into seconds: at 30 samples per second, frames 30 to 60 give the
            // range 1.0 to 2.0.
            const float rate = clip->GetEffectiveSampleRate();
            CurveKeyUtilities::CopyCurveRange(*clip, *copy, float(firstFrame) / rate, float(lastFrame) / rate, addLoopFrame);
        }
        else
        {
            copy->GetRotationCurves() = clip->GetRotationCurves();
            copy->GetPositionCurves() = clip->GetPositionCurves();
            copy->GetScaleCurves() = clip->GetScaleCurves();
            copy->GetFloatCurves() = clip->GetFloatCurves();
        }
        copy->AwakeFromLoad(kAwakeCreatedFromCode);
        copy->ClipWasModified();
        clip = copy;
    }
    // The first entry of this name is overwritten where it stands, so the list order holds. Null
    // entries are passed over, and a name that is not found is appended.
    bool replaced = false;
    for (PPtr<AnimationClip>& entry : m_Animations)
    {
        AnimationClip* existing = entry.Dereference();
        if (existing != nullptr && name == existing->GetName())
        {
            entry = clip;
            replaced = true;
            break;
        }
    }
    if (!replaced)
        m_Animations.push_back(PPtr<AnimationClip>(clip));
    // Without states there is nothing to keep in step, since BuildAnimationStates will work from
    // the new list.
    if (m_States.empty())
        return;
    m_DirtyMask |= 1;
    // The old state of this name is destroyed, not updated, so its playback and queue entries end
    // here and pointers to it become invalid. This can happen inside an animation event, which is
    // why UpdateAnimation watches the state it is advancing.
    for (size_t i = 0; i < m_States.size(); ++i)
        if (m_States[i]->GetName() == name)
        {
            AnimationState* old = m_States[i];
            m_States.erase(m_States.begin() + std::ptrdiff_t(i));
            DestroyState(old);
            break;
        }
    AnimationState* state = new AnimationState();
    m_States.push_back(state);
    state->Init(name, clip, Now(), clip->GetWrapMode() != 0 ? clip->GetWrapMode() : m_WrapMode, false);
    // The new state sits at the end of the list, out of layer order, so the list has to be sorted
    // before the next blend.
    m_DirtyMask |= 2;
}

void Animation::RemoveClip(AnimationClip& clip)
{
    const size_t before = m_Animations.size();
    // Walking backwards lets entries be erased without skipping the one that follows, so
    // duplicates of the clip go as well.
    for (size_t i = m_Animations.size(); i-- > 0;)
        if (m_Animations[i].Dereference() == &clip)
            m_Animations.erase(m_Animations.begin() + std::ptrdiff_t(i));
    if (m_Animations.size() == before)
        return;
    // Matching by clip also catches queued clones, because a clone plays the clip of its source.
    for (size_t i = m_States.size(); i-- > 0;)
        if (m_States[i]->GetClip() == &clip)
        {
            AnimationState* old = m_States[i];
            m_States.erase(m_States.begin() + std::ptrdiff_t(i));
            DestroyState(old);
        }
    m_DirtyMask |= 1;
}

void Animation::RemoveClipByName(const std::string& name)
{
    if (m_Animations.empty())
        return;
    const size_t before = m_Animations.size();
    for (size_t i = m_Animations.size(); i-- > 0;)
    {
        AnimationClip* clip = m_Animations[i].Dereference();
        if (clip != nullptr && name == clip->GetName())
            m_Animations.erase(m_Animations.begin() + std::ptrdiff_t(i));
    }
    if (m_Animations.size() == before)
        return;
    // Here the state's own name decides, not its clip, unlike in RemoveClip.
    for (size_t i = m_States.size(); i-- > 0;)
        if (m_States[i]->GetName() == name)
        {
            AnimationState* old = m_States[i];
            m_States.erase(m_States.begin() + std::ptrdiff_t(i));
            DestroyState(old);
        }
    m_DirtyMask |= 1;
}

// The first match in the current list order wins. The pointer is good until the state is
// destroyed, for instance by AddClip with the same name or by removal of its clip.
AnimationState* Animation::GetState(const std::string& name)
{
    BuildAnimationStates();
    for (AnimationState* state : m_States)
        if (state->GetName() == name)
            return state;
    return nullptr;
}

int Animation::GetStateCount()
{
    BuildAnimationStates();
    return static_cast<int>(m_States.size());
}

// The index refers to the current order, which SortStates may change at the next sample, so an
// index should not be kept. Out-of-range values, negative ones included, give null.
AnimationState* Animation::GetStateAtIndex(int index)
{
    BuildAnimationStates();
    return index >= 0 && size_t(index) < m_States.size() ? m_States[size_t(index)] : nullptr;
}

// Compares addresses and reads nothing through the pointer, so a state of another component is
// simply not found.
bool Animation::HasState(const AnimationState* state) const
{
    return std::find(m_States.begin(), m_States.end(), state) != m_States.end();
}

// ---------------------------------------------------------------------------
// Settings and culling.

void Animation::SetWrapMode(int mode)
{
    // Overrides the mode of all present states, also those that took it from their clip. States
    // made later again prefer a non-zero mode of the clip.
    m_WrapMode = mode;
    for (AnimationState* state : m_States)
        state->SetWrapMode(mode);
}

void Animation::SetAnimatePhysics(bool animatePhysics)
{
    m_AnimatePhysics = animatePhysics;
    // An unlinked component needs no move: AddToManager reads the flag when it links.
    if (m_ManagerNode.IsLinked() && g_Manager != nullptr)
        g_Manager->Link(m_ManagerNode, animatePhysics);
}

void Animation::SetCullingType(int type)
{
    // Types 2 and 3 are stored as 1, so m_CullingType does not hold them after this call.
    const int newType = type == 2 || type == 3 ? 1 : type;
    // The hold of the old type is undone before the new one is stored: the link for
    // kAlwaysAnimate, the renderer callbacks for kBasedOnRenderers. Setting kAlwaysAnimate again
    // therefore unlinks and then links anew.
    if (m_CullingType == kAlwaysAnimate)
        RemoveFromManager();
    else if (m_CullingType == kBasedOnRenderers)
        UnregisterRendererEvents();
    m_CullingType = newType;
    if (newType == kAlwaysAnimate)
    {
        if (!m_ManagerNode.IsLinked())
            AddToManager();
    }
    else if (newType == kBasedOnRenderers && !m_States.empty())
        RegisterRendererEvents();
}

// Takes the renderers found under the object at this moment; ones added later are not watched
// until the next registration. The first step drops old callbacks so that none is registered
// twice. With no renderer at all the component counts as invisible.
void Animation::RegisterRendererEvents()
{
    UnregisterRendererEvents();
    if (IsAttached())
        if (Transform* transform = GetGameObject().QueryComponent<Transform>())
            CollectRenderers(*transform);
    UpdateVisibility();
}

// Goes depth first through the transform and its descendants, taking the one renderer that
// QueryComponent returns for an object.
void Animation::CollectRenderers(Transform& transform)
{
    if (Renderer* renderer = transform.GetGameObject().QueryComponent<Renderer>())
    {
        m_Renderers.push_back(renderer);
        renderer->AddEvent(&OnRendererEventCallback, this);
    }
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        if (Transform* child = transform.GetChild(i))
            CollectRenderers(*child);
}

// Reads through the stored pointers, so a renderer must leave m_Renderers before it is destroyed;
// OnRendererEvent sees to that.
void Animation::UnregisterRendererEvents()
{
    for (Renderer* renderer : m_Renderers)
        renderer->RemoveEvent(&OnRendererEventCallback, this);
    m_Renderers.clear();
}

void Animation::OnRendererEvent(Renderer* renderer, int kind)
{
    // One visible renderer settles the matter, so the others need no look. When one becomes
    // invisible or is destroyed, another may still be seen, so the remaining ones are asked. The
    // destroyed one leaves first, swapped with the last entry because the order has no meaning.
    if (kind == kRendererBecameVisibleEvent)
        SetVisible(true);
    else if (kind == kRendererBecameInvisibleEvent)
        UpdateVisibility();
    else if (kind == kWillDestroyObjectEvent)
    {
        auto found = std::find(m_Renderers.begin(), m_Renderers.end(), renderer);
        if (found != m_Renderers.end())
        {
            *found = m_Renderers.back();
            m_Renderers.pop_back();
        }
        UpdateVisibility();
    }
}

void Animation::UpdateVisibility()
{
    // Seen by a camera's culling, not the renderer's own visible setting
    // (which is on for every renderer that draws at all).
    bool visible = false;
    for (Renderer* renderer : m_Renderers)
        visible = visible || renderer->IsVisibleInScene();
    SetVisible(visible);
}

void Animation::SetVisible(bool visible)
{
    m_IsVisible = visible;
    if (!IsInPlayMode())
        return;
    // A component that was out of the list and is linked now gets updated at once. Otherwise it
    // would keep the pose from before it was unlinked until the next manager pass.
    const bool wasLinked = m_ManagerNode.IsLinked();
    AddToManager();
    if (m_ManagerNode.IsLinked() && !wasLinked)
        UpdateAnimation(Now());
}

// ---------------------------------------------------------------------------
// Playback.

bool Animation::Play(const std::string& name, int mode)
{
    // Mode 1 queues the clip behind what plays on its layer; other modes switch to it with no
    // fade. The result is true even for an unknown name, which just logs an error.
    if (mode == 1)
        CrossFadeQueued(name, 0.0f, 0, 0);
    else
        CrossFade(name, 0.0f, mode);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, int mode)
{
    if (AnimationState* state = GetState(name))
        CrossFadeState(*state, fadeLength, mode, true);
    else
        NotFoundError(name, *this);
}

void Animation::Blend(const std::string& name, float targetWeight, float fadeLength)
{
    if (AnimationState* state = GetState(name))
        BlendState(*state, targetWeight, fadeLength);
    else
        NotFoundError(name, *this);
}

AnimationState* Animation::CrossFadeQueued(const std::string& name, float fadeLength, int queueMode, int playMode)
{
    if (AnimationState* state = GetState(name))
        return CrossFadeQueuedState(*state, fadeLength, queueMode, playMode);
    NotFoundError(name, *this);
    return nullptr;
}

// Turns the target up to weight 1 and the other states down to 0. With the kStopAll bit this
// covers all layers, without it the target's layer alone: a target on layer 0 leaves a state on
// layer 1 playing.
void Animation::CrossFadeState(AnimationState& target, float fadeLength, int mode, bool clearQueue)
{
    const bool allLayers = (mode & kStopAll) != 0;
    // A length of 0.001 or less is treated as a hard switch: weights are set directly and the
    // other states stop at once.
    const bool fades = static_cast<double>(fadeLength) > 0.001;
    bool found = false;
    for (AnimationState* state : m_States)
    {
        if (!allLayers && state->GetLayer() != target.GetLayer())
            continue;
        if (state == &target)
        {
            state->SetEnabled(true);
            if (fades)
                state->FadeTo(1.0f, fadeLength, false);
            else
                state->SetWeightImmediate(1.0f, false);
            state->SetFadeLength(fadeLength);
            found = true;
        }
        else if (fades)
            state->FadeTo(0.0f, fadeLength, true);
        else
        {
            state->Stop();
            state->SetWeight(0.0f);
        }
    }
    // UpdateQueue passes false here, since starting one waiting clone must not throw out those
    // that wait behind it.
    if (clearQueue)
    {
        for (size_t i = 0; i < m_Queue.size();)
        {
            AnimationState* clone = m_Queue[i].state;
            if (allLayers || clone->GetLayer() == target.GetLayer())
            {
                clone->Stop();
                // The clone is marked instead of deleted, because this can run from an animation
                // event while UpdateAnimation walks m_States. That walk removes and deletes marked
                // states when it reaches them.
                clone->AddFlags(AnimationState::kQueuedClone | AnimationState::kDeleteNextUpdate);
                m_Queue.erase(m_Queue.begin() + std::ptrdiff_t(i));
            }
            else
                ++i;
        }
    }
    if (!found)
        NotAttachedError(target, *this);
}

// Changes this one state and leaves the other states and the queue alone, so several clips can be
// mixed by weight.
void Animation::BlendState(AnimationState& state, float targetWeight, float fadeLength)
{
    if (!HasState(&state))
    {
        NotAttachedError(state, *this);
        return;
    }
    state.SetEnabled(true);
    state.FadeTo(targetWeight, fadeLength, false);
    state.SetFadeLength(fadeLength);
}

// Makes a second state for the same clip, so a clip can wait in the queue while its own source
// state is still playing. m_States owns the clone.
AnimationState* Animation::CloneStateForQueue(AnimationState& source)
{
    BuildAnimationStates();
    if (!HasState(&source))
        return nullptr;
    AnimationState* clone = new AnimationState();
    // A clone of "walk" is named "walk - Queued Clone" and has the parent name "walk".
    // GetState("walk") thus still finds the source, while StopByName and IsPlaying reach the clone
    // through its parent name.
    clone->Init(source.GetName() + " - Queued Clone", source.GetClip(), Now(), source.GetWrapMode(), true);
    clone->SetParentName(source.GetName());
    clone->SetLayer(source.GetLayer());
    // The clone plays the same clip, so the curves already bound for the source fit it. Clearing
    // its dirty mask keeps its setup from causing a full rebind; bit 2 is set below because the
    // list did grow.
    clone->ShareCurveTable(source);
    clone->ClearDirtyMask();
    m_States.push_back(clone);
    m_DirtyMask |= 2;
    return clone;
}

// The result is the clone, not the state passed in. It is destroyed when the update finds it
// marked for deletion, so callers should not hold on to it.
AnimationState* Animation::CrossFadeQueuedState(AnimationState& state, float fadeLength, int queueMode, int playMode)
{
    AnimationState* clone = CloneStateForQueue(state);
    if (clone == nullptr)
    {
        NotAttachedError(state, *this);
        return nullptr;
    }
    clone->AddFlags(AnimationState::kQueuedClone);
    // A non-zero queue mode starts the clone right away and clears the queue; 0 leaves it to
    // UpdateQueue to start it when the time comes.
    if (queueMode != 0)
        CrossFadeState(*clone, fadeLength, playMode, true);
    else
        m_Queue.push_back(QueuedAnimation { playMode, fadeLength, clone });
    return clone;
}

void Animation::PlayState(AnimationState& state, int mode)
{
    if (mode == 1)
        CrossFadeQueuedState(state, 0.0f, 0, 0);
    else
        CrossFadeState(state, 0.0f, mode, true);
}

void Animation::Stop()
{
    for (AnimationState* state : m_States)
        state->Stop();
    m_Queue.clear();
}

void Animation::StopByName(const std::string& name)
{
    for (AnimationState* state : m_States)
        if (state->GetName() == name || ((state->GetFlags() & AnimationState::kIsClone) && state->GetParentName() == name))
            state->Stop();
    // Waiting clones must go as well, or UpdateQueue would start them later.
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(),
                      [&](const QueuedAnimation& q) { return q.state->GetParentName() == name; }),
        m_Queue.end());
}

void Animation::Rewind()
{
    for (AnimationState* state : m_States)
        state->SetTime(0.0f);
}

void Animation::RewindByName(const std::string& name)
{
    // With no states there is nothing to rewind, and GetState would build them for no use.
    if (m_States.empty())
        return;
    if (AnimationState* state = GetState(name))
        state->SetTime(0.0f);
}

bool Animation::IsPlaying(const std::string& name)
{
    BuildAnimationStates();
    for (AnimationState* state : m_States)
    {
        if (!state->IsEnabled())
            continue;
        if (state->GetName() == name || ((state->GetFlags() & AnimationState::kIsClone) && state->GetParentName() == name))
            return true;
    }
    return false;
}

bool Animation::GetIsPlaying() const
{
    for (AnimationState* state : m_States)
        if (state->IsEnabled())
            return true;
    return false;
}

bool Animation::PlayDefaultAnimation(int mode)
{
    AnimationClip* clip = m_Animation.Dereference();
    if (clip == nullptr)
        return false;
    BuildAnimationStates();
    for (AnimationState* state : m_States)
        if (state->GetClip() == clip)
        {
            // Returning straight after this matters: with mode 1 the call appends a clone to
            // m_States, which may invalidate the loop's iterators.
            PlayState(*state, mode);
            return true;
        }
    LogStringObject("Default clip could not be found in attached animations list.", GetInstanceID());
    return false;
}

// The list stays sorted and free of duplicates, so a layer is synchronized once per update however
// often it is added.
void Animation::SyncLayer(int layer)
{
    auto at = std::lower_bound(m_SyncedLayers.begin(), m_SyncedLayers.end(), layer);
    if (at == m_SyncedLayers.end() || *at != layer)
        m_SyncedLayers.insert(at, layer);
}

// Brings the enabled states of a layer to one normalized time and speed, averaged by weight. Two
// states of weight 0.5 and speed 1, with lengths 1 and 2 and both at time 0.5, give a mean time of
// 0.375 and a mean speed of 0.75. Their times become 0.375 and 0.75 and their speeds 0.75 and 1.5,
// so both finish together.
void Animation::SyncLayerStates(int layer)
{
    float weightSum = 0, speedSum = 0, timeSum = 0;
    for (AnimationState* state : m_States)
    {
        if (!state->IsEnabled() || state->GetLayer() != layer)
            continue;
        const float length = state->GetRange().second;
        // A state of length 0 has no normalized time and takes no part.
        if (length == 0.0f)
            continue;
        const float w = std::max(state->GetWeight(), 0.0f);
        weightSum += w;
        speedSum += w * state->GetSpeed() / length;
        timeSum += w * static_cast<float>(state->GetTime() / length);
    }
    // With almost no weight the averages would divide by nearly zero, so the states keep their own
    // times and speeds.
    if (weightSum <= kWeightThreshold)
        return;
    for (AnimationState* state : m_States)
    {
        if (!state->IsEnabled() || state->GetLayer() != layer)
            continue;
        const float length = state->GetRange().second;
        if (length == 0.0f)
            continue;
        state->SetEffectiveSpeed(length * (speedSum / weightSum));
        state->SetTime(length * (timeSum / weightSum));
    }
}

// Finds the longest time left among the enabled states, over all layers and on the given one. Wrap
// modes other than default and once never end by themselves and count as infinite, so a looping
// state holds the queue back until it is stopped. With nothing enabled both results are 0.
void Animation::ComputeRemainingTimes(int layer, double& allLayers, double& onLayer) const
{
    allLayers = 0;
    onLayer = 0;
    const double inf = std::numeric_limits<double>::infinity();
    for (AnimationState* state : m_States)
    {
        if (!state->IsEnabled())
            continue;
        double left = inf;
        if (state->GetWrapMode() == AnimationState::kWrapDefault || state->GetWrapMode() == AnimationState::kWrapOnce)
            left = state->GetRange().second - state->GetTime();
        allLayers = std::max(allLayers, left);
        if (state->GetLayer() == layer)
            onLayer = std::max(onLayer, left);
    }
}

bool Animation::UpdateQueue()
{
    bool started = false;
    for (size_t i = 0; i < m_Queue.size();)
    {
        // Copied, because the entry is erased before its values are used.
        const QueuedAnimation entry = m_Queue[i];
        double all = 0, layer = 0;
        ComputeRemainingTimes(entry.state->GetLayer(), all, layer);
        const double wait = (entry.playMode & kStopAll) ? all : layer;
        // A clone starts as soon as the time left fits into its fade, so both clips overlap during
        // it. With 0.3 left and a fade of 0.5 it starts now; with a fade of 0 it waits until
        // nothing is left.
        if (wait <= entry.fadeLength)
        {
            m_Queue.erase(m_Queue.begin() + std::ptrdiff_t(i));
            // The clone is enabled by this call, so the entries after it already count its running
            // time. Clones queued on one layer therefore play one after the other.
            CrossFadeState(*entry.state, entry.fadeLength, entry.playMode, false);
            started = true;
        }
        else
            ++i;
    }
    return started;
}

// ---------------------------------------------------------------------------
// The update.

void Animation::UpdateAnimation(double now)
{
    // UpdateTime fires animation events, and their handlers can lead back here, for example
    // through SetVisible. A nested walk would erase states that the outer one is still using.
    if (m_EventWalkDepth > 0)
    {
        ErrorStringObject("Updating an animation from its own animation event is not possible.", GetInstanceID());
        return;
    }
    // Runs before the times move, so that the states of a synced layer advance from a common point
    // at a common speed.
    for (size_t i = 0; i < m_SyncedLayers.size(); ++i)
        SyncLayerStates(m_SyncedLayers[i]);

    // Kept in a local because an event may delete this component. The lookup after the event must
    // not read a member, and on a mismatch the method leaves without touching even
    // m_EventWalkDepth.
    const int selfID = GetInstanceID();
    std::vector<AnimationState*> stopped;
    bool needsSample = false;
    for (size_t i = 0; i < m_States.size();)
    {
        AnimationState* state = m_States[i];
        if (state->IsEnabled())
        {
            // The state is watched across its events: one that removes its
            // clip (or adds one under its name) destroys it, and a new state
            // may then sit at the same address.
            std::optional<AnimationState::DestructionWatch> watch(std::in_place, *state);
            ++m_EventWalkDepth;
            const bool stoppedNow = state->UpdateTime(now, this);
            // An event may have destroyed this component, or removed states.
            if (InstanceIDToObjectNoLock(selfID) != this)
                return;
            --m_EventWalkDepth;
            const bool destroyed = watch->destroyed;
            watch.reset();
            // The index is not advanced here: if the list shifted, whatever now stands at i is
            // examined next.
            if (destroyed || i >= m_States.size() || m_States[i] != state)
                continue;
            if (stoppedNow && !state->IsMarkedForDeletion())
                stopped.push_back(state);
        }
        if (state->GetClip() != nullptr && state->IsEnabled() && state->GetWeight() > kWeightThreshold)
            needsSample = true;
        // Requests made on the state itself are gathered in the component's mask, so that
        // SampleInternal rebinds or sorts once for all of them.
        m_DirtyMask |= state->GetDirtyMask();
        state->ClearDirtyMask();
        if (state->IsMarkedForDeletion())
        {
            // The pointer must leave both lists before the state is deleted; DestroyState handles
            // the queue and the active array.
            stopped.erase(std::remove(stopped.begin(), stopped.end(), state), stopped.end());
            m_States.erase(m_States.begin() + std::ptrdiff_t(i));
            DestroyState(state);
            m_DirtyMask |= 2;
            continue;
        }
        ++i;
    }
    // Comes after the times have moved, so the remaining times are current. A clone started here
    // has to show in this same update.
    if (UpdateQueue())
        needsSample = true;
    // States that stopped in this pass get one more sample between the Begin and End calls.
    // Disabled states take no part in blending, so the final pose of a clip that ran out between
    // two updates would otherwise not be written.
    if (!stopped.empty())
    {
        for (AnimationState* state : stopped)
            state->BeginLastFrameSample();
        SampleInternal();
        for (AnimationState* state : stopped)
            state->EndLastFrameSample();
    }
    else if (needsSample)
        SampleInternal();
}

// ---------------------------------------------------------------------------
// Sampling.

void Animation::Sample()
{
    // Sampling rebuilds and sorts the states that the event walk is going
    // through: refused from the component's own events, at any depth.
    if (m_EventWalkDepth > 0)
    {
        ErrorStringObject("Sampling an animation from its own animation event is not possible.", GetInstanceID());
        return;
    }
    // Uses the times and weights as they stand and advances nothing, so a caller can set a state's
    // time and see that pose at once.
    bool any = false;
    for (AnimationState* state : m_States)
    {
        m_DirtyMask |= state->GetDirtyMask();
        state->ClearDirtyMask();
        if (state->GetClip() != nullptr && state->IsEnabled() && state->GetWeight() > kWeightThreshold)
            any = true;
    }
    if (any)
        SampleInternal();
}

// The order matters. Validation may itself ask for a rebind, so it precedes the test of bit 1.
// Sorting precedes the active list, whose slots follow the sorted order. Additive states build on
// the pose that blending has just written, and the transforms are told last, when their values are
// final.
void Animation::SampleInternal()
{
    ValidateBoundCurves();
    if (m_DirtyMask & 1)
        RebuildBoundCurves();
    if (m_DirtyMask & 2)
        SortStates();
    if (m_BoundCurves.empty())
        return;
    // False means that more states contribute than the active array can hold, so blending goes
    // through the full list. With no active state the blend is skipped and the targets keep their
    // values.
    if (!RebuildActiveStates())
        BlendStates(true);
    else if (m_ActiveStateCount != 0)
        BlendStates(false);
    ApplyAdditiveStates();
    SendTransformChanges();
}

void Animation::ValidateBoundCurves()
{
    for (const BoundLegacyCurve& bound : m_BoundCurves)
    {
        // An entry without ID and object was not bound to anything and cannot go stale.
        if (bound.targetInstanceID == 0 && bound.targetObject == nullptr)
            continue;
        // The stored pointer is compared, not read. If the ID leads to another object or none, the
        // target is gone and the whole set is dropped for a rebind.
        if (InstanceIDToObjectNoLock(bound.targetInstanceID) != bound.targetObject)
        {
            ClearBoundCurves();
            return;
        }
    }
}

// Works in two passes: the first collects the distinct keys of all clips and binds them, the
// second enters the curves into the state tables. One index serves the key set, m_BoundCurves and
// the tables alike. If two clips both rotate the path "arm", they share a key, say index 0, and
// both states put their curve in slot 0, where BlendStates mixes them.
void Animation::RebuildBoundCurves()
{
    m_BoundCurves.clear();
    m_AnimatedTransforms.clear();
    m_TransformChangeMask = 0;
    AnimationBindingSet keys;
    Transform* root = IsAttached() ? GetGameObject().QueryComponent<Transform>() : nullptr;
    auto insertKeys = [&](AnimationClip& clip, auto&& each) {
        for (auto& r : clip.GetRotationCurves())
            each(AnimationBindingKey { r.path, ClassID::Transform, "m_LocalRotation" }, &r.curve, r.curve.GetKeyCount());
        for (auto& r : clip.GetPositionCurves())
            each(AnimationBindingKey { r.path, ClassID::Transform, "m_LocalPosition" }, &r.curve, r.curve.GetKeyCount());
        for (auto& r : clip.GetScaleCurves())
            each(AnimationBindingKey { r.path, ClassID::Transform, "m_LocalScale" }, &r.curve, r.curve.GetKeyCount());
        for (auto& r : clip.GetFloatCurves())
            each(AnimationBindingKey { r.path, r.classID, r.attribute, r.script.Dereference() }, &r.curve, r.curve.GetKeyCount());
    };
    if (root != nullptr)
    {
        for (AnimationState* state : m_States)
            if (AnimationClip* clip = state->GetClip())
                insertKeys(*clip, [&](AnimationBindingKey key, const void*, int) { keys.Insert(std::move(key)); });
        BindLegacyCurves(GetLegacyTypeTreeCache(), keys, *root, m_BoundCurves, m_AnimatedTransforms, m_TransformChangeMask);
    }
    for (AnimationState* state : m_States)
    {
        // Old tables were sized and indexed for the previous key set, so none can stay. A queued
        // clone that shared its source's table gets one of its own here.
        state->FreeCurveTable();
        state->AllocateCurveTable(keys.GetCount());
        AnimationClip* clip = state->GetClip();
        if (clip == nullptr || root == nullptr)
            continue;
        insertKeys(*clip, [&](AnimationBindingKey key, const void* curve, int keyCount) {
            // A curve with fewer than two keys is not entered, so it adds nothing to a blend,
            // although its key was bound in the first pass.
            if (keyCount < 2)
                return;
            // Insert finds the existing key: the set holds every key already.
            const int before = keys.GetCount();
            const int index = keys.Insert(std::move(key));
            if (index >= before || size_t(index) >= m_BoundCurves.size())
                return;
            const BoundLegacyCurve& bound = m_BoundCurves[size_t(index)];
            const int kind = bound.GetKind();
            // A state may be limited to certain transforms. Where ShouldMixTransform refuses one,
            // the curve is left out for this state alone; float curves are not filtered.
            if (kind >= kLegacyPosition && kind <= kLegacyScale)
            {
                Transform* target = static_cast<Transform*>(bound.targetObject);
                if (target == nullptr || !state->ShouldMixTransform(*target))
                    return;
            }
            state->SetCurve(index, curve);
        });
    }
    m_ActiveStateCount = 0;
    m_DirtyMask &= ~1u;
}

// Higher layers come first, an order CalculateWeights depends on. Within a layer the names run in
// descending order, and the stable sort keeps states of equal layer and name in their previous
// order.
void Animation::SortStates()
{
    std::stable_sort(m_States.begin(), m_States.end(), [](const AnimationState* a, const AnimationState* b) {
        if (a->GetLayer() != b->GetLayer())
            return a->GetLayer() > b->GetLayer();
        return a->GetName() > b->GetName();
    });
    // Bits in the curve masks stand for slots of the active array, and sorting can change the
    // slots, so the masks have to be made again.
    m_ActiveStateCount = 0;
    m_DirtyMask &= ~2u;
}

// Collects the states that blend in this sample and, if they differ from last time, notes for each
// bound curve which of them have a curve there. The result is false if they do not fit in the
// array.
bool Animation::RebuildActiveStates()
{
    int count = 0;
    bool changed = false;
    for (size_t i = 0; i < m_States.size(); ++i)
    {
        AnimationState* state = m_States[i];
        if (!ContributesToBlend(*state, 0))
            continue;
        if (count == kMaxActiveStates)
            return false;
        if (m_ActiveStates[count] != state)
            changed = true;
        m_ActiveStates[count++] = state;
    }
    // Same states in the same slots: the masks from the last rebuild still apply.
    if (!changed && count == m_ActiveStateCount)
        return true;
    m_ActiveStateCount = count;
    for (size_t e = 0; e < m_BoundCurves.size(); ++e)
    {
        // Bit k stands for m_ActiveStates[k]: if slots 0 and 2 have a curve here, the mask is 5.
        // With 32 bits in the mask, kMaxActiveStates must not exceed 32.
        std::uint32_t mask = 0;
        for (int k = 0; k < count; ++k)
            if (m_ActiveStates[k]->GetCurve(int(e)) != nullptr)
                mask |= 1u << k;
        m_BoundCurves[e].stateMask = mask;
    }
    return true;
}

// Layer weights: higher layers (first in the list) take their share first,
// lower layers get what is left; the result is normalised to 1.
void Animation::CalculateWeights(const std::vector<AnimationState*>& states, const std::vector<bool>& takesPart,
    std::vector<float>& weights) const
{
    // The states must come in sorted by layer. One that takes no part keeps weight 0.
    const size_t n = states.size();
    weights.assign(n, 0.0f);
    std::vector<int> group(n, 0);
    std::vector<float> sums(1, 0.0f);
    int current = 0;
    for (size_t i = 0; i < n; ++i)
    {
        if (!takesPart[i])
            continue;
        const int previousLayer = i == 0 ? states[i]->GetLayer() : states[i - 1]->GetLayer();
        if (states[i]->GetLayer() != previousLayer)
        {
            ++current;
            sums.push_back(0.0f);
        }
        group[i] = current;
        weights[i] = states[i]->GetWeight();
        sums[size_t(current)] += weights[i];
    }
    std::vector<float> scale(sums.size());
    float remaining = 1.0f;
    for (size_t g = 0; g < sums.size(); ++g)
    {
        // A layer whose weights add up to more than 1 is scaled down to fit, so two weights of 1
        // become 0.5 each, while a smaller sum is left alone. If the top layer sums to 0.4, 0.6
        // remains, and a state of weight 1 on the layer below ends at 0.6.
        scale[g] = remaining / std::max(sums[g], 1.0f);
        remaining = std::max(remaining - remaining * sums[g], 0.0f);
    }
    float total = 0;
    for (size_t i = 0; i < n; ++i)
    {
        weights[i] *= scale[size_t(group[i])];
        total += weights[i];
    }
    // After this the shares add up to 1, so a lone state of weight 0.3 is applied in full. A total
    // near zero turns all weights to 0.
    for (float& w : weights)
        w = total > kWeightThreshold ? w * (1.0f / total) : 0.0f;
}

// Mixes mode 0 states into each bound target. The flag selects the path for too many states, which
// walks the full list and asks each state for its curve, since the masks do not cover it.
void Animation::BlendStates(bool allStates)
{
    std::vector<AnimationState*> states;
    if (allStates)
        states.assign(m_States.begin(), m_States.end());
    else
        states.assign(m_ActiveStates, m_ActiveStates + m_ActiveStateCount);
    std::vector<bool> takesPart(states.size());
    std::vector<float> weights;
    std::uint32_t lastMask = 0;
    bool haveWeights = false;
    Object* lastNotified = nullptr;
    for (size_t e = 0; e < m_BoundCurves.size(); ++e)
    {
        BoundLegacyCurve& bound = m_BoundCurves[e];
        const int kind = bound.GetKind();
        if (kind == kLegacyUnbound)
            continue;
        // Curves with the same mask share their weights, so a run of them costs one calculation.
        // With allStates the mask says nothing, and the weights are worked out for every curve.
        if (allStates || !haveWeights || bound.stateMask != lastMask)
        {
            for (size_t k = 0; k < states.size(); ++k)
                takesPart[k] = allStates ? ContributesToBlend(*states[k], 0) && states[k]->GetCurve(int(e)) != nullptr
                                         : ((bound.stateMask >> k) & 1) != 0;
            CalculateWeights(states, takesPart, weights);
            lastMask = bound.stateMask;
            haveWeights = true;
        }
        bool any = false;
        Vector3f v3(0, 0, 0);
        Quaternionf q(0, 0, 0, 0);
        float f = 0;
        for (size_t k = 0; k < states.size(); ++k)
        {
            if (!takesPart[k] || weights[k] <= (allStates ? kWeightThreshold : 0.0f))
                continue;
            const void* curve = states[k]->GetCurve(int(e));
            if (curve == nullptr)
                continue;
            const float t = states[k]->GetWrappedTime();
            const float w = weights[k];
            any = true;
            if (kind == kLegacyPosition || kind == kLegacyScale)
                v3 = v3 + static_cast<Vector3Curve*>(const_cast<void*>(curve))->Evaluate(t) * w;
            else if (kind == kLegacyRotation)
            {
                Quaternionf s = static_cast<QuaternionCurve*>(const_cast<void*>(curve))->Evaluate(t);
                // A quaternion and its negative are the same rotation, but summed they cancel out.
                // Flipping the sample to the side of the running sum prevents that; the first one
                // meets a zero sum, gives a dot product of 0 and stays as it is.
                if (Dot(s, q) < 0.0f)
                    s = -s;
                q = q + s * w;
            }
            else
                f += static_cast<AnimationCurve*>(const_cast<void*>(curve))->EvaluateClamp(t) * w;
        }
        if (allStates && !any)
            continue;
        // A target that nothing was blended for keeps its value. Rotation on the mask path is the
        // exception: it goes on with a zero quaternion, which WriteTransformValue turns into the
        // identity.
        if (!any && kind != kLegacyRotation)
            continue;
        Transform* transform = kind <= kLegacyScale ? static_cast<Transform*>(bound.targetObject) : nullptr;
        if (transform != nullptr)
            WriteTransformValue(*transform, bound, kind, v3, q);
        else if (kind > kLegacyScale)
        {
            SetLegacyCurveFloat(bound, f);
            if (bound.typeWord == kLegacyFloat || bound.typeWord == kLegacyBool)
            {
                // The target is told when the curves move on to another object, and the last one
                // after the loop, so a run of curves on one object causes a single AwakeFromLoad
                // once all its values are in.
                if (lastNotified != nullptr && lastNotified != bound.targetObject)
                    lastNotified->AwakeFromLoad(kAwakeDefault);
                lastNotified = bound.targetObject;
            }
        }
    }
    if (lastNotified != nullptr)
        lastNotified->AwakeFromLoad(kAwakeDefault);
}

// Adds to the current pose what a clip has changed since its first key, so it must run after
// BlendStates. Weights are capped at 1 and not normalized against each other, and curves other
// than transform curves are left out.
void Animation::ApplyAdditiveStates()
{
    std::vector<AnimationState*> additive;
    for (AnimationState* state : m_States)
        if (ContributesToBlend(*state, 1))
            additive.push_back(state);
    if (additive.empty() || m_BoundCurves.empty())
        return;
    for (size_t e = 0; e < m_BoundCurves.size(); ++e)
    {
        const BoundLegacyCurve& bound = m_BoundCurves[e];
        const int kind = bound.GetKind();
        if (kind < kLegacyPosition || kind > kLegacyScale)
            continue;
        Transform* transform = static_cast<Transform*>(bound.targetObject);
        if (transform == nullptr)
            continue;
        Vector3f v = kind == kLegacyPosition ? transform->GetLocalPosition() : transform->GetLocalScale();
        Quaternionf q = transform->GetLocalRotation();
        bool any = false;
        for (AnimationState* state : additive)
        {
            const void* curve = state->GetCurve(int(e));
            if (curve == nullptr)
                continue;
            const float a = std::min(state->GetWeight(), 1.0f);
            const float t = state->GetWrappedTime();
            any = true;
            if (kind == kLegacyRotation)
            {
                QuaternionCurve& c = *static_cast<QuaternionCurve*>(const_cast<void*>(curve));
                // The rotation from the first key to the current time. Its sign is flipped below
                // if w is negative, so that mixing with the identity takes the shorter way round.
                Quaternionf d = Conjugate(c.GetKey(0).value) * c.Evaluate(t);
                if (d.w < 0.0f)
                    d = -d;
                // Mixes from no rotation towards d: a weight of 0 leaves q unchanged, 1 applies d
                // in full. Values in between are not of unit length and need normalizing.
                const Quaternionf identity(0, 0, 0, 1);
                q = q * NormalizeSafe(identity + (d - identity) * a);
            }
            else
            {
                // With a first key of 1.0, a current value of 1.5 and a weight of 0.5, this adds
                // 0.25 to the component.
                Vector3Curve& c = *static_cast<Vector3Curve*>(const_cast<void*>(curve));
                v = v + (c.Evaluate(t) - c.GetKey(0).value) * a;
            }
        }
        if (!any)
            continue;
        WriteTransformValue(*transform, bound, kind, v, q);
    }
}

void Animation::SendTransformChanges()
{
    // The mask is filled when curves are bound and holds for the whole set, so all animated
    // transforms get the same bits, whichever of them this sample wrote to.
    const int mask = m_TransformChangeMask | (m_AnimatePhysics ? 0x10 : 0);
    for (Transform* transform : m_AnimatedTransforms)
        transform->SendTransformChanged(mask);
}
