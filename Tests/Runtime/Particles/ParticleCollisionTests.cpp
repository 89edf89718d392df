// Collisions of particle systems with the physics world and with planes,
// through the real path: a level with a floor box written by the data build,
// loaded by the player, stepped by the player loop (physics and the ray
// service included) on a hand-moved clock of 1/64 s a frame. Every system
// bursts one particle 2 units above the floor's top (y = 0), falling at 10
// units a second: 0.15625 a step.
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Tests/Runtime/Particles/ParticleLevelFixture.h"

namespace ParticleLevelTests
{
namespace CollisionCases
{
// A falling one-particle system at x; extra lines set its collision module.
std::string FallingSystem(int id, const char* name, float x, bool local, const std::string& collision)
{
    const std::string n = std::to_string(id);
    const std::string t = std::to_string(id + 1);
    const std::string s = std::to_string(id + 2);
    return "object " + n + " GameObject\n  m_Component = [{4, &" + t + "}, {198, &" + s + "}]\n  m_Name = \"" + name +
           "\"\n  m_IsActive = true\n\n"
           // Turned a quarter about x: the emission axis +z points down.
           "object " + t + " Transform\n  m_GameObject = &" + n +
           "\n  m_LocalRotation = {0.70710678, 0, 0, 0.70710678}\n  m_LocalPosition = {" + std::to_string(x) +
           ", 2, 0}\n  m_LocalScale = {1, 1, 1}\n\n"
           "object " + s + " ParticleSystem\n  m_GameObject = &" + n +
           "\n  lengthInSec = 5\n  randomSeed = " + n + "\n  looping = false\n  playOnAwake = true\n" +
           "  moveWithTransform = " + (local ? "true" : "false") +
           "\n  InitialModule.startLifetime.scalar = 100\n  InitialModule.startSpeed.scalar = 10\n"
           "  InitialModule.startSize.scalar = 1\n  InitialModule.startRotation.scalar = 0\n"
           "  InitialModule.maxNumParticles = 10\n  ShapeModule.enabled = false\n  EmissionModule.rate.scalar = 0\n"
           "  EmissionModule.cnt0 = 1\n  EmissionModule.time0 = 0\n  EmissionModule.m_BurstCount = 1\n"
           "  CollisionModule.enabled = true\n" + collision + "\n";
}

std::string CollisionLevel()
{
    std::string level = R"(object 1 TimeManager
  "Fixed Timestep" = 0.02
  "Maximum Allowed Timestep" = 0.33333334
  m_TimeScale = 1

object 2 DelayedCallManager

object 3 PhysicsManager
  m_Gravity = {0, -9.81, 0}

object 10 PlayerSettings
  companyName = "Nuvra Tests"
  productName = "Nuvra Particle Collisions"
  iPhoneBundleIdentifier = "com.nuvra.tests.particlecollisions"

object 11 InputManager

object 12 BuildSettings
  levels = ["Assets/Scenes/Collisions.scene"]
  m_Version = "4.6.1f1"
  isDebugBuild = false

object 13 GraphicsSettings

object 14 QualitySettings

object 15 TagManager
  tags = [""]

object 20 GameObject
  m_Component = [{4, &21}, {65, &22}]
  m_Name = "Floor"
  m_IsActive = true

object 21 Transform
  m_GameObject = &20
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, -0.5, 0}
  m_LocalScale = {1, 1, 1}

object 22 BoxCollider
  m_GameObject = &20
  m_IsTrigger = false
  m_Enabled = true
  m_Size = {40, 1, 40}
  m_Center = {0, 0, 0}

object 25 GameObject
  m_Component = [{4, &26}, {65, &27}]
  m_Name = "Layer8Box"
  m_Layer = 8
  m_IsActive = true

object 26 Transform
  m_GameObject = &25
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {16, 1, 0}
  m_LocalScale = {1, 1, 1}

object 27 BoxCollider
  m_GameObject = &25
  m_IsTrigger = false
  m_Enabled = true
  m_Size = {1, 1, 1}
  m_Center = {0, 0, 0}

object 30 GameObject
  m_Component = [{4, &31}]
  m_Name = "Ground"
  m_IsActive = true

object 31 Transform
  m_GameObject = &30
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {10, 0, 0}
  m_LocalScale = {1, 1, 1}

object 40 GameObject
  m_Component = [{4, &41}, {198, &42}]
  m_Name = "Splash"
  m_IsActive = true

object 41 Transform
  m_GameObject = &40
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {10, 5, 0}
  m_LocalScale = {1, 1, 1}

object 42 ParticleSystem
  m_GameObject = &40
  lengthInSec = 5
  randomSeed = 40
  looping = false
  playOnAwake = false
  InitialModule.startLifetime.scalar = 100
  InitialModule.startSpeed.scalar = 0
  InitialModule.maxNumParticles = 10
  ShapeModule.enabled = false
  EmissionModule.rate.scalar = 0
  EmissionModule.cnt0 = 3
  EmissionModule.time0 = 0
  EmissionModule.m_BurstCount = 1

)";
    level += FallingSystem(100, "Bounce", 0.0f, false,
        "  CollisionModule.type = 1\n  CollisionModule.bounce = 0.5\n  CollisionModule.collisionMessages = true\n");
    level += FallingSystem(110, "LocalBounce", 2.0f, true, "  CollisionModule.type = 1\n  CollisionModule.bounce = 0.5\n");
    level += FallingSystem(120, "Masked", 4.0f, false, "  CollisionModule.type = 1\n  CollisionModule.collidesWith.m_Bits = 0\n");
    level += FallingSystem(130, "Drained", 6.0f, false,
        "  CollisionModule.type = 1\n  CollisionModule.energyLossOnCollision = 1\n  CollisionModule.collisionMessages = true\n");
    level += FallingSystem(140, "Medium", 8.0f, false, "  CollisionModule.type = 1\n  CollisionModule.quality = 1\n");
    level += FallingSystem(150, "Plane", 10.0f, false,
        "  CollisionModule.type = 0\n  CollisionModule.plane0 = &31\n  CollisionModule.bounce = 0.5\n"
        "  SubModule.enabled = true\n  SubModule.subEmitterCollision = &42\n");
    level += FallingSystem(160, "Resting", 12.0f, false,
        "  CollisionModule.type = 1\n  CollisionModule.bounce = 0.5\n  CollisionModule.dampen = 0.2\n"
        "  InitialModule.gravityModifier = 1\n");
    level += FallingSystem(170, "MediumNoCells", 14.0f, false,
        "  CollisionModule.type = 1\n  CollisionModule.quality = 1\n  CollisionModule.voxelSize = 0\n");
    // Over a box on layer 8 (top at 1.5), which one mask leaves out.
    level += FallingSystem(180, "Layered", 16.0f, false, "  CollisionModule.type = 1\n");
    level += FallingSystem(190, "NotLayer8", 16.2f, false,
        "  CollisionModule.type = 1\n  CollisionModule.collidesWith.m_Bits = 4294967039\n");
    return level;
}

