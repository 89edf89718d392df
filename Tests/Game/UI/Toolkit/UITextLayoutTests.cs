using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UITextLayoutTests
{
    private UIFontAsset font;

    [SetUp]
    public void Reset()
    {
        font = TextFixture.Font();
        TextFixture.Settings(font, 16, 1f, 1000000, 1000000);
    }

    // text, the stack's one colour's alpha, premultiply -> recognised, index
    // after, pushed colour (r, g, b, a) or none.
    [TestCase("[-]", 1f, false, true, 3, null)]
    [TestCase("[zz]", 1f, false, true, 4, null)]
    [TestCase("[ff8800]", 0.5f, false, true, 8, new float[] { 1f, 136f / 255f, 0f, 0.5f })]
    [TestCase("[FF8800]x", 0.5f, false, true, 8, new float[] { 1f, 136f / 255f, 0f, 0.5f })]
    [TestCase("[ff88zz]", 1f, false, false, 0, null)]
    [TestCase("[ff880080]", 1f, false, true, 10, new float[] { 1f, 136f / 255f, 0f, 128f / 255f })]
    [TestCase("[ff880080]", 1f, true, true, 10,
        new float[] { 128f / 255f, 136f / 255f * 128f / 255f, 0f, 128f / 255f * 128f / 255f })]
    [TestCase("[", 1f, false, false, 0, null)]
    [TestCase("[a", 1f, false, false, 0, null)]
    [TestCase("[url=x.y]", 1f, false, true, 9, null)]
    [TestCase("[url=x.y", 1f, false, true, 8, null)]
    public void ReadTagFollowsTheGrammar(string text, float alpha, bool premultiply, bool recognised, int after, float[] pushed)
    {
        UIBufferList<Color> stack = new UIBufferList<Color>();
        stack.Add(new Color(1f, 1f, 1f, alpha));
        int index = 0, script = 0;
        bool b = false, i = false, u = false, s = false;
        UITextLayout.markupAlpha = 0.5f;
        bool got = UITextLayout.ReadTag(text, ref index, stack, premultiply, ref script, ref b, ref i, ref u, ref s);
        Assert.AreEqual(recognised, got);
        Assert.AreEqual(after, index);
        if (pushed == null)
        {
            Assert.AreEqual(1, stack.size, "nothing pushed, and [-] keeps the last colour");
        }
        else
        {
            Assert.AreEqual(2, stack.size);
            Color c = stack[1];
            ToolkitFixture.AreNear(pushed, new[] { c.r, c.g, c.b, c.a }, 1e-5f);
        }
        if (text == "[zz]") Assert.AreEqual(1f, UITextLayout.markupAlpha, "both digits count as 15");
    }

    [Test]
    public void StyleScriptAndColourTagsChangeTheCallersState()
    {
        UIBufferList<Color> stack = new UIBufferList<Color>();
        stack.Add(Color.white);
        string text = "[b][i][u][s][sup][00ff00][/b][/i][sub][-][/u][/s][/sub][80]";
        int index = 0, script = 0;
        bool b = false, i = false, u = false, s = false;
        string[] seen = new string[14];
        for (int k = 0; k < seen.Length; ++k)
        {
            Assert.IsTrue(UITextLayout.ReadTag(text, ref index, stack, false, ref script, ref b, ref i, ref u, ref s));
            seen[k] = (b ? "b" : "") + (i ? "i" : "") + (u ? "u" : "") + (s ? "s" : "") + script + stack.size;
        }
        Assert.AreEqual(new[] { "b01", "bi01", "biu01", "bius01", "bius21", "bius22", "ius22", "us22", "us12",
            "us11", "s11", "11", "01", "01" }, seen);
        Assert.AreEqual(text.Length, index);
        Assert.AreEqual(128f / 255f, UITextLayout.markupAlpha, 1e-6f);
    }

    [TestCase("[ff0000][b]ab[-]", "ab")]
    [TestCase("[", "[")]
    [TestCase("a[zz]b[ff88zz]", "ab[ff88zz]")]
    [TestCase("[url=http://x]link[/url] end", "link end")]
    [TestCase(null, null)]
    public void RemoveMarkupDropsOnlyRecognisedTags(string text, string expected)
    {
        Assert.AreEqual(expected, UITextLayout.RemoveMarkup(text));
    }

    // An escaped text prints as written: every tag form, the bracket pair
    // an alpha tag would take and a bare bracket come through whole.
    [TestCase("[b]bold[/b] [-] [ff] [] [ff0000]red [ff000080] [sub]2[/sub] [sup]", TestName = "styles, colours, alphas and scripts")]
    [TestCase("[url=guild:g1]x[/url]", TestName = "a link")]
    [TestCase("a [ b ] [[x]] [", TestName = "bare and doubled brackets")]
    public void EscapedMarkupPrintsAsWritten(string text)
    {
        string escaped = UITextLayout.EscapeMarkup(text);
        Assert.AreEqual(text, UITextLayout.RemoveMarkup(escaped).Replace("\u200B", ""));
        for (int i = 0; i < escaped.Length; ++i)
        {
            int j = i;
            Assert.IsFalse(UITextLayout.ReadTag(escaped, ref j), "no tag starts at " + i);
        }
    }

    [TestCase(null)]
    [TestCase("")]
    [TestCase("no brackets")]
    public void ATextWithoutBracketsIsKept(string text)
    {
        Assert.AreSame(text, UITextLayout.EscapeMarkup(text));
    }

    [Test]
    public void ColoursFormatAsUpperCaseHex()
    {
        Assert.AreEqual("0080FF", UITextLayout.FormatColor24(new Color(0f, 0.5f, 1f)));
        Assert.AreEqual("0080FF80", UITextLayout.FormatColor32(new Color(0f, 0.5f, 1f, 0.5f)));
        Assert.AreEqual("FF", UITextLayout.FormatAlpha(2f));
    }

    [TestCase("tr-TR")]
    [TestCase("fr-FR")]
    public void TagsAndLinesReadTheSameInAnyCulture(string culture)
    {
        System.Globalization.CultureInfo was = System.Threading.Thread.CurrentThread.CurrentCulture;
        try
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo(culture);
            Assert.AreEqual("ab", UITextLayout.RemoveMarkup("[ffe0a0]a[ffffff80]b"));
            Assert.AreEqual("80", UITextLayout.FormatAlpha(0.5f));
            Assert.AreEqual("FFE0A0", UITextLayout.FormatColor24(UITextLayout.ReadColor24("ffe0a0", 0)));
            System.Collections.Generic.Dictionary<string, string> map =
                new UILineReader(System.Text.Encoding.UTF8.GetBytes("title = Ii\n")).ReadKeyValuePairs();
            Assert.AreEqual("Ii", map["title"]);
        }
        finally
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = was;
        }
    }

    // box height, line gap, text -> fits, wrapped
    [TestCase(40, 20, 0f, "cccc dddd eeee", false, "cccc\ndddd")]
    [TestCase(40, 20, 0.005f, "cccc\ndddd", true, "cccc\ndddd")]
    [TestCase(40, 20, 0.005f, "cccc\ndddd\neeee", false, "cccc\ndddd")]
    [TestCase(1000, 16, 0f, "", true, " ")]
    public void WrapCountsTheLinesTheBoxHolds(int boxHeight, int pointSize, float gap, string text, bool fits, string wrapped)
    {
        TextFixture.Settings(font, pointSize, 1f, 40, boxHeight);
        UITextLayout.lineGap = gap;
        UITextLayout.DeriveMetrics();
        string final;
        Assert.AreEqual(fits, UITextLayout.Wrap(text, out final));
        Assert.AreEqual(wrapped, final);
    }

    // box width, text -> fits, wrapped (both break modes agree here)
    [TestCase(60, "ccc ddd", true, "ccc\nddd")]
    [TestCase(40, "cccccccc", false, "cccc\ncccc")]
    [TestCase(40, "\u4e2dcccc", true, "\u4e2dccc\nc")]
    [TestCase(60, "[ff0000]cc dd[-] ee", true, "[ff0000]cc dd[-]\nee")]
    public void WrapMovesWordsAndSplitsWhatCannotMove(int boxWidth, string text, bool fits, string wrapped)
    {
        TextFixture.Settings(font, 16, 1f, boxWidth, 1000);
        string plain, kept;
        Assert.AreEqual(fits, UITextLayout.Wrap(text, out plain, false));
        Assert.AreEqual(wrapped, plain);
        UITextLayout.Wrap(text, out kept, true);
        if (wrapped.Length == text.Length) Assert.AreEqual(wrapped, kept);
    }

    [Test]
    public void MeasureAndFitOffsetTreatAMissingGlyphDifferentlyForKerning()
    {
        Assert.AreEqual(Vector2.zero, UITextLayout.MeasureText(""));
        Assert.AreEqual(Vector2.zero, UITextLayout.MeasureText(null));
        Assert.AreEqual(new Vector2(18f, 16f), UITextLayout.MeasureText("a?b"), "the kerning of b after a still applies");
        Assert.AreEqual(new Vector2(18f, 16f), UITextLayout.MeasureText("[ff0000]a[-]b"), "tags measure nothing");

        UITextLayout.boxWidth = 18;
        Assert.AreEqual(0, UITextLayout.FitOffset("ab"));
        Assert.AreEqual(1, UITextLayout.FitOffset("a?b"), "the missing glyph breaks the kerning pair");
        Assert.AreEqual("?b", UITextLayout.TailThatFits("a?b"), "the count is of measured entries");
        Assert.AreEqual(0, UITextLayout.FitOffset(""));
        Assert.AreEqual("", UITextLayout.TailThatFits(""));

        UITextLayout.boxWidth = 5;
        Assert.AreEqual(new Vector2(10f, 32f), UITextLayout.MeasureText("c"), "one glyph wider than the box");
    }

    [Test]
    public void DerivedMetricsAndScaledKerning()
    {
        UITextLayout.pointSize = 31;
        UITextLayout.densityFactor = 2f;
        UITextLayout.DeriveMetrics();
        Assert.AreEqual(16, UITextLayout.renderSize, "15.5 rounds to the even 16");

        TextFixture.Settings(font, 16, 0.5f, 1000, 1000);
        UIGlyphMetrics g = UITextLayout.FetchGlyph('b', 'a');
        Assert.AreEqual(4f, g.advanceX);
        Assert.IsNull(UITextLayout.FetchGlyph('?', 0));
    }

    private static UIBufferList<Vector3> Verts() { return new UIBufferList<Vector3>(); }

    [Test]
    public void TwoGlyphsMakeTwoQuadsWithTheirTexturePlaces()
    {
        UITextLayout.letterGap = 2f;
        UITextLayout.DeriveMetrics();
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Vector2> uv = new UIBufferList<Vector2>();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UITextLayout.EmitGlyphs("cd", v, uv, c);
        Assert.AreEqual(new[] { 8, 8, 8 }, new[] { v.size, uv.size, c.size });
        // left-bottom, left-top, right-top, right-bottom; offset (1, 2), 8 x 12
        Assert.AreEqual(new Vector3(1f, -14f, 0f), v[0]);
        Assert.AreEqual(new Vector3(9f, -2f, 0f), v[2]);
        Assert.AreEqual(13f, v[4].x, "the second quad starts after the advance and the letter gap");
        // 'c' sits at (48, 96) in the 256 x 256 sheet
        ToolkitFixture.AreNear(new[] { 48f / 256f, 1f - 108f / 256f, 56f / 256f, 1f - 96f / 256f },
            new[] { uv[0].x, uv[0].y, uv[2].x, uv[2].y }, 1e-6f);
    }

    [Test]
    public void ColourAndAlphaTagsColourTheFollowingGlyphs()
    {
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UITextLayout.EmitGlyphs("[ff0000]c[-]d[80]e[00ff00]f", v, null, c);
        Assert.AreEqual(16, v.size);
        Assert.AreEqual(new Color32(255, 0, 0, 255), c[0]);
        Assert.AreEqual(new Color32(255, 255, 255, 255), c[4]);
        Assert.AreEqual(128, c[8].a, 1);
        Assert.AreEqual(new[] { 0, 255, 0 }, new int[] { c[12].r, c[12].g, c[12].b });
        Assert.AreEqual(128, c[12].a, 1, "colour tags after an alpha tag keep its factor");
    }

    // text -> vertices
    [TestCase("c", 4)]
    [TestCase("[b]c", 16)]
    [TestCase("[b][u]c", 20)]
    [TestCase("[u]c[/u]c", 12)]
    [TestCase("[s]c d", 24)]
    [TestCase("c d", 8)]
    public void StylesAddCopiesAndDashes(string text, int vertices)
    {
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Vector2> uv = new UIBufferList<Vector2>();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UITextLayout.EmitGlyphs(text, v, uv, c);
        Assert.AreEqual(new[] { vertices, vertices, vertices }, new[] { v.size, uv.size, c.size });
    }

    [Test]
    public void AStruckSpaceIsDrawnWithADimmerDash()
    {
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UITextLayout.EmitGlyphs("[s]c d", v, null, c);
        // c, its dash, the space, its dash, d, its dash
        Assert.AreEqual(10f, v[12].x, "the space's dash starts where the space began");
        Assert.AreEqual(20f, v[14].x);
        Assert.AreEqual(new Color32(127, 127, 127, 191), c[12], "bottom edge: half the colour, three quarters alpha");
        Assert.AreEqual(new Color32(255, 255, 255, 255), c[13]);
    }

    [Test]
    public void AGlyphTooWideForAnEmptyLineStopsThePlacement()
    {
        UITextLayout.boxWidth = 5;
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UITextLayout.EmitGlyphs("[ff0000]cc", v, null, c);
        Assert.AreEqual(0, v.size);
        UITextLayout.boxWidth = 100;
        UITextLayout.EmitGlyphs("c", v, null, c);
        Assert.AreEqual(new Color32(255, 255, 255, 255), c[0], "no colour is left over from the stopped text");
    }

    [Test]
    public void ZeroSizesNeverMakeNaNGeometry()
    {
        TextFixture.Settings(font, 0, 1f, 1000, 1000);
        UITextLayout.useGradient = true;
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UITextLayout.EmitGlyphs("[i]c[/i]\nc", v, null, c);
        for (int i = 0; i < v.size; ++i) Assert.IsFalse(float.IsNaN(v[i].x) || float.IsNaN(v[i].y), "vertex " + i);
    }

    private static UIBufferList<Vector3> Quads(params float[] edges)
    {
        UIBufferList<Vector3> v = Verts();
        for (int i = 0; i < edges.Length; i += 2)
        {
            v.Add(new Vector3(edges[i], 0f));
            v.Add(new Vector3(edges[i], 1f));
            v.Add(new Vector3(edges[i + 1], 1f));
            v.Add(new Vector3(edges[i + 1], 0f));
        }
        return v;
    }

    private static float[] Edges(UIBufferList<Vector3> v)
    {
        float[] e = new float[v.size / 2];
        for (int q = 0; q < v.size / 4; ++q)
        {
            e[2 * q] = v[4 * q].x;
            e[2 * q + 1] = v[4 * q + 2].x;
        }
        return e;
    }

    // alignment, box, line width, quad edges -> edges after
    [TestCase(UITextAlignment.Center, 100, 51f, new float[] { 0f, 51f }, new float[] { 25f, 76f })]
    [TestCase(UITextAlignment.Center, 100, 50f, new float[] { 0f, 50f }, new float[] { 25f, 75f })]
    [TestCase(UITextAlignment.Right, 100, 51f, new float[] { 0f, 51f }, new float[] { 49f, 100f })]
    [TestCase(UITextAlignment.Center, 40, 51f, new float[] { 0f, 51f }, new float[] { 0f, 51f })]
    [TestCase(UITextAlignment.Justified, 100, 60f, new float[] { 0f, 8f, 52f, 60f }, new float[] { 0f, 8f, 52f, 60f })]
    [TestCase(UITextAlignment.Justified, 100, 70f, new float[] { 0f, 70f }, new float[] { 0f, 70f })]
    [TestCase(UITextAlignment.Justified, 100, 70f, new float[] { 0f, 8f, 30f, 38f, 60f, 68f },
        new float[] { 0f, 8f, 45f, 53f, 89f, 97f })]
    public void AlignLineMovesTheLine(UITextAlignment alignment, int box, float width, float[] edges, float[] expected)
    {
        UITextLayout.lineAlignment = alignment;
        UITextLayout.boxWidth = box;
        UIBufferList<Vector3> v = Quads(edges);
        UITextLayout.AlignLine(v, 0, width);
        Assert.AreEqual(expected, Edges(v));
    }

    [Test]
    public void CharacterStopsMarkBothEdgesOfEachCharacter()
    {
        UIBufferList<Vector3> v = Verts();
        UIBufferList<int> idx = new UIBufferList<int>();
        UITextLayout.EmitCharacterStops("cd", v, idx);
        Assert.AreEqual(new[] { 0, 1, 1, 2 }, idx.ToArray());
        Assert.AreEqual(new[] { 0f, 10f, 10f, 20f }, new[] { v[0].x, v[1].x, v[2].x, v[3].x });
        Assert.AreEqual(-8f, v[0].y, "stops lie on the middle of their line");

        v.Clear();
        idx.Clear();
        UITextLayout.EmitCharacterStops("", v, idx);
        Assert.AreEqual(new[] { 0, 1 }, idx.ToArray(), "an empty text lays out its placeholder");
    }

    [Test]
    public void ASelectionGivesOneQuadPerLineAndABarForALoneLineEnd()
    {
        UIBufferList<Vector3> caret = Verts();
        UIBufferList<Vector3> hl = Verts();
        UITextLayout.EmitCaretAndSelection("cc\ncc", 1, 4, caret, hl);
        Assert.AreEqual(new[] {
            new Vector3(10f, -16f), new Vector3(10f, 0f), new Vector3(20f, 0f), new Vector3(20f, -16f),
            new Vector3(0f, -32f), new Vector3(0f, -16f), new Vector3(10f, -16f), new Vector3(10f, -32f) }, hl.ToArray());
        Assert.AreEqual(new[] {
            new Vector3(9f, -32f), new Vector3(9f, -16f), new Vector3(11f, -16f), new Vector3(11f, -32f) }, caret.ToArray());

        hl.Clear();
        UITextLayout.EmitCaretAndSelection("c\nc", 1, 2, null, hl);
        Assert.AreEqual(new[] {
            new Vector3(10f, -16f), new Vector3(10f, 0f), new Vector3(12f, 0f), new Vector3(12f, -16f) }, hl.ToArray());

        caret.Clear();
        UITextLayout.EmitCaretAndSelection("cd", 2, 2, caret, null);
        Assert.AreEqual(new Vector3(19f, -16f), caret[0], "a caret at the end follows the last glyph");
    }

    [Test]
    public void NearestVertexPrefersTheRowThenTheColumn()
    {
        UIBufferList<Vector3> v = Verts();
        Assert.AreEqual(0, UITextLayout.NearestVertex(v, new Vector2(5f, 5f)));
        v.Add(new Vector3(0f, 0f));
        v.Add(new Vector3(100f, -5f));
        v.Add(new Vector3(40f, 0f));
        Assert.AreEqual(2, UITextLayout.NearestVertex(v, new Vector2(100f, 0f)));
        Assert.AreEqual(1, UITextLayout.NearestVertex(v, new Vector2(0f, -4f)));
    }

    // Texts nobody wrote: nested, broken and unclosed tags through every
    // operation must neither throw nor leave half quads or unbounded sizes.
    [Test]
    public void RandomMarkupNeverBreaksTheLayout()
    {
        string[] pieces = { "[", "]", "[-]", "[b]", "[/b]", "[i]", "[u]", "[/s]", "[s]", "[sub]", "[/sup]", "[sup]",
            "[url=", "[/url]", "[ff8800]", "[FF88zz]", "[ff880080]", "[80]", "[zz]", " ", "\n", "c", "ab", "?",
            "\u4e2d", "\t", "w", "[[", "]]", "-", "_" };
        System.Random rnd = new System.Random(20261218);
        UIBufferList<Vector3> v = Verts();
        UIBufferList<Vector2> uv = new UIBufferList<Vector2>();
        UIBufferList<Color32> c = new UIBufferList<Color32>();
        UIBufferList<int> idx = new UIBufferList<int>();
        System.Text.StringBuilder sb = new System.Text.StringBuilder();
        for (int n = 0; n < 10000; ++n)
        {
            sb.Length = 0;
            int count = rnd.Next(0, 24);
            for (int k = 0; k < count; ++k) sb.Append(pieces[rnd.Next(pieces.Length)]);
            string text = sb.ToString();
            TextFixture.Settings(font, rnd.Next(0, 40), 0.5f + (float)rnd.NextDouble(), rnd.Next(0, 200), rnd.Next(0, 200));
            UITextLayout.lineAlignment = (UITextAlignment)rnd.Next(1, 5);
            UITextLayout.lineLimit = rnd.Next(0, 4);
            UITextLayout.useGradient = rnd.Next(2) == 0;

            Vector2 size = UITextLayout.MeasureText(text);
            Assert.IsFalse(float.IsNaN(size.x) || float.IsInfinity(size.x) || float.IsNaN(size.y) || float.IsInfinity(size.y), text);
            string wrapped;
            UITextLayout.Wrap(text, out wrapped, rnd.Next(2) == 0);
            v.Clear();
            uv.Clear();
            c.Clear();
            UITextLayout.EmitGlyphs(wrapped, v, uv, c);
            Assert.AreEqual(0, v.size % 4, text);
            Assert.AreEqual(v.size, uv.size, text);
            Assert.AreEqual(v.size, c.size, text);
            for (int i = 0; i < v.size; ++i)
                Assert.IsFalse(float.IsNaN(v[i].x) || float.IsNaN(v[i].y), text);
            v.Clear();
            idx.Clear();
            UITextLayout.EmitCharacterStops(wrapped, v, idx);
            UITextLayout.EmitCaretAndSelection(wrapped, rnd.Next(0, 10), rnd.Next(0, 10), Verts(), Verts());
            UITextLayout.FitOffset(text);
        }
    }
}
