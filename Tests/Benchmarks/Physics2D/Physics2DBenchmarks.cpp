// Cost of the 2D world against Box2D used directly, over the same bodies:
//   - a pile of 1,000 dynamic 1 x 1 boxes (20 columns, 50 rows) falling on a
//     static edge, stepped through the manager's fixed step (step, pose
//     write-back to the transforms, the contact listener's records) against
//     a plain b2World::Step loop over the same bodies as the library's
//     testbed steps them;
//   - point overlaps over a touch panel of 300 widget boxes with no body (a
//     grid of 20 by 15 at two depths), 64 points over widgets and between
//     them, through the manager's OverlapPointAll against the library's AABB
//     query with a fixture point test.
// The level is written by the data-build tool and loaded as the player loads
// it. The last row gives both ratios (engine time over library time) from
// the same run.
#include <benchmark/benchmark.h>

#include "Tests/Benchmarks/Support/EngineLevel.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Physics2D/Collider2D.h"
#include "Runtime/Physics2D/Physics2DManager.h"
#include "Runtime/Physics2D/Physics2DModule.h"
#include "Runtime/Player/Player.h"

#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace Physics2DBenchmarks
{
constexpr int kPileColumns = 20;
constexpr int kPileRows = 50;
constexpr int kPanelColumns = 20;
constexpr int kPanelRows = 15;
constexpr float kPanelX = 1000.0f;
constexpr float kWidgetHalf = 0.45f;
constexpr int kPoints = 64;
constexpr float kStep = 0.02f;

float PileX(int column) { return static_cast<float>(column) * 1.05f - kPileColumns * 0.5f; }
float PileY(int row) { return static_cast<float>(row) * 1.05f + 0.5f; }
float WidgetX(int column) { return kPanelX + static_cast<float>(column) - kPanelColumns * 0.5f; }
float WidgetY(int row) { return static_cast<float>(row) - kPanelRows * 0.5f; }
float WidgetZ(int row) { return (row % 2) * -0.1f; }

std::vector<b2Vec2> Points()
{
    std::vector<b2Vec2> points;
    for (int i = 0; i < kPoints; ++i)
        points.emplace_back(WidgetX(i % kPanelColumns) + (i % 3) * 0.3f, WidgetY((i * 7) % kPanelRows) + (i % 5) * 0.2f);
    return points;
}

std::string Number(float v) { return std::to_string(v); }

// The level as the data-build tool reads it: the managers, the 2D settings,
// the ground, the pile and the panel.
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
  levels = ["Scenes/Bench.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
object 20 GameObject
  m_Component = [{4, &21}, {68, &22}]
  m_Name = "Ground"
  m_Layer = 0
  m_IsActive = true
object 21 Transform
  m_GameObject = &20
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, 0, 0}
  m_LocalScale = {1, 1, 1}
object 22 EdgeCollider2D
  m_GameObject = &20
  m_Enabled = true
  m_Points = [{-40, 0}, {40, 0}]
)";
    int id = 100;
    auto node = [&text, &id](const std::string& name, float x, float y, float z, bool body) {
        text += "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" + std::to_string(id + 1) +
                "}, {61, &" + std::to_string(id + 2) + "}" + (body ? ", {50, &" + std::to_string(id + 3) + "}" : "") +
                "]\n  m_Name = \"" + name + "\"\n  m_Layer = 0\n  m_IsActive = true\n";
        text += "object " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + Number(x) + ", " + Number(y) + ", " +
                Number(z) + "}\n  m_LocalScale = {1, 1, 1}\n";
        text += "object " + std::to_string(id + 2) + " BoxCollider2D\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_Enabled = true\n  m_IsTrigger = false\n  m_Size = {" +
                (body ? std::string("1, 1") : Number(2 * kWidgetHalf) + ", " + Number(2 * kWidgetHalf)) +
                "}\n  m_Center = {0, 0}\n";
        if (body)
            text += "object " + std::to_string(id + 3) + " Rigidbody2D\n  m_GameObject = &" + std::to_string(id) +
                    "\n  m_Mass = 1\n  m_LinearDrag = 0\n  m_AngularDrag = 0.05\n  m_GravityScale = 1\n"
                    "  m_SleepingMode = 1\n";
        id += 4;
    };
    for (int row = 0; row < kPileRows; ++row)
        for (int column = 0; column < kPileColumns; ++column)
            node("Crate", PileX(column), PileY(row), 0, true);
    for (int row = 0; row < kPanelRows; ++row)
        for (int column = 0; column < kPanelColumns; ++column)
            node("Widget", WidgetX(column), WidgetY(row), WidgetZ(row), false);
    return text;
}

