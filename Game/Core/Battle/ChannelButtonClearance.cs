// Texts over a battle card keep clear of the channel's floating button
// where it starts: a native 60-point square docked half off the screen's
// left edge, its top 180 points above the bottom edge (the screen 320
// points wide), drawn over the whole game. A
// text whose way from its start to the top of its rise or hop would pass
// under the button starts below it instead, or above it when that is the
// shorter move, and keeps its place across; the player reads it there
// before he has moved the button anywhere.
using NuvraEngine;

public static class ChannelButtonClearance
{
    public const float ScreenPoints = 320f;
    public const float ButtonPoints = 60f;
    // How far the button's top stands above the screen's bottom edge, in
    // points: its shown half lies between the windows' lower controls and
    // the rows of cards and goods most windows keep along the middle of the
    // left edge.
    public const float DockTopAboveBottomPoints = 180f;
    // Room left between the words and the button's edge, in pixels.
    public const float Margin = 2f;

    // The button's starting place in the screen's pixels, y up: its left
    // half lies off the screen.
    public static Rect ButtonOnScreen(float screenWidth, float screenHeight)
    {
        float perPoint = screenWidth / ScreenPoints, side = perPoint * ButtonPoints;
        return new Rect(-side / 2f, (DockTopAboveBottomPoints - ButtonPoints) * perPoint, side, side);
    }

    // How far a text's start moves (pixels, up positive) so that its words,
    // standing at `words` and rising `rise` pixels from there, never meet
    // the button: 0 when they already pass beside it.
    public static float ShiftClear(Rect words, float rise, Rect button) { return ShiftClear(words, rise, 0f, button); }

    // The same for words that also dip `dip` pixels below their start on
    // the way (an elastic settle overshoots its rest before it comes back).
    public static float ShiftClear(Rect words, float rise, float dip, Rect button)
    {
        if (words.width <= 0f || words.height <= 0f) return 0f;
        if (words.xMax <= button.xMin || words.xMin >= button.xMax) return 0f;
        float top = words.yMax + Mathf.Max(0f, rise);
        float bottom = words.yMin - Mathf.Max(0f, dip);
        if (top <= button.yMin || bottom >= button.yMax) return 0f;
        float down = top - button.yMin + Margin;
        float up = button.yMax - bottom + Margin;
        return down <= up ? -down : up;
    }

    // Moves the text's object (a child of the window layer's root) so the
    // words of its labels clear the button over a rise of `riseInParent`
    // units of the object's parent; nothing without the interface's camera.
    public static void Keep(Transform moved, float riseInParent, params UITextLabel[] labels)
    {
        Keep(moved, riseInParent, 0f, labels);
    }

    // The same for a text whose way also dips `dipInParent` units below
    // its start before it comes to rest there.
    public static void Keep(Transform moved, float riseInParent, float dipInParent, params UITextLabel[] labels)
    {
        WindowManager windows = WindowManager.get_Instance();
        Camera camera = windows == null ? null : windows.uiCamera;
        if (moved == null || camera == null || labels == null) return;
        Rect words = new Rect();
        bool any = false;
        foreach (UITextLabel label in labels)
        {
            if (label == null || string.IsNullOrEmpty(label.text) || !label.gameObject.activeInHierarchy) continue;
            Rect r = WordsOnScreen(camera, label);
            if (any)
            {
                float left = Mathf.Min(words.xMin, r.xMin), bottom = Mathf.Min(words.yMin, r.yMin);
                r = new Rect(left, bottom, Mathf.Max(words.xMax, r.xMax) - left, Mathf.Max(words.yMax, r.yMax) - bottom);
            }
            words = r;
            any = true;
        }
        if (!any) return;
        Transform parent = moved.parent;
        Vector3 from = moved.position;
        Vector3 risen = parent == null ? from + new Vector3(0f, riseInParent, 0f) : parent.TransformPoint(moved.localPosition + new Vector3(0f, riseInParent, 0f));
        Vector3 dipped = parent == null ? from - new Vector3(0f, dipInParent, 0f) : parent.TransformPoint(moved.localPosition - new Vector3(0f, dipInParent, 0f));
        float rise = camera.WorldToScreenPoint(risen).y - camera.WorldToScreenPoint(from).y;
        float dip = camera.WorldToScreenPoint(from).y - camera.WorldToScreenPoint(dipped).y;
        float shift = ShiftClear(words, rise, dip, ButtonOnScreen(Screen.width, Screen.height));
        if (shift == 0f) return;
        Vector3 screen = camera.WorldToScreenPoint(from);
        Vector3 to = camera.ScreenToWorldPoint(new Vector3(screen.x, screen.y + shift, screen.z));
        moved.position = new Vector3(from.x, to.y, from.z);
    }

    // Where the label's words stand on the screen: its printed size placed
    // in its box by its pivot.
    public static Rect WordsOnScreen(Camera camera, UITextLabel label)
    {
        return PrintedIn(label, BoxOnScreen(camera, label.worldCorners));
    }

    // The screen's rectangle of a widget's or a panel's box, from its
    // corners in the world (the first and the third are opposite).
    public static Rect BoxOnScreen(Camera camera, Vector3[] corners)
    {
        Vector3 a = camera.WorldToScreenPoint(corners[0]);
        Vector3 b = camera.WorldToScreenPoint(corners[2]);
        return new Rect(Mathf.Min(a.x, b.x), Mathf.Min(a.y, b.y), Mathf.Abs(b.x - a.x), Mathf.Abs(b.y - a.y));
    }

    // Where a label's words stand in its box on the screen: its printed
    // size placed by its pivot.
    public static Rect PrintedIn(UITextLabel label, Rect box)
    {
        float perUnit = box.width / Mathf.Max(1, label.width);
        Vector2 size = label.printedSize * perUnit;
        string pivot = label.pivot.ToString();
        float left = pivot.EndsWith("Left") ? box.xMin : pivot.EndsWith("Right") ? box.xMax - size.x : (box.xMin + box.xMax - size.x) / 2f;
        float bottom = pivot.StartsWith("Top") ? box.yMax - size.y : pivot.StartsWith("Bottom") ? box.yMin : (box.yMin + box.yMax - size.y) / 2f;
        return new Rect(left, bottom, size.x, size.y);
    }
}
