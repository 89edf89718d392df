// Cost of an instance-id look-up over 100000 live objects: the bare map probe
// (what a look-up without the registry lock would cost), the look-up under the
// registry lock, the look-up by a caller that already holds the lock, and the
// locked look-up while another thread keeps entering and destroying objects.
#include <benchmark/benchmark.h>

#include "Runtime/Core/Objects/InstanceIDMap.h"
#include "Runtime/Core/Objects/Object.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

namespace ObjectRegistryBenchmarks
{
    constexpr int kObjectCount = 100000;

    Object* NewRuntimeObject()
    {
        Object* object = NUVRA_NEW(Object, kMemBaseObject)(kMemBaseObject, kCreateObjectDefault);
        return Object::AllocateAndAssignInstanceID(object);
    }

    // The registry with kObjectCount live objects and their ids in random
    // order, made once for all benchmarks.
    const std::vector<int>& LiveIDs()
    {
        static const std::vector<int> ids = [] {
            InitializeObjectRegistry();
            InitializeEventManager();
            std::vector<int> made;
            made.reserve(kObjectCount);
            for (int i = 0; i < kObjectCount; ++i)
                made.push_back(NewRuntimeObject()->GetInstanceID());
            std::shuffle(made.begin(), made.end(), std::mt19937(12345));
            return made;
        }();
        return ids;
    }

    void UnlockedMapProbe(benchmark::State& state)
    {
        const std::vector<int>& ids = LiveIDs();
        InstanceIDMap* map = CreateInstanceIDMap();
        for (int id : ids)
            map->insert(std::make_pair(id, reinterpret_cast<Object*>(static_cast<intptr_t>(id) * 16)));
        size_t index = 0;
        for (auto _ : state)
        {
            InstanceIDMap::const_iterator found = map->find(ids[index]);
            benchmark::DoNotOptimize(found->second);
            if (++index == ids.size())
                index = 0;
        }
        DestroyInstanceIDMap(map);
        state.SetItemsProcessed(state.iterations());
    }
    BENCHMARK(UnlockedMapProbe);

    void LockedLookup(benchmark::State& state)
    {
        const std::vector<int>& ids = LiveIDs();
        size_t index = 0;
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(InstanceIDToObjectLocked(ids[index]));
            if (++index == ids.size())
                index = 0;
        }
        state.SetItemsProcessed(state.iterations());
    }
    BENCHMARK(LockedLookup);

    void LookupWithLockHeldByCaller(benchmark::State& state)
    {
        const std::vector<int>& ids = LiveIDs();
        size_t index = 0;
        LockObjectRegistry();
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(InstanceIDToObjectNoLock(ids[index]));
            if (++index == ids.size())
                index = 0;
        }
        UnlockObjectRegistry();
        state.SetItemsProcessed(state.iterations());
    }
    BENCHMARK(LookupWithLockHeldByCaller);

    // The writer enters and destroys batches of objects, so the map also
    // rehashes (it shrinks after a batch is destroyed and the next insert comes).
    void LockedLookupWithWriter(benchmark::State& state)
    {
        const std::vector<int>& ids = LiveIDs();
        std::atomic<bool> stop { false };
        std::atomic<long> written { 0 };
        std::thread writer([&] {
            std::vector<Object*> batch;
            while (!stop.load(std::memory_order_relaxed))
            {
                for (int i = 0; i < 1000; ++i)
                    batch.push_back(NewRuntimeObject());
                for (Object* object : batch)
                    DestroyObjectLocked(object);
                written.fetch_add(static_cast<long>(batch.size()), std::memory_order_relaxed);
                batch.clear();
            }
        });
        size_t index = 0;
        for (auto _ : state)
        {
            benchmark::DoNotOptimize(InstanceIDToObjectLocked(ids[index]));
            if (++index == ids.size())
                index = 0;
        }
        stop = true;
        writer.join();
        state.SetItemsProcessed(state.iterations());
        state.counters["writerObjects"] = static_cast<double>(written.load());
    }
    BENCHMARK(LockedLookupWithWriter)->UseRealTime();
}
