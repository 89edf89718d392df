// Whether a player can read a shown window: walks its shown widgets and
// names each fault by the window and the widget's path under it:
//   - a label showing a raw text key ("arena_not_registered", "#key") or a
//     placeholder left unfilled ("%1", "{0}"), or a layout's stand-in
//     name ("Counter 1"), or a name with its count mark and count joined
//     on as one word ("Warlordx1");
//   - a label outside the screen, or under a widget drawn above it, or
//     over a control not its own (a button's face under a log's lines);
//   - a button's caption drawn over a picture not its button's (a
//     "Profile" over the face beside it);
//   - a bare number: a label of digits with no caption or symbol beside it;
//   - a picture drawn by a number recipe (a coloured block with its id);
//   - a goods icon that shows something (a prize, a prop, a card), or a
//     shop's row of goods, with no picture in its frame once no picture
//     is on its way;
//   - a goods icon's (or an award cell's) count standing over its picture with no plate of its
//     own under the words, or on a plate that reaches out past the icon
//     (a small icon's plate wider than it, a plate set off to its side);
//   - words its box cannot hold: words left off its end, or words shrunk
//     below the smallest size the game writes;
//   - a card's portrait or icon, which carries the card's name, drawn in a
//     box of another shape than its own (the portrait two wide to three
//     high, the icon square), its figure and name squashed; so too a scene
//     drawn with its title (a loading picture's, a notice's);
//   - a button's caption in a colour too near its plate's to read on it
//     (an outline or a shadow edging its words counts);
//   - a picture of a thing (a face, a card, goods) under an opaque plate
//     drawn after it that hides a third or more of it;
//   - a card's view holding a card with no picture in its icon's frame;
//   - a picture a thing is meant in (its name says an icon, a picture, an
//     emblem, a medal, a realm) that its recipe draws as a bare gradient.
//   - a button a third or more of whose face a widget drawn above it, not
//     its own, hides: the player can neither see it nor tap it there;
//   - a card's name drawn into a small picture (under 80 pixels wide) that
//     a label beside it writes again: a smear next to the words.
//   - a button's mark (its badge, its dot) standing off its button on
//     another: the player reads it as the other's.
//   - a badge's count written on its star whose drawn glyphs reach past
//     the solid middle the star's recipe gives it (none on a plain star):
//     the digits run over its points and the notches between them.
//   - a label's words drawn over another label's words: neither reads.
//   - a count's plate over the foot of a card's picture (one wide enough
//     for its name to read), where the picture writes the card's name,
//     whose words leave the name out: the player reads how many, not
//     which card;
//   - a label's line that runs from beside a picture of a thing onto its
//     edge (a row's name onto the row's icon), no plate between them.
// Faults read "<Window>: <path>: <kind>: <detail>".
using System;
using System.Collections.Generic;
using System.IO;
using System.Text.RegularExpressions;
using NuvraEngine;

public static partial class LegibilityCheck
{
    public const string RawKey = "raw text key";
    public const string Placeholder = "unfilled placeholder";
    public const string StandIn = "stand-in name";
    public const string OffScreen = "outside the screen";
    public const string Covered = "covered";
    public const string OverControl = "over a control";
    public const string OverPicture = "caption over a picture";
    public const string UnderChannel = "under the channel's button";
    public const string BareNumber = "bare number";
    public const string NumberPicture = "number picture";
    public const string EmptyPicture = "empty picture";
    public const string CountOverPicture = "count over its picture";
    public const string PlateBeyondIcon = "count's plate beyond its icon";
    public const string JoinedCount = "count joined to its name";
    public const string ForeignCaption = "caption not of the game's texts";
    public const string CutWords = "words cut off";
    public const string TooSmall = "words too small";
    public const string Squashed = "squashed picture";
    public const string Faint = "faint on its plate";
    public const string PictureCovered = "picture covered";
    public const string BareGradient = "gradient for a thing";
    public const string CoveredControl = "control covered";
    public const string NameTwice = "name drawn beside its label";
    // The widest a card's picture is drawn at whose drawn name is too small
    // to read (a picture's name stands a fifth of its width high, or less).
    public const float SmallNamedPicture = 80f;
    public const string MarkOnAnotherControl = "mark on another control";
    public const string OnStarsPoints = "count on its star's points";
    public const string WordsOverWords = "words over other words";
    // How far two labels' words may meet (a descender over the next
    // line's cap) before the one reads over the other, in pixels.
    public const float WordsOverlapSlack = 3f;
    public const string NameUnderCount = "card's name under its count";
    public const string IntoPicture = "words into a picture";
    // The share of a card's picture, along its foot, that its drawn name
    // stands in.
    public const float NameBand = 0.2f;
    // The least contrast of a caption's luminance with its plate's that
    // large words are read at, to 1.
    public const float LeastContrast = 3f;
    // The smallest size the prefabs write a label in is 10 on the
    // 640-wide screen: words a box shrinks below 9 are too small to read.
    public const float SmallestSize = 9f;
    // The node a button's caption label stands on, by the prefabs' rule.
    public const string CaptionNode = "Label";

    // The recipes that draw a picture as its number.
    private static readonly string[] NumberRecipes = { "icon", "card" };
    // The recipes that draw a thing a player looks at (a face, a card's
    // portrait or icon, a piece of goods), not a backdrop behind a row.
    private static readonly string[] ThingRecipes = { "face", "portrait", "bust", "item" };
    private static readonly Regex KeyLike = new Regex("^#?[a-z][a-z0-9]*(_[a-z0-9]+)+$");
    private static readonly Regex Unfilled = new Regex("%[0-9]|\\{[0-9]+\\}");
    // A label's words that name the widget, not what it shows: a layout's
    // stand-in ("Counter 1", "Label 2") never replaced by a text.
    // A name and its count run together as one word: letters, the count
    // mark and the count ("Lanternx2"), read as a word no one knows.
    private static readonly Regex NameJoinedToCount = new Regex("[A-Za-z\\u00C0-\\u024F]{2}x[0-9]+$");
    private static readonly Regex StandInName = new Regex("^(Counter|Label|Text|Item|Value|Caption|Button|Placeholder|New Label) ?[0-9]+$");
    private static readonly Regex NumberLike = new Regex("^[-+]?[0-9][0-9.,:/%+x\\- ]*$|^-$");
    private static readonly Regex Letter = new Regex("[A-Za-z\\u00C0-\\u024F\\u4E00-\\u9FFF\\u3040-\\u30FF]");

    // Picture name (a sheet's sprite or a picture of Textures/) to the recipe
    // it is drawn by, read from the content's sheets and picture groups.
    private static Dictionary<string, string> recipes;
    // Picture name to its width over its height, as its recipe draws it.
    private static Dictionary<string, float> shapes;
    // The frames drawn hollow: an edge around a clear centre, through which
    // the words under them show.
    private static HashSet<string> hollow;
    // The scenes drawn with a title over them: their words squash with them.
    private static HashSet<string> titledScenes;
    // The recipes whose pictures carry words (a card's name under its
    // figure): the card's portrait and its square icon.
    private static readonly string[] NamedRecipes = { "portrait", "bust" };
    // Picture name to the colour its recipe fills it with, where the recipe
    // paints one (a button's each state, a plain block).
    private static Dictionary<string, Color> paints;
    // The pictures whose recipe fills their whole box with opaque colour (a
    // plain block, a gradient of opaque ends, a frame or a button with its
    // centre filled): drawn over another picture, they hide it.
    private static HashSet<string> opaque;
    // The pictures a recipe draws as a bare gradient, with no symbol on it.
    private static HashSet<string> bareGradients;
    // Picture name to the card's name its recipe writes into it.
    private static Dictionary<string, string> drawnNames;
    // A star's picture name to the part of its radius its recipe fills as
    // a solid disc ("middle=", in hundredths; 0 on a plain star).
    private static Dictionary<string, float> starMiddles;
    // The words of a picture's name that say it shows a thing, not a ground;
    // a guide's picture by its number is the thing its notice is about (its
    // ground is "..._guide_bg").
    private static readonly Regex ThingName = new Regex("(^|_)(icon|ic|pic|emblem|medal|realm)(_|$)|(^|_)guide_[0-9]+$");

    public static int RecipeCount { get { return recipes == null ? 0 : recipes.Count; } }

    // The captions the prefabs write as words of their own in place of a
    // text's key, as "<button>/<words>": a button's caption label (on a
    // node named Label) whose words are none of the texts of the content's
    // text tables. Null until loaded, and then no caption is judged.
    private static HashSet<string> writtenCaptions;
    private static readonly Regex WrittenText = new Regex("^\\+ UITextLabel .*text=\"([^\"]*)\"");

    public static void LoadTexts(string contentFolder)
    {
        writtenCaptions = null;
        if (string.IsNullOrEmpty(contentFolder) || !Directory.Exists(Path.Combine(contentFolder, "Texts"))) return;
        HashSet<string> texts = new HashSet<string>();
        foreach (string file in Directory.GetFiles(Path.Combine(contentFolder, "Texts"), "*.rec"))
            foreach (string raw in File.ReadAllLines(file))
            {
                int eq = raw.IndexOf(" = ", StringComparison.Ordinal);
                if (!raw.StartsWith("#") && eq > 0) texts.Add(raw.Substring(eq + 3).Replace("~", "\n").Trim());
            }
        writtenCaptions = new HashSet<string>();
        foreach (string file in Directory.GetFiles(Path.Combine(contentFolder, "Prefabs"), "*.prefab", SearchOption.AllDirectories))
            AddWrittenCaptions(File.ReadAllLines(file), texts);
    }

