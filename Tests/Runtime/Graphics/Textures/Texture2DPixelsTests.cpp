// Texture2D pixel access: readability and image-index refusals, pixels and
// rectangles round-tripping, RGBA32 levels of compressed data, and the
// framebuffer read-back's checks and clipping.
#include "Runtime/Graphics/Textures/Texture2D.h"

#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <algorithm>
#include <vector>

namespace Texture2DPixelsTestsDetail
{
// Records read-backs and fills the read rectangle with one value.
class ReadbackDevice : public PlainGfxDevice
{
public:
    // Each row is filled with its own number, starting at 1, so a test can tell afterwards where a
    // row ended up. All bytes of a pixel are equal, which makes the channel order irrelevant.
    bool ReadbackImage(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY) override
    {
        reads.push_back({x, y, width, height, destX, destY});
        const int bpp = image.format == kTextureFormatRGB24 ? 3 : 4;
        for (int row = 0; row < height; ++row)
            for (int i = 0; i < width * bpp; ++i)
                image.data[size_t(destY + row) * image.rowBytes + size_t(destX * bpp + i)] = uint8_t(row + 1);
        return true;
    }
    // Sets the inherited flag that marks the device as inside a frame; SetUp calls it before any
    // test reads pixels.
    void Enter() { m_InsideFrame = true; }
    std::vector<std::vector<int>> reads;
};

class Texture2DPixelsTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Texture2D();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        SetGfxDevice(&readback);
        readback.Enter();
    }
    void TearDown() override
    {
        // Textures go first, while their device is still set. The device is then unset because it
        // is a member of this fixture and dies with it.
        for (Texture2D* t : m_Made)
            Destroy(t);
        SetGfxDevice(nullptr);
        TextureObjectsTest::TearDown();
    }
    // Creates a named texture with one image and hands it to m_Made, so TearDown destroys it even
    // if initialisation failed. EXPECT is used because a fatal assertion cannot return from a
    // non-void function.
    Texture2D* Make(int width, int height, int format, int flags = 0)
    {
        Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        texture->SetName("pixels");
        EXPECT_TRUE(texture->InitTexture(width, height, format, flags, 1));
        m_Made.push_back(texture);
        return texture;
    }
    ReadbackDevice readback;
    std::vector<Texture2D*> m_Made;
};
} // namespace Texture2DPixelsTestsDetail
using namespace Texture2DPixelsTestsDetail;

namespace
{
::testing::AssertionResult Same(const ColorRGBA& a, const ColorRGBA& b)
{
    // Exact comparison works here because the channels tested are 0 or 1, which survive 8-bit
    // storage unchanged.
    if (a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.r << "," << a.g << "," << a.b << "," << a.a;
}
} // namespace

TEST_F(Texture2DPixelsTest, PixelsAndRectanglesRoundTrip)
{
    Texture2D* t = Make(4, 4, kTextureFormatRGBA32, kTextureInitMipMap);
    t->SetPixel(0, 1, 2, ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Same(t->GetPixel(0, 1, 2), ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f)));
    // Repeat wrapping: (5, 6) is (1, 2).
    EXPECT_TRUE(Same(t->GetPixel(0, 5, 6), ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f)));

    std::vector<ColorRGBA> level1(4, ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f));
    // Level 1 of a 4 x 4 texture is 2 x 2, so the four colours cover it completely. The colour
    // count comes before the data and the mip level last.
    t->SetPixels(0, 0, 2, 2, 4, level1.data(), 1);
    std::vector<ColorRGBA> back(4);
    ASSERT_TRUE(t->GetPixels(0, 0, 2, 2, 1, back.data()));
    EXPECT_TRUE(Same(back[3], ColorRGBA(0.0f, 1.0f, 0.0f, 1.0f)));

    std::vector<ColorRGBA32> rgba(4);
    ASSERT_TRUE(t->GetPixels32(1, rgba.data()));
    EXPECT_EQ(rgba[0].g, 255);
    rgba[0] = ColorRGBA32{0, 0, 255, 255};
    // Only the first entry was changed to blue, and the 1 x 1 read below fetches just that pixel.
    t->SetPixels32(1, rgba.data(), 4);
    EXPECT_EQ(t->GetPixels(0, 0, 1, 1, 1, back.data()), true);
    EXPECT_TRUE(Same(back[0], ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f)));
}

