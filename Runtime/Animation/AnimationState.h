// The playback state of one clip: time, speed, weight, fade, layer, wrap
// mode, and the cursor over the clip's events. The owning component calls
// UpdateTime once per update; sampling reads the wrapped time and weight.
#pragma once

#include "Runtime/Core/Utility/IntrusiveList.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class AnimationClip;
class Component;
class Transform;

// t mapped into [start, stop) by the wrap mode: 1 and 8 clamp, 2 loops, 4
// ping-pongs, anything else leaves it. A range of length 0 gives its start.
float WrapAnimationTime(float t, float start, float stop, int wrapMode);

class AnimationState
{
public:
    enum WrapMode
    {
        kWrapDefault = 0,
        kWrapOnce = 1,
        kWrapLoop = 2,
        kWrapPingPong = 4,
        kWrapClampForever = 8,
    };
    enum Flags : std::uint16_t
    {
        kFading = 0x1,
        kEnabled = 0x2,
        kStopWhenFaded = 0x4,
        kQueuedClone = 0x8,
        kOwnsCurveTable = 0x10,
        kAutoFadeOutStarted = 0x20,
        kDeleteNextUpdate = 0x40,
        kHasEvents = 0x80,
        kIsClone = 0x100,
        kCursorSearchAgain = 0x200,
        kCursorNoneFurther = 0x400,
        kCursorMask = kCursorSearchAgain | kCursorNoneFurther,
    };

    AnimationState();
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Watches a state across script callbacks (its own animation events):
    // a callback that removes the clip, or adds one under the state's name,
    // destroys the state, and destroyed then tells the walk to stop reading
    // it. Watches nest and must end in the reverse order of their start.
    class DestructionWatch
    {
    public:
        explicit DestructionWatch(AnimationState& state) : m_State(&state), m_Outer(state.m_Watches) { state.m_Watches = this; }
        ~DestructionWatch()
        {
            if (!destroyed)
                m_State->m_Watches = m_Outer;
        }
        DestructionWatch(const DestructionWatch&) = delete;
        DestructionWatch& operator=(const DestructionWatch&) = delete;
        bool destroyed = false;

    private:
        friend class AnimationState;
        AnimationState* m_State;
        DestructionWatch* m_Outer;
    };

    void Init(const std::string& name, AnimationClip* clip, double now, int wrapMode, bool isClone);

