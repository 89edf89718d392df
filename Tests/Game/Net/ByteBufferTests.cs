using System;
using NUnit.Framework;

[TestFixture]
public class ByteBufferTests
{
    [Test]
    public void DataBlocksNullEmptyAndShared()
    {
        ByteBuffer b = new ByteBuffer();
        b.WriteData(null);
        b.WriteData(new byte[0]);
        Assert.AreEqual("80 81", TestWorld.Hex(b));
        Assert.IsNull(b.ReadData());
        byte[] empty = b.ReadData();
        Assert.AreEqual(0, empty.Length);
        Assert.AreSame(empty, new ByteBuffer(new byte[] { 0x81 }).ReadData());
    }

    [Test]
    public void RejectsOversizedDataBlockAfterReadingTheCount()
    {
        ByteBuffer b = new ByteBuffer();
        b.WriteLength(ByteBuffer.MaxDataLength + 2);
        Assert.Throws<InvalidOperationException>(delegate { b.ReadData(); });
        Assert.AreEqual(4, b.Position);
    }

    [Test]
    public void ReadLengthRejectsLowByteWithoutConsuming()
    {
        ByteBuffer b = new ByteBuffer(new byte[] { 0x1F });
        Assert.Throws<InvalidOperationException>(delegate { b.ReadLength(); });
        Assert.AreEqual(0, b.Position);
    }

    [Test]
    public void GrowsByDoublingPlusOne()
    {
        ByteBuffer b = new ByteBuffer(32);
        b.WriteBytes(new byte[31]);
        b.WriteInt(1);
        Assert.AreEqual(65, b.Capacity);
        b.WriteBytes(new byte[100]);
        Assert.AreEqual(135, b.Top);
        Assert.AreEqual(263, b.Capacity);
    }

    [Test]
    public void FixedWidthLayouts()
    {
        ByteBuffer b = new ByteBuffer();
        b.WriteShort(0x12345);
        b.WriteFloat(1.5f);
        b.WriteLong(-2);
        Assert.AreEqual("23 45 3F C0 00 00 FF FF FF FF FF FF FF FE", TestWorld.Hex(b));
        Assert.AreEqual(0x2345, b.ReadShort());
        Assert.AreEqual(1.5f, b.ReadFloat());
        Assert.AreEqual(-2L, b.ReadLong());
    }

    [Test]
    public void UtfAndCompactAndEquality()
    {
        ByteBuffer b = new ByteBuffer();
        b.WriteUTF("h\u00E9");
        Assert.AreEqual("84 68 C3 A9", TestWorld.Hex(b));
        Assert.AreEqual("h\u00E9", b.ReadUTF());
        b.Compact();
        Assert.AreEqual(0, b.Top);

        ByteBuffer x = new ByteBuffer(new byte[] { 1, 2 });
        ByteBuffer y = new ByteBuffer(new byte[] { 1, 2 });
        Assert.IsTrue(x.Equals(y));
        y.ReadByte();
        Assert.IsFalse(x.Equals(y));
    }

    [Test]
    public void MalformedUtfBlockIsRejected()
    {
        ByteBuffer b = new ByteBuffer(new byte[] { 0x82, 0xE2, 0x82 });
        Assert.Throws<InvalidOperationException>(delegate { b.ReadUTF(); });
    }
}
