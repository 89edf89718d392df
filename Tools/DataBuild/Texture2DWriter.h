// Texture2D objects for data files: from a PNG of the bundle's sources
// (stored as RGBA32 or RGB24, optionally with mip maps), or from compressed
// blocks made elsewhere (no ETC2 or PVRTC encoder exists on this platform,
// so compressed textures are built from known blocks). The texture is then
// added to a file like any other live object (ObjectFileBuilder).
//
// In a data description a Texture2D takes its pixels from a PNG next to the
// description:
//
//   object 2 Texture2D
//     m_Name = "Checker"
//     png = "Textures/checker.png"     relative to the description's folder
//     format = "RGB24"                 or "RGBA32" (the default)
//     mipmaps = true                   a mip chain built from the PNG
//
// The stored fields named in the description are applied after these.
#pragma once

#include "Tools/DataBuild/DataDescription.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Texture2D;

// A new live Texture2D (instance ID assigned) named `name`; null with a
// message in error when the PNG does not decode or the format is not
// RGBA32 or RGB24. The caller destroys it.
// Re-initialises `texture` with the PNG's pixels in `format`; false with a
// message in error (the texture unchanged) like MakeTexture2DFromPNG.
bool FillTexture2DFromPNG(Texture2D& texture, const std::vector<uint8_t>& png, int format, bool mipMap, std::string& error);
Texture2D* MakeTexture2DFromPNG(const std::vector<uint8_t>& png, const std::string& name, int format, bool mipMap,
    std::string& error);
Texture2D* MakeTexture2DFromPNGFile(const std::string& path, const std::string& name, int format, bool mipMap,
    std::string& error);
// Level 0 of a compressed format from its bytes (exactly the level size).
Texture2D* MakeTexture2DFromBlocks(const std::vector<uint8_t>& blocks, const std::string& name, int width, int height,
    int format, std::string& error);

// Applies the description fields png, format and mipmaps to a freshly reset
// texture (a PNG path is taken relative to `baseFolder`) and leaves the other
// fields in rest, in their order. False with a message (and the field's
// line) when one is malformed, the file cannot be read or does not decode.
bool ApplyTexture2DBuilderFields(Texture2D& texture, const std::vector<DescriptionAssignment>& fields,
    const std::string& baseFolder, std::vector<const DescriptionAssignment*>& rest, std::string& error, int& errorLine);
