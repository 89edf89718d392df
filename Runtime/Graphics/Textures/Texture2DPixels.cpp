// Texture2D pixel access: single pixels and rectangles, RGBA32 levels (with
// compressed levels decoded), framebuffer read-back, encoding, resizing and
// applying changes to the device.
#include "Runtime/Graphics/Textures/Texture2D.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Graphics/Textures/ImageCodecs.h"
#include "Runtime/Graphics/Textures/ImagePixelAccess.h"
#include "Runtime/Graphics/Textures/PVRTCDecoder.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
// Works on the texture's CPU copy, m_TexData, where the images lie m_CompleteImageSize bytes
// apart, each with its levels back to back. The pixel calls first check that there is data and
// that the image or level index is in range; only then do they form an address and pass it on to
// the image helpers with the format. The setters change this copy and call no upload; Apply sends
// it to the device, rebuilding the lower levels first if asked. ReadPixels brings pixels the other
// way, from the device into level 0. GetPixels32 and SetPixels32 refuse bad input without a
// message, while the other pixel calls report it.
const char* const kUnsupportedFormat = "Unsupported texture format - needs to be ARGB32, RGBA32, RGB24 or Alpha8";

// What the single-pixel reads return when they are refused, so a caller can't tell a refusal from
// a white texel by the result alone.
const ColorRGBA kWhite(1.0f, 1.0f, 1.0f, 1.0f);

std::string UndefinedImage(const char* call, int count)
{
    return std::string(call) + " called on an undefined image (valid values are 0 - " + std::to_string(count - 1);
}

// The side halves per level but stays at least 1: a side of 5 gives 5, 2, 1, 1. The level is
// capped at 31 because shifting an int by 32 or more is undefined.
int LevelSide(int side, int level) { return std::max(1, side >> std::min(level, 31)); }
} // namespace

bool Texture2D::CheckReadable() const
{
    // The presence of data decides, not the flag: a texture marked unreadable passes for as long
    // as m_TexData is set. m_IsReadable only selects which message is shown.
    if (m_TexData)
        return true;
    if (m_IsReadable)
        ErrorStringObject(std::string("Texture '") + GetName() + "' has no data", GetInstanceID());
    else
        ErrorStringObject(std::string("Texture '") + GetName()
                + "' is not readable, the texture memory can not be accessed from scripts. You can make the texture "
                  "readable in the Texture Import Settings.",
            GetInstanceID());
    return false;
}

size_t Texture2D::LevelOffset(int mipLevel) const
{
    // Sums the sizes of the levels before mipLevel, so level 0 starts at 0. For 8 x 8 at 4 bytes a
    // pixel, level 2 starts at 256 + 64 = 320.
    return TextureLevelsSize(m_Width, m_Height, m_TextureFormat, mipLevel);
}

void Texture2D::SetPixel(int imageIndex, int x, int y, const ColorRGBA& colour)
{
    if (!CheckReadable())
        return;
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
    {
        ErrorStringObject(UndefinedImage("SetPixel", m_ImageCount), GetInstanceID());
        return;
    }
    // Writes level 0 only; the smaller levels keep their old content until they are rebuilt. The
    // wrap mode goes along because x and y are not range-checked here.
    ImageReference image;
    if (GetImageReference(&image, imageIndex, 0))
        SetImagePixel(image, x, y, m_TextureSettings.m_WrapMode, colour);
    else if (IsCompressedTextureFormat(m_TextureFormat))
        ErrorStringObject(kUnsupportedFormat, GetInstanceID());
    else
        ErrorStringObject("Unable to retrieve image reference", GetInstanceID());
}

// The readability and image-index checks of the single-pixel reads.
bool Texture2D::CanReadPixelOf(const char* call, int imageIndex) const
{
    // Data is tested before the index because both callers go straight on to pointer arithmetic on
    // m_TexData.
    if (!CheckReadable())
        return false;
    if (imageIndex >= 0 && imageIndex < m_ImageCount)
        return true;
    ErrorStringObject(UndefinedImage(call, m_ImageCount), GetInstanceID());
    return false;
}