    void SetTime(float seconds);
    double GetTime() const { return m_Time; }
    float GetWrappedTime() const { return m_WrappedTime; }
    void SetWrapMode(int mode);
    int GetWrapMode() const { return m_WrapMode; }
    void SetSpeed(float speed);
    float GetSpeed() const { return m_Speed; }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return (m_Flags & kEnabled) != 0; }
    void Stop();

    void FadeTo(float target, float fadeLength, bool stopWhenFaded);
    void SetWeightImmediate(float weight, bool stopWhenFaded);
    void SetFadeLength(float seconds) { m_FadeLength = seconds; }
    float GetWeight() const { return m_Weight; }
    void SetWeight(float weight) { m_Weight = weight; }
    float GetTargetWeight() const { return m_TargetWeight; }
    float GetLastFrameTime() const { return m_LastFrameTime; }

    // Advances one step to the time value now; events fire into the
    // owner's scripts (none when owner is null). True when the state
    // stopped in this step.
    bool UpdateTime(double now, Component* owner);

    // Scripts: the length is the range's stop, the normalized time the time
    // divided by it (0 for a zero length).
    float GetLength() const { return m_Range.second; }
    float GetNormalizedTime() const;
    std::pair<float, float> GetRange() const { return m_Range; }
    AnimationClip* GetClip() const { return m_Clip; }
    const std::string& GetName() const { return m_Name; }
    std::uint16_t GetFlags() const { return m_Flags; }
    std::uint16_t GetCursorState() const { return m_Flags & kCursorMask; }
    int GetEventIndex() const { return m_EventIndex; }
    std::uint32_t GetDirtyMask() const { return m_DirtyMask; }
    void ClearDirtyMask() { m_DirtyMask = 0; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer)
    {
        m_Layer = layer;
        m_DirtyMask |= 2;
    }

    // Mixing transforms, by instance ID with a recursive flag.
    void AddMixingTransform(Transform& transform, bool recursive);
    void RemoveMixingTransform(Transform& transform);
    bool ShouldMixTransform(Transform& transform) const;

    // The clip-modified notification of every clip goes to the states
    // playing it once this is installed (the animation module does it).
    static void InstallClipCallback();
    static void RemoveClipCallback();

    typedef IntrusiveListNode<AnimationState> ClipNode;

    // The clip curve behind each bound curve of the owning component (null
    // where this state does not drive it).
    void AllocateCurveTable(int count) { m_CurveTable.assign(size_t(count), nullptr); m_Flags |= kOwnsCurveTable; }
    void FreeCurveTable() { m_CurveTable.clear(); m_Flags &= std::uint16_t(~kOwnsCurveTable); }
    // A clone plays through its source's curves until the next rebind.
    void ShareCurveTable(const AnimationState& source) { m_CurveTable = source.m_CurveTable; m_Flags &= std::uint16_t(~kOwnsCurveTable); }
    const void* GetCurve(int index) const { return size_t(index) < m_CurveTable.size() ? m_CurveTable[size_t(index)] : nullptr; }
    void SetCurve(int index, const void* curve) { if (size_t(index) < m_CurveTable.size()) m_CurveTable[size_t(index)] = curve; }

    // Shows the pose a fade-out stopped on for one more sample.
    void BeginLastFrameSample();
    void EndLastFrameSample();

    int GetBlendMode() const { return m_BlendMode; }
    void SetBlendMode(int mode) { m_BlendMode = mode; }
    void SetEffectiveSpeed(float speed) { m_EffectiveSpeed = speed; }
    const std::string& GetParentName() const { return m_ParentName; }
    void SetParentName(const std::string& name) { m_ParentName = name; }
    void SetName(const std::string& name) { m_Name = name; }
    void AddFlags(std::uint16_t flags) { m_Flags |= flags; }
    bool IsMarkedForDeletion() const { return (m_Flags & kDeleteNextUpdate) != 0; }
    void ClearDirtyMaskTo(std::uint32_t mask) { m_DirtyMask = mask; }

    // The managed handle of this state (a weak GC handle, 0 when none); a
    // state that goes away zeroes its handle's pointer.
    std::uint32_t GetScriptingHandle() const { return m_ScriptingHandle; }
    void SetScriptingHandle(std::uint32_t handle) { m_ScriptingHandle = handle; }

private:
    static void OnClipModified(AnimationClip* clip, IntrusiveList<AnimationState>& states);
    void SetCursor(std::uint16_t state) { m_Flags = std::uint16_t((m_Flags & ~kCursorMask) | state); }
    void RecomputeEndTime();
    // Fires the events up to `to` in one direction; true when the run
    // completed (no callback changed the time or direction). The cursor is
    // searched from oldWrapped when asked; anchor is the clip time that
    // m_Time stands for in this run.
    bool FireEvents(float to, bool forward, float oldWrapped, float anchor, Component* owner);
    bool UpdateFading(float dt);
    bool FadeStep(float dt, bool snap);

    std::uint32_t m_ScriptingHandle = 0;
    std::vector<const void*> m_CurveTable;
    float m_Weight = 0;
    float m_WrappedTime = 0;
    double m_Time = 0;
    double m_LastUpdateTime = 0;
    int m_Layer = 0;
    float m_Speed = 1;
    float m_EffectiveSpeed = 1;
    float m_EndTime = 0;
    float m_FadeLength = 0;
    float m_TargetWeight = 0;
    std::uint16_t m_Flags = 0;
    int m_EventIndex = -1;
    std::uint32_t m_DirtyMask = 0;
    int m_WrapMode = 0;
    int m_BlendMode = 0;
    float m_FadeSpeed = 0;
    float m_LastFrameTime = 0;
    float m_SavedWeight = 0;
    std::pair<float, float> m_Range { 0.0f, 0.0f };
    AnimationClip* m_Clip = nullptr;
    ClipNode m_ClipNode;
    std::string m_Name;
    std::string m_ParentName;
    // The innermost watch of the callbacks running now, or null.
    DestructionWatch* m_Watches = nullptr;
    std::map<int, bool> m_MixingTransforms;
};
