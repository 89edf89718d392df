// Whole frames of small scenes built in code and drawn by the camera through
// the real render loops on the ES 2.0 device: a lit, textured cube on the
// forward path (base pass), the same with a point light's additive pass, the
// vertex-lit path, and transparent quads sorted back to front. Each frame is
// compared with its golden image and, so that a wrongly regenerated golden
// cannot hide a fault, probed exactly at face centres against colours
// computed from the texture, the ambient and the lights.
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

#include <fstream>
#include <sstream>

namespace SceneGoldenDetail
{
// The sample bundle's lit texture shader: texture × (ambient + light × N·L),
// with an additive pass per further pixel light.
std::string LitTextureShaderText()
{
    std::ifstream file(std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/../../../../Tools/DataBuild/Bundle/LitTexture.shader");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A pass lit by the first fixed-function light: texture × (2 × ambient +
// light × N·L), all in view space.
const char* const kVertexLitShader = R"prismol(Shader "Test/VertexLitTexture" {
Properties { _MainTex ("Base", 2D) = "white" {} }
SubShader {
  Pass {
    Tags { "LightMode" = "Vertex" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying mediump vec2 xlv_TEXCOORD0;
varying mediump vec3 xlv_LIGHT;
#ifdef VERTEX
attribute vec4 _glesVertex;
attribute vec3 _glesNormal;
attribute vec4 _glesMultiTexCoord0;
uniform highp mat4 glstate_matrix_mvp;
uniform highp mat4 glstate_matrix_modelview0;
uniform highp vec4 nuvra_LightPosition0;
uniform mediump vec4 nuvra_LightColor0;
uniform mediump vec4 glstate_lightmodel_ambient;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_TEXCOORD0 = _glesMultiTexCoord0.xy;
  highp vec3 n = normalize((glstate_matrix_modelview0 * vec4(_glesNormal, 0.0)).xyz);
  xlv_LIGHT = 2.0 * glstate_lightmodel_ambient.rgb + nuvra_LightColor0.rgb * max(0.0, dot(n, normalize(nuvra_LightPosition0.xyz)));
}
#endif
#ifdef FRAGMENT
uniform sampler2D _MainTex;
void main() { lowp vec4 c = texture2D(_MainTex, xlv_TEXCOORD0); gl_FragColor = vec4(c.rgb * xlv_LIGHT, 1.0); }
#endif
" SetTexture 0 [_MainTex] 2D 0 }
    }
  }
}
Fallback Off
})prismol";

// Grabs the frame into the shared texture and twice into a named one, then
// draws the shared grab's (b, r) and the named grab's g at each pixel.
const char* const kGrabShader = R"prismol(Shader "Test/GrabSwizzle" {
SubShader {
  Tags { "Queue" = "Transparent" }
  GrabPass { }
  GrabPass { "_Named" }
  GrabPass { "_Named" }
  Pass {
    ZWrite Off
    Program "vp" {
      SubProgram "gles " { "!!GLES
varying highp vec2 xlv_SCREEN;
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _GrabTexture;
uniform sampler2D _Named;
void main() {
  lowp vec4 c = texture2D(_GrabTexture, xlv_SCREEN);
  lowp vec4 n = texture2D(_Named, xlv_SCREEN);
  gl_FragColor = vec4(c.b, c.r, n.g, 1.0);
}
#endif
" SetTexture 0 [_GrabTexture] 2D 0 SetTexture 1 [_Named] 2D 1 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
out highp vec2 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _GrabTexture;
uniform sampler2D _Named;
in highp vec2 xlv_SCREEN;
out lowp vec4 fragColor;
void main() {
  lowp vec4 c = texture(_GrabTexture, xlv_SCREEN);
  lowp vec4 n = texture(_Named, xlv_SCREEN);
  fragColor = vec4(c.b, c.r, n.g, 1.0);
}
#endif
" SetTexture 0 [_GrabTexture] 2D 0 SetTexture 1 [_Named] 2D 1 }
    }
  }
}
Fallback Off
})prismol";
}
using namespace SceneGoldenDetail;
using namespace SceneOnDeviceSupport;

class SceneOnDevice : public SceneOnDeviceTest
{
protected:
    // A lit, textured cube by the forward base pass, probed and compared.
    void CheckForwardBaseFrame();
    // A quad sampling grabs of a frame that holds another quad.
    void CheckGrabPassFrame();
};

