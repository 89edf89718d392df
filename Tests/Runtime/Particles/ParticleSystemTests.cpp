// One particle system made in a running player and driven by hand: step
// sizes, the start delay, play, pause, stop and fast-forward, particles
// killed and set by scripts, render-time colours and sheet positions.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"

#include <cmath>
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemScripting.h"
#include "Tests/Runtime/Particles/ParticleLevelFixture.h"

namespace ParticleSystemTests
{
using ParticleLevelTests::ParticleLevelTest;

// Checks a particle system's stepping, script access and render-time values by calling its methods
// directly instead of waiting for player frames. SetUp starts the player; Make then adds a system
// with a known seed, and Record builds the particles a test hands over through
// ParticleSystemScripting. From there a test sets module fields, calls an update, simulate or
// render method, and reads back the state, the particle arrays or the output buffers. Module
// fields are written straight into the live system, so they must be set before the call that uses
// them.
class ParticleSystemTest : public ParticleLevelTest
{
protected:
    // A fatal failure inside the base SetUp would not by itself end this function; the wrapping
    // macro makes it return, so Start never runs on a half-built fixture.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ParticleLevelTest::SetUp());
        Start(NUVRA_PARTICLES_BUNDLE "/Data", m_Console);
    }

    // The seed goes into the read-only state first because ResetSeed takes its seed from there; in
    // the other order the initial module would keep its earlier sequence. Tests that need two
    // systems pass different seeds.
    ParticleSystem& Make(uint32_t seed = 21)
    {
        GameObject& go = CreateGameObject("Made", "Transform", "ParticleSystem", nullptr);
        ParticleSystem& system = *go.QueryComponent<ParticleSystem>();
        system.GetReadOnlyState().randomSeed = seed;
        system.GetInitialModule().ResetSeed(system.GetReadOnlyState());
        return system;
    }

    // Lifetime counts down from startLifetime, so a record with both equal is newborn; tests lower
    // lifetime afterwards to age it. The seed comes from x, so whole positions give distinct seeds
    // (x = 2 gives 20). x must not be negative, since it is converted to an unsigned number.
    static ScriptParticle Record(float x, float lifetime)
    {
        ScriptParticle r {};
        r.position = Vector3f(x, 0, 0);
        r.lifetime = lifetime;
        r.startLifetime = lifetime;
        r.size = 1.0f;
        r.color = ColorRGBA32(255, 255, 255, 255);
        r.randomSeed = uint32_t(x * 10);
        return r;
    }

    // Constructed with the fixture, before SetUp runs, so it is ready when Start receives it.
    LogCapture m_Console;
};

TEST_F(ParticleSystemTest, StepsAreAtMostThreeHundredthsOfASecond)
{
    ParticleSystem& system = Make();
    // The time is cut into the fewest equal steps that fit under 0.03: 0.1 needs four of 0.025,
    // 0.02 stays whole, and 0.04 becomes two of 0.02.
    EXPECT_FLOAT_EQ(system.ComputeStepSize(false, 0.1f), 0.025f);
    EXPECT_FLOAT_EQ(system.ComputeStepSize(false, 0.02f), 0.02f);
    EXPECT_FLOAT_EQ(system.ComputeStepSize(false, 0.04f), 0.02f);
    // Fixed stepping takes the time manager's fixed step.
    system.PreUpdate(0.1f, true);
    EXPECT_FLOAT_EQ(system.ComputeStepSize(true, 0.1f), 0.02f);
}

TEST_F(ParticleSystemTest, AStartDelayOfOneSecondHoldsFourUpdatesOfAQuarter)
{
    ParticleSystem& system = Make();
    system.GetReadOnlyState().startDelay = 1.0f;
    system.GetEmissionModule().rate.SetScalar(100.0f);
    system.Play(true);
    std::vector<size_t> counts;
    // Four updates of 0.25 add up to exactly 1.0 and use up the delay; the fifth has a full
    // quarter second to emit at 100 per second.
    for (int update = 1; update <= 5; ++update)
    {
        system.Update(system.GetParticles(), 0.25f, false, false, 0);
        counts.push_back(system.GetParticleCount());
    }
    // The counts are zero-based: index 3 is the fourth update, index 4 the fifth.
    EXPECT_EQ(counts[3], 0u);
    EXPECT_GT(counts[4], 0u);
}

