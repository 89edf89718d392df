// Texture upload for the GL ES devices: format tables, the choice between
// native upload, conversion and decoding, and the per-level GL calls.
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/Textures/TextureFormatServices.h"

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace TextureUploadGLESDetail
{
// Bytes registered per GL texture name, shared by the functions that upload, query and forget
// textures. As a function-local static it is built on first use, so it does not depend on
// initialisation order.
std::unordered_map<unsigned, size_t>& Registered()
{
    static std::unordered_map<unsigned, size_t> sizes;
    return sizes;
}

// Turns the GL name into a pointer-sized identity for the memory tracker; it is a number, not an
// address, and must not be dereferenced.
const void* MemoryKey(unsigned glName)
{
    return reinterpret_cast<const void*>(uintptr_t(glName));
}

// Drops an earlier entry first, so uploading to the same name again replaces its size instead of
// adding a second allocation. A size of 0 is recorded as well.
void RegisterTextureMemory(unsigned glName, size_t bytes)
{
    UnregisterTextureMemory(glName);
    Registered()[glName] = bytes;
    RegisterExternalAllocation(MemoryKey(glName), bytes, nullptr, __FILE__, __LINE__);
}

bool IsSRGB(int colorSpace)
{
    return colorSpace == 1 || colorSpace == 2;
}

// The range test comes before the table lookup, so a format outside 1 to kTexFormatCount - 1
// counts as unsupported rather than indexing out of bounds.
bool Supported(int format)
{
    return format > 0 && format < kTexFormatCount && GetGraphicsCaps().supportsTextureFormat[format];
}

// Binds the texture on unit 0 through the device, so the unit cache knows.
void BindForUpload(GfxDeviceBase& device, int textureID, int dimension)
{
    device.SetTexture(kShaderFragment, 0, 0, textureID, dimension, std::numeric_limits<float>::infinity());
    // Rows in the data follow each other without padding. With GL's default alignment of 4, a
    // 3-pixel RGB row of 9 bytes would be read as 12 and the following rows would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// The decoder writes rows of the block-rounded width; GL takes the level's
// own width with unpack alignment 1, so narrow levels are packed tightly.
void PackDecodedRows(std::vector<uint8_t>& decoded, int decodedWidth, int width, int height)
{
    if (decodedWidth == width)
        return;
    // Works in place from the top: row 0 already lies right, and each row moves towards the start,
    // so no unread row is overwritten. memmove is needed because a row's source and target can
    // overlap: for width 3 of 4, row 1 moves 12 bytes from offset 16 to 12.
    for (int y = 1; y < height; ++y)
        std::memmove(decoded.data() + size_t(y) * width * 4, decoded.data() + size_t(y) * decodedWidth * 4, size_t(width) * 4);
}

// Decodes one level into `out` as tightly packed RGBA rows of the level's
// size; false (out still sized and zero-filled) when decoding failed.
bool DecodeLevel(int format, int width, int height, const uint8_t* src, size_t srcSize, std::vector<uint8_t>& out)
{
    const int w4 = std::max((width + 3) & ~3, 4);
    const int h4 = std::max((height + 3) & ~3, 4);
    // `out` is reused between levels; the zero fill means a decode that fails without writing
    // leaves transparent black rather than an earlier level's pixels.
    out.assign(size_t(w4) * h4 * 4, 0);
    const bool ok = DecodeCompressedTextureLevel(format, width, height, src, srcSize, w4, h4, out.data());
    PackDecodedRows(out, w4, width, height);
    return ok;
}

// Blits a tightly packed level into `scratch` in format `to`.
const uint8_t* ConvertLevel(const uint8_t* src, int format, int to, int width, int height, std::vector<uint8_t>& scratch)
{
    // The returned pointer belongs to `scratch` and is valid until the next level is converted
    // into it.
    scratch.resize(GLTextureLevelSize(width, height, to));
    BlitTextureFormat(src, format, size_t(width) * TextureFormatBytesPerPixel(format), scratch.data(), to,
        size_t(width) * TextureFormatBytesPerPixel(to), width, height);
    return scratch.data();
}

const char* CompressedFamilyGLES20(int format)
{
    if (format >= 30 && format <= 33)
        return "PVRTC";
    if (format >= 10 && format <= 12)
        return "DXT";
    if (format == 34)
        return "ETC";
    if (format == 35 || format == 36)
        return "ATC";
    return nullptr;
}

// The result goes straight into a %s, so unlike the ES 2.0 variant it gives a word, not null, for
// unnamed formats such as the ASTC range.
const char* CompressedFamilyGLES30(int format)
{
    if (format >= 30 && format <= 33)
        return "PVRTC";
    if (format >= 10 && format <= 12)
        return "DXT";
    if (format == 34)
        return "ETC1";
    if (format == 35 || format == 36)
        return "ATC";
    if (format >= 41 && format <= 44)
        return "EAC";
    if (format >= 45 && format <= 47)
        return "ETC2";
    return "UNKNOWN";
}

// One level taken from the data, as GL takes it: `data` holds `size` bytes,
// which are whole blocks.
struct WalkedLevel
{
    // Null marks the end of the data and stops the caller's loop. Otherwise it points into the
    // source data or into LevelWalk's `padded`, so it must be used before the next TakeLevel.
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// A cursor over mip levels stored back to back, largest first. Each take moves it on, so callers
// must take the levels in order, including those they do not upload.
struct LevelWalk
{
    LevelWalk(const uint8_t* levels, size_t size) : data(levels), remaining(size) {}

    const uint8_t* data;
    size_t remaining;
    // Holds a level stored shorter than its whole blocks, zero-padded.
    std::vector<uint8_t> padded;

    // The next `bytes`, or null (reported) when the data ends first.
    const uint8_t* Take(size_t bytes)
    {
        if (data == nullptr || bytes > remaining)
        {
            ErrorString("Texture data ends before its mip levels do");
            return nullptr;
        }
        const uint8_t* level = data;
        data += bytes;
        remaining -= bytes;
        return level;
    }

    // The next mip level of `width` x `height`. Its stored size is the texture
    // formats' one; an ETC-family level whose side is no multiple of 4 is
    // stored shorter than the whole blocks GL takes, so it is copied into a
    // zeroed buffer of whole blocks (the stored bytes are the leading blocks).
    WalkedLevel TakeLevel(int width, int height, int format)
    {
        const size_t stored = TextureLevelSize(width, height, format);
        const size_t whole = GLTextureLevelSize(width, height, format);
        const uint8_t* level = Take(stored);
        if (level == nullptr)
            return {};
        if (stored >= whole)
            return {level, stored};
        padded.assign(whole, 0);
        std::memcpy(padded.data(), level, stored);
        return {padded.data(), whole};
    }
};
} // namespace TextureUploadGLESDetail

// 0 stands both for a name that is not registered and for one registered with no bytes.
size_t GetRegisteredTextureMemory(unsigned glName)
{
    auto& sizes = TextureUploadGLESDetail::Registered();
    auto it = sizes.find(glName);
    return it == sizes.end() ? 0 : it->second;
}

// The erase result guards the tracker call, so names without an entry are ignored and a second
// call does nothing more.
void UnregisterTextureMemory(unsigned glName)
{
    auto& sizes = TextureUploadGLESDetail::Registered();
    if (sizes.erase(glName) != 0)
        UnregisterExternalAllocation(TextureUploadGLESDetail::MemoryKey(glName));
}

// A row holds the transfer format, its sRGB twin, the pixel type and, last, the engine format to
// convert to. A zero format means there is no direct GL form, a zero type marks a compressed
// format, and a zero sRGB twin makes the upload use the linear format.
TextureFormatGLES GetTextureFormatGLES20(int format)
{
    switch (format)
    {
    case 1:
        return {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, GL_ALPHA, 0};
    case 2:
    case 13:
        return {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, GL_RGBA, 0};
    case 3:
        return {GL_RGB, GL_SRGB_EXT, GL_UNSIGNED_BYTE, GL_RGB, 0};
    case 4:
        return {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_UNSIGNED_BYTE, GL_RGBA, 0};
    case 5:
        return {0, 0, 0, 0, 4};
    case 6:
        return {GL_RGBA, GL_SRGB_ALPHA_EXT, GL_HALF_FLOAT_OES, GL_RGBA, 4};
    case 7:
        return {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, GL_RGB, 0};
    case 8:
        return {0, 0, 0, 0, 3};
    case 9:
        return {0, 0, 0, 0, 1};
    case 10:
        return {GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_SRGB_S3TC_DXT1_EXT, 0, 0, 0};
    case 11:
        return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT3_EXT, 0, 0, 0};
    case 12:
        return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT, 0, 0, 0};
    case 14:
        return {GL_BGRA_EXT, GL_BGRA_EXT, GL_UNSIGNED_BYTE, GL_RGBA, 0};
    case 30:
        return {GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, 0, 0, 0, 0};
    case 31:
        return {GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 0, 0, 0, 0};
    case 32:
        return {GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, 0, 0, 0, 0};
    case 33:
        return {GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 0, 0, 0, 0};
    case 34:
        return {GL_ETC1_RGB8_OES, 0, 0, 0, 0};
    case 35:
        return {GL_ATC_RGB_AMD, 0, 0, 0, 0};
    case 36:
        return {GL_ATC_RGBA_INTERPOLATED_ALPHA_AMD, 0, 0, 0, 0};
    default:
        return {};
    }
}

