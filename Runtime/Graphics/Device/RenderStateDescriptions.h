// Render state as materials describe it: blend, depth, stencil and raster
// descriptions. A device turns each distinct description into one state
// object it keeps for its lifetime; callers hold the objects as opaque
// pointers and never free them.
#pragma once

#include <cstdint>

// Render state descriptions as materials give them; every field takes part
// in the state-object key.
struct BlendStateDescription
{
    int srcColor = 1;
    int dstColor = 0;
    int srcAlpha = 1;
    int dstAlpha = 0;
    int colorOp = 0;
    int alphaOp = 0;
    // Bit 3 red, 2 green, 1 blue, 0 alpha; 15 = all.
    int writeMask = 15;
    // Alpha-test comparison (0 = disabled).
    int alphaTest = 0;
    int reserved = 0;
};

struct DepthStateDescription
{
    bool write = true;
    // Comparison index (0 = test disabled).
    int func = 4;
};

struct StencilStateDescription
{
    bool enabled = false;
    uint8_t readMask = 255;
    uint8_t writeMask = 255;
    int frontFunc = 8;
    int frontPass = 0;
    int frontFail = 0;
    int frontDepthFail = 0;
    int backFunc = 8;
    int backPass = 0;
    int backFail = 0;
    int backDepthFail = 0;
};

struct RasterStateDescription
{
    // 0 off, 1 front faces, 2 back faces.
    int cullMode = 2;
    int depthBias = 0;
    float slopeDepthBias = 0.0f;
};

struct DeviceBlendState;
struct DeviceDepthState;
struct DeviceStencilState;
struct DeviceRasterState;
