// Cost of the Transform hierarchy's hot paths over a scene of 10,000
// transforms (a tree four wide and about seven deep, every GameObject with a
// component that handles "OnTransformChanged"):
//   - world matrices refilled after the root moved, queried parents first and
//     leaves first, and the cached query;
//   - the change notification of the whole tree from its root (one
//     "OnTransformChanged" dispatch per GameObject);
//   - a message broadcast through the hierarchy.
#include <benchmark/benchmark.h>

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"

#include <vector>

void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_GameObject();
void RecordClassCallbacks_Component();
void RecordClassCallbacks_Transform();

namespace TransformBenchmarks
{
constexpr int kTransformCount = 10000;
// The parent of transform i is (i - 1) / 4. Seven full levels hold 1 + 4 + 16 + ... + 4096 = 5461
// transforms, and the other 4539 sit in an eighth.
constexpr int kBranching = 4;

// A component whose class handles the transform messages and counts them.
class Pipeline : public Component
{
    NUVRA_OBJECT_CLASS(Pipeline, Component)
public:
    Pipeline(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
};
NUVRA_IMPLEMENT_OBJECT_CLASS(Pipeline)

long g_Deliveries = 0;
// One counter serves all three messages registered in Scene(), so a benchmark that reports it has
// to zero it before its loop.
void CountDelivery(void*, int, MessageData&) { ++g_Deliveries; }

Transform* NewSceneTransform(int index)
{
    Transform* transform = SceneBuilding::NewTransform(index == 0 ? "Root" : "Node", true, { ClassID::Pipeline });
    // f runs from 0 to 16. Index 20 gives f = 3: position (3, 1, -1.5), an angle of 0.3 and, as 20
    // is a multiple of 5, a doubled y scale. The axis (1, f, 2) never has zero length, so it can
    // be normalized.
    const float f = static_cast<float>(index % 17);
    transform->SetLocalTRS(Vector3f(f, 1, -f * 0.5f), AxisAngleToQuaternion(Normalize(Vector3f(1, f, 2)), 0.1f * f),
        index % 5 == 0 ? Vector3f(1, 2, 1) : Vector3f(1, 1, 1));
    return transform;
}

// The scene in creation order: parents before their children.
const std::vector<Transform*>& Scene()
{
    // Built on the first call and kept for the rest of the process. The benchmarks fetch it before
    // their timed loops, so building it is not measured.
    static const std::vector<Transform*> scene = [] {
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_GameObject();
        RecordClassCallbacks_Component();
        RecordClassCallbacks_Transform();
        RecordClassCallbacks_Pipeline();
        CallRegisterClassCallbacks();
        GameObject::InitializeMessageIdentifiers();
        CallInitializeClassCallbacks();
        // CountDelivery takes each message with the parameter class the message itself declares.
        // kOnTransformChanged feeds the two notification benchmarks and kOnLayersChanged the
        // broadcast one.
        for (const MessageIdentifier* message : {&kOnTransformChanged, &kOnTransformParentChanged, &kOnLayersChanged})
            GameObject::RegisterMessageHandler(ClassID::Pipeline, *message, CountDelivery, message->parameterClassID);
        GameObject::InitializeMessageHandlers();

        std::vector<Transform*> made;
        made.reserve(kTransformCount);
        for (int i = 0; i < kTransformCount; ++i)
        {
            Transform* transform = NewSceneTransform(i);
            // Transforms 1 to 4 go under 0, 5 to 8 under 1, and so on. The parent's index is
            // always lower than i, so it is already in the list.
            if (i > 0)
                transform->SetParent(made[(i - 1) / kBranching], kLocalPositionStays);
            made.push_back(transform);
        }
        return made;
    }();
    return scene;
}

void InvalidateScene(const std::vector<Transform*>& scene)
{
    scene.front()->MarkChangedRecursively();
}

void WorldMatricesParentsFirst(benchmark::State& state)
{
    const std::vector<Transform*>& scene = Scene();
    Matrix4x4f m;
    for (auto _ : state)
    {
        // The marking is inside the timed loop, so its cost is part of the result here and in the
        // leaves-first run.
        InvalidateScene(scene);
        // Creation order: each parent has been queried in this iteration before its children ask
        // for their matrices.
        for (Transform* transform : scene)
            benchmark::DoNotOptimize(transform->ComputeLocalToWorldMatrix(m));
    }
    state.SetItemsProcessed(state.iterations() * kTransformCount);
}
BENCHMARK(WorldMatricesParentsFirst)->Unit(benchmark::kMicrosecond);

void WorldMatricesLeavesFirst(benchmark::State& state)
{
    const std::vector<Transform*>& scene = Scene();
    Matrix4x4f m;
    for (auto _ : state)
    {
        InvalidateScene(scene);
        // Reverse creation order: transform 9999 comes first, while its ancestors 2499, 624, 155,
        // 38, 9, 2 and 0 are all still marked as changed.
        for (auto it = scene.rbegin(); it != scene.rend(); ++it)
            benchmark::DoNotOptimize((*it)->ComputeLocalToWorldMatrix(m));
    }
    state.SetItemsProcessed(state.iterations() * kTransformCount);
}
BENCHMARK(WorldMatricesLeavesFirst)->Unit(benchmark::kMicrosecond);

void WorldMatricesCached(benchmark::State& state)
{
    const std::vector<Transform*>& scene = Scene();
    Matrix4x4f m;
    // An untimed pass fills the matrices, so the loop below measures the cached query even when
    // this benchmark is the first or only one to run.
    for (Transform* transform : scene)
        transform->ComputeLocalToWorldMatrix(m);
    for (auto _ : state)
        for (Transform* transform : scene)
            benchmark::DoNotOptimize(transform->ComputeLocalToWorldMatrix(m));
    state.SetItemsProcessed(state.iterations() * kTransformCount);
}
BENCHMARK(WorldMatricesCached)->Unit(benchmark::kMicrosecond);

// The root moves: the notification walks the tree and dispatches
// "OnTransformChanged" to each of the 10,000 GameObjects, then every world
// matrix is refilled.
void RootMoveNotifyAndRefill(benchmark::State& state)
{
    const std::vector<Transform*>& scene = Scene();
    Matrix4x4f m;
    float x = 0;
    // The library may call this function several times with different iteration counts. Zeroing
    // here keeps the division below to the deliveries of the current call.
    g_Deliveries = 0;
    for (auto _ : state)
    {
        // The growing x gives the root a different position from the previous iteration's.
        scene.front()->SetLocalPosition(Vector3f(x += 0.001f, 0, 0));
        for (Transform* transform : scene)
            benchmark::DoNotOptimize(transform->ComputeLocalToWorldMatrix(m));
    }
    state.SetItemsProcessed(state.iterations() * kTransformCount);
    // Average deliveries per iteration. 10000 means one for each GameObject, and a lower figure
    // shows that part of the tree was not reached.
    state.counters["deliveries"] = benchmark::Counter(static_cast<double>(g_Deliveries) / state.iterations());
}
BENCHMARK(RootMoveNotifyAndRefill)->Unit(benchmark::kMicrosecond);

void ChangeNotificationDispatch(benchmark::State& state)
{
    const std::vector<Transform*>& scene = Scene();
    g_Deliveries = 0;
    // Sends the notification directly, without setting a position or querying a matrix, so the
    // dispatch is timed apart from the refill.
    for (auto _ : state)
        scene.front()->SendTransformChanged(kPositionChanged);
    state.SetItemsProcessed(state.iterations() * kTransformCount);
    state.counters["deliveries"] = benchmark::Counter(static_cast<double>(g_Deliveries) / state.iterations());
}
BENCHMARK(ChangeNotificationDispatch)->Unit(benchmark::kMicrosecond);

void BroadcastMessageToHierarchy(benchmark::State& state)
{
    const std::vector<Transform*>& scene = Scene();
    g_Deliveries = 0;
    for (auto _ : state)
    {
        // No layer is changed here. The message serves only as one that Pipeline handles, so
        // deliveries can be counted.
        MessageData data;
        scene.front()->BroadcastMessageToHierarchy(kOnLayersChanged, data);
    }
    state.SetItemsProcessed(state.iterations() * kTransformCount);
    state.counters["deliveries"] = benchmark::Counter(static_cast<double>(g_Deliveries) / state.iterations());
}
BENCHMARK(BroadcastMessageToHierarchy)->Unit(benchmark::kMicrosecond);
}
