// The toolkit's font: a bitmap font (a glyph table drawn from a sprite of a
// sprite sheet or from its own material's texture) or a dynamic font (an
// engine font that rasterises glyphs on demand), plus symbols drawn from the
// sheet. A font may forward to a replacement; almost every member then answers
// for the last font of that chain, so labels on the first draw with the last.
using System.Collections.Generic;
using NuvraEngine;

public class UIFontAsset : MonoBehaviour
{
    public const string premultipliedShaderTag = "Premultiplied";
    public const string packedShaderTag = "Packed";
    // Forwarding follows at most this many replacement links.
    public const int MaxReplacementLinks = 16;

    public Material mMat;
    public Rect mUVRect = new Rect(0f, 0f, 1f, 1f);
    public UIBitmapFontData mFont = new UIBitmapFontData();
    public UISpriteSheet mAtlas;
    public UIFontAsset mReplacement;
    public List<UIFontSymbol> mSymbols = new List<UIFontSymbol>();
    public Font mDynamicFont;
    public int mDynamicFontSize = 16;
    public FontStyle mDynamicFontStyle = FontStyle.Normal;

    [System.NonSerialized] private UISpriteData mSprite;
    [System.NonSerialized] private int mPremultiplied = -1;
    [System.NonSerialized] private int mPacked = -1;

    // The font that answers: the end of the replacement chain.
    private UIFontAsset Target
    {
        get
        {
            UIFontAsset f = this;
            for (int i = 0; i < MaxReplacementLinks && f.mReplacement != null; ++i) f = f.mReplacement;
            return f;
        }
    }

    public UIBitmapFontData bitmapData
    {
        get { return Target.mFont; }
        set { Target.mFont = value; }
    }

    public int textureWidth
    {
        get { UIFontAsset f = Target; return f.mFont != null ? f.mFont.textureWidth : 1; }
        set { UIFontAsset f = Target; if (f.mFont != null) f.mFont.textureWidth = value; }
    }

    public int textureHeight
    {
        get { UIFontAsset f = Target; return f.mFont != null ? f.mFont.textureHeight : 1; }
        set { UIFontAsset f = Target; if (f.mFont != null) f.mFont.textureHeight = value; }
    }

    public bool hasSymbols
    {
        get { UIFontAsset f = Target; return f.mSymbols != null && f.mSymbols.Count != 0; }
    }

    // What the layout asks before it looks for symbols.
    public bool hasInlineSymbols { get { return hasSymbols; } }

    public List<UIFontSymbol> symbols { get { return Target.mSymbols; } }

    public UISpriteSheet atlas
    {
        get { return Target.mAtlas; }
        set
        {
            UIFontAsset f = Target;
            if (f.mAtlas == value) return;
            if (value == null)
            {
                if (f.mAtlas != null) f.mMat = f.mAtlas.spriteMaterial;
                if (f.GetSprite() != null) f.mUVRect = f.uvRect;
            }
            f.mPremultiplied = -1;
            f.mAtlas = value;
            f.MarkAsChanged();
        }
    }

    public Material material
    {
        get
        {
            UIFontAsset f = Target;
            if (f.mAtlas != null) return f.mAtlas.spriteMaterial;
            if (f.mMat != null)
            {
                if (f.mDynamicFont != null && f.mMat != f.mDynamicFont.material)
                    f.mMat.mainTexture = f.mDynamicFont.material.mainTexture;
                return f.mMat;
            }
            if (f.mDynamicFont != null) return f.mDynamicFont.material;
            return null;
        }
        set
        {
            UIFontAsset f = Target;
            if (f.mMat == value) return;
            f.mPremultiplied = -1;
            f.mMat = value;
            f.MarkAsChanged();
        }
    }

    public bool premultipliedAlpha
    {
        get
        {
            UIFontAsset f = Target;
            if (f.mAtlas != null) return f.mAtlas.premultipliedAlpha;
            if (f.mPremultiplied < 0) f.mPremultiplied = f.ShaderNameHas(premultipliedShaderTag) ? 1 : 0;
            return f.mPremultiplied == 1;
        }
    }

    public bool packedFontShader
    {
        get
        {
            UIFontAsset f = Target;
            if (f.mAtlas != null) return false;
            if (f.mPacked < 0) f.mPacked = f.ShaderNameHas(packedShaderTag) ? 1 : 0;
            return f.mPacked == 1;
        }
    }

    private bool ShaderNameHas(string tag)
    {
        Material mat = material;
        return mat != null && mat.shader != null && mat.shader.name.Contains(tag);
    }

    public Texture2D texture
    {
        get
        {
            Material mat = material;
            return mat != null ? mat.mainTexture as Texture2D : null;
        }
    }

