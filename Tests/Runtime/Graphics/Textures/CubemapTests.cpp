// Cubemap: face checks, mip rebuild, edge smoothing and the six-face rule of
// its stored form.
#include "Runtime/Graphics/Textures/Cubemap.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"

#include <random>

namespace CubemapTestsDetail
{
// Tests cubemap creation, mip rebuilding, edge smoothing and reading of the stored form. Textures
// come from Make, which lists them in m_Made, and TearDown destroys that list before the base
// fixture shuts down. The edge fix-up is also tested without a texture, on six float buffers,
// where EdgeTexel turns a face, side and position into a texel. In raw image data the faces follow
// one another, so face f starts at f × GetCompleteImageSize().
class CubemapTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_Cubemap();
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
    }
    void TearDown() override
    {
        // The textures go first, while whatever the base fixture set up is still in place.
        for (Texture2D* t : m_Made)
            Destroy(t);
        TextureObjectsTest::TearDown();
    }
    template<class T>
    T* Make()
    {
        // The fixture owns the result, so a test must not destroy it itself. The instance ID is
        // assigned before the object is handed out, and T must convert to Texture2D* to fit the
        // list.
        T* texture = NUVRA_NEW(T, kMemTexture)(kMemTexture, kCreateObjectDefault);
        Object::AllocateAndAssignInstanceID(texture);
        m_Made.push_back(texture);
        return texture;
    }
    std::vector<Texture2D*> m_Made;
};

// The texel of face f at position k along side `side` (0 column 0, 1 column
// s − 1, 2 row 0, 3 row s − 1).
float EdgeTexel(float* faces[6], int f, int side, int k, int s)
{
    // Sides 0 and 1 fix the column and let k run over rows; sides 2 and 3 fix the row and let k
    // run over columns. With s = 8, side 1 and k = 3 this is x = 7, y = 3, element 31.
    int x = side == 0 ? 0 : side == 1 ? s - 1 : k;
    int y = side == 2 ? 0 : side == 3 ? s - 1 : k;
    return faces[f][y * s + x];
}
} // namespace CubemapTestsDetail
using namespace CubemapTestsDetail;

TEST_F(CubemapTest, FacesMustBeSquarePowersOfTwo)
{
    Cubemap* cube = Make<Cubemap>();
    LogCapture log;
    EXPECT_FALSE(cube->InitTexture(64, 32, kTextureFormatRGBA32, 0));
    EXPECT_TRUE(log.Contains("Cubemap faces must be square"));
    // 48 × 48 passes the square check, so this call reaches the power-of-two check. The same
    // object then accepts 64 × 64, which shows that a refused call does not spoil it.
    EXPECT_FALSE(cube->InitTexture(48, 48, kTextureFormatRGBA32, 0));
    EXPECT_TRUE(log.Contains("Texture has non-power of two size"));
    ASSERT_TRUE(cube->InitTexture(64, 64, kTextureFormatRGBA32, 0, 1, 0));
    EXPECT_EQ(cube->GetImageCount(), 6);
    EXPECT_EQ(cube->GetDimension(), kTexDimCube);
    EXPECT_EQ(cube->GetSourceTextures().size(), 6u);
}

TEST_F(CubemapTest, CompressedMipRebuildIsRefused)
{
    Cubemap* cube = Make<Cubemap>();
    ASSERT_TRUE(cube->InitTexture(8, 8, kTextureFormatDXT1, kTextureInitMipMap));
    // The size is that of one face with its mips, hence the factor 6 to copy the whole cubemap.
    const std::vector<uint8_t> before(cube->GetRawImageData(), cube->GetRawImageData() + cube->GetCompleteImageSize() * 6);
    LogCapture log;
    cube->RebuildMipMap();
    EXPECT_TRUE(log.Contains("Rebuilding mipmaps of compressed textures is not supported"));
    EXPECT_EQ(std::vector<uint8_t>(cube->GetRawImageData(), cube->GetRawImageData() + before.size()), before);
}

