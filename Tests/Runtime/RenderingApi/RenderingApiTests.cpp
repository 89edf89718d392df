// The rendering scripting API on a real GL ES device: scripts in the managed
// runtime (Scripts/Rendering/*Calls.cs) draw with GL, render cameras into
// render textures and borrow temporaries, and the test reads back what the
// device drew.
#include "Runtime/Bindings/GraphicsBindingHelpers.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Renderers/GraphicsModule.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Sprites/Sprite.h"
#include "Runtime/Graphics/Sprites/SpriteRenderer.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureSettings.h"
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
void RecordClassCallbacks_TextAsset();
void RecordClassCallbacks_Texture2D();
void RecordClassCallbacks_Cubemap();
void RecordClassCallbacks_Texture3D();
void RecordClassCallbacks_SparseTexture();
void RecordClassCallbacks_Shader();
void RecordClassCallbacks_Material();
void RecordClassCallbacks_Renderer();
void RecordClassCallbacks_Sprite();
void RecordClassCallbacks_SpriteRenderer();
void RecordClassCallbacks_Mesh();
void RecordClassCallbacks_SkinnedMeshRenderer();
void RecordClassCallbacks_Projector();
void RecordClassCallbacks_LightmapSettings();

namespace RenderingApiTestsDetail
{
    using namespace ScriptApiTestSupport;

    constexpr int kSize = 64;

    class RenderingApiTest : public ScriptApiTest
    {
    protected:
        static void RecordClasses()
        {
            RecordManagerTestEngineClasses();
            RecordClassCallbacks_Camera();
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_RenderTexture();
            RecordClassCallbacks_TextAsset();
            RecordClassCallbacks_Texture2D();
            RecordClassCallbacks_Cubemap();
            RecordClassCallbacks_Texture3D();
            RecordClassCallbacks_SparseTexture();
            RecordClassCallbacks_Shader();
            RecordClassCallbacks_Material();
            RecordClassCallbacks_Renderer();
            RecordClassCallbacks_Sprite();
            RecordClassCallbacks_SpriteRenderer();
            RecordClassCallbacks_Mesh();
            RecordClassCallbacks_SkinnedMeshRenderer();
            RecordClassCallbacks_Projector();
            RecordClassCallbacks_LightmapSettings();
        }

        void SetUp() override
        {
            m_Device = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(kSize);
            ASSERT_TRUE(m_Device->ok());
            PrepareScriptComponentTests(&RecordClasses);
            SpriteRenderer::InitializeClass();
            ASSERT_NO_FATAL_FAILURE(ScriptApiTest::SetUp());
            if (GetSceneRenderManagerPtr() == nullptr)
                CreateSceneRenderManager();
            GetSceneRenderManager().SetWindowRect(Rectf{ 0, 0, float(kSize), float(kSize) });
            if (GetTemporaryRenderTexturePool() == nullptr)
                CreateTemporaryRenderTexturePool();
        }

        void TearDown() override
        {
            // A set-up that stopped at the runtime or the device made
            // nothing to undo.
            if (MonoTestRuntime::StartFailed() || m_Device == nullptr || !m_Device->ok())
                return;
            RenderTexture::SetActive(nullptr);
            ScriptApiTest::TearDown();
            GetTemporaryRenderTexturePool()->DestroyAll();
            std::vector<Object*> textures;
            Object::FindAllDerivedObjectPointers(ClassID::RenderTexture, &textures, false);
            for (Object* texture : textures)
                DestroyObjectNow(texture);
            m_Device.reset();
        }

        // The pixel at (x, y) from the bottom of the active target, 0xRRGGBBAA.
        uint32_t ActivePixel(int x, int y)
        {
            uint8_t p[4] = {};
            m_Device->device()->CaptureScreenshot(x, y, 1, 1, p);
            return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
        }

        std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Device;
    };
}
using RenderingApiTestsDetail::RenderingApiTest;

// Quads drawn with LoadOrtho and Begin(7) in their colours.
TEST_F(RenderingApiTest, ImmediateQuadsMatchTheirGolden)
{
    using namespace ScriptApiTestSupport;
    Call("GLCalls", "ColouredQuads");
    EXPECT_TRUE(GLTest::MatchesGolden(m_Device->target().Read(), "RenderingApiGLQuads"));
}

