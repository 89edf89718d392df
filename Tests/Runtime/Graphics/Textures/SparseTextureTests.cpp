// SparseTexture: creation checks and mip counts, tile validation against the
// device's tile grid, and what tile uploads hand the device.
#include "Runtime/Graphics/Textures/SparseTexture.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <vector>

namespace SparseTextureTestsDetail
{
// A device with sparse textures of 256 x 128 tiles.
class SparseDevice : public PlainGfxDevice
{
public:
    // The tile size travels back through the two reference parameters, and this is where the
    // texture learns its grid. Width and height differ so that swapped axes show up in the tests.
    void CreateSparseTexture(int, int, int, int, int mipCount, bool, int& tileWidth, int& tileHeight) override
    {
        createdMips = mipCount;
        tileWidth = 256;
        tileHeight = 128;
    }
    void UploadSparseTextureTile(int, int tileX, int tileY, int mip, const void* data, int size, int rowBytes) override
    {
        // Tests compare whole entries, so the order matters: tile X, tile Y, mip, byte size, bytes
        // per row.
        tiles.push_back({tileX, tileY, mip, size, rowBytes});
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        // Up to three bytes are copied here because the pointer is not kept after the call. A null
        // upload leaves the vector empty.
        firstBytes.assign(bytes, bytes + (bytes ? std::min(size, 3) : 0));
    }
    int createdMips = 0;
    std::vector<std::vector<int>> tiles;
    std::vector<uint8_t> firstBytes;
};

class SparseTextureTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_SparseTexture();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
        SetGfxDevice(&m_Device);
        // The capabilities are shared global state that the tests change freely, so the whole
        // struct is saved here and put back in TearDown.
        m_Saved = GetGraphicsCaps();
        GetGraphicsCaps().hasSparseTextures = true;
        // Alpha8 is left out on purpose of this list: the creation test uses it as the valid but
        // unsupported format.
        for (int f : {kTextureFormatRGBA32, kTextureFormatRGB24, kTextureFormatDXT1})
            GetGraphicsCaps().supportsSparseTextureFormat[f] = true;
        m_Texture = NUVRA_NEW(SparseTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(m_Texture);
    }
    void TearDown() override
    {
        // The texture is destroyed while the device it was created on and the sparse capabilities
        // are still in place.
        Destroy(m_Texture);
        GetGraphicsCaps() = m_Saved;
        TextureObjectsTest::TearDown();
    }
    SparseDevice m_Device;
    GfxCaps m_Saved;
    SparseTexture* m_Texture = nullptr;
};
} // namespace SparseTextureTestsDetail
using namespace SparseTextureTestsDetail;

TEST_F(SparseTextureTest, CreationChecksInOrderAndHoldsTheMipCount)
{
    struct Case { int w, h, format; bool sparse; const char* text; };
    // Each row breaks one condition and keeps the others valid, so the logged text identifies the
    // check that refused it.
    for (Case c : {Case{64, 64, 999, true, "Invalid texture format for SparseTexture"},
             Case{64, 64, kTextureFormatRGBA32, false, "Sparse textures are not supported"},
             Case{16385, 64, kTextureFormatRGBA32, true, "SparseTexture has out of range width / height"},
             Case{64, 0, kTextureFormatRGBA32, true, "SparseTexture has out of range width / height"},
             Case{64, 64, kTextureFormatAlpha8, true, "SparseTexture format is not supported on this platform"}})
    {
        GetGraphicsCaps().hasSparseTextures = c.sparse;
        LogCapture log;
        EXPECT_FALSE(m_Texture->Create(c.w, c.h, c.format, 1, false));
        EXPECT_TRUE(log.Contains(c.text)) << log.Text();
        EXPECT_FALSE(m_Texture->IsCreated());
    }
    GetGraphicsCaps().hasSparseTextures = true;
    // A 1024 x 512 texture has 11 levels, since 1024 is 2 to the 10th. A request of -1 means the
    // full chain, 0 is raised to 1, 5 is kept and 40 is cut to 11.
    const struct { int requested, stored; } mips[] = {{-1, 11}, {0, 1}, {5, 5}, {40, 11}};
    for (const auto& m : mips)
    {
        ASSERT_TRUE(m_Texture->Create(1024, 512, kTextureFormatRGBA32, m.requested, false));
        EXPECT_EQ(m_Texture->CountMipmaps(), m.stored) << m.requested;
        // The device must receive the adjusted count, not the requested one.
        EXPECT_EQ(m_Device.createdMips, m.stored);
    }
    EXPECT_EQ(m_Texture->GetTileWidth(), 256);
    EXPECT_EQ(m_Texture->GetTileHeight(), 128);
}

