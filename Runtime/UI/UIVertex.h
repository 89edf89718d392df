// The vertex record canvas elements exchange with managed code: position,
// normal, colour as four bytes, two texture coordinates and a tangent, each
// field right after the previous one (60 bytes). Batched meshes store their
// vertices in exactly this layout.
#pragma once

#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cstddef>
#include <cstdint>

struct UIVertex
{
    Vector3f position;
    Vector3f normal;
    uint8_t color[4]; // r, g, b, a
    Vector2f uv0;
    Vector2f uv1;
    float tangent[4];
};

static_assert(sizeof(UIVertex) == 60, "the managed side copies 60-byte records");
static_assert(offsetof(UIVertex, normal) == 12 && offsetof(UIVertex, color) == 24 && offsetof(UIVertex, uv0) == 28 &&
        offsetof(UIVertex, uv1) == 36 && offsetof(UIVertex, tangent) == 44,
    "fields follow each other in channel order");
