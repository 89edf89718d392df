// ProceduralTexture uploads against a device that records them: the 1 x 1
// placeholder, computed data with its mip chain, a device texture kept for
// data of the same shape and made again for another, and the refusals of
// GetPixels32.
#include "Runtime/Graphics/Procedural/ProceduralTexture.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Services/GfxDevice.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

void RecordClassCallbacks_Texture();

namespace ProceduralTextureTestsDetail
{
struct Upload
{
    int width, height, format, mips;
    unsigned flags;
    // At most the first four bytes of the upload, enough to tell one RGBA pixel.
    std::vector<uint8_t> firstBytes;
};

class RecordingDevice : public PlainGfxDevice
{
public:
    void UploadTexture2D(int, int, const uint8_t* data, size_t size, int width, int height, int format, int mips,
        unsigned flags, int, int) override
    {
        // The bytes are copied because the caller's buffer may be refilled later, as Record does
        // with m_Pixels. The minimum keeps an upload of under four bytes from being read past its
        // end.
        uploads.push_back({width, height, format, mips, flags, std::vector<uint8_t>(data, data + std::min<size_t>(size, 4))});
    }
    void DeleteTexture(int) override { ++deletes; }
    std::vector<Upload> uploads;
    int deletes = 0;
};

class ProceduralTextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry and the event manager come first, then the class callbacks are recorded and
        // run, and the texture is made once its class is registered. TearDown undoes this in the
        // opposite order.
        InitializeObjectRegistry();
        InitializeEventManager();
        RecordClassCallbacks_Texture();
        RecordClassCallbacks_ProceduralTexture();
        CallRegisterClassCallbacks();
        SetGfxDevice(&m_Device);
        m_Texture = NUVRA_NEW(ProceduralTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(m_Texture);
    }
    void TearDown() override
    {
        // Destroyed while the device is still installed, so that the texture's own clean-up has a
        // device to reach.
        DestroyObjectNow(m_Texture);
        SetGfxDevice(nullptr);
        CallCleanupClassCallbacks();
        CleanupEventManager();
        CleanupObjectRegistry();
    }

    ptk::TextureRecord Record(uint16_t side, uint8_t mips)
    {
        // Eight bytes a pixel cover an RGBA8 image with its full mip chain, which needs less than
        // 5.34. For side 256 the chain takes 349524 bytes and the buffer has 524288. The cast
        // comes first so that the product is worked out in size_t.
        m_Pixels.assign(size_t(side) * side * 8, 7);
        ptk::TextureRecord r;
        // The record borrows m_Pixels, and the next call of Record refills that buffer, so a
        // record has to be uploaded before another is made.
        r.pixels = m_Pixels.data();
        r.width = side;
        r.height = side;
        r.format = ptk::kFormatRGBA8;
        r.mipmapCount = mips;
        return r;
    }

    RecordingDevice m_Device;
    ProceduralTexture* m_Texture = nullptr;
    std::vector<uint8_t> m_Pixels;
};
} // namespace ProceduralTextureTestsDetail
using namespace ProceduralTextureTestsDetail;

TEST_F(ProceduralTextureTest, WithoutDataTheTextureShowsThePlaceholder)
{
    m_Texture->AwakeFromLoad(kAwakeDefault);
    ASSERT_EQ(m_Device.uploads.size(), 1u);
    const Upload& u = m_Device.uploads[0];
    EXPECT_EQ(u.width, 1);
    EXPECT_EQ(u.format, 5);
    EXPECT_EQ(u.mips, 1);
    EXPECT_EQ(u.firstBytes, (std::vector<uint8_t>{0xFF, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(m_Texture->GetState(), ProceduralTexture::kStatePlaceholder);
    // The placeholder is 1 x 1 on the device, yet the data size reads 0 because no data was
    // delivered.
    EXPECT_EQ(m_Texture->GetDataWidth(), 0);
    EXPECT_EQ(m_Texture->GetDataHeight(), 0);
    // Format 0 stands for texture format 33, with alpha.
    EXPECT_EQ(m_Texture->GetTextureFormat(), 33);
    EXPECT_TRUE(m_Texture->HasAlpha());
}

TEST_F(ProceduralTextureTest, DeliveriesKeepTheDeviceTextureOnlyWhileTheShapeHolds)
{
    ptk::TextureRecord full = Record(256, 0);
    m_Texture->UploadSubstanceData(full);
    // The count is written back into the caller's record: 256 is 2^8, so the levels 256, 128 and
    // so on down to 1 make 9.
    EXPECT_EQ(full.mipmapCount, 9) << "a record of mip count 0 gets the full chain";
    ASSERT_EQ(m_Device.uploads.size(), 1u);
    EXPECT_EQ(m_Device.uploads[0].mips, 9);
    EXPECT_EQ(m_Device.uploads[0].format, 4);
    EXPECT_EQ(m_Texture->GetState(), ProceduralTexture::kStateGenerated);
    EXPECT_EQ(m_Texture->GetDataWidth(), 256);

    // Spelling out 9 levels gives the same shape as the first record, whose 0 became 9, so no
    // texture is deleted and bit 0 of the flags stays clear.
    ptk::TextureRecord same = Record(256, 9);
    m_Texture->UploadSubstanceData(same);
    ASSERT_EQ(m_Device.uploads.size(), 2u);
    EXPECT_EQ(m_Device.deletes, 0);
    EXPECT_EQ(m_Device.uploads[1].flags & 1u, 0u) << "same shape: the texture is updated, not made";

    // A new side and a single level change the shape: the old device texture is deleted once, and
    // the upload carries bit 0 to make a new one.
    ptk::TextureRecord smaller = Record(64, 1);
    m_Texture->UploadSubstanceData(smaller);
    EXPECT_EQ(m_Device.deletes, 1);
    EXPECT_EQ(m_Device.uploads[2].flags & 1u, 1u);
    EXPECT_FALSE(m_Texture->HasMipMap());
}

TEST_F(ProceduralTextureTest, GetPixels32RefusesOutputsScriptsMayNotRead)
{
    ptk::TextureRecord r = Record(4, 1);
    m_Texture->UploadSubstanceData(r);
    // Filled with 1 while the texture's pixels are 7, so a partial copy would show in the check at
    // the end.
    uint8_t out[4] = {1, 1, 1, 1};
    // The capture has to exist before the call whose message it should hold.
    LogCapture log;
    EXPECT_FALSE(m_Texture->GetPixels32(0, 0, 1, 1, out));
    EXPECT_TRUE(log.Contains("should be set to RAW in order to use GetPixels32 on its texture outputs."));
    EXPECT_EQ(out[0], 1) << "the destination is left alone";
}
