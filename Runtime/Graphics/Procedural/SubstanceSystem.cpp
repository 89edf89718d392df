// SubstanceSystem: queues, the worker loop, uploads per frame, memory
// budgets and the kit callbacks.
#include "Runtime/Graphics/Procedural/SubstanceSystem.h"

#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Graphics/Materials/Shader.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Threads/ProcessorCount.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Graphics/Procedural/ProceduralMaterial.h"
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"
#include "Runtime/Graphics/Procedural/SubstanceArchive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Kept in a file-level pointer because kit callbacks such as OnOutputComplete and OnMemoryNeeded
// are static and reach the system through it.
SubstanceSystem* g_System = nullptr;
const ptk::ProceduralKitOps* g_KitOps = nullptr;
std::atomic<bool> g_Quit{false};
// ProcessOne takes at most one record, so one wake handles up to 40 records; what is left waits
// for the next wake that Update posts.
constexpr int kStepsPerWake = 40;
// Spreads texture uploads over several updates: 100 completed records take three calls, 41 + 41 +
// 18.
constexpr int kUploadsPerUpdate = 41;
} // namespace

SubstanceSystem* GetSubstanceSystem() { return g_System; }

// Takes effect when CreateSubstanceSystem runs after it; a system that already exists keeps the
// ops it was built with. With null, creation falls back to GetProceduralKitOps.
void SetSubstanceKitOps(const ptk::ProceduralKitOps* kit) { g_KitOps = kit; }

namespace
{
// The preload manager's step: only while materials of the current load wait.
void PreloadIntegrationStep(bool forced)
{
    if (g_System != nullptr && !g_System->IsLoadFinished())
        g_System->Update(forced);
}

// Materials carrying an older load tag stop counting in IsLoadFinished once the counter moves on.
void LevelLoadStarted()
{
    if (g_System != nullptr)
        g_System->IncrementLoadCounter();
}
} // namespace

void CreateSubstanceSystem()
{
    // A second call keeps the running system and just sets the hooks again.
    if (g_System == nullptr)
        g_System = new SubstanceSystem(g_KitOps != nullptr ? *g_KitOps : ptk::GetProceduralKitOps());
    g_ProceduralLoadingHooks.integrationStep = &PreloadIntegrationStep;
    g_ProceduralLoadingHooks.levelLoadStarted = &LevelLoadStarted;
}

void DestroySubstanceSystem()
{
    // The hooks are reset before the delete so the preload manager has no path into a system that
    // is being torn down.
    g_ProceduralLoadingHooks = ProceduralLoadingHooks();
    // g_System is cleared after the delete, not before: the destructor waits for the worker, and a
    // computation still running there reaches the system through g_System in its callbacks.
    delete g_System;
    g_System = nullptr;
}

// Adds n finished items, capped at total, and writes the weighted fraction to target. With total
// 8, weight 0.5 and done going from 3 to 4, target becomes 4 * 0.5 / 8 = 0.25. A total of 0 writes
// 1 instead of dividing by zero.
void SubstanceLoadProgress::Advance(float n)
{
    done = std::min(done + n, total);
    if (target != nullptr)
        *target = total == 0 ? 1.0f : done * weight / total;
}

SubstanceSystem::SubstanceSystem(const ptk::ProceduralKitOps& kit) : m_Kit(kit)
{
    m_WakeFlag.store(0);
    // When init fails, the context stays null and no callbacks are registered, but the worker
    // still starts; the destructor checks for null before releasing.
    if (m_Kit.contextInit(&m_Context, this, ptk::kRuntimeVersion, 0) != 0)
    {
        ErrorString("Failed to initialize substance context");
        m_Context = nullptr;
    }
    else
    {
        m_Kit.contextSetCallback(m_Context, ptk::kCallbackMalloc, reinterpret_cast<void*>(&OnMalloc));
        m_Kit.contextSetCallback(m_Context, ptk::kCallbackFree, reinterpret_cast<void*>(&OnFree));
        m_Kit.contextSetCallback(m_Context, ptk::kCallbackInputImage, reinterpret_cast<void*>(&OnInputImage));
        m_Kit.contextSetCallback(m_Context, ptk::kCallbackEmpty, reinterpret_cast<void*>(&OnEmpty));
        m_Kit.contextSetCallback(m_Context, ptk::kCallbackMemoryNeeded, reinterpret_cast<void*>(&OnMemoryNeeded));
        m_Kit.contextSetCallback(m_Context, ptk::kCallbackOutputComplete, reinterpret_cast<void*>(&OnOutputComplete));
    }
    // The flag is shared by successive systems and the destructor leaves it true, so it must be
    // cleared before Run or a new worker would leave its loop at once.
    g_Quit.store(false);
    m_Worker.SetName("NuvraSubstanceThread");
    m_Worker.Run([](void* self) -> int { ThreadMain(self); return 0; }, this);
    SetProcessorUsage(1);
    m_Worker.SetPriority(0);
}

