// Labels in the real player: the driver builds a UI root whose soft-clipped
// panel holds a sliced button with an outlined label, a label with colour and
// underline tags and a label of Chinese text on an engine font drawn through
// a toolkit font, and a label in the sheet's bitmap font with a colour tag,
// an underline and a symbol. It checks the batches and the labels' lazy
// processing, changes one label's text, forces a font texture rebuild and
// checks the labels asked for their characters again. Every line goes to the
// engine log with the prefix "text "; the fourth frame ends with a summary.
using NuvraEngine;

namespace TextTest
{
    public class LanguageReceiver : MonoBehaviour
    {
        public int count;

        private void OnLanguageChanged() { count++; }
    }

    public class TextScenarios : MonoBehaviour
    {
        private int checks;
        private int failures;
        private int step;

        private UIPanel root;
        private UIPanel panel;
        private UITextLabel caption, tagged, chinese, spare, bitmapLabel, boxed, unboxed, bitmapBoxed;
        private Font latin;
        private int batchesBefore;
        // Bound by the scene: labels saved in the older form, inactive.
        public GameObject oldLabels;

        private static void Say(string text) { Debug.Log("text " + text); }

        private void Check(bool ok, string what)
        {
            checks++;
            if (ok) return;
            failures++;
            Say("check failed: " + what);
        }

        private static UITextLabel Label(UIPanel on, UIFontAsset font, string text, int size, float x, float y)
        {
            UITextLabel l = UIToolkitUtil.CreateWidget<UITextLabel>(on.gameObject);
            l.bitmapFont = font;
            l.fontSize = size;
            l.overflowMode = UITextLabel.Overflow.GrowBoth;
            l.text = text;
            l.cachedTransform.localPosition = new Vector3(x, y, 0f);
            return l;
        }

        // A toolkit font over an engine font, drawn with the toolkit's text
        // shader so clipped panels find its clipping variant.
        private static UIFontAsset ToolkitFont(string name, Font engineFont)
        {
            GameObject go = new GameObject(name);
            UIFontAsset f = go.AddComponent<UIFontAsset>();
            f.dynamicFont = engineFont;
            f.material = new Material(Shader.Find("UIToolkit/Text"));
            return f;
        }

