// Cost of the queries a touch panel makes: a panel of 300 flat widget boxes
// (a grid of 20 by 15, on one body, every widget its own shape) and taps
// cast through it along +z, 64 tap points spread over the grid and between
// widgets. Each query runs through the physics kit and, for comparison, as
// the plain Bullet query over the same boxes (Bullet's box needs a
// thickness, so every widget is 0.01 thick in both worlds):
//   - all hits of a tap, ordered by distance (the kit's all-hits ray against
//     Bullet's all-hits callback, sorted afterwards);
//   - the closest hit of a tap;
//   - a capsule swept through the panel (the kit's closest-hit sweep against
//     Bullet's convex sweep with its closest-hit callback).
#include <benchmark/benchmark.h>

#include "PlatformKit/Physics/PhysicsKit.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace PhysicsQueryBenchmarks
{
constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr float kHalfWidth = 0.45f;
constexpr float kHalfThickness = 0.005f;
constexpr int kTaps = 64;

class MallocAllocator : public NxUserAllocator
{
public:
    void* malloc(size_t size) override { return std::malloc(size); }
    void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
    void free(void* memory) override { std::free(memory); }
};

class QuietOutput : public NxUserOutputStream
{
public:
    void reportError(NxErrorCode, const char*, const char*, int) override {}
    int reportAssertViolation(const char*, const char*, int) override { return 0; }
    void print(const char*) override {}
};

class CountHits : public NxUserRaycastReport
{
public:
    bool onHit(const NxRaycastHit& hit) override
    {
        ++count;
        last = hit.distance;
        return true;
    }
    int count = 0;
    float last = 0;
};

// Widget centres on the panel plane z = 0, every other row a little in
// front, as the depths of a panel's widgets differ.
float WidgetX(int column) { return static_cast<float>(column) - kColumns * 0.5f; }
float WidgetY(int row) { return static_cast<float>(row) - kRows * 0.5f; }
float WidgetZ(int row) { return (row % 2) * -0.1f; }

// Tap points spread over the grid, some between widgets.
std::vector<NxVec3> TapPoints()
{
    std::vector<NxVec3> taps;
    for (int i = 0; i < kTaps; ++i)
        taps.push_back(NxVec3{WidgetX(i % kColumns) + (i % 3) * 0.3f, WidgetY((i * 7) % kRows) + (i % 5) * 0.2f, -10});
    return taps;
}

struct KitPanel
{
    KitPanel()
    {
        sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc());
        scene = sdk->createScene(NxSceneDesc());
        NxBodyDesc body;
        NxActorDesc desc;
        desc.body = &body;
        NxActor* panel = scene->createActor(desc);
        panel->raiseBodyFlag(NX_BF_KINEMATIC);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                NxShapeDesc shape;
                shape.type = NX_SHAPE_BOX;
                shape.dimensions = NxVec3{kHalfWidth, kHalfWidth, kHalfThickness};
                shape.localPose = NxIdentityPose();
                shape.localPose.t = NxVec3{WidgetX(column), WidgetY(row), WidgetZ(row)};
                shape.shapeFlags |= NX_TRIGGER_ENABLE;
                panel->createShape(shape);
            }
    }
    ~KitPanel() { sdk->release(); }

    MallocAllocator allocator;
    QuietOutput output;
    NxPhysicsSDK* sdk = nullptr;
    NxScene* scene = nullptr;
};