    public Rect uvRect
    {
        get
        {
            UIFontAsset f = Target;
            return f.mAtlas != null && f.GetSprite() != null ? f.mUVRect : new Rect(0f, 0f, 1f, 1f);
        }
        set
        {
            UIFontAsset f = Target;
            if (f.GetSprite() != null) return;
            if (f.mUVRect != value)
            {
                f.mUVRect = value;
                f.MarkAsChanged();
            }
        }
    }

    // The rectangle of the glyph image the layout maps glyphs into.
    public Rect textureRect { get { return uvRect; } }

    public string spriteName
    {
        get { UIFontAsset f = Target; return f.mFont != null ? f.mFont.spriteName : null; }
        set
        {
            UIFontAsset f = Target;
            if (f.mFont == null || f.mFont.spriteName == value) return;
            f.mFont.spriteName = value;
            f.MarkAsChanged();
        }
    }

    // This font only: no forwarding.
    public bool isValid
    {
        get { return mDynamicFont != null || (mFont != null && mFont.isValid); }
    }

    public int size { get { return defaultSize; } set { defaultSize = value; } }

    public int defaultSize
    {
        get
        {
            UIFontAsset f = Target;
            if (f.mDynamicFont == null && f.mFont != null) return f.mFont.charSize;
            return f.mDynamicFontSize;
        }
        set { Target.mDynamicFontSize = value; }
    }

    public UISpriteData GetSprite()
    {
        UIFontAsset f = Target;
        if (f.mSprite != null) return f.mSprite;
        if (f.mAtlas == null || f.mFont == null || string.IsNullOrEmpty(f.mFont.spriteName)) return null;
        f.mSprite = f.mAtlas.GetSprite(f.mFont.spriteName);
        if (f.mSprite == null) f.mSprite = f.mAtlas.GetSprite(f.name);
        if (f.mSprite != null) f.UpdateUVRect();
        else f.mFont.spriteName = null;
        for (int i = 0; i < f.mSymbols.Count; ++i) f.mSymbols[i].MarkForRefresh();
        return f.mSprite;
    }

    // The padded sprite rectangle in texture coordinates; glyphs of a padded
    // sprite are clipped to its unpadded part.
    private void UpdateUVRect()
    {
        if (mAtlas == null) return;
        Texture tex = mAtlas.texture;
        if (tex == null) return;
        Rect r = new Rect(mSprite.x - mSprite.paddingLeft, mSprite.y - mSprite.paddingTop,
            mSprite.width + mSprite.paddingLeft + mSprite.paddingRight,
            mSprite.height + mSprite.paddingTop + mSprite.paddingBottom);
        mUVRect = UIMathUtil.PixelRectToUV(r, tex.width, tex.height);
        if (mSprite.hasPadding) TrimGlyphs(tex.width, tex.height);
    }

    private void TrimGlyphs(int texWidth, int texHeight)
    {
        if (mSprite == null || mFont == null) return;
        Rect p = UIMathUtil.UVRectToPixels(mUVRect, texWidth, texHeight, true);
        int xMin = Mathf.RoundToInt(mSprite.x - p.xMin);
        int yMin = Mathf.RoundToInt(mSprite.y - p.yMin);
        int xMax = Mathf.RoundToInt(mSprite.x + mSprite.width - p.xMin);
        int yMax = Mathf.RoundToInt(mSprite.y + mSprite.height - p.yMin);
        mFont.Trim(xMin, yMin, xMax, yMax);
    }

    public UIFontAsset replacementFont
    {
        get { return mReplacement; }
        set
        {
            UIFontAsset rep = value;
            if (rep == this) rep = null;
            if (mReplacement == rep) return;
            if (rep != null && rep.mReplacement == this) rep.replacementFont = null;
            if (rep != null && rep.Reaches(this))
            {
                Log.Warn("A font cannot be replaced by a chain that leads back to it; the replacement stays as it was");
                return;
            }
            if (mReplacement != null) MarkAsChanged();
            mReplacement = rep;
            if (rep != null)
            {
                mPremultiplied = -1;
                mMat = null;
                mFont = null;
                mDynamicFont = null;
            }
            MarkAsChanged();
        }
    }

    private bool Reaches(UIFontAsset other)
    {
        UIFontAsset f = this;
        for (int i = 0; i <= MaxReplacementLinks && f != null; ++i, f = f.mReplacement)
            if (f == other) return true;
        return false;
    }

    public bool isDynamic { get { return Target.mDynamicFont != null; } }

