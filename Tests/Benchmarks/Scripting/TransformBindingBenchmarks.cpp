// Cost of transform.position read and written from a script (a managed loop
// over the bound property, so the figure is the property's cost without the
// native-to-managed call), on a held Transform and through a component's
// transform property, against the same read and write made natively.
// Each benchmark iteration does kAccesses accesses; the "per_access" counter
// is the time of one.
#include <benchmark/benchmark.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Tests/Benchmarks/Scripting/ScriptingBenchmarkSetup.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <mono/metadata/object.h>

namespace TransformBindingBenchmarks
{
    constexpr int kAccesses = 1000;

    // A root with one child, the transform measured (its world position
    // goes through the parent).
    Transform* MeasuredTransform()
    {
        static Transform* child = [] {
            Transform* parent = SceneBuilding::NewTransform("Parent");
            parent->SetLocalPosition(Vector3f(1, 2, 3));
            Transform* node = SceneBuilding::NewTransform("Child");
            node->SetParent(parent, kLocalPositionStays);
            node->SetLocalPosition(Vector3f(0, 1, 0));
            return node;
        }();
        return child;
    }

    void SetPerAccessCounter(benchmark::State& state)
    {
        state.counters["per_access"] = benchmark::Counter(static_cast<double>(state.iterations()) * kAccesses,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

    // False, with the benchmark skipped, when the runtime is not up.
    bool Ready(benchmark::State& state)
    {
        if (ScriptingBenchmarkSetup::Prepare())
            return true;
        state.SkipWithError("the managed runtime did not start");
        return false;
    }

    // access(transform, i) kAccesses times per iteration, natively.
    template<class Access>
    void RunNativeLoop(benchmark::State& state, Access access)
    {
        if (!Ready(state))
            return;
        Transform* transform = MeasuredTransform();
        for (auto _ : state)
        {
            for (int i = 0; i < kAccesses; ++i)
            {
                benchmark::DoNotOptimize(transform);
                access(*transform, i);
            }
            benchmark::ClobberMemory();
        }
        SetPerAccessCounter(state);
    }

    // The loop's first argument: the measured transform itself, or (for
    // the methods that go through Component.transform) another component
    // of its game object.
    MonoObject* LoopTarget(bool throughComponent)
    {
        Transform* transform = MeasuredTransform();
        if (!throughComponent)
            return GetOrCreateManagedObject(transform);
        static Component* other = SceneBuilding::Attach(transform->GetGameObject(), ClassID::Component);
        return GetOrCreateManagedObject(other);
    }

    void RunManagedLoop(benchmark::State& state, const char* method, bool throughComponent = false)
    {
        if (!Ready(state))
            return;
        MonoMethod* loop = ScriptingBenchmarkSetup::FindStaticMethod("NuvraTests", "TransformLoops", method, 2);
        if (loop == nullptr)
        {
            state.SkipWithError("TransformLoops is missing from the test scripts");
            return;
        }
        MonoObject* wrapper = LoopTarget(throughComponent);
        const uint32_t pin = mono_gchandle_new(wrapper, true);
        int count = kAccesses;
        for (auto _ : state)
        {
            void* arguments[] = { wrapper, &count };
            MonoObject* exception = nullptr;
            benchmark::DoNotOptimize(mono_runtime_invoke(loop, nullptr, arguments, &exception));
            if (exception != nullptr)
            {
                state.SkipWithError("the loop raised");
                break;
            }
        }
        mono_gchandle_free(pin);
        SetPerAccessCounter(state);
    }
}

static void BM_ScriptReadsPosition(benchmark::State& state)
{
    TransformBindingBenchmarks::RunManagedLoop(state, "ReadPosition");
}
BENCHMARK(BM_ScriptReadsPosition);

static void BM_ScriptWritesPosition(benchmark::State& state)
{
    TransformBindingBenchmarks::RunManagedLoop(state, "WritePosition");
}
BENCHMARK(BM_ScriptWritesPosition);

// this.transform.position: the component's transform look-up each time too.
static void BM_ScriptReadsOwnTransformPosition(benchmark::State& state)
{
    TransformBindingBenchmarks::RunManagedLoop(state, "ReadOwnPosition", true);
}
BENCHMARK(BM_ScriptReadsOwnTransformPosition);

static void BM_ScriptWritesOwnTransformPosition(benchmark::State& state)
{
    TransformBindingBenchmarks::RunManagedLoop(state, "WriteOwnPosition", true);
}
BENCHMARK(BM_ScriptWritesOwnTransformPosition);

static void BM_NativeReadsPosition(benchmark::State& state)
{
    TransformBindingBenchmarks::RunNativeLoop(state, [](Transform& transform, int) {
        Vector3f position = transform.GetPosition();
        benchmark::DoNotOptimize(position);
    });
}
BENCHMARK(BM_NativeReadsPosition);

// The stored field alone, the floor under every read.
static void BM_NativeReadsLocalPositionField(benchmark::State& state)
{
    TransformBindingBenchmarks::RunNativeLoop(state, [](Transform& transform, int) {
        Vector3f position = transform.GetLocalPosition();
        benchmark::DoNotOptimize(position);
    });
}
BENCHMARK(BM_NativeReadsLocalPositionField);

static void BM_NativeWritesPosition(benchmark::State& state)
{
    TransformBindingBenchmarks::RunNativeLoop(state, [](Transform& transform, int i) {
        transform.SetPosition(Vector3f(static_cast<float>(i), 2.0f, 3.0f));
    });
}
BENCHMARK(BM_NativeWritesPosition);
