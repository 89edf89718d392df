// Outputs of the procedural kit in the device formats, checked by decoding
// them again: PVRTC and ETC1 by the engine's software decoders, DXT by
// libsquish's own decoder. A constant colour the format can hold comes back
// exactly; tiling noise comes back within the format's error.
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <gtest/gtest.h>
#include <squish.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace ProceduralOutputEncodingTestsDetail
{
// A 16 x 16 output of `node` (the graph's only output) in the given format.
std::vector<uint8_t> Compute(const std::string& node, unsigned format)
{
    const ptk::ProceduralKitOps& kit = ptk::GetProceduralKitOps();
    std::vector<uint8_t> package;
    std::string error;
    // The two 4s of $outputsize are powers of two: 2^4 = 16, which the width check below confirms.
    // The output is declared with uid 2, the number the shuffle map and the record request use
    // again. Steps are checked with EXPECT because gtest's ASSERT macros need a void function, so
    // a failed step is recorded and the run goes on.
    EXPECT_TRUE(ptk::CompilePackageText("graph G\n input 1 $outputsize 8 4 4\n node n " + node + "\n output 2 1 n\n", package,
        error))
        << error;
    ptk::LinkerContext* lc = nullptr;
    ptk::LinkerHandle* lh = nullptr;
    kit.linkerContextInit(&lc, ptk::kLinkerVersion, 19);
    kit.linkerHandleInit(&lh, lc);
    EXPECT_EQ(kit.linkerHandlePushAssemblyMemory(lh, package.data(), package.size()), 0);
    // Four entries of 16 bytes, one for each channel of the new output: the source uid at offset 0
    // and the source channel at offset 4. Entry 3, for instance, writes at bytes 48 and 52.
    // Channel c takes channel c of output 2, so the shuffle changes the format and leaves the
    // channel order alone. Bytes not written stay zero.
    uint8_t map[68] = {};
    for (unsigned c = 0; c < 4; ++c)
    {
        const unsigned uid = 2;
        std::memcpy(map + 16 * c, &uid, 4);
        std::memcpy(map + 16 * c + 4, &c, 4);
    }
    unsigned out = 0;
    // The call fills `out` with the uid of the shuffled output; the push and the fetch below must
    // name that uid, not 2.
    EXPECT_EQ(kit.linkerHandleShuffleOutput(lh, &out, format, 1, 2, map), 0);
    kit.linkerHandleSelectOutputs(lh, 2, 0);
    kit.linkerHandleSelectOutputs(lh, 1, 2);
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    EXPECT_EQ(kit.linkerHandleLink(lh, &bytes, &size), 0);
    // The linked bytes are copied into 32-bit words, which gives them word alignment. The count
    // rounds up (5 bytes take 2 words), while handleInit still gets the exact size. The vector has
    // to outlive the handle, which is released further down.
    std::vector<uint32_t> linked((size + 3) / 4);
    std::memcpy(linked.data(), bytes, size);
    ptk::Context* context = nullptr;
    ptk::Handle* handle = nullptr;
    kit.contextInit(&context, nullptr, ptk::kRuntimeVersion, 0);
    EXPECT_EQ(kit.handleInit(&handle, context, linked.data(), size), 0);
    kit.handlePushOutputs(handle, ptk::kOutputsList, &out, 1);
    EXPECT_EQ(kit.handleStart(handle, 0), 0);
    ptk::TextureRecord record;
    EXPECT_EQ(kit.handleGetOutput(handle, 2, out, 1, &record), 0);
    EXPECT_EQ(record.width, 16);
    EXPECT_EQ(record.format, format);
    // Bytes of the top level. 16 x 16 pixels are 16 blocks of 4 x 4: DXT5 takes 16 bytes a block,
    // 256 in all; DXT1 and ETC1 take 8, 128 in all; PVRTC at 4 bits a pixel is 128 too. RGBA8 is
    // 16 x 16 x 4 = 1024.
    const size_t levelSize = format == ptk::kFormatDXT5 ? 256 : format == ptk::kFormatRGBA8 ? 1024 : 128;
    std::vector<uint8_t> encoded(static_cast<uint8_t*>(record.pixels), static_cast<uint8_t*>(record.pixels) + levelSize);
    // The pixels belong to the caller once fetched, so they are copied out first and freed here.
    std::free(record.pixels);
    // Each handle goes before the context it was made from.
    kit.handleRelease(handle);
    kit.contextRelease(context);
    kit.linkerHandleRelease(lh);
    kit.linkerContextRelease(lc);
    return encoded;
}

// Gives four bytes a pixel for each format, so the tests can index pixel i, channel c as i * 4 +
// c. Formats other than the two DXT ones and PVRTC4 are decoded as ETC.
std::vector<uint8_t> Decode(unsigned format, const std::vector<uint8_t>& encoded)
{
    std::vector<uint8_t> rgba(16 * 16 * 4, 0);
    if (format == ptk::kFormatDXT1 || format == ptk::kFormatDXT5)
        squish::DecompressImage(rgba.data(), 16, 16, encoded.data(), format == ptk::kFormatDXT1 ? squish::kDxt1 : squish::kDxt5);
    else
        EXPECT_TRUE(DecompressNativeTextureFormat(format == ptk::kFormatPVRTC4 ? kTextureFormatPVRTC_RGB4 : kTextureFormatETC_RGB4,
            16, 16, encoded.data(), encoded.size(), 16, 16, rgba.data()));
    return rgba;
}
} // namespace ProceduralOutputEncodingTestsDetail
using namespace ProceduralOutputEncodingTestsDetail;

