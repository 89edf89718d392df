// Splat layers: alphamap textures made and dropped with the layer count,
// resolutions clamped, the alphamap checks and their messages, and the base
// map computed on the CPU (white without layers, the layer texture scaled by
// its weight, channel totals carrying into the next byte).
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Terrain/TerrainTestSupport.h"

#include <cstring>
#include <vector>

namespace SplatDatabaseTests
{
using namespace TerrainTestSupport;

// Gives each test a fresh terrain data object and a log capture that is already running, so tests
// can clear the log and then look for the messages of a single call.
class SplatDatabaseTest : public TerrainPlayerTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TerrainPlayerTest::SetUp());
        Start("", m_Console);
        m_Data = MakeTerrainData("Splats");
        ASSERT_NE(m_Data, nullptr);
    }
    // Undoes SetUp in reverse: the data goes first, while the base fixture is still up.
    void TearDown() override
    {
        DestroyObjectNow(m_Data);
        TerrainPlayerTest::TearDown();
    }
    // The database belongs to m_Data, so the reference holds just as long as that object does.
    SplatDatabase& Splats() { return m_Data->GetSplatDatabase(); }

    // A registered side x side RGBA32 texture without mips; pixel (x, y) is
    // (4x, 4y, x + y, 255).
    static Texture2D* MakeLayerTexture(int side)
    {
        Texture2D* texture = NUVRA_NEW_ALIGNED(Texture2D, kMemTexture, 16)(kMemTexture, kCreateObjectDefault);
        // A PPtr finds its object by instance ID, so the texture needs one before a splat
        // prototype can refer to it. The caller owns the result and must destroy it.
        Object::AllocateAndAssignInstanceID(texture);
        texture->Reset();
        texture->InitTexture(side, side, kTextureFormatRGBA32, 0, 1);
        ImageReference image;
        texture->GetImageReference(&image);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
            {
                uint8_t* p = image.GetRowPtr(y) + size_t(x) * 4;
                // Distinct per pixel for sides up to 64, where 4 * 63 = 252 still fits a byte; at
                // x = 64 the value would wrap to 0.
                p[0] = uint8_t(4 * x);
                p[1] = uint8_t(4 * y);
                p[2] = uint8_t(x + y);
                p[3] = 255;
            }
        return texture;
    }
    // Assumes four bytes per pixel. The image reference is static and filled again by each call,
    // so read the returned pixel before asking for the next.
    static const uint8_t* BasePixel(Texture2D& basemap, int x, int y)
    {
        static ImageReference image;
        basemap.GetImageReference(&image);
        return image.GetRowPtr(y) + size_t(x) * 4;
    }

    LogCapture m_Console;
    TerrainData* m_Data = nullptr;
};

