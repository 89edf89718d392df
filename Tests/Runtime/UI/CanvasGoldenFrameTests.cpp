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
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/IntermediateRenderers.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tests/Runtime/UI/Support/CanvasTestSupport.h"

#include <GLES2/gl2.h>

#include <memory>

// Renders whole canvas frames off screen, covering the path from the renderer setters to the
// finished image. The base fixture owns the GL context and the offscreen target and sets up the
// device; its Frame runs the six player loop hooks in order and draws with the last one. The
// derived fixture adds a camera and splits the frame in two: Submit runs the first five hooks and
// collects what the camera was handed, and Render draws the cameras and then the overlay. Tests
// build the canvas tree first, run a frame, and only then read pixels, batched meshes and bounds,
// since the hooks bring these up to date.
void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Renderer();

namespace
{
// Target and screen are both 128 x 128, so one canvas unit is one pixel and the tests can name
// pixels by their quad coordinates.
class CanvasGoldenFrame : public CanvasTest::Fixture
{
protected:
    void SetUp() override
    {
        // Each step builds on the one before: the target needs a current context, the device needs
        // both, and the textures at the end need the device for their upload.
        m_Context = std::make_unique<GLTest::ContextScope>(2);
        m_Target = std::make_unique<GLTest::OffscreenTarget>(128, 128);
        ASSERT_TRUE(m_Context->ok() && m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(2));
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        // A fatal failure in the base SetUp only returns from that function; the macro makes this
        // one stop as well.
        ASSERT_NO_FATAL_FAILURE(CanvasTest::Fixture::SetUp());
        m_Checker = MakeTexture(64);
        // With 255 as the dark value both checker colours are white, so this texture is plain
        // white.
        m_White = MakeTexture(255);
    }
    void TearDown() override
    {
        // Teardown runs in reverse: the canvas objects go while the device still exists, and the
        // device goes before the target and context it draws with.
        CanvasTest::Fixture::TearDown();
        CleanupGfxDevice();
        m_Target.reset();
        m_Context.reset();
    }
    // Must match the target's size. NewQuad's offset of 64 and Pixel's flip from 127 both assume
    // 128.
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
                // Texel (0, 0) is dark, (1, 0) and (0, 1) are white, and so on by the parity of x
                // + y.
                const uint8_t v = ((x + y) & 1) ? 255 : dark;
                p[0] = p[1] = p[2] = v;
                p[3] = 255;
            }
        texture->SetFilterMode(0);
        // Comes after the pixels and the filter mode are set, so that the device gets the finished
        // texture.
        texture->UploadTexture(false);
        return texture;
    }

    Canvas* NewOverlay(const char* name, RectTransform* parent = nullptr, int order = 0)
    {
        RectTransform* rt = NewRect(name, parent);
        GameObject& go = rt->GetGameObject();
        // The object is inactive while the canvas is attached and configured, so the canvas first
        // becomes active with its order and mode in place. Given a parent inside another canvas,
        // the new one becomes a nested canvas.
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
        // Moves screen pixels into the centred space: pixel 8 becomes -56 and pixel 120 becomes
        // 56. This also holds below masks and nested canvases, whose rects share the same centre.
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
        // The first five hooks prepare the canvases and draw nothing that is counted, so they run
        // before the device frame begins.
        hooks.canvasFrameStart();
        hooks.canvasUpdateA();
        hooks.canvasWillRenderCanvases();
        hooks.canvasUpdateB();
        hooks.canvasUpdateC();
        m_Device->BeginFrame();
        const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        // The clear to black is why pixels that no quad covers read 0x000000.
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        // Created after the clear and just before the render hook, so calls made by the earlier
        // hooks stay out of the count.
        GLTest::GLCallRecorder recorder;
        hooks.canvasRender();
        m_Device->EndFrame();
        // GL keeps an error until it is read, so one check here covers the calls of the whole
        // frame.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return recorder.Count("glDrawElements");
    }

    static int DrawnSubMeshes(Canvas& canvas)
    {
        int drawn = 0;
        // Walks the canvas and its nested canvases at every depth with an explicit stack. The
        // visiting order does not matter for a sum.
        std::vector<Canvas*> work{&canvas};
        while (!work.empty())
        {
            Canvas* c = work.back();
            work.pop_back();
            // Placeholders for nested canvases and sub-meshes without indices are left out,
            // because neither leads to a glDrawElements call.
            for (const auto& entry : c->GetBatchMeshes())
                for (size_t s = 0; s < entry.second.nestedFlags.size(); ++s)
                    drawn += entry.second.nestedFlags[s] == 0 && entry.second.mesh->GetSubMesh(int(s)).indexCount > 0;
            for (Canvas* nested : c->GetNestedCanvases())
                work.push_back(nested);
        }
        return drawn;
    }

    // Rows of the image that is read back run against the canvas's y, so y 20 is row 107. The
    // shift drops alpha and leaves 0xRRGGBB.
    uint32_t Pixel(int x, int y) { return GLTest::PixelAt(m_Target->Read(), x, 127 - y) >> 8; }

    std::unique_ptr<GLTest::ContextScope> m_Context;
    // Declared after the context, so it is also destroyed before it when the members go by
    // themselves.
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    // Borrowed from the device setup, and valid only until CleanupGfxDevice.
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
    // The test does not rely on which of two new materials gets the smaller id, so the names are
    // swapped to fit.
    if (checkered->GetInstanceID() < plain->GetInstanceID())
        std::swap(plain, checkered);
    // Depths come out as a 0, b 1, c 2, and 0 for both far quads. Sorted by depth and then
    // material, the order is a, far plain, far checkered, b, c. That makes three runs: two plain
    // quads, two checkered quads, and c alone. Swapping the materials within depth 0 would part
    // far checkered from b and give a fourth run.
    NewQuad("a", root, 8, 8, 48, 48, kRed, plain);
    NewQuad("b over a", root, 32, 32, 72, 72, kWhite, checkered, m_Checker);
    // The renderer's tint multiplies the vertex colours.
    CanvasRenderer* c = NewQuad("c over b", root, 56, 56, 96, 96, kWhite, plain);
    // White vertices times a blue tint give the pure blue read at (90, 90).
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

    // Ids are compared rather than pointers, since a remade mesh could land at the old address.
    const int meshID = canvas->GetBatchMeshes().at(0).mesh->GetInstanceID();
    EXPECT_EQ(Frame(), 3u);
    EXPECT_EQ(canvas->GetBatchMeshes().at(0).mesh->GetInstanceID(), meshID) << "an idle frame keeps the mesh";
    c->SetColor(ColorRGBA(1, 1, 0, 1));
    // The tint changes neither material nor depth, so the frame still takes three draws even
    // though the mesh is new.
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
        // One mask gives 1 and two masks give 3. The same bits serve as reference and read mask,
        // so the comparison ignores higher bits.
        const float bits = float((1 << masks) - 1);
        m->SetFloat(stencil, bits);
        m->SetFloat(comp, 3.0f);
        m->SetFloat(readMask, bits);
        return m;
    };
    Material* top = NewUIMaterial();
    CanvasRenderer* mask = NewQuad("mask", root, 32, 32, 96, 96, {40, 40, 40, 255}, top);
    // A mask still draws its own quad: its grey of 40 is the 0x282828 read at (40, 84).
    mask->SetIsMask(true);
    RectTransform* maskRect = &static_cast<RectTransform&>(*mask->GetGameObject().GetTransformComponent());
    NewQuad("wider child", maskRect, 8, 56, 120, 72, kRed, below(1));
    // This mask has a mask above it, so its own material already tests for bit 1. From stencil
    // value 1 its write copy gets the mask 1 << 1 = 2 and the value 1 | 2 = 3, which is what
    // below(2) compares with.
    CanvasRenderer* inner = NewQuad("nested mask", maskRect, 64, 8, 120, 120, {0, 0, 80, 255}, below(1));
    inner->SetIsMask(true);
    RectTransform* innerRect = &static_cast<RectTransform&>(*inner->GetGameObject().GetTransformComponent());
    // Spans x 8 to 120, but the first mask covers 32 to 96 and the nested one 64 to 120, so it may
    // show only between 64 and 96.
    NewQuad("in both", innerRect, 8, 80, 120, 88, kGreen, below(2));
    NewQuad("outside sibling", root, 8, 8, 24, 120, kYellow, NewUIMaterial());
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    const size_t draws = Frame();
    // Taken from the meshes instead of a fixed number, so the check holds however many draws the
    // masks add.
    EXPECT_EQ(draws, size_t(DrawnSubMeshes(*canvas)));
    EXPECT_EQ(Pixel(40, 64), 0xFF0000u) << "the child inside the mask";
    EXPECT_EQ(Pixel(110, 64), 0x000000u) << "the child outside the mask";
    EXPECT_EQ(Pixel(80, 84), 0x00FF00u) << "inside both masks";
    EXPECT_EQ(Pixel(40, 84), 0x282828u) << "inside the first mask only";
    // The nested mask's own quad covers this pixel, so black shows that the outer mask clips the
    // inner mask too.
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
    // Made before the canvas of order -1, so creation order alone would put it underneath.
    Canvas* five = NewOverlay("order 5", root, 5);
    Canvas* minusOne = NewOverlay("order -1", root, -1);
    // Both canvases must have registered with their parent on activation, before any frame has
    // run.
    ASSERT_EQ(canvas->GetNestedCanvases().size(), 2u);
    NewQuad("red", five->GetRectTransform(), 16, 16, 80, 80, kRed, material);
    NewQuad("green", minusOne->GetRectTransform(), 48, 48, 112, 112, kGreen, material);
    // As in NewOverlay, the group is attached and given its alpha while the object is inactive.
    minusOne->GetGameObject().Deactivate();
    SceneBuilding::Attach<CanvasGroup>(minusOne->GetGameObject())->SetAlpha(0.5f);
    minusOne->GetGameObject().Activate();
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    const size_t draws = Frame();
    EXPECT_EQ(draws, size_t(DrawnSubMeshes(*canvas)));
    EXPECT_EQ(canvas->GetNestedCanvases().front(), minusOne) << "-1 is numbered and drawn first";
    EXPECT_EQ(Pixel(64, 64), 0xFF0000u) << "order 5 lies over order -1";
    // Only green and background meet here. Half of green 255 is about 128 and half of the
    // background's blue 96 is 48; the tolerance of 2 allows for rounding.
    const uint32_t half = Pixel(100, 100);
    EXPECT_NEAR(int((half >> 8) & 0xFF), 128, 2) << "half the green over the background";
    EXPECT_NEAR(int(half & 0xFF), 48, 2);
    EXPECT_TRUE(GLTest::MatchesGolden(m_Target->Read(), "canvas_nested"));
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}