// Only the four modes of GL's primitives start geometry; the stacks are
// sixteen deep, the first entry taken at start, and report full and empty
// without losing the device matrices.
TEST_F(RenderingApiTest, BeginModesAndTheMatrixStackLimits)
{
    using namespace ScriptApiTestSupport;
    const std::string invalid = "NuvraException: Invalid mode for GL.Begin";
    EXPECT_EQ(CallText("GLCalls", "BeginModes"),
        "0:" + invalid + "|1:ok|2:" + invalid + "|3:" + invalid + "|4:ok|5:ok|6:" + invalid + "|7:ok|8:" + invalid + "|");

    const auto count = [](const std::string& text, const std::string& line) {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
            ++n;
        return n;
    };
    int pushes = 15;
    {
        LogCapture log;
        Call("GLCalls", "Push", { &pushes });
        EXPECT_EQ(count(log.Text(), "Matrix stack full depth reached"), 0u) << log.Text();
    }
    int one = 1;
    {
        LogCapture log;
        Call("GLCalls", "Push", { &one });
        EXPECT_EQ(count(log.Text(), "Matrix stack full depth reached"), 3u) << log.Text();
    }
    Call("GLCalls", "Pop", { &pushes });
    {
        LogCapture log;
        Call("GLCalls", "Pop", { &one });
        EXPECT_EQ(count(log.Text(), "Matrix stack empty"), 3u) << log.Text();
    }
    EXPECT_EQ(CallText("GLCalls", "Matrices"), "True|True|True|True,True|False,False");
    // The device's queued frames are kept within -1..10.
    EXPECT_EQ(CallText("SettingsCalls", "QueuedFrames"), "10,-1");
}

// GL.Clear reaches the active target; a camera rendered on demand clears its
// texture even while disabled, and the current camera and target come back.
TEST_F(RenderingApiTest, ClearsAndCameraRendersReachTheirTargets)
{
    using namespace ScriptApiTestSupport;
    ColorRGBA yellow(1, 1, 0, 1);
    Call("GLCalls", "Clear", { &yellow });
    EXPECT_EQ(GLTest::PixelAt(m_Device->target().Read(), 5, 5), 0xFFFF00FFu);

    ColorRGBA blue(0, 0, 1, 1);
    int width = 32, height = 16;
    MonoObject* rt = Call("RenderTextureCalls", "RenderSolid", { &blue, &width, &height });
    RenderTexture* texture = Native<RenderTexture>(rt);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(CallText("RenderTextureCalls", "AfterRender"), "True,True");
    // The screen kept its clear.
    EXPECT_EQ(GLTest::PixelAt(m_Device->target().Read(), 5, 5), 0xFFFF00FFu);
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    EXPECT_EQ(ActivePixel(0, 0), 0x0000FFFFu);
    EXPECT_EQ(ActivePixel(31, 15), 0x0000FFFFu);
}

// The descriptive setters' mappings and refusals, the buffers and the pool.
TEST_F(RenderingApiTest, RenderTexturesAreDescribedCreatedAndBorrowed)
{
    using namespace ScriptApiTestSupport;
    {
        LogCapture log;
        EXPECT_EQ(CallText("RenderTextureCalls", "Description"), "16,24,0,|2|True,True,64,128,False|True,False");
        EXPECT_TRUE(log.Contains("Invalid antiAliasing value (must be 1, 2, 4 or 8)")) << log.Text();
        EXPECT_TRUE(log.Contains("Resizing of render texture that is loaded not supported!")) << log.Text();
    }
    EXPECT_EQ(CallText("RenderTextureCalls", "Buffers"), "False,True|True,True,True|0,False|NullReferenceException: Object reference not set to an instance of an object");
    // Without a camera rendering, camera-relative sizes give nothing.
    EXPECT_EQ(CallText("RenderTextureCalls", "Temporaries"), "32x16,0,True,1,False|True,True");
    {
        LogCapture log;
        Call("RenderTextureCalls", "ReleaseConstructed");
        EXPECT_TRUE(log.Contains("Attempting to release RenderTexture that were not gotten as a temp buffer")) << log.Text();
    }
    EXPECT_EQ(CallText("RenderTextureCalls", "SizesDuringRender"), "32x16,64x32");
}

