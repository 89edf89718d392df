// Golden frames on both GL ES devices (a parameter over the API level): the
// triangle drawn by a device-made buffer through the generated
// fixed-function program, and the same frame again after the context was
// lost, recreated and the device's resources reloaded.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Tests/Runtime/Graphics/Device/GLES20/GLES20DeviceTestSupport.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Screenshot/Screenshot.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"
#include "Tests/Runtime/Loading/Support/ByteBuilder.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace GoldenFrameTestsDetail
{
class GoldenFrameTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        MakeContext();
        ASSERT_TRUE(m_Context->ok() && m_Target->ok());
        ASSERT_TRUE(InitializeGfxDevice(GetParam()));
        m_Device = GetGfxDeviceGLES20();
        ASSERT_NE(m_Device, nullptr);
        AttachTarget();
    }
    void TearDown() override
    {
        if (m_Device != nullptr && m_VBO != nullptr)
            m_Device->DeleteVBO(m_VBO);
        CleanupGfxDevice();
        m_Target.reset();
        m_Context.reset();
    }

    void MakeContext()
    {
        m_Context = std::make_unique<GLTest::ContextScope>(GetParam());
        m_Target = std::make_unique<GLTest::OffscreenTarget>(64, 64);
    }
    void AttachTarget()
    {
        m_Device->SetBackBuffer(m_Target->color(), m_Target->depth());
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device->SetProjectionMatrix(identity);
        m_Device->SetViewMatrix(identity.GetPtr());
    }
    void Upload() { GLES20DeviceTest::UploadGoldenTriangle(*m_VBO); }
    plat::FrameImage DrawFrame()
    {
        VertexChannelMap channels;
        channels.Bind(kShaderChannelVertex, kVertexCompVertex);
        channels.Bind(kShaderChannelColor, kVertexCompColor);
        m_Device->BeginFrame();
        const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        m_Device->Clear(kGfxClearAll, black, 1.0f, 0);
        m_VBO->Draw(channels, 0, 3, kPrimitiveTriangles, 0, 3);
        m_Device->EndFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return m_Target->Read();
    }

    std::unique_ptr<GLTest::ContextScope> m_Context;
    std::unique_ptr<GLTest::OffscreenTarget> m_Target;
    GfxDeviceGLES20* m_Device = nullptr;
    VBO* m_VBO = nullptr;
};

TEST_P(GoldenFrameTest, TheDeviceOfTheLevelDrawsTheGoldenTriangle)
{
    EXPECT_EQ(m_Device->GetRenderer(), GetParam() == 3 ? kGfxRendererOpenGLES30 : kGfxRendererOpenGLES20);
    m_VBO = m_Device->CreateVBO();
    Upload();
    EXPECT_TRUE(GLTest::MatchesGolden(DrawFrame(), "triangle"));
}

TEST_P(GoldenFrameTest, ALostContextIsReloadedAndDrawsTheSameFrame)
{
    m_VBO = m_Device->CreateVBO();
    Upload();
    ASSERT_TRUE(GLTest::MatchesGolden(DrawFrame(), "triangle"));

    // The context goes with everything in it; the device and the buffer stay.
    // The shell makes its surfaces again and hands them over, then the
    // device reloads.
    m_Target.reset();
    m_Context.reset();
    MakeContext();
    ASSERT_TRUE(m_Context->ok() && m_Target->ok());
    AttachTarget();
    m_Device->ReloadResources();
    // The ES 2.0 buffer is lost until its owner uploads again; the ES 3.0
    // one rebuilds itself from its copies.
    EXPECT_EQ(m_VBO->IsVertexBufferLost(), GetParam() == 2);
    if (m_VBO->IsVertexBufferLost())
        Upload();
    EXPECT_TRUE(GLTest::MatchesGolden(DrawFrame(), "triangle"));
}

TEST_P(GoldenFrameTest, ScreenCaptureAndReadBackSeeTheFrame)
{
    m_VBO = m_Device->CreateVBO();
    Upload();
    const plat::FrameImage frame = DrawFrame();
    std::vector<uint8_t> rgba(64 * 64 * 4);
    ASSERT_TRUE(m_Device->CaptureScreenshot(0, 0, 64, 64, rgba.data()));
    // Captured rows run from the bottom; the frame's from the top.
    for (int y : {5, 32, 58})
        for (int x : {10, 32, 54})
        {
            const uint8_t* p = rgba.data() + ((63 - y) * 64 + x) * 4;
            const uint32_t captured = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
            EXPECT_EQ(captured, GLTest::PixelAt(frame, x, y)) << x << "," << y;
        }
    // Into a 24-bit image at an offset, converted from the RGBA read.
    std::vector<uint8_t> rgb(8 * 8 * 3, 0);
    ReadbackImageTarget image{rgb.data(), 8, 8, 8 * 3, 3};
    ASSERT_TRUE(m_Device->ReadbackImage(image, 28, 28, 4, 4, 2, 2));
    const uint8_t* centre = rgb.data() + (2 * 8 + 2) * 3;
    const uint32_t expected = GLTest::PixelAt(frame, 28, 63 - 28);
    EXPECT_EQ(centre[0], expected >> 24);
    EXPECT_EQ(centre[1], (expected >> 16) & 255);
    EXPECT_EQ(rgb[0], 0) << "outside the destination rectangle";
}

