// The ribbon of a polyline as the line and trail renderers draw it: two
// camera-space vertices a point, pushed apart across the line in the
// camera's x-y plane by half the width there, coloured and textured from the
// first point to the last by point index. Written straight into a chunk of
// the dynamic vertex buffer (position, colour, first texture coordinate;
// drawn as one triangle strip). Free function, no state.
#pragma once

#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector3f.h"

// The vertex the builder writes: 24 bytes, channels 13 of the dynamic buffer.
struct LineVertex
{
    Vector3f position;
    ColorRGBA32 color;
    float uv[2];
};
static_assert(sizeof(LineVertex) == 24);

// Position, colour and texture coordinate 0.
constexpr uint32_t kLineChannelMask = 13;

struct LineParameters
{
    LineVertex* outVertices = nullptr;
    MinMaxAABB* outBounds = nullptr;
    // Five colours spread along the strip; null: start and end colour.
    const ColorRGBA32* colorTable = nullptr;
    ColorRGBA32 startColor {0, 0, 0, 0};
    ColorRGBA32 endColor {0, 0, 0, 0};
    Matrix4x4f worldToCamera = Matrix4x4f().SetIdentity();
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

// Writes 2 × count vertices at outVertices and grows *outBounds by every
// point. count is at least 2.
void BuildLineStrip(const LineParameters& parameters, const Vector3f* points, int count);

// The engine's float-to-byte colour: clamped to 0..1, × 255, + 0.5, truncated.
ColorRGBA32 ToColorRGBA32(const ColorRGBA& color);
