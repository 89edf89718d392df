// Names read from the wire one byte per character (atoms, message keys and
// commands), and the texts of ASCII strings. A game speaks a small
// vocabulary of them, so the texts are kept in small tables and handed out
// again when the same bytes come back, instead of building a new text each
// time; a text cannot be changed, so handing one out twice is safe, and
// neither can the atom kept beside a name (Atom). The
// tables have a fixed size and only hold short names, whatever the input.
//
// Each thread that reads has tables of its own, so an entry is only ever
// changed by the thread that reads it. The readers take a pointer to the n
// bytes of a name that their caller has checked to lie inside its data, and
// read no byte beyond them.
using System;

internal static unsafe class LatinNames
{
    private const int Slots = 512;
    internal const int MaxKept = 64;

    // A kept text with its first (up to) eight bytes as one number and its
    // length beside it, so most names are matched by two comparisons on the
    // slot itself, without a look at the text.
    internal struct Entry
    {
        internal long head;
        internal int length;
        internal string text;
        // The atom of the text, made when first read as one.
        internal ErlAtom atom;
    }

    [ThreadStatic] private static Entry[] names;
    // ASCII texts of strings, kept apart so that the data of replies does
    // not push the vocabulary out of its table.
    [ThreadStatic] private static Entry[] texts;

    // The tables of the calling thread.
    internal static Entry[] Names { get { return names ?? (names = new Entry[Slots]); } }
    internal static Entry[] Texts { get { return texts ?? (texts = new Entry[Slots]); } }

    // The text of the n bytes at a[at], one character (code 0 to 255) per byte.
    internal static string Read(byte[] a, int at, int n)
    {
        if (at < 0 || n < 0 || n > a.Length - at) throw new ArgumentOutOfRangeException("n");
        if (n == 0) return "";
        fixed (byte* p = a) return Name(Names, p + at, n);
    }

    // The text of the n (at least 1) bytes at s, kept in table (Names).
    internal static string Name(Entry[] table, byte* s, int n)
    {
        if (n > MaxKept) return Widen(s, n);
        return Find(table, s, n, false);
    }

    // The text of the n bytes at s when every one is ASCII (so that it is
    // also their UTF-8 text), else null; kept in table (Texts) when n is 1 to
    // MaxKept.
    internal static string Ascii(Entry[] table, byte* s, int n)
    {
        if (n == 0) return "";
        if (n > MaxKept) return Wide(s, n) ? null : Widen(s, n);
        return Find(table, s, n, true);
    }

    // The kept text of the n (1 to MaxKept) bytes at s, kept when missing;
    // when ascii, null for bytes beyond ASCII, which are not kept. A name
    // found again, the usual case, costs no call: its first (up to) eight
    // bytes are read as one number in at most three loads that stay within
    // its n bytes, and most names are matched by that number and their
    // length. The number is only compared with numbers made here, so the
    // machine's byte order does not matter.
    internal static string Find(Entry[] table, byte* s, int n, bool ascii)
    {
        long head = Head(s, n);
        int h = (int)head ^ (int)(head >> 32);
        h = (h ^ (h >> 15)) * 31 + n * 7 + s[n - 1];
        ref Entry e = ref table[(h ^ (h >> 9)) & (Slots - 1)];
        if (e.head == head && e.length == n)
        {
            string text = e.text;
            if (n <= 8) return text;
            int i = 8;
            while (i < n && text[i] == s[i]) i++;
            if (i >= n) return text;
        }
        return Add(ref e, head, s, n, ascii);
    }

    // The slot of the n bytes at s, as Find picks it.
    private static int Slot(byte* s, int n)
    {
        return Slot(Head(s, n), s, n);
    }

    private static int Slot(long head, byte* s, int n)
    {
        int h = (int)head ^ (int)(head >> 32);
        h = (h ^ (h >> 15)) * 31 + n * 7 + s[n - 1];
        return (h ^ (h >> 9)) & (Slots - 1);
    }

    // The first (up to) eight of the n bytes at s as one number, as Find
    // makes it.
    private static long Head(byte* s, int n)
    {
        long head;
        if (n >= 8) head = *(long*)s;
        else
        {
            head = 0;
            int i = 0;
            if ((n & 4) != 0)
            {
                head = *(uint*)s;
                i = 4;
            }
            if ((n & 2) != 0)
            {
                head |= (long)*(ushort*)(s + i) << (i << 3);
                i += 2;
            }
            if ((n & 1) != 0) head |= (long)s[i] << (i << 3);
        }
        return head;
    }

    // Keeps the n bytes at s with their head in e, in place of what it held.
    private static string Add(ref Entry e, long head, byte* s, int n, bool ascii)
    {
        if (ascii && Wide(s, n)) return null;
        string text = Widen(s, n);
        e.head = head;
        e.length = n;
        e.text = text;
        e.atom = null;
        return text;
    }

    // The atom of the n (at least 1) bytes at s as read from the wire: the
    // one kept beside its name in table (Names), so that every read of a
    // name of the vocabulary gives the same term; a name too long to keep
    // is a new one.
    internal static ErlAtom Atom(Entry[] table, byte* s, int n)
    {
        if (n > MaxKept) return new ErlAtom(Widen(s, n), ErlAtom.Tag);
        string text = Find(table, s, n, false);
        // Find leaves the name in the slot of its bytes.
        ref Entry e = ref table[Slot(s, n)];
        ErlAtom atom = e.atom;
        if (atom != null && (object)atom.value == (object)text) return atom;
        atom = new ErlAtom(text, ErlAtom.Tag);
        if ((object)e.text == (object)text) e.atom = atom;
        return atom;
    }

    private static bool Wide(byte* s, int n)
    {
        int wide = 0;
        for (int i = 0; i < n; i++) wide |= s[i];
        return wide >= 0x80;
    }

    // A new text of the n bytes at s, one character per byte.
    private static string Widen(byte* s, int n)
    {
        string text = new string('\0', n);
        fixed (char* d = text)
        {
            for (int i = 0; i < n; i++) d[i] = (char)s[i];
        }
        return text;
    }
}
