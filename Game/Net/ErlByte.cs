// An integer of 0 to 255 (tag 97).
public class ErlByte : ErlTerm
{
    public const int Tag = 97;

    public int value;

    public ErlByte(int value) { this.value = value; }

    public int Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        ErlCodec.Need(buffer, 1);
        value = buffer.ReadUnsignedByte();
    }

    // The readers' path: the term after its tag, read in place.
    internal static ErlByte Read(ref TermCursor c)
    {
        int at = c.at;
        if (c.end - at < 1) throw c.Short(1);
        ErlByte b = new ErlByte(c.data[at]);
        b.tag = Tag;
        c.at = at + 1;
        return b;
    }

    public override void Encode(ByteBuffer buffer)
    {
        buffer.WriteShort(2);
        buffer.WriteByte(Tag);
        buffer.WriteByte(value);
    }

    public override string GetValueText() { return value.ToString(); }

    public override string ToText(string key)
    {
        return Quote(key ?? TextForm.ByteNullKey) + TextForm.KeySeparator + value;
    }
}
