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
        buffer.top = at + 7;
        int v = value;
        // The prefix and tag (0, 5, the tag) and the value's four bytes,
        // highest first, in two stores where the machine keeps the lowest
        // byte first (the room for all seven was checked above).
        if (System.BitConverter.IsLittleEndian)
        {
            uint u = (uint)v;
            uint value32 = (u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24);
            fixed (byte* p = a)
            {
                *(uint*)(p + at) = (5u << 8) | ((uint)Tag << 16) | ((value32 & 0xFFu) << 24);
                *(uint*)(p + at + 3) = value32;
            }
            return;
        }
        a[at] = 0;
        a[at + 1] = 5;
        a[at + 2] = Tag;
        a[at + 3] = (byte)(v >> 24);
        a[at + 4] = (byte)(v >> 16);
        a[at + 5] = (byte)(v >> 8);
        a[at + 6] = (byte)v;
    }

    public override string GetValueText() { return value.ToString(); }

    public override string ToText(string key)
    {
        if (key == null) return TextForm.IntNullKeyPrefix + value;
        return key + ":" + value;
    }
}