TEST(CubemapEdgeTests, SharedEdgesAndCornersAgreeAfterTheFixUp)
{
    // Neighbour table, written out: (face, side) → (face, side).
    const int neighbours[6][4][2] = {{{4, 1}, {5, 0}, {2, 1}, {3, 1}}, {{5, 1}, {4, 0}, {2, 0}, {3, 0}},
        {{1, 2}, {0, 2}, {5, 2}, {4, 2}}, {{1, 3}, {0, 3}, {4, 3}, {5, 3}}, {{1, 1}, {0, 0}, {2, 3}, {3, 2}},
        {{0, 1}, {1, 0}, {2, 2}, {3, 3}}};
    for (int width : {1, 3})
    {
        const int s = 8;
        // The fixed seed gives both widths the same texels and makes a failure repeatable.
        std::mt19937 random(7);
        std::vector<std::vector<float>> buffers(6, std::vector<float>(s * s));
        float* faces[6];
        for (int f = 0; f < 6; ++f)
        {
            for (float& v : buffers[size_t(f)])
                v = float(random() % 1000) / 1000.0f;
            faces[f] = buffers[size_t(f)].data();
        }
        FixupCubemapEdges(faces, s, 1, width);
        for (int f = 0; f < 6; ++f)
            for (int side = 0; side < 4; ++side)
            {
                int g = neighbours[f][side][0], gs = neighbours[f][side][1];
                // Two touching edges run in opposite directions when they are the same side, or
                // when their side numbers add up to 3. Face 0 side 2 meets face 2 side 1, so k = 1
                // is compared with 6; face 0 side 0 meets face 4 side 1, so k is compared with k.
                bool reversed = side == gs || side + gs == 3;
                // Corners are left out because three faces meet there; two such matches are
                // checked separately below.
                for (int k = 1; k < s - 1; ++k)
                    EXPECT_FLOAT_EQ(EdgeTexel(faces, f, side, k, s), EdgeTexel(faces, g, gs, reversed ? s - 1 - k : k, s))
                        << "face " << f << " side " << side << " k " << k;
            }
        // Face 0's corner (0, 0) is cube corner 7, shared with face 2's
        // (s − 1, s − 1) and face 4's (s − 1, 0).
        EXPECT_FLOAT_EQ(faces[0][0], faces[2][s * s - 1]);
        EXPECT_FLOAT_EQ(faces[0][0], faces[4][s - 1]);
    }
    // One texel per face: all become the average.
    float values[6] = {0, 1, 2, 3, 4, 5};
    float* single[6] = {&values[0], &values[1], &values[2], &values[3], &values[4], &values[5]};
    // With size 1 the single texel belongs to all four edges of its face, and the result is 15 / 6
    // = 2.5.
    FixupCubemapEdges(single, 1, 1, 1);
    for (float v : values)
        EXPECT_FLOAT_EQ(v, 2.5f);
}

TEST_F(CubemapTest, SmoothEdgesNeedsMipsAndWritesTheFaces)
{
    Cubemap* flat = Make<Cubemap>();
    ASSERT_TRUE(flat->InitTexture(4, 4, kTextureFormatAlpha8, 0));
    // Without mips the call must change nothing: the test writes no pixels, and 0xCD is the byte
    // expected in the new image.
    flat->SmoothEdges(2);
    EXPECT_EQ(flat->GetRawImageData()[0], 0xCD);

    Cubemap* cube = Make<Cubemap>();
    ASSERT_TRUE(cube->InitTexture(4, 4, kTextureFormatAlpha8, kTextureInitMipMap));
    for (int f = 0; f < 6; ++f)
        std::fill_n(cube->GetRawImageData() + f * cube->GetCompleteImageSize(), cube->GetCompleteImageSize(),
            uint8_t(f * 40));
    // A face takes 16 + 4 + 1 = 21 bytes, so offset 20 below is its 1 × 1 level. The fills 0, 40,
    // up to 200 add up to 600, a sixth of which is 100.
    cube->SmoothEdges(1);
    // The 1 × 1 level of every face holds the average of all faces: 100.
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(cube->GetRawImageData()[f * cube->GetCompleteImageSize() + 16 + 4], 100) << f;
}

TEST_F(CubemapTest, StoredFormWithoutSixSquareFacesIsRefused)
{
    // A plain texture's stored form read as a cubemap: one image.
    Texture2D* plain = Make<Texture2D>();
    ASSERT_TRUE(plain->InitTexture(4, 4, kTextureFormatRGBA32, 0));
    TransferTestSupport::Bytes bytes = TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) {
        plain->VirtualTransferWrite(t);
    });
    // Four zero bytes after the texture's own data give the cubemap read something to consume
    // beyond what a plain texture writes.
    TransferTestSupport::AppendInt32(bytes, 0);
    Cubemap* cube = Make<Cubemap>();
    LogCapture log;
    TransferTestSupport::ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& t) { cube->VirtualTransferRead(t); });
    EXPECT_TRUE(log.Contains("Cubemap must have 6 square faces")) << log.Text();
    // A refused read must leave the cubemap empty, not holding the single image it found.
    EXPECT_EQ(cube->GetRawImageData(), nullptr);
    EXPECT_EQ(cube->GetImageCount(), 0);

    // A real cubemap round trips.
    Cubemap* source = Make<Cubemap>();
    ASSERT_TRUE(source->InitTexture(2, 2, kTextureFormatRGBA32, 0));
    TransferTestSupport::Bytes good = TransferTestSupport::WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& t) {
        source->VirtualTransferWrite(t);
    });
    // This object is never initialised, so its image count has to come from the bytes read.
    Cubemap* copy = Make<Cubemap>();
    EXPECT_FALSE(TransferTestSupport::ReadBytes(good, TransferFlags(0), [&](BinaryReadTransfer& t) {
        copy->VirtualTransferRead(t);
    }).error);
    EXPECT_EQ(copy->GetImageCount(), 6);
    EXPECT_EQ(copy->GetSourceTextures().size(), 6u);
}
