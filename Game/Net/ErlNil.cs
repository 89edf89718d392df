// The empty list (tag 106); also what empty values encode as.
public class ErlNil : ErlTerm
{
    public const int Tag = 106;

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        ReadTag(buffer);
    }

    public override void Encode(ByteBuffer buffer)
    {
        buffer.WriteByte(Tag);
    }

    public override string GetValueText() { return TextForm.Nil; }

    public override string ToText(string key) { return key + TextForm.NilSuffix; }
}
