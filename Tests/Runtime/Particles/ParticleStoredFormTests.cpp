// The stored form of a particle system (names, types and order of its
// settings and modules, the stream order that differs from the declared
// one), gravity taken before the update, and closed-form fast-forwarding
// against stepping.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Particles/ParticleSystemScripting.h"
#include "Tests/Runtime/Particles/ParticleLevelFixture.h"

#include <algorithm>

namespace ParticleStoredFormTests
{
using ParticleLevelTests::ParticleLevelTest;

// Base for the tests below that need a particle system; each obtains its systems from Make and
// either steps them through Simulate or calls the update phases and modules by hand.
class ParticleStoredFormTest : public ParticleLevelTest
{
protected:
    // ASSERT_NO_FATAL_FAILURE leaves SetUp when the base set-up fails, so Start does not run on a
    // half-built fixture.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ParticleLevelTest::SetUp());
        Start(NUVRA_PARTICLES_BUNDLE "/Data", m_Console);
    }
    // Stop and Clear come before the seed, so a test begins with no particles and its random draws
    // repeat from run to run. The game object owns the returned system. A test that calls Make
    // twice gets two independent systems.
    ParticleSystem& Make(uint32_t seed)
    {
        // The nullptr ends the list of component names.
        GameObject& go = CreateGameObject("Made", "Transform", "ParticleSystem", nullptr);
        ParticleSystem& system = *go.QueryComponent<ParticleSystem>();
        system.Stop();
        system.Clear();
        system.GetReadOnlyState().randomSeed = seed;
        return system;
    }

    // "name:type" of each child of the node at path.
    static std::vector<std::string> Children(const TypeTree& root, const char* path)
    {
        // An empty path stands for the root itself, which is how the top-level fields are listed.
        const TypeTree* node = path[0] != '\0' ? FindTypeTreeNodeByPath(root, path) : &root;
        std::vector<std::string> out;
        // An unknown path gives an empty list, so the comparison in the test fails with a readable
        // difference instead of reading through a null node.
        if (node == nullptr)
            return out;
        for (const TypeTree& child : node->m_Children)
            out.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
        return out;
    }

    // A member rather than a local of SetUp, because Start receives it and it has to last as long
    // as the test does.
    LogCapture m_Console;
};

// The lists are compared position by position, so a setting that is renamed, given another type,
// moved, added or dropped makes the test fail. Whoever changes the transfer code of a module has
// to expect a failure here, since data already stored depends on this layout.
TEST_F(ParticleStoredFormTest, TheTypeTreeNamesEveryFieldInStoredOrder)
{
    ParticleSystem& system = Make(3);
    TypeTree root;
    GenerateTypeTree(system, root, kNoTransferFlags);
    EXPECT_EQ(std::string(root.m_Type.c_str()), "ParticleSystem");
    const std::vector<std::string> top = {"m_GameObject:PPtr<GameObject>", "lengthInSec:float", "startDelay:float",
        "speed:float", "randomSeed:unsigned int", "looping:bool", "prewarm:bool", "playOnAwake:bool",
        "moveWithTransform:bool", "InitialModule:InitialModule", "ShapeModule:ShapeModule",
        "EmissionModule:EmissionModule", "SizeModule:SizeModule", "RotationModule:RotationModule",
        "ColorModule:ColorModule", "UVModule:UVModule", "VelocityModule:VelocityModule", "ForceModule:ForceModule",
        "ExternalForcesModule:ExternalForcesModule", "ClampVelocityModule:ClampVelocityModule",
        "SizeBySpeedModule:SizeBySpeedModule", "RotationBySpeedModule:RotationBySpeedModule",
        "ColorBySpeedModule:ColorBySpeedModule", "CollisionModule:CollisionModule", "SubModule:SubModule"};
    // A mismatch prints the whole tree, because the two lists alone do not show what lies beneath
    // each module.
    EXPECT_EQ(Children(root, ""), top) << TypeTreeToString(root);
    // Counts before times, then the count of bursts.
    EXPECT_EQ(Children(root, "EmissionModule"),
        (std::vector<std::string> {"enabled:bool", "m_Type:int", "rate:MinMaxCurve", "cnt0:UInt16", "cnt1:UInt16",
            "cnt2:UInt16", "cnt3:UInt16", "time0:float", "time1:float", "time2:float", "time3:float",
            "m_BurstCount:UInt8"}));
    EXPECT_EQ(Children(root, "InitialModule"),
        (std::vector<std::string> {"enabled:bool", "startLifetime:MinMaxCurve", "startSpeed:MinMaxCurve",
            "startColor:MinMaxGradient", "startSize:MinMaxCurve", "startRotation:MinMaxCurve",
            "gravityModifier:float", "inheritVelocity:float", "maxNumParticles:int"}));
    // A dotted path goes one level deeper, into the layout of a single curve; the modules above
    // only show that a field has the type MinMaxCurve.
    EXPECT_EQ(Children(root, "InitialModule.startLifetime"),
        (std::vector<std::string> {"scalar:float", "maxCurve:AnimationCurve", "minCurve:AnimationCurve",
            "minMaxState:SInt16"}));
    EXPECT_EQ(Children(root, "InitialModule.startColor"),
        (std::vector<std::string> {"maxGradient:GradientNEW", "minGradient:GradientNEW", "minColor:ColorRGBA",
            "maxColor:ColorRGBA", "minMaxState:SInt16"}));
    EXPECT_EQ(Children(root, "UVModule"),
        (std::vector<std::string> {"enabled:bool", "frameOverTime:MinMaxCurve", "tilesX:int", "tilesY:int",
            "animationType:int", "rowIndex:int", "cycles:float", "randomRow:bool"}));
    EXPECT_EQ(Children(root, "ColorBySpeedModule"),
        (std::vector<std::string> {"enabled:bool", "gradient:MinMaxGradient", "range:Vector2f"}));
    // Built in stored order: two leading fields, plane0 to plane5, five floats, then the last
    // four, which makes 17 entries.
    std::vector<std::string> collision = {"enabled:bool", "type:int"};
    for (int i = 0; i < 6; ++i)
        collision.push_back("plane" + std::to_string(i) + ":PPtr<Transform>");
    for (const char* name : {"dampen", "bounce", "energyLossOnCollision", "minKillSpeed", "particleRadius"})
        collision.push_back(std::string(name) + ":float");
    collision.insert(collision.end(), {"collidesWith:BitField", "quality:int", "voxelSize:float", "collisionMessages:bool"});
    EXPECT_EQ(Children(root, "CollisionModule"), collision);
    EXPECT_EQ(Children(root, "ShapeModule"),
        (std::vector<std::string> {"enabled:bool", "type:int", "radius:float", "angle:float", "length:float",
            "boxX:float", "boxY:float", "boxZ:float", "placementMode:int", "m_Mesh:PPtr<Mesh>",
            "randomDirection:bool"}));
    // The version sits on the node and not among its children, so the list above cannot catch a
    // change to it.
    EXPECT_EQ(FindTypeTreeNodeByPath(root, "ShapeModule")->m_Version, 2);
    EXPECT_EQ(Children(root, "ClampVelocityModule"),
        (std::vector<std::string> {"enabled:bool", "x:MinMaxCurve", "y:MinMaxCurve", "z:MinMaxCurve",
            "magnitude:MinMaxCurve", "separateAxis:bool", "inWorldSpace:bool", "dampen:float"}));
    EXPECT_EQ(Children(root, "SizeModule"), (std::vector<std::string> {"enabled:bool", "curve:MinMaxCurve"}));
    EXPECT_EQ(Children(root, "SizeBySpeedModule"),
        (std::vector<std::string> {"enabled:bool", "curve:MinMaxCurve", "range:Vector2f"}));
    EXPECT_EQ(Children(root, "SubModule"),
        (std::vector<std::string> {"enabled:bool", "subEmitterBirth:PPtr<ParticleSystem>",
            "subEmitterBirth1:PPtr<ParticleSystem>", "subEmitterCollision:PPtr<ParticleSystem>",
            "subEmitterCollision1:PPtr<ParticleSystem>", "subEmitterVorrin:PPtr<ParticleSystem>",
            "subEmitterVorrin1:PPtr<ParticleSystem>"}));
}

