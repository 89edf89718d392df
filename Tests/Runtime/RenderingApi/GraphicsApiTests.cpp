// Graphics on a real GL ES device, driven by scripts
// (Scripts/Rendering/GraphicsCalls.cs): blits through the passes of a
// two-pass test material (pass 0 paints _Color, pass 1 inverts _MainTex)
// and through the built-in copy shader, draw-mesh renderers for one camera
// and for every camera with their per-draw colour, meshes drawn at once
// after SetPass, render-target buffers across a release, and the refusals;
// image filters on a camera (Scripts/Rendering/ImageFilterCalls.cs) in
// component order, after the opaque objects or at the end, and an HDR
// camera's chain leaving HDR at its to-LDR filter.
#include "Runtime/Bindings/CurrentScriptPass.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Camera/Blit.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Materials/SharedMaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/IntermediateRenderer.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Scene/Scene.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tests/Runtime/Mono/Bindings/ScriptApiTestSupport.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

void RecordClassCallbacks_Camera();
void RecordClassCallbacks_Texture();
void RecordClassCallbacks_RenderTexture();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_Material();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_MeshRenderer();
void RecordClassCallbacks_MeshFilter();

namespace GraphicsApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr const char* kCalls = "GraphicsCalls";

    // Pass 0 paints _Color; pass 1 writes the inverse of _MainTex.
    const char* const kTestShader = R"prismol(Shader "Test/ColourOrInvert" {
Properties {
  _Color ("Colour", Color) = (1, 0, 0, 1)
  _MainTex ("Texture", 2D) = "white" {}
}
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Color;
void main() {
  gl_FragColor = _Color;
}
#endif
" }
    }
  }
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() {
  gl_FragColor = vec4(vec3(1.0) - texture2D(_MainTex, xlv_TEXCOORD0).rgb, 1.0);
}
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
}
)prismol";

    // Pass 0 of the shader above alone, for drawing through the render loop.
    const char* const kColourShader = R"prismol(Shader "Test/Colour" {
Properties {
  _Tint ("Colour", Color) = (1, 0, 0, 1)
  _MainTex ("Texture", 2D) = "white" {}
}
SubShader {
  ZTest Always
  Cull Off
  ZWrite Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Tint;
void main() {
  gl_FragColor = _Tint;
}
#endif
" }
    }
  }
}
Fallback Off
}
)prismol";

    // The same, depth tested and writing depth.
    const char* const kDepthColourShader = R"prismol(Shader "Test/DepthColour" {
