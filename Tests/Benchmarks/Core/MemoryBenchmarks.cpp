// Allocation speed of the engine's allocators against the system heap, for
// two patterns: small blocks freed last-in-first-out, and mixed sizes freed
// in random order. Each iteration allocates and frees one batch; the "op"
// counter is the time per single allocation or free.
#include "Runtime/Core/Memory/DynamicHeapAllocator.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Memory/NuvraDefaultAllocator.h"
#include "Runtime/Core/Memory/StackAllocator.h"
#include "Runtime/Core/Memory/TLSF.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace MemoryBenchmarkDetail
{
    const int kBatch = 256;

    struct Workload
    {
        std::vector<size_t> sizes;
        std::vector<int> freeOrder;
    };

    // Small: 16 to 64 bytes, freed newest first.
    const Workload& SmallLifo()
    {
        static Workload workload = [] {
            Workload w;
            std::mt19937 random(7);
            for (int i = 0; i < kBatch; ++i)
                w.sizes.push_back(16 + random() % 49);
            for (int i = kBatch - 1; i >= 0; --i)
                w.freeOrder.push_back(i);
            return w;
        }();
        return workload;
    }

    // Mixed: 16 bytes to 4 KB, skewed towards small sizes, freed in random order.
    const Workload& MixedRandom()
    {
        static Workload workload = [] {
            Workload w;
            std::mt19937 random(11);
            for (int i = 0; i < kBatch; ++i)
                w.sizes.push_back(16 + (size_t(1) << (random() % 9)) * (1 + random() % 8));
            for (int i = 0; i < kBatch; ++i)
                w.freeOrder.push_back(i);
            std::shuffle(w.freeOrder.begin(), w.freeOrder.end(), random);
            return w;
        }();
        return workload;
    }

    template<class Allocate, class Free>
    void Run(benchmark::State& state, const Workload& workload, Allocate allocate, Free release)
    {
        void* blocks[kBatch];
        for (auto _ : state)
        {
            for (int i = 0; i < kBatch; ++i)
                blocks[i] = allocate(workload.sizes[i]);
            benchmark::DoNotOptimize(blocks);
            for (int index : workload.freeOrder)
                release(blocks[index]);
        }
        state.counters["op"] = benchmark::Counter(2.0 * kBatch, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }

    const Workload& Pick(benchmark::State& state)
    {
        return state.range(0) == 0 ? SmallLifo() : MixedRandom();
    }

    void SetPatternLabel(benchmark::State& state)
    {
        state.SetLabel(state.range(0) == 0 ? "small LIFO" : "mixed random");
    }
}

using MemoryBenchmarkDetail::Pick;
using MemoryBenchmarkDetail::Run;
using MemoryBenchmarkDetail::SetPatternLabel;

static void BM_SystemMalloc(benchmark::State& state)
{
    SetPatternLabel(state);
    Run(state, Pick(state), [](size_t size) { return std::malloc(size); }, [](void* ptr) { std::free(ptr); });
}
BENCHMARK(BM_SystemMalloc)->Arg(0)->Arg(1);

static void BM_TLSFPool(benchmark::State& state)
{
    SetPatternLabel(state);
    const size_t bytes = 4 << 20;
    void* memory = std::malloc(bytes);
    tlsf_pool pool = tlsf_create(memory, bytes);
    Run(state, Pick(state), [pool](size_t size) { return tlsf_malloc(pool, size); }, [pool](void* ptr) { tlsf_free(pool, ptr); });
    std::free(memory);
}
BENCHMARK(BM_TLSFPool)->Arg(0)->Arg(1);

static void BM_DynamicHeapAllocator(benchmark::State& state)
{
    SetPatternLabel(state);
    DynamicHeapAllocator allocator(1048576, 0, true, "benchmark");
    // One block kept alive so the pool is not released after every batch.
    void* keep = allocator.Allocate(16, 16);
    Run(state, Pick(state), [&allocator](size_t size) { return allocator.Allocate(size, 16); },
        [&allocator](void* ptr) { allocator.Deallocate(ptr); });
    allocator.Deallocate(keep);
}
BENCHMARK(BM_DynamicHeapAllocator)->Arg(0)->Arg(1);

static void BM_StackAllocator(benchmark::State& state)
{
    SetPatternLabel(state);
    StackAllocator stack(1 << 20, "benchmark");
    Run(state, Pick(state), [&stack](size_t size) { return stack.Allocate(size, 16); }, [&stack](void* ptr) { stack.Deallocate(ptr); });
}
BENCHMARK(BM_StackAllocator)->Arg(0)->Arg(1);

static void BM_NuvraDefaultAllocator(benchmark::State& state)
{
    SetPatternLabel(state);
    NuvraDefaultAllocator allocator("benchmark");
    Run(state, Pick(state), [&allocator](size_t size) { return allocator.Allocate(size, 16); },
        [&allocator](void* ptr) { allocator.Deallocate(ptr); });
}
BENCHMARK(BM_NuvraDefaultAllocator)->Arg(0)->Arg(1);

// Through the memory manager's front end, started as the player starts it.
static void BM_ManagerTempAlloc(benchmark::State& state)
{
    SetPatternLabel(state);
    InitializeMemoryForCurrentThread();
    Run(state, Pick(state), [](size_t size) { return AllocateWithLabel(size, 16, kMemTempAlloc, 0, __FILE__, __LINE__); },
        [](void* ptr) { FreeWithLabel(ptr, kMemTempAlloc); });
}
BENCHMARK(BM_ManagerTempAlloc)->Arg(0)->Arg(1);

static void BM_ManagerDefaultLabel(benchmark::State& state)
{
    SetPatternLabel(state);
    InitializeMemoryForCurrentThread();
    Run(state, Pick(state), [](size_t size) { return AllocateWithLabel(size, 16, kMemDefault, 0, __FILE__, __LINE__); },
        [](void* ptr) { FreeWithLabel(ptr, kMemDefault); });
}
BENCHMARK(BM_ManagerDefaultLabel)->Arg(0)->Arg(1);

// The same two front ends in a process with a second thread, where locks
// cannot be skipped (the C library's heap and the allocators' lock take their
// atomic steps from then on, for the rest of the process): registered last,
// and best run alone, --benchmark_filter='BM_Threaded'.
namespace MemoryBenchmarkDetail
{
    void StartSecondThread()
    {
        static std::thread* s_Idle = [] {
            auto* thread = new std::thread([] {});
            thread->join();
            return thread;
        }();
        benchmark::DoNotOptimize(s_Idle);
    }
}

static void BM_ThreadedSystemMalloc(benchmark::State& state)
{
    MemoryBenchmarkDetail::StartSecondThread();
    BM_SystemMalloc(state);
}
BENCHMARK(BM_ThreadedSystemMalloc)->Arg(0)->Arg(1);

static void BM_ThreadedManagerDefaultLabel(benchmark::State& state)
{
    MemoryBenchmarkDetail::StartSecondThread();
    BM_ManagerDefaultLabel(state);
}
BENCHMARK(BM_ThreadedManagerDefaultLabel)->Arg(0)->Arg(1);