namespace
{
// Gives the test a gravity it can change between two phases of one update. The test registers an
// instance from its own stack, so the global pointer must be put back before that instance goes
// away.
class TestGravity : public IPhysics
{
public:
    Vector3f gravity {0, -10, 0};
    Vector3f GetGravity() override { return gravity; }
};
}

// Calls PreUpdate, Update and PostUpdate separately, as only that leaves a gap in which gravity
// can change between the moment it is read and the moment it is applied.
TEST_F(ParticleStoredFormTest, GravityIsTakenBeforeTheUpdate)
{
    TestGravity physics;
    // Kept for the last line of the test. The checks in between are EXPECTs, which do not leave
    // the test early and so do not skip the restore.
    IPhysics* before = GetIPhysics();
    SetIPhysics(&physics);
    ParticleSystem& system = Make(4);
    system.GetInitialModule().gravityModifier = 0.5f;
    // Zero-initialised, so the particle starts at rest and its later velocity comes from gravity
    // alone.
    ScriptParticle record {};
    record.lifetime = record.startLifetime = 5.0f;
    record.size = 1.0f;
    ParticleSystemScripting::EmitParticle(system, record);
    system.GetState().deferSubEmitterEvents = true;
    // Gravity is read here, while it is still -10.
    system.PreUpdate(0.25f, false);
    // A later change reaches the next update only.
    physics.gravity = Vector3f(0, -1000, 0);
    system.Update(system.GetParticles(), 0.25f, false, false, 0);
    system.PostUpdate();
    // -10 times the modifier 0.5 times 0.25 s is -1.25. Had Update read gravity itself, the result
    // would be -125.
    EXPECT_NEAR(system.GetParticles().velocity[0].y, -1.25f, 1e-5f);
    // No physics module: no gravity.
    SetIPhysics(nullptr);
    // PreUpdate has to replace the gravity it took before with none. If the old -10 lingered, this
    // step would bring the velocity to -2.5 instead of leaving it at -1.25.
    system.PreUpdate(0.25f, false);
    system.Update(system.GetParticles(), 0.25f, false, false, 0);
    EXPECT_NEAR(system.GetParticles().velocity[0].y, -1.25f, 1e-5f);
    // Must happen before the test returns, because physics is a local and the global pointer still
    // has to be valid for later tests.
    SetIPhysics(before);
}

