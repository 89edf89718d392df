// The geometry of a sprite graphic over plain values: the stretched quad,
// the nine-slice grid, repeated tiles and the straight and radial fills.
// Positions are in the rect's local space, texture coordinates in the
// sprite texture's; every quad is four vertices from the lower left,
// clockwise.
using System.Collections.Generic;

namespace NuvraEngine.UI
{
    public static class SpriteGeometry
    {
        // More tiles than this per axis and the tile is shrunk to fit.
        public const int kMaxTilesPerAxis = 100;

        private static readonly Vector2[] edgePositions = new Vector2[4];
        private static readonly Vector2[] edgeUVs = new Vector2[4];
        private static readonly Vector2[] fillPositions = new Vector2[4];
        private static readonly Vector2[] fillUVs = new Vector2[4];

        public static void AppendQuad(List<UIVertex> vertices, UIVertex vertex, Vector2 posMin, Vector2 posMax,
            Vector2 uvMin, Vector2 uvMax)
        {
            AppendCorner(vertices, vertex, posMin.x, posMin.y, uvMin.x, uvMin.y);
            AppendCorner(vertices, vertex, posMin.x, posMax.y, uvMin.x, uvMax.y);
            AppendCorner(vertices, vertex, posMax.x, posMax.y, uvMax.x, uvMax.y);
            AppendCorner(vertices, vertex, posMax.x, posMin.y, uvMax.x, uvMin.y);
        }

        private static void AppendCorner(List<UIVertex> vertices, UIVertex vertex, float x, float y, float u, float v)
        {
            vertex.position = new Vector3(x, y, 0f);
            vertex.uv0 = new Vector2(u, v);
            vertices.Add(vertex);
        }

        private static void AppendQuad(List<UIVertex> vertices, UIVertex vertex, Vector2[] positions, Vector2[] uvs)
        {
            for (int i = 0; i < 4; ++i)
                AppendCorner(vertices, vertex, positions[i].x, positions[i].y, uvs[i].x, uvs[i].y);
        }

        // Borders scaled down on an axis where they do not fit.
        public static Vector4 FitBordersToRect(Vector4 border, Rect r)
        {
            Vector4 fitted = border;
            for (int axis = 0; axis <= 1; ++axis)
            {
                float size = axis == 0 ? r.width : r.height;
                float sum = fitted[axis] + fitted[axis + 2];
                if (size < sum && sum != 0f)
                {
                    float k = size / sum;
                    fitted[axis] *= k;
                    fitted[axis + 2] *= k;
                }
            }
            return fitted;
        }

        // The part of the rect the stored part of the sprite covers (inside
        // its trimmed margins), kept at the sprite's ratio around the pivot
        // when asked.
        public static Vector4 DrawingBounds(SpriteMetrics sprite, Rect r, Vector2 pivot, bool keepAspect)
        {
            Vector4 margin = sprite.Padding;
            Vector2 size = sprite.Size;
            int w = Mathf.RoundToInt(size.x);
            int h = Mathf.RoundToInt(size.y);
            float fx0 = margin.x / w, fy0 = margin.y / h;
            float fx1 = (w - margin.z) / w, fy1 = (h - margin.w) / h;
            if (keepAspect && size.x * size.x + size.y * size.y > 0f)
            {
                float spriteRatio = size.x / size.y;
                float rectRatio = r.width / r.height;
                if (spriteRatio > rectRatio)
                {
                    float newHeight = r.width * (1f / spriteRatio);
                    r.y += (r.height - newHeight) * pivot.y;
                    r.height = newHeight;
                }
                else
                {
                    float newWidth = r.height * spriteRatio;
                    r.x += (r.width - newWidth) * pivot.x;
                    r.width = newWidth;
                }
            }
            return new Vector4(r.x + r.width * fx0, r.y + r.height * fy0, r.x + r.width * fx1, r.y + r.height * fy1);
        }

        public static void BuildStretched(List<UIVertex> vertices, UIVertex vertex, SpriteMetrics sprite, Rect r,
            Vector2 pivot, bool keepAspect)
        {
            Vector4 b = DrawingBounds(sprite, r, pivot, keepAspect);
            Vector4 uv = sprite.OuterUV;
            AppendQuad(vertices, vertex, new Vector2(b.x, b.y), new Vector2(b.z, b.w), new Vector2(uv.x, uv.y),
                new Vector2(uv.z, uv.w));
        }

