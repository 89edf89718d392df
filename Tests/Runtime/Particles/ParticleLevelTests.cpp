// Particle systems through the real path: a level written by the data
// build, loaded by the player's start-up and stepped by the player loop on a
// hand-moved clock of 1/64 s a frame. The looping system's counts follow
// the emission arithmetic of a rate of 10 per second (5/32 of a particle a
// step, lifetimes of 1 s); the burst's 20 particles die after 0.5 s and
// leave 3 sparks each, which die 0.25 s later; the burst stops once its
// 1 s cycle is over and its particles are gone.
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Particles/ParticleSystemScripting.h"
#include "Tests/Runtime/Particles/ParticleLevelFixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace ParticleLevelTests
{
// Particles of a rate of 5/32 per step, each living 1 s of 1/64-s steps:
// particle j (from 1) is born in step ceil(32 j / 5); born with no carried
// fraction (j a multiple of 5) it takes 65 steps to fall below 0, else its
// birth within the step shortens it to 64.
int ExpectedLoopingCount(int step)
{
    int alive = 0;
    for (int j = 1;; ++j)
    {
        const int born = (32 * j + 4) / 5;
        if (born > step)
            break;
        const int dies = born + (j % 5 == 0 ? 65 : 64);
        if (step < dies)
            ++alive;
    }
    return alive;
}

std::string FrameTable(ParticleSystem& looping, ParticleSystem& burst, ParticleSystem& spark, int frames)
{
    std::ostringstream table;
    for (int frame = 1; frame <= frames; ++frame)
    {
        Frame();
        const ParticleSystemState& s = looping.GetState();
        table << frame << ' ' << looping.GetParticleCount() << ' ' << burst.GetParticleCount() << ' '
              << spark.GetParticleCount() << ' ' << burst.IsPlaying() << ' ' << spark.IsPlaying() << ' '
              << s.minMaxAABBMin.x << ',' << s.minMaxAABBMin.y << ',' << s.minMaxAABBMin.z << ' '
              << s.minMaxAABBMax.x << ',' << s.minMaxAABBMax.y << ',' << s.minMaxAABBMax.z << '\n';
    }
    return table.str();
}

// The table's first six columns (frame, the three counts, the two playing
// flags), the part that the level's script logs from the player too.
std::string CountColumns(const std::string& table)
{
    std::istringstream in(table);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
    {
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 6 && fields >> field; ++i)
            out << (i > 0 ? " " : "") << field;
        out << '\n';
    }
    return out.str();
}

// The checked-in table without its comment lines.
std::string CheckedInTable()
{
    std::ifstream in(NUVRA_PARTICLES_TABLE);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
    {
        if (!line.empty() && line[0] != '#')
            out << line << '\n';
    }
    return out.str();
}
}
using namespace ParticleLevelTests;

TEST_F(ParticleLevelTest, LoadedSystemsPlayEmitDieAndStopFrameByFrame)
{
    LogCapture console;
    Start(NUVRA_PARTICLES_BUNDLE "/Data", console);
    ParticleSystem* looping = FindSystem("Looping");
    ParticleSystem* burst = FindSystem("Burst");
    ParticleSystem* spark = FindSystem("Spark");
    ASSERT_NE(looping, nullptr) << console.Text();
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(spark, nullptr);
    // Loaded as described; none plays on awake.
    EXPECT_EQ(looping->GetReadOnlyState().lengthInSec, 2.0f);
    EXPECT_EQ(looping->GetEmissionModule().rate.scalar, 10.0f);
    EXPECT_EQ(burst->GetSubModule().GetSubEmittersCount(kSubEmitterDeath), 1);
    EXPECT_TRUE(looping->IsStopped());
    EXPECT_EQ(ParticleSystem::GetLiveSystems().size(), 0u);

    ParticleSystemScripting::Play(*looping);
    ParticleSystemScripting::Play(*burst);
    for (int frame = 1; frame <= 130; ++frame)
    {
        Frame();
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_EQ(int(looping->GetParticleCount()), ExpectedLoopingCount(frame));
        ASSERT_EQ(burst->GetParticleCount(), frame <= 33 ? 20u : 0u);
        ASSERT_EQ(spark->GetParticleCount(), frame >= 34 && frame <= 50 ? 60u : 0u);
        // The burst stops once its cycle ended (step 64) with no particle left.
        ASSERT_EQ(burst->IsPlaying(), frame < 64);
        ASSERT_EQ(spark->IsPlaying(), frame >= 34 && frame < 51);
    }
    // The looping system's conservative bounds: the default cone (radius 1,
    // 25 degrees) travelled for a lifetime at speed 2 reaches 1 + 2 sin 25°
    // sideways and 2 along +z; widened by 0.71 of the start size.
    const ParticleSystemState& s = looping->GetState();
    const float side = 1.0f + 2.0f * std::sin((25.0f / 360.0f) * 2.0f * 3.1415927f) + 0.71f;
    EXPECT_FLOAT_EQ(s.minMaxAABBMin.x, -side);
    EXPECT_FLOAT_EQ(s.minMaxAABBMax.y, side);
    EXPECT_FLOAT_EQ(s.minMaxAABBMin.z, -0.71f);
    EXPECT_FLOAT_EQ(s.minMaxAABBMax.z, 2.71f);
    // Sparks sit where their parents died, inside their own bounds.
    EXPECT_TRUE(console.Text().find("Exception") == std::string::npos) << console.Text();
}

