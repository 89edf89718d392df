// The scene's render settings as the device sees them: the fog vectors with
// fog on and off, colours in linear and gamma space, the ambient the loops
// hand on, the fog factor's curve, and the density clamp of loaded data
// against the scripting setter that keeps what it is given.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/PersistentClassIDs.h"
#include "Runtime/Graphics/Prismol/PassState.h"
#include "Runtime/Graphics/Scene/RenderSettings.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <gtest/gtest.h>

// Declared by hand so SetUp can call them directly; the signatures must match the definitions, or
// the test will not link.
void RecordClassCallbacks_EditorExtension();
void RecordClassCallbacks_RenderSettings();

namespace
{
// Keeps the last ambient colour it was handed, so a test can read back what SetupAmbient sent.
class AmbientDevice : public PlainGfxDevice
{
public:
    void SetAmbient(const float color[4]) override
    {
        for (int i = 0; i < 4; ++i)
            ambient[i] = color[i];
    }
    float ambient[4] = {};
};

class RenderSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry has to exist before the two classes are recorded, and the three callback
        // passes then work on what was recorded.
        InitializeObjectRegistry();
        RecordClassCallbacks_EditorExtension();
        RecordClassCallbacks_RenderSettings();
        CallRegisterClassCallbacks();
        CallInitializeClassCallbacks();
        CallPostInitializeClassCallbacks();
        // With the slot empty, this call creates the settings object, so each test starts from the
        // defaults.
        m_Settings = GetRenderSettings();
        ASSERT_NE(m_Settings, nullptr);
    }
    void TearDown() override
    {
        // The colour space is global state, so it goes back to 0 here rather than leaking into the
        // next test.
        SetActiveColorSpace(0);
        // Destroyed while its class is still registered. m_Settings must point to a live object
        // here, so a test that destroys it has to store the replacement.
        DestroyObjectNow(m_Settings);
        CallCleanupClassCallbacks();
        CleanupObjectRegistry();
    }
    Vector4f Vector(int index) const { return m_Device.GetBuiltinParamValues().GetVector(index); }

    RenderSettings* m_Settings = nullptr;
    AmbientDevice m_Device;
};

TEST_F(RenderSettingsTest, OneManagerPerSceneInItsSlotAndGoneWithIt)
{
    EXPECT_EQ(GetGameManagerPointerByIndex(kRenderSettingsSlot), m_Settings);
    EXPECT_EQ(GetRenderSettings(), m_Settings);
    EXPECT_STREQ(m_Settings->GetName(), "RenderSettings");
    DestroyObjectNow(m_Settings);
    EXPECT_EQ(GetGameManagerPointerByIndex(kRenderSettingsSlot), nullptr);
    // Storing the new pointer also gives TearDown a live object to destroy.
    m_Settings = GetRenderSettings(); // a fresh one with the defaults
    EXPECT_FLOAT_EQ(m_Settings->m_LinearFogEnd, 300.0f);
    EXPECT_EQ(m_Settings->m_FogMode, 3);
}

TEST_F(RenderSettingsTest, FogVectorsFollowTheFogSwitch)
{
    m_Settings->m_FogColor = StoredColor{0.25f, 0.5f, 0.75f, 1.0f};
    m_Settings->m_LinearFogStart = 5.0f;
    m_Settings->m_LinearFogEnd = 50.0f;
    m_Settings->m_FogDensity = 0.2f;
    m_Settings->m_FogMode = 1;
    m_Settings->ApplyFog(m_Device);
    // Mode 1 is stored, but m_Fog is still off, so the scene mode is 0 and the range is pushed out
    // to 10000 and 20000 with density 0.
    EXPECT_EQ(Prismol::GetSceneFogMode(), 0);
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogStart).x, 10000.0f);
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogEnd).w, 20000.0f);
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogDensity).y, 0.0f);
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogColor).z, 0.75f); // written with fog off too

    m_Settings->m_Fog = true;
    m_Settings->ApplyFog(m_Device);
    EXPECT_EQ(Prismol::GetSceneFogMode(), 1);
    // Start was read in x above and is read in z here, so a value written to one component alone
    // would fail.
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogStart).z, 5.0f);
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogEnd).x, 50.0f);
    EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogDensity).w, 0.2f);
    // The setter updates the scene mode by itself; no ApplyFog follows.
    m_Settings->SetUseFog(false);
    EXPECT_EQ(Prismol::GetSceneFogMode(), 0);
}

TEST_F(RenderSettingsTest, ColoursReachTheDeviceInTheActiveColourSpace)
{
    struct Case
    {
        int colorSpace;
        float fog, ambient, ambientAlpha;
    };
    // Space 1 is linear: fog 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4 = 0.214. Ambient is converted
    // first and halved after: 0.2 gives 0.0331, then 0.0166, while halving first would give 0.010.
    // In gamma space 0.2 is just halved to 0.1. Alpha 1 ends as 0.5 in both.
    for (const Case& c : {Case{1, 0.214f, 0.0166f, 0.5f}, Case{0, 0.5f, 0.1f, 0.5f}})
    {
        SetActiveColorSpace(c.colorSpace);
        // The expected numbers come from the default colours.
        m_Settings->Reset();
        m_Settings->ApplyFog(m_Device);
        m_Settings->SetupAmbient(m_Device);
        EXPECT_NEAR(Vector(BuiltinShaderParam::kVectorFogColor).x, c.fog, 0.001f) << c.colorSpace;
        EXPECT_FLOAT_EQ(Vector(BuiltinShaderParam::kVectorFogColor).w, 1.0f) << c.colorSpace;
        EXPECT_NEAR(m_Device.ambient[0], c.ambient, 0.0005f) << c.colorSpace;
        EXPECT_FLOAT_EQ(m_Device.ambient[3], c.ambientAlpha) << c.colorSpace;
    }
}

TEST_F(RenderSettingsTest, FogFactorIsExponentialSquaredWhateverTheMode)
{
    m_Settings->m_FogDensity = 0.1f;
    // With fog off the factor is 0, whatever the density.
    EXPECT_FLOAT_EQ(m_Settings->CalcFogFactor(10.0f), 0.0f);
    m_Settings->m_Fog = true;
    m_Settings->m_FogMode = 1;
    // Density 0.1 × distance 10 = 1, squared 1, so the factor is 1 - e^-1, about 0.632, although
    // the mode is 1.
    EXPECT_NEAR(m_Settings->CalcFogFactor(10.0f), 1.0f - std::exp(-1.0f), 1e-6f);
}

TEST_F(RenderSettingsTest, LoadedDensityIsClampedButTheSetterKeepsItsValue)
{
    m_Settings->m_FogDensity = 2.0f;
    m_Settings->m_HaloStrength = -1.0f;
    // Density is cut from 2 to 1 and halo strength raised from -1 to 0.
    m_Settings->CheckConsistency();
    EXPECT_FLOAT_EQ(m_Settings->m_FogDensity, 1.0f);
    EXPECT_FLOAT_EQ(m_Settings->m_HaloStrength, 0.0f);
    m_Settings->SetFogDensity(2.0f);
    EXPECT_FLOAT_EQ(m_Settings->m_FogDensity, 2.0f);
}
}
