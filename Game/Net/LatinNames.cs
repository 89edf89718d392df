// Names read from the wire one byte per character (atoms, message keys and
// commands). A game speaks a small vocabulary of them, so the texts are kept
// in a small table indexed by a hash of their bytes and handed out again when
// the same bytes come back, instead of building a new text each time. The
// table has a fixed size and only holds short names, whatever the input.
internal static class LatinNames
{
    private const int Slots = 512;
    private const int MaxKept = 64;

    private static readonly string[] kept = new string[Slots];

    // The text of the n bytes at a[at], one character (code 0 to 255) per byte.
    internal static string Read(byte[] a, int at, int n)
    {
        if (n > MaxKept) return ByteKit.BytesToString(a, at, n);
        // Length, first, middle and last byte tell the names of a game apart
        // well enough; the comparison below settles it.
        int h = (((n * 31 + a[at]) * 31 + a[at + (n >> 1)]) * 31) + a[at + n - 1];
        int slot = (h ^ (h >> 9)) & (Slots - 1);
        // One read of the slot: another thread may replace it meanwhile.
        string s = kept[slot];
        if (s != null && s.Length == n)
        {
            int i = 0;
            while (i < n && s[i] == a[at + i]) i++;
            if (i == n) return s;
        }
        s = ByteKit.BytesToString(a, at, n);
        kept[slot] = s;
        return s;
    }
}
