// Built-in textures: creation, contents and device records. The device
// offers no texture upload yet, so the textures are made and bound but not
// resident on the device.
#include "Runtime/Graphics/Textures/BuiltinTextures.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/BuiltinShaderParamNames.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Textures/Cubemap.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/Texture3D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <cmath>
#include <cstring>

namespace
{
// The pointers are null until CreateBuiltinTextures has run, and the accessors at the end of the
// file pass that null on. default3D and ditherMask stay null on a device without 3-D textures.
struct BuiltinSet
{
    bool created = false;
    Texture2D* bump = nullptr;
    Texture2D* white = nullptr;
    Texture2D* black = nullptr;
    Texture2D* randomRotation = nullptr;
    Texture2D* red = nullptr;
    Texture2D* grey = nullptr;
    Texture2D* greyRamp = nullptr;
    Texture2D* falloff = nullptr;
    Texture2D* attenuation = nullptr;
    Texture2D* default2D = nullptr;
    Texture3D* default3D = nullptr;
    Cubemap* defaultCube = nullptr;
    Texture3D* ditherMask = nullptr;
};

// A function-local static is constructed at first use, so callers don't depend on the order of
// static initialisation.
BuiltinSet& Builtins()
{
    static BuiltinSet set;
    return set;
}

constexpr int kBuiltinHideFlags = 13;
// The first built-in texel-size vector ("white_TexelSize").
constexpr int kFirstBuiltinTexelSizeVector = 85;

// Takes a new object through its set-up by hand: instance ID, Reset, then AwakeFromLoad. The
// texture has no size or pixels yet; the caller follows with InitTexture.
template<class T>
T* NewBuiltin()
{
    T* texture = NUVRA_NEW(T, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->Reset();
    texture->AwakeFromLoad(kAwakeDefault);
    texture->SetHideFlags(kBuiltinHideFlags);
    return texture;
}

Texture2D* Make2D(int width, int height, int format, bool mipMap, const uint8_t rgba[4])
{
    Texture2D* texture = NewBuiltin<Texture2D>();
    texture->InitTexture(width, height, format, mipMap ? kTextureInitMipMap : 0, 1);
    texture->SetAnisoLevel(0);
    uint8_t* p = texture->GetRawImageData();
    // The fill writes four bytes per pixel, so a colour may be given only with a 32-bit format.
    // Callers with other formats, or with computed contents, pass null and fill the pixels
    // themselves.
    if (p && rgba)
        for (int i = 0; i < width * height; ++i)
            std::memcpy(p + 4 * i, rgba, 4);
    // Runs after the fill because the smaller levels are derived from the base pixels.
    if (mipMap)
        texture->RebuildMipMap();
    return texture;
}

// Xorshift state with fixed seeds, so the sequence is the same in each process. It carries on
// between calls: a second FillRandomRotationPixels gives different pixels. The four words must not
// all be zero, or the output would stay zero.
uint32_t g_RandomX = 0, g_RandomY = 1, g_RandomZ = 0x6C078966, g_RandomW = 0x714ACB3F;

// The first call has x = 0, so t = 0 and the result is w ^ (w >> 19) = 0x714ACB3F ^ 0xE29 =
// 0x714AC516.
uint32_t NextRandom()
{
    uint32_t t = g_RandomX ^ (g_RandomX << 11);
    t ^= t >> 8;
    g_RandomX = g_RandomY;
    g_RandomY = g_RandomZ;
    g_RandomZ = g_RandomW;
    g_RandomW = g_RandomW ^ (g_RandomW >> 19) ^ t;
    return g_RandomW;
}

uint8_t Quantize(float v)
{
    if (v > 1.0f)
        return 255;
    return uint8_t(std::max(v, 0.0f) * 255.0f + 0.5f);
}

// Copying the bytes gives the exact bit pattern without breaking the aliasing rules.
float FloatFromBits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}
} // namespace

void FillRandomRotationPixels(uint8_t* rgba, int count)
{
    // Just above 2^-23, so the 23-bit r below scales to 0..1 and the angle spans a full turn. A
    // 23-bit integer converts to float without rounding.
    const float k = FloatFromBits(0x34000001);
    for (int i = 0; i < count; ++i, rgba += 4)
    {
        const uint32_t r = NextRandom() & 0x7FFFFF;
        const float angle = (float(r) * k) * 6.2831855f;
        const float c = std::cos(angle), s = std::sin(angle);
        // The 2 × 2 rotation matrix (cos, -sin, sin, cos), moved from -1..1 to 0..1. Angle 0 gives
        // (255, 128, 128, 255). The last entry equals the first, so it is copied.
        rgba[0] = Quantize(c / 2 + 0.5f);
        rgba[1] = Quantize(-s / 2 + 0.5f);
        rgba[2] = Quantize(s / 2 + 0.5f);
        rgba[3] = rgba[0];
    }
}

