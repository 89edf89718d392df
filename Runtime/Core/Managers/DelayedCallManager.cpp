// The delayed call queue and its passes.
#include "Runtime/Core/Managers/DelayedCallManager.h"

#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

NUVRA_IMPLEMENT_OBJECT_CLASS(DelayedCallManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(DelayedCallManager)

namespace DelayedCallClock
{
    // The active holder's time: fixed time inside a fixed step, frame time
    // otherwise. Without a time manager the clock stands at 0.
    float CurrentTime()
    {
        TimeManager* time = GetTimeManagerPtr();
        return time ? static_cast<float>(time->GetCurTime()) : 0.0f;
    }

    int FrameCount()
    {
        TimeManager* time = GetTimeManagerPtr();
        return time ? time->GetFrameCount() : 0;
    }

    // Fits DestroyObjectChecked to the callback signature for DestroyObjectDelayed; the user data
    // is not used.
    void DestroyObjectCallback(Object* object, void*)
    {
        DestroyObjectChecked(object);
    }
}

DelayedCallManager::DelayedCallManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_PassCounter(0)
    , m_InPass(false)
    , m_NextIterator(m_Calls.end())
{
}

DelayedCallManager::~DelayedCallManager()
{
    ClearAll();
}

void DelayedCallManager::ClearAll()
{
    // Take the calls out first: a clean-up that schedules or cancels sees an
    // empty queue instead of one being torn down.
    Container calls;
    calls.swap(m_Calls);
    // A swap carries iterators along with their elements, so the remembered one could point into
    // the local container. Resetting it also ends an Update pass whose callback clears the queue.
    m_NextIterator = m_Calls.end();
    for (auto& [time, call] : calls)
    {
        if (call.cleanup != nullptr && call.userData != nullptr)
            call.cleanup(call.userData);
    }
}

// When a callback cancels the very call Update would visit next, this moves the walk on instead of
// leaving it on an erased element.
DelayedCallManager::Container::iterator DelayedCallManager::Erase(Container::iterator it)
{
    if (m_InPass && it == m_NextIterator)
        ++m_NextIterator;
    return m_Calls.erase(it);
}

void DelayedCallManager::CallDelayed(DelayedCallback callback, Object* object, float delay, void* userData,
    float repeatRate, DelayedCallCleanup cleanup, int mode)
{
    DelayedCall call;
    // A zero delay is already due at the next pass.
    call.time = static_cast<float>((delay == 0.0f ? -1.0 : double(delay)) + DelayedCallClock::CurrentTime());
    call.frame = (mode & kOncePerFrame) ? DelayedCallClock::FrameCount() + 1 : -1;
    call.repeatRate = repeatRate;
    call.repeat = repeatRate != 0.0f;
    call.userData = userData;
    call.callback = callback;
    call.cleanup = cleanup;
    // Keeping the id instead of the pointer lets Update notice an object that is gone by the time
    // the call is due.
    call.object = object ? object->GetInstanceID() : 0;
    call.mode = mode;
    // A call added while pass 7 runs gets stamp 7 and is skipped by that pass; one added between
    // passes carries the number of the finished pass, so the next Update accepts it.
    call.stamp = m_PassCounter;
    call.runsInPass = 0;
    call.runPass = 0;
    m_Calls.insert({ call.time, call });
}

// Runs the due calls whose mode shares a bit with modeMask, in order of due time. The time and
// frame are read once, so callbacks do not move the limit; calls for other modes stay queued.
void DelayedCallManager::Update(int modeMask)
{
    const float now = DelayedCallClock::CurrentTime();
    const int frame = DelayedCallClock::FrameCount();
    const int pass = ++m_PassCounter;

    m_InPass = true;
    Container::iterator it = m_Calls.begin();
    while (it != m_Calls.end() && it->first <= now)
    {
        m_NextIterator = std::next(it);
        DelayedCall& call = it->second;
        // The run count starts afresh when a new pass first meets the call, so one stopped by
        // kMaximumRunsPerPass stays queued and can go on in a later pass.
        if (call.runPass != pass)
        {
            call.runPass = pass;
            call.runsInPass = 0;
        }
        // Calls added during this pass wait for the next one.
        const bool runs = (call.mode & modeMask) != 0 && call.stamp != pass && frame >= call.frame &&
            call.runsInPass < kMaximumRunsPerPass;
        if (!runs)
        {
            it = m_NextIterator;
            continue;
        }

        // A copy is needed because Erase destroys the element that call refers to.
        const DelayedCall taken = call;
        Object* object = InstanceIDToObjectNoLock(taken.object);
        if (object == nullptr)
        {
            Erase(it);
            if (taken.cleanup != nullptr && taken.userData != nullptr)
                taken.cleanup(taken.userData);
        }
        else if (taken.repeat)
        {
            DelayedCall next = taken;
            // Counting from the due time and not from now keeps the rhythm: due at 1.0 with rate
            // 0.5 and now at 2.2, a call without the once-per-frame bit runs for 1.0, 1.5 and 2.0
            // if the run limit allows, and 2.5 stays queued.
            next.time = taken.time + taken.repeatRate;
            ++next.runsInPass;
            // A negative rate means once every frame; without the once-per-
            // frame bit it would stay due and repeat within this pass forever.
            if ((taken.mode & kOncePerFrame) || taken.repeatRate < 0.0f)
                next.frame = frame + 1;
            // The repetition is queued before the callback runs, so the callback can cancel it.
            // Its clean-up waits until the call is cancelled, cleared or found without its object.
            Container::iterator reinserted = m_Calls.insert({ next.time, next });
            Erase(it);
            // A call still due after its rate is added runs again in this
            // pass (catching up missed repetitions): make sure the walk
            // reaches it even when it now sorts before the remembered next
            // call. One held back to the next frame is left where it lands.
            if (next.frame <= frame && (m_NextIterator == m_Calls.end() || reinserted->first < m_NextIterator->first))
                m_NextIterator = reinserted;
            taken.callback(object, taken.userData);
        }
        else
        {
            // Erasing first means the callback cannot cancel this call and so trigger its clean-up
            // twice. The clean-up comes after the callback, which still receives the user data.
            Erase(it);
            taken.callback(object, taken.userData);
            if (taken.cleanup != nullptr && taken.userData != nullptr)
                taken.cleanup(taken.userData);
        }
        it = m_NextIterator;
    }
    m_InPass = false;
    m_NextIterator = m_Calls.end();
}

// Walks the whole queue and removes every match, not just the first. Each call leaves the queue
// before its own clean-up runs.
template<class Predicate>
void DelayedCallManager::RemoveCallsWithCleanup(Predicate shouldRemove)
{
    Container::iterator it = m_Calls.begin();
    while (it != m_Calls.end())
    {
        if (!shouldRemove(it->second))
        {
            ++it;
            continue;
        }
        const DelayedCall taken = it->second;
        it = Erase(it);
        if (taken.cleanup != nullptr && taken.userData != nullptr)
            taken.cleanup(taken.userData);
    }
}

void DelayedCallManager::CancelCallDelayed(int instanceID, DelayedCallback callback, DelayedCallMatch match, void* matchData)
{
    RemoveCallsWithCleanup([&](const DelayedCall& call) {
        return call.object == instanceID && call.callback == callback &&
            (match == nullptr || match(call.userData, matchData));
    });
}

void DelayedCallManager::CancelCallDelayedEither(int instanceID, DelayedCallback callbackA, DelayedCallback callbackB)
{
    RemoveCallsWithCleanup([&](const DelayedCall& call) {
        return call.object == instanceID && (call.callback == callbackA || call.callback == callbackB);
    });
}

// Applies the same test as CancelCallDelayed without removing anything. From inside its own
// callback a repeating call is still found, while a one-shot call is already gone.
bool DelayedCallManager::HasDelayedCall(int instanceID, DelayedCallback callback, DelayedCallMatch match, void* matchData) const
{
    for (const auto& [time, call] : m_Calls)
    {
        if (call.object == instanceID && call.callback == callback && (match == nullptr || match(call.userData, matchData)))
            return true;
    }
    return false;
}

// Due times are ignored, so a call far in the future counts as well.
bool DelayedCallManager::HasCallsFor(int modeMask) const
{
    for (const auto& [time, call] : m_Calls)
    {
        if ((call.mode & modeMask) != 0)
            return true;
    }
    return false;
}

int DelayedCallManager::GetOneShotCallCount() const
{
    int count = 0;
    for (const auto& [time, call] : m_Calls)
        if (!call.repeat)
            count++;
    return count;
}

DelayedCallManager& GetDelayedCallManager()
{
    return static_cast<DelayedCallManager&>(GetGameManagerByIndex(kDelayedCallManagerSlot));
}

DelayedCallManager* GetDelayedCallManagerPtr()
{
    return static_cast<DelayedCallManager*>(GetGameManagerPointerByIndex(kDelayedCallManagerSlot));
}

void CallDelayed(DelayedCallback callback, Object* object, float delay, void* userData, float repeatRate,
    DelayedCallCleanup cleanup, int mode)
{
    GetDelayedCallManager().CallDelayed(callback, object, delay, userData, repeatRate, cleanup, mode);
}

void CancelCallDelayed(Object* object, DelayedCallback callback, DelayedCallMatch match, void* matchData)
{
    // A null object becomes id 0, the value CallDelayed stores for it, so calls queued without an
    // object can be matched too.
    GetDelayedCallManager().CancelCallDelayed(object ? object->GetInstanceID() : 0, callback, match, matchData);
}

void CancelCallDelayedEither(Object* object, DelayedCallback callbackA, DelayedCallback callbackB)
{
    GetDelayedCallManager().CancelCallDelayedEither(object ? object->GetInstanceID() : 0, callbackA, callbackB);
}

bool HasDelayedCall(Object* object, DelayedCallback callback, DelayedCallMatch match, void* matchData)
{
    return GetDelayedCallManager().HasDelayedCall(object ? object->GetInstanceID() : 0, callback, match, matchData);
}

// Even a zero delay does not destroy the object at once; that happens in a later pass that has
// either mode bit. If the object is gone by then, Update just drops the call.
void DestroyObjectDelayed(Object* object, float delay)
{
    CallDelayed(&DelayedCallClock::DestroyObjectCallback, object, delay, nullptr, 0.0f, nullptr,
        kRunInFixedStep | kRunAfterUpdate);
}
