// Operations on a plain image view: blit with optional format conversion and
// scaling, blit at a position, clear to a colour, vertical flip. They take
// any uncompressed integer format a PixelFormatDesc describes; float formats
// are copied unchanged but never converted, scaled or cleared.
#pragma once

#include "Runtime/Graphics/Image/PixelFormat.h"

// A view of pixels it does not own; rows go downward in memory from data.
struct PixelImage
{
    int32_t width = 0;
    int32_t height = 0;
    // At least width × bytes per pixel.
    int32_t rowBytes = 0;
    PixelFormatDesc format;
    uint8_t* data = nullptr;

    PixelImage() = default;
    PixelImage(int32_t w, int32_t h, int32_t row, const PixelFormatDesc& f, void* pixels)
        : width(w), height(h), rowBytes(row), format(f), data(static_cast<uint8_t*>(pixels))
    {
    }
    bool IsEmpty() const { return width <= 0 || height <= 0 || data == nullptr; }
};

struct IntRect
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

enum BlitMode
{
    kBlitNoScale = 0,
    kBlitNearest = 1,
    kBlitBilinear = 2,
};

enum ClearChannels
{
    kClearColor = 1,
    kClearAlpha = 2,
};

// Scaling positions are 16.16 fixed point in 32 bits: a blit that scales
// refuses (does nothing) when either image has a side of this size or more.
constexpr int32_t kMaxScaledImageSide = 32768;

// Copies the source into the destination, converting the format when they
// differ and scaling to the destination size when the mode asks and the
// sizes differ. A format conversion scales with nearest sampling even in
// bilinear mode.
void BlitPixelImage(const PixelImage& destination, const PixelImage& source, int mode);
// Copies without scaling so that source (0, 0) lands on destination (x, y),
// clipped to the destination.
void BlitPixelImageAt(const PixelImage& destination, int x, int y, const PixelImage& source);
// Sets the chosen channels of every pixel to colour (0xAARRGGBB) and keeps
// the other bits.
void ClearPixelImage(const PixelImage& image, uint32_t colour, int channels);
void FlipPixelImageVertically(const PixelImage& image);
// The overlap of two rectangles; false when there is none.
bool IntersectIntRects(const IntRect& a, const IntRect& b, IntRect& result);
