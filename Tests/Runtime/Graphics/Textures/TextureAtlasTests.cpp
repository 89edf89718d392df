// Atlas packing: start size and exact fill, shared and null entries,
// downscaled sources forcing ARGB32, DXT sources giving a DXT5 atlas, and
// pixels landing in their rectangles, and a search bounded by the maximum.
#include "Runtime/Graphics/Textures/TextureAtlas.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <climits>
#include <vector>

namespace TextureAtlasTestsDetail
{
// Packs real Texture2D objects on a plain device, so results are checked in CPU memory. Atlas and
// sources alike come from Make and are destroyed in TearDown.
class TextureAtlasTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        // Recorded ahead of the base SetUp, which runs the callbacks.
        RecordClassCallbacks_Texture2D();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        m_Saved = GetGraphicsCaps();
        // Larger than any maximum the tests pass in, so the argument and not the device limits the
        // atlas. The caps are saved just before.
        GetGraphicsCaps().maxTextureSize = 4096;
    }
    void TearDown() override
    {
        GetGraphicsCaps() = m_Saved;
        for (Texture2D* t : m_Made)
            Destroy(t);
        TextureObjectsTest::TearDown();
    }
    // Uncompressed textures are filled with one solid red value, by which a test can recognise a
    // source inside the atlas. Compressed ones keep the contents InitTexture gave them, as
    // SetPixels32 is skipped for them.
    Texture2D* Make(int width, int height, int format, uint8_t red = 0)
    {
        Texture2D* t = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(t);
        m_Made.push_back(t);
        EXPECT_TRUE(t->InitTexture(width, height, format, 0, 1));
        if (!IsCompressedTextureFormat(format))
        {
            std::vector<ColorRGBA32> pixels(size_t(width) * size_t(height), ColorRGBA32{red, 0, 0, 255});
            t->SetPixels32(0, pixels.data(), int(pixels.size()));
        }
        return t;
    }
    GfxCaps m_Saved;
    std::vector<Texture2D*> m_Made;
};
} // namespace TextureAtlasTestsDetail
using namespace TextureAtlasTestsDetail;

TEST_F(TextureAtlasTest, FourEqualSourcesFillTheStartSizeExactly)
{
    Texture2D* atlas = Make(4, 4, kTextureFormatARGB32);
    std::vector<Texture2D*> sources;
    // Four tiles of 64 x 64 have exactly the area of 128 x 128, so any wasted space would force a
    // larger atlas.
    for (uint8_t red : {10, 20, 30, 40})
        sources.push_back(Make(64, 64, kTextureFormatRGBA32, red));
    // Entry 4 is null and entry 5 repeats entry 1. Neither may take room of its own, or the 128 x
    // 128 atlas would not be enough.
    sources.push_back(nullptr);
    sources.push_back(sources[1]);
    // Filled with 9, a value no valid rectangle has, so an entry the packer fails to write is
    // noticed.
    std::vector<Rectf> rects(sources.size(), Rectf{9, 9, 9, 9});
    ASSERT_TRUE(PackTextureAtlas(atlas, 2048, int(sources.size()), sources.data(), rects.data(), 0, false, false));
    EXPECT_EQ(atlas->GetDataWidth(), 128);
    EXPECT_EQ(atlas->GetDataHeight(), 128);
    EXPECT_EQ(atlas->GetTextureFormat(), kTextureFormatARGB32);
    for (size_t i = 0; i < 4; ++i)
    {
        // Rectangles are fractions of the atlas: 64 / 128 = 0.5.
        EXPECT_EQ(rects[i].width, 0.5f);
        EXPECT_EQ(rects[i].height, 0.5f);
        // The source's colour fills its rectangle.
        const ColorRGBA c = atlas->GetPixel(0, int(rects[i].x * 128) + 32, int(rects[i].y * 128) + 32);
        // The sample is 32 pixels in from the corner, the middle of a 64-pixel tile, where red
        // must be 10 * (i + 1).
        EXPECT_NEAR(c.r * 255.0f, float(10 * (i + 1)), 0.5f) << i;
    }
    // A null source gets an empty rectangle in place of the 9s.
    EXPECT_EQ(rects[4].width, 0.0f);
    EXPECT_EQ(rects[5].x, rects[1].x);
    EXPECT_EQ(rects[5].y, rects[1].y);
}

