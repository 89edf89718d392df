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