struct Track
{
    // World position and velocity of the system's first particle, per frame.
    std::vector<Vector3f> positions;
    std::vector<Vector3f> velocities;
    std::vector<size_t> counts;
};

void Record(ParticleSystem& system, Track& track)
{
    const ParticleSystemParticles& p = system.GetParticles();
    track.counts.push_back(p.GetParticleCount());
    if (p.GetParticleCount() == 0)
    {
        track.positions.push_back(Vector3f(0, 0, 0));
        track.velocities.push_back(Vector3f(0, 0, 0));
        return;
    }
    const bool local = system.GetReadOnlyState().moveWithTransform;
    const Matrix4x4f& m = system.GetState().localToWorld;
    track.positions.push_back(local ? m.MultiplyPoint3(p.position[0]) : p.position[0]);
    const Vector3f v = p.velocity[0] + p.animatedVelocity[0];
    track.velocities.push_back(local ? m.MultiplyVector3(v) : v);
}

// The frame in which the particle's velocity first points up; -1 if never.
int BounceFrame(const Track& track)
{
    for (size_t f = 1; f < track.velocities.size(); ++f)
    {
        if (track.counts[f] > 0 && track.velocities[f].y > 0.0f)
            return int(f);
    }
    return -1;
}
}
using namespace CollisionCases;