    public Font dynamicFont
    {
        get { return Target.mDynamicFont; }
        set
        {
            UIFontAsset f = Target;
            if (f.mDynamicFont == value) return;
            if (f.mDynamicFont != null) f.material = null;
            f.mDynamicFont = value;
            f.MarkAsChanged();
        }
    }

    public FontStyle dynamicFontStyle
    {
        get { return Target.mDynamicFontStyle; }
        set
        {
            UIFontAsset f = Target;
            if (f.mDynamicFontStyle == value) return;
            f.mDynamicFontStyle = value;
            f.MarkAsChanged();
        }
    }

    public Texture dynamicTexture
    {
        get
        {
            UIFontAsset f = Target;
            return f.mDynamicFont != null ? f.mDynamicFont.material.mainTexture : null;
        }
    }

    public bool References(UIFontAsset font)
    {
        UIFontAsset f = this;
        for (int i = 0; i <= MaxReplacementLinks && f != null; ++i, f = f.mReplacement)
            if (f == font) return font != null;
        return false;
    }

    public static bool CheckIfRelated(UIFontAsset a, UIFontAsset b)
    {
        if (a == null || b == null) return false;
        if (a.isDynamic && b.isDynamic)
        {
            string[] na = a.dynamicFont.fontNames;
            string[] nb = b.dynamicFont.fontNames;
            if (na != null && nb != null && na.Length > 0 && nb.Length > 0 && na[0] == nb[0]) return true;
        }
        return a == b || a.References(b) || b.References(a);
    }

    // Drops the cached sprite and rebuilds every enabled label that draws
    // with this font or a related one.
    public void MarkAsChanged()
    {
        if (mReplacement != null) mReplacement.MarkAsChanged();
        mSprite = null;
        // Every enabled label is in the labels' own registry.
        UIBufferList<UITextLabel> labels = UITextLabel.enabledLabels;
        for (int i = 0; i < labels.size; ++i)
        {
            UITextLabel lbl = labels.buffer[i];
            if (lbl == null) continue;
            if (lbl.enabled && UIToolkitUtil.IsActiveObject(lbl.gameObject) && CheckIfRelated(this, lbl.bitmapFont))
            {
                UIFontAsset fnt = lbl.bitmapFont;
                lbl.bitmapFont = null;
                lbl.bitmapFont = fnt;
            }
        }
        for (int i = 0; i < mSymbols.Count; ++i) mSymbols[i].MarkForRefresh();
    }

    public UIFontSymbol GetSymbol(string sequence, bool createIfMissing)
    {
        for (int i = 0; i < mSymbols.Count; ++i)
            if (string.Equals(mSymbols[i].sequence, sequence, System.StringComparison.Ordinal)) return mSymbols[i];
        if (!createIfMissing) return null;
        UIFontSymbol sym = new UIFontSymbol();
        sym.sequence = sequence;
        mSymbols.Add(sym);
        return sym;
    }

    // The first symbol whose sequence stands at the offset and whose sprite
    // the sheet has.
    public UIFontSymbol MatchSymbol(string text, int offset, int textLength)
    {
        int count = mSymbols.Count;
        if (count == 0) return null;
        textLength = Mathf.Min(textLength, text.Length);
        for (int i = 0; i < count; ++i)
        {
            UIFontSymbol sym = mSymbols[i];
            int len = sym.length;
            if (len == 0 || textLength - offset < len) continue;
            bool match = true;
            for (int j = 0; j < len; ++j)
            {
                if (text[offset + j] != sym.sequence[j])
                {
                    match = false;
                    break;
                }
            }
            if (match && sym.Validate(atlas)) return sym;
        }
        return null;
    }

    public UIFontSymbol FindSymbolAt(string text, int offset, int textLength)
    {
        return Target.MatchSymbol(text, offset, textLength);
    }

    public void AddSymbol(string sequence, string spriteName)
    {
        GetSymbol(sequence, true).spriteName = spriteName;
        MarkAsChanged();
    }

    public void RemoveSymbol(string sequence)
    {
        UIFontSymbol sym = GetSymbol(sequence, false);
        if (sym != null) mSymbols.Remove(sym);
        MarkAsChanged();
    }

    public void RenameSymbol(string sequence, string newSequence)
    {
        UIFontSymbol sym = GetSymbol(sequence, false);
        if (sym != null)
        {
            sym.sequence = newSequence;
            sym.MarkForRefresh();
        }
        MarkAsChanged();
    }

    public bool UsesSprite(string s)
    {
        if (string.IsNullOrEmpty(s)) return false;
        if (mFont != null && s == mFont.spriteName) return true;
        for (int i = 0; i < mSymbols.Count; ++i)
            if (s == mSymbols[i].spriteName) return true;
        return false;
    }
}
