// PNG and JPEG coding. Fixtures are written here with libpng and libjpeg.
#include "Runtime/Graphics/Textures/ImageCodecs.h"

#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <png.h>
#include <jpeglib.h>

namespace ImageCodecsTestsDetail
{
// Exercises the PNG and JPEG encoders and decoders against files built in memory. PngFixture
// describes a small PNG that WritePngFixture turns into bytes, and WriteJpegFixture does the same
// for JPEG from raw samples. Tests decode such bytes, or the encoders' own output, into an Image
// and compare pixels through PixelAt, which brings both decoded formats to RGBA. Files store the
// top row first while image memory stores it last, so in a two-row image the file's top row is
// expected at y = 1.
struct PngFixture
{
    int colourType = PNG_COLOR_TYPE_RGB;
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    // The rows must agree with these: libpng reads height row pointers, and from each as many
    // bytes as width, colour type and bit depth call for.
    uint32_t width = 2, height = 2;
    std::vector<png_color> palette;
    // Alpha values by palette index. The list may be shorter than the palette, and the remaining
    // entries are then opaque.
    std::vector<png_byte> transparency;
    // Zero means that no gAMA chunk is written.
    double gamma = 0;
    // Rows top first, already in the file's sample layout.
    std::vector<std::vector<uint8_t>> rows;
};

void AppendToVector(png_structp png, png_bytep data, png_size_t n)
{
    // libpng calls this many times per file with small pieces, so the data is appended. The
    // pointer is the vector passed to png_set_write_fn, which must outlive the writing.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// A test failure in libpng aborts (no recovery point is set here).
std::vector<uint8_t> WritePngFixture(const PngFixture& f)
{
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToVector, nullptr);
    png_set_IHDR(png, info, f.width, f.height, f.bitDepth, f.colourType, f.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    if (!f.palette.empty())
        png_set_PLTE(png, info, f.palette.data(), int(f.palette.size()));
    // The last argument, a single transparent colour for images without a palette, is null, so
    // this list suits palette fixtures.
    if (!f.transparency.empty())
        png_set_tRNS(png, info, f.transparency.data(), int(f.transparency.size()), nullptr);
    if (f.gamma > 0)
        png_set_gAMA(png, info, f.gamma);
    // Writes the header chunks set so far, so palette, transparency and gamma have to be set
    // before this call.
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const auto& row : f.rows)
        rows.push_back(const_cast<png_bytep>(row.data()));
    // Takes the whole image at once and makes the Adam7 passes itself, so interlaced fixtures list
    // ordinary full rows.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<uint8_t> WriteJpegFixture(int width, int height, int components, const std::vector<uint8_t>& topFirst)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr error;
    // The error manager must be in place before jpeg_create_compress, which can already report
    // errors. The standard one ends the process on a fatal error.
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows, so pointer and size are final
    // only after jpeg_finish_compress. The memory is then ours to free.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality call comes after
    // because it overrides part of them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < height; ++y)
    {
        // Samples are packed without padding: in a 16-wide RGB image row 2 starts at byte 96.
        JSAMPROW row = const_cast<JSAMPROW>(&topFirst[size_t(y) * size_t(width) * size_t(components)]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<uint8_t> out(buffer, buffer + size);
    free(buffer);
    return out;
}

// Pixel (x, y) of an ARGB32 or RGB24 image, memory row y, as RGBA.
std::vector<int> PixelAt(const Image& image, int x, int y)
{
    // ARGB32 keeps alpha in byte 0, so it is moved to the end; RGB24 has none and reports 255.
    const uint8_t* p = image.GetRowPtr(y) + x * TextureFormatBytesPerPixel(image.GetFormat());
    if (image.GetFormat() == kTextureFormatARGB32)
        return {p[1], p[2], p[3], p[0]};
    return {p[0], p[1], p[2], 255};
}
} // namespace ImageCodecsTestsDetail
using namespace ImageCodecsTestsDetail;

TEST(ImageCodecsTests, PngRoundTripKeepsMemoryRows)
{
    Image source(3, 2, kTextureFormatRGB24);
    // The largest value is 17 × 13 = 221, so nothing wraps and all 18 bytes differ. A swapped row,
    // pixel or channel therefore shows.
    for (int i = 0; i < 18; ++i)
        source.GetImageData()[i] = uint8_t(i * 13);
    std::vector<uint8_t> png;
    ASSERT_TRUE(EncodePNG(source, png));
    // The file's top row is memory row 1.
    png_image file = {};
    // The file is read with libpng directly, because a row flip missing from both EncodePNG and
    // DecodePNG would cancel out in a round trip. The version must be set before the read begins,
    // and the format before PNG_IMAGE_SIZE, which gives 18 bytes here.
    file.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&file, png.data(), png.size()));
    file.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> fileRows(PNG_IMAGE_SIZE(file));
    ASSERT_TRUE(png_image_finish_read(&file, nullptr, fileRows.data(), 0, nullptr));
    EXPECT_EQ(std::memcmp(fileRows.data(), source.GetRowPtr(1), 9), 0);

