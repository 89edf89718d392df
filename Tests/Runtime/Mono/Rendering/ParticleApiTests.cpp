// The modular and legacy particle APIs as scripts use them, inside the real
// managed runtime: the managed child fan-out of playback, the start colour's
// byte rule, the space and emission edge cases, particle arrays copied as raw
// records, the legacy emitter's clamps, degree conversions and 16250 limit,
// the animator's five colours and the renderer's tile sheet. The scripts are
// in Rendering/ParticleSystemCalls.cs and Rendering/LegacyParticleCalls.cs.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Particles/ParticleEmitter.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Scripts create the particle systems and legacy emitters, act on them and return what they read
// as a number or a text, which the tests compare with tables of expected results. SetUp records
// the renderer, mesh and particle classes before the base fixture starts. Several tables run
// against one object, so a row can begin from the state the row before it left. A few checks go
// round the scripts and look at the native emitter or the captured log instead.
void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Mesh();

namespace ParticleApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kSystem = "ParticleSystemCalls";
    constexpr const char* kLegacy = "LegacyParticleCalls";

    // Unbox reads the script's colour into this by memory layout, so the four floats have to keep
    // their order and nothing may be added between them.
    struct ColorValue
    {
        float r, g, b, a;
    };

    // Builds a managed float array and writes the values straight into its elements. An empty list
    // gives an array of length 0, not null; the tests ask for a null array with a separate flag.
    MonoArray* Floats(const std::vector<float>& values)
    {
        MonoArray* array = CreateScriptingArray(mono_get_single_class(), values.size());
        for (size_t i = 0; i < values.size(); ++i)
            *GetScriptingArrayElementPtr<float>(array, i) = values[i];
        return array;
    }

    class ParticleApiTest : public ScriptApiTest
    {
    protected:
        // Static, because its address is handed to PrepareScriptComponentTests as a plain
        // function.
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Renderer();
            RecordClassCallbacks_Mesh();
            RegisterParticleClasses();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            // A fatal assertion returns only from the function it stands in; the wrapper makes a
            // failure in the base SetUp end this one as well.
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
        }

        // Both helpers return the managed object, which the later script calls take as their first
        // argument.
        MonoObject* System(const char* name) { return Call(kSystem, "Create", { Managed(name) }); }
        MonoObject* Emitter(const char* name) { return Call(kLegacy, "Create", { Managed(name) }); }
    };

    // Play, Stop and Pause reach the root and every system below it through
    // children that carry one; Deep sits under a child without a system.
    TEST_F(ParticleApiTest, PlaybackFansOutToNestedSystemsOnly)
    {
        // The state text has one letter per system: the root, Child, then Deep. S is stopped, P
        // playing and Z paused.
        Call(kSystem, "CreateEffect");
        EXPECT_EQ(CallText(kSystem, "States"), "S,S,S");
        struct Row
        {
            const char* call;
            const char* states;
        };
        // The rows run in sequence on one effect, so their order is part of the test. Pause(false)
        // gives Z,P,S only because the Play() before it left P,P,S, and the final Stop() has to
        // stop a paused root and a playing child together. Deep stays S throughout.
        const Row rows[] = {
            { "Play(false)", "P,S,S" }, { "Stop(false)", "S,S,S" }, { "Play()", "P,P,S" },
            { "Pause()", "Z,Z,S" }, { "Play()", "P,P,S" }, { "Pause(false)", "Z,P,S" }, { "Stop()", "S,S,S" },
        };
        for (const Row& row : rows)
            EXPECT_EQ(CallText(kSystem, "Control", { Managed(row.call) }), row.states) << row.call;
    }

    TEST_F(ParticleApiTest, IsAliveAsksTheCollectedSystemsAndSimulateDefaultsToChildrenAndRestart)
    {
        Call(kSystem, "CreateEffect");
        EXPECT_EQ(CallText(kSystem, "Alive", { Managed("") }), "False,False");
        // A particle in the skipped Deep does not count; one in Child does.
        EXPECT_EQ(CallText(kSystem, "Alive", { Managed("Deep") }), "False,False");
        EXPECT_EQ(CallText(kSystem, "Alive", { Managed("Child") }), "True,False");
        // Child holds the particle above and one more; Clear(false) leaves them.
        EXPECT_EQ(CallText(kSystem, "Clear"), "2,0");

        // The short form reaches Child too and lands where the full form does.
        float t = 0.25f;
        // The text holds the times after the short form and after the full form, split by a bar,
        // and the two have to be equal.
        const std::string times = CallText(kSystem, "SimulateDefaults", { &t });
        const std::string shortForm = times.substr(0, times.find('|'));
        EXPECT_EQ(times, shortForm + "|" + shortForm);
        // Within one form the times before and after the comma must agree, so the child advanced
        // as far as the root. The check against 0,0 is needed because a Simulate that did nothing
        // would pass both comparisons.
        EXPECT_EQ(shortForm.substr(0, shortForm.find(',')), shortForm.substr(shortForm.find(',') + 1));
        EXPECT_NE(shortForm, "0,0");
    }

    TEST_F(ParticleApiTest, StartColorSpaceAndEmissionFollowTheirRules)
    {
        MonoObject* system = System("Sparks");
        // The channels pass through bytes: 2 is limited to 1 and -1 to 0, while 0.5 * 255 = 127.5
        // becomes 128 and reads back as 128/255, slightly more than was written.
        ColorValue written { 2.0f, -1.0f, 0.5f, 1.0f };
        const ColorValue read = Unbox<ColorValue>(Call(kSystem, "StartColor", { system, &written }));
        EXPECT_EQ(read.r, 1.0f);
        EXPECT_EQ(read.g, 0.0f);
        EXPECT_EQ(read.b, 128.0f / 255.0f);
        EXPECT_EQ(read.a, 1.0f);

        // Only 0 reads back as 0; the out-of-range 2 and -1 are not refused but read back as 1.
        for (int space : { 0, 1, 2, -1 })
        {
            int value = space;
            EXPECT_EQ(Unbox<int>(Call(kSystem, "SimulationSpace", { system, &value })), space == 0 ? 0 : 1) << space;
        }
        // The limit is stored without a range check, so a negative number comes back as written.
        int negative = -7;
        EXPECT_EQ(Unbox<int>(Call(kSystem, "MaxParticles", { system, &negative })), -7);

        // Counts of 0 and below emit nothing and raise no error, so the system is still empty when
        // the call with 3 follows.
        for (int count : { -1, 0 })
        {
            int value = count;
            EXPECT_EQ(Unbox<int>(Call(kSystem, "EmitCount", { system, &value })), 0) << count;
        }
        int three = 3;
        EXPECT_EQ(Unbox<int>(Call(kSystem, "EmitCount", { system, &three })), 3);

        // With 0 no particle comes into being; with 1.5 there is one, and its record carries the
        // 1.5 back.
        float none = 0.0f, some = 1.5f;
        EXPECT_EQ(CallText(kSystem, "EmitOne", { system, &none }), "0");
        EXPECT_EQ(CallText(kSystem, "EmitOne", { system, &some }), "1|5,0,1.5,(1.0, 2.0, 3.0)");
    }

    // SetParticles writes the limited lifetimes back into the script's array,
    // drops negative lifetimes (0 stays), and takes the whole array for a size
    // below 0 or beyond it.
    TEST_F(ParticleApiTest, SetParticlesTakesItsSizeRuleAndLimitsLifetimes)
    {
        MonoObject* system = System("Sparks");
        struct Row
        {
            std::vector<float> lifetimes;
            int size;
            bool nullArray;
            const char* result;
        };
        // A result reads as the particle count, the script's array after the call, and the
        // lifetimes read back. In the first row -1 takes all four: 3 is cut to 2 in the array too,
        // -1 stays in the array but is not kept as a particle, so three remain. A size of 0 really
        // means none, unlike -1, and also removes the two particles of the row before. A null
        // array leaves the system empty without an exception.
        const Row rows[] = {
            { { 1.0f, 3.0f, -1.0f, 0.0f }, -1, false, "3|1,2,-1,0|1,2,0" },
            { { 1.0f, 1.5f }, 9, false, "2|1,1.5|1,1.5" },
            { { 1.0f, 1.5f, 0.5f }, 2, false, "2|1,1.5,0.5|1,1.5" },
            { { 1.0f, 1.5f }, 0, false, "0|1,1.5|" },
            { { 1.0f }, 1, true, "0|1|" },
        };
        for (const Row& row : rows)
        {
            int size = row.size;
            MonoBoolean isNull = row.nullArray;
            EXPECT_EQ(CallText(kSystem, "SetThenGet", { system, Floats(row.lifetimes), &size, &isNull }), row.result)
                << row.size;
        }
    }

    TEST_F(ParticleApiTest, GetParticlesFillsWhatTheArrayHoldsAndLeavesTheTail)
    {
        MonoObject* system = System("Sparks");
        int three = 3;
        Call(kSystem, "EmitCount", { system, &three });
        // One array is shorter than the three particles, the other longer. A 9 marks an element
        // the call did not write: the short read has none left, and the long one returns 3 and
        // keeps 5 - 3 = 2 of them at the end.
        int two = 2, five = 5;
        const std::string shortRead = CallText(kSystem, "GetInto", { system, &two });
        EXPECT_EQ(shortRead.substr(0, 2), "2|");
        EXPECT_EQ(shortRead.find('9'), std::string::npos) << shortRead;
        const std::string longRead = CallText(kSystem, "GetInto", { system, &five });
        EXPECT_EQ(longRead.substr(0, 2), "3|");
        EXPECT_EQ(longRead.substr(longRead.size() - 4), ",9,9") << longRead;

        // Without the flag both lengths simply give 0 events; setting it turns the same call with
        // 10 into an exception.
        int length = -1, ten = 10;
        MonoBoolean no = 0, yes = 1;
        EXPECT_EQ(CallText(kSystem, "CollisionEvents", { system, &length, &no }), "0");
        EXPECT_EQ(CallText(kSystem, "CollisionEvents", { system, &ten, &no }), "0");
        EXPECT_EQ(CallText(kSystem, "CollisionEvents", { system, &ten, &yes }), "NullReferenceException: ");
    }

    TEST_F(ParticleApiTest, DestroyedSystemsAndTheRendererFields)
    {
        // These four compare the whole text, so an added message would fail them. The Play() case
        // after them compares only the start and leaves its message open.
        EXPECT_EQ(CallText(kSystem, "OnDestroyed", { Managed("loop") }), "NullReferenceException: ");
        EXPECT_EQ(CallText(kSystem, "OnDestroyed", { Managed("Emit") }), "NullReferenceException: ");
        EXPECT_EQ(CallText(kSystem, "OnDestroyed", { Managed("Play(false)") }), "NullReferenceException: ");
        EXPECT_EQ(CallText(kSystem, "OnDestroyed", { Managed("startColor") }), "NullReferenceException: ");
        // The fan-out collects nothing for a destroyed root.
        EXPECT_EQ(CallText(kSystem, "OnDestroyed", { Managed("Play()") }).rfind("NullReferenceException", 0), 0u);

        float length = 3.5f;
        int mode = 4;
        EXPECT_EQ(CallText(kSystem, "Renderer", { &length, &mode }), "3.5,4,null,Shard");
    }

    TEST_F(ParticleApiTest, EmitterWritesClampWhereTheTableSays)
    {
        struct Row
        {
            const char* member;
            float written;
            float read;
        };
        // Sizes, energies, emissions and the random angular velocity stop at 0, whereas the
        // velocity scale, the angular velocity and the world velocity keep their sign. The two
        // positive rows show that an allowed value passes unchanged.
        const Row rows[] = {
            { "minSize", -1.0f, 0.0f }, { "maxSize", -2.0f, 0.0f }, { "minEnergy", -1.0f, 0.0f },
            { "maxEnergy", 4.0f, 4.0f }, { "minEmission", -3.0f, 0.0f }, { "maxEmission", 7.0f, 7.0f },
            { "rndAngularVelocity", -5.0f, 0.0f }, { "emitterVelocityScale", -1.0f, -1.0f },
            { "angularVelocity", -30.0f, -30.0f }, { "worldVelocity.y", -2.0f, -2.0f },
        };
        MonoObject* emitter = Emitter("Puff");
        for (const Row& row : rows)
        {
            float value = row.written;
            EXPECT_EQ(Unbox<float>(Call(kLegacy, "WriteRead", { emitter, Managed(row.member), &value })), row.read)
                << row.member;
        }
        EXPECT_EQ(CallText(kLegacy, "OnDestroyed"), "NullReferenceException: |NullReferenceException: ");
    }

    // Records cross in degrees and float colours; energy 0 or below drops a
    // record; start energy is at least the energy.
    TEST_F(ParticleApiTest, EmitterParticlesConvertOnTheWayInAndOut)
    {
        MonoObject* emitter = Emitter("Puff");
        EXPECT_EQ(Unbox<int>(Call(kLegacy, "ReadLength", { emitter })), 0);
        // Of the four energies 0 and -1 are dropped, so two records remain. Each begins with
        // energy and start energy: 3 gives 3/3, as the start energy is raised to the energy, while
        // 0.5 gives 0.5/1. The last field is a colour channel that went through a byte, 128/255.
        EXPECT_EQ(CallText(kLegacy, "WriteParticles", { emitter, Floats({ 3.0f, 0.0f, 0.5f, -1.0f }) }),
            "2|3/3/90/-45/1/0/0.5019608;0.5/1/90/-45/1/0/0.5019608;");
        // Stored in radians.
        EXPECT_FLOAT_EQ(Native<ParticleEmitter>(emitter)->GetParticles()[0].rotation, 1.5707964f);

        EXPECT_EQ(CallText(kLegacy, "EmitOne", { emitter }), "1|90/180/2/2/1/0");
    }

    // Simulate runs the frame's step with the given time, and nothing while
    // the emitter is disabled.
    TEST_F(ParticleApiTest, EmitterSimulateStepsTheChainByHand)
    {
        MonoObject* emitter = Emitter("Puff");
        Call(kLegacy, "AddAnimator", { emitter });
        EXPECT_EQ(CallText(kLegacy, "Simulate", { emitter }), "5,5");
    }

    TEST_F(ParticleApiTest, EmitterHoldsAtMost16250Particles)
    {
        MonoObject* emitter = Emitter("Puff");
        LogCapture log;
        // 3750 above the limit: the surplus is cut off and logged, and the call still succeeds
        // with a full emitter.
        int many = 20000;
        EXPECT_EQ(Unbox<int>(Call(kLegacy, "WriteMany", { emitter, &many })), 16250);
        EXPECT_NE(log.Text().find("You are assigning more than 16250 particles"), std::string::npos) << log.Text();

        // The emitter is full now, so emitting one more leaves the count where it is.
        int one = 1;
        EXPECT_EQ(Unbox<int>(Call(kLegacy, "EmitCount", { emitter, &one })), 16250);
        int exact = 16250;
        // Without this the message of the first write would still be in the log and the search
        // below would find it. Exactly 16250 is allowed, so no new message may appear.
        log.Clear();
        EXPECT_EQ(Unbox<int>(Call(kLegacy, "WriteMany", { emitter, &exact })), 16250);
        EXPECT_EQ(log.Text().find("You are assigning"), std::string::npos);

        // Writing replaces the particles, which makes room again: 0 and -1 leave the 2, and
        // emitting 4 gives 6.
        int few = 2;
        Call(kLegacy, "WriteMany", { emitter, &few });
        for (int count : { 0, -1 })
        {
            int value = count;
            EXPECT_EQ(Unbox<int>(Call(kLegacy, "EmitCount", { emitter, &value })), 2) << count;
        }
        int four = 4;
        EXPECT_EQ(Unbox<int>(Call(kLegacy, "EmitCount", { emitter, &four })), 6);
    }

    TEST_F(ParticleApiTest, AnimatorColoursNeedExactlyFiveAndRendererTilesFollowTheCounts)
    {
        MonoObject* emitter = Emitter("Puff");
        MonoObject* animator = Call(kLegacy, "AddAnimator", { emitter });
        struct ColorRow
        {
            int length;
            const char* result;
        };
        // The refused rows still read back five colours: a wrong length or a missing array throws
        // before anything is replaced.
        const ColorRow colorRows[] = {
            { 5, "ok|5,1" },
            { 4, "NuvraException:  Array needs to contain exactly 5 Colors for colorAnimation.|5,0.2" },
            { -1, "NullReferenceException: (null)|5,0.2" },
        };
        for (const ColorRow& row : colorRows)
        {
            int length = row.length;
            EXPECT_EQ(CallText(kLegacy, "SetColorAnimation", { animator, &length }), row.result) << row.length;
        }
        EXPECT_EQ(CallText(kLegacy, "Autodestruct", { animator }), "True,False");

        MonoObject* renderer = Call(kLegacy, "AddRenderer", { emitter });
        struct TileRow
        {
            int x, y;
            const char* result;
        };
        // A tile is x/y/width/height in texture space. With 2 by 2 each is half the texture wide
        // and high, and the list starts with the row at y = 0.5, then goes on to y = 0. A single
        // tile needs no rectangles, so the list is empty, and counts below 1 read back as 1.
        const TileRow tileRows[] = {
            { 2, 2, "2,2|0/0.5/0.5/0.5;0.5/0.5/0.5/0.5;0/0/0.5/0.5;0.5/0/0.5/0.5;" },
            { 1, 1, "1,1|" },
            { 0, -3, "1,1|" },
        };
        for (const TileRow& row : tileRows)
        {
            int x = row.x, y = row.y;
            EXPECT_EQ(CallText(kLegacy, "Tiles", { renderer, &x, &y }), row.result) << row.x << "x" << row.y;
        }
        // The first call leaves three tiles; the one with the missing array throws, and those
        // three are still there after it.
        int three = 3, missing = -1;
        EXPECT_EQ(CallText(kLegacy, "SetTiles", { renderer, &three }), "ok|3");
        EXPECT_EQ(CallText(kLegacy, "SetTiles", { renderer, &missing }), "NullReferenceException: (null)|3");
        // A negative cycle count is not refused but stored as 0.
        float cycles = -3.0f;
        EXPECT_EQ(Unbox<float>(Call(kLegacy, "Cycles", { renderer, &cycles })), 0.0f);
        EXPECT_EQ(CallText(kLegacy, "Aliases", { renderer }), "3,0.75,null");
    }
}