    // A prefab's lines: a node is a line of its name at its indent, its
    // components "+ " lines below it; a caption is the text a Label node's
    // label writes, the node's parent its button.
    public static void AddWrittenCaptions(string[] lines, HashSet<string> texts)
    {
        if (writtenCaptions == null) writtenCaptions = new HashSet<string>();
        List<int> indents = new List<int>();
        List<string> names = new List<string>();
        foreach (string raw in lines)
        {
            string line = raw.Trim();
            if (line.Length == 0 || line.StartsWith("#") || line.StartsWith(".")) continue;
            if (line.StartsWith("+"))
            {
                Match m = WrittenText.Match(line);
                if (!m.Success || names.Count < 2 || names[names.Count - 1] != CaptionNode) continue;
                string words = m.Groups[1].Value.Trim();
                if (words.Length > 0 && !words.StartsWith(TextTableManager.KeyMarker) && Letter.IsMatch(words) && !texts.Contains(words))
                    writtenCaptions.Add(names[names.Count - 2] + "/" + words);
                continue;
            }
            int indent = raw.Length - raw.TrimStart().Length;
            while (indents.Count > 0 && indents[indents.Count - 1] >= indent)
            {
                indents.RemoveAt(indents.Count - 1);
                names.RemoveAt(names.Count - 1);
            }
            indents.Add(indent);
            names.Add(line.Split(' ')[0]);
        }
    }

    // A button's caption showing the words its prefab wrote in place of a
    // text's key.
    private static bool ForeignCaptionOf(UITextLabel label, string text)
    {
        if (writtenCaptions == null || label.gameObject.name != CaptionNode) return false;
        Transform button = label.transform.parent;
        if (button == null || button.GetComponent(typeof(ButtonBase)) == null) return false;
        return writtenCaptions.Contains(button.name + "/" + text);
    }

    // The known faults still to mend, one a line as "<Window>: <path>:
    // <kind>" (a fault's start); '#' starts a comment. A fault on the list
    // is reported as known, any other as new.
    private static List<string> known = new List<string>();
    private static readonly HashSet<string> seen = new HashSet<string>();

    public static void LoadKnown(string file)
    {
        known = new List<string>();
        if (string.IsNullOrEmpty(file) || !File.Exists(file)) return;
        foreach (string raw in File.ReadAllLines(file))
        {
            string line = raw.Trim();
            if (line.Length > 0 && !line.StartsWith("#")) known.Add(line);
        }
    }

    public static bool IsKnown(string fault)
    {
        foreach (string k in known)
            if (fault.StartsWith(k, StringComparison.Ordinal))
            {
                seen.Add(k);
                return true;
            }
        return false;
    }

    public static List<string> KnownNotSeen()
    {
        return known.FindAll(k => !seen.Contains(k));
    }

    public static void LoadRecipes(string contentFolder)
    {
        recipes = new Dictionary<string, string>();
        shapes = new Dictionary<string, float>();
        hollow = new HashSet<string>();
        paints = new Dictionary<string, Color>();
        opaque = new HashSet<string>();
        bareGradients = new HashSet<string>();
        drawnNames = new Dictionary<string, string>();
        starMiddles = new Dictionary<string, float>();
        if (string.IsNullOrEmpty(contentFolder) || !Directory.Exists(contentFolder)) return;
        List<string> files = new List<string>();
        files.AddRange(Directory.GetFiles(Path.Combine(contentFolder, "Atlases"), "*.atlas"));
        files.AddRange(Directory.GetFiles(Path.Combine(contentFolder, "Textures"), "*.textures", SearchOption.AllDirectories));
        foreach (string file in files)
            foreach (string raw in File.ReadAllLines(file))
                AddRecipe(raw);
    }

