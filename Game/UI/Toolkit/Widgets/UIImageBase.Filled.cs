// Filled images: only part of the image is drawn, growing horizontally,
// vertically, from the centre outwards or swept by a hand around a corner,
// an edge's midpoint or the centre. Radial pieces are cut by sliding the
// corners of one quad along its edges, so no vertices are added.
using NuvraEngine;

public abstract partial class UIImageBase
{
    private const float QuarterTurn = 1.5707963705062866f;

    // Keeps the filled part of one axis, p0..p1 with its texture range
    // t0..t1: grown from the near end, or from the far one when inverted.
    private void FillAlong(ref float p0, ref float p1, ref float t0, ref float t1)
    {
        float f = (t1 - t0) * mFillAmount;
        if (mInvert)
        {
            p0 = p1 - (p1 - p0) * mFillAmount;
            t0 = t1 - f;
        }
        else
        {
            p1 = p0 + (p1 - p0) * mFillAmount;
            t1 = t0 + f;
        }
    }

    protected void FilledFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        if (mFillAmount < 0.001f) return;
        Vector4 d = drawingDimensions;
        Vector4 u = drawingUVs;
        Color32 c = drawingColor;

        if (mFillDirection == FillDirection.Horizontal) FillAlong(ref d.x, ref d.z, ref u.x, ref u.z);
        else if (mFillDirection == FillDirection.Vertical) FillAlong(ref d.y, ref d.w, ref u.y, ref u.w);
        else if (mFillDirection == FillDirection.CentreOutHorizontal)
        {
            // Symmetric about x = 0 and the texture's middle, whatever the pivot.
            float h = d.z * mFillAmount;
            d.x = -h;
            d.z = h;
            u.x = 0.5f - mFillAmount * 0.5f;
            u.z = 0.5f + mFillAmount * 0.5f;
        }

        scratchPositions[0] = new Vector2(d.x, d.y);
        scratchPositions[1] = new Vector2(d.x, d.w);
        scratchPositions[2] = new Vector2(d.z, d.w);
        scratchPositions[3] = new Vector2(d.z, d.y);
        scratchUVs[0] = new Vector2(u.x, u.y);
        scratchUVs[1] = new Vector2(u.x, u.w);
        scratchUVs[2] = new Vector2(u.z, u.w);
        scratchUVs[3] = new Vector2(u.z, u.y);

