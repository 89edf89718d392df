// A signed 32-bit integer (tag 98). It cannot be changed once made, so the
// readers hand out one term for each small value (Of).
public class ErlInt : ErlSharedTerm
{
    public const int Tag = 98;

    // The values read as shared terms: a reply's counts, levels, amounts
    // and identifiers below zero mostly fall here.
    public const int SharedLow = -1024;
    public const int SharedHigh = 1023;

    public readonly int value;
    private readonly int readAs;

    public ErlInt(int value) { this.value = value; }

    private ErlInt(int value, int readAs)
    {
        this.value = value;
        this.readAs = readAs;
    }

    public int Value { get { return value; } }

    public override int tag { get { return readAs; } }

    private static readonly ErlInt[] read = MakeRead();

    private static ErlInt[] MakeRead()
    {
        ErlInt[] all = new ErlInt[SharedHigh - SharedLow + 1];
        byte[] bytes = new byte[7];
        for (int i = 0; i < all.Length; i++)
        {
            ErlInt e = new ErlInt(SharedLow + i, Tag);
            unsafe
            {
                fixed (byte* p = bytes) e.WriteInPlace(p, 7);
            }
            e.SetLayout(bytes, 7);
            all[i] = e;
        }
        return all;
    }

    // The term of v as read from the wire: shared by every read of a value
    // of SharedLow to SharedHigh, a new one for the rest.
    internal static ErlInt Of(int v)
    {
        uint i = (uint)(v - SharedLow);
        if (i <= (uint)(SharedHigh - SharedLow)) return read[i];
        return new ErlInt(v, Tag);
    }

    // The readers of ErlCodec read the term; this one cannot be changed.
    public override void Decode(ByteBuffer buffer)
    {
        throw Unchangeable("ErlInt");
    }

    public override bool IsTag(int t) { return t == Tag; }

    public override unsafe void Encode(ByteBuffer buffer)
    {
        byte[] a = buffer.array;
        int at = buffer.top;
        if (at < 0 || a.Length - at < 7)
        {
            buffer.WriteShort(5);
            buffer.WriteByte(Tag);
            buffer.WriteInt(value);
            return;
        }
        fixed (byte* p = a) WriteInPlace(p + at, 7);
        buffer.top = at + 7;
    }

    // The prefix and tag (0, 5, the tag) and the value's four bytes,
    // highest first, in two stores where the machine keeps the lowest byte
    // first.
    internal override unsafe int WriteInPlace(byte* p, int left)
    {
        if (left < 7) return -1;
        int v = value;
        if (System.BitConverter.IsLittleEndian)
        {
            uint u = (uint)v;
            uint value32 = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
            *(uint*)p = (5u << 8) | ((uint)Tag << 16) | ((value32 & 0xFFu) << 24);
            *(uint*)(p + 3) = value32;
            return 7;
        }
        p[0] = 0;
        p[1] = 5;
        p[2] = Tag;
        p[3] = (byte)(v >> 24);
        p[4] = (byte)(v >> 16);
        p[5] = (byte)(v >> 8);
        p[6] = (byte)v;
        return 7;
    }

    public override string GetValueText() { return value.ToString(); }

    public override string ToText(string key)
    {
        if (key == null) return TextForm.IntNullKeyPrefix + value;
        return key + ":" + value;
    }
}