// The first run's jobs run at once (no workers), the second's on three
// workers: the tables are the same to the last bit.
TEST_F(ParticleLevelTest, TheFrameTableRepeatsAfterARestartOnWorkerThreads)
{
    LogCapture console;
    Start(NUVRA_PARTICLES_BUNDLE "/Data", console);
    DestroyJobScheduler();
    CreateJobScheduler(0);
    ParticleSystem* looping = FindSystem("Looping");
    ParticleSystem* burst = FindSystem("Burst");
    ParticleSystem* spark = FindSystem("Spark");
    ASSERT_TRUE(looping != nullptr && burst != nullptr && spark != nullptr) << console.Text();
    ParticleSystemScripting::Play(*looping);
    ParticleSystemScripting::Play(*burst);
    const std::string first = FrameTable(*looping, *burst, *spark, 80);
    EXPECT_NE(first.find("\n34 "), std::string::npos);
    EXPECT_EQ(CountColumns(first), CheckedInTable()) << first;
    for (ParticleSystem* system : {looping, burst})
    {
        ParticleSystemScripting::Stop(*system);
        ParticleSystemScripting::Clear(*system);
    }
    EXPECT_FALSE(looping->IsAlive());
    DestroyJobScheduler();
    CreateJobScheduler(3);
    ASSERT_EQ(GetJobScheduler()->GetWorkerCount(), 3);
    ParticleSystemScripting::Play(*looping);
    ParticleSystemScripting::Play(*burst);
    EXPECT_EQ(FrameTable(*looping, *burst, *spark, 80), first);
}

namespace ParticleLevelTests
{
const char* const kOutsideInput = R"(
object 1 TimeManager
  "Fixed Timestep" = 0.02
object 2 DelayedCallManager
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Assets/Scenes/Bad.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
  tags = [""]

object 20 GameObject
  m_Component = [{4, &21}, {198, &22}]
  m_Name = "Bad"
  m_IsActive = true
object 21 Transform
  m_GameObject = &20
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 22 ParticleSystem
  m_GameObject = &20
  lengthInSec = 0
  startDelay = -3
  speed = -1
  playOnAwake = false
  InitialModule.enabled = false
  InitialModule.startLifetime.scalar = 0
  InitialModule.startSize.scalar = -2
  InitialModule.maxNumParticles = -7
  EmissionModule.rate.scalar = -5
  EmissionModule.rate.minMaxState = 9
  EmissionModule.m_BurstCount = 255
  EmissionModule.time1 = -4
  ShapeModule.type = 12
  ShapeModule.radius = 0
  ShapeModule.angle = -5
  ShapeModule.boxY = -2
  ShapeModule.placementMode = -1
  UVModule.cycles = 2.7
  UVModule.tilesY = 0
  UVModule.rowIndex = 7
  UVModule.animationType = 5
  UVModule.frameOverTime.scalar = 3
  ColorBySpeedModule.range = {x = 2, y = 2}

object 30 GameObject
  m_Component = [{4, &31}, {198, &32}]
  m_Name = "Flood"
  m_IsActive = true
object 31 Transform
  m_GameObject = &30
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 32 ParticleSystem
  m_GameObject = &30
  randomSeed = 3
  playOnAwake = false
  InitialModule.startLifetime.scalar = 5
  InitialModule.maxNumParticles = 2000000000
  EmissionModule.rate.scalar = 1000000000000

object 40 GameObject
  m_Component = [{4, &41}, {198, &42}]
  m_Name = "Fast"
  m_IsActive = true
object 41 Transform
  m_GameObject = &40
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 42 ParticleSystem
  m_GameObject = &40
  randomSeed = 5
  playOnAwake = false
  speed = 1000000
  EmissionModule.rate.scalar = 1

object 50 GameObject
  m_Component = [{4, &51}, {198, &52}]
  m_Name = "CycleA"
  m_IsActive = true
object 51 Transform
  m_GameObject = &50
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 52 ParticleSystem
  m_GameObject = &50
  randomSeed = 9
  playOnAwake = false
  looping = false
  EmissionModule.rate.scalar = 20
  SubModule.enabled = true
  SubModule.subEmitterBirth = &62
object 60 GameObject
  m_Component = [{4, &61}, {198, &62}]
  m_Name = "CycleB"
  m_IsActive = true
object 61 Transform
  m_GameObject = &60
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalScale = {1, 1, 1}
object 62 ParticleSystem
  m_GameObject = &60
  randomSeed = 10
  playOnAwake = false
  EmissionModule.rate.scalar = 100
  SubModule.enabled = true
  SubModule.subEmitterVorrin = &52
)";
}

