using System;
using NUnit.Framework;

[TestFixture]
public class ErlCodecTests
{
    private static string Encoded(ErlTerm t)
    {
        ByteBuffer b = new ByteBuffer();
        t.Encode(b);
        return TestWorld.Hex(b);
    }

    private static ErlTerm[] Bytes(int n)
    {
        ErlTerm[] e = new ErlTerm[n];
        for (int i = 0; i < n; i++) e[i] = new ErlByte(1);
        return e;
    }

    [Test]
    public void ClientLayouts()
    {
        Assert.AreEqual("00 05 62 00 00 00 01", Encoded(new ErlInt(1)));
        Assert.AreEqual("00 02 61 07", Encoded(new ErlByte(7)));
        Assert.AreEqual("00 03 6B 61 62", Encoded(new ErlString("ab")));
        Assert.AreEqual("6A", Encoded(new ErlNil()));
        Assert.AreEqual("6A", Encoded(new ErlString("")));
        Assert.AreEqual("6A", Encoded(new ErlAtom(null)));
        Assert.AreEqual("6A", Encoded(new ErlArray(new ErlTerm[0])));
        Assert.AreEqual("6C 00 00 00 01 00 02 61 01 6A", Encoded(new ErlList(new ErlTerm[] { new ErlByte(1) })));
        Assert.AreEqual("62 3F F0 00 00 00 00 00 00", Encoded(new ErlDouble(1.0)));
        Assert.AreEqual("64 00 02 6F 6B", Encoded(new ErlAtom("ok")));
        Assert.IsTrue(Encoded(new ErlArray(Bytes(255))).StartsWith("68 FF"));
        Assert.IsTrue(Encoded(new ErlArray(Bytes(256))).StartsWith("69 00 00 01 00"));
    }

    [Test]
    public void RefusesValuesTheWireCannotCarry()
    {
        Assert.Throws<ArgumentException>(delegate { Encoded(new ErlAtom("\u0101")); });
        Assert.Throws<ArgumentException>(delegate { Encoded(new ErlString(new string('x', 65535))); });
    }

    [Test]
    public void ReadsStandardTerms()
    {
        ErlArray t = (ErlArray)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("83 68 02 61 01 62 00 00 00 02")));
        Assert.AreEqual(1, ((ErlByte)t.value[0]).value);
        Assert.AreEqual(2, ((ErlInt)t.value[1]).value);
        Assert.AreEqual("hi", ((ErlString)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("6B 00 02 68 69")))).value);
        ErlList l = (ErlList)ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex("6C 00 00 00 02 64 00 01 61 62 FF FF FF FE 6A")));
        Assert.AreEqual("a", ((ErlAtom)l.value[0]).value);
        Assert.AreEqual(-2, ((ErlInt)l.value[1]).value);
    }

    [Test]
    public void VersionByteBeforeScalarGivesNullAfterTheVersion()
    {
        ByteBuffer b = new ByteBuffer(TestWorld.Hex("83 61 05"));
        Assert.IsNull(ErlCodec.ReadTerm(b));
        Assert.AreEqual(1, b.Position);
    }

    [TestCase("68 02 61 01 6E 01 00 05", TestName = "UnsupportedTagInTuple")]
    [TestCase("68 02 61 01", TestName = "TupleCutShort")]
    [TestCase("69 7F FF FF FF 61 01", TestName = "TupleCountBeyondInput")]
    [TestCase("6C FF FF FF FF 6A", TestName = "NegativeListCount")]
    [TestCase("6B 00 09 61", TestName = "StringBeyondInput")]
    [TestCase("68 01 6D 00 00 00 01 01", TestName = "BinaryInTuple")]
    public void MalformedContainerIsAnError(string hex)
    {
        Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(new ByteBuffer(TestWorld.Hex(hex))); });
    }

    [Test]
    public void NestingDepthIsBounded()
    {
        ByteBuffer deep = new ByteBuffer();
        for (int i = 0; i < 10000; i++) { deep.WriteByte(104); deep.WriteByte(1); }
        deep.WriteByte(106);
        Assert.Throws<ErlDecodeException>(delegate { ErlCodec.ReadTerm(deep); });

        ByteBuffer ok = new ByteBuffer();
        for (int i = 0; i < ErlCodec.MaxDepth; i++) { ok.WriteByte(104); ok.WriteByte(1); }
        ok.WriteByte(106);
        Assert.IsInstanceOf<ErlArray>(ErlCodec.ReadTerm(ok));
    }

    [Test]
    public void TextForms()
    {
        ErlList chars = new ErlList(new ErlTerm[] { new ErlByte(72), new ErlByte(105) });
        Assert.AreEqual("Hi", chars.GetValueText());
        Assert.AreEqual("[0,1]", new ErlList(new ErlTerm[] { new ErlByte(0), new ErlByte(1) }).GetValueText());
        Assert.AreEqual("k:7", new ErlInt(7).ToText("k"));
        Assert.AreEqual("\"k\":\"a\"", new ErlAtom("a").ToText("k"));
        ErlList objects = new ErlList(new ErlTerm[] { new ErlArray(new ErlTerm[] { new ErlAtom("id"), new ErlInt(3) }) });
        Assert.AreEqual("[{id:3}]", objects.GetValueText());
        ErlBinary bin = new ErlBinary(new ByteBuffer(new byte[] { 0xAB }));
        Assert.AreEqual("[1011]", bin.GetValueText());
        Assert.Throws<InvalidOperationException>(delegate
        {
            new ErlArray(new ErlTerm[] { new ErlInt(1), new ErlInt(2) }).ObjectText();
        });
    }
}
