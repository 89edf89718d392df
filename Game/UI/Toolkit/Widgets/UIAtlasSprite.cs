// The image widget that draws one named sprite of a sprite sheet. It
// resolves the name to the sheet's record lazily and keeps it, cuts the
// sprite's trimmed padding off its drawn rectangle so trimmed sprites keep
// their place, and can size itself to the sprite's pixels.
using NuvraEngine;

public class UIAtlasSprite : UIImageBase
{
    [SerializeField] private UISpriteSheet mSheet;
    [SerializeField] private string mSpriteName = "";
    [System.NonSerialized] private UISpriteData cachedSpriteData;
    [SerializeField] private bool legacyCenterVisible = true;
    [System.NonSerialized] private bool spriteResolved = false;

    public UISpriteSheet sheet
    {
        get { return mSheet; }
        set
        {
            if (mSheet == value) return;
            RemoveFromPanel();
            mSheet = value;
            spriteResolved = false;
            cachedSpriteData = null;
            if (string.IsNullOrEmpty(mSpriteName))
            {
                if (mSheet != null && mSheet.spriteList.Count > 0) SetSpriteData(mSheet.spriteList[0]);
            }
            else
            {
                string keep = mSpriteName;
                mSpriteName = "";
                spriteName = keep;
                MarkChanged();
            }
        }
    }

    public string spriteName
    {
        get { return mSpriteName; }
        set
        {
            if (string.IsNullOrEmpty(value))
            {
                if (string.IsNullOrEmpty(mSpriteName)) return;
                mSpriteName = "";
            }
            else
            {
                if (mSpriteName == value) return;
                mSpriteName = value;
            }
            cachedSpriteData = null;
            spriteResolved = false;
            MarkChanged();
        }
    }

    // Whether the widget must be drawn again.
    public bool IsChanged { get { return changed; } }

    public UISpriteData spriteData
    {
        get
        {
            if (!spriteResolved) cachedSpriteData = null;
            if (cachedSpriteData != null) return cachedSpriteData;
            if (mSheet == null) return null;
            if (!string.IsNullOrEmpty(mSpriteName))
            {
                UISpriteData sp = mSheet.GetSprite(mSpriteName);
                if (sp == null) return null;
                SetSpriteData(sp);
            }
            else if (mSheet.spriteList.Count > 0)
            {
                SetSpriteData(mSheet.spriteList[0]);
            }
            return cachedSpriteData;
        }
    }

    public bool isValid { get { return spriteData != null; } }

    public bool centerVisible
    {
        get { return centerMode != RegionMode.Hidden; }
        set
        {
            if (value == (centerMode != RegionMode.Hidden)) return;
            centerMode = value ? RegionMode.Stretched : RegionMode.Hidden;
            MarkChanged();
        }
    }

    // The panel's next update rebuilds the geometry.
    private void MarkChanged()
    {
        changed = true;
    }

    private void SetSpriteData(UISpriteData sp)
    {
        changed = true;
        spriteResolved = true;
        if (sp != null)
        {
            cachedSpriteData = sp;
            mSpriteName = sp.name;
        }
        else
        {
            mSpriteName = cachedSpriteData != null ? cachedSpriteData.name : "";
            cachedSpriteData = null;
        }
    }

    public override Material material
    {
        get { return mSheet != null ? mSheet.spriteMaterial : null; }
    }

    public override float pixelSize
    {
        get { return mSheet != null ? mSheet.pixelSize : 1f; }
    }

    public override bool premultipliedAlpha
    {
        get { return mSheet != null && mSheet.premultipliedAlpha; }
    }

    public override Vector4 border
    {
        get
        {
            UISpriteData sp = spriteData;
            if (sp == null) return base.border;
            return new Vector4(sp.borderLeft, sp.borderBottom, sp.borderRight, sp.borderTop);
        }
    }

