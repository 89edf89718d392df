// The render and quality settings and the occlusion components as scripts
// use them (Scripts/Rendering/SettingsCalls.cs): quality levels clamped and
// remembered under "NuvraGraphicsQuality", each setter's clamp, the scene's
// fog and ambient values, and the occlusion components' fields.
#include "Runtime/Bindings/PlayerPrefsStore.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

void RecordClassCallbacks_QualitySettings();
void RecordClassCallbacks_OcclusionArea();
void RecordClassCallbacks_OcclusionPortal();
void RecordClassCallbacks_RenderSettings();

namespace RenderSettingsTestsDetail
{
    using namespace ScriptApiTestSupport;

    class SettingsApiTest : public ScriptApiTest
    {
    protected:
        // Static, so that its address can be passed as a plain function pointer.
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_QualitySettings();
            RecordClassCallbacks_OcclusionArea();
            RecordClassCallbacks_OcclusionPortal();
            RecordClassCallbacks_RenderSettings();
        }

        void SetUp() override
        {
            PrepareScriptComponentTests(&RecordClasses);
            // A fatal failure inside the base SetUp returns only from that function. The wrapper
            // makes this one return too, before any object is produced.
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            m_Quality = static_cast<QualitySettings*>(ProduceObject(ClassID::QualitySettings, 0, kMemBaseObject, kCreateObjectDefault));
            ASSERT_NE(m_Quality, nullptr);
            m_Quality->Reset();
            m_Quality->GetLevelsForTesting() = QualitySettings::MakeDefaultLevels();
            // The slot and m_Quality hold the same object, so the tests can compare what a script
            // call did with the object itself.
            SetGameManagerByIndex(kQualitySettingsSlot, m_Quality);
            // The player's start-up keeps the level in the preferences.
            QualityApplyHooks& hooks = GetQualityApplyHooks();
            // Both hooks lead to the store that the level test reads, so a level set by a script
            // can be checked there under its key.
            hooks.getPreferenceInt = [](const char* key, int fallback) { return PlayerPrefsStore::GetInt(key, fallback); };
            hooks.setPreferenceInt = [](const char* key, int value) { PlayerPrefsStore::TrySetInt(key, value); };
        }

        void TearDown() override
        {
            // gtest runs TearDown even after a fatal failure in SetUp. Without a runtime, SetUp
            // stopped before m_Quality was made, so there is nothing to undo.
            if (MonoTestRuntime::StartFailed())
                return;
            // The slot is emptied before the object is destroyed, so it never points to a dead
            // one.
            SetGameManagerByIndex(kQualitySettingsSlot, nullptr);
            DestroyObjectNow(m_Quality);
            // SetUp makes no render settings object, so the slot may be empty here; one that is
            // present goes before the base class tears down.
            if (Object* settings = GetGameManagerPointerByIndex(kRenderSettingsSlot))
                DestroyObjectNow(settings);
            ScriptApiTest::TearDown();
        }

        QualitySettings* m_Quality = nullptr;
    };
}
using RenderSettingsTestsDetail::SettingsApiTest;

TEST_F(SettingsApiTest, QualityLevelsAreClampedAndRemembered)
{
    using namespace ScriptApiTestSupport;
    struct Row
    {
        int index;
        const char* expected;
    };
    // Indices clamp to 0 through 5: -5 gives 0 and 40 gives 5. The row with 40 must stay last,
    // because the Increase and Decrease checks below start from level 5.
    for (const Row& row : { Row{ 2, "2,Simple,Simple" }, Row{ -5, "0,Fastest,Fastest" }, Row{ 40, "5,Fantastic,Fantastic" } })
    {
        int index = row.index;
        EXPECT_EQ(CallText("SettingsCalls", "SetLevel", { &index }), row.expected) << row.index;
        // The fallback -1 is no valid level, so a key that was never written fails the comparison
        // instead of passing as level 0.
        EXPECT_EQ(PlayerPrefsStore::GetInt("NuvraGraphicsQuality", -1), m_Quality->GetQualityLevel()) << row.index;
    }
    // At the last level an increase stays there; decreases step down.
    EXPECT_EQ(CallText("SettingsCalls", "Increase"), "5");
    EXPECT_EQ(CallText("SettingsCalls", "Decrease"), "4");
}

TEST_F(SettingsApiTest, SettersClampTheirValues)
{
    using namespace ScriptApiTestSupport;
    // The accepted counts are 1, 2 and 4. Others drop to the next lower one, so 3 gives 2 and 7
    // gives 4, while 0 is raised to 1.
    for (auto [value, expected] : { std::pair{ 3, "2" }, std::pair{ 7, "4" }, std::pair{ 0, "1" }, std::pair{ 4, "4" } })
    {
        int v = value;
        EXPECT_EQ(CallText("SettingsCalls", "Cascades", { &v }), expected) << value;
    }
    EXPECT_EQ(CallText("SettingsCalls", "ClampedValues"), "1|0|2|2|10|-3|2");
    EXPECT_EQ(CallText("SettingsCalls", "RenderSettingsValues"), "True,Linear,0.75,5,50,0.2,0.75,True");
    EXPECT_EQ(CallText("SettingsCalls", "Occlusion"),
        "(1.0, 1.0, 1.0),True|(1.0, 2.0, 3.0),(4.0, 5.0, 6.0),False|NullReferenceException: ");
}