// Runs two systems with the same seed and settings over the same time, one through the closed form
// and one step by step, and expects the same set of particles from both.
TEST_F(ParticleStoredFormTest, ClosedFormFastForwardMatchesStepping)
{
    // Constant settings, under one lifetime: the same particles either way.
    ParticleSystem* systems[2];
    // Both get seed 17, so random draws cannot account for a difference between them.
    for (int i = 0; i < 2; ++i)
    {
        ParticleSystem& system = Make(17);
        system.GetEmissionModule().rate.SetScalar(10.0f);
        system.GetInitialModule().startLifetime.SetScalar(2.0f);
        system.GetInitialModule().startSpeed.SetScalar(3.0f);
        systems[i] = &system;
    }
    // The second is refused the closed form.
    systems[1]->GetState().supportsProcedural = false;
    // Without this check the test could pass by stepping both systems and comparing like with
    // like. IsCullable is true only while the closed form is open to the system.
    ASSERT_TRUE(systems[0]->IsCullable());
    // 1.5 s is shorter than the lifetime of 2 s, so no particle dies and the counts depend on
    // emission alone.
    systems[0]->Simulate(1.5f, true);
    systems[1]->Simulate(1.5f, true);
    const ParticleSystemParticles& a = systems[0]->GetParticles();
    const ParticleSystemParticles& b = systems[1]->GetParticles();
    ASSERT_EQ(a.GetParticleCount(), b.GetParticleCount());
    // A rate of 10 over 1.5 s gives about 15 particles; the limit of 14 leaves room for one at the
    // edge of the interval. It also keeps the loops below from passing on empty arrays.
    ASSERT_GE(a.GetParticleCount(), 14u);
    std::vector<float> za, zb;
    for (size_t i = 0; i < a.GetParticleCount(); ++i)
    {
        za.push_back(a.position[i].z);
        zb.push_back(b.position[i].z);
    }
    // The two ways need not store their particles in the same order, so the z values are sorted
    // before they are compared pair by pair.
    std::sort(za.begin(), za.end());
    std::sort(zb.begin(), zb.end());
    for (size_t i = 0; i < za.size(); ++i)
        EXPECT_NEAR(za[i], zb[i], 1e-4f) << i;
    // Every particle lies inside the bounds the stepped run reported.
    const ParticleSystemState& s = systems[1]->GetState();
    // This checks the box on real positions: the bounds must hold what stepping produced, and z is
    // the axis compared above.
    for (size_t i = 0; i < b.GetParticleCount(); ++i)
    {
        EXPECT_GE(b.position[i].z, s.minMaxAABBMin.z);
        EXPECT_LE(b.position[i].z, s.minMaxAABBMax.z);
    }
}
}

namespace ParticleStoredFormTests
{
// Half a turn a second for 2 s of a 5-s life: 6.28 radians, stepped or in
// closed form.
TEST_F(ParticleStoredFormTest, ConstantSpinIntegratesTheSameSteppedAndInClosedForm)
{
    // 1/64 is exact in binary, so adding up the steps brings no rounding error: 2 s is exactly 128
    // steps.
    GetTimeManager().SetFixedDeltaTime(1.0f / 64.0f);
    float rotations[2];
    for (int i = 0; i < 2; ++i)
    {
        // The seeds differ, but start rotation and spin are constants, so the angle does not
        // depend on them.
        ParticleSystem& system = Make(40 + i);
        EmissionModule& emission = system.GetEmissionModule();
        // No steady emission and one burst of one particle: index 0 is then the only particle, and
        // its age is known exactly.
        emission.rate.SetScalar(0.0f);
        emission.burstCount = 1;
        emission.burstTimes[0] = 0.0f;
        emission.burstCounts[0] = 1;
        // Longer than the simulated time, so the particle is still there to be read.
        system.GetInitialModule().startLifetime.SetScalar(5.0f);
        system.GetInitialModule().startRotation.SetScalar(0.0f);
        RotationModule& rotation = system.GetRotationModule();
        rotation.enabled = true;
        rotation.curve.SetScalar(3.14f);
        if (i == 1)
            system.GetState().supportsProcedural = false;
        // Confirms that constant spin keeps the closed form open, and that clearing the flag
        // really sends the second system through the steps.
        EXPECT_EQ(system.IsCullable(), i == 0);
        // The burst comes at the end of the first step: one step more
        // gives its particle 2 s of life.
        system.Simulate(2.0f + 1.0f / 64.0f, true);
        // Fatal on purpose, since the next line reads element 0.
        ASSERT_EQ(system.GetParticleCount(), 1u);
        rotations[i] = system.GetParticles().rotation[0];
    }
    // 3.14 radians a second for 2 s. The tolerance is tight enough to catch a run that is one step
    // off, which would differ by about 0.05.
    EXPECT_NEAR(rotations[0], 6.28f, 1e-4f);
    EXPECT_NEAR(rotations[1], 6.28f, 1e-4f);
}

// Covers three rules of the module: a range without width is widened, nothing is written while the
// particles have no rotational speeds, and a speed is mapped through the range onto the curve.
TEST_F(ParticleStoredFormTest, SpinBySpeedFollowsTheRangeAndNeedsRotationalSpeeds)
{
    ParticleSystem& system = Make(50);
    ScriptParticle records[2] = {};
    for (ScriptParticle& r : records)
    {
        r.lifetime = r.startLifetime = 5.0f;
        r.size = 1.0f;
    }
    records[0].velocity = Vector3f(5, 0, 0);
    records[1].velocity = Vector3f(0, 20, 0);
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records, 2, -1));
    RotationBySpeedModule& bySpeed = system.GetRotationBySpeedModule();
    // A range whose ends meet has no width to place a speed in, so CheckConsistency moves the
    // upper end up by 0.001.
    bySpeed.range = Vector2f(3, 3);
    bySpeed.CheckConsistency();
    EXPECT_FLOAT_EQ(bySpeed.range.y, 3.001f);
    bySpeed.range = Vector2f(0, 10);
    bySpeed.curve.minMaxState = MinMaxCurve::kCurve;
    // A straight line of slope 4 from 0 to 4, so the value at t is 4t and the expected results can
    // be worked out by hand.
    bySpeed.curve.maxCurve.SetKeys({Keyframe(0.0f, 0.0f, 4.0f, 4.0f), Keyframe(1.0f, 4.0f, 4.0f, 4.0f)});
    // The optimised form is built from the keys, so this has to follow SetKeys; the flag records
    // whether the build succeeded.
    bySpeed.curve.isOptimized = bySpeed.curve.BuildCurves();
    ParticleSystemParticles& particles = system.GetParticles();
    // Not switched on at the start of a frame: no rotational speeds yet.
    bySpeed.enabled = true;
    // Called without a PreUpdate after the module was switched on. The array of rotational speeds
    // is not in use yet, and Update must leave it so.
    bySpeed.Update(particles, 0, 2);
    EXPECT_FALSE(particles.usesRotationalSpeed);
    // The frame's start gives them; speed 5 of 10 takes the value at 0.5,
    // speed 20 the value at 1.
    system.PreUpdate(0.0f, false);
    // Fatal on purpose, because the lines below index rotationalSpeed.
    ASSERT_TRUE(particles.usesRotationalSpeed);
    bySpeed.Update(particles, 0, 2);
    // 5 in the range 0 to 10 is t = 0.5, and 4 * 0.5 = 2.
    EXPECT_NEAR(particles.rotationalSpeed[0], 2.0f, 1e-5f);
    // 20 lies beyond the range and is held at t = 1, which gives 4 and not 8.
    EXPECT_NEAR(particles.rotationalSpeed[1], 4.0f, 1e-5f);
}
}