    Image decoded;
    ASSERT_TRUE(DecodePNG(png.data(), png.size(), decoded));
    ASSERT_EQ(decoded.GetFormat(), kTextureFormatARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
        {
            const uint8_t* s = source.GetRowPtr(y) + 3 * x;
            EXPECT_EQ(PixelAt(decoded, x, y), (std::vector<int>{s[0], s[1], s[2], 255}));
        }
}

TEST(ImageCodecsTests, PngEncoderPicksRowFormats)
{
    // RGBA4444 widens by the blitter's rule (top bits, low bits zero).
    Image rgba4444(1, 1, kTextureFormatRGBA4444);
    // The bytes form the little-endian word 0xF08F, so R = 15, G = 0, B = 8 and A = 15. Shifted up
    // by four bits they become 240, 0, 128 and 240.
    rgba4444.GetImageData()[0] = 0x8F;
    rgba4444.GetImageData()[1] = 0xF0;
    Image bgr(1, 1, kTextureFormatBGR24);
    bgr.GetImageData()[0] = 10;
    bgr.GetImageData()[1] = 20;
    bgr.GetImageData()[2] = 30;
    struct Case { const Image* image; bool alpha; std::vector<int> rgba; };
    for (const Case& c : {Case{&rgba4444, true, {240, 0, 128, 240}}, Case{&bgr, false, {30, 20, 10, 255}}})
    {
        std::vector<uint8_t> png;
        ASSERT_TRUE(EncodePNG(*c.image, png));
        png_image file = {};
        file.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_memory(&file, png.data(), png.size()));
        EXPECT_EQ((file.format & PNG_FORMAT_FLAG_ALPHA) != 0, c.alpha);
        // Reading stops after the header, so the state that the begin call allocated has to be
        // released by hand.
        png_image_free(&file);
        Image decoded;
        ASSERT_TRUE(DecodePNG(png.data(), png.size(), decoded));
        EXPECT_EQ(PixelAt(decoded, 0, 0), c.rgba);
    }
}

TEST(ImageCodecsTests, PngTransformationsGiveEightBitARGB)
{
    PngFixture palette;
    palette.colourType = PNG_COLOR_TYPE_PALETTE;
    palette.palette = {{255, 0, 0}, {0, 0, 255}};
    // Covers index 0 alone, so red gets alpha 128 and blue stays at 255.
    palette.transparency = {128};
    palette.rows = {{0, 1}, {1, 0}};

    PngFixture grey16;
    grey16.colourType = PNG_COLOR_TYPE_GRAY_ALPHA;
    grey16.bitDepth = 16;
    // Each sample is two bytes, high byte first: grey 0xABCD with alpha 0x4000 becomes 0xAB and
    // 0x40. Dropping the low byte and rounding to 8 bits agree on these values.
    grey16.rows = {{0xAB, 0xCD, 0x40, 0x00, 0, 0, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0, 0x20, 0}};

    PngFixture interlaced;
    interlaced.interlace = PNG_INTERLACE_ADAM7;
    interlaced.rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};

    PngFixture grey1;
    grey1.colourType = PNG_COLOR_TYPE_GRAY;
    grey1.bitDepth = 1;
    // Pixels fill a byte from its top bit, so 0x80 is white then black and 0x40 the reverse. A
    // 1-bit sample of 1 must expand to 255.
    grey1.rows = {{0x80}, {0x40}};

    struct Case { const PngFixture* fixture; std::vector<int> topLeft, topRight; };
    for (const Case& c : {Case{&palette, {255, 0, 0, 128}, {0, 0, 255, 255}},
             Case{&grey16, {0xAB, 0xAB, 0xAB, 0x40}, {0, 0, 0, 0xFF}},
             Case{&interlaced, {1, 2, 3, 255}, {4, 5, 6, 255}}, Case{&grey1, {255, 255, 255, 255}, {0, 0, 0, 255}}})
    {
        std::vector<uint8_t> bytes = WritePngFixture(*c.fixture);
        Image decoded;
        ASSERT_TRUE(DecodePNG(bytes.data(), bytes.size(), decoded));
        // The file's top row lands in the last memory row.
        EXPECT_EQ(PixelAt(decoded, 0, 1), c.topLeft);
        EXPECT_EQ(PixelAt(decoded, 1, 1), c.topRight);
    }
}

