// Texts that float over the battle's cards in the window layer (a hit's
// number, a hop label, a rising text, a notice, a pop, a card's fall)
// stand apart: a new one starts where its words, over the whole of its way
// (up to the top of its hop or rise, down to the lowest swing of its settle),
// meet none of those still shown over their own ways. It starts where it
// was placed when nothing stands there, else just above the highest of
// those it would meet, or, when that would carry it past the screen's top,
// just below the lowest.
// Two hits landing a tenth of a second apart thus print one over the other,
// never one on the other. The channel's button clearance has its say after.
using System.Collections.Generic;
using NuvraEngine;

public static class FloatingLabelStack
{
    // Room left between two texts' ways, in pixels.
    public const float Gap = 2f;

    // A text still shown and the band of the screen its whole way takes,
    // as it was when it started (it moves along that way since).
    private class Standing
    {
        public Transform moved;
        public Rect way;
    }

    private static readonly List<Standing> standing = new List<Standing>();

    // The band of the screen a text's words pass through: its words now,
    // stretched up by its rise and down by its dip.
    public static Rect Way(Rect words, float rise, float dip)
    {
        float up = Mathf.Max(0f, rise), down = Mathf.Max(0f, dip);
        return new Rect(words.xMin, words.yMin - down, words.width, words.height + up + down);
    }

    private static bool Meet(Rect a, Rect b)
    {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    }

    // How far (pixels, up positive) a text whose way is `way` moves so that
    // it meets none of the `taken` ways, the screen's top at `screenTop`: 0
    // when it meets none where it stands.
    public static float ShiftClear(Rect way, List<Rect> taken, float screenTop)
    {
        if (way.width <= 0f || way.height <= 0f || taken == null) return 0f;
        // Each step clears one more way; as many steps as ways end it.
        float up = 0f;
        for (int step = 0; step <= taken.Count; step++)
        {
            Rect at = new Rect(way.xMin, way.yMin + up, way.width, way.height);
            int hit = taken.FindIndex(r => Meet(r, at));
            if (hit < 0) break;
            up = taken[hit].yMax + Gap - way.yMin;
        }
        if (up == 0f || way.yMax + up <= screenTop) return up;
        float down = 0f;
        for (int step = 0; step <= taken.Count; step++)
        {
            Rect at = new Rect(way.xMin, way.yMin + down, way.width, way.height);
            int hit = taken.FindIndex(r => Meet(r, at));
            if (hit < 0) break;
            down = taken[hit].yMin - Gap - way.yMax;
        }
        // Below the screen's foot it would be no better read: above, then,
        // as high as the top allows being past it.
        return way.yMin + down >= 0f ? down : up;
    }

    // Moves the text's object (a child of the window layer's root) clear of
    // the texts still shown, then clear of the channel's button, and keeps
    // it among the shown ones; its way rises `riseInParent` and dips
    // `dipInParent` units of the object's parent. Nothing moves without the
    // interface's camera.
    public static void Place(Transform moved, float riseInParent, float dipInParent, params UITextLabel[] labels)
    {
        WindowManager windows = WindowManager.get_Instance();
        Camera camera = windows == null ? null : windows.uiCamera;
        if (moved == null || camera == null || labels == null)
        {
            ChannelButtonClearance.Keep(moved, riseInParent, dipInParent, labels);
            return;
        }
        float rise = InPixels(camera, moved, riseInParent), dip = InPixels(camera, moved, dipInParent);
        standing.RemoveAll(s => s.moved == null || s.moved == moved || !s.moved.gameObject.activeInHierarchy);
        Rect words;
        if (!WordsOf(camera, labels, out words))
        {
            ChannelButtonClearance.Keep(moved, riseInParent, dipInParent, labels);
            return;
        }
        List<Rect> taken = new List<Rect>();
        foreach (Standing s in standing) taken.Add(s.way);
        float shift = ShiftClear(Way(words, rise, dip), taken, Screen.height);
        if (shift != 0f)
        {
            Vector3 from = moved.position, screen = camera.WorldToScreenPoint(from);
            Vector3 to = camera.ScreenToWorldPoint(new Vector3(screen.x, screen.y + shift, screen.z));
            moved.position = new Vector3(from.x, to.y, from.z);
        }
        ChannelButtonClearance.Keep(moved, riseInParent, dipInParent, labels);
        if (WordsOf(camera, labels, out words)) standing.Add(new Standing { moved = moved, way = Way(words, rise, dip) });
    }

    // A length along the parent's up, in the screen's pixels.
    private static float InPixels(Camera camera, Transform moved, float units)
    {
        if (units == 0f) return 0f;
        Transform parent = moved.parent;
        Vector3 from = moved.position;
        Vector3 to = parent == null ? from + new Vector3(0f, units, 0f) : parent.TransformPoint(moved.localPosition + new Vector3(0f, units, 0f));
        return Mathf.Abs(camera.WorldToScreenPoint(to).y - camera.WorldToScreenPoint(from).y);
    }

    // The box on the screen of the shown words of the labels; false when
    // none shows words.
    private static bool WordsOf(Camera camera, UITextLabel[] labels, out Rect words)
    {
        words = new Rect();
        bool any = false;
        foreach (UITextLabel label in labels)
        {
            if (label == null || string.IsNullOrEmpty(label.text) || !label.gameObject.activeInHierarchy) continue;
            Rect r = ChannelButtonClearance.WordsOnScreen(camera, label);
            if (any) r = Rect.FromMinMax(Mathf.Min(words.xMin, r.xMin), Mathf.Min(words.yMin, r.yMin), Mathf.Max(words.xMax, r.xMax), Mathf.Max(words.yMax, r.yMax));
            words = r;
            any = true;
        }
        return any;
    }
}
