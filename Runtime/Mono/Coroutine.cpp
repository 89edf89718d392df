// Coroutine records: creation, stepping, yield handling, waits on other
// coroutines, stopping, and the managed Coroutine object's release.
#include "Runtime/Mono/Coroutine.h"

#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Loading/WWW/WWW.h"
#include "Runtime/Core/Managers/DelayedCallManager.h"
#include "Runtime/Core/Threads/MainThreadReleaseQueue.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <string>
#include <vector>

namespace CoroutineDetail
{
    constexpr int kErrorMode = 1;
    constexpr int kLogMode = 4;
    // Two flags in one mode, so a resumption in this mode runs once per frame and after Update.
    constexpr int kNextFrameAfterUpdate = kOncePerFrame | kRunAfterUpdate;

    // A null context is reported as instance ID 0, so the message is then tied to no object.
    void Log(const std::string& message, int mode, const Object* context)
    {
        ReportLogMessage(message.c_str(), 0, "", 0, mode, context != nullptr ? context->GetInstanceID() : 0);
    }

    // Takes one reference for the pending call and hands CleanupCoroutine to the manager as that
    // call's clean-up. The count must go up before the call is queued, because the clean-up gives
    // back exactly this reference, also when the call is cancelled.
    void Schedule(Coroutine* coroutine, float delay, int mode)
    {
        coroutine->refCount++;
        CallDelayed(&Coroutine::ContinueCoroutine, coroutine->owner, delay, coroutine, 0.0f,
            &Coroutine::CleanupCoroutine, mode);
    }

    MonoClass* EnumeratorInterface()
    {
        return mono_class_from_name(mono_get_corlib(), "System.Collections", "IEnumerator");
    }

    // Looks the method up on the IEnumerator interface and then resolves it for the object's
    // class. A search by name on the class itself would miss explicit interface implementations,
    // whose own names carry the interface name as a prefix. Gives null when the interface, the
    // method or the scripting manager is not there.
    ScriptingMethod* ImplementationOf(MonoObject* enumerator, const char* name)
    {
        MonoClass* iface = EnumeratorInterface();
        MonoMethod* declared = iface != nullptr ? mono_class_get_method_from_name(iface, name, 0) : nullptr;
        MonoMethod* implementation = declared != nullptr ? mono_object_get_virtual_method(enumerator, declared) : nullptr;
        if (implementation == nullptr || GetMonoManagerPtr() == nullptr)
            return nullptr;
        return GetMonoManager().GetScriptingMethodRegistry().GetMethod(implementation);
    }

    // Matches the engine class itself and classes derived from it; the last argument leaves
    // interfaces out of the test. An engine class that cannot be found matches nothing, so the
    // yielded value then falls through to the next test.
    bool IsClass(MonoClass* klass, const char* name)
    {
        MonoClass* engine = GetMonoManagerPtr() != nullptr ? GetMonoManager().GetEngineClass(name, true) : nullptr;
        return engine != nullptr && (klass == engine || mono_class_is_subclass_of(klass, engine, false));
    }

    bool MatchRecord(void* callUserData, void* matchData) { return callUserData == matchData; }
    // A record started from a bare enumerator has no started method and therefore matches no name.
    bool MatchStartedName(void* callUserData, void* matchData)
    {
        ScriptingMethod* method = static_cast<Coroutine*>(callUserData)->startedMethod;
        return method != nullptr && std::strcmp(method->GetName(), static_cast<const char*>(matchData)) == 0;
    }

    void ReleaseCoroutineFromFinalizer(MonoObject* self);

    // The completion callback of an awaited operation: the wait is over, the
    // record resumes when it still has an owner.
    void OperationCompleted(AsyncOperation* operation, void* userData)
    {
        Coroutine* coroutine = static_cast<Coroutine*>(userData);
        // The field is cleared before the script runs again. Were it still set, a stop during the
        // resumed step would try to abandon an operation that has already completed, and its
        // reference and the counter would go down twice.
        if (coroutine->awaitedOperation == operation)
        {
            coroutine->awaitedOperation = nullptr;
            Coroutine::s_AwaitedOperations--;
            operation->Release();
        }
        // A stopped record has a null owner and is not stepped. The waiting reference is still
        // held during the step and is dropped afterwards by OperationWaitEnded.
        if (coroutine->owner != nullptr)
            Coroutine::ContinueCoroutine(coroutine->owner, coroutine);
    }