Properties {
  _Tint ("Colour", Color) = (1, 0, 0, 1)
  _MainTex ("Texture", 2D) = "white" {}
}
SubShader {
  ZTest LEqual
  Cull Off
  ZWrite On
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
}
#endif
#ifdef FRAGMENT
uniform lowp vec4 _Tint;
void main() {
  gl_FragColor = _Tint;
}
#endif
" }
    }
  }
}
Fallback Off
}
)prismol";

    class GraphicsApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Camera();
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_RenderTexture();
            RecordClassCallbacks_Mesh();
            RecordClassCallbacks_Shader();
            RecordClassCallbacks_Material();
            RecordClassCallbacks_MeshRenderer();
            RecordClassCallbacks_MeshFilter();
        }

        void SetUp() override
        {
            m_Device = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(32);
            ASSERT_TRUE(m_Device->ok());
            PrepareScriptComponentTests(&RecordClasses);
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            // The pass an earlier test's script applied stays current while
            // its shader lives; each test starts with none.
            GetCurrentScriptPass() = CurrentScriptPass();
            if (GetSceneRenderManagerPtr() == nullptr)
                CreateSceneRenderManager();
            GetSceneRenderManager().SetWindowRect(Rectf{ 0, 0, 32.0f, 32.0f });
            if (GetTemporaryRenderTexturePool() == nullptr)
                CreateTemporaryRenderTexturePool();
            m_Material = Material::CreateFromShaderText(kTestShader, 0);
            ASSERT_NE(m_Material, nullptr);
            ASSERT_EQ(m_Material->GetPassCount(), 2);
            m_Colour = Material::CreateFromShaderText(kColourShader, 0);
            ASSERT_NE(m_Colour, nullptr);
            ASSERT_EQ(m_Colour->GetPassCount(), 1);
        }

        void TearDown() override
        {
            // A set-up that stopped at the runtime or the device made
            // nothing to undo.
            if (MonoTestRuntime::StartFailed() || m_Device == nullptr || !m_Device->ok())
                return;
            RenderTexture::SetActive(nullptr);
            GetScene().ClearIntermediateRenderers();
            ScriptApiTest::TearDown();
            GetTemporaryRenderTexturePool()->DestroyAll();
            std::vector<Object*> textures;
            Object::FindAllDerivedObjectPointers(ClassID::RenderTexture, &textures, false);
            for (Object* texture : textures)
                DestroyObjectNow(texture);
            m_Device.reset();
        }

        MonoObject* Mat() { return GetOrCreateManagedObject(m_Material); }
        MonoObject* Colour() { return GetOrCreateManagedObject(m_Colour); }

        // The pixel at (x, y) of a render texture, 0xRRGGBBAA. Read through
        // the device, which binds a target only when it is next used: a
        // plain GL read after SetActive would see the last bound one.
        static uint32_t PixelOf(MonoObject* rt, int x, int y)
        {
            RenderTexture* texture = Native<RenderTexture>(rt);
            EXPECT_NE(texture, nullptr);
            if (texture == nullptr)
                return 0;
            RenderTexture::SetActive(texture);
            uint8_t p[4] = {};
            EXPECT_TRUE(GetGfxDeviceBase()->CaptureScreenshot(x, y, 1, 1, p));
            RenderTexture::SetActive(nullptr);
            return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        }

        // The back buffer's pixel at (x, y), 0xRRGGBBAA.
        static uint32_t ScreenPixel(int x, int y)
        {
            RenderTexture::SetActive(nullptr);
            uint8_t p[4] = {};
            EXPECT_TRUE(GetGfxDeviceBase()->CaptureScreenshot(x, y, 1, 1, p));
            return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        }

        // A property block whose _Tint is (r, g, 0, 1).
        MonoObject* TintBlock(float r, float g)
        {
            MonoObject* made = Call("PropertyBlockCalls", "Create");
            const float colour[4] = { r, g, 0, 1 };
            static_cast<SharedMaterialPropertyBlock*>(ReadNativeStructurePointer(made))
                ->Get()
                .AddVector(FastPropertyName::Intern("_Tint"), colour);
            return made;
        }

        MonoObject* Solid(float r, float g, float b)
        {
            ColorRGBA colour(r, g, b, 1);
            int w = 16, h = 16;
            return Call("RenderTextureCalls", "RenderSolid", { &colour, &w, &h });
        }

        std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Device;
        Material* m_Material = nullptr;
        Material* m_Colour = nullptr;
    };

    TEST_F(GraphicsApiTest, BlitsDrawTheChosenPassesOrTheCopy)
    {
        MonoObject* blue = Solid(0, 0, 1);
        struct Row
        {
            int pass;
            uint32_t pixel;
        };
        // Pass 0 paints red; every pass ends with the inverse of blue; the
        // copy keeps blue.
        for (Row row : { Row{ 0, 0xFF0000FFu }, Row{ -1, 0xFFFF00FFu }, Row{ 1, 0xFFFF00FFu } })
            EXPECT_EQ(PixelOf(Call(kCalls, "BlitPass", { blue, Mat(), &row.pass }), 8, 8), row.pixel) << row.pass;
        EXPECT_EQ(PixelOf(Call(kCalls, "Copy", { blue }), 3, 12), 0x0000FFFFu);
        // A copy material destroyed since is made again.
        DestroyObjectNow(GetBlitCopyMaterial());
        EXPECT_EQ(PixelOf(Call(kCalls, "Copy", { blue }), 3, 12), 0x0000FFFFu);
        {
            LogCapture log;
            int two = 2;
            Call(kCalls, "BlitPass", { blue, Mat(), &two });
            EXPECT_TRUE(log.Contains("Invalid pass number for Graphics.Blit")) << log.Text();
        }
        {
            LogCapture log;
            Call(kCalls, "BlitWithoutMaterial", { blue, blue });
            EXPECT_TRUE(log.Contains("Graphics.Blit: material is null")) << log.Text();
            EXPECT_TRUE(log.Contains("Graphics.BlitMultiTap: material is null")) << log.Text();
        }
        // Taps run every pass too: the last inverts the source.
        EXPECT_EQ(PixelOf(Call(kCalls, "Taps", { blue, Mat() }), 8, 8), 0xFFFF00FFu);
    }

    TEST_F(GraphicsApiTest, DrawMeshReachesOneCameraOrEveryCameraOfTheFrame)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        MonoObject* a = Call(kCalls, "Viewer", { Managed("A") });
        MonoObject* b = Call(kCalls, "Viewer", { Managed("B") });
        const auto renderBoth = [&] {
            Call(kCalls, "Render", { a });
            Call(kCalls, "Render", { b });
        };

        // Per-draw colours: green for every camera of the frame, then red
        // for camera A only.
        MonoObject* allCameras = nullptr;
        Call(kCalls, "Queue", { quad, Colour(), allCameras, TintBlock(0, 1) });
        renderBoth();
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { a }), 8, 8), 0x00FF00FFu);
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { b }), 8, 8), 0x00FF00FFu);
        EXPECT_EQ(MeshIntermediateRenderer::GetLiveCount(), 1);
        // The frame's list goes at its end.
        GetScene().ClearIntermediateRenderers();
        EXPECT_EQ(MeshIntermediateRenderer::GetLiveCount(), 0);

        Call(kCalls, "Queue", { quad, Colour(), a, TintBlock(1, 0) });
        EXPECT_EQ(MeshIntermediateRenderer::GetLiveCount(), 1);
        // Only A's list holds it: A's render empties the list, and B, which
        // renders after it, draws nothing and leaves A's target as it was.
        Call(kCalls, "Render", { a });
        EXPECT_EQ(MeshIntermediateRenderer::GetLiveCount(), 0);
        Call(kCalls, "Render", { b });
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { a }), 8, 8), 0xFF0000FFu);
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { b }), 8, 8), 0x000000FFu);
    }

    // This fixture runs no class set-up, so the filter's add notification
    // is not registered: only the renderer's own awakening can take the mesh.
    TEST_F(GraphicsApiTest, ARendererAddedAfterItsFiltersMeshDrawsIt)
    {
        MonoObject* camera = Call(kCalls, "Viewer", { Managed("Viewer") });
        Call(kCalls, "FilterThenRenderer", { Call(kCalls, "Quad"), Colour() });
        Call(kCalls, "Render", { camera });
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { camera }), 8, 8), 0xFF0000FFu);
    }

    TEST_F(GraphicsApiTest, DrawMeshNowNeedsAPassAndAMesh)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        MonoObject* blue = Solid(0, 0, 1);
        MonoBoolean no = false, yes = true;
        {
            LogCapture log;
            EXPECT_EQ(CallText(kCalls, "DrawNow", { quad, Mat(), blue, &no }), "False|ok");
            EXPECT_TRUE(log.Contains("DrawMesh requires material.SetPass before!")) << log.Text();
        }
        EXPECT_EQ(CallText(kCalls, "DrawNow", { quad, Mat(), blue, &yes }), "True|ok");
        // The quad of side 2 centred at (0.5, 0.5) covers the whole target.
        EXPECT_EQ(PixelOf(blue, 1, 1), 0xFF0000FFu);
        EXPECT_EQ(PixelOf(blue, 14, 14), 0xFF0000FFu);
        EXPECT_EQ(CallText(kCalls, "DrawNowWithoutMesh", { Mat() }).rfind("NullReferenceException", 0), 0u);
    }

    // A renderer drawn at once from a script: nothing and the message
    // without a pass, its submesh with the pass's colour after SetPass, and
    // the device's matrices put back either way.
    TEST_F(GraphicsApiTest, RendererRenderDrawsItsSubmeshWithTheLastPass)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        MonoObject* target = Solid(0, 0, 1);
        MonoBoolean no = false, yes = true;
        {
            LogCapture log;
            EXPECT_EQ(CallText("RendererCalls", "RenderNow", { quad, Mat(), target, &no }), "False|True");
            EXPECT_TRUE(log.Contains("Render requires material.SetPass before!")) << log.Text();
            EXPECT_EQ(PixelOf(target, 8, 8), 0x000000FFu);
        }
        EXPECT_EQ(CallText("RendererCalls", "RenderNow", { quad, Mat(), target, &yes }), "True|True");
        // A quad of side 0.5 centred on the target: pixels 4 to 11.
        EXPECT_EQ(PixelOf(target, 8, 8), 0xFF0000FFu);
        EXPECT_EQ(PixelOf(target, 5, 10), 0xFF0000FFu);
        EXPECT_EQ(PixelOf(target, 1, 1), 0x000000FFu);
        EXPECT_EQ(PixelOf(target, 14, 14), 0x000000FFu);
    }

    TEST_F(GraphicsApiTest, RendererProbesAndMatricesFromScripts)
    {
        EXPECT_EQ(CallText("RendererCalls", "ProbesAndMatrices"), "False,True|True,True|1,2,-3,True");
    }

    TEST_F(GraphicsApiTest, RenderTargetBuffersResolveOnlyWhileTheirSurfacesLive)
    {
        {
            LogCapture log;
            EXPECT_EQ(CallText(kCalls, "BuffersAcrossRelease"), "True|False");
            EXPECT_TRUE(log.Contains("SetRenderTarget: a buffer of a render texture that was released or destroyed"))
                << log.Text();
        }
        {
            LogCapture log;
            Call(kCalls, "FiveColourBuffers");
            EXPECT_TRUE(log.Contains("Invalid color buffer count for SetRenderTarget")) << log.Text();
        }
        {
            LogCapture log;
            int two = 2;
            Call(kCalls, "Procedural", { &two });
            EXPECT_TRUE(log.Contains("Can't do instanced Graphics.DrawProcedural")) << log.Text();
        }
    }

    // The colour shader drawn with the transparent objects.
    std::string TransparentColourShader()
    {
        std::string text = kColourShader;
        text.replace(text.find("Test/Colour"), 11, "Test/ColourLate");
        text.replace(text.find("SubShader {\n"), 12, "SubShader {\n  Tags { \"Queue\" = \"Transparent\" }\n");
        return text;
    }

    TEST_F(GraphicsApiTest, ImageFiltersRunInComponentOrderThroughTemporaries)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        Call("ImageFilterCalls", "Use", { Mat() });
        struct Row
        {
            const char* filters;
            uint32_t pixel;
        };
        // The scene is green; the filter material's pass 0 paints red, pass
        // 1 inverts.
        const Row rows[] = {
            { "Invert", 0xFF00FFFFu },
            { "Invert Fill", 0xFF0000FFu },
            { "Fill Invert", 0x00FFFFFFu },
            { "Invert Invert Invert", 0xFF00FFFFu },
            { "-Invert", 0x00FF00FFu },
            { "Invert -Invert Fill -Fill Invert", 0x00FFFFFFu },
        };
        for (const Row& row : rows)
        {
            MonoObject* camera = Call(kCalls, "Viewer", { Managed("Filtered") });
            Call("ImageFilterCalls", "Add", { camera, Managed(row.filters) });
            MonoObject* block = TintBlock(0, 1);
            Call(kCalls, "Queue", { quad, Colour(), camera, block });
            Call(kCalls, "Render", { camera });
            EXPECT_EQ(PixelOf(Call(kCalls, "Target", { camera }), 8, 8), row.pixel) << row.filters;
            // Intermediates and ping-pong textures are back in the pool.
            EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0) << row.filters;
        }
    }

    // A device without render textures of any size cannot run filters: the
    // camera draws straight into its target and the warning comes once.
    TEST_F(GraphicsApiTest, WithoutNonPowerOfTwoTargetsFiltersAreSkippedWithOneWarning)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        Call("ImageFilterCalls", "Use", { Mat() });
        const int32_t saved = GetGraphicsCaps().npotRenderTextureSupport;
        GetGraphicsCaps().npotRenderTextureSupport = 0;
        LogCapture log;
        for (int render = 0; render < 2; ++render)
        {
            MonoObject* camera = Call(kCalls, "Viewer", { Managed("Unfiltered") });
            Call("ImageFilterCalls", "Add", { camera, Managed("Invert") });
            Call(kCalls, "Queue", { quad, Colour(), camera, TintBlock(0, 1) });
            Call(kCalls, "Render", { camera });
            EXPECT_EQ(PixelOf(Call(kCalls, "Target", { camera }), 8, 8), 0x00FF00FFu) << render;
        }
        GetGraphicsCaps().npotRenderTextureSupport = saved;
        const std::string warning = "can't use image filters (npot-RT are not supported or RT are disabled completely)";
        const std::string text = log.Text();
        EXPECT_NE(text.find(warning), std::string::npos) << text;
        EXPECT_EQ(text.find(warning), text.rfind(warning)) << text;
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
    }

    // A filter that blits into the camera's target and then draws a quad
    // behind the scene draws it depth tested against the scene: the blit
    // binds the target's colour with the depth of the texture the scene was
    // rendered into, not the target's own cleared depth.
    TEST_F(GraphicsApiTest, AFilterDrawingAfterItsBlitSeesTheScenesDepth)
    {
        Material* depthColour = Material::CreateFromShaderText(kDepthColourShader, 0);
        ASSERT_NE(depthColour, nullptr);
        MonoObject* quad = Call(kCalls, "Quad");
        MonoObject* camera = Call(kCalls, "Viewer", { Managed("Deep") });
        Call("ImageFilterCalls", "AddBehind", { camera, quad, GetOrCreateManagedObject(depthColour) });
        Call(kCalls, "Queue", { quad, GetOrCreateManagedObject(depthColour), camera, TintBlock(0, 1) });
        Call(kCalls, "Render", { camera });
        // Green: the scene's quad in front hides the red one behind it.
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { camera }), 8, 8), 0x00FF00FFu);
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
    }

    TEST_F(GraphicsApiTest, AnHDRCameraLeavesHDRAtItsToLDRFilter)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        MonoObject* camera = Call(kCalls, "Viewer", { Managed("HDR") });
        Call("ImageFilterCalls", "Add", { camera, Managed("Note ToLDR Note") });
        Call(kCalls, "Queue", { quad, Colour(), camera, TintBlock(0, 1) });
        // The first filter reads the HDR intermediate and writes an HDR
        // temporary; the to-LDR filter writes an LDR one, and the HDR
        // texture it read is free again before the next filter runs.
        EXPECT_EQ(CallText("ImageFilterCalls", "HDRChain", { camera }),
            "hdr|ARGBHalf>ARGBHalf toLDR ARGBHalf>ARGB32 reused ARGB32>ARGB32");
        EXPECT_EQ(PixelOf(Call(kCalls, "Target", { camera }), 8, 8), 0x00FF00FFu);
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
    }

    TEST_F(GraphicsApiTest, OpaqueImageFiltersRunBeforeTheTransparentObjects)
    {
        Material* late = Material::CreateFromShaderText(TransparentColourShader().c_str(), 0);
        ASSERT_NE(late, nullptr);
        MonoObject* quad = Call(kCalls, "Quad");
        Call("ImageFilterCalls", "Use", { Mat() });
        struct Row
        {
            const char* filters;
            uint32_t middle;
        };
        // A small green transparent quad in the middle, red around it from
        // the filter: it survives an opaque filter, not a final one.
        for (Row row : { Row{ "OpaqueFill", 0x00FF00FFu }, Row{ "Fill", 0xFF0000FFu },
                 Row{ "OpaqueFill Invert", 0xFF00FFFFu } })
        {
            MonoObject* camera = Call(kCalls, "Viewer", { Managed("Filtered") });
            Call("ImageFilterCalls", "Add", { camera, Managed(row.filters) });
            MonoObject* block = TintBlock(0, 1);
            Call("ImageFilterCalls", "QueueSmall", { quad, GetOrCreateManagedObject(late), camera, block });
            Call(kCalls, "Render", { camera });
            MonoObject* target = Call(kCalls, "Target", { camera });
            EXPECT_EQ(PixelOf(target, 8, 8), row.middle) << row.filters;
            const bool inverted = std::string(row.filters).find("Invert") != std::string::npos;
            EXPECT_EQ(PixelOf(target, 1, 1), inverted ? 0x00FFFFFFu : 0xFF0000FFu) << row.filters;
            EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0) << row.filters;
        }
    }

    // A camera that keeps what is already in its target hands its filters
    // that picture: on the screen as a copy of the screen, into a target
    // texture by starting the filters' texture from it. A camera that
    // clears hands them its own clear. Nothing is drawn; the target starts
    // red, the camera clears to black, and the filter inverts.
    TEST_F(GraphicsApiTest, FiltersOfACameraThatKeepsItsTargetSeeWhatWasThere)
    {
        Call("ImageFilterCalls", "Use", { Mat() });
        struct Row
        {
            bool onScreen;
            int clearFlags;
            uint32_t pixel;
        };
        const Row rows[] = {
            { true, 3, 0x00FFFFFFu }, { true, 4, 0x00FFFFFFu }, { true, 2, 0xFFFFFFFFu },
            { false, 3, 0x00FFFFFFu }, { false, 4, 0x00FFFFFFu }, { false, 2, 0xFFFFFFFFu },
        };
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(row.onScreen ? "screen" : "texture") + " clear " + std::to_string(row.clearFlags));
            // Inside one frame, as cameras drawing over each other are.
            GetGfxDeviceBase()->BeginFrame();
            MonoObject* camera = Call(kCalls, "Viewer", { Managed("Keeping") });
            if (row.onScreen)
                Call("ImageFilterCalls", "OnScreen", { camera });
            int flags = row.clearFlags;
            Call("ImageFilterCalls", "OverRed", { camera, &flags });
            Call("ImageFilterCalls", "Add", { camera, Managed("Invert") });
            Call(kCalls, "Render", { camera });
            const uint32_t pixel = row.onScreen ? ScreenPixel(20, 20) : PixelOf(Call(kCalls, "Target", { camera }), 8, 8);
            GetGfxDeviceBase()->EndFrame();
            EXPECT_EQ(pixel, row.pixel);
            EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        }
    }

    TEST_F(GraphicsApiTest, ARenderersPropertyBlockChangesItAloneAmongRenderersOfOneMaterial)
    {
        MonoObject* quad = Call(kCalls, "Quad");
        MonoObject* camera = Call(kCalls, "Viewer", { Managed("Viewer") });
        // The block is copied into the renderer: clearing it afterwards
        // changes nothing, and the renderer's copy reads back.
        EXPECT_EQ(CallText("PropertyBlockCalls", "TwoRenderersOneBlock", { quad, Colour() }), "(0.0, 1.0, 0.0, 1.0)");
        Call(kCalls, "Render", { camera });
        MonoObject* target = Call(kCalls, "Target", { camera });
        EXPECT_EQ(PixelOf(target, 4, 8), 0x00FF00FFu);
        EXPECT_EQ(PixelOf(target, 12, 8), 0xFF0000FFu);
        Call("PropertyBlockCalls", "ClearBlock", { Managed("Left") });
        Call(kCalls, "Render", { camera });
        EXPECT_EQ(PixelOf(target, 4, 8), 0xFF0000FFu);
    }
}
