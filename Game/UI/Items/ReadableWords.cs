// Words in a place drawn smaller than its prefab (a lineup's slots at half
// size) keep the size a player reads: a label's
// font grows by as much as the place shrinks it, up to the smallest size
// the game writes on the 640-wide screen.
using NuvraEngine;

public static class ReadableWords
{
    public const float SmallestSize = 11f;

    // The scale the place draws the label at: the label's own and its
    // parents' up to the place, the place's own with them. A window's own
    // scale (its opening grows it) is not the place's.
    public static float PlaceScale(Transform label, Transform place)
    {
        float scale = 1f;
        for (Transform t = label; t != null; t = t.parent)
        {
            scale *= t.localScale.y;
            if (t == place) break;
        }
        return scale;
    }

    // The font a label needs at a scale to be drawn no smaller than the
    // smallest size; a font already large enough stays.
    public static int FontFor(int fontSize, float scale)
    {
        if (scale <= 0f || fontSize * scale >= SmallestSize) return fontSize;
        return Mathf.CeilToInt(SmallestSize / scale - 0.001f);
    }

    public static void Keep(UITextLabel label, Transform place)
    {
        if (label == null || place == null) return;
        label.fontSize = FontFor(label.fontSize, PlaceScale(label.transform, place));
    }
}
