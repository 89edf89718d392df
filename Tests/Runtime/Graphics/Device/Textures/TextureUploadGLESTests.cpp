// Texture upload on a real headless context: native, converted and decoded
// paths must give the texels GL itself gives, on both API levels; mip
// skipping, size limits, warnings and the memory record.
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"

#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/Textures/TextureFormatServices.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"
#include "Tests/Runtime/Graphics/Support/GLCallRecorder.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace TextureUploadGLESTestsDetail
{
// One 4x4 block per compressed format. DXT colour block: red and blue end
// points, row y uses palette index y; DXT3 gives each texel its own alpha,
// DXT5 interpolates between 255 and 0. The ETC1 blocks cover the
// differential, individual and flipped forms.
const uint8_t kDXT1[8] = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x55, 0xAA, 0xFF};
const uint8_t kDXT3[16] = {0x10, 0x32, 0x54, 0x76, 0x98, 0xBA, 0xDC, 0xFE, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B, 0xAA, 0x55};
const uint8_t kDXT5[16] = {0xFF, 0x00, 0x88, 0xC6, 0xFA, 0x05, 0x39, 0xD7, 0xE0, 0x07, 0x1F, 0xF8, 0x1B, 0xE4, 0x55, 0xAA};
const uint8_t kETC1Diff[8] = {0x8A, 0x4C, 0x26, 0x5E, 0xC3, 0x1F, 0x9B, 0x52};
const uint8_t kETC1Individual[8] = {0xF0, 0x0F, 0x88, 0x24, 0x5A, 0xA5, 0x0F, 0xF0};
const uint8_t kETC1Flipped[8] = {0x31, 0xC8, 0x7B, 0xE7, 0x12, 0x34, 0x56, 0x78};

using Upload2D = void (*)(GfxDeviceBase&, int, int, const uint8_t*, size_t, int, int, int, int, int, int);

Upload2D UploaderFor(int api)
{
    return api == 3 ? UploadTexture2DGLES30 : UploadTexture2DGLES20;
}

class TextureUploadTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Setup.ok());
        m_Saved = GetGraphicsCaps();
        // Both tables' native rows, as Mesa offers them on either level.
        GfxCaps& caps = GetGraphicsCaps();
        for (int f : {10, 11, 12, 34, 45, 46, 47})
            caps.supportsTextureFormat[f] = true;
        m_SavedDecoder = SetCompressedTextureDecoder(nullptr);
        SetCompressedTextureDecoder(m_SavedDecoder);
    }
    void TearDown() override
    {
        for (int id : m_Textures)
            m_Setup.device().DeleteTexture(id);
        GetGraphicsCaps() = m_Saved;
        SetCompressedTextureDecoder(m_SavedDecoder);
    }

    int NewTexture()
    {
        m_Textures.push_back(m_Setup.device().CreateTextureID());
        return m_Textures.back();
    }

    // Uploads through the level's path with the format native or not, then
    // reads back mip `level`.
    std::vector<uint32_t> UploadAndFetch(int format, bool native, const uint8_t* data, size_t size, int width, int height,
        int mips = 1, int level = 0)
    {
        GetGraphicsCaps().supportsTextureFormat[format] = native;
        const int id = NewTexture();
        UploaderFor(GetParam())(m_Setup.device(), id, 2, data, size, width, height, format, mips, 0, 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        auto texels = TextureTest::FetchTexels(LookupGLTexture(id), level, std::max(1, width >> level), std::max(1, height >> level));
        m_Setup.device().InvalidateState();
        return texels;
    }

    TextureTest::DeviceOnContext m_Setup{GetParam()};
    GfxCaps m_Saved;
    CompressedTextureDecoder m_SavedDecoder = nullptr;
    std::vector<int> m_Textures;
};

