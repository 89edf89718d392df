// Image views and buffers, mip chains and edge replication.
#include "Runtime/Graphics/Image/Image.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Sizes, row bytes and format are recorded even when the data is refused, so HasData, not the
// size, tells whether there are pixels.
ImageReference::ImageReference(int width, int height, int rowBytes, int format, void* data)
    : m_Format(format), m_Width(width), m_Height(height), m_RowBytes(rowBytes)
{
    if (width > 0 && height > 0 && IsImageCapableTextureFormat(format))
        m_Image = static_cast<uint8_t*>(data);
}

ImageReference ImageReference::SubView(int x, int y, int width, int height) const
{
    if (!m_Image)
        return ImageReference(0, 0, m_RowBytes, m_Format, nullptr);
    int x0 = x < 0 ? 0 : std::min(x, m_Width);
    int y0 = y < 0 ? 0 : std::min(y, m_Height);
    // The sum is made in 64 bits so that a very large width cannot overflow. In a view 100 wide, x
    // 90 with width 20 gives 10; a start at the right edge gives 0.
    int w = std::max(int(std::min<int64_t>(int64_t(x0) + width, m_Width) - x0), 0);
    int h = std::max(int(std::min<int64_t>(int64_t(y0) + height, m_Height) - y0), 0);
    uint8_t* data = m_Image + size_t(x0) * size_t(TextureFormatBytesPerPixel(m_Format)) + size_t(y0) * size_t(m_RowBytes);
    // The part keeps the parent's row bytes, so stepping a row skips the pixels outside it. An
    // empty part loses its data pointer in the constructor.
    return ImageReference(w, h, m_RowBytes, m_Format, data);
}

PixelImage ImageReference::ToPixelImage() const
{
    return PixelImage(m_Width, m_Height, m_RowBytes, GetPixelFormatForTextureFormat(m_Format), m_Image);
}

void ImageReference::BlitFrom(const ImageReference& source, int mode) const
{
    if (!m_Image || !source.m_Image)
        return;
    BlitPixelImage(ToPixelImage(), source.ToPixelImage(), mode);
}

void ImageReference::MirrorRows() const
{
    if (m_Image)
        FlipPixelImageVertically(ToPixelImage());
}

void ImageReference::PasteAt(const ImageReference& source, int x, int y) const
{
    if (!m_Image || !source.m_Image)
        return;
    BlitPixelImageAt(ToPixelImage(), x, y, source.ToPixelImage());
}

void ImageReference::Fill(uint8_t r, uint8_t g, uint8_t b, uint8_t a, int channels) const
{
    if (!m_Image)
        return;
    // The colour is packed as ARGB with alpha in the top byte, whatever the format of the image.
    uint32_t colour = uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    ClearPixelImage(ToPixelImage(), colour, channels);
}

uint8_t* AllocateImageBuffer(int height, int rowBytes)
{
    if (height <= 0 || rowBytes <= 0)
        return nullptr;
    // Widening to size_t before the multiplication keeps large images from overflowing int.
    size_t bytes = size_t(height) * size_t(rowBytes) + 16;
    return static_cast<uint8_t*>(AllocateWithLabel(bytes, 16, kMemTexture, 0, __FILE__, __LINE__));
}

void FreeImageBuffer(uint8_t* buffer)
{
    if (buffer)
        FreeWithLabel(buffer, kMemTexture);
}

// Checks the layout for every owning allocation; null stands for a refused one.
static uint8_t* AllocateLayout(int width, int height, int format)
{
    if (width <= 0 || height <= 0 || !IsImageCapableTextureFormat(format))
        return nullptr;
    return AllocateImageBuffer(height, TextureFormatRowBytes(width, format));
}

// A refused layout still records its sizes but has no data.
Image::Image(int width, int height, int format)
{
    m_Format = format;
    m_Width = width;
    m_Height = height;
    m_RowBytes = TextureFormatRowBytes(width, format);
    m_Image = AllocateLayout(width, height, format);
}

Image::~Image()
{
    Release();
}

Image::Image(Image&& other) noexcept
    : ImageReference(other)
{
    // The base copy took the pointer, so the source must give it up or both destructors would free
    // the same buffer.
    other.m_Image = nullptr;
}

Image& Image::operator=(Image&& other) noexcept
{
    // On self-assignment, Release would free the very pixels to be kept.
    if (this != &other)
    {
        Release();
        static_cast<ImageReference&>(*this) = other;
        other.m_Image = nullptr;
    }
    return *this;
}

void Image::Release()
{
    FreeImageBuffer(m_Image);
    m_Image = nullptr;
}

void Image::ResizeStorage(int width, int height, int format, bool exact)
{
    // Capacity is derived from the current layout, not stored. After shrinking into a kept buffer,
    // growing back therefore allocates again, though the old buffer was large enough.
    int64_t oldCapacity = int64_t(TextureFormatBytesPerPixel(m_Format)) + int64_t(m_Height) * m_RowBytes;
    int rowBytes = TextureFormatRowBytes(width, format);
    int64_t newCapacity = int64_t(TextureFormatBytesPerPixel(format)) + int64_t(height) * rowBytes;
    // With 4-byte pixels, 64 rows of 256 bytes count as 16388 and 32 rows of 128 bytes as 4100, so
    // the smaller layout reuses the buffer unless exact is set.
    bool keep = m_Image && (exact ? oldCapacity == newCapacity : oldCapacity >= newCapacity)
        && width > 0 && height > 0 && IsImageCapableTextureFormat(format);
    if (!keep)
    {
        // The old buffer goes first, so the two are never held together; its pixels are lost.
        Release();
        m_Image = AllocateLayout(width, height, format);
    }
    m_Format = format;
    m_Width = width;
    m_Height = height;
    m_RowBytes = rowBytes;
}

