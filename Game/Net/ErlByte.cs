// An integer of 0 to 255 (tag 97).
public class ErlByte : ErlTerm
{
    public const int Tag = 97;

    public int value;

    public ErlByte(int value) { this.value = value; }

    public int Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        ErlCodec.Need(buffer, 1);
        value = buffer.ReadUnsignedByte();
    }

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