    // The callback's clean-up (after completion or when removed): drops the
    // waiting reference.
    void OperationWaitEnded(void* userData) { Coroutine::CleanupCoroutine(userData); }

    void ReleaseQueuedCoroutine(void* record) { Coroutine::ReleaseCoroutine(static_cast<Coroutine*>(record)); }

    Coroutine* RecordOf(MonoObject* managed) { return GetCoroutineOfManagedObject(managed); }

    // Runs on the finalizer thread, so it just detaches the record from the managed object and
    // queues the release. Reference counts, list links and deletion are not synchronised and have
    // to stay on the main thread.
    void ReleaseCoroutineFromFinalizer(MonoObject* self)
    {
        if (self == nullptr)
            return;
        Coroutine* record = RecordOf(self);
        if (record == nullptr)
            return;
        // A second release of the same object finds nothing to hand back.
        Coroutine* none = nullptr;
        std::memcpy(reinterpret_cast<char*>(self) + sizeof(MonoObject), &none, sizeof(none));
        QueueMainThreadRelease(&ReleaseQueuedCoroutine, record);
    }
}

// Appends at the end, which keeps the list in start order; stopping by name relies on that. The
// record must not be in a list yet, since its links are overwritten.
void CoroutineList::PushBack(Coroutine& coroutine)
{
    coroutine.previous = last;
    coroutine.next = nullptr;
    if (last != nullptr)
        last->next = &coroutine;
    else
        first = &coroutine;
    last = &coroutine;
    coroutine.list = this;
}

// A missing neighbour means the record was at that end, so first or last moves instead; removing
// the sole record leaves both null. The record's own links are cleared, so a loop over the list
// must not read next from a record it has just removed.
void CoroutineList::Remove(Coroutine& coroutine)
{
    if (coroutine.previous != nullptr)
        coroutine.previous->next = coroutine.next;
    else
        first = coroutine.next;
    if (coroutine.next != nullptr)
        coroutine.next->previous = coroutine.previous;
    else
        last = coroutine.previous;
    coroutine.previous = coroutine.next = nullptr;
    coroutine.list = nullptr;
}

// Can be called repeatedly: a record without a list is left alone. Stopping a coroutine and ending
// its record both come through here.
void Coroutine::RemoveFromList()
{
    if (list != nullptr)
        list->Remove(*this);
}

// Calls MoveNext once under a reference of its own, so that a script stopping this coroutine from
// inside the step cannot free the record during the call. The caller must hold a reference too, as
// the record is used again after the step's own one is dropped.
void Coroutine::Run(Coroutine* coroutine)
{
    coroutine->refCount++;
    ScriptingInvocation call(coroutine->moveNext);
    call.object = coroutine->enumerator;
    call.objectInstanceIDContextForException = coroutine->owner != nullptr ? coroutine->owner->GetInstanceID() : 0;
    MonoObject* exception = nullptr;
    bool more = call.InvokeReturningBool(&exception);
    // The count is read before the clean-up, because the record may be deleted by it. A value of 1
    // means the step's reference was the last one, and nothing of the record may be touched
    // afterwards. After an exception no further step is scheduled.
    int noted = coroutine->refCount;
    CleanupCoroutine(coroutine);
    if (noted == 1 || exception != nullptr)
        return;
    if (!more)
    {
        if (Coroutine* waiter = coroutine->waitingForMe)
        {
            // Both links are cut before the waiter runs, since it may at once wait for something
            // else or be stopped. It resumes inside this call, not a frame later.
            waiter->waitingOn = nullptr;
            coroutine->waitingForMe = nullptr;
            if (waiter->owner != nullptr)
                Run(waiter);
            // Drops the reference the wait held. For example, the waiter has count 1 from the
            // wait, Run raises it to 2 and lowers it to 1, a yielded null schedules a call and
            // makes it 2, and this leaves 1 for that pending call.
            CleanupCoroutine(waiter);
        }
        return;
    }
    // MoveNext may have stopped this very coroutine, which clears the owner; its yielded value is
    // then ignored.
    if (coroutine->owner != nullptr)
        ProcessCurrent(coroutine);
}

