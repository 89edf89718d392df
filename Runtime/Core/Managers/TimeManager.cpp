// The time manager's clock arithmetic.
#include "Runtime/Core/Managers/TimeManager.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS(TimeManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(TimeManager)

namespace TimeManagerLimits
{
    constexpr float kDefaultFixedTimestep = 0.02f;
    constexpr float kDefaultMaximumTimestep = 1.0f / 3.0f;
    constexpr float kMinimumFixedTimestep = 0.0001f;
    constexpr float kMaximumFixedTimestep = 10.0f;
    // Below this a delta counts as none (inverse delta 1, minimum advance).
    constexpr float kMinimumDelta = 0.00001f;
    // The advance of the frame after a pause or a level load.
    constexpr float kStartupDelta = 0.02f;
    constexpr float kSmoothing = 0.2f;

    float ClampFixedTimestep(float step)
    {
        // A NaN step would poison every fixed-step comparison; take the default.
        if (std::isnan(step))
            return kDefaultFixedTimestep;
        return std::clamp(step, kMinimumFixedTimestep, kMaximumFixedTimestep);
    }

    // At least the fixed step, and no more than the longest fixed step: a
    // larger or non-finite bound would let one frame jump without limit.
    float ClampMaximumTimestep(float maximum, float fixedStep)
    {
        if (std::isnan(maximum))
            return std::max(kDefaultMaximumTimestep, fixedStep);
        return std::clamp(maximum, fixedStep, kMaximumFixedTimestep);
    }

    // The range the setter accepts; a stored value outside it (or NaN) is
    // brought into it.
    float ClampTimeScale(float scale)
    {
        if (std::isnan(scale))
            return 1.0f;
        return std::clamp(scale, 0.0f, 100.0f);
    }
}

TimeManager::TimeManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_Clock(&GetTimeSinceStartup)
    , m_MaximumTimestep(TimeManagerLimits::kDefaultMaximumTimestep)
    , m_TimeScale(1.0f)
{
    m_FixedTime.m_DeltaTime = TimeManagerLimits::kDefaultFixedTimestep;
    ResetTime();
}

void TimeManager::Reset()
{
    Super::Reset();
    m_FixedTime.m_DeltaTime = TimeManagerLimits::kDefaultFixedTimestep;
    m_MaximumTimestep = TimeManagerLimits::kDefaultMaximumTimestep;
    m_TimeScale = 1.0f;
}

void TimeManager::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Whatever path the values came by (a file, a clone, a stream read
    // without the load repair), the clock only ever runs on sound ones.
    ClampStoredValues();
    m_FixedTime.m_InvDeltaTime = 1.0f / m_FixedTime.m_DeltaTime;
    m_FixedTime.m_SmoothDeltaTime = m_FixedTime.m_DeltaTime;
}

void TimeManager::CheckConsistency()
{
    Super::CheckConsistency();
    ClampStoredValues();
}

void TimeManager::ClampStoredValues()
{
    m_FixedTime.m_DeltaTime = TimeManagerLimits::ClampFixedTimestep(m_FixedTime.m_DeltaTime);
    m_MaximumTimestep = TimeManagerLimits::ClampMaximumTimestep(m_MaximumTimestep, m_FixedTime.m_DeltaTime);
    m_TimeScale = TimeManagerLimits::ClampTimeScale(m_TimeScale);
}

void TimeManager::ResetTime()
{
    m_DynamicTime.m_CurTime = 0;
    m_DynamicTime.m_LastTime = 0;
    if (IsInPlayMode())
    {
        m_DynamicTime.m_DeltaTime = TimeManagerLimits::kStartupDelta;
        m_DynamicTime.m_InvDeltaTime = 1.0f / TimeManagerLimits::kStartupDelta;
    }
    else
    {
        m_DynamicTime.m_DeltaTime = 0;
        m_DynamicTime.m_InvDeltaTime = 0;
    }
    m_DynamicTime.m_SmoothDeltaTime = 0;
    m_DynamicTime.m_SmoothingWeight = 0;

    m_FixedTime.m_CurTime = 0;
    m_FixedTime.m_LastTime = 0;
    m_FixedTime.m_InvDeltaTime = 1.0f / m_FixedTime.m_DeltaTime;

    m_ActiveTime = m_DynamicTime;

    m_FirstFrameAfterReset = true;
    m_FirstFrameAfterPause = true;
    m_FirstFixedFrameAfterReset = true;
    m_InFixedStep = false;
    m_FrameCount = 0;
    m_RenderFrameCount = 0;
    m_CaptureFrameRate = 0;

    m_ZeroTime = m_RealZeroTime = m_Clock();
    m_LevelLoadOffset = 0;
    m_UnscaledTime = 0;
    m_UnscaledDeltaTime = 0;
}

void TimeManager::AdvanceDynamicTime(double time)
{
    TimeHolder& dynamic = m_DynamicTime;
    dynamic.m_LastTime = dynamic.m_CurTime;
    dynamic.m_CurTime = time;
    dynamic.m_DeltaTime = static_cast<float>(time - dynamic.m_LastTime);
    dynamic.m_InvDeltaTime = dynamic.m_DeltaTime > TimeManagerLimits::kMinimumDelta ? 1.0f / dynamic.m_DeltaTime : 1.0f;

    // The weight starts at 0, so the first delta after a reset counts fully
    // and later ones blend in at 0.2.
    dynamic.m_SmoothingWeight = dynamic.m_SmoothingWeight * (1.0f - TimeManagerLimits::kSmoothing) + TimeManagerLimits::kSmoothing;
    const float blend = TimeManagerLimits::kSmoothing / dynamic.m_SmoothingWeight;
    dynamic.m_SmoothDeltaTime = dynamic.m_DeltaTime * blend + (1.0f - blend) * dynamic.m_SmoothDeltaTime;

    m_ActiveTime = dynamic;
}

