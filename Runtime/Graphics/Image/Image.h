// ImageReference (a view of pixels owned elsewhere) and Image (which owns
// them), both described by a TextureFormat. Conversions, scaling, flips and
// clears go through PixelImage views made on the fly. Also the texture
// code's mip-chain builder and the edge replication used for padding.
// Images are stored bottom row first.
#pragma once

#include "Runtime/Graphics/Image/PixelImage.h"

#include <cstddef>
#include <cstdint>

class ImageReference
{
public:
    ImageReference() = default;
    // Data is kept only when both sizes are positive and the format is
    // image-capable; otherwise the view has no data.
    ImageReference(int width, int height, int rowBytes, int format, void* data);

    int GetFormat() const { return m_Format; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetRowBytes() const { return m_RowBytes; }
    uint8_t* GetImageData() const { return m_Image; }
    bool HasData() const { return m_Image != nullptr; }
    uint8_t* GetRowPtr(int y) const { return m_Image + size_t(y) * size_t(m_RowBytes); }

    // The part inside this view, clipped; no data gives zero sizes.
    ImageReference SubView(int x, int y, int width, int height) const;
    void BlitFrom(const ImageReference& source, int mode = kBlitNoScale) const;
    void MirrorRows() const;
    void PasteAt(const ImageReference& source, int x, int y) const;
    void Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int channels = kClearColor | kClearAlpha) const;

    PixelImage ToPixelImage() const;

protected:
    int m_Format = 0;
    int m_Width = 0;
    int m_Height = 0;
    int m_RowBytes = 0;
    uint8_t* m_Image = nullptr;
};

class Image : public ImageReference
{
public:
    Image() = default;
    Image(int width, int height, int format);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;

    // New layout; keeps the buffer when it is large enough (exact: only
    // when its capacity is the same). Pixels are not converted.
    void ResizeStorage(int width, int height, int format, bool exact);
    // Replaces the pixels by the source blitted into the new layout. The
    // source may be this image.
    void RebuildFrom(const ImageReference& source, int width, int height, int format, int mode);
    void RebuildIfChanged(int width, int height, int format, int mode);

private:
    void Release();
};

// Allocates an image buffer (height × row bytes + 16 spare bytes, 16-byte
// aligned); null for non-image-capable layouts.
uint8_t* AllocateImageBuffer(int height, int rowBytes);
void FreeImageBuffer(uint8_t* buffer);

// Level 0 is at data, room for every further level follows; levels 1 up to
// MipLevelCount − 1 are computed in place.
void BuildMipChain(uint8_t* data, int width, int height, int depth, int format);
// Fills the part of the view outside its used top-left rectangle by
// repeating the last used column and row. Used sizes of 0 or beyond the
// view leave it unchanged.
void ReplicateImageEdges(const ImageReference& view, int usedWidth, int usedHeight);
