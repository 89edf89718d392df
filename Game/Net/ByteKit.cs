// Conversions between byte arrays and numbers, the variable-length length
// prefix and modified UTF-8. Every multi-byte number is big-endian.
using System;

public static class ByteKit
{
    private const string LengthRangeText = " length out of range: ";
    private const string LengthSizeText = " invalid length prefix byte: ";
    private const string ReadLengthText = " invalid length at read: ";

    public const int MaxLength = 0x1FFFFFFF;

    public static bool ReadBoolean(byte[] a, int pos) { return a[pos] != 0; }
    public static sbyte ReadByte(byte[] a, int pos) { return (sbyte)a[pos]; }
    public static int ReadUnsignedByte(byte[] a, int pos) { return a[pos]; }
    public static int ReadUnsignedShort(byte[] a, int pos) { return (a[pos] << 8) | a[pos + 1]; }
    public static short ReadShort(byte[] a, int pos) { return (short)ReadUnsignedShort(a, pos); }
    public static char ReadChar(byte[] a, int pos) { return (char)ReadUnsignedShort(a, pos); }

    public static int ReadInt(byte[] a, int pos)
    {
        return (a[pos] << 24) | (a[pos + 1] << 16) | (a[pos + 2] << 8) | a[pos + 3];
    }

    public static long ReadLong(byte[] a, int pos)
    {
        return ((long)ReadInt(a, pos) << 32) | (uint)ReadInt(a, pos + 4);
    }

    // Numeric conversions, not reinterpretations of the bits.
    public static float ReadFloat(byte[] a, int pos) { return ReadInt(a, pos); }
    public static double ReadDouble(byte[] a, int pos) { return ReadLong(a, pos); }

    public static void WriteBoolean(bool v, byte[] a, int pos) { a[pos] = (byte)(v ? 1 : 0); }
    public static void WriteByte(int v, byte[] a, int pos) { a[pos] = (byte)v; }

    public static void WriteShort(int v, byte[] a, int pos)
    {
        a[pos] = (byte)(v >> 8);
        a[pos + 1] = (byte)v;
    }

    public static void WriteInt(int v, byte[] a, int pos)
    {
        a[pos] = (byte)(v >> 24);
        a[pos + 1] = (byte)(v >> 16);
        a[pos + 2] = (byte)(v >> 8);
        a[pos + 3] = (byte)v;
    }

    // The caller has made room for the four bytes at p.
    internal static unsafe void WriteInt(int v, byte* p)
    {
        p[0] = (byte)(v >> 24);
        p[1] = (byte)(v >> 16);
        p[2] = (byte)(v >> 8);
        p[3] = (byte)v;
    }

    public static void WriteLong(long v, byte[] a, int pos)
    {
        WriteInt((int)(v >> 32), a, pos);
        WriteInt((int)v, a, pos + 4);
    }

    // A float or double is stored as its value rounded to the nearest 32-bit
    // integer (halves to even); values outside that range overflow.
    public static void WriteFloat(float v, byte[] a, int pos)
    {
        WriteInt(checked((int)Math.Round((double)v, MidpointRounding.ToEven)), a, pos);
    }

    public static void WriteDouble(double v, byte[] a, int pos)
    {
        WriteLong(checked((int)Math.Round(v, MidpointRounding.ToEven)), a, pos);
    }

    public static int GetLengthSize(int firstByte)
    {
        firstByte &= 0xFF;
        if (firstByte >= 0x80) return 1;
        if (firstByte >= 0x40) return 2;
        if (firstByte >= 0x20) return 4;
        throw new InvalidOperationException(typeof(ByteKit).Name + LengthSizeText + firstByte);
    }

    public static int ReadLength(byte[] a, int pos)
    {
        int b = a[pos];
        if (b >= 0x80) return b - 0x80;
        if (b >= 0x40) return ReadUnsignedShort(a, pos) - 0x4000;
        if (b >= 0x20) return ReadInt(a, pos) - 0x20000000;
        throw new InvalidOperationException(typeof(ByteKit).Name + ReadLengthText + b);
    }

    public static int GetLengthSizeOf(int length)
    {
        if (length < 0 || length > MaxLength)
            throw new InvalidOperationException(typeof(ByteKit).Name + LengthRangeText + length);
        if (length < 0x80) return 1;
        if (length < 0x4000) return 2;
        return 4;
    }

    public static int WriteLength(int length, byte[] a, int pos)
    {
        int size = GetLengthSizeOf(length);
        if (size == 1) WriteByte(length + 0x80, a, pos);
        else if (size == 2) WriteShort(length + 0x4000, a, pos);
        else WriteInt(length + 0x20000000, a, pos);
        return size;
    }

    public static int WriteLength(ByteBuffer buffer, int length)
    {
        int size = GetLengthSizeOf(length);
        if (size == 1) buffer.WriteByte(length + 0x80);
        else if (size == 2) buffer.WriteShort(length + 0x4000);
        else buffer.WriteInt(length + 0x20000000);
        return size;
    }

    private static int UtfUnitLength(int c)
    {
        if (c >= 0x0001 && c <= 0x007F) return 1;
        if (c <= 0x07FF) return 2;
        return 3;
    }

    public static int GetUtfLength(string s, int start, int end)
    {
        int n = 0;
        for (int i = start; i < end; i++) n += UtfUnitLength(s[i]);
        return n;
    }

    public static int GetUtfLength(char[] s, int start, int end)
    {
        int n = 0;
        for (int i = start; i < end; i++) n += UtfUnitLength(s[i]);
        return n;
    }

