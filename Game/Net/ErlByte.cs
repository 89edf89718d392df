// An integer of 0 to 255 (tag 97). It cannot be changed once made, so the
// readers hand out one term for each value (Of).
public class ErlByte : ErlSharedTerm
{
    public const int Tag = 97;

    public readonly int value;
    private readonly int readAs;

    public ErlByte(int value) { this.value = value; }

    private ErlByte(int value, int readAs)
    {
        this.value = value;
        this.readAs = readAs;
    }

    public int Value { get { return value; } }

    public override int tag { get { return readAs; } }

    private static readonly ErlByte[] read = MakeRead();

    private static ErlByte[] MakeRead()
    {
        ErlByte[] all = new ErlByte[256];
        byte[] bytes = new byte[4];
        for (int i = 0; i < all.Length; i++)
        {
            ErlByte e = new ErlByte(i, Tag);
            unsafe
            {
                fixed (byte* p = bytes) e.WriteInPlace(p, 4);
            }
            e.SetLayout(bytes, 4);
            all[i] = e;
        }
        return all;
    }

    // The term of v (0 to 255) as read from the wire, shared by every read.
    internal static ErlByte Of(int v) { return read[v & 0xFF]; }

    // The readers of ErlCodec read the term; this one cannot be changed.
    public override void Decode(ByteBuffer buffer)
    {
        throw Unchangeable("ErlByte");
    }

    public override bool IsTag(int t) { return t == Tag; }

    public override unsafe void Encode(ByteBuffer buffer)
    {
        byte[] a = buffer.array;
        int at = buffer.top;
        if (at < 0 || a.Length - at < 4)
        {
            buffer.WriteShort(2);
            buffer.WriteByte(Tag);
            buffer.WriteByte(value);
            return;
        }
        fixed (byte* p = a) WriteInPlace(p + at, 4);
        buffer.top = at + 4;
    }

    // The four bytes 0, 2, the tag and the value, in one store where the
    // machine keeps the lowest byte first.
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        if (left < 4) return -1;
        if (System.BitConverter.IsLittleEndian)
        {
            *(uint*)p = (2u << 8) | ((uint)Tag << 16) | ((uint)(byte)value << 24);
            return 4;
        }
        p[0] = 0;
        p[1] = 2;
        p[2] = Tag;
        p[3] = (byte)value;
        return 4;
    }

    public override string GetValueText() { return value.ToString(); }

    public override string ToText(string key)
    {
        return Quote(key ?? TextForm.ByteNullKey) + TextForm.KeySeparator + value;
    }
}
