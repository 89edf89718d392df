// A binary (tag 109) in the client's prefixed layout: u16 (n + 1), tag, bytes.
using System.Text;

public class ErlBinary : ErlTerm
{
    public const int Tag = 109;

    public ByteBuffer value;

    public ErlBinary(ByteBuffer value) { this.value = value; }

    public ByteBuffer Value { get { return value; } set { this.value = value; } }

    public override bool IsTag(int t) { return t == Tag; }

    public ByteBuffer GetBuffer()
    {
        value.SetPosition(0);
        return value;
    }

    public string GetUTF()
    {
        value.SetPosition(0);
        return value.ReadUTF();
    }

    public override void Decode(ByteBuffer buffer)
    {
        if (!ReadTag(buffer)) return;
        if (buffer.Position < 3) throw new ErlDecodeException("binary without its prefix");
        buffer.SetPosition(buffer.Position - 3);
        int n = buffer.ReadUnsignedShort() - 1;
        buffer.ReadByte();
        if (n < 0) throw new ErlDecodeException("binary prefix 0");
        ErlCodec.Need(buffer, n);
        byte[] bytes = new byte[n];
        buffer.ReadBytes(bytes, 0, n);
        value = new ByteBuffer(bytes);
    }

    public override void Encode(ByteBuffer buffer)
    {
        if (value == null || value.Remaining <= 0)
        {
            buffer.WriteByte(ErlNil.Tag);
            return;
        }
        WritePrefix(buffer, value.Remaining + 1);
        buffer.WriteByte(Tag);
        buffer.WriteBytes(value.ToArray());
    }

    public override string GetValueText()
    {
        StringBuilder s = new StringBuilder(TextForm.Open);
        if (value != null)
        {
            int n = value.Remaining;
            for (int i = 0; i < n; i++)
            {
                if (i > 0) s.Append(TextForm.Separator);
                int b = value.ReadUnsignedByte();
                s.Append(b >> 4).Append(b & 0xF);
            }
        }
        return s.Append("]").ToString();
    }
}
