// GUI.DrawTexture on a real GL ES device: a script's OnGUI draws a picture it
// made (4 x 1 pixels, nearest filtering) stretched, cropped and fitted into
// 32-pixel squares of a 64-pixel frame, and a fourth time in a mode that
// draws nothing; the frame shows which pixels each mode covered, and in which
// colours.
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/GUIServices.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Graphics/Textures/Texture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Material();

namespace GUIDrawTextureTestsDetail
{
    using namespace ScriptApiTestSupport;

    class GUIDrawTextureTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_Texture2D();
            RecordClassCallbacks_Shader();
            RecordClassCallbacks_Material();
        }

        void SetUp() override
        {
            m_Device = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(64);
            ASSERT_TRUE(m_Device->ok());
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            RegisterGraphicsModule();
            if (GetSceneRenderManagerPtr() == nullptr)
                CreateSceneRenderManager();
            GetSceneRenderManager().SetWindowRect(Rectf{ 0, 0, 64.0f, 64.0f });
            if (GetScreenManagerPtr() == nullptr)
                InitScreenManager();
            GetScreenManagerPtr()->SetScreenSize(64, 64);
            m_Previous = GetGUIServices();
            SetGUIServices(nullptr);
            RegisterGUIModule();
            GetGUIServices()->CreateGUIManager();
        }

        void TearDown() override
        {
            // A set-up that stopped at the runtime or the device made
            // nothing to undo.
            if (MonoTestRuntime::StartFailed() || m_Device == nullptr || !m_Device->ok())
                return;
            GetGUIServices()->DestroyGUIManager();
            SetGUIServices(m_Previous);
            ScriptApiTest::TearDown();
            m_Device.reset();
        }

        std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Device;
        GUIServices* m_Previous = nullptr;
    };
}

using GUIDrawTextureTestsDetail::GUIDrawTextureTest;

TEST_F(GUIDrawTextureTest, ScaleModesPlaceThePictureStretchedCroppedAndFitted)
{
    using namespace GUIDrawTextureTestsDetail;
    Texture* picture = Native<Texture>(Call("GUITextureCalls", "Setup"));
    ASSERT_NE(picture, nullptr);
    picture->SetFilterMode(0);
    glClearColor(0.5f, 0.5f, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_NE(GetRenderingServices(), nullptr);
    GetGUIServices()->Repaint();
    glFinish();
    EXPECT_EQ(Unbox<int>(Call("GUITextureCalls", "Repaints")), 1);
    const plat::FrameImage image = m_Device->target().Read();
    auto covered = [&](int x, int y) { return GLTest::PixelAt(image, x, y) != 0x808080FFu; };
    // Stretched and cropped pictures fill their squares.
    for (int x : { 1, 30, 33, 62 })
        for (int y : { 1, 30 })
            EXPECT_TRUE(covered(x, y)) << x << "," << y;
    // Fitted: the 4-to-1 picture is 32 x 8, 12 pixels down in its square.
    for (auto [y, inside] : { std::pair { 43, false }, { 45, true }, { 50, true }, { 53, false } })
        EXPECT_EQ(covered(16, y), inside) << y;
    // The stretched picture shows its four columns, 8 pixels each, in the
    // colours the script set, with hard edges: the nearest filtering set on
    // the texture reached the device (bilinear would blend 0 with the white
    // column across the wrap, and 7 with 8).
    for (auto [x, rgba] : { std::pair { 0, 0xFF0000FFu }, { 7, 0xFF0000FFu }, { 8, 0x00FF00FFu }, { 12, 0x00FF00FFu },
             { 20, 0x0000FFFFu }, { 28, 0xFFFFFFFFu } })
        EXPECT_EQ(GLTest::PixelAt(image, x, 2), rgba) << x;
    // Mode 3 draws nothing.
    EXPECT_FALSE(covered(48, 48));
}
