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
        Color32 c = color;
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
        Rect o = outerUV;
        Rect i = innerUV;
        if (mFlip == Flip.Horizontal || mFlip == Flip.Both)
        {
            scratchPositions[1].x = scratchPositions[0].x + b.z;
            scratchPositions[2].x = scratchPositions[3].x - b.x;
            scratchUVs[0].x = o.xMax;
            scratchUVs[1].x = i.xMax;
            scratchUVs[2].x = i.xMin;
            scratchUVs[3].x = o.xMin;
        }
        else
        {
            scratchPositions[1].x = scratchPositions[0].x + b.x;
            scratchPositions[2].x = scratchPositions[3].x - b.z;
            scratchUVs[0].x = o.xMin;
            scratchUVs[1].x = i.xMin;
            scratchUVs[2].x = i.xMax;
            scratchUVs[3].x = o.xMax;
        }
        if (mFlip == Flip.Vertical || mFlip == Flip.Both)
        {
            scratchPositions[1].y = scratchPositions[0].y + b.w;
            scratchPositions[2].y = scratchPositions[3].y - b.y;
            scratchUVs[0].y = o.yMax;
            scratchUVs[1].y = i.yMax;
            scratchUVs[2].y = i.yMin;
            scratchUVs[3].y = o.yMin;
        }
        else
        {
            scratchPositions[1].y = scratchPositions[0].y + b.y;
            scratchPositions[2].y = scratchPositions[3].y - b.w;
            scratchUVs[0].y = o.yMin;
            scratchUVs[1].y = i.yMin;
            scratchUVs[2].y = i.yMax;
            scratchUVs[3].y = o.yMax;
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

        Color32 c = drawingColor;
        Vector4 d = drawingDimensions;
        Vector4 u;
        if (mFlip == Flip.Horizontal || mFlip == Flip.Both)
        {
            u.x = innerUV.xMax;
            u.z = innerUV.xMin;
        }
        else
        {
            u.x = innerUV.xMin;
            u.z = innerUV.xMax;
        }
        if (mFlip == Flip.Vertical || mFlip == Flip.Both)
        {
            u.y = innerUV.yMax;
            u.w = innerUV.yMin;
        }
        else
        {
            u.y = innerUV.yMin;
            u.w = innerUV.yMax;
        }

        int start = verts.size;
        for (float y0 = d.y; y0 < d.w; y0 += size.y)
        {
            float y1 = y0 + size.y;
            float v1 = u.w;
            if (y1 > d.w)
            {
                v1 = Mathf.Lerp(u.y, u.w, (d.w - y0) / size.y);
                y1 = d.w;
            }
            for (float x0 = d.x; x0 < d.z; x0 += size.x)
            {
                if (Full(verts, start)) return;
                float x1 = x0 + size.x;
                float u1 = u.z;
                if (x1 > d.z)
                {
                    u1 = Mathf.Lerp(u.x, u.z, (d.z - x0) / size.x);
                    x1 = d.z;
                }
                Quad(verts, uvs, cols, x0, x1, y0, y1, u.x, u1, u.y, v1, c);
            }
        }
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
        float ux0 = scratchUVs[1].x, ux1 = scratchUVs[2].x;
        float vy0 = scratchUVs[1].y, vy1 = scratchUVs[2].y;
        float px1 = scratchPositions[2].x, py1 = scratchPositions[2].y;
        for (float y0 = scratchPositions[1].y; y0 < py1; y0 += tile.y)
        {
            float y1 = y0 + tile.y;
            float v1 = vy1;
            if (y1 > py1)
            {
                v1 = Mathf.Lerp(vy0, vy1, (py1 - y0) / tile.y);
                y1 = py1;
            }
            for (float x0 = scratchPositions[1].x; x0 < px1; x0 += tile.x)
            {
                if (Full(verts, start)) return;
                float x1 = x0 + tile.x;
                float u1 = ux1;
                if (x1 > px1)
                {
                    u1 = Mathf.Lerp(ux0, ux1, (px1 - x0) / tile.x);
                    x1 = px1;
                }
                AddQuad(verts, uvs, cols, x0, x1, y0, y1, ux0, u1, vy0, v1, c);
            }
        }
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
            float x1 = x0 + step;
            float u1 = ux1;
            if (x1 > px1)
            {
                u1 = Mathf.Lerp(ux0, ux1, (px1 - x0) / step);
                x1 = px1;
            }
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
            float y1 = y0 + step;
            float v1 = vy1;
            if (y1 > py1)
            {
                v1 = Mathf.Lerp(vy0, vy1, (py1 - y0) / step);
                y1 = py1;
            }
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
        if (mFlip == Flip.Horizontal || mFlip == Flip.Both)
        {
            x0 += padRight * sx;
            x1 -= padLeft * sx;
        }
        else
        {
            x0 += padLeft * sx;
            x1 -= padRight * sx;
        }
        if (mFlip == Flip.Vertical || mFlip == Flip.Both)
        {
            y0 += padTop * sy;
            y1 -= padBottom * sy;
        }
        else
        {
            y0 += padBottom * sy;
            y1 -= padTop * sy;
        }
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
