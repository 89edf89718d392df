// Checksums of the game framing: Adler-32 guards short frame bodies; the
// CRC-32 table is kept for plain connections.
public static class Crc32
{
    private static readonly uint[] Table;

    static Crc32()
    {
        Table = new uint[256];
        for (uint n = 0; n < 256; n++)
        {
            uint c = n;
            for (int k = 0; k < 8; k++) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            Table[n] = c;
        }
    }

    // CRC-32 over storage bytes offset .. offset + count - 1, both clamped to
    // top; count 0 means up to top.
    public static int Compute(ByteBuffer buffer, int offset, int count)
    {
        int top = buffer.Top;
        if (offset > top) offset = top;
        if (count == 0 || offset + count > top) count = top - offset;
        byte[] a = buffer.GetArray();
        uint c = 0xFFFFFFFFu;
        for (int i = offset; i < offset + count; i++) c = Table[(c ^ a[i]) & 0xFF] ^ (c >> 8);
        return (int)(c ^ 0xFFFFFFFFu);
    }

    public static int Adler32(ByteBuffer buffer)
    {
        return Adler32(buffer.GetArray(), buffer.Position, buffer.Remaining);
    }

    public static int Adler32(byte[] a, int offset, int count)
    {
        uint s1 = 1, s2 = 0;
        int i = offset, end = offset + count;
        while (i < end)
        {
            // 5552 bytes is the longest run whose sums cannot overflow.
            int run = System.Math.Min(5552, end - i);
            for (int k = 0; k < run; k++)
            {
                s1 += a[i++];
                s2 += s1;
            }
            s1 %= 65521;
            s2 %= 65521;
        }
        return (int)((s2 << 16) | s1);
    }
}
