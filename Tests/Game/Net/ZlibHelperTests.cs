using System.IO;
using NUnit.Framework;

[TestFixture]
public class ZlibHelperTests
{
    [Test]
    public void InflatesAStreamWhereItLiesAndOnlyThoseBytes()
    {
        byte[] data = TestWorld.Hex("01 70 01 6B 00 02 61 05");
        byte[] z = ZlibHelper.Compress(data);
        // The stream sits between other bytes of the same storage.
        byte[] storage = new byte[z.Length + 5];
        storage[0] = 0x03;
        System.Buffer.BlockCopy(z, 0, storage, 1, z.Length);
        for (int i = z.Length + 1; i < storage.Length; i++) storage[i] = 0xFF;
        CollectionAssert.AreEqual(data, ZlibHelper.Decompress(storage, 1, z.Length));
        Assert.Throws<InvalidDataException>(delegate { ZlibHelper.Decompress(storage, 1, z.Length - 1); });
        Assert.Throws<InvalidDataException>(delegate { ZlibHelper.Decompress(storage, 1, 5); });
    }
}