#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Transform/Transform.h"

namespace ParticleStoredFormTests
{
// The first half compares stepping with the closed form for a constant velocity; the second calls
// the module directly to check how world-space values enter systems of either space.
TEST_F(ParticleStoredFormTest, VelocityOverLifetimeSteppedAndInClosedFormAndItsSpaces)
{
    GetTimeManager().SetFixedDeltaTime(1.0f / 64.0f);
    Vector3f positions[2];
    for (int i = 0; i < 2; ++i)
    {
        ParticleSystem& system = Make(60 + i);
        EmissionModule& emission = system.GetEmissionModule();
        // A single particle from a single burst, as in the spin test. The burst time keeps its
        // default, and the expected positions rely on the burst falling in the first step.
        emission.rate.SetScalar(0.0f);
        emission.burstCount = 1;
        emission.burstCounts[0] = 1;
        system.GetInitialModule().startLifetime.SetScalar(2.0f);
        system.GetInitialModule().startSpeed.SetScalar(0.0f);
        // Born at the origin, so only the module moves them.
        system.GetShapeModule().enabled = false;
        VelocityModule& velocity = system.GetVelocityModule();
        velocity.enabled = true;
        velocity.x.SetScalar(3.0f);
        velocity.y.SetScalar(0.0f);
        velocity.z.SetScalar(-1.0f);
        if (i == 1)
            system.GetState().supportsProcedural = false;
        EXPECT_EQ(system.IsCullable(), i == 0);
        // 65 steps: the first creates the particle and the other 64 move it for exactly one
        // second, half of its lifetime.
        system.Simulate(1.0f + 1.0f / 64.0f, true);
        ASSERT_EQ(system.GetParticleCount(), 1u);
        positions[i] = system.GetParticles().position[0];
        // Inside the bounds either way.
        const ParticleSystemState& s = system.GetState();
        EXPECT_GE(positions[i].x, s.minMaxAABBMin.x);
        EXPECT_LE(positions[i].x, s.minMaxAABBMax.x);
        // The particle moves towards negative z, so the lower side is the one it could leave.
        EXPECT_GE(positions[i].z, s.minMaxAABBMin.z);
    }
    // One second of life at (3, 0, -1).
    EXPECT_NEAR(positions[0].x, 3.0f, 1e-4f);
    EXPECT_NEAR(positions[1].x, 3.0f, 1e-4f);
    EXPECT_NEAR(positions[0].z, -1.0f, 1e-4f);
    EXPECT_NEAR(positions[1].z, -1.0f, 1e-4f);

    // World-space values in a local-space system turn by the inverse of the
    // system's rotation; in a world-space system they are added as they are.
    ParticleSystem& turned = Make(70);
    // A quarter turn about y, in radians. It takes world x wholly onto the local z axis, so a
    // missing conversion shows up at once.
    turned.GetGameObject().GetTransformComponent()->SetLocalRotation(EulerToQuaternion(Vector3f(0, 3.14159265f / 2, 0)));
    ScriptParticle record {};
    record.lifetime = record.startLifetime = 5.0f;
    ParticleSystemScripting::EmitParticle(turned, record);
    VelocityModule& velocity = turned.GetVelocityModule();
    velocity.inWorldSpace = true;
    velocity.x.SetScalar(1.0f);
    velocity.y.SetScalar(0.0f);
    velocity.z.SetScalar(0.0f);
    // A frame of no length: nothing moves, but the state is prepared, and its localToWorld, used
    // below, has to reflect the rotation just set.
    turned.PreUpdate(0.0f, false);
    ParticleSystemParticles& particles = turned.GetParticles();
    // The module adds to animatedVelocity, so it is zeroed before each direct call; otherwise the
    // second call would build on the result of the first.
    particles.animatedVelocity[0] = Vector3f(0, 0, 0);
    velocity.Update(turned.GetReadOnlyState(), turned.GetState(), particles, 0, 1);
    // Turning the stored local value back must give the world-space (1, 0, 0) that was asked for.
    const Vector3f world = turned.GetState().localToWorld.MultiplyVector3(particles.animatedVelocity[0]);
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    // The local x is zero because the whole velocity now lies along local z.
    EXPECT_NEAR(std::fabs(particles.animatedVelocity[0].x), 0.0f, 1e-5f);
    // Makes the same system a world-space one, where the value goes in without a turn.
    turned.GetReadOnlyState().moveWithTransform = false;
    particles.animatedVelocity[0] = Vector3f(0, 0, 0);
    velocity.Update(turned.GetReadOnlyState(), turned.GetState(), particles, 0, 1);
    EXPECT_NEAR(particles.animatedVelocity[0].x, 1.0f, 1e-6f);
}

// Uses curves alone, so it needs no fixture. The curve is 1 - 2t and its integral t - t * t, whose
// highest point lies inside the life; looking only at the two ends would give 0 for both limits.
TEST(MinMaxCurveIntegrals, RangesOfTheFirstIntegral)
{
    // A value falling from 1 to -1 over the life: its integral rises to
    // 0.25 at half way and comes back to 0.
    MinMaxCurve falling;
    falling.minMaxState = MinMaxCurve::kCurve;
    falling.maxCurve.SetKeys({Keyframe(0.0f, 1.0f, -2.0f, -2.0f), Keyframe(1.0f, -1.0f, -2.0f, -2.0f)});
    falling.isOptimized = falling.BuildCurves();
    ASSERT_TRUE(falling.isOptimized);
    // With isOptimized set this goes through the optimised form.
    const std::pair<float, float> optimised = falling.FindMinMaxIntegrated();
    EXPECT_NEAR(optimised.first, 0.0f, 1e-5f);
    EXPECT_NEAR(optimised.second, 0.25f, 1e-5f);
    // Clearing the flag sends the same keys through the general calculation, which must agree with
    // the optimised one.
    falling.isOptimized = false;
    const std::pair<float, float> general = falling.FindMinMaxIntegrated();
    EXPECT_NEAR(general.first, 0.0f, 1e-5f);
    EXPECT_NEAR(general.second, 0.25f, 1e-5f);
    // 1 - 1 * 1 = 0 at the end of the life, still by the general way, as the flag stays cleared.
    EXPECT_NEAR(falling.EvaluateIntegrated(1.0f, 1.0f), 0.0f, 1e-5f);
    MinMaxCurve constant;
    constant.SetScalar(-2.0f);
    // The integral of a constant -2 runs from 0 to -2. The smaller value has to come first,
    // although it is reached last.
    EXPECT_EQ(constant.FindMinMaxIntegrated(), std::make_pair(-2.0f, 0.0f));
}
}

