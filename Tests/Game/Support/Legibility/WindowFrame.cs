// Whether a shown window draws more than its frame: its title, its close,
// the captions and button names its prefab gives, one lone count and
// counts of nothing ("0", "0/0") make only a frame; a text the game set in
// place of its prefab's words, a time, two counts or a picture chosen for
// the window are what it shows. The reason names what a frame shows.
// A title deeper in the window (a row's) is a word of its own.
using System.Collections.Generic;
using NuvraEngine;

public static class WindowFrame
{
    // The words the window's prefab itself gives its labels (its captions,
    // its buttons' names), by the label's path: words the frame brings, not
    // the window's data.
    public static Dictionary<string, string> PrefabTexts(GameObject prefab)
    {
        Dictionary<string, string> texts = new Dictionary<string, string>();
        if (prefab == null) return texts;
        TextTableManager table = TextTableManager.GetInstance();
        foreach (Component c in prefab.GetComponentsInChildren(typeof(UITextLabel), true))
        {
            UITextLabel label = (UITextLabel)c;
            string text = label.text == null ? "" : label.text.Trim();
            if (text.StartsWith("@") && table != null) text = table.GetText(text.Substring(1)).Trim();
            if (text.Length > 0) texts[PathUnder(label.transform, prefab.transform)] = text;
        }
        return texts;
    }

    // The path of the part below the root, by its parts' names.
    public static string PathUnder(Transform t, Transform root)
    {
        string path = t.gameObject.name;
        while (t != root && t.parent != null && t.parent != root)
        {
            t = t.parent;
            path = t.gameObject.name + "/" + path;
        }
        return path;
    }

    // A window showing no more than its frame: its title, its close, the
    // captions and names its prefab gives, one lone count and counts of
    // nothing.
    public static string OnlyFrame(WindowBase w, Dictionary<string, string> prefabTexts)
    {
        if (w == null || w.isDestroyed) return null;
        int words = 0, counts = 0, pictures = 0, captions = 0;
        List<string> shows = new List<string>();
        Transform close = w.TitleBarClose != null ? w.TitleBarClose.transform : null;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget widget = (UIWidget)c;
            if (!widget.enabled || !widget.gameObject.activeInHierarchy || !widget.isVisible || widget.width <= 0) continue;
            if (close != null && widget.transform.IsChildOf(close)) continue;
            string name = widget.gameObject.name.ToLowerInvariant();
            UITextLabel label = widget as UITextLabel;
            if (label != null)
            {
                string text = label.text == null ? "" : label.text.Trim();
                if (text.Length == 0) continue;
                // The window's own title, at its top: a title of a row of
                // its lists (a bulletin's, a mail's) is its data.
                if (label == w.titleLabel || (name.Contains("title") && PathUnder(label.transform, w.transform).Split('/').Length <= 3))
                {
                    if (!shows.Contains("its title")) shows.Add("its title");
                    continue;
                }
                // A field not yet typed in shows its hint, part of the frame.
                UITextInput field = label.GetComponentInParent<UITextInput>();
                if (field != null && field.label == label && string.IsNullOrEmpty(field.value))
                {
                    if (!shows.Contains("its field")) shows.Add("its field");
                    continue;
                }
                string given;
                if (prefabTexts != null && prefabTexts.TryGetValue(PathUnder(label.transform, w.transform), out given) && given == text)
                {
                    if (++captions == 1) shows.Add("its captions");
                    continue;
                }
                switch (KindOf(text))
                {
                    case Kind.Nothing: break;
                    case Kind.Count: counts++; break;
                    default: words++; break;
                }
                if (words + counts <= 1) shows.Add("\"" + text.Replace('\n', ' ') + "\"");
                continue;
            }
            UIAtlasSprite sprite = widget as UIAtlasSprite;
            if (sprite != null && (sprite.type == UIImageBase.Type.Sliced || sprite.type == UIImageBase.Type.Tiled)) continue;
            if (name.Contains("close") || (sprite != null && sprite.spriteName != null && sprite.spriteName.Contains("close")))
            {
                if (!shows.Contains("its close")) shows.Add("its close");
                continue;
            }
            if (name.Contains("back") || name.Contains("frame") || name.Contains("mask")) continue;
            UITextureImage image = widget as UITextureImage;
            if (image != null && image.mainTexture == null) continue;
            pictures++;
        }
        if (pictures > 0 || words > 0 || counts > 1) return null;
        return shows.Count == 0 ? "only its frame" : "only its frame and " + string.Join(", ", shows.ToArray());
    }

    private enum Kind { Words, Count, Nothing }

    // A text with a letter, or a time (digits parted by ':'), says
    // something; digits alone (with their '/', '+', '%', ...) are a count,
    // and a count all of whose digits are 0 counts nothing.
    private static Kind KindOf(string text)
    {
        bool zeroOnly = true, digits = false;
        for (int i = 0; i < text.Length; i++)
        {
            char c = text[i];
            if (char.IsLetter(c)) return Kind.Words;
            if (c == ':' && i > 0 && char.IsDigit(text[i - 1]) && i + 1 < text.Length && char.IsDigit(text[i + 1])) return Kind.Words;
            if (!char.IsDigit(c)) continue;
            digits = true;
            if (c != '0') zeroOnly = false;
        }
        if (!digits) return Kind.Nothing;
        return zeroOnly ? Kind.Nothing : Kind.Count;
    }
}
