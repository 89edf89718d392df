// Whether words read on what the screen shows under them, read from the
// picture of the frame itself: the pixels each glyph's box covers hold the
// glyph's ink (its colour as drawn: a colour tag in its text, its tint, its
// fade, an outline or a shadow around it) and the ground under it (a plate,
// a picture, a backdrop, whatever was drawn there first). The lightest and
// the darkest of them, past the few at each end that the glyphs' softened
// edges and stray specks make, are the ink and the ground; their contrast
// must reach 4.5 to 1 for words drawn under 18 pixels high, 3 to 1 for
// larger ones. A widget's declared colours say nothing here: a white
// caption tagged purple on a blue button is purple on blue.
// An icon with no word beside it (a control that shows only pictures, a
// picture whose name says it is an icon) is read by its outline: the
// pixels of its box must stand at 3 to 1 against those just around it.
using System.Collections.Generic;
using System.Globalization;
using System.Text.RegularExpressions;
using NuvraEngine;

public static partial class LegibilityCheck
{
    public const string FaintInFrame = "faint in the frame";
    // Words this high or higher (in pixels of the 640-wide screen) are
    // large words, read at LeastContrast; smaller ones at LeastSmallContrast.
    public const float LargeWords = 18f;
    public const float LeastSmallContrast = 4.5f;
    // The share of a glyph box's pixels at either end of their lightness
    // left out: the softened edges of the strokes and specks of the ground.
    private const float EndShare = 0.05f;
    // Fewer pixels than this under a label's glyphs are too few to judge
    // (a glyph or two cut by a clip).
    private const int FewestPixels = 12;

    private static readonly Regex Readable = new Regex("[A-Za-z0-9\\u00C0-\\u024F\\u4E00-\\u9FFF\\u3040-\\u30FF]");

    private static float[] linear;

    // The luminance of a pixel of the frame.
    private static float PixelLuminance(Color32 c)
    {
        if (linear == null)
        {
            float[] table = new float[256];
            for (int i = 0; i < 256; i++)
            {
                float v = i / 255f;
                table[i] = v <= 0.03928f ? v / 12.92f : Mathf.Pow((v + 0.055f) / 1.055f, 2.4f);
            }
            linear = table;
        }
        return 0.2126f * linear[c.r] + 0.7152f * linear[c.g] + 0.0722f * linear[c.b];
    }

    // The window's words (and those of what shows with it) read against the
    // frame they were drawn in: frame holds its pixels row by row from the
    // bottom of the screen, width by height, as a read back of the screen
    // gives them, taken in the frame the window's widgets stand as they are
    // now.
    public static List<string> CheckFrame(GameObject root, string window, Color32[] frame, int width, int height, params GameObject[] alsoShown)
    {
        List<string> faults = new List<string>();
        UICamera ui = UICamera.FindCameraForLayer(5);
        Camera camera = ui == null ? null : ui.ownCamera;
        if (root == null || camera == null || frame == null || frame.Length < width * height || width <= 0 || height <= 0) return faults;
        List<GameObject> roots = new List<GameObject> { root };
        if (alsoShown != null) roots.AddRange(alsoShown);
        foreach (Shown s in ShownWidgets(root, roots, camera))
        {
            UITextLabel label = s.widget as UITextLabel;
            if (label == null || label.text == null || !Readable.IsMatch(Markup.Replace(label.text, ""))) continue;
            // A disabled button greys its caption to say it takes no tap now.
            Transform button = ButtonOf(label);
            UIPushButton states = button == null ? null : button.GetComponent(typeof(UIPushButton)) as UIPushButton;
            if (states != null && !states.isEnabled) continue;
            float ratio;
            // Glyphs may stand past the label's box; its panel's clip bounds
            // what of them is drawn.
            Rect drawn = ClipOf(camera, label, new Rect(0f, 0f, width, height));
            if (!InkAgainstGround(label, drawn, camera, frame, width, height, out ratio)) continue;
            float size = DrawnSize(label, s.rect);
            float least = size >= LargeWords ? LeastContrast : LeastSmallContrast;
            if (ratio >= least) continue;
            faults.Add(window + ": " + s.path + ": " + FaintInFrame + ": " + ratio.ToString("0.0", CultureInfo.InvariantCulture) + " to 1 at "
                + Mathf.RoundToInt(size) + " px, under " + least.ToString("0.#", CultureInfo.InvariantCulture) + ": \""
                + label.text.Trim().Replace('\n', ' ') + "\"");
        }
        FaintOutlines(root, roots, camera, window, frame, width, height, faults);
        return faults;
    }