TEST_F(ParticleSystemTest, PlayPauseStopAndFastForward)
{
    ParticleSystem& system = Make();
    system.GetReadOnlyState().startDelay = 0.5f;
    system.Play(true);
    // 0.75 s less the 0.5 s delay leaves time on the system's own clock, so t is above 0 and a
    // restart could be told from a resume.
    system.UpdateModulesAndSimulate(0.75f, true, false);
    const float t = system.GetState().t;
    EXPECT_GT(t, 0.0f);
    system.Pause();
    EXPECT_TRUE(system.IsPaused());
    system.Play(true);
    // Resumed, not restarted.
    EXPECT_EQ(system.GetState().t, t);
    system.Stop();
    // Stopping does not end playing at once, yet the Play that follows is a restart, unlike the
    // one after Pause: t returns to 0 and the whole delay is loaded again.
    EXPECT_TRUE(system.IsPlaying());
    system.Play(true);
    EXPECT_EQ(system.GetState().t, 0.0f);
    EXPECT_EQ(system.GetState().delayT, 0.5f);

    // A non-looping system of 5 s whose particles live 2 s cannot be 8 s in.
    ParticleSystem& once = Make(22);
    once.GetReadOnlyState().looping = false;
    once.GetInitialModule().startLifetime.SetScalar(2.0f);
    once.Play(true);
    // Emission ends at 5 s and the last particle dies by 5 + 2 = 7 s, so nothing can be left at 8
    // s.
    once.Simulate(8.0f, true);
    EXPECT_TRUE(once.IsStopped());
    EXPECT_EQ(once.GetParticleCount(), 0u);
    // 3 s in works and leaves it paused, with the last 2 s of particles.
    once.Simulate(3.0f, true);
    EXPECT_TRUE(once.IsPaused());
    EXPECT_GT(once.GetParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, KillingMovesTheLastParticleIntoTheHole)
{
    ParticleSystem& system = Make();
    std::vector<ScriptParticle> records;
    for (int i = 0; i < 5; ++i)
        records.push_back(Record(float(i), 1.0f));
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records.data(), 5, -1));
    ParticleSystemParticles& particles = system.GetParticles();
    size_t count = particles.GetParticleCount();
    // KillParticle lowers the caller's count, not the size of the arrays, so SetParticleCount has
    // to store it afterwards. Positions 0, 1, 2, 3, 4 become 0, 1, 4, 3: order is not kept, and
    // index 2 now holds a particle that a loop over the arrays has not yet visited.
    system.KillParticle(particles, 2, count);
    particles.SetParticleCount(count);
    ASSERT_EQ(count, 4u);
    EXPECT_EQ(particles.position[2].x, 4.0f);
    EXPECT_EQ(particles.position[3].x, 3.0f);
}

TEST_F(ParticleSystemTest, ScriptParticlesInAndOut)
{
    ParticleSystem& system = Make();
    std::vector<ScriptParticle> records;
    for (int i = 0; i < 25; ++i)
        records.push_back(Record(float(i), 2.0f));
    // A size beyond the array and a negative size take the whole array; a
    // record whose lifetime exceeds its start lifetime is limited.
    records[3].lifetime = 9.0f;
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records.data(), 25, 40));
    // The limit is written back into the caller's own array, not just into the system.
    EXPECT_EQ(records[3].lifetime, 2.0f);
    EXPECT_EQ(ParticleSystemScripting::GetParticleCount(system), 25);
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records.data(), 25, -1));
    EXPECT_EQ(system.GetParticleCount(), 25u);

    std::vector<ScriptParticle> out(10);
    // 7 is a marker: it shows whether GetParticles left the field alone or overwrote it.
    for (ScriptParticle& r : out)
        r.rotationalSpeed = 7.0f;
    // The result is the number copied, here bounded by the 10 records offered and not by the 25
    // particles alive.
    EXPECT_EQ(ParticleSystemScripting::GetParticles(system, out.data(), 10), 10);
    EXPECT_EQ(out[9].position.x, 9.0f);
    EXPECT_TRUE(system.GetParticles().usesAxisOfRotation);
    // No rotational speeds in use: the records keep theirs.
    EXPECT_EQ(out[0].rotationalSpeed, 7.0f);

    // Null arrays are refused before the system is touched.
    EXPECT_EQ(ParticleSystemScripting::GetParticles(system, nullptr, 10), -1);
    EXPECT_FALSE(ParticleSystemScripting::SetParticles(system, nullptr, 10, -1));
    EXPECT_EQ(system.GetParticleCount(), 25u);
    EXPECT_EQ(ParticleSystemScripting::GetCollisionEvents(system, system.GetGameObject(), nullptr, 4), -1);

    // A record that is already dead changes only the bookkeeping.
    ScriptParticle dead = Record(1.0f, 0.0f);
    dead.size = 6.0f;
    ParticleSystemScripting::EmitParticle(system, dead);
    EXPECT_EQ(system.GetParticleCount(), 25u);
    EXPECT_EQ(system.GetState().maxSize, 6.0f);
}

