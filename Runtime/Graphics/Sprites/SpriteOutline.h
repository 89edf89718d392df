// Sprite outlines: the opaque pixels of a sprite's rectangle traced into
// closed polygons (outer boundaries counter-clockwise, holes clockwise, in a
// y-up frame), simplified, and on request triangulated into a tight mesh.
// Runs on the calling thread and keeps nothing between calls.
#pragma once

#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Math/Vector4f.h"
#include "Runtime/Graphics/Sprites/OutlinePath.h"

#include <cstdint>
#include <vector>

class Texture2D;

struct SpriteVertex
{
    Vector3f pos;
    Vector2f uv;
};

// Outputs are written only when given. Detail: negative is automatic, else
// the fraction (0..1) of corner points to keep. A pixel is opaque when its
// alpha is above `alphaTolerance`. `extrude` grows the opaque region (at
// most 32 pixels, 1 when 0).
struct SpriteOutlineRequest
{
    const Texture2D* texture = nullptr;
    float pixelsPerUnit = 100.0f;
    Rectf rect;
    Vector2f offset{0.0f, 0.0f};
    float detail = -1.0f;
    uint8_t alphaTolerance = 0;
    bool holeDetection = true;
    unsigned extrude = 0;
    int mode = 1;
};

struct SpriteOutlineOutputs
{
    std::vector<std::vector<Vector2f>>* paths = nullptr;
    std::vector<SpriteVertex>* vertices = nullptr;
    std::vector<uint16_t>* indices = nullptr;
    Rectf* coveredRect = nullptr;
    Vector4f* uvTransform = nullptr;
};

// False only when a mesh was asked for and the tessellation gave more
// vertices than 16-bit indices reach (the mesh outputs are then left as
// they were); a texture whose pixels cannot be read is reported and true.
bool GenerateSpriteOutline(const SpriteOutlineRequest& request, const SpriteOutlineOutputs& outputs);

// The tracing stage on a pw x ph RGBA buffer; the accepted, simplified paths
// with points snapped to whole pixels.
std::vector<OutlinePath> TraceOutlines(const uint8_t* rgba, int pw, int ph, float detail, uint8_t tolerance,
    bool holeDetection, int radius, float pushOut, int mode);
// Points closer than 0.0001 to the segment of their neighbours dropped.
std::vector<OutlinePoint> RemoveRedundantPoints(std::vector<OutlinePoint> points);
// Triangles of the paths under the non-zero rule, vertices shared and
// snapped to whole pixels; false when the tessellator produced nothing, or
// more vertices than 16-bit indices reach (then `overflowed` is set).
bool TessellateOutlines(const std::vector<OutlinePath>& paths, std::vector<Vector2f>& vertices,
    std::vector<int>& indices, bool* overflowed = nullptr);
