// Shows which page of a paged view is on screen: one dot per page in a
// centred row, the current page's dot in its own sprite; above twelve pages
// the current page and the count as a text instead, after the mark in the
// game's words ("Page 7/13").
using System.Collections.Generic;
using NuvraEngine;

public class PageIndicator : BehaviourBase
{
    public const string DotName = "dot_";
    public const string TextOpen = "";
    public const string TextSeparator = " ";
    public const string TextSlash = "/";
    public const string TextClose = "";
    public const string MarkKey = "page_indicator_mark";
    public static readonly Vector3 HiddenScale = new Vector3(0.001f, 0.001f, 0.001f);

    public UITableLayout layout;
    [System.NonSerialized] public List<UIAtlasSprite> dots;
    public UIAtlasSprite dotPrefab;
    public string currentSpriteName = "dot_current_1";
    public string otherSpriteName = "dot_other_page";
    // The mark before the numbers: a text key after the key marker, or the
    // words themselves.
    public string textMark = TextTableManager.KeyMarker + MarkKey;
    public UITextLabel countLabel;
    [System.NonSerialized] public int pageCount;
    [System.NonSerialized] public int currentPage;
    public int maxDots = 12;

    public int get_currentPage() { return currentPage; }

    public void Start() { transform.localScale = HiddenScale; }

    public void Init(int count)
    {
        if (dots == null) dots = new List<UIAtlasSprite>();
        else
        {
            foreach (UIAtlasSprite d in dots) if (d != null) DestroyImmediate(d.gameObject);
            dots.Clear();
        }
        pageCount = count;
        if (count == 0)
        {
            transform.localScale = HiddenScale;
            return;
        }
        transform.localScale = Vector3.one;
        if (UsesText(count, maxDots))
        {
            if (countLabel != null) countLabel.gameObject.SetActive(true);
        }
        else
        {
            for (int i = 0; i < count; i++)
            {
                if (countLabel != null) countLabel.gameObject.SetActive(false);
                UIAtlasSprite dot = (UIAtlasSprite)Instantiate(dotPrefab);
                dot.gameObject.name = DotName + i;
                Transform t = dot.transform;
                t.parent = layout.transform;
                t.localPosition = Vector3.zero;
                t.localScale = Vector3.one;
                dot.enabled = true;
                dots.Add(dot);
            }
            float width = (dotPrefab.width + layout.cellPadding.x) * count;
            layout.Reposition();
            Vector3 p = layout.transform.localPosition;
            layout.transform.localPosition = new Vector3(-width * 0.5f, p.y, p.z);
        }
        SetCurrent(1);
    }

    // Hears the page marked whenever it changes.
    [System.NonSerialized] public System.Action<int> onChanged;

    public void SetCurrent(int page)
    {
        int children = layout == null ? 0 : layout.transform.childCount;
        if (!Accepts(page, pageCount, children, UsesText(pageCount, maxDots))) return;
        bool changed = page != currentPage;
        currentPage = page;
        if (changed && onChanged != null) onChanged(page);
        if (UsesText(pageCount, maxDots))
        {
            if (countLabel != null) countLabel.text = Text(TextTableManager.GetInstance().ResolveMarkedText(textMark), currentPage, pageCount);
            return;
        }
        for (int i = 0; i < dots.Count; i++) dots[i].spriteName = i == page - 1 ? currentSpriteName : otherSpriteName;
    }

    public static bool UsesText(int count, int maxDots) { return count > maxDots; }

    // Page 0, no pages, a page past the count, or a row of dots with no dot
    // in its layout mark nothing. The text form makes no dots, so its empty
    // layout does not stop the text.
    public static bool Accepts(int page, int pageCount, int children, bool text)
    {
        return page != 0 && pageCount != 0 && !(pageCount > 0 && page > pageCount) && (text || children > 0);
    }

    public static string Text(string mark, int current, int count)
    {
        return TextOpen + mark + TextSeparator + current + TextSlash + count + TextClose;
    }
}
