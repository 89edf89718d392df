// The preload thread's loop and the main thread's integration steps.
#include "Runtime/Loading/Preload/PreloadManager.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Core/Services/ScriptingServices.h"

namespace
{
    constexpr unsigned kPreloadThreadStackSize = 0x80000;
    constexpr size_t kPreloadTempAllocatorSize = 0x40000;

    PreloadManager* s_PreloadManager = nullptr;
}

void PreloadManager::QueueSignal::Post()
{
    {
        // The count changes under the mutex, so a waiter that has just seen zero cannot miss the
        // notification before it sleeps.
        std::lock_guard<std::mutex> lock(m_Mutex);
        ++m_Count;
    }
    m_Condition.notify_one();
}

void PreloadManager::QueueSignal::Wait()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Condition.wait(lock, [this] { return m_Count > 0; });
    --m_Count;
}

void PreloadManager::QueueSignal::Reset()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Count = 0;
}

PreloadManager::PreloadManager()
{
    m_Thread.SetName("NuvraPreload");
}

PreloadManager::~PreloadManager()
{
    Stop();
}

double PreloadManager::IntegrationBudgetSeconds(int priority)
{
    switch (priority)
    {
        case 0: return 0.002;
        case 1: return 0.004;
        case 2: return 0.010;
        case 4: return 0.050;
        default: return 0.004;
    }
}

void PreloadManager::AddOperation(PreloadManagerOperation* operation)
{
    if (operation == nullptr)
        return;
    // Push and post share one hold of the queue mutex, so the thread's reset on an empty queue
    // cannot wipe the post of an operation it has not seen.
    Mutex::AutoLock lock(m_QueueMutex);
    operation->Retain();
    m_Queue.push_back(operation);
    m_QueueSignal.Post();
}

int PreloadManager::PickNextIndex() const
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(m_Queue.size()); ++i)
    {
        // Strictly greater keeps the earliest of equals: priorities 1, 3, 3 give index 1. The
        // caller holds the queue mutex and has checked that the queue is not empty; an empty one
        // would still return 0.
        if (m_Queue[i]->GetPriority() > m_Queue[best]->GetPriority())
            best = i;
    }
    return best;
}

int PreloadManager::ThreadEntry(void* userData)
{
    PreloadManager& manager = *static_cast<PreloadManager*>(userData);
    GetMemoryManager().SetTempAllocatorSize(kPreloadTempAllocatorSize);
    ScriptingServices* scripting = GetScriptingServices();
    const bool attached = scripting != nullptr && scripting->AttachLoadingThread(manager.m_Domain);
    manager.m_Domain = nullptr;
    manager.ThreadLoop();
    if (attached)
        scripting->DetachLoadingThread();
    return 0;
}

void PreloadManager::ThreadLoop()
{
    while (!m_StopRequested.load(std::memory_order_acquire))
    {
        m_QueueMutex.Lock();
        if (m_Queue.empty())
        {
            // Operations taken without waiting leave their posts behind. After three of them the
            // count is 3, and without the reset the loop would pass Wait three times with nothing
            // to do.
            m_QueueSignal.Reset();
            m_QueueMutex.Unlock();
            m_QueueSignal.Wait();
            continue;
        }
        const int index = PickNextIndex();
        // Set in the same lock section that removes the operation from the queue, so IsBusy cannot
        // find both empty while work is in hand.
        m_Current = m_Queue[index];
        m_Queue.erase(m_Queue.begin() + index);
        PreloadManagerOperation* operation = m_Current;
        m_QueueMutex.Unlock();

        m_PerformMutex.Lock();
        operation->LoadOnThread();
        if (operation->NeedsMainThreadFinish())
        {
            m_Waiting.store(operation, std::memory_order_seq_cst);
            // Given up during the wait so that IsBusy and SuspendLoading can take it; m_Current
            // still marks the manager as busy. The wait can last many frames when scene activation
            // is held back.
            m_PerformMutex.Unlock();
            m_IntegrationSemaphore.WaitForSignal();
            m_PerformMutex.Lock();
        }
        m_QueueMutex.Lock();
        // The queue's reference passes to the finished list in the same lock section that clears
        // m_Current: once IsBusy turns false, the operation is already there to deliver.
        m_Finished.push_back(operation);
        m_Current = nullptr;
        m_QueueMutex.Unlock();
        m_PerformMutex.Unlock();
    }
}

