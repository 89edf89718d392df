// A camera texture on the ES 2.0 device with a real context: a 640 x 480
// frame of a synthetic camera, with non-power-of-two textures switched off
// in the caps, becomes a 1024 x 512 texture whose texels hold the frame and
// the spare column and row that repeat its edge.
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/Video/WebCamTexture.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <thread>

void RecordClassCallbacks_WebCamTexture();

namespace WebCamTextureGLESTestsDetail
{
class WebCamTextureGLESTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        setenv("NUVRA_SYNTHETIC_CAMERAS", "Bars|0|2|30-30", 1);
        RecordClassCallbacks_WebCamTexture();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        m_Setup = std::make_unique<GLES20DeviceTest::DeviceOnTarget>(16);
        ASSERT_TRUE(m_Setup->ok());
        m_Saved = GetGraphicsCaps();
        GetGraphicsCaps().npotSupport = 0;
    }
    void TearDown() override
    {
        if (m_Texture != nullptr)
            Destroy(m_Texture);
        GetGraphicsCaps() = m_Saved;
        m_Setup.reset();
        SetGfxDevice(nullptr);
        TextureObjectsTest::TearDown();
        unsetenv("NUVRA_SYNTHETIC_CAMERAS");
    }

    std::unique_ptr<GLES20DeviceTest::DeviceOnTarget> m_Setup;
    GfxCaps m_Saved;
    WebCamTexture* m_Texture = nullptr;
};
}

using namespace WebCamTextureGLESTestsDetail;