TEST(TextureFormatServices, LevelSizesFollowBlocksAndMinimumSizes)
{
    const struct { int format, width, height; size_t bytes; } cases[] = {
        {4, 3, 5, 60}, {7, 2, 2, 8}, {6, 1, 1, 16},
        {10, 1, 1, 8}, {10, 5, 4, 16}, {12, 8, 8, 64}, {34, 6, 6, 32},
        {30, 8, 8, 32}, {32, 4, 4, 32}, {31, 32, 16, 128},
        {48, 4, 4, 16}, {49, 6, 6, 64}, {59, 13, 12, 32},
        {38, 16, 16, 0}, {20, 4, 4, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GLTextureLevelSize(c.width, c.height, c.format), c.bytes) << c.format << " " << c.width << "x" << c.height;
    EXPECT_EQ(CompressedLevelSizeGLES20(30, 8, 8), 32u);
    EXPECT_EQ(CompressedLevelSizeGLES20(32, 4, 4), 32u);
}

TEST(TextureFormatServices, DecodesTheDXTPaletteRowByRow)
{
    uint8_t out[4 * 4 * 4];
    ASSERT_TRUE(DecodeCompressedTextureLevel(10, 4, 4, kDXT1, sizeof kDXT1, 4, 4, out));
    const uint32_t rows[4] = {0xFF0000FF, 0x0000FFFF, 0xAA0055FF, 0x5500AAFF};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(TextureTest::Pack(out + (y * 4 + x) * 4), rows[y]) << x << "," << y;
    EXPECT_FALSE(DecodeCompressedTextureLevel(10, 8, 8, kDXT1, sizeof kDXT1, 4, 4, out)) << "output smaller than the level";
    uint8_t wide[8 * 4 * 4];
    EXPECT_FALSE(DecodeCompressedTextureLevel(10, 8, 4, kDXT1, sizeof kDXT1, 8, 4, wide)) << "source of one block, level of two";
    EXPECT_FALSE(DecodeCompressedTextureLevel(34, 4, 4, kETC1Diff, 7, 4, 4, out)) << "source shorter than its block";
    // The registered decoders get the source size too: a PVRTC level of
    // 8x8 needs 32 bytes.
    EXPECT_FALSE(DecodeCompressedTextureLevel(32, 8, 8, kDXT5, sizeof kDXT5, 8, 8, wide));
}

// The software decoders, whose output the devices upload when the GPU lacks
// a format, must agree with the GPU's own decoding of the same block. This
// settles the byte order of decoded DXT3/5 texels: uploaded as decoded, with
// no reversal, on both levels.
TEST_P(TextureUploadTest, DecodedBlocksMatchTheGPUsOwnDecoding)
{
    const struct { const char* name; int format; const uint8_t* block; size_t size; } cases[] = {
        {"DXT1", 10, kDXT1, 8}, {"DXT3", 11, kDXT3, 16}, {"DXT5", 12, kDXT5, 16},
        {"ETC1 differential", 34, kETC1Diff, 8}, {"ETC1 individual", 34, kETC1Individual, 8},
        {"ETC1 flipped", 34, kETC1Flipped, 8},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto native = UploadAndFetch(c.format, true, c.block, c.size, 4, 4);
        const auto decoded = UploadAndFetch(c.format, false, c.block, c.size, 4, 4);
        // Hardware interpolation of the palette may round differently by one.
        EXPECT_LE(TextureTest::MaxDifference(native, decoded), 1);
        EXPECT_TRUE(log.Contains("decompressing")) << log.Text();
        EXPECT_FALSE(log.Contains("swapping")) << log.Text();
    }
}

TEST_P(TextureUploadTest, ConvertedFormatsArriveAsTheirRGBA)
{
    const uint8_t argb[4] = {0x80, 0x10, 0x20, 0x30};
    const uint8_t bgr[3] = {0x30, 0x20, 0x10};
    EXPECT_EQ(UploadAndFetch(5, false, argb, 4, 1, 1)[0], 0x10203080u);
    EXPECT_EQ(UploadAndFetch(8, false, bgr, 3, 1, 1)[0], 0x102030FFu);
}

// A decoded 2x2 or 1x1 level comes out of the decoder as rows of four texels;
// it reaches GL repacked to its own width.
TEST_P(TextureUploadTest, TinyDecodedLevelsKeepTheirRows)
{
    // 8x8 (four blocks), 4x4, 2x2 and 1x1 levels, each a copy of the block.
    std::vector<uint8_t> chain;
    for (int blocks : {4, 1, 1, 1})
        for (int i = 0; i < blocks; ++i)
            chain.insert(chain.end(), kDXT1, kDXT1 + 8);
    const auto level2 = UploadAndFetch(10, false, chain.data(), chain.size(), 8, 8, 4, 2);
    EXPECT_EQ(level2, (std::vector<uint32_t>{0xFF0000FF, 0xFF0000FF, 0x0000FFFF, 0x0000FFFF}));
    const auto native = UploadAndFetch(10, true, chain.data(), chain.size(), 8, 8, 4, 2);
    EXPECT_EQ(native, level2);
}

TEST_P(TextureUploadTest, UndecodableFormatsDecodeEveryLevelWithOneWarning)
{
    SetCompressedTextureDecoder([](int format, int, int, const uint8_t*, size_t, int w, int h, uint8_t* out) {
        if (format != 32)
            return false;
        for (int i = 0; i < w * h; ++i)
            std::memcpy(out + i * 4, "\x20\x40\x60\xFF", 4);
        return true;
    });
    GetGraphicsCaps().supportsTextureFormat[32] = false;
    const std::vector<uint8_t> data(4 * 32, 0);
    const int id = NewTexture();
    LogCapture log;
    GLTest::GLCallRecorder recorder;
    UploaderFor(GetParam())(m_Setup.device(), id, 2, data.data(), data.size(), 8, 8, 32, 4, 0, 0);
    EXPECT_EQ(recorder.Count("glCompressedTexImage2D"), 0u);
    ASSERT_EQ(recorder.Count("glTexImage2D"), 4u);
    for (const GLTest::GLCall& call : recorder.Calls())
        if (std::strcmp(call.function, "glTexImage2D") == 0)
        {
            EXPECT_EQ(call.args[6], double(GL_RGBA));
            EXPECT_EQ(call.args[7], double(GL_UNSIGNED_BYTE));
        }
    const std::string text = log.Text();
    const char* warning = GetParam() == 3 ? "WARNING: PVRTC compressed texture format not supported, decompressing!"
                                          : "WARNING: PVRTC texture format is not supported, decompressing texture";
    const size_t first = text.find(warning);
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find(warning, first + 1), std::string::npos) << "one warning per upload";
    EXPECT_EQ(TextureTest::FetchTexels(LookupGLTexture(id), 1, 4, 4)[5], 0x204060FFu);
    m_Setup.device().InvalidateState();
}

