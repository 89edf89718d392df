// Built-in textures: their contents and the device records they feed.
#include "Runtime/Graphics/Textures/BuiltinTextures.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/Texture3D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Tests/Runtime/Graphics/Textures/TextureObjectsTestSupport.h"

#include <cmath>
#include <cstring>

namespace BuiltinTexturesTestsDetail
{
// Checks the pixels of the built-in textures and the defaults that CreateBuiltinTextures gives the
// device. The two plain tests call the fill functions on local buffers or compare single values,
// with no fixture. The fixture test creates the textures, then looks them up through the
// accessors, the device's builtin values and DefaultTextureIDForDimension. Those lookups depend on
// the capability flag in force at creation, so the flag is set first.
class BuiltinTexturesTest : public TextureObjectsTest
{
protected:
    void SetUp() override
    {
        RecordClassCallbacks_Texture2D();
        RecordClassCallbacks_Texture3D();
        RecordClassCallbacks_Cubemap();
        // A fatal failure inside the base call returns from that call alone; the wrapper makes
        // this function stop as well.
        ASSERT_NO_FATAL_FAILURE(TextureObjectsTest::SetUp());
    }
};
} // namespace BuiltinTexturesTestsDetail
using namespace BuiltinTexturesTestsDetail;

TEST(BuiltinTextureContentsTests, FalloffAttenuationAndDither)
{
    EXPECT_EQ(FalloffValue(32, 32, 64, 64), 255);
    EXPECT_EQ(FalloffValue(0, 32, 64, 64), 0);
    // Column 48 is halfway from the centre at 32 to the edge at 64. The expected 191 is 0.75 × 255
    // = 191.25 cut down, which fits 1 − d² at d = 0.5; a linear ramp would give about 127.
    EXPECT_EQ(FalloffValue(48, 32, 64, 64), 191);
    EXPECT_FLOAT_EQ(AttenuationValue(0), 1.0f);
    EXPECT_FLOAT_EQ(AttenuationValue(655), 1.0f / (25.0f * (655.0f / 1024.0f) + 1.0f));
    // By index 700 the value has dropped below the curve 1 / (25t + 1). At 1023 that curve would
    // still give about 0.0385, so the 0.001 tolerance below demands a fade to zero.
    EXPECT_LT(AttenuationValue(700), 1.0f / (25.0f * (700.0f / 1024.0f) + 1.0f));
    EXPECT_NEAR(AttenuationValue(1023), 0.0f, 0.001f);
    uint8_t slice[16];
    FillDitherMaskSlice(slice, 0);
    EXPECT_EQ(std::vector<uint8_t>(slice, slice + 16), std::vector<uint8_t>(16, 0));
    FillDitherMaskSlice(slice, 15);
    EXPECT_EQ(std::vector<uint8_t>(slice, slice + 16), std::vector<uint8_t>(16, 255));
    uint8_t low[16], high[16];
    FillDitherMaskSlice(low, 3);
    FillDitherMaskSlice(high, 12);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(low[j] ^ high[j], 255) << j;
    // Thresholds 0, 2 and 1 are below 3.
    EXPECT_EQ(low[0], 255);
    EXPECT_EQ(low[8], 255);
    EXPECT_EQ(low[10], 255);
    EXPECT_EQ(low[2], 0);
}

TEST(BuiltinTextureContentsTests, RandomRotationStartsFromTheFixedState)
{
    // First xorshift128 step from (0, 1, 0x6C078966, 0x714ACB3F).
    uint32_t x = 0, w = 0x714ACB3F;
    // With x = 0, t stays 0, so first is 0x714ACB3F ^ 0xE29 = 0x714AC516.
    uint32_t t = x ^ (x << 11);
    t ^= t >> 8;
    const uint32_t first = w ^ (w >> 19) ^ t;
    float k;
    const uint32_t kBits = 0x34000001;
    // The copied bits make a float one step above 2^-23, which scales the 23 masked bits to
    // between 0 and 1. Here 0x4AC516 gives about 0.584, an angle near 3.67 radians.
    std::memcpy(&k, &kBits, 4);
    const float angle = (float(first & 0x7FFFFF) * k) * 6.2831855f;
    uint8_t pixel[4];
    FillRandomRotationPixels(pixel, 1);
    EXPECT_EQ(pixel[0], uint8_t(std::cos(angle) / 2 + 0.5f > 1 ? 255 : (std::cos(angle) / 2 + 0.5f) * 255 + 0.5f));
    EXPECT_EQ(pixel[3], pixel[0]);
    // The two middle bytes encode values of opposite sign, a and 1 − a after mapping, so they add
    // up to 255 give or take rounding.
    EXPECT_NEAR(int(pixel[1]) + int(pixel[2]), 255, 1);
}

TEST_F(BuiltinTexturesTest, CreatedOnceAndBoundToTheDeviceRecords)
{
    GetGraphicsCaps().supports3DTextures = false;
    CreateBuiltinTextures();
    Texture2D* white = BuiltinWhiteTexture();
    ASSERT_NE(white, nullptr);
    // A repeated call must keep the existing objects, or pointers already handed out would no
    // longer match.
    CreateBuiltinTextures();
    EXPECT_EQ(BuiltinWhiteTexture(), white);
    EXPECT_EQ(white->GetRawImageData()[0], 255);
    EXPECT_EQ(BuiltinBlackTexture()->GetRawImageData()[3], 0);
    EXPECT_EQ(BuiltinFalloffTexture()->GetRawImageData()[32 * 64 + 32], 255);
    EXPECT_EQ(BuiltinFalloffTexture()->GetWrapMode(), 1);
    EXPECT_EQ(BuiltinAttenuationTexture()->GetTextureFormat(), kTextureFormatAlpha8);
    EXPECT_EQ(BuiltinAttenuationTexture()->GetRawImageData()[0], 255);
    // Filled in place, then each uploaded: a texture never uploaded samples
    // as black whatever its pixels say.
    for (Texture2D* texture : {white, BuiltinBlackTexture(), BuiltinFalloffTexture(), BuiltinAttenuationTexture()})
        EXPECT_TRUE(texture->IsTextureUploaded()) << texture->GetName();

    const BuiltinShaderValues& values = device.GetBuiltinParamValues();
    EXPECT_EQ(values.GetTexEnv(0).GetTextureID(), white->GetTextureID());
    EXPECT_EQ(values.GetTexEnv(8).GetTextureID(), BuiltinBlackTextureID());
    // No 3-D support: no dither mask, and dimension 3 has no default.
    EXPECT_EQ(values.GetTexEnv(12).GetTextureID(), 0);
    EXPECT_EQ(DefaultTextureIDForDimension(kTexDim3D), 0);
    EXPECT_NE(DefaultTextureIDForDimension(kTexDim2D), 0);
    EXPECT_EQ(DefaultTextureIDForDimension(kTexDimAny), DefaultTextureIDForDimension(kTexDim2D));
    EXPECT_NE(DefaultTextureIDForDimension(kTexDimCube), 0);
    EXPECT_EQ(DefaultTextureIDForDimension(kTexDim1D), 0);
    // white_TexelSize: (1/4, 1/4, 4, 4); the random rotation's is 1/16.
    EXPECT_FLOAT_EQ(values.GetVector(85).x, 0.25f);
    EXPECT_FLOAT_EQ(values.GetVector(85).z, 4.0f);
    EXPECT_FLOAT_EQ(values.GetVector(100).x, 1.0f / 16);
}
