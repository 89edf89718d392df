// Texture2D: creation limits, device sizes, level views, the stored form and
// its checks against what is present, image extraction and LoadImage.
#include "Runtime/Graphics/Textures/Texture2D.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <cstring>

namespace Texture2DTestsDetail
{
// Shared base for the Texture2D tests. It saves the global capabilities, starts with full
// non-power-of-two support, and owns the textures made through Make. Tests lower npotSupport to 1
// for restricted support or 0 for none.
class Texture2DTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Texture2D();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        m_SavedCaps = GetGraphicsCaps();
        GetGraphicsCaps().npotSupport = 2;
    }
    void TearDown() override
    {
        GetGraphicsCaps() = m_SavedCaps;
        for (Texture2D* t : m_Made)
            Destroy(t);
        TextureObjectsTest::TearDown();
    }
    // Returns a texture without size or data, unlike a fixture helper that initialises it, because
    // several tests need a failing InitTexture or an empty target to load into.
    Texture2D* Make()
    {
        Texture2D* texture = NUVRA_NEW(Texture2D, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        m_Made.push_back(texture);
        return texture;
    }
    TransferTestSupport::Bytes Store(Texture2D& texture)
    {
        return TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) { texture.VirtualTransferWrite(t); });
    }
    // True means only that the stream was read without error. A texture can still have refused the
    // contents, so callers must look at the texture or the log as well.
    bool Load(Texture2D& texture, const TransferTestSupport::Bytes& bytes)
    {
        return !TransferTestSupport::ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) {
            texture.VirtualTransferRead(t);
        }).error;
    }

    GfxCaps m_SavedCaps;
    std::vector<Texture2D*> m_Made;
};

// Offsets of the stored fields after the empty name (4 bytes).
enum StoredOffset
{
    kWidthAt = 4,
    kHeightAt = 8,
    kCompleteSizeAt = 12,
    kFormatAt = 16,
    // The flag itself is one byte, while the image count starts four bytes later. A patch here
    // must touch this byte alone.
    kMipMapAt = 20,
    kImageCountAt = 24,
    // Adds up to 56: the name, four integers, the flag bytes and the image count take the first
    // 28, and the fields up to the byte count take the rest. The pixel data follows 4 bytes
    // further on.
    kByteCountAt = 4 + 4 * 4 + 4 + 4 + 4 + 16 + 4 + 4,
};

// Overwrites four bytes in little-endian order, so 20000 (0x4E20) becomes 20 4E 00 00. The cast to
// unsigned keeps the shifts well defined for negative values, and at + 3 must lie inside the
// buffer.
void PutInt(TransferTestSupport::Bytes& bytes, size_t at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
}
} // namespace Texture2DTestsDetail
using namespace Texture2DTestsDetail;

TEST_F(Texture2DTest, InitTextureChecksSizesAndFormat)
{
    Texture2D* texture = Make();
    {
        LogCapture log;
        // One above the largest accepted side: the 10000 x 1 texture further down succeeds.
        EXPECT_FALSE(texture->InitTexture(10001, 1, kTextureFormatRGBA32, 0));
        EXPECT_FALSE(texture->InitTexture(-1, 1, kTextureFormatRGBA32, 0));
        EXPECT_TRUE(log.Contains("Texture has out of range width / height"));
        EXPECT_FALSE(texture->InitTexture(4, 4, 15, 0));
        EXPECT_TRUE(log.Contains("TextureFormat is invalid!"));
    }
    // Refused calls must not leave an allocation behind.
    EXPECT_EQ(texture->GetRawImageData(), nullptr);
    ASSERT_TRUE(texture->InitTexture(10000, 1, kTextureFormatRGBA32, 0));
    // Fresh pixels are filled with 0xCD rather than zero, so nothing may rely on a new texture
    // being black.
    EXPECT_EQ(texture->GetRawImageData()[0], 0xCD);
    EXPECT_EQ(texture->GetDimension(), kTexDim2D);
}