TEST_F(WebCamTextureGLESTest, AFrameFillsAPowerOfTwoTextureWithItsSpareEdge)
{
    m_Texture = NUVRA_NEW(WebCamTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(m_Texture);
    m_Texture->SetRequestedWidth(640);
    m_Texture->Play();
    ASSERT_TRUE(m_Texture->IsCaptureStarted());
    // Frames until one holds the picture (the first shows the start fill).
    int pictures = 0;
    // The limit: only a stopped camera reaches it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pictures < 3 && std::chrono::steady_clock::now() < deadline)
    {
        m_Texture->UpdateVideoTexture();
        pictures += m_Texture->DidUpdateThisFrame() ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    ASSERT_EQ(pictures, 3);
    ASSERT_EQ(m_Texture->GetTextureWidth(), 1024);
    ASSERT_EQ(m_Texture->GetTextureHeight(), 512);

    const std::vector<uint32_t> texels = TextureTest::FetchTexels(LookupGLTexture(m_Texture->GetTextureID()), 0, 1024, 512);
    m_Setup->device()->InvalidateState();
    ASSERT_EQ(texels.size(), 1024u * 512u);
    auto at = [&](int x, int y) { return texels[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)]; };
    const uint32_t* frame = m_Texture->GetFrameBuffer();
    auto framePixel = [&](int x, int y) {
        return TextureTest::Pack(reinterpret_cast<const uint8_t*>(&frame[static_cast<size_t>(y) * 641 + x]));
    };
    // Frame texels as uploaded, bottom row first: the top-left bar is light
    // grey, the bottom-left strip dark blue.
    EXPECT_EQ(at(0, 0), framePixel(0, 0));
    EXPECT_EQ(at(320, 240), framePixel(320, 240));
    const uint32_t topLeft = at(0, 479);
    EXPECT_GT(topLeft >> 24, 150u);
    EXPECT_GT((topLeft >> 16) & 0xFF, 150u);
    EXPECT_GT((topLeft >> 8) & 0xFF, 150u);
    const uint32_t bottomLeft = at(0, 0);
    EXPECT_LT(bottomLeft >> 24, 60u);
    EXPECT_GT((bottomLeft >> 8) & 0xFF, 100u);
    // The spare column 640 repeats column 639, the spare row 480 row 479.
    for (int y : {0, 100, 479})
        EXPECT_EQ(at(640, y), at(639, y)) << y;
    for (int x : {0, 320, 639})
        EXPECT_EQ(at(x, 480), at(x, 479)) << x;
    // Beyond the buffer the texture keeps its opaque black start.
    EXPECT_EQ(at(700, 10), 0x000000FFu);
    EXPECT_EQ(at(10, 500), 0x000000FFu);
    // The frame as an image of its own size, converted to ARGB32.
    std::vector<uint8_t> argb(640 * 480 * 4);
    ImageReference image(640, 480, 640 * 4, kTextureFormatARGB32, argb.data());
    ASSERT_TRUE(m_Texture->ExtractImage(&image));
    const uint32_t first = framePixel(0, 0);
    EXPECT_EQ(argb[0], first & 0xFF);
    EXPECT_EQ(argb[1], first >> 24);
    EXPECT_EQ(argb[3], (first >> 8) & 0xFF);
    m_Texture->Stop();
    EXPECT_EQ(m_Texture->GetFrameBuffer(), nullptr);
    EXPECT_FALSE(m_Texture->ExtractImage(&image));
}

// A non-readable camera texture: the frames reach the main thread through
// its run loop and go to the graphics texture as they came, top row first
// (read as vertically mirrored), with no copy kept in memory.
TEST_F(WebCamTextureGLESTest, ANonReadableTextureUploadsTheHeldFramesOnTheMainThread)
{
    plat::RunLoop loop;
    plat::RunLoop::setMain(&loop);
    m_Texture = NUVRA_NEW(WebCamTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(m_Texture);
    m_Texture->SetRequestedWidth(640);
    m_Texture->SetReadable(false);
    ASSERT_FALSE(m_Texture->IsReadable());
    m_Texture->Play();
    ASSERT_TRUE(m_Texture->IsCaptureStarted());
    int pictures = 0;
    // The limit: only a stopped camera reaches it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pictures < 2 && std::chrono::steady_clock::now() < deadline)
    {
        loop.runPending();
        m_Texture->UpdateVideoTexture();
        pictures += m_Texture->DidUpdateThisFrame() ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    ASSERT_EQ(pictures, 2);
    EXPECT_EQ(m_Texture->GetFrameBuffer(), nullptr);
    EXPECT_TRUE(m_Texture->IsVideoVerticallyMirrored());
    ASSERT_EQ(m_Texture->GetTextureWidth(), 1024);
    ASSERT_EQ(m_Texture->GetTextureHeight(), 512);
    const std::vector<uint32_t> texels = TextureTest::FetchTexels(LookupGLTexture(m_Texture->GetTextureID()), 0, 1024, 512);
    m_Setup->device()->InvalidateState();
    ASSERT_EQ(texels.size(), 1024u * 512u);
    auto at = [&](int x, int y) { return texels[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)]; };
    // Top row first: the light grey bar in row 0, the dark blue strip in
    // row 479; nothing beyond the frame.
    const uint32_t topLeft = at(0, 0);
    EXPECT_GT(topLeft >> 24, 150u);
    EXPECT_GT((topLeft >> 16) & 0xFF, 150u);
    EXPECT_GT((topLeft >> 8) & 0xFF, 150u);
    const uint32_t bottomLeft = at(0, 479);
    EXPECT_LT(bottomLeft >> 24, 60u);
    EXPECT_GT((bottomLeft >> 8) & 0xFF, 100u);
    EXPECT_EQ(at(700, 10), 0x000000FFu);
    std::vector<uint8_t> argb(640 * 480 * 4);
    ImageReference image(640, 480, 640 * 4, kTextureFormatARGB32, argb.data());
    EXPECT_FALSE(m_Texture->ExtractImage(&image));
    // Stopping lets the capture go; frames still posted find no texture.
    m_Texture->Stop();
    EXPECT_FALSE(m_Texture->IsVideoVerticallyMirrored());
    Destroy(m_Texture);
    m_Texture = nullptr;
    loop.runPending();
    plat::RunLoop::setMain(nullptr);
}