TEST_F(SplatDatabaseTest, AlphamapTexturesFollowTheLayerCount)
{
    // Set before the layers, so that the alphamap textures are made at this size.
    Splats().SetAlphamapResolution(16);
    Splats().SetSplatPrototypes(std::vector<SplatPrototype>(5));
    // One texture holds the weights of four layers in its channels, so five layers need two
    // textures, and four layers, further down, need one.
    ASSERT_EQ(Splats().GetAlphaTextures().size(), 2u);
    Texture2D* first = Splats().GetAlphamapTexture(0);
    Texture2D* second = Splats().GetAlphamapTexture(1);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_STREQ(first->GetName(), "SplatAlpha 0");
    EXPECT_STREQ(second->GetName(), "SplatAlpha 1");
    EXPECT_EQ(first->GetTextureFormat(), kTextureFormatARGB32);
    EXPECT_EQ(first->GetDataWidth(), 16);
    // The first layer starts fully painted, the others empty.
    std::vector<uint8_t> weights;
    Splats().GetAlphamapBytes(weights);
    ASSERT_EQ(weights.size(), 5u * 16u * 16u);
    // Weights are interleaved by pixel: layer n of pixel p is at p * 5 + n. A step of 37 is no
    // multiple of the width 16, so the samples fall in different columns.
    for (size_t p = 0; p < 256; p += 37)
    {
        EXPECT_EQ(weights[p * 5 + 0], 255);
        for (int layer = 1; layer < 5; ++layer)
            EXPECT_EQ(weights[p * 5 + size_t(layer)], 0);
    }
    // The ID is kept because the pointer must not be used once the layer count drops. Looking the
    // ID up afterwards shows that the texture was destroyed and not merely taken off the list.
    const int secondID = second->GetInstanceID();
    Splats().SetSplatPrototypes(std::vector<SplatPrototype>(4));
    EXPECT_EQ(Splats().GetAlphaTextures().size(), 1u);
    EXPECT_EQ(PPtr<Texture2D>(secondID).Dereference(), nullptr);
    EXPECT_EQ(Splats().GetAlphamapTexture(1), nullptr);
    EXPECT_EQ(Splats().GetAlphamapTexture(-1), nullptr);

    // Clamped to 16..2048 and otherwise left as given: 300 stays 300 and is not rounded to a power
    // of two.
    const int rows[][2] = { { 8, 16 }, { 16, 16 }, { 300, 300 }, { 2048, 2048 }, { 5000, 2048 }, { -3, 16 } };
    for (const auto& row : rows)
    {
        Splats().SetBaseMapResolution(row[0]);
        EXPECT_EQ(Splats().GetBaseMapResolution(), row[1]) << row[0];
    }
    Splats().SetAlphamapResolution(5000);
    EXPECT_EQ(Splats().GetAlphamapResolution(), 2048);
}

TEST_F(SplatDatabaseTest, MismatchedAlphamapsAreReportedAndReadAsZero)
{
    // Six layers give two textures at 32. They are then resized to 16 and 8, so the first
    // disagrees with the setting and the second with the first.
    Splats().SetAlphamapResolution(32);
    Splats().SetSplatPrototypes(std::vector<SplatPrototype>(6));
    Splats().GetAlphamapTexture(0)->Resize(16, 16, kTextureFormatARGB32, true);
    // Filled after the resize, so the contents are known. Red is the first layer's weight; the
    // second texture is filled with ones so that zeros read back can't have come from its pixels.
    Splats().FillAlphamapTexture(*Splats().GetAlphamapTexture(0), ColorRGBA(1, 0, 0, 0));
    Splats().GetAlphamapTexture(1)->Resize(8, 8, kTextureFormatARGB32, true);
    Splats().FillAlphamapTexture(*Splats().GetAlphamapTexture(1), ColorRGBA(1, 1, 1, 1));
    // Drops what the setup logged, leaving the messages of the read below.
    m_Console.Clear();
    std::vector<uint8_t> weights;
    Splats().GetAlphamapBytes(weights);
    const std::string text = m_Console.Text();
    EXPECT_NE(text.find("splatdatabase alphamap 0 texture size doesn't match alphamap resolution setting: please "
                        "resave the terrain asset."),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("splatdatabase alphamap 1 texture size doesn't match to other alphamap textures."),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("splatdatabase alphamap 1 is invalid"), std::string::npos) << text;
    // The reason comes before the verdict in the log.
    EXPECT_LT(text.find("match to other"), text.find("1 is invalid"));
    // The first texture wins over the setting: the resolution drops from 32 to 16, and the second
    // texture is measured against that.
    EXPECT_EQ(Splats().GetAlphamapResolution(), 16);
    ASSERT_EQ(weights.size(), 6u * 16u * 16u);
    // A step of 51 ends at p = 255, whose last layer is index 255 * 6 + 5 = 1535, the final byte
    // of the array.
    for (size_t p = 0; p < 256; p += 51)
    {
        // Layer 0 comes from the first texture, which is still read despite its mismatch. Layers 4
        // and 5 belong to the rejected second one.
        EXPECT_EQ(weights[p * 6 + 0], 255);
        EXPECT_EQ(weights[p * 6 + 4], 0);
        EXPECT_EQ(weights[p * 6 + 5], 0);
    }
}