        private void Start()
        {
            GameObject holder = Resources.Load("Atlases/common") as GameObject;
            UISpriteSheet sheet = holder != null ? holder.GetComponent<UISpriteSheet>() : null;
            latin = Resources.GetBuiltinResource<Font>("Arial.ttf");
            Check(sheet != null && latin != null, "the common sheet and the built-in font load");
            Check(latin != null && latin.fontNames.Length > 0 && latin.fontNames[0] == "Liberation Sans",
                  "the built-in font is Liberation Sans");
            // Chinese text comes from the system's WenQuanYi Micro Hei face.
            if (latin != null) latin.fontNames = new[] { "Liberation Sans", "WenQuanYi Micro Hei" };
            Check(Shader.Find("UIToolkit/Text") != null && Shader.Find("Hidden/UIToolkit/Text 1") != null,
                  "the toolkit's text shaders are in the bundle");
            if (sheet == null || latin == null) { step = -1; Say("scenarios done: " + checks + " checks, " + failures + " failed"); return; }

            root = UIToolkitUtil.BuildUIRoot(false);
            Languages();
            GameObject po = UIToolkitUtil.AddChild(root.gameObject, false);
            po.name = "Clipped";
            panel = po.AddComponent<UIPanel>();
            panel.clipMode = UIPanelClipMode.ShaderClip;
            panel.clipRegion = new Vector4(0f, 0f, 300f, 260f);
            panel.edgeSoftness = new Vector2(24f, 24f);

            UIFontAsset ui = ToolkitFont("UIFont", latin);

            UIAtlasSprite button = UIToolkitUtil.CreateAtlasSprite(po, sheet, "btn_blue_normal");
            button.type = UIImageBase.Type.Sliced;
            button.SetDimensions(160, 48);
            button.cachedTransform.localPosition = new Vector3(0f, 60f, 0f);

            // The sheet's bitmap font: printable ASCII, the face's
            // missing-glyph box and two symbols.
            UIFontAsset bitmap = holder.GetComponent<UIFontAsset>();
            Check(bitmap != null && bitmap.atlas == sheet && bitmap.bitmapData.glyphCount == 96 && bitmap.bitmapData.GetGlyph(0) != null &&
                  bitmap.symbols.Count == 2 && bitmap.GetSprite() != null && bitmap.defaultSize == 16,
                  "the sheet carries its bitmap font of printable ASCII and the box, with two symbols");
            if (bitmap != null)
            {
                bitmapLabel = Label(panel, bitmap, "[ff4040]Bitmap[-] [u]font[/u] :star:", 16, 0f, 100f);
                bitmapLabel.depth = 1;
                // A character outside the bitmap font is its box there too.
                bitmapBoxed = Label(panel, bitmap, "A\ue000B", 16, 0f, 400f);
                OldLabels(bitmap);
            }

            caption = Label(panel, ui, "Start", 16, 0f, 60f);
            caption.effect = UITextLabel.Effect.Outline;
            caption.effectColor = new Color(0.1f, 0.1f, 0.3f, 1f);
            caption.depth = 10;
            tagged = Label(panel, ui, "[ff8800]Orange[-] and [u]under[/u]", 16, 0f, 0f);
            tagged.depth = 11;
            // Wider than the clip region: its ends fade out in the soft edge.
            chinese = Label(panel, ui, "\u4e2d\u6587\u6807\u7b7e\u548c\u5b57\u4f53\u6d4b\u8bd5\u6587\u5b57\u884c\u5207\u8fb9\u6548\u679c", 24, 0f, -70f);
            chinese.depth = 12;

            // Labels process when their size is first needed, not when set.
            UITextLabel lazy = Label(panel, ui, "lazy", 16, 0f, 400f);
            lazy.text = "lazy text";
            Check(lazy.needsProcessing, "a new text only marks the label");
            Vector2 size = lazy.printedSize;
            Check(!lazy.needsProcessing && size.x > 0f, "reading the size processes the label");
            NuvraEngine.Object.DestroyImmediate(lazy.gameObject);

            // A fourth label on the same engine font, off the screen, for
            // the shared rebuild callback.
            spare = Label(panel, ui, "\u4e2d", 16, 0f, 400f);
            // A private-use character no face has keeps its place as the
            // face's missing-glyph box. Off the screen, beside the same text
            // without it.
            boxed = Label(panel, ui, "A\ue000B", 16, 0f, 400f);
            unboxed = Label(panel, ui, "AB", 16, 0f, 440f);
        }

        private UITextLabel OldLabel(string name)
        {
            Transform t = oldLabels.transform.Find(name);
            return t != null ? t.GetComponent<UITextLabel>() : null;
        }

        // The scene's old labels kept their size in their scale (20) and in
        // line limits of their own; enabling them turns those into a size
        // and an overflow mode at unit scale.
        private void OldLabels(UIFontAsset font)
        {
            Check(oldLabels != null && !oldLabels.activeSelf, "the saved labels load inactive");
            if (oldLabels == null) return;
            string[] names = { "Wide", "Free", "Lines", "Shrunk", "Short", "Single", "Unscaled" };
            foreach (string n in names)
            {
                UITextLabel l = OldLabel(n);
                Check(l != null && l.text == "Old label", "the saved label " + n + " loads with its text");
                if (l == null) return;
                l.bitmapFont = font;
            }
            oldLabels.SetActive(true);
        }