// The first value, `kind`, steers the ES 3.0 uploads: 1 sends pixels as they are, 2 converts to
// the engine format in the last value, 3 is compressed, and 0, the default row, is unsupported.
// Internal formats are listed apart from the transfer format and type.
TextureFormatGLES30 GetTextureFormatGLES30(int format)
{
    static const unsigned kAstc[6] = {GL_COMPRESSED_RGBA_ASTC_4x4_KHR, GL_COMPRESSED_RGBA_ASTC_5x5_KHR,
        GL_COMPRESSED_RGBA_ASTC_6x6_KHR, GL_COMPRESSED_RGBA_ASTC_8x8_KHR, GL_COMPRESSED_RGBA_ASTC_10x10_KHR,
        GL_COMPRESSED_RGBA_ASTC_12x12_KHR};
    switch (format)
    {
    case 1:
        return {1, GL_ALPHA, 0, GL_ALPHA, GL_UNSIGNED_BYTE, 0};
    case 2:
    case 13:
        return {1, GL_RGBA4, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 0};
    case 3:
        return {1, GL_RGB8, GL_SRGB8, GL_RGB, GL_UNSIGNED_BYTE, 0};
    case 4:
        return {1, GL_RGBA8, GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, 0};
    case 5:
        return {2, 0, 0, 0, 0, 4};
    case 6:
        return {1, GL_RGBA16F, 0, GL_RGBA, GL_HALF_FLOAT, 0};
    case 7:
        return {1, GL_RGB565, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 0};
    case 8:
        return {2, 0, 0, 0, 0, 3};
    case 9:
        return {1, GL_LUMINANCE, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, 0};
    case 10:
    case 11:
    case 12:
    {
        const TextureFormatGLES row = GetTextureFormatGLES20(format);
        return {3, row.format, row.srgbFormat, 0, 0, 0};
    }
    case 30:
    case 31:
    case 32:
    case 33:
    case 35:
    case 36:
        return {3, GetTextureFormatGLES20(format).format, 0, 0, 0, 0};
    // ETC2 decoders read ETC1 RGB blocks too, so ETC1 data goes up under the ES 3.0 core format.
    case 34:
        return {3, GL_COMPRESSED_RGB8_ETC2, 0, 0, 0, 0};
    case 37:
        return {1, GL_BGRA_EXT, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, 0};
    case 41:
        return {3, GL_COMPRESSED_R11_EAC, 0, 0, 0, 0};
    case 42:
        return {3, GL_COMPRESSED_SIGNED_R11_EAC, 0, 0, 0, 0};
    case 43:
        return {3, GL_COMPRESSED_RG11_EAC, 0, 0, 0, 0};
    case 44:
        return {3, GL_COMPRESSED_SIGNED_RG11_EAC, 0, 0, 0, 0};
    case 45:
        return {3, GL_COMPRESSED_RGB8_ETC2, 0, 0, 0, 0};
    case 46:
        return {3, GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2, 0, 0, 0, 0};
    case 47:
        return {3, GL_COMPRESSED_RGBA8_ETC2_EAC, 0, 0, 0, 0};
    default:
        // 48 to 53 and 54 to 59 map to the same six block sizes, in the edge order
        // GLTextureLevelSize uses, so the two tables must stay in step: 50 and 56 both give 6 x 6.
        if (format >= 48 && format <= 59)
            return {3, kAstc[(format - 48) % 6], 0, 0, 0, 0};
        return {};
    }
}

