// Whole frames of small scenes built in code and drawn by the camera through
// the real render loops on the ES 2.0 device: a lit, textured cube on the
// forward path (base pass), the same with a point light's additive pass, the
// vertex-lit path, and transparent quads sorted back to front. Each frame is
// compared with its golden image and, so that a wrongly regenerated golden
// cannot hide a fault, probed exactly at face centres against colours
// computed from the texture, the ambient and the lights.
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Camera/RenderLoop.h"
#include "Runtime/Graphics/Camera/ShadowMaps.h"
#include "Runtime/Graphics/Camera/Shadows.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Camera/Blit.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"
#include "Runtime/Graphics/Renderers/GraphicsHelper.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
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

namespace SceneGoldenDetail
{
uint32_t RgbAt(const plat::FrameImage& image, int x, int y)
{
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

// The mean column of the pixels that are not black; -1 without any.
float LitColumn(const plat::FrameImage& image)
{
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (RgbAt(image, x, y) != 0)
                sum += x, ++count;
    return count > 0 ? float(sum / count) : -1.0f;
}
}

// Every clear flag with the background colour as stored: the colour where
// the flag clears it (the sky's flag only while no sky material is there to
// draw), the depth for all but "nothing" — a cube behind a depth left at the
// near plane stays hidden.
TEST_F(SceneOnDevice, DoClearClearsByEachFlag)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetBackgroundColor(StoredColor{1, 0, 0, 1});
    Material* white = MakeMaterial(kTransparentShader);
    MeshRenderer* cube = NewMeshObject("cube", white, Vector3f(0, 0, 0), Quaternionf::identity(), 0.5f);
    cube->SetEnabled(false);
    Mesh* mesh = cube->GetGameObject().QueryComponent<MeshFilter>()->GetSharedMesh();
    Material* sky = MakeMaterial(kTransparentShader);
    struct Case
    {
        int flags;
        bool skyMaterial;
        uint32_t corner;
        bool cubeShows;
    };
    const Case cases[] = {
        {1, false, 0xFF0000u, true},
        {1, true, 0x00FF00u, true},
        {2, false, 0xFF0000u, true},
        {3, false, 0x00FF00u, true},
        {4, false, 0x00FF00u, false},
    };
    GfxDeviceGLES20& device = *m_Device->device();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "clear flags " << c.flags << (c.skyMaterial ? " with a sky" : ""));
        GetRenderSettings()->SetSkyboxMaterial(c.skyMaterial ? sky : nullptr);
        camera->SetClearFlags(c.flags);
        device.BeginFrame();
        camera->StandaloneSetup();
        const float green[4] = {0, 1, 0, 1};
        device.Clear(kGfxClearAll, green, 0.0f, 0);
        camera->DoClear();
        const VertexChannelMap* channels = white->SetPass(0);
        ASSERT_NE(channels, nullptr);
        Matrix4x4f world = cube->GetGameObject().GetTransformComponent()->GetLocalToWorldMatrix();
        DrawMeshNow(*channels, *mesh, world, -1, 0);
        device.EndFrame();
        const plat::FrameImage frame = m_Device->target().Read();
        EXPECT_EQ(RgbAt(frame, 2, 2), c.corner);
        EXPECT_EQ(RgbAt(frame, 64, 64) == 0xFFFFFFu, c.cubeShows) << std::hex << RgbAt(frame, 64, 64);
    }
    GetRenderSettings()->SetSkyboxMaterial(nullptr);
}

// HDR takes effect when asked for, the device has its default HDR
// render-texture format and there is no anti-aliasing (the pre-pass that
// would allow it is not in this build, so its cameras draw forward).
TEST_F(SceneOnDevice, HDRIsUsedOnlyWithTheFormatAndWithoutAntiAliasing)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
    quality.Reset();
    SetGameManagerByIndex(kQualitySettingsSlot, &quality);
    GfxCaps& caps = GetGraphicsCaps();
    // The ES 2.0 device falls back from half floats to the plain format:
    // without either it has no HDR format to give.
    const GfxCaps saved = caps;
    struct Case
    {
        bool hdr;
        bool format;
        int antiAliasing;
        int path;
        bool used;
        const char* warning;
    };
    const Case cases[] = {
        {false, true, 0, 1, false, nullptr},
        {true, true, 0, 1, true, nullptr},
        {true, false, 0, 1, false, "HDR RenderTexture format is not supported on this platform."},
        {true, true, 4, 1, false, "HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported."},
        {true, true, 4, 2, false, "HDR and MultisampleAntiAliasing (in Forward Rendering Path) is not supported."},
        {true, true, 0, 2, true, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "hdr " << c.hdr << " format " << c.format << " aa " << c.antiAliasing
                                        << " path " << c.path);
        camera->SetHDR(c.hdr);
        caps.supportsRenderTextureFormat[kRTFormatARGBHalf] = c.format;
        caps.supportsRenderTextureFormat[kRTFormatARGB32] = c.format;
        quality.GetCurrentForChange().antiAliasing = c.antiAliasing;
        camera->SetRenderingPath(c.path);
        EXPECT_EQ(camera->CalculateUsingHDR(), c.used);
        LogCapture log;
        camera->DisplayHDRWarnings();
        if (c.warning != nullptr)
            EXPECT_TRUE(log.Contains(c.warning)) << log.Text();
        else
            EXPECT_FALSE(log.Contains("HDR")) << log.Text();
    }
    caps = saved;
    SetGameManagerByIndex(kQualitySettingsSlot, nullptr);
}