TEST_F(ParticleSystemTest, EmittingFromAScriptStartsManualPlaying)
{
    ParticleSystem& system = Make();
    // Made in the player, it played on awake; stopped and cleared first.
    system.Stop();
    // Stop alone can leave a system playing, as the play and pause test shows; the particles have
    // to go too before it counts as stopped.
    system.Clear();
    ASSERT_TRUE(system.IsStopped());
    ParticleSystemScripting::Emit(system, 5);
    EXPECT_EQ(system.GetParticleCount(), 5u);
    EXPECT_TRUE(system.IsPlaying());
    // This flag separates manual playing from a normal Play: the system runs, but its emission
    // stays off.
    EXPECT_TRUE(system.GetState().stopEmitting);
    // It simulates them and emits nothing else.
    system.Update(system.GetParticles(), 0.25f, false, false, 0);
    // An unchanged count shows both that nothing was emitted and that none of the five died within
    // the quarter second.
    EXPECT_EQ(system.GetParticleCount(), 5u);
}

TEST_F(ParticleSystemTest, StartColourGoesThroughBytes)
{
    ParticleSystem& system = Make();
    // Each channel is limited to 0..1 and then rounded to a byte: 2 gives 255, -1 gives 0, and 0.5
    // x 255 = 127.5 goes up to 128.
    ParticleSystemScripting::SetStartColor(system, ColorRGBA(2.0f, -1.0f, 0.5f, 1.0f));
    const ColorRGBA32 c = system.GetInitialModule().startColor.maxColor;
    EXPECT_EQ(int(c.r), 255);
    EXPECT_EQ(int(c.g), 0);
    EXPECT_EQ(int(c.b), 128);
    EXPECT_EQ(int(c.a), 255);
    // The playback speed is stored as given.
    ParticleSystemScripting::SetPlaybackSpeed(system, -1.0f);
    EXPECT_EQ(ParticleSystemScripting::GetPlaybackSpeed(system), -1.0f);
    ParticleSystemScripting::SetSimulationSpace(system, 1);
    EXPECT_FALSE(system.GetReadOnlyState().moveWithTransform);
}