struct BulletPanel
{
    BulletPanel()
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration),
          box(btVector3(kHalfWidth, kHalfWidth, kHalfThickness))
    {
        box.setMargin(0);
        objects.reserve(kColumns * kRows);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                auto object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(&box);
                btTransform pose;
                pose.setIdentity();
                pose.setOrigin(btVector3(WidgetX(column), WidgetY(row), WidgetZ(row)));
                object->setWorldTransform(pose);
                world.addCollisionObject(object.get());
                objects.push_back(std::move(object));
            }
        world.updateAabbs();
    }
    ~BulletPanel()
    {
        for (auto& object : objects)
            world.removeCollisionObject(object.get());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    btBoxShape box;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// Runs query(panel, tap) for one tap after another; query returns the
// number of hits, reported per tap.
template<class Panel, class Query>
void Taps(benchmark::State& state, Query query)
{
    Panel panel;
    const std::vector<NxVec3> taps = TapPoints();
    size_t i = 0;
    long hits = 0;
    for (auto _ : state)
        hits += query(panel, taps[i++ % taps.size()]);
    state.counters["hits/tap"] = benchmark::Counter(static_cast<double>(hits) / state.iterations());
}

void KitTapAllHits(benchmark::State& state)
{
    Taps<KitPanel>(state, [](KitPanel& panel, const NxVec3& tap) {
        CountHits report;
        panel.scene->raycastAllShapes(NxRay{tap, NxVec3{0, 0, 1}}, report, NX_ALL_SHAPES, 0xFFFFFFFFu, 100.0f);
        benchmark::DoNotOptimize(report.last);
        return report.count;
    });
}
BENCHMARK(KitTapAllHits);

void BulletTapAllHits(benchmark::State& state)
{
    Taps<BulletPanel>(state, [](BulletPanel& panel, const NxVec3& tap) {
        const btVector3 from(tap.x, tap.y, tap.z), to(tap.x, tap.y, tap.z + 100.0f);
        btCollisionWorld::AllHitsRayResultCallback report(from, to);
        panel.world.rayTest(from, to, report);
        std::vector<float> order(report.m_hitFractions.size());
        for (int h = 0; h < report.m_hitFractions.size(); ++h)
            order[h] = report.m_hitFractions[h];
        std::sort(order.begin(), order.end());
        benchmark::DoNotOptimize(order.data());
        return static_cast<int>(order.size());
    });
}
BENCHMARK(BulletTapAllHits);

void KitTapClosest(benchmark::State& state)
{
    Taps<KitPanel>(state, [](KitPanel& panel, const NxVec3& tap) {
        NxRaycastHit hit;
        return panel.scene->raycastClosestShape(NxRay{tap, NxVec3{0, 0, 1}}, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f) !=
                       nullptr
                   ? 1
                   : 0;
    });
}
BENCHMARK(KitTapClosest);

void BulletTapClosest(benchmark::State& state)
{
    Taps<BulletPanel>(state, [](BulletPanel& panel, const NxVec3& tap) {
        const btVector3 from(tap.x, tap.y, tap.z), to(tap.x, tap.y, tap.z + 100.0f);
        btCollisionWorld::ClosestRayResultCallback report(from, to);
        panel.world.rayTest(from, to, report);
        return report.hasHit() ? 1 : 0;
    });
}
BENCHMARK(BulletTapClosest);

void KitCapsuleSweep(benchmark::State& state)
{
    Taps<KitPanel>(state, [](KitPanel& panel, const NxVec3& tap) {
        NxSweepQueryHit hit;
        const NxCapsule capsule{{NxVec3{tap.x, tap.y - 0.2f, tap.z}, NxVec3{tap.x, tap.y + 0.2f, tap.z}}, 0.2f};
        return static_cast<int>(panel.scene->linearCapsuleSweep(capsule, NxVec3{0, 0, 20},
            NX_SF_STATICS | NX_SF_DYNAMICS, 1, &hit, 0xFFFFFFFFu));
    });
}
BENCHMARK(KitCapsuleSweep);

void BulletCapsuleSweep(benchmark::State& state)
{
    static btCapsuleShape capsule(0.2f, 0.4f);
    Taps<BulletPanel>(state, [](BulletPanel& panel, const NxVec3& tap) {
        btTransform from, to;
        from.setIdentity();
        to.setIdentity();
        from.setOrigin(btVector3(tap.x, tap.y, tap.z));
        to.setOrigin(btVector3(tap.x, tap.y, tap.z + 20.0f));
        btCollisionWorld::ClosestConvexResultCallback report(from.getOrigin(), to.getOrigin());
        panel.world.convexSweepTest(&capsule, from, to, report);
        return report.hasHit() ? 1 : 0;
    });
}
BENCHMARK(BulletCapsuleSweep);

// The step of a scene holding two such panels, one a little in front of
// the other so that every widget overlaps one of the other panel's: the
// cost that overlapping windows add to every step (their trigger pairs
// report nothing, since two triggers never meet), against the step of a
// scene with one panel, and against the same two panels whose layer the
// group matrix keeps from itself.
void StepWithPanels(benchmark::State& state, bool overlapping, bool apart = false)
{
    KitPanel panels;
    if (apart)
    {
        // Both panels' widgets on one group that the matrix keeps from itself.
        panels.scene->setGroupCollisionFlag(5, 5, false);
        NxActor* first = panels.scene->getActors()[0];
        for (uint32_t i = 0; i < first->getNbShapes(); ++i)
            first->getShapes()[i]->setGroup(5);
    }
    if (overlapping)
    {
        NxBodyDesc body;
        NxActorDesc desc;
        desc.body = &body;
        NxActor* other = panels.scene->createActor(desc);
        other->raiseBodyFlag(NX_BF_KINEMATIC);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                NxShapeDesc shape;
                shape.dimensions = NxVec3{kHalfWidth, kHalfWidth, kHalfThickness};
                shape.localPose.t = NxVec3{WidgetX(column) + 0.2f, WidgetY(row) + 0.2f, WidgetZ(row) - 0.001f};
                shape.shapeFlags |= NX_TRIGGER_ENABLE;
                shape.group = apart ? 5 : 0;
                other->createShape(shape);
            }
    }
    for (auto _ : state)
    {
        panels.scene->simulate(0.02f);
        panels.scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
    }
}

void KitStepOnePanel(benchmark::State& state) { StepWithPanels(state, false); }
BENCHMARK(KitStepOnePanel);

void KitStepOverlappingPanels(benchmark::State& state) { StepWithPanels(state, true); }
BENCHMARK(KitStepOverlappingPanels);

// The same with the widgets' layer kept from itself by the group matrix.
void KitStepOverlappingPanelsApart(benchmark::State& state) { StepWithPanels(state, true, true); }
BENCHMARK(KitStepOverlappingPanelsApart);
}
