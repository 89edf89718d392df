// Putting texture pixels into GL texture objects for the GL ES devices: the
// per-format GL tables of ES 2.0 and ES 3.0, conversion of formats GL cannot
// take, software decoding of compressed formats the GPU lacks (with a console
// warning), mip skipping and the texture-memory accounting. The device entry
// points (UploadTexture2D and its kin) call these after their own checks;
// the texture is bound to unit 0 through the device so its cache stays true.
#pragma once

#include <cstddef>
#include <cstdint>

class GfxDeviceBase;

// One GL row of a format table: GL format, its sRGB form and the type of
// uncompressed data (0 for compressed), the internal format glTexImage2D
// takes, and the format to convert to when GL has no row (0: none).
struct TextureFormatGLES
{
    unsigned format = 0;
    unsigned srgbFormat = 0;
    unsigned type = 0;
    unsigned internalFormat = 0;
    int fallback = 0;
};

// The ES 2.0 row of an engine format (formats without one answer a zero row).
TextureFormatGLES GetTextureFormatGLES20(int format);

// ES 3.0 rows: kind 1 native uncompressed, 2 converted to `convertTo`, 3
// compressed, 0 none.
struct TextureFormatGLES30
{
    int kind = 0;
    unsigned internalFormat = 0;
    unsigned srgbInternalFormat = 0;
    unsigned format = 0;
    unsigned type = 0;
    int convertTo = 0;
};
TextureFormatGLES30 GetTextureFormatGLES30(int format);

// The ES 2.0 decision for an engine format: the format the upload sends and
// whether the data must be decoded first (compressed formats GL lacks).
// Prints the family's decompression warning when `warn`.
struct UploadFormatChoice
{
    int uploadFormat = 0;
    bool decompress = false;
};
UploadFormatChoice ChooseGLES20UploadFormat(int format, bool warn);

// Bytes of the compressed data glCompressedTexImage2D receives for one level
// on ES 2.0 (DXT, PVRTC, ETC1, ATC); 0 for other formats.
size_t CompressedLevelSizeGLES20(int format, int width, int height);

// ES 3.0 render-texture storage. The colour internal format of a
// render-texture format (formats above 19 and unknown ones give GL_RGBA8;
// the depth numbers 1 and 3 give 0); 17-19 are the 32-bit integer formats
// with four, two and one channel, the same family as 11, 12 and 14.
unsigned GetRenderTextureInternalFormatGLES30(int format);
// Depth format (1 16-bit, 2 24-bit) to its depth internal format, and to the
// stencil-capable renderbuffer format (0 stencil only, 1 and 2 24/8); 0 for
// others.
unsigned GetDepthInternalFormatGLES30(int depthFormat);
unsigned GetDepthStencilRenderbufferFormatGLES30(int depthFormat);
// The (format, type) pair that allocates a sized internal format; (0, 0)
// outside the table.
struct PixelTransferGLES30
{
    unsigned format = 0;
    unsigned type = 0;
};
PixelTransferGLES30 GetTransferForInternalFormatGLES30(unsigned internalFormat);
// The format of the bound colour buffer from its bit counts (GL_RGBA4,
// GL_RGB5_A1, GL_RGB565, GL_RGB8, GL_RGBA8, else 0).
unsigned GetCurrentColorBufferFormatGLES30();

// Uploads. `data` holds every mip level of the engine format, largest first,
// tightly packed; `dataSize` is its byte count and the upload stops (with an
// error) at a level that does not fit in it. colorSpace 1 and 2 are sRGB.
void UploadTexture2DGLES20(GfxDeviceBase& device, int textureID, int dimension, const uint8_t* data, size_t dataSize,
    int width, int height, int format, int mipCount, int skipMipLevels, int colorSpace);
// Faces follow each other (+X, -X, +Y, -Y, +Z, -Z), `faceSize` bytes each.
void UploadTextureCubeGLES20(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t faceSize, int size,
    int format, int mipCount, int colorSpace);
void UploadTextureSubData2DGLES20(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t dataSize, int mipLevel,
    int x, int y, int width, int height, int format, int colorSpace);

void UploadTexture2DGLES30(GfxDeviceBase& device, int textureID, int dimension, const uint8_t* data, size_t dataSize,
    int width, int height, int format, int mipCount, int skipMipLevels, int colorSpace);
void UploadTextureCubeGLES30(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t faceSize, int size,
    int format, int mipCount, int colorSpace);
void UploadTexture3DGLES30(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t dataSize, int width,
    int height, int depth, int format, int mipCount);
void UploadTextureSubData2DGLES30(GfxDeviceBase& device, int textureID, const uint8_t* data, size_t dataSize, int mipLevel,
    int x, int y, int width, int height, int format, int colorSpace);

// The GPU memory recorded for a GL texture name (0 when none), and the
// release of it before the texture is deleted.
size_t GetRegisteredTextureMemory(unsigned glName);
void UnregisterTextureMemory(unsigned glName);

// An engine image to read into: `format` one of 1, 3, 4, 5, 7; rows of
// `rowBytes` from the bottom row up, as GL reads them.
struct ReadbackImageTarget
{
    uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    size_t rowBytes = 0;
    int format = 0;
};
// Reads the rectangle of the framebuffer bound for reading into `image` at
// (destX, destY). False for other formats or a rectangle outside the image.
bool ReadbackImageGLES20(ReadbackImageTarget& image, int x, int y, int width, int height, int destX, int destY);
// Whether read-back can write a width x height rectangle at (destX, destY)
// into the image: a format it converts into (Alpha8, RGB24, RGBA32, ARGB32,
// RGB565) and a rectangle inside the image.
bool CanReadbackIntoImage(const ReadbackImageTarget& image, int width, int height, int destX, int destY);