// Each eye renders from half the separation beside the camera, its
// projection skewed so that the convergence distance shows no parallax. The
// right eye draws last: a cube at the convergence distance stays where the
// plain rendering has it, a nearer one moves left. The camera's matrices are
// its own again afterwards.
TEST_F(SceneOnDevice, StereoRenderingDrawsEachEyeAndPutsTheMatricesBack)
{
    Camera* camera = NewCamera(Vector3f(0, 0, -3));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
    Material* white = MakeMaterial(kTransparentShader);
    NewMeshObject("cube", white, Vector3f(0, 0, 0), Quaternionf::identity(), 0.5f);
    const float plain = LitColumn(RenderOneFrame());
    ASSERT_GT(plain, 0.0f);
    const Matrix4x4f projection = camera->GetProjectionMatrix();
    GfxDeviceGLES20& device = *m_Device->device();
    auto rightEyeColumn = [&](float convergence) {
        camera->SetStereoSeparation(0.4f);
        camera->SetStereoConvergence(convergence);
        device.BeginFrame();
        UpdateAllRenderers();
        camera->StereoRender(2);
        device.EndFrame();
        return LitColumn(m_Device->target().Read());
    };
    EXPECT_NEAR(rightEyeColumn(3.0f), plain, 1.0f) << "at the convergence distance";
    EXPECT_LT(rightEyeColumn(100.0f), plain - 2.0f) << "nearer than the convergence distance";
    EXPECT_TRUE(camera->IsImplicitWorldToCamera());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(camera->GetProjectionMatrix().m_Data[i], projection.m_Data[i]);
    EXPECT_EQ(LitColumn(RenderOneFrame()), plain) << "the next frame renders as before";
}

// A device whose partial support of other sizes leaves out compressed
// formats: an ETC1 texture of another size reports the next power of two,
// reaches GL as the decoder's colours at its own size (an uncompressed copy
// may have any size), and its unscaled copy is its blocks padded to that
// power of two, as Mesa hands them back.
TEST_F(SceneOnDevice, CompressedTexturesOfOtherSizesUploadDecodedOnRestrictedDevices)
{
    GfxCaps& caps = GetGraphicsCaps();
    const GfxCaps saved = caps;
    caps.npotSupport = 1;
    caps.npotRestrictsCompressed = true;
    // Every block: base colour 0x888888, table 0, every pixel index 0.
    const uint8_t block[8] = {0x88, 0x88, 0x88, 0x00, 0, 0, 0, 0};
    const struct
    {
        int width, height;
        bool mips;
        int glWidth, glHeight, mainWidth, mainHeight;
    } cases[] = {{12, 12, false, 16, 16, 12, 12}, {12, 12, true, 16, 16, 12, 12}, {13, 7, false, 16, 8, 13, 7},
        {1, 1, false, 4, 4, 2, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.mips ? " with mips" : ""));
        Texture2D* texture =
            static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        texture->Reset();
        ASSERT_TRUE(texture->InitTexture(c.width, c.height, kTextureFormatETC_RGB4, c.mips ? kTextureInitMipMap : 0));
        uint8_t* data = texture->GetRawImageData();
        for (int i = 0; i < texture->GetCompleteImageSize(); ++i)
            data[i] = block[i % 8];
        std::vector<ColorRGBA32> decoded(size_t(c.width) * size_t(c.height));
        ASSERT_TRUE(texture->GetPixels32(0, decoded.data())) << "ETC1 blocks decode as ETC2's colour blocks";
        const ColorRGBA32 colour = decoded[0];
        const uint32_t expected = (uint32_t(colour.r) << 24) | (uint32_t(colour.g) << 16) | (uint32_t(colour.b) << 8) | 0xFF;
        EXPECT_NE(expected, 0xFFFFFFFFu);
        texture->UploadTexture(false);
        EXPECT_EQ(texture->GetGLWidth(), c.glWidth);
        EXPECT_EQ(texture->GetGLHeight(), c.glHeight);
        const std::vector<uint32_t> texels =
            TextureTest::FetchTexels(LookupGLTexture(texture->GetTextureID()), 0, c.mainWidth, c.mainHeight);
        const std::vector<uint32_t> unscaled =
            TextureTest::FetchTexels(LookupGLTexture(texture->GetUnscaledTextureID()), 0, c.glWidth, c.glHeight);
        m_Device->device()->InvalidateState();
        ASSERT_EQ(texels.size(), size_t(c.mainWidth) * size_t(c.mainHeight));
        for (uint32_t texel : texels)
            ASSERT_EQ(texel, expected) << std::hex << texel;
        EXPECT_EQ(unscaled.front(), expected) << std::hex << unscaled.front();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    caps = saved;
}

