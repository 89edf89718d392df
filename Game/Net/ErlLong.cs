// Placeholder kind for tag 110; it carries no value and encodes to nothing.
public class ErlLong : ErlTerm
{
    public const int Tag = 110;

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        ReadTag(buffer);
    }
}