// The engine started on the level, once per process.
bool StartEngine()
{
    static const bool ok = StartEngineOnLevel(
        "physics2d-bench", Description(),
        [] {
            RegisterPhysicsModule();
            RegisterPhysics2DModule();
        },
        [] { return GetPhysics2DManagerPtr() != nullptr && GetPhysics2DWorld() != nullptr; });
    return ok;
}

// The same bodies made with the library alone: density 1 on a 1 x 1 box is
// the stored mass of 1, friction 0.4 and no restitution as the default
// material, the angular drag as damping.
struct PlainWorld
{
    PlainWorld() : world(b2Vec2(0.0f, -9.81f))
    {
        b2BodyDef groundDef;
        b2Body* ground = world.CreateBody(&groundDef);
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(-40, 0), b2Vec2(40, 0));
        ground->CreateFixture(&edge, 0.0f);
        b2PolygonShape widget;
        widget.SetAsBox(kWidgetHalf, kWidgetHalf);
        for (int row = 0; row < kPanelRows; ++row)
            for (int column = 0; column < kPanelColumns; ++column)
            {
                b2BodyDef def;
                def.position.Set(WidgetX(column), WidgetY(row));
                world.CreateBody(&def)->CreateFixture(&widget, 0.0f);
            }
        b2PolygonShape crate;
        crate.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &crate;
        fixture.density = 1.0f;
        fixture.friction = 0.4f;
        for (int row = 0; row < kPileRows; ++row)
            for (int column = 0; column < kPileColumns; ++column)
            {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.position.Set(PileX(column), PileY(row));
                def.angularDamping = 0.05f;
                world.CreateBody(&def)->CreateFixture(&fixture);
            }
    }
    b2World world;
};

PlainWorld& Plain()
{
    static PlainWorld* plain = new PlainWorld();
    return *plain;
}

// Seconds per iteration of each row, for the ratio row.
double g_EngineStep = 0, g_PlainStep = 0, g_EngineOverlap = 0, g_PlainOverlap = 0;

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
        state.counters["bodies/ms"] = kPileColumns * kPileRows / (perIteration * 1000.0);
}

void EnginePileStep(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    Physics2DManager& manager = GetPhysics2DManager();
    Timed(state, g_EngineStep, [&manager] { manager.FixedUpdate(); });
    BodiesPerMillisecond(state, g_EngineStep);
}
BENCHMARK(EnginePileStep);

void PlainPileStep(benchmark::State& state)
{
    b2World& world = Plain().world;
    Timed(state, g_PlainStep, [&world] { world.Step(kStep, 8, 3); });
    BodiesPerMillisecond(state, g_PlainStep);
}
BENCHMARK(PlainPileStep);

void EnginePanelOverlaps(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    Physics2DManager& manager = GetPhysics2DManager();
    const std::vector<b2Vec2> points = Points();
    std::vector<Collider2D*> found;
    size_t total = 0;
    Timed(state, g_EngineOverlap, [&] {
        for (const b2Vec2& p : points)
        {
            found.clear();
            manager.OverlapPointAll(Vector2f(p.x, p.y), -1, -1.0e6f, 1.0e6f, found);
            total += found.size();
        }
    });
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["found/point"] = static_cast<double>(total) / static_cast<double>(state.iterations() * kPoints);
}
BENCHMARK(EnginePanelOverlaps);

class PointQuery : public b2QueryCallback
{
public:
    bool ReportFixture(b2Fixture* fixture) override
    {
        if (fixture->TestPoint(point))
            found.push_back(fixture);
        return true;
    }
    b2Vec2 point;
    std::vector<b2Fixture*> found;
};

void PlainPanelOverlaps(benchmark::State& state)
{
    b2World& world = Plain().world;
    const std::vector<b2Vec2> points = Points();
    PointQuery query;
    size_t total = 0;
    Timed(state, g_PlainOverlap, [&] {
        for (const b2Vec2& p : points)
        {
            query.found.clear();
            query.point = p;
            b2AABB box;
            box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
            box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
            world.QueryAABB(&query, box);
            total += query.found.size();
        }
    });
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["found/point"] = static_cast<double>(total) / static_cast<double>(state.iterations() * kPoints);
}
BENCHMARK(PlainPanelOverlaps);

// Engine time over library time for the rows above, as measured in this run.
void Ratios(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_EngineStep);
    if (g_PlainStep > 0)
        state.counters["step engine/plain"] = g_EngineStep / g_PlainStep;
    if (g_PlainOverlap > 0)
        state.counters["overlap engine/plain"] = g_EngineOverlap / g_PlainOverlap;
}
BENCHMARK(Ratios)->Iterations(1);
}