class ParticleCollisionTest : public ParticleLevelTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ParticleLevelTest::SetUp());
        RegisterPhysicsModule();
    }

    void StartLevel(LogCapture& console, int raycastBudget)
    {
        Start(WriteData(CollisionLevel()), console);
        QualitySettings* quality = GetQualitySettingsIfExists();
        ASSERT_NE(quality, nullptr);
        quality->GetCurrentForChange().particleRaycastBudget = raycastBudget;
        for (const char* name : {"Bounce", "LocalBounce", "Masked", "Drained", "Medium", "Plane", "Splash", "Resting",
                 "MediumNoCells", "Layered", "NotLayer8"})
        {
            m_Systems.push_back(FindSystem(name));
            ASSERT_NE(m_Systems.back(), nullptr) << name << console.Text();
        }
    }

    // Runs frames, recording every system after each.
    void Run(int frames)
    {
        m_Tracks.resize(m_Systems.size());
        for (int f = 0; f < frames; ++f)
        {
            Frame();
            for (size_t s = 0; s < m_Systems.size(); ++s)
                Record(*m_Systems[s], m_Tracks[s]);
        }
    }

    std::vector<ParticleSystem*> m_Systems;
    std::vector<Track> m_Tracks;
};

TEST_F(ParticleCollisionTest, ParticlesBounceOffTheWorldAndPlanesOrPassByMaskAndBudget)
{
    LogCapture console;
    StartLevel(console, 0);
    // Prior frames' collision events, read in the frame of the bounce.
    std::vector<ParticleCollisionEvent> bounceEvents;
    std::vector<ParticleCollisionEvent> drainEvents;
    m_Tracks.resize(m_Systems.size());
    for (int f = 0; f < 40; ++f)
    {
        Frame();
        for (size_t s = 0; s < m_Systems.size(); ++s)
            Record(*m_Systems[s], m_Tracks[s]);
        const ParticleArray<ParticleCollisionEvent>& bounced = m_Systems[0]->GetParticles().GetSafeCollisionEvents();
        for (size_t e = 0; e < bounced.size(); ++e)
            bounceEvents.push_back(bounced[e]);
        const ParticleArray<ParticleCollisionEvent>& drained = m_Systems[3]->GetParticles().GetSafeCollisionEvents();
        for (size_t e = 0; e < drained.size(); ++e)
            drainEvents.push_back(drained[e]);
    }

    // High quality, world and local space: the step that crosses the floor
    // ends mirrored at the contact, its depth halved by "bounce" 0.5; the
    // velocity (0, -10, 0) leaves as (0, 5, 0).
    for (size_t s : {size_t(0), size_t(1)})
    {
        SCOPED_TRACE(s == 0 ? "world space" : "local space");
        const Track& track = m_Tracks[s];
        const int f = BounceFrame(track);
        ASSERT_GT(f, 1);
        const float before = track.positions[size_t(f - 1)].y;
        EXPECT_GT(before, 0.0f);
        EXPECT_LT(before, 0.15625f);
        EXPECT_NEAR(track.velocities[size_t(f)].x, 0.0f, 1e-4f);
        EXPECT_NEAR(track.velocities[size_t(f)].y, 5.0f, 1e-4f);
        EXPECT_NEAR(track.velocities[size_t(f)].z, 0.0f, 1e-4f);
        EXPECT_NEAR(track.positions[size_t(f)].y, 0.00001f + (0.15625f + 0.00001f - before) * 0.5f, 1e-4f);
        // Then it rises at 5 a step's worth and never goes below the floor.
        for (size_t g = 0; g < track.positions.size(); ++g)
            EXPECT_GT(track.positions[g].y, 0.0f) << "frame " << g;
    }

    // One event for the world bounce: the contact on the floor's top, its
    // normal, the velocity before the bounce and the floor's collider.
    const BoxCollider* floor = nullptr;
    {
        std::vector<Object*> found;
        Object::FindAllDerivedObjectPointers(ClassID::BoxCollider, &found, false);
        for (Object* object : found)
            if (std::string(static_cast<BoxCollider*>(object)->GetGameObject().GetName()) == "Floor")
                floor = static_cast<BoxCollider*>(object);
        ASSERT_NE(floor, nullptr);
    }
    ASSERT_EQ(bounceEvents.size(), 1u);
    EXPECT_NEAR(bounceEvents[0].intersection.y, 0.00001f, 1e-4f);
    EXPECT_NEAR(bounceEvents[0].normal.y, 1.0f, 1e-5f);
    EXPECT_NEAR(bounceEvents[0].velocity.y, -10.0f, 1e-4f);
    EXPECT_EQ(bounceEvents[0].colliderInstanceID, floor->GetInstanceID());
    EXPECT_EQ(bounceEvents[0].bodyInstanceID, floor->GetInstanceID());

    // Layer mask 0 and medium quality without budget: straight through.
    for (size_t s : {size_t(2), size_t(4)})
    {
        EXPECT_EQ(BounceFrame(m_Tracks[s]), -1);
        EXPECT_LT(m_Tracks[s].positions.back().y, -1.0f);
    }

    // The layer-8 box stops one and not the other, which bounces off the
    // floor below it.
    const int onBox = BounceFrame(m_Tracks[9]);
    const int onFloor = BounceFrame(m_Tracks[10]);
    ASSERT_GT(onBox, 0);
    ASSERT_GT(onFloor, onBox);
    EXPECT_GT(m_Tracks[9].positions[size_t(onBox)].y, 1.5f);
    EXPECT_LT(m_Tracks[10].positions[size_t(onFloor)].y, 0.16f);

    // Energy loss 1 kills at the first hit; its event is recorded first.
    EXPECT_EQ(m_Tracks[3].counts.back(), 0u);
    ASSERT_EQ(drainEvents.size(), 1u);
    EXPECT_EQ(drainEvents[0].colliderInstanceID, floor->GetInstanceID());

    // The plane bounces (the particle's radius touching it) and fires the
    // on-collision sub-emitter's burst of 3, but records no event.
    const Track& plane = m_Tracks[5];
    const int f = BounceFrame(plane);
    ASSERT_GT(f, 1);
    EXPECT_NEAR(plane.velocities[size_t(f)].y, 5.0f, 1e-4f);
    EXPECT_EQ(m_Systems[5]->GetParticles().GetSafeCollisionEventCount(), 0u);
    EXPECT_EQ(m_Tracks[6].counts.back(), 3u);
    EXPECT_EQ(m_Tracks[6].counts[size_t(f - 1)], 0u);
}