// An ETC level whose side is no multiple of 4 is stored shorter than the
// whole blocks GL takes (6x6: 18 bytes of 32). The upload pads it with zero
// blocks, natively and decoded alike (ETC2 through the texture subsystem's
// decoder where GL lacks it), and the chain after it stays in step.
TEST_P(TextureUploadTest, ShortETCLevelsArePaddedToWholeBlocks)
{
    std::vector<uint8_t> chain;
    chain.insert(chain.end(), kETC1Diff, kETC1Diff + 8);
    chain.insert(chain.end(), kETC1Individual, kETC1Individual + 8);
    chain.insert(chain.end(), kETC1Flipped, kETC1Flipped + 2);
    chain.insert(chain.end(), kETC1Flipped, kETC1Flipped + 8); // 3x3
    chain.insert(chain.end(), kETC1Diff, kETC1Diff + 8);       // 1x1
    ASSERT_EQ(chain.size(), 34u);

    std::vector<uint8_t> padded(32, 0);
    std::memcpy(padded.data(), chain.data(), 18);
    for (int format : {34, 45})
    for (bool native : {true, false})
    {
        SCOPED_TRACE(testing::Message() << "format " << format << (native ? " native" : " decoded"));
        uint8_t decoded[8 * 8 * 4];
        ASSERT_TRUE(DecodeCompressedTextureLevel(format, 6, 6, padded.data(), padded.size(), 8, 8, decoded));
        std::vector<uint32_t> expected;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                expected.push_back(TextureTest::Pack(decoded + (y * 8 + x) * 4));
        // Exactly the stored bytes, so a read past them is a heap overflow.
        const std::vector<uint8_t> stored(chain);
        LogCapture log;
        EXPECT_EQ(UploadAndFetch(format, native, stored.data(), stored.size(), 6, 6, 3, 0), expected);
        const auto smallest = UploadAndFetch(format, native, stored.data(), stored.size(), 6, 6, 3, 2);
        ASSERT_EQ(smallest.size(), 1u);
        EXPECT_EQ(smallest[0], expected[0]) << "the 1x1 level is the ETC1 differential block's corner";
        EXPECT_FALSE(log.Contains("ends before")) << log.Text();
    }
}

TEST_P(TextureUploadTest, DataShorterThanItsLevelsStopsTheUpload)
{
    const std::vector<uint8_t> data(16 * 4 + 4 * 4 - 1, 0x7F);
    const int id = NewTexture();
    LogCapture log;
    GLTest::GLCallRecorder recorder;
    UploaderFor(GetParam())(m_Setup.device(), id, 2, data.data(), data.size(), 4, 4, 4, 3, 0, 0);
    EXPECT_EQ(recorder.Count("glTexImage2D"), 1u);
    EXPECT_TRUE(log.Contains("Texture data ends before its mip levels do")) << log.Text();
    EXPECT_EQ(GetRegisteredTextureMemory(LookupGLTexture(id)), 64u);
}

