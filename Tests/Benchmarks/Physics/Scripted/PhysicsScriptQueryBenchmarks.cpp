// Cost of the physics queries scripts make most: Physics.Raycast (with its
// hit record) and Physics2D.OverlapPoint from a managed loop, against the
// same queries made natively through PhysicsManager::Raycast and the 2D
// manager's OverlapPoint, over the same panel of 20 x 15 boxes in each world
// in the same run. The panels and loops are PhysicsQueryLoops in the test
// scripts. Each benchmark iteration does kQueries queries; "per_query" is
// the time of one. Both loops count their hits, and a count other than the
// panel's gives an error rather than a figure.
#include <benchmark/benchmark.h>

#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/RaycastHit.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Tests/Benchmarks/Scripting/ScriptingBenchmarkSetup.h"

#include <mono/metadata/object.h>

#include <limits>

void RecordClassCallbacks_LevelGameManager();
void RecordClassCallbacks_TimeManager();
void RecordClassCallbacks_DelayedCallManager();
void RecordClassCallbacks_PhysicsManager();
void RecordClassCallbacks_Collider();
void RecordClassCallbacks_BoxCollider();
void RecordClassCallbacks_Rigidbody();
void RecordClassCallbacks_PhysicMaterial();
void RecordClassCallbacks_Physics2DSettings();
void RecordClassCallbacks_Rigidbody2D();
void RecordClassCallbacks_Collider2D();
void RecordClassCallbacks_BoxCollider2D();
void RecordClassCallbacks_PhysicsMaterial2D();

namespace PhysicsScriptQueryBenchmarks
{
    constexpr int kQueries = 1000;
    // Query i looks at (i % 40, (i / 40) % 30); of the first 1,000 points,
    // those with both coordinates even fall on a box: 13 rows of 20.
    constexpr int kExpectedHits = 260;
    constexpr int kDefaultLayers = ~(1 << 2);

    void RecordClasses()
    {
        ScriptingBenchmarkSetup::RecordSceneClasses();
        RecordClassCallbacks_LevelGameManager();
        RecordClassCallbacks_TimeManager();
        RecordClassCallbacks_DelayedCallManager();
        RecordClassCallbacks_PhysicsManager();
        RecordClassCallbacks_Collider();
        RecordClassCallbacks_BoxCollider();
        RecordClassCallbacks_Rigidbody();
        RecordClassCallbacks_PhysicMaterial();
        RecordClassCallbacks_Physics2DSettings();
        RecordClassCallbacks_Rigidbody2D();
        RecordClassCallbacks_Collider2D();
        RecordClassCallbacks_BoxCollider2D();
        RecordClassCallbacks_PhysicsMaterial2D();
    }

    MonoObject* CallLoop(const char* method, int parameterCount, void** arguments)
    {
        MonoMethod* loop = ScriptingBenchmarkSetup::FindStaticMethod("NuvraTests", "PhysicsQueryLoops", method, parameterCount);
        if (loop == nullptr)
            return nullptr;
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(loop, nullptr, arguments, &exception);
        return exception == nullptr ? result : nullptr;
    }

    // The runtime, both physics worlds and both panels, built by the
    // scripts; false when any of it fails.
    bool StartOnce()
    {
        if (!ScriptingBenchmarkSetup::Prepare(&RecordClasses))
            return false;
        InitializePhysics();
        CreatePhysicsScenes();
        Object* physics = ProduceObject(ClassID::PhysicsManager, 0, kMemBaseObject, kCreateObjectDefault);
        SetGameManagerByIndex(kPhysicsManagerSlot, static_cast<GameManager*>(physics));
        physics->AwakeFromLoad(kAwakeDefault);
        CreatePhysics2DWorld();
        Object* settings = ProduceObject(ClassID::Physics2DSettings, 0, kMemBaseObject, kCreateObjectDefault);
        SetGameManagerByIndex(kPhysics2DSettingsSlot, static_cast<GameManager*>(settings));
        settings->AwakeFromLoad(kAwakeDefault);
        return CallLoop("BuildPanel", 0, nullptr) != nullptr && CallLoop("BuildPanel2D", 0, nullptr) != nullptr;
    }

    bool Ready(benchmark::State& state)
    {
        static const bool s_Ready = StartOnce();
        if (!s_Ready)
            state.SkipWithError("the managed runtime or a physics panel did not start");
        return s_Ready;
    }

    Vector2f QueryPoint(int i)
    {
        return Vector2f(static_cast<float>(i % 40), static_cast<float>((i / 40) % 30));
    }

    void Finish(benchmark::State& state, int hits)
    {
        if (hits != kExpectedHits)
        {
            state.SkipWithError("the loop found another number of boxes than the panel holds");
            return;
        }
        state.counters["per_query"] = benchmark::Counter(static_cast<double>(state.iterations()) * kQueries,
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }

    void RunManagedLoop(benchmark::State& state, const char* method)
    {
        if (!Ready(state))
            return;
        int count = kQueries;
        int hits = -1;
        for (auto _ : state)
        {
            void* arguments[] = { &count };
            MonoObject* result = CallLoop(method, 1, arguments);
            if (result == nullptr)
            {
                state.SkipWithError("the loop raised");
                return;
            }
            hits = *static_cast<int*>(mono_object_unbox(result));
        }
        Finish(state, hits);
    }
}

static void BM_ScriptRaycast(benchmark::State& state)
{
    PhysicsScriptQueryBenchmarks::RunManagedLoop(state, "Raycasts");
}
BENCHMARK(BM_ScriptRaycast);

static void BM_NativeRaycast(benchmark::State& state)
{
    using namespace PhysicsScriptQueryBenchmarks;
    if (!Ready(state))
        return;
    PhysicsManager& manager = GetPhysicsManager();
    const float distance = std::numeric_limits<float>::infinity();
    int hits = 0;
    for (auto _ : state)
    {
        hits = 0;
        for (int i = 0; i < kQueries; ++i)
        {
            const Vector2f p = QueryPoint(i);
            Ray ray;
            ray.origin = Vector3f(p.x, p.y, 0.0f);
            ray.direction = Vector3f(0.0f, 0.0f, 1.0f);
            RaycastHit hit;
            if (manager.Raycast(ray, distance, hit, kDefaultLayers))
                ++hits;
            benchmark::DoNotOptimize(hit);
        }
    }
    Finish(state, hits);
}
BENCHMARK(BM_NativeRaycast);

static void BM_ScriptOverlapPoint2D(benchmark::State& state)
{
    PhysicsScriptQueryBenchmarks::RunManagedLoop(state, "OverlapPoints");
}
BENCHMARK(BM_ScriptOverlapPoint2D);

static void BM_NativeOverlapPoint2D(benchmark::State& state)
{
    using namespace PhysicsScriptQueryBenchmarks;
    if (!Ready(state))
        return;
    Physics2DManager& manager = GetPhysics2DManager();
    const float infinity = std::numeric_limits<float>::infinity();
    int hits = 0;
    for (auto _ : state)
    {
        hits = 0;
        for (int i = 0; i < kQueries; ++i)
        {
            Collider2D* found = manager.OverlapPoint(QueryPoint(i), kDefaultLayers, -infinity, infinity);
            benchmark::DoNotOptimize(found);
            if (found != nullptr)
                ++hits;
        }
    }
    Finish(state, hits);
}
BENCHMARK(BM_NativeOverlapPoint2D);