SubstanceSystem::~SubstanceSystem()
{
    // The order matters: set the flag, then signal, so the woken worker sees it; then join, so
    // that nothing uses the context or the lists while they are released below.
    g_Quit.store(true);
    m_Wake.Signal();
    m_Worker.WaitForExit(true);
    if (m_Context != nullptr)
        m_Kit.contextRelease(m_Context);
    // m_Waiting is left out because it holds plain material pointers, not records that the system
    // owns.
    for (auto* list : {&m_Pending, &m_Queue, &m_Completed})
    {
        for (ProcessingRecord* r : *list)
            FreeRecord(r, true);
        list->clear();
    }
}

void* SubstanceSystem::ThreadMain(void* selfPointer)
{
    SubstanceSystem& self = *static_cast<SubstanceSystem*>(selfPointer);
    while (!g_Quit.load())
    {
        self.m_Wake.WaitForSignal();
        if (g_Quit.load())
            break;
        // Steps that find the queue empty return early, so a short queue costs little.
        for (int i = 0; i < kStepsPerWake; ++i)
            self.ProcessOne();
        // The flag stays 1 while the batch runs, so PostWake sends no further signal meanwhile. A
        // failed exchange writes the value it saw into expected, and the weak form may also fail
        // for no reason, so expected is set back to 1 before each retry.
        int expected = 1;
        while (!self.m_WakeFlag.compare_exchange_weak(expected, 0))
            expected = 1;
    }
    return nullptr;
}

// Deletes a record and, if asked, the pixel buffers it still owns. Callers pass false for records
// from m_Pending, which have not been computed and so have no outputs. Null is accepted.
void SubstanceSystem::FreeRecord(ProcessingRecord* record, bool freePixels)
{
    if (record == nullptr)
        return;
    if (freePixels)
        for (auto& output : record->outputs)
            if (output.second.pixels != nullptr)
                OnFree(output.second.pixels);
    delete record;
}

// Returns the first match or null. The caller must hold the lock of the list it passes in, and
// keep holding it while it uses the record.
ProcessingRecord* SubstanceSystem::FindRecord(std::list<ProcessingRecord*>& list, const ProceduralMaterial* material)
{
    for (ProcessingRecord* r : list)
        if (r->material == material)
            return r;
    return nullptr;
}

// One worker step: link whatever waits, take the front record, apply its inputs, compute, then
// hand the result to Update through m_Completed or drop it.
void SubstanceSystem::ProcessOne()
{
    // Linking comes first so that a material linked in this step can be computed in the same step.
    Integrate();
    ProcessingRecord* record = nullptr;
    {
        Mutex::AutoLock queueLock(m_QueueLock);
        if (m_Queue.empty())
            return;
        record = m_Queue.front();
        m_Queue.pop_front();
        // m_Current is set while the queue lock is still held. Otherwise there would be a moment
        // when the record is in neither place, and IsProcessing, which looks at the queue and then
        // at m_Current, could miss it.
        Mutex::AutoLock currentLock(m_CurrentLock);
        m_Current = record;
    }
    ProceduralMaterial* material = record->material;
    // Inputs are held in the record until this point, so a value set while an earlier computation
    // runs does not alter that computation.
    for (const auto& input : record->inputs)
        material->SetInputValue(input.first, input.second);
    // OnOutputComplete finds textures here by output uid; entries left from the previous record
    // could match outputs of this one.
    m_OutputTable.clear();
    const bool goesOn = material->StartComputation(record->outputs);
    // The flag comes from QueueClearCache or from the end of a linking batch. It is handled after
    // the computation, which still needs the image inputs, and then cleared so that one request
    // trims once.
    if ((material->GetFlags() & ProceduralMaterial::kClearCachePending) != 0)
    {
        UpdateMemoryBudget(material, false, false);
        material->FreeImageInputs();
        material->ClearFlags(ProceduralMaterial::kClearCachePending);
    }
    if (goesOn)
    {
        Mutex::AutoLock completedLock(m_CompletedLock);
        m_Completed.push_back(record);
    }
    else
        FreeRecord(record, true);
    Mutex::AutoLock currentLock(m_CurrentLock);
    m_Current = nullptr;
}