// One minus the squared distance from the centre texel, cut off at 0. In a 64 × 64 image (32, 32)
// gives 255, (48, 32) gives 0.75 · 255 = 191, (0, 32) gives 0 and (63, 32) gives 16, as the centre
// lies half a texel off the middle. Width and height must be at least 2, since half of each is a
// divisor.
uint8_t FalloffValue(int x, int y, int width, int height)
{
    const float dx = float(x - width / 2) / float(width / 2);
    const float dy = float(y - height / 2) / float(height / 2);
    return uint8_t(std::floor((1.0f - std::min(1.0f, dx * dx + dy * dy)) * 255.0f + 0.5f));
}

// 1 / (25t + 1) up to a knee at about 0.64, then the same curve times a factor falling linearly
// from 1 to 0 at t = 1, so it ends without a step. x = 512 gives 1 / 13.5 = 0.074; x = 768 gives
// 0.0506 · 0.694 = 0.035.
float AttenuationValue(int x)
{
    const float t = float(x) / 1024.0f;
    const float knee = FloatFromBits(0x3F23D70B);
    const float span = -FloatFromBits(0xBEB851EA);
    const float base = 1.0f / (25.0f * t + 1.0f);
    if (t < knee)
        return base;
    if (t <= 1.0f)
        return base * ((t - knee) / -span + 1.0f);
    return 0.0f;
}

// Slices 0 to 7 light as many texels as their number, and slice 15 - n is the inverse of slice n.
// Slice 7 therefore lights 7 texels, slice 8 lights 9 and slice 15 all 16.
void FillDitherMaskSlice(uint8_t out[16], int slice)
{
    // The order in which texels light up. i never exceeds 7, so the texels marked 9 stay unset in
    // the first half and lit in the second.
    static const int kThresholds[16] = {0, 9, 3, 9, 9, 4, 9, 7, 2, 9, 1, 9, 9, 6, 9, 5};
    const int i = slice < 8 ? slice : 15 - slice;
    for (int j = 0; j < 16; ++j)
    {
        const bool set = kThresholds[j] < i;
        out[j] = (slice < 8 ? set : !set) ? 255 : 0;
    }
}

