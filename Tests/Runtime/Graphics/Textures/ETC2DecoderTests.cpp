// ETC2 decoding: hand-built blocks for the edge cases, and random blocks of
// every mode checked bit for bit against Mesa's own decoding, read back
// through texelFetch from a headless GL ES 3 context.
#include "Runtime/Graphics/Textures/ETC2Decoder.h"

#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ETC2DecoderTestsDetail
{
void PutBigEndian(std::vector<uint8_t>& out, uint64_t v)
{
    for (int i = 7; i >= 0; --i)
        out.push_back(uint8_t(v >> (8 * i)));
}

// Differential mode: base 5-bit colours, zero deltas, both tables 0,
// opacity bit 33 as given, all pixel indices `index`.
uint64_t DifferentialBlock(uint32_t r, uint32_t g, uint32_t b, bool bit33, int index)
{
    uint64_t high = uint64_t(r) << 27 | uint64_t(g) << 19 | uint64_t(b) << 11 | (bit33 ? 2u : 0u);
    uint32_t msb = (index & 2) ? 0xFFFF : 0, lsb = (index & 1) ? 0xFFFF : 0;
    return high << 32 | uint64_t(msb) << 16 | lsb;
}

std::vector<uint8_t> Decode(int format, const std::vector<uint8_t>& blocks, int w, int h, int dw, int dh)
{
    std::vector<uint8_t> out(size_t(dw) * size_t(dh) * 4, 0xCD);
    EXPECT_TRUE(DecompressNativeTextureFormat(format, w, h, blocks.data(), blocks.size(), dw, dh, out.data()));
    return out;
}

GLuint CompileShader(GLenum type, const char* text)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// Mesa's decoding of a w × h level, rows bottom first as GL stores them
// (row y of the level is texel row y).
std::vector<uint8_t> DecodeOnMesa(GLenum internalFormat, const std::vector<uint8_t>& blocks, int w, int h)
{
    GLTest::OffscreenTarget target(w, h);
    if (!target.ok())
        return {};
    const char* vs = "#version 300 es\nin vec2 p;\nvoid main() { gl_Position = vec4(p, 0.0, 1.0); }\n";
    const char* fs = "#version 300 es\nprecision highp float;\nuniform highp sampler2D t;\nout vec4 c;\n"
                     "void main() { c = texelFetch(t, ivec2(gl_FragCoord.xy), 0); }\n";
    GLuint program = glCreateProgram();
    glAttachShader(program, CompileShader(GL_VERTEX_SHADER, vs));
    glAttachShader(program, CompileShader(GL_FRAGMENT_SHADER, fs));
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, GLsizei(blocks.size()), blocks.data());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    target.Bind();
    glViewport(0, 0, w, h);
    glDisable(GL_BLEND);
    glUseProgram(program);
    const float quad[] = {-1, -1, 3, -1, -1, 3};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    return pixels;
}
} // namespace ETC2DecoderTestsDetail
using namespace ETC2DecoderTestsDetail;

TEST(ETC2DecoderTests, PartialBlocksAreClippedToTheDestination)
{
    std::vector<uint8_t> blocks;
    for (uint32_t i = 0; i < 4; ++i)
        PutBigEndian(blocks, DifferentialBlock(i * 8, 0, 0, true, 0));
    std::vector<uint8_t> out = Decode(kTextureFormatETC2_RGB, blocks, 6, 6, 6, 6);
    // Pixel (5, 5) comes from the fourth block; red 24 expands to 198,
    // plus modifier 2.
    EXPECT_EQ(out[(5 * 6 + 5) * 4], 200);
    EXPECT_EQ(out[(5 * 6 + 5) * 4 + 3], 255);
    // Into 8 × 4 only the first block row is written.
    std::vector<uint8_t> wide = Decode(kTextureFormatETC2_RGB, blocks, 6, 6, 8, 4);
    EXPECT_EQ(wide[4 * 4], 66 + 2);
    EXPECT_EQ(wide[(3 * 8 + 7) * 4 + 3], 255);
}