// Reads the yielded value and chooses the next resumption. The owner must not be null, which Run
// checks first. If get_Current throws, nothing is scheduled, so the record ends once the remaining
// references are dropped.
void Coroutine::ProcessCurrent(Coroutine* coroutine)
{
    ScriptingInvocation call(coroutine->current);
    call.object = coroutine->enumerator;
    call.objectInstanceIDContextForException = coroutine->owner->GetInstanceID();
    MonoObject* exception = nullptr;
    MonoObject* value = call.Invoke(&exception);
    if (exception != nullptr)
        return;
    if (value == nullptr)
    {
        CoroutineDetail::Schedule(coroutine, 0.0f, CoroutineDetail::kNextFrameAfterUpdate);
        return;
    }
    HandleYieldValue(coroutine, value);
}

// Each kind of wait takes its own reference before this returns; that reference is what keeps the
// record alive after the caller drops its own. A branch that returns without taking one or
// resuming the coroutine lets it end.
void Coroutine::HandleYieldValue(Coroutine* coroutine, MonoObject* value)
{
    using namespace CoroutineDetail;
    MonoClass* klass = mono_object_get_class(value);
    if (IsClass(klass, "WaitForSeconds"))
    {
        // Stays 0 when the field cannot be found, which makes the wait last until the next frame.
        // A value of 2.5 schedules the step 2.5 seconds ahead.
        float seconds = 0.0f;
        if (MonoClassField* field = mono_class_get_field_from_name(GetMonoManager().GetEngineClass("WaitForSeconds"), "m_Seconds"))
            mono_field_get_value(value, field, &seconds);
        Schedule(coroutine, seconds, kNextFrameAfterUpdate);
        return;
    }
    if (IsClass(klass, "WaitForFixedUpdate"))
    {
        Schedule(coroutine, 0.0f, kRunInFixedStep);
        return;
    }
    if (IsClass(klass, "WaitForEndOfFrame"))
    {
        Schedule(coroutine, 0.0f, kRunAfterRender);
        return;
    }
    if (IsClass(klass, "Coroutine"))
    {
        Coroutine* awaited = RecordOf(value);
        // A coroutine that has already ended, or whose managed object no longer holds a record,
        // will not wake anyone, so this one continues immediately within the same call.
        if (awaited == nullptr || awaited->doneRunning)
        {
            ContinueCoroutine(coroutine->owner, coroutine);
            return;
        }
        // The record has room for a single waiter. A second one is refused without a reference or
        // a scheduled call, so it does not resume from this yield.
        if (awaited->waitingForMe != nullptr)
        {
            Log("Another coroutine is already waiting for this coroutine!\nCurrently only one coroutine can wait for another coroutine!",
                kLogMode, coroutine->owner);
            return;
        }
        // The two links mirror each other and must be set and cleared together: finishing follows
        // waitingForMe, stopping follows waitingOn. The added reference belongs to the wait.
        coroutine->refCount++;
        awaited->waitingForMe = coroutine;
        coroutine->waitingOn = awaited;
        return;
    }
    // A web request resumes the coroutine once it is done; the wait holds a
    // reference of the request, so disposing the script's object meanwhile
    // frees nothing. A disposed request resumes in the next frame.
    if (IsClass(klass, "WWW"))
    {
        if (WWW* request = static_cast<WWW*>(ReadNativeStructurePointer(value)))
        {
            coroutine->refCount++;
            WWW::CallWhenDone(request, &Coroutine::ContinueCoroutine, coroutine->owner, coroutine, &Coroutine::CleanupCoroutine);
            return;
        }
    }
    if (IsClass(klass, "AsyncOperation"))
    {
        AsyncOperation* operation = static_cast<AsyncOperation*>(ReadNativeStructurePointer(value));
        if (operation != nullptr && !operation->IsDone())
        {
            // An operation has one completion callback, so a second coroutine yielding it cannot
            // be attached. After the message it falls through to the end and resumes in the next
            // frame without waiting for the operation.
            if (!operation->HasCompletionCallback())
            {
                // The record's reference, the operation's reference and the counter are all in
                // place before the callback is set, because completion and abandonment both undo
                // all three.
                coroutine->refCount++;
                operation->Retain();
                coroutine->awaitedOperation = operation;
                s_AwaitedOperations++;
                operation->SetCompletionCallback(&OperationCompleted, coroutine, &OperationWaitEnded);
                return;
            }
            Log("This asynchronous operation is already being yielded from another coroutine. An asynchronous operation can only be yielded once.",
                kErrorMode, nullptr);
        }
    }
    // Reached by values of other types, such as a boxed number, and by operations that are already
    // done; they act like a yielded null.
    Schedule(coroutine, 0.0f, kNextFrameAfterUpdate);
}

