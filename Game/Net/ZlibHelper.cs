// zlib streams for frame bodies: written with stored blocks (level 0), read
// at any level. Inflated output is capped so a small frame cannot expand
// without bound, and the Adler-32 trailer is checked.
using System;
using System.IO;
using System.IO.Compression;

public static class ZlibHelper
{
    public const int MaxInflatedLength = 1 << 20;

    private const int MaxStoredBlock = 65535;

    public static byte[] Compress(byte[] data)
    {
        int blocks = Math.Max(1, (data.Length + MaxStoredBlock - 1) / MaxStoredBlock);
        byte[] z = new byte[2 + data.Length + blocks * 5 + 4];
        z[0] = 0x78;
        z[1] = 0x01;
        int at = 2;
        int done = 0;
        for (int b = 0; b < blocks; b++)
        {
            int n = Math.Min(MaxStoredBlock, data.Length - done);
            z[at++] = (byte)(b == blocks - 1 ? 1 : 0);
            z[at++] = (byte)n;
            z[at++] = (byte)(n >> 8);
            z[at++] = (byte)~n;
            z[at++] = (byte)(~n >> 8);
            Buffer.BlockCopy(data, done, z, at, n);
            at += n;
            done += n;
        }
        ByteKit.WriteInt(Crc32.Adler32(data, 0, data.Length), z, at);
        return z;
    }

    public static byte[] Decompress(byte[] z)
    {
        return Decompress(z, 0, z.Length);
    }

    // The stream of count bytes at z[offset], read where it lies.
    public static byte[] Decompress(byte[] z, int offset, int count)
    {
        if (count < 6) throw new InvalidDataException("zlib stream too short: " + count);
        int cmf = z[offset], flg = z[offset + 1];
        if ((cmf & 0x0F) != 8 || ((cmf << 8) | flg) % 31 != 0)
            throw new InvalidDataException("not a zlib stream");
        if ((flg & 0x20) != 0) throw new InvalidDataException("zlib preset dictionary not supported");
        using (MemoryStream input = new MemoryStream(z, offset + 2, count - 6))
        using (DeflateStream inflater = new DeflateStream(input, CompressionMode.Decompress))
        using (MemoryStream output = new MemoryStream())
        {
            byte[] chunk = new byte[8192];
            int n;
            while ((n = inflater.Read(chunk, 0, chunk.Length)) > 0)
            {
                if (output.Length + n > MaxInflatedLength)
                    throw new InvalidDataException("inflated body beyond " + MaxInflatedLength + " bytes");
                output.Write(chunk, 0, n);
            }
            byte[] result = output.ToArray();
            int expected = ByteKit.ReadInt(z, offset + count - 4);
            if (Crc32.Adler32(result, 0, result.Length) != expected)
                throw new InvalidDataException("zlib checksum mismatch");
            return result;
        }
    }
}
