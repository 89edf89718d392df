// A sprite sheet cuts one texture into named sprites: the material whose
// main texture is the sheet image, and one record per sprite. A sheet may
// name a replacement, to which nearly everything is forwarded, so that every
// user of the first sheet draws from the last sheet of the chain.
using System.Collections.Generic;
using NuvraEngine;

public class UISpriteSheet : MonoBehaviour
{
    public enum Coordinates
    {
        Pixels = 0,
        TextureCoordinates = 1,
    }

    // A shader whose name holds this text works with premultiplied alpha.
    public const string premultipliedShaderTag = "Premultiplied";
    // Forwarding follows at most this many links, so stored data with a
    // cycle cannot recurse without end.
    public const int MaxReplacementLinks = 16;

    public Material material;
    public List<UISpriteData> sprites = new List<UISpriteData>();
    [SerializeField] private UISpriteSheet mReplacement;
    public List<UILegacySprite> legacySprites = new List<UILegacySprite>();
    [SerializeField] private float mPixelSize = 1f;
    public Coordinates legacyCoordinates = Coordinates.Pixels;
    [System.NonSerialized] private int premultipliedState = -1;

    // The sheet that answers for this one: the last of the chain.
    private UISpriteSheet Target
    {
        get
        {
            UISpriteSheet s = this;
            for (int i = 0; i < MaxReplacementLinks && s.mReplacement != null; ++i) s = s.mReplacement;
            return s;
        }
    }

    public Material spriteMaterial
    {
        get { return Target.material; }
        set { Target.SetOwnMaterial(value); }
    }

    public bool premultipliedAlpha
    {
        get
        {
            UISpriteSheet s = Target;
            if (s.premultipliedState < 0)
            {
                Material mat = s.material;
                s.premultipliedState = mat != null && mat.shader != null &&
                                       mat.shader.name.Contains(premultipliedShaderTag) ? 1 : 0;
            }
            return s.premultipliedState == 1;
        }
    }

    public List<UISpriteData> spriteList
    {
        get
        {
            UISpriteSheet s = Target;
            if (s.sprites.Count == 0) s.UpgradeOwnLegacySprites();
            return s.sprites;
        }
        set { Target.sprites = value; }
    }

    public Texture texture
    {
        get
        {
            Material mat = Target.material;
            return mat != null ? mat.mainTexture : null;
        }
    }

    public float pixelSize
    {
        get { return Target.mPixelSize; }
        set
        {
            UISpriteSheet s = Target;
            float v = Mathf.Clamp(value, 0.25f, 4f);
            if (s.mPixelSize == v) return;
            s.mPixelSize = v;
            s.MarkAsChanged();
        }
    }

    public UISpriteSheet replacement
    {
        get { return mReplacement; }
        set
        {
            UISpriteSheet rep = value;
            if (rep == this) rep = null;
            if (mReplacement == rep) return;
            if (rep != null && rep.replacement == this) rep.replacement = null;
            if (rep != null && rep.Reaches(this))
            {
                Debug.LogWarning("A sprite sheet cannot be replaced by a chain that leads back to it: " + name, this);
                return;
            }
            if (mReplacement != null) MarkAsChanged();
            mReplacement = rep;
            if (rep != null) material = null;
            MarkAsChanged();
        }
    }

    // Whether the chain from this sheet reaches the other, within the links
    // that forwarding follows.
    private bool Reaches(UISpriteSheet other)
    {
        UISpriteSheet s = this;
        for (int i = 0; i <= MaxReplacementLinks && s != null; ++i, s = s.mReplacement)
            if (s == other) return true;
        return false;
    }

    public UISpriteData GetSprite(string name)
    {
        return Target.OwnSprite(name);
    }

    private UISpriteData OwnSprite(string name)
    {
        if (string.IsNullOrEmpty(name)) return null;
        if (sprites.Count == 0) UpgradeOwnLegacySprites();
        for (int i = 0, n = sprites.Count; i < n; ++i)
        {
            UISpriteData sp = sprites[i];
            if (sp == null || string.IsNullOrEmpty(sp.name)) continue;
            if (string.Equals(sp.name, name, System.StringComparison.Ordinal)) return sp;
        }
        return null;
    }

    public void SortAlphabetically()
    {
        sprites.Sort(CompareByName);
    }

    public static int CompareByName(UISpriteData a, UISpriteData b)
    {
        string an = a != null ? a.name : null;
        string bn = b != null ? b.name : null;
        return string.Compare(an, bn, System.StringComparison.InvariantCulture);
    }

    public List<string> GetSpriteNames()
    {
        return Target.OwnSpriteNames();
    }

    private List<string> OwnSpriteNames()
    {
        if (sprites.Count == 0) UpgradeOwnLegacySprites();
        List<string> names = new List<string>();
        for (int i = 0, n = sprites.Count; i < n; ++i)
        {
            UISpriteData sp = sprites[i];
            if (sp != null && !string.IsNullOrEmpty(sp.name)) names.Add(sp.name);
        }
        return names;
    }