int Coroutine::s_AwaitedOperations = 0;

// Does nothing when no operation is awaited. The operation's own reference is released last, so
// that it outlives the removal of its callback.
void Coroutine::AbandonAwaitedOperation(Coroutine* coroutine)
{
    AsyncOperation* operation = coroutine->awaitedOperation;
    if (operation == nullptr)
        return;
    coroutine->awaitedOperation = nullptr;
    s_AwaitedOperations--;
    // Removing the callback runs its clean-up, which may end the record:
    // nothing of it is used after this call.
    operation->CancelCompletionCallback();
    operation->Release();
}

void Coroutine::ContinueCoroutine(Object* object, void* userData)
{
    // Records the finalizer thread gave back are freed here as well, so they
    // do not wait for the next start. The record being continued holds this
    // call's reference and is never freed by that.
    Coroutine::ProcessQueuedReleases();
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    // Stopping clears the owner, so a resumption that still arrives for a stopped record is
    // reported and not run.
    if (object == nullptr || object != coroutine->owner)
    {
        CoroutineDetail::Log("Coroutine continue failure", CoroutineDetail::kErrorMode, nullptr);
        return;
    }
    Run(coroutine);
}

void Coroutine::CleanupCoroutine(void* userData)
{
    Coroutine* coroutine = static_cast<Coroutine*>(userData);
    if (--coroutine->refCount > 0)
        return;
    coroutine->doneRunning = true;
    // A waiter still linked here was not resumed by Run: the awaited coroutine was stopped or
    // threw before finishing. The waiter is not stepped but loses its waiting reference. If A
    // waits for B and B for C, the end of C can thus end B and then A.
    if (Coroutine* waiter = coroutine->waitingForMe)
    {
        waiter->waitingOn = nullptr;
        coroutine->waitingForMe = nullptr;
        CleanupCoroutine(waiter);
    }
    // The awaited record has to forget this one, or it would later run a record that is gone.
    if (coroutine->waitingOn != nullptr)
    {
        coroutine->waitingOn->waitingForMe = nullptr;
        coroutine->waitingOn = nullptr;
    }
    coroutine->RemoveFromList();
    if (coroutine->handle != 0)
    {
        mono_gchandle_free(coroutine->handle);
        coroutine->handle = 0;
    }
    // While a managed Coroutine object still points here, the ended record stays in memory with
    // doneRunning set, so that yielding it later can be answered. ReleaseCoroutine then deletes
    // it.
    if (coroutine->isReferencedByMono == 0)
        delete coroutine;
}

void Coroutine::ReleaseCoroutine(Coroutine* coroutine)
{
    if (coroutine == nullptr || coroutine->isReferencedByMono == 0)
        return;
    // The coroutine is still in use, so clearing the flag is enough: CleanupCoroutine deletes the
    // record when the last reference goes. With a count of 0 it has already ended and is deleted
    // below.
    if (coroutine->refCount != 0)
    {
        coroutine->isReferencedByMono = 0;
        return;
    }
    if (coroutine->IsInList())
    {
        CoroutineDetail::Log("coroutine->IsInList()", CoroutineDetail::kErrorMode, nullptr);
        coroutine->RemoveFromList();
    }
    delete coroutine;
}

// The finalizer thread's releases of every kind share one queue.
void Coroutine::ProcessQueuedReleases()
{
    ProcessMainThreadReleases();
}

size_t Coroutine::QueuedReleaseCount()
{
    return GetQueuedMainThreadReleaseCount();
}

void Coroutine::RegisterInternalCalls()
{
    RegisterInternalCall("NuvraEngine.Coroutine::ReleaseCoroutine",
        reinterpret_cast<const void*>(&CoroutineDetail::ReleaseCoroutineFromFinalizer));
}