TEST_F(Texture2DPixelsTest, RefusalsReportAndGiveWhite)
{
    Texture2D* t = Make(4, 4, kTextureFormatRGBA32);
    LogCapture log;
    t->SetPixel(1, 0, 0, ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    // The range in the message is inclusive: with one image, 0 is the only valid index.
    EXPECT_TRUE(log.Contains("SetPixel called on an undefined image (valid values are 0 - 0")) << log.Text();
    std::vector<ColorRGBA> out(4);
    // The texture was made without mips, so only level 0 exists.
    EXPECT_FALSE(t->GetPixels(0, 0, 2, 2, 5, out.data()));
    EXPECT_TRUE(log.Contains("Invalid mip level"));

    // Not readable and its data dropped after upload.
    Texture2D* dropped = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
    // Built by hand instead of through Make, which would call InitTexture and give it pixels.
    Object::AllocateAndAssignInstanceID(dropped);
    m_Made.push_back(dropped);
    dropped->SetName("gone");
    dropped->SetIsReadable(false);
    // GetPixel has no way to return failure, so a refusal yields opaque white and the log carries
    // the reason.
    EXPECT_TRUE(Same(dropped->GetPixel(0, 0, 0), ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(log.Contains("Texture 'gone' is not readable, the texture memory can not be accessed from scripts."));

    Texture2D* dxt = Make(8, 8, kTextureFormatDXT1);
    std::vector<uint8_t> png;
    EXPECT_FALSE(dxt->EncodeTo(png, 0));
    EXPECT_TRUE(log.Contains("Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8"));
    // A refused resize must leave the texture usable, as the valid resize of the same object right
    // after shows.
    EXPECT_FALSE(t->Resize(8, 8, kTextureFormatDXT5, false));
    EXPECT_TRUE(log.Contains("Can't resize to a compressed texture format"));
    EXPECT_TRUE(t->Resize(8, 2, kTextureFormatRGB24, false));
    EXPECT_EQ(t->GetDataWidth(), 8);
    EXPECT_TRUE(t->EncodeTo(png, 0));
    // Format 0 is PNG here: the letter P is the second byte of the PNG signature.
    EXPECT_EQ(png[1], 'P');
}

TEST_F(Texture2DPixelsTest, CompressedLevelsDecodeAtTheirMinimumSize)
{
    // PVRTC 4 bits per pixel: the 1 x 1 level decodes as an 8 x 8 image.
    Texture2D* t = Make(8, 8, 32, kTextureInitMipMap);
    std::vector<ColorRGBA32> one(1, ColorRGBA32{1, 2, 3, 4});
    // The output has room for a single pixel, so the 8 x 8 decode cannot be written straight into
    // it and has to be cut down to the level's size.
    EXPECT_TRUE(t->GetPixels32(3, one.data()));
    std::vector<ColorRGBA32> full(64);
    EXPECT_TRUE(t->GetPixels32(0, full.data()));
}

TEST_F(Texture2DPixelsTest, ReadPixelsChecksAndClips)
{
    Texture2D* t = Make(8, 8, kTextureFormatARGB32, kTextureInitMipMap);
    LogCapture log;
    // Destination column 8 is the first one past an 8-pixel-wide texture.
    t->ReadPixels(0, 0, 0, 4, 4, 8, 0, false, false);
    EXPECT_TRUE(log.Contains("Trying to read pixels out of bounds"));
    t->ReadPixels(0, 0, 0, -1, 4, 0, 0, false, false);
    EXPECT_TRUE(log.Contains("Negative read pixels rectangle width"));
    Texture2D* alpha = Make(8, 8, kTextureFormatAlpha8);
    alpha->ReadPixels(0, 0, 0, 4, 4, 0, 0, false, false);
    EXPECT_TRUE(log.Contains("Unsupported image format - the texture needs to be ARGB32 or RGB24"));
    // All three refusals happen before the device is asked for anything.
    EXPECT_TRUE(readback.reads.empty());

    // Sticking out on the right and left of the source.
    t->ReadPixels(0, -2, 0, 10, 3, 4, 1, true, true);
    ASSERT_EQ(readback.reads.size(), 1u);
    // The source X moves from -2 to 0 and the width shrinks to 4, which fills texture columns 4 to
    // 7. The destination column stays at 4; it does not shift by the two columns lost on the left.
    EXPECT_EQ(readback.reads[0], (std::vector<int>{0, 0, 4, 3, 4, 1}));
    // Flipped: the first read row lands at the top of the rectangle.
    EXPECT_EQ(t->GetPixel(0, 4, 3).r, 1.0f / 255.0f);
    // The device wrote 1, 2, 3 into rows 1 to 3. Flipping stays within that rectangle, so row y
    // becomes 4 - y: the 3 moves to row 1, the 1 to row 3, and the middle row stays.
    EXPECT_EQ(t->GetPixel(0, 4, 1).r, 3.0f / 255.0f);
    // Clipped away entirely: nothing is read.
    t->ReadPixels(0, -5, 0, 4, 4, 0, 0, false, false);
    // A rectangle from -5 that is 4 wide ends before column 0. The count is still the one read
    // from above.
    EXPECT_EQ(readback.reads.size(), 1u);
}

// PVRTC 2 bits per pixel keeps levels below 16 x 8 at that size: every level
// of a 32 x 32 texture reads back as the decoder gives its stored block
// grid, cut to the level's size.
TEST_F(Texture2DPixelsTest, PVRTC2LevelsBelowTheBlockAreaDecode)
{
    Texture2D* t = Make(32, 32, kTextureFormatPVRTC_RGBA2, kTextureInitMipMap);
    uint8_t* data = t->GetRawImageData();
    // 37 is odd, so the pattern repeats only after 256 bytes. Reading a level from a wrong offset
    // therefore gives different blocks.
    for (int i = 0; i < t->GetCompleteImageSize(); ++i)
        data[i] = uint8_t(i * 37 + 11);
    size_t offset = 0;
    for (int level = 0; level < t->CountDataMipmaps(); ++level)
    {
        SCOPED_TRACE(level);
        const int w = std::max(32 >> level, 1), h = std::max(32 >> level, 1);
        // The decoder works on at least 16 x 8 pixels. Level 2 is 8 x 8 and decodes as 16 x 8;
        // level 5 is 1 x 1 and does so too.
        const int dw = std::max(w, 16), dh = std::max(h, 8);
        const size_t stored = TextureLevelSize(w, h, kTextureFormatPVRTC_RGBA2);
        // Checked before decoding, so that the decoder is never pointed past the end of the
        // texture's data.
        ASSERT_LE(offset + stored, size_t(t->GetCompleteImageSize()));
        std::vector<uint8_t> expected(size_t(dw) * size_t(dh) * 4);
        ASSERT_TRUE(DecompressNativeTextureFormat(kTextureFormatPVRTC_RGBA2, dw, dh, data + offset, stored, dw, dh,
            expected.data()));
        std::vector<ColorRGBA32> pixels(size_t(w) * size_t(h));
        ASSERT_TRUE(t->GetPixels32(level, pixels.data()));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // The two buffers have different row lengths. At level 3, which is 4 x 4, pixel
                // (1, 2) is entry 2 * 16 + 1 = 33 of the decoded image but entry 2 * 4 + 1 = 9 of
                // the result.
                const uint8_t* e = &expected[(size_t(y) * size_t(dw) + size_t(x)) * 4];
                const ColorRGBA32& p = pixels[size_t(y) * size_t(w) + size_t(x)];
                ASSERT_EQ((std::vector<int>{p.r, p.g, p.b, p.a}), (std::vector<int>{e[0], e[1], e[2], e[3]}))
                    << x << "," << y;
            }
        // Levels lie back to back, so the offset advances by the stored size and not by the
        // visible size.
        offset += stored;
    }
}
