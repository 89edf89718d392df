// Canvas frames through the real GL ES device and the frame hooks the canvas
// module installs in the player loop: an overlay canvas of 128 x 128 pixels
// drawn with our UI shaders and a 4 x 4 checker made here (point filtered).
// Each frame is compared with its golden, the glDrawElements calls are
// counted against the sub-meshes drawn, and the batched mesh survives an
// idle frame while a colour change remakes it.
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tests/Runtime/UI/Support/CanvasTestSupport.h"

#include <GLES2/gl2.h>

#include <memory>

namespace
{
class CanvasGoldenFrame : public CanvasTest::Fixture
{
protected:
    void SetUp() override
    {
        m_Context = std::make_unique<GLTest::ContextScope>(2);
        m_Target = std::make_unique<GLTest::OffscreenTarget>(128, 128);
        ASSERT_TRUE(m_Context->ok() && m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(2));
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        CanvasTest::Fixture::SetUp();
        m_Checker = MakeTexture(64);
        m_White = MakeTexture(255);
    }
    void TearDown() override
    {
        CanvasTest::Fixture::TearDown();
        CleanupGfxDevice();
        m_Target.reset();
        m_Context.reset();
    }
    int ScreenWidth() const override { return 128; }
    int ScreenHeight() const override { return 128; }

    // A 4 x 4 texture, point filtered: a checker of `dark` and white.
    Texture2D* MakeTexture(uint8_t dark)
    {
        Texture2D* texture = static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        texture->Reset();
        EXPECT_TRUE(texture->InitTexture(4, 4, kTextureFormatRGBA32, 0));
        uint8_t* p = texture->GetRawImageData();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x, p += 4)
            {
                const uint8_t v = ((x + y) & 1) ? 255 : dark;
                p[0] = p[1] = p[2] = v;
                p[3] = 255;
            }
        texture->SetFilterMode(0);
        texture->UploadTexture(false);
        return texture;
    }

    Canvas* NewOverlay(const char* name, RectTransform* parent = nullptr, int order = 0)
    {
        RectTransform* rt = NewRect(name, parent);
        GameObject& go = rt->GetGameObject();
        go.Deactivate();
        Canvas* canvas = SceneBuilding::Attach<Canvas>(go);
        canvas->SetSortingOrder(order);
        canvas->SetRenderMode(kScreenSpaceOverlay);
        go.Activate();
        return canvas;
    }

    // A quad element given in screen pixels below `parent` (whose space is
    // centred on the screen).
    CanvasRenderer* NewQuad(const char* name, RectTransform* parent, float x0, float y0, float x1, float y1,
        ColorRGBA32 color, Material* material, Texture* texture = nullptr)
    {
        RectTransform* rt = NewRect(name, parent, {ClassID::CanvasRenderer});
        CanvasRenderer* renderer = Get<CanvasRenderer>(rt);
        std::vector<UIVertex> quad;
        CanvasTest::Quad(quad, x0 - 64, y0 - 64, x1 - 64, y1 - 64, color);
        renderer->SetVertices(quad.data(), 4);
        // Elements without a texture of their own draw the white one, as the
        // managed graphics hand it over.
        renderer->SetMaterial(material, texture != nullptr ? texture : m_White);
        return renderer;
    }

    // One frame through the installed hooks, in loop order; answers the
    // glDrawElements calls made.
    size_t Frame()
    {
        PlayerLoopCallbacks& hooks = GetPlayerLoopCallbacks();
        EXPECT_TRUE(hooks.canvasFrameStart && hooks.canvasUpdateA && hooks.canvasWillRenderCanvases &&
            hooks.canvasUpdateB && hooks.canvasUpdateC && hooks.canvasRender);
        hooks.canvasFrameStart();
        hooks.canvasUpdateA();
        hooks.canvasWillRenderCanvases();
        hooks.canvasUpdateB();
        hooks.canvasUpdateC();
        m_Device->BeginFrame();
        const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        GLTest::GLCallRecorder recorder;
        hooks.canvasRender();
        m_Device->EndFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return recorder.Count("glDrawElements");
    }