TEST_F(ParticleCollisionTest, MediumQualityProbesWithinItsBudgetAndCachesByDirection)
{
    LogCapture console;
    StartLevel(console, 4);
    Run(40);
    const Track& medium = m_Tracks[4];
    const int f = BounceFrame(medium);
    ASSERT_GT(f, 1);
    EXPECT_NEAR(medium.velocities[size_t(f)].y, 10.0f, 1e-4f);
    EXPECT_GT(medium.positions[size_t(f)].y, 0.0f);

    // The cached floor serves segments from a cell the falling particle was
    // cast from (a frame's start) going down, but not the same cell going up.
    const CollisionCellCache* cache = m_Systems[4]->GetCollisionModule().GetCache();
    ASSERT_NE(cache, nullptr);
    Vector4f plane;
    float a = 0.0f;
    float b = 0.0f;
    const Vector3f start = medium.positions[size_t(f - 2)];
    EXPECT_TRUE(cache->Find(start, Vector3f(0, -1, 0), plane, a, b, 0.5f));
    EXPECT_NEAR(plane.y, 1.0f, 1e-5f);
    EXPECT_FALSE(cache->Find(start, Vector3f(0, 1, 0), plane, a, b, 0.5f));
    // High quality keeps no cache, nor does a cell size of 0: that system
    // still casts its budgeted particles, along their exact steps.
    EXPECT_EQ(m_Systems[0]->GetCollisionModule().GetCache(), nullptr);
    EXPECT_EQ(m_Systems[8]->GetCollisionModule().GetCache(), nullptr);
    const int g = BounceFrame(m_Tracks[8]);
    ASSERT_GT(g, 1);
    EXPECT_NEAR(m_Tracks[8].velocities[size_t(g)].y, 10.0f, 1e-4f);
}


TEST_F(ParticleCollisionTest, AParticleUnderGravityComesToRestOnTheFloor)
{
    LogCapture console;
    StartLevel(console, 0);
    Run(400);
    const Track& resting = m_Tracks[7];
    for (size_t f = 0; f < resting.positions.size(); ++f)
    {
        ASSERT_EQ(resting.counts[f], 1u) << "frame " << f;
        ASSERT_GE(resting.positions[f].y, 0.0f) << "frame " << f;
    }
    EXPECT_LT(resting.positions.back().y, 0.01f);
    EXPECT_LT(Magnitude(resting.velocities.back()), 0.5f);
}
}