// Rendering into a cube map draws the faces of the mask (bit n: face n) and
// leaves the others as they were; 63 draws all six.
TEST_F(SceneOnDevice, CubeMapRenderingDrawsTheFacesOfTheMask)
{
    CreateTemporaryRenderTexturePool();
    Camera* camera = NewCamera(Vector3f(0, 0, 0));
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{1, 0, 0, 1});
    Cubemap* cube = NUVRA_NEW(Cubemap, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(cube);
    cube->Reset();
    ASSERT_TRUE(cube->InitTexture(16, 16, kTextureFormatARGB32, 0));
    const int faceBytes = 16 * 16 * 4;
    auto faceIsRed = [&](int face) {
        // ARGB32: alpha, red, green, blue.
        const uint8_t* p = cube->GetRawImageData() + size_t(face) * size_t(faceBytes) + (8 * 16 + 8) * 4;
        return p[1] == 255 && p[2] == 0 && p[3] == 0;
    };
    for (const int mask : {5, 63})
    {
        SCOPED_TRACE(testing::Message() << "mask " << mask);
        std::memset(cube->GetRawImageData(), 0, size_t(faceBytes) * 6);
        ASSERT_TRUE(camera->StandaloneRenderToCubemapTexture(cube, mask));
        for (int face = 0; face < 6; ++face)
            EXPECT_EQ(faceIsRed(face), (mask & (1 << face)) != 0) << "face " << face;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    {
        ObjectRegistryAutoLock lock;
        Object::DestroySingleObject(cube);
    }
    GetTemporaryRenderTexturePool()->DestroyAll();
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

// A cube between a directional light shining along (1, -1, 0) / sqrt(2) and
// a floor one unit below its centre. The floor point whose way to the light
// passes through the cube gets the ambient alone (full shadow strength), the
// point as far on the other side ambient and light. On the ES 2.0 device the
// map is a plain depth texture compared in the shader, on ES 3.0 a
// hardware-compared shadow map. The same frame without the light's shadows,
// and with shadows off at the quality level, leaves the shadowed point lit.
class ShadowOnDevice : public SceneOnDevice
{
protected:
    // With `prePass` the camera draws through the pre-pass, where the
    // main light's shadow is gathered into screen space first: the same
    // points, no golden.
    void CheckShadowFrame(const char* golden, bool prePass = false)
    {
        QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
        quality.Reset();
        quality.SetQualityLevel(2, false);
        SetGameManagerByIndex(kQualitySettingsSlot, &quality);
        ASSERT_TRUE(SupportsShadows());
        CreateTemporaryRenderTexturePool();
        // 35 degrees down from (0, 3, -4), looking at the origin.
        const float pitch = std::atan2(3.0f, 4.0f) * 0.5f;
        Camera* camera = NewCamera(Vector3f(0, 3, -4), Quaternionf(std::sin(pitch), 0, 0, std::cos(pitch)));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        if (prePass)
        {
            camera->SetRenderingPath(kRenderPathPrePass);
            ASSERT_EQ(camera->CalculateRenderingPath(), int(kRenderPathPrePass));
        }
        const float a = 45.0f * 3.1415927f / 360.0f, b = 90.0f * 3.1415927f / 360.0f;
        Light* light = NewLight(kLightDirectional, Vector3f(0, 3, 0),
            Quaternionf(0, std::sin(b), 0, std::cos(b)) * Quaternionf(std::sin(a), 0, 0, std::cos(a)));
        light->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        light->SetIntensity(0.8f);
        light->SetShadowType(1);
        light->GetShadowSettingsForWriting().m_Strength = 1.0f;
        // The small frame gives a small map; the light's own highest level
        // keeps the floor's texels finer than its slope under the bias.
        light->GetShadowSettingsForWriting().m_Resolution = 3;
        Material* material = MakeMaterial(LitTextureShaderText());
        MeshRenderer* cube = NewMeshObject("cube", material, Vector3f(0, 0, 0), Quaternionf::identity());
        MeshRenderer* floor = NewMeshObject("plane", material, Vector3f(0, -1, 0), Quaternionf::identity());

        const Rgb lit = Lit(kCentreTexel, 0.2f + 0.8f * 0.70710677f);
        const Rgb shadowed = Lit(kCentreTexel, 0.2f);
        const Vector3f inShadow(1.5f, -1.0f, 0.0f);
        const Vector3f open(-1.5f, -1.0f, 0.0f);
        const plat::FrameImage frame = RenderOneFrame();
        ExpectColour(PixelAt(frame, *camera, inShadow), shadowed, 2, "floor in the cube's shadow");
        ExpectColour(PixelAt(frame, *camera, open), lit, 2, "floor in the light");
        if (golden != nullptr)
            EXPECT_TRUE(GLTest::MatchesGolden(frame, golden, 2));

        light->SetShadowType(0);
        const plat::FrameImage unshadowed = RenderOneFrame();
        ExpectColour(PixelAt(unshadowed, *camera, inShadow), lit, 2, "light without shadows");
        light->SetShadowType(1);
        // No renderer casts: no map is drawn, and none stays taken.
        cube->SetCastShadows(false);
        floor->SetCastShadows(false);
        const plat::FrameImage noCasters = RenderOneFrame();
        ExpectColour(PixelAt(noCasters, *camera, inShadow), lit, 2, "no casters");
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        cube->SetCastShadows(true);
        quality.GetCurrentForChange().shadows = 0;
        const plat::FrameImage off = RenderOneFrame();
        ExpectColour(PixelAt(off, *camera, inShadow), lit, 2, "shadows off at the quality level");
        // Every map went back to the pool.
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
        SetGameManagerByIndex(kQualitySettingsSlot, nullptr);
    }

    // A spot light up and to the left of the cube, aimed along (1, -1, 0)
    // past it, or a point light in the same place: its additive pass leaves
    // the floor behind the cube at the ambient and lights the floor beside it
    // by N.L (the test shader does not attenuate). The point light's map is a
    // cube of packed distances.
    // With `prePass` the light is drawn over the normals, attenuated and
    // cut at the cone: the shadowed floor keeps the ambient and the open
    // floor is lit above it; no golden.
    void CheckLocalShadowFrame(int type, const char* golden, bool prePass = false)
    {
        QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
        quality.Reset();
        quality.SetQualityLevel(2, false);
        SetGameManagerByIndex(kQualitySettingsSlot, &quality);
        CreateTemporaryRenderTexturePool();
        const float pitch = std::atan2(3.0f, 4.0f) * 0.5f;
        Camera* camera = NewCamera(Vector3f(0, 3, -4), Quaternionf(std::sin(pitch), 0, 0, std::cos(pitch)));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        if (prePass)
            camera->SetRenderingPath(kRenderPathPrePass);
        const float a = 45.0f * 3.1415927f / 360.0f, b = 90.0f * 3.1415927f / 360.0f;
        Light* spot = NewLight(type, Vector3f(-2, 2, 0),
            Quaternionf(0, std::sin(b), 0, std::cos(b)) * Quaternionf(std::sin(a), 0, 0, std::cos(a)));
        spot->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        spot->SetRange(20.0f);
        spot->SetSpotAngle(90.0f);
        spot->SetShadowType(1);
        spot->GetShadowSettingsForWriting().m_Strength = 1.0f;
        spot->GetShadowSettingsForWriting().m_Resolution = 3;
        Material* material = MakeMaterial(LitTextureShaderText());
        NewMeshObject("cube", material, Vector3f(0, 0, 0), Quaternionf::identity());
        NewMeshObject("plane", material, Vector3f(0, -1, 0), Quaternionf::identity());

        const plat::FrameImage frame = RenderOneFrame();
        ExpectColour(PixelAt(frame, *camera, Vector3f(1.0f, -1.0f, 0.0f)), Lit(kCentreTexel, 0.2f), 2,
            "floor behind the cube from the spot light");
        const Vector3f open(-1.5f, -1.0f, 1.0f);
        const Vector3f toLight = Normalized(Vector3f(-2.0f - open.x, 2.0f - open.y, 0.0f - open.z));
        if (prePass)
        {
            const Rgb ambient = Lit(kCentreTexel, 0.2f);
            const Rgb seen = PixelAt(frame, *camera, open);
            EXPECT_GT(seen.g, ambient.g + 10.0f) << "floor lit by the light";
        }
        else
            ExpectColour(PixelAt(frame, *camera, open), Lit(kCentreTexel, 0.2f + toLight.y), 2, "floor lit by the spot");
        if (golden != nullptr)
            EXPECT_TRUE(GLTest::MatchesGolden(frame, golden, 2));
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
        SetGameManagerByIndex(kQualitySettingsSlot, nullptr);
    }

    // The local light of the frame above in the pre-pass, with the shadow
    // distance brought in so that the shadowed floor point lies in the
    // shadow's fade: the light comes back there by the fade of the shadow
    // fade values at strength 1. The fade sphere of a 60-degree camera:
    // its centre 0.4 (1 - 60/180) of the distance along the view, its
    // radius the rest, the fade over the last fifth of the distance.
    void CheckLocalShadowFade(int type)
    {
        QualitySettings quality(kMemBaseObject, kCreateObjectDefault);
        quality.Reset();
        quality.SetQualityLevel(2, false);
        const float distance = 6.6f;
        quality.GetCurrentForChange().shadowDistance = distance;
        SetGameManagerByIndex(kQualitySettingsSlot, &quality);
        CreateTemporaryRenderTexturePool();
        const float pitch = std::atan2(3.0f, 4.0f) * 0.5f;
        const Vector3f eye(0, 3, -4);
        Camera* camera = NewCamera(eye, Quaternionf(std::sin(pitch), 0, 0, std::cos(pitch)));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        camera->SetRenderingPath(kRenderPathPrePass);
        const float a = 45.0f * 3.1415927f / 360.0f, b = 90.0f * 3.1415927f / 360.0f;
        Light* light = NewLight(type, Vector3f(-2, 2, 0),
            Quaternionf(0, std::sin(b), 0, std::cos(b)) * Quaternionf(std::sin(a), 0, 0, std::cos(a)));
        light->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        light->SetRange(20.0f);
        light->SetSpotAngle(90.0f);
        light->GetShadowSettingsForWriting().m_Strength = 1.0f;
        light->GetShadowSettingsForWriting().m_Resolution = 3;
        Material* material = MakeMaterial(LitTextureShaderText());
        NewMeshObject("cube", material, Vector3f(0, 0, 0), Quaternionf::identity());
        NewMeshObject("plane", material, Vector3f(0, -1, 0), Quaternionf::identity());

        const Vector3f shaded(1.0f, -1.0f, 0.0f);
        const Rgb unshadowed = PixelAt(RenderOneFrame(), *camera, shaded);
        light->SetShadowType(1);
        const Rgb faded = PixelAt(RenderOneFrame(), *camera, shaded);

        const float along = 0.4f * (1.0f - 60.0f / 180.0f) * distance;
        const Vector3f centre(eye.x, eye.y - 0.6f * along, eye.z + 0.8f * along);
        const float radius = distance - along;
        const float start = radius - 0.2f * distance;
        const Vector3f away(shaded.x - centre.x, shaded.y - centre.y, shaded.z - centre.z);
        const float fade = std::clamp((std::sqrt(Dot(away, away)) - start) / (0.2f * distance), 0.0f, 1.0f);
        ASSERT_GT(fade, 0.25f);
        ASSERT_LT(fade, 0.75f);
        const Rgb ambient = Lit(kCentreTexel, 0.2f);
        ASSERT_GT(unshadowed.g, ambient.g + 20.0f) << "the floor point is lit without the shadow";
        const Rgb expected{ambient.r + (unshadowed.r - ambient.r) * fade, ambient.g + (unshadowed.g - ambient.g) * fade,
            ambient.b + (unshadowed.b - ambient.b) * fade};
        ExpectColour(faded, expected, 3, "shadowed floor in the fade");
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
        SetGameManagerByIndex(kQualitySettingsSlot, nullptr);
    }
};

class ShadowOnDevice3 : public ShadowOnDevice
{
protected:
    int ApiLevel() const override { return 3; }
};

TEST_F(ShadowOnDevice, TheMainLightShadowsTheFloorWithADepthMap)
{
    CheckShadowFrame("scene-shadow-es2");
}

TEST_F(ShadowOnDevice3, TheMainLightShadowsTheFloorWithAComparedMap)
{
    CheckShadowFrame("scene-shadow-es3");
}

TEST_F(ShadowOnDevice, ThePrePassGathersTheMainLightShadowInScreenSpace)
{
    CheckShadowFrame(nullptr, true);
}

TEST_F(ShadowOnDevice3, ThePrePassGathersTheMainLightShadowInScreenSpace)
{
    CheckShadowFrame(nullptr, true);
}

TEST_F(ShadowOnDevice, ThePrePassShadowsASpotAndAPointLightFromTheirMaps)
{
    CheckLocalShadowFrame(kLightSpot, nullptr, true);
    CheckLocalShadowFrame(kLightPoint, nullptr, true);
}

TEST_F(ShadowOnDevice3, ThePrePassShadowsASpotAndAPointLightFromTheirMaps)
{
    CheckLocalShadowFrame(kLightSpot, nullptr, true);
    CheckLocalShadowFrame(kLightPoint, nullptr, true);
}

TEST_F(ShadowOnDevice, ThePrePassFadesASpotLightsShadowTowardsTheShadowDistance)
{
    CheckLocalShadowFade(kLightSpot);
}

TEST_F(ShadowOnDevice, ThePrePassFadesAPointLightsShadowTowardsTheShadowDistance)
{
    CheckLocalShadowFade(kLightPoint);
}

TEST_F(ShadowOnDevice3, ThePrePassFadesASpotLightsShadowTowardsTheShadowDistance)
{
    CheckLocalShadowFade(kLightSpot);
}

TEST_F(ShadowOnDevice3, ThePrePassFadesAPointLightsShadowTowardsTheShadowDistance)
{
    CheckLocalShadowFade(kLightPoint);
}

TEST_F(ShadowOnDevice, ASpotLightShadowsTheFloorInItsAdditivePass)
{
    CheckLocalShadowFrame(kLightSpot, "scene-spot-shadow-es2");
}

TEST_F(ShadowOnDevice3, ASpotLightShadowsTheFloorInItsAdditivePass)
{
    CheckLocalShadowFrame(kLightSpot, "scene-spot-shadow-es3");
}

TEST_F(ShadowOnDevice, APointLightShadowsTheFloorThroughItsCubeMap)
{
    CheckLocalShadowFrame(kLightPoint, "scene-point-shadow-es2");
}

TEST_F(ShadowOnDevice3, APointLightShadowsTheFloorThroughItsCubeMap)
{
    CheckLocalShadowFrame(kLightPoint, "scene-point-shadow-es3");
}

// A screen-space shadow, dark on the left half and lit on the right at one
// depth, blurred: far from the edge it keeps its value, across the edge it
// becomes a ramp, the depth channel is kept, and the input goes back to the
// pool while the blurred texture stays taken.
void CheckScreenShadowBlur()
{
    CreateTemporaryRenderTexturePool();
    TemporaryRenderTexturePool& pool = *GetTemporaryRenderTexturePool();
    RenderTexture* shadow = pool.GetTemporary(64, 64, kDepthFormatNoneRT, kRTFormatARGB32, 0, kTempRTReadWriteLinear, 1);
    ASSERT_NE(shadow, nullptr);
    RenderTexture::SetActive(shadow, 0, -1, 0);
    const int size = shadow->GetWidth();
    GfxDeviceBase& device = *GetGfxDeviceBase();
    const float dark[4] = {0.0f, 0.5f, 0.0f, 1.0f};
    const float light[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    device.SetScissorRect(0, 0, size / 2, shadow->GetHeight());
    device.Clear(1, dark, 1.0f, 0);
    device.SetScissorRect(size / 2, 0, size - size / 2, shadow->GetHeight());
    device.Clear(1, light, 1.0f, 0);
    device.DisableScissor();

    RenderTexture* blurred = BlurScreenShadowMap(shadow, 100.0f, 4.0f, 1.0f);
    ASSERT_NE(blurred, nullptr);
    ASSERT_NE(blurred, shadow);
    EXPECT_EQ(pool.GetTakenCount(), 1);
    RenderTexture::SetActive(blurred, 0, -1, 0);
    const int y = blurred->GetHeight() / 2;
    std::vector<uint8_t> row(size_t(size) * 4);
    glReadPixels(0, y, size, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
    EXPECT_EQ(row[4 * 2], 0) << "far left";
    EXPECT_EQ(row[4 * size_t(size - 3)], 255) << "far right";
    const int edgeLeft = row[4 * size_t(size / 2 - 1)];
    const int edgeRight = row[4 * size_t(size / 2)];
    EXPECT_GT(edgeLeft, 0) << "left of the edge picks up the light";
    EXPECT_LT(edgeRight, 255) << "right of the edge picks up the shadow";
    EXPECT_NEAR(row[4 * size_t(size / 2) + 1], 128, 1) << "depth kept";
    RenderTexture::SetActive(nullptr, 0, -1, 0);
    pool.ReleaseTemporary(blurred);
    pool.DestroyAll();
}

TEST_F(ShadowOnDevice, TheScreenShadowBlurSoftensTheEdgeOnly)
{
    CheckScreenShadowBlur();
}

TEST_F(ShadowOnDevice3, TheScreenShadowBlurSoftensTheEdgeOnly)
{
    CheckScreenShadowBlur();
}

// The pre-pass path: the same lit cube drawn by a camera that asks for it,
// the light gathered into the light buffer from the normals and read back by
// the final pass. The face centres take the forward path's colours (within
// the light buffer's eight-bit steps); without lights only the ambient
// stays; a point light finds each face's position from the depth texture
// (drawn again on ES 2, copied on ES 3) and falls off by 1 / (1 + 25 d²/r²).
class PrePassOnDevice : public SceneOnDevice
{
protected:
    // A screen-covering quad drawn after the opaque objects that shows a
    // camera texture ("_CameraDepthNormalsTexture" or "_CameraDepthTexture")
    // as it is read in the frame.
    void ShowDepthNormals(const char* texture = "_CameraDepthNormalsTexture")
    {
        static const char* const kShow = R"prismol(Shader "Test/ShowDepthNormals" {
SubShader {
  Tags { "Queue" = "Transparent" "RenderType" = "Transparent" }
  ZTest Always ZWrite Off Cull Off
  Pass {
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
varying highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _CameraDepthNormalsTexture;
varying highp vec4 xlv_SCREEN;
void main() {
  gl_FragColor = texture2D(_CameraDepthNormalsTexture, xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5);
}
#endif
" SetTexture 0 [_CameraDepthNormalsTexture] 2D 0 }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
out highp vec4 xlv_SCREEN;
void main() {
  gl_Position = glstate_matrix_mvp * _glesVertex;
  xlv_SCREEN = gl_Position;
}
#endif
#ifdef FRAGMENT
uniform sampler2D _CameraDepthNormalsTexture;
in highp vec4 xlv_SCREEN;
out mediump vec4 _glesFragData;
void main() {
  _glesFragData = texture(_CameraDepthNormalsTexture, xlv_SCREEN.xy / xlv_SCREEN.w * 0.5 + 0.5);
}
#endif
" SetTexture 0 [_CameraDepthNormalsTexture] 2D 0 }
    }
  }
}
Fallback Off
})prismol";
        std::string text = kShow;
        for (size_t at = 0; (at = text.find("_CameraDepthNormalsTexture", at)) != std::string::npos; at += 1)
            text.replace(at, std::strlen("_CameraDepthNormalsTexture"), texture);
        NewMeshObject("quad", MakeMaterial(text), Vector3f(0, 0, -2), Quaternionf::identity(), 4.0f);
    }

    std::vector<std::array<int, 3>> DepthNormalsAt(const plat::FrameImage& frame, const Camera& camera,
        const std::vector<Vector3f>& points)
    {
        std::vector<std::array<int, 3>> values;
        for (const Vector3f& point : points)
        {
            const Rgb p = PixelAt(frame, camera, point);
            values.push_back({int(p.r), int(p.g), int(p.b)});
        }
        return values;
    }

    // A light that leaves the cube's layer out lights the floor but not the
    // cube: the base pass marks the layer in the stencil and the light's draw
    // tests it. With five layers left out the fifth has no stencil bit, so a
    // cube on it takes the light after all.
    void CheckLayerMarks()
    {
        CreateTemporaryRenderTexturePool();
        const float pitch = std::atan2(3.0f, 4.0f) * 0.5f;
        Camera* camera = NewCamera(Vector3f(0, 3, -4), Quaternionf(std::sin(pitch), 0, 0, std::cos(pitch)));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        camera->SetRenderingPath(kRenderPathPrePass);
        const float a = 3.1415927f / 4.0f;
        Light* light = NewLight(kLightDirectional, Vector3f(0, 3, 0), Quaternionf(std::sin(a), 0, 0, std::cos(a)));
        light->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        light->SetIntensity(0.8f);
        light->SetCullingMask(~(1u << 8));
        Material* material = MakeMaterial(LitTextureShaderText());
        MeshRenderer* cube = NewMeshObject("cube", material, Vector3f(0, 0, 0), Quaternionf::identity());
        cube->GetGameObject().SetLayer(8);
        NewMeshObject("plane", material, Vector3f(0, -1, 0), Quaternionf::identity());
        const Vector3f top(0.0f, 0.5f, 0.0f);
        const Vector3f floor(-1.5f, -1.0f, 0.0f);
        // The light comes straight down: N.L is 1 on the floor and the top.
        const Rgb lit = Lit(kCentreTexel, 0.2f + 0.8f);
        const plat::FrameImage frame = RenderOneFrame();
        ExpectColour(PixelAt(frame, *camera, top), Lit(kCentreTexel, 0.2f), 2, "cube top, its layer left out");
        ExpectColour(PixelAt(frame, *camera, floor), lit, 3, "floor");

        light->SetCullingMask(~(31u << 8));
        cube->GetGameObject().SetLayer(12);
        const plat::FrameImage fifth = RenderOneFrame();
        ExpectColour(PixelAt(fifth, *camera, top), lit, 3, "cube top on the fifth layer left out");
        cube->GetGameObject().SetLayer(11);
        const plat::FrameImage fourth = RenderOneFrame();
        ExpectColour(PixelAt(fourth, *camera, top), Lit(kCentreTexel, 0.2f), 2, "cube top on the fourth layer left out");
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
    }

    // A spot light's cookie shapes its light in the pre-pass: with a cookie
    // whose alpha is 0 on one half and 1 on the other, the floor on one side of
    // the light keeps the ambient while the other side is lit; without the
    // cookie both sides are lit alike.
    void CheckSpotCookie()
    {
        CreateTemporaryRenderTexturePool();
        const float pitch = std::atan2(3.0f, 4.0f) * 0.5f;
        Camera* camera = NewCamera(Vector3f(0, 3, -4), Quaternionf(std::sin(pitch), 0, 0, std::cos(pitch)));
        camera->SetClearFlags(2);
        camera->SetRenderingPath(kRenderPathPrePass);
        const float down = 3.1415927f / 4.0f;
        Light* spot = NewLight(kLightSpot, Vector3f(0, 2, 0), Quaternionf(std::sin(down), 0, 0, std::cos(down)));
        spot->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        spot->SetRange(20.0f);
        spot->SetSpotAngle(120.0f);
        NewMeshObject("plane", MakeMaterial(LitTextureShaderText()), Vector3f(0, -1, 0), Quaternionf::identity());
        const Vector3f left(-1.0f, -1.0f, 0.0f);
        const Vector3f right(1.0f, -1.0f, 0.0f);
        const plat::FrameImage open = RenderOneFrame();
        const Rgb ambient = Lit(kCentreTexel, 0.2f);
        ExpectColour(PixelAt(open, *camera, left), PixelAt(open, *camera, right), 2, "both sides lit alike");
        EXPECT_GT(PixelAt(open, *camera, left).g, ambient.g + 10.0f) << "lit without a cookie";

        Texture2D* cookie =
            static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        cookie->Reset();
        ASSERT_TRUE(cookie->InitTexture(4, 4, kTextureFormatRGBA32, 0));
        uint8_t* p = cookie->GetRawImageData();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x, p += 4)
                p[0] = p[1] = p[2] = p[3] = x < 2 ? 0 : 255;
        cookie->SetFilterMode(0);
        cookie->UploadTexture(false);
        spot->SetCookie(PPtr<Texture>(cookie));
        const plat::FrameImage shaped = RenderOneFrame();
        const Rgb l = PixelAt(shaped, *camera, left);
        const Rgb r = PixelAt(shaped, *camera, right);
        const Rgb& dark = l.g < r.g ? l : r;
        const Rgb& bright = l.g < r.g ? r : l;
        ExpectColour(dark, ambient, 2, "the cookie's dark half");
        EXPECT_GT(bright.g, ambient.g + 10.0f) << "the cookie's clear half";
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
    }

    // A point light's cube cookie: clear on the +x face only, so of two floor
    // points either side of the light only the one towards +x is lit.
    void CheckPointCubeCookie()
    {
        CreateTemporaryRenderTexturePool();
        const float pitch = std::atan2(3.0f, 4.0f) * 0.5f;
        Camera* camera = NewCamera(Vector3f(0, 3, -4), Quaternionf(std::sin(pitch), 0, 0, std::cos(pitch)));
        camera->SetClearFlags(2);
        camera->SetRenderingPath(kRenderPathPrePass);
        Light* point = NewLight(kLightPoint, Vector3f(0, -0.5f, 0));
        point->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        point->SetRange(20.0f);
        NewMeshObject("plane", MakeMaterial(LitTextureShaderText()), Vector3f(0, -1, 0), Quaternionf::identity());
        const Vector3f left(-2.0f, -1.0f, 0.0f);
        const Vector3f right(2.0f, -1.0f, 0.0f);
        const Rgb ambient = Lit(kCentreTexel, 0.2f);
        const plat::FrameImage open = RenderOneFrame();
        ExpectColour(PixelAt(open, *camera, left), PixelAt(open, *camera, right), 2, "both sides lit alike");
        EXPECT_GT(PixelAt(open, *camera, left).g, ambient.g + 10.0f) << "lit without a cookie";

        Cubemap* cube = NUVRA_NEW(Cubemap, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(cube);
        cube->Reset();
        ASSERT_TRUE(cube->InitTexture(4, 4, kTextureFormatARGB32, 0));
        const int faceBytes = 4 * 4 * 4;
        std::memset(cube->GetRawImageData(), 0, size_t(faceBytes) * 6);
        std::memset(cube->GetRawImageData(), 255, size_t(faceBytes));
        cube->SetFilterMode(0);
        cube->UploadTexture(false);
        point->SetCookie(PPtr<Texture>(cube));
        const plat::FrameImage shaped = RenderOneFrame();
        ExpectColour(PixelAt(shaped, *camera, left), ambient, 2, "the cookie's dark faces");
        ExpectColour(PixelAt(shaped, *camera, right), PixelAt(open, *camera, right), 2, "the cookie's clear face");
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
    }

    // An object whose shader has only forward passes is drawn into the pre-pass
    // depth texture too when the camera asks for depth: under the cube, drawn
    // forward, the depth texture holds the depth the same cube leaves when the
    // pre-pass draws it, not the floor's.
    void CheckForwardObjectsInDepth()
    {
        static const char* const kForwardOnly = R"prismol(Shader "Test/ForwardOnly" {
SubShader {
  Tags { "RenderType" = "Opaque" }
  Pass {
    Tags { "LightMode" = "ForwardBase" }
    Program "vp" {
      SubProgram "gles " { "!!GLES
#ifdef VERTEX
attribute vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
" }
      SubProgram "gles3 " { "!!GLES3#version 300 es
#ifdef VERTEX
in vec4 _glesVertex;
uniform highp mat4 glstate_matrix_mvp;
void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }
#endif
#ifdef FRAGMENT
out mediump vec4 _glesFragData;
void main() { _glesFragData = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
" }
    }
  }
}
Fallback Off
})prismol";
        CreateTemporaryRenderTexturePool();
        Camera* camera = NewCamera(Vector3f(0, 0, -3));
        camera->SetClearFlags(2);
        camera->SetRenderingPath(kRenderPathPrePass);
        camera->SetDepthTextureMode(1);
        camera->SetFar(10.0f);
        Material* lit = MakeMaterial(LitTextureShaderText());
        NewMeshObject("plane", lit, Vector3f(0, 0, 2), Quaternionf(-0.70710677f, 0, 0, 0.70710677f), 2.0f);
        MeshRenderer* cube = NewMeshObject("cube", MakeMaterial(kForwardOnly), Vector3f(0, 0, 0), ThreeQuarterTurn());
        ShowDepthNormals("_CameraDepthTexture");
        const Vector3f front(0, 0, -0.7f);
        const Rgb forwardDepth = PixelAt(RenderOneFrame(), *camera, front);
        cube->SetMaterial(PPtr<Material>(lit), 0);
        const Rgb prePassDepth = PixelAt(RenderOneFrame(), *camera, front);
        ExpectColour(forwardDepth, prePassDepth, 1, "depth under the forward cube");
        cube->GetGameObject().Deactivate();
        const Rgb floorDepth = PixelAt(RenderOneFrame(), *camera, front);
        EXPECT_GT(floorDepth.r, prePassDepth.r + 2.0f) << "the floor lies further";
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
    }

    // A camera on the pre-pass path that asks for depth-normals gets them
    // from the normals buffer and the depth texture, encoded as the
    // depth-normals shader encodes them: the view-space normal as
    // n.xy / (n.z + 1) / 1.7777 * 0.5 + 0.5, then the depth over the far
    // plane in two bytes. Where no pre-pass object is, the texture keeps its
    // cleared "normal up" (0.5, 0.5, 1, 1).
    void CheckDepthNormals()
    {
        CreateTemporaryRenderTexturePool();
        Camera* camera = NewCamera(Vector3f(0, 0, -3));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        camera->SetRenderingPath(kRenderPathPrePass);
        camera->SetDepthTextureMode(2);
        camera->SetFar(10.0f);
        MeshRenderer* cube =
            NewMeshObject("cube", MakeMaterial(LitTextureShaderText()), Vector3f(0, 0, 0), ThreeQuarterTurn());
        const auto faces = VisibleFaces(*cube->GetGameObject().GetTransformComponent(), *camera);
        std::vector<Vector3f> points;
        for (const auto& [centre, normal] : faces)
            points.push_back(centre);
        points.push_back(Vector3f(1.4f, 1.4f, 0));
        ShowDepthNormals();
        const auto values = DepthNormalsAt(RenderOneFrame(), *camera, points);
        const Matrix4x4f view = camera->GetWorldToCameraMatrix();
        for (size_t i = 0; i < faces.size(); ++i)
        {
            const Vector3f n = Normalized(view.MultiplyVector3(faces[i].second));
            const float depth = -view.MultiplyPoint3(faces[i].first).z / 10.0f;
            const float ex = (n.x / (n.z + 1.0f) / 1.7777f * 0.5f + 0.5f) * 255.0f;
            const float ey = (n.y / (n.z + 1.0f) / 1.7777f * 0.5f + 0.5f) * 255.0f;
            EXPECT_NEAR(values[i][0], ex, 3) << "face " << i << " normal x";
            EXPECT_NEAR(values[i][1], ey, 3) << "face " << i << " normal y";
            EXPECT_NEAR(values[i][2], depth * 255.0f, 3) << "face " << i << " depth";
        }
        EXPECT_EQ(values.back()[0], 128) << "background";
        EXPECT_EQ(values.back()[1], 128) << "background";
        EXPECT_EQ(values.back()[2], 255) << "background";
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
    }

    void CheckPrePassFrames()
    {
        CreateTemporaryRenderTexturePool();
        Camera* camera = NewCamera(Vector3f(0, 0, -3));
        camera->SetClearFlags(2);
        camera->SetBackgroundColor(StoredColor{0, 0, 0, 1});
        camera->SetRenderingPath(kRenderPathPrePass);
        ASSERT_EQ(camera->CalculateRenderingPath(), int(kRenderPathPrePass));
        const float a = 3.1415927f / 8.0f;
        Light* light = NewLight(kLightDirectional, Vector3f(0, 3, 0), Quaternionf(std::sin(a), 0, 0, std::cos(a)));
        light->SetColor(Vector4f(1.0f, 1.0f, 1.0f, 1.0f));
        light->SetIntensity(0.8f);
        MeshRenderer* cube =
            NewMeshObject("cube", MakeMaterial(LitTextureShaderText()), Vector3f(0, 0, 0), ThreeQuarterTurn());
        const auto faces = VisibleFaces(*cube->GetGameObject().GetTransformComponent(), *camera);
        ASSERT_EQ(faces.size(), 3u);

        const plat::FrameImage frame = RenderOneFrame();
        const Vector3f toLight = light->GetWorldDirectionToLight();
        for (const auto& [centre, normal] : faces)
            ExpectColour(PixelAt(frame, *camera, centre),
                Lit(kCentreTexel, 0.2f + 0.8f * std::max(0.0f, Dot(normal, toLight))), 3, "face centre");
        ExpectColour(PixelAt(frame, *camera, Vector3f(1.4f, 1.4f, 0)), Rgb{0, 0, 0}, 0, "background");
        // Every buffer of the frame went back to the pool.
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);

        light->GetGameObject().Deactivate();
        const plat::FrameImage dark = RenderOneFrame();
        for (const auto& [centre, normal] : faces)
            ExpectColour(PixelAt(dark, *camera, centre), Lit(kCentreTexel, 0.2f), 2, "no light: ambient only");

        Light* point = NewLight(kLightPoint, Vector3f(-1.5f, 0.5f, -2.0f));
        point->SetColor(Vector4f(0.0f, 0.5f, 1.0f, 1.0f));
        point->SetRange(20.0f);
        const plat::FrameImage pointFrame = RenderOneFrame();
        for (const auto& [centre, normal] : faces)
        {
            const Vector3f p = point->GetWorldPosition();
            const Vector3f to(p.x - centre.x, p.y - centre.y, p.z - centre.z);
            const float d = std::max(0.0f, Dot(normal, Normalized(to)));
            const float atten = 1.0f / (1.0f + 25.0f * Dot(to, to) / (20.0f * 20.0f));
            const Rgb expected{kCentreTexel.r * 0.2f, std::min(255.0f, kCentreTexel.g * (0.2f + 0.5f * d * atten)),
                std::min(255.0f, kCentreTexel.b * (0.2f + 1.0f * d * atten))};
            ExpectColour(PixelAt(pointFrame, *camera, centre), expected, 4, "face lit by the point light");
        }
        // Near the end of its range a light fades to nothing: 1 / (1 + 25 t)
        // for t = squared distance over squared range, bent down to 0 between
        // t = 0.64 and 1.
        const auto curve = [](float t) {
            const float base = 1.0f / (1.0f + 25.0f * t);
            return t < 0.64f ? base : t > 1.0f ? 0.0f : base * (1.0f - (t - 0.64f) / 0.36f);
        };
        // A lamp one unit before a face, whose centre lies at t = 0.85.
        point->GetGameObject().Deactivate();
        const Vector3f lamp = faces[0].first + faces[0].second;
        const float reach = 1.0f / std::sqrt(0.85f);
        Light* edge = NewLight(kLightPoint, lamp);
        edge->SetColor(Vector4f(0.0f, 0.5f, 1.0f, 1.0f));
        edge->SetRange(reach);
        edge->SetIntensity(4.0f);
        const plat::FrameImage edgeFrame = RenderOneFrame();
        int inTheBend = 0;
        for (const auto& [centre, normal] : faces)
        {
            const Vector3f to(lamp.x - centre.x, lamp.y - centre.y, lamp.z - centre.z);
            const float d = std::max(0.0f, Dot(normal, Normalized(to)));
            const float t = Dot(to, to) / (reach * reach);
            inTheBend += t > 0.64f && d > 0.0f ? 1 : 0;
            const float atten = 4.0f * d * curve(t);
            const Rgb expected{kCentreTexel.r * 0.2f, std::min(255.0f, kCentreTexel.g * (0.2f + 0.5f * atten)),
                std::min(255.0f, kCentreTexel.b * (0.2f + 1.0f * atten))};
            ExpectColour(PixelAt(edgeFrame, *camera, centre), expected, 4, "face near the end of the range");
        }
        EXPECT_GT(inTheBend, 0) << "no lit face lies where the curve bends";
        EXPECT_EQ(GetTemporaryRenderTexturePool()->GetTakenCount(), 0);
        GetTemporaryRenderTexturePool()->DestroyAll();
    }
};

