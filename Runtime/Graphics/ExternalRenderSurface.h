// The engine's record of a colour or depth buffer that the platform made: the
// GL objects behind it, its size and format. The shell creates these for
// every screen's buffers and hands them back as the device's back buffer.
#pragma once

#include <cstdint>

enum ExternalSurfaceFormat
{
    kExternalColorARGB32 = 0,
    kExternalColorRGB565 = 4,
    kExternalDepth16 = 1,
    kExternalDepth24 = 2,
};

struct EngineRenderSurface
{
    bool isColor = true;
    int api = 3;               // context API level the surface belongs to
    unsigned glTexture = 0;    // colour texture, or 0
    unsigned glRenderbuffer = 0;
    int width = 0;
    int height = 0;
    int format = kExternalColorARGB32;
    int samples = 1;
    int flag = 0;
    int textureID = 0;         // entry in the native-texture map (colour only)
    unsigned framebuffer = 0;  // registered framebuffer of this pair, or 0
};