namespace
{
// Two passes: a shadow caster that paints everything red, then the vertex
// colour. Drawn directly, only the second may run.
const char* const kShadowPassShader = R"prismol(Shader "Test/UI With Shadow Pass" {
Properties { _MainTex ("Texture", 2D) = "white" {} }
SubShader {
  Tags { "Queue" = "Transparent" }
  Cull Off ZWrite Off ZTest Always
  Pass {
    Tags { "LightMode" = "ShadowCaster" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }
#endif
" }
    }
  }
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying lowp vec4 xlv_COLOR;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesColor;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; xlv_COLOR = _glesColor; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = xlv_COLOR; }
#endif
" }
    }
  }
}
Fallback Off
})prismol";
}

TEST_F(CanvasGoldenFrame, TheOverlaySkipsShadowPasses)
{
    Canvas* canvas = NewOverlay("canvas");
    Material* material = Material::CreateFromShaderText(kShadowPassShader, 0);
    ASSERT_TRUE(material->GetShader()->IsSupported());
    // Without both passes in the material, a single draw would prove nothing about skipping one.
    ASSERT_EQ(material->GetPassCount(), 2);
    NewQuad("green", canvas->GetRectTransform(), 16, 16, 112, 112, kGreen, material);
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    // The count is the check that matters: had the shadow pass run, the second pass would have
    // painted green over its red, and the pixels below would still match.
    EXPECT_EQ(Frame(), 1u) << "one draw: the shadow pass is not set up";
    EXPECT_EQ(Pixel(64, 64), 0x00FF00u);
    EXPECT_EQ(Pixel(4, 4), 0x000000u);
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}