        public static void BuildNineSliced(List<UIVertex> vertices, UIVertex vertex, SpriteMetrics sprite, Rect r,
            Vector2 pivot, float pixelsPerUnit, bool drawInterior)
        {
            if (!sprite.HasBorder)
            {
                BuildStretched(vertices, vertex, sprite, r, pivot, false);
                return;
            }
            Vector4 outer = sprite.OuterUV, inner = sprite.InnerUV, margin = sprite.Padding;
            Vector4 border = FitBordersToRect(sprite.Border / pixelsPerUnit, r);
            Vector2 origin = new Vector2(r.x, r.y);
            edgePositions[0] = new Vector2(margin.x, margin.y) + origin;
            edgePositions[1] = new Vector2(border.x, border.y) + origin;
            edgePositions[2] = new Vector2(r.width - border.z, r.height - border.w) + origin;
            edgePositions[3] = new Vector2(r.width - margin.z, r.height - margin.w) + origin;
            edgeUVs[0] = new Vector2(outer.x, outer.y);
            edgeUVs[1] = new Vector2(inner.x, inner.y);
            edgeUVs[2] = new Vector2(inner.z, inner.w);
            edgeUVs[3] = new Vector2(outer.z, outer.w);
            for (int i = 0; i < 3; ++i)
            {
                for (int j = 0; j < 3; ++j)
                {
                    if (i == 1 && j == 1 && !drawInterior)
                        continue;
                    AppendQuad(vertices, vertex,
                        new Vector2(edgePositions[i].x, edgePositions[j].y),
                        new Vector2(edgePositions[i + 1].x, edgePositions[j + 1].y),
                        new Vector2(edgeUVs[i].x, edgeUVs[j].y),
                        new Vector2(edgeUVs[i + 1].x, edgeUVs[j + 1].y));
                }
            }
        }

        // Copies of the sprite's inner area at its own size, the last row and
        // column cut, framed by the repeated side borders and four corners.
        // Each loop stops once its coordinate stops advancing and draws at
        // most kMaxTilesPerAxis + 1 tiles, whatever the rect or tile size.
        public static void BuildRepeated(List<UIVertex> vertices, UIVertex vertex, SpriteMetrics sprite, Rect r,
            float pixelsPerUnit, bool drawInterior)
        {
            Vector4 outer = sprite.OuterUV, inner = sprite.InnerUV, rawBorder = sprite.Border;
            float tileW = (sprite.Size.x - rawBorder.x - rawBorder.z) / pixelsPerUnit;
            float tileH = (sprite.Size.y - rawBorder.y - rawBorder.w) / pixelsPerUnit;
            Vector4 border = FitBordersToRect(rawBorder / pixelsPerUnit, r);
            Vector2 uvMin = new Vector2(inner.x, inner.y), uvMax = new Vector2(inner.z, inner.w);
            Vector2 pos = new Vector2(r.x, r.y);
            float xMin = border.x, xMax = r.width - border.z;
            float yMin = border.y, yMax = r.height - border.w;
            if (tileW * kMaxTilesPerAxis < xMax - xMin || tileH * kMaxTilesPerAxis < yMax - yMin)
            {
                tileW = (xMax - xMin) / kMaxTilesPerAxis;
                tileH = (yMax - yMin) / kMaxTilesPerAxis;
            }

            if (drawInterior)
            {
                Vector2 clip = uvMax;
                int rows = 0;
                for (float y1 = yMin; y1 < yMax && rows <= kMaxTilesPerAxis; ++rows)
                {
                    float y2 = y1 + tileH;
                    if (!(y2 > y1))
                        break;
                    if (y2 > yMax)
                    {
                        clip.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
                        y2 = yMax;
                    }
                    clip.x = uvMax.x;
                    int cols = 0;
                    for (float x1 = xMin; x1 < xMax && cols <= kMaxTilesPerAxis; ++cols)
                    {
                        float x2 = x1 + tileW;
                        if (!(x2 > x1))
                            break;
                        if (x2 > xMax)
                        {
                            clip.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
                            x2 = xMax;
                        }
                        AppendQuad(vertices, vertex, pos + new Vector2(x1, y1), pos + new Vector2(x2, y2), uvMin, clip);
                        x1 += tileW;
                    }
                    y1 += tileH;
                }
            }

            if (!sprite.HasBorder)
                return;
            {
                Vector2 clip = uvMax;
                int rows = 0;
                for (float y1 = yMin; y1 < yMax && rows <= kMaxTilesPerAxis; ++rows)
                {
                    float y2 = y1 + tileH;
                    if (!(y2 > y1))
                        break;
                    if (y2 > yMax)
                    {
                        clip.y = uvMin.y + (uvMax.y - uvMin.y) * (yMax - y1) / (y2 - y1);
                        y2 = yMax;
                    }
                    AppendQuad(vertices, vertex, pos + new Vector2(0f, y1), pos + new Vector2(xMin, y2),
                        new Vector2(outer.x, uvMin.y), new Vector2(uvMin.x, clip.y));
                    AppendQuad(vertices, vertex, pos + new Vector2(xMax, y1), pos + new Vector2(r.width, y2),
                        new Vector2(uvMax.x, uvMin.y), new Vector2(outer.z, clip.y));
                    y1 += tileH;
                }
            }
            {
                Vector2 clip = uvMax;
                int cols = 0;
                for (float x1 = xMin; x1 < xMax && cols <= kMaxTilesPerAxis; ++cols)
                {
                    float x2 = x1 + tileW;
                    if (!(x2 > x1))
                        break;
                    if (x2 > xMax)
                    {
                        clip.x = uvMin.x + (uvMax.x - uvMin.x) * (xMax - x1) / (x2 - x1);
                        x2 = xMax;
                    }
                    AppendQuad(vertices, vertex, pos + new Vector2(x1, 0f), pos + new Vector2(x2, yMin),
                        new Vector2(uvMin.x, outer.y), new Vector2(clip.x, uvMin.y));
                    AppendQuad(vertices, vertex, pos + new Vector2(x1, yMax), pos + new Vector2(x2, r.height),
                        new Vector2(uvMin.x, uvMax.y), new Vector2(clip.x, outer.w));
                    x1 += tileW;
                }
            }
            AppendQuad(vertices, vertex, pos, pos + new Vector2(xMin, yMin), new Vector2(outer.x, outer.y), uvMin);
            AppendQuad(vertices, vertex, pos + new Vector2(xMax, 0f), pos + new Vector2(r.width, yMin),
                new Vector2(uvMax.x, outer.y), new Vector2(outer.z, uvMin.y));
            AppendQuad(vertices, vertex, pos + new Vector2(0f, yMax), pos + new Vector2(xMin, r.height),
                new Vector2(outer.x, uvMax.y), new Vector2(uvMin.x, outer.w));
            AppendQuad(vertices, vertex, pos + new Vector2(xMax, yMax), pos + new Vector2(r.width, r.height),
                uvMax, new Vector2(outer.z, outer.w));
        }

