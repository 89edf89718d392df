using NUnit.Framework;

[TestFixture]
public class TextEscaperTests
{
    private static readonly TextEscaper E = TextEscaper.Default;

    [TestCase("Ann#1", "Ann##1")]
    [TestCase("a\rb", "ab")]
    [TestCase("x|y,z", "x#by#cz")]
    [TestCase("", "")]
    [TestCase(null, "")]
    public void EscapingDropsDoublesAndCodes(string text, string escaped)
    {
        Assert.AreEqual(escaped, E.Escape(text));
    }

    [Test]
    public void PlainTextsAreHandedBackUnchanged()
    {
        string plain = "Hero";
        Assert.AreSame(plain, E.Escape(plain));
        Assert.AreSame(plain, E.Unescape(plain));
        Assert.IsFalse(E.EscapeInto(plain, new CharBuffer()));
        Assert.IsTrue(E.EscapeInto("a#", new CharBuffer()));
        Assert.IsTrue(E.EscapeInto("a\r", new CharBuffer()), "a dropped character is a change");
    }

    [TestCase("x|y,z$w~v\nu#t")]
    [TestCase("##|")]
    public void UnescapingAnEscapeGivesTheTextBack(string text)
    {
        Assert.AreEqual(text, E.Unescape(E.Escape(text)));
    }

    [TestCase("ab#", "ab")]
    [TestCase("a#qb", "ab")]
    [TestCase("a##b", "a#b")]
    public void LoneAndUnknownEscapesAreDropped(string text, string plain)
    {
        Assert.AreEqual(plain, E.Unescape(text));
    }

    [Test]
    public void NullArraysAndAnUnpairedLastCharacterAreHarmless()
    {
        TextEscaper t = new TextEscaper(null, new[] { 'a', 'x', 'b' });
        Assert.AreEqual(0, t.GetRemovedChars().Length);
        Assert.AreEqual("#xb", t.Escape("ab"));
        Assert.AreEqual("ab", t.Unescape("#xb"));
    }
}