    static int DrawnSubMeshes(Canvas& canvas)
    {
        int drawn = 0;
        std::vector<Canvas*> work{&canvas};
        while (!work.empty())
        {
            Canvas* c = work.back();
            work.pop_back();
            for (const auto& entry : c->GetBatchMeshes())
                for (size_t s = 0; s < entry.second.nestedFlags.size(); ++s)
                    drawn += entry.second.nestedFlags[s] == 0 && entry.second.mesh->GetSubMesh(int(s)).indexCount > 0;
            for (Canvas* nested : c->GetNestedCanvases())
                work.push_back(nested);
        }
        return drawn;
    }

    uint32_t Pixel(int x, int y) { return GLTest::PixelAt(m_Target->Read(), x, 127 - y) >> 8; }

    std::unique_ptr<GLTest::ContextScope> m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES20* m_Device = nullptr;
    Texture2D* m_Checker = nullptr;
    Texture2D* m_White = nullptr;
};

const ColorRGBA32 kRed{255, 0, 0, 255};
const ColorRGBA32 kGreen{0, 255, 0, 255};
const ColorRGBA32 kWhite{255, 255, 255, 255};
const ColorRGBA32 kYellow{255, 255, 0, 255};
}

TEST_F(CanvasGoldenFrame, FiveQuadsOfTwoMaterialsDrawInThreeBatches)
{
    Canvas* canvas = NewOverlay("canvas");
    RectTransform* root = canvas->GetRectTransform();
    // Within a depth, the material with the smaller id sorts first: "plain"
    // is that one, so the two checkered quads end up next to each other.
    Material* plain = NewUIMaterial();
    Material* checkered = NewUIMaterial();
    if (checkered->GetInstanceID() < plain->GetInstanceID())
        std::swap(plain, checkered);
    NewQuad("a", root, 8, 8, 48, 48, kRed, plain);
    NewQuad("b over a", root, 32, 32, 72, 72, kWhite, checkered, m_Checker);
    // The renderer's tint multiplies the vertex colours.
    CanvasRenderer* c = NewQuad("c over b", root, 56, 56, 96, 96, kWhite, plain);
    c->SetColor(ColorRGBA(0, 0, 1, 1));
    NewQuad("far plain", root, 100, 8, 124, 32, kGreen, plain);
    NewQuad("far checkered", root, 8, 100, 32, 124, kYellow, checkered, m_Checker);
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    EXPECT_EQ(Frame(), 3u);
    EXPECT_EQ(DrawnSubMeshes(*canvas), 3);
    EXPECT_EQ(Pixel(16, 16), 0xFF0000u);
    EXPECT_EQ(Pixel(110, 20), 0x00FF00u);
    EXPECT_EQ(Pixel(90, 90), 0x0000FFu);
    EXPECT_EQ(Pixel(64, 64), 0x0000FFu) << "c lies over b";
    EXPECT_EQ(Pixel(4, 4), 0x000000u);
    EXPECT_TRUE(GLTest::MatchesGolden(m_Target->Read(), "canvas_batches"));

    const int meshID = canvas->GetBatchMeshes().at(0).mesh->GetInstanceID();
    EXPECT_EQ(Frame(), 3u);
    EXPECT_EQ(canvas->GetBatchMeshes().at(0).mesh->GetInstanceID(), meshID) << "an idle frame keeps the mesh";
    c->SetColor(ColorRGBA(1, 1, 0, 1));
    EXPECT_EQ(Frame(), 3u);
    EXPECT_NE(canvas->GetBatchMeshes().at(0).mesh->GetInstanceID(), meshID) << "a colour change rebatches";
    EXPECT_EQ(Pixel(90, 90), 0xFFFF00u);
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}

