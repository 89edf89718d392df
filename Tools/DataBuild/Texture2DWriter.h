// Texture2D objects for data files: from a PNG of the bundle's sources
// (stored as RGBA32 or RGB24, optionally with mip maps), or from compressed
// blocks made elsewhere (no ETC2 or PVRTC encoder exists on this platform,
// so compressed textures are built from known blocks). The texture is then
// added to a file like any other live object (ObjectFileBuilder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Texture2D;

// A new live Texture2D (instance ID assigned) named `name`; null with a
// message in error when the PNG does not decode or the format is not
// RGBA32 or RGB24. The caller destroys it.
Texture2D* MakeTexture2DFromPNG(const std::vector<uint8_t>& png, const std::string& name, int format, bool mipMap,
    std::string& error);
Texture2D* MakeTexture2DFromPNGFile(const std::string& path, const std::string& name, int format, bool mipMap,
    std::string& error);
// Level 0 of a compressed format from its bytes (exactly the level size).
Texture2D* MakeTexture2DFromBlocks(const std::vector<uint8_t>& blocks, const std::string& name, int width, int height,
    int format, std::string& error);