class PrePassOnDevice3 : public PrePassOnDevice
{
protected:
    int ApiLevel() const override { return 3; }
};

TEST_F(PrePassOnDevice, TheLightBufferLightsTheCubeAsTheForwardPathDoes)
{
    CheckPrePassFrames();
}

TEST_F(PrePassOnDevice, ASpotLightsCookieShapesItsLight)
{
    CheckSpotCookie();
}

TEST_F(PrePassOnDevice3, ASpotLightsCookieShapesItsLight)
{
    CheckSpotCookie();
}

TEST_F(PrePassOnDevice, APointLightsCubeCookieShapesItsLight)
{
    CheckPointCubeCookie();
}

TEST_F(PrePassOnDevice3, APointLightsCubeCookieShapesItsLight)
{
    CheckPointCubeCookie();
}

TEST_F(PrePassOnDevice, ALightLeavesTheLayersItsMaskLeavesOut)
{
    CheckLayerMarks();
}

TEST_F(PrePassOnDevice3, ALightLeavesTheLayersItsMaskLeavesOut)
{
    CheckLayerMarks();
}

TEST_F(PrePassOnDevice, TheForwardObjectsJoinTheDepthTexture)
{
    CheckForwardObjectsInDepth();
}

TEST_F(PrePassOnDevice3, TheForwardObjectsJoinTheDepthTexture)
{
    CheckForwardObjectsInDepth();
}

TEST_F(PrePassOnDevice, TheDepthNormalsComeFromTheNormalsAndTheDepth)
{
    CheckDepthNormals();
}

TEST_F(PrePassOnDevice3, TheDepthNormalsComeFromTheNormalsAndTheDepth)
{
    CheckDepthNormals();
}

TEST_F(PrePassOnDevice3, TheLightBufferLightsTheCubeAsTheForwardPathDoes)
{
    CheckPrePassFrames();
}
