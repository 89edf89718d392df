using System;
using NUnit.Framework;

[TestFixture]
public class TextUtilTests
{
    [Test]
    public void XorTwiceGivesTheDataBack()
    {
        byte[] data = { 1, 2, 3, 4, 5 };
        byte[] key = { 0xF0, 0x0F };
        byte[] once = ByteUtil.XorWithKey(data, key);
        Assert.AreEqual(new byte[] { 0xF1, 0x0D, 0xF3, 0x0B, 0xF5 }, once, "key bytes 0, 1, 0, 1, 0");
        Assert.AreEqual(data, ByteUtil.XorWithKey(once, key));
        Assert.IsNull(ByteUtil.XorWithKey(new byte[0], key));
        Assert.IsNull(ByteUtil.XorWithKey(data, null));
    }

    [TestCase("#ff", 255)]
    [TestCase("0x10", 16)]
    [TestCase("0", 0)]
    [TestCase("-12", -12)]
    [TestCase("", 0)]
    [TestCase(null, 0)]
    public void AutoParse(string text, int value)
    {
        Assert.AreEqual(value, TextUtil.ParseIntAuto(text));
    }

    [Test]
    public void AutoParseRaisesOnBadText()
    {
        Assert.Throws<FormatException>(delegate { TextUtil.ParseIntAuto("#zz"); });
        Assert.IsNull(TextUtil.ParseInts(null));
        Assert.AreEqual(new[] { 255, 3 }, TextUtil.ParseInts(new[] { "#ff", "3" }));
    }

    [TestCase("TRUE", true)]
    [TestCase("1", true)]
    [TestCase("0", false)]
    [TestCase("yes", false)]
    [TestCase("", false)]
    public void Switches(string text, bool value)
    {
        Assert.AreEqual(value, TextUtil.ParseBool(text));
    }

    [TestCase("ababab", "ab", "x", false, "xxx")]
    [TestCase("ababab", "bb", "x", false, "ababab")]
    [TestCase("aXa", "x", "-", true, "a-a")]
    [TestCase("aaa", "aa", "b", false, "ba")]
    [TestCase("abc", "", "x", false, "abc")]
    public void ReplaceAllScansWithoutOverlaps(string text, string old, string replacement, bool ignoreCase, string result)
    {
        Assert.AreEqual(result, TextUtil.ReplaceAll(text, old, replacement, ignoreCase));
    }

    [Test]
    public void ReplaceFirstAndAt()
    {
        CharBuffer reused = new CharBuffer("left over");
        Assert.AreEqual("xbab", TextUtil.ReplaceFirst("abab", "a", "x", false, reused));
        Assert.AreEqual("abab", TextUtil.ReplaceFirst("abab", "c", "x"));
        Assert.AreEqual("a--d", TextUtil.ReplaceAt("abcd", "--", 1, 2));
    }

    [Test]
    public void ArraysAsTexts()
    {
        Assert.AreEqual("{1,0,1}", TextUtil.ToText(new[] { true, false, true }));
        Assert.AreEqual("{}", TextUtil.ToText(new int[0]));
        Assert.AreEqual("", TextUtil.ToText(new int[0], ";"));
        Assert.AreEqual("3;-4", TextUtil.ToText(new[] { 3, -4 }, ";"));
        Assert.AreEqual("{1.5,2}", TextUtil.ToText(new[] { 1.5, 2.0 }));
        Assert.AreEqual("{0,255}", TextUtil.ToText(new byte[] { 0, 255 }));
        Assert.AreEqual("-32768 32767", TextUtil.ToText(new short[] { -32768, 32767 }, " "));
        Assert.AreEqual("{a,{}", TextUtil.ToText(new[] { 'a', '{' }));
        Assert.AreEqual("0.25|-3", TextUtil.ToText(new[] { 0.25f, -3f }, "|"));
        CharBuffer b = new CharBuffer(4);
        TextUtil.AppendTo(b, new byte[] { 7, 8 }, ", ");
        Assert.AreEqual("7, 8", b.GetString(), "no separator after the last element");
    }

    // Number texts do not follow the process's culture.
    [Test]
    public void FloatTextsIgnoreTheCulture()
    {
        System.Globalization.CultureInfo was = System.Threading.Thread.CurrentThread.CurrentCulture;
        try
        {
            System.Threading.Thread.CurrentThread.CurrentCulture = new System.Globalization.CultureInfo("de-DE");
            Assert.AreEqual("{1.5,2.25}", TextUtil.ToText(new[] { 1.5f, 2.25f }));
            Assert.AreEqual("{1.5}", TextUtil.ToText(new[] { 1.5 }));
        }
        finally { System.Threading.Thread.CurrentThread.CurrentCulture = was; }
    }

    [Test]
    public void CharactersOutsideTheRangesAreFound()
    {
        Assert.AreEqual('\u0007', TextUtil.FindInvalidChar("ab\u0007c", null), "a null range set finds control characters only");
        Assert.AreEqual('\0', TextUtil.FindInvalidChar("abc \u4E00", null));
        char[] latin = { 'a', 'z', '0', '9', 'x' };
        Assert.AreEqual('Q', TextUtil.FindInvalidChar("ab9Q", latin), "a trailing odd element is ignored");
        Assert.IsFalse(TextUtil.InRanges('\u001F', null));
    }

    [Test]
    public void TermTuplesAsTextsAndNumbers()
    {
        ErlArray a = new ErlArray(new ErlTerm[] { new ErlString("12"), new ErlString("x"), new ErlString("-3") });
        Assert.AreEqual(new[] { "12", "x", "-3" }, ErlUtil.ToTexts(a));
        Assert.AreEqual(new[] { 12, 0, -3 }, ErlUtil.ToInts(a));
    }
}