#include "Runtime/Graphics/Scene/WindZone.h"

namespace ParticleStoredFormTests
{
namespace
{
// Equal lifetime and startLifetime make the particle newborn; fields not set here are zero, so it
// sits at the origin.
ScriptParticle Moving(const Vector3f& velocity)
{
    ScriptParticle r {};
    r.velocity = velocity;
    r.lifetime = r.startLifetime = 5.0f;
    r.size = 1.0f;
    return r;
}
}

// Calls the module directly, with no time step. The three particles are one above the limit of 5,
// one below it, and one that hardly moves.
TEST_F(ParticleStoredFormTest, TheSpeedLimitDampsTheExcessPerAxisOrAsAWhole)
{
    ParticleSystem& system = Make(80);
    ScriptParticle records[3] = {Moving(Vector3f(8, 0, 0)), Moving(Vector3f(0, 3, 0)), Moving(Vector3f(0, 0, 1e-6f))};
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records, 3, -1));
    ClampVelocityModule& clamp = system.GetClampVelocityModule();
    clamp.magnitude.SetScalar(5.0f);
    ParticleSystemParticles& particles = system.GetParticles();
    // A dampen of 1 takes away the whole excess, so 8 comes down to exactly 5 while 3 stays as it
    // is.
    clamp.dampen = 1.0f;
    clamp.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 3);
    EXPECT_FLOAT_EQ(particles.velocity[0].x, 5.0f);
    EXPECT_FLOAT_EQ(particles.velocity[1].y, 3.0f);
    // A speed as small as 1e-6 comes out as exact zero, which is why this comparison has no
    // tolerance.
    EXPECT_EQ(particles.velocity[2].z, 0.0f);
    // The first call has already lowered this velocity to 5, so it is put back above the limit.
    particles.velocity[0] = Vector3f(8, 0, 0);
    clamp.dampen = 0.5f;
    clamp.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 1);
    // The excess is 3 and half of it goes: 8 - 0.5 * 3 = 6.5.
    EXPECT_FLOAT_EQ(particles.velocity[0].x, 6.5f);
    // Per axis, signs kept.
    clamp.separateAxis = true;
    clamp.dampen = 1.0f;
    for (MinMaxCurve* axis : {&clamp.x, &clamp.y, &clamp.z})
        axis->SetScalar(5.0f);
    // One axis beyond the limit on the negative side and one within it: -8 becomes -5, not 5, and
    // 2 is untouched. Limiting the magnitude would have shortened both.
    particles.velocity[0] = Vector3f(-8, 2, 0);
    clamp.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 1);
    EXPECT_FLOAT_EQ(particles.velocity[0].x, -5.0f);
    EXPECT_FLOAT_EQ(particles.velocity[0].y, 2.0f);
    // Stored dampen 3 reads as 1, -1 as 0.
    clamp.dampen = 3.0f;
    clamp.CheckConsistency();
    EXPECT_EQ(clamp.dampen, 1.0f);
    clamp.dampen = -1.0f;
    clamp.CheckConsistency();
    EXPECT_EQ(clamp.dampen, 0.0f);
}