void Image::RebuildFrom(const ImageReference& source, int width, int height, int format, int mode)
{
    uint8_t* buffer = AllocateLayout(width, height, format);
    ImageReference target(width, height, TextureFormatRowBytes(width, format), format, buffer);
    // The blit has to finish before Release, because the source may view this image's own pixels.
    // If the new layout was refused, the blit does nothing and the image ends without data.
    target.BlitFrom(source, mode);
    Release();
    m_Image = buffer;
    m_Format = format;
    m_Width = width;
    m_Height = height;
    m_RowBytes = TextureFormatRowBytes(width, format);
}

void Image::RebuildIfChanged(int width, int height, int format, int mode)
{
    if (width != m_Width || height != m_Height || format != m_Format)
        RebuildFrom(*this, width, height, format, mode);
}

// Levels lie back to back with tightly packed rows of b × width bytes, and each is computed from
// the one before it, not from level 0.
void BuildMipChain(uint8_t* data, int width, int height, int depth, int format)
{
    const int b = TextureFormatBytesPerPixel(format);
    const int count = MipLevelCount(width, height, depth);
    int w = width, h = height, d = depth;
    uint8_t* p = data;
    uint8_t* temporary = nullptr;
    for (int level = 1; level < count; ++level)
    {
        // Each size is halved rounding down and held at 1 or more: 5×3 becomes 2×1, then 1×1.
        int w2 = std::max(w / 2, 1), h2 = std::max(h / 2, 1), d2 = std::max(d / 2, 1);
        // The next level starts right behind all d slices of the current one.
        uint8_t* s = p + size_t(b) * size_t(w) * size_t(h) * size_t(d);
        const size_t sourceSlice = size_t(b) * size_t(w) * size_t(h);
        const size_t destinationSlice = size_t(b) * size_t(w2) * size_t(h2);
        if (d < 2)
        {
            ImageReference(w2, h2, b * w2, format, s).BlitFrom(ImageReference(w, h, b * w, format, p), kBlitBilinear);
        }
        else
        {
            // Allocated once, at the first level with depth. Later levels have smaller or equal
            // slices, so the buffer stays large enough.
            if (!temporary)
                temporary = AllocateImageBuffer(1, int(b + destinationSlice));
            ImageReference scratch(w2, h2, b * w2, format, temporary);
            // Target slice k is the average of source slices 2k and 2k + 1, each scaled down
            // first. With depth 5, d2 is 2 and the last slice is not read.
            for (int k = 0; k < d2; ++k)
            {
                uint8_t* target = s + destinationSlice * size_t(k);
                ImageReference(w2, h2, b * w2, format, target)
                    .BlitFrom(ImageReference(w, h, b * w, format, p + sourceSlice * size_t(2 * k)), kBlitBilinear);
                scratch.BlitFrom(ImageReference(w, h, b * w, format, p + sourceSlice * size_t(2 * k + 1)), kBlitBilinear);
                // The sum is made in int, so 255 + 255 does not wrap; halves round down, 10 and 13
                // giving 11.
                for (size_t i = 0; i < destinationSlice; ++i)
                    target[i] = uint8_t((target[i] + temporary[i]) >> 1);
            }
        }
        p = s;
        w = w2;
        h = h2;
        d = d2;
    }
    // Still null when no level had depth, which FreeImageBuffer accepts.
    FreeImageBuffer(temporary);
}

void ReplicateImageEdges(const ImageReference& view, int usedWidth, int usedHeight)
{
    const int u = usedWidth, v = usedHeight;
    // A used size of 0 has no pixel to repeat.
    if (!view.HasData() || u <= 0 || v <= 0 || u > view.GetWidth() || v > view.GetHeight())
        return;
    const size_t b = size_t(TextureFormatBytesPerPixel(view.GetFormat()));
    const int width = view.GetWidth();
    // Extends the used rows to the right first. In a 4×4 view with 3×2 used, column 3 of rows 0
    // and 1 repeats column 2.
    for (int y = 0; y < v; ++y)
    {
        uint8_t* row = view.GetRowPtr(y);
        for (int x = u; x < width; ++x)
            std::memcpy(row + size_t(x) * b, row + size_t(u - 1) * b, b);
    }
    const uint8_t* lastUsed = view.GetRowPtr(v - 1);
    // The remaining rows repeat the last used row, and their right part repeats its last used
    // pixel, which fills the corner. In the 4×4 example rows 2 and 3 become copies of row 1.
    for (int y = v; y < view.GetHeight(); ++y)
    {
        uint8_t* row = view.GetRowPtr(y);
        std::memcpy(row, lastUsed, size_t(u) * b);
        for (int x = u; x < width; ++x)
            std::memcpy(row + size_t(x) * b, lastUsed + size_t(u - 1) * b, b);
    }
}