    public const string FaintOutline = "outline faint in the frame";
    // The ring of pixels around an icon's box its ground is read from: this
    // far out, past the edge its softening blurs.
    private const int RingFrom = 2, RingTo = 5;

    // The icons read by their outline: each control that shows pictures and
    // no word, and each picture named an icon outside such a control, its
    // pixels against the ring around it.
    private static void FaintOutlines(GameObject root, List<GameObject> roots, Camera camera, string window, Color32[] frame, int width, int height,
        List<string> faults)
    {
        List<Shown> widgets = ShownWidgets(root, roots, camera);
        HashSet<UIWidget> judged = new HashSet<UIWidget>();
        foreach (GameObject r in roots)
        {
            if (r == null) continue;
            Transform top = r == root ? root.transform : r.transform.parent;
            foreach (Component c in r.GetComponentsInChildren(typeof(ButtonBase), false))
            {
                ButtonBase button = (ButtonBase)c;
                Collider taps = button.GetComponent<Collider>();
                if (!button.gameObject.activeInHierarchy || taps == null || !taps.enabled) continue;
                UIPushButton states = button.GetComponent(typeof(UIPushButton)) as UIPushButton;
                if (states != null && !states.isEnabled) continue;
                List<Shown> parts = widgets.FindAll(o => o.widget.transform.IsChildOf(button.transform));
                if (parts.Count == 0 || parts.Exists(o => o.widget is UITextLabel && Word.IsMatch(Markup.Replace(((UITextLabel)o.widget).text ?? "", ""))))
                    continue;
                foreach (Shown o in parts) judged.Add(o.widget);
                JudgeOutline(parts, WindowFrame.PathUnder(button.transform, top), window, frame, width, height, faults);
            }
        }
        foreach (Shown s in widgets)
        {
            if (judged.Contains(s.widget) || s.widget is UITextLabel) continue;
            string picture = PictureOf(s.widget);
            if (picture == null || !ThingName.IsMatch(picture) || IsThingRecipe(picture)) continue;
            JudgeOutline(new List<Shown> { s }, s.path, window, frame, width, height, faults);
        }
    }

    // The icon's box (its shown parts' together) against the ring just
    // around it: the lightest and darkest of the box, past the few at each
    // end, each against the ring's middle lightness; the farther must stand
    // at 3 to 1.
    private static void JudgeOutline(List<Shown> parts, string path, string window, Color32[] frame, int width, int height, List<string> faults)
    {
        Rect box = new Rect();
        bool any = false;
        foreach (Shown o in parts)
        {
            if (o.widget is UITextLabel || o.shown.width <= 0 || o.shown.height <= 0) continue;
            box = any ? Rect.FromMinMax(Mathf.Min(box.xMin, o.shown.xMin), Mathf.Min(box.yMin, o.shown.yMin),
                Mathf.Max(box.xMax, o.shown.xMax), Mathf.Max(box.yMax, o.shown.yMax)) : o.shown;
            any = true;
        }
        if (!any) return;
        int x0 = Mathf.FloorToInt(box.xMin), y0 = Mathf.FloorToInt(box.yMin), x1 = Mathf.CeilToInt(box.xMax), y1 = Mathf.CeilToInt(box.yMax);
        List<float> inside = new List<float>(), ring = new List<float>();
        for (int y = y0 - RingTo; y < y1 + RingTo; y++)
            for (int x = x0 - RingTo; x < x1 + RingTo; x++)
            {
                if (x < 0 || y < 0 || x >= width || y >= height) continue;
                bool inBox = x >= x0 && x < x1 && y >= y0 && y < y1;
                bool inRing = !inBox && (x < x0 - RingFrom || x >= x1 + RingFrom || y < y0 - RingFrom || y >= y1 + RingFrom);
                if (inBox) inside.Add(PixelLuminance(frame[y * width + x]));
                else if (inRing) ring.Add(PixelLuminance(frame[y * width + x]));
            }
        // An icon at the screen's very edge has no ground around it to read.
        if (inside.Count < FewestPixels || ring.Count < FewestPixels) return;
        inside.Sort();
        ring.Sort();
        float ground = ring[ring.Count / 2];
        int end = Mathf.FloorToInt(inside.Count * EndShare);
        float dark = inside[end], light = inside[inside.Count - 1 - end];
        float ratio = Mathf.Max((Mathf.Max(light, ground) + 0.05f) / (Mathf.Min(light, ground) + 0.05f),
            (Mathf.Max(dark, ground) + 0.05f) / (Mathf.Min(dark, ground) + 0.05f));
        if (ratio >= LeastContrast) return;
        faults.Add(window + ": " + path + ": " + FaintOutline + ": " + ratio.ToString("0.0", CultureInfo.InvariantCulture) + " to 1, under "
            + LeastContrast.ToString("0.#", CultureInfo.InvariantCulture));
    }

