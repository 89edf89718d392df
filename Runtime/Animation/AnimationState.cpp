/*
 * Advances the playback of one clip: an unwrapped time, the wrapped time derived from it, a weight
 * with fades, and a cursor over the clip's events. An update moves the time, fires the events it
 * passed and then runs the fade, whose end can stop the state. Events call scripts that may change
 * time or speed, or destroy the state or its clip, so the event walk checks for this after a call
 * before reading on. Setters that move playback mark the cursor for a new search, and the walk
 * reads that mark as a sign of interference.
 */
#include "Runtime/Animation/AnimationState.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/object.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace AnimationStateDetail
{
}
using namespace AnimationStateDetail;

namespace AnimationStateDetail
{
int SignOf(float v)
{
    return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
}

// The ping-pong leg of a time: floor((t - start) / L).
double LegOf(double t, float start, float length)
{
    // For the range 0 to 2, time 3 is on leg 1, which runs backwards, time 5 on leg 2, forwards
    // again, and time -1 on leg -1.
    return length > 0.0f ? std::floor((t - start) / length) : 0.0;
}

bool IsOdd(double leg)
{
    // fmod keeps the sign of its first operand, so without fabs leg -1 would give -1 and not count
    // as odd.
    return std::fmod(std::fabs(leg), 2.0) == 1.0;
}
}

float WrapAnimationTime(float t, float start, float stop, int wrapMode)
{
    // The stop itself is not returned here: a loop over 0 to 2 maps 2 to 0, while the clamping
    // modes leave it at 2.
    if (t >= start && t < stop)
        return t;
    const float length = stop - start;
    switch (wrapMode)
    {
        case AnimationState::kWrapOnce:
        case AnimationState::kWrapClampForever:
            return t < start ? start : stop;
        case AnimationState::kWrapLoop:
            if (!(length > 0.0f))
                return start;
            // floor rounds down for times before the start too: with the range 0 to 2, 5 gives 5 -
            // 4 = 1 and -0.5 gives -0.5 + 2 = 1.5.
            return start + (t - start - length * std::floor((t - start) / length));
        case AnimationState::kWrapPingPong:
        {
            if (!(length > 0.0f))
                return start;
            // A full cycle is two lengths long. For the range 0 to 2 and t = 3, k is 0, r is |3 -
            // 2| = 1 and the result is 2 - 1 = 1, on the way back.
            const float k = std::floor((t - start) / (2.0f * length));
            const float r = std::fabs(t - start - 2.0f * length * k - length);
            return start + (length - r);
        }
        default:
            return t;
    }
}

// The managed handle of a state that goes away reads as null from then on.
static void ReleaseStateWrapper(std::uint32_t handle)
{
    if (handle == 0)
        return;
    // The target is null once the garbage collector has taken the wrapper; the handle still has to
    // be freed.
    if (MonoObject* wrapper = mono_gchandle_get_target(handle))
        SetNativeStructurePointer(wrapper, nullptr);
    mono_gchandle_free(handle);
}

AnimationState::AnimationState() : m_ClipNode(this)
{
}

AnimationState::~AnimationState()
{
    // The whole chain is marked, not just the innermost watch, because the outer walks on the
    // stack must stop reading this state as well.
    for (DestructionWatch* watch = m_Watches; watch != nullptr; watch = watch->m_Outer)
        watch->destroyed = true;
    ReleaseStateWrapper(m_ScriptingHandle);
    m_ScriptingHandle = 0;
    m_Clip = nullptr;
    m_ClipNode.Unlink();
}

