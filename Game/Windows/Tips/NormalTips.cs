// The plain tips panel and the base of the other tips panels: a background
// sized around its labels by margins, one text that wraps at a width limit,
// and the two ways of placing the panel (against an anchor, or against the
// control held, above it or else below it, clear of its window's words and
// of where the channel's button starts, and kept on the screen).
using System;
using System.Collections.Generic;
using NuvraEngine;

public class NormalTips : TipsWindowBase
{
    // Half the UI's width and height: a panel placed at a touch stays
    // within them.
    public const int ScreenHalfWidth = 320;
    public const int ScreenHalfHeight = 480;
    public const int TouchRise = 20;
    // The space a panel moved past a window's words leaves between them.
    public const int WordsGap = 6;

    public UIWidget background;
    public UITextLabel textLabel;
    public int marginX = 10;
    public int marginY = 10;
    public int maxWidth = 200;

    // The window manager's plain tips: the text and its width limit.
    public override void SetupFirst(params object[] values)
    {
        base.SetupFirst(values);
        if (IsTextArray(firstValue))
        {
            SetUp((string[])firstValue);
            return;
        }
        int limit = values.Length > 1 && values[1] is int ? (int)values[1] : maxWidth;
        SetText(firstValue as string, limit);
    }

    // The window manager's placing: an anchor with its kinds and offsets, or
    // only the asking control, which places the panel at the touch.
    public override void SetupSecond(params object[] values)
    {
        base.SetupSecond(values);
        if (!PlacesItself) return;
        GameObject anchor = values.Length > 0 ? values[0] as GameObject : null;
        if (values.Length >= 5 && anchor != null)
            PlaceAt(anchor, IntOf(values[1]), IntOf(values[2]), IntOf(values[3]), IntOf(values[4]));
        else if (values.Length < 5)
            PlaceAtTouch(anchor);
    }

    // A panel whose prefab lays it out around its own centre stays where
    // the prefab puts it, a box over the screen; any other stands beside
    // the control it explains.
    public virtual bool PlacesItself { get { return true; } }

    private static bool IsTextArray(object value) { return value is string[]; }

    private static int IntOf(object value) { return value is int ? (int)value : 0; }

    public void SetText(string text, int limit)
    {
        if (textLabel != null)
        {
            ApplyWidthLimit(textLabel, text, textLabel.fontSize, limit);
            textLabel.text = text ?? "";
        }
        Relayout();
        KeepAboveTouch();
    }

    // Fills the panel's labels from the texts; the plain panel has none.
    public virtual void SetUp(string[] texts) { }

    public virtual void Relayout()
    {
        if (background == null || textLabel == null) return;
        LayOut(textLabel);
        background.width = textLabel.width + 2 * marginX;
        background.height = textLabel.height + 2 * marginY;
    }

    // A label that grows with its text takes its new size only when it lays
    // the text out; a panel sized from it before that kept the old size and
    // let the words run past its background.
    protected static void LayOut(params UITextLabel[] labels)
    {
        foreach (UITextLabel l in labels)
            if (l != null) { Vector2 laidOut = l.localSize; }
    }

    // The text's width counted as squares of the font size.
    public static long EstimateWidth(string text, int fontSize)
    {
        return (long)(text == null ? 0 : text.Length) * fontSize;
    }

    // Past the limit the label keeps the limit's width and grows in height;
    // within it the label keeps its settings. Answers whether it wrapped.
    public static bool ApplyWidthLimit(UITextLabel target, string text, int fontSize, int limit)
    {
        if (target == null || EstimateWidth(text, fontSize) <= limit) return false;
        target.overflowMode = UITextLabel.Overflow.GrowHeight;
        target.width = limit;
        return true;
    }

    // The panel's move from the anchor by the kinds: 0 centred, 1 the whole
    // size, 2 only the offset, any other kind none.
    public static Vector2 AnchorOffset(int horizontal, int vertical, int width, int height, int offsetX, int offsetY)
    {
        int x;
        switch (horizontal)
        {
            case 0: x = -width / 2 + offsetX; break;
            case 1: x = -width + offsetX; break;
            case 2: x = offsetX; break;
            default: x = 0; break;
        }
        int y;
        switch (vertical)
        {
            case 0: y = height / 2 + offsetY; break;
            case 1: y = height + offsetY; break;
            case 2: y = offsetY; break;
            default: y = 0; break;
        }
        return new Vector2(x, y);
    }

    // The left edge of a panel centred on a touch, kept on the screen.
    public static float TouchLeft(float localX, int width)
    {
        float x = localX - width / 2;
        if (x < -ScreenHalfWidth) return -ScreenHalfWidth;
        if (x + width > ScreenHalfWidth) return ScreenHalfWidth - width;
        return x;
    }

    private int BackgroundWidth { get { return background == null ? 0 : background.width; } }
    private int BackgroundHeight { get { return background == null ? 0 : background.height; } }

