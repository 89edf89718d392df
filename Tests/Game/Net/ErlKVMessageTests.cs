using NUnit.Framework;

[TestFixture]
public class ErlKVMessageTests
{
    [SetUp]
    public void SetUp() { TestWorld.Reset(); }

    [Test]
    public void EncodeStampsSerialLastAndReplacesItInPlace()
    {
        ErlKVMessage m = new ErlKVMessage("ab");
        m.Put("k", new ErlInt(7));
        ByteBuffer b = new ByteBuffer();
        m.Encode(b);
        Assert.AreEqual("02 61 62 01 6B 00 05 62 00 00 00 07 00 00 05 62 00 00 00 01", TestWorld.Hex(b));
        b.Clear();
        m.Encode(b);
        Assert.AreEqual("02 61 62 01 6B 00 05 62 00 00 00 07 00 00 05 62 00 00 00 02", TestWorld.Hex(b));
        Assert.AreEqual(2, m.Keys.Count);
    }

    [Test]
    public void SerialWrapsToZero()
    {
        RequestSerial s = RequestSerial.Instance;
        typeof(RequestSerial).GetField("last", System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic)
            .SetValue(s, 0x7FFFFFFF);
        Assert.AreEqual(0, s.Next());
        Assert.AreEqual(1, s.Next());
    }

    [Test]
    public void DecodesServerValues()
    {
        ErlKVMessage m = new ErlKVMessage("x");
        m.Decode(new ByteBuffer(TestWorld.Hex("00 02 6B 31 00 05 62 00 00 00 09 01 74 00 05 83 68 01 61 07 00 00 02 61 03")));
        Assert.IsNull(m.Command);
        Assert.AreEqual(9, ((ErlInt)m.Get("k1")).value);
        Assert.AreEqual(7, ((ErlByte)((ErlArray)m.Get("t")).value[0]).value);
        Assert.AreEqual(3, m.GetSerial());
        Assert.IsNull(m.DecodeError);
    }

    [Test]
    public void MalformedPairStopsDecodingAndKeepsEarlierPairs()
    {
        ErlKVMessage m = new ErlKVMessage(null);
        m.Decode(new ByteBuffer(TestWorld.Hex("01 63 01 61 00 02 61 05 01 62 00 03 83 61 05 01 63 00 02 61 06")));
        Assert.AreEqual("c", m.Command);
        Assert.AreEqual(5, ((ErlByte)m.Get("a")).value);
        Assert.IsNull(m.Get("b"));
        Assert.IsNull(m.Get("c"));
        Assert.IsNotNull(m.DecodeError);
        Assert.AreEqual(0, m.GetSerial());
    }

    [Test]
    public void ValueCutShortByTheTopIsReported()
    {
        ErlKVMessage m = new ErlKVMessage(null);
        m.Decode(new ByteBuffer(TestWorld.Hex("00 01 6B 00 09 6B 00 06 61 62 63 64 65 66"), 0, 12));
        Assert.AreEqual("term needs 6 bytes at 8, 4 left", m.DecodeError);
        Assert.IsNull(m.Get("k"));
    }

    [Test]
    public void RefusesNamesLongerThanOneCountByte()
    {
        ErlKVMessage m = new ErlKVMessage(new string('c', 256));
        Assert.Throws<System.ArgumentException>(delegate { m.Encode(new ByteBuffer()); });
    }
}
