// The game clock: scaled frame time advancing once per frame, the fixed-step
// clock that the player loop steps until it catches up with frame time, the
// unscaled real time, frame counters and the time scale. A settings manager
// loaded from the main data file (manager-context slot 7).
//
// Three holders: fixed, dynamic and active. The active holder is a copy of the
// fixed one while a fixed step runs and of the dynamic one otherwise, and every
// value scripts see reads it, so FixedUpdate sees fixed time and Update frame
// time without asking which phase runs.
//
// Main thread only.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"

class TimeManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(TimeManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // The clock is monotonic seconds since start-up; tests inject their own.
    using Clock = double (*)();

    TimeManager(MemoryLabel label, ObjectCreationMode mode);

    void Reset() override;
    // The fixed holder takes the loaded fixed timestep.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Clamps the fixed timestep to [0.0001, 10] and keeps the maximum allowed
    // timestep at least as long.
    void CheckConsistency() override;

    // The GlobalGameManager part, then three floats in this order.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_FixedTime.m_DeltaTime, "Fixed Timestep");
        transfer.Transfer(m_MaximumTimestep, "Maximum Allowed Timestep");
        transfer.Transfer(m_TimeScale, "m_TimeScale");
    }

    void SetClock(Clock clock) { m_Clock = clock; }

    // Start state, after the main data is loaded: time 0, the first frame
    // after it stands still and runs one fixed step.
    void ResetTime();
    // Once per frame, first step of the frame.
    void Update();
    // True while another fixed step of this frame is due; switches the active
    // holder to the fixed clock for the step, back to the dynamic one after.
    bool StepFixedTime();
    // Ends the fixed steps of a frame early: the fixed clock moves on to the
    // last step boundary not past frame time, so the steps left out are
    // dropped instead of piling up into later frames.
    void DropDueFixedSteps();
    // Sets the dynamic current time and smooths the delta.
    void SetTime(double time);

    void SetFixedDeltaTime(float fixedStep);
    void SetMaximumDeltaTime(float maximum);
    // Refused with an error outside [0, 100].
    void SetTimeScale(float scale);
    // The next frame counts as the first after a pause (advancing by 0.02
    // scaled seconds however long the pause lasted).
    void SetPause(bool pause);
    // The next frame stands still and time since level load restarts.
    void DidLoadLevel();

    double GetCurTime() const { return m_ActiveTime.m_CurTime; }
    double GetTimeSinceLevelLoad() const { return m_ActiveTime.m_CurTime + m_LevelLoadOffset; }
    float GetDeltaTime() const { return m_ActiveTime.m_DeltaTime; }
    float GetSmoothDeltaTime() const { return m_ActiveTime.m_SmoothDeltaTime; }
    float GetInvDeltaTime() const { return m_ActiveTime.m_InvDeltaTime; }
    double GetFixedTime() const { return m_FixedTime.m_CurTime; }
    float GetFixedDeltaTime() const { return m_FixedTime.m_DeltaTime; }
    double GetUnscaledTime() const { return m_UnscaledTime; }
    double GetUnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    float GetMaximumDeltaTime() const { return m_MaximumTimestep; }
    float GetTimeScale() const { return m_TimeScale; }
    int GetFrameCount() const { return m_FrameCount; }
    int GetRenderFrameCount() const { return m_RenderFrameCount; }
    bool IsInsideFixedStep() const { return m_InFixedStep; }
    double GetRealtimeSinceStartup() const;
    int GetCaptureFrameRate() const { return m_CaptureFrameRate; }
    void SetCaptureFrameRate(int rate) { m_CaptureFrameRate = rate; }

private:
    // The stored settings brought into range: fixed step [0.0001, 10],
    // maximum step [fixed step, 10], time scale [0, 100]; NaN takes the default.
    void ClampStoredValues();

    struct TimeHolder
    {
        double m_CurTime = 0;
        double m_LastTime = 0;
        float m_DeltaTime = 0;
        float m_SmoothDeltaTime = 0;
        float m_SmoothingWeight = 0;
        float m_InvDeltaTime = 0;
    };

    // SetTime without re-anchoring the zero time, for the frames whose game
    // time follows the clock exactly.
    void AdvanceDynamicTime(double time);

    Clock m_Clock;
    TimeHolder m_FixedTime;
    TimeHolder m_DynamicTime;
    TimeHolder m_ActiveTime;
    float m_MaximumTimestep;
    float m_TimeScale;

    bool m_FirstFrameAfterReset = true;
    bool m_FirstFrameAfterPause = true;
    bool m_FirstFixedFrameAfterReset = true;
    bool m_InFixedStep = false;
    int m_FrameCount = 0;
    int m_RenderFrameCount = 0;
    int m_CaptureFrameRate = 0;
    double m_ZeroTime = 0;
    double m_RealZeroTime = 0;
    double m_LevelLoadOffset = 0;
    double m_UnscaledTime = 0;
    double m_UnscaledDeltaTime = 0;
};

// The time manager of slot 7 (must be loaded) / or null.
TimeManager& GetTimeManager();
TimeManager* GetTimeManagerPtr();