// Cube-map renders put the camera's settings back; explicit buffers are
// checked for size and origin, drawn into, and dropped once stale.
TEST_F(RenderingApiTest, CubeMapsAndExplicitBuffers)
{
    using namespace ScriptApiTestSupport;
    {
        LogCapture log;
        EXPECT_EQ(CallText("CameraRenderCalls", "Cube"), "True,True|45,2,True|-3|False");
        EXPECT_TRUE(log.Contains("Render texture must be a cubemap")) << log.Text();
    }
    ColorRGBA green(0, 1, 0, 1);
    MonoObject* rt = nullptr;
    {
        LogCapture log;
        rt = Call("CameraRenderCalls", "Buffers", { &green });
        for (const char* message : { "Camera.SetTargetBuffers can only accept RenderBuffers with same size.",
                 "You're trying to mix color and depth buffers from RenderTexture and from screen.",
                 "You're trying to mix color buffers from RenderTexture and from screen." })
            EXPECT_TRUE(log.Contains(message)) << message << "\n" << log.Text();
    }
    RenderTexture* texture = Native<RenderTexture>(rt);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(RenderTexture::SetActive(texture));
    EXPECT_EQ(ActivePixel(16, 16), 0x00FF00FFu);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(CallText("CameraRenderCalls", "StaleBuffers"), "False");
}

// Textures made by scripts: the constructors' formats and mip chains, a
// refused size that leaves nothing behind, blocks and levels of pixels, the
// readable rule, encoding with clamped quality, sampling state and resizing.
TEST_F(RenderingApiTest, TexturesAreMadePaintedEncodedAndResizedFromScripts)
{
    using namespace ScriptApiTestSupport;
    const auto liveTextures = [] {
        std::vector<Object*> textures;
        Object::FindAllDerivedObjectPointers(ClassID::Texture2D, &textures, false);
        return textures.size();
    };
    const size_t before = liveTextures();
    {
        LogCapture log;
        EXPECT_EQ(CallText("TextureCalls", "Creation"),
            "5,4|9,1,3|0.25,0.125|True|NuvraException: Failed to create texture because of invalid parameters.");
    }
    EXPECT_EQ(liveTextures(), before);
    {
        LogCapture log;
        EXPECT_EQ(CallText("TextureCalls", "Pixels"),
            "2|255.0.0.255,0.255.0.255,0.0.255.255,255.255.255.255|True|255.255|4");
        EXPECT_TRUE(log.Contains("GetPixels32 failed: invalid miplevel, must be between 0 and 5")) << log.Text();
        EXPECT_FALSE(log.Contains("SetPixels32")) << log.Text();
    }
    const std::string locked = "NuvraException: Texture 'Locked' is not readable, the texture memory can not be "
                               "accessed from scripts. You can make the texture readable in the Texture Import "
                               "Settings.";
    EXPECT_EQ(CallText("TextureCalls", "NotReadable"), locked + "|" + locked + "|" + locked + "|True,2x3");
    {
        LogCapture log;
        EXPECT_EQ(CallText("TextureCalls", "Encoding"), "True,8x8,255.0.0.255|True,True,True,True|False");
    }
    EXPECT_EQ(CallText("TextureCalls", "SamplingAndResize"), "Point,Clamp,4,-0.5|True,8x2,5,4|True,5x3,3,1");
    EXPECT_EQ(CallText("TextureCalls", "ReadBack"), "50,2,3");
    // Once a web request has withdrawn the screen-read permission, reads
    // raise and leave the texture as it was.
    SetScreenReadAllowed(false);
    EXPECT_EQ(CallText("TextureCalls", "ReadBackRefused"),
        "SecurityException: Reading from the screen is not allowed when you have used a downloaded texture without "
        "proper crossdomain.xml authorization|True");
    SetScreenReadAllowed(true);
    EXPECT_EQ(CallText("TextureCalls", "ReadBack"), "50,2,3");

    // An external texture follows the device texture it is pointed at, and
    // destroying it leaves that texture to its maker.
    const std::string external = CallText("TextureCalls", "ExternalTextures");
    ASSERT_EQ(external.rfind("True|True|", 0), 0u) << external;
    const GLuint other = GLuint(std::stoul(external.substr(10)));
    EXPECT_NE(other, 0u);
    EXPECT_EQ(glIsTexture(other), GL_TRUE);

    // A new texture limit uploads every texture again, so sprites work out
    // their texture coordinates anew; the same limit again reloads nothing.
    // The graphics module's registration at start-up installs the observer.
    RegisterGraphicsModule();
    Sprite* sprite = Native<Sprite>(Call("TextureCalls", "SpriteOverMips"));
    ASSERT_NE(sprite, nullptr);
    sprite->GenerateUVs();
    ASSERT_FALSE(sprite->IsUVDirty());
    int limit = 1;
    Call("TextureCalls", "SetMasterTextureLimit", {&limit});
    EXPECT_TRUE(sprite->IsUVDirty());
    sprite->GenerateUVs();
    Call("TextureCalls", "SetMasterTextureLimit", {&limit});
    EXPECT_FALSE(sprite->IsUVDirty());
    limit = 0;
    Call("TextureCalls", "SetMasterTextureLimit", {&limit});
    EXPECT_TRUE(sprite->IsUVDirty());
}