// Decides between sending the data as it is, converting pixels and decoding blocks. Format 5 gives
// upload format 4 without decoding; format 12 on a device that lacks it gives 4 with decoding.
UploadFormatChoice ChooseGLES20UploadFormat(int format, bool warn)
{
    using namespace TextureUploadGLESDetail;
    const TextureFormatGLES row = GetTextureFormatGLES20(format);
    if (row.format != 0 && Supported(format))
        return {format, false};
    UploadFormatChoice choice;
    choice.uploadFormat = row.fallback != 0 ? row.fallback : kTexFormatRGBA32;
    choice.decompress = IsCompressedTextureFormat(format);
    if (choice.decompress && warn)
        if (const char* family = CompressedFamilyGLES20(format))
            ConsolePrintf("WARNING: %s texture format is not supported, decompressing texture\n", family);
    return choice;
}

size_t CompressedLevelSizeGLES20(int format, int width, int height)
{
    const bool es2Compressed = (format >= 10 && format <= 12) || (format >= 30 && format <= 36);
    return es2Compressed ? GLTextureLevelSize(width, height, format) : 0;
}

namespace TextureUploadGLESDetail
{
// The ES 2.0 upload of one level in its chosen form; false stops the upload.
bool UploadLevelGLES20(GLenum target, int glLevel, int format, const UploadFormatChoice& choice, bool srgb,
    const uint8_t* src, size_t srcSize, int width, int height, std::vector<uint8_t>& scratch)
{
    // Points at the caller's data until a conversion below redirects it to `scratch`; `sendFormat`
    // changes with it, because the GL row is looked up for what is actually sent.
    const uint8_t* pixels = src;
    int sendFormat = format;
    if (choice.decompress)
    {
        // A failed decode is reported, but the level still goes up, so the chain has no hole.
        if (!DecodeLevel(format, width, height, src, srcSize, scratch))
            ErrorString("Decompressing level " + std::to_string(glLevel) + " failed!");
        pixels = scratch.data();
        sendFormat = kTexFormatRGBA32;
    }
    else if (choice.uploadFormat != format)
    {
        ConvertLevel(src, format, choice.uploadFormat, width, height, scratch);
        pixels = scratch.data();
        sendFormat = choice.uploadFormat;
    }
    const TextureFormatGLES row = GetTextureFormatGLES20(sendFormat);
    // Falls back to the linear format when the row has no sRGB form, as for PVRTC and ETC1.
    const unsigned glFormat = srgb && row.srgbFormat != 0 ? row.srgbFormat : row.format;
    if (glFormat == 0)
    {
        ErrorString("Format not supported: " + std::to_string(sendFormat) + "!");
        return false;
    }
    // A zero type marks compressed data. Its size is recomputed from the dimensions and equals the
    // whole-block size TakeLevel delivers.
    if (row.type == 0)
        glCompressedTexImage2D(target, glLevel, glFormat, width, height, 0,
            GLsizei(CompressedLevelSizeGLES20(sendFormat, width, height)), pixels);
    else
        glTexImage2D(target, glLevel, GLint(sendFormat == 14 ? GL_RGBA : glFormat), width, height, 0, glFormat, row.type, pixels);
    return true;
}
} // namespace TextureUploadGLESDetail