// Links the waiting materials as one batch and queues those that should be computed. The
// integration lock is held throughout; NotifyMaterialDestroyed and NotifyPackageDestroyed take it
// too, so they cannot pull a material out in the middle of linking.
void SubstanceSystem::Integrate()
{
    {
        Mutex::AutoLock waitingLock(m_WaitingLock);
        if (m_Waiting.empty())
            return;
    }
    Mutex::AutoLock inputLock(m_InputLock);
    Mutex::AutoLock integrationLock(m_IntegrationLock);
    std::vector<ProceduralMaterial*> batch;
    {
        Mutex::AutoLock waitingLock(m_WaitingLock);
        // The batch is a copy. Materials stay in m_Waiting while they are linked, so IsWaiting and
        // IsLoadFinished still see them.
        batch = m_Waiting;
    }
    PackSubstances(batch);
    for (ProceduralMaterial* m : batch)
    {
        // Broken materials are dropped. Loading behaviors 0 and 5 are linked but not computed,
        // unless kGenerateAnyway is set, which QueueSubstance does when one of them is requested
        // before it is linked.
        if (!m->IsBroken()
            && ((m->GetFlags() & ProceduralMaterial::kGenerateAnyway) != 0
                || (m->GetLoadingBehavior() != 0 && m->GetLoadingBehavior() != 5)))
            QueueSubstance(m);
        // Erased after queuing, so the material does not vanish from both lists in between. If
        // linking gave it no package, QueueSubstance finds it still waiting and adds nothing, and
        // this erase ends the attempt.
        Mutex::AutoLock waitingLock(m_WaitingLock);
        m_Waiting.erase(std::remove(m_Waiting.begin(), m_Waiting.end(), m), m_Waiting.end());
    }
    // One flag per batch, on its last material, so the trim comes at the end and not after each
    // computation. Setting it after queuing is in time, because this same thread takes the queue
    // later.
    if (!batch.empty())
        batch.back()->AddFlags(ProceduralMaterial::kClearCachePending);
}

// Signals just on the change from 0 to 1, so repeated calls before the worker finishes its batch
// collapse into one wake.
void SubstanceSystem::PostWake()
{
    int expected = 0;
    if (m_WakeFlag.compare_exchange_strong(expected, 1))
        m_Wake.Signal();
}

void SubstanceSystem::Update(bool forced)
{
    if (!IsIdle())
        PostWake();
    {
        Mutex::AutoLock pendingLock(m_PendingLock);
        // Pending records hold inputs with no computation requested. For a linked material,
        // QueueSubstance must therefore follow QueueInput before the next Update, or the values
        // are discarded here.
        for (ProcessingRecord* r : m_Pending)
            FreeRecord(r, false);
        m_Pending.clear();
    }
    // WaitForLoad and WaitForMaterial call Update in a loop with m_WaitFlag set; animations do not
    // advance from those calls.
    if (!m_WaitFlag.load() && !forced)
    {
        float time = 0;
        if (TimeManager* tm = GetTimeManagerPtr())
            time = float(tm->GetCurTime());
        std::vector<ProceduralMaterial*> animated;
        {
            // Works on a copy so the list's lock is not held while the materials run their own
            // update.
            Mutex::AutoLock animatedLock(m_AnimatedLock);
            animated = m_Animated;
        }
        for (ProceduralMaterial* m : animated)
            m->UpdateAnimation(time);
    }
    for (int i = 0; i < kUploadsPerUpdate; ++i)
    {
        ProcessingRecord* record = nullptr;
        {
            // The lock covers just the pop, so the worker can add finished records while textures
            // upload.
            Mutex::AutoLock completedLock(m_CompletedLock);
            if (m_Completed.empty())
                break;
            record = m_Completed.front();
            m_Completed.pop_front();
        }
        for (auto& output : record->outputs)
            output.first->UploadSubstanceData(output.second);
        FreeRecord(record, true);
    }
    if (forced)
        ClearProcessingQueue();
}