// Atlases keep one rectangle per entry, raw data is copied only when enough
// is given, and cube maps and volume textures are made and painted.
TEST_F(RenderingApiTest, AtlasesRawDataCubeMapsAndVolumesFromScripts)
{
    using namespace ScriptApiTestSupport;
    {
        LogCapture log;
        EXPECT_EQ(CallText("TextureCalls", "Packing"), "3,8x8,0|2");
        EXPECT_TRUE(log.Contains("Texture atlas needs textures to have Readable flag set!")) << log.Text();
    }
    EXPECT_EQ(CallText("TextureCalls", "RawData"),
        "64.80.96.112|NuvraException: LoadRawTextureData: not enough data provided (will result in overread).,"
        "64.80.96.112|0.0.0.0");
    const std::string invalid = "NuvraException: Failed to create texture because of invalid parameters.";
    {
        LogCapture log;
        EXPECT_EQ(CallText("TextureCalls", "Cubes"), "4,256|0.255.0.255,0.255.0.255,True|0.0.255.255|" + invalid);
    }
    {
        LogCapture log;
        EXPECT_EQ(CallText("TextureCalls", "Volumes"), "4x2,8,4|8|255.0.0.255|" + invalid);
    }
    {
        LogCapture log;
        const std::string sparse = "NuvraException: Failed to create sparse texture because of invalid parameters.";
        const std::string text = CallText("TextureCalls", "Sparse");
        // Mesa's GL ES device may lack sparse textures; either way the
        // refusal is the script's exception, and a level past any texture's
        // keeps the full side rather than a shifted one.
        EXPECT_TRUE(text.rfind("Exception: True,True|", 0) == 0 || text.rfind(sparse + "|", 0) == 0) << text;
        EXPECT_EQ(text.substr(text.find('|') + 1), sparse + "|16") << text;
    }
}

// The global settings: the default limits stand behind -1, and the master
// limit reads back what was set.
TEST_F(RenderingApiTest, GlobalTextureSettingsFromScripts)
{
    using namespace ScriptApiTestSupport;
    const std::string text = CallText("TextureCalls", "GlobalSettings");
    EXPECT_EQ(text.substr(text.find(',')), ",ForceEnable,1");
    int forcedMin = 0, globalMax = 0;
    GLTextureSettings::GetAnisoLimits(forcedMin, globalMax);
    EXPECT_EQ(forcedMin, 9);
    EXPECT_EQ(globalMax, 16);
    EXPECT_EQ(Texture::GetMasterTextureLimit(), 0);
    Call("TextureCalls", "ResetAnisotropicFiltering");
}

// A material from shader text: ints stored as floats and truncated, vectors
// in the colours' store, the absent offset and scale, passes with the missing
// one refused, keywords in order without repeats, a copy that leaves its
// source alone, tags with their fallbacks, and the shader's limits and queue.
TEST_F(RenderingApiTest, MaterialsFromShaderTextKeepWhatScriptsWrite)
{
    LogCapture log;
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("MaterialCalls", "Properties"),
        "3,2,-2|1,2,3,4,4|0,0,1,1|0.5,2|1,True,False|B_ON|-2.7,9,B_ON,True|Flat,,3000|150,300,3000");
    EXPECT_NE(log.Text().find("Trying to access pass 1, but material 'Test/Flat' subshader (0) has only 1 valid passes."),
        std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find("Trying to copy properties from null material."), std::string::npos);
}