void CreateBuiltinTextures()
{
    BuiltinSet& b = Builtins();
    if (b.created)
        return;
    // Set before the work starts, so a nested call returns instead of building a second set.
    b.created = true;
    const uint8_t bump[4] = {127, 127, 255, 127}, white[4] = {255, 255, 255, 255}, black[4] = {0, 0, 0, 0};
    const uint8_t red[4] = {255, 0, 0, 0}, grey[4] = {127, 127, 127, 127}, half[4] = {128, 128, 128, 128};
    b.bump = Make2D(4, 4, kTextureFormatRGBA32, false, bump);
    b.white = Make2D(4, 4, kTextureFormatRGBA32, false, white);
    b.black = Make2D(4, 4, kTextureFormatRGBA32, false, black);
    b.randomRotation = Make2D(16, 16, kTextureFormatRGBA32, false, nullptr);
    if (uint8_t* p = b.randomRotation->GetRawImageData())
        FillRandomRotationPixels(p, 16 * 16);
    b.red = Make2D(4, 4, kTextureFormatRGBA32, true, red);
    b.grey = Make2D(4, 4, kTextureFormatRGBA32, false, grey);

    b.greyRamp = Make2D(256, 2, kTextureFormatRGBA32, false, nullptr);
    b.greyRamp->SetWrapMode(1);
    if (uint8_t* p = b.greyRamp->GetRawImageData())
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 256; ++x)
                std::memset(p + (y * 256 + x) * 4, x, 4);

    b.falloff = Make2D(64, 64, kTextureFormatAlpha8, false, nullptr);
    b.falloff->SetWrapMode(1);
    if (uint8_t* p = b.falloff->GetRawImageData())
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                p[y * 64 + x] = FalloffValue(x, y, 64, 64);

    // The curve's tail is low, so 16 bits keep far more steps: 0.035 at x = 768 is stored as 2304
    // rather than 9. The same flag picks the format and the bytes written per pixel below; the two
    // must agree.
    const bool alpha16 = GetGraphicsCaps().supportsTextureFormat[kTextureFormatAlpha16];
    b.attenuation = Make2D(1024, 1, alpha16 ? kTextureFormatAlpha16 : kTextureFormatAlpha8, false, nullptr);
    b.attenuation->SetWrapMode(1);
    if (uint8_t* p = b.attenuation->GetRawImageData())
        for (int x = 0; x < 1024; ++x)
        {
            const float f = AttenuationValue(x);
            if (alpha16)
            {
                const uint16_t v = uint16_t(std::floor(f * 65535.0f + 0.5f));
                std::memcpy(p + 2 * x, &v, 2);
            }
            else
                p[x] = uint8_t(std::floor(f * 255.0f + 0.5f));
        }

    b.default2D = Make2D(16, 16, kTextureFormatRGBA32, false, half);
    if (GetGraphicsCaps().supports3DTextures)
    {
        b.default3D = NewBuiltin<Texture3D>();
        if (b.default3D->InitTexture(1, 1, 1, kTextureFormatRGBA32, false))
            std::memcpy(b.default3D->GetData(), half, 4);
    }
    b.defaultCube = NewBuiltin<Cubemap>();
    // The six faces lie one after another, GetCompleteImageSize() bytes apart.
    if (b.defaultCube->InitTexture(1, 1, kTextureFormatRGBA32, 0))
        for (int f = 0; f < 6; ++f)
            std::memcpy(b.defaultCube->GetRawImageData() + f * b.defaultCube->GetCompleteImageSize(), half, 4);
    b.defaultCube->SetWrapMode(1);
    if (GetGraphicsCaps().supports3DTextures)
    {
        b.ditherMask = NewBuiltin<Texture3D>();
        b.ditherMask->SetFilterMode(0);
        b.ditherMask->SetAnisoLevel(0);
        if (b.ditherMask->InitTexture(4, 4, 16, kTextureFormatAlpha8, false))
            for (int slice = 0; slice < 16; ++slice)
                FillDitherMaskSlice(b.ditherMask->GetData() + 16 * slice, slice);
    }
    // Their pixels are filled in place above; each is uploaded once whole.
    for (Texture2D* texture : {b.bump, b.white, b.black, b.randomRotation, b.red, b.grey, b.greyRamp, b.falloff,
             b.attenuation, b.default2D})
        if (texture != nullptr)
            texture->UploadTexture(true);
    if (b.default3D != nullptr)
        b.default3D->UploadTexture(true);
    b.defaultCube->UploadTexture(true);
    if (b.ditherMask != nullptr)
        b.ditherMask->UploadTexture(true);
    // Bindings left without a texture fall back to these.
    SetDefaultTextureIDForDimension(kTexDim2D, b.default2D->GetTextureID());
    // Bindings that name no particular dimension also get the 2-D texture.
    SetDefaultTextureIDForDimension(kTexDimAny, b.default2D->GetTextureID());
    SetDefaultTextureIDForDimension(kTexDim3D, b.default3D ? b.default3D->GetTextureID() : 0);
    SetDefaultTextureIDForDimension(kTexDimCube, b.defaultCube->GetTextureID());
    // Comes last because it hands the finished textures to the device records.
    BindBuiltinTextures();
}

// Does nothing until both the device and the textures exist, so it may be called at any time.
void BindBuiltinTextures()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    const BuiltinSet& b = Builtins();
    if (!device || !b.created)
        return;
    // The position in this array is the record index, so the order must match the device's records
    // and kVectorOffsets below.
    Texture* const records[BuiltinShaderParam::kTextureCount] = {b.white, b.black, b.red, b.grey, b.grey, b.greyRamp,
        b.greyRamp, b.bump, b.black, b.black, b.black, b.black, b.ditherMask, b.randomRotation};
    // The texel-size vectors follow the records' order, with two vectors of
    // other textures between the lightmap ones and the dither mask.
    static const int kVectorOffsets[BuiltinShaderParam::kTextureCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    // Record 12, the dither mask, has offset 14 and so uses vector 85 + 14 = 99.
    for (int i = 0; i < BuiltinShaderParam::kTextureCount; ++i)
        device->GetBuiltinParamValues().GetWritableTexEnv(i).SetTextureWithTexelSize(
            records[i], nullptr, kFirstBuiltinTexelSizeVector + kVectorOffsets[i]);
}

Texture2D* BuiltinWhiteTexture() { return Builtins().white; }
Texture2D* BuiltinBlackTexture() { return Builtins().black; }
Texture2D* BuiltinAttenuationTexture() { return Builtins().attenuation; }
Texture2D* BuiltinFalloffTexture() { return Builtins().falloff; }
int BuiltinBlackTextureID() { return Builtins().black ? Builtins().black->GetTextureID() : 0; }