// Walks the chain from the largest level, leaves out the first `skipMipLevels` and those above the
// device's size limit, and numbers the rest from GL level 0. The old memory entry is dropped at
// the start and the new one written at the end.
void UploadTexture2DGLES20(GfxDeviceBase& device, int textureID, int dimension, const uint8_t* data, size_t dataSize,
    int width, int height, int format, int mipCount, int skipMipLevels, int colorSpace)
{
    using namespace TextureUploadGLESDetail;
    if (dimension != 2)
    {
        ErrorString("Incorrect texture dimension! (dimension = " + std::to_string(dimension) + ")");
        return;
    }
    const GLuint name = GetOrCreateGLTexture(textureID);
    UnregisterTextureMemory(name);
    BindForUpload(device, textureID, 2);
    const GfxCaps& caps = GetGraphicsCaps();
    // At least one level is kept: with 5 levels and a skip of 9 the result is 4. With no levels,
    // mipCount - 1 is -1 and the outer max gives 0.
    const int skip = std::max(0, std::min(mipCount - 1, skipMipLevels));
    if (caps.hasMipMaxLevel && mipCount > 0)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL_APPLE, mipCount - 1);
    if (mipCount <= 0)
    {
        RegisterTextureMemory(name, 0);
        return;
    }
    const UploadFormatChoice choice = ChooseGLES20UploadFormat(format, true);
    const bool srgb = IsSRGB(colorSpace);
    LevelWalk walk{data, dataSize};
    std::vector<uint8_t> scratch;
    size_t total = 0;
    int skipped = 0;
    for (int level = 0; level < mipCount; ++level)
    {
        // Taken before the skip test, since the cursor has to move past skipped levels too.
        const WalkedLevel src = walk.TakeLevel(width, height, format);
        if (src.data == nullptr)
            break;
        total += src.size;
        // A limit of 0 switches the size test off. With a limit of 4096, an 8192 x 8192 level 0 is
        // skipped, and level 1 of 4096 x 4096 goes up as GL level 1 - 1 = 0.
        if (level < skip || (caps.maxTextureSize > 0 && (width > caps.maxTextureSize || height > caps.maxTextureSize)))
            ++skipped;
        else if (!UploadLevelGLES20(GL_TEXTURE_2D, level - skipped, format, choice, srgb, src.data, src.size, width, height,
                     scratch))
            break;
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
    RegisterTextureMemory(name, total);
}

// The data holds six runs of `faceSize` bytes, each with the mip chain of one face; the registered
// total covers the levels taken from them together.
void UploadTextureCubeGLES20(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t faceSize, int size,
    int format, int mipCount, int colorSpace)
{
    using namespace TextureUploadGLESDetail;
    const GLuint name = GetOrCreateGLTexture(textureID);
    UnregisterTextureMemory(name);
    BindForUpload(device, textureID, 4);
    const UploadFormatChoice choice = ChooseGLES20UploadFormat(format, true);
    const bool srgb = IsSRGB(colorSpace);
    std::vector<uint8_t> scratch;
    size_t total = 0;
    for (int face = 0; face < 6 && data != nullptr; ++face)
    {
        // A new walk per face starts at the face's own offset, so a face whose levels end early
        // does not shift the faces after it.
        LevelWalk walk{data + size_t(face) * faceSize, faceSize};
        int edge = size;
        bool ok = true;
        // There are two ways out: missing data ends this face and goes on with the next, while a
        // refused format clears `ok` and ends the whole upload, as it would fail for the other
        // faces too.
        for (int level = 0; level < mipCount && ok; ++level)
        {
            const WalkedLevel src = walk.TakeLevel(edge, edge, format);
            if (src.data == nullptr)
                break;
            total += src.size;
            // The six cube face targets are consecutive GL values, in the order +X, -X, +Y, -Y,
            // +Z, -Z.
            ok = UploadLevelGLES20(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, format, choice, srgb, src.data, src.size,
                edge, edge, scratch);
            edge = std::max(1, edge / 2);
        }
        if (!ok)
            break;
    }
    RegisterTextureMemory(name, total);
}

