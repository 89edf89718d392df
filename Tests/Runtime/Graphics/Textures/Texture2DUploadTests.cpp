// Texture2D on a real device, both API levels: what reaches GL for a texture
// the device takes as it is and for one it must scale and pad, the dropped
// CPU copy of a texture that is not readable, unloading, and the queue the
// loading thread fills.
#include "Runtime/Graphics/Textures/Texture2D.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Materials/ShaderModule.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/Texture3D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Graphics/Textures/TextureSettings.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace Texture2DUploadTestsDetail
{
// Each test runs once per API level: the parameter goes to m_Setup, which supplies the device and
// its GL context. Tests create objects through Make, which lists them in m_Made so that TearDown
// can destroy them while the object registry still exists. The graphics caps are global, so they
// are saved and put back around each test.
class Texture2DUploadTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        InitializeObjectRegistry();
        InitializeEventManager();
        // Recording comes first and CallRegisterClassCallbacks last, so that every class Make is
        // used with here is on the list when the callbacks run.
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_Cubemap();
        RecordClassCallbacks_Texture3D();
        CallRegisterClassCallbacks();
        // A copy by value: tests overwrite fields such as npotSupport in the global caps, and
        // TearDown writes this copy back.
        m_Saved = GetGraphicsCaps();
    }
    void TearDown() override
    {
        {
            // Destroying an object needs the registry lock. The inner scope releases it before
            // CleanupObjectRegistry takes the registry down.
            ObjectRegistryAutoLock lock;
            for (Texture* t : m_Made)
                Object::DestroySingleObject(t);
        }
        GetGraphicsCaps() = m_Saved;
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    // The returned pointer is not the caller's to delete, since TearDown destroys everything in
    // m_Made. A test that destroys a texture itself must also take it off that list.
    template<class T = Texture2D>
    T* Make()
    {
        T* texture = NUVRA_NEW(T, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        m_Made.push_back(texture);
        return texture;
    }

    // An RGBA32 texture whose texel (x, y) is (x, y, 7, 255).
    Texture2D* MakeGradient(int width, int height, int flags)
    {
        Texture2D* texture = Make();
        EXPECT_TRUE(texture->InitTexture(width, height, kTextureFormatRGBA32, flags));
        // Only the first level is filled, as tightly packed rows of four bytes a texel. The
        // coordinates are cut to a byte, so they stay distinct up to 255; the largest texture made
        // here is 100 x 60.
        uint8_t* p = texture->GetRawImageData();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, p += 4)
            {
                p[0] = uint8_t(x);
                p[1] = uint8_t(y);
                p[2] = 7;
                p[3] = 255;
            }
        return texture;
    }

    // Takes the engine's texture ID, not a GL name, and reads level 0 row by row, so texel (x, y)
    // is at y * width + x.
    std::vector<uint32_t> Fetch(int textureID, int width, int height)
    {
        auto texels = TextureTest::FetchTexels(LookupGLTexture(textureID), 0, width, height);
        // The read-back uses GL without going through the device, so whatever state the device
        // remembers may no longer hold and must be dropped before its next call.
        m_Setup.device().InvalidateState();
        return texels;
    }

    // Declared first, so it is built before the other members and destroyed after them. GetParam
    // is already valid in a member initialiser of a parameterised fixture.
    TextureTest::DeviceOnContext m_Setup{GetParam()};
    GfxCaps m_Saved;
    // Kept in creation order; the queue test relies on this when it pops the last entry.
    std::vector<Texture*> m_Made;
};

// Builds the program Draw uses, or answers 0 if linking fails, which a shader that did not compile
// also causes. Positions from -1 to 1 become texture coordinates from 0 to 1, so corner (-1, -1)
// samples (0, 0). Version 100 shaders are accepted by ES 2.0 and ES 3.0 contexts alike.
GLuint CompileQuadProgram()
{
    const char* vertex = "#version 100\nattribute vec2 a_Position;\nvarying vec2 v_UV;\n"
                         "void main() { v_UV = a_Position * 0.5 + 0.5; gl_Position = vec4(a_Position, 0.0, 1.0); }\n";
    const char* fragment = "#version 100\nprecision mediump float;\nuniform sampler2D u_Texture;\nvarying vec2 v_UV;\n"
                           "void main() { gl_FragColor = texture2D(u_Texture, v_UV); }\n";
    const GLuint program = glCreateProgram();
    for (auto [kind, text] : {std::pair{GLenum(GL_VERTEX_SHADER), vertex}, std::pair{GLenum(GL_FRAGMENT_SHADER), fragment}})
    {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked for deletion here; GL frees it together with the
        // program.
        glDeleteShader(shader);
    }
    // A binding takes effect at the next link, so it must come before glLinkProgram. Draw feeds
    // its corners to location 0.
    glBindAttribLocation(program, 0, "a_Position");
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

// The value FetchTexels gives for a gradient texel, red in the top byte and alpha in the lowest:
// Texel(99, 59) is 0x633B07FF.
uint32_t Texel(int x, int y) { return uint32_t(x) << 24 | uint32_t(y) << 16 | 0x07FFu; }
} // namespace Texture2DUploadTestsDetail
using namespace Texture2DUploadTestsDetail;