namespace
{
// A screen-space camera canvas: the canvas is placed and sized in front of
// a perspective camera each frame, its meshes go to the camera as
// intermediate renderers, and the camera's render draws them.
class CanvasCameraFrame : public CanvasGoldenFrame
{
protected:
    void SetUp() override
    {
        // Recorded before the base SetUp, so that both classes are known by the time the camera is
        // attached below.
        RecordClassCallbacks_Renderer();
        RecordClassCallbacks_Camera();
        ASSERT_NO_FATAL_FAILURE(CanvasGoldenFrame::SetUp());
        // The window must equal the target, so that the camera's pixels are the ones Pixel reads.
        GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 128, 128});
        Transform* transform = SceneBuilding::NewTransform("camera", false);
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        m_Camera = SceneBuilding::Attach<Camera>(go);
        go.Activate();
        m_Camera->AwakeFromLoad(kAwakeCreatedFromCode);
        // Render makes no clear of its own, so the black behind the canvas comes from the camera.
        m_Camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    }

    Canvas* NewCameraCanvas(const char* name)
    {
        RectTransform* rt = NewRect(name);
        GameObject& go = rt->GetGameObject();
        go.Deactivate();
        Canvas* canvas = SceneBuilding::Attach<Canvas>(go);
        // Mode, camera and distance are all set while the object is inactive, so the canvas
        // becomes active fully configured.
        canvas->SetRenderMode(kScreenSpaceCamera);
        canvas->SetCamera(m_Camera);
        canvas->SetPlaneDistance(10.0f);
        go.Activate();
        return canvas;
    }

    // Hooks 1 to 5, then what the camera was handed; the caller renders.
    std::vector<MeshIntermediateRenderer*> Submit()
    {
        // The render hook is left out on purpose and runs in Render, which lets a test look at the
        // submitted renderers before they are drawn.
        PlayerLoopCallbacks& hooks = GetPlayerLoopCallbacks();
        hooks.canvasFrameStart();
        hooks.canvasUpdateA();
        hooks.canvasWillRenderCanvases();
        hooks.canvasUpdateB();
        hooks.canvasUpdateC();
        std::vector<MeshIntermediateRenderer*> renderers;
        // The cast relies on canvases being the only source of intermediate renderers in these
        // tests. The pointers are borrowed from the camera's list, and the tests read them before
        // calling Render.
        for (const SceneNode& node : m_Camera->GetIntermediateRenderers().GetNodes())
            renderers.push_back(static_cast<MeshIntermediateRenderer*>(node.renderer));
        return renderers;
    }

    // The camera's render, then the overlay hook; answers the draws made.
    size_t Render()
    {
        m_Device->BeginFrame();
        GLTest::GLCallRecorder recorder;
        GetSceneRenderManager().RenderCameras();
        GetSceneRenderManager().RenderScreenCameras();
        // The overlay hook runs inside the recorded span too, so a camera canvas drawn a second
        // time as an overlay would raise the count.
        GetPlayerLoopCallbacks().canvasRender();
        m_Device->EndFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return recorder.Count("glDrawElements");
    }

    Camera* m_Camera = nullptr;
};
}

TEST_F(CanvasCameraFrame, ACameraCanvasIsDrawnByItsCameraWithTheRootsBounds)
{
    Canvas* canvas = NewCameraCanvas("canvas");
    RectTransform* root = canvas->GetRectTransform();
    Material* plain = NewUIMaterial();
    Material* checkered = NewUIMaterial();
    NewQuad("red", root, 8, 8, 56, 56, kRed, plain);
    // The overlap with red puts this quad at a higher depth, so the two materials need no ordering
    // by id here.
    NewQuad("checkered over red", root, 32, 32, 96, 96, kWhite, checkered, m_Checker);
    // A nested canvas has meshes of its own, far from the root's quads.
    RectTransform* nestedRect = NewRect("nested", root);
    SceneBuilding::Attach<Canvas>(nestedRect->GetGameObject());
    // Shares its material with the red quad, but a nested canvas has a mesh of its own, so it
    // still takes a separate draw.
    NewQuad("green", nestedRect, 100, 100, 124, 124, kGreen, plain);
    ASSERT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();

    const std::vector<MeshIntermediateRenderer*> renderers = Submit();
    ASSERT_EQ(renderers.size(), 3u) << "two materials in the root, one in the nested canvas";
    const AABB rootBounds = canvas->GetBounds();
    // The box reaches from the red quad's left edge, 8 - 64 = -56, to the nested green quad's
    // right edge, 124 - 64 = 60.
    EXPECT_NEAR(rootBounds.GetMin().x, 8 - 64, 1e-3f);
    EXPECT_NEAR(rootBounds.GetMax().x, 124 - 64, 1e-3f) << "the root's box holds the nested canvas";
    // Starting at 0 also requires the first renderer's order to be positive.
    int lastOrder = 0;
    for (MeshIntermediateRenderer* renderer : renderers)
    {
        // Each sub-mesh, the nested canvas's too, is culled with the root's box.
        const AABB& local = renderer->GetLocalAABB();
        // Compared exactly, since each renderer should carry the root's box itself and not one
        // computed again.
        EXPECT_EQ(local.center, rootBounds.center);
        EXPECT_EQ(local.extent, rootBounds.extent);
        EXPECT_GT(renderer->GetDistanceSortingOrder(), lastOrder) << "distance sorting orders rise";
        lastOrder = renderer->GetDistanceSortingOrder();
    }

    // The canvas stands 10 units in front of the camera, sized to its pixels.
    const Vector3f at = root->GetPosition();
    EXPECT_NEAR(at.z, 10.0f, 1e-4f);
    EXPECT_EQ(Render(), 3u);
    EXPECT_EQ(Pixel(16, 16), 0xFF0000u);
    EXPECT_EQ(Pixel(112, 112), 0x00FF00u) << "the nested canvas is drawn by the camera too";
    EXPECT_EQ(Pixel(4, 120), 0x000000u);
    EXPECT_TRUE(GLTest::MatchesGolden(m_Target->Read(), "canvas_camera"));
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}