    // An exact match ignoring case wins alone; otherwise every sprite whose
    // name holds all the space-separated keywords.
    public List<string> FindSpriteNames(string match)
    {
        return Target.OwnSpriteNames(match);
    }

    private List<string> OwnSpriteNames(string match)
    {
        if (string.IsNullOrEmpty(match)) return OwnSpriteNames();
        if (sprites.Count == 0) UpgradeOwnLegacySprites();
        List<string> found = new List<string>();
        for (int i = 0, n = sprites.Count; i < n; ++i)
        {
            UISpriteData sp = sprites[i];
            if (sp == null || string.IsNullOrEmpty(sp.name)) continue;
            if (string.Equals(match, sp.name, System.StringComparison.OrdinalIgnoreCase))
            {
                found.Add(sp.name);
                return found;
            }
        }
        string[] keywords = match.Split(new[] { ' ' }, System.StringSplitOptions.RemoveEmptyEntries);
        for (int k = 0; k < keywords.Length; ++k) keywords[k] = keywords[k].ToLowerInvariant();
        for (int i = 0, n = sprites.Count; i < n; ++i)
        {
            UISpriteData sp = sprites[i];
            if (sp == null || string.IsNullOrEmpty(sp.name)) continue;
            string lower = sp.name.ToLowerInvariant();
            int matches = 0;
            for (int k = 0; k < keywords.Length; ++k)
                if (lower.Contains(keywords[k])) ++matches;
            if (matches == keywords.Length) found.Add(sp.name);
        }
        return found;
    }

    public bool References(UISpriteSheet sheet)
    {
        UISpriteSheet s = this;
        for (int i = 0; i <= MaxReplacementLinks && s != null; ++i, s = s.mReplacement)
            if (s == sheet && sheet != null) return true;
        return false;
    }

    public static bool CheckIfRelated(UISpriteSheet a, UISpriteSheet b)
    {
        if (a == null || b == null) return false;
        return a == b || a.References(b) || b.References(a);
    }

    // Makes every sprite widget that draws from this sheet, or from a sheet
    // related to it, rebuild. Fonts and labels join with the toolkit font.
    public void MarkAsChanged()
    {
        UISpriteSheet rep = mReplacement;
        if (rep != null && !rep.References(this)) rep.MarkAsChanged();
        UIAtlasSprite[] widgets = UIToolkitUtil.FindActiveComponents<UIAtlasSprite>();
        for (int i = 0; i < widgets.Length; ++i)
        {
            UIAtlasSprite sp = widgets[i];
            if (!CheckIfRelated(this, sp.sheet)) continue;
            UISpriteSheet sheet = sp.sheet;
            sp.sheet = null;
            sp.sheet = sheet;
        }
    }

    private void SetOwnMaterial(Material value)
    {
        if (material == null)
        {
            premultipliedState = 0;
            material = value;
        }
        else
        {
            MarkAsChanged();
            premultipliedState = -1;
            material = value;
            MarkAsChanged();
        }
    }

    public bool UpgradeLegacySprites()
    {
        return Target.UpgradeOwnLegacySprites();
    }

    private bool UpgradeOwnLegacySprites()
    {
        if (sprites.Count != 0 || legacySprites.Count == 0 || material == null) return false;
        Texture tex = material.mainTexture;
        int width = tex != null ? tex.width : 512;
        int height = tex != null ? tex.height : 512;
        for (int i = 0; i < legacySprites.Count; ++i)
        {
            UILegacySprite old = legacySprites[i];
            Rect outer = old.outer;
            Rect inner = old.inner;
            if (legacyCoordinates == Coordinates.TextureCoordinates)
            {
                outer = UIMathUtil.UVRectToPixels(outer, width, height, true);
                inner = UIMathUtil.UVRectToPixels(inner, width, height, true);
            }
            UISpriteData sd = new UISpriteData();
            sd.name = old.name;
            sd.x = Mathf.RoundToInt(outer.x);
            sd.y = Mathf.RoundToInt(outer.y);
            sd.width = Mathf.RoundToInt(outer.width);
            sd.height = Mathf.RoundToInt(outer.height);
            sd.paddingLeft = Mathf.RoundToInt(old.paddingLeft * outer.width);
            sd.paddingRight = Mathf.RoundToInt(old.paddingRight * outer.width);
            sd.paddingBottom = Mathf.RoundToInt(old.paddingBottom * outer.height);
            sd.paddingTop = Mathf.RoundToInt(old.paddingTop * outer.height);
            sd.borderLeft = Mathf.RoundToInt(inner.x - outer.x);
            sd.borderRight = Mathf.RoundToInt((outer.x + outer.width) - (inner.x + inner.width));
            sd.borderBottom = Mathf.RoundToInt((outer.y + outer.height) - (inner.y + inner.height));
            sd.borderTop = Mathf.RoundToInt(inner.y - outer.y);
            sprites.Add(sd);
        }
        legacySprites.Clear();
        return true;
    }
}