TEST_F(SplatDatabaseTest, BaseMapIsWhiteWithoutLayersAndScalesTheLayerTexture)
{
    Splats().SetBaseMapResolution(16);
    Texture2D* basemap = Splats().GetBasemap();
    ASSERT_NE(basemap, nullptr);
    EXPECT_EQ(basemap->GetDataWidth(), 16);
    EXPECT_EQ(basemap->GetTextureFormat(), kTextureFormatRGBA32);
    EXPECT_TRUE(basemap->HasMipMap());
    for (const int xy : { 0, 7, 15 })
        EXPECT_EQ(std::memcmp(BasePixel(*basemap, xy, 15 - xy), "\xff\xff\xff\xff", 4), 0) << xy;
    // Registered and uploaded with the terrain's own flags.
    EXPECT_NE(basemap->GetInstanceID(), 0);

    // One layer whose texture repeats once over the terrain, weights 255.
    Texture2D* layerTexture = MakeLayerTexture(64);
    SplatPrototype layer;
    layer.texture = PPtr<Texture2D>(layerTexture);
    layer.tileSize = Vector2f(32.0f, 32.0f);
    // Layer texture, alphamap and base map are all 64 wide and the tile covers the terrain once,
    // so base map pixel (x, y) takes exactly texel (x, y) and the expected bytes need no
    // filtering.
    Splats().SetAlphamapResolution(64);
    Splats().SetBaseMapResolution(64);
    Splats().SetSplatPrototypes({ layer });
    // Fetched again after the changes, so that the base map reflects the new layer.
    basemap = Splats().GetBasemap();
    for (const int x : { 0, 5, 63 })
        for (const int y : { 0, 31, 62 })
        {
            const uint8_t* p = BasePixel(*basemap, x, y);
            // A full weight is 255 and the product is shifted by 8, so channels come out slightly
            // darker: at x = 63, 252 * 255 = 64260, and 64260 >> 8 = 251.
            EXPECT_EQ(p[0], (4 * x * 255) >> 8) << x << "," << y;
            EXPECT_EQ(p[1], (4 * y * 255) >> 8) << x << "," << y;
            EXPECT_EQ(p[2], ((x + y) * 255) >> 8) << x << "," << y;
            // The layer's alpha of 255 does not reach the base map: alpha is 0 here, while it is
            // 255 in the white map without layers.
            EXPECT_EQ(p[3], 0) << x << "," << y;
        }
    DestroyObjectNow(layerTexture);
}

TEST_F(SplatDatabaseTest, WeightsOverAFullChannelCarryIntoTheNextByte)
{
    Splats().SetAlphamapResolution(16);
    Splats().SetBaseMapResolution(16);
    // Cleared before the layers are set, since that call is what reports the missing textures.
    m_Console.Clear();
    // Two layers without textures sample one opaque white texel each.
    Splats().SetSplatPrototypes(std::vector<SplatPrototype>(2));
    EXPECT_NE(m_Console.Text().find("Terrain splat 1 is null."), std::string::npos);
    // Both layers at full weight everywhere, a sum of 2 per pixel. The weights are not scaled back
    // to 1, which is what makes the channels overflow.
    std::vector<float> both(16 * 16 * 2, 1.0f);
    Splats().SetAlphamaps(0, 0, 16, 16, both.data());
    EXPECT_TRUE(Splats().IsBasemapDirty());
    // The first call does the work and clears the dirty flag, so the second has nothing to do and
    // returns false.
    EXPECT_TRUE(Splats().RecalculateBasemapIfDirty());
    EXPECT_FALSE(Splats().RecalculateBasemapIfDirty());
    // Each layer adds (255 * 255) >> 8 = 254 to every channel: 0x00fefefe
    // twice is 0x01fdfdfc.
    const uint8_t* p = BasePixel(*Splats().GetBasemap(), 3, 9);
    // From the low byte up: 0xfe + 0xfe = 0x1fc leaves 0xfc and carries 1; the next two bytes
    // become 0x1fd, leaving 0xfd and carrying again; the last carry lands in alpha as 1. Clamping
    // each channel would give other values.
    EXPECT_EQ(p[0], 0xfc);
    EXPECT_EQ(p[1], 0xfd);
    EXPECT_EQ(p[2], 0xfd);
    EXPECT_EQ(p[3], 0x01);
}
}
