// The kit's output encoders (private to the kit).
#pragma once

#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <cstddef>
#include <cstdint>

namespace ptk
{
bool IsEncodableFormat(unsigned format);
// Bytes of one level: whole 4 x 4 blocks for DXT and ETC1, at least 8 x 8
// pixels for PVRTC.
size_t EncodedLevelSize(unsigned format, unsigned width, unsigned height);
// Encodes width x height RGBA8 pixels (rows top first) into `out`, which
// holds EncodedLevelSize bytes.
void EncodeLevel(unsigned format, const uint8_t* rgba, unsigned width, unsigned height, uint8_t* out);
} // namespace ptk