    public void PlaceAt(GameObject anchor, int horizontal, int vertical, int offsetX, int offsetY)
    {
        if (!HasObject || anchor == null) return;
        transform.position = anchor.transform.position;
        Vector2 move = AnchorOffset(horizontal, vertical, BackgroundWidth, BackgroundHeight, offsetX, offsetY);
        Vector3 p = transform.localPosition;
        transform.localPosition = new Vector3(p.x + move.x, p.y + move.y, p.z);
    }

    // The top of a panel of the given height put against a held control
    // whose bottom and top are given: above the control by the rise, so
    // that it covers neither the finger nor the control's own words; where
    // the screen's top leaves no room, below it; and never past the
    // screen's bottom. A control of no height is the touched point alone.
    public static float TipsTop(float controlBottom, float controlTop, int height)
    {
        float above = controlTop + TouchRise + height;
        if (above <= ScreenHalfHeight) return above;
        float below = controlBottom - TouchRise;
        if (below - height >= -ScreenHalfHeight) return below;
        return Math.Min(ScreenHalfHeight, -ScreenHalfHeight + height);
    }

    // The top of a panel of the given size, its left edge at left, held
    // against a control whose bottom and top are given, among the words of
    // the control's window (their printed boxes): above the control by the
    // rise, and where words would stand under it (a caption or a title set
    // over the control), raised past them; where the screen's top leaves no
    // room clear of words, below the control, lowered past words the same
    // way; where neither side has such room, as TipsTop places it. Above
    // comes first: below, the hand that holds covers the panel.
    public static float ClearTop(float left, int width, int height, float controlBottom, float controlTop, IList<Rect> words)
    {
        float top = controlTop + TouchRise + height;
        while (top <= ScreenHalfHeight)
        {
            Rect covered;
            if (!Covers(left, width, top, height, words, out covered)) return top;
            top = covered.yMax + WordsGap + height;
        }
        top = controlBottom - TouchRise;
        while (top - height >= -ScreenHalfHeight)
        {
            Rect covered;
            if (!Covers(left, width, top, height, words, out covered)) return top;
            top = covered.yMin - WordsGap;
        }
        return TipsTop(controlBottom, controlTop, height);
    }

    // Whether the panel would stand over any of the words; covered spans
    // all those it would.
    private static bool Covers(float left, int width, float top, int height, IList<Rect> words, out Rect covered)
    {
        covered = new Rect();
        bool any = false;
        Rect panel = new Rect(left, top - height, width, height);
        if (words == null) return false;
        foreach (Rect w in words)
        {
            if (!panel.Overlaps(w)) continue;
            covered = any ? Rect.FromMinMax(Math.Min(covered.xMin, w.xMin), Math.Min(covered.yMin, w.yMin), Math.Max(covered.xMax, w.xMax), Math.Max(covered.yMax, w.yMax)) : w;
            any = true;
        }
        return any;
    }

    // Where the panel was placed at a touch: the touched point and the
    // control held, kept so that a panel whose size changes afterwards
    // stands beside them again.
    [NonSerialized] public bool placedAtTouch;
    [NonSerialized] public Vector3 touchPoint;
    [NonSerialized] public GameObject heldControl;

    // The panel goes above the control that asked for it, not only above
    // the finger: over the touch alone it covered the words of the control
    // it explains. It stays centred on the finger while the finger is on
    // the control; a touched point off the control (a press begun
    // elsewhere, a hold the game itself sent) centres it on the control.
    // Without a control it goes over the touched point.
    public void PlaceAtTouch(object asking)
    {
        if (!HasObject) return;
        placedAtTouch = true;
        touchPoint = UICamera.lastHitWorldPoint;
        Component c = asking as Component;
        heldControl = c != null ? c.gameObject : asking as GameObject;
        PlaceAbove(touchPoint);
    }

    private void PlaceAbove(Vector3 point)
    {
        transform.position = point;
        Vector3 p = transform.localPosition;
        float left, right, bottom, top;
        if (ControlSpan(out left, out right, out bottom, out top))
        {
            // Over the finger where it lies on the control, else over the
            // control's middle.
            if (p.x < left || p.x > right) p.x = (left + right) / 2f;
        }
        else bottom = top = p.y;
        // The background grows about its own centre: the panel's origin is
        // moved by the background's offset from it so that the background
        // itself stands where it is placed.
        Vector2 corner = BackgroundCorner();
        int w = BackgroundWidth, h = BackgroundHeight;
        float x = TouchLeft(p.x, w);
        List<Rect> clear = WindowWords();
        Rect star;
        if (ChannelStarBox(out star)) clear.Add(star);
        float y = ClearTop(x, w, h, bottom, top, clear);
        transform.localPosition = new Vector3(x - corner.x, y - corner.y, p.z);
    }

    // The background's top left corner from the panel's origin, in the
    // panel's parent's space.
    private Vector2 BackgroundCorner()
    {
        if (background == null) return Vector2.zero;
        Transform parent = transform.parent;
        float left = float.MaxValue, top = float.MinValue;
        foreach (Vector3 c in background.worldCorners)
        {
            Vector3 q = parent != null ? parent.InverseTransformPoint(c) : c;
            left = Math.Min(left, q.x);
            top = Math.Max(top, q.y);
        }
        Vector3 at = transform.localPosition;
        return new Vector2(left - at.x, top - at.y);
    }

