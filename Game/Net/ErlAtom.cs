// An atom (tag 100): a name of Latin-1 characters, one byte each.
using System;

public class ErlAtom : ErlTerm
{
    public const int Tag = 100;

    public string value;

    public ErlAtom(string value) { this.value = value; }

    public string Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (ReadTag(buffer)) ErlCodec.ReadBodyInPlace(this, buffer);
    }

    internal sealed override void ReadBody(ref TermCursor c)
    {
        int at = c.at;
        if (c.end - at < 2) throw c.Short(2);
        int n = (short)((c.data[at] << 8) | c.data[at + 1]);
        c.at = at += 2;
        if (n <= 0)
        {
            value = "";
            return;
        }
        if (c.end - at < n) throw c.Short(n);
        value = LatinNames.Read(c.data, at, n);
        c.at = at + n;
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
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        string s = value;
        int n = s == null ? 0 : s.Length;
        if (n == 0 || n > 0xFFFF || left - 3 < n) return -1;
        if (ByteKit.WriteNarrow(s, p + 3) > 0xFF) return -1;
        p[0] = Tag;
        p[1] = (byte)(n >> 8);
        p[2] = (byte)n;
        return 3 + n;
    }

    public override string GetValueText() { return value ?? ""; }

    public override string ToText(string key)
    {
        return Quote(key) + TextForm.KeySeparator + Quote(value);
    }
}