// The same pairing of a stepped and a closed-form run as for velocity, here for a constant force,
// followed by a direct call for the force drawn anew in each step.
TEST_F(ParticleStoredFormTest, ForceOverLifetimeSteppedAndInClosedForm)
{
    GetTimeManager().SetFixedDeltaTime(1.0f / 64.0f);
    Vector3f velocities[2];
    for (int i = 0; i < 2; ++i)
    {
        ParticleSystem& system = Make(90 + i);
        EmissionModule& emission = system.GetEmissionModule();
        emission.rate.SetScalar(0.0f);
        emission.burstCount = 1;
        emission.burstCounts[0] = 1;
        system.GetInitialModule().startLifetime.SetScalar(2.0f);
        system.GetInitialModule().startSpeed.SetScalar(0.0f);
        ForceModule& force = system.GetForceModule();
        force.enabled = true;
        force.x.SetScalar(0.0f);
        force.y.SetScalar(-2.0f);
        force.z.SetScalar(0.0f);
        if (i == 1)
            system.GetState().supportsProcedural = false;
        EXPECT_EQ(system.IsCullable(), i == 0);
        system.Simulate(1.0f + 1.0f / 64.0f, true);
        ASSERT_EQ(system.GetParticleCount(), 1u);
        velocities[i] = system.GetParticles().velocity[0];
        // The force pulls downwards, so only the lower side of the box is at risk.
        EXPECT_GE(system.GetParticles().position[0].y, system.GetState().minMaxAABBMin.y);
    }
    // A force of -2 over the 64 steps that follow the burst, one second in all.
    EXPECT_NEAR(velocities[0].y, -2.0f, 1e-4f);
    EXPECT_NEAR(velocities[1].y, -2.0f, 1e-4f);

    // Drawn anew per step, two identical particles are pushed differently.
    ParticleSystem& random = Make(95);
    // Identical in every field, so any difference afterwards comes from the random draw.
    ScriptParticle same[2] = {Moving(Vector3f(0, 0, 0)), Moving(Vector3f(0, 0, 0))};
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(random, same, 2, -1));
    ForceModule& force = random.GetForceModule();
    force.randomizePerFrame = true;
    force.x.minMaxState = MinMaxCurve::kRandomBetweenConstants;
    // Two flat curves, at -1 and at 1, supply the constants between which the force is drawn.
    force.x.minCurve.SetKeys({Keyframe(0, -1, 0, 0), Keyframe(1, -1, 0, 0)});
    force.x.maxCurve.SetKeys({Keyframe(0, 1, 0, 0), Keyframe(1, 1, 0, 0)});
    // With a step of one second the change in velocity equals the drawn force.
    force.Update(random.GetReadOnlyState(), random.GetState(), random.GetParticles(), 0, 2, 1.0f);
    EXPECT_NE(random.GetParticles().velocity[0].x, random.GetParticles().velocity[1].x);
}

// Follows one frame of the module by hand: BeginFrame gathers the wind zones into the state,
// Update pushes the particles with that list, and EndFrame empties it.
TEST_F(ParticleStoredFormTest, WindZonesPushAlongTheirAxisOrTowardsTheirCentre)
{
    GameObject& windObject = CreateGameObject("Wind", "Transform", "WindZone", nullptr);
    WindZone& wind = *windObject.QueryComponent<WindZone>();
    wind.SetWindMain(1.0f);
    // Without a pulse the wind does not vary with time, so the push can be predicted.
    wind.SetWindPulseMagnitude(0.0f);
    windObject.GetTransformComponent()->SetLocalScale(Vector3f(1, 1, 2));
    ParticleSystem& system = Make(100);
    ScriptParticle record = Moving(Vector3f(0, 0, 0));
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, &record, 1, -1));
    ExternalForcesModule& external = system.GetExternalForcesModule();
    external.enabled = true;
    // Update works from the list in the state, so this has to come first.
    external.BeginFrame(system.GetReadOnlyState(), system.GetState());
    ASSERT_EQ(system.GetState().windZones.size(), 1u);
    ParticleSystemParticles& particles = system.GetParticles();
    external.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 1, 0.5f);
    // Forward, twice as hard for the scale of 2: 1 * 2 * 0.5.
    EXPECT_NEAR(particles.velocity[0].z, 1.0f, 1e-5f);
    external.multiplier = 0.0f;
    external.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 1, 0.5f);
    // A multiplier of 0 adds nothing: the velocity stays at the 1.0 from the previous call.
    EXPECT_NEAR(particles.velocity[0].z, 1.0f, 1e-5f);

    // A spherical zone far from the system's bounds does nothing.
    external.multiplier = 1.0f;
    wind.SetMode(WindZone::kSpherical);
    wind.SetRadius(2.0f);
    windObject.GetTransformComponent()->SetPosition(Vector3f(100, 0, 0));
    // Repeated after the change of mode and position, so that Update works with the zone as it now
    // is.
    external.BeginFrame(system.GetReadOnlyState(), system.GetState());
    // The zone is tested against the system's bounds, which must therefore match the particles
    // before Update runs.
    system.UpdateBounds(particles, system.GetState());
    external.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 1, 0.5f);
    EXPECT_NEAR(particles.velocity[0].x, 0.0f, 1e-6f);
    // Near it, the push points at its centre and fades with distance.
    windObject.GetTransformComponent()->SetPosition(Vector3f(1, 0, 0));
    external.BeginFrame(system.GetReadOnlyState(), system.GetState());
    external.Update(system.GetReadOnlyState(), system.GetState(), particles, 0, 1, 0.5f);
    // The centre is 1 away with a radius of 2: the fade is 1 - (1/2) * (1/2) = 0.75, and 0.5 s at
    // strength 1 gives 0.375. The scale of 2 does not enter here.
    EXPECT_NEAR(particles.velocity[0].x, 0.5f * (1.0f - 0.25f), 1e-5f);
    ExternalForcesModule::EndFrame(system.GetState());
    // Nothing may be left in the list between frames, as a zone can be destroyed in the meantime.
    EXPECT_TRUE(system.GetState().windZones.empty());
}
}

