// Cost of the 3D physics world through the engine against Bullet used
// directly, over the same bodies:
//   - a pile of 1,000 dynamic unit boxes (10 x 10 x 10, 1.05 apart) settling
//     on a static floor, stepped through the manager's fixed step (the step,
//     pose write-back to the transforms, the contact reports) against a
//     plain btDiscreteDynamicsWorld over the same boxes stepped as Bullet's
//     own hello-world loop does (stepSimulation), with one step of the same
//     fixed length;
//   - the touches of a panel of 300 flat trigger widgets on one kinematic
//     body (a grid of 20 by 15), 64 taps along +z through the manager's
//     RaycastAll against Bullet's rayTest with an all-hits callback over
//     the same boxes, sorted by distance.
// The level is written by the data-build tool and loaded as the player loads
// it. The last row gives both ratios (engine time over Bullet time) from the
// same run.
#include <benchmark/benchmark.h>

#include "Tests/Benchmarks/Support/EngineLevel.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"
#include "PlatformKit/Physics/PhysicsKit.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace PhysicsEngineBenchmarks
{
constexpr int kSide = 10; // the pile is kSide cubed
constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr float kPanelX = 1000.0f;
constexpr float kHalfWidth = 0.45f;
constexpr float kHalfThickness = 0.005f;
constexpr int kTaps = 64;
constexpr float kStep = 0.02f;

float PileX(int i) { return (static_cast<float>(i) - kSide * 0.5f) * 1.05f; }
float PileY(int i) { return static_cast<float>(i) * 1.05f + 0.5f; }
float WidgetX(int column) { return kPanelX + static_cast<float>(column) - kColumns * 0.5f; }
float WidgetY(int row) { return static_cast<float>(row) - kRows * 0.5f; }

std::vector<btVector3> Taps()
{
    std::vector<btVector3> taps;
    for (int i = 0; i < kTaps; ++i)
        taps.emplace_back(WidgetX(i % kColumns) + (i % 3) * 0.3f, WidgetY((i * 7) % kRows) + (i % 5) * 0.2f, -10.0f);
    return taps;
}

std::string Number(float v) { return std::to_string(v); }

std::string Transform(int id, int owner, float x, float y, float z, int father, const std::string& children)
{
    std::string text = "object " + std::to_string(id) + " Transform\n  m_GameObject = &" + std::to_string(owner) +
                       "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + Number(x) + ", " + Number(y) +
                       ", " + Number(z) + "}\n  m_LocalScale = {1, 1, 1}\n";
    if (father != 0)
        text += "  m_Father = &" + std::to_string(father) + "\n";
    if (!children.empty())
        text += "  m_Children = [" + children + "]\n";
    return text;
}

std::string Box(int id, int owner, const std::string& size, bool trigger)
{
    return "object " + std::to_string(id) + " BoxCollider\n  m_GameObject = &" + std::to_string(owner) +
           "\n  m_IsTrigger = " + (trigger ? "true" : "false") + "\n  m_Enabled = true\n  m_Size = {" + size +
           "}\n  m_Center = {0, 0, 0}\n";
}

// The level as the data-build tool reads it: the managers, the 3D settings,
// the floor, the pile and the panel.
std::string Description()
{
    std::string text = R"(
object 1 TimeManager
  "Fixed Timestep" = 0.02
object 2 DelayedCallManager
object 3 PhysicsManager
  m_Gravity = {0, -9.81, 0}
  m_RaycastsHitTriggers = true
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Bench.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
object 20 GameObject
  m_Component = [{4, &21}, {65, &22}]
  m_Name = "Floor"
  m_Layer = 0
  m_IsActive = true
)";
    text += Transform(21, 20, 0, -0.5f, 0, 0, "") + Box(22, 20, "60, 1, 60", false);
    int id = 100;
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y)
            for (int z = 0; z < kSide; ++z)
            {
                text += "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" +
                        std::to_string(id + 1) + "}, {54, &" + std::to_string(id + 2) + "}, {65, &" +
                        std::to_string(id + 3) + "}]\n  m_Name = \"Crate\"\n  m_Layer = 0\n  m_IsActive = true\n";
                text += Transform(id + 1, id, PileX(x), PileY(y), PileX(z), 0, "");
                text += "object " + std::to_string(id + 2) + " Rigidbody\n  m_GameObject = &" + std::to_string(id) +
                        "\n  m_Mass = 1\n  m_Drag = 0\n  m_AngularDrag = 0.05\n  m_UseGravity = true\n";
                text += Box(id + 3, id, "1, 1, 1", false);
                id += 4;
            }
    // The panel: a kinematic body without gravity, its widgets as children.
    const int panel = id;
    id += 4;
    std::string children;
    const int firstWidget = id;
    for (int i = 0; i < kColumns * kRows; ++i)
        children += (i ? ", &" : "&") + std::to_string(firstWidget + 4 * i + 1);
    text += "object " + std::to_string(panel) + " GameObject\n  m_Component = [{4, &" + std::to_string(panel + 1) +
            "}, {54, &" + std::to_string(panel + 2) + "}]\n  m_Name = \"Panel\"\n  m_Layer = 5\n  m_IsActive = true\n";
    text += Transform(panel + 1, panel, 0, 0, 0, 0, children);
    text += "object " + std::to_string(panel + 2) + " Rigidbody\n  m_GameObject = &" + std::to_string(panel) +
            "\n  m_Mass = 1\n  m_UseGravity = false\n  m_IsKinematic = true\n";
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
        {
            text += "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" + std::to_string(id + 1) +
                    "}, {65, &" + std::to_string(id + 2) + "}]\n  m_Name = \"Widget\"\n  m_Layer = 5\n  m_IsActive = true\n";
            text += Transform(id + 1, id, WidgetX(column), WidgetY(row), 0, panel + 1, "");
            text += Box(id + 2, id, Number(2 * kHalfWidth) + ", " + Number(2 * kHalfWidth) + ", " +
                    Number(2 * kHalfThickness), true);
            id += 4;
        }
    return text;
}

