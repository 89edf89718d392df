// Text and GUI elements in whole frames on the ES 2.0 device: a camera with a
// GUI layer draws GUI texts (Liberation Sans at 16 pixels, a rich-text line
// with a colour and a size tag, a CJK line in WenQuanYi Micro Hei) and a
// nine-slice GUI texture over a lit scene holding a text mesh. Glyphs are
// rendered unhinted, so the frame depends only on the font files; the
// golden's font packages are listed in Golden/text-fonts.txt and a machine
// with other versions skips the image comparison (the probes still run).
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Lighting/Light.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/BuiltinShaderTexts.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/IMGUI/Font.h"
#include "Runtime/IMGUI/GUIElement.h"
#include "Runtime/IMGUI/GUIText.h"
#include "Runtime/IMGUI/GUITexture.h"
#include "Runtime/IMGUI/TextMesh.h"
#include "Runtime/IMGUI/TextMeshGenerator.h"
#include "Runtime/IMGUI/TextModule.h"
#include "Tests/Runtime/Graphics/Camera/SceneOnDeviceSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace TextGoldenDetail
{
std::vector<char> ReadFontFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string s = bytes.str();
    return std::vector<char>(s.begin(), s.end());
}

// The sample bundle's lit texture shader.
std::string LitShaderText()
{
    std::ifstream file(std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/../../../../Tools/DataBuild/Bundle/LitTexture.shader");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string InstalledFontPackages()
{
    std::string out;
    FILE* pipe = popen("dpkg-query -W -f='${Package} ${Version}\\n' fonts-liberation2 fonts-wqy-microhei libfreetype6 "
                       "2>/dev/null",
        "r");
    if (pipe == nullptr)
        return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
        out += buffer;
    pclose(pipe);
    return out;
}

std::string GoldenFontPackages()
{
    std::ifstream file(std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/text-fonts.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
} // namespace TextGoldenDetail

using namespace TextGoldenDetail;

class TextOnDevice : public SceneOnDeviceTest
{
protected:
    void SetUp() override
    {
        RecordTextClasses();
        ASSERT_NO_FATAL_FAILURE(SceneOnDeviceTest::SetUp());
        SetCameraGUILayerHook(&RenderCameraGUILayer);
        m_ClassesToDestroy = {ClassID::Font, ClassID::GUIText, ClassID::GUITexture, ClassID::TextMesh};
    }
    void TearDown() override
    {
        FlushTextMeshGenerators();
        SetCameraGUILayerHook(nullptr);
        SceneOnDeviceTest::TearDown();
    }

    Font* NewFont(const std::string& path)
    {
        const std::vector<char> data = ReadFontFile(path);
        if (data.empty())
            return nullptr;
        Font* font = static_cast<Font*>(ProduceObject(ClassID::Font, 0, kMemBaseObject, kCreateObjectDefault));
        font->Reset();
        font->SetConvertCase(kDynamicFontConvertCase);
        font->SetFontData(data);
        font->SetFontSize(16);
        font->SetAscent(14.484375f);
        font->SetLineSpacingRaw(18.3984375f);
        font->SetFontNames({"Arial"});
        font->AwakeFromLoad(kAwakeCreatedFromCode);
        Material* material = Material::CreateFromShaderText(GetBuiltinShaderText("Font.shader"), 0);
        material->SetTexture(FastPropertyName::Intern("_MainTex"), font->GetTexture());
        font->SetMaterial(PPtr<Material>(material));
        return font;
    }

    Camera* NewCameraWithGUILayer()
    {
        Transform* transform = SceneBuilding::NewTransform("camera", false, {ClassID::Camera, ClassID::GUILayer});
        transform->SetPosition(Vector3f(0, 0, -3));
        GameObject& go = SceneBuilding::GameObjectOf(transform);
        go.Activate();
        Camera* camera = static_cast<Camera*>(go.QueryComponentOfExactClass(ClassID::Camera));
        camera->AwakeFromLoad(kAwakeCreatedFromCode);
        return camera;
    }

    GUIText* NewText(Font* font, const char* text, float x, float y, int anchor = 0)
    {
        GUIText* element = NewComponent<GUIText>("text", Vector3f(x, y, 0));
        element->Reset();
        element->SetFont(font);
        element->SetText(text);
        element->SetAnchor(anchor);
        return element;
    }

    // 8 x 8, a 2-pixel red border around white, point sampled.
    Texture2D* NineSliceTexture()
    {
        Texture2D* texture =
            static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
        texture->Reset();
        EXPECT_TRUE(texture->InitTexture(8, 8, kTextureFormatRGBA32, 0));
        uint8_t* p = texture->GetRawImageData();
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x, p += 4)
            {
                const bool border = x < 2 || x > 5 || y < 2 || y > 5;
                p[0] = 255;
                p[1] = p[2] = border ? 0 : 255;
                p[3] = 255;
            }
        texture->SetFilterMode(0);
        texture->UploadTexture(false);
        return texture;
    }

    static const uint8_t* Pixel(const plat::FrameImage& image, int x, int yFromBottom)
    {
        const int y = image.height - 1 - yFromBottom;
        return &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    }

    // Pixels of the row band [y0, y1) (from the bottom) brighter than the
    // background in every channel.
    static int BrightPixels(const plat::FrameImage& image, int y0, int y1, int minimum = 160)
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width; ++x)
            {
                const uint8_t* p = Pixel(image, x, y);
                if (p[0] >= minimum && p[1] >= minimum && p[2] >= minimum)
                    ++count;
            }
        return count;
    }
};

