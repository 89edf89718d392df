using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UITextLabelTests
{
    private static StoredLabel Label(string text, int w, int h)
    {
        StoredLabel l = new StoredLabel(TextFixture.Font(), text, w, h);
        l.StoredPivot = UIWidget.Pivot.TopLeft;
        return l;
    }

    [TestCase(300, 256)]
    [TestCase(-5, 0)]
    [TestCase(40, 40)]
    public void FontSizeIsClamped(int set, int stored)
    {
        StoredLabel l = Label("c", 100, 20);
        l.fontSize = set;
        Assert.AreEqual(stored, l.fontSize);
    }

    // start size (the font's size), box width, text -> glyph scale the
    // shrinking ends with: sizes step down by two.
    [TestCase(16, 20, "cccccccc", 4f / 16f)]
    [TestCase(15, 20, "cccccccc", 3f / 15f)]
    [TestCase(16, 2, "cccccccc", 2f / 16f)]
    [TestCase(15, 2, "cccccccc", 1f / 15f)]
    public void ShrinkingTriesEverySecondSize(int size, int width, string text, float scale)
    {
        StoredLabel l = Label(text, width, 1000);
        l.bitmapFont.mFont.charSize = size;
        l.StoredFontSize = size;
        l.StoredMaxLines = 1;
        Assert.IsNotNull(l.processedText);
        Assert.AreEqual(scale, l.glyphScale, 1e-6f);
    }

    [Test]
    public void AShrinkThatNeverFitsKeepsTheLastExtent()
    {
        StoredLabel l = Label("cccccccc", 2, 1000);
        l.StoredMaxLines = 1;
        Assert.AreEqual(Vector2.zero, l.printedSize, "the extent is not updated");
        Assert.AreEqual(0.125f, l.glyphScale);
    }

    [Test]
    public void GrowingKeepsSizesEven()
    {
        // 2 x 11 units at 17/10: 37.4 wide, one 17-unit line
        StoredLabel l = Label("ww", 10, 10);
        l.bitmapFont.mFont.charSize = 10;
        l.StoredFontSize = 17;
        l.StoredOverflow = UITextLabel.Overflow.GrowBoth;
        Assert.AreEqual(37.4f, l.printedSize.x, 1e-4f);
        Assert.AreEqual(new[] { 38, 18 }, new[] { l.Width, l.Height });

        StoredLabel g = Label("cc cc cc", 30, 10);
        g.StoredOverflow = UITextLabel.Overflow.GrowHeight;
        Assert.AreEqual(48f, g.printedSize.y, "three lines of 16");
        Assert.AreEqual(new[] { 30, 48 }, new[] { g.Width, g.Height });
    }

    [TestCase(UIWidget.Pivot.TopLeft, UITextAlignment.Left)]
    [TestCase(UIWidget.Pivot.BottomRight, UITextAlignment.Right)]
    [TestCase(UIWidget.Pivot.Right, UITextAlignment.Right)]
    [TestCase(UIWidget.Pivot.Center, UITextAlignment.Center)]
    [TestCase(UIWidget.Pivot.Top, UITextAlignment.Center)]
    public void AutomaticAlignmentFollowsThePivot(UIWidget.Pivot pivot, UITextAlignment expected)
    {
        StoredLabel l = Label("c", 100, 20);
        l.StoredPivot = pivot;
        l.ApplyLayoutSettings();
        Assert.AreEqual(expected, UITextLayout.lineAlignment);
    }

    private static void Fill(UITextLabel l, out UIBufferList<Vector3> v, out UIBufferList<Color32> c)
    {
        v = new UIBufferList<Vector3>();
        UIBufferList<Vector2> uv = new UIBufferList<Vector2>();
        c = new UIBufferList<Color32>();
        l.OnFill(v, uv, c);
        Assert.AreEqual(v.size, uv.size);
        Assert.AreEqual(v.size, c.size);
    }

    [Test]
    public void AnOutlineDrawsFourCopiesUnderTheGlyphs()
    {
        StoredLabel l = Label("[ffffff80]cd", 100, 20);
        l.StoredEffect = UITextLabel.Effect.Outline;
        UIBufferList<Vector3> v;
        UIBufferList<Color32> c;
        Fill(l, out v, out c);
        Assert.AreEqual(5 * 2 * 4, v.size);
        for (int i = 0; i < 32; ++i) Assert.AreEqual(0, c[i].r, "effect copies come first, in the effect colour");
        Assert.AreEqual(128, c[0].a, 1, "half-transparent glyphs give half-transparent outlines");
        for (int i = 32; i < 40; ++i) Assert.AreEqual(255, c[i].r, "the glyphs are drawn last");
        Assert.AreEqual(v[32].x + 1f, v[0].x, "the first copy is moved by (d, -d)");
        Assert.AreEqual(v[32].y - 1f, v[0].y);
    }

    [Test]
    public void TheGlyphsSitAtThePivotOnWholeUnits()
    {
        StoredLabel l = Label("c", 51, 21);
        l.StoredPivot = UIWidget.Pivot.Center;
        l.alignment = 1;
        UIBufferList<Vector3> v;
        UIBufferList<Color32> c;
        Fill(l, out v, out c);
        for (int i = 0; i < v.size; ++i)
        {
            Assert.AreEqual(Mathf.Round(v[i].x), v[i].x, "x " + i);
            Assert.AreEqual(Mathf.Round(v[i].y), v[i].y, "y " + i);
        }
    }

    [Test]
    public void ArrowKeysStopAtTheTextsEnds()
    {
        StoredLabel l = Label("cc\ncc", 100, 100);
        Assert.AreEqual(0, l.GetCharacterIndex(1, UITextLabel.KeyUpArrow));
        Assert.AreEqual(5, l.GetCharacterIndex(4, UITextLabel.KeyDownArrow));
        Assert.AreEqual(4, l.GetCharacterIndex(1, UITextLabel.KeyDownArrow), "down from the first line's middle");
        Assert.AreEqual(0, Label("", 100, 100).GetCharacterIndexAtPosition(new Vector2(40f, -8f)));
        Assert.AreEqual(1, l.GetCharacterIndexAtPosition(new Vector2(9f, -7f)));
    }

    [Test]
    public void TheOverlayDrawsTheCaretAndTheSelectionAtThePivot()
    {
        StoredLabel l = Label("cd", 100, 20);
        UIWidgetGeometry caret = new UIWidgetGeometry(), highlight = new UIWidgetGeometry();
        caret.verts.Add(Vector3.one);
        l.PrintOverlay(0, 2, caret, highlight, Color.red, new Color(0f, 0f, 1f, 0.5f));
        // TopLeft pivot: the text's top-left is the label's origin.
        Assert.AreEqual(new[] { new Vector3(19f, -16f), new Vector3(19f, 0f), new Vector3(21f, 0f), new Vector3(21f, -16f) },
            caret.verts.ToArray(), "the old caret is cleared; the caret stands after the selection's end");
        Assert.AreEqual(new[] { new Vector3(0f, -16f), new Vector3(0f, 0f), new Vector3(20f, 0f), new Vector3(20f, -16f) },
            highlight.verts.ToArray());
        Assert.AreEqual(new Vector2(0.5f, 0.5f), highlight.uvs[0]);
        Assert.AreEqual(new Color32(0, 0, 255, 127), highlight.cols[3]);
        Assert.AreEqual(new Color32(255, 0, 0, 255), caret.cols[0]);

        l.PrintOverlay(1, 1, caret, null, Color.red, Color.blue);
        Assert.AreEqual(4, caret.verts.size, "no selection: the caret only");
        Assert.AreEqual(9f, caret.verts[0].x);
    }

    [TestCase("ab cd", 1, "ab")]
    [TestCase("ab cd", 2, null)]
    [TestCase("ab [ff0000]cd[-]", 5, "cd")]
    [TestCase("ab", 7, null)]
    public void WordsAtAnIndex(string text, int index, string word)
    {
        Assert.AreEqual(word, Label(text, 100, 20).GetWordAtCharacterIndex(index));
    }

    [TestCase(12, "x.y")]
    [TestCase(4, "x.y")]
    [TestCase(25, null)]
    [TestCase(1, null)]
    public void LinksAtAnIndex(int index, string url)
    {
        Assert.AreEqual(url, Label("see [url=x.y]here[/url] ok", 100, 20).GetUrlAtCharacterIndex(index));
    }

    // The drawn lines, read back from the glyph quads (spaces draw nothing):
    // a quad more than half a line below the one before it opens a line
    // (the eastern glyph sits two units higher than the Latin ones).
    private static string DrawnLines(UITextLabel l, string text)
    {
        UIBufferList<Vector3> v;
        UIBufferList<Color32> c;
        Fill(l, out v, out c);
        string drawn = text.Replace(" ", "");
        Assert.AreEqual(drawn.Length * 4, v.size, "one quad per visible character");
        System.Text.StringBuilder lines = new System.Text.StringBuilder();
        for (int q = 0; q < drawn.Length; ++q)
        {
            if (q > 0 && v[q * 4].y < v[q * 4 - 4].y - 8f) lines.Append('|');
            lines.Append(drawn[q]);
        }
        return lines.ToString();
    }

    // box width, text -> the lines drawn, split by '|' and without spaces.
    // A Latin run or a number breaks only at its spaces, with or without an
    // eastern character before it on the line; eastern characters break
    // between any two and on either side of a Latin run.
    [TestCase(60, "ab cdef", "ab|cdef")]
    [TestCase(60, "\u4e2d ab cdef", "\u4e2dab|cdef")]
    [TestCase(90, "\u4e2d code 11001.", "\u4e2dcode|11001.")]
    [TestCase(80, "on \u4e2d\u4e2d! code 11001.", "on\u4e2d\u4e2d!|code|11001.")]
    [TestCase(40, "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d", "\u4e2d\u4e2d\u4e2d\u4e2d|\u4e2d\u4e2d")]
    [TestCase(40, "ab \u4e2d\u4e2d\u4e2d", "ab\u4e2d|\u4e2d\u4e2d")]
    [TestCase(60, "x abcd\u4e2d", "xabcd|\u4e2d")]
    [TestCase(40, "\u4e2d abcdefg", "\u4e2d|abcd|efg")]
    public void LatinRunsBreakOnlyAtTheirSpacesBesideEasternText(int width, string text, string lines)
    {
        StoredLabel l = Label(text, width, 20);
        l.StoredOverflow = UITextLabel.Overflow.GrowHeight;
        Assert.AreEqual(lines, DrawnLines(l, text));
    }
}