void PreloadManager::IntegrateStep(bool stopping)
{
    Thread::Sleep(0.001);
    bool queued = false;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        queued = !m_Queue.empty();
    }
    // While stopping, the thread that has just seen the request and left is
    // never started again for what is still queued: stopping drops the queue.
    if (!m_Stopping && !m_Thread.IsRunning() && queued)
    {
        // Stop leaves the request set; without this the new thread would leave its loop before
        // taking anything.
        m_StopRequested.store(false, std::memory_order_release);
        ScriptingServices* scripting = GetScriptingServices();
        m_Domain = scripting != nullptr ? scripting->GetCurrentScriptingDomain() : nullptr;
        m_Thread.Run(&PreloadManager::ThreadEntry, this, kPreloadThreadStackSize);
    }
    if (PersistentManager* persistent = GetPersistentManagerPtr())
        persistent->IntegrateAllThreadedObjects(IntegrationBudgetSeconds(m_Thread.GetPriority()));
    // Textures the loading thread finished reach the device at every step.
    if (g_LoadedTextureIntegrator != nullptr)
        g_LoadedTextureIntegrator();
    if (g_ProceduralLoadingHooks.integrationStep != nullptr)
        g_ProceduralLoadingHooks.integrationStep(m_Stopping);

    PreloadManagerOperation* waiting = m_Waiting.load(std::memory_order_seq_cst);
    if (waiting != nullptr && (waiting->GetAllowSceneActivation() || stopping))
    {
        // Cleared before the signal: once woken, the thread may publish its next operation here,
        // and a later clear would lose that one and leave the thread waiting.
        m_Waiting.store(nullptr, std::memory_order_seq_cst);
        waiting->FinishOnMainThread();
        std::atomic_thread_fence(std::memory_order_seq_cst);
        m_IntegrationSemaphore.Signal();
    }
    DeliverFinished();
}

void PreloadManager::DeliverFinished()
{
    std::vector<PreloadManagerOperation*> finished;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        // Swapped out so that callbacks run without the queue mutex and may queue new operations;
        // what finishes meanwhile stays for the next call.
        finished.swap(m_Finished);
    }
    for (PreloadManagerOperation* operation : finished)
    {
        operation->DeliverCompletion();
        operation->Release();
    }
}

void PreloadManager::UpdateFrame()
{
    bool mustFinish = false;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        for (PreloadManagerOperation* operation : m_Queue)
            mustFinish = mustFinish || operation->MustFinishWithinFrame();
        if (m_Current != nullptr)
            mustFinish = mustFinish || m_Current->MustFinishWithinFrame();
    }
    if (mustFinish)
        CompleteAll();
    else
        IntegrateStep(false);
}

void PreloadManager::CompleteAll()
{
    if (!IsBusy())
        return;
    do
    {
        IntegrateStep(true);
        PersistentManager* persistent = GetPersistentManagerPtr();
        // The long sleep is skipped while objects wait for integration, so a backlog is worked off
        // in budgeted steps with only the step's own 1 ms pause between them.
        if (persistent == nullptr || !persistent->HasThreadedObjectsToIntegrate())
            Thread::Sleep(0.020);
    } while (IsBusy());
    // What finished in the last step is handed out before returning.
    DeliverFinished();
}

bool PreloadManager::IsBusy()
{
    if (!m_PerformMutex.TryLock())
        return true;
    m_PerformMutex.Unlock();
    Mutex::AutoLock lock(m_QueueMutex);
    return m_Current != nullptr || !m_Queue.empty();
}

void PreloadManager::SuspendLoading()
{
    // Polls instead of blocking, so integration goes on until the running thread part ends;
    // returns with the perform mutex held until ResumeLoading.
    while (!m_PerformMutex.TryLock())
    {
        IntegrateStep(false);
        Thread::Sleep(0.004);
    }
}

void PreloadManager::ResumeLoading()
{
    m_PerformMutex.Unlock();
}

void PreloadManager::Stop()
{
    m_Stopping = true;
    m_StopRequested.store(true, std::memory_order_release);
    while (m_Thread.IsRunning())
    {
        // The step frees a thread waiting for its main-thread part, the post frees one waiting on
        // an empty queue. Both repeat, as the thread may begin another wait or reset the count
        // after a post.
        IntegrateStep(true);
        m_QueueSignal.Post();
        Thread::Sleep(0.010);
    }
    m_Thread.WaitForExit(true);
    DeliverFinished();
    std::vector<PreloadManagerOperation*> queued;
    {
        Mutex::AutoLock lock(m_QueueMutex);
        queued.swap(m_Queue);
    }
    for (PreloadManagerOperation* operation : queued)
    {
        operation->CancelDelivery();
        operation->Release();
    }
    m_Domain = nullptr;
    m_Stopping = false;
}

PreloadManager& GetPreloadManager()
{
    if (s_PreloadManager == nullptr)
        s_PreloadManager = new PreloadManager();
    return *s_PreloadManager;
}

PreloadManager* GetPreloadManagerPtr()
{
    return s_PreloadManager;
}

void StopPreloadManager()
{
    if (s_PreloadManager != nullptr)
        s_PreloadManager->Stop();
}

void ReleasePreloadManager()
{
    // The destructor runs Stop before the memory goes; a later GetPreloadManager builds a new
    // manager.
    delete s_PreloadManager;
    s_PreloadManager = nullptr;
}