        // Run once the old labels have started.
        private void OldLabelsConverted()
        {
            string[] names = { "Wide", "Free", "Lines", "Shrunk", "Short", "Single" };
            UITextLabel wide = OldLabel("Wide"), free = OldLabel("Free"), lines = OldLabel("Lines");
            UITextLabel shrunk = OldLabel("Shrunk"), shortOne = OldLabel("Short"), unscaled = OldLabel("Unscaled");
            UITextLabel singleLine = OldLabel("Single");
            foreach (string n in names)
            {
                Check(OldLabel(n).cachedTransform.localScale == Vector3.one, n + " is at unit scale");
            }
            Check(wide.width == 120 && wide.overflowMode == UITextLabel.Overflow.Shrink && wide.height >= 16,
                  "a saved line width becomes the width of a shrinking label: " + wide.width + "x" + wide.height + " " + wide.overflowMode);
            Vector2 freeSize = free.printedSize;
            Check(free.overflowMode == UITextLabel.Overflow.GrowBoth && free.width >= Mathf.RoundToInt(freeSize.x) &&
                  free.width < 100 && free.width % 2 == 0,
                  "without a line width it grows to its text: " + free.width + " for " + freeSize.x);
            Check(lines.width == 200 && lines.overflowMode == UITextLabel.Overflow.GrowHeight && lines.maxLines == 2,
                  "a line width with a line limit grows in height: " + lines.overflowMode);
            Check(shrunk.width == 200 && shrunk.overflowMode == UITextLabel.Overflow.Shrink && shrunk.maxLines == 0,
                  "shrink-to-fit drops the line limit: " + shrunk.overflowMode + " " + shrunk.maxLines);
            Check(shortOne.width == 80 && shortOne.height == 16,
                  "a saved line height below the font's size becomes that size: " + shortOne.width + "x" + shortOne.height);
            Check(unscaled.width == 100 && unscaled.overflowMode == UITextLabel.Overflow.Shrink,
                  "a label at unit scale is not converted");
            // The saved fields are used up: converting again finds no line width.
            wide.ApplyScaleAsSize();
            Check(wide.overflowMode == UITextLabel.Overflow.GrowBoth, "a second conversion finds the saved line width cleared");
            Check(singleLine.maxLines == 1, "a label saved as single-line has one line once started, not " + singleLine.maxLines);
            NuvraEngine.Object.DestroyImmediate(oldLabels);
        }

        // Not a check: with NUVRA_TEXT_BENCHMARK set, the time to process and
        // fill a wrapped 200-character label against the engine's own text
        // generator laying out the same text at the same size and width.
        private void Benchmark()
        {
            const int rounds = 2000;
            string text = "";
            while (text.Length < 200) text += "Labels wrap their words to the width they have. ";
            text = text.Substring(0, 200);
            string[] texts = { text, text.Substring(0, 199) + "!" };
            UITextLabel l = Label(panel, tagged.bitmapFont, texts[0], 16, 0f, 600f);
            l.overflowMode = UITextLabel.Overflow.GrowHeight;
            l.width = 300;
            UIBufferList<Vector3> v = new UIBufferList<Vector3>();
            UIBufferList<Vector2> uv = new UIBufferList<Vector2>();
            UIBufferList<Color32> c = new UIBufferList<Color32>();
            System.Diagnostics.Stopwatch toolkit = System.Diagnostics.Stopwatch.StartNew();
            for (int i = 0; i < rounds; ++i)
            {
                l.text = texts[i & 1];
                v.Clear();
                uv.Clear();
                c.Clear();
                l.OnFill(v, uv, c);
            }
            toolkit.Stop();
            TextGenerator generator = new TextGenerator();
            TextGenerationSettings settings = new TextGenerationSettings();
            settings.font = latin;
            settings.fontSize = 16;
            settings.color = Color.white;
            settings.richText = true;
            settings.lineSpacing = 1f;
            settings.extents = new Vector2(300f, 1000f);
            settings.generateOutsideExtents = true;
            System.Diagnostics.Stopwatch native = System.Diagnostics.Stopwatch.StartNew();
            for (int i = 0; i < rounds; ++i) generator.Populate(texts[i & 1], settings);
            native.Stop();
            Say("benchmark: " + rounds + " fills of a wrapped 200-character label: toolkit " +
                (toolkit.Elapsed.TotalMilliseconds * 1000.0 / rounds).ToString("F1", System.Globalization.CultureInfo.InvariantCulture) +
                " us, engine generator " +
                (native.Elapsed.TotalMilliseconds * 1000.0 / rounds).ToString("F1", System.Globalization.CultureInfo.InvariantCulture) +
                " us, ratio " + (toolkit.Elapsed.TotalMilliseconds / native.Elapsed.TotalMilliseconds).ToString("F2",
                System.Globalization.CultureInfo.InvariantCulture) + ", " + v.size / 4 + " quads against " + generator.vertexCount / 4);
            NuvraEngine.Object.DestroyImmediate(l.gameObject);
        }