    private static int WriteUtfUnit(int c, byte[] a, int pos)
    {
        if (c >= 0x0001 && c <= 0x007F)
        {
            a[pos] = (byte)c;
            return 1;
        }
        if (c <= 0x07FF)
        {
            a[pos] = (byte)(0xC0 | ((c >> 6) & 0x1F));
            a[pos + 1] = (byte)(0x80 | (c & 0x3F));
            return 2;
        }
        a[pos] = (byte)(0xE0 | ((c >> 12) & 0x0F));
        a[pos + 1] = (byte)(0x80 | ((c >> 6) & 0x3F));
        a[pos + 2] = (byte)(0x80 | (c & 0x3F));
        return 3;
    }

    // The caller has made room for GetUtfLength bytes.
    public static void WriteUtf(string s, int start, int end, byte[] a, int pos)
    {
        for (int i = start; i < end; i++) pos += WriteUtfUnit(s[i], a, pos);
    }

    public static void WriteUtf(char[] s, int start, int end, byte[] a, int pos)
    {
        for (int i = start; i < end; i++) pos += WriteUtfUnit(s[i], a, pos);
    }

    // Writes the low byte of each character of s at a[pos] on, and returns
    // all the characters or-ed together, from which the caller tells whether
    // every one fitted (below 0x100 for Latin-1, below 0x80 for ASCII). The
    // caller has made room for s.Length bytes, which is checked once before
    // the characters are copied through pointers, four per step: names and
    // short texts are copied this way once per encoded term.
    internal static unsafe int WriteNarrow(string s, byte[] a, int pos)
    {
        int n = s.Length;
        if (pos < 0 || a.Length - pos < n) throw new ArgumentOutOfRangeException("pos", pos, "no room for " + n + " bytes");
        if (n == 0) return 0;
        fixed (byte* to = &a[pos]) return WriteNarrow(s, to);
    }

    // WriteNarrow at to, where the caller has made room for s.Length bytes.
    internal static unsafe int WriteNarrow(string s, byte* to)
    {
        int n = s.Length;
        ulong wide = 0;
        fixed (char* from = s)
        {
            int i = 0;
            // Four characters as one number hold their low bytes in this
            // order on a machine that keeps the lowest byte first.
            int whole = BitConverter.IsLittleEndian ? n & ~3 : 0;
            for (; i < whole; i += 4)
            {
                ulong four = *(ulong*)(from + i);
                wide |= four;
                *(uint*)(to + i) = (uint)(four & 0xFF) | (uint)((four >> 8) & 0xFF00) |
                                   (uint)((four >> 16) & 0xFF0000) | (uint)((four >> 24) & 0xFF000000);
            }
            // The last one to three characters of a text of four or more
            // are the end of its last four, written again over what the
            // loop wrote.
            if (i < n && whole != 0)
            {
                i = n - 4;
                ulong four = *(ulong*)(from + i);
                wide |= four;
                *(uint*)(to + i) = (uint)(four & 0xFF) | (uint)((four >> 8) & 0xFF00) |
                                   (uint)((four >> 16) & 0xFF0000) | (uint)((four >> 24) & 0xFF000000);
                i = n;
            }
            for (; i < n; i++)
            {
                char c = from[i];
                wide |= c;
                to[i] = (byte)c;
            }
        }
        wide |= wide >> 32;
        return (int)((wide | (wide >> 16)) & 0xFFFF);
    }

    public static byte[] EncodeUtf(string s)
    {
        byte[] a = new byte[GetUtfLength(s, 0, s.Length)];
        WriteUtf(s, 0, s.Length, a, 0);
        return a;
    }

    // Returns the number of chars stored, or -1 for malformed input. chars
    // must hold at least count elements.
    public static int DecodeUtfChars(byte[] a, int pos, int count, char[] chars)
    {
        int end = pos + count;
        int n = 0;
        while (pos < end)
        {
            int b = a[pos];
            switch (b >> 4)
            {
                case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
                    chars[n++] = (char)b;
                    pos += 1;
                    break;
                case 12: case 13:
                {
                    pos += 2;
                    if (pos > end) return -1;
                    int b2 = a[pos - 1];
                    if ((b2 & 0xC0) != 0x80) return -1;
                    chars[n++] = (char)(((b & 0x1F) << 6) | (b2 & 0x3F));
                    break;
                }
                case 14:
                {
                    pos += 3;
                    if (pos > end) return -1;
                    int b2 = a[pos - 2];
                    int b3 = a[pos - 1];
                    if ((b2 & 0xC0) != 0x80 || (b3 & 0xC0) != 0x80) return -1;
                    chars[n++] = (char)(((b & 0x0F) << 12) | ((b2 & 0x3F) << 6) | (b3 & 0x3F));
                    break;
                }
                default:
                    return -1;
            }
        }
        return n;
    }

    public static string DecodeUtf(byte[] a)
    {
        return DecodeUtf(a, 0, a.Length);
    }

    public static string DecodeUtf(byte[] a, int pos, int count)
    {
        char[] chars = new char[count];
        int n = DecodeUtfChars(a, pos, count, chars);
        return n < 0 ? null : new string(chars, 0, n);
    }

    public static string BytesToString(byte[] a)
    {
        return BytesToString(a, 0, a.Length);
    }

    public static string BytesToString(byte[] a, int pos, int count)
    {
        char[] chars = new char[count];
        for (int i = 0; i < count; i++) chars[i] = (char)a[pos + i];
        return new string(chars);
    }
}