INSTANTIATE_TEST_SUITE_P(BothLevels, TextureUploadTest, ::testing::Values(2, 3),
    [](const ::testing::TestParamInfo<int>& info) { return "ES" + std::to_string(info.param); });

class TextureUploadGLES20Test : public TextureUploadTest
{
};

// Levels that exceed the size limit are dropped like skipped ones; the GL
// level is the source level minus every level dropped, and the memory record
// holds every source level.
TEST_P(TextureUploadGLES20Test, SkippedAndOversizedLevelsShiftTheGLLevels)
{
    const struct { const char* name; int maxSize; int skip; std::vector<int> widths; } cases[] = {
        {"over the size limit", 8, 0, {8, 4}},
        {"skip beyond the chain", 0, 5, {4}},
        {"skip one", 0, 1, {8, 4}},
    };
    const std::vector<uint8_t> data(16 * 16 * 4 + 8 * 8 * 4 + 4 * 4 * 4, 0x40);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        GetGraphicsCaps().maxTextureSize = c.maxSize;
        const int id = NewTexture();
        GLTest::GLCallRecorder recorder;
        m_Setup.device().UploadTexture2D(id, 2, data.data(), data.size(), 16, 16, 4, 3, 0, c.skip, 0);
        std::vector<int> widths;
        int expectedLevel = 0;
        for (const GLTest::GLCall& call : recorder.Calls())
            if (std::strcmp(call.function, "glTexImage2D") == 0)
            {
                EXPECT_EQ(call.args[1], double(expectedLevel++));
                widths.push_back(int(call.args[3]));
            }
        EXPECT_EQ(widths, c.widths);
        EXPECT_EQ(GetRegisteredTextureMemory(LookupGLTexture(id)), data.size());
    }
}

TEST_P(TextureUploadGLES20Test, WrongDimensionsAndMissingRowsAreReported)
{
    const uint8_t pixel[16] = {};
    LogCapture log;
    m_Setup.device().UploadTexture2D(NewTexture(), 3, pixel, 16, 1, 1, 4, 1, 0, 0, 0);
    EXPECT_TRUE(log.Contains("Incorrect texture dimension! (dimension = 3)")) << log.Text();
    m_Setup.device().UploadTexture3D(NewTexture(), pixel, 16, 1, 1, 1, 4, 1, 0);
    EXPECT_TRUE(log.Contains("3D textures are not supported by OpenGLES!")) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Level2, TextureUploadGLES20Test, ::testing::Values(2),
    [](const ::testing::TestParamInfo<int>&) { return std::string("ES2"); });

class TextureUploadGLES30Test : public TextureUploadTest
{
};

TEST_P(TextureUploadGLES30Test, ConversionWarnsAndETC1UsesTheETC2Format)
{
    const uint8_t argb[4] = {0xFF, 1, 2, 3};
    LogCapture log;
    UploadTexture2DGLES30(m_Setup.device(), NewTexture(), 2, argb, 4, 1, 1, 5, 1, 0, 0);
    EXPECT_TRUE(log.Contains("WARNING: no native support for texture format 5, converting to 4!\n")) << log.Text();

    GLTest::GLCallRecorder recorder;
    UploadTexture2DGLES30(m_Setup.device(), NewTexture(), 2, kETC1Diff, 8, 4, 4, 34, 1, 0, 0);
    ASSERT_EQ(recorder.Count("glCompressedTexImage2D"), 1u);
    for (const GLTest::GLCall& call : recorder.Calls())
    {
        if (std::strcmp(call.function, "glCompressedTexImage2D") == 0)
        {
            EXPECT_EQ(call.args[2], double(GL_COMPRESSED_RGB8_ETC2));
        }
    }

    LogCapture errors;
    UploadTexture3DGLES30(m_Setup.device(), NewTexture(), kDXT1, 8, 4, 4, 1, 10, 1);
    EXPECT_TRUE(errors.Contains("Compressed 3D textures are not supported!")) << errors.Text();
}