TEST_F(CanvasCameraFrame, TheFramesPlacementMovesTheCanvasOnlyWhenTheCameraMoved)
{
    Canvas* canvas = NewCameraCanvas("canvas");
    RectTransform* root = canvas->GetRectTransform();
    CanvasRenderer* quad = NewQuad("quad", root, 8, 8, 56, 56, kRed, NewUIMaterial());
    // One full frame places the canvas first, so the next placement finds nothing left to move.
    Submit();
    Render();
    CanvasManager& manager = *GetCanvasManagerPtr();
    // Runs only the placement hook. The quad is a child of the canvas, so a move of the canvas
    // shows up as a notification for the quad.
    auto placementTouched = [&] {
        GetPlayerLoopCallbacks().canvasUpdateA();
        return manager.TakeNotifiedRenderers(canvas).count(quad) != 0;
    };
    EXPECT_FALSE(placementTouched()) << "the camera stayed: no transform change is sent";

    Transform& cameraTransform = *m_Camera->GetGameObject().GetTransformComponent();
    cameraTransform.SetPosition(Vector3f(3, 0, 0));
    EXPECT_TRUE(placementTouched()) << "the camera moved: the canvas follows";
    EXPECT_NEAR(root->GetPosition().x, 3.0f, 1e-4f);
    EXPECT_NEAR(root->GetPosition().z, 10.0f, 1e-4f);

    // A camera below the canvas would chase itself: the canvas stays.
    cameraTransform.SetParent(root, kWorldPositionStays);
    cameraTransform.SetPosition(Vector3f(50, 0, 0));
    const Vector3f before = root->GetPosition();
    // Called just to run the placement; its answer is not needed, because the positions below
    // decide.
    placementTouched();
    EXPECT_EQ(root->GetPosition().x, before.x);
    EXPECT_EQ(root->GetPosition().z, before.z);
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}

TEST_F(CanvasCameraFrame, ANestedCanvasDrawnOnItsOwnStaysInItsParentAndIsCulledWithABoxThatHoldsIt)
{
    Canvas* canvas = NewCameraCanvas("canvas");
    RectTransform* root = canvas->GetRectTransform();
    Material* material = NewUIMaterial();
    NewQuad("root quad", root, 8, 8, 24, 24, kRed, material);
    RectTransform* nestedRect = NewRect("sorted on its own", root);
    Canvas* nested = SceneBuilding::Attach<Canvas>(nestedRect->GetGameObject());
    // With its own sorting the nested canvas is no longer drawn at its place among the root's
    // items, yet it is still submitted to the same camera.
    nested->SetOverrideSorting(true);
    NewQuad("far quad", nestedRect, 100, 100, 124, 124, kGreen, material);

    const std::vector<MeshIntermediateRenderer*> renderers = Submit();
    ASSERT_EQ(renderers.size(), 2u) << "the root's sub-mesh, then the nested canvas's";
    EXPECT_NEAR(nestedRect->GetPosition().z, root->GetPosition().z, 1e-4f)
        << "only a root is placed in front of the camera";
    const AABB own = nested->GetBounds();
    const AABB& local = renderers[1]->GetLocalAABB();
    // Makes sure that the second renderer is the nested canvas's, as the box checks around it
    // depend on that.
    EXPECT_EQ(renderers[1]->GetMesh(), nested->GetBatchMeshes().at(0).mesh);
    // Tests that the box contains the nested bounds, not that it equals them, since it also has to
    // reach the root's quad at 8 - 64 = -56.
    EXPECT_LE(local.GetMin().x, own.GetMin().x);
    EXPECT_GE(local.GetMax().x, own.GetMax().x) << "the box holds the nested canvas's quad";
    EXPECT_LE(local.GetMin().x, 8.0f - 64.0f) << "and the root's";
    // Each canvas brings one sub-mesh; the shared material does not merge them across canvases.
    EXPECT_EQ(Render(), 2u);
    EXPECT_EQ(Pixel(112, 112), 0x00FF00u);
    EXPECT_EQ(Pixel(16, 16), 0xFF0000u);
    EXPECT_TRUE(CanvasTest::Errors().empty()) << CanvasTest::Errors().front();
}
