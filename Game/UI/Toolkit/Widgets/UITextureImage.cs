// An image drawn from a whole texture, or a rectangle of it, rather than
// from a sprite sheet: pictures, backgrounds and portraits loaded at run
// time. A change of texture, material or shader puts the widget in a batch
// of its own.
using NuvraEngine;

public class UITextureImage : UIImageBase
{
    [SerializeField] private Texture mTexture;
    [SerializeField] private Material mMaterial;
    [SerializeField] private Shader mShader;
    [SerializeField] private Rect mUVRect = new Rect(0f, 0f, 1f, 1f);
    [SerializeField] private Vector4 mBorder = Vector4.zero;
    [System.NonSerialized] private int premultipliedState = -1;

    public override Texture mainTexture
    {
        get
        {
            if (mTexture != null) return mTexture;
            return mMaterial != null ? mMaterial.mainTexture : null;
        }
        set
        {
            if (mTexture == value) return;
            RemoveFromPanel();
            mTexture = value;
            premultipliedState = -1;
            MarkAsChanged();
        }
    }

    public override Material material
    {
        get { return mMaterial; }
        set
        {
            if (mMaterial == value) return;
            RemoveFromPanel();
            mShader = null;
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
            premultipliedState = -1;
            mMaterial = null;
            MarkAsChanged();
        }
    }

    public Rect uvRect
    {
        get { return mUVRect; }
        set
        {
            if (mUVRect == value) return;
            mUVRect = value;
            MarkAsChanged();
        }
    }

    public override Vector4 border
    {
        get { return mBorder; }
        set
        {
            if (mBorder == value) return;
            mBorder = value;
            MarkAsChanged();
        }
    }

    public override bool premultipliedAlpha
    {
        get
        {
            if (premultipliedState == -1)
            {
                Material mat = material;
                premultipliedState = mat != null && mat.shader != null &&
                    mat.shader.name.Contains(UISpriteSheet.premultipliedShaderTag) ? 1 : 0;
            }
            return premultipliedState == 1;
        }
    }

    public override Vector4 drawingDimensions
    {
        get
        {
            Vector4 area = Rectangle();
            float x0 = area.x, y0 = area.y, x1 = area.z, y1 = area.w;

            if (mTexture != null && mType != Type.Tiled)
            {
                int w = mTexture.width;
                int h = mTexture.height;
                int px = 0, py = 0;
                float sx = 1f, sy = 1f;
                if (w > 0 && h > 0 && (mType == Type.Simple || mType == Type.Filled))
                {
                    if ((w & 1) != 0) px = 1;
                    if ((h & 1) != 0) py = 1;
                    sx = (float)mWidth / w;
                    sy = (float)mHeight / h;
                }
                if (mFlip == Flip.Horizontal || mFlip == Flip.Both) x0 += px * sx;
                else x1 -= px * sx;
                if (mFlip == Flip.Vertical || mFlip == Flip.Both) y0 += py * sy;
                else y1 -= py * sy;
            }

            return CutByDrawRegion(x0, y0, x1, y1, border);
        }
    }

    // The outer and inner rectangles in texture coordinates; both count from
    // the texture's bottom, as the border does.
    public static void ComputeUVRects(Rect uv, Vector4 b, int texWidth, int texHeight, out Rect outer, out Rect inner)
    {
        float x0 = uv.x * texWidth, y0 = uv.y * texHeight;
        float x1 = x0 + texWidth * uv.width, y1 = y0 + texHeight * uv.height;
        float fx = 1f / texWidth, fy = 1f / texHeight;
        outer = new Rect(x0 * fx, y0 * fy, (x1 - x0) * fx, (y1 - y0) * fy);
        inner = new Rect((x0 + b.x) * fx, (y0 + b.y) * fy, (x1 - b.z - x0 - b.x) * fx, (y1 - b.w - y0 - b.y) * fy);
    }

    public override void OnFill(UIBufferList<Vector3> verts, UIBufferList<Vector2> uvs, UIBufferList<Color32> cols)
    {
        Texture tex = mainTexture;
        if (tex == null) return;
        Rect outer, inner;
        ComputeUVRects(mUVRect, mBorder, tex.width, tex.height, out outer, out inner);
        Fill(verts, uvs, cols, outer, inner);
    }

    public override void MakePixelPerfect()
    {
        base.MakePixelPerfect();
        if (mType == Type.Tiled) return;
        Texture tex = mainTexture;
        if (tex == null) return;
        if (mType != Type.Simple && mType != Type.Filled && mBorder != Vector4.zero) return;
        int w = tex.width;
        int h = tex.height;
        SetEvenSize(w, h);
    }
}
