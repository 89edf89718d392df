// Cost of 2D joints: a chain of 100 hinged 1 x 0.2 links hanging from a
// fixed point, stepped through the 2D manager's fixed step (step, pose
// write-back, the joints' bookkeeping) against the same links and revolute
// joints in a plain b2World::Step loop. The level is written by the
// data-build tool and loaded as the player loads it; the last row gives
// engine time over library time from the same run.
#include <benchmark/benchmark.h>

#include "Tests/Benchmarks/Support/EngineLevel.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"

#include <box2d/box2d.h>

#include <chrono>
#include <string>

namespace Physics2DChainBenchmarks
{
constexpr int kLinks = 100;
// Equals the "Fixed Timestep" written as text in Description(). The two are separate literals, so
// change them together or the rows step different lengths of time.
constexpr float kStep = 0.02f;
constexpr float kTop = 50.0f;

std::string Number(float v) { return std::to_string(v); }

std::string Description()
{
    std::string text = R"(
object 1 TimeManager
  "Fixed Timestep" = 0.02
object 2 DelayedCallManager
object 3 Physics2DSettings
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Chain.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
)";
    for (int i = 0; i < kLinks; ++i)
    {
        // Each link takes five consecutive ids: GameObject, Transform, collider, body, joint. Link
        // 0 has 100 to 104 and link 1 has 105 to 109.
        const int id = 100 + i * 5;
        text += "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" + std::to_string(id + 1) +
                "}, {61, &" + std::to_string(id + 2) + "}, {50, &" + std::to_string(id + 3) + "}, {233, &" +
                std::to_string(id + 4) + "}]\n  m_Name = \"Link\"\n  m_IsActive = true\n";
        // The links start end to end along x at height kTop, so the chain begins level and swings
        // down as it is stepped.
        text += "object " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + Number(float(i) + 0.5f) + ", " +
                Number(kTop) + ", 0}\n  m_LocalScale = {1, 1, 1}\n";
        text += "object " + std::to_string(id + 2) + " BoxCollider2D\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_Enabled = true\n  m_IsTrigger = false\n  m_Size = {1, 0.2}\n  m_Center = {0, 0}\n";
        text += "object " + std::to_string(id + 3) + " Rigidbody2D\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_Mass = 1\n  m_LinearDrag = 0\n  m_AngularDrag = 0.05\n  m_GravityScale = 1\n"
                "  m_SleepingMode = 1\n";
        text += "object " + std::to_string(id + 4) + " HingeJoint2D\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_Enabled = true\n  m_Anchor = {-0.5, 0}\n";
        // The first link names no connected body, and its connected anchor {0, 50} is the level
        // position of its own left end (0.5 - 0.5, kTop). Later links join their left end to the
        // right end of the link before: for id 105, 105 - 5 + 3 = 103 is the body of link 0.
        if (i == 0)
            text += "  m_ConnectedAnchor = {0, " + Number(kTop) + "}\n";
        else
            text += "  m_ConnectedAnchor = {0.5, 0}\n  m_ConnectedRigidBody = &" + std::to_string(id - 5 + 3) + "\n";
    }
    return text;
}

bool StartEngine()
{
    // The static keeps the first result, a failure included, so repeated calls from the benchmark
    // runner do not start the engine again.
    static const bool ok = StartEngineOnLevel(
        "physics2d-chain-bench", Description(),
        [] {
            RegisterPhysicsModule();
            RegisterPhysics2DModule();
        },
        [] { return GetPhysics2DManagerPtr() != nullptr && GetPhysics2DWorld() != nullptr; });
    return ok;
}

// The same links with the library alone: density 5 on a 1 x 0.2 box is the
// stored mass of 1.
struct PlainChain
{
    PlainChain() : world(b2Vec2(0.0f, -9.81f))
    {
        b2BodyDef groundDef;
        // A default b2BodyDef gives a static body, which holds the first joint in place.
        b2Body* previous = world.CreateBody(&groundDef);
        b2PolygonShape link;
        // SetAsBox takes half extents, so this is the 1 x 0.2 link.
        link.SetAsBox(0.5f, 0.1f);
        b2FixtureDef fixture;
        fixture.shape = &link;
        fixture.density = 5.0f;
        fixture.friction = 0.4f;
        for (int i = 0; i < kLinks; ++i)
        {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(float(i) + 0.5f, kTop);
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            body->CreateFixture(&fixture);
            b2RevoluteJointDef joint;
            // Initialize turns the world point into local anchors from the bodies' current poses,
            // so both must be placed first. For i = 1 the hinge is at x = 1, between centres 0.5
            // and 1.5.
            joint.Initialize(previous, body, b2Vec2(float(i), kTop));
            world.CreateJoint(&joint);
            previous = body;
        }
    }
    b2World world;
};

// Seconds per step, overwritten by each timed run and read by Ratio; zero means the row has not
// been timed.
double g_Engine = 0, g_Plain = 0;

template<class F>
void Timed(benchmark::State& state, double& perIteration, F&& body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    perIteration = state.iterations() > 0 ? spent.count() / double(state.iterations()) : 0.0;
    // Seconds become milliseconds here: 0.0001 s per step gives 100 / 0.1 = 1000 links/ms.
    if (perIteration > 0)
        state.counters["links/ms"] = kLinks / (perIteration * 1000.0);
}

void EngineChainStep(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    Physics2DManager& manager = GetPhysics2DManager();
    Timed(state, g_Engine, [&manager] { manager.FixedUpdate(); });
}
BENCHMARK(EngineChainStep);

void PlainChainStep(benchmark::State& state)
{
    // Built once and outside the timed loop; repeated calls carry on from the pose the chain has
    // reached.
    static PlainChain* plain = new PlainChain();
    Timed(state, g_Plain, [] { plain->world.Step(kStep, 8, 3); });
}
BENCHMARK(PlainChainStep);

// Registered last because it reads what the two rows above stored; if the plain row was filtered
// out, no ratio is reported.
void Ratio(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_Engine);
    if (g_Plain > 0)
        state.counters["step engine/plain"] = g_Engine / g_Plain;
}
BENCHMARK(Ratio)->Iterations(1);
}
