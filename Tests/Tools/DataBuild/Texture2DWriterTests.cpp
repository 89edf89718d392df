// Texture2D objects made by the data build: from PNG bytes and from known
// compressed blocks, stored in a data file whose bytes follow the
// texture's type tree and read back by the engine's read transfer.
#include "Tools/DataBuild/Texture2DWriter.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tools/DataBuild/ObjectEncoder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Texture2DWriterTests
{
// Checks textures made from PNG bytes and from compressed blocks against hand-computed bytes and
// sizes, then decodes them again. Each test starts with a freshly built class registry. A test
// hands every texture it gets to the shared list, and teardown destroys those before the registry
// goes.
class Texture2DWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeObjectRegistry();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_Texture2D();
        CallRegisterClassCallbacks();
    }
    void TearDown() override
    {
        // Textures go first, while their classes are still registered; the two calls after the
        // loop then undo SetUp in reverse order.
        for (Texture2D* t : made)
        {
            ObjectRegistryAutoLock lock;
            Object::DestroySingleObject(t);
        }
        CallCleanupClassCallbacks();
        CleanupObjectRegistry();
    }
    std::vector<Texture2D*> made;
};

std::vector<uint8_t> SamplePNG()
{
    Image image(4, 2, kTextureFormatRGBA32);
    // The largest value is 31 * 7 = 217, so nothing wraps and all 32 bytes differ.
    for (int i = 0; i < 32; ++i)
        image.GetImageData()[i] = uint8_t(i * 7);
    std::vector<uint8_t> png;
    EncodePNG(image, png);
    return png;
}
} // namespace Texture2DWriterTests
using namespace Texture2DWriterTests;

TEST_F(Texture2DWriterTest, PNGTexturesKeepTheirPixelsAndFollowTheirTypeTree)
{
    std::string error;
    Texture2D* rgba = MakeTexture2DFromPNG(SamplePNG(), "Sample", kTextureFormatRGBA32, true, error);
    ASSERT_NE(rgba, nullptr) << error;
    made.push_back(rgba);
    EXPECT_STREQ(rgba->GetName(), "Sample");
    EXPECT_EQ(rgba->GetTextureFormat(), kTextureFormatRGBA32);
    // Byte 5 is the second pixel's green, 5 * 7 = 35.
    EXPECT_EQ(rgba->GetRawImageData()[5], 35);
    // The 2 × 1 mip level is built.
    EXPECT_EQ(rgba->GetCompleteImageSize(), (8 + 2 + 1) * 4);

    Texture2D* rgb = MakeTexture2DFromPNG(SamplePNG(), "SampleRGB", kTextureFormatRGB24, false, error);
    ASSERT_NE(rgb, nullptr) << error;
    made.push_back(rgb);
    // Without alpha, byte 3 is the second pixel's red, source byte 4: 4 * 7 = 28. A kept alpha
    // would give 21.
    EXPECT_EQ(rgb->GetRawImageData()[3], 28);

    for (Texture2D* texture : {rgba, rgb})
    {
        DecodedObject decoded;
        EXPECT_TRUE(DecodeObject(*texture, decoded, error)) << error;
    }
    ObjectFileBuilder builder;
    builder.AddObject(*rgba);
    builder.AddObject(*rgb);
    std::vector<uint8_t> file;
    EXPECT_TRUE(builder.WriteToMemory(file));
    // 44 bytes of mipmapped RGBA32 plus 4 * 2 * 3 = 24 of RGB24; the file must hold more than the
    // pixels.
    EXPECT_GT(file.size(), size_t(44 + 24));
}

TEST_F(Texture2DWriterTest, CompressedTexturesComeFromKnownBlocks)
{
    std::string error;
    // One ETC2 RGB block: 8 bytes cover 4 x 4 pixels.
    const std::vector<uint8_t> block = {0xF8, 0x00, 0x00, 0x02, 0, 0, 0, 0};
    Texture2D* etc = MakeTexture2DFromBlocks(block, "Red", 4, 4, kTextureFormatETC2_RGB, error);
    ASSERT_NE(etc, nullptr) << error;
    // Listed before the next ASSERT, which leaves the test on failure; TearDown still frees the
    // texture.
    made.push_back(etc);
    Image rgba(4, 4, kTextureFormatRGBA32);
    ASSERT_TRUE(etc->ExtractImage(&rgba));
    EXPECT_EQ(rgba.GetImageData()[0], 255);
    DecodedObject decoded;
    EXPECT_TRUE(DecodeObject(*etc, decoded, error)) << error;

    // 8 x 8 needs four blocks, 32 bytes, and only 8 are given.
    EXPECT_EQ(MakeTexture2DFromBlocks(block, "Short", 8, 8, kTextureFormatETC2_RGB, error), nullptr);
    // 2 x 1 RGBA32 is exactly 8 bytes, so the length fits and the uncompressed format must be what
    // is refused.
    EXPECT_EQ(MakeTexture2DFromBlocks(block, "Plain", 2, 1, kTextureFormatRGBA32, error), nullptr);
    const std::vector<uint8_t> junk = {1, 2, 3};
    EXPECT_EQ(MakeTexture2DFromPNG(junk, "Junk", kTextureFormatRGBA32, false, error), nullptr);
    // The string is shared by all the calls above, so an exact match also shows that no earlier
    // text remains in it.
    EXPECT_EQ(error, "the PNG data does not decode");
}
