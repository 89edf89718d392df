// A whole number past 32 bits, as the server's encoder writes it: a big
// integer (tag 110, or 111 for a long digit count) of its sign and
// little-endian digit bytes. The client reads those that fit in 64 bits;
// readers that want 32 bits refuse the rest by its text.
using System.Globalization;

public class ErlLong : ErlTerm
{
    public const int Tag = 110;
    public const int LargeTag = 111;
    public const int MaxDigits = 8;

    public long value;

    public ErlLong() { }

    public ErlLong(long value) { this.value = value; }

    public override bool IsTag(int t) { return t == Tag || t == LargeTag; }

    public override void Decode(ByteBuffer buffer)
    {
        ReadTag(buffer);
    }

    // The value of n digit bytes at `at` with the sign byte before them;
    // false when it does not fit in 64 bits.
    public static unsafe bool TryRead(byte* p, int at, int n, bool negative, out long value)
    {
        value = 0;
        ulong m = 0;
        for (int i = n - 1; i >= 0; i--)
        {
            if (i >= MaxDigits)
            {
                if (p[at + i] != 0) return false;
                continue;
            }
            m = (m << 8) | p[at + i];
        }
        if (!negative && m > long.MaxValue) return false;
        if (negative && m > (ulong)long.MaxValue + 1) return false;
        value = negative ? (long)(0 - m) : (long)m;
        return true;
    }

    public override string GetValueText() { return value.ToString(CultureInfo.InvariantCulture); }
}