    // The contrast of a label's ink with its ground in the frame, over the
    // pixels its glyphs' boxes (its outline's and shadow's too) cover inside
    // the part its panel lets show; false where too few of them show.
    public static bool InkAgainstGround(UITextLabel label, Rect shown, Camera camera, Color32[] frame, int width, int height, out float ratio)
    {
        ratio = 0f;
        UIBufferList<Vector3> verts = new UIBufferList<Vector3>();
        label.OnFill(verts, new UIBufferList<Vector2>(), new UIBufferList<Color32>());
        if (verts.size < 4) return false;
        int x0 = Mathf.Max(0, Mathf.FloorToInt(shown.xMin)), y0 = Mathf.Max(0, Mathf.FloorToInt(shown.yMin));
        int x1 = Mathf.Min(width, Mathf.CeilToInt(shown.xMax)), y1 = Mathf.Min(height, Mathf.CeilToInt(shown.yMax));
        if (x1 <= x0 || y1 <= y0) return false;
        // Each pixel once, however many glyph boxes (a glyph's and its
        // outline's) cover it.
        HashSet<int> covered = new HashSet<int>();
        List<float> lightness = new List<float>();
        for (int q = 0; q + 3 < verts.size; q += 4)
        {
            float xMin = float.MaxValue, yMin = float.MaxValue, xMax = float.MinValue, yMax = float.MinValue;
            for (int k = 0; k < 4; k++)
            {
                Vector3 p = camera.WorldToScreenPoint(label.transform.TransformPoint(verts[q + k]));
                xMin = Mathf.Min(xMin, p.x);
                yMin = Mathf.Min(yMin, p.y);
                xMax = Mathf.Max(xMax, p.x);
                yMax = Mathf.Max(yMax, p.y);
            }
            int gx0 = Mathf.Max(x0, Mathf.FloorToInt(xMin)), gy0 = Mathf.Max(y0, Mathf.FloorToInt(yMin));
            int gx1 = Mathf.Min(x1, Mathf.CeilToInt(xMax)), gy1 = Mathf.Min(y1, Mathf.CeilToInt(yMax));
            for (int y = gy0; y < gy1; y++)
                for (int x = gx0; x < gx1; x++)
                {
                    int at = y * width + x;
                    if (covered.Add(at)) lightness.Add(PixelLuminance(frame[at]));
                }
        }
        if (lightness.Count < FewestPixels) return false;
        lightness.Sort();
        int end = Mathf.FloorToInt(lightness.Count * EndShare);
        float dark = lightness[end], light = lightness[lightness.Count - 1 - end];
        ratio = (light + 0.05f) / (dark + 0.05f);
        return true;
    }
}
