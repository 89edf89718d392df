// Internal calls of NuvraEngine.Time: each reads or sets one value of the
// time manager; doubles are handed to scripts as floats.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cmath>

namespace TimeBindingsDetail
{
    // Narrowing costs resolution as the clock grows: at about 100000 seconds neighbouring floats
    // lie 0.0078125 apart, so two readings a few milliseconds apart can come out equal.
    float Time_get_time() { return static_cast<float>(GetTimeManager().GetCurTime()); }
    float Time_get_timeSinceLevelLoad() { return static_cast<float>(GetTimeManager().GetTimeSinceLevelLoad()); }
    // No cast here, unlike the clock readings around it, so the manager's value reaches the script
    // as it stands.
    float Time_get_deltaTime() { return GetTimeManager().GetDeltaTime(); }
    float Time_get_fixedTime() { return static_cast<float>(GetTimeManager().GetFixedTime()); }
    float Time_get_unscaledTime() { return static_cast<float>(GetTimeManager().GetUnscaledTime()); }
    float Time_get_unscaledDeltaTime() { return static_cast<float>(GetTimeManager().GetUnscaledDeltaTime()); }
    float Time_get_fixedDeltaTime() { return GetTimeManager().GetFixedDeltaTime(); }
    // The value goes on without a range test; unlike the time scale below, any limit on it is the
    // manager's to apply.
    void Time_set_fixedDeltaTime(float value) { GetTimeManager().SetFixedDeltaTime(value); }
    float Time_get_maximumDeltaTime() { return GetTimeManager().GetMaximumDeltaTime(); }
    void Time_set_maximumDeltaTime(float value) { GetTimeManager().SetMaximumDeltaTime(value); }
    float Time_get_smoothDeltaTime() { return GetTimeManager().GetSmoothDeltaTime(); }
    float Time_get_timeScale() { return GetTimeManager().GetTimeScale(); }

    // Both bounds are accepted, so 0 and 100 are stored, while -0.5 or 100.5 is only reported and
    // the previous scale stays in force. NaN fails both comparisons, which is why the test asks
    // for the valid range and not for the invalid one.
    void Time_set_timeScale(float value)
    {
        // Out-of-range values (NaN included) are refused with the manager's error.
        if (value >= 0.0f && value <= 100.0f)
            GetTimeManager().SetTimeScale(value);
        else
            ReportBindingMessage("Time.timeScale is out of range. Needs to be between 0 and 100.", kLogModeError, 364);
    }

    int Time_get_frameCount() { return GetTimeManager().GetFrameCount(); }
    int Time_get_renderedFrameCount() { return GetTimeManager().GetRenderFrameCount(); }
    // Narrowed like the other clocks, so short intervals measured late in a long run come out
    // coarser than the manager's own double.
    float Time_get_realtimeSinceStartup() { return static_cast<float>(GetTimeManager().GetRealtimeSinceStartup()); }
    int Time_get_captureFramerate() { return GetTimeManager().GetCaptureFrameRate(); }
    void Time_set_captureFramerate(int value) { GetTimeManager().SetCaptureFrameRate(value); }

    // Pairs each managed name with the function that answers it. Properties that scripts may only
    // read, such as time or frameCount, have a getter entry and no setter.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Time::get_time", Time_get_time),
        NUVRA_BINDING("NuvraEngine.Time::get_timeSinceLevelLoad", Time_get_timeSinceLevelLoad),
        NUVRA_BINDING("NuvraEngine.Time::get_deltaTime", Time_get_deltaTime),
        NUVRA_BINDING("NuvraEngine.Time::get_fixedTime", Time_get_fixedTime),
        NUVRA_BINDING("NuvraEngine.Time::get_unscaledTime", Time_get_unscaledTime),
        NUVRA_BINDING("NuvraEngine.Time::get_unscaledDeltaTime", Time_get_unscaledDeltaTime),
        NUVRA_BINDING("NuvraEngine.Time::get_fixedDeltaTime", Time_get_fixedDeltaTime),
        NUVRA_BINDING("NuvraEngine.Time::set_fixedDeltaTime", Time_set_fixedDeltaTime),
        NUVRA_BINDING("NuvraEngine.Time::get_maximumDeltaTime", Time_get_maximumDeltaTime),
        NUVRA_BINDING("NuvraEngine.Time::set_maximumDeltaTime", Time_set_maximumDeltaTime),
        NUVRA_BINDING("NuvraEngine.Time::get_smoothDeltaTime", Time_get_smoothDeltaTime),
        NUVRA_BINDING("NuvraEngine.Time::get_timeScale", Time_get_timeScale),
        NUVRA_BINDING("NuvraEngine.Time::set_timeScale", Time_set_timeScale),
        NUVRA_BINDING("NuvraEngine.Time::get_frameCount", Time_get_frameCount),
        NUVRA_BINDING("NuvraEngine.Time::get_renderedFrameCount", Time_get_renderedFrameCount),
        NUVRA_BINDING("NuvraEngine.Time::get_realtimeSinceStartup", Time_get_realtimeSinceStartup),
        NUVRA_BINDING("NuvraEngine.Time::get_captureFramerate", Time_get_captureFramerate),
        NUVRA_BINDING("NuvraEngine.Time::set_captureFramerate", Time_set_captureFramerate),
    };
    // Constructed during static initialization, so nothing has to call it. As an inline variable
    // it is one object per qualified name in the whole program; the enclosing namespace keeps it
    // distinct from the g_Registrar of other bindings.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
