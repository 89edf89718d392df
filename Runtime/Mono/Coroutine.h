// Coroutine: the native record of a managed enumerator that a script
// component steps once per resumption. Each step calls "MoveNext"; the value
// read through "get_Current" says when to step again (next frame, after some
// seconds, after the next fixed step, after rendering, when another
// coroutine finished, or when an asynchronous operation completed).
// Resumptions come through the delayed-call manager or the operation's
// completion callback.
//
// Records are reference counted: the creation, each running step, each
// pending delayed call and a waiting coroutine's own wait hold one each; the
// owner's list does not count. A managed Coroutine object keeps the record
// alive through a flag until it is finalized. Main thread only, except
// ReleaseCoroutine, which the finalizer thread queues.
#pragma once

#include "Runtime/Mono/ScriptingMethodRegistry.h"

#include <mono/metadata/object.h>

#include <cstddef>
#include <cstdint>

class AsyncOperation;
class MonoBehaviour;
class Object;
struct Coroutine;

// The owner's coroutines in start order; links live in the records.
struct CoroutineList
{
    Coroutine* first = nullptr;
    Coroutine* last = nullptr;

    bool Empty() const { return first == nullptr; }
    void PushBack(Coroutine& coroutine);
    void Remove(Coroutine& coroutine);
};

struct Coroutine
{
    Coroutine* previous = nullptr;
    Coroutine* next = nullptr;
    MonoObject* enumerator = nullptr;
    uint32_t handle = 0;
    ScriptingMethod* startedMethod = nullptr;
    ScriptingMethod* moveNext = nullptr;
    ScriptingMethod* current = nullptr;
    MonoBehaviour* owner = nullptr;
    int32_t refCount = 0;
    intptr_t isReferencedByMono = 0;
    bool doneRunning = false;
    Coroutine* waitingForMe = nullptr;
    Coroutine* waitingOn = nullptr;
    // The operation this one waits for; one reference of it is held, and the
    // operation's completion callback holds the record's waiting reference.
    AsyncOperation* awaitedOperation = nullptr;
    CoroutineList* list = nullptr;

    bool IsInList() const { return list != nullptr; }
    void RemoveFromList();

    // Steps the enumerator once and schedules the next step.
    static void Run(Coroutine* coroutine);
    static void ProcessCurrent(Coroutine* coroutine);
    static void HandleYieldValue(Coroutine* coroutine, MonoObject* value);
    // Delayed-call callback: runs the record when object is its owner.
    static void ContinueCoroutine(Object* object, void* userData);
    // Stops waiting for the awaited operation: its callback is removed, which
    // drops the waiting reference, and the operation is released.
    static void AbandonAwaitedOperation(Coroutine* coroutine);
    // Drops one reference; the last one ends the record.
    static void CleanupCoroutine(void* userData);
    // The finalizer of the managed Coroutine object (main thread).
    static void ReleaseCoroutine(Coroutine* coroutine);
    // Runs the releases the finalizer thread queued; main thread only. The
    // player loop drains the queue once per frame, and starting or continuing
    // a coroutine drains it as well.
    static void ProcessQueuedReleases();
    // Releases queued and not yet run (any thread).
    static size_t QueuedReleaseCount();
    // Coroutines waiting on an asynchronous operation (a load) that is not
    // done yet (main thread).
    static int AwaitedOperationCount() { return s_AwaitedOperations; }
    static int s_AwaitedOperations;
    // Registers the Coroutine class's finalizer call (its only internal call).
    static void RegisterInternalCalls();
};

// A managed Coroutine object holding the record (flagged as referenced);
// null for null.
MonoObject* WrapCoroutine(Coroutine* coroutine);
// The record a managed Coroutine object holds in its first field; null for a
// null object or one whose record was handed back.
Coroutine* GetCoroutineOfManagedObject(MonoObject* managed);
