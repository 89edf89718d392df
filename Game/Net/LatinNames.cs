// Names read from the wire one byte per character (atoms, message keys and
// commands). A game speaks a small vocabulary of them, so the texts are kept
// in a small table and handed out again when the same bytes come back,
// instead of building a new text each time; an atom read from the wire is
// kept with its name and handed out again too (a read term is only looked
// at, see SharedTerms). The table has a fixed size and only holds short
// names, whatever the input.
using System;

internal static class LatinNames
{
    private const int Slots = 512;
    private const int MaxKept = 64;

    // A kept text with its first (up to) eight bytes as one number and its
    // length beside it, so most names are matched by two comparisons on the
    // entry itself, without a look at the text. Entries are never changed:
    // a slot is replaced whole, so a reader on another thread sees either
    // the old entry or the new one.
    private sealed class Entry
    {
        internal readonly long head;
        internal readonly int length;
        internal readonly string text;
        // Made when the name is first read as an atom; a race makes two and
        // either serves.
        internal ErlAtom atom;

        internal Entry(long head, string text)
        {
            this.head = head;
            this.text = text;
            length = text.Length;
        }
    }

    private static readonly Entry[] names = new Entry[Slots];
    // ASCII texts of strings, kept apart so that the data of replies does
    // not push the vocabulary out of its table.
    private static readonly Entry[] texts = new Entry[Slots];

    // The text of the n bytes at a[at], one character (code 0 to 255) per byte.
    internal static string Read(byte[] a, int at, int n)
    {
        if (n == 0 || n > MaxKept) return ByteKit.BytesToString(a, at, n);
        return Find(names, a, at, n).text;
    }

    // The atom of the n (at least 1) bytes at a[at].
    internal static ErlAtom ReadAtom(byte[] a, int at, int n)
    {
        if (n > MaxKept) return NewAtom(ByteKit.BytesToString(a, at, n));
        Entry e = Find(names, a, at, n);
        ErlAtom atom = e.atom;
        if (atom == null)
        {
            atom = NewAtom(e.text);
            e.atom = atom;
        }
        return atom;
    }

    private static ErlAtom NewAtom(string name)
    {
        ErlAtom atom = new ErlAtom(name);
        atom.tag = ErlAtom.Tag;
        return atom;
    }

    // The text of the n bytes at a[at] when every one is ASCII (so that it
    // is also their UTF-8 text), else null; kept when n is 1 to MaxKept.
    internal static string ReadAscii(byte[] a, int at, int n)
    {
        if (n == 0) return "";
        if (n <= MaxKept)
        {
            Entry e = Find(texts, a, at, n);
            return e != null ? e.text : null;
        }
        int wide = 0;
        for (int i = 0; i < n; i++) wide |= a[at + i];
        return wide < 0x80 ? ByteKit.BytesToString(a, at, n) : null;
    }

    // The entry of the n (1 to MaxKept) bytes at a[at] in table, made when
    // missing; the texts table makes none for bytes beyond ASCII and gives
    // null for them. A name found again, the usual case, costs no call but
    // the read of its head; a new one is added by Add.
    private static Entry Find(Entry[] table, byte[] a, int at, int n)
    {
        // The first eight bytes as one number (in the machine's order: it
        // is only compared with numbers made here); a shorter name keeps
        // only its own bytes of them.
        long head;
        if (a.Length - at >= 8 && BitConverter.IsLittleEndian)
        {
            head = BitConverter.ToInt64(a, at);
            if (n < 8) head &= (1L << (n << 3)) - 1;
        }
        else head = HeadOf(a, at, n);
        int h = (int)head ^ (int)(head >> 32);
        h = (h ^ (h >> 15)) * 31 + n * 7 + a[at + n - 1];
        int slot = (h ^ (h >> 9)) & (Slots - 1);
        Entry e = table[slot];
        if (e != null && e.head == head && e.length == n)
        {
            if (n <= 8) return e;
            string s = e.text;
            int i = 8;
            while (i < n && s[i] == a[at + i]) i++;
            if (i >= n) return e;
        }
        return Add(table, slot, head, a, at, n);
    }

    // The head of the name at a[at] read byte by byte, for a name too near
    // the end of its array to read eight bytes at once, or a machine whose
    // numbers keep their highest byte first.
    private static long HeadOf(byte[] a, int at, int n)
    {
        long head = 0;
        for (int i = 0; i < n && i < 8; i++) head |= (long)a[at + i] << (BitConverter.IsLittleEndian ? i << 3 : (7 - i) << 3);
        if (!BitConverter.IsLittleEndian && n < 8) head = (long)((ulong)head >> ((8 - n) << 3));
        return head;
    }

    // Keeps the n bytes at a[at] with their head in the slot, in place of
    // what it held.
    private static Entry Add(Entry[] table, int slot, long head, byte[] a, int at, int n)
    {
        if (table == texts)
        {
            int wide = 0;
            for (int i = 0; i < n; i++) wide |= a[at + i];
            if (wide >= 0x80) return null;
        }
        Entry e = new Entry(head, ByteKit.BytesToString(a, at, n));
        table[slot] = e;
        return e;
    }
}
