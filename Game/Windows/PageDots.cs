// One dot per page in a centred row; the dot of the page the watched
// clipping panel shows is highlighted.
using System;
using NuvraEngine;

public class PageDots : MonoBehaviour
{
    public const string DefaultNormalSpriteName = "star_empty";
    public const string DefaultSelectedSpriteName = "star";
    public const float PageWidth = 615f;

    public UISpriteSheet sheet;
    public string normalSpriteName = DefaultNormalSpriteName;
    public string selectedSpriteName = DefaultSelectedSpriteName;
    public UIPanel watchedPanel;
    [NonSerialized] public UIAtlasSprite[] dots = new UIAtlasSprite[0];
    [NonSerialized] public Action<int> onChanged;
    public int dotCount;
    public int dotDepth;
    public int spacing = 10;
    public float spare = 100000000f;
    [NonSerialized] public int currentIndex = -1;

    // Whether the dots were built, by the preset count or by a view.
    [NonSerialized] public bool built;

    // The preset count's dots, unless a view built its own before.
    protected virtual void Start()
    {
        if (dotCount > 0 && !built) Build(dotCount);
    }

    public void Build(int count)
    {
        built = true;
        dotCount = count;
        SceneLoader.DestroyChildren(gameObject);
        dots = new UIAtlasSprite[count];
        for (int i = 0; i < count; i++)
        {
            UIAtlasSprite dot = UIToolkitUtil.AddChild<UIAtlasSprite>(gameObject);
            dot.sheet = sheet;
            dot.spriteName = normalSpriteName;
            dot.depth = dotDepth;
            dot.MakePixelPerfect();
            dots[i] = dot;
        }
        if (count == 0) return;
        int w = dots[0].width;
        int total = count * (w + spacing) - spacing;
        for (int i = 0; i < count; i++)
            dots[i].transform.localPosition = new Vector3(i * (w + spacing) - total / 2 + w / 2, 0f, 0f);
    }

    protected virtual void Update()
    {
        if (watchedPanel != null && dotCount > 0) SetIndex(PageFor(watchedPanel.clipOffset.x));
    }

    // The page a clip offset shows: the nearest whole page, halves to even.
    public static int PageFor(float clipOffsetX)
    {
        return (int)Math.Round(clipOffsetX / PageWidth, MidpointRounding.ToEven);
    }

    public void SetIndex(int i)
    {
        if (i == currentIndex) return;
        currentIndex = i;
        if (i < 0 || i >= dots.Length) return;
        for (int j = 0; j < dots.Length; j++) dots[j].spriteName = j == i ? selectedSpriteName : normalSpriteName;
        if (onChanged != null) onChanged(i);
    }
}