TEST(ImageCodecsTests, PngGammaChunkIsApplied)
{
    PngFixture fixture;
    // The correcting exponent is 1 / (1.0 × 2.0) = 0.5, which takes 128 to about 181. Left
    // uncorrected it would stay at 128, below the limit of 170.
    fixture.gamma = 1.0;
    fixture.rows = {{128, 128, 128, 0, 0, 0}, {255, 255, 255, 0, 0, 0}};
    std::vector<uint8_t> bytes = WritePngFixture(fixture);
    Image decoded;
    ASSERT_TRUE(DecodePNG(bytes.data(), bytes.size(), decoded));
    // Screen gamma 2.0 against file gamma 1.0 raises mid-grey.
    EXPECT_GT(PixelAt(decoded, 0, 1)[0], 170);
}

TEST(ImageCodecsTests, DeclaredSizesBeyondTheBudgetAreRefused)
{
    // A valid header declaring a large image, with its data cut off.
    for (uint32_t side : {20000u, 9000u})
    {
        PngFixture fixture;
        fixture.width = side;
        fixture.height = side;
        fixture.colourType = PNG_COLOR_TYPE_GRAY;
        fixture.rows.assign(1, std::vector<uint8_t>(side, 0));
        std::vector<uint8_t> header;
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_write_fn(png, &header, AppendToVector, nullptr);
        png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
            PNG_FILTER_TYPE_DEFAULT);
        // Stops after the header chunks, so the bytes contain no image data and no end chunk.
        png_write_info(png, info);
        png_destroy_write_struct(&png, &info);
        Image decoded;
        EXPECT_FALSE(DecodePNG(header.data(), header.size(), decoded)) << side;
        // A refused file must not leave pixel memory behind in the output image.
        EXPECT_FALSE(decoded.HasData());
    }
    // A JPEG whose frame header is patched to 60000 × 60000.
    std::vector<uint8_t> jpeg = WriteJpegFixture(8, 8, 1, std::vector<uint8_t>(64, 100));
    for (size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0)
        {
            // After the two marker bytes come two of length and one of precision, so height is at
            // i + 5 and width at i + 7, both high byte first. 0xEA60 is 60000.
            jpeg[i + 5] = 0xEA;
            jpeg[i + 6] = 0x60;
            jpeg[i + 7] = 0xEA;
            jpeg[i + 8] = 0x60;
            break;
        }
    Image decoded;
    EXPECT_FALSE(DecodeJPEG(jpeg.data(), jpeg.size(), decoded));
}