TEST(ETC2DecoderTests, PunchthroughIndexTwoIsTransparent)
{
    std::vector<uint8_t> blocks;
    PutBigEndian(blocks, DifferentialBlock(20, 10, 5, false, 2));
    std::vector<uint8_t> clear = Decode(kTextureFormatETC2_RGBA1, blocks, 4, 4, 4, 4);
    EXPECT_EQ(clear, std::vector<uint8_t>(64, 0));
    std::vector<uint8_t> opaque = Decode(kTextureFormatETC2_RGB, blocks, 4, 4, 4, 4);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(opaque[size_t(i) * 4 + 3], 255);
    // Without punch-through the clear bit 33 selects individual mode: red
    // is the top four bits, 1010, as 170, with modifier -2.
    EXPECT_EQ(opaque[0], 170 - 2);
}

TEST(ETC2DecoderTests, EACAlphaWithMultiplierZeroIsTheBase)
{
    std::vector<uint8_t> blocks;
    PutBigEndian(blocks, 0xFF0F'FFFF'FFFF'FFFFull);
    PutBigEndian(blocks, DifferentialBlock(1, 2, 3, true, 1));
    std::vector<uint8_t> out = Decode(kTextureFormatETC2_RGBA8, blocks, 4, 4, 4, 4);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(out[size_t(i) * 4 + 3], 255);
}

TEST(ETC2DecoderTests, ShortSourceDecodesOnlyTheBlocksPresent)
{
    // A 5 × 5 level is stored as 13 bytes, though its blocks take 32: only
    // the first block is present.
    std::vector<uint8_t> blocks;
    PutBigEndian(blocks, DifferentialBlock(31, 31, 31, true, 0));
    blocks.resize(TextureLevelSize(5, 5, kTextureFormatETC2_RGB), 0);
    std::vector<uint8_t> out = Decode(kTextureFormatETC2_RGB, blocks, 5, 5, 5, 5);
    EXPECT_EQ(out[0], 255);
    EXPECT_EQ(out[4 * 4], 0xCD);
    EXPECT_EQ(out[(4 * 5) * 4], 0xCD);
}

TEST(ETC2DecoderTests, RandomBlocksMatchMesa)
{
    GLTest::ContextScope scope(3);
    ASSERT_TRUE(scope.ok());
    struct Format { int format; GLenum gl; size_t blockBytes; };
    const Format formats[] = {{kTextureFormatETC2_RGB, GL_COMPRESSED_RGB8_ETC2, 8},
        {kTextureFormatETC2_RGBA1, GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2, 8},
        {kTextureFormatETC2_RGBA8, GL_COMPRESSED_RGBA8_ETC2_EAC, 16}};
    std::mt19937_64 random(2024);
    const int size = 64;
    for (const Format& f : formats)
    {
        std::vector<uint8_t> blocks;
        for (int i = 0; i < (size / 4) * (size / 4); ++i)
        {
            if (f.blockBytes == 16)
                PutBigEndian(blocks, random());
            uint64_t colour = random();
            // A quarter of the blocks individual (or, with punch-through,
            // transparent-capable), the rest in the examined modes.
            if (i % 4 == 0)
                colour &= ~(1ull << 33);
            else
                colour |= 1ull << 33;
            PutBigEndian(blocks, colour);
        }
        std::vector<uint8_t> ours = Decode(f.format, blocks, size, size, size, size);
        std::vector<uint8_t> mesa = DecodeOnMesa(f.gl, blocks, size, size);
        ASSERT_EQ(mesa.size(), ours.size());
        int mismatches = 0;
        for (size_t p = 0; p < ours.size() / 4 && mismatches < 5; ++p)
        {
            if (std::equal(ours.begin() + long(p * 4), ours.begin() + long(p * 4 + 4), mesa.begin() + long(p * 4)))
                continue;
            ++mismatches;
            size_t block = (p / size / 4) * (size / 4) + (p % size) / 4;
            ADD_FAILURE() << "format " << f.format << " pixel (" << p % size << ", " << p / size << ") block " << block
                          << ": ours " << int(ours[p * 4]) << "," << int(ours[p * 4 + 1]) << "," << int(ours[p * 4 + 2])
                          << "," << int(ours[p * 4 + 3]) << " mesa " << int(mesa[p * 4]) << "," << int(mesa[p * 4 + 1])
                          << "," << int(mesa[p * 4 + 2]) << "," << int(mesa[p * 4 + 3]);
        }
    }
}
