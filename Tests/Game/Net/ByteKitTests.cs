using System;
using NUnit.Framework;

[TestFixture]
public class ByteKitTests
{
    [TestCase(0, "80")]
    [TestCase(127, "FF")]
    [TestCase(128, "40 80")]
    [TestCase(16383, "7F FF")]
    [TestCase(16384, "20 00 40 00")]
    [TestCase(0x1FFFFFFF, "3F FF FF FF")]
    public void LengthPrefixRoundTrips(int length, string hex)
    {
        byte[] a = new byte[4];
        int size = ByteKit.WriteLength(length, a, 0);
        Assert.AreEqual(hex, TestWorld.Hex(a).Substring(0, size * 3 - 1));
        Assert.AreEqual(length, ByteKit.ReadLength(a, 0));
        Assert.AreEqual(size, ByteKit.GetLengthSize(a[0]));
    }

    [TestCase(0x20000000)]
    [TestCase(-1)]
    public void RejectsLengthOutOfRange(int length)
    {
        Assert.Throws<InvalidOperationException>(delegate { ByteKit.WriteLength(length, new byte[4], 0); });
    }

    [Test]
    public void AcceptsLongerLengthFormAndRejectsLowFirstByte()
    {
        Assert.AreEqual(5, ByteKit.ReadLength(new byte[] { 0x40, 0x05 }, 0));
        Assert.Throws<InvalidOperationException>(delegate { ByteKit.ReadLength(new byte[] { 0x1F }, 0); });
    }

    [Test]
    public void ModifiedUtf8EncodesZeroAsTwoBytes()
    {
        Assert.AreEqual("C0 80", TestWorld.Hex(ByteKit.EncodeUtf("\0")));
        Assert.AreEqual("\0", ByteKit.DecodeUtf(new byte[] { 0xC0, 0x80 }));
        Assert.AreEqual("61 62 63", TestWorld.Hex(ByteKit.EncodeUtf("abc")));
        Assert.AreEqual("\u20AC\u00E9", ByteKit.DecodeUtf(ByteKit.EncodeUtf("\u20AC\u00E9")));
    }

    [TestCase("E2 82")]
    [TestCase("80")]
    [TestCase("F0 80 80 80")]
    [TestCase("C3 41")]
    public void MalformedModifiedUtf8GivesNull(string hex)
    {
        Assert.IsNull(ByteKit.DecodeUtf(TestWorld.Hex(hex)));
    }

    [Test]
    public void ShortsAndBytesToString()
    {
        byte[] a = { 0xFF, 0xFE };
        Assert.AreEqual(65534, ByteKit.ReadUnsignedShort(a, 0));
        Assert.AreEqual(-2, ByteKit.ReadShort(a, 0));
        Assert.AreEqual("\u00E9", ByteKit.BytesToString(new byte[] { 0xE9 }));
    }
}