// Meshes from scripts: every channel written and read back (colours
// clamped to bytes and read as bytes over 255, a null uv removing the
// channel), submeshes and their index lists and topologies with the errors
// of a missing submesh and a negative count, strips both ways, the skin,
// blend shape names, set bounds, and a mesh no longer readable after its
// upload; bone weights compare within the vector tolerance by ==.
TEST_F(RenderingApiTest, MeshesAreFilledReadAndSplitIntoSubmeshesFromScripts)
{
    LogCapture log;
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("MeshCalls", "Channels"), "1,0.25,0.5|255 0 128 255|1 0 0.5019608 1|0|-1");
    EXPECT_EQ(CallText("MeshCalls", "Submeshes"), "1|0 1 2|1 2 3|2|0|Quads|0 1 3 2|6");
    EXPECT_EQ(CallText("MeshCalls", "Strips"), "4|2|0");
    EXPECT_EQ(CallText("MeshCalls", "SkinShapesAndUpload"),
        "2 0.75 1 0.25|3|2 5|0 -1 Blend shape data index out of range.|2 1|False 0 3 2");
    EXPECT_EQ(CallText("MeshCalls", "BoneWeights"), "True|False|True|True");
    for (const char* message : { "Failed setting triangles. Submesh index is out of bounds.",
             "subMeshCount can't be set to negative value", "Failed getting topology. Submesh index is out of bounds.",
             "Not allowed to access vertices on mesh 'tri'",
             "Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array." })
        EXPECT_NE(log.Text().find(message), std::string::npos) << message << "\n" << log.Text();
}

// Matrices by name and by id; an absent one, or a vector under the name,
// reads as the identity.
TEST_F(RenderingApiTest, MaterialMatricesReadBackAndDefaultToTheIdentity)
{
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("MaterialCalls", "Matrices"), "True|True,1,2|True");
}

// The by-id members against their by-name forms: a vector read back as a
// colour, ints truncated toward zero, a null name as id -1, a texture
// cleared by null; Lerp with t held to 0..1 leaving both ends alone; a
// negative pass refused without the range message, and a pass that needs
// soft vegetation refused while the quality level has it off.
TEST_F(RenderingApiTest, MaterialMembersByIdAndLerp)
{
    LogCapture log;
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("MaterialCalls", "ById"),
        "1,2,3,4,1,4|3,-2,-2|True,False|0,-1|True,True|5,0.25,10,0,0,10|False,False|True,True");
    EXPECT_FALSE(log.Contains("Trying to access pass -1")) << log.Text();
}

// Global matrices, texture generation and placement, and buffers land in
// the global sheet; a material's buffer under its name; empty names refused
// with their messages; built-in shaders only by a built-in shader's name.
TEST_F(RenderingApiTest, GlobalPropertiesAndBuffersFromScripts)
{
    using namespace ScriptApiTestSupport;
    int count = 4, stride = 4, type = 0;
    MonoObject* buffer = Call("ComputeCalls", "Create", { &count, &stride, &type });
    ASSERT_NE(buffer, nullptr);
    LogCapture log;
    Material* material = Native<Material>(Call("MaterialCalls", "Globals", { buffer }));
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(log.Contains("SetGlobalTextureMatrixName: Invalid empty propertyName")) << log.Text();
    EXPECT_TRUE(log.Contains("SetGlobalTextureMatrixName: Invalid empty matrixName")) << log.Text();

    Prismol::PropertySheet& globals = Prismol::GetGlobalProperties();
    const int placement = FastPropertyName::Intern("_GlobalPlacement");
    int n = 0;
    const float* values = globals.GetArray(placement, n);
    ASSERT_EQ(n, 16);
    EXPECT_EQ(values[12], 1.0f);
    EXPECT_EQ(values[13], 2.0f);
    EXPECT_EQ(values[14], 3.0f);
    const TexEnv* texture = globals.FindTexture(FastPropertyName::Intern("_GlobalTex"));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetTexGen(), 4);
    EXPECT_EQ(texture->GetMatrixProperty(), placement);
    EXPECT_FALSE(texture->IsIdentity());
    EXPECT_EQ(globals.FindTexture(FastPropertyName::Intern("_NoGlobalTex")), nullptr);

    const int handle = globals.GetBuffer(FastPropertyName::Intern("_GlobalData"));
    EXPECT_NE(handle, 0);
    EXPECT_EQ(material->GetPropertySheet().GetBuffer(FastPropertyName::Intern("_Data")), handle);
    EXPECT_EQ(material->GetPropertySheet().GetBuffer(FastPropertyName::Intern("_NoData")), 0);

    EXPECT_EQ(CallText("MaterialCalls", "Builtins"), "True,True");
}

TEST_F(RenderingApiTest, ProjectorAliasesForwardToTheirProperties)
{
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("RendererCalls", "ProjectorAliases"), "True,4,True");
}

