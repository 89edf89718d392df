// Texture3D: creation checks, level sizes, pixel access over stacked slices
// and a stored form checked against what is present.
#include "Runtime/Graphics/Textures/Texture3D.h"

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

namespace Texture3DTestsDetail
{
// Adds Texture3D to the shared fixture, which brings the registry and a plain device without GL.
// Textures from Make stay in m_Made until TearDown.
class Texture3DTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which calls the recorded callbacks; a class recorded
        // later would miss them.
        RecordClassCallbacks_Texture3D();
        // A fatal failure inside the base SetUp only returns from that function. The macro makes
        // this one stop as well.
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
    }
    void TearDown() override
    {
        // Textures go first, while the registry and the device that the base TearDown removes are
        // still there.
        for (Texture3D* t : m_Made)
            Destroy(t);
        TextureObjectsTest::TearDown();
    }
    Texture3D* Make()
    {
        Texture3D* texture = NUVRA_NEW(Texture3D, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        m_Made.push_back(texture);
        return texture;
    }
    std::vector<Texture3D*> m_Made;
};
} // namespace Texture3DTestsDetail
using namespace Texture3DTestsDetail;

TEST_F(Texture3DTest, InitTextureChecksInOrder)
{
    Texture3D* texture = Make();
    struct Case { int w, h, d, format; const char* text; };
    // Each case passes the checks before the one it aims at: 48 is no power of two, 2048 is one
    // but too large, and 16 x 16 x 16 is a fine size with a refused format.
    for (Case c : {Case{32, 32, 48, 5, "Texture3D has non-power of two size"},
             Case{2048, 1, 1, 5, "Texture3D has out of range width / height / depth"},
             Case{16, 16, 16, 12, "Invalid texture format for Texture3D"}})
    {
        LogCapture log;
        EXPECT_FALSE(texture->InitTexture(c.w, c.h, c.d, c.format, false));
        EXPECT_TRUE(log.Contains(c.text)) << log.Text();
    }
    ASSERT_TRUE(texture->InitTexture(4, 4, 4, kTextureFormatRGBA32, true));
    // Depth halves along with width and height: 64, 8 and 1 texels of four bytes each.
    EXPECT_EQ(texture->GetDataSize(), 256u + 32u + 4u);
    EXPECT_EQ(texture->CountMipmaps(), 3);
}

TEST_F(Texture3DTest, PixelsOfALevelAreItsSlicesStacked)
{
    Texture3D* texture = Make();
    ASSERT_TRUE(texture->InitTexture(2, 2, 2, kTextureFormatAlpha8, true));
    std::vector<ColorRGBA> colours(8);
    for (int i = 0; i < 8; ++i)
        colours[size_t(i)] = ColorRGBA(0, 0, 0, float(i * 30) / 255.0f);
    texture->SetPixels(8, colours.data(), 0);
    // Slices lie one after the other, so byte 7 is the last texel of the second slice: 7 * 30 =
    // 210.
    EXPECT_EQ(texture->GetData()[7], 210);
    texture->RebuildMipMaps();
    // The 1 × 1 × 1 level averages slice averages: (45 + 165) / 2.
    EXPECT_EQ(texture->GetData()[8], 105);
    std::vector<ColorRGBA> read(1);
    ASSERT_TRUE(texture->GetPixels(read.data(), 1));
    EXPECT_FLOAT_EQ(read[0].a, 105.0f / 255.0f);
    LogCapture log;
    // A 2 x 2 x 2 texture has levels 0 and 1, so 2 is the first that does not exist.
    EXPECT_FALSE(texture->GetPixels(read.data(), 2));
    EXPECT_TRUE(log.Contains("Invalid mip level"));
}

TEST_F(Texture3DTest, StoredFormIsCheckedAgainstItsSizes)
{
    Texture3D* source = Make();
    ASSERT_TRUE(source->InitTexture(2, 2, 2, kTextureFormatAlpha8, false));
    TransferTestSupport::Bytes good = TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) {
        source->VirtualTransferWrite(t);
    });
    // Reads into a new texture each time, so no state from an earlier load can hide a failure.
    auto load = [&](const TransferTestSupport::Bytes& bytes) {
        Texture3D* texture = Make();
        TransferTestSupport::ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { texture->VirtualTransferRead(t); });
        return texture;
    };
    // The untouched bytes load, 2 * 2 * 2 texels of one byte. A failure below therefore comes from
    // the one field that was changed.
    EXPECT_EQ(load(good)->GetDataSize(), 8u);
    // Offsets after the empty name: width 4, height 8, depth 12, format 16,
    // data size 24.
    struct Case { size_t at; uint32_t value; const char* text; };
    for (Case c : {Case{4, 3, "out of range"}, Case{12, 4096, "out of range"}, Case{16, 12, "Invalid texture format"},
             Case{24, 4, "data size does not match"}})
    {
        TransferTestSupport::Bytes bytes = good;
        // Overwrites a 32-bit field with its lowest byte first: 4096 becomes 0, 16, 0, 0.
        for (int i = 0; i < 4; ++i)
            bytes[c.at + size_t(i)] = uint8_t(c.value >> (8 * i));
        LogCapture log;
        Texture3D* texture = load(bytes);
        EXPECT_TRUE(log.Contains(c.text)) << c.at << ": " << log.Text();
        // A refused form must leave the texture empty, not with sizes that have no data behind
        // them.
        EXPECT_EQ(texture->GetData(), nullptr);
        EXPECT_EQ(texture->GetDataWidth(), 0);
    }
}
