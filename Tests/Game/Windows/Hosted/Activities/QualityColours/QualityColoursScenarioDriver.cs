// One quality, one colour, in the running game: for each quality 1 to 6 the
// colour a name of that quality is written in (a label opened by the
// quality's colour tag), the quality's small mark and small edge, and its
// item frame and card back, each read back from the screen as the game
// draws it, are the quality's colour: white, green, sky blue, purple,
// magenta and orange; a purple name is written in the lighter purple of
// the chat's links, which reads on the windows' dark plates. It logs one
// line per quality and a summary.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class QualityColoursScenarioDriver : ActivityPageDriver
{
    // The qualities' colours, 1 to 6.
    private static readonly int[][] Expected =
    {
        new[] { 255, 255, 255 }, new[] { 36, 209, 0 }, new[] { 59, 206, 255 },
        new[] { 143, 59, 255 }, new[] { 255, 53, 252 }, new[] { 255, 155, 0 },
    };
    // The purple name's colour: the purple taken 35 hundredths of the way
    // to white.
    private static readonly int[] PurpleName = { 182, 128, 255 };

    // The dark ground the names are written on.
    private static readonly Color Ground = new Color(0.05f, 0.05f, 0.05f, 1f);

    protected override IEnumerator Run()
    {
        yield return StartCoroutine(LogIn());
        WindowManager windows = WindowManager.get_Instance();
        // The login window stays under the stage: opening nothing asks the
        // server nothing.
        GameLoginWindow host = windows.FindWindow<GameLoginWindow>();
        GameObject prefab = BehaviourBase.LoadPrefab("Common/roleView").prefab;
        UISpriteSheet common = null;
        foreach (UIAtlasSprite s in prefab.GetComponentsInChildren<UIAtlasSprite>(true))
            if (s.sheet != null && s.sheet.GetSprite("quality_s_1") != null) { common = s.sheet; break; }
        UITextLabel fontSource = null;
        if (host != null)
            foreach (UITextLabel l in host.GetComponentsInChildren<UITextLabel>(true))
                if (l.bitmapFont != null || l.trueTypeFont != null) { fontSource = l; break; }
        if (host == null || common == null || fontSource == null)
        {
            Check(false, "the login window, the common sheet and a font are there to read the colours on");
            Finish();
            yield break;
        }

        // Each quality's row on a dark ground, in a panel of its own above
        // the window: its name, then its mark, edge, frame and back drawn
        // large, so that a sprite's pixel covers whole pixels of the screen.
        GameObject stage = new GameObject("QualityColours");
        stage.layer = fontSource.gameObject.layer;
        stage.SetActive(false);
        stage.transform.parent = host.transform;
        stage.transform.localPosition = Vector3.zero;
        stage.transform.localScale = Vector3.one;
        stage.AddComponent<UIPanel>().depth = 5000;
        UIAtlasSprite ground = Sprite(stage, "Ground", common, "white", Vector3.zero, 640, 960, 0);
        ground.color = Ground;
        UITextLabel[] names = new UITextLabel[Expected.Length];
        UIAtlasSprite[][] pictures = new UIAtlasSprite[Expected.Length][];
        for (int i = 0; i < names.Length; i++)
        {
            int q = i + 1;
            float y = 300f - i * 110f;
            GameObject o = Child(stage, "Name" + q);
            o.transform.localPosition = new Vector3(-200f, y, 0f);
            UITextLabel label = o.AddComponent<UITextLabel>();
            if (fontSource.bitmapFont != null) label.bitmapFont = fontSource.bitmapFont;
            else label.trueTypeFont = fontSource.trueTypeFont;
            label.fontSize = 40;
            label.width = 220;
            label.height = 60;
            label.depth = 10;
            label.text = QualityManager.GetQualityColorTag(q) + "MMMM" + "[-]";
            names[i] = label;
            string[] sprites = { QualityManager.GetQualitySpriteSmall(q), QualityManager.GetQualityEdgeSprite(q),
                QualityManager.GetQualityFrameSprite(q), QualityManager.GetQualityBackSprite(q) };
            pictures[i] = new UIAtlasSprite[sprites.Length];
            for (int k = 0; k < sprites.Length; k++)
                pictures[i][k] = Sprite(stage, sprites[k], common, sprites[k], new Vector3(-10f + k * 90f, y, 0f), 80, 80, 10);
        }
        stage.SetActive(true);
        yield return StartCoroutine(Until(() => KeptFrames.Settled() && Drawn(stage), 10f));
        yield return null;
        yield return new WaitForEndOfFrame();
        Color32[] screen = KeptFrames.ScreenPixels();
        KeptFrames.Capture("qualitycolours.png");

        // Where each picture shows its quality's colour, in its own pixels
        // from its left and top: the mark's body left of its lit table, the
        // middle of the edge's, frame's and back's left side.
        float[][] places = { new[] { 6.5f, 16f }, new[] { 1f, 8f }, new[] { 1.5f, 16f }, new[] { 2f, 16f } };
        string[] what = { "mark", "edge", "frame", "back" };
        Camera camera = windows.uiCamera;
        for (int q = 1; q <= Expected.Length; q++)
        {
            List<string> off = new List<string>();
            See(off, "name", WrittenColour(screen, ChannelButtonClearance.WordsOnScreen(camera, names[q - 1])), q == 4 ? PurpleName : Expected[q - 1]);
            for (int k = 0; k < what.Length; k++)
                See(off, what[k], PictureColour(screen, camera, pictures[q - 1][k], places[k][0], places[k][1]), Expected[q - 1]);
            Check(off.Count == 0, "quality " + q + ": its name, mark, edge, frame and back are " + Hex(Expected[q - 1])
                + (off.Count == 0 ? "" : ", apart: " + string.Join(", ", off.ToArray())));
        }
        Destroy(stage);
        Finish();
    }

    private static UIAtlasSprite Sprite(GameObject parent, string name, UISpriteSheet sheet, string sprite, Vector3 at, int w, int h, int depth)
    {
        GameObject o = Child(parent, name);
        o.transform.localPosition = at;
        UIAtlasSprite s = o.AddComponent<UIAtlasSprite>();
        s.sheet = sheet;
        s.spriteName = sprite;
        s.width = w;
        s.height = h;
        s.depth = depth;
        return s;
    }

    // Every widget under root has its vertices in a batch that is drawn.
    private static bool Drawn(GameObject root)
    {
        foreach (Component c in root.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget w = (UIWidget)c;
            if (!w.enabled || !w.isVisible || !w.hasVertices || w.panel == null || w.drawCall == null || w.drawCall.isDirty) return false;
        }
        return true;
    }

    private static GameObject Child(GameObject parent, string name)
    {
        GameObject o = new GameObject(name);
        o.layer = parent.layer;
        o.transform.parent = parent.transform;
        o.transform.localPosition = Vector3.zero;
        o.transform.localScale = Vector3.one;
        return o;
    }

    // A colour read back off the screen may be a step or two off its
    // picture's.
    private const int Slack = 3;

    private static void See(List<string> off, string what, int[] seen, int[] want)
    {
        if (seen == null) { off.Add(what + " not found"); return; }
        for (int c = 0; c < 3; c++)
            if (Math.Abs(seen[c] - want[c]) > Slack) { off.Add(what + " " + Hex(seen)); return; }
    }

    private static string Hex(int[] c) { return "#" + c[0].ToString("x2") + c[1].ToString("x2") + c[2].ToString("x2"); }

    // The screen's pixel under a drawn sprite at a place given in the
    // sprite's own pixels from its left and top.
    private static int[] PictureColour(Color32[] screen, Camera camera, UIAtlasSprite sprite, float x, float y)
    {
        UISpriteData d = sprite.spriteData;
        if (d == null) return null;
        Rect box = ChannelButtonClearance.BoxOnScreen(camera, sprite.worldCorners);
        int sx = (int)(box.xMin + box.width * x / d.width), sy = (int)(box.yMax - box.height * y / d.height);
        if (sx < 0 || sy < 0 || sx >= Screen.width || sy >= Screen.height) return null;
        Color32 p = screen[sy * Screen.width + sx];
        return new[] { (int)p.r, (int)p.g, (int)p.b };
    }

    // The colour words are written in on the screen: the commonest colour in
    // their box other than the ground's (the strokes' inside, where the
    // letters cover whole pixels).
    private static int[] WrittenColour(Color32[] screen, Rect box)
    {
        Dictionary<int, int> counts = new Dictionary<int, int>();
        Color32 ground = Ground;
        int best = -1, bestCount = 0;
        for (int y = Math.Max(0, (int)box.yMin); y < Math.Min(Screen.height, (int)box.yMax); y++)
            for (int x = Math.Max(0, (int)box.xMin); x < Math.Min(Screen.width, (int)box.xMax); x++)
            {
                Color32 p = screen[y * Screen.width + x];
                if (Math.Abs(p.r - ground.r) + Math.Abs(p.g - ground.g) + Math.Abs(p.b - ground.b) <= 6) continue;
                int key = (p.r << 16) | (p.g << 8) | p.b, n;
                counts.TryGetValue(key, out n);
                counts[key] = ++n;
                if (n > bestCount) { bestCount = n; best = key; }
            }
        return best < 0 ? null : new[] { (best >> 16) & 255, (best >> 8) & 255, best & 255 };
    }
}