        // The language table over the bundle's "Localization" text: the
        // language the last run chose is kept in the preferences.
        private void Languages()
        {
            LanguageReceiver heard = root.gameObject.AddComponent<LanguageReceiver>();
            Say("language at start: " + UILanguageTable.activeLanguage);
            string[] names = UILanguageTable.languageNames;
            Check(names != null && names.Length == 2 && names[0] == "English" && names[1] == "Chinese",
                  "the table names English and Chinese");
            UILanguageTable.activeLanguage = "English";
            Check(UILanguageTable.Translate("greeting") == "Hello" && UILanguageTable.Translate("quoted") == "One, two",
                  "English texts, a quoted comma kept");
            Check(UILanguageTable.Translate("title") == "Phone title", "the platform variant comes first");
            Check(UILanguageTable.Translate("missing") == "missing", "an unknown key is its own text");
            heard.count = 0;
            UILanguageTable.activeLanguage = "Chinese";
            UILanguageTable.activeLanguage = "Chinese";
            Check(heard.count == 1, "one change is announced once, not " + heard.count + " times");
            Check(UILanguageTable.Translate("greeting") == "\u4f60\u597d", "the Chinese column");
            Check(UILanguageTable.Translate("short") == "short", "a row without the column gives the key");
            Check(PlayerPrefs.GetString("Language", "") == "Chinese", "the choice is kept");
        }

        private void SharedCallback()
        {
            Font.FontTextureRebuildCallback cb = latin.textureRebuildCallback;
            Check(cb != null && cb.GetInvocationList().Length == 1, "four labels on one font register one callback");
            spare.enabled = false;
            Check(latin.textureRebuildCallback != null, "disabling one of them keeps the callback");
            UITextLabel[] shown = { caption, tagged, chinese, boxed, unboxed };
            foreach (UITextLabel l in shown) l.enabled = false;
            Check(latin.textureRebuildCallback == null, "disabling all of them clears it");
            foreach (UITextLabel l in shown) l.enabled = true;
            Check(latin.textureRebuildCallback != null && latin.textureRebuildCallback.GetInvocationList().Length == 1,
                  "enabling them again registers it once again");
            NuvraEngine.Object.DestroyImmediate(spare.gameObject);
        }

        private void Update()
        {
            if (step < 0) return;
            step++;
            if (step == 2) FirstFrame();
            else if (step == 3) ChangeText();
            else if (step == 4) TextChanged();
            else if (step == 5) Rebuilt();
        }

        private string Counts()
        {
            string s = panel.batchList.size + " batches, triangles";
            for (int i = 0; i < panel.batchList.size; ++i) s += " " + panel.batchList[i].triangles;
            return s;
        }

        private void FirstFrame()
        {
            // "Start" outlined: 5 glyphs, 5 quads each; "Orange and under":
            // 14 glyphs and 5 dashes; 16 Chinese glyphs. The button is nine
            // quads of the sheet.
            Check(caption.geometry.verts.size == 5 * 5 * 4, "the outlined caption is 25 quads, not " + caption.geometry.verts.size / 4);
            Check(tagged.geometry.verts.size == (14 + 5) * 4, "the tagged label is 19 quads, not " + tagged.geometry.verts.size / 4);
            Check(chinese.geometry.verts.size == 16 * 4, "the Chinese label is 16 quads, not " + chinese.geometry.verts.size / 4);
            // "Bitmap font :star:": 6 + 4 glyphs, 4 dashes, one symbol.
            Check(bitmapLabel != null && bitmapLabel.geometry.verts.size == 15 * 4,
                  "the bitmap label is 15 quads, not " + (bitmapLabel != null ? bitmapLabel.geometry.verts.size / 4 : 0));
            Check(panel.batchList.size == 2, "the sheet and the font are two batches, not " + panel.batchList.size);
            batchesBefore = panel.batchList.size;
            Check(boxed.geometry.verts.size == 3 * 4, "a character no face has is one more quad, not " + (boxed.geometry.verts.size / 4 - 2));
            Check(boxed.printedSize.x > unboxed.printedSize.x + 4f, "the missing-glyph box takes its width: " + boxed.printedSize.x + " beside " + unboxed.printedSize.x);
            Check(bitmapBoxed != null && bitmapBoxed.geometry.verts.size == 3 * 4,
                  "a character the bitmap font lacks is its box, one more quad, not " + (bitmapBoxed != null ? bitmapBoxed.geometry.verts.size / 4 - 2 : 0));
            Say("first frame: " + Counts());
            if (oldLabels != null && oldLabels.activeSelf) OldLabelsConverted();
        }