void UploadTextureSubData2DGLES20(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t dataSize, int mipLevel,
    int x, int y, int width, int height, int format, int colorSpace)
{
    // Looks the name up without creating it, so updating a texture that has no GL name does
    // nothing.
    const GLuint name = LookupGLTexture(textureID);
    if (name == 0 || data == nullptr || width <= 0 || height <= 0)
        return;
    if (GLTextureLevelSize(width, height, format) > dataSize)
    {
        ErrorString("Texture data ends before its mip levels do");
        return;
    }
    TextureUploadGLESDetail::BindForUpload(device, textureID, 2);
    // glTexSubImage2D works on the active unit's texture, so unit 0, where the texture was bound,
    // is made active.
    glActiveTexture(GL_TEXTURE0);
    const UploadFormatChoice choice = ChooseGLES20UploadFormat(format, false);
    const uint8_t* pixels = data;
    std::vector<uint8_t> scratch;
    int sendFormat = format;
    if (choice.decompress)
        return;
    if (choice.uploadFormat != format)
    {
        TextureUploadGLESDetail::ConvertLevel(data, format, choice.uploadFormat, width, height, scratch);
        pixels = scratch.data();
        sendFormat = choice.uploadFormat;
    }
    const TextureFormatGLES row = GetTextureFormatGLES20(sendFormat);
    // Same choice as in UploadLevelGLES20: ES 2.0 wants an update to use the format the level was
    // created with.
    const unsigned glFormat = TextureUploadGLESDetail::IsSRGB(colorSpace) && row.srgbFormat != 0 ? row.srgbFormat : row.format;
    if (row.type == 0)
        return;
    glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, glFormat, row.type, pixels);
}

namespace TextureUploadGLESDetail
{
// Called once per upload rather than per level. A supported compressed format falls through both
// tests and prints nothing.
void WarnES3(int format, const TextureFormatGLES30& row)
{
    if (row.kind == 3 && !Supported(format))
        ConsolePrintf("WARNING: %s compressed texture format not supported, decompressing!\n", CompressedFamilyGLES30(format));
    else if (row.kind == 2)
        ConsolePrintf("WARNING: no native support for texture format %d, converting to %d!\n", format, row.convertTo);
}

// The number of levels of a full chain for a w x h level 0 (1 x 1 at its end).
int MipChainLength(int width, int height)
{
    // The longer side decides, as the shorter one stays at 1: 8 x 2 counts 8, 4, 2, 1, which is
    // four levels.
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

// False, with an error, for a level count the sizes cannot have: the level
// sizes would be shifted past their width.
bool CheckMipCount(int width, int height, int mipCount)
{
    const int chain = MipChainLength(width, height);
    if (mipCount <= chain)
        return true;
    ErrorString("Texture of " + std::to_string(width) + "x" + std::to_string(height) + " cannot have " +
        std::to_string(mipCount) + " mip levels (at most " + std::to_string(chain) + "); not uploaded");
    return false;
}

// Returns the bytes uploaded for the level.
size_t UploadLevelGLES30(GLenum target, int level, int format, const TextureFormatGLES30& row, bool srgb, const uint8_t* src,
    size_t srcSize, int width, int height, std::vector<uint8_t>& scratch)
{
    // An sRGB request survives the decoding, because the decoded RGBA pixels then get the sRGB
    // internal format.
    if (row.kind == 3 && !Supported(format))
    {
        if (!DecodeLevel(format, width, height, src, srcSize, scratch))
            ErrorString("Decompressing level " + std::to_string(level) + " failed!");
        glTexImage2D(target, level, GLint(srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8), width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
            scratch.data());
        return size_t(width) * height * 4;
    }
    if (row.kind == 3)
    {
        // The whole-block size, which TakeLevel has already padded `src` to; passing unpadded data
        // would let GL read past its end.
        const size_t bytes = GLTextureLevelSize(width, height, format);
        const unsigned internal = srgb && row.srgbInternalFormat != 0 ? row.srgbInternalFormat : row.internalFormat;
        glCompressedTexImage2D(target, level, internal, width, height, 0, GLsizei(bytes), src);
        return bytes;
    }
    if (row.kind == 2)
    {
        // The target format's row supplies the GL values, as a kind 2 row has none of its own.
        const TextureFormatGLES30 to = GetTextureFormatGLES30(row.convertTo);
        ConvertLevel(src, format, row.convertTo, width, height, scratch);
        const unsigned internal = srgb && to.srgbInternalFormat != 0 ? to.srgbInternalFormat : to.internalFormat;
        glTexImage2D(target, level, GLint(internal), width, height, 0, to.format, to.type, scratch.data());
        return scratch.size();
    }
    if (row.kind == 1)
    {
        const unsigned internal = srgb && row.srgbInternalFormat != 0 ? row.srgbInternalFormat : row.internalFormat;
        glTexImage2D(target, level, GLint(internal), width, height, 0, row.format, row.type, src);
        return GLTextureLevelSize(width, height, format);
    }
    ErrorString("Format not supported: " + std::to_string(format) + "!");
    return 0;
}
} // namespace TextureUploadGLESDetail

void UploadTexture2DGLES30(GfxDeviceBase& device, int textureID, int dimension, const uint8_t* data, size_t dataSize,
    int width, int height, int format, int mipCount, int skipMipLevels, int colorSpace)
{
    using namespace TextureUploadGLESDetail;
    // Refused before any state is touched, so a texture uploaded earlier keeps its pixels and its
    // memory entry.
    if (!CheckMipCount(width, height, mipCount))
        return;
    const TextureFormatGLES30 row = GetTextureFormatGLES30(format);
    WarnES3(format, row);
    const GLuint name = GetOrCreateGLTexture(textureID);
    UnregisterTextureMemory(name);
    const GLenum target = dimension == 4 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    BindForUpload(device, textureID, dimension);
    LevelWalk walk{data, dataSize};
    const int skip = std::max(0, std::min(mipCount - 1, skipMipLevels));
    for (int i = 0; i < skip; ++i)
        walk.TakeLevel(std::max(1, width >> i), std::max(1, height >> i), format);
    // Makes the first kept level the new level 0: 256 x 64 with 9 levels and a skip of 2 becomes
    // 64 x 16 with 7.
    mipCount -= skip;
    width = std::max(1, width >> skip);
    height = std::max(1, height >> skip);
    std::vector<uint8_t> scratch;
    size_t total = 0;
    for (int i = 0; i < mipCount; ++i)
    {
        // Shifts the size of level 0 instead of halving step by step; CheckMipCount keeps the
        // shift below the width of an int.
        const int w = std::max(1, width >> i);
        const int h = std::max(1, height >> i);
        const WalkedLevel src = walk.TakeLevel(w, h, format);
        if (src.data == nullptr)
            break;
        total += UploadLevelGLES30(GL_TEXTURE_2D, i, format, row, IsSRGB(colorSpace), src.data, src.size, w, h, scratch);
    }
    // GL treats a mipmapped texture as complete when the levels up to the maximum exist, so the
    // maximum is lowered from its default of 1000 to the last level of this chain.
    if (mipCount > 0)
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, std::max(0, mipCount - 1));
    RegisterTextureMemory(name, total);
}

