using System;
using NUnit.Framework;

[TestFixture]
public class CharBufferTests
{
    [Test]
    public void GrowsAsAppendsNeed()
    {
        CharBuffer b = new CharBuffer();
        for (int i = 0; i < 33; i++) b.Append('x');
        Assert.AreEqual(65, b.Capacity());
        CharBuffer c = new CharBuffer(10);
        c.Append(new string('y', 40));
        Assert.AreEqual(43, c.Capacity());
        Assert.AreEqual(40, c.Length());
    }

    [TestCase(0, "0")]
    [TestCase(-45, "-45")]
    [TestCase(int.MaxValue, "2147483647")]
    [TestCase(int.MinValue, "-2147483648")]
    public void AppendsInts(int v, string text)
    {
        Assert.AreEqual("<" + text, new CharBuffer(1).Append('<').Append(v).GetString());
    }

    [Test]
    public void AppendsLongsBooleansAndNulls()
    {
        CharBuffer b = new CharBuffer(2);
        b.Append(long.MinValue).Append(' ').Append(-10L).Append(true).Append(false)
         .Append((string)null).Append((char[])null).Append((object)null).Append("");
        Assert.AreEqual("-9223372036854775808 -10truefalsenullnullnull", b.GetString());
    }

    [Test]
    public void OffsetsReadAndCompare()
    {
        CharBuffer b = new CharBuffer("abcd");
        Assert.AreEqual('a', b.Read());
        Assert.AreEqual("bcd", b.GetString());
        CharBuffer same = new CharBuffer("abcd");
        Assert.AreNotEqual(b, same, "same chars, different offsets");
        same.SetOffset(1);
        Assert.AreEqual(b, same);
        Assert.AreEqual(b.GetHashCode(), new CharBuffer("bcd").GetHashCode());
        ArgumentException e = Assert.Throws<ArgumentException>(delegate { b.SetOffset(5); });
        StringAssert.StartsWith(b.ToString(), e.Message);
        Assert.AreEqual(1, b.Offset());
        Assert.Throws<ArgumentException>(delegate { b.SetTop(0); });
        b.SetTop(9);
        Assert.AreEqual(9, b.Capacity());
        Assert.Throws<IndexOutOfRangeException>(delegate { new CharBuffer(1).CharAt(1); });
    }

    [Test]
    public void ConstructionRefusesBadRanges()
    {
        Assert.Throws<ArgumentException>(delegate { new CharBuffer(0); });
        Assert.Throws<ArgumentException>(delegate { new CharBuffer((string)null); });
        Assert.Throws<ArgumentException>(delegate { new CharBuffer((char[])null); });
        Assert.Throws<ArgumentException>(delegate { new CharBuffer(new char[3], 4, 0); });
        Assert.Throws<ArgumentException>(delegate { new CharBuffer(new char[3], 1, 3); });
        Assert.AreEqual("bc", new CharBuffer("abcd".ToCharArray(), 1, 2).GetString());
    }
}