TEST_F(ParticleSystemTest, RenderValuesTintByAgeAndPlaceOnTheSheet)
{
    ParticleSystem& system = Make();
    std::vector<ScriptParticle> records = {Record(0, 2.0f), Record(1, 2.0f), Record(2, 2.0f)};
    records[1].lifetime = 1.0f; // half way
    records[2].lifetime = 0.0f; // at its end
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records.data(), 3, -1));

    ColorModule& colour = system.GetColorModule();
    colour.enabled = true;
    // The state selects which part of the gradient is evaluated; the keys set below count only in
    // this mode.
    colour.gradient.minMaxState = MinMaxGradient::kGradient;
    const GradientColorKey keys[] = {{ColorRGBA(1, 0, 0, 1), 0.0f}, {ColorRGBA(0, 0, 1, 1), 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {1.0f, 1.0f}};
    colour.gradient.maxGradient.SetKeys(keys, 2, alphas, 2);
    UVModule& uv = system.GetUVModule();
    uv.enabled = true;
    uv.tilesX = 4;
    uv.tilesY = 2;

    std::vector<ColorRGBA32> colors(3);
    std::vector<float> sizes(3);
    std::vector<float> sheet;
    ParticleRenderValues values;
    // The values hold plain pointers, so the vectors must outlive the call, and colours and sizes
    // must already have room for count entries. The sheet vector starts empty and is sized by the
    // call.
    values.colors = colors.data();
    values.sizes = sizes.data();
    values.sheetPositions = &sheet;
    values.count = 3;
    system.UpdateModulesNonIncremental(system.GetParticles(), values, 0, 3);
    // Born: the first colour; at the end: the last; tinting white keeps it.
    EXPECT_EQ(int(colors[0].r), 255);
    EXPECT_EQ(int(colors[0].b), 0);
    EXPECT_EQ(int(colors[2].r), 0);
    EXPECT_EQ(int(colors[2].b), 255);
    // Halfway between 255 and 0 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(int(colors[1].r), 127, 1);
    EXPECT_EQ(sizes[1], 1.0f);
    // Default frames (constant 1, one cycle) show the first tile.
    ASSERT_EQ(sheet.size(), 3u);
    EXPECT_EQ(sheet[0], 0.0f);
    EXPECT_EQ(sheet[1], 0.0f);
    // One row, picked per particle, stays inside that row's share.
    uv.animationType = 1;
    uv.randomRow = true;
    uv.frameOverTime.SetScalar(0.5f);
    system.UpdateModulesNonIncremental(system.GetParticles(), values, 0, 3);
    for (float position : sheet)
    {
        EXPECT_GE(position, 0.0f);
        EXPECT_LT(position, 1.0f);
        // Two rows split the range 0..1 into halves: a position of 0.75 gives floor(1.5) = row 1,
        // with 0.25 left inside that row.
        const float row = std::floor(position * 2.0f);
        EXPECT_LT(position - row * 0.5f, 0.5f);
    }
}
}

namespace ParticleSystemTests
{
TEST_F(ParticleSystemTest, DrawnSizesScaleByAgeAndBySpeed)
{
    ParticleSystem& system = Make();
    std::vector<ScriptParticle> records = {Record(0, 2.0f), Record(1, 2.0f), Record(2, 2.0f)};
    records[1].lifetime = 0.5f; // three quarters through
    records[2].lifetime = 0.0f; // at its end
    ASSERT_TRUE(ParticleSystemScripting::SetParticles(system, records.data(), 3, -1));

    // Each call draws into fresh buffers, so no result carries over from an earlier module setup.
    // No sheet vector is given here.
    auto drawnSizes = [&] {
        std::vector<ColorRGBA32> colors(3);
        std::vector<float> sizes(3);
        ParticleRenderValues values;
        values.colors = colors.data();
        values.sizes = sizes.data();
        values.count = 3;
        system.UpdateModulesNonIncremental(system.GetParticles(), values, 0, 3);
        return sizes;
    };
    SizeModule& size = system.GetSizeModule();
    size.enabled = true;
    size.curve.minMaxState = MinMaxCurve::kCurve;
    size.curve.maxCurve.SetKeys({Keyframe(0.0f, 1.0f, -2.0f, -2.0f), Keyframe(1.0f, -1.0f, -2.0f, -2.0f)});
    // The keys alone are not enough: the built form must be made again after every SetKeys, and
    // the flag records whether that succeeded.
    size.curve.isOptimized = size.curve.BuildCurves();
    std::vector<float> sizes = drawnSizes();
    EXPECT_FLOAT_EQ(sizes[0], 1.0f);
    // Negative at three quarters and at the end: not drawn.
    EXPECT_EQ(sizes[1], 0.0f);
    EXPECT_EQ(sizes[2], 0.0f);
    // The stored sizes keep their start values.
    EXPECT_EQ(system.GetParticles().size[1], 1.0f);

    // Switched off so that the sizes below come from speed alone, starting again from the stored
    // 1.
    size.enabled = false;
    SizeBySpeedModule& bySpeed = system.GetSizeBySpeedModule();
    bySpeed.enabled = true;
    bySpeed.range = Vector2f(2.0f, 2.0f);
    // Equal ends would leave a range of width zero to divide by, so the lower end is moved down by
    // 0.001. The range was written directly, so the check has to be called by hand.
    bySpeed.CheckConsistency();
    EXPECT_FLOAT_EQ(bySpeed.range.x, 1.999f);
    bySpeed.curve.minMaxState = MinMaxCurve::kCurve;
    // A straight line again, from 0.5 at the low end of the range to 2 at the high end.
    bySpeed.curve.maxCurve.SetKeys({Keyframe(0.0f, 0.5f, 1.5f, 1.5f), Keyframe(1.0f, 2.0f, 1.5f, 1.5f)});
    bySpeed.curve.isOptimized = bySpeed.curve.BuildCurves();
    ParticleSystemParticles& particles = system.GetParticles();
    particles.velocity[0] = Vector3f(0, 0, 0);
    particles.velocity[1] = Vector3f(0, 5, 0);
    // Speed 0 lies below the range and takes the curve's start, 5 lies above it and takes its end,
    // and a speed that is not a number falls back to the start instead of spreading into the size.
    particles.velocity[2] = Vector3f(std::nanf(""), 0, 0);
    sizes = drawnSizes();
    EXPECT_FLOAT_EQ(sizes[0], 0.5f);
    EXPECT_FLOAT_EQ(sizes[1], 2.0f);
    EXPECT_FLOAT_EQ(sizes[2], 0.5f);
}
}

