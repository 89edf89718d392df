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

    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        if (left < 1) return -1;
        p[0] = Tag;
        return 1;
    }

    public override string GetValueText() { return TextForm.Nil; }

    public override string ToText(string key) { return key + TextForm.NilSuffix; }
}