void AnimationState::Init(const std::string& name, AnimationClip* clip, double now, int wrapMode, bool isClone)
{
    m_Clip = clip;
    m_Flags = std::uint16_t((m_Flags & ~(kIsClone | kHasEvents)) | (isClone ? kIsClone : 0));
    if (clip != nullptr)
    {
        m_Range = clip->GetRange();
        // Membership in this list is what brings OnClipModified to the state. Without a clip, the
        // range and name also stay as they were.
        clip->GetAnimationStates().PushBack(m_ClipNode);
        m_Name = name;
        if (clip->HasEvents())
            m_Flags |= kHasEvents;
    }
    m_BlendMode = 0;
    m_Weight = 0;
    m_WrappedTime = 0;
    m_FadeLength = 0;
    m_EventIndex = -1;
    m_Time = 0;
    m_LastUpdateTime = now;
    m_Layer = 0;
    m_Speed = m_EffectiveSpeed = 1.0f;
    m_Flags &= std::uint16_t(~(kFading | kEnabled | kStopWhenFaded | kQueuedClone | kAutoFadeOutStarted | kDeleteNextUpdate));
    SetCursor(kCursorSearchAgain);
    SetWrapMode(wrapMode);
    m_Time = 0;
    m_WrappedTime = WrapAnimationTime(0.0f, m_Range.first, m_Range.second, m_WrapMode);
    SetCursor(kCursorSearchAgain);
    // Raises both bits used in this class: 1 for mixing transforms and clip changes, 2 for the
    // layer.
    m_DirtyMask = 3;
}

// Brings back the time saved when a fade-out stopped, with a tiny weight, for a state that Stop
// has already rewound and disabled. EndLastFrameSample must follow, because repeating the swap is
// what restores both times.
void AnimationState::BeginLastFrameSample()
{
    std::swap(m_WrappedTime, m_LastFrameTime);
    m_SavedWeight = m_Weight;
    m_Weight = 0.0001001f;
    m_Flags |= kEnabled;
}

void AnimationState::EndLastFrameSample()
{
    std::swap(m_WrappedTime, m_LastFrameTime);
    m_Weight = m_SavedWeight;
    m_Flags &= std::uint16_t(~kEnabled);
}

void AnimationState::SetTime(float seconds)
{
    m_Time = seconds;
    m_WrappedTime = WrapAnimationTime(seconds, m_Range.first, m_Range.second, m_WrapMode);
    // The old cursor does not fit the new time. The next search starts at the wrapped time and
    // includes it, so an event exactly at the time set here is still found.
    SetCursor(kCursorSearchAgain);
}