// Requests a computation. An unlinked material goes to QueueLoading first and is queued by
// Integrate; a linked one gets at most one record in m_Queue, so repeated requests before it runs
// cost one computation.
void SubstanceSystem::QueueSubstance(ProceduralMaterial* material)
{
    if (material == nullptr || material->IsBroken())
        return;
    if (material->GetLinkedPackage() == nullptr)
    {
        if (material->GetLoadingBehavior() == 0 || material->GetLoadingBehavior() == 5)
            material->AddFlags(ProceduralMaterial::kGenerateAnyway);
        QueueLoading(material);
        return;
    }
    // Pending lock before queue lock, the same order as in NotifyMaterialDestroyed; taking them
    // the other way round could deadlock.
    Mutex::AutoLock pendingLock(m_PendingLock);
    Mutex::AutoLock queueLock(m_QueueLock);
    if (FindRecord(m_Queue, material) != nullptr)
        return;
    // The pending record is moved, not replaced, because it carries the values QueueInput stored.
    if (ProcessingRecord* pending = FindRecord(m_Pending, material))
    {
        m_Pending.remove(pending);
        m_Queue.push_back(pending);
        return;
    }
    ProcessingRecord* record = new ProcessingRecord();
    record->material = material;
    m_Queue.push_back(record);
}

// Puts an unlinked material on the waiting list once, however often it is called. Inputs still
// held in a pending record are first written to the material, so they are in place when it is
// linked and computed.
void SubstanceSystem::QueueLoading(ProceduralMaterial* material)
{
    if (material == nullptr || material->IsBroken() || material->GetLinkedPackage() != nullptr)
        return;
    ProcessingRecord* pending = nullptr;
    {
        Mutex::AutoLock pendingLock(m_PendingLock);
        pending = FindRecord(m_Pending, material);
        if (pending != nullptr)
            m_Pending.remove(pending);
    }
    if (pending != nullptr)
    {
        for (const auto& input : pending->inputs)
            material->SetInputValue(input.first, input.second);
        FreeRecord(pending, false);
    }
    Mutex::AutoLock waitingLock(m_WaitingLock);
    if (std::find(m_Waiting.begin(), m_Waiting.end(), material) == m_Waiting.end())
        m_Waiting.push_back(material);
}

bool SubstanceSystem::IsWaiting(const ProceduralMaterial* material)
{
    Mutex::AutoLock waitingLock(m_WaitingLock);
    return std::find(m_Waiting.begin(), m_Waiting.end(), material) != m_Waiting.end();
}

// Stores a value where the next computation will find it: on the material while unlinked, else in
// its queued record, else in a pending one. The last value per name wins, so setting one input to
// 1 and then 2 before the record runs computes once, with 2.
void SubstanceSystem::QueueInput(ProceduralMaterial* material, const std::string& name, const SubstanceInputValue& value)
{
    if (material == nullptr || material->IsBroken())
        return;
    if (material->GetLinkedPackage() == nullptr)
    {
        material->SetInputValue(name, value);
        return;
    }
    {
        Mutex::AutoLock queueLock(m_QueueLock);
        if (ProcessingRecord* queued = FindRecord(m_Queue, material))
        {
            queued->inputs[name] = value;
            return;
        }
    }
    {
        Mutex::AutoLock pendingLock(m_PendingLock);
        if (ProcessingRecord* pending = FindRecord(m_Pending, material))
        {
            pending->inputs[name] = value;
            return;
        }
        // A linked material can still be listed as waiting while Integrate works through its
        // batch. Its value then goes straight to the material below, with no pending record. The
        // waiting lock is taken inside the pending lock here.
        if (!IsWaiting(material))
        {
            ProcessingRecord* record = new ProcessingRecord();
            record->material = material;
            record->inputs[name] = value;
            m_Pending.push_back(record);
            return;
        }
    }
    material->SetInputValue(name, value);
}

// The trim itself happens in ProcessOne after a computation, which is why the material is queued
// as well as flagged.
void SubstanceSystem::QueueClearCache(ProceduralMaterial* material)
{
    material->AddFlags(ProceduralMaterial::kClearCachePending);
    QueueSubstance(material);
}

// True until the results have been taken for upload. Pending records do not count, since they hold
// inputs that have no computation requested.
bool SubstanceSystem::IsProcessing(const ProceduralMaterial* material)
{
    if (IsWaiting(material))
        return true;
    {
        Mutex::AutoLock queueLock(m_QueueLock);
        if (FindRecord(m_Queue, material))
            return true;
    }
    {
        Mutex::AutoLock completedLock(m_CompletedLock);
        if (FindRecord(m_Completed, material))
            return true;
    }
    Mutex::AutoLock currentLock(m_CurrentLock);
    return m_Current != nullptr && m_Current->material == material;
}