// The pointer lies directly behind the object header, so the managed class must keep it as its
// first field. It is copied as raw bytes here, in WrapCoroutine and in the finalizer call.
Coroutine* GetCoroutineOfManagedObject(MonoObject* managed)
{
    Coroutine* record = nullptr;
    if (managed != nullptr)
        std::memcpy(&record, reinterpret_cast<char*>(managed) + sizeof(MonoObject), sizeof(record));
    return record;
}

MonoObject* WrapCoroutine(Coroutine* coroutine)
{
    if (coroutine == nullptr)
        return nullptr;
    MonoClass* klass = GetMonoManagerPtr() != nullptr ? GetMonoManager().GetEngineClass("Coroutine", true) : nullptr;
    MonoObject* managed = InstantiateScriptingObject(klass);
    if (managed == nullptr)
        return nullptr;
    // Set after the managed object exists. If creating the object failed with the flag already
    // set, no finalizer would come to clear it and the record would not be deleted.
    coroutine->isReferencedByMono = 1;
    std::memcpy(reinterpret_cast<char*>(managed) + sizeof(MonoObject), &coroutine, sizeof(coroutine));
    return managed;
}

Coroutine* MonoBehaviour::CreateCoroutine(MonoObject* enumerator, ScriptingMethod* startedMethod)
{
    Coroutine::ProcessQueuedReleases();
    ScriptingMethod* moveNext = enumerator != nullptr ? CoroutineDetail::ImplementationOf(enumerator, "MoveNext") : nullptr;
    ScriptingMethod* current = enumerator != nullptr ? CoroutineDetail::ImplementationOf(enumerator, "get_Current") : nullptr;
    if (moveNext == nullptr || current == nullptr)
    {
        if (startedMethod != nullptr)
            CoroutineDetail::Log(std::string("Coroutine '") + startedMethod->GetName() + "' couldn't be started!",
                CoroutineDetail::kLogMode, this);
        else
            CoroutineDetail::Log("Coroutine couldn't be started!", CoroutineDetail::kLogMode, this);
        return nullptr;
    }
    Coroutine* coroutine = new Coroutine();
    coroutine->enumerator = enumerator;
    // The handle is pinned, so the enumerator is neither collected nor moved. That keeps the raw
    // pointer stored above valid for calls and comparisons until the handle is freed.
    coroutine->handle = mono_gchandle_new(enumerator, true);
    coroutine->startedMethod = startedMethod;
    coroutine->moveNext = moveNext;
    coroutine->current = current;
    coroutine->owner = this;
    // The creation's reference, held through the first step and dropped below.
    coroutine->refCount = 1;
    // Listed before the first step, so that the script can already stop this coroutine by name or
    // with all others while that step runs.
    m_ActiveCoroutines.PushBack(*coroutine);
    Coroutine::Run(coroutine);
    // Read before the clean-up, which may delete the record. A first step that yields null leaves
    // 2, the creation's and the pending call's, and the record is returned. An enumerator that
    // finishes at once leaves 1, the record is deleted and the result is null.
    int noted = coroutine->refCount;
    Coroutine::CleanupCoroutine(coroutine);
    return noted < 2 ? nullptr : coroutine;
}

Coroutine* MonoBehaviour::StartCoroutineFromResult(ScriptingMethod* method, MonoObject* result)
{
    if (method == nullptr || result == nullptr)
        return nullptr;
    MonoMethodSignature* signature = mono_method_signature(method->monoMethod);
    MonoType* returnType = signature != nullptr ? mono_signature_get_return_type(signature) : nullptr;
    MonoClass* returnClass = returnType != nullptr ? mono_class_from_mono_type(returnType) : nullptr;
    // The declared return type has to be exactly IEnumerator; a method declared to return a
    // generic enumerator or a class implementing the interface starts nothing. The null test also
    // keeps two failed lookups from comparing equal.
    if (returnClass == nullptr || returnClass != CoroutineDetail::EnumeratorInterface())
        return nullptr;
    return CreateCoroutine(result, method);
}

MonoObject* MonoBehaviour::StartCoroutineManaged(MonoObject* enumerator)
{
    if (!IsGameObjectActive())
    {
        CoroutineDetail::Log(std::string("Coroutine couldn't be started because the the game object '") + GetName() +
                "' is inactive!", CoroutineDetail::kErrorMode, this);
        return nullptr;
    }
    // The result is also null when the enumerator ran to its end in its first step, as there is no
    // record left to wrap.
    return WrapCoroutine(CreateCoroutine(enumerator, nullptr));
}