TEST_F(Texture2DTest, DeviceSizesFollowNonPowerOfTwoSupport)
{
    GetGraphicsCaps().npotSupport = 1;
    Texture2D* plain = Make();
    ASSERT_TRUE(plain->InitTexture(100, 60, kTextureFormatRGBA32, 0));
    EXPECT_EQ(plain->GetGLWidth(), 100);
    EXPECT_EQ(plain->GetGLHeight(), 60);
    EXPECT_EQ(plain->GetWrapMode(), 1);
    EXPECT_TRUE(plain->SupportsNPOTSize());
    Texture2D* mipped = Make();
    ASSERT_TRUE(mipped->InitTexture(100, 60, kTextureFormatRGBA32, kTextureInitMipMap));
    // Under restricted support, mips force power-of-two device sizes, rounded up: 100 becomes 128
    // and 60 becomes 64. The same size without mips was kept above.
    EXPECT_EQ(mipped->GetGLWidth(), 128);
    EXPECT_EQ(mipped->GetGLHeight(), 64);
    // The texel size follows the device width of 128, not the stored width of 100.
    EXPECT_FLOAT_EQ(mipped->GetTexelSizeX(), 1.0f / 128);
    EXPECT_FALSE(mipped->SupportsNPOTSize());
    Texture2D* dxt = Make();
    ASSERT_TRUE(dxt->InitTexture(30, 30, kTextureFormatDXT5, 0));
    // 30 goes up to 32, which is both the next multiple of the 4-pixel block and the next power of
    // two. This case does not tell the two rules apart; the 12 x 12 cases of the next test do.
    EXPECT_EQ(dxt->GetGLWidth(), 32);
}

// On a device whose restricted support excludes compressed formats, a
// compressed texture gets power-of-two device sizes; full support keeps the
// block-rounded size.
TEST_F(Texture2DTest, CompressedSizesOnRestrictedDevicesArePowersOfTwo)
{
    // 12 is a whole number of blocks but no power of two, so it gives 16 when restricted and 12
    // otherwise. 13 x 7 rounds to 16 x 8 under both rules, and 1 is raised to the block edge of 4.
    // Mips make no difference in any row.
    const struct { int width, height; bool mips; int restrictedW, restrictedH, fullW, fullH; } cases[] = {
        {12, 12, false, 16, 16, 12, 12},
        {12, 12, true, 16, 16, 12, 12},
        {13, 7, false, 16, 8, 16, 8},
        {13, 7, true, 16, 8, 16, 8},
        {1, 1, false, 4, 4, 4, 4},
        {1, 1, true, 4, 4, 4, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.mips ? " with mips" : ""));
        for (bool restricted : {true, false})
        {
            GetGraphicsCaps().npotSupport = restricted ? 1 : 2;
            GetGraphicsCaps().npotRestrictsCompressed = restricted;
            Texture2D* etc = Make();
            ASSERT_TRUE(etc->InitTexture(c.width, c.height, kTextureFormatETC_RGB4, c.mips ? kTextureInitMipMap : 0));
            EXPECT_EQ(etc->GetGLWidth(), restricted ? c.restrictedW : c.fullW);
            EXPECT_EQ(etc->GetGLHeight(), restricted ? c.restrictedH : c.fullH);
            // The answer depends on the device and the format, not on the size: it is false even
            // for 1 x 1 on a restricted device.
            EXPECT_EQ(etc->SupportsNPOTSize(), !restricted);
        }
    }
    // An uncompressed texture on the same device keeps its own size.
    Texture2D* plain = Make();
    ASSERT_TRUE(plain->InitTexture(12, 12, kTextureFormatRGBA32, 0));
    EXPECT_EQ(plain->GetGLWidth(), 12);
    EXPECT_TRUE(plain->SupportsNPOTSize());

    // Without any support a scaled copy never keeps a side of 1.
    GetGraphicsCaps().npotSupport = 0;
    Texture2D* thin = Make();
    ASSERT_TRUE(thin->InitTexture(1, 3, kTextureFormatRGBA32, 0));
    TextureRepresentation main, unscaled;
    thin->PrepareUploadImages(main, unscaled);
    // 1 is already a power of two but is still raised to 2, while 3 goes up to 4.
    EXPECT_EQ(main.width, 2);
    EXPECT_EQ(main.height, 4);
    thin->ReleaseUploadImages(main, unscaled);
}