        // The part fillFraction of the sprite, cut straight or by a ray
        // sweeping around a corner, an edge's midpoint or the centre; always
        // whole quads, at most four. fillStart is reduced modulo 4 so a value
        // a script set out of range never indexes past the corners.
        public static void BuildFilled(List<UIVertex> vertices, UIVertex vertex, SpriteMetrics sprite, Vector4 bounds,
            FillShape shape, float fraction, bool clockwise, int fillStart)
        {
            if (fraction < 0.001f)
                return;
            fillStart = ((fillStart % 4) + 4) % 4;
            float x0 = bounds.x, y0 = bounds.y, x1 = bounds.z, y1 = bounds.w;
            Vector4 uv = sprite.OuterUV;
            float tu0 = uv.x, tv0 = uv.y, tu1 = uv.z, tv1 = uv.w;
            if (shape == FillShape.Horizontal)
            {
                float d = (uv.z - uv.x) * fraction;
                if (fillStart == 1)
                {
                    x0 = x1 - (x1 - x0) * fraction;
                    tu0 = uv.z - d;
                }
                else
                {
                    x1 = x0 + (x1 - x0) * fraction;
                    tu1 = uv.x + d;
                }
            }
            else if (shape == FillShape.Vertical)
            {
                float d = (uv.w - uv.y) * fraction;
                if (fillStart == 1)
                {
                    y0 = y1 - (y1 - y0) * fraction;
                    tv0 = uv.w - d;
                }
                else
                {
                    y1 = y0 + (y1 - y0) * fraction;
                    tv1 = uv.y + d;
                }
            }
            Vector2[] p = fillPositions, t = fillUVs;
            SetQuad(p, x0, y0, x1, y1, 0f, 1f, 0f, 1f);
            SetQuad(t, tu0, tv0, tu1, tv1, 0f, 1f, 0f, 1f);

            if (fraction < 1f)
            {
                if (shape == FillShape.RadialQuarter)
                {
                    if (CutRadialQuad(p, t, fraction, clockwise, fillStart))
                        AppendQuad(vertices, vertex, p, t);
                    return;
                }
                if (shape == FillShape.RadialHalf)
                {
                    for (int side = 0; side < 2; ++side)
                    {
                        int first = fillStart > 1 ? 1 : 0;
                        float fx0, fx1, fy0, fy1;
                        if (fillStart == 0 || fillStart == 2)
                        {
                            fy0 = 0f; fy1 = 1f;
                            if (side == first) { fx0 = 0f; fx1 = 0.5f; } else { fx0 = 0.5f; fx1 = 1f; }
                        }
                        else
                        {
                            fx0 = 0f; fx1 = 1f;
                            if (side == first) { fy0 = 0.5f; fy1 = 1f; } else { fy0 = 0f; fy1 = 0.5f; }
                        }
                        SetQuad(p, x0, y0, x1, y1, fx0, fx1, fy0, fy1);
                        SetQuad(t, tu0, tv0, tu1, tv1, fx0, fx1, fy0, fy1);
                        float value = clockwise ? fraction * 2f - side : fraction * 2f - (1 - side);
                        if (CutRadialQuad(p, t, Mathf.Clamp01(value), clockwise, (side + fillStart + 3) % 4))
                            AppendQuad(vertices, vertex, p, t);
                    }
                    return;
                }
                if (shape == FillShape.RadialFull)
                {
                    for (int q = 0; q < 4; ++q)
                    {
                        float fx0 = q < 2 ? 0f : 0.5f, fx1 = q < 2 ? 0.5f : 1f;
                        float fy0 = (q == 0 || q == 3) ? 0f : 0.5f, fy1 = (q == 0 || q == 3) ? 0.5f : 1f;
                        SetQuad(p, x0, y0, x1, y1, fx0, fx1, fy0, fy1);
                        SetQuad(t, tu0, tv0, tu1, tv1, fx0, fx1, fy0, fy1);
                        int k = (q + fillStart) % 4;
                        float value = clockwise ? fraction * 4f - k : fraction * 4f - (3 - k);
                        if (CutRadialQuad(p, t, Mathf.Clamp01(value), clockwise, (q + 2) % 4))
                            AppendQuad(vertices, vertex, p, t);
                    }
                    return;
                }
            }
            AppendQuad(vertices, vertex, p, t);
        }