// The engine started on the level, once per process.
bool StartEngine()
{
    static const bool ok = StartEngineOnLevel(
        "physics-bench", Description(),
        [] {
            RegisterPhysicsModule();
        },
        [] { return GetPhysicsManagerPtr() != nullptr && GetPhysicsScene() != nullptr; });
    return ok;
}

// The same boxes made with Bullet alone, as its hello-world makes them.
struct PlainWorld
{
    PlainWorld()
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration),
          crate(btVector3(0.5f, 0.5f, 0.5f)), floor(btVector3(30, 0.5f, 30)),
          widget(btVector3(kHalfWidth, kHalfWidth, kHalfThickness))
    {
        world.setGravity(btVector3(0, -9.81f, 0));
        Add(floor, 0, btVector3(0, -0.5f, 0));
        btVector3 inertia(0, 0, 0);
        crate.calculateLocalInertia(1, inertia);
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y)
                for (int z = 0; z < kSide; ++z)
                    Add(crate, 1, btVector3(PileX(x), PileY(y), PileX(z)), inertia);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
            {
                auto object = std::make_unique<btCollisionObject>();
                object->setCollisionShape(&widget);
                object->getWorldTransform().setOrigin(btVector3(WidgetX(column), WidgetY(row), 0));
                object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
                rays.addCollisionObject(object.get());
                widgets.push_back(std::move(object));
            }
        rays.updateAabbs();
    }
    ~PlainWorld() = delete; // lives for the process

    void Add(btCollisionShape& shape, float mass, const btVector3& at, const btVector3& inertia = btVector3(0, 0, 0))
    {
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(at);
        states.push_back(std::make_unique<btDefaultMotionState>(pose));
        btRigidBody::btRigidBodyConstructionInfo info(mass, states.back().get(), &shape, inertia);
        info.m_angularDamping = 0.05f;
        // The engine's default sleep velocities (0.15 and 0.14), so that both
        // piles may fall asleep alike.
        info.m_linearSleepingThreshold = 0.15f;
        info.m_angularSleepingThreshold = 0.14f;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape crate, floor, widget;
    std::vector<std::unique_ptr<btDefaultMotionState>> states;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // The panel in a collision world of its own, for the rays.
    btDefaultCollisionConfiguration rayConfiguration;
    btCollisionDispatcher rayDispatcher{&rayConfiguration};
    btDbvtBroadphase rayBroadphase;
    btCollisionWorld rays{&rayDispatcher, &rayBroadphase, &rayConfiguration};
    std::vector<std::unique_ptr<btCollisionObject>> widgets;
};