TEST_F(CanvasGoldenFrame, MasksClipTheirSubtreesAndNestedMasksIntersect)
{
    Canvas* canvas = NewOverlay("canvas");
    RectTransform* root = canvas->GetRectTransform();
    const int stencil = FastPropertyName::Intern("_Stencil");
    const int comp = FastPropertyName::Intern("_StencilComp");
    const int readMask = FastPropertyName::Intern("_StencilReadMask");
    // What the managed stencil variants set for a graphic below n masks:
    // equal to all n bits.
    auto below = [&](int masks) {
        Material* m = NewUIMaterial();
        const float bits = float((1 << masks) - 1);
        m->SetFloat(stencil, bits);
        m->SetFloat(comp, 3.0f);
        m->SetFloat(readMask, bits);
        return m;
    };
    Material* top = NewUIMaterial();
    CanvasRenderer* mask = NewQuad("mask", root, 32, 32, 96, 96, {40, 40, 40, 255}, top);
    mask->SetIsMask(true);
    RectTransform* maskRect = &static_cast<RectTransform&>(*mask->GetGameObject().GetTransformComponent());
    NewQuad("wider child", maskRect, 8, 56, 120, 72, kRed, below(1));
    CanvasRenderer* inner = NewQuad("nested mask", maskRect, 64, 8, 120, 120, {0, 0, 80, 255}, below(1));
    inner->SetIsMask(true);
    RectTransform* innerRect = &static_cast<RectTransform&>(*inner->GetGameObject().GetTransformComponent());
    NewQuad("in both", innerRect, 8, 80, 120, 88, kGreen, below(2));
    NewQuad("outside sibling", root, 8, 8, 24, 120, kYellow, NewUIMaterial());
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    const size_t draws = Frame();
    EXPECT_EQ(draws, size_t(DrawnSubMeshes(*canvas)));
    EXPECT_EQ(Pixel(40, 64), 0xFF0000u) << "the child inside the mask";
    EXPECT_EQ(Pixel(110, 64), 0x000000u) << "the child outside the mask";
    EXPECT_EQ(Pixel(80, 84), 0x00FF00u) << "inside both masks";
    EXPECT_EQ(Pixel(40, 84), 0x282828u) << "inside the first mask only";
    EXPECT_EQ(Pixel(110, 84), 0x000000u) << "inside the nested mask only";
    EXPECT_EQ(Pixel(16, 100), 0xFFFF00u) << "the sibling is not masked";
    EXPECT_TRUE(GLTest::MatchesGolden(m_Target->Read(), "canvas_masks"));
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}

TEST_F(CanvasGoldenFrame, NestedCanvasesDrawBySortingOrderWithTheirGroupAlpha)
{
    Canvas* canvas = NewOverlay("canvas");
    RectTransform* root = canvas->GetRectTransform();
    Material* material = NewUIMaterial();
    NewQuad("background", root, 0, 0, 128, 128, {0, 0, 96, 255}, material);
    Canvas* five = NewOverlay("order 5", root, 5);
    Canvas* minusOne = NewOverlay("order -1", root, -1);
    ASSERT_EQ(canvas->GetNestedCanvases().size(), 2u);
    NewQuad("red", five->GetRectTransform(), 16, 16, 80, 80, kRed, material);
    NewQuad("green", minusOne->GetRectTransform(), 48, 48, 112, 112, kGreen, material);
    minusOne->GetGameObject().Deactivate();
    SceneBuilding::Attach<CanvasGroup>(minusOne->GetGameObject())->SetAlpha(0.5f);
    minusOne->GetGameObject().Activate();
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    const size_t draws = Frame();
    EXPECT_EQ(draws, size_t(DrawnSubMeshes(*canvas)));
    EXPECT_EQ(canvas->GetNestedCanvases().front(), minusOne) << "-1 is numbered and drawn first";
    EXPECT_EQ(Pixel(64, 64), 0xFF0000u) << "order 5 lies over order -1";
    const uint32_t half = Pixel(100, 100);
    EXPECT_NEAR(int((half >> 8) & 0xFF), 128, 2) << "half the green over the background";
    EXPECT_NEAR(int(half & 0xFF), 48, 2);
    EXPECT_TRUE(GLTest::MatchesGolden(m_Target->Read(), "canvas_nested"));
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}