void UploadTextureCubeGLES30(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t faceSize, int size,
    int format, int mipCount, int colorSpace)
{
    using namespace TextureUploadGLESDetail;
    if (!CheckMipCount(size, size, mipCount))
        return;
    const TextureFormatGLES30 row = GetTextureFormatGLES30(format);
    WarnES3(format, row);
    const GLuint name = GetOrCreateGLTexture(textureID);
    UnregisterTextureMemory(name);
    BindForUpload(device, textureID, 4);
    std::vector<uint8_t> scratch;
    size_t total = 0;
    for (int face = 0; face < 6 && data != nullptr; ++face)
    {
        LevelWalk walk{data + size_t(face) * faceSize, faceSize};
        for (int i = 0; i < mipCount; ++i)
        {
            const int edge = std::max(1, size >> i);
            const WalkedLevel src = walk.TakeLevel(edge, edge, format);
            if (src.data == nullptr)
                break;
            total += UploadLevelGLES30(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, i, format, row, IsSRGB(colorSpace), src.data,
                src.size, edge,
                edge, scratch);
        }
    }
    if (mipCount > 0)
        glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, mipCount - 1);
    RegisterTextureMemory(name, total);
}

void UploadTexture3DGLES30(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t dataSize, int width,
    int height, int depth, int format, int mipCount)
{
    using namespace TextureUploadGLESDetail;
    const TextureFormatGLES30 row = GetTextureFormatGLES30(format);
    // Both refusals come before the GL name is requested, so a failure leaves the texture as it
    // was.
    if (row.kind == 3)
    {
        ErrorString("Compressed 3D textures are not supported!");
        return;
    }
    if (row.kind == 0)
    {
        ErrorString("Format not supported: " + std::to_string(format) + "!");
        return;
    }
    WarnES3(format, row);
    const GLuint name = GetOrCreateGLTexture(textureID);
    UnregisterTextureMemory(name);
    BindForUpload(device, textureID, 3);
    const TextureFormatGLES30 send = row.kind == 2 ? GetTextureFormatGLES30(row.convertTo) : row;
    const int sendFormat = row.kind == 2 ? row.convertTo : format;
    LevelWalk walk{data, dataSize};
    std::vector<uint8_t> scratch;
    size_t total = 0;
    for (int i = 0; i < mipCount; ++i)
    {
        const size_t slice = GLTextureLevelSize(width, height, format);
        // Take is used rather than TakeLevel because compressed formats were refused above, so no
        // block padding can arise.
        const uint8_t* src = walk.Take(slice * size_t(depth));
        if (src == nullptr)
            break;
        const uint8_t* pixels = src;
        if (row.kind == 2)
        {
            const size_t out = GLTextureLevelSize(width, height, sendFormat);
            scratch.resize(out * size_t(depth));
            // BlitTextureFormat handles flat images, so slices are converted one at a time, each
            // at its own offset in both buffers.
            for (int z = 0; z < depth; ++z)
                BlitTextureFormat(src + slice * z, format, size_t(width) * TextureFormatBytesPerPixel(format),
                    scratch.data() + out * z, sendFormat, size_t(width) * TextureFormatBytesPerPixel(sendFormat), width, height);
            pixels = scratch.data();
        }
        glTexImage3D(GL_TEXTURE_3D, i, GLint(send.internalFormat), width, height, depth, 0, send.format, send.type, pixels);
        total += GLTextureLevelSize(width, height, sendFormat) * size_t(depth);
        // Depth halves too, unlike the layers of an array texture: 16 x 16 x 4, then 8 x 8 x 2,
        // then 4 x 4 x 1.
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        depth = std::max(1, depth / 2);
    }
    if (mipCount > 0)
        glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAX_LEVEL, mipCount - 1);
    RegisterTextureMemory(name, total);
}