        if (mFillAmount < 1f)
        {
            if (mFillDirection == FillDirection.Radial90)
            {
                if (RadialCut(scratchPositions, scratchUVs, mFillAmount, mInvert, 0)) AppendScratch(verts, uvs, cols, c);
                return;
            }
            if (mFillDirection == FillDirection.Radial180)
            {
                for (int side = 0; side < 2; ++side)
                {
                    float fx0 = side == 0 ? 0f : 0.5f;
                    float fx1 = side == 0 ? 0.5f : 1f;
                    SetScratchPart(d, u, fx0, fx1, 0f, 1f);
                    float a = mInvert ? mFillAmount * 2f - (1 - side) : mFillAmount * 2f - side;
                    if (RadialCut(scratchPositions, scratchUVs, Mathf.Clamp01(a), !mInvert, UIMathUtil.WrapIndex(side + 3, 4)))
                        AppendScratch(verts, uvs, cols, c);
                }
                return;
            }
            if (mFillDirection == FillDirection.Radial360)
            {
                for (int q = 0; q < 4; ++q)
                {
                    float fx0 = q < 2 ? 0f : 0.5f;
                    float fx1 = q < 2 ? 0.5f : 1f;
                    float fy0 = q == 0 || q == 3 ? 0f : 0.5f;
                    float fy1 = q == 0 || q == 3 ? 0.5f : 1f;
                    SetScratchPart(d, u, fx0, fx1, fy0, fy1);
                    int k = UIMathUtil.WrapIndex(q + 2, 4);
                    float a = mInvert ? mFillAmount * 4f - k : mFillAmount * 4f - (3 - k);
                    if (RadialCut(scratchPositions, scratchUVs, Mathf.Clamp01(a), mInvert, k))
                        AppendScratch(verts, uvs, cols, c);
                }
                return;
            }
        }
        AppendScratch(verts, uvs, cols, c);
    }

    private static void SetScratchPart(Vector4 d, Vector4 u, float fx0, float fx1, float fy0, float fy1)
    {
        float x0 = Mathf.Lerp(d.x, d.z, fx0), x1 = Mathf.Lerp(d.x, d.z, fx1);
        float y0 = Mathf.Lerp(d.y, d.w, fy0), y1 = Mathf.Lerp(d.y, d.w, fy1);
        scratchPositions[0] = new Vector2(x0, y0);
        scratchPositions[1] = new Vector2(x0, y1);
        scratchPositions[2] = new Vector2(x1, y1);
        scratchPositions[3] = new Vector2(x1, y0);
        float s0 = Mathf.Lerp(u.x, u.z, fx0), s1 = Mathf.Lerp(u.x, u.z, fx1);
        float t0 = Mathf.Lerp(u.y, u.w, fy0), t1 = Mathf.Lerp(u.y, u.w, fy1);
        scratchUVs[0] = new Vector2(s0, t0);
        scratchUVs[1] = new Vector2(s0, t1);
        scratchUVs[2] = new Vector2(s1, t1);
        scratchUVs[3] = new Vector2(s1, t0);
    }

    private static void AppendScratch(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols, Color32 c)
    {
        for (int i = 0; i < 4; ++i)
        {
            verts.Add(new Vector3(scratchPositions[i].x, scratchPositions[i].y, 0f));
            uvs.Add(scratchUVs[i]);
            cols.Add(c);
        }
    }

    // Cuts a quad to the part a quarter turn around the corner sweeps; false
    // when nothing is left.
    public static bool RadialCut(Vector2[] positions, Vector2[] texcoords, float fill, bool invert, int corner)
    {
        if (fill < 0.001f) return false;
        if ((corner & 1) == 1) invert = !invert;
        if (!invert && fill > 0.999f) return true;
        float angle = Mathf.Clamp01(fill);
        if (invert) angle = 1f - angle;
        angle *= QuarterTurn;
        float cs = Mathf.Cos(angle);
        float sn = Mathf.Sin(angle);
        RadialCutCorner(positions, cs, sn, invert, corner);
        RadialCutCorner(texcoords, cs, sn, invert, corner);
        return true;
    }

    public static void RadialCutCorner(Vector2[] p, float cs, float sn, bool invert, int corner)
    {
        int i0 = corner;
        int i1 = UIMathUtil.WrapIndex(corner + 1, 4);
        int i2 = UIMathUtil.WrapIndex(corner + 2, 4);
        int i3 = UIMathUtil.WrapIndex(corner + 3, 4);
        if ((corner & 1) == 1)
        {
            if (cs < sn)
            {
                cs /= sn;
                sn = 1f;
                if (invert)
                {
                    p[i1].x = Mathf.Lerp(p[i0].x, p[i2].x, cs);
                    p[i2].x = p[i1].x;
                }
            }
            else if (sn < cs)
            {
                sn /= cs;
                cs = 1f;
                if (!invert)
                {
                    p[i2].y = Mathf.Lerp(p[i0].y, p[i2].y, sn);
                    p[i3].y = p[i2].y;
                }
            }
            else
            {
                cs = 1f;
                sn = 1f;
            }
            if (!invert) p[i3].x = Mathf.Lerp(p[i0].x, p[i2].x, cs);
            else p[i1].y = Mathf.Lerp(p[i0].y, p[i2].y, sn);
        }
        else
        {
            if (sn < cs)
            {
                sn /= cs;
                cs = 1f;
                if (!invert)
                {
                    p[i1].y = Mathf.Lerp(p[i0].y, p[i2].y, sn);
                    p[i2].y = p[i1].y;
                }
            }
            else if (cs < sn)
            {
                cs /= sn;
                sn = 1f;
                if (invert)
                {
                    p[i2].x = Mathf.Lerp(p[i0].x, p[i2].x, cs);
                    p[i3].x = p[i2].x;
                }
            }
            else
            {
                cs = 1f;
                sn = 1f;
            }
            if (invert) p[i3].y = Mathf.Lerp(p[i0].y, p[i2].y, sn);
            else p[i1].x = Mathf.Lerp(p[i0].x, p[i2].x, cs);
        }
    }
}