TEST_F(Texture2DTest, ImageReferencesAddressLevelsAndImages)
{
    Texture2D* texture = Make();
    ASSERT_TRUE(texture->InitTexture(4, 2, kTextureFormatRGBA32, kTextureInitMipMap, 2));
    // The size covers one image with its mips, not both images: levels of 8, 2 and 1 pixels at 4
    // bytes make 44.
    EXPECT_EQ(texture->GetCompleteImageSize(), (8 + 2 + 1) * 4);
    ImageReference level;
    ASSERT_TRUE(texture->GetImageReference(&level, 1, 1));
    EXPECT_EQ(level.GetWidth(), 2);
    EXPECT_EQ(level.GetHeight(), 1);
    // Image 1 starts after the 44 bytes of image 0, and its level 1 after the 32 bytes of its
    // level 0, at offset 76 in total.
    EXPECT_EQ(level.GetImageData(), texture->GetRawImageData() + 44 + 32);
    // Image 2 and level 3 are each the first index past the end, with two images and three levels
    // present.
    EXPECT_FALSE(texture->GetImageReference(&level, 2, 0));
    EXPECT_FALSE(texture->GetImageReference(&level, 0, 3));
}

TEST_F(Texture2DTest, StoredFormRoundTrips)
{
    Texture2D* source = Make();
    ASSERT_TRUE(source->InitTexture(2, 2, kTextureFormatRGBA32, kTextureInitMipMap));
    for (int i = 0; i < source->GetCompleteImageSize(); ++i)
        source->GetRawImageData()[i] = uint8_t(i);
    TransferTestSupport::Bytes bytes = Store(*source);
    Texture2D* copy = Make();
    ASSERT_TRUE(Load(*copy, bytes));
    EXPECT_EQ(copy->GetDataWidth(), 2);
    EXPECT_TRUE(copy->HasMipMap());
    EXPECT_EQ(copy->GetImageCount(), 1);
    ASSERT_NE(copy->GetRawImageData(), nullptr);
    // 20 bytes are the whole chain: four pixels of level 0 and one of level 1.
    EXPECT_EQ(std::memcmp(copy->GetRawImageData(), source->GetRawImageData(), 20), 0);
    // The device size must be worked out on loading too, since InitTexture never ran on the copy.
    EXPECT_EQ(copy->GetGLWidth(), 2);
}

TEST_F(Texture2DTest, StoredFormThatDisagreesWithItselfLeavesAnEmptyTexture)
{
    Texture2D* source = Make();
    ASSERT_TRUE(source->InitTexture(4, 4, kTextureFormatRGBA32, 0));
    const TransferTestSupport::Bytes good = Store(*source);
    // Guards the offsets above: 56 + 4 + 64 = 124. If the stored layout changes, the test stops
    // here instead of patching the wrong fields.
    ASSERT_EQ(good.size(), size_t(kByteCountAt + 4 + 64));
    struct Case { size_t at; int32_t value; const char* text; };
    // Each row damages one field of a valid 4 x 4 RGBA32 texture whose data is 64 bytes. Setting
    // the mip flag, for example, makes the expected size (16 + 4 + 1) * 4 = 84, which no longer
    // matches.
    for (Case c : {Case{kWidthAt, 0, "out of range width / height"}, Case{kHeightAt, 20000, "out of range width / height"},
             Case{kFormatAt, 15, "TextureFormat is invalid!"}, Case{kImageCountAt, 0, "image count is out of range"},
             Case{kImageCountAt, 7, "image count is out of range"},
             Case{kCompleteSizeAt, 32, "image size does not match"},
             // Claims mips the bytes do not hold.
             Case{kMipMapAt, 1, "image size does not match"},
             Case{kByteCountAt, 32, "data size does not match"},
             // More bytes than the stream holds.
             Case{kByteCountAt, 1 << 30, "Texture data is truncated"}})
    {
        TransferTestSupport::Bytes bytes = good;
        if (c.at == kMipMapAt)
            bytes[c.at] = 1;
        else
            PutInt(bytes, c.at, c.value);
        Texture2D* texture = Make();
        LogCapture log;
        // The result is ignored because a mismatch found by the texture need not be a stream
        // error; the log and the empty texture are what count.
        Load(*texture, bytes);
        EXPECT_TRUE(log.Contains(c.text)) << c.at << ": " << log.Text();
        // Nothing may remain half loaded: the sizes and the image count go back to 0 along with
        // the data, so later calls cannot address pixels that do not exist.
        EXPECT_EQ(texture->GetRawImageData(), nullptr);
        EXPECT_EQ(texture->GetDataWidth(), 0);
        EXPECT_EQ(texture->GetImageCount(), 0);
        ImageReference level;
        EXPECT_FALSE(texture->GetImageReference(&level));
    }
}

