// A text (tag 107). Sent as u16 prefix, tag and UTF-8 bytes; received in the
// standard layout (tag, u16 count, bytes), which also carries lists of small
// integers, so the raw bytes are kept beside the decoded text.
using System.Text;

public class ErlString : ErlTerm
{
    public const int Tag = 107;

    // The text, and in store the raw buffer. A string read from the wire
    // keeps at first only its own copy of the bytes in store: the text and
    // the raw buffer over those bytes are made together when either is
    // first asked for, so a reply whose strings are never looked at does
    // not pay for them, and a change to the raw bytes never shows in the
    // text. A string of ASCII bytes, the usual case, is its own text: it
    // keeps the (shared) text at once and RawOfText in store, and its raw
    // bytes are made from the text when first asked for. Two fields keep a
    // read string, one of the most frequent terms, small.
    private string text;
    private object store;

    private static readonly object RawOfText = new object();

    public ErlString(string value)
    {
        text = value;
        store = new ByteBuffer();
    }

    private ErlString() { }

    public string value
    {
        get
        {
            if (store is byte[]) Make();
            return text;
        }
        set
        {
            if (Pending) Make();
            text = value;
        }
    }

    public ByteBuffer raw
    {
        get
        {
            if (Pending) Make();
            return (ByteBuffer)store;
        }
        set
        {
            if (Pending) Make();
            store = value;
        }
    }

    private bool Pending { get { return store == RawOfText || store is byte[]; } }

    private void Make()
    {
        if (store == RawOfText)
        {
            string s = text;
            byte[] bytes = new byte[s.Length];
            ByteKit.WriteNarrow(s, bytes, 0);
            store = new ByteBuffer(bytes);
            return;
        }
        byte[] received = (byte[])store;
        text = Encoding.UTF8.GetString(received);
        store = new ByteBuffer(received);
    }

    public string Value { get { return value; } set { this.value = value; } }
    public ByteBuffer Raw { get { return raw; } }

    public override bool IsTag(int t) { return t == Tag; }

    // The prefixed layout that Encode writes.
    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        if (buffer.Position < 3) throw new ErlDecodeException("string without its prefix");
        buffer.SetPosition(buffer.Position - 3);
        int n = buffer.ReadUnsignedShort() - 1;
        buffer.ReadByte();
        if (n < 0) throw new ErlDecodeException("string prefix 0");
        ErlCodec.Need(buffer, n);
        Take(buffer.GetArray(), buffer.Position, n);
        buffer.SetPosition(buffer.Position + n);
    }

    public void ReadStandard(ByteBuffer buffer)
    {
        if (ReadTag(buffer)) ErlCodec.ReadBodyInPlace(this, buffer);
    }

    // The string of the n bytes at s in the standard layout, which the
    // caller has checked to lie inside its data; texts is the thread's
    // table of ASCII texts (LatinNames.Texts).
    internal static unsafe ErlString Read(byte* s, int n, LatinNames.Entry[] texts)
    {
        ErlString r = new ErlString();
        r.readTag = Tag;
        // The usual short text straight from the table.
        string ascii = n > 0 && n <= LatinNames.MaxKept ? LatinNames.Find(texts, s, n, true) : LatinNames.Ascii(texts, s, n);
        if (ascii != null)
        {
            r.text = ascii;
            r.store = RawOfText;
        }
        else r.store = Copy(s, n);
        return r;
    }

    // The standard layout after the tag: a u16 count, then the bytes.
    internal sealed override void ReadBody(ref TermCursor c)
    {
        int at = c.at;
        if (c.end - at < 2) throw c.Short(2);
        int n = (c.data[at] << 8) | c.data[at + 1];
        c.at = at += 2;
        if (c.end - at < n) throw c.Short(n);
        Take(c.data, at, n);
        c.at = at + n;
    }

    // Keeps the text of the n bytes at a[at] when they are ASCII, else a
    // copy of them; the text and raw come from it.
    private unsafe void Take(byte[] a, int at, int n)
    {
        if (at < 0 || n < 0 || n > a.Length - at) throw new System.ArgumentOutOfRangeException("n");
        fixed (byte* p = a) Take(p + at, n);
    }

    private unsafe void Take(byte* s, int n)
    {
        string ascii = LatinNames.Ascii(LatinNames.Texts, s, n);
        if (ascii != null)
        {
            text = ascii;
            store = RawOfText;
        }
        else store = Copy(s, n);
    }

    private static unsafe byte[] Copy(byte* s, int n)
    {
        byte[] bytes = new byte[n];
        fixed (byte* d = bytes)
        {
            for (int i = 0; i < n; i++) d[i] = s[i];
        }
        return bytes;
    }

    public override void Encode(ByteBuffer buffer)
    {
        // A text read as ASCII is its text as it stands.
        string s = store == RawOfText ? text : value;
        int n = s == null ? 0 : s.Length;
        if (n == 0)
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        // A text of plain ASCII, the usual case, is its own UTF-8: it is
        // written straight into the storage when it fits. A character
        // beyond ASCII gives the claimed bytes back to the general path,
        // which writes over them.
        byte[] a = buffer.array;
        int at = buffer.top;
        if (n < 0xFFFF && at >= 0 && a.Length - at >= 3 + n)
        {
            buffer.top = at + 3 + n;
            a[at] = (byte)((n + 1) >> 8);
            a[at + 1] = (byte)(n + 1);
            a[at + 2] = Tag;
            if (ByteKit.WriteNarrow(s, a, at + 3) < 0x80) return;
            buffer.top = at;
        }
        byte[] bytes = GameUtil.GetUtf8Bytes(s);
        if (bytes == null) throw new System.ArgumentException("text not encodable as UTF-8, length " + n);
        WritePrefix(buffer, bytes.Length + 1);
        buffer.WriteByte(Tag);
        buffer.WriteBytes(bytes);
    }

    // The text's layout when it is all ASCII (the usual case), so that it is
    // its own UTF-8: the count, the tag and a byte per character.
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        object o = store;
        if (o != RawOfText && o is byte[]) return -1;
        string s = text;
        int n = s == null ? 0 : s.Length;
        if (n == 0 || n >= 0xFFFF || left - 3 < n) return -1;
        if (ByteKit.WriteNarrow(s, p + 3) >= 0x80) return -1;
        p[0] = (byte)((n + 1) >> 8);
        p[1] = (byte)(n + 1);
        p[2] = Tag;
        return 3 + n;
    }

    private bool StartsWithZero()
    {
        object o = store;
        if (o == RawOfText) return text.Length > 0 && text[0] == 0;
        byte[] b = o as byte[];
        if (b != null) return b.Length > 0 && b[0] == 0;
        ByteBuffer r = (ByteBuffer)o;
        return r != null && r.Top > 0 && r.GetByteAt(0) == 0;
    }

    public string ByteListText()
    {
        ByteBuffer r = raw;
        StringBuilder s = new StringBuilder(TextForm.Open);
        for (int i = 0; i < r.Top; i++)
        {
            if (i > 0) s.Append(TextForm.Separator);
            s.Append(r.GetByteAt(i));
        }
        return s.Append(TextForm.Close).ToString();
    }

    public override string GetValueText()
    {
        if (StartsWithZero()) return ByteListText();
        return value ?? "";
    }

    public override string ToText(string key)
    {
        if (StartsWithZero()) return key + ":" + ByteListText();
        if (!string.IsNullOrEmpty(value)) return key + ":" + Quote(value);
        return key + ":" + TextForm.EmptyString;
    }
}