TEST_F(SparseTextureTest, TilesOutsideLevelZerosGridAreRefused)
{
    {
        LogCapture log;
        EXPECT_FALSE(m_Texture->ValidateTile(0, 0, 0));
        EXPECT_TRUE(log.Contains("Uploading sparse texture tile before the texture is initialized!"));
    }
    // 1000 x 300 in 256 x 128 tiles: 4 x 3 tiles.
    ASSERT_TRUE(m_Texture->Create(1000, 300, kTextureFormatRGBA32, 3, false));
    struct Case { int x, y, mip; const char* text; };
    // Valid tiles are X 0 to 3 and Y 0 to 2, and three mips make levels 0 to 2. Each row steps
    // just outside one of these ranges.
    for (Case c : {Case{0, 0, 3, "Invalid mip level for sparse texture tile upload"},
             Case{4, 0, 0, "Invalid tile X index for sparse texture tile upload"},
             Case{-1, 0, 0, "Invalid tile X index for sparse texture tile upload"},
             Case{0, 3, 2, "Invalid tile Y index for sparse texture tile upload"}})
    {
        LogCapture log;
        EXPECT_FALSE(m_Texture->ValidateTile(c.x, c.y, c.mip));
        EXPECT_TRUE(log.Contains(c.text)) << c.x << "," << c.y << "," << c.mip;
    }
    // Level 2 is only 250 x 75 and would fit in a single tile, yet its last accepted tile is still
    // (3, 2): the bounds come from level 0 whatever the mip.
    EXPECT_TRUE(m_Texture->ValidateTile(3, 2, 2));
    m_Texture->UpdateTile(4, 0, 0, nullptr, 0);
    EXPECT_TRUE(m_Device.tiles.empty()) << "a refused tile sends nothing";
    GetGraphicsCaps().hasSparseTextures = false;
    LogCapture log;
    EXPECT_FALSE(m_Texture->ValidateTile(0, 0, 0));
    EXPECT_TRUE(log.Text().empty()) << "silent without sparse textures";
}

TEST_F(SparseTextureTest, TileUploadsSendTheTileInTheTexturesFormat)
{
    ASSERT_TRUE(m_Texture->Create(1000, 300, kTextureFormatRGB24, -1, false));
    // Level 2 is 250 x 75: its tiles are 250 x 75 pixels.
    std::vector<uint8_t> rgba(size_t(250) * 75 * 4, 0);
    // Only the first pixel is set. Its alpha of 40 has no place in RGB24 and must be gone after
    // conversion.
    rgba[0] = 10, rgba[1] = 20, rgba[2] = 30, rgba[3] = 40;
    {
        LogCapture log;
        // UpdateTile counts colours, not bytes. The tile needs 18750 of them, and this passes one
        // fewer.
        m_Texture->UpdateTile(0, 0, 2, rgba.data(), 250 * 75 - 1);
        EXPECT_TRUE(log.Contains("Not enough data passed for sparse texture tile upload"));
    }
    m_Texture->UpdateTile(0, 0, 2, rgba.data(), 250 * 75);
    m_Texture->UpdateTile(1, 1, 0, nullptr, 0);
    // Two entries, not three: the short upload never reached the device.
    ASSERT_EQ(m_Device.tiles.size(), 2u);
    // The tile is clipped to the level, so 18750 pixels of 3 bytes make 56250 bytes, in rows of
    // 750 without padding.
    EXPECT_EQ(m_Device.tiles[0], (std::vector<int>{0, 0, 2, 250 * 75 * 3, 250 * 3}));
    EXPECT_EQ(m_Device.tiles[1], (std::vector<int>{1, 1, 0, 0, 0})) << "no colours release the tile";

    // Sent again because the null upload in between emptied firstBytes.
    m_Texture->UpdateTile(0, 0, 2, rgba.data(), 250 * 75);
    EXPECT_EQ(m_Device.firstBytes, (std::vector<uint8_t>{10, 20, 30})) << "converted from RGBA32";

    ASSERT_TRUE(m_Texture->Create(512, 512, kTextureFormatDXT1, 1, false));
    {
        LogCapture log;
        // The count is that of a full 256 x 128 tile, so the refusal comes from the compressed
        // format and not from the size.
        m_Texture->UpdateTile(0, 0, 0, rgba.data(), 256 * 128);
        EXPECT_TRUE(log.Contains("Can't upload color data into a compressed sparse texture"));
    }
    // A 256 x 128 DXT1 tile is 64 x 32 blocks of 8 bytes.
    std::vector<uint8_t> blocks(16384);
    {
        LogCapture log;
        // UpdateTileRaw takes a size in bytes. The tile needs 64 * 32 * 8 = 16384, and this is one
        // short.
        m_Texture->UpdateTileRaw(0, 0, 0, blocks.data(), 16383);
        EXPECT_TRUE(log.Contains("Not enough data passed for sparse texture tile upload"));
    }
    m_Device.tiles.clear();
    m_Texture->UpdateTileRaw(1, 3, 0, blocks.data(), 16384);
    // The row size is per row of pixels, not per row of blocks: 256 pixels at 4 bits are 128
    // bytes. Tile (1, 3) is the last one of the 2 x 4 grid of a 512 x 512 texture.
    EXPECT_EQ(m_Device.tiles, (std::vector<std::vector<int>>{{1, 3, 0, 16384, 128}}));
}
