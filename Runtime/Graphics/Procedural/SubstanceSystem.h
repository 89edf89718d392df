// SubstanceSystem: the one process-wide runner of procedural materials. It
// owns the kit's runtime context and the worker "NuvraSubstanceThread";
// the main thread queues computations and input values, the worker links
// packages, applies values, runs the kit and collects the results, and the
// main thread uploads them once per frame (Update).
//
// Lock order, whenever two are held: animated -> input -> integration ->
// pending -> queue -> current; the waiting lock is innermost.
#pragma once

#include "Runtime/Core/Threads/Mutex.h"
#include "Runtime/Core/Threads/Semaphore.h"
#include "Runtime/Core/Threads/Thread.h"
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

class ProceduralMaterial;
class ProceduralTexture;
class SubstanceArchive;
struct SubstanceInputValue;

struct ProcessingRecord
{
    ProceduralMaterial* material = nullptr;
    std::map<std::string, SubstanceInputValue> inputs;
    std::map<ProceduralTexture*, ptk::TextureRecord> outputs;
};

struct SubstanceLoadProgress
{
    float* target = nullptr;
    float weight = 1;
    float total = 0;
    float done = 0;
    void Advance(float n);
};

class SubstanceSystem
{
public:
    explicit SubstanceSystem(const ptk::ProceduralKitOps& kit);
    ~SubstanceSystem();

    void Update(bool forced);
    void QueueSubstance(ProceduralMaterial* material);
    void QueueInput(ProceduralMaterial* material, const std::string& name, const SubstanceInputValue& value);
    void QueueLoading(ProceduralMaterial* material);
    void QueueClearCache(ProceduralMaterial* material);
    bool IsProcessing(const ProceduralMaterial* material);
    bool IsIdle();
    bool IsLoadFinished();
    void WaitForLoad(SubstanceLoadProgress* progress);
    void WaitForMaterial(const ProceduralMaterial* material);
    void ClearProcessingQueue();
    void NotifyMaterialDestroyed(ProceduralMaterial* material);
    void NotifyTextureDestroyed(ProceduralTexture* texture, ProceduralMaterial* material);
    void NotifyPackageDestroyed(SubstanceArchive* archive);
    void RegisterAnimated(ProceduralMaterial* material);
    void SetProcessorUsage(int usage);
    int GetProcessorUsage() const { return m_ProcessorUsage; }
    // Sends the material's resources record (budget and processors) to the kit.
    void UpdateMemoryBudget(ProceduralMaterial* material, bool active, bool raise);
    // The material becomes the budget owner; the previous owner goes idle.
    void SwitchBudgetOwner(ProceduralMaterial* material);

    // The resources record for the usage setting, the processor count and the
    // budget (exposed for its table of cases).
    static void BuildResourcesRecord(int usage, int processorCount, uint32_t budget, uint8_t out[ptk::kResourcesRecordSize]);
    // The budget in bytes of an active or idle level.
    static uint32_t ActiveBudget(int level);
    static uint32_t IdleBudget(int level);

    int GetLoadCounter() const { return m_LoadCounter.load(); }
    void IncrementLoadCounter() { m_LoadCounter.fetch_add(1); }

    const ptk::ProceduralKitOps& Kit() const { return m_Kit; }
    ptk::Context* KitContext() const { return m_Context; }
    ProcessingRecord* CurrentRecord() const { return m_Current; }
    // Worker: the output table of the running computation.
    std::map<uint32_t, ProceduralTexture*>& OutputTable() { return m_OutputTable; }
    Mutex& InputLock() { return m_InputLock; }
    Mutex& IntegrationLock() { return m_IntegrationLock; }
    bool IsWaiting(const ProceduralMaterial* material);
    size_t CompletedCount();

    // Runs one worker step on the calling thread (the worker's loop body).
    void ProcessOne();

private:
    static void* ThreadMain(void* self);
    void Integrate();
    void FreeRecord(ProcessingRecord* record, bool freePixels);
    void WaitWhileCurrentUses(const void* linkedPackage, const SubstanceArchive* archive);
    ProcessingRecord* FindRecord(std::list<ProcessingRecord*>& list, const ProceduralMaterial* material);
    void PostWake();

    static void OnOutputComplete(ptk::Handle* handle, unsigned outputIndex);
    static void OnMemoryNeeded(ptk::Handle* handle);
    static void* OnMalloc(size_t size, size_t alignment);
    static void OnFree(void* pointer);
    static void OnInputImage(ptk::Handle* handle, void* user, unsigned inputIndex, ptk::TextureRecord* value,
        const uint8_t* description);
    static void OnEmpty();

    const ptk::ProceduralKitOps& m_Kit;
    ptk::Context* m_Context = nullptr;
    std::map<uint32_t, ProceduralTexture*> m_OutputTable;
    std::atomic<int> m_LoadCounter{0};
    std::list<ProcessingRecord*> m_Pending;
    std::list<ProcessingRecord*> m_Queue;
    std::list<ProcessingRecord*> m_Completed;
    std::vector<ProceduralMaterial*> m_Waiting;
    ProcessingRecord* m_Current = nullptr;
    ProceduralMaterial* m_BudgetOwner = nullptr;
    std::vector<ProceduralMaterial*> m_Animated;
    int m_ProcessorUsage = 1;
    std::atomic<bool> m_WaitFlag{false};
    Semaphore m_Wake;
    std::atomic<int> m_WakeFlag{0};
    Thread m_Worker;

    Mutex m_QueueLock, m_CompletedLock, m_CurrentLock, m_WaitingLock, m_PendingLock, m_BudgetOwnerLock, m_AnimatedLock,
        m_IntegrationLock, m_InputLock;
};

// Null before the package class's post-initialise and after its clean-up.
SubstanceSystem* GetSubstanceSystem();
void CreateSubstanceSystem();
void DestroySubstanceSystem();
// The kit the next system is created with (the real kit by default).
void SetSubstanceKitOps(const ptk::ProceduralKitOps* kit);