// The end is what the automatic fade-out aims at: the stop in forward play, the start in reverse.
// The other modes have no end, hence infinity in the direction of play.
void AnimationState::RecomputeEndTime()
{
    const bool forward = m_Speed >= 0.0f;
    if (m_WrapMode == kWrapDefault || m_WrapMode == kWrapOnce)
        m_EndTime = forward ? m_Range.second : m_Range.first;
    else
        m_EndTime = forward ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

void AnimationState::SetWrapMode(int mode)
{
    m_WrapMode = mode;
    m_WrappedTime = WrapAnimationTime(static_cast<float>(m_Time), m_Range.first, m_Range.second, m_WrapMode);
    RecomputeEndTime();
}

// Keeps the event cursor in line with the direction of play. Both cursor bits together mean that a
// callback halted playback and the index still rests on the event that fired; the first nonzero
// speed steps off it, so it does not fire twice. Otherwise a change of sign, to or from 0
// included, asks for a new search.
void AnimationState::SetSpeed(float speed)
{
    const std::uint16_t cursor = GetCursorState();
    if (cursor != kCursorMask)
    {
        if (SignOf(m_Speed) != SignOf(speed))
            SetCursor(kCursorSearchAgain);
    }
    else if (speed != 0.0f)
    {
        int direction = speed > 0.0f ? 1 : -1;
        // On an odd ping-pong leg the clip runs against the sign of the speed: with the range 0 to
        // 2 and time 3, a positive speed heads for the previous event.
        if (m_WrapMode == kWrapPingPong && IsOdd(LegOf(m_Time, m_Range.first, m_Range.second - m_Range.first)))
            direction = -direction;
        SetCursor(0);
        m_EventIndex += direction;
    }
    m_Speed = m_EffectiveSpeed = speed;
    RecomputeEndTime();
}

void AnimationState::SetEnabled(bool enabled)
{
    // The clock restarts on enabling, or the first update would step over all the time spent
    // disabled. A state already enabled keeps its clock and loses no time.
    if (enabled && !IsEnabled())
        m_LastUpdateTime = GetTimeManager().GetCurTime();
    if (enabled)
        m_Flags |= kEnabled;
    else
        m_Flags &= std::uint16_t(~kEnabled);
}

void AnimationState::Stop()
{
    // Tested before kEnabled is cleared below, since a queued clone is marked for deletion only if
    // it was still enabled.
    if ((m_Flags & kQueuedClone) && (m_Flags & kEnabled))
        m_Flags |= kDeleteNextUpdate;
    m_Time = 0;
    m_WrappedTime = WrapAnimationTime(0.0f, m_Range.first, m_Range.second, m_WrapMode);
    m_Flags &= std::uint16_t(~(kFading | kEnabled | kStopWhenFaded));
    SetCursor(kCursorSearchAgain);
}

void AnimationState::FadeTo(float target, float fadeLength, bool stopWhenFaded)
{
    // Weight per second: from 1 to 0 over 0.5 it is -2. Lengths up to 0.001 use a large factor in
    // place of the division, so a step of ordinary length finishes the fade.
    const float speed = static_cast<double>(fadeLength) > 0.001 ? (target - m_Weight) / fadeLength : (target - m_Weight) * 100000.0f;
    // A repeated request for the same target cannot slow a running fade: if the weight falls at -5
    // per second and the new request works out at -1, -5 stays.
    const bool sameTarget = (m_Flags & kFading) && std::fabs(m_TargetWeight - target) < 0.0001f;
    if (!(sameTarget && std::fabs(m_FadeSpeed) > std::fabs(speed)))
        m_FadeSpeed = speed;
    // A fade to the weight already held would have speed 0 and never end. This speed pushes the
    // weight past the target in the next step, and FadeStep then sets it back.
    if (std::fabs(m_FadeSpeed) < 0.0001f)
        m_FadeSpeed = 100000.0f;
    m_TargetWeight = target;
    m_Flags &= std::uint16_t(~(kFading | kStopWhenFaded | kAutoFadeOutStarted));
    if (stopWhenFaded)
        m_Flags |= kStopWhenFaded;
    m_Flags |= kFading;
}

void AnimationState::SetWeightImmediate(float weight, bool stopWhenFaded)
{
    m_Weight = weight;
    m_Flags &= std::uint16_t(~(kFading | kStopWhenFaded | kAutoFadeOutStarted));
    if (stopWhenFaded)
        m_Flags |= kStopWhenFaded;
}

float AnimationState::GetNormalizedTime() const
{
    // The unwrapped time is used, so a loop counts on: time 5 with stop 2 gives 2.5.
    return m_Range.second != 0.0f ? static_cast<float>(m_Time / m_Range.second) : 0.0f;
}

// Walks from the cursor and ends at the first event beyond the target, which relies on the events
// being in time order. The cursor stays on that event, so the next step resumes there without a
// search.
bool AnimationState::FireEvents(float to, bool forward, float oldWrapped, float anchor, Component* owner)
{
    if (m_Clip == nullptr || owner == nullptr)
        return true;
    const int step = forward ? 1 : -1;
    // Both searches include oldWrapped. With events at 0.5, 1 and 2, forward play from 1 finds
    // index 1, and reverse play from 1.5 also finds index 1. Without a match the cursor is parked
    // until a new search is requested or a wrap resets it.
    if (GetCursorState() == kCursorSearchAgain)
    {
        const AnimationClip::Events& events = m_Clip->GetEvents();
        int found = -1;
        if (forward)
        {
            for (int i = 0; i < static_cast<int>(events.size()) && found < 0; ++i)
                if (events[size_t(i)].time >= oldWrapped)
                    found = i;
        }
        else
        {
            for (int i = static_cast<int>(events.size()) - 1; i >= 0 && found < 0; --i)
                if (events[size_t(i)].time <= oldWrapped)
                    found = i;
        }
        if (found >= 0)
        {
            m_EventIndex = found;
            SetCursor(0);
        }
        else
            SetCursor(kCursorNoneFurther);
    }
    if (GetCursorState() != 0 || m_EventIndex < 0)
        return true;

    AnimationClip* const clip = m_Clip;
    // Read while the clip exists. After a callback the old pointer is only compared until this ID
    // has shown that the clip is still there.
    const int clipID = clip->GetInstanceID();
    while (m_Clip == clip && m_EventIndex >= 0 && m_EventIndex < static_cast<int>(clip->GetEvents().size()))
    {
        // Fired from a copy: the callback may add events to the clip.
        AnimationEvent event = clip->GetEvents()[size_t(m_EventIndex)];
        if (forward ? event.time > to : event.time < to)
            return true;
        const float speedBefore = m_EffectiveSpeed;
        const float wrappedBefore = m_WrappedTime;
        DestructionWatch watch(*this);
        FireAnimationEvent(event, this, *owner);
        // The callback may have destroyed this state, or its clip.
        if (watch.destroyed)
            return false;
        if (InstanceIDToObjectNoLock(clipID) != clip || m_Clip != clip)
            return false;
        // Setting the time or turning the direction requests a new search; without that request
        // the walk simply moves on to the next event.
        if (GetCursorState() != kCursorSearchAgain)
        {
            m_EventIndex += step;
            if (m_EventIndex < 0)
                return true;
            continue;
        }
        // A request with an unchanged sign means the time was set, even if to the same value. The
        // run ends and the pending search takes over in a later update.
        if (SignOf(m_EffectiveSpeed) == SignOf(speedBefore) || m_WrappedTime != wrappedBefore)
            return false;
        // Only the direction changed: continue from the event. anchor is the
        // clip time m_Time stands for in this run.
        m_Time += static_cast<double>(event.time) - static_cast<double>(anchor);
        // With an event at 1.2 and an anchor of 1.5, a time of 3.5 has just become 3.2, so
        // playback turns at the event and not at the end of the step.
        m_WrappedTime = event.time;
        if (m_EffectiveSpeed == 0.0f)
            SetCursor(kCursorMask);
        else
        {
            SetCursor(0);
            m_EventIndex += m_EffectiveSpeed > 0.0f ? 1 : -1;
        }
        return false;
    }
    return true;
}

// Time moves by the effective speed, but the fade uses the plain dt. A zero step therefore skips
// the events and still lets a paused state fade.
bool AnimationState::UpdateTime(double now, Component* owner)
{
    const float dt = static_cast<float>(now - m_LastUpdateTime);
    m_LastUpdateTime = now;
    const float step = m_EffectiveSpeed * dt;
    if (step != 0.0f)
    {
        // An event's callback may destroy this state: nothing of it is read
        // after that (the walk then returns false to its caller).
        DestructionWatch watch(*this);
        const double oldTime = m_Time;
        const float oldWrapped = m_WrappedTime;
        m_Time += step;
        // The old wrapped time plus the step, left unwrapped, so that the loop case can see which
        // boundary was crossed.
        const float o = oldWrapped + step;
        const bool fire = (m_Flags & kHasEvents) != 0;
        const bool forward = m_EffectiveSpeed >= 0.0f;
        const float start = m_Range.first;
        const float stop = m_Range.second;
        const float length = stop - start;
        float w = oldWrapped;
        switch (m_WrapMode)
        {
            case kWrapDefault:
                w = o;
                if (fire)
                    FireEvents(o, forward, oldWrapped, o, owner);
                break;
            case kWrapOnce:
            case kWrapClampForever:
                // Only the wrapped time is clamped; m_Time runs on past the end.
                w = m_Time < start ? start : (m_Time > stop ? stop : static_cast<float>(m_Time));
                if (fire)
                    FireEvents(static_cast<float>(m_Time), forward, oldWrapped, static_cast<float>(m_Time), owner);
                break;
            case kWrapLoop:
            {
                auto loop = [&]() {
                    if (!(length > 0.0f))
                        return start;
                    const double t = m_Time - start;
                    return static_cast<float>(start + (t - length * std::floor(t / length)));
                };
                if (o >= stop)
                {
                    // With the range 0 to 2, old time 1.9 and step 0.3, o is 2.2 and w is 0.2:
                    // events from 1.9 to 2 fire first, then those from index 0 up to 0.2. The
                    // second run is dropped if a callback interfered with the first.
                    w = loop();
                    // A range of length 0 runs once: its start is its stop.
                    if (fire && FireEvents(stop, true, oldWrapped, o, owner) && length > 0.0f)
                    {
                        m_EventIndex = 0;
                        SetCursor(0);
                        FireEvents(w, true, oldWrapped, w, owner);
                    }
                }
                else if (o >= start)
                {
                    w = o;
                    if (fire)
                        FireEvents(o, forward, oldWrapped, o, owner);
                }
                else
                {
                    w = loop();
                    if (fire && FireEvents(start, false, oldWrapped, o, owner) && m_Clip != nullptr && length > 0.0f)
                    {
                        // Reverse play enters the range again from its stop, so the second run
                        // begins at the last event.
                        m_EventIndex = static_cast<int>(m_Clip->GetEvents().size()) - 1;
                        SetCursor(0);
                        FireEvents(w, false, oldWrapped, w, owner);
                    }
                }
                break;
            }
            case kWrapPingPong:
            {
                w = WrapAnimationTime(static_cast<float>(m_Time), start, stop, kWrapPingPong);
                if (!fire)
                    break;
                const double newLeg = LegOf(static_cast<float>(m_Time), start, length);
                const double oldLeg = LegOf(static_cast<float>(oldTime), start, length);
                // A positive speed on an even leg and a negative speed on an odd leg both move
                // upwards through the clip.
                const bool inLegForward = forward != IsOdd(newLeg);
                if (newLeg == oldLeg)
                    FireEvents(w, inLegForward, oldWrapped, w, owner);
                else if (inLegForward)
                {
                    if (FireEvents(start, false, oldWrapped, w, owner) && m_Clip != nullptr)
                    {
                        const AnimationClip::Events& events = m_Clip->GetEvents();
                        // The run down to the start includes an event lying exactly on it, so the
                        // run back up begins at index 1 in that case; otherwise the event would
                        // fire twice at the turn.
                        m_EventIndex = !events.empty() && events.front().time == start ? 1 : 0;
                        SetCursor(0);
                        FireEvents(w, true, oldWrapped, w, owner);
                    }
                }
                else if (FireEvents(stop, true, oldWrapped, w, owner) && m_Clip != nullptr)
                {
                    const AnimationClip::Events& events = m_Clip->GetEvents();
                    const int last = static_cast<int>(events.size()) - 1;
                    m_EventIndex = last >= 0 && events.back().time == stop ? last - 1 : last;
                    SetCursor(0);
                    FireEvents(w, false, oldWrapped, w, owner);
                }
                break;
            }
            default:
                ErrorString("Unknown wrapMode");
                break;
        }
        if (watch.destroyed)
            return false;
        // A callback that moved the time has already changed m_WrappedTime, and its value takes
        // precedence over w.
        if (m_WrappedTime == oldWrapped)
            m_WrappedTime = w;
    }
    return UpdateFading(dt);
}

bool AnimationState::UpdateFading(float dt)
{
    if (!(m_Flags & kAutoFadeOutStarted) && (m_WrapMode == kWrapDefault || m_WrapMode == kWrapOnce))
    {
        // With end 2, fade length 0.5 and time 1.6 the overrun is 0.1; a weight of 1 then fades at
        // -2 per second and becomes 0.8 in this step.
        const double overrun = m_Speed >= 0.0f ? m_Time - (static_cast<double>(m_EndTime) - m_FadeLength)
                                               : (static_cast<double>(m_EndTime) + m_FadeLength) - m_Time;
        if (overrun > 0.0)
        {
            // The fade-out began inside this step: only the part of the step
            // past its start counts, so its weight at a given time is the
            // same whatever the lengths of the frames that led there.
            FadeTo(0.0f, m_FadeLength, true);
            // Set after FadeTo, which clears it. Without the flag the next update would start the
            // fade again and count the whole overrun a second time.
            m_Flags |= kAutoFadeOutStarted;
            return FadeStep(static_cast<float>(overrun), m_FadeLength == 0.0f);
        }
    }
    if (m_Flags & kFading)
        return FadeStep(dt, false);
    return false;
}

bool AnimationState::FadeStep(float dt, bool snap)
{
    m_Weight += m_FadeSpeed * dt;
    // Passing the target ends the fade and the weight lands on it exactly: 0.9 at speed 2 for 0.1
    // gives 1.1, which becomes 1 when that is the target.
    const bool ended = snap || (m_FadeSpeed > 0.0f && m_Weight > m_TargetWeight) || (m_FadeSpeed <= 0.0f && m_Weight < m_TargetWeight);
    if (!ended)
        return false;
    m_Weight = m_TargetWeight;
    const bool stop = (m_Flags & kStopWhenFaded) != 0;
    m_Flags &= std::uint16_t(~(kFading | kAutoFadeOutStarted));
    if (!stop)
        return false;
    // Saved before Stop rewinds the wrapped time, so that BeginLastFrameSample can show the pose
    // the fade ended on.
    m_LastFrameTime = m_WrappedTime;
    Stop();
    return true;
}

void AnimationState::AddMixingTransform(Transform& transform, bool recursive)
{
    // emplace keeps an existing entry, so adding a transform again does not change its recursive
    // flag.
    m_MixingTransforms.emplace(transform.GetInstanceID(), recursive);
    m_DirtyMask |= 1;
}

void AnimationState::RemoveMixingTransform(Transform& transform)
{
    if (m_MixingTransforms.erase(transform.GetInstanceID()) == 0)
    {
        char message[512];
        std::snprintf(message, sizeof(message),
            "RemoveMixingTransform couldn't find transform '%s' in a list of mixing transforms. You can only remove transforms that have been added through AddMixingTransform",
            transform.GetName());
        ErrorString(message);
    }
    m_DirtyMask |= 1;
}

bool AnimationState::ShouldMixTransform(Transform& transform) const
{
    // An empty list means no restriction: the state then drives any transform.
    if (m_MixingTransforms.empty())
        return true;
    for (const auto& [id, recursive] : m_MixingTransforms)
    {
        if (recursive)
        {
            // An entry whose ID no longer resolves to a transform matches nothing.
            Transform* mixing = dynamic_cast<Transform*>(InstanceIDToObjectNoLock(id));
            if (mixing != nullptr && IsChildOrSameTransform(&transform, mixing))
                return true;
        }
        else if (transform.GetInstanceID() == id)
            return true;
    }
    return false;
}

// A null clip means that the clip is going away. The states drop their pointer to it, after which
// FireEvents returns without firing.
void AnimationState::OnClipModified(AnimationClip* clip, IntrusiveList<AnimationState>& states)
{
    for (ClipNode* node = states.First(); node != states.End(); node = node->Next())
    {
        AnimationState* state = node->GetOwner();
        if (clip != nullptr)
        {
            state->m_Range = clip->GetRange();
            if (clip->HasEvents())
                state->m_Flags |= kHasEvents;
            else
                state->m_Flags &= std::uint16_t(~kHasEvents);
        }
        else
        {
            state->m_Clip = nullptr;
            state->m_Flags &= std::uint16_t(~kHasEvents);
        }
        state->m_DirtyMask |= 1;
    }
    // Emptied only after the walk, which steps through the links of the nodes themselves.
    if (clip == nullptr)
        states.Clear();
}

void AnimationState::InstallClipCallback()
{
    AnimationClip::SetDidModifyClipCallback(&AnimationState::OnClipModified);
}

void AnimationState::RemoveClipCallback()
{
    AnimationClip::SetDidModifyClipCallback(nullptr);
}