// Unlike IsProcessing, this covers the whole system and counts pending records too. Update uses it
// to decide whether to wake the worker.
bool SubstanceSystem::IsIdle()
{
    {
        Mutex::AutoLock waitingLock(m_WaitingLock);
        if (!m_Waiting.empty())
            return false;
    }
    {
        Mutex::AutoLock pendingLock(m_PendingLock);
        if (!m_Pending.empty())
            return false;
    }
    {
        Mutex::AutoLock queueLock(m_QueueLock);
        if (!m_Queue.empty())
            return false;
    }
    {
        Mutex::AutoLock completedLock(m_CompletedLock);
        if (!m_Completed.empty())
            return false;
    }
    Mutex::AutoLock currentLock(m_CurrentLock);
    return m_Current == nullptr;
}

size_t SubstanceSystem::CompletedCount()
{
    Mutex::AutoLock completedLock(m_CompletedLock);
    return m_Completed.size();
}

// Looks just at materials whose load tag equals the current counter. With the counter at 4, a
// material tagged 3 that is still queued does not hold up the load. Completed records count as
// unfinished until Update takes them.
bool SubstanceSystem::IsLoadFinished()
{
    const int counter = m_LoadCounter.load();
    auto tagged = [counter](const ProceduralMaterial* m) { return m->GetLoadTag() == counter; };
    {
        Mutex::AutoLock waitingLock(m_WaitingLock);
        for (ProceduralMaterial* m : m_Waiting)
            if (tagged(m))
                return false;
    }
    std::pair<std::list<ProcessingRecord*>*, Mutex*> lists[] = {
        {&m_Pending, &m_PendingLock}, {&m_Queue, &m_QueueLock}, {&m_Completed, &m_CompletedLock}};
    for (auto& pair : lists)
    {
        Mutex::AutoLock lock(*pair.second);
        for (ProcessingRecord* r : *pair.first)
            if (tagged(r->material))
                return false;
    }
    Mutex::AutoLock currentLock(m_CurrentLock);
    return m_Current == nullptr || !tagged(m_Current->material);
}

// Blocks until the current load is done. Finished records leave m_Completed through Update, so on
// the main thread the loop must call it itself; another thread depends on updates happening
// elsewhere.
void SubstanceSystem::WaitForLoad(SubstanceLoadProgress* progress)
{
    m_WaitFlag.store(true);
    size_t n;
    {
        Mutex::AutoLock waitingLock(m_WaitingLock);
        n = m_Waiting.size();
    }
    if (progress)
        progress->total += float(n);
    while (!IsLoadFinished())
    {
        if (Thread::CurrentThreadIsMainThread())
            Update(false);
        size_t now;
        {
            Mutex::AutoLock waitingLock(m_WaitingLock);
            now = m_Waiting.size();
        }
        // Progress follows the shrinking waiting list: from 10 to 7 advances by 3. If the list
        // grew since the last look, nothing is reported, as the unsigned difference would wrap.
        if (progress && n >= now)
            progress->Advance(float(n - now));
        n = now;
        Thread::Sleep(0.001);
    }
    m_WaitFlag.store(false);
}

void SubstanceSystem::WaitForMaterial(const ProceduralMaterial* material)
{
    m_WaitFlag.store(true);
    while (IsProcessing(material))
    {
        if (Thread::CurrentThreadIsMainThread())
            Update(false);
        Thread::Sleep(0.001);
    }
    m_WaitFlag.store(false);
}

// Drops queued records together with the inputs they carry. The running record and the completed
// ones are not touched.
void SubstanceSystem::ClearProcessingQueue()
{
    Mutex::AutoLock queueLock(m_QueueLock);
    for (ProcessingRecord* r : m_Queue)
        FreeRecord(r, true);
    m_Queue.clear();
}

