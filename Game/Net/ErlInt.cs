// A signed 32-bit integer (tag 98).
public class ErlInt : ErlTerm
{
    public const int Tag = 98;

    public int value;

    public ErlInt(int value) { this.value = value; }

    public int Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        ErlCodec.Need(buffer, 4);
        value = buffer.ReadInt();
    }

    // The readers' path: the term after its tag, read in place.
    internal static ErlInt Read(ref TermCursor c)
    {
        int at = c.at;
        if (c.end - at < 4) throw c.Short(4);
        byte[] a = c.data;
        ErlInt i = new ErlInt((a[at] << 24) | (a[at + 1] << 16) | (a[at + 2] << 8) | a[at + 3]);
        i.tag = Tag;
        c.at = at + 4;
        return i;
    }

    public override void Encode(ByteBuffer buffer)
    {
        buffer.WriteShort(5);
        buffer.WriteByte(Tag);
        buffer.WriteInt(value);
    }

    public override string GetValueText() { return value.ToString(); }

    public override string ToText(string key)
    {
        if (key == null) return TextForm.IntNullKeyPrefix + value;
        return key + ":" + value;
    }
}
