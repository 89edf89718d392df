// Image views, owned images, mip chains and edge replication.
#include "Runtime/Graphics/Image/Image.h"

#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <gtest/gtest.h>

#include <vector>

// Exercises ImageReference views, the owning Image, BuildMipChain and ReplicateImageEdges on
// images of a few pixels, where the expected bytes can be worked out by hand. Views point into
// buffers owned by the test, so results are read straight from those buffers. Bytes preset to 0xEE
// mark memory that an operation must fill or must leave alone.
TEST(ImageTests, ViewsWithoutImageDataHaveNoPixels)
{
    uint8_t bytes[64] = {};
    for (int format : {int(kTextureFormatDXT1), int(kTextureFormatAlpha16)})
        EXPECT_FALSE(ImageReference(4, 4, 16, format, bytes).HasData()) << format;
    EXPECT_FALSE(ImageReference(0, 4, 16, kTextureFormatRGBA32, bytes).HasData());
    // Blits into or from such views do nothing.
    ImageReference target(4, 4, 16, kTextureFormatRGBA32, bytes);
    target.BlitFrom(ImageReference(4, 4, 16, kTextureFormatDXT1, bytes + 1));
    EXPECT_EQ(bytes[0], 0);
    EXPECT_FALSE(Image(4, 4, kTextureFormatDXT1).HasData());
}

TEST(ImageTests, SubViewClipsToTheParent)
{
    std::vector<uint8_t> bytes(8 * 8 * 4);
    ImageReference view(8, 8, 32, kTextureFormatRGBA32, bytes.data());
    // The position is clamped before the size is cut: x -5 becomes 0, and width 10 is then limited
    // to the 8 columns left, not to the 5 an intersection would give. From y 2 there are 6 rows
    // left.
    ImageReference sub = view.SubView(-5, 2, 10, 10);
    EXPECT_EQ(sub.GetWidth(), 8);
    EXPECT_EQ(sub.GetHeight(), 6);
    EXPECT_EQ(sub.GetImageData(), bytes.data() + 2 * 32);
    ImageReference outside = view.SubView(9, 9, 4, 4);
    EXPECT_EQ(outside.GetWidth(), 0);
    EXPECT_FALSE(outside.HasData());
}

TEST(ImageTests, FillAndConvertingBlitUseMemoryOrderFormats)
{
    Image rgba(2, 1, kTextureFormatRGBA32);
    rgba.Fill(10, 20, 30, 40);
    EXPECT_EQ(std::vector<uint8_t>(rgba.GetImageData(), rgba.GetImageData() + 8),
        (std::vector<uint8_t>{10, 20, 30, 40, 10, 20, 30, 40}));
    Image argb(2, 1, kTextureFormatARGB32);
    argb.BlitFrom(rgba);
    EXPECT_EQ(std::vector<uint8_t>(argb.GetImageData(), argb.GetImageData() + 4), (std::vector<uint8_t>{40, 10, 20, 30}));
    // The source is one pixel wider, but both of its pixels are equal, so the expected alpha is 40
    // whichever one is read.
    Image alpha(1, 1, kTextureFormatAlpha8);
    alpha.BlitFrom(rgba);
    EXPECT_EQ(alpha.GetImageData()[0], 40);
}

TEST(ImageTests, ResizeStorageKeepsALargeEnoughBuffer)
{
    Image image(4, 4, kTextureFormatRGBA32);
    uint8_t* before = image.GetImageData();
    // With false the 64-byte buffer is kept, because 2 × 2 × 4 = 16 bytes fit in it; only the
    // layout changes, to rows of 8 bytes.
    image.ResizeStorage(2, 2, kTextureFormatRGBA32, false);
    EXPECT_EQ(image.GetImageData(), before);
    EXPECT_EQ(image.GetRowBytes(), 8);
    Image exact(4, 4, kTextureFormatRGBA32);
    exact.ResizeStorage(2, 2, kTextureFormatRGBA32, true);
    EXPECT_TRUE(exact.HasData());
    EXPECT_EQ(exact.GetWidth(), 2);
    image.ResizeStorage(4, 4, kTextureFormatDXT1, false);
    EXPECT_FALSE(image.HasData());
}

TEST(ImageTests, RebuildFromItselfScales)
{
    Image image(2, 1, kTextureFormatAlpha8);
    image.GetImageData()[0] = 0;
    image.GetImageData()[1] = 200;
    // The image is its own source, so the old pixels must last until the scaled copy exists. The
    // middle column lies halfway between 0 and 200.
    image.RebuildIfChanged(3, 1, kTextureFormatAlpha8, kBlitBilinear);
    ASSERT_EQ(image.GetWidth(), 3);
    EXPECT_EQ(std::vector<uint8_t>(image.GetImageData(), image.GetImageData() + 3), (std::vector<uint8_t>{0, 100, 200}));
}

TEST(ImageTests, MipChainAveragesSquaresAndSlices)
{
    // 4 × 4 × 1 Alpha8: levels 2 × 2 and 1 × 1 are the 2 × 2 averages.
    std::vector<uint8_t> flat(16 + 4 + 1, 0xEE);
    for (int i = 0; i < 16; ++i)
        flat[size_t(i)] = uint8_t((i % 4) * 40 + (i / 4) * 8);
    // The top-left square 0, 40, 8, 48 averages to 24. The last level averages level 1: (24 + 104
    // + 40 + 120) / 4 = 72.
    BuildMipChain(flat.data(), 4, 4, 1, kTextureFormatAlpha8);
    EXPECT_EQ(std::vector<uint8_t>(flat.begin() + 16, flat.end()), (std::vector<uint8_t>{24, 104, 40, 120, 72}));
    // 1 × 1 × 1 has no further level.
    uint8_t single[2] = {7, 0xEE};
    BuildMipChain(single, 1, 1, 1, kTextureFormatAlpha8);
    EXPECT_EQ(single[1], 0xEE);
    // 1 × 1 × 3: level 1 averages slices 0 and 1 and ignores slice 2.
    uint8_t volume[4] = {10, 30, 250, 0xEE};
    BuildMipChain(volume, 1, 1, 3, kTextureFormatAlpha8);
    EXPECT_EQ(volume[3], 20);
}

TEST(ImageTests, ReplicateImageEdgesRepeatsTheLastUsedColumnAndRow)
{
    std::vector<uint8_t> bytes = {1, 2, 3, 0, 4, 5, 6, 0, 0, 0, 0, 0};
    ImageReference view(4, 3, 4, kTextureFormatAlpha8, bytes.data());
    std::vector<uint8_t> unchanged = bytes;
    ReplicateImageEdges(view, 4, 3);
    EXPECT_EQ(bytes, unchanged);
    ReplicateImageEdges(view, 0, 2);
    EXPECT_EQ(bytes, unchanged);
    // Column 3 is filled before row 2, so the copied row ends in the replicated 6 as well.
    ReplicateImageEdges(view, 3, 2);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3, 3, 4, 5, 6, 6, 4, 5, 6, 6}));
}