#include "Runtime/Core/Settings/QualitySettings.h"

namespace ParticleSystemTests
{
TEST_F(ParticleSystemTest, TheWorldCastBudgetIsSharedAndLowQualityCastsOneFrameInFive)
{
    // The budget is written into the current quality level, so both the settings and at least one
    // level must exist first.
    ASSERT_NE(GetQualitySettingsIfExists(), nullptr);
    ASSERT_GT(GetQualitySettings().GetLevelCount(), 0);
    GetQualitySettings().GetCurrentForChange().particleRaycastBudget = 100;
    ParticleSystem* systems[2] = {&Make(31), &Make(32)};
    const int counts[2] = {30, 200};
    for (int k = 0; k < 2; ++k)
    {
        // Only the number of particles matters here, so the records are all alike: one system
        // needs fewer casts than its share, the other more.
        std::vector<ScriptParticle> records(counts[k], Record(1.0f, 5.0f));
        ASSERT_TRUE(ParticleSystemScripting::SetParticles(*systems[k], records.data(), counts[k], -1));
        CollisionModule& collision = systems[k]->GetCollisionModule();
        collision.enabled = true;
        collision.type = 1;
        collision.quality = CollisionModule::kQualityMedium;
        // The distribution call is static and takes no systems, so each one must be registered in
        // the list to get a budget.
        ASSERT_GE(systems[k]->GetListIndex(), 0);
    }
    // Shares of 50: 30 and 50, and the 20 left over go to the second.
    ParticleSystem::DistributeRaycastBudget();
    // 100 over two systems is 50 each. The first needs only 30, and its spare 20 raise the second
    // to 70, still short of its 200 particles.
    EXPECT_EQ(systems[0]->GetRayBudget(), 30);
    EXPECT_EQ(systems[1]->GetRayBudget(), 70);

    // High quality casts for every particle; low quality one frame in five.
    systems[0]->GetCollisionModule().quality = CollisionModule::kQualityHigh;
    systems[1]->GetCollisionModule().quality = CollisionModule::kQualityLow;
    std::vector<int> casting;
    // A frame here is simply one distribution call; no time passes between them, so the
    // one-in-five rhythm follows the calls and not the clock.
    for (int frame = 1; frame <= 15; ++frame)
    {
        ParticleSystem::DistributeRaycastBudget();
        EXPECT_EQ(systems[0]->GetRayBudget(), 30);
        if (systems[1]->GetRayBudget() > 0)
            casting.push_back(frame);
    }
    EXPECT_EQ(casting, (std::vector<int> {5, 10, 15}));
}
}