    // The printed words of the held control's window, each as a box in the
    // panel's parent's space; those its panel's clip hides are left out.
    private List<Rect> WindowWords()
    {
        List<Rect> words = new List<Rect>();
        WindowBase window = heldControl == null ? null : heldControl.GetComponentInParent<WindowBase>();
        if (window == null) return words;
        Transform parent = transform.parent;
        foreach (UITextLabel l in window.GetComponentsInChildren<UITextLabel>(false))
        {
            if (l == null || !l.enabled || !l.gameObject.activeInHierarchy || string.IsNullOrEmpty(l.text) || l.text.Trim().Length == 0 || l.width <= 0) continue;
            if (l.finalAlpha < 0.05f || l.transform.IsChildOf(heldControl.transform)) continue;
            Rect printed = ChannelButtonClearance.PrintedIn(l, BoxIn(parent, l.worldCorners));
            UIPanel panel = l.panel;
            if (panel != null && panel.clipMode != UIPanelClipMode.None)
            {
                Rect clip = BoxIn(parent, panel.worldCorners);
                if (!clip.Overlaps(printed)) continue;
                printed = Rect.FromMinMax(Math.Max(printed.xMin, clip.xMin), Math.Max(printed.yMin, clip.yMin),
                                          Math.Min(printed.xMax, clip.xMax), Math.Min(printed.yMax, clip.yMax));
            }
            if (printed.width > 0 && printed.height > 0) words.Add(printed);
        }
        return words;
    }

    // Where the channel's floating button starts, in the panel's parent's
    // space: the panel keeps clear of it as of the window's words, the
    // player seeing the button there before he drags it anywhere.
    private bool ChannelStarBox(out Rect box)
    {
        box = new Rect();
        WindowManager windows = WindowManager.get_Instance();
        Camera camera = windows == null ? null : windows.uiCamera;
        if (camera == null) return false;
        Rect screen = ChannelButtonClearance.ButtonOnScreen(Screen.width, Screen.height);
        float depth = camera.WorldToScreenPoint(transform.position).z;
        box = BoxBetween(transform.parent, camera.ScreenToWorldPoint(new Vector3(screen.xMin, screen.yMin, depth)),
                         camera.ScreenToWorldPoint(new Vector3(screen.xMax, screen.yMax, depth)));
        return box.width > 0 && box.height > 0;
    }

    // A widget's box from its world corners (the first and the third are
    // opposite), in the parent's space.
    private static Rect BoxIn(Transform parent, Vector3[] corners) { return BoxBetween(parent, corners[0], corners[2]); }

    private static Rect BoxBetween(Transform parent, Vector3 from, Vector3 to)
    {
        Vector3 a = parent != null ? parent.InverseTransformPoint(from) : from;
        Vector3 b = parent != null ? parent.InverseTransformPoint(to) : to;
        return Rect.FromMinMax(Math.Min(a.x, b.x), Math.Min(a.y, b.y), Math.Max(a.x, b.x), Math.Max(a.y, b.y));
    }

    // The held control's shown widgets, as one box in the panel's parent's
    // space; false when there is no control or it shows nothing.
    private bool ControlSpan(out float left, out float right, out float bottom, out float top)
    {
        left = right = bottom = top = 0f;
        if (heldControl == null || !heldControl.activeInHierarchy) return false;
        Transform parent = transform.parent;
        bool any = false;
        foreach (UIWidget w in heldControl.GetComponentsInChildren<UIWidget>(false))
        {
            if (w == null || !w.gameObject.activeInHierarchy || w.width <= 0 || w.height <= 0) continue;
            foreach (Vector3 corner in w.worldCorners)
            {
                Vector3 q = parent != null ? parent.InverseTransformPoint(corner) : corner;
                if (!any) { left = right = q.x; bottom = top = q.y; any = true; continue; }
                left = Math.Min(left, q.x); right = Math.Max(right, q.x);
                bottom = Math.Min(bottom, q.y); top = Math.Max(top, q.y);
            }
        }
        return any;
    }

    // A panel laid out again after it was placed at the touch (grown by a
    // bar shown later) would reach down under the finger: it stands above
    // the same point again, by its new size.
    protected void KeepAboveTouch()
    {
        if (placedAtTouch && HasObject) PlaceAbove(touchPoint);
    }

    // The asking control's open callback: while still pressed it keeps the
    // panel and destroys it on release; released already, the panel goes.
    public void KeepOrClose(bool stillPressed, Action<NormalTips> keep)
    {
        if (stillPressed)
        {
            if (keep != null) keep(this);
            return;
        }
        DestroyWindow();
    }

    // A panel that goes frees the screen.
    public override void OnDeactivated()
    {
        MaskWindow.Unlock();
        base.OnDeactivated();
    }
}