// A level count past the chain the sizes allow would shift the level sizes
// past their width: the upload is refused with an error; the full chain
// uploads every level down to 1 x 1.
TEST_P(TextureUploadGLES30Test, LevelCountsPastTheChainAreRefused)
{
    const std::vector<uint8_t> data(6 * (16 * 4 + 4 * 4 + 4), 0x40);
    const struct { int mipCount; size_t levels; } cases[] = {{3, 3}, {4, 0}, {40, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mipCount);
        LogCapture log;
        GLTest::GLCallRecorder recorder;
        UploadTexture2DGLES30(m_Setup.device(), NewTexture(), 2, data.data(), data.size() / 6, 4, 4, 4, c.mipCount, 0, 0);
        UploadTextureCubeGLES30(m_Setup.device(), NewTexture(), data.data(), data.size() / 6, 4, 4, c.mipCount, 0);
        EXPECT_EQ(recorder.Count("glTexImage2D"), c.levels * 7);
        EXPECT_EQ(log.Contains("cannot have " + std::to_string(c.mipCount) + " mip levels (at most 3)"), c.levels == 0)
            << log.Text();
    }
}

TEST_P(TextureUploadGLES30Test, ASTCUploadsNatively)
{
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions == nullptr || std::strstr(extensions, "GL_KHR_texture_compression_astc_ldr") == nullptr)
        GTEST_SKIP() << "no ASTC on this GL";
    // A void-extent block: the whole block one constant colour (opaque red).
    const uint8_t block[16] = {0xFC, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF};
    const auto texels = UploadAndFetch(48, true, block, 16, 4, 4);
    EXPECT_EQ(texels[0], 0xFF0000FFu);
}

// Every ES 3.0 render-texture colour format makes a complete framebuffer with
// the pair that allocates it, the integer formats 17-19 included.
TEST_P(TextureUploadGLES30Test, RenderTextureFormatsAllocateCompleteTargets)
{
    for (int format = 0; format <= 20; ++format)
    {
        SCOPED_TRACE(format);
        const unsigned internal = GetRenderTextureInternalFormatGLES30(format);
        if (format == 1 || format == 3)
        {
            EXPECT_EQ(internal, 0u);
            continue;
        }
        const PixelTransferGLES30 transfer = GetTransferForInternalFormatGLES30(internal);
        ASSERT_NE(transfer.format, 0u);
        GLuint texture = 0, framebuffer = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), 4, 4, 0, transfer.format, transfer.type, nullptr);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    EXPECT_EQ(GetRenderTextureInternalFormatGLES30(17), unsigned(GL_RGBA32I));
    EXPECT_EQ(GetDepthStencilRenderbufferFormatGLES30(0), unsigned(GL_STENCIL_INDEX8));
    EXPECT_EQ(GetDepthInternalFormatGLES30(3), 0u);
    m_Setup.device().InvalidateState();
}

INSTANTIATE_TEST_SUITE_P(Level3, TextureUploadGLES30Test, ::testing::Values(3),
    [](const ::testing::TestParamInfo<int>&) { return std::string("ES3"); });

TEST(TextureReadback, ReadsTheFramebufferIntoTheImageFormats)
{
    TextureTest::DeviceOnContext setup(2);
    ASSERT_TRUE(setup.ok());
    const float red[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    setup.device().Clear(1, red, 1.0f, 0);
    struct { int format; size_t bpp; std::vector<uint8_t> expected; } cases[] = {
        {4, 4, {0xFF, 0, 0, 0xFF}}, {3, 3, {0xFF, 0, 0}}, {5, 4, {0xFF, 0xFF, 0, 0}}, {7, 2, {0x00, 0xF8}}, {1, 1, {0xFF}},
    };
    for (auto& c : cases)
    {
        SCOPED_TRACE(c.format);
        std::vector<uint8_t> pixels(4 * 2 * c.bpp, 0);
        ReadbackImageTarget image{pixels.data(), 4, 2, 4 * c.bpp, c.format};
        ASSERT_TRUE(ReadbackImageGLES20(image, 0, 0, 2, 1, 1, 1));
        EXPECT_EQ(std::vector<uint8_t>(pixels.begin() + 5 * c.bpp, pixels.begin() + 6 * c.bpp), c.expected);
        EXPECT_EQ(pixels[0], 0) << "outside the rectangle";
    }
    std::vector<uint8_t> pixels(64, 0);
    ReadbackImageTarget image{pixels.data(), 4, 4, 16, 6};
    EXPECT_FALSE(ReadbackImageGLES20(image, 0, 0, 1, 1, 0, 0));
    image.format = 4;
    EXPECT_FALSE(ReadbackImageGLES20(image, 0, 0, 4, 4, 1, 0)) << "rectangle beyond the image";
}
}