TEST_F(Texture2DTest, ExtractImageScalesUncompressedAndDecodesETC2)
{
    Texture2D* texture = Make();
    ASSERT_TRUE(texture->InitTexture(2, 1, kTextureFormatAlpha8, 0));
    texture->GetRawImageData()[0] = 0;
    texture->GetRawImageData()[1] = 200;
    Image out(3, 1, kTextureFormatAlpha8);
    ASSERT_TRUE(texture->ExtractImage(&out));
    // Widening 2 pixels to 3 puts the middle one exactly between its neighbours, so it is the mean
    // of 0 and 200.
    EXPECT_EQ(out.GetImageData()[1], 100);

    // One differential ETC2 block of red 31 (255 + 2).
    Texture2D* etc = Make();
    ASSERT_TRUE(etc->InitTexture(4, 4, kTextureFormatETC2_RGB, 0));
    const uint8_t block[8] = {0xF8, 0x00, 0x00, 0x02, 0, 0, 0, 0};
    std::memcpy(etc->GetRawImageData(), block, 8);
    Image rgba(4, 4, kTextureFormatRGBA32);
    ASSERT_TRUE(etc->ExtractImage(&rgba));
    // Adding 2 to 255 has to clamp; wrapping round would give 1.
    EXPECT_EQ(rgba.GetImageData()[0], 255);
    // The format has no alpha, so the decoder supplies an opaque one.
    EXPECT_EQ(rgba.GetImageData()[3], 255);

    Texture2D* empty = Make();
    LogCapture log;
    EXPECT_FALSE(empty->ExtractImage(&rgba));
    EXPECT_TRUE(log.Contains("Texture is not accessible."));
}

TEST_F(Texture2DTest, LoadImageDecodesOrReportsThePlaceholder)
{
    Image source(3, 2, kTextureFormatRGB24);
    for (int i = 0; i < 18; ++i)
        source.GetImageData()[i] = uint8_t(10 * i);
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePNG(source, png));
    Texture2D* texture = Make();
    ASSERT_TRUE(texture->InitTexture(4, 4, kTextureFormatRGBA32, kTextureInitMipMap));
    ASSERT_TRUE(texture->LoadImage(png.data(), png.size()));
    // The format is set by LoadImage and not kept from InitTexture, whereas the mip setting is
    // kept.
    EXPECT_EQ(texture->GetTextureFormat(), kTextureFormatARGB32);
    EXPECT_TRUE(texture->HasMipMap());
    // ARGB32 stores alpha first, so red is byte 1 of a pixel. This compares the red of pixel (2,
    // 1) with the source and also shows that the row order survives encoding and loading.
    EXPECT_EQ(texture->GetRawImageData()[(1 * 3 + 2) * 4 + 1], source.GetRowPtr(1)[6]);

    const uint8_t junk[] = {0, 1, 2, 3};
    EXPECT_FALSE(texture->LoadImage(junk, sizeof(junk)));
    // A failed load replaces the earlier picture with an 8-pixel-wide RGB24 placeholder without
    // mips, so callers cannot count on the old contents.
    EXPECT_EQ(texture->GetTextureFormat(), kTextureFormatRGB24);
    EXPECT_EQ(texture->GetDataWidth(), 8);
    EXPECT_FALSE(texture->HasMipMap());
}

