// Once per test process: the script component set-up with the engine's
// manager classes, a time manager in slot 7 on the hand-moved test clock that
// steps 1/50 s per frame, and a delayed-call manager in slot 8. For tests of
// what scripts do over frames (coroutines, timed calls), with one frame of
// the player loop's script passes.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Tests/Runtime/Core/Managers/ManagerTestSetup.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

// The time manager; the first call makes both managers.
inline TimeManager& PrepareScriptFrameTests()
{
    static TimeManager* s_Time = nullptr;
    if (s_Time == nullptr)
    {
        PrepareScriptComponentTests(&RecordManagerTestEngineClasses);
        GetManagerContext().InitializeClassIDs();
        s_Time = static_cast<TimeManager*>(ProduceObject(ClassID::TimeManager, 0, kMemBaseObject, kCreateObjectDefault));
        s_Time->SetClock(&ManagerTestSetup::ReadClock);
        s_Time->ResetTime();
        s_Time->SetCaptureFrameRate(50);
        SetGameManagerByIndex(kTimeManagerSlot, s_Time);
        SetGameManagerByIndex(kDelayedCallManagerSlot,
            ProduceObject(ClassID::DelayedCallManager, 0, kMemBaseObject, kCreateObjectDefault));
    }
    return *s_Time;
}

// One frame in player-loop order without the loop's other services: the time
// step, the delayed-call passes and the behaviour lists. mark, when given, is
// called with "/" after the time step, "f" after the fixed step, "u" after
// Update and "r" after rendering, so a log shows in which pass a call ran.
inline void RunScriptFrame(TimeManager& time, void (*mark)(const char*))
{
    DelayedCallManager& delayed = GetDelayedCallManager();
    auto note = [mark](const char* text) {
        if (mark != nullptr)
            mark(text);
    };
    time.Update();
    note("/");
    delayed.Update(kRunAtFrameStart);
    GetFixedBehaviourManager().UpdateList();
    delayed.Update(kRunInFixedStep);
    note("f");
    GetBehaviourManager().UpdateList();
    delayed.Update(kRunAfterUpdate);
    note("u");
    GetLateBehaviourManager().UpdateList();
    delayed.Update(kRunAfterUpdate);
    delayed.Update(kRunAfterRender);
    note("r");
}
