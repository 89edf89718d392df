// The Light API as scripts use it, inside the real managed runtime: the
// light's clamps and its later consistency check, the render mode's check,
// the lights of a kind on a layer, the cookie rules, the pixel light count
// shared with the quality level, and the probe group that keeps nothing.
// The scripts are in Rendering/LightCalls.cs.
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptFrameTestSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// Defined elsewhere and declared here by hand, so that RecordClasses can add these classes to the
// base engine set.
void RecordClassCallbacks_Light();
void RecordClassCallbacks_LightProbeGroup();
void RecordClassCallbacks_LightmapSettings();
void RecordClassCallbacks_LightProbes();
void RecordClassCallbacks_QualitySettings();

namespace LightTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "LightCalls";
    // Passed to the scripts as plain ints, both to create a light and to ask for lights of one
    // kind.
    constexpr int kSpot = 0, kDirectional = 1, kPoint = 2;

    // Creates lights through the script calls and reads the native Light behind the wrapper
    // wherever a test needs values as the engine stores them.
    class LightApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Light();
            RecordClassCallbacks_LightProbeGroup();
            RecordClassCallbacks_LightmapSettings();
            RecordClassCallbacks_LightProbes();
            RecordClassCallbacks_QualitySettings();
        }

        void SetUp() override
        {
            // The class recorder is handed over before the base SetUp runs, and the wrapper below
            // ends SetUp if that one fails fatally.
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
        }

        MonoObject* Create(const char* name, int type)
        {
            MonoObject* light = Call(kCalls, "Create", { Managed(name), &type });
            // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value
            // and cannot be used in a function that returns one. A failure is reported and the
            // test goes on with the wrapper.
            EXPECT_NE(Native<Light>(light), nullptr);
            return light;
        }

        // Writes the named member and returns what the script reads back, so the result shows any
        // clamping done on the way in.
        float WriteRead(MonoObject* light, const char* member, float value)
        {
            return Unbox<float>(Call(kCalls, "WriteRead", { light, Managed(member), &value }));
        }
    };

    TEST_F(LightApiTest, WritesAreClampedByTheLightAndShadowValuesUntilTheNextCheck)
    {
        struct Row
        {
            const char* member;
            float written;
            float read;
        };
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // All rows run in order on the same light. The shadow rows stand after the last spotAngle
        // and cookieSize rows on purpose: either write would run the check and change the stored
        // shadow values. NaN lands on the low end, as with spotAngle, which gives 1, while
        // infinity gives the high end, 179. The two inert members ignore the write and read 0.
        const Row rows[] = {
            { "intensity", 10.0f, 8.0f }, { "intensity", -1.0f, 0.0f }, { "intensity", 3.5f, 3.5f },
            { "range", -5.0f, 0.0f }, { "range", nan, 0.0f }, { "range", 25.0f, 25.0f },
            { "spotAngle", 200.0f, 179.0f }, { "spotAngle", 0.0f, 1.0f }, { "spotAngle", 45.0f, 45.0f },
            { "spotAngle", nan, 1.0f }, { "spotAngle", std::numeric_limits<float>::infinity(), 179.0f },
            { "cookieSize", -2.0f, 0.0f }, { "cookieSize", nan, 0.0f },
            // Stored as given: the light checks them only when the spot
            // angle or cookie size is written.
            { "shadowBias", 20.0f, 20.0f }, { "shadowSoftness", 0.5f, 0.5f }, { "shadowStrength", 7.0f, 7.0f },
            { "inertValueA", 4.0f, 0.0f }, { "inertValueB", -4.0f, 0.0f },
        };
        MonoObject* light = Create("Lamp", kSpot);
        for (const Row& row : rows)
            EXPECT_EQ(WriteRead(light, row.member, row.written), row.read) << row.member << " " << row.written;

        // The next spot angle write runs the check over the stored values.
        WriteRead(light, "spotAngle", 30.0f);
        // A reference into the light, so the checks further down see the values after each later
        // write without fetching them again.
        const ShadowSettings& shadows = Native<Light>(light)->GetShadowSettings();
        // The check brings the bias from 20 down to 10 and lifts the softness from 0.5 to 1, but
        // leaves a strength of 7 as it is.
        EXPECT_EQ(shadows.m_Bias, 10.0f);
        EXPECT_EQ(shadows.m_Softness, 1.0f);
        EXPECT_EQ(shadows.m_Strength, 7.0f);

        // Shadow values that are no number take the low end of their range.
        WriteRead(light, "shadowBias", nan);
        WriteRead(light, "shadowSoftness", nan);
        WriteRead(light, "spotAngle", 30.0f);
        EXPECT_EQ(shadows.m_Bias, 0.0f);
        EXPECT_EQ(shadows.m_Softness, 1.0f);
    }

    TEST_F(LightApiTest, RenderModeOutsideItsThreeValuesRaisesAndKeepsTheOldMode)
    {
        MonoObject* light = Create("Lamp", kPoint);
        int one = 1;
        // The text is the outcome of the write, then the mode read back afterwards. Mode 1 is set
        // first so that the refused writes have an old value to keep.
        EXPECT_EQ(CallText(kCalls, "SetRenderMode", { light, &one }), "ok|1");
        // The nearest values on either side of the valid range 0 to 2.
        for (int bad : { 3, -1 })
        {
            int mode = bad;
            EXPECT_EQ(CallText(kCalls, "SetRenderMode", { light, &mode }),
                "ArgumentException: Invalid value for renderMode|1")
                << bad;
        }
        // The value is refused before the light is looked for.
        int three = 3;
        EXPECT_EQ(CallText(kCalls, "SetRenderModeOnDestroyed", { &three }),
            "ArgumentException: Invalid value for renderMode");
        int two = 2;
        // A valid mode passes the value check and only then fails on the missing light, which
        // proves the order of the two checks.
        EXPECT_EQ(CallText(kCalls, "SetRenderModeOnDestroyed", { &two }).rfind("NullReferenceException", 0), 0u);
    }

    TEST_F(LightApiTest, GetLightsGivesTheEnabledLightsOfTheKindOnTheLayerInOrder)
    {
        Create("SpotA", kSpot);
        Create("Point", kPoint);
        MonoObject* b = Create("SpotB", kSpot);
        MonoObject* off = Create("SpotOff", kSpot);
        // A mask of 8 has only bit 3 set, so SpotB lights layer 3 and no other.
        int onlyLayer3 = 1 << 3;
        Call(kCalls, "SetCullingMask", { b, &onlyLayer3 });
        Call(kCalls, "Disable", { off });

        struct Row
        {
            int type;
            int layer;
            const char* names;
        };
        // SpotA keeps its default mask and shows up on layers 0 and 3; SpotOff is disabled and
        // appears in no row. Layer 31 is the highest bit of the mask. Layers 32 and -1 lie outside
        // it and must give an empty list, since shifting by them is undefined.
        const Row rows[] = {
            { kSpot, 0, "SpotA" }, { kSpot, 3, "SpotA,SpotB" }, { kPoint, 31, "Point" },
            { kDirectional, 0, "" }, { kSpot, 32, "" }, { kSpot, -1, "" },
        };
        // Copied, not bound by const reference, because the call takes the addresses of type and
        // layer as non-const arguments.
        for (Row row : rows)
            EXPECT_EQ(CallText(kCalls, "Lights", { &row.type, &row.layer }), row.names) << row.type << "/" << row.layer;
    }

    TEST_F(LightApiTest, CookiesFollowTheKindOfLight)
    {
        MonoObject* point = Create("Point", kPoint);
        MonoObject* spot = Create("Spot", kSpot);
        MonoObject* directional = Create("Sun", kDirectional);
        EXPECT_EQ(CallText(kCalls, "Unset", { point }), "True|True|True");

        int w = 16, h = 16, tall = 32;
        // A plain texture cannot be a point light's cookie.
        EXPECT_EQ(CallText(kCalls, "SetCookie", { point, &w, &h }), "null");
        // The same 16 by 32 texture is kept by a directional light and refused by a spot light
        // just below: the square rule belongs to the spot light alone.
        EXPECT_EQ(CallText(kCalls, "SetCookie", { directional, &w, &tall }), "kept");
        {
            LogCapture log;
            EXPECT_EQ(CallText(kCalls, "SetCookie", { spot, &w, &tall }), "null");
            EXPECT_TRUE(log.Contains("Spotlight cookies must be square (width and height must be equal)")) << log.Text();
        }
        EXPECT_EQ(CallText(kCalls, "SetCookie", { spot, &w, &h }), "kept");
        // Only the next check drops a cookie the new kind cannot carry.
        int toPoint = kPoint;
        // The spot light's square cookie is still there right after the change to a point light
        // and is gone once a check has run.
        EXPECT_EQ(CallText(kCalls, "CookieAcrossTypeChange", { spot, &toPoint }), "kept|null");
    }

    TEST_F(LightApiTest, ColourAndPixelLightCountReachTheEngine)
    {
        MonoObject* light = Create("Lamp", kPoint);
        // Four packed floats stand in memory like the managed colour struct, so the array can be
        // passed as a value-type argument.
        float color[4] = { 0.25f, 0.5f, 0.75f, 1.0f };
        Call(kCalls, "SetColor", { light, color });
        const Vector4f& stored = Native<Light>(light)->GetColor();
        EXPECT_EQ(stored.x, 0.25f);
        EXPECT_EQ(stored.z, 0.75f);
        // Unboxing gives a pointer into the managed object, not a copy, so the value is read
        // before any further managed call.
        const float* read = static_cast<const float*>(mono_object_unbox(Call(kCalls, "GetColor", { light })));
        EXPECT_EQ(read[1], 0.5f);

        // Game managers are global and may already be loaded by another test, so one is created
        // only for an empty slot. It has to exist before GetQualitySettings is used.
        if (!IsGameManagerLoaded(kQualitySettingsSlot))
            SetGameManagerByIndex(kQualitySettingsSlot, CreateGameManagerFromCode(ClassID::QualitySettings));
        QualitySettings& quality = GetQualitySettings();
        int count = 7;
        Call(kCalls, "SetPixelLightCount", { &count });
        // Checked in both directions: 7 written by the script is seen by the engine, and 2 written
        // by the engine is seen by the script, so neither side holds a count of its own.
        EXPECT_EQ(quality.GetCurrent().pixelLightCount, 7);
        quality.SetPixelLightCount(2);
        EXPECT_EQ(Unbox<int>(Call(kCalls, "PixelLightCount")), 2);
    }

    TEST_F(LightApiTest, AProbeGroupKeepsNoPositions)
    {
        EXPECT_EQ(Unbox<int>(Call(kCalls, "ProbeGroupPositionCount")), 0);
    }
}