ColorRGBA Texture2D::GetPixel(int imageIndex, int x, int y) const
{
    if (!CanReadPixelOf("GetPixel", imageIndex))
        return kWhite;
    ColorRGBA32 c;
    // The factors are widened to size_t before multiplying, so the offset of a late image in a
    // large array can't overflow an int.
    GetImagePixel32(c, m_TexData + size_t(imageIndex) * size_t(m_CompleteImageSize), m_Width, m_Height,
        m_TextureFormat, m_TextureSettings.m_WrapMode, x, y);
    // Maps bytes 0 to 255 onto 0 to 1, so 255 gives exactly 1 and 51 gives 0.2.
    return ColorRGBA(float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, float(c.a) / 255.0f);
}

ColorRGBA Texture2D::GetPixelBilinear(int imageIndex, float u, float v) const
{
    if (!CanReadPixelOf("GetPixelBilinear", imageIndex))
        return kWhite;
    ColorRGBA c;
    GetImagePixelBilinear(c, m_TexData + size_t(imageIndex) * size_t(m_CompleteImageSize), m_Width, m_Height,
        m_TextureFormat, m_TextureSettings.m_WrapMode, u, v);
    return c;
}

void Texture2D::SetPixels(int x, int y, int width, int height, int colourCount, const ColorRGBA* colours, int mipLevel,
    int imageIndex)
{
    // An empty rectangle is not an error: it returns before the data check and so gives no message
    // even on a texture without data.
    if (width == 0 || height == 0 || !CheckReadable())
        return;
    // The bound is the number of levels held in CPU memory, since a higher level would put the
    // offset past the image's data.
    if (mipLevel < 0 || mipLevel >= CountDataMipmaps())
    {
        ErrorStringObject("Invalid mip level", GetInstanceID());
        return;
    }
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
    {
        ErrorStringObject(UndefinedImage("SetPixels", m_ImageCount), GetInstanceID());
        return;
    }
    // Image first, then level within it. The sides passed below are those of the level, not of the
    // texture, because they set the row length the helper steps by.
    uint8_t* level = m_TexData + size_t(imageIndex) * size_t(m_CompleteImageSize) + LevelOffset(mipLevel);
    SetImagePixels(level, LevelSide(m_Width, mipLevel), LevelSide(m_Height, mipLevel), m_TextureFormat, x, y, width,
        height, colourCount, colours);
}

bool Texture2D::GetPixels(int x, int y, int width, int height, int mipLevel, ColorRGBA* colours, int imageIndex) const
{
    // Counts as success even without data, as there is nothing to fill in. On the false returns
    // below, colours has not been written.
    if (width == 0 || height == 0)
        return true;
    if (!CheckReadable())
        return false;
    if (mipLevel < 0 || mipLevel >= CountDataMipmaps())
    {
        ErrorStringObject("Invalid mip level", GetInstanceID());
        return false;
    }
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
    {
        ErrorStringObject(UndefinedImage("GetPixels", m_ImageCount), GetInstanceID());
        return false;
    }
    const uint8_t* level = m_TexData + size_t(imageIndex) * size_t(m_CompleteImageSize) + LevelOffset(mipLevel);
    return GetImagePixels(level, LevelSide(m_Width, mipLevel), LevelSide(m_Height, mipLevel), m_TextureFormat, x, y,
        width, height, colours);
}

