/*
 * Turns a stream of frames into one graphics texture. InitVideoMemory settles the data, buffer and
 * texture sizes and must come before an upload; a readable texture is then filled through
 * GetFrameBuffer and sent with UploadTextureData, while a non-readable one goes through
 * UploadHeldFrame. UpdateVideoTexture clears the updated flag, and a playing texture's UpdateFrame
 * sets it again by uploading. The uploads share m_TexID, and device calls are skipped when there
 * is no device.
 */
#include "Runtime/Video/BaseVideoTexture.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Image/Image.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <climits>

namespace BaseVideoTextureDetail
{
    // Doubles from 1, so 640 gives 1024, 512 stays 512, and zero or less gives 1. The cap at 2^30
    // keeps the shift within an int.
    int NextPowerOfTwo(int value)
    {
        int side = 1;
        while (side < value && side < (1 << 30))
            side <<= 1;
        return side;
    }
    // The value every pixel starts from: opaque black in the buffer's format
    // (alpha is the first byte of ARGB32 and the last of RGBA32).
    uint32_t FillFor(int format) { return format == kTextureFormatRGBA32 ? 0xFF000000u : 0x000000FFu; }
}

using namespace BaseVideoTextureDetail;

BaseVideoTexture::BaseVideoTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode)
{
    AddLiveVideoTexture(this);
}

BaseVideoTexture::~BaseVideoTexture()
{
    ReleaseVideoMemory();
    RemoveLiveVideoTexture(this);
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->DeleteTexture(m_TexID);
}

int BaseVideoTexture::GetBufferTextureFormat() const { return kTextureFormatARGB32; }

// A refused change leaves the old value. An accepted one allocates and frees nothing by itself;
// InitVideoMemory reads the flag when it next runs.
void BaseVideoTexture::SetReadable(bool readable)
{
    if (CanSetReadable(readable))
        m_IsReadable = readable;
}

int BaseVideoTexture::ColorSpaceForUpload() const { return GetActiveColorSpace() == 1 ? m_ColorSpace : 0; }

bool BaseVideoTexture::InitVideoMemory(int width, int height)
{
    m_DataWidth = width;
    m_DataHeight = height;
    const bool npot = GetGraphicsCaps().npotSupport != 0;
    m_TextureWidth = npot ? width : NextPowerOfTwo(width);
    m_TextureHeight = npot ? height : NextPowerOfTwo(height);
    // A spare row and column exist only where the texture has room. Without non-power-of-two
    // support 640x480 gives a 1024x512 texture and a 641x481 buffer; with it both are 640x480.
    m_BufferHeight = std::min(height + 1, m_TextureHeight);
    m_BufferWidth = std::min(width + 1, m_TextureWidth);
    // Released before the checks, so a failed call leaves no old frame behind and GetFrameBuffer
    // returns null.
    ReleaseVideoMemory();
    if (m_IsReadable)
    {
        if (m_BufferHeight == INT_MAX)
        {
            ErrorString("integer overflow in addition");
            return false;
        }
        // One row more than the buffer's height is allocated, because GetFrameBuffer starts after
        // the first row. Staying under 2^30 pixels keeps the size in bytes below 4 GiB.
        const uint64_t pixels = static_cast<uint64_t>(m_BufferWidth) * static_cast<uint64_t>(m_BufferHeight + 1);
        if (m_BufferWidth <= 0 || m_BufferHeight <= 0 || pixels >= (1ull << 30))
        {
            ErrorString("integer overflow in multiplication");
            return false;
        }
        m_FrameBuffer.assign(static_cast<size_t>(pixels), 0);
        std::fill(m_FrameBuffer.begin() + m_BufferWidth, m_FrameBuffer.end(), FillFor(GetBufferTextureFormat()));
    }
    CreateGfxTexture(false);
    return true;
}

void BaseVideoTexture::CreateGfxTexture(bool uploadFrame)
{
    if (m_IsReadable && !m_FrameBuffer.empty())
    {
        // With equal sizes the buffer is the whole texture. Otherwise a full-size texture of plain
        // fill is made first, for the smaller frame to be uploaded into.
        if (m_TextureWidth == m_BufferWidth && m_TextureHeight == m_BufferHeight)
            UploadFullTexture(GetFrameBuffer());
        else
        {
            const std::vector<uint32_t> scratch(
                static_cast<size_t>(m_TextureWidth) * m_TextureHeight, FillFor(GetBufferTextureFormat()));
            UploadFullTexture(scratch.data());
            if (uploadFrame)
                UploadTextureData();
        }
        m_UpdatedThisFrame = true;
    }
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->SetTextureParams(m_TexID, kTexDim2D, 1, 1, 1, false);
    // The share of the texture that holds picture: 640/1024 = 0.625 across and 480/512 = 0.9375
    // down. The spare column and row lie outside it.
    m_UVScaleX = static_cast<float>(m_DataWidth) / static_cast<float>(m_TextureWidth);
    m_UVScaleY = static_cast<float>(m_DataHeight) / static_cast<float>(m_TextureHeight);
    NotifyTexelScaleChanged();
}