    // One sheet line, "<name> <W>x<H> <recipe> ..."; a button's four states
    // share its recipe.
    public static void AddRecipe(string line)
    {
        if (recipes == null) recipes = new Dictionary<string, string>();
        if (shapes == null) shapes = new Dictionary<string, float>();
        if (hollow == null) hollow = new HashSet<string>();
        if (opaque == null) opaque = new HashSet<string>();
        if (bareGradients == null) bareGradients = new HashSet<string>();
        if (drawnNames == null) drawnNames = new Dictionary<string, string>();
        if (titledScenes == null) titledScenes = new HashSet<string>();
        if (starMiddles == null) starMiddles = new Dictionary<string, float>();
        string[] parts = line.Trim().Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries);
        if (parts.Length < 3 || parts[0].StartsWith("#") || parts[1].IndexOf('x') <= 0) return;
        recipes[parts[0]] = parts[2];
        if (ClearCentre(parts)) hollow.Add(parts[0]);
        else hollow.Remove(parts[0]);
        if (parts[2] == "scene" && Param(parts, "title") != null) titledScenes.Add(parts[0]);
        else titledScenes.Remove(parts[0]);
        string[] size = parts[1].Split('x');
        int w, h;
        if (size.Length == 2 && int.TryParse(size[0], out w) && int.TryParse(size[1], out h) && w > 0 && h > 0)
            shapes[parts[0]] = (float)w / h;
        if (parts[2] == "button")
            foreach (string state in new[] { "_normal", "_hover", "_pressed", "_disabled" }) recipes[parts[0] + state] = parts[2];
        AddPaint(parts);
        AddCover(parts);
        string drawn = Array.IndexOf(NamedRecipes, parts[2]) >= 0 ? Param(parts, "name") : null;
        if (!string.IsNullOrEmpty(drawn)) drawnNames[parts[0]] = drawn.Replace('_', ' ');
        else drawnNames.Remove(parts[0]);
        int middle;
        if (parts[2] != "star") starMiddles.Remove(parts[0]);
        else starMiddles[parts[0]] = int.TryParse(Param(parts, "middle") ?? "0", out middle) ? middle / 100f : 0f;
    }

    private static void AddCover(string[] parts)
    {
        string recipe = parts[2];
        bool filling = recipe == "solid" || recipe == "gradient" || recipe == "button" || (recipe == "frame" && !hollow.Contains(parts[0]));
        Color c;
        foreach (string key in new[] { "color", "from", "to", "fill" })
            if (Param(parts, key) != null && !ParseColour(Param(parts, key), out c)) filling = false;
        if (recipe == "frame" && Param(parts, "color") == null) filling = false;
        if (filling) opaque.Add(parts[0]);
        else opaque.Remove(parts[0]);
        if (recipe == "gradient" && Param(parts, "shape") == null) bareGradients.Add(parts[0]);
        else bareGradients.Remove(parts[0]);
    }

    // The fill a line's recipe paints: a button's colour in its four states
    // as the art tool shades them, a plain block's or a frame's fill (a
    // see-through one paints no plate).
    private static void AddPaint(string[] parts)
    {
        if (paints == null) paints = new Dictionary<string, Color>();
        string recipe = parts[2];
        string paint = recipe == "button" || recipe == "solid" || recipe == "frame" ? Param(parts, "color") : null;
        Color c;
        if (!ParseColour(paint, out c)) return;
        if (recipe != "button")
        {
            paints[parts[0]] = c;
            return;
        }
        paints[parts[0]] = c;
        paints[parts[0] + "_normal"] = c;
        paints[parts[0] + "_hover"] = new Color(c.r + (1f - c.r) * 0.25f, c.g + (1f - c.g) * 0.25f, c.b + (1f - c.b) * 0.25f, c.a);
        paints[parts[0] + "_pressed"] = new Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a);
        float luma = c.r * 0.299f + c.g * 0.587f + c.b * 0.114f;
        paints[parts[0] + "_disabled"] = new Color(luma, luma, luma, c.a);
    }

    private static string Param(string[] parts, string key)
    {
        for (int i = 3; i < parts.Length; i++)
            if (parts[i].StartsWith(key + "=")) return parts[i].Substring(key.Length + 1);
        return null;
    }

    // "#rrggbb" or "#rrggbbaa"; a see-through fill paints no plate.
    private static bool ParseColour(string text, out Color c)
    {
        c = new Color(0f, 0f, 0f, 0f);
        if (text == null || !text.StartsWith("#") || (text.Length != 7 && text.Length != 9)) return false;
        int[] v = new int[4] { 0, 0, 0, 255 };
        for (int i = 0; i < (text.Length - 1) / 2; i++)
            if (!int.TryParse(text.Substring(1 + 2 * i, 2), System.Globalization.NumberStyles.HexNumber, null, out v[i])) return false;
        if (v[3] < 230) return false;
        c = new Color(v[0] / 255f, v[1] / 255f, v[2] / 255f, 1f);
        return true;
    }

    // The relative luminance of a colour's channels, and the contrast of
    // two such, to 1.
    private static float Luminance(Color c)
    {
        Func<float, float> lin = v => v <= 0.03928f ? v / 12.92f : Mathf.Pow((v + 0.055f) / 1.055f, 2.4f);
        return 0.2126f * lin(Mathf.Clamp01(c.r)) + 0.7152f * lin(Mathf.Clamp01(c.g)) + 0.0722f * lin(Mathf.Clamp01(c.b));
    }

    public static float Contrast(Color a, Color b)
    {
        float la = Luminance(a), lb = Luminance(b);
        return (Mathf.Max(la, lb) + 0.05f) / (Mathf.Min(la, lb) + 0.05f);
    }

    // A button's caption whose colour is too near its plate's, as the plate
    // is painted under its tint: the name of the plate's picture and the
    // contrast; null for words that read, or a plate of no known paint. An
    // outline or a shadow edges the words in its own colour: they read
    // against that edge too. A disabled button greys its caption to say it
    // takes no tap now: that is its look, not a fault.
    private static string FaintOnItsPlate(UITextLabel label)
    {
        Transform button = ButtonOf(label);
        if (button == null || paints == null) return null;
        UIPushButton states = button.GetComponent(typeof(UIPushButton)) as UIPushButton;
        if (states != null && !states.isEnabled) return null;
        UIAtlasSprite plate = button.GetComponent(typeof(UIAtlasSprite)) as UIAtlasSprite;
        Color paint;
        if (plate == null || !plate.enabled || plate.spriteName == null || !paints.TryGetValue(plate.spriteName, out paint)) return null;
        Color tint = plate.color;
        Color back = new Color(paint.r * tint.r, paint.g * tint.g, paint.b * tint.b, 1f);
        float ratio = Contrast(label.color, back);
        if (label.effect != UITextLabel.Effect.None) ratio = Mathf.Max(ratio, Contrast(label.color, label.effectColor));
        if (ratio >= LeastContrast) return null;
        return plate.spriteName + " (" + ratio.ToString("0.0", System.Globalization.CultureInfo.InvariantCulture) + " to 1)";
    }

    // A frame's centre is its "color" (a quality frame's its "fill", clear
    // when not given): clear where its alpha is 0.
    private static bool ClearCentre(string[] parts)
    {
        string centre = null;
        if (parts[2] == "quality") centre = "#00000000";
        else if (parts[2] != "frame") return false;
        for (int i = 3; i < parts.Length; i++)
        {
            if (parts[2] == "frame" && parts[i].StartsWith("color=", StringComparison.Ordinal)) centre = parts[i].Substring(6);
            if (parts[2] == "quality" && parts[i].StartsWith("fill=", StringComparison.Ordinal)) centre = parts[i].Substring(5);
        }
        return centre != null && centre.Length == 9 && centre.EndsWith("00", StringComparison.Ordinal);
    }

    // A sliced sprite drawn with its centre left out, or whose picture's
    // centre is clear.
    private static bool IsHollow(UIAtlasSprite sprite)
    {
        if (sprite == null) return false;
        if (sprite.centerMode == UIImageBase.RegionMode.Hidden) return true;
        return hollow != null && sprite.spriteName != null && hollow.Contains(sprite.spriteName);
    }

    private static bool IsThingRecipe(string picture)
    {
        string recipe;
        return picture != null && recipes != null && recipes.TryGetValue(picture, out recipe) && Array.IndexOf(ThingRecipes, recipe) >= 0;
    }

    // A card's portrait or icon, or a titled scene, drawn a third wider or
    // narrower than the shape its recipe draws it in.
    private static bool IsSquashed(UITextureImage image, Rect rect)
    {
        if (image == null || image.mainTexture == null || rect.width <= 0 || rect.height <= 0) return false;
        string name = image.mainTexture.name, recipe;
        float shape;
        if (recipes == null || !recipes.TryGetValue(name, out recipe) || !shapes.TryGetValue(name, out shape)) return false;
        if (Array.IndexOf(NamedRecipes, recipe) < 0 && !titledScenes.Contains(name)) return false;
        // A picture drawn from a part of its texture (a strip of a scene)
        // has that part's shape.
        Rect part = image.uvRect;
        if (part.width > 0f && part.height > 0f) shape *= part.width / part.height;
        float drawn = rect.width / rect.height / shape;
        return drawn > 4f / 3f || drawn < 3f / 4f;
    }

    private static bool IsNumberRecipe(string picture)
    {
        string recipe;
        return picture != null && recipes != null && recipes.TryGetValue(picture, out recipe) && Array.IndexOf(NumberRecipes, recipe) >= 0;
    }

    private struct Shown
    {
        public UIWidget widget;
        public Rect rect;       // on the screen, in pixels
        public Rect shown;      // the part of it its panel's clip lets through
        public string path;
    }

    // A widget under a clipping panel is drawn only inside the panel's
    // region: a ticker's words scrolled past its strip cover nothing.
    private static Rect ClipOf(Camera camera, UIWidget w, Rect rect)
    {
        UIPanel panel = w.panel;
        if (panel == null || panel.clipMode == UIPanelClipMode.None) return rect;
        return Overlap(rect, ChannelButtonClearance.BoxOnScreen(camera, panel.worldCorners));
    }

    // The part two rectangles share; an empty one where they do not meet.
    private static Rect Overlap(Rect a, Rect b)
    {
        float x0 = Mathf.Max(a.xMin, b.xMin), y0 = Mathf.Max(a.yMin, b.yMin);
        float x1 = Mathf.Min(a.xMax, b.xMax), y1 = Mathf.Min(a.yMax, b.yMax);
        return x1 > x0 && y1 > y0 ? new Rect(x0, y0, x1 - x0, y1 - y0) : new Rect(x0, y0, 0f, 0f);
    }

    // The window's shown widgets, and those of what shows with it outside
    // its tree (a scene's labels kept over its figures on the screen),
    // named from their own roots: each covers and is covered by the others.
    public static List<string> Check(GameObject root, string window, params GameObject[] alsoShown)
    {
        List<string> faults = new List<string>();
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (root == null) return faults;
        Camera camera = ui == null ? null : ui.ownCamera;
        List<GameObject> roots = new List<GameObject> { root };
        if (alsoShown != null) roots.AddRange(alsoShown);
        List<Shown> widgets = ShownWidgets(root, roots, camera);
        foreach (Shown s in widgets)
        {
            UITextLabel label = s.widget as UITextLabel;
            if (label != null)
            {
                string text = label.text == null ? "" : label.text.Trim();
                if (text.Length == 0) continue;
                string oneLine = text.Replace('\n', ' ');
                if (KeyLike.IsMatch(text) || (text.StartsWith(TextTableManager.MissingMarker) && KeyLike.IsMatch(text.Substring(1))))
                    faults.Add(window + ": " + s.path + ": " + RawKey + ": \"" + oneLine + "\"");
                else if (Unfilled.IsMatch(text))
                    faults.Add(window + ": " + s.path + ": " + Placeholder + ": \"" + oneLine + "\"");
                else if (StandInName.IsMatch(text))
                    faults.Add(window + ": " + s.path + ": " + StandIn + ": \"" + oneLine + "\"");
                else if (ForeignCaptionOf(label, text))
                    faults.Add(window + ": " + s.path + ": " + ForeignCaption + ": \"" + oneLine + "\"");
                else if (NameJoinedToCount.IsMatch(Markup.Replace(oneLine, "")))
                    faults.Add(window + ": " + s.path + ": " + JoinedCount + ": \"" + oneLine + "\"");
                if (camera == null) continue;
                string held = HeldFault(label, s.rect);
                if (held != null)
                    faults.Add(window + ": " + s.path + ": " + held + ": \"" + oneLine + "\"");
                Rect printed = ChannelButtonClearance.PrintedIn(label, s.rect);
                // Words wholly off the screen are not shown (a panel slid
                // away); words the screen's edge cuts are.
                bool away = printed.xMax <= 0 || printed.yMax <= 0 || printed.xMin >= Screen.width || printed.yMin >= Screen.height;
                if (away) continue;
                // Under a clipping panel only the words inside its region
                // are drawn: those are what the screen's edge may cut.
                Rect seen = printed;
                if (s.shown.width < s.rect.width || s.shown.height < s.rect.height)
                {
                    seen = Overlap(printed, s.shown);
                    if (seen.width <= 0 || seen.height <= 0) continue;
                }
                if (seen.xMin < -1 || seen.yMin < -1 || seen.xMax > Screen.width + 1 || seen.yMax > Screen.height + 1)
                    faults.Add(window + ": " + s.path + ": " + OffScreen + ": \"" + oneLine + "\"");
                string cover = CoveredBy(s, printed, widgets);
                if (cover != null)
                    faults.Add(window + ": " + s.path + ": " + Covered + " by " + cover + ": \"" + oneLine + "\"");
                string under = ControlUnder(s, printed, widgets);
                if (under != null)
                    faults.Add(window + ": " + s.path + ": " + OverControl + " " + under + ": \"" + oneLine + "\"");
                string face = PictureUnderCaption(s, printed, widgets);
                if (face != null)
                    faults.Add(window + ": " + s.path + ": " + OverPicture + " " + face + ": \"" + oneLine + "\"");
                string beside = PictureUnderWords(s, printed, widgets);
                if (beside != null)
                    faults.Add(window + ": " + s.path + ": " + IntoPicture + " " + beside + ": \"" + oneLine + "\"");
                string faint = FaintOnItsPlate(label);
                if (faint != null)
                    faults.Add(window + ": " + s.path + ": " + Faint + ": " + faint + ": \"" + oneLine + "\"");
                // A change floating over a battle's card is read by the card
                // it stands over.
                if (NumberLike.IsMatch(text) && !Floating(label.transform) && !Captioned(s, printed, widgets))
                    faults.Add(window + ": " + s.path + ": " + BareNumber + ": \"" + oneLine + "\"");
                continue;
            }
            if (camera != null)
            {
                string over = ControlCoveredBy(s, widgets);
                if (over != null)
                    faults.Add(window + ": " + s.path + ": " + CoveredControl + " by " + over);
                string other = ControlAMarkStandsOn(s, widgets);
                if (other != null)
                    faults.Add(window + ": " + s.path + ": " + MarkOnAnotherControl + " " + other);
            }
            string picture = PictureOf(s.widget);
            if (IsNumberRecipe(picture))
                faults.Add(window + ": " + s.path + ": " + NumberPicture + ": " + picture);
            else if (IsSquashed(s.widget as UITextureImage, s.rect))
                faults.Add(window + ": " + s.path + ": " + Squashed + ": " + picture);
            else if (picture != null && bareGradients != null && bareGradients.Contains(picture) && ThingName.IsMatch(picture))
                faults.Add(window + ": " + s.path + ": " + BareGradient + ": " + picture);
            string plate = camera == null ? null : PlateOverPicture(s, widgets);
            if (plate != null)
                faults.Add(window + ": " + s.path + ": " + PictureCovered + " by " + plate + ": " + picture);
        }
        foreach (GameObject r in roots)
            if (r != null) EmptyPictures(r, r == root ? root.transform : r.transform.parent, window, faults);
        if (camera != null) WordsOverOtherWords(widgets, window, faults);
        if (camera != null) CountsOverPictures(widgets, window, faults);
        if (camera != null) PlatesBeyondIcons(widgets, window, faults);
        if (camera != null) NamesDrawnBesideLabels(widgets, window, faults);
        if (camera != null) CountsOnStars(widgets, camera, window, faults);
        if (camera != null) NamesUnderCounts(widgets, window, faults);
        if (camera != null) WordlessControls(roots, widgets, window, faults);
        if (camera != null) UnnamedPrizes(roots, widgets, window, faults);
        return faults;
    }

    // The shown widgets of the roots, each named by its path from its own
    // root (the window's from the window).
    private static List<Shown> ShownWidgets(GameObject root, List<GameObject> roots, Camera camera)
    {
        List<Shown> widgets = new List<Shown>();
        foreach (GameObject r in roots)
        {
            if (r == null) continue;
            Transform top = r == root ? root.transform : r.transform.parent;
            foreach (Component c in r.GetComponentsInChildren(typeof(UIWidget), false))
            {
                UIWidget w = (UIWidget)c;
                if (!w.enabled || !w.gameObject.activeInHierarchy || !w.isVisible || w.finalAlpha < 0.05f) continue;
                if (w.width <= 0 || w.height <= 0 || Moving(w.transform, r.transform)) continue;
                Shown s = new Shown { widget = w, path = WindowFrame.PathUnder(w.transform, top) };
                s.rect = camera == null ? new Rect() : ChannelButtonClearance.BoxOnScreen(camera, w.worldCorners);
                s.shown = camera == null ? s.rect : ClipOf(camera, w, s.rect);
                widgets.Add(s);
            }
        }
        return widgets;
    }

    // Words written on their badge's star (the star their node stands
    // under, or a sibling at their very place, as a badge is built) whose
    // farthest glyph corner lies past the star's solid middle.
    private static void CountsOnStars(List<Shown> widgets, Camera camera, string window, List<string> faults)
    {
        if (starMiddles == null) return;
        foreach (Shown s in widgets)
        {
            UITextLabel label = s.widget as UITextLabel;
            if (label == null || string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0) continue;
            UIAtlasSprite star = BadgeStarOf(label);
            int at = star == null ? -1 : widgets.FindIndex(o => o.widget == star);
            if (at < 0 || !DrawnAfter(label, star)) continue;
            Rect ink = InkRect(label, p => camera.WorldToScreenPoint(p));
            if (ink.width <= 0) continue;
            // A count on a plate of its own, drawn over the star, reads on
            // the plate.
            if (widgets.Exists(o => o.widget is UIAtlasSprite && o.widget != star && DrawnAfter(o.widget, star) && DrawnAfter(label, o.widget)
                && o.rect.Contains(ink.min) && o.rect.Contains(ink.max))) continue;
            float middle = starMiddles[star.spriteName], reach = ReachOnStar(ink, widgets[at].rect);
            if (reach > middle)
                faults.Add(window + ": " + s.path + ": " + OnStarsPoints + ": \"" + label.text.Trim().Replace('\n', ' ') + "\" on " + star.spriteName
                    + " reaches " + reach.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture) + " of its radius, its middle "
                    + middle.ToString("0.00", System.Globalization.CultureInfo.InvariantCulture));
        }
    }

    // The star sprite a label is written on as its badge's count: its own
    // node's parent's, or a sibling's standing at the label's place.
    private static UIAtlasSprite BadgeStarOf(UITextLabel label)
    {
        Transform parent = label.transform.parent;
        if (parent == null) return null;
        UIAtlasSprite own = StarSprite(parent);
        if (own != null) return own;
        for (int i = 0; i < parent.childCount; i++)
        {
            Transform t = parent.GetChild(i);
            if (t == label.transform || Vector3.Distance(t.localPosition, label.transform.localPosition) > 0.5f) continue;
            UIAtlasSprite sibling = StarSprite(t);
            if (sibling != null) return sibling;
        }
        return null;
    }

    // Two shown labels whose printed words meet: the later named, with the
    // label it stands on. A label writing the same words as the other (a
    // shadow or an outline under its words) is part of it.
    private static void WordsOverOtherWords(List<Shown> widgets, string window, List<string> faults)
    {
        List<KeyValuePair<Shown, Rect>> worded = new List<KeyValuePair<Shown, Rect>>();
        foreach (Shown s in widgets)
        {
            UITextLabel label = s.widget as UITextLabel;
            if (label == null || label.text == null || label.text.Trim().Length == 0) continue;
            Rect printed = Overlap(ChannelButtonClearance.PrintedIn(label, s.rect), s.shown);
            if (printed.width <= 0 || printed.height <= 0) continue;
            worded.Add(new KeyValuePair<Shown, Rect>(s, printed));
        }
        for (int i = 0; i < worded.Count; i++)
            for (int j = 0; j < i; j++)
            {
                UITextLabel a = (UITextLabel)worded[i].Key.widget, b = (UITextLabel)worded[j].Key.widget;
                // Texts floating over a battle's cards move on their own:
                // two of them, or one and the window's words, meet where
                // their glyphs do, the same words of two hits too.
                Transform fa = Floating(a.transform), fb = Floating(b.transform);
                if (fa != null || fb != null)
                {
                    if (fa == fb && a.text.Trim() == b.text.Trim()) continue;
                    if (GlyphsMeet(a, b))
                        faults.Add(window + ": " + worded[i].Key.path + ": " + WordsOverWords + " " + worded[j].Key.path + ": \""
                            + a.text.Trim().Replace('\n', ' ') + "\" over \"" + b.text.Trim().Replace('\n', ' ') + "\"");
                    continue;
                }
                if (a.text.Trim() == b.text.Trim()) continue;
                // Captions of two buttons meet only where the buttons do,
                // which the controls' own check judges (a carousel's items
                // stand over one another by design).
                Collider ca = TappedThrough(a.transform), cb = TappedThrough(b.transform);
                if (ca != null && cb != null && ca != cb) continue;
                Rect met = Overlap(worded[i].Value, worded[j].Value);
                if (met.width <= WordsOverlapSlack || met.height <= WordsOverlapSlack) continue;
                faults.Add(window + ": " + worded[i].Key.path + ": " + WordsOverWords + " " + worded[j].Key.path + ": \""
                    + a.text.Trim().Replace('\n', ' ') + "\" over \"" + b.text.Trim().Replace('\n', ' ') + "\"");
            }
    }

    // The text floating over a battle's card (a hit's number, a hop or a
    // rising label, a notice, a pop, a card's fall) a widget is a part of;
    // null for the windows' own.
    private static Transform Floating(Transform t)
    {
        for (; t != null; t = t.parent)
            if (t.GetComponent(typeof(AttributeChangeLabel)) != null || t.GetComponent(typeof(FloatingLabelBase)) != null
                || t.GetComponent(typeof(FloatingNoticeLabel)) != null || t.GetComponent(typeof(BouncePopEffect)) != null
                || t.GetComponent(typeof(TransformEffect)) != null)
                return t;
        return null;
    }

    // The texts floating over the battle's cards that show now, as roots to
    // read with the window they stand over.
    public static GameObject[] FloatingTexts()
    {
        List<GameObject> shown = new List<GameObject>();
        EffectManager effects = EffectManager.GetInstance();
        if (effects == null) return shown.ToArray();
        foreach (Component c in effects.effects)
            if (c != null && c.gameObject.activeInHierarchy && Floating(c.transform) == c.transform && !shown.Contains(c.gameObject))
                shown.Add(c.gameObject);
        return shown.ToArray();
    }

    // The boxes on the screen of the glyphs a label draws (its outline's and
    // shadow's with them).
    public static List<Rect> GlyphBoxes(UITextLabel label, Camera camera)
    {
        List<Rect> boxes = new List<Rect>();
        UIBufferList<Vector3> verts = new UIBufferList<Vector3>();
        label.OnFill(verts, new UIBufferList<Vector2>(), new UIBufferList<Color32>());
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
            if (xMax > xMin && yMax > yMin) boxes.Add(Rect.FromMinMax(xMin, yMin, xMax, yMax));
        }
        return boxes;
    }

    // Whether a glyph of the one label stands on a glyph of the other, by
    // more than a softened edge.
    private static bool GlyphsMeet(UITextLabel a, UITextLabel b)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        Camera camera = ui == null ? null : ui.ownCamera;
        if (camera == null) return false;
        List<Rect> ga = GlyphBoxes(a, camera), gb = GlyphBoxes(b, camera);
        foreach (Rect x in ga)
            foreach (Rect y in gb)
            {
                Rect met = Overlap(x, y);
                if (met.width > GlyphSlack && met.height > GlyphSlack) return true;
            }
        return false;
    }

    // How far two glyphs' boxes may meet, in pixels: their softened edges.
    public const float GlyphSlack = 1f;

    // The collider a label's words are tapped through: its own or its
    // nearest parent's; null for words on no control.
    private static Collider TappedThrough(Transform t)
    {
        for (; t != null; t = t.parent)
        {
            Collider c = t.GetComponent<Collider>();
            if (c != null) return c;
        }
        return null;
    }

    private static UIAtlasSprite StarSprite(Transform t)
    {
        UIAtlasSprite sprite = t.GetComponent(typeof(UIAtlasSprite)) as UIAtlasSprite;
        return sprite != null && sprite.spriteName != null && starMiddles.ContainsKey(sprite.spriteName) ? sprite : null;
    }

    // The farthest corner of a box of glyphs from a star's centre, over the
    // star's radius (half its box's shorter side); both boxes in one frame.
    public static float ReachOnStar(Rect ink, Rect star)
    {
        float reach = 0f;
        foreach (Vector2 corner in new[] { ink.min, ink.max, new Vector2(ink.xMin, ink.yMax), new Vector2(ink.xMax, ink.yMin) })
            reach = Mathf.Max(reach, Vector2.Distance(corner, star.center));
        return reach / Mathf.Max(0.001f, Mathf.Min(star.width, star.height) / 2f);
    }

    // The box of the glyphs a label draws, each corner of their quads taken
    // from the world to the frame the box is wanted in; empty when it draws
    // none.
    public static Rect InkRect(UITextLabel label, Func<Vector3, Vector3> toFrame)
    {
        UIBufferList<Vector3> verts = new UIBufferList<Vector3>();
        label.OnFill(verts, new UIBufferList<Vector2>(), new UIBufferList<Color32>());
        if (verts.size == 0) return new Rect();
        float xMin = float.MaxValue, yMin = float.MaxValue, xMax = float.MinValue, yMax = float.MinValue;
        for (int i = 0; i < verts.size; i++)
        {
            Vector3 p = toFrame(label.transform.TransformPoint(verts[i]));
            xMin = Mathf.Min(xMin, p.x);
            yMin = Mathf.Min(yMin, p.y);
            xMax = Mathf.Max(xMax, p.x);
            yMax = Mathf.Max(yMax, p.y);
        }
        return Rect.FromMinMax(xMin, yMin, xMax, yMax);
    }


    // A goods icon's count whose plate (or, with none, its words) is drawn
    // over half or more of the band along its picture's foot where the
    // picture writes a card's name, and whose words do not write the name.
    // A picture drawn narrower than `SmallNamedPicture` writes its name too
    // small to read: its count hides nothing a player could read there.
    private static void NamesUnderCounts(List<Shown> widgets, string window, List<string> faults)
    {
        if (drawnNames == null) return;
        foreach (Shown s in widgets)
        {
            UITextLabel label = s.widget as UITextLabel;
            if (label == null || label.panel == null || string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0) continue;
            UIWidget pictureWidget = CountedPicture(label);
            int at = pictureWidget == null ? -1 : widgets.FindIndex(o => o.widget == pictureWidget);
            string picture = at < 0 ? null : PictureOf(pictureWidget), name;
            if (picture == null || pictureWidget.panel == null || !drawnNames.TryGetValue(picture, out name)) continue;
            string words = Markup.Replace(label.text, "").Replace('\n', ' ');
            if (words.IndexOf(name, StringComparison.Ordinal) >= 0 || !DrawnAfter(label, pictureWidget)) continue;
            Transform plateNode = label.transform.Find(GoodsIconButton.CountPlateChild);
            int plate = plateNode == null ? -1 : widgets.FindIndex(o => o.widget.transform == plateNode && o.widget.panel != null && DrawnAfter(o.widget, pictureWidget));
            Rect cover = plate >= 0 ? widgets[plate].shown : ChannelButtonClearance.PrintedIn(label, s.rect);
            Rect seen = widgets[at].shown;
            if (widgets[at].rect.width < SmallNamedPicture - 1f) continue;
            Rect foot = new Rect(seen.xMin, seen.yMin, seen.width, seen.height * NameBand);
            Rect over = Overlap(cover, foot);
            if (foot.width > 0 && over.width * over.height * 2f >= foot.width * foot.height)
                faults.Add(window + ": " + s.path + ": " + NameUnderCount + ": \"" + words.Trim() + "\" over " + name);
        }
    }

    // A small picture with the card's name drawn into it, and a shown label
    // within the picture's height of it that writes the same name.
    private static void NamesDrawnBesideLabels(List<Shown> widgets, string window, List<string> faults)
    {
        if (drawnNames == null) return;
        foreach (Shown s in widgets)
        {
            string picture = PictureOf(s.widget), name;
            if (!(s.widget is UITextureImage) || picture == null || !drawnNames.TryGetValue(picture, out name) || s.rect.width >= SmallNamedPicture)
                continue;
            Rect near = Rect.FromMinMax(s.rect.xMin - s.rect.height, s.rect.yMin - s.rect.height, s.rect.xMax + s.rect.height, s.rect.yMax + s.rect.height);
            foreach (Shown o in widgets)
            {
                UITextLabel label = o.widget as UITextLabel;
                if (label == null || label.text == null || !near.Overlaps(o.rect)) continue;
                if (Markup.Replace(label.text, "").Replace('\n', ' ').Trim() != name) continue;
                faults.Add(window + ": " + s.path + ": " + NameTwice + " " + o.path + ": " + picture);
                break;
            }
        }
    }

    // An opaque plate drawn after a picture of a thing that hides a third
    // or more of its shown part: the player sees the plate, not the thing.
    // A hollow frame (an edge around a clear centre) lets it show.
    private static string PlateOverPicture(Shown picture, List<Shown> widgets)
    {
        if (!IsThingRecipe(PictureOf(picture.widget)) || picture.widget.panel == null || opaque == null) return null;
        Rect seen = Overlap(picture.rect, picture.shown);
        if (seen.width <= 0 || seen.height <= 0) return null;
        foreach (Shown o in widgets)
        {
            if (o.widget == picture.widget || o.widget is UITextLabel || o.widget.panel == null) continue;
            string name = PictureOf(o.widget);
            if (name == null || !opaque.Contains(name) || IsHollow(o.widget as UIAtlasSprite)) continue;
            if (o.widget.color.a * o.widget.finalAlpha < 0.9f || !DrawnAfter(o.widget, picture.widget)) continue;
            Rect r = Overlap(Overlap(o.rect, o.shown), seen);
            if (r.width * r.height >= seen.width * seen.height / 3f) return o.path;
        }
        return null;
    }

    // Whether widget a is drawn after widget b: a later panel, or a higher
    // depth in the same one.
    private static bool DrawnAfter(UIWidget a, UIWidget b)
    {
        int panels = UIPanel.CompareByDepth(a.panel, b.panel);
        return panels > 0 || (panels == 0 && a.depth > b.depth);
    }

    // A goods icon's count (or the name and count it writes) standing on a
    // third or more of the icon's shown picture, with no plate drawn
    // between the picture and the words that holds the words: the number
    // hides the figure and the figure muddles the number. The icon's frame,
    // which holds the whole picture, is no plate.
    private static void CountsOverPictures(List<Shown> widgets, string window, List<string> faults)
    {
        foreach (Shown s in widgets)
        {
            UITextLabel label = s.widget as UITextLabel;
            if (label == null || label.panel == null || string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0) continue;
            UIWidget pictureWidget = CountedPicture(label);
            if (pictureWidget == null) continue;
            int at = widgets.FindIndex(o => o.widget == pictureWidget);
            UITextureImage image = pictureWidget as UITextureImage;
            if (at < 0 || image == null || image.mainTexture == null || image.panel == null || !DrawnAfter(label, image)) continue;
            Rect picture = widgets[at].shown;
            Rect printed = ChannelButtonClearance.PrintedIn(label, s.rect);
            Rect over = Overlap(printed, picture);
            if (printed.width <= 0 || printed.height <= 0 || over.width * over.height < printed.width * printed.height / 3f) continue;
            bool plated = widgets.Exists(o => o.widget is UIAtlasSprite && o.widget.panel != null
                && DrawnAfter(o.widget, image) && DrawnAfter(label, o.widget)
                && o.rect.Contains(new Vector2(printed.xMin + 1, printed.yMin + 1)) && o.rect.Contains(new Vector2(printed.xMax - 1, printed.yMax - 1))
                && !(o.rect.Contains(new Vector2(picture.xMin + 1, picture.yMin + 1)) && o.rect.Contains(new Vector2(picture.xMax - 1, picture.yMax - 1))));
            if (!plated)
                faults.Add(window + ": " + s.path + ": " + CountOverPicture + ": \"" + label.text.Trim().Replace('\n', ' ') + "\"");
        }
    }

    // The picture a count label counts: that of the goods icon or the award
    // cell whose count it is; none for any other label.
    private static UIWidget CountedPicture(UITextLabel label)
    {
        for (Transform t = label.transform.parent; t != null; t = t.parent)
        {
            GoodsIconButton icon = t.GetComponent(typeof(GoodsIconButton)) as GoodsIconButton;
            if (icon != null) return icon.countLabel == label ? icon.pictureWidget : null;
            ListItemButton cell = t.GetComponent(typeof(ListItemButton)) as ListItemButton;
            if (cell != null) return cell.countLabel == label ? cell.icon : null;
        }
        return null;
    }

    // A goods icon's count on a plate that reaches out past the icon: the
    // plate, drawn while the count has words, stands wider than the icon's
    // picture and frame together or off to one side of them, over what
    // lies beside the icon (a small icon's plate wider than it, a plate set
    // to the right of its picture). The icon's own widgets bound it.
    private static void PlatesBeyondIcons(List<Shown> widgets, string window, List<string> faults)
    {
        foreach (Shown s in widgets)
        {
            if (!(s.widget is UIAtlasSprite) || s.widget.GetComponent(typeof(CountPlate)) == null) continue;
            Transform count = s.widget.transform.parent;
            UITextLabel label = count == null ? null : count.GetComponent(typeof(UITextLabel)) as UITextLabel;
            if (label == null || string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0) continue;
            GoodsIconButton icon = null;
            for (Transform t = count.parent; t != null && icon == null; t = t.parent)
                icon = t.GetComponent(typeof(GoodsIconButton)) as GoodsIconButton;
            if (icon == null || icon.countLabel != label) continue;
            bool any = false;
            float left = 0f, right = 0f;
            foreach (Shown o in widgets)
            {
                UIWidget w = o.widget;
                if (w == null || w is UITextLabel || w == s.widget || o.rect.width <= 0 || o.rect.height <= 0) continue;
                bool own = w == icon.pictureWidget || w == icon.frameSprite || w.transform == icon.transform;
                if (!own) continue;
                left = any ? Mathf.Min(left, o.rect.xMin) : o.rect.xMin;
                right = any ? Mathf.Max(right, o.rect.xMax) : o.rect.xMax;
                any = true;
            }
            if (!any) continue;
            if (s.rect.xMin < left - 1 || s.rect.xMax > right + 1)
                faults.Add(window + ": " + s.path + ": " + PlateBeyondIcon + ": " + Mathf.RoundToInt(s.rect.width) + " wide, the icon "
                    + Mathf.RoundToInt(right - left));
        }
    }

    private static readonly Regex Markup = new Regex("\\[[^\\]]*\\]");
    private static readonly char[] Spaces = { ' ', '\n', '\t', '\r' };

    // Whether the label's box holds its words: the lines it lays out hold
    // all of them, at a size a player can read on the screen (its box's
    // height there over its height).
    private static string HeldFault(UITextLabel label, Rect box)
    {
        string[] words = Markup.Replace(label.text, "").Split(Spaces, StringSplitOptions.RemoveEmptyEntries);
        string[] laid = Markup.Replace(label.processedText ?? "", "").Split(Spaces, StringSplitOptions.RemoveEmptyEntries);
        if (string.Join(" ", laid).Length < string.Join(" ", words).Length) return CutWords;
        if (DrawnSize(label, box) < SmallestSize) return TooSmall;
        return null;
    }

    // How high the label's words are drawn, in pixels of the 640-wide
    // screen, its box standing at box on the screen.
    public static float DrawnSize(UITextLabel label, Rect box)
    {
        float size = label.keepCrisp ? label.printedFontSize : label.fontSize * label.glyphScale;
        float onScreen = label.height > 0 ? size * box.height / label.height : size;
        return onScreen * 640f / Mathf.Max(1, Screen.width);
    }

    // The same for a label wherever it stands.
    public static float DrawnSize(UITextLabel label)
    {
        UICamera ui = UICamera.FindCameraForLayer(5);
        if (ui == null || ui.ownCamera == null) return 0f;
        return DrawnSize(label, ChannelButtonClearance.BoxOnScreen(ui.ownCamera, label.worldCorners));
    }

    // Whether a picture is on its way to the widget: a bundle entry still
    // loading holds it among its targets.
    private static readonly System.Reflection.FieldInfo EntryList =
        typeof(BundleLoader).GetField("entryList", System.Reflection.BindingFlags.Static | System.Reflection.BindingFlags.NonPublic);

    private static bool Awaited(UITextureImage image)
    {
        List<BundleEntry> entries = EntryList == null ? null : EntryList.GetValue(null) as List<BundleEntry>;
        if (entries == null) return false;
        foreach (BundleEntry e in entries)
            if (!e.isLoaded && e.targets != null && e.targets.ContainsKey(image)) return true;
        return false;
    }

    // Goods icons showing content whose picture widget stands shown with
    // no picture: the frame is empty where the player looks for the prize.
    // A star soul draws its own figure, not a picture.
    private static void EmptyPictures(GameObject r, Transform top, string window, List<string> faults)
    {
        foreach (Component c in r.GetComponentsInChildren(typeof(GoodsIconButton), false))
        {
            GoodsIconButton icon = (GoodsIconButton)c;
            if (!icon.gameObject.activeInHierarchy) continue;
            GoodsIconButton.Content shown = icon.Shown();
            if (shown == GoodsIconButton.Content.None || shown == GoodsIconButton.Content.StarSoul) continue;
            if (shown == GoodsIconButton.Content.Prize && icon.prize.type == PrizeSample.TypeStarSoul) continue;
            UITextureImage image = icon.pictureWidget as UITextureImage;
            if (image == null || !image.enabled || !image.gameObject.activeInHierarchy || image.mainTexture != null || Awaited(image)) continue;
            faults.Add(window + ": " + WindowFrame.PathUnder(image.transform, top) + ": " + EmptyPicture + ": " + shown);
        }
        // A card's view holding a card shows the card's picture in its
        // icon's frame; a view drawn as a card's place of its own, a frame
        // a card's size, shows it too, though it was given no picture to
        // fill.
        foreach (Component c in r.GetComponentsInChildren(typeof(RoleView), false))
        {
            RoleView view = (RoleView)c;
            if (!view.gameObject.activeInHierarchy || (view.card == null && view.cardSample == null)) continue;
            UITextureImage image = view.iconTexture;
            if (image == null && DrawnAsACardsPlace(view))
            {
                faults.Add(window + ": " + WindowFrame.PathUnder(view.transform, top) + ": " + EmptyPicture + ": card with no picture");
                continue;
            }
            if (image == null || !image.enabled || !image.gameObject.activeInHierarchy || image.mainTexture != null || Awaited(image)) continue;
            faults.Add(window + ": " + WindowFrame.PathUnder(image.transform, top) + ": " + EmptyPicture + ": card");
        }
        // A star soul's button holding a star soul shows its icon in its
        // frame.
        foreach (Component c in r.GetComponentsInChildren(typeof(StarSoulIconButton), false))
        {
            StarSoulIconButton button = (StarSoulIconButton)c;
            if (!button.gameObject.activeInHierarchy || button.starSoul == null) continue;
            UITextureImage image = button.iconTexture;
            if (image == null || !image.enabled || !image.gameObject.activeInHierarchy || image.mainTexture != null || Awaited(image)) continue;
            faults.Add(window + ": " + WindowFrame.PathUnder(image.transform, top) + ": " + EmptyPicture + ": star soul " + button.starSoul.sid);
        }
        // A shop's row of goods shows the goods' icon in its frame; a star
        // soul's row draws the star soul's own figure instead.
        foreach (Component c in r.GetComponentsInChildren(typeof(GoodsShopRow), false))
        {
            GoodsShopRow row = (GoodsShopRow)c;
            if (!row.gameObject.activeInHierarchy || row.goods == null || StarSoulGoods(row.goods)) continue;
            UITextureImage image = row.iconTexture;
            if (image == null || Awaited(image)) continue;
            if (image.mainTexture != null && image.enabled && image.gameObject.activeInHierarchy && image.finalAlpha >= 0.05f) continue;
            faults.Add(window + ": " + WindowFrame.PathUnder(image.transform, top) + ": " + EmptyPicture + ": goods " + row.goods.sid
                + (image.mainTexture == null ? "" : " (its picture hidden)"));
        }
    }

    // A view whose own widget is a shown frame at least a small card
    // icon's size: the place the player looks for the card.
    private const int CardPlaceSide = 48;

    private static bool DrawnAsACardsPlace(RoleView view)
    {
        UIWidget own = view.GetComponent<UIWidget>();
        return own != null && own.enabled && own.width >= CardPlaceSide && own.height >= CardPlaceSide;
    }

    // Goods whose sample does not read are no star soul: their frame is
    // looked at as any other's.
    private static bool StarSoulGoods(Goods goods)
    {
        try { return goods.GetGoodsType() == PrizeSample.TypeStarSoul; }
        catch (Exception) { return false; }
    }

    // The channel's floating button, a native view over the game where
    // the game's SDK starts it: 60 by 60 points docked half off the middle
    // of the left edge of the 320 by 480 point screen.
    public static Rect ChannelButton()
    {
        return ChannelButtonClearance.ButtonOnScreen(Screen.width, Screen.height);
    }

    // The button at a starting place's code of the channel's table (1 to
    // 8: the corners and the middles of the edges, anything else the
    // middle of the left edge), in the screen's pixels with
    // y upwards.
    public static Rect ChannelButton(int position)
    {
        float scale = Screen.width / 320f;
        const float s = 60f, w = 320f, h = 480f;
        float x, top;
        switch (position)
        {
            case 1: x = 0; top = 0; break;
            case 2: x = (w - s) / 2; top = 0; break;
            case 3: x = w - s; top = 0; break;
            case 4: x = 0; top = (h - s) / 2; break;
            case 5: x = w - s; top = (h - s) / 2; break;
            case 6: x = 0; top = h - s; break;
            case 7: x = (w - s) / 2; top = h - s; break;
            case 8: x = w - s; top = h - s; break;
            default: x = 0; top = (h - s) / 2; break;
        }
        return ChannelButtonAt(x, top);
    }

    // The button with its top left corner at a point of the 320 by 480
    // point screen, in the screen's pixels with y upwards.
    public static Rect ChannelButtonAt(float x, float top)
    {
        float scale = Screen.width / 320f;
        const float s = 60f, h = 480f;
        return new Rect(x * scale, (h - top - s) * scale, s * scale, s * scale);
    }

    // The labels the button hides a third or more of where it starts, by
    // their paths.
    public static List<string> UnderChannelButton(GameObject root)
    {
        return UnderChannelButton(root, ChannelButton());
    }

    public static List<string> UnderChannelButton(GameObject root, int position)
    {
        return UnderChannelButton(root, ChannelButton(position));
    }

    public static List<string> UnderChannelButton(GameObject root, Rect button)
    {
        List<string> under = new List<string>();
        UICamera ui = UICamera.FindCameraForLayer(5);
        Camera camera = ui == null ? null : ui.ownCamera;
        if (root == null || camera == null) return under;
        foreach (Component c in root.GetComponentsInChildren(typeof(UITextLabel), false))
        {
            UITextLabel label = (UITextLabel)c;
            if (!label.enabled || !label.gameObject.activeInHierarchy || !label.isVisible || label.finalAlpha < 0.05f) continue;
            if (string.IsNullOrEmpty(label.text) || label.text.Trim().Length == 0 || label.width <= 0 || label.height <= 0) continue;
            Rect printed = ChannelButtonClearance.WordsOnScreen(camera, label);
            Rect hidden = Overlap(printed, button);
            if (printed.width > 0 && printed.height > 0 && hidden.width * hidden.height >= printed.width * printed.height / 3f)
                under.Add(WindowFrame.PathUnder(label.transform, root.transform));
        }
        return under;
    }

    private static string PictureOf(UIWidget w)
    {
        UIAtlasSprite sprite = w as UIAtlasSprite;
        if (sprite != null) return sprite.spriteName;
        UITextureImage image = w as UITextureImage;
        if (image != null && image.mainTexture != null) return image.mainTexture.name;
        return null;
    }

    // A widget drawn after the label (a later panel, or a higher depth in
    // the label's own) that hides a third or more of its words; frames
    // drawn around it (a sliced sprite holding the label whole) and the
    // label's own control's parts under it do not count.
    private static string CoveredBy(Shown label, Rect printed, List<Shown> widgets)
    {
        if (printed.width <= 0 || printed.height <= 0) return null;
        float area = printed.width * printed.height;
        foreach (Shown o in widgets)
        {
            if (o.widget == label.widget || o.widget.panel == null || label.widget.panel == null) continue;
            int panels = UIPanel.CompareByDepth(o.widget.panel, label.widget.panel);
            bool above = panels > 0 || (panels == 0 && o.widget.depth > label.widget.depth);
            if (!above) continue;
            Rect r = o.rect;
            UITextLabel otherLabel = o.widget as UITextLabel;
            if (otherLabel != null)
            {
                // A label's shadow or outline is its own words again.
                if (string.IsNullOrEmpty(otherLabel.text) || otherLabel.text.Trim().Length == 0 || otherLabel.text == ((UITextLabel)label.widget).text) continue;
                r = ChannelButtonClearance.PrintedIn(otherLabel, o.rect);
            }
            else
            {
                UIAtlasSprite sprite = o.widget as UIAtlasSprite;
                // A hollow nine-sliced frame drawn around the words lets
                // them show through its clear centre: not a cover, unless
                // it is a control's (a button, which takes taps) over words
                // not its own. A plate, its centre filled, drawn after the
                // words hides them whatever holds them.
                bool around = sprite != null && sprite.type == UIImageBase.Type.Sliced && r.Contains(new Vector2(printed.xMin, printed.yMin))
                              && r.Contains(new Vector2(printed.xMax, printed.yMax));
                if (around && IsHollow(sprite) && (!TakesTaps(o.widget) || label.widget.transform.IsChildOf(o.widget.transform))) continue;
            }
            // Only what its panel lets through covers anything.
            r = Overlap(r, o.shown);
            if (r.width <= 0 || r.height <= 0) continue;
            float w = Mathf.Min(r.xMax, printed.xMax) - Mathf.Max(r.xMin, printed.xMin);
            float h = Mathf.Min(r.yMax, printed.yMax) - Mathf.Max(r.yMin, printed.yMin);
            if (w > 0 && h > 0 && w * h >= area / 3f) return o.path;
        }
        return null;
    }

    // A button's face (the widget on its node that takes its taps) a third
    // or more of which a widget drawn after it hides: a widget not of the
    // button and not a plate it lies on. The player cannot read the
    // button, and his tap there goes to what covers it. A hollow frame
    // drawn around the whole face that takes no taps shows it through its
    // centre; the buttons of one ring or stack (a carousel's items, one
    // node's children) stand over one another by design, the front one
    // taking the tap.
    private static string ControlCoveredBy(Shown control, List<Shown> widgets)
    {
        UIWidget face = control.widget;
        if (face is UITextLabel || face.panel == null || !TakesTaps(face) || face.GetComponent(typeof(ButtonBase)) == null) return null;
        Rect box = Overlap(control.rect, control.shown);
        if (box.width <= 0 || box.height <= 0) return null;
        Transform node = face.transform;
        foreach (Shown o in widgets)
        {
            if (o.widget == face || o.widget is UITextLabel || o.widget.panel == null) continue;
            if (o.widget.transform.IsChildOf(node) || node.IsChildOf(o.widget.transform) || !DrawnAfter(o.widget, face)) continue;
            Transform other = ButtonNodeOf(o.widget.transform);
            if (other != null && other != node && other.parent == node.parent) continue;
            Rect r = Overlap(o.rect, o.shown);
            UIAtlasSprite sprite = o.widget as UIAtlasSprite;
            bool around = r.Contains(new Vector2(box.xMin, box.yMin)) && r.Contains(new Vector2(box.xMax, box.yMax));
            if (around && sprite != null && sprite.type == UIImageBase.Type.Sliced && IsHollow(sprite) && !TakesTaps(o.widget)) continue;
            Rect hidden = Overlap(r, box);
            if (hidden.width * hidden.height >= box.width * box.height / 3f) return o.path;
        }
        return null;
    }

    // The other control a button's mark stands on: a picture under a
    // button's node, smaller than the button's face, whose middle lies off
    // that face and on the face of another button, which is not a part of
    // it. A mark overhanging its own button's corner is its button's.
    private static string ControlAMarkStandsOn(Shown mark, List<Shown> widgets)
    {
        if (mark.widget is UITextLabel || TakesTaps(mark.widget) || mark.widget.panel == null) return null;
        Transform button = ButtonNodeOf(mark.widget.transform.parent);
        if (button == null) return null;
        Shown face = widgets.Find(o => o.widget.transform == button && TakesTaps(o.widget));
        if (face.widget == null) return null;
        Vector2 middle = Overlap(mark.rect, mark.shown).center;
        if (mark.rect.width * mark.rect.height >= face.rect.width * face.rect.height || face.rect.Contains(middle)) return null;
        foreach (Shown o in widgets)
        {
            if (o.widget == face.widget || o.widget is UITextLabel || o.widget.panel == null || !TakesTaps(o.widget)) continue;
            Transform node = o.widget.transform;
            if (node.IsChildOf(button) || button.IsChildOf(node) || o.widget.GetComponent(typeof(ButtonBase)) == null) continue;
            if (o.rect.width * o.rect.height > Screen.width * Screen.height / 4f) continue;
            if (Overlap(o.rect, o.shown).Contains(middle)) return o.path;
        }
        return null;
    }

    // The nearest node at or above t that is a button; none when no node is.
    private static Transform ButtonNodeOf(Transform t)
    {
        for (; t != null; t = t.parent)
            if (t.GetComponent(typeof(ButtonBase)) != null) return t;
        return null;
    }

    // A control (a plate that takes taps, smaller than a quarter of the
    // screen) drawn under a third or more of words not its own: the words
    // stand over its face, as a log's lines over a button under it. A
    // control holding the label's whole box is its backing (a frame that
    // takes taps, a slot with its hint).
    private static string ControlUnder(Shown label, Rect printed, List<Shown> widgets)
    {
        if (printed.width <= 0 || printed.height <= 0) return null;
        float area = printed.width * printed.height;
        foreach (Shown o in widgets)
        {
            if (o.widget == label.widget || o.widget is UITextLabel || o.widget.panel == null || label.widget.panel == null) continue;
            if (!TakesTaps(o.widget) || label.widget.transform.IsChildOf(o.widget.transform)) continue;
            if (o.rect.width * o.rect.height > Screen.width * Screen.height / 4f) continue;
            int panels = UIPanel.CompareByDepth(o.widget.panel, label.widget.panel);
            bool below = panels < 0 || (panels == 0 && o.widget.depth < label.widget.depth);
            if (!below) continue;
            Rect r = Overlap(o.rect, o.shown);
            if (r.Contains(new Vector2(label.rect.xMin + 1, label.rect.yMin + 1)) && r.Contains(new Vector2(label.rect.xMax - 1, label.rect.yMax - 1))) continue;
            float w = Mathf.Min(r.xMax, printed.xMax) - Mathf.Max(r.xMin, printed.xMin);
            float h = Mathf.Min(r.yMax, printed.yMax) - Mathf.Max(r.yMin, printed.yMin);
            if (w > 0 && h > 0 && w * h >= area / 3f) return o.path;
        }
        return null;
    }

    // The button a label is the caption of: a label on a Label or Caption
    // node right under a button's node; none for any other label (a count
    // on a goods icon is no caption).
    private static Transform ButtonOf(UIWidget label)
    {
        string node = label.gameObject.name;
        Transform button = label.transform.parent;
        if ((node != CaptionNode && node != "Caption") || button == null) return null;
        return button.GetComponent(typeof(ButtonBase)) != null ? button : null;
    }

    // A picture of a thing (a face, a card's portrait, goods: a texture
    // drawn under the caption by one of their recipes) that
    // a third or more of a button's caption stands over, when the picture
    // is not a part of that button: the caption hides the picture and the
    // picture muddles its words.
    private static string PictureUnderCaption(Shown label, Rect printed, List<Shown> widgets)
    {
        Transform button = ButtonOf(label.widget);
        if (button == null || printed.width <= 0 || printed.height <= 0) return null;
        float area = printed.width * printed.height;
        foreach (Shown o in widgets)
        {
            UITextureImage picture = o.widget as UITextureImage;
            if (picture == null || picture.mainTexture == null || o.widget.panel == null || label.widget.panel == null) continue;
            if (o.widget.transform.IsChildOf(button) || !IsThingRecipe(picture.mainTexture.name)) continue;
            int panels = UIPanel.CompareByDepth(o.widget.panel, label.widget.panel);
            bool below = panels < 0 || (panels == 0 && o.widget.depth < label.widget.depth);
            if (!below) continue;
            Rect r = Overlap(o.rect, o.shown);
            float w = Mathf.Min(r.xMax, printed.xMax) - Mathf.Max(r.xMin, printed.xMin);
            float h = Mathf.Min(r.yMax, printed.yMax) - Mathf.Max(r.yMin, printed.yMin);
            if (w > 0 && h > 0 && w * h >= area / 3f) return o.path;
        }
        return null;
    }

    // A picture of a thing drawn under a label's words, which reach into it
    // from beside it: a name whose line runs onto its row's icon. A
    // button's caption (judged above) and an icon's count (on its plate)
    // are left out, and so are words that stand on the picture as a whole.
    private static string PictureUnderWords(Shown label, Rect printed, List<Shown> widgets)
    {
        UITextLabel words = label.widget as UITextLabel;
        if (ButtonOf(label.widget) != null || words == null || CountedPicture(words) != null || printed.width <= 0 || printed.height <= 0) return null;
        foreach (Shown o in widgets)
        {
            UITextureImage picture = o.widget as UITextureImage;
            if (picture == null || picture.mainTexture == null || o.widget.panel == null || label.widget.panel == null) continue;
            if (!IsThingRecipe(picture.mainTexture.name) || !DrawnAfter(label.widget, o.widget)) continue;
            Rect r = Overlap(Overlap(o.rect, o.shown), printed);
            if (r.width < 2f || r.height < printed.height / 2f) continue;
            if (r.width >= printed.width - 1f) continue;
            // A plate drawn between them (a talk's box over its speaker's
            // portrait) hides that part of the picture: the words stand on
            // the plate.
            if (opaque != null && widgets.Exists(p => p.widget is UIAtlasSprite && p.widget.panel != null && opaque.Contains(PictureOf(p.widget) ?? "")
                && !IsHollow(p.widget as UIAtlasSprite) && DrawnAfter(p.widget, o.widget) && DrawnAfter(label.widget, p.widget)
                && p.rect.Contains(new Vector2(r.xMin + 0.5f, r.yMin + 0.5f)) && p.rect.Contains(new Vector2(r.xMax - 0.5f, r.yMax - 0.5f)))) continue;
            return o.path;
        }
        return null;
    }

    // A widget on its way to its place (a move still to run, or running, on
    // it or a parent, as places dropping into a team) is not where the
    // player reads it: it is left out until it stands.
    // So is one an animator of the toolkit carries there as it plays once
    // (a group of the menu sliding up from under the screen, a box sliding
    // in, a plate folding out to its width): it stops itself at its end.
    private static bool Moving(Transform t, Transform root)
    {
        for (; t != null; t = t.parent)
        {
            foreach (Component c in t.GetComponents(typeof(MotionTween)))
                if (((MotionTween)c).enabled && ((MotionTween)c).kindName == "translate") return true;
            foreach (Component c in t.GetComponents(typeof(UIPropertyAnimator)))
                if (PlaysOnce((UIPropertyAnimator)c)) return true;
            if (t == root) break;
        }
        return false;
    }

    // Only what carries a widget's place or its size counts: a fade or a
    // colour leaves the words where they stand.
    private static bool PlaysOnce(UIPropertyAnimator a)
    {
        bool places = a is UIPositionAnimator || a is UIScaleAnimator || a is UISizeAnimator || a is UITransformAnimator || a is UIRotationAnimator;
        return places && a.enabled && a.repeatMode == UIAnimatorRepeat.PlayOnce && a.gameObject.activeInHierarchy;
    }

    // The object an animator that plays once still moves, scales or sizes,
    // in a shown part of root (what slides in as a window opens, a group
    // of its coming in); null when everything in it stands.
    public static string Animating(GameObject root)
    {
        if (root == null) return null;
        foreach (UIPropertyAnimator a in root.GetComponentsInChildren<UIPropertyAnimator>())
            if (PlaysOnce(a)) return a.gameObject.name;
        return null;
    }

    // The back or the fill of a meter (a bar).
    private static bool PartOfBar(UIWidget w)
    {
        Transform t = w.transform;
        return t.GetComponent(typeof(UIProgressMeter)) != null || (t.parent != null && t.parent.GetComponent(typeof(UIProgressMeter)) != null);
    }

    // The button whose caption names it (a node named Label or Caption
    // under it) a widget is a part of: its plate, its symbol or its
    // caption. Null for anything else (a goods icon, a frame).
    private static Transform CaptionedButtonOf(Transform t)
    {
        for (; t != null; t = t.parent)
        {
            if (t.GetComponent(typeof(WindowBase)) != null) return null;
            if (t.GetComponent(typeof(ButtonBase)) == null) continue;
            foreach (string node in new[] { CaptionNode, "Caption" })
            {
                Transform caption = t.Find(node);
                if (caption != null && caption.GetComponent(typeof(UITextLabel)) != null) return t;
            }
            return null;
        }
        return null;
    }

    // A badge's count: a number of a button that stands over its plate's
    // edge reads only on a backing of its own under it (a badge holding it
    // whole); over the edge alone it stands on nothing.
    private static bool Backed(Shown number, Rect printed, List<Shown> widgets)
    {
        Transform button = number.widget.transform.parent;
        while (button != null && button.GetComponent(typeof(ButtonBase)) == null && button.GetComponent(typeof(WindowBase)) == null) button = button.parent;
        if (button == null || button.GetComponent(typeof(ButtonBase)) == null) return true;
        Shown plate = widgets.Find(o => o.widget != null && o.widget.transform == button && !(o.widget is UITextLabel));
        Rect over = plate.widget == null ? new Rect() : Overlap(plate.rect, printed);
        if (plate.widget == null || Holds(plate.rect, printed) || over.width <= 0 || over.height <= 0) return true;
        foreach (Shown o in widgets)
        {
            if (o.widget == number.widget || o.widget == plate.widget || o.widget is UITextLabel || o.widget.panel != number.widget.panel) continue;
            if (o.widget.depth < number.widget.depth && Holds(o.rect, printed)) return true;
        }
        return false;
    }

    // Whether a picture holds the words whole, to the pixel.
    private static bool Holds(Rect picture, Rect printed)
    {
        return printed.xMin >= picture.xMin - 1 && printed.xMax <= picture.xMax + 1 && printed.yMin >= picture.yMin - 1 && printed.yMax <= picture.yMax + 1;
    }

    private static bool TakesTaps(UIWidget w)
    {
        return w.GetComponent(typeof(Collider)) != null;
    }

    // A heading captions the number under it in its column: a second
    // number under that one is not the heading's (a total shown under a
    // row of values), unless it stands in a table's row, whose caption is
    // on its row however far to its left.
    private static bool NumberBetween(Shown number, Rect printed, Rect caption, List<Shown> widgets)
    {
        foreach (Shown o in widgets)
        {
            if (o.widget == number.widget) continue;
            UITextLabel l = o.widget as UITextLabel;
            if (l == null || string.IsNullOrEmpty(l.text) || !NumberLike.IsMatch(l.text.Trim())) continue;
            Rect r = ChannelButtonClearance.PrintedIn(l, o.rect);
            bool column = r.xMax > printed.xMin && r.xMin < printed.xMax;
            if (column && r.center.y > printed.yMax && r.center.y < caption.yMin) return true;
        }
        return false;
    }

    // Whether words above a number in its column are its column's head. A
    // count against its target takes a head just over it (three heights at
    // most); by a bar it is the bar's count, and a head captions it only
    // over the bar it is printed on: words over a bar it stands under or
    // over (a title's lines, the level over an EXP bar) say nothing of it.
    private static bool HeadOf(Shown number, Rect printed, Rect head, bool againstTarget, List<Shown> widgets)
    {
        if (WordsOnRow(number, printed, widgets)) return true;
        if (!againstTarget) return !NumberBetween(number, printed, head, widgets);
        float h = Mathf.Max(printed.height, 8f);
        Rect bar;
        if (!BarBy(printed, h, widgets, out bar)) return head.yMin - printed.yMax < h * 3f && !NumberBetween(number, printed, head, widgets);
        return bar.Contains(printed.center) && head.yMin >= bar.yMax - h * 0.25f && head.yMin - bar.yMax < h * 3f;
    }

    // The bar a count stands by: one in its column that it is printed on,
    // or that stands within two heights over or under it.
    private static bool BarBy(Rect printed, float h, List<Shown> widgets, out Rect bar)
    {
        foreach (Shown o in widgets)
        {
            bar = o.rect;
            if (o.widget is UITextLabel || o.widget.GetComponent(typeof(UIProgressMeter)) == null) continue;
            if (bar.xMax <= printed.xMin || bar.xMin >= printed.xMax) continue;
            if (bar.Contains(printed.center)) return true;
            if (Mathf.Max(bar.yMin - printed.yMax, printed.yMin - bar.yMax) < h * 2f) return true;
        }
        bar = new Rect();
        return false;
    }

    private static bool WordsOnRow(Shown number, Rect printed, List<Shown> widgets)
    {
        float h = Mathf.Max(printed.height, 8f);
        foreach (Shown o in widgets)
        {
            if (o.widget == number.widget) continue;
            UITextLabel l = o.widget as UITextLabel;
            if (l == null || string.IsNullOrEmpty(l.text) || !Letter.IsMatch(l.text)) continue;
            Rect r = ChannelButtonClearance.PrintedIn(l, o.rect);
            if (r.yMax > printed.yMin + h * 0.2f && r.yMin < printed.yMax - h * 0.2f) return true;
        }
        return false;
    }

    // A caption or symbol beside a number: a shown label with a letter on
    // the number's row (a row's caption, within two fifths of the screen),
    // a sprite or picture on its row within four heights of it or just
    // above it, or a label with a letter above it in its column (a
    // column's head). A bar beside a number is a picture of an amount,
    // which says nothing of what the number counts; a button's caption
    // names its button, not the numbers around it; a count stands on a
    // picture only where the picture holds it whole (a badge's number
    // half off its button's edge stands on nothing). A count against its
    // target ("90/100") takes a column's head only from nearer (HeadOf).
    private static bool Captioned(Shown number, Rect printed, List<Shown> widgets)
    {
        float h = Mathf.Max(printed.height, 8f);
        if (!Backed(number, printed, widgets)) return false;
        UITextLabel numberLabel = number.widget as UITextLabel;
        bool againstTarget = numberLabel != null && numberLabel.text != null && numberLabel.text.IndexOf('/') >= 0;
        foreach (Shown o in widgets)
        {
            if (o.widget == number.widget) continue;
            UITextLabel l = o.widget as UITextLabel;
            if (l != null && (string.IsNullOrEmpty(l.text) || !Letter.IsMatch(l.text))) continue;
            if (l == null && !(o.widget is UIAtlasSprite) && !(o.widget is UITextureImage)) continue;
            if (l == null && PartOfBar(o.widget)) continue;
            Transform button = CaptionedButtonOf(o.widget.transform);
            if (button != null && !number.widget.transform.IsChildOf(button)) continue;
            Rect r = l != null ? ChannelButtonClearance.PrintedIn(l, o.rect) : o.rect;
            // Backdrops and frames wider than a row say nothing of it.
            if (l == null && (r.width > printed.width * 6f + 200f || r.height > h * 6f)) continue;
            bool sameRow = r.yMax > printed.yMin + h * 0.2f && r.yMin < printed.yMax - h * 0.2f;
            float gap = Mathf.Max(r.xMin - printed.xMax, printed.xMin - r.xMax);
            if (sameRow && gap < (l != null ? Screen.width * 0.4f : h * 4f)) return true;
            bool column = r.xMax > printed.xMin - h && r.xMin < printed.xMax + h;
            if (l != null && column && r.yMin >= printed.yMax - h * 0.25f && r.yMin - printed.yMax < h * 12f && HeadOf(number, printed, r, againstTarget, widgets)) return true;
            // A count on a picture (an icon's number, a price on its coin),
            // or just under it.
            if (l == null && r.Contains(printed.center)) return true;
            if (l == null && column && r.yMin >= printed.yMax - h * 0.25f && r.yMin - printed.yMax < h * 2f) return true;
        }
        return false;
    }
}