MonoObject* MonoBehaviour::StartCoroutineByName(const char* name, MonoObject* argument)
{
    // Tested before the method is looked up, so on an inactive GameObject none of the script
    // method's code runs.
    if (!IsGameObjectActive())
    {
        CoroutineDetail::Log(std::string("Coroutine '") + name + "' couldn't be started because the the game object '" +
                GetName() + "' is inactive!", CoroutineDetail::kErrorMode, this);
        return nullptr;
    }
    ScriptingMethod* method = FindMethod(name);
    if (method == nullptr)
    {
        CoroutineDetail::Log(std::string("Coroutine '") + name + "' couldn't be started!", CoroutineDetail::kErrorMode, this);
        return nullptr;
    }
    return CallMethodWithCoroutine(method, argument);
}

void MonoBehaviour::StopCoroutine(Coroutine* coroutine)
{
    // The record leaves the list and loses its owner first, so nothing reached from here on can
    // resume it. The wait's reference is dropped last in either branch; that may delete the
    // record, so a caller that needs it afterwards must hold a reference.
    coroutine->RemoveFromList();
    coroutine->owner = nullptr;
    if (Coroutine* awaited = coroutine->waitingOn)
    {
        awaited->waitingForMe = nullptr;
        coroutine->waitingOn = nullptr;
        Coroutine::CleanupCoroutine(coroutine);
    }
    else if (coroutine->awaitedOperation != nullptr)
        Coroutine::AbandonAwaitedOperation(coroutine);
}

// Stopping by name or by enumerator stops the first matching record in start
// order with its own pending resumptions only. Cancelling the resumptions of
// every match would leave the later ones listed as running but never resumed
// again; they keep running instead.
void MonoBehaviour::StopCoroutineByName(const char* name)
{
    if (name == nullptr)
        return;
    for (Coroutine* coroutine = m_ActiveCoroutines.first; coroutine != nullptr; coroutine = coroutine->next)
        if (CoroutineDetail::MatchStartedName(coroutine, const_cast<char*>(name)))
        {
            // Returning right away matters: the stop clears the record's next link and may delete
            // it, so the loop cannot go on from it.
            StopCoroutineObject(coroutine);
            return;
        }
}

void MonoBehaviour::StopCoroutineByEnumerator(MonoObject* enumerator)
{
    // Compares object identity, which works because listed enumerators are pinned. A null
    // enumerator matches nothing, since no record is created with one.
    for (Coroutine* coroutine = m_ActiveCoroutines.first; coroutine != nullptr; coroutine = coroutine->next)
        if (coroutine->enumerator == enumerator)
        {
            StopCoroutineObject(coroutine);
            return;
        }
}

void MonoBehaviour::StopCoroutineObject(Coroutine* coroutine)
{
    if (coroutine == nullptr)
        return;
    // The cancelled resumption's clean-up drops its reference, which can be
    // the record's last one once its managed handle was collected: the stop
    // holds a reference of its own until it is done with the record.
    coroutine->refCount++;
    if (GetDelayedCallManagerPtr() != nullptr)
        CancelCallDelayed(this, &Coroutine::ContinueCoroutine, &CoroutineDetail::MatchRecord, coroutine);
    // A record of another component, or one already stopped, is left as it is.
    if (coroutine->owner == this)
        StopCoroutine(coroutine);
    // For an ended record kept by its managed object, the count goes from 0 to 1 and back to 0.
    // The repeated ending finds no links, no list and handle 0, and the managed flag prevents
    // deletion.
    Coroutine::CleanupCoroutine(coroutine);
}

void MonoBehaviour::StopAllCoroutines()
{
    if (m_ActiveCoroutines.Empty())
        return;
    // Without a matcher every pending continuation of this component is cancelled. The clean-ups
    // can end records and unlink them, so the list is read again from its start below.
    if (GetDelayedCallManagerPtr() != nullptr)
        CancelCallDelayed(this, &Coroutine::ContinueCoroutine, nullptr, nullptr);
    // What remains is, for instance, waiting for another coroutine or an operation, or is being
    // stepped right now. StopCoroutine unlinks the first record each time, so the loop comes to an
    // end.
    while (Coroutine* coroutine = m_ActiveCoroutines.first)
        StopCoroutine(coroutine);
}
