// Once per test process: the script component set-up with the engine's
// manager classes, a time manager in slot 7 on the hand-moved test clock that
// steps 1/50 s per frame, and a delayed-call manager in slot 8. For tests of
// what scripts do over frames (coroutines, timed calls).
#pragma once

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Player/DelayedCallManager.h"
#include "Runtime/Core/Player/TimeManager.h"
#include "Tests/Runtime/Core/Player/ManagerTestSetup.h"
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