namespace ParticleStoredFormTests
{
// Emits 300 particles from each listed shape type and holds every position against the box that
// the same shape reports for itself.
TEST_F(ParticleStoredFormTest, EveryShapeStaysInsideItsBoxWithUnitOrZeroDirections)
{
    for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 9})
    {
        SCOPED_TRACE("type " + std::to_string(type));
        ParticleSystem& system = Make(110 + type);
        ShapeModule& shape = system.GetShapeModule();
        shape.type = type;
        shape.radius = 2.0f;
        shape.angle = 30.0f;
        shape.length = 3.0f;
        // The three box sizes differ, so two exchanged axes would put particles outside the
        // reported box.
        shape.boxX = 1.0f;
        shape.boxY = 2.0f;
        shape.boxZ = 4.0f;
        system.GetShapeModule().ResetSeed(system.GetReadOnlyState());
        system.EmitFromScript(300);
        Vector3f lo, hi;
        shape.CalculateProceduralBounds(lo, hi, Vector3f(1, 1, 1), 0.0f, 0.0f);
        const ParticleSystemParticles& particles = system.GetParticles();
        ASSERT_EQ(particles.GetParticleCount(), 300u);
        for (size_t i = 0; i < particles.GetParticleCount(); ++i)
        {
            const Vector3f p = particles.position[i];
            for (int k = 0; k < 3; ++k)
            {
                // The small margin absorbs rounding for points that lie on the surface itself.
                ASSERT_GE(p[k], lo[k] - 1e-4f) << i;
                ASSERT_LE(p[k], hi[k] + 1e-4f) << i;
            }
            // The start speed is not set here, so its default of 1 makes the velocity as long as
            // the direction. Zero is allowed for a point that has no direction.
            const float speed = Magnitude(particles.velocity[i]);
            ASSERT_TRUE(std::fabs(speed - 1.0f) < 1e-4f || speed == 0.0f) << speed;
        }
    }
}

// The shape is reduced to a line along one axis, so that scale and turn can be read from single
// coordinates.
TEST_F(ParticleStoredFormTest, ShapesScaleWithTheEmitterAndRotateOnlyInWorldSpace)
{
    ParticleSystem& system = Make(130);
    Transform& transform = *system.GetGameObject().GetTransformComponent();
    transform.SetLocalScale(Vector3f(3, 3, 3));
    transform.SetLocalRotation(EulerToQuaternion(Vector3f(0, 3.14159265f / 2, 0)));
    ShapeModule& shape = system.GetShapeModule();
    shape.type = ShapeModule::kBox;
    // With no size in y and z the box is a line from -1 to 1 along x, which the scale of 3
    // stretches to -3 to 3.
    shape.boxX = 2.0f;
    shape.boxY = 0.0f;
    shape.boxZ = 0.0f;
    system.EmitFromScript(50);
    // Local space: scaled along x, not turned.
    float widest = 0.0f;
    for (size_t i = 0; i < system.GetParticleCount(); ++i)
    {
        EXPECT_NEAR(system.GetParticles().position[i].z, 0.0f, 1e-5f);
        widest = std::max(widest, std::fabs(system.GetParticles().position[i].x));
    }
    // More than the unscaled half width of 1, so the scale must have been applied; the next check
    // keeps it from being applied twice.
    EXPECT_GT(widest, 1.5f);
    EXPECT_LE(widest, 3.0f + 1e-4f);
    // World space: scaled, then turned with the emitter (local x to world -z).
    system.Clear();
    // Switched only after Clear, so that no position emitted in local space is counted among the
    // world-space ones.
    system.GetReadOnlyState().moveWithTransform = false;
    system.EmitFromScript(50);
    for (size_t i = 0; i < system.GetParticleCount(); ++i)
        EXPECT_NEAR(system.GetParticles().position[i].x, 0.0f, 1e-4f);

    // Axes of rotation: a direction along z and an offset on the z axis give (0, 1, 0).
    ParticleSystem& axes = Make(131);
    // Has to precede the emission, because the loop below reads the axis of each emitted particle.
    axes.EnsureAxisOfRotation();
    axes.GetShapeModule().type = ShapeModule::kBox;
    // Only the z size is left, so offset and direction are parallel. Their cross product is zero
    // and gives no axis, which is the case where (0, 1, 0) steps in.
    axes.GetShapeModule().boxX = axes.GetShapeModule().boxY = 0.0f;
    axes.EmitFromScript(3);
    for (size_t i = 0; i < axes.GetParticleCount(); ++i)
        EXPECT_EQ(axes.GetParticles().axisOfRotation[i].y, 1.0f);
}
}

