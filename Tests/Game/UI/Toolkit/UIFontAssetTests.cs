using System.Collections.Generic;
using NuvraEngine;
using NUnit.Framework;

[TestFixture]
public class UIFontAssetTests
{
    private System.IO.TextWriter saved;
    private bool savedEngine;
    private System.IO.StringWriter logged;

    [SetUp]
    public void CatchLog()
    {
        saved = Log.output;
        savedEngine = Log.engineLog;
        logged = new System.IO.StringWriter();
        Log.output = logged;
        Log.engineLog = false;
    }

    [TearDown]
    public void RestoreLog()
    {
        Log.output = saved;
        Log.engineLog = savedEngine;
    }

    // Fonts are components: their name is the engine's, so these stay unnamed.
    private static UIFontAsset Font(int charSize)
    {
        UIFontAsset f = TextFixture.Font();
        f.mFont.charSize = charSize;
        return f;
    }

    [Test]
    public void AFontNeverReplacesItselfNorPointsBackAtItsReplacement()
    {
        UIFontAsset a = Font(10), b = Font(20);
        a.replacementFont = a;
        Assert.IsNull(a.replacementFont);
        b.replacementFont = a;
        a.replacementFont = b;
        Assert.AreSame(b, a.replacementFont);
        Assert.IsNull(b.replacementFont, "the mutual link is cut first");
    }

    [Test]
    public void AChainThatWouldReachBackIsRefused()
    {
        UIFontAsset a = Font(10), b = Font(20), c = Font(30);
        a.replacementFont = b;
        b.replacementFont = c;
        c.replacementFont = a;
        Assert.IsNull(c.replacementFont);
        StringAssert.Contains("leads back", logged.ToString());
        Assert.AreEqual(30, a.size, "a forwards through b to c");
    }

    [Test]
    public void ForwardingAnswersForTheLastFontButSymbolsStayOwn()
    {
        UIFontAsset a = Font(10), b = Font(20);
        a.mSymbols.Add(new UIFontSymbol { sequence = ":x:", spriteName = "x" });
        a.replacementFont = b;
        Assert.AreEqual(new object[] { 20, false, b.mFont, new Rect(0f, 0f, 1f, 1f) },
            new object[] { a.size, a.isDynamic, a.bitmapData, a.uvRect });
        Assert.IsFalse(a.isValid, "its own glyphs went with the replacement");
        Assert.IsTrue(a.UsesSprite("x"));
        Assert.IsNotNull(a.GetSymbol(":x:", false));
        Assert.IsNull(b.GetSymbol(":x:", false));
    }

    [Test]
    public void ForwardingFollowsAtMostSixteenLinks()
    {
        List<UIFontAsset> chain = new List<UIFontAsset>();
        for (int i = 0; i < 20; ++i) chain.Add(Font(100 + i));
        // Stored links, as loaded data may hold them.
        for (int i = 0; i + 1 < chain.Count; ++i) chain[i].mReplacement = chain[i + 1];
        Assert.AreEqual(116, chain[0].size);
    }

    [Test]
    public void KerningPairsAreSetOnceAndTrimKeepsTheDrawnPlace()
    {
        BMGlyph g = new BMGlyph { x = 2, y = 3, width = 10, height = 12, offsetX = 1, offsetY = 1 };
        Assert.AreEqual(0, g.GetKerning('a'));
        g.SetKerning('a', -2);
        g.SetKerning('b', 1);
        g.SetKerning('a', -3);
        Assert.AreEqual(new[] { 'a', -3, 'b', 1 }, g.kerningPairs.ToArray());
        Assert.AreEqual(0, g.GetKerning(0));
        g.Trim(4, 0, 10, 14);
        Assert.AreEqual(new[] { 4, 3, 6, 11, 3, 1 }, new[] { g.x, g.y, g.width, g.height, g.offsetX, g.offsetY });
    }

    [Test]
    public void TheGlyphTableIndexesLaterGlyphsOverEarlierOnes()
    {
        UIBitmapFontData data = new UIBitmapFontData();
        data.glyphList.Add(new BMGlyph { charCode = 65, advance = 1 });
        data.glyphList.Add(new BMGlyph { charCode = 65, advance = 2 });
        Assert.AreEqual(2, data.GetGlyph(65).advance);
        Assert.IsNull(data.GetGlyph(66));
        Assert.AreEqual(66, data.GetGlyph(66, true).charCode);
        Assert.AreEqual(3, data.glyphCount);
    }
}