void TimeManager::SetTime(double time)
{
    AdvanceDynamicTime(time);
    // The clock keeps running from the new time.
    m_ZeroTime = m_Clock() - m_DynamicTime.m_CurTime;
}

void TimeManager::Update()
{
    ++m_FrameCount;
    ++m_RenderFrameCount;

    const double current = m_DynamicTime.m_CurTime;
    if (m_CaptureFrameRate >= 1)
    {
        SetTime(current + (1.0 / m_CaptureFrameRate) * m_TimeScale);
        return;
    }
    if (m_FirstFrameAfterReset)
    {
        m_FirstFrameAfterReset = false;
        return;
    }
    if (m_FirstFrameAfterPause)
    {
        m_FirstFrameAfterPause = false;
        SetTime(current + TimeManagerLimits::kStartupDelta * m_TimeScale);
        m_DynamicTime.m_SmoothingWeight = 0;
        m_ActiveTime.m_SmoothingWeight = 0;
        return;
    }

    const double now = m_Clock();
    const double unscaled = now - m_RealZeroTime;
    m_UnscaledDeltaTime = unscaled - m_UnscaledTime;
    m_UnscaledTime = unscaled;

    const double elapsed = (now - m_ZeroTime) - current;
    if (elapsed > m_MaximumTimestep)
        SetTime(current + m_MaximumTimestep * m_TimeScale);
    else if (elapsed < TimeManagerLimits::kMinimumDelta)
        SetTime(current + TimeManagerLimits::kMinimumDelta * m_TimeScale);
    else if (std::fabs(m_TimeScale - 1.0f) < 0.000001f)
        AdvanceDynamicTime(now - m_ZeroTime); // game time stays locked to the clock
    else
        SetTime(current + elapsed * m_TimeScale);
}

bool TimeManager::StepFixedTime()
{
    const double next = m_FixedTime.m_CurTime + m_FixedTime.m_DeltaTime;
    if (next > m_DynamicTime.m_CurTime && !m_FirstFixedFrameAfterReset)
    {
        m_ActiveTime = m_DynamicTime;
        m_InFixedStep = false;
        return false;
    }

    m_FixedTime.m_LastTime = m_FixedTime.m_CurTime;
    // The first step after a reset runs at time 0.
    if (!m_FirstFixedFrameAfterReset)
        m_FixedTime.m_CurTime = next;
    m_ActiveTime = m_FixedTime;
    m_InFixedStep = true;
    m_FirstFixedFrameAfterReset = false;
    return true;
}

void TimeManager::DropDueFixedSteps()
{
    const double step = m_FixedTime.m_DeltaTime;
    const double behind = m_DynamicTime.m_CurTime - m_FixedTime.m_CurTime;
    if (std::isfinite(behind) && behind > step)
    {
        m_FixedTime.m_CurTime += std::floor(behind / step) * step;
        m_FixedTime.m_LastTime = m_FixedTime.m_CurTime - step;
    }
    m_FirstFixedFrameAfterReset = false;
    m_ActiveTime = m_DynamicTime;
    m_InFixedStep = false;
}

void TimeManager::SetFixedDeltaTime(float fixedStep)
{
    fixedStep = TimeManagerLimits::ClampFixedTimestep(fixedStep);
    m_FixedTime.m_DeltaTime = fixedStep;
    m_FixedTime.m_SmoothDeltaTime = fixedStep;
    m_FixedTime.m_InvDeltaTime = 1.0f / fixedStep;
    m_MaximumTimestep = TimeManagerLimits::ClampMaximumTimestep(m_MaximumTimestep, fixedStep);
}

void TimeManager::SetMaximumDeltaTime(float maximum)
{
    m_MaximumTimestep = TimeManagerLimits::ClampMaximumTimestep(maximum, m_FixedTime.m_DeltaTime);
}

void TimeManager::SetTimeScale(float scale)
{
    if (scale >= 0.0f && scale <= 100.0f)
        m_TimeScale = scale;
    else
        ErrorString("Time.timeScale is out of range. Needs to be between 0 and 100.");
}

void TimeManager::SetPause(bool /*pause*/)
{
    m_FirstFrameAfterPause = true;
}

void TimeManager::DidLoadLevel()
{
    m_LevelLoadOffset = -m_DynamicTime.m_CurTime;
    m_FirstFrameAfterReset = true;
    m_FirstFrameAfterPause = true;
}

double TimeManager::GetRealtimeSinceStartup() const
{
    return m_Clock() - m_RealZeroTime;
}

TimeManager& GetTimeManager()
{
    return static_cast<TimeManager&>(GetGameManagerByIndex(kTimeManagerSlot));
}

TimeManager* GetTimeManagerPtr()
{
    return static_cast<TimeManager*>(GetGameManagerPointerByIndex(kTimeManagerSlot));
}
