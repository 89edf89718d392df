// Cameras' depth-normals textures and drawing objects again with a
// replacement shader chosen by a tag, on a real ES device: the built-in
// depth shaders draw only what their "RenderType" values cover, and the
// replacement draws by tag, nearest first.
#include "Runtime/Graphics/Camera/ShaderReplacement.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

#include <GLES2/gl2.h>

void RecordClassCallbacks_RenderTexture();

namespace DepthTextureTestsDetail
{
// One colour from the material's _Color; the queue and "RenderType" as the
// row asks; "None" leaves the tag out.
std::string ColourShader(const std::string& name, const char* renderType, const char* queue, bool depthAlways = false)
{
    std::string tags = std::string("Tags { \"Queue\" = \"") + queue + "\"";
    if (std::string(renderType) != "None")
        tags += std::string(" \"RenderType\" = \"") + renderType + "\"";
    tags += " }";
    std::string text = std::string(SceneOnDeviceSupport::kTransparentShader);
    text.replace(text.find("\"Test/Transparent\""), std::string("\"Test/Transparent\"").size(), "\"" + name + "\"");
    text.replace(text.find("Tags { \"Queue\" = \"Transparent\" }"), std::string("Tags { \"Queue\" = \"Transparent\" }").size(), tags);
    if (depthAlways)
        text.replace(text.find("ZWrite Off"), std::string("ZWrite Off").size(), "ZWrite Off ZTest Always");
    return text;
}
}

class DepthTextureTest : public SceneOnDeviceTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_RenderTexture();
        ASSERT_NO_FATAL_FAILURE(SceneOnDeviceTest::SetUp());
        m_ClassesToDestroy.push_back(ClassID::RenderTexture);
        if (GetTemporaryRenderTexturePool() == nullptr)
            CreateTemporaryRenderTexturePool();
    }

    void TearDown() override
    {
        RenderTexture::SetActive(nullptr);
        // None when the set-up stopped before it made the pool.
        if (GetTemporaryRenderTexturePool() != nullptr)
            GetTemporaryRenderTexturePool()->DestroyAll();
        SceneOnDeviceTest::TearDown();
    }

    Material* Colour(const std::string& name, const char* renderType, const char* queue, ColorRGBA colour, bool depthAlways = false)
    {
        Material* material = MakeMaterial(DepthTextureTestsDetail::ColourShader(name, renderType, queue, depthAlways));
        const float rgba[4] = { colour.r, colour.g, colour.b, colour.a };
        material->SetColor(FastPropertyName::Intern("_Color"), rgba);
        return material;
    }

    // 0xRRGGBBAA at (x, y) from the bottom of the active target.
    uint32_t ActivePixel(int x, int y)
    {
        uint8_t p[4] = {};
        m_Device->device()->CaptureScreenshot(x, y, 1, 1, p);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
};

// Only the opaque cube reaches the depth-normals texture: the untagged
// cube and the transparent one have no subshader in the depth shader, so
// the clear value (0.5, 0.5, 1, 1) stays there.
TEST_F(DepthTextureTest, TheDepthNormalsTextureHoldsTheObjectsItsShaderCovers)
{
    MakeMaterial(GetBuiltinShaderText("Camera-DepthNormalTexture.shader"));
    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    camera->SetClearFlags(2);
    camera->SetFar(10);
    camera->SetDepthTextureMode(2);
    const ColorRGBA white(1, 1, 1, 1);
    NewMeshObject("cube", Colour("Test/Opaque", "Opaque", "Geometry", white), Vector3f(0, 0, 0), Quaternionf::identity());
    NewMeshObject("cube", Colour("Test/Untagged", "None", "Geometry", white), Vector3f(1.6f, 0, 0), Quaternionf::identity(), 0.8f);
    NewMeshObject("cube", Colour("Test/Glass", "Transparent", "Transparent", white), Vector3f(-1.6f, 0, 0),
        Quaternionf::identity(), 0.8f);
    RenderOneFrame();

    // The released texture comes back from the pool with its contents.
    RenderTexture* texture =
        GetTemporaryRenderTexturePool()->GetTemporary(128, 128, DepthBitsToDepthFormat(1), kRTFormatARGB32, 0, 1, 1);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    const auto at = [&](const Vector3f& world) {
        const Vector3f s = camera->WorldToScreenPoint(world);
        return ActivePixel(int(s.x), int(s.y));
    };
    const uint32_t clear = 0x8080FFFFu;
    EXPECT_EQ(at(Vector3f(1.6f, 0, -0.4f)), clear);
    EXPECT_EQ(at(Vector3f(-1.6f, 0, -0.4f)), clear);
    EXPECT_EQ(ActivePixel(2, 2), clear);
    // The front face looks straight at the camera: normal (0, 0, -1) in the
    // world is (0, 0, 1) in view space, encoded as (0.5, 0.5); its distance,
    // 4.5 of 10, in the last two channels.
    const uint32_t front = at(Vector3f(0, 0, -0.5f));
    EXPECT_NEAR(int(front >> 24), 128, 1);
    EXPECT_NEAR(int((front >> 16) & 0xFF), 128, 1);
    const float depth = float((front >> 8) & 0xFF) / 255.0f + float(front & 0xFF) / (255.0f * 255.0f);
    EXPECT_NEAR(depth, 0.45f, 0.01f);
    GetTemporaryRenderTexturePool()->ReleaseTemporary(texture);
}