TEST_F(TextOnDevice, TheGUILayerDrawsTextsAndANineSliceTextureOverALitScene)
{
    Font* arial = NewFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    Font* cjk = NewFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    if (arial == nullptr || cjk == nullptr)
        GTEST_SKIP() << "the font packages are not installed";
    Camera* camera = NewCameraWithGUILayer();
    NewLight(1, Vector3f(0, 0, -5), Quaternionf::identity());

    // A lit cube behind everything, and a text mesh in the world.
    NewMeshObject("cube", MakeMaterial(LitShaderText()), Vector3f(0.8f, -0.6f, 1.0f),
        Quaternionf::identity(), 0.8f);
    Transform* meshTransform = SceneBuilding::NewTransform("text mesh", false, {ClassID::MeshRenderer, ClassID::TextMesh});
    meshTransform->SetPosition(Vector3f(-1.6f, -0.4f, 0.0f));
    GameObject& meshObject = SceneBuilding::GameObjectOf(meshTransform);
    MeshRenderer* meshRenderer = static_cast<MeshRenderer*>(meshObject.QueryComponentOfExactClass(ClassID::MeshRenderer));
    meshRenderer->SetMaterialCount(1);
    meshRenderer->SetMaterial(arial->GetMaterial(), 0);
    TextMesh* textMesh = static_cast<TextMesh*>(meshObject.QueryComponentOfExactClass(ClassID::TextMesh));
    meshObject.Activate();
    textMesh->Reset();
    textMesh->SetFont(PPtr<Font>(arial));
    textMesh->SetCharacterSize(0.25f);
    textMesh->SetText("Mesh");
    meshRenderer->AwakeFromLoad(kAwakeCreatedFromCode);

    NewText(arial, "Nuvra 16px", 0.04f, 0.97f);
    NewText(arial, "<color=red>red</color> <size=24>big</size>", 0.04f, 0.82f);
    NewText(cjk, "\xE4\xB8\xAD\xE6\x96\x87", 0.04f, 0.62f);
    GUITexture* image = NewComponent<GUITexture>("image", Vector3f(0.5f, 0.4f, 1.0f));
    image->Reset();
    image->SetTexture(NineSliceTexture());
    image->SetPixelInset(Rectf{-24, -16, 48, 32});
    image->m_LeftBorder = image->m_RightBorder = image->m_TopBorder = image->m_BottomBorder = 2;
    image->GetGameObjectPtr()->GetTransformComponent()->SetLocalScale(Vector3f(0, 0, 1));

    const plat::FrameImage frame = RenderOneFrame();
    ASSERT_EQ(frame.width, 128);

    // The first line's glyphs are white over the dark background.
    EXPECT_GT(BrightPixels(frame, 110, 125), 20);
    // "red" is red, not white.
    const int line2Red = [&] {
        int count = 0;
        for (int y = 88; y < 108; ++y)
            for (int x = 0; x < 30; ++x)
            {
                const uint8_t* p = Pixel(frame, x, y);
                if (p[0] > 160 && p[1] < 80 && p[2] < 80)
                    ++count;
            }
        return count;
    }();
    EXPECT_GT(line2Red, 5);
    // The image: corners of the border red, its middle white, at whole pixels
    // from (40, 35) to (88, 67).
    const uint8_t* corner = Pixel(frame, 41, 36);
    EXPECT_EQ(corner[0], 255);
    EXPECT_EQ(corner[1], 0);
    const uint8_t* middle = Pixel(frame, 64, 51);
    EXPECT_EQ(middle[1], 255);
    EXPECT_EQ(middle[2], 255);
    const uint8_t* outside = Pixel(frame, 38, 51);
    EXPECT_LT(outside[1], 200);
    EXPECT_EQ(GetRegisteredGUIElementCount(), 4u);
    // The text mesh's mesh went to its renderer.
    EXPECT_FALSE(meshRenderer->GetSharedMesh().IsNull());

    if (InstalledFontPackages() != GoldenFontPackages() && std::getenv("NUVRA_UPDATE_GOLDEN") == nullptr)
        GTEST_SKIP() << "the golden was made with\n" << GoldenFontPackages() << "this machine has\n"
                     << InstalledFontPackages();
    if (std::getenv("NUVRA_UPDATE_GOLDEN") != nullptr)
        std::ofstream(std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/text-fonts.txt") << InstalledFontPackages();
    EXPECT_TRUE(GLTest::MatchesGolden(frame, "text-gui-elements", 2));
}

// Each GUI texture draws with a property sheet of its own, holding its own
// texture at a scale of (1, 1) for a power-of-two size, and rebuilds it
// when the texture's size or the mip limit it is drawn at changes.
TEST_F(TextOnDevice, EachGUITextureKeepsItsOwnSheetAndRebuildsItOnANewSizeOrMipLimit)
{
    NewCameraWithGUILayer();
    const int mainTex = FastPropertyName::Intern("_MainTex");
    auto texEnv = [&](const GUITexture& element) -> const TexEnv* {
        const Prismol::PropertySheet* sheet = element.GetPropertySheet();
        const Prismol::PropertySheet::TextureEntry* entry = sheet != nullptr ? sheet->FindTextureEntry(mainTex) : nullptr;
        return entry != nullptr ? entry->texEnv.get() : nullptr;
    };
    GUITexture* first = NewComponent<GUITexture>("first", Vector3f(0.25f, 0.5f, 1.0f));
    first->Reset();
    EXPECT_EQ(first->GetPropertySheet(), nullptr);  // nothing to show yet
    Texture2D* red = NineSliceTexture();
    first->SetTexture(red);
    GUITexture* second = NewComponent<GUITexture>("second", Vector3f(0.75f, 0.5f, 1.0f));
    second->Reset();
    Texture2D* other = NineSliceTexture();
    second->SetTexture(other);
    ASSERT_NE(texEnv(*first), nullptr);
    ASSERT_NE(texEnv(*second), nullptr);
    EXPECT_EQ(texEnv(*first)->GetTexture(), red);
    EXPECT_EQ(texEnv(*second)->GetTexture(), other);
    const Prismol::PropertySheet::TextureEntry* entry = first->GetPropertySheet()->FindTextureEntry(mainTex);
    EXPECT_FLOAT_EQ(entry->scaleOffset[0], 1.0f);
    EXPECT_FLOAT_EQ(entry->scaleOffset[1], 1.0f);

    RenderOneFrame();
    const Prismol::PropertySheet* drawn = first->GetPropertySheet();
    EXPECT_EQ(texEnv(*first)->GetTexture(), red) << "drawing the other element left this one's texture alone";
    RenderOneFrame();
    EXPECT_EQ(first->GetPropertySheet(), drawn) << "an unchanged element keeps its sheet";

    // A new size seen at draw time rebuilds the sheet.
    ASSERT_TRUE(red->InitTexture(16, 8, kTextureFormatRGBA32, 0));
    red->UploadTexture(false);
    RenderOneFrame();
    EXPECT_NE(first->GetPropertySheet(), drawn);
    drawn = first->GetPropertySheet();
    // So does a new mip limit for a mip-mapped texture, and only for one.
    Texture2D* mipped = static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
    mipped->Reset();
    ASSERT_TRUE(mipped->InitTexture(8, 8, kTextureFormatRGBA32, kTextureInitMipMap));
    mipped->UploadTexture(false);
    second->SetTexture(mipped);
    RenderOneFrame();
    const Prismol::PropertySheet* mippedSheet = second->GetPropertySheet();
    Texture::SetMasterTextureLimit(1, false);
    RenderOneFrame();
    Texture::SetMasterTextureLimit(0, false);
    EXPECT_NE(second->GetPropertySheet(), mippedSheet);
    EXPECT_EQ(first->GetPropertySheet(), drawn);
}

TEST_F(TextOnDevice, HitTestsFindTheTopmostElementInsideItsRect)
{
    Camera* camera = NewCameraWithGUILayer();
    GUILayer* layer = static_cast<GUILayer*>(camera->GetGameObjectPtr()->QueryComponentOfExactClass(ClassID::GUILayer));
    Texture2D* texture = NineSliceTexture();
    GUITexture* low = NewComponent<GUITexture>("low", Vector3f(0.5f, 0.5f, 0.0f));
    GUITexture* high = NewComponent<GUITexture>("high", Vector3f(0.5f, 0.5f, 2.0f));
    for (GUITexture* t : {low, high})
    {
        t->Reset();
        t->SetTexture(texture);
        t->GetGameObjectPtr()->GetTransformComponent()->SetLocalScale(Vector3f(0, 0, 1));
        t->SetPixelInset(Rectf{-10, -10, 20, 20});
    }
    // Nothing is found before a layer has drawn: the additions are pending.
    EXPECT_EQ(layer->HitTest(Vector3f(64, 64, 0)), nullptr);
    RenderOneFrame();
    EXPECT_EQ(layer->HitTest(Vector3f(64, 64, 0)), high);
    // Left and bottom edges are inside, right and top outside.
    EXPECT_EQ(layer->HitTest(Vector3f(54, 54, 0)), high);
    EXPECT_EQ(layer->HitTest(Vector3f(74, 64, 0)), nullptr);
    EXPECT_EQ(layer->HitTest(Vector3f(64, 74, 0)), nullptr);
    // Layer 2 draws but is never hit.
    high->GetGameObjectPtr()->SetLayer(2);
    EXPECT_EQ(layer->HitTest(Vector3f(64, 64, 0)), low);
    // Outside the viewport.
    EXPECT_EQ(layer->HitTest(Vector3f(128, 64, 0)), nullptr);
}