        private void ChangeText()
        {
            tagged.text = "[ff8800]Orange[-] and [u]more[/u]";
        }

        private void TextChanged()
        {
            Check(tagged.geometry.verts.size == (13 + 4) * 4, "the changed label is 17 quads, not " + tagged.geometry.verts.size / 4);
            Check(panel.batchList.size == batchesBefore, "a new text refills its batch only");
            Say("changed frame: " + Counts());
            // A request far larger than the texture holds makes the engine
            // rebuild it: every label must ask for its characters again.
            string many = "";
            for (int c = 0x4e00; c < 0x4e00 + 600; ++c) many += (char)c;
            caption.needsProcessing = false;
            chinese.needsProcessing = false;
            latin.RequestCharactersInTexture(many, 64);
            Check(chinese.needsProcessing && caption.needsProcessing, "the rebuild marked every enabled label");
            Vector2 s = chinese.printedSize;
            CharacterInfo info;
            Check(latin.GetCharacterInfo('\u4e2d', out info, chinese.printedFontSize), "the label asked for its characters again");
        }

        private void Rebuilt()
        {
            Check(chinese.geometry.verts.size == 16 * 4, "the Chinese label redraws its 16 quads");
            Say("rebuilt frame: " + Counts());
            SharedCallback();

            // A second toolkit font on an engine font of the same first name
            // is related: changing it rebuilds the labels of the first.
            UIFontAsset other = ToolkitFont("OtherFont", latin);
            tagged.needsProcessing = false;
            bitmapLabel.needsProcessing = false;
            other.MarkAsChanged();
            Check(tagged.needsProcessing && tagged.bitmapFont != null, "a related font's change rebuilds the label");
            Check(!bitmapLabel.needsProcessing, "a label on an unrelated font stays as it is");
            // Pixel-perfect: whole positions, unit scale, at least the text's size.
            UITextLabel snap = Label(panel, tagged.bitmapFont, "Pixel perfect", 16, 10.4f, 500.6f);
            snap.overflowMode = UITextLabel.Overflow.Shrink;
            snap.SetDimensions(10, 4);
            snap.cachedTransform.localScale = new Vector3(2f, 2f, 1f);
            snap.MakePixelPerfect();
            Vector3 at = snap.cachedTransform.localPosition;
            Check(at.x == 10f && at.y == 501f && snap.cachedTransform.localScale == Vector3.one,
                  "the label snaps to " + at + " at unit scale");
            Check(snap.width >= Mathf.RoundToInt(snap.printedSize.x) && snap.width > 10 && snap.height >= 16,
                  "the label grows to its text: " + snap.width + "x" + snap.height);
            NuvraEngine.Object.DestroyImmediate(snap.gameObject);
            // Glyphs that fit no texture: 300 characters at 256 pixels. The
            // font says so and the label is laid out with what fits; the
            // frame goes on.
            string huge = "";
            for (int c = 0x5000; c < 0x5000 + 300; ++c) huge += (char)c;
            UITextLabel tooBig = Label(panel, tagged.bitmapFont, huge, 256, 0f, 0f);
            Check(tooBig.text == huge && tooBig.processedText != null,
                  "a label whose glyphs fit no texture is laid out with the glyphs that fit");
            NuvraEngine.Object.DestroyImmediate(tooBig.gameObject);
            if (!string.IsNullOrEmpty(System.Environment.GetEnvironmentVariable("NUVRA_TEXT_BENCHMARK"))) Benchmark();
            Say("scenarios done: " + checks + " checks, " + failures + " failed");
        }
    }
}