// The replacement by "RenderType": each row's objects and what shows where
// they overlap; the replacement takes each object's own _Color.
TEST_F(DepthTextureTest, ReplacementDrawsByTagNearestFirst)
{
    // Subshader 0 for "Opaque" draws the material colour; subshader 1 for
    // "Transparent" draws it too. Both ignore depth, so the last drawn wins.
    const std::string base = SceneOnDeviceSupport::kTransparentShader;
    const size_t first = base.find("SubShader {");
    std::string subShader = base.substr(first, base.find("Fallback Off") - first);
    subShader.replace(subShader.find("ZWrite Off Blend SrcAlpha OneMinusSrcAlpha"),
        std::string("ZWrite Off Blend SrcAlpha OneMinusSrcAlpha").size(), "Cull Off ZTest Always ZWrite Off");
    const auto tagged = [&](const char* renderType) {
        std::string text = subShader;
        const std::string tags = "Tags { \"Queue\" = \"Transparent\" }";
        text.replace(text.find(tags), tags.size(), std::string("Tags { \"RenderType\" = \"") + renderType + "\" }");
        return text;
    };
    const std::string replacementText = "Shader \"Test/Replacement\" {\nProperties { _Color (\"Colour\", Color) = (1, 1, 1, 1) }\n" +
        tagged("Opaque") + tagged("Transparent") + "Fallback Off\n}";
    Material* replacementMaterial = MakeMaterial(replacementText);
    Shader* replacement = replacementMaterial->GetShader();

    Camera* camera = NewCamera(Vector3f(0, 0, -5));
    const ColorRGBA yellow(1, 1, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    // Near blue and far yellow overlap in the middle; an untagged green
    // cube at the side.
    NewMeshObject("quad", Colour("Test/Near", "Opaque", "Geometry", blue), Vector3f(0, 0, -1), Quaternionf::identity());
    NewMeshObject("quad", Colour("Test/Far", "Opaque", "Geometry", yellow), Vector3f(0.25f, 0, 1), Quaternionf::identity(), 1.5f);
    NewMeshObject("quad", Colour("Test/Side", "None", "Geometry", green), Vector3f(-1.8f, 0, 0), Quaternionf::identity(), 0.5f);
    NewMeshObject("quad", Colour("Test/Glass2", "Transparent", "Transparent", green), Vector3f(1.8f, 0, 0),
        Quaternionf::identity(), 0.5f);

    struct Row
    {
        const char* tag;
        uint32_t middle, side, glass;
    };
    const uint32_t grey = 0x404040FFu;
    for (const Row& row : { Row{ "RenderType", 0xFFFF00FFu, grey, 0x00FF00FFu }, Row{ "", 0xFFFF00FFu, 0x00FF00FFu, 0x00FF00FFu } })
    {
        SCOPED_TRACE(row.tag);
        GfxDeviceGLES20& device = *m_Device->device();
        device.BeginFrame();
        const float background[4] = { 0.25f, 0.25f, 0.25f, 1.0f };
        device.Clear(7, background, 1.0f, 0);
        UpdateAllRenderers();
        CullResults results;
        camera->CullWithReplacement(nullptr, std::string(), results);
        GetSceneRenderManager().SetCurrentCameraID(camera->GetInstanceID());
        camera->SetupRender(kRenderFlagSetTarget);
        EXPECT_EQ(results.visibleNodes.size(), 4u);
        RenderSceneShaderReplacement(results.visibleNodes, replacement, row.tag);
        device.EndFrame();
        const plat::FrameImage image = m_Device->target().Read();
        const auto at = [&](const Vector3f& world) {
            const Vector3f s = camera->WorldToScreenPoint(world);
            return GLTest::PixelAt(image, int(s.x), image.height - 1 - int(s.y));
        };
        EXPECT_EQ(at(Vector3f(0, 0, -1)), row.middle);
        EXPECT_EQ(at(Vector3f(-1.8f, 0, 0)), row.side);
        EXPECT_EQ(at(Vector3f(1.8f, 0, 0)), row.glass);
    }

    // A camera rendered with the replacement by the same tag leaves the
    // untagged object out as well and draws the others.
    camera->SetClearFlags(2);
    camera->SetBackgroundColor(StoredColor{ 0.25f, 0.25f, 0.25f, 1.0f });
    camera->StandaloneRender(kRenderFlagSetTarget, replacement, "RenderType");
    const plat::FrameImage image = m_Device->target().Read();
    const auto at = [&](const Vector3f& world) {
        const Vector3f s = camera->WorldToScreenPoint(world);
        return GLTest::PixelAt(image, int(s.x), image.height - 1 - int(s.y));
    };
    EXPECT_EQ(at(Vector3f(-1.8f, 0, 0)), 0x404040FFu);
    EXPECT_EQ(at(Vector3f(1.8f, 0, 0)), 0x00FF00FFu);
    EXPECT_NE(at(Vector3f(0, 0, -1)), 0x404040FFu);
}