TEST_P(Texture2DUploadTest, DirectTexturesUploadTheirOwnPixels)
{
    // The next test sets the same value and size but asks for mips, and there the device path
    // scales. The pair shows that the mip chain makes the difference, not the size alone.
    GetGraphicsCaps().npotSupport = 1;
    Texture2D* texture = MakeGradient(100, 60, 0);
    texture->AwakeFromLoad(kAwakeLoadedFromFile);
    ASSERT_TRUE(texture->IsTextureUploaded());
    EXPECT_FALSE(texture->IsUnscaledTextureUploaded()) << "the device takes 100 x 60 without mips";
    EXPECT_EQ(texture->GetGLWidth(), 100);
    EXPECT_EQ(texture->GetWrapMode(), 1);
    EXPECT_EQ(Texture::FindTextureByID(texture->GetTextureID()), texture);
    const auto texels = Fetch(texture->GetTextureID(), 100, 60);
    EXPECT_EQ(texels[0], Texel(0, 0));
    // Index 5999 is the last of 6000 texels, so a wrong row length or a cut-off upload would show
    // here.
    EXPECT_EQ(texels[59 * 100 + 99], Texel(99, 59));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(Texture2DUploadTest, ScaledTexturesGetAPaddedUnscaledCopy)
{
    GetGraphicsCaps().npotSupport = 1;
    Texture2D* texture = MakeGradient(100, 60, kTextureInitMipMap);
    texture->UploadTexture(false);
    ASSERT_TRUE(texture->IsUnscaledTextureUploaded());
    // The GL size is the next power of two on each axis, 100 to 128 and 60 to 64. The texel size
    // follows the GL size, not the size of the data.
    EXPECT_EQ(texture->GetGLWidth(), 128);
    EXPECT_EQ(texture->GetGLHeight(), 64);
    EXPECT_FLOAT_EQ(texture->GetTexelSizeX(), 1.0f / 128);
    const int unscaledID = texture->GetUnscaledTextureID();
    ASSERT_NE(unscaledID, texture->GetTextureID());
    const auto scaled = Fetch(texture->GetTextureID(), 128, 64);
    // Scaling blends red and green, but blue is 7 and alpha 255 in every source texel, so the low
    // 16 bits must come through unchanged.
    EXPECT_EQ(scaled[0] & 0xFFFF, 0x07FFu);
    EXPECT_GT(scaled[127] >> 24, 95u) << "the right edge is scaled from the right edge";
    const auto padded = Fetch(unscaledID, 128, 64);
    // The unscaled copy keeps the source texels at their own coordinates, so column 99 is the last
    // real one. Columns 100 to 127 and rows 60 to 63 are padding.
    EXPECT_EQ(padded[10 * 128 + 99], Texel(99, 10));
    EXPECT_EQ(padded[10 * 128 + 127], Texel(99, 10)) << "the last column repeats";
    EXPECT_EQ(padded[63 * 128 + 5], Texel(5, 59)) << "the last row repeats";

    // Unloading deletes both GL textures; uploading brings them back.
    texture->UnloadFromGfxDevice(false);
    EXPECT_FALSE(texture->IsTextureUploaded());
    // The texture keeps its IDs while unloaded; only the GL names behind them are gone. That is
    // why the same unscaledID can be fetched again after the upload below.
    EXPECT_EQ(LookupGLTexture(texture->GetTextureID()), 0u);
    EXPECT_EQ(LookupGLTexture(unscaledID), 0u);
    texture->UploadToGfxDevice();
    EXPECT_EQ(Fetch(unscaledID, 128, 64)[0], Texel(0, 0));
}

TEST_P(Texture2DUploadTest, TexturesThatAreNotReadableDropTheirCopyAfterUpload)
{
    Texture2D* texture = MakeGradient(16, 16, 0);
    // Set after the gradient is written and before the upload, because the upload is what releases
    // the CPU copy and GetRawImageData answers null from then on.
    texture->SetIsReadable(false);
    texture->UploadTexture(false);
    EXPECT_EQ(texture->GetRawImageData(), nullptr);
    EXPECT_EQ(texture->GetCompleteImageSize(), 0);
    // Index 17 is texel (1, 1) in rows of 16: the GL texture keeps its pixels although the CPU
    // copy is gone.
    EXPECT_EQ(Fetch(texture->GetTextureID(), 16, 16)[17], Texel(1, 1));
    LogCapture log;
    // With the copy dropped there is nothing left to send, so a second upload logs an error.
    texture->UploadTexture(false);
    EXPECT_TRUE(log.Contains("No Texture memory available to upload"));
    // A default awake without data leaves it alone.
    Texture2D* empty = Make();
    empty->AwakeFromLoad(kAwakeCreatedFromCode);
    EXPECT_FALSE(empty->IsTextureUploaded());
}

TEST_P(Texture2DUploadTest, LoadingThreadQueueUploadsOnIntegrationAndForgetsDestroyedTextures)
{
    Texture2D* kept = MakeGradient(8, 8, 0);
    Texture2D* gone = MakeGradient(8, 8, 0);
    // These calls only queue the textures; the upload is expected from IntegrateStep further down.
    kept->AwakeFromLoadThreaded();
    gone->AwakeFromLoadThreaded();
    {
        ObjectRegistryAutoLock lock;
        // Destroyed while still queued. Its entry must go with it, or the integration step would
        // work on a freed object.
        Object::DestroySingleObject(gone);
    }
    // The destroyed texture was the last one made, so this removes its pointer and keeps TearDown
    // from destroying it a second time.
    m_Made.pop_back();
    // Each preload step integrates the queue.
    GetPreloadManager().IntegrateStep(false);
    EXPECT_TRUE(kept->IsTextureUploaded());
    EXPECT_EQ(Fetch(kept->GetTextureID(), 8, 8)[9], Texel(1, 1));
    // Awake after a threaded load does not upload twice.
    kept->GetRawImageData()[0] = 99;
    kept->AwakeFromLoad(kAwakeLoadedThreaded);
    // The CPU copy now has red 99 in its first texel, so a second upload would show 99 here.
    // Reading the old 0 proves that awake left the GL texture alone.
    EXPECT_EQ(Fetch(kept->GetTextureID(), 8, 8)[0], Texel(0, 0));
}

TEST_P(Texture2DUploadTest, CubemapsUploadTheirSixFacesAsOneCubeTexture)
{
    Cubemap* cube = Make<Cubemap>();
    // The size is that of one face. The test checks that a GL texture exists and that GL reports
    // no error; it does not read the faces back.
    ASSERT_TRUE(cube->InitTexture(4, 4, kTextureFormatRGBA32, 0));
    cube->UploadTexture(false);
    EXPECT_TRUE(cube->IsTextureUploaded());
    EXPECT_NE(LookupGLTexture(cube->GetTextureID()), 0u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Volume textures upload where the device has them (ES 3.0) and answer
// false elsewhere; unloading deletes the GL texture.
TEST_P(Texture2DUploadTest, VolumeTexturesUploadWhereTheDeviceHasThem)
{
    Texture3D* volume = Make<Texture3D>();
    ASSERT_TRUE(volume->InitTexture(4, 4, 4, kTextureFormatRGBA32, true));
    volume->AwakeFromLoad(kAwakeLoadedFromFile);
    const bool has3D = GetGraphicsCaps().supports3DTextures;
    // Ties the capability to the test parameter, so the checks below expect an upload at level 3
    // and none at level 2, and neither level can pass by skipping the work.
    EXPECT_EQ(has3D, GetParam() == 3);
    EXPECT_EQ(volume->IsTextureUploaded(), has3D);
    EXPECT_EQ(LookupGLTexture(volume->GetTextureID()) != 0, has3D);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    volume->UnloadFromGfxDevice(false);
    EXPECT_EQ(LookupGLTexture(volume->GetTextureID()), 0u);
    // This volume never had InitTexture called, so the answer is false at both levels, whatever
    // the device supports.
    EXPECT_FALSE(Make<Texture3D>()->UploadTexture(false)) << "no data";
}

// A quad sampling a 4x4 texture (red, green, blue and white quadrants, a
// dark texel at (1, 1)) with point filtering, bound through the device.
class TexturedQuadTest : public Texture2DUploadTest
{
protected:
    // The sampler settings reach the device through the handler the shader
    // module installs (and keeps), as in the player.
    Texture2D* MakeQuadrants()
    {
        static const uint8_t kQuadrants[4][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
        Texture2D* texture = Make();
        EXPECT_TRUE(texture->InitTexture(4, 4, kTextureFormatRGBA32, 0));
        uint8_t* p = texture->GetRawImageData();
        // Halving the coordinates picks the quadrant: (3, 1) gives 0 * 2 + 1, green, and (0, 2)
        // gives 1 * 2 + 0, blue.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x, p += 4)
                std::memcpy(p, kQuadrants[(y / 2) * 2 + x / 2], 4);
        // Texel (1, 1) starts at byte 20, inside the red quadrant. It breaks the symmetry, so a
        // shifted or blurred frame cannot match. The length of 4 leaves out the literal's closing
        // zero.
        std::memcpy(texture->GetRawImageData() + (1 * 4 + 1) * 4, "\x28\x28\x28\xFF", 4);
        RegisterShaderModule();
        // Point filtering keeps the dark texel sharp in the golden frame.
        texture->SetFilterMode(0);
        texture->UploadTexture(false);
        return texture;
    }
    // Binds the texture through the device, so its sampler path is tested, and draws the rest with
    // plain GL. Target and program are made anew on each call, so nothing from before a lost
    // context is reused.
    plat::FrameImage Draw(Texture2D& texture)
    {
        // At 32 x 32 each of the 4 x 4 texels covers a block of 8 x 8 pixels.
        GLTest::OffscreenTarget target(32, 32);
        EXPECT_TRUE(target.ok());
        target.Bind();
        glViewport(0, 0, 32, 32);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_Setup.device().SetTexture(kShaderFragment, 0, 0, texture.GetTextureID(), kTexDim2D,
            std::numeric_limits<float>::infinity());
        const GLuint program = CompileQuadProgram();
        EXPECT_NE(program, 0u);
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "u_Texture"), 0);
        // With no buffer bound, glVertexAttribPointer takes corners as an address in client
        // memory; with one bound it would be read as an offset. The array must then live until the
        // draw call.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
        // Earlier device work may have left these states on, and any of them could change or drop
        // the quad.
        glDisable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        plat::FrameImage frame = target.Read();
        glDisableVertexAttribArray(0);
        glUseProgram(0);
        glDeleteProgram(program);
        // The plain GL calls above changed program, viewport and other state unseen by the device.
        // Without this, the next Draw could rely on stale remembered state.
        m_Setup.device().InvalidateState();
        return frame;
    }
};

TEST_P(TexturedQuadTest, BothLevelsDrawTheGoldenFrame)
{
    Texture2D* texture = MakeQuadrants();
    // Both API levels are compared with the one golden image, so they must also agree with each
    // other.
    EXPECT_TRUE(GLTest::MatchesGolden(Draw(*texture), "textured_quad"));
}

// After a lost context the device's reload uploads the texture again from
// its CPU copy, and the same frame comes back.
TEST_P(TexturedQuadTest, ALostContextsReloadBringsTheTextureBack)
{
    Texture2D* texture = MakeQuadrants();
    // Matching once before the context is lost means that a mismatch afterwards comes from the
    // reload and not from the drawing.
    ASSERT_TRUE(GLTest::MatchesGolden(Draw(*texture), "textured_quad"));
    ASSERT_TRUE(m_Setup.LoseContext());
    m_Setup.device().ReloadResources();
    EXPECT_TRUE(GLTest::MatchesGolden(Draw(*texture), "textured_quad"));
}

// The parameter is the ES major version, and it names the runs ES2 and ES3.
INSTANTIATE_TEST_SUITE_P(BothLevels, Texture2DUploadTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });
// A derived fixture forms its own suite and needs its own instantiation; the tests of the base
// fixture are not run again by it.
INSTANTIATE_TEST_SUITE_P(BothLevels, TexturedQuadTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });
