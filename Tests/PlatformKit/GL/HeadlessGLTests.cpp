// Headless GL: surfaceless contexts of both API levels, a system
// framebuffer whose renderbuffer takes the layer's size and format, clearing
// and reading back, presenting to observers and PNG capture of a frame.
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/GL/GLLayer.h"
#include "PlatformKit/GL/PngFile.h"

#include "Tests/PlatformKit/Support/PlatformTestSupport.h"
#include "Tests/PlatformKit/Support/SystemFramebuffer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <fstream>

namespace HeadlessGLTests
{
// Destroys the framebuffer at the end of a test scope.
struct SystemFramebuffer : PlatformTestSupport::SystemFramebuffer
{
    // Deleting GL objects needs a current context. The tests therefore keep this object in an
    // inner scope that closes before they clear the current context, and without a context the
    // destructor does nothing.
    ~SystemFramebuffer()
    {
        if (plat::GLContext::current())
            destroy();
    }
};

// The drawable's pixel size is the bounds times the scale: 16 x 12 at scale 2 gives 32 x 24.
plat::GLLayer Layer(double w, double h, double scale, plat::DrawableColorFormat format)
{
    plat::GLLayer layer;
    layer.setBoundsSize({w, h});
    layer.setContentsScale(scale);
    layer.setColorFormat(format);
    return layer;
}

// Clears the bound framebuffer: left half one colour, right half another,
// so a flipped or mirrored read-back shows.
void ClearHalves(int width, int height)
{
    // glClear ignores the viewport but respects the scissor box, so the three clears can each
    // paint their own rectangle without drawing anything.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width / 2, height);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The right part takes what the left one leaves, so an odd width has no unpainted column: 5
    // splits into 2 and 3.
    glScissor(width / 2, 0, width - width / 2, height);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The bottom row (GL origin) green, to tell top from bottom.
    glScissor(0, 0, width, 1);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The scissor test is state of the context and would otherwise go on limiting later clears.
    glDisable(GL_SCISSOR_TEST);
}

// Packs one pixel as 0xRRGGBBAA whatever the machine's byte order, so opaque red reads 0xFF0000FF.
// Row 0 is the top of the image. The coordinates are not checked against its size.
uint32_t PixelAt(const plat::FrameImage& image, int x, int y)
{
    const uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * image.width + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
// Rewrites the size in a PNG's header chunk and its checksum.
void PatchPngSize(const std::string& path, uint32_t width, uint32_t height)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    uint8_t chunk[17]; // "IHDR" and its 13 bytes of data
    // A PNG starts with an 8-byte signature and the 4-byte length of the first chunk, so the
    // chunk's type stands at offset 12 and its checksum follows the 17 bytes read here.
    f.seekg(12);
    f.read(reinterpret_cast<char*>(chunk), sizeof chunk);
    for (int i = 0; i < 4; ++i)
    {
        // PNG numbers are big-endian, width first and height after it. 8192 is 0x2000 and becomes
        // the bytes 00 00 20 00.
        chunk[4 + i] = static_cast<uint8_t>(width >> (24 - 8 * i));
        chunk[8 + i] = static_cast<uint8_t>(height >> (24 - 8 * i));
    }
    // The checksum is the standard CRC-32 over type and data, without the length. It has to match
    // the new size, or a reader could refuse the file for a bad checksum and never reach its size
    // check.
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : chunk)
    {
        crc ^= byte;
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is applied only when the bit shifted out is set.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    uint8_t crcBytes[4] = {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)};
    // A file stream needs a seek between reading and writing, and this one also returns to the
    // start of the chunk.
    f.seekp(12);
    f.write(reinterpret_cast<const char*>(chunk), sizeof chunk);
    f.write(reinterpret_cast<const char*>(crcBytes), 4);
}
} // namespace HeadlessGLTests

TEST(HeadlessGL, CreatesContextsOfBothLevelsAndShares)
{
    auto es3 = plat::GLContext::create(3);
    ASSERT_NE(es3, nullptr);
    EXPECT_EQ(es3->api(), 3);
    EXPECT_NE(es3->versionString().find("OpenGL ES 3"), std::string::npos) << es3->versionString();
    EXPECT_EQ(plat::GLContext::current(), nullptr); // creation leaves the slot alone

    auto es2 = plat::GLContext::create(2);
    ASSERT_NE(es2, nullptr);
    EXPECT_EQ(es2->api(), 2);
    EXPECT_NE(es2->versionString().find("OpenGL ES"), std::string::npos);

    auto shared = plat::GLContext::create(3, es3.get());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->shareGroup(), es3->shareGroup());
    EXPECT_NE(es2->shareGroup(), es3->shareGroup());
    // A texture made in one context of the group is seen in the other.
    ASSERT_TRUE(plat::GLContext::setCurrent(es3.get()));
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name. The texture exists from its first bind on, and before
    // that glIsTexture would return false even in the context that made the name.
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_TRUE(plat::GLContext::setCurrent(shared.get()));
    EXPECT_TRUE(glIsTexture(texture));
    ASSERT_TRUE(plat::GLContext::setCurrent(nullptr));

    auto best = plat::GLContext::createBest();
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->api(), 3);

    // The capture begins after the successful creations, so the two errors belong to the two
    // refusals below: an API level of 1, and a level 2 context that asks to share with a level 3
    // one.
    PlatformTestSupport::LogCapture log;
    EXPECT_EQ(plat::GLContext::create(1), nullptr);
    EXPECT_EQ(plat::GLContext::create(2, es3.get()), nullptr);
    EXPECT_EQ(log.errors().size(), 2u);
}

TEST(HeadlessGL, ClearedSystemFramebufferReadsBackAtTheLayerSize)
{
    // Both formats can hold the test colours exactly, because each channel is either 0 or full.
    // The same pixel values are therefore expected from RGB565 as from RGBA8.
    for (auto format : {plat::DrawableColorFormat::RGBA8, plat::DrawableColorFormat::RGB565})
    {
        auto context = plat::GLContext::create(3);
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(plat::GLContext::setCurrent(context.get()));
        {
            plat::GLLayer layer = HeadlessGLTests::Layer(16, 12, 2, format);
            HeadlessGLTests::SystemFramebuffer fb;
            ASSERT_TRUE(fb.build(*context, layer));
            GLint width = 0, height = 0, redBits = 0;
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
            glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_RED_SIZE, &redBits);
            EXPECT_EQ(width, 32);
            EXPECT_EQ(height, 24);
            // RGB565 keeps 5 bits of red and RGBA8 keeps 8, so this shows that the storage follows
            // the layer's format and not only its size.
            EXPECT_EQ(redBits, format == plat::DrawableColorFormat::RGB565 ? 5 : 8);

            HeadlessGLTests::ClearHalves(32, 24);
            plat::FrameImage image = plat::ReadFramebufferPixels(32, 24);
            ASSERT_EQ(image.rgba.size(), 32u * 24 * 4);
            // The image is read back top row first while GL counts rows from the bottom. The green
            // line painted at GL row 0 therefore appears at y = 23 of 24.
            EXPECT_EQ(HeadlessGLTests::PixelAt(image, 0, 0), 0xFF0000FFu);   // top left red
            EXPECT_EQ(HeadlessGLTests::PixelAt(image, 31, 0), 0x0000FFFFu);  // top right blue
            EXPECT_EQ(HeadlessGLTests::PixelAt(image, 5, 23), 0x00FF00FFu);  // bottom row green
        }
        plat::GLContext::setCurrent(nullptr);
    }
}

// An observer of asked frames sees only the present after each ask, and
// only it makes the next frame count as read.
TEST(HeadlessGL, AnObserverOfAskedFramesSeesOnlyThePresentAfterAnAsk)
{
    auto context = plat::GLContext::create(3);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(plat::GLContext::setCurrent(context.get()));
    {
        plat::GLLayer layer = HeadlessGLTests::Layer(20, 10, 1, plat::DrawableColorFormat::RGBA8);
        HeadlessGLTests::SystemFramebuffer fb;
        ASSERT_TRUE(fb.build(*context, layer));
        HeadlessGLTests::ClearHalves(20, 10);

        int asked = 0, every = 0;
        const uint64_t askedOnly = plat::GLContext::addAskedFrameObserver([&](const plat::FrameImage& f) {
            ++asked;
            EXPECT_EQ(HeadlessGLTests::PixelAt(f, 0, 0), 0xFF0000FFu);
        });
        // Registering this kind of observer does not cause a read by itself; it takes an ask as
        // well.
        EXPECT_FALSE(plat::GLContext::nextFrameRead());
        EXPECT_TRUE(context->presentRenderbuffer());
        EXPECT_EQ(asked, 0);
        plat::GLContext::askForFrame();
        EXPECT_TRUE(plat::GLContext::nextFrameRead());
        EXPECT_TRUE(context->presentRenderbuffer());
        // The first of these presents uses up the ask, so the second one no longer reaches the
        // observer and the count stays at 1.
        EXPECT_TRUE(context->presentRenderbuffer());
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(plat::GLContext::nextFrameRead());

        const uint64_t all = plat::GLContext::addPresentObserver([&](const plat::FrameImage&) { ++every; });
        // An observer of every present makes each frame count as read without an ask. The observer
        // of asked frames still stays out of it, even though the pixels are there.
        EXPECT_TRUE(plat::GLContext::nextFrameRead());
        EXPECT_TRUE(context->presentRenderbuffer());
        EXPECT_EQ(every, 1);
        EXPECT_EQ(asked, 1);
        // Observers are kept by the class and outlive the context, while these callbacks refer to
        // local counters. They have to be removed before the counters go out of scope.
        plat::GLContext::removePresentObserver(all);
        plat::GLContext::removePresentObserver(askedOnly);
        EXPECT_FALSE(plat::GLContext::nextFrameRead());
    }
    plat::GLContext::setCurrent(nullptr);
}

TEST(HeadlessGL, PresentFeedsObserversAndCaptureWritesPng)
{
    PlatformTestSupport::TempFolder dir;
    auto context = plat::GLContext::create(3);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(plat::GLContext::setCurrent(context.get()));
    {
        plat::GLLayer layer = HeadlessGLTests::Layer(20, 10, 1, plat::DrawableColorFormat::RGBA8);
        HeadlessGLTests::SystemFramebuffer fb;
        ASSERT_TRUE(fb.build(*context, layer));
        HeadlessGLTests::ClearHalves(20, 10);

        std::vector<plat::FrameImage> seen;
        uint64_t observer = plat::GLContext::addPresentObserver([&](const plat::FrameImage& f) { seen.push_back(f); });
        // The count is shared by all contexts, and earlier tests may have raised it, so only the
        // difference is compared later.
        uint64_t presentsBefore = plat::GLContext::presentCount();
        {
            // The capture writes files only while it lives. Its scope covers two of the three
            // presents, while the plain observer sees all three.
            plat::FrameCapture capture(dir / "frames");
            ASSERT_TRUE(capture.ok());
            // The shell binds other framebuffers while presenting; bindings
            // must survive the present.
            glBindFramebuffer(GL_FRAMEBUFFER, fb.framebuffer);
            EXPECT_TRUE(context->presentRenderbuffer());
            EXPECT_TRUE(context->presentRenderbuffer());
            EXPECT_EQ(capture.framesWritten(), 2u);
            GLint bound = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            EXPECT_EQ(static_cast<GLuint>(bound), fb.framebuffer);
            glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
            EXPECT_EQ(static_cast<GLuint>(bound), fb.renderbuffer);
        }
        EXPECT_TRUE(context->presentRenderbuffer()); // capture gone: no third file
        plat::GLContext::removePresentObserver(observer);
        EXPECT_EQ(plat::GLContext::presentCount(), presentsBefore + 3);
        ASSERT_EQ(seen.size(), 3u);

        plat::FrameImage png;
        ASSERT_TRUE(plat::ReadPng(dir / "frames/frame-000001.png", png));
        EXPECT_EQ(png.width, 20);
        EXPECT_EQ(png.height, 10);
        // File numbers start at 1, so the first file matches the first frame seen. Comparing all
        // the bytes shows that writing and reading a PNG loses nothing, alpha included.
        EXPECT_EQ(png.rgba, seen[0].rgba);
        EXPECT_EQ(HeadlessGLTests::PixelAt(png, 0, 0), 0xFF0000FFu);
        EXPECT_EQ(HeadlessGLTests::PixelAt(png, 19, 9), 0x00FF00FFu);
        EXPECT_TRUE(std::filesystem::exists(dir / "frames/frame-000002.png"));
        EXPECT_FALSE(std::filesystem::exists(dir / "frames/frame-000003.png"));

        // Without a bound renderbuffer there is nothing to present.
        PlatformTestSupport::LogCapture log;
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        EXPECT_FALSE(context->presentRenderbuffer());
        EXPECT_TRUE(log.contains("no renderbuffer bound to present"));
    }
    plat::GLContext::setCurrent(nullptr);
}

TEST(PngFile, RejectsMalformedImagesAndFiles)
{
    PlatformTestSupport::TempFolder dir;
    PlatformTestSupport::LogCapture log;
    // A 4 x 4 image needs 4 * 4 * 4 = 64 bytes. With only 10 the write is refused before a file
    // appears.
    plat::FrameImage bad{4, 4, std::vector<uint8_t>(10)};
    EXPECT_FALSE(plat::WritePng(dir / "bad.png", bad));
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.png"));

    // 3 * 2 * 4 = 24 bytes make this image valid, so the failure below comes from cutting its file
    // in half.
    plat::FrameImage good{3, 2, std::vector<uint8_t>(24, 0x7F)};
    ASSERT_TRUE(plat::WritePng(dir / "good.png", good));
    auto size = std::filesystem::file_size(dir / "good.png");
    std::filesystem::resize_file(dir / "good.png", size / 2);
    plat::FrameImage read;
    EXPECT_FALSE(plat::ReadPng(dir / "good.png", read));
    std::ofstream(dir / "text.png") << "not a png at all";
    EXPECT_FALSE(plat::ReadPng(dir / "text.png", read));
    EXPECT_FALSE(plat::ReadPng(dir / "absent.png", read));
    // A header that claims 8192x8192 over a few bytes must not make the
    // reader allocate 256 MiB.
    plat::FrameImage one{1, 1, std::vector<uint8_t>(4, 0)};
    ASSERT_TRUE(plat::WritePng(dir / "huge.png", one));
    HeadlessGLTests::PatchPngSize(dir / "huge.png", 8192, 8192);
    EXPECT_FALSE(plat::ReadPng(dir / "huge.png", read));
    EXPECT_TRUE(log.contains("8192x8192 pixels is too large"));
    // One error for each refusal: the short buffer, the cut file, the text file, the absent file
    // and the oversized header.
    EXPECT_EQ(log.errors().size(), 5u);
    EXPECT_TRUE(log.contains("good.png"));
    // No failed read has put a size into the shared output image.
    EXPECT_EQ(read.width, 0);
}