TEST_F(TextureAtlasTest, FormatFollowsTheSources)
{
    struct Case { int firstFormat, firstWidth, secondFormat, maximum, atlasFormat; };
    // The third case pairs two DXT1 sources as the first does, but 4096 exceeds the maximum of
    // 1024. That source has to be shrunk, and the atlas becomes uncompressed.
    for (Case c : {Case{kTextureFormatDXT1, 64, kTextureFormatDXT1, 1024, kTextureFormatDXT1},
             Case{kTextureFormatDXT1, 64, kTextureFormatDXT5, 1024, kTextureFormatDXT5},
             Case{kTextureFormatDXT1, 4096, kTextureFormatDXT1, 1024, kTextureFormatARGB32},
             Case{kTextureFormatDXT1, 64, kTextureFormatRGBA32, 1024, kTextureFormatARGB32}})
    {
        // The atlas starts as ARGB32, so the DXT results show that packing replaced its format.
        Texture2D* atlas = Make(4, 4, kTextureFormatARGB32);
        Texture2D* sources[2] = {Make(c.firstWidth, 64, c.firstFormat), Make(64, 64, c.secondFormat)};
        Rectf rects[2];
        ASSERT_TRUE(PackTextureAtlas(atlas, c.maximum, 2, sources, rects, 0, false, false));
        EXPECT_EQ(atlas->GetTextureFormat(), c.atlasFormat) << c.firstFormat << " " << c.secondFormat;
        EXPECT_LE(atlas->GetDataWidth(), c.maximum);
    }
}

TEST_F(TextureAtlasTest, UploadCanDropTheCpuCopy)
{
    Texture2D* atlas = Make(4, 4, kTextureFormatARGB32);
    Texture2D* sources[1] = {Make(16, 16, kTextureFormatRGBA32, 200)};
    Rectf rect;
    // The last two arguments are true only in this test; the others pass false because they go on
    // to use the atlas or its rectangles with the CPU copy in place.
    ASSERT_TRUE(PackTextureAtlas(atlas, 64, 1, sources, &rect, 2, true, true));
    EXPECT_FALSE(atlas->IsReadable());
    // The rectangle is still filled in although the atlas can no longer be read.
    EXPECT_GT(rect.width, 0.0f);
}

// Maxima that are not powers of two and paddings no leaf can take: the
// packer answers in bounded time and never makes an atlas beyond the maximum.
TEST_F(TextureAtlasTest, TheSearchIsBoundedByTheMaximum)
{
    struct Case
    {
        int maximum, padding, width, height, count;
        bool packs;
    };
    // INT_MAX is there because adding any positive size to such a padding overflows an int; the
    // packer must still answer false.
    const Case cases[] = {
        {1500, 0, 1000, 400, 3, true},      // fits below a maximum that is no power of two
        {1500, 2, 1000, 1000, 4, true},     // fits only once shrunk
        {1500, 0, 4096, 4096, 1, true},     // one huge source, halved to 1024
        {2048, 0, 64, 64, 4, true},
        {2048, 2000, 64, 64, 1, true},      // shrunk until the leaf less padding takes it
        {1500, 2000, 64, 64, 1, false},     // no leaf can take that padding
        {1500, 2000, 1000, 1000, 3, false},
        {2048, INT_MAX, 64, 64, 2, false},
        {1500, -5, 64, 64, 2, true},        // a negative padding keeps none
    };
    for (const Case& c : cases)
    {
        // Names the case in every failure reported from this pass of the loop.
        SCOPED_TRACE(testing::Message() << "maximum " << c.maximum << " padding " << c.padding << " sources "
                                        << c.count << " of " << c.width << "x" << c.height);
        Texture2D* atlas = Make(4, 4, kTextureFormatARGB32);
        std::vector<Texture2D*> sources;
        for (int i = 0; i < c.count; ++i)
            sources.push_back(Make(c.width, c.height, kTextureFormatRGBA32, uint8_t(40 * (i + 1))));
        std::vector<Rectf> rects(sources.size());
        EXPECT_EQ(PackTextureAtlas(atlas, c.maximum, c.count, sources.data(), rects.data(), c.padding, false, false),
            c.packs);
        // Checked even when packing fails: a refused request must not leave an oversized atlas
        // behind.
        EXPECT_LE(atlas->GetDataWidth(), c.maximum);
        EXPECT_LE(atlas->GetDataHeight(), c.maximum);
        // After a failure the rectangles carry no promise, so they are not looked at.
        if (!c.packs)
            continue;
        for (size_t i = 0; i < rects.size(); ++i)
        {
            const Rectf& r = rects[i];
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            // The small tolerance covers float rounding in the fractions; it is far less than one
            // pixel of a 2048 atlas.
            EXPECT_LE(r.x + r.width, 1.0f + 1e-6f);
            EXPECT_LE(r.y + r.height, 1.0f + 1e-6f);
            // Comparing only with earlier entries takes each pair once, six pairs for four
            // sources.
            for (size_t j = 0; j < i; ++j)
            {
                const Rectf& o = rects[j];
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Touching edges count as apart.
                const bool apart = r.x + r.width <= o.x + 1e-6f || o.x + o.width <= r.x + 1e-6f ||
                    r.y + r.height <= o.y + 1e-6f || o.y + o.height <= r.y + 1e-6f;
                EXPECT_TRUE(apart) << i << " overlaps " << j;
            }
        }
    }
}
