// The graphics settings manager as the player's start-up loads it: its
// class set-up brings the scene render manager, its list of always
// included shaders comes from the main data file.
#include "Runtime/Core/Settings/GraphicsSettings.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Graphics/Renderers/RendererLevelFixture.h"

namespace GraphicsSettingsTestsDetail
{
using namespace RendererLevelFixture;

// The level's settings store an empty list; resetting keeps the loaded list.
TEST_F(RendererLevel, AnEmptyShaderListLoadsAndTheSettingsClassOwnsTheSceneRenderManager)
{
    EXPECT_NE(GetGraphicsSettingsClassHooks().initialize, nullptr);
    Start("");
    GraphicsSettings* settings = GetGraphicsSettingsIfLoaded();
    ASSERT_NE(settings, nullptr) << console.Text();
    EXPECT_TRUE(settings->GetAlwaysIncludedShaders().empty());
    settings->Reset();
    EXPECT_TRUE(settings->GetAlwaysIncludedShaders().empty());
    EXPECT_NE(GetSceneRenderManagerPtr(), nullptr);
}
} // namespace GraphicsSettingsTestsDetail
