// The lightmap, light probe and geometry utility API as scripts use it:
// the lightmap list and its mode in the level's settings, a probe set made
// by the engine seen from scripts with its argument checks, and the frustum
// planes and box test. The scripts are in Rendering/LightmapCalls.cs.
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Lighting/LightmapSettings.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <string>

// The tests call static script methods through the fixture and compare what comes back, mostly as
// one text with its fields split by bars. They then look at the native side, the level settings or
// the probe set, to see that a write arrived there or that a refused one changed nothing. SetUp
// hands the class list to the script component setup before the base fixture starts. Value
// arguments travel as addresses of locals, while managed objects are passed as they are.
void RecordClassCallbacks_LightmapSettings();
void RecordClassCallbacks_LightProbes();

namespace LightmapApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "LightmapCalls";

    class LightmapApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_LightmapSettings();
            RecordClassCallbacks_LightProbes();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
        }

        // Two probes, no cells.
        MonoObject* MakeProbes()
        {
            // The native set is filled completely before it gets its managed object, so scripts
            // first see it with two positions, two coefficient sets and two normals.
            LightProbes* probes = static_cast<LightProbes*>(
                ProduceObject(ClassID::LightProbes, 0, kMemBaseObject, kCreateObjectDefault));
            probes->Reset();
            std::vector<LightProbeCoefficients> sets(2);
            // The one coefficient that is set here; the test of the refused coefficient write
            // expects this 0.5 to be read back.
            sets[0].sh[0] = 0.5f;
            probes->SetData({ Vector3f(0, 0, 0), Vector3f(1, 0, 0) }, sets, {}, { Vector3f(0, 0, 1), Vector3f(0, 0, 1) });
            return GetOrCreateManagedObject(probes);
        }
    };

    TEST_F(LightmapApiTest, TheModeTakesOnlyItsFourValues)
    {
        // The order matters: 2 comes last, so it is the mode that the refused values below must
        // leave in place, both in the script's text and in the native settings.
        for (int mode : { 0, 3, 2 })
            EXPECT_EQ(CallText(kCalls, "SetMode", { &mode }), "ok|" + std::to_string(mode));
        for (int bad : { 4, -1 })
            EXPECT_EQ(CallText(kCalls, "SetMode", { &bad }), "ArgumentException: Invalid value for lightmapsmode|2")
                << bad;
        EXPECT_EQ(GetLightmapSettings().GetLightmapsMode(), 2);
    }

    TEST_F(LightmapApiTest, LightmapsRoundTripThroughTheLevelSettings)
    {
        EXPECT_EQ(CallText(kCalls, "RoundTrip"), "2|True|True|True|True");
        const LightmapSettings& settings = GetLightmapSettings();
        ASSERT_EQ(settings.GetLightmaps().size(), 2u);
        EXPECT_EQ(settings.GetLightmaps()[1].m_IndirectLightmap.GetInstanceID(), 0);
        // The table follows the list: three ids per lightmap.
        EXPECT_EQ(settings.GetTextureIDTable().size(), 6u);

        // Finding the name at position 0 with rfind is a starts-with test, so the message after it
        // is left open. The list must still hold its two entries afterwards: a failed assignment
        // is not half applied.
        EXPECT_EQ(CallText(kCalls, "NullElement").rfind("NullReferenceException", 0), 0u);
        EXPECT_EQ(GetLightmapSettings().GetLightmaps().size(), 2u);
        EXPECT_EQ(Unbox<int>(Call(kCalls, "ClearWithNull")), 0);
    }

    TEST_F(LightmapApiTest, AProbeSetIsSeenAndCheckedFromScripts)
    {
        MonoObject* probes = MakeProbes();
        Call(kCalls, "UseProbes", { probes });
        EXPECT_TRUE(Unbox<MonoBoolean>(Call(kCalls, "ProbesAre", { probes })));
        EXPECT_EQ(GetLightProbes(), Native<LightProbes>(probes));
        // The two getters differ: the set is the current one, yet having no cells it is not handed
        // out as usable.
        EXPECT_EQ(GetUsableLightProbes(), nullptr);
        // The last number is the coefficient count over the whole set: 2 probes * 9 * 3 = 54.
        EXPECT_EQ(CallText(kCalls, "Describe", { probes }), "2|0|2|54");

        // 27 values would fill one probe, but the set has two and needs 54. The refused call
        // leaves the old 0.5, and the accepted one reads back 3.
        int wrong = 27;
        float value = 3.0f;
        EXPECT_EQ(CallText(kCalls, "SetCoefficients", { probes, &wrong, &value }),
            "ArgumentException: Coefficients array must have probeCount*9*3 elements|0.5");
        int right = 54;
        EXPECT_EQ(CallText(kCalls, "SetCoefficients", { probes, &right, &value }), "ok|3");

        // The length is checked before the native object: with a wrong length even the unbound
        // object gives the ArgumentException. Only the full 27 gets as far as its
        // NullReferenceException.
        for (int length : { 26, -1 })
        {
            EXPECT_EQ(CallText(kCalls, "Interpolate", { probes, &length }),
                "ArgumentException: Coefficients array must have 9*3 elements");
            EXPECT_EQ(CallText(kCalls, "InterpolateOnUnbound", { &length }),
                "ArgumentException: Coefficients array must have 9*3 elements");
        }
        int full = 27;
        EXPECT_EQ(CallText(kCalls, "Interpolate", { probes, &full }), "ok");
        EXPECT_EQ(CallText(kCalls, "InterpolateOnUnbound", { &full }).rfind("NullReferenceException", 0), 0u);
    }

    TEST_F(LightmapApiTest, FrustumPlanesAndTheBoxTest)
    {
        Matrix4x4f identity;
        identity.SetIdentity();
        // A plane is written as normal x, y, z and distance, and a point is inside where the dot
        // product plus the distance is not negative. The identity matrix gives the cube from -1 to
        // 1: 1,0,0,1 means x + 1 >= 0, and -1,0,0,1 means x <= 1.
        EXPECT_EQ(CallText(kCalls, "Planes", { &identity }), "1,0,0,1;-1,0,0,1;0,1,0,1;0,-1,0,1;0,0,1,1;0,0,-1,1;");

        struct Row
        {
            Vector3f center;
            Vector3f size;
            bool noPlanes;
            bool inside;
        };
        // The box centred at 1.2 has its centre beyond the plane x = 1 but reaches back across it,
        // so touching counts as inside; the one at 3 lies wholly beyond. In the last row there is
        // no plane to reject the box, so even 100,100,100 passes.
        const Row rows[] = {
            { Vector3f(0, 0, 0), Vector3f(0.5f, 0.5f, 0.5f), false, true },
            { Vector3f(1.2f, 0, 0), Vector3f(1, 1, 1), false, true },
            { Vector3f(3, 0, 0), Vector3f(1, 1, 1), false, false },
            { Vector3f(0, 0, -5), Vector3f(1, 1, 1), false, false },
            { Vector3f(100, 100, 100), Vector3f(1, 1, 1), true, true },
        };
        for (Row row : rows)
        {
            MonoBoolean noPlanes = row.noPlanes;
            EXPECT_EQ(bool(Unbox<MonoBoolean>(Call(kCalls, "Test", { &identity, &row.center, &row.size, &noPlanes }))),
                row.inside)
                << row.center.x << "," << row.center.z;
        }
    }
}
