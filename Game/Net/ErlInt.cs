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
