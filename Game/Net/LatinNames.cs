// Names read from the wire one byte per character (atoms, message keys and
// commands). A game speaks a small vocabulary of them, so the texts are kept
// in a small table and handed out again when the same bytes come back,
// instead of building a new text each time. The table has a fixed size and
// only holds short names, whatever the input.
internal static class LatinNames
{
    private const int Slots = 512;
    private const int MaxKept = 64;

    // A kept text with its first (up to) eight bytes as one number, so most
    // names are matched by one comparison. Entries are never changed: a
    // slot is replaced whole, so a reader on another thread sees either the
    // old entry or the new one.
    private sealed class Entry
    {
        internal readonly long head;
        internal readonly string text;

        internal Entry(long head, string text)
        {
            this.head = head;
            this.text = text;
        }
    }

    private static readonly Entry[] kept = new Entry[Slots];

    // The text of the n bytes at a[at], one character (code 0 to 255) per byte.
    internal static string Read(byte[] a, int at, int n)
    {
        if (n == 0 || n > MaxKept) return ByteKit.BytesToString(a, at, n);
        long head;
        if (n >= 8)
        {
            head = ((long)((a[at] << 24) | (a[at + 1] << 16) | (a[at + 2] << 8) | a[at + 3]) << 32) |
                   (uint)((a[at + 4] << 24) | (a[at + 5] << 16) | (a[at + 6] << 8) | a[at + 7]);
        }
        else
        {
            head = 0;
            for (int i = 0; i < n; i++) head = (head << 8) | a[at + i];
        }
        int h = (int)head ^ (int)(head >> 32);
        h = (h ^ (h >> 15)) * 31 + n * 7 + a[at + n - 1];
        int slot = (h ^ (h >> 9)) & (Slots - 1);
        Entry e = kept[slot];
        if (e != null && e.head == head && e.text.Length == n)
        {
            string s = e.text;
            int i = 8;
            while (i < n && s[i] == a[at + i]) i++;
            if (i >= n) return s;
        }
        string text = ByteKit.BytesToString(a, at, n);
        kept[slot] = new Entry(head, text);
        return text;
    }
}