// Waits while the running material uses the given linked package or archive; a null argument turns
// that test off. The caller must not hold m_CurrentLock or m_CompletedLock, which the worker needs
// to finish, and must not be the worker itself.
void SubstanceSystem::WaitWhileCurrentUses(const void* linkedPackage, const SubstanceArchive* archive)
{
    for (;;)
    {
        {
            Mutex::AutoLock currentLock(m_CurrentLock);
            if (m_Current == nullptr)
                return;
            const ProceduralMaterial* running = m_Current->material;
            const bool sameLinked = linkedPackage != nullptr && running->GetLinkedPackage() == linkedPackage;
            const bool sameArchive = archive != nullptr && running->GetSubstancePackage() == archive;
            if (!sameLinked && !sameArchive)
                return;
        }
        Thread::Sleep(0.001);
    }
}

// Removes a material in the order work flows: waiting, pending, queue, running, completed.
// Cleaning the early lists first keeps the worker from picking it up again, and m_Completed comes
// after the wait because the running record may land there meanwhile.
void SubstanceSystem::NotifyMaterialDestroyed(ProceduralMaterial* material)
{
    if (material == nullptr || (material->GetFlags() & ProceduralMaterial::kRemovedFromSystem) != 0)
        return;
    {
        Mutex::AutoLock animatedLock(m_AnimatedLock);
        m_Animated.erase(std::remove(m_Animated.begin(), m_Animated.end(), material), m_Animated.end());
        // Blocks until a running Integrate is done. That call may have queued the material, so the
        // queue is cleaned after this.
        Mutex::AutoLock integrationLock(m_IntegrationLock);
        Mutex::AutoLock waitingLock(m_WaitingLock);
        m_Waiting.erase(std::remove(m_Waiting.begin(), m_Waiting.end(), material), m_Waiting.end());
    }
    {
        Mutex::AutoLock pendingLock(m_PendingLock);
        m_Pending.remove_if([&](ProcessingRecord* r) {
            if (r->material != material)
                return false;
            FreeRecord(r, false);
            return true;
        });
        // The pending lock is still held, so QueueSubstance cannot move a record between the two
        // lists while they are cleaned.
        Mutex::AutoLock queueLock(m_QueueLock);
        m_Queue.remove_if([&](ProcessingRecord* r) {
            if (r->material != material)
                return false;
            FreeRecord(r, true);
            return true;
        });
    }
    // The worker may be computing this material (or another of its linked
    // package): the material must outlive that computation.
    {
        bool self;
        do
        {
            {
                Mutex::AutoLock currentLock(m_CurrentLock);
                self = m_Current != nullptr && m_Current->material == material;
            }
            if (self)
                Thread::Sleep(0.001);
        } while (self);
    }
    // Linked data is shared, so another material's computation may be using the same package and
    // has to end too.
    if (material->GetLinkedPackage() != nullptr)
        WaitWhileCurrentUses(material->GetLinkedPackage(), nullptr);
    {
        Mutex::AutoLock completedLock(m_CompletedLock);
        m_Completed.remove_if([&](ProcessingRecord* r) {
            if (r->material != material)
                return false;
            FreeRecord(r, true);
            return true;
        });
    }
    {
        // SwitchBudgetOwner dereferences the previous owner, so a destroyed material must not stay
        // recorded.
        Mutex::AutoLock budgetLock(m_BudgetOwnerLock);
        if (m_BudgetOwner == material)
            m_BudgetOwner = nullptr;
    }
    // Makes a second call for the same material return at the top, for instance when several of
    // its textures report their destruction.
    material->AddFlags(ProceduralMaterial::kRemovedFromSystem);
}

void SubstanceSystem::NotifyTextureDestroyed(ProceduralTexture* texture, ProceduralMaterial* material)
{
    if (material != nullptr)
        NotifyMaterialDestroyed(material);
    // Completed records of other materials may still name the texture.
    Mutex::AutoLock completedLock(m_CompletedLock);
    for (ProcessingRecord* r : m_Completed)
    {
        auto it = r->outputs.find(texture);
        if (it != r->outputs.end())
        {
            // The record owns these pixels, and erasing the entry would lose the last pointer to
            // them.
            if (it->second.pixels)
                OnFree(it->second.pixels);
            r->outputs.erase(it);
        }
    }
}