void UploadTextureSubData2DGLES30(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t dataSize, int mipLevel,
    int x, int y, int width, int height, int format, int colorSpace)
{
    using namespace TextureUploadGLESDetail;
    (void)colorSpace;
    // The sides are tested first because GLTextureLevelSize treats those below 1 as 1 and would
    // give an empty region a size. Bad arguments and short data share one message.
    if (data == nullptr || width <= 0 || height <= 0 || GLTextureLevelSize(width, height, format) > dataSize)
    {
        ErrorString("Texture data ends before its mip levels do");
        return;
    }
    GetOrCreateGLTexture(textureID);
    BindForUpload(device, textureID, 2);
    const TextureFormatGLES30 row = GetTextureFormatGLES30(format);
    // Block data can go into the texture directly. GL demands that offsets lie on block borders
    // and that sizes be whole blocks unless the region reaches the level's edge, so callers have
    // to pass such regions.
    if (row.kind == 3 && Supported(format))
    {
        glCompressedTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, row.internalFormat,
            GLsizei(GLTextureLevelSize(width, height, format)), data);
        return;
    }
    std::vector<uint8_t> scratch;
    // UploadLevelGLES30 creates textures of an unsupported compressed format as RGBA, so an update
    // has to be decoded to match.
    if (row.kind == 3)
    {
        WarnES3(format, row);
        if (!DecodeLevel(format, width, height, data, dataSize, scratch))
            ErrorString("Decompressing texture data failed!");
        glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
        return;
    }
    if (row.kind == 2)
    {
        WarnES3(format, row);
        const TextureFormatGLES30 to = GetTextureFormatGLES30(row.convertTo);
        ConvertLevel(data, format, row.convertTo, width, height, scratch);
        glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, to.format, to.type, scratch.data());
        return;
    }
    if (row.kind == 1)
        glTexSubImage2D(GL_TEXTURE_2D, mipLevel, x, y, width, height, row.format, row.type, data);
}

bool CanReadbackIntoImage(const ReadbackImageTarget& image, int width, int height, int destX, int destY)
{
    const int f = image.format;
    // The formats let through are ones Pack can write, which the conversion path of
    // ReadbackImageGLES20 relies on.
    if (f != 1 && f != 3 && f != 4 && f != 5 && f != 7)
        return false;
    // Subtracting instead of adding destX + width avoids integer overflow, and a region wider than
    // the image makes the right side negative and fails. For an image 64 wide and a region of 16,
    // destX is at most 48.
    return image.data != nullptr && width > 0 && height > 0 && destX >= 0 && destY >= 0 && destX <= image.width - width &&
        destY <= image.height - height;
}

bool ReadbackImageGLES20(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY)
{
    if (!CanReadbackIntoImage(image, width, height, destX, destY))
        return false;
    const int f = image.format;
    // The default pack alignment of 4 could pad the rows of formats with 1 to 3 bytes per pixel in
    // the direct read.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const int bpp = TextureFormatBytesPerPixel(f);
    const TextureFormatGLES row = GetTextureFormatGLES20(f);
    GLint readFormat = 0;
    GLint readType = 0;
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readFormat);
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_TYPE, &readType);
    uint8_t* dest = image.data + size_t(destY) * image.rowBytes + size_t(destX) * bpp;
    // ES 2.0 guarantees two read formats: RGBA bytes and one pair the implementation names. The
    // direct read needs the image's format to be that pair and its rows to have no gap, as
    // glReadPixels writes them back to back.
    if (unsigned(readFormat) == row.format && unsigned(readType) == row.type && width == image.width &&
        image.rowBytes == size_t(width) * bpp)
    {
        glReadPixels(x, y, width, height, row.format, row.type, dest);
        return true;
    }
    // Otherwise RGBA bytes are read into a temporary and converted row by row, which respects
    // `rowBytes`.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    BlitTextureFormat(rgba.data(), kTexFormatRGBA32, size_t(width) * 4, dest, f, image.rowBytes, width, height);
    return true;
}