TEST_F(Texture2DTest, UploadImagesScaleAndPadWhatTheDeviceCannotTake)
{
    GetGraphicsCaps().npotSupport = 1;
    Texture2D* direct = Make();
    ASSERT_TRUE(direct->InitTexture(100, 60, kTextureFormatRGBA32, 0));
    TextureRepresentation main, unscaled;
    direct->PrepareUploadImages(main, unscaled);
    // The device can take this size as it is, so the main set borrows the texture's own data
    // instead of a copy.
    EXPECT_EQ(main.data, direct->GetRawImageData());
    EXPECT_EQ(unscaled.width, 100);
    direct->ReleaseUploadImages(main, unscaled);

    Texture2D* mipped = Make();
    ASSERT_TRUE(mipped->InitTexture(100, 60, kTextureFormatAlpha8, kTextureInitMipMap));
    uint8_t* data = mipped->GetRawImageData();
    // Only level 0 is written, dark on the left half and bright on the right, so the scaled and
    // the padded copy can be told apart by column.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            data[y * 100 + x] = uint8_t(x < 50 ? 0 : 200);
    mipped->PrepareUploadImages(main, unscaled);
    ASSERT_NE(main.data, nullptr);
    EXPECT_NE(main.data, data);
    EXPECT_EQ(main.width, 128);
    EXPECT_EQ(main.height, 64);
    // The buffer holds every level from 128 x 64 down to 1 x 1, which is 10923 bytes in Alpha8.
    EXPECT_EQ(main.imageSize, int(TextureFullChainSize(128, 64, kTextureFormatAlpha8)));
    // Scaled: the left quarter is dark and the right end bright.
    EXPECT_EQ(main.data[10 * 128 + 5], 0);
    // Column 120 of 128 corresponds to about column 94 of the original 100, well inside the bright
    // half.
    EXPECT_EQ(main.data[10 * 128 + 120], 200);
    // Unscaled: the image at the top left, its last column and row repeated.
    EXPECT_EQ(unscaled.data[10 * 128 + 99], 200);
    // Column 127 lies past the image and repeats column 99. Row 63 likewise repeats row 59, which
    // is dark at column 10.
    EXPECT_EQ(unscaled.data[10 * 128 + 127], 200);
    EXPECT_EQ(unscaled.data[63 * 128 + 10], 0);
    // Release takes the same pair that Prepare filled, and must run before the pair is reused for
    // the next texture.
    mipped->ReleaseUploadImages(main, unscaled);

    // DXT5 has no software decoder: the RGBA32 main set is white, the
    // unscaled one carries the blocks, padded with zero blocks.
    Texture2D* dxt = Make();
    ASSERT_TRUE(dxt->InitTexture(30, 30, kTextureFormatDXT5, 0));
    // A non-zero fill makes the copied blocks distinguishable from the zero blocks used as
    // padding.
    std::memset(dxt->GetRawImageData(), 0x5A, size_t(dxt->GetCompleteImageSize()));
    LogCapture log;
    dxt->PrepareUploadImages(main, unscaled);
    // Each set is sized for its own format: RGBA32 has no block edge.
    EXPECT_EQ(dxt->GetGLWidth(), 32);
    EXPECT_EQ(main.format, kTextureFormatRGBA32);
    EXPECT_EQ(main.width, 30);
    EXPECT_EQ(main.data[0], 255);
    EXPECT_EQ(unscaled.format, kTextureFormatDXT5);
    EXPECT_EQ(unscaled.data[0], 0x5A);
    // 30 pixels need 8 blocks a side, and at 16 bytes each the single level takes 1024 bytes.
    EXPECT_EQ(unscaled.imageSize, 8 * 8 * 16);
    dxt->ReleaseUploadImages(main, unscaled);
}