        // The part (fx0..fx1, fy0..fy1) of the box (x0, y0)-(x1, y1), corners
        // from the lower left, clockwise.
        private static void SetQuad(Vector2[] q, float x0, float y0, float x1, float y1, float fx0, float fx1,
            float fy0, float fy1)
        {
            float ax = Mathf.Lerp(x0, x1, fx0), bx = Mathf.Lerp(x0, x1, fx1);
            float ay = Mathf.Lerp(y0, y1, fy0), by = Mathf.Lerp(y0, y1, fy1);
            q[0] = new Vector2(ax, ay);
            q[1] = new Vector2(ax, by);
            q[2] = new Vector2(bx, by);
            q[3] = new Vector2(bx, ay);
        }

        public static bool CutRadialQuad(Vector2[] positions, Vector2[] uvs, float fill, bool flip, int corner)
        {
            if (fill < 0.001f)
                return false;
            corner = ((corner % 4) + 4) % 4;
            if ((corner & 1) == 1)
                flip = !flip;
            if (!flip && fill > 0.999f)
                return true;
            float a = Mathf.Clamp01(fill);
            if (flip)
                a = 1f - a;
            a *= 1.5707964f;
            float c = Mathf.Cos(a), s = Mathf.Sin(a);
            CutRadialCorner(positions, c, s, flip, corner);
            CutRadialCorner(uvs, c, s, flip, corner);
            return true;
        }

        private static void CutRadialCorner(Vector2[] q, float c, float s, bool flip, int corner)
        {
            int i0 = corner, i1 = (corner + 1) % 4, i2 = (corner + 2) % 4, i3 = (corner + 3) % 4;
            if ((corner & 1) == 1)
            {
                if (s > c)
                {
                    c /= s;
                    s = 1f;
                    if (flip)
                    {
                        q[i1].x = Mathf.Lerp(q[i0].x, q[i2].x, c);
                        q[i2].x = q[i1].x;
                    }
                }
                else if (c > s)
                {
                    s /= c;
                    c = 1f;
                    if (!flip)
                    {
                        q[i2].y = Mathf.Lerp(q[i0].y, q[i2].y, s);
                        q[i3].y = q[i2].y;
                    }
                }
                else
                {
                    c = 1f;
                    s = 1f;
                }
                if (!flip)
                    q[i3].x = Mathf.Lerp(q[i0].x, q[i2].x, c);
                else
                    q[i1].y = Mathf.Lerp(q[i0].y, q[i2].y, s);
            }
            else
            {
                if (c > s)
                {
                    s /= c;
                    c = 1f;
                    if (!flip)
                    {
                        q[i1].y = Mathf.Lerp(q[i0].y, q[i2].y, s);
                        q[i2].y = q[i1].y;
                    }
                }
                else if (s > c)
                {
                    c /= s;
                    s = 1f;
                    if (flip)
                    {
                        q[i2].x = Mathf.Lerp(q[i0].x, q[i2].x, c);
                        q[i3].x = q[i2].x;
                    }
                }
                else
                {
                    c = 1f;
                    s = 1f;
                }
                if (flip)
                    q[i3].y = Mathf.Lerp(q[i0].y, q[i2].y, s);
                else
                    q[i1].x = Mathf.Lerp(q[i0].x, q[i2].x, c);
            }
        }
    }
}
