// The native side of an engine operation that runs over several frames (a
// level load, a user-authorization request), as scripts hold it through the
// managed NuvraEngine.AsyncOperation. Reference-counted: the creator holds
// one reference, and so does whatever keeps the operation running (the
// loading manager, a pending-request slot). The managed object owns one
// reference and drops it in its finalizer.
//
// Waiting on completion (coroutines yielding an AsyncOperation):
//   if (operation->IsDone()) resume next frame;
//   else operation->SetCompletionCallback(resume, userData, cleanup);
// The operation calls the callback once, on the main thread, when it
// completes (Complete()), and then the clean-up with the same user data. A
// waiter that stops early calls CancelCompletionCallback(), which runs only
// the clean-up. One waiter at a time: setting a new callback cancels the old.
// A waiter holds its own reference (Retain when it starts waiting, Release in
// its clean-up): the managed handle's reference is dropped on the collector's
// finalizer thread, and the last reference must not go there while a waiter
// still counts on the operation.
//
// Reference counting is atomic (loading threads hold operations); everything
// else is main thread only.
#pragma once

#include <atomic>

class AsyncOperation
{
public:
    typedef void (*CompletionCallback)(AsyncOperation* operation, void* userData);
    typedef void (*CompletionCleanup)(void* userData);

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    void Retain() { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one destroys the operation.
    void Release();
    int GetRefCount() const { return m_RefCount.load(std::memory_order_relaxed); }

    virtual bool IsDone() = 0;
    virtual float GetProgress() = 0;
    // Loading priority; the base ignores what is set and reports 0.
    virtual int GetPriority() { return 0; }
    virtual void SetPriority(int priority) { (void)priority; }
    // Whether a finished load may activate its scene; the base always may.
    virtual bool GetAllowSceneActivation() { return true; }
    virtual void SetAllowSceneActivation(bool allow) { (void)allow; }

    // See the file comment. callback null behaves as CancelCompletionCallback.
    void SetCompletionCallback(CompletionCallback callback, void* userData, CompletionCleanup cleanup);
    void CancelCompletionCallback();
    bool HasCompletionCallback() const { return m_Callback != nullptr; }

protected:
    virtual ~AsyncOperation();
    // Called by the operation when it has become done: runs the waiter's
    // callback and clean-up once and forgets them. Keeps the operation alive
    // while the waiter runs.
    void Complete();

private:
    std::atomic<int> m_RefCount { 1 };
    CompletionCallback m_Callback = nullptr;
    CompletionCleanup m_Cleanup = nullptr;
    void* m_UserData = nullptr;
};

// An operation that is done from the start (progress 0): the answer for a
// request that needs no waiting.
class FinishedAsyncOperation : public AsyncOperation
{
public:
    bool IsDone() override { return true; }
    float GetProgress() override { return 0.0f; }
};
