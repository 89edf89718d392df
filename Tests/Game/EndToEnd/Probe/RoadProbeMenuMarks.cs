// Where the main menu's marks stand against what they mark, measured on the
// drawn words: the power's star against the figure's last digit, and each
// count drawn on a badge's star against the star's middle. A road reads the
// lines and judges them against the star's picture in its sheet.
using System;
using System.Globalization;
using NuvraEngine;

public partial class RoadProbe
{
    // "probe: menu power star <gap> past its figure": screen pixels from the
    // figure's last drawn digit to the star's left edge (below 0 when the
    // star lies on the digits). "probe: menu count <node> "<words>" on
    // <sprite> reaches <r> of its radius": the farthest corner of the
    // count's drawn glyphs from its star's middle, over the star's radius.
    private static void LogMenuMarks(MainMenuWindow menu)
    {
        if (menu == null || menu.isDestroyed) return;
        if (menu.powerLabel != null && menu.powerIcon != null && menu.powerIcon.activeInHierarchy)
        {
            Rect figure = LegibilityCheck.InkRect(menu.powerLabel, p => menu.transform.InverseTransformPoint(p));
            UIWidget star = menu.powerIcon.GetComponent<UIWidget>();
            if (figure.width > 0 && star != null)
                Debug.Log("probe: menu power star " + Whole(CornersRect(star, menu.transform).xMin - figure.xMax) + " past its figure");
        }
        foreach (UITextLabel count in menu.GetComponentsInChildren<UITextLabel>())
        {
            if (!count.gameObject.activeInHierarchy || !count.enabled || string.IsNullOrEmpty(count.text)) continue;
            UIAtlasSprite star = StarUnder(count);
            if (star == null) continue;
            Rect ink = LegibilityCheck.InkRect(count, p => menu.transform.InverseTransformPoint(p));
            if (ink.width <= 0) continue;
            float reach = LegibilityCheck.ReachOnStar(ink, CornersRect(star, menu.transform));
            Debug.Log("probe: menu count " + count.name + " \"" + count.text + "\" on " + star.spriteName + " reaches "
                      + reach.ToString("0.00", CultureInfo.InvariantCulture) + " of its radius");
        }
    }

    // A shown star sprite of the label's own node's siblings, at the label's
    // very place: the badge the count is written on.
    private static UIAtlasSprite StarUnder(UITextLabel count)
    {
        Transform parent = count.transform.parent;
        if (parent == null) return null;
        for (int i = 0; i < parent.childCount; i++)
        {
            Transform t = parent.GetChild(i);
            if (t == count.transform || !t.gameObject.activeInHierarchy || Vector3.Distance(t.localPosition, count.transform.localPosition) > 0.1f)
                continue;
            UIAtlasSprite sprite = t.GetComponent<UIAtlasSprite>();
            if (sprite != null && sprite.enabled && sprite.spriteName != null && sprite.spriteName.IndexOf("star", StringComparison.Ordinal) >= 0)
                return sprite;
        }
        return null;
    }

    private static Rect CornersRect(UIWidget w, Transform frame)
    {
        Vector3[] corners = w.worldCorners;
        Vector3 a = frame.InverseTransformPoint(corners[0]), b = frame.InverseTransformPoint(corners[2]);
        return Rect.FromMinMax(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Max(a.x, b.x), Mathf.Max(a.y, b.y));
    }

    private static string Whole(float v)
    {
        return Mathf.RoundToInt(v).ToString(CultureInfo.InvariantCulture);
    }
}