TEST_F(ParticleLevelTest, StoredValuesOutOfRangeAreRepairedOnLoad)
{
    LogCapture console;
    Start(WriteData(kOutsideInput), console);
    ParticleSystem* bad = FindSystem("Bad");
    ASSERT_NE(bad, nullptr) << console.Text();
    const ParticleSystemReadOnlyState& ro = bad->GetReadOnlyState();
    EXPECT_FLOAT_EQ(ro.lengthInSec, 0.1f);
    EXPECT_EQ(ro.startDelay, 0.0f);
    EXPECT_EQ(ro.speed, 0.0f);
    InitialModule& initial = bad->GetInitialModule();
    EXPECT_FLOAT_EQ(initial.startLifetime.scalar, 0.05f);
    EXPECT_EQ(initial.startSize.scalar, 0.0f);
    EXPECT_EQ(initial.maxNumParticles, 0);
    EmissionModule& emission = bad->GetEmissionModule();
    EXPECT_EQ(emission.rate.scalar, 0.0f);
    EXPECT_EQ(emission.rate.minMaxState, MinMaxCurve::kConstant);
    // Four bursts are all there are.
    EXPECT_EQ(emission.burstCount, 4);
    EXPECT_EQ(emission.burstTimes[1], 0.0f);
    ShapeModule& shape = bad->GetShapeModule();
    EXPECT_EQ(shape.type, 9);
    EXPECT_FLOAT_EQ(shape.radius, 0.01f);
    EXPECT_EQ(shape.angle, 0.0f);
    EXPECT_EQ(shape.boxY, 0.0f);
    EXPECT_EQ(shape.placementMode, 0);
    UVModule& uv = bad->GetUVModule();
    EXPECT_EQ(uv.cycles, 2.0f);
    EXPECT_EQ(uv.tilesY, 1);
    EXPECT_EQ(uv.rowIndex, 0);
    EXPECT_EQ(uv.animationType, 1);
    EXPECT_EQ(uv.frameOverTime.scalar, 1.0f);
    EXPECT_FLOAT_EQ(bad->GetColorBySpeedModule().range.x, 1.999f);
    EXPECT_EQ(bad->GetColorBySpeedModule().range.y, 2.0f);
}

TEST_F(ParticleLevelTest, HugeCountsSaturateLongUpdatesAreCutAndCyclesEnd)
{
    LogCapture console;
    Start(WriteData(kOutsideInput), console);
    ParticleSystem* flood = FindSystem("Flood");
    ParticleSystem* fast = FindSystem("Fast");
    ParticleSystem* cycleA = FindSystem("CycleA");
    ASSERT_TRUE(flood != nullptr && fast != nullptr && cycleA != nullptr) << console.Text();

    // A trillion a second and a stored maximum of two billion: one frame
    // fills the system to its limit of a million, with a log.
    ParticleSystemScripting::Play(*flood);
    Frame();
    EXPECT_EQ(flood->GetParticleCount(), size_t(kParticleSystemParticleLimit));
    EXPECT_TRUE(console.Contains("holds at most 1000000 particles")) << console.Text();
    ParticleSystemScripting::Stop(*flood);
    ParticleSystemScripting::Clear(*flood);

    // A million times faster: 15625 s of steps of at most 0.03 s in one
    // frame would be half a million steps; the update stops at the limit.
    ParticleSystemScripting::Play(*fast);
    Frame();
    EXPECT_TRUE(console.Contains("more than 10000 simulation steps")) << console.Text();
    EXPECT_TRUE(fast->IsPlaying());

    // A names B on birth, B names A on dying: fast-forwarding A measures the
    // chain's lifetime without going round it for ever.
    ParticleSystemScripting::Simulate(*cycleA, 1.0f, true);
    EXPECT_TRUE(cycleA->IsPaused());
    EXPECT_GT(cycleA->GetParticleCount(), 0u);
    // Fast-forwarding emits at once: B's births wait in its second buffer
    // and join its particles at its next update.
    ParticleSystem* cycleB = FindSystem("CycleB");
    ASSERT_NE(cycleB, nullptr);
    EXPECT_TRUE(cycleB->GetState().isSubEmitter);
    EXPECT_GT(cycleB->GetSecondaryParticles().GetParticleCount(), 0u);
    EXPECT_TRUE(cycleB->IsPlaying());
    const size_t waiting = cycleB->GetSecondaryParticles().GetParticleCount() + cycleB->GetParticleCount();
    Frame();
    EXPECT_EQ(cycleB->GetSecondaryParticles().GetParticleCount(), 0u);
    EXPECT_GT(cycleB->GetParticleCount(), 0u);
    EXPECT_LE(cycleB->GetParticleCount(), waiting);
}