// Sprites from scripts: the creation overloads' defaults and bounds, no
// sprite without a texture, the packing answers for an unpacked, a tightly
// packed and a rectangle-packed sprite, the layout queries of a bordered
// sprite, and the sprite renderer's sprite and colour.
TEST_F(RenderingApiTest, SpritesAreMadeReadAndDrawnFromScripts)
{
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("SpriteCalls", "Defaults"),
        "100|0,0,0,0|0,0,0|1,0.5,0.1|50|2,1,0|2,1,0.1|8,8,40,20|True|True");
    EXPECT_EQ(CallText("SpriteCalls", "CreateWithoutTexture"), "True|True");

    struct PackingRow
    {
        uint32_t settings;
        const char* expected;
    };
    const std::string notPacked = "NuvraException: Sprite is not packed.";
    const std::string notRectangle = "NuvraException: Sprite is not rectangle-packed. ";
    const PackingRow rows[] = {
        { 0u, "32,16,64,32|0,0|False|" },
        { 1u | (5u << 2), "|True|0|5" },
        { 3u | (2u << 2), "32,16,64,32|0,0|True|1|2" },
    };
    const std::string expected[] = {
        rows[0].expected + notPacked + "|" + notPacked,
        notRectangle + "TextureRect is invalid.|" + notRectangle + "TextureRectOffset is invalid." + rows[1].expected,
        rows[2].expected,
    };
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        int x = 32, y = 16, w = 64, h = 32;
        float bl = 4, bb = 6, br = 8, bt = 10;
        MonoObject* sprite = Call("SpriteCalls", "Make", { &x, &y, &w, &h, &bl, &bb, &br, &bt });
        ASSERT_NE(Native<Sprite>(sprite), nullptr);
        Native<Sprite>(sprite)->GetRenderData().settingsRaw |= rows[i].settings;
        EXPECT_EQ(CallText("SpriteCalls", "Packing", { sprite }), expected[i]) << rows[i].settings;
        if (i == 0)
        {
            // Outer and inner UVs in a 256 x 128 texture, no padding, and
            // the border's sums.
            EXPECT_EQ(CallText("SpriteCalls", "Data", { sprite }),
                "0.125,0.125,0.375,0.375|0.140625,0.171875,0.34375,0.296875|0,0,0,0|12,16");
            EXPECT_EQ(CallText("SpriteCalls", "DataAfterTextureIsGone", { sprite }), "True|0,0,1,1|0,0,1,1");
        }
    }
    int zero = 0, eight = 8;
    float one = 1, two = 2, three = 3, four = 4;
    MonoObject* small = Call("SpriteCalls", "Make", { &zero, &zero, &eight, &eight, &one, &two, &three, &four });
    EXPECT_EQ(CallText("SpriteCalls", "Data", { small }).substr(CallText("SpriteCalls", "Data", { small }).rfind('|')),
        "|4,6");
    EXPECT_EQ(CallText("SpriteCalls", "Trimmed"), "True|True");
    EXPECT_EQ(CallText("SpriteCalls", "Destroyed"),
        "NullReferenceException: |NullReferenceException: |NullReferenceException: ");
    // The same sprite set again leaves the renderer's cleared block alone.
    EXPECT_EQ(CallText("SpriteCalls", "Renderer"), "True|256|0|True|64|True|2,-1,0.5,0.25");
}

TEST_F(RenderingApiTest, SkinnedMeshRenderersAreReachedFromScripts)
{
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("SkinnedMeshCalls", "Members"), "2:True:True|True|4|True|1,2,3;1,1,1|True|0|True|0");
    LogCapture log;
    EXPECT_EQ(CallText("SkinnedMeshCalls", "Refusals"), "null");
    EXPECT_TRUE(log.Contains("Array index (0) is out of bounds (size=0)"));
}

// What the bindings make of script references: a destroyed receiver, or one
// bound to no object, raises with an empty message; such an optional
// argument is taken as none; a
// destroyed element handed back is null, and an array handed in is refused
// at its first null element ("(null)", nothing applied) or taken as empty
// when it is null itself.
TEST_F(RenderingApiTest, ScriptReferencesBecomeEngineObjectsOrNull)
{
    using namespace ScriptApiTestSupport;
    EXPECT_EQ(CallText("BindingConversionCalls", "Table"),
        "required=NullReferenceException: |optional=ok,True|id 0 required=NullReferenceException: |"
        "id 0 optional=ok,True|output=2,True,True|"
        "null element=NullReferenceException: (null),1|null array=0");
}