// The same scenes on the ES 3.0 device, through the shaders' "gles3" programs.
class SceneOnDevice3 : public SceneOnDevice
{
protected:
    int ApiLevel() const override { return 3; }
};

namespace SceneGoldenDetail
{
const Rgb kCentreTexel{200.0f, 120.0f, 40.0f};

// texel × light per channel, in 0..255.
Rgb Lit(const Rgb& texel, float light)
{
    return Rgb{std::min(255.0f, texel.r * light), std::min(255.0f, texel.g * light), std::min(255.0f, texel.b * light)};
}

// A turn that shows three faces of the cube to a camera on -z.
Quaternionf ThreeQuarterTurn()
{
    // 35 degrees about x, then 40 about y.
    const float ax = 35.0f * 3.1415927f / 360.0f, ay = 40.0f * 3.1415927f / 360.0f;
    const Quaternionf qx(std::sin(ax), 0, 0, std::cos(ax));
    const Quaternionf qy(0, std::sin(ay), 0, std::cos(ay));
    return qy * qx;
}
}

void SceneOnDevice::CheckForwardBaseFrame()
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    // A white directional light shining along (1, -1, 1) / |...|.
    const float a = 3.1415927f / 8.0f;
    Light* light = NewLight(kLightDirectional, Vector3f(0, 3, 0), Quaternionf(std::sin(a), 0, 0, std::cos(a)));
    light->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
    light->SetIntensity(0.8f);
    MeshRenderer* cube = NewMeshObject("cube", MakeMaterial(LitTextureShaderText()), Vector3f(0, 0, 0), ThreeQuarterTurn());
    const plat::FrameImage frame = RenderOneFrame();

    const Vector3f toLight = light->GetWorldDirectionToLight();
    const auto faces = VisibleFaces(*cube->GetGameObject().GetTransformComponent(), *camera);
    ASSERT_EQ(faces.size(), 3u);
    for (const auto& [centre, normal] : faces)
        ExpectColour(PixelAt(frame, *camera, centre), Lit(kCentreTexel, 0.2f + 0.8f * std::max(0.0f, Dot(normal, toLight))), 2,
            "face centre");
    ExpectColour(PixelAt(frame, *camera, Vector3f(1.4f, 1.4f, 0)), Rgb{0, 0, 0}, 0, "background");
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "scene-forward-base", 2));
}

TEST_F(SceneOnDevice, TheForwardBasePassLightsATexturedCube)
{
    CheckForwardBaseFrame();
}

TEST_F(SceneOnDevice3, TheForwardBasePassLightsATexturedCube)
{
    CheckForwardBaseFrame();
}

TEST_F(SceneOnDevice, APointLightAddsItsOwnPassOverTheBase)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    Light* point = NewLight(kLightPoint, Vector3f(-1.5f, 0.5f, -2.0f));
    point->SetColor(Vector4f(0.0f, 0.5f, 1.0f, 1.0f));
    point->SetRange(20.0f);
    MeshRenderer* cube = NewMeshObject("cube", MakeMaterial(LitTextureShaderText()), Vector3f(0, 0, 0), ThreeQuarterTurn());
    const plat::FrameImage frame = RenderOneFrame();

    // No directional light: the base pass gives the ambient alone, the
    // point light's additive pass its colour × N·L (the shader does not
    // attenuate).
    const auto faces = VisibleFaces(*cube->GetGameObject().GetTransformComponent(), *camera);
    ASSERT_EQ(faces.size(), 3u);
    for (const auto& [centre, normal] : faces)
    {
        const Vector3f p = point->GetWorldPosition();
        const float d = std::max(0.0f, Dot(normal, Normalized(Vector3f(p.x - centre.x, p.y - centre.y, p.z - centre.z))));
        const Rgb expected{kCentreTexel.r * 0.2f, std::min(255.0f, kCentreTexel.g * (0.2f + 0.5f * d)),
            std::min(255.0f, kCentreTexel.b * (0.2f + 1.0f * d))};
        ExpectColour(PixelAt(frame, *camera, centre), expected, 3, "face centre");
    }
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "scene-forward-add", 2));
}

