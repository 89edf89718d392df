// PNG and JPEG coding from and into memory through libpng and libjpeg.
// Images are stored bottom row first, so encoders hand the codec the last
// memory row first and decoders fill the last memory row first. Decoded
// sizes are bounded by a pixel budget before anything is allocated, and
// codec errors return false instead of ending the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Image;
class ImageReference;

// Largest side and pixel count a decoder accepts (the texture size limit;
// 64 MB of ARGB32 pixels).
constexpr uint32_t kMaxDecodedImageSide = 10000;
constexpr uint64_t kMaxDecodedImagePixels = 16u * 1024u * 1024u;

// RGB24, RGB565 and BGR24 images become RGB PNGs, every other
// image-capable format an RGBA PNG. Appends to output.
bool EncodePNG(const ImageReference& image, std::vector<uint8_t>& output);
// Quality 0 to 100. Appends to output.
bool EncodeJPEG(const ImageReference& image, std::vector<uint8_t>& output, int quality);
bool EncodeImageToPNGFile(const ImageReference& image, const std::string& path);

// Into an ARGB32 image of the file's size; false for data that is not a
// complete enough PNG or is beyond the budget.
bool DecodePNG(const uint8_t* data, size_t size, Image& out);
// Into an RGB24 image; a file cut short decodes as if it ended there.
bool DecodeJPEG(const uint8_t* data, size_t size, Image& out);

// JPEG, else PNG; when neither decodes, the 8 × 8 RGB24 question-mark
// placeholder and false.
bool DecodeImageOrPlaceholder(const uint8_t* data, size_t size, Image& out);
void MakePlaceholderImage(Image& out);