void BaseVideoTexture::UploadFullTexture(const uint32_t* pixels)
{
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        device->DeleteTexture(m_TexID);
        device->UploadTexture2D(m_TexID, kTexDim2D, reinterpret_cast<const uint8_t*>(pixels),
            static_cast<size_t>(m_TextureWidth) * m_TextureHeight * 4, m_TextureWidth, m_TextureHeight,
            GetBufferTextureFormat(), 1, 1, 0, ColorSpaceForUpload());
    }
    RegisterTextureID(m_TexID, this);
}

void BaseVideoTexture::UploadTextureData()
{
    uint32_t* frame = GetFrameBuffer();
    if (frame == nullptr)
    {
        m_UpdatedThisFrame = !m_IsReadable;
        return;
    }
    const size_t row = static_cast<size_t>(m_BufferWidth);
    // The row is copied before the columns, and the column loop covers the spare row too, so the
    // corner gets filled. In a 641x481 buffer row 479 goes to row 480 and column 639 to column
    // 640. Without this, filtering at the picture's edge would blend in pixels that are not part
    // of the frame.
    if (m_DataHeight < m_BufferHeight && m_BufferHeight > 1)
        std::copy(frame + (m_DataHeight - 1) * row, frame + m_DataHeight * row, frame + m_DataHeight * row);
    if (m_DataWidth < m_BufferWidth && m_BufferWidth > 1)
        for (int y = 0; y < m_BufferHeight; ++y)
            frame[y * row + m_DataWidth] = frame[y * row + m_DataWidth - 1];
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->UploadTextureSubData2D(m_TexID, reinterpret_cast<const uint8_t*>(frame),
            row * m_BufferHeight * 4, 0, 0, 0, m_BufferWidth, m_BufferHeight, GetBufferTextureFormat(),
            ColorSpaceForUpload());
    m_UpdatedThisFrame = true;
}

void BaseVideoTexture::UploadHeldFrame(const uint32_t* pixels, int width, int height, bool first)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    const int w = std::min(width, m_TextureWidth), h = std::min(height, m_TextureHeight);
    if (pixels == nullptr || w <= 0 || h <= 0)
        return;
    if (first)
    {
        const std::vector<uint32_t> scratch(
            static_cast<size_t>(m_TextureWidth) * m_TextureHeight, FillFor(GetBufferTextureFormat()));
        UploadFullTexture(scratch.data());
        if (device != nullptr)
            device->SetTextureParams(m_TexID, kTexDim2D, 1, 1, 1, false);
    }
    if (device != nullptr)
    {
        const uint32_t* rows = pixels;
        std::vector<uint32_t> clipped;
        // The upload gets tightly packed rows, so a narrower picture has to be copied together
        // first. A cut in height alone needs no copy, as the last rows are just left out.
        if (w != width)
        {
            clipped.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                std::copy(pixels + static_cast<size_t>(y) * width, pixels + static_cast<size_t>(y) * width + w,
                    clipped.begin() + static_cast<ptrdiff_t>(y) * w);
            rows = clipped.data();
        }
        device->UploadTextureSubData2D(m_TexID, reinterpret_cast<const uint8_t*>(rows),
            static_cast<size_t>(w) * h * 4, 0, 0, 0, w, h, GetBufferTextureFormat(), ColorSpaceForUpload());
    }
    m_UpdatedThisFrame = true;
}

bool BaseVideoTexture::ExtractImage(ImageReference* destination, int) const
{
    const uint32_t* frame = GetFrameBuffer();
    if (frame == nullptr || destination == nullptr)
        return false;
    // The stride comes from the buffer's width but the size from the data, so the spare column and
    // row stay out of the image.
    const ImageReference source(m_DataWidth, m_DataHeight, m_BufferWidth * 4, GetBufferTextureFormat(),
        const_cast<uint32_t*>(frame));
    destination->BlitFrom(source);
    return true;
}

void BaseVideoTexture::ReleaseVideoMemory()
{
    m_FrameBuffer.clear();
    m_FrameBuffer.shrink_to_fit();
}

void BaseVideoTexture::StopVideoTexture()
{
    Stop();
    UnloadFromGfxDevice(false);
    UploadToGfxDevice();
}

void BaseVideoTexture::UpdateVideoTexture()
{
    m_UpdatedThisFrame = false;
    if (m_IsPlaying)
        UpdateFrame();
}