void SubstanceSystem::NotifyPackageDestroyed(SubstanceArchive* archive)
{
    auto uses = [archive](const ProceduralMaterial* m) { return m->GetSubstancePackage() == archive; };
    {
        Mutex::AutoLock animatedLock(m_AnimatedLock);
        m_Animated.erase(std::remove_if(m_Animated.begin(), m_Animated.end(), uses), m_Animated.end());
        Mutex::AutoLock integrationLock(m_IntegrationLock);
        Mutex::AutoLock waitingLock(m_WaitingLock);
        m_Waiting.erase(std::remove_if(m_Waiting.begin(), m_Waiting.end(), uses), m_Waiting.end());
    }
    {
        Mutex::AutoLock queueLock(m_QueueLock);
        m_Queue.remove_if([&](ProcessingRecord* r) {
            if (!uses(r->material))
                return false;
            FreeRecord(r, true);
            return true;
        });
    }
    // Comes after the queue is cleaned, so no queued user of the archive can start next, and
    // before m_Completed is cleaned, where the running record may end up.
    WaitWhileCurrentUses(nullptr, archive);
    {
        Mutex::AutoLock completedLock(m_CompletedLock);
        m_Completed.remove_if([&](ProcessingRecord* r) {
            if (!uses(r->material))
                return false;
            FreeRecord(r, true);
            return true;
        });
    }
    Mutex::AutoLock budgetLock(m_BudgetOwnerLock);
    if (m_BudgetOwner != nullptr && uses(m_BudgetOwner))
        m_BudgetOwner = nullptr;
}

// Ignores materials without kAnimated and those already listed, so a material is updated once per
// Update.
void SubstanceSystem::RegisterAnimated(ProceduralMaterial* material)
{
    if ((material->GetFlags() & ProceduralMaterial::kAnimated) == 0)
        return;
    Mutex::AutoLock animatedLock(m_AnimatedLock);
    if (std::find(m_Animated.begin(), m_Animated.end(), material) == m_Animated.end())
        m_Animated.push_back(material);
}

// Usage 2 or 3 gives the worker priority 2, other values 0. Kit handles learn of the new usage at
// their next UpdateMemoryBudget.
void SubstanceSystem::SetProcessorUsage(int usage)
{
    m_ProcessorUsage = usage;
    m_Worker.SetPriority(usage == 2 || usage == 3 ? 2 : 0);
}

// Levels 0, 1 and 2 give 64, 128 and 256 MiB, level 3 gives 0, and a level outside that range
// falls back to 64 MiB.
uint32_t SubstanceSystem::ActiveBudget(int level)
{
    switch (level)
    {
        case 0: return 64u << 20;
        case 1: return 128u << 20;
        case 2: return 256u << 20;
        case 3: return 0;
        default: return 64u << 20;
    }
}

// Same values as ActiveBudget for levels 0 to 3; outside that range, such as 4 or -1, the budget
// is 1.
uint32_t SubstanceSystem::IdleBudget(int level)
{
    return level >= 0 && level <= 3 ? ActiveBudget(level) : 1u;
}

// Fills the kit's record: one byte for each of 32 processor slots from offset 4, and the budget at
// offset 68, lowest byte first. With usage 2 and 8 processors, slots 0 to 3 get 9 and the rest 1;
// with usage 1 just slot 0 gets 9. A 128 MiB budget, 0x08000000, is stored as 0, 0, 0, 8.
void SubstanceSystem::BuildResourcesRecord(int usage, int processorCount, uint32_t budget, uint8_t out[ptk::kResourcesRecordSize])
{
    std::memset(out, 0, ptk::kResourcesRecordSize);
    // At least 1, so that slot 0 keeps 9 on a single processor, where 1 / 2 gives 0.
    const int half = std::max(1, processorCount / 2);
    for (int i = 0; i < 32; ++i)
        out[4 + i] = ((usage == 2 && i >= half) || (usage == 1 && i > 0)) ? 1 : 9;
    for (int b = 0; b < 4; ++b)
        out[68 + b] = uint8_t(budget >> (8 * b));
}

// Sends the material's budget to its kit handle; without a linked handle it does nothing. The
// budget belongs to the handle, so it also applies to other materials linked with this one.
void SubstanceSystem::UpdateMemoryBudget(ProceduralMaterial* material, bool active, bool raise)
{
    LinkedPackage* linked = material != nullptr ? material->GetLinkedPackage() : nullptr;
    if (linked == nullptr || linked->handle == nullptr)
        return;
    // There is no upper limit here; callers must stop at level 3, since level 4 would fall back to
    // 64 MiB in ActiveBudget.
    if (raise && active)
        material->SetActiveBudgetLevel(material->GetActiveBudgetLevel() + 1);
    const uint32_t budget = active ? ActiveBudget(material->GetActiveBudgetLevel()) : IdleBudget(material->GetIdleBudgetLevel());
    uint8_t record[ptk::kResourcesRecordSize];
    BuildResourcesRecord(m_ProcessorUsage, GetProcessorCount(), budget, record);
    if (m_Kit.handleSetResources(linked->handle, 0, record, nullptr) != 0)
    {
        ErrorStringObject("Failed to set substance memory budget", material->GetInstanceID());
        return;
    }
    // A raise comes from OnMemoryNeeded in the middle of a computation, so the handle is not
    // started again in that case.
    if (!raise && m_Kit.handleStart(linked->handle, 0) != 0)
        ErrorStringObject("Failed to update substance memory budget", material->GetInstanceID());
}