// Entries 1 and 3 of the table are 0, meaning no colour format, while numbers outside the table
// fall back to RGBA8, so a caller has to test for 0.
unsigned GetRenderTextureInternalFormatGLES30(int format)
{
    static const unsigned kFormats[20] = {GL_RGBA8, 0, GL_RGBA16F, 0, GL_RGB565, GL_RGBA4, GL_RGB5_A1, GL_RGBA8, GL_RGB10_A2,
        GL_R11F_G11F_B10F, GL_RGBA8, GL_RGBA32F, GL_RG32F, GL_RG16F, GL_R32F, GL_R16F, GL_R8, GL_RGBA32I, GL_RG32I, GL_R32I};
    if (format >= 0 && format < 20)
        return kFormats[format];
    return GL_RGBA8;
}

unsigned GetDepthInternalFormatGLES30(int depthFormat)
{
    return depthFormat == 1 ? GL_DEPTH_COMPONENT16 : depthFormat == 2 ? GL_DEPTH_COMPONENT24 : 0;
}

// ES 3.0 has no 16-bit depth packed with stencil, so formats 1 and 2 both get 24-bit depth; 0 asks
// for stencil alone.
unsigned GetDepthStencilRenderbufferFormatGLES30(int depthFormat)
{
    return depthFormat == 0 ? GL_STENCIL_INDEX8 : (depthFormat == 1 || depthFormat == 2) ? GL_DEPTH24_STENCIL8 : 0;
}

// ES 3.0 accepts just certain format and type pairs for a sized internal format, even when no
// pixels are passed. Linear and sRGB variants share a pair, and integer formats need the _INTEGER
// transfer formats.
PixelTransferGLES30 GetTransferForInternalFormatGLES30(unsigned internalFormat)
{
    switch (internalFormat)
    {
    case GL_RGBA8:
    case GL_SRGB8_ALPHA8:
        return {GL_RGBA, GL_UNSIGNED_BYTE};
    case GL_RGB8:
    case GL_SRGB8:
        return {GL_RGB, GL_UNSIGNED_BYTE};
    case GL_RG8:
        return {GL_RG, GL_UNSIGNED_BYTE};
    case GL_R8:
        return {GL_RED, GL_UNSIGNED_BYTE};
    case GL_RGBA4:
        return {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case GL_RGB5_A1:
        return {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    case GL_RGB565:
        return {GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case GL_RGB10_A2:
        return {GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV};
    case GL_RGB10_A2UI:
        return {GL_RGBA_INTEGER, GL_UNSIGNED_INT_2_10_10_10_REV};
    case GL_RGBA16F:
        return {GL_RGBA, GL_HALF_FLOAT};
    case GL_RGB16F:
        return {GL_RGB, GL_HALF_FLOAT};
    case GL_RG16F:
        return {GL_RG, GL_HALF_FLOAT};
    case GL_R16F:
        return {GL_RED, GL_HALF_FLOAT};
    case GL_RGBA32F:
        return {GL_RGBA, GL_FLOAT};
    case GL_RGB32F:
        return {GL_RGB, GL_FLOAT};
    case GL_RG32F:
        return {GL_RG, GL_FLOAT};
    case GL_R32F:
        return {GL_RED, GL_FLOAT};
    case GL_R11F_G11F_B10F:
        return {GL_RGB, GL_UNSIGNED_INT_10F_11F_11F_REV};
    case GL_RGB9_E5:
        return {GL_RGB, GL_UNSIGNED_INT_5_9_9_9_REV};
    case GL_RGBA32I:
        return {GL_RGBA_INTEGER, GL_INT};
    case GL_RG32I:
        return {GL_RG_INTEGER, GL_INT};
    case GL_R32I:
        return {GL_RED_INTEGER, GL_INT};
    case GL_RGBA32UI:
        return {GL_RGBA_INTEGER, GL_UNSIGNED_INT};
    case GL_RG16I:
        return {GL_RG_INTEGER, GL_SHORT};
    case GL_RG8UI:
        return {GL_RG_INTEGER, GL_UNSIGNED_BYTE};
    case GL_DEPTH_COMPONENT16:
        return {GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    case GL_DEPTH_COMPONENT24:
        return {GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case GL_DEPTH_COMPONENT32F:
        return {GL_DEPTH_COMPONENT, GL_FLOAT};
    case GL_DEPTH24_STENCIL8:
        return {GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8};
    case GL_DEPTH32F_STENCIL8:
        return {GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV};
    default:
        return {};
    }
}

// Rebuilds the format from the channel bits of the bound framebuffer. sRGB cannot be told apart
// this way: an SRGB8_ALPHA8 buffer also reads 8, 8, 8, 8 and comes back as GL_RGBA8.
unsigned GetCurrentColorBufferFormatGLES30()
{
    GLint r = 0, g = 0, b = 0, a = 0;
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &g);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    if (r == 4 && g == 4 && b == 4 && a == 4)
        return GL_RGBA4;
    if (r == 5 && g == 5 && b == 5 && a == 1)
        return GL_RGB5_A1;
    if (r == 5 && g == 6 && b == 5 && a == 0)
        return GL_RGB565;
    if (r == 8 && g == 8 && b == 8)
        return a == 8 ? GL_RGBA8 : a == 0 ? GL_RGB8 : 0;
    return 0;
}