TEST_P(GoldenFrameTest, AQueuedScreenshotIsWrittenAsAPngOfTheWindow)
{
    m_VBO = m_Device->CreateVBO();
    Upload();
    const plat::FrameImage frame = DrawFrame();
    CreateSceneRenderManager();
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 64, 64});
    TestTempFolder folder;
    const std::string path = folder.Path() + "/shot.png";
    GetPendingScreenshot() = PendingScreenshot{true, path, 1};
    EXPECT_TRUE(IsScreenshotPending());
    CaptureQueuedScreenshot();
    EXPECT_FALSE(IsScreenshotPending());
    WaitForScreenshotWriter();
    DestroySceneRenderManager();

    std::string png;
    ASSERT_TRUE(ReadFileToBuffer(png, path));
    Image shot;
    ASSERT_TRUE(DecodePNG(reinterpret_cast<const uint8_t*>(png.data()), png.size(), shot));
    ASSERT_EQ(shot.GetWidth(), 64);
    ASSERT_EQ(shot.GetHeight(), 64);
    // Decoded rows run from the bottom, as ARGB; the frame's from the top, as RGBA.
    for (int y : {5, 32, 58})
        for (int x : {10, 32, 54})
        {
            const uint8_t* p = shot.GetRowPtr(63 - y) + x * 4;
            const uint32_t rgb = uint32_t(p[1]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 8;
            EXPECT_EQ(rgb, GLTest::PixelAt(frame, x, y) & 0xFFFFFF00u) << x << "," << y;
        }
}

// Each rendering of a supersampled capture clears to its own colour: the
// red channel counts the renderings.
GfxDeviceGLES20* s_ShotDevice = nullptr;
int s_ShotRenders = 0;

void RenderNumberedFrame()
{
    const float colour[4] = {float(++s_ShotRenders * 40) / 255.0f, 0.5f, 0.0f, 1.0f};
    s_ShotDevice->BeginFrame();
    s_ShotDevice->Clear(kGfxClearAll, colour, 1.0f, 0);
    s_ShotDevice->EndFrame();
}

TEST_P(GoldenFrameTest, ASupersampledScreenshotInterleavesOneRenderingPerSubPixel)
{
    CreateSceneRenderManager();
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 32, 16});
    TestTempFolder folder;
    const std::string path = folder.Path() + "/big.png";
    s_ShotDevice = m_Device;
    s_ShotRenders = 0;
    GetPendingScreenshot() = PendingScreenshot{true, path, 2};
    CaptureQueuedScreenshot(&RenderNumberedFrame);
    WaitForScreenshotWriter();
    EXPECT_EQ(s_ShotRenders, 4);

    std::string png;
    ASSERT_TRUE(ReadFileToBuffer(png, path));
    Image shot;
    ASSERT_TRUE(DecodePNG(reinterpret_cast<const uint8_t*>(png.data()), png.size(), shot));
    ASSERT_EQ(shot.GetWidth(), 64);
    ASSERT_EQ(shot.GetHeight(), 32);
    // Pixel (x * 2 + tx, y * 2 + ty) is tile (tx, ty)'s, rendered as number
    // ty * 2 + tx + 1 (decoded as ARGB, rows from the bottom as captured).
    for (int y : {0, 7, 15})
        for (int x : {0, 16, 31})
            for (int ty = 0; ty < 2; ++ty)
                for (int tx = 0; tx < 2; ++tx)
                {
                    const uint8_t* p = shot.GetRowPtr(y * 2 + ty) + (x * 2 + tx) * 4;
                    EXPECT_EQ(p[1], (ty * 2 + tx + 1) * 40) << x << "," << y << " tile " << tx << "," << ty;
                }

    // A window and factor whose image would be too large is refused before
    // anything is made or rendered.
    GetSceneRenderManager().SetWindowRect(Rectf{0, 0, 30000, 30000});
    s_ShotRenders = 0;
    const std::string refused = folder.Path() + "/huge.png";
    GetPendingScreenshot() = PendingScreenshot{true, refused, 16};
    LogCapture log;
    CaptureQueuedScreenshot(&RenderNumberedFrame);
    WaitForScreenshotWriter();
    EXPECT_TRUE(log.Contains("Failed to capture screen shot"));
    EXPECT_EQ(s_ShotRenders, 0);
    EXPECT_FALSE(FileExists(refused));
    EXPECT_FALSE(IsScreenshotPending());
    DestroySceneRenderManager();
}

TEST(ScreenshotImageBytes, RefusesSizesThatOverflow)
{
    struct Case { int width, height, factor; size_t bytes; };
    const Case cases[] = {
        {100, 50, 1, 20000},
        {100, 50, 2, 80000},
        {0, 50, 1, 0},
        {100, -1, 1, 0},
        {1024, 1024, 16, size_t(1) << 30},
        {1025, 1024, 16, 0},
        {46341, 46341, 16, 0},
        {1 << 30, 2, 1, 0},
        {2147483647, 2147483647, 16, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotImageBytes(c.width, c.height, c.factor), c.bytes) << c.width << "x" << c.height << "*" << c.factor;
}

INSTANTIATE_TEST_SUITE_P(ApiLevels, GoldenFrameTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });
}