// Lowers the previous owner to its idle budget and gives the new one its active budget. If both
// share a kit handle, the lowering is skipped, as the new budget replaces the old on that handle
// anyway.
void SubstanceSystem::SwitchBudgetOwner(ProceduralMaterial* material)
{
    Mutex::AutoLock budgetLock(m_BudgetOwnerLock);
    if (m_BudgetOwner != nullptr && m_BudgetOwner != material && m_BudgetOwner->GetLinkedPackage() != nullptr
        && (material->GetLinkedPackage() == nullptr
            || m_BudgetOwner->GetLinkedPackage()->handle != material->GetLinkedPackage()->handle))
        UpdateMemoryBudget(m_BudgetOwner, false, false);
    m_BudgetOwner = material;
    UpdateMemoryBudget(material, true, false);
}

// --- Kit callbacks ---

void SubstanceSystem::OnOutputComplete(ptk::Handle* handle, unsigned outputIndex)
{
    SubstanceSystem* self = g_System;
    if (self == nullptr || self->m_Current == nullptr)
        return;
    ptk::OutputDesc desc;
    if (self->m_Kit.handleGetOutputDesc(handle, outputIndex, &desc) != 0)
        return;
    auto it = self->m_OutputTable.find(desc.uid);
    if (it == self->m_OutputTable.end())
        return;
    ProceduralTexture* texture = it->second;
    if (texture->GetSubstanceRuntimeUID() != desc.uid)
    {
        char message[96];
        std::snprintf(message, sizeof message, "Received Substance output %08x with no associated texture", desc.uid);
        WarningString(message);
        return;
    }
    ptk::TextureRecord& record = self->m_Current->outputs[texture];
    // An output can complete more than once in a computation. The earlier pixels are freed and the
    // record reset before the kit fills it again, or that buffer would leak.
    if (record.pixels != nullptr)
    {
        OnFree(record.pixels);
        record = ptk::TextureRecord();
    }
    if (self->m_Kit.handleGetOutput(handle, 2, desc.uid, 1, &record) != 0)
        ErrorStringObject("Failed to retrieve substance texture data", self->m_Current->material->GetInstanceID());
}

void SubstanceSystem::OnMemoryNeeded(ptk::Handle*)
{
    SubstanceSystem* self = g_System;
    if (self == nullptr || self->m_Current == nullptr)
        return;
    ProceduralMaterial* material = self->m_Current->material;
    // Level 3 is the last one. Below it, each call moves one level up, for example from 64 to 128
    // MiB.
    if (material->GetActiveBudgetLevel() != 3)
        self->UpdateMemoryBudget(material, true, true);
}

void* SubstanceSystem::OnMalloc(size_t size, size_t alignment)
{
    // Alignment is at least 16: a request for 4 gets 16, one for 64 keeps 64. The label must match
    // the one in OnFree, which also releases output pixels for FreeRecord.
    void* p = AllocateWithLabel(size, std::max<size_t>(alignment, 16), kMemSubstance, 0, __FILE__, __LINE__);
    if (p == nullptr)
        ErrorString("Could not allocate memory in OnMalloc (SubstanceSystem)");
    return p;
}

void SubstanceSystem::OnFree(void* pointer)
{
    if (pointer != nullptr)
        FreeWithLabel(pointer, kMemSubstance);
}

void SubstanceSystem::OnInputImage(ptk::Handle*, void*, unsigned inputIndex, ptk::TextureRecord* value,
    const uint8_t* description)
{
    SubstanceSystem* self = g_System;
    if (self == nullptr || self->m_Current == nullptr)
        return;
    self->m_Current->material->ApplyTextureInput(inputIndex, description, value);
}

// Nothing to do here: the next job comes from m_Queue through ProcessOne, not from the kit.
void SubstanceSystem::OnEmpty() {}
