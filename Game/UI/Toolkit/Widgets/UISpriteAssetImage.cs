// An image drawn from an engine sprite asset instead of a named sprite of a
// toolkit sheet. The sprite gives the texture, where its pixels lie in it
// and the transparent margins trimmed away when it was packed; the widget
// adds its own nine-slice border and material. A sprite can be handed over
// for the next frame through pendingSprite, which frame animators use.
using NuvraEngine;

public class UISpriteAssetImage : UIImageBase
{
    [SerializeField] private Sprite mSprite;
    [SerializeField] private Material mMaterial;
    [SerializeField] private Shader mShader;
    [SerializeField] private Sprite mPendingSprite;
    [SerializeField] private Vector4 mBorder = Vector4.zero;
    [System.NonSerialized] private int premultipliedState = -1;

    public Sprite sprite
    {
        get { return mSprite; }
        set
        {
            if (mSprite == value) return;
            RemoveFromPanel();
            mSprite = value;
            mPendingSprite = null;
            MarkAsChanged();
        }
    }

    // Applied by the next per-frame update.
    public Sprite pendingSprite
    {
        get { return mPendingSprite; }
        set { mPendingSprite = value; }
    }

    public override Material material
    {
        get { return mMaterial; }
        set
        {
            if (mMaterial == value) return;
            RemoveFromPanel();
            mMaterial = value;
            premultipliedState = -1;
            MarkAsChanged();
        }
    }

    public override Shader shader
    {
        get { return MaterialOrOwnShader(mMaterial, ref mShader); }
        set
        {
            if (mShader == value) return;
            RemoveFromPanel();
            mShader = value;
            if (mMaterial == null)
            {
                premultipliedState = -1;
                MarkAsChanged();
            }
        }
    }

    public override Texture mainTexture
    {
        get
        {
            if (mSprite != null) return mSprite.texture;
            return mMaterial != null ? mMaterial.mainTexture : null;
        }
    }

    public override bool premultipliedAlpha
    {
        get
        {
            if (premultipliedState == -1)
            {
                Shader s = shader;
                premultipliedState = s != null && s.name.Contains(UISpriteSheet.premultipliedShaderTag) ? 1 : 0;
            }
            return premultipliedState == 1;
        }
    }

    // Left, bottom, right, top in sprite pixels.
    public override Vector4 border
    {
        get { return mBorder; }
        set
        {
            if (mBorder != value)
            {
                mBorder = value;
                MarkAsChanged();
            }
        }
    }

    protected override void OnUpdate()
    {
        if (mPendingSprite != null)
        {
            if (mPendingSprite != mSprite) sprite = mPendingSprite;
            mPendingSprite = null;
        }
        base.OnUpdate();
    }

    // The sprite's texture rectangle and the same less the border, in
    // texture coordinates; both count from the texture's bottom.
    public static void ComputeUVRects(Rect textureRect, Vector4 b, int texWidth, int texHeight, out Rect outer, out Rect inner)
    {
        outer = textureRect;
        inner = textureRect;
        inner.xMin += b.x;
        inner.yMin += b.y;
        inner.xMax -= b.z;
        inner.yMax -= b.w;
        outer = ScaleEdges(outer, 1f / texWidth, 1f / texHeight);
        inner = ScaleEdges(inner, 1f / texWidth, 1f / texHeight);
    }

    private static Rect ScaleEdges(Rect r, float fx, float fy)
    {
        float x0 = r.xMin * fx, y0 = r.yMin * fy;
        return new Rect(x0, y0, r.xMax * fx - x0, r.yMax * fy - y0);
    }

    public override void OnFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Texture tex = mainTexture;
        if (tex == null || mSprite == null) return;
        Rect outer, inner;
        ComputeUVRects(mSprite.textureRect, border, tex.width, tex.height, out outer, out inner);
        Fill(verts, uvs, cols, outer, inner);
    }

    public override Vector4 drawingDimensions
    {
        get
        {
            Vector4 area = Rectangle();
            float x0 = area.x, y0 = area.y, x1 = area.z, y1 = area.w;

            if (mSprite != null && mType != Type.Tiled)
            {
                Rect r = mSprite.rect;
                Rect tr = mSprite.textureRect;
                Vector2 off = mSprite.textureRectOffset;
                int w = Mathf.RoundToInt(r.width);
                int h = Mathf.RoundToInt(r.height);
                int padLeft = Mathf.RoundToInt(off.x);
                int padBottom = Mathf.RoundToInt(off.y);
                int padRight = Mathf.RoundToInt(r.width - tr.width - off.x);
                int padTop = Mathf.RoundToInt(r.height - tr.height - off.y);
                TrimPadding(w, h, padLeft, padBottom, padRight, padTop, ref x0, ref y0, ref x1, ref y1);
            }

            return CutByDrawRegion(x0, y0, x1, y1, border);
        }
    }

    public override void MakePixelPerfect()
    {
        base.MakePixelPerfect();
        if (mType == Type.Tiled) return;
        if (mainTexture == null) return;
        if (mType != Type.Simple && mType != Type.Filled && hasBorder) return;
        if (mSprite == null) return;
        Rect r = mSprite.rect;
        int w = Mathf.RoundToInt(r.width);
        int h = Mathf.RoundToInt(r.height);
        SetEvenSize(w, h);
    }
}
