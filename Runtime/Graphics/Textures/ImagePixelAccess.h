// Reading and writing single pixels and rectangles of raw texture data in
// its stored format, as colours. The scripting pixel calls of textures and
// the cubemap edge smoothing end here. Each function accepts its own list
// of formats and logs an error naming that list for any other.
#pragma once

#include "Runtime/Core/Math/ColorRGBA.h"

class ImageReference;

// addressing: 0 repeat, anything else clamp; applied when (x, y) lies
// outside the image. Unsupported formats give white.
void GetImagePixel32(ColorRGBA32& out, const uint8_t* data, int width, int height, int format, int addressing, int x,
    int y);
// Bilinear read at (u × width, v × height), no half-texel offset.
void GetImagePixelBilinear(ColorRGBA& out, const uint8_t* data, int width, int height, int format, int addressing,
    float u, float v);
// A rectangle inside the image, rows first, into colours; false (colours
// untouched) for bad sizes, rectangles outside the image or formats it
// cannot read.
bool GetImagePixels(const uint8_t* data, int width, int height, int format, int x, int y, int rectWidth,
    int rectHeight, ColorRGBA* colours);
void SetImagePixel(const ImageReference& image, int x, int y, int addressing, const ColorRGBA& colour);
bool SetImagePixels(uint8_t* data, int width, int height, int format, int x, int y, int rectWidth, int rectHeight,
    int colourCount, const ColorRGBA* colours);