bool Texture2D::GetPixels32(int mipLevel, ColorRGBA32* out) const
{
    // Fails without a message, unlike GetPixels. There is no image parameter: image 0 is the one
    // read.
    if (!m_TexData || mipLevel < 0 || mipLevel >= CountDataMipmaps())
        return false;
    const int w = LevelSide(m_Width, mipLevel), h = LevelSide(m_Height, mipLevel);
    // Wraps the caller's buffer without a copy, so out must have room for w * h pixels. Rows are
    // packed at 4 bytes a pixel.
    ImageReference destination(w, h, w * 4, kTextureFormatRGBA32, out);
    if (!IsCompressedTextureFormat(m_TextureFormat))
    {
        ImageReference level;
        if (!GetImageReference(&level, 0, mipLevel))
            return false;
        destination.BlitFrom(level);
        return true;
    }
    // The decoder's area: whole blocks, and for PVRTC the smallest level the
    // stored form keeps (16 x 8 at 2 bits a pixel, 8 x 8 at 4), so a small
    // level is padded to what is stored and never read past it.
    const bool pvrtc2 = m_TextureFormat == kTextureFormatPVRTC_RGB2 || m_TextureFormat == kTextureFormatPVRTC_RGBA2;
    const int edgeX = TextureFormatMinimumMipSize(m_TextureFormat);
    const int edgeY = pvrtc2 ? 8 : edgeX;
    // Raises the side to the minimum, then rounds it up to a multiple of it. With an edge of 4, a
    // side of 6 becomes (6 + 3) / 4 * 4 = 8; with an edge of 16, a side of 8 becomes 16.
    const int dw = (std::max(w, edgeX) + edgeX - 1) / edgeX * edgeX;
    const int dh = (std::max(h, edgeY) + edgeY - 1) / edgeY * edgeY;
    const uint8_t* source = m_TexData + LevelOffset(mipLevel);
    const size_t sourceSize = TextureLevelSize(w, h, m_TextureFormat);
    // When no padding was needed the decoder can write straight into the caller's buffer.
    // Otherwise its rows are wider than the caller's and would run past the end of out.
    if (dw == w && dh == h)
        return DecompressNativeTextureFormat(m_TextureFormat, w, h, source, sourceSize, w, h,
            reinterpret_cast<uint8_t*>(out));
    std::vector<uint8_t> decoded(size_t(dw) * size_t(dh) * 4);
    if (!DecompressNativeTextureFormat(m_TextureFormat, dw, dh, source, sourceSize, dw, dh, decoded.data()))
        return false;
    // Cuts the padding off row by row. For a 6 x 6 level decoded as 8 x 8, it takes 24 bytes of
    // each 32-byte row and drops the last two rows.
    for (int y = 0; y < h; ++y)
        std::memcpy(reinterpret_cast<uint8_t*>(out) + size_t(y) * size_t(w) * 4, decoded.data() + size_t(y) * size_t(dw) * 4,
            size_t(w) * 4);
    return true;
}

void Texture2D::SetPixels32(int mipLevel, const ColorRGBA32* colours, int colourCount)
{
    ImageReference level;
    // The count must match the level exactly: an 8 x 4 level takes 32 colours, and any other
    // number leaves the texture unchanged without a message.
    if (!GetImageReference(&level, 0, mipLevel) || colourCount != level.GetWidth() * level.GetHeight())
        return;
    // The const is cast away only to build the reference; the colours serve as the source of the
    // blit below.
    ImageReference source(level.GetWidth(), level.GetHeight(), level.GetWidth() * 4, kTextureFormatRGBA32,
        const_cast<ColorRGBA32*>(colours));
    level.BlitFrom(source);
}