TEST(ImageCodecsTests, JpegDecodesColourAndGreyAsRGB24)
{
    std::vector<uint8_t> colour(16 * 16 * 3);
    for (size_t i = 0; i < colour.size(); i += 3)
    {
        colour[i] = 200;
        colour[i + 1] = 100;
        colour[i + 2] = 50;
    }
    std::vector<uint8_t> grey(16 * 16, 77);
    struct Case { std::vector<uint8_t> file; std::vector<int> rgb; };
    for (const Case& c : {Case{WriteJpegFixture(16, 16, 3, colour), {200, 100, 50, 255}},
             Case{WriteJpegFixture(16, 16, 1, grey), {77, 77, 77, 255}}})
    {
        Image decoded;
        ASSERT_TRUE(DecodeJPEG(c.file.data(), c.file.size(), decoded));
        EXPECT_EQ(decoded.GetFormat(), kTextureFormatRGB24);
        // The images are one flat colour, so row order plays no part here; the tolerance of 2
        // allows for lossy coding.
        std::vector<int> p = PixelAt(decoded, 5, 5);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(p[size_t(k)], c.rgb[size_t(k)], 2);
    }
}

TEST(ImageCodecsTests, JpegRoundTripAndTruncation)
{
    Image source(16, 8, kTextureFormatRGB24);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
        {
            uint8_t* p = source.GetRowPtr(y) + 3 * x;
            // The halves differ in red and blue, so a decode with flipped rows would give red near
            // 10 at row 1, far outside the tolerance of 6. Rows 1 and 6 also keep clear of the
            // boundary between rows 3 and 4.
            p[0] = y < 4 ? 250 : 10;
            p[1] = 128;
            p[2] = y < 4 ? 10 : 250;
        }
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(EncodeJPEG(source, jpeg, 100));
    Image decoded;
    ASSERT_TRUE(DecodeJPEG(jpeg.data(), jpeg.size(), decoded));
    EXPECT_NEAR(PixelAt(decoded, 3, 1)[0], 250, 6);
    EXPECT_NEAR(PixelAt(decoded, 3, 6)[2], 250, 6);
    // Cut in the middle of the scan: still decodes, as the codec fills it.
    size_t scan = 0;
    // Looks for the start-of-scan marker. Compressed scan data follows a 0xFF byte with zero or a
    // restart marker, so it cannot imitate this pair. Offset 0 can mean "not found" because a JPEG
    // begins with another marker.
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            scan = i;
    ASSERT_GT(scan, 0u);
    // Keeps the headers and half of what follows the marker: with the marker at 600 in a 1000-byte
    // file, 800 bytes remain.
    std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + long(scan + (jpeg.size() - scan) / 2));
    Image partial;
    EXPECT_TRUE(DecodeJPEG(cut.data(), cut.size(), partial));
    EXPECT_EQ(partial.GetWidth(), 16);
}

TEST(ImageCodecsTests, JpegEncoderErrorsReturnFalse)
{
    // Wider than the codec's 65500 limit: the codec raises an error, which
    // must come back as false, not end the process.
    Image wide(65501, 1, kTextureFormatRGB24);
    std::vector<uint8_t> out;
    EXPECT_FALSE(EncodeJPEG(wide, out, 75));
}

TEST(ImageCodecsTests, UndecodableDataGivesThePlaceholderAndFalse)
{
    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Size 0 covers empty input and the ten bytes cover data that neither format accepts.
    for (size_t size : {size_t(0), sizeof(junk)})
    {
        Image image;
        EXPECT_FALSE(DecodeImageOrPlaceholder(junk, size, image));
        // Failure still yields a usable image, so the return value is what tells it from a real
        // one. Format and width are asserted first because the pixel reads below depend on them.
        ASSERT_EQ(image.GetFormat(), kTextureFormatRGB24);
        ASSERT_EQ(image.GetWidth(), 8);
        EXPECT_EQ(PixelAt(image, 2, 7), (std::vector<int>{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(image, 0, 7), (std::vector<int>{255, 255, 255, 255}));
        EXPECT_EQ(PixelAt(image, 3, 0), (std::vector<int>{255, 0, 0, 255}));
    }
    // PNG bytes fail as JPEG first, then load as ARGB32.
    PngFixture fixture;
    fixture.rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    std::vector<uint8_t> png = WritePngFixture(fixture);
    Image image;
    EXPECT_TRUE(DecodeImageOrPlaceholder(png.data(), png.size(), image));
    // The placeholder is RGB24, so this format also confirms that the PNG itself was loaded.
    EXPECT_EQ(image.GetFormat(), kTextureFormatARGB32);
}