PlainWorld& Plain()
{
    static PlainWorld* plain = new PlainWorld();
    return *plain;
}

double g_EngineStep = 0, g_PlainStep = 0, g_EngineRays = 0, g_PlainRays = 0;

template<class F>
void Timed(benchmark::State& state, double& perIteration, F&& body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    perIteration = state.iterations() > 0 ? spent.count() / static_cast<double>(state.iterations()) : 0.0;
}

void BodiesPerMillisecond(benchmark::State& state, double perIteration)
{
    if (perIteration > 0)
        state.counters["bodies/ms"] = kSide * kSide * kSide / (perIteration * 1000.0);
}

void EnginePileStep(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    PhysicsManager& manager = GetPhysicsManager();
    Timed(state, g_EngineStep, [&manager] { manager.Simulate(); });
    BodiesPerMillisecond(state, g_EngineStep);
    int awake = 0;
    NxScene* scene = GetPhysicsScene();
    for (uint32_t i = 0; i < scene->getNbActors(); ++i)
        awake += scene->getActors()[i]->isDynamic() && !scene->getActors()[i]->isSleeping();
    state.counters["awake at the end"] = awake;
}
// Both piles take the same 300 steps from the same start: falling, settling and asleep.
BENCHMARK(EnginePileStep)->Iterations(300);

void PlainPileStep(benchmark::State& state)
{
    btDiscreteDynamicsWorld& world = Plain().world;
    Timed(state, g_PlainStep, [&world] { world.stepSimulation(kStep, 10, kStep); });
    BodiesPerMillisecond(state, g_PlainStep);
    int awake = 0;
    for (const auto& body : Plain().bodies)
        awake += body->getInvMass() > 0 && body->isActive();
    state.counters["awake at the end"] = awake;
}
BENCHMARK(PlainPileStep)->Iterations(300);

void EnginePanelTouches(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    PhysicsManager& manager = GetPhysicsManager();
    const std::vector<btVector3> taps = Taps();
    size_t total = 0;
    Timed(state, g_EngineRays, [&] {
        for (const btVector3& tap : taps)
            total += manager
                         .RaycastAll(Ray(Vector3f(tap.x(), tap.y(), tap.z()), Vector3f(0, 0, 1)),
                             std::numeric_limits<float>::infinity(), -5)
                         .size();
    });
    state.SetItemsProcessed(state.iterations() * kTaps);
    state.counters["hits/tap"] = static_cast<double>(total) / static_cast<double>(state.iterations() * kTaps);
}
BENCHMARK(EnginePanelTouches);

void PlainPanelTouches(benchmark::State& state)
{
    btCollisionWorld& rays = Plain().rays;
    const std::vector<btVector3> taps = Taps();
    size_t total = 0;
    std::vector<std::pair<float, const btCollisionObject*>> ordered;
    Timed(state, g_PlainRays, [&] {
        for (const btVector3& tap : taps)
        {
            const btVector3 to = tap + btVector3(0, 0, 1000);
            btCollisionWorld::AllHitsRayResultCallback hits(tap, to);
            rays.rayTest(tap, to, hits);
            ordered.clear();
            for (int i = 0; i < hits.m_collisionObjects.size(); ++i)
                ordered.emplace_back(hits.m_hitFractions[i], hits.m_collisionObjects[i]);
            std::sort(ordered.begin(), ordered.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
            total += ordered.size();
        }
    });
    state.SetItemsProcessed(state.iterations() * kTaps);
    state.counters["hits/tap"] = static_cast<double>(total) / static_cast<double>(state.iterations() * kTaps);
}
BENCHMARK(PlainPanelTouches);

// Engine time over Bullet time for the rows above, as measured in this run.
void Ratios(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_EngineStep);
    if (g_PlainStep > 0)
        state.counters["step engine/plain"] = g_EngineStep / g_PlainStep;
    if (g_PlainRays > 0)
        state.counters["touches engine/plain"] = g_EngineRays / g_PlainRays;
}
BENCHMARK(Ratios)->Iterations(1);
}
