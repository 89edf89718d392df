// The base of the image widgets: turns an outer and an inner rectangle of
// texture coordinates into quads, one (simple), a nine-slice grid (sliced),
// repeated tiles (tiled) or nine regions with their own modes (per-region).
// Quads are four corners (x0, y0), (x0, y1), (x1, y1), (x1, y0) with z 0.
using NuvraEngine;

public abstract partial class UIImageBase : UIWidget
{
    public enum Type
    {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
        PerRegion = 4,
    }

    public enum FillDirection
    {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4,
        CentreOutHorizontal = 5,
    }

    public enum RegionMode
    {
        Hidden = 0,
        Stretched = 1,
        Tiled = 2,
    }

    public enum Flip
    {
        None = 0,
        Horizontal = 1,
        Vertical = 2,
        Both = 3,
    }

    // A widget stops before this many quads (four vertices each), inside the
    // batch's vertex limit, so a large widget of tiny tiles cannot make an
    // undrawable batch.
    public const int MaxQuads = 16250;

    [SerializeField] protected Type mType = Type.Simple;
    [SerializeField] protected FillDirection mFillDirection = FillDirection.Radial360;
    [SerializeField] protected float mFillAmount = 1f;
    [SerializeField] protected bool mInvert = false;
    [SerializeField] protected Flip mFlip = Flip.None;
    [System.NonSerialized] protected Rect innerUV = new Rect();
    [System.NonSerialized] protected Rect outerUV = new Rect();
    public RegionMode centerMode = RegionMode.Stretched;
    public RegionMode leftMode = RegionMode.Stretched;
    public RegionMode rightMode = RegionMode.Stretched;
    public RegionMode bottomMode = RegionMode.Stretched;
    public RegionMode topMode = RegionMode.Stretched;

    protected static Vector2[] scratchPositions = new Vector2[4];
    protected static Vector2[] scratchUVs = new Vector2[4];

    public virtual Type type
    {
        get { return mType; }
        set
        {
            if (mType == value) return;
            mType = value;
            MarkAsChanged();
        }
    }

    public Flip flip
    {
        get { return mFlip; }
        set
        {
            if (mFlip == value) return;
            mFlip = value;
            MarkAsChanged();
        }
    }

    public FillDirection fillDirection
    {
        get { return mFillDirection; }
        set
        {
            if (mFillDirection == value) return;
            mFillDirection = value;
            changed = true;
        }
    }

    public float fillAmount
    {
        get { return mFillAmount; }
        set
        {
            float v = Mathf.Clamp01(value);
            if (mFillAmount == v) return;
            mFillAmount = v;
            changed = true;
        }
    }

    public bool invert
    {
        get { return mInvert; }
        set
        {
            if (mInvert == value) return;
            mInvert = value;
            changed = true;
        }
    }

    public virtual float pixelSize { get { return 1f; } }

    public virtual bool premultipliedAlpha { get { return false; } }

    public bool hasBorder
    {
        get
        {
            Vector4 b = border;
            return b.x != 0f || b.y != 0f || b.z != 0f || b.w != 0f;
        }
    }

    public override int minWidth
    {
        get
        {
            Type t = type;
            if (t != Type.Sliced && t != Type.PerRegion) return base.minWidth;
            Vector4 b = border * pixelSize;
            return Even(Mathf.RoundToInt(b.x + b.z));
        }
    }

    public override int minHeight
    {
        get
        {
            Type t = type;
            if (t != Type.Sliced && t != Type.PerRegion) return base.minHeight;
            Vector4 b = border * pixelSize;
            return Even(Mathf.RoundToInt(b.y + b.w));
        }
    }

    private static int Even(int n)
    {
        if ((n & 1) == 1) ++n;
        return Mathf.Max(2, n);
    }

    // The material's shader, else the image's own: the batches' default
    // shader until another is set.
    protected static Shader MaterialOrOwnShader(Material material, ref Shader own)
    {
        if (material != null) return material.shader;
        if (own == null) own = Shader.Find(UIRenderBatch.DefaultShaderName);
        return own;
    }

    // A pixel-perfect size: the picture's own, rounded up to even numbers so
    // that a centred image still lands on whole pixels.
    protected void SetEvenSize(int w, int h)
    {
        if ((w & 1) == 1) ++w;
        if ((h & 1) == 1) ++h;
        width = w;
        height = h;
    }