#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/VertexData.h"

#include <cstring>

namespace ParticleStoredFormTests
{
namespace
{
// A mesh of positions only, with the given index list (unchecked) in its
// first sub-mesh.
Mesh* MakeMesh(const std::vector<Vector3f>& positions, const std::vector<uint16_t>& indices, int topology)
{
    // The caller must destroy the mesh with DestroySingleObject once no shape needs it.
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    mesh->Reset();
    // Only the position channel is created, so shapes find neither normals nor colours in this
    // mesh.
    mesh->ResizeVertices(uint32_t(positions.size()), 1u << kShaderChannelVertex);
    StrideIterator it = mesh->GetVertexData().GetChannelBegin(kShaderChannelVertex);
    // Vertices are written at the channel's stride, which need not equal the size of a Vector3f.
    for (size_t i = 0; i < positions.size(); ++i)
        std::memcpy(it.pointer + i * size_t(it.stride), &positions[i], sizeof(Vector3f));
    std::vector<uint8_t>& buffer = mesh->GetIndexBufferMutable();
    // The index buffer holds raw bytes, two for each 16-bit index.
    buffer.resize(indices.size() * 2);
    std::memcpy(buffer.data(), indices.data(), buffer.size());
    SubMesh& sub = mesh->GetSubMeshes()[0];
    sub.indexCount = uint32_t(indices.size());
    sub.topology = topology;
    return mesh;
}
}

// Takes one shape through the life of its mesh: cache built, particles placed in two modes, mesh
// destroyed, and a new mesh without a usable triangle.
TEST_F(ParticleStoredFormTest, MeshShapesPlaceOnVerticesEdgesAndTrianglesOfTheirCache)
{
    // The fourth vertex belongs to no triangle, so it can only turn up when placing by vertex.
    const std::vector<Vector3f> corners = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}};
    // The second triangle names a vertex the mesh does not have: dropped.
    Mesh* mesh = MakeMesh(corners, {0, 1, 2, 0, 1, 9}, kMeshTopologyTriangles);
    ParticleSystem& system = Make(140);
    // A recognisable colour, so that one altered by the mesh would show in the check on red.
    system.GetInitialModule().startColor.maxColor = ColorRGBA32(200, 100, 50, 255);
    ShapeModule& shape = system.GetShapeModule();
    shape.type = ShapeModule::kMesh;
    shape.mesh = PPtr<Mesh>(mesh);
    shape.placementMode = 1;
    // The mesh was assigned directly, so the cache has to be built by this call before anything is
    // emitted.
    shape.AwakeFromLoad(system.GetReadOnlyState());
    ASSERT_EQ(shape.triangleCache.size(), 1u);
    // One right triangle with sides of 1 has an area of 0.5; the dropped one adds nothing.
    EXPECT_FLOAT_EQ(shape.totalArea, 0.5f);
    system.EmitFromScript(60);
    const ParticleSystemParticles& particles = system.GetParticles();
    for (size_t i = 0; i < particles.GetParticleCount(); ++i)
    {
        const Vector3f p = particles.position[i];
        // The triangle's three sides are x = 0, y = 0 and x + y = 1. A point in its interior would
        // fail all three conditions.
        const bool onEdge = std::fabs(p.x) < 1e-5f || std::fabs(p.y) < 1e-5f || std::fabs(p.x + p.y - 1.0f) < 1e-5f;
        EXPECT_TRUE(onEdge) << p.x << ", " << p.y;
        // No colours in the mesh: the particle's own colour stays.
        EXPECT_EQ(int(particles.color[i].r), 200);
        // No normals: no direction, so no speed.
        EXPECT_EQ(Magnitude(particles.velocity[i]), 0.0f);
    }
    // By vertex: only the mesh's own corners.
    system.Clear();
    shape.placementMode = 0;
    system.EmitFromScript(40);
    for (size_t i = 0; i < system.GetParticleCount(); ++i)
    {
        const Vector3f p = system.GetParticles().position[i];
        bool corner = false;
        for (const Vector3f& c : corners)
            corner = corner || SqrMagnitude(p - c) < 1e-10f;
        EXPECT_TRUE(corner);
    }
    // A changed mesh reaches the cache through the mesh's own users; a
    // deleted one places nothing more.
    Object::DestroySingleObject(mesh);
    // The destroyed mesh must not stay behind as a dangling pointer; the emission that follows
    // relies on this being null.
    EXPECT_EQ(shape.cachedMesh, nullptr);
    system.Clear();
    system.EmitFromScript(5);
    // Particles are still emitted, but without a mesh they stay at the origin.
    for (size_t i = 0; i < system.GetParticleCount(); ++i)
        EXPECT_EQ(SqrMagnitude(system.GetParticles().position[i]), 0.0f);

    // A strip of two indices has no triangle: nothing placed.
    Mesh* strip = MakeMesh(corners, {0, 1}, kMeshTopologyTriangleStrip);
    shape.mesh = PPtr<Mesh>(strip);
    // The shape still holds the state left by the destroyed mesh, so the cache is built again for
    // the new one.
    shape.AwakeFromLoad(system.GetReadOnlyState());
    EXPECT_TRUE(shape.triangleCache.empty());
    system.Clear();
    system.EmitFromScript(5);
    EXPECT_EQ(SqrMagnitude(system.GetParticles().position[0]), 0.0f);
    Object::DestroySingleObject(strip);
}
}