class ProceduralOutputEncoding : public ::testing::TestWithParam<unsigned>
{
};

TEST_P(ProceduralOutputEncoding, AConstantColourComesBackExactly)
{
    // 255, 132, 0 and grey 128 are held exactly by PVRTC's five bits, ETC1's
    // base and modifiers and DXT's end points.
    const unsigned format = GetParam();
    // ETC1 adds one modifier to all three channels of a pixel and has no modifier of zero, so it
    // cannot hold 255 and 0 together: +2 keeps 255 by clamping but turns 0 into 2. Grey has no
    // such conflict: the four-bit base 8 expands to 136, and modifier -8 gives 128.
    const bool grey = format == ptk::kFormatETC1;
    // The constants are the bytes divided by 255: 0.51765 x 255 is about 132, and 0.50196 x 255
    // about 128. In PVRTC's five bits 132 is the value 16, expanded as 16 x 8 + 4.
    const std::string node = grey ? "constant p0=0.50196 p1=0.50196 p2=0.50196 p3=1" : "constant p0=1 p1=0.51765 p2=0 p3=1";
    const std::vector<uint8_t> rgba = Decode(format, Compute(node, format));
    const uint8_t expected[3] = {uint8_t(grey ? 128 : 255), uint8_t(grey ? 128 : 132), uint8_t(grey ? 128 : 0)};
    for (size_t i = 0; i < 16 * 16; ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(rgba[i * 4 + size_t(c)], expected[c]) << "pixel " << i << " channel " << c;
}

TEST_P(ProceduralOutputEncoding, TilingNoiseComesBackWithinTheFormatsError)
{
    // PVRTC blends across the wrapped edges, so the pattern must tile.
    const unsigned format = GetParam();
    const std::string node = "noise p0=2 p1=2 p2=3";
    // The same graph without compression serves as the reference, so the difference measured is
    // that of the encoder and decoder and not of the noise.
    const std::vector<uint8_t> reference = Compute(node, ptk::kFormatRGBA8);
    const std::vector<uint8_t> rgba = Decode(format, Compute(node, format));
    double error = 0;
    for (size_t i = 0; i < 16 * 16; ++i)
        for (int c = 0; c < 3; ++c)
        {
            const double d = double(rgba[i * 4 + size_t(c)]) - double(reference[i * 4 + size_t(c)]);
            error += d * d;
        }
    // The mean runs over 768 samples, 256 pixels by three colour channels; alpha is left out. An
    // error of exactly 12 in each sample would already fail.
    const double rms = std::sqrt(error / (16 * 16 * 3));
    EXPECT_LT(rms, 12.0) << "format " << format;
}

// Both tests run once for each value, eight runs in all. A format added here also needs its level
// size in Compute and its decoder in Decode, or it falls to 128 bytes and ETC.
INSTANTIATE_TEST_SUITE_P(Formats, ProceduralOutputEncoding,
    ::testing::Values(unsigned(ptk::kFormatPVRTC4), unsigned(ptk::kFormatETC1), unsigned(ptk::kFormatDXT1),
        unsigned(ptk::kFormatDXT5)));
