/*
 * Turns a polyline into a camera-facing ribbon in a single pass over its points. For each point
 * the loop moves it to camera space, finds the direction across the line, picks a colour from the
 * table or the two end colours, and writes a pair of vertices. The caller owns the vertex memory
 * and the bounds; both must be set before the call. The bounds grow by the input points as given,
 * before the camera transform and without the width.
 */
#include "Runtime/Graphics/Renderers/LineBuilder.h"

#include <algorithm>
#include <cmath>

namespace LineBuilderDetail
{
uint8_t ToByte(float channel)
{
    const float v = std::min(std::max(channel, 0.0f), 1.0f);
    // Adding a half before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return uint8_t(v * 255.0f + 0.5f);
}

// Channel a + floor((b - a) w / 256), the difference signed.
uint8_t Blend(uint8_t a, uint8_t b, uint32_t w)
{
    // With a = 10, b = 0, w = 128 the step is -1280 >> 8 = -5, so the result is 5. At w = 255 b is
    // not quite reached: 0 to 255 gives 254.
    const int difference = int(b) - int(a);
    const int step = difference * int(w);
    // An arithmetic shift rounds toward minus infinity.
    return uint8_t(int(a) + (step >> 8));
}

ColorRGBA32 TableColor(const ColorRGBA32* table, float t)
{
    // Fixed point with 18 bits: the top two choose the table segment, the next eight the weight. t
    // = 1 gives 262143, so key 3 and weight 255; key + 1 is then 4, the last of the five colours.
    const uint32_t m = uint32_t(t * 262143.0f);
    const uint32_t key = std::min<uint32_t>(m >> 16, 3);
    const uint32_t w = (m >> 8) & 0xFF;
    const ColorRGBA32& a = table[key];
    const ColorRGBA32& b = table[key + 1];
    return ColorRGBA32(Blend(a.r, b.r, w), Blend(a.g, b.g, w), Blend(a.b, b.b, w), Blend(a.a, b.a, w));
}

ColorRGBA32 EndsColor(const ColorRGBA32& start, const ColorRGBA32& end, float t)
{
    const auto channel = [t](uint8_t s, uint8_t e) {
        return ToByte((1.0f - t) * (float(s) / 255.0f) + t * (float(e) / 255.0f));
    };
    return ColorRGBA32(channel(start.r, end.r), channel(start.g, end.g), channel(start.b, end.b),
        channel(start.a, end.a));
}

Vector3f ToCamera(const Matrix4x4f& m, const Vector3f& p)
{
    // Reads only the upper three rows, so there is no divide by w: the matrix has to be affine.
    return Vector3f(m.Get(0, 0) * p.x + m.Get(0, 1) * p.y + m.Get(0, 2) * p.z + m.Get(0, 3),
        m.Get(1, 0) * p.x + m.Get(1, 1) * p.y + m.Get(1, 2) * p.z + m.Get(1, 3),
        m.Get(2, 0) * p.x + m.Get(2, 1) * p.y + m.Get(2, 2) * p.z + m.Get(2, 3));
}

void Grow(MinMaxAABB& box, const Vector3f& p)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        // A NaN coordinate fails both tests and moves neither corner.
        if (p[axis] < box.min[axis])
            box.min[axis] = p[axis];
        if (p[axis] > box.max[axis])
            box.max[axis] = p[axis];
    }
}
} // namespace LineBuilderDetail
using namespace LineBuilderDetail;

ColorRGBA32 ToColorRGBA32(const ColorRGBA& color)
{
    return ColorRGBA32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

void BuildLineStrip(const LineParameters& parameters, const Vector3f* points, int count)
{
    // Two points also keep the divisor of t below from being zero.
    if (count < 2)
        return;
    const Matrix4x4f& m = parameters.worldToCamera;
    LineVertex* out = parameters.outVertices;
    const float last = float(count - 1);
    Vector3f q = ToCamera(m, points[0]);
    Vector3f next = q;
    Vector3f d(0, 0, 0);
    for (int i = 0; i < count; ++i)
    {
        const float t = float(i) / last;
        if (i < count - 1)
        {
            next = ToCamera(m, points[i + 1]);
            d = q - next;
        }
        // The last point keeps the direction of the segment before it.
        const float sx = q.y * d.z - q.z * d.y;
        const float sy = q.z * d.x - q.x * d.z;
        // sx and sy are the x and y of the cross product of q and d. The camera sits at the
        // origin, so this is perpendicular to both the view ray and the segment.
        const float l = sx * sx + sy * sy;
        // A segment seen end-on, or two equal points, has no sideways direction. The inverse is
        // then 0 and both vertices fall on the point, where a division would give infinities.
        const float inverse = l == 0.0f ? 0.0f : 1.0f / std::sqrt(l);
        // Half the width goes to each side: widths 2 and 4 at t = 0.5 give 3, so h is 1.5.
        const float h = ((1.0f - t) * parameters.startWidth + t * parameters.endWidth) * 0.5f;
        const float ox = h * sx * inverse;
        const float oy = h * sy * inverse;
        const ColorRGBA32 c = parameters.colorTable != nullptr
            ? TableColor(parameters.colorTable, t)
            : EndsColor(parameters.startColor, parameters.endColor, t);
        LineVertex& a = out[2 * i];
        a.position = Vector3f(q.x - ox, q.y - oy, q.z);
        a.color = c;
        a.uv[0] = t;
        a.uv[1] = 1.0f;
        LineVertex& b = out[2 * i + 1];
        b.position = Vector3f(q.x + ox, q.y + oy, q.z);
        b.color = c;
        b.uv[0] = t;
        b.uv[1] = 0.0f;
        Grow(*parameters.outBounds, points[i]);
        // Carries the transformed point over, so each point goes through the matrix once.
        q = next;
    }
}
