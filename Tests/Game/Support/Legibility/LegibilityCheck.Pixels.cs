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
        return faults;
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