void Texture2D::ReadPixels(int imageIndex, int x, int y, int width, int height, int destX, int destY,
    bool flipVertically, bool recalculateMipMaps)
{
    // Having the destination corner inside the texture ensures that the width and height left over
    // for clamping further down are at least 1.
    if (destX < 0 || destY < 0 || destX >= GetDataWidth() || destY >= GetDataHeight())
    {
        ErrorStringObject("Trying to read pixels out of bounds", GetInstanceID());
        return;
    }
    if (width < 0 || height < 0)
    {
        ErrorStringObject(width < 0 ? "Negative read pixels rectangle width" : "Negative read pixels rectangle height",
            GetInstanceID());
        return;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    const bool toBackBuffer = RenderTexture::GetActive() == nullptr;
    // Only reports; the read still goes on. With a render texture active, the frame state doesn't
    // matter.
    if (device && !device->IsInsideFrame() && toBackBuffer)
        ErrorStringObject("ReadPixels was called to read pixels from system frame buffer, while not inside drawing frame.",
            GetInstanceID());
    if (imageIndex < 0 || imageIndex >= m_ImageCount)
    {
        ErrorStringObject("ReadPixels called on undefined image " + std::to_string(imageIndex) + " (valid values are 0 - "
                + std::to_string(m_ImageCount - 1),
            GetInstanceID());
        return;
    }
    // Alpha8 is accepted on the two GLES renderers only. Without a device it is refused here,
    // while the other formats go on and end quietly at the device test below.
    const bool alphaAllowed = device
        && (device->GetRenderer() == kGfxRendererOpenGLES20 || device->GetRenderer() == kGfxRendererOpenGLES30);
    if (m_TextureFormat != kTextureFormatRGB24 && m_TextureFormat != kTextureFormatARGB32
        && !(m_TextureFormat == kTextureFormatAlpha8 && alphaAllowed))
    {
        ErrorStringObject("Unsupported image format - the texture needs to be ARGB32 or RGB24", GetInstanceID());
        return;
    }
    ImageReference image;
    if (!GetImageReference(&image, imageIndex, 0))
    {
        ErrorStringObject("Unable to retrieve image reference", GetInstanceID());
        return;
    }
    // Back buffer coordinates are relative to the window rectangle, so its origin is added. This
    // comes before clipping, which has to work on the final device position.
    if (toBackBuffer)
        if (SceneRenderManager* manager = GetSceneRenderManagerPtr())
        {
            x = int(float(x) + manager->GetWindowRect().x);
            y = int(float(y) + manager->GetWindowRect().y);
        }
    ClipToOrigin(x, width);
    ClipToOrigin(y, height);
    // Keeps the write inside the texture: with a 64 pixel wide texture and destX 32, a width of 50
    // is cut to 32.
    width = std::min(width, GetDataWidth() - destX);
    height = std::min(height, GetDataHeight() - destY);
    // A rectangle clipped away entirely reads nothing.
    if (width <= 0 || height <= 0 || !device)
        return;
    ReadbackImageTarget target;
    target.data = image.GetImageData();
    target.width = image.GetWidth();
    target.height = image.GetHeight();
    target.rowBytes = size_t(image.GetRowBytes());
    target.format = m_TextureFormat;
    device->ReadbackImage(target, x, y, width, height, destX, destY);
    // Mirrors just the rectangle that was read, so pixels around it keep their rows. It has to
    // precede the level rebuild, or the smaller levels would be built from the unflipped image.
    if (flipVertically)
        image.SubView(destX, destY, width, height).MirrorRows();
    if (recalculateMipMaps && m_MipMap)
        RebuildMipMap();
}

bool Texture2D::EncodeTo(std::vector<uint8_t>& buffer, int kind, int quality) const
{
    if (IsCompressedTextureFormat(m_TextureFormat))
    {
        ErrorStringObject(kUnsupportedFormat, GetInstanceID());
        return false;
    }
    // Image 0, level 0 is what gets encoded. A kind of 0 means PNG and any other value JPEG;
    // quality is used for JPEG alone.
    ImageReference image;
    if (!GetImageReference(&image, 0, 0))
    {
        ErrorStringObject("Unable to retrieve image reference", GetInstanceID());
        return false;
    }
    const bool ok = kind == 0 ? EncodePNG(image, buffer) : EncodeJPEG(image, buffer, quality);
    if (!ok)
        ErrorStringObject(std::string("Failed to encode to ") + (kind == 0 ? "PNG" : "JPG"), GetInstanceID());
    return ok;
}

bool Texture2D::Resize(int width, int height, int format, bool hasMipMap)
{
    if (!m_IsReadable)
    {
        ErrorStringObject("Texture is not readable.", GetInstanceID());
        return false;
    }
    // Both refusals come before InitTexture, so a rejected call leaves the texture as it was.
    if (IsCompressedTextureFormat(format))
    {
        ErrorStringObject("Can't resize to a compressed texture format", GetInstanceID());
        return false;
    }
    return InitTexture(width, height, format, hasMipMap ? kTextureInitMipMap : 0, 1, 0);
}

void Texture2D::Compress(bool)
{
    if (!m_IsReadable)
        ErrorStringObject(std::string("Texture '") + GetName()
                + "' is not readable, Compress will not work. You can make the texture readable in the Texture "
                  "Import Settings.",
            GetInstanceID());
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable)
{
    // The flags change before the upload call, so the upload code already runs with the new
    // values. From here on Resize refuses this texture.
    if (makeNoLongerReadable)
    {
        m_IsReadable = false;
        m_IsUnreloadable = true;
    }
    // Levels of a compressed texture are not rebuilt even when asked for; they are uploaded as
    // they are stored.
    if (updateMipmaps && !IsCompressedTextureFormat(m_TextureFormat))
        RebuildMipMapsAndUpload();
    else
        UploadWithoutMipRebuild();
}
