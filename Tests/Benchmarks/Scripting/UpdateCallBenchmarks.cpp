// Cost of one Update call from native code into a script component: the
// behaviour manager's pass over 10,000 script components whose Update only
// counts, against the same pass made as a plain native virtual call on
// 10,000 native objects, and against the runtime's thunk for that Update
// called on the 10,000 script instances with nothing around it (what one
// crossing into managed code per component costs; the pass crosses once for
// the whole list and calls the scripts from a managed loop). The "per_call"
// counter is the time of one call. The timed passes of each side run in a
// function of their own (TimedScriptPasses, TimedThunkPasses), so an
// instruction count can be collected over them alone.
#include <benchmark/benchmark.h>

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Tests/Benchmarks/Scripting/ScriptingBenchmarkSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace UpdateCallBenchmarks
{
    constexpr int kComponents = 10000;

    // The script components, in the order they joined the update list.
    std::vector<MonoBehaviour*> s_ScriptComponents;

    // 10,000 active GameObjects, each with one CountingUpdate script; made
    // once, they stay in the update list for the whole run. False when the
    // script class is missing.
    bool MakeScriptComponents()
    {
        static const bool s_Made = [] {
            MonoClass* klass = ScriptingBenchmarkSetup::FindScriptClass("NuvraTests", "CountingUpdate");
            if (klass == nullptr)
                return false;
            for (int i = 0; i < kComponents; ++i)
            {
                GameObject* gameObject = SceneBuilding::NewGameObject("Counting", false);
                MonoBehaviour* behaviour = SceneBuilding::Attach<MonoBehaviour>(*gameObject);
                CreateScriptInstance(*behaviour, klass);
                gameObject->Activate();
                s_ScriptComponents.push_back(behaviour);
            }
            return true;
        }();
        return s_Made;
    }

    // The native counterpart: a virtual Update that counts.
    class NativeUpdatable
    {
    public:
        virtual ~NativeUpdatable() = default;
        virtual void Update() = 0;
    };

    class CountingNativeUpdate : public NativeUpdatable
    {
    public:
        // Kept out of line so every call is a real indirect call.
        __attribute__((noinline)) void Update() override { ++s_Calls; }
        static inline int s_Calls = 0;
    };

    // The calls the CountingUpdate scripts have counted so far.
    uint32_t ScriptCalls()
    {
        MonoClass* klass = ScriptingBenchmarkSetup::FindScriptClass("NuvraTests", "CountingUpdate");
        int32_t calls = 0;
        mono_field_static_get_value(mono_class_vtable(mono_domain_get(), klass),
            mono_class_get_field_from_name(klass, "s_Calls"), &calls);
        return static_cast<uint32_t>(calls);
    }

    // Out of line, so that a count collected over these two functions covers
    // the timed passes and nothing else.
    __attribute__((noinline)) void TimedScriptPasses(benchmark::State& state, BehaviourManager& manager)
    {
        for (auto _ : state)
            manager.UpdateList();
    }

    __attribute__((noinline)) void TimedThunkPasses(benchmark::State& state, ScriptingVoidThunk thunk,
        const std::vector<MonoObject*>& instances)
    {
        for (auto _ : state)
        {
            for (MonoObject* instance : instances)
            {
                MonoException* exception = nullptr;
                thunk(instance, &exception);
            }
        }
    }

    void SetPerCallCounter(benchmark::State& state)
    {
        state.counters["per_call"] = benchmark::Counter(static_cast<double>(state.iterations()) * kComponents,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

static void BM_ScriptUpdatePass(benchmark::State& state)
{
    using namespace UpdateCallBenchmarks;
    if (!ScriptingBenchmarkSetup::Prepare() || !MakeScriptComponents())
    {
        state.SkipWithError("the managed runtime or the CountingUpdate script is missing");
        return;
    }
    BehaviourManager& manager = GetBehaviourManager();
    // Two passes are kept out: the first runs each script's Start over the
    // thunk, the second gives the now started scripts their place in the
    // managed loop (a delegate each). Every later pass is the steady one.
    manager.UpdateList();
    manager.UpdateList();
    const uint32_t before = ScriptCalls();
    TimedScriptPasses(state, manager);
    // A timed pass that reached not every script would measure something
    // else (the count wraps, so only the difference is read).
    if (ScriptCalls() - before != static_cast<uint32_t>(state.iterations() * kComponents))
        state.SkipWithError("the scripts' Update did not run in every timed pass");
    SetPerCallCounter(state);
}
BENCHMARK(BM_ScriptUpdatePass)->Unit(benchmark::kMicrosecond);

static void BM_NativeVirtualUpdatePass(benchmark::State& state)
{
    using namespace UpdateCallBenchmarks;
    std::vector<std::unique_ptr<NativeUpdatable>> objects;
    objects.reserve(kComponents);
    for (int i = 0; i < kComponents; ++i)
        objects.push_back(std::make_unique<CountingNativeUpdate>());
    for (auto _ : state)
    {
        for (const std::unique_ptr<NativeUpdatable>& object : objects)
            object->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(CountingNativeUpdate::s_Calls);
    SetPerCallCounter(state);
}
BENCHMARK(BM_NativeVirtualUpdatePass)->Unit(benchmark::kMicrosecond);

static void BM_BareThunkUpdatePass(benchmark::State& state)
{
    using namespace UpdateCallBenchmarks;
    if (!ScriptingBenchmarkSetup::Prepare() || !MakeScriptComponents())
    {
        state.SkipWithError("the managed runtime or the CountingUpdate script is missing");
        return;
    }
    ScriptingMethod* update = s_ScriptComponents.front()->GetMethod(kMonoScriptUpdate);
    if (update == nullptr || GetScriptingThunkKind(*update) != kScriptingThunkVoid)
    {
        state.SkipWithError("the CountingUpdate script's Update has no thunk");
        return;
    }
    std::vector<MonoObject*> instances;
    for (MonoBehaviour* behaviour : s_ScriptComponents)
        instances.push_back(behaviour->GetInstance());
    TimedThunkPasses(state, GetScriptingThunk<ScriptingVoidThunk>(*update), instances);
    SetPerCallCounter(state);
}
BENCHMARK(BM_BareThunkUpdatePass)->Unit(benchmark::kMicrosecond);