TEST_F(SceneOnDevice, TheVertexLitPathLightsWithTheFixedFunctionLights)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    camera->SetRenderingPath(0);
    const float a = 3.1415927f / 8.0f;
    Light* light = NewLight(kLightDirectional, Vector3f(0, 3, 0), Quaternionf(std::sin(a), 0, 0, std::cos(a)));
    light->SetIntensity(0.6f);
    MeshRenderer* cube = NewMeshObject("cube", MakeMaterial(kVertexLitShader), Vector3f(0, 0, 0), ThreeQuarterTurn());
    const plat::FrameImage frame = RenderOneFrame();

    // Twice the half ambient the device holds, plus the light × N·L.
    const Vector3f toLight = light->GetWorldDirectionToLight();
    const auto faces = VisibleFaces(*cube->GetGameObject().GetTransformComponent(), *camera);
    ASSERT_EQ(faces.size(), 3u);
    for (const auto& [centre, normal] : faces)
        ExpectColour(PixelAt(frame, *camera, centre), Lit(kCentreTexel, 0.2f + 0.6f * std::max(0.0f, Dot(normal, toLight))), 2,
            "face centre");
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "scene-vertex-lit", 2));
}

// A script's own draw lit by a light array (Graphics.SetupVertexLights and
// DrawMeshNow) gives the vertex-lit path's frame: ambient halved, the array's
// lights from index 0, a null entry taking no index.
TEST_F(SceneOnDevice, ALightArraySetsTheVertexLightsTheVertexLitPathWould)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    const float a = 3.1415927f / 8.0f;
    Light* light = NewLight(kLightDirectional, Vector3f(0, 3, 0), Quaternionf(std::sin(a), 0, 0, std::cos(a)));
    light->SetIntensity(0.6f);
    MeshRenderer* cube = NewMeshObject("cube", MakeMaterial(kVertexLitShader), Vector3f(0, 0, 0), ThreeQuarterTurn());
    cube->SetEnabled(false);

    GfxDeviceGLES20& device = *m_Device->device();
    device.BeginFrame();
    UpdateAllRenderers();
    camera->StandaloneSetup();
    camera->Clear();
    Light* const lights[] = {nullptr, light};
    SetupVertexLightsFromLightArray(lights, 2);
    Material* material = cube->GetMaterial(0);
    const VertexChannelMap* channels = material->SetPass(0);
    ASSERT_NE(channels, nullptr);
    Mesh* mesh = cube->GetGameObject().QueryComponent<MeshFilter>()->GetSharedMesh();
    DrawMeshNow(*channels, *mesh, cube->GetGameObject().GetTransformComponent()->GetLocalToWorldMatrix(), -1, 0);
    device.EndFrame();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_TRUE(GLTest::MatchesGolden(m_Device->target().Read(), "scene-vertex-lit", 2));
}

TEST_F(SceneOnDevice, TransparentQuadsBlendFromFarToNear)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    const int colour = FastPropertyName::Intern("_Color");
    const float red[4] = {1, 0, 0, 0.5f}, green[4] = {0, 1, 0, 0.5f}, blue[4] = {0, 0, 1, 0.5f};
    Material* redMaterial = MakeMaterial(kTransparentShader);
    Material* greenMaterial = MakeMaterial(kTransparentShader);
    Material* blueMaterial = MakeMaterial(kTransparentShader);
    redMaterial->SetColor(colour, red);
    greenMaterial->SetColor(colour, green);
    blueMaterial->SetColor(colour, blue);
    // Made near to far, so scene order is the wrong drawing order; offset
    // so each pair overlaps in its own region.
    NewMeshObject("quad", blueMaterial, Vector3f(0.3f, 0.0f, -1.0f), Quaternionf::identity(), 1.0f);
    NewMeshObject("quad", greenMaterial, Vector3f(0.0f, 0.3f, 0.0f), Quaternionf::identity(), 1.4f);
    NewMeshObject("quad", redMaterial, Vector3f(-0.3f, 0.0f, 1.0f), Quaternionf::identity(), 2.0f);
    const plat::FrameImage frame = RenderOneFrame();

    // Where all three overlap: red first, then green, then blue, each at
    // half opacity over black.
    const Rgb all{255.0f * 0.25f * 0.5f, 255.0f * 0.5f * 0.5f, 255.0f * 0.5f};
    ExpectColour(PixelAt(frame, *camera, Vector3f(0.1f, 0.1f, -1.0f)), all, 2, "red, green, blue");
    ExpectColour(PixelAt(frame, *camera, Vector3f(-1.1f, -0.9f, 1.0f)), Rgb{127.5f, 0, 0}, 2, "red alone");
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "scene-transparent-sort", 2));
}

