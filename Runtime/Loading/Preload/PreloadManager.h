// The preload manager: one background thread ("NuvraPreload") that runs the
// thread part of asynchronous loading operations one at a time, highest
// priority first, and the per-frame main-thread step that hands loaded
// objects over within a time budget, runs the main-thread part an operation
// waits for, and delivers finished operations to whatever waits on them.
//
// Locks, always in this order: the perform mutex (held by the loading thread
// for a whole thread part, and by the main thread while loading is
// suspended), then the queue mutex (the queue, the finished list and the
// current operation). The main thread never holds the queue mutex while it
// takes the perform mutex.
#pragma once

#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Semaphore.h"
#include "Runtime/Core/Threads/Thread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

// An asynchronous operation run by the preload manager. The done flag and
// the progress are written by either thread: progress first, then a full
// barrier, then done.
class PreloadManagerOperation : public AsyncOperation
{
public:
    bool IsDone() override { return m_Done.load(std::memory_order_acquire); }
    float GetProgress() override { return m_Progress.load(std::memory_order_acquire); }
    int GetPriority() override { return m_Priority.load(std::memory_order_relaxed); }
    void SetPriority(int priority) override { m_Priority.store(priority, std::memory_order_relaxed); }

    // The thread part, on the loading thread.
    virtual void LoadOnThread() {}
    // The main-thread part, run while the loading thread waits for it.
    virtual void FinishOnMainThread() {}
    virtual bool NeedsMainThreadFinish() { return true; }
    // While such an operation is queued or running, a frame completes every
    // operation before it goes on.
    virtual bool MustFinishWithinFrame() { return false; }

    // Delivery by the manager: the waiter's completion callback and clean-up.
    void DeliverCompletion() { Complete(); }
    void CancelDelivery() { CancelCompletionCallback(); }

protected:
    void SetProgress(float progress) { m_Progress.store(progress, std::memory_order_release); }
    void MarkDone(float progress)
    {
        m_Progress.store(progress, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        m_Done.store(true, std::memory_order_release);
    }

private:
    std::atomic<int> m_Priority { 0 };
    std::atomic<bool> m_Done { false };
    std::atomic<float> m_Progress { 0.0f };
};

// Uploads the textures the loading thread finished; every integration step
// runs it. The textures install it when their library is part of the process
// (null: no textures to upload).
using LoadedTextureIntegrator = void (*)();
inline LoadedTextureIntegrator g_LoadedTextureIntegrator = nullptr;

// The procedural materials' part of loading, installed by the graphics
// module: every integration step runs the step (forced while the manager
// shuts down, which drops their queued computations), and every level load
// tells them it starts, so they can tell this load's materials from older ones.
struct ProceduralLoadingHooks
{
    void (*integrationStep)(bool forced) = nullptr;
    void (*levelLoadStarted)() = nullptr;
};
inline ProceduralLoadingHooks g_ProceduralLoadingHooks;

class PreloadManager
{
public:
    // Builds the thread object and the synchronisation; starts no thread.
    PreloadManager();
    // Stops the thread first.
    ~PreloadManager();
    PreloadManager(const PreloadManager&) = delete;
    PreloadManager& operator=(const PreloadManager&) = delete;

    // Queues an operation (any thread); the queue holds one reference.
    void AddOperation(PreloadManagerOperation* operation);
    // The player loop's per-frame call: everything when a queued or running
    // operation must finish within the frame, else one step.
    void UpdateFrame();
    // One main-thread step. stopping runs the waiting main-thread part even
    // when its operation holds scene activation back.
    void IntegrateStep(bool stopping);
    // Steps until no operation is left. Runs as a stopping step, so an
    // operation that holds its scene activation back cannot make it wait
    // for ever.
    void CompleteAll();
    bool IsBusy();
    // Keeps the loading thread out of thread parts while the main thread
    // changes shared state; ResumeLoading undoes it.
    void SuspendLoading();
    void ResumeLoading();
    // Ends the thread: the waiting main-thread part runs, finished operations
    // are delivered and queued ones released with only their clean-up. A
    // later step with a non-empty queue starts the thread again.
    void Stop();

    // The thread's priority (0 low, 1 below normal, 2 normal, 4 high); the
    // integration budget per step follows it (2, 4, 10 or 50 ms).
    int GetLoadingPriority() const { return m_Thread.GetPriority(); }
    void SetLoadingPriority(int priority) { m_Thread.SetPriority(priority); }
    static double IntegrationBudgetSeconds(int priority);

    // For tests: whether the loading thread runs.
    bool IsThreadRunning() const { return m_Thread.IsRunning(); }

private:
    // Posted per added operation and by Stop; Reset empties it. A count under
    // a condition variable, so resetting never destroys what a waiter uses.
    class QueueSignal
    {
    public:
        void Post();
        void Wait();
        void Reset();

    private:
        std::mutex m_Mutex;
        std::condition_variable m_Condition;
        int m_Count = 0;
    };

    static int ThreadEntry(void* userData);
    void ThreadLoop();
    int PickNextIndex() const;
    void DeliverFinished();

    Thread m_Thread;
    Semaphore m_IntegrationSemaphore;
    QueueSignal m_QueueSignal;
    Mutex m_QueueMutex;
    Mutex m_PerformMutex;
    std::vector<PreloadManagerOperation*> m_Queue;
    std::vector<PreloadManagerOperation*> m_Finished;
    PreloadManagerOperation* m_Current = nullptr;
    std::atomic<PreloadManagerOperation*> m_Waiting { nullptr };
    void* m_Domain = nullptr;
    std::atomic<bool> m_StopRequested { false };
    bool m_Stopping = false;    // main thread only: inside Stop()
};

// The process's manager, made on first use.
PreloadManager& GetPreloadManager();
PreloadManager* GetPreloadManagerPtr();
// Stop when it exists (shutdown, before an assembly reload).
void StopPreloadManager();
void ReleasePreloadManager();
