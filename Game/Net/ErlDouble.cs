// A double sent under the integer tag with 8 bytes. Nothing in the game
// builds one; it is kept for the layout.
public class ErlDouble : ErlTerm
{
    public const int Tag = 98;

    public double value;

    public ErlDouble(double value) { this.value = value; }

    public double Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        ErlCodec.Need(buffer, 8);
        value = buffer.ReadDouble();
    }

    public override void Encode(ByteBuffer buffer)
    {
        buffer.WriteByte(Tag);
        buffer.WriteDouble(value);
    }
}