// Render objects from a culling result: one per material slot, the empty
// slot drawn with the default material, lists chosen on the full queue.
TEST_F(SceneOnDevice, RenderObjectsFollowMaterialSlotsAndQueues)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    Material* opaque = MakeMaterial(LitTextureShaderText());
    auto withQueue = [&](int queue) {
        Material* material = MakeMaterial(LitTextureShaderText());
        material->SetCustomRenderQueue(queue);
        return material;
    };
    LoggingRenderer* renderer = NewRenderer("slots");
    renderer->SetMaterialCount(5);
    renderer->SetMaterial(PPtr<Material>(opaque), 0);
    renderer->SetMaterial(PPtr<Material>(withQueue(2500)), 2);
    renderer->SetMaterial(PPtr<Material>(withQueue(2501)), 3);
    // Beyond 16 bits: still transparent, stored saturated.
    renderer->SetMaterial(PPtr<Material>(withQueue(40000)), 4);
    UpdateAllRenderers();
    CullResults results;
    camera->Cull(results);
    ASSERT_EQ(results.visibleNodes.size(), 1u);
    RenderLoop& loop = camera->GetRenderLoop();
    BuildRenderObjects(loop, results);
    ASSERT_EQ(loop.lists[0].size(), 3u);
    ASSERT_EQ(loop.lists[1].size(), 2u);
    EXPECT_EQ(loop.lists[0][0].material, opaque);
    EXPECT_EQ(loop.lists[0][1].material, Material::GetDefaultMaterial()) << "the empty slot";
    EXPECT_EQ(loop.lists[0][1].materialIndex, 1);
    EXPECT_EQ(loop.lists[0][2].queue, 2500);
    EXPECT_EQ(loop.lists[1][0].queue, 2501);
    EXPECT_EQ(loop.lists[1][1].queue, 32767);
    // Perspective sorting: minus the squared distance to the bounds centre.
    EXPECT_FLOAT_EQ(loop.lists[0][0].sortDepth, -9.0f);
    EXPECT_FLOAT_EQ(loop.lists[0][0].viewDistance, 3.0f);
    // An orthographic camera sorts by view depth, unless told otherwise.
    camera->SetOrthographic(true);
    BuildRenderObjects(loop, results);
    EXPECT_FLOAT_EQ(loop.lists[0][0].sortDepth, -3.0f);
    camera->SetTransparencySortMode(1);
    BuildRenderObjects(loop, results);
    EXPECT_FLOAT_EQ(loop.lists[0][0].sortDepth, -9.0f);
    loop.cullResults = nullptr;
}

void SceneOnDevice::CheckGrabPassFrame()
{
    CreateTemporaryRenderTexturePool();
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    Material* orange = MakeMaterial(kTransparentShader);
    const float colour[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    orange->SetColor(FastPropertyName::Intern("_Color"), colour);
    NewMeshObject("quad", orange, Vector3f(-0.5f, 0.0f, 1.0f), Quaternionf::identity(), 1.0f);
    NewMeshObject("quad", MakeMaterial(kGrabShader), Vector3f(0.0f, 0.0f, -1.0f), Quaternionf::identity(), 3.0f);
    const int grabs = m_Device->device()->GetFrameStats().renderTextureGrabs;
    const plat::FrameImage frame = RenderOneFrame();

    EXPECT_EQ(m_Device->device()->GetFrameStats().renderTextureGrabs, grabs + 2) << "the named grab copies once";
    ExpectColour(PixelAt(frame, *camera, Vector3f(-0.5f, 0.0f, 1.0f)), Rgb{0, 255, 127.5f}, 2, "the grabbed quad");
    ExpectColour(PixelAt(frame, *camera, Vector3f(0.9f, 0.0f, 1.0f)), Rgb{0, 0, 0}, 2, "the grabbed background");
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetTakenCount(), 0) << "released after the camera";
    EXPECT_EQ(pool->GetFreeCount(), 2);
    pool->DestroyAll();
}

TEST_F(SceneOnDevice, GrabPassesCopyTheFrameForLaterPasses)
{
    CheckGrabPassFrame();
}

TEST_F(SceneOnDevice3, GrabPassesCopyTheFrameForLaterPasses)
{
    CheckGrabPassFrame();
}
