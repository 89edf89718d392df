// The graphics module's registration and the per-frame steps it answers.
#include "Runtime/Graphics/Renderers/GraphicsModule.h"

#include "Runtime/Core/Objects/ModuleTable.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Graphics/Renderers/GraphicsRenderingServices.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Tests/Runtime/Graphics/Renderers/RendererTestSupport.h"

#include <string>

// Registers the module and drives its frame steps through the general RenderingServices interface,
// then checks the effect on a renderer and on the window size. A separate test makes class ID 17
// from the object registry and reads its stored layout as text. That one has no fixture, so it
// sets up the registry, events and class callbacks itself and takes them down in reverse order.
TEST_F(RendererTest, ThePlayerLoopStepsUpdateRenderersAndAnswerTheWindowSize)
{
    // Compared with the count before, as the table may already hold modules; the second
    // registration must add nothing.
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
    // The services pointer is global, so it is cleared to keep later tests from finding it.
    SetRenderingServices(nullptr);
}

// The graphics module's data-less component: made by its class ID, and its
// stored form is the component's alone.
TEST(PipelineComponent, IsMadeByItsClassIDAndStoresOnlyTheComponentPart)
{
    InitializeObjectRegistry();
    InitializeEventManager();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_GameObject();
    RecordClassCallbacks_Component();
    RecordClassCallbacks_Pipeline();
    CallRegisterClassCallbacks();
    CallInitializeClassCallbacks();
    Object* made = ProduceObject(17, 0, kMemBaseObject, kCreateObjectDefault);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Pipeline*>(made), nullptr);
    EXPECT_EQ(made->GetClassID(), 17);
    TypeTree tree;
    TypeTreeTransfer transfer(tree, kNoTransferFlags, made, int(sizeof(Pipeline)));
    static_cast<Pipeline*>(made)->Transfer(transfer);
    const std::string text = TypeTreeToString(tree);
    // One field at the top, the component's reference to its GameObject.
    EXPECT_EQ(text.rfind("m_GameObject (PPtr<GameObject>)", 0), 0u) << text;
    size_t topLevel = 0;
    // Nested fields are indented, so a line that starts without a space is a top-level field. The
    // break must come before the step: with no newline left, find gives npos, and npos + 1 wraps
    // to 0, which would start the text over without end.
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1)
    {
        topLevel += text[at] != ' ' ? 1 : 0;
        if (text.find('\n', at) == std::string::npos)
            break;
    }
    EXPECT_EQ(topLevel, 1u) << text;
    DestroyObjectNow(made);
    CallCleanupClassCallbacks();
    CleanupEventManager();
    CleanupObjectRegistry();
}
