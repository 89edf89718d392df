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

    // What the device keeps for surfaces it made itself (render textures)
    // and for the display's: creation flags (bit 1 mip maps, bit 2 sRGB,
    // bit 3 shadow comparison, bit 7 automatic mip generation), the texture
    // dimension of colour surfaces (2 or 4), stencil in a depth surface, and
    // the per-target flags: a display surface is never destroyed by the
    // device; contents may be discarded when the surface stops being a
    // target; contents are cleared when it next becomes one.
    int createFlags = 0;
    int dimension = 2;
    bool hasStencil = false;
    bool backBuffer = false;
    bool discardPending = false;
    bool clearPending = false;
    // The ES 3.0 device's surface class (RenderSurfaceKindGLES30) of the
    // objects it makes; -1 for a plain record.
    int deviceClass = -1;
};