    // A sliced sprite is at least its two borders and its padding across,
    // rounded up to even.
    public override int minWidth
    {
        get
        {
            if (type != Type.Sliced && type != Type.PerRegion) return base.minWidth;
            Vector4 b = border * pixelSize;
            UISpriteData sp = spriteData;
            return MinAcross(b.x + b.z, sp == null ? 0 : sp.paddingLeft + sp.paddingRight, base.minWidth);
        }
    }

    public override int minHeight
    {
        get
        {
            if (type != Type.Sliced && type != Type.PerRegion) return base.minHeight;
            Vector4 b = border * pixelSize;
            UISpriteData sp = spriteData;
            return MinAcross(b.y + b.w, sp == null ? 0 : sp.paddingTop + sp.paddingBottom, base.minHeight);
        }
    }

    private static int MinAcross(float borders, int padding, int least)
    {
        int m = Mathf.RoundToInt(borders) + padding;
        if ((m & 1) == 1) ++m;
        return Mathf.Max(m, least);
    }

    // The widget's rectangle less the sprite's padding (scaled for simple
    // and filled sprites), cut by the draw region with the borders whole.
    public override Vector4 drawingDimensions
    {
        get
        {
            Vector4 area = Rectangle();
            float x0 = area.x, y0 = area.y, x1 = area.z, y1 = area.w;

            UISpriteData sp = spriteData;
            if (sp != null && mType != Type.Tiled)
            {
                int padLeft = sp.paddingLeft;
                int padBottom = sp.paddingBottom;
                int padRight = sp.paddingRight;
                int padTop = sp.paddingTop;
                int w = sp.width + padLeft + padRight;
                int h = sp.height + padBottom + padTop;
                TrimPadding(w, h, padLeft, padBottom, padRight, padTop, ref x0, ref y0, ref x1, ref y1);
            }

            return CutByDrawRegion(x0, y0, x1, y1, mSheet != null ? border * pixelSize : Vector4.zero);
        }
    }

    public override void OnFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Vector2 texSize = textureSize;
        if (texSize.x == 0f && texSize.y == 0f) return;
        if (cachedSpriteData == null) cachedSpriteData = mSheet != null ? mSheet.GetSprite(mSpriteName) : null;
        UISpriteData sp = cachedSpriteData;
        if (sp == null) return;

        int tw = (int)texSize.x;
        int th = (int)texSize.y;
        Rect outer = new Rect(sp.x, sp.y, sp.width, sp.height);
        Rect inner = new Rect(sp.x + sp.borderLeft, sp.y + sp.borderTop,
                              sp.width - sp.borderLeft - sp.borderRight,
                              sp.height - sp.borderBottom - sp.borderTop);
        outer = UIMathUtil.PixelRectToUV(outer, tw, th);
        inner = UIMathUtil.PixelRectToUV(inner, tw, th);
        Fill(verts, uvs, cols, outer, inner);
    }

    public override void MakePixelPerfect()
    {
        if (!isValid) return;
        base.MakePixelPerfect();
        if (mType == Type.Tiled) return;
        UISpriteData sp = spriteData;
        if (sp == null) return;
        Vector2 texSize = textureSize;
        if (texSize.x == 0f && texSize.y == 0f) return;
        if ((mType == Type.Sliced || mType == Type.PerRegion) && sp.hasBorder) return;
        float ps = pixelSize;
        int w = Mathf.RoundToInt(ps * (sp.width + sp.paddingLeft + sp.paddingRight));
        int h = Mathf.RoundToInt(ps * (sp.height + sp.paddingTop + sp.paddingBottom));
        SetEvenSize(w, h);
    }

    protected override void OnUpdate()
    {
        base.OnUpdate();
        if (changed || !spriteResolved)
        {
            spriteResolved = true;
            cachedSpriteData = null;
            changed = true;
        }
    }

    protected override void OnInit()
    {
        if (!legacyCenterVisible)
        {
            legacyCenterVisible = true;
            centerMode = RegionMode.Hidden;
        }
        base.OnInit();
    }
}
