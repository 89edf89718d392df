// The graphics module's registration and the per-frame steps it answers.
#include "Runtime/Graphics/Renderers/GraphicsModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

TEST_F(RendererTest, ThePlayerLoopStepsUpdateRenderersAndAnswerTheWindowSize)
{
    const int before = g_ModuleTable.count;
    RegisterGraphicsModule();
    RegisterGraphicsModule();
    EXPECT_EQ(g_ModuleTable.count, before + 1);
    RenderingServices* services = GetRenderingServices();
    ASSERT_EQ(services, &GetGraphicsRenderingServices());

    LoggingRenderer* r = NewRenderer("r");
    services->UpdateAllRenderers();
    EXPECT_TRUE(r->IsInScene());
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 640, 960});
    EXPECT_EQ(services->GetScreenWidth(), 640);
    EXPECT_EQ(services->GetScreenHeight(), 960);
    services->RenderCameras();
    services->RenderSecondCameraPass();
    services->SceneEndOfFrame();
    SetRenderingServices(nullptr);
}