    public virtual Vector4 drawingUVs
    {
        get
        {
            Rect o = outerUV;
            switch (mFlip)
            {
                case Flip.Horizontal: return new Vector4(o.xMax, o.yMin, o.xMin, o.yMax);
                case Flip.Vertical: return new Vector4(o.xMin, o.yMax, o.xMax, o.yMin);
                case Flip.Both: return new Vector4(o.xMax, o.yMax, o.xMin, o.yMin);
                default: return new Vector4(o.xMin, o.yMin, o.xMax, o.yMax);
            }
        }
    }

    public virtual Color32 drawingColor
    {
        get
        {
            Color c = mColor;
            c.a = finalAlpha;
            if (premultipliedAlpha) c = UIToolkitUtil.PremultiplyColor(c);
            return c;
        }
    }

    // The texture's size in pixels; zero without a texture.
    protected virtual Vector2 textureSize
    {
        get
        {
            Texture tex = mainTexture;
            return tex != null ? new Vector2(tex.width, tex.height) : Vector2.zero;
        }
    }

    public void Fill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols, Rect outer, Rect inner)
    {
        outerUV = outer;
        innerUV = inner;
        switch (type)
        {
            case Type.Simple: SimpleFill(verts, uvs, cols); break;
            case Type.Sliced: SlicedFill(verts, uvs, cols); break;
            case Type.Tiled: TiledFill(verts, uvs, cols); break;
            case Type.Filled: FilledFill(verts, uvs, cols); break;
            case Type.PerRegion: PerRegionFill(verts, uvs, cols); break;
        }
    }

    public static void AddQuad(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                               float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1, Color color)
    {
        Quad(verts, uvs, cols, x0, x1, y0, y1, u0, u1, v0, v1, color);
    }

    private static void Quad(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                             float x0, float x1, float y0, float y1, float u0, float u1, float v0, float v1, Color32 c)
    {
        verts.Add(new Vector3(x0, y0));
        verts.Add(new Vector3(x0, y1));
        verts.Add(new Vector3(x1, y1));
        verts.Add(new Vector3(x1, y0));
        uvs.Add(new Vector2(u0, v0));
        uvs.Add(new Vector2(u0, v1));
        uvs.Add(new Vector2(u1, v1));
        uvs.Add(new Vector2(u1, v0));
        cols.Add(c);
        cols.Add(c);
        cols.Add(c);
        cols.Add(c);
    }

    private static bool Full(UIBufferList<Vector3> verts, int start)
    {
        return verts.size - start >= (MaxQuads - 1) * 4;
    }

    private void SimpleFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Vector4 d = drawingDimensions;
        Vector4 u = drawingUVs;
        Quad(verts, uvs, cols, d.x, d.z, d.y, d.w, u.x, u.z, u.y, u.w, drawingColor);
    }

    // The nine-slice columns and rows into the scratch arrays.
    private void PrepareSlices(Vector4 b, Vector4 d)
    {
        scratchPositions[0] = new Vector2(d.x, d.y);
        scratchPositions[3] = new Vector2(d.z, d.w);
        bool fx = flipsX, fy = flipsY;
        scratchPositions[1].x = scratchPositions[0].x + (fx ? b.z : b.x);
        scratchPositions[2].x = scratchPositions[3].x - (fx ? b.x : b.z);
        scratchPositions[1].y = scratchPositions[0].y + (fy ? b.w : b.y);
        scratchPositions[2].y = scratchPositions[3].y - (fy ? b.y : b.w);
        Vector2 outerX = Span(fx, outerUV.xMin, outerUV.xMax), innerX = Span(fx, innerUV.xMin, innerUV.xMax);
        Vector2 outerY = Span(fy, outerUV.yMin, outerUV.yMax), innerY = Span(fy, innerUV.yMin, innerUV.yMax);
        scratchUVs[0] = new Vector2(outerX.x, outerY.x);
        scratchUVs[1] = new Vector2(innerX.x, innerY.x);
        scratchUVs[2] = new Vector2(innerX.y, innerY.y);
        scratchUVs[3] = new Vector2(outerX.y, outerY.y);
    }

    private bool flipsX { get { return mFlip == Flip.Horizontal || mFlip == Flip.Both; } }
    private bool flipsY { get { return mFlip == Flip.Vertical || mFlip == Flip.Both; } }

    // The two ends of a texture range along an axis, swapped when the
    // axis is flipped.
    private static Vector2 Span(bool flipped, float min, float max)
    {
        return flipped ? new Vector2(max, min) : new Vector2(min, max);
    }

    // The far edge and far texture coordinate of the tile that starts at p0:
    // a whole tile, or the part of one that fits before the end.
    private static void ClipTile(float p0, float step, float end, float t0, float t1, out float p1, out float farT)
    {
        p1 = p0 + step;
        farT = t1;
        if (p1 > end)
        {
            farT = Mathf.Lerp(t0, t1, (end - p0) / step);
            p1 = end;
        }
    }

    // Tiles cover the area from its near corner, the last row and column
    // cut to fit; no more than the buffer's quads are added.
    private static void TileArea(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                                 int start, Vector4 area, Vector4 u, Vector2 tile, Color32 c)
    {
        for (float y0 = area.y; y0 < area.w; y0 += tile.y)
        {
            float y1, v1;
            ClipTile(y0, tile.y, area.w, u.y, u.w, out y1, out v1);
            for (float x0 = area.x; x0 < area.z; x0 += tile.x)
            {
                if (Full(verts, start)) return;
                float x1, u1;
                ClipTile(x0, tile.x, area.z, u.x, u.z, out x1, out u1);
                Quad(verts, uvs, cols, x0, x1, y0, y1, u.x, u1, u.y, v1, c);
            }
        }
    }

    private void SlicedFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Vector4 b = border * pixelSize;
        if (b.x == 0f && b.y == 0f && b.z == 0f && b.w == 0f)
        {
            SimpleFill(verts, uvs, cols);
            return;
        }
        Color32 c = drawingColor;
        PrepareSlices(b, drawingDimensions);
        for (int x = 0; x < 3; ++x)
        {
            int x2 = x + 1;
            for (int y = 0; y < 3; ++y)
            {
                if (centerMode == RegionMode.Hidden && x == 1 && y == 1) continue;
                int y2 = y + 1;
                Quad(verts, uvs, cols,
                     scratchPositions[x].x, scratchPositions[x2].x, scratchPositions[y].y, scratchPositions[y2].y,
                     scratchUVs[x].x, scratchUVs[x2].x, scratchUVs[y].y, scratchUVs[y2].y, c);
            }
        }
    }

    private void TiledFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Vector2 texSize = textureSize;
        if (texSize.x == 0f || texSize.y == 0f) return;
        Vector2 size = new Vector2(innerUV.width * texSize.x, innerUV.height * texSize.y) * pixelSize;
        if (size.x < 2f || size.y < 2f) return;

        Vector2 ux = Span(flipsX, innerUV.xMin, innerUV.xMax), uy = Span(flipsY, innerUV.yMin, innerUV.yMax);
        TileArea(verts, uvs, cols, verts.size, drawingDimensions, new Vector4(ux.x, uy.x, ux.y, uy.y), size, drawingColor);
    }

    private void PerRegionFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Vector2 texSize = textureSize;
        if (texSize.x == 0f || texSize.y == 0f) return;
        Vector4 b = border * pixelSize;
        if (b.x == 0f && b.y == 0f && b.z == 0f && b.w == 0f)
        {
            SimpleFill(verts, uvs, cols);
            return;
        }
        Color c = drawingColor;
        Vector4 d = drawingDimensions;
        Vector2 tile = new Vector2(innerUV.width * texSize.x, innerUV.height * texSize.y) * pixelSize;
        if (tile.x < 1f) tile.x = 1f;
        if (tile.y < 1f) tile.y = 1f;
        PrepareSlices(b, d);
        int start = verts.size;

        for (int x = 0; x < 3; ++x)
        {
            int x2 = x + 1;
            for (int y = 0; y < 3; ++y)
            {
                if (centerMode == RegionMode.Hidden && x == 1 && y == 1) continue;
                int y2 = y + 1;
                if (x == 1 && y == 1)
                {
                    if (centerMode == RegionMode.Tiled) TileCell(verts, uvs, cols, start, tile, c);
                    else if (centerMode == RegionMode.Stretched) StretchCell(verts, uvs, cols, start, x, x2, y, y2, c);
                }
                else if (x == 1)
                {
                    RegionMode mode = y == 0 ? bottomMode : topMode;
                    if (mode == RegionMode.Tiled) TileRow(verts, uvs, cols, start, tile.x, y, y2, c);
                    else if (mode == RegionMode.Stretched) StretchCell(verts, uvs, cols, start, x, x2, y, y2, c);
                }
                else if (y == 1)
                {
                    RegionMode mode = x == 0 ? leftMode : rightMode;
                    if (mode == RegionMode.Tiled) TileColumn(verts, uvs, cols, start, tile.y, x, x2, c);
                    else if (mode == RegionMode.Stretched) StretchCell(verts, uvs, cols, start, x, x2, y, y2, c);
                }
                else StretchCell(verts, uvs, cols, start, x, x2, y, y2, c);
            }
        }
    }

    private static void StretchCell(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                                    int start, int x, int x2, int y, int y2, Color c)
    {
        if (Full(verts, start)) return;
        AddQuad(verts, uvs, cols, scratchPositions[x].x, scratchPositions[x2].x, scratchPositions[y].y,
                scratchPositions[y2].y, scratchUVs[x].x, scratchUVs[x2].x, scratchUVs[y].y, scratchUVs[y2].y, c);
    }

    private static void TileCell(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                                 int start, Vector2 tile, Color c)
    {
        Vector4 area = new Vector4(scratchPositions[1].x, scratchPositions[1].y, scratchPositions[2].x, scratchPositions[2].y);
        Vector4 u = new Vector4(scratchUVs[1].x, scratchUVs[1].y, scratchUVs[2].x, scratchUVs[2].y);
        TileArea(verts, uvs, cols, start, area, u, tile, c);
    }

    // Tiles along x across the middle column, the cell's full height.
    private static void TileRow(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                                int start, float step, int y, int y2, Color c)
    {
        float ux0 = scratchUVs[1].x, ux1 = scratchUVs[2].x;
        float px1 = scratchPositions[2].x;
        for (float x0 = scratchPositions[1].x; x0 < px1; x0 += step)
        {
            if (Full(verts, start)) return;
            float x1, u1;
            ClipTile(x0, step, px1, ux0, ux1, out x1, out u1);
            AddQuad(verts, uvs, cols, x0, x1, scratchPositions[y].y, scratchPositions[y2].y,
                    ux0, u1, scratchUVs[y].y, scratchUVs[y2].y, c);
        }
    }

    // Tiles along y down the middle row, the cell's full width.
    private static void TileColumn(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols,
                                   int start, float step, int x, int x2, Color c)
    {
        float vy0 = scratchUVs[1].y, vy1 = scratchUVs[2].y;
        float py1 = scratchPositions[2].y;
        for (float y0 = scratchPositions[1].y; y0 < py1; y0 += step)
        {
            if (Full(verts, start)) return;
            float y1, v1;
            ClipTile(y0, step, py1, vy0, vy1, out y1, out v1);
            AddQuad(verts, uvs, cols, scratchPositions[x].x, scratchPositions[x2].x, y0, y1,
                    scratchUVs[x].x, scratchUVs[x2].x, vy0, v1, c);
        }
    }

    // Takes a picture's padding off a rectangle of the widget: for simple and
    // filled images the padding is scaled from the picture's full w x h to the
    // widget's size (an odd size pads one more on the right and top), and a
    // flip swaps the sides each padding comes off.
    protected void TrimPadding(int w, int h, int padLeft, int padBottom, int padRight, int padTop,
                               ref float x0, ref float y0, ref float x1, ref float y1)
    {
        float sx = 1f;
        float sy = 1f;
        if (w > 0 && h > 0 && (mType == Type.Simple || mType == Type.Filled))
        {
            if ((w & 1) != 0) ++padRight;
            if ((h & 1) != 0) ++padTop;
            sx = (1f / w) * mWidth;
            sy = (1f / h) * mHeight;
        }
        bool fx = flipsX, fy = flipsY;
        x0 += (fx ? padRight : padLeft) * sx;
        x1 -= (fx ? padLeft : padRight) * sx;
        y0 += (fy ? padTop : padBottom) * sy;
        y1 -= (fy ? padBottom : padTop) * sy;
    }

    // A rectangle cut by the draw region, the borders kept whole.
    protected Vector4 CutByDrawRegion(float x0, float y0, float x1, float y1, Vector4 border)
    {
        float fw = border.x + border.z;
        float fh = border.y + border.w;
        Vector4 r = mDrawRegion;
        return new Vector4(
            Mathf.Lerp(x0, x1 - fw, r.x),
            Mathf.Lerp(y0, y1 - fh, r.y),
            Mathf.Lerp(x0 + fw, x1, r.z),
            Mathf.Lerp(y0 + fh, y1, r.w));
    }
}
