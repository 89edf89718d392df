// The empty list (tag 106); also what empty values encode as. It holds
// nothing that changes, so the readers hand out one (Read).
public class ErlNil : ErlTerm
{
    public const int Tag = 106;

    private readonly int readAs;

    public ErlNil() { }

    private ErlNil(int readAs) { this.readAs = readAs; }

    // The empty list as read from the wire, shared by every read.
    internal static readonly ErlNil Read = new ErlNil(Tag);

    public override int tag { get { return readAs; } }

    public override bool IsTag(int t) { return t == Tag; }

    // The readers of ErlCodec read the term; this one cannot be changed.
    public override void Decode(ByteBuffer buffer)
    {
        throw Unchangeable("ErlNil");
    }

    public override void Encode(ByteBuffer buffer)
    {
        buffer.WriteByte(Tag);
    }

    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        return WriteNilInPlace(p, left);
    }

    // The one byte of nil, which an empty array or list writes too.
    internal static unsafe int WriteNilInPlace(byte* p, int left)
    {
        if (left < 1) return -1;
        p[0] = Tag;
        return 1;
    }

    public override string GetValueText() { return TextForm.Nil; }

    public override string ToText(string key) { return key + TextForm.NilSuffix; }
}
