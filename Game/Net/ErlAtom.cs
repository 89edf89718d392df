// An atom (tag 100): a name of Latin-1 characters, one byte each. It cannot
// be changed once made, so the readers hand out one term for each name
// (LatinNames.Atom).
using System;

public class ErlAtom : ErlSharedTerm
{
    public const int Tag = 100;

    public readonly string value;
    private readonly int readAs;

    public ErlAtom(string value) { this.value = value; }

    internal ErlAtom(string value, int readAs)
    {
        this.value = value;
        this.readAs = readAs;
    }

    // The atom of the empty name as read from the wire.
    internal static readonly ErlAtom ReadEmpty = new ErlAtom("", Tag);

    public string Value { get { return value; } }

    public override int tag { get { return readAs; } }

    public override bool IsTag(int t) { return t == Tag; }

    // The readers of ErlCodec read the term; this one cannot be changed.
    public override void Decode(ByteBuffer buffer)
    {
        throw Unchangeable("ErlAtom");
    }

    public override void Encode(ByteBuffer buffer)
    {
        string s = value;
        int n = s == null ? 0 : s.Length;
        if (n == 0)
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        // The wire holds one byte per character and a 16-bit count; a name
        // that does not fit would reach the server altered.
        if (n > 0xFFFF) throw new ArgumentException("atom too long: " + n);
        byte[] a = buffer.array;
        int at = buffer.top;
        if (at >= 0 && a.Length - at >= 3 + n)
        {
            // Written in place while the characters are checked; a name
            // that fails the check gives the bytes back.
            buffer.top = at + 3 + n;
            a[at] = Tag;
            a[at + 1] = (byte)(n >> 8);
            a[at + 2] = (byte)n;
            if (ByteKit.WriteNarrow(s, a, at + 3) <= 0xFF) return;
            buffer.top = at;
        }
        for (int i = 0; i < n; i++)
            if (s[i] > 0xFF) throw new ArgumentException("atom character beyond Latin-1: " + (int)s[i]);
        buffer.WriteByte(Tag);
        buffer.WriteShort(n);
        for (int i = 0; i < n; i++) buffer.WriteByte(s[i]);
    }

    // The name's layout: the tag, the count and a byte per character; -1
    // for a character beyond Latin-1, which Encode refuses.
    // The first one written this way makes the atom's layout (SetLayout),
    // which the container writers copy from then on.
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        string s = value;
        int n = s == null ? 0 : s.Length;
        if (n == 0 || n > 0xFFFF || left - 3 < n) return -1;
        if (ByteKit.WriteNarrow(s, p + 3) > 0xFF) return -1;
        p[0] = Tag;
        p[1] = (byte)(n >> 8);
        p[2] = (byte)n;
        if (layoutLength == 0)
        {
            byte[] bytes = new byte[3 + n];
            for (int i = 0; i < bytes.Length; i++) bytes[i] = p[i];
            SetLayout(bytes, bytes.Length);
        }
        return 3 + n;
    }

    public override string GetValueText() { return value ?? ""; }

    public override string ToText(string key)
    {
        return Quote(key) + TextForm.KeySeparator + Quote(value);
    }
}
